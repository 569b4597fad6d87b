// Hostile files through every reader, as `tomeo-cli import` meets them: each
// case ends in a plain refusal (exit 1, the catalogue file untouched) or in an
// import with its warnings and rejected rows (exit 0, audit clean), never in a
// signal, and in bounded memory (the peak of the worst case is printed). Big
// inputs are made on the fly; the soak cases live in bench/.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "exchange/FormatoCsv.h"

#include <zip.h>

#include <fcntl.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstring>
#include <functional>

// Declared so that execve can hand the child the test's own environment unchanged.
extern char **environ;

namespace {

// Header row of the program's own CSV with its 22 columns; year, edition, pages and price sit at
// indexes 4, 5, 6 and 8, the indexes checked after export. It ends in CRLF, so chopped(2) is used
// to append more column names.
const QByteArray kCab = "title,authors,editorial,language,year,edition,pages,isbn,price,date added,read,rating,started,"
                        "finished,subject,collection,classification,group,origin,location,notes,contained\r\n";
// Goodreads header with 14 columns in CRLF; a data row's fields line up with these names by
// position.
const QByteArray kGoodreads = "Book Id,Title,Author,Author l-f,Additional Authors,ISBN,ISBN13,My Rating,Publisher,"
                              "Number of Pages,Year Published,Date Read,Date Added,Exclusive Shelf\r\n";
// LibraryThing header with six tab-separated columns ending in a bare LF, so chopped(1) strips its
// line end.
const QByteArray kLibraryThing = "Book Id\tTitle\tPrimary Author\tPage Count\tDate\tEntry Date\n";
const QByteArray kTellicoCsv = "Title,Author,ISBN#,Pages,Publication Year\n";

// Builds `veces` copies of `trozo` back to back, so repetir("ab", 3) gives "ababab" and zero or
// fewer copies give an empty array. The size is reserved once so a million-row input is not
// regrown again and again, and the product is taken in qsizetype rather than int.
QByteArray repetir(const QByteArray &trozo, int veces)
{
    QByteArray r;
    r.reserve(trozo.size() * qsizetype(veces));
    for (int i = 0; i < veces; ++i)
        r += trozo;
    return r;
}

// Wraps the entries in a minimal Tellico document. `antes` lands between the XML declaration and
// the root element, the only place a DOCTYPE with entity declarations can go.
QByteArray tellico(const QByteArray &entradas, const QByteArray &antes = {})
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + antes
           + "<tellico xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\"><collection type=\"2\" title=\"L\">"
           + entradas + "</collection></tellico>\n";
}

// A zip of named members; a member given as a size only is that many zeros,
// produced while the zip is written (a bomb needs no memory to be made).
struct Miembro
{
    // `nombre` is the member's path inside the archive, stored as given. `datos` is its content
    // unless `ceros` is nonzero.
    QByteArray nombre, datos;
    // Nonzero means the member is this many zero bytes and `datos` is ignored.
    zip_uint64_t ceros = 0;
};

struct Ceros
{
    // Bytes to produce in all, and how many have been handed out so far.
    zip_uint64_t total, hechos = 0;
};

