#include "shell/ui/Startup.h"
#include "catalogue_db/Instalacion.h"
#include "kit/Dialogs.h"
#include "shell/Session.h"
#include "shell/ui/U_InitialWin.h"
#include "kit/U_Ayuda.h"
#include "maintenance/CopiaSeguridad.h"
#include "maintenance/ui/U_Backup.h"
#include "shell/ui/U_Main.h"
#include "kit/Skins.h"
#include "shell/ui/U_Splash.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Helpers.h"
#include "languages/Idioma.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QSocketNotifier>

#include <csignal>
#include <memory>
#include <sys/signalfd.h>
#include <unistd.h>

namespace tomeo {

namespace {
// A request to end (logout, shutdown, kill). The signals are blocked from the
// start of main() (see bloquearSenalesDeFin), before the database engine starts
// threads that would otherwise take them, and read here as events of the loop
// from the first moment of the program: while an early box or window is on show
// its loop ends, and the start goes no further; once the main window is up, it
// closes as the user would, so the session is recorded.
class PeticionFin
{
public:
    PeticionFin()
    {
        sigset_t mask;
        sigemptyset(&mask);
        for (int s : {SIGTERM, SIGINT, SIGHUP})
            sigaddset(&mask, s);
        m_fd = ::signalfd(-1, &mask, SFD_NONBLOCK | SFD_CLOEXEC);
        if (m_fd < 0)
            return;
        m_aviso = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(m_aviso.get(), &QSocketNotifier::activated, m_aviso.get(), [this] { recibida(); });
    }
    ~PeticionFin()
    {
        m_aviso.reset();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    PeticionFin(const PeticionFin &) = delete;
    PeticionFin &operator=(const PeticionFin &) = delete;

    // From here on a request closes `main` instead of ending the start.
    void setVentanaPrincipal(QWidget *main) { m_main = main; }
    bool pedida() const { return m_pedida; }

private:
    void recibida()
    {
        signalfd_siginfo info;
        [[maybe_unused]] const auto r = ::read(m_fd, &info, sizeof info);
        m_aviso->setEnabled(false);
        m_pedida = true;
        if (m_main) {
            m_main->close();
            QCoreApplication::quit(); // also ends open dialogs and the help beside the window
        } else {
            // Ends every loop running, the nested one of a box included (quit()
            // does nothing before the main loop has started).
            QCoreApplication::exit(0);
        }
    }

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_aviso;
    QPointer<QWidget> m_main;
    bool m_pedida = false;
};
} // namespace

static QString textoNoSeAbre(const QString &catalogo)
{
    return QCoreApplication::translate("tomeo::Startup", "No se ha podido abrir el catálogo %1.").arg(catalogo);
}

// Before a catalogue is open its language setting is out of reach: the system's
// language decides between Castilian and English.
static void idiomaDelSistema()
{
    const QLocale::Language sistema = QLocale::system().language();
    aplicarTextosIdioma(sistema == QLocale::Spanish || sistema == QLocale::Catalan ? IdiomaCas : IdiomaIng);
}

// A local catalogue that is not there: the user may have a new, empty one made
// there (as `tomeo-cli init` makes it). False only when making it failed (said
// in a box); "No" leaves the start as it was, to report the missing file.
// A catalogue named on the command line that is not there is made only when
// the user says so; the default one is made on the first run.
static bool ofrecerCatalogoNuevo(const QString &path, const ConnectionSettings &ajustes, bool preguntar)
{
    if (esCatalogoRemoto(path) || QFileInfo::exists(path))
        return true;
    idiomaDelSistema();
    const QString nombre = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (preguntar
        && !ui::question(nullptr, QStringLiteral("Tomeo"),
                         QCoreApplication::translate("tomeo::Startup", "No hay ningún catálogo en %1.\n\n¿Crear ahí un catálogo nuevo, vacío?")
                             .arg(nombre)))
        return true;
    QString error;
    const QString carpeta = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(carpeta))
        error = QStringLiteral("%1: the folder could not be created").arg(QDir::toNativeSeparators(carpeta));
    else if (createCatalogueFile(path, ajustes.user, ajustes.password, &error))
        return true;
    ui::errorCatalogo(nullptr, QStringLiteral("Tomeo"), DatabaseError(error),
                      QCoreApplication::translate("tomeo::Startup", "No se ha podido crear el catálogo %1.").arg(nombre));
    return false;
}

void bloquearSenalesDeFin()
{
    sigset_t mask;
    sigemptyset(&mask);
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&mask, s);
    pthread_sigmask(SIG_BLOCK, &mask, nullptr);
}

OpcionesArranque leerOpciones(const QApplication &app)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Tomeo, the catalogue of your library"));
    p.addHelpOption();
    p.addVersionOption();
    QCommandLineOption cat(QStringLiteral("catalogue"), QStringLiteral("Catalogue to open: a file, or host:path on a Firebird server."), QStringLiteral("path"));
    QCommandLineOption lock(QStringLiteral("instance-lock"), QStringLiteral("Lock file that keeps the program to one running copy."), QStringLiteral("path"));
    p.addOption(cat);
    p.addOption(lock);
    p.process(app);
    OpcionesArranque o;
    o.catalogue = p.value(cat);
    o.lockPath = p.value(lock);
    o.programFolder = carpetaRecursos();
    return o;
}

