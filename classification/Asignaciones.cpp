/*
 * Assigns a title to an element of one of four kinds, takes it out again, and reads the choices
 * for the assigning window. Each public write runs inside enOperacion and first reads the title
 * and element rows afresh. It throws OperacionRechazada when a row is gone or the link does not
 * match. It then moves the element's count with contar and LIBGEN's count with contarLibgen,
 * rewrites the title's kind column, flag and previous-name column, and records last-action texts
 * with ultimaAccion. quitar is shared: removal uses it directly, and assignment uses it to leave
 * an element the title already had. terminar always runs last.
 */
#include "classification/Asignaciones.h"
#include "catalogue_db/Rechazos.h"
#include "catalogue_db/AltasComunes.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/Lecturas.h"
#include "classification/AltaElementos.h"
#include "statistics/Estadisticas.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlQuery>
#include <stdexcept>

namespace tomeo {

namespace {

// One last action: the label and the description (before the name) in both languages.
struct Accion
{
    // Label and text pairs in Spanish and English. The name is appended to the text and the date
    // after that.
    const char *labelCas, *labelIng, *cas, *ing;
};

// Per kind: the title's previous-name column, LIBGEN's count, and the texts of
// the element row and the title row, assigning and removing.
struct Kind
{
    // The four Accion entries differ in which row receives them and what they name.
    TipoElemento tipo;
    const char *anterior, *cuenta;
    Accion asignaElemento, asignaTitulo, quitaElemento, quitaTitulo;
};

// An Elemento entry goes on the element's row and names the title. A Titulo entry goes on the
// title's row and names the element.
const Kind kKinds[] = {
    {TipoElemento::Temas, "TEMAANT", "N_TITULOSWITHTEM",
     {"Ultima acción: Asignación de título", "Last action: Allocation of title", "Asignación de un título. Asignado el título: ",
      "Allocation of a title. Assigned the title: "},
     {"Ultima acción: Asignación a tema", "Last action: Allocation to subject", "Asignación a un tema. Asignado al tema: ",
      "Allocation to a subject. Assigned to the subject: "},
     {"Ultima acción: quitado título de tema", "Last action: cleared a book from subject",
      "Quitado título de tema. Eliminado el título: ", "Cleared a book from subject. Eliminated the title: "},
     {"Ultima acción: Quitado el título de tema", "Last action: cleared the title from subject",
      "Quitado el título de tema. Eliminado del tema: ", "Cleared the title from subject. Eliminated from subject: "}},
    {TipoElemento::Colecciones, "COLECCIONANT", "N_TITULOSWITHCOL",
     {"Ultima acción: Asignación de libro", "Last action: Allocation of book", "Asignación de un título. Asignado el libro: ",
      "Allocation of a title. Assigned the book: "},
     {"Ultima acción: Asignación a colección", "Last action: Allocation to collection",
      "Asignación a una colección. Asignado a la colección: ", "Allocation to a collection. Assigned to the collection: "},
     {"Ultima acción: quitado libro de colección", "Last action: cleared book from collection",
      "Quitado título de colección. Eliminado el título: ", "Cleared book from collection. Eliminated the title: "},
     {"Ultima acción: Quitado el título de colección", "Last action: cleared the title from collection",
      "Quitado el título de colección. Eliminado de la colección: ",
      "Cleared the title from collection. Eliminated from collection: "}},
    {TipoElemento::Clasificaciones, "CLASIFICACIONANT", "N_TITULOSWITHCLA",
     {"Ultima acción: Asignación de libro", "Last action: Allocation of book", "Asignación de un título. Asignado el libro: ",
      "Allocation of a title. Assigned the book: "},
     {"Ultima acción: Asignación a clasificación", "Last action: Allocation to classification",
      "Asignación a una clasificación. Asignado a la clasificación: ",
      "Allocation to a classification. Assigned to the classification: "},
     {"Ultima acción: quitado título de clasificación", "Last action: cleared title from classification",
      "Quitado título de clasificación. Eliminado el título: ", "Cleared title from classification. Eliminated the title: "},
     {"Ultima acción: Quitado el título de clasificación", "Last action: cleared the title from classification",
      "Quitado el título de clasificación. Eliminado de la clasificación: ",
      "Cleared the title from classification. Eliminated from classification: "}},
    {TipoElemento::Grupos, "GRUPOANT", "N_TITULOSWITHGRU",
     {"Ultima acción: Asignación de título", "Last action: Allocation of title", "Asignación de un título. Asignado el título: ",
      "Allocation of a title. Assigned the title: "},
     {"Ultima acción: Asignación a grupo", "Last action: Allocation to group", "Asignación a un grupo. Asignado al grupo: ",
      "Allocation to a group. Assigned to the group: "},
     {"Ultima acción: quitado título de grupo", "Last action: cleared a book from group",
      "Quitado título de grupo. Eliminado el título: ", "Cleared a book from group. Eliminated the title: "},
     {"Ultima acción: Quitado el título de grupo", "Last action: cleared the title from group",
      "Quitado el título de grupo. Eliminado del grupo: ", "Cleared the title from group. Eliminated from group: "}},
};

// Called first by both writers, so any other kind throws before anything is read.
const Kind &kind(TipoElemento t)
{
    for (const Kind &k : kKinds)
        if (k.tipo == t)
            return k;
    throw std::invalid_argument("not a subject, collection, classification or group");
}

// The literals contain accented letters, so they are decoded as UTF-8.
QString L(const char *s) { return QString::fromUtf8(s); }

// Writes the action into AUXGEN (through its dataset, which the main window
// shows) and copies it, dated today, into the row `tabla`.`columna` = `numero`.
void ultimaAccion(Catalogue &cat, const Accion &a, const QString &nombre, const QString &tabla, const QString &columna,
                  int numero)
{
    // The date is written in the current locale's short format.
    const QString fecha = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    // Each text is cut to a width of 255. The same cut text then goes to AUXGEN and to the row.
    const QString textoCas = cortarAncho(L(a.cas) + nombre + QStringLiteral(" el ") + fecha, 255);
    const QString textoIng = cortarAncho(L(a.ing) + nombre + QStringLiteral(" the ") + fecha, 255);
    Dataset &aux = altas::fila(cat.DMMain->T_AUXGEN);
    aux.edit();
    aux.fieldByName("C_LABELUCONTCAS").setAsString(L(a.labelCas));
    aux.fieldByName("C_LABELUCONTING").setAsString(L(a.labelIng));
    aux.fieldByName("C_UCONTCAS").setAsString(textoCas);
    aux.fieldByName("C_UCONTING").setAsString(textoIng);
    aux.post();
    // Only table and column names from the constant tables are spliced into the SQL. All values
    // are bound, and F_UCONT receives today at midnight.
    ejecutarSql(cat.conexion(),
                QStringLiteral("UPDATE %1 SET LABELLASTCONTCAS = ?, LABELLASTCONTING = ?, LASTCONTCAS = ?, LASTCONTING = ?, "
                               "F_UCONT = ? WHERE %2 = ?")
                    .arg(tabla, columna),
                {L(a.labelCas), L(a.labelIng), textoCas, textoIng, QDateTime(QDate::currentDate(), QTime(0, 0)), numero});
}

// hay stays false when the query returned no row. Callers test it before using the other fields.
struct Fila
{
    bool hay = false;
    QString nombre;
    QString elemento; // titles: the kind's column
    int cuenta = 0;   // elements: NUMEROTOTTIT
};

// elemento holds the element name that the title stores in the kind's column, and is empty when
// the title has none.
Fila leerTitulo(Connection &c, const DescriptorElemento &d, int numTit)
{
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMTIT, %1 FROM TITULOS WHERE NUMTIT = ?").arg(QLatin1String(d.enTitulo)),
                              {numTit});
    Fila f;
    if (q.next())
        f = {true, q.value(0).toString(), q.value(1).toString(), 0};
    return f;
}

// Looks up by the number column or by the name column. A lookup by number takes the first row. A
// lookup by name takes the first row whose name is exactly equal: searching "Arte" can also return
// a stored "Arte  ", which is skipped.
Fila leerElemento(Connection &c, const DescriptorElemento &d, const QString &columna, const QVariant &valor)
{
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1, %2, COALESCE(NUMEROTOTTIT, 0) FROM %3 WHERE %4 = ?")
                                     .arg(QLatin1String(d.columnaNumero), QLatin1String(d.columnaNombre), QLatin1String(d.tabla), columna),
                              {valor});
    Fila f;
    // The engine ignores trailing blanks in an equality: the name must match exactly.
    while (q.next())
        if (columna != QLatin1String(d.columnaNombre) || q.value(1).toString() == valor.toString()) {
            // The number is kept as text in elemento, so quitar's callers convert it back with
            // toInt.
            f = {true, q.value(1).toString(), QString::number(q.value(0).toInt()), q.value(2).toInt()};
            break;
        }
    return f;
}

