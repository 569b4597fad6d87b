/*
 * Builds and runs the advanced book search window: a radio group of eight criteria picks one of
 * eight panels in a stack kept in the same order, and each panel holds the inputs for its
 * criterion. habilitar runs after most input changes and decides which fields are enabled and
 * whether Buscar is offered. On Buscar, leer gathers only the shown panel's inputs into an
 * EstadoBusqueda (prices through leerPrecios), construirBusqueda turns it into a query, and
 * rechazar explains a refused query and resets the faulty field. An accepted query first stores
 * typed words among the earlier texts, then goes to the environment lists when there are any, and
 * only then is kept. m_ini, read from the catalogue, holds the starting dates, prices and
 * stored-text count that the panels return to.
 */
#include "search/ui/U_BusAvaLib.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Lecturas.h"
#include "catalogue_db/ListasEntorno.h"
#include "kit/Botones.h"
#include "kit/CampoNumero.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "languages/Idioma.h"
#include "search/ui/ComunBusqueda.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tomeo {

using namespace busqueda;

namespace {

// Creates a framed panel that becomes one page of the criteria stack; the object name lets it be
// found by name.
QFrame *panel(QWidget *parent, const char *nombre)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(nombre));
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

QLabel *etiqueta(QWidget *parent, const char *nombre)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(nombre));
    return l;
}

QPushButton *boton(QWidget *parent, const char *nombre)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(nombre));
    b->setAutoDefault(false);
    return b;
}

// Help page names indexed by criterion, in the same order as the criteria items and the panel
// stack; paginaAyuda clamps the index before reading.
const char *const kAyudaCas[kCriteriosLibros] = {"palabra", "fecha", "precio", "calificación", "autor-editorial",
                                                 "tema-colección-clasificación", "procedencia", "año de edición"};
const char *const kAyudaIng[kCriteriosLibros] = {"word", "date", "price", "qualification", "author-editorial",
                                                 "subject-collection-classification", "origin", "year of edition"};

} // namespace

