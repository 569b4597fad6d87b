// The reading record of a title and the notes of the elements: the library's
// read, unread, rated and annotated counts, the eight per-rating counts with
// their percentages and the ratings table, previous values, last action, and
// the audit after each save.
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "classification/AltaElementos.h"
#include "statistics/Auditoria.h"
#include "statistics/Estadisticas.h"
#include "tests/TestSupport.h"
#include "titles/AltaTitulo.h"
#include "titles/Seguimiento.h"

#include <QtTest>
#include <stdexcept>

using namespace tomeo;

// Lets TipoElemento serve as a QTest data column type, which addColumn and QFETCH in
// notasDeElementos need.
Q_DECLARE_METATYPE(tomeo::TipoElemento)

class TestSeguimiento : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Both are set in init from the first two titles that librosDeBorges returns.
    int m_libro = 0, m_otro = 0;

    QVariant valor(const QString &sql) { return m_db->scalar(sql); }
    int libgen(const char *col) { return valor(QStringLiteral("SELECT %1 FROM LIBGEN").arg(QLatin1String(col))).toInt(); }
    // Percentages are read as doubles so exact values such as 50.0 or 250.0 can be compared.
    double porcLibgen(const char *col) { return valor(QStringLiteral("SELECT %1 FROM LIBGEN").arg(QLatin1String(col))).toDouble(); }
    // Always reads a column of the m_libro row; tests that look at another title query TITULOS
    // themselves.
    QVariant delLibro(const QString &col)
    {
        return valor(QStringLiteral("SELECT %1 FROM TITULOS WHERE NUMTIT = %2").arg(col).arg(m_libro));
    }
    // The CALIFICACIONES row for a grade keeps its own count of titles, checked alongside LIBGEN's
    // per-rating counts so the two stay in step.
    int enTablaCalif(int grado)
    {
        return valor(QStringLiteral("SELECT NUMTOTVOL FROM CALIFICACIONES WHERE NUMCALIFICACION = %1").arg(grado)).toInt();
    }
    // Builds one SQL expression joining the group's seven language columns with '/', for example
    // LEIDOCAS || '/' || LEIDOCAT and so on, optionally with the ANT suffix for the previous
    // values. When every column is empty the result is six slashes, as the unread check expects.
    QString palabras(const char *grupo, const char *fin = "")
    {
        QStringList cols;
        for (const char *s : kSufijos)
            cols << QLatin1String(grupo) + QLatin1String(s) + QLatin1String(fin);
        return delLibro(cols.join(QStringLiteral(" || '/' || "))).toString();
    }
    // Joins the expected words the same way, so it compares directly with what palabras reads
    // back.
    static QString unidas(const std::array<QString, 7> &w) { return QStringList(w.begin(), w.end()).join('/'); }
    // An empty audit text means the audit found nothing out of step.
    QString auditoria() { return test::textoAuditoria(m_db->c()); }
    // A read record with a rating and optional notes; its dates stay null QDates unless a test
    // sets them.
    static DatosSeguimiento leido(int calif, const QString &notas = {})
    {
        DatosSeguimiento d;
        d.leido = true;
        d.calificacion = calif;
        d.notas = notas;
        return d;
    }