// The element's count of titles one up or down (never below 0), its previous count kept.
void contar(Connection &c, const DescriptorElemento &d, int numero, int delta)
{
    // delta is bound twice because it appears twice in the CASE. For example, a count of 0 with
    // delta -1 stays 0, and a count of 3 with delta +1 becomes 4. A null count is treated as 0.
    ejecutarSql(c, QStringLiteral("UPDATE %1 SET NUMEROTOTTITANT = NUMEROTOTTIT, "
                                  "NUMEROTOTTIT = CASE WHEN COALESCE(NUMEROTOTTIT, 0) + ? < 0 THEN 0 ELSE COALESCE(NUMEROTOTTIT, 0) + ? END "
                                  "WHERE %2 = ?")
                       .arg(QLatin1String(d.tabla), QLatin1String(d.columnaNumero)),
                {delta, delta, numero});
}

// Moves the LIBGEN column that counts the titles having an element of this kind.
void contarLibgen(Connection &c, const Kind &k, int delta)
{
    moverContador(c, QStringLiteral("LIBGEN"), QLatin1String(k.cuenta), delta);
}

// Takes title `numTit` (named `titulo`) out of the element `e` (number, name).
void quitar(Catalogue &cat, const Kind &k, const DescriptorElemento &d, int numTit, const QString &titulo, int numElem,
            const QString &elemento)
{
    // The order is: the element's count goes down, the element's row records which title left, the
    // title's row stores the old element as its previous name, empties the kind column and sets
    // the flag to 'No', the title's row records which element it left, and LIBGEN goes down.
    Connection &c = cat.conexion();
    contar(c, d, numElem, -1);
    ultimaAccion(cat, k.quitaElemento, titulo, QLatin1String(d.tabla), QLatin1String(d.columnaNumero), numElem);
    ejecutarSql(c, QStringLiteral("UPDATE TITULOS SET %1 = ?, %2 = '', %3 = 'No' WHERE NUMTIT = ?")
                       .arg(QLatin1String(k.anterior), QLatin1String(d.enTitulo), QLatin1String(d.flagTitulo)),
                {elemento, numTit});
    ultimaAccion(cat, k.quitaTitulo, elemento, QStringLiteral("TITULOS"), QStringLiteral("NUMTIT"), numTit);
    contarLibgen(c, k, -1);
    anunciarCambio(c, k.tipo, numElem);
}

