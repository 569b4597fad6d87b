/*
 * Deletes a book, either a single title or a container with every title it holds, inside one
 * database operation that is tried again on conflict. Each TITULOS row is read into a Fila through
 * columnasFila's fixed column order. borrarTituloUnaVez deletes the rows and their paragraphs,
 * writes one history row and the freed numbers, and then lowers every count the deleted rows took
 * part in. The counts are subjects, classifications, collections, groups, origin, location,
 * language, editorial, authors and the LIBGEN and AUTGEN summaries, each followed by its
 * Recalcular* pass. bajar and bajarResumen do every lowering, and both stop at 0.
 * leerTituloABorrar reads the same snapshot for the confirmation window without writing anything.
 */
#include "titles/BorrarTitulo.h"
#include "catalogue_db/Rechazos.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/DataModules.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/TiposElemento.h"
#include "catalogue_db/U_DMBorrados.h"
#include "catalogue_db/U_DMTitAndPUIP.h"
#include "statistics/Estadisticas.h"

#include <QHash>
#include <QSqlQuery>
#include <map>
#include <stdexcept>

namespace tomeo {

namespace {

// The number of author slots, NOMAUTOR1 to NOMAUTOR15, read from each row.
constexpr int kSlots = 15;

// The columns of a title the deletion needs, in this order.
QString columnasFila()
{
    // leerFila reads by position in this order: NUMTIT is 0, NUMPARRAFOS is 18 and the author
    // slots start at 19. A column added here shifts every index after it.
    QStringList c{QStringLiteral("NUMTIT"),        QStringLiteral("NUMVOL"),      QStringLiteral("NOMTIT"),
                  QStringLiteral("ISCONTE"),       QStringLiteral("ISTITSEC"),    QStringLiteral("NOMCONTE"),
                  QStringLiteral("NUMAUTORES"),    QStringLiteral("PRECIO"),      QStringLiteral("EDITORIAL"),
                  QStringLiteral("PROCEDENCIA"),   QStringLiteral("UBICACION"),   QStringLiteral("NOMIDIOMACAS"),
                  QStringLiteral("TEMA"),          QStringLiteral("COLECCION"),   QStringLiteral("CLASIFICACION"),
                  QStringLiteral("GRUPO"),         QStringLiteral("ITEMINDEXCALIF"), QStringLiteral("F_ALTA"),
                  QStringLiteral("NUMPARRAFOS")};
    // The slots are appended after the fixed columns, so the full list has 19 + 15 = 34 columns.
    for (int i = 1; i <= kSlots; ++i)
        c << QStringLiteral("NOMAUTOR%1").arg(i);
    return c.join(QStringLiteral(", "));
}

// One TITULOS row as the deletion needs it. Texts are trimmed on reading, so an empty text means
// the field was not given.
struct Fila
{
    // calificacion stays -1 when no rating is stored; 0-7 index kCuentasCalif.
    int numTit = 0, numVol = 0, numAutores = 0, calificacion = -1, numParrafos = 0;
    QString titulo, nomConte, editorial, procedencia, ubicacion, idioma, tema, coleccion, clasificacion, grupo;
    bool contenedor = false, contenido = false;
    double precio = 0;
    QDateTime alta;
    QStringList autores; // the fifteen slots as stored

