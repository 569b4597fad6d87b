#pragma once
// Bringing a whole file of books in, and taking the catalogue out.
//
// Import is two steps. prepararImportacion looks at what a reader gave against
// the catalogue without writing: which books would go in, which authors,
// editorials, languages, origins, locations and elements would be created, the
// rows refused and why, the warnings (a wrong ISBN check digit, a value that
// went to the notes), and the rows that look like a book already there (same
// ISBN in any form, or same title and first author; also twice in the file).
// importar then writes them as ONE operation: the same rows, numbers and counts
// as entering each book by hand (names, languages and elements created as
// needed), each row with one prepared statement and the counters summed and
// written once. All of the file goes in, or nothing does (a failure or a cancel
// leaves the catalogue as it was).
#include "exchange/Registro.h"

#include <QStringList>
#include <functional>
#include <stdexcept>

namespace tomeo {

class Catalogue;
class Connection;

struct Duplicado
{
    int indice = 0; // in VistaPrevia::libros
    int linea = 0;
    QString titulo;
    QString motivo; // in the interface language
};

// What the user wrote that does not fit in a book's notes: listed by row in
// the preview and in the report the import writes beside the catalogue.
struct Sobrante
{
    int linea = 0;
    QString titulo;
    QString texto;
};

struct VistaPrevia
{
    QList<LibroImportado> libros; // as they would be saved (dates and notes already checked)
    QList<FilaRechazada> rechazadas;
    QStringList avisos;
    QList<Duplicado> duplicados;  // skipped unless importar is told otherwise
    QStringList autoresNuevos, editorialesNuevas, idiomasNuevos, procedenciasNuevas, ubicacionesNuevas;
    QStringList temasNuevos, coleccionesNuevas, clasificacionesNuevas, gruposNuevos;
    // Authors of the file taken as one already in the catalogue: (as written, the catalogue's name).
    QList<QPair<QString, QString>> autoresEncontrados;
    // New authors kept as the file wrote them because their surname cannot be told.
    QStringList autoresComoEscritos;
    QList<Sobrante> sobrantes;
    // Books that go in: all of `libros` but the duplicates, or with them.
    int aImportar(bool conDuplicados) const { return int(libros.size() - (conDuplicados ? 0 : duplicados.size())); }
};

VistaPrevia prepararImportacion(Catalogue &cat, const LecturaImportacion &lectura);

// The preview as text lines in the interface language (the window and the
// command line show the same): books, names to be created and matched, rows
// refused, duplicates, warnings and what does not fit in the notes.
QStringList lineasVistaPrevia(const VistaPrevia &v, bool conDuplicados);

// Called after each book with how many went and the total; returning false cancels.
using ProgresoImportacion = std::function<bool(int hechos, int total)>;

struct ResultadoImportacion
{
    bool cancelado = false;
    int libros = 0;  // books (volumes count once) written
    int titulos = 0; // title rows written
    // The report of what did not fit in the notes, written beside a catalogue
    // of this machine after the import; empty when nothing was left out.
    QString informe;
    QString errorInforme; // why the report could not be written (the import stays)
};

// A book the catalogue's rules refused: the line it came from and why. An
// engine failure is thrown as DatabaseError, its message naming the line.
// Either way nothing of the file stays.
class ErrorImportacion : public std::runtime_error
{
public:
    ErrorImportacion(int linea, const QString &motivo)
        : std::runtime_error(motivo.toStdString()), m_linea(linea), m_motivo(motivo) {}
    int linea() const { return m_linea; }
    QString motivo() const { return m_motivo; }

private:
    int m_linea;
    QString m_motivo;
};

ResultadoImportacion importar(Catalogue &cat, const VistaPrevia &vista, bool conDuplicados = false,
                              const ProgresoImportacion &progreso = {});

// Export ----------------------------------------------------------------------

// Every book of the catalogue in number order, a volume with its titles, as the
// writers take them. Languages are given in the interface language.
QList<LibroImportado> librosDelCatalogo(Connection &c);

// "csv", "bibtex", "biblatex" or "goodreads". Throws std::invalid_argument for another format and
// std::runtime_error when the device refuses the writing.
void exportarCatalogo(Catalogue &cat, QIODevice &salida, const QString &formato);

} // namespace tomeo
