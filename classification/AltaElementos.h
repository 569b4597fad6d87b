#pragma once
// Adding subjects, collections, classifications and groups. One add is one
// operation: the new row (its number the smallest freed one or the next after
// the last), the kind's summary counters, the last-action texts and the
// library's percentages. A refused name writes nothing.
//
// Errors: a refused name is a result (EstadoAlta); a database failure throws
// DatabaseError and a date of entry after today std::invalid_argument (the
// window refuses it first). Nothing of a failed add stays.
#include "authors/AltasReferencia.h"
#include "catalogue_db/TiposElemento.h"

#include <QDate>
#include <QString>

namespace tomeo {

class Catalogue;

struct DatosElemento
{
    QString nombre;  // as typed
    QDate fechaAlta; // not given (invalid): today
    QString notas;
};

// The four kinds this adds.
bool esClasificador(TipoElemento t);

// Width a name of the kind may have: the narrowest column that stores it (the
// kind's table and the titles' column naming it). Groups: 30.
int anchoNombreElemento(Catalogue &cat, TipoElemento t);

// Throws std::invalid_argument for a kind that is not one of the four.
ResultadoAlta altaElemento(Catalogue &cat, TipoElemento t, const DatosElemento &datos);

} // namespace tomeo
