/*
 * Reads and writes numbers in the notation of an interface language. leerNumero splits the trimmed
 * text into integer digits and fraction digits around at most one separator. It refuses anything
 * else, checks the decimal count, then parses a rebuilt C-notation string and compares the result
 * with the maximum. escribirNumero formats with fixed decimals and strips the group separator, so
 * its output goes back through leerNumero unchanged.
 */
#include "catalogue_db/Numeros.h"
#include "languages/Idioma.h"

namespace tomeo {

// Only IdiomaIng gives en_US; every other value, known or not, gives es_ES.
QLocale localeIdioma(int idioma)
{
    return idioma == IdiomaIng ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(QLocale::Spanish, QLocale::Spain);
}

QLocale localeIdioma() { return localeIdioma(idiomaActual()); }

LecturaNumero leerNumero(const QString &texto, int decimales, double maximo, const QLocale &locale)
{
    using Estado = LecturaNumero::Estado;
    LecturaNumero r;
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return r;
    const QString decimal = locale.decimalPoint();
    QString enteros, fraccion;
    bool separador = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            (separador ? fraccion : enteros) += c;
        } else if (!separador && (c == QLatin1Char('.') || QStringView(t).mid(i, decimal.size()) == decimal)) {
            separador = true;
            // Skips the rest of a locale separator longer than one character; a plain point takes
            // just its own position.
            if (c != QLatin1Char('.'))
                i += decimal.size() - 1;
        } else {
            r.estado = Estado::NoEsNumero;
            return r;
        }
    }
    if (enteros.isEmpty() && fraccion.isEmpty()) {
        r.estado = Estado::NoEsNumero; // a separator alone
        return r;
    }
    // With 2 decimals, "1,234" has three fraction digits and gives Decimales. With 0 decimals any
    // fraction digit gives NoEsNumero, while "3," has none and reads as 3.
    if (separador && fraccion.size() > decimales) {
        r.estado = decimales == 0 ? Estado::NoEsNumero : Estado::Decimales;
        return r;
    }
    // Built in the C notation, whatever the user's, so nothing else is read into it.
    const QString c = (enteros.isEmpty() ? QStringLiteral("0") : enteros) + (fraccion.isEmpty() ? QString() : QLatin1Char('.') + fraccion);
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    if (!ok) {
        r.estado = Estado::NoEsNumero;
        return r;
    }
    r.valor = v;
    // The maximum itself is still Valido; only a value above it is Grande.
    r.estado = v > maximo ? Estado::Grande : Estado::Valido;
    return r;
}

QString escribirNumero(double valor, int decimales, const QLocale &locale)
{
    QString s = locale.toString(valor, 'f', decimales);
    return s.remove(locale.groupSeparator());
}

} // namespace tomeo
