/*
 * Builds the SQL text of the catalogue's lists as lists of lines, one function per list, mapping
 * order, filter and show choices through fixed tables. Each choice index passes through dentro
 * first, so an out-of-range value picks the table's first entry. The lines are set into a dataset
 * one after another. Named parameters (:cTema, :cQuery, :nVol ...) are left for the caller to
 * bind, and the param* functions give their names.
 */
#include "catalogue_db/ListSql.h"
#include "catalogue_db/Helpers.h"

namespace tomeo {

QStringList sqlTitulosDeElemento(ElementKind k)
{
    const QString sel = QStringLiteral("Select * From TITULOS");
    const QString ord = QStringLiteral("Order By NOMTIT");
    // Each case returns select, where and order as separate lines; a kind with no case here gets
    // an empty list.
    switch (k) {
    case ElementKind::Tema: return {sel, QStringLiteral("Where (TEMA = :cTema)"), ord};
    case ElementKind::Coleccion: return {sel, QStringLiteral("Where (COLECCION = :cColeccion)"), ord};
    case ElementKind::Clasificacion: return {sel, QStringLiteral("Where (CLASIFICACION = :cClasificacion)"), ord};
    case ElementKind::Grupo: return {sel, QStringLiteral("Where (GRUPO = :cGrupo)"), ord};
    case ElementKind::Autor:
        // The author condition spans three lines: the parenthesis opened in the first closes only
        // in the third, so the lines make sense only joined in this order. One parameter is
        // compared with all fifteen author columns, and containers (IsConte = 'Si') are left out.
        return {sel,
                QStringLiteral("Where ((NOMAUTOR1 = :cAutor) or (NOMAUTOR2 = :cAutor) or (NOMAUTOR3 = :cAutor) or (NOMAUTOR4 = :cAutor) or (NOMAUTOR5 = :cAutor)"),
                QStringLiteral("or (NOMAUTOR6 = :cAutor) or (NOMAUTOR7 = :cAutor) or (NOMAUTOR8 = :cAutor) or (NOMAUTOR9 = :cAutor) or (NOMAUTOR10 = :cAutor)"),
                QStringLiteral("or (NOMAUTOR11 = :cAutor) or (NOMAUTOR12 = :cAutor) or (NOMAUTOR13 = :cAutor) or (NOMAUTOR14 = :cAutor) or (NOMAUTOR15 = :cAutor)) and (IsConte = 'No')"),
                ord};
    case ElementKind::Editorial: return {sel, QStringLiteral("Where (EDITORIAL = :cEditorial) and (IsTitSec = 'No')"), ord};
    }
    return {};
}

QString paramTitulosDeElemento(ElementKind k)
{
    // The descriptor's parameter name, upper-cased.
    return QString::fromLatin1(descriptor(k).parametroTitulos).toUpper();
}

} // namespace tomeo

