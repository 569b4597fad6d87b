#pragma once
// Numbers the user types and reads, in the notation of the interface language.
#include <QLocale>
#include <QString>

namespace tomeo {

// The notation of an interface language: Castilian writes a decimal comma
// (es_ES), English a decimal point (en). Any other code is taken as Castilian.
QLocale localeIdioma(int idioma);
QLocale localeIdioma(); // of the language applied now

// What a typed number turned out to be.
struct LecturaNumero
{
    enum class Estado {
        Vacio,      // nothing typed: the field has no value (0)
        Valido,     // `valor` holds it
        NoEsNumero, // not digits with at most one decimal separator
        Decimales,  // more decimals than the field takes ("1.234" in a price)
        Grande,     // above the field's maximum
    };
    Estado estado = Estado::Vacio;
    double valor = 0;
    bool ok() const { return estado == Estado::Vacio || estado == Estado::Valido; }
};

// Reads what the user typed: digits with at most one decimal separator, which may
// be the locale's or the point, and at most `decimales` digits after it (none
// allowed when 0). No sign and no thousands separator: "1.234,5" or "12,5,3" could
// only be guessed, so they are refused, never read as something else.
LecturaNumero leerNumero(const QString &texto, int decimales, double maximo, const QLocale &locale);

// The number as the field shows it: `decimales` decimals after the locale's
// separator, no thousands separator (so it reads back the same).
QString escribirNumero(double valor, int decimales, const QLocale &locale);

} // namespace tomeo
