// BibTeX / BibLaTeX: entries "@type{key, field = value, ...}" with values in
// braces, in quotes, numbers or @string macros joined by #; text outside the
// entries is a comment. Fields as the BibTeX and BibLaTeX manuals name them.
//
// Mapping (field names in any case):
//   title                → titulo (an entry without it is rejected)
//   author               → autores, split at "and"; "Last, First" kept,
//                          "First von Last" turned to "von Last, First", a
//                          braced name ({Real Academia Española}) kept whole;
//                          "others" → an "author: and others" line in notas
//   editor               → autores when there is no author, else to notas
//   publisher            → editorial
//   year, else date      → anoEdicion (the year of a BibLaTeX date)
//   edition              → numEdicion when it is a number, else to notas
//   pagetotal, else pages→ numPaginas when it is one number; a range
//                          (12--40) goes to notas
//   isbn                 → isbn
//   language, else langid→ idioma
//   keywords             → tema (the first); all of them to notas if several
//   note, annote         → the start of notas, as written
//   crossref             → an @incollection, @inbook or @inproceedings whose
//                          crossref names a volume of the file becomes one of
//                          that volume's contained titles (its authors, pages
//                          and other fields in its notes); without one, or
//                          when the volume is refused, it is a book of its own
//   every other field    → a "field: value" line in notas, then the entry
//                          type when it is not @book, then the citation key
// TeX in the values is read as text (textoDeTex). Bounds: braces nested more
// than 64 deep reject their entry, a value is cut at a million characters
// (with a warning), the whole of the values and macros may not pass 64
// million characters, and a file of more than kMaxRegistros entries is
// refused. An entry whose braces never close is rejected and the reading goes
// on at the next line that starts with @.
#include "exchange/ImportBibtex.h"
#include "exchange/ImportComun.h"

#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QStringDecoder>

#include <stdexcept>

namespace tomeo {

using namespace importacion;

namespace {

constexpr int kMaxNivel = 64;
constexpr qsizetype kMaxValor = qsizetype(1) << 20;
constexpr qsizetype kMaxTotal = qsizetype(64) << 20;
constexpr int kMaxMacros = 10000;

class Textos
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::ImportadorBibtex)
public:
    static QString llavesSinCerrar() { return tr("Llaves o comillas sin cerrar: la entrada no se puede leer"); }
    static QString profundo() { return tr("La entrada anida llaves a más de %1 niveles").arg(kMaxNivel); }
    static QString malFormada(QChar c) { return tr("Entrada mal formada: \"%1\" inesperado").arg(c); }
    static QString cortado(int linea, const QString &campo)
    {
        return tr("Línea %1: el campo %2 pasa de %3 caracteres; se corta").arg(linea).arg(campo).arg(kMaxValor);
    }
    static QString demasiado()
    {
        return tr("El archivo repite sus textos (@string) hasta más de %1 millones de caracteres: no se importa.")
            .arg(kMaxTotal >> 20);
    }
    static QString sinEntradas() { return tr("No es un archivo BibTeX: no tiene ninguna entrada @book, @article…"); }
};

struct Entrada
{
    int linea = 0;
    QString tipo, clave;
    QList<QPair<QString, QString>> campos; // name in lower case, value as TeX
    QString valor(const char *nombre) const
    {
        for (const auto &c : campos)
            if (c.first == QLatin1String(nombre))
                return c.second;
        return {};
    }
};

struct FalloEntrada
{
    QString motivo;
};

class Lector
{
public:
    Lector(const QString &t, LecturaImportacion &l) : m_t(t), m_lectura(l)
    {
        static const char *const meses[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                            "jul", "aug", "sep", "oct", "nov", "dec"};
        for (int i = 0; i < 12; ++i)
            m_macros.insert(QString::fromLatin1(meses[i]), QString::number(i + 1));
    }

