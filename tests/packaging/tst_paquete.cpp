// The Debian package: built from this build folder, its contents, Debian's own
// checks on it, and the programs run from the unpacked files finding what they
// ship under share/tomeo.
#include "catalogue_db/Instalacion.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;

namespace {

// Result of one child run. rc stays -1 when the run timed out or the program did not exit
// normally, so any check that rc is 0 fails in both cases.
struct Salida
{
    int rc = -1;
    QString out, err;
};

// Runs a program with the given environment and waits up to five minutes (300000 ms). If it has
// not finished by then, it kills the program, waits for it to end, and returns only an error
// naming it, with rc -1 and no output. Otherwise both streams are read as UTF-8 once the process
// has ended.
Salida correr(const QString &programa, const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programa, args);
    Salida s;
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        s.err = QStringLiteral("timed out: ") + programa;
        return s;
    }
    // After a crash Qt reports CrashExit and the exit code means nothing, so -1 stands in for it.
    s.rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.out = QString::fromUtf8(p.readAllStandardOutput());
    s.err = QString::fromUtf8(p.readAllStandardError());
    return s;
}

// True when the program is found on PATH.
bool hay(const QString &programa) { return !QStandardPaths::findExecutable(programa).isEmpty(); }

} // namespace

// initTestCase builds the package and unpacks it once; every later test reads m_deb or m_raiz, so
// none of them is meaningful if it failed. The temporary folder, with the package and the unpacked
// tree, lives as long as the test object.
class TstPaquete : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Full path of the one .deb cpack wrote into m_dir.
    QString m_deb;
    QString m_raiz; // the package unpacked

