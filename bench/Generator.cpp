/*
 * Fills a newly created catalogue file with a large, reproducible set of made-up books, authors,
 * editorials and reference lists for benchmarking. generateCatalogue creates the file, opens one
 * connection inside one transaction and hands it to Builder. Builder first draws every reference
 * name in memory. It then writes the title rows, counting as it goes how often each author,
 * editorial, subject, language and so on is used, and only after that writes those tables and the
 * summary tables from the counts. All values come from one splitmix64 generator with a fixed seed,
 * so a given title count always yields the same data while the order of draws stays unchanged. Any
 * failure rolls back and deletes the file.
 */
#include "bench/Generator.h"

#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace tomeo::bench {

namespace {

// ------------------------------------------------------------------ randomness

// splitmix64: small, fast and the same on every platform and library.
class Rng
{
public:
    // The whole sequence depends only on the seed, so every value drawn from one Rng can be
    // reproduced by making the same calls in the same order.
    explicit Rng(quint64 seed) : m_s(seed) {}
    // Each call advances the state by a fixed step and mixes it. Adding, removing or reordering
    // any call on the shared generator shifts every value drawn after it.
    quint64 next()
    {
        quint64 z = (m_s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 53 bits of a draw, scaled by 1/2^53, give a double in [0, 1). It never reaches 1.0,
    // so chance(1.0) is always true and chance(0.0) is always false.
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform over 0..n-1 by modulo. For n of 0 or 1 it returns 0 without using a draw, which also
    // leaves the sequence untouched.
    int below(int n) { return n <= 1 ? 0 : int(next() % quint64(n)); }
    // Both ends are included: range(1, 4) yields 1, 2, 3 or 4.
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(double p) { return unit() < p; }
    // Index in [0, n) favouring the low end: a few popular entries, a long tail.
    int skewed(int n, double power) { return std::min(n - 1, int(std::pow(unit(), power) * n)); }
    // The element count comes from the array type at compile time, so this only accepts real
    // arrays, not pointers.
    template <typename T, size_t N> const T &pick(const T (&a)[N]) { return a[below(int(N))]; }

private:
    quint64 m_s;
};

// Fixed, so that two runs with the same title count produce identical catalogues.
constexpr quint64 kSeed = 0x70AE0C47A106ull;

// Entry dates are drawn between these two days, and reading dates are clamped so they never pass
// the last one.
const QDate kFirstDay(1995, 1, 1);
const QDate kLastDay(2024, 12, 31);

// The word lists are UTF-8 literals with accents, so they must be decoded as UTF-8 and not as
// Latin-1.
QString u(const char *s) { return QString::fromUtf8(s); }

// Trims, cuts to width characters and trims again, so a cut never leaves a trailing space. For
// example, fit("  abc def ", 4) becomes "abc def", then "abc ", then "abc".
QString fit(QString s, int width)
{
    s = s.trimmed();
    if (s.size() > width) {
        s.truncate(width);
        s = s.trimmed();
    }
    return s;
}

// Upper-cases only the first letter and skips opening marks such as ¿, ¡ and «. For example,
// "«sombra» y otros relatos" becomes "«Sombra» y otros relatos".
QString capitalised(QString s)
{
    for (int i = 0; i < s.size(); ++i) {
        if (s.at(i).isLetter()) {
            s[i] = s.at(i).toUpper();
            break;
        }
    }
    return s;
}

// The day/month/year text used inside the last-action sentences.
QString dateText(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
// Timestamp columns get the date at midnight.
QVariant stamp(const QDate &d) { return QDateTime(d, QTime(0, 0)); }

// ------------------------------------------------------------------ word lists

// Seven names per entry, in the order Cas, Cat, Ing, Fra, Ale, Ita, Por.
const char *const kLanguages[][7] = {
    {"Castellano", "Castellà", "Spanish", "Espagnol", "Spanisch", "Spagnolo", "Espanhol"},
    {"Inglés", "Anglès", "English", "Anglais", "Englisch", "Inglese", "Inglês"},
    {"Francés", "Francès", "French", "Français", "Französisch", "Francese", "Francês"},
    {"Catalán", "Català", "Catalan", "Catalan", "Katalanisch", "Catalano", "Catalão"},
    {"Alemán", "Alemany", "German", "Allemand", "Deutsch", "Tedesco", "Alemão"},
    {"Italiano", "Italià", "Italian", "Italien", "Italienisch", "Italiano", "Italiano"},
    {"Portugués", "Portuguès", "Portuguese", "Portugais", "Portugiesisch", "Portoghese", "Português"},
    {"Gallego", "Gallec", "Galician", "Galicien", "Galicisch", "Galiziano", "Galego"},
    {"Euskera", "Basc", "Basque", "Basque", "Baskisch", "Basco", "Basco"},
    {"Latín", "Llatí", "Latin", "Latin", "Latein", "Latino", "Latim"},
    {"Griego", "Grec", "Greek", "Grec", "Griechisch", "Greco", "Grego"},
    {"Ruso", "Rus", "Russian", "Russe", "Russisch", "Russo", "Russo"},
    {"Chino", "Xinès", "Chinese", "Chinois", "Chinesisch", "Cinese", "Chinês"},
    {"Japonés", "Japonès", "Japanese", "Japonais", "Japanisch", "Giapponese", "Japonês"},
    {"Árabe", "Àrab", "Arabic", "Arabe", "Arabisch", "Arabo", "Árabe"},
    {"Hebreo", "Hebreu", "Hebrew", "Hébreu", "Hebräisch", "Ebraico", "Hebraico"},
    {"Neerlandés", "Neerlandès", "Dutch", "Néerlandais", "Niederländisch", "Olandese", "Neerlandês"},
    {"Sueco", "Suec", "Swedish", "Suédois", "Schwedisch", "Svedese", "Sueco"},
    {"Noruego", "Noruec", "Norwegian", "Norvégien", "Norwegisch", "Norvegese", "Norueguês"},
    {"Danés", "Danès", "Danish", "Danois", "Dänisch", "Danese", "Dinamarquês"},
    {"Finés", "Finès", "Finnish", "Finnois", "Finnisch", "Finlandese", "Finlandês"},
    {"Polaco", "Polonès", "Polish", "Polonais", "Polnisch", "Polacco", "Polaco"},
    {"Checo", "Txec", "Czech", "Tchèque", "Tschechisch", "Ceco", "Checo"},
    {"Húngaro", "Hongarès", "Hungarian", "Hongrois", "Ungarisch", "Ungherese", "Húngaro"},
    {"Rumano", "Romanès", "Romanian", "Roumain", "Rumänisch", "Rumeno", "Romeno"},
    {"Turco", "Turc", "Turkish", "Turc", "Türkisch", "Turco", "Turco"},
    {"Persa", "Persa", "Persian", "Persan", "Persisch", "Persiano", "Persa"},
    {"Hindi", "Hindi", "Hindi", "Hindi", "Hindi", "Hindi", "Híndi"},
    {"Coreano", "Coreà", "Korean", "Coréen", "Koreanisch", "Coreano", "Coreano"},
    {"Vietnamita", "Vietnamita", "Vietnamese", "Vietnamien", "Vietnamesisch", "Vietnamita", "Vietnamita"},
    {"Búlgaro", "Búlgar", "Bulgarian", "Bulgare", "Bulgarisch", "Bulgaro", "Búlgaro"},
    {"Croata", "Croat", "Croatian", "Croate", "Kroatisch", "Croato", "Croata"},
    {"Serbio", "Serbi", "Serbian", "Serbe", "Serbisch", "Serbo", "Sérvio"},
    {"Eslovaco", "Eslovac", "Slovak", "Slovaque", "Slowakisch", "Slovacco", "Eslovaco"},
    {"Esloveno", "Eslovè", "Slovenian", "Slovène", "Slowenisch", "Sloveno", "Esloveno"},
    {"Ucraniano", "Ucraïnès", "Ukrainian", "Ukrainien", "Ukrainisch", "Ucraino", "Ucraniano"},
    {"Islandés", "Islandès", "Icelandic", "Islandais", "Isländisch", "Islandese", "Islandês"},
    {"Irlandés", "Irlandès", "Irish", "Irlandais", "Irisch", "Irlandese", "Irlandês"},
    {"Galés", "Gal·lès", "Welsh", "Gallois", "Walisisch", "Gallese", "Galês"},
    {"Esperanto", "Esperanto", "Esperanto", "Espéranto", "Esperanto", "Esperanto", "Esperanto"},
};

// Same seven-column order as kLanguages. Column l of a row goes into the PAIS or NOMPAIS column
// with the l-th suffix of kSuffixes.
const char *const kCountries[][7] = {
    {"España", "Espanya", "Spain", "Espagne", "Spanien", "Spagna", "Espanha"},
    {"Argentina", "Argentina", "Argentina", "Argentine", "Argentinien", "Argentina", "Argentina"},
    {"México", "Mèxic", "Mexico", "Mexique", "Mexiko", "Messico", "México"},
    {"Francia", "França", "France", "France", "Frankreich", "Francia", "França"},
    {"Reino Unido", "Regne Unit", "United Kingdom", "Royaume-Uni", "Vereinigtes Königreich", "Regno Unito", "Reino Unido"},
    {"Estados Unidos", "Estats Units", "United States", "États-Unis", "Vereinigte Staaten", "Stati Uniti", "Estados Unidos"},
    {"Colombia", "Colòmbia", "Colombia", "Colombie", "Kolumbien", "Colombia", "Colômbia"},
    {"Alemania", "Alemanya", "Germany", "Allemagne", "Deutschland", "Germania", "Alemanha"},
    {"Italia", "Itàlia", "Italy", "Italie", "Italien", "Italia", "Itália"},
    {"Chile", "Xile", "Chile", "Chili", "Chile", "Cile", "Chile"},
    {"Perú", "Perú", "Peru", "Pérou", "Peru", "Perù", "Peru"},
    {"Portugal", "Portugal", "Portugal", "Portugal", "Portugal", "Portogallo", "Portugal"},
    {"Uruguay", "Uruguai", "Uruguay", "Uruguay", "Uruguay", "Uruguay", "Uruguai"},
    {"Cuba", "Cuba", "Cuba", "Cuba", "Kuba", "Cuba", "Cuba"},
    {"Rusia", "Rússia", "Russia", "Russie", "Russland", "Russia", "Rússia"},
    {"Venezuela", "Veneçuela", "Venezuela", "Venezuela", "Venezuela", "Venezuela", "Venezuela"},
    {"Brasil", "Brasil", "Brazil", "Brésil", "Brasilien", "Brasile", "Brasil"},
    {"Irlanda", "Irlanda", "Ireland", "Irlande", "Irland", "Irlanda", "Irlanda"},
    {"Países Bajos", "Països Baixos", "Netherlands", "Pays-Bas", "Niederlande", "Paesi Bassi", "Países Baixos"},
    {"Bélgica", "Bèlgica", "Belgium", "Belgique", "Belgien", "Belgio", "Bélgica"},
    {"Suiza", "Suïssa", "Switzerland", "Suisse", "Schweiz", "Svizzera", "Suíça"},
    {"Austria", "Àustria", "Austria", "Autriche", "Österreich", "Austria", "Áustria"},
    {"Suecia", "Suècia", "Sweden", "Suède", "Schweden", "Svezia", "Suécia"},
    {"Noruega", "Noruega", "Norway", "Norvège", "Norwegen", "Norvegia", "Noruega"},
    {"Dinamarca", "Dinamarca", "Denmark", "Danemark", "Dänemark", "Danimarca", "Dinamarca"},
    {"Finlandia", "Finlàndia", "Finland", "Finlande", "Finnland", "Finlandia", "Finlândia"},
    {"Polonia", "Polònia", "Poland", "Pologne", "Polen", "Polonia", "Polónia"},
    {"República Checa", "República Txeca", "Czech Republic", "République tchèque", "Tschechien", "Repubblica Ceca", "República Checa"},
    {"Hungría", "Hongria", "Hungary", "Hongrie", "Ungarn", "Ungheria", "Hungria"},
    {"Rumanía", "Romania", "Romania", "Roumanie", "Rumänien", "Romania", "Roménia"},
    {"Grecia", "Grècia", "Greece", "Grèce", "Griechenland", "Grecia", "Grécia"},
    {"Turquía", "Turquia", "Turkey", "Turquie", "Türkei", "Turchia", "Turquia"},
    {"Japón", "Japó", "Japan", "Japon", "Japan", "Giappone", "Japão"},
    {"China", "Xina", "China", "Chine", "China", "Cina", "China"},
    {"India", "Índia", "India", "Inde", "Indien", "India", "Índia"},
    {"Egipto", "Egipte", "Egypt", "Égypte", "Ägypten", "Egitto", "Egito"},
    {"Marruecos", "Marroc", "Morocco", "Maroc", "Marokko", "Marocco", "Marrocos"},
    {"Israel", "Israel", "Israel", "Israël", "Israel", "Israele", "Israel"},
    {"Canadá", "Canadà", "Canada", "Canada", "Kanada", "Canada", "Canadá"},
    {"Australia", "Austràlia", "Australia", "Australie", "Australien", "Australia", "Austrália"},
    {"Nueva Zelanda", "Nova Zelanda", "New Zealand", "Nouvelle-Zélande", "Neuseeland", "Nuova Zelanda", "Nova Zelândia"},
    {"Sudáfrica", "Sud-àfrica", "South Africa", "Afrique du Sud", "Südafrika", "Sudafrica", "África do Sul"},
    {"Nigeria", "Nigèria", "Nigeria", "Nigeria", "Nigeria", "Nigeria", "Nigéria"},
    {"Bolivia", "Bolívia", "Bolivia", "Bolivie", "Bolivien", "Bolivia", "Bolívia"},
    {"Ecuador", "Equador", "Ecuador", "Équateur", "Ecuador", "Ecuador", "Equador"},
    {"Paraguay", "Paraguai", "Paraguay", "Paraguay", "Paraguay", "Paraguay", "Paraguai"},
    {"Guatemala", "Guatemala", "Guatemala", "Guatemala", "Guatemala", "Guatemala", "Guatemala"},
    {"Nicaragua", "Nicaragua", "Nicaragua", "Nicaragua", "Nicaragua", "Nicaragua", "Nicarágua"},
    {"Costa Rica", "Costa Rica", "Costa Rica", "Costa Rica", "Costa Rica", "Costa Rica", "Costa Rica"},
    {"Puerto Rico", "Puerto Rico", "Puerto Rico", "Porto Rico", "Puerto Rico", "Porto Rico", "Porto Rico"},
    {"República Dominicana", "República Dominicana", "Dominican Republic", "République dominicaine", "Dominikanische Republik", "Repubblica Dominicana", "República Dominicana"},
    {"Islandia", "Islàndia", "Iceland", "Islande", "Island", "Islanda", "Islândia"},
    {"Ucrania", "Ucraïna", "Ukraine", "Ukraine", "Ukraine", "Ucraina", "Ucrânia"},
    {"Croacia", "Croàcia", "Croatia", "Croatie", "Kroatien", "Croazia", "Croácia"},
    {"Serbia", "Sèrbia", "Serbia", "Serbie", "Serbien", "Serbia", "Sérvia"},
    {"Bulgaria", "Bulgària", "Bulgaria", "Bulgarie", "Bulgarien", "Bulgaria", "Bulgária"},
    {"Corea del Sur", "Corea del Sud", "South Korea", "Corée du Sud", "Südkorea", "Corea del Sud", "Coreia do Sul"},
    {"Irán", "Iran", "Iran", "Iran", "Iran", "Iran", "Irão"},
    {"Líbano", "Líban", "Lebanon", "Liban", "Libanon", "Libano", "Líbano"},
    {"Andorra", "Andorra", "Andorra", "Andorre", "Andorra", "Andorra", "Andorra"},
};

// How often each grade is given to a rated title.
const int kRatingWeights[8] = {3, 12, 30, 25, 12, 7, 4, 7};

// Yes and no words in the same seven-language order, written into the seven flag columns that
// flag7 fills.
const char *const kYes[7] = {"Si", "Si", "Yes", "Oui", "Ja", "Si", "Sim"};
const char *const kNo[7] = {"No", "No", "No", "Non", "Nein", "No", "Não"};
// The order of these suffixes fixes the order of every per-language column group that perLanguage
// builds. Code that indexes a group with column(...CAS) + i relies on it.
const char *const kSuffixes[7] = {"CAS", "CAT", "ING", "FRA", "ALE", "ITA", "POR"};

// Given names drawn by personName; compound entries produce names with more words.
const char *const kFirstNames[] = {
    "José", "María", "Ángel", "Inés", "Joaquín", "Begoña", "Íñigo", "Lucía", "Ramón", "Carmen",
    "Andrés", "Pilar", "Jesús", "Mónica", "Tomás", "Sofía", "Martín", "Raquel", "Óscar", "Nuria",
    "Álvaro", "Elena", "Sebastián", "Ana", "Julián", "Beatriz", "Nicolás", "Teresa", "Adrián", "Rocío",
    "Germán", "Irene", "Rubén", "Amparo", "Iván", "Marta", "Héctor", "Concepción", "Jordi", "Montserrat",
    "Xosé", "Uxía", "Aitor", "Ainhoa", "Benito", "Gabriela", "Rodrigo", "Dolores", "Emilio", "Mercè",
    "Fiódor", "Léa", "François", "Hélène", "Jürgen", "Günter", "Søren", "João", "Conceição", "Zoë",
    "Juan Ramón", "Luis Mateo", "Ana María", "Gonzalo", "Ignacio", "Leopoldo", "Rosalía", "Carlos", "Miguel", "Pío",
    "Clarín", "Almudena", "Elvira", "Josefina", "Agustín", "Félix", "Víctor", "Ramiro", "Asunción", "Eugenio",
};

const char *const kSurnames[] = {
    "García", "Martínez", "López", "Núñez", "Ibáñez", "Peñalver", "Muñoz", "Sáenz", "Gómez", "Fernández",
    "Rodríguez", "Pérez", "Sánchez", "Díaz", "Álvarez", "Jiménez", "Ruiz", "Hernández", "Moreno", "Romero",
    "Alonso", "Gutiérrez", "Navarro", "Torres", "Domínguez", "Vázquez", "Ramos", "Gil", "Ramírez", "Serrano",
    "Blanco", "Suárez", "Molina", "Morales", "Ortega", "Delgado", "Castro", "Ortiz", "Rubio", "Marín",
    "Sanz", "Iglesias", "Medina", "Garrido", "Cortés", "Castillo", "Santos", "Lozano", "Guerrero", "Cano",
    "Prieto", "Méndez", "Cruz", "Calvo", "Gallego", "Vidal", "León", "Márquez", "Herrera", "Peña",
    "Flores", "Cabrera", "Campos", "Vega", "Fuentes", "Carrasco", "Diez", "Caballero", "Reyes", "Nieto",
    "Aguilar", "Pascual", "Santana", "Herrero", "Lorenzo", "Montero", "Hidalgo", "Giménez", "Ibarra", "Ferrer",
    "Durán", "Santiago", "Benítez", "Mora", "Vicente", "Arias", "Vargas", "Carmona", "Crespo", "Román",
    "Pastor", "Soto", "Sáez", "Velasco", "Moya", "Soler", "Parra", "Esteban", "Bravo", "Gallardo",
    "O'Donnell", "de la Fuente", "del Valle", "de Unamuno", "Goytisolo", "Echegaray", "Zorrilla", "Baroja", "Quiroga", "Azorín",
    "Sáenz-Díez", "Pérez-Reverte", "Ruiz-Zafón", "Martín-Gaite", "Larrañaga", "Urquijo", "Aguirre", "Etxeberria", "Puig", "Llull",
};

// Feminine nouns; nounPhrase pairs them with the article "la" and with the feminine adjective
// forms.
const char *const kNounsF[] = {
    "sombra", "canción", "memoria", "ciudad", "noche", "isla", "guerra", "luz", "casa", "tierra",
    "mujer", "voz", "puerta", "carta", "rosa", "ventana", "montaña", "llama", "lluvia", "frontera",
    "herida", "promesa", "huella", "estrella", "biblioteca", "torre", "playa", "calle", "niebla", "ceniza",
    "espada", "música", "mirada", "sonrisa", "infancia", "tormenta", "orilla", "huida", "búsqueda", "conjura",
    "leyenda", "plaza", "colmena", "familia", "señora", "viuda", "catedral", "fábrica", "frontera", "melodía",
};
// Masculine nouns; they take "el" and the masculine adjective forms.
const char *const kNounsM[] = {
    "jardín", "río", "invierno", "corazón", "laberinto", "espejo", "viaje", "mar", "silencio", "árbol",
    "niño", "camino", "tiempo", "olvido", "sueño", "secreto", "verano", "puente", "reloj", "bosque",
    "desierto", "fuego", "hombre", "capitán", "médico", "príncipe", "faro", "abismo", "regreso", "exilio",
    "eco", "cuaderno", "retrato", "amanecer", "crepúsculo", "paraíso", "naufragio", "huésped", "tránsito", "color",
    "molino", "castillo", "violín", "ángel", "lobo", "barco", "general", "jinete", "tren", "pájaro",
};
// Adjectives as masculine / feminine pairs.
const char *const kAdjectives[][2] = {
    {"oscuro", "oscura"}, {"perdido", "perdida"}, {"secreto", "secreta"}, {"eterno", "eterna"},
    {"blanco", "blanca"}, {"dormido", "dormida"}, {"lejano", "lejana"}, {"roto", "rota"},
    {"antiguo", "antigua"}, {"vacío", "vacía"}, {"extraño", "extraña"}, {"infinito", "infinita"},
    {"amargo", "amarga"}, {"olvidado", "olvidada"}, {"invisible", "invisible"}, {"último", "última"},
    {"pequeño", "pequeña"}, {"sumergido", "sumergida"}, {"encantado", "encantada"}, {"verdadero", "verdadera"},
};
const char *const kComplements[] = {
    "de la memoria", "del sur", "de otoño", "en llamas", "sin nombre", "de Madrid", "de Buenos Aires",
    "al amanecer", "de los Andes", "del Mediterráneo", "de medianoche", "bajo la lluvia", "en la Mancha",
    "de Sevilla", "de papel", "de cristal", "sin retorno", "de 1936", "junto al río", "entre dos siglos",
    "de Lisboa", "en invierno", "de Salamanca", "del norte", "para siempre", "en el espejo", "de ceniza",
    "de Macondo", "de Vetusta", "de la Alhambra", "en Nueva York", "de la frontera", "de los vencidos",
    "del fin del mundo", "de agua dulce", "de piedra", "en tiempos revueltos", "de la calle Mayor",
};
const char *const kSubtitles[] = {
    "novela", "memorias", "cuentos", "relatos", "un ensayo", "crónica de un viaje", "diario íntimo",
    "poemas (1970-1990)", "una biografía", "historia de una familia", "teatro", "edición crítica",
    "guía práctica", "edición anotada", "una aproximación", "cartas escogidas",
};
const char *const kChronicles[] = {"Historia", "Crónica", "Elogio", "Diario", "Memorias", "Retrato"};
const char *const kQuestions[] = {"Quién teme a", "Dónde está", "Por qué calla", "Quién mató a", "Qué fue de"};
const char *const kAnthologies[] = {
    "Obras completas", "Antología", "Cuentos reunidos", "Teatro escogido", "Narrativa breve",
    "Poesía completa", "Novelas ejemplares", "Ensayos reunidos", "Obra selecta", "Trilogía",
};
// Suffixes that uniqueName appends to repeated titles, and volume numbers for anthology titles.
// Indices run from 0 to 11.
const char *const kRoman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

const char *const kNoteParts[] = {
    "Primera edición.", "Ejemplar firmado por el autor.", "Dedicatoria manuscrita en la portadilla.",
    "Comprado en la Cuesta de Moyano.", "Lomo algo deteriorado; interior en buen estado.",
    "Prestado a Lucía en 2009 (devuelto).", "Traducción de Ángel Crespo.", "Prólogo de Octavio Paz.",
    "Leído en verano, en Cádiz.", "Edición bilingüe (español-inglés).",
    "Subrayados a lápiz en los capítulos 3 y 7.", "Falta la sobrecubierta.",
    "Regalo de Navidad de mis padres.", "Recomendado por el club de lectura «Los Jueves».",
    "¡Imprescindible!", "Releer algún día...", "Ilustraciones de Mingote.", "Incluye mapa desplegable.",
    "Papel amarillento; encuadernación en rústica.", "Ganador del Premio Nadal.",
    "¿Segunda parte? Buscarla en la Feria del Libro.", "Ex libris del abuelo Ramón.",
    "Tapa dura, con estuche.", "Notas al margen de otra mano.",
};

const char *const kSubjects[] = {
    "Novela", "Poesía", "Teatro", "Ensayo", "Historia", "Filosofía", "Biografía", "Arte", "Música", "Cine",
    "Ciencia", "Matemáticas", "Física", "Astronomía", "Biología", "Medicina", "Psicología", "Sociología",
    "Economía", "Política", "Derecho", "Religión", "Mitología", "Viajes", "Gastronomía", "Deportes",
    "Arquitectura", "Fotografía", "Lingüística", "Pedagogía", "Ciencia ficción", "Novela negra",
    "Novela histórica", "Literatura infantil", "Cómic", "Humor", "Geografía", "Antropología", "Ecología",
    "Informática",
};
const char *const kSubjectAreas[] = {
    "España", "Hispanoamérica", "Europa", "siglo XIX", "siglo XX", "clásicos", "divulgación", "manuales",
};
const char *const kCollectionHeads[] = {
    "Biblioteca", "Colección", "Serie", "Clásicos", "Narrativa", "Letras", "Cuadernos", "Libros",
};
const char *const kCollectionTails[] = {
    "Universal", "Hispánica", "del Mar", "de Bolsillo", "Contemporánea", "Áurea", "Oro", "Breve",
    "Nueva", "del Siglo", "Andina", "Mediterránea", "Ilustrada", "Esencial", "Popular", "Juvenil",
    "de Autores Españoles", "Mínima", "Crítica", "Selecta", "del Viento", "Atlántica", "Alfa", "Omega",
    "Ibérica",
};
const char *const kClassHeads[] = {
    "Obras generales", "Filosofía y psicología", "Religión", "Ciencias sociales", "Lenguas",
    "Ciencias puras", "Técnica", "Artes y deportes", "Literatura", "Historia y geografía",
};
const char *const kGroups[] = {
    "Pendientes de leer", "Favoritos", "Regalos recibidos", "Firmados", "Primeras ediciones",
    "Préstamos", "Para regalar", "Lecturas de verano", "Club de lectura", "Clásicos de cabecera",
    "Infantil y juvenil", "Consulta", "Viajes y mapas", "Cocina", "Bolsillo", "Gran formato",
    "Ilustrados", "Raros y curiosos", "Herencia del abuelo", "Universidad", "Oposiciones",
    "Idiomas", "Relecturas", "Duplicados", "Para vender",
};
const char *const kOrigins[] = {
    "Compra en librería", "Regalo", "Herencia familiar", "Feria del Libro de Madrid", "Cuesta de Moyano",
    "Librería de viejo", "Mercadillo dominical", "Intercambio con amigos", "Club de lectura",
    "Biblioteca municipal (expurgo)", "Compra por internet", "Suscripción a colección", "Premio escolar",
    "Subasta benéfica", "Viaje a Lisboa", "Viaje a París", "Quiosco de prensa", "Sant Jordi (Barcelona)",
    "Editorial: ejemplar de cortesía", "Préstamo no devuelto",
};
const char *const kRooms[] = {"Salón", "Despacho", "Dormitorio", "Pasillo", "Buhardilla"};
const char *const kPublisherHeads[] = {
    "Editorial", "Ediciones", "Ed.", "Libros del", "Grupo Editorial", "Publicaciones", "Editora",
    "Casa del Libro", "Imprenta", "Taller de Ediciones",
};
const char *const kPublisherWords[] = {
    "Alba", "Cierzo", "Faro", "Acantilado", "Alfaguara", "Siruela", "Candil", "Mirlo", "Tordo", "Ámbar",
    "Brújula", "Océano", "Península", "Atalaya", "Orión", "Pléyade", "Zócalo", "Ñandú", "Óvalo", "Índigo",
    "Umbral", "Caracola", "Gaviota", "Albatros", "Cántaro", "Almendro", "Olivo", "Encina", "Roble", "Laurel",
};
// Three of the eight entries are empty, so about three in eight editorial names get no company
// suffix.
const char *const kPublisherTails[] = {"", "", "", " S.A.", " S.L.", " y Cía.", " Hnos.", " & Asociados"};
const char *const kCities[] = {
    "Madrid", "Barcelona", "Sevilla", "València", "A Coruña", "Donostia-San Sebastián", "México D.F.",
    "Buenos Aires", "Bogotá", "Lisboa", "París", "Londres", "Nueva York", "Córdoba", "Málaga", "Zaragoza",
    "Salamanca", "Cáceres", "Santiago de Chile", "Lima", "Montevideo", "La Habana", "Quito", "Oviedo", "León",
};
const char *const kStreets[] = {
    "C/ Mayor", "Avda. de la Constitución", "Pº de Gràcia", "C/ Alcalá", "Plaza de España", "C/ Núñez de Balboa",
    "Rúa do Villar", "C/ San Vicente Mártir", "Avda. Corrientes", "C/ de la Princesa",
};

// Both counts also size the per-language and per-country counters and act as the denominators of
// the country percentages.
const int kLanguageCount = int(std::size(kLanguages));
const int kCountryCount = int(std::size(kCountries));
// The tables and the code that indexes them by these sizes must change together.
static_assert(std::size(kLanguages) == 40);
static_assert(std::size(kCountries) == 60);
static_assert(std::size(kOrigins) == 20);

// Target row counts for the reference tables. The makeElements loops reach the author and
// editorial counts by retrying until they are met.
constexpr int kAuthors = 12000;
constexpr int kEditorials = 1500;
constexpr int kSubjectCount = 300;
constexpr int kCollections = 200;
constexpr int kClassifications = 100;
constexpr int kGroupCount = 50;
constexpr int kLocations = 30;

// ------------------------------------------------------------------ inserting

// One prepared INSERT, fed by rows and sent to the engine a batch at a time.
class BatchInsert
{
public:
    // Prepares one INSERT with a ? per column. A failed prepare is not thrown: it leaves
    // m_prepared false and the message in error(), and every later add or flush returns false.
    BatchInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns, int rowsPerBatch = 500)
        : m_q(db), m_table(table), m_columns(columns), m_values(columns.size()), m_rowsPerBatch(rowsPerBatch)
    {
        m_q.setForwardOnly(true);
        const QStringList marks(columns.size(), QStringLiteral("?"));
        m_prepared = m_q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        if (!m_prepared)
            m_error = QStringLiteral("%1: %2").arg(table, m_q.lastError().text());
    }
    // Maps a column name to its position in the row; the assert catches a name that is not in the
    // column list.
    int column(const char *name) const
    {
        const int i = int(m_columns.indexOf(QLatin1String(name)));
        Q_ASSERT(i >= 0);
        return i;
    }
    // Every value starts as a null QVariant, so any column a caller never sets is written as NULL.
    QVariantList newRow() const { return QVariantList(m_columns.size()); }
    // Values are stored column by column: entry i of the row is appended to the value list of
    // column i. The row must hold one value per column. Once rowsPerBatch rows are pending (500 by
    // default), the batch goes out at once.
    bool add(const QVariantList &row)
    {
        if (!m_prepared)
            return false;
        for (int i = 0; i < m_values.size(); ++i)
            m_values[i].append(row.at(i));
        if (++m_pending >= m_rowsPerBatch)
            return flush();
        return true;
    }
    // Binds each column's value list positionally and runs execBatch, so one call inserts all
    // pending rows. With nothing pending it succeeds without touching the engine. Callers must
    // flush after their last add, or the final partial batch is lost.
    bool flush()
    {
        if (!m_prepared)
            return false;
        if (m_pending == 0)
            return true;
        for (int i = 0; i < m_values.size(); ++i)
            m_q.bindValue(i, m_values.at(i));
        const bool ok = m_q.execBatch();
        if (!ok)
            m_error = QStringLiteral("%1: %2").arg(m_table, m_q.lastError().text());
        // The buffers are emptied even when the batch failed, so the rows of a failed batch are
        // dropped and only the error text remains.
        for (QVariantList &v : m_values)
            v.clear();
        m_pending = 0;
        return ok;
    }
    QString error() const { return m_error; }

private:
    QSqlQuery m_q;
    QString m_table;
    QStringList m_columns;
    QVector<QVariantList> m_values;
    int m_rowsPerBatch;
    int m_pending = 0;
    bool m_prepared = false;
    QString m_error;
};

// For example, "LEIDO" gives LEIDOCAS, LEIDOCAT, through LEIDOPOR, in the order of kSuffixes.
QStringList perLanguage(const char *stem)
{
    QStringList out;
    for (const char *s : kSuffixes)
        out << QLatin1String(stem) + QLatin1String(s);
    return out;
}

// The last-action texts a row gets when it enters the catalogue.
struct LastAction
{
    QString labelCas, labelIng, textCas, textIng;
};
// Joins the sentence start, the name, a full stop and the date. For example, "Entrada del tema "
// with "Novela" on 5 March 2001 gives "Entrada del tema Novela. 05/03/2001".
LastAction entryTexts(const char *labelCas, const char *labelIng, const char *whatCas, const char *whatIng,
                      const QString &name, const QDate &day)
{
    return {u(labelCas), u(labelIng),
            u(whatCas) + name + QStringLiteral(". ") + dateText(day),
            u(whatIng) + name + QStringLiteral(". ") + dateText(day)};
}

// ------------------------------------------------------------------ the catalogue being built

struct Element
{
    // One subject, collection, classification or group row; its number in the table is its vector
    // index plus one.
    QString name;
    QDate added;
    QString notes;
    // How many title rows chose this element; insertTitles fills it in, and the later inserts and
    // summaries read it.
    int titles = 0;
};

struct Person // authors and editorials
{
    QString name;
    QDate added;
    // Index into kCountries, or -1 for no country.
    int country = -1;
    int titles = 0;
};

// Holds everything drawn in memory plus the counters gathered while titles are written. The steps
// must run in the order run uses, because element rows and summaries depend on counts that only
// insertTitles produces.
class Builder
{
public:
    Builder(QSqlDatabase db, int titles) : m_db(std::move(db)), m_titles(titles), m_rng(kSeed) {}
    bool run(QString *error);

private:
    // below(span + 1) makes both the first and the last day possible.
    QDate randomDay() { return kFirstDay.addDays(m_rng.below(int(kFirstDay.daysTo(kLastDay)) + 1)); }
    QString uniqueName(QSet<QString> &used, QString candidate, int width);
    QString personName();
    QString nounPhrase(bool withArticle);
    QString titleText();
    QString notesText();
    QString isbn();

    bool readRatingNames();
    void makeElements();
    bool insertTitles();
    bool insertElements();
    bool insertReferenceLists();
    bool updateSummaries();
    bool exec(const QString &sql, const QVariantList &values);
    // Records the message and returns false, so callers can write return fail(...) in one line.
    bool fail(const QString &message)
    {
        m_error = message;
        return false;
    }

    QSqlDatabase m_db;
    int m_titles;
    Rng m_rng;
    QString m_error;

    QVector<Element> m_subjects, m_collections, m_classifications, m_groups;
    QVector<Person> m_authors, m_editorials;
    QStringList m_locations;
    QSet<QString> m_usedTitles;
    // Indexed by grade 0 to 7, then by language in kSuffixes order; readRatingNames fills it
    // before any title is written.
    QStringList m_ratingNames[8]; // per grade, the seven names as a title holds them

    // What the title rows add up to.
    int m_volumes = 0, m_rows = 0, m_containers = 0, m_contained = 0;
    int m_withTem = 0, m_withCol = 0, m_withCla = 0, m_withGru = 0;
    int m_read = 0, m_unread = 0, m_withNotes = 0, m_withRating = 0;
    int m_ratingCount[8] = {};
    // Indices 0 to 4 count volumes with one to five authors; index 5 counts more than five.
    int m_authorsPerVolume[6] = {}; // one to five authors, then more than five
    double m_priceTotal = 0;
    int m_priced = 0, m_unpricedVolumes = 0;
    int m_volumesWithLanguage = 0, m_volumesWithEditorial = 0;
    // Counted per volume, not per title row; the IDIOMAS, PROCEDLIB and UBICLIB rows are written
    // from these.
    QVector<int> m_languageVolumes = QVector<int>(kLanguageCount, 0);
    QVector<int> m_originBooks = QVector<int>(int(std::size(kOrigins)), 0);
    QVector<int> m_locationBooks = QVector<int>(kLocations, 0);
};

// Prepares a fresh query on every call and binds values by position. On failure the message starts
// with the first 200 characters of the SQL, so the failing statement can be identified.
bool Builder::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(m_db);
    if (!q.prepare(sql))
        return fail(sql.left(200) + QLatin1Char('\n') + q.lastError().text());
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec())
        return fail(sql.left(200) + QLatin1Char('\n') + q.lastError().text());
    return true;
}

// Fits the candidate to width and returns it if unused. Otherwise it tries suffixes " II" through
// " XII", then " (13)", " (14)" and so on, shortening the base so the whole stays within width.
// For example, a second "La sombra del sur" becomes "La sombra del sur II". Every returned name is
// added to used.
QString Builder::uniqueName(QSet<QString> &used, QString candidate, int width)
{
    candidate = fit(candidate, width);
    if (!used.contains(candidate)) {
        used.insert(candidate);
        return candidate;
    }
    // The loop ends only when it finds an unused name, and the numeric suffixes guarantee that one
    // is eventually found.
    for (int n = 2;; ++n) {
        const QString tail = n - 1 < int(std::size(kRoman)) ? QLatin1Char(' ') + QLatin1String(kRoman[n - 1])
                                                            : QStringLiteral(" (%1)").arg(n);
        const QString c = fit(candidate.left(width - int(tail.size())), width) + tail;
        if (!used.contains(c)) {
            used.insert(c);
            return c;
        }
    }
}

// Draws the given name and the first surname before the form is chosen; the second surname is
// drawn only for the forms that use it.
QString Builder::personName()
{
    const QString first = u(m_rng.pick(kFirstNames));
    const QString s1 = u(m_rng.pick(kSurnames));
    // Out of ten values: 0 to 4 (50%) give "Surname Surname, Name", 5 to 7 (30%) give "Name
    // Surname Surname", 8 (10%) gives an initial, and 9 (10%) gives "Name Surname".
    const int form = m_rng.below(10);
    if (form < 5) // "Surname Surname, Name"
        return s1 + QLatin1Char(' ') + u(m_rng.pick(kSurnames)) + QStringLiteral(", ") + first;
    if (form < 8) // "Name Surname Surname"
        return first + QLatin1Char(' ') + s1 + QLatin1Char(' ') + u(m_rng.pick(kSurnames));
    if (form < 9) // "N. Surname"
        return QString(first.at(0)) + QStringLiteral(". ") + s1;
    return first + QLatin1Char(' ') + s1; // "Name Surname"
}

// Gender is chosen first, and the article and the adjective form follow it, so they always agree
// with the noun.
QString Builder::nounPhrase(bool withArticle)
{
    const bool fem = m_rng.chance(0.5);
    QString noun = fem ? u(m_rng.pick(kNounsF)) : u(m_rng.pick(kNounsM));
    QString phrase;
    if (withArticle)
        phrase = fem ? QStringLiteral("la ") : QStringLiteral("el ");
    // An adjective goes before the noun in 15% of phrases, after it in 85% × 40% = 34%, and the
    // remaining 51% have a bare noun.
    if (m_rng.chance(0.15)) // the adjective before the noun
        phrase += u(m_rng.pick(kAdjectives)[fem ? 1 : 0]) + QLatin1Char(' ') + noun;
    else if (m_rng.chance(0.4))
        phrase += noun + QLatin1Char(' ') + u(m_rng.pick(kAdjectives)[fem ? 1 : 0]);
    else
        phrase += noun;
    return phrase;
}

// Twelve equally likely shapes: shapes 0 to 2 share the noun plus complement form, so it appears
// three times as often as each of the others, and 11 falls through to default.
QString Builder::titleText()
{
    QString t;
    switch (m_rng.below(12)) {
    case 0:
    case 1:
    case 2:
        t = nounPhrase(true) + QLatin1Char(' ') + u(m_rng.pick(kComplements));
        break;
    case 3:
        t = nounPhrase(true) + QStringLiteral(" y ") + nounPhrase(true);
        break;
    case 4:
        t = QStringLiteral("¿") + u(m_rng.pick(kQuestions)) + QLatin1Char(' ') + nounPhrase(true) + QLatin1Char('?');
        // Restores the Spanish contraction: "¿Quién teme a el lobo?" becomes "¿Quién teme al
        // lobo?".
        t.replace(QStringLiteral(" a el "), QStringLiteral(" al "));
        break;
    case 5:
        t = nounPhrase(true) + QStringLiteral(": ") + u(m_rng.pick(kSubtitles));
        break;
    case 6: {
        QString np = nounPhrase(true);
        // Turns "el jardín" into "del jardín" and "la casa" into "de la casa", so "Crónica del
        // jardín" and "Crónica de la casa" read correctly.
        if (np.startsWith(QStringLiteral("el ")))
            np = QStringLiteral("del ") + np.mid(3);
        else
            np = QStringLiteral("de ") + np;
        t = u(m_rng.pick(kChronicles)) + QLatin1Char(' ') + np;
        break;
    }
    case 7:
        t = QStringLiteral("Cartas a ") + u(m_rng.pick(kFirstNames)) + QLatin1Char(' ') + u(m_rng.pick(kComplements));
        break;
    case 8:
        // The only shape without an article, so the noun itself starts the quoted part and
        // capitalised raises its first letter past the «.
        t = QStringLiteral("«") + nounPhrase(false) + QStringLiteral("» y otros relatos");
        break;
    case 9:
        t = nounPhrase(true) + QStringLiteral(" (") + u(m_rng.pick(kSubtitles)) + QLatin1Char(')');
        break;
    case 10:
        t = QStringLiteral("¡") + nounPhrase(true) + QStringLiteral("!");
        break;
    default:
        t = nounPhrase(true) + QLatin1Char(' ') + u(m_rng.pick(kComplements)) + QStringLiteral(", ") +
            u(m_rng.pick(kSubtitles));
        break;
    }
    // Every shape starts in lower case except the fixed openings, so the first letter is raised
    // here.
    return capitalised(t);
}

// Joins one to four note sentences with single spaces and fits the result to the 255-character
// notes width.
QString Builder::notesText()
{
    QString n;
    const int parts = m_rng.range(1, 4);
    for (int i = 0; i < parts; ++i) {
        if (!n.isEmpty())
            n += QLatin1Char(' ');
        n += u(m_rng.pick(kNoteParts));
    }
    return fit(n, 255);
}

// Twelve digits (a fixed five-digit prefix and seven random ones) plus a check digit, formatted in
// five hyphenated groups.
QString Builder::isbn()
{
    QString digits = QStringLiteral("97884");
    for (int i = 0; i < 7; ++i)
        digits += QChar(u'0' + m_rng.below(10));
    int sum = 0;
    // Weights alternate 1 and 3 from the first digit. For 978840000000 the sum is 9 + 21 + 8 + 24
    // + 4 = 66, so the check digit is (10 − 6) % 10 = 4 and the text is "978-84-0000-000-4".
    for (int i = 0; i < 12; ++i)
        sum += (digits.at(i).unicode() - u'0') * (i % 2 ? 3 : 1);
    // The outer % 10 turns a sum that already ends in 0 into check digit 0 instead of 10.
    digits += QChar(u'0' + (10 - sum % 10) % 10);
    return digits.left(3) + QLatin1Char('-') + digits.mid(3, 2) + QLatin1Char('-') + digits.mid(5, 4) +
           QLatin1Char('-') + digits.mid(9, 3) + QLatin1Char('-') + digits.mid(12);
}

// Titles carry the rating names of the catalogue's own CALIFICACIONES rows.
bool Builder::readRatingNames()
{
    // Titles copy their rating names from these rows, so this must run before insertTitles; run
    // chains it first.
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT NUMCALIFICACION, NOMCALCAS, NOMCALCAT, NOMCALING, NOMCALFRA, NOMCALALE, "
                               "NOMCALITA, NOMCALPOR FROM CALIFICACIONES")))
        return fail(q.lastError().text());
    int found = 0;
    while (q.next()) {
        const int grade = q.value(0).toInt();
        // Rows with a grade outside 0 to 7 are skipped; they are neither stored nor counted.
        if (grade < 0 || grade > 7)
            continue;
        m_ratingNames[grade].clear();
        for (int i = 1; i <= 7; ++i)
            m_ratingNames[grade] << fit(q.value(i).toString(), 12);
        ++found;
    }
    // Succeeds only when exactly eight rows within range were read; otherwise fail records the
    // message and the whole run stops.
    return found == 8 || fail(QStringLiteral("CALIFICACIONES does not hold the eight rating grades"));
}

