/*
 * Renames, counts and deletes the entries of four reference lists: languages, countries, origins
 * and locations. A small table gives each list its table, its name column or the base of its seven
 * language columns, whether it is multilingual, and the history its deletions go to. Every public
 * function except esListaReferencia first resolves the list through lista(), so any other kind
 * throws std::invalid_argument before the catalogue is read. Reads run inside a ReadScope and
 * changes inside enOperacion. Each change ends by announcing itself, recomputing the list's
 * statistics and refreshing the open datasets, and it sets the catalogue-changed flag only when
 * the result is Hecho.
 */
#include "authors/ListasReferencia.h"
#include "catalogue_db/Rechazos.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/AltasComunes.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/DataModules.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/U_DMBorrados.h"
#include "catalogue_db/U_DMTitAndPUIP.h"
#include "maintenance/Historial.h"
#include "statistics/Estadisticas.h"

#include <QSqlQuery>
#include <stdexcept>

namespace tomeo {

namespace {

struct Lista
{
    TipoElemento tipo;
    const char *tabla;
    // With multilingue set, the real columns are this base plus each suffix of kSufijos; without
    // it, this is the one column, which is both name and key.
    const char *base; // the name column, or the base of the seven (NOMIDIOMA, NOMPAIS)
    bool multilingue;
    Historial historial;
};

// A linear search over the four entries. The array is function-static and lives as long as the
// program, so the returned reference stays valid.
const Lista &lista(TipoElemento t)
{
    static const Lista listas[] = {
        {TipoElemento::Idiomas, "IDIOMAS", "NOMIDIOMA", true, Historial::Idiomas},
        {TipoElemento::Paises, "PAISES", "NOMPAIS", true, Historial::Paises},
        {TipoElemento::Procedencias, "PROCEDLIB", "PROCEDENCIA", false, Historial::Procedencias},
        {TipoElemento::Ubicaciones, "UBICLIB", "UBICACION", false, Historial::Ubicaciones},
    };
    for (const Lista &l : listas)
        if (l.tipo == t)
            return l;
    throw std::invalid_argument("not a language, country, origin or location");
}

// The key column: the Castilian name of languages and countries.
QString columnaClave(const Lista &l)
{
    // Example: languages give NOMIDIOMA + CAS = NOMIDIOMACAS; origins give PROCEDENCIA itself, so
    // for single-name lists renaming also changes the key.
    return l.multilingue ? QLatin1String(l.base) + QLatin1String("CAS") : QLatin1String(l.base);
}

// The column a rename writes: columnaIdioma's column for English when idioma is IdiomaIng, and for
// Castilian in every other case. Only those two of the seven are ever edited here.
QString columnaEn(const Lista &l, int idioma)
{
    return l.multilingue ? columnaIdioma(QLatin1String(l.base), idioma == IdiomaIng ? IdiomaIng : IdiomaCas)
                         : QLatin1String(l.base);
}

// The names of the element's row (seven, or one), in stored order; throws when
// it is no longer there. The engine ignores trailing blanks: the key is confirmed here.
QStringList leerNombres(Connection &c, const Lista &l, const QString &clave)
{
    // The seven columns are listed in kSufijos order, so position i of the result is suffix i;
    // callers pick a name by IdiomaCas or IdiomaIng as an index.
    QStringList cols;
    if (l.multilingue)
        for (const char *s : kSufijos)
            cols << QLatin1String(l.base) + QLatin1String(s);
    else
        cols << QLatin1String(l.base);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(cols.join(QStringLiteral(", ")),
                                                                                    QLatin1String(l.tabla), columnaClave(l)),
                              {clave});
    while (q.next()) {
        if (q.value(0).toString() != clave)
            continue;
        QStringList r;
        for (int i = 0; i < cols.size(); ++i)
            r << q.value(i).toString();
        return r;
    }
    // Also reached when the only matching rows differed from clave in trailing blanks.
    throw OperacionRechazada(Motivo::ElementoYaNoEsta);
}

// Takes the first column of the first row as an int; when the query returns no row, the result is
// 0.
int contar(Connection &c, const QString &sql, const QString &valor)
{
    QSqlQuery q = ejecutarSql(c, sql, {valor});
    return q.next() ? q.value(0).toInt() : 0;
}

void recalcular(Catalogue &cat, TipoElemento t)
{
    switch (t) {
    case TipoElemento::Idiomas: RecalcularDatosIdiomas(cat); break;
    case TipoElemento::Paises: RecalcularDatosPaises(cat); break;
    case TipoElemento::Procedencias: RecalcularProcedencias(cat); break;
    // Any kind that reaches this branch recomputes locations; callers pass only kinds that lista()
    // accepted.
    default: RecalcularUbicaciones(cat); break;
    }
}

// Null pointers and datasets that are not open are skipped, so data modules or tables not in use
// cost nothing.
void releerAbiertos(std::initializer_list<Dataset *> ds)
{
    for (Dataset *d : ds)
        if (d && d->isActive())
            d->refresh();
}

} // namespace

