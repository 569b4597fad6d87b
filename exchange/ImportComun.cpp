/*
 * Shared helpers for the import readers. A reader converts the whole file with aUtf8, splits it
 * with partirRegistros, which throws once the record count passes kMaxRegistros, and then decodes
 * each field with decodificar. The other helpers each turn one field into a catalogue value: a
 * rating, an ISBN, a surname-first name, a date or an integer. apellidoPrimero also sets the flag
 * that ordenDudoso reports, and componerNotas and anotar build the notes text.
 */
#include "exchange/ImportComun.h"
#include "catalogue_db/Helpers.h"
#include "search/FiltroRapido.h"

#include <QRegularExpression>

#include <QStringDecoder>

#include <stdexcept>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tomeo::importacion {

namespace {

// Skips to just after the next line break at or after `pos`.
qsizetype trasLinea(const QByteArray &d, qsizetype pos)
{
    // With no later line break this returns the data's size, so the caller's loop ends.
    const qsizetype nl = d.indexOf('\n', pos);
    return nl < 0 ? d.size() : nl + 1;
}

// A blank line splits into one empty field with no defect, and such records are dropped. A line of
// only separators, such as ",,", gives three empty fields and is kept.
bool vacio(const RegistroBruto &r)
{
    return r.defecto == RegistroBruto::Defecto::Ninguno && r.campos.size() == 1 && r.campos.first().isEmpty();
}

} // namespace