void Builder::makeElements()
{
    // Each element gets its own entry day and, one time in five, notes.
    auto element = [&](QVector<Element> &v, const QString &name) {
        Element e;
        e.name = name;
        e.added = randomDay();
        if (m_rng.chance(0.2))
            e.notes = notesText();
        v.append(e);
    };
    // Subjects: the bare subjects first, then subject and area.
    for (const char *s : kSubjects)
        element(m_subjects, u(s));
    // 40 bare subjects plus subject-and-area pairs until 300 in all: the first six areas give 240
    // pairs, and the seventh adds 20 more, so the last area is never used.
    for (const char *a : kSubjectAreas)
        for (const char *s : kSubjects)
            if (m_subjects.size() < kSubjectCount)
                element(m_subjects, u(s) + QStringLiteral(" (") + u(a) + QLatin1Char(')'));
    // 25 tails by 8 heads give 200 collection names, tail-major, so the first eight share the
    // first tail.
    for (const char *tail : kCollectionTails)
        for (const char *head : kCollectionHeads)
            element(m_collections, u(head) + QLatin1Char(' ') + u(tail));
    // Chained arg fills %1, then both %2 marks, then %3 and %4. For c = 3 and d = 4 this gives
    // "340 · Ciencias sociales, división 4".
    for (int c = 0; c < 10; ++c)
        for (int d = 0; d < 10; ++d)
            element(m_classifications, QStringLiteral("%1%2%3 · %4, división %2").arg(c).arg(d).arg(0).arg(u(kClassHeads[c])));
    for (const char *g : kGroups)
        element(m_groups, u(g));
    // The 25 named groups are padded with numbered boxes, from 1 to 25, up to kGroupCount.
    for (int i = 1; m_groups.size() < kGroupCount; ++i)
        element(m_groups, QStringLiteral("Caja nº %1 (trastero)").arg(i));

    QSet<QString> used;
    m_authors.reserve(kAuthors);
    // Duplicate names are redrawn rather than suffixed, so all 12000 author names are distinct
    // after fitting to 40 characters.
    while (m_authors.size() < kAuthors) {
        const QString name = fit(personName(), 40);
        if (used.contains(name))
            continue;
        used.insert(name);
        Person p;
        p.name = name;
        p.added = randomDay();
        // With power 3 over 60 countries, a unit of 0.5 lands on index 7, so about half of the
        // authors with a country share the first eight countries.
        p.country = m_rng.chance(0.85) ? m_rng.skewed(kCountryCount, 3.0) : -1;
        m_authors.append(p);
    }
    used.clear();
    // Same retry-on-duplicate scheme as the authors, with its own used set, so an editorial may
    // share a name with an author.
    while (m_editorials.size() < kEditorials) {
        QString name = u(m_rng.pick(kPublisherHeads)) + QLatin1Char(' ');
        name += m_rng.chance(0.5) ? u(m_rng.pick(kPublisherWords)) : u(m_rng.pick(kSurnames));
        if (m_rng.chance(0.3))
            name += QLatin1Char(' ') + u(m_rng.pick(kSurnames));
        name += u(m_rng.pick(kPublisherTails));
        name = fit(name, 40);
        if (used.contains(name))
            continue;
        used.insert(name);
        Person p;
        p.name = name;
        p.added = randomDay();
        p.country = m_rng.chance(0.9) ? m_rng.skewed(kCountryCount, 3.0) : -1;
        m_editorials.append(p);
    }
    // Five rooms of six places each: i / 6 picks the room, (i % 6) / 2 the shelf letter and i % 2
    // + 1 the shelf level. For example, i = 9 gives "Despacho, estantería B, balda 2".
    for (int i = 0; i < kLocations; ++i)
        m_locations << QStringLiteral("%1, estantería %2, balda %3")
                           .arg(u(kRooms[i / 6]), QString(QChar(u'A' + (i % 6) / 2)))
                           .arg(i % 2 + 1);
}

