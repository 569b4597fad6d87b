/*
 * Records new titles in the catalogue: a single book with one or more authors, or a volume by one
 * author that holds at least two titles. Each entry first checks what the window gathered, then
 * within one operation it writes the title rows, raises the counts of the chosen language,
 * editorial, authors, origin and location, updates the LIBGEN and AUTGEN summary rows, and
 * recomputes the shares taken over the number of volumes. A conflict re-runs the whole entry.
 * Last-action texts are built in Spanish and English, written into AUXGEN and copied into every
 * row the entry touches. Smaller helpers filter ISBN input, judge an edition year, give the title
 * width and find an existing title.
 */
#include "titles/AltaTitulo.h"
#include "catalogue_db/Rechazos.h"
#include "catalogue_db/AltasComunes.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/DataModules.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/Numbering.h"
#include "catalogue_db/U_DMTitAndPUIP.h"
#include "statistics/Estadisticas.h"

#include <QLocale>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

namespace tomeo {

namespace {

using altas::fila;
using altas::sumar;

// The date is written in the current locale's short format, so the last-action texts follow the
// user's locale.
QString fechaHoyTexto() { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); }

// A date counts as given only after the empty date.
bool fechaDada(const QDate &d) { return d.isValid() && d > fechaVacia(); }


// Adds one to the counter of the first row whose column equals the name, treating a null counter
// as zero.
void sumarUno(Connection &c, const QString &tabla, const QString &contador, const QString &columna, const QString &nombre)
{
    QSqlQuery q = ejecutarSql(c, QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1 WHERE %3 = ? ROWS 1").arg(tabla, contador, columna),
                           {nombre});
    // A name that is not in the table is rejected as not existing, instead of silently counting
    // nothing.
    if (q.numRowsAffected() < 1)
        throw rechazoNoExiste(tabla, nombre);
}

// The element row (author or editorial) touched by the entry of a book.
void ultimaAccionElemento(Connection &c, const QString &tabla, const QString &columna, const QString &nombre,
                          const QString &titulo, bool volumen, int sumar)
{
    // Both texts name the title and today's date. The volume flag only changes the Spanish label,
    // which then ends with a full stop.
    const altas::UltimaAccion u = ultimaAccionLibroDeElemento(titulo, volumen);
    // The amount is added to NUMEROTOTTIT: one for a book, or the number of contained titles for a
    // volume's author. Today's date and the texts are stamped on the same row.
    QSqlQuery q = ejecutarSql(c, QStringLiteral("UPDATE %1 SET NUMEROTOTTIT = COALESCE(NUMEROTOTTIT, 0) + ?, F_UCONT = ?, "
                                             "LABELLASTCONTCAS = ?, LABELLASTCONTING = ?, LASTCONTCAS = ?, LASTCONTING = ? "
                                             "WHERE %2 = ? ROWS 1").arg(tabla, columna),
                           {sumar, hoy(), u.labelCas, u.labelIng, u.cas, u.ing, nombre});
    if (q.numRowsAffected() < 1)
        throw rechazoNoExiste(tabla, nombre);
}

// The seven names of a language chosen by its name in the interface column; its
// count of volumes goes up by one.
QStringList idiomaElegido(Connection &c, const QString &nombre)
{
    // A blank name changes no counter and gives an empty list, so ponerIdioma later writes seven
    // empty names.
    if (nombre.trimmed().isEmpty())
        return {};
    // nombresIdioma rejects an unknown language before any counter is touched.
    const QStringList r = nombresIdioma(c, nombre);
    // The name is matched in the column of the interface language, so it must be written as the
    // interface shows it.
    const QString col = columnaIdioma(QStringLiteral("NOMIDIOMA"), idiomaActual());
    sumarUno(c, QStringLiteral("IDIOMAS"), QStringLiteral("NUMTOTVOL"), col, nombre.trimmed());
    anunciarCambio(c, TipoElemento::Idiomas);
    return r;
}

// A Spanish and an English text kept together.
struct Textos
{
    QString cas, ing;
};

// Example: the Spanish text is "Entrada en Tomeo. Insertado en Tomeo el <short date>. " followed
// by the given Spanish tail.
Textos descripcion(const QString &cas, const QString &ing)
{
    const QString fecha = fechaHoyTexto();
    return {QStringLiteral("Entrada en Tomeo. Insertado en Tomeo el ") + fecha + QStringLiteral(". ") + cas,
            QStringLiteral("Entrance in Tomeo. Inserted in Tomeo the ") + fecha + QStringLiteral(". ") + ing};
}

// One header label, shared by AUXGEN and every row saved by an entry.
const Textos kCabecera{QStringLiteral("Ultima acción: entrada en Tomeo"), QStringLiteral("Last action: entrance in Tomeo")};

// AUXGEN keeps the last action; the saved rows copy it.
void escribirAuxgen(Catalogue &cat, const Textos &d)
{
    Dataset &aux = *cat.DMMain->T_AUXGEN;
    // The refresh and move to the first row make the edit start from the stored row rather than
    // from a stale buffer.
    aux.refresh();
    aux.first();
    aux.edit();
    aux.fieldByName("C_LABELUCONTCAS").setAsString(kCabecera.cas);
    aux.fieldByName("C_LABELUCONTING").setAsString(kCabecera.ing);
    aux.fieldByName("C_UCONTCAS").setAsString(d.cas);
    aux.fieldByName("C_UCONTING").setAsString(d.ing);
    aux.post();
}

// Puts today's date and the same header and body texts that AUXGEN receives onto the row being
// edited.
void ponerUltimaAccion(Dataset &t, const Textos &d)
{
    t.fieldByName("F_UCONT").setAsDateTime(hoy());
    t.fieldByName("LABELLASTCONTCAS").setAsString(kCabecera.cas);
    t.fieldByName("LABELLASTCONTING").setAsString(kCabecera.ing);
    t.fieldByName("LASTCONTCAS").setAsString(d.cas);
    t.fieldByName("LASTCONTING").setAsString(d.ing);
}

// Blank notes are not written and do not set HASNOTAS, so the row keeps whatever its defaults
// gave.
void ponerNotas(Dataset &t, const QString &notas)
{
    const QString n = notas.trimmed();
    if (!n.isEmpty()) {
        t.fieldByName("NOTAS").setAsString(n);
        setFlagWords(t, QStringLiteral("HASNOTAS"), true);
    }
}

void ponerFecha(Dataset &t, const QDate &d)
{
    // A date that is invalid, or not after the empty date, leaves F_ALTA, DIA, MES and ANO as the
    // defaults set them.
    if (!fechaDada(d))
        return;
    // A given date is stored at midnight and also split into day, month and year.
    t.fieldByName("F_ALTA").setAsDateTime(QDateTime(d, QTime(0, 0)));
    t.fieldByName("DIA").setAsInteger(d.day());
    t.fieldByName("MES").setAsInteger(d.month());
    t.fieldByName("ANO").setAsInteger(d.year());
}

void ponerIdioma(Dataset &t, const QStringList &nombres)
{
    // Writes one column per suffix in kSufijos. value(i) turns missing entries, such as every
    // entry of the empty list for no language, into empty strings.
    for (int i = 0; i < 7; ++i)
        t.fieldByName(QStringLiteral("NOMIDIOMA") + QLatin1String(kSufijos[i])).setAsString(nombres.value(i));
}

// A title is stored in NOMTIT and, in the titles of a volume, in NOMCONTE: it is
// cut to the narrower of them before it is looked up or saved, or the look-up
// would miss the cut copy.
int anchoTitulo(Connection &c)
{
    // Keeps the smallest positive width of the two columns. Example: widths 80 and 60 give 60.
    int ancho = 0;
    for (const char *col : {"NOMTIT", "NOMCONTE"}) {
        const ColumnInfo *ci = c.column(QStringLiteral("TITULOS"), QLatin1String(col));
        if (ci && ci->width > 0 && (ancho == 0 || ci->width < ancho))
            ancho = ci->width;
    }
    // If neither column reports a width, 60 is used.
    return ancho > 0 ? ancho : 60;
}

// The title as it would be saved: normalised and cut by whole characters.
QString tituloGuardable(Connection &c, const QString &titulo)
{
    // Trimming after the cut removes a blank left at the cut point.
    return cortarAncho(NormalizarNombre(titulo), anchoTitulo(c)).trimmed();
}

// Common checks of what the window gathered.
QString comprobarTitulo(Connection &c, const QString &titulo)
{
    const QString t = tituloGuardable(c, titulo);
    // A title that normalises to nothing is rejected.
    if (t.isEmpty())
        throw OperacionRechazada(Motivo::TituloVacio);
    return t;
}

void comprobarFecha(const QDate &d)
{
    // An invalid date means no date and passes. Only a date later than today is rejected; today
    // itself is accepted.
    if (d.isValid() && d > QDate::currentDate())
        throw OperacionRechazada(Motivo::FechaAltaFutura);
}




// AUTGEN: the count of titles with k authors, and the percentages against the volumes.
void contarAutoresPorTitulo(Catalogue &cat, int k, int volumenes)
{
    // Index 0 to 4 stand for one to five authors, and index 5 for more than five.
    static const char *const cuentas[6] = {"N_TITULOSWITHONEAUT", "N_TITULOSWITHTWOAUT", "N_TITULOSWITHTREEAUT",
                                           "N_TITULOSWITHFUORAUT", "N_TITULOSWITHFIVEAUT", "N_TITULOSWITHMFIVEAUT"};
    static const char *const porcs[6] = {"N_PORCTITWITHONEAUT", "N_PORCTITWITHTWOAUT", "N_PORCTITWITHTREEAUT",
                                         "N_PORCTITWITHFUORAUT", "N_PORCTITWITHFIVEAUT", "N_PORCTITWITHMFIVEAUT"};
    Dataset &aut = fila(cat.DMTomeo->T_AUTGEN);
    aut.edit();
    // The author count is clamped into the six slots. Example: k = 1 gives index 0, and k = 7
    // gives index 5.
    const int i = qBound(1, k, 6) - 1;
    sumar(aut, cuentas[i], 1);
    // All six: the volumes they are taken over have grown by one.
    for (int j = 0; j < 6; ++j)
        aut.fieldByName(porcs[j]).setAsFloat(volumenes > 0 ? aut.fieldByName(cuentas[j]).asInteger() * 100.0 / volumenes : 0.0);
    // Percentage example: 3 titles with two authors over 12 volumes gives 25.0. With zero volumes
    // every share is 0, so nothing is divided by zero.
    aut.post();
}

// The figures a new volume changes beyond its own counts, inside its entry: the
// cheapest and dearest volume, and every share taken over the volumes (library
// percentages, languages, origins and locations).
void figurasDeLaEntrada(Catalogue &cat, int numVolumen, double precio)
{
    // Only a positive price can become the new cheapest or dearest.
    if (precio > 0)
        ActualizarPreciosExtremos(cat, numVolumen, 0.0, precio);
    // These shares are recomputed because the volume count they are taken over has grown.
    RecalcularPorcentajesLibreria(cat);
    RecalcularDatosIdiomas(cat);
    RecalcularProcedencias(cat);
    RecalcularUbicaciones(cat);
}

// Pairs the shared header with the given body texts.
altas::UltimaAccion conCabecera(const Textos &d) { return {kCabecera.cas, kCabecera.ing, d.cas, d.ing}; }

} // namespace

