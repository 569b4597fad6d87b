/*
 * Tests the lists of deleted records and the "last contact" view of catalogue elements, each
 * against a test catalogue. A helper writes a history row directly, as a deleting operation would,
 * and raises that list's LIBGEN counter inside the same operation. listasLlenas builds and fills
 * the shared m_db, and only then can limpiarUnaLista run: each of its data rows clears one list
 * and checks that the lists with higher enum values still hold their two rows. The contact tests
 * each build their own catalogue, save or change an element, and compare the previous and current
 * values with their changed flags.
 */
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "classification/AltaElementos.h"
#include "classification/Asignaciones.h"
#include "languages/Idioma.h"
#include "maintenance/Historial.h"
#include "titles/AltaTitulo.h"
#include "titles/BorrarTitulo.h"
#include "titles/ModificarTitulo.h"
#include "titles/Seguimiento.h"

#include <QSqlQuery>
#include <QtTest>

using namespace tomeo;

namespace {

// Turns a UTF-8 C string into a QString; used for descriptor table and column names and for
// expected text with accents.
QString L(const char *s) { return QString::fromUtf8(s); }

// A history row as a deleting operation writes it, with its counter raised.
void anotarBorrado(Connection &c, Historial h, const QString &nombre, const QDate &borrado)
{
    // The descriptor decides the target table, the name column(s), the LIBGEN counter column and
    // which optional columns the row needs.
    const DescriptorHistorial &d = descriptorHistorial(h);
    QStringList cols{QStringLiteral("F_ELIMINACION")};
    // The deletion date is stored at midnight, so rows written for 2021-03-04 and 2020-01-02
    // differ only in the date the list sorts on.
    QVariantList vals{QDateTime(borrado, QTime(0, 0))};
    if (d.multilingue) {
        // Every language's name, the English one told apart.
        for (const char *s : kSufijos) {
            // Multilingual kinds get one name column per suffix in kSufijos; only the ING column
            // gets "en " in front, so "Viejo X" is stored there as "en Viejo X", which
            // listasLlenas reads back through the English column.
            cols << L(d.columnaNombre) + L(s);
            vals << (QLatin1String(s) == QLatin1String("ING") ? QStringLiteral("en ") + nombre : nombre);
        }
    } else {
        cols << L(d.columnaNombre);
        vals << nombre;
    }
    if (d.conAlta) {
        cols << QStringLiteral("F_ALTA");
        vals << QDateTime(QDate(2019, 5, 6), QTime(0, 0));
    }
    // Paragraph history rows also carry a title, an entry date and a page; listasLlenas reads
    // "Rayuela" and 42 back from the first row.
    if (h == Historial::Parrafos) {
        cols << QStringLiteral("NOMTITULO") << QStringLiteral("F_ALTA") << QStringLiteral("PAGINA");
        vals << QStringLiteral("Rayuela") << QDateTime(QDate(2019, 5, 6), QTime(0, 0)) << 42;
    }
    // One placeholder per column, so three columns give "VALUES (?, ?, ?)"; vals binds in the same
    // order as cols.
    QStringList marcas;
    for (int i = 0; i < cols.size(); ++i)
        marcas << QStringLiteral("?");
    // Insert and counter increment run together in one enOperacion; COALESCE treats a NULL counter
    // as 0, so two calls leave it at 2.
    enOperacion(c, [&] {
        ejecutarSql(c, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(L(d.tabla), cols.join(", "), marcas.join(", ")), vals);
        ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET %1 = COALESCE(%1, 0) + 1").arg(L(d.contador)));
    });
}

// Counts the table's rows directly, without going through listaHistorial or the counter.
int filas(test::CatalogoPrueba &db, Historial h)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(L(descriptorHistorial(h).tabla))).toInt();
}

// Linear search by label, nullptr when no value has it; the callers dereference the result, so
// each label they ask for must be present.
const ValorContacto *valor(const UltimoContacto &u, const char *etiqueta)
{
    for (const ValorContacto &v : u.valores)
        if (QLatin1String(v.etiqueta) == QLatin1String(etiqueta))
            return &v;
    return nullptr;
}

} // namespace

// m_db is created in listasLlenas and reused by limpiarUnaLista, so those two slots depend on
// running in their declared order.
class TestHistorial : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