TF_BusAvaLib::TF_BusAvaLib(Catalogue &cat, ListasEntorno *listas, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_listas(listas)
{
    // The dates are set to today before the catalogue is read, so they still hold today if the
    // lambda never gets to assign m_ini.
    setObjectName(QStringLiteral("TF_BusAvaLib"));
    const QDate hoy = QDate::currentDate();
    m_ini.fechaAntigua = m_ini.fechaReciente = hoy;
    protegido([&] { m_ini = valoresIniciales(cat, TipoElemento::Libros, hoy); });
    // Order matters: the widgets must exist before cargarListas fills their combos and before the
    // starting values below are applied.
    construir();
    listo();
    cargarListas();

    // What the window opens with.
    RG_TitTexFecha->setItemIndex(0);
    // Index 1 is "Incluir", so the date panel opens searching between two dates, with no specific
    // criterion chosen.
    RG_Fecha1->setItemIndex(1);
    // Every include row starts at "No incluir" with nothing chosen, which leaves its combo
    // disabled once habilitar runs.
    for (const auto &[rg, cb] : std::as_const(m_incluidos)) {
        rg->setItemIndex(0);
        cb->setCurrentIndex(-1);
    }
    RG_ProcedenciaFecha->setItemIndex(0);
    CurrencyBusAvaPrecio1->setValue(0);
    CurrencyBusAvaPrecio2->setValue(0);
    m_estado.cancelada = false;
    RG_CriteriosBus->setItemIndex(0);
    // Called explicitly so the first panel, the window title, the word dates and the enabled state
    // are all set up when the window opens.
    RG_CriteriosBusClick(0);
}

void TF_BusAvaLib::construir()
{
    auto *col = new QVBoxLayout(this);
    auto *arriba = new QHBoxLayout;
    RG_CriteriosBus = new TRadioGroup(QStringLiteral("RG_CriteriosBus"), 1, this);
    arriba->addWidget(RG_CriteriosBus, 0, Qt::AlignTop);
    Stack_Paneles = new QStackedWidget(this);
    Stack_Paneles->setObjectName(QStringLiteral("Stack_Paneles"));
    arriba->addWidget(Stack_Paneles, 1);
    col->addLayout(arriba, 1);

    // Builds one "include" row: a two-item group and a name combo in grid row fila, recorded in
    // m_incluidos so habilitar enables the combo only while the group is at index 1 ("Incluir").
    // Leaving "Incluir" also clears the choice, so a name hidden behind "No incluir" never reaches
    // leer.
    const auto incluido = [this](QWidget *p, QGridLayout *g, int fila, const char *rgNombre, TRadioGroup *&rg,
                                 const char *cbNombre, QComboBox *&cb) {
        rg = new TRadioGroup(QLatin1String(rgNombre), 2, p);
        cb = lookup(p, cbNombre);
        g->addWidget(rg, fila, 0);
        g->addWidget(cb, fila, 1, Qt::AlignVCenter);
        m_incluidos.append({rg, cb});
        connect(rg, &TRadioGroup::itemClicked, this, [this, cb](int i) {
            if (i != 1)
                cb->setCurrentIndex(-1);
            habilitar();
        });
        connect(cb, &QComboBox::currentIndexChanged, this, [this] { habilitar(); });
    };
    // Used only to size the words field from the catalogue's column width.
    Connection &con = m_cat.conexion();

    // Words
    {
        QFrame *p = Pnl_TituloTexto = panel(this, "Pnl_TituloTexto");
        auto *g = new QGridLayout(p);
        Label_Palabra = etiqueta(p, "Label_Palabra");
        Edit_Palabra = new QLineEdit(p);
        Edit_Palabra->setObjectName(QStringLiteral("Edit_Palabra"));
        // The word field is limited to the width anchoColumna gives for NOMTIT in TITULOS, so
        // typed words cannot be longer than a stored title.
        limitarCampo(Edit_Palabra, anchoColumna(con, QStringLiteral("TITULOS"), QStringLiteral("NOMTIT"), 60));
        g->addWidget(Label_Palabra, 0, 0);
        g->addWidget(Edit_Palabra, 0, 1, 1, 3);
        Label_TexAnt = etiqueta(p, "Label_TexAnt");
        sDBLookupComboTexAnt = lookup(p, "sDBLookupComboTexAnt");
        BB_Borrar = boton(p, "BB_Borrar");
        BB_BorrarTodo = boton(p, "BB_BorrarTodo");
        g->addWidget(Label_TexAnt, 1, 0);
        g->addWidget(sDBLookupComboTexAnt, 1, 1);
        g->addWidget(BB_Borrar, 1, 2);
        g->addWidget(BB_BorrarTodo, 1, 3);
        RG_TitTexFecha = new TRadioGroup(QStringLiteral("RG_TitTexFecha"), 2, p);
        DateEdit_TitTexFech1 = campoFecha(p, "DateEdit_TitTexFech1");
        DateEdit_TitTexFech2 = campoFecha(p, "DateEdit_TitTexFech2");
        g->addWidget(RG_TitTexFecha, 2, 0, 1, 2);
        auto *f = new QHBoxLayout;
        f->addWidget(DateEdit_TitTexFech1);
        f->addWidget(DateEdit_TitTexFech2);
        f->addStretch(1);
        g->addLayout(f, 2, 2, 1, 2);
        g->setRowStretch(3, 1);
        connect(Edit_Palabra, &QLineEdit::textChanged, this, [this] { habilitar(); });
        // activated fires only on a user pick, so refilling or clearing the combo in code never
        // overwrites the typed words.
        connect(sDBLookupComboTexAnt, &QComboBox::activated, this, [this] { textoAnteriorElegido(); });
        connect(BB_Borrar, &QPushButton::clicked, this, &TF_BusAvaLib::BB_BorrarClick);
        connect(BB_BorrarTodo, &QPushButton::clicked, this, &TF_BusAvaLib::BB_BorrarTodoClick);
        // A click on the date group re-runs habilitar, which enables the two date fields only
        // while it is at "Incluir".
        connect(RG_TitTexFecha, &TRadioGroup::itemClicked, this, [this] { habilitar(); });
    }
    // Date
    {
        QFrame *p = Pnl_Fecha = panel(this, "Pnl_Fecha");
        auto *g = new QGridLayout(p);
        RG_Fecha1 = new TRadioGroup(QStringLiteral("RG_Fecha1"), 2, p);
        DateEditFecha1 = campoFecha(p, "DateEditFecha1");
        DateEditFecha2 = campoFecha(p, "DateEditFecha2");
        g->addWidget(RG_Fecha1, 0, 0, 1, 2);
        g->addWidget(DateEditFecha1, 0, 2);
        g->addWidget(DateEditFecha2, 0, 3);
        RG_Fecha2 = new TRadioGroup(QStringLiteral("RG_Fecha2"), 2, p);
        g->addWidget(RG_Fecha2, 1, 0, 3, 2);
        Label_FechaDia = etiqueta(p, "Label_FechaDia");
        Label_FechaMes = etiqueta(p, "Label_FechaMes");
        Label_FechaAno = etiqueta(p, "Label_FechaAno");
        ComboBFechaDia = lookup(p, "ComboBFechaDia");
        ComboBFechaMes = lookup(p, "ComboBFechaMes");
        ComboBFechaDia->setMinimumContentsLength(3);
        ComboBFechaMes->setMinimumContentsLength(3);
        // The item data holds the day or month number itself, which leer reads back; 0 in the
        // state means none was chosen.
        for (int d = 1; d <= 31; ++d)
            ComboBFechaDia->addItem(QString::number(d), d);
        for (int m = 1; m <= 12; ++m)
            ComboBFechaMes->addItem(QString::number(m), m);
        ComboBFechaDia->setCurrentIndex(-1);
        ComboBFechaMes->setCurrentIndex(-1);
        EditFechaAno = campoCifras(p, "EditFechaAno", 4);
        g->addWidget(Label_FechaDia, 1, 2);
        g->addWidget(ComboBFechaDia, 1, 3);
        g->addWidget(Label_FechaMes, 2, 2);
        g->addWidget(ComboBFechaMes, 2, 3);
        g->addWidget(Label_FechaAno, 3, 2);
        g->addWidget(EditFechaAno, 3, 3);
        g->setRowStretch(4, 1);
        // Range and specific criteria exclude each other: choosing "Incluir" for the range clears
        // the specific choice.
        connect(RG_Fecha1, &TRadioGroup::itemClicked, this, [this](int i) {
            if (i == 1)
                RG_Fecha2->setItemIndex(-1);
            habilitar();
        });
        // Choosing a specific criterion turns the range back to "No incluir", so only one kind of
        // date search is ever active.
        connect(RG_Fecha2, &TRadioGroup::itemClicked, this, [this] {
            RG_Fecha1->setItemIndex(0);
            habilitar();
        });
    }
    // Price
    {
        QFrame *p = Pnl_Precio = panel(this, "Pnl_Precio");
        auto *g = new QGridLayout(p);
        Label_Precio1 = etiqueta(p, "Label_Precio1");
        Label_Precio2 = etiqueta(p, "Label_Precio2");
        CurrencyBusAvaPrecio1 = new TCampoNumero(2, 99999999.99, p);
        CurrencyBusAvaPrecio1->setObjectName(QStringLiteral("CurrencyBusAvaPrecio1"));
        CurrencyBusAvaPrecio2 = new TCampoNumero(2, 99999999.99, p);
        CurrencyBusAvaPrecio2->setObjectName(QStringLiteral("CurrencyBusAvaPrecio2"));
        g->addWidget(Label_Precio1, 0, 0);
        g->addWidget(CurrencyBusAvaPrecio1, 0, 1);
        g->addWidget(Label_Precio2, 1, 0);
        g->addWidget(CurrencyBusAvaPrecio2, 1, 1);
        g->setColumnStretch(2, 1);
        g->setRowStretch(2, 1);
    }
    // Qualification
    {
        QFrame *p = Pnl_Calificacion = panel(this, "Pnl_Calificacion");
        auto *g = new QGridLayout(p);
        Label_Calif = etiqueta(p, "Label_Calif");
        sDBLookupCom_Calif_Calif = lookup(p, "sDBLookupCom_Calif_Calif");
        g->addWidget(Label_Calif, 0, 0);
        g->addWidget(sDBLookupCom_Calif_Calif, 0, 1);
        // The qualification alone decides whether Buscar is enabled; the three include rows below
        // only narrow the search.
        connect(sDBLookupCom_Calif_Calif, &QComboBox::currentIndexChanged, this, [this] { habilitar(); });
        incluido(p, g, 1, "RG_Calif_Aut", RG_Calif_Aut, "sDBLookupCom_Calif_Aut", sDBLookupCom_Calif_Aut);
        incluido(p, g, 2, "RG_Calif_Tem", RG_Calif_Tem, "sDBLookupCom_Calif_Tem", sDBLookupCom_Calif_Tem);
        incluido(p, g, 3, "RG_Calif_Cla", RG_Calif_Cla, "sDBLookupCom_Calif_Cla", sDBLookupCom_Calif_Cla);
        g->setRowStretch(4, 1);
    }
    // Author, editorial
    {
        QFrame *p = Pnl_AutorEditor = panel(this, "Pnl_AutorEditor");
        auto *g = new QGridLayout(p);
        incluido(p, g, 0, "RG_AutorEditor_Aut", RG_AutorEditor_Aut, "sDBLookupCom_AutorEditor_Aut", sDBLookupCom_AutorEditor_Aut);
        incluido(p, g, 1, "RG_AutorEditor_Edi", RG_AutorEditor_Edi, "sDBLookupCom_AutorEditor_Edi", sDBLookupCom_AutorEditor_Edi);
        g->setRowStretch(2, 1);
    }
    // Subject, collection, classification
    {
        QFrame *p = Pnl_TemColCla = panel(this, "Pnl_TemColCla");
        auto *g = new QGridLayout(p);
        incluido(p, g, 0, "RG_TemColCla_Tem", RG_TemColCla_Tem, "sDBLookupCom_TemColCla_Tem", sDBLookupCom_TemColCla_Tem);
        incluido(p, g, 1, "RG_TemColCla_Col", RG_TemColCla_Col, "sDBLookupCom_TemColCla_Col", sDBLookupCom_TemColCla_Col);
        incluido(p, g, 2, "RG_TemColCla_Cla", RG_TemColCla_Cla, "sDBLookupCom_TemColCla_Cla", sDBLookupCom_TemColCla_Cla);
        g->setRowStretch(3, 1);
    }
    // Origin
    {
        QFrame *p = Pnl_Procedencia = panel(this, "Pnl_Procedencia");
        auto *g = new QGridLayout(p);
        Label_Procedencia = etiqueta(p, "Label_Procedencia");
        sDBLookupCom_Procedencia_Procedencia = lookup(p, "sDBLookupCom_Procedencia_Procedencia");
        g->addWidget(Label_Procedencia, 0, 0);
        g->addWidget(sDBLookupCom_Procedencia_Procedencia, 0, 1, 1, 2);
        RG_ProcedenciaFecha = new TRadioGroup(QStringLiteral("RG_ProcedenciaFecha"), 2, p);
        DateEdit_ProcedenciaFech1 = campoFecha(p, "DateEdit_ProcedenciaFech1");
        DateEdit_ProcedenciaFech2 = campoFecha(p, "DateEdit_ProcedenciaFech2");
        g->addWidget(RG_ProcedenciaFecha, 1, 0);
        g->addWidget(DateEdit_ProcedenciaFech1, 1, 1);
        g->addWidget(DateEdit_ProcedenciaFech2, 1, 2);
        g->setRowStretch(2, 1);
        connect(sDBLookupCom_Procedencia_Procedencia, &QComboBox::currentIndexChanged, this, [this] { habilitar(); });
        connect(RG_ProcedenciaFecha, &TRadioGroup::itemClicked, this, [this] { habilitar(); });
    }
    // Year of edition
    {
        QFrame *p = Pnl_AnoEdiccion = panel(this, "Pnl_AnoEdiccion");
        auto *g = new QGridLayout(p);
        Label_AnoEdiccion = etiqueta(p, "Label_AnoEdiccion");
        Edit_AnoEdiccion = campoCifras(p, "Edit_AnoEdiccion", 4);
        g->addWidget(Label_AnoEdiccion, 0, 0);
        g->addWidget(Edit_AnoEdiccion, 0, 1, Qt::AlignLeft);
        incluido(p, g, 1, "RG_AnoEdiAutor", RG_AnoEdiAutor, "sDBLookupComAnoEdiAut", sDBLookupComAnoEdiAut);
        incluido(p, g, 2, "RG_AnoEdiEditor", RG_AnoEdiEditor, "sDBLookupComAnoEdiEdi", sDBLookupComAnoEdiEdi);
        g->setRowStretch(3, 1);
        connect(Edit_AnoEdiccion, &QLineEdit::textChanged, this, [this] { habilitar(); });
    }
    // The stack order must match the criterion numbering, since RG_CriteriosBusClick uses the
    // criterion as the page index.
    for (QFrame *p : {Pnl_TituloTexto, Pnl_Fecha, Pnl_Precio, Pnl_Calificacion, Pnl_AutorEditor, Pnl_TemColCla,
                      Pnl_Procedencia, Pnl_AnoEdiccion})
        Stack_Paneles->addWidget(p);

    // Dates left empty come back: earlier ones the oldest entry, later ones the newest.
    m_fechas = {DateEdit_TitTexFech1, DateEdit_TitTexFech2, DateEditFecha1, DateEditFecha2, DateEdit_ProcedenciaFech1,
                DateEdit_ProcedenciaFech2};
    // The list must stay in pairs of first and second date, because the parity of i picks the
    // oldest or newest value; the lambda reads m_ini when it runs, so later changes to m_ini are
    // seen.
    for (int i = 0; i < int(m_fechas.size()); ++i)
        rellenarAlSalir(m_fechas[i], [this, i] { return i % 2 == 0 ? m_ini.fechaAntigua : m_ini.fechaReciente; });

    BB_Buscar = botonVentana(this, "BB_Buscar", true);
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({BB_Ayuda}, {BB_Buscar, BB_Cancelar}));
    connect(BB_Buscar, &QPushButton::clicked, this, &TF_BusAvaLib::BB_BuscarClick);
    connect(BB_Cancelar, &QPushButton::clicked, this, &TF_BusAvaLib::BB_CancelarClick);
    conectarAyuda(BB_Ayuda);
    // Connected last, after every panel exists, because the slot touches widgets of all panels.
    connect(RG_CriteriosBus, &TRadioGroup::itemClicked, this, &TF_BusAvaLib::RG_CriteriosBusClick);
}

