// Our own CSV: what the reader makes of awkward files (a table of cases), the
// writer's quoting, and the exact round trip export -> import into a new
// catalogue -> export.
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "exchange/FormatoBibtex.h"
#include "exchange/FormatoCsv.h"
#include "exchange/Importacion.h"
#include "statistics/Auditoria.h"

#include <QBuffer>
#include <QtTest>

using namespace tomeo;

namespace {

const QByteArray kCab = "title,authors,editorial,language,year,edition,pages,isbn,price,date added,read,rating,started,"
                        "finished,subject,collection,classification,group,origin,location,notes,contained\r\n";

LecturaImportacion leer(const QByteArray &bytes)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    ImportadorCsv imp;
    return imp.leer(b);
}

QByteArray exportar(Catalogue &cat)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    exportarCatalogo(cat, b, QStringLiteral("csv"));
    return b.data();
}

} // namespace

class TestFormatoCsv : public QObject
{
    Q_OBJECT
private slots:
    void lectura_data()
    {
        QTest::addColumn<QByteArray>("archivo");
        QTest::addColumn<int>("libros");
        QTest::addColumn<int>("rechazadas");
        QTest::addColumn<int>("avisos");
        QTest::addColumn<QString>("titulo");  // of the first book
        QTest::addColumn<QStringList>("autores");
        QTest::addColumn<QString>("isbn");
        QTest::addColumn<QString>("notas");

        QTest::newRow("quotes and commas") << kCab + "\"El \"\"buen\"\" lector, tomo 1\",Ana\r\n" << 1 << 0 << 0
                                           << "El \"buen\" lector, tomo 1" << QStringList{"Ana"} << "" << "";
        QTest::newRow("accents") << kCab + "Cien años de soledad,\"García Márquez, Gabriel\",,,1967\r\n" << 1 << 0 << 0
                                 << QString::fromUtf8("Cien años de soledad") << QStringList{QString::fromUtf8("García Márquez, Gabriel")}
                                 << "" << "";
        QTest::newRow("missing ISBN, LF ends, BOM") << "\xEF\xBB\xBF" + QByteArray(kCab).replace("\r\n", "\n") + "Sin,Ana,,,,,,\n"
                                                    << 1 << 0 << 0 << "Sin" << QStringList{"Ana"} << "" << "";
        QTest::newRow("ISBN normalised") << kCab + "Con,Ana,,,,,,978-0-306-40615-7\r\n" << 1 << 0 << 0 << "Con"
                                         << QStringList{"Ana"} << "9780306406157" << "";
        QTest::newRow("three authors") << kCab + "Tres,\"Ana; Luis ;Eva\"\r\n" << 1 << 0 << 0 << "Tres"
                                       << QStringList{"Ana", "Luis", "Eva"} << "" << "";
        QTest::newRow("anthology") << kCab + "Vol,Ana,,,,,,,,,,,,,,,,,,,,\r\nUno,,,,,,,,,,yes,1,,,,,,,,,n1,yes\r\n"
                                              "Dos,,,,,,,,,,no,,,,,,,,,,,yes\r\nSuelto,Luis\r\n"
                                   << 2 << 0 << 0 << "Vol" << QStringList{"Ana"} << "" << "";
        QTest::newRow("too many fields") << kCab + "Bien,Ana\r\nMal,Ana,,,,,,,,,,,,,,,,,,,,,,extra\r\nOtro,Luis\r\n"
                                         << 2 << 1 << 0 << "Bien" << QStringList{"Ana"} << "" << "";
        QTest::newRow("quote never closed") << kCab + "Bien,Ana\r\n\"Abierto,Ana\r\nOtro,Luis\r\n" << 1 << 1 << 0 << "Bien"
                                            << QStringList{"Ana"} << "" << "";
        QTest::newRow("no title, no author") << kCab + "Bien,Eva\r\n,Ana\r\nSolo\r\n" << 1 << 2 << 0 << "Bien"
                                             << QStringList{"Eva"} << "" << "";
        QTest::newRow("contained without volume") << kCab + "Uno,,,,,,,,,,,,,,,,,,,,,yes\r\n" << 0 << 1 << 0 << "" << QStringList{}
                                                  << "" << "";
        QTest::newRow("Latin-1 file") << kCab + "Cien a\xf1" "os,Garc\xed" "a\r\n" << 1 << 0 << 1 << QString::fromUtf8("Cien años")
                                      << QStringList{QString::fromUtf8("García")} << "" << "";
        QTest::newRow("unknown column and bad year kept in notes")
            << QByteArray("title,authors,year,shelf,notes\r\nT,Ana,MCMLX,fav,mine\r\n") << 1 << 0 << 1 << "T"
            << QStringList{"Ana"} << "" << "mine\nshelf: fav\nyear: MCMLX";
        QTest::newRow("line break in notes") << kCab + "T,Ana,,,,,,,,,,,,,,,,,,,\"a\r\nb\"\r\nU,Eva\r\n" << 2 << 0 << 0 << "T"
                                             << QStringList{"Ana"} << "" << "a\nb";
    }
    void lectura()
    {
        QFETCH(QByteArray, archivo);
        QFETCH(int, libros);
        QFETCH(int, rechazadas);
        QFETCH(int, avisos);
        QFETCH(QString, titulo);
        QFETCH(QStringList, autores);
        QFETCH(QString, isbn);
        QFETCH(QString, notas);
        const LecturaImportacion r = leer(archivo);
        QCOMPARE(r.libros.size(), libros);
        QCOMPARE(r.rechazadas.size(), rechazadas);
        QCOMPARE(r.avisos.size(), avisos);
        for (const FilaRechazada &f : r.rechazadas) {
            QVERIFY(f.linea >= 2);
            QVERIFY(!f.motivo.isEmpty());
        }
        if (libros == 0)
            return;
        const LibroImportado &l = r.libros.first();
        QCOMPARE(l.titulo, titulo);
        QCOMPARE(l.autores, autores);
        QCOMPARE(l.isbn, isbn);
        QCOMPARE(l.notas, notas);
        QCOMPARE(l.linea, 2);
    }