    // Every kind other than subjects, collections and classifications gives the group, so only
    // these four kinds are passed in.
    QString elemento(TipoElemento t) const
    {
        switch (t) {
        case TipoElemento::Temas: return tema;
        case TipoElemento::Colecciones: return coleccion;
        case TipoElemento::Clasificaciones: return clasificacion;
        default: return grupo;
        }
    }
};

// Reads one row produced by leerFilas, by the positions columnasFila fixes.
Fila leerFila(const QSqlQuery &q)
{
    Fila f;
    auto s = [&](int i) { return q.value(i).toString().trimmed(); };
    f.numTit = q.value(0).toInt();
    f.numVol = q.value(1).toInt();
    f.titulo = s(2);
    // Only the exact text "Si" (after trimming) marks a container or a contained title.
    f.contenedor = s(3) == QLatin1String("Si");
    f.contenido = s(4) == QLatin1String("Si");
    f.nomConte = s(5);
    f.numAutores = q.value(6).toInt();
    f.precio = q.value(7).toDouble();
    f.editorial = s(8);
    f.procedencia = s(9);
    f.ubicacion = s(10);
    f.idioma = s(11);
    f.tema = s(12);
    f.coleccion = s(13);
    f.clasificacion = s(14);
    f.grupo = s(15);
    // A NULL rating is kept as -1 so that toInt's 0 is not taken for rating index 0.
    f.calificacion = q.value(16).isNull() ? -1 : q.value(16).toInt();
    f.alta = q.value(17).toDateTime();
    f.numParrafos = q.value(18).toInt();
    // Empty slots stay as empty strings, so the list always has fifteen entries in slot order.
    for (int i = 0; i < kSlots; ++i)
        f.autores << s(19 + i);
    return f;
}

// `where` is spliced into the statement and `valores` are bound to its placeholders in order. Rows
// come back in NUMTIT order.
QList<Fila> leerFilas(Connection &c, const QString &where, const QVariantList &valores)
{
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM TITULOS WHERE %2 ORDER BY NUMTIT").arg(columnasFila(), where),
                              valores);
    QList<Fila> r;
    while (q.next())
        r << leerFila(q);
    return r;
}

// The titles a container holds: same volume, naming it, marked as contained.
QList<Fila> contenidosDe(Connection &c, const Fila &contenedor)
{
    // The container's own row is dropped by its NUMTIT in case it also meets the condition.
    QList<Fila> r;
    // The engine ignores trailing blanks in an equality: the name must match exactly.
    for (const Fila &f : leerFilas(c, QStringLiteral("NUMVOL = ? AND NOMCONTE = ? AND ISTITSEC = 'Si'"),
                                   {contenedor.numVol, contenedor.titulo}))
        if (f.nomConte == contenedor.titulo && f.numTit != contenedor.numTit)
            r << f;
    return r;
}

// A counter lowered by `n`, never below 0. Returns the rows changed.
int bajar(Connection &c, const QString &tabla, const QString &contador, const QString &columna, const QVariant &valor,
          int n)
{
    // n of 0 or less writes nothing and returns 0, so callers pass 0 for an empty name to leave
    // the table alone. A return of 0 also means no row has that name, and callers read it that way
    // when deciding whether to announce a change.
    if (n <= 0)
        return 0;
    // A NULL counter counts as 0. For example, a counter at 3 lowered by 5 becomes 0, not -2.
    QSqlQuery q = ejecutarSql(c, QStringLiteral("UPDATE %1 SET %2 = CASE WHEN COALESCE(%2, 0) < ? THEN 0 "
                                                "ELSE COALESCE(%2, 0) - ? END WHERE %3 = ?")
                                     .arg(tabla, contador, columna),
                              {n, n, valor});
    return q.numRowsAffected();
}

// LIBGEN's and AUTGEN's counters lowered the same way (one row each).
void bajarResumen(Connection &c, const QString &tabla, const std::map<QString, int> &cuentas)
{
    // One UPDATE without WHERE, so the whole table is changed. Columns with a count of 0 or less
    // are left out, and when none are left no statement runs.
    QStringList sets;
    QVariantList valores;
    for (const auto &[col, n] : cuentas) {
        if (n <= 0)
            continue;
        sets << QStringLiteral("%1 = CASE WHEN COALESCE(%1, 0) < ? THEN 0 ELSE COALESCE(%1, 0) - ? END").arg(col);
        valores << n << n;
    }
    if (!sets.isEmpty())
        ejecutarSql(c, QStringLiteral("UPDATE %1 SET %2").arg(tabla, sets.join(QStringLiteral(", "))), valores);
}

// LIBGEN's count of titles with an element of the kind.
const char *cuentaLibgen(TipoElemento t)
{
    switch (t) {
    case TipoElemento::Temas: return "N_TITULOSWITHTEM";
    case TipoElemento::Colecciones: return "N_TITULOSWITHCOL";
    case TipoElemento::Clasificaciones: return "N_TITULOSWITHCLA";
    default: return "N_TITULOSWITHGRU";
    }
}

// LIBGEN's counts of titles by rating index 0-7.
const char *const kCuentasCalif[] = {"N_OBRAMAESTRA", "N_EXCELENTE", "N_BUENO", "N_INTERESANTE",
                                     "N_REGULAR",     "N_MEDIOCRE",  "N_MALO",  "N_INDIFERENTE"};
// AUTGEN's counts of volumes with 1 … 5 and more than 5 authors.
const char *const kCuentasAutores[] = {"N_TITULOSWITHONEAUT",  "N_TITULOSWITHTWOAUT",  "N_TITULOSWITHTREEAUT",
                                       "N_TITULOSWITHFUORAUT", "N_TITULOSWITHFIVEAUT", "N_TITULOSWITHMFIVEAUT"};

// Per name, how many of the deleted rows count towards it.
using PorNombre = QHash<QString, int>;

// A dataset that is null or not open is left as it is.
void releer(Dataset *d)
{
    if (d && d->isActive())
        d->refresh();
}

} // namespace

