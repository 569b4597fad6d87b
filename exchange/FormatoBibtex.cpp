/*
 * Turns a list of imported books into BibTeX or BibLaTeX @book entries, written in UTF-8 to a
 * device. escribirBibtex builds each key from raizClave and the year, and adds fields through
 * campo, which skips empty values. Text passes through escaparBibtex, or through tituloBibtex for
 * titles. Entries gather in a buffer that is written whenever it passes 65536 characters and once
 * at the end. A short write throws std::runtime_error, and whatever was already written stays on
 * the device.
 */
#include "exchange/FormatoBibtex.h"
#include "exchange/Isbn.h"

#include <QIODevice>
#include <QSet>
#include <stdexcept>

namespace tomeo {

QString escaparBibtex(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    // The previous input character. It starts null, so a first '-' or quote never gets a group
    // before it.
    QChar antes;
    for (QChar ch : texto) {
        // TeX joins -- and --- into dashes, '' and `` into quotes, ?` and !`
        // into ¿ and ¡: an empty group between keeps the characters typed.
        if ((ch == u'-' && antes == u'-') || (ch == u'\'' && antes == u'\'')
            || (ch == u'`' && (antes == u'`' || antes == u'?' || antes == u'!')))
            r += QStringLiteral("{}");
        // antes keeps the raw character, not its escape. So "--" becomes "-{}-" and "?`" becomes
        // "?{}`".
        antes = ch;
        switch (ch.unicode()) {
        case '\\': r += QStringLiteral("\\textbackslash{}"); break;
        // BibTeX counts braces even after a backslash: a lone \{ would leave
        // the field open and swallow the entries after it.
        case '{': r += QStringLiteral("\\textbraceleft{}"); break;
        case '}': r += QStringLiteral("\\textbraceright{}"); break;
        case '%': r += QStringLiteral("\\%"); break;
        case '&': r += QStringLiteral("\\&"); break;
        case '$': r += QStringLiteral("\\$"); break;
        case '#': r += QStringLiteral("\\#"); break;
        case '_': r += QStringLiteral("\\_"); break;
        case '~': r += QStringLiteral("\\textasciitilde{}"); break;
        case '^': r += QStringLiteral("\\textasciicircum{}"); break;
        // Line breaks become spaces, so every field value stays on one line.
        case '\n': case '\r': r += QLatin1Char(' '); break;
        default: r += ch;
        }
    }
    return r;
}

namespace {

// "Borges, Jorge Luis" and "Jorge Luis Borges" give "borges" (the surname
// that BibTeX itself would take), ASCII letters only.
QString raizClave(const QString &autor)
{
    // With a comma, the surname is the part before it. Without one, it is the last space-separated
    // word, so "Jorge Luis Borges" gives "Borges". An empty author gives an empty surname.
    QString apellido = autor.contains(QLatin1Char(',')) ? autor.section(QLatin1Char(','), 0, 0)
                                                        : autor.section(QLatin1Char(' '), -1);
    QString r;
    // Decomposition splits an accented letter into its base letter and a combining mark. The mark
    // is above 127 and is dropped, so "Peña" gives "pena".
    for (QChar ch : apellido.normalized(QString::NormalizationForm_D))
        if (ch.unicode() < 128 && ch.isLetterOrNumber())
            r += ch.toLower();
    // This fallback applies when no ASCII letter or digit survives, as for a book with no author
    // or a surname in another script.
    return r.isEmpty() ? QStringLiteral("libro") : r;
}

// Appends one "  name = {value}," line. An empty value adds no field at all rather than an empty
// {}.
void campo(QString &s, const char *nombre, const QString &valor)
{
    if (!valor.isEmpty())
        s += QStringLiteral("  %1 = {%2},\n").arg(QLatin1String(nombre), valor);
}

} // namespace

QString tituloBibtex(const QString &titulo)
{
    QString r, llano;
    // llano gathers plain characters until a run of capitals is met. It is then written escaped
    // and unbraced, before the braced run.
    for (qsizetype i = 0; i < titulo.size();) {
        qsizetype j = i;
        while (j < titulo.size() && titulo[j].isUpper())
            ++j;
        // The first letter stays as it is in every style; a run of capitals
        // from it (an acronym, "NASA") is kept whole.
        if (j > i && (i > 0 || j - i > 1)) {
            r += escaparBibtex(llano) + QLatin1Char('{') + escaparBibtex(titulo.mid(i, j - i)) + QLatin1Char('}');
            llano.clear();
            i = j;
        } else {
            llano += titulo[i];
            ++i;
        }
    }
    return r + escaparBibtex(llano);
}

void escribirBibtex(QIODevice &salida, const QList<LibroImportado> &libros, bool biblatex)
{
    // Keys already used in this export. A repeated key gets a suffix.
    QSet<QString> claves;
    QString bloque;
    for (const LibroImportado &l : libros) {
        // The root is the surname plus the year when known, for example "borges1944". Without a
        // year it is just "borges".
        const QString raiz = raizClave(l.autores.value(0)) + (l.anoEdicion > 0 ? QString::number(l.anoEdicion) : QString());
        QString clave = raiz;
        // The first clash tries n = 1, that is 'a' + 1 = 'b', so a second "borges1944" becomes
        // "borges1944b". n from 1 to 25 gives b to z, and from 26 on a number is used. A suffixed
        // key that is already taken is skipped by the loop.
        for (int n = 1; claves.contains(clave); ++n)
            clave = raiz + (n <= 25 ? QString(QChar(u'a' + n)) : QString::number(n));
        claves.insert(clave);
        QString e = QStringLiteral("@book{%1,\n").arg(clave);
        QStringList autores;
        for (const QString &a : l.autores)
            autores << escaparBibtex(a);
        // Each name is escaped on its own, then the names are joined with BibTeX's " and ".
        campo(e, "author", autores.join(QStringLiteral(" and ")));
        campo(e, "title", tituloBibtex(l.titulo));
        campo(e, "publisher", escaparBibtex(l.editorial));
        campo(e, "year", l.anoEdicion > 0 ? QString::number(l.anoEdicion) : QString());
        campo(e, "edition", l.numEdicion > 0 ? QString::number(l.numEdicion) : QString());
        campo(e, biblatex ? "pagetotal" : "pages", l.numPaginas > 0 ? QString::number(l.numPaginas) : QString());
        campo(e, "isbn", escaparBibtex(l.isbn));
        campo(e, "language", escaparBibtex(l.idioma));
        QStringList nota;
        if (!l.contenidos.isEmpty()) {
            QStringList t;
            for (const LibroImportado::Contenido &c : l.contenidos)
                t << c.titulo;
            nota << QStringLiteral("Contains: ") + t.join(QStringLiteral("; "));
        }
        if (!l.notas.isEmpty())
            nota << l.notas;
        // The contents line and the notes are joined by ". " and escaped as one text, so line
        // breaks in the notes become spaces.
        campo(e, "note", escaparBibtex(nota.join(QStringLiteral(". "))));
        // Drops the comma after the last field. An entry with no field loses the comma after its
        // key instead, giving "@book{key" and then the closing brace.
        if (e.endsWith(QStringLiteral(",\n")))
            e.chop(2);
        e += QStringLiteral("\n}\n\n");
        bloque += e;
        // The buffer is written once it holds over 65536 characters, so memory stays bounded on a
        // large catalogue.
        if (bloque.size() > (1 << 16)) {
            const QByteArray b = bloque.toUtf8();
            if (salida.write(b) != b.size())
                throw std::runtime_error(salida.errorString().toStdString());
            bloque.clear();
        }
    }
    // Final write of whatever the loop left in the buffer, which may be only part of the last
    // block.
    const QByteArray b = bloque.toUtf8();
    if (salida.write(b) != b.size())
        throw std::runtime_error(salida.errorString().toStdString());
}

} // namespace tomeo
