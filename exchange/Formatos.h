#pragma once
// The file formats import and export know, the reader for each, and telling a
// file's format from its first bytes and its name.
#include "exchange/Registro.h"

#include <QByteArray>
#include <QStringList>
#include <memory>

namespace tomeo {

// "csv", "goodreads", "librarything", "tellico", "tellico-csv", "bibtex": the
// formats a reader exists for in this build ("biblatex" is read as "bibtex").
QStringList formatosImportacion();
// "csv", "bibtex", "biblatex", "goodreads".
QStringList formatosExportacion();

// The reader of a format; null for a format this build cannot read.
std::unique_ptr<Importador> importadorPara(const QString &formato);

// The format of a file from its first bytes (a few kilobytes are enough) and
// its name; empty when it is none of them.
QString detectarFormato(const QByteArray &inicio, const QString &nombreArchivo);

// The biggest file an import reads (it is read whole): ample for a library of
// the most books a file may hold (importacion::kMaxRegistros).
constexpr qint64 kMaxBytesImportacion = qint64(128) << 20;

// Reads a whole file: with `formato` empty, the format is recognised first
// (and given back in `usado`). Throws std::runtime_error when the file cannot
// be opened, its format is not known, or the reader refuses it.
LecturaImportacion leerArchivoImportacion(const QString &ruta, const QString &formato, QString *usado = nullptr);

} // namespace tomeo