// Writes title rows volume by volume. A volume is either a single title or a container row
// followed by its contained titles. Per-volume values are drawn once and repeated on each of its
// rows. All counters later written to the other tables are gathered here.
bool Builder::insertTitles()
{
    QStringList cols = {QStringLiteral("ISBN"), QStringLiteral("NUMVOL"), QStringLiteral("NUMTIT"),
                        QStringLiteral("NOMTIT"), QStringLiteral("NOMCONTE")};
    // NOMAUTOR1 to NOMAUTOR15 are added consecutively, so column(NOMAUTOR1) + i addresses author i
    // + 1.
    for (int i = 1; i <= 15; ++i)
        cols << QStringLiteral("NOMAUTOR%1").arg(i);
    cols << QStringList{QStringLiteral("DIA"), QStringLiteral("MES"), QStringLiteral("ANO"),
                        QStringLiteral("PROCEDENCIA"), QStringLiteral("UBICACION"), QStringLiteral("ISCONTE")};
    // Each perLanguage group sits in adjacent columns, which lets the code below write seven
    // values from the index of the CAS column.
    cols << perLanguage("NOMIDIOMA") << QStringLiteral("ITEMINDEXCALIF") << perLanguage("NOMCALIF");
    cols << QStringList{QStringLiteral("GRUPO"), QStringLiteral("TEMA"), QStringLiteral("COLECCION"),
                        QStringLiteral("CLASIFICACION"), QStringLiteral("EDITORIAL"), QStringLiteral("ANOEDI"),
                        QStringLiteral("NUMEDI"), QStringLiteral("NUMAUTORES"), QStringLiteral("NUMPARRAFOS"),
                        QStringLiteral("NUMPAGINAS"), QStringLiteral("NUMSUBTIT"), QStringLiteral("F_ALTA"),
                        QStringLiteral("F_UCONT"), QStringLiteral("LABELLASTCONTCAS"),
                        QStringLiteral("LABELLASTCONTING"), QStringLiteral("LASTCONTCAS"),
                        QStringLiteral("LASTCONTING"), QStringLiteral("F_EMPEZADO"), QStringLiteral("F_TERMINADO"),
                        QStringLiteral("PRECIO"), QStringLiteral("HASTEM"), QStringLiteral("HASCOL"),
                        QStringLiteral("HASCLA"), QStringLiteral("HASGRU"), QStringLiteral("ISTITSEC")};
    cols << perLanguage("HASPARRAF") << perLanguage("LEIDO") << perLanguage("HASNOTAS") << QStringLiteral("NOTAS");

    // Default batch of 500 rows; a failed prepare shows up here as a non-empty error.
    BatchInsert ins(m_db, QStringLiteral("TITULOS"), cols);
    if (!ins.error().isEmpty())
        return fail(ins.error());
    const int cIsbn = ins.column("ISBN"), cVol = ins.column("NUMVOL"), cTit = ins.column("NUMTIT"),
              cNom = ins.column("NOMTIT"), cConte = ins.column("NOMCONTE"), cAut1 = ins.column("NOMAUTOR1"),
              cDia = ins.column("DIA"), cMes = ins.column("MES"), cAno = ins.column("ANO"),
              cProc = ins.column("PROCEDENCIA"), cUbic = ins.column("UBICACION"), cIsConte = ins.column("ISCONTE"),
              cIdioma = ins.column("NOMIDIOMACAS"), cCalif = ins.column("ITEMINDEXCALIF"),
              cNomCalif = ins.column("NOMCALIFCAS"), cGrupo = ins.column("GRUPO"), cTema = ins.column("TEMA"),
              cCol = ins.column("COLECCION"), cCla = ins.column("CLASIFICACION"), cEdi = ins.column("EDITORIAL"),
              cAnoEdi = ins.column("ANOEDI"), cNumEdi = ins.column("NUMEDI"), cNumAut = ins.column("NUMAUTORES"),
              cNumPar = ins.column("NUMPARRAFOS"), cNumPag = ins.column("NUMPAGINAS"),
              cNumSub = ins.column("NUMSUBTIT"), cAlta = ins.column("F_ALTA"), cUcont = ins.column("F_UCONT"),
              cLabCas = ins.column("LABELLASTCONTCAS"), cLabIng = ins.column("LABELLASTCONTING"),
              cLastCas = ins.column("LASTCONTCAS"), cLastIng = ins.column("LASTCONTING"),
              cEmp = ins.column("F_EMPEZADO"), cTerm = ins.column("F_TERMINADO"), cPrecio = ins.column("PRECIO"),
              cHasTem = ins.column("HASTEM"), cHasCol = ins.column("HASCOL"), cHasCla = ins.column("HASCLA"),
              cHasGru = ins.column("HASGRU"), cTitSec = ins.column("ISTITSEC"),
              cParraf = ins.column("HASPARRAFCAS"), cLeido = ins.column("LEIDOCAS"),
              cHasNotas = ins.column("HASNOTASCAS"), cNotas = ins.column("NOTAS");

    // The single-language flag columns (HASTEM and the like) take these literal Si/No texts, while
    // seven-column flags use kYes and kNo.
    const QString si = QStringLiteral("Si"), no = QStringLiteral("No"), empty = QLatin1String("");
    // Writes all seven language forms of one yes/no flag, starting at the CAS column.
    auto flag7 = [&](QVariantList &row, int first, bool yes) {
        for (int i = 0; i < 7; ++i)
            row[first + i] = u(yes ? kYes[i] : kNo[i]);
    };
    // With probability p, it links the row to a skewed pick from v, writes the name and Si, and
    // counts the use on both the element and the given counter. Otherwise it writes an empty name
    // and No.
    auto element = [&](QVariantList &row, int col, int flagCol, QVector<Element> &v, double p, double skew,
                       int &counter) {
        if (m_rng.chance(p)) {
            Element &e = v[m_rng.skewed(int(v.size()), skew)];
            row[col] = e.name;
            row[flagCol] = si;
            ++e.titles;
            ++counter;
        } else {
            row[col] = empty;
            row[flagCol] = no;
        }
    };
    // The weights add up to 100, so each weight is a percentage.
    int ratingTotal = 0;
    for (int w : kRatingWeights)
        ratingTotal += w;
    // Walks the weights until the draw falls inside one. For example, r = 40 passes grade 0 (37
    // left) and grade 1 (25 left), then stops at grade 2 because 25 < 30. The final return 7 is
    // reached only if the loop runs out.
    auto rating = [&]() {
        int r = m_rng.below(ratingTotal);
        for (int i = 0; i < 8; ++i) {
            if (r < kRatingWeights[i])
                return i;
            r -= kRatingWeights[i];
        }
        return 7;
    };

    const int span = int(kFirstDay.daysTo(kLastDay));
    // A container volume yields 1 + 4 rows on average (range 2 to 6 contents), and any other
    // volume yields 1. Containers are p / (1 + 4p) of the rows, and setting that to 0.08 gives p =
    // 0.08 / 0.68, about 0.118.
    const double containerChance = 0.08 / (1.0 - 4 * 0.08); // 8% of the rows, four contents on average
    int numtit = 0;
    QElapsedTimer progress;
    progress.start();

    while (numtit < m_titles) {
        const int left = m_titles - numtit;
        int contents = 0;
        // A container needs at least two contents, and min with left − 1 keeps the volume from
        // overshooting the requested title count. For example, with 4 titles left and a draw of 6,
        // contents becomes 3 and the volume has 4 rows.
        if (left >= 3 && m_rng.chance(containerChance))
            contents = std::min(m_rng.range(2, 6), left - 1);
        const int vol = ++m_volumes;

        // What the whole volume shares: its date of entry, editorial, language,
        // origin, location and the texts of its entry.
        const double progressShare = double(numtit) / m_titles;
        // Entries follow the numbering loosely; one in ten has a date of its own.
        int day = int(progressShare * span) + m_rng.range(-400, 400);
        // The date tracks progress through the rows: halfway through, it lands near day 5478 of
        // the span, plus or minus 400. A value outside the span, or one volume in ten, gets a
        // uniform day instead.
        if (day < 0 || day > span || m_rng.chance(0.1))
            day = m_rng.below(span + 1);
        const QDate added = kFirstDay.addDays(day);
        // The editorial, language, origin, location, main author and price are drawn per volume,
        // so every row of a container volume carries the same values.
        const int editorial = m_rng.chance(0.93) ? m_rng.skewed(kEditorials, 2.0) : -1;
        // 95% of volumes get a language; of those, 60% get the first entry outright, and the rest
        // take a skewed pick that can also land on it.
        const int language = m_rng.chance(0.95)
                                 ? (m_rng.chance(0.6) ? 0 : m_rng.skewed(kLanguageCount, 2.5))
                                 : -1;
        const int origin = m_rng.chance(0.8) ? m_rng.skewed(int(std::size(kOrigins)), 2.0) : -1;
        const int location = m_rng.chance(0.85) ? m_rng.below(kLocations) : -1;
        const int volumeAuthor = m_rng.skewed(kAuthors, 1.7);
        // 75% of volumes are priced, uniformly from 3.00 to 65.00 in cents; 0.0 means unpriced and
        // is counted separately below.
        const double price = m_rng.chance(0.75) ? m_rng.range(300, 6500) / 100.0 : 0.0;
        QString volumeTitle;
        if (contents > 0) {
            QString base = u(m_rng.pick(kAnthologies));
            const int form = m_rng.below(3);
            // The name's section before the first comma gives the surnames for the "Surname
            // Surname, Name" form and the whole name for the other forms.
            if (form == 0)
                base += QStringLiteral(" de ") + m_authors.at(volumeAuthor).name.section(QLatin1Char(','), 0, 0);
            else if (form == 1)
                base += QStringLiteral(", tomo ") + QLatin1String(kRoman[m_rng.below(8)]);
            else
                base += QStringLiteral(" (%1-%2)").arg(1900 + m_rng.below(80)).arg(1980 + m_rng.below(40));
            // Container titles share the set used by all other titles, so no two rows get the same
            // NOMTIT.
            volumeTitle = uniqueName(m_usedTitles, base, 60);
        }

        // These counters run once per volume, before its rows, so contained titles do not count
        // again.
        if (language >= 0) {
            ++m_languageVolumes[language];
            ++m_volumesWithLanguage;
        }
        if (origin >= 0)
            ++m_originBooks[origin];
        if (location >= 0)
            ++m_locationBooks[location];
        if (editorial >= 0) {
            ++m_editorials[editorial].titles;
            ++m_volumesWithEditorial;
        }
        if (price > 0) {
            m_priceTotal += price;
            ++m_priced;
        } else {
            ++m_unpricedVolumes;
        }

        // k = 0 is the only pass for a single title, and the container pass for a volume with
        // contents; k from 1 to contents are the contained titles.
        for (int k = 0; k <= contents; ++k) {
            const bool isContainer = contents > 0 && k == 0;
            const bool isContained = contents > 0 && k > 0;
            // A volume row is either a single title or a container. Edition data, ISBN, price and
            // the authors-per-volume count go only on these rows.
            const bool isVolumeRow = !isContained;
            ++numtit;
            ++m_rows;
            QVariantList row = ins.newRow();

            // A container reuses the title drawn for its volume, so NOMCONTE on its contained rows
            // matches the container's NOMTIT.
            const QString title = isContainer ? volumeTitle : uniqueName(m_usedTitles, titleText(), 60);
            row[cVol] = vol;
            row[cTit] = numtit;
            row[cNom] = title;
            row[cConte] = isContained ? volumeTitle : empty;
            row[cIsConte] = isContainer ? si : no;
            row[cTitSec] = isContained ? si : no;
            // Only the container records how many contained titles follow it.
            row[cNumSub] = isContainer ? contents : 0;

            // Authors: the volume's author for the rows of a volume with several
            // titles; one to three for a single title.
            QVector<int> authors;
            if (contents > 0) {
                authors << volumeAuthor;
            } else {
                // 78% of single titles have one author, 22% × 70% = 15.4% have two and 6.6% have
                // three; the draw loop below skips repeats, so the authors of a row are distinct.
                const int n = m_rng.chance(0.78) ? 1 : (m_rng.chance(0.7) ? 2 : 3);
                authors << volumeAuthor;
                while (authors.size() < n) {
                    const int a = m_rng.skewed(kAuthors, 1.7);
                    if (!authors.contains(a))
                        authors << a;
                }
            }
            // Unused author columns get an empty string rather than NULL.
            for (int i = 0; i < 15; ++i)
                row[cAut1 + i] = i < authors.size() ? m_authors.at(authors.at(i)).name : empty;
            row[cNumAut] = int(authors.size());
            // A container row does not count as a title for its author, but its contained rows
            // each do.
            if (!isContainer)
                for (int a : authors)
                    ++m_authors[a].titles;
            // Rows here have at most three authors, so only the first three slots are ever filled.
            if (isVolumeRow)
                ++m_authorsPerVolume[std::min(int(authors.size()), 6) - 1];

            row[cDia] = added.day();
            row[cMes] = added.month();
            row[cAno] = added.year();
            row[cAlta] = stamp(added);
            row[cUcont] = stamp(added);
            // The label ends with a full stop on container and contained rows and has none on a
            // single title, and those rows name the volume instead of their own title.
            const LastAction la = entryTexts(isVolumeRow && contents == 0 ? "Entrada de libro" : "Entrada de libro.",
                                             "Entrance of book", "Entrada del libro ", "Entrance of the book ",
                                             contents > 0 ? volumeTitle : title, added);
            row[cLabCas] = la.labelCas;
            row[cLabIng] = la.labelIng;
            row[cLastCas] = fit(la.textCas, 255);
            row[cLastIng] = fit(la.textIng, 255);
            row[cProc] = origin >= 0 ? u(kOrigins[origin]) : empty;
            row[cUbic] = location >= 0 ? m_locations.at(location) : empty;
            // A volume without a language gets empty strings in all seven columns, not NULL.
            for (int i = 0; i < 7; ++i)
                row[cIdioma + i] = language >= 0 ? u(kLanguages[language][i]) : empty;
            row[cEdi] = editorial >= 0 ? m_editorials.at(editorial).name : empty;

            // On other rows ISBN, ANOEDI, NUMEDI and NUMPAGINAS stay NULL, and only the price is
            // written, as 0.0.
            if (isVolumeRow) {
                if (m_rng.chance(0.85))
                    row[cIsbn] = isbn();
                // Edition years skew toward recent ones: a unit of 0.5 gives 2024 − 30 = 1994.
                // Taking the minimum with the entry year keeps an edition from postdating the
                // book's entry.
                const int year = std::min(added.year(), 2024 - int(std::pow(m_rng.unit(), 2.0) * 120));
                row[cAnoEdi] = year;
                row[cNumEdi] = m_rng.chance(0.7) ? 1 : m_rng.range(2, 12);
                row[cNumPag] = m_rng.range(60, 1200);
                row[cPrecio] = price;
            } else {
                row[cPrecio] = 0.0;
            }

            // Reading record and rating: titles only, never a container.
            bool read = false;
            // Grade 8 means no rating: ITEMINDEXCALIF is stored as 8 and the seven rating names
            // are left empty.
            int grade = 8;
            if (!isContainer) {
                // 55% of titles are read; 80% of read titles and 5% of unread ones get a rating.
                read = m_rng.chance(0.55);
                if (read && m_rng.chance(0.8))
                    grade = rating();
                else if (!read && m_rng.chance(0.05))
                    grade = rating();
            }
            flag7(row, cLeido, read);
            if (read) {
                // Reading starts within 400 days of entry and ends 3 to 90 days later, both capped
                // at kLastDay. Unread rows leave both dates NULL.
                const QDate begun = std::min(added.addDays(m_rng.range(0, 400)), kLastDay);
                row[cEmp] = stamp(begun);
                row[cTerm] = stamp(std::min(begun.addDays(m_rng.range(3, 90)), kLastDay));
            }
            row[cCalif] = grade;
            for (int i = 0; i < 7; ++i)
                row[cNomCalif + i] = grade < 8 ? m_ratingNames[grade][i] : empty;
            if (!isContainer) {
                if (read)
                    ++m_read;
                else
                    ++m_unread;
                if (grade < 8) {
                    ++m_withRating;
                    ++m_ratingCount[grade];
                }
            }

            // The probability and skew differ per kind, so subjects are common and concentrated
            // while groups are rare.
            element(row, cTema, cHasTem, m_subjects, 0.65, 2.0, m_withTem);
            // Probability 0.0 means contained titles never get a collection of their own.
            element(row, cCol, cHasCol, m_collections, isContained ? 0.0 : 0.35, 1.8, m_withCol);
            element(row, cCla, cHasCla, m_classifications, 0.45, 1.5, m_withCla);
            element(row, cGrupo, cHasGru, m_groups, 0.2, 1.5, m_withGru);

            const bool notes = m_rng.chance(0.3);
            row[cNotas] = notes ? notesText() : empty;
            flag7(row, cHasNotas, notes);
            if (notes)
                ++m_withNotes;
            // No paragraphs are generated, so every paragraph flag is No and the count is 0.
            flag7(row, cParraf, false);
            row[cNumPar] = 0;

            if (isContainer)
                ++m_containers;
            if (isContained)
                ++m_contained;
            // add may send a full batch, and any engine error stops the build at once.
            if (!ins.add(row))
                return fail(ins.error());
        }
        // Prints when this volume's rows cross a multiple of 10000, and at the end. For example,
        // going from 9998 rows to 10002 compares 0 with 1 and prints.
        if (numtit / 10000 != (numtit - contents - 1) / 10000 || numtit == m_titles)
            std::fprintf(stderr, "  titles: %d / %d (%.1f s)\n", numtit, m_titles, progress.elapsed() / 1000.0);
    }
    // Sends the final partial batch, which add never sends by itself.
    if (!ins.flush())
        return fail(ins.error());
    return true;
}

