/*
 * Reads a title for the edit window and saves the user's changes in one database operation that is
 * tried again on conflict. modificarTituloUnaVez checks the inputs first, then re-reads the row
 * inside the operation, works out which fields differ, and refuses names of elements that do not
 * exist. Changes to TITULOS are gathered in two CambiosFila: one for the book's own row, and one
 * carried down to a container's titles. Summary rows (LIBGEN, IDIGEN, AUTGEN) are read into
 * Resumen objects, adjusted in memory and written back with only the columns touched. Element
 * counters move through mover, never below 0. Once the rows are written, entry-date and price
 * extremes are brought up to date, changes are announced and the affected lists are recomputed.
 */
#include "titles/ModificarTitulo.h"
#include "catalogue_db/Rechazos.h"
#include "catalogue_db/AltasComunes.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/DataModules.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/U_DMTitAndPUIP.h"
#include "languages/Idioma.h"
#include "statistics/Estadisticas.h"

#include <QDateTime>
#include <QLocale>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tomeo {

namespace {

// One slot per author a title can carry: fifteen.
constexpr int kSlots = kMaxAutores;
// The width the ISBN is cut to before it is compared and saved, so an ISBN equal after cutting
// counts as unchanged.
constexpr int kAnchoIsbn = 21;

// Turns the UTF-8 column-name literals into QString.
QString L(const char *s) { return QString::fromUtf8(s); }

// AUTGEN's columns for 1, 2, 3, 4, 5 and more than 5 authors, by index 0-5.
const char *const kCuentasAutores[] = {"N_TITULOSWITHONEAUT",  "N_TITULOSWITHTWOAUT",  "N_TITULOSWITHTREEAUT",
                                       "N_TITULOSWITHFUORAUT", "N_TITULOSWITHFIVEAUT", "N_TITULOSWITHMFIVEAUT"};

// Typed nulls, so the bound parameter is a NULL date or integer.
QVariant fechaNula() { return QVariant(QMetaType(QMetaType::QDateTime)); }
QVariant enteroNulo() { return QVariant(QMetaType(QMetaType::Int)); }
// The row of the book, read inside the operation that changes it.
TituloAModificar leerFila(Connection &c, int numTit)
{
    // The language column in the interface language sits at index 10. The fixed columns end at
    // F_ALTA, index 16.
    QStringList cols{QStringLiteral("NUMTIT"),     QStringLiteral("NUMVOL"),      QStringLiteral("ISCONTE"),
                     QStringLiteral("ISTITSEC"),   QStringLiteral("NOMTIT"),      QStringLiteral("NOMCONTE"),
                     QStringLiteral("EDITORIAL"),  QStringLiteral("PROCEDENCIA"), QStringLiteral("UBICACION"),
                     QStringLiteral("NOMIDIOMACAS"), columnaIdioma(QStringLiteral("NOMIDIOMA"), idiomaActual()),
                     QStringLiteral("ISBN"),       QStringLiteral("ANOEDI"),      QStringLiteral("NUMEDI"),
                     QStringLiteral("NUMPAGINAS"), QStringLiteral("PRECIO"),      QStringLiteral("F_ALTA")};
    // primerAutor is 17: the author slots follow the fixed columns.
    const int primerAutor = int(cols.size());
    for (int i = 1; i <= kSlots; ++i)
        cols << QStringLiteral("NOMAUTOR%1").arg(i);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM TITULOS WHERE NUMTIT = ?").arg(cols.join(QLatin1Char(','))),
                              {numTit});
    TituloAModificar t;
    // Not found: numTit stays 0, which callers read as gone.
    if (!q.next())
        return t;
    // Texts are taken as stored, without trimming, and modificarTituloUnaVez compares them as they
    // are with the window's values.
    auto s = [&](int i) { return q.value(i).toString(); };
    t.numTit = q.value(0).toInt();
    t.numVol = q.value(1).toInt();
    t.contenedor = s(2) == QLatin1String("Si");
    t.contenido = s(3) == QLatin1String("Si");
    t.titulo = s(4);
    t.contenedorDe = s(5);
    t.editorial = s(6);
    t.procedencia = s(7);
    t.ubicacion = s(8);
    t.idiomaCas = s(9);
    t.idioma = s(10);
    t.isbn = s(11);
    t.anoEdicion = q.value(12).toInt();
    t.numEdicion = q.value(13).toInt();
    t.numPaginas = q.value(14).toInt();
    // A negative stored price is read as 0.
    t.precio = std::max(0.0, q.value(15).toDouble());
    t.fechaAlta = fechaGuardada(q.value(16));
    // Empty slots are skipped, so autores holds only names in slot order; a gap between slots
    // closes up.
    for (int i = 0; i < kSlots; ++i)
        if (!s(primerAutor + i).isEmpty())
            t.autores << s(primerAutor + i);
    return t;
}

