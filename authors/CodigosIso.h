#pragma once
// Real names of languages and countries in the seven languages the catalogue
// keeps, read at run time from the ISO code lists the system installs
// (/usr/share/iso-codes/json and their gettext translations under
// /usr/share/locale). A name typed by the user is looked up among them; a
// known language or country gets its seven real names, any other name the
// typed one seven times.
//
// Languages are those of ISO 639-2 (the codes libraries catalogue by), named as
// ISO 639-3 names them where it can; countries those of ISO 3166-1, by their
// common name when they have one. Missing files leave the lists empty.
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <mutex>
#include <optional>
#include <vector>

namespace tomeo {

// Cas, Cat, Ing, Fra, Ale, Ita, Por.
using SieteNombres = std::array<QString, 7>;

// The messages of a GNU gettext .mo file: original -> translation (the first
// form of a plural; entries with a context are left out). Empty when the file
// cannot be read or is not a .mo file.
QHash<QString, QString> leerCatalogoMo(const QString &fichero);

class CodigosIso
{
public:
    enum class Lista { Idiomas, Paises };

    // Reads the lists from a folder of iso-codes JSON files and a locale folder.
    CodigosIso(const QString &carpetaJson, const QString &carpetaLocale);

    // The lists of the system, read once on first use.
    static const CodigosIso &sistema();
    static QString carpetaJsonSistema();
    static QString carpetaLocaleSistema();

    bool disponible(Lista l) const { return !m_entradas[int(l)].empty(); }

    // The seven names of the language or country one of whose names is `nombre`
    // (letter case and accents ignored); nothing when none is.
    std::optional<SieteNombres> buscar(Lista l, const QString &nombre) const;

    // The names in one column (0 Cas … 6 Por), sorted, each once: what the
    // adding window offers while the user types.
    QStringList nombres(Lista l, int columna) const;

    // A language as other programs' files give it: one of its seven names, an
    // ISO 639 code (639-1 "fr", 639-2/B "fre", 639-2/T and 639-3 "fra"), or its
    // name in itself ("Русский", "Nederlands") where the system has its own
    // translation of the lists. Letter case and accents ignored.
    std::optional<SieteNombres> buscarIdioma(const QString &texto) const;

private:
    void leerEndonimos() const;

    std::vector<SieteNombres> m_entradas[2];
    QHash<QString, int> m_indice[2]; // folded name -> entry
    QHash<QString, int> m_codigos;   // language code (lower case) -> entry
    // Per language entry: the English names the translations are keyed by
    // (639-3's, then 639-2's) and the locale folders that may hold its own name.
    std::vector<std::pair<QStringList, QStringList>> m_propios;
    QString m_carpetaLocale;
    mutable std::once_flag m_endonimosLeidos;
    mutable QHash<QString, int> m_endonimos; // folded own name -> entry
};

// The names to save for what the user typed: the real ones when the system's
// lists know it, otherwise the name itself in all seven.
SieteNombres sieteNombresDe(CodigosIso::Lista l, const QString &nombre, const CodigosIso &codigos = CodigosIso::sistema());

} // namespace tomeo
