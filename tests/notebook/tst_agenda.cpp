// The notebook's four lists: adding, refusals, modifying and deleting the one
// row meant when names repeat, deleting a whole list, the order settings and
// the printed listings.
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "notebook/Agenda.h"
#include "notebook/InformeAgenda.h"
#include "tests/TestSupport.h"
#include "tests/reports/PdfPrueba.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;

// The declaration lets ListaAgenda be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(tomeo::ListaAgenda)

class TestAgenda : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    Catalogue &cat() { return m_db->cat(); }
    // Counts the list's table directly with SQL, independent of any dataset's state.
    int filas(ListaAgenda l) { return m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablaAgenda(l)).toInt(); }
    QVariant valor(const QString &sql) { return m_db->scalar(sql); }

    // Fills every field except the date. Cases that need a date set d.fecha themselves; without
    // one, anadir shows the row is stored with today's date.
    static DatosAgenda datos(const QString &nombre, const QString &texto)
    {
        DatosAgenda d;
        d.nombre = nombre;
        d.autor = QStringLiteral("Borges");
        d.editorial = QStringLiteral("Emecé");
        d.tema = QStringLiteral("Cuento");
        d.texto = texto;
        return d;
    }

    // The list as the window shows it, in order item `orden`.
    Dataset &lista(ListaAgenda l, int orden = 0)
    {
        // Indexed by the enum value, so this order (books, authors, subjects, personal) must match
        // ListaAgenda. listas and the key list in modificarRepetidos rely on the same order.
        Dataset *q[] = {cat().DMAgenda->Q_LIBAGENDA, cat().DMAgenda->Q_AUTAGENDA, cat().DMAgenda->Q_TEMAGENDA,
                        cat().DMAgenda->Q_PERAGENDA};
        Dataset &ds = *q[static_cast<int>(l)];
        // Closing, setting the SQL and reopening on each call makes the dataset re-read rows
        // written by direct SQL, in order `orden`.
        ds.close();
        ds.setSql(sqlAgenda(l, orden));
        ds.open();
        return ds;
    }

    // The row of the list whose text is `texto`, as the list holds it.
    FilaLeidaAgenda filaDeTexto(ListaAgenda l, const QString &texto)
    {
        Dataset &ds = lista(l);
        // Returns an empty FilaLeidaAgenda when no row has this text. Texts are kept unique within
        // a case so locate picks a single row.
        if (!ds.locate(columnaTextoAgenda(l), texto))
            return {};
        return filaActualAgenda(l, ds);
    }

    QStringList textos(ListaAgenda l)
    {
        QStringList r;
        Dataset &ds = lista(l);
        for (ds.first(); !ds.eof(); ds.next())
            r << ds.value(columnaNombreAgenda(l)).toString().trimmed() + QLatin1Char('/') + ds.value(columnaTextoAgenda(l)).toString().trimmed();
        r.sort();
        return r;
    }

    // Shared data function that runs a case once for each of the four lists.
    static void listas()
    {
        QTest::addColumn<ListaAgenda>("l");
        QTest::newRow("books") << ListaAgenda::Libros;
        QTest::newRow("authors") << ListaAgenda::Autores;
        QTest::newRow("subjects") << ListaAgenda::Temas;
        QTest::newRow("personal") << ListaAgenda::Personal;
    }