    QList<Entrada> leer()
    {
        QList<Entrada> r;
        while (true) {
            const qsizetype arroba = m_t.indexOf(u'@', m_i);
            if (arroba < 0)
                break;
            m_i = arroba + 1;
            const qsizetype inicio = arroba;
            const int linea = lineaDe(arroba);
            try {
                Entrada e;
                e.linea = linea;
                if (leerEntrada(e)) {
                    if (r.size() >= kMaxRegistros)
                        throw std::runtime_error(importacion::Textos::demasiadosRegistros().toStdString());
                    r.append(std::move(e));
                }
            } catch (const FalloEntrada &f) {
                m_lectura.rechazadas.append(FilaRechazada{linea, f.motivo});
                // Go on at the next line that starts with @.
                qsizetype j = inicio + 1;
                while (true) {
                    j = m_t.indexOf(u'\n', j);
                    if (j < 0) {
                        m_i = m_t.size();
                        break;
                    }
                    ++j;
                    while (j < m_t.size() && (m_t[j] == u' ' || m_t[j] == u'\t'))
                        ++j;
                    if (j < m_t.size() && m_t[j] == u'@') {
                        m_i = j;
                        break;
                    }
                }
            }
        }
        return r;
    }

private:
    int lineaDe(qsizetype pos)
    {
        // Positions only move forward but after a rejected entry, which may
        // step back: count again from the start then.
        if (pos < m_posLinea) {
            m_posLinea = 0;
            m_linea = 1;
        }
        m_linea += int(QStringView(m_t).mid(m_posLinea, pos - m_posLinea).count(u'\n'));
        m_posLinea = pos;
        return m_linea;
    }

    void blancos()
    {
        while (m_i < m_t.size() && m_t[m_i].isSpace())
            ++m_i;
    }

    QChar actual() const { return m_i < m_t.size() ? m_t[m_i] : QChar(); }

    QString nombre()
    {
        const qsizetype a = m_i;
        while (m_i < m_t.size()) {
            const QChar c = m_t[m_i];
            if (c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u':' || c == u'.' || c == u'+' || c == u'/')
                ++m_i;
            else
                break;
        }
        return m_t.mid(a, m_i - a).toLower();
    }

    // From an opening brace (or quote) to its closing one, the text between.
    QString entreDelimitadores(QChar cierre)
    {
        const qsizetype a = ++m_i;
        int nivel = 0;
        while (m_i < m_t.size()) {
            const QChar c = m_t[m_i];
            if (c == u'{') {
                if (++nivel > kMaxNivel)
                    throw FalloEntrada{Textos::profundo()};
            } else if (c == u'}') {
                if (nivel == 0 && cierre == u'}')
                    break;
                if (--nivel < 0)
                    throw FalloEntrada{Textos::malFormada(c)};
            } else if (c == cierre && nivel == 0) {
                break;
            }
            ++m_i;
        }
        if (m_i >= m_t.size())
            throw FalloEntrada{Textos::llavesSinCerrar()};
        const QString v = m_t.mid(a, std::min(m_i - a, kMaxValor + 1));
        ++m_i;
        return v;
    }

    void cuenta(qsizetype n)
    {
        m_total += n;
        if (m_total > kMaxTotal)
            throw std::runtime_error(Textos::demasiado().toStdString());
    }

    // value = part (# part)*
    QString valor(int linea, const QString &campo)
    {
        QString r;
        while (true) {
            blancos();
            const QChar c = actual();
            QString parte;
            if (c == u'{') {
                parte = entreDelimitadores(u'}');
            } else if (c == u'"') {
                parte = entreDelimitadores(u'"');
            } else if (c.isDigit()) {
                const qsizetype a = m_i;
                while (m_i < m_t.size() && m_t[m_i].isDigit())
                    ++m_i;
                parte = m_t.mid(a, std::min(m_i - a, kMaxValor + 1));
            } else if (c.isLetter()) {
                parte = m_macros.value(nombre());
            } else {
                throw FalloEntrada{m_i >= m_t.size() ? Textos::llavesSinCerrar() : Textos::malFormada(c)};
            }
            r += parte.left(kMaxValor + 1 - r.size());
            cuenta(parte.size());
            blancos();
            if (actual() != u'#')
                break;
            ++m_i;
        }
        if (r.size() > kMaxValor) {
            r.truncate(kMaxValor);
            m_lectura.avisos << Textos::cortado(linea, campo);
        }
        return r;
    }

