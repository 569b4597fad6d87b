#pragma once
// The printed statistics: up to four reports over the stored summary rows
// (books and economy; subjects, collections, classifications and groups;
// authors and editorials; languages). Printing recomputes nothing: every
// figure is the stored one, shown with the pattern its column has on screen.
#include "reports/MotorInforme.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <vector>

namespace tomeo {

class Connection;

// What the choice window asks for.
struct OpcionesGlobales
{
    bool libEco = true, temColCla = false, autEdi = false, idiomas = false;
    bool idiomasGenerales = true; // the general block of the language report
    int ordenIdiomas = 1;         // 0 by name, 1 by number of books
    int mostrarIdiomas = 0;       // 0 with books, 1 all, 2 without books
    bool graficos = false;        // the page of the library charts
    bool algunInforme() const { return libEco || temColCla || autEdi || idiomas || graficos; }
};

// A chart already drawn by the window (drawing one needs widgets), with its caption.
struct GraficoImpreso
{
    QString titulo;
    QImage imagen;
};

// The report window of the statistics: its definitions, with the captions in
// the interface language of the moment and the figures read when asked for.
class TF_ReportGlobales
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::TF_ReportGlobales)
public:
    explicit TF_ReportGlobales(Connection &c) : m_c(c) {}

    // Each reads its summary rows now. Throws DatabaseError.
    DefinicionInforme QRepGenLibEco() const;
    DefinicionInforme QRepGenTemColCla() const;
    DefinicionInforme QRepGenAutEdi() const;
    DefinicionInforme QRepGenIdiomas(int orden, int mostrar, bool generales) const;
    // The charts, two to a row, each under its caption.
    DefinicionInforme QRepGraficos(const std::vector<GraficoImpreso> &graficos) const;

    // The definitions of the checked reports, in their printing order; the
    // charts page last, from the pictures given.
    std::vector<DefinicionInforme> elegidas(const OpcionesGlobales &o, const std::vector<GraficoImpreso> &graficos = {}) const;

    // The line of the language report's column header that names the choices.
    static QString textoEleccionIdiomas(int orden, int mostrar);

private:
    Connection &m_c;
};

} // namespace tomeo
