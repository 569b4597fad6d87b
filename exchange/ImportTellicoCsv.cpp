// Tellico's CSV export of a book collection: one header line with the field
// titles (with "Include field titles as column headers", Tellico's default),
// comma-separated, fields quoted when they hold a quote, a comma or a line
// break; several values of a field joined by "; "; checkboxes "true" or empty;
// dates yyyy-MM-dd. The titles are those of Tellico's book collection in
// English; other columns (fields the user added) are kept by their title.
//
// Mapping (column title), as for Tellico's .tc files:
//   Title               → titulo (a row without it is rejected)
//   Author              → autores, in order, surname first
//   Publisher           → editorial
//   ISBN#               → isbn
//   Publication Year    → anoEdicion
//   Edition, Pages      → numEdicion, numPaginas when they are a number, else notas
//   Language, Genre     → idioma, tema (the first; all of them to notas if several)
//   Rating 5/4/3/2/1    → calificacion 0/1/2/4/6
//   Read "true"         → leido
//   Purchase Price      → precio (the number in it)
//   Date Created        → fechaAlta
//   Comments            → the start of notas, as written
//   every other column with a value (Subtitle, Editor, Binding, Keywords,
//   Series, Loaned, Plot Summary, Copyright Year, Translator, ...)
//                       → a "Title: value" line in notas
//   not kept: ID, Date Modified (Tellico's bookkeeping), Front Cover (a
//   picture's file name)
#include "exchange/ImportTellicoCsv.h"
#include "exchange/ImportComun.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>

#include <stdexcept>

namespace tomeo {

using namespace importacion;

namespace {

class ImportadorTellicoCsv : public Importador
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::ImportadorTellicoCsv)
public:
    QString formato() const override { return QStringLiteral("tellico-csv"); }
    LecturaImportacion leer(QIODevice &archivo) override;
};

QStringList valores(const QString &v)
{
    QStringList r;
    static const QRegularExpression separador(QStringLiteral("\\s*;\\s*"));
    for (const QString &s : v.split(separador, Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty())
            r << s.trimmed();
    return r;
}

LecturaImportacion ImportadorTellicoCsv::leer(QIODevice &archivo)
{
    const QByteArray datos = aUtf8(archivo.readAll());
    const QList<RegistroBruto> registros = partirRegistros(datos, ',', true);
    if (registros.isEmpty())
        throw std::runtime_error(tr("El archivo está vacío").toStdString());
    QStringList cabecera;
    for (const QByteArray &c : registros.first().campos)
        cabecera << decodificar(c, nullptr).trimmed();
    if (!cabecera.contains(QStringLiteral("Title")))
        throw std::runtime_error(tr("No es una exportación CSV de Tellico: falta la columna Title").toStdString());

    LecturaImportacion lectura;
    for (qsizetype i = 1; i < registros.size(); ++i) {
        const RegistroBruto &r = registros[i];
        const QString motivo = Textos::motivoRegistro(r, cabecera.size());
        if (!motivo.isEmpty()) {
            lectura.rechazadas.append(FilaRechazada{r.linea, motivo});
            continue;
        }
        bool noUtf8 = false;
        LibroImportado libro;
        libro.linea = r.linea;
        QString propias, resto;
        for (int c = 0; c < cabecera.size(); ++c) {
            const QString valor = decodificar(r.campos[c], &noUtf8).trimmed();
            if (valor.isEmpty())
                continue;
            const QString &col = cabecera[c];
            const QStringList vs = valores(valor);
            const QString primero = vs.value(0);
            auto ilegible = [&] {
                lectura.avisos << Textos::valorIlegible(r.linea, col, valor);
                anotar(resto, col, valor);
            };
            bool entero = false;
            if (col == QLatin1String("Title")) {
                libro.titulo = valor.simplified();
            } else if (col == QLatin1String("Author")) {
                for (const QString &a : vs)
                    if (const QString autor = apellidoPrimero(a); !autor.isEmpty() && !libro.autores.contains(autor))
                        libro.autores << autor;
            } else if (col == QLatin1String("Publisher")) {
                libro.editorial = valor.simplified();
            } else if (col == QLatin1String("ISBN#")) {
                libro.isbn = limpiarIsbn(valor);
            } else if (col == QLatin1String("Publication Year")) {
                libro.anoEdicion = leerEntero(valor, &entero);
                if (!entero) {
                    libro.anoEdicion = 0;
                    ilegible();
                }
            } else if (col == QLatin1String("Edition") || col == QLatin1String("Pages")) {
                const int n = leerEntero(valor, &entero);
                if (entero)
                    (col == QLatin1String("Pages") ? libro.numPaginas : libro.numEdicion) = n;
                else
                    anotar(resto, col, valor);
            } else if (col == QLatin1String("Language") || col == QLatin1String("Genre")) {
                (col == QLatin1String("Genre") ? libro.tema : libro.idioma) = primero.simplified();
                if (vs.size() > 1)
                    anotar(resto, col, valor);
            } else if (col == QLatin1String("Rating")) {
                bool ok = false;
                const double e = valor.toDouble(&ok);
                if (ok && e >= 0 && e <= 5)
                    libro.calificacion = calificacionDeEstrellas(e);
                else
                    ilegible();
            } else if (col == QLatin1String("Read")) {
                libro.leido = valor == QLatin1String("true");
            } else if (col == QLatin1String("Purchase Price")) {
                static const QRegularExpression numero(QStringLiteral("\\d+(?:[.,]\\d{1,2})?(?!\\d)"));
                const QRegularExpressionMatch m = numero.match(valor);
                if (m.hasMatch())
                    libro.precio = m.captured().replace(u',', u'.').toDouble();
                else
                    ilegible();
            } else if (col == QLatin1String("Date Created")) {
                libro.fechaAlta = leerFecha(valor);
                if (!libro.fechaAlta.isValid())
                    ilegible();
            } else if (col == QLatin1String("Comments")) {
                propias = valor;
            } else if (col == QLatin1String("ID") || col == QLatin1String("Id") || col == QLatin1String("Date Modified")
                       || col == QLatin1String("Front Cover")) {
                // Tellico's own bookkeeping and a picture's file name.
            } else {
                anotar(resto, col, valor);
            }
        }
        if (noUtf8)
            lectura.avisos << Textos::noUtf8(r.linea);
        libro.notas = propias.isEmpty() ? resto : resto.isEmpty() ? propias : propias + u'\n' + resto;
        if (libro.titulo.isEmpty())
            lectura.rechazadas.append(FilaRechazada{r.linea, Textos::sinTitulo()});
        else
            lectura.libros.append(libro);
    }
    return lectura;
}

} // namespace

std::unique_ptr<Importador> crearImportadorTellicoCsv()
{
    return std::make_unique<ImportadorTellicoCsv>();
}

bool pareceTellicoCsv(const QByteArray &inicio)
{
    const QByteArray d = aUtf8(inicio);
    const qsizetype fin = d.indexOf('\n');
    QStringList cols;
    for (const QByteArray &c : (fin < 0 ? d : d.left(fin)).trimmed().split(','))
        cols << QString::fromUtf8(c).remove(u'"').trimmed();
    return cols.contains(QStringLiteral("Title"))
           && (cols.contains(QStringLiteral("ISBN#")) || cols.contains(QStringLiteral("Publication Year"))
               || cols.contains(QStringLiteral("LCCN#")));
}

} // namespace tomeo
