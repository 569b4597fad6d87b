// Assigning titles to subjects, collections, classifications and groups, and
// taking them out: counters, flags, previous names and last-action texts, for
// the four kinds.
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "classification/AltaElementos.h"
#include "classification/Asignaciones.h"
#include "statistics/Auditoria.h"
#include "tests/TestSupport.h"
#include "titles/AltaTitulo.h"
#include "authors/AltasReferencia.h"

#include <QtTest>
#include <stdexcept>

using namespace tomeo;

// Runs one data-driven test four times, once per element kind, against a fresh test catalogue that
// init builds and cleanup drops. Each data row supplies the kind, the names of its kind-specific
// columns and the texts to expect. The kind's descriptor supplies the table and column names that
// every SQL check is built from. The test calls asignarTitulo and quitarTitulo in a fixed
// sequence, and after each step reads back the element's counters, the title row, the LIBGEN
// count, the AUXGEN labels and the audit text, which must stay empty. Q_DECLARE_METATYPE lets
// TipoElemento travel through QTest data columns.
Q_DECLARE_METATYPE(tomeo::TipoElemento)

class TestAsignaciones : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Numbers of the first two titles returned by test::librosDeBorges, set anew by init for every
    // data row.
    int m_libro = 0, m_otro = 0;

    // Runs a query that yields one value; every database check in the test reads through this.
    QVariant valor(const QString &sql) { return m_db->scalar(sql); }
    // The audit report text; each step expects it to be empty.
    QString auditoria() { return test::textoAuditoria(m_db->c()); }

