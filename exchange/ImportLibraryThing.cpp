// LibraryThing exports: tab-separated text (one header line, one book a line,
// no quoting; UTF-8 or UTF-16 with its mark) and JSON (an object of books keyed
// by book number, or an array of books).
//
// Mapping (TSV column / JSON key):
//   Title / title                     → titulo (a book without it is rejected)
//   Primary Author, Secondary Author  → autores, surname first as LibraryThing
//     (secondary ones split at "|")     writes them; authors[].lf in JSON
//   ISBNs, ISBN / isbn, originalisbn  → isbn: the 13-digit one when there is
//                                       one, else the 10-digit; [ ] unwrapped
//   Rating / rating (0.5–5 stars)     → calificacion: 5→0, 4→1, 3→2, 2→4, 1→6,
//                                       none→-1; half stars round up
//   Publication / publication         → editorial: the text before " (" or ",";
//                                       the whole text also goes to notas
//   Date / date                       → anoEdicion (its first 4-digit year)
//   Page Count / pages                → numPaginas
//   Languages / language              → idioma (the first one)
//   Entry Date / entrydate            → fechaAlta
//   Date Started / datestarted        → empezado
//   Date Read / dateread              → terminado
//   read state                        → leido when there is a Date Read, or
//                                       the book is in the "Read but unowned"
//                                       collection, or tagged "read"; "To read"
//                                       and "Currently reading" stay not read
//   Review / review, Comment / comment, Private Comment / privatecomment
//                                     → notasLectura: the user's own words,
//                                       first in the notes (the comments as
//                                       "Comment: ..." lines)
//   From Where / fromwhere            → procedencia
//   every other non-empty column/key  → a "Column: value" line in notas, named
//     (Book Id, Comment, Private Comment, Tags, Collections, Media, Subjects,
//     LC Classification, Dewey Decimal, Acquired, roles, ...)  as in the file.
//   Not repeated in notas: Sort Character, Summary and Dimensions (LibraryThing
//   makes them from other columns), the JSON sortcharacter, autodescription,
//   language codes, cover and the primary/secondary author keys (authors has
//   them).
// Lines whose bytes are not UTF-8 are read as Latin-1 with a warning; lines
// with a field count other than the header's are rejected with the reason.
#include "exchange/ImportLibraryThing.h"
#include "exchange/ImportComun.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <stdexcept>

namespace tomeo {

using namespace importacion;

namespace {

const char *const kCabecera = "Book Id\tTitle\t";

class ImportadorLibraryThing : public Importador
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::ImportadorLibraryThing)
public:
    QString formato() const override { return QStringLiteral("librarything"); }
    LecturaImportacion leer(QIODevice &archivo) override;

private:
    LecturaImportacion leerTsv(const QByteArray &datos);
    LecturaImportacion leerJson(QByteArray datos);
};

// What both forms share once a book's values are found.
struct Valores
{
    QString titulo, publicacion, fecha, paginas, idiomas, alta, empezado, leido, resena, origen;
    QStringList autores, isbns, colecciones, etiquetas;
    QString estrellas;
};

QString editorialDe(const QString &publicacion)
{
    QString s = publicacion;
    qsizetype corte = s.indexOf(QStringLiteral(" ("));
    const qsizetype coma = s.indexOf(u',');
    if (corte < 0 || (coma >= 0 && coma < corte))
        corte = coma;
    return (corte < 0 ? s : s.left(corte)).simplified();
}

