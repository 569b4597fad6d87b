#include "search/BusquedaTexto.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "exchange/Isbn.h"

#include <QSqlQuery>

namespace tomeo {

namespace {

ElementDatasets *datos(Catalogue &cat, TipoElemento tipo)
{
    const std::optional<ElementKind> k = elementKindDe(tipo);
    if (!k)
        return nullptr;
    switch (*k) {
    case ElementKind::Autor: return cat.DMTomeo ? &cat.DMTomeo->Aut : nullptr;
    case ElementKind::Editorial: return cat.DMTomeo ? &cat.DMTomeo->Edi : nullptr;
    default: return cat.DMTemColCla ? &cat.DMTemColCla->of(*k) : nullptr;
    }
}

// A stored ISBN as isbn::normalizar leaves it (digits and X), in SQL.
constexpr const char *kIsbnDesnudo = "REPLACE(REPLACE(REPLACE(UPPER(TRIM(ISBN)), '-', ''), ' ', ''), '.', '')";

// Characters as the catalogue's UTF8 columns count them.
int caracteres(const QString &s) { return int(s.toUcs4().size()); }

// The width of a text column; 0 when the catalogue does not know it.
int ancho(Connection &c, const QString &tabla, const QString &columna)
{
    const ColumnInfo *ci = c.column(tabla, columna);
    return ci ? ci->width : 0;
}

QString descripcion(const QString &titulo, const QStringList &autores)
{
    // The first slot always, the others when they hold a name.
    QString d = titulo + QStringLiteral(" (") + autores.value(0);
    for (int i = 1; i < autores.size(); ++i)
        if (!autores.at(i).isEmpty())
            d += QStringLiteral(", ") + autores.at(i);
    return d + QLatin1Char(')');
}

} // namespace

Dataset *listaDeEntorno(Catalogue &cat, TipoElemento tipo)
{
    if (tipo == TipoElemento::Libros)
        return cat.DM_TitAnd_PUIP ? cat.DM_TitAnd_PUIP->Q_TITULOS : nullptr;
    ElementDatasets *e = datos(cat, tipo);
    return e ? e->query : nullptr;
}

Dataset *titulosDeEntorno(Catalogue &cat, TipoElemento tipo)
{
    if (tipo == TipoElemento::Libros)
        return cat.DM_TitAnd_PUIP ? cat.DM_TitAnd_PUIP->Q_TITULOS : nullptr;
    ElementDatasets *e = datos(cat, tipo);
    return e ? e->titles : nullptr;
}

QString clavePrimerasLetras(const QString &texto) { return NormalizarNombre(texto.trimmed()); }

QString cotaPrimerasLetras(const QString &clave)
{
    // A small letter, and any character past ASCII, sorts after every ASCII
    // character; no character past ASCII has an ASCII character below it among
    // its capitals.
    QString desde;
    for (const QChar ch : clave) {
        if (ch.unicode() >= 0x80)
            break;
        desde += ch.toUpper();
    }
    return desde;
}

bool situarPorPrimerasLetras(Dataset &lista, TipoElemento tipo, const QString &texto)
{
    const QString clave = clavePrimerasLetras(texto);
    if (clave.isEmpty() || !lista.isActive())
        return false;
    const DescriptorElemento &d = descriptor(tipo);
    const QString columna = QLatin1String(d.columnaNombre);
    // No name is longer than its column: a longer key begins none.
    const int w = ancho(lista.connection(), QLatin1String(d.tabla), columna);
    if (w <= 0 || caracteres(clave) > w)
        return false;
    // The same expression as the index on the names in capitals, so the engine
    // uses it; STARTING WITH takes the key as it is (no wildcards), bound.
    QString condicion = QStringLiteral("UPPER(%1) STARTING WITH UPPER(CAST(? AS VARCHAR(%2)))").arg(columna).arg(w);
    QVariantList valores{clave};
    // The walk of the names in list order starts there instead of at the first name.
    const QString desde = cotaPrimerasLetras(clave);
    if (!desde.isEmpty()) {
        condicion += QStringLiteral(" AND %1 >= CAST(? AS VARCHAR(%2))").arg(columna).arg(w);
        valores << desde;
    }
    const qint64 key = lista.firstKeyWhere(condicion, valores);
    return key >= 0 && lista.locateKey(key);
}

bool situarPorIsbn(Dataset &titulos, const QString &isbn)
{
    if (isbn.isEmpty() || !titulos.isActive())
        return false;
    const int w = ancho(titulos.connection(), QStringLiteral("TITULOS"), QStringLiteral("ISBN"));
    // The engine compares ignoring trailing blanks; the length makes it exact.
    if (caracteres(isbn) <= w) {
        const qint64 key = titulos.firstKeyWhere(QStringLiteral("ISBN = ? AND CHAR_LENGTH(ISBN) = ?"),
                                                 {isbn, caracteres(isbn)});
        if (key >= 0)
            return titulos.locateKey(key);
    }
    // Then whatever form it was typed or stored in: 10 or 13 digits, hyphens or not.
    // Only a whole ISBN (10 or 13 characters) is looked for in other forms.
    const QStringList f = isbn::formas(isbn);
    if (f.isEmpty() || isbn::comprobar(isbn) == isbn::Estado::Malformado)
        return false;
    const qint64 key = titulos.firstKeyWhere(QStringLiteral("%1 IN (?, ?)").arg(QLatin1String(kIsbnDesnudo)),
                                             {f.value(0), f.value(f.size() - 1)});
    return key >= 0 && titulos.locateKey(key);
}

int tituloConIsbn(Connection &c, const QString &isbn)
{
    const int w = ancho(c, QStringLiteral("TITULOS"), QStringLiteral("ISBN"));
    if (isbn.isEmpty())
        return 0;
    ReadScope rs(c);
    if (caracteres(isbn) <= w) {
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT FIRST 1 NUMTIT FROM TITULOS WHERE ISBN = ? AND CHAR_LENGTH(ISBN) = ? "
                                                    "ORDER BY NUMTIT"),
                                  {isbn, caracteres(isbn)});
        if (q.next())
            return q.value(0).toInt();
    }
    // Only a whole ISBN (10 or 13 characters) is looked for in other forms.
    const QStringList f = isbn::formas(isbn);
    if (f.isEmpty() || isbn::comprobar(isbn) == isbn::Estado::Malformado)
        return 0;
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT FIRST 1 NUMTIT FROM TITULOS WHERE %1 IN (?, ?) ORDER BY NUMTIT")
                                     .arg(QLatin1String(kIsbnDesnudo)),
                              {f.value(0), f.value(f.size() - 1)});
    return q.next() ? q.value(0).toInt() : 0;
}