private slots:
    void init()
    {
        // A new catalogue for each run, so counters start from the same state in all four rows.
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        const QList<int> libros = test::librosDeBorges(m_db->cat());
        // at() requires the helper to return at least two titles.
        m_libro = libros.at(0);
        m_otro = libros.at(1);
    }
    void cleanup() { m_db.reset(); }

    void asignarYQuitar_data()
    {
        QTest::addColumn<TipoElemento>("tipo");
        QTest::addColumn<QString>("anterior");
        QTest::addColumn<QString>("cuenta");
        QTest::addColumn<QString>("etiquetaElemento"); // AUXGEN label after assigning: the title row's
        QTest::addColumn<QString>("textoElemento");    // the element row's description
        QTest::addColumn<QString>("etiquetaQuitar");
        // The rows differ in the element text's wording: subjects and groups say "título", while
        // collections and classifications say "libro".
        QTest::newRow("subjects") << TipoElemento::Temas << "TEMAANT" << "N_TITULOSWITHTEM"
                                  << QString::fromUtf8("Ultima acción: Asignación a tema")
                                  << QString::fromUtf8("Asignación de un título. Asignado el título: Ficciones el ")
                                  << QString::fromUtf8("Ultima acción: Quitado el título de tema");
        QTest::newRow("collections") << TipoElemento::Colecciones << "COLECCIONANT" << "N_TITULOSWITHCOL"
                                     << QString::fromUtf8("Ultima acción: Asignación a colección")
                                     << QString::fromUtf8("Asignación de un título. Asignado el libro: Ficciones el ")
                                     << QString::fromUtf8("Ultima acción: Quitado el título de colección");
        QTest::newRow("classifications") << TipoElemento::Clasificaciones << "CLASIFICACIONANT" << "N_TITULOSWITHCLA"
                                         << QString::fromUtf8("Ultima acción: Asignación a clasificación")
                                         << QString::fromUtf8("Asignación de un título. Asignado el libro: Ficciones el ")
                                         << QString::fromUtf8("Ultima acción: Quitado el título de clasificación");
        QTest::newRow("groups") << TipoElemento::Grupos << "GRUPOANT" << "N_TITULOSWITHGRU"
                                << QString::fromUtf8("Ultima acción: Asignación a grupo")
                                << QString::fromUtf8("Asignación de un título. Asignado el título: Ficciones el ")
                                << QString::fromUtf8("Ultima acción: Quitado el título de grupo");
    }
    // Assign, reassign to another element (out of the first in the same
    // operation), take out; refusals write nothing.
    void asignarYQuitar()
    {
        QFETCH(TipoElemento, tipo);
        QFETCH(QString, anterior);
        QFETCH(QString, cuenta);
        QFETCH(QString, etiquetaElemento);
        QFETCH(QString, textoElemento);
        QFETCH(QString, etiquetaQuitar);
        Catalogue &cat = m_db->cat();
        const DescriptorElemento &d = descriptor(tipo);
        // Table and column names come from the kind's descriptor, so the same SQL strings serve
        // all four kinds.
        const QString tabla = QLatin1String(d.tabla), num = QLatin1String(d.columnaNumero);
        const QString col = QLatin1String(d.enTitulo), flag = QLatin1String(d.flagTitulo);
        const int a = altaElemento(cat, tipo, {QStringLiteral("Ensayo"), {}, {}}).numero;
        const int b = altaElemento(cat, tipo, {QStringLiteral("Cuento"), {}, {}}).numero;
        // Reads NUMEROTOTTIT, the element's stored title count, for element number n.
        auto titulos = [&](int n) { return valor(QStringLiteral("SELECT NUMEROTOTTIT FROM %1 WHERE %2 = %3").arg(tabla, num).arg(n)).toInt(); };
        auto delTitulo = [&](const QString &c) { return valor(QStringLiteral("SELECT %1 FROM TITULOS WHERE NUMTIT = %2").arg(c).arg(m_libro)); };
        // Reads the LIBGEN column named by the row. It is 1 after one assignment, stays 1 when the
        // title moves, is 0 after the last removal and is 2 with two titles.
        auto libgen = [&] { return valor(QStringLiteral("SELECT %1 FROM LIBGEN").arg(cuenta)).toInt(); };

        // Clearing the flag first lets the check below prove that the assignment itself set it.
        setCatalogoCambiado(false);
        ResultadoAsignacion r = asignarTitulo(cat, tipo, m_libro, a);
        QCOMPARE(r.titulo, QString("Ficciones"));
        QCOMPARE(r.elemento, QString("Ensayo"));
        QVERIFY(catalogoCambiado());
        QCOMPARE(titulos(a), 1);
        // On a first assignment the previous count is still 0; the removal from b further down
        // leaves it at 1.
        QCOMPARE(valor(QStringLiteral("SELECT NUMEROTOTTITANT FROM %1 WHERE %2 = %3").arg(tabla, num).arg(a)).toInt(), 0);
        QCOMPARE(delTitulo(col).toString(), QString("Ensayo"));
        QCOMPARE(delTitulo(flag).toString(), QString("Si"));
        // The previous-name column stays empty until the title moves or is taken out.
        QVERIFY(delTitulo(anterior).toString().isEmpty());
        QCOMPARE(libgen(), 1);
        QVERIFY(valor(QStringLiteral("SELECT LASTCONTCAS FROM %1 WHERE %2 = %3").arg(tabla, num).arg(a)).toString().startsWith(textoElemento));
        QCOMPARE(valor("SELECT C_LABELUCONTCAS FROM AUXGEN").toString(), etiquetaElemento);
        QCOMPARE(delTitulo("LABELLASTCONTCAS").toString(), etiquetaElemento);
        // The CAST compares only the date part of F_UCONT, so the time of day does not matter.
        QCOMPARE(delTitulo("CAST(F_UCONT AS DATE)").toDate(), QDate::currentDate());
        QCOMPARE(auditoria(), QString());

        // The same again changes nothing.
        QVERIFY(!asignarTitulo(cat, tipo, m_libro, a).cambio);
        QCOMPARE(titulos(a), 1);

        // To the other element: out of the first in the same operation.
        r = asignarTitulo(cat, tipo, m_libro, b);
        QCOMPARE(r.anterior, QString("Ensayo"));
        QCOMPARE(titulos(a), 0);
        QCOMPARE(titulos(b), 1);
        QCOMPARE(delTitulo(col).toString(), QString("Cuento"));
        QCOMPARE(delTitulo(anterior).toString(), QString("Ensayo"));
        QCOMPARE(libgen(), 1);
        QCOMPARE(auditoria(), QString());

        // Out of an element it does not belong to: refused, nothing written.
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        // The title is now in b, so taking it out of a throws std::invalid_argument. The test
        // expects title 9999 not to exist in the catalogue.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, quitarTitulo(cat, tipo, m_libro, a));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, asignarTitulo(cat, tipo, 9999, a));
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);

        setCatalogoCambiado(false);
        // Removal from b sets its count from 1 to 0 and keeps 1 as the previous count. It also
        // empties the element column, sets the flag to No, stores Cuento as the previous name and
        // brings LIBGEN back to 0.
        r = quitarTitulo(cat, tipo, m_libro, b);
        QCOMPARE(r.elemento, QString("Cuento"));
        QVERIFY(catalogoCambiado());
        QCOMPARE(titulos(b), 0);
        QCOMPARE(valor(QStringLiteral("SELECT NUMEROTOTTITANT FROM %1 WHERE %2 = %3").arg(tabla, num).arg(b)).toInt(), 1);
        QVERIFY(delTitulo(col).toString().isEmpty());
        QCOMPARE(delTitulo(flag).toString(), QString("No"));
        QCOMPARE(delTitulo(anterior).toString(), QString("Cuento"));
        QCOMPARE(libgen(), 0);
        QCOMPARE(valor("SELECT C_LABELUCONTCAS FROM AUXGEN").toString(), etiquetaQuitar);
        QCOMPARE(auditoria(), QString());

        // Two titles in one element, then the element's count follows each.
        asignarTitulo(cat, tipo, m_libro, a);
        asignarTitulo(cat, tipo, m_otro, a);
        QCOMPARE(titulos(a), 2);
        QCOMPARE(libgen(), 2);
        quitarTitulo(cat, tipo, m_otro, a);
        QCOMPARE(titulos(a), 1);
        QCOMPARE(libgen(), 1);
        QCOMPARE(auditoria(), QString());
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because this .cpp declares a Q_OBJECT class.
QTEST_MAIN(TestAsignaciones)
#include "tst_asignaciones.moc"