int ejecutarTomeo(QApplication &app, const OpcionesArranque &op)
{
    PeticionFin fin;
    // 1. One copy only.
    InstanciaUnica instancia(op.lockPath);
    if (instancia.resultado() != InstanciaUnica::Resultado::Primera) {
        const bool running = instancia.resultado() == InstanciaUnica::Resultado::YaEnMarcha;
        ui::information(nullptr, QStringLiteral("Tomeo"), running ? InstanciaUnica::mensajeYaEnMarcha() : InstanciaUnica::mensajeError());
        return 1;
    }

    // 2. The catalogue and its settings rows.
    Catalogue cat;
    const QString path = op.catalogue.isEmpty() ? rutaCatalogoPorDefecto() : op.catalogue;
    const ConnectionSettings ajustes = ConnectionSettings::load();
    if (!ofrecerCatalogoNuevo(path, ajustes, !op.catalogue.isEmpty()))
        return 2;
    QString error;
    prestarAyudasActualizacion();
    if (!cat.abrir(path, ajustes, &error)) {
        // The language chosen is kept in the catalogue, which could not be read.
        idiomaDelSistema();
        const ActualizacionEsquema &act = cat.actualizacion();
        QString texto = textoNoSeAbre(QDir::toNativeSeparators(path));
        if (!act.ok()) {
            texto = textoMotivo(Motivo::ActualizacionFallida, {QDir::toNativeSeparators(path)});
            if (act.copiaGuardada)
                texto += QLatin1Char('\n') + textoMotivo(Motivo::CopiaActualizacion, {QDir::toNativeSeparators(act.copia)});
        }
        ui::errorCatalogo(nullptr, QStringLiteral("Tomeo"), DatabaseError(error), texto);
        return 2;
    }
    const bool soloLectura = cat.conexion().soloLectura();
    setCatalogoCambiado(false);
    // What a restore or a compaction killed half-way left beside the catalogue.
    if (!soloLectura)
        quitarRestos(path);

    // 3-5. Splash (hidden for now) and main window.
    auto splash = std::make_unique<TF_Splash>();
    Dataset &set = *cat.DMMain->T_SETTINGS;
    set.first();
    const bool showInitial = set.fieldByName("SHOWINITIALWIN").asString() == QLatin1String("S");
    TF_Main main(cat);
    // 6. The look chosen in the settings.
    SkinManager skins;
    skins.setFolder(QDir(op.programFolder).filePath(QStringLiteral("Skins/")));
    auto aplicarSkinGuardado = [&skins, &cat, soloLectura] {
        Dataset &s = *cat.DMMain->T_SETTINGS;
        s.first();
        const DecisionSkin d = skins.aplicar(s.fieldByName("TOMEOSKINOPTIONS").asInteger(), s.fieldByName("SHOWSKINS").asString());
        if (d.reparado && !soloLectura) {
            QString err;
            if (!runOperation(cat.conexion(), [&] {
                    s.edit();
                    s.fieldByName("TOMEOSKINOPTIONS").setAsInteger(d.indice);
                    s.post();
                }, &err))
                ui::errorCatalogo(nullptr, QStringLiteral("Tomeo"), DatabaseError(err));
        }
    };
    aplicarSkinGuardado();
    main.aplicarSkin = aplicarSkinGuardado;
    // 7. Application title.
    QApplication::setApplicationDisplayName(QStringLiteral("Tomeo"));

    // 8. First-run language window.
    if (showInitial && !soloLectura) { // its choices could not be kept
        TF_InitialWin w(*cat.DMMain);
        w.ejecutar();
        if (fin.pedida())
            return 0;
    }
    // 9. Splash.
    Dataset &aux = *cat.DMMain->T_AUXGEN;
    aux.first();
    if (aux.fieldByName("SPLASHINISHOW").asString() == QLatin1String("S")) {
        splash->show();
        splash->repaint();
        app.processEvents();
    }
    // 10. The other data modules.
    if (!ui::protegido(nullptr, QStringLiteral("Tomeo"), [&] { cat.crearModulos(); }))
        return 2;
    app.processEvents(); // a request to end while starting
    if (fin.pedida())
        return 0;
    // 11. Splash away; run.
    splash.reset();
    main.abrirAyuda = [](const QString &page) { abrirAyuda(page); };
    // The exit reminder: the backup window, as the settings ask for it.
    main.abrirBackup = [&main, &cat] { abrirBackup(&main, cat, [&main] { main.catalogoSustituido(); }); };
    fin.setVentanaPrincipal(&main);
    main.show();
    return app.exec();
}

} // namespace tomeo
