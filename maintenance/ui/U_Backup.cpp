/*
 * Builds a three-tab Qt window that backs up, restores and compacts the catalogue, and runs each
 * long engine call on a worker thread while a local event loop keeps the window painting. The
 * constructor lays out the widgets, wires the signals, and fills the four path boxes from values
 * stored in the catalogue, falling back to the catalogue in use. Each click handler follows the
 * same order: ocupado(true), the engine call through enSegundoPlano, processEvents to flush queued
 * log lines, notes written to the catalogue, then ocupado(false) and leerAnotaciones. The
 * m_enMarcha flag is the shared busy state that gates the buttons, tab resets and closing. Engine
 * progress lines reach the log only through queued calls guarded by a QPointer to the window.
 */
#include "maintenance/ui/U_Backup.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/Instalacion.h"
#include "catalogue_db/Lecturas.h"
#include "catalogue_db/SalidaSegura.h"
#include "kit/Botones.h"
#include "kit/Dialogs.h"
#include "maintenance/CopiaSeguridad.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <exception>
#include <sys/stat.h>
#include <thread>

namespace tomeo {

namespace {

// Creates a word-wrapping label with the given object name; its text is set later in retexto so
// the labels can be retranslated.
QLabel *etiqueta(QWidget *parent, const char *nombre, bool negrita = false)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(nombre));
    l->setWordWrap(true);
    if (negrita) {
        // QLabel::font returns a copy, so bold only takes effect once the modified font is set
        // back on the label.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The clear button empties the box through setText, which fires textChanged, so actualizarBotones
// disables the matching action at once.
QLineEdit *caja(QWidget *parent, const char *nombre)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nombre));
    e->setClearButtonEnabled(true);
    return e;
}

// autoDefault is off so pressing Enter in the window does not open a file dialog through this
// browse button.
QPushButton *examinar(QWidget *parent, const char *nombre)
{
    auto *b = new QPushButton(QStringLiteral("…"), parent);
    b->setObjectName(QLatin1String(nombre));
    b->setAutoDefault(false);
    return b;
}

// A single read path for both the remembered path boxes and the last-operation notes, all taken
// from columns through the catalogue's own connection.
QString valorAuxgen(Catalogue &cat, const char *col) { return textoAuxgen(cat.conexion(), col); }

} // namespace

