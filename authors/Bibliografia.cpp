/*
 * Reads and changes an author's bibliography, the AUTBIBLIOGRAFIA rows of one NUMAUTOR. Adding,
 * renaming and deleting each run inside one enOperacion call. That call rereads the author
 * (throwing OperacionRechazada when it is gone), checks titles with an exact comparison and writes
 * the row with SQL. It then calls cerrarCambio, which recounts the rows into NUMEROTOTBIO, writes
 * the last-action texts to AUXGEN and the author, and rereads the open datasets. Deleting also
 * records "title (author)" in BIOBORRADOS and raises LIBGEN's counter.
 */
#include "authors/Bibliografia.h"
#include "catalogue_db/Rechazos.h"
#include "catalogue_db/AltasComunes.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/DataModules.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/U_DMBorrados.h"
#include "catalogue_db/U_DMMain.h"
#include "catalogue_db/U_DMTitAndPUIP.h"

#include <QDate>
#include <QLocale>
#include <QSqlQuery>
#include <stdexcept>

namespace tomeo {

// Same mapping as for ResultadoAlta: Grabado gives an empty code.
QString ResultadoBibliografia::codigoAviso() const
{
    switch (estado) {
    case EstadoAlta::Repetido: return QStringLiteral("R");
    case EstadoAlta::Vacio: return QStringLiteral("V");
    default: return QString();
    }
}

namespace {

enum class Accion { Nuevo, Modificado, Eliminado };

// The width comes from the connection's column data; an unknown column or a non-positive width
// falls back to porDefecto, for example 255 for AUXGEN.C_UCONTCAS.
int anchoDe(Connection &c, const char *tabla, const char *col, int porDefecto)
{
    const ColumnInfo *ci = c.column(QLatin1String(tabla), QLatin1String(col));
    return ci && ci->width > 0 ? ci->width : porDefecto;
}

// The author's name and stored count; throws when the author is gone.
struct FilaAutor
{
    QString nombre;
    int bio = 0;
};

// Called inside each operation, so bio is the stored count at the moment of the change;
// cerrarCambio keeps it as NUMEROTOTBIOANT.
FilaAutor leerAutor(Connection &c, int numAutor)
{
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMAUTOR, NUMEROTOTBIO FROM AUTORES WHERE NUMAUTOR = ?"), {numAutor});
    if (!q.next())
        throw OperacionRechazada(Motivo::AutorYaNoEsta);
    return {q.value(0).toString().trimmed(), q.value(1).toInt()};
}

// Whether one of the author's rows holds exactly `titulo`. The engine ignores
// trailing blanks when it compares: the match is confirmed here.
bool tieneTitulo(Connection &c, int numAutor, const QString &titulo)
{
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMTIT FROM AUTBIBLIOGRAFIA WHERE NUMAUTOR = ? AND NOMTIT = ?"),
                              {numAutor, titulo});
    // Each returned row is compared with QString ==, so "Poems " and "Poems" count as different
    // titles even when the engine returns both.
    while (q.next())
        if (q.value(0).toString() == titulo)
            return true;
    return false;
}

int contarTitulos(Connection &c, int numAutor)
{
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT COUNT(*) FROM AUTBIBLIOGRAFIA WHERE NUMAUTOR = ?"), {numAutor});
    // COUNT(*) without grouping yields one row; the 0 covers a query that gives none.
    return q.next() ? q.value(0).toInt() : 0;
}

// Builds the Castilian and English label and text, with the title as given and today's date in the
// current locale's short format. Eliminado breaks out of the switch to the final return, which
// also serves any other value.
UltimaAccion textosAccion(Accion a, const QString &titulo)
{
    const QString d = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    switch (a) {
    case Accion::Nuevo:
        return {QStringLiteral("Ultima acción: Nuevo libro en bibiografía de autor"),
                QStringLiteral("Last action: New book in bibiography of author"),
                QStringLiteral("Nuevo libro en bibliografía. Insertado el libro ") + titulo + QStringLiteral(" el ") + d,
                QStringLiteral("New book in bibiography. Inserted the book ") + titulo + QStringLiteral(" the ") + d};
    case Accion::Modificado:
        return {QStringLiteral("Ultima acción: Modificado el título de libro en bibiografía de autor"),
                QStringLiteral("Last action: Modified the book title in bibiography of author"),
                QStringLiteral("Modificado el título de libro en bibliografía. Cambiado el título del libro por: ") + titulo +
                    QStringLiteral(". El ") + d,
                QStringLiteral("Modified the book title in bibiography. Changed the title of the book by: ") + titulo +
                    QStringLiteral(". The ") + d};
    case Accion::Eliminado:
        break;
    }
    return {QStringLiteral("Ultima acción: Eliminado libro en bibiografía de autor"),
            QStringLiteral("Last action: Eliminated book in bibiography of author"),
            QStringLiteral("Eliminado libro en bibliografía. Borrado el libro ") + titulo + QStringLiteral(" el ") + d,
            QStringLiteral("Eliminated book in bibiography. Eliminated the book ") + titulo + QStringLiteral(" the ") + d};
}

// What every change of the bibliography leaves behind once its row is written:
// the author's count taken from the rows (the one before kept in its ANT
// column), the last action in AUXGEN and in the author's row, and the datasets
// that show them reread. Returns the count.
int cerrarCambio(Catalogue &cat, int numAutor, const FilaAutor &autor, Accion a, const QString &titulo)
{
    Connection &c = cat.conexion();
    // Counted after the row is written, so an add raises the count, a delete lowers it and a
    // rename leaves it as it was.
    const int total = contarTitulos(c, numAutor);
    const UltimaAccion u = textosAccion(a, titulo);
    // Each text is cut to the width of its target column, and the fallbacks apply when the
    // connection reports none; AUXGEN and AUTORES are measured separately.
    const int labelAux = anchoDe(c, "AUXGEN", "C_LABELUCONTCAS", 60);
    const int textoAux = anchoDe(c, "AUXGEN", "C_UCONTCAS", 255);
    const int labelAut = anchoDe(c, "AUTORES", "LABELLASTCONTCAS", 100);
    const int textoAut = anchoDe(c, "AUTORES", "LASTCONTCAS", 255);
    // This UPDATE has no WHERE, so every AUXGEN row receives the texts.
    ejecutarSql(c, QStringLiteral("UPDATE AUXGEN SET C_LABELUCONTCAS = ?, C_LABELUCONTING = ?, C_UCONTCAS = ?, C_UCONTING = ?"),
                {cortarAncho(u.labelCas, labelAux), cortarAncho(u.labelIng, labelAux), cortarAncho(u.textoCas, textoAux),
                 cortarAncho(u.textoIng, textoAux)});
    // NUMEROTOTBIOANT takes the count read at the start of the operation, for example 4 when an
    // add makes it 5; F_UCONT becomes today.
    ejecutarSql(c, QStringLiteral("UPDATE AUTORES SET NUMEROTOTBIOANT = ?, NUMEROTOTBIO = ?, LABELLASTCONTCAS = ?, "
                                  "LABELLASTCONTING = ?, LASTCONTCAS = ?, LASTCONTING = ?, F_UCONT = ? WHERE NUMAUTOR = ?"),
                {autor.bio, total, cortarAncho(u.labelCas, labelAut), cortarAncho(u.labelIng, labelAut),
                 cortarAncho(u.textoCas, textoAut), cortarAncho(u.textoIng, textoAut), hoy(), numAutor});
    anunciarCambio(c, TipoElemento::Autores, numAutor);
    // DMTomeo may be absent, so its datasets are reread only when it exists; AUXGEN is always
    // reread through DMMain.
    if (cat.DMTomeo)
        altas::releer({cat.DMTomeo->T_AUTORES, cat.DMTomeo->T_AUTBIBLIOGRAFIA});
    altas::releer({cat.DMMain->T_AUXGEN});
    return total;
}

} // namespace

