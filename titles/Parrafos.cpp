/*
 * Reads, adds, modifies and deletes the paragraphs (portions of text) of a title, kept as
 * TITULOSPARRAFOS rows. Each write runs inside enOperacion. It first reads the title row, which
 * rejects a title that is gone, then writes the paragraph row, then calls cerrarCambio.
 * cerrarCambio updates the title's count, flags and previous values, the last action in AUXGEN and
 * TITULOS, and LIBGEN's count of titles with paragraphs. It then announces the change and rereads
 * the datasets. A paragraph is identified by title, number and description together, and deleting
 * one also records it in PARBORRADOS.
 */
#include "titles/Parrafos.h"
#include "catalogue_db/Rechazos.h"
#include "catalogue_db/AltasComunes.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/TiposElemento.h"
#include "catalogue_db/U_DMBorrados.h"
#include "catalogue_db/U_DMMain.h"
#include "catalogue_db/U_DMTitAndPUIP.h"
#include "statistics/Estadisticas.h"

#include <QLocale>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace tomeo {

namespace {

// Widths of the last-action columns: AUXGEN's headings are narrower than the title's.
constexpr int kAnchoLabelAux = 60;
constexpr int kAnchoLabelTitulo = 80;
constexpr int kAnchoTextoAccion = 255;
// Widths of the PARBORRADOS columns that receive the deleted paragraph's title name and
// description.
constexpr int kAnchoNomTituloBorrado = 60;
constexpr int kAnchoDescripcionBorrado = 255;

// Turns the kSufijos C strings into the column-name suffixes.
QString L(const char *s) { return QString::fromUtf8(s); }

// A null value that still carries its type, bound where a column is to be left empty.
QVariant nulo(QMetaType::Type t) { return QVariant(QMetaType(t)); }

// A text blob may come back as bytes: the catalogue stores UTF-8.
QString textoMemo(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

// What a paragraph operation needs from the title row before changing it: the name for
// PARBORRADOS, whether LIBGEN counts it, and the count and flags that become the ANT values.
struct FilaTitulo
{
    QString nombre;
    bool cuentaEnLibreria = false; // not a container: the library counts it
    int numParrafos = 0;
    // One word per entry of kSufijos, in the same order.
    std::array<QString, 7> hasParraf;
};

FilaTitulo leerTitulo(Connection &c, int numTit)
{
    QStringList cols{QStringLiteral("NOMTIT"), QStringLiteral("ISCONTE"), QStringLiteral("NUMPARRAFOS")};
    for (const char *s : kSufijos)
        cols << QStringLiteral("HASPARRAF") + L(s);
    // Columns in order: NOMTIT, ISCONTE, NUMPARRAFOS, then one HASPARRAF column per suffix, read
    // back from index 3.
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM TITULOS WHERE NUMTIT = ?").arg(cols.join(QLatin1Char(','))),
                              {numTit});
    if (!q.next())
        throw OperacionRechazada(Motivo::TituloYaNoEsta);
    FilaTitulo f;
    f.nombre = q.value(0).toString();
    // The library's count is of the titles that are not containers, as its recomputation counts them.
    f.cuentaEnLibreria = q.value(1).toString() == QLatin1String("No");
    f.numParrafos = q.value(2).toInt();
    for (int i = 0; i < 7; ++i)
        f.hasParraf[i] = q.value(3 + i).toString();
    return f;
}

// The rows are what counts, whatever NUMPARRAFOS says.
int contarParrafos(Connection &c, int numTit)
{
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT COUNT(*) FROM TITULOSPARRAFOS WHERE NUMTIT = ?"), {numTit});
    // No result row counts as zero paragraphs.
    return q.next() ? q.value(0).toInt() : 0;
}

// The order of these columns fixes the indices in leerParrafo and the placeholders of the INSERT.
const QString kColumnasParrafo = QStringLiteral("NUMTIT, NUMPARRAFO, F_ALTA, NUMPAGINA, DESCRIPCION, TEXTO");
// One row among those that may share a number: its number and its description.
const QString kUnParrafo = QStringLiteral("NUMTIT = ? AND NUMPARRAFO = ? AND DESCRIPCION = ?");

Parrafo leerParrafo(const QSqlQuery &q)
{
    Parrafo p;
    p.numTit = q.value(0).toInt();
    p.numero = q.value(1).toInt();
    p.alta = fechaGuardada(q.value(2));
    p.pagina = q.value(3).toInt();
    p.descripcion = q.value(4).toString();
    p.texto = textoMemo(q.value(5));
    return p;
}

// Rereads the stored row matching the caller's number and description, taking only the first when
// several match. A row that is gone, or whose description changed, rejects the operation.
Parrafo buscarParrafo(Connection &c, const Parrafo &p)
{
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT FIRST 1 %1 FROM TITULOSPARRAFOS WHERE %2").arg(kColumnasParrafo, kUnParrafo),
                              {p.numTit, p.numero, p.descripcion});
    if (!q.next())
        throw OperacionRechazada(Motivo::ParrafoYaNoEsta);
    return leerParrafo(q);
}