    void antologia()
    {
        const LecturaImportacion r = leer(kCab + "Vol,Ana,,,,,,,,,,,,,,,,,,,,\r\nUno,,,,,,,,,,yes,1,2020-01-02,2020-02-03,Poesía,,,,,,n1,yes\r\n"
                                                 "Dos,,,,,,,,,,no,,,,,,,,,,,yes\r\nSuelto,Luis\r\n");
        QCOMPARE(r.libros[0].contenidos.size(), 2);
        const auto &uno = r.libros[0].contenidos[0];
        QCOMPARE(uno.titulo, QStringLiteral("Uno"));
        QVERIFY(uno.leido);
        QCOMPARE(uno.calificacion, 1);
        QCOMPARE(uno.empezado, QDate(2020, 1, 2));
        QCOMPARE(uno.tema, QString::fromUtf8("Poesía"));
        QCOMPARE(uno.notas, QStringLiteral("n1"));
        QCOMPARE(r.libros[1].contenidos.size(), 0);
        QCOMPARE(r.libros[1].linea, 5);
    }

    void noEsNuestroCsv()
    {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, leer("Book Id,Title,Author\r\n1,T,A\r\n"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, leer(""));
    }

    void escritura()
    {
        LibroImportado l;
        l.titulo = QStringLiteral("Dice \"hola\", luego");
        l.autores = {QStringLiteral("Ana"), QStringLiteral("Luis")};
        l.precio = 12.5;
        l.notas = QStringLiteral("dos\nlíneas");
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        escribirCsv(b, {l});
        const QList<QByteArray> lineas = b.data().split('\n');
        QCOMPARE(lineas[0] + '\n', kCab);
        QCOMPARE(QString::fromUtf8(b.data().mid(kCab.size())),
                 QString::fromUtf8("\"Dice \"\"hola\"\", luego\",Ana;Luis,,,,,,,12.5,,no,,,,,,,,,,\"dos\nlíneas\",\r\n"));
        // And it reads back as it was.
        const LecturaImportacion r = leer(b.data());
        QCOMPARE(r.libros.size(), 1);
        QCOMPARE(r.libros[0].titulo, l.titulo);
        QCOMPARE(r.libros[0].autores, l.autores);
        QCOMPARE(r.libros[0].precio, 12.5);
        QCOMPARE(r.libros[0].notas, l.notas);
    }

