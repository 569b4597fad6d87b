// tomeo-cli: command-line companion of the program.
//   tomeo-cli init PATH    creates a new, empty catalogue file
//   tomeo-cli check PATH   audits the stored counters, flags, numbers and names
//                          of a catalogue; exit 0 when consistent, 1 when
//                          something is broken, 2 when it cannot be read
//                          (the first line tells its schema version, and
//                          whether it is older or newer than this program's)
//   tomeo-cli upgrade PATH brings a catalogue made by an earlier version up to
//                          this one's schema, as opening it in the program
//                          does: a backup beside it first (removed once the
//                          upgraded catalogue audits clean, else kept), then
//                          each step as one transaction; exit 0 done (or
//                          nothing to do), 1 failed (the catalogue as the last
//                          whole step left it) or the audit found something,
//                          2 it cannot be read, 3 refused: it is newer than
//                          this program or read-only
//   tomeo-cli check --repair PATH
//                          first repairs as the program's checker does (the
//                          statistics recomputed, a last-number counter below
//                          the greatest number in use raised), one line per
//                          counter raised, then audits as check does; exit 2
//                          also when the repair fails (then nothing of it stays)
//   tomeo-cli backup PATH DIR
//                          backs the catalogue up into DIR under the day's name
//                          (TomeoBackupDDMMYYYY.gdk) and prints the backup's
//                          path; exit 0 done, 1 failed (no backup left half made)
//   tomeo-cli restore BACKUP PATH [--force]
//                          restores BACKUP beside PATH, audits it and only then
//                          puts it in PATH's place, keeping the old catalogue as
//                          PATH.before-restore-<date>; prints where each went;
//                          a read-only PATH (the database marked so, or a file
//                          without write permission) is replaced only with
//                          --force, since the restored one can be changed;
//                          exit 0 done, 1 failed or refused (PATH as it was),
//                          3 refused because another program has PATH open
//   tomeo-cli compact PATH
//                          backs the catalogue up and restores it in its place
//                          (audited first, as restore does), giving back the
//                          pages left free; the old file is removed when the
//                          audit is clean, else kept as restore keeps it;
//                          exit codes as restore
//   tomeo-cli print-books PATH --pdf OUT [--order N] [--lang es|en]
//                          the general list of books printed into a PDF as the
//                          program prints it (order 0 by number, 1 by date of
//                          entry, 2 alphabetical; Castilian unless --lang en);
//                          exit 0 written, 1 the PDF cannot be written (no
//                          file is left), 2 the catalogue cannot be read
//   tomeo-cli print-statistics PATH --pdf OUT [--lang es|en]
//                          the four statistics reports (books and economy;
//                          subjects, collections, classifications and groups;
//                          authors and editorials; languages) into one PDF;
//                          exit codes as print-books
//   tomeo-cli print-list PATH KIND --pdf OUT [--order N] [--lang es|en]
//   tomeo-cli print-element PATH KIND NUMBER --pdf OUT [--lang es|en]
//   tomeo-cli print-bibliography PATH AUTHOR --pdf OUT [--lang es|en]
//   tomeo-cli print-paragraphs PATH TITLE --pdf OUT [--lang es|en]
//                          the other listings: the whole list of a kind
//                          (subjects, collections, classifications, groups,
//                          authors, editorials) in an order, one element of it
//                          with its titles, an author's bibliography, a
//                          title's paragraphs; exit codes as print-books
//   tomeo-cli import PATH FILE [--format csv|goodreads|librarything|tellico|tellico-csv|bibtex]
//            [--dry-run] [--with-duplicates]
//                          reads FILE (its format recognised when not given),
//                          prints the preview (books, new names, rejected rows,
//                          warnings, duplicates, which are skipped unless
//                          --with-duplicates), then imports the whole file as
//                          one operation unless --dry-run; exit 0 done, 1 the
//                          file cannot be read or the import failed (nothing of
//                          it stays), 2 the catalogue cannot be opened
//   tomeo-cli export PATH OUT --format csv|bibtex|biblatex|goodreads
//                          every book into OUT; exit 0 written, 1 OUT cannot
//                          be written (no file is left), 2 as import
//
// No command writes over the catalogue it reads, by whatever name, nor over
// any Firebird database; an existing OUT is replaced only with --force
// (export and the print commands), else refused with exit 1.
//
// Every command takes --lang es|en, the language its refusals and failures are
// told in (without it: the system's, Castilian for Spanish or Catalan and
// English otherwise, as the program does before it can read its catalogue;
// the print commands, whose PDF follows it too, stay Castilian), and
// --verbose, which adds the engine's or the system's own words below them.
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Instalacion.h"
#include "catalogue_db/Esquema.h"
#include "catalogue_db/Rechazos.h"
#include "exchange/ComandoIntercambio.h"
#include "languages/Idioma.h"
#include "maintenance/CopiaSeguridad.h"
#include "maintenance/Reparacion.h"
#include "reports/ComandoImprimir.h"
#include "statistics/Auditoria.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>
#include <memory>