private slots:
    // A fresh catalogue for every test, so counts start from the same known state: two titles,
    // both unread.
    void init()
    {
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        const QList<int> libros = test::librosDeBorges(m_db->cat());
        m_libro = libros.at(0);
        m_otro = libros.at(1);
    }
    void cleanup() { m_db.reset(); }

    // Read with a rating, another rating, then not read again.
    void leerCalificarYDesmarcar()
    {
        Catalogue &cat = m_db->cat();
        QCOMPARE(libgen("N_LIBROSNOLEIDOS"), 2);
        DatosSeguimiento d = leido(2);
        d.empezado = QDate::currentDate().addDays(-10);
        d.terminado = QDate::currentDate();
        // Clearing the flag first is what lets the next check prove that this save set it.
        setCatalogoCambiado(false);
        QVERIFY(grabarSeguimiento(cat, m_libro, d));
        QVERIFY(catalogoCambiado());
        QCOMPARE(libgen("N_LIBROSNOLEIDOS"), 1);
        QCOMPARE(libgen("N_LIBROSLEIDOS"), 1);
        QCOMPARE(libgen("N_LIBROSWITHCALIF"), 1);
        QCOMPARE(libgen("N_BUENO"), 1);
        // 50.0 is one title out of the catalogue's two.
        QCOMPARE(porcLibgen("N_PORCBUENO"), 50.0);
        QCOMPARE(enTablaCalif(2), 1);
        QCOMPARE(delLibro("ITEMINDEXCALIF").toInt(), 2);
        QCOMPARE(delLibro("NOMCALIFCAS").toString(), QString("Bueno"));
        QCOMPARE(delLibro("NOMCALIFING").toString(), QString("Good"));
        QCOMPARE(palabras("LEIDO"), unidas(palabrasSi()));
        // The previous-value columns keep what the title held before this save: "No" and no rating
        // name.
        QCOMPARE(delLibro("LEIDOCASANT").toString(), QString("No"));
        QCOMPARE(delLibro("LEIDOINGANT").toString(), QString("No"));
        QVERIFY(delLibro("NOMCALIFCASANT").toString().isEmpty());
        QCOMPARE(delLibro("CAST(F_EMPEZADO AS DATE)").toDate(), d.empezado);
        QCOMPARE(delLibro("CAST(F_TERMINADO AS DATE)").toDate(), d.terminado);
        QCOMPARE(delLibro("LABELLASTCONTCAS").toString(), QString::fromUtf8("Ultima acción: Cambios en seguimiento"));
        QCOMPARE(delLibro("LABELLASTCONTING").toString(), QString("Last action: Changes in pursuit"));
        QVERIFY(delLibro("LASTCONTING").toString().startsWith("Changes were made in pursuit the "));
        QCOMPARE(delLibro("CAST(F_UCONT AS DATE)").toDate(), QDate::currentDate());
        // AUXGEN keeps the last action's label and the values from before the save, here the read
        // flag's earlier "No".
        QCOMPARE(valor("SELECT C_LABELUCONTCAS FROM AUXGEN").toString(), QString::fromUtf8("Ultima acción: Cambios en seguimiento"));
        QCOMPARE(valor("SELECT C_LEIDOCAS FROM AUXGEN").toString(), QString("No"));
        QCOMPARE(auditoria(), QString());

        // Rating 2 to 5: one count down, one up, the rated count as it was.
        d.calificacion = 5;
        // Moving the start date by one day lets F_EMPEZADOANT be checked below as the date before
        // the change.
        d.empezado = d.empezado.addDays(1);
        QVERIFY(grabarSeguimiento(cat, m_libro, d));
        QCOMPARE(libgen("N_BUENO"), 0);
        QCOMPARE(porcLibgen("N_PORCBUENO"), 0.0);
        QCOMPARE(libgen("N_MEDIOCRE"), 1);
        QCOMPARE(porcLibgen("N_PORCMEDIOCRE"), 50.0);
        QCOMPARE(enTablaCalif(2), 0);
        QCOMPARE(enTablaCalif(5), 1);
        QCOMPARE(libgen("N_LIBROSWITHCALIF"), 1);
        QCOMPARE(libgen("N_LIBROSLEIDOS"), 1);
        QCOMPARE(delLibro("NOMCALIFCAS").toString(), QString("Mediocre"));
        QCOMPARE(delLibro("NOMCALIFCASANT").toString(), QString("Bueno"));
        QCOMPARE(delLibro("NOMCALIFINGANT").toString(), QString("Good"));
        QCOMPARE(delLibro("CAST(F_EMPEZADOANT AS DATE)").toDate(), d.empezado.addDays(-1));
        // AUXGEN's rating is the one replaced, not the new one.
        QCOMPARE(valor("SELECT C_CALIFCAS FROM AUXGEN").toString(), QString("Bueno"));
        QCOMPARE(auditoria(), QString());

        // Not read: the rating and the end date go, every count back.
        d.leido = false;
        QVERIFY(grabarSeguimiento(cat, m_libro, d));
        QCOMPARE(libgen("N_MEDIOCRE"), 0);
        QCOMPARE(enTablaCalif(5), 0);
        QCOMPARE(libgen("N_LIBROSWITHCALIF"), 0);
        QCOMPARE(libgen("N_LIBROSLEIDOS"), 0);
        QCOMPARE(libgen("N_LIBROSNOLEIDOS"), 2);
        // Index 8 is the "no rating" value, the same one cambiarCalificacion treats as "none".
        QCOMPARE(delLibro("ITEMINDEXCALIF").toInt(), 8);
        QCOMPARE(palabras("NOMCALIF"), QString("//////"));
        QCOMPARE(palabras("LEIDO"), unidas(palabrasNo()));
        QCOMPARE(delLibro("LEIDOCASANT").toString(), QString("Si"));
        // Unmarking clears only the end date; the start date is kept, as the next check shows.
        QVERIFY(delLibro("F_TERMINADO").isNull());
        QCOMPARE(delLibro("CAST(F_EMPEZADO AS DATE)").toDate(), d.empezado);
        QCOMPARE(auditoria(), QString());

        // The same again: nothing to write.
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        setCatalogoCambiado(false);
        QVERIFY(!grabarSeguimiento(cat, m_libro, d));
        QVERIFY(!catalogoCambiado());
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
    }

    // Read without a rating: only the read and unread counts move.
    void leidoSinCalificacion()
    {
        // Read with kSinCalificacion leaves the rated count and every one of the eight grade rows
        // in CALIFICACIONES at zero.
        QVERIFY(grabarSeguimiento(m_db->cat(), m_libro, leido(kSinCalificacion)));
        QCOMPARE(libgen("N_LIBROSNOLEIDOS"), 1);
        QCOMPARE(libgen("N_LIBROSLEIDOS"), 1);
        QCOMPARE(libgen("N_LIBROSWITHCALIF"), 0);
        for (int g = 0; g < 8; ++g)
            QCOMPARE(enTablaCalif(g), 0);
        QVERIFY(delLibro("NOMCALIFCASANT").toString().isEmpty());
        QCOMPARE(auditoria(), QString());
    }

    // A rated title whose read flag says "No" (as older catalogues have them):
    // marking it not read takes it out of its grade too, so the counts agree.
    void calificadoNoLeido()
    {
        Catalogue &cat = m_db->cat();
        // The rating is set through a normal save, then the seven read flags are rewritten to each
        // language's "no" and LIBGEN's read counts are adjusted, so the catalogue is rated but
        // unread and still passes the audit.
        QVERIFY(grabarSeguimiento(cat, m_libro, leido(3)));
        m_db->exec(QStringLiteral("UPDATE TITULOS SET LEIDOCAS = 'No', LEIDOCAT = 'No', LEIDOING = 'No', LEIDOFRA = 'Non', "
                                  "LEIDOALE = 'Nein', LEIDOITA = 'No', LEIDOPOR = 'Não' WHERE NUMTIT = %1")
                       .arg(m_libro));
        m_db->exec("UPDATE LIBGEN SET N_LIBROSLEIDOS = 0, N_LIBROSNOLEIDOS = 2");
        QCOMPARE(auditoria(), QString());
        // Reading back reports the old rating even though the title counts as unread.
        QCOMPARE(leerSeguimiento(cat, m_libro).calificacion, 3);
        QVERIFY(!leerSeguimiento(cat, m_libro).leido);

        // A default-constructed record, used here as "not read" with no rating or notes.
        DatosSeguimiento d;
        QVERIFY(grabarSeguimiento(cat, m_libro, d));
        QCOMPARE(libgen("N_INTERESANTE"), 0);
        QCOMPARE(enTablaCalif(3), 0);
        QCOMPARE(libgen("N_LIBROSWITHCALIF"), 0);
        QCOMPARE(libgen("N_LIBROSLEIDOS"), 0);
        QCOMPARE(libgen("N_LIBROSNOLEIDOS"), 2);
        // The rating that was dropped is kept as the previous rating name.
        QCOMPARE(delLibro("NOMCALIFCASANT").toString(), QString("Interesante"));
        QCOMPARE(auditoria(), QString());
    }

    // No titles to count over, and a count already at 0.
    void cambioDeCalificacionEnLosLimites()
    {
        Catalogue &cat = m_db->cat();
        // Grade 1 is preset at 0 and grade 6 at 4 with a stale percentage of 3. Moving 1 to 6
        // leaves the zero count at 0 instead of going negative, and grade 6 becomes 5, with its
        // percentage recomputed as 5 / 2 * 100 = 250.0 rather than adjusted from 3.
        m_db->exec("UPDATE LIBGEN SET N_EXCELENTE = 0, N_MALO = 4, N_PORCMALO = 3");
        cambiarCalificacion(cat, 1, 6);
        QCOMPARE(libgen("N_EXCELENTE"), 0);
        QCOMPARE(libgen("N_MALO"), 5);
        QCOMPARE(porcLibgen("N_PORCMALO"), 250.0);
        QCOMPARE(enTablaCalif(1), 0);
        QCOMPARE(enTablaCalif(6), 1);

        // With N_TOTTIT at 0 there are no titles to count over: the test expects both grades'
        // counts and percentages to read 0 afterwards.
        m_db->exec("UPDATE LIBGEN SET N_TOTTIT = 0, N_BUENO = 3, N_PORCBUENO = 7");
        cambiarCalificacion(cat, 6, 2);
        QCOMPARE(libgen("N_MALO"), 0);
        QCOMPARE(porcLibgen("N_PORCMALO"), 0.0);
        QCOMPARE(libgen("N_BUENO"), 0);
        QCOMPARE(porcLibgen("N_PORCBUENO"), 0.0);

        // The same grade on both sides, and "none" on both, move nothing.
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        // Grade 8 is "none"; moving a grade onto itself must leave the dump identical.
        cambiarCalificacion(cat, 2, 2);
        cambiarCalificacion(cat, 8, 8);
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
    }

    void fechas_data()
    {
        // 99 is this table's marker for "no date"; every other value is an offset in days from
        // today.
        QTest::addColumn<int>("empezado"); // days from today; 99: no date
        QTest::addColumn<int>("terminado");
        QTest::addColumn<bool>("empFuturo");
        QTest::addColumn<bool>("terFuturo");
        QTest::addColumn<bool>("terAntes");
        QTest::newRow("begun tomorrow") << 1 << 99 << true << false << false;
        QTest::newRow("begun today") << 0 << 99 << false << false << false;
        QTest::newRow("finished tomorrow") << -3 << 1 << false << true << false;
        // With both dates in the future only the two future flags are reported; the
        // end-before-start flag stays false.
        QTest::newRow("both tomorrow, end earlier: only the limits") << 2 << 1 << true << true << false;
        QTest::newRow("same day") << -2 << -2 << false << false << false;
        QTest::newRow("end a day earlier") << -2 << -3 << false << false << true;
        // An end date with no start date raises no flag at all.
        QTest::newRow("end without beginning") << 99 << -3 << false << false << false;
    }
    // The checks, and a refused save writes nothing.
    void fechas()
    {
        QFETCH(int, empezado);
        QFETCH(int, terminado);
        QFETCH(bool, empFuturo);
        QFETCH(bool, terFuturo);
        QFETCH(bool, terAntes);
        const QDate hoy = QDate::currentDate();
        auto fecha = [&](int dias) { return dias == 99 ? QDate() : hoy.addDays(dias); };
        // Today is passed in explicitly, so the checks do not read the clock themselves.
        const ComprobacionFechas r = comprobarFechasSeguimiento(fecha(empezado), fecha(terminado), hoy);
        QCOMPARE(r.empezadoFuturo, empFuturo);
        QCOMPARE(r.terminadoFuturo, terFuturo);
        QCOMPARE(r.terminadoAntes, terAntes);

        DatosSeguimiento d = leido(0);
        d.empezado = fecha(empezado);
        d.terminado = fecha(terminado);
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        // Whatever valida decides fixes the branch: a valid pair is saved and its end date stored,
        // an invalid one throws and leaves the dump unchanged.
        if (r.valida()) {
            QVERIFY(grabarSeguimiento(m_db->cat(), m_libro, d));
            QCOMPARE(delLibro("CAST(F_TERMINADO AS DATE)").toDate(), d.terminado);
        } else {
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, grabarSeguimiento(m_db->cat(), m_libro, d));
            QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
        }
    }

    // Notes added and emptied: the annotated count, the flags and their previous values.
    void notas()
    {
        Catalogue &cat = m_db->cat();
        QCOMPARE(libgen("N_LIBROSWITHNOTAS"), 0);
        DatosSeguimiento d;
        // 300 characters are given; the stored notes are cut to 255.
        d.notas = QString(300, QChar(u'ñ'));
        QVERIFY(grabarSeguimiento(cat, m_libro, d));
        QCOMPARE(libgen("N_LIBROSWITHNOTAS"), 1);
        QCOMPARE(delLibro("NOTAS").toString(), QString(255, QChar(u'ñ')));
        QCOMPARE(palabras("HASNOTAS"), unidas(palabrasSi()));
        QCOMPARE(palabras("HASNOTAS", "ANT"), unidas(palabrasNo()));
        // No notes existed before, so the previous notes stay empty.
        QVERIFY(delLibro("NOTASANT").toString().isEmpty());
        // Nothing but the notes changed: the read flag keeps no previous value.
        QVERIFY(delLibro("LEIDOCASANT").toString().isEmpty());
        QCOMPARE(auditoria(), QString());

        d.notas.clear();
        QVERIFY(grabarSeguimiento(cat, m_libro, d));
        QCOMPARE(libgen("N_LIBROSWITHNOTAS"), 0);
        QCOMPARE(palabras("HASNOTAS"), unidas(palabrasNo()));
        QCOMPARE(palabras("HASNOTAS", "ANT"), unidas(palabrasSi()));
        // The previous notes keep the 255-character value that was stored, not the 300 characters
        // first given.
        QCOMPARE(delLibro("NOTASANT").toString(), QString(255, QChar(u'ñ')));
        QCOMPARE(auditoria(), QString());
    }

    // A container: its notes only, whatever the inputs say of reading.
    void contenedor()
    {
        Catalogue &cat = m_db->cat();
        DatosLibro v;
        v.titulo = QStringLiteral("Obras completas");
        v.autores = {QStringLiteral("Borges")};
        // A volume with two contents is a container.
        const int vol = grabarVolumen(cat, v, {{QStringLiteral("Uno"), {}}, {QStringLiteral("Dos"), {}}});
        const EstadoSeguimiento e = leerSeguimiento(cat, vol);
        QVERIFY(e.contenedor);
        QCOMPARE(e.titulo, QString("Obras completas"));
        const int leidos = libgen("N_LIBROSLEIDOS"), noLeidos = libgen("N_LIBROSNOLEIDOS");
        const QString leidoAntes = valor(QStringLiteral("SELECT LEIDOCAS FROM TITULOS WHERE NUMTIT = %1").arg(vol)).toString();

        DatosSeguimiento d = leido(0, QStringLiteral("Tapa dura"));
        d.empezado = QDate::currentDate();
        d.terminado = QDate::currentDate().addDays(5); // not looked at
        QVERIFY(grabarSeguimiento(cat, vol, d));
        // Read and unread counts are captured beforehand so the save can be shown not to move
        // them; only the annotated count goes up.
        QCOMPARE(libgen("N_LIBROSLEIDOS"), leidos);
        QCOMPARE(libgen("N_LIBROSNOLEIDOS"), noLeidos);
        QCOMPARE(libgen("N_LIBROSWITHCALIF"), 0);
        // Rating 0 was asked for, yet no grade count moves for a container.
        QCOMPARE(libgen("N_OBRAMAESTRA"), 0);
        QCOMPARE(libgen("N_LIBROSWITHNOTAS"), 1);
        auto col = [&](const char *c) { return valor(QStringLiteral("SELECT %1 FROM TITULOS WHERE NUMTIT = %2").arg(QLatin1String(c)).arg(vol)); };
        QCOMPARE(col("NOTAS").toString(), QString("Tapa dura"));
        // The container keeps index 8, no rating, and its read flag and start date stay as they
        // were.
        QCOMPARE(col("ITEMINDEXCALIF").toInt(), 8);
        QCOMPARE(col("LEIDOCAS").toString(), leidoAntes);
        QVERIFY(col("F_EMPEZADO").isNull());
        QCOMPARE(auditoria(), QString());
    }

    void refusals()
    {
        // An unknown title, a rating of 9 and reading an unknown title are each refused with
        // invalid_argument.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, grabarSeguimiento(m_db->cat(), 9999, leido(1)));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, grabarSeguimiento(m_db->cat(), m_libro, leido(9)));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, leerSeguimiento(m_db->cat(), 9999));
    }

    void notasDeElementos_data()
    {
        QTest::addColumn<TipoElemento>("tipo");
        // One data row for each of the six element types, named after the element's table.
        for (TipoElemento t : {TipoElemento::Temas, TipoElemento::Colecciones, TipoElemento::Clasificaciones, TipoElemento::Grupos,
                               TipoElemento::Autores, TipoElemento::Editoriales})
            QTest::newRow(descriptor(t).tabla) << t;
    }
    // The element found by its exact name; the previous notes kept even when unchanged.
    void notasDeElementos()
    {
        QFETCH(TipoElemento, tipo);
        Catalogue &cat = m_db->cat();
        const DescriptorElemento &d = descriptor(tipo);
        const QString nombre = QStringLiteral("Ensayo");
        // Authors and publishers have their own creation calls; every other type goes through
        // altaElemento. In each case the element is created with the notes "antes".
        if (tipo == TipoElemento::Autores) {
            DatosAutor a;
            a.nombre = nombre;
            a.notas = QStringLiteral("antes");
            altaAutor(cat, a);
        } else if (tipo == TipoElemento::Editoriales) {
            DatosEditorial e;
            e.nombre = nombre;
            e.notas = QStringLiteral("antes");
            altaEditorial(cat, e);
        } else {
            altaElemento(cat, tipo, {nombre, {}, QStringLiteral("antes")});
        }
        // Reads a column of the element's row, matched by its exact name in the type's name
        // column.
        auto fila = [&](const char *col) {
            return valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'Ensayo'")
                             .arg(QLatin1String(col), QLatin1String(d.tabla), QLatin1String(d.columnaNombre)));
        };
        // Clearing F_UCONT beforehand lets the date check below prove that the save set it today.
        m_db->exec(QStringLiteral("UPDATE %1 SET F_UCONT = NULL").arg(QLatin1String(d.tabla)));
        const QString dump = test::volcadoCatalogo(m_db->c()).join('\n');

        // The name is matched exactly: a trailing space is refused, as is the Libros type, and
        // neither refusal writes anything.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, grabarNotasElemento(cat, tipo, QStringLiteral("Ensayo "), {}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, grabarNotasElemento(cat, TipoElemento::Libros, nombre, {}));
        QCOMPARE(test::volcadoCatalogo(m_db->c()).join('\n'), dump);

        setCatalogoCambiado(false);
        // A successful save returns the element's number as its row holds it.
        QCOMPARE(grabarNotasElemento(cat, tipo, nombre, QStringLiteral("después")), fila(d.columnaNumero).toInt());
        QVERIFY(catalogoCambiado());
        QCOMPARE(fila("NOTAS").toString(), QString::fromUtf8("después"));
        QCOMPARE(fila("NOTASANT").toString(), QString("antes"));
        QCOMPARE(fila("CAST(F_UCONT AS DATE)").toDate(), QDate::currentDate());
        // Saving the same notes again still copies the current notes into NOTASANT.
        grabarNotasElemento(cat, tipo, nombre, QStringLiteral("después"));
        QCOMPARE(fila("NOTASANT").toString(), QString::fromUtf8("después"));
        QCOMPARE(auditoria(), QString());
    }
};

// Builds the test executable's main, which runs each private slot between init and cleanup; the
// moc include is required because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestSeguimiento)
#include "tst_seguimiento.moc"