// Repetido maps to the Repetido notice and EnUso to Borrado; every other state, including Hecho
// and SinCambios, maps to Vacio.
Situacion ResultadoReferencia::situacion() const
{
    switch (estado) {
    case EstadoReferencia::Repetido: return Situacion::Repetido;
    case EstadoReferencia::EnUso: return Situacion::Borrado;
    default: return Situacion::Vacio;
    }
}

bool esListaReferencia(TipoElemento tipo)
{
    return tipo == TipoElemento::Idiomas || tipo == TipoElemento::Paises || tipo == TipoElemento::Procedencias ||
           tipo == TipoElemento::Ubicaciones;
}

int anchoNombreReferencia(Catalogue &cat, TipoElemento tipo)
{
    // lista() is called here so that other kinds throw; its tipo is the one passed in.
    switch (lista(tipo).tipo) {
    case TipoElemento::Idiomas: return anchoNombreIdioma(cat);
    case TipoElemento::Paises: return anchoNombrePais(cat);
    case TipoElemento::Procedencias: return anchoNombreProcedencia(cat);
    default: return anchoNombreUbicacion(cat);
    }
}

QString nombreReferencia(Catalogue &cat, TipoElemento tipo, const QString &clave, int idioma)
{
    const Lista &l = lista(tipo);
    Connection &c = cat.conexion();
    ReadScope rs(c);
    try {
        const QStringList n = leerNombres(c, l, clave);
        // The name is taken by position among the seven: ING for English, CAS otherwise.
        // Single-name lists return their only name.
        return l.multilingue ? n.value(idioma == IdiomaIng ? IdiomaIng : IdiomaCas) : n.value(0);
    } catch (const std::invalid_argument &) {
        return QString();
    }
}

ResultadoReferencia contadoresReferencia(Catalogue &cat, TipoElemento tipo, const QString &clave)
{
    const Lista &l = lista(tipo);
    Connection &c = cat.conexion();
    ReadScope rs(c);
    // Languages and the other lists select a literal 0 as the second column, so value(1) always
    // exists and editoriales stays 0 for them.
    const QString cols = tipo == TipoElemento::Paises    ? QStringLiteral("NUMTOTAUT, NUMTOTEDI")
                         : tipo == TipoElemento::Idiomas ? QStringLiteral("NUMTOTVOL, 0")
                                                         : QStringLiteral("NUMLIBROS, 0");
    QSqlQuery q = ejecutarSql(
        c, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(cols, QLatin1String(l.tabla), columnaClave(l)), {clave});
    ResultadoReferencia r{EstadoReferencia::Hecho, clave};
    // When no row has the key, every count stays 0 and the result stays Hecho.
    if (q.next()) {
        (tipo == TipoElemento::Paises ? r.autores : r.libros) = q.value(0).toInt();
        r.editoriales = q.value(1).toInt();
    }
    if (r.libros > 0 || r.autores > 0 || r.editoriales > 0)
        r.estado = EstadoReferencia::EnUso;
    return r;
}

