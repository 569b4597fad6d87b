#pragma once
// Reader of Goodreads' "library export" CSV.
#include "exchange/Registro.h"

#include <QByteArray>
#include <memory>

namespace tomeo {

std::unique_ptr<Importador> crearImportadorGoodreads();

// Whether the first bytes of a file look like a Goodreads export (its header).
bool pareceGoodreads(const QByteArray &inicio);

} // namespace tomeo
