#include "maintenance/Reparacion.h"
#include "catalogue_db/Catalogue.h"
#include "statistics/Estadisticas.h"

#include <QSqlQuery>
#include <algorithm>

namespace tomeo {

namespace {

// A stored value of a summary row (0 when the row cannot be read).
int valorResumen(Catalogue &cat, TipoElemento k, const QString &columna)
{
    Dataset *g = cat.resumen(k);
    if (!g || !g->isActive() || g->isEmpty())
        return 0;
    g->first();
    return g->fieldByName(columna).asInteger();
}

void escanearEntorno(Catalogue &cat, TipoElemento k)
{
    switch (k) {
    case TipoElemento::Libros: RecalcularDatosTitulos(cat); break;
    case TipoElemento::Temas:
    case TipoElemento::Colecciones:
    case TipoElemento::Clasificaciones:
    case TipoElemento::Grupos: RecalcularDatosElementos(cat, k); break;
    case TipoElemento::Autores: RecalcularDatosAutores(cat); break;
    case TipoElemento::Editoriales: RecalcularDatosEditoriales(cat); break;
    default: break; // not numbered: nothing to scan
    }
}

int mayorNumeroLibre(Catalogue &cat, const KindInfo &ki)
{
    QSqlQuery q = ejecutarSql(cat.conexion(), QStringLiteral("SELECT MAX(%1) FROM %2").arg(ki.freedColumn, ki.freedTable));
    return q.next() ? q.value(0).toInt() : 0;
}

} // namespace

bool hayVolumenes(Catalogue &cat) { return valorResumen(cat, TipoElemento::Libros, QStringLiteral("N_VOLUMENES")) > 0; }

int filasReparacion(Catalogue &cat)
{
    int total = 0;
    for (int i = 0; i < kNumEntornosReparacion; ++i)
        total += valorResumen(cat, kEntornosReparacion[i], kindInfo(kEntornosReparacion[i]).totalCounter);
    return total;
}

ResultadoReparacion repararCatalogo(Catalogue &cat, const SeguimientoReparacion &seguimiento)
{
    ResultadoReparacion r;
    enOperacion(cat.conexion(), [&] {
        {
            // Not counted: the progress measures the environments' rows (filasReparacion).
            const AvanceScope sinAvance({});
            RecalcularDatosIdiomas(cat);
            if (cat.DM_TitAnd_PUIP && cat.DM_TitAnd_PUIP->Q_IDIOMAS)
                cat.DM_TitAnd_PUIP->Q_IDIOMAS->refresh();
            RecalcularDatosPaises(cat);
            if (cat.DM_TitAnd_PUIP && cat.DM_TitAnd_PUIP->Q_PAISES)
                cat.DM_TitAnd_PUIP->Q_PAISES->refresh();
            // The shares of origins and locations, which the audit checks too.
            RecalcularProcedencias(cat);
            RecalcularUbicaciones(cat);
        }

        for (int i = 0; i < kNumEntornosReparacion; ++i) {
            const TipoElemento k = kEntornosReparacion[i];
            const KindInfo &ki = kindInfo(k);
            if (seguimiento.alEmpezar)
                seguimiento.alEmpezar(i, valorResumen(cat, k, ki.totalCounter));

            escanearEntorno(cat, k);
            // The scan leaves behind the greatest number it met. A freed number
            // above it counts too: a counter below it would hand that number out
            // again while it is still on the freed list.
            const int mayor = std::max(ultimoNumeroEncontrado(), mayorNumeroLibre(cat, ki));
            Dataset *g = cat.resumen(k);
            if (g && g->isActive() && !g->isEmpty()) {
                g->first();
                const int antes = g->fieldByName(ki.lastCounter).asInteger();
                if (antes < mayor) {
                    g->edit();
                    g->fieldByName(ki.lastCounter).setAsInteger(mayor);
                    g->post();
                    ++r.encontrados[i];
                    ++r.reparados[i];
                    r.cambios.append({i, ki.summaryTable + QLatin1Char('.') + ki.lastCounter, antes, mayor});
                }
            }
            if (seguimiento.alTerminar)
                seguimiento.alTerminar(i, r);
        }

        RecalcularPorcentajesLibreria(cat);
        AplicarFormatosEstadisticas(cat);
    });
    return r;
}

QString textoReparacion(const ContadorReparado &c)
{
    return QStringLiteral("%1: raised from %2 to %3").arg(c.contador).arg(c.antes).arg(c.despues);
}

} // namespace tomeo