ResultadoReferencia modificarReferencia(Catalogue &cat, TipoElemento tipo, const QString &clave, const QString &tecleado,
                                        int idioma)
{
    const Lista &l = lista(tipo);
    Connection &c = cat.conexion();
    // Normalised and cut to the kind's width before any transaction; an empty result is refused
    // without touching the catalogue.
    const QString nuevo = altas::nombreGuardable(tecleado, anchoNombreReferencia(cat, tipo));
    if (nuevo.isEmpty())
        return {EstadoReferencia::Vacio, QString()};
    const QString col = columnaEn(l, idioma);
    // The index of the edited name among the seven, matching col.
    const int sufijo = idioma == IdiomaIng ? IdiomaIng : IdiomaCas;
    ResultadoReferencia r{EstadoReferencia::Hecho, nuevo};
    enOperacion(c, [&] {
        const QStringList nombres = leerNombres(c, l, clave);
        const QString viejo = nombres.value(l.multilingue ? sufijo : 0);
        // The comparison is exact, so a change of letter case alone is still written.
        if (viejo == nuevo) {
            r.estado = EstadoReferencia::SinCambios;
            return;
        }
        // This check runs after SinCambios, so an element keeping its own name is never reported
        // as repeated. It looks at the edited column across the whole table.
        if (altas::existe(c, QLatin1String(l.tabla), {col}, nuevo)) {
            r.estado = EstadoReferencia::Repetido;
            return;
        }
        // The element's own row is updated first, found by the old key.
        ejecutarSql(c, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(QLatin1String(l.tabla), col, columnaClave(l)),
                    {nuevo, clave});
        // Every row that names it, found by the key the lists count it by.
        auto llevar = [&](const char *tabla, const QString &columna, const QString &columnaClave, TipoElemento t) {
            QSqlQuery q = ejecutarSql(
                c, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(QLatin1String(tabla), columna, columnaClave),
                {nuevo, l.multilingue ? clave : viejo});
            // The referring kind is announced only when some of its rows changed.
            if (q.numRowsAffected() > 0)
                anunciarCambio(c, t);
        };
        const QString s = QLatin1String(kSufijos[sufijo]);
        switch (tipo) {
        case TipoElemento::Idiomas:
            llevar("TITULOS", QStringLiteral("NOMIDIOMA") + s, QStringLiteral("NOMIDIOMACAS"), TipoElemento::Libros);
            break;
        case TipoElemento::Paises:
            llevar("AUTORES", QStringLiteral("PAIS") + s, QStringLiteral("PAISCAS"), TipoElemento::Autores);
            llevar("EDITORIALES", QStringLiteral("PAIS") + s, QStringLiteral("PAISCAS"), TipoElemento::Editoriales);
            break;
        // Origins and locations are held in TITULOS under the same column name as in their own
        // list, used both to set and to find.
        default: llevar("TITULOS", col, col, TipoElemento::Libros); break;
        }
        anunciarCambio(c, tipo);
        recalcular(cat, tipo);
        TDM_TitAnd_PUIP &dm = *cat.DM_TitAnd_PUIP;
        // Refreshed after the recomputation, so open datasets read the recomputed values.
        releerAbiertos({dm.T_TITULOS, dm.T_IDIOMAS, dm.Q_IDIOMAS, dm.T_PAISES, dm.Q_PAISES, dm.T_PROCEDENCIA,
                        dm.Q_PROCEDENCIA, dm.T_UBICACION, dm.Q_UBICACION});
        if (tipo == TipoElemento::Paises && cat.DMTomeo)
            releerAbiertos({cat.DMTomeo->T_AUTORES, cat.DMTomeo->T_EDITORIALES});
    });
    // SinCambios and Repetido return from the lambda with nothing written, so only Hecho sets the
    // flag.
    if (r.hecho())
        setCatalogoCambiado(true);
    return r;
}

