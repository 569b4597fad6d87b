// Goodreads' export columns, filled from what the catalogue holds:
//   Title                  ← titulo
//   Author, Author l-f     ← the first author, "First Last" and as filed ("Last, First")
//   Additional Authors     ← the others, "First Last", comma-separated
//   ISBN, ISBN13           ← isbn as ="..." (a 13-digit one in ISBN13 with its
//                            10-digit form in ISBN; a 10-digit one in ISBN only)
//   My Rating              ← calificacion in stars (estrellasDeCalificacion)
//   Publisher              ← editorial
//   Number of Pages        ← numPaginas
//   Year Published         ← anoEdicion
//   Date Read              ← terminado of a read book (yyyy/MM/dd)
//   Date Added             ← fechaAlta (yyyy/MM/dd)
//   Exclusive Shelf        ← "read" or "to-read" by leido; for a book not read,
//                            the shelf an import kept in the notes
//   Private Notes          ← notas, then one "Label: value" line for each field
//                            Goodreads has no column for (language, edition,
//                            price, subject, collection, classification, group,
//                            origin, location, date started, the titles of a
//                            volume, a grade that no star count gives back)
//   Book Id, Average Rating, Binding, Original Publication Year, Bookshelves,
//   Bookshelves with positions, My Review, Spoiler, Read Count, Owned Copies
//                          ← empty: Goodreads' own numbers and what the
//                            catalogue does not keep
#include "exchange/ExportGoodreads.h"
#include "exchange/Isbn.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>

#include <stdexcept>

namespace tomeo {

namespace {

// A Goodreads shelf an import kept in the notes ("Exclusive Shelf: currently-reading")
// goes back to its column, and its line leaves the notes.
QString estanteDeNotas(QString &notas, const QString &porDefecto)
{
    static const QRegularExpression re(QStringLiteral("(^|\n)Exclusive Shelf: ([^\n]+)(?=\n|$)"));
    const QRegularExpressionMatch m = re.match(notas);
    if (!m.hasMatch())
        return porDefecto;
    const QString estante = m.captured(2).trimmed();
    notas.remove(m.capturedStart(), m.capturedLength());
    if (m.capturedStart() == 0 && notas.startsWith(u'\n'))
        notas.remove(0, 1);
    return estante.isEmpty() ? porDefecto : estante;
}

class Textos
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::ExportGoodreads)
public:
    static QString calificacion(int grado)
    {
        switch (grado) {
        case 3: return tr("Interesante");
        case 5: return tr("Mediocre");
        case 7: return tr("Indiferente");
        default: return {};
        }
    }
};

const char *const kCabecera = "Book Id,Title,Author,Author l-f,Additional Authors,ISBN,ISBN13,My Rating,Average Rating,"
                              "Publisher,Binding,Number of Pages,Year Published,Original Publication Year,Date Read,"
                              "Date Added,Bookshelves,Bookshelves with positions,Exclusive Shelf,My Review,Spoiler,"
                              "Private Notes,Read Count,Owned Copies\r\n";

QString campo(const QString &v)
{
    if (!v.contains(u',') && !v.contains(u'"') && !v.contains(u'\n') && !v.contains(u'\r') && v.trimmed() == v)
        return v;
    QString r = v;
    r.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + r + u'"';
}

// "Borges, Jorge Luis" → "Jorge Luis Borges"; a name without a comma as it is.
QString nombrePrimero(const QString &autor)
{
    const qsizetype coma = autor.indexOf(u',');
    if (coma < 0)
        return autor;
    const QString apellido = autor.left(coma).trimmed(), nombre = autor.mid(coma + 1).trimmed();
    return nombre.isEmpty() ? apellido : nombre + u' ' + apellido;
}

QString fecha(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QString(); }

void linea(QString &notas, const QString &etiqueta, const QString &valor)
{
    if (valor.isEmpty())
        return;
    if (!notas.isEmpty())
        notas += u'\n';
    notas += etiqueta + QStringLiteral(": ") + valor;
}

class Etiquetas
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::ExportGoodreads)
public:
    static QString idioma() { return tr("Idioma"); }
    static QString edicion() { return tr("Edición"); }
    static QString precio() { return tr("Precio"); }
    static QString tema() { return tr("Tema"); }
    static QString coleccion() { return tr("Colección"); }
    static QString clasificacion() { return tr("Clasificación"); }
    static QString grupo() { return tr("Grupo"); }
    static QString procedencia() { return tr("Procedencia"); }
    static QString ubicacion() { return tr("Ubicación"); }
    static QString empezado() { return tr("Empezado"); }
    static QString terminado() { return tr("Terminado"); }
    static QString calificacion() { return tr("Calificación"); }
    static QString contiene() { return tr("Contiene"); }
};

} // namespace

