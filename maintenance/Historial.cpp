/*
 * Reads and clears the catalogue's histories, and reads the last contact of a title or an element,
 * each value as it is now beside its ANT twin. Each history is reached through its descriptor: a
 * counter column in LIBGEN, and a table whose lists live in DMBorrados. Clearing deletes the table
 * and zeroes the counter inside one engine operation, then rereads any open dataset that shows
 * them. For the last contact, camposDe fixes one order of fields: leerUltimoContacto builds its
 * SELECT in that order and walks the row in the same order, and etiquetasContacto gives the labels
 * in that order.
 */
#include "maintenance/Historial.h"
#include "catalogue_db/Numeros.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

namespace tomeo {

namespace {

// Turns the descriptors' Latin-1 table and column names into QString for the SQL texts.
QString L(const char *s) { return QString::fromLatin1(s); }

// Only an active dataset is refreshed; a closed one reads the new rows whenever it is next opened.
void releer(Dataset *d)
{
    if (d && d->isActive())
        d->refresh();
}

// A value of the last contact: `columna` and its ANT twin; per-language ones
// take the interface language's suffix first.
struct CampoContacto
{
    // The untranslated label, marked in the tomeo::TF_LastCont context and translated only where
    // it is shown.
    const char *etiqueta;
    const char *columna;
    // When set, the column's name goes through columnaIdioma with the interface language before it
    // and its ANT twin are read.
    bool porIdioma = false;
};

// The order of each list is the order of the columns read and of the values returned. Any kind
// without a list throws, so callers check tieneUltimoContacto first.
const QList<CampoContacto> &camposDe(TipoElemento t)
{
    static const QList<CampoContacto> titulos = {
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Editorial"), "EDITORIAL"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Número de edición"), "NUMEDI"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Año de edición"), "ANOEDI"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Procedencia"), "PROCEDENCIA"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Ubicación"), "UBICACION"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Fecha de alta"), "F_ALTA"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Precio"), "PRECIO"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Calificación"), "NOMCALIF", true},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Idioma"), "NOMIDIOMA", true},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Leído"), "LEIDO", true},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Número de páginas"), "NUMPAGINAS"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Empezado"), "F_EMPEZADO"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Con notas"), "HASNOTAS", true},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Terminado"), "F_TERMINADO"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Con párrafos"), "HASPARRAF", true},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Número de párrafos"), "NUMPARRAFOS"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Tema"), "TEMA"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Colección"), "COLECCION"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Clasificación"), "CLASIFICACION"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Grupo"), "GRUPO"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Notas"), "NOTAS"},
    };
    static const QList<CampoContacto> temas = {
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Tema"), "NOMTEMA"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Fecha de alta"), "F_ALTA"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Número de títulos"), "NUMEROTOTTIT"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Notas"), "NOTAS"},
    };
    static const QList<CampoContacto> colecciones = {
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Colección"), "NOMCOL"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Fecha de alta"), "F_ALTA"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Número de títulos"), "NUMEROTOTTIT"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Notas"), "NOTAS"},
    };
    static const QList<CampoContacto> clasificaciones = {
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Clasificación"), "NOMCLA"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Fecha de alta"), "F_ALTA"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Número de títulos"), "NUMEROTOTTIT"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Notas"), "NOTAS"},
    };
    static const QList<CampoContacto> grupos = {
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Grupo"), "NOMGRU"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Fecha de alta"), "F_ALTA"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Número de títulos"), "NUMEROTOTTIT"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Notas"), "NOTAS"},
    };
    static const QList<CampoContacto> autores = {
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Autor"), "NOMAUTOR"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Fecha de alta"), "F_ALTA"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Número de títulos"), "NUMEROTOTTIT"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Títulos en bibliografía"), "NUMEROTOTBIO"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "País"), "PAIS", true},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Apartado de correos"), "APCORREOS"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Año de nacimiento"), "ANONAC"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Año de fallecimiento"), "ANOFAL"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Web"), "WEBAUTOR"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "E-mail"), "EMAILAUTOR"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Notas"), "NOTAS"},
    };
    static const QList<CampoContacto> editoriales = {
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Editorial"), "NOMEDITOR"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Fecha de alta"), "F_ALTA"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Número de títulos"), "NUMEROTOTTIT"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Dirección"), "DIRECCION"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Ciudad"), "CIUDAD"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Código postal"), "CODPOSTAL"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Teléfono"), "TELEFONO"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Apartado de correos"), "APCORREOS"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "País"), "PAIS", true},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Web"), "WEBEDITOR"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "E-mail"), "EMAILEDITOR"},
        {QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Notas"), "NOTAS"},
    };
    switch (t) {
    case TipoElemento::Libros: return titulos;
    case TipoElemento::Temas: return temas;
    case TipoElemento::Colecciones: return colecciones;
    case TipoElemento::Clasificaciones: return clasificaciones;
    case TipoElemento::Grupos: return grupos;
    case TipoElemento::Autores: return autores;
    case TipoElemento::Editoriales: return editoriales;
    // std::invalid_argument reaches the caller; no empty list is returned.
    default: throw std::invalid_argument("this kind keeps no last contact");
    }
}

