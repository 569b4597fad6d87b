#pragma once
#include <QDate>
#include <QDateTime>
#include <QVariant>
#include "languages/Idioma.h"

#include <QString>
#include <QStringList>
#include <array>

namespace tomeo {

// The seven column suffixes of multilingual columns, in their stored order.
inline constexpr std::array<const char *, 7> kSufijos = {"CAS", "CAT", "ING", "FRA", "ALE", "ITA", "POR"};

// Cleans a name or title the user typed before it is looked up or saved: drops the
// leading run of punctuation (and ¡ ¨ ª ¬ ´ º ¿), capitalises a first a-z or ñ,
// strips the accent of a first vowel, and trims spaces and control characters.
QString NormalizarNombre(const QString &text);

// Text from anywhere (a window field, a file) as a single-line field keeps it:
// control characters (tab, line breaks, NUL, the other C0 and C1 controls, DEL)
// and the Unicode line and paragraph separators become a space.
QString textoUnaLinea(const QString &s);
// As a notes field keeps it: tabs and line breaks stay; the other control
// characters (a carriage return too) become a space.
QString textoNotas(const QString &s);

// The first `caracteres` characters of a text, counted as the catalogue's UTF8
// columns count them (code points, not UTF-16 units): a character outside the
// Basic Multilingual Plane is kept whole or left out, never split into half a
// surrogate pair. A combining mark counts on its own, as the engine counts it.
QString cortarAncho(const QString &s, int caracteres);

// 1234 -> "1.234", 123456 -> "123.456"; fewer than four digits unchanged.
QString FormatearMiles(qint64 n);

// 01/01/1901 stands for "no date"; any stored date not later than it is unset.
QDate fechaVacia();
QDateTime fechaVaciaDT();
bool esFechaVacia(const QDateTime &d);
bool esFechaVacia(const QDate &d);
// A date column as read (NULL or the empty date: an invalid date), and a date
// as it is bound for a date column (an invalid or empty date: NULL).
QDate fechaGuardada(const QVariant &v);
QVariant valorFecha(const QDate &d);

// Words of the per-language yes/no flags (LEIDO<L>, HASNOTAS<L>, HASPARRAF<L>), one per
// suffix in stored order.
const std::array<QString, 7> &palabrasSi();
const std::array<QString, 7> &palabrasNo();
// Plain flags (ISCONTE, HASTEM...) hold "Si"/"No"; settings hold "S"/"N".
inline QString flagSiNo(bool b) { return b ? QStringLiteral("Si") : QStringLiteral("No"); }
inline QString flagSN(bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); }

// Column name of a multilingual group for the interface language: "NOMIDIOMA" -> "NOMIDIOMACAS" or "NOMIDIOMAING".
QString columnaIdioma(const QString &base, int idioma);

// The text of a last action, in the two languages the catalogue keeps it in.
struct UltimaAccion
{
    QString labelCas, labelIng; // heading, e.g. "Entrada de libro" / "Entrance of book"
    QString textoCas, textoIng; // description
};

// Today's date without time, as every "today" of the catalogue is stored.
QDateTime hoy();

} // namespace tomeo

namespace tomeo {
// Process-wide session state: whether this session has changed the catalogue
// (it decides the backup reminder).
bool catalogoCambiado();
void setCatalogoCambiado(bool changed);
} // namespace tomeo