// The titles a container holds: same volume, naming it, marked as contained.
// The engine ignores trailing blanks in an equality, so the name is confirmed here.
QList<int> contenidosDe(Connection &c, const TituloAModificar &t)
{
    // Returns numbers only, in NUMTIT order, without the container's own row.
    QList<int> r;
    QSqlQuery q = ejecutarSql(c,
                              QStringLiteral("SELECT NUMTIT, NOMCONTE FROM TITULOS WHERE NUMVOL = ? AND NOMCONTE = ? "
                                             "AND ISTITSEC = 'Si' ORDER BY NUMTIT"),
                              {t.numVol, t.titulo});
    while (q.next())
        if (q.value(1).toString() == t.titulo && q.value(0).toInt() != t.numTit)
            r << q.value(0).toInt();
    return r;
}

// A counter of the row named `nombre` moved by `delta`, never below 0. Returns
// the rows changed.
int mover(Connection &c, const QString &tabla, const QString &contador, const QString &columna, const QString &nombre,
          int delta)
{
    // An empty name or a zero delta writes nothing, so moving from "" to a name only raises the
    // new one. For example, a counter at 1 moved by -3 becomes 0, and a NULL counter moved by +1
    // becomes 1.
    if (nombre.isEmpty() || delta == 0)
        return 0;
    QSqlQuery q = ejecutarSql(c, QStringLiteral("UPDATE %1 SET %2 = CASE WHEN COALESCE(%2, 0) + ? < 0 THEN 0 "
                                                "ELSE COALESCE(%2, 0) + ? END WHERE %3 = ?")
                                     .arg(tabla, contador, columna),
                              {delta, delta, nombre});
    return q.numRowsAffected();
}

// The element the title moves to must be there, under exactly that name.
void exigir(Connection &c, const QString &tabla, const QString &columna, const QString &nombre)
{
    // An empty name passes, because clearing a field needs no element; any other name not found
    // throws.
    if (!nombre.isEmpty() && !altas::existe(c, tabla, {columna}, nombre))
        throw rechazoNoExiste(tabla, nombre);
}

// A summary row read and written as a whole through plain statements.
struct Resumen
{
    // Held by reference: a Resumen must not outlive the connection.
    Connection &c;
    QString tabla;
    QHash<QString, QVariant> valores;
    QSet<QString> cambiadas;

    // Reads the table's first row without WHERE, and only the listed columns; no row throws
    // DatabaseError. Columns not read can still be written through poner.
    Resumen(Connection &c_, const QString &t, const QStringList &cols) : c(c_), tabla(t)
    {
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM %2").arg(cols.join(QLatin1Char(',')), tabla));
        if (!q.next())
            throw DatabaseError(QStringLiteral("%1 could not be read").arg(tabla));
        for (int i = 0; i < cols.size(); ++i)
            valores.insert(cols[i], q.value(i));
    }
    // A column not read, or NULL, reads as 0.
    int entero(const char *col) const { return valores.value(L(col)).toInt(); }
    double real(const char *col) const { return valores.value(L(col)).toDouble(); }
    void poner(const char *col, const QVariant &v)
    {
        valores.insert(L(col), v);
        cambiadas.insert(L(col));
    }
    // Floors at 0: a count at 0 moved by -1 stays 0.
    void sumar(const char *col, int delta) { poner(col, std::max(0, entero(col) + delta)); }
    // count × 100 over the base; a base below 1 stores 0.
    void porcentajeDe(const char *porc, const char *cuenta, int base)
    {
        poner(porc, base < 1 ? 0.0 : porcentaje(entero(cuenta), base));
    }
    // Only columns marked through poner are written, one UPDATE without WHERE; none marked means
    // no statement. Columns read but untouched are not rewritten.
    void escribir()
    {
        if (cambiadas.isEmpty())
            return;
        QStringList sets;
        QVariantList vals;
        // Each SET fragment and its value are appended together, so they stay paired whatever the
        // set's order.
        for (const QString &col : std::as_const(cambiadas)) {
            sets << col + QStringLiteral(" = ?");
            vals << valores.value(col);
        }
        ejecutarSql(c, QStringLiteral("UPDATE %1 SET %2").arg(tabla, sets.join(QStringLiteral(", "))), vals);
    }
};

// The columns of TITULOS an UPDATE sets, with their values bound in order.
struct CambiosFila
{
    // "COL = ?" fragments, with valores bound in the same order.
    QStringList columnas;
    QVariantList valores;
    void poner(const QString &col, const QVariant &v)
    {
        columnas << col + QStringLiteral(" = ?");
        // A null text would be bound as NULL: texts are stored empty instead.
        valores << (v.typeId() == QMetaType::QString && v.toString().isNull() ? QVariant(QStringLiteral("")) : v);
    }
    bool vacio() const { return columnas.isEmpty(); }
    // One UPDATE per number, each with the same values and the NUMTIT last. No columns, or an
    // empty list (a title that is not a container), writes nothing.
    void aplicar(Connection &c, const QList<int> &numeros) const
    {
        if (columnas.isEmpty() || numeros.isEmpty())
            return;
        for (int n : numeros) {
            QVariantList v = valores;
            v << n;
            ejecutarSql(c, QStringLiteral("UPDATE TITULOS SET %1 WHERE NUMTIT = ?").arg(columnas.join(QStringLiteral(", "))), v);
        }
    }
};

