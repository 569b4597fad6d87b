#include "exchange/Importacion.h"
#include "catalogue_db/Rechazos.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/AltasComunes.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/Numbering.h"
#include "catalogue_db/U_DataModule.h"
#include "catalogue_db/U_DMTitAndPUIP.h"
#include "statistics/Estadisticas.h"
#include "classification/AltaElementos.h"
#include "classification/Asignaciones.h"
#include "exchange/ExportGoodreads.h"
#include "exchange/FormatoBibtex.h"
#include "exchange/FormatoCsv.h"
#include "exchange/ImportComun.h"
#include "authors/CodigosIso.h"
#include "search/FiltroRapido.h"
#include "catalogue_db/SalidaSegura.h"
#include "catalogue_db/CatalogueFile.h"
#include "exchange/Isbn.h"
#include "languages/Idioma.h"
#include "titles/AltaTitulo.h"
#include "titles/Seguimiento.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace tomeo {

namespace {

// A file-local tr with the fixed context "tomeo::Importacion", so the free functions and classes
// below translate their messages like class members do; every message in this file shares that one
// context.
QString tr(const char *s) { return QCoreApplication::translate("tomeo::Importacion", s); }

// An empty tag thrown from the write loop in importar when the progress callback asks to stop; it
// unwinds out of the Operation before commit and is caught apart from real failures, so the caller
// gets a result marked cancelled instead of an exception.
struct Cancelado
{
};

// The fixed order 0 to 3 of subjects, collections, classifications and groups; elementoDe,
// Anchos::elemento, the preview's new-name lists 5 to 8, Nombres::elemento and the counter names
// in EscrituraMasiva::elementos all index by this same order.
const TipoElemento kClasificadores[4] = {TipoElemento::Temas, TipoElemento::Colecciones, TipoElemento::Clasificaciones,
                                         TipoElemento::Grupos};

// The NOMIDIOMA column in the interface's language, so the export carries the language name the
// user sees in the catalogue.
QString columnaIdiomaActual() { return columnaIdioma(QStringLiteral("NOMIDIOMA"), idiomaActual()); }

// Every name of one column of a table.
QSet<QString> nombres(Connection &c, const QString &tabla, const QString &columna)
{
    QSet<QString> r;
    // The table and column are pasted into the SQL text; every caller in this file passes fixed
    // names or names from a DescriptorElemento. Names that repeat collapse into one entry of the
    // set.
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM %2").arg(columna, tabla));
    while (q.next())
        r.insert(q.value(0).toString());
    return r;
}

// The widths names are cut to, read once.
struct Anchos
{
    // Each width is read once when the struct is built; guardable cuts names to these, so a name
    // from the file is compared with existing rows in the form it would be stored.
    int titulo, autor, editorial, idioma, procedencia, ubicacion;
    // One width per classifier, in kClasificadores order.
    int elemento[4];
    explicit Anchos(Catalogue &cat)
        : titulo(anchoTitulo(cat)), autor(anchoNombreAutor(cat)), editorial(anchoNombreEditorial(cat)),
          idioma(anchoNombreIdioma(cat)), procedencia(anchoNombreProcedencia(cat)), ubicacion(anchoNombreUbicacion(cat))
    {
        for (int i = 0; i < 4; ++i)
            elemento[i] = anchoNombreElemento(cat, kClasificadores[i]);
    }
};

// Everywhere below, an empty result from this means the name counts as absent: no row is looked
// up, listed as new or written for it.
QString guardable(const QString &s, int ancho) { return altas::nombreGuardable(s, ancho); }

QString *elementoDe(LibroImportado &l, int i)
{
    // A pointer to the i-th classifier field of a book, in kClasificadores order, so a loop over i
    // can read or write the four fields alike; i must be 0 to 3.
    QString *r[4] = {&l.tema, &l.coleccion, &l.clasificacion, &l.grupo};
    return r[i];
}
QString *elementoDe(LibroImportado::Contenido &l, int i)
{
    // The same for a contained title, which carries its own four classifier fields apart from
    // those of its volume.
    QString *r[4] = {&l.tema, &l.coleccion, &l.clasificacion, &l.grupo};
    return r[i];
}

// A volume needs one author and two different titles besides its own.
bool esVolumenGuardable(const LibroImportado &l, int anchoTit)
{
    // Fewer than two contained titles, or anything other than exactly one author, cannot be stored
    // as a volume.
    if (l.contenidos.size() < 2 || l.autores.size() != 1)
        return false;
    // The volume's own title seeds the set, so a contained title equal to it once cut also fails:
    // a volume "Obras" holding "Obras" and "Poemas" returns false, and so does any content whose
    // cut title is empty.
    QSet<QString> vistos{guardable(l.titulo, anchoTit)};
    for (const auto &c : l.contenidos) {
        const QString t = guardable(c.titulo, anchoTit);
        if (t.isEmpty() || vistos.contains(t))
            return false;
        vistos.insert(t);
    }
    return true;
}

// Reading dates the entry windows would refuse go to the notes.
// "Etiqueta: valor", the label in the interface language.
QString linea(const QString &etiqueta, const QString &valor) { return etiqueta + QStringLiteral(": ") + valor; }

// Reading dates the entry windows would refuse go to the notes (`propias`:
// the user's words, first in them); so does a rating of a book not read,
// which the reading window cannot hold.
template <typename T>
void comprobarLectura(Catalogue &cat, T &l, int linea_, QStringList &avisos, QStringList &propias)
{
    // The dates are checked against today; when the pair fails, both dates are dropped, not only
    // the wrong one, and the valid ones are written as ISO text into the notes.
    const ComprobacionFechas f = comprobarFechasSeguimiento(l.empezado, l.terminado, QDate::currentDate());
    if (!f.valida()) {
        avisos << tr("Línea %1: fechas de lectura no válidas; se guardan en las notas.").arg(linea_);
        QStringList t;
        if (l.empezado.isValid())
            t << linea(tr("empezado"), l.empezado.toString(Qt::ISODate));
        if (l.terminado.isValid())
            t << linea(tr("terminado"), l.terminado.toString(Qt::ISODate));
        // Only valid dates make it into the line, joined by ", ", so a pair with one invalid date
        // leaves just the other in the notes.
        propias << t.join(QStringLiteral(", "));
        l.empezado = l.terminado = QDate();
    }
    if (!l.leido)
        l.terminado = QDate(); // an unread book has not been finished
    // Runs after terminado is cleared. A rating from 0 up to but not including kSinCalificacion on
    // an unread book is a real grade the reading window could not show, so it is written as the
    // grade's name and the rating becomes -1, meaning none.
    if (!l.leido && l.calificacion >= 0 && l.calificacion < kSinCalificacion) {
        avisos << tr("Línea %1: calificación de un libro no leído; se guarda en las notas.").arg(linea_);
        const auto nombres = nombresDeGrado(cat, l.calificacion);
        // Index 2 of the grade's names for an English interface, else index 0, the same choice
        // columnaInterfaz makes.
        propias << linea(tr("calificación sin leer"), nombres[idiomaActual() == IdiomaIng ? 2 : 0]);
        l.calificacion = -1;
    }
}

// Text from a file as the entry windows clean what is typed or pasted: no
// NUL or other control character is stored.
void limpiarTextos(LibroImportado &l)
{
    // Each one-line field goes through textoUnaLinea and both notes through textoNotas; the
    // contained titles below get the same treatment, so nothing written later skips the cleaning.
    for (QString *t : {&l.titulo, &l.editorial, &l.idioma, &l.isbn, &l.tema, &l.coleccion, &l.clasificacion, &l.grupo,
                       &l.procedencia, &l.ubicacion})
        *t = textoUnaLinea(*t);
    for (QString &a : l.autores)
        a = textoUnaLinea(a);
    l.notas = textoNotas(l.notas);
    l.notasLectura = textoNotas(l.notasLectura);
    for (LibroImportado::Contenido &c : l.contenidos) {
        for (QString *t : {&c.titulo, &c.tema, &c.coleccion, &c.clasificacion, &c.grupo})
            *t = textoUnaLinea(*t);
        c.notas = textoNotas(c.notas);
    }
}

// Numbers from a file within what the entry window takes (and so what the
// columns and their sums hold); one outside goes to the notes, told.
void comprobarNumeros(LibroImportado &l, QStringList &avisos, QStringList &propias)
{
    // Logs the warning with the file line and adds a "field: value" line to propias; each caller
    // then sets the field to 0 itself.
    auto fuera = [&](const QString &campo, const QString &valor, const QString &maximo) {
        avisos << tr("Línea %1: %2 = %3 está fuera de lo que el catálogo admite (de 0 a %4); se guarda en las notas.")
                      .arg(l.linea).arg(campo, valor, maximo);
        propias << linea(campo, valor);
    };
    // Written as the negation of a range so NaN and infinities fail too, since every comparison
    // with NaN is false; the value is printed with 17 significant digits so the note keeps it
    // exactly.
    if (!(std::isfinite(l.precio) && l.precio >= 0 && l.precio <= kMaxPrecio)) {
        fuera(tr("precio"), QString::number(l.precio, 'g', 17), QString::number(kMaxPrecio, 'f', 2));
        l.precio = 0;
    }
    // Each tuple pairs a label, a pointer into the book and its limit, so one loop checks year,
    // edition and pages; a negative count fails as well, e.g. pages -3 is noted as "páginas: -3"
    // and stored as 0.
    for (auto [campo, valor, maximo] : {std::tuple{tr("año"), &l.anoEdicion, kMaxAnoEdicion},
                                        std::tuple{tr("edición"), &l.numEdicion, kMaxNumeroLibro},
                                        std::tuple{tr("páginas"), &l.numPaginas, kMaxNumeroLibro}})
        if (*valor < 0 || *valor > maximo) {
            fuera(campo, QString::number(*valor), QString::number(maximo));
            *valor = 0;
        }
}

// The notes of a book or title: the user's words first, the other program's
// bookkeeping after; what does not fit is kept for the preview and the report.
template <typename T>
void componer(T &l, int lin, const QString &titulo, QStringList propias, bool notasPropias, VistaPrevia &v)
{
    // With notasPropias the book's own notes are the user's words and go first; without it they
    // count as the other program's bookkeeping and go in the second list, after everything the
    // user wrote.
    QStringList fuera;
    if (notasPropias)
        propias.prepend(l.notas);
    // componerNotas joins both lists within kMaxNotas and puts what does not fit into fuera, which
    // is empty when everything fits.
    l.notas = importacion::componerNotas(propias, notasPropias ? QStringList() : QStringList{l.notas}, kMaxNotas, &fuera);
    if (!fuera.isEmpty()) {
        // What overflowed becomes one Sobrante carrying the file line and title; the preview shows
        // it shortened and escribirInforme writes it whole.
        v.avisos << tr("Línea %1: las notas pasan de %2 caracteres; lo que no cabe se lista aparte.").arg(lin).arg(kMaxNotas);
        v.sobrantes.append({lin, titulo, fuera.join(QLatin1Char('\n'))});
    }
}

// The languages of the catalogue, found by what other programs' files call
// them: any of the seven names (exactly, then without case or accents), and
// then through the ISO lists (a code, a name in itself) by the Castilian or
// English name of the row. A row is named by its Castilian name.
class Idiomas
{
public:
    // Reads the seven NOMIDIOMA columns in kSufijos order; rows come sorted by the Castilian name,
    // so when two rows match the same text the one first in that order wins.
    explicit Idiomas(Connection &c)
    {
        QStringList cols;
        for (const char *s : kSufijos)
            cols << QStringLiteral("NOMIDIOMA") + QLatin1String(s);
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM IDIOMAS ORDER BY NOMIDIOMACAS").arg(cols.join(QLatin1Char(','))));
        while (q.next()) {
            QStringList f;
            // Column 0 is the Castilian name: it is the column the query sorts by and the one
            // buscar returns.
            for (int i = 0; i < 7; ++i)
                f << q.value(i).toString().trimmed();
            anadir(f);
        }
    }
    // Keeps the raw and the folded names at the same index of two parallel lists; also called by
    // the preview for a language it plans to add, so later books in the file find that row too.
    void anadir(const QStringList &siete)
    {
        m_filas << siete;
        QStringList p;
        for (const QString &n : siete)
            p << plegarTexto(n).simplified();
        m_plegadas << p;
    }
    // The Castilian name of the row `texto` names; empty when none does.
    QString buscar(const QString &texto) const
    {
        // Blank or whitespace-only text names no row and returns empty.
        const QString t = texto.simplified();
        if (t.isEmpty())
            return {};
        const QString pt = plegarTexto(t).simplified();
        // Column 0 and then column 2 are tried before the other five, so a Castilian or English
        // name wins over the same word in another language.
        static const int orden[7] = {0, 2, 1, 3, 4, 5, 6};
        // The first pass compares the exact text and the second the folded text; every column of
        // every row is tried exactly before any folded comparison, so an exact match anywhere
        // beats a folded one.
        for (int pasada = 0; pasada < 2; ++pasada)
            for (const int col : orden)
                for (qsizetype i = 0; i < m_filas.size(); ++i)
                    if (pasada == 0 ? m_filas[i][col] == t : m_plegadas[i][col] == pt)
                        return m_filas[i][0];
        // Last come the ISO lists: when they know the text as a code or a language's name in
        // itself, their Castilian name (index 0) or English name (index 2) is matched, folded,
        // against the row's column 0 or column 2.
        if (const auto iso = CodigosIso::sistema().buscarIdioma(t)) {
            const QString cas = plegarTexto((*iso)[0]).simplified(), ing = plegarTexto((*iso)[2]).simplified();
            for (qsizetype i = 0; i < m_filas.size(); ++i)
                if (m_plegadas[i][0] == cas || m_plegadas[i][2] == ing)
                    return m_filas[i][0];
        }
        return {};
    }
    // What to add for a language no row has: its Castilian name when the ISO
    // lists know it (a code or a name in itself), else the text.
    static QString nombreAlta(const QString &texto)
    {
        // Gives the ISO Castilian name when the lists know the text; otherwise the text itself
        // with its spaces simplified.
        const auto iso = CodigosIso::sistema().buscarIdioma(texto);
        return iso ? (*iso)[0] : texto.simplified();
    }

private:
    // m_filas and m_plegadas always grow together, so row i of one is row i of the other.
    QList<QStringList> m_filas, m_plegadas;
};

// Index of the name the interface shows among a language's seven: 2 for English, 0 otherwise; new
// languages are listed in the preview under that name.
int columnaInterfaz() { return idiomaActual() == IdiomaIng ? 2 : 0; }

// A book as the duplicate check sees it: its title folded as the filter box
// folds, and its first author whatever the order of the parts of the name.
QString claveTituloAutor(const QString &titulo, const QString &autor)
{
    // The newline separates title and author, so a title ending in a word that begins the author's
    // key cannot produce the same key as another pair.
    return plegarTexto(titulo).simplified() + QLatin1Char('\n') + importacion::claveAutor(autor);
}

} // namespace

