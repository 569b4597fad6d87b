// The import operation: what the preview says, the duplicates it skips, that
// the whole file is one transaction (a failure at any statement or a cancel
// leaves every row as it was) and that the statistics audit stays clean.
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "exchange/FormatoCsv.h"
#include "exchange/Importacion.h"
#include "titles/AltaTitulo.h"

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

// Ficciones by Borges (ISBN 0-306-40615-2) is in the catalogue before each import.
const QByteArray kArchivo = kCab
    + QByteArray("Nuevo,Borges;Ana Pérez,Cátedra,Latín,,,,,,,yes,2,,,Cuentos,,,,Regalo,Salón,,\r\n"
                 "Mismo ISBN,Otro,,,,,,978-0-306-40615-7\r\n"                       // duplicate: the same ISBN in 13 digits
                 "Ficciones,Borges\r\n"                                             // duplicate: title and first author
                 "Control,Eva,,,,,,9780306406158\r\n"                               // wrong check digit: a warning
                 "Sin autor,\r\n"                                                   // rejected
                 "Antología,Eva,,,,,,,,,,,,,,,,,,,,\r\n"
                 "Poema uno,,,,,,,,,,yes,0,,,Poesía,,,,,,,yes\r\n"
                 "Poema dos,,,,,,,,,,,,,,,,,,,,,yes\r\n"
                 "Nuevo,Borges\r\n");                                               // duplicate: earlier in the file

int cuenta(test::CatalogoPrueba &db, const char *sql) { return db.scalar(QString::fromUtf8(sql)).toInt(); }

} // namespace

class TestImportacion : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::CatalogoPrueba> nuevo()
    {
        auto db = std::make_unique<test::CatalogoPrueba>();
        if (!db->ok())
            return db;
        DatosAutor a;
        a.nombre = QStringLiteral("Borges");
        altaAutor(db->cat(), a);
        DatosLibro d;
        d.titulo = QStringLiteral("Ficciones");
        d.autores = {QStringLiteral("Borges")};
        d.isbn = QStringLiteral("0-306-40615-2");
        grabarLibro(db->cat(), d);
        return db;
    }