// The earliest and latest dated volume, scanned again.
void recalcularAltasExtremas(Connection &c)
{
    // Only volumes (ISTITSEC 'No') dated after fechaVacia and before tomorrow count. Ties go to
    // the lowest NUMTIT. When no row qualifies, the date is NULL and the title empty.
    const QDateTime manana(QDate::currentDate().addDays(1), QTime(0, 0));
    auto extremo = [&](const char *orden) -> std::pair<QVariant, QString> {
        QSqlQuery q = ejecutarSql(c,
                                  QStringLiteral("SELECT FIRST 1 F_ALTA, NOMTIT FROM TITULOS WHERE ISTITSEC = 'No' AND "
                                                 "F_ALTA > ? AND F_ALTA < ? ORDER BY F_ALTA %1, NUMTIT")
                                      .arg(L(orden)),
                                  {QDateTime(fechaVacia(), QTime(0, 0)), manana});
        if (!q.next())
            return {fechaNula(), QString()};
        return {q.value(0), q.value(1).toString()};
    };
    const auto [fa, ta] = extremo("ASC");
    const auto [fr, trec] = extremo("DESC");
    // All four columns are written, changed or not.
    ejecutarSql(c,
                QStringLiteral("UPDATE LIBGEN SET F_ALTATITMASANTIGUO = ?, C_TITMASANTIGUO = ?, F_ALTATITMASRECIENTE = ?, "
                               "C_TITMASRECIENTE = ?"),
                {fa, ta, fr, trec});
}

// Today's date in the system locale's short format.
QString textoFecha() { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); }

} // namespace

// A read scope only. The contained titles are counted for a container, and numContenidos is not
// set for any other title.
TituloAModificar leerTituloAModificar(Catalogue &cat, int numTit)
{
    Connection &c = cat.conexion();
    ReadScope rs(c);
    TituloAModificar t = leerFila(c, numTit);
    if (t.numTit != 0 && t.contenedor)
        t.numContenidos = int(contenidosDe(c, t).size());
    return t;
}

// The window starts from the stored values, so saving them untouched finds no change.
CambiosTitulo cambiosIniciales(const TituloAModificar &t)
{
    CambiosTitulo r;
    r.titulo = t.titulo;
    r.editorial = t.editorial;
    r.idiomaCas = t.idiomaCas;
    r.procedencia = t.procedencia;
    r.ubicacion = t.ubicacion;
    r.isbn = t.isbn;
    r.anoEdicion = t.anoEdicion;
    r.numEdicion = t.numEdicion;
    r.numPaginas = t.numPaginas;
    r.precio = t.precio;
    r.fechaAlta = t.fechaAlta;
    r.autores = t.autores;
    return r;
}

// The title is normalised, cut and trimmed exactly as modificarTitulo saves it. The book itself is
// excluded, and the exact comparison in the loop guards against the engine ignoring trailing
// blanks. Returns the first match, or 0 for none or for an empty title.
int otroTituloIgual(Catalogue &cat, int numTit, const QString &titulo)
{
    Connection &c = cat.conexion();
    const QString t = cortarAncho(NormalizarNombre(titulo), anchoTitulo(cat)).trimmed();
    if (t.isEmpty())
        return 0;
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NUMTIT, NOMTIT FROM TITULOS WHERE NOMTIT = ? AND NUMTIT <> ?"),
                              {t, numTit});
    while (q.next())
        if (q.value(1).toString() == t)
            return q.value(0).toInt();
    return 0;
}

static bool modificarTituloUnaVez(Catalogue &cat, int numTit, const CambiosTitulo &cambios);

// On a shared catalogue another client may change the same summary rows at
// once: the whole operation, checks and reads included, is tried again.
bool modificarTitulo(Catalogue &cat, int numTit, const CambiosTitulo &cambios)
{
    return reintentarSiConflicto(cat.conexion(), [&] { return modificarTituloUnaVez(cat, numTit, cambios); });
}

