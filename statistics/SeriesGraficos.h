#pragma once
// The figures behind the library charts: one series per chart, read from the
// stored summary rows and counters and, where nothing is stored (titles
// entered or read per year), from one aggregate query over the titles, so no
// chart walks the catalogue row by row. Captions and labels come in the
// interface language; drawing them is the windows' business.
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <vector>

namespace tomeo {

class Connection;

enum class Grafico {
    Calificaciones, // titles per rating, in the order chosen on the panel
    AltasPorAno,    // titles entered per year
    LecturasPorAno, // titles finished reading per year
    Idiomas,        // volumes per language, top 10 and the others
    Paises,         // titles per author's country (stored author counts), top 10 and the others
    Proporciones,   // share of read / unread / with notes / with paragraphs
    Autores,        // the 10 authors with most titles
    Editoriales,    // the 10 editorials with most titles
    Temas,          // the 10 subjects with most titles
};
inline constexpr int kNumGraficos = 9;

// How a series is best drawn.
enum class FormaGrafico { Barras, BarrasHorizontales, Lineas };

struct PuntoGrafico
{
    QString etiqueta;
    double valor = 0;
};

struct SerieGrafico
{
    Grafico grafico = Grafico::Calificaciones;
    FormaGrafico forma = FormaGrafico::Barras;
    QString titulo;     // the chart's caption
    QString ejeValores; // what the values count
    bool porcentaje = false; // values on a 0-100 scale
    QList<PuntoGrafico> puntos;
    // Nothing to draw: no point, or every value 0.
    bool vacia() const;
};

class SeriesGraficos
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::SeriesGraficos)
public:
    explicit SeriesGraficos(Connection &c) : m_c(c) {}

    // Each reads now. Throws DatabaseError.
    // Fixed rating order, or by number of titles as the panel orders its rows.
    SerieGrafico calificaciones(bool porNumero) const;
    SerieGrafico altasPorAno() const;
    SerieGrafico lecturasPorAno() const;
    SerieGrafico volumenesPorIdioma() const;
    SerieGrafico volumenesPorPais() const;
    SerieGrafico proporciones() const;
    SerieGrafico autores() const;
    SerieGrafico editoriales() const;
    SerieGrafico temas() const;

    SerieGrafico serie(Grafico g, bool califPorNumero = false) const;
    std::vector<SerieGrafico> todas(bool califPorNumero = false) const;

    // The caption of a chart, in the interface language.
    static QString titulo(Grafico g);
    // What an empty chart says instead of drawing an empty frame.
    static QString textoVacio();

private:
    Connection &m_c;
};

} // namespace tomeo
