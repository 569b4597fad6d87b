#pragma once
// Band builders shared by the listings (millimetres; 190 mm between the margins).
#include "reports/MotorInforme.h"

#include <functional>

namespace tomeo {

BandaInforme banda(const QString &nombre, double alto);
// The listing's title, centred and large.
BandaInforme bandaTitulo(const QString &texto);
// The title with a second line under it (a report's print date) and a rule.
BandaInforme bandaTituloImpreso(const QString &texto, const QString &impreso);
// One line: a caption and, from `x`, its value (which wraps and grows the band).
BandaInforme lineaPar(const QString &nombre, const QString &etiqueta, const QString &valor, double x = 45);
// Two caption/value pairs on one line.
BandaInforme dosPares(const QString &nombre, const QString &e1, const QString &v1, const QString &e2, const QString &v2);
// A caption and a column of the row.
BandaInforme lineaCampo(const QString &etiqueta, const QString &campo, double x = 55);
// A caption and a value the before-print event works out from the row.
BandaInforme lineaCalculada(const QString &nombre, const QString &etiqueta, std::function<QString(const FilaInforme &)> valor,
                            double x = 55);
// A rule and the page number after `prefijo`, centred.
BandaInforme piePagina(const QString &prefijo);

} // namespace tomeo
