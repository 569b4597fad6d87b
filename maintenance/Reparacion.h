#pragma once
// The checker's repair: every statistic of the catalogue recomputed, and each
// last-number counter that fell below the greatest number in use raised to it.
// Counters are only ever raised: numbers freed by deletions stay where they are.
#include "catalogue_db/TiposElemento.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace tomeo {

class Catalogue;

// The numbered environments, in the order the repair scans them.
inline constexpr int kNumEntornosReparacion = 7;
inline constexpr std::array<TipoElemento, kNumEntornosReparacion> kEntornosReparacion = {
    TipoElemento::Libros,  TipoElemento::Temas,   TipoElemento::Colecciones, TipoElemento::Clasificaciones,
    TipoElemento::Grupos, TipoElemento::Autores, TipoElemento::Editoriales};

// One counter raised.
struct ContadorReparado
{
    int entorno = 0;  // index in kEntornosReparacion
    QString contador; // TABLE.COLUMN: "LIBGEN.N_NUMLASTTIT"
    int antes = 0, despues = 0;
};

struct ResultadoReparacion
{
    // Per environment, in scanning order.
    std::array<int, kNumEntornosReparacion> encontrados{}, reparados{};
    QList<ContadorReparado> cambios; // in scanning order
};

// Hooks of whoever follows a repair; either may be empty. The rows the
// environments' scans pass are reported through the scans' own sink (AvanceScope);
// the languages and countries recomputed before them are not.
struct SeguimientoReparacion
{
    // Before an environment is scanned, with the rows it holds.
    std::function<void(int entorno, int filas)> alEmpezar;
    // After it, with what was found and changed so far.
    std::function<void(int entorno, const ResultadoReparacion &hastaAhora)> alTerminar;
};

// Whether there is anything to scan: the catalogue holds a volume.
bool hayVolumenes(Catalogue &cat);
// Rows a repair scans over all the environments (their stored totals).
int filasReparacion(Catalogue &cat);

// Runs as one operation, or inside the one already running: when it fails
// nothing of it stays and the error reaches the caller as DatabaseError.
ResultadoReparacion repararCatalogo(Catalogue &cat, const SeguimientoReparacion &seguimiento = {});

// "LIBGEN.N_NUMLASTTIT: raised from 120 to 125"
QString textoReparacion(const ContadorReparado &c);

} // namespace tomeo