void TF_BusAvaLib::cargarListas()
{
    Connection &c = m_cat.conexion();
    // Authors, editorials, topics and classifications are read once and shared by every combo that
    // lists them, for example the authors by three combos.
    protegido([&] {
        // Names and qualifications are read in the interface language current at load time;
        // retexto reloads only the qualifications when the language changes.
        const int idi = idiomaActual();
        rellenar(sDBLookupComboTexAnt, textosAnteriores(c, TipoElemento::Libros));
        rellenar(sDBLookupCom_Calif_Calif, calificaciones(c, idi));
        const auto autores = nombresDeLista(c, TipoElemento::Autores, idi);
        const auto editoriales = nombresDeLista(c, TipoElemento::Editoriales, idi);
        const auto temas = nombresDeLista(c, TipoElemento::Temas, idi);
        const auto clasificaciones = nombresDeLista(c, TipoElemento::Clasificaciones, idi);
        for (QComboBox *cb : {sDBLookupCom_Calif_Aut, sDBLookupCom_AutorEditor_Aut, sDBLookupComAnoEdiAut})
            rellenar(cb, autores);
        for (QComboBox *cb : {sDBLookupCom_AutorEditor_Edi, sDBLookupComAnoEdiEdi})
            rellenar(cb, editoriales);
        for (QComboBox *cb : {sDBLookupCom_Calif_Tem, sDBLookupCom_TemColCla_Tem})
            rellenar(cb, temas);
        for (QComboBox *cb : {sDBLookupCom_Calif_Cla, sDBLookupCom_TemColCla_Cla})
            rellenar(cb, clasificaciones);
        rellenar(sDBLookupCom_TemColCla_Col, nombresDeLista(c, TipoElemento::Colecciones, idi));
        rellenar(sDBLookupCom_Procedencia_Procedencia, nombresDeLista(c, TipoElemento::Procedencias, idi));
    });
}

