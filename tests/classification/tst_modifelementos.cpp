// Modifying and deleting subjects, collections, classifications and groups:
// renames carried into the titles and the summary row, dates, refusals, and
// deletions with their history, freed number and statistics.
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "classification/AltaElementos.h"
#include "classification/Asignaciones.h"
#include "classification/ModifElementos.h"
#include "search/BusquedaAvanzada.h"
#include "tests/TestSupport.h"
#include "titles/AltaTitulo.h"

#include <QtTest>
#include <stdexcept>

using namespace tomeo;

// Tests modificarElemento, borrarElemento and renombrarEnBusqueda, each test function on a fresh
// test catalogue. Private helpers wrap the common reads: alta creates an element and returns its
// number, delElemento reads one column of an element through its kind's descriptor, and
// titulosQueNombran counts TITULOS rows whose element column holds a given name. renombrarYBorrar
// runs once per kind; the other two tests use subjects or collections only. Each step checks the
// element row, the titles, the summary table and the audit text. Refusals are checked by comparing
// a whole-catalogue dump taken before and after.
Q_DECLARE_METATYPE(tomeo::TipoElemento)

class TestModifElementos : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // All titles from test::librosDeBorges; renombrarYBorrar assigns each of them and expects two
    // renamed titles.
    QList<int> m_libros;

    QVariant valor(const QString &sql) { return m_db->scalar(sql); }
    QString auditoria() { return test::textoAuditoria(m_db->c()); }
    // Turns the descriptor's char* names into QString for use in arg().
    static QString L(const char *s) { return QString::fromLatin1(s); }
    int alta(TipoElemento t, const QString &nombre, const QDate &fecha = {})
    {
        const ResultadoAlta r = altaElemento(m_db->cat(), t, {nombre, fecha, {}});
        // 0 stands for a failed insert; renombrarYBorrar checks that both numbers are above 0
        // before using them.
        return r.grabado() ? r.numero : 0;
    }
    QVariant delElemento(TipoElemento t, const QString &col, int n)
    {
        const DescriptorElemento &d = descriptor(t);
        return valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(col, L(d.tabla), L(d.columnaNumero)).arg(n));
    }
    int titulosQueNombran(TipoElemento t, const QString &nombre)
    {
        QString n = nombre;
        // Doubles single quotes so that a name containing an apostrophe stays one SQL string
        // literal. The copy n is needed because nombre is const.
        return valor(QStringLiteral("SELECT COUNT(*) FROM TITULOS WHERE %1 = '%2'").arg(L(descriptor(t).enTitulo), n.replace('\'', "''")))
            .toInt();
    }

