// The import and export windows: a file is previewed before anything is
// written, Importar writes it as one operation, Cancel during the import leaves
// nothing, and export writes a file that reads back.
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "authors/AltasReferencia.h"
#include "exchange/Formatos.h"
#include "exchange/ui/U_Exportar.h"
#include "exchange/ui/U_Importar.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;

namespace {

const QByteArray kArchivo = "title,authors,isbn\r\nUno,Ana,0-306-40615-2\r\nDos,Eva,9780306406158\r\nSin autor,\r\n";

// Writes the bytes to libros.csv in the temporary folder and returns its path; every call uses
// that name, so a second call in one folder replaces the file.
QString escribir(const QTemporaryDir &d, const QByteArray &datos)
{
    const QString ruta = d.filePath(QStringLiteral("libros.csv"));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(datos);
    return ruta;
}

} // namespace

class TestImportarUi : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function: dialogs go into test mode and the recorded messages are
    // cleared, so each shownMessages() count starts from zero.
    void init()
    {
        ui::setTestMode(true);
        ui::clearShownMessages();
    }

    void vistaPreviaEImportar()
    {
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        QTemporaryDir dir;
        TF_Importar w(db.cat());
        w.Edit_Archivo->setText(escribir(dir, kArchivo));
        QVERIFY(!w.BB_Importar->isEnabled());
        w.BB_Leer->click();
        QVERIFY(w.vista().has_value());
        const QString texto = w.Memo_Vista->toPlainText();
        QVERIFY2(texto.contains(QString::fromUtf8("Libros que se importarán: 2 de 2")), qPrintable(texto));
        QVERIFY(texto.contains(QString::fromUtf8("Línea 4")));
        // The wrong check digit does not stop the book: it shows in the preview and is still one
        // of the two titles imported below.
        QVERIFY(texto.contains(QStringLiteral("9780306406158")));
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM TITULOS").toInt(), 0); // nothing yet
        QVERIFY(w.BB_Importar->isEnabled());
        w.BB_Importar->click();
        QVERIFY(w.importado());
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM TITULOS").toInt(), 2);
        QCOMPARE(ui::shownMessages().size(), 1);
        // An empty audit text means the audit of the catalogue finds nothing to report after the
        // import.
        QCOMPARE(test::textoAuditoria(db.c()), QString());
    }

    // The window's preview lists the authors it takes as already catalogued
    // (written another way) and the new languages as the catalogue will show
    // them; the message after the import names the report of what did not fit.
    void vistaPreviaNombresEInforme()
    {
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        DatosAutor a;
        a.nombre = QString::fromUtf8("García Márquez, Gabriel");
        // The author is stored as "surname, name" while the file writes "name surname". The
        // preview must match the two, and AUTORES still holds one row after the import.
        altaAutor(db.cat(), a);
        QTemporaryDir dir;
        TF_Importar w(db.cat());
        // Three hundred characters of notes are what the preview counts as the one entry for the
        // report of what did not fit.
        const QByteArray largo = QByteArray("x").repeated(300);
        w.Edit_Archivo->setText(escribir(dir, "title,authors,language,notes\r\nUno,Gabriel García Márquez,Spanish," + largo + "\r\n"));
        w.BB_Leer->click();
        QVERIFY(w.vista().has_value());
        const QString texto = w.Memo_Vista->toPlainText();
        QVERIFY2(texto.contains(QString::fromUtf8("Autores que ya están en el catálogo (1): García Márquez, Gabriel "
                                                  "(escrito «Gabriel García Márquez»)")), qPrintable(texto));
        QVERIFY2(texto.contains(QString::fromUtf8("Idiomas nuevos (1): Español")), qPrintable(texto));
        QVERIFY2(!texto.contains(QStringLiteral("Autores nuevos")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("se escriben en un informe junto al catálogo (1):")), qPrintable(texto));
        w.BB_Importar->click();
        QVERIFY(w.importado());
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM AUTORES").toInt(), 1);
        QCOMPARE(ui::shownMessages().size(), 1);
        // The message must carry the folder of the catalogue file, since the report is written
        // beside the catalogue.
        QVERIFY2(ui::shownMessages().first().contains(QFileInfo(db.path()).absolutePath()), qPrintable(ui::shownMessages().first()));
        QCOMPARE(test::textoAuditoria(db.c()), QString());
    }

    void cancelarDuranteLaImportacion()
    {
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        QTemporaryDir dir;
        TF_Importar w(db.cat());
        w.Edit_Archivo->setText(escribir(dir, kArchivo));
        w.BB_Leer->click();
        // The dump covers the whole catalogue, so the comparison after the cancel checks every
        // table and not only TITULOS.
        const QStringList antes = test::volcadoCatalogo(db.c());
        // The cancel is pressed while the first book's progress is being shown.
        QTimer::singleShot(0, &w, [&w] { w.BB_Cancelar->click(); });
        // click() returns only once the import has ended. The timer's click can run only if the
        // import processes events on the way, and the catalogue must then equal the dump taken
        // before.
        w.BB_Importar->click();
        QVERIFY(!w.importado());
        QCOMPARE(test::volcadoCatalogo(db.c()), antes);
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY(ui::shownMessages().first().contains(QString::fromUtf8("cancelada")));
        QVERIFY(w.BB_Importar->isEnabled()); // can be tried again
    }

    void archivoIlegible()
    {
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        TF_Importar w(db.cat());
        // Reading a path that does not exist gives one message, keeps no preview and leaves
        // Importar off.
        w.Edit_Archivo->setText(QStringLiteral("/no/existe.csv"));
        w.BB_Leer->click();
        QVERIFY(!w.vista().has_value());
        QVERIFY(!w.BB_Importar->isEnabled());
        QCOMPARE(ui::shownMessages().size(), 1);
    }

    void exportar()
    {
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        test::librosDeBorges(db.cat());
        QTemporaryDir dir;
        TF_Exportar w(db.cat());
        const QString ruta = dir.filePath(QStringLiteral("salida.bib"));
        // Item 1 of the format group is BibTeX, the same index the next test's table gives it.
        w.RadioG_Formato->setItemIndex(1);
        w.Edit_Archivo->setText(ruta);
        w.BB_Exportar->click();
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString t = QString::fromUtf8(f.readAll());
        // Single braces, a capital after the first letter braced alone.
        QVERIFY2(t.contains(QStringLiteral("title = {Ficciones}")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("title = {El {A}leph}")));
        // A successful export ends the window as accepted.
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    // The other layouts of the window: BibLaTeX (the page count as
    // pagetotal) and Goodreads' CSV; each reads back through its reader.
    void exportarOtrosFormatos_data()
    {
        QTest::addColumn<int>("opcion");
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("contiene");
        QTest::addColumn<QString>("lector");
        // Each row gives the format item, the file name, a text the output must hold and the
        // reader leerArchivoImportacion reports using. BibLaTeX output is read back by the bibtex
        // reader.
        QTest::newRow("bibtex") << 1 << "s.bib" << "pages = {" << "bibtex";
        QTest::newRow("biblatex") << 2 << "s.bib" << "pagetotal = {" << "bibtex";
        QTest::newRow("goodreads") << 3 << "s.csv" << "Book Id,Title,Author,Author l-f," << "goodreads";
    }
    void exportarOtrosFormatos()
    {
        QFETCH(int, opcion);
        QFETCH(QString, archivo);
        QFETCH(QString, contiene);
        QFETCH(QString, lector);
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        test::librosDeBorges(db.cat());
        // Giving every title a page count makes sure the pages or pagetotal field is written.
        db.exec("UPDATE TITULOS SET NUMPAGINAS = 200");
        QTemporaryDir dir;
        TF_Exportar w(db.cat());
        const QString ruta = dir.filePath(archivo);
        w.RadioG_Formato->setItemIndex(opcion);
        w.Edit_Archivo->setText(ruta);
        w.BB_Exportar->click();
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString t = QString::fromUtf8(f.readAll());
        QVERIFY2(t.contains(contiene), qPrintable(t));
        // Each title with ISTITSEC 'No' must come back as one book when the file is read again.
        QCOMPARE(leerArchivoImportacion(ruta, QString()).libros.size(), db.scalar("SELECT COUNT(*) FROM TITULOS WHERE ISTITSEC = 'No'").toInt());
        QString usado;
        // The file is read a second time only to learn, through the third argument, which reader
        // took it.
        leerArchivoImportacion(ruta, QString(), &usado);
        QCOMPARE(usado, lector);
    }

    // The progress bar is served a few times a second, not after every book:
    // repainting it for each of 10,000 rows made the window's import several
    // times slower than the command line's.
    void progresoSinRepintarCadaLibro()
    {
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        QTemporaryDir dir;
        QByteArray datos = "title,authors\r\n";
        // 2000 rows with one author each would give 2000 value changes if the bar were repainted
        // for every book.
        for (int i = 0; i < 2000; ++i)
            datos += "Libro " + QByteArray::number(i) + ",Ana\r\n";
        TF_Importar w(db.cat());
        w.Edit_Archivo->setText(escribir(dir, datos));
        w.BB_Leer->click();
        int cambios = 0;
        // Connected after Leer, so only changes made during the import are counted.
        connect(w.Progreso, &QProgressBar::valueChanged, &w, [&cambios] { ++cambios; });
        w.BB_Importar->click();
        QVERIFY(w.importado());
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM TITULOS").toInt(), 2000);
        // Fewer than 200 changes means under one for every ten books.
        QVERIFY2(cambios < 200, qPrintable(QString::number(cambios)));
    }
};

QTEST_MAIN(TestImportarUi)
#include "tst_importarui.moc"
