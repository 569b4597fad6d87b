/*
 * Adds one subject, collection, classification or group. altaElemento first resolves the kind's
 * last-action texts, its datasets and its descriptor, and throws before anything is read for any
 * other kind. The typed name is cut to the narrowest column that stores it, and an empty or
 * existing name returns without writing. Inside one enOperacion call it then inserts the row,
 * takes the number the insert filled in, writes the name, notes, date and last action, raises the
 * kind's summary counters, recomputes the library's percentages and rereads the kind's queries.
 * Only a saved add sets the catalogue-changed flag.
 */
#include "classification/AltaElementos.h"
#include "catalogue_db/AltasComunes.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "statistics/Estadisticas.h"

#include <stdexcept>

namespace tomeo {

using namespace altas;

namespace {

// Pairs a kind with the Spanish and English last-action texts that ultimaAccion writes for it.
struct TextosTipo
{
    TipoElemento tipo;
    TextosAlta ultimaAccion;
};

// The description each kind's add leaves as the last action, before the date.
const TextosTipo kTextos[] = {
    {TipoElemento::Temas, {QStringLiteral("Entrada en Tomeo. Tema insertado en Tomeo el "),
                           QStringLiteral("Entrance in Tomeo. Subject inserted in Tomeo the ")}},
    {TipoElemento::Colecciones, {QStringLiteral("Entrada en Tomeo. Colección insertada en Tomeo el "),
                                 QStringLiteral("Entrance in Tomeo. Collection inserted in Tomeo the ")}},
    {TipoElemento::Clasificaciones, {QStringLiteral("Entrada en Tomeo. Clasificación insertada en Tomeo el "),
                                     QStringLiteral("Entrance in Tomeo. Classification inserted in Tomeo the ")}},
    {TipoElemento::Grupos, {QStringLiteral("Entrada en Tomeo. Grupo insertado en Tomeo el "),
                            QStringLiteral("Entrance in Tomeo. Group inserted in Tomeo the ")}},
};

// Linear search of kTextos. A kind with no entry throws, and altaElemento calls this first, so no
// row is read for it.
const TextosTipo &textos(TipoElemento t)
{
    for (const TextosTipo &x : kTextos)
        if (x.tipo == t)
            return x;
    throw std::invalid_argument("not a subject, collection, classification or group");
}

// Throws when the kind maps to no element kind, is not one of the four, or the catalogue has no
// DMTemColCla module.
ElementDatasets &datasets(Catalogue &cat, TipoElemento t)
{
    const auto k = elementKindDe(t);
    if (!k || !esClasificador(t) || !cat.DMTemColCla)
        throw std::invalid_argument("not a subject, collection, classification or group");
    return cat.DMTemColCla->of(*k);
}

} // namespace

bool esClasificador(TipoElemento t)
{
    return t == TipoElemento::Temas || t == TipoElemento::Colecciones || t == TipoElemento::Clasificaciones
           || t == TipoElemento::Grupos;
}

// Takes the narrower of the kind's own name column and the TITULOS column that holds the element's
// name. A title stores the element by name, so a name longer than that column could not be matched
// from the title.
int anchoNombreElemento(Catalogue &cat, TipoElemento t)
{
    const DescriptorElemento &d = descriptor(t);
    return anchoMinimo(cat, {{d.tabla, d.columnaNombre}, {"TITULOS", d.enTitulo}});
}

ResultadoAlta altaElemento(Catalogue &cat, TipoElemento t, const DatosElemento &datos)
{
    const TextosTipo &tx = textos(t);
    ElementDatasets &e = datasets(cat, t);
    const DescriptorElemento &d = descriptor(t);
    Connection &c = cat.conexion();
    // The name is checked as it would be stored, against the whole table.
    const QString nombre = nombreGuardable(datos.nombre, anchoNombreElemento(cat, t));
    // The name was empty, or became empty once cut to the width: the result is Vacio with number
    // 0.
    if (nombre.isEmpty())
        return {EstadoAlta::Vacio, QString(), 0};
    if (existe(c, QLatin1String(d.tabla), {QLatin1String(d.columnaNombre)}, nombre))
        return {EstadoAlta::Repetido, nombre, 0};
    // Checked before the operation starts, so a refused date writes nothing.
    const QDate fecha = comprobarFecha(datos.fechaAlta);

    int numero = 0;
    enOperacion(c, [&] {
        // The number is taken from the counter and freed numbers as stored now.
        fila(e.gen);
        fila(e.freed);
        Dataset &r = abierto(e.table);
        r.insert();
        // The number is read after insert and before post, so it is the one the insert filled in
        // from the counter row and the freed numbers read just above.
        numero = r.fieldByName(QLatin1String(d.columnaNumero)).asInteger();
        r.fieldByName(QLatin1String(d.columnaNombre)).setAsString(nombre);
        r.fieldByName("NOTAS").setAsString(datos.notas);
        ponerFechaAlta(r, fecha);
        ultimaAccion(cat, r, tx.ultimaAccion);
        r.post();
        // The refresh comes after post so the dataset holds the row as it was stored.
        r.refresh();
        anunciarCambio(c, t, numero);

        Dataset &g = fila(e.gen);
        g.edit();
        // The kind's total and its last-number counter both go up by one.
        sumar(g, d.contadorTotal, 1);
        sumar(g, d.contadorUltimo, 1); // also when the row took a freed number
        g.post();

        // Percentages are recomputed after the counters change, and both query datasets are reread
        // so they list the new row.
        RecalcularPorcentajesLibreria(cat);
        releer({e.query, e.queryPrint});
    });
    setCatalogoCambiado(true);
    return {EstadoAlta::Grabado, nombre, numero};
}

} // namespace tomeo
