#pragma once
// The book listings: which list the main window shows, what the choice window
// says about it (counts, page estimate, order, texts in the interface
// language), and the five report definitions of TF_ReportLibros over the
// print copies of the lists.
#include "catalogue_db/ListSql.h"
#include "reports/MotorInforme.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace tomeo {

class Catalogue;
class Connection;
class ListasEntorno;

// The list on screen, in the order the choice window tests it.
enum class ListaLibros { Busqueda, Antologias, Leidos, NoLeidos, ConParrafos, ConNotas, General };
ListaLibros listaEnPantalla(bool busquedaActiva, bool antologias, FiltroLibros filtro);

// "1", "1 - 2" ... for up to 189 rows; then rows / 50 and rows / 38, each to the
// nearest integer (halves to even), joined by " - ".
QString paginasEstimadas(qint64 filas);

// Today in the system's short date format (a system without a language of its
// own, the C locale, takes the interface language's).
QString fechaImpresionHoy();
// A date in that same short format.
QString fechaCortaSistema(const QDate &fecha);

// "Número de título", "Fecha de entrada", "Orden alfabético" for orders 0, 1, 2.
QString nombreOrdenLibros(int orden);

// The texts of the choice window that depend on the list.
struct TextosImprimirLibros
{
    QString titulo;        // window title, banner and group caption
    QString primeraOpcion; // the whole list
    QString grupoDatos;    // caption of the one-title group
    QString ayudaCas, ayudaIng;
};
TextosImprimirLibros textosImprimirLibros(ListaLibros lista);

enum class DefinicionLibros { QRepTit, QuickRepBusAva, QRepVMTit, QRepData1Tit, QRepData1Vol_VM };
// What option 0 (the whole list) or 1 (the current title, `contenedor` when it
// holds titles) prints from a list.
DefinicionLibros definicionElegida(ListaLibros lista, int opcion, bool contenedor);

// The active advanced search of books as its result window describes it.
struct DescripcionBusqueda
{
    QString criterio;                      // after "Búsqueda por:"
    QList<QPair<QString, QString>> pares;  // the four label/value pairs
    QString encontrados, porcentajeEncontrados;
    QString procesados;
    QString excluidos, porcentajeExcluidos;
};
// Whoever keeps the active search tells it here; without it the listing shows
// the counts it can work out (found over every title of the catalogue).
void setDescripcionBusquedaActiva(std::function<std::optional<DescripcionBusqueda>()> f);
// The description from the texts of the search's result window.
struct TextosResultado;
DescripcionBusqueda descripcionBusqueda(const TextosResultado &t);

// What the choice window finds out when it opens.
struct ImpresionLibros
{
    ListaLibros lista = ListaLibros::General;
    int orden = 0;            // the main list's order
    qint64 filas = 0;         // titles to print; volumes for the anthologies
    qint64 contenidos = 0;    // anthologies: contained titles
    QString paginas;          // estimate for the whole list
    QString fechaImpresion;
    // The list's print copy: its text and parameters.
    QStringList lineas;
    QHash<QString, QVariant> parametros;
    // The current title (volume, for the anthologies); 0 when the list is empty.
    int numTit = 0;
    QString nomTit;
    int numAutores = 0;
    bool contenedor = false;
    DescripcionBusqueda busqueda;
};

// Reads the counts, the current title and the list's text from the data
// modules and the environment lists (`listas` may be null: the general list in
// order 0). Throws DatabaseError.
ImpresionLibros prepararImpresionLibros(Catalogue &cat, ListasEntorno *listas, bool antologias);
// The general list in an order, for a listing made without the main window.
ImpresionLibros impresionListaGeneral(Connection &c, int orden);

// The report window of the book listings: its five definitions, filled with
// the captions in the interface language.
class TF_ReportLibros
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::TF_ReportLibros)
public:
    explicit TF_ReportLibros(Connection &c) : m_c(c) {}

    DefinicionInforme definicion(DefinicionLibros d, const ImpresionLibros &datos) const;
    DefinicionInforme QRepTit(const ImpresionLibros &datos) const;
    DefinicionInforme QuickRepBusAva(const ImpresionLibros &datos) const;
    DefinicionInforme QRepVMTit(const ImpresionLibros &datos) const;
    DefinicionInforme QRepData1Tit(const ImpresionLibros &datos) const;
    DefinicionInforme QRepData1Vol_VM(const ImpresionLibros &datos) const;

    // The titles held by a volume: its NUMVOL, its title (NOMCONTE) and flagged
    // as contained, in the order they were entered.
    static QStringList sqlSubtitulosVolumen();

private:
    Connection &m_c;
};

} // namespace tomeo