private slots:
    void vistaPrevia()
    {
        auto db = nuevo();
        QVERIFY2(db->ok(), qPrintable(db->error()));
        const QStringList antes = test::volcadoCatalogo(db->c());
        const VistaPrevia v = prepararImportacion(db->cat(), leer(kArchivo));
        QCOMPARE(test::volcadoCatalogo(db->c()), antes); // the preview writes nothing
        QCOMPARE(v.libros.size(), 6);
        QCOMPARE(v.rechazadas.size(), 1);
        QCOMPARE(v.rechazadas[0].linea, 6);
        QCOMPARE(v.duplicados.size(), 3);
        QCOMPARE(v.duplicados[0].linea, 3);
        QCOMPARE(v.duplicados[1].linea, 4);
        QCOMPARE(v.duplicados[2].linea, 10);
        QCOMPARE(v.aImportar(false), 3);
        QCOMPARE(v.avisos.size(), 1);
        QVERIFY(v.avisos[0].contains(QStringLiteral("9780306406158")));
        QCOMPARE(v.autoresNuevos, (QStringList{QString::fromUtf8("Ana Pérez"), "Otro", "Eva"}));
        QCOMPARE(v.editorialesNuevas, QStringList{QString::fromUtf8("Cátedra")});
        QCOMPARE(v.idiomasNuevos, QStringList{QString::fromUtf8("Latín")});
        QCOMPARE(v.procedenciasNuevas, QStringList{"Regalo"});
        QCOMPARE(v.temasNuevos, (QStringList{"Cuentos", QString::fromUtf8("Poesía")}));
    }

    void importaSinDuplicados()
    {
        auto db = nuevo();
        QVERIFY2(db->ok(), qPrintable(db->error()));
        setCatalogoCambiado(false);
        QList<int> avance;
        const ResultadoImportacion r = importar(db->cat(), prepararImportacion(db->cat(), leer(kArchivo)), false,
                                                [&](int hechos, int total) {
                                                    avance << hechos << total;
                                                    return true;
                                                });
        QVERIFY(!r.cancelado);
        QCOMPARE(r.libros, 3);
        QCOMPARE(r.titulos, 5);
        QCOMPARE(avance, (QList<int>{1, 3, 2, 3, 3, 3}));
        QVERIFY(catalogoCambiado());
        QCOMPARE(test::textoAuditoria(db->c()), QString());
        QCOMPARE(cuenta(*db, "SELECT COUNT(*) FROM TITULOS"), 6);
        QCOMPARE(cuenta(*db, "SELECT COUNT(*) FROM TITULOS WHERE NOMTIT = 'Nuevo'"), 1);
        QCOMPARE(cuenta(*db, "SELECT COUNT(*) FROM TITULOS WHERE NOMTIT = 'Ficciones'"), 1);
        QCOMPARE(cuenta(*db, "SELECT NUMAUTORES FROM TITULOS WHERE NOMTIT = 'Nuevo'"), 2);
        QCOMPARE(cuenta(*db, "SELECT ITEMINDEXCALIF FROM TITULOS WHERE NOMTIT = 'Nuevo'"), 2);
        QCOMPARE(db->scalar("SELECT LEIDOCAS FROM TITULOS WHERE NOMTIT = 'Nuevo'").toString(), QStringLiteral("Si"));
        QCOMPARE(db->scalar("SELECT TEMA FROM TITULOS WHERE NOMTIT = 'Nuevo'").toString(), QStringLiteral("Cuentos"));
        QCOMPARE(cuenta(*db, "SELECT NUMEROTOTTIT FROM AUTORES WHERE NOMAUTOR = 'Borges'"), 2);
        QCOMPARE(cuenta(*db, "SELECT COUNT(*) FROM TITULOS WHERE ISTITSEC = 'Si'"), 2);
        QCOMPARE(db->scalar("SELECT ISBN FROM TITULOS WHERE NOMTIT = 'Control'").toString(), QStringLiteral("9780306406158"));
    }

    void conDuplicados()
    {
        auto db = nuevo();
        QVERIFY2(db->ok(), qPrintable(db->error()));
        const ResultadoImportacion r = importar(db->cat(), prepararImportacion(db->cat(), leer(kArchivo)), true);
        QCOMPARE(r.libros, 6);
        QCOMPARE(cuenta(*db, "SELECT COUNT(*) FROM TITULOS WHERE NOMTIT = 'Ficciones'"), 2);
        QCOMPARE(cuenta(*db, "SELECT COUNT(*) FROM TITULOS WHERE NOMTIT = 'Nuevo'"), 2);
        QCOMPARE(test::textoAuditoria(db->c()), QString());
    }

    void cancelarNoDejaNada()
    {
        auto db = nuevo();
        QVERIFY2(db->ok(), qPrintable(db->error()));
        setCatalogoCambiado(false);
        const QStringList antes = test::volcadoCatalogo(db->c());
        const ResultadoImportacion r = importar(db->cat(), prepararImportacion(db->cat(), leer(kArchivo)), false,
                                                [](int hechos, int) { return hechos < 2; });
        QVERIFY(r.cancelado);
        QCOMPARE(r.libros, 0);
        QVERIFY(!db->c().inTransaction());
        QCOMPARE(test::volcadoCatalogo(db->c()), antes);
        QVERIFY(!catalogoCambiado());
        QCOMPARE(test::textoAuditoria(db->c()), QString());
    }

    // A failure at any statement of the file, first to last: reported, and
    // nothing of the books before it stays.
    void unaTransaccion()
    {
        auto db = nuevo();
        QVERIFY2(db->ok(), qPrintable(db->error()));
        Connection &c = db->c();
        const VistaPrevia v = prepararImportacion(db->cat(), leer(kArchivo));
        const QStringList antes = test::volcadoCatalogo(c);
        int paso = 1;
        for (;; paso += 7) { // every seventh statement: the file takes several hundred
            QVERIFY(paso < 20000);
            c.fallarEnPaso(paso);
            bool fallo = false;
            try {
                importar(db->cat(), v);
            } catch (const DatabaseError &e) {
                fallo = true;
                QVERIFY2(e.message().contains(QStringLiteral("Injected failure")), qPrintable(e.message()));
            }
            const bool alcanzado = !c.falloPendiente();
            c.fallarEnPaso(0);
            if (!alcanzado) {
                QVERIFY(!fallo);
                break;
            }
            QVERIFY2(fallo, qPrintable(QStringLiteral("step %1 swallowed").arg(paso)));
            QVERIFY(!c.inTransaction());
            QVERIFY2(test::volcadoCatalogo(c) == antes, qPrintable(QStringLiteral("step %1 left rows").arg(paso)));
        }
        QVERIFY(paso > 50);
        QCOMPARE(test::textoAuditoria(c), QString());
        QCOMPARE(cuenta(*db, "SELECT COUNT(*) FROM TITULOS"), 6);
    }
};

QTEST_GUILESS_MAIN(TestImportacion)
#include "tst_importacion.moc"
