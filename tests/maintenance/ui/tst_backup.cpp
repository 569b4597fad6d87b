/*
 * Tests the backup-and-restore window TF_Backup on a fresh test catalogue made by init, clicking
 * its buttons directly and then reading what it leaves behind: the messages recorded by the dialog
 * test mode, its labels and log, the AUXGEN row and the files on disk. Answers to the window's
 * questions are queued with ui::setNextAnswer before each click, so the queued answers must follow
 * the order in which the window asks. Each restore is compared against a dump of the catalogue
 * taken beforehand, so a refused or failed restore must leave that dump unchanged. The server
 * restore test runs only when a server binary is found.
 */
#include "tests/TestServidor.h"
#include "tests/TestSupport.h"
#include "catalogue_db/CatalogueFile.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/DataModules.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "kit/Dialogs.h"
#include "languages/Idioma.h"
#include "maintenance/CopiaSeguridad.h"
#include "maintenance/ui/U_Backup.h"
#include "titles/AltaTitulo.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;

// The backup window: a backup that clears the changed flag only when whole, a
// failed one that says so, a restore over the catalogue in use that the lists
// then show, a refused or failed one that changes nothing; texts in both languages.
class TestBackup : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    // Reads one column of the single AUXGEN row as text; this is where the window keeps its last
    // backup and restore details. The column name is pasted into the SQL unquoted, so only fixed
    // literal names are passed.
    QString auxgen(const char *col) { return m_db->scalar(QStringLiteral("SELECT %1 FROM AUXGEN").arg(QLatin1String(col))).toString(); }

    // Adds the author once and then n books by that author, titled prefix plus index: n = 4 with
    // "Ajeno" gives "Ajeno 0" to "Ajeno 3". The author step runs on every call, so a second call
    // on the same catalogue repeats it.
    static void libros(Catalogue &cat, int n, const QString &prefijo)
    {
        DatosAutor a;
        a.nombre = QStringLiteral("Borges");
        altaAutor(cat, a);
        for (int i = 0; i < n; ++i) {
            DatosLibro d;
            d.titulo = QStringLiteral("%1 %2").arg(prefijo).arg(i);
            d.autores = {QStringLiteral("Borges")};
            grabarLibro(cat, d);
        }
    }