ResultadoReferencia borrarReferencia(Catalogue &cat, TipoElemento tipo, const QString &clave)
{
    const Lista &l = lista(tipo);
    const DescriptorHistorial &h = descriptorHistorial(l.historial);
    Connection &c = cat.conexion();
    ResultadoReferencia r{EstadoReferencia::Hecho, clave};
    enOperacion(c, [&] {
        // The names are read first: they fill the history row, and the read throws when the
        // element is already gone.
        const QStringList nombres = leerNombres(c, l, clave);
        // Whatever the counters say, rows that still name it keep it.
        if (tipo == TipoElemento::Paises) {
            r.autores = contar(c, QStringLiteral("SELECT COUNT(*) FROM AUTORES WHERE PAISCAS = ?"), clave);
            r.editoriales = contar(c, QStringLiteral("SELECT COUNT(*) FROM EDITORIALES WHERE PAISCAS = ?"), clave);
        } else {
            // Titles are counted by the list's key column, for example TITULOS.NOMIDIOMACAS for
            // languages or TITULOS.UBICACION for locations.
            r.libros = contar(c, QStringLiteral("SELECT COUNT(*) FROM TITULOS WHERE %1 = ?").arg(columnaClave(l)), clave);
        }
        if (r.libros > 0 || r.autores > 0 || r.editoriales > 0) {
            r.estado = EstadoReferencia::EnUso;
            return;
        }

        QStringList cols, marcas;
        QVariantList valores;
        // The history row takes the history's name column plus each suffix with the seven names,
        // or its one name, then today as F_ELIMINACION; one placeholder is added per column so the
        // counts match.
        if (l.multilingue)
            for (int i = 0; i < 7; ++i) {
                cols << QLatin1String(h.columnaNombre) + QLatin1String(kSufijos[i]);
                valores << nombres.value(i);
            }
        else {
            cols << QLatin1String(h.columnaNombre);
            valores << nombres.value(0);
        }
        cols << QStringLiteral("F_ELIMINACION");
        valores << hoy();
        for (int i = 0; i < cols.size(); ++i)
            marcas << QStringLiteral("?");
        ejecutarSql(c, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(QLatin1String(h.tabla), cols.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                    valores);
        // COALESCE lets a NULL counter start from 0.
        ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET %1 = COALESCE(%1, 0) + 1").arg(QLatin1String(h.contador)));
        ejecutarSql(c, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(l.tabla), columnaClave(l)), {clave});
        // Builds a decrement that never goes below zero: 5 becomes 4, while 0 or NULL becomes 0.
        auto bajar = [](const char *col) {
            return QStringLiteral("%1 = CASE WHEN COALESCE(%1, 0) > 0 THEN %1 - 1 ELSE 0 END").arg(QLatin1String(col));
        };
        // Only languages and countries have global totals to lower; origins and locations have
        // none.
        if (tipo == TipoElemento::Idiomas)
            ejecutarSql(c, QStringLiteral("UPDATE IDIGEN SET %1, %2").arg(bajar("N_TOTIDI"), bajar("N_TOTIDIWITHOUTBOOKS")));
        else if (tipo == TipoElemento::Paises)
            ejecutarSql(c, QStringLiteral("UPDATE PAISGEN SET %1").arg(bajar("N_TOTPAISES")));
        anunciarCambio(c, tipo);
        recalcular(cat, tipo);
        TDM_TitAnd_PUIP &dm = *cat.DM_TitAnd_PUIP;
        releerAbiertos({dm.T_LIBGEN, dm.T_IDIGEN, dm.T_PAISGEN, dm.T_IDIOMAS, dm.Q_IDIOMAS, dm.T_PAISES, dm.Q_PAISES,
                        dm.T_PROCEDENCIA, dm.Q_PROCEDENCIA, dm.T_UBICACION, dm.Q_UBICACION});
        // The deletion history view is refreshed only when that data module exists.
        if (cat.DMBorrados)
            releerAbiertos({cat.DMBorrados->tabla(QLatin1String(h.tabla))});
    });
    if (r.hecho())
        setCatalogoCambiado(true);
    return r;
}

} // namespace tomeo