private slots:
    // A missing tool fails the whole run rather than skipping it, so a machine without them cannot
    // pass by omission.
    void initTestCase()
    {
        for (const char *p : {"cpack", "dpkg-deb", "lintian", "desktop-file-validate", "appstreamcli", "man"})
            if (!hay(QLatin1String(p)))
                QFAIL(qPrintable(QStringLiteral("%1 is not installed (tools/common.sh installs it)").arg(QLatin1String(p))));
        // cpack takes the CPackConfig.cmake of the build folder fixed at compile time, and -B
        // sends the package into the temporary folder.
        const Salida s = correr(QStringLiteral("cpack"), {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                                          QStringLiteral(TOMEO_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), m_dir.path()});
        QVERIFY2(s.rc == 0, qPrintable(s.out + s.err));
        const QStringList debs = QDir(m_dir.path()).entryList({QStringLiteral("tomeo_*_amd64.deb")});
        // Exactly one package must come out, named with the version the program reports, e.g.
        // version 1.2.3 gives tomeo_1.2.3_amd64.deb. QCOMPARE returns on failure, so debs.first()
        // below is only reached with one entry.
        QCOMPARE(debs, QStringList{QStringLiteral("tomeo_%1_amd64.deb").arg(versionPrograma())});
        m_deb = m_dir.filePath(debs.first());
        m_raiz = m_dir.filePath(QStringLiteral("raiz"));
        // dpkg-deb -x unpacks the data files into raiz without installing anything; the later
        // tests run the programs and read the files from there.
        QCOMPARE(correr(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_raiz}).rc, 0);
    }

    // Everything the program reads is in the package, where it looks for it.
    void contenido()
    {
        // dpkg-deb -c lists the archive like tar -tv, with the path as the last space-separated
        // field of each line. Directories end in '/', which is why the help folders are expected
        // with a trailing slash.
        const Salida s = correr(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), m_deb});
        QCOMPARE(s.rc, 0);
        const QString id = QStringLiteral("net.tomeo.Tomeo");
        QStringList esperados{QStringLiteral("./usr/bin/tomeo"),
                              QStringLiteral("./usr/bin/tomeo-cli"),
                              QStringLiteral("./usr/share/tomeo/Skins/Plantilla.qss"),
                              QStringLiteral("./usr/share/tomeo/Help/HelpFiles_00/"),
                              QStringLiteral("./usr/share/tomeo/Help/HelpFiles_02/"),
                              QStringLiteral("./usr/share/tomeo/Imagenes/Ninguno.jpg"),
                              QStringLiteral("./usr/share/tomeo/translations/tomeo_en.qm"),
                              QStringLiteral("./usr/share/applications/%1.desktop").arg(id),
                              QStringLiteral("./usr/share/metainfo/%1.metainfo.xml").arg(id),
                              QStringLiteral("./usr/share/icons/hicolor/scalable/apps/%1.svg").arg(id),
                              QStringLiteral("./usr/share/man/man1/tomeo.1.gz"),
                              QStringLiteral("./usr/share/man/man1/tomeo-cli.1.gz"),
                              QStringLiteral("./usr/share/bash-completion/completions/tomeo-cli"),
                              QStringLiteral("./usr/share/doc/tomeo/copyright"),
                              QStringLiteral("./usr/share/doc/tomeo/changelog.gz")};
        // One PNG icon per size, e.g. 48 gives
        // ./usr/share/icons/hicolor/48x48/apps/net.tomeo.Tomeo.png.
        for (int n : {16, 22, 24, 32, 48, 64, 128, 256})
            esperados << QStringLiteral("./usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(n).arg(id);
        QStringList rutas;
        for (const QString &l : s.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            rutas << l.section(QLatin1Char(' '), -1);
        for (const QString &e : esperados)
            QVERIFY2(rutas.contains(e), qPrintable(e));
        // Nothing of the build tree or the tests goes in.
        for (const QString &r : rutas)
            QVERIFY2(!r.contains(QLatin1String("tst_")) && !r.contains(QLatin1String("bench")) && !r.endsWith(QLatin1String(".a")), qPrintable(r));

        // dpkg-deb -f prints the named control fields as "Field: value" lines. Each dependency is
        // matched as a substring, so version constraints or alternatives written beside a name do
        // not matter.
        const Salida control = correr(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, QStringLiteral("Depends"), QStringLiteral("Version")});
        for (const char *d : {"firebird3.0-server-core", "libqt6sql6-ibase", "libqt6widgets6", "libfbclient2", "iso-codes", "qt6-translations-l10n"})
            QVERIFY2(control.out.contains(QLatin1String(d)), qPrintable(control.out));
        QVERIFY2(control.out.contains(QStringLiteral("Version: ") + versionPrograma()), qPrintable(control.out));
    }

    // Debian's and freedesktop's own checks.
    void validadores()
    {
        // With --fail-on error lintian exits nonzero on errors, and its output is also searched
        // for lines starting "E: ". Warnings are allowed through.
        const Salida l = correr(QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error"), m_deb});
        QVERIFY2(l.rc == 0 && !QRegularExpression(QStringLiteral("^E: "), QRegularExpression::MultilineOption).match(l.out).hasMatch(),
                 qPrintable(l.out + l.err));
        const Salida d = correr(QStringLiteral("desktop-file-validate"),
                                {m_raiz + QStringLiteral("/usr/share/applications/net.tomeo.Tomeo.desktop")});
        // desktop-file-validate can exit 0 and still print hints, so its output must also be
        // empty.
        QVERIFY2(d.rc == 0 && d.out.trimmed().isEmpty(), qPrintable(d.out + d.err));
        // --no-net keeps appstreamcli from checking URLs, so the result does not depend on a
        // network.
        const Salida a = correr(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                                 m_raiz + QStringLiteral("/usr/share/metainfo/net.tomeo.Tomeo.metainfo.xml")});
        QVERIFY2(a.rc == 0, qPrintable(a.out + a.err));
    }

    // The unpacked programs: their version, their help, and the English texts
    // found under share/tomeo rather than beside the program.
    void programasInstalados()
    {
        const QString bin = m_raiz + QStringLiteral("/usr/bin/");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the graphical program start and answer --version without a
        // display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const Salida v = correr(bin + QStringLiteral("tomeo"), {QStringLiteral("--version")}, env);
        QCOMPARE(v.rc, 0);
        // After trimming, the output must be exactly "Tomeo " followed by the version.
        QCOMPARE(v.out.trimmed(), QStringLiteral("Tomeo ") + versionPrograma());
        QCOMPARE(correr(bin + QStringLiteral("tomeo-cli"), {QStringLiteral("--version")}).out.trimmed(),
                 QStringLiteral("tomeo-cli ") + versionPrograma());

        // init on m_raiz, a folder that exists, must fail with exit 1. With --lang en the English
        // "already exists" message is expected, which the comment above says must come from
        // share/tomeo in the unpacked tree.
        const Salida noHay = correr(bin + QStringLiteral("tomeo-cli"),
                                    {QStringLiteral("init"), m_raiz, QStringLiteral("--lang"), QStringLiteral("en")});
        QCOMPARE(noHay.rc, 1);
        QVERIFY2(noHay.err.contains(QLatin1String("already exists")), qPrintable(noHay.err));
    }

    // Every command of tomeo-cli's help has its place in the man page.
    void paginaDeManual()
    {
        const Salida h = correr(m_raiz + QStringLiteral("/usr/bin/tomeo-cli"), {QStringLiteral("--help")});
        QCOMPARE(h.rc, 0);
        QSet<QString> comandos;
        // Each "tomeo-cli <word>" in the help counts as a command, e.g. "tomeo-cli init" gives
        // init. The set drops repeats when the help names a command in several lines.
        const QRegularExpression re(QStringLiteral("tomeo-cli ([a-z][a-z-]+)"));
        for (auto it = re.globalMatch(h.out); it.hasNext();)
            comandos.insert(it.next().captured(1));
        // Requiring at least ten commands keeps a changed help layout from leaving the set nearly
        // empty, which would let the man page check pass with nothing to check.
        QVERIFY(comandos.size() >= 10);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A 200-column width stops man from wrapping or hyphenating a command or option across
        // lines, which would break the searches below.
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
        // man -l formats the given file directly instead of looking the page up by name.
        const Salida m = correr(QStringLiteral("man"), {QStringLiteral("-l"), m_raiz + QStringLiteral("/usr/share/man/man1/tomeo-cli.1.gz")}, env);
        QCOMPARE(m.rc, 0);
        // A command must start an indented line of the rendered page. \b stops a name from
        // matching a longer word, and escape keeps a '-' in a name literal.
        for (const QString &c : std::as_const(comandos))
            QVERIFY2(QRegularExpression(QStringLiteral("^\\s+%1\\b").arg(QRegularExpression::escape(c)), QRegularExpression::MultilineOption)
                         .match(m.out)
                         .hasMatch(),
                     qPrintable(QStringLiteral("the man page lacks the command ") + c));
        // Each --option in the help only has to appear somewhere in the man page.
        const QRegularExpression opcion(QStringLiteral("(--[a-z][a-z-]+)"));
        for (auto it = opcion.globalMatch(h.out); it.hasNext();) {
            const QString o = it.next().captured(1);
            QVERIFY2(m.out.contains(o), qPrintable(QStringLiteral("the man page lacks the option ") + o));
        }
    }

    // Where the program looks: beside itself in a build folder, under
    // share/tomeo and the user's data folder once installed.
    void lugares()
    {
        QTemporaryDir d;
        QDir(d.path()).mkpath(QStringLiteral("usr/bin"));
        QDir(d.path()).mkpath(QStringLiteral("usr/share/tomeo/Skins"));
        QDir(d.path()).mkpath(QStringLiteral("build/Skins"));
        // XDG_DATA_HOME now points inside the temporary folder, so the user data paths below are
        // built from it. It stays set after this test.
        qputenv("XDG_DATA_HOME", d.filePath(QStringLiteral("datos")).toUtf8());

        // With the program in usr/bin it must count as installed, with resources in the sibling
        // share/tomeo. cleanPath lets a result such as usr/bin/../share/tomeo compare equal.
        setCarpetaPrograma(d.filePath(QStringLiteral("usr/bin")));
        QVERIFY(programaInstalado());
        QCOMPARE(QDir::cleanPath(carpetaRecursos()), d.filePath(QStringLiteral("usr/share/tomeo")));
        // Once installed, the catalogue sits under XDG_DATA_HOME/Tomeo/Data, and its backups go to
        // Tomeo/Backups beside Data.
        QCOMPARE(rutaCatalogoPorDefecto(), d.filePath(QStringLiteral("datos/Tomeo/Data/TOMEO.GDB")));
        QCOMPARE(carpetaCopiasPorDefecto(rutaCatalogoPorDefecto()), d.filePath(QStringLiteral("datos/Tomeo/Backups")));
        // A catalogue elsewhere keeps its backups in its own folder. A path with a host prefix
        // such as servidor:/ gets no backup folder at all.
        QCOMPARE(carpetaCopiasPorDefecto(d.filePath(QStringLiteral("otro/cat.gdb"))), d.filePath(QStringLiteral("otro")));
        QCOMPARE(carpetaCopiasPorDefecto(QStringLiteral("servidor:/datos/cat.gdb")), QString());

        // A build folder counts as not installed: resources, data and backups all sit beside the
        // program.
        setCarpetaPrograma(d.filePath(QStringLiteral("build")));
        QVERIFY(!programaInstalado());
        QCOMPARE(carpetaRecursos(), d.filePath(QStringLiteral("build")));
        QCOMPARE(rutaCatalogoPorDefecto(), d.filePath(QStringLiteral("build/Data/TOMEO.GDB")));
        QCOMPARE(carpetaCopiasPorDefecto(rutaCatalogoPorDefecto()), d.filePath(QStringLiteral("build/Backups")));
        // Clearing the program folder keeps later code from using a temporary folder that is
        // deleted when d goes out of scope.
        setCarpetaPrograma({});
    }
};

// Runs the tests under a core application, with no GUI.
QTEST_GUILESS_MAIN(TstPaquete)
#include "tst_paquete.moc"
