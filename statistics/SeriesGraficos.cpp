#include "statistics/SeriesGraficos.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "languages/Idioma.h"
#include "statistics/Estadisticas.h"

#include <QHash>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <array>

namespace tomeo {

namespace {

constexpr int kTop = 10;

bool ingles() { return idiomaActual() == IdiomaIng; }
// Names kept in two columns: the English one while the interface is English.
QString sufijo() { return ingles() ? QStringLiteral("ING") : QStringLiteral("CAS"); }

// The one row of a summary table, by upper-case column name.
QHash<QString, QVariant> resumen(Connection &c, const char *tabla)
{
    QHash<QString, QVariant> v;
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabla)));
    if (q.next()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            v.insert(r.fieldName(i).toUpper(), q.value(i));
    }
    return v;
}

// Rows (name, count) already in descending order: the first ten, then the rest
// added up as one bar.
QList<PuntoGrafico> diezYOtros(const QList<PuntoGrafico> &filas, const QString &otros)
{
    QList<PuntoGrafico> r = filas.mid(0, kTop);
    double resto = 0;
    for (qsizetype i = kTop; i < filas.size(); ++i)
        resto += filas.at(i).valor;
    if (resto > 0)
        r.append({otros, resto});
    return r;
}

// A count per year, every year between the first and the last present (a
// year with none is a 0 on the line, not a gap).
QList<PuntoGrafico> porAno(const QMap<int, double> &anos)
{
    QList<PuntoGrafico> r;
    if (anos.isEmpty())
        return r;
    for (int a = anos.firstKey(); a <= anos.lastKey(); ++a)
        r.append({QString::number(a), anos.value(a)});
    return r;
}

SerieGrafico nueva(Grafico g, FormaGrafico forma, const QString &eje)
{
    SerieGrafico s;
    s.grafico = g;
    s.forma = forma;
    s.titulo = SeriesGraficos::titulo(g);
    s.ejeValores = eje;
    return s;
}

} // namespace

bool SerieGrafico::vacia() const
{
    for (const PuntoGrafico &p : puntos)
        if (p.valor != 0)
            return false;
    return true;
}

QString SeriesGraficos::titulo(Grafico g)
{
    switch (g) {
    case Grafico::Calificaciones: return tr("Títulos por calificación");
    case Grafico::AltasPorAno: return tr("Títulos dados de alta por año");
    case Grafico::LecturasPorAno: return tr("Títulos leídos por año");
    case Grafico::Idiomas: return tr("Volúmenes por idioma");
    case Grafico::Paises: return tr("Títulos por país del autor");
    case Grafico::Proporciones: return tr("Títulos leídos, no leídos, con notas y con párrafos");
    case Grafico::Autores: return tr("Los 10 autores con más títulos");
    case Grafico::Editoriales: return tr("Las 10 editoriales con más títulos");
    case Grafico::Temas: return tr("Los 10 temas con más títulos");
    }
    return {};
}

QString SeriesGraficos::textoVacio() { return tr("Todavía no hay nada que mostrar."); }

SerieGrafico SeriesGraficos::calificaciones(bool porNumero) const
{
    static const char *const cuentas[] = {"N_OBRAMAESTRA", "N_EXCELENTE", "N_BUENO", "N_INTERESANTE",
                                          "N_REGULAR", "N_MEDIOCRE", "N_MALO", "N_INDIFERENTE"};
    SerieGrafico s = nueva(Grafico::Calificaciones, FormaGrafico::BarrasHorizontales, tr("Títulos"));
    ReadScope rs(m_c);
    const auto lib = resumen(m_c, "LIBGEN");
    std::array<int, 8> n{};
    for (int i = 0; i < 8; ++i)
        n[i] = lib.value(QLatin1String(cuentas[i])).toInt();
    // The names as the catalogue keeps them, in the interface language.
    std::array<QString, 8> nombres;
    QSqlQuery q = ejecutarSql(m_c, QStringLiteral("SELECT NUMCALIFICACION, NOMCAL%1 FROM CALIFICACIONES").arg(sufijo()));
    while (q.next())
        if (const int k = q.value(0).toInt(); k >= 0 && k < 8)
            nombres[k] = q.value(1).toString().trimmed();
    std::array<int, 8> orden{0, 1, 2, 3, 4, 5, 6, 7};
    if (porNumero)
        orden = OrdenarCalificaciones(n);
    for (int r : orden)
        s.puntos.append({nombres[r], double(n[r])});
    return s;
}

