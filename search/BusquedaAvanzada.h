#pragma once
// Advanced searches: the books list, or the list of one element environment,
// replaced by the rows that match one criterion until the general list is
// restored. What the user chose is kept in EstadoBusqueda; construirBusqueda
// turns it into the list's lines and bound parameters (nothing typed is ever
// pasted into the text, and '%' and '_' typed in words match themselves), or
// says why it cannot be run. The search windows gather the inputs, the lists
// run the lines (ListasEntorno), and the result window shows textosResultado.
//
// The texts of earlier searches are kept per environment (TITBUSAVATEXTOANT,
// TEMBUSAVATEXTOANT ...) with their count in LIBGEN; each change to them is
// one operation.
#include "catalogue_db/TiposElemento.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>

namespace tomeo {

class Catalogue;
class Connection;

// Criteria of the books search, in the order of the window's choice.
enum class CriterioLibros : int {
    Palabras = 0,
    Fecha = 1,
    Precio = 2,
    Calificacion = 3,
    AutorEditorial = 4,
    TemColCla = 5,
    Procedencia = 6,
    AnoEdicion = 7,
};
inline constexpr int kCriteriosLibros = 8;

// Specific date criteria (include flag 2 of the date criterion).
enum class CriterioFecha : int { DiaYAno = 0, DiaYMes = 1, Dia = 2, Mes = 3 };

// Criteria of the element searches; authors and editorials offer the country,
// the other four kinds do not (criteriosElemento gives the window's order).
enum class CriterioElemento { Palabras, Fecha, Pais, NumeroTitulos };
QList<CriterioElemento> criteriosElemento(TipoElemento ambito);

// What the user chose, kept while the program runs: the result window and the
// listings read the search that is active.
struct EstadoBusqueda
{
    TipoElemento ambito = TipoElemento::Libros; // the books, or one of the six element kinds
    int criterio = 0;                           // index in the window's choice
    QString texto;      // the words, the qualification, the origin, the year as text; the country
    QDate fecha1, fecha2; // earlier and later date
    // Books: criteria 0 and 6, 1 with the dates; criterion 1: 1 range, 0 specific;
    // criteria 3, 4, 7: 1 with the author; 5: 1 with the subject.
    // Elements: 1 with the dates (words).
    int incluir1 = 0;
    // Criterion 1: the specific criterion (CriterioFecha, -1 none); 3 subject, 5
    // collection, 4 and 7 editorial included.
    int incluir2 = 0;
    int incluir3 = 0; // criteria 3 and 5: classification included
    int dia = 0, mes = 0; // 0: not chosen
    std::optional<int> ano; // the year of criterion 1 or 7; empty field: none
    std::optional<double> precio1, precio2; // lower and higher price (criterion 2)
    std::optional<int> numero1, numero2;    // lower and higher number of titles (elements)
    QString autor, tema, coleccion, clasificacion, editorial;
    bool cancelada = false;
};

// An active books search keeps the names it was run with: after a rename of an
// author, editorial, subject, collection or classification it must look for the
// new one. Replaces `anterior` by `nuevo` where the search holds it; true when
// the search has to run again (an author or editorial it holds; an element its
// criterion uses). No search names a group.
bool renombrarEnBusqueda(EstadoBusqueda &e, TipoElemento tipo, const QString &anterior, const QString &nuevo);

// Why a search was not run. The date checks say which date was at fault, so the
// window can put it back and give it the focus.
enum class Rechazo {
    Ninguno,
    FechaFutura,      // a date after today (message type 1)
    FechasInvertidas, // the earlier date after the later one (type 2)
    AnoFuturo,        // a year after the current one (type 3)
    FechaNoValida,    // a date field holds no date
    SinTexto,         // no words, qualification, origin or country
    SinNombre,        // criteria 4 and 5: no name chosen
    SinCriterioFecha, // no specific date criterion chosen
    SinDia,
    SinMes,
    SinAno,
    SinPrecio,        // a price field emptied
    SinNumero,        // a number field emptied
};

struct ConsultaBusqueda
{
    QStringList lineas; // without the order line: the list adds its own
    QHash<QString, QVariant> params;
    Rechazo rechazo = Rechazo::Ninguno;
    bool fecha1Mal = false, fecha2Mal = false; // the dates at fault
    bool valida() const { return rechazo == Rechazo::Ninguno; }
};

// The lines and parameters of a search, by its scope and criterion. The state is
// put in the form it is run in: prices and numbers swapped when given the wrong
// way round, names trimmed, the year of criterion 7 kept as the text. `hoy`
// bounds the dates and years.
ConsultaBusqueda construirBusqueda(EstadoBusqueda &e, const QDate &hoy);

// The LIKE pattern of a words search: the text between '%', its own '%', '_'
// and '\' escaped so they match themselves.
QString patronPalabras(const QString &texto);

// What the windows open with, from the scope's summary row: the oldest and
// newest entry dates (today where unset), the cheapest and dearest volume, the
// fewest and most titles of one element, and how many earlier texts are kept.
struct ValoresIniciales
{
    QDate fechaAntigua, fechaReciente;
    double precioMin = 0, precioMax = 0;
    int numeroMin = 0, numeroMax = 0;
    int textosGuardados = 0;
};
ValoresIniciales valoresIniciales(Catalogue &cat, TipoElemento ambito, const QDate &hoy);

// The lookups of the windows: earlier texts (in order), the qualifications by
// their shown name in the interface language `idioma`.
QStringList textosAnteriores(Connection &c, TipoElemento ambito);
QList<std::pair<QString, QString>> calificaciones(Connection &c, int idioma);

// The width of the scope's earlier-text column (NOMTEX).
int anchoTextoAnterior(Connection &c, TipoElemento ambito);

// Keeps the text among the scope's earlier texts unless it is there already,
// compared at the width the column stores; one operation (row and count).
// Returns true when a row was added.
bool guardarTextoAnterior(Catalogue &cat, TipoElemento ambito, const QString &texto);
// Removes that text (every copy of it) and lowers the count by the rows removed,
// never below 0. One operation.
void borrarTextoAnterior(Catalogue &cat, TipoElemento ambito, const QString &texto);
// Removes every earlier text of the scope; the count becomes 0. One operation.
void borrarTextosAnteriores(Catalogue &cat, TipoElemento ambito);

// The result window: the criterion, its values and the counts.
struct ParResultado
{
    QString etiqueta, valor;
    bool resaltado = false; // "No" and "No seleccionado": shown in red
};
struct TextosResultado
{
    QString titulo, cabecera, porCriterio, criterio;
    QList<ParResultado> pares;
    QString etiquetaProcesados, etiquetaEncontrados, etiquetaExcluidos;
    QString procesados, encontrados, excluidos;             // FormatearMiles
    QString porcentajeEncontrados, porcentajeExcluidos;     // "##0.##" + " %"
    QString nota;                                           // books only
    QString ayudaCas, ayudaIng;
};
// The base the counts are taken over: books N_TITULOS, N_VOLUMENES or N_TOTTIT
// by criterion; an element kind its total.
int baseResultado(Catalogue &cat, const EstadoBusqueda &e);
// In the interface language applied now.
TextosResultado textosResultado(const EstadoBusqueda &e, int base, int encontrados);

} // namespace tomeo
