/*
 * Builds the dialog where the user ticks which global statistics reports to produce, then sends
 * them to the printer, to a preview or into a PDF. Every checkbox toggle runs reglaCasillas. It
 * enables the language sub-options only while the languages box is ticked, and the output buttons
 * only while opciones() reports some report chosen. opciones() reads the widgets into an
 * OpcionesGlobales. sacar turns that into report definitions, drawing the charts first when asked,
 * and hands them to the shared output hook. The dialog then closes, except when a PDF was not
 * written.
 */
#include "statistics/ui/U_PrintGlobales.h"
#include "catalogue_db/Catalogue.h"
#include "kit/Botones.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "statistics/ui/PanelGraficos.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tomeo {

TF_PrintGlobales::TF_PrintGlobales(Catalogue &cat, QWidget *parent) : VentanaBase(parent), m_cat(cat)
{
    setObjectName(QStringLiteral("TF_PrintGlobales"));
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/Imprimir datos globales.htm"),
             QStringLiteral("TomeoHelpIng.chm::/Print global data.htm"));

    auto *col = new QVBoxLayout(this);
    Label_Cabecera = new QLabel(this);
    Label_Cabecera->setObjectName(QStringLiteral("Label_Cabecera"));
    QFont negrita = Label_Cabecera->font();
    negrita.setBold(true);
    Label_Cabecera->setFont(negrita);
    col->addWidget(Label_Cabecera);
    Label_Pista = new QLabel(this);
    Label_Pista->setObjectName(QStringLiteral("Label_Pista"));
    col->addWidget(Label_Pista);

    // Each box gets only its object name here; its caption is set in retexto.
    const auto casilla = [&](const char *nombre) {
        auto *c = new QCheckBox(this);
        c->setObjectName(QLatin1String(nombre));
        return c;
    };
    CheckB_DataGLibEco = casilla("CheckB_DataGLibEco");
    CheckB_DataGTemColCla = casilla("CheckB_DataGTemColCla");
    CheckB_DataGAutEdi = casilla("CheckB_DataGAutEdi");
    CheckB_CtrGIdiomas = casilla("CheckB_CtrGIdiomas");
    CheckB_CtrGIdiomasImpGlo = casilla("CheckB_CtrGIdiomasImpGlo");
    // The general-languages box is left out here because it goes in the indented language block
    // below, under the languages box.
    for (QCheckBox *c : {CheckB_DataGLibEco, CheckB_DataGTemColCla, CheckB_DataGAutEdi, CheckB_CtrGIdiomas})
        col->addWidget(c);

    // The language choices, under their box.
    auto *idiomas = new QVBoxLayout;
    // The left margin of 24 indents the language options beneath the box that enables them.
    idiomas->setContentsMargins(24, 0, 0, 0);
    idiomas->addWidget(CheckB_CtrGIdiomasImpGlo);
    auto *radios = new QHBoxLayout;
    RG_PrinGlobalesIdiIndex = new TRadioGroup(QStringLiteral("RG_PrinGlobalesIdiIndex"), 1, this);
    RG_PrinGlobalesIdiSelect = new TRadioGroup(QStringLiteral("RG_PrinGlobalesIdiSelect"), 1, this);
    radios->addWidget(RG_PrinGlobalesIdiIndex);
    radios->addWidget(RG_PrinGlobalesIdiSelect);
    idiomas->addLayout(radios);
    col->addLayout(idiomas);
    CheckB_Graficos = casilla("CheckB_Graficos");
    col->addWidget(CheckB_Graficos);
    col->addStretch();

    SB_SelectAll = botonVentana(this, "SB_SelectAll");
    BB_VistaPrevia = botonVentana(this, "BB_VistaPrevia");
    BB_GuardarPdf = botonVentana(this, "BB_GuardarPdf");
    SB_PrinGOK = botonVentana(this, "SB_PrinGOK", true);
    SB_PrinGCancel = botonVentana(this, "SB_PrinGCancel");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({SB_SelectAll, BB_VistaPrevia, BB_GuardarPdf}, {SB_PrinGOK, SB_PrinGCancel, BB_Ayuda}));
    connect(SB_SelectAll, &QPushButton::clicked, this, &TF_PrintGlobales::SB_SelectAllClick);
    connect(SB_PrinGOK, &QPushButton::clicked, this, &TF_PrintGlobales::SB_PrinGOKClick);
    connect(BB_VistaPrevia, &QPushButton::clicked, this, &TF_PrintGlobales::BB_VistaPreviaClick);
    connect(BB_GuardarPdf, &QPushButton::clicked, this, &TF_PrintGlobales::BB_GuardarPdfClick);
    connect(SB_PrinGCancel, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);
    listo();

    // Opening state: books checked, languages by number of books over those with books.
    SB_SelectAll->setEnabled(true);
    // Going by the item lists in retexto, index 1 orders languages by number of books and index 0
    // prints only the languages with books.
    RG_PrinGlobalesIdiIndex->setItemIndex(1);
    RG_PrinGlobalesIdiSelect->setItemIndex(0);
    CheckB_CtrGIdiomasImpGlo->setChecked(true);
    CheckB_DataGLibEco->setChecked(true);
    // The toggles are connected only after the defaults are set, so those setChecked calls do not
    // run the rule; it is run once by hand just below.
    for (QCheckBox *c : {CheckB_DataGLibEco, CheckB_DataGTemColCla, CheckB_DataGAutEdi, CheckB_CtrGIdiomas, CheckB_CtrGIdiomasImpGlo,
                         CheckB_Graficos})
        connect(c, &QCheckBox::toggled, this, [this, c] { reglaCasillas(c); });
    // Applies the rule to the opening state. The languages box starts unchecked, so its
    // sub-options are disabled, and the output buttons follow from the books box being ticked.
    reglaCasillas(CheckB_DataGLibEco);
    CheckB_DataGLibEco->setFocus();
}