void TF_BusAvaLib::retexto()
{
    RG_CriteriosBus->setTitle(tr("Criterios de búsqueda"));
    RG_CriteriosBus->setItems({tr("Palabra/s"), tr("Fecha"), tr("Precio"), tr("Calificación"), tr("Autor, Editorial"),
                               tr("Tema, Colección, Clasificación"), tr("Procedencia"), tr("Año de edición")});
    // Index 0 is "No incluir" and index 1 "Incluir"; habilitar, leer and the constructor all rely
    // on this order.
    const QStringList incluir{tr("No incluir"), tr("Incluir")};
    Label_Palabra->setText(tr("Palabra/s:"));
    Label_TexAnt->setText(tr("Búsquedas anteriores:"));
    BB_Borrar->setText(tr("Borrar"));
    BB_BorrarTodo->setText(tr("Borrar todo"));
    RG_TitTexFecha->setTitle(tr(" Fecha de alta "));
    RG_Fecha1->setTitle(tr(" Entre dos Fechas "));
    RG_Fecha2->setTitle(tr(" Criterios específicos "));
    RG_Fecha2->setItems({tr("Día y año"), tr("Día y mes"), tr("Día"), tr("Mes")});
    Label_FechaDia->setText(tr("Día"));
    Label_FechaMes->setText(tr("Mes"));
    Label_FechaAno->setText(tr("Año"));
    Label_Precio1->setText(tr("Precio inferior"));
    Label_Precio2->setText(tr("Precio superior"));
    Label_Calif->setText(tr("Calificación"));
    Label_Procedencia->setText(tr("Procedencia"));
    RG_ProcedenciaFecha->setTitle(tr(" Fecha de alta "));
    Label_AnoEdiccion->setText(tr("Año de edición"));
    // The three date groups share the same two include items as the name rows.
    for (TRadioGroup *rg : {RG_TitTexFecha, RG_Fecha1, RG_ProcedenciaFecha})
        rg->setItems(incluir);
    const std::pair<TRadioGroup *, QString> titulos[] = {
        {RG_Calif_Aut, tr(" Autor ")},          {RG_Calif_Tem, tr(" Tema ")},           {RG_Calif_Cla, tr(" Clasificación ")},
        {RG_AutorEditor_Aut, tr(" Autor ")},    {RG_AutorEditor_Edi, tr(" Editorial ")}, {RG_TemColCla_Tem, tr(" Tema ")},
        {RG_TemColCla_Col, tr(" Colección ")},  {RG_TemColCla_Cla, tr(" Clasificación ")}, {RG_AnoEdiAutor, tr(" Autor ")},
        {RG_AnoEdiEditor, tr(" Editorial ")}};
    for (const auto &[rg, t] : titulos) {
        rg->setTitle(t);
        rg->setItems(incluir);
    }
    BB_Buscar->setText(tr("Buscar"));
    BB_Cancelar->setText(tr("Cancelar"));
    BB_Ayuda->setText(tr("Ayuda"));
    actualizarTitulo();
    // The qualifications are shown in the interface language.
    if (sDBLookupCom_Calif_Calif->count() > 0)
        protegido([&] {
            // The selection is kept by its item data, not its position: the key is read, the list
            // reloaded in the new language, and the key found again, giving -1 if it is gone or
            // nothing was chosen.
            const QString clave = sDBLookupCom_Calif_Calif->currentData().toString();
            rellenar(sDBLookupCom_Calif_Calif, calificaciones(m_cat.conexion(), idiomaActual()));
            sDBLookupCom_Calif_Calif->setCurrentIndex(clave.isEmpty() ? -1 : sDBLookupCom_Calif_Calif->findData(clave));
        });
}