    // After the '@'. False for what is not a reference (@comment, @preamble,
    // @string, a lone @ in the text between entries).
    bool leerEntrada(Entrada &e)
    {
        e.tipo = nombre();
        if (e.tipo.isEmpty())
            return false;
        blancos();
        const QChar abre = actual();
        if (abre != u'{' && abre != u'(')
            return false;
        const QChar cierre = abre == u'{' ? u'}' : u')';
        if (e.tipo == QLatin1String("comment") || e.tipo == QLatin1String("preamble")) {
            entreDelimitadores(cierre);
            return false;
        }
        ++m_i;
        blancos();
        if (e.tipo == QLatin1String("string")) {
            const QString n = nombre();
            blancos();
            if (n.isEmpty() || actual() != u'=')
                throw FalloEntrada{Textos::malFormada(actual())};
            ++m_i;
            const QString v = valor(e.linea, n);
            blancos();
            if (actual() != cierre)
                throw FalloEntrada{m_i >= m_t.size() ? Textos::llavesSinCerrar() : Textos::malFormada(actual())};
            ++m_i;
            if (m_macros.size() < kMaxMacros || m_macros.contains(n))
                m_macros.insert(n, v);
            return false;
        }
        const qsizetype a = m_i;
        while (m_i < m_t.size() && m_t[m_i] != u',' && m_t[m_i] != cierre && !m_t[m_i].isSpace() && m_t[m_i] != u'{'
               && m_t[m_i] != u'}' && m_i - a < 1000)
            ++m_i;
        e.clave = m_t.mid(a, m_i - a);
        blancos();
        while (true) {
            if (actual() == cierre) {
                ++m_i;
                return true;
            }
            if (actual() != u',')
                throw FalloEntrada{m_i >= m_t.size() ? Textos::llavesSinCerrar() : Textos::malFormada(actual())};
            ++m_i;
            blancos();
            if (actual() == cierre)
                continue;
            const QString n = nombre();
            blancos();
            if (n.isEmpty() || actual() != u'=')
                throw FalloEntrada{m_i >= m_t.size() ? Textos::llavesSinCerrar() : Textos::malFormada(actual())};
            ++m_i;
            const QString v = valor(e.linea, n);
            if (e.campos.size() < 1000)
                e.campos.append({n, v});
            blancos();
        }
    }

    const QString &m_t;
    LecturaImportacion &m_lectura;
    qsizetype m_i = 0;
    qsizetype m_posLinea = 0;
    int m_linea = 1;
    qsizetype m_total = 0;
    QHash<QString, QString> m_macros;
};

// TeX's accent commands and the combining marks they stand for.
QChar acento(const QString &orden)
{
    static const QHash<QString, ushort> marcas = {
        {"'", 0x301}, {"`", 0x300}, {"^", 0x302}, {"\"", 0x308}, {"~", 0x303}, {"=", 0x304}, {".", 0x307},
        {"u", 0x306}, {"v", 0x30C}, {"H", 0x30B}, {"c", 0x327}, {"k", 0x328}, {"r", 0x30A}, {"d", 0x323},
        {"b", 0x331}, {"t", 0x361}};
    const auto it = marcas.constFind(orden);
    return it == marcas.constEnd() ? QChar() : QChar(*it);
}

