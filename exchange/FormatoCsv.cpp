/*
 * Reads and writes the program's own CSV: a header of names from kColumnasCsv, then one row per
 * book, followed by one row per contained title marked in the "contained" column. partirCsv splits
 * the decoded text into records, keeping the line each record starts on and flagging unclosed
 * quotes or text after a closing quote. ImportadorCsv::leer maps header names to indices and reads
 * each row through Fila, which moves unreadable values and unknown columns into the notes with a
 * warning. conApostrofo on writing and sinApostrofo on reading pair up, so that formula-like cells
 * come back unchanged.
 */
#include "exchange/FormatoCsv.h"
#include "exchange/ImportComun.h"
#include "exchange/Isbn.h"
#include "titles/AltaTitulo.h"

#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <QStringDecoder>
#include <stdexcept>

namespace tomeo {

namespace {

// Uses the context "tomeo::ImportadorCsv", so these strings share their translations with that
// class.
QString tr(const char *s) { return QCoreApplication::translate("tomeo::ImportadorCsv", s); }

QString fecha(const QDate &d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }
// Zero and negative numbers write an empty cell, which Fila::entero reads back as 0.
QString numero(int n) { return n > 0 ? QString::number(n) : QString(); }
// Only grades 0 to 7 are written. Any other grade, such as -1 for none, leaves the cell empty, and
// Fila::calificacion reads that back as -1.
QString grado(int g) { return g >= 0 && g <= 7 ? QString::number(g) : QString(); }
QString siNo(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }

QString conApostrofo(const QString &v);

// One row of values, in kColumnasCsv order.
QString linea(const QStringList &valores)
{
    QString r;
    for (int i = 0; i < valores.size(); ++i) {
        if (i)
            r += QLatin1Char(',');
        // The apostrophe is added before quoting. So "=A,B" becomes "'=A,B", and that is then
        // quoted for its comma.
        r += campoCsv(conApostrofo(valores[i]));
    }
    return r + QStringLiteral("\r\n");
}

// A spreadsheet takes a cell beginning with = + - @ (or a tab or carriage
// return before them) for a formula. Such cells are written after an
// apostrophe, which spreadsheets show as text; so are cells that are
// apostrophes before one of those, so that taking one apostrophe off on
// reading gives back exactly what was written.
bool pareceFormula(const QString &v)
{
    // Leading apostrophes are skipped, so "'=x" also counts. Writing makes it "''=x", and reading
    // removes one apostrophe to give "'=x" again.
    qsizetype i = 0;
    while (i < v.size() && v[i] == QLatin1Char('\''))
        ++i;
    // An empty value, or one made only of apostrophes, is not taken for a formula.
    if (i >= v.size())
        return false;
    const QChar c = v[i];
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@')
           || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

QString conApostrofo(const QString &v) { return pareceFormula(v) ? QLatin1Char('\'') + v : v; }

QString sinApostrofo(const QString &v)
{
    // Only one apostrophe is removed, and only when what follows it looks like a formula. An
    // ordinary "'quoted" cell therefore stays whole, as conApostrofo left it.
    return v.startsWith(QLatin1Char('\'')) && pareceFormula(v) ? v.mid(1) : v;
}

// Authors are separated by ';'; a ';' inside a name is written twice. Names
// never begin with ';' (the entry drops leading punctuation), so ";;;" is a
// name's last ';' and then the separator.
QString unirAutores(const QStringList &autores)
{
    // Example: the names "A;B" and "C" give "A;;B;C".
    QStringList r;
    for (const QString &a : autores)
        r << QString(a).replace(QLatin1Char(';'), QStringLiteral(";;"));
    return r.join(QLatin1Char(';'));
}

QStringList partirAutores(const QString &texto)
{
    QStringList r;
    QString actual;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] != QLatin1Char(';')) {
            actual += texto[i];
        } else if (i + 1 < texto.size() && texto[i + 1] == QLatin1Char(';')) {
            actual += QLatin1Char(';');
            ++i;
        } else {
            r << actual.trimmed();
            actual.clear();
        }
    }
    r << actual.trimmed();
    // Empty names are dropped: those from a trailing or lone separator, or from an all-blank cell.
    // An empty cell gives an empty list, which leer refuses as having no author.
    r.removeAll(QString());
    return r;
}

