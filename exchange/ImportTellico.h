#pragma once
// Reader of Tellico collection files (.tc: a zip holding tellico.xml; the
// bare XML is read too). Book and bibliography collections.
#include "exchange/Registro.h"

#include <QByteArray>
#include <memory>

namespace tomeo {

std::unique_ptr<Importador> crearImportadorTellico();

// Whether the first bytes of a file look like a Tellico file: a zip whose
// first member is tellico.xml, or Tellico's XML itself.
bool pareceTellico(const QByteArray &inicio);

} // namespace tomeo