// Reads the seven names of the first language whose interface-language column equals the trimmed
// name. If none matches, the entry is rejected with NoExisteIdioma and the name.
QStringList nombresIdioma(Connection &c, const QString &nombre)
{
    const QString col = columnaIdioma(QStringLiteral("NOMIDIOMA"), idiomaActual());
    QStringList cols;
    for (const char *s : kSufijos)
        cols << QStringLiteral("NOMIDIOMA") + QLatin1String(s);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT FIRST 1 %1 FROM IDIOMAS WHERE %2 = ?").arg(cols.join(QLatin1Char(',')), col),
                              {nombre.trimmed()});
    if (!q.next())
        throw OperacionRechazada(Motivo::NoExisteIdioma, {nombre});
    QStringList r;
    for (int i = 0; i < 7; ++i)
        r << q.value(i).toString();
    return r;
}

altas::UltimaAccion ultimaAccionEntradaLibro(int autores)
{
    // Any author count other than one gives the several-authors text.
    return conCabecera(autores == 1 ? descripcion(QStringLiteral("Un título, un autor."), QStringLiteral("One title, one author."))
                                    : descripcion(QStringLiteral("Un título, varios autores."),
                                                  QStringLiteral("One title, several authors.")));
}

altas::UltimaAccion ultimaAccionEntradaVolumen(int titulos)
{
    // The body text states how many titles the volume contains.
    return conCabecera(descripcion(QStringLiteral("Un autor, varios títulos. Contiene %1 títulos.").arg(titulos),
                                   QStringLiteral("One author, several titles. Conteins %1 titles.").arg(titulos)));
}