// A stored value as the window shows it: no date and null show nothing.
QString texto(const QVariant &v)
{
    // A null value shows as empty text, whatever its type.
    if (v.isNull())
        return {};
    // Dates become dd/MM/yyyy. An empty date (esFechaVacia) shows nothing, just as null does.
    switch (v.metaType().id()) {
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        return esFechaVacia(d) ? QString() : d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    case QMetaType::QDate:
        return esFechaVacia(v.toDate()) ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::Double:
    case QMetaType::Float:
        // In the interface language's notation ("21,77" in Castilian).
        return localeIdioma().toString(v.toDouble(), 'g', 15);
    default:
        // Integers, strings and any other type use QVariant's own conversion.
        return v.toString();
    }
}

// The authors line: slots in order, stopping at the first empty one.
QString lineaAutores(const QStringList &huecos)
{
    QStringList nombres;
    // Slots "Ana", "", "Luis" give "Ana": a name after the first blank slot is never shown.
    for (const QString &h : huecos) {
        if (h.trimmed().isEmpty())
            break;
        nombres << h.trimmed();
    }
    return nombres.join(QStringLiteral(", "));
}

// Titles have fifteen author slots now, but only the first six of their ANT twins are shown.
constexpr const char *kEtiquetaAutores = QT_TRANSLATE_NOOP("tomeo::TF_LastCont", "Autor/es");
constexpr int kHuecosAutor = 15;
constexpr int kHuecosAutorAnt = 6;

} // namespace

// Per-language histories take the language's suffix through columnaIdioma. Others use the
// descriptor's column as it stands.
QString columnaNombreHistorial(Historial h, int idioma)
{
    const DescriptorHistorial &d = descriptorHistorial(h);
    return d.multilingue ? columnaIdioma(L(d.columnaNombre), idioma) : L(d.columnaNombre);
}

// A NULL counter reads 0 through COALESCE, and so does a LIBGEN with no row.
int contadorHistorial(Catalogue &cat, Historial h)
{
    Connection &c = cat.conexion();
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT COALESCE(%1, 0) FROM LIBGEN").arg(L(descriptorHistorial(h).contador)));
    return q.next() ? q.value(0).toInt() : 0;
}

// Null when there is no DMBorrados or it has no list for this table. Closing and opening again
// reruns the list's query, so the caller always gets fresh rows.
Dataset *listaHistorial(Catalogue &cat, Historial h)
{
    if (!cat.DMBorrados)
        return nullptr;
    Dataset *q = cat.DMBorrados->lista(L(descriptorHistorial(h).tabla));
    if (!q)
        return nullptr;
    q->close();
    q->open();
    return q;
}

void limpiarHistorial(Catalogue &cat, Historial h)
{
    const DescriptorHistorial &d = descriptorHistorial(h);
    Connection &c = cat.conexion();
    // All of the steps run in one engine operation. The datasets are reread only after the DELETE
    // and the UPDATE have run.
    enOperacion(c, [&] {
        // The whole table, not what a list shows of it; the counter is set, not
        // lowered, so one out of step with the table comes back to 0 too.
        ejecutarSql(c, QStringLiteral("DELETE FROM %1").arg(L(d.tabla)));
        ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET %1 = 0").arg(L(d.contador)));
        // Announced as a change to titles, since the counters sit in LIBGEN.
        anunciarCambio(c, TipoElemento::Libros);
        if (cat.DMBorrados) {
            releer(cat.DMBorrados->tabla(L(d.tabla)));
            releer(cat.DMBorrados->lista(L(d.tabla)));
        }
        if (cat.DM_TitAnd_PUIP)
            releer(cat.DM_TitAnd_PUIP->T_LIBGEN);
    });
    // Set once enOperacion has returned. It is never reached when the operation throws.
    setCatalogoCambiado(true);
}