private slots:
    // In test mode, dialogs record "title|text" instead of showing anything and take their answers
    // from setNextAnswer. Messages are cleared and Spanish texts applied so every test starts from
    // the same expectations; the new catalogue then gets one book, "Propio 0".
    void init()
    {
        ui::setTestMode(true);
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        // On failure QVERIFY2 returns from init, so the catalogue is not filled when it could not
        // be made.
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        libros(m_db->cat(), 1, QStringLiteral("Propio"));
    }
    // The catalogue is dropped before the next test builds its own, and Spanish is set again in
    // case a test switched to English.
    void cleanup()
    {
        m_db.reset();
        aplicarTextosIdioma(IdiomaCas);
    }

    // One row per language: window title, both tab captions and the three button captions, in the
    // order textos compares them.
    void textos_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("es") << int(IdiomaCas)
                            << QStringList{"Tomeo - Copias de seguridad (Guardar/Restaurar)", "Guardar copia", "Restaurar copia",
                                           "Copiar", "Restaurar", "Salir"};
        QTest::newRow("en") << int(IdiomaIng)
                            << QStringList{"Tomeo - Backup (Save/Restore)", "Backup", "Restore", "Copy", "Restore", "Exit"};
    }
    void textos()
    {
        QFETCH(int, idioma);
        QFETCH(QStringList, esperado);
        // The language is applied before the window is built, so the comparison checks the
        // captions it takes at construction.
        aplicarTextosIdioma(idioma);
        TF_Backup w(m_db->cat());
        QCOMPARE((QStringList{w.windowTitle(), w.sPageControl->tabText(0), w.sPageControl->tabText(1), w.sBtnCopiarBackup->text(),
                              w.sBtnRestoreBackup->text(), w.BB_Salir->text()}),
                 esperado);
        // Each button waits for both of its boxes.
        w.sDirectoryEditCopy->clear();
        // Clearing only the folder box turns the copy button off, and setting it turns it back on,
        // so the copy tab's other box already holds a value when the window opens.
        QVERIFY(!w.sBtnCopiarBackup->isEnabled());
        w.sDirectoryEditCopy->setText(QStringLiteral("/tmp"));
        QVERIFY(w.sBtnCopiarBackup->isEnabled());
        w.sFilenameEditRestore->clear();
        QVERIFY(!w.sBtnRestoreBackup->isEnabled());
    }

    // A failed backup and then a good one, both with the catalogue marked as changed. The first
    // window lives in its own block; the values it stored are then read from AUXGEN and from a
    // second window.
    void copia()
    {
        QTemporaryDir dir;
        // The flag is set first so the test can show that only a whole backup clears it.
        setCatalogoCambiado(true);
        {
            TF_Backup w(m_db->cat());
            // A folder that cannot be made: said so, no file, the flag stays.
            w.sDirectoryEditCopy->setText(dir.filePath("a/b"));
            // A nested "a/b" folder is expected to fail. The recorded message starts with the
            // window title, a pipe, then the failure text.
            w.sBtnCopiarBackupClick();
            QCOMPARE(ui::shownMessages().size(), 1);
            QVERIFY(ui::shownMessages().first().startsWith("Tomeo - Copias de seguridad (Guardar/Restaurar)|No se ha podido hacer"));
            QVERIFY(catalogoCambiado());
            // ultimaCopia stays empty when no file was written.
            QVERIFY(w.ultimaCopia().isEmpty());
            // Cleared so the next check can require that a good backup records no message at all.
            ui::clearShownMessages();

            w.sDirectoryEditCopy->setText(dir.filePath("copias"));
            w.sBtnCopiarBackupClick();
            QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
            // The file is named by nombreCopia from today's date, inside the chosen folder;
            // "copias" does not exist beforehand, so the window creates it.
            QCOMPARE(w.ultimaCopia(), QDir(dir.filePath("copias")).filePath(nombreCopia(QDate::currentDate())));
            QVERIFY(QFileInfo(w.ultimaCopia()).size() > 0);
            QVERIFY(!catalogoCambiado());
            // isVisibleTo checks visibility relative to the window, which is never shown.
            QVERIFY(w.Label_ResultadoCopia->isVisibleTo(&w));
            QVERIFY(w.Label_ResultadoCopia->text().startsWith("La copia se realizó satisfactoriamente\n"));
            const QString log = w.sMemo1->toPlainText();
            QVERIFY(log.startsWith("*** INICIANDO PROCESO DE COPIA DE BASE DE DATOS"));
            QVERIFY(log.endsWith("*** COPIA DE BASE DE DATOS FINALIZADA"));
            // More than five newlines means the engine's own output lines sit between the start
            // and end banners.
            QVERIFY(log.count('\n') > 5); // the engine's own lines
        }
        // AUXGEN keeps the path in native separators and may hold more text after it, so only the
        // start is compared; the size is stored with a " Bytes" suffix.
        QVERIFY(auxgen("LASTCOPYBACKUP").startsWith(QDir::toNativeSeparators(QDir(dir.filePath("copias")).filePath(nombreCopia(QDate::currentDate())))));
        QVERIFY(auxgen("SIZECOPYBACKUP").endsWith(" Bytes"));
        // The folder is stored as it was typed, without native separators.
        QCOMPARE(auxgen("INIDIRCOPYBACKUP"), dir.filePath("copias"));
        QVERIFY(!auxgen("DATEMODIFYCOPYBACKUP").isEmpty());
        // The window opens on what was used last.
        TF_Backup otra(m_db->cat());
        QCOMPARE(otra.sDirectoryEditCopy->text(), dir.filePath("copias"));
        QVERIFY(otra.Label_UltimaCopiaValor->text().contains(nombreCopia(QDate::currentDate())));
    }

    // Over the catalogue in use: No changes nothing; a cut backup fails and
    // changes nothing; a whole one is what the lists show afterwards.
    void restauracionDelAbierto()
    {
        QTemporaryDir dir;
        // A second catalogue gets four books and is closed when the block ends. Its backup
        // therefore differs from the catalogue in use, which has one book, and the restored row
        // count shows which one the lists show.
        test::TempCatalogue otro;
        {
            Catalogue c;
            QString e;
            QVERIFY(c.abrir(otro.path(), ConnectionSettings::defaults(), &e));
            c.crearModulos();
            libros(c, 4, QStringLiteral("Ajeno"));
        }
        // The fixed date makes the backup name the same whatever day the test runs.
        const QString copia = hacerCopia(otro.path(), dir.path(), ConnectionSettings::defaults(), QDate(2024, 1, 2));
        const QString cortada = dir.filePath("cortada.gdk");
        QVERIFY(QFile::copy(copia, cortada));
        // Cutting the copy to half its size gives a backup that cannot be restored whole.
        QVERIFY(QFile::resize(cortada, QFileInfo(cortada).size() / 2));

        Catalogue &cat = m_db->cat();
        // The titles list is opened before the window; after a good restore it must be active
        // again and show the restored rows.
        Dataset *q = cat.DM_TitAnd_PUIP->Q_TITULOS;
        q->open();
        QCOMPARE(q->recordCount(), 1);
        // This dump is what No and the failed restore must leave exactly as it is.
        const QStringList filas = test::volcadoCatalogo(cat.conexion());
        int avisos = 0;
        TF_Backup w(cat);
        // trasRestaurar counts the notifications sent after a completed restore; the refused and
        // failed attempts must not send one.
        w.trasRestaurar = [&] { ++avisos; };
        w.sPageControl->setCurrentIndex(1);
        // Pointing the restore at the folder of the catalogue in use makes this a restore over
        // that catalogue.
        w.sDirectoryEditRestore->setText(QFileInfo(m_db->path()).absolutePath());

        w.sFilenameEditRestore->setText(copia);
        // No to the confirmation.
        ui::setNextAnswer(false);
        w.sBtnRestoreBackupClick();
        QCOMPARE(test::volcadoCatalogo(cat.conexion()), filas);

        w.sFilenameEditRestore->setText(cortada);
        ui::setNextAnswer(true);
        ui::clearShownMessages();
        w.sBtnRestoreBackupClick();
        // Yes to the question, then the cut file fails: two messages, the last saying the
        // catalogue is unchanged.
        QCOMPARE(ui::shownMessages().size(), 2); // the question, then the failure
        QVERIFY(ui::shownMessages().last().contains("El catálogo sigue como estaba."));
        QCOMPARE(test::volcadoCatalogo(cat.conexion()), filas);
        QCOMPARE(avisos, 0);

        w.sFilenameEditRestore->setText(copia);
        ui::setNextAnswer(true);
        ui::clearShownMessages();
        w.sBtnRestoreBackupClick();
        // On success the only recorded message is the confirmation.
        QCOMPARE(ui::shownMessages().size(), 1);
        QCOMPARE(avisos, 1);
        QVERIFY(q->isActive());
        QCOMPARE(q->recordCount(), 4);
        QVERIFY(w.Label_ResultadoRest->text().startsWith("La restauración se realizó satisfactoriamente"));
        QVERIFY(w.sMemo1->toPlainText().contains("El catálogo anterior se ha guardado como"));
        QVERIFY(auxgen("LASTRESTOREBACKUP").startsWith(QDir::toNativeSeparators(QFileInfo(m_db->path()).absoluteFilePath())));
        // Exactly one ".before-restore-" file sits beside the catalogue: the previous catalogue
        // kept by the good restore. The cut backup left none.
        QCOMPARE(QDir(QFileInfo(m_db->path()).absolutePath()).entryList({"*.before-restore-*"}, QDir::Files).size(), 1);
        QCOMPARE(test::textoAuditoria(cat.conexion()), QString());
    }

    // The catalogue in use need not be TOMEO.GDB: restoring into its folder
    // restores it (the swap, the previous file kept beside it), never a new
    // TOMEO.GDB beside it. Another folder gets a TOMEO.GDB of its own, said
    // plainly, and the window offers to open it: No keeps the catalogue in use,
    // Yes opens the restored one in its place.
    void restauracionConOtroNombre()
    {
        QTemporaryDir dir;
        // The catalogue in use is named cat.fdb instead of TOMEO.GDB and is opened here rather
        // than through m_db.
        const QString ruta = dir.filePath("cat.fdb");
        QString e;
        QVERIFY2(createCatalogueFile(ruta, test::defaultUser(), test::defaultPassword(), &e), qPrintable(e));
        Catalogue cat;
        QVERIFY2(cat.abrir(ruta, ConnectionSettings::defaults(), &e), qPrintable(e));
        cat.crearModulos();
        libros(cat, 1, QStringLiteral("Mio"));
        // copia comes from m_db while it holds only "Propio 0". Three more books are then added,
        // and copia4, dated a day later so its name differs, holds four.
        const QString copia = hacerCopia(m_db->path(), dir.filePath("copias"), ConnectionSettings::defaults(), QDate(2024, 1, 2));
        libros(m_db->cat(), 3, QStringLiteral("Ajeno"));
        const QString copia4 = hacerCopia(m_db->path(), dir.filePath("copias"), ConnectionSettings::defaults(), QDate(2024, 1, 3));
        Dataset *q = cat.DM_TitAnd_PUIP->Q_TITULOS;
        q->open();
        QCOMPARE(q->recordCount(), 1);

        int avisos = 0;
        TF_Backup w(cat);
        w.trasRestaurar = [&] { ++avisos; };
        w.sPageControl->setCurrentIndex(1);
        // Never chosen before: the folder of the catalogue in use, named as what it restores.
        QCOMPARE(w.sDirectoryEditRestore->text(), QDir::toNativeSeparators(dir.path()));
        QCOMPARE(w.Label_DestinoFinal->text(), "Se restaurará el catálogo en uso:\n" + QDir::toNativeSeparators(ruta));
        w.sFilenameEditRestore->setText(copia);
        ui::setNextAnswer(true);
        w.sBtnRestoreBackupClick();
        QCOMPARE(ui::shownMessages().size(), 1);
        // The success message names the kept previous file, cat.fdb.before-restore-*.
        QVERIFY2(ui::shownMessages().first().contains("cat.fdb.before-restore-"), qPrintable(ui::shownMessages().first()));
        QCOMPARE(avisos, 1);
        // The connection still points at cat.fdb, and its list now holds the backup's single book.
        QCOMPARE(cat.conexion().catalogue(), ruta);
        QCOMPARE(q->recordCount(), 1);
        QCOMPARE(q->fieldByName("NOMTIT").asString(), QStringLiteral("Propio 0")); // the backup's book
        QVERIFY(!QFileInfo::exists(dir.filePath("TOMEO.GDB")));
        QCOMPARE(QDir(dir.path()).entryList({"cat.fdb.before-restore-*"}, QDir::Files).size(), 1);

        // Another folder: a new catalogue there; the one in use stays unless the user says so.
        const QString otra = dir.filePath("otra");
        const QString nuevo = QDir(otra).filePath("TOMEO.GDB");
        // Two passes into a folder with no catalogue: the first answers No to opening the restored
        // catalogue, the second Yes.
        for (bool abrir : {false, true}) {
            // Removes the file left by the first pass so the second restores into an empty place;
            // on the first pass nothing is there yet.
            QVERIFY(!QFileInfo::exists(nuevo) || QFile::remove(nuevo));
            w.sDirectoryEditRestore->setText(otra);
            QCOMPARE(w.Label_DestinoFinal->text(), QStringLiteral("Se restaurará en %1; el catálogo en uso (%2) no cambia.")
                                                       .arg(QDir::toNativeSeparators(nuevo), QDir::toNativeSeparators(ruta)));
            w.sFilenameEditRestore->setText(copia4);
            ui::clearShownMessages();
            // Only one answer is queued, because the offer to open is the only question here; no
            // confirmation is asked.
            ui::setNextAnswer(abrir);
            w.sBtnRestoreBackupClick();
            QCOMPARE(ui::shownMessages().size(), 1);
            QCOMPARE(ui::shownMessages().first(), w.windowTitle() + "|La copia se ha restaurado en:\n" + QDir::toNativeSeparators(nuevo) +
                                                      "\n\nEl catálogo en uso sigue siendo:\n" + QDir::toNativeSeparators(ruta) +
                                                      "\n\n¿Abrir ahora el catálogo restaurado en su lugar?");
            QVERIFY(QFileInfo(nuevo).size() > 0);
            // Yes switches the connection to the new file, sends a second notification and shows
            // copia4's four books. No leaves everything as it was after the first restore.
            QCOMPARE(cat.conexion().catalogue(), abrir ? nuevo : ruta);
            QCOMPARE(avisos, abrir ? 2 : 1);
            QCOMPARE(q->recordCount(), abrir ? 4 : 1);
        }
        // After the Yes pass the catalogue in use is the new file, so the label names it as the
        // one a restore would replace.
        QCOMPARE(w.Label_DestinoFinal->text(), "Se restaurará el catálogo en uso:\n" + QDir::toNativeSeparators(nuevo));
        QCOMPARE(test::textoAuditoria(cat.conexion()), QString());
    }

    // A restore into a folder whose catalogue is kept read-only (its file
    // without write permission, or the database marked so) says so in its
    // question: No leaves the file as it was, Yes restores as any restore.
    void restauracionSobreSoloLectura_data()
    {
        // true makes the target read-only through file permissions; false marks the database
        // itself through marcarSoloLectura.
        QTest::addColumn<bool>("deArchivo");
        QTest::newRow("file mode 0444") << true;
        QTest::newRow("database marked read-only") << false;
    }
    void restauracionSobreSoloLectura()
    {
        QFETCH(bool, deArchivo);
        QTemporaryDir dir;
        const QString copia = hacerCopia(m_db->path(), dir.filePath("copias"), ConnectionSettings::defaults(), QDate(2024, 1, 2));
        const QString otra = dir.filePath("otra");
        QVERIFY(QDir().mkpath(otra));
        const QString ruta = QDir(otra).filePath("TOMEO.GDB");
        QString e;
        QVERIFY2(createCatalogueFile(ruta, test::defaultUser(), test::defaultPassword(), &e), qPrintable(e));
        if (deArchivo)
            QVERIFY(QFile::setPermissions(ruta, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        else
            QVERIFY2(marcarSoloLectura(ruta, test::defaultUser(), test::defaultPassword(), true, &e), qPrintable(e));
        // Reads the whole file, or gives an empty array when it cannot be opened. Comparing the
        // bytes shows that No left the file untouched.
        auto huella = [&] {
            QFile x(ruta);
            return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
        };
        const QByteArray antes = huella();
        // Dump of the catalogue the backup came from, compared later with the restored file.
        const QStringList filas = test::volcadoCatalogo(m_db->cat().conexion());

        TF_Backup w(m_db->cat());
        w.sPageControl->setCurrentIndex(1);
        w.sFilenameEditRestore->setText(copia);
        w.sDirectoryEditRestore->setText(otra);
        // A No pass, then a Yes pass. For Yes two answers are queued in asking order: Yes to the
        // read-only question, then No to the offer to open the restored catalogue.
        for (bool si : {false, true}) {
            ui::clearShownMessages();
            ui::setNextAnswer(si);
            if (si)
                ui::setNextAnswer(false); // not opened in place of the one in use
            w.sBtnRestoreBackupClick();
            const QStringList vistos = ui::shownMessages();
            QVERIFY2(!vistos.isEmpty() && vistos.first().contains(QString::fromUtf8("hay un catálogo de sólo lectura:\n") +
                                                                    QDir::toNativeSeparators(ruta)),
                     qPrintable(vistos.join('\n')));
            // Yes records the question and the offer; No records only the question.
            QCOMPARE(vistos.size(), si ? 2 : 1);
            if (!si)
                QVERIFY(huella() == antes);
        }
        // The restored file is no longer reported read-only, whichever way it was marked before.
        QVERIFY(!catalogoSoloLectura(ruta, ConnectionSettings::defaults()));
        Connection c;
        QVERIFY2(c.open(ruta, ConnectionSettings::defaults(), &e), qPrintable(e));
        // Opened on its own, the restored file holds the same rows as the catalogue the backup was
        // taken from.
        QCOMPARE(test::volcadoCatalogo(c), filas);
        // Only the Yes pass kept a previous file.
        QCOMPARE(QDir(otra).entryList({"TOMEO.GDB.before-restore-*"}, QDir::Files).size(), 1);
    }

    // "Compactar" on the catalogue in use: rows written and deleted again
    // leave their pages; compacted, the file is smaller, the lists open on the
    // same rows, nothing is left beside it and the result is told plainly.
    void compactarElAbierto()
    {
        Catalogue &cat = m_db->cat();
        // Inserts 40000 rows of text padded to 60 characters and then deletes them all, so the
        // file keeps pages that compacting can give back.
        m_db->exec("EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < 40000) DO BEGIN "
                   "INSERT INTO TITBUSAVATEXTOANT (NOMTEX) VALUES (LPAD(:i, 60, 'x')); i = i + 1; END END");
        m_db->exec("DELETE FROM TITBUSAVATEXTOANT");
        m_db->scalar("SELECT COUNT(*) FROM TITBUSAVATEXTOANT");
        Dataset *q = cat.DM_TitAnd_PUIP->Q_TITULOS;
        q->open();
        const QStringList filas = test::volcadoCatalogo(cat.conexion());
        // Size before compacting, to require a smaller file after it.
        const qint64 antes = QFileInfo(m_db->path()).size();
        int avisos = 0;
        TF_Backup w(cat);
        w.trasRestaurar = [&] { ++avisos; };
        QVERIFY(w.sBtnCompactar->isEnabled());
        ui::clearShownMessages();
        w.sBtnCompactar->click();
        // Compacting records no message; the result appears only in the label.
        QCOMPARE(ui::shownMessages(), QStringList{});
        // The same notification as after a restore is sent once, so the open lists reload.
        QCOMPARE(avisos, 1);
        QVERIFY2(QFileInfo(m_db->path()).size() < antes, qPrintable(QString::number(QFileInfo(m_db->path()).size())));
        QVERIFY2(w.Label_ResultadoCopia->text().startsWith(QString::fromUtf8("El catálogo se ha compactado")),
                 qPrintable(w.Label_ResultadoCopia->text()));
        QVERIFY(q->isActive());
        QCOMPARE(test::volcadoCatalogo(cat.conexion()), filas);
        QCOMPARE(test::textoAuditoria(cat.conexion()), QString());
        // Only the catalogue file is left in its folder: no temporary or previous copies.
        QStringList quedan = QDir(QFileInfo(m_db->path()).absolutePath()).entryList(QDir::Files);
        QCOMPARE(quedan, QStringList{QFileInfo(m_db->path()).fileName()});
    }

    // A folder on a server: the server's own service restores there, refused
    // (and said so) while anybody has that catalogue open.
    void restauracionEnServidor()
    {
        // Skipped unless the test server binary is found.
        if (test::ServidorPrueba::binario().isEmpty())
            QSKIP("the Firebird server is not installed");
        test::ServidorPrueba servidor;
        QString error;
        QVERIFY2(servidor.arrancar(&error), qPrintable(error));
        // ruta is the catalogue path as served by the test server.
        const QString ruta = servidor.ruta(QStringLiteral("TOMEO.GDB"));
        QVERIFY2(createCatalogueFile(ruta, test::defaultUser(), test::defaultPassword(), &error), qPrintable(error));
        QTemporaryDir dir;
        QString copia;
        {
            // This connection holds the server catalogue open during the first attempt. The backup
            // has three books; "Posterior" is added after it is taken.
            Catalogue c;
            QVERIFY2(c.abrir(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
            c.crearModulos();
            libros(c, 3, QStringLiteral("Compartido"));
            copia = hacerCopia(ruta, dir.path(), ConnectionSettings::defaults(), QDate(2026, 3, 7));
            DatosLibro d;
            d.titulo = QStringLiteral("Posterior");
            d.autores = {QStringLiteral("Borges")};
            grabarLibro(c, d);

            // The window works on m_db's catalogue, so the server catalogue is not the one in use.
            TF_Backup w(m_db->cat());
            w.sPageControl->setCurrentIndex(1);
            w.sFilenameEditRestore->setText(copia);
            // The folder part of ruta, cut at its last '/', targets the server catalogue's folder.
            w.sDirectoryEditRestore->setText(ruta.left(ruta.lastIndexOf(QLatin1Char('/'))));
            ui::setNextAnswer(true);
            ui::clearShownMessages();
            w.sBtnRestoreBackupClick();
            // The refusal must keep the catalogue as it was and mention the other connections.
            QCOMPARE(ui::shownMessages().size(), 2); // the question, then the refusal
            QVERIFY2(ui::shownMessages().last().contains("El catálogo sigue como estaba.")
                         && ui::shownMessages().last().contains("por otras conexiones"),
                     qPrintable(ui::shownMessages().last()));
            // The refusal leaves the other connection open.
            QCOMPARE(c.conexion().db().isOpen(), true);
        }

        // The block has closed c, so nobody holds the catalogue and the restore goes ahead.
        TF_Backup w(m_db->cat());
        w.sPageControl->setCurrentIndex(1);
        w.sFilenameEditRestore->setText(copia);
        w.sDirectoryEditRestore->setText(ruta.left(ruta.lastIndexOf(QLatin1Char('/'))));
        // Only Yes to the confirmation is queued; the checks below show the offer that follows
        // leaves the catalogue in use in place.
        ui::setNextAnswer(true);
        ui::clearShownMessages();
        w.sBtnRestoreBackupClick();
        // The question, then the offer to open the restored catalogue (No: the one in use stays).
        QCOMPARE(ui::shownMessages().size(), 2);
        QVERIFY2(ui::shownMessages().last().contains(QDir::toNativeSeparators(ruta)) &&
                     ui::shownMessages().last().endsWith(QString::fromUtf8("¿Abrir ahora el catálogo restaurado en su lugar?")),
                 qPrintable(ui::shownMessages().last()));
        QCOMPARE(m_db->cat().conexion().catalogue(), m_db->path());
        QVERIFY2(w.Label_ResultadoRest->text().startsWith("La restauración se realizó satisfactoriamente"),
                 qPrintable(w.Label_ResultadoRest->text()));
        Connection c;
        QVERIFY2(c.open(ruta, ConnectionSettings::defaults(), &error), qPrintable(error));
        QCOMPARE(test::textoAuditoria(c), QString());
        ReadScope rs(c);
        // Three books: the one added after the backup was taken is gone.
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT COUNT(*) FROM TITULOS"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 3);
    }
};

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
