/*
 * Builds the paragraph print window for one title; the title and the current paragraph's
 * description are read once, in the constructor's initializer. The radio group chooses between
 * every paragraph of the title (index 0, the default) and the current paragraph alone (index 1).
 * The second option is disabled when no paragraph is current, and the description rows show only
 * for it. Each output button turns the choice into a definition through TF_ReportParrafos, dated
 * today, and hands it to sacarInformes. The window then closes, except when the PDF path returns
 * false.
 */
#include "reports/ui/U_PrintParrafos.h"
#include "catalogue_db/Catalogue.h"
#include "kit/Botones.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "reports/ListadosLibros.h"
#include "reports/ui/SalidaInforme.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tomeo {

TF_PrintParrafos::TF_PrintParrafos(Catalogue &cat, int numTit, int numParrafo, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_numTit(numTit), m_numParrafo(numParrafo),
      m_datos(prepararImpresionParrafos(cat.conexion(), numTit, numParrafo))
{
    setObjectName(QStringLiteral("TF_PrintParrafos"));
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/Imprimir párrafos.htm"), QStringLiteral("TomeoHelpIng.chm::/Print paragraphs.htm"));
    auto *col = new QVBoxLayout(this);
    Label_Cabecera = new QLabel(this);
    Label_Cabecera->setObjectName(QStringLiteral("Label_Cabecera"));
    QFont negrita = Label_Cabecera->font();
    negrita.setBold(true);
    Label_Cabecera->setFont(negrita);
    col->addWidget(Label_Cabecera);
    // The title appears both in this bold header and in the Título row below.
    DBText_NomTit = new QLabel(m_datos.titulo, this);
    DBText_NomTit->setObjectName(QStringLiteral("DBText_NomTit"));
    DBText_NomTit->setTextFormat(Qt::PlainText);
    DBText_NomTit->setFont(negrita);
    DBText_NomTit->setWordWrap(true);
    col->addWidget(DBText_NomTit);
    RG_PrintParrafos = new TRadioGroup(QStringLiteral("RG_PrintParrafos"), 1, this);
    col->addWidget(RG_PrintParrafos);
    auto *g = new QGridLayout;
    // Value labels show database text literally and wrap; caption labels keep the defaults.
    const auto etiqueta = [&](const char *n, bool valor) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(n));
        if (valor) {
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
        }
        return l;
    };
    Label_Titulo = etiqueta("Label_Titulo", false);
    Label_NomTitulo = etiqueta("Label_NomTitulo", true);
    Label_NomTitulo->setText(m_datos.titulo);
    Label_Descripcion = etiqueta("Label_Descripcion", false);
    Label_TextoDescripcion = etiqueta("Label_TextoDescripcion", true);
    Label_TextoDescripcion->setText(m_datos.descripcion);
    g->addWidget(Label_Titulo, 0, 0);
    g->addWidget(Label_NomTitulo, 0, 1);
    g->addWidget(Label_Descripcion, 1, 0);
    g->addWidget(Label_TextoDescripcion, 1, 1);
    g->setColumnStretch(1, 1);
    col->addLayout(g);
    col->addStretch();

    BB_VistaPrevia = botonVentana(this, "BB_VistaPrevia");
    BB_GuardarPdf = botonVentana(this, "BB_GuardarPdf");
    SB_Imprimir = botonVentana(this, "SB_Imprimir", true);
    SB_Cancelar = botonVentana(this, "SB_Cancelar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({BB_VistaPrevia, BB_GuardarPdf}, {SB_Imprimir, SB_Cancelar, BB_Ayuda}));
    connect(SB_Imprimir, &QPushButton::clicked, this, &TF_PrintParrafos::SB_ImprimirClick);
    connect(BB_VistaPrevia, &QPushButton::clicked, this, &TF_PrintParrafos::BB_VistaPreviaClick);
    connect(BB_GuardarPdf, &QPushButton::clicked, this, &TF_PrintParrafos::BB_GuardarPdfClick);
    connect(SB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(RG_PrintParrafos, &TRadioGroup::itemClicked, this, &TF_PrintParrafos::eleccion);
    conectarAyuda(BB_Ayuda);
    listo();
    // Defaults to every paragraph, the option that is never disabled.
    RG_PrintParrafos->setItemIndex(0);
    // Without a current paragraph there is none to print alone.
    RG_PrintParrafos->button(1)->setEnabled(numParrafo > 0);
    // Called directly so the description rows start hidden, matching index 0.
    eleccion();
}

void TF_PrintParrafos::retexto()
{
    setWindowTitle(tr(" Imprimir párrafo/s"));
    Label_Cabecera->setText(tr(" Imprimir párrafo/s "));
    RG_PrintParrafos->setTitle(tr(" Imprimir "));
    RG_PrintParrafos->setItems({tr("Todos los párrafos del título"), tr("Párrafo seleccionado")});
    Label_Titulo->setText(tr("Título:"));
    Label_Descripcion->setText(tr("Descripción:"));
    BB_VistaPrevia->setText(tr("Vista previa"));
    BB_GuardarPdf->setText(tr("Guardar como PDF…"));
    SB_Imprimir->setText(tr("Imprimir"));
    SB_Cancelar->setText(tr("Cancelar"));
    BB_Ayuda->setText(tr("Ayuda"));
}

// The description shows for the selected paragraph only.
void TF_PrintParrafos::eleccion()
{
    const bool uno = RG_PrintParrafos->itemIndex() == 1;
    Label_Descripcion->setVisible(uno);
    Label_TextoDescripcion->setVisible(uno);
}

DefinicionInforme TF_PrintParrafos::definicionInforme() const
{
    TF_ReportParrafos r(m_cat.conexion());
    // Index 1 prints the single paragraph m_numParrafo; any other index prints every paragraph of
    // m_numTit.
    return RG_PrintParrafos->itemIndex() == 1 ? r.QRepParrafUn(m_numTit, m_numParrafo, fechaImpresionHoy())
                                              : r.QRepParrafAll(m_numTit, fechaImpresionHoy());
}

void TF_PrintParrafos::SB_ImprimirClick()
{
    sacarInformes(this, {definicionInforme()}, VentanasCompartidas::Salida::Imprimir);
    // Closes whatever sacarInformes returned.
    accept();
}

void TF_PrintParrafos::BB_VistaPreviaClick()
{
    sacarInformes(this, {definicionInforme()}, VentanasCompartidas::Salida::VistaPrevia);
    accept();
}

void TF_PrintParrafos::BB_GuardarPdfClick()
{
    // Only a true result closes the window; otherwise the user can try the PDF again.
    if (sacarInformes(this, {definicionInforme()}, VentanasCompartidas::Salida::Pdf))
        accept();
}

void abrirPrintParrafos(QWidget *parent, Catalogue &cat, int numTit, int numParrafo)
{
    std::unique_ptr<TF_PrintParrafos> w;
    // The unique_ptr stays empty when construction fails inside ui::protegido; otherwise it
    // destroys the window when this function returns.
    if (!ui::protegido(parent, QStringLiteral("Tomeo"), [&] { w = std::make_unique<TF_PrintParrafos>(cat, numTit, numParrafo, parent); }))
        return;
    w->ejecutar();
}

} // namespace tomeo