altas::UltimaAccion ultimaAccionEntradaContenido(const QString &volumen)
{
    // Each contained title gets this text, which names its container volume.
    return conCabecera(descripcion(QStringLiteral("Un autor, varios títulos. Contenido en el volumen: ") + volumen,
                                   QStringLiteral("One author, several titles. Conteined in the volume: ") + volumen));
}

altas::UltimaAccion ultimaAccionLibroDeElemento(const QString &titulo, bool volumen)
{
    const QString fecha = fechaHoyTexto();
    return {volumen ? QStringLiteral("Entrada de libro.") : QStringLiteral("Entrada de libro"), QStringLiteral("Entrance of book"),
            QStringLiteral("Entrada del libro ") + titulo + QStringLiteral(". ") + fecha,
            QStringLiteral("Entrance of the book ") + titulo + QStringLiteral(". ") + fecha};
}

// Writes the body texts of an already built last action into AUXGEN, together with the shared
// header.
void anotarEntradaEnAuxgen(Catalogue &cat, const altas::UltimaAccion &u) { escribirAuxgen(cat, Textos{u.cas, u.ing}); }

// Runs the same title checks an entry does, so the window can reject a title before saving.
QString tituloComprobado(Catalogue &cat, const QString &titulo) { return comprobarTitulo(cat.conexion(), titulo); }