// Pages of 0 or below are stored as NULL, so DatosParrafo page 0 means no page.
QVariant valorPagina(int pagina) { return pagina > 0 ? QVariant(pagina) : nulo(QMetaType::Int); }

enum class Accion { Insercion, Modificacion, Eliminacion };

// Builds the Castilian and English label and text of the last action, each with today's date.
// Eliminacion is handled after the switch so that every path returns.
UltimaAccion textosAccion(Accion a, const QString &descripcion)
{
    const QString d = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString x = QStringLiteral(". Descripción: ") + descripcion;
    const QString xi = QStringLiteral(". Description: ") + descripcion;
    switch (a) {
    case Accion::Insercion:
        return {QStringLiteral("Ultima acción: Insertado nuevo párrafo (porción de texto)"),
                QStringLiteral("Last action: Inserted new paragraph (portion of text)"),
                QStringLiteral("Se insertó un nuevo párrafo el ") + d + x, QStringLiteral("Inserted a new paragraph the ") + d + xi};
    case Accion::Modificacion:
        return {QStringLiteral("Ultima acción: Detectadas modificaciones en párrafo (porción de texto)"),
                QStringLiteral("Last action: Detected modifications in paragraph (portion of text)"),
                QStringLiteral("Modificaciones en párrafo el ") + d + x, QStringLiteral("modifications in paragraph the ") + d + xi};
    case Accion::Eliminacion:
        break;
    }
    return {QStringLiteral("Ultima acción: Eliminación de párrafo (porción de texto)"),
            QStringLiteral("Last action: Elimination of paragraph (portion of text)"),
            QStringLiteral("Eliminación de párrafo el ") + d + x, QStringLiteral("Elimination of paragraph the ") + d + xi};
}

