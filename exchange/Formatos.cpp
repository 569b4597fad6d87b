/*
 * Lists the formats that import and export know, maps a format name to its reader, and guesses a
 * file's format from its first bytes and its name. leerArchivoImportacion ties these together. It
 * opens the file and refuses one that is too big, then takes the given format or detects one, gets
 * the reader from importadorPara, and lets that reader read the device. The Goodreads,
 * LibraryThing and Tellico readers join the lists, the lookup and the detection only when their
 * headers exist. CSV, Tellico CSV and BibTeX are always built.
 */
#include "exchange/Formatos.h"
#include "exchange/FormatoCsv.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

// The readers of other programs' files are built when their sources are there.
#if __has_include("exchange/ImportGoodreads.h")
#include "exchange/ImportGoodreads.h"
// Each later #ifdef on this macro keys off the header being present, which keeps the import list,
// the reader lookup and the detection in step.
#define TOMEO_GOODREADS 1
#endif
#if __has_include("exchange/ImportLibraryThing.h")
#include "exchange/ImportLibraryThing.h"
#define TOMEO_LIBRARYTHING 1
#endif
#if __has_include("exchange/ImportTellico.h")
#include "exchange/ImportTellico.h"
#define TOMEO_TELLICO 1
#endif
#include "exchange/ImportBibtex.h"
#include "exchange/ImportTellicoCsv.h"

namespace tomeo {

namespace {

QString tr(const char *s) { return QCoreApplication::translate("tomeo::Formatos", s); }

} // namespace

QStringList formatosImportacion()
{
    // "biblatex" is not listed because importadorPara gives it the same reader as "bibtex".
    QStringList r{QStringLiteral("csv")};
#ifdef TOMEO_GOODREADS
    r << QStringLiteral("goodreads");
#endif
#ifdef TOMEO_LIBRARYTHING
    r << QStringLiteral("librarything");
#endif
#ifdef TOMEO_TELLICO
    r << QStringLiteral("tellico");
#endif
    r << QStringLiteral("tellico-csv") << QStringLiteral("bibtex");
    return r;
}

QStringList formatosExportacion()
{
    return {QStringLiteral("csv"), QStringLiteral("bibtex"), QStringLiteral("biblatex"), QStringLiteral("goodreads")};
}

std::unique_ptr<Importador> importadorPara(const QString &formato)
{
    // Names match after trimming and lower-casing, so " CSV " picks the CSV reader. A format not
    // built here falls through to null.
    const QString f = formato.trimmed().toLower();
    if (f == QLatin1String("csv"))
        return crearImportadorCsv();
#ifdef TOMEO_GOODREADS
    if (f == QLatin1String("goodreads"))
        return crearImportadorGoodreads();
#endif
#ifdef TOMEO_LIBRARYTHING
    if (f == QLatin1String("librarything"))
        return crearImportadorLibraryThing();
#endif
#ifdef TOMEO_TELLICO
    if (f == QLatin1String("tellico"))
        return crearImportadorTellico();
#endif
    if (f == QLatin1String("tellico-csv"))
        return crearImportadorTellicoCsv();
    // One reader for both: BibLaTeX's fields are BibTeX's and some more.
    if (f == QLatin1String("bibtex") || f == QLatin1String("biblatex"))
        return crearImportadorBibtex();
    return nullptr;
}

QString detectarFormato(const QByteArray &inicio, const QString &nombre)
{
    const QString ext = QFileInfo(nombre).suffix().toLower();
    // Each reader knows its own files best.
#ifdef TOMEO_TELLICO
    if (pareceTellico(inicio))
        return QStringLiteral("tellico");
#endif
#ifdef TOMEO_GOODREADS
    if (pareceGoodreads(inicio))
        return QStringLiteral("goodreads");
#endif
#ifdef TOMEO_LIBRARYTHING
    if (pareceLibraryThing(inicio))
        return QStringLiteral("librarything");
#endif
    if (pareceTellicoCsv(inicio))
        return QStringLiteral("tellico-csv");
    // The checks run in a set order. A .bib name wins here even when the bytes would pass a later
    // test, such as a CSV header.
    if (pareceBibtex(inicio) || ext == QLatin1String("bib"))
        return QStringLiteral("bibtex");
    // Tellico keeps its collection in a zip; an unpacked one is its XML.
    if (inicio.startsWith("PK\x03\x04") || ext == QLatin1String("tc"))
        return QStringLiteral("tellico");
    QByteArray t = inicio;
    // The BOM is dropped so the following tests see the first real character. The zip signature
    // above was tested on the raw bytes.
    if (t.startsWith("\xEF\xBB\xBF"))
        t = t.mid(3);
    if (t.left(2048).contains("<tellico") || t.left(2048).contains("DOCTYPE tellico"))
        return QStringLiteral("tellico");
    const QByteArray recortado = t.trimmed();
    if (recortado.startsWith('{') || recortado.startsWith('[') || ext == QLatin1String("json"))
        return QStringLiteral("librarything");
    const qsizetype fin = t.indexOf('\n');
    // Only the first line counts as the header. For example, "Title,Authors,Year\r\n" gives
    // "title,authors,year", whose columns include title and authors, so it is read as csv.
    const QByteArray cab = (fin < 0 ? t : t.left(fin)).trimmed().toLower();
    if (cab.contains('\t') || ext == QLatin1String("tsv"))
        return QStringLiteral("librarything");
    if (cab.startsWith("book id,") && cab.contains("exclusive shelf"))
        return QStringLiteral("goodreads");
    if (cab.startsWith("book id,title,author"))
        return QStringLiteral("goodreads");
    // The split ignores quoting, so a header cell written as "title" keeps its quotes and does not
    // match here. Only a .csv name then still gives csv.
    const QList<QByteArray> cols = cab.split(',');
    if (cols.contains("title") && cols.contains("authors"))
        return QStringLiteral("csv");
    if (ext == QLatin1String("csv"))
        return QStringLiteral("csv");
    return {};
}

LecturaImportacion leerArchivoImportacion(const QString &ruta, const QString &formato, QString *usado)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(tr("No se puede abrir %1: %2").arg(ruta, f.errorString()).toStdString());
    // Read whole and split in memory: a bigger file is no export of a library.
    if (f.size() > kMaxBytesImportacion)
        throw std::runtime_error(tr("%1 pasa de %2 MB: no es una exportación de libros y no se importa.")
                                     .arg(ruta).arg(kMaxBytesImportacion >> 20).toStdString());
    QString fmt = formato.trimmed().toLower();
    if (fmt.isEmpty()) {
        // peek does not move the read position, so the reader still gets the whole file from its
        // start.
        fmt = detectarFormato(f.peek(8192), ruta);
        if (fmt.isEmpty())
            throw std::runtime_error(tr("No se reconoce el formato de %1.").arg(ruta).toStdString());
    }
    std::unique_ptr<Importador> imp = importadorPara(fmt);
    if (!imp)
        throw std::runtime_error(tr("Formato de importación desconocido: %1").arg(fmt).toStdString());
    // usado is set only once a reader exists, so a thrown error leaves it unchanged.
    if (usado)
        *usado = fmt;
    return imp->leer(f);
}

} // namespace tomeo
