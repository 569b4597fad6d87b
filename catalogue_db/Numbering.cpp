#include "Numbering.h"
#include "Dataset.h"

#include <QSqlError>
#include <QSqlQuery>

namespace tomeo {

const KindInfo &kindInfo(Kind k)
{
    static const KindInfo infos[] = {
        {"TITULOS", "NUMTIT", "NOMTIT", "LIBGEN", "N_NUMLASTTIT", "N_TITULOS", "ASIGNNUMTITBORRADOS", "NUMTITBORRADO"},
        {"TEMAS", "NUMTEMA", "NOMTEMA", "TEMGEN", "N_NUMLASTTEM", "N_TEMAS", "ASIGNNUMTEMBORRADOS", "NUMTEMBORRADO"},
        {"COLECCIONES", "NUMCOL", "NOMCOL", "COLGEN", "N_NUMLASTCOL", "N_COLECCIONES", "ASIGNNUMCOLBORRADOS", "NUMCOLBORRADO"},
        {"CLASIFICACIONES", "NUMCLA", "NOMCLA", "CLAGEN", "N_NUMLASTCLA", "N_CLASIFICACIONES", "ASIGNNUMCLABORRADOS", "NUMCLABORRADO"},
        {"GRU", "NUMGRU", "NOMGRU", "GRUGEN", "N_NUMLASTGRU", "N_GRU", "ASIGNNUMGRUBORRADOS", "NUMGRUBORRADO"},
        {"AUTORES", "NUMAUTOR", "NOMAUTOR", "AUTGEN", "N_NUMLASTAUT", "N_AUTORES", "ASIGNNUMAUTBORRADOS", "NUMAUTBORRADO"},
        {"EDITORIALES", "NUMEDITOR", "NOMEDITOR", "EDIGEN", "N_NUMLASTEDI", "N_EDITORIALES", "ASIGNNUMEDIBORRADOS", "NUMEDIBORRADO"},
    };
    return infos[int(k)];
}

int takeNumber(Kind k, Dataset &summary, Dataset &freed)
{
    const KindInfo &ki = kindInfo(k);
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
