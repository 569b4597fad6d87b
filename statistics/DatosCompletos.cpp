/*
 * Reads the current row of a titles, authors or editorials dataset into a DatosCompletos record of
 * display strings, and builds link targets from web and e-mail values. The helper columnas picks a
 * fixed column set for each kind. leerDatosCompletos reads the plain columns by name and the
 * per-language ones through columnaIdioma with the given language, and for titles also joins the
 * author columns. texto turns each value into display text. An inactive dataset, or one with no
 * current record, gives an empty result.
 */
#include "statistics/DatosCompletos.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"

#include <QDateTime>

#include <initializer_list>
#include <stdexcept>

namespace tomeo {

namespace {

struct Columnas
{
    std::initializer_list<const char *> simples;
    std::initializer_list<const char *> porIdioma; // without the suffix
    // Set to nullptr when the kind has no web or e-mail column, so leerDatosCompletos leaves those
    // fields empty.
    const char *web, *email;
};

const Columnas &columnas(TipoElemento tipo)
{
    static const Columnas libros{{"NOMTIT", "NOMCONTE", "ISBN", "EDITORIAL", "NUMEDI", "ANOEDI", "PROCEDENCIA", "PRECIO",
                                  "UBICACION", "NUMPAGINAS", "F_ALTA", "COLECCION", "F_UCONT", "TEMA", "CLASIFICACION",
                                  "GRUPO", "F_EMPEZADO", "F_TERMINADO", "NOTAS", "NUMPARRAFOS"},
                                 {"NOMIDIOMA", "LEIDO", "NOMCALIF", "HASNOTAS", "HASPARRAF"},
                                 nullptr,
                                 nullptr};
    static const Columnas autores{{"NOMAUTOR", "NUMEROTOTTIT", "NUMEROTOTBIO", "F_ALTA", "F_UCONT", "ANONAC", "ANOFAL",
                                   "APCORREOS"},
                                  {"PAIS"},
                                  "WEBAUTOR",
                                  "EMAILAUTOR"};
    static const Columnas editoriales{{"NOMEDITOR", "NUMEROTOTTIT", "F_ALTA", "F_UCONT", "CIUDAD", "DIRECCION", "TELEFONO",
                                       "APCORREOS", "CODPOSTAL"},
                                      {"PAIS"},
                                      "WEBEDITOR",
                                      "EMAILEDITOR"};
    switch (tipo) {
    case TipoElemento::Libros: return libros;
    case TipoElemento::Autores: return autores;
    case TipoElemento::Editoriales: return editoriales;
    // Any other kind throws std::invalid_argument, which passes straight out of
    // leerDatosCompletos.
    default: throw std::invalid_argument("this kind has no complete-data window");
    }
}

QString texto(Dataset &ds, const QString &columna)
{
    const QVariant v = ds.value(columna);
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
        const QDateTime d = v.toDateTime();
        // Invalid dates, and those esFechaVacia treats as empty, are shown blank rather than
        // formatted.
        return !d.isValid() || esFechaVacia(d) ? QString() : d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(v.toDouble());
    default: break;
    }
    // Checked after the type switch, so a NUMEROTOT column held as a double is formatted by
    // QString::number and gets no thousands grouping.
    if (columna.startsWith(QLatin1String("NUMEROTOT")))
        return FormatearMiles(v.toLongLong());
    return v.toString();
}

} // namespace

QString lineaAutores(Dataset &titulos)
{
    QStringList r;
    if (!titulos.isActive() || titulos.recNo() < 0)
        return {};
    // Stops at the first blank name, so later names are dropped: with authors 1 and 2 filled, 3
    // blank and 4 filled, the result is "A, B".
    for (int i = 1; i <= 15; ++i) {
        const QString a = titulos.fieldByName(QStringLiteral("NOMAUTOR%1").arg(i)).asString();
        if (a.trimmed().isEmpty())
            break;
        r << a;
    }
    return r.join(QStringLiteral(", "));
}

DatosCompletos leerDatosCompletos(Dataset &lista, TipoElemento tipo, int idioma)
{
    const Columnas &c = columnas(tipo);
    DatosCompletos d;
    if (!lista.isActive() || lista.recNo() < 0)
        return d;
    // Only set once a row is read; when it stays false, every other field is empty too.
    d.hay = true;
    for (const char *col : c.simples)
        d.valores.insert(QLatin1String(col), texto(lista, QLatin1String(col)));
    for (const char *col : c.porIdioma)
        d.valores.insert(QLatin1String(col), texto(lista, columnaIdioma(QLatin1String(col), idioma)));
    if (tipo == TipoElemento::Libros)
        d.autores = lineaAutores(lista);
    if (c.web)
        d.web = lista.fieldByName(QLatin1String(c.web)).asString().trimmed();
    if (c.email)
        d.email = lista.fieldByName(QLatin1String(c.email)).asString().trimmed();
    return d;
}

QString direccionWeb(const QString &web)
{
    const QString w = web.trimmed();
    if (w.isEmpty())
        return {};
    return w.contains(QLatin1String("://")) ? w : QStringLiteral("http://") + w;
}

QString direccionCorreo(const QString &email)
{
    const QString m = email.trimmed();
    // Whitespace-only input gives an empty string, never a bare "mailto:".
    return m.isEmpty() ? QString() : QStringLiteral("mailto:") + m;
}

} // namespace tomeo