QString simbolo(const QString &orden, bool *conocido)
{
    static const QHash<QString, QString> s = {
        {"ss", "ß"}, {"o", "ø"}, {"O", "Ø"}, {"aa", "å"}, {"AA", "Å"}, {"ae", "æ"}, {"AE", "Æ"}, {"oe", "œ"},
        {"OE", "Œ"}, {"l", "ł"}, {"L", "Ł"}, {"i", "ı"}, {"j", "ȷ"}, {"&", "&"}, {"%", "%"}, {"$", "$"},
        {"#", "#"}, {"_", "_"}, {"{", "{"}, {"}", "}"}, {" ", " "}, {",", " "}, {";", " "}, {"\\", " "},
        {"-", ""}, {"/", ""}, {"@", ""}, {"textbackslash", "\\"}, {"textbraceleft", "{"},
        {"textbraceright", "}"}, {"textasciitilde", "~"}, {"textasciicircum", "^"}, {"textendash", "–"},
        {"textemdash", "—"}, {"textquoteleft", "‘"}, {"textquoteright", "’"}, {"textquotedblleft", "“"},
        {"textquotedblright", "”"}, {"textexclamdown", "¡"}, {"textquestiondown", "¿"}, {"S", "§"},
        {"P", "¶"}, {"copyright", "©"}, {"textregistered", "®"}, {"texttrademark", "™"}, {"euro", "€"},
        {"pounds", "£"}, {"dots", "…"}, {"ldots", "…"}, {"textellipsis", "…"}, {"textasciigrave", "`"},
        {"textbar", "|"}, {"textless", "<"}, {"textgreater", ">"}, {"textunderscore", "_"},
        {"textordfeminine", "ª"}, {"textordmasculine", "º"}, {"guillemotleft", "«"}, {"guillemotright", "»"},
        {"TeX", "TeX"}, {"LaTeX", "LaTeX"}};
    const auto it = s.constFind(orden);
    *conocido = it != s.constEnd();
    return *conocido ? *it : QString();
}

// The argument of an accent: {x}, a group, or the next character.
QString argumento(const QString &t, qsizetype &i, bool saltarBlancos)
{
    if (saltarBlancos)
        while (i < t.size() && t[i] == u' ')
            ++i;
    if (i >= t.size())
        return {};
    if (t[i] == u'{') {
        int nivel = 0;
        const qsizetype a = i;
        for (; i < t.size(); ++i) {
            if (t[i] == u'{')
                ++nivel;
            else if (t[i] == u'}' && --nivel == 0)
                break;
        }
        const QString dentro = t.mid(a + 1, i - a - 1);
        if (i < t.size())
            ++i;
        QString r = textoDeTex(dentro);
        // \'{\i}: the accent goes on a dotless letter.
        if (r.startsWith(QChar(0x131)))
            r[0] = u'i';
        else if (r.startsWith(QChar(0x237)))
            r[0] = u'j';
        return r;
    }
    if (t[i] == u'\\') {
        // \'\i: an accent on a dotless letter.
        qsizetype j = i + 1;
        while (j < t.size() && t[j].isLetter())
            ++j;
        const QString orden = t.mid(i + 1, j - i - 1);
        i = j;
        if (orden == QLatin1String("i"))
            return QStringLiteral("i");
        if (orden == QLatin1String("j"))
            return QStringLiteral("j");
        bool conocido = false;
        return simbolo(orden, &conocido);
    }
    return QString(t[i++]);
}

// "First von Last" (BibTeX's rule: the von part starts at the first word in
// lower case), "Last, First", "Last, Jr, First" and a name wholly in braces.
QString nombreAutor(const QString &tex)
{
    const QString n = tex.trimmed();
    // Split at commas and blanks outside braces.
    QList<QStringList> partes{{}};
    QString palabra;
    int nivel = 0;
    auto cerrar = [&] {
        if (!palabra.isEmpty())
            partes.last() << palabra;
        palabra.clear();
    };
    for (QChar c : n) {
        if (c == u'{')
            ++nivel;
        else if (c == u'}')
            --nivel;
        if (nivel == 0 && c == u',') {
            cerrar();
            partes.append(QStringList());
        } else if (nivel == 0 && c.isSpace()) {
            cerrar();
        } else {
            palabra += c;
        }
    }
    cerrar();
    auto texto = [](const QStringList &p) { return textoDeTex(p.join(u' ')).simplified(); };
    if (partes.size() >= 2) {
        // Last, First  /  Last, Jr, First
        QString r = texto(partes[0]);
        const QString primero = texto(partes.last());
        if (!primero.isEmpty())
            r += QStringLiteral(", ") + primero;
        if (partes.size() >= 3 && !texto(partes[1]).isEmpty())
            r += QStringLiteral(", ") + texto(partes[1]); // "King, Martin Luther, Jr."
        return r;
    }
    const QStringList &p = partes[0];
    if (p.size() <= 1)
        return texto(p);
    auto minuscula = [](const QString &w) {
        for (QChar c : w)
            if (c.isLetter())
                return c.isLower();
        return false;
    };
    qsizetype von = -1;
    for (qsizetype k = 1; k + 1 < p.size(); ++k)
        if (minuscula(p[k]) && !p[k].startsWith(u'{')) {
            von = k;
            break;
        }
    const bool protegido = p.last().startsWith(u'{') && p.last().contains(u' ');
    if (von < 0 && !protegido)
        return apellidoPrimero(texto(p)); // the common rule of every reader
    const qsizetype corte = von < 0 ? p.size() - 1 : von;
    return texto(p.mid(corte)) + QStringLiteral(", ") + texto(p.mid(0, corte));
}