void TF_BusAvaLib::actualizarTitulo()
{
    const QString titulosVentana[kCriteriosLibros] = {
        tr("Búsqueda avanzada de títulos - Búsqueda por palabras"),
        tr("Búsqueda avanzada de títulos - Búsqueda por fecha"),
        tr("Búsqueda avanzada de títulos - Búsqueda por precio"),
        tr("Búsqueda avanzada de títulos - Búsqueda por calificación"),
        tr("Búsqueda avanzada de títulos - Búsqueda por Autor, Editorial"),
        tr("Búsqueda avanzada de títulos - Búsqueda por tema, colección, clasificación"),
        tr("Búsqueda avanzada de títulos - Búsqueda por procedencia"),
        tr("Búsqueda avanzada de títulos - Búsqueda por año de edición")};
    // The index is clamped so that no selection (-1) shows the first title instead of reading
    // outside the array.
    setWindowTitle(titulosVentana[qBound(0, RG_CriteriosBus->itemIndex(), kCriteriosLibros - 1)]);
}

QString TF_BusAvaLib::paginaAyuda() const
{
    // Example: criterion 2 in English gives "TomeoHelpIng.chm::/Search books by price.htm"; any
    // other language uses the Spanish file and names.
    const int c = qBound(0, RG_CriteriosBus->itemIndex(), kCriteriosLibros - 1);
    return idiomaActual() == IdiomaIng
               ? QStringLiteral("TomeoHelpIng.chm::/Search books by %1.htm").arg(QString::fromUtf8(kAyudaIng[c]))
               : QStringLiteral("TomeoHelpCas.chm::/Buscar libros por %1.htm").arg(QString::fromUtf8(kAyudaCas[c]));
}

void TF_BusAvaLib::RG_CriteriosBusClick(int criterio)
{
    // Only the page index is clamped; the switch below uses the raw value, and an out-of-range
    // value falls to the default branch.
    Stack_Paneles->setCurrentIndex(qBound(0, criterio, kCriteriosLibros - 1));
    actualizarTitulo();
    // Each time a criterion is shown its fields go back to the starting values from m_ini;
    // qualification and name panels keep their choices.
    switch (static_cast<CriterioLibros>(criterio)) {
    case CriterioLibros::Palabras:
        ponerFecha(DateEdit_TitTexFech1, m_ini.fechaAntigua);
        ponerFecha(DateEdit_TitTexFech2, m_ini.fechaReciente);
        Edit_Palabra->setFocus();
        break;
    case CriterioLibros::Fecha:
        ponerFecha(DateEditFecha1, m_ini.fechaAntigua);
        ponerFecha(DateEditFecha2, m_ini.fechaReciente);
        // The year field starts at the current year, which is also the latest year
        // construirBusqueda accepts.
        EditFechaAno->setText(QString::number(QDate::currentDate().year()));
        break;
    case CriterioLibros::Precio:
        CurrencyBusAvaPrecio1->setValue(m_ini.precioMin);
        CurrencyBusAvaPrecio2->setValue(m_ini.precioMax);
        break;
    case CriterioLibros::Procedencia:
        ponerFecha(DateEdit_ProcedenciaFech1, m_ini.fechaAntigua);
        ponerFecha(DateEdit_ProcedenciaFech2, m_ini.fechaReciente);
        break;
    case CriterioLibros::AnoEdicion:
        Edit_AnoEdiccion->clear();
        Edit_AnoEdiccion->setFocus();
        break;
    default: break;
    }
    // Run after the reset so that Buscar and the date fields match the freshly shown panel.
    habilitar();
}

