// Goodreads "library export" CSV (UTF-8, RFC 4180, one header line).
//
// Mapping:
//   Title                       → titulo (a row without it is rejected)
//   Author l-f, else Author     → first author (surname first)
//   Additional Authors          → further authors; comma-separated "First Last",
//                                 turned into "Last, First" as Goodreads does for
//                                 Author l-f
//   ISBN13, else ISBN           → isbn, unwrapped from ="..." (="" is no ISBN);
//                                 a row without ISBN is imported
//   My Rating 5/4/3/2/1/0       → calificacion 0/1/2/4/6/-1 (masterpiece,
//                                 excellent, good, regular, bad, none)
//   Publisher                   → editorial
//   Number of Pages             → numPaginas
//   Year Published              → anoEdicion
//   Date Added (yyyy/MM/dd)     → fechaAlta
//   Exclusive Shelf "read"      → leido; to-read, currently-reading and any
//                                 other shelf → not read, the shelf kept in
//                                 notas ("Exclusive Shelf: to-read")
//   Date Read                   → terminado (when read)
//   My Review, Private Notes    → notasLectura, the user's own words, first in
//                                 the notes (the review with <br/> as line
//                                 breaks, then the private notes as written)
//   every other non-empty column (Book Id, Binding, Average Rating, Original
//   Publication Year, Bookshelves, Read Count, Owned Copies, ...)
//                               → a "Column: value" line in notas, named as in
//                                 the file. Not repeated there: Author and
//                                 Author l-f, ISBN when ISBN13 was taken (the
//                                 same book), Bookshelves with positions (the
//                                 Bookshelves list again), the exclusive shelf.
// Rows whose bytes are not UTF-8 are read as Latin-1 and imported with a
// warning. Rows with a field count other than the header's, or with broken
// quotes, are rejected with the reason. A value that cannot be read (a date, a
// page count, a rating) goes to notas with a warning.
#include "exchange/ImportGoodreads.h"
#include "exchange/ImportComun.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>

#include <stdexcept>

namespace tomeo {

using namespace importacion;

namespace {

const char *const kCabecera = "Book Id,Title,Author";

class ImportadorGoodreads : public Importador
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::ImportadorGoodreads)
public:
    QString formato() const override { return QStringLiteral("goodreads"); }
    LecturaImportacion leer(QIODevice &archivo) override;
};

