/*
 * Stress-tests the catalogue's editing functions with a fixed-seed random generator, so every run
 * performs the same sequence. It first enters authors, editorials, languages, origins and
 * locations, keeping in lists only the names that were saved. Then, over 240 iterations, it enters
 * one book of three kinds and, by the iteration number modulo various values, also assigns
 * elements, records readings, changes titles, renames or deletes elements, reference lists,
 * authors and editorials, imports books, edits paragraphs and bibliographies, and deletes titles.
 * After most of these operations the audit must report nothing. At the end, the counters stored in
 * LIBGEN must equal counts taken from the rows, and a general update followed by a repair must
 * leave the audit empty.
 */
#include "classification/ModifElementos.h"
#include "languages/Idioma.h"
#include "authors/ListasReferencia.h"
#include "authors/ModifAutEdi.h"
#include "authors/Bibliografia.h"
#include "titles/Parrafos.h"
#include "tests/TestSupport.h"
#include "exchange/Importacion.h"
#include "authors/AltasReferencia.h"
#include "classification/AltaElementos.h"
#include "classification/Asignaciones.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "maintenance/Reparacion.h"
#include "statistics/Auditoria.h"
#include "statistics/Estadisticas.h"
#include "titles/AltaTitulo.h"
#include "titles/BorrarTitulo.h"
#include "titles/ModificarTitulo.h"
#include "titles/Seguimiento.h"
#include "catalogue_db/DataModules.h"
#include "catalogue_db/Dataset.h"
#include "maintenance/Historial.h"
#include "notebook/Agenda.h"
#include "search/BusquedaAvanzada.h"

#include <QRandomGenerator>
#include <QtTest>
#include <stdexcept>

using namespace tomeo;

// Random books of the three kinds, with awkward names, keep every stored counter
// in step with the rows.
class TestAltaPropiedades : public QObject
{
    Q_OBJECT