void TF_BusAvaLib::habilitar()
{
    bool buscar = false;
    // Each include combo is enabled only while its group is at "Incluir", whichever panel is
    // shown.
    for (const auto &[rg, cb] : std::as_const(m_incluidos))
        cb->setEnabled(rg->itemIndex() == 1);
    switch (static_cast<CriterioLibros>(RG_CriteriosBus->itemIndex())) {
    case CriterioLibros::Palabras: {
        const bool hay = !Edit_Palabra->text().isEmpty();
        // Without words the date filter cannot apply, so it is forced back to "No incluir" and
        // locked.
        if (!hay)
            RG_TitTexFecha->setItemIndex(0);
        RG_TitTexFecha->setEnabled(hay);
        buscar = hay;
        break;
    }
    case CriterioLibros::Fecha: {
        // With the range off, the specific criterion c (0 day and year, 1 day and month, 2 day, 3
        // month) enables its inputs; for c = 1 the day and month combos are on and the year is
        // off.
        const bool rango = RG_Fecha1->itemIndex() == 1;
        const int c = RG_Fecha2->itemIndex();
        RG_Fecha2->setEnabled(!rango);
        ComboBFechaDia->setEnabled(!rango && c >= 0 && c <= 2);
        ComboBFechaMes->setEnabled(!rango && (c == 1 || c == 3));
        EditFechaAno->setEnabled(!rango && c == 0);
        // Buscar needs either the range or some specific criterion; missing day, month or year is
        // reported later by rechazar.
        buscar = rango || c >= 0;
        break;
    }
    // Prices are always searchable here; empty or refused prices are caught by leerPrecios and
    // construirBusqueda.
    case CriterioLibros::Precio: buscar = true; break;
    case CriterioLibros::Calificacion: buscar = sDBLookupCom_Calif_Calif->currentIndex() >= 0; break;
    case CriterioLibros::AutorEditorial:
        // Any one chosen name is enough, whether or not its row is included.
        buscar = !elegido(sDBLookupCom_AutorEditor_Aut).isEmpty() || !elegido(sDBLookupCom_AutorEditor_Edi).isEmpty();
        break;
    case CriterioLibros::TemColCla:
        buscar = !elegido(sDBLookupCom_TemColCla_Tem).isEmpty() || !elegido(sDBLookupCom_TemColCla_Col).isEmpty()
                 || !elegido(sDBLookupCom_TemColCla_Cla).isEmpty();
        break;
    case CriterioLibros::Procedencia: {
        const bool hay = sDBLookupCom_Procedencia_Procedencia->currentIndex() >= 0;
        if (!hay)
            RG_ProcedenciaFecha->setItemIndex(0);
        RG_ProcedenciaFecha->setEnabled(hay);
        buscar = hay;
        break;
    }
    case CriterioLibros::AnoEdicion: buscar = !Edit_AnoEdiccion->text().isEmpty(); break;
    }
    // Date fields are enabled only when their group is at "Incluir" and the group itself is
    // usable, so a locked group also locks its dates.
    BB_Buscar->setEnabled(buscar);
    // The date fields follow their include groups.
    const bool conTexto = RG_TitTexFecha->itemIndex() == 1 && RG_TitTexFecha->isEnabled();
    DateEdit_TitTexFech1->setEnabled(conTexto);
    DateEdit_TitTexFech2->setEnabled(conTexto);
    const bool rango = RG_Fecha1->itemIndex() == 1;
    DateEditFecha1->setEnabled(rango);
    DateEditFecha2->setEnabled(rango);
    const bool conProcedencia = RG_ProcedenciaFecha->itemIndex() == 1 && RG_ProcedenciaFecha->isEnabled();
    DateEdit_ProcedenciaFech1->setEnabled(conProcedencia);
    DateEdit_ProcedenciaFech2->setEnabled(conProcedencia);
    // The earlier texts can be removed while there are any.
    BB_BorrarTodo->setEnabled(m_ini.textosGuardados >= 1);
    BB_Borrar->setEnabled(m_ini.textosGuardados >= 1 && sDBLookupComboTexAnt->currentIndex() >= 0);
}

void TF_BusAvaLib::textoAnteriorElegido()
{
    // Spaces around the stored text are removed before it becomes the new search words.
    Edit_Palabra->setText(elegido(sDBLookupComboTexAnt).trimmed());
    habilitar();
}