LecturaImportacion ImportadorGoodreads::leer(QIODevice &archivo)
{
    const QByteArray datos = aUtf8(archivo.readAll());
    const QList<RegistroBruto> registros = partirRegistros(datos, ',', true);
    if (registros.isEmpty())
        throw std::runtime_error(tr("El archivo está vacío").toStdString());

    QStringList cabecera;
    for (const QByteArray &c : registros.first().campos)
        cabecera << decodificar(c, nullptr).trimmed();
    if (!cabecera.contains(QStringLiteral("Title")) || !cabecera.contains(QStringLiteral("Author")))
        throw std::runtime_error(
            tr("No es una exportación de Goodreads: falta la columna Title o Author").toStdString());
    auto indice = [&](const char *nombre) { return int(cabecera.indexOf(QString::fromLatin1(nombre))); };
    const int cTitulo = indice("Title"), cAutor = indice("Author"), cAutorLf = indice("Author l-f"),
              cOtros = indice("Additional Authors"), cIsbn = indice("ISBN"), cIsbn13 = indice("ISBN13"),
              cNota = indice("My Rating"), cEditorial = indice("Publisher"),
              cPaginas = indice("Number of Pages"), cAno = indice("Year Published"),
              cLeido = indice("Date Read"), cAlta = indice("Date Added"),
              cEstante = indice("Exclusive Shelf"), cResena = indice("My Review"),
              cPosiciones = indice("Bookshelves with positions"), cPrivadas = indice("Private Notes");

    LecturaImportacion lectura;
    for (qsizetype i = 1; i < registros.size(); ++i) {
        const RegistroBruto &r = registros[i];
        const QString motivo = Textos::motivoRegistro(r, cabecera.size());
        if (!motivo.isEmpty()) {
            lectura.rechazadas.append({r.linea, motivo});
            continue;
        }
        bool noUtf8 = false;
        QStringList v;
        for (const QByteArray &c : r.campos)
            v << decodificar(c, &noUtf8);
        auto campo = [&](int c) { return c < 0 ? QString() : v[c].trimmed(); };

        LibroImportado libro;
        libro.linea = r.linea;
        libro.titulo = campo(cTitulo).simplified();
        if (libro.titulo.isEmpty()) {
            lectura.rechazadas.append({r.linea, Textos::sinTitulo()});
            continue;
        }
        if (noUtf8)
            lectura.avisos << Textos::noUtf8(r.linea);

        const QString principal = !campo(cAutorLf).isEmpty() ? campo(cAutorLf).simplified()
                                                             : apellidoPrimero(campo(cAutor));
        if (!principal.isEmpty())
            libro.autores << principal;
        for (const QString &otro : campo(cOtros).split(u',', Qt::SkipEmptyParts)) {
            const QString nombre = apellidoPrimero(otro);
            if (!nombre.isEmpty() && !libro.autores.contains(nombre))
                libro.autores << nombre;
        }

        const QString isbn13 = limpiarIsbn(campo(cIsbn13));
        const QString isbn10 = limpiarIsbn(campo(cIsbn));
        libro.isbn = !isbn13.isEmpty() ? isbn13 : isbn10;

        libro.editorial = campo(cEditorial).simplified();

        auto entero = [&](int c, int &destino) {
            const QString s = campo(c);
            if (s.isEmpty())
                return;
            bool ok = false;
            const int n = leerEntero(s, &ok);
            if (ok) {
                destino = n;
            } else {
                lectura.avisos << Textos::valorIlegible(r.linea, cabecera[c], s);
                anotar(libro.notas, cabecera[c], s);
            }
        };
        entero(cPaginas, libro.numPaginas);
        entero(cAno, libro.anoEdicion);

        const QString estrellas = campo(cNota);
        if (!estrellas.isEmpty()) {
            bool ok = false;
            const double e = estrellas.toDouble(&ok);
            if (ok && e >= 0 && e <= 5) {
                libro.calificacion = calificacionDeEstrellas(e);
            } else {
                lectura.avisos << Textos::valorIlegible(r.linea, cabecera[cNota], estrellas);
                anotar(libro.notas, cabecera[cNota], estrellas);
            }
        }

        const QString estante = campo(cEstante);
        const QString estanteMin = estante.toLower();
        libro.leido = estanteMin == QLatin1String("read");

        auto fecha = [&](int c, QDate &destino) {
            const QString s = campo(c);
            if (s.isEmpty())
                return;
            const QDate f = leerFecha(s);
            if (f.isValid()) {
                destino = f;
            } else {
                lectura.avisos << Textos::valorIlegible(r.linea, cabecera[c], s);
                anotar(libro.notas, cabecera[c], s);
            }
        };
        fecha(cAlta, libro.fechaAlta);
        if (libro.leido)
            fecha(cLeido, libro.terminado);

        static const QRegularExpression br(QStringLiteral("<br\\s*/?>"),
                                           QRegularExpression::CaseInsensitiveOption);
        libro.notasLectura = campo(cResena).replace(br, QStringLiteral("\n")).trimmed();
        // The private notes as written, after the review: our own Goodreads
        // export keeps a book's notes there, and reads them back unchanged.
        if (const QString privadas = campo(cPrivadas); !privadas.isEmpty())
            libro.notasLectura = libro.notasLectura.isEmpty() ? privadas : libro.notasLectura + u'\n' + privadas;

        // Whatever was not taken above goes to the notes, named as in the file.
        QList<int> tomadas = {cTitulo, cAutor, cAutorLf, cOtros, cIsbn13, cNota, cEditorial,
                              cPaginas, cAno, cAlta, cEstante, cResena, cPosiciones, cIsbn, cPrivadas};
        if (libro.leido)
            tomadas << cLeido;
        for (int c = 0; c < cabecera.size(); ++c) {
            if (tomadas.contains(c))
                continue;
            QString valor = campo(c);
            if (cabecera[c] == QLatin1String("Bookshelves")) {
                // The exclusive shelf is already the reading state.
                QStringList otros;
                for (const QString &e : valor.split(u',', Qt::SkipEmptyParts))
                    if (e.trimmed() != estante)
                        otros << e.trimmed();
                valor = otros.join(QStringLiteral(", "));
            }
            anotar(libro.notas, cabecera[c], valor);
        }
        if (!estante.isEmpty() && estanteMin != QLatin1String("read"))
            anotar(libro.notas, cabecera[cEstante], estante);
        lectura.libros.append(libro);
    }
    return lectura;
}

} // namespace

std::unique_ptr<Importador> crearImportadorGoodreads()
{
    return std::make_unique<ImportadorGoodreads>();
}

bool pareceGoodreads(const QByteArray &inicio)
{
    return aUtf8(inicio).startsWith(kCabecera);
}

} // namespace tomeo