// "A and B and {C and D}" → [A, B, {C and D}].
QStringList partirNombres(const QString &tex)
{
    QStringList r;
    int nivel = 0;
    qsizetype desde = 0;
    for (qsizetype i = 0; i < tex.size(); ++i) {
        const QChar c = tex[i];
        if (c == u'{')
            ++nivel;
        else if (c == u'}')
            --nivel;
        else if (nivel == 0 && c.isSpace() && i + 4 < tex.size() && tex.mid(i + 1, 3).compare(QLatin1String("and"), Qt::CaseInsensitive) == 0
                 && tex[i + 4].isSpace()) {
            r << tex.mid(desde, i - desde).trimmed();
            i += 4;
            desde = i;
        }
    }
    r << tex.mid(desde).trimmed();
    r.removeAll(QString());
    return r;
}

bool esContenido(const QString &tipo)
{
    return tipo == QLatin1String("incollection") || tipo == QLatin1String("inbook")
           || tipo == QLatin1String("inproceedings") || tipo == QLatin1String("conference");
}

class ImportadorBibtex : public Importador
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::ImportadorBibtex)
public:
    QString formato() const override { return QStringLiteral("bibtex"); }
    LecturaImportacion leer(QIODevice &archivo) override;
};

LecturaImportacion ImportadorBibtex::leer(QIODevice &archivo)
{
    const QByteArray bytes = aUtf8(archivo.readAll());
    LecturaImportacion lectura;
    QString texto;
    {
        QStringDecoder utf8(QStringDecoder::Utf8);
        texto = utf8.decode(bytes);
        if (utf8.hasError()) {
            texto = QString::fromLatin1(bytes);
            lectura.avisos << importacion::Textos::noUtf8(1);
        }
    }
    const QList<Entrada> entradas = Lector(texto, lectura).leer();
    if (entradas.isEmpty() && lectura.rechazadas.isEmpty() && !texto.trimmed().isEmpty() && !texto.contains(u'@'))
        throw std::runtime_error(Textos::sinEntradas().toStdString());

    // Which entries hold others: by citation key, in any case.
    QHash<QString, qsizetype> porClave;
    for (qsizetype i = 0; i < entradas.size(); ++i)
        if (!entradas[i].clave.isEmpty())
            porClave.insert(entradas[i].clave.toLower(), i);
    QList<qsizetype> contenedor(entradas.size(), -1);
    for (qsizetype i = 0; i < entradas.size(); ++i) {
        const Entrada &e = entradas[i];
        const qsizetype padre = porClave.value(e.valor("crossref").trimmed().toLower(), -1);
        if (esContenido(e.tipo) && padre >= 0 && padre != i && !esContenido(entradas[padre].tipo))
            contenedor[i] = padre;
    }

    QList<LibroImportado> libros(entradas.size());
    QList<bool> valido(entradas.size(), false);
    auto leerEntrada = [&](const Entrada &e, bool contenido, LibroImportado &libro) -> bool {
        libro.linea = e.linea;
        libro.titulo = textoDeTex(e.valor("title")).simplified();
        if (libro.titulo.isEmpty()) {
            lectura.rechazadas.append(FilaRechazada{e.linea, importacion::Textos::sinTitulo()});
            return false;
        }
        QString propias, resto; // the user's words first, the rest after
        QStringList autores, editores;
        bool otros = false;
        for (const QString &n : partirNombres(e.valor("author"))) {
            if (n.compare(QLatin1String("others"), Qt::CaseInsensitive) == 0)
                otros = true;
            else if (const QString a = nombreAutor(n); !a.isEmpty() && !autores.contains(a))
                autores << a;
        }
        for (const QString &n : partirNombres(e.valor("editor")))
            if (const QString a = nombreAutor(n); !a.isEmpty() && n.compare(QLatin1String("others"), Qt::CaseInsensitive) != 0)
                editores << a;
        if (autores.isEmpty() && !contenido) {
            autores = editores;
            editores.clear();
        }
        auto numero = [&](const QString &campo, const QString &valorTex, int &destino) {
            const QString v = textoDeTex(valorTex).simplified();
            if (v.isEmpty())
                return;
            bool entero = false;
            const int n = leerEntero(v, &entero);
            if (entero && !contenido)
                destino = n;
            else
                anotar(resto, campo, v);
        };
        QStringList usados = {"title", "author", "editor", "crossref", "note", "annote"};
        if (contenido)
            usados << "booktitle"; // the volume's title
        if (!contenido) {
            libro.autores = autores;
            libro.editorial = textoDeTex(e.valor("publisher")).simplified();
            usados << "publisher" << "isbn" << "language" << "keywords" << "year" << "date" << "edition" << "pages"
                   << "pagetotal";
            libro.isbn = limpiarIsbn(textoDeTex(e.valor("isbn")));
            libro.idioma = textoDeTex(e.valor("language")).simplified();
            if (libro.idioma.isEmpty()) {
                libro.idioma = textoDeTex(e.valor("langid")).simplified();
                usados << "langid";
            }
            if (!libro.idioma.isEmpty())
                libro.idioma[0] = libro.idioma[0].toUpper(); // BibLaTeX writes babel's names: "spanish"
            const QStringList claves = textoDeTex(e.valor("keywords")).split(QRegularExpression(QStringLiteral("[,;]")),
                                                                              Qt::SkipEmptyParts);
            if (!claves.isEmpty())
                libro.tema = claves.first().simplified();
            numero(QStringLiteral("year"), e.valor("year"), libro.anoEdicion);
            if (libro.anoEdicion == 0 && !e.valor("year").isEmpty())
                lectura.avisos << importacion::Textos::valorIlegible(e.linea, QStringLiteral("year"),
                                                                     textoDeTex(e.valor("year")).simplified());
            if (libro.anoEdicion == 0 && !e.valor("date").isEmpty()) {
                const QString fecha = textoDeTex(e.valor("date")).simplified();
                bool ok = false;
                const int ano = fecha.left(4).toInt(&ok);
                if (ok && fecha.size() >= 4 && (fecha.size() == 4 || !fecha[4].isDigit()))
                    libro.anoEdicion = ano;
                else
                    anotar(resto, QStringLiteral("date"), fecha);
            }
            numero(QStringLiteral("edition"), e.valor("edition"), libro.numEdicion);
            if (!e.valor("pagetotal").isEmpty()) {
                numero(QStringLiteral("pagetotal"), e.valor("pagetotal"), libro.numPaginas);
                anotar(resto, QStringLiteral("pages"), textoDeTex(e.valor("pages")).simplified());
            } else {
                numero(QStringLiteral("pages"), e.valor("pages"), libro.numPaginas);
            }
            if (claves.size() > 1)
                anotar(resto, QStringLiteral("keywords"), claves.join(u',').simplified());
        } else {
            anotar(resto, QStringLiteral("author"), autores.join(QStringLiteral("; ")));
        }
        if (otros)
            anotar(resto, QStringLiteral("author"), QStringLiteral("and others"));
        anotar(resto, QStringLiteral("editor"), editores.join(QStringLiteral("; ")));
        for (const auto &c : e.campos)
            if (!usados.contains(c.first))
                anotar(resto, c.first, textoDeTex(c.second).simplified());
        if (e.tipo != QLatin1String("book") && !contenido)
            anotar(resto, QStringLiteral("entrytype"), e.tipo);
        anotar(resto, QStringLiteral("key"), e.clave);
        for (const char *c : {"note", "annote"}) {
            const QString v = textoDeTex(e.valor(c)).trimmed();
            if (!v.isEmpty())
                propias += (propias.isEmpty() ? QString() : QStringLiteral("\n")) + v;
        }
        libro.notas = propias.isEmpty() ? resto : resto.isEmpty() ? propias : propias + u'\n' + resto;
        return true;
    };
    for (qsizetype i = 0; i < entradas.size(); ++i)
        if (contenedor[i] < 0)
            valido[i] = leerEntrada(entradas[i], false, libros[i]);
    for (qsizetype i = 0; i < entradas.size(); ++i) {
        if (contenedor[i] < 0)
            continue;
        LibroImportado l;
        if (!leerEntrada(entradas[i], true, l))
            continue;
        if (!valido[contenedor[i]]) {
            // Its volume was refused: the title comes in as a book of its own.
            LibroImportado solo;
            leerEntrada(entradas[i], false, solo);
            libros[i] = solo;
            valido[i] = true;
            continue;
        }
        LibroImportado::Contenido c;
        c.titulo = l.titulo;
        c.notas = l.notas;
        libros[contenedor[i]].contenidos.append(c);
    }
    for (qsizetype i = 0; i < entradas.size(); ++i)
        if (valido[i])
            lectura.libros.append(libros[i]);
    return lectura;
}

} // namespace