    void bibtex()
    {
        LibroImportado l;
        l.titulo = QStringLiteral("50% & más_{x}");
        l.autores = {QStringLiteral("Borges, Jorge Luis"), QStringLiteral("Bioy Casares, Adolfo"), QStringLiteral("Ocampo, Silvina")};
        l.anoEdicion = 1940;
        l.isbn = QStringLiteral("0306406152");
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        escribirBibtex(b, {l, l});
        const QString t = QString::fromUtf8(b.data());
        QVERIFY2(t.startsWith(QStringLiteral("@book{borges1940,\n")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("@book{borges1940b,\n")));
        QVERIFY(t.contains(QStringLiteral("author = {Borges, Jorge Luis and Bioy Casares, Adolfo and Ocampo, Silvina},")));
        QVERIFY(t.contains(QString::fromUtf8("title = {{50\\% \\& más\\_\\{x\\}}},")));
        QVERIFY(t.contains(QStringLiteral("year = {1940},")));
        QVERIFY(t.contains(QStringLiteral("isbn = {0306406152}\n}")));
    }

    // A file in the writer's own form goes in and comes out byte for byte, and
    // again through a second catalogue.
    void idaYVuelta()
    {
        const QByteArray archivo = kCab
            + QByteArray("\"El \"\"buen\"\" lector, tomo 1\",Ana Pérez;Luis Gil;Eva Sanz,Alfaguara,Español,1999,2,320,"
                         "9780306406157,12.5,2020-03-04,yes,0,2020-04-01,2020-04-20,Novela,Clásicos,Ficción,Favoritos,"
                         "Regalo,Salón,\"dos\nlíneas\",\r\n"
                         "Sin ISBN,Luis Gil,,,,,,,,2021-01-01,no,,,,,,,,,,,\r\n"
                         "Poemas reunidos,Eva Sanz,Alfaguara,,2001,,,,20,2021-02-02,,,,,Poesía,,,,,,vol,\r\n"
                         "Primero,,,,,,,,,,yes,3,2021-03-01,2021-03-02,Poesía,,,,,,uno,yes\r\n"
                         "Segundo,,,,,,,,,,no,,,,,Clásicos,,,,,,yes\r\n");
        test::CatalogoPrueba a;
        QVERIFY2(a.ok(), qPrintable(a.error()));
        const VistaPrevia v = prepararImportacion(a.cat(), leer(archivo));
        QCOMPARE(v.rechazadas.size(), 0);
        QCOMPARE(v.avisos, QStringList());
        QCOMPARE(importar(a.cat(), v).libros, 3);
        QCOMPARE(test::textoAuditoria(a.c()), QString());
        const QByteArray primera = exportar(a.cat());
        QCOMPARE(QString::fromUtf8(primera), QString::fromUtf8(archivo));

        test::CatalogoPrueba b;
        QVERIFY2(b.ok(), qPrintable(b.error()));
        importar(b.cat(), prepararImportacion(b.cat(), leer(primera)));
        QCOMPARE(test::textoAuditoria(b.c()), QString());
        QCOMPARE(QString::fromUtf8(exportar(b.cat())), QString::fromUtf8(primera));
    }
};

QTEST_GUILESS_MAIN(TestFormatoCsv)
#include "tst_formatocsv.moc"