EstadoBusqueda TF_BusAvaLib::leer() const
{
    // Only the shown criterion's fields are read; all others keep their defaults from
    // EstadoBusqueda.
    EstadoBusqueda e;
    e.ambito = TipoElemento::Libros;
    e.criterio = RG_CriteriosBus->itemIndex();
    // An empty year field gives no value rather than 0, so construirBusqueda can tell a missing
    // year from a typed one.
    const auto ano = [](const QLineEdit *l) { return l->text().isEmpty() ? std::optional<int>() : l->text().toInt(); };
    switch (static_cast<CriterioLibros>(e.criterio)) {
    case CriterioLibros::Palabras:
        e.texto = Edit_Palabra->text();
        e.incluir1 = RG_TitTexFecha->itemIndex() == 1 ? 1 : 0;
        e.fecha1 = leerFecha(DateEdit_TitTexFech1);
        e.fecha2 = leerFecha(DateEdit_TitTexFech2);
        break;
    case CriterioLibros::Fecha:
        e.incluir1 = RG_Fecha1->itemIndex() == 1 ? 1 : 0;
        // Unlike the other flags, incluir2 here holds the specific criterion index from -1 to 3,
        // not 0 or 1.
        e.incluir2 = RG_Fecha2->itemIndex();
        e.fecha1 = leerFecha(DateEditFecha1);
        e.fecha2 = leerFecha(DateEditFecha2);
        // Day and month come from the item data, 1 to 31 and 1 to 12, or 0 when nothing is chosen.
        e.dia = ComboBFechaDia->currentIndex() >= 0 ? ComboBFechaDia->currentData().toInt() : 0;
        e.mes = ComboBFechaMes->currentIndex() >= 0 ? ComboBFechaMes->currentData().toInt() : 0;
        e.ano = ano(EditFechaAno);
        break;
    case CriterioLibros::Calificacion:
        e.texto = elegido(sDBLookupCom_Calif_Calif);
        e.incluir1 = RG_Calif_Aut->itemIndex() == 1;
        e.incluir2 = RG_Calif_Tem->itemIndex() == 1;
        e.incluir3 = RG_Calif_Cla->itemIndex() == 1;
        e.autor = elegido(sDBLookupCom_Calif_Aut);
        e.tema = elegido(sDBLookupCom_Calif_Tem);
        e.clasificacion = elegido(sDBLookupCom_Calif_Cla);
        break;
    case CriterioLibros::AutorEditorial:
        e.incluir1 = RG_AutorEditor_Aut->itemIndex() == 1;
        e.incluir2 = RG_AutorEditor_Edi->itemIndex() == 1;
        e.autor = elegido(sDBLookupCom_AutorEditor_Aut);
        e.editorial = elegido(sDBLookupCom_AutorEditor_Edi);
        break;
    case CriterioLibros::TemColCla:
        e.incluir1 = RG_TemColCla_Tem->itemIndex() == 1;
        e.incluir2 = RG_TemColCla_Col->itemIndex() == 1;
        e.incluir3 = RG_TemColCla_Cla->itemIndex() == 1;
        e.tema = elegido(sDBLookupCom_TemColCla_Tem);
        e.coleccion = elegido(sDBLookupCom_TemColCla_Col);
        e.clasificacion = elegido(sDBLookupCom_TemColCla_Cla);
        break;
    case CriterioLibros::Procedencia:
        e.texto = elegido(sDBLookupCom_Procedencia_Procedencia);
        e.incluir1 = RG_ProcedenciaFecha->itemIndex() == 1 ? 1 : 0;
        e.fecha1 = leerFecha(DateEdit_ProcedenciaFech1);
        e.fecha2 = leerFecha(DateEdit_ProcedenciaFech2);
        break;
    case CriterioLibros::AnoEdicion:
        e.ano = ano(Edit_AnoEdiccion);
        e.incluir1 = RG_AnoEdiAutor->itemIndex() == 1;
        e.incluir2 = RG_AnoEdiEditor->itemIndex() == 1;
        e.autor = elegido(sDBLookupComAnoEdiAut);
        e.editorial = elegido(sDBLookupComAnoEdiEdi);
        break;
    case CriterioLibros::Precio: break; // read apart: a price can be refused as typed
    }
    return e;
}

bool TF_BusAvaLib::leerPrecios(EstadoBusqueda &e)
{
    // Each price field is checked in turn against its own label, and the first refused one stops
    // the search before anything else is read.
    for (TCampoNumero *c : {CurrencyBusAvaPrecio1, CurrencyBusAvaPrecio2}) {
        const QLabel *rotulo = c == CurrencyBusAvaPrecio1 ? Label_Precio1 : Label_Precio2;
        if (!c->comprobar(this, windowTitle(), rotulo->text()))
            return false;
    }
    // An empty price gives no value, leaving construirBusqueda to decide whether both prices are
    // present.
    const auto precio = [](const TCampoNumero *c) { return c->text().trimmed().isEmpty() ? std::optional<double>() : c->value(); };
    e.precio1 = precio(CurrencyBusAvaPrecio1);
    e.precio2 = precio(CurrencyBusAvaPrecio2);
    return true;
}