// m_cat is held by reference, so the Catalogue must outlive the window; abrirBackup keeps the
// window on its stack while the catalogue is still alive.
TF_Backup::TF_Backup(Catalogue &cat, QWidget *parent)
    : VentanaBase(parent), m_cat(cat)
{
    setObjectName(QStringLiteral("F_Backup"));
    setAyuda(QStringLiteral("Backup.htm"), QStringLiteral("Backup.htm"));
    auto *lay = new QVBoxLayout(this);

    Label_Cabecera = etiqueta(this, "Label_Cabecera", true);
    Label_Cabecera->setAlignment(Qt::AlignCenter);
    Label_Cabecera->setFrameShape(QFrame::StyledPanel);
    lay->addWidget(Label_Cabecera);

    sPageControl = new QTabWidget(this);
    sPageControl->setObjectName(QStringLiteral("sPageControl"));
    lay->addWidget(sPageControl);

    // Backup
    sTabSheetBackup = new QWidget(sPageControl);
    sTabSheetBackup->setObjectName(QStringLiteral("sTabSheetBackup"));
    {
        // Rows 0 to 3 hold the source file and destination folder with browse buttons in column 1,
        // row 4 the last-backup panel, rows 5 and 6 the busy and result labels, row 7 the buttons;
        // the stretch on row 8 keeps everything at the top.
        auto *g = new QGridLayout(sTabSheetBackup);
        Label_Origen = etiqueta(sTabSheetBackup, "Label_Origen");
        sFilenameEditCopy = caja(sTabSheetBackup, "sFilenameEditCopy");
        sBtnElegirOrigen = examinar(sTabSheetBackup, "sBtnElegirOrigen");
        Label_DestinoCopia = etiqueta(sTabSheetBackup, "Label_DestinoCopia");
        sDirectoryEditCopy = caja(sTabSheetBackup, "sDirectoryEditCopy");
        sBtnElegirDestinoCopia = examinar(sTabSheetBackup, "sBtnElegirDestinoCopia");
        sBtnCopiarBackup = botonVentana(sTabSheetBackup, "sBtnCopiarBackup");
        sBtnCompactar = botonVentana(sTabSheetBackup, "sBtnCompactar");
        g->addWidget(Label_Origen, 0, 0, 1, 2);
        g->addWidget(sFilenameEditCopy, 1, 0);
        g->addWidget(sBtnElegirOrigen, 1, 1);
        g->addWidget(Label_DestinoCopia, 2, 0, 1, 2);
        g->addWidget(sDirectoryEditCopy, 3, 0);
        g->addWidget(sBtnElegirDestinoCopia, 3, 1);
        auto *panel = new QFrame(sTabSheetBackup);
        panel->setFrameShape(QFrame::StyledPanel);
        auto *pg = new QGridLayout(panel);
        Label_UltimaCopia = etiqueta(panel, "Label_UltimaCopia", true);
        Label_UltimaCopiaValor = etiqueta(panel, "Label_UltimaCopiaValor");
        Label_Tamano = etiqueta(panel, "Label_Tamano", true);
        Label_TamanoValor = etiqueta(panel, "Label_TamanoValor");
        Label_FechaMod = etiqueta(panel, "Label_FechaMod", true);
        Label_FechaModValor = etiqueta(panel, "Label_FechaModValor");
        pg->addWidget(Label_UltimaCopia, 0, 0);
        pg->addWidget(Label_UltimaCopiaValor, 0, 1);
        pg->addWidget(Label_Tamano, 1, 0);
        pg->addWidget(Label_TamanoValor, 1, 1);
        pg->addWidget(Label_FechaMod, 2, 0);
        pg->addWidget(Label_FechaModValor, 2, 1);
        // Column 1 takes the spare width so long values wrap beside their captions instead of
        // widening the window.
        pg->setColumnStretch(1, 1);
        g->addWidget(panel, 4, 0, 1, 2);
        Label_OcupadoCopia = etiqueta(sTabSheetBackup, "Label_OcupadoCopia", true);
        Label_ResultadoCopia = etiqueta(sTabSheetBackup, "Label_ResultadoCopia", true);
        // Selectable so the user can copy the backup path shown in the result.
        Label_ResultadoCopia->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(Label_OcupadoCopia, 5, 0, 1, 2);
        g->addWidget(Label_ResultadoCopia, 6, 0, 1, 2);
        g->addLayout(filaBotones({sBtnCompactar}, {sBtnCopiarBackup}), 7, 0, 1, 2);
        g->setRowStretch(8, 1);
    }
    // Restore
    sTabSheetRestore = new QWidget(sPageControl);
    sTabSheetRestore->setObjectName(QStringLiteral("sTabSheetRestore"));
    {
        // Same layout as the backup tab, with the resolved restore target in row 4 pushing the
        // panel, status labels and buttons down one row.
        auto *g = new QGridLayout(sTabSheetRestore);
        Label_CopiaRestore = etiqueta(sTabSheetRestore, "Label_CopiaRestore");
        sFilenameEditRestore = caja(sTabSheetRestore, "sFilenameEditRestore");
        sBtnElegirCopia = examinar(sTabSheetRestore, "sBtnElegirCopia");
        Label_DestinoRestore = etiqueta(sTabSheetRestore, "Label_DestinoRestore");
        sDirectoryEditRestore = caja(sTabSheetRestore, "sDirectoryEditRestore");
        sBtnElegirDestinoRestore = examinar(sTabSheetRestore, "sBtnElegirDestinoRestore");
        sBtnRestoreBackup = botonVentana(sTabSheetRestore, "sBtnRestoreBackup");
        g->addWidget(Label_CopiaRestore, 0, 0, 1, 2);
        g->addWidget(sFilenameEditRestore, 1, 0);
        g->addWidget(sBtnElegirCopia, 1, 1);
        g->addWidget(Label_DestinoRestore, 2, 0, 1, 2);
        g->addWidget(sDirectoryEditRestore, 3, 0);
        g->addWidget(sBtnElegirDestinoRestore, 3, 1);
        Label_DestinoFinal = etiqueta(sTabSheetRestore, "Label_DestinoFinal");
        // Plain text so a path is never interpreted as rich text by Qt's automatic format
        // detection.
        Label_DestinoFinal->setTextFormat(Qt::PlainText);
        Label_DestinoFinal->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(Label_DestinoFinal, 4, 0, 1, 2);
        auto *panel = new QFrame(sTabSheetRestore);
        panel->setFrameShape(QFrame::StyledPanel);
        auto *pg = new QGridLayout(panel);
        Label_UltimaRest = etiqueta(panel, "Label_UltimaRest", true);
        Label_UltimaRestValor = etiqueta(panel, "Label_UltimaRestValor");
        pg->addWidget(Label_UltimaRest, 0, 0);
        pg->addWidget(Label_UltimaRestValor, 0, 1);
        pg->setColumnStretch(1, 1);
        g->addWidget(panel, 5, 0, 1, 2);
        Label_OcupadoRest = etiqueta(sTabSheetRestore, "Label_OcupadoRest", true);
        Label_ResultadoRest = etiqueta(sTabSheetRestore, "Label_ResultadoRest", true);
        Label_ResultadoRest->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(Label_OcupadoRest, 6, 0, 1, 2);
        g->addWidget(Label_ResultadoRest, 7, 0, 1, 2);
        g->addLayout(filaBotones({}, {sBtnRestoreBackup}), 8, 0, 1, 2);
        g->setRowStretch(9, 1);
    }
    // Info
    sTabSheetInfo = new QWidget(sPageControl);
    sTabSheetInfo->setObjectName(QStringLiteral("sTabSheetInfo"));
    {
        auto *v = new QVBoxLayout(sTabSheetInfo);
        sMemoInfo = new QTextBrowser(sTabSheetInfo);
        sMemoInfo->setObjectName(QStringLiteral("sMemoInfo"));
        v->addWidget(sMemoInfo);
    }
    // Tabs are added untitled; retexto names them by index, so this order must match indices 0, 1
    // and 2 there.
    sPageControl->addTab(sTabSheetBackup, QString());
    sPageControl->addTab(sTabSheetRestore, QString());
    sPageControl->addTab(sTabSheetInfo, QString());

    sMemo1 = new QPlainTextEdit(this);
    sMemo1->setObjectName(QStringLiteral("sMemo1"));
    sMemo1->setReadOnly(true);
    // Capped at 5000 blocks: with long engine output the oldest lines are dropped instead of
    // growing without limit.
    sMemo1->setMaximumBlockCount(5000);
    sMemo1->setMinimumHeight(110);
    lay->addWidget(sMemo1);
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->setRange(0, 0); // the engine says nothing of how far it is
    Gauge->setTextVisible(false);
    // Hidden until ocupado(true) shows it for the duration of an engine call.
    Gauge->hide();
    lay->addWidget(Gauge);

    BB_Salir = botonVentana(this, "BB_Salir");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    lay->addLayout(filaBotones({BB_Ayuda}, {BB_Salir}));
    conectarAyuda(BB_Ayuda);
    // Salir goes through reject, which refuses to close while an operation runs.
    connect(BB_Salir, &QPushButton::clicked, this, &TF_Backup::reject);

    // Any change in a path box re-evaluates which of the three actions can start.
    for (QLineEdit *e : {sFilenameEditCopy, sDirectoryEditCopy, sFilenameEditRestore, sDirectoryEditRestore})
        connect(e, &QLineEdit::textChanged, this, &TF_Backup::actualizarBotones);
    // Only the restore folder decides the restore target, so only that box refreshes the label
    // describing it.
    connect(sDirectoryEditRestore, &QLineEdit::textChanged, this, &TF_Backup::mostrarDestino);
    connect(sBtnCopiarBackup, &QPushButton::clicked, this, &TF_Backup::sBtnCopiarBackupClick);
    connect(sBtnRestoreBackup, &QPushButton::clicked, this, &TF_Backup::sBtnRestoreBackupClick);
    connect(sBtnCompactar, &QPushButton::clicked, this, &TF_Backup::sBtnCompactarClick);
    connect(sPageControl, &QTabWidget::currentChanged, this, &TF_Backup::entrarEnPestana);
    // The dialog opens in the folder of the current text; a cancelled dialog returns an empty
    // string and leaves the box untouched.
    connect(sBtnElegirOrigen, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, Label_Origen->text(), QFileInfo(sFilenameEditCopy->text()).absolutePath(),
                                                       QStringLiteral("TOMEO.GDB (TOMEO.GDB);;* (*)"));
        if (!f.isEmpty())
            sFilenameEditCopy->setText(QDir::toNativeSeparators(f));
    });
    // Same pattern for the backup destination folder, starting from the folder currently typed.
    connect(sBtnElegirDestinoCopia, &QPushButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(this, Label_DestinoCopia->text(), sDirectoryEditCopy->text());
        if (!d.isEmpty())
            sDirectoryEditCopy->setText(QDir::toNativeSeparators(d));
    });
    // Backups are chosen with a .gdk filter first, all files second.
    connect(sBtnElegirCopia, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, Label_CopiaRestore->text(), QFileInfo(sFilenameEditRestore->text()).absolutePath(),
                                                       QStringLiteral("*.gdk (*.gdk);;* (*)"));
        if (!f.isEmpty())
            sFilenameEditRestore->setText(QDir::toNativeSeparators(f));
    });
    connect(sBtnElegirDestinoRestore, &QPushButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(this, Label_DestinoRestore->text(), sDirectoryEditRestore->text());
        if (!d.isEmpty())
            sDirectoryEditRestore->setText(QDir::toNativeSeparators(d));
    });

    // The boxes start where the user left them; the backup's source, never
    // chosen before, is the catalogue in use.
    protegido([&] {
        sFilenameEditCopy->setText(valorAuxgen(m_cat, "INIFILECOPYBACKUP"));
        sDirectoryEditCopy->setText(valorAuxgen(m_cat, "INIDIRCOPYBACKUP"));
        sFilenameEditRestore->setText(valorAuxgen(m_cat, "INIFILERESTOREBACKUP"));
        sDirectoryEditRestore->setText(valorAuxgen(m_cat, "INIDIRRESTOREBACKUP"));
    });
    if (sFilenameEditCopy->text().isEmpty())
        sFilenameEditCopy->setText(QDir::toNativeSeparators(m_cat.conexion().catalogue()));
    // The default backup folder is derived from the catalogue path; for a remote catalogue no
    // restore folder is filled in, so Restaurar stays disabled until one is chosen.
    if (sDirectoryEditCopy->text().isEmpty())
        sDirectoryEditCopy->setText(QDir::toNativeSeparators(carpetaCopiasPorDefecto(m_cat.conexion().catalogue())));
    // A restore never chosen before goes over the catalogue in use.
    if (sDirectoryEditRestore->text().isEmpty() && !esCatalogoRemoto(m_cat.conexion().catalogue()))
        sDirectoryEditRestore->setText(QDir::toNativeSeparators(QFileInfo(m_cat.conexion().catalogue()).absolutePath()));
    // Runs after the boxes are filled because it refreshes the restore target and the notes;
    // entrarEnPestana then hides the status labels and sets the buttons.
    retexto();
    entrarEnPestana();
    resize(640, 620);
    listo();
}

