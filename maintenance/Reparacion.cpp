#include "maintenance/Reparacion.h"
#include "catalogue_db/Catalogue.h"
#include "statistics/Estadisticas.h"

namespace tomeo {

namespace {

constexpr Kind kindDe(int entorno)
{
    constexpr Kind kinds[kNumEntornosReparacion] = {Kind::Titulo, Kind::Tema,  Kind::Coleccion, Kind::Clasificacion,
                                                    Kind::Grupo,  Kind::Autor, Kind::Editorial};
    return kinds[entorno];
}

consteval bool entornosEnOrden()
{
    for (int i = 0; i < kNumEntornosReparacion; ++i)
        if (tipoDe(kindDe(i)) != kEntornosReparacion[i])
            return false;
    return true;
}
static_assert(entornosEnOrden(), "the scanned kinds must follow kEntornosReparacion");

Dataset *resumen(Catalogue &cat, Kind k)
{
    switch (k) {
    case Kind::Titulo: return cat.DM_TitAnd_PUIP ? cat.DM_TitAnd_PUIP->T_LIBGEN : nullptr;
    case Kind::Tema: return cat.DMTemColCla ? cat.DMTemColCla->T_TEMGEN : nullptr;
    case Kind::Coleccion: return cat.DMTemColCla ? cat.DMTemColCla->T_COLGEN : nullptr;
    case Kind::Clasificacion: return cat.DMTemColCla ? cat.DMTemColCla->T_CLAGEN : nullptr;
    case Kind::Grupo: return cat.DMTemColCla ? cat.DMTemColCla->T_GRUGEN : nullptr;
    case Kind::Autor: return cat.DMTomeo ? cat.DMTomeo->T_AUTGEN : nullptr;
    case Kind::Editorial: return cat.DMTomeo ? cat.DMTomeo->T_EDIGEN : nullptr;
    }
    return nullptr;
}

// A stored value of a summary row (0 when the row cannot be read).
int valorResumen(Catalogue &cat, Kind k, const QString &columna)
{
    Dataset *g = resumen(cat, k);
    if (!g || !g->isActive() || g->isEmpty())
        return 0;
    g->first();
    return g->fieldByName(columna).asInteger();
}

void escanearEntorno(Catalogue &cat, Kind k)
{
    switch (k) {
    case Kind::Titulo: RecalcularDatosTitulos(cat); break;
    case Kind::Tema:
    case Kind::Coleccion:
    case Kind::Clasificacion:
    case Kind::Grupo: RecalcularDatosElementos(cat, k); break;
    case Kind::Autor: RecalcularDatosAutores(cat); break;
    case Kind::Editorial: RecalcularDatosEditoriales(cat); break;
    }
}

} // namespace

bool hayVolumenes(Catalogue &cat) { return valorResumen(cat, Kind::Titulo, QStringLiteral("N_VOLUMENES")) > 0; }

int filasReparacion(Catalogue &cat)
{
    int total = 0;
    for (int i = 0; i < kNumEntornosReparacion; ++i)
        total += valorResumen(cat, kindDe(i), kindInfo(kindDe(i)).totalCounter);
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
        }

        for (int i = 0; i < kNumEntornosReparacion; ++i) {
            const Kind k = kindDe(i);
            const KindInfo &ki = kindInfo(k);
            if (seguimiento.alEmpezar)
                seguimiento.alEmpezar(i, valorResumen(cat, k, ki.totalCounter));

            escanearEntorno(cat, k);
            // The scan leaves behind the greatest number it met.
            const int mayor = ultimoNumeroEncontrado();
            Dataset *g = resumen(cat, k);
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
