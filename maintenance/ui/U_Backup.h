#pragma once
// The backup window: a backup of the catalogue in use into a folder, and a
// restore of a backup into a folder (the catalogue in use included), with the
// engine's own lines in the log while they run. The long step runs away from
// the window's thread; the window takes no input meanwhile and cannot be closed.
#include "kit/VentanaBase.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextBrowser;

namespace tomeo {

class Catalogue;

class TF_Backup : public VentanaBase
{
    Q_OBJECT
public:
    explicit TF_Backup(Catalogue &cat, QWidget *parent = nullptr);

    // Runs after the catalogue in use was replaced by a restore: the owner's
    // lists, searches and filters start again on the restored rows.
    std::function<void()> trasRestaurar;

    bool enMarcha() const { return m_enMarcha; }
    // The last backup written by this window, or empty.
    QString ultimaCopia() const { return m_ultimaCopia; }

    QLabel *Label_Cabecera = nullptr;
    QTabWidget *sPageControl = nullptr;
    QWidget *sTabSheetBackup = nullptr, *sTabSheetRestore = nullptr, *sTabSheetInfo = nullptr;
    // Backup
    QLabel *Label_Origen = nullptr, *Label_DestinoCopia = nullptr;
    QLineEdit *sFilenameEditCopy = nullptr, *sDirectoryEditCopy = nullptr;
    QPushButton *sBtnElegirOrigen = nullptr, *sBtnElegirDestinoCopia = nullptr, *sBtnCopiarBackup = nullptr;
    // Backs the catalogue in use up and restores it in its place: the free pages go back to the disk.
    QPushButton *sBtnCompactar = nullptr;
    QLabel *Label_UltimaCopia = nullptr, *Label_UltimaCopiaValor = nullptr, *Label_Tamano = nullptr,
           *Label_TamanoValor = nullptr, *Label_FechaMod = nullptr, *Label_FechaModValor = nullptr;
    QLabel *Label_OcupadoCopia = nullptr, *Label_ResultadoCopia = nullptr;
    // Restore
    QLabel *Label_CopiaRestore = nullptr, *Label_DestinoRestore = nullptr;
    QLineEdit *sFilenameEditRestore = nullptr, *sDirectoryEditRestore = nullptr;
    QPushButton *sBtnElegirCopia = nullptr, *sBtnElegirDestinoRestore = nullptr, *sBtnRestoreBackup = nullptr;
    // Where the backup will be restored: the catalogue in use, or a new file.
    QLabel *Label_DestinoFinal = nullptr;
    QLabel *Label_UltimaRest = nullptr, *Label_UltimaRestValor = nullptr;
    QLabel *Label_OcupadoRest = nullptr, *Label_ResultadoRest = nullptr;
    // Info
    QTextBrowser *sMemoInfo = nullptr;
    // Below the tabs
    QPlainTextEdit *sMemo1 = nullptr;
    QProgressBar *Gauge = nullptr;
    QPushButton *BB_Salir = nullptr, *BB_Ayuda = nullptr;

public slots:
    void sBtnCopiarBackupClick();
    void sBtnRestoreBackupClick();
    void sBtnCompactarClick();
    void reject() override;

protected:
    void retexto() override;
    void closeEvent(QCloseEvent *e) override;

private:
    // The file a restore into the chosen folder writes: the catalogue in use
    // when the folder is its own (whatever its name), else TOMEO.GDB there.
    struct Destino
    {
        QString ruta;
        bool enUso = false;
        bool enServidor = false;
    };
    Destino destinoRestauracion() const;
    void mostrarDestino();
    // Offers to open a catalogue restored elsewhere in the place of the one in use.
    void ofrecerAbrir(const QString &ruta);
    void entrarEnPestana();
    void actualizarBotones();
    void leerAnotaciones();
    void ocupado(bool on);
    void anotarLinea(const QString &linea);
    // Runs `f` on another thread while this one keeps the window painted.
    void enSegundoPlano(const std::function<void()> &f);

    Catalogue &m_cat;
    bool m_enMarcha = false;
    QString m_ultimaCopia;
};

// Opens the window modally; `trasRestaurar` as above (may be empty).
void abrirBackup(QWidget *parent, Catalogue &cat, const std::function<void()> &trasRestaurar);

} // namespace tomeo