// Puts every user-visible string through tr in one place, so calling it again retranslates the
// window; it ends by refreshing the restore target text and the notes.
void TF_Backup::retexto()
{
    setWindowTitle(tr("Tomeo - Copias de seguridad (Guardar/Restaurar)"));
    Label_Cabecera->setText(tr("Guardar/Restaurar los datos de Tomeo"));
    sPageControl->setTabText(0, tr("Guardar copia"));
    sPageControl->setTabText(1, tr("Restaurar copia"));
    sPageControl->setTabText(2, tr("Info"));
    Label_Origen->setText(tr("Seleccionar archivo de origen   (...Tomeo\\Data\\TOMEO.GDB)"));
    Label_DestinoCopia->setText(tr("Seleccionar directorio de destino  (...\\TomeoBackupFile.gdk)"));
    sBtnCopiarBackup->setText(tr("Copiar"));
    sBtnCompactar->setText(tr("Compactar"));
    sBtnCompactar->setToolTip(tr("Copia el catálogo en uso y lo restaura en su sitio, auditado: el espacio que ya no usa "
                                 "vuelve al disco."));
    Label_UltimaCopia->setText(tr("Ultima copia realizada:"));
    Label_Tamano->setText(tr("Tamaño del archivo:"));
    Label_FechaMod->setText(tr("Fecha de modificación:"));
    Label_OcupadoCopia->setText(tr("Copiando archivo. Espere..."));
    Label_CopiaRestore->setText(tr("Seleccionar archivo de backup   (...\\TomeoBackupFile.gdk)"));
    Label_DestinoRestore->setText(tr("Seleccionar directorio de destino   (...Tomeo\\Data\\TOMEO.GDB)"));
    sBtnRestoreBackup->setText(tr("Restaurar"));
    Label_UltimaRest->setText(tr("Ultima restauración realizada:"));
    Label_OcupadoRest->setText(tr("Restaurando archivo. Espere..."));
    BB_Salir->setText(tr("Salir"));
    BB_Ayuda->setText(tr("Ayuda"));
    mostrarDestino();
    // The five translated pieces fill the template in one multi-argument arg call, so a percent
    // sign inside a translation is not taken as another placeholder.
    sMemoInfo->setHtml(
        QStringLiteral("<h3>%1</h3><p>%2</p><p>%3 <i>%4</i></p><p>%5</p>")
            .arg(tr("INFORMACION IMPORTANTE ACERCA DE LAS COPIAS DE SEGURIDAD"),
                 tr("Todos los datos de Tomeo están en un solo archivo, TOMEO.GDB, en la carpeta Data de Tomeo. "
                    "Guarde de vez en cuando una copia de ese archivo en otro disco o en otro equipo."),
                 tr("Si algún día lo necesita, basta con volver a copiar ese archivo en la carpeta ...\\Tomeo\\Data\\."),
                 tr("(Para que este sistema tenga efecto, es necesario reiniciar Tomeo)"),
                 tr("Las copias que hace esta ventana son archivos .GDK, más pequeños que el catálogo, que sólo se "
                    "recuperan con \"Restaurar copia\". Su nombre lleva la fecha del día: "
                    "TomeoBackup(dd)(mm)(aaaa).gdk. Una segunda copia del mismo día sustituye a la primera, y sólo "
                    "cuando está completa. Al restaurar sobre el catálogo en uso, el catálogo anterior se guarda "
                    "junto a él con el nombre TOMEO.GDB.before-restore- seguido de la fecha y la hora.")));
    leerAnotaciones();
}

