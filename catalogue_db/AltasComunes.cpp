#include "catalogue_db/AltasComunes.h"
#include "catalogue_db/Rechazos.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"

#include <QLocale>
#include <QSqlQuery>
#include <stdexcept>

namespace tomeo::altas {


// Every place a name of the kind is written: the new name must fit all of them,
// or a later rename, count or deletion by name would miss the cut copy.
int anchoMinimo(Catalogue &cat, std::initializer_list<Columna> columnas)
{
    int ancho = 0;
    for (const auto &[tabla, columna] : columnas) {
        const ColumnInfo *ci = cat.conexion().column(QLatin1String(tabla), QLatin1String(columna));
        if (ci && ci->width > 0 && (ancho == 0 || ci->width < ancho))
            ancho = ci->width;
    }
    return ancho > 0 ? ancho : 40;
}

// The name as it would be saved: normalised and cut to the column, by whole
// characters as the engine counts them.
QString nombreGuardable(const QString &tecleado, int ancho)
{
    QString n = NormalizarNombre(tecleado);
    if (n.size() > ancho)
        n = cortarAncho(n, ancho).trimmed();
    return n;
}


// True when a row holds exactly `nombre` in one of the columns. The engine
// ignores trailing blanks when it compares, so the match is confirmed here;
// letter case and accents count.
bool existe(Connection &c, const QString &tabla, const QStringList &columnas, const QString &nombre)
{
    ReadScope rs(c);
    QStringList conds;
    QVariantList valores;
    for (const QString &col : columnas) {
        conds << col + QStringLiteral(" = ?");
        valores << nombre;
    }
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columnas.join(QLatin1Char(',')), tabla,
                                                                              conds.join(QStringLiteral(" OR "))),
                           valores);
    while (q.next())
        for (int i = 0; i < columnas.size(); ++i)
            if (q.value(i).toString() == nombre)
                return true;
    return false;
}


// The dataset open, reread and on its first row.
Dataset &fila(Dataset *d)
{
    if (!d->isActive())
        d->open();
    else
        d->refresh();
    d->first();
    return *d;
}

Dataset &abierto(Dataset *d)
{
    if (!d->isActive())
        d->open();
    return *d;
}

void releer(std::initializer_list<Dataset *> ds)
{
    for (Dataset *d : ds)
        if (d && d->isActive())
            d->refresh();
}

void sumar(Dataset &d, const char *col, int n) { d.fieldByName(QLatin1String(col)).setAsInteger(d.fieldByName(QLatin1String(col)).asInteger() + n); }


QDate comprobarFecha(const QDate &f)
{
    if (!f.isValid() || esFechaVacia(f))
        return {};
    if (f > QDate::currentDate())
        throw OperacionRechazada(Motivo::FechaAltaFutura);
    return f;
}



UltimaAccion ultimaAccionAlta(const TextosAlta &t)
{
    const QString fecha = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    return {QStringLiteral("Ultima acción: Entrada en Tomeo"), QStringLiteral("Last action: Entrance in Tomeo"),
            t.cas + fecha, t.ing + fecha};
}

TextosAlta textosAltaAutor()
{
    return {QStringLiteral("Entrada en Tomeo. Autor insertado en Tomeo el "),
            QStringLiteral("Entrance in Tomeo. Author inserted in Tomeo the ")};
}

TextosAlta textosAltaEditorial()
{
    return {QStringLiteral("Entrada en Tomeo. Editorial insertado en Tomeo el "),
            QStringLiteral("Entrance in Tomeo. Editorial inserted in Tomeo the ")};
}

// AUXGEN keeps the last action; the new row carries a copy.
void ultimaAccion(Catalogue &cat, Dataset &fila_, const TextosAlta &t)
{
    const UltimaAccion u = ultimaAccionAlta(t);
    Dataset &aux = fila(cat.DMMain->T_AUXGEN);
    aux.edit();
    aux.fieldByName("C_LABELUCONTCAS").setAsString(u.labelCas);
    aux.fieldByName("C_LABELUCONTING").setAsString(u.labelIng);
    aux.fieldByName("C_UCONTCAS").setAsString(u.cas);
    aux.fieldByName("C_UCONTING").setAsString(u.ing);
    aux.post();
    fila_.fieldByName("LABELLASTCONTCAS").setAsString(u.labelCas);
    fila_.fieldByName("LABELLASTCONTING").setAsString(u.labelIng);
    fila_.fieldByName("LASTCONTCAS").setAsString(u.cas);
    fila_.fieldByName("LASTCONTING").setAsString(u.ing);
}

void ponerFechaAlta(Dataset &d, const QDate &f)
{
    if (f.isValid())
        d.fieldByName("F_ALTA").setAsDateTime(QDateTime(f, QTime(0, 0)));
}


} // namespace tomeo::altas