// Reads the fields of one record by column name, and keeps what it could not
// use for the notes.
class Fila
{
public:
    // Fila holds references to the column map, the header, the row and the warning list, so it
    // must not outlive them. Only m_extra is its own.
    Fila(const QHash<QString, int> &cols, const QStringList &cab, const QStringList &f, int linea, QStringList &avisos)
        : m_cols(cols), m_cab(cab), m_f(f), m_linea(linea), m_avisos(avisos)
    {
    }
    QString texto(const QString &col) const
    {
        const int i = m_cols.value(col, -1);
        // A column the header lacks, or a row shorter than the header, gives an empty string.
        // Cells are trimmed and lose one formula apostrophe.
        return i >= 0 && i < m_f.size() ? sinApostrofo(m_f[i].trimmed()) : QString();
    }
    // True whenever the header names the column, even if this row's cell is empty.
    bool tiene(const QString &col) const { return m_cols.contains(col); }
    int entero(const QString &col)
    {
        const QString t = texto(col);
        if (t.isEmpty())
            return 0;
        bool ok = false;
        const int n = t.toInt(&ok);
        // Negative or non-numeric text, such as "12a", goes to the notes and counts as 0.
        if (ok && n >= 0)
            return n;
        noUsado(col, t);
        return 0;
    }
    double real(const QString &col)
    {
        QString t = texto(col);
        if (t.isEmpty())
            return 0;
        bool ok = false;
        // A decimal comma is accepted, so "12,50" reads as 12.5.
        const double d = t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok && d >= 0)
            return d;
        // texto is called again because replace changed t. The notes get the value as it was in
        // the file.
        noUsado(col, texto(col));
        return 0;
    }
    QDate dia(const QString &col)
    {
        const QString t = texto(col);
        if (t.isEmpty())
            return {};
        // Only ISO dates (yyyy-MM-dd) are accepted, which is the form fecha writes.
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid())
            return d;
        noUsado(col, t);
        return {};
    }
    bool leido(const QString &col)
    {
        const QString t = texto(col).toLower();
        // Matching is case-insensitive, and an empty cell means not read.
        if (t.isEmpty() || t == QLatin1String("no") || t == QLatin1String("0") || t == QLatin1String("false"))
            return false;
        if (t == QLatin1String("yes") || t == QLatin1String("si") || t == QStringLiteral("sí") || t == QLatin1String("1")
            || t == QLatin1String("true"))
            return true;
        // A word in neither list is kept in the notes and read as false.
        noUsado(col, texto(col));
        return false;
    }
    int calificacion(const QString &col)
    {
        const QString t = texto(col);
        // -1 stands for no grade. An out-of-range value, such as 9, goes to the notes and also
        // gives -1.
        if (t.isEmpty())
            return -1;
        bool ok = false;
        const int g = t.toInt(&ok);
        if (ok && g >= 0 && g <= 7)
            return g;
        noUsado(col, t);
        return -1;
    }
    // Columns we do not know, and values we could not read, go to the notes.
    QString notas(const QString &propias) const
    {
        QStringList partes;
        if (!propias.isEmpty())
            partes << propias;
        // A header cell whose lowercased name is not in the map is an unknown column, and its
        // non-empty values are kept as "Header: value". A known name that is repeated is mapped
        // only at its first index, but it also counts as known here, so its later copies are not
        // kept.
        for (int i = 0; i < m_f.size() && i < m_cab.size(); ++i)
            if (!m_cols.contains(m_cab[i].trimmed().toLower()) && !m_f[i].trimmed().isEmpty())
                partes << m_cab[i].trimmed() + QStringLiteral(": ") + sinApostrofo(m_f[i].trimmed());
        // The invalid values recorded by noUsado come last. They appear only if notas is called
        // after the other readers, as leer does.
        partes << m_extra;
        return partes.join(QLatin1Char('\n'));
    }

private:
    void noUsado(const QString &col, const QString &valor)
    {
        m_extra << col + QStringLiteral(": ") + valor;
        m_avisos << tr("Línea %1: valor no válido en «%2» (%3); se guarda en las notas.").arg(m_linea).arg(col, valor);
    }
    const QHash<QString, int> &m_cols;
    const QStringList &m_cab;
    const QStringList &m_f;
    int m_linea;
    QStringList &m_avisos;
    QStringList m_extra;
};

} // namespace