// Writes the reference tables whose counts insertTitles gathered, numbering rows from 1 in vector
// order.
bool Builder::insertElements()
{
    struct Kind
    {
        const char *table, *number, *name, *labelCas, *labelIng, *whatCas, *whatIng;
        QVector<Element> *rows;
    };
    // Subjects, collections, classifications and groups share one column layout, so one loop
    // writes all four from this table.
    const Kind kinds[] = {
        {"TEMAS", "NUMTEMA", "NOMTEMA", "Entrada de tema", "Entrance of subject", "Entrada del tema ",
         "Entrance of the subject ", &m_subjects},
        {"COLECCIONES", "NUMCOL", "NOMCOL", "Entrada de colección", "Entrance of collection",
         "Entrada de la colección ", "Entrance of the collection ", &m_collections},
        {"CLASIFICACIONES", "NUMCLA", "NOMCLA", "Entrada de clasificación", "Entrance of classification",
         "Entrada de la clasificación ", "Entrance of the classification ", &m_classifications},
        {"GRU", "NUMGRU", "NOMGRU", "Entrada de grupo", "Entrance of group", "Entrada del grupo ",
         "Entrance of the group ", &m_groups},
    };
    for (const Kind &k : kinds) {
        BatchInsert ins(m_db, QLatin1String(k.table),
                        {QLatin1String(k.number), QStringLiteral("NUMEROTOTTIT"), QLatin1String(k.name),
                         QStringLiteral("F_ALTA"), QStringLiteral("F_UCONT"), QStringLiteral("LABELLASTCONTCAS"),
                         QStringLiteral("LABELLASTCONTING"), QStringLiteral("LASTCONTCAS"),
                         QStringLiteral("LASTCONTING"), QStringLiteral("NOTAS")});
        for (int i = 0; i < k.rows->size(); ++i) {
            const Element &e = k.rows->at(i);
            const LastAction la = entryTexts(k.labelCas, k.labelIng, k.whatCas, k.whatIng, e.name, e.added);
            // NOTAS gets an empty string instead of NULL when the element has no notes.
            if (!ins.add({i + 1, e.titles, e.name, stamp(e.added), stamp(e.added), la.labelCas, la.labelIng,
                          la.textCas, la.textIng, e.notes.isEmpty() ? QLatin1String("") : e.notes}))
                return fail(ins.error());
        }
        if (!ins.flush())
            return fail(ins.error());
    }

    QStringList autCols = {QStringLiteral("NUMAUTOR"), QStringLiteral("NUMEROTOTTIT"), QStringLiteral("NUMEROTOTBIO"),
                           QStringLiteral("NOMAUTOR")};
    autCols << perLanguage("PAIS");
    autCols << QStringList{QStringLiteral("EMAILAUTOR"), QStringLiteral("WEBAUTOR"), QStringLiteral("ANONAC"),
                           QStringLiteral("ANOFAL"), QStringLiteral("F_ALTA"), QStringLiteral("F_UCONT"),
                           QStringLiteral("LABELLASTCONTCAS"), QStringLiteral("LABELLASTCONTING"),
                           QStringLiteral("LASTCONTCAS"), QStringLiteral("LASTCONTING"), QStringLiteral("NOTAS")};
    BatchInsert aut(m_db, QStringLiteral("AUTORES"), autCols);
    for (int i = 0; i < m_authors.size(); ++i) {
        const Person &p = m_authors.at(i);
        QVariantList row;
        // NUMEROTOTBIO is always 0, since the generator adds no bibliography rows.
        row << i + 1 << p.titles << 0 << p.name;
        for (int l = 0; l < 7; ++l)
            row << (p.country >= 0 ? u(kCountries[p.country][l]) : QLatin1String(""));
        const bool web = m_rng.chance(0.1);
        // The handle is the first word before any comma, lowercased, without apostrophes. For
        // example, a name starting with "O'Donnell" gives "odonnell", which the email and web
        // texts combine with the row number.
        QString handle = p.name.section(QLatin1Char(','), 0, 0).section(QLatin1Char(' '), 0, 0).toLower();
        handle.remove(QLatin1Char('\''));
        row << (web ? handle + QStringLiteral("%1@correo.es").arg(i + 1) : QLatin1String(""))
            << (web ? QStringLiteral("https://www.%1%2.es").arg(handle).arg(i + 1) : QLatin1String(""));
        // 0 stands for an unknown year of birth; only authors born before 1940 may get a year of
        // death, capped at 2024.
        const int born = m_rng.chance(0.7) ? m_rng.range(1800, 1995) : 0;
        row << born << (born && born < 1940 && m_rng.chance(0.7) ? std::min(born + m_rng.range(30, 95), 2024) : 0);
        const LastAction la = entryTexts("Entrada de autor", "Entrance of author", "Entrada del autor ",
                                         "Entrance of the author ", p.name, p.added);
        row << stamp(p.added) << stamp(p.added) << la.labelCas << la.labelIng << la.textCas << la.textIng
            << (m_rng.chance(0.1) ? notesText() : QLatin1String(""));
        if (!aut.add(row))
            return fail(aut.error());
    }
    if (!aut.flush())
        return fail(aut.error());

    QStringList ediCols = {QStringLiteral("NUMEDITOR"), QStringLiteral("NUMEROTOTTIT"), QStringLiteral("NOMEDITOR"),
                           QStringLiteral("DIRECCION"), QStringLiteral("TELEFONO"), QStringLiteral("CIUDAD"),
                           QStringLiteral("CODPOSTAL")};
    ediCols << perLanguage("PAIS");
    ediCols << QStringList{QStringLiteral("EMAILEDITOR"), QStringLiteral("WEBEDITOR"), QStringLiteral("F_ALTA"),
                           QStringLiteral("F_UCONT"), QStringLiteral("LABELLASTCONTCAS"),
                           QStringLiteral("LABELLASTCONTING"), QStringLiteral("LASTCONTCAS"),
                           QStringLiteral("LASTCONTING"), QStringLiteral("NOTAS")};
    BatchInsert edi(m_db, QStringLiteral("EDITORIALES"), ediCols);
    for (int i = 0; i < m_editorials.size(); ++i) {
        const Person &p = m_editorials.at(i);
        QVariantList row;
        // The postal code is zero-padded to five digits, so 1234 becomes "01234"; the street text
        // is fitted to 50 characters.
        row << i + 1 << p.titles << p.name
            << fit(u(m_rng.pick(kStreets)) + QStringLiteral(", %1").arg(m_rng.range(1, 180)), 50)
            << QStringLiteral("+34 9%1 %2 %3").arg(m_rng.range(10, 99)).arg(m_rng.range(100, 999)).arg(m_rng.range(100, 999))
            << u(m_rng.pick(kCities)) << QStringLiteral("%1").arg(m_rng.range(1000, 52999), 5, 10, QLatin1Char('0'));
        for (int l = 0; l < 7; ++l)
            row << (p.country >= 0 ? u(kCountries[p.country][l]) : QLatin1String(""));
        row << QStringLiteral("pedidos%1@editorial.es").arg(i + 1) << QStringLiteral("https://editorial%1.es").arg(i + 1);
        const LastAction la = entryTexts("Entrada de editorial", "Entrance of editorial", "Entrada de la editorial ",
                                         "Entrance of the editorial ", p.name, p.added);
        row << stamp(p.added) << stamp(p.added) << la.labelCas << la.labelIng << la.textCas << la.textIng
            << (m_rng.chance(0.1) ? notesText() : QLatin1String(""));
        if (!edi.add(row))
            return fail(edi.error());
    }
    if (!edi.flush())
        return fail(edi.error());
    return true;
}

