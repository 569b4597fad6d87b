/*
 * Read helpers over a Connection. Each builds one SELECT from the kind's descriptor or from a
 * checked column name. It runs the statement under a ReadScope through ejecutarSql and turns the
 * result into plain Qt values.
 */
#include "catalogue_db/Lecturas.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"

#include <QSqlRecord>
#include <stdexcept>

namespace tomeo {

QList<std::pair<QString, QString>> nombresDeLista(Connection &c, TipoElemento tipo, int idioma)
{
    const DescriptorElemento &d = descriptor(tipo);
    // A multilingual kind reads the shown column and the Castilian one. Base NOMIDIOMA with
    // English gives "SELECT NOMIDIOMAING, NOMIDIOMACAS FROM ... ORDER BY 1".
    const QString base = QString::fromLatin1(d.columnaNombre);
    // Ordered by what is shown, so the list reads alphabetically in either language.
    const QString sql = d.multilingue
        ? QStringLiteral("SELECT %1, %2CAS FROM %3 ORDER BY 1").arg(columnaIdioma(base, idioma), base, QLatin1String(d.tabla))
        : QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(base, QLatin1String(d.tabla));
    QList<std::pair<QString, QString>> l;
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, sql);
    while (q.next()) {
        const QString n = q.value(0).toString().trimmed();
        // A row is skipped only when its shown name is empty after trimming; its key is trimmed
        // too.
        if (!n.isEmpty())
            l.append({n, d.multilingue ? q.value(1).toString().trimmed() : n});
    }
    return l;
}

QVariantMap filaPorNumero(Connection &c, TipoElemento tipo, int numero, const QStringList &columnas)
{
    const DescriptorElemento &d = descriptor(tipo);
    if (!d.columnaNumero)
        throw std::invalid_argument(std::string("filaPorNumero: ") + d.tabla + " has no numbers");
    // Column names go into the statement as given, joined by ", ".
    const QString lista = columnas.isEmpty() ? QStringLiteral("*") : columnas.join(QStringLiteral(", "));
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(
        c, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(lista, QLatin1String(d.tabla), QLatin1String(d.columnaNumero)),
        {numero});
    QVariantMap fila;
    // Only the first matching row is read.
    if (!q.next())
        return fila;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        fila.insert(r.fieldName(i), r.value(i));
    return fila;
}

QString textoAuxgen(Connection &c, const char *columna)
{
    const QString col = QString::fromLatin1(columna);
    // The column is checked against AUXGEN before its name is put into the SQL text.
    if (!c.column(QStringLiteral("AUXGEN"), col))
        throw std::invalid_argument(std::string("textoAuxgen: AUXGEN has no column ") + columna);
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM AUXGEN").arg(col));
    return q.next() ? q.value(0).toString().trimmed() : QString();
}

} // namespace tomeo
