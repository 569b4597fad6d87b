/*
 * Builds the author-bibliography print window. The author's data are read once, in the
 * constructor's initializer, and shown as title and page totals in alphabetical order. Each of the
 * three output buttons builds a fresh report definition through TF_ReportBiblioAut, dated today,
 * and hands it to sacarInformes. Printing and preview then close the window, while the PDF path
 * closes it only when sacarInformes returns true. abrirImprimirBiblioAut builds the window inside
 * ui::protegido, so a failure while reading stops before anything runs.
 */
#include "reports/ui/U_ImprimirBiblioAut.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "kit/Botones.h"
#include "kit/Dialogs.h"
#include "reports/ListadosLibros.h"
#include "reports/ui/SalidaInforme.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tomeo {

TF_ImprimirBiblioAut::TF_ImprimirBiblioAut(Catalogue &cat, int numAutor, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_numAutor(numAutor), m_datos(prepararImpresionBiblio(cat.conexion(), numAutor))
{
    setObjectName(QStringLiteral("TF_ImprimirBiblioAut"));
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/Imprimir bibliografía de autor.htm"),
             QStringLiteral("TomeoHelpIng.chm::/Print author bibliography.htm"));
    auto *col = new QVBoxLayout(this);
    Label_Cabecera = new QLabel(this);
    Label_Cabecera->setObjectName(QStringLiteral("Label_Cabecera"));
    QFont negrita = Label_Cabecera->font();
    negrita.setBold(true);
    Label_Cabecera->setFont(negrita);
    col->addWidget(Label_Cabecera);
    // Plain text so an author name containing characters such as < is shown as typed instead of
    // being read as markup.
    DBText_Autor = new QLabel(m_datos.autor, this);
    DBText_Autor->setObjectName(QStringLiteral("DBText_Autor"));
    DBText_Autor->setTextFormat(Qt::PlainText);
    DBText_Autor->setFont(negrita);
    col->addWidget(DBText_Autor);

    GroupB_Listado = new QGroupBox(this);
    GroupB_Listado->setObjectName(QStringLiteral("GroupB_Listado"));
    auto *g = new QGridLayout(GroupB_Listado);
    // Builds one caption/value row in the group's grid with a bold value; the pointers are passed
    // by reference so the lambda fills the members directly.
    const auto fila = [&](int r, QLabel *&etiqueta, QLabel *&valor, const char *n1, const char *n2) {
        etiqueta = new QLabel(GroupB_Listado);
        etiqueta->setObjectName(QLatin1String(n1));
        valor = new QLabel(GroupB_Listado);
        valor->setObjectName(QLatin1String(n2));
        valor->setFont(negrita);
        g->addWidget(etiqueta, r, 0);
        g->addWidget(valor, r, 1);
    };
    fila(0, Label_Titulos, Label_NumTitulos, "Label_Titulos", "Label_NumTitulos");
    fila(1, Label_Paginas, Label_NumPaginas, "Label_Paginas", "Label_NumPaginas");
    fila(2, Label_Orden, Label_NomOrden, "Label_Orden", "Label_NomOrden");
    g->setColumnStretch(1, 1);
    col->addWidget(GroupB_Listado);
    col->addStretch();

    BB_VistaPrevia = botonVentana(this, "BB_VistaPrevia");
    BB_GuardarPdf = botonVentana(this, "BB_GuardarPdf");
    BB_Imprimir = botonVentana(this, "BB_Imprimir", true);
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({BB_VistaPrevia, BB_GuardarPdf}, {BB_Imprimir, BB_Cancelar, BB_Ayuda}));
    connect(BB_Imprimir, &QPushButton::clicked, this, &TF_ImprimirBiblioAut::BB_ImprimirClick);
    connect(BB_VistaPrevia, &QPushButton::clicked, this, &TF_ImprimirBiblioAut::BB_VistaPreviaClick);
    connect(BB_GuardarPdf, &QPushButton::clicked, this, &TF_ImprimirBiblioAut::BB_GuardarPdfClick);
    connect(BB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);
    // Labels and buttons are created without text; retexto() gives them their texts.
    listo();
}

void TF_ImprimirBiblioAut::retexto()
{
    setWindowTitle(tr("Imprimir bibliografía de autor"));
    Label_Cabecera->setText(tr(" Imprimir bibliografía de autor "));
    GroupB_Listado->setTitle(tr(" Listado de bibliografía "));
    Label_Titulos->setText(tr("Títulos a imprimir:"));
    // The counts come from m_datos, read once in the constructor, so a change of language only
    // rewrites them from the same data.
    Label_NumTitulos->setText(FormatearMiles(m_datos.filas));
    Label_Paginas->setText(tr("Páginas necesarias:"));
    Label_NumPaginas->setText(m_datos.paginas);
    Label_Orden->setText(tr("Orden:"));
    Label_NomOrden->setText(tr("Alfabético"));
    BB_VistaPrevia->setText(tr("Vista previa"));
    BB_GuardarPdf->setText(tr("Guardar como PDF…"));
    BB_Imprimir->setText(tr("Imprimir"));
    BB_Cancelar->setText(tr("Cancelar"));
    BB_Ayuda->setText(tr("Ayuda"));
}

DefinicionInforme TF_ImprimirBiblioAut::definicionInforme() const
{
    // A new definition is built on each click, carrying the date of the day the report goes out.
    return TF_ReportBiblioAut(m_cat.conexion()).QRepBiblioAutor(m_numAutor, fechaImpresionHoy());
}

void TF_ImprimirBiblioAut::BB_ImprimirClick()
{
    sacarInformes(this, {definicionInforme()}, VentanasCompartidas::Salida::Imprimir);
    // The window closes whatever sacarInformes returned.
    accept();
}

void TF_ImprimirBiblioAut::BB_VistaPreviaClick()
{
    sacarInformes(this, {definicionInforme()}, VentanasCompartidas::Salida::VistaPrevia);
    accept();
}

void TF_ImprimirBiblioAut::BB_GuardarPdfClick()
{
    // Only a true result closes the window; otherwise it stays open so the user can try the PDF
    // again.
    if (sacarInformes(this, {definicionInforme()}, VentanasCompartidas::Salida::Pdf))
        accept();
}

void abrirImprimirBiblioAut(QWidget *parent, Catalogue &cat, int numAutor)
{
    // The unique_ptr stays empty when construction fails inside ui::protegido; otherwise it
    // destroys the window when this function returns.
    std::unique_ptr<TF_ImprimirBiblioAut> w;
    if (!ui::protegido(parent, QStringLiteral("Tomeo"), [&] { w = std::make_unique<TF_ImprimirBiblioAut>(cat, numAutor, parent); }))
        return;
    w->ejecutar();
}

} // namespace tomeo