RegistrosCsv partirCsv(const QString &texto, QChar sep)
{
    RegistrosCsv r;
    QStringList fila;
    QString campo;
    // comillas means the parser is inside a quoted field. enCampo means the record has begun, so
    // even a lone empty field counts. trasCierre means a closing quote was just read, and
    // malCerrada means text followed one in this record.
    bool comillas = false, enCampo = false, trasCierre = false, malCerrada = false;
    // linea counts physical lines, including breaks inside quotes. inicio is the line where the
    // current record began, and it is the number used in refusals.
    int linea = 1, inicio = 1;
    const int n = int(texto.size());
    auto cerrarFila = [&] {
        fila << campo;
        // A line with nothing on it is no record.
        if (!(fila.size() == 1 && fila[0].isEmpty() && !enCampo)) {
            // The check runs before the record is added. It throws once more than kMaxRegistros
            // rows are stored, so at most kMaxRegistros + 1 rows are kept, header included.
            if (r.filas.size() > importacion::kMaxRegistros)
                throw std::runtime_error(importacion::Textos::demasiadosRegistros().toStdString());
            // The record's index within filas, so that leer can refuse it by position.
            if (malCerrada)
                r.trasComillas.insert(int(r.filas.size()));
            r.filas << fila;
            r.lineas << inicio;
        }
        fila.clear();
        campo.clear();
        enCampo = trasCierre = malCerrada = false;
    };
    for (int i = 0; i < n; ++i) {
        const QChar ch = texto[i];
        if (comillas) {
            if (ch == QLatin1Char('"')) {
                // A doubled quote inside quotes gives one literal quote.
                if (i + 1 < n && texto[i + 1] == QLatin1Char('"')) {
                    campo += ch;
                    ++i;
                } else {
                    comillas = false;
                    trasCierre = true;
                }
            } else if (ch == QLatin1Char('\r') && i + 1 < n && texto[i + 1] == QLatin1Char('\n')) {
                continue; // a line break inside a field is kept as '\n', whatever the file uses
            } else {
                if (ch == QLatin1Char('\n'))
                    ++linea;
                campo += ch;
            }
            continue;
        }
        if (trasCierre && ch != sep && ch != QLatin1Char('\r') && ch != QLatin1Char('\n'))
            malCerrada = true; // text after a closing quote: the record is refused
        // A quote opens a quoted field only at the start of a field. In mid-field, as in 5"x, it
        // is kept as an ordinary character.
        if (ch == QLatin1Char('"') && campo.isEmpty() && !trasCierre) {
            comillas = enCampo = true;
        } else if (ch == sep) {
            fila << campo;
            campo.clear();
            enCampo = true;
            trasCierre = false;
        } else if (ch == QLatin1Char('\r') && i + 1 < n && texto[i + 1] == QLatin1Char('\n')) {
            continue;
        } else if (ch == QLatin1Char('\n')) {
            cerrarFila();
            inicio = ++linea;
        } else {
            campo += ch;
            enCampo = true;
        }
    }
    // When a quote is still open at the end, the last record holds everything after it, and leer
    // refuses that record.
    if (comillas)
        r.abierta = true;
    // Closes a last record that has no final line break. A file ending in a line break has nothing
    // pending here.
    if (!campo.isEmpty() || !fila.isEmpty() || enCampo)
        cerrarFila();
    return r;
}

QString decodificarTexto(const QByteArray &bytes, QString *aviso)
{
    // Strict UTF-8 is tried first. On any invalid byte the whole file is read again as Latin-1,
    // which accepts every byte, and aviso, when given, gets a warning.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString t = utf8.decode(bytes);
    if (utf8.hasError()) {
        if (aviso)
            *aviso = tr("El archivo no está en UTF-8: se ha leído como Latin-1.");
        t = QString::fromLatin1(bytes);
    }
    // The byte order mark is dropped so that it does not stick to the first header name.
    if (t.startsWith(QChar(0xFEFF)))
        t.remove(0, 1);
    return t;
}