void TF_PrintGlobales::retexto()
{
    setWindowTitle(tr("Imprimir datos generales - Elija los entornos que desea imprimir"));
    Label_Cabecera->setText(tr(" Imprimir datos globales "));
    Label_Pista->setText(tr("Elija los entornos que desea imprimir"));
    CheckB_DataGLibEco->setText(tr("Datos generales de libros, librería y control de la economía de los libros"));
    CheckB_DataGTemColCla->setText(tr("Datos generales de temas, colecciones, clasificaciones y grupos"));
    CheckB_DataGAutEdi->setText(tr("Datos generales de autores y editoriales"));
    CheckB_CtrGIdiomas->setText(tr("Control y gestión de idiomas"));
    CheckB_CtrGIdiomasImpGlo->setText(tr("Imprimir datos generales de idiomas"));
    CheckB_Graficos->setText(tr("Gráficos de la librería"));
    RG_PrinGlobalesIdiIndex->setTitle(tr(" Ordenar por"));
    RG_PrinGlobalesIdiIndex->setItems({tr("Idioma"), tr("Número de libros")});
    RG_PrinGlobalesIdiSelect->setTitle(tr(" Imprimir"));
    RG_PrinGlobalesIdiSelect->setItems({tr("Idiomas con libros"), tr("Todos los idiomas"), tr("Idiomas sin libros")});
    SB_SelectAll->setText(tr("Seleccionar todo"));
    BB_VistaPrevia->setText(tr("Vista previa"));
    BB_GuardarPdf->setText(tr("Guardar como PDF…"));
    SB_PrinGOK->setText(tr("Imprimir"));
    SB_PrinGCancel->setText(tr("Cancelar"));
    BB_Ayuda->setText(tr("Ayuda"));
}

// Unchecking any box re-enables "select all". It is disabled again only when all four main report
// boxes are on; the charts box and the general-languages box take no part in that test. A null
// argument skips the re-enable step.
void TF_PrintGlobales::reglaCasillas(QCheckBox *cambiada)
{
    const bool idiomas = CheckB_CtrGIdiomas->isChecked();
    RG_PrinGlobalesIdiIndex->setEnabled(idiomas);
    RG_PrinGlobalesIdiSelect->setEnabled(idiomas);
    CheckB_CtrGIdiomasImpGlo->setEnabled(idiomas);
    if (cambiada && !cambiada->isChecked())
        SB_SelectAll->setEnabled(true);
    const OpcionesGlobales o = opciones();
    for (QPushButton *b : {SB_PrinGOK, BB_VistaPrevia, BB_GuardarPdf})
        b->setEnabled(o.algunInforme());
    if (o.libEco && o.temColCla && o.autEdi && o.idiomas)
        SB_SelectAll->setEnabled(false);
}

// Leaves the charts box alone. Each box that was not yet ticked fires toggled and so runs
// reglaCasillas. The explicit disable also covers the case where everything was already ticked and
// no signal fires.
void TF_PrintGlobales::SB_SelectAllClick()
{
    for (QCheckBox *c : {CheckB_DataGLibEco, CheckB_DataGTemColCla, CheckB_DataGAutEdi, CheckB_CtrGIdiomas, CheckB_CtrGIdiomasImpGlo})
        c->setChecked(true);
    SB_SelectAll->setEnabled(false);
}

OpcionesGlobales TF_PrintGlobales::opciones() const
{
    OpcionesGlobales o;
    o.libEco = CheckB_DataGLibEco->isChecked();
    o.temColCla = CheckB_DataGTemColCla->isChecked();
    o.autEdi = CheckB_DataGAutEdi->isChecked();
    o.idiomas = CheckB_CtrGIdiomas->isChecked();
    o.idiomasGenerales = CheckB_CtrGIdiomasImpGlo->isChecked();
    // A negative index is clamped to 0, the first item of its group.
    o.ordenIdiomas = std::max(0, RG_PrinGlobalesIdiIndex->itemIndex());
    o.mostrarIdiomas = std::max(0, RG_PrinGlobalesIdiSelect->itemIndex());
    o.graficos = CheckB_Graficos->isChecked();
    return o;
}

// Returns with no output when no report is chosen. When protegido yields false, the dialog is
// accepted without any output.
void TF_PrintGlobales::sacar(VentanasCompartidas::Salida como)
{
    const OpcionesGlobales o = opciones();
    if (!o.algunInforme())
        return;
    std::vector<DefinicionInforme> defs;
    if (!protegido([&] {
            // Charts are drawn here, where widgets are at hand; the report only places the pictures.
            std::vector<GraficoImpreso> graficos;
            if (o.graficos)
                graficos = graficosParaInforme(m_cat.conexion());
            defs = TF_ReportGlobales(m_cat.conexion()).elegidas(o, graficos);
        }))
        return accept();
    // When the sacarInformes hook is unset, fuera is false. A PDF request then keeps the dialog
    // open, while print and preview close it.
    const auto salida = ventanas().sacarInformes;
    const bool fuera = salida && salida(this, defs, como);
    // A PDF not written (no name given, or told why) leaves the choice open to try again.
    if (como == VentanasCompartidas::Salida::Pdf && !fuera)
        return;
    accept();
}

// The dialog lives on the stack and returns once ejecutar ends.
void abrirPrintGlobales(QWidget *parent, Catalogue &cat)
{
    TF_PrintGlobales w(cat, parent);
    w.ejecutar();
}

} // namespace tomeo
