#include "Estadisticas.h"
// Work in progress: bodies are being filled in.
namespace tomeo {
namespace { AvanceEscaneo g_avance; int g_ultimo = 0; }
AvanceScope::AvanceScope(AvanceEscaneo sink) : m_prev(std::move(g_avance)) { g_avance = std::move(sink); }
AvanceScope::~AvanceScope() { g_avance = std::move(m_prev); }
int ultimoNumeroEncontrado() { return g_ultimo; }
void RecalcularPorcentajesLibreria(Catalogue &) {}
void RecalcularDatosTitulos(Catalogue &) {}
void RecalcularDatosAutores(Catalogue &) {}
void RecalcularDatosEditoriales(Catalogue &) {}
void RecalcularDatosElementos(Catalogue &, Kind) {}
void RecalcularDatosIdiomas(Catalogue &) {}
void RecalcularDatosPaises(Catalogue &) {}
int RecalcularProcedencias(Catalogue &) { return 0; }
int RecalcularUbicaciones(Catalogue &) { return 0; }
void ActualizacionGeneral(Catalogue &) {}
int filasActualizacionGeneral(Catalogue &) { return 0; }
QString FormatoPorcentaje(double) { return {}; }
QString formatearPatron(double v, const QString &, const QLocale &l) { return l.toString(v); }
QString patronEstadistica(const QString &, const QString &) { return {}; }
QString textoEstadistica(Catalogue &, const QString &, const QString &, const QLocale &) { return {}; }
void AplicarFormatosEstadisticas(Catalogue &) {}
std::array<int, 8> OrdenarCalificaciones(const std::array<int, 8> &) { return {0, 1, 2, 3, 4, 5, 6, 7}; }
double porcentaje(int count, int base) { return base ? count * 100.0 / base : 0.0; }
}
