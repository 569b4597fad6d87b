#pragma once
// Pieces the readers of other programs' files share: splitting delimited text
// into records, decoding each record (UTF-8, or Latin-1 with a warning), the
// star-to-grade rating rule, ISBN cleaning and the "Campo: valor" note lines.
#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace tomeo::importacion {

// The most records (rows, entries, books) a file may hold: twice the biggest
// library the import is measured with; more is taken for a broken or hostile
// file and refused before it fills the memory.
constexpr int kMaxRegistros = 200000;

// One record of a delimited file, still in bytes.
struct RegistroBruto
{
    int linea = 0;            // line of the file where the record starts (1-based)
    QList<QByteArray> campos;
    enum class Defecto { Ninguno, TextoTrasComillas, ComillasSinCerrar };
    Defecto defecto = Defecto::Ninguno; // a malformed record, and why
};

// Splits `datos` into records. With `comillas`, fields follow RFC 4180
// (quoted fields may hold the separator, doubled quotes and line breaks);
// without, a record is a line and a field is whatever lies between separators.
// Empty lines are skipped. A quote left open (it reaches the end of the file,
// or closes on a later line with text right after it) rejects its record and
// the reading goes on from the next line, so one bad quote does not swallow
// the rest of the file.
QList<RegistroBruto> partirRegistros(const QByteArray &datos, char separador, bool comillas);

// The file as UTF-8 bytes: a UTF-8 byte order mark is dropped, UTF-16 (with
// its mark) is converted.
QByteArray aUtf8(const QByteArray &datos);

// A field as text. Bytes that are not UTF-8 are read as Latin-1 and
// `*latin1` is set, so the caller can warn about the row.
QString decodificar(const QByteArray &campo, bool *latin1);

// 0–5 stars to the eight grades: 5→0 masterpiece, 4→1 excellent, 3→2 good,
// 2→4 regular, 1→6 bad; 0 or nothing → -1 (no rating). Half stars round up.
int calificacionDeEstrellas(double estrellas);

// Digits and X only; ="0439023483" and [0439023483] are unwrapped first. A
// text that does not hold 10 or 13 of them is returned unwrapped but as
// written, for the import to report (it checks the ISBNs).
QString limpiarIsbn(const QString &isbn);

// "First Last" → "Last, First": the catalogue files authors by surname.
// Particles go with the surname they start ("Miguel de Cervantes Saavedra" →
// "de Cervantes Saavedra, Miguel", "Ludwig van Beethoven" → "van Beethoven,
// Ludwig"), a suffix stays after the given names ("Martin Luther King, Jr."
// when the surname is certain), and initials are given names ("J. R. R.
// Tolkien" → "Tolkien, J. R. R."). Where the surname cannot be told (two or
// more name words before the last and no particle: "Gabriel García Márquez"
// may be one surname or two) the name is kept as written and `*dudoso` is
// set. Names that already carry a comma, or are one word, stay as they are.
QString apellidoPrimero(const QString &nombre, bool *dudoso = nullptr);

// True when apellidoPrimero would keep `nombre` as written for want of a
// certain surname: the preview lists such names.
bool ordenDudoso(const QString &nombre);

// The name of a person whatever the order of its parts, letter case, accents,
// commas and the dots of initials: "García Márquez, Gabriel", "Gabriel García
// Márquez" and "GARCIA MARQUEZ, gabriel" give the same key; "J.R.R. Tolkien"
// and "Tolkien, J. R. R." too. Authors are matched by it.
QString claveAutor(const QString &nombre);

// The notes of a book built from what the user wrote (review, private notes,
// the part of a title that did not fit, a rating that cannot be stored, values
// the catalogue cannot hold), first, and the other program's bookkeeping
// ("Column: value" lines), last, within `maximo` characters. A part of the
// user's that does not fit whole is cut at the room left; a bookkeeping line
// that does not fit is left out whole. What is left out goes to `*fuera`, so
// the import can list it.
QString componerNotas(const QStringList &propias, const QStringList &ajenas, int maximo, QStringList *fuera);

// Dates as the exports write them: yyyy/MM/dd, yyyy-MM-dd (also inside [ ]).
QDate leerFecha(const QString &texto);

// The leading integer of a text such as "590 " or "3rd"; 0 when there is none.
// `*entero` says whether the whole text was that integer.
int leerEntero(const QString &texto, bool *entero = nullptr);

// Texts the readers share, in the interface language.
class Textos
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::ImportacionTextos)
public:
    // Why a malformed record is rejected; `columnas` the header's width.
    static QString motivoRegistro(const RegistroBruto &r, int columnas);
    static QString sinTitulo();
    static QString trasComillas();
    static QString demasiadosRegistros();
    static QString demasiadoProfundo(int niveles);
    static QString noUtf8(int linea);
    static QString valorIlegible(int linea, const QString &campo, const QString &valor);
};

// Adds "campo: valor" as a line of `notas` (nothing when the value is empty).
void anotar(QString &notas, const QString &campo, const QString &valor);

} // namespace tomeo::importacion