QString campoCsv(const QString &v)
{
    // Quoting applies to a comma, quote, line break, or leading or trailing space, and inner
    // quotes are doubled: a"b becomes "a""b".
    if (v.contains(QLatin1Char(',')) || v.contains(QLatin1Char('"')) || v.contains(QLatin1Char('\n'))
        || v.contains(QLatin1Char('\r')) || v.startsWith(QLatin1Char(' ')) || v.endsWith(QLatin1Char(' ')))
        return QLatin1Char('"') + QString(v).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return v;
}

LecturaImportacion ImportadorCsv::leer(QIODevice &archivo)
{
    LecturaImportacion r;
    QString aviso;
    const QString texto = decodificarTexto(archivo.readAll(), &aviso);
    if (!aviso.isEmpty())
        r.avisos << aviso;
    const RegistrosCsv regs = partirCsv(texto);
    if (regs.filas.isEmpty())
        throw std::runtime_error(tr("El archivo está vacío.").toStdString());
    const QStringList cab = regs.filas.first();
    QHash<QString, int> cols;
    for (int i = 0; i < cab.size(); ++i) {
        const QString nombre = cab[i].trimmed().toLower();
        // Names match without regard to case or surrounding spaces. Only names from kColumnasCsv
        // count, and among repeated names the first one wins.
        if (kColumnasCsv.contains(nombre) && !cols.contains(nombre))
            cols.insert(nombre, i);
    }
    if (!cols.contains(QStringLiteral("title")) || !cols.contains(QStringLiteral("authors")))
        throw std::runtime_error(
            tr("La primera línea no nombra las columnas «title» y «authors»: no es un CSV de Tomeo.").toStdString());

    int volumen = -1; // index of the last book row: the one contained rows belong to
    for (int k = 1; k < regs.filas.size(); ++k) {
        const QStringList &f = regs.filas[k];
        const int lin = regs.lineas[k];
        // When quotes stayed open, the last record is the unclosed one, so it is refused and the
        // loop ends.
        if (regs.abierta && k == regs.filas.size() - 1) {
            r.rechazadas.append({lin, tr("Comillas sin cerrar hasta el final del archivo.")});
            break;
        }
        if (regs.trasComillas.contains(k)) {
            r.rechazadas.append({lin, importacion::Textos::trasComillas()});
            // A refused row also ends the current volume. Contained rows after it are then refused
            // instead of joining the wrong book.
            volumen = -1;
            continue;
        }
        // A row with more fields than the header is refused. Shorter rows are accepted, and their
        // missing cells read as empty.
        if (f.size() > cab.size()) {
            r.rechazadas.append({lin, tr("La fila tiene %1 campos y la cabecera %2.").arg(f.size()).arg(cab.size())});
            volumen = -1;
            continue;
        }
        Fila fila(cols, cab, f, lin, r.avisos);
        // contained is read first, so a contained row without a title is refused but leaves the
        // volume open for the rows after it.
        const bool contenido = fila.leido(QStringLiteral("contained"));
        const QString titulo = fila.texto(QStringLiteral("title"));
        if (titulo.isEmpty()) {
            r.rechazadas.append({lin, tr("La fila no tiene título.")});
            if (!contenido)
                volumen = -1;
            continue;
        }
        if (contenido) {
            if (volumen < 0) {
                r.rechazadas.append({lin, tr("Título contenido sin un volumen delante.")});
                continue;
            }
            LibroImportado::Contenido c;
            c.titulo = titulo;
            c.leido = fila.leido(QStringLiteral("read"));
            c.calificacion = fila.calificacion(QStringLiteral("rating"));
            c.empezado = fila.dia(QStringLiteral("started"));
            c.terminado = fila.dia(QStringLiteral("finished"));
            c.tema = fila.texto(QStringLiteral("subject"));
            c.coleccion = fila.texto(QStringLiteral("collection"));
            c.clasificacion = fila.texto(QStringLiteral("classification"));
            c.grupo = fila.texto(QStringLiteral("group"));
            c.notas = fila.notas(fila.texto(QStringLiteral("notes")));
            // A contained title joins the last accepted book, which is never a contained row
            // itself.
            r.libros[volumen].contenidos.append(c);
            continue;
        }
        LibroImportado l;
        l.linea = lin;
        l.titulo = titulo;
        l.autores = partirAutores(fila.texto(QStringLiteral("authors")));
        if (l.autores.isEmpty()) {
            r.rechazadas.append({lin, tr("La fila no tiene autor.")});
            volumen = -1;
            continue;
        }
        l.editorial = fila.texto(QStringLiteral("editorial"));
        l.idioma = fila.texto(QStringLiteral("language"));
        l.anoEdicion = fila.entero(QStringLiteral("year"));
        l.numEdicion = fila.entero(QStringLiteral("edition"));
        l.numPaginas = fila.entero(QStringLiteral("pages"));
        // Kept as typed in the entry window (digits, hyphens, X), so that it
        // comes back as it went out; anything else to digits and X.
        const QString isbn = fila.texto(QStringLiteral("isbn"));
        l.isbn = filtrarIsbn(isbn) == isbn ? isbn : isbn::normalizar(isbn);
        l.precio = fila.real(QStringLiteral("price"));
        l.fechaAlta = fila.dia(QStringLiteral("date added"));
        // Our export writes no date for a book entered without one.
        l.altaVacia = fila.tiene(QStringLiteral("date added")) && fila.texto(QStringLiteral("date added")).isEmpty();
        l.leido = fila.leido(QStringLiteral("read"));
        l.calificacion = fila.calificacion(QStringLiteral("rating"));
        l.empezado = fila.dia(QStringLiteral("started"));
        l.terminado = fila.dia(QStringLiteral("finished"));
        l.tema = fila.texto(QStringLiteral("subject"));
        l.coleccion = fila.texto(QStringLiteral("collection"));
        l.clasificacion = fila.texto(QStringLiteral("classification"));
        l.grupo = fila.texto(QStringLiteral("group"));
        l.procedencia = fila.texto(QStringLiteral("origin"));
        l.ubicacion = fila.texto(QStringLiteral("location"));
        l.notas = fila.notas(fila.texto(QStringLiteral("notes")));
        l.notasPropias = true;
        r.libros.append(l);
        // This book becomes the volume that the following contained rows join.
        volumen = int(r.libros.size()) - 1;
    }
    return r;
}

