/*
 * Builds, from the system's iso-codes JSON lists and their gettext .mo translations, seven names
 * for each language and each country, and looks names up in them. The constructor reads ISO 639-2
 * (with English names from 639-3) and ISO 3166-1, fills each entry's columns from the translation
 * catalogues with the English name as fallback, and indexes the folded form of every name. buscar
 * uses that index. buscarIdioma also tries two- and three-letter codes and then the languages' own
 * names, which leerEndonimos reads once, on first need. sistema shares one instance, built on
 * first use.
 */
#include "authors/CodigosIso.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <algorithm>

namespace tomeo {

namespace {

// Locale folders of the seven columns; English is the lists' own language.
const char *const kLocales[7] = {"es", "ca", nullptr, "fr", "de", "it", "pt"};
// Index of the English column, the one with no locale folder in kLocales.
constexpr int kIng = 2;

// A missing file, unparsable JSON or a missing key all give an empty array, so that list simply
// has no entries.
QJsonArray leerJson(const QString &fichero, const char *clave)
{
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object().value(QLatin1String(clave)).toArray();
}

// A name as looked up: no letter case, no accents.
QString plegar(const QString &s)
{
    // Decompose to NFD, drop the combining marks, then case-fold: "Español" and "espanol" give the
    // same key.
    const QString d = s.trimmed().normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (const QChar ch : d)
        if (ch.category() != QChar::Mark_NonSpacing)
            r += ch;
    return r.toCaseFolded();
}

// "Español; Castellano" -> "Español": the first of the names ISO 639-2 gives.
QString primerNombre(const QString &s) { return s.section(QLatin1Char(';'), 0, 0).trimmed(); }

// Only the first character is raised and the rest keep their case: "français" becomes "Français".
QString mayuscula(QString s)
{
    s = s.trimmed();
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

// One message of a .mo file, found by a binary search of its table of
// originals (which gettext keeps sorted): one name from each of a hundred
// files without reading all of them into memory.
QString buscarEnMo(const QByteArray &b, const QByteArray &original)
{
    // Data too short for the header words read below, or an empty original, gives no result.
    if (b.size() < 28 || original.isEmpty())
        return {};
    const auto *p = reinterpret_cast<const uchar *>(b.constData());
    const quint32 magia = qFromLittleEndian<quint32>(p);
    if (magia != 0x950412deu && magia != 0xde120495u)
        return {};
    // The second accepted value is the byte-swapped form, so that file's words are read
    // big-endian.
    const bool grande = magia == 0xde120495u;
    // A position outside the data gives -1, so every later read fails softly instead of reading
    // past the buffer.
    auto palabra = [&](qsizetype pos) -> qsizetype {
        if (pos < 0 || pos + 4 > b.size())
            return -1;
        return grande ? qFromBigEndian<quint32>(p + pos) : qFromLittleEndian<quint32>(p + pos);
    };
    const qsizetype n = palabra(8), originales = palabra(12), traducciones = palabra(16);
    if (n < 0 || originales < 0 || traducciones < 0)
        return {};
    // Each table entry is 8 bytes, a length then an offset; a string that runs past the end gives
    // an empty array.
    auto cadena = [&](qsizetype tabla, qsizetype i) -> QByteArray {
        const qsizetype len = palabra(tabla + i * 8), off = palabra(tabla + i * 8 + 4);
        if (len < 0 || off < 0 || off + len > b.size())
            return {};
        return QByteArray::fromRawData(b.constData() + off, len);
    };
    // A byte-wise binary search, valid only because the originals are sorted; with n = 5 it probes
    // 2, then 0..1 or 3..4.
    qsizetype bajo = 0, alto = n - 1;
    while (bajo <= alto) {
        const qsizetype medio = (bajo + alto) / 2;
        const int c = qstrcmp(cadena(originales, medio), original);
        if (c == 0) {
            const QByteArray t = cadena(traducciones, medio);
            // The translation is cut at its first NUL, if it has one.
            return QString::fromUtf8(t.left(t.indexOf('\0') < 0 ? t.size() : t.indexOf('\0')));
        }
        if (c < 0)
            bajo = medio + 1;
        else
            alto = medio - 1;
    }
    return {};
}

} // namespace

// Reads a whole .mo file into a map from original to translation. Unlike buscarEnMo, it loads
// every message. It stops at the first entry whose table slot or string lies outside the file,
// keeping the messages read before it.
QHash<QString, QString> leerCatalogoMo(const QString &fichero)
{
    QHash<QString, QString> r;
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    const QByteArray b = f.readAll();
    if (b.size() < 28)
        return r;
    const auto *p = reinterpret_cast<const uchar *>(b.constData());
    const quint32 magia = qFromLittleEndian<quint32>(p);
    bool grande; // byte order of the file
    if (magia == 0x950412deu)
        grande = false;
    else if (magia == 0xde120495u)
        grande = true;
    else
        return r;
    // This palabra has no bounds check: the header reads at 8, 12 and 16 fit in the size checked
    // above, and cadena checks the table reads itself.
    auto palabra = [&](qsizetype pos) -> quint32 {
        return grande ? qFromBigEndian<quint32>(p + pos) : qFromLittleEndian<quint32>(p + pos);
    };
    const quint32 n = palabra(8), originales = palabra(12), traducciones = palabra(16);
    // A table of n (length, offset) pairs; every string must lie in the file.
    auto cadena = [&](quint32 tabla, quint32 i, QByteArray *out) {
        const qsizetype pos = qsizetype(tabla) + qsizetype(i) * 8;
        if (pos + 8 > b.size())
            return false;
        const quint32 len = palabra(pos), off = palabra(pos + 4);
        if (qsizetype(off) + qsizetype(len) > b.size())
            return false;
        *out = b.mid(off, len);
        return true;
    };
    for (quint32 i = 0; i < n; ++i) {
        QByteArray o, t;
        if (!cadena(originales, i, &o) || !cadena(traducciones, i, &t))
            break;
        if (o.isEmpty() || o.contains('\x04')) // the header; a message with a context
            continue;
        const QString original = QString::fromUtf8(o.left(o.indexOf('\0') < 0 ? o.size() : o.indexOf('\0')));
        const QString traducido = QString::fromUtf8(t.left(t.indexOf('\0') < 0 ? t.size() : t.indexOf('\0')));
        // Empty translations are skipped, so looking up an untranslated name gives an empty string
        // and the caller falls back.
        if (!traducido.isEmpty())
            r.insert(original, traducido);
    }
    return r;
}

QString CodigosIso::carpetaJsonSistema() { return QStringLiteral("/usr/share/iso-codes/json"); }
QString CodigosIso::carpetaLocaleSistema() { return QStringLiteral("/usr/share/locale"); }

const CodigosIso &CodigosIso::sistema()
{
    // A function-local static, built once on the first call; C++ makes that initialisation
    // thread-safe.
    static const CodigosIso c(carpetaJsonSistema(), carpetaLocaleSistema());
    return c;
}

CodigosIso::CodigosIso(const QString &carpetaJson, const QString &carpetaLocale) : m_carpetaLocale(carpetaLocale)
{
    // The path is <locale folder>/<locale>/LC_MESSAGES/<domain>.mo; a missing file gives an empty
    // map.
    auto mo = [&](const char *locale, const char *dominio) {
        return leerCatalogoMo(QStringLiteral("%1/%2/LC_MESSAGES/%3.mo").arg(carpetaLocale, QLatin1String(locale), QLatin1String(dominio)));
    };
    auto traducir = [](const QHash<QString, QString> &cat, const QString &s) { return cat.value(s); };

    // Languages: ISO 639-2, the English name as ISO 639-3 gives it where it has the code.
    {
        QHash<QString, QString> nombres3;
        for (const QJsonValue &v : leerJson(carpetaJson + QStringLiteral("/iso_639-3.json"), "639-3"))
            nombres3.insert(v[QLatin1String("alpha_3")].toString(), v[QLatin1String("name")].toString());
        // The English column's catalogues stay empty because kLocales has no folder for it.
        std::array<QHash<QString, QString>, 7> mo2, mo3;
        for (int i = 0; i < 7; ++i)
            if (kLocales[i]) {
                mo2[i] = mo(kLocales[i], "iso_639-2");
                mo3[i] = mo(kLocales[i], "iso_639-3");
            }
        for (const QJsonValue &v : leerJson(carpetaJson + QStringLiteral("/iso_639-2.json"), "639-2")) {
            const QString nombre2 = v[QLatin1String("name")].toString();
            const QString nombre3 = nombres3.value(v[QLatin1String("alpha_3")].toString());
            if (nombre2.isEmpty())
                continue;
            // The English name is the 639-3 one when the code has it, otherwise the first of the
            // 639-2 names.
            const QString ingles = nombre3.isEmpty() ? primerNombre(nombre2) : nombre3;
            SieteNombres e;
            // Each translated column first looks up the 639-3 name, then the first of the
            // translated 639-2 names. Any column still empty, English included, takes the English
            // name.
            for (int i = 0; i < 7; ++i) {
                QString t;
                if (kLocales[i]) {
                    if (!nombre3.isEmpty())
                        t = traducir(mo3[i], nombre3);
                    if (t.isEmpty())
                        t = primerNombre(traducir(mo2[i], nombre2));
                }
                e[i] = mayuscula(t.isEmpty() ? ingles : t);
            }
            // The index is taken before push_back, so the codes and m_propios refer to this entry.
            const int indice = int(m_entradas[int(Lista::Idiomas)].size());
            m_entradas[int(Lista::Idiomas)].push_back(e);
            QStringList locales;
            // alpha_2, alpha_3 and the bibliographic code all map to this entry, and the first
            // entry to claim a code keeps it. Only the first two are used as locale folders by
            // leerEndonimos.
            for (const char *clave : {"alpha_2", "alpha_3", "bibliographic"}) {
                const QString codigo = v[QLatin1String(clave)].toString().toLower();
                if (codigo.isEmpty())
                    continue;
                if (!m_codigos.contains(codigo))
                    m_codigos.insert(codigo, indice);
                if (qstrcmp(clave, "bibliographic") != 0)
                    locales << codigo;
            }
            // Originals to look up in the language's own catalogue: the 639-3 name first, then the
            // 639-2 one.
            QStringList originales;
            if (!nombre3.isEmpty())
                originales << nombre3;
            originales << nombre2;
            m_propios.push_back({originales, locales});
        }
    }

    // Countries: ISO 3166-1, by the common name when there is one.
    {
        std::array<QHash<QString, QString>, 7> mo1;
        for (int i = 0; i < 7; ++i)
            if (kLocales[i])
                mo1[i] = mo(kLocales[i], "iso_3166-1");
        for (const QJsonValue &v : leerJson(carpetaJson + QStringLiteral("/iso_3166-1.json"), "3166-1")) {
            const QString comun = v[QLatin1String("common_name")].toString(), nombre = v[QLatin1String("name")].toString();
            // The common name is preferred, and entries with neither name are skipped.
            const QString ingles = comun.isEmpty() ? nombre : comun;
            if (ingles.isEmpty())
                continue;
            SieteNombres e;
            // Each translated column tries the common name, then the official one; an empty result
            // takes the English name.
            for (int i = 0; i < 7; ++i) {
                QString t;
                if (kLocales[i]) {
                    if (!comun.isEmpty())
                        t = traducir(mo1[i], comun);
                    if (t.isEmpty())
                        t = traducir(mo1[i], nombre);
                }
                e[i] = mayuscula(t.isEmpty() ? ingles : t);
            }
            m_entradas[int(Lista::Paises)].push_back(e);
        }
    }

    // Castilian and English names first: a name two entries share in other
    // languages finds the one the user most likely means.
    for (int l = 0; l < 2; ++l)
        for (int col : {0, kIng, 1, 3, 4, 5, 6})
            for (int i = 0; i < int(m_entradas[l].size()); ++i) {
                // The first entry to claim a folded key keeps it, so the column order decides
                // clashes. A name that is entry 3's Castilian and entry 7's French maps to 3,
                // because every Castilian name is indexed first.
                const QString k = plegar(m_entradas[l][i][col]);
                if (!k.isEmpty() && !m_indice[l].contains(k))
                    m_indice[l].insert(k, i);
            }
}

std::optional<SieteNombres> CodigosIso::buscar(Lista l, const QString &nombre) const
{
    // Only an exact match of the folded name, in any of the seven columns, is found.
    const auto it = m_indice[int(l)].constFind(plegar(nombre));
    if (it == m_indice[int(l)].cend())
        return std::nullopt;
    return m_entradas[int(l)][it.value()];
}

std::optional<SieteNombres> CodigosIso::buscarIdioma(const QString &texto) const
{
    // Order of lookup: a name in the index, then a two- or three-letter code, then the languages'
    // own names; the first step that finds one wins.
    if (const auto r = buscar(Lista::Idiomas, texto))
        return r;
    // Codes are stored lowercase, so the text is lowercased to match them.
    const QString t = texto.trimmed().toLower();
    if (t.size() == 2 || t.size() == 3) {
        const auto it = m_codigos.constFind(t);
        if (it != m_codigos.cend())
            return m_entradas[int(Lista::Idiomas)][it.value()];
    }
    // call_once reads the own names the first time a lookup reaches this step, even from several
    // threads; later lookups reuse m_endonimos.
    std::call_once(m_endonimosLeidos, [this] { leerEndonimos(); });
    const auto it = m_endonimos.constFind(plegar(texto));
    if (it != m_endonimos.cend())
        return m_entradas[int(Lista::Idiomas)][it.value()];
    return std::nullopt;
}

// Each language's name in itself, from the translation of the lists into that
// language: read only when a name is not found otherwise (about a hundred files).
void CodigosIso::leerEndonimos() const
{
    // For each language, tries its locale codes in order, and for each code the 639-3 then the
    // 639-2 catalogue. A name already in the main index, or claimed by an earlier language, is not
    // added.
    for (int i = 0; i < int(m_propios.size()); ++i) {
        const auto &[originales, locales] = m_propios[i];
        for (const QString &locale : locales) {
            QString propio;
            for (const char *dominio : {"iso_639-3", "iso_639-2"}) {
                QFile f(QStringLiteral("%1/%2/LC_MESSAGES/%3.mo").arg(m_carpetaLocale, locale, QLatin1String(dominio)));
                if (!f.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray mo = f.readAll();
                for (const QString &o : originales)
                    if (propio.isEmpty())
                        propio = primerNombre(buscarEnMo(mo, o.toUtf8()));
                if (!propio.isEmpty())
                    break;
            }
            const QString k = plegar(propio);
            if (!k.isEmpty() && !m_indice[int(Lista::Idiomas)].contains(k) && !m_endonimos.contains(k))
                m_endonimos.insert(k, i);
            // Once one locale code gives a name, that language's other codes are not tried.
            if (!propio.isEmpty())
                break;
        }
    }
}

// A column outside 0..6 gives an empty list; duplicates are removed before the locale-aware sort.
QStringList CodigosIso::nombres(Lista l, int columna) const
{
    QStringList r;
    if (columna < 0 || columna > 6)
        return r;
    for (const SieteNombres &e : m_entradas[int(l)])
        r << e[columna];
    r.removeDuplicates();
    std::sort(r.begin(), r.end(), [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    return r;
}

// A name the list does not know gives the typed name in all seven columns, which nombresSiete
// relies on for Reales.
SieteNombres sieteNombresDe(CodigosIso::Lista l, const QString &nombre, const CodigosIso &codigos)
{
    if (const auto reales = codigos.buscar(l, nombre))
        return *reales;
    SieteNombres r;
    r.fill(nombre);
    return r;
}

} // namespace tomeo