// Runs after every assignment or removal that wrote something. It recomputes the library's
// percentages and the kind's statistics, and announces the changed title.
void terminar(Catalogue &cat, const Kind &k, int numTit)
{
    RecalcularPorcentajesLibreria(cat);
    RecalcularDatosElementos(cat, k.tipo);
    anunciarCambio(cat.conexion(), TipoElemento::Libros, numTit);
    // The rows changed under the datasets that show them.
    altas::releer({cat.DMMain->T_AUXGEN});
}

} // namespace

// Reads inside a ReadScope, sorted by name, with a null title count read as 0.
QList<ElementoAsignable> elementosAsignables(Catalogue &cat, TipoElemento tipo)
{
    const DescriptorElemento &d = descriptor(tipo);
    Connection &c = cat.conexion();
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1, %2, COALESCE(%4, 0) FROM %3 ORDER BY %2")
                                     .arg(L(d.columnaNumero), L(d.columnaNombre), L(d.tabla), L(d.columnaTitulos)));
    QList<ElementoAsignable> r;
    while (q.next())
        r.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()});
    return r;
}

QString nombreTitulo(Catalogue &cat, int numTit) { return nombreElemento(cat, TipoElemento::Libros, numTit); }

// Reads only the name column of the row with that number. An absent value converts to an empty
// string.
QString nombreElemento(Catalogue &cat, TipoElemento tipo, int numero)
{
    const QString columna = L(descriptor(tipo).columnaNombre);
    return filaPorNumero(cat.conexion(), tipo, numero, {columna}).value(columna).toString();
}