QString textoDeTex(const QString &t)
{
    QString r;
    r.reserve(t.size());
    for (qsizetype i = 0; i < t.size();) {
        const QChar c = t[i];
        if (c == u'{' || c == u'}') {
            ++i;
        } else if (c == u'~') {
            r += u' ';
            ++i;
        } else if (c == u'-' && t.mid(i, 3) == QLatin1String("---")) {
            r += QChar(0x2014);
            i += 3;
        } else if (c == u'-' && t.mid(i, 2) == QLatin1String("--")) {
            r += QChar(0x2013);
            i += 2;
        } else if (c == u'`' && t.mid(i, 2) == QLatin1String("``")) {
            r += QChar(0x201C);
            i += 2;
        } else if (c == u'\'' && t.mid(i, 2) == QLatin1String("''")) {
            r += QChar(0x201D);
            i += 2;
        } else if (c == u'\\' && i + 1 < t.size()) {
            qsizetype j = i + 1;
            if (t[j].isLetter())
                while (j < t.size() && t[j].isLetter() && t[j].unicode() < 128)
                    ++j;
            else
                ++j;
            const QString orden = t.mid(i + 1, j - i - 1);
            i = j;
            const bool palabra = orden.at(0).isLetter();
            if (const QChar marca = acento(orden); !marca.isNull()) {
                const QString base = argumento(t, i, palabra);
                if (base.isEmpty()) {
                    r += marca;
                } else {
                    r += (base.left(1) + marca).normalized(QString::NormalizationForm_C);
                    r += base.mid(1);
                }
                continue;
            }
            bool conocido = false;
            r += simbolo(orden, &conocido);
            // A control word eats the blanks after it ("\ss e" is "ße"); an
            // empty group after it ("\o{}") goes with the braces. An unknown
            // command (\emph, \textit, \url) is dropped: its argument stays.
            if (palabra)
                while (i < t.size() && t[i] == u' ')
                    ++i;
        } else {
            r += c;
            ++i;
        }
    }
    return r;
}

std::unique_ptr<Importador> crearImportadorBibtex()
{
    return std::make_unique<ImportadorBibtex>();
}

bool pareceBibtex(const QByteArray &inicio)
{
    const QString t = QString::fromUtf8(aUtf8(inicio));
    static const QRegularExpression entrada(QStringLiteral("(^|\\n)\\s*@\\s*[A-Za-z]+\\s*[{(]"));
    const QRegularExpressionMatch m = entrada.match(t);
    if (!m.hasMatch())
        return false;
    // Before the first entry only comment lines (%) or blank lines.
    for (const QString &linea : t.left(m.capturedStart()).split(u'\n')) {
        const QString l = linea.trimmed();
        if (!l.isEmpty() && !l.startsWith(u'%'))
            return false;
    }
    return true;
}

} // namespace tomeo
