// Tellico collection files. A .tc is a zip whose member tellico.xml holds one
// collection: its <fields> (name and title of each field) and its <entry>
// elements, one child element a field; fields with several values come
// wrapped (<authors><author>…</author></authors>), table values as <column>s,
// dates as <year>/<month>/<day>. Collection types read: 2 (books) and 5
// (bibliography); any other kind of collection is refused.
//
// Mapping (field name):
//   title               → titulo (an entry without it is rejected)
//   author              → autores, in order, surname first ("Gabriel García
//                         Márquez" → "Márquez, Gabriel García", as for the
//                         other formats; names with a comma stay as written)
//   publisher           → editorial
//   isbn                → isbn (digits and X); an entry without ISBN is imported
//   pub_year, else year → anoEdicion
//   edition             → numEdicion when it is a number, else to notas
//   pages               → numPaginas when it is a number (a bibliography's
//                         "12--40" goes to notas)
//   language            → idioma (the first; all of them to notas if several)
//   genre               → tema (the first; all of them to notas if several)
//   rating 5/4/3/2/1    → calificacion 0/1/2/4/6 (none → -1)
//   read "true"         → leido
//   pur_price           → precio (all of the number in it, a currency around it)
//   cdate               → fechaAlta
//   every other field with a value (subtitle, keyword, binding, loaned,
//   signed, gift, comments, plot, series, bibtex key, entry type, ...)
//                       → a "Title: value" line in notas, named by the field's
//                         title in the file. Not kept: id, mdate (Tellico's
//                         own bookkeeping) and cover (a picture reference).
// The file must be well-formed: a broken zip or XML, or elements nested more
// than 32 levels deep, is refused whole.
#include "exchange/ImportTellico.h"
#include "exchange/ImportComun.h"

#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zip.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace tomeo {

using namespace importacion;

namespace {

// Nothing a collection of books needs is near this size; a bigger member is
// taken for a broken or hostile file.
constexpr zip_uint64_t kMaxXml = 128u * 1024 * 1024;

class ImportadorTellico : public Importador
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::ImportadorTellico)
public:
    QString formato() const override { return QStringLiteral("tellico"); }
    LecturaImportacion leer(QIODevice &archivo) override;

private:
    QByteArray extraerXml(const QByteArray &zip);
    LecturaImportacion leerXml(const QByteArray &xml);
};

[[noreturn]] void fallar(const QString &motivo)
{
    throw std::runtime_error(motivo.toStdString());
}

QByteArray ImportadorTellico::extraerXml(const QByteArray &datos)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *fuente = zip_source_buffer_create(datos.constData(), zip_uint64_t(datos.size()), 0, &error);
    if (!fuente) {
        zip_error_fini(&error);
        fallar(tr("El archivo de Tellico no se puede abrir"));
    }
    zip_t *zip = zip_open_from_source(fuente, ZIP_RDONLY, &error);
    if (!zip) {
        const QString motivo = QString::fromUtf8(zip_error_strerror(&error));
        zip_source_free(fuente);
        zip_error_fini(&error);
        fallar(tr("El archivo de Tellico no es un zip válido: %1").arg(motivo));
    }
    zip_error_fini(&error);
    const std::unique_ptr<zip_t, int (*)(zip_t *)> cierre(zip, zip_close);

    // A collection is one XML member and its pictures.
    if (zip_get_num_entries(zip, 0) > kMaxRegistros)
        fallar(Textos::demasiadosRegistros());
    const zip_int64_t indice = zip_name_locate(zip, "tellico.xml", 0);
    zip_stat_t info;
    zip_stat_init(&info);
    if (indice < 0 || zip_stat_index(zip, zip_uint64_t(indice), 0, &info) != 0)
        fallar(tr("El archivo de Tellico no contiene tellico.xml"));
    if (!(info.valid & ZIP_STAT_SIZE) || info.size > kMaxXml)
        fallar(tr("El tellico.xml del archivo es demasiado grande"));

    zip_file_t *miembro = zip_fopen_index(zip, zip_uint64_t(indice), 0);
    if (!miembro)
        fallar(tr("No se puede leer tellico.xml: %1").arg(QString::fromUtf8(zip_strerror(zip))));
    QByteArray xml(qsizetype(info.size), Qt::Uninitialized);
    const zip_int64_t leidos = zip_fread(miembro, xml.data(), info.size);
    const bool bien = leidos == zip_int64_t(info.size);
    const QString motivo = bien ? QString() : QString::fromUtf8(zip_file_strerror(miembro));
    zip_fclose(miembro);
    if (!bien)
        fallar(tr("No se puede leer tellico.xml: %1").arg(motivo));
    return xml;
}

// An element and what it holds, small enough to keep a whole entry.
struct Nodo
{
    QString nombre, texto;
    QList<Nodo> hijos;
};

// An entry holds fields, a field its values, a value its columns or date
// parts: a few levels. Anything much deeper is no Tellico file, and reading
// it element within element would run the stack out.
constexpr int kMaxNivel = 32;