void iniciarEntradaTitulos(Catalogue &cat)
{
    // Writes only the header labels to AUXGEN. The body texts stay as they were until an entry
    // writes them.
    enOperacion(cat.conexion(), [&] {
        Dataset &aux = fila(cat.DMMain->T_AUXGEN);
        aux.edit();
        aux.fieldByName("C_LABELUCONTCAS").setAsString(kCabecera.cas);
        aux.fieldByName("C_LABELUCONTING").setAsString(kCabecera.ing);
        aux.post();
    });
}

void cerrarEntradaTitulos(Catalogue &cat)
{
    enOperacion(cat.conexion(), [&] {
        // Language data are recomputed every time. Origins and locations are recomputed only once
        // LIBGEN counts at least one volume.
        RecalcularDatosIdiomas(cat);
        if (fila(cat.DM_TitAnd_PUIP->T_LIBGEN).fieldByName("N_VOLUMENES").asInteger() > 0) {
            RecalcularProcedencias(cat);
            RecalcularUbicaciones(cat);
        }
    });
}

static int grabarLibroUnaVez(Catalogue &cat, const DatosLibro &libro);

// On a shared catalogue another client may change the same summary rows at
// once: the whole operation, checks and reads included, is tried again.
int grabarLibro(Catalogue &cat, const DatosLibro &libro)
{
    // Because the whole single attempt is re-run, every check and database read is repeated on
    // each try.
    return reintentarSiConflicto(cat.conexion(), [&] { return grabarLibroUnaVez(cat, libro); });
}