// Builds the preview without writing anything: every existing name is loaded once under a read
// scope, then each book is copied, cleaned, checked and appended to v.libros, which is exactly the
// list importar writes. A row rejected here never reaches v.libros, and a duplicate's index refers
// to its position there.
VistaPrevia prepararImportacion(Catalogue &cat, const LecturaImportacion &lectura)
{
    Connection &c = cat.conexion();
    VistaPrevia v;
    // The reader's own rejections and warnings come first; everything this function finds is
    // appended after them.
    v.rechazadas = lectura.rechazadas;
    v.avisos = lectura.avisos;
    const Anchos w(cat);
    ReadScope rs(c);
    // These sets hold names as stored; a book's names are cut with guardable before they are
    // looked up here.
    const QSet<QString> autores = nombres(c, QStringLiteral("AUTORES"), QStringLiteral("NOMAUTOR"));
    const QSet<QString> editoriales = nombres(c, QStringLiteral("EDITORIALES"), QStringLiteral("NOMEDITOR"));
    Idiomas idiomas(c);
    // Caches the outcome per distinct text of the file, so each language is searched, or planned
    // for adding, once per import.
    QHash<QString, QString> idiomaDe; // text of the file -> Castilian name of the row
    // Authors are matched whatever the order of the parts of their names, the
    // letter case and the accents; an exact name first, else the oldest.
    QHash<QString, QString> autorPorClave;
    {
        // Sorted by NUMAUTOR and only the first name of each key is kept, so two existing authors
        // with the same key resolve to the lowest number, the oldest.
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMAUTOR FROM AUTORES ORDER BY NUMAUTOR"));
        while (q.next()) {
            const QString n = q.value(0).toString();
            const QString k = importacion::claveAutor(n);
            if (!k.isEmpty() && !autorPorClave.contains(k))
                autorPorClave.insert(k, n);
        }
    }
    // New authors already met in this file, by key, so two spellings of one new author both map to
    // the first spelling seen and are listed once.
    QHash<QString, QString> nuevoPorClave;
    // Each spelling from the file enters autoresEncontrados once, however many books carry it.
    QSet<QString> encontradoVisto;
    // Tried in order: an existing name exactly, an existing author by key, a new author met
    // earlier by key; otherwise the name is new. The result is the name the book will store.
    auto autorDe = [&](const QString &n) -> QString {
        if (autores.contains(n)) {
            if (!encontradoVisto.contains(n)) {
                encontradoVisto.insert(n);
                v.autoresEncontrados.append({n, n});
            }
            return n;
        }
        // A name whose key comes out empty uses the raw name as its key, so it can still match
        // only itself.
        QString k = importacion::claveAutor(n);
        if (k.isEmpty())
            k = n;
        if (const auto it = autorPorClave.constFind(k); it != autorPorClave.constEnd()) {
            if (!encontradoVisto.contains(n)) {
                encontradoVisto.insert(n);
                v.autoresEncontrados.append({n, *it});
            }
            return *it;
        }
        if (const auto it = nuevoPorClave.constFind(k); it != nuevoPorClave.constEnd())
            return *it;
        nuevoPorClave.insert(k, n);
        v.autoresNuevos << n;
        // A new name whose surname cannot be told is also listed apart, so the preview can say it
        // is stored as written.
        if (importacion::ordenDudoso(n))
            v.autoresComoEscritos << n;
        return n;
    };
    const QSet<QString> procedencias = nombres(c, QStringLiteral("PROCEDLIB"), QStringLiteral("PROCEDENCIA"));
    const QSet<QString> ubicaciones = nombres(c, QStringLiteral("UBICLIB"), QStringLiteral("UBICACION"));
    QSet<QString> elementos[4];
    for (int i = 0; i < 4; ++i) {
        const DescriptorElemento &d = descriptor(kClasificadores[i]);
        elementos[i] = nombres(c, QLatin1String(d.tabla), QLatin1String(d.columnaNombre));
    }
    // What is there already, to find the books given twice.
    QHash<QString, QString> porIsbn;           // bare ISBN (both forms) -> title
    QSet<QString> porTituloAutor;              // title + first author, folded (claveTituloAutor)
    {
        // Contained titles are left out, so only plain books and volume containers count as
        // already catalogued.
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMTIT, NOMAUTOR1, ISBN FROM TITULOS WHERE ISTITSEC <> 'Si'"));
        while (q.next()) {
            const QString t = q.value(0).toString();
            porTituloAutor.insert(claveTituloAutor(t, q.value(1).toString()));
            for (const QString &f : isbn::formas(q.value(2).toString()))
                porIsbn.insert(f, t);
        }
    }
    // nuevos and listas share an index: 0 authors, 1 editorials, 2 languages, 3 origins, 4
    // locations, and 5 to 8 the classifiers in kClasificadores order.
    QSet<QString> nuevos[9];
    QStringList *listas[9] = {&v.autoresNuevos, &v.editorialesNuevas, &v.idiomasNuevos, &v.procedenciasNuevas,
                              &v.ubicacionesNuevas, &v.temasNuevos, &v.coleccionesNuevas, &v.clasificacionesNuevas,
                              &v.gruposNuevos};
    // A name is listed once, only when it is not empty and the catalogue does not already have it;
    // later books with the same new name add nothing.
    auto nuevo = [&](int lista, const QString &nombre, bool existe) {
        if (!nombre.isEmpty() && !existe && !nuevos[lista].contains(nombre)) {
            nuevos[lista].insert(nombre);
            *listas[lista] << nombre;
        }
    };

    // Each book is taken by value, so cleaning it and moving its text into notes leave the
    // reader's lectura as it was.
    for (LibroImportado l : lectura.libros) {
        const int lin = l.linea;
        limpiarTextos(l);
        // What the user wrote that has no column of its own, first in the notes.
        QStringList propias;
        // The reading notes go first among the user's words and are then cleared from the book;
        // trasResena marks the place right after them, where the rest of a cut title is inserted
        // below.
        if (!l.notasLectura.trimmed().isEmpty())
            propias << l.notasLectura.trimmed();
        l.notasLectura.clear();
        const qsizetype trasResena = propias.size();
        comprobarNumeros(l, v.avisos, propias);
        // Authors as they would be saved; a name given twice counts once.
        QStringList as;
        // Names are cut to the stored width before duplicates are removed, so two spellings that
        // differ only past the width count once.
        for (const QString &a : l.autores) {
            const QString n = guardable(a, w.autor);
            if (!n.isEmpty() && !as.contains(n))
                as << n;
        }
        // Both rejections are checked before autorDe runs, so a rejected row adds nothing to the
        // lists of new or found authors.
        if (as.isEmpty()) {
            v.rechazadas.append({lin, tr("La fila no tiene autor.")});
            continue;
        }
        if (guardable(l.titulo, w.titulo).isEmpty()) {
            v.rechazadas.append({lin, tr("La fila no tiene título.")});
            continue;
        }
        {
            // The same person written two ways is one author.
            QStringList mapeados;
            // Mapping runs after cutting: two spellings that lead to the same catalogue or new
            // author collapse into one, in first-seen order.
            for (const QString &a : std::as_const(as)) {
                const QString n = autorDe(a);
                if (!mapeados.contains(n))
                    mapeados << n;
            }
            as = mapeados;
        }
        // The first kMaxAutores authors stay in their order; the rest go into the notes joined by
        // "; ".
        if (as.size() > kMaxAutores) {
            v.avisos << tr("Línea %1: más de %2 autores; los demás se guardan en las notas.").arg(lin).arg(kMaxAutores);
            propias << linea(tr("autores"), as.mid(kMaxAutores).join(QStringLiteral("; ")));
            as = as.mid(0, kMaxAutores);
        }
        l.autores = as;
        {
            // entero is the whole normalized title and cabe its stored form; when cutting
            // shortened it, only the tail that was cut goes to the notes. With a width of 10 and a
            // 14-character title, the last 4 characters are noted after a leading ellipsis.
            const QString entero = NormalizarNombre(l.titulo), cabe = guardable(l.titulo, w.titulo);
            if (entero.size() > cabe.size()) {
                v.avisos << tr("Línea %1: el título pasa de %2 caracteres; el resto se guarda en las notas.")
                                .arg(lin).arg(w.titulo);
                // No title runs to pages: a hostile one is not carried whole into the notes and the report.
                const QString resto = entero.mid(cabe.size());
                // The tail itself is capped at 4000 characters, and a second ellipsis closes it
                // only when this cap cut it.
                const QString guardado = cortarAncho(resto, 4000);
                // Inserted at trasResena, after the reading notes and before the lines
                // comprobarNumeros added, so the title's tail reads near the top of the notes.
                propias.insert(trasResena, linea(tr("resto del título"), QStringLiteral("…") + guardado
                                                                              + (guardado.size() < resto.size() ? QStringLiteral("…") : QString())));
            }
        }
        // A bad check digit or a malformed ISBN only warns; the ISBN is kept and written as the
        // file gave it.
        switch (isbn::comprobar(l.isbn)) {
        case isbn::Estado::ControlMal:
            v.avisos << tr("Línea %1: el dígito de control del ISBN %2 no es correcto.").arg(lin).arg(l.isbn);
            break;
        case isbn::Estado::Malformado:
            v.avisos << tr("Línea %1: «%2» no tiene la forma de un ISBN.").arg(lin).arg(l.isbn);
            break;
        default: break;
        }
        // A date of entry after today is moved to the notes and cleared here;
        // EscrituraMasiva::libro would otherwise refuse the book and stop the whole import.
        if (l.fechaAlta.isValid() && l.fechaAlta > QDate::currentDate()) {
            v.avisos << tr("Línea %1: fecha de alta posterior a hoy; se guarda en las notas.").arg(lin);
            propias << linea(tr("fecha de alta"), l.fechaAlta.toString(Qt::ISODate));
            l.fechaAlta = QDate();
        }
        // A book whose contents cannot make a volume becomes a plain book: its contained titles
        // are listed in the notes and dropped, so the branch below takes the single-book path.
        if (!l.contenidos.isEmpty() && !esVolumenGuardable(l, w.titulo)) {
            v.avisos << tr("Línea %1: un volumen necesita un solo autor y al menos dos títulos distintos; sus títulos "
                           "se guardan en las notas.").arg(lin);
            QStringList t;
            for (const auto &ct : l.contenidos)
                t << ct.titulo;
            propias << linea(tr("contiene"), t.join(QStringLiteral("; ")));
            l.contenidos.clear();
        }
        if (l.contenidos.isEmpty()) {
            comprobarLectura(cat, l, lin, v.avisos, propias);
        } else {
            // A volume is read through its titles.
            l.leido = false;
            // The volume's own reading is cleared; each contained title checks its own dates and
            // rating, and what it moves out goes into that title's notes, not the volume's.
            l.calificacion = -1;
            l.empezado = l.terminado = QDate();
            for (auto &ct : l.contenidos) {
                QStringList suyas;
                comprobarLectura(cat, ct, lin, v.avisos, suyas);
                componer(ct, lin, ct.titulo, suyas, l.notasPropias, v);
            }
        }
        // Composed after everything else has been added to propias, and before the duplicate
        // check, so a book skipped or kept as a duplicate already carries its final notes.
        componer(l, lin, l.titulo, propias, l.notasPropias, v);

        // Same ISBN in any form, or same title and first author.
        const QString titulo = guardable(l.titulo, w.titulo);
        // Built from the stored title and the first mapped author, so the key matches the one made
        // from TITULOS for books already in the catalogue.
        const QString clave = claveTituloAutor(titulo, as.first());
        QString motivo;
        // A matching ISBN decides first, and its message names the title that already holds that
        // ISBN.
        for (const QString &f : isbn::formas(l.isbn))
            if (porIsbn.contains(f)) {
                motivo = tr("Mismo ISBN que «%1».").arg(porIsbn.value(f));
                break;
            }
        if (motivo.isEmpty() && porTituloAutor.contains(clave))
            motivo = tr("Mismo título y primer autor que un libro ya catalogado o anterior en el archivo.");
        // The recorded index is the book's position in v.libros, the size before the append below,
        // which importar uses to skip it.
        if (!motivo.isEmpty())
            v.duplicados.append({int(v.libros.size()), lin, l.titulo, motivo});
        // The keys are added even for a duplicate, so a later row of the same file also matches
        // this one.
        porTituloAutor.insert(clave);
        for (const QString &f : isbn::formas(l.isbn))
            porIsbn.insert(f, titulo);

        const QString ed = guardable(l.editorial, w.editorial);
        nuevo(1, ed, editoriales.contains(ed));
        // A language is resolved once per text: searched among the rows; else the seven names
        // nombresAltaIdioma gives for it are tried; if none names an existing row, the row is
        // planned, added to idiomas for later books and listed as new.
        if (!l.idioma.trimmed().isEmpty()) {
            // The row the language is, or the one that will be added, as the catalogue will show it.
            const QString texto = l.idioma.simplified();
            auto it = idiomaDe.constFind(texto);
            if (it == idiomaDe.constEnd()) {
                QString cas = idiomas.buscar(texto);
                if (cas.isEmpty()) {
                    const QStringList siete = nombresAltaIdioma(cat, Idiomas::nombreAlta(texto));
                    if (!siete.isEmpty()) {
                        cas = idiomas.buscar(siete[0]);
                        if (cas.isEmpty()) {
                            idiomas.anadir(siete);
                            cas = siete[0];
                            nuevo(2, siete[columnaInterfaz()], false);
                        }
                    }
                }
                // An empty result is cached too: a text that names no language and cannot be added
                // leaves the book with no language.
                it = idiomaDe.insert(texto, cas);
            }
            l.idioma = *it;
        }
        const QString pr = guardable(l.procedencia, w.procedencia);
        nuevo(3, pr, procedencias.contains(pr));
        const QString ub = guardable(l.ubicacion, w.ubicacion);
        nuevo(4, ub, ubicaciones.contains(ub));
        // The book's classifiers and those of each contained title are checked against the same
        // set and feed the same new-name list, so a name shared by both is listed once.
        for (int i = 0; i < 4; ++i) {
            const QString e = guardable(*elementoDe(l, i), w.elemento[i]);
            nuevo(5 + i, e, elementos[i].contains(e));
            for (auto &ct : l.contenidos) {
                const QString ec = guardable(*elementoDe(ct, i), w.elemento[i]);
                nuevo(5 + i, ec, elementos[i].contains(ec));
            }
        }
        v.libros.append(l);
    }
    return v;
}

