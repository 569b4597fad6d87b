#pragma once
// Where the program finds what it ships and where it keeps the user's files.
//
// Run from its build folder, everything is beside the program (Skins/, Help/,
// Imagenes/, translations/) and the catalogue is Data/TOMEO.GDB below it. Once
// installed (the program in <prefix>/bin, its files in <prefix>/share/tomeo),
// the program's folder cannot be written to, so the catalogue goes to the
// user's data folder (~/.local/share/Tomeo/Data/TOMEO.GDB).
#include <QString>

namespace tomeo {

// The program's own version, as the build gives it.
QString versionPrograma();

// True when the shipped files are under <prefix>/share/tomeo and not beside the program.
bool programaInstalado();

// The folder holding Skins/, Help/, Imagenes/ and translations/.
QString carpetaRecursos();

// The catalogue opened when none is given.
QString rutaCatalogoPorDefecto();

// The folder backups of `catalogo` go to until the user chooses one: Backups/
// beside the default catalogue's Data/ folder, the catalogue's own folder for
// any other file, none (empty) for a catalogue on a server.
QString carpetaCopiasPorDefecto(const QString &catalogo);

// For tests: the program's folder to decide from (empty: the running program's).
void setCarpetaPrograma(const QString &carpeta);

} // namespace tomeo
