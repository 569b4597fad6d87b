/*
 * Builds report bands in millimetres: banda makes an empty band with a name and a height, and the
 * other builders add captions, values, data fields, rules or a page number to one. Captions use a
 * bold 9-point font. A value starts at `x` and fills the rest of kAnchoUtilInforme, so the caption
 * is left `x - 2` wide.
 */
#include "reports/BandasInforme.h"

namespace tomeo {

BandaInforme banda(const QString &nombre, double alto)
{
    BandaInforme b;
    b.nombre = nombre;
    b.alto = alto;
    return b;
}

BandaInforme bandaTitulo(const QString &texto)
{
    // The band is 11 mm high with an 8 mm title at its top.
    BandaInforme b = banda(QStringLiteral("TitleBand"), 11);
    b.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Titulo"), {0, 0, kAnchoUtilInforme, 8}, texto,
                                          fuenteInforme(14, true), Qt::AlignHCenter | Qt::AlignVCenter));
    return b;
}

BandaInforme bandaTituloImpreso(const QString &texto, const QString &impreso)
{
    // The layout is the title from 0 to 8 mm, the printed line from 9 to 14 mm and a rule at 16
    // mm, inside an 18 mm band.
    BandaInforme b = banda(QStringLiteral("TitleBand"), 18);
    b.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Titulo"), {0, 0, kAnchoUtilInforme, 8}, texto,
                                          fuenteInforme(14, true), Qt::AlignHCenter | Qt::AlignVCenter));
    b.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Impreso"), {0, 9, kAnchoUtilInforme, 5}, impreso,
                                          fuenteInforme(9), Qt::AlignHCenter | Qt::AlignVCenter));
    b.elementos.push_back(lineaInforme({0, 16, kAnchoUtilInforme, 0}, 0.3));
    return b;
}

// One line: a caption and, from `x`, its value.
BandaInforme lineaPar(const QString &nombre, const QString &etiqueta, const QString &valor, double x)
{
    BandaInforme b = banda(nombre, 5);
    // With the default x of 45, the caption spans 0 to 43 mm and the value starts at 45 mm,
    // leaving a 2 mm gap.
    b.elementos.push_back(etiquetaInforme(nombre + QStringLiteral("_Etiqueta"), {0, 0.5, x - 2, 4}, etiqueta, fuenteInforme(9, true)));
    ElementoInforme v = etiquetaInforme(nombre + QStringLiteral("_Valor"), {x, 0.5, kAnchoUtilInforme - x, 4}, valor);
    // Only the value is marked to grow, so a long value can make the band taller while the caption
    // keeps one line.
    v.crece = true;
    b.elementos.push_back(v);
    return b;
}

// Two caption/value pairs on one line.
BandaInforme dosPares(const QString &nombre, const QString &e1, const QString &v1, const QString &e2, const QString &v2)
{
    BandaInforme b = banda(nombre, 5);
    // Fixed columns, independent of `x`: caption 1 at 0–38 mm, value 1 at 39–99 mm, caption 2 at
    // 105–143 mm and value 2 at 144–190 mm.
    b.elementos.push_back(etiquetaInforme(nombre + QStringLiteral("_Etiqueta1"), {0, 0.5, 38, 4}, e1, fuenteInforme(9, true)));
    b.elementos.push_back(etiquetaInforme(nombre + QStringLiteral("_Valor1"), {39, 0.5, 60, 4}, v1));
    b.elementos.push_back(etiquetaInforme(nombre + QStringLiteral("_Etiqueta2"), {105, 0.5, 38, 4}, e2, fuenteInforme(9, true)));
    b.elementos.push_back(etiquetaInforme(nombre + QStringLiteral("_Valor2"), {144, 0.5, 46, 4}, v2));
    return b;
}

// A caption and a column of the row.
BandaInforme lineaCampo(const QString &etiqueta, const QString &campo, double x)
{
    BandaInforme b = banda(QStringLiteral("ChildBand_") + campo, 5);
    b.elementos.push_back(etiquetaInforme(QStringLiteral("Label_") + campo, {0, 0.5, x - 2, 4}, etiqueta, fuenteInforme(9, true)));
    b.elementos.push_back(datoInforme({x, 0.5, kAnchoUtilInforme - x, 4}, campo, fuenteInforme(9), Qt::AlignLeft | Qt::AlignVCenter, true));
    return b;
}

// A caption and a value the before-print event works out from the row.
BandaInforme lineaCalculada(const QString &nombre, const QString &etiqueta, std::function<QString(const FilaInforme &)> valor,
                            double x)
{
    // The value is left empty here. For each row, the handler writes into the element named
    // `nombre` + "_Valor", the name lineaPar gives the value, so the two names must stay in step.
    BandaInforme b = lineaPar(nombre, etiqueta, QString(), x);
    b.antesDeImprimir = [nombre, valor](BandaImpresa &bi) {
        bi.setTexto(nombre + QStringLiteral("_Valor"), valor(bi.fila()));
        return true;
    };
    return b;
}

BandaInforme piePagina(const QString &prefijo)
{
    BandaInforme b = banda(QStringLiteral("PageFooterBand"), 7);
    b.elementos.push_back(lineaInforme({0, 0.5, kAnchoUtilInforme, 0}, 0.15));
    // The page-number element is built by hand, with `prefijo` as its text and the full width for
    // centring.
    ElementoInforme n;
    n.tipo = ElementoInforme::Tipo::NumeroPagina;
    n.nombre = QStringLiteral("QRSysData_Pagina");
    n.rect = {0, 1.5, kAnchoUtilInforme, 4.5};
    n.texto = prefijo;
    n.fuente = fuenteInforme(8);
    n.alineacion = Qt::AlignHCenter | Qt::AlignVCenter;
    b.elementos.push_back(n);
    return b;
}

} // namespace tomeo