int estrellasDeCalificacion(int c)
{
    static const int estrellas[] = {5, 4, 3, 3, 2, 1, 1, 0};
    return c >= 0 && c < 8 ? estrellas[c] : 0;
}

void escribirGoodreads(QIODevice &salida, const QList<LibroImportado> &libros)
{
    QString bloque = QString::fromLatin1(kCabecera);
    for (const LibroImportado &l : libros) {
        QStringList otros;
        for (qsizetype i = 1; i < l.autores.size(); ++i)
            otros << nombrePrimero(l.autores[i]);
        // A 13-digit ISBN goes in ISBN13 (which a reader takes first), with its
        // 10-digit form beside it, a 10-digit one in ISBN; both bare, as
        // Goodreads writes them. Anything else in ISBN as it was typed.
        QString isbn10, isbn13;
        const QString normal = isbn::normalizar(l.isbn);
        if (normal.size() == 13 && isbn::comprobar(normal) != isbn::Estado::Malformado) {
            isbn13 = normal;
            isbn10 = isbn::a10(normal);
        } else {
            isbn10 = normal.size() == 10 ? normal : l.isbn.trimmed();
        }
        auto envuelto = [](const QString &v) {
            // ="..." keeps a spreadsheet from reading the number as a number.
            return v.contains(u'"') || v.contains(u',') ? campo(v) : QStringLiteral("=\"%1\"").arg(v);
        };
        const int estrellas = estrellasDeCalificacion(l.calificacion);
        QString notas = l.notas;
        QString estante = l.leido ? QStringLiteral("read") : QStringLiteral("to-read");
        if (!l.leido)
            estante = estanteDeNotas(notas, estante);
        linea(notas, Etiquetas::calificacion(), Textos::calificacion(l.calificacion));
        linea(notas, Etiquetas::idioma(), l.idioma);
        linea(notas, Etiquetas::edicion(), l.numEdicion > 0 ? QString::number(l.numEdicion) : QString());
        linea(notas, Etiquetas::precio(), l.precio > 0 ? QString::number(l.precio, 'f', 2) : QString());
        linea(notas, Etiquetas::tema(), l.tema);
        linea(notas, Etiquetas::coleccion(), l.coleccion);
        linea(notas, Etiquetas::clasificacion(), l.clasificacion);
        linea(notas, Etiquetas::grupo(), l.grupo);
        linea(notas, Etiquetas::procedencia(), l.procedencia);
        linea(notas, Etiquetas::ubicacion(), l.ubicacion);
        linea(notas, Etiquetas::empezado(), fecha(l.empezado));
        if (!l.leido)
            linea(notas, Etiquetas::terminado(), fecha(l.terminado));
        QStringList contenidos;
        for (const LibroImportado::Contenido &c : l.contenidos)
            contenidos << c.titulo;
        linea(notas, Etiquetas::contiene(), contenidos.join(QStringLiteral("; ")));
        const QStringList fila = {
            QString(), campo(l.titulo), campo(nombrePrimero(l.autores.value(0))), campo(l.autores.value(0)),
            campo(otros.join(QStringLiteral(", "))), envuelto(isbn10), envuelto(isbn13), estrellas > 0 ? QString::number(estrellas) : QStringLiteral("0"),
            QString(), campo(l.editorial), QString(), l.numPaginas > 0 ? QString::number(l.numPaginas) : QString(),
            l.anoEdicion > 0 ? QString::number(l.anoEdicion) : QString(), QString(),
            l.leido ? fecha(l.terminado) : QString(), fecha(l.fechaAlta), QString(), QString(),
            estante, QString(), QString(), campo(notas), QString(),
            QString()};
        bloque += fila.join(u',') + QStringLiteral("\r\n");
        if (bloque.size() > (1 << 16)) {
            const QByteArray b = bloque.toUtf8();
            if (salida.write(b) != b.size())
                throw std::runtime_error(salida.errorString().toStdString());
            bloque.clear();
        }
    }
    const QByteArray b = bloque.toUtf8();
    if (salida.write(b) != b.size())
        throw std::runtime_error(salida.errorString().toStdString());
}

} // namespace tomeo