bool Builder::insertReferenceLists()
{
    // All percentages below are shares of volumes, not of title rows.
    const double v = m_volumes;
    {
        QStringList cols = perLanguage("NOMIDIOMA");
        cols << QStringLiteral("NUMTOTVOL") << QStringLiteral("N_PORCTOTVOL");
        BatchInsert ins(m_db, QStringLiteral("IDIOMAS"), cols);
        for (int i = 0; i < kLanguageCount; ++i) {
            QVariantList row;
            for (int l = 0; l < 7; ++l)
                row << u(kLanguages[i][l]);
            // The v >= 1 test avoids dividing by zero. For example, 250 of 1000 volumes gives
            // 25.0.
            row << m_languageVolumes.at(i) << (v >= 1 ? m_languageVolumes.at(i) * 100.0 / v : 0.0);
            if (!ins.add(row))
                return fail(ins.error());
        }
        if (!ins.flush())
            return fail(ins.error());
    }
    {
        // Authors and editorials are counted per country from the in-memory lists, since the title
        // rows do not carry them.
        QVector<int> authors(kCountryCount, 0), editorials(kCountryCount, 0);
        for (const Person &p : std::as_const(m_authors))
            if (p.country >= 0)
                ++authors[p.country];
        for (const Person &p : std::as_const(m_editorials))
            if (p.country >= 0)
                ++editorials[p.country];
        QStringList cols = perLanguage("NOMPAIS");
        cols << QStringLiteral("NUMTOTAUT") << QStringLiteral("N_PORCTOTAUT") << QStringLiteral("NUMTOTEDI")
             << QStringLiteral("N_PORCTOTEDI");
        BatchInsert ins(m_db, QStringLiteral("PAISES"), cols);
        for (int i = 0; i < kCountryCount; ++i) {
            QVariantList row;
            for (int l = 0; l < 7; ++l)
                row << u(kCountries[i][l]);
            // The denominators are the constants, which equal the list sizes because makeElements
            // fills both lists exactly to them.
            row << authors.at(i) << authors.at(i) * 100.0 / kAuthors << editorials.at(i)
                << editorials.at(i) * 100.0 / kEditorials;
            if (!ins.add(row))
                return fail(ins.error());
        }
        if (!ins.flush())
            return fail(ins.error());
    }
    // Shared writer for the origin and location tables: name, number of volumes and percentage of
    // volumes, with the same zero guard.
    auto books = [&](const char *table, const char *column, const QStringList &names, const QVector<int> &counts) {
        BatchInsert ins(m_db, QLatin1String(table),
                        {QLatin1String(column), QStringLiteral("NUMLIBROS"), QStringLiteral("N_PORCNUMLIBROS")});
        for (int i = 0; i < names.size(); ++i)
            if (!ins.add({names.at(i), counts.at(i), v >= 1 ? counts.at(i) * 100.0 / v : 0.0}))
                return fail(ins.error());
        // Returns true on a good flush, otherwise records the error and returns false.
        return ins.flush() || fail(ins.error());
    };
    QStringList origins;
    for (const char *o : kOrigins)
        origins << u(o);
    if (!books("PROCEDLIB", "PROCEDENCIA", origins, m_originBooks) ||
        !books("UBICLIB", "UBICACION", m_locations, m_locationBooks))
        return false;
    // Stores, per grade, the number of non-container title rows rated with it.
    for (int g = 0; g < 8; ++g)
        if (!exec(QStringLiteral("UPDATE CALIFICACIONES SET NUMTOTVOL = ? WHERE NUMCALIFICACION = ?"),
                  {m_ratingCount[g], g}))
            return false;
    return true;
}

