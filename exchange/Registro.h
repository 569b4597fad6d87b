#pragma once
// What an importer reads from a file, whatever its format: books as this
// program keeps them, the rows it could not take (and why), and warnings that
// do not stop a row. The import operation takes it from here.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

namespace tomeo {

struct LibroImportado
{
    int linea = 0;          // where it starts in the file (line or record number), for messages
    QString titulo;
    QStringList autores;    // in order; the first is the main author
    QString editorial, idioma;
    int anoEdicion = 0, numEdicion = 0, numPaginas = 0;
    QString isbn;           // as the file has it (normalised by the importer to digits and X)
    double precio = 0;
    QDate fechaAlta;        // invalid: today, unless altaVacia
    bool altaVacia = false; // the file says the book has no date of entry (our CSV): none, as typed
    // Reading record.
    bool leido = false;
    int calificacion = -1;  // 0 masterpiece ... 7 indifferent; -1 none
    QDate empezado, terminado;
    QString notasLectura;   // the user's own words (a review, private notes): first in the notes
    // `notas` are the user's own too (our CSV), not another program's bookkeeping:
    // cut, never left out whole, when they do not fit.
    bool notasPropias = false;
    QString tema, coleccion, clasificacion, grupo, procedencia, ubicacion;
    QString notas;          // fields we do not store go here, named ("Column: value" lines), never dropped
    // An anthology: the titles the volume holds (each with its own notes).
    struct Contenido
    {
        QString titulo, notas;
        // Each contained title has its own reading record and elements.
        bool leido = false;
        int calificacion = -1;
        QDate empezado, terminado;
        QString tema, coleccion, clasificacion, grupo;
    };
    QList<Contenido> contenidos;
};

struct FilaRechazada
{
    int linea = 0;
    QString motivo; // in the interface language
};

struct LecturaImportacion
{
    QList<LibroImportado> libros;
    QList<FilaRechazada> rechazadas;
    QStringList avisos; // e.g. an ISBN whose check digit is wrong: imported, but told
};

// One file format that can be read.
class Importador
{
public:
    virtual ~Importador() = default;
    virtual QString formato() const = 0; // "csv", "goodreads", "librarything", "tellico"
    // Reads the whole file. A file that cannot be read at all throws
    // std::runtime_error with the reason; bad rows go to `rechazadas`.
    virtual LecturaImportacion leer(QIODevice &archivo) = 0;
};

} // namespace tomeo
