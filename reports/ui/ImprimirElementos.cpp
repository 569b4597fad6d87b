/*
 * Builds the window where the user chooses what an element listing covers (the whole list or the
 * current element) and sends the chosen report out to the printer, the preview or a PDF. The
 * constructor lays out a header, a summary group (count, pages, order), the element's name, a
 * two-option radio group and the buttons, and retexto fills every caption from
 * textosImprimirElementos. sinOpcion clears the choice whenever the window is shown or becomes
 * active again, and RadioGroup1Click keeps the output buttons and the page count in step with that
 * choice. Each output button builds the definition through definicionInforme and hands it to
 * sacarInformes. abrirImprimirElementos reads the data first and then picks the window class to
 * run.
 */
#include "reports/ui/ImprimirElementos.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "kit/Botones.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "reports/ListadosLibros.h"
#include "reports/ui/SalidaInforme.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tomeo {

VentanaImprimirElementos::VentanaImprimirElementos(const char *nombre, Catalogue &cat, const ImpresionElementos &datos,
                                                   QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_datos(datos)
{
    setObjectName(QLatin1String(nombre));
    const TextosImprimirElementos t = textosImprimirElementos(datos.kind, datos.busqueda);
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
    auto *resumen = new QGridLayout(GroupB_Listado);
    // Builds one caption/value row of the summary grid, with the caption in column 0 and the value
    // in bold in column 1. The pointers are taken by reference so that the members themselves are
    // set.
    const auto fila = [&](int r, QLabel *&etiqueta, QLabel *&valor, const char *n1, const char *n2) {
        etiqueta = new QLabel(GroupB_Listado);
        etiqueta->setObjectName(QLatin1String(n1));
        valor = new QLabel(GroupB_Listado);
        valor->setObjectName(QLatin1String(n2));
        valor->setFont(negrita);
        resumen->addWidget(etiqueta, r, 0);
        resumen->addWidget(valor, r, 1);
    };
    fila(0, Label_Cuenta, Label_NumCuenta, "Label_Cuenta", "Label_NumCuenta");
    fila(1, Label_Paginas, Label_NumPaginas, "Label_Paginas", "Label_NumPaginas");
    fila(2, Label_Orden, Label_NomOrden, "Label_Orden", "Label_NomOrden");
    // Column 1 takes the spare width, so the values stay next to their captions.
    resumen->setColumnStretch(1, 1);
    col->addWidget(GroupB_Listado);

    GroupB_Datos = new QGroupBox(this);
    GroupB_Datos->setObjectName(QStringLiteral("GroupB_Datos"));
    auto *datosLay = new QVBoxLayout(GroupB_Datos);
    DBText_Nombre = new QLabel(datos.nombre, GroupB_Datos);
    DBText_Nombre->setObjectName(QStringLiteral("DBText_Nombre"));
    // The element's name is shown as plain text, so a name holding markup characters is never read
    // as rich text.
    DBText_Nombre->setTextFormat(Qt::PlainText);
    DBText_Nombre->setFont(negrita);
    DBText_Nombre->setWordWrap(true);
    datosLay->addWidget(DBText_Nombre);
    col->addWidget(GroupB_Datos);

    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), 1, this);
    col->addWidget(RadioGroup1);
    col->addStretch();

    BB_VistaPrevia = botonVentana(this, "BB_VistaPrevia");
    BB_GuardarPdf = botonVentana(this, "BB_GuardarPdf");
    BB_Imprimir = botonVentana(this, "BB_Imprimir", true);
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({BB_VistaPrevia, BB_GuardarPdf}, {BB_Imprimir, BB_Cancelar, BB_Ayuda}));
    connect(BB_Imprimir, &QPushButton::clicked, this, &VentanaImprimirElementos::BB_ImprimirClick);
    connect(BB_VistaPrevia, &QPushButton::clicked, this, &VentanaImprimirElementos::BB_VistaPreviaClick);
    connect(BB_GuardarPdf, &QPushButton::clicked, this, &VentanaImprimirElementos::BB_GuardarPdfClick);
    connect(BB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(RadioGroup1, &TRadioGroup::itemClicked, this, &VentanaImprimirElementos::RadioGroup1Click);
    conectarAyuda(BB_Ayuda);
    listo();
    // Starts with nothing chosen, so the output buttons begin disabled.
    sinOpcion();
}