// Slot one is always taken; later slots are added only when non-empty. For example, {"Ana", "",
// "Luis"} gives "Ana, Luis".
QString textoAutoresBorrado(const QStringList &huecos)
{
    QString r = huecos.value(0).trimmed();
    for (int i = 1; i < huecos.size(); ++i)
        if (!huecos.at(i).trimmed().isEmpty())
            r += QStringLiteral(", ") + huecos.at(i).trimmed();
    return r;
}

// Reads inside a read scope and changes nothing.
TituloABorrar leerTituloABorrar(Catalogue &cat, int numTit)
{
    Connection &c = cat.conexion();
    ReadScope rs(c);
    TituloABorrar r;
    const QList<Fila> filas = leerFilas(c, QStringLiteral("NUMTIT = ?"), {numTit});
    // Not found: the returned value keeps numTit 0, which the caller reads as gone.
    if (filas.isEmpty())
        return r;
    const Fila &f = filas.first();
    r.numTit = f.numTit;
    r.titulo = f.titulo;
    r.contenedor = f.contenedor;
    r.contenido = f.contenido;
    r.contenedorDe = f.nomConte;
    r.autor1 = f.autores.value(0);
    r.numParrafos = f.numParrafos;
    if (f.contenedor)
        for (const Fila &t : contenidosDe(c, f))
            r.contenidos << t.titulo;
    return r;
}

static ResultadoBorrado borrarTituloUnaVez(Catalogue &cat, int numTit);

// On a shared catalogue another client may change the same summary rows at
// once: the whole operation, checks and reads included, is tried again.
ResultadoBorrado borrarTitulo(Catalogue &cat, int numTit)
{
    return reintentarSiConflicto(cat.conexion(), [&] { return borrarTituloUnaVez(cat, numTit); });
}

