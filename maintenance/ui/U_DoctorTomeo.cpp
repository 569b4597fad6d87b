/*
 * Runs the catalogue repair scan and shows its results: a grid with found and repaired counts per
 * environment plus a total row, a status box, one bar for the environment being scanned and one
 * for the whole run, and an audit line. The scan button calls repararCatalogo with two callbacks:
 * alEmpezar names the environment and sizes the partial bar, and alTerminar adds its counts. An
 * AvanceScope routes row progress to avanzar, which advances both bars. After a successful scan
 * the catalogue is audited. While the window is open, the main window's list stops following, and
 * the destructor restores it.
 */
#include "maintenance/ui/U_DoctorTomeo.h"
#include "catalogue_db/Catalogue.h"
#include "maintenance/Reparacion.h"
#include "statistics/Auditoria.h"
#include "statistics/Estadisticas.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tomeo {

namespace {

// Translation context for the keys stored in m_claveStatus and m_claveProgreso; it matches the
// context given to QT_TRANSLATE_NOOP in the tables below.
const char *const kCtx = "tomeo::TF_DoctorTomeo";

// Name and progress text of one environment, both kept as untranslated keys.
struct EntornoDoctor
{
    const char *nombre;
    const char *progreso;
};

// In the order the repair scans them.
const EntornoDoctor kEntornos[TF_DoctorTomeo::NumEntornos] = {
    {QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Libros"),
     QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Analizando entorno libros...")},
    {QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Temas"),
     QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Analizando entorno temas...")},
    {QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Colecciones"),
     QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Analizando entorno colecciones...")},
    {QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Clasificaciones"),
     QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Analizando entorno clasificaciones...")},
    {QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Grupos"),
     QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Analizando entorno grupos...")},
    {QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Autores"),
     QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Analizando entorno autores...")},
    {QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Editoriales"),
     QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Analizando entorno editoriales...")},
};
// kEntornos is indexed by the environment number the repair passes to its callbacks, so the two
// counts must agree.
static_assert(TF_DoctorTomeo::NumEntornos == kNumEntornosReparacion);

const char *const kEsperando = QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Esperando...");
const char *const kAnalizando = QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Analizando datos de Tomeo...");
const char *const kFinalizado = QT_TRANSLATE_NOOP("tomeo::TF_DoctorTomeo", "Proceso de análisis finalizado.");

// Status texts are kept as untranslated keys so retexto can translate them again after a language
// change; an empty key stays empty instead of being looked up.
QString tra(const QString &clave)
{
    return clave.isEmpty() ? QString() : QCoreApplication::translate(kCtx, clave.toUtf8().constData());
}

// A bar's range: an empty environment shows an empty bar rather than a busy one.
void rango(QProgressBar *b, int maximo)
{
    // Example: an environment with 0 rows gets the range 0..1 at value 0, an empty bar; Qt shows a
    // busy indicator only for 0..0.
    b->setRange(0, qMax(1, maximo));
    b->setValue(0);
}

} // namespace

TF_DoctorTomeo::TF_DoctorTomeo(Catalogue &cat, QWidget *parent)
    : VentanaBase(parent), m_cat(cat)
{
    setObjectName(QStringLiteral("F_DoctorTomeo"));
    setAyuda(QStringLiteral("Doctor Tomeo.htm"), QStringLiteral("Doctor Tomeo.htm"));
    auto *lay = new QVBoxLayout(this);

    Label_Cabecera = new QLabel(this);
    Label_Cabecera->setObjectName(QStringLiteral("Label_Cabecera"));
    Label_Cabecera->setAlignment(Qt::AlignCenter);
    Label_Cabecera->setWordWrap(true);
    QFont fc = Label_Cabecera->font();
    fc.setBold(true);
    fc.setPointSizeF(fc.pointSizeF() * 1.2);
    Label_Cabecera->setFont(fc);
    Label_Cabecera->setFrameShape(QFrame::StyledPanel);
    lay->addWidget(Label_Cabecera);

    auto *rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(24);
    Label_Encontrados = new QLabel(this);
    Label_Encontrados->setObjectName(QStringLiteral("Label_Encontrados"));
    Label_Reparados = new QLabel(this);
    Label_Reparados->setObjectName(QStringLiteral("Label_Reparados"));
    for (QLabel *l : {Label_Encontrados, Label_Reparados}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    rejilla->addWidget(Label_Encontrados, 0, 1);
    rejilla->addWidget(Label_Reparados, 0, 2);
    // Row 0 holds the column headings, so environment i goes in grid row i + 1. The extra last
    // pass, i == NumEntornos, builds the total row named Total.
    for (int i = 0; i <= NumEntornos; ++i) {
        const QString ab =
            i < NumEntornos ? QString::fromLatin1(descriptor(kEntornosReparacion[i]).abrev) : QStringLiteral("Total");
        Label_Entorno[i] = new QLabel(this);
        Label_Entorno[i]->setObjectName(QStringLiteral("Label_Entorno") + ab);
        Label_Enc[i] = new QLabel(QStringLiteral("0"), this);
        Label_Enc[i]->setObjectName(QStringLiteral("Label_Enc") + ab);
        Label_Rep[i] = new QLabel(QStringLiteral("0"), this);
        Label_Rep[i]->setObjectName(QStringLiteral("Label_Rep") + ab);
        for (QLabel *l : {Label_Enc[i], Label_Rep[i]})
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (i == FilaTotal)
            for (QLabel *l : {Label_Entorno[i], Label_Enc[i], Label_Rep[i]}) {
                QFont f = l->font();
                f.setBold(true);
                l->setFont(f);
            }
        rejilla->addWidget(Label_Entorno[i], i + 1, 0);
        rejilla->addWidget(Label_Enc[i], i + 1, 1);
        rejilla->addWidget(Label_Rep[i], i + 1, 2);
    }
    rejilla->setColumnStretch(3, 1);
    lay->addLayout(rejilla);

    auto *estado = GroupBox_Status = new QGroupBox(this);
    estado->setObjectName(QStringLiteral("GroupBox_Status"));
    auto *le = new QVBoxLayout(estado);
    Label_Status = new QLabel(estado);
    Label_Status->setObjectName(QStringLiteral("Label_Status"));
    le->addWidget(Label_Status);
    Label_Progreso = new QLabel(estado);
    Label_Progreso->setObjectName(QStringLiteral("Label_Progreso"));
    le->addWidget(Label_Progreso);
    lay->addWidget(estado);
    sGaugeProgPar = new QProgressBar(this);
    sGaugeProgPar->setObjectName(QStringLiteral("sGaugeProgPar"));
    lay->addWidget(sGaugeProgPar);
    sGaugeProgTot = new QProgressBar(this);
    sGaugeProgTot->setObjectName(QStringLiteral("sGaugeProgTot"));
    lay->addWidget(sGaugeProgTot);
    Label_Auditoria = new QLabel(this);
    Label_Auditoria->setObjectName(QStringLiteral("Label_Auditoria"));
    Label_Auditoria->setWordWrap(true);
    Label_Auditoria->setVisible(false);
    lay->addWidget(Label_Auditoria);

    auto *botones = new QHBoxLayout;
    sBtnScan = new QPushButton(this);
    sBtnScan->setObjectName(QStringLiteral("sBtnScan"));
    sBtnClose = new QPushButton(this);
    sBtnClose->setObjectName(QStringLiteral("sBtnClose"));
    sBtnAyuda = new QPushButton(this);
    sBtnAyuda->setObjectName(QStringLiteral("sBtnAyuda"));
    botones->addWidget(sBtnScan);
    botones->addStretch(1);
    botones->addWidget(sBtnClose);
    botones->addWidget(sBtnAyuda);
    lay->addLayout(botones);

    connect(sBtnScan, &QPushButton::clicked, this, [this] { sBtnScanClick(); });
    connect(sBtnClose, &QPushButton::clicked, this, &QDialog::accept);
    conectarAyuda(sBtnAyuda);

    // Opening: counters and bars at 0; the main window stops following its titles
    // list while the scans walk the tables.
    rango(sGaugeProgPar, 0);
    rango(sGaugeProgTot, 0);
    // The earlier value is kept in m_seguirLista for the destructor to put back.
    if (m_cat.DM_TitAnd_PUIP) {
        m_seguirLista = m_cat.DM_TitAnd_PUIP->mainShown;
        m_cat.DM_TitAnd_PUIP->mainShown = false;
    }
    m_claveStatus = QString::fromUtf8(kEsperando);
    // A scan can start only when hayVolumenes reports true for the catalogue.
    sBtnScan->setEnabled(hayVolumenes(m_cat));
    setMinimumWidth(520);
    listo();
}

TF_DoctorTomeo::~TF_DoctorTomeo()
{
    // However the window closes, the main window follows its list again as before.
    if (m_cat.DM_TitAnd_PUIP)
        m_cat.DM_TitAnd_PUIP->mainShown = m_seguirLista;
}

void TF_DoctorTomeo::reject()
{
    // Escape or the title bar's close button do nothing while a scan runs.
    if (!m_enMarcha)
        VentanaBase::reject();
}

void TF_DoctorTomeo::habilitarBotones(bool on)
{
    // All three buttons change together, so nothing in the window can start a second scan or close
    // it mid-scan; reject guards Escape and the title bar.
    sBtnScan->setEnabled(on);
    sBtnClose->setEnabled(on);
    sBtnAyuda->setEnabled(on);
}

void TF_DoctorTomeo::avanzar(int filas)
{
    for (QProgressBar *b : {sGaugeProgPar, sGaugeProgTot})
        b->setValue(qMin(b->maximum(), b->value() + filas));
    // Repaint only: the user cannot act on the window while the scan runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_DoctorTomeo::mostrarFila(int fila)
{
    Label_Enc[fila]->setText(QString::number(m_encontrados[fila]));
    Label_Rep[fila]->setText(QString::number(m_reparados[fila]));
}

void TF_DoctorTomeo::sBtnScanClick()
{
    // Guards against re-entry while a scan is under way.
    if (m_enMarcha)
        return;
    m_enMarcha = true;

    // The total bar spans every row the repair will visit, as filasReparacion counts them; the
    // partial bar is sized per environment in alEmpezar.
    rango(sGaugeProgTot, filasReparacion(m_cat));
    habilitarBotones(false);
    m_claveStatus = QString::fromUtf8(kAnalizando);
    Label_Status->setText(tra(m_claveStatus));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // The counts on show add this scan to the earlier ones of this opening.
    const auto encAntes = m_encontrados;
    const auto repAntes = m_reparados;
    SeguimientoReparacion seg;
    seg.alEmpezar = [this](int entorno, int filas) {
        m_claveProgreso = QString::fromUtf8(kEntornos[entorno].progreso);
        Label_Progreso->setText(tra(m_claveProgreso));
        rango(sGaugeProgPar, filas);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    seg.alTerminar = [&](int entorno, const ResultadoReparacion &r) {
        // Example: if Temas had 2 found from an earlier scan in this opening and this scan finds
        // 3, its row shows 5 and the total row grows by 3.
        const int enc = r.encontrados[entorno], rep = r.reparados[entorno];
        m_encontrados[entorno] = encAntes[entorno] + enc;
        m_reparados[entorno] = repAntes[entorno] + rep;
        m_encontrados[FilaTotal] += enc;
        m_reparados[FilaTotal] += rep;
        // A row is repainted only when its environment has found something, so rows with nothing
        // keep their 0.
        if (m_encontrados[entorno] > 0) {
            mostrarFila(entorno);
            mostrarFila(FilaTotal);
        }
    };
    try {
        // avance holds the callback that calls avanzar while repararCatalogo runs.
        const AvanceScope avance([this](int filas) { avanzar(filas); });
        repararCatalogo(m_cat, seg);
    } catch (const DatabaseError &e) {
        // Cleared first, so reject closes the window again after the error.
        m_enMarcha = false;
        // Nothing of the scan stayed in the catalogue: neither do its counts.
        m_encontrados = encAntes;
        m_reparados = repAntes;
        // Every row, total included, is repainted from the restored counts.
        for (int i = 0; i <= NumEntornos; ++i)
            mostrarFila(i);
        errorCatalogo(e);
        return; // the buttons stay disabled; the window still closes from its title bar
    }
    m_enMarcha = false;

    // From now on, retexto shows the audit line.
    m_escaneado = true;
    m_claveStatus = QString::fromUtf8(kFinalizado);
    m_claveProgreso.clear();
    Label_Status->setText(tra(m_claveStatus));
    Label_Progreso->clear();
    // The partial bar is emptied; the total bar stays where the run left it.
    sGaugeProgPar->setValue(0);
    auditar();
    habilitarBotones(true);
}

void TF_DoctorTomeo::auditar()
{
    // What the recomputations do not mend (counters kept by the editing
    // operations) is reported, not touched.
    m_errorAuditoria.reset();
    try {
        // The audit runs on the catalogue's connection and returns a list; only its size is shown.
        m_auditoria = int(auditarCatalogo(m_cat.conexion()).size());
    } catch (const DatabaseError &e) {
        // -1 marks that no count is available; the stored failure makes retexto show the error
        // text instead.
        m_auditoria = -1;
        m_errorAuditoria = e.fallo();
        // retexto runs before the error dialog, so the window already shows the failure behind it.
        retexto();
        // The engine's own words, for whoever helps the user, under "Details".
        errorCatalogo(e, tr("No se pudo completar la auditoría del catálogo."));
        return;
    }
    retexto();
}

void TF_DoctorTomeo::retexto()
{
    setWindowTitle(tr("Tomeo - Rastreador de Tomeo"));
    Label_Cabecera->setText(tr("Rastreador para la búsqueda de errores en el sistema de Tomeo"));
    Label_Encontrados->setText(tr("Encontrados"));
    Label_Reparados->setText(tr("Reparados"));
    for (int i = 0; i < NumEntornos; ++i)
        Label_Entorno[i]->setText(QCoreApplication::translate(kCtx, kEntornos[i].nombre));
    Label_Entorno[FilaTotal]->setText(tr("Total"));
    GroupBox_Status->setTitle(tr("Estado"));
    Label_Status->setText(tra(m_claveStatus));
    Label_Progreso->setText(tra(m_claveProgreso));
    sBtnScan->setText(tr("Rastrear Tomeo"));
    sBtnClose->setText(tr("Salir"));
    sBtnAyuda->setText(tr("Ayuda"));
    // An audit failure takes precedence over the count; before any scan, the label stays hidden
    // whatever it holds.
    if (m_errorAuditoria)
        Label_Auditoria->setText(tr("No se pudo completar la auditoría del catálogo: %1").arg(explicarFallo(*m_errorAuditoria)));
    else if (m_auditoria >= 0)
        Label_Auditoria->setText(tr("Invariantes incumplidos según la auditoría del catálogo: %1").arg(m_auditoria));
    Label_Auditoria->setVisible(m_escaneado);
}

void abrirDoctorTomeo(QWidget *parent, Catalogue &cat)
{
    // The window lives on the stack, so its destructor restores the main window's list following
    // as soon as ejecutar returns.
    TF_DoctorTomeo w(cat, parent);
    w.ejecutar();
}

} // namespace tomeo