// Both rows are read again inside the operation, so a title or element deleted since the window
// listed it is refused.
ResultadoAsignacion asignarTitulo(Catalogue &cat, TipoElemento tipo, int numTit, int numElemento)
{
    const Kind &k = kind(tipo);
    const DescriptorElemento &d = descriptor(tipo);
    Connection &c = cat.conexion();
    ResultadoAsignacion r;
    enOperacion(c, [&] {
        const Fila t = leerTitulo(c, d, numTit);
        if (!t.hay)
            throw OperacionRechazada(Motivo::TituloYaNoEsta);
        const Fila e = leerElemento(c, d, QLatin1String(d.columnaNumero), numElemento);
        if (!e.hay)
            throw OperacionRechazada(Motivo::ElementoYaNoEsta);
        r.titulo = t.nombre;
        r.elemento = e.nombre;
        // The title already names this element. cambio is false, nothing is written, and the
        // catalogue flag is not set.
        if (t.elemento == e.nombre) {
            r.cambio = false;
            return;
        }
        r.anterior = t.elemento;
        // LIBGEN counts the titles that have an element: one more unless it had one.
        bool contarTitulo = r.anterior.isEmpty();
        if (!r.anterior.isEmpty()) {
            // Out of the element it has, found by the name it stores.
            const Fila viejo = leerElemento(c, d, QLatin1String(d.columnaNombre), r.anterior);
            if (viejo.hay) {
                // The old element's number comes from its row, found by name, not from any value
                // the caller passed in.
                quitar(cat, k, d, numTit, t.nombre, viejo.elemento.toInt(), r.anterior);
                contarTitulo = true;
            }
        }
        // The new element's count goes up only after the old one has gone down.
        contar(c, d, numElemento, +1);
        ultimaAccion(cat, k.asignaElemento, t.nombre, QLatin1String(d.tabla), QLatin1String(d.columnaNumero), numElemento);
        // The previous-name column keeps the element the title had, when it had one.
        const QString anterior = r.anterior;
        // The SQL has two or three placeholders depending on whether there was a previous element,
        // and the bound list matches that count. The stored previous name is written even when
        // that element's row no longer exists.
        ejecutarSql(c, QStringLiteral("UPDATE TITULOS SET %1 = ?, %2 = 'Si'%3 WHERE NUMTIT = ?")
                           .arg(QLatin1String(d.enTitulo), QLatin1String(d.flagTitulo),
                                anterior.isEmpty() ? QString() : QStringLiteral(", %1 = ?").arg(QLatin1String(k.anterior))),
                    anterior.isEmpty() ? QVariantList{e.nombre, numTit} : QVariantList{e.nombre, anterior, numTit});
        ultimaAccion(cat, k.asignaTitulo, e.nombre, QStringLiteral("TITULOS"), QStringLiteral("NUMTIT"), numTit);
        if (contarTitulo)
            contarLibgen(c, k, +1);
        anunciarCambio(c, tipo, numElemento);
        // terminar runs inside the operation, so its recomputations fail or stay together with the
        // writes.
        terminar(cat, k, numTit);
    });
    if (r.cambio)
        setCatalogoCambiado(true);
    return r;
}

// Both rows are read before either check. A missing title or a missing element gives the same
// refusal.
ResultadoAsignacion quitarTitulo(Catalogue &cat, TipoElemento tipo, int numTit, int numElemento)
{
    const Kind &k = kind(tipo);
    const DescriptorElemento &d = descriptor(tipo);
    Connection &c = cat.conexion();
    ResultadoAsignacion r;
    enOperacion(c, [&] {
        const Fila t = leerTitulo(c, d, numTit);
        const Fila e = leerElemento(c, d, QLatin1String(d.columnaNumero), numElemento);
        if (!t.hay || !e.hay)
            throw OperacionRechazada(Motivo::TituloOElementoYaNoEsta);
        // The row decides, not the list the user chose from.
        if (t.elemento != e.nombre)
            throw OperacionRechazada(Motivo::TituloNoEstaEnElemento);
        r.titulo = t.nombre;
        r.elemento = e.nombre;
        // The element's number comes from the caller but has just been checked against its row and
        // the title's stored name.
        quitar(cat, k, d, numTit, t.nombre, numElemento, e.nombre);
        terminar(cat, k, numTit);
    });
    // Reaching this line means the removal was written, so the flag is set without any test.
    setCatalogoCambiado(true);
    return r;
}

} // namespace tomeo