namespace {

// The names the import has made sure of, so each is looked up or added once.
class Nombres
{
public:
    // Keeps references to the catalogue and its connection, which must outlive this object; the
    // widths are read here once.
    Nombres(Catalogue &cat) : m_cat(cat), m_c(cat.conexion()), m_w(cat) {}

    // The Castilian name of the language's row, found as the preview finds it
    // (any of its names, an ISO code, its name in itself) or added.
    QString idioma(const QString &i)
    {
        // Results are cached by the simplified text, so the same language spelled with other
        // spacing is looked up once.
        const QString t = i.simplified();
        if (t.isEmpty())
            return {};
        auto it = m_idiomas.constFind(t);
        if (it != m_idiomas.constEnd())
            return *it;
        // The language rows load on the first request and reload after each add, so the new row is
        // found by the same search the preview used.
        if (!m_filasIdioma)
            m_filasIdioma.emplace(m_c);
        QString cas = m_filasIdioma->buscar(t);
        if (cas.isEmpty()) {
            altaIdioma(m_cat, Idiomas::nombreAlta(t), NombresAlta::Reales);
            m_filasIdioma.emplace(m_c);
            cas = m_filasIdioma->buscar(t);
            if (cas.isEmpty())
                throw OperacionRechazada(Motivo::NoExisteIdioma, {t}); // the add refused it
        }
        m_idiomas.insert(t, cas);
        return cas;
    }
    // An existing row keeps its name; otherwise altaProcedencia adds one, and the name it reports,
    // which may differ from the typed one, is what the cache and the book get.
    QString procedencia(const QString &p)
    {
        return asegurar(m_procedencias, p, m_w.procedencia, [&](const QString &n) {
            return altas::existe(m_c, QStringLiteral("PROCEDLIB"), {QStringLiteral("PROCEDENCIA")}, n)
                       ? n : altaProcedencia(m_cat, n).nombre;
        });
    }
    QString ubicacion(const QString &u)
    {
        return asegurar(m_ubicaciones, u, m_w.ubicacion, [&](const QString &n) {
            return altas::existe(m_c, QStringLiteral("UBICLIB"), {QStringLiteral("UBICACION")}, n)
                       ? n : altaUbicacion(m_cat, n).nombre;
        });
    }
    // The element's number; 0 for no element.
    int elemento(int i, const QString &nombre)
    {
        // Returns 0 for a name that is empty once cut; every element actually found or added has a
        // number above 0.
        const QString n = guardable(nombre, m_w.elemento[i]);
        if (n.isEmpty())
            return 0;
        auto it = m_elementos[i].constFind(n);
        if (it != m_elementos[i].constEnd())
            return *it;
        const DescriptorElemento &d = descriptor(kClasificadores[i]);
        auto buscar = [&]() -> int {
            // Every returned row is compared again by exact text, so only a name equal in every
            // character is taken as found.
            QSqlQuery q = ejecutarSql(m_c, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 = ?")
                                               .arg(QLatin1String(d.columnaNumero), QLatin1String(d.columnaNombre),
                                                    QLatin1String(d.tabla)), {n});
            while (q.next())
                if (q.value(1).toString() == n)
                    return q.value(0).toInt();
            return 0;
        };
        // When not found, the element is added and searched again; the number is cached, so later
        // books with the same name run no query.
        int num = buscar();
        if (num == 0) {
            altaElemento(m_cat, kClasificadores[i], DatosElemento{n, {}, {}});
            num = buscar();
            if (num == 0)
                throw rechazoNoExiste(QLatin1String(d.tabla), n); // the add refused it
        }
        m_elementos[i].insert(n, num);
        return num;
    }

private:
    template <typename F>
    QString asegurar(QHash<QString, QString> &cache, const QString &tecleado, int ancho, F &&buscarOAnadir)
    {
        // An empty cut name returns empty without calling buscarOAnadir; each distinct name
        // reaches it at most once per import.
        const QString n = guardable(tecleado, ancho);
        if (n.isEmpty())
            return {};
        auto it = cache.constFind(n);
        if (it != cache.constEnd())
            return *it;
        const QString r = buscarOAnadir(n);
        cache.insert(n, r);
        return r;
    }