// What every paragraph operation leaves behind, once its paragraph row is
// written: the title's count, flags and previous values (adding and deleting),
// the library's count of titles with paragraphs when the title went from none
// to some or back, and the last action.
void cerrarCambio(Catalogue &cat, int numTit, const FilaTitulo &t, int antes, Accion a, const QString &descripcion)
{
    Connection &c = cat.conexion();
    QStringList sets;
    QVariantList valores;
    // Collects each SET clause and its bound value in the same order, so the single UPDATE below
    // binds them correctly.
    const auto poner = [&](const QString &col, const QVariant &v) {
        sets << col + QStringLiteral(" = ?");
        valores << v;
    };
    // Counted after the paragraph row was written, so it is the new count.
    const int despues = contarParrafos(c, numTit);
    // A modification leaves the number of rows unchanged, so the count, flags and their ANT copies
    // are not touched.
    if (a != Accion::Modificacion) {
        poner(QStringLiteral("NUMPARRAFOSANT"), t.numParrafos);
        poner(QStringLiteral("NUMPARRAFOS"), despues);
        // The flag words depend only on whether any paragraph remains; the words read before the
        // change go to the ANT columns.
        const std::array<QString, 7> &w = despues > 0 ? palabrasSi() : palabrasNo();
        for (int i = 0; i < 7; ++i) {
            poner(QStringLiteral("HASPARRAF%1ANT").arg(L(kSufijos[i])), t.hasParraf[i]);
            poner(QStringLiteral("HASPARRAF%1").arg(L(kSufijos[i])), w[i]);
        }
    }

    const UltimaAccion u = textosAccion(a, descripcion);
    // With no WHERE, every AUXGEN row takes the last action; its labels are cut to 60 characters,
    // the title's to 80.
    ejecutarSql(c, QStringLiteral("UPDATE AUXGEN SET C_LABELUCONTCAS = ?, C_LABELUCONTING = ?, C_UCONTCAS = ?, C_UCONTING = ?"),
                {cortarAncho(u.labelCas, kAnchoLabelAux), cortarAncho(u.labelIng, kAnchoLabelAux),
                 cortarAncho(u.textoCas, kAnchoTextoAccion), cortarAncho(u.textoIng, kAnchoTextoAccion)});
    poner(QStringLiteral("LABELLASTCONTCAS"), cortarAncho(u.labelCas, kAnchoLabelTitulo));
    poner(QStringLiteral("LABELLASTCONTING"), cortarAncho(u.labelIng, kAnchoLabelTitulo));
    poner(QStringLiteral("LASTCONTCAS"), cortarAncho(u.textoCas, kAnchoTextoAccion));
    poner(QStringLiteral("LASTCONTING"), cortarAncho(u.textoIng, kAnchoTextoAccion));
    poner(QStringLiteral("F_UCONT"), hoy());
    // The last bound value fills the WHERE placeholder after all the SET values.
    valores << numTit;
    ejecutarSql(c, QStringLiteral("UPDATE TITULOS SET %1 WHERE NUMTIT = ?").arg(sets.join(QStringLiteral(", "))), valores);

    // Only titles the library counts, and only when the title crosses zero. For example, 0 then 1
    // adds one and 1 then 0 subtracts one, while 2 then 1 changes nothing.
    if (t.cuentaEnLibreria && (antes > 0) != (despues > 0)) {
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT COALESCE(N_TITULOSWITHPAR, 0), COALESCE(N_TOTTIT, 0) FROM LIBGEN"));
        if (!q.next())
            throw DatabaseError(QStringLiteral("LIBGEN could not be read"));
        // Never below zero: a stored 0 with a title losing its last paragraph stays 0.
        const int n = std::max(q.value(0).toInt() + (despues > 0 ? 1 : -1), 0);
        const int total = q.value(1).toInt();
        ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET N_TITULOSWITHPAR = ?, N_PORCWITHPAR = ?"),
                    {n, n == 0 || total < 1 ? 0.0 : porcentaje(n, total)});
    }
    anunciarCambio(c, TipoElemento::Libros, numTit);
    // The rows changed under the datasets that show them.
    altas::releer({cat.DMMain->T_AUXGEN, cat.DM_TitAnd_PUIP ? cat.DM_TitAnd_PUIP->T_LIBGEN : nullptr,
                   cat.DM_TitAnd_PUIP ? cat.DM_TitAnd_PUIP->T_TITULOSPARRAFOS : nullptr});
}

} // namespace

// Text that normalises to nothing counts as empty and is refused by adding and modifying.
bool textoParrafoVacio(const QString &texto) { return NormalizarNombre(texto).isEmpty(); }

ParrafosDeTitulo leerParrafos(Catalogue &cat, int numTit)
{
    Connection &c = cat.conexion();
    // Both queries run under one read scope.
    ReadScope rs(c);
    ParrafosDeTitulo r;
    QSqlQuery t = ejecutarSql(c, QStringLiteral("SELECT NOMTIT, NUMPARRAFOS FROM TITULOS WHERE NUMTIT = ?"), {numTit});
    // A title that is not found gives back the result as default-constructed, without its number.
    if (!t.next())
        return r;
    r.numTit = numTit;
    r.titulo = t.value(0).toString();
    r.numParrafos = t.value(1).toInt();
    // Paragraphs come ordered by number, and by entry date among those sharing a number.
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM TITULOSPARRAFOS WHERE NUMTIT = ? ORDER BY NUMPARRAFO, F_ALTA")
                                     .arg(kColumnasParrafo),
                              {numTit});
    while (q.next())
        r.parrafos << leerParrafo(q);
    return r;
}