namespace {

using tomeo::TextosConsola;

int auditar(tomeo::Connection &c, const QString &path, QTextStream &out, QTextStream &err)
{
    QList<tomeo::Incumplimiento> rotos;
    try {
        rotos = tomeo::auditarCatalogo(c);
    } catch (const tomeo::DatabaseError &e) {
        err << "tomeo-cli: " << path << ": " << tomeo::textoConsolaFallo(e.fallo(), e.message()) << Qt::endl;
        return 2;
    }
    for (const auto &i : rotos)
        out << tomeo::textoIncumplimiento(i) << '\n';
    if (rotos.isEmpty())
        out << "catalogue consistent" << Qt::endl;
    else
        out << rotos.size() << " invariants broken" << Qt::endl;
    return rotos.isEmpty() ? 0 : 1;
}

// The schema version of the catalogue `c` has open, against this program's.
void decirVersion(tomeo::Connection &c, QTextStream &out)
{
    const int v = c.versionPosterior() > 0 ? c.versionPosterior() : tomeo::versionEsquema(c);
    out << "schema version " << v;
    if (v < tomeo::kVersionEsquema)
        out << ", older than this program's " << tomeo::kVersionEsquema << " (tomeo-cli upgrade brings it up to date)";
    else if (v > tomeo::kVersionEsquema)
        out << ", newer than this program's " << tomeo::kVersionEsquema << " (read only)";
    out << Qt::endl;
}

int verificar(const QString &path, QTextStream &out, QTextStream &err)
{
    tomeo::Connection c;
    QString error;
    if (!c.open(path, tomeo::ConnectionSettings::load(), &error)) {
        err << "tomeo-cli: " << path << ": " << tomeo::textoConsolaMotor(error) << Qt::endl;
        return 2;
    }
    try {
        decirVersion(c, out);
    } catch (const tomeo::DatabaseError &e) {
        err << "tomeo-cli: " << path << ": " << tomeo::textoConsolaFallo(e.fallo(), e.message()) << Qt::endl;
        return 2;
    }
    return auditar(c, path, out, err);
}

int actualizar(const QString &path, QTextStream &out, QTextStream &err)
{
    tomeo::Connection c;
    QString error;
    if (!c.open(path, tomeo::ConnectionSettings::load(), &error)) {
        err << "tomeo-cli: " << path << ": " << tomeo::textoConsolaMotor(error) << Qt::endl;
        return 2;
    }
    if (c.versionPosterior() > 0) {
        err << "tomeo-cli: "
            << tomeo::textoMotivo(tomeo::Motivo::CatalogoPosterior, {path, QString::number(c.versionPosterior()),
                                                                     QString::number(tomeo::kVersionEsquema)})
            << Qt::endl;
        return 3;
    }
    const tomeo::ActualizacionEsquema r = tomeo::actualizarEsquema(c);
    if (!r.ok()) {
        err << "tomeo-cli: "
            << tomeo::textoConsola(tomeo::textoMotivo(tomeo::Motivo::ActualizacionFallida, {path}), r.error) << Qt::endl;
        if (r.copiaGuardada)
            err << "tomeo-cli: " << tomeo::textoMotivo(tomeo::Motivo::CopiaActualizacion, {r.copia}) << Qt::endl;
        return 1;
    }
    if (!r.hecha()) {
        if (r.desde < tomeo::kVersionEsquema && c.soloLectura()) {
            err << "tomeo-cli: " << tomeo::textoMotivo(tomeo::Motivo::CatalogoSoloLectura, {path}) << Qt::endl;
            return 3;
        }
        out << "schema version " << r.desde << ": nothing to upgrade" << Qt::endl;
        return 0;
    }
    out << "Upgraded " << path << " from schema version " << r.desde << " to " << r.hasta << Qt::endl;
    if (r.copiaGuardada)
        out << "Previous catalogue kept as " << r.copia << Qt::endl;
    else
        out << "Backup " << r.copia << " removed: the upgraded catalogue audits clean" << Qt::endl;
    for (const QString &l : r.auditoria)
        out << "audit: " << l << '\n';
    out.flush();
    return r.auditoria.isEmpty() ? 0 : 1;
}

int reparar(const QString &path, QTextStream &out, QTextStream &err)
{
    // The repair works through the data modules, as the checker window does.
    tomeo::Catalogue cat;
    QString error;
    if (!cat.abrir(path, tomeo::ConnectionSettings::load(), &error)) {
        err << "tomeo-cli: " << path << ": " << tomeo::textoConsolaMotor(error) << Qt::endl;
        return 2;
    }
    try {
        cat.crearModulos();
        const tomeo::ResultadoReparacion r = tomeo::repararCatalogo(cat);
        for (const auto &cambio : r.cambios)
            out << tomeo::textoReparacion(cambio) << '\n';
    } catch (const tomeo::DatabaseError &e) {
        err << "tomeo-cli: " << path << ": " << tomeo::textoConsolaFallo(e.fallo(), e.message()) << Qt::endl;
        return 2;
    }
    return auditar(cat.conexion(), path, out, err);
}

int copiar(const QString &path, const QString &dir, QTextStream &out, QTextStream &err)
{
    try {
        out << tomeo::hacerCopia(path, dir, tomeo::ConnectionSettings::load(), QDate::currentDate()) << Qt::endl;
        return 0;
    } catch (const tomeo::ErrorCopia &e) {
        err << "tomeo-cli: " << TextosConsola::tr("no se ha hecho la copia: %1").arg(tomeo::textoConsola(e.texto(), e.detalle()))
            << Qt::endl;
        return 1;
    }
}

int restaurar(const QString &copia, const QString &path, bool forzar, QTextStream &out, QTextStream &err)
{
    const auto ajustes = tomeo::ConnectionSettings::load();
    if (tomeo::catalogoEnUso(path, ajustes)) {
        err << "tomeo-cli: " << tomeo::textoMotivo(tomeo::Motivo::AbiertoEnOtroPrograma, {path}) << Qt::endl;
        return 3;
    }
    try {
        const tomeo::Restauracion r = tomeo::restaurarCatalogo(copia, path, ajustes, {}, forzar);
        out << "Restored " << r.destino << Qt::endl;
        if (!r.anterior.isEmpty())
            out << "Previous catalogue kept as " << r.anterior << Qt::endl;
        for (const QString &l : r.auditoria)
            out << "audit: " << l << '\n';
        return 0;
    } catch (const tomeo::ErrorCopia &e) {
        QString texto = e.texto();
        if (e.tieneMotivo() && e.motivo() == tomeo::Motivo::RestaurarSobreSoloLectura)
            texto += QLatin1Char(' ') + TextosConsola::tr("Añada --force para sustituirlo.");
        err << "tomeo-cli: "
            << TextosConsola::tr("no se ha restaurado la copia; %1 queda como estaba: %2")
                   .arg(path, tomeo::textoConsola(texto, e.detalle()))
            << Qt::endl;
        return 1;
    }
}

int compactar(const QString &path, QTextStream &out, QTextStream &err);

// The commands and options, printed by --help and after a wrong command line.
QString uso()
{
    return QStringLiteral("usage: tomeo-cli init PATH\n"
           "       tomeo-cli check [--repair] PATH\n"
           "       tomeo-cli upgrade PATH\n"
           "       tomeo-cli backup PATH DIR\n"
           "       tomeo-cli restore BACKUP PATH [--force]\n"
           "       tomeo-cli compact PATH\n"
           "       tomeo-cli print-books PATH --pdf OUT [--order N] [--lang es|en] [--force]\n"
           "       tomeo-cli print-statistics PATH --pdf OUT [--lang es|en] [--force]\n"
           "       tomeo-cli print-list PATH KIND --pdf OUT [--order N] [--lang es|en] [--force]\n"
           "       tomeo-cli print-element PATH KIND NUMBER --pdf OUT [--lang es|en] [--force]\n"
           "       tomeo-cli print-bibliography PATH AUTHOR --pdf OUT [--lang es|en] [--force]\n"
           "       tomeo-cli print-paragraphs PATH TITLE --pdf OUT [--lang es|en] [--force]\n"
           "       tomeo-cli import PATH FILE [--format csv|goodreads|librarything|tellico|tellico-csv|bibtex] [--dry-run]\n"
           "                [--with-duplicates]\n"
           "       tomeo-cli export PATH OUT --format csv|bibtex|biblatex|goodreads [--force]\n"
           "         (KIND: subjects, collections, classifications, groups, authors, editorials)\n"
           "       any command: [--lang es|en] [--verbose]\n"
                          "       tomeo-cli --help | --version");
}

int ejecutar(int argc, char **argv)
{
    // Printing lays text out with fonts, which needs the GUI application; it
    // shows no window, so it needs no display either.
    const bool imprime = argc > 1 && QLatin1String(argv[1]).startsWith(QLatin1String("print-"));
    if (imprime && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> aplicacion;
    if (imprime)
        aplicacion = std::make_unique<QGuiApplication>(argc, argv);
    else
        aplicacion = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication &app = *aplicacion;
    QTextStream err(stderr);
    QTextStream out(stdout);
    QStringList args = app.arguments();
    // --verbose and --lang, wherever they are; the print commands read --lang themselves.
    tomeo::setDetallesEnConsola(args.removeAll(QStringLiteral("--verbose")) > 0);
    if (!imprime) {
        const QLocale::Language sistema = QLocale::system().language();
        int idioma = sistema == QLocale::Spanish || sistema == QLocale::Catalan ? tomeo::IdiomaCas : tomeo::IdiomaIng;
        const qsizetype i = args.indexOf(QStringLiteral("--lang"));
        if (i > 0) {
            const QString l = args.value(i + 1);
            args.remove(i, qMin<qsizetype>(2, args.size() - i));
            if (l != QLatin1String("es") && l != QLatin1String("en"))
                args.clear(); // the usage
            else
                idioma = l == QLatin1String("en") ? tomeo::IdiomaIng : tomeo::IdiomaCas;
        }
        tomeo::aplicarTextosIdioma(idioma);
    }
    if (args.size() == 2 && (args.at(1) == QLatin1String("--help") || args.at(1) == QLatin1String("-h"))) {
        out << uso() << Qt::endl;
        return 0;
    }
    if (args.size() == 2 && args.at(1) == QLatin1String("--version")) {
        out << "tomeo-cli " << tomeo::versionPrograma() << Qt::endl;
        return 0;
    }
    if (args.size() == 3 && args.at(1) == QLatin1String("init")) {
        const auto cs = tomeo::ConnectionSettings::load();
        QString error;
        if (!tomeo::esCatalogoRemoto(args.at(2)) && QFileInfo::exists(args.at(2))) {
            err << "tomeo-cli: " << tomeo::textoMotivo(tomeo::Motivo::YaExiste, {args.at(2)}) << Qt::endl;
            return 1;
        }
        if (!tomeo::createCatalogueFile(args.at(2), cs.user, cs.password, &error)) {
            err << "tomeo-cli: " << tomeo::textoConsolaMotor(error) << Qt::endl;
            return 1;
        }
        out << "Created " << args.at(2) << Qt::endl;
        return 0;
    }
    // Every command that opens a catalogue of an earlier version upgrades it.
    tomeo::prestarAyudasActualizacion();
    if (args.size() == 3 && args.at(1) == QLatin1String("check"))
        return verificar(args.at(2), out, err);
    if (args.size() == 3 && args.at(1) == QLatin1String("upgrade"))
        return actualizar(args.at(2), out, err);
    if (args.size() == 4 && args.at(1) == QLatin1String("check") && args.at(2) == QLatin1String("--repair"))
        return reparar(args.at(3), out, err);
    if (args.size() == 4 && args.at(1) == QLatin1String("backup"))
        return copiar(args.at(2), args.at(3), out, err);
    if (args.size() > 1 && args.at(1) == QLatin1String("restore")) {
        const bool forzar = args.removeAll(QStringLiteral("--force")) > 0;
        if (args.size() == 4)
            return restaurar(args.at(2), args.at(3), forzar, out, err);
    }
    if (args.size() == 3 && args.at(1) == QLatin1String("compact"))
        return compactar(args.at(2), out, err);
    if (args.size() > 1 && (args.at(1) == QLatin1String("import") || args.at(1) == QLatin1String("export"))) {
        const int r = args.at(1) == QLatin1String("import") ? tomeo::comandoImportar(args, out, err)
                                                            : tomeo::comandoExportar(args, out, err);
        if (r >= 0)
            return r;
    }
    if (imprime) {
        const int r = args.at(1) == QLatin1String("print-books")        ? tomeo::comandoImprimirLibros(args, out, err)
                      : args.at(1) == QLatin1String("print-statistics") ? tomeo::comandoImprimirEstadisticas(args, out, err)
                                                                        : tomeo::comandoImprimirOtros(args, out, err);
        if (r >= 0)
            return r;
    }
    err << uso() << Qt::endl;
    return 2;
}

int compactar(const QString &path, QTextStream &out, QTextStream &err)
{
    try {
        const tomeo::Compactacion c = tomeo::compactarCatalogo(path, tomeo::ConnectionSettings::load());
        out << "Compacted " << path << ": " << c.antes << " -> " << c.despues << " bytes" << Qt::endl;
        if (!c.anterior.isEmpty())
            out << "Previous catalogue kept as " << c.anterior << Qt::endl;
        for (const QString &l : c.auditoria)
            out << "audit: " << l << '\n';
        return 0;
    } catch (const tomeo::ErrorCopia &e) {
        err << "tomeo-cli: "
            << TextosConsola::tr("no se ha compactado el catálogo; %1 queda como estaba: %2")
                   .arg(path, tomeo::textoConsola(e.texto(), e.detalle()))
            << Qt::endl;
        return e.tieneMotivo() && e.motivo() == tomeo::Motivo::AbiertoEnOtroPrograma ? 3 : 1;
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Every connection is closed when it returns (see terminarPrograma).
    tomeo::terminarPrograma(ejecutar(argc, argv));
}
