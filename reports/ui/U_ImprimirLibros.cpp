/*
 * Drives the book-listing print window from an ImpresionLibros snapshot taken when it was asked
 * for; the help pages, titles and count labels all depend on which list that snapshot covers. The
 * radio group picks the whole list (option 0) or the current title's data (option 1). The output
 * buttons stay disabled until an option is chosen, and sinOpcion clears the choice again at
 * construction, on every show and each time the window becomes active. Each output builds its
 * DefinicionInforme from a copy of the snapshot stamped with today's date, and the window closes
 * once the report has gone out.
 */
#include "reports/ui/U_ImprimirLibros.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "kit/Botones.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "reports/ui/SalidaInforme.h"
#include "reports/ui/U_VistaPrevia.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tomeo {

TF_ImprimirLibros::TF_ImprimirLibros(Catalogue &cat, const ImpresionLibros &datos, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_datos(datos)
{
    setObjectName(QStringLiteral("TF_ImprimirLibros"));
    // The help pages depend on the kind of list, so they come from the same texts retexto uses for
    // the titles.
    const TextosImprimirLibros t = textosImprimirLibros(datos.lista);
    setAyuda(t.ayudaCas, t.ayudaIng);

    auto *col = new QVBoxLayout(this);
    Label_Cabecera = new QLabel(this);
    Label_Cabecera->setObjectName(QStringLiteral("Label_Cabecera"));
    QFont negrita = Label_Cabecera->font();
    negrita.setBold(true);
    Label_Cabecera->setFont(negrita);
    col->addWidget(Label_Cabecera);

    GroupB_Listado = new QGroupBox(this);
    GroupB_Listado->setObjectName(QStringLiteral("GroupB_Listado"));
    auto *listado = new QVBoxLayout(GroupB_Listado);
    RadioG_Opcion = new TRadioGroup(QStringLiteral("RadioG_Opcion"), 1, GroupB_Listado);
    listado->addWidget(RadioG_Opcion);
    col->addWidget(GroupB_Listado);

    GroupB_Datos = new QGroupBox(this);
    GroupB_Datos->setObjectName(QStringLiteral("GroupB_Datos"));
    auto *datosLay = new QVBoxLayout(GroupB_Datos);
    // Plain text so a title containing markup characters shows literally; word wrap keeps long
    // titles inside the group.
    DBText_Titulo = new QLabel(datos.nomTit, GroupB_Datos);
    DBText_Titulo->setObjectName(QStringLiteral("DBText_Titulo"));
    DBText_Titulo->setTextFormat(Qt::PlainText);
    DBText_Titulo->setFont(negrita);
    DBText_Titulo->setWordWrap(true);
    datosLay->addWidget(DBText_Titulo);
    col->addWidget(GroupB_Datos);

    auto *resumen = new QGridLayout;
    // These labels belong to the window itself, and the grid is adopted by col further down
    // through addLayout.
    const auto fila = [&](int r, QLabel *&etiqueta, QLabel *&valor, const char *n1, const char *n2) {
        etiqueta = new QLabel(this);
        etiqueta->setObjectName(QLatin1String(n1));
        valor = new QLabel(this);
        valor->setObjectName(QLatin1String(n2));
        valor->setFont(negrita);
        resumen->addWidget(etiqueta, r, 0);
        resumen->addWidget(valor, r, 1);
    };
    fila(0, Label_Titulos, Label_NumTitulos, "Label_Titulos", "Label_NumTitulos");
    fila(1, Label_Paginas, Label_NumPaginas, "Label_Paginas", "Label_NumPaginas");
    fila(2, Label_Orden, Label_NomOrden, "Label_Orden", "Label_NomOrden");
    resumen->setColumnStretch(1, 1);
    col->addLayout(resumen);
    Label_Pista = new QLabel(this);
    Label_Pista->setObjectName(QStringLiteral("Label_Pista"));
    col->addWidget(Label_Pista);
    col->addStretch();

    BB_VistaPrevia = botonVentana(this, "BB_VistaPrevia");
    BB_GuardarPdf = botonVentana(this, "BB_GuardarPdf");
    BB_Imprimir = botonVentana(this, "BB_Imprimir", true);
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({BB_VistaPrevia, BB_GuardarPdf}, {BB_Imprimir, BB_Cancelar, BB_Ayuda}));
    connect(BB_Imprimir, &QPushButton::clicked, this, &TF_ImprimirLibros::BB_ImprimirClick);
    connect(BB_VistaPrevia, &QPushButton::clicked, this, &TF_ImprimirLibros::BB_VistaPreviaClick);
    connect(BB_GuardarPdf, &QPushButton::clicked, this, &TF_ImprimirLibros::BB_GuardarPdfClick);
    connect(BB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A click on an option is what enables the output buttons; sinOpcion is what disables them.
    connect(RadioG_Opcion, &TRadioGroup::itemClicked, this, &TF_ImprimirLibros::opcionElegida);
    conectarAyuda(BB_Ayuda);
    listo();
    // Starts with no option chosen, so nothing can go out before the user picks one.
    sinOpcion();
}

void TF_ImprimirLibros::retexto()
{
    const TextosImprimirLibros t = textosImprimirLibros(m_datos.lista);
    setWindowTitle(t.titulo);
    Label_Cabecera->setText(t.titulo);
    GroupB_Listado->setTitle(t.titulo);
    RadioG_Opcion->setTitle(tr(" Elija una opción para imprimir "));
    // The items are rebuilt on each language change, and the second one embeds the current title's
    // name.
    RadioG_Opcion->setItems({t.primeraOpcion, tr("Imprimir datos de: ") + m_datos.nomTit});
    GroupB_Datos->setTitle(t.grupoDatos);
    const bool antologias = m_datos.lista == ListaLibros::Antologias;
    Label_Titulos->setText(antologias ? tr("Volúmenes a imprimir:") : tr("Títulos a imprimir:"));
    // For anthologies both counts show on one line, "Volúmenes: " with filas and "  Títulos: "
    // with contenidos, each formatted by FormatearMiles; other lists show filas alone.
    Label_NumTitulos->setText(antologias ? tr("Volúmenes: ") + FormatearMiles(m_datos.filas) + tr("  Títulos: ") +
                                               FormatearMiles(m_datos.contenidos)
                                         : FormatearMiles(m_datos.filas));
    Label_Paginas->setText(tr("Páginas necesarias:"));
    // A single title's data take one page; any other state, including no choice, shows the page
    // count of the whole list.
    Label_NumPaginas->setText(RadioG_Opcion->itemIndex() == 1 ? QStringLiteral("1") : m_datos.paginas);
    Label_Orden->setText(tr("Ordenado por:"));
    // The anthologies are always listed by title.
    Label_NomOrden->setText(nombreOrdenLibros(antologias ? 2 : m_datos.orden));
    Label_Pista->setText(tr("Elija una de las dos opciones para imprimir"));
    BB_VistaPrevia->setText(tr("Vista previa"));
    BB_GuardarPdf->setText(tr("Guardar como PDF…"));
    BB_Imprimir->setText(tr("Imprimir"));
    BB_Cancelar->setText(tr("Cancelar"));
    BB_Ayuda->setText(tr("Ayuda"));
}

// Each time the window comes forward nothing is chosen and nothing can go out.
void TF_ImprimirLibros::sinOpcion()
{
    // -1 leaves no item chosen.
    RadioG_Opcion->setItemIndex(-1);
    // An empty list has no current title.
    RadioG_Opcion->button(1)->setEnabled(m_datos.numTit > 0);
    for (QPushButton *b : {BB_Imprimir, BB_VistaPrevia, BB_GuardarPdf})
        b->setEnabled(false);
    // Resets the page count to the whole list's, matching the cleared choice.
    Label_NumPaginas->setText(m_datos.paginas);
}

void TF_ImprimirLibros::opcionElegida()
{
    const bool elegida = RadioG_Opcion->itemIndex() >= 0;
    for (QPushButton *b : {BB_Imprimir, BB_VistaPrevia, BB_GuardarPdf})
        b->setEnabled(elegida);
    Label_NumPaginas->setText(RadioG_Opcion->itemIndex() == 1 ? QStringLiteral("1") : m_datos.paginas);
}

void TF_ImprimirLibros::showEvent(QShowEvent *e)
{
    VentanaBase::showEvent(e);
    sinOpcion();
}

void TF_ImprimirLibros::changeEvent(QEvent *e)
{
    VentanaBase::changeEvent(e);
    // RadioG_Opcion is checked because events can arrive before the constructor has created it;
    // only gaining activation resets the choice, so coming back from another window always needs a
    // new pick.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && RadioG_Opcion)
        sinOpcion();
}

DefinicionLibros TF_ImprimirLibros::definicionElegida() const
{
    // std::max maps the no-choice index -1 to option 0, the whole list.
    return tomeo::definicionElegida(m_datos.lista, std::max(0, RadioG_Opcion->itemIndex()), m_datos.contenedor);
}

DefinicionInforme TF_ImprimirLibros::definicionInforme() const
{
    // Works on a copy so this const method leaves m_datos untouched.
    ImpresionLibros d = m_datos;
    // The print date is the day it goes out.
    d.fechaImpresion = fechaImpresionHoy();
    return TF_ReportLibros(m_cat.conexion()).definicion(definicionElegida(), d);
}

void TF_ImprimirLibros::BB_ImprimirClick()
{
    // The buttons are disabled without a choice, but the slots are public and can be called
    // directly, so each one checks again.
    if (RadioG_Opcion->itemIndex() < 0)
        return;
    const DefinicionInforme def = definicionInforme();
    // With no printer installed, the user is told and gets the preview instead, from which a PDF
    // can still be saved.
    if (SalidaInforme::hayImpresora()) {
        SalidaInforme::imprimir(this, def);
    } else {
        ui::information(this, windowTitle().trimmed(), SalidaInforme::textoSinImpresora());
        abrirVistaPrevia(this, def);
    }
    // Closes even when imprimir returns false; SalidaInforme tells the user of the failure.
    accept();
}

void TF_ImprimirLibros::BB_VistaPreviaClick()
{
    if (RadioG_Opcion->itemIndex() < 0)
        return;
    abrirVistaPrevia(this, definicionInforme());
    accept();
}

void TF_ImprimirLibros::BB_GuardarPdfClick()
{
    if (RadioG_Opcion->itemIndex() < 0)
        return;
    const DefinicionInforme def = definicionInforme();
    const QString ruta = SalidaInforme::pedirRutaPdf(this, def);
    if (ruta.isEmpty())
        return; // nothing went out: the choice stays open
    // The result is not checked: once a path was given the window closes, and SalidaInforme
    // reports a failed write itself.
    SalidaInforme::guardarPdf(this, def, ruta);
    accept();
}

void abrirImprimirLibros(QWidget *parent, Catalogue &cat, ListasEntorno *listas, bool antologias)
{
    ImpresionLibros d;
    // Only reading the list is guarded; the window is then built from the finished snapshot and
    // lives on the stack until ejecutar returns.
    if (!ui::protegido(parent, QStringLiteral("Tomeo"), [&] { d = prepararImpresionLibros(cat, listas, antologias); }))
        return;
    TF_ImprimirLibros w(cat, d, parent);
    w.ejecutar();
}

} // namespace tomeo
