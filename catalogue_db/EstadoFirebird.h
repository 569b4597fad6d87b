#pragma once
// The engine's own words for a failed call of its client library.
#include <QString>
#include <ibase.h>

namespace tomeo {

// Every message of a status vector, joined by `separador`.
QString textoEstadoFirebird(const ISC_STATUS *status, const QString &separador = QStringLiteral(" "));

} // namespace tomeo