    static QString nombreAzar(QRandomGenerator &r, int maximo)
    {
        // Lower and upper case, accented letters, spaces, a doubled quote and punctuation, so
        // names test quoting, case folding and trimming.
        static const QString letras = QStringLiteral("abcdefghijklmnñopqrstuvwxyzáéíóúüçàèÁÉÑÇ ABCXYZ''.,;:¿?¡!-()\"");
        // The length runs from 1 to maximo inclusive, so a name is never empty before any
        // trimming.
        const int n = 1 + int(r.bounded(maximo));
        QString s;
        for (int i = 0; i < n; ++i)
            s += letras.at(int(r.bounded(letras.size())));
        return s;
    }

private slots:
    void entradasAlAzarDejanElCatalogoCoherente()
    {
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        Catalogue &cat = db.cat();
        // A fixed seed makes each run draw the same numbers, so a failure can be reproduced.
        QRandomGenerator r(20261213);

        QStringList autores, editoriales, idiomas, procedencias, ubicaciones;
        // Only names that were actually saved are kept, so later books refer only to existing
        // rows.
        auto guardar = [](QStringList &lista, const ResultadoAlta &res) {
            if (res.grabado())
                lista << res.nombre;
        };
        for (int i = 0; i < 12; ++i) {
            DatosAutor a;
            a.nombre = nombreAzar(r, 40);
            guardar(autores, altaAutor(cat, a));
        }
        for (int i = 0; i < 4; ++i) {
            DatosEditorial e;
            e.nombre = nombreAzar(r, 40);
            guardar(editoriales, altaEditorial(cat, e));
            guardar(idiomas, altaIdioma(cat, nombreAzar(r, 25)));
            guardar(procedencias, altaProcedencia(cat, nombreAzar(r, 40)));
            guardar(ubicaciones, altaUbicacion(cat, nombreAzar(r, 40)));
        }
        // The later author picks and author swaps need several distinct names to draw from.
        QVERIFY(autores.size() >= 4);
        // Returns an empty name when the list is empty or about one time in three; otherwise a
        // random member. Because the || short-circuits, no random number is drawn for an empty
        // list, which shifts every later draw.
        auto alguno = [&r](const QStringList &l) { return l.isEmpty() || r.bounded(3) == 0 ? QString() : l.at(int(r.bounded(l.size()))); };

        int grabados = 0, rechazados = 0, borrados = 0, modificados = 0, renombrados = 0, borradosAutEdi = 0;
        for (int i = 0; i < 240; ++i) {
            DatosLibro d;
            // Titles sometimes at or past the column width, sometimes only punctuation.
            d.titulo = r.bounded(10) == 0 ? QStringLiteral("¿¡...!?") : nombreAzar(r, r.bounded(4) == 0 ? 70 : 30);
            d.editorial = alguno(editoriales);
            d.idioma = alguno(idiomas);
            d.procedencia = alguno(procedencias);
            d.ubicacion = alguno(ubicaciones);
            d.isbn = filtrarIsbn(nombreAzar(r, 21));
            // Years 0 to 2029, including some in the future.
            d.anoEdicion = int(r.bounded(2030));
            // One price in three is 0; the rest are whole cents from 0.00 to 99.99.
            d.precio = r.bounded(3) == 0 ? 0.0 : int(r.bounded(10000)) / 100.0;
            d.notas = r.bounded(2) ? nombreAzar(r, 300) : QString();
            // Three books in four get an entry date, with the year drawn from 1899 to 2025; days
            // stop at 28 so every month is valid, and dates after today occur.
            if (r.bounded(4))
                d.fechaAlta = QDate(1899 + int(r.bounded(127)), 1 + int(r.bounded(12)), 1 + int(r.bounded(28)));
            // Kind 0 is a book with one author, kind 1 a book with several authors, and kind 2 a
            // volume of contained titles.
            const int tipo = int(r.bounded(3));
            try {
                if (tipo == 2) {
                    d.autores = {autores.at(int(r.bounded(autores.size())))};
                    QList<TituloContenido> c;
                    // Between one and five contained titles, each with text about half the time;
                    // repeated names can occur.
                    const int n = 1 + int(r.bounded(5));
                    for (int k = 0; k < n; ++k)
                        c.append({nombreAzar(r, 40), r.bounded(2) ? nombreAzar(r, 100) : QString()});
                    grabarVolumen(cat, d, c);
                } else {
                    // Distinct authors: the same author twice is refused, as a 16th one is.
                    const int k = tipo == 0 ? 1 : 2 + int(r.bounded(kMaxAutores));
                    QStringList quedan = autores;
                    for (int a = 0; a < k && !quedan.isEmpty(); ++a)
                        d.autores << quedan.takeAt(int(r.bounded(quedan.size())));
                    grabarLibro(cat, d);
                }
                // Reached only when the save threw nothing.
                ++grabados;
            } catch (const std::invalid_argument &) {
                ++rechazados; // empty titles, a date after today, repeated or too few contained titles
            }
            // Now and then a subject, collection, classification or group,
            // sometimes repeating a name or only punctuation.
            if (i % 6 == 0) {
                static constexpr TipoElemento kClasificadores[] = {TipoElemento::Temas, TipoElemento::Colecciones,
                                                                   TipoElemento::Clasificaciones, TipoElemento::Grupos};
                const TipoElemento t = kClasificadores[r.bounded(4)];
                // Names of at most 3 characters usually, so repeats are likely; one in eight is
                // only punctuation.
                const QString nombre = r.bounded(8) == 0 ? QStringLiteral("¡...!") : nombreAzar(r, r.bounded(4) == 0 ? 50 : 3);
                altaElemento(cat, t, {nombre, {}, r.bounded(2) ? nombreAzar(r, 300) : QString()});
            }
            // Now and then a title assigned to an element of a kind, or taken out of its one.
            if (i % 5 == 4) {
                static constexpr TipoElemento kClasificadores[] = {TipoElemento::Temas, TipoElemento::Colecciones,
                                                                   TipoElemento::Clasificaciones, TipoElemento::Grupos};
                const TipoElemento t = kClasificadores[r.bounded(4)];
                const DescriptorElemento &de = descriptor(t);
                const int titulos = db.scalar("SELECT COUNT(*) FROM TITULOS").toInt();
                const int elementos = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(de.tabla))).toInt();
                // Skipped while either table is empty, since there would be no row to pick.
                if (titulos > 0 && elementos > 0) {
                    // FIRST 1 SKIP k returns the (k+1)-th row in number order, a uniform random
                    // title.
                    const int numTit = db.scalar(QStringLiteral("SELECT FIRST 1 SKIP %1 NUMTIT FROM TITULOS ORDER BY NUMTIT")
                                                     .arg(r.bounded(titulos))).toInt();
                    const QString actual = db.scalar(QStringLiteral("SELECT %1 FROM TITULOS WHERE NUMTIT = %2")
                                                         .arg(QLatin1String(de.enTitulo)).arg(numTit)).toString();
                    // If the title already holds an element of this kind, half the time it is
                    // removed from it, found by name with any quote doubled for the SQL literal;
                    // otherwise the title is assigned a random element.
                    if (!actual.isEmpty() && r.bounded(2)) {
                        const int numElem = db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'")
                                                          .arg(QLatin1String(de.columnaNumero), QLatin1String(de.tabla),
                                                               QLatin1String(de.columnaNombre), QString(actual).replace('\'', "''"))).toInt();
                        quitarTitulo(cat, t, numTit, numElem);
                    } else {
                        const int numElem = db.scalar(QStringLiteral("SELECT FIRST 1 SKIP %1 %2 FROM %3 ORDER BY %2")
                                                          .arg(r.bounded(elementos)).arg(QLatin1String(de.columnaNumero), QLatin1String(de.tabla))).toInt();
                        asignarTitulo(cat, t, numTit, numElem);
                    }
                }
            }
            // Now and then the reading record of any row (containers and
            // contained titles too): read or not, any grade, notes or none.
            if (i % 3 == 1) {
                const int titulos = db.scalar("SELECT COUNT(*) FROM TITULOS").toInt();
                if (titulos > 0) {
                    const int numTit = db.scalar(QStringLiteral("SELECT FIRST 1 SKIP %1 NUMTIT FROM TITULOS ORDER BY NUMTIT")
                                                     .arg(r.bounded(titulos))).toInt();
                    DatosSeguimiento s;
                    s.leido = r.bounded(3) != 0;
                    // Grades from 0 to kSinCalificacion inclusive.
                    s.calificacion = int(r.bounded(kSinCalificacion + 1));
                    if (r.bounded(2)) {
                        // Start within the last 400 days and end up to 40 days later, clamped to
                        // today so the end never lies in the future.
                        s.empezado = QDate::currentDate().addDays(-int(r.bounded(400)));
                        s.terminado = s.empezado.addDays(int(r.bounded(40)));
                        if (s.terminado > QDate::currentDate())
                            s.terminado = QDate::currentDate();
                    }
                    s.notas = r.bounded(2) ? nombreAzar(r, 300) : QString();
                    grabarSeguimiento(cat, numTit, s);
                }
                const int temas = db.scalar("SELECT COUNT(*) FROM TEMAS").toInt();
                // One time in three, if any subject exists, its notes are rewritten.
                if (temas > 0 && r.bounded(3) == 0) {
                    const QString tema = db.scalar(QStringLiteral("SELECT FIRST 1 SKIP %1 NOMTEMA FROM TEMAS ORDER BY NUMTEMA")
                                                       .arg(r.bounded(temas))).toString();
                    grabarNotasElemento(cat, TipoElemento::Temas, tema, nombreAzar(r, 300));
                }
            }
            // Now and then any row changed (a contained title changes its name
            // only), any input at random, the authors too; the audit must hold
            // right after it.
            if (i % 4 == 2) {
                const int titulos = db.scalar("SELECT COUNT(*) FROM TITULOS").toInt();
                if (titulos > 0) {
                    const int numTit = db.scalar(QStringLiteral("SELECT FIRST 1 SKIP %1 NUMTIT FROM TITULOS ORDER BY NUMTIT")
                                                     .arg(r.bounded(titulos))).toInt();
                    const TituloAModificar antes = leerTituloAModificar(cat, numTit);
                    // m starts from the title as read; only the fields drawn below are changed.
                    CambiosTitulo m = cambiosIniciales(antes);
                    if (r.bounded(3) == 0)
                        m.titulo = nombreAzar(r, 40);
                    if (r.bounded(2))
                        m.editorial = alguno(editoriales);
                    if (r.bounded(2))
                        m.idiomaCas = alguno(idiomas);
                    if (r.bounded(3) == 0)
                        m.procedencia = alguno(procedencias);
                    if (r.bounded(3) == 0)
                        m.ubicacion = alguno(ubicaciones);
                    if (r.bounded(2))
                        m.precio = r.bounded(3) == 0 ? 0.0 : int(r.bounded(10000)) / 100.0;
                    if (r.bounded(3) == 0)
                        m.anoEdicion = int(r.bounded(2026));
                    if (r.bounded(3) == 0)
                        m.fechaAlta = r.bounded(3) == 0 ? QDate() : QDate(1990 + int(r.bounded(30)), 1 + int(r.bounded(12)), 1);
                    if (r.bounded(2)) {
                        m.cambiarAutores = true;
                        m.autores.clear();
                        QStringList quedan = autores;
                        // A container keeps one author; other rows get 1 to 4 distinct ones, taken
                        // from a copy of the list.
                        const int k = antes.contenedor ? 1 : 1 + int(r.bounded(4));
                        for (int a = 0; a < k; ++a)
                            m.autores << quedan.takeAt(int(r.bounded(quedan.size())));
                    }
                    try {
                        modificarTitulo(cat, numTit, m);
                        ++modificados;
                    } catch (const std::invalid_argument &) {
                        ++rechazados; // an empty title
                    }
                    // The audit runs after each change, whether it was saved or refused.
                    const QString a = test::textoAuditoria(cat.conexion());
                    QVERIFY2(a.isEmpty(), qPrintable(QStringLiteral("after changing %1: %2").arg(numTit).arg(a)));
                }
            }
            // Now and then the notebook (a row added, the first personal note
            // changed or deleted, a list emptied), an earlier search text kept or
            // dropped, and the books' deletion history cleared.
            if (i % 9 == 5) {
                // Draws one of the four notebook lists by its position 0 to 3.
                const ListaAgenda l = static_cast<ListaAgenda>(r.bounded(4));
                DatosAgenda a;
                a.nombre = nombreAzar(r, 50);
                a.autor = nombreAzar(r, 30);
                a.texto = nombreAzar(r, 200);
                anadirAgenda(cat, l, a);
                Dataset &notas = *cat.DMAgenda->Q_PERAGENDA;
                // Reopening the query lets it see the row just added.
                notas.close();
                notas.open();
                if (notas.recordCount() > 0) {
                    notas.first();
                    // The first personal row is read so it can be changed or deleted below.
                    const FilaLeidaAgenda fila = filaActualAgenda(ListaAgenda::Personal, notas);
                    if (r.bounded(2))
                        modificarAgenda(cat, ListaAgenda::Personal, fila, a);
                    else
                        borrarAgenda(cat, ListaAgenda::Personal, fila);
                }
                // One time in six the drawn list is emptied as a whole.
                if (r.bounded(6) == 0)
                    borrarTodoAgenda(cat, l);
                const QString texto = nombreAzar(r, 80);
                guardarTextoAnterior(cat, TipoElemento::Libros, texto);
                if (r.bounded(2))
                    borrarTextoAnterior(cat, TipoElemento::Libros, texto);
                // One time in four the books' deletion history is cleared, and the audit must
                // still hold afterwards.
                if (r.bounded(4) == 0) {
                    limpiarHistorial(cat, Historial::Libros);
                    const QString aud = test::textoAuditoria(cat.conexion());
                    QVERIFY2(aud.isEmpty(), qPrintable(aud));
                }
            }
            // Now and then a subject, collection, classification or group renamed
            // (an awkward name, another element's, its own in capitals), given
            // another date of entry, or deleted (refused while a title names it);
            // every name a title holds still names an element.
            if (i % 8 == 6) {
                static constexpr TipoElemento kClasificadores[] = {TipoElemento::Temas, TipoElemento::Colecciones,
                                                                   TipoElemento::Clasificaciones, TipoElemento::Grupos};
                const TipoElemento t = kClasificadores[r.bounded(4)];
                const DescriptorElemento &de = descriptor(t);
                const QString tabla = QLatin1String(de.tabla), num = QLatin1String(de.columnaNumero),
                              nom = QLatin1String(de.columnaNombre);
                const int elementos = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla)).toInt();
                if (elementos > 0) {
                    const int numElem = db.scalar(QStringLiteral("SELECT FIRST 1 SKIP %1 %2 FROM %3 ORDER BY %2")
                                                      .arg(r.bounded(elementos)).arg(num, tabla)).toInt();
                    const QString actual = db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(nom, tabla, num).arg(numElem)).toString();
                    // 0 renames to a random name, 1 to the name of the first element (perhaps its
                    // own), 2 to its own name in capitals, and 3 deletes the element.
                    const int accion = int(r.bounded(4));
                    if (accion == 3) {
                        const ResultadoBorradoElemento b = borrarElemento(cat, t, numElem);
                        // The deletion succeeds exactly when no title names the element.
                        QCOMPARE(b.borrado, b.titulos == 0);
                    } else {
                        const QString nombre = accion == 0 ? nombreAzar(r, 50)
                                               : accion == 1 ? db.scalar(QStringLiteral("SELECT FIRST 1 %1 FROM %2 ORDER BY %3").arg(nom, tabla, num)).toString()
                                                             : actual.toUpper();
                        const QDate fecha = r.bounded(3) == 0 ? QDate(1890 + int(r.bounded(130)), 1 + int(r.bounded(12)), 1) : QDate();
                        modificarElemento(cat, t, numElem, nombre, fecha);
                    }
                    const QString a = test::textoAuditoria(cat.conexion());
                    QVERIFY2(a.isEmpty(), qPrintable(QStringLiteral("after changing element %1: %2").arg(numElem).arg(a)));
                    // Counts titles whose non-empty element name matches no row of the element
                    // table; the count must be zero.
                    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TITULOS T WHERE T.%1 <> '' AND NOT EXISTS "
                                                      "(SELECT 1 FROM %2 E WHERE E.%3 = T.%1)").arg(QLatin1String(de.enTitulo), tabla, nom)).toInt(), 0);
                }
            }
            // Now and then a language, country, origin or location renamed (an
            // awkward name, the first one's, its own in capitals; in the Castilian
            // or the English column) or deleted (refused while a row names it);
            // every name a title holds is still a list's.
            if (i % 10 == 8) {
                if (r.bounded(3) == 0)
                    altaPais(cat, nombreAzar(r, 25));
                static constexpr TipoElemento kListas[] = {TipoElemento::Idiomas, TipoElemento::Paises,
                                                           TipoElemento::Procedencias, TipoElemento::Ubicaciones};
                // The table and name column for each list, in the same order as kListas.
                static const char *const kTablas[][2] = {{"IDIOMAS", "NOMIDIOMACAS"}, {"PAISES", "NOMPAISCAS"},
                                                         {"PROCEDLIB", "PROCEDENCIA"}, {"UBICLIB", "UBICACION"}};
                const int k = int(r.bounded(4));
                const TipoElemento t = kListas[k];
                // Countries have no local list, so their pointer is null and no name is kept for
                // them.
                QStringList *nombres = k == 0 ? &idiomas : k == 2 ? &procedencias : k == 3 ? &ubicaciones : nullptr;
                const QString tabla = QLatin1String(kTablas[k][0]), clave = QLatin1String(kTablas[k][1]);
                const int filas = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla)).toInt();
                if (filas > 0) {
                    const QString actual = db.scalar(QStringLiteral("SELECT FIRST 1 SKIP %1 %2 FROM %3 ORDER BY %2")
                                                         .arg(r.bounded(filas)).arg(clave, tabla)).toString();
                    const int accion = int(r.bounded(4));
                    if (accion == 3) {
                        // A deleted language, origin or location is dropped from the local list so
                        // later books do not name it.
                        if (borrarReferencia(cat, t, actual).hecho() && nombres)
                            nombres->removeAll(actual);
                    } else {
                        const int idioma = r.bounded(2) ? IdiomaIng : IdiomaCas;
                        const QString nombre = accion == 0 ? nombreAzar(r, 30)
                                               : accion == 1 ? db.scalar(QStringLiteral("SELECT FIRST 1 %1 FROM %2 ORDER BY %1").arg(clave, tabla)).toString()
                                                             : actual.toUpper();
                        const ResultadoReferencia m = modificarReferencia(cat, t, actual, nombre, idioma);
                        // The books entered next name languages by their Castilian name.
                        if (m.hecho() && nombres && (idioma == IdiomaCas || k != 0) && nombres->contains(actual))
                            (*nombres)[nombres->indexOf(actual)] = m.nombre;
                    }
                    const QString a = test::textoAuditoria(cat.conexion());
                    QVERIFY2(a.isEmpty(), qPrintable(QStringLiteral("after changing %1: %2").arg(actual, a)));
                    // For languages, origins and locations, the title column has the same name as
                    // the list's column, so one query checks each of them.
                    for (const char *const *enTitulo : {kTablas[0], kTablas[2], kTablas[3]})
                        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TITULOS T WHERE T.%1 <> '' AND NOT EXISTS "
                                                          "(SELECT 1 FROM %2 E WHERE E.%1 = T.%1)")
                                               .arg(QLatin1String(enTitulo[1]), QLatin1String(enTitulo[0]))).toInt(), 0);
                }
            }
            // Now and then a few books imported at once: known and new names of
            // every kind, volumes, reading records; the audit must hold after it.
            if (i % 23 == 11) {
                LecturaImportacion lectura;
                const int n = 1 + int(r.bounded(6));
                for (int k = 0; k < n; ++k) {
                    LibroImportado l;
                    l.linea = k + 2;
                    l.titulo = nombreAzar(r, r.bounded(4) == 0 ? 70 : 30);
                    const int autoresLibro = 1 + int(r.bounded(3));
                    for (int a = 0; a < autoresLibro; ++a)
                        l.autores << (r.bounded(2) ? autores.at(int(r.bounded(autores.size()))) : nombreAzar(r, 40));
                    l.editorial = r.bounded(2) ? alguno(editoriales) : nombreAzar(r, 40);
                    l.idioma = r.bounded(2) ? alguno(idiomas) : QString();
                    l.procedencia = alguno(procedencias);
                    l.ubicacion = r.bounded(3) == 0 ? nombreAzar(r, 40) : alguno(ubicaciones);
                    l.isbn = filtrarIsbn(nombreAzar(r, 13));
                    l.precio = r.bounded(2) ? int(r.bounded(10000)) / 100.0 : 0.0;
                    l.altaVacia = r.bounded(3) == 0; // as our CSV gives a book typed without a date of entry
                    l.leido = r.bounded(2);
                    // Grades from -1 to 7.
                    l.calificacion = int(r.bounded(9)) - 1;
                    if (r.bounded(3) == 0)
                        l.empezado = QDate(2000 + int(r.bounded(20)), 1, 1);
                    l.tema = r.bounded(3) == 0 ? nombreAzar(r, 3) : QString();
                    l.grupo = r.bounded(4) == 0 ? nombreAzar(r, 3) : QString();
                    l.notas = r.bounded(2) ? nombreAzar(r, 300) : QString();
                    // One book in four becomes a volume with only its first author; the loop
                    // condition draws again at each check and yields 2 or 3 contained titles.
                    if (r.bounded(4) == 0) {
                        l.autores = l.autores.mid(0, 1);
                        for (int t = 0; t < 2 + int(r.bounded(2)); ++t) {
                            LibroImportado::Contenido c;
                            c.titulo = nombreAzar(r, 30);
                            c.leido = r.bounded(2);
                            c.calificacion = int(r.bounded(9)) - 1;
                            c.coleccion = r.bounded(3) == 0 ? nombreAzar(r, 3) : QString();
                            l.contenidos << c;
                        }
                    }
                    lectura.libros << l;
                }
                // The second argument is a random true or false.
                importar(cat, prepararImportacion(cat, lectura), r.bounded(2));
                const QString a = test::textoAuditoria(cat.conexion());
                QVERIFY2(a.isEmpty(), qPrintable(QStringLiteral("after an import: %1").arg(a)));
            }
            // Now and then an author or editorial renamed (the names later books
            // take follow it), or deleted: refused while a title names it, done
            // for one just added (its number is freed for the next); the audit
            // must hold right after each.
            if (i % 11 == 6) {
                const TipoElemento t = r.bounded(2) ? TipoElemento::Autores : TipoElemento::Editoriales;
                const DescriptorElemento &de = descriptor(t);
                QStringList &nombres = t == TipoElemento::Autores ? autores : editoriales;
                const int filas = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(de.tabla))).toInt();
                if (filas > 0) {
                    int num = db.scalar(QStringLiteral("SELECT FIRST 1 SKIP %1 %2 FROM %3 ORDER BY %2")
                                            .arg(r.bounded(filas)).arg(QLatin1String(de.columnaNumero), QLatin1String(de.tabla))).toInt();
                    if (r.bounded(3) == 0) {
                        // When the list is down to 4 or fewer names, or by coin, a fresh name is
                        // entered and deleted. It has no titles, so its deletion is the case that
                        // succeeds; if the entry fails, num keeps the random row.
                        if (r.bounded(2) || nombres.size() <= 4) {
                            DatosAutor a;
                            DatosEditorial e;
                            a.nombre = e.nombre = nombreAzar(r, 40);
                            const ResultadoAlta nuevo = t == TipoElemento::Autores ? altaAutor(cat, a) : altaEditorial(cat, e);
                            num = nuevo.grabado() ? nuevo.numero : num;
                        }
                        // The name is read before the deletion, which removes it.
                        const QString nombre = leerAutEdi(cat, t, num).nombre;
                        if (borrarAutEdi(cat, t, num).borrado) {
                            nombres.removeAll(nombre);
                            ++borradosAutEdi;
                        }
                    } else {
                        const AutEdi antes = leerAutEdi(cat, t, num);
                        CambiosAutEdi m = cambiosAutEdi(antes);
                        // One time in four the new name is the old one in capitals.
                        m.nombre = r.bounded(4) == 0 ? antes.nombre.toUpper() : nombreAzar(r, 40);
                        const ResultadoModifAutEdi res = modificarAutEdi(cat, t, num, m);
                        if (res.grabado()) {
                            // The local list follows the rename so later books use the new name.
                            for (QString &x : nombres)
                                if (x == res.anterior)
                                    x = res.nombre;
                            ++renombrados;
                        }
                    }
                    const QString a = test::textoAuditoria(cat.conexion());
                    QVERIFY2(a.isEmpty(), qPrintable(QStringLiteral("after changing %1 %2: %3").arg(QLatin1String(de.tabla)).arg(num).arg(a)));
                }
            }
            // Now and then a paragraph added to any row, or one of its
            // paragraphs modified or deleted; only an empty text is refused,
            // and no number repeats within a title.
            if (i % 3 == 0) {
                const int titulos = db.scalar("SELECT COUNT(*) FROM TITULOS").toInt();
                if (titulos > 0) {
                    const int numTit = db.scalar(QStringLiteral("SELECT FIRST 1 SKIP %1 NUMTIT FROM TITULOS ORDER BY NUMTIT")
                                                     .arg(r.bounded(titulos))).toInt();
                    const QList<Parrafo> ps = leerParrafos(cat, numTit).parrafos;
                    DatosParrafo p;
                    p.pagina = r.bounded(3) == 0 ? 0 : 1 + int(r.bounded(900));
                    p.descripcion = nombreAzar(r, r.bounded(4) == 0 ? 80 : 20);
                    p.texto = r.bounded(8) == 0 ? QStringLiteral(" ¿... ") : nombreAzar(r, 400);
                    const int que = ps.isEmpty() ? 0 : int(r.bounded(4)); // 0-1 add, 2 modify, 3 delete
                    try {
                        if (que < 2)
                            anadirParrafo(cat, numTit, p);
                        else if (que == 2)
                            modificarParrafo(cat, ps.at(int(r.bounded(ps.size()))), p);
                        else
                            borrarParrafo(cat, ps.at(int(r.bounded(ps.size()))));
                    } catch (const std::invalid_argument &) {
                        // The only exception allowed comes from adding or modifying with a text
                        // that counts as empty.
                        QVERIFY(que != 3 && textoParrafoVacio(p.texto));
                    }
                    // The distinct paragraph numbers must equal the rows, so no number repeats
                    // within the title.
                    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(DISTINCT NUMPARRAFO) FROM TITULOSPARRAFOS WHERE NUMTIT = %1").arg(numTit)).toInt(),
                             db.scalar(QStringLiteral("SELECT COUNT(*) FROM TITULOSPARRAFOS WHERE NUMTIT = %1").arg(numTit)).toInt());
                }
            }
            // Now and then a bibliography title of any author added (sometimes
            // repeated, empty or too long), changed or deleted; the audit must hold.
            if (i % 8 == 6) {
                const int numAutores = db.scalar("SELECT COUNT(*) FROM AUTORES").toInt();
                if (numAutores > 0) {
                    const int numAutor = db.scalar(QStringLiteral("SELECT FIRST 1 SKIP %1 NUMAUTOR FROM AUTORES ORDER BY NUMAUTOR")
                                                       .arg(r.bounded(numAutores))).toInt();
                    const QStringList bio = leerBibliografia(cat, numAutor).titulos;
                    // With no bibliography yet, op is 0, so the title is added; otherwise 0 and 1
                    // add, 2 modifies and 3 deletes.
                    const int op = bio.isEmpty() ? 0 : int(r.bounded(4));
                    if (op <= 1)
                        anadirTituloBibliografia(cat, numAutor, r.bounded(6) == 0 && !bio.isEmpty() ? bio.first()
                                                                : r.bounded(8) == 0 ? QStringLiteral("¿¡...")
                                                                : nombreAzar(r, r.bounded(4) == 0 ? 70 : 20));
                    else if (op == 2)
                        modificarTituloBibliografia(cat, numAutor, bio.at(int(r.bounded(bio.size()))), nombreAzar(r, 20));
                    else
                        borrarTituloBibliografia(cat, numAutor, bio.at(int(r.bounded(bio.size()))));
                    const QString a = test::textoAuditoria(cat.conexion());
                    QVERIFY2(a.isEmpty(), qPrintable(QStringLiteral("after a bibliography change of %1: %2").arg(numAutor).arg(a)));
                }
            }
            // Now and then a book or a volume deleted: its numbers are freed for
            // the next books, which must take them without collision.
            if (i % 7 == 3) {
                const int volumenes = db.scalar("SELECT COUNT(*) FROM TITULOS WHERE ISTITSEC = 'No'").toInt();
                if (volumenes > 0) {
                    const int numTit = db.scalar(QStringLiteral("SELECT FIRST 1 SKIP %1 NUMTIT FROM TITULOS WHERE ISTITSEC = 'No' "
                                                                "ORDER BY NUMTIT").arg(r.bounded(volumenes))).toInt();
                    borrarTitulo(cat, numTit);
                    ++borrados;
                }
            }
            // The checker's repair between entries: the entries keep every
            // last-number counter right, so it never has one to raise.
            if (i % 80 == 79)
                QVERIFY(repararCatalogo(cat).cambios.isEmpty());
        }
        // Lower bounds make sure each kind of operation really happened often enough for the
        // checks to mean something.
        QVERIFY(grabados > 150);
        QVERIFY(db.scalar("SELECT COUNT(*) FROM TITULOS WHERE HASTEM = 'Si' OR HASCOL = 'Si' OR HASCLA = 'Si' OR HASGRU = 'Si'").toInt() > 5);
        QVERIFY(rechazados > 0);
        QVERIFY(borrados > 20);
        QVERIFY(modificados > 40);
        QVERIFY(renombrados > 3);
        QVERIFY(borradosAutEdi > 0);
        // No NUMTIT repeats after the numbers of deleted books are taken again.
        QCOMPARE(db.scalar("SELECT COUNT(DISTINCT NUMTIT) FROM TITULOS").toInt(), db.scalar("SELECT COUNT(*) FROM TITULOS").toInt());

        // The audit's findings are printed one per line if any remain.
        const QList<Incumplimiento> fallos = auditarCatalogo(cat.conexion());
        QStringList lineas;
        for (const Incumplimiento &f : fallos)
            lineas << textoIncumplimiento(f);
        QVERIFY2(fallos.isEmpty(), qPrintable(lineas.join('\n')));

        // The counts the entry keeps on the way that the scans recompute later.
        QCOMPARE(db.scalar("SELECT N_LIBROSNOLEIDOS FROM LIBGEN").toInt(),
                 db.scalar("SELECT COUNT(*) FROM TITULOS WHERE LEIDOCAS = 'No' AND ISCONTE = 'No'").toInt());
        QCOMPARE(db.scalar("SELECT N_LIBROSLEIDOS FROM LIBGEN").toInt(),
                 db.scalar("SELECT COUNT(*) FROM TITULOS WHERE LEIDOCAS = 'Si' AND ISCONTE = 'No'").toInt());
        QCOMPARE(db.scalar("SELECT N_LIBROSWITHCALIF FROM LIBGEN").toInt(),
                 db.scalar("SELECT COUNT(*) FROM TITULOS WHERE ITEMINDEXCALIF < 8 AND ISCONTE = 'No'").toInt());
        QVERIFY(db.scalar("SELECT COUNT(*) FROM TITULOS WHERE ITEMINDEXCALIF < 8 AND ISCONTE = 'No'").toInt() > 5);
        QCOMPARE(db.scalar("SELECT N_LIBROSWITHNOTAS FROM LIBGEN").toInt(),
                 db.scalar("SELECT COUNT(*) FROM TITULOS WHERE NOTAS <> ''").toInt());
        // COALESCE turns the SUM of an empty table into 0.
        QCOMPARE(db.scalar("SELECT N_PRECIOTOTAL FROM LIBGEN").toDouble(),
                 db.scalar("SELECT COALESCE(SUM(PRECIO), 0) FROM TITULOS").toDouble());
        // The notebook and earlier-text counters follow their rows.
        for (const char *t : {"LIBAGENDA", "AUTAGENDA", "TEMAGENDA", "PERAGENDA"})
            QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toInt(),
                     db.scalar(QStringLiteral("SELECT N_NUM%1 FROM LIBGEN").arg(QLatin1String(t))).toInt());
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM TITBUSAVATEXTOANT").toInt(),
                 db.scalar("SELECT N_NUMTITBUSAVATEXTOANT FROM LIBGEN").toInt());
        // The paragraph counts kept on the way.
        QCOMPARE(db.scalar("SELECT N_TITULOSWITHPAR FROM LIBGEN").toInt(),
                 db.scalar("SELECT COUNT(*) FROM TITULOS WHERE NUMPARRAFOS > 0 AND ISCONTE = 'No'").toInt());
        QCOMPARE(db.scalar("SELECT N_NUMPARBORRADOS FROM LIBGEN").toInt(), db.scalar("SELECT COUNT(*) FROM PARBORRADOS").toInt());
        QVERIFY(db.scalar("SELECT COUNT(*) FROM TITULOSPARRAFOS").toInt() > 5);
        // Recomputing every counter with the general update must agree with what the edits kept,
        // so the audit and the repair find nothing.
        ActualizacionGeneral(cat);
        QVERIFY(auditarCatalogo(cat.conexion()).isEmpty());
        QVERIFY(repararCatalogo(cat).cambios.isEmpty());
        QVERIFY(auditarCatalogo(cat.conexion()).isEmpty());
    }
};

QTEST_MAIN(TestAltaPropiedades)
#include "tst_altapropiedades.moc"
