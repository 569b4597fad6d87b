#pragma once
// This program's own CSV: UTF-8, RFC 4180 (fields quoted when they hold a
// comma, a quote or a line break; quotes doubled), CRLF line ends, and a header
// naming the columns (kColumnasCsv). Authors are separated by ';' (a ';' in a
// name is written twice). Cells a spreadsheet would take for a formula are
// written after an apostrophe, which reading takes off. Dates are
// yyyy-MM-dd, prices use a dot, "read" is yes/no, "rating" is the grade 0
// (masterpiece) ... 7 (indifferent), empty for none.
//
// Anthologies: a volume is its own row; the titles it holds follow it at once,
// each in a row whose "contained" column is "yes" and which carries only the
// title's own fields (title, read, rating, started, finished, subject,
// collection, classification, group, notes).
//
// Reading takes the columns by their header names in any order; columns it
// does not know are kept in the book's notes as "column: value".
#include "exchange/Registro.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QStringList>
#include <memory>

namespace tomeo {

inline const QStringList kColumnasCsv = {
    QStringLiteral("title"),    QStringLiteral("authors"),        QStringLiteral("editorial"), QStringLiteral("language"),
    QStringLiteral("year"),     QStringLiteral("edition"),        QStringLiteral("pages"),     QStringLiteral("isbn"),
    QStringLiteral("price"),    QStringLiteral("date added"),     QStringLiteral("read"),      QStringLiteral("rating"),
    QStringLiteral("started"),  QStringLiteral("finished"),       QStringLiteral("subject"),   QStringLiteral("collection"),
    QStringLiteral("classification"), QStringLiteral("group"),    QStringLiteral("origin"),    QStringLiteral("location"),
    QStringLiteral("notes"),    QStringLiteral("contained"),
};

// RFC 4180 records of a text. `lineas` receives the line each record starts on
// (1-based). A quote left open at the end makes the last record `abierta`.
struct RegistrosCsv
{
    QList<QStringList> filas;
    QList<int> lineas;
    bool abierta = false;
    QSet<int> trasComillas; // records with text after a closing quote (refused)
};
RegistrosCsv partirCsv(const QString &texto, QChar separador = QLatin1Char(','));

// Bytes to text: UTF-8 (a BOM is dropped). Bytes that are not UTF-8 are read
// as Latin-1, what older spreadsheets write, and `aviso` says so.
QString decodificarTexto(const QByteArray &bytes, QString *aviso);

// One field as RFC 4180 writes it.
QString campoCsv(const QString &valor);

class ImportadorCsv : public Importador
{
public:
    QString formato() const override { return QStringLiteral("csv"); }
    LecturaImportacion leer(QIODevice &archivo) override;
};

std::unique_ptr<Importador> crearImportadorCsv();

// The header and one row per book (and per contained title), as described above.
void escribirCsv(QIODevice &salida, const QList<LibroImportado> &libros);

} // namespace tomeo