static int grabarLibroUnaVez(Catalogue &cat, const DatosLibro &libro)
{
    // All checks run before anything is written.
    const QString titulo = comprobarTitulo(cat.conexion(), libro.titulo);
    QStringList autores;
    // Blank author entries are dropped and the rest trimmed. Example: ["X", " ", "X "] becomes
    // ["X", "X"], which is then rejected as a repeated author.
    for (const QString &a : libro.autores)
        if (!a.trimmed().isEmpty())
            autores << a.trimmed();
    if (autores.isEmpty())
        throw OperacionRechazada(Motivo::LibroSinAutor);
    // More than kMaxAutores non-blank authors is rejected.
    if (autores.size() > kMaxAutores)
        throw OperacionRechazada(Motivo::MasDeQuinceAutores);
    // One author twice would count the book twice in the author's titles.
    if (QSet<QString>(autores.cbegin(), autores.cend()).size() != autores.size())
        throw OperacionRechazada(Motivo::AutorRepetido);
    comprobarFecha(libro.fechaAlta);
    // After the checks, k lies between one and kMaxAutores.
    const int k = int(autores.size());
    Connection &c = cat.conexion();
    int numtit = 0;
    enOperacion(c, [&] {
        const altas::UltimaAccion u = ultimaAccionEntradaLibro(k);
        const Textos d{u.cas, u.ing};
        // AUXGEN receives the texts before the title row is saved, and the row copies the same
        // texts.
        escribirAuxgen(cat, d);
        // The language count goes up, or an unknown language rejects the entry, before the title
        // row is inserted.
        const QStringList idioma = idiomaElegido(c, libro.idioma);

        Dataset &lib = fila(cat.DM_TitAnd_PUIP->T_LIBGEN);
        Dataset &t = *cat.DM_TitAnd_PUIP->T_TITULOS;
        if (!t.isActive())
            t.open();
        // The freed numbers as stored now: the new title takes the smallest.
        fila(cat.DM_TitAnd_PUIP->T_TITBORRADOS);
        // NUMTIT is read right after the insert, so it is whatever number the insert defaults
        // chose, not necessarily the one after the last number.
        t.insert(); // number, volume and the defaults of a new title
        numtit = t.fieldByName("NUMTIT").asInteger();
        t.fieldByName("NOMTIT").setAsString(titulo);
        t.fieldByName("NUMAUTORES").setAsInteger(k);
        t.fieldByName("NUMSUBTIT").setAsInteger(0); // contains no titles
        for (int i = 0; i < k; ++i)
            t.fieldByName(QStringLiteral("NOMAUTOR%1").arg(i + 1)).setAsString(autores[i]);
        // Unused author slots are cleared, so the row keeps no names from its defaults.
        for (int i = k; i < kMaxAutores; ++i)
            t.fieldByName(QStringLiteral("NOMAUTOR%1").arg(i + 1)).setAsString(QString());
        t.fieldByName("ISBN").setAsString(libro.isbn.trimmed());
        t.fieldByName("ANOEDI").setAsInteger(libro.anoEdicion);
        t.fieldByName("NUMEDI").setAsInteger(libro.numEdicion);
        t.fieldByName("NUMPAGINAS").setAsInteger(libro.numPaginas);
        t.fieldByName("EDITORIAL").setAsString(libro.editorial.trimmed());
        t.fieldByName("PROCEDENCIA").setAsString(NormalizarNombre(libro.procedencia));
        t.fieldByName("UBICACION").setAsString(NormalizarNombre(libro.ubicacion));
        ponerIdioma(t, idioma);
        // A price of zero or less is stored as 0.
        t.fieldByName("PRECIO").setAsFloat(libro.precio > 0 ? libro.precio : 0.0);
        ponerFecha(t, libro.fechaAlta);
        ponerUltimaAccion(t, d);
        ponerNotas(t, libro.notas);
        // The flag is read from the row as it will be posted, before post() is called.
        const bool conNotas = !t.fieldByName("NOTAS").asString().trimmed().isEmpty();
        t.post();
        anunciarCambio(c, TipoElemento::Libros, numtit);

        // A blank editorial is skipped. A non-blank one must already exist, or
        // ultimaAccionElemento rejects the entry.
        if (!libro.editorial.trimmed().isEmpty()) {
            ultimaAccionElemento(c, QStringLiteral("EDITORIALES"), QStringLiteral("NOMEDITOR"), libro.editorial.trimmed(), titulo, false, 1);
            anunciarCambio(c, TipoElemento::Editoriales);
        }
        // The normalised name is used both to test and to look up the row, matching what was saved
        // in the title row.
        if (!NormalizarNombre(libro.procedencia).isEmpty()) {
            sumarUno(c, QStringLiteral("PROCEDLIB"), QStringLiteral("NUMLIBROS"), QStringLiteral("PROCEDENCIA"), NormalizarNombre(libro.procedencia));
            anunciarCambio(c, TipoElemento::Procedencias);
        }
        if (!NormalizarNombre(libro.ubicacion).isEmpty()) {
            sumarUno(c, QStringLiteral("UBICLIB"), QStringLiteral("NUMLIBROS"), QStringLiteral("UBICACION"), NormalizarNombre(libro.ubicacion));
            anunciarCambio(c, TipoElemento::Ubicaciones);
        }

        // LIBGEN is re-read from storage, so the sums start from the current stored values.
        lib.refresh();
        lib.first();
        lib.edit();
        if (conNotas)
            sumar(lib, "N_LIBROSWITHNOTAS", 1);
        for (const char *col : {"N_NUMLASTTIT", "N_VOLUMENES", "N_TITULOS", "N_TOTTIT", "N_LIBROSNOLEIDOS"})
            sumar(lib, col, 1);
        // A positive price adds to the total and to the count of volumes with a price.
        if (libro.precio > 0) {
            lib.fieldByName("N_PRECIOTOTAL").setAsFloat(lib.fieldByName("N_PRECIOTOTAL").asFloat() + libro.precio);
            sumar(lib, "N_VOLCONPRECIOASIGNADO", 1);
        }
        // Read after the increments, so the count includes this book and serves as the denominator
        // for the shares.
        const int volumenes = lib.fieldByName("N_VOLUMENES").asInteger();
        lib.post();

        for (const QString &a : autores)
            ultimaAccionElemento(c, QStringLiteral("AUTORES"), QStringLiteral("NOMAUTOR"), a, titulo, false, 1);
        // One announcement covers all the authors.
        anunciarCambio(c, TipoElemento::Autores);
        // The book counts as a title with k authors.
        contarAutoresPorTitulo(cat, k, volumenes);
        figurasDeLaEntrada(cat, numtit, libro.precio);
    });
    // Reached only when the operation returned without an exception.
    setCatalogoCambiado(true);
    // The caller receives the number of the new title.
    return numtit;
}