    Catalogue &m_cat;
    Connection &m_c;
    Anchos m_w;
    QHash<QString, QString> m_idiomas, m_procedencias, m_ubicaciones;
    std::optional<Idiomas> m_filasIdioma;
    QHash<QString, int> m_elementos[4];
};

// A prepared statement run many times; every run counts as one statement of
// the operation (and can meet an injected failure like any other).
class Sentencia
{
public:
    // Forward-only, since results are never scrolled; a statement that fails to prepare throws
    // with the first 300 characters of its SQL.
    Sentencia(Connection &c, const QString &sql) : m_c(c), m_q(c.db()), m_sql(sql)
    {
        m_q.setForwardOnly(true);
        if (!m_q.prepare(sql))
            throw DatabaseError(m_q.lastError().text() + QLatin1Char('\n') + sql.left(300));
    }
    void ejecutar(const QVariantList &v)
    {
        // Values bind by position, so callers must give them in the order of the statement's
        // placeholders; each run is counted on the connection before it executes.
        for (int i = 0; i < v.size(); ++i)
            m_q.bindValue(i, v[i]);
        m_c.countQuery();
        if (!m_q.exec())
            throw DatabaseError(m_q.lastError().text() + QLatin1Char('\n') + m_sql.left(300));
    }
    // The rows the last run changed; sumarA uses it to tell an UPDATE that matched no row.
    int filas() const { return m_q.numRowsAffected(); }

private:
    Connection &m_c;
    QSqlQuery m_q;
    QString m_sql;
};

// A null QVariant of the given type, so a column left unset is bound as a typed null.
QVariant nulo(QMetaType::Type t) { return QVariant(QMetaType(t)); }

// The next number of a numbered kind, as entering rows one by one takes them:
// the smallest freed number (its row deleted), or else the counter plus one;
// the counter goes up by one either way.
class Numeracion
{
public:
    Numeracion(Connection &c, TipoElemento k) : m_c(c), m_ki(kindInfo(k))
    {
        // Reads the last number from the kind's summary table, and the freed numbers above 0 in
        // ascending order.
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM %2").arg(m_ki.lastCounter, m_ki.summaryTable));
        m_ultimo = q.next() ? q.value(0).toInt() : 0;
        q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM %2 WHERE %1 > 0 ORDER BY %1").arg(m_ki.freedColumn, m_ki.freedTable));
        while (q.next())
            m_libres << q.value(0).toInt();
    }
    int tomar()
    {
        // Freed numbers go smallest first and each is deleted from the freed table as it is taken;
        // the counter rises either way. With counter 10 and freed {3, 7}, three calls give 3, 7
        // and 13, leaving the counter at 13.
        ++m_tomados;
        if (m_siguienteLibre < m_libres.size()) {
            ++m_ultimo;
            if (!m_borrar)
                m_borrar.emplace(m_c, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_ki.freedTable, m_ki.freedColumn));
            const int n = m_libres[m_siguienteLibre++];
            m_borrar->ejecutar({n});
            return n;
        }
        return ++m_ultimo;
    }
    // Several numbers in a row after the counter (a volume's rows never take freed ones).
    int tomarSeguidos(int n)
    {
        // A block of n numbers after the counter, never freed ones: with counter 10 and n = 3 it
        // returns 11, leaving the counter at 13.
        const int primero = m_ultimo + 1;
        m_ultimo += n;
        m_tomados += n;
        return primero;
    }
    // terminar writes ultimo as the kind's last number and adds tomados to its count of rows.
    int ultimo() const { return m_ultimo; }
    int tomados() const { return m_tomados; }

private:
    Connection &m_c;
    const KindInfo &m_ki;
    int m_ultimo = 0, m_tomados = 0;
    QList<int> m_libres;
    qsizetype m_siguienteLibre = 0;
    std::optional<Sentencia> m_borrar;
};

// Counts to add to one row of a table, found by name or number.
template <typename K>
struct Sumas
{
    // cuenta holds the sums; orden keeps keys in first-seen order so the final updates run in a
    // stable order.
    QHash<K, int> cuenta;
    // The last call for a name overwrites the earlier ones, so only the final book's title and
    // kind remain.
    QHash<K, std::pair<QString, bool>> ultimo; // authors and editorials: the last book entered, and if a volume
    QList<K> orden;
    void sumar(const K &k, int n)
    {
        auto it = cuenta.find(k);
        if (it == cuenta.end()) {
            cuenta.insert(k, n);
            orden << k;
        } else {
            *it += n;
        }
    }
};

// Writes the books of an import as entering each of them by hand would: the
// same rows, numbers and counts, but each row with one prepared statement and
// every counter summed in memory and written once at the end, followed by the
// figures the entries recompute. A 100,000-row file goes in within minutes
// instead of hours.
class EscrituraMasiva
{
public:
    // The three Numeracion members read their counters and freed numbers when this is built, so it
    // is built inside the operation before any book is written, and the counts they keep are what
    // terminar writes.
    EscrituraMasiva(Catalogue &cat, Nombres &n)
        : m_cat(cat), m_c(cat.conexion()), m_n(n), m_w(cat), m_titulos(m_c, TipoElemento::Libros),
          m_autores(m_c, TipoElemento::Autores), m_editoriales(m_c, TipoElemento::Editoriales)
    {
        m_autoresHay = nombres(m_c, QStringLiteral("AUTORES"), QStringLiteral("NOMAUTOR"));
        m_editorialesHay = nombres(m_c, QStringLiteral("EDITORIALES"), QStringLiteral("NOMEDITOR"));
        QSqlQuery q = ejecutarSql(m_c, QStringLiteral("SELECT N_VOLUMENES FROM LIBGEN"));
        m_volumenes = q.next() ? q.value(0).toInt() : 0;
        // Every volume number already in TITULOS, so siguienteVolumen can step past the used ones.
        q = ejecutarSql(m_c, QStringLiteral("SELECT DISTINCT NUMVOL FROM TITULOS"));
        while (q.next())
            m_volUsados.insert(q.value(0).toInt());

        columnasTitulo();
    }

    // One book; returns the title rows it wrote.
    int libro(const LibroImportado &l)
    {
        // The container's title and every contained title pass through tituloComprobado before any
        // row is written.
        const QString titulo = tituloComprobado(m_cat, l.titulo);
        QStringList autores;
        // New authors are inserted into AUTORES here, as they are met; names that are empty once
        // cut are dropped.
        for (const QString &a : l.autores) {
            const QString n = autor(a);
            if (!n.isEmpty())
                autores << n;
        }
        // These checks repeat rules the preview already applied, so a VistaPrevia built another
        // way still cannot write a book with no, too many or repeated authors; any throw here ends
        // the whole import in importar.
        if (autores.isEmpty())
            throw OperacionRechazada(Motivo::LibroSinAutor);
        if (autores.size() > kMaxAutores)
            throw OperacionRechazada(Motivo::MasDeQuinceAutores);
        if (QSet<QString>(autores.cbegin(), autores.cend()).size() != autores.size())
            throw OperacionRechazada(Motivo::AutorRepetido);
        // A book the file gives no date of entry for enters today; one our own
        // export wrote without a date enters without one, as it was typed.
        const QDate alta = l.fechaAlta.isValid() || l.altaVacia ? l.fechaAlta : QDate::currentDate();
        if (alta.isValid() && alta > QDate::currentDate())
            throw OperacionRechazada(Motivo::FechaAltaFutura);
        Comun com;
        // The editorial is added when new; origin, location and language go through Nombres, and
        // the origin and location are normalized as the entries store them.
        com.editorial = editorial(l.editorial);
        com.procedencia = NormalizarNombre(m_n.procedencia(l.procedencia));
        com.ubicacion = NormalizarNombre(m_n.ubicacion(l.ubicacion));
        // The seven names of the language's row, or an empty list when the book has none.
        com.idioma = idioma(m_n.idioma(l.idioma));
        com.alta = alta;
        if (!com.procedencia.isEmpty())
            m_procedencias.sumar(com.procedencia, 1);
        if (!com.ubicacion.isEmpty())
            m_ubicaciones.sumar(com.ubicacion, 1);
        // A price of 0 or below stores 0 and counts neither toward the total nor toward the books
        // with a price.
        const double precio = l.precio > 0 ? l.precio : 0.0;
        if (precio > 0) {
            m_precio += precio;
            ++m_libgen["N_VOLCONPRECIOASIGNADO"];
        }
        // Every book, plain or a volume, counts as one volume and takes one volume number.
        ++m_libgen["N_VOLUMENES"];
        const int numvol = siguienteVolumen();
        // Indexes 0 to 5 for one to five authors and six or more: 1 author gives 0, 8 authors give
        // 5.
        ++m_porAutores[qBound(1, int(autores.size()), 6) - 1];

        // A plain book: one title row.
        if (l.contenidos.isEmpty()) {
            Fila f = filaNueva(com, autores, l.notas, ultimaAccionEntradaLibro(int(autores.size())));
            const int numtit = m_titulos.tomar();
            f.poner("NUMTIT", numtit);
            f.poner("NUMVOL", numvol);
            f.poner("NOMTIT", titulo);
            f.poner("NUMSUBTIT", 0);
            f.poner("ISBN", l.isbn.trimmed());
            f.poner("ANOEDI", l.anoEdicion);
            f.poner("NUMEDI", l.numEdicion);
            f.poner("NUMPAGINAS", l.numPaginas);
            f.poner("PRECIO", precio);
            elementos(f, {l.tema, l.coleccion, l.clasificacion, l.grupo});
            seguimiento(f, l.leido, l.calificacion, l.empezado, l.terminado);
            escribir(f);
            // Each author of a plain book counts one title.
            for (const QString &a : autores)
                sumarElemento(m_autoresSuma, a, 1, titulo, false);
            if (!com.editorial.isEmpty())
                sumarElemento(m_editorialesSuma, com.editorial, 1, titulo, false);
            // A new plain title counts as a title, a total title and an unread book; seguimiento
            // moves it from unread to read when it was read.
            for (const char *col : {"N_TITULOS", "N_TOTTIT", "N_LIBROSNOLEIDOS"})
                ++m_libgen[col];
            // Overwritten by each book, so only the last book's entry reaches AUXGEN in terminar.
            m_ultimaEntrada = ultimaAccionEntradaLibro(int(autores.size()));
            return 1;
        }

        // A volume: the container, then its titles, numbered on from the last number.
        if (autores.size() != 1)
            throw OperacionRechazada(Motivo::VolumenUnAutor);
        // The contained titles must differ from one another and from the container's title, and
        // there must be at least two.
        QStringList titulos;
        QSet<QString> vistos{titulo};
        for (const auto &ct : l.contenidos) {
            const QString t = tituloComprobado(m_cat, ct.titulo);
            if (vistos.contains(t))
                throw OperacionRechazada(Motivo::TituloRepetidoEnVolumen);
            vistos.insert(t);
            titulos << t;
        }
        if (titulos.size() < 2)
            throw OperacionRechazada(Motivo::VolumenDosTitulos);
        const int n = int(titulos.size());
        // n + 1 numbers in a row: the container takes the first and its titles the ones after it.
        // With counter 40 and three titles, the container is 41, the titles 42 to 44, and the
        // counter ends at 44.
        const int primero = m_titulos.tomarSeguidos(n + 1);
        Fila cont = filaNueva(com, autores, l.notas, ultimaAccionEntradaVolumen(n));
        cont.poner("NUMTIT", primero);
        cont.poner("NUMVOL", numvol);
        cont.poner("NOMTIT", titulo);
        cont.poner("ISCONTE", QStringLiteral("Si"));
        cont.poner("NUMSUBTIT", n);
        cont.poner("NOMCONTE", QString());
        cont.poner("ISBN", l.isbn.trimmed());
        cont.poner("ANOEDI", l.anoEdicion);
        cont.poner("NUMEDI", l.numEdicion);
        cont.poner("NUMPAGINAS", l.numPaginas);
        cont.poner("PRECIO", precio);
        // A container is read through its titles: its own reading flags stay empty.
        cont.ponerPalabras("LEIDO", "", {});
        elementos(cont, {l.tema, l.coleccion, l.clasificacion, l.grupo});
        escribir(cont);
        // Each contained title's last-action text names the volume it belongs to.
        const altas::UltimaAccion enVolumen = ultimaAccionEntradaContenido(titulo);
        for (int i = 0; i < n; ++i) {
            const auto &ct = l.contenidos[i];
            Fila f = filaNueva(com, autores, ct.notas, enVolumen);
            f.poner("NUMTIT", primero + 1 + i);
            f.poner("NUMVOL", numvol);
            f.poner("NOMTIT", titulos[i]);
            f.poner("NOMCONTE", titulo);
            f.poner("ISTITSEC", QStringLiteral("Si"));
            f.poner("NUMSUBTIT", 0);
            elementos(f, {ct.tema, ct.coleccion, ct.clasificacion, ct.grupo});
            seguimiento(f, ct.leido, ct.calificacion, ct.empezado, ct.terminado);
            escribir(f);
        }
        // The volume's single author counts its n contained titles, not the container; the
        // editorial counts one.
        sumarElemento(m_autoresSuma, autores.first(), n, titulo, true);
        if (!com.editorial.isEmpty())
            sumarElemento(m_editorialesSuma, com.editorial, 1, titulo, true);
        // N_TITULOS counts the container and its titles; N_TOTTIT and the unread books count only
        // the contained ones. Three titles add 4, 3 and 3.
        m_libgen["N_TITULOS"] += n + 1;
        m_libgen["N_TOTTIT"] += n;
        m_libgen["N_LIBROSNOLEIDOS"] += n;
        m_libgen["N_CONTENEDOR"] += 1;
        m_libgen["N_CONTENIDO"] += n;
        m_ultimaEntrada = ultimaAccionEntradaVolumen(n);
        // The rows written: the container and its n titles.
        return n + 1;
    }