// Reads one record per pass of the outer loop and one field per pass of the inner loop. `linea`
// also counts breaks inside quoted fields, so each record carries the line it starts on. For
// example, `"a,b",c\n` gives the fields `a,b` and `c`.
QList<RegistroBruto> partirRegistros(const QByteArray &d, char sep, bool comillas)
{
    QList<RegistroBruto> registros;
    const qsizetype n = d.size();
    qsizetype pos = 0;
    int linea = 1;
    while (pos < n) {
        RegistroBruto r;
        r.linea = linea;
        const qsizetype inicio = pos;
        const int lineaInicio = linea;
        bool finRegistro = false;
        bool abierta = false;
        while (!finRegistro) {
            QByteArray campo;
            // A field is quoted only when its first byte is a quote. A quote later in the field is
            // plain text for the unquoted branch.
            if (comillas && pos < n && d[pos] == '"') {
                ++pos;
                bool cerrada = false, salto = false;
                while (pos < n) {
                    const char c = d[pos];
                    if (c == '"') {
                        // A doubled quote is one literal quote, so `"say ""hi"""` reads as `say
                        // "hi"`.
                        if (pos + 1 < n && d[pos + 1] == '"') {
                            campo += '"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        cerrada = true;
                        break;
                    }
                    if (c == '\n') {
                        ++linea;
                        salto = true;
                    }
                    campo += c;
                    ++pos;
                }
                // The data ended inside the quotes.
                if (!cerrada) {
                    abierta = true;
                    break;
                }
                // Any byte after the closing quote other than a separator or a line end.
                const bool basura = pos < n && d[pos] != sep && d[pos] != '\n' && d[pos] != '\r';
                if (basura && salto) {
                    // A quote left open that met the next line's quotes.
                    abierta = true;
                    break;
                }
                // Text after the closing quote: kept, but the row is rejected.
                while (pos < n && d[pos] != sep && d[pos] != '\n' && d[pos] != '\r') {
                    r.defecto = RegistroBruto::Defecto::TextoTrasComillas;
                    campo += d[pos++];
                }
            } else {
                // A field ends at the separator, at \n, or at a \r that ends a line (followed by
                // \n or at the end of the data). A lone \r elsewhere stays in the field.
                while (pos < n && d[pos] != sep && d[pos] != '\n'
                       && !(d[pos] == '\r' && (pos + 1 >= n || d[pos + 1] == '\n')))
                    campo += d[pos++];
            }
            r.campos.append(campo);
            // Data without a final line break still closes its last record, so "a,b" gives one
            // record.
            if (pos >= n) {
                finRegistro = true;
            } else if (d[pos] == sep) {
                // After a separator the inner loop reads another field, so "a,\n" gives ["a", ""].
                ++pos;
            } else {
                // \r\n and \n each count as one line break.
                if (d[pos] == '\r')
                    ++pos;
                if (pos < n && d[pos] == '\n')
                    ++pos;
                ++linea;
                finRegistro = true;
            }
        }
        if (abierta) {
            // Reject the record and start again on the line after its first.
            r.campos.clear();
            r.defecto = RegistroBruto::Defecto::ComillasSinCerrar;
            // The check comes before the append, so the list can reach kMaxRegistros + 1 records
            // before the next one throws.
            if (registros.size() > kMaxRegistros)
                throw std::runtime_error(Textos::demasiadosRegistros().toStdString());
            registros.append(r);
            pos = trasLinea(d, inicio);
            linea = lineaInicio + 1;
            continue;
        }
        if (!vacio(r)) {
            if (registros.size() > kMaxRegistros)
                throw std::runtime_error(Textos::demasiadosRegistros().toStdString());
            registros.append(r);
        }
    }
    return registros;
}

// UTF-16 is recognised only by its byte order mark. Data without any mark is returned unchanged.
QByteArray aUtf8(const QByteArray &datos)
{
    if (datos.startsWith("\xEF\xBB\xBF"))
        return datos.mid(3);
    if (datos.startsWith("\xFF\xFE") || datos.startsWith("\xFE\xFF")) {
        QStringDecoder dec(datos.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                         : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless);
        const QString texto = dec(datos.mid(2));
        return texto.toUtf8();
    }
    return datos;
}

// The whole field is one encoding. A single invalid UTF-8 byte makes the entire field Latin-1.
// `*latin1` is only ever set to true, so one flag can gather the result over all the fields of a
// row.
QString decodificar(const QByteArray &campo, bool *latin1)
{
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = dec(campo);
    if (dec.hasError()) {
        if (latin1)
            *latin1 = true;
        return QString::fromLatin1(campo).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    // A line break inside a quoted field is one break, whatever the file uses.
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

int calificacionDeEstrellas(double estrellas)
{
    // The negated test also rejects NaN.
    if (!(estrellas > 0))
        return -1;
    // Rounding and clamping, for example: 3.5 → floor(4.0) = 4 → grade 1; 0.3 → floor(0.8) = 0,
    // clamped to 1 → grade 6; 7 is clamped to 5 → grade 0. Index 0 of `grado` is never reached.
    const int e = std::clamp(int(std::floor(estrellas + 0.5)), 1, 5);
    static const int grado[] = {-1, 6, 4, 2, 1, 0};
    return grado[e];
}

QString limpiarIsbn(const QString &isbn)
{
    QString s = isbn.trimmed();
    // The '=' goes first, so ="…" then loses its quotes.
    if (s.startsWith(u'='))
        s.remove(0, 1);
    for (const auto &[abre, cierra] : {std::pair{u'"', u'"'}, std::pair{u'[', u']'}})
        if (s.size() >= 2 && s.startsWith(abre) && s.endsWith(cierra))
            s = s.mid(1, s.size() - 2).trimmed();
    QString r;
    // Other characters are dropped and lowercase x becomes X. "ISBN 0-439-02348-3" gives
    // "0439023483". Empty input stays empty.
    for (const QChar c : s) {
        if (c.isDigit())
            r += c;
        else if (c == u'x' || c == u'X')
            r += u'X';
    }
    // Something else: kept as written, so the import can say what it was.
    return r.size() == 10 || r.size() == 13 ? r : s;
}

namespace {

bool esSufijo(const QString &palabra)
{
    static const QStringList sufijos{"jr", "jr.", "sr", "sr.", "jnr", "snr", "ii", "iii", "iv"};
    // Compared without case, as whole words.
    return sufijos.contains(palabra.toLower());
}

bool esParticula(const QString &palabra)
{
    static const QStringList particulas{"de", "del", "della", "di", "da", "das", "do", "dos", "du", "van", "von",
                                        "der", "den", "ten", "ter", "le", "la", "les", "bin", "ibn", "al"};
    return particulas.contains(palabra.toLower());
}

// "J.", "J.R.R.", "K": a given name written as its initials.
bool esInicial(const QString &palabra)
{
    // One or more capitals each followed by a dot, or a single capital. "J.R.R." matches and "Jo"
    // does not. \p{Lu} includes accented capitals.
    static const QRegularExpression inicial(QStringLiteral("^(\\p{Lu}\\.)+$|^\\p{Lu}$"));
    return inicial.match(palabra).hasMatch();
}

} // namespace

QString apellidoPrimero(const QString &nombre, bool *dudoso)
{
    if (dudoso)
        *dudoso = false;
    QString s = nombre.simplified();
    QString sufijo;
    // "Martin Luther King, Jr.": the comma only sets the suffix apart.
    const qsizetype coma = s.lastIndexOf(u',');
    // A suffix is split off only when the name has exactly one comma. Any other comma returns the
    // name as written at the next check.
    if (coma > 0 && esSufijo(s.mid(coma + 1).trimmed()) && !s.left(coma).contains(u',')) {
        sufijo = s.mid(coma + 1).trimmed();
        s = s.left(coma).trimmed();
    }
    if (s.contains(u','))
        return nombre.simplified();
    QStringList p = s.split(u' ', Qt::SkipEmptyParts);
    // A suffix without a comma needs at least three words: "John Smith Jr" → "Smith, John, Jr",
    // while "Louis Jr" stays as written.
    if (sufijo.isEmpty() && p.size() > 2 && esSufijo(p.last()))
        sufijo = p.takeLast();
    if (p.size() < 2)
        return nombre.simplified();
    const auto con = [&](const QString &apellidos, const QStringList &nombres) {
        QString r = apellidos + QStringLiteral(", ") + nombres.join(u' ');
        if (!sufijo.isEmpty())
            r += QStringLiteral(", ") + sufijo;
        return r;
    };
    // The surname starts at a particle (not the first word nor the last), or
    // else is the last word; certain only when one given name comes before it,
    // with initials at most ("Pedro Calderón de la Barca" is not certain).
    qsizetype inicio = p.size() - 1;
    // The first and last words are never taken as particles. For "Miguel de Cervantes Saavedra", i
    // = 1 finds "de", giving "de Cervantes Saavedra, Miguel".
    for (qsizetype i = 1; i + 1 < p.size(); ++i)
        if (esParticula(p[i])) {
            inicio = i;
            break;
        }
    bool cierto = true;
    // Every word between the first and the surname must be an initial. In "J. R. R. Tolkien",
    // words 1 and 2 are "R.", so the result is "Tolkien, J. R. R.". In "Martin Luther King" the
    // word "Luther" makes the result doubtful. The first word is never checked.
    for (qsizetype i = 1; i < inicio; ++i)
        cierto = cierto && esInicial(p[i]);
    if (cierto)
        return con(p.mid(inicio).join(u' '), p.mid(0, inicio));
    if (dudoso)
        *dudoso = true;
    return nombre.simplified();
}

bool ordenDudoso(const QString &nombre)
{
    bool dudoso = false;
    apellidoPrimero(nombre, &dudoso);
    return dudoso;
}

QString claveAutor(const QString &nombre)
{
    // After plegarTexto, commas, dots and spaces become separators and the words are sorted, so
    // "J.R.R. Tolkien" and "Tolkien, J. R. R." both give the words J, R, R and Tolkien.
    QString p = plegarTexto(nombre);
    for (QChar &c : p)
        if (c == u',' || c == u'.' || c.isSpace())
            c = u' ';
    QStringList partes = p.split(u' ', Qt::SkipEmptyParts);
    partes.sort();
    return partes.join(u' ');
}

QString componerNotas(const QStringList &propias, const QStringList &ajenas, int maximo, QStringList *fuera)
{
    // All of it when it fits, as written.
    QStringList partes;
    for (const QString &p : propias)
        if (!p.trimmed().isEmpty())
            partes << p.trimmed();
    for (const QString &a : ajenas)
        if (!a.trimmed().isEmpty())
            partes << a;
    const QString todo = partes.join(u'\n');
    // In this whole-text path the lines from `ajenas` keep their own spacing. Below, each is
    // trimmed and placed one line at a time.
    if (cortarAncho(todo, maximo) == todo)
        return todo;
    QString r;
    const auto poner = [&](const QString &parte, bool cortable) {
        const QString t = parte.trimmed();
        if (t.isEmpty())
            return;
        // The room left, counting the line break. With maximo 100 and 60 characters already in r,
        // the room is 39.
        const qsizetype sitio = maximo - r.size() - (r.isEmpty() ? 0 : 1);
        if (cortarAncho(t, int(sitio)) == t) {
            r += (r.isEmpty() ? QString() : QStringLiteral("\n")) + t;
            return;
        }
        // With fewer than 20 characters of room, even a part of the user's is left out whole.
        if (cortable && sitio >= 20) {
            const QString cabe = cortarAncho(t, int(sitio));
            r += (r.isEmpty() ? QString() : QStringLiteral("\n")) + cabe;
            if (fuera)
                *fuera << t.mid(cabe.size()).trimmed();
            return;
        }
        if (fuera)
            *fuera << t;
    };
    for (const QString &p : propias)
        poner(p, true);
    for (const QString &a : ajenas)
        for (const QString &linea : a.split(u'\n'))
            poner(linea, false);
    return r;
}

QDate leerFecha(const QString &texto)
{
    QString s = texto.trimmed();
    if (s.startsWith(u'[') && s.endsWith(u']'))
        s = s.mid(1, s.size() - 2).trimmed();
    if (s.isEmpty())
        return {};
    // The formats are tried in order, so "2023/7/4" is taken by the third. Any trailing text, such
    // as a time, makes the date invalid.
    for (const auto *formato : {"yyyy/MM/dd", "yyyy-MM-dd", "yyyy/M/d", "yyyy-M-d"}) {
        const QDate f = QDate::fromString(s, QString::fromLatin1(formato));
        if (f.isValid())
            return f;
    }
    return {};
}

int leerEntero(const QString &texto, bool *entero)
{
    const QString s = texto.trimmed();
    qsizetype i = 0;
    while (i < s.size() && s[i].isDigit())
        ++i;
    if (entero)
        *entero = i > 0 && i == s.size();
    bool ok = false;
    // At most 9 digits are read, so toInt cannot overflow: "12345678901" → 123456789. "3rd" → 3
    // with `*entero` false. A sign is not read, so "-5" → 0.
    const int v = s.left(std::min<qsizetype>(i, 9)).toInt(&ok);
    return ok ? v : 0;
}

QString Textos::motivoRegistro(const RegistroBruto &r, int columnas)
{
    switch (r.defecto) {
    case RegistroBruto::Defecto::ComillasSinCerrar:
        return tr("Comillas sin cerrar: la fila no se puede leer");
    case RegistroBruto::Defecto::TextoTrasComillas:
        return trasComillas();
    case RegistroBruto::Defecto::Ninguno:
        break;
    }
    // The field count is checked only for records without a quote defect. An empty result means
    // the record can be read.
    if (r.campos.size() != columnas)
        return tr("La fila tiene %1 campos y la cabecera %2").arg(r.campos.size()).arg(columnas);
    return {};
}

QString Textos::sinTitulo() { return tr("Sin título"); }

QString Textos::trasComillas() { return tr("Texto tras las comillas de cierre de un campo"); }

QString Textos::demasiadosRegistros()
{
    return tr("El archivo tiene más de %1 filas o libros: no se importa. Divídalo en archivos más pequeños.")
        .arg(kMaxRegistros);
}

QString Textos::demasiadoProfundo(int niveles)
{
    return tr("El archivo anida elementos a más de %1 niveles: no es una exportación de libros y no se importa.")
        .arg(niveles);
}

QString Textos::noUtf8(int linea)
{
    return tr("Línea %1: el texto no es UTF-8; se ha leído como Latin-1").arg(linea);
}

QString Textos::valorIlegible(int linea, const QString &campo, const QString &valor)
{
    // `valor` fills %2 and `campo` fills %3.
    return tr("Línea %1: \"%2\" no se entiende en %3; se guarda en las notas")
        .arg(linea).arg(valor, campo);
}

void anotar(QString &notas, const QString &campo, const QString &valor)
{
    // Only the value is trimmed, and each note goes on its own line.
    const QString v = valor.trimmed();
    if (v.isEmpty())
        return;
    if (!notas.isEmpty())
        notas += u'\n';
    notas += campo + QStringLiteral(": ") + v;
}

} // namespace tomeo::importacion
