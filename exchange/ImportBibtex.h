#pragma once
// Reader of BibTeX and BibLaTeX files (a reference manager's, Tellico's or
// our own export).
#include "exchange/Registro.h"

#include <QByteArray>
#include <memory>

namespace tomeo {

std::unique_ptr<Importador> crearImportadorBibtex();

// Whether the first bytes of a file look like BibTeX: an entry such as
// "@book{" before any other text but comments.
bool pareceBibtex(const QByteArray &inicio);

// A field's TeX as plain text: braces dropped, accents ({\'e}, \~{n}, \c c)
// and the special letters (\ss, \o, \aa...) turned into their characters,
// escaped specials (\&, \%, \_) into themselves, -- and --- into dashes, ~
// into a space, commands such as \emph{x} into their argument.
QString textoDeTex(const QString &tex);

} // namespace tomeo