    // The counters, once, and the figures the entries recompute.
    void terminar()
    {
        // LIBGEN: the counts summed, the last number as the entries left it.
        {
            // N_NUMLASTTIT is set to the title counter's final value; every other column is added
            // to its current value, with COALESCE starting a null counter from 0.
            QStringList sets{QStringLiteral("N_NUMLASTTIT = ?")};
            QVariantList v{m_titulos.ultimo()};
            // Columns and bind values are pushed in the same loop, so each placeholder gets the
            // value of its own column.
            for (auto it = m_libgen.cbegin(); it != m_libgen.cend(); ++it) {
                sets << QStringLiteral("%1 = COALESCE(%1, 0) + ?").arg(it->first);
                v << it->second;
            }
            // The total price changes only when some book had a price above 0.
            if (m_precio > 0) {
                sets << QStringLiteral("N_PRECIOTOTAL = COALESCE(N_PRECIOTOTAL, 0) + ?");
                v << m_precio;
            }
            ejecutarSql(m_c, QStringLiteral("UPDATE LIBGEN SET ") + sets.join(QStringLiteral(", ")), v);
        }
        {
            static const char *const cuentas[6] = {"N_TITULOSWITHONEAUT", "N_TITULOSWITHTWOAUT", "N_TITULOSWITHTREEAUT",
                                                   "N_TITULOSWITHFUORAUT", "N_TITULOSWITHFIVEAUT", "N_TITULOSWITHMFIVEAUT"};
            QStringList sets{QStringLiteral("N_AUTORES = COALESCE(N_AUTORES, 0) + ?"), QStringLiteral("N_NUMLASTAUT = ?")};
            // N_AUTORES grows by the author numbers taken, which is the number of new authors, and
            // N_NUMLASTAUT is set to the last one.
            QVariantList v{m_autores.tomados(), m_autores.ultimo()};
            for (int i = 0; i < 6; ++i) {
                sets << QStringLiteral("%1 = COALESCE(%1, 0) + ?").arg(QLatin1String(cuentas[i]));
                v << m_porAutores[i];
            }
            ejecutarSql(m_c, QStringLiteral("UPDATE AUTGEN SET ") + sets.join(QStringLiteral(", ")), v);
        }
        // EDIGEN changes only when at least one editorial was added.
        if (m_editoriales.tomados() > 0)
            ejecutarSql(m_c, QStringLiteral("UPDATE EDIGEN SET N_EDITORIALES = COALESCE(N_EDITORIALES, 0) + ?, N_NUMLASTEDI = ?"),
                        {m_editoriales.tomados(), m_editoriales.ultimo()});

        // Adds each author's and editorial's titles and sets its last-action text from the last
        // book that named it.
        sumarA(QStringLiteral("AUTORES"), QStringLiteral("NOMAUTOR"), m_autoresSuma);
        sumarA(QStringLiteral("EDITORIALES"), QStringLiteral("NOMEDITOR"), m_editorialesSuma);
        {
            // Each language row gets the number of books counted for it in idioma(); at most one
            // row per name is updated.
            Sentencia s(m_c, QStringLiteral("UPDATE IDIOMAS SET NUMTOTVOL = COALESCE(NUMTOTVOL, 0) + ? WHERE NOMIDIOMACAS = ? ROWS 1"));
            for (const QString &k : std::as_const(m_idiomasSuma.orden))
                s.ejecutar({m_idiomasSuma.cuenta.value(k), k});
        }
        // Origins and locations get their book counts the same way, one statement per table.
        for (auto [tabla, columna, sumas] : {std::tuple{"PROCEDLIB", "PROCEDENCIA", &m_procedencias},
                                             std::tuple{"UBICLIB", "UBICACION", &m_ubicaciones}}) {
            Sentencia s(m_c, QStringLiteral("UPDATE %1 SET NUMLIBROS = COALESCE(NUMLIBROS, 0) + ? WHERE %2 = ? ROWS 1")
                                 .arg(QLatin1String(tabla), QLatin1String(columna)));
            for (const QString &k : std::as_const(sumas->orden))
                s.ejecutar({sumas->cuenta.value(k), k});
        }
        // Classifier counts go by element number. NUMEROTOTTITANT is set to the count just before
        // the last assignment: a count of 5 that gains 3 ends with TOT 8 and ANT 7.
        for (int i = 0; i < 4; ++i) {
            if (m_elementos[i].orden.isEmpty())
                continue;
            const DescriptorElemento &d = descriptor(kClasificadores[i]);
            // As after the last of the assignments: the count before it is kept beside the count.
            Sentencia s(m_c, QStringLiteral("UPDATE %1 SET NUMEROTOTTITANT = COALESCE(NUMEROTOTTIT, 0) + ? - 1, "
                                            "NUMEROTOTTIT = COALESCE(NUMEROTOTTIT, 0) + ? WHERE %2 = ?")
                                 .arg(QLatin1String(d.tabla), QLatin1String(d.columnaNumero)));
            for (const int k : std::as_const(m_elementos[i].orden))
                s.ejecutar({m_elementos[i].cuenta.value(k), m_elementos[i].cuenta.value(k), k});
        }
        {
            // Only grades with at least one book are updated, by the counts seguimiento kept.
            Sentencia s(m_c, QStringLiteral("UPDATE CALIFICACIONES SET NUMTOTVOL = COALESCE(NUMTOTVOL, 0) + ? "
                                            "WHERE NUMCALIFICACION = ?"));
            for (int g = 0; g < kSinCalificacion; ++g)
                if (m_grados[g] > 0)
                    s.ejecutar({m_grados[g], g});
        }
        // AUXGEN gets one entry, the last book's; nothing is written when no book was.
        if (m_ultimaEntrada)
            anotarEntradaEnAuxgen(m_cat, *m_ultimaEntrada);

        // The figures, from the rows and counts as they now stand.
        ActualizarPreciosExtremos(m_cat, 0, 0.0, 0.0);
        RecalcularPorcentajesLibreria(m_cat);
        // Country figures are recomputed only when an author or editorial row was added.
        if (m_autores.tomados() > 0 || m_editoriales.tomados() > 0)
            RecalcularDatosPaises(m_cat);
        RecalcularDatosAutores(m_cat);
        RecalcularDatosEditoriales(m_cat);
        // Element figures are recomputed only for the kinds that got at least one assignment.
        for (int i = 0; i < 4; ++i)
            if (!m_elementos[i].orden.isEmpty())
                RecalcularDatosElementos(m_cat, kClasificadores[i]);
        cerrarEntradaTitulos(m_cat);

        // Every kind is announced, whether or not this import changed it.
        for (TipoElemento t : {TipoElemento::Libros, TipoElemento::Autores, TipoElemento::Editoriales, TipoElemento::Idiomas,
                               TipoElemento::Procedencias, TipoElemento::Ubicaciones, TipoElemento::Temas,
                               TipoElemento::Colecciones, TipoElemento::Clasificaciones, TipoElemento::Grupos})
            anunciarCambio(m_c, t);
        // The open datasets of what changed read it now, inside the operation:
        // a failure to read them undoes the import like any other.
        TDM_TitAnd_PUIP &t = *m_cat.DM_TitAnd_PUIP;
        TDMTomeo &a = *m_cat.DMTomeo;
        altas::releer({t.T_LIBGEN, t.T_TITULOS, t.T_TITBORRADOS, t.Q_TITULOS, a.T_AUTGEN, a.T_AUTORES, a.T_AUTNUMBORRADOS,
                       a.Q_AUTORES, a.T_EDIGEN, a.T_EDITORIALES, a.T_EDINUMBORRADOS, a.Q_EDITORIALES});
    }

private:
    struct Comun
    {
        // What the container and each title row of one book share.
        QString editorial, procedencia, ubicacion;
        QStringList idioma; // seven names, or none
        QDate alta;
    };

