#pragma once
// Reader of LibraryThing's exports: tab-separated text and JSON, told apart
// by their content.
#include "exchange/Registro.h"

#include <QByteArray>
#include <memory>

namespace tomeo {

std::unique_ptr<Importador> crearImportadorLibraryThing();

// Whether the first bytes of a file look like a LibraryThing export (the
// tab-separated header, or a JSON object of books keyed by their number).
bool pareceLibraryThing(const QByteArray &inicio);

} // namespace tomeo