namespace tomeo {

namespace {
// An order or show index outside 0..count-1 reads as the first item.
int dentro(int eleccion, int count)
{
    // For example, dentro(-1, 3) and dentro(3, 3) both give 0, while dentro(2, 3) gives 2.
    return eleccion >= 0 && eleccion < count ? eleccion : 0;
}
} // namespace

QString lineaOrdenLibros(int orden)
{
    static const char *const lineas[kOrdenesLibros] = {"Order By NUMTIT", "Order By F_ALTA", "Order By NOMTIT"};
    return QLatin1String(lineas[dentro(orden, kOrdenesLibros)]);
}

QStringList sqlLibros(FiltroLibros filtro, int orden)
{
    const QString ord = lineaOrdenLibros(orden);
    // The general list keeps select and order apart; each filter glues the order onto its one line
    // after a trailing space. The read, unread and paragraph filters leave out containers; the
    // notes filter does not. All four filters test the Castilian flags.
    switch (filtro) {
    case FiltroLibros::General:
        return {QStringLiteral("Select * From TITULOS"), ord};
    case FiltroLibros::Leidos:
        return {QStringLiteral("Select * From TITULOS Where LeidoCas = 'Si' and IsConte = 'No' ") + ord};
    case FiltroLibros::NoLeidos:
        return {QStringLiteral("Select * From TITULOS Where LeidoCas = 'No' and IsConte = 'No' ") + ord};
    case FiltroLibros::ConNotas:
        return {QStringLiteral("Select * From TITULOS Where HasNotasCas = 'Si' ") + ord};
    case FiltroLibros::ConParrafos:
        return {QStringLiteral("Select * From TITULOS Where HasParrafCas = 'Si' and IsConte = 'No' ") + ord};
    }
    return {};
}

QStringList sqlElemento(ElementKind k, int orden)
{
    const DescriptorElemento &d = descriptor(k);
    const QString table = QString::fromLatin1(d.tabla), number = QString::fromLatin1(d.columnaNumero),
                  name = QString::fromLatin1(d.columnaNombre);
    // The index matches the order choice: sqlElemento(k, 3) gives "Select * From <table> Order By
    // NUMEROTOTTIT Desc".
    const QString by[kOrdenesElemento] = {number, name, QStringLiteral("F_ALTA"), QStringLiteral("NUMEROTOTTIT Desc")};
    return {QStringLiteral("Select * From %1 Order By %2").arg(table, by[dentro(orden, kOrdenesElemento)])};
}

QString lineaOrdenElemento(ElementKind k, int orden)
{
    const QString line = sqlElemento(k, orden).constFirst();
    // Everything from "Order By" on, such as "Order By NUMEROTOTTIT Desc", so the line always
    // agrees with sqlElemento's text.
    return line.mid(line.indexOf(QLatin1String("Order By")));
}

QStringList sqlAntologias()
{
    return {QStringLiteral("Select * From TITULOS Where IsConte = 'Si' Order By NOMTIT")};
}

QStringList sqlSubtitulos()
{
    // The volume number as well: two containers may share a title.
    return {QStringLiteral("Select * From TITULOS Where NomConte = :cQuery and NUMVOL = :nVol")};
}

QString paramSubtitulos()
{
    return QStringLiteral("cQuery");
}

QString paramVolumenSubtitulos()
{
    return QStringLiteral("nVol");
}

QStringList sqlProcedencias(int orden)
{
    // Both library lists use kOrdenesProcedencias as their count of orders.
    return {dentro(orden, kOrdenesProcedencias) == 0 ? QStringLiteral("Select * From PROCEDLIB Order By PROCEDENCIA")
                                                     : QStringLiteral("Select * From PROCEDLIB Order By NUMLIBROS Desc")};
}

QStringList sqlUbicaciones(int orden)
{
    return {dentro(orden, kOrdenesProcedencias) == 0 ? QStringLiteral("Select * From UBICLIB Order By UBICACION")
                                                     : QStringLiteral("Select * From UBICLIB Order By NUMLIBROS Desc")};
}

QStringList sqlIdiomas(int mostrar, int orden, int idioma)
{
    // Each filter starts with a space so it can follow the table name directly. Example:
    // sqlIdiomas(0, 1, x) gives "Select * From IDIOMAS Where NumTotVol <> 0 Order By NumTotVol
    // Desc".
    static const char *const where[kMostrarIdiomas] = {" Where NumTotVol <> 0", "", " Where NumTotVol = 0"};
    const QString nombre = idioma == IdiomaIng ? QStringLiteral("NomIdiomaIng") : QStringLiteral("NomIdiomaCas");
    const QString by = dentro(orden, kOrdenesIdiomas) == 0 ? nombre : QStringLiteral("NumTotVol Desc");
    return {QStringLiteral("Select * From IDIOMAS") + QLatin1String(where[dentro(mostrar, kMostrarIdiomas)]) +
            QStringLiteral(" Order By ") + by};
}

QStringList sqlPaises(int mostrar, int orden, int idioma)
{
    // Example: show 3 and order 2 give "Select * From PAISES Where NumTotAut <> 0 and NumTotEdi <>
    // 0 Order By NumTotEdi Desc".
    static const char *const where[kMostrarPaises] = {"", " Where NumTotAut <> 0", " Where NumTotEdi <> 0",
                                                      " Where NumTotAut <> 0 and NumTotEdi <> 0"};
    const QString nombre = idioma == IdiomaIng ? QStringLiteral("NomPaisIng") : QStringLiteral("NomPaisCas");
    const QString by[kOrdenesPaises] = {nombre, QStringLiteral("NumTotAut Desc"), QStringLiteral("NumTotEdi Desc")};
    return {QStringLiteral("Select * From PAISES") + QLatin1String(where[dentro(mostrar, kMostrarPaises)]) +
            QStringLiteral(" Order By ") + by[dentro(orden, kOrdenesPaises)]};
}

int ordenesAgenda(ListaAgenda l)
{
    return l == ListaAgenda::Libros || l == ListaAgenda::Autores ? 3 : 2;
}

QStringList sqlAgenda(ListaAgenda l, int orden)
{
    static const char *const libros[] = {"Select * From LIBAGENDA Order By NomTitulo;", "Select * From LIBAGENDA Order By F_Alta;",
                                         "Select * From LIBAGENDA Order By Autor;"};
    static const char *const autores[] = {"Select * From AUTAGENDA Order By NomAutor;", "Select * From AUTAGENDA Order By F_Alta;",
                                          "Select * From AUTAGENDA Order By Tema;"};
    static const char *const temas[] = {"Select * From TEMAGENDA Order By NomTema;", "Select * From TEMAGENDA Order By F_Alta;"};
    static const char *const personal[] = {"Select * From PERAGENDA Order By NomAsunto;", "Select * From PERAGENDA Order By F_Alta;"};
    // Clamped to this list's own count, so the two-entry tables are never indexed at 2: order 2
    // for Temas reads as 0.
    const int i = dentro(orden, ordenesAgenda(l));
    switch (l) {
    case ListaAgenda::Libros: return {QLatin1String(libros[i])};
    case ListaAgenda::Autores: return {QLatin1String(autores[i])};
    case ListaAgenda::Temas: return {QLatin1String(temas[i])};
    case ListaAgenda::Personal: return {QLatin1String(personal[i])};
    }
    return {};
}

} // namespace tomeo