static int grabarVolumenUnaVez(Catalogue &cat, const DatosLibro &volumen, const QList<TituloContenido> &contenidos);

// On a shared catalogue another client may change the same summary rows at
// once: the whole operation, checks and reads included, is tried again.
int grabarVolumen(Catalogue &cat, const DatosLibro &volumen, const QList<TituloContenido> &contenidos)
{
    // The whole attempt, checks and reads included, is repeated on a conflict.
    return reintentarSiConflicto(cat.conexion(), [&] { return grabarVolumenUnaVez(cat, volumen, contenidos); });
}

static int grabarVolumenUnaVez(Catalogue &cat, const DatosLibro &volumen, const QList<TituloContenido> &contenidos)
{
    const QString titulo = comprobarTitulo(cat.conexion(), volumen.titulo);
    // A volume needs exactly one entry in its author list, and that entry must not be blank.
    if (volumen.autores.size() != 1 || volumen.autores.first().trimmed().isEmpty())
        throw OperacionRechazada(Motivo::VolumenUnAutor);
    const QString autor = volumen.autores.first().trimmed();
    comprobarFecha(volumen.fechaAlta);
    QList<TituloContenido> titulos;
    // The set starts with the volume's own title, so a contained title equal to it is rejected
    // too. The comparison uses the saved form, so two titles that differ only in what normalising
    // removes count as the same.
    QSet<QString> vistos{titulo};
    for (const TituloContenido &tc : contenidos) {
        const QString t = comprobarTitulo(cat.conexion(), tc.titulo);
        if (vistos.contains(t))
            throw OperacionRechazada(Motivo::TituloRepetidoEnVolumen);
        vistos.insert(t);
        titulos.append({t, tc.notas});
    }
    // A volume must hold at least two titles.
    if (titulos.size() < 2)
        throw OperacionRechazada(Motivo::VolumenDosTitulos);
    const int n = int(titulos.size());
    Connection &c = cat.conexion();
    int numContenedor = 0;
    enOperacion(c, [&] {
        const QStringList idioma = idiomaElegido(c, volumen.idioma);
        Dataset &lib = fila(cat.DM_TitAnd_PUIP->T_LIBGEN);
        // The last title number in LIBGEN. The rows are numbered from the one after it.
        const int ultimo = lib.fieldByName("N_NUMLASTTIT").asInteger();
        const int numvol = nextVolumeNumber(lib);
        Dataset &t = *cat.DM_TitAnd_PUIP->T_TITULOS;
        if (!t.isActive())
            t.open();
        // The rows of a volume take the numbers after the last one: a freed number
        // must not be taken (and lost) by the usual defaults of a new title.
        struct Restaurar
        {
            // Holds the dataset's previous afterInsert hook and puts it back when the scope ends,
            // including when an exception leaves the operation.
            Dataset &t;
            std::function<void(Dataset &)> hook;
            ~Restaurar() { t.afterInsert = hook; }
        } restaurar{t, t.afterInsert};
        // While the volume is written, an insert only sets the initial values of a title, so the
        // code below chooses NUMTIT.
        t.afterInsert = [](Dataset &d) { valoresInicialesTitulo(d); };
        const QString editorial = volumen.editorial.trimmed();
        const QString procedencia = NormalizarNombre(volumen.procedencia);
        const QString ubicacion = NormalizarNombre(volumen.ubicacion);
        int conNotas = 0;

        // One row: the container first, then its titles, numbered on from the last number.
        auto escribir = [&](int i, const QString &nombre, const QString &notas, const Textos &d) {
            t.insert();
            // Example: last number 120 and three titles give the container 121 and the titles 122,
            // 123 and 124.
            t.fieldByName("NUMTIT").setAsInteger(ultimo + 1 + i);
            t.fieldByName("NUMVOL").setAsInteger(numvol);
            t.fieldByName("NOMTIT").setAsString(nombre);
            t.fieldByName("NOMAUTOR1").setAsString(autor);
            // Only the first author slot is used; every other slot is cleared.
            for (int a = 2; a <= kMaxAutores; ++a)
                t.fieldByName(QStringLiteral("NOMAUTOR%1").arg(a)).setAsString(QString());
            t.fieldByName("NUMAUTORES").setAsInteger(1);
            t.fieldByName("EDITORIAL").setAsString(editorial);
            t.fieldByName("PROCEDENCIA").setAsString(procedencia);
            t.fieldByName("UBICACION").setAsString(ubicacion);
            ponerIdioma(t, idioma);
            ponerFecha(t, volumen.fechaAlta);
            ponerUltimaAccion(t, d);
            ponerNotas(t, notas);
            // Only the container carries ISCONTE, the count of its titles, the edition data and
            // the price. Its NOMCONTE is left empty.
            if (i == 0) {
                t.fieldByName("ISCONTE").setAsString(QStringLiteral("Si"));
                t.fieldByName("NUMSUBTIT").setAsInteger(n);
                t.fieldByName("NOMCONTE").setAsString(QString());
                t.fieldByName("ISBN").setAsString(volumen.isbn.trimmed());
                t.fieldByName("ANOEDI").setAsInteger(volumen.anoEdicion);
                t.fieldByName("NUMEDI").setAsInteger(volumen.numEdicion);
                t.fieldByName("NUMPAGINAS").setAsInteger(volumen.numPaginas);
                t.fieldByName("PRECIO").setAsFloat(volumen.precio > 0 ? volumen.precio : 0.0);
                // A container is read through its titles: its own reading flags stay empty.
                for (int s = 0; s < 7; ++s)
                    t.fieldByName(QStringLiteral("LEIDO") + QLatin1String(kSufijos[s])).setAsString(QString());
            } else {
                // A contained title points to its container by the container's title. This is why
                // titles are cut to the narrower of NOMTIT and NOMCONTE.
                t.fieldByName("NOMCONTE").setAsString(titulo);
                t.fieldByName("ISTITSEC").setAsString(QStringLiteral("Si"));
                t.fieldByName("NUMSUBTIT").setAsInteger(0);
            }
            // Counts every row, container included, that ends up with notes.
            if (!t.fieldByName("NOTAS").asString().trimmed().isEmpty())
                ++conNotas;
            t.post();
        };

        // The description texts of each contained title, then of the whole volume, as AUXGEN held them.
        QList<Textos> textos;
        // Every contained title shares the same texts. The volume's text states n.
        const altas::UltimaAccion uc = ultimaAccionEntradaContenido(titulo), uv = ultimaAccionEntradaVolumen(n);
        for (int i = 0; i < n; ++i)
            textos << Textos{uc.cas, uc.ing};
        const Textos dVolumen{uv.cas, uv.ing};
        // AUXGEN holds the volume's text, which the container row also receives.
        escribirAuxgen(cat, dVolumen);
        escribir(0, titulo, volumen.notas, dVolumen);
        numContenedor = ultimo + 1;
        for (int i = 0; i < n; ++i)
            escribir(i + 1, titulos[i].titulo, titulos[i].notas, textos[i]);
        // Announces all n + 1 rows, starting with the container.
        for (int i = 0; i <= n; ++i)
            anunciarCambio(c, TipoElemento::Libros, numContenedor + i);

        if (!editorial.isEmpty()) {
            ultimaAccionElemento(c, QStringLiteral("EDITORIALES"), QStringLiteral("NOMEDITOR"), editorial, titulo, true, 1);
            anunciarCambio(c, TipoElemento::Editoriales);
        }
        // The author's title count goes up by n, the contained titles, and not by the container.
        ultimaAccionElemento(c, QStringLiteral("AUTORES"), QStringLiteral("NOMAUTOR"), autor, titulo, true, n);
        anunciarCambio(c, TipoElemento::Autores);
        if (!procedencia.isEmpty()) {
            sumarUno(c, QStringLiteral("PROCEDLIB"), QStringLiteral("NUMLIBROS"), QStringLiteral("PROCEDENCIA"), procedencia);
            anunciarCambio(c, TipoElemento::Procedencias);
        }
        if (!ubicacion.isEmpty()) {
            sumarUno(c, QStringLiteral("UBICLIB"), QStringLiteral("NUMLIBROS"), QStringLiteral("UBICACION"), ubicacion);
            anunciarCambio(c, TipoElemento::Ubicaciones);
        }

        lib.refresh();
        lib.first();
        lib.edit();
        // Example with n = 3: N_NUMLASTTIT and N_TITULOS rise by 4, since all rows count, while
        // N_TOTTIT, N_LIBROSNOLEIDOS and N_CONTENIDO rise by 3.
        sumar(lib, "N_NUMLASTTIT", n + 1);
        sumar(lib, "N_TITULOS", n + 1);
        sumar(lib, "N_TOTTIT", n);
        sumar(lib, "N_LIBROSNOLEIDOS", n);
        sumar(lib, "N_LIBROSWITHNOTAS", conNotas);
        sumar(lib, "N_VOLUMENES", 1);
        sumar(lib, "N_CONTENEDOR", 1);
        sumar(lib, "N_CONTENIDO", n);
        if (volumen.precio > 0) {
            lib.fieldByName("N_PRECIOTOTAL").setAsFloat(lib.fieldByName("N_PRECIOTOTAL").asFloat() + volumen.precio);
            sumar(lib, "N_VOLCONPRECIOASIGNADO", 1);
        }
        const int volumenes = lib.fieldByName("N_VOLUMENES").asInteger();
        lib.post();
        // The volume counts once, as a title with one author.
        contarAutoresPorTitulo(cat, 1, volumenes);
        // The shares are recomputed with the container's number.
        figurasDeLaEntrada(cat, numContenedor, volumen.precio);
    });
    setCatalogoCambiado(true);
    return numContenedor;
}