// Everything runs inside enOperacion, so a throw leaves nothing written and the catalogue-changed
// flag unset.
static ResultadoBorrado borrarTituloUnaVez(Catalogue &cat, int numTit)
{
    Connection &c = cat.conexion();
    ResultadoBorrado r;
    enOperacion(c, [&] {
        // The row is read again inside the operation rather than taken from the confirmation
        // window, because it may have been deleted or changed since then.
        const QList<Fila> leidas = leerFilas(c, QStringLiteral("NUMTIT = ?"), {numTit});
        if (leidas.isEmpty())
            throw OperacionRechazada(Motivo::TituloYaNoEsta);
        const Fila libro = leidas.first();
        if (libro.contenido)
            throw OperacionRechazada(Motivo::ContenidoSoloConSuVolumen);
        // The book comes first, then its contained titles in NUMTIT order; r.numeros keeps the
        // same order.
        QList<Fila> filas{libro};
        if (libro.contenedor)
            filas << contenidosDe(c, libro);
        r.titulo = libro.titulo;

        // 1. The rows, their paragraphs, the history row and the library's counts.
        int volumenes = 0, titulos = 0, contenedores = 0, contenidos = 0, conPrecio = 0;
        double precio = 0;
        std::map<QString, int> calificaciones;
        // For a container holding 3 titles: volumenes = 1, contenidos = 3, contenedores = 1 and
        // titulos = 3, so N_TITULOS falls by 4.
        for (const Fila &f : filas) {
            ejecutarSql(c, QStringLiteral("DELETE FROM TITULOSPARRAFOS WHERE NUMTIT = ?"), {f.numTit});
            ejecutarSql(c, QStringLiteral("DELETE FROM TITULOS WHERE NUMTIT = ?"), {f.numTit});
            r.numeros << f.numTit;
            (f.contenido ? contenidos : volumenes) += 1;
            (f.contenedor ? contenedores : titulos) += 1;
            // Only positive prices count. Their sum and their number lower the total price and the
            // count of priced volumes.
            if (f.precio > 0) {
                precio += f.precio;
                ++conPrecio;
            }
            // Containers are never rated; a rated title leaves its rating's count.
            if (!f.contenedor && f.calificacion >= 0 && f.calificacion < 8) {
                // The rating's LIBGEN count and its CALIFICACIONES row each fall by one.
                calificaciones[QLatin1String(kCuentasCalif[f.calificacion])] += 1;
                bajar(c, QStringLiteral("CALIFICACIONES"), QStringLiteral("NUMTOTVOL"), QStringLiteral("NUMCALIFICACION"),
                      f.calificacion, 1);
            }
        }
        // One history row for the book, none for its contained titles. F_ALTA is NULL unless the
        // entry date is valid and after fechaVacia(), and the authors text is cut to 255.
        ejecutarSql(c, QStringLiteral("INSERT INTO LIBBORRADOS (NOMTITULO, F_ALTA, F_ELIMINACION, EDITORIAL, AUTORS) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                    {libro.titulo,
                     libro.alta.isValid() && libro.alta.date() > fechaVacia() ? QVariant(libro.alta)
                                                                              : QVariant(QMetaType(QMetaType::QDateTime)),
                     hoy(), libro.editorial, cortarAncho(textoAutoresBorrado(libro.autores), 255)});
        // The rating counts start the LIBGEN map; the volume, title, container, contained and
        // priced counts are added to it, and one statement lowers them all.
        std::map<QString, int> libgen = calificaciones;
        libgen[QStringLiteral("N_VOLUMENES")] += volumenes;
        libgen[QStringLiteral("N_TITULOS")] += int(filas.size());
        libgen[QStringLiteral("N_TOTTIT")] += titulos;
        libgen[QStringLiteral("N_CONTENEDOR")] += contenedores;
        libgen[QStringLiteral("N_CONTENIDO")] += contenidos;
        libgen[QStringLiteral("N_VOLCONPRECIOASIGNADO")] += conPrecio;
        bajarResumen(c, QStringLiteral("LIBGEN"), libgen);
        // N_NUMTITBORRADOS rises by one per deleted book, not per row. The total price is lowered,
        // with the same floor at 0, only when some deleted row had a price.
        ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET N_NUMTITBORRADOS = COALESCE(N_NUMTITBORRADOS, 0) + 1%1")
                           .arg(precio > 0 ? QStringLiteral(", N_PRECIOTOTAL = CASE WHEN COALESCE(N_PRECIOTOTAL, 0) < ? "
                                                            "THEN 0 ELSE COALESCE(N_PRECIOTOTAL, 0) - ? END")
                                           : QString()),
                    precio > 0 ? QVariantList{precio, precio} : QVariantList{});
        // Every number deleted is free again (the titles of a volume too).
        for (const int n : std::as_const(r.numeros))
            ejecutarSql(c, QStringLiteral("INSERT INTO ASIGNNUMTITBORRADOS (NUMTITBORRADO) SELECT CAST(? AS INTEGER) "
                                          "FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM ASIGNNUMTITBORRADOS "
                                          "WHERE NUMTITBORRADO = ?)"),
                        {n, n});
        // A change is announced for every deleted number.
        for (const int n : std::as_const(r.numeros))
            anunciarCambio(c, TipoElemento::Libros, n);
        // Runs once the rows are gone and LIBGEN's counts are lowered.
        RecalcularDatosTitulos(cat);

        // 2-3, 9-10. Subjects, classifications, collections and groups: every
        // deleted row leaves the element it names (a container's own ones too).
        for (const TipoElemento t : {TipoElemento::Temas, TipoElemento::Clasificaciones, TipoElemento::Colecciones,
                                     TipoElemento::Grupos}) {
            // The element kind's table and name column.
            const DescriptorElemento &d = descriptor(t);
            // Counts how many deleted rows name each element. For example, a container and two
            // titles that all name one subject lower it by 3.
            PorNombre nombres;
            for (const Fila &f : filas)
                if (!f.elemento(t).isEmpty())
                    nombres[f.elemento(t)] += 1;
            // Only rows whose name was found in the element table count. LIBGEN's N_TITULOSWITH…
            // therefore falls by the same amount the element rows fell.
            int liberados = 0;
            for (auto it = nombres.cbegin(); it != nombres.cend(); ++it)
                if (bajar(c, QLatin1String(d.tabla), QStringLiteral("NUMEROTOTTIT"), QLatin1String(d.columnaNombre),
                          it.key(), it.value()) > 0)
                    liberados += it.value();
            // Nothing is announced when no element row changed.
            if (liberados > 0) {
                bajarResumen(c, QStringLiteral("LIBGEN"), {{QLatin1String(cuentaLibgen(t)), liberados}});
                anunciarCambio(c, t);
            }
            // Its shares are taken over the volumes or titles, which are fewer now
            // whether or not the book named one of its elements.
            RecalcularDatosElementos(cat, t);
        }

        // 5-8. Origin, location, language and editorial count volumes: the book's
        // own row. Each list is recomputed whatever the book named: its shares are
        // taken over the volumes.
        if (bajar(c, QStringLiteral("PROCEDLIB"), QStringLiteral("NUMLIBROS"), QStringLiteral("PROCEDENCIA"),
                  libro.procedencia, libro.procedencia.isEmpty() ? 0 : 1) > 0)
            anunciarCambio(c, TipoElemento::Procedencias);
        // Origins, locations, languages and editorials count the book once, by its own row,
        // whatever its contained titles name.
        RecalcularProcedencias(cat);
        if (bajar(c, QStringLiteral("UBICLIB"), QStringLiteral("NUMLIBROS"), QStringLiteral("UBICACION"),
                  libro.ubicacion, libro.ubicacion.isEmpty() ? 0 : 1) > 0)
            anunciarCambio(c, TipoElemento::Ubicaciones);
        RecalcularUbicaciones(cat);
        // The book's own language, by its Castilian name.
        if (bajar(c, QStringLiteral("IDIOMAS"), QStringLiteral("NUMTOTVOL"), QStringLiteral("NOMIDIOMACAS"), libro.idioma,
                  libro.idioma.isEmpty() ? 0 : 1) > 0)
            anunciarCambio(c, TipoElemento::Idiomas);
        RecalcularDatosIdiomas(cat);
        if (bajar(c, QStringLiteral("EDITORIALES"), QStringLiteral("NUMEROTOTTIT"), QStringLiteral("NOMEDITOR"),
                  libro.editorial, libro.editorial.isEmpty() ? 0 : 1) > 0)
            anunciarCambio(c, TipoElemento::Editoriales);
        RecalcularDatosEditoriales(cat);

        // 11. Authors count titles (containers excluded), once per title they are named in.
        PorNombre autores;
        // Each non-container row lowers each distinct author once. For example, a volume of 3
        // titles all by one author lowers that author by 3, and a title naming the same author in
        // two slots lowers them by 1.
        for (const Fila &f : filas) {
            if (f.contenedor)
                continue;
            QStringList vistos;
            for (const QString &a : f.autores)
                if (!a.isEmpty() && !vistos.contains(a)) {
                    vistos << a;
                    autores[a] += 1;
                }
        }
        for (auto it = autores.cbegin(); it != autores.cend(); ++it)
            bajar(c, QStringLiteral("AUTORES"), QStringLiteral("NUMEROTOTTIT"), QStringLiteral("NOMAUTOR"), it.key(),
                  it.value());
        // The book leaves its NUMAUTORES column. 6 or more falls into the last column (8 authors:
        // index 5), and 0 leaves AUTGEN untouched.
        if (libro.numAutores >= 1)
            bajarResumen(c, QStringLiteral("AUTGEN"),
                         {{QLatin1String(kCuentasAutores[std::min(libro.numAutores, 6) - 1]), 1}});
        RecalcularDatosAutores(cat);
        anunciarCambio(c, TipoElemento::Autores);

        // The library percentages come last, after every count they are taken from.
        RecalcularPorcentajesLibreria(cat);
        // The rows changed under the datasets that show them.
        releer(cat.DM_TitAnd_PUIP->T_TITBORRADOS);
        // DMBorrados may be absent; then the history dataset is not refreshed.
        if (cat.DMBorrados)
            releer(cat.DMBorrados->tabla(QStringLiteral("LIBBORRADOS")));
    });
    // Set only after the operation has completed.
    setCatalogoCambiado(true);
    return r;
}

} // namespace tomeo