// Only the bibliography's own column bounds a title.
int anchoTituloBibliografia(Catalogue &cat) { return altas::anchoMinimo(cat, {{"AUTBIBLIOGRAFIA", "NOMTIT"}}); }

BibliografiaAutor leerBibliografia(Catalogue &cat, int numAutor)
{
    Connection &c = cat.conexion();
    ReadScope rs(c);
    BibliografiaAutor r;
    QSqlQuery a = ejecutarSql(c, QStringLiteral("SELECT NOMAUTOR, NUMEROTOTBIO FROM AUTORES WHERE NUMAUTOR = ?"), {numAutor});
    // An author who is not found gives the default result, with numAutor 0 and no titles.
    if (!a.next())
        return r;
    r.numAutor = numAutor;
    r.autor = a.value(0).toString().trimmed();
    r.guardado = a.value(1).toInt();
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMTIT FROM AUTBIBLIOGRAFIA WHERE NUMAUTOR = ? ORDER BY NOMTIT"), {numAutor});
    // Titles are kept untrimmed, in the engine's order, so a window can pass one back unchanged as
    // anterior or titulo and still pass the exact comparison.
    while (q.next())
        r.titulos << q.value(0).toString();
    return r;
}

ResultadoBibliografia anadirTituloBibliografia(Catalogue &cat, int numAutor, const QString &tecleado)
{
    Connection &c = cat.conexion();
    ResultadoBibliografia r;
    // The title is cut before the operation, so the result carries it even when it is refused.
    r.titulo = altas::nombreGuardable(tecleado, anchoTituloBibliografia(cat));
    enOperacion(c, [&] {
        // The author is read before the empty check, so a vanished author throws even for an empty
        // title; an empty title returns the default Vacio state.
        const FilaAutor autor = leerAutor(c, numAutor);
        if (r.titulo.isEmpty())
            return;
        if (tieneTitulo(c, numAutor, r.titulo)) {
            r.estado = EstadoAlta::Repetido;
            return;
        }
        ejecutarSql(c, QStringLiteral("INSERT INTO AUTBIBLIOGRAFIA (NUMAUTOR, NOMTIT) VALUES (?, ?)"), {numAutor, r.titulo});
        r.total = cerrarCambio(cat, numAutor, autor, Accion::Nuevo, r.titulo);
        r.estado = EstadoAlta::Grabado;
    });
    // The flag is set only when a row was written; refusals leave it untouched.
    if (r.grabado())
        setCatalogoCambiado(true);
    return r;
}

