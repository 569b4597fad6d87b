/*
 * Supplies report rows from an SQL text with named parameters. The constructor tidies the text,
 * and parameters are stored under upper-case names. textoEjecutado narrows "select *" to the
 * chosen columns and adds the tie-break order, ejecutable adds a ROWS stretch, and ejecutar turns
 * each ":name" into a positional "?" and counts statements. abrir chooses between one streaming
 * pass held in a single ReadScope and stretch mode, in which siguiente reads growing stretches,
 * each in its own ReadScope. cerrar ends either mode.
 */
#include "reports/FuentesInforme.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace tomeo {

namespace {

// The named parameters of a text, in order of appearance (outside quotes).
template <typename F>
QString recorrerParametros(const QString &sql, F &&porNombre)
{
    // Rewrites each ":name" outside single quotes as "?" and calls `porNombre` with the
    // upper-cased name once per appearance. For example, "a = :cTit and b = ':x'" becomes "a = ?
    // and b = ':x'" with one call for CTIT. A colon not followed by a letter or "_", as in ":1",
    // is kept.
    QString out;
    out.reserve(sql.size());
    bool comillas = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar ch = sql.at(i);
        if (ch == QLatin1Char('\'')) {
            comillas = !comillas;
            out += ch;
            continue;
        }
        if (!comillas && ch == QLatin1Char(':') && i + 1 < sql.size() &&
            (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))) {
            qsizetype j = i + 1;
            while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_')))
                ++j;
            porNombre(sql.mid(i + 1, j - i - 1).toUpper());
            out += QLatin1Char('?');
            // Set to the name's last character so the loop's increment resumes just after it.
            i = j - 1;
            continue;
        }
        out += ch;
    }
    return out;
}

// Where the last top-level "Order By" of a text starts (outside quotes and
// brackets), or -1.
qsizetype posicionOrden(const QString &sql)
{
    // For each "order by", counts brackets and quotes before it and keeps the last one at bracket
    // depth 0 outside quotes. An order inside a subquery is therefore skipped.
    static const QRegularExpression re(QStringLiteral("\\border\\s+by\\b"), QRegularExpression::CaseInsensitiveOption);
    qsizetype ultima = -1;
    for (auto it = re.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        int nivel = 0;
        bool comillas = false;
        for (qsizetype i = 0; i < m.capturedStart(); ++i) {
            const QChar c = sql.at(i);
            if (c == QLatin1Char('\''))
                comillas = !comillas;
            else if (!comillas && c == QLatin1Char('('))
                ++nivel;
            else if (!comillas && c == QLatin1Char(')'))
                --nivel;
        }
        if (nivel == 0 && !comillas)
            ultima = m.capturedStart();
    }
    return ultima;
}

} // namespace

FuenteConsulta::FuenteConsulta(Connection &c, const QStringList &lineas, const QHash<QString, QVariant> &parametros)
    : m_c(c)
{
    // Trailing semicolons are stripped one by one (";;" loses both) so the clauses appended later
    // continue the statement.
    m_sql = lineas.join(QLatin1Char('\n')).trimmed();
    while (m_sql.endsWith(QLatin1Char(';')))
        m_sql = m_sql.chopped(1).trimmed();
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        setParametro(it.key(), it.value());
}

FuenteConsulta::~FuenteConsulta() { cerrar(); }

QHash<QString, QVariant> parametrosDataset(Dataset &ds)
{
    QHash<QString, QVariant> params;
    // A name used twice is inserted twice with the same value, leaving one entry.
    recorrerParametros(ds.sqlText(), [&](const QString &n) { params.insert(n, ds.param(n)); });
    return params;
}

std::shared_ptr<FuenteConsulta> FuenteConsulta::copiaDe(Dataset &ds)
{
    return std::make_shared<FuenteConsulta>(ds.connection(), ds.sql(), parametrosDataset(ds));
}

void FuenteConsulta::setDesempate(const QString &columna) { m_desempate = columna; }

void FuenteConsulta::setColumnas(const QStringList &columnas) { m_leidas = columnas; }

void FuenteConsulta::setParametro(const QString &nombre, const QVariant &valor)
{
    // A leading colon is dropped and case is folded, so ":cTitulo" and "CTITULO" share one key, as
    // recorrerParametros looks them up.
    QString n = nombre.toUpper();
    if (n.startsWith(QLatin1Char(':')))
        n.remove(0, 1);
    m_params.insert(n, valor);
}

