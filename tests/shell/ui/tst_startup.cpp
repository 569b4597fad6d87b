#include "tests/TestSupport.h"
#include "catalogue_db/Esquema.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/Instalacion.h"
#include "kit/Dialogs.h"
#include "kit/VentanaBase.h"
#include "shell/Session.h"
#include "shell/ui/Startup.h"
#include "shell/ui/U_InitialWin.h"
#include "shell/ui/PanelLibreria.h"
#include "shell/ui/PanelLibros.h"
#include "shell/ui/U_Main.h"
#include "languages/Idioma.h"
#include "catalogue_db/Fallos.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace tomeo;

class TestStartup : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    Catalogue *m_cat = nullptr;

    QVariant value(const QString &sql) { return m_db->scalar(sql); }

private slots:
    void initTestCase() { ui::setTestMode(true); }
    void init()
    {
        ui::clearShownMessages();
        setIdiomaActual(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>(false);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
    }
    void cleanup() { m_db.reset(); }

    // The language window starts undecided and takes the chosen language's texts.
    void initialWindow()
    {
        TF_InitialWin w(*m_cat->DMMain);
        w.show();
        QCOMPARE(w.windowTitle(), QString("Tomeo"));
        QVERIFY(w.RB_Espanol->isChecked());
        QCOMPARE(w.BB_Aceptar->text(), QString("Cancelar"));
        QVERIFY(!w.BB_Aceptar->isEnabled());
        QVERIFY(w.CheckBox1->isChecked()); // SHOWINITIALHELP is "S" in a new catalogue
        QVERIFY(!w.CheckBox2->isChecked());
        QVERIFY(w.findChild<QLabel *>() && w.findChild<QLabel *>()->text() == "Elija un idioma     -     Choose a language");
        // Before any click the boxes already say what they do.
        QCOMPARE(w.CheckBox1->text(), QString::fromUtf8("Mostrar la ayuda de Tomeo al entrar en la aplicación"));
        QCOMPARE(w.CheckBox2->text(), QString("No volver a mostrar esta ventana"));

        QTest::mouseClick(w.RB_English, Qt::LeftButton);
        QCOMPARE(w.CheckBox1->text(), QString("Show help of Tomeo when entering the application"));
        QCOMPARE(w.CheckBox2->text(), QString("Not show this window again"));
        QCOMPARE(w.BB_Aceptar->text(), QString("Accept"));
        QVERIFY(w.BB_Aceptar->isEnabled());
        QTest::mouseClick(w.RB_Espanol, Qt::LeftButton);
        QCOMPARE(w.CheckBox1->text(), QString::fromUtf8("Mostrar la ayuda de Tomeo al entrar en la aplicación"));
        QCOMPARE(w.BB_Aceptar->text(), QString("Aceptar"));
        QTest::mouseClick(w.RB_English, Qt::LeftButton);
        w.CheckBox1->setChecked(false);
        w.CheckBox2->setChecked(true);
        QTest::keyClick(&w, Qt::Key_Escape); // no way out but the button
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.BB_Aceptar, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(value("SELECT TOMEOIDIOMAOPTIONS FROM SETTINGS").toInt(), 2);
        QCOMPARE(value("SELECT SHOWINITIALHELP FROM SETTINGS").toString(), QString("N"));
        QCOMPARE(value("SELECT SHOWINITIALWIN FROM SETTINGS").toString(), QString("N"));
    }

    // Opened in English, the boxes read in English before any click.
    void initialWindowInEnglish()
    {
        aplicarTextosIdioma(IdiomaIng);
        TF_InitialWin w(*m_cat->DMMain);
        QCOMPARE(w.CheckBox1->text(), QString("Show help of Tomeo when entering the application"));
        QCOMPARE(w.CheckBox2->text(), QString("Not show this window again"));
        aplicarTextosIdioma(IdiomaCas);
        QCOMPARE(w.CheckBox1->text(), QString::fromUtf8("Mostrar la ayuda de Tomeo al entrar en la aplicación"));
    }

    // The main window's first show loads the books, counts the session; closing records
    // the end, the size and, with an unchanged catalogue, offers no backup.
    void mainWindowSessionLifecycle()
    {
        m_db->exec("UPDATE SETTINGS SET TOMEOIDIOMAOPTIONS = 2, SHOWINITIALHELP = 'S'");
        m_cat->DMMain->T_SETTINGS->refresh();
        m_cat->crearModulos();
        setCatalogoCambiado(false);
        TF_Main w(*m_cat);
        int backups = 0;
        QStringList helpPages;
        w.abrirBackup = [&] { ++backups; };
        w.abrirAyuda = [&](const QString &p) { helpPages << p; };
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QString("Tomeo  ->  Books"));
        QCOMPARE(value("SELECT SESIONNUM FROM AUXGEN").toInt(), 1);
        // Every environment list is loaded in the orders of the settings.
        QCOMPARE(m_cat->DM_TitAnd_PUIP->Q_TITULOS->sql(), (QStringList{"Select * From TITULOS", "Order By NOMTIT"}));
        QCOMPARE(m_cat->DMTemColCla->Q_TEMAS->sql(), QStringList{"Select * From TEMAS Order By NOMTEMA"});
        QCOMPARE(m_cat->DMTomeo->Q_EDITORIALES->sql(), QStringList{"Select * From EDITORIALES Order By NOMEDITOR"});
        QCOMPARE(m_cat->DM_TitAnd_PUIP->Q_IDIOMAS->sql(), QStringList{"Select * From IDIOMAS Order By NumTotVol Desc"});
        // 1030 x 747, or less on a screen without that room (this one is 800 x 600).
        QCOMPARE(w.minimumSize(), QSize(1030, 747).boundedTo(w.screen()->availableGeometry().size()));
        QVERIFY(w.minimumHeight() <= w.screen()->availableGeometry().height());
        QTRY_COMPARE(helpPages, QStringList{"Introduction"});
        QCOMPARE(w.PanelLib->Label_NumLib->text(), QString("In the list: 0"));
        aplicarTextosIdioma(IdiomaCas); // the open window re-texts itself
        QCOMPARE(w.windowTitle(), QString("Tomeo  ->  Libros"));
        QCOMPARE(w.PanelLib->DBGrid_Lib->model()->headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("Título"));
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(w.PanelLib->DBGrid_Lib->model()->headerData(0, Qt::Horizontal).toString(), QString("Number"));
        w.resize(1100, 780); // within the screen and above the minimum where the screen allows
        const QSize size = w.size();
        w.close();
        QCOMPARE(backups, 0);
        QCOMPARE(value("SELECT FORMMAINWIDTH FROM SETTINGS").toInt(), size.width());
        QCOMPARE(value("SELECT FORMMAINHEIGHT FROM SETTINGS").toInt(), size.height());
        QVERIFY(value("SELECT FECHAULTIMA FROM AUXGEN").toDateTime().date() == QDate::currentDate());
        QVERIFY(m_cat->DMTomeo == nullptr);
    }

    // A second start while the first runs ends at once with the English message.
    void secondInstanceEnds()
    {
        QTemporaryDir dir;
        const QString lock = dir.filePath("tomeo.lock");
        InstanciaUnica first(lock);
        OpcionesArranque op;
        op.catalogue = m_db->path();
        op.lockPath = lock;
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        QCOMPARE(ejecutarTomeo(*app, op), 1);
        QCOMPARE(ui::shownMessages(), QStringList{"Tomeo|This application already running."});
        QCOMPARE(value("SELECT SESIONNUM FROM AUXGEN").toInt(), 0);
    }

    // A catalogue that cannot be opened is reported and the program ends cleanly.
    void unreadableCatalogueEnds()
    {
        QTemporaryDir dir;
        QFile junk(dir.filePath("TOMEO.GDB"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("this is not a database");
        junk.close();
        OpcionesArranque op;
        op.catalogue = junk.fileName();
        op.lockPath = dir.filePath("tomeo.lock");
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        QCOMPARE(ejecutarTomeo(*app, op), 2);
        // Said in plain words (the system's language decides, the catalogue's
        // setting being out of reach), with the engine's text as the details.
        aplicarTextosIdioma(IdiomaIng);
        const QString esperado = "Tomeo|The catalogue " + QDir::toNativeSeparators(junk.fileName()) + " could not be opened.\n\n"
                                 + explicarFallo(Fallo::Danado) + "\n--\n";
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY2(ui::shownMessages().first().startsWith(esperado), qPrintable(ui::shownMessages().first()));
        QVERIFY(ui::shownMessages().first().contains("Error opening database"));
        aplicarTextosIdioma(IdiomaCas);
    }

    // A catalogue named on the command line that is not there: the program asks
    // whether to make a new one there. "No" ends as before (the file cannot be
    // found, said in plain words); "Yes" makes it, empty, and the program starts on it.
    void catalogoQueNoExiste()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath("nueva/cat.fdb");
        OpcionesArranque op;
        op.catalogue = ruta;
        op.lockPath = dir.filePath("tomeo.lock");
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        ui::setNextAnswer(false);
        QCOMPARE(ejecutarTomeo(*app, op), 2);
        QVERIFY(!QFileInfo::exists(ruta));
        // In the system's language, as the program chose it.
        const QString pregunta = "Tomeo|" + QCoreApplication::translate("tomeo::Startup", "No hay ningún catálogo en %1.\n\n"
                                                                                          "¿Crear ahí un catálogo nuevo, vacío?")
                                                .arg(QDir::toNativeSeparators(ruta));
        QCOMPARE(ui::shownMessages().size(), 2);
        QCOMPARE(ui::shownMessages().first(), pregunta);
        QVERIFY2(ui::shownMessages().last().startsWith("Tomeo|" + QCoreApplication::translate("tomeo::Startup", "No se ha podido abrir el catálogo %1.")
                                                                         .arg(QDir::toNativeSeparators(ruta))),
                 qPrintable(ui::shownMessages().last()));
        for (int idioma : {int(IdiomaCas), int(IdiomaIng)}) {
            aplicarTextosIdioma(idioma);
            QVERIFY(QCoreApplication::translate("tomeo::Startup", "No hay ningún catálogo en %1.\n\n¿Crear ahí un catálogo nuevo, vacío?")
                        .startsWith(idioma == IdiomaCas ? "No hay" : "There is no catalogue"));
        }

        ui::clearShownMessages();
        ui::setNextAnswer(true);
        alAbrirVentana(QStringLiteral("F_InitialWin"), [](QDialog *d) {
            auto *w = qobject_cast<TF_InitialWin *>(d);
            QVERIFY(w);
            QTest::mouseClick(w->RB_Espanol, Qt::LeftButton);
            QTest::mouseClick(w->BB_Aceptar, Qt::LeftButton);
        });
        // Once the main window is up, the user closes it.
        QTimer cerrar;
        connect(&cerrar, &QTimer::timeout, this, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *m = qobject_cast<TF_Main *>(w); m && m->isVisible()) {
                    m->close();
                    QCoreApplication::quit();
                }
        });
        cerrar.start(100);
        QCOMPARE(ejecutarTomeo(*app, op), 0);
        cerrar.stop();
        QCOMPARE(ui::shownMessages(), QStringList{pregunta});
        Connection c;
        QString error;
        QVERIFY2(c.open(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
        QSqlQuery q(c.db());
        QVERIFY(q.exec("SELECT SESIONNUM FROM AUXGEN") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(q.exec("SELECT COUNT(*) FROM TITULOS") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        c.close();

        // Installed, the first run makes the default catalogue in the user's
        // data folder without asking (its folders are not there yet either).
        QDir(dir.path()).mkpath("usr/bin");
        QDir(dir.path()).mkpath("usr/share");
        QVERIFY(QFile::link(TOMEO_BUILD_DIR, dir.filePath("usr/share/tomeo"))); // its skins and translations
        qputenv("XDG_DATA_HOME", dir.filePath("datos").toUtf8());
        setCarpetaPrograma(dir.filePath("usr/bin"));
        const QString porDefecto = dir.filePath("datos/Tomeo/Data/TOMEO.GDB");
        QCOMPARE(rutaCatalogoPorDefecto(), porDefecto);
        ui::clearShownMessages();
        OpcionesArranque instalado;
        instalado.lockPath = op.lockPath;
        instalado.programFolder = carpetaRecursos();
        alAbrirVentana(QStringLiteral("F_InitialWin"), [](QDialog *d) {
            auto *w = qobject_cast<TF_InitialWin *>(d);
            QVERIFY(w);
            QTest::mouseClick(w->RB_Espanol, Qt::LeftButton);
            QTest::mouseClick(w->BB_Aceptar, Qt::LeftButton);
        });
        cerrar.start(100);
        QCOMPARE(ejecutarTomeo(*app, instalado), 0);
        cerrar.stop();
        setCarpetaPrograma({});
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(ui::shownMessages(), QStringList{});
        QVERIFY(QFileInfo::exists(porDefecto));
        aplicarTextosIdioma(IdiomaCas);
    }

    // A request to end (SIGTERM, as a logout or `kill` sends it) ends the program
    // whatever is on show: an early box nobody answers (offscreen, nobody clicks),
    // the first-run language window, or the main window, which then closes as the
    // user would and records the end of the session.
    void terminarEnCadaMomento_data()
    {
        QTest::addColumn<QString>("momento");
        QTest::addColumn<int>("codigo");
        QTest::newRow("already running box") << "enMarcha" << 1;
        QTest::newRow("unreadable catalogue box") << "danado" << 2;
        QTest::newRow("first-run language window") << "idioma" << 0;
        QTest::newRow("main window") << "principal" << 0;
    }
    void terminarEnCadaMomento()
    {
        QFETCH(QString, momento);
        QFETCH(int, codigo);
        const QString programa = QString::fromUtf8(TOMEO_BUILD_DIR "/tomeo");
        QVERIFY2(QFileInfo(programa).isExecutable(), "build the tomeo target first");
        m_db.reset();
        test::TempCatalogue f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        QTemporaryDir dir;
        const QString lock = dir.filePath("tomeo.lock");
        std::unique_ptr<InstanciaUnica> otraCopia;
        QString catalogo = f.path();
        const auto ajustar = [&](const QString &sql) {
            Connection c;
            QString error;
            QVERIFY2(c.open(f.path(), ConnectionSettings::defaults(), &error), qPrintable(error));
            QSqlQuery q(c.db());
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        };
        if (momento == "enMarcha") {
            otraCopia = std::make_unique<InstanciaUnica>(lock);
            QVERIFY(otraCopia->resultado() == InstanciaUnica::Resultado::Primera);
        } else if (momento == "danado") {
            catalogo = dir.filePath("TOMEO.GDB");
            QFile junk(catalogo);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write("this is not a database");
        } else {
            // No splash, no help and no backup window to get in the way.
            ajustar(QStringLiteral("UPDATE SETTINGS SET SHOWINITIALWIN = '%1', SHOWINITIALHELP = 'N', SHOWBACKUPFORM = 2")
                        .arg(momento == "idioma" ? "S" : "N"));
            ajustar("UPDATE AUXGEN SET SPLASHINISHOW = 'N'");
        }

        QProcess tomeo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", dir.filePath("config")); // the user's own settings stay out of it
        tomeo.setProcessEnvironment(env);
        tomeo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tomeo.start(programa, {"--catalogue", catalogo, "--instance-lock", lock});
        QVERIFY(tomeo.waitForStarted());
        // Time to reach what is to be on show (the main window: past the start of the engine).
        QTest::qWait(momento == "principal" ? 4000 : 1500);
        QCOMPARE(tomeo.state(), QProcess::Running);
        QElapsedTimer reloj;
        reloj.start();
        tomeo.terminate();
        const bool termino = tomeo.waitForFinished(5000);
        if (!termino) {
            tomeo.kill();
            tomeo.waitForFinished();
        }
        QVERIFY2(termino, "still running 5 s after SIGTERM");
        QVERIFY2(reloj.elapsed() < 3000, qPrintable(QString::number(reloj.elapsed())));
        QCOMPARE(tomeo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tomeo.exitCode(), codigo);

        if (momento == "principal" || momento == "idioma") {
            Connection c;
            QString error;
            QVERIFY2(c.open(f.path(), ConnectionSettings::defaults(), &error), qPrintable(error));
            QSqlQuery q(c.db());
            QVERIFY(q.exec("SELECT SESIONNUM, FECHAULTIMA FROM AUXGEN") && q.next());
            if (momento == "principal") {
                QCOMPARE(q.value(0).toInt(), 1);
                QVERIFY(q.value(1).toDateTime().date() == QDate::currentDate());
                QVERIFY(q.exec("SELECT FORMMAINWIDTH FROM SETTINGS") && q.next());
                QVERIFY(q.value(0).toInt() > 0);
            } else {
                QCOMPARE(q.value(0).toInt(), 0); // ended before the main window: no session
            }
        }
    }

    // A catalogue the user may only read opens for reading: one notice, the
    // title says so, the session is not recorded and closing asks nothing.
    void readOnlyCatalogueOpensForReading()
    {
        m_db.reset();
        test::TempCatalogue f;
        QVERIFY(f.ok());
        QVERIFY(QFile::setPermissions(f.path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        Catalogue cat;
        QString error;
        QVERIFY2(cat.abrir(f.path(), ConnectionSettings::defaults(), &error), qPrintable(error));
        cat.crearModulos();
        QVERIFY(cat.conexion().soloLectura());
        {
            TF_Main w(cat);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(ui::shownMessages().size(), 1);
            QVERIFY2(ui::shownMessages().first().contains(QString::fromUtf8("es de solo lectura. Se ha abierto para consulta")),
                     qPrintable(ui::shownMessages().first()));
            QCOMPARE(w.windowTitle(), QString("Tomeo  ->  Libros  [solo lectura]"));
            aplicarTextosIdioma(IdiomaIng);
            QCOMPARE(w.windowTitle(), QString("Tomeo  ->  Books  [read-only]"));
            aplicarTextosIdioma(IdiomaCas);
            w.close();
        }
        QCOMPARE(ui::shownMessages().size(), 1);
        Connection c;
        QVERIFY(c.open(f.path(), ConnectionSettings::defaults(), &error));
        QSqlQuery q(c.db());
        QVERIFY(q.exec("SELECT SESIONNUM FROM AUXGEN") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    // A catalogue made by a newer version opens for reading, with a notice that says why.
    void newerCatalogueOpensForReading()
    {
        m_db.reset();
        test::TempCatalogue f;
        QVERIFY(f.ok());
        QString error;
        {
            Connection c;
            QVERIFY2(c.open(f.path(), ConnectionSettings::defaults(), &error), qPrintable(error));
            QVERIFY2(runOperation(c, [&] { ejecutarSql(c, sentenciaVersion(kVersionEsquema + 1)); }, &error), qPrintable(error));
        }
        Catalogue cat;
        QVERIFY2(cat.abrir(f.path(), ConnectionSettings::defaults(), &error), qPrintable(error));
        cat.crearModulos();
        QVERIFY(cat.conexion().soloLectura());
        {
            TF_Main w(cat);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY2(ui::shownMessages().size() == 1, qPrintable(ui::shownMessages().join(QStringLiteral("\n--\n"))));
            QVERIFY2(ui::shownMessages().first().contains(QString::fromUtf8("lo ha hecho una versión más reciente del programa (esquema %1;")
                                                              .arg(kVersionEsquema + 1)),
                     qPrintable(ui::shownMessages().first()));
            QCOMPARE(w.windowTitle(), QString("Tomeo  ->  Libros  [solo lectura]"));
            w.close();
        }
        Connection c;
        QVERIFY(c.open(f.path(), ConnectionSettings::defaults(), &error));
        QSqlQuery q(c.db());
        QVERIFY(q.exec("SELECT SESIONNUM FROM AUXGEN") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
