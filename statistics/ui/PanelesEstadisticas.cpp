/*
 * Builds the statistics figure pages from static descriptions. A Pagina (heading, FilaCifra lines
 * and footnotes) is turned by PanelCifras into a grid of labels, one row per line, filled from a
 * summary dataset named "T_" plus the line's table. Texts are only marked with QT_TR_NOOP in the
 * descriptions and are translated when shown, in the "tomeo::PanelCifras" context, so retexto can
 * redo every label on a language change. leer formats a value according to its line type, and
 * refrescar reads every line again. PanelEconomia, PanelIdiomas and PanelPaises are single pages,
 * while PanelDatosGlobales stacks seven pages behind buttons.
 */
#include "statistics/ui/PanelesEstadisticas.h"
#include "statistics/Estadisticas.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tomeo {

namespace {

using F = FilaCifra;

// Fields in order: tipo, rotulo, tabla, columna, porc, nota, detalle. A section line has only a
// heading and no table or column, so refrescar and columnas skip it.
F sec(const char *rotulo) { return {F::Seccion, rotulo, nullptr, nullptr, nullptr, 0, false}; }
// A line that details the one above it (the count, date or price of a named element).
F sub(F f)
{
    // Works on a copy. The constructor indents a detail label by 18 pixels.
    f.detalle = true;
    return f;
}
// porc is the percentage column and nota the footnote number after the "%". Leaving nota at 0
// gives a plain "%".
F num(const char *t, const char *rotulo, const char *col, const char *porc = nullptr, int nota = 0)
{
    // A Numero value is formatted by textoEstadistica.
    return {F::Numero, rotulo, t, col, porc, nota, false};
}
// An Entero value is shown as a bare integer and left blank when it is 0.
F ent(const char *t, const char *rotulo, const char *col) { return {F::Entero, rotulo, t, col, nullptr, 0, false}; }
F txt(const char *t, const char *rotulo, const char *col) { return {F::Texto, rotulo, t, col, nullptr, 0, false}; }
// A Fecha value is shown as day/month/year, blank when it has no date.
F fec(const char *t, const char *rotulo, const char *col) { return {F::Fecha, rotulo, t, col, nullptr, 0, false}; }
// For Idioma lines the column is a base name. leer picks the actual column for the interface
// language through columnaIdioma, and columnas lists one column for each entry of kSufijos.
F idi(const char *t, const char *rotulo, const char *base) { return {F::Idioma, rotulo, t, base, nullptr, 0, false}; }

// What one page shows: its heading, its lines and its footnotes. The mark of a
// percentage names the footnote of its base; a base the page has no footnote
// for (volumes on the collections page, for instance) gets a plain "%".
struct Pagina
{
    // Untranslated, like every text here: traducir turns it into the shown text.
    const char *titulo;
    std::vector<F> filas;
    // The note at index i is shown as the label Nota{i+1}. A line's nota refers to a note by the
    // number written at its start.
    std::vector<const char *> notas;
};

// The texts of every page, translated in the panels' context.
struct Paginas
{
    // The context matches the one traducir passes, so strings marked in this struct are found at
    // run time.
    Q_DECLARE_TR_FUNCTIONS(tomeo::PanelCifras)
public:
    static std::vector<const char *> notasLibros();
    static const char *tituloEconomia() { return QT_TR_NOOP("Economía y datos generales de libros"); }
    static const char *tituloLibros() { return QT_TR_NOOP("Datos generales de libros"); }
    static std::vector<F> economia();
    static std::vector<F> libros();
    static const Pagina &temas();
    static const Pagina &colecciones();
    static const Pagina &clasificaciones();
    static const Pagina &grupos();
    static const Pagina &autores();
    static const Pagina &editoriales();
    static const Pagina &idiomas();
    static const Pagina &paises();
};

// Bases: 1 titles, 2 volumes, 3 the total price, 4 priced volumes; 5 marks the
// mean, which only counts priced volumes.
std::vector<const char *> Paginas::notasLibros()
{
    // All five notes appear on the economy page. The books page of PanelDatosGlobales takes only
    // the first two, matching the marks libros() uses.
    return {QT_TR_NOOP("1 - Porcentaje sobre el número de títulos, incluidos los contenidos en antologías, pero sin "
                       "incluir el nombre de la propia antología."),
            QT_TR_NOOP("2 - Porcentaje sobre el número total de volúmenes."),
            QT_TR_NOOP("3 - Porcentaje sobre el precio total de la librería."),
            QT_TR_NOOP("4 - Porcentaje sobre el número total de volúmenes con precio superior a 0."),
            QT_TR_NOOP("5 - Contabilizados solamente los volúmenes con precio superior a 0.")};
}

// Unlike the static pages, this returns a new vector on each call, because juntar and the panel
// constructors take the lines by value.
std::vector<F> Paginas::economia()
{
    // All lines read from the dataset T_LIBGEN.
    const char *t = "LIBGEN";
    return {
        sec(QT_TR_NOOP("Economía de la librería")),
        num(t, QT_TR_NOOP("Precio total de la librería"), "N_PRECIOTOTAL"),
        num(t, QT_TR_NOOP("Valor medio por volumen"), "N_VALORMEDPORVOL", "N_PORCVALORMEDPORVOL", 5),
        num(t, QT_TR_NOOP("Volúmenes con precio superior a la media"), "N_VOLCONPRECIOSUPMED", "N_PORCCONPRECIOSUPMED", 4),
        num(t, QT_TR_NOOP("Volúmenes con precio inferior a la media"), "N_VOLCONPRECIOINFMED", "N_PORCCONPRECIOINFMED", 4),
        num(t, QT_TR_NOOP("Volúmenes con precio asignado"), "N_VOLCONPRECIOASIGNADO", "N_PORCCONPRECIOASIGNADO", 2),
        num(t, QT_TR_NOOP("Volúmenes sin precio asignado"), "N_VOLSINPRECIOASIGNADO", "N_PORCSINPRECIOASIGNADO", 2),
        txt(t, QT_TR_NOOP("Volumen más barato"), "C_VOLMASBARATO"),
        sub(ent(t, QT_TR_NOOP("Número de título"), "N_NUMTITVOLUMENMASBARATO")),
        sub(num(t, QT_TR_NOOP("Precio"), "N_PRECIOVOLMASBARATO", "N_PORCPRECIOVOLMASBARATO", 3)),
        txt(t, QT_TR_NOOP("Volumen más caro"), "C_VOLMASCARO"),
        sub(ent(t, QT_TR_NOOP("Número de título"), "N_NUMTITVOLUMENMASCARO")),
        sub(num(t, QT_TR_NOOP("Precio"), "N_PRECIOVOLMASCARO", "N_PORCPRECIOVOLMASCARO", 3)),
    };
}

std::vector<F> Paginas::libros()
{
    // Marks 1 and 2 only: titles and volumes.
    const char *t = "LIBGEN";
    return {
        sec(QT_TR_NOOP("Libros")),
        num(t, QT_TR_NOOP("Número de volúmenes"), "N_VOLUMENES"),
        num(t, QT_TR_NOOP("Número de títulos"), "N_TOTTIT"),
        num(t, QT_TR_NOOP("Antologías"), "N_CONTENEDOR", "N_PORCCONTENEDOR", 2),
        num(t, QT_TR_NOOP("Títulos contenidos en antologías"), "N_CONTENIDO", "N_PORCCONTENIDO", 1),
        num(t, QT_TR_NOOP("Títulos leídos"), "N_LIBROSLEIDOS", "N_PORCLIBROSLEIDOS", 1),
        num(t, QT_TR_NOOP("Títulos no leídos"), "N_LIBROSNOLEIDOS", "N_PORCLIBROSNOLEIDOS", 1),
        num(t, QT_TR_NOOP("Títulos con notas"), "N_LIBROSWITHNOTAS", "N_PORCLIBROSWITHNOTAS", 1),
        num(t, QT_TR_NOOP("Títulos con calificación"), "N_LIBROSWITHCALIF", "N_PORCLIBROSWITHCALIF", 1),
        num(t, QT_TR_NOOP("Títulos con párrafos"), "N_TITULOSWITHPAR", "N_PORCWITHPAR", 1),
        sec(QT_TR_NOOP("Asignaciones")),
        num(t, QT_TR_NOOP("Títulos en temas"), "N_TITULOSWITHTEM", "N_PORCWITHTEM", 1),
        num(t, QT_TR_NOOP("Volúmenes en colecciones"), "N_TITULOSWITHCOL", "N_PORCWITHCOL", 2),
        num(t, QT_TR_NOOP("Títulos en clasificaciones"), "N_TITULOSWITHCLA", "N_PORCWITHCLA", 1),
        num(t, QT_TR_NOOP("Volúmenes en grupos"), "N_TITULOSWITHGRU", "N_PORCWITHGRU", 2),
        sec(QT_TR_NOOP("Fechas y ediciones")),
        txt(t, QT_TR_NOOP("Volumen más antiguo"), "C_TITMASANTIGUO"),
        sub(fec(t, QT_TR_NOOP("Fecha de alta"), "F_ALTATITMASANTIGUO")),
        txt(t, QT_TR_NOOP("Volumen más reciente"), "C_TITMASRECIENTE"),
        sub(fec(t, QT_TR_NOOP("Fecha de alta"), "F_ALTATITMASRECIENTE")),
        ent(t, QT_TR_NOOP("Año de edición más antiguo"), "N_YEAREDICMASANTIGUA"),
        sub(num(t, QT_TR_NOOP("Volúmenes de ese año"), "N_VOLEDICMASANTIGUA", "N_PORCVOLEDICMASANTIGUA", 2)),
        ent(t, QT_TR_NOOP("Año de edición más reciente"), "N_YEAREDICMASRECIENTE"),
        sub(num(t, QT_TR_NOOP("Volúmenes de ese año"), "N_VOLEDICMASRECIENTE", "N_PORCVOLEDICMASRECIENTE", 2)),
    };
}

// Built on the first call and kept in a function-local static, so every caller gets the same
// Pagina by reference.
const Pagina &Paginas::temas()
{
    // The table name is copied into each line when p is first built.
    const char *t = "TEMGEN";
    static const Pagina p{
        QT_TR_NOOP("Datos generales de temas"),
        {
            num(t, QT_TR_NOOP("Número de temas"), "N_TEMAS"),
            num(t, QT_TR_NOOP("Temas con títulos"), "N_TEMASWITHTIT", "N_PORCTEMASWITHTIT", 1),
            num(t, QT_TR_NOOP("Temas sin títulos"), "N_TEMASWITHOUTTIT", "N_PORCTEMASWITHOUTTIT", 1),
            sec(QT_TR_NOOP("Más y menos títulos")),
            txt(t, QT_TR_NOOP("Tema con más títulos"), "C_TEMASWITHMORETIT"),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_TEMASWITHMORETIT", "N_PORCTEMASWITHMORETIT", 2)),
            txt(t, QT_TR_NOOP("Tema con menos títulos"), "C_TEMASWITHLESSTIT"),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_TEMASWITHLESSTIT", "N_PORCTEMASWITHLESSTIT", 2)),
            sec(QT_TR_NOOP("Antigüedad")),
            txt(t, QT_TR_NOOP("Tema más antiguo"), "C_TEMAMASANTIGUO"),
            sub(fec(t, QT_TR_NOOP("Fecha de alta"), "F_ALTATEMAMASANTIGUO")),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_TITULOSTEMAMASANTIGUO", "N_PORCTITTEMAMASANTIGUO", 2)),
            txt(t, QT_TR_NOOP("Tema más reciente"), "C_TEMAMASRECIENTE"),
            sub(fec(t, QT_TR_NOOP("Fecha de alta"), "F_ALTATEMAMASRECIENTE")),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_TITULOSTEMAMASRECIENTE", "N_PORCTITTEMAMASRECIENTE", 2)),
        },
        {QT_TR_NOOP("1 - Porcentaje sobre el número total de temas."),
         QT_TR_NOOP("2 - Porcentaje sobre el número de títulos, incluidos los contenidos en antologías, pero sin "
                    "incluir el nombre de la propia antología.")}};
    return p;
}

// The detail lines pass no nota, and their percentages are read against volumes, which the single
// note does not describe, so they show a plain "%".
const Pagina &Paginas::colecciones()
{
    const char *t = "COLGEN";
    static const Pagina p{
        QT_TR_NOOP("Datos generales de colecciones"),
        {
            num(t, QT_TR_NOOP("Número de colecciones"), "N_COLECCIONES"),
            num(t, QT_TR_NOOP("Colecciones con volúmenes"), "N_COLWITHTIT", "N_PORCCOLWITHTIT", 1),
            num(t, QT_TR_NOOP("Colecciones sin volúmenes"), "N_COLWITHOUTTIT", "N_PORCCOLWITHOUTTIT", 1),
            sec(QT_TR_NOOP("Más y menos volúmenes")),
            txt(t, QT_TR_NOOP("Colección con más volúmenes"), "C_COLWITHMORETIT"),
            sub(num(t, QT_TR_NOOP("Volúmenes"), "N_COLWITHMORETIT", "N_PORCCOLWITHMORETIT")),
            txt(t, QT_TR_NOOP("Colección con menos volúmenes"), "C_COLWITHLESSTIT"),
            sub(num(t, QT_TR_NOOP("Volúmenes"), "N_COLWITHLESSTIT", "N_PORCCOLWITHLESSTIT")),
            sec(QT_TR_NOOP("Antigüedad")),
            txt(t, QT_TR_NOOP("Colección más antigua"), "C_COLMASANTIGUO"),
            sub(fec(t, QT_TR_NOOP("Fecha de alta"), "F_ALTACOLMASANTIGUO")),
            sub(num(t, QT_TR_NOOP("Volúmenes"), "N_TITULOSCOLMASANTIGUO", "N_PORCTITCOLMASANTIGUO")),
            txt(t, QT_TR_NOOP("Colección más reciente"), "C_COLMASRECIENTE"),
            sub(fec(t, QT_TR_NOOP("Fecha de alta"), "F_ALTACOLMASRECIENTE")),
            sub(num(t, QT_TR_NOOP("Volúmenes"), "N_TITULOSCOLMASRECIENTE", "N_PORCTITCOLMASRECIENTE")),
        },
        {QT_TR_NOOP("1 - Porcentaje sobre el número total de colecciones.")}};
    return p;
}

// Same layout as the collections page, with titles in place of volumes and the same plain "%" on
// the details.
const Pagina &Paginas::clasificaciones()
{
    const char *t = "CLAGEN";
    static const Pagina p{
        QT_TR_NOOP("Datos generales de clasificaciones"),
        {
            num(t, QT_TR_NOOP("Número de clasificaciones"), "N_CLASIFICACIONES"),
            num(t, QT_TR_NOOP("Clasificaciones con títulos"), "N_CLAWITHTIT", "N_PORCCLAWITHTIT", 1),
            num(t, QT_TR_NOOP("Clasificaciones sin títulos"), "N_CLAWITHOUTTIT", "N_PORCCLAWITHOUTTIT", 1),
            sec(QT_TR_NOOP("Más y menos títulos")),
            txt(t, QT_TR_NOOP("Clasificación con más títulos"), "C_CLAWITHMORETIT"),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_CLAWITHMORETIT", "N_PORCCLAWITHMORETIT")),
            txt(t, QT_TR_NOOP("Clasificación con menos títulos"), "C_CLAWITHLESSTIT"),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_CLAWITHLESSTIT", "N_PORCCLAWITHLESSTIT")),
            sec(QT_TR_NOOP("Antigüedad")),
            txt(t, QT_TR_NOOP("Clasificación más antigua"), "C_CLAMASANTIGUO"),
            sub(fec(t, QT_TR_NOOP("Fecha de alta"), "F_ALTACLAMASANTIGUO")),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_TITULOSCLAMASANTIGUO", "N_PORCTITCLAMASANTIGUO")),
            txt(t, QT_TR_NOOP("Clasificación más reciente"), "C_CLAMASRECIENTE"),
            sub(fec(t, QT_TR_NOOP("Fecha de alta"), "F_ALTACLAMASRECIENTE")),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_TITULOSCLAMASRECIENTE", "N_PORCTITCLAMASRECIENTE")),
        },
        {QT_TR_NOOP("1 - Porcentaje sobre el número total de clasificaciones.")}};
    return p;
}

// Same layout again, read from GRUGEN.
const Pagina &Paginas::grupos()
{
    const char *t = "GRUGEN";
    static const Pagina p{
        QT_TR_NOOP("Datos generales de grupos"),
        {
            num(t, QT_TR_NOOP("Número de grupos"), "N_GRU"),
            num(t, QT_TR_NOOP("Grupos con títulos"), "N_GRUWITHTIT", "N_PORCGRUWITHTIT", 1),
            num(t, QT_TR_NOOP("Grupos sin títulos"), "N_GRUWITHOUTTIT", "N_PORCGRUWITHOUTTIT", 1),
            sec(QT_TR_NOOP("Más y menos títulos")),
            txt(t, QT_TR_NOOP("Grupo con más títulos"), "C_GRUWITHMORETIT"),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_GRUWITHMORETIT", "N_PORCGRUWITHMORETIT")),
            txt(t, QT_TR_NOOP("Grupo con menos títulos"), "C_GRUWITHLESSTIT"),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_GRUWITHLESSTIT", "N_PORCGRUWITHLESSTIT")),
            sec(QT_TR_NOOP("Antigüedad")),
            txt(t, QT_TR_NOOP("Grupo más antiguo"), "C_GRUMASANTIGUO"),
            sub(fec(t, QT_TR_NOOP("Fecha de alta"), "F_ALTAGRUMASANTIGUO")),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_TITULOSGRUMASANTIGUO", "N_PORCTITGRUMASANTIGUO")),
            txt(t, QT_TR_NOOP("Grupo más reciente"), "C_GRUMASRECIENTE"),
            sub(fec(t, QT_TR_NOOP("Fecha de alta"), "F_ALTAGRUMASRECIENTE")),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_TITULOSGRUMASRECIENTE", "N_PORCTITGRUMASRECIENTE")),
        },
        {QT_TR_NOOP("1 - Porcentaje sobre el número total de Grupos.")}};
    return p;
}

// Three bases: authors (1), volumes (2) and titles (3). The "Títulos por número de autores" rows
// count titles but carry mark 2.
const Pagina &Paginas::autores()
{
    const char *t = "AUTGEN";
    static const Pagina p{
        QT_TR_NOOP("Datos generales de autores"),
        {
            num(t, QT_TR_NOOP("Número de autores"), "N_AUTORES"),
            num(t, QT_TR_NOOP("Autores con títulos"), "N_AUTORESWITHTIT", "N_PORCAUTWITHTIT", 1),
            num(t, QT_TR_NOOP("Autores sin títulos"), "N_AUTORESWITHOUTTIT", "N_PORCAUTWITHOUTTIT", 1),
            sec(QT_TR_NOOP("Más y menos títulos")),
            txt(t, QT_TR_NOOP("Autor con más títulos"), "C_AUTORWITHMORETIT"),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_AUTORWITHMORETIT", "N_PORCAUTWITHMORETIT", 3)),
            txt(t, QT_TR_NOOP("Autor con menos títulos"), "C_AUTORWITHLESSTIT"),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_AUTORWITHLESSTIT", "N_PORCAUTWITHLESSTIT", 3)),
            sec(QT_TR_NOOP("Títulos por número de autores")),
            num(t, QT_TR_NOOP("Con 1 autor"), "N_TITULOSWITHONEAUT", "N_PORCTITWITHONEAUT", 2),
            num(t, QT_TR_NOOP("Con 2 autores"), "N_TITULOSWITHTWOAUT", "N_PORCTITWITHTWOAUT", 2),
            num(t, QT_TR_NOOP("Con 3 autores"), "N_TITULOSWITHTREEAUT", "N_PORCTITWITHTREEAUT", 2),
            num(t, QT_TR_NOOP("Con 4 autores"), "N_TITULOSWITHFUORAUT", "N_PORCTITWITHFUORAUT", 2),
            num(t, QT_TR_NOOP("Con 5 autores"), "N_TITULOSWITHFIVEAUT", "N_PORCTITWITHFIVEAUT", 2),
            num(t, QT_TR_NOOP("Con más de 5 autores"), "N_TITULOSWITHMFIVEAUT", "N_PORCTITWITHMFIVEAUT", 2),
            sec(QT_TR_NOOP("Antigüedad")),
            txt(t, QT_TR_NOOP("Autor más antiguo"), "C_AUTORMASANTIGUO"),
            sub(fec(t, QT_TR_NOOP("Fecha de alta"), "F_ALTAAUTMASANTIGUO")),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_TITULOSAUTMASANTIGUO", "N_PORCTITAUTMASANTIGUO", 3)),
            txt(t, QT_TR_NOOP("Autor más reciente"), "C_AUTORMASRECIENTE"),
            sub(fec(t, QT_TR_NOOP("Fecha de alta"), "F_ALTAAUTMASRECIENTE")),
            sub(num(t, QT_TR_NOOP("Títulos"), "N_TITULOSAUTMASRECIENTE", "N_PORCTITAUTMASRECIENTE", 3)),
        },
        {QT_TR_NOOP("1 - Porcentaje sobre el número total de autores."),
         QT_TR_NOOP("2 - Porcentaje sobre el número de volúmenes."),
         QT_TR_NOOP("3 - Porcentaje sobre el número de títulos, incluidos los contenidos en antologías, pero sin "
                    "incluir el nombre de la propia antología.")}};
    return p;
}

// Only the first two count lines carry mark 1. The lines about assigned publishers, and every
// detail line, get a plain "%".
const Pagina &Paginas::editoriales()
{
    const char *t = "EDIGEN";
    static const Pagina p{
        QT_TR_NOOP("Datos generales de editoriales"),
        {
            num(t, QT_TR_NOOP("Número de editoriales"), "N_EDITORIALES"),
            num(t, QT_TR_NOOP("Editoriales con volúmenes"), "N_EDITORIALESWITHTIT", "N_PORCEDIWITHTIT", 1),
            num(t, QT_TR_NOOP("Editoriales sin volúmenes"), "N_EDITORIALESWITHOUTTIT", "N_PORCEDIWITHOUTTIT", 1),
            num(t, QT_TR_NOOP("Volúmenes con editorial asignada"), "N_TITULOSCONEDIASIGNADA",
                "N_PORCTITULOSCONEDIASIGNADA"),
            num(t, QT_TR_NOOP("Volúmenes sin editorial asignada"), "N_TITULOSSINEDIASIGNADA",
                "N_PORCTITULOSSINEDIASIGNADA"),
            sec(QT_TR_NOOP("Más y menos volúmenes")),
            txt(t, QT_TR_NOOP("Editorial con más volúmenes"), "C_EDITORWITHMORETIT"),
            sub(num(t, QT_TR_NOOP("Volúmenes"), "N_EDITORWITHMORETIT", "N_PORCEDIWITHMORETIT")),
            txt(t, QT_TR_NOOP("Editorial con menos volúmenes"), "C_EDITORWITHLESSTIT"),
            sub(num(t, QT_TR_NOOP("Volúmenes"), "N_EDITORWITHLESSTIT", "N_PORCEDIWITHLESSTIT")),
            sec(QT_TR_NOOP("Antigüedad")),
            txt(t, QT_TR_NOOP("Editorial más antigua"), "C_EDITORMASANTIGUO"),
            sub(fec(t, QT_TR_NOOP("Fecha de alta"), "F_ALTAEDIMASANTIGUO")),
            sub(num(t, QT_TR_NOOP("Volúmenes"), "N_TITULOSEDIMASANTIGUO", "N_PORCTITEDIMASANTIGUO")),
            txt(t, QT_TR_NOOP("Editorial más reciente"), "C_EDITORMASRECIENTE"),
            sub(fec(t, QT_TR_NOOP("Fecha de alta"), "F_ALTAEDIMASRECIENTE")),
            sub(num(t, QT_TR_NOOP("Volúmenes"), "N_TITULOSEDIMASRECIENTE", "N_PORCTITEDIMASRECIENTE")),
        },
        {QT_TR_NOOP("1 - Porcentaje sobre el número total de editoriales.")}};
    return p;
}

// The most and least language lines use idi, so the language name is read in the interface
// language.
const Pagina &Paginas::idiomas()
{
    const char *t = "IDIGEN";
    static const Pagina p{
        QT_TR_NOOP("Datos generales de idiomas"),
        {
            num(t, QT_TR_NOOP("Número de idiomas"), "N_TOTIDI"),
            num(t, QT_TR_NOOP("Idiomas con libros"), "N_TOTIDIWITHBOOKS", "N_PORCWITHBOOKS", 1),
            num(t, QT_TR_NOOP("Idiomas sin libros"), "N_TOTIDIWITHOUTBOOKS", "N_PORCWITHOUTBOOKS", 1),
            num(t, QT_TR_NOOP("Volúmenes con idioma asignado"), "N_TITWITHASSIGNEDLAN", "N_PORCTITWITHASSIGNEDLAN"),
            num(t, QT_TR_NOOP("Volúmenes sin idioma asignado"), "N_TITWITHOUTASSIGNEDLAN",
                "N_PORCTITWITHOUTASSIGNEDLAN"),
            sec(QT_TR_NOOP("Más y menos libros")),
            idi(t, QT_TR_NOOP("Idioma con más libros"), "C_IDIWITHMOREBOOKS"),
            sub(num(t, QT_TR_NOOP("Volúmenes"), "N_TOTIDIWITHMOREBOOKS", "N_PORCWITHMOREBOOKS")),
            idi(t, QT_TR_NOOP("Idioma con menos libros"), "C_IDIWITHLESSBOOKS"),
            sub(num(t, QT_TR_NOOP("Volúmenes"), "N_TOTIDIWITHLESSBOOKS", "N_PORCWITHLESSBOOKS")),
        },
        {QT_TR_NOOP("1 - Porcentaje sobre el número total de idiomas.")}};
    return p;
}

// Country names also use idi. Marks 2 and 3 split the author lines from the publisher lines.
const Pagina &Paginas::paises()
{
    const char *t = "PAISGEN";
    static const Pagina p{
        QT_TR_NOOP("Datos generales de países"),
        {
            num(t, QT_TR_NOOP("Número de países"), "N_TOTPAISES"),
            num(t, QT_TR_NOOP("Países con autores"), "N_TOTPAIWITHAUT", "N_PORCPAIWITHAUT", 1),
            num(t, QT_TR_NOOP("Países sin autores"), "N_TOTPAIWITHOUTAUT", "N_PORCPAIWITHOUTAUT", 1),
            num(t, QT_TR_NOOP("Países con editoriales"), "N_TOTPAIWITHEDI", "N_PORCPAIWITHEDI", 1),
            num(t, QT_TR_NOOP("Países sin editoriales"), "N_TOTPAIWITHOUTEDI", "N_PORCPAIWITHOUTEDI", 1),
            sec(QT_TR_NOOP("Autores")),
            idi(t, QT_TR_NOOP("País con más autores"), "C_PAIWITHMOREAUT"),
            sub(num(t, QT_TR_NOOP("Autores"), "N_TOTPAIWITHMOREAUT", "N_PORCPAIWITHMOREAUT", 2)),
            idi(t, QT_TR_NOOP("País con menos autores"), "C_PAIWITHLESSAUT"),
            sub(num(t, QT_TR_NOOP("Autores"), "N_TOTPAIWITHLESSAUT", "N_PORCPAIWITHLESSAUT", 2)),
            num(t, QT_TR_NOOP("Autores con país asignado"), "N_AUTWITHASSIGNEDPAI", "N_PORCAUTWITHASSIGNEDPAI", 2),
            num(t, QT_TR_NOOP("Autores sin país asignado"), "N_AUTWITHOUTASSIGNEDPAI", "N_PORCAUTWITHOUTASSIGNEDPAI",
                2),
            sec(QT_TR_NOOP("Editoriales")),
            idi(t, QT_TR_NOOP("País con más editoriales"), "C_PAIWITHMOREEDI"),
            sub(num(t, QT_TR_NOOP("Editoriales"), "N_TOTPAIWITHMOREEDI", "N_PORCPAIWITHMOREEDI", 3)),
            idi(t, QT_TR_NOOP("País con menos editoriales"), "C_PAIWITHLESSEDI"),
            sub(num(t, QT_TR_NOOP("Editoriales"), "N_TOTPAIWITHLESSEDI", "N_PORCPAIWITHLESSEDI", 3)),
            num(t, QT_TR_NOOP("Editoriales con país asignado"), "N_EDIWITHASSIGNEDPAI", "N_PORCEDIWITHASSIGNEDPAI",
                3),
            num(t, QT_TR_NOOP("Editoriales sin país asignado"), "N_EDIWITHOUTASSIGNEDPAI",
                "N_PORCEDIWITHOUTASSIGNEDPAI", 3),
        },
        {QT_TR_NOOP("1 - Porcentaje sobre el número total de países."),
         QT_TR_NOOP("2 - Porcentaje sobre el número total de autores."),
         QT_TR_NOOP("3 - Porcentaje sobre el número total de editoriales.")}};
    return p;
}

// The fold expression appends each further vector in argument order to a, which was taken by
// value. juntar(economia(), libros()) therefore gives the economy lines followed by the books
// lines.
template <typename... V>
std::vector<F> juntar(std::vector<F> a, const V &...resto)
{
    (a.insert(a.end(), resto.begin(), resto.end()), ...);
    return a;
}

// The panel constructor takes the lines and notes by value, so a temporary Pagina is enough.
PanelCifras *nuevoPanel(Catalogue &cat, const Pagina &p, QWidget *parent)
{
    return new PanelCifras(cat, p.titulo, p.filas, p.notas, parent);
}

// Called on every retexto, so the shown text follows the current translator.
QString traducir(const char *s) { return QCoreApplication::translate("tomeo::PanelCifras", s); }

// Searches the three data modules in this order and skips null ones. The first with a dataset
// named "T_" plus the table wins, for example "TEMGEN" looks for "T_TEMGEN". If none has it, the
// result is nullptr.
Dataset *resumen(Catalogue &cat, const char *tabla)
{
    const QString nombre = QStringLiteral("T_") + QLatin1String(tabla);
    for (DataModuleBase *dm : std::initializer_list<DataModuleBase *>{cat.DM_TitAnd_PUIP, cat.DMTomeo, cat.DMTemColCla})
        if (dm)
            if (Dataset *d = dm->dataset(nombre))
                return d;
    return nullptr;
}

// Every label gets an object name so it can be found by name.
QLabel *etiqueta(QWidget *parent, const QString &name, Qt::Alignment al = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(al);
    return l;
}

} // namespace