// Rewrites the catalogue's summary tables from the counters, so it must run after every insert
// step.
bool Builder::updateSummaries()
{
    // Builds "UPDATE table SET a = ?, b = ?" with no WHERE clause, so every row of the summary
    // table gets these values.
    auto update = [&](const char *table, const QList<QPair<const char *, QVariant>> &sets) {
        QStringList parts;
        QVariantList values;
        for (const auto &s : sets) {
            parts << QLatin1String(s.first) + QStringLiteral(" = ?");
            values << s.second;
        }
        return exec(QStringLiteral("UPDATE %1 SET %2").arg(QLatin1String(table), parts.join(QStringLiteral(", "))),
                    values);
    };
    // Generic over authors, editorials and elements; it counts the entries that at least one title
    // row chose.
    auto withTitles = [](const auto &v) {
        int n = 0;
        for (const auto &e : v)
            n += e.titles > 0 ? 1 : 0;
        return n;
    };
    // Containers are not titles of their own, so N_TOTTIT leaves them out while N_TITULOS counts
    // every row.
    const int titlesOnly = m_rows - m_containers;
    if (!update("LIBGEN", {{"N_NUMLASTTIT", m_rows},
                           {"N_VOLUMENES", m_volumes},
                           {"N_TITULOS", m_rows},
                           {"N_TOTTIT", titlesOnly},
                           {"N_CONTENEDOR", m_containers},
                           {"N_CONTENIDO", m_contained},
                           {"N_TITULOSWITHTEM", m_withTem},
                           {"N_TITULOSWITHCOL", m_withCol},
                           {"N_TITULOSWITHCLA", m_withCla},
                           {"N_TITULOSWITHGRU", m_withGru},
                           {"N_PROCEDENCIAS", int(std::size(kOrigins))},
                           {"N_UBICACIONES", kLocations},
                           {"N_OBRAMAESTRA", m_ratingCount[0]},
                           {"N_EXCELENTE", m_ratingCount[1]},
                           {"N_BUENO", m_ratingCount[2]},
                           {"N_INTERESANTE", m_ratingCount[3]},
                           {"N_REGULAR", m_ratingCount[4]},
                           {"N_MEDIOCRE", m_ratingCount[5]},
                           {"N_MALO", m_ratingCount[6]},
                           {"N_INDIFERENTE", m_ratingCount[7]},
                           {"N_LIBROSLEIDOS", m_read},
                           {"N_LIBROSNOLEIDOS", m_unread},
                           {"N_LIBROSWITHNOTAS", m_withNotes},
                           {"N_LIBROSWITHCALIF", m_withRating},
                           {"N_PRECIOTOTAL", m_priceTotal},
                           {"N_VOLCONPRECIOASIGNADO", m_priced},
                           {"N_VOLSINPRECIOASIGNADO", m_unpricedVolumes}}))
        return false;
    // The without-titles figure is the list size minus those with titles, so the two always add up
    // to the total.
    const int authorsWith = withTitles(m_authors);
    if (!update("AUTGEN", {{"N_NUMLASTAUT", int(m_authors.size())},
                           {"N_AUTORES", int(m_authors.size())},
                           {"N_AUTORESWITHTIT", authorsWith},
                           {"N_AUTORESWITHOUTTIT", int(m_authors.size()) - authorsWith},
                           {"N_TITULOSWITHONEAUT", m_authorsPerVolume[0]},
                           {"N_TITULOSWITHTWOAUT", m_authorsPerVolume[1]},
                           {"N_TITULOSWITHTREEAUT", m_authorsPerVolume[2]},
                           {"N_TITULOSWITHFUORAUT", m_authorsPerVolume[3]},
                           {"N_TITULOSWITHFIVEAUT", m_authorsPerVolume[4]},
                           {"N_TITULOSWITHMFIVEAUT", m_authorsPerVolume[5]}}))
        return false;
    const int editorialsWith = withTitles(m_editorials);
    if (!update("EDIGEN", {{"N_NUMLASTEDI", int(m_editorials.size())},
                           {"N_EDITORIALES", int(m_editorials.size())},
                           {"N_EDITORIALESWITHTIT", editorialsWith},
                           {"N_EDITORIALESWITHOUTTIT", int(m_editorials.size()) - editorialsWith},
                           {"N_TITULOSCONEDIASIGNADA", m_volumesWithEditorial},
                           {"N_TITULOSSINEDIASIGNADA", m_volumes - m_volumesWithEditorial}}))
        return false;
    // The four element kinds share one summary shape, so one loop writes all four.
    struct Family
    {
        const char *table, *last, *total, *with, *without;
        const QVector<Element> *rows;
    };
    const Family families[] = {
        {"TEMGEN", "N_NUMLASTTEM", "N_TEMAS", "N_TEMASWITHTIT", "N_TEMASWITHOUTTIT", &m_subjects},
        {"COLGEN", "N_NUMLASTCOL", "N_COLECCIONES", "N_COLWITHTIT", "N_COLWITHOUTTIT", &m_collections},
        {"CLAGEN", "N_NUMLASTCLA", "N_CLASIFICACIONES", "N_CLAWITHTIT", "N_CLAWITHOUTTIT", &m_classifications},
        {"GRUGEN", "N_NUMLASTGRU", "N_GRU", "N_GRUWITHTIT", "N_GRUWITHOUTTIT", &m_groups},
    };
    for (const Family &f : families) {
        const int n = int(f.rows->size());
        const int with = withTitles(*f.rows);
        if (!update(f.table, {{f.last, n}, {f.total, n}, {f.with, with}, {f.without, n - with}}))
            return false;
    }
    // A language counts as having books when at least one volume was given it.
    int languagesWith = 0;
    for (int n : std::as_const(m_languageVolumes))
        languagesWith += n > 0 ? 1 : 0;
    if (!update("IDIGEN", {{"N_TOTIDI", kLanguageCount},
                           {"N_TOTIDIWITHBOOKS", languagesWith},
                           {"N_TOTIDIWITHOUTBOOKS", kLanguageCount - languagesWith},
                           {"N_TITWITHASSIGNEDLAN", m_volumesWithLanguage},
                           {"N_TITWITHOUTASSIGNEDLAN", m_volumes - m_volumesWithLanguage}}))
        return false;
    // Countries are counted as distinct indices through sets, while the authors and editorials
    // with a country are counted one by one.
    int authorCountries = 0, editorialCountries = 0;
    {
        QSet<int> a, e;
        int authorsWithCountry = 0, editorialsWithCountry = 0;
        for (const Person &p : std::as_const(m_authors))
            if (p.country >= 0) {
                a.insert(p.country);
                ++authorsWithCountry;
            }
        for (const Person &p : std::as_const(m_editorials))
            if (p.country >= 0) {
                e.insert(p.country);
                ++editorialsWithCountry;
            }
        authorCountries = int(a.size());
        editorialCountries = int(e.size());
        if (!update("PAISGEN", {{"N_TOTPAISES", kCountryCount},
                                {"N_TOTPAIWITHAUT", authorCountries},
                                {"N_TOTPAIWITHOUTAUT", kCountryCount - authorCountries},
                                {"N_TOTPAIWITHEDI", editorialCountries},
                                {"N_TOTPAIWITHOUTEDI", kCountryCount - editorialCountries},
                                {"N_AUTWITHASSIGNEDPAI", authorsWithCountry},
                                {"N_AUTWITHOUTASSIGNEDPAI", int(m_authors.size()) - authorsWithCountry},
                                {"N_EDIWITHASSIGNEDPAI", editorialsWithCountry},
                                {"N_EDIWITHOUTASSIGNEDPAI", int(m_editorials.size()) - editorialsWithCountry}}))
            return false;
    }
    return true;
}