// libzip callback source that streams zeros. READ gives min(requested, remaining): with total 10,
// hechos 8 and largo 4 it writes 2 zeros, and the next READ returns 0, which ends the stream. OPEN
// resets the count so a second pass starts over. STAT reports the full uncompressed size up front.
// FREE deletes the state allocated in escribirZip, so the source owns it.
zip_int64_t fuenteCeros(void *estado, void *datos, zip_uint64_t largo, zip_source_cmd_t orden)
{
    auto *c = static_cast<Ceros *>(estado);
    switch (orden) {
    case ZIP_SOURCE_OPEN: c->hechos = 0; return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t n = std::min(largo, c->total - c->hechos);
        std::memset(datos, 0, n);
        c->hechos += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE: return 0;
    case ZIP_SOURCE_STAT: {
        auto *st = static_cast<zip_stat_t *>(datos);
        zip_stat_init(st);
        st->size = c->total;
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_FREE: delete c; return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default: return 0;
    }
}

// Creates or truncates the archive, then adds one source per member. libzip reads and compresses
// the data only in zip_close, so the zero sources run there and the buffers in `miembros` must
// stay alive until then. Returns true only if every add and the final close succeed.
bool escribirZip(const QString &ruta, const QList<Miembro> &miembros)
{
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return false;
    for (const Miembro &m : miembros) {
        // A zero-size member picks the streaming source, so a member of hundreds of MiB never
        // exists in the test's memory.
        zip_source_t *s = m.ceros ? zip_source_function(z, fuenteCeros, new Ceros{m.ceros})
                                  : zip_source_buffer(z, m.datos.constData(), zip_uint64_t(m.datos.size()), 0);
        // Names are stored as UTF-8 exactly as given, so "../" and absolute paths reach the
        // archive verbatim.
        if (!s || zip_file_add(z, m.nombre.constData(), s, ZIP_FL_ENC_UTF_8) < 0)
            return false;
    }
    return zip_close(z) == 0;
}

struct Corrida
{
    // `rc` stays -1 when fork fails or the child dies by a signal; `senal` is then the signal
    // number.
    int rc = -1, senal = 0;
    long picoKb = 0; // peak resident memory
    QString salida;  // stdout and stderr together
};

// tomeo-cli with `args`, its peak memory taken from the kernel's account.
Corrida correr(const QStringList &args, const QString &carpeta)
{
    // The binary's path is pasted together at compile time from the TOMEO_BUILD_DIR string
    // literal.
    const QByteArray cli = TOMEO_BUILD_DIR "/tomeo-cli";
    const QByteArray salida = QFile::encodeName(carpeta + QStringLiteral("/salida.txt"));
    // argv holds raw pointers into these arrays, so `a` must outlive execve, which it does because
    // both live in this scope.
    QList<QByteArray> a{cli};
    for (const QString &s : args)
        a << QFile::encodeName(s);
    std::vector<char *> argv;
    for (QByteArray &s : a)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    // fork, not vfork: a child sharing the test's memory until exec would be
    // charged the test's own peak.
    Corrida c;
    const pid_t pid = fork();
    if (pid < 0)
        return c;
    // In the child, one file receives both stdout and stderr, so warnings and refusals are
    // searched in a single text.
    if (pid == 0) {
        const int fd = open(salida.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        // Only returns on failure; the child then exits with 127 through _exit, skipping the
        // copied process's destructors and atexit handlers.
        execve(cli.constData(), argv.data(), environ);
        _exit(127);
    }
    int estado = 0;
    rusage uso{};
    // wait4 gives the exit status and the child's resource usage in one call; ru_maxrss is the
    // child's peak resident size in KiB on Linux.
    wait4(pid, &estado, 0, &uso);
    c.picoKb = uso.ru_maxrss;
    if (WIFSIGNALED(estado))
        c.senal = WTERMSIG(estado);
    else
        c.rc = WEXITSTATUS(estado);
    // The captured output is read back after the child has ended; a file that cannot be opened
    // yields empty output.
    QFile f(QString::fromLocal8Bit(salida));
    f.open(QIODevice::ReadOnly);
    c.salida = QString::fromUtf8(f.readAll());
    return c;
}

// Whole file as bytes, or empty if it cannot be opened.
QByteArray bytesDe(const QString &ruta)
{
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

using Generador = std::function<bool(const QString &ruta)>;

// True only when every byte was written.
bool escribir(const QString &ruta, const QByteArray &b)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// The bytes are made when the case runs, not when the table is built, so the
// test's own memory stays small whatever the inputs weigh.
#define bytes(...) Generador([=](const QString &ruta_) { return escribir(ruta_, __VA_ARGS__); })

} // namespace

// Lets the data table store a std::function column, read back by QFETCH.
Q_DECLARE_METATYPE(Generador)

class TstHostiles : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Each case copies this file instead of running init again, so no case sees another's imports.
    QString m_base;     // an empty catalogue every case starts from
    long m_pico = 0;    // the worst case's peak, in KiB
    QString m_peor;

private slots:
    // Runs `tomeo-cli init` once to create the empty catalogue that every case copies.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_base = m_dir.filePath(QStringLiteral("base.gdb"));
        const Corrida c = correr({QStringLiteral("init"), m_base}, m_dir.path());
        QVERIFY2(c.rc == 0, qPrintable(c.salida));
    }

    // One row per hostile input: file name, generator, expected exit code and a phrase the output
    // must contain.
    void lectores_data()
    {
        QTest::addColumn<QString>("archivo");   // its name (the format is recognised from it and its bytes)
        QTest::addColumn<Generador>("generar");
        QTest::addColumn<int>("rc");            // 1: refused, the catalogue untouched; 0: imported, audit clean
        QTest::addColumn<QString>("dice");      // what the output must say (Castilian)

        // Our CSV.
        QTest::newRow("csv truncated") << "a.csv" << bytes(kCab + "T,Ana\r\n\"Cortado a me") << 0 << "Comillas sin cerrar";
        QTest::newRow("csv invalid UTF-8") << "a.csv" << bytes(kCab + "T\xff\xfe\xc3,Ana\r\n") << 0 << "Latin-1";
        // The NULs are written as '~' and replaced afterwards, because a C string literal stops at
        // its first NUL when turned into a QByteArray.
        QTest::newRow("csv NUL and controls") << "a.csv" << bytes(kCab + QByteArray("T~t\x01ulo,A~na,,,,,,,,,,,,,,,,,,,n~o\x1b\r\n").replace('~', '\0')) << 0 << "Libros que se importarán: 1 de 1";
        // 50 << 20 is 52428800 bytes of 'a' in the title field.
        QTest::newRow("csv 50 MB field") << "a.csv" << bytes(kCab + QByteArray(50 << 20, 'a') + ",Ana\r\n") << 0 << "el resto se guarda en las notas";
        // The header loses its CRLF so 100000 extra names attach to it. The row "T,Ana" plus 20
        // commas fills exactly the 22 known columns, then 100000 more values follow, 100022 fields
        // in all.
        QTest::newRow("csv 100000 columns")
            << "a.csv" << bytes(kCab.chopped(2) + repetir(",c", 100000) + "\r\nT,Ana" + repetir(",", 20) + repetir(",v", 100000) + "\r\n")
            << 0 << "lo que no cabe se lista aparte";
        // The quote opening the first row never closes, so it swallows the next row and 1000
        // doubled quotes, each of which counts as an escaped quote inside the field.
        QTest::newRow("csv unclosed quotes") << "a.csv" << bytes(kCab + "\"T,Ana\r\nU,Eva\r\n" + repetir("\"\"", 1000)) << 0 << "Comillas sin cerrar";
        QTest::newRow("csv text after a closing quote") << "a.csv" << bytes(kCab + "\"Libro sin cerrar,Autor\"Ana\"\r\nU,Eva\r\n") << 0 << "Texto tras las comillas";
        // A million rows is beyond the 200000 named in the refusal, so the whole file is refused
        // with exit 1.
        QTest::newRow("csv 1000000 rows") << "a.csv" << bytes(kCab + repetir("T,Ana\r\n", 1000000)) << 1 << "más de 200000";
        // By header position each value lands in price (index 8), except row F, which puts 99999,
        // INT_MAX and 99999999999 into year, edition and pages. Row G's price is above the
        // 99999999.99 ceiling checked after export.
        QTest::newRow("csv out-of-range numbers")
            << "a.csv"
            << bytes(kCab + "A,Ana,,,,,,,inf\r\nB,Ana,,,,,,,1e308\r\nC,Ana,,,,,,,1e308\r\nD,Ana,,,,,,,nan\r\nE,Ana,,,,,,,-5\r\n"
                            "F,Ana,,,99999,2147483647,99999999999\r\nG,Ana,,,,,,,100000000\r\n")
            << 0 << "fuera de lo que el catálogo admite";
        // February 30, month 13 and a zero date are each reported as an invalid value while the
        // rows still import.
        QTest::newRow("csv impossible dates")
            << "a.csv" << bytes(kCab + "A,Ana,,,,,,,,2023-02-30,yes,,2023-13-01,0000-00-00\r\nB,Ana,,,,,,,,9999-12-31\r\n")
            << 0 << "valor no válido";
        // Goodreads.
        QTest::newRow("goodreads truncated") << "g.csv" << bytes(kGoodreads + "1,T,Ana,\"Ana") << 0 << "Comillas sin cerrar";
        // Goodreads uses the same CSV handling, so the same Latin-1 fallback message is expected.
        QTest::newRow("goodreads invalid UTF-8 and NUL") << "g.csv" << bytes(kGoodreads + QByteArray("1,T\xff~x,Ana,,,,,,,,,,,read\r\n").replace('~', '\0')) << 0 << "Latin-1";
        QTest::newRow("goodreads 1000000 rows") << "g.csv" << bytes(kGoodreads + repetir("1,T,Ana,,,,,,,,,,,read\r\n", 1000000)) << 1 << "más de 200000";
        // By position, 9 is My Rating, 99999999999 the pages, 2147483647 the year, and the two
        // slash dates are Date Read and Date Added.
        QTest::newRow("goodreads out-of-range numbers and dates")
            << "g.csv" << bytes(kGoodreads + "1,T,Ana,,,,,9,,99999999999,2147483647,2023/02/30,2023/13/45,read\r\n") << 0 << "fuera de lo que el catálogo admite";
        QTest::newRow("goodreads 50 MB field") << "g.csv" << bytes(kGoodreads + "1," + QByteArray(50 << 20, 'a') + ",Ana,,,,,,,,,,,read\r\n") << 0 << "el resto se guarda en las notas";
        QTest::newRow("goodreads 100000 columns")
            << "g.csv" << bytes(kGoodreads.chopped(2) + repetir(",c", 100000) + "\r\n1,T,Ana,,,,,,,,,,,read" + repetir(",v", 100000) + "\r\n")
            << 0 << "lo que no cabe se lista aparte";
        // LibraryThing.
        QTest::newRow("librarything tsv truncated") << "l.tsv" << bytes(kLibraryThing + "1\tT\tAna\t\t\t\n2\tU\tEv") << 0 << "La fila tiene 3 campos";
        QTest::newRow("librarything tsv 50 MB field")
            << "l.tsv" << bytes(kLibraryThing + "1\t" + QByteArray(50 << 20, 'a') + "\tAna\t\t\t\n") << 0 << "el resto se guarda en las notas";
        QTest::newRow("librarything tsv 1000000 rows") << "l.tsv" << bytes(kLibraryThing + repetir("1\tT\tAna\t\t\t\n", 1000000)) << 1 << "más de 200000";
        // Page Count 999999999, Date 98765 and an Entry Date of February 30.
        QTest::newRow("librarything tsv out-of-range numbers and dates")
            << "l.tsv" << bytes(kLibraryThing + "1\tT\tAna\t999999999\t98765\t2023-02-30\n") << 0 << "fuera de lo que el catálogo admite";
        QTest::newRow("librarything tsv 100000 columns")
            << "l.tsv" << bytes(kLibraryThing.chopped(1) + repetir("\tc", 100000) + "\n1\tT\tAna\t\t\t" + repetir("\tv", 100000) + "\n") << 0 << "lo que no cabe se lista aparte";
        QTest::newRow("librarything tsv invalid UTF-8 and NUL")
            << "l.tsv" << bytes(kLibraryThing + QByteArray("1\tT\xff~x\tAna\t\t\t\n").replace('~', '\0')) << 0 << "Latin-1";
        // A JSON parse failure refuses the whole file, unlike CSV, where a broken row still lets
        // the rest import with a warning.
        QTest::newRow("librarything json truncated") << "l.json" << bytes("{\"1\":{\"title\":\"T\",\"primaryauthor\":\"An") << 1 << "JSON";
        QTest::newRow("librarything json nested 100000 deep") << "l.json" << bytes(repetir("[", 100000) + repetir("]", 100000)) << 1 << "JSON";
        // "[" plus 999999 "{}," and a final "{}" gives exactly 1000000 elements.
        QTest::newRow("librarything json 1000000 entries") << "l.json" << bytes("[" + repetir("{},", 999999) + "{}]") << 1 << "más de 200000";
        QTest::newRow("librarything json out-of-range")
            << "l.json" << bytes("{\"1\":{\"title\":\"T\",\"primaryauthor\":\"Ana\",\"pages\":\"999999999\",\"date\":\"98765\",\"entrydate\":\"2023-02-30\"}}")
            << 0 << "fuera de lo que el catálogo admite";
        // Tellico XML.
        const QByteArray entrada = "<entry id=\"1\"><title>T</title><authors><author>Ana</author></authors></entry>";
        // Cutting the document after 150 bytes leaves its elements unclosed.
        QTest::newRow("tellico truncated") << "t.xml" << bytes(tellico(entrada).left(150)) << 1 << "XML de Tellico";
        QTest::newRow("tellico invalid UTF-8 and NUL")
            << "t.xml" << bytes(tellico(QByteArray("<entry id=\"1\"><title>T\xff~</title></entry>").replace('~', '\0'))) << 1 << "XML de Tellico";
        // Deep nesting inside an entry refuses the file, while the same nesting outside any entry
        // (next row) imports nothing and succeeds.
        QTest::newRow("tellico nested 100000 deep in an entry")
            << "t.xml" << bytes(tellico("<entry id=\"1\">" + repetir("<a>", 100000) + repetir("</a>", 100000) + "</entry>")) << 1 << "niveles";
        QTest::newRow("tellico nested 100000 deep outside")
            << "t.xml" << bytes(tellico(repetir("<a>", 100000) + repetir("</a>", 100000))) << 0 << "Libros que se importarán: 0 de 0";
        // Each level holds ten references to the one below, so l9 would expand "ja" to 2 × 10^9
        // bytes; the reader must refuse rather than expand it.
        QTest::newRow("tellico billion laughs")
            << "t.xml"
            << bytes(tellico("<entry id=\"1\"><title>&l9;</title><authors><author>Ana</author></authors></entry>",
                             "<!DOCTYPE tellico [<!ENTITY l0 \"ja\">" + [] {
                                 // Immediately invoked lambda that builds the nine nested entity
                                 // declarations inline.
                                 QByteArray d;
                                 for (int i = 1; i <= 9; ++i)
                                     d += "<!ENTITY l" + QByteArray::number(i) + " \"" + repetir("&l" + QByteArray::number(i - 1) + ";", 10) + "\">";
                                 return d;
                             }() + "]>"))
            << 1 << "XML de Tellico";
        // Never resolved: the title keeps only its own text.
        QTest::newRow("tellico external entity")
            << "t.xml"
            << bytes(tellico("<entry id=\"1\"><title>T &x;</title><authors><author>Ana</author></authors></entry>",
                             "<!DOCTYPE tellico [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"))
            << 0 << "Libros que se importarán: 1 de 1";
        // A 50 MiB title is cut, and the rest of the text is kept in the notes.
        QTest::newRow("tellico 50 MB field")
            << "t.xml" << bytes(tellico("<entry id=\"1\"><title>" + QByteArray(50 << 20, 'a') + "</title><authors><author>Ana</author></authors></entry>"))
            << 0 << "el resto se guarda en las notas";
        QTest::newRow("tellico 100000 fields in an entry")
            << "t.xml" << bytes(tellico("<entry id=\"1\"><title>T</title><authors><author>Ana</author></authors>" + repetir("<campo>v</campo>", 100000) + "</entry>"))
            << 0 << "lo que no cabe se lista aparte";
        // The same entry repeated a million times crosses the 200000 limit.
        QTest::newRow("tellico 1000000 entries") << "t.xml" << bytes(tellico(repetir(entrada, 1000000))) << 1 << "más de 200000";
        // The 400-digit price overflows every integer type; pages, year and a February 30 date are
        // out of range too.
        QTest::newRow("tellico out-of-range numbers and dates")
            << "t.xml"
            << bytes(tellico("<entry id=\"1\"><title>T</title><authors><author>Ana</author></authors><pur_price>" + QByteArray(400, '9')
                             + "</pur_price><pages>999999999</pages><pub_year>99999</pub_year><cdate><year>2023</year><month>2</month>"
                               "<day>30</day></cdate></entry>"))
            << 0 << "fuera de lo que el catálogo admite";
        // Tellico CSV.
        QTest::newRow("tellico csv truncated") << "t.csv" << bytes(kTellicoCsv + "T,\"Ana") << 0 << "Comillas sin cerrar";
        QTest::newRow("tellico csv invalid UTF-8 and NUL")
            << "t.csv" << bytes(kTellicoCsv + QByteArray("T\xff~x,Ana,,,\n").replace('~', '\0')) << 0 << "Latin-1";
        QTest::newRow("tellico csv 1000000 rows") << "t.csv" << bytes(kTellicoCsv + repetir("T,Ana,,,\n", 1000000)) << 1 << "más de 200000";
        // By header position, 999999999 is Pages and 99999 is Publication Year.
        QTest::newRow("tellico csv out-of-range numbers")
            << "t.csv" << bytes(kTellicoCsv + "T,Ana,,999999999,99999\n") << 0 << "fuera de lo que el catálogo admite";
        // BibTeX.
        QTest::newRow("bibtex unclosed braces")
            << "b.bib" << bytes("@book{a, title = {T, author = {Ana}\n@book{b, title = {U}, author = {Eva}}\n") << 0
            << "Llaves o comillas sin cerrar";
        // The output must name the 64-level limit, yet the entry still imports.
        QTest::newRow("bibtex nested 100000 deep")
            << "b.bib" << bytes("@book{a, title = " + repetir("{", 100000) + repetir("}", 100000) + "}\n") << 0 << "64 niveles";
        QTest::newRow("bibtex 50 MB field")
            << "b.bib" << bytes("@book{a, author = {Ana}, title = {" + QByteArray(50 << 20, 'a') + "}}\n") << 0 << "se corta";
        QTest::newRow("bibtex invalid UTF-8 and NUL")
            << "b.bib" << bytes(QByteArray("@book{a, title = {T\xff~x}, author = {Ana}}\n").replace('~', '\0')) << 0 << "Latin-1";
        // l0 has 10 characters and each macro joins two copies of the one before, so l199 would be
        // 10 × 2^199 characters; the text is built in a loop, hence no bytes() here.
        QTest::newRow("bibtex macros doubling themselves") << "b.bib" << Generador([](const QString &r) {
            QByteArray d = "@string{l0 = {jajajajaja}}\n";
            for (int i = 1; i < 200; ++i)
                d += "@string{l" + QByteArray::number(i) + " = l" + QByteArray::number(i - 1) + " # l" + QByteArray::number(i - 1) + "}\n";
            return escribir(r, d + "@book{a, title = l199}\n");
        }) << 1 << "millones de caracteres";
        QTest::newRow("bibtex 1000000 entries") << "b.bib" << bytes(repetir("@book{a, title = {T}}\n", 1000000)) << 1 << "más de 200000";
        QTest::newRow("bibtex out-of-range numbers")
            << "b.bib" << bytes("@book{a, title = {T}, year = {99999}, pages = {999999999}, edition = {2147483647}}\n") << 0
            << "fuera de lo que el catálogo admite";
        // A price as text is read whole: "1e308" is out of range, not 1.
        QTest::newRow("tellico price 1e308 as text")
            << "t.xml"
            << bytes(tellico("<entry id=\"1\"><title>T</title><authors><author>Ana</author></authors><pur_price>1e308</pur_price></entry>"
                             "<entry id=\"2\"><title>U</title><authors><author>Ana</author></authors><pur_price>EUR 1e308</pur_price></entry>"))
            << 0 << "precio = 1e+308 está fuera de lo que el catálogo admite";
        // Tellico zips.
        QTest::newRow("zip ../ and absolute names")
            << "z.tc" << Generador([=](const QString &r) {
                   // `[=]` copies `entrada` into the lambda, so it stays valid after lectores_data
                   // returns. Neither member is named exactly tellico.xml.
                   return escribirZip(r, {{"../../tellico.xml", tellico(entrada)}, {"/tmp/tellico.xml", tellico(entrada)}});
               }) << 1 << "no contiene tellico.xml";
        // 200 << 20 zeros, 209715200 bytes, compress to very little but exceed the unpacked-size
        // limit.
        QTest::newRow("zip bomb") << "z.tc" << Generador([](const QString &r) {
            return escribirZip(r, {{"tellico.xml", {}, zip_uint64_t(200) << 20}});
        }) << 1 << "demasiado grande";
        // 120 MiB passes the size check, so the refusal comes from the zeros not being XML; the
        // limit therefore lies between 120 and 200 MiB.
        QTest::newRow("zip bomb under the limit") << "z.tc" << Generador([](const QString &r) {
            return escribirZip(r, {{"tellico.xml", {}, zip_uint64_t(120) << 20}});
        }) << 1 << "XML de Tellico";
        // Each member is empty, and none is named tellico.xml.
        QTest::newRow("zip 70000 members") << "z.tc" << Generador([=](const QString &r) {
            QList<Miembro> m;
            for (int i = 0; i < 70000; ++i)
                m.append({QByteArray::number(i), {}});
            return escribirZip(r, m);
        }) << 1 << "no contiene tellico.xml";
        // A valid archive of 100 entries is rewritten with only its first half, so the directory
        // at the end of the zip is lost.
        QTest::newRow("zip truncated") << "z.tc" << Generador([=](const QString &r) {
            if (!escribirZip(r, {{"tellico.xml", tellico(repetir(entrada, 100))}}))
                return false;
            const QByteArray b = bytesDe(r);
            QFile f(r);
            return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b.left(b.size() / 2)) > 0;
        }) << 1 << "zip";
    }

    // Each case builds its input, imports it into a fresh copy of the empty catalogue and checks
    // exit code, signal, message and peak memory. An accepted import is then audited and exported
    // to check the stored values.
    void lectores()
    {
        QFETCH(QString, archivo);
        QFETCH(Generador, generar);
        QFETCH(int, rc);
        QFETCH(QString, dice);
        const QString ruta = m_dir.filePath(archivo);
        QVERIFY(generar(ruta));
        const QString cat = m_dir.filePath(QStringLiteral("cat.gdb"));
        // QFile::copy does not overwrite an existing file, so the previous case's catalogue is
        // removed first.
        QFile::remove(cat);
        QVERIFY(QFile::copy(m_base, cat));
        // Snapshot used to prove a refusal left the catalogue byte for byte unchanged.
        const QByteArray antes = bytesDe(cat);

        const Corrida c = correr({QStringLiteral("import"), cat, ruta, QStringLiteral("--with-duplicates"),
                                  QStringLiteral("--lang"), QStringLiteral("es")}, m_dir.path());
        // The input is deleted at once so files of tens of MiB do not pile up in the temporary
        // folder.
        QFile::remove(ruta);
        // Only the first 2000 characters go into failure messages, since some outputs echo huge
        // fields.
        const QString que = c.salida.left(2000);
        // Checked before the exit code, which stays -1 after a signal and would hide the real
        // cause.
        QVERIFY2(c.senal == 0, qPrintable(QStringLiteral("signal %1: %2").arg(c.senal).arg(que)));
        QVERIFY2(c.rc == rc, qPrintable(QStringLiteral("rc %1: %2").arg(c.rc).arg(que)));
        QVERIFY2(c.salida.contains(dice), qPrintable(que));
        // The external entity names a system file whose text would contain "root:", so its absence
        // shows the entity was not resolved.
        QVERIFY2(!c.salida.contains(QStringLiteral("root:")), qPrintable(que));
        qInfo("%s: peak %ld MiB", QTest::currentDataTag(), c.picoKb / 1024);
        if (c.picoKb > m_pico) {
            m_pico = c.picoKb;
            m_peor = QString::fromUtf8(QTest::currentDataTag());
        }
        // picoKb is in KiB, so the ceiling is 768 MiB.
        QVERIFY2(c.picoKb < 768 * 1024, qPrintable(QStringLiteral("peak %1 MiB").arg(c.picoKb / 1024)));
        if (rc != 0) {
            QVERIFY(bytesDe(cat) == antes);
            return;
        }
        // Imported: what went in audits clean and holds no control character
        // but the line breaks and tabs of notes.
        const Corrida check = correr({QStringLiteral("check"), cat}, m_dir.path());
        // `tomeo-cli check` must pass on whatever the import wrote.
        QVERIFY2(check.rc == 0, qPrintable(check.salida));
        const QString csv = m_dir.filePath(QStringLiteral("salida.csv"));
        QFile::remove(csv);
        const Corrida exp = correr({QStringLiteral("export"), cat, csv, QStringLiteral("--format"), QStringLiteral("csv")}, m_dir.path());
        QVERIFY2(exp.rc == 0, qPrintable(exp.salida));
        const QByteArray exportado = bytesDe(csv);
        // Bytes of UTF-8 sequences are negative as char but 128 or more as uchar, so only real
        // control characters fail.
        for (char ch : exportado)
            QVERIFY2(uchar(ch) >= 32 || ch == '\r' || ch == '\n' || ch == '\t', qPrintable(QString::fromUtf8(exportado.left(500))));
        // Year, edition, pages and price within what the entry window takes.
        const QList<QStringList> filas = tomeo::partirCsv(QString::fromUtf8(exportado)).filas;
        for (qsizetype i = 1; i < filas.size(); ++i) {
            // Indexes 4, 5 and 6 are year, edition and pages in the exported column order.
            for (int col : {4, 5, 6})
                QVERIFY2(filas[i][col].isEmpty() || filas[i][col].toInt() <= 999999, qPrintable(filas[i].join(u',')));
            bool ok = true;
            // An empty price counts as 0; any other text must parse as a number.
            const double precio = filas[i][8].isEmpty() ? 0 : filas[i][8].toDouble(&ok);
            QVERIFY2(ok && precio >= 0 && precio <= 99999999.99, qPrintable(filas[i].join(u',')));
        }
    }

    // The refusals and warnings in the other interface language.
    void enIngles()
    {
        const QString json = m_dir.filePath(QStringLiteral("e.json")), csv = m_dir.filePath(QStringLiteral("e.csv"));
        // 200001 "{}," and one "{}" make 200002 elements, just past the limit.
        QVERIFY(escribir(json, "[" + repetir("{},", 200001) + "{}]"));
        QVERIFY(escribir(csv, kCab + "A,Ana,,,,,,,inf\r\n"));
        const QString cat = m_dir.filePath(QStringLiteral("cat.gdb"));
        QFile::remove(cat);
        QVERIFY(QFile::copy(m_base, cat));
        // The refused JSON import leaves `cat` unchanged, so the same copy serves the next run.
        Corrida c = correr({QStringLiteral("import"), cat, json, QStringLiteral("--lang"), QStringLiteral("en")}, m_dir.path());
        QVERIFY2(c.rc == 1 && c.salida.contains(QStringLiteral("more than 200000 rows or books")), qPrintable(c.salida));
        // A dry run, so the English price warning is shown and nothing is written.
        c = correr({QStringLiteral("import"), cat, csv, QStringLiteral("--dry-run"), QStringLiteral("--lang"), QStringLiteral("en")},
                   m_dir.path());
        QVERIFY2(c.rc == 0 && c.salida.contains(QStringLiteral("price = inf is outside what the catalogue takes")), qPrintable(c.salida));
    }

    // The command line's preview in the interface language, every label; the
    // authors it will create, the ones it takes as already there, the names
    // kept as written.
    void vistaPreviaEnElIdioma()
    {
        const QString csv = m_dir.filePath(QStringLiteral("p.csv"));
        // Row B quotes its author because of the comma; row C puts "Français" in the language
        // column.
        QVERIFY(escribir(csv, kCab + "A,Gabriel García Márquez\r\nB,\"garcía márquez, Gabriel\"\r\nC,Ana Pérez,,Français\r\n"));
        const QString cat = m_dir.filePath(QStringLiteral("cat.gdb"));
        QFile::remove(cat);
        QVERIFY(QFile::copy(m_base, cat));
        Corrida c = correr({QStringLiteral("import"), cat, csv, QStringLiteral("--dry-run"), QStringLiteral("--lang"), QStringLiteral("es")},
                           m_dir.path());
        QVERIFY2(c.rc == 0, qPrintable(c.salida));
        // Each Spanish label must appear: the two spellings of one author count as a single new
        // author, and only the form without a comma is listed as having no known surname.
        for (const char *dice : {"Formato: csv", "Libros que se importarán: 3 de 3",
                                 "Autores nuevos (2): Gabriel García Márquez; Ana Pérez",
                                 "sin saber cuál es el apellido (1): Gabriel García Márquez", "Idiomas nuevos (1): Francés",
                                 "Prueba: no se ha escrito nada."})
            QVERIFY2(c.salida.contains(QString::fromUtf8(dice)), qPrintable(QString::fromUtf8(dice) + QStringLiteral("\n") + c.salida));
        // Lowercase English fragments must not leak into the Spanish run.
        for (const char *ingles : {"format:", "books:", "new ", "dry run"})
            QVERIFY2(!c.salida.contains(QLatin1String(ingles)), qPrintable(c.salida));
        // The Spanish run was a dry run, so the catalogue is still empty for the English one.
        c = correr({QStringLiteral("import"), cat, csv, QStringLiteral("--dry-run"), QStringLiteral("--lang"), QStringLiteral("en")},
                   m_dir.path());
        for (const char *dice : {"Format: csv", "Books to be imported: 3 of 3", "New authors (2):", "New languages (1): French",
                                 "Dry run: nothing written."})
            QVERIFY2(c.salida.contains(QString::fromUtf8(dice)), qPrintable(QString::fromUtf8(dice) + QStringLiteral("\n") + c.salida));
    }

    // Reports which case reached the highest peak, in MiB.
    void cleanupTestCase() { qInfo("worst case: %s, peak %ld MiB", qPrintable(m_peor), m_pico / 1024); }
};

// Runs with a QCoreApplication, since the test needs no GUI.
QTEST_GUILESS_MAIN(TstHostiles)
#include "tst_hostiles.moc"
