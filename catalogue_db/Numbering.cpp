#include "catalogue_db/Numbering.h"
#include "catalogue_db/CatalogueFile.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"

#include <QSqlError>
#include <array>
#include <QSqlQuery>

namespace tomeo {

const KindInfo &kindInfo(TipoElemento k)
{
    // Built once from the table of element kinds.
    static const auto infos = [] {
        std::array<KindInfo, kNumTiposElemento> r;
        for (std::size_t i = 0; i < r.size(); ++i) {
            const DescriptorElemento &d = kTiposElemento[i];
            const auto q = [](const char *t) { return QString::fromLatin1(t); };
            r[i] = {q(d.tabla),         q(d.columnaNumero),  q(d.columnaNombre), q(d.resumen),
                    q(d.contadorUltimo), q(d.contadorTotal), q(d.tablaLibres),   q(d.columnaLibres)};
        }
        return r;
    }();
    return infos[static_cast<int>(k)];
}

int takeNumber(TipoElemento k, Dataset &summary, Dataset &freed)
{
    const KindInfo &ki = kindInfo(k);
    Connection &c = summary.connection();
    if (c.inTransaction() && esCatalogoRemoto(c.catalogue()) && !ki.summaryTable.isEmpty() && !ki.lastCounter.isEmpty()) {
        // On a shared catalogue another client may take a number at the same
        // time. Claiming the summary row first makes the two wait for each other
        // (or meet a conflict, and the operation is tried again), and the
        // numbers are then read as they stand now, not as this client last saw them.
        ejecutarSql(c, QStringLiteral("UPDATE %1 SET %2 = %2").arg(ki.summaryTable, ki.lastCounter));
        summary.refresh();
        freed.refresh();
    }
    summary.first();
    const int last = summary.fieldByName(ki.lastCounter).asInteger();
    int f = 0;
    freed.first();
    if (!freed.isEmpty())
        f = freed.fieldByName(ki.freedColumn).asInteger();
    if (f <= 0)
        return last + 1;
    freed.remove();
    return f;
}

int nextVolumeNumber(Dataset &libgen)
{
    libgen.first();
    int n = libgen.fieldByName(QStringLiteral("N_VOLUMENES")).asInteger() + 1;
    Connection &c = libgen.connection();
    ReadScope rs(c);
    QSqlQuery q(c.db());
    q.prepare(QStringLiteral("SELECT FIRST 1 NUMVOL FROM TITULOS WHERE NUMVOL = ?"));
    // Volumes in use above the count are few; walk up to the first free number.
    for (;;) {
        q.bindValue(0, n);
        c.countQuery();
        if (!q.exec())
            throw DatabaseError(q.lastError().text());
        if (!q.next())
            return n;
        ++n;
    }
}

} // namespace tomeo