ComprobacionAno comprobarAnoEdicion(int ano, int anoActual)
{
    // Any year later than the current one counts as future.
    if (ano > anoActual)
        return ComprobacionAno::Futuro;
    // A positive year more than 50 years before the current one counts as old. Exactly 50 years
    // before is still valid, and zero or a negative year, meaning no year, is valid.
    if (ano > 0 && ano < anoActual - 50)
        return ComprobacionAno::Antiguo;
    return ComprobacionAno::Valido;
}

QChar filtrarCaracterIsbn(QChar ch)
{
    // A lowercase x becomes uppercase. Digits, hyphens and X are kept, and any other character
    // gives a null QChar.
    if (ch == QLatin1Char('x'))
        return QLatin1Char('X');
    if ((ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('-') || ch == QLatin1Char('X'))
        return ch;
    return QChar();
}

QString filtrarIsbn(const QString &typed)
{
    QString r;
    for (QChar ch : typed) {
        const QChar f = filtrarCaracterIsbn(ch);
        // Characters mapped to null are dropped. Example: "978-84 x" becomes "978-84X".
        if (!f.isNull())
            r += f;
    }
    return r;
}

// The same width, taken through the catalogue's connection.
int anchoTitulo(Catalogue &cat) { return anchoTitulo(cat.conexion()); }

int tituloExistente(Catalogue &cat, const QString &titulo)
{
    Connection &c = cat.conexion();
    // The title is looked up in the form it would be saved in. An empty form, or no match, returns
    // 0.
    const QString t = tituloGuardable(c, titulo);
    if (t.isEmpty())
        return 0;
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT FIRST 1 NUMTIT, NOMTIT FROM TITULOS WHERE NOMTIT = ?"), {t});
    // The engine ignores trailing blanks in comparisons; the title must match exactly.
    while (q.next())
        if (q.value(1).toString() == t)
            return q.value(0).toInt();
    return 0;
}

} // namespace tomeo