bool contieneSinCaso(const QStringList &lista, const char *texto)
{
    for (const QString &s : lista)
        if (s.trimmed().compare(QLatin1String(texto), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Columns that hold what the user wrote (besides the review): first in the notes.
bool esPropia(const QString &columna)
{
    static const QStringList propias{QStringLiteral("comment"), QStringLiteral("private comment"),
                                     QStringLiteral("privatecomment")};
    return propias.contains(columna.toLower());
}

// Fills the book from the values; false when the row must be rejected.
bool completar(LibroImportado &libro, const Valores &v, LecturaImportacion &lectura,
               const QStringList &nombres)
{
    // nombres: how the file names titulo's companions, for notes and warnings:
    // 0 Publication, 1 Date, 2 Page Count, 3 Languages, 4 Entry Date,
    // 5 Date Started, 6 Date Read, 7 Rating
    libro.titulo = v.titulo.simplified();
    if (libro.titulo.isEmpty()) {
        lectura.rechazadas.append({libro.linea, Textos::sinTitulo()});
        return false;
    }
    for (const QString &a : v.autores) {
        const QString nombre = apellidoPrimero(a);
        if (!nombre.isEmpty() && !libro.autores.contains(nombre))
            libro.autores << nombre;
    }
    QString isbn10;
    for (const QString &i : v.isbns) {
        const QString limpio = limpiarIsbn(i);
        if (limpio.size() == 13 && libro.isbn.isEmpty())
            libro.isbn = limpio;
        else if (!limpio.isEmpty() && isbn10.isEmpty())
            isbn10 = limpio;
    }
    if (libro.isbn.isEmpty())
        libro.isbn = isbn10;

    if (!v.publicacion.trimmed().isEmpty()) {
        libro.editorial = editorialDe(v.publicacion);
        if (libro.editorial != v.publicacion.simplified())
            anotar(libro.notas, nombres[0], v.publicacion);
    }
    const QString fecha = v.fecha.trimmed();
    if (!fecha.isEmpty()) {
        static const QRegularExpression ano(QStringLiteral("(?<!\\d)(\\d{4})(?!\\d)"));
        const auto m = ano.match(fecha);
        if (m.hasMatch())
            libro.anoEdicion = m.captured(1).toInt();
        if (!m.hasMatch() || m.captured(1) != fecha)
            anotar(libro.notas, nombres[1], fecha);
    }
    if (!v.paginas.trimmed().isEmpty()) {
        bool entero = false;
        libro.numPaginas = leerEntero(v.paginas, &entero);
        if (!entero)
            anotar(libro.notas, nombres[2], v.paginas);
    }
    const QStringList idiomas = v.idiomas.split(u',', Qt::SkipEmptyParts);
    if (!idiomas.isEmpty()) {
        libro.idioma = idiomas.first().trimmed();
        if (idiomas.size() > 1)
            anotar(libro.notas, nombres[3], v.idiomas);
    }
    auto fechaEn = [&](const QString &texto, const QString &nombre, QDate &destino) {
        if (texto.trimmed().isEmpty())
            return;
        destino = leerFecha(texto);
        if (!destino.isValid()) {
            lectura.avisos << Textos::valorIlegible(libro.linea, nombre, texto.trimmed());
            anotar(libro.notas, nombre, texto);
        }
    };
    fechaEn(v.alta, nombres[4], libro.fechaAlta);
    fechaEn(v.empezado, nombres[5], libro.empezado);
    fechaEn(v.leido, nombres[6], libro.terminado);
    libro.leido = !v.leido.trimmed().isEmpty() || contieneSinCaso(v.colecciones, "Read but unowned")
                  || contieneSinCaso(v.etiquetas, "read");
    if (!v.estrellas.trimmed().isEmpty()) {
        bool ok = false;
        const double e = v.estrellas.trimmed().toDouble(&ok);
        if (ok && e >= 0 && e <= 5) {
            libro.calificacion = calificacionDeEstrellas(e);
        } else {
            lectura.avisos << Textos::valorIlegible(libro.linea, nombres[7], v.estrellas.trimmed());
            anotar(libro.notas, nombres[7], v.estrellas);
        }
    }
    libro.notasLectura = v.resena.trimmed();
    libro.procedencia = v.origen.simplified();
    return true;
}

LecturaImportacion ImportadorLibraryThing::leer(QIODevice &archivo)
{
    const QByteArray datos = aUtf8(archivo.readAll());
    const QByteArray inicio = datos.left(64).trimmed();
    if (inicio.startsWith('{') || inicio.startsWith('['))
        return leerJson(datos);
    return leerTsv(datos);
}

LecturaImportacion ImportadorLibraryThing::leerTsv(const QByteArray &datos)
{
    const QList<RegistroBruto> registros = partirRegistros(datos, '\t', false);
    if (registros.isEmpty())
        throw std::runtime_error(tr("El archivo está vacío").toStdString());
    QStringList cabecera;
    for (const QByteArray &c : registros.first().campos)
        cabecera << decodificar(c, nullptr).trimmed();
    if (!cabecera.contains(QStringLiteral("Title")))
        throw std::runtime_error(
            tr("No es una exportación de LibraryThing: falta la columna Title").toStdString());
    auto indice = [&](const char *n) { return int(cabecera.indexOf(QString::fromLatin1(n))); };
    const QList<int> tomadas = {
        indice("Title"), indice("Primary Author"), indice("Secondary Author"), indice("ISBN"),
        indice("ISBNs"), indice("Publication"), indice("Date"), indice("Page Count"),
        indice("Languages"), indice("Entry Date"), indice("Date Started"), indice("Date Read"),
        indice("Review"), indice("From Where"), indice("Rating"),
        // Made by LibraryThing from other columns.
        indice("Sort Character"), indice("Summary"), indice("Dimensions")};
    const QStringList nombres = {QStringLiteral("Publication"), QStringLiteral("Date"),
                                 QStringLiteral("Page Count"), QStringLiteral("Languages"),
                                 QStringLiteral("Entry Date"), QStringLiteral("Date Started"),
                                 QStringLiteral("Date Read"), QStringLiteral("Rating")};

    LecturaImportacion lectura;
    for (qsizetype i = 1; i < registros.size(); ++i) {
        const RegistroBruto &r = registros[i];
        const QString motivo = Textos::motivoRegistro(r, cabecera.size());
        if (!motivo.isEmpty()) {
            lectura.rechazadas.append({r.linea, motivo});
            continue;
        }
        bool noUtf8 = false;
        QStringList f;
        for (const QByteArray &c : r.campos)
            f << decodificar(c, &noUtf8);
        auto campo = [&](const char *n) {
            const int c = indice(n);
            return c < 0 ? QString() : f[c].trimmed();
        };
        Valores v;
        v.titulo = campo("Title");
        v.autores << campo("Primary Author");
        v.autores << campo("Secondary Author").split(u'|', Qt::SkipEmptyParts);
        v.isbns = campo("ISBNs").split(u',', Qt::SkipEmptyParts);
        v.isbns << campo("ISBN");
        v.publicacion = campo("Publication");
        v.fecha = campo("Date");
        v.paginas = campo("Page Count");
        v.idiomas = campo("Languages");
        v.alta = campo("Entry Date");
        v.empezado = campo("Date Started");
        v.leido = campo("Date Read");
        v.resena = campo("Review");
        v.origen = campo("From Where");
        v.estrellas = campo("Rating");
        v.colecciones = campo("Collections").split(u',', Qt::SkipEmptyParts);
        v.etiquetas = campo("Tags").split(u',', Qt::SkipEmptyParts);

        LibroImportado libro;
        libro.linea = r.linea;
        if (!completar(libro, v, lectura, nombres))
            continue;
        if (noUtf8)
            lectura.avisos << Textos::noUtf8(r.linea);
        for (int c = 0; c < cabecera.size(); ++c)
            if (!tomadas.contains(c))
                anotar(esPropia(cabecera[c]) ? libro.notasLectura : libro.notas, cabecera[c], f[c]);
        lectura.libros.append(libro);
    }
    return lectura;
}

// A JSON value as one line of text for the notes.
QString comoTexto(const QJsonValue &valor)
{
    if (valor.isString())
        return valor.toString();
    if (valor.isDouble())
        return QString::number(valor.toDouble());
    if (valor.isBool())
        return valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (valor.isArray()) {
        QStringList partes;
        for (const QJsonValue &v : valor.toArray())
            partes << comoTexto(v);
        partes.removeAll(QString());
        return partes.join(QStringLiteral(", "));
    }
    if (valor.isObject()) {
        const QJsonObject o = valor.toObject();
        if (o.contains(QStringLiteral("text")))
            return comoTexto(o.value(QStringLiteral("text")));
        return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    }
    return {};
}

QStringList comoLista(const QJsonValue &valor)
{
    QStringList lista;
    if (valor.isArray()) {
        for (const QJsonValue &v : valor.toArray())
            lista << comoTexto(v);
    } else if (valor.isObject()) {
        for (const QJsonValue &v : valor.toObject())
            lista << comoTexto(v);
    } else if (!valor.isNull() && !valor.isUndefined()) {
        lista << comoTexto(valor).split(u',', Qt::SkipEmptyParts);
    }
    lista.removeAll(QString());
    return lista;
}

LecturaImportacion ImportadorLibraryThing::leerJson(QByteArray datos)
{
    LecturaImportacion lectura;
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(datos, &error);
    if (error.error == QJsonParseError::IllegalUTF8String) {
        datos = QString::fromLatin1(datos).toUtf8();
        doc = QJsonDocument::fromJson(datos, &error);
        if (error.error == QJsonParseError::NoError)
            lectura.avisos << tr("El archivo no es UTF-8; se ha leído como Latin-1");
    }
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(tr("El JSON no se puede leer (posición %1): %2")
                                     .arg(error.offset).arg(error.errorString()).toStdString());

    if ((doc.isArray() ? doc.array().size() : doc.object().size()) > kMaxRegistros)
        throw std::runtime_error(Textos::demasiadosRegistros().toStdString());
    QList<QJsonValue> libros;
    if (doc.isArray()) {
        for (const QJsonValue &v : doc.array())
            libros << v;
    } else {
        for (const QJsonValue &v : doc.object())
            libros << v;
    }
    static const QStringList tomadas = {
        QStringLiteral("title"), QStringLiteral("authors"), QStringLiteral("primaryauthor"),
        QStringLiteral("primaryauthorrole"), QStringLiteral("secondaryauthor"),
        QStringLiteral("secondaryauthorroles"), QStringLiteral("isbn"), QStringLiteral("originalisbn"),
        QStringLiteral("publication"), QStringLiteral("date"), QStringLiteral("pages"),
        QStringLiteral("language"), QStringLiteral("entrydate"), QStringLiteral("datestarted"),
        QStringLiteral("dateread"), QStringLiteral("review"), QStringLiteral("fromwhere"),
        QStringLiteral("rating"),
        // Made by LibraryThing from other keys, or of no use outside it.
        QStringLiteral("sortcharacter"), QStringLiteral("autodescription"),
        QStringLiteral("language_codeA"), QStringLiteral("originallanguage_codeA"),
        QStringLiteral("cover"), QStringLiteral("hasreview")};
    const QStringList nombres = {QStringLiteral("publication"), QStringLiteral("date"),
                                 QStringLiteral("pages"), QStringLiteral("language"),
                                 QStringLiteral("entrydate"), QStringLiteral("datestarted"),
                                 QStringLiteral("dateread"), QStringLiteral("rating")};
    int numero = 0;
    for (const QJsonValue &valor : libros) {
        ++numero;
        if (!valor.isObject()) {
            lectura.rechazadas.append({numero, tr("No es un libro")});
            continue;
        }
        const QJsonObject o = valor.toObject();
        auto texto = [&](const char *clave) { return comoTexto(o.value(QLatin1String(clave))); };
        Valores v;
        v.titulo = texto("title");
        QStringList roles;
        for (const QJsonValue &a : o.value(QStringLiteral("authors")).toArray()) {
            const QJsonObject autor = a.toObject();
            QString nombre = autor.value(QStringLiteral("lf")).toString().trimmed();
            if (nombre.isEmpty())
                nombre = apellidoPrimero(autor.value(QStringLiteral("fl")).toString());
            if (nombre.isEmpty())
                continue;
            v.autores << nombre;
            const QString rol = autor.value(QStringLiteral("role")).toString().trimmed();
            // "Author" is every name's role unless said otherwise.
            if (!rol.isEmpty() && rol != QLatin1String("Author"))
                roles << nombre + QStringLiteral(" (") + rol + u')';
        }
        if (v.autores.isEmpty())
            v.autores << texto("primaryauthor");
        v.isbns = comoLista(o.value(QStringLiteral("isbn")));
        v.isbns << texto("originalisbn");
        v.publicacion = texto("publication");
        v.fecha = texto("date");
        v.paginas = texto("pages");
        v.idiomas = comoLista(o.value(QStringLiteral("language"))).join(QStringLiteral(", "));
        v.alta = texto("entrydate");
        v.empezado = texto("datestarted");
        v.leido = texto("dateread");
        v.resena = texto("review");
        v.origen = texto("fromwhere");
        v.estrellas = texto("rating");
        v.colecciones = comoLista(o.value(QStringLiteral("collections")));
        v.etiquetas = comoLista(o.value(QStringLiteral("tags")));

        LibroImportado libro;
        libro.linea = numero;
        if (!completar(libro, v, lectura, nombres))
            continue;
        anotar(libro.notas, QStringLiteral("roles"), roles.join(QStringLiteral("; ")));
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!tomadas.contains(it.key()))
                anotar(esPropia(it.key()) ? libro.notasLectura : libro.notas, it.key(), comoTexto(it.value()));
        lectura.libros.append(libro);
    }
    return lectura;
}

} // namespace

std::unique_ptr<Importador> crearImportadorLibraryThing()
{
    return std::make_unique<ImportadorLibraryThing>();
}

bool pareceLibraryThing(const QByteArray &inicio)
{
    const QByteArray d = aUtf8(inicio);
    if (d.startsWith(kCabecera))
        return true;
    // {"5498194":{"books_id":"5498194", ... or [{"books_id": ...
    static const QRegularExpression json(
        QStringLiteral("^\\s*(\\{\\s*\"\\d+\"\\s*:\\s*\\{|\\[\\s*\\{\\s*\"books_id\")"));
    return json.match(QString::fromUtf8(d)).hasMatch();
}

} // namespace tomeo
