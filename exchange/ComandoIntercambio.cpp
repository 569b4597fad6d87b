/*
 * Runs the command-line import and export of a catalogue. Each command works on a copy of its
 * arguments and removes --format and its flags first. What remains must be exactly four items:
 * program, command word, catalogue path and file, with the command word at index 1. Any other
 * shape returns -1. Import parses the file before opening the catalogue, prints the same preview
 * as the window, and writes only without --dry-run. Export opens the catalogue and writes through
 * ArchivoSalida, committed by confirmar. Messages go to err prefixed "tomeo-cli: ". Exit codes are
 * 0 on success, 2 when the catalogue cannot be opened (and for an engine error during export), and
 * 1 otherwise.
 */
#include "exchange/ComandoIntercambio.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Rechazos.h"
#include "catalogue_db/SalidaSegura.h"
#include "exchange/Formatos.h"
#include "exchange/Importacion.h"

#include <QTextStream>

namespace tomeo {

namespace {

// The value after `opcion`, removing both from `args`; empty when absent.
QString opcion(QStringList &args, const QString &nombre, bool *falta = nullptr)
{
    // Only the first occurrence is taken. For [tomeo-cli, import, a, b, --format, csv], both
    // "--format" and "csv" are removed and "csv" is returned.
    const qsizetype i = args.indexOf(nombre);
    if (i < 0)
        return {};
    // "--format" was the last argument: it is removed, and falta tells the caller to treat the
    // line as malformed.
    if (i + 1 >= args.size()) {
        if (falta)
            *falta = true;
        args.remove(i);
        return {};
    }
    const QString v = args.at(i + 1);
    args.remove(i, 2);
    return v;
}

// Removes every copy of the flag, so a repeated flag does not count as a positional argument.
bool bandera(QStringList &args, const QString &nombre) { return args.removeAll(nombre) > 0; }

// A catalogue of this machine never loses its "connection" but when the engine
// is told to stop (Ctrl-C, the system ending the program): said so, not as a
// server out of reach.
QString textoFallo(const QString &path, const DatabaseError &e)
{
    // Local catalogues get the interruption text; remote ones keep the ordinary text for the
    // failure.
    if (e.fallo() == Fallo::ServidorInalcanzable && !esCatalogoRemoto(path))
        return textoConsola(TextosConsola::tr("Se ha interrumpido (Ctrl-C, o el sistema ha terminado el programa). El "
                                              "catálogo queda como estaba."),
                            e.message());
    return textoConsolaFallo(e.fallo(), e.message());
}

bool abrir(Catalogue &cat, const QString &path, QTextStream &err)
{
    QString error;
    // Reads the connection settings on each call. Modules are created only after the catalogue has
    // opened.
    if (!cat.abrir(path, ConnectionSettings::load(), &error)) {
        err << "tomeo-cli: " << path << ": " << textoConsolaMotor(error) << Qt::endl;
        return false;
    }
    cat.crearModulos();
    return true;
}

} // namespace

int comandoImportar(const QStringList &todos, QTextStream &out, QTextStream &err)
{
    QStringList args = todos;
    bool falta = false;
    // Options are removed before the size check. "tomeo-cli import c.db f.csv --dry-run" thus
    // leaves four arguments and passes.
    const QString formato = opcion(args, QStringLiteral("--format"), &falta);
    const bool prueba = bandera(args, QStringLiteral("--dry-run"));
    const bool duplicados = bandera(args, QStringLiteral("--with-duplicates"));
    if (falta || args.size() != 4 || args.at(1) != QLatin1String("import"))
        return -1;
    const QString path = args.at(2), archivo = args.at(3);
    LecturaImportacion lectura;
    QString usado;
    // The file is read before the catalogue is opened, so an unreadable file (exit 1) never
    // touches the catalogue.
    try {
        lectura = leerArchivoImportacion(archivo, formato, &usado);
    } catch (const std::exception &e) {
        err << "tomeo-cli: " << archivo << ": " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    Catalogue cat;
    try {
        if (!abrir(cat, path, err))
            return 2;
        const VistaPrevia v = prepararImportacion(cat, lectura);
        // The same preview as the window's, in the interface language.
        out << TextosConsola::tr("Formato: %1").arg(usado) << '\n';
        // The preview lines depend on whether duplicates will be imported too.
        for (const QString &linea : lineasVistaPrevia(v, duplicados))
            out << linea << '\n';
        out.flush(); // the preview is read while the import runs
        // --dry-run stops after the preview, with exit 0 and nothing written.
        if (prueba) {
            out << TextosConsola::tr("Prueba: no se ha escrito nada.") << Qt::endl;
            return 0;
        }
        // Reports the counts of books and titles written, plus the report file for text that did
        // not fit in the notes.
        const ResultadoImportacion r = importar(cat, v, duplicados);
        out << TextosConsola::tr("Importados: %1 libros, %2 títulos.").arg(r.libros).arg(r.titulos) << '\n';
        if (!r.informe.isEmpty())
            out << TextosConsola::tr("Lo que no cabía en las notas está en %1").arg(r.informe) << '\n';
        // A report that could not be written goes to err, but the import still returns 0.
        if (!r.errorInforme.isEmpty())
            err << "tomeo-cli: " << TextosConsola::tr("no se ha podido escribir el informe de lo que no cabía en las notas: %1").arg(r.errorInforme) << '\n';
        out.flush();
        return 0;
    } catch (const DatabaseError &e) {
        err << "tomeo-cli: " << TextosConsola::tr("no se ha importado nada: %1").arg(textoFallo(path, e))
            << Qt::endl;
        return 1;
    } catch (const ErrorImportacion &e) {
        err << "tomeo-cli: " << TextosConsola::tr("no se ha importado nada: %1").arg(e.motivo()) << Qt::endl;
        return 1;
    } catch (const std::exception &e) {
        err << "tomeo-cli: "
            << TextosConsola::tr("no se ha importado nada: %1")
                   .arg(textoConsola(textoMotivo(Motivo::EstadoInesperado), QString::fromUtf8(e.what())))
            << Qt::endl;
        return 1;
    }
}

int comandoExportar(const QStringList &todos, QTextStream &out, QTextStream &err)
{
    QStringList args = todos;
    bool falta = false;
    // The format is lowercased before being checked against formatosExportacion(); an unknown one
    // returns -1.
    const QString formato = opcion(args, QStringLiteral("--format"), &falta).toLower();
    const bool forzar = bandera(args, QStringLiteral("--force"));
    if (falta || args.size() != 4 || args.at(1) != QLatin1String("export") || !formatosExportacion().contains(formato))
        return -1;
    const QString path = args.at(2), salida = args.at(3);
    Catalogue cat;
    try {
        if (!abrir(cat, path, err))
            return 2;
    } catch (const DatabaseError &e) {
        err << "tomeo-cli: " << path << ": " << textoConsolaFallo(e.fallo(), e.message()) << Qt::endl;
        return 2;
    }
    // Written whole under another name, then put in place: never half a file,
    // never over the catalogue or another database, over another file only when asked.
    ArchivoSalida f(salida, forzar);
    try {
        // Output that cannot be opened (for example, an existing file without --force) exits 1
        // before anything is exported.
        if (!f.abrir()) {
            err << "tomeo-cli: " << TextosConsola::tr("no se ha exportado: %1").arg(textoConsola(textoMotivo(Motivo::NoSeEscribe, {salida}), f.errorString()))
                << Qt::endl;
            return 1;
        }
        exportarCatalogo(cat, f, formato);
        // confirmar puts the finished file in place; if it fails, the error names the output file.
        if (!f.confirmar()) {
            err << "tomeo-cli: " << TextosConsola::tr("no se ha exportado: %1").arg(textoConsola(textoMotivo(Motivo::NoSeEscribe, {salida}), f.errorString()))
                << Qt::endl;
            return 1;
        }
    } catch (const OperacionRechazada &e) {
        err << "tomeo-cli: " << TextosConsola::tr("no se ha exportado: %1").arg(textoRechazoSalidaConsola(e)) << Qt::endl;
        return 1;
    } catch (const DatabaseError &e) {
        // Discards the partly written output, so no half-exported file is left in place.
        f.cancelWriting();
        err << "tomeo-cli: " << TextosConsola::tr("no se ha exportado: %1").arg(textoFallo(path, e))
            << Qt::endl;
        return 2;
    } catch (const std::exception &e) {
        // Only the file's writing throws here: the system's words say why.
        f.cancelWriting();
        err << "tomeo-cli: "
            << TextosConsola::tr("no se ha exportado: %1").arg(textoConsola(textoMotivo(Motivo::NoSeEscribe, {salida}), QString::fromUtf8(e.what())))
            << Qt::endl;
        return 1;
    }
    // Reached only after confirmar succeeded.
    out << TextosConsola::tr("Exportado: %1").arg(salida) << Qt::endl;
    return 0;
}

} // namespace tomeo