Nodo leerNodo(QXmlStreamReader &xml, int nivel = 1)
{
    Nodo n;
    n.nombre = xml.name().toString();
    while (xml.readNext() != QXmlStreamReader::Invalid) {
        if (xml.isStartElement() && nivel >= kMaxNivel)
            fallar(Textos::demasiadoProfundo(kMaxNivel));
        if (xml.isStartElement())
            n.hijos.append(leerNodo(xml, nivel + 1));
        else if (xml.isCharacters())
            n.texto += xml.text();
        else if (xml.isEndElement())
            break;
    }
    n.texto = n.texto.trimmed();
    return n;
}

// One field of an entry: its name and values (dates as yyyy-MM-dd).
struct Campo
{
    QString nombre;
    QStringList valores;
    QDate fecha;
};

Campo interpretar(const Nodo &n)
{
    Campo c;
    c.nombre = n.nombre;
    if (n.hijos.isEmpty()) {
        if (!n.texto.isEmpty())
            c.valores << n.texto;
        return c;
    }
    auto hijo = [&](const char *nombre) {
        for (const Nodo &h : n.hijos)
            if (h.nombre == QLatin1String(nombre))
                return h.texto;
        return QString();
    };
    if (!hijo("year").isEmpty()) {
        c.fecha = QDate(hijo("year").toInt(), qMax(1, hijo("month").toInt()), qMax(1, hijo("day").toInt()));
        c.valores << (c.fecha.isValid() ? c.fecha.toString(Qt::ISODate)
                                        : hijo("year") + u'-' + hijo("month") + u'-' + hijo("day"));
        return c;
    }
    // <authors><author>…</author>…: the field is named by the inner element.
    c.nombre = n.hijos.first().nombre;
    for (const Nodo &h : n.hijos) {
        QString valor = h.texto;
        if (!h.hijos.isEmpty()) {
            QStringList columnas;
            for (const Nodo &col : h.hijos)
                if (!col.texto.isEmpty())
                    columnas << col.texto;
            valor = columnas.join(QStringLiteral(" - "));
        }
        if (!valor.isEmpty())
            c.valores << valor;
    }
    return c;
}

// Tellico keeps a price as it was typed: one number, maybe with a currency
// before or after it ("$12.50", "12,50 €", "EUR 1.234,56"). All of the number
// is read, its exponent too ("1e308" is that, and out of range, never 1);
// anything else is not a price. A number too large for a double is infinite,
// which the range check refuses like any other.
double leerPrecio(const QString &texto, bool *ok)
{
    static const QRegularExpression forma(
        QStringLiteral("^[\\p{Sc}\\p{L}\\s]*?([+-]?[\\d.,' ]*\\d)((?:[eE][+-]?\\d+)?)[\\p{Sc}\\p{L}\\s.]*$"));
    *ok = false;
    const auto m = forma.match(texto.trimmed());
    if (!m.hasMatch())
        return 0;
    QString cifras = m.captured(1);
    cifras.remove(u' ').remove(u'\'');
    // With both marks the last one is the decimal point; a mark given more than
    // once alone separates thousands; given once, it is the decimal point.
    const qsizetype punto = cifras.lastIndexOf(u'.'), coma = cifras.lastIndexOf(u',');
    QChar decimal;
    if (punto >= 0 && coma >= 0)
        decimal = punto > coma ? u'.' : u',';
    else if (punto >= 0 || coma >= 0)
        decimal = punto >= 0 ? u'.' : u',';
    if (!decimal.isNull()) {
        const QChar miles = decimal == u'.' ? u',' : u'.';
        cifras.remove(miles);
        if (cifras.count(decimal) > 1)
            cifras.remove(decimal);
        else
            cifras.replace(decimal, u'.');
    }
    bool bien = false;
    const double v = (cifras + m.captured(2)).toDouble(&bien);
    *ok = bien || std::isinf(v);
    return *ok ? v : 0;
}

LecturaImportacion ImportadorTellico::leer(QIODevice &archivo)
{
    const QByteArray datos = archivo.readAll();
    if (datos.isEmpty())
        fallar(tr("El archivo está vacío"));
    return leerXml(datos.startsWith("PK") ? extraerXml(datos) : datos);
}