// ---------------------------------------------------------------------------

PanelCifras::PanelCifras(Catalogue &cat, const char *titulo, std::vector<FilaCifra> filas,
                         std::vector<const char *> notas, QWidget *parent)
    : QWidget(parent), m_cat(cat), m_titulo(titulo), m_textosNotas(std::move(notas))
{
    // The outer layout holds a borderless scroll area, which holds the title, the grid and the
    // notes.
    auto *exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    exterior->addWidget(scroll);

    auto *contenido = new QWidget(scroll);
    auto *v = new QVBoxLayout(contenido);
    m_labelTitulo = etiqueta(contenido, QStringLiteral("Label_Titulo"));
    QFont ft = m_labelTitulo->font();
    ft.setBold(true);
    ft.setPointSizeF(ft.pointSizeF() * 1.15);
    m_labelTitulo->setFont(ft);
    v->addWidget(m_labelTitulo);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(3);
    // fila counts every line, sections included, and is used both as the grid row and in section
    // names.
    int fila = 0;
    m_lineas.reserve(filas.size());
    for (const FilaCifra &f : filas) {
        Linea l{f};
        // A null column, as on section lines, becomes an empty string.
        const QString col = QLatin1String(f.columna ? f.columna : "");
        if (f.tipo == FilaCifra::Seccion) {
            l.rotulo = etiqueta(contenido, QStringLiteral("Seccion%1").arg(fila));
            QFont fs = l.rotulo->font();
            fs.setBold(true);
            l.rotulo->setFont(fs);
            // Each section after the first gets 8 pixels of space above it, and the first gets 2.
            l.rotulo->setContentsMargins(0, fila ? 8 : 2, 0, 0);
            // A section heading spans all four figure columns.
            grid->addWidget(l.rotulo, fila, 0, 1, 4);
        } else {
            // Numbers, integers included, are right-aligned so their digits line up. Text, dates
            // and names stay left-aligned.
            const bool numero = f.tipo == FilaCifra::Numero || f.tipo == FilaCifra::Entero;
            l.rotulo = etiqueta(contenido, QStringLiteral("Rotulo_") + col);
            if (f.detalle)
                l.rotulo->setIndent(18);
            // Columns: 0 label, 1 value, 2 percentage, 3 mark. Column 4 stretches, so the spare
            // width goes to the right.
            l.valor = etiqueta(contenido, QStringLiteral("Valor_") + col,
                               (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            l.valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grid->addWidget(l.rotulo, fila, 0);
            grid->addWidget(l.valor, fila, 1);
            // The index is taken before push_back, so it is the line's position in m_lineas.
            // Lookups upper-case their argument, so keys are matched as the column names appear in
            // the tables, all upper case here.
            m_porValor.insert(col, int(m_lineas.size()));
            // Only lines with a percentage column get percentage and mark labels. For all other
            // lines these stay null, which retexto and refrescar check.
            if (f.porc) {
                const QString pc = QLatin1String(f.porc);
                l.porc = etiqueta(contenido, QStringLiteral("Porc_") + pc, Qt::AlignRight | Qt::AlignVCenter);
                l.porc->setTextInteractionFlags(Qt::TextSelectableByMouse);
                l.marca = etiqueta(contenido, QStringLiteral("Marca_") + pc);
                grid->addWidget(l.porc, fila, 2);
                grid->addWidget(l.marca, fila, 3);
                // Percentage lookups have their own map, keyed by the percentage column, not by
                // the value column.
                m_porPorc.insert(pc, int(m_lineas.size()));
            }
        }
        m_lineas.push_back(l);
        ++fila;
    }
    grid->setColumnStretch(4, 1);
    v->addLayout(grid);
    v->addStretch(1);

    // A page without notes has no separator line either.
    if (!m_textosNotas.empty()) {
        auto *raya = new QFrame(contenido);
        raya->setFrameShape(QFrame::HLine);
        raya->setFrameShadow(QFrame::Sunken);
        v->addWidget(raya);
        // The notes get text only in retexto.
        for (size_t i = 0; i < m_textosNotas.size(); ++i) {
            QLabel *n = etiqueta(contenido, QStringLiteral("Nota%1").arg(i + 1));
            n->setWordWrap(true);
            QFont fn = n->font();
            fn.setPointSizeF(fn.pointSizeF() * 0.9);
            n->setFont(fn);
            v->addWidget(n);
            m_notas.push_back(n);
        }
    }
    scroll->setWidget(contenido);
    // Texts first, then values, so the page is complete before it is first shown.
    retexto();
    refrescar();
}

// Only the text of existing labels is changed: the rows and the maps stay as built. A mark reads
// "% (2)" for nota 2 and "%" when nota is 0.
void PanelCifras::retexto()
{
    m_labelTitulo->setText(traducir(m_titulo));
    for (Linea &l : m_lineas) {
        l.rotulo->setText(traducir(l.fila.rotulo));
        if (l.marca)
            l.marca->setText(l.fila.nota > 0 ? QStringLiteral("% (%1)").arg(l.fila.nota) : QStringLiteral("%"));
    }
    for (size_t i = 0; i < m_notas.size(); ++i)
        m_notas[i]->setText(traducir(m_textosNotas[i]));
}

// Returns an empty string when the table's dataset is missing, inactive or has no records.
// Otherwise the value comes from the dataset's first record.
QString PanelCifras::leer(const FilaCifra &f, const char *columna) const
{
    Dataset *ds = resumen(m_cat, f.tabla);
    if (!ds || !ds->isActive() || ds->recordCount() < 1)
        return {};
    // The summary is on the first record, so the dataset is moved there when it is not.
    if (ds->recNo() != 0)
        ds->first();
    switch (f.tipo) {
    case FilaCifra::Numero:
        // Numero values are read and formatted by textoEstadistica from the table and column
        // names, not through ds.
        return textoEstadistica(m_cat, QLatin1String(f.tabla), QLatin1String(columna));
    case FilaCifra::Entero: { // years and title numbers: as they are, none when 0
        const int n = ds->fieldByName(QLatin1String(columna)).asInteger();
        return n ? QString::number(n) : QString();
    }
    case FilaCifra::Fecha: {
        const QDateTime d = ds->fieldByName(QLatin1String(columna)).asDateTime();
        // Invalid dates and dates that esFechaVacia counts as empty show blank.
        return !d.isValid() || esFechaVacia(d) ? QString() : d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    case FilaCifra::Idioma:
        // The column is chosen for the current interface language, so refrescar must run again
        // after a language change.
        return ds->fieldByName(columnaIdioma(QLatin1String(columna), idiomaActual())).asString();
    case FilaCifra::Texto:
        return ds->fieldByName(QLatin1String(columna)).asString();
    case FilaCifra::Seccion: break;
    }
    return {};
}

// Reads every value and percentage again without rebuilding any widgets. Section lines have no
// value labels.
void PanelCifras::refrescar()
{
    for (Linea &l : m_lineas) {
        if (l.fila.tipo == FilaCifra::Seccion)
            continue;
        l.valor->setText(leer(l.fila, l.fila.columna));
        if (l.porc) {
            // The percentage is read as a Numero from the percentage column, whatever the type of
            // its own line.
            FilaCifra p = l.fila;
            p.tipo = FilaCifra::Numero;
            l.porc->setText(leer(p, l.fila.porc));
        }
    }
}

// Returns the shown, translated label, or an empty string for a column no line uses.
QString PanelCifras::rotulo(const QString &columna) const
{
    const int i = m_porValor.value(columna.toUpper(), -1);
    return i < 0 ? QString() : m_lineas[i].rotulo->text();
}

QString PanelCifras::valor(const QString &columna) const
{
    const int i = m_porValor.value(columna.toUpper(), -1);
    return i < 0 ? QString() : m_lineas[i].valor->text();
}

// Looked up by the percentage column name, not the value column.
QString PanelCifras::porcentaje(const QString &columna) const
{
    const int i = m_porPorc.value(columna.toUpper(), -1);
    return i < 0 ? QString() : m_lineas[i].porc->text();
}

// The mark text as retexto set it, for example "% (1)".
QString PanelCifras::marca(const QString &columna) const
{
    const int i = m_porPorc.value(columna.toUpper(), -1);
    return i < 0 ? QString() : m_lineas[i].marca->text();
}

QString PanelCifras::titulo() const { return m_labelTitulo->text(); }

// Returns the translated notes in order.
QStringList PanelCifras::notas() const
{
    QStringList r;
    for (QLabel *n : m_notas)
        r << n->text();
    return r;
}

// One "TABLA.COLUMNA" entry per value, then the line's percentage column. An Idioma line lists its
// base name once for each suffix in kSufijos.
QStringList PanelCifras::columnas() const
{
    QStringList r;
    for (const Linea &l : m_lineas) {
        if (l.fila.tipo == FilaCifra::Seccion)
            continue;
        const QString t = QLatin1String(l.fila.tabla) + QLatin1Char('.');
        if (l.fila.tipo == FilaCifra::Idioma)
            for (const char *s : kSufijos)
                r << t + QLatin1String(l.fila.columna) + QLatin1String(s);
        else
            r << t + QLatin1String(l.fila.columna);
        if (l.fila.porc)
            r << t + QLatin1String(l.fila.porc);
    }
    return r;
}

// The check on the title label skips events that arrive before the constructor has built it.
void PanelCifras::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange && m_labelTitulo) {
        retexto();
        refrescar(); // language and country names follow the interface language
    }
    QWidget::changeEvent(e);
}

// ---------------------------------------------------------------------------

PanelEconomia::PanelEconomia(Catalogue &cat, QWidget *parent)
    : PanelCifras(cat, Paginas::tituloEconomia(), juntar(Paginas::economia(), Paginas::libros()),
                  Paginas::notasLibros(), parent)
{
    // The economy lines followed by the books lines, with all five notes.
    setObjectName("Panel_Economia");
}

PanelIdiomas::PanelIdiomas(Catalogue &cat, QWidget *parent)
    : PanelCifras(cat, Paginas::idiomas().titulo, Paginas::idiomas().filas, Paginas::idiomas().notas, parent)
{
    setObjectName("Panel_Idiomas");
}

PanelPaises::PanelPaises(Catalogue &cat, QWidget *parent)
    : PanelCifras(cat, Paginas::paises().titulo, Paginas::paises().filas, Paginas::paises().notas, parent)
{
    setObjectName("Panel_Paises");
}

// ---------------------------------------------------------------------------

PanelDatosGlobales::PanelDatosGlobales(Catalogue &cat, QWidget *parent) : QWidget(parent)
{
    // Button i calls mostrar(i), which shows Paneles[i]. The button names, the button texts and
    // the page indices Libros to Editoriales are all read with the same index, so they must stay
    // in the same order.
    setObjectName("Panel_DatosGlobales");
    auto *v = new QVBoxLayout(this);
    auto *fila = new QHBoxLayout;
    static const char *const nombres[NumPaginas] = {"sBtnGlobalLib", "sBtnGlobalTem", "sBtnGlobalCol", "sBtnGlobalCla",
                                                    "sBtnGlobalGru", "sBtnGlobalAut", "sBtnGlobalEdi"};
    for (int i = 0; i < NumPaginas; ++i) {
        Botones[i] = new QPushButton(this);
        Botones[i]->setObjectName(QLatin1String(nombres[i]));
        connect(Botones[i], &QPushButton::clicked, this, [this, i] { mostrar(i); });
        fila->addWidget(Botones[i]);
    }
    fila->addStretch(1);
    v->addLayout(fila);

    Stack = new QStackedWidget(this);
    Stack->setObjectName("Stack_Globales");
    const std::vector<const char *> notas = Paginas::notasLibros();
    // The books page is a temporary Pagina with only notes 1 and 2. nuevoPanel copies what it
    // needs, so the temporary may go away.
    Paneles[Libros] = nuevoPanel(cat, {Paginas::tituloLibros(), Paginas::libros(), {notas[0], notas[1]}}, Stack);
    Paneles[Temas] = nuevoPanel(cat, Paginas::temas(), Stack);
    Paneles[Colecciones] = nuevoPanel(cat, Paginas::colecciones(), Stack);
    Paneles[Clasificaciones] = nuevoPanel(cat, Paginas::clasificaciones(), Stack);
    Paneles[Grupos] = nuevoPanel(cat, Paginas::grupos(), Stack);
    Paneles[Autores] = nuevoPanel(cat, Paginas::autores(), Stack);
    Paneles[Editoriales] = nuevoPanel(cat, Paginas::editoriales(), Stack);
    // Stack order does not matter here, because mostrar selects pages by widget, not by index.
    for (PanelCifras *p : Paneles)
        Stack->addWidget(p);
    v->addWidget(Stack, 1);
    retexto();
    // The panel starts on the books page, with its button disabled.
    mostrar(Libros);
}

// Out-of-range indices are ignored. The current page's button is disabled, so the one button that
// cannot be pressed marks the page being shown.
void PanelDatosGlobales::mostrar(int pagina)
{
    if (pagina < 0 || pagina >= NumPaginas)
        return;
    m_actual = pagina;
    for (int j = 0; j < NumPaginas; ++j)
        Botones[j]->setEnabled(j != pagina);
    Stack->setCurrentWidget(Paneles[pagina]);
}

// All seven pages are read again, hidden ones too.
void PanelDatosGlobales::refrescar()
{
    for (PanelCifras *p : Paneles)
        p->refrescar();
}

// Only the button texts change here. Each PanelCifras handles its own language change.
void PanelDatosGlobales::retexto()
{
    const QString textos[NumPaginas] = {tr("Libros"), tr("Temas"), tr("Colecciones"), tr("Clasificaciones"),
                                        tr("Grupos"), tr("Autores"), tr("Editoriales")};
    for (int i = 0; i < NumPaginas; ++i)
        Botones[i]->setText(textos[i]);
}

void PanelDatosGlobales::changeEvent(QEvent *e)
{
    // Stack is null until the constructor has built it, so an earlier event is only passed on.
    if (e->type() == QEvent::LanguageChange && Stack)
        retexto();
    QWidget::changeEvent(e);
}

} // namespace tomeo
