#pragma once
// Every file the program writes for the user (an export, a listing's PDF, a
// chart, a backup, a restored or compacted catalogue) is checked here first, so
// that no output can cost him a file he keeps:
//
// - the catalogue open in this program is never written over, whatever name
//   reaches it (a symbolic or a hard link): files are compared by device and
//   inode, not by name;
// - nor is any Firebird database (a catalogue of Tomeo or of another program),
//   recognised by its header page, whatever its name;
// - any other existing file is replaced only when the user chose to replace it
//   (asked in a window, --force on the command line);
// - the file is written whole under a temporary name in the target's folder and
//   takes the target's name with one rename: a failure or an interruption
//   leaves the target as it was.
#include "catalogue_db/Rechazos.h"

#include <QSaveFile>
#include <QString>

namespace tomeo {

// The catalogues this process has open (Connection keeps the list); a path
// given twice is kept until forgotten twice.
void anotarCatalogoAbierto(const QString &ruta);
void olvidarCatalogoAbierto(const QString &ruta);

// True when `a` and `b` are the same file (device and inode), through links.
bool mismoArchivo(const QString &a, const QString &b);
// True when `ruta` is, by device and inode, a catalogue this process has open.
bool esCatalogoAbierto(const QString &ruta);
// True when the file begins as a Firebird database does: a header page (page
// type 1) with a page size the engine uses and an on-disk structure version of
// InterBase or Firebird.
bool esBaseFirebird(const QString &ruta);

enum class EstadoSalida {
    Libre,           // nothing there: it may be written
    Existe,          // another file: replaced only when the user chooses to
    CatalogoAbierto, // never
    BaseDatos,       // never
    Carpeta,         // never
};
EstadoSalida examinarSalida(const QString &ruta);

// Throws OperacionRechazada when `ruta` may not be written: the catalogue in
// use, a Firebird database, a folder, or an existing file when `reemplazar` is
// false.
void comprobarSalida(const QString &ruta, bool reemplazar);

// The refusal for a state other than Libre (and Existe when not replacing).
OperacionRechazada rechazoSalida(EstadoSalida e, const QString &ruta);

// A refusal of an output told on the command line: an existing file adds how
// to replace it (--force).
QString textoRechazoSalidaConsola(const OperacionRechazada &e);

// A QSaveFile that checks its target as above when it opens and again just
// before it takes the target's name.
class ArchivoSalida : public QSaveFile
{
public:
    ArchivoSalida(const QString &ruta, bool reemplazar);
    ~ArchivoSalida() override;
    // Throws OperacionRechazada when refused; false (errorString()) when the
    // system cannot create the temporary file.
    bool abrir();
    // Throws OperacionRechazada when the target became one that is refused
    // meanwhile (nothing is renamed then); false when the system fails.
    bool confirmar();

private:
    QString m_ruta;
    bool m_reemplazar;
};

// The same for a writer that opens its file by name (a printer printing into
// a file): it is given a temporary file in the target's folder, which takes
// the target's name only when confirmed; otherwise it goes with this object.
class NombreSalida
{
public:
    NombreSalida(const QString &ruta, bool reemplazar);
    ~NombreSalida();
    NombreSalida(const NombreSalida &) = delete;
    NombreSalida &operator=(const NombreSalida &) = delete;
    // Throws OperacionRechazada when refused; false (errorString()) when the
    // system cannot make the temporary file.
    bool abrir();
    // The name for the writer, with the target's suffix (a printer chooses
    // its format by it).
    QString temporal() const { return m_temporal; }
    // Throws OperacionRechazada when the target became one that is refused
    // meanwhile (nothing is renamed then); false when the system fails.
    bool confirmar();
    QString errorString() const { return m_error; }

private:
    QString m_ruta, m_temporal, m_error;
    bool m_reemplazar;
};

} // namespace tomeo