QString FuenteConsulta::textoEjecutado() const
{
    QString sql = m_sql;
    // Only a text that begins "select * from" is narrowed; capture 1 is the star itself.
    if (!m_leidas.isEmpty()) {
        static const QRegularExpression todas(QStringLiteral("^\\s*select\\s+(\\*)\\s+from\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
        const auto m = todas.match(sql);
        if (m.hasMatch())
            sql.replace(m.capturedStart(1), 1, m_leidas.join(QStringLiteral(", ")));
    }
    if (m_desempate.isEmpty())
        return sql;
    // With no top-level order, " Order By col" is appended. If the column already appears after
    // it, the text is left as it is. Otherwise the column is added last, so "… Order By Autor"
    // with "Numero" becomes "… Order By Autor, Numero".
    const qsizetype pos = posicionOrden(sql);
    if (pos < 0)
        return sql + QStringLiteral(" Order By ") + m_desempate;
    const QRegularExpression ya(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(m_desempate)),
                                QRegularExpression::CaseInsensitiveOption);
    if (ya.match(sql.mid(pos)).hasMatch())
        return sql;
    return sql + QStringLiteral(", ") + m_desempate;
}

QString FuenteConsulta::ejecutable(qint64 desde, qint64 hasta) const
{
    QString sql = textoEjecutado();
    // ROWS is 1-based and inclusive: desde 0 and hasta 32 give "ROWS 1 TO 32". desde 0 with no end
    // adds nothing.
    if (hasta >= 0)
        sql += QStringLiteral(" ROWS %1 TO %2").arg(desde + 1).arg(hasta);
    else if (desde > 0)
        sql += QStringLiteral(" ROWS %1 TO 2147483647").arg(desde + 1);
    return sql;
}

QSqlQuery FuenteConsulta::ejecutar(const QString &sql, bool filas)
{
    QVariantList valores;
    // A name with no value set is bound as an invalid QVariant.
    const QString posicional = recorrerParametros(sql, [&](const QString &n) { valores.append(m_params.value(n)); });
    QSqlQuery q = ejecutarSql(m_c, posicional, valores);
    ++m_sentencias;
    if (filas) {
        QStringList nombres;
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            nombres << rec.fieldName(i).toUpper();
        // The column list is replaced only when the names change, so rows of one statement share a
        // single ColumnasInforme.
        if (!m_columnas || m_columnas->nombres() != nombres)
            m_columnas = QSharedPointer<const ColumnasInforme>::create(nombres);
    }
    return q;
}

FilaInforme FuenteConsulta::filaDe(QSqlQuery &q)
{
    // Relies on m_columnas having been set by ejecutar with `filas` true.
    const int n = int(m_columnas->nombres().size());
    QVector<QVariant> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = q.value(i);
    return FilaInforme(m_columnas, std::move(v));
}

void FuenteConsulta::abrir(qint64 desde, qint64 previstas)
{
    cerrar();
    m_desde = desde;
    // Stretch mode reads nothing yet. The first stretch asks for at least 16 rows.
    m_porTramos = previstas >= 0;
    if (m_porTramos) {
        m_tramo = std::max<qint64>(previstas, 16);
        m_filas.clear();
        m_pos = 0;
        m_agotada = false;
        return;
    }
    // The read scope is held as a member for the whole pass. If the statement fails, both are
    // released before the error goes on.
    m_lectura = std::make_unique<ReadScope>(m_c);
    try {
        m_q = std::make_unique<QSqlQuery>(ejecutar(ejecutable(desde, -1), true));
    } catch (...) {
        cerrar();
        throw;
    }
}

void FuenteConsulta::leerTramo()
{
    m_filas.clear();
    m_pos = 0;
    ReadScope rs(m_c);
    // Asks for m_tramo rows from m_desde. With previstas at 10, the stretches are rows 1–16, then
    // 17–48, then 49–112.
    QSqlQuery q = ejecutar(ejecutable(m_desde, m_desde + m_tramo), true);
    while (q.next())
        m_filas.append(filaDe(q));
    if (q.lastError().isValid())
        throw DatabaseError(q.lastError().text());
    // A stretch shorter than asked means the rows are exhausted, so no further statement is run.
    m_agotada = m_filas.size() < m_tramo;
    m_desde += m_filas.size();
    m_tramo *= 2; // a page that needs more reads further at once
}

bool FuenteConsulta::siguiente(FilaInforme *fila)
{
    if (m_porTramos) {
        if (m_pos >= m_filas.size()) {
            if (m_agotada)
                return false;
            leerTramo();
            if (m_filas.isEmpty())
                return false;
        }
        *fila = m_filas.at(m_pos++);
        return true;
    }
    if (!m_q)
        return false;
    if (m_q->next()) {
        *fila = filaDe(*m_q);
        return true;
    }
    // At the end of the pass the statement and transaction are released before any error is
    // thrown, so both end either way.
    const QSqlError e = m_q->lastError();
    cerrar();
    if (e.isValid())
        throw DatabaseError(e.text());
    return false;
}

void FuenteConsulta::cerrar()
{
    // The statement first, then its transaction.
    m_q.reset();
    m_lectura.reset();
    // Buffered stretch rows are dropped too, so a later abrir starts with none.
    m_filas.clear();
}

qint64 FuenteConsulta::contar()
{
    ReadScope rs(m_c);
    // Counts over the stored text without the column narrowing or the tie-break, in a read
    // transaction of its own. A count that yields no row gives 0, and the count itself adds to
    // `sentencias`.
    QSqlQuery q = ejecutar(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(m_sql), false);
    return q.next() ? q.value(0).toLongLong() : 0;
}

} // namespace tomeo