std::unique_ptr<Importador> crearImportadorCsv() { return std::make_unique<ImportadorCsv>(); }

void escribirCsv(QIODevice &salida, const QList<LibroImportado> &libros)
{
    // The header is written from kColumnasCsv itself, so leer maps every column back.
    QString bloque = linea(kColumnasCsv);
    // volcar writes when final is true or once the buffer passes 65536 characters. A short write
    // throws std::runtime_error, and rows already written stay on the device.
    auto volcar = [&](bool final) {
        if (final || bloque.size() > (1 << 16)) {
            const QByteArray b = bloque.toUtf8();
            if (salida.write(b) != b.size())
                throw std::runtime_error(salida.errorString().toStdString());
            bloque.clear();
        }
    };
    for (const LibroImportado &l : libros) {
        // A volume's own read and rating cells stay empty because its contained titles carry them.
        // On reading, the book then gets false and -1.
        const bool esVolumen = !l.contenidos.isEmpty();
        // The values follow kColumnasCsv order, and the last cell, "contained", stays empty for a
        // book. The price is written with up to 15 significant digits, so 12.5 appears as "12.5".
        bloque += linea({l.titulo, unirAutores(l.autores), l.editorial, l.idioma, numero(l.anoEdicion),
                         numero(l.numEdicion), numero(l.numPaginas), l.isbn,
                         l.precio > 0 ? QString::number(l.precio, 'g', 15) : QString(), fecha(l.fechaAlta),
                         esVolumen ? QString() : siNo(l.leido), esVolumen ? QString() : grado(l.calificacion),
                         fecha(l.empezado), fecha(l.terminado), l.tema, l.coleccion, l.clasificacion, l.grupo,
                         l.procedencia, l.ubicacion, l.notas, QString()});
        // Contained rows come straight after their volume, as leer requires. Columns a contained
        // title has no field for stay empty, and "contained" is "yes".
        for (const LibroImportado::Contenido &c : l.contenidos)
            bloque += linea({c.titulo, QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                             QString(), QString(), siNo(c.leido), grado(c.calificacion), fecha(c.empezado),
                             fecha(c.terminado), c.tema, c.coleccion, c.clasificacion, c.grupo, QString(), QString(),
                             c.notas, QStringLiteral("yes")});
        // The buffer check comes only after a whole book and its contained rows have been added.
        volcar(false);
    }
    volcar(true);
}

} // namespace tomeo