// Names are drawn first, and then the steps run in order until the first one fails; that step's
// message is handed back.
bool Builder::run(QString *error)
{
    QElapsedTimer t;
    t.start();
    makeElements();
    std::fprintf(stderr, "  names ready (%.1f s)\n", t.elapsed() / 1000.0);
    // Short-circuit evaluation stops at the first failing step, so later tables are never written
    // after an error.
    const bool ok = readRatingNames() && insertTitles() && insertElements() && insertReferenceLists() &&
                    updateSummaries();
    if (!ok && error)
        *error = m_error;
    if (ok)
        std::fprintf(stderr, "  %d volumes, %d containers, %d contained titles; rows written (%.1f s)\n", m_volumes,
                     m_containers, m_contained, t.elapsed() / 1000.0);
    return ok;
}

} // namespace

// Needs at least one title. It creates the file with the default connection credentials, does the
// whole build in one transaction and deletes the file on any failure, so no half-filled catalogue
// is left behind.
bool generateCatalogue(const QString &path, int titles, QString *error)
{
    auto failWith = [&](const QString &m) {
        if (error)
            *error = m;
        return false;
    };
    if (titles < 1)
        return failWith(QStringLiteral("At least one title is needed."));
    const ConnectionSettings cs = ConnectionSettings::defaults();
    QElapsedTimer t;
    t.start();
    QString err;
    if (!createCatalogueFile(path, cs.user, cs.password, &err))
        return failWith(err);
    std::fprintf(stderr, "generating %d titles into %s\n  empty catalogue created (%.1f s)\n", titles,
                 qPrintable(path), t.elapsed() / 1000.0);

    // A named connection keeps this work apart from the application's default connection.
    const QString connName = QStringLiteral("tomeo-bench-generator");
    bool ok = false;
    {
        // The QSqlDatabase handle lives only inside this block, so no copy is alive when
        // removeDatabase runs below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connName);
        db.setDatabaseName(QFileInfo(path).absoluteFilePath());
        db.setUserName(cs.user);
        db.setPassword(cs.password);
        // The connection uses UTF-8 so the accented names are stored as written.
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!db.open()) {
            err = db.lastError().text();
        } else if (!db.transaction()) {
            err = db.lastError().text();
        } else {
            // Every insert and update joins this one transaction, so a failure at any step leaves
            // nothing committed.
            Builder b(db, titles);
            ok = b.run(&err);
            // A failed commit counts as a failure, with the engine's message.
            if (ok && !db.commit()) {
                err = db.lastError().text();
                ok = false;
            }
            if (!ok)
                db.rollback();
        }
        db.close();
    }
    // Called after the handle goes out of scope, as Qt requires when removing a connection.
    QSqlDatabase::removeDatabase(connName);
    if (!ok) {
        // The catalogue file was created before any rows were written, so it is deleted here when
        // anything failed.
        QFile::remove(path);
        return failWith(err);
    }
    std::fprintf(stderr, "  committed (%.1f s)\n", t.elapsed() / 1000.0);
    return true;
}

} // namespace tomeo::bench
