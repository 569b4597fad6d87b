/*
 * Advanced-search dialog for one element kind: a radio group of the kind's criteria selects a page
 * in a stacked widget, one page per criterion. habilitar enables Search from the current page's
 * inputs. BB_BuscarClick gathers them into an EstadoBusqueda, validates it through
 * construirBusqueda and reports any rejection without closing. It accepts only after storing a
 * word search and passing the query lines to the environment lists. m_ini holds the oldest and
 * newest entry dates, the default counts and the number of saved texts, and it supplies every
 * default the panels show.
 */
#include "search/ui/U_BusAvaElem.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Lecturas.h"
#include "catalogue_db/ListasEntorno.h"
#include "kit/Botones.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "languages/Idioma.h"
#include "search/ui/ComunBusqueda.h"

#include <QComboBox>
#include <QCoreApplication>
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

// What names the kind in the window.
struct TextosVentana
{
    // Texts are marked with QT_TRANSLATE_NOOP and translated later by trV under the same context.
    // The last two strings are not translated; they only build the names of help pages.
    ElementKind kind;
    const char *titulo, *banner, *numero, *ayudaCas, *ayudaIng;
};

const TextosVentana kTextos[] = {
    {ElementKind::Tema, QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", "Búsqueda avanzada de temas"),
     QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", " Búsqueda avanzada de temas "),
     QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", "Número de títulos"), "temas", "subjects"},
    {ElementKind::Coleccion, QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", "Búsqueda avanzada de colecciones"),
     QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", " Búsqueda avanzada de colecciones "),
     QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", "Número de libros"), "colecciones", "collections"},
    {ElementKind::Clasificacion, QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", "Búsqueda avanzada de clasificaciones"),
     QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", " Búsqueda avanzada de clasificaciones "),
     QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", "Número de títulos"), "clasificaciones", "classifications"},
    {ElementKind::Grupo, QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", "Búsqueda avanzada de grupos"),
     QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", " Búsqueda avanzada de grupos "),
     QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", "Número de títulos"), "grupos", "groups"},
    {ElementKind::Autor, QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", "Búsqueda avanzada de autores"),
     QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", " Búsqueda avanzada de autores "),
     QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", "Número de títulos"), "autores", "authors"},
    {ElementKind::Editorial, QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", "Búsqueda avanzada de editoriales"),
     QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", " Búsqueda avanzada de editoriales "),
     QT_TRANSLATE_NOOP("tomeo::TF_BusAvaElem", "Número de libros"), "editoriales", "editorials"},
};

// A kind missing from kTextos falls back to the first entry, so the function always returns a
// valid reference.
const TextosVentana &textos(ElementKind k)
{
    for (const TextosVentana &t : kTextos)
        if (t.kind == k)
            return t;
    return kTextos[0];
}

QString trV(const char *s) { return QCoreApplication::translate("tomeo::TF_BusAvaElem", s); }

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
    // Keeps Enter from triggering these panel buttons.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TF_BusAvaElem::TF_BusAvaElem(ElementKind kind, Catalogue &cat, ListasEntorno *listas, QWidget *parent)
    : VentanaBase(parent), m_kind(kind), m_tipo(tipoDe(kind)), m_cat(cat), m_listas(listas), m_criterios(criteriosElemento(tipoDe(kind)))
{
    setObjectName(QStringLiteral("TF_BusAva") + QLatin1String(descriptor(kind).abrev));
    const TextosVentana &t = textos(kind);
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/Búsqueda avanzada de %1.htm").arg(QLatin1String(t.ayudaCas)),
             QStringLiteral("TomeoHelpIng.chm::/Advanced search of %1.htm").arg(QLatin1String(t.ayudaIng)));
    // Dates default to today first, so they hold a value even if the reading inside protegido does
    // not complete.
    const QDate hoy = QDate::currentDate();
    m_ini.fechaAntigua = m_ini.fechaReciente = hoy;
    protegido([&] { m_ini = valoresIniciales(cat, m_tipo, hoy); });
    construir();
    listo();
    protegido([&] {
        rellenar(sDBLookupComboTexAnt, textosAnteriores(cat.conexion(), m_tipo));
        if (sDBLookupCom_Nacionalidad)
            rellenar(sDBLookupCom_Nacionalidad, nombresDeLista(cat.conexion(), TipoElemento::Paises, idiomaActual()));
    });
    // The dates of a word search start as "No incluir".
    RG_TexFecha->setItemIndex(0);
    m_estado.cancelada = false;
    RG_CriteriosBus->setItemIndex(0);
    // The handler is called directly so the first page shows with its defaults filled and its
    // buttons set.
    RG_CriteriosBusClick(0);
}

void TF_BusAvaElem::construir()
{
    auto *col = new QVBoxLayout(this);
    Label_Banner = etiqueta(this, "Label_Banner");
    QFont f = Label_Banner->font();
    f.setBold(true);
    Label_Banner->setFont(f);
    Label_Hint = etiqueta(this, "Label_Hint");
    col->addWidget(Label_Banner);
    col->addWidget(Label_Hint);
    auto *arriba = new QHBoxLayout;
    // Pages are added to Stack_Paneles in the order of m_criterios (words, date, optional country,
    // title count). RG_CriteriosBusClick shows the page whose index equals the radio index, so the
    // two orders must match.
    RG_CriteriosBus = new TRadioGroup(QStringLiteral("RG_CriteriosBus"), 1, this);
    arriba->addWidget(RG_CriteriosBus, 0, Qt::AlignTop);
    Stack_Paneles = new QStackedWidget(this);
    Stack_Paneles->setObjectName(QStringLiteral("Stack_Paneles"));
    arriba->addWidget(Stack_Paneles, 1);
    col->addLayout(arriba, 1);
    const DescriptorElemento &d = descriptor(m_kind);

    {
        QFrame *p = Pnl_Texto = panel(this, "Pnl_Texto");
        auto *g = new QGridLayout(p);
        Label_Palabra = etiqueta(p, "Label_Palabra");
        Edit_Palabra = new QLineEdit(p);
        Edit_Palabra->setObjectName(QStringLiteral("Edit_Palabra"));
        limitarCampo(Edit_Palabra, anchoColumna(m_cat.conexion(), QLatin1String(d.tabla), QLatin1String(d.columnaNombre), 40));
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
        RG_TexFecha = new TRadioGroup(QStringLiteral("RG_TexFecha"), 2, p);
        DateEdit_TexFech1 = campoFecha(p, "DateEdit_TexFech1");
        DateEdit_TexFech2 = campoFecha(p, "DateEdit_TexFech2");
        g->addWidget(RG_TexFecha, 2, 0, 1, 2);
        auto *fechas = new QHBoxLayout;
        fechas->addWidget(DateEdit_TexFech1);
        fechas->addWidget(DateEdit_TexFech2);
        fechas->addStretch(1);
        g->addLayout(fechas, 2, 2, 1, 2);
        g->setRowStretch(3, 1);
        connect(Edit_Palabra, &QLineEdit::textChanged, this, [this] { habilitar(); });
        // activated fires only on a user choice, so the refills done by rellenar never overwrite
        // the typed words.
        connect(sDBLookupComboTexAnt, &QComboBox::activated, this, [this] {
            Edit_Palabra->setText(elegido(sDBLookupComboTexAnt).trimmed());
            habilitar();
        });
        connect(BB_Borrar, &QPushButton::clicked, this, &TF_BusAvaElem::BB_BorrarClick);
        connect(BB_BorrarTodo, &QPushButton::clicked, this, &TF_BusAvaElem::BB_BorrarTodoClick);
        connect(RG_TexFecha, &TRadioGroup::itemClicked, this, [this] { habilitar(); });
        Stack_Paneles->addWidget(p);
    }
    {
        QFrame *p = Pnl_Fecha = panel(this, "Pnl_Fecha");
        auto *g = new QGridLayout(p);
        Label_Fech1 = etiqueta(p, "Label_Fech1");
        Label_Fech2 = etiqueta(p, "Label_Fech2");
        DateEdit_Fech1 = campoFecha(p, "DateEdit_Fech1");
        DateEdit_Fech2 = campoFecha(p, "DateEdit_Fech2");
        g->addWidget(Label_Fech1, 0, 0);
        g->addWidget(DateEdit_Fech1, 0, 1);
        g->addWidget(Label_Fech2, 1, 0);
        g->addWidget(DateEdit_Fech2, 1, 1);
        g->setColumnStretch(2, 1);
        g->setRowStretch(2, 1);
        Stack_Paneles->addWidget(p);
    }
    // The country page exists only for kinds with that criterion; otherwise the country pointers
    // stay null, and every use checks them.
    if (m_criterios.contains(CriterioElemento::Pais)) {
        QFrame *p = Pnl_Nacionalidad = panel(this, "Pnl_Nacionalidad");
        auto *g = new QGridLayout(p);
        Label_Nacionalidad = etiqueta(p, "Label_Nacionalidad");
        sDBLookupCom_Nacionalidad = lookup(p, "sDBLookupCom_Nacionalidad");
        g->addWidget(Label_Nacionalidad, 0, 0);
        g->addWidget(sDBLookupCom_Nacionalidad, 0, 1);
        g->setColumnStretch(2, 1);
        g->setRowStretch(1, 1);
        // Programmatic refills don't trigger this, because rellenar blocks the combo's signals.
        connect(sDBLookupCom_Nacionalidad, &QComboBox::currentIndexChanged, this, [this] { habilitar(); });
        Stack_Paneles->addWidget(p);
    }
    {
        QFrame *p = Pnl_NumLibros = panel(this, "Pnl_NumLibros");
        auto *g = new QGridLayout(p);
        Label_NumLibrosMin = etiqueta(p, "Label_NumLibrosMin");
        Label_NumLibrosMax = etiqueta(p, "Label_NumLibrosMax");
        // Six digits cap both counts at 999999.
        Edit_NumLibrosMin = campoCifras(p, "Edit_NumLibrosMin", 6);
        Edit_NumLibrosMax = campoCifras(p, "Edit_NumLibrosMax", 6);
        g->addWidget(Label_NumLibrosMin, 0, 0);
        g->addWidget(Edit_NumLibrosMin, 0, 1);
        g->addWidget(Label_NumLibrosMax, 1, 0);
        g->addWidget(Edit_NumLibrosMax, 1, 1);
        g->setColumnStretch(2, 1);
        g->setRowStretch(2, 1);
        for (QLineEdit *e : {Edit_NumLibrosMin, Edit_NumLibrosMax})
            connect(e, &QLineEdit::textChanged, this, [this] { habilitar(); });
        Stack_Paneles->addWidget(p);
    }
    // Dates left empty come back: earlier ones the oldest entry, later ones the newest.
    rellenarAlSalir(DateEdit_TexFech1, [this] { return m_ini.fechaAntigua; });
    rellenarAlSalir(DateEdit_Fech1, [this] { return m_ini.fechaAntigua; });
    rellenarAlSalir(DateEdit_TexFech2, [this] { return m_ini.fechaReciente; });
    rellenarAlSalir(DateEdit_Fech2, [this] { return m_ini.fechaReciente; });

    BB_Buscar = botonVentana(this, "BB_Buscar", true);
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({BB_Ayuda}, {BB_Buscar, BB_Cancelar}));
    connect(BB_Buscar, &QPushButton::clicked, this, &TF_BusAvaElem::BB_BuscarClick);
    connect(BB_Cancelar, &QPushButton::clicked, this, &TF_BusAvaElem::BB_CancelarClick);
    conectarAyuda(BB_Ayuda);
    connect(RG_CriteriosBus, &TRadioGroup::itemClicked, this, &TF_BusAvaElem::RG_CriteriosBusClick);
}

void TF_BusAvaElem::retexto()
{
    const TextosVentana &t = textos(m_kind);
    Label_Banner->setText(trV(t.banner));
    Label_Hint->setText(tr("Elija una opción de búsqueda"));
    RG_CriteriosBus->setTitle(tr("Criterios de búsqueda"));
    QStringList items;
    // Radio items follow m_criterios, so item i names criterion i and page i.
    for (CriterioElemento c : std::as_const(m_criterios)) {
        switch (c) {
        case CriterioElemento::Palabras: items << tr("Palabra/s"); break;
        case CriterioElemento::Fecha: items << tr("Fecha"); break;
        case CriterioElemento::Pais: items << tr("Nacionalidad"); break;
        case CriterioElemento::NumeroTitulos: items << trV(t.numero); break;
        }
    }
    RG_CriteriosBus->setItems(items);
    Label_Palabra->setText(tr("Palabra/s:"));
    Label_TexAnt->setText(tr("Búsquedas anteriores:"));
    BB_Borrar->setText(tr("Borrar"));
    BB_BorrarTodo->setText(tr("Borrar todo"));
    RG_TexFecha->setTitle(tr(" Fecha de alta "));
    RG_TexFecha->setItems({tr("No incluir"), tr("Incluir")});
    Label_Fech1->setText(tr(" Fecha anterior"));
    Label_Fech2->setText(tr(" Fecha posterior"));
    if (Label_Nacionalidad)
        Label_Nacionalidad->setText(tr("Nacionalidad"));
    Label_NumLibrosMin->setText(tr(" Número de libros mínimo"));
    Label_NumLibrosMax->setText(tr(" Número de libros máximo"));
    BB_Buscar->setText(tr("Buscar"));
    BB_Cancelar->setText(tr("Cancelar"));
    BB_Ayuda->setText(tr("Ayuda"));
    actualizarTitulo();
    // The countries are shown in the interface language.
    if (sDBLookupCom_Nacionalidad && sDBLookupCom_Nacionalidad->count() > 0)
        protegido([&] {
            // The choice is kept by key, because the shown names change with the language and
            // rellenar's restore by text would lose it.
            const QString clave = sDBLookupCom_Nacionalidad->currentData().toString();
            rellenar(sDBLookupCom_Nacionalidad, nombresDeLista(m_cat.conexion(), TipoElemento::Paises, idiomaActual()));
            sDBLookupCom_Nacionalidad->setCurrentIndex(clave.isEmpty() ? -1 : sDBLookupCom_Nacionalidad->findData(clave));
        });
}

void TF_BusAvaElem::actualizarTitulo()
{
    QString por;
    switch (criterioActual()) {
    case CriterioElemento::Palabras: por = tr(" - Búsqueda por palabras"); break;
    case CriterioElemento::Fecha: por = tr(" - Búsqueda por fecha"); break;
    case CriterioElemento::Pais: por = tr(" - Búsqueda por nacionalidad"); break;
    case CriterioElemento::NumeroTitulos: por = tr(" - Búsqueda por número de títulos"); break;
    }
    setWindowTitle(trV(textos(m_kind).titulo) + por);
}

CriterioElemento TF_BusAvaElem::criterioActual() const
{
    // An index of -1 (no choice) is read as 0; an index past the end yields Palabras.
    return m_criterios.value(qMax(0, RG_CriteriosBus->itemIndex()), CriterioElemento::Palabras);
}

void TF_BusAvaElem::RG_CriteriosBusClick(int criterio)
{
    // Clamped so that an out-of-range index shows the first or last page instead of none.
    Stack_Paneles->setCurrentIndex(qBound(0, criterio, int(m_criterios.size()) - 1));
    actualizarTitulo();
    // Each switch resets the chosen page's fields to the m_ini defaults. A country choice is kept.
    switch (criterioActual()) {
    case CriterioElemento::Palabras:
        ponerFecha(DateEdit_TexFech1, m_ini.fechaAntigua);
        ponerFecha(DateEdit_TexFech2, m_ini.fechaReciente);
        Edit_Palabra->setFocus();
        break;
    case CriterioElemento::Fecha:
        ponerFecha(DateEdit_Fech1, m_ini.fechaAntigua);
        ponerFecha(DateEdit_Fech2, m_ini.fechaReciente);
        break;
    case CriterioElemento::NumeroTitulos:
        Edit_NumLibrosMin->setText(QString::number(m_ini.numeroMin));
        Edit_NumLibrosMax->setText(QString::number(m_ini.numeroMax));
        break;
    case CriterioElemento::Pais: break;
    }
    habilitar();
}

void TF_BusAvaElem::habilitar()
{
    bool buscar = false;
    switch (criterioActual()) {
    case CriterioElemento::Palabras: {
        // Without words the date option is forced back to "No incluir" and disabled, so no date
        // range is applied to an empty search.
        const bool hay = !Edit_Palabra->text().trimmed().isEmpty();
        if (!hay)
            RG_TexFecha->setItemIndex(0);
        RG_TexFecha->setEnabled(hay);
        buscar = hay;
        break;
    }
    case CriterioElemento::Fecha: buscar = true; break;
    case CriterioElemento::Pais: buscar = sDBLookupCom_Nacionalidad && sDBLookupCom_Nacionalidad->currentIndex() >= 0; break;
    case CriterioElemento::NumeroTitulos:
        buscar = !Edit_NumLibrosMin->text().isEmpty() && !Edit_NumLibrosMax->text().isEmpty();
        break;
    }
    BB_Buscar->setEnabled(buscar);
    // Both the option and its enabled state are checked, so dates left "Incluir" by an earlier
    // word search stay off.
    const bool conFechas = RG_TexFecha->itemIndex() == 1 && RG_TexFecha->isEnabled();
    DateEdit_TexFech1->setEnabled(conFechas);
    DateEdit_TexFech2->setEnabled(conFechas);
    BB_BorrarTodo->setEnabled(m_ini.textosGuardados >= 1);
    // Delete needs both saved texts and a chosen one. Delete all needs only saved texts.
    BB_Borrar->setEnabled(m_ini.textosGuardados >= 1 && sDBLookupComboTexAnt->currentIndex() >= 0);
}

void TF_BusAvaElem::BB_BuscarClick()
{
    EstadoBusqueda e;
    e.ambito = m_tipo;
    e.criterio = RG_CriteriosBus->itemIndex();
    const CriterioElemento criterio = criterioActual();
    // Dates are read from the date page by default; only a word search swaps in its own date
    // fields.
    QLineEdit *f1 = DateEdit_Fech1, *f2 = DateEdit_Fech2;
    switch (criterio) {
    case CriterioElemento::Palabras:
        e.texto = Edit_Palabra->text();
        e.incluir1 = RG_TexFecha->itemIndex() == 1 ? 1 : 0;
        f1 = DateEdit_TexFech1;
        f2 = DateEdit_TexFech2;
        break;
    case CriterioElemento::Fecha: break;
    case CriterioElemento::Pais: e.texto = elegido(sDBLookupCom_Nacionalidad); break;
    case CriterioElemento::NumeroTitulos: {
        // An empty field gives no number instead of 0. construirBusqueda can then report
        // SinNumero.
        const auto numero = [](const QLineEdit *l) { return l->text().isEmpty() ? std::optional<int>() : l->text().toInt(); };
        e.numero1 = numero(Edit_NumLibrosMin);
        e.numero2 = numero(Edit_NumLibrosMax);
        break;
    }
    }
    e.fecha1 = leerFecha(f1);
    e.fecha2 = leerFecha(f2);
    const ConsultaBusqueda c = construirBusqueda(e, QDate::currentDate());
    // A rejected search keeps the dialog open. Bad dates are reset to the stored oldest and newest
    // entry dates, and focus goes to the field to correct.
    if (!c.valida()) {
        switch (c.rechazo) {
        case Rechazo::FechaFutura:
        case Rechazo::FechasInvertidas:
            ui::information(this, tr("Fecha no válida"),
                            c.rechazo == Rechazo::FechaFutura ? tr("La fecha límite es el día de hoy")
                                                              : tr("La fecha posterior no puede ser más antigua que la fecha anterior"));
            // Back to the stored oldest and newest entry dates.
            if (c.fecha1Mal)
                ponerFecha(f1, m_ini.fechaAntigua);
            if (c.fecha2Mal)
                ponerFecha(f2, m_ini.fechaReciente);
            (c.fecha2Mal ? f2 : f1)->setFocus();
            break;
        case Rechazo::FechaNoValida:
            ui::information(this, tr("Fecha no válida"), tr("La fecha no es correcta. Escríbala como dd/mm/aaaa."));
            (c.fecha1Mal ? f1 : f2)->setFocus();
            break;
        case Rechazo::SinNumero:
            ui::information(this, windowTitle(), tr("Escriba el número mínimo y el número máximo."));
            (Edit_NumLibrosMin->text().isEmpty() ? Edit_NumLibrosMin : Edit_NumLibrosMax)->setFocus();
            break;
        default: ui::information(this, windowTitle(), tr("Falta lo que se busca.")); break;
        }
        return;
    }
    // The word text is saved before the lists get the query. If either step fails inside
    // protegido, the dialog stays open and m_estado keeps its old value.
    if (criterio == CriterioElemento::Palabras && !protegido([&] { guardarTextoAnterior(m_cat, m_tipo, e.texto); }))
        return;
    if (m_listas && !protegido([&] { m_listas->setBusquedaElemento(m_kind, c.lineas, c.params); }))
        return;
    // The state and query are stored only after both steps succeed. m_buscada then marks that the
    // dialog ended in a search.
    m_estado = e;
    m_consulta = c;
    m_buscada = true;
    accept();
}

void TF_BusAvaElem::BB_CancelarClick()
{
    // Marks the state as cancelled, so that state records the cancellation even though no search
    // was made.
    m_estado.cancelada = true;
    reject();
}

void TF_BusAvaElem::BB_BorrarClick()
{
    const QString texto = elegido(sDBLookupComboTexAnt);
    if (texto.isEmpty())
        return;
    protegido([&] {
        borrarTextoAnterior(m_cat, m_tipo, texto);
        // The saved-text count is read again from the catalogue; it decides whether the delete
        // buttons stay enabled.
        m_ini.textosGuardados = valoresIniciales(m_cat, m_tipo, QDate::currentDate()).textosGuardados;
        // The choice is cleared before refilling, so rellenar has no text to select again.
        sDBLookupComboTexAnt->setCurrentIndex(-1);
        rellenar(sDBLookupComboTexAnt, textosAnteriores(m_cat.conexion(), m_tipo));
    });
    Edit_Palabra->clear();
    habilitar();
}

void TF_BusAvaElem::BB_BorrarTodoClick()
{
    if (!ui::question(this, tr("Confirmación de borrado"), tr("¿Está seguro de querer BORRAR todo?")))
        return;
    // If removing the texts fails, the combo, count and word field stay as they were.
    if (!protegido([&] { borrarTextosAnteriores(m_cat, m_tipo); }))
        return;
    m_ini.textosGuardados = 0;
    sDBLookupComboTexAnt->setCurrentIndex(-1);
    rellenar(sDBLookupComboTexAnt, QStringList());
    Edit_Palabra->clear();
    habilitar();
}

std::optional<EstadoBusqueda> abrirBusquedaElemento(QWidget *parent, Catalogue &cat, ListasEntorno *listas, ElementKind kind)
{
    // The dialog lives on the stack for one modal run. Only a run that ended in a completed search
    // returns its state; cancelling or closing returns nullopt.
    TF_BusAvaElem w(kind, cat, listas, parent);
    w.ejecutar();
    if (!w.buscada())
        return std::nullopt;
    return w.estado();
}

} // namespace tomeo
