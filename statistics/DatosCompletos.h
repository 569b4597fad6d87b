#pragma once
// What the complete-data windows show of the current row of a main list (books,
// authors or editorials): every value as the user reads it, the per-language
// columns in the interface language, and the values composed from several
// columns (the authors line, the addresses the links open). Nothing is written.
#include "catalogue_db/TiposElemento.h"

#include <QHash>
#include <QString>

namespace tomeo {

class Dataset;

struct DatosCompletos
{
    bool hay = false; // the list was on a row
    // By column; a per-language column by its name without the suffix
    // ("NOMIDIOMA", "LEIDO", "PAIS" ...). Dates dd/MM/yyyy, empty when unset;
    // counts of titles with a full stop between thousands.
    QHash<QString, QString> valores;
    QString autores;     // books: the authors line
    QString web, email;  // authors and editorials: the addresses as stored, trimmed

    QString valor(const char *columna) const { return valores.value(QLatin1String(columna)); }
};

// NOMAUTOR1, then ", " and each further author slot in order, up to the first
// empty one.
QString lineaAutores(Dataset &titulos);

// The current row of `lista` (a list of TITULOS, AUTORES or EDITORIALES rows;
// `tipo` Libros, Autores or Editoriales) in the interface language `idioma`.
DatosCompletos leerDatosCompletos(Dataset &lista, TipoElemento tipo, int idioma);

// What the web link opens: the address as stored when it names its scheme,
// else the address under "http://"; empty for an empty address.
QString direccionWeb(const QString &web);
// What the e-mail link opens: "mailto:" and the address; empty for an empty one.
QString direccionCorreo(const QString &email);

} // namespace tomeo