QString descripcionTitulo(Dataset &titulos)
{
    if (!titulos.isActive() || titulos.recNo() < 0)
        return {};
    QStringList autores;
    for (int i = 1; i <= 15; ++i)
        autores << titulos.fieldByName(QStringLiteral("NOMAUTOR%1").arg(i)).asString();
    return descripcion(titulos.fieldByName(QStringLiteral("NOMTIT")).asString(), autores);
}

QString descripcionTitulo(Connection &c, int numTit)
{
    QStringList cols{QStringLiteral("NOMTIT")};
    for (int i = 1; i <= 15; ++i)
        cols << QStringLiteral("NOMAUTOR%1").arg(i);
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM TITULOS WHERE NUMTIT = ?").arg(cols.join(QStringLiteral(", "))),
                              {numTit});
    if (!q.next())
        return {};
    QStringList autores;
    for (int i = 1; i <= 15; ++i)
        autores << q.value(i).toString();
    return descripcion(q.value(0).toString(), autores);
}

AutoresDeTitulo autoresDeTitulo(Dataset &titulos)
{
    AutoresDeTitulo a;
    if (!titulos.isActive() || titulos.recNo() < 0)
        return a;
    a.numTit = titulos.fieldByName(QStringLiteral("NUMTIT")).asInteger();
    a.titulo = titulos.fieldByName(QStringLiteral("NOMTIT")).asString();
    a.numAutores = titulos.fieldByName(QStringLiteral("NUMAUTORES")).asInteger();
    for (int i = 1; i <= qBound(0, a.numAutores, 15); ++i)
        a.nombres << titulos.fieldByName(QStringLiteral("NOMAUTOR%1").arg(i)).asString();
    return a;
}

} // namespace tomeo
