/*
 * Runs every write operation of the catalogue with a failure injected at each of its statements in
 * turn, through the connection's fallarEnPaso, and checks that each failure is reported as a
 * DatabaseError, that the row dump equals the one taken before, and that the audit text is
 * unchanged; once a step number is past the operation's last statement, the operation must
 * complete and leave a clean audit. The cases in operaciones() share one catalogue and run in list
 * order, so the successful run of one case leaves the rows later cases look up by name. Compaction
 * is tested the same way, through fallarCopiaEnPaso for its file steps and through the connection
 * for the statements that reopen the lists, once with the catalogue open in the program and once
 * with it closed.
 */
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "authors/Bibliografia.h"
#include "authors/ListasReferencia.h"
#include "authors/ModifAutEdi.h"
#include "classification/AltaElementos.h"
#include "classification/Asignaciones.h"
#include "classification/ModifElementos.h"
#include "catalogue_db/Ajustes.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/SalidaSegura.h"
#include "catalogue_db/DataModules.h"
#include "languages/Idioma.h"
#include "maintenance/Historial.h"
#include "maintenance/CopiaSeguridad.h"
#include "maintenance/Reparacion.h"
#include "notebook/Agenda.h"
#include "shell/Session.h"
#include "statistics/Auditoria.h"
#include "statistics/Estadisticas.h"
#include "titles/AltaTitulo.h"
#include "titles/BorrarTitulo.h"
#include "titles/ModificarTitulo.h"
#include "titles/Parrafos.h"
#include "exchange/FormatoCsv.h"
#include "exchange/Importacion.h"
#include "titles/Seguimiento.h"
#include "search/BusquedaAvanzada.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <functional>

using namespace tomeo;

// Every write operation, failed at each of its statements in turn (and at its
// commit): the catalogue must come out with exactly the rows it had, the audit
// clean, and the same operation must then succeed.
//
// A new write operation joins by adding a row to operaciones().
class TestInyeccion : public QObject
{
    Q_OBJECT

    struct Caso
    {
        // Label used in the failure messages and in the per-case step summary.
        const char *nombre;
        // An empty function means no preparation; whatever it writes is part of the dump taken
        // before the failures, and an exception from it fails the test.
        std::function<void(test::CatalogoPrueba &)> preparar; // run once, before the failures
        // Called once per injected step and then once more with no failure reached, so after each
        // rolled-back attempt it must find the catalogue as it was and be able to start again.
        std::function<void(Catalogue &)> operacion;
    };

    // Every field but the title and authors names an editorial, language, origin and location that
    // cadaPasoFallidoNoDejaNada enters before the first case, so grabarLibro finds them already in
    // the catalogue.
    static DatosLibro libro(const QString &titulo, const QStringList &autores)
    {
        DatosLibro d;
        d.titulo = titulo;
        d.autores = autores;
        d.editorial = QStringLiteral("Cátedra");
        d.idioma = QStringLiteral("Latín");
        d.procedencia = QStringLiteral("Regalo");
        d.ubicacion = QStringLiteral("Salón");
        d.precio = 12.5;
        d.notas = QStringLiteral("Notas");
        return d;
    }