LecturaImportacion ImportadorTellico::leerXml(const QByteArray &datos)
{
    LecturaImportacion lectura;
    QXmlStreamReader xml(datos);
    QHash<QString, QString> titulos; // field name → its title, for the notes
    bool coleccion = false;
    int numero = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("collection")) {
            const int tipo = xml.attributes().value(QLatin1String("type")).toInt();
            if (tipo != 2 && tipo != 5)
                fallar(tr("La colección de Tellico no es de libros ni una bibliografía (tipo %1)").arg(tipo));
            coleccion = true;
        } else if (xml.name() == QLatin1String("field")) {
            const auto a = xml.attributes();
            titulos.insert(a.value(QLatin1String("name")).toString(),
                           a.value(QLatin1String("title")).toString());
        } else if (xml.name() == QLatin1String("entry") && coleccion) {
            if (++numero > kMaxRegistros)
                fallar(Textos::demasiadosRegistros());
            bool esNumero = false;
            const int id = xml.attributes().value(QLatin1String("id")).toInt(&esNumero);
            const Nodo entrada = leerNodo(xml);
            if (xml.hasError())
                break;

            LibroImportado libro;
            libro.linea = esNumero ? id : numero;
            QList<Campo> campos;
            for (const Nodo &n : entrada.hijos)
                campos << interpretar(n);
            auto nombreDe = [&](const QString &campo) {
                const QString t = titulos.value(campo);
                return t.isEmpty() ? campo : t;
            };
            auto aNotas = [&](const Campo &c) {
                anotar(libro.notas, nombreDe(c.nombre), c.valores.join(QStringLiteral("; ")));
            };
            auto ilegible = [&](const Campo &c) {
                lectura.avisos << Textos::valorIlegible(libro.linea, nombreDe(c.nombre),
                                                        c.valores.join(QStringLiteral("; ")));
                aNotas(c);
            };
            bool conAno = false;
            for (const Campo &c : campos)
                if (c.nombre == QLatin1String("pub_year") && !c.valores.isEmpty())
                    conAno = true;

            for (const Campo &c : campos) {
                if (c.valores.isEmpty())
                    continue;
                const QString &nombre = c.nombre;
                const QString primero = c.valores.first();
                bool entero = false;
                if (nombre == QLatin1String("title")) {
                    libro.titulo = primero.simplified();
                } else if (nombre == QLatin1String("author")) {
                    for (const QString &a : c.valores) {
                        const QString autor = apellidoPrimero(a);
                        if (!autor.isEmpty() && !libro.autores.contains(autor))
                            libro.autores << autor;
                    }
                } else if (nombre == QLatin1String("publisher")) {
                    libro.editorial = primero.simplified();
                } else if (nombre == QLatin1String("isbn")) {
                    libro.isbn = limpiarIsbn(primero);
                } else if (nombre == QLatin1String("pub_year")
                           || (nombre == QLatin1String("year") && !conAno)) {
                    libro.anoEdicion = leerEntero(primero, &entero);
                    if (!entero)
                        ilegible(c);
                } else if (nombre == QLatin1String("edition")) {
                    const int n = leerEntero(primero, &entero);
                    if (entero)
                        libro.numEdicion = n;
                    else
                        aNotas(c);
                } else if (nombre == QLatin1String("pages")) {
                    const int n = leerEntero(primero, &entero);
                    if (entero)
                        libro.numPaginas = n;
                    else
                        aNotas(c);
                } else if (nombre == QLatin1String("language")) {
                    libro.idioma = primero.simplified();
                    if (c.valores.size() > 1)
                        aNotas(c);
                } else if (nombre == QLatin1String("genre")) {
                    libro.tema = primero.simplified();
                    if (c.valores.size() > 1)
                        aNotas(c);
                } else if (nombre == QLatin1String("rating")) {
                    bool ok = false;
                    const double e = primero.toDouble(&ok);
                    if (ok && e >= 0 && e <= 5)
                        libro.calificacion = calificacionDeEstrellas(e);
                    else
                        ilegible(c);
                } else if (nombre == QLatin1String("read")) {
                    libro.leido = primero == QLatin1String("true");
                } else if (nombre == QLatin1String("pur_price")) {
                    bool ok = false;
                    libro.precio = leerPrecio(primero, &ok);
                    if (!ok)
                        ilegible(c);
                } else if (nombre == QLatin1String("cdate")) {
                    libro.fechaAlta = c.fecha.isValid() ? c.fecha : leerFecha(primero);
                    if (!libro.fechaAlta.isValid())
                        ilegible(c); // an impossible date: told, kept in the notes
                } else if (nombre == QLatin1String("id") || nombre == QLatin1String("mdate")
                           || nombre == QLatin1String("cover")) {
                    // Tellico's own bookkeeping and a picture reference.
                } else {
                    aNotas(c);
                }
            }
            if (libro.titulo.isEmpty())
                lectura.rechazadas.append({libro.linea, Textos::sinTitulo()});
            else
                lectura.libros.append(libro);
        }
    }
    if (xml.hasError())
        fallar(tr("El XML de Tellico no se puede leer (línea %1): %2")
                   .arg(xml.lineNumber()).arg(xml.errorString()));
    if (!coleccion)
        fallar(tr("El archivo no contiene una colección de Tellico"));
    return lectura;
}

} // namespace

std::unique_ptr<Importador> crearImportadorTellico()
{
    return std::make_unique<ImportadorTellico>();
}

bool pareceTellico(const QByteArray &inicio)
{
    // Local file header: the name's length at 26, the name at 30.
    if (inicio.startsWith("PK\x03\x04") && inicio.size() >= 30 + 11) {
        const int largo = uchar(inicio[26]) | (uchar(inicio[27]) << 8);
        return largo == 11 && inicio.mid(30, 11) == "tellico.xml";
    }
    const QByteArray texto = aUtf8(inicio).trimmed();
    return texto.startsWith('<')
           && (texto.contains("<tellico") || texto.contains("DOCTYPE tellico")
               || texto.contains("periapsis.org/tellico"));
}

} // namespace tomeo
