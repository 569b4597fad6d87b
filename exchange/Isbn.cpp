/*
 * Checks and converts ISBNs. Every public function first passes its input through normalizar, so
 * hyphens, spaces or an "ISBN" label are accepted. forma10 and forma13 test only the shape, and
 * the two digitoControl functions compute the weighted check digits that comprobar, a13, a10 and
 * formas compare or append.
 */
#include "exchange/Isbn.h"

namespace tomeo::isbn {

namespace {

bool digitos(const QString &s, int desde, int hasta)
{
    // isDigit is also true for digits of other scripts, so the code check keeps only ASCII
    // '0'-'9'.
    for (int i = desde; i < hasta; ++i)
        if (!s[i].isDigit() || s[i].unicode() > '9')
            return false;
    return true;
}

bool forma10(const QString &n) { return n.size() == 10 && digitos(n, 0, 9) && (n[9].isDigit() || n[9] == QLatin1Char('X')); }
bool forma13(const QString &n) { return n.size() == 13 && digitos(n, 0, 13); }

} // namespace

QString normalizar(const QString &texto)
{
    QString t = texto.trimmed().toUpper();
    if (t.startsWith(QLatin1String("ISBN")))
        t = t.mid(4);
    QString r;
    r.reserve(t.size());
    // X is kept wherever it stands; forma10 then refuses an X anywhere but the last place.
    for (QChar ch : t)
        if ((ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('X'))
            r += ch;
    return r;
}

QChar digitoControl10(const QString &d)
{
    int suma = 0;
    for (int i = 0; i < 9; ++i)
        suma += (d[i].unicode() - '0') * (10 - i);
    // For 030640615 the sum is 130; 130 % 11 = 9 and 11 - 9 = 2, so the digit is '2'. The outer %
    // 11 turns a remainder of 0 into '0' rather than 11.
    const int c = (11 - suma % 11) % 11;
    return c == 10 ? QLatin1Char('X') : QChar(u'0' + c);
}

QChar digitoControl13(const QString &d)
{
    int suma = 0;
    for (int i = 0; i < 12; ++i)
        suma += (d[i].unicode() - '0') * (i % 2 ? 3 : 1);
    // Weights alternate 1,3: for 978030640615 the sum is 93, giving (10 - 3) % 10 = 7.
    return QChar(u'0' + (10 - suma % 10) % 10);
}

Estado comprobar(const QString &texto)
{
    const QString n = normalizar(texto);
    if (n.isEmpty())
        return Estado::Vacio;
    if (forma10(n))
        return digitoControl10(n) == n[9] ? Estado::Valido : Estado::ControlMal;
    if (forma13(n))
        return digitoControl13(n) == n[12] ? Estado::Valido : Estado::ControlMal;
    return Estado::Malformado;
}

bool valido(const QString &texto) { return comprobar(texto) == Estado::Valido; }

QString a13(const QString &isbn10)
{
    const QString n = normalizar(isbn10);
    if (!forma10(n))
        return {};
    // The old check digit is dropped and a new one is computed, so a wrong one is not carried
    // over.
    const QString doce = QStringLiteral("978") + n.left(9);
    return doce + digitoControl13(doce);
}

QString a10(const QString &isbn13)
{
    const QString n = normalizar(isbn13);
    if (!forma13(n) || !n.startsWith(QLatin1String("978")))
        return {};
    const QString nueve = n.mid(3, 9);
    return nueve + digitoControl10(nueve);
}

QStringList formas(const QString &texto)
{
    const QString n = normalizar(texto);
    if (n.isEmpty())
        return {};
    QStringList r{n};
    // With a wrong check digit we cannot tell which digit is wrong: no other form.
    if (comprobar(n) != Estado::Valido)
        return r;
    const QString otra = n.size() == 10 ? a13(n) : a10(n);
    if (!otra.isEmpty())
        r << otra;
    return r;
}

} // namespace tomeo::isbn