static bool modificarTituloUnaVez(Catalogue &cat, int numTit, const CambiosTitulo &cambios)
{
    Connection &c = cat.conexion();
    // The same normalising as otroTituloIgual; nothing left after trimming is refused.
    const QString titulo = cortarAncho(NormalizarNombre(cambios.titulo), anchoTitulo(cat)).trimmed();
    if (titulo.isEmpty())
        throw OperacionRechazada(Motivo::TituloVacio);
    // A date on or before 1901-01-02, or esFechaVacia, becomes no date. For example, 1901-01-02 is
    // cleared and 1901-01-03 kept.
    const QDate fecha = esFechaVacia(cambios.fechaAlta) || cambios.fechaAlta <= QDate(1901, 1, 2) ? QDate() : cambios.fechaAlta;
    if (fecha.isValid() && fecha > QDate::currentDate())
        throw OperacionRechazada(Motivo::FechaAltaFutura);
    // A year of 0 (not given) passes this check.
    if (cambios.anoEdicion > QDate::currentDate().year())
        throw OperacionRechazada(Motivo::AnoEdicionFuturo);
    QStringList autores;
    // Authors are checked only when they are being changed. Empty entries are dropped first, so
    // {"Ana", "", "Luis"} gives two authors. A repeat shows as the set being smaller than the
    // list.
    if (cambios.cambiarAutores) {
        for (const QString &a : cambios.autores)
            if (!a.isEmpty())
                autores << a;
        if (autores.isEmpty())
            throw OperacionRechazada(Motivo::LibroSinAutor);
        if (autores.size() > kMaxAutores)
            throw OperacionRechazada(Motivo::MasDeQuinceAutores);
        if (QSet<QString>(autores.cbegin(), autores.cend()).size() != autores.size())
            throw OperacionRechazada(Motivo::AutorRepetido);
    }
    // Read before the operation; it picks the language column that receives the previous name.
    const int idioma = idiomaActual();

    bool cambio = false;
    enOperacion(c, [&] {
        // The row is read again inside the operation, so the comparisons use what is stored now.
        const TituloAModificar antes = leerFila(c, numTit);
        if (antes.numTit == 0)
            throw OperacionRechazada(Motivo::TituloYaNoEsta);
        // A container must keep exactly one author.
        if (cambios.cambiarAutores && antes.contenedor && autores.size() != 1)
            throw OperacionRechazada(Motivo::VolumenUnAutor);

        // A contained title changes its own name only; the rest is its container's.
        const bool soloTitulo = antes.contenido;
        const bool cTitulo = titulo != antes.titulo;
        const QString editorial = cambios.editorial.trimmed();
        const QString procedencia = cambios.procedencia.trimmed();
        const QString ubicacion = cambios.ubicacion.trimmed();
        const QString idiomaCas = cambios.idiomaCas.trimmed();
        // Trimmed and cut to kAnchoIsbn before comparing, as it would be stored.
        const QString isbn = cortarAncho(cambios.isbn.trimmed(), kAnchoIsbn);
        // A price of 0 or less means no price.
        const double precio = cambios.precio > 0 ? cambios.precio : 0.0;
        const bool cEditorial = !soloTitulo && editorial != antes.editorial;
        const bool cProcedencia = !soloTitulo && procedencia != antes.procedencia;
        const bool cUbicacion = !soloTitulo && ubicacion != antes.ubicacion;
        const bool cIdioma = !soloTitulo && idiomaCas != antes.idiomaCas;
        const bool cIsbn = !soloTitulo && isbn != antes.isbn;
        const bool cAno = !soloTitulo && cambios.anoEdicion != antes.anoEdicion;
        const bool cEdicion = !soloTitulo && cambios.numEdicion != antes.numEdicion;
        const bool cPaginas = !soloTitulo && cambios.numPaginas != antes.numPaginas;
        const bool cPrecio = !soloTitulo && !antes.contenido && precio != antes.precio;
        const bool cFecha = !soloTitulo && fecha != antes.fechaAlta;
        // The lists compare in order, so only reordering the authors counts as a change.
        const bool cAutores = !soloTitulo && cambios.cambiarAutores && autores != antes.autores;
        cambio = cTitulo || cEditorial || cProcedencia || cUbicacion || cIdioma || cIsbn || cAno || cEdicion ||
                 cPaginas || cPrecio || cFecha || cAutores;
        // Nothing differs: nothing is written, false is returned and the catalogue flag is left
        // alone.
        if (!cambio)
            return;

        // Only names of fields that change are checked; an empty string skips the check.
        exigir(c, QStringLiteral("EDITORIALES"), QStringLiteral("NOMEDITOR"), cEditorial ? editorial : QString());
        exigir(c, QStringLiteral("PROCEDLIB"), QStringLiteral("PROCEDENCIA"), cProcedencia ? procedencia : QString());
        exigir(c, QStringLiteral("UBICLIB"), QStringLiteral("UBICACION"), cUbicacion ? ubicacion : QString());
        exigir(c, QStringLiteral("IDIOMAS"), QStringLiteral("NOMIDIOMACAS"), cIdioma ? idiomaCas : QString());
        if (cAutores)
            for (const QString &a : std::as_const(autores))
                exigir(c, QStringLiteral("AUTORES"), QStringLiteral("NOMAUTOR"), a);

        // Read before any row is written, while contained titles still name the old title.
        const QList<int> contenidos = antes.contenedor ? contenidosDe(c, antes) : QList<int>{};
        CambiosFila fila;      // the book's own row
        CambiosFila abajo;     // what a container carries down to its titles

        // LIBGEN is read once here, adjusted in memory below and written at lib.escribir().
        Resumen lib(c, QStringLiteral("LIBGEN"),
                    {QStringLiteral("N_VOLUMENES"), QStringLiteral("N_PRECIOTOTAL"), QStringLiteral("N_VOLCONPRECIOASIGNADO"),
                     QStringLiteral("N_VOLSINPRECIOASIGNADO"), QStringLiteral("N_PORCCONPRECIOASIGNADO"),
                     QStringLiteral("N_PORCSINPRECIOASIGNADO"), QStringLiteral("N_VALORMEDPORVOL"),
                     QStringLiteral("N_VOLCONPRECIOSUPMED"), QStringLiteral("N_VOLCONPRECIOINFMED"),
                     QStringLiteral("N_PRECIOVOLMASBARATO"), QStringLiteral("N_PRECIOVOLMASCARO"),
                     QStringLiteral("N_NUMTITVOLUMENMASBARATO"), QStringLiteral("N_NUMTITVOLUMENMASCARO"),
                     QStringLiteral("C_VOLMASBARATO"), QStringLiteral("C_VOLMASCARO"),
                     QStringLiteral("N_PORCPRECIOVOLMASBARATO"), QStringLiteral("N_PORCPRECIOVOLMASCARO"),
                     QStringLiteral("F_ALTATITMASANTIGUO"), QStringLiteral("F_ALTATITMASRECIENTE"),
                     QStringLiteral("C_TITMASANTIGUO"), QStringLiteral("C_TITMASRECIENTE"),
                     QStringLiteral("N_YEAREDICMASANTIGUA"), QStringLiteral("N_VOLEDICMASANTIGUA"),
                     QStringLiteral("N_YEAREDICMASRECIENTE"), QStringLiteral("N_VOLEDICMASRECIENTE")});
        // The base of every percentage below. The number of volumes does not change in an edit.
        const int volumenes = lib.entero("N_VOLUMENES");

        // A container's titles get the new NOMCONTE, so contenidosDe still finds them under the
        // new name.
        if (cTitulo) {
            fila.poner(QStringLiteral("NOMTIT"), titulo);
            if (antes.contenedor)
                abajo.poner(QStringLiteral("NOMCONTE"), titulo);
        }

        // Editorial: the volume moves from the old one's count to the new one's.
        if (cEditorial) {
            // The old editorial loses one and the new one gains one; mover skips an empty side.
            mover(c, QStringLiteral("EDITORIALES"), QStringLiteral("NUMEROTOTTIT"), QStringLiteral("NOMEDITOR"), antes.editorial, -1);
            mover(c, QStringLiteral("EDITORIALES"), QStringLiteral("NUMEROTOTTIT"), QStringLiteral("NOMEDITOR"), editorial, +1);
            fila.poner(QStringLiteral("EDITORIAL"), editorial);
            abajo.poner(QStringLiteral("EDITORIAL"), editorial);
            anunciarCambio(c, TipoElemento::Editoriales);
        }

        // Language: found by its Castilian name; the title takes its seven names.
        if (cIdioma) {
            // The language is found by its Castilian name. The first of the seven columns is
            // compared exactly with that name, and the first row that matches gives the seven
            // names in kSufijos order.
            mover(c, QStringLiteral("IDIOMAS"), QStringLiteral("NUMTOTVOL"), QStringLiteral("NOMIDIOMACAS"), antes.idiomaCas, -1);
            QStringList nombres;
            if (!idiomaCas.isEmpty()) {
                QStringList cols;
                for (const char *s : kSufijos)
                    cols << QStringLiteral("NOMIDIOMA") + L(s);
                QSqlQuery q = ejecutarSql(
                    c, QStringLiteral("SELECT %1 FROM IDIOMAS WHERE NOMIDIOMACAS = ?").arg(cols.join(QLatin1Char(','))), {idiomaCas});
                while (q.next())
                    if (q.value(0).toString() == idiomaCas) {
                        for (int i = 0; i < 7; ++i)
                            nombres << q.value(i).toString();
                        break;
                    }
                mover(c, QStringLiteral("IDIOMAS"), QStringLiteral("NUMTOTVOL"), QStringLiteral("NOMIDIOMACAS"), idiomaCas, +1);
            }
            // All seven columns are written. They are left empty when the language is cleared or
            // no row matched.
            for (int i = 0; i < 7; ++i) {
                fila.poner(QStringLiteral("NOMIDIOMA") + L(kSufijos[i]), nombres.value(i));
                abajo.poner(QStringLiteral("NOMIDIOMA") + L(kSufijos[i]), nombres.value(i));
            }
            // IDIGEN moves only when the title gains or loses a language. For example, "" to a
            // language gives d = +1, while changing one language for another leaves IDIGEN alone.
            if (antes.idiomaCas.isEmpty() != idiomaCas.isEmpty()) {
                Resumen idi(c, QStringLiteral("IDIGEN"), {QStringLiteral("N_TITWITHASSIGNEDLAN"), QStringLiteral("N_TITWITHOUTASSIGNEDLAN")});
                const int d = idiomaCas.isEmpty() ? -1 : +1;
                idi.sumar("N_TITWITHASSIGNEDLAN", d);
                idi.sumar("N_TITWITHOUTASSIGNEDLAN", -d);
                idi.porcentajeDe("N_PORCTITWITHASSIGNEDLAN", "N_TITWITHASSIGNEDLAN", volumenes);
                idi.porcentajeDe("N_PORCTITWITHOUTASSIGNEDLAN", "N_TITWITHOUTASSIGNEDLAN", volumenes);
                idi.escribir();
            }
            anunciarCambio(c, TipoElemento::Idiomas);
        }

        if (cProcedencia) {
            mover(c, QStringLiteral("PROCEDLIB"), QStringLiteral("NUMLIBROS"), QStringLiteral("PROCEDENCIA"), antes.procedencia, -1);
            mover(c, QStringLiteral("PROCEDLIB"), QStringLiteral("NUMLIBROS"), QStringLiteral("PROCEDENCIA"), procedencia, +1);
            fila.poner(QStringLiteral("PROCEDENCIA"), procedencia);
            abajo.poner(QStringLiteral("PROCEDENCIA"), procedencia);
            anunciarCambio(c, TipoElemento::Procedencias);
        }
        if (cUbicacion) {
            mover(c, QStringLiteral("UBICLIB"), QStringLiteral("NUMLIBROS"), QStringLiteral("UBICACION"), antes.ubicacion, -1);
            mover(c, QStringLiteral("UBICLIB"), QStringLiteral("NUMLIBROS"), QStringLiteral("UBICACION"), ubicacion, +1);
            fila.poner(QStringLiteral("UBICACION"), ubicacion);
            abajo.poner(QStringLiteral("UBICACION"), ubicacion);
            anunciarCambio(c, TipoElemento::Ubicaciones);
        }

        // Price: a price taken away (0) is only a removal, never a new cheapest.
        if (cPrecio) {
            // p is the stored price and q the new one.
            const double p = antes.precio, q = precio;
            double total = lib.real("N_PRECIOTOTAL") - p + q;
            if (total < 0)
                total = 0;
            lib.poner("N_PRECIOTOTAL", total);
            // Only a price added to, or taken from, zero moves the priced and unpriced counts. For
            // example, p = 0 and q = 20 gives d = +1.
            if (p <= 0 || q <= 0) {
                const int d = q > 0 ? +1 : -1;
                lib.sumar("N_VOLCONPRECIOASIGNADO", d);
                lib.sumar("N_VOLSINPRECIOASIGNADO", -d);
                lib.porcentajeDe("N_PORCCONPRECIOASIGNADO", "N_VOLCONPRECIOASIGNADO", volumenes);
                lib.porcentajeDe("N_PORCSINPRECIOASIGNADO", "N_VOLSINPRECIOASIGNADO", volumenes);
            }
            // The mean is taken from the new total over the new priced count. For example, 300
            // over 10 gives 30.
            const int conPrecio = lib.entero("N_VOLCONPRECIOASIGNADO");
            const double media = conPrecio < 1 ? 0.0 : total / conPrecio;
            lib.poner("N_VALORMEDPORVOL", media);
            // Only this volume's place against the new mean is adjusted. For example, p = 20 and q
            // = 50 with a mean of 30 moves one volume from below the mean to above it.
            if (p <= 0) {
                if (q > media)
                    lib.sumar("N_VOLCONPRECIOSUPMED", +1);
                else if (q < media)
                    lib.sumar("N_VOLCONPRECIOINFMED", +1);
            } else if (q <= 0) {
                if (p > media)
                    lib.sumar("N_VOLCONPRECIOSUPMED", -1);
                else if (p < media)
                    lib.sumar("N_VOLCONPRECIOINFMED", -1);
            } else if (q > media && p < media) {
                lib.sumar("N_VOLCONPRECIOSUPMED", +1);
                lib.sumar("N_VOLCONPRECIOINFMED", -1);
            } else if (q < media && p > media) {
                lib.sumar("N_VOLCONPRECIOSUPMED", -1);
                lib.sumar("N_VOLCONPRECIOINFMED", +1);
            }
            // The cheapest and dearest volume follow once the row is written.
            fila.poner(QStringLiteral("PRECIO"), q);
        }

        // Date of entry, carried down to a container's titles.
        bool rescanearAltas = false;
        if (cFecha) {
            // The extremes stored before this change, used to see whether the book held one of
            // them.
            const QDate viejaAntigua = fechaGuardada(lib.valores.value(QStringLiteral("F_ALTATITMASANTIGUO")));
            const QDate viejaReciente = fechaGuardada(lib.valores.value(QStringLiteral("F_ALTATITMASRECIENTE")));
            // The same date columns go to the row and to a container's titles; DIA, MES and ANO
            // are NULL when the date is cleared.
            for (CambiosFila *f : {&fila, &abajo}) {
                f->poner(QStringLiteral("F_ALTA"), valorFecha(fecha));
                f->poner(QStringLiteral("DIA"), fecha.isValid() ? QVariant(fecha.day()) : enteroNulo());
                f->poner(QStringLiteral("MES"), fecha.isValid() ? QVariant(fecha.month()) : enteroNulo());
                f->poner(QStringLiteral("ANO"), fecha.isValid() ? QVariant(fecha.year()) : enteroNulo());
            }
            // The book was the earliest or latest entry: moving it may hand the
            // place to another one, which only a scan finds.
            const bool eraExtremo = antes.fechaAlta.isValid() && (antes.fechaAlta == viejaAntigua || antes.fechaAlta == viejaReciente);
            if (eraExtremo) {
                rescanearAltas = true;
            } else if (fecha.isValid()) {
                if (!viejaAntigua.isValid() || fecha < viejaAntigua) {
                    lib.poner("F_ALTATITMASANTIGUO", QDateTime(fecha, QTime(0, 0)));
                    lib.poner("C_TITMASANTIGUO", titulo);
                }
                if (!viejaReciente.isValid() || fecha > viejaReciente) {
                    lib.poner("F_ALTATITMASRECIENTE", QDateTime(fecha, QTime(0, 0)));
                    lib.poner("C_TITMASRECIENTE", titulo);
                }
            }
        }

        // A new name reaches the summary texts that held the old one.
        if (cTitulo)
            for (const char *col : {"C_TITMASANTIGUO", "C_TITMASRECIENTE", "C_VOLMASBARATO", "C_VOLMASCARO"})
                if (lib.valores.value(L(col)).toString() == antes.titulo)
                    lib.poner(col, titulo);

        // Year of edition: an emptied year (0) is no year at all.
        if (cAno) {
            const int y = cambios.anoEdicion;
            fila.poner(QStringLiteral("ANOEDI"), y);
            // A year of 0 is saved but moves no count. A year equal to the latest raises that
            // count; a later one replaces it with a count of 1.
            if (y > 0) {
                const int reciente = lib.entero("N_YEAREDICMASRECIENTE");
                if (y == reciente)
                    lib.sumar("N_VOLEDICMASRECIENTE", +1);
                else if (y > reciente) {
                    lib.poner("N_YEAREDICMASRECIENTE", y);
                    lib.poner("N_VOLEDICMASRECIENTE", 1);
                }
                const int antigua = lib.entero("N_YEAREDICMASANTIGUA");
                if (y == antigua)
                    lib.sumar("N_VOLEDICMASANTIGUA", +1);
                else if (y < antigua || antigua <= 0) {
                    lib.poner("N_YEAREDICMASANTIGUA", y);
                    lib.poner("N_VOLEDICMASANTIGUA", 1);
                }
                lib.porcentajeDe("N_PORCVOLEDICMASANTIGUA", "N_VOLEDICMASANTIGUA", volumenes);
                lib.porcentajeDe("N_PORCVOLEDICMASRECIENTE", "N_VOLEDICMASRECIENTE", volumenes);
            }
        }
        // LIBGEN is written here once. The date rescan and ActualizarPreciosExtremos write it
        // again after the rows are in place.
        lib.escribir();
        if (cEdicion)
            fila.poner(QStringLiteral("NUMEDI"), cambios.numEdicion);
        if (cPaginas)
            fila.poner(QStringLiteral("NUMPAGINAS"), cambios.numPaginas);
        if (cIsbn)
            fila.poner(QStringLiteral("ISBN"), isbn);

        // Authors. A title counts once in each author it names; a container is
        // not counted itself, its titles are.
        if (cAutores) {
            // A container's authors count its contained titles, a plain title counts 1. For
            // example, with 3 contained titles, each old author moves by -3 and each new author by
            // +3.
            const int n = antes.contenedor ? int(contenidos.size()) : 1;
            for (const QString &a : antes.autores)
                mover(c, QStringLiteral("AUTORES"), QStringLiteral("NUMEROTOTTIT"), QStringLiteral("NOMAUTOR"), a, -n);
            for (const QString &a : std::as_const(autores))
                mover(c, QStringLiteral("AUTORES"), QStringLiteral("NUMEROTOTTIT"), QStringLiteral("NOMAUTOR"), a, +n);
            // All fifteen slots are written; those beyond the new count are left empty.
            for (int i = 0; i < kSlots; ++i)
                fila.poner(QStringLiteral("NOMAUTOR%1").arg(i + 1), autores.value(i));
            fila.poner(QStringLiteral("NUMAUTORES"), int(autores.size()));
            // Contained titles carry only the first author, in NOMAUTOR1.
            if (antes.contenedor)
                abajo.poner(QStringLiteral("NOMAUTOR1"), autores.first());
            // The author-count group, 0-5. For example, 1 author gives 0 and 8 authors give 5;
            // AUTGEN moves only when the group changes.
            const int viejo = std::clamp(int(antes.autores.size()), 1, 6) - 1;
            const int nuevo = std::clamp(int(autores.size()), 1, 6) - 1;
            if (viejo != nuevo) {
                Resumen aut(c, QStringLiteral("AUTGEN"), {L(kCuentasAutores[viejo]), L(kCuentasAutores[nuevo])});
                aut.sumar(kCuentasAutores[viejo], -1);
                aut.sumar(kCuentasAutores[nuevo], +1);
                aut.escribir();
            }
            anunciarCambio(c, TipoElemento::Autores);
        }

        // The last action in AUXGEN, with a copy in the book; the previous values.
        const QString fechaTexto = textoFecha();
        const QString labelCas = QString::fromUtf8("Ultima acción: Modificaciones en el título");
        const QString labelIng = QStringLiteral("Last action: Modifications in the title");
        const QString textoCas = QStringLiteral("Se realizaron cambios en algunos datos del título el ") + fechaTexto;
        const QString textoIng = QStringLiteral("Changes were made in some data of the title the ") + fechaTexto;
        ejecutarSql(c, QStringLiteral("UPDATE AUXGEN SET C_LABELUCONTCAS = ?, C_LABELUCONTING = ?, C_UCONTCAS = ?, C_UCONTING = ?"),
                    {labelCas, labelIng, textoCas, textoIng});
        fila.poner(QStringLiteral("LABELLASTCONTCAS"), labelCas);
        fila.poner(QStringLiteral("LABELLASTCONTING"), labelIng);
        fila.poner(QStringLiteral("LASTCONTCAS"), textoCas);
        fila.poner(QStringLiteral("LASTCONTING"), textoIng);
        fila.poner(QStringLiteral("F_UCONT"), hoy());
        // Every slot: those beyond the previous count are emptied, not left with older names.
        for (int i = 0; i < kSlots; ++i)
            fila.poner(QStringLiteral("NOMAUTOR%1ANT").arg(i + 1), antes.autores.value(i));
        // The previous values are recorded whether or not each field changed.
        fila.poner(QStringLiteral("NOMTITANT"), antes.titulo);
        fila.poner(QStringLiteral("EDITORIALANT"), antes.editorial);
        fila.poner(QStringLiteral("ANOEDIANT"), antes.anoEdicion);
        fila.poner(QStringLiteral("NUMEDIANT"), antes.numEdicion);
        fila.poner(QStringLiteral("PROCEDENCIAANT"), antes.procedencia);
        fila.poner(QStringLiteral("UBICACIONANT"), antes.ubicacion);
        fila.poner(QStringLiteral("PRECIOANT"), antes.precio);
        fila.poner(QStringLiteral("NUMPAGINASANT"), antes.numPaginas);
        fila.poner(QStringLiteral("F_ALTAANT"), valorFecha(antes.fechaAlta));
        // Only the interface-language column receives the previous name; the other six are
        // emptied. leerFila read antes.idioma from that same column.
        const QString colIdiomaAnt = columnaIdioma(QStringLiteral("NOMIDIOMA"), idioma) + QStringLiteral("ANT");
        for (const char *s : kSufijos) {
            const QString col = QStringLiteral("NOMIDIOMA") + L(s) + QStringLiteral("ANT");
            fila.poner(col, col == colIdiomaAnt ? antes.idioma : QString());
        }
        // The book's own row is written first, then the contained titles with what was carried
        // down.
        fila.aplicar(c, {antes.numTit});
        abajo.aplicar(c, contenidos);
        // The scan runs after the rows are written, so it sees the new date and title.
        if (rescanearAltas)
            recalcularAltasExtremas(c);
        // Called with the old and the new price once the new price is in the row.
        if (cPrecio)
            ActualizarPreciosExtremos(cat, antes.numTit, antes.precio, precio);
        anunciarCambio(c, TipoElemento::Libros, antes.numTit);
        for (int n : contenidos)
            anunciarCambio(c, TipoElemento::Libros, n);

        // The closing recomputations of what changed.
        if (cEditorial)
            RecalcularDatosEditoriales(cat);
        if (cIdioma)
            RecalcularDatosIdiomas(cat);
        if (cProcedencia)
            RecalcularProcedencias(cat);
        if (cUbicacion)
            RecalcularUbicaciones(cat);
        if (cAutores)
            RecalcularDatosAutores(cat);
        // The AUXGEN and LIBGEN datasets are read again to show the values just written.
        altas::releer({cat.DMMain->T_AUXGEN, cat.DM_TitAnd_PUIP->T_LIBGEN});
    });
    // Set only when something changed and the operation has completed.
    if (cambio)
        setCatalogoCambiado(true);
    return cambio;
}

} // namespace tomeo
