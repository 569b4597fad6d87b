#include "statistics/Auditoria.h"

#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/Numbering.h"
#include "statistics/Estadisticas.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <array>
#include <optional>
#include <utility>

// Every pass over TITULOS costs the reading of every record, so a consistent
// catalogue is decided by one aggregate query over it: the library counts, the
// number of rows that break a per-row rule, and a fingerprint of each counted
// reference. A fingerprint is the number of references and the sum of a hash of
// each referenced name; the counted table gives the same two sums with each name
// weighted by its stored counter. Any one wrong counter changes the count, and
// wrong counters that cancel out in it change the hash sum (short of a hash
// collision). Where a fingerprint or a rule count differs, the exact per-row
// queries run and name what is wrong, so every reported entry comes from an
// exact count.

namespace tomeo
{

namespace
{

QString L(const char *s) { return QLatin1String(s); }

// The four classifying elements: the title column that names them, its flag, and
// the library count of titles that have one.
struct Clasificador {
    TipoElemento kind;
    const char *columna;
    const char *bandera;
    const char *cuentaLibgen;
    const char *nombre; // for the texts
};
const Clasificador kClasificadores[] = {
    {TipoElemento::Temas, "TEMA", "HASTEM", "N_TITULOSWITHTEM", "subject"},
    {TipoElemento::Colecciones, "COLECCION", "HASCOL", "N_TITULOSWITHCOL", "collection"},
    {TipoElemento::Clasificaciones, "CLASIFICACION", "HASCLA", "N_TITULOSWITHCLA", "classification"},
    {TipoElemento::Grupos, "GRUPO", "HASGRU", "N_TITULOSWITHGRU", "group"},
};

// Reference lists that count the volumes naming them.
struct ListaVolumenes {
    const char *tabla;
    const char *nombre; // name column of the list, compared with the same-named TITULOS column
    const char *contador;
};
const ListaVolumenes kListasVolumenes[] = {
    {"IDIOMAS", "NOMIDIOMACAS", "NUMTOTVOL"},
    {"PROCEDLIB", "PROCEDENCIA", "NUMLIBROS"},
    {"UBICLIB", "UBICACION", "NUMLIBROS"},
};

const char *const kResumenes[] = {"LIBGEN", "AUTGEN", "EDIGEN", "TEMGEN", "COLGEN",
                                  "CLAGEN", "GRUGEN", "IDIGEN", "PAISGEN"};

// LIBGEN counts of titles by rating index 0-7.
const char *const kCuentasCalif[] = {"N_OBRAMAESTRA", "N_EXCELENTE", "N_BUENO", "N_INTERESANTE",
                                     "N_REGULAR",     "N_MEDIOCRE",  "N_MALO",  "N_INDIFERENTE"};
// AUTGEN counts of volumes with 1, 2, 3, 4, 5 and more than 5 authors.
const char *const kCuentasAutores[] = {"N_TITULOSWITHONEAUT",  "N_TITULOSWITHTWOAUT",  "N_TITULOSWITHTREEAUT",
                                       "N_TITULOSWITHFUORAUT", "N_TITULOSWITHFIVEAUT", "N_TITULOSWITHMFIVEAUT"};

// Tables whose names must not repeat, with the column that holds the name.
const std::array<std::pair<const char *, const char *>, 10> kNombresUnicos = {{
    {"TEMAS", "NOMTEMA"},
    {"COLECCIONES", "NOMCOL"},
    {"CLASIFICACIONES", "NOMCLA"},
    {"GRU", "NOMGRU"},
    {"AUTORES", "NOMAUTOR"},
    {"EDITORIALES", "NOMEDITOR"},
    {"IDIOMAS", "NOMIDIOMACAS"},
    {"PAISES", "NOMPAISCAS"},
    {"PROCEDLIB", "PROCEDENCIA"},
    {"UBICLIB", "UBICACION"},
}};

const char *const kBanderasIdioma[] = {"LEIDO", "HASNOTAS", "HASPARRAF"};

// Names a title, contained or not, may carry only when the list holds them. The
// volumes' names are counted there too; the contained titles' are not.
struct NombreDeLista {
    const char *columna; // of TITULOS
    const char *tabla;
    const char *nombre;
};
const NombreDeLista kNombresDeLista[] = {
    {"NOMIDIOMACAS", "IDIOMAS", "NOMIDIOMACAS"},
    {"EDITORIAL", "EDITORIALES", "NOMEDITOR"},
};

// Tables whose counters and flags are never NULL, with the columns that name a
// row in the texts (the same words the other checks use, see nulos()).
struct TablaSinNulos {
    const char *tabla;
    const char *numero; // nullptr: rows go by name alone
    const char *nombre; // nullptr: a summary table, one row
};
const TablaSinNulos kTablasSinNulos[] = {
    {"TITULOS", "NUMTIT", "NOMTIT"},
    {"TEMAS", "NUMTEMA", "NOMTEMA"},
    {"COLECCIONES", "NUMCOL", "NOMCOL"},
    {"CLASIFICACIONES", "NUMCLA", "NOMCLA"},
    {"GRU", "NUMGRU", "NOMGRU"},
    {"AUTORES", "NUMAUTOR", "NOMAUTOR"},
    {"EDITORIALES", "NUMEDITOR", "NOMEDITOR"},
    {"IDIOMAS", nullptr, "NOMIDIOMACAS"},
    {"PAISES", nullptr, "NOMPAISCAS"},
    {"PROCEDLIB", nullptr, "PROCEDENCIA"},
    {"UBICLIB", nullptr, "UBICACION"},
    {"CALIFICACIONES", "NUMCALIFICACION", "NOMCALCAS"},
    {"LIBGEN", nullptr, nullptr},
    {"AUTGEN", nullptr, nullptr},
    {"EDIGEN", nullptr, nullptr},
    {"TEMGEN", nullptr, nullptr},
    {"COLGEN", nullptr, nullptr},
    {"CLAGEN", nullptr, nullptr},
    {"GRUGEN", nullptr, nullptr},
    {"IDIGEN", nullptr, nullptr},
    {"PAISGEN", nullptr, nullptr},
};

// Which columns of those tables are counters or flags, read from the catalogue's
// own column definitions, so a column added later is checked without a list:
// - a counter is a whole-number column named NUM... or N_...;
// - a flag is a text of at most 4 characters named IS..., HAS... or LEIDO...
//   (the 'Si'/'No' flags and the per-language flag words);
// - left out are the previous values (a column named as another plus ANT, which
//   stays empty until the first change), the columns the engine itself keeps
//   from NULL, and the edition and page numbers of kDatosTecleados: they are
//   typed book data, not counts, and a contained title leaves them to its volume.
const char *const kDatosTecleados[] = {"NUMEDI", "NUMPAGINAS"};
enum class Clase { Ninguna, Contador, Bandera };
Clase claseColumna(const QString &nombre, int tipo, int escala, int largo)
{
    constexpr int kSmallint = 7, kInteger = 8, kBigint = 16, kChar = 14, kVarchar = 37;
    for (const char *d : kDatosTecleados)
        if (nombre == QLatin1String(d))
            return Clase::Ninguna;
    if ((tipo == kSmallint || tipo == kInteger || tipo == kBigint) && escala == 0 &&
        (nombre.startsWith(QLatin1String("NUM")) || nombre.startsWith(QLatin1String("N_"))))
        return Clase::Contador;
    if ((tipo == kChar || tipo == kVarchar) && largo <= 4 &&
        (nombre.startsWith(QLatin1String("IS")) || nombre.startsWith(QLatin1String("HAS")) ||
         nombre.startsWith(QLatin1String("LEIDO"))))
        return Clase::Bandera;
    return Clase::Ninguna;
}

struct ColumnaSinNulos {
    QString nombre;
    Clase clase;
};

QString cita(const QVariant &v)
{
    return v.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
}
QString cuenta(const QVariant &v) { return v.isNull() ? QStringLiteral("NULL") : QString::number(v.toLongLong()); }
QString titulo(const QVariant &num, const QVariant &nom)
{
    return QStringLiteral("NUMTIT %1 %2").arg(num.toString(), cita(nom));
}

// The server compares texts ignoring trailing blanks; keys of name counts do the same.
QString clave(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString slotLleno(int i) { return QStringLiteral("COALESCE(NOMAUTOR%1, '') <> ''").arg(i); }
// Number of filled author slots of a title row.
QString expresionNumAutores()
{
    QStringList p;
    for (int i = 1; i <= 15; ++i)
        p << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(slotLleno(i));
    return QLatin1Char('(') + p.join(QStringLiteral(" + ")) + QLatin1Char(')');
}
// Bit i-1 set for each filled slot i.
QString expresionMascaraAutores()
{
    QStringList p;
    for (int i = 1; i <= 15; ++i)
        p << QStringLiteral("CASE WHEN %1 THEN %2 ELSE 0 END").arg(slotLleno(i)).arg(1 << (i - 1));
    return QLatin1Char('(') + p.join(QStringLiteral(" + ")) + QLatin1Char(')');
}

QString listaPalabras(const QStringList &w)
{
    QStringList r;
    for (const QString &p : w)
        r << QLatin1Char('\'') + p + QLatin1Char('\'');
    return r.join(QStringLiteral(", "));
}
QString listaPalabras(const std::array<QString, 7> &w) { return listaPalabras(QStringList(w.begin(), w.end())); }

// The condition, over one row, that a per-language flag group holds neither state
// (a container's read flag may also be empty in all seven columns). Its values
// are the yes words, then the no words.
QString banderaRota(const char *grupo, QVariantList &valores)
{
    QStringList si, no, vacio;
    for (const char *suf : kSufijos) {
        const QString c = L(grupo) + L(suf);
        si << c + QStringLiteral(" = ?");
        no << c + QStringLiteral(" = ?");
        vacio << c + QStringLiteral(" = ''");
    }
    for (const QString &w : palabrasSi())
        valores << w;
    for (const QString &w : palabrasNo())
        valores << w;
    QString r =
        QStringLiteral("NOT (%1) AND NOT (%2)").arg(si.join(QStringLiteral(" AND ")), no.join(QStringLiteral(" AND ")));
    if (qstrcmp(grupo, "LEIDO") == 0)
        r += QStringLiteral(" AND NOT (ISCONTE = 'Si' AND %1)").arg(vacio.join(QStringLiteral(" AND ")));
    return r;
}

// Fingerprint of a set of weighted names (see the top of this file).
struct Huella {
    qint64 n = 0, h = 0;
    bool operator==(const Huella &) const = default;
};

QString hashDe(const QString &texto) { return QStringLiteral("MOD(HASH(%1), 1000000007)").arg(texto); }

// The two aggregates over the rows meeting `cond` that name something in `texto`.
std::pair<QString, QString> huellaReferencias(const QString &cond, const QString &texto)
{
    if (cond.isEmpty())
        return {QStringLiteral("COUNT(NULLIF(%1, ''))").arg(texto),
                QStringLiteral("COALESCE(SUM(%1), 0)").arg(hashDe(texto))};
    return {QStringLiteral("COUNT(CASE WHEN %1 THEN NULLIF(%2, '') END)").arg(cond, texto),
            QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN %2 END), 0)").arg(cond, hashDe(texto))};
}

// A title row has rating names but no rating (grades 0-7; 8 is no rating).
QString condicionNombreSinCalificacion()
{
    QStringList nombres;
    for (const char *suf : kSufijos)
        nombres << QStringLiteral("COALESCE(NOMCALIF%1, '') <> ''").arg(L(suf));
    return QStringLiteral("(ITEMINDEXCALIF IS NULL OR ITEMINDEXCALIF NOT BETWEEN 0 AND 7) AND (%1)")
        .arg(nombres.join(QStringLiteral(" OR ")));
}

// The name a title row (`fila`, the table or its alias) carries is not in the list.
QString nombreDesconocido(const NombreDeLista &n, const QString &fila)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 l WHERE l.%2 = %3.%4)")
        .arg(L(n.tabla), L(n.nombre), fila, L(n.columna));
}