    // Where each column of TITULOS sits in the statement. A row sets a hundred
    // columns: names given as literals are looked up once by their address.
    struct Columnas
    {
        // Maps each column name to its position in the INSERT; anchos gives each position's width,
        // 0 for columns that are not text.
        QHash<QString, int> indice;
        QList<int> anchos; // text columns: the width values are cut to
        // Keyed by the pointer: the same literal hits the cache; another pointer to equal text
        // misses once and then finds the same index by name.
        QHash<const char *, int> porNombre;
        QHash<std::pair<const char *, const char *>, std::array<int, 7>> porGrupo;
        int de(const char *col)
        {
            auto it = porNombre.constFind(col);
            if (it == porNombre.constEnd())
                it = porNombre.insert(col, indice.value(QLatin1String(col), -1));
            // Every name passed here must be one of the statement's columns.
            Q_ASSERT(*it >= 0);
            return *it;
        }
        // The seven columns BASE<language>FINAL.
        const std::array<int, 7> &grupo(const char *base, const char *final)
        {
            // The seven positions of a group are found once and cached; a name missing from the
            // statement is -1.
            auto it = porGrupo.constFind({base, final});
            if (it == porGrupo.constEnd()) {
                std::array<int, 7> r;
                for (int i = 0; i < 7; ++i)
                    r[i] = indice.value(QLatin1String(base) + QLatin1String(kSufijos[i]) + QLatin1String(final), -1);
                it = porGrupo.insert({base, final}, r);
            }
            return *it;
        }
    };

    // One row of TITULOS, every column the entries write.
    struct Fila
    {
        // cols points at the writer's Columnas; v holds one value per column of the statement, in
        // its order.
        Columnas *cols;
        QVariantList v;
        void poner(int i, const QVariant &valor)
        {
            Q_ASSERT(i >= 0);
            // Text is cut to its column's width, and a null QString becomes an empty one, so text
            // columns set through poner hold an empty string rather than NULL.
            const int ancho = cols->anchos.at(i);
            if (ancho > 0 && valor.typeId() == QMetaType::QString)
                v[i] = cortarAncho(valor.toString().isNull() ? QStringLiteral("") : valor.toString(), ancho);
            else
                v[i] = valor;
        }
        void poner(const char *col, const QVariant &valor) { poner(cols->de(col), valor); }
        // Sets one group's seven language columns; an empty array {} sets all seven to empty
        // strings.
        void ponerPalabras(const char *base, const char *final, const std::array<QString, 7> &w)
        {
            const std::array<int, 7> &g = cols->grupo(base, final);
            for (int i = 0; i < 7; ++i)
                poner(g[i], w[i]);
        }
    };

    void columnasTitulo()
    {
        // Each column must exist in TITULOS as the connection describes it, else the writer
        // refuses to start.
        QStringList cols{"NUMTIT", "NUMVOL", "NOMTIT", "NOMCONTE", "TEMA", "COLECCION", "CLASIFICACION", "GRUPO",
                         "PROCEDENCIA", "UBICACION", "EDITORIAL", "NOTAS", "ITEMINDEXCALIF", "NUMAUTORES",
                         "NUMPARRAFOS", "PRECIO", "ISTITSEC", "ISCONTE", "HASTEM", "HASCOL", "HASCLA", "HASGRU",
                         "NUMSUBTIT", "ISBN", "ANOEDI", "NUMEDI", "NUMPAGINAS", "F_ALTA", "DIA", "MES", "ANO",
                         "F_UCONT", "LABELLASTCONTCAS", "LABELLASTCONTING", "LASTCONTCAS", "LASTCONTING",
                         "F_EMPEZADO", "F_TERMINADO", "LEIDOCASANT", "LEIDOINGANT", "NOMCALIFCASANT", "NOMCALIFINGANT"};
        for (int a = 1; a <= kMaxAutores; ++a)
            cols << QStringLiteral("NOMAUTOR%1").arg(a);
        for (const char *base : {"NOMCALIF", "HASPARRAF", "LEIDO", "HASNOTAS", "NOMIDIOMA"})
            for (const char *suf : kSufijos)
                cols << QLatin1String(base) + QLatin1String(suf);
        QStringList marcas;
        for (const QString &col : std::as_const(cols)) {
            const ColumnInfo *ci = m_c.column(QStringLiteral("TITULOS"), col);
            if (!ci)
                throw DatabaseError(QStringLiteral("TITULOS.%1 is missing").arg(col));
            // The index is the position in m_nulos, which grows in the same loop, so index, width
            // and typed null share one position.
            m_cols.indice.insert(col, int(m_nulos.size()));
            m_cols.anchos << (ci->type == ColumnType::Text ? ci->width : 0);
            switch (ci->type) {
            case ColumnType::Text: m_nulos << nulo(QMetaType::QString); break;
            case ColumnType::DateTime: m_nulos << nulo(QMetaType::QDateTime); break;
            case ColumnType::Float: m_nulos << nulo(QMetaType::Double); break;
            default: m_nulos << nulo(QMetaType::Int); break;
            }
            marcas << QStringLiteral("?");
        }
        // One INSERT with a placeholder per column, prepared once and run for every title row.
        m_insertar.emplace(m_c, QStringLiteral("INSERT INTO TITULOS (%1) VALUES (%2)")
                                    .arg(cols.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))));
        // The positions of NOMAUTOR1 onward, found once for filaNueva.
        for (int a = 0; a < kMaxAutores; ++a)
            m_colAutor[a] = m_cols.indice.value(QStringLiteral("NOMAUTOR%1").arg(a + 1));
        plantilla();
    }

    // What every new title row holds before its own values, built once.
    void plantilla()
    {
        // The template starts from the typed nulls and sets only the columns every new title
        // shares.
        Fila f{&m_cols, m_nulos};
        for (const char *col : {"NOMTIT", "NOMCONTE", "TEMA", "COLECCION", "CLASIFICACION", "GRUPO", "NOTAS"})
            f.poner(col, QString());
        f.ponerPalabras("NOMCALIF", "", {});
        f.poner("ITEMINDEXCALIF", kSinCalificacion);
        f.poner("NUMPARRAFOS", 0);
        f.poner("PRECIO", 0.0);
        for (const char *col : {"ISTITSEC", "ISCONTE", "HASTEM", "HASCOL", "HASCLA", "HASGRU"})
            f.poner(col, QStringLiteral("No"));
        f.ponerPalabras("HASPARRAF", "", palabrasNo());
        f.ponerPalabras("LEIDO", "", palabrasNo());
        f.ponerPalabras("HASNOTAS", "", palabrasNo());
        // The date of contact is taken once, when the writer is built, and every row of the import
        // shares it.
        f.poner("F_UCONT", hoy());
        m_plantilla = f.v;
    }

    // The row of a new title as the entry fills it before its own values.
    Fila filaNueva(const Comun &com, const QStringList &autores, const QString &notas, const altas::UltimaAccion &u)
    {
        // Each row starts as a copy of the template.
        Fila f{&m_cols, m_plantilla};
        f.poner("NUMAUTORES", int(autores.size()));
        // Every author column is set; those past the book's authors get empty text through
        // value().
        for (int a = 0; a < kMaxAutores; ++a)
            f.poner(m_colAutor[a], autores.value(a));
        f.poner("EDITORIAL", com.editorial);
        f.poner("PROCEDENCIA", com.procedencia);
        f.poner("UBICACION", com.ubicacion);
        const std::array<int, 7> &idioma = m_cols.grupo("NOMIDIOMA", "");
        for (int i = 0; i < 7; ++i)
            f.poner(idioma[i], com.idioma.value(i));
        // The date columns are set only for a valid date after the empty date; otherwise they stay
        // null.
        if (com.alta.isValid() && com.alta > fechaVacia()) {
            f.poner("F_ALTA", QDateTime(com.alta, QTime(0, 0)));
            f.poner("DIA", com.alta.day());
            f.poner("MES", com.alta.month());
            f.poner("ANO", com.alta.year());
        }
        f.poner("LABELLASTCONTCAS", u.labelCas);
        f.poner("LABELLASTCONTING", u.labelIng);
        f.poner("LASTCONTCAS", u.cas);
        f.poner("LASTCONTING", u.ing);
        // Only notes that are not blank set the text, the flag and N_LIBROSWITHNOTAS, so each
        // title row with notes counts, contained titles included.
        const QString n = notas.trimmed();
        if (!n.isEmpty()) {
            f.poner("NOTAS", n);
            f.ponerPalabras("HASNOTAS", "", palabrasSi());
            ++m_libgen["N_LIBROSWITHNOTAS"];
        }
        return f;
    }

    void escribir(Fila &f) { m_insertar->ejecutar(f.v); }

    // Subjects, collections, classifications, groups: the name and its flag.
    void elementos(Fila &f, const std::array<QString, 4> &nombres)
    {
        static const char *const cuentas[4] = {"N_TITULOSWITHTEM", "N_TITULOSWITHCOL", "N_TITULOSWITHCLA", "N_TITULOSWITHGRU"};
        for (int i = 0; i < 4; ++i) {
            // Nombres adds the element when it is missing; 0 means the name was empty and the
            // title keeps no element of this kind.
            const int num = m_n.elemento(i, nombres[i]);
            if (num <= 0)
                continue;
            const DescriptorElemento &d = descriptor(kClasificadores[i]);
            // The name cut to the width of its table, the same form the element was found or added
            // under.
            f.poner(d.enTitulo, guardable(nombres[i], m_w.elemento[i]));
            f.poner(d.flagTitulo, QStringLiteral("Si"));
            // Counted by element number, for terminar.
            m_elementos[i].sumar(num, 1);
            ++m_libgen[cuentas[i]];
        }
    }

    // The reading record, as saving it after the entry leaves the row and counts.
    void seguimiento(Fila &f, bool leido, int calificacion, const QDate &empezadoDado, const QDate &terminadoDado)
    {
        // Nothing to record: the row keeps the template's unread flags and no rating.
        if (!leido && calificacion < 0 && !empezadoDado.isValid())
            return;
        // The grade applies only to a read book with a rating in range; otherwise kSinCalificacion
        // stands for none.
        const int b = leido && calificacion >= 0 && calificacion < kSinCalificacion ? calificacion : kSinCalificacion;
        // A date equal to the empty date counts as none; a finish date is kept only for a book
        // that was read.
        const QDate empezado = esFechaVacia(empezadoDado) ? QDate() : empezadoDado;
        const QDate terminado = leido && !esFechaVacia(terminadoDado) ? terminadoDado : QDate();
        // After that normalization there may again be nothing to record.
        if (!leido && b == kSinCalificacion && !empezado.isValid() && !terminado.isValid())
            return;
        // The preview already moved unacceptable dates into the notes; a book that still fails
        // here stops the import.
        if (!comprobarFechasSeguimiento(empezado, terminado, QDate::currentDate()).valida())
            throw OperacionRechazada(Motivo::FechasLectura);
        // A read book moves one count from unread to read.
        if (leido) {
            --m_libgen["N_LIBROSNOLEIDOS"];
            ++m_libgen["N_LIBROSLEIDOS"];
            f.poner("LEIDOCASANT", palabrasNo()[0]);
            f.poner("LEIDOINGANT", palabrasNo()[2]);
            f.ponerPalabras("LEIDO", "", palabrasSi());
        }
        if (b != kSinCalificacion) {
            ++m_grados[b];
            ++m_libgen[cuentaDeGrado(b)];
            ++m_libgen["N_LIBROSWITHCALIF"];
            // The grade's seven names are read once per grade and cached.
            auto it = m_nombresGrado.find(b);
            if (it == m_nombresGrado.end())
                it = m_nombresGrado.insert(b, nombresDeGrado(m_cat, b));
            f.ponerPalabras("NOMCALIF", "", *it);
            f.poner("NOMCALIFCASANT", QString());
            f.poner("NOMCALIFINGANT", QString());
        }
        // Set in every case, to kSinCalificacion when there is no grade.
        f.poner("ITEMINDEXCALIF", b);
        f.poner("F_EMPEZADO", valorFecha(empezado));
        f.poner("F_TERMINADO", valorFecha(terminado));
    }

    QString autor(const QString &a)
    {
        const QString n = guardable(a, m_w.autor);
        // A name already in the catalogue, or already added by this import, is returned as it is;
        // the set is updated before the insert, so each new name is inserted once.
        if (n.isEmpty() || m_autoresHay.contains(n))
            return n;
        m_autoresHay.insert(n);
        // The INSERT is prepared only when the first new author appears.
        if (!m_insertarAutor) {
            QStringList cols{"NUMAUTOR", "NUMEROTOTTIT", "NUMEROTOTTITANT", "NUMEROTOTBIO", "NUMEROTOTBIOANT", "ANONAC",
                             "ANOFAL", "NOMAUTOR", "NOMAUTORANT", "EMAILAUTOR", "WEBAUTOR", "NOTAS"};
            for (const char *s : kSufijos)
                cols << QStringLiteral("PAIS") + QLatin1String(s);
            cols << "F_ALTA" << "F_UCONT" << "LABELLASTCONTCAS" << "LABELLASTCONTING" << "LASTCONTCAS" << "LASTCONTING";
            m_insertarAutor.emplace(m_c, QStringLiteral("INSERT INTO AUTORES (%1) VALUES (%2)")
                                             .arg(cols.join(QLatin1Char(',')), QStringList(cols.size(), QStringLiteral("?")).join(QLatin1Char(','))));
        }
        const altas::UltimaAccion u = altas::ultimaAccionAlta(altas::textosAltaAutor());
        // The values follow cols: the number, six numeric zeros, the name, four empty texts, then
        // seven empty countries, two dates and four last-action texts; the title count starts at 0
        // and sumarA adds to it.
        QVariantList v{m_autores.tomar(), 0, 0, 0, 0, 0, 0, n, QStringLiteral(""), QStringLiteral(""), QStringLiteral(""),
                       QStringLiteral("")};
        for (int i = 0; i < 7; ++i)
            v << QStringLiteral("");
        v << hoy() << hoy() << u.labelCas << u.labelIng << u.cas << u.ing;
        m_insertarAutor->ejecutar(v);
        return n;
    }

    QString editorial(const QString &e)
    {
        const QString n = guardable(e, m_w.editorial);
        if (n.isEmpty() || m_editorialesHay.contains(n))
            return n;
        m_editorialesHay.insert(n);
        if (!m_insertarEditorial) {
            QStringList cols{"NUMEDITOR", "NUMEROTOTTIT", "NOMEDITOR", "DIRECCION", "TELEFONO", "CIUDAD", "CODPOSTAL",
                             "EMAILEDITOR", "WEBEDITOR", "NOTAS"};
            for (const char *s : kSufijos)
                cols << QStringLiteral("PAIS") + QLatin1String(s);
            cols << "F_ALTA" << "F_UCONT" << "LABELLASTCONTCAS" << "LABELLASTCONTING" << "LASTCONTCAS" << "LASTCONTING";
            m_insertarEditorial.emplace(m_c, QStringLiteral("INSERT INTO EDITORIALES (%1) VALUES (%2)")
                                                 .arg(cols.join(QLatin1Char(',')), QStringList(cols.size(), QStringLiteral("?")).join(QLatin1Char(','))));
        }
        const altas::UltimaAccion u = altas::ultimaAccionAlta(altas::textosAltaEditorial());
        // After the number, the zero title count and the name come fourteen empty texts: the seven
        // contact columns and the seven countries.
        QVariantList v{m_editoriales.tomar(), 0, n};
        for (int i = 0; i < 7 + 7; ++i)
            v << QStringLiteral("");
        v << hoy() << hoy() << u.labelCas << u.labelIng << u.cas << u.ing;
        m_insertarEditorial->ejecutar(v);
        return n;
    }

    // The seven names of the language whose row has this Castilian name.
    QStringList idioma(const QString &cas)
    {
        // A blank Castilian name means no language, and nothing is counted.
        if (cas.trimmed().isEmpty())
            return {};
        auto it = m_idiomas.constFind(cas);
        if (it == m_idiomas.constEnd()) {
            QStringList cols;
            for (const char *s : kSufijos)
                cols << QStringLiteral("NOMIDIOMA") + QLatin1String(s);
            QSqlQuery q = ejecutarSql(m_c, QStringLiteral("SELECT FIRST 1 %1 FROM IDIOMAS WHERE NOMIDIOMACAS = ?")
                                               .arg(cols.join(QLatin1Char(','))), {cas});
            if (!q.next())
                throw OperacionRechazada(Motivo::NoExisteIdioma, {cas});
            QStringList r;
            for (int i = 0; i < 7; ++i)
                r << q.value(i).toString();
            it = m_idiomas.insert(cas, r);
        }
        // Counted on each call, so each book with this language adds one to the row's NUMTOTVOL.
        m_idiomasSuma.sumar(cas, 1);
        return *it;
    }

    int siguienteVolumen()
    {
        // Starts from the count plus one and skips numbers already used. With count 5 and 6 and 7
        // used, the first call gives 8 and the next gives 9.
        int n = ++m_volumenes;
        // Volumes in use above the count are few; walk up to the first free number.
        while (m_volUsados.contains(n))
            ++n;
        m_volUsados.insert(n);
        return n;
    }

    void sumarElemento(Sumas<QString> &s, const QString &nombre, int n, const QString &titulo, bool volumen)
    {
        // The count grows on every call; the last call's title and kind replace any earlier ones.
        s.sumar(nombre, n);
        s.ultimo.insert(nombre, {titulo, volumen});
    }

    void sumarA(const QString &tabla, const QString &columna, const Sumas<QString> &s)
    {
        // No statement is prepared when nothing was counted.
        if (s.orden.isEmpty())
            return;
        Sentencia u(m_c, QStringLiteral("UPDATE %1 SET NUMEROTOTTIT = COALESCE(NUMEROTOTTIT, 0) + ?, F_UCONT = ?, "
                                        "LABELLASTCONTCAS = ?, LABELLASTCONTING = ?, LASTCONTCAS = ?, LASTCONTING = ? "
                                        "WHERE %2 = ? ROWS 1")
                             .arg(tabla, columna));
        // One UPDATE per name, in first-seen order; a name that matches no row throws and stops
        // the import.
        for (const QString &k : s.orden) {
            const auto [titulo, volumen] = s.ultimo.value(k);
            const altas::UltimaAccion a = ultimaAccionLibroDeElemento(titulo, volumen);
            u.ejecutar({s.cuenta.value(k), hoy(), a.labelCas, a.labelIng, a.cas, a.ing, k});
            if (u.filas() < 1)
                throw rechazoNoExiste(tabla, k);
        }
    }

    Catalogue &m_cat;
    Connection &m_c;
    Nombres &m_n;
    Anchos m_w;
    // Title, author and editorial numbers, each with its own counter and freed list.
    Numeracion m_titulos, m_autores, m_editoriales;
    QSet<QString> m_autoresHay, m_editorialesHay;
    int m_volumenes = 0;
    QSet<int> m_volUsados;
    Columnas m_cols;
    int m_colAutor[kMaxAutores] = {};
    QVariantList m_nulos, m_plantilla;
    std::optional<Sentencia> m_insertar, m_insertarAutor, m_insertarEditorial;
    QHash<QString, QStringList> m_idiomas;
    QHash<int, std::array<QString, 7>> m_nombresGrado;

    // A std::map, so terminar adds the columns in sorted name order.
    std::map<QString, int> m_libgen; // LIBGEN counts to add, by column
    double m_precio = 0;
    int m_porAutores[6] = {};
    // Indexed by grade, 0 up to but not including kSinCalificacion.
    int m_grados[kSinCalificacion] = {};
    Sumas<QString> m_autoresSuma, m_editorialesSuma, m_idiomasSuma, m_procedencias, m_ubicaciones;
    Sumas<int> m_elementos[4];
    // Empty until the first book is written.
    std::optional<altas::UltimaAccion> m_ultimaEntrada;
};

} // namespace

