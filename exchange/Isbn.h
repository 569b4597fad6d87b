#pragma once
// ISBN-10 and ISBN-13: the check digits, the conversion between the two forms
// (the 978 prefix) and the bare form they are compared in. A wrong check digit
// is something to tell the user, never a reason to refuse a book: old and
// misprinted books carry them.
#include <QString>
#include <QStringList>

namespace tomeo::isbn {

// Digits and X only: hyphens, spaces, dots and an "ISBN" label go; 'x' becomes 'X'.
QString normalizar(const QString &texto);

enum class Estado {
    Vacio,        // nothing left after normalising
    Valido,       // ten or thirteen characters, check digit right
    ControlMal,   // ten or thirteen characters, check digit wrong
    Malformado,   // another length, or an X where it cannot be
};
Estado comprobar(const QString &texto);
bool valido(const QString &texto);

// The check digit the first nine (twelve) digits call for: '0'-'9' or 'X'.
QChar digitoControl10(const QString &nueveDigitos);
QChar digitoControl13(const QString &doceDigitos);

// ISBN-10 to ISBN-13 (978 prefix, check digit computed anew) and back (only
// 978 numbers have a ten-digit form). Empty when the input is not a well-formed
// ISBN of the other kind; the input's own check digit is not required to be right.
QString a13(const QString &isbn10);
QString a10(const QString &isbn13);

// The normalised forms a typed ISBN may be stored under: itself, and its other
// form when it has one and its check digit is right. Empty when nothing is
// left after normalising.
QStringList formas(const QString &texto);

} // namespace tomeo::isbn