void TF_BusAvaLib::rechazar(const ConsultaBusqueda &c, const EstadoBusqueda &e)
{
    const auto criterio = static_cast<CriterioLibros>(e.criterio);
    const bool procedencia = criterio == CriterioLibros::Procedencia;
    // The faulty date pair is chosen by criterion: origin, date, or else the word dates.
    QLineEdit *f1 = procedencia ? DateEdit_ProcedenciaFech1 : criterio == CriterioLibros::Fecha ? DateEditFecha1 : DateEdit_TitTexFech1;
    QLineEdit *f2 = procedencia ? DateEdit_ProcedenciaFech2 : criterio == CriterioLibros::Fecha ? DateEditFecha2 : DateEdit_TitTexFech2;
    const QDate hoy = QDate::currentDate();
    // A date at fault goes back to where it started: the origin's to today.
    const auto reponer = [&] {
        if (c.fecha1Mal)
            ponerFecha(f1, procedencia ? hoy : m_ini.fechaAntigua);
        if (c.fecha2Mal)
            ponerFecha(f2, procedencia ? hoy : m_ini.fechaReciente);
        (c.fecha2Mal ? f2 : f1)->setFocus();
    };
    const QString titulo = windowTitle();
    switch (c.rechazo) {
    case Rechazo::FechaFutura:
        ui::information(this, tr("Fecha no válida"), tr("La fecha límite es el día de hoy"));
        reponer();
        break;
    case Rechazo::FechasInvertidas:
        ui::information(this, tr("Fecha no válida"), tr("La fecha posterior no puede ser más antigua que la fecha anterior"));
        reponer();
        break;
    case Rechazo::FechaNoValida:
        ui::information(this, tr("Fecha no válida"), tr("La fecha no es correcta. Escríbala como dd/mm/aaaa."));
        (c.fecha1Mal ? f1 : f2)->setFocus();
        break;
    case Rechazo::AnoFuturo: {
        ui::information(this, titulo, tr("El año de edicción límite es el año actual"));
        // The year field belongs to the year-of-edition panel or else to the date panel; both get
        // the current year.
        QLineEdit *ano = criterio == CriterioLibros::AnoEdicion ? Edit_AnoEdiccion : EditFechaAno;
        ano->setText(QString::number(hoy.year()));
        ano->setFocus();
        break;
    }
    case Rechazo::SinCriterioFecha: ui::information(this, titulo, tr("Elija uno de los criterios específicos.")); break;
    case Rechazo::SinDia:
        ui::information(this, titulo, tr("Elija el día que busca."));
        ComboBFechaDia->setFocus();
        break;
    case Rechazo::SinMes:
        ui::information(this, titulo, tr("Elija el mes que busca."));
        ComboBFechaMes->setFocus();
        break;
    case Rechazo::SinAno:
        ui::information(this, titulo, tr("Escriba el año que busca."));
        (criterio == CriterioLibros::AnoEdicion ? Edit_AnoEdiccion : EditFechaAno)->setFocus();
        break;
    case Rechazo::SinPrecio:
        ui::information(this, titulo, tr("Escriba el precio inferior y el precio superior."));
        (CurrencyBusAvaPrecio1->text().trimmed().isEmpty() ? CurrencyBusAvaPrecio1 : CurrencyBusAvaPrecio2)->setFocus();
        break;
    case Rechazo::SinNombre: ui::information(this, titulo, tr("Elija al menos un nombre que buscar.")); break;
    case Rechazo::SinTexto:
    case Rechazo::SinNumero: ui::information(this, titulo, tr("Falta lo que se busca.")); break;
    case Rechazo::Ninguno: break;
    }
}

void TF_BusAvaLib::BB_BuscarClick()
{
    EstadoBusqueda e = leer();
    // Prices are read only for the price criterion, and a refused price ends the click without
    // building a query.
    if (static_cast<CriterioLibros>(e.criterio) == CriterioLibros::Precio && !leerPrecios(e))
        return;
    // Today's date is passed in so that future dates and years can be refused against it.
    const ConsultaBusqueda c = construirBusqueda(e, QDate::currentDate());
    if (!c.valida()) {
        rechazar(c, e);
        return;
    }
    // The words are kept among the earlier texts before the search runs.
    if (static_cast<CriterioLibros>(e.criterio) == CriterioLibros::Palabras
        && !protegido([&] { guardarTextoAnterior(m_cat, TipoElemento::Libros, e.texto); }))
        return;
    // Without environment lists the query is only built; with them, a failure to set it leaves the
    // window open and nothing kept.
    if (m_listas && !protegido([&] { m_listas->setBusquedaLibros(c.lineas, c.params); }))
        return;
    // State, query and m_buscada are stored only after every step above succeeded, so buscada()
    // means a search really ran.
    m_estado = e;
    m_consulta = c;
    m_buscada = true;
    accept();
}

void TF_BusAvaLib::BB_CancelarClick()
{
    // cancelada is set, but abrirBusquedaLibros decides by buscada(), which stays false on this
    // path.
    m_estado.cancelada = true;
    reject();
}

void TF_BusAvaLib::BB_BorrarClick()
{
    const QString texto = elegido(sDBLookupComboTexAnt);
    if (texto.isEmpty())
        return;
    protegido([&] {
        borrarTextoAnterior(m_cat, TipoElemento::Libros, texto);
        // Only the stored-text count is taken from the fresh reading, so the dates and prices in
        // m_ini are left as they were.
        m_ini.textosGuardados = valoresIniciales(m_cat, TipoElemento::Libros, QDate::currentDate()).textosGuardados;
        sDBLookupComboTexAnt->setCurrentIndex(-1);
        rellenar(sDBLookupComboTexAnt, textosAnteriores(m_cat.conexion(), TipoElemento::Libros));
    });
    // The word field is cleared even if the deletion failed, and habilitar then locks the word
    // date group.
    Edit_Palabra->clear();
    habilitar();
}

void TF_BusAvaLib::BB_BorrarTodoClick()
{
    if (!ui::question(this, tr("Confirmación de borrado"), tr("¿Está seguro de querer BORRAR todo?")))
        return;
    if (!protegido([&] { borrarTextosAnteriores(m_cat, TipoElemento::Libros); }))
        return;
    // After deleting everything the count is known to be zero, so the catalogue is not reread and
    // the combo is emptied directly.
    m_ini.textosGuardados = 0;
    sDBLookupComboTexAnt->setCurrentIndex(-1);
    rellenar(sDBLookupComboTexAnt, QStringList());
    Edit_Palabra->clear();
    habilitar();
}

std::optional<EstadoBusqueda> abrirBusquedaLibros(QWidget *parent, Catalogue &cat, ListasEntorno *listas)
{
    // The window lives on the stack and ends with this function; its state is returned by value.
    TF_BusAvaLib w(cat, listas, parent);
    w.ejecutar();
    // Only a completed search is returned; closing or cancelling gives no value.
    if (!w.buscada())
        return std::nullopt;
    return w.estado();
}

} // namespace tomeo