namespace {

// Titles entered and titles read per year in one pass over the titles: titles
// as the statistics count them (contained ones, not their anthology); a read
// title counts in the year it was finished, one with no end date in none.
struct PorAno
{
    QMap<int, double> altas, lecturas;
};

PorAno leerPorAno(Connection &c)
{
    PorAno r;
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT CASE WHEN F_ALTA > ? THEN EXTRACT(YEAR FROM F_ALTA) ELSE 0 END, "
                                                "CASE WHEN LEIDOCAS = 'Si' AND F_TERMINADO > ? THEN EXTRACT(YEAR FROM F_TERMINADO) ELSE 0 END, "
                                                "COUNT(*) FROM TITULOS WHERE ISCONTE = 'No' GROUP BY 1, 2"),
                              {fechaVaciaDT(), fechaVaciaDT()});
    while (q.next()) {
        const double n = q.value(2).toDouble();
        if (const int a = q.value(0).toInt(); a > 0)
            r.altas[a] += n;
        if (const int l = q.value(1).toInt(); l > 0)
            r.lecturas[l] += n;
    }
    return r;
}

} // namespace

SerieGrafico SeriesGraficos::altasPorAno() const
{
    SerieGrafico s = nueva(Grafico::AltasPorAno, FormaGrafico::Lineas, tr("Títulos"));
    ReadScope rs(m_c);
    s.puntos = porAno(leerPorAno(m_c).altas);
    return s;
}

SerieGrafico SeriesGraficos::lecturasPorAno() const
{
    SerieGrafico s = nueva(Grafico::LecturasPorAno, FormaGrafico::Lineas, tr("Títulos"));
    ReadScope rs(m_c);
    s.puntos = porAno(leerPorAno(m_c).lecturas);
    return s;
}

SerieGrafico SeriesGraficos::volumenesPorIdioma() const
{
    SerieGrafico s = nueva(Grafico::Idiomas, FormaGrafico::BarrasHorizontales, tr("Volúmenes"));
    ReadScope rs(m_c);
    const QString col = QStringLiteral("NOMIDIOMA") + sufijo();
    QSqlQuery q = ejecutarSql(m_c, QStringLiteral("SELECT %1, NUMTOTVOL FROM IDIOMAS WHERE NUMTOTVOL > 0 "
                                                  "ORDER BY NUMTOTVOL DESC, %1").arg(col));
    QList<PuntoGrafico> filas;
    while (q.next())
        filas.append({q.value(0).toString().trimmed(), q.value(1).toDouble()});
    s.puntos = diezYOtros(filas, tr("Otros"));
    return s;
}

SerieGrafico SeriesGraficos::volumenesPorPais() const
{
    SerieGrafico s = nueva(Grafico::Paises, FormaGrafico::BarrasHorizontales, tr("Títulos"));
    ReadScope rs(m_c);
    // From the authors' stored title counts (a title of two authors from two
    // countries counts in both); a country counts when named in the interface
    // language, as the country statistics count it.
    const QString col = QStringLiteral("PAIS") + sufijo();
    QSqlQuery q = ejecutarSql(m_c, QStringLiteral("SELECT %1, SUM(NUMEROTOTTIT) FROM AUTORES WHERE %1 <> '' AND NUMEROTOTTIT > 0 "
                                                  "GROUP BY %1 ORDER BY 2 DESC, 1").arg(col));
    QList<PuntoGrafico> filas;
    while (q.next())
        filas.append({q.value(0).toString().trimmed(), q.value(1).toDouble()});
    s.puntos = diezYOtros(filas, tr("Otros"));
    return s;
}