private slots:
    void init()
    {
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_libros = test::librosDeBorges(m_db->cat());
    }
    void cleanup() { m_db.reset(); }

    void renombrarYBorrar_data()
    {
        QTest::addColumn<TipoElemento>("tipo");
        QTest::addColumn<QString>("masTitulos"); // the summary column naming the element with most titles
        QTest::addColumn<QString>("accion");     // start of the element's last action
        // The length a new name is cut to: 45 for three kinds, 30 for groups.
        QTest::addColumn<int>("ancho");
        QTest::newRow("subjects") << TipoElemento::Temas << "C_TEMASWITHMORETIT"
                                  << QString::fromUtf8("Modificación de datos. Se han realizado cambios en los datos del tema el ") << 45;
        QTest::newRow("collections") << TipoElemento::Colecciones << "C_COLWITHMORETIT"
                                     << QString::fromUtf8("Modificación de datos. Se han realizado cambios en los datos de la colección el ")
                                     << 45;
        QTest::newRow("classifications")
            << TipoElemento::Clasificaciones << "C_CLAWITHMORETIT"
            << QString::fromUtf8("Modificación de datos. Se han realizado cambios en los datos de la clasificación el ") << 45;
        QTest::newRow("groups") << TipoElemento::Grupos << "C_GRUWITHMORETIT"
                                << QString::fromUtf8("Modificación de datos. Se han realizado cambios en los datos del grupo el ") << 30;
    }
    // A rename reaches every title and the summary row; deletion is refused while
    // a title names the element, even with its count set to 0, and otherwise
    // leaves a history row and frees the number.
    void renombrarYBorrar()
    {
        QFETCH(TipoElemento, tipo);
        QFETCH(QString, masTitulos);
        QFETCH(QString, accion);
        QFETCH(int, ancho);
        Catalogue &cat = m_db->cat();
        const DescriptorElemento &d = descriptor(tipo);
        const QString tabla = L(d.tabla), num = L(d.columnaNumero), gen = L(d.resumen);
        // A fixed past entry date, so later checks can tell whether the date changed.
        const QDate entrada(2020, 3, 4);
        const int a = alta(tipo, QStringLiteral("Ensayo"), entrada);
        const int b = alta(tipo, QStringLiteral("Cuento"), entrada);
        QVERIFY(a > 0 && b > 0);
        for (const int libro : m_libros)
            asignarTitulo(cat, tipo, libro, a);
        // Both titles go into a, so the summary row names a as the element with most titles.
        QCOMPARE(valor(QStringLiteral("SELECT %1 FROM %2").arg(masTitulos, gen)).toString(), QString("Ensayo"));

        // Normalised, and cut where the narrowest column that holds it cuts.
        setCatalogoCambiado(false);
        // largo starts with "¿" and a lowercase letter. Normalising drops the sign and
        // capitalises, giving "Ensayo breve " plus 40 x: 53 characters, which left(ancho) cuts to
        // 45, or to 30 for groups.
        const QString largo = QStringLiteral("¿ensayo breve ") + QString(40, QLatin1Char('x'));
        const QString nuevo = (QStringLiteral("Ensayo breve ") + QString(40, QLatin1Char('x'))).left(ancho);
        // The same date as at entry, so only the name changes and fechaCambiada stays false.
        ResultadoModificacion r = modificarElemento(cat, tipo, a, largo, entrada);
        QVERIFY(r.grabado() && r.renombrado && !r.fechaCambiada);
        QCOMPARE(r.nombre, nuevo);
        QCOMPARE(r.anterior, QString("Ensayo"));
        QCOMPARE(r.titulosRenombrados, 2);
        QVERIFY(catalogoCambiado());
        QCOMPARE(titulosQueNombran(tipo, nuevo), 2);
        QCOMPARE(titulosQueNombran(tipo, QStringLiteral("Ensayo")), 0);
        QCOMPARE(delElemento(tipo, L(d.columnaNombre), a).toString(), nuevo);
        // The name column plus "ANT" keeps the old name.
        QCOMPARE(delElemento(tipo, L(d.columnaNombre) + QStringLiteral("ANT"), a).toString(), QString("Ensayo"));
        QCOMPARE(delElemento(tipo, QStringLiteral("CAST(F_ALTA AS DATE)"), a).toDate(), entrada);
        QCOMPARE(valor(QStringLiteral("SELECT %1 FROM %2").arg(masTitulos, gen)).toString(), nuevo);
        QVERIFY(delElemento(tipo, QStringLiteral("LASTCONTCAS"), a).toString().startsWith(accion));
        // An English label is stored next to the Spanish LASTCONTCAS text.
        QCOMPARE(delElemento(tipo, QStringLiteral("LABELLASTCONTING"), a).toString(), QString("Last action: Modification of data"));
        QCOMPARE(delElemento(tipo, QStringLiteral("CAST(F_UCONT AS DATE)"), a).toDate(), QDate::currentDate());
        QCOMPARE(valor("SELECT C_LABELUCONTCAS FROM AUXGEN").toString(), QString::fromUtf8("Ultima acción: Modificación de datos"));
        QCOMPARE(auditoria(), QString());

        // Titles still name it: refused even when its count says none, and nothing is written.
        m_db->exec(QStringLiteral("UPDATE %1 SET NUMEROTOTTIT = 0 WHERE %2 = %3").arg(tabla, num).arg(a));
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        setCatalogoCambiado(false);
        const ResultadoBorradoElemento rechazo = borrarElemento(cat, tipo, a);
        QVERIFY(!rechazo.borrado);
        QCOMPARE(rechazo.titulos, 2);
        QCOMPARE(rechazo.nombre, nuevo);
        QVERIFY(!catalogoCambiado());
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
        // Restores the count so the element row matches its titles for the rest of the test.
        m_db->exec(QStringLiteral("UPDATE %1 SET NUMEROTOTTIT = 2 WHERE %2 = %3").arg(tabla, num).arg(a));

        // An element no title names goes: history, count of deletions, freed number, total.
        const ResultadoBorradoElemento hecho = borrarElemento(cat, tipo, b);
        QVERIFY(hecho.borrado);
        QVERIFY(catalogoCambiado());
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(tabla, num).arg(b)).toInt(), 0);
        // The kind's total goes from 2 to 1.
        QCOMPARE(valor(QStringLiteral("SELECT %1 FROM %2").arg(L(d.contadorTotal), gen)).toInt(), 1);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(L(d.historial))).toInt(), 1);
        // The history row keeps the original entry date and records today as the deletion date.
        QCOMPARE(valor(QStringLiteral("SELECT CAST(F_ALTA AS DATE) FROM %1").arg(L(d.historial))).toDate(), entrada);
        QCOMPARE(valor(QStringLiteral("SELECT CAST(F_ELIMINACION AS DATE) FROM %1").arg(L(d.historial))).toDate(), QDate::currentDate());
        QCOMPARE(valor(QStringLiteral("SELECT %1 FROM %2").arg(L(d.columnaNombre), L(d.historial))).toString(),
                 QString("Cuento"));
        // Builds the LIBGEN column name by placing the descriptor's abrev, in upper case, between
        // N_NUM and BORRADOS.
        const QString contadorBorrados = QStringLiteral("N_NUM%1BORRADOS").arg(QString::fromLatin1(d.abrev).toUpper());
        QCOMPARE(valor(QStringLiteral("SELECT %1 FROM LIBGEN").arg(contadorBorrados)).toInt(), 1);
        // b's number is now listed in the kind's free-number table.
        QCOMPARE(valor(QStringLiteral("SELECT %1 FROM %2").arg(L(d.columnaLibres), L(d.tablaLibres))).toInt(), b);
        QCOMPARE(auditoria(), QString());
        // The next element takes the freed number.
        QCOMPARE(alta(tipo, QStringLiteral("Relato")), b);
        QCOMPARE(auditoria(), QString());
        // The test expects no element numbered 999, so the call throws.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, borrarElemento(cat, tipo, 999));
    }

    // A subject named by a volume's contained titles: every row that names it
    // takes the new name, whatever the stored count says; an active books
    // search looking at it follows.
    void renombrarEnContenidos()
    {
        Catalogue &cat = m_db->cat();
        DatosLibro v;
        v.titulo = QStringLiteral("Obras completas");
        v.autores = {QStringLiteral("Borges")};
        // Stores a volume with two contained titles. The returned title number is used below to
        // find its NUMVOL.
        const int volumen = grabarVolumen(cat, v, {{QStringLiteral("Primero"), {}}, {QStringLiteral("Segundo"), {}}});
        const int tema = alta(TipoElemento::Temas, QStringLiteral("Poesía"));
        // SKIP 0 and SKIP 1 pick the first and second contained titles (ISTITSEC = 'Si') of that
        // volume, in NUMTIT order, and each is assigned to the subject.
        for (const int skip : {0, 1})
            asignarTitulo(cat, TipoElemento::Temas,
                          valor(QStringLiteral("SELECT FIRST 1 SKIP %1 NUMTIT FROM TITULOS WHERE ISTITSEC = 'Si' AND NUMVOL = "
                                               "(SELECT NUMVOL FROM TITULOS WHERE NUMTIT = %2) ORDER BY NUMTIT")
                                    .arg(skip).arg(volumen)).toInt(),
                          tema);
        QCOMPARE(titulosQueNombran(TipoElemento::Temas, QStringLiteral("Poesía")), 2);
        // The stored count is zeroed to show that the rename still reaches both rows, which are
        // matched by name.
        m_db->exec(QStringLiteral("UPDATE TEMAS SET NUMEROTOTTIT = 0 WHERE NUMTEMA = %1").arg(tema));
        const ResultadoModificacion r = modificarElemento(cat, TipoElemento::Temas, tema, QStringLiteral("Lírica"), {});
        QCOMPARE(r.titulosRenombrados, 2);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM TITULOS WHERE TEMA = 'Lírica' AND ISTITSEC = 'Si'")).toInt(), 2);
        m_db->exec(QStringLiteral("UPDATE TEMAS SET NUMEROTOTTIT = 2 WHERE NUMTEMA = %1").arg(tema));
        QCOMPARE(auditoria(), QString());

        // The subject and classification of the rating criterion, and those of their own criterion.
        EstadoBusqueda e;
        e.criterio = int(CriterioLibros::TemColCla);
        e.incluir1 = 1;
        e.tema = QStringLiteral("Poesía");
        // Returns true when it changed a field. A second call with the old name finds nothing to
        // change and returns false.
        QVERIFY(renombrarEnBusqueda(e, TipoElemento::Temas, QStringLiteral("Poesía"), QStringLiteral("Lírica")));
        QCOMPARE(e.tema, QString("Lírica"));
        QVERIFY(!renombrarEnBusqueda(e, TipoElemento::Temas, QStringLiteral("Poesía"), QStringLiteral("Otra")));
        // Under Calificacion with incluir3 set, the classification field follows a classification
        // rename. A groups rename touches no field, so that call returns false.
        e.criterio = int(CriterioLibros::Calificacion);
        e.incluir3 = 1;
        e.clasificacion = QStringLiteral("Narrativa");
        QVERIFY(renombrarEnBusqueda(e, TipoElemento::Clasificaciones, QStringLiteral("Narrativa"), QStringLiteral("Prosa")));
        QCOMPARE(e.clasificacion, QString("Prosa"));
        QVERIFY(!renombrarEnBusqueda(e, TipoElemento::Grupos, QStringLiteral("Prosa"), QStringLiteral("X")));
    }

    // Refused names write nothing; letter case alone is a rename; the same name
    // after normalising is no change; dates keep the previous one.
    void nombresYFechas()
    {
        Catalogue &cat = m_db->cat();
        const TipoElemento t = TipoElemento::Colecciones;
        const int a = alta(t, QStringLiteral("Austral"), QDate(2019, 1, 2));
        alta(t, QStringLiteral("Crisol"));
        asignarTitulo(cat, t, m_libros[0], a);

        // A collection named Crisol exists, so renaming a to "  crisol" is Repetido after trimming
        // and capitalising, and r.nombre reports the normalised name that clashes.
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        setCatalogoCambiado(false);
        ResultadoModificacion r = modificarElemento(cat, t, a, QStringLiteral("  crisol"), {});
        QCOMPARE(r.estado, EstadoModificacion::Repetido);
        QCOMPARE(r.nombre, QString("Crisol"));
        // "¿...!" normalises to nothing, giving Vacio. "¡Austral" with the same date normalises to
        // the current name and date, giving SinCambios. A future date and an unknown number both
        // throw.
        QCOMPARE(modificarElemento(cat, t, a, QStringLiteral("¿...!"), {}).estado, EstadoModificacion::Vacio);
        QCOMPARE(modificarElemento(cat, t, a, QStringLiteral("¡Austral"), QDate(2019, 1, 2)).estado, EstadoModificacion::SinCambios);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, modificarElemento(cat, t, a, QStringLiteral("Austral"), QDate::currentDate().addDays(1)));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, modificarElemento(cat, t, 999, QStringLiteral("Otra"), {}));
        // None of the five calls wrote anything: the flag stays clear and the dump is unchanged.
        QVERIFY(!catalogoCambiado());
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);

        // Only the letter case differs, yet this counts as a rename and the assigned title follows
        // it.
        r = modificarElemento(cat, t, a, QStringLiteral("AUSTRAL"), {});
        QVERIFY(r.grabado() && r.renombrado);
        QCOMPARE(titulosQueNombran(t, QStringLiteral("AUSTRAL")), 1);
        QCOMPARE(titulosQueNombran(t, QStringLiteral("Austral")), 0);

        // A new date keeps the old one; a date not after 02/01/1901 leaves none.
        r = modificarElemento(cat, t, a, QStringLiteral("AUSTRAL"), QDate(2020, 5, 6));
        QVERIFY(r.grabado() && r.fechaCambiada && !r.renombrado);
        QCOMPARE(delElemento(t, QStringLiteral("CAST(F_ALTA AS DATE)"), a).toDate(), QDate(2020, 5, 6));
        QCOMPARE(delElemento(t, QStringLiteral("CAST(F_ALTAANT AS DATE)"), a).toDate(), QDate(2019, 1, 2));
        QCOMPARE(valor("SELECT C_COLMASRECIENTE FROM COLGEN").toString(), QString("Crisol"));
        // 1900-06-01 is not after 02/01/1901, so F_ALTA becomes NULL while F_ALTAANT takes
        // 2020-05-06. COLGEN's oldest-collection column then names Crisol.
        r = modificarElemento(cat, t, a, QStringLiteral("AUSTRAL"), QDate(1900, 6, 1));
        QVERIFY(r.fechaCambiada);
        QVERIFY(delElemento(t, QStringLiteral("F_ALTA"), a).isNull());
        QCOMPARE(delElemento(t, QStringLiteral("CAST(F_ALTAANT AS DATE)"), a).toDate(), QDate(2020, 5, 6));
        QCOMPARE(valor("SELECT C_COLMASANTIGUO FROM COLGEN").toString(), QString("Crisol"));
        QCOMPARE(auditoria(), QString());
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include serves the
// Q_OBJECT class declared in this .cpp.
QTEST_MAIN(TestModifElementos)
#include "tst_modifelementos.moc"