QString algunNulo(const QList<ColumnaSinNulos> &cols)
{
    QStringList c;
    for (const ColumnaSinNulos &col : cols)
        c << col.nombre + QStringLiteral(" IS NULL");
    return QLatin1Char('(') + c.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

class Auditor
{
public:
    explicit Auditor(Connection &c) : m_c(c) {}

    QList<Incumplimiento> auditar()
    {
        ReadScope rs(m_c);
        leerResumenes();
        leerColumnasSinNulos();
        buscarRepetidos();
        pasadaTitulos();
        elementos();
        autoresYEditoriales();
        listas();
        nombresDeLista();
        filasTitulos();
        contenidos();
        calificaciones();
        numeros();
        m_r.append(m_repetidos);
        banderas();
        libreria();
        preciosExtremos();
        porcentajesPorFila();
        nulos(); // last: it leaves out the NULLs the checks above report with their value
        return m_r;
    }

private:
    // ------------------------------------------------------------------ reading

    QSqlQuery leer(const QString &sql, const QVariantList &valores = {}) { return ejecutarSql(m_c, sql, valores); }

    qint64 uno(const QString &sql)
    {
        QSqlQuery q = leer(sql);
        return q.next() ? q.value(0).toLongLong() : 0;
    }

    // Counts per value of a "SELECT value, COUNT(*) ... GROUP BY value" query.
    QHash<QString, qint64> porNombre(const QString &sql)
    {
        QHash<QString, qint64> r;
        QSqlQuery q = leer(sql);
        while (q.next())
            r[clave(q.value(0).toString())] += q.value(1).toLongLong();
        return r;
    }

    // The fingerprint of a counted table: each name weighted by its counter.
    Huella huellaDe(const QString &tabla, const QString &nombre, const QString &contador)
    {
        QSqlQuery q = leer(QStringLiteral("SELECT COALESCE(SUM(%1), 0), COALESCE(SUM(%1 * %2), 0) FROM %3")
                               .arg(contador, hashDe(nombre), tabla));
        if (!q.next())
            return {};
        return {q.value(0).toLongLong(), q.value(1).toLongLong()};
    }

    // A value of the pass over TITULOS, or a fingerprint taken there.
    qint64 v(const QString &nombre) const { return m_v.value(nombre); }
    Huella huellaTitulos(const QString &nombre) const
    {
        return {v(nombre + QStringLiteral(".n")), v(nombre + QStringLiteral(".h"))};
    }

    // ------------------------------------------------------------------ reporting

    void anotar(const QString &inv, const QString &det, const QString &esp, const QString &gua)
    {
        m_r.append({inv, det, esp, gua});
    }

    // A stored count against the one the rows give; a null count reads as 0.
    void comparar(const QString &inv, const QString &det, qint64 esperado, const QVariant &guardado)
    {
        const qint64 g = guardado.isNull() ? 0 : guardado.toLongLong();
        if (g != esperado)
            anotar(inv, det, QString::number(esperado), cuenta(guardado));
    }

    // A counter of a summary row; nothing when that row is missing (reported apart).
    void contador(const QString &tabla, const QString &columna, const QString &det, qint64 esperado)
    {
        const auto it = m_resumen.constFind(tabla);
        if (it != m_resumen.constEnd())
            comparar(tabla + QLatin1Char('.') + columna, det, esperado, it->value(columna));
    }

    // ------------------------------------------------------------------ checks

    // Each summary table holds exactly one row.
    void leerResumenes()
    {
        for (const char *t : kResumenes) {
            QSqlQuery q = leer(QStringLiteral("SELECT * FROM ") + L(t));
            int filas = 0;
            QSqlRecord rec;
            while (q.next())
                if (filas++ == 0)
                    rec = q.record();
            if (filas == 1)
                m_resumen.insert(L(t), rec);
            else
                anotar(L(t), QStringLiteral("rows of the summary table"), QStringLiteral("1"), QString::number(filas));
        }
    }

    // The one pass over TITULOS.
    void pasadaTitulos()
    {
        QList<std::pair<QString, QString>> ag;
        QVariantList valores;
        auto sumaSi = [](const QString &cond) {
            return QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN 1 ELSE 0 END), 0)").arg(cond);
        };
        auto huella = [&ag](const QString &nombre, const std::pair<QString, QString> &h) {
            ag.append({nombre + QStringLiteral(".n"), h.first});
            ag.append({nombre + QStringLiteral(".h"), h.second});
        };
        const QString volumen = QStringLiteral("ISTITSEC = 'No'");

        ag.append({QStringLiteral("FILAS"), QStringLiteral("COUNT(*)")});
        ag.append({QStringLiteral("VOLUMENES"), sumaSi(volumen)});
        ag.append({QStringLiteral("TOTTIT"), sumaSi(QStringLiteral("ISCONTE = 'No'"))});
        ag.append({QStringLiteral("CONTENEDOR"), sumaSi(QStringLiteral("ISCONTE = 'Si'"))});
        ag.append({QStringLiteral("CONTENIDO"), sumaSi(QStringLiteral("ISTITSEC = 'Si'"))});
        // By the stored author count, which the slot rule below checks; the rows
        // that break it are moved to the count of their filled slots afterwards.
        for (int n = 1; n <= 6; ++n)
            ag.append(
                {QStringLiteral("AUTORES%1").arg(n), sumaSi(QStringLiteral("ISTITSEC = 'No' AND NUMAUTORES %1 %2")
                                                                .arg(n < 6 ? QStringLiteral("=") : QStringLiteral(">"))
                                                                .arg(std::min(n, 5)))});
        for (int i = 0; i < 8; ++i)
            ag.append({QStringLiteral("CALIF%1").arg(i),
                       sumaSi(QStringLiteral("ISCONTE = 'No' AND ITEMINDEXCALIF = %1").arg(i))});
        ag.append({QStringLiteral("NUMTIT_DISTINTOS"), QStringLiteral("COUNT(DISTINCT NUMTIT)")});
        ag.append({QStringLiteral("NUMTIT_MAX"), QStringLiteral("COALESCE(MAX(NUMTIT), 0)")});

        for (const Clasificador &k : kClasificadores) {
            const QString col = L(k.columna);
            huella(col, huellaReferencias(QString(), col));
            ag.append(
                {L(k.bandera), sumaSi(QStringLiteral("%1 IS DISTINCT FROM CASE WHEN %2 = '' THEN 'No' ELSE 'Si' END")
                                          .arg(L(k.bandera), col))});
        }

        // Authors of the titles that are not containers, slot by slot up to the
        // stored count (the slots beyond it are empty when the slot rule holds).
        QString hashAutores = QStringLiteral("0");
        for (int i = 15; i >= 1; --i) {
            const QString h = hashDe(QStringLiteral("COALESCE(NOMAUTOR%1, '')").arg(i));
            hashAutores =
                i == 1
                    ? QStringLiteral("%1 + %2").arg(h, hashAutores)
                    : QStringLiteral("CASE WHEN NUMAUTORES >= %1 THEN %2 + %3 ELSE 0 END").arg(i).arg(h, hashAutores);
        }
        huella(QStringLiteral("AUTORES"),
               {QStringLiteral("COALESCE(SUM(CASE WHEN ISCONTE = 'No' THEN NUMAUTORES END), 0)"),
                QStringLiteral("COALESCE(SUM(CASE WHEN ISCONTE = 'No' AND NUMAUTORES >= 1 THEN %1 END), 0)")
                    .arg(hashAutores)});
        huella(QStringLiteral("EDITORIAL"), huellaReferencias(volumen, QStringLiteral("EDITORIAL")));
        for (const ListaVolumenes &l : kListasVolumenes)
            huella(L(l.nombre), huellaReferencias(volumen, L(l.nombre)));

        // A container's count against its titles, which name it and share its volume.
        huella(QStringLiteral("CONTENIDOS"),
               huellaReferencias(QStringLiteral("NOMCONTE <> ''"), QStringLiteral("NOMCONTE || '/' || NUMVOL")));
        huella(QStringLiteral("CONTENEDORES"),
               {QStringLiteral("COALESCE(SUM(CASE WHEN ISCONTE = 'Si' THEN NUMSUBTIT END), 0)"),
                QStringLiteral("COALESCE(SUM(CASE WHEN ISCONTE = 'Si' THEN NUMSUBTIT * %1 END), 0)")
                    .arg(hashDe(QStringLiteral("NOMTIT || '/' || NUMVOL")))});
        ag.append(
            {QStringLiteral("NUMSUBTIT"), sumaSi(QStringLiteral("ISCONTE <> 'Si' AND COALESCE(NUMSUBTIT, 0) <> 0"))});
        huella(QStringLiteral("PARRAFOS"),
               {QStringLiteral("COALESCE(SUM(NUMPARRAFOS), 0)"),
                QStringLiteral("COALESCE(SUM(CASE WHEN NUMPARRAFOS <> 0 THEN NUMPARRAFOS * %1 END), 0)")
                    .arg(hashDe(QStringLiteral("CAST(NUMTIT AS VARCHAR(11))")))});
        // Slots 1 to NUMAUTORES filled, the rest empty.
        ag.append({QStringLiteral("NUMAUTORES"),
                   sumaSi(QStringLiteral(
                              "%1 <> CASE WHEN NUMAUTORES BETWEEN 0 AND 15 THEN BIN_SHL(1, NUMAUTORES) - 1 ELSE -1 END")
                              .arg(expresionMascaraAutores()))});
        // Only contained titles name a container, and only volumes have a price.
        ag.append({QStringLiteral("NOMCONTE_FUERA"), sumaSi(QStringLiteral("ISTITSEC <> 'Si' AND NOMCONTE <> ''"))});
        ag.append({QStringLiteral("PRECIO_CONTENIDO"), sumaSi(QStringLiteral("ISTITSEC = 'Si' AND PRECIO > 0"))});
        ag.append({QStringLiteral("CALIF_SIN_GRADO"), sumaSi(condicionNombreSinCalificacion())});
        // The names of the contained titles, which no list counts, against those
        // of the containers, each weighted by its count of titles (see
        // nombresDeLista()): a look-up per row would cost more than the pass.
        QStringList nombres;
        for (const NombreDeLista &n : kNombresDeLista)
            nombres << QStringLiteral("COALESCE(%1, '')").arg(L(n.columna));
        const QString hashNombres = hashDe(nombres.join(QStringLiteral(" || '/' || ")));
        ag.append({QStringLiteral("NOMBRES_CONTENIDOS"),
                   QStringLiteral("COALESCE(SUM(CASE WHEN ISTITSEC = 'Si' THEN %1 END), 0)").arg(hashNombres)});
        ag.append({QStringLiteral("NOMBRES_CONTENEDORES"),
                   QStringLiteral("COALESCE(SUM(CASE WHEN ISCONTE = 'Si' THEN NUMSUBTIT * %1 END), 0)").arg(hashNombres)});
        const QList<ColumnaSinNulos> nulosTitulos = m_sinNulos.value(QStringLiteral("TITULOS"));
        if (!nulosTitulos.isEmpty())
            ag.append({QStringLiteral("NULOS"), sumaSi(algunNulo(nulosTitulos))});
        // The bound words go last, in the order of their placeholders.
        for (const char *g : kBanderasIdioma)
            ag.append({L(g), sumaSi(banderaRota(g, valores))});

        QStringList exprs;
        for (const auto &a : ag)
            exprs << a.second;
        // The lowest and highest price of a volume, which are not counts: read apart, after them.
        for (const char *f : {"MIN", "MAX"})
            exprs << QStringLiteral("%1(CASE WHEN ISTITSEC = 'No' AND PRECIO > 0 THEN PRECIO END)").arg(L(f));
        QSqlQuery q = leer(QStringLiteral("SELECT %1 FROM TITULOS").arg(exprs.join(QStringLiteral(", "))), valores);
        if (!q.next())
            throw DatabaseError(QStringLiteral("TITULOS could not be read"));
        for (int i = 0; i < ag.size(); ++i)
            m_v.insert(ag.at(i).first, q.value(i).toLongLong());
        for (int k = 0; k < 2; ++k)
            if (const QVariant x = q.value(int(ag.size()) + k); !x.isNull())
                m_precioExtremo[k] = x.toDouble();
    }

    // Subjects, collections, classifications and groups: each element counts the
    // titles that name it, exactly those titles carry the flag, the library counts
    // the titles that have one, and the summary row counts the elements.
    void elementos()
    {
        for (const Clasificador &k : kClasificadores) {
            const KindInfo &ki = kindInfo(k.kind);
            const QString col = L(k.columna), flag = L(k.bandera);
            // With the fingerprints equal every name a title carries is an element's.
            qint64 conElemento = huellaTitulos(col).n;
            bool listar = v(flag) > 0;
            if (!cuadra(col, ki.table, ki.nameColumn, QStringLiteral("NUMEROTOTTIT"))) {
                const auto titulos =
                    porNombre(QStringLiteral("SELECT %1, COUNT(*) FROM TITULOS WHERE %1 <> '' GROUP BY %1").arg(col));
                QSet<QString> nombres;
                QSqlQuery q = leer(QStringLiteral("SELECT %1, %2, NUMEROTOTTIT FROM %3 ORDER BY %1")
                                       .arg(ki.numberColumn, ki.nameColumn, ki.table));
                while (q.next()) {
                    const QString nombre = clave(q.value(1).toString());
                    nombres.insert(nombre);
                    comparar(ki.table + QStringLiteral(".NUMEROTOTTIT"),
                             QStringLiteral("%1 %2 %3").arg(ki.numberColumn, q.value(0).toString(), cita(q.value(1))),
                             nombre.isEmpty() ? 0 : titulos.value(nombre), q.value(2));
                }
                conElemento = 0;
                for (auto it = titulos.cbegin(); it != titulos.cend(); ++it) {
                    if (nombres.contains(it.key()))
                        conElemento += it.value();
                    else
                        listar = true; // some title names no element
                }
            }
            if (listar) {
                // A title naming no existing element is reported for the name alone.
                const QString existe =
                    QStringLiteral("EXISTS (SELECT 1 FROM %1 e WHERE e.%2 = t.%3)").arg(ki.table, ki.nameColumn, col);
                QSqlQuery q =
                    leer(QStringLiteral("SELECT t.NUMTIT, t.NOMTIT, t.%1, t.%2, CASE WHEN t.%1 = '' THEN 0 ELSE 1 END, "
                                        "CASE WHEN %3 THEN 1 ELSE 0 END FROM TITULOS t "
                                        "WHERE (t.%1 = '' AND t.%2 IS DISTINCT FROM 'No') "
                                        "OR (t.%1 <> '' AND (t.%2 IS DISTINCT FROM 'Si' OR NOT %3)) ORDER BY t.NUMTIT")
                             .arg(col, flag, existe));
                while (q.next()) {
                    const bool conNombre = q.value(4).toInt() != 0, hay = q.value(5).toInt() != 0;
                    if (conNombre && !hay)
                        anotar(QStringLiteral("TITULOS.") + col, titulo(q.value(0), q.value(1)),
                               QStringLiteral("empty or a name of %1").arg(ki.table), cita(q.value(2)));
                    else
                        anotar(QStringLiteral("TITULOS.") + flag,
                               titulo(q.value(0), q.value(1)) +
                                   (conNombre ? QStringLiteral(", %1 %2").arg(col, cita(q.value(2)))
                                              : QStringLiteral(", no %1").arg(col)),
                               conNombre ? QStringLiteral("'Si'") : QStringLiteral("'No'"), cita(q.value(3)));
                }
            }
            contador(QStringLiteral("LIBGEN"), L(k.cuentaLibgen), QStringLiteral("titles with a %1").arg(L(k.nombre)),
                     conElemento);
            contador(ki.summaryTable, ki.totalCounter, QStringLiteral("rows of ") + ki.table,
                     uno(QStringLiteral("SELECT COUNT(*) FROM ") + ki.table));
        }
    }

    // The stored counter of every row of a counted table against the references
    // counted per name.
    void compararPorNombre(const QString &tabla, const QString &numero, const QString &nombre, const QString &contador,
                           const QHash<QString, qint64> &referencias)
    {
        QSqlQuery q =
            leer(QStringLiteral("SELECT %1, %2, %3 FROM %4 ORDER BY %1").arg(numero, nombre, contador, tabla));
        while (q.next()) {
            const QString k = clave(q.value(1).toString());
            comparar(tabla + QLatin1Char('.') + contador,
                     QStringLiteral("%1 %2 %3").arg(numero, q.value(0).toString(), cita(q.value(1))),
                     k.isEmpty() ? 0 : referencias.value(k), q.value(2));
        }
    }

    // Authors count their titles (containers excluded) and bibliography rows;
    // editorials their volumes (contained titles excluded).
    void autoresYEditoriales()
    {
        if (v(QStringLiteral("NUMAUTORES")) > 0 ||
            !cuadra(QStringLiteral("AUTORES"), QStringLiteral("AUTORES"), QStringLiteral("NOMAUTOR"),
                    QStringLiteral("NUMEROTOTTIT"))) {
            // A title counts once for each author it names. The slots past the first
            // are mostly empty, so their indexes pick the few titles that fill them;
            // the concatenation keeps the server off the container index, which
            // every title would pass.
            QStringList ramas;
            for (int i = 1; i <= 15; ++i)
                ramas << QStringLiteral("SELECT NUMTIT, NOMAUTOR%1 AS NOMBRE FROM TITULOS WHERE ISCONTE || '' = 'No' "
                                        "AND (NOMAUTOR%1 > '' OR NOMAUTOR%1 < '')")
                             .arg(i);
            compararPorNombre(
                QStringLiteral("AUTORES"), QStringLiteral("NUMAUTOR"), QStringLiteral("NOMAUTOR"),
                QStringLiteral("NUMEROTOTTIT"),
                porNombre(QStringLiteral("SELECT NOMBRE, COUNT(DISTINCT NUMTIT) FROM (%1) GROUP BY NOMBRE")
                              .arg(ramas.join(QStringLiteral(" UNION ALL ")))));
        }
        QSqlQuery q = leer(QStringLiteral(
            "SELECT NUM, NOMBRE, BIO, NB FROM (SELECT a.NUMAUTOR AS NUM, a.NOMAUTOR AS NOMBRE, a.NUMEROTOTBIO AS BIO, "
            "(SELECT COUNT(*) FROM AUTBIBLIOGRAFIA b WHERE b.NUMAUTOR = a.NUMAUTOR) AS NB FROM AUTORES a) "
            "WHERE BIO <> NB ORDER BY NUM"));
        while (q.next())
            comparar(QStringLiteral("AUTORES.NUMEROTOTBIO"),
                     QStringLiteral("NUMAUTOR %1 %2").arg(q.value(0).toString(), cita(q.value(1))),
                     q.value(3).toLongLong(), q.value(2));
        contador(QStringLiteral("AUTGEN"), QStringLiteral("N_AUTORES"), QStringLiteral("rows of AUTORES"),
                 uno(QStringLiteral("SELECT COUNT(*) FROM AUTORES")));

        if (!cuadra(QStringLiteral("EDITORIAL"), QStringLiteral("EDITORIALES"), QStringLiteral("NOMEDITOR"),
                    QStringLiteral("NUMEROTOTTIT"))) {
            m_descuadradas.insert(QStringLiteral("EDITORIAL"));
            compararPorNombre(QStringLiteral("EDITORIALES"), QStringLiteral("NUMEDITOR"), QStringLiteral("NOMEDITOR"),
                              QStringLiteral("NUMEROTOTTIT"),
                              porNombre(QStringLiteral("SELECT EDITORIAL, COUNT(*) FROM TITULOS WHERE ISTITSEC = 'No' "
                                                       "AND EDITORIAL <> '' GROUP BY EDITORIAL")));
        }
        contador(QStringLiteral("EDIGEN"), QStringLiteral("N_EDITORIALES"), QStringLiteral("rows of EDITORIALES"),
                 uno(QStringLiteral("SELECT COUNT(*) FROM EDITORIALES")));
    }

    // Languages, origins and locations count volumes; ratings count titles
    // (containers are never rated); countries count authors and editorials.
    void listas()
    {
        for (const ListaVolumenes &l : kListasVolumenes) {
            const QString tabla = L(l.tabla), nombre = L(l.nombre), cont = L(l.contador);
            if (cuadra(nombre, tabla, nombre, cont))
                continue;
            m_descuadradas.insert(nombre);
            const auto &libros = m_cuentasFilas[tabla] = porNombre(
                QStringLiteral("SELECT %1, COUNT(*) FROM TITULOS WHERE ISTITSEC = 'No' AND %1 <> '' GROUP BY %1")
                    .arg(nombre));
            QSqlQuery q = leer(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1").arg(nombre, cont, tabla));
            while (q.next())
                comparar(tabla + QLatin1Char('.') + cont, cita(q.value(0)), libros.value(clave(q.value(0).toString())),
                         q.value(1));
        }
        contador(QStringLiteral("IDIGEN"), QStringLiteral("N_TOTIDI"), QStringLiteral("rows of IDIOMAS"),
                 uno(QStringLiteral("SELECT COUNT(*) FROM IDIOMAS")));

        QSqlQuery q = leer(QStringLiteral(
            "SELECT NUMCALIFICACION, NOMCALCAS, NUMTOTVOL FROM CALIFICACIONES ORDER BY NUMCALIFICACION"));
        while (q.next()) {
            const int i = q.value(0).toInt();
            comparar(QStringLiteral("CALIFICACIONES.NUMTOTVOL"),
                     QStringLiteral("NUMCALIFICACION %1 %2").arg(q.value(0).toString(), cita(q.value(1))),
                     i >= 0 && i < 8 ? v(QStringLiteral("CALIF%1").arg(i)) : 0, q.value(2));
        }

        const auto autores =
            porNombre(QStringLiteral("SELECT PAISCAS, COUNT(*) FROM AUTORES WHERE PAISCAS <> '' GROUP BY PAISCAS"));
        const auto editoriales =
            porNombre(QStringLiteral("SELECT PAISCAS, COUNT(*) FROM EDITORIALES WHERE PAISCAS <> '' GROUP BY PAISCAS"));
        q = leer(QStringLiteral("SELECT NOMPAISCAS, NUMTOTAUT, NUMTOTEDI FROM PAISES ORDER BY NOMPAISCAS"));
        qint64 filas = 0;
        while (q.next()) {
            ++filas;
            const QString k = clave(q.value(0).toString());
            comparar(QStringLiteral("PAISES.NUMTOTAUT"), cita(q.value(0)), autores.value(k), q.value(1));
            comparar(QStringLiteral("PAISES.NUMTOTEDI"), cita(q.value(0)), editoriales.value(k), q.value(2));
        }
        contador(QStringLiteral("PAISGEN"), QStringLiteral("N_TOTPAISES"), QStringLiteral("rows of PAISES"), filas);
    }

    // Per title: its author count and slots, the titles of a container, its paragraphs.
    void filasTitulos()
    {
        if (v(QStringLiteral("NUMAUTORES")) > 0) {
            // The same rows the pass counted as breaking the slot rule.
            QSqlQuery q = leer(QStringLiteral("SELECT NUMTIT, NOMTIT, NUMAUTORES, NF, MASCARA, ISTITSEC FROM (SELECT "
                                              "NUMTIT, NOMTIT, NUMAUTORES, ISTITSEC, "
                                              "%1 AS NF, %2 AS MASCARA FROM TITULOS) "
                                              "WHERE MASCARA <> CASE WHEN NUMAUTORES BETWEEN 0 AND 15 THEN BIN_SHL(1, "
                                              "NUMAUTORES) - 1 ELSE -1 END "
                                              "ORDER BY NUMTIT")
                                   .arg(expresionNumAutores(), expresionMascaraAutores()));
            auto columna = [](qint64 n) {
                return n < 1 ? QString() : QStringLiteral("AUTORES%1").arg(std::min<qint64>(n, 6));
            };
            while (q.next()) {
                const QString det = titulo(q.value(0), q.value(1));
                const int nf = q.value(3).toInt(), mascara = q.value(4).toInt();
                comparar(QStringLiteral("TITULOS.NUMAUTORES"), det, nf, q.value(2));
                if (mascara != (1 << nf) - 1) {
                    QStringList esperados, llenos;
                    for (int i = 1; i <= 15; ++i) {
                        if (i <= nf)
                            esperados << QString::number(i);
                        if (mascara & (1 << (i - 1)))
                            llenos << QString::number(i);
                    }
                    anotar(QStringLiteral("TITULOS.NOMAUTOR<n>"), det + QStringLiteral(", filled author slots"),
                           esperados.join(QStringLiteral(", ")), llenos.join(QStringLiteral(", ")));
                }
                // The volume was counted by its stored author count: count it by its slots.
                if (clave(q.value(5).toString()) == QLatin1String("No")) {
                    const QString antes = columna(q.value(2).isNull() ? 0 : q.value(2).toLongLong()),
                                  ahora = columna(nf);
                    if (!antes.isEmpty())
                        m_v[antes] -= 1;
                    if (!ahora.isEmpty())
                        m_v[ahora] += 1;
                }
            }
        }

        if (huellaTitulos(QStringLiteral("CONTENIDOS")) != huellaTitulos(QStringLiteral("CONTENEDORES"))) {
            QSqlQuery q = leer(QStringLiteral(
                "SELECT NUMTIT, NOMTIT, GUARDADO, N FROM (SELECT c.NUMTIT, c.NOMTIT, c.NUMSUBTIT AS GUARDADO, "
                "(SELECT COUNT(*) FROM TITULOS s WHERE c.NOMTIT <> '' AND s.NOMCONTE = c.NOMTIT "
                "AND s.NUMVOL = c.NUMVOL AND s.NUMTIT <> c.NUMTIT) AS N FROM TITULOS c WHERE c.ISCONTE = 'Si') "
                "WHERE COALESCE(GUARDADO, 0) <> N ORDER BY NUMTIT"));
            while (q.next())
                comparar(QStringLiteral("TITULOS.NUMSUBTIT"),
                         titulo(q.value(0), q.value(1)) + QStringLiteral(", container"), q.value(3).toLongLong(),
                         q.value(2));
        }
        if (v(QStringLiteral("NUMSUBTIT")) > 0) {
            QSqlQuery q = leer(QStringLiteral("SELECT NUMTIT, NOMTIT, NUMSUBTIT FROM TITULOS "
                                              "WHERE ISCONTE <> 'Si' AND COALESCE(NUMSUBTIT, 0) <> 0 ORDER BY NUMTIT"));
            while (q.next())
                comparar(QStringLiteral("TITULOS.NUMSUBTIT"),
                         titulo(q.value(0), q.value(1)) + QStringLiteral(", not a container"), 0, q.value(2));
        }

        if (huellaTitulos(QStringLiteral("PARRAFOS")) != huellaDe(QStringLiteral("TITULOSPARRAFOS"),
                                                                  QStringLiteral("CAST(NUMTIT AS VARCHAR(11))"),
                                                                  QStringLiteral("1"))) {
            QSqlQuery q = leer(QStringLiteral(
                "SELECT NUMTIT, NOMTIT, GUARDADO, N FROM (SELECT t.NUMTIT, t.NOMTIT, t.NUMPARRAFOS AS GUARDADO, "
                "(SELECT COUNT(*) FROM TITULOSPARRAFOS p WHERE p.NUMTIT = t.NUMTIT) AS N FROM TITULOS t) "
                "WHERE COALESCE(GUARDADO, 0) <> N ORDER BY NUMTIT"));
            while (q.next())
                comparar(QStringLiteral("TITULOS.NUMPARRAFOS"), titulo(q.value(0), q.value(1)), q.value(3).toLongLong(),
                         q.value(2));
            // Paragraphs left behind by a title that is gone.
            q = leer(QStringLiteral("SELECT p.NUMTIT, COUNT(*) FROM TITULOSPARRAFOS p WHERE NOT EXISTS "
                                    "(SELECT 1 FROM TITULOS t WHERE t.NUMTIT = p.NUMTIT) GROUP BY p.NUMTIT ORDER BY 1"));
            while (q.next())
                anotar(QStringLiteral("TITULOSPARRAFOS.NUMTIT"),
                       QStringLiteral("paragraphs of NUMTIT %1, which is no title").arg(q.value(0).toString()),
                       QStringLiteral("0"), cuenta(q.value(1)));
        }
    }

    // Titles name only languages and editorials of the lists. A volume's unknown
    // name unbalances the list's counts. The titles of a volume carry the
    // volume's names, as the entry writes them: when the contained titles hold
    // the same names as the containers, as many times as these count titles,
    // every such name is a container's, so a volume's; otherwise each name is
    // looked up.
    void nombresDeLista()
    {
        const bool comoContenedores =
            v(QStringLiteral("CONTENIDO")) == huellaTitulos(QStringLiteral("CONTENEDORES")).n &&
            v(QStringLiteral("NOMBRES_CONTENIDOS")) == v(QStringLiteral("NOMBRES_CONTENEDORES"));
        for (const NombreDeLista &n : kNombresDeLista) {
            const QString col = L(n.columna);
            if (comoContenedores && !m_descuadradas.contains(col))
                continue;
            QSqlQuery q = leer(QStringLiteral("SELECT t.NUMTIT, t.NOMTIT, t.%1 FROM TITULOS t WHERE t.%1 <> '' AND %2 "
                                              "ORDER BY t.NUMTIT")
                                   .arg(col, nombreDesconocido(n, QStringLiteral("t"))));
            while (q.next())
                anotar(QStringLiteral("TITULOS.") + col, titulo(q.value(0), q.value(1)),
                       QStringLiteral("empty or a name of %1").arg(L(n.tabla)), cita(q.value(2)));
        }
    }

    // A container is found by its title and volume, so no two share both; a
    // container's name is carried only by its titles; a price only by volumes.
    void contenidos()
    {
        QSqlQuery q = leer(QStringLiteral("SELECT NOMTIT, NUMVOL, COUNT(*) FROM TITULOS WHERE ISCONTE = 'Si' "
                                          "GROUP BY NOMTIT, NUMVOL HAVING COUNT(*) > 1 ORDER BY NUMVOL, NOMTIT"));
        while (q.next()) {
            QStringList numeros;
            QSqlQuery n = leer(QStringLiteral("SELECT NUMTIT FROM TITULOS WHERE ISCONTE = 'Si' AND NOMTIT = ? "
                                              "AND NUMVOL = ? ORDER BY NUMTIT"),
                               {q.value(0), q.value(1)});
            while (n.next())
                numeros << n.value(0).toString();
            anotar(QStringLiteral("TITULOS.NOMTIT"),
                   QStringLiteral("NUMVOL %1 %2, containers NUMTIT %3")
                       .arg(q.value(1).toString(), cita(q.value(0)), numeros.join(QStringLiteral(", "))),
                   QStringLiteral("1"), cuenta(q.value(2)));
        }

        if (v(QStringLiteral("NOMCONTE_FUERA")) > 0) {
            q = leer(QStringLiteral("SELECT NUMTIT, NOMTIT, NOMCONTE FROM TITULOS WHERE ISTITSEC <> 'Si' "
                                    "AND NOMCONTE <> '' ORDER BY NUMTIT"));
            while (q.next())
                anotar(QStringLiteral("TITULOS.NOMCONTE"),
                       titulo(q.value(0), q.value(1)) + QStringLiteral(", not a contained title"), QStringLiteral("''"),
                       cita(q.value(2)));
        }
        if (v(QStringLiteral("PRECIO_CONTENIDO")) > 0) {
            q = leer(QStringLiteral(
                "SELECT NUMTIT, NOMTIT, PRECIO FROM TITULOS WHERE ISTITSEC = 'Si' AND PRECIO > 0 ORDER BY NUMTIT"));
            while (q.next())
                anotar(QStringLiteral("TITULOS.PRECIO"), titulo(q.value(0), q.value(1)) + QStringLiteral(", contained title"),
                       QStringLiteral("0"), QString::number(q.value(2).toDouble()));
        }
    }

    // The rating names are those of the title's rating, so none without one.
    void calificaciones()
    {
        if (v(QStringLiteral("CALIF_SIN_GRADO")) == 0)
            return;
        QStringList cols;
        for (const char *suf : kSufijos)
            cols << QStringLiteral("NOMCALIF") + L(suf);
        QSqlQuery q = leer(QStringLiteral("SELECT NUMTIT, NOMTIT, ITEMINDEXCALIF, %1 FROM TITULOS WHERE %2 ORDER BY NUMTIT")
                               .arg(cols.join(QStringLiteral(", ")), condicionNombreSinCalificacion()));
        while (q.next()) {
            QStringList guardado;
            for (int i = 0; i < 7; ++i)
                guardado << q.value(3 + i).toString();
            anotar(QStringLiteral("TITULOS.NOMCALIF<L>"),
                   titulo(q.value(0), q.value(1)) + QStringLiteral(", no rating (ITEMINDEXCALIF %1)").arg(cuenta(q.value(2))),
                   listaPalabras(QStringList(7, QString())), listaPalabras(guardado));
        }
    }

    // The counter and flag columns of kTablasSinNulos, by the rule of claseColumna().
    void leerColumnasSinNulos()
    {
        QStringList tablas;
        for (const TablaSinNulos &t : kTablasSinNulos)
            tablas << QLatin1Char('\'') + L(t.tabla) + QLatin1Char('\'');
        QSqlQuery q = leer(QStringLiteral(
                               "SELECT TRIM(rf.RDB$RELATION_NAME), TRIM(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, "
                               "COALESCE(f.RDB$FIELD_SCALE, 0), COALESCE(f.RDB$CHARACTER_LENGTH, 0), "
                               "CASE WHEN rf.RDB$NULL_FLAG = 1 OR f.RDB$NULL_FLAG = 1 THEN 1 ELSE 0 END "
                               "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                               "WHERE rf.RDB$RELATION_NAME IN (%1) ORDER BY rf.RDB$RELATION_NAME, rf.RDB$FIELD_POSITION")
                               .arg(tablas.join(QStringLiteral(", "))));
        struct Definicion {
            QString tabla, nombre;
            Clase clase;
            bool admiteNulo;
        };
        QList<Definicion> defs;
        QSet<QString> nombres; // TABLE.COLUMN
        while (q.next()) {
            const QString tabla = q.value(0).toString(), nombre = q.value(1).toString();
            nombres.insert(tabla + QLatin1Char('.') + nombre);
            defs.append({tabla, nombre,
                         claseColumna(nombre, q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()),
                         q.value(5).toInt() == 0});
        }
        for (const Definicion &d : std::as_const(defs)) {
            const bool anterior = d.nombre.endsWith(QLatin1String("ANT")) &&
                                  nombres.contains(d.tabla + QLatin1Char('.') + d.nombre.chopped(3));
            if (d.clase != Clase::Ninguna && d.admiteNulo && !anterior)
                m_sinNulos[d.tabla].append({d.nombre, d.clase});
        }
    }

    // NULL is never a counter nor a flag. A NULL some check above already
    // reported, with the value the rows give, is not reported again: the texts
    // of those checks start with the words that name the row, as here.
    void nulos()
    {
        QHash<QString, QStringList> hechos;
        for (const Incumplimiento &i : std::as_const(m_r))
            if (i.guardado == QLatin1String("NULL"))
                hechos[i.invariante].append(i.detalle);
        for (QStringList &l : hechos)
            l.sort();
        auto hecho = [&hechos](const QString &inv, const QString &det) {
            const auto it = hechos.constFind(inv);
            if (it == hechos.constEnd())
                return false;
            const auto p = std::lower_bound(it->cbegin(), it->cend(), det);
            return p != it->cend() && p->startsWith(det);
        };
        // `det` empty: the one row of a summary table.
        auto nulo = [&](const QString &inv, const QString &det, Clase clase) {
            if (!hecho(inv, det))
                anotar(inv, det.isEmpty() ? QStringLiteral("the summary row") : det,
                       clase == Clase::Contador ? QStringLiteral("a number") : QStringLiteral("a flag word"),
                       QStringLiteral("NULL"));
        };

        for (const TablaSinNulos &t : kTablasSinNulos) {
            const QString tabla = L(t.tabla);
            const QList<ColumnaSinNulos> cols = m_sinNulos.value(tabla);
            if (cols.isEmpty())
                continue;
            if (!t.nombre) {
                const auto it = m_resumen.constFind(tabla);
                if (it != m_resumen.constEnd()) // a missing summary row is reported apart
                    for (const ColumnaSinNulos &c : cols)
                        if (it->value(c.nombre).isNull())
                            nulo(tabla + QLatin1Char('.') + c.nombre, QString(), c.clase);
                continue;
            }
            if (tabla == QLatin1String("TITULOS") && v(QStringLiteral("NULOS")) == 0)
                continue; // the pass found none
            QStringList sel;
            if (t.numero)
                sel << L(t.numero);
            sel << L(t.nombre);
            const int primera = int(sel.size());
            for (const ColumnaSinNulos &c : cols)
                sel << c.nombre;
            QSqlQuery q = leer(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY 1")
                                   .arg(sel.join(QStringLiteral(", ")), tabla, algunNulo(cols)));
            while (q.next()) {
                const QString det =
                    t.numero ? QStringLiteral("%1 %2 %3").arg(L(t.numero), q.value(0).toString(), cita(q.value(1)))
                             : cita(q.value(0));
                for (int i = 0; i < cols.size(); ++i)
                    if (q.value(primera + i).isNull())
                        nulo(tabla + QLatin1Char('.') + cols.at(i).nombre, det, cols.at(i).clase);
            }
        }
    }

    // Record numbers: unique in their table, not also waiting in the freed-number
    // table, and never above the kind's last-number counter.
    void numeros()
    {
        for (TipoElemento k : {TipoElemento::Libros, TipoElemento::Temas, TipoElemento::Colecciones, TipoElemento::Clasificaciones, TipoElemento::Grupos, TipoElemento::Autores,
                       TipoElemento::Editoriales}) {
            const KindInfo &ki = kindInfo(k);
            const bool titulos = k == TipoElemento::Libros;
            if (!titulos || v(QStringLiteral("NUMTIT_DISTINTOS")) != v(QStringLiteral("FILAS"))) {
                QSqlQuery q =
                    leer(QStringLiteral("SELECT %1, COUNT(*) FROM %2 GROUP BY %1 HAVING COUNT(*) > 1 ORDER BY %1")
                             .arg(ki.numberColumn, ki.table));
                while (q.next())
                    anotar(ki.table + QLatin1Char('.') + ki.numberColumn,
                           QStringLiteral("number %1, rows holding it").arg(q.value(0).toString()), QStringLiteral("1"),
                           cuenta(q.value(1)));
            }

            QSqlQuery q = leer(QStringLiteral("SELECT f.%1, e.%2 FROM %3 f JOIN %4 e ON e.%5 = f.%1 ORDER BY f.%1")
                                   .arg(ki.freedColumn, ki.nameColumn, ki.freedTable, ki.table, ki.numberColumn));
            while (q.next())
                anotar(
                    ki.freedTable + QLatin1Char('.') + ki.freedColumn,
                    QStringLiteral("number %1, in use by %2 %3").arg(q.value(0).toString(), ki.table, cita(q.value(1))),
                    QStringLiteral("absent"), QStringLiteral("present"));

            std::optional<qint64> mayor;
            if (titulos) {
                if (v(QStringLiteral("FILAS")) > 0)
                    mayor = v(QStringLiteral("NUMTIT_MAX"));
            } else {
                q = leer(QStringLiteral("SELECT MAX(%1) FROM %2").arg(ki.numberColumn, ki.table));
                if (q.next() && !q.value(0).isNull())
                    mayor = q.value(0).toLongLong();
            }
            const auto it = m_resumen.constFind(ki.summaryTable);
            if (it == m_resumen.constEnd())
                continue;
            const QVariant guardado = it->value(ki.lastCounter);
            // A freed number above the last-number counter would be handed out
            // twice: once from the freed list, once as the counter moves past it.
            q = leer(QStringLiteral("SELECT %1 FROM %2 WHERE %1 > ? ORDER BY %1").arg(ki.freedColumn, ki.freedTable),
                     {guardado.isNull() ? 0 : guardado.toLongLong()});
            while (q.next())
                anotar(ki.freedTable + QLatin1Char('.') + ki.freedColumn,
                       QStringLiteral("freed number %1 above %2").arg(q.value(0).toString(), ki.lastCounter),
                       QStringLiteral("<= %1").arg(cuenta(guardado)), q.value(0).toString());
            if (mayor && (guardado.isNull() ? 0 : guardado.toLongLong()) < *mayor)
                anotar(ki.summaryTable + QLatin1Char('.') + ki.lastCounter,
                       QStringLiteral("greatest %1 in use").arg(ki.numberColumn), QStringLiteral(">= %1").arg(*mayor),
                       cuenta(guardado));
        }
    }

    // Titles refer to elements and reference entries by name, so names do not
    // repeat. Found first: where a name repeats, each of its rows is expected to
    // count every reference to it, which only the exact counts tell.
    void buscarRepetidos()
    {
        for (const auto &[tabla, columna] : kNombresUnicos) {
            QSqlQuery q = leer(QStringLiteral("SELECT %1, COUNT(*) FROM %2 GROUP BY %1 HAVING COUNT(*) > 1 ORDER BY %1")
                                   .arg(L(columna), L(tabla)));
            while (q.next()) {
                m_tablasRepetidas.insert(L(tabla));
                m_repetidos.append({L(tabla) + QLatin1Char('.') + L(columna),
                                    QStringLiteral("name %1, rows holding it").arg(cita(q.value(0))),
                                    QStringLiteral("1"), cuenta(q.value(1))});
            }
        }
    }

    // Whether a counted table agrees with the references of the titles as a whole.
    bool cuadra(const QString &referencias, const QString &tabla, const QString &nombre, const QString &contador)
    {
        return !m_tablasRepetidas.contains(tabla) && huellaTitulos(referencias) == huellaDe(tabla, nombre, contador);
    }

    // Each per-language flag holds one state, in the seven words of its languages.
    void banderas()
    {
        for (const char *grupo : kBanderasIdioma) {
            if (v(L(grupo)) == 0)
                continue;
            QStringList cols;
            for (const char *suf : kSufijos)
                cols << L(grupo) + L(suf);
            QVariantList valores;
            const QString cond = banderaRota(grupo, valores);
            QSqlQuery q = leer(QStringLiteral("SELECT NUMTIT, NOMTIT, %1 FROM TITULOS WHERE %2 ORDER BY NUMTIT")
                                   .arg(cols.join(QStringLiteral(", ")), cond),
                               valores);
            while (q.next()) {
                QStringList guardado;
                for (int i = 0; i < 7; ++i)
                    guardado << q.value(2 + i).toString();
                const QString cas = clave(q.value(2).toString());
                const QString esperado =
                    cas == palabrasSi()[0] ? listaPalabras(palabrasSi())
                    : cas == palabrasNo()[0]
                        ? listaPalabras(palabrasNo())
                        : listaPalabras(palabrasSi()) + QStringLiteral(" or ") + listaPalabras(palabrasNo());
                anotar(QStringLiteral("TITULOS.%1<L>").arg(L(grupo)), titulo(q.value(0), q.value(1)), esperado,
                       listaPalabras(guardado));
            }
        }
    }

    // The counts of the summary rows that the editing operations keep. Volumes
    // are the rows that are not contained titles; the authors-per-title counts
    // go by volume (a volume with several titles counts once, with its author).
    void libreria()
    {
        const QString libgen = QStringLiteral("LIBGEN");
        contador(libgen, QStringLiteral("N_TITULOS"), QStringLiteral("rows of TITULOS"), v(QStringLiteral("FILAS")));
        contador(libgen, QStringLiteral("N_VOLUMENES"), QStringLiteral("volumes (ISTITSEC 'No')"),
                 v(QStringLiteral("VOLUMENES")));
        contador(libgen, QStringLiteral("N_TOTTIT"), QStringLiteral("titles (ISCONTE 'No')"),
                 v(QStringLiteral("TOTTIT")));
        contador(libgen, QStringLiteral("N_CONTENEDOR"), QStringLiteral("containers (ISCONTE 'Si')"),
                 v(QStringLiteral("CONTENEDOR")));
        contador(libgen, QStringLiteral("N_CONTENIDO"), QStringLiteral("contained titles (ISTITSEC 'Si')"),
                 v(QStringLiteral("CONTENIDO")));
        for (int i = 0; i < 8; ++i)
            contador(libgen, L(kCuentasCalif[i]), QStringLiteral("titles rated %1 (containers excluded)").arg(i),
                     v(QStringLiteral("CALIF%1").arg(i)));
        for (int n = 1; n <= 6; ++n)
            contador(QStringLiteral("AUTGEN"), L(kCuentasAutores[n - 1]),
                     n == 1  ? QStringLiteral("volumes with 1 author")
                     : n < 6 ? QStringLiteral("volumes with %1 authors").arg(n)
                             : QStringLiteral("volumes with more than 5 authors"),
                     v(QStringLiteral("AUTORES%1").arg(n)));
    }

    // The figures the operations keep beside the counts: the cheapest and the
    // dearest volume the library row names have that price among the priced
    // volumes, under their own titles, with their share of the stored total;
    // with no priced volume both places are empty.
    void preciosExtremos()
    {
        const auto it = m_resumen.constFind(QStringLiteral("LIBGEN"));
        if (it == m_resumen.constEnd())
            return;
        struct Puesto
        {
            const char *numero, *nombre, *precio, *porc, *texto;
        };
        static const Puesto puestos[2] = {
            {"N_NUMTITVOLUMENMASBARATO", "C_VOLMASBARATO", "N_PRECIOVOLMASBARATO", "N_PORCPRECIOVOLMASBARATO", "cheapest volume"},
            {"N_NUMTITVOLUMENMASCARO", "C_VOLMASCARO", "N_PRECIOVOLMASCARO", "N_PORCPRECIOVOLMASCARO", "dearest volume"},
        };
        auto real = [](double x) { return QString::number(x, 'g', 15); };
        const double total = it->value(QStringLiteral("N_PRECIOTOTAL")).toDouble();
        for (int k = 0; k < 2; ++k) {
            const Puesto &p = puestos[k];
            const QVariant num = it->value(L(p.numero));
            const QString nombre = it->value(L(p.nombre)).toString();
            const double precio = it->value(L(p.precio)).toDouble();
            const QString guardado = QStringLiteral("NUMTIT %1 %2 at %3").arg(cuenta(num), cita(nombre), real(precio));
            if (!m_precioExtremo[k]) {
                if (num.toInt() != 0 || precio != 0 || !clave(nombre).isEmpty())
                    anotar(QStringLiteral("LIBGEN.") + L(p.numero), L(p.texto), QStringLiteral("none (no priced volume)"), guardado);
                continue;
            }
            if (precio != *m_precioExtremo[k]) {
                anotar(QStringLiteral("LIBGEN.") + L(p.precio), L(p.texto), real(*m_precioExtremo[k]), real(precio));
                continue;
            }
            QSqlQuery q = leer(QStringLiteral("SELECT NOMTIT, PRECIO FROM TITULOS WHERE NUMTIT = ? AND ISTITSEC = 'No'"), {num});
            if (!q.next() || q.value(1).toDouble() != precio)
                anotar(QStringLiteral("LIBGEN.") + L(p.numero), L(p.texto), QStringLiteral("a volume priced ") + real(precio), guardado);
            else if (clave(q.value(0).toString()) != clave(nombre))
                anotar(QStringLiteral("LIBGEN.") + L(p.nombre), QStringLiteral("%1 NUMTIT %2").arg(L(p.texto), cuenta(num)),
                       cita(q.value(0)), cita(nombre));
            const double porc = it->value(L(p.porc)).toDouble();
            const double esperado = precio > 0 && total > 0 ? double(static_cast<long double>(precio) * 100 / total) : 0.0;
            if (!casiIgual(porc, esperado))
                anotar(QStringLiteral("LIBGEN.") + L(p.porc), QStringLiteral("%1 of the total %2").arg(L(p.texto), real(total)),
                       real(esperado), real(porc));
        }
    }

    // The share of each row of the reference lists, over the volumes (languages,
    // origins, locations) or over the authors and editorials (countries), with
    // the count and the base the rows give.
    void porcentajesPorFila()
    {
        struct PorFila
        {
            const char *tabla, *nombre, *cuenta, *porc, *base;
        };
        static const PorFila listas[] = {
            {"IDIOMAS", "NOMIDIOMACAS", "NUMTOTVOL", "N_PORCTOTVOL", nullptr},
            {"PROCEDLIB", "PROCEDENCIA", "NUMLIBROS", "N_PORCNUMLIBROS", nullptr},
            {"UBICLIB", "UBICACION", "NUMLIBROS", "N_PORCNUMLIBROS", nullptr},
            {"PAISES", "NOMPAISCAS", "NUMTOTAUT", "N_PORCTOTAUT", "AUTORES"},
            {"PAISES", "NOMPAISCAS", "NUMTOTEDI", "N_PORCTOTEDI", "EDITORIALES"},
        };
        for (const PorFila &l : listas) {
            const qint64 base = l.base ? uno(QStringLiteral("SELECT COUNT(*) FROM ") + L(l.base)) : v(QStringLiteral("VOLUMENES"));
            // The rows' count of each name where the stored counts may differ from it.
            std::optional<QHash<QString, qint64>> filas;
            if (l.base)
                filas = porNombre(QStringLiteral("SELECT PAISCAS, COUNT(*) FROM %1 WHERE PAISCAS <> '' GROUP BY PAISCAS").arg(L(l.base)));
            else if (m_cuentasFilas.contains(L(l.tabla)))
                filas = m_cuentasFilas.value(L(l.tabla));
            QSqlQuery q = leer(QStringLiteral("SELECT %1, %2, %3 FROM %4 ORDER BY %1").arg(L(l.nombre), L(l.cuenta), L(l.porc), L(l.tabla)));
            while (q.next()) {
                const qint64 n = filas ? filas->value(clave(q.value(0).toString())) : q.value(1).toLongLong();
                const double esperado = base < 1 ? 0.0 : porcentaje(int(n), int(base));
                const double guardado = q.value(2).toDouble();
                if (!casiIgual(guardado, esperado))
                    anotar(L(l.tabla) + QLatin1Char('.') + L(l.porc),
                           QStringLiteral("%1: %2 of %3").arg(cita(q.value(0))).arg(n).arg(base),
                           QString::number(esperado, 'g', 15), QString::number(guardado, 'g', 15));
            }
        }
    }

    // Stored percentages are doubles computed in more than one way.
    static bool casiIgual(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

    Connection &m_c;
    QHash<QString, QSqlRecord> m_resumen;
    QHash<QString, QHash<QString, qint64>> m_cuentasFilas; // lists whose counts disagree with the rows: the rows' counts
    std::optional<double> m_precioExtremo[2]; // lowest and highest price of a volume; none when no volume has one
    QHash<QString, qint64> m_v;
    QSet<QString> m_tablasRepetidas;
    QSet<QString> m_descuadradas; // TITULOS columns whose volume references disagree with their list
    QHash<QString, QList<ColumnaSinNulos>> m_sinNulos;
    QList<Incumplimiento> m_repetidos;
    QList<Incumplimiento> m_r;
};

} // namespace

QList<Incumplimiento> auditarCatalogo(Connection &c) { return Auditor(c).auditar(); }

QString textoIncumplimiento(const Incumplimiento &i)
{
    return QStringLiteral("%1: %2: expected %3, stored %4").arg(i.invariante, i.detalle, i.esperado, i.guardado);
}

} // namespace tomeo