// Resolves where a restore will land from the restore folder box alone. Blank box gives an empty
// ruta. Example: with D:/Tomeo/Data/Mio.gdb open, a box of D:\Tomeo\Data gives ruta
// D:/Tomeo/Data/Mio.gdb with enUso true; a box of E:\Copias gives E:/Copias/TOMEO.GDB with enUso
// false.
TF_Backup::Destino TF_Backup::destinoRestauracion() const
{
    Destino d;
    // Trimmed and converted to forward slashes so the comparisons and filePath below see one form
    // of the path.
    const QString carpeta = QDir::fromNativeSeparators(sDirectoryEditRestore->text().trimmed());
    if (carpeta.isEmpty())
        return d;
    // A folder on a server ("host/port:/folder") is restored there by the
    // server's own service, which refuses while anybody has that catalogue
    // open (this program too).
    d.enServidor = esCatalogoRemoto(carpeta);
    // A server target is not compared with the open catalogue and not made absolute, since it is
    // not a local path.
    if (d.enServidor) {
        d.ruta = carpeta + QStringLiteral("/TOMEO.GDB");
        return d;
    }
    const QString abierto = m_cat.conexion().catalogue();
    // A remote catalogue in use cannot match a local folder, so the comparison is skipped and the
    // target falls to TOMEO.GDB in that folder.
    if (!esCatalogoRemoto(abierto)) {
        const QFileInfo enUso(abierto);
        // The catalogue in use is restored whatever its name; its folder is where the user sees it.
        if (mismoArchivo(carpeta, enUso.absolutePath()) || mismoArchivo(QDir(carpeta).filePath(QStringLiteral("TOMEO.GDB")), abierto)) {
            // The open catalogue's own absolute path is used, keeping its real file name even when
            // it is not TOMEO.GDB.
            d.ruta = enUso.absoluteFilePath();
            d.enUso = true;
            return d;
        }
    }
    // Any other local folder always receives a file named TOMEO.GDB, made absolute so the
    // confirmation and the notes show a full path.
    d.ruta = QFileInfo(QDir(carpeta).filePath(QStringLiteral("TOMEO.GDB"))).absoluteFilePath();
    return d;
}

