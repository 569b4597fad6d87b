#pragma once
// Reader of the CSV that Tellico exports from a book collection.
#include "exchange/Registro.h"

#include <QByteArray>
#include <memory>

namespace tomeo {

std::unique_ptr<Importador> crearImportadorTellicoCsv();

// Whether the first line is the header Tellico writes for books: its field
// titles ("Title", "Author", "ISBN#", "Publication Year", ...).
bool pareceTellicoCsv(const QByteArray &inicio);

} // namespace tomeo