    // The number of the row of `tabla` named `nombre` (titles, subjects, groups).
    static int numero(Catalogue &c, const char *tabla, const char *nombre)
    {
        // The table must be one of those listed in kTiposElemento, whose descriptor supplies the
        // number and name columns; if several match, the last one wins.
        const DescriptorElemento *d = nullptr;
        for (const DescriptorElemento &x : kTiposElemento)
            if (QLatin1String(x.tabla) == QLatin1String(tabla))
                d = &x;
        ReadScope rs(c.conexion());
        // Only the table and the two column names from the descriptor are spliced into the text;
        // the name itself is bound as a parameter, so quotes or accents in it need no escaping.
        QSqlQuery q = ejecutarSql(c.conexion(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                                    .arg(QLatin1String(d->columnaNumero), QLatin1String(tabla), QLatin1String(d->columnaNombre)),
                                  {QString::fromUtf8(nombre)});
        // Returns 0 when no row has that name, and the first row's number when several share it.
        return q.next() ? q.value(0).toInt() : 0;
    }

    // Builds a notebook entry with the given name and a fixed text, for the notebook cases below.
    static DatosAgenda agenda(const char *nombre)
    {
        DatosAgenda d;
        d.nombre = QString::fromUtf8(nombre);
        d.texto = QStringLiteral("Nota");
        return d;
    }
    // The first row of a notebook list, as the list shows it.
    static FilaLeidaAgenda filaAgenda(Catalogue &c, ListaAgenda l)
    {
        // Indexed by the enum's integer value, so these datasets must stay in ListaAgenda's order.
        Dataset *q[] = {c.DMAgenda->Q_LIBAGENDA, c.DMAgenda->Q_AUTAGENDA, c.DMAgenda->Q_TEMAGENDA, c.DMAgenda->Q_PERAGENDA};
        Dataset &ds = *q[static_cast<int>(l)];
        // Closing, resetting the SQL and reopening makes the dataset read the rows as they are
        // now, including those written by the case's preparation or by an earlier rolled-back
        // attempt.
        ds.close();
        ds.setSql(sqlAgenda(l, 0));
        ds.open();
        return filaActualAgenda(l, ds);
    }

    // Later cases depend on earlier ones by name: "Poesía", "Uno", "Varios", "Volumen" and
    // "Quiroga" come from the cases above the ones that use them, and the renames of reference
    // values come last because earlier books are entered with them. Reordering the list or
    // renaming one entry can make a later lookup return 0.
    static QList<Caso> operaciones()
    {
        return {
            {"book of one author", {}, [](Catalogue &c) { grabarLibro(c, libro("Uno", {"Cervantes"})); }},
            {"book of several authors", {}, [](Catalogue &c) { grabarLibro(c, libro("Varios", {"Cervantes", "Borges"})); }},
            {"volume of titles", {},
             [](Catalogue &c) { grabarVolumen(c, libro("Volumen", {"Borges"}), {{"Primero", "n"}, {"Segundo", {}}}); }},
            {"author", {},
             [](Catalogue &c) {
                 DatosAutor a;
                 a.nombre = QStringLiteral("Woolf");
                 a.pais = QStringLiteral("Inglaterra");
                 altaAutor(c, a);
             }},
            {"editorial", {},
             [](Catalogue &c) {
                 DatosEditorial e;
                 e.nombre = QStringLiteral("Anagrama");
                 e.pais = QStringLiteral("Inglaterra");
                 altaEditorial(c, e);
             }},
            {"subject", {}, [](Catalogue &c) { altaElemento(c, TipoElemento::Temas, {QStringLiteral("Poesía"), {}, QStringLiteral("n")}); }},
            {"group", {}, [](Catalogue &c) { altaElemento(c, TipoElemento::Grupos, {QStringLiteral("Estantería alta"), {}, {}}); }},
            {"title assigned", {}, [](Catalogue &c) { asignarTitulo(c, TipoElemento::Temas, numero(c, "TITULOS", "Ficciones"), numero(c, "TEMAS", "Poesía")); }},
            {"title reassigned (out of the other first)",
             [](test::CatalogoPrueba &db) { altaElemento(db.cat(), TipoElemento::Temas, {QStringLiteral("Novela"), {}, {}}); },
             [](Catalogue &c) { asignarTitulo(c, TipoElemento::Temas, numero(c, "TITULOS", "Ficciones"), numero(c, "TEMAS", "Novela")); }},
            {"title removed",
             [](test::CatalogoPrueba &db) {
                 Catalogue &c = db.cat();
                 asignarTitulo(c, TipoElemento::Grupos, numero(c, "TITULOS", "Ficciones"), numero(c, "GRU", "Estantería alta"));
             },
             [](Catalogue &c) { quitarTitulo(c, TipoElemento::Grupos, numero(c, "TITULOS", "Ficciones"), numero(c, "GRU", "Estantería alta")); }},
            {"book modified (every input)", {},
             [](Catalogue &c) {
                 // The number is looked up inside the operation so every attempt finds the title;
                 // only the final successful run renames it to "Uno bis".
                 const int n = numero(c, "TITULOS", "Uno");
                 // Starting from the stored values means any field not set below is written back
                 // unchanged.
                 CambiosTitulo m = cambiosIniciales(leerTituloAModificar(c, n));
                 m.titulo = QStringLiteral("Uno bis");
                 m.editorial = QString::fromUtf8("Cátedra");
                 m.idiomaCas = QString::fromUtf8("Latín");
                 m.procedencia = QStringLiteral("Regalo");
                 m.ubicacion = QString::fromUtf8("Salón");
                 m.precio = 12;
                 m.anoEdicion = 1999;
                 m.fechaAlta = QDate(2012, 4, 5);
                 m.cambiarAutores = true;
                 m.autores = {QStringLiteral("Borges"), QStringLiteral("Cervantes")};
                 modificarTitulo(c, n, m);
             }},
            {"volume modified (author, editorial, language, date)", {},
             [](Catalogue &c) {
                 // The container entered by the "volume of titles" case.
                 const int n = numero(c, "TITULOS", "Volumen");
                 CambiosTitulo m = cambiosIniciales(leerTituloAModificar(c, n));
                 m.editorial = QString::fromUtf8("Cátedra");
                 m.idiomaCas = QString::fromUtf8("Latín");
                 m.fechaAlta = QDate(2011, 1, 2);
                 m.cambiarAutores = true;
                 m.autores = {QStringLiteral("Cervantes")};
                 modificarTitulo(c, n, m);
             }},
            {"book deleted", {}, [](Catalogue &c) { borrarTitulo(c, numero(c, "TITULOS", "Varios")); }},
            {"volume deleted",
             [](test::CatalogoPrueba &db) {
                 Catalogue &c = db.cat();
                 // "Primero" is one of the volume's titles, given the subject "Novela" from an
                 // earlier preparation, so the deletion also has a subject assignment to undo.
                 asignarTitulo(c, TipoElemento::Temas, numero(c, "TITULOS", "Primero"), numero(c, "TEMAS", "Novela"));
             },
             [](Catalogue &c) { borrarTitulo(c, numero(c, "TITULOS", "Volumen")); }},
            {"language", {}, [](Catalogue &c) { altaIdioma(c, QStringLiteral("Griego")); }},
            {"country", {}, [](Catalogue &c) { altaPais(c, QStringLiteral("Grecia")); }},
            {"origin", {}, [](Catalogue &c) { altaProcedencia(c, QStringLiteral("Feria")); }},
            {"location", {}, [](Catalogue &c) { altaUbicacion(c, QStringLiteral("Desván")); }},
            {"closing the entry window", {}, [](Catalogue &c) { cerrarEntradaTitulos(c); }},
            {"opening the entry window", {}, [](Catalogue &c) { iniciarEntradaTitulos(c); }},
            {"general update", {}, [](Catalogue &c) { ActualizacionGeneral(c); }},
            {"checker repair",
             [](test::CatalogoPrueba &db) { db.exec("UPDATE LIBGEN SET N_NUMLASTTIT = 1"); },
             [](Catalogue &c) { repararCatalogo(c); }},
            {"settings",
             {},
             [](Catalogue &c) {
                 // Both flags are inverted, so the write always changes the stored values whatever
                 // they were.
                 ValoresAjustes v = leerAjustes(*c.DMMain);
                 v.splashIniShow = !v.splashIniShow;
                 v.animationFrame = !v.animationFrame;
                 guardarAjustes(*c.DMMain, v);
             }},
            {"settings restored", {}, [](Catalogue &c) { restaurarTodoEnCatalogo(*c.DMMain); }},
            {"session start", {}, [](Catalogue &c) { registrarInicioSesion(*c.DMMain); }},
            {"session end", {}, [](Catalogue &c) { registrarFinSesion(*c.DMMain, true, 900, 700, {}); }},
            {"first-run window", {}, [](Catalogue &c) { guardarVentanaInicial(*c.DMMain, true, false, true); }},
            {"reading record",
             {},
             [](Catalogue &c) {
                 DatosSeguimiento d;
                 d.leido = true;
                 d.calificacion = 2;
                 // The start date is today, so this row's content differs from run to run; the
                 // dump comparison only needs it to match within one run.
                 d.empezado = QDate::currentDate();
                 d.notas = QStringLiteral("Releer");
                 grabarSeguimiento(c, numero(c, "TITULOS", "Ficciones"), d);
             }},
            {"reading record: another rating, no notes",
             {},
             [](Catalogue &c) {
                 DatosSeguimiento d;
                 d.leido = true;
                 d.calificacion = 6;
                 grabarSeguimiento(c, numero(c, "TITULOS", "Ficciones"), d);
             }},
            {"reading record: not read", {}, [](Catalogue &c) { grabarSeguimiento(c, numero(c, "TITULOS", "Ficciones"), {}); }},
            {"backup bookkeeping: catalogue changed", {},
             [](Catalogue &c) { anotarCatalogoModificado(c, QDateTime(QDate(2026, 1, 2), QTime(10, 0))); }},
            {"backup bookkeeping: backup made", {},
             [](Catalogue &c) { anotarCopia(c, QStringLiteral("/copias/TomeoBackup02012026.gdk"), 1234, QStringLiteral("/d/TOMEO.GDB"),
                                           QStringLiteral("/copias"), QDateTime(QDate(2026, 1, 2), QTime(10, 5))); }},
            {"backup bookkeeping: restore made", {},
             [](Catalogue &c) { anotarRestauracion(c, QStringLiteral("/d/TOMEO.GDB"), QStringLiteral("/copias/x.gdk"),
                                                   QStringLiteral("/d"), QDateTime(QDate(2026, 1, 2), QTime(10, 9))); }},
            {"element notes", {}, [](Catalogue &c) { grabarNotasElemento(c, TipoElemento::Temas, QString::fromUtf8("Poesía"), QStringLiteral("Rima")); }},
            {"previous search text saved", {}, [](Catalogue &c) { guardarTextoAnterior(c, TipoElemento::Libros, QStringLiteral("Quijote")); }},
            {"previous search texts deleted",
             [](test::CatalogoPrueba &db) { guardarTextoAnterior(db.cat(), TipoElemento::Autores, QStringLiteral("Borges")); },
             [](Catalogue &c) { borrarTextosAnteriores(c, TipoElemento::Autores); }},
            // The books deleted above left their rows in the history.
            {"history list cleared", {}, [](Catalogue &c) { limpiarHistorial(c, Historial::Libros); }},
            {"notebook row added", {}, [](Catalogue &c) { anadirAgenda(c, ListaAgenda::Libros, agenda("Rayuela")); }},
            {"notebook row modified", [](test::CatalogoPrueba &db) { anadirAgenda(db.cat(), ListaAgenda::Autores, agenda("Cortázar")); },
             [](Catalogue &c) { modificarAgenda(c, ListaAgenda::Autores, filaAgenda(c, ListaAgenda::Autores), agenda("Onetti")); }},
            {"notebook row deleted", [](test::CatalogoPrueba &db) { anadirAgenda(db.cat(), ListaAgenda::Temas, agenda("Viajes")); },
             [](Catalogue &c) { borrarAgenda(c, ListaAgenda::Temas, filaAgenda(c, ListaAgenda::Temas)); }},
            {"notebook list deleted", [](test::CatalogoPrueba &db) { anadirAgenda(db.cat(), ListaAgenda::Personal, agenda("Cita")); },
             [](Catalogue &c) { borrarTodoAgenda(c, ListaAgenda::Personal); }},
            {"notebook order", {}, [](Catalogue &c) { guardarOrdenAgenda(c, ListaAgenda::Libros, 2); }},
            {"subject renamed (its titles and the summary row)",
             [](test::CatalogoPrueba &db) {
                 // The new subject is assigned to "Ficciones" so that the rename has a title to
                 // update as well as the subject row itself.
                 Catalogue &c = db.cat();
                 altaElemento(c, TipoElemento::Temas, {QString::fromUtf8("Crónica"), {}, {}});
                 asignarTitulo(c, TipoElemento::Temas, numero(c, "TITULOS", "Ficciones"), numero(c, "TEMAS", "Crónica"));
             },
             [](Catalogue &c) {
                 // Renames the subject and changes its date in the same call.
                 modificarElemento(c, TipoElemento::Temas, numero(c, "TEMAS", "Crónica"), QString::fromUtf8("Crónica negra"),
                                   QDate(2015, 2, 3));
             }},
            {"group deleted",
             [](test::CatalogoPrueba &db) { altaElemento(db.cat(), TipoElemento::Grupos, {QStringLiteral("Por leer"), {}, {}}); },
             [](Catalogue &c) { borrarElemento(c, TipoElemento::Grupos, numero(c, "GRU", "Por leer")); }},
            {"author renamed (title slots, country, date)",
             [](test::CatalogoPrueba &db) {
                 DatosAutor a;
                 a.nombre = QStringLiteral("Quevedo");
                 altaAutor(db.cat(), a);
                 // Quevedo is the second author of this book, so the rename has a title slot other
                 // than the first to update.
                 grabarLibro(db.cat(), libro("Sueños", {"Borges", "Quevedo"}));
             },
             [](Catalogue &c) {
                 const int n = numero(c, "AUTORES", "Quevedo");
                 CambiosAutEdi m = cambiosAutEdi(leerAutEdi(c, TipoElemento::Autores, n));
                 m.nombre = QStringLiteral("Francisco de Quevedo");
                 m.paisCas = QStringLiteral("Inglaterra");
                 m.fechaAlta = QDate(2001, 2, 3);
                 modificarAutEdi(c, TipoElemento::Autores, n, m);
             }},
            {"editorial renamed (titles, city)",
             [](test::CatalogoPrueba &db) {
                 DatosEditorial e;
                 e.nombre = QStringLiteral("Alfaguara");
                 e.pais = QStringLiteral("Inglaterra");
                 altaEditorial(db.cat(), e);
                 // A book of the new editorial, so the rename also has a title to rewrite.
                 DatosLibro d = libro("Rayuela", {"Borges"});
                 d.editorial = QStringLiteral("Alfaguara");
                 grabarLibro(db.cat(), d);
             },
             [](Catalogue &c) {
                 const int n = numero(c, "EDITORIALES", "Alfaguara");
                 CambiosAutEdi m = cambiosAutEdi(leerAutEdi(c, TipoElemento::Editoriales, n));
                 m.nombre = QStringLiteral("Alfaguara Ediciones");
                 // A lower-case city and an emptied Spanish country name are written in the same
                 // modification.
                 m.ciudad = QStringLiteral("madrid");
                 m.paisCas.clear();
                 modificarAutEdi(c, TipoElemento::Editoriales, n, m);
             }},
            {"author deleted (with bibliography)",
             [](test::CatalogoPrueba &db) {
                 DatosAutor a;
                 a.nombre = QStringLiteral("Arlt");
                 a.pais = QStringLiteral("Inglaterra");
                 // The author's number comes from the result of altaAutor and is used to insert
                 // the bibliography rows directly.
                 const int n = altaAutor(db.cat(), a).numero;
                 db.exec(QStringLiteral("INSERT INTO AUTBIBLIOGRAFIA (NUMAUTOR, NOMTIT) VALUES (%1, 'Los siete locos')").arg(n));
                 db.exec(QStringLiteral("INSERT INTO AUTBIBLIOGRAFIA (NUMAUTOR, NOMTIT) VALUES (%1, 'El juguete rabioso')").arg(n));
                 // The stored bibliography total is set to match the two rows inserted, so the
                 // audit is clean before the deletion.
                 db.exec(QStringLiteral("UPDATE AUTORES SET NUMEROTOTBIO = 2 WHERE NUMAUTOR = %1").arg(n));
             },
             [](Catalogue &c) { borrarAutEdi(c, TipoElemento::Autores, numero(c, "AUTORES", "Arlt")); }},
            {"editorial deleted",
             [](test::CatalogoPrueba &db) {
                 DatosEditorial e;
                 e.nombre = QStringLiteral("Losada");
                 e.pais = QStringLiteral("Inglaterra");
                 altaEditorial(db.cat(), e);
             },
             [](Catalogue &c) { borrarAutEdi(c, TipoElemento::Editoriales, numero(c, "EDITORIALES", "Losada")); }},
            {"paragraph added (first of its title)", {},
             [](Catalogue &c) { anadirParrafo(c, numero(c, "TITULOS", "Ficciones"), {12, QStringLiteral("Tlön"), QStringLiteral("Texto del párrafo")}); }},
            {"paragraph modified",
             [](test::CatalogoPrueba &db) { anadirParrafo(db.cat(), numero(db.cat(), "TITULOS", "Ficciones"), {3, QStringLiteral("Otro"), QStringLiteral("b")}); },
             [](Catalogue &c) { modificarParrafo(c, leerParrafos(c, numero(c, "TITULOS", "Ficciones")).parrafos.first(), {7, QStringLiteral("Nueva"), QStringLiteral("cambiado")}); }},
            {"paragraph deleted (last of its title)",
             [](test::CatalogoPrueba &db) {
                 Catalogue &c = db.cat();
                 const QList<Parrafo> ps = leerParrafos(c, numero(c, "TITULOS", "Ficciones")).parrafos;
                 // Starts at index 1, so only the first paragraph survives and the operation then
                 // deletes the last one the title has.
                 for (int i = 1; i < ps.size(); ++i)
                     borrarParrafo(c, ps.at(i));
             },
             [](Catalogue &c) { borrarParrafo(c, leerParrafos(c, numero(c, "TITULOS", "Ficciones")).parrafos.first()); }},
            {"bibliography title added",
             [](test::CatalogoPrueba &db) {
                 DatosAutor a;
                 a.nombre = QStringLiteral("Quiroga");
                 altaAutor(db.cat(), a);
             },
             [](Catalogue &c) { anadirTituloBibliografia(c, numero(c, "AUTORES", "Quiroga"), QStringLiteral("Anaconda")); }},
            {"bibliography title modified", {},
             [](Catalogue &c) {
                 modificarTituloBibliografia(c, numero(c, "AUTORES", "Quiroga"), QStringLiteral("Anaconda"), QStringLiteral("Los desterrados"));
             }},
            {"bibliography title deleted", {},
             [](Catalogue &c) { borrarTituloBibliografia(c, numero(c, "AUTORES", "Quiroga"), QStringLiteral("Los desterrados")); }},
            {"import of a file", {},
             [](Catalogue &c) {
                 // The "contained" column is set on the last two rows, which follow the "Volumen
                 // importado" row; several of the names in the first row are not in the catalogue
                 // yet.
                 QBuffer b;
                 b.setData(QByteArrayLiteral("title,authors,editorial,language,isbn,read,rating,subject,origin,contained\r\n"
                                             "Importado,Borges;Autor importado,Editorial importada,Idioma importado,0-306-40615-2,yes,1,Tema importado,Regalo,\r\n"
                                             "Volumen importado,Cervantes,,,,,,,,\r\n"
                                             "Primero importado,,,,,yes,2,,,yes\r\n"
                                             "Segundo importado,,,,,,,,,yes\r\n"));
                 b.open(QIODevice::ReadOnly);
                 ImportadorCsv imp;
                 importar(c, prepararImportacion(c, imp.leer(b)));
             }},
            {"import finding names another way (a language by its code, an author in other letters)", {},
             [](Catalogue &c) {
                 QBuffer b;
                 // The names are given in other forms than those stored: an author in upper case,
                 // another as "surname, name", and languages by code or by other spellings.
                 b.setData(QByteArrayLiteral("title,authors,language\r\n"
                                             "Importado por código,BORGES,fr\r\n"
                                             "Importado en latín,Ana Gil,latin\r\n"
                                             "Otro de Ana,\"Gil, Ana\",Français\r\n"));
                 b.open(QIODevice::ReadOnly);
                 ImportadorCsv imp;
                 importar(c, prepararImportacion(c, imp.leer(b)));
             }},
            // The reference lists last: the cases before enter books in "Latín" and "Salón".
            {"language renamed (its titles)", {},
             [](Catalogue &c) { modificarReferencia(c, TipoElemento::Idiomas, QString::fromUtf8("Latín"), QString::fromUtf8("Latín clásico"), IdiomaCas); }},
            {"country renamed in English (its authors and editorials)", {},
             [](Catalogue &c) { modificarReferencia(c, TipoElemento::Paises, QStringLiteral("Inglaterra"), QStringLiteral("England"), IdiomaIng); }},
            {"origin renamed (its titles)", {},
             [](Catalogue &c) { modificarReferencia(c, TipoElemento::Procedencias, QStringLiteral("Regalo"), QStringLiteral("Regalo de boda"), IdiomaCas); }},
            {"location renamed (its titles)", {},
             [](Catalogue &c) { modificarReferencia(c, TipoElemento::Ubicaciones, QString::fromUtf8("Salón"), QString::fromUtf8("Salón grande"), IdiomaCas); }},
            {"language deleted", {}, [](Catalogue &c) { borrarReferencia(c, TipoElemento::Idiomas, QStringLiteral("Griego")); }},
            {"country deleted", {}, [](Catalogue &c) { borrarReferencia(c, TipoElemento::Paises, QStringLiteral("Grecia")); }},
            {"origin deleted", {}, [](Catalogue &c) { borrarReferencia(c, TipoElemento::Procedencias, QStringLiteral("Feria")); }},
            {"location deleted", {}, [](Catalogue &c) { borrarReferencia(c, TipoElemento::Ubicaciones, QString::fromUtf8("Desván")); }},
            {"language with its real names", {}, [](Catalogue &c) { altaIdioma(c, QString::fromUtf8("alemán"), NombresAlta::Reales); }},
        };
    }

    // An empty string means the audit found nothing.
    static QString auditoria(Connection &c) { return test::textoAuditoria(c); }

private slots:
    // Fixes the interface language before any case runs; the reference renames still pass
    // IdiomaCas or IdiomaIng explicitly.
    void initTestCase() { setIdiomaActual(IdiomaCas); }

    // Compacting swaps files, not rows: each of its steps (the backup written,
    // the restore written, the restored file checked, the old catalogue kept,
    // the new one renamed, the lists opened again on it) made to fail in turn,
    // for the catalogue in use ("Compactar") and for a closed one (tomeo-cli
    // compact). The failure is told, and the catalogue's name holds the old
    // file or the compacted one, with the same rows, audited clean and
    // working, and nothing of the compaction beside it.
    void compactacionFallidaEnCadaPaso()
    {
        // The same cycle runs with the catalogue held open by the program and with its connection
        // closed, as for a compaction run outside it.
        for (const bool abierto : {true, false}) {
            test::CatalogoPrueba db;
            QVERIFY2(db.ok(), qPrintable(db.error()));
            Catalogue &cat = db.cat();
            // A catalogue with no Borges books would leave the dump comparisons with nothing of
            // substance to protect.
            const QList<int> libros = test::librosDeBorges(cat);
            QVERIFY(!libros.isEmpty());
            Dataset *lista = cat.DM_TitAnd_PUIP->Q_TITULOS;
            lista->open();
            // Kept so that, after every failed and successful attempt, the reopened list can be
            // checked to show the same number of rows.
            const int filasLista = lista->recordCount();
            const QString ruta = QFileInfo(db.path()).absoluteFilePath();
            const QDir carpeta = QFileInfo(ruta).absoluteDir();
            // The dump is taken while the connection is still open; in the closed variant it is
            // closed right after.
            const QStringList antes = test::volcadoCatalogo(cat.conexion());
            if (!abierto) {
                lista->close();
                // Closing the list and the connection leaves the file unattached, which the closed
                // variant of compactarCatalogo works on.
                cat.conexion().close();
            }
            auto volcado = [&] {
                if (abierto)
                    return test::volcadoCatalogo(cat.conexion());
                // In the closed variant each dump opens its own connection to the file under its
                // usual name; if opening fails, the error text comes back as a one-element list,
                // which then differs from the dump taken before.
                Connection c;
                QString error;
                if (!c.open(ruta, ConnectionSettings::defaults(), &error))
                    return QStringList{error};
                return test::volcadoCatalogo(c);
            };
            auto auditar = [&] {
                if (abierto)
                    return auditoria(cat.conexion());
                Connection c;
                QString error;
                if (!c.open(ruta, ConnectionSettings::defaults(), &error))
                    return error;
                return auditoria(c);
            };
            // Two kinds of step: those of the files (fallarCopiaEnPaso) and, for
            // the catalogue in use, the statements that open its lists again.
            QStringList resumen;
            // File steps first, then statement steps; the closed variant skips the statement steps
            // because it has no program connection to arm.
            for (const bool deArchivos : {true, false}) {
                if (!deArchivos && !abierto)
                    continue;
                // Step numbers grow until one is past the last step, which ends the loop; the cap
                // of 200 stops a run whose injector is never satisfied.
                for (int n = 1;; ++n) {
                    QVERIFY(n < 200);
                    const QString donde = QStringLiteral("%1 catalogue, %2 step %3")
                                              .arg(abierto ? "open" : "closed", deArchivos ? "file" : "statement")
                                              .arg(n);
                    // Exactly one injector is armed per attempt; the other stays at 0.
                    if (deArchivos)
                        fallarCopiaEnPaso(n);
                    else
                        cat.conexion().fallarEnPaso(n);
                    bool fallo = false;
                    // The open variant prepares the compaction from the path and completes it on
                    // the live catalogue, while the closed variant does it all in one call.
                    try {
                        if (abierto)
                            completarCompactacionAbierta(cat, prepararCompactacion(ruta, ConnectionSettings::defaults()));
                        else
                            compactarCatalogo(ruta, ConnectionSettings::defaults());
                    } catch (const ErrorCopia &) {
                        // Both a file error and a database error count as a reported failure.
                        fallo = true;
                    } catch (const DatabaseError &) {
                        fallo = true;
                    }
                    // The failure was reached when the armed injector no longer has it pending.
                    const bool alcanzado = deArchivos ? !falloCopiaPendiente() : !cat.conexion().falloPendiente();
                    // Both injectors are disarmed before the checks, whose own file and statement
                    // work must not trip them.
                    fallarCopiaEnPaso(0);
                    if (abierto)
                        cat.conexion().fallarEnPaso(0);
                    // A failure must be thrown exactly when one was injected: one thrown without
                    // an injected failure, or an injected one that ends without an exception, both
                    // fail here.
                    QVERIFY2(fallo == alcanzado, qPrintable(donde + (fallo ? ": failed with no failure" : ": the failure was swallowed")));
                    if (abierto) {
                        QVERIFY2(cat.conexion().isOpen(), qPrintable(donde));
                        // Whatever the outcome, the program must still be connected to the
                        // catalogue under its original path.
                        QCOMPARE(cat.conexion().catalogue(), db.path());
                    }
                    // The name must hold a database file, either the old one or the compacted one.
                    QVERIFY2(esBaseFirebird(ruta), qPrintable(donde));
                    QVERIFY2(volcado() == antes, qPrintable(donde));
                    QVERIFY2(auditar().isEmpty(), qPrintable(donde));
                    // Temporary files of a restore or a compaction must not outlive the attempt,
                    // whether it failed or not.
                    const QStringList restos = carpeta.entryList({QStringLiteral("*.restoring-*"), QStringLiteral("*.compacting-*")},
                                                                 QDir::Files | QDir::Hidden);
                    QVERIFY2(restos.isEmpty(), qPrintable(donde + QStringLiteral(": ") + restos.join(' ')));
                    // An old catalogue kept is the one safe leftover (a failure after the swap).
                    for (const QString &k : carpeta.entryList({QStringLiteral("*.before-restore-*")}, QDir::Files))
                        QVERIFY(QFile::remove(carpeta.filePath(k)));
                    if (!alcanzado) {
                        // n - 1 is the number of steps that could be failed, as the current n was
                        // past the last one.
                        resumen << QStringLiteral("%1 steps").arg(n - 1);
                        break;
                    }
                }
            }
            if (abierto) {
                // Still the program's catalogue: its lists read it, an operation writes it.
                lista->open();
                QCOMPARE(lista->recordCount(), filasLista);
                DatosLibro d;
                d.titulo = QStringLiteral("Tras compactar");
                d.autores = {QStringLiteral("Borges")};
                // A write after all the attempts shows the connection still accepts operations,
                // and the audit after it must still be clean.
                grabarLibro(cat, d);
                QCOMPARE(auditoria(cat.conexion()), QString());
            }
            qInfo("compaction of the %s catalogue: %s", abierto ? "open" : "closed", qPrintable(resumen.join(", ")));
        }
    }

    void cadaPasoFallidoNoDejaNada()
    {
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        Catalogue &cat = db.cat();
        Connection &c = db.c();
        // A small library for the operations to work on, through the program's own operations.
        QVERIFY(altaPais(cat, QStringLiteral("Inglaterra")).grabado());
        for (const char *a : {"Cervantes", "Borges"}) {
            DatosAutor d;
            d.nombre = QString::fromUtf8(a);
            QVERIFY(altaAutor(cat, d).grabado());
        }
        DatosEditorial e;
        e.nombre = QStringLiteral("Cátedra");
        QVERIFY(altaEditorial(cat, e).grabado());
        QVERIFY(altaIdioma(cat, QStringLiteral("Latín")).grabado());
        QVERIFY(altaProcedencia(cat, QStringLiteral("Regalo")).grabado());
        QVERIFY(altaUbicacion(cat, QStringLiteral("Salón")).grabado());
        grabarLibro(cat, libro("Ficciones", {"Borges"}));
        // Every case starts from a clean audit, except where its own preparation breaks a counter
        // on purpose.
        QCOMPARE(auditoria(c), QString());

        int pasos = 0;
        QStringList resumen;
        for (const Caso &caso : operaciones()) {
            if (caso.preparar) {
                try {
                    // Preparation runs once, without any failure armed, before the dump that every
                    // failed attempt is compared to.
                    caso.preparar(db);
                } catch (const std::exception &e) {
                    QFAIL(qPrintable(QStringLiteral("%1, preparing: %2").arg(QLatin1String(caso.nombre), QString::fromUtf8(e.what()))));
                }
            }
            const QStringList antes = test::volcadoCatalogo(c);
            // The repair case's preparation leaves a wrong counter, so failed attempts are
            // compared with this text rather than with an empty one.
            const QString auditoriaAntes = auditoria(c); // the repair's case starts from a counter left behind
            int paso = 1;
            for (;; ++paso) {
                // Cap on the step count, so an operation that never runs out of statements fails
                // the test instead of looping.
                QVERIFY2(paso < 2000, caso.nombre);
                // The paso-th statement run through this connection fails; 1 is the operation's
                // first statement, and its commit counts as one too.
                c.fallarEnPaso(paso);
                bool fallo = false;
                QString mensaje;
                try {
                    caso.operacion(cat);
                } catch (const DatabaseError &e) {
                    fallo = true;
                    mensaje = e.message();
                } catch (const std::exception &e) {
                    // Any exception other than a DatabaseError is an escape the injector did not
                    // cause, so it fails the test at once.
                    QFAIL(qPrintable(QStringLiteral("%1, step %2: %3").arg(QLatin1String(caso.nombre)).arg(paso).arg(QString::fromUtf8(e.what()))));
                }
                // A failure still pending means the operation finished with fewer than paso
                // statements, so this run was a normal, complete one.
                const bool alcanzado = !c.falloPendiente();
                // Disarmed before the dump and audit below, which run statements of their own.
                c.fallarEnPaso(0);
                if (!alcanzado) {
                    // The operation ran out of statements before the failure: it is done.
                    QVERIFY2(!fallo, qPrintable(QLatin1String(caso.nombre) + QStringLiteral(": ") + mensaje));
                    break;
                }
                const QString donde = QStringLiteral("%1, step %2").arg(QLatin1String(caso.nombre)).arg(paso);
                // A failure must be reported, and then nothing of the operation may stay.
                QVERIFY2(fallo, qPrintable(donde + QStringLiteral(": the failure was swallowed")));
                const QStringList despues = test::volcadoCatalogo(c);
                // Lists rows added with "+" and rows lost with "-", each cut to 160 characters,
                // and shows at most the first 12 of them.
                if (despues != antes) {
                    QStringList dif;
                    for (const QString &f : despues)
                        if (!antes.contains(f))
                            dif << QStringLiteral("+ ") + f.left(160);
                    for (const QString &f : antes)
                        if (!despues.contains(f))
                            dif << QStringLiteral("- ") + f.left(160);
                    QFAIL(qPrintable(donde + QStringLiteral(": rows changed\n") + dif.mid(0, 12).join(QLatin1Char('\n'))));
                }
                const QString a = auditoria(c);
                // The audit must read the same as before the attempt, so a rolled-back attempt
                // neither breaks nor fixes a counter.
                QVERIFY2(a == auditoriaAntes, qPrintable(donde + QLatin1Char('\n') + a));
            }
            // Neither a failed attempt nor the final run may leave a transaction open on the
            // connection.
            QVERIFY2(!c.inTransaction(), caso.nombre);
            const QString a = auditoria(c);
            // After the successful run the audit must be empty, which for the repair case means
            // the broken counter was fixed.
            QVERIFY2(a.isEmpty(), qPrintable(QLatin1String(caso.nombre) + QStringLiteral(" (done)\n") + a));
            // paso - 1 is the number of statements this case failed, because the last value of
            // paso was the first one past its end.
            pasos += paso - 1;
            resumen << QStringLiteral("%1: %2").arg(QLatin1String(caso.nombre)).arg(paso - 1);
        }
        qInfo("%lld operations, %d injected failures: %s", qlonglong(operaciones().size()), pasos,
              qPrintable(resumen.join(QStringLiteral(", "))));
        // A floor on the total number of injected failures, so a test whose injector never fires
        // does not pass with nothing tested.
        QVERIFY(pasos > 100);
    }
};

QTEST_MAIN(TestInyeccion)
#include "tst_inyeccion.moc"