private slots:
    // Spanish is the current language for the whole run.
    void initTestCase() { setIdiomaActual(IdiomaCas); }

    // Every list filled (the books by deleting them, the other kinds as their
    // deletions would), read back oldest first, then cleared one by one: the
    // cleared list is empty with its counter at 0, the ones after it untouched.
    void listasLlenas()
    {
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        Catalogue &cat = m_db->cat();
        Connection &c = m_db->c();
        // The books are deleted through borrarTitulo, so the book list gets real rows; every other
        // kind is written by anotarBorrado.
        const QList<int> libros = test::librosDeBorges(cat);
        for (const int n : libros)
            borrarTitulo(cat, n);
        for (const DescriptorHistorial &d : kHistoriales) {
            if (d.historial == Historial::Libros)
                continue;
            // Written newest first: the list must put them in order.
            anotarBorrado(c, d.historial, QStringLiteral("Nuevo ") + L(d.abrev), QDate(2021, 3, 4));
            anotarBorrado(c, d.historial, QStringLiteral("Viejo ") + L(d.abrev), QDate(2020, 1, 2));
        }

        for (const DescriptorHistorial &d : kHistoriales) {
            const Historial h = d.historial;
            // Every list, books included, should count exactly two entries at this point.
            QCOMPARE(contadorHistorial(cat, h), 2);
            Dataset *q = listaHistorial(cat, h);
            QVERIFY(q);
            QCOMPARE(q->recordCount(), 2);
            QStringList nombres, nombresIng;
            for (int i = 0; i < 2; ++i) {
                nombres << q->valueAt(i, columnaNombreHistorial(h, IdiomaCas)).toString();
                nombresIng << q->valueAt(i, columnaNombreHistorial(h, IdiomaIng)).toString();
            }
            // Both book rows were deleted today, so their order is not checked: names are sorted
            // before comparing, and the deletion date is today's.
            if (h == Historial::Libros) {
                nombres.sort();
                QCOMPARE(nombres, (QStringList{"El Aleph", "Ficciones"}));
                QCOMPARE(q->valueAt(0, "AUTORS").toString(), QString("Borges"));
                QCOMPARE(q->valueAt(0, "F_ELIMINACION").toDateTime().date(), QDate::currentDate());
                continue;
            }
            const QString ab = L(d.abrev);
            // The older deletion must come first although it was written second.
            QCOMPARE(nombres, (QStringList{"Viejo " + ab, "Nuevo " + ab}));
            if (d.multilingue)
                QCOMPARE(nombresIng, (QStringList{"en Viejo " + ab, "en Nuevo " + ab}));
            else
                QCOMPARE(nombresIng, nombres);
        }
        Dataset *par = listaHistorial(cat, Historial::Parrafos);
        QCOMPARE(par->valueAt(0, "NOMTITULO").toString(), QString("Rayuela"));
        QCOMPARE(par->valueAt(0, "PAGINA").toInt(), 42);

        // Counters out of step with their tables are set to 0 all the same.
        m_db->exec("UPDATE LIBGEN SET N_NUMTITBORRADOS = 7, N_NUMPAIBORRADOS = 5");
    }

    void limpiarUnaLista_data()
    {
        // One data row per history kind, named after its table and carrying the enum value as an
        // int.
        QTest::addColumn<int>("lista");
        for (const DescriptorHistorial &d : kHistoriales)
            QTest::newRow(d.tabla) << int(d.historial);
    }
    void limpiarUnaLista()
    {
        QFETCH(int, lista);
        // Fails here if listasLlenas did not build the shared catalogue.
        QVERIFY(m_db);
        const Historial h = static_cast<Historial>(lista);
        Catalogue &cat = m_db->cat();
        // Resetting the flag first shows that limpiarHistorial itself marks the catalogue as
        // changed.
        setCatalogoCambiado(false);
        limpiarHistorial(cat, h);
        QVERIFY(catalogoCambiado());
        QCOMPARE(filas(*m_db, h), 0);
        QCOMPARE(contadorHistorial(cat, h), 0);
        QCOMPARE(listaHistorial(cat, h)->recordCount(), 0);
        // The table held in DMBorrados must be emptied too, not only the database table.
        QCOMPARE(cat.DMBorrados->tabla(L(descriptorHistorial(h).tabla))->recordCount(), 0);
        // Lists with a higher enum value have not been cleared yet in this run and must still hold
        // two rows.
        for (int k = lista + 1; k < kNumHistoriales; ++k)
            QCOMPARE(filas(*m_db, static_cast<Historial>(k)), 2);
        // Clearing a list is expected to leave no audit text.
        QCOMPARE(test::textoAuditoria(m_db->c()), QString());
    }

    // A book modified: the last action, each value before and now, red where it changed.
    void ultimoContactoDeUnLibro()
    {
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        Catalogue &cat = db.cat();
        QStringList autoras;
        // Eight authors are registered first so the book can name all of them.
        for (int i = 1; i <= 8; ++i) {
            DatosAutor a;
            a.nombre = QStringLiteral("Autora %1").arg(i);
            QVERIFY(altaAutor(cat, a).grabado());
            autoras << a.nombre;
        }
        QVERIFY(altaProcedencia(cat, QStringLiteral("Regalo")).grabado());
        DatosLibro d;
        d.titulo = QStringLiteral("Ocho voces");
        d.autores = autoras;
        d.precio = 10;
        d.procedencia = QStringLiteral("Regalo");
        const int n = grabarLibro(cat, d);

        // Never modified: nothing in the previous state, nothing red.
        UltimoContacto u = leerUltimoContacto(cat, TipoElemento::Libros, n, IdiomaCas);
        QCOMPARE(u.numero, n);
        QCOMPARE(u.nombre, QString("Ocho voces"));
        for (const ValorContacto &v : u.valores)
            QVERIFY2(!v.cambiado, v.etiqueta);
        QCOMPARE(valor(u, "Precio")->anterior, QString());

        CambiosTitulo m = cambiosIniciales(leerTituloAModificar(cat, n));
        m.precio = 12;
        m.cambiarAutores = true;
        // Authors rotate to 2…8 then 1, and the price goes from 10 to 12.
        m.autores = QStringList{autoras.mid(1)} << autoras.first(); // the first one last
        QVERIFY(modificarTitulo(cat, n, m));

        // Checked in both languages: the action and description follow the language asked for,
        // while value labels are compared in Spanish.
        for (const int idioma : {int(IdiomaCas), int(IdiomaIng)}) {
            u = leerUltimoContacto(cat, TipoElemento::Libros, n, idioma);
            QCOMPARE(u.fecha, QDate::currentDate());
            QCOMPARE(u.accion, idioma == IdiomaCas ? L("Ultima acción: Modificaciones en el título")
                                                   : QString("Last action: Modifications in the title"));
            QVERIFY(u.descripcion.startsWith(idioma == IdiomaCas ? "Se realizaron cambios" : "Changes were made"));
            QCOMPARE(u.valores.size(), etiquetasContacto(TipoElemento::Libros).size());
            const ValorContacto *precio = valor(u, "Precio");
            QCOMPARE(precio->anterior, QString("10"));
            QCOMPARE(precio->actual, QString("12"));
            QVERIFY(precio->cambiado);
            // Unchanged and not empty: shown in the normal colour.
            const ValorContacto *proc = valor(u, "Procedencia");
            QCOMPARE(proc->anterior, QString("Regalo"));
            QVERIFY(!proc->cambiado);
            // Eight names now, the first six before.
            const ValorContacto *aut = valor(u, "Autor/es");
            QCOMPARE(aut->actual, (QStringList{autoras.mid(1)} << autoras.first()).join(", "));
            // The previous value keeps only the first six names, while the current one lists all
            // eight.
            QCOMPARE(aut->anterior, autoras.mid(0, 6).join(", "));
            QVERIFY(aut->cambiado);
        }
        // A number with no book behind it gives a result whose numero is 0.
        QCOMPARE(leerUltimoContacto(cat, TipoElemento::Libros, n + 100, IdiomaCas).numero, 0);
    }

    // Each element kind after its notes were edited twice, and a subject after
    // a title was assigned to it.
    void ultimoContactoDeCadaElemento_data()
    {
        QTest::addColumn<int>("tipo");
        for (const TipoElemento t : {TipoElemento::Temas, TipoElemento::Colecciones, TipoElemento::Clasificaciones,
                                     TipoElemento::Grupos, TipoElemento::Autores, TipoElemento::Editoriales})
            QTest::newRow(descriptor(t).tabla) << int(t);
    }
    void ultimoContactoDeCadaElemento()
    {
        QFETCH(int, tipo);
        const TipoElemento t = static_cast<TipoElemento>(tipo);
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        Catalogue &cat = db.cat();
        const QString nombre = QStringLiteral("Elemento");
        // Authors and publishers have their own entry functions and data types; the other kinds go
        // through altaElemento with a name and two empty fields.
        if (t == TipoElemento::Autores) {
            DatosAutor a;
            a.nombre = nombre;
            QVERIFY(altaAutor(cat, a).grabado());
        } else if (t == TipoElemento::Editoriales) {
            DatosEditorial e;
            e.nombre = nombre;
            QVERIFY(altaEditorial(cat, e).grabado());
        } else {
            QVERIFY(altaElemento(cat, t, {nombre, {}, {}}).grabado());
        }
        grabarNotasElemento(cat, t, nombre, QStringLiteral("primeras"));
        // Two saves leave "primeras" as the previous notes and "segundas" as the current ones; n
        // is the number returned by the second save.
        const int n = grabarNotasElemento(cat, t, nombre, QStringLiteral("segundas"));

        const UltimoContacto u = leerUltimoContacto(cat, t, n, IdiomaCas);
        QCOMPARE(u.nombre, nombre);
        QCOMPARE(u.fecha, QDate::currentDate());
        const QList<const char *> etiquetas = etiquetasContacto(t);
        QCOMPARE(u.valores.size(), etiquetas.size());
        // Values come in the order of etiquetasContacto, and only the one labelled Notas is
        // flagged as changed.
        for (int i = 0; i < etiquetas.size(); ++i) {
            const ValorContacto &v = u.valores.at(i);
            QCOMPARE(QLatin1String(v.etiqueta), QLatin1String(etiquetas.at(i)));
            const bool notas = QLatin1String(v.etiqueta) == QLatin1String("Notas");
            QVERIFY2(v.cambiado == notas, v.etiqueta);
        }
        QCOMPARE(u.valores.first().actual, nombre);
        QCOMPARE(valor(u, "Notas")->anterior, QString("primeras"));
        QCOMPARE(valor(u, "Notas")->actual, QString("segundas"));
        QCOMPARE(valor(u, "Fecha de alta")->actual, QDate::currentDate().toString("dd/MM/yyyy"));

        // Kinds for which esClasificador is false stop here; the rest go on to have a title
        // assigned.
        if (!esClasificador(t))
            return;
        // An assignment: the element counts one title more, the old count kept.
        DatosAutor a;
        a.nombre = QStringLiteral("Borges");
        QVERIFY(altaAutor(cat, a).grabado());
        DatosLibro d;
        d.titulo = QStringLiteral("Ficciones");
        d.autores = {a.nombre};
        const int libro = grabarLibro(cat, d);
        // Assigning the new book to element n should become that element's last action.
        asignarTitulo(cat, t, libro, n);
        for (const int idioma : {int(IdiomaCas), int(IdiomaIng)}) {
            const UltimoContacto e = leerUltimoContacto(cat, t, n, idioma);
            QVERIFY2(e.accion.startsWith(idioma == IdiomaCas ? L("Ultima acción: Asignación") : QString("Last action: Allocation")),
                     qPrintable(e.accion));
            QVERIFY(e.descripcion.contains("Ficciones"));
            const ValorContacto *num = valor(e, "Número de títulos");
            // The title count goes from 0 before the assignment to 1 after it.
            QCOMPARE(num->anterior, QString("0"));
            QCOMPARE(num->actual, QString("1"));
            QVERIFY(num->cambiado);
        }
        const UltimoContacto l = leerUltimoContacto(cat, TipoElemento::Libros, libro, IdiomaCas);
        // The book's value that names the element has a label that depends on the element kind.
        const char *columna = t == TipoElemento::Temas ? "Tema" : t == TipoElemento::Colecciones ? "Colección"
                              : t == TipoElemento::Clasificaciones ? "Clasificación" : "Grupo";
        QCOMPARE(valor(l, columna)->actual, nombre);
        QVERIFY(l.accion.startsWith(L("Ultima acción: Asignación a")));
    }
};

// Runs the test class without a GUI application.
QTEST_GUILESS_MAIN(TestHistorial)
#include "tst_historial.moc"