Parrafo anadirParrafo(Catalogue &cat, int numTit, const DatosParrafo &datos)
{
    // Refused before any operation is opened.
    if (textoParrafoVacio(datos.texto))
        throw OperacionRechazada(Motivo::ParrafoVacio);
    Connection &c = cat.conexion();
    Parrafo p;
    enOperacion(c, [&] {
        const FilaTitulo t = leerTitulo(c, numTit);
        // Counted before the insert, so cerrarCambio can see whether the title went from none to
        // some.
        const int antes = contarParrafos(c, numTit);
        // The greatest number of the title plus one: a number in use is never taken again.
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT COALESCE(MAX(NUMPARRAFO), 0) FROM TITULOSPARRAFOS WHERE NUMTIT = ?"),
                                  {numTit});
        p.numTit = numTit;
        // With numbers 1, 2 and 5 stored, the new one is 6; with none, it is 1.
        p.numero = (q.next() ? q.value(0).toInt() : 0) + 1;
        p.alta = QDate::currentDate();
        // A negative page becomes 0, which valorPagina stores as NULL.
        p.pagina = std::max(datos.pagina, 0);
        // Unlike modifying, adding normalises the description before cutting it to width.
        p.descripcion = cortarAncho(NormalizarNombre(datos.descripcion), kAnchoDescripcionParrafo);
        p.texto = datos.texto;
        ejecutarSql(c, QStringLiteral("INSERT INTO TITULOSPARRAFOS (%1) VALUES (?, ?, ?, ?, ?, ?)").arg(kColumnasParrafo),
                    {numTit, p.numero, hoy(), valorPagina(p.pagina), p.descripcion, p.texto});
        cerrarCambio(cat, numTit, t, antes, Accion::Insercion, p.descripcion);
    });
    setCatalogoCambiado(true);
    return p;
}

void modificarParrafo(Catalogue &cat, const Parrafo &p, const DatosParrafo &datos)
{
    if (textoParrafoVacio(datos.texto))
        throw OperacionRechazada(Motivo::ParrafoVacio);
    Connection &c = cat.conexion();
    enOperacion(c, [&] {
        // Both the title and the paragraph must still exist, or the operation is rejected.
        const FilaTitulo t = leerTitulo(c, p.numTit);
        buscarParrafo(c, p);
        const QString descripcion = cortarAncho(datos.descripcion, kAnchoDescripcionParrafo);
        // The row is found by its old number and description; ROWS 1 changes at most one row when
        // several share them.
        ejecutarSql(c, QStringLiteral("UPDATE TITULOSPARRAFOS SET NUMPAGINA = ?, DESCRIPCION = ?, TEXTO = ? WHERE %1 ROWS 1")
                           .arg(kUnParrafo),
                    {valorPagina(datos.pagina), descripcion, datos.texto, p.numTit, p.numero, p.descripcion});
        const int n = contarParrafos(c, p.numTit);
        // Passing the current count as the earlier one means the library count is never touched by
        // a modification.
        cerrarCambio(cat, p.numTit, t, n, Accion::Modificacion, descripcion);
    });
    setCatalogoCambiado(true);
}

void borrarParrafo(Catalogue &cat, const Parrafo &p)
{
    Connection &c = cat.conexion();
    enOperacion(c, [&] {
        const FilaTitulo t = leerTitulo(c, p.numTit);
        // The stored row, not the caller's copy, supplies the date, page and description kept in
        // PARBORRADOS.
        const Parrafo g = buscarParrafo(c, p);
        const int antes = contarParrafos(c, p.numTit);
        ejecutarSql(c, QStringLiteral("INSERT INTO PARBORRADOS (NOMTITULO, F_ALTA, F_ELIMINACION, PAGINA, DESCRIPCION) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                    {cortarAncho(t.nombre, kAnchoNomTituloBorrado),
                     g.alta.isValid() ? QVariant(QDateTime(g.alta, QTime())) : nulo(QMetaType::QDateTime), hoy(),
                     valorPagina(g.pagina), cortarAncho(g.descripcion, kAnchoDescripcionBorrado)});
        // A NULL count of deleted paragraphs is taken as 0 before adding one.
        ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET N_NUMPARBORRADOS = COALESCE(N_NUMPARBORRADOS, 0) + 1"));
        ejecutarSql(c, QStringLiteral("DELETE FROM TITULOSPARRAFOS WHERE %1 ROWS 1").arg(kUnParrafo),
                    {p.numTit, p.numero, p.descripcion});
        cerrarCambio(cat, p.numTit, t, antes, Accion::Eliminacion, g.descripcion);
        // The deleted-items dataset is reread only when that module is loaded.
        if (cat.DMBorrados)
            altas::releer({cat.DMBorrados->tabla(QStringLiteral("PARBORRADOS"))});
    });
    // Reached only when enOperacion returns normally, so the flag is set only after a completed
    // operation.
    setCatalogoCambiado(true);
}

} // namespace tomeo