ResultadoBibliografia modificarTituloBibliografia(Catalogue &cat, int numAutor, const QString &anterior, const QString &tecleado)
{
    Connection &c = cat.conexion();
    ResultadoBibliografia r;
    r.titulo = altas::nombreGuardable(tecleado, anchoTituloBibliografia(cat));
    enOperacion(c, [&] {
        const FilaAutor autor = leerAutor(c, numAutor);
        // The old title must exist exactly, or the call throws; this runs before the empty check,
        // so a vanished title is an error even when nothing was typed.
        if (!tieneTitulo(c, numAutor, anterior))
            throw OperacionRechazada(Motivo::TituloNoEstaEnBibliografia);
        if (r.titulo.isEmpty())
            return;
        // Keeping the same title is not a repeat of itself; the UPDATE still runs and records a
        // modification.
        if (r.titulo != anterior && tieneTitulo(c, numAutor, r.titulo)) {
            r.estado = EstadoAlta::Repetido;
            return;
        }
        // ROWS 1 limits the statement to one row, even if the condition matches more than one.
        ejecutarSql(c, QStringLiteral("UPDATE AUTBIBLIOGRAFIA SET NOMTIT = ? WHERE NUMAUTOR = ? AND NOMTIT = ? ROWS 1"),
                    {r.titulo, numAutor, anterior});
        r.total = cerrarCambio(cat, numAutor, autor, Accion::Modificado, r.titulo);
        r.estado = EstadoAlta::Grabado;
    });
    if (r.grabado())
        setCatalogoCambiado(true);
    return r;
}

int borrarTituloBibliografia(Catalogue &cat, int numAutor, const QString &titulo)
{
    Connection &c = cat.conexion();
    int total = 0;
    enOperacion(c, [&] {
        const FilaAutor autor = leerAutor(c, numAutor);
        if (!tieneTitulo(c, numAutor, titulo))
            throw OperacionRechazada(Motivo::TituloNoEstaEnBibliografia);
        // The history text joins the trimmed title and the author's name: title "Poems " of author
        // "Ann" gives "Poems (Ann)", cut to NOMTITAUT (100 when no width is known).
        const QString historial = titulo.trimmed() + QStringLiteral(" (") + autor.nombre + QStringLiteral(")");
        ejecutarSql(c, QStringLiteral("INSERT INTO BIOBORRADOS (NOMTITAUT, F_ELIMINACION) VALUES (?, ?)"),
                    {cortarAncho(historial, anchoDe(c, "BIOBORRADOS", "NOMTITAUT", 100)), hoy()});
        // COALESCE makes a NULL counter start from 0.
        ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET N_NUMBIOBORRADOS = COALESCE(N_NUMBIOBORRADOS, 0) + 1"));
        // The row is deleted after its history entry and before cerrarCambio, so the recount sees
        // one title fewer.
        ejecutarSql(c, QStringLiteral("DELETE FROM AUTBIBLIOGRAFIA WHERE NUMAUTOR = ? AND NOMTIT = ? ROWS 1"), {numAutor, titulo});
        total = cerrarCambio(cat, numAutor, autor, Accion::Eliminado, titulo.trimmed());
        // The optional data modules are reread only when they exist.
        if (cat.DM_TitAnd_PUIP)
            altas::releer({cat.DM_TitAnd_PUIP->T_LIBGEN});
        if (cat.DMBorrados)
            altas::releer({cat.DMBorrados->tabla(QStringLiteral("BIOBORRADOS"))});
    });
    // Set without a check: the operation either threw or deleted a row.
    setCatalogoCambiado(true);
    return total;
}

} // namespace tomeo