namespace {

// What did not fit in the notes of the books written, in a text file beside
// the catalogue (one of this machine), so that nothing the user wrote is lost.
void escribirInforme(Connection &c, const VistaPrevia &vista, const QSet<int> &saltar, ResultadoImportacion &r)
{
    // No report when the import was cancelled, wrote no book, or the catalogue is remote.
    if (r.cancelado || r.libros == 0 || esCatalogoRemoto(c.catalogue()))
        return;
    // Leftovers are matched by file line; those of a skipped duplicate are left out, since its
    // book was not written.
    QSet<int> lineasSaltadas;
    for (const int i : saltar)
        lineasSaltadas.insert(vista.libros.value(i).linea);
    QStringList t;
    for (const Sobrante &s : vista.sobrantes)
        if (!lineasSaltadas.contains(s.linea))
            t << tr("Línea %1: %2").arg(s.linea).arg(s.titulo) << s.texto << QString();
    if (t.isEmpty())
        return;
    const QFileInfo cat(c.catalogue());
    QString ruta;
    // The name joins the catalogue's base name and the current time; a suffix from -1 to -99 is
    // tried while a file with that name exists, and after 100 tries the last name is used.
    for (int n = 0; n < 100 && (ruta.isEmpty() || QFileInfo::exists(ruta)); ++n)
        ruta = cat.absoluteDir().filePath(QStringLiteral("%1-importacion-%2%3.txt")
                                              .arg(cat.completeBaseName(),
                                                   QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                                                   n == 0 ? QString() : QStringLiteral("-%1").arg(n)));
    // A heading and an empty line go before the entries.
    t.prepend(QString());
    t.prepend(tr("Lo que no ha cabido en las notas de los libros importados (%1):").arg(c.catalogue()));
    try {
        ArchivoSalida f(ruta, false);
        // The report's path is given only when the file opened and was confirmed; otherwise its
        // error text is kept for the caller.
        if (f.abrir()) {
            f.write(t.join(QLatin1Char('\n')).toUtf8());
            if (f.confirmar()) {
                r.informe = ruta;
                return;
            }
        }
        r.errorInforme = f.errorString();
    } catch (const OperacionRechazada &e) {
        // A refused operation while writing the file is also kept as text, so the report never
        // makes importar throw.
        r.errorInforme = e.texto();
    }
}

} // namespace