SerieGrafico SeriesGraficos::proporciones() const
{
    SerieGrafico s = nueva(Grafico::Proporciones, FormaGrafico::BarrasHorizontales, tr("% de títulos"));
    s.porcentaje = true;
    ReadScope rs(m_c);
    const auto lib = resumen(m_c, "LIBGEN");
    const int t = lib.value(QStringLiteral("N_TOTTIT")).toInt();
    if (t < 1)
        return s;
    const std::pair<QString, const char *> partes[] = {{tr("Leídos"), "N_LIBROSLEIDOS"},
                                                       {tr("No leídos"), "N_LIBROSNOLEIDOS"},
                                                       {tr("Con notas"), "N_LIBROSWITHNOTAS"},
                                                       {tr("Con párrafos"), "N_TITULOSWITHPAR"}};
    // Over the titles, as the figures beside the chart are.
    for (const auto &[etiqueta, campo] : partes)
        s.puntos.append({etiqueta, porcentaje(lib.value(QLatin1String(campo)).toInt(), t)});
    return s;
}

namespace {

// The first ten rows of an element table by its stored title count.
QList<PuntoGrafico> diezPrimeros(Connection &c, const char *tabla, const char *nombre)
{
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT FIRST %1 %2, NUMEROTOTTIT FROM %3 WHERE NUMEROTOTTIT > 0 "
                                                "ORDER BY NUMEROTOTTIT DESC, %2")
                                     .arg(kTop)
                                     .arg(QLatin1String(nombre), QLatin1String(tabla)));
    QList<PuntoGrafico> r;
    while (q.next())
        r.append({q.value(0).toString().trimmed(), q.value(1).toDouble()});
    return r;
}

} // namespace

SerieGrafico SeriesGraficos::autores() const
{
    SerieGrafico s = nueva(Grafico::Autores, FormaGrafico::BarrasHorizontales, tr("Títulos"));
    s.puntos = diezPrimeros(m_c, "AUTORES", "NOMAUTOR");
    return s;
}

SerieGrafico SeriesGraficos::editoriales() const
{
    SerieGrafico s = nueva(Grafico::Editoriales, FormaGrafico::BarrasHorizontales, tr("Títulos"));
    s.puntos = diezPrimeros(m_c, "EDITORIALES", "NOMEDITOR");
    return s;
}

SerieGrafico SeriesGraficos::temas() const
{
    SerieGrafico s = nueva(Grafico::Temas, FormaGrafico::BarrasHorizontales, tr("Títulos"));
    s.puntos = diezPrimeros(m_c, "TEMAS", "NOMTEMA");
    return s;
}

SerieGrafico SeriesGraficos::serie(Grafico g, bool califPorNumero) const
{
    switch (g) {
    case Grafico::Calificaciones: return calificaciones(califPorNumero);
    case Grafico::AltasPorAno: return altasPorAno();
    case Grafico::LecturasPorAno: return lecturasPorAno();
    case Grafico::Idiomas: return volumenesPorIdioma();
    case Grafico::Paises: return volumenesPorPais();
    case Grafico::Proporciones: return proporciones();
    case Grafico::Autores: return autores();
    case Grafico::Editoriales: return editoriales();
    case Grafico::Temas: return temas();
    }
    return {};
}

std::vector<SerieGrafico> SeriesGraficos::todas(bool califPorNumero) const
{
    std::vector<SerieGrafico> v;
    ReadScope rs(m_c); // one snapshot for all of them
    // Both yearly series come from the one pass over the titles.
    const PorAno anos = leerPorAno(m_c);
    for (int i = 0; i < kNumGraficos; ++i) {
        const auto g = static_cast<Grafico>(i);
        if (g == Grafico::AltasPorAno || g == Grafico::LecturasPorAno) {
            SerieGrafico s = nueva(g, FormaGrafico::Lineas, tr("Títulos"));
            s.puntos = porAno(g == Grafico::AltasPorAno ? anos.altas : anos.lecturas);
            v.push_back(s);
        } else {
            v.push_back(serie(g, califPorNumero));
        }
    }
    return v;
}

} // namespace tomeo