private slots:
    // One catalogue for the whole run; each case starts from empty lists.
    void initTestCase()
    {
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }
    void init()
    {
        // Empties each table and sets its counter and its order setting to 0, so every case starts
        // at counter 0 and order 0; ordenes relies on that.
        for (ListaAgenda l : kListasAgenda) {
            m_db->exec(QStringLiteral("DELETE FROM ") + tablaAgenda(l));
            m_db->exec(QStringLiteral("UPDATE LIBGEN SET %1 = 0").arg(contadorAgendaColumna(l)));
            m_db->exec(QStringLiteral("UPDATE SETTINGS SET %1 = 0").arg(ordenAgendaColumna(l)));
        }
    }
    void cleanupTestCase() { m_db.reset(); }

    void anadir_data() { listas(); }
    void anadir()
    {
        QFETCH(ListaAgenda, l);
        // Cleared first so the check below sees only the changes made by these adds.
        setCatalogoCambiado(false);
        // The name is trimmed, loses its leading "¿" and gets a capital letter, and the text "uno"
        // becomes "Uno", as the expected "Primero/Uno" shows. A second row with the same name is
        // then accepted.
        QCOMPARE(anadirAgenda(cat(), l, datos(QStringLiteral("  ¿primero  "), QStringLiteral("uno"))), FalloAgenda::Ninguno);
        QCOMPARE(anadirAgenda(cat(), l, datos(QStringLiteral("Primero"), QStringLiteral("Dos"))), FalloAgenda::Ninguno);
        QVERIFY(catalogoCambiado());
        QCOMPARE(contadorAgenda(cat(), l), 2);
        QCOMPARE(filas(l), 2);
        // Stored normalised, dated today, with the list's own columns.
        QCOMPARE(textos(l), (QStringList{QStringLiteral("Primero/Dos"), QStringLiteral("Primero/Uno")}));
        // The date of the row is today although datos sets none.
        QCOMPARE(valor(QStringLiteral("SELECT MAX(F_ALTA) FROM ") + tablaAgenda(l)).toDateTime().date(), hoy().date());
        if (l == ListaAgenda::Libros)
            QCOMPARE(valor(QStringLiteral("SELECT MAX(EDITORIAL) FROM LIBAGENDA")).toString(), QStringLiteral("Emecé"));
    }

    void rechazos_data()
    {
        QTest::addColumn<ListaAgenda>("l");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("texto");
        // Days added to today for the row's date.
        QTest::addColumn<int>("dias");
        // Stored as int because QTest columns here hold plain numbers, and compared as int below.
        QTest::addColumn<int>("fallo");
        // The message key expected for this refusal.
        QTest::addColumn<QString>("tipo");
        // "  ..  " is emptied by normalising, so it counts as an empty name.
        QTest::newRow("book, title normalised away") << ListaAgenda::Libros << "  ..  " << "x" << 0 << int(FalloAgenda::NombreVacio) << "LibrosAge";
        QTest::newRow("author, empty") << ListaAgenda::Autores << "" << "x" << 0 << int(FalloAgenda::NombreVacio) << "AutorAge";
        QTest::newRow("subject, empty") << ListaAgenda::Temas << "" << "" << 0 << int(FalloAgenda::NombreVacio) << "TemaAge";
        QTest::newRow("personal, no description") << ListaAgenda::Personal << "" << "n" << 0 << int(FalloAgenda::NombreVacio) << "PersonalAge";
        QTest::newRow("personal, no notes") << ListaAgenda::Personal << "Cita" << "" << 0 << int(FalloAgenda::NotasVacias) << "PersonalNotasAge";
        // With both fields empty on the personal list, the missing notes are reported rather than
        // the missing description.
        QTest::newRow("personal, neither") << ListaAgenda::Personal << "" << "" << 0 << int(FalloAgenda::NotasVacias) << "PersonalNotasAge";
        QTest::newRow("tomorrow") << ListaAgenda::Libros << "Libro" << "" << 1 << int(FalloAgenda::FechaFutura) << "LibrosAge";
    }
    void rechazos()
    {
        QFETCH(ListaAgenda, l);
        QFETCH(QString, nombre);
        QFETCH(QString, texto);
        QFETCH(int, dias);
        QFETCH(int, fallo);
        QFETCH(QString, tipo);
        setCatalogoCambiado(false);
        DatosAgenda d = datos(nombre, texto);
        d.fecha = hoy().date().addDays(dias);
        // A refused add stores no row, leaves the counter at 0 and does not mark the catalogue as
        // changed.
        const FalloAgenda f = anadirAgenda(cat(), l, d);
        QCOMPARE(int(f), fallo);
        if (f != FalloAgenda::FechaFutura)
            QCOMPARE(tipoMensajeAgenda(l, f), tipo);
        QCOMPARE(filas(l), 0);
        QCOMPARE(contadorAgenda(cat(), l), 0);
        QVERIFY(!catalogoCambiado());
    }

    void hoyAceptado()
    {
        DatosAgenda d = datos(QStringLiteral("Libro"), {});
        d.fecha = hoy().date();
        // Today itself is accepted; only later dates are refused.
        QCOMPARE(anadirAgenda(cat(), ListaAgenda::Libros, d), FalloAgenda::Ninguno);
    }

    // Two rows of the same name: the one chosen changes, the other stays.
    void modificarRepetidos_data() { listas(); }
    void modificarRepetidos()
    {
        QFETCH(ListaAgenda, l);
        // Three rows share the name "Mismo", and only their texts tell them apart.
        for (const char *t : {"A", "B", "C"})
            anadirAgenda(cat(), l, datos(QStringLiteral("Mismo"), QString::fromLatin1(t)));
        anadirAgenda(cat(), l, datos(QStringLiteral("Otro"), QStringLiteral("D")));
        setCatalogoCambiado(false);
        bool encontrada = false;
        // The row read for "B" identifies that row alone, so only B becomes "Nuevo" while A and C
        // keep their texts under the same name.
        QCOMPARE(modificarAgenda(cat(), l, filaDeTexto(l, QStringLiteral("B")), datos(QStringLiteral("Mismo"), QStringLiteral("Nuevo")),
                                 &encontrada),
                 FalloAgenda::Ninguno);
        QVERIFY(encontrada);
        QVERIFY(catalogoCambiado());
        QCOMPARE(textos(l), (QStringList{QStringLiteral("Mismo/A"), QStringLiteral("Mismo/C"), QStringLiteral("Mismo/Nuevo"),
                                         QStringLiteral("Otro/D")}));
        // Modifying does not change the counter: it stays at the 4 rows added.
        QCOMPARE(contadorAgenda(cat(), l), 4);

        // Renaming to a name the list holds is refused; nothing changes.
        QCOMPARE(modificarAgenda(cat(), l, filaDeTexto(l, QStringLiteral("A")), datos(QStringLiteral("Otro"), QStringLiteral("A"))),
                 FalloAgenda::NombreRepetido);
        // The keys for a repeated name, in enum order, differ from the empty-name keys for
        // subjects and personal notes.
        QCOMPARE(tipoMensajeAgenda(l, FalloAgenda::NombreRepetido),
                 (QStringList{"LibrosAge", "AutoresAge", "TemaAge", "AsuntoAge"}.at(int(l))));
        // A row that is no longer there is not looked for under its name.
        const FilaLeidaAgenda ida = filaDeTexto(l, QStringLiteral("C"));
        // The row is deleted behind the window's back, so `ida` now points to a row that no longer
        // exists.
        m_db->exec(QStringLiteral("DELETE FROM %1 WHERE %2 = 'C'").arg(tablaAgenda(l), columnaTextoAgenda(l)));
        // The call still returns Ninguno. Only `encontrada` tells that nothing was changed, and no
        // other "Mismo" row takes "Z".
        QCOMPARE(modificarAgenda(cat(), l, ida, datos(QStringLiteral("Mismo"), QStringLiteral("Z")), &encontrada), FalloAgenda::Ninguno);
        QVERIFY(!encontrada);
        QCOMPARE(textos(l), (QStringList{QStringLiteral("Mismo/A"), QStringLiteral("Mismo/Nuevo"), QStringLiteral("Otro/D")}));
    }

    void borrarRepetidos_data() { listas(); }
    void borrarRepetidos()
    {
        QFETCH(ListaAgenda, l);
        for (const char *t : {"A", "B"})
            anadirAgenda(cat(), l, datos(QStringLiteral("Mismo"), QString::fromLatin1(t)));
        const FilaLeidaAgenda b = filaDeTexto(l, QStringLiteral("B"));
        setCatalogoCambiado(false);
        // true means a row was deleted. The counter drops from 2 to 1.
        QVERIFY(borrarAgenda(cat(), l, b));
        QVERIFY(catalogoCambiado());
        QCOMPARE(textos(l), QStringList{QStringLiteral("Mismo/A")});
        QCOMPARE(contadorAgenda(cat(), l), 1);
        // Deleting it again finds nothing and deletes nothing.
        QVERIFY(!borrarAgenda(cat(), l, b));
        QCOMPARE(textos(l), QStringList{QStringLiteral("Mismo/A")});
        QCOMPARE(contadorAgenda(cat(), l), 1);
        // The counter never goes below 0.
        m_db->exec(QStringLiteral("UPDATE LIBGEN SET %1 = 0").arg(contadorAgendaColumna(l)));
        QVERIFY(borrarAgenda(cat(), l, filaDeTexto(l, QStringLiteral("A"))));
        QCOMPARE(contadorAgenda(cat(), l), 0);
        QCOMPARE(filas(l), 0);
    }

    void borrarTodo()
    {
        for (ListaAgenda l : kListasAgenda)
            anadirAgenda(cat(), l, datos(QStringLiteral("Uno"), QStringLiteral("t")));
        // Out of step on purpose: the whole list goes and the counter is 0.
        m_db->exec(QStringLiteral("UPDATE LIBGEN SET N_NUMAUTAGENDA = 7"));
        setCatalogoCambiado(false);
        borrarTodoAgenda(cat(), ListaAgenda::Autores);
        QVERIFY(catalogoCambiado());
        QCOMPARE(filas(ListaAgenda::Autores), 0);
        QCOMPARE(contadorAgenda(cat(), ListaAgenda::Autores), 0);
        // The other lists are not touched.
        for (ListaAgenda l : {ListaAgenda::Libros, ListaAgenda::Temas, ListaAgenda::Personal}) {
            QCOMPARE(filas(l), 1);
            QCOMPARE(contadorAgenda(cat(), l), 1);
        }
    }

    void ordenes()
    {
        for (ListaAgenda l : kListasAgenda) {
            // Each order starts at 0 because init reset it, and each is then set to its last valid
            // index, ordenesAgenda(l) - 1.
            QCOMPARE(leerOrdenAgenda(cat(), l), 0);
            guardarOrdenAgenda(cat(), l, ordenesAgenda(l) - 1);
        }
        for (ListaAgenda l : kListasAgenda) {
            QCOMPARE(leerOrdenAgenda(cat(), l), ordenesAgenda(l) - 1);
            // The value is read both through leerOrdenAgenda and straight from its SETTINGS
            // column.
            QCOMPARE(valor(QStringLiteral("SELECT ") + ordenAgendaColumna(l) + QStringLiteral(" FROM SETTINGS")).toInt(), ordenesAgenda(l) - 1);
        }
        // Subjects have two orders: a third is not stored.
        guardarOrdenAgenda(cat(), ListaAgenda::Temas, 2);
        QCOMPARE(leerOrdenAgenda(cat(), ListaAgenda::Temas), 0);
    }

    void imprimir_data() { listas(); }
    void imprimir()
    {
        QFETCH(ListaAgenda, l);
        if (!test::hayPoppler())
            QSKIP("pdftotext is not installed");
        anadirAgenda(cat(), l, datos(QStringLiteral("Zeta"), QStringLiteral("Último")));
        anadirAgenda(cat(), l, datos(QStringLiteral("Alfa"), QStringLiteral("Primero")));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("agenda.pdf"));
        // Order 0, with the row count and a fixed print date. The count appears as "(2)" in the
        // title and the date appears on the print-date line checked below.
        const DefinicionInforme def = TF_ReportAgendaAll(cat().conexion()).definicion(l, 0, contadorAgenda(cat(), l), QStringLiteral("13/12/2026"));
        QString error;
        // 1 is the result when the PDF was written.
        QCOMPARE(guardarInformePdf(def, pdf, &error, true), 1);
        // simplified folds line breaks and runs of spaces, so text split over lines still matches.
        const QString t = test::textoPdf(pdf).simplified();
        const QStringList titulos{"Listado de libros que interesan (2)", "Listado de autores que interesan (2)",
                                  "Listado de temas que interesan (2)", "Listado de anotaciones personales (2)"};
        QVERIFY2(t.contains(titulos.at(int(l))), qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral("Fecha de impresión: 13/12/2026")), qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral("Página: 1")), qPrintable(t));
        // Ordered by name: Alfa before Zeta, each with its text.
        QVERIFY2(t.indexOf(QStringLiteral("Alfa")) >= 0 && t.indexOf(QStringLiteral("Alfa")) < t.indexOf(QStringLiteral("Zeta")), qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral("Primero")) && t.contains(QStringLiteral("Ultimo")), qPrintable(t));
        if (l == ListaAgenda::Libros)
            QVERIFY2(t.contains(QStringLiteral("Editorial: Emecé")), qPrintable(t));

        // By date: the older row first, whatever its name.
        DatosAgenda viejo = datos(QStringLiteral("Omega"), QStringLiteral("Viejo"));
        // Three days in the past, older than the two rows added today.
        viejo.fecha = hoy().date().addDays(-3);
        anadirAgenda(cat(), l, viejo);
        // Order 1 sorts by date over the 3 rows. The date string "x" is not checked.
        QCOMPARE(guardarInformePdf(TF_ReportAgendaAll(cat().conexion()).definicion(l, 1, 3, QStringLiteral("x")), pdf, &error, true), 1);
        const QString f = test::textoPdf(pdf).simplified();
        QVERIFY2(f.contains(QStringLiteral("Listado ordenado por: fecha")), qPrintable(f));
        // Omega comes first as the oldest row. Alfa and Zeta, both dated today, appear in that
        // order.
        QVERIFY2(f.indexOf(QStringLiteral("Omega")) < f.indexOf(QStringLiteral("Alfa")) &&
                     f.indexOf(QStringLiteral("Alfa")) < f.indexOf(QStringLiteral("Zeta")),
                 qPrintable(f));
    }
};

QTEST_MAIN(TestAgenda)
#include "tst_agenda.moc"