ResultadoImportacion importar(Catalogue &cat, const VistaPrevia &vista, bool conDuplicados,
                              const ProgresoImportacion &progreso)
{
    Connection &c = cat.conexion();
    // Indices into vista.libros; with conDuplicados nothing is skipped.
    QSet<int> saltar;
    if (!conDuplicados)
        for (const Duplicado &d : vista.duplicados)
            saltar.insert(d.indice);
    // The books that will really be written, given to the progress callback as its total.
    const int total = int(vista.libros.size() - saltar.size());
    // Kept so that a failure or a cancel leaves the catalogue's changed flag as it was.
    const bool cambiadoAntes = catalogoCambiado();
    ResultadoImportacion r;
    try {
        // Nombres, the start of the title entry and the writer all run inside the Operation;
        // commit is reached only after every book and terminar have succeeded.
        Operation op(c);
        Nombres n(cat);
        iniciarEntradaTitulos(cat);
        EscrituraMasiva escritura(cat, n);
        int hechos = 0;
        for (int i = 0; i < vista.libros.size(); ++i) {
            if (saltar.contains(i))
                continue;
            const LibroImportado &l = vista.libros[i];
            try {
                // Counts title rows, so a volume of three titles adds 4.
                r.titulos += escritura.libro(l);
            } catch (const DatabaseError &e) {
                // Still an engine failure (the callers tell those apart), now saying where.
                throw DatabaseError(e.fallo(), tr("Línea %1 («%2»): %3").arg(l.linea).arg(l.titulo, e.message()));
            } catch (const OperacionRechazada &e) {
                // Refusals and other exceptions become ErrorImportacion with the file line and
                // title; a database failure keeps its own type, with the same place added to its
                // message.
                throw ErrorImportacion(l.linea, tr("Línea %1 («%2»): %3").arg(l.linea).arg(l.titulo, e.texto()));
            } catch (const std::exception &e) {
                throw ErrorImportacion(l.linea, tr("Línea %1 («%2»): %3").arg(l.linea).arg(l.titulo, QString::fromUtf8(e.what())));
            }
            ++r.libros;
            ++hechos;
            // The callback is asked after each book; returning false cancels everything written so
            // far.
            if (progreso && !progreso(hechos, total))
                throw Cancelado{};
        }
        // terminar runs only when at least one book was written.
        if (r.libros > 0)
            escritura.terminar();
        op.commit();
    } catch (const Cancelado &) {
        setCatalogoCambiado(cambiadoAntes);
        // A cancel returns a fresh result with only the cancelled mark; what r had counted is
        // dropped.
        ResultadoImportacion cancelado;
        cancelado.cancelado = true;
        return cancelado;
    } catch (...) {
        setCatalogoCambiado(cambiadoAntes);
        throw;
    }
    // The catalogue counts as changed only when a book was written.
    if (r.libros > 0)
        setCatalogoCambiado(true);
    else
        setCatalogoCambiado(cambiadoAntes);
    // The report is written after the commit and outside the try, so its failure shows only in
    // r.errorInforme.
    escribirInforme(c, vista, saltar, r);
    return r;
}

QStringList lineasVistaPrevia(const VistaPrevia &v, bool conDuplicados)
{
    QStringList t;
    t << tr("Libros que se importarán: %1 de %2").arg(v.aImportar(conDuplicados)).arg(v.libros.size());
    // Adds a line only for a list that is not empty, with its size in %1 and its names joined by
    // "; ".
    const auto lista = [&](const QString &que, const QStringList &nombres) {
        if (!nombres.isEmpty())
            t << que.arg(nombres.size()) + QStringLiteral(" ") + nombres.join(QStringLiteral("; "));
    };
    lista(tr("Autores nuevos (%1):"), v.autoresNuevos);
    lista(tr("Autores nuevos que se guardan como están escritos, sin saber cuál es el apellido (%1):"),
          v.autoresComoEscritos);
    {
        QStringList e;
        // A found author shows its catalogue name, followed by the file's spelling when that
        // differs.
        for (const auto &[escrito, catalogo] : v.autoresEncontrados)
            e << (escrito == catalogo ? catalogo : tr("%1 (escrito «%2»)").arg(catalogo, escrito));
        lista(tr("Autores que ya están en el catálogo (%1):"), e);
    }
    lista(tr("Editoriales nuevas (%1):"), v.editorialesNuevas);
    lista(tr("Idiomas nuevos (%1):"), v.idiomasNuevos);
    lista(tr("Procedencias nuevas (%1):"), v.procedenciasNuevas);
    lista(tr("Ubicaciones nuevas (%1):"), v.ubicacionesNuevas);
    lista(tr("Temas nuevos (%1):"), v.temasNuevos);
    lista(tr("Colecciones nuevas (%1):"), v.coleccionesNuevas);
    lista(tr("Clasificaciones nuevas (%1):"), v.clasificacionesNuevas);
    lista(tr("Grupos nuevos (%1):"), v.gruposNuevos);
    if (!v.rechazadas.isEmpty()) {
        t << QString() << tr("Filas rechazadas (%1):").arg(v.rechazadas.size());
        for (const FilaRechazada &f : v.rechazadas)
            t << tr("  Línea %1: %2").arg(f.linea).arg(f.motivo);
    }
    if (!v.duplicados.isEmpty()) {
        // The heading says whether the duplicates will be written, following conDuplicados.
        t << QString()
          << (conDuplicados ? tr("Parecen repetidos, se importarán (%1):") : tr("Parecen repetidos, no se importarán (%1):"))
                 .arg(v.duplicados.size());
        for (const Duplicado &d : v.duplicados)
            t << tr("  Línea %1: %2 — %3").arg(d.linea).arg(d.titulo, d.motivo);
    }
    if (!v.avisos.isEmpty()) {
        t << QString() << tr("Avisos (%1):").arg(v.avisos.size());
        for (const QString &a : v.avisos)
            t << QStringLiteral("  ") + a;
    }
    if (!v.sobrantes.isEmpty()) {
        t << QString() << tr("No caben en las notas; se escriben en un informe junto al catálogo (%1):").arg(v.sobrantes.size());
        // Shortened here; the report holds all of it.
        const auto corto = [](const QString &x) {
            // Cut to 200 characters with an ellipsis when cut, and line breaks shown as " / " so
            // each entry stays on one line.
            QString c = cortarAncho(x, 200);
            if (c.size() < x.size())
                c += QStringLiteral("…");
            return c.replace(QLatin1Char('\n'), QStringLiteral(" / "));
        };
        for (const Sobrante &s : v.sobrantes)
            t << tr("  Línea %1: %2 — %3").arg(s.linea).arg(corto(s.titulo), corto(s.texto));
    }
    return t;
}

// Export ----------------------------------------------------------------------

QList<LibroImportado> librosDelCatalogo(Connection &c)
{
    // The author columns come last in the query, so column 25 onward are NOMAUTOR1 to NOMAUTOR of
    // kMaxAutores.
    QStringList autores;
    for (int i = 1; i <= kMaxAutores; ++i)
        autores << QStringLiteral("NOMAUTOR%1").arg(i);
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(
        c, QStringLiteral("SELECT NUMTIT, NUMVOL, NOMTIT, NOMCONTE, ISCONTE, ISTITSEC, EDITORIAL, %1, ANOEDI, NUMEDI, "
                          "NUMPAGINAS, ISBN, PRECIO, F_ALTA, LEIDOCAS, ITEMINDEXCALIF, F_EMPEZADO, F_TERMINADO, TEMA, "
                          "COLECCION, CLASIFICACION, GRUPO, PROCEDENCIA, UBICACION, NOTAS, %2 FROM TITULOS ORDER BY NUMTIT")
               .arg(columnaIdiomaActual(), autores.join(QLatin1Char(','))));
    QList<LibroImportado> r;
    // A container is found by its volume number and title, the pair its contained titles store as
    // NUMVOL and NOMCONTE.
    QHash<QPair<int, QString>, int> volumenes; // (NUMVOL, title) of a container -> its index
    QList<std::pair<QPair<int, QString>, LibroImportado::Contenido>> sueltos; // contained titles met before their volume
    auto texto = [&](int i) { return q.value(i).toString().trimmed(); };
    // A null integer reads as 0.
    auto entero = [&](int i) { return q.value(i).isNull() ? 0 : q.value(i).toInt(); };
    while (q.next()) {
        // A contained title joins its container; one met before its container waits in sueltos.
        const bool contenido = texto(5) == QLatin1String("Si");
        // A null or out-of-range rating reads as -1, meaning none.
        const int calif = q.value(15).isNull() ? -1 : q.value(15).toInt();
        if (contenido) {
            LibroImportado::Contenido ct;
            ct.titulo = texto(2);
            ct.leido = texto(14) == QLatin1String("Si");
            ct.calificacion = calif >= 0 && calif < kSinCalificacion ? calif : -1;
            ct.empezado = fechaGuardada(q.value(16));
            ct.terminado = fechaGuardada(q.value(17));
            ct.tema = texto(18);
            ct.coleccion = texto(19);
            ct.clasificacion = texto(20);
            ct.grupo = texto(21);
            ct.notas = texto(24);
            const QPair<int, QString> k{entero(1), texto(3)};
            auto it = volumenes.constFind(k);
            if (it != volumenes.constEnd())
                r[*it].contenidos.append(ct);
            else
                sueltos.append({k, ct});
            continue;
        }
        LibroImportado l;
        // For an exported book the line holds its NUMTIT.
        l.linea = entero(0);
        l.titulo = texto(2);
        for (int i = 0; i < kMaxAutores; ++i)
            if (!texto(25 + i).isEmpty())
                l.autores << texto(25 + i);
        l.editorial = texto(6);
        l.idioma = texto(7);
        l.anoEdicion = entero(8);
        l.numEdicion = entero(9);
        l.numPaginas = entero(10);
        l.isbn = texto(11);
        l.precio = q.value(12).isNull() ? 0 : q.value(12).toDouble();
        l.fechaAlta = fechaGuardada(q.value(13));
        const bool volumen = texto(4) == QLatin1String("Si");
        // A container's reading flag and rating are not taken, since its contained titles carry
        // them.
        if (!volumen) {
            l.leido = texto(14) == QLatin1String("Si");
            l.calificacion = calif >= 0 && calif < kSinCalificacion ? calif : -1;
        }
        l.empezado = fechaGuardada(q.value(16));
        l.terminado = fechaGuardada(q.value(17));
        l.tema = texto(18);
        l.coleccion = texto(19);
        l.clasificacion = texto(20);
        l.grupo = texto(21);
        l.procedencia = texto(22);
        l.ubicacion = texto(23);
        l.notas = texto(24);
        if (volumen)
            volumenes.insert({entero(1), l.titulo}, int(r.size()));
        r.append(l);
    }
    // Waiting titles are matched once all rows are read; one whose container is not found is left
    // out of the export.
    for (const auto &[k, ct] : sueltos) {
        auto it = volumenes.constFind(k);
        if (it != volumenes.constEnd())
            r[*it].contenidos.append(ct);
    }
    return r;
}

void exportarCatalogo(Catalogue &cat, QIODevice &salida, const QString &formato)
{
    // csv, bibtex, biblatex and goodreads are written from the same records; biblatex is bibtex
    // with its flag set, and any other name throws.
    const QList<LibroImportado> libros = librosDelCatalogo(cat.conexion());
    if (formato == QLatin1String("csv"))
        escribirCsv(salida, libros);
    else if (formato == QLatin1String("bibtex") || formato == QLatin1String("biblatex"))
        escribirBibtex(salida, libros, formato == QLatin1String("biblatex"));
    else if (formato == QLatin1String("goodreads"))
        escribirGoodreads(salida, libros);
    else
        throw std::invalid_argument(QStringLiteral("unknown export format: %1").arg(formato).toStdString());
}

} // namespace tomeo