void TF_Backup::mostrarDestino()
{
    // Returns early if the label does not exist yet, so the text change signal or retexto can call
    // this at any time.
    if (!Label_DestinoFinal)
        return;
    const Destino d = destinoRestauracion();
    if (d.ruta.isEmpty())
        Label_DestinoFinal->clear();
    else if (d.enUso)
        Label_DestinoFinal->setText(tr("Se restaurará el catálogo en uso:\n%1").arg(QDir::toNativeSeparators(d.ruta)));
    else
        Label_DestinoFinal->setText(tr("Se restaurará en %1; el catálogo en uso (%2) no cambia.")
                                        .arg(QDir::toNativeSeparators(d.ruta), QDir::toNativeSeparators(m_cat.conexion().catalogue())));
}

// Used only after a restore beside the catalogue in use: a no answer or a failed open leaves the
// current catalogue open and returns without logging.
void TF_Backup::ofrecerAbrir(const QString &ruta)
{
    const QString enUso = QDir::toNativeSeparators(m_cat.conexion().catalogue());
    if (!ui::question(this, windowTitle(),
                      tr("La copia se ha restaurado en:\n%1\n\nEl catálogo en uso sigue siendo:\n%2\n\n"
                         "¿Abrir ahora el catálogo restaurado en su lugar?")
                          .arg(QDir::toNativeSeparators(ruta), enUso)))
        return;
    // protegido reports failure through its result, showing the given message, so nothing below
    // runs when the open fails.
    if (!protegido([&] { abrirCatalogoRestaurado(m_cat, ruta); },
                   tr("No se ha podido abrir el catálogo restaurado; sigue abierto %1.").arg(enUso)))
        return;
    anotarLinea(tr("Catálogo abierto: %1").arg(QDir::toNativeSeparators(ruta)));
    // The caller's callback is optional and runs only after the new catalogue is open.
    if (trasRestaurar)
        trasRestaurar();
    // The open catalogue changed, so the same restore folder may now count as the catalogue in
    // use, and the notes come from the newly opened file.
    mostrarDestino();
    leerAnotaciones();
}

// Fills the panels from the notes that anotarCopia and anotarRestauracion store in the catalogue,
// wrapped in protegido like the constructor's reads.
void TF_Backup::leerAnotaciones()
{
    protegido([&] {
        Label_UltimaCopiaValor->setText(valorAuxgen(m_cat, "LASTCOPYBACKUP"));
        Label_TamanoValor->setText(valorAuxgen(m_cat, "SIZECOPYBACKUP"));
        Label_FechaModValor->setText(valorAuxgen(m_cat, "DATEMODIFYCOPYBACKUP"));
        Label_UltimaRestValor->setText(valorAuxgen(m_cat, "LASTRESTOREBACKUP"));
    });
}

// On a tab change the status labels and the log of the previous operation are cleared; while an
// operation runs nothing is reset.
void TF_Backup::entrarEnPestana()
{
    if (m_enMarcha)
        return;
    for (QLabel *l : {Label_OcupadoCopia, Label_ResultadoCopia, Label_OcupadoRest, Label_ResultadoRest})
        l->hide();
    sMemo1->clear();
    actualizarBotones();
}

// Copiar needs both backup boxes non-blank; Compactar ignores the boxes and needs a writable,
// local catalogue; Restaurar needs both restore boxes and a writable connection. All three are off
// while busy.
void TF_Backup::actualizarBotones()
{
    sBtnCopiarBackup->setEnabled(!m_enMarcha && !sFilenameEditCopy->text().trimmed().isEmpty() &&
                                 !sDirectoryEditCopy->text().trimmed().isEmpty());
    sBtnCompactar->setEnabled(!m_enMarcha && !m_cat.conexion().soloLectura() &&
                              !esCatalogoRemoto(m_cat.conexion().catalogue()));
    sBtnRestoreBackup->setEnabled(!m_enMarcha && !sFilenameEditRestore->text().trimmed().isEmpty() &&
                                  !sDirectoryEditRestore->text().trimmed().isEmpty() && !m_cat.conexion().soloLectura());
}