void VentanaImprimirElementos::retexto()
{
    const TextosImprimirElementos t = textosImprimirElementos(m_datos.kind, m_datos.busqueda);
    setWindowTitle(t.titulo);
    Label_Cabecera->setText(t.banner);
    GroupB_Listado->setTitle(t.grupo1);
    Label_Cuenta->setText(t.etiquetaCuenta);
    Label_NumCuenta->setText(FormatearMiles(m_datos.filas));
    Label_Paginas->setText(t.etiquetaPaginas);
    // With option 1 chosen the pages label reads 1; with the whole list or no choice it reads
    // m_datos.paginas. RadioGroup1Click applies the same rule.
    Label_NumPaginas->setText(RadioGroup1->itemIndex() == 1 ? QStringLiteral("1") : m_datos.paginas);
    Label_Orden->setText(t.etiquetaOrden);
    Label_NomOrden->setText(nombreOrdenElementos(m_datos.kind, m_datos.orden));
    GroupB_Datos->setTitle(t.grupo2);
    RadioGroup1->setTitle(t.eleccion);
    // The second option's caption ends with the element's name.
    RadioGroup1->setItems({t.opcion0, t.opcion1 + m_datos.nombre});
    BB_VistaPrevia->setText(t.vistaPrevia);
    BB_GuardarPdf->setText(t.guardarPdf);
    BB_Imprimir->setText(t.imprimir);
    BB_Cancelar->setText(t.cancelar);
    BB_Ayuda->setText(t.ayuda);
}

// Each time the window comes forward nothing is chosen and nothing can go out.
void VentanaImprimirElementos::sinOpcion()
{
    // -1 unchecks both options, so the call below disables the three output buttons.
    RadioGroup1->setItemIndex(-1);
    // An empty list has no current element.
    RadioGroup1->button(1)->setEnabled(m_datos.numero > 0);
    // Called directly so the buttons and the page count follow the cleared choice.
    RadioGroup1Click();
}

void VentanaImprimirElementos::RadioGroup1Click()
{
    // -1 means no choice, 0 the whole list and 1 the current element.
    const bool elegida = RadioGroup1->itemIndex() >= 0;
    for (QPushButton *b : {BB_Imprimir, BB_VistaPrevia, BB_GuardarPdf})
        b->setEnabled(elegida);
    Label_NumPaginas->setText(RadioGroup1->itemIndex() == 1 ? QStringLiteral("1") : m_datos.paginas);
}

void VentanaImprimirElementos::showEvent(QShowEvent *e)
{
    VentanaBase::showEvent(e);
    sinOpcion();
}

void VentanaImprimirElementos::changeEvent(QEvent *e)
{
    VentanaBase::changeEvent(e);
    // The null check is needed because change events can arrive before the constructor has created
    // the radio group, and sinOpcion dereferences it.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && RadioGroup1)
        sinOpcion();
}

DefinicionInforme VentanaImprimirElementos::definicionInforme() const
{
    // A copy is taken so the print date can be set while the method stays const and m_datos keeps
    // its own date.
    ImpresionElementos d = m_datos;
    d.fechaImpresion = fechaImpresionHoy(); // the day it goes out
    // std::max turns "no choice" (-1) into option 0, so a call made with nothing chosen still
    // yields the whole-list definition.
    return definicionElementos(m_cat.conexion(), d, std::max(0, RadioGroup1->itemIndex()));
}

void VentanaImprimirElementos::BB_ImprimirClick()
{
    if (RadioGroup1->itemIndex() < 0)
        return;
    // The window is accepted whatever sacarInformes returned, because a failure has already been
    // told to the user.
    sacarInformes(this, {definicionInforme()}, VentanasCompartidas::Salida::Imprimir);
    accept();
}

void VentanaImprimirElementos::BB_VistaPreviaClick()
{
    if (RadioGroup1->itemIndex() < 0)
        return;
    sacarInformes(this, {definicionInforme()}, VentanasCompartidas::Salida::VistaPrevia);
    accept();
}

void VentanaImprimirElementos::BB_GuardarPdfClick()
{
    if (RadioGroup1->itemIndex() < 0)
        return;
    // A PDF not written (no name given, or told why) leaves the choice open.
    if (sacarInformes(this, {definicionInforme()}, VentanasCompartidas::Salida::Pdf))
        accept();
}

void abrirImprimirElementos(QWidget *parent, Catalogue &cat, ListasEntorno *listas, ElementKind k)
{
    ImpresionElementos d;
    // protegido runs the reading and returns false when it failed, having told the user. In that
    // case no window opens.
    if (!ui::protegido(parent, QStringLiteral("Tomeo"), [&] { d = prepararImpresionElementos(cat, listas, k); }))
        return;
    // Authors and editorials get TF_ImprimirAutEdi and every other kind gets TF_ImprimirTCC. The
    // two differ only in their object name.
    if (k == ElementKind::Autor || k == ElementKind::Editorial) {
        TF_ImprimirAutEdi w(cat, d, parent);
        w.ejecutar();
    } else {
        TF_ImprimirTCC w(cat, d, parent);
        w.ejecutar();
    }
}

} // namespace tomeo
