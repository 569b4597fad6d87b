/*
 * Text, date and flag helpers shared by the catalogue code. They clean typed names and field
 * texts, cut text by code point, group thousands, and apply the 01/01/1901 "no date" rule when
 * dates are read and bound. They also give the per-language yes/no words and the language column
 * names. The only shared state is the session's changed-catalogue flag at the end, read and
 * written through its two functions.
 */
#include "catalogue_db/Helpers.h"

namespace tomeo {

namespace {
// Leading characters dropped by NormalizarNombre, by their Windows-1252 code:
// 32-47, 58-64, 91-96, 123, 125, 161, 168, 170, 172, 180, 186, 191. Above 127
// these code points coincide with Unicode's Latin-1 block. Ç, Ñ and ñ are letters
// that begin real words ("Ñandú"): they are kept, not dropped.
bool isLeadingJunk(QChar c)
{
    // Compared as raw UTF-16 units. The three ranges are the ASCII space and punctuation runs
    // (space to '/', ':' to '@', '[' to '`'), so a digit or a letter stops the skip; '|' and '~'
    // are not in the list and are kept.
    const ushort u = c.unicode();
    if ((u >= 32 && u <= 47) || (u >= 58 && u <= 64) || (u >= 91 && u <= 96))
        return true;
    switch (u) {
    case 123: case 125: case 161: case 168: case 170: case 172: case 180:
    case 186: case 191:
        return true;
    default:
        return false;
    }
}

// Space and every C0 control; DEL and the no-break space are above 32 and stay.
bool isTrimmable(QChar c) { return c.unicode() <= 32; }
} // namespace

QString textoUnaLinea(const QString &s)
{
    QString r = s;
    // Replaced in place, so the result has exactly as many UTF-16 units as the input.
    for (QChar &c : r)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return r;
}

QString textoNotas(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return r;
}

// Order matters: the junk run is skipped first, then the first remaining character is capitalised,
// then both ends are trimmed. Example: "¿éxito " loses the ¿ (191), é (0xE9) becomes E, and the
// trailing space goes, giving "Exito".
QString NormalizarNombre(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && isLeadingJunk(text.at(i)))
        ++i;
    QString s = text.mid(i);
    if (!s.isEmpty()) {
        const QChar c = s.at(0);
        const ushort u = c.unicode();
        QChar r = c;
        // Only ASCII a-z shift by 32 to upper case; other lower-case letters, apart from ñ and the
        // five accented vowels below, stay as they are.
        if (u >= 'a' && u <= 'z')
            r = QChar(u - 32);
        else if (u == 0xF1) // ñ
            r = QChar(0xD1);
        else {
            switch (u) {
            case 0xC1: case 0xE1: r = QLatin1Char('A'); break;
            case 0xC9: case 0xE9: r = QLatin1Char('E'); break;
            case 0xCD: case 0xED: r = QLatin1Char('I'); break;
            case 0xD3: case 0xF3: r = QLatin1Char('O'); break;
            case 0xDA: case 0xFA: r = QLatin1Char('U'); break;
            default: break;
            }
        }
        s[0] = r;
    }
    qsizetype b = 0, e = s.size();
    while (b < e && isTrimmable(s.at(b)))
        ++b;
    while (e > b && isTrimmable(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

QString cortarAncho(const QString &s, int caracteres)
{
    if (caracteres <= 0)
        return QString();
    // Never more characters than UTF-16 units: a text that short always fits.
    if (s.size() <= caracteres)
        return s;
    // i walks UTF-16 units while n counts characters; a high surrogate followed by a low one is
    // one step of two units. Example: "a😀b" (4 units) cut to 2: 'a' moves i to 1, the pair moves
    // it to 3, and "a😀" is returned.
    qsizetype i = 0;
    for (int n = 0; n < caracteres && i < s.size(); ++n)
        i += (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ? 2 : 1;
    return s.left(i);
}

QString FormatearMiles(qint64 n)
{
    const bool neg = n < 0;
    QString digits = QString::number(neg ? -n : n);
    // The sign is taken off first, so the dot is placed among the digits alone: -1234 gives
    // "-1.234".
    if (digits.size() >= 4 && digits.size() <= 6)
        digits.insert(digits.size() - 3, QLatin1Char('.'));
    return neg ? QLatin1Char('-') + digits : digits;
}

QDate fechaVacia() { return QDate(1901, 1, 1); }
QDateTime fechaVaciaDT() { return QDateTime(fechaVacia(), QTime(0, 0)); }
// Invalid dates and dates on or before 01/01/1901 both count as empty.
bool esFechaVacia(const QDate &d) { return !d.isValid() || d <= fechaVacia(); }
bool esFechaVacia(const QDateTime &d) { return !d.isValid() || d.date() <= fechaVacia(); }

QDate fechaGuardada(const QVariant &v)
{
    if (v.isNull())
        return {};
    // Read through toDateTime, so a timestamp column loses its time of day here.
    const QDate d = v.toDateTime().date();
    return esFechaVacia(d) ? QDate() : d;
}

QVariant valorFecha(const QDate &d)
{
    // An empty date binds as a typed null QDateTime, any other as midnight of that day.
    return esFechaVacia(d) ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(QDateTime(d, QTime(0, 0)));
}

const std::array<QString, 7> &palabrasSi()
{
    static const std::array<QString, 7> w = {QStringLiteral("Si"), QStringLiteral("Si"), QStringLiteral("Yes"),
                                             QStringLiteral("Oui"), QStringLiteral("Ja"), QStringLiteral("Si"),
                                             QStringLiteral("Sim")};
    return w;
}

const std::array<QString, 7> &palabrasNo()
{
    static const std::array<QString, 7> w = {QStringLiteral("No"), QStringLiteral("No"), QStringLiteral("No"),
                                             QStringLiteral("Non"), QStringLiteral("Nein"), QStringLiteral("No"),
                                             QString::fromUtf8("Não")};
    return w;
}

QString columnaIdioma(const QString &base, int idioma)
{
    // Any language other than IdiomaIng falls back to the Castilian column.
    return base + QLatin1String(idioma == IdiomaIng ? "ING" : "CAS");
}

QDateTime hoy() { return QDateTime(QDate::currentDate(), QTime(0, 0)); }

} // namespace tomeo

namespace tomeo {
namespace {
// False until setCatalogoCambiado(true) is called; nothing in this file resets it.
bool g_cambiado = false;
} // namespace
bool catalogoCambiado() { return g_cambiado; }
void setCatalogoCambiado(bool changed) { g_cambiado = changed; }
} // namespace tomeo