bool tieneUltimoContacto(TipoElemento t)
{
    // Titles always have a last contact. Other kinds have one only when elementKindDe maps them.
    return t == TipoElemento::Libros || elementKindDe(t).has_value();
}

// For titles the authors label comes first, matching the value leerUltimoContacto puts first.
QList<const char *> etiquetasContacto(TipoElemento t)
{
    QList<const char *> r;
    if (t == TipoElemento::Libros)
        r << kEtiquetaAutores;
    for (const CampoContacto &f : camposDe(t))
        r << f.etiqueta;
    return r;
}

UltimoContacto leerUltimoContacto(Catalogue &cat, TipoElemento t, int numero, int idioma)
{
    const DescriptorElemento &d = descriptor(t);
    const QList<CampoContacto> &campos = camposDe(t);
    const bool libro = t == TipoElemento::Libros;

    // The columns read, in this order: name, the last action, each value and its
    // ANT twin, then (titles) the author slots and their twins.
    QStringList cols{L(d.columnaNombre), QStringLiteral("F_UCONT"), columnaIdioma(QStringLiteral("LABELLASTCONT"), idioma),
                     columnaIdioma(QStringLiteral("LASTCONT"), idioma)};
    for (const CampoContacto &f : campos) {
        const QString col = f.porIdioma ? columnaIdioma(L(f.columna), idioma) : L(f.columna);
        cols << col << col + QStringLiteral("ANT");
    }
    if (libro)
        for (int i = 1; i <= kHuecosAutor; ++i)
            cols << QStringLiteral("NOMAUTOR%1").arg(i) << QStringLiteral("NOMAUTOR%1ANT").arg(i);

    Connection &c = cat.conexion();
    ReadScope rs(c);
    // One row by element number, bound as a parameter. The columns are 0 name, 1 F_UCONT, 2 label,
    // 3 description, then the value pairs, then the author pairs.
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                     .arg(cols.join(QStringLiteral(", ")), L(d.tabla), L(d.columnaNumero)),
                              {numero});
    UltimoContacto r;
    // No such element gives an UltimoContacto with no values and the default number.
    if (!q.next())
        return r;
    r.numero = numero;
    r.nombre = q.value(0).toString();
    // A null F_UCONT or an empty date leaves fecha unset.
    if (const QVariant f = q.value(1); !f.isNull() && !esFechaVacia(f.toDateTime()))
        r.fecha = f.toDateTime().date();
    r.accion = q.value(2).toString();
    r.descripcion = q.value(3).toString();

    // Index 4 is the first current value. Each field takes two columns, current then ANT.
    int i = 4;
    if (libro) {
        // The author pairs follow every field pair. For titles, 21 fields put base at 4 + 42 = 46.
        // Slot k is then at 46 + 2k and its twin at 47 + 2k, so the last slot, k = 14, reads 74
        // and 75.
        const int base = i + 2 * int(campos.size());
        QStringList actuales, anteriores;
        bool difiere = false;
        for (int k = 0; k < kHuecosAutor; ++k) {
            const QString a = q.value(base + 2 * k).toString().trimmed();
            const QString b = q.value(base + 2 * k + 1).toString().trimmed();
            actuales << a;
            // Only six previous slots go into the shown line. The comparison below still covers
            // all fifteen pairs.
            if (k < kHuecosAutorAnt)
                anteriores << b;
            difiere = difiere || a != b;
        }
        ValorContacto v{kEtiquetaAutores, lineaAutores(anteriores), lineaAutores(actuales)};
        // Changed only when there was a previous line and at least one slot pair differs. The
        // comparison uses trimmed text, so spacing alone counts as no change.
        v.cambiado = !v.anterior.isEmpty() && difiere;
        r.valores << v;
    }
    for (const CampoContacto &f : campos) {
        // Column i is the current value and column i + 1 its ANT twin, both shown as the window
        // shows them.
        ValorContacto v{f.etiqueta, texto(q.value(i + 1)), texto(q.value(i))};
        // An empty previous value never counts as changed, even when the current one differs.
        v.cambiado = !v.anterior.isEmpty() && v.anterior != v.actual;
        r.valores << v;
        i += 2;
    }
    return r;
}

} // namespace tomeo