// m_enMarcha is set before actualizarBotones so the buttons read the new state; disabling the tab
// widget also blocks the path boxes and tab switches.
void TF_Backup::ocupado(bool on)
{
    m_enMarcha = on;
    sPageControl->setEnabled(!on);
    BB_Salir->setEnabled(!on);
    Gauge->setVisible(on);
    actualizarBotones();
}

// Runs on the GUI thread; worker threads reach it only through the queued calls built in each
// click handler.
void TF_Backup::anotarLinea(const QString &linea) { sMemo1->appendPlainText(linea); }

// Runs f on a new thread while the caller waits in a local event loop, so it returns only when f
// has finished. An exception from f is captured and rethrown here on the GUI thread, reaching the
// click handlers' catch blocks. f must not touch widgets, since it runs off the GUI thread.
void TF_Backup::enSegundoPlano(const std::function<void()> &f)
{
    QEventLoop bucle;
    std::exception_ptr fallo;
    // Capturing by reference holds because the thread is joined before bucle and fallo leave
    // scope.
    std::thread hilo([&] {
        try {
            f();
        } catch (...) {
            fallo = std::current_exception();
        }
        // Queued to the loop's thread: if f finishes before exec starts, the quit event waits in
        // the queue and exec still ends, so the loop cannot hang.
        QMetaObject::invokeMethod(&bucle, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Input is refused meanwhile (the window is disabled); painting goes on.
    bucle.exec(QEventLoop::ExcludeUserInputEvents);
    // By the time the loop returns the thread has only its exit left, so the join is short.
    hilo.join();
    if (fallo)
        std::rethrow_exception(fallo);
}

// A repeat click while busy is ignored; the busy state is always cleared at the end, after success
// or a caught error.
void TF_Backup::sBtnCopiarBackupClick()
{
    if (m_enMarcha)
        return;
    // The start time is taken first: its date goes into the backup's name through hacerCopia, and
    // the time itself into anotarCatalogoModificado.
    const QDateTime inicio = QDateTime::currentDateTime();
    Label_ResultadoCopia->hide();
    Label_OcupadoCopia->show();
    ocupado(true);
    // Everything the worker needs is copied into locals so the thread reads neither widgets nor
    // m_cat.
    const QString catalogo = m_cat.conexion().catalogue();
    const QString carpeta = QDir::fromNativeSeparators(sDirectoryEditCopy->text().trimmed());
    const ConnectionSettings ajustes = m_cat.conexion().ajustes();
    // Log lines are queued to the window; if it is destroyed before they run, the QPointer check
    // drops them.
    QPointer<TF_Backup> yo(this);
    const auto linea = [yo](const QString &l) {
        QMetaObject::invokeMethod(yo, [yo, l] { if (yo) yo->anotarLinea(l); }, Qt::QueuedConnection);
    };
    try {
        if (catalogoCambiado())
            anotarCatalogoModificado(m_cat, inicio);
        anotarLinea(tr("*** INICIANDO PROCESO DE COPIA DE BASE DE DATOS"));
        QString copia;
        enSegundoPlano([&] { copia = hacerCopia(catalogo, carpeta, ajustes, inicio.date(), linea); });
        QCoreApplication::processEvents(); // the last lines of the engine
        const QDateTime fin = QDateTime::currentDateTime();
        // For a remote catalogue the recorded size is 0, since there is no local file to measure;
        // otherwise it is the catalogue's size, not the backup's.
        anotarCopia(m_cat, QDir::toNativeSeparators(copia), esCatalogoRemoto(catalogo) ? 0 : QFileInfo(catalogo).size(),
                    sFilenameEditCopy->text(), sDirectoryEditCopy->text(), fin);
        // Only a whole backup clears the flag the exit reminder looks at.
        setCatalogoCambiado(false);
        m_ultimaCopia = copia;
        Label_ResultadoCopia->setText(tr("La copia se realizó satisfactoriamente") + QLatin1Char('\n') +
                                      QDir::toNativeSeparators(copia) + QStringLiteral("   ") + fechaHoraCopia(fin));
        Label_ResultadoCopia->show();
        anotarLinea(tr("*** COPIA DE BASE DE DATOS FINALIZADA"));
    } catch (const ErrorCopia &e) {
        QCoreApplication::processEvents();
        anotarLinea(e.texto());
        ui::critical(this, windowTitle(), tr("No se ha podido hacer la copia de seguridad.") + QStringLiteral("\n\n") + e.texto(),
                     e.detalle());
    } catch (const DatabaseError &e) {
        errorCatalogo(e);
    }
    Label_OcupadoCopia->hide();
    ocupado(false);
    leerAnotaciones();
}

// Resolves the target once, asks before replacing any existing catalogue, then restores either
// over the open catalogue in two phases or to a file elsewhere.
void TF_Backup::sBtnRestoreBackupClick()
{
    if (m_enMarcha)
        return;
    const QString copia = QDir::fromNativeSeparators(sFilenameEditRestore->text().trimmed());
    const QString carpeta = QDir::fromNativeSeparators(sDirectoryEditRestore->text().trimmed());
    const Destino d = destinoRestauracion();
    const bool enServidor = d.enServidor;
    const QString destino = d.ruta;
    const bool sobreElAbierto = d.enUso;
    // Connection settings are copied so the worker thread never reads m_cat.
    const ConnectionSettings ajustes = m_cat.conexion().ajustes();
    // A catalogue kept read-only comes back as one that can be changed: said
    // plainly, and replaced only when the user answers yes to that.
    const bool soloLectura = !sobreElAbierto && (enServidor || QFileInfo::exists(destino)) &&
                             catalogoSoloLectura(destino, ajustes);
    // A catalogue is never replaced without asking; the one replaced is kept.
    if (enServidor || QFileInfo::exists(destino)) {
        // Priority of the three questions: a read-only target first, then the catalogue in use,
        // then another existing catalogue; a server target is always asked about, since its
        // existence cannot be checked locally.
        const QString pregunta =
            soloLectura
                ? tr("En la carpeta elegida hay un catálogo de sólo lectura:\n%1\n\nLa copia restaurada ocupará su lugar "
                     "y se podrá modificar; el catálogo actual se guardará junto a él (%2.before-restore-...). "
                     "¿Restaurar la copia de todos modos?")
                      .arg(QDir::toNativeSeparators(destino), QFileInfo(destino).fileName())
            : sobreElAbierto
                ? tr("La copia sustituirá al catálogo que está usando ahora:\n%1\n\nEl catálogo actual se guardará junto a él "
                     "(%2.before-restore-...). ¿Restaurar la copia?")
                      .arg(QDir::toNativeSeparators(destino), QFileInfo(destino).fileName())
                : tr("En la carpeta elegida ya hay un catálogo:\n%1\n\nSe guardará junto a él (%2.before-restore-...) "
                     "y la copia ocupará su lugar. ¿Restaurar la copia?")
                      .arg(QDir::toNativeSeparators(destino), QFileInfo(destino).fileName());
        // A no answer returns before any busy state or log line, leaving the window as it was.
        if (!ui::question(this, windowTitle(), pregunta))
            return;
    }
    Label_ResultadoRest->hide();
    Label_OcupadoRest->show();
    ocupado(true);
    QPointer<TF_Backup> yo(this);
    const auto linea = [yo](const QString &l) {
        QMetaObject::invokeMethod(yo, [yo, l] { if (yo) yo->anotarLinea(l); }, Qt::QueuedConnection);
    };
    anotarLinea(tr("*** INICIANDO PROCESO DE RESTAURACION DE BASE DE DATOS"));
    anotarLinea(QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")));
    QString restauradoAparte; // a restore beside the catalogue in use, to offer
    try {
        Restauracion r;
        // Over the open catalogue only the preparation runs on the worker;
        // completarRestauracionAbierta takes m_cat, so it runs afterwards on the GUI thread.
        if (sobreElAbierto) {
            RestauracionPreparada p;
            enSegundoPlano([&] { p = prepararRestauracion(copia, destino, ajustes, linea); });
            QCoreApplication::processEvents();
            r = completarRestauracionAbierta(m_cat, p);
        } else {
            // Only a local target folder is created; failure to create it is thrown as ErrorCopia
            // so it is reported like an engine failure.
            if (!enServidor && !QDir(carpeta).exists() && !QDir().mkpath(carpeta))
                throw ErrorCopia(Motivo::CarpetaNoCreada, {QDir::toNativeSeparators(carpeta)});
            // soloLectura carries the user's consent, given above, to replace a read-only
            // catalogue.
            enSegundoPlano([&] { r = restaurarCatalogo(copia, destino, ajustes, linea, soloLectura); });
            QCoreApplication::processEvents();
        }
        // Findings from the audit of the restored catalogue are listed indented under a heading.
        if (!r.auditoria.isEmpty()) {
            anotarLinea(tr("Revisión del catálogo restaurado (puede repararse con el Rastreador):"));
            for (const QString &l : std::as_const(r.auditoria))
                anotarLinea(QStringLiteral("  ") + l);
        }
        if (!r.anterior.isEmpty())
            anotarLinea(tr("El catálogo anterior se ha guardado como %1").arg(QDir::toNativeSeparators(r.anterior)));
        const QDateTime fin = QDateTime::currentDateTime();
        // The callback runs only when the open catalogue was replaced, and before the note is
        // written into it.
        if (sobreElAbierto && trasRestaurar)
            trasRestaurar();
        // Written into the catalogue in use (the restored one, when it was replaced).
        anotarRestauracion(m_cat, QDir::toNativeSeparators(destino), sFilenameEditRestore->text(), sDirectoryEditRestore->text(), fin);
        // Shows the backup, the target and the finish time, with a short date and long time in the
        // user's locale.
        Label_ResultadoRest->setText(tr("La restauración se realizó satisfactoriamente") + QStringLiteral("\n\n") +
                                     QDir::toNativeSeparators(copia) + QLatin1Char('\n') + QDir::toNativeSeparators(destino) +
                                     QLatin1Char('\n') + QLocale().toString(fin.date(), QLocale::ShortFormat) +
                                     QStringLiteral(" - ") + QLocale().toString(fin.time(), QLocale::LongFormat));
        Label_ResultadoRest->show();
        anotarLinea(tr("*** RESTAURACION DE BASE DE DATOS FINALIZADA"));
        // Only a restore elsewhere is offered for opening, after the busy state is cleared and the
        // notes reread, so the question appears over an idle window.
        if (!sobreElAbierto)
            restauradoAparte = destino;
    } catch (const ErrorCopia &e) {
        QCoreApplication::processEvents();
        anotarLinea(e.texto());
        ui::critical(this, windowTitle(),
                     tr("No se ha podido restaurar la copia. El catálogo sigue como estaba.") + QStringLiteral("\n\n") + e.texto(),
                     e.detalle());
    } catch (const DatabaseError &e) {
        errorCatalogo(e);
    }
    Label_OcupadoRest->hide();
    ocupado(false);
    leerAnotaciones();
    if (!restauradoAparte.isEmpty())
        ofrecerAbrir(restauradoAparte);
}

// Rechecks isEnabled as well as the busy flag, so a read-only or remote catalogue is never
// compacted even if the click slot is reached.
void TF_Backup::sBtnCompactarClick()
{
    if (m_enMarcha || !sBtnCompactar->isEnabled())
        return;
    Label_ResultadoCopia->hide();
    // The backup tab's busy label is borrowed for this and its usual text put back before
    // ocupado(false).
    Label_OcupadoCopia->setText(tr("Compactando el catálogo. Espere..."));
    Label_OcupadoCopia->show();
    ocupado(true);
    const QString catalogo = m_cat.conexion().catalogue();
    const ConnectionSettings ajustes = m_cat.conexion().ajustes();
    QPointer<TF_Backup> yo(this);
    const auto linea = [yo](const QString &l) {
        QMetaObject::invokeMethod(yo, [yo, l] { if (yo) yo->anotarLinea(l); }, Qt::QueuedConnection);
    };
    anotarLinea(tr("*** COMPACTANDO EL CATÁLOGO"));
    try {
        CompactacionPreparada p;
        enSegundoPlano([&] { p = prepararCompactacion(catalogo, ajustes, linea); });
        QCoreApplication::processEvents(); // the last lines of the engine
        // Finishing touches the open catalogue through m_cat, so it runs on the GUI thread after
        // the worker ends.
        const Compactacion c = completarCompactacionAbierta(m_cat, p);
        if (trasRestaurar)
            trasRestaurar();
        if (!c.auditoria.isEmpty()) {
            anotarLinea(tr("Revisión del catálogo restaurado (puede repararse con el Rastreador):"));
            for (const QString &l : c.auditoria)
                anotarLinea(QStringLiteral("  ") + l);
        }
        if (!c.anterior.isEmpty())
            anotarLinea(tr("El catálogo anterior se ha guardado como %1").arg(QDir::toNativeSeparators(c.anterior)));
        const QLocale l;
        // Sizes use the locale's default IEC format; for example 1048576 bytes shows as 1.00 MiB.
        Label_ResultadoCopia->setText(tr("El catálogo se ha compactado: ocupaba %1 y ahora ocupa %2.")
                                          .arg(l.formattedDataSize(c.antes), l.formattedDataSize(c.despues)));
        Label_ResultadoCopia->show();
        anotarLinea(tr("*** CATÁLOGO COMPACTADO"));
    } catch (const ErrorCopia &e) {
        QCoreApplication::processEvents();
        anotarLinea(e.texto());
        ui::critical(this, windowTitle(),
                     tr("No se ha podido compactar el catálogo. El catálogo sigue como estaba.") + QStringLiteral("\n\n") + e.texto(),
                     e.detalle());
    } catch (const DatabaseError &e) {
        // Unlike the other handlers, the database error gets the same message as an ErrorCopia
        // from this operation.
        errorCatalogo(e, tr("No se ha podido compactar el catálogo. El catálogo sigue como estaba."));
    }
    Label_OcupadoCopia->hide();
    // Restores the text retexto set, so a later backup shows the right busy message.
    Label_OcupadoCopia->setText(tr("Copiando archivo. Espere..."));
    ocupado(false);
    leerAnotaciones();
}

// Both Salir and Escape end here; while the engine works on the catalogue the request is dropped.
void TF_Backup::reject()
{
    if (m_enMarcha)
        return; // the engine is working on the catalogue: the window stays
    VentanaBase::reject();
}

void TF_Backup::closeEvent(QCloseEvent *e)
{
    // The title bar close is ignored for the same reason as reject refusing while busy.
    if (m_enMarcha) {
        e->ignore();
        return;
    }
    VentanaBase::closeEvent(e);
}

// The window lives only for the call to ejecutar; trasRestaurar may be empty, and every use checks
// it before calling it.
void abrirBackup(QWidget *parent, Catalogue &cat, const std::function<void()> &trasRestaurar)
{
    TF_Backup w(cat, parent);
    w.trasRestaurar = trasRestaurar;
    w.ejecutar();
}

} // namespace tomeo
