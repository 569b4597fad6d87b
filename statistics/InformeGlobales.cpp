/*
 * Builds the printable definitions of the library's general statistics reports from the stored
 * summary rows and from the languages list. Each report of lines takes one path: leerResumen loads
 * a summary row into a hash keyed by upper-case column name, filasSeccion turns a static Seccion
 * table into rows of the eleven named columns of columnasLineas, and informeLineas wraps those
 * rows in a row source. That source's detail band, detalleLineas, places each column at a fixed
 * millimetre position taken from kColumnas. The language report reuses the same rows as fixed
 * labels of child bands under its title and lists the languages from a query, while the chart
 * report puts two pictures on each detail row. elegidas assembles the reports the options ask for,
 * in a fixed order.
 */
#include "statistics/InformeGlobales.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListSql.h"
#include "catalogue_db/Numeros.h"
#include "languages/Idioma.h"
#include "reports/BandasInforme.h"
#include "reports/FuentesInforme.h"
#include "reports/ListadosLibros.h"
#include "statistics/Estadisticas.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace tomeo {

namespace {

// This context must match the one written into the T macro below. T only marks the source strings,
// and trG looks them up under kCtx when a row is built, so with different contexts the captions
// would stay untranslated.
const char *const kCtx = "tomeo::TF_ReportGlobales";
QString trG(const char *s) { return QCoreApplication::translate(kCtx, s); }

// One printed line: a caption, its stored value and, when it has one, its
// percentage. `derecha` puts it in the second column beside the line before.
struct Linea
{
    // Untranslated caption source, marked with T and translated by trG only when the row is built.
    const char *etiqueta;
    // Column of the summary row. Its prefix picks the rendering in textoValor: F_ is a date, C_ is
    // a name, and anything else is a number.
    const char *campo;
    // Percentage column printed beside the value, or nullptr when the line has none.
    const char *porc = nullptr;
    // Takes effect only when a row already exists; the first line of a report cannot be placed on
    // the right.
    bool derecha = false;
};

// A section: its spaced heading (none for the book report) and its lines.
struct Seccion
{
    // Summary table whose first row holds the section's values; it is also passed to
    // patronEstadistica to find the display patterns.
    const char *tabla;
    // Printed in column H after translation. nullptr skips both the heading and the blank row that
    // filasSeccion puts before it.
    const char *encabezado;
    std::vector<Linea> lineas;
};

// Marks a caption for extraction under the same context as kCtx without translating it, so the
// arrays below store the source text.
#define T(s) QT_TRANSLATE_NOOP("tomeo::TF_ReportGlobales", s)

// Shared by every date line, so all sections use a single translation of it.
const char *const kFechaAlta = T(" Fecha de alta");

// Lines marked true share the row of the line above, so "Antologías" prints in the second column
// beside "Títulos leídos". The captions ending in (1) refer to the note that QRepGenLibEco appends
// after these rows.
const Seccion kLibros = {
    "LIBGEN",
    nullptr,
    {
        {T(" Número de volúmenes"), "N_VOLUMENES"},
        {T(" Número de títulos"), "N_TOTTIT"},
        {T(" Títulos leídos"), "N_LIBROSLEIDOS", "N_PORCLIBROSLEIDOS"},
        {T(" Antologías"), "N_CONTENEDOR", "N_PORCCONTENEDOR", true},
        {T(" Títulos no leídos"), "N_LIBROSNOLEIDOS", "N_PORCLIBROSNOLEIDOS"},
        {T(" Tít. que comparten volumen"), "N_CONTENIDO", "N_PORCCONTENIDO", true},
        {T(" Títulos en temas"), "N_TITULOSWITHTEM", "N_PORCWITHTEM"},
        {T(" Volúmenes en colección"), "N_TITULOSWITHCOL", "N_PORCWITHCOL"},
        {T(" Títulos en clasificaciones"), "N_TITULOSWITHCLA", "N_PORCWITHCLA"},
        {T(" Títulos con notas"), "N_LIBROSWITHNOTAS", "N_PORCLIBROSWITHNOTAS", true},
        {T(" Títulos en grupos"), "N_TITULOSWITHGRU", "N_PORCWITHGRU"},
        {T(" Títulos con párrafos"), "N_TITULOSWITHPAR", "N_PORCWITHPAR", true},
        {T(" Títulos con calificación"), "N_LIBROSWITHCALIF", "N_PORCLIBROSWITHCALIF"},
        {T(" Obra maestra"), "N_OBRAMAESTRA", "N_PORCOBRAMAESTRA"},
        {T(" Excelente"), "N_EXCELENTE", "N_PORCEXCELENTE"},
        {T(" Bueno"), "N_BUENO", "N_PORCBUENO"},
        {T(" Interesante"), "N_INTERESANTE", "N_PORCINTERESANTE"},
        {T(" Regular"), "N_REGULAR", "N_PORCREGULAR"},
        {T(" Mediocre"), "N_MEDIOCRE", "N_PORCMEDIOCRE"},
        {T(" Malo"), "N_MALO", "N_PORCMALO"},
        {T(" Indiferente"), "N_INDIFERENTE", "N_PORCINDIFERENTE"},
        {T(" Volumen más antiguo"), "C_TITMASANTIGUO"},
        {kFechaAlta, "F_ALTATITMASANTIGUO"},
        {T(" Volumen más reciente"), "C_TITMASRECIENTE"},
        {kFechaAlta, "F_ALTATITMASRECIENTE"},
        {T(" Año de edición más antigua"), "N_YEAREDICMASANTIGUA"},
        {T(" Volúmenes"), "N_VOLEDICMASANTIGUA", "N_PORCVOLEDICMASANTIGUA"},
        {T(" Año de edición más reciente"), "N_YEAREDICMASRECIENTE"},
        {T(" Volúmenes"), "N_VOLEDICMASRECIENTE", "N_PORCVOLEDICMASRECIENTE"},
        {T(" Precio total de la librería"), "N_PRECIOTOTAL"},
        {T(" Volúmenes con precio asignado"), "N_VOLCONPRECIOASIGNADO", "N_PORCCONPRECIOASIGNADO"},
        {T(" Volúmenes sin precio asignado"), "N_VOLSINPRECIOASIGNADO", "N_PORCSINPRECIOASIGNADO"},
        {T(" Valor medio por volumen (1)"), "N_VALORMEDPORVOL", "N_PORCVALORMEDPORVOL"},
        {T(" Volúmenes con precio superior a la  media"), "N_VOLCONPRECIOSUPMED", "N_PORCCONPRECIOSUPMED"},
        {T(" Volúmenes con precio inferior a la  media (1)"), "N_VOLCONPRECIOINFMED", "N_PORCCONPRECIOINFMED"},
        {T(" Volumen más barato"), "C_VOLMASBARATO"},
        {T(" Número de título"), "N_NUMTITVOLUMENMASBARATO"},
        {T(" Precio"), "N_PRECIOVOLMASBARATO", "N_PORCPRECIOVOLMASBARATO"},
        {T(" Volumen más caro"), "C_VOLMASCARO"},
        {T(" Número de título"), "N_NUMTITVOLUMENMASCARO"},
        {T(" Precio"), "N_PRECIOVOLMASCARO", "N_PORCPRECIOVOLMASCARO"},
    }};

// Subjects, collections, classifications and groups share one layout: the count, those with and
// without titles, the one with most and fewest, then the oldest and newest with their dates and
// counts.
const Seccion kTemas = {
    "TEMGEN",
    T("D a t o s   g e n e r a l e s   d e   t e m a s"),
    {
        {T(" Número de temas"), "N_TEMAS"},
        {T(" Temas con títulos"), "N_TEMASWITHTIT", "N_PORCTEMASWITHTIT"},
        {T(" Temas sin títulos"), "N_TEMASWITHOUTTIT", "N_PORCTEMASWITHOUTTIT", true},
        {T(" Tema con más títulos"), "C_TEMASWITHMORETIT"},
        {T(" Total títulos"), "N_TEMASWITHMORETIT", "N_PORCTEMASWITHMORETIT"},
        {T(" Tema con menos títulos"), "C_TEMASWITHLESSTIT"},
        {T(" Total títulos"), "N_TEMASWITHLESSTIT", "N_PORCTEMASWITHLESSTIT"},
        {T(" Tema más antiguo"), "C_TEMAMASANTIGUO"},
        {kFechaAlta, "F_ALTATEMAMASANTIGUO"},
        {T(" Número de títulos"), "N_TITULOSTEMAMASANTIGUO", "N_PORCTITTEMAMASANTIGUO"},
        {T(" Tema más reciente"), "C_TEMAMASRECIENTE"},
        {kFechaAlta, "F_ALTATEMAMASRECIENTE"},
        {T(" Número de títulos"), "N_TITULOSTEMAMASRECIENTE", "N_PORCTITTEMAMASRECIENTE"},
    }};

const Seccion kColecciones = {
    "COLGEN",
    T("D a t o s   g e n e r a l e s   d e   c o l e c c i o n e s"),
    {
        {T(" Número de colecciones"), "N_COLECCIONES"},
        {T(" Colecciones con volúmenes"), "N_COLWITHTIT", "N_PORCCOLWITHTIT"},
        {T(" Colecciones sin volúmenes"), "N_COLWITHOUTTIT", "N_PORCCOLWITHOUTTIT", true},
        {T(" Colección con más vol."), "C_COLWITHMORETIT"},
        {T(" Total volúmenes"), "N_COLWITHMORETIT", "N_PORCCOLWITHMORETIT"},
        {T(" Colección con menos vol."), "C_COLWITHLESSTIT"},
        {T(" Total volúmenes"), "N_COLWITHLESSTIT", "N_PORCCOLWITHLESSTIT"},
        {T(" Colección más antigua"), "C_COLMASANTIGUO"},
        {kFechaAlta, "F_ALTACOLMASANTIGUO"},
        {T(" Número de volúmenes"), "N_TITULOSCOLMASANTIGUO", "N_PORCTITCOLMASANTIGUO"},
        {T(" Colección más reciente"), "C_COLMASRECIENTE"},
        {kFechaAlta, "F_ALTACOLMASRECIENTE"},
        {T(" Número de volúmenes"), "N_TITULOSCOLMASRECIENTE", "N_PORCTITCOLMASRECIENTE"},
    }};

const Seccion kClasificaciones = {
    "CLAGEN",
    T("D a t o s   g e n e r a l e s   d e   c l a s i f i c a c i o n e s"),
    {
        {T(" Número de clasificaciones"), "N_CLASIFICACIONES"},
        {T(" Clasificaciones con títulos"), "N_CLAWITHTIT", "N_PORCCLAWITHTIT"},
        {T(" Clasificaciones sin títulos"), "N_CLAWITHOUTTIT", "N_PORCCLAWITHOUTTIT", true},
        {T(" Clasificación con más tit."), "C_CLAWITHMORETIT"},
        {T(" Total títulos"), "N_CLAWITHMORETIT", "N_PORCCLAWITHMORETIT"},
        {T(" Clasificación con menos tit."), "C_CLAWITHLESSTIT"},
        {T(" Total títulos"), "N_CLAWITHLESSTIT", "N_PORCCLAWITHLESSTIT"},
        {T(" Clasificación más antigua"), "C_CLAMASANTIGUO"},
        {kFechaAlta, "F_ALTACLAMASANTIGUO"},
        {T(" Número de títulos"), "N_TITULOSCLAMASANTIGUO", "N_PORCTITCLAMASANTIGUO"},
        {T(" Clasificación más reciente"), "C_CLAMASRECIENTE"},
        {kFechaAlta, "F_ALTACLAMASRECIENTE"},
        {T(" Número de títulos"), "N_TITULOSCLAMASRECIENTE", "N_PORCTITCLAMASRECIENTE"},
    }};

const Seccion kGrupos = {
    "GRUGEN",
    T("D a t o s   g e n e r a l e s   d e   g r u p o s"),
    {
        {T(" Número de grupos"), "N_GRU"},
        {T(" Grupos con títulos"), "N_GRUWITHTIT", "N_PORCGRUWITHTIT"},
        {T(" Grupos sin títulos"), "N_GRUWITHOUTTIT", "N_PORCGRUWITHOUTTIT", true},
        {T(" Grupo con más títulos"), "C_GRUWITHMORETIT"},
        {T(" Total títulos"), "N_GRUWITHMORETIT", "N_PORCGRUWITHMORETIT"},
        {T(" Grupo con menos títulos"), "C_GRUWITHLESSTIT"},
        {T(" Total títulos"), "N_GRUWITHLESSTIT", "N_PORCGRUWITHLESSTIT"},
        {T(" Grupo más antiguo"), "C_GRUMASANTIGUO"},
        {kFechaAlta, "F_ALTAGRUMASANTIGUO"},
        {T(" Número de títulos"), "N_TITULOSGRUMASANTIGUO", "N_PORCTITGRUMASANTIGUO"},
        {T(" Grupo más reciente"), "C_GRUMASRECIENTE"},
        {kFechaAlta, "F_ALTAGRUMASRECIENTE"},
        {T(" Número de títulos"), "N_TITULOSGRUMASRECIENTE", "N_PORCTITGRUMASRECIENTE"},
    }};

// Besides the shared per-element figures, the author section counts volumes by number of authors,
// one line for each of 1 to 5 and one line for more than 5.
const Seccion kAutores = {
    "AUTGEN",
    T("D a t o s   g e n e r a l e s   d e   a u t o r e s"),
    {
        {T(" Número de autores"), "N_AUTORES"},
        {T(" Autores con títulos"), "N_AUTORESWITHTIT", "N_PORCAUTWITHTIT"},
        {T(" Autores sin títulos"), "N_AUTORESWITHOUTTIT", "N_PORCAUTWITHOUTTIT", true},
        {T(" Volúmenes con 1 autor"), "N_TITULOSWITHONEAUT", "N_PORCTITWITHONEAUT"},
        {T(" Volúmenes con 2 autores"), "N_TITULOSWITHTWOAUT", "N_PORCTITWITHTWOAUT"},
        {T(" Volúmenes con 3 autores"), "N_TITULOSWITHTREEAUT", "N_PORCTITWITHTREEAUT"},
        {T(" Volúmenes con 4 autores"), "N_TITULOSWITHFUORAUT", "N_PORCTITWITHFUORAUT"},
        {T(" Volúmenes con 5 autores"), "N_TITULOSWITHFIVEAUT", "N_PORCTITWITHFIVEAUT"},
        {T(" Vol. con más de 5 autores"), "N_TITULOSWITHMFIVEAUT", "N_PORCTITWITHMFIVEAUT"},
        {T(" Autor con más títulos"), "C_AUTORWITHMORETIT"},
        {T(" Total títulos"), "N_AUTORWITHMORETIT", "N_PORCAUTWITHMORETIT"},
        {T(" Autor con menos títulos"), "C_AUTORWITHLESSTIT"},
        {T(" Total títulos"), "N_AUTORWITHLESSTIT", "N_PORCAUTWITHLESSTIT"},
        {T(" Autor más antiguo"), "C_AUTORMASANTIGUO"},
        {kFechaAlta, "F_ALTAAUTMASANTIGUO"},
        {T(" Número de títulos"), "N_TITULOSAUTMASANTIGUO", "N_PORCTITAUTMASANTIGUO"},
        {T(" Autor más reciente"), "C_AUTORMASRECIENTE"},
        {kFechaAlta, "F_ALTAAUTMASRECIENTE"},
        {T(" Número de títulos"), "N_TITULOSAUTMASRECIENTE", "N_PORCTITAUTMASRECIENTE"},
    }};

// Editorials add the volumes with and without an assigned editorial, each with its percentage,
// before the usual most, fewest, oldest and newest lines.
const Seccion kEditoriales = {
    "EDIGEN",
    T("D a t o s   g e n e r a l e s   d e   e d i t o r i a l e s"),
    {
        {T(" Número de editoriales"), "N_EDITORIALES"},
        {T(" Editoriales con títulos"), "N_EDITORIALESWITHTIT", "N_PORCEDIWITHTIT"},
        {T(" Editoriales sin títulos"), "N_EDITORIALESWITHOUTTIT", "N_PORCEDIWITHOUTTIT", true},
        {T(" Volúmenes con editorial asignada"), "N_TITULOSCONEDIASIGNADA", "N_PORCTITULOSCONEDIASIGNADA"},
        {T(" Volúmenes sin editorial asignada"), "N_TITULOSSINEDIASIGNADA", "N_PORCTITULOSSINEDIASIGNADA"},
        {T(" Editorial con más volúmenes"), "C_EDITORWITHMORETIT"},
        {T(" Total volúmenes"), "N_EDITORWITHMORETIT", "N_PORCEDIWITHMORETIT"},
        {T(" Editorial con menos vol."), "C_EDITORWITHLESSTIT"},
        {T(" Total volúmenes"), "N_EDITORWITHLESSTIT", "N_PORCEDIWITHLESSTIT"},
        {T(" Editorial más antigua"), "C_EDITORMASANTIGUO"},
        {kFechaAlta, "F_ALTAEDIMASANTIGUO"},
        {T(" Número de volúmenes"), "N_TITULOSEDIMASANTIGUO", "N_PORCTITEDIMASANTIGUO"},
        {T(" Editorial más reciente"), "C_EDITORMASRECIENTE"},
        {kFechaAlta, "F_ALTAEDIMASRECIENTE"},
        {T(" Número de volúmenes"), "N_TITULOSEDIMASRECIENTE", "N_PORCTITEDIMASRECIENTE"},
    }};

// The language report's general block; the most/fewest names come in the
// interface language's column.
const Seccion kIdiomasGeneral = {
    "IDIGEN",
    T("D a t o s   g e n e r a l e s   d e   i d i o m a s"),
    {
        {T(" Total idiomas"), "N_TOTIDI"},
        {T(" Idiomas con libros"), "N_TOTIDIWITHBOOKS", "N_PORCWITHBOOKS"},
        {T(" Idiomas sin libros"), "N_TOTIDIWITHOUTBOOKS", "N_PORCWITHOUTBOOKS"},
        {T(" Volúmenes con idioma asignado"), "N_TITWITHASSIGNEDLAN", "N_PORCTITWITHASSIGNEDLAN"},
        {T(" Volúmenes sin idioma asignado"), "N_TITWITHOUTASSIGNEDLAN", "N_PORCTITWITHOUTASSIGNEDLAN"},
        {T(" Idioma con más libros"), "C_IDIWITHMOREBOOKS"},
        {T(" Número total de libros"), "N_TOTIDIWITHMOREBOOKS", "N_PORCWITHMOREBOOKS"},
        {T(" Idioma con menos libros"), "C_IDIWITHLESSBOOKS"},
        {T(" Número total de libros"), "N_TOTIDIWITHLESSBOOKS", "N_PORCWITHLESSBOOKS"},
    }};

#undef T

using Valores = QHash<QString, QVariant>; // upper-case column names

// Reads only the first row the query returns. With no row the hash stays empty, and every lookup
// then yields an invalid QVariant, which prints as an empty name or a zero figure. Keys are
// upper-cased so that the upper-case names in the Seccion tables match whatever case the driver
// reports.
Valores leerResumen(Connection &c, const char *tabla)
{
    Valores v;
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabla)));
    if (q.next()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            v.insert(r.fieldName(i).toUpper(), q.value(i));
    }
    return v;
}

// A stored figure as its column shows it on screen.
QString textoValor(const char *tabla, const QString &campo, const Valores &v)
{
    const QVariant x = v.value(campo);
    if (campo.startsWith(QLatin1String("F_"))) {
        // A date prints only when it is valid and not the stored empty date; otherwise the cell
        // stays blank.
        const QDate d = fechaGuardada(x);
        return d.isValid() && !esFechaVacia(d) ? fechaCortaSistema(d) : QString();
    }
    if (campo.startsWith(QLatin1String("C_")))
        return x.toString().trimmed();
    const double n = x.toDouble();
    // Fixed patterns come from patronEstadistica. A percentage column gets an empty pattern until
    // AplicarFormatosEstadisticas has run, hence the fallback below, which picks the same pattern
    // that function would choose for the current value.
    QString patron = patronEstadistica(QLatin1String(tabla), campo);
    // Percentages take the pattern their magnitude calls for, as on screen once
    // the library panel has fixed them.
    if (patron.isEmpty() && campo.startsWith(QLatin1String("N_PORC")))
        patron = FormatoPorcentaje(n);
    // Separators follow localeIdioma, the same locale the language listing formats with.
    return formatearPatron(n, patron, localeIdioma());
}

// filasSeccion writes into these by position: 0 is the heading (H) and 1 the note (N). 2 to 5 hold
// the first column's caption, value, percentage and mark (E1 V1 P1 M1), 6 to 9 the same for the
// second column, and 10 a name or date (T1). Reordering this list breaks those positions.
const QStringList &columnasLineas()
{
    static const QStringList c = {"H", "N", "E1", "V1", "P1", "M1", "E2", "V2", "P2", "M2", "T1"};
    return c;
}

// The rows of a section: its heading, then one row per line (a second-column
// line joins the row before), the first percentage marked " %".
void filasSeccion(const Seccion &s, const Valores &v, QList<QVariantList> &filas, const QString &sufijoNombre = {})
{
    // A blank row separates a heading from any section before it, so the first section of a report
    // starts with no gap.
    if (s.encabezado) {
        if (!filas.isEmpty())
            filas.append(QVariantList(columnasLineas().size()));
        QVariantList h(columnasLineas().size());
        h[0] = trG(s.encabezado);
        filas.append(h);
    }
    // Index into the whole of filas, not into this section, of the row carrying the " %" mark; it
    // stays -1 until a line with a percentage is met.
    qsizetype filaMarcada = -1;
    for (const Linea &l : s.lineas) {
        QString campo = QLatin1String(l.campo);
        // Only the language names have one column per interface language: with suffix "CAS",
        // C_IDIWITHMOREBOOKS is read as C_IDIWITHMOREBOOKSCAS.
        if (campo.startsWith(QLatin1String("C_IDIWITH")))
            campo += sufijoNombre;
        // A second-column line with no row yet falls back to the first column of a new row.
        const int base = l.derecha && !filas.isEmpty() ? 6 : 2;
        if (base == 2)
            filas.append(QVariantList(columnasLineas().size()));
        // The row just appended, or for a second-column line the row of the line before.
        QVariantList &f = filas.last();
        f[base] = trG(l.etiqueta);
        // Names and dates read from the left, after the caption; figures line up on the right.
        const bool texto = campo.startsWith(QLatin1String("C_")) || campo.startsWith(QLatin1String("F_"));
        // Example: "Volumen más antiguo" (C_TITMASANTIGUO, base 2) puts its name at index 10, T1,
        // which is left-aligned from 72 to 190 mm. A figure such as N_VOLUMENES goes to index 3,
        // V1, right-aligned in 22 mm. A name or date in the second column still lands in V2.
        f[texto && base == 2 ? 10 : base + 1] = textoValor(s.tabla, campo, v);
        if (l.porc) {
            f[base + 2] = textoValor(s.tabla, QLatin1String(l.porc), v);
            // The first line with a percentage carries the mark, in both its columns.
            if (filaMarcada < 0)
                filaMarcada = filas.size() - 1;
            if (filaMarcada == filas.size() - 1)
                f[base + 3] = QStringLiteral(" %");
        }
    }
}

// Title and "Impreso el" with today's date.
BandaInforme tituloConFecha(const QString &texto) { return bandaTituloImpreso(texto, trG("Impreso el ") + fechaImpresionHoy()); }

// Columns of a line, in millimetres: caption, value, percentage, mark; twice.
struct Columna
{
    // Name of the row-source column the element prints, one of columnasLineas.
    const char *campo;
    // Left edge and width in millimetres, measured within the usable page width.
    double x, ancho;
    Qt::Alignment a;
};
// The first column spans 0 to 111 mm and the second 113 to 190 mm. T1 lies over V1 through M2 from
// 72 mm, and filasSeccion fills it only for a name or date in the first column, whose row then
// leaves V1 empty.
const Columna kColumnas[] = {
    {"E1", 0, 70, Qt::AlignLeft},   {"V1", 70, 22, Qt::AlignRight}, {"P1", 92, 14, Qt::AlignRight}, {"M1", 106, 5, Qt::AlignLeft},
    {"E2", 113, 50, Qt::AlignLeft}, {"V2", 163, 14, Qt::AlignRight}, {"P2", 177, 9, Qt::AlignRight}, {"M2", 186, 4, Qt::AlignLeft},
    {"T1", 72, 118, Qt::AlignLeft},
};

// The detail of a report of lines: each row a heading, a note or a line.
BandaInforme detalleLineas()
{
    // Each row is 5 mm high and every element is bound to a column, so this one band prints a
    // heading, the note or a line depending on which columns the row fills.
    BandaInforme b = banda(QStringLiteral("DetailBand"), 5);
    b.elementos.push_back(datoInforme({0, 0.5, kAnchoUtilInforme, 4.5}, QStringLiteral("H"), fuenteInforme(10, true),
                                      Qt::AlignHCenter | Qt::AlignVCenter));
    // The note spans the whole width in column N, in a smaller font than the heading.
    b.elementos.push_back(datoInforme({0, 0.5, kAnchoUtilInforme, 4}, QStringLiteral("N"), fuenteInforme(8, false, true)));
    for (const Columna &c : kColumnas)
        b.elementos.push_back(datoInforme({c.x, 0.5, c.ancho, 4}, QLatin1String(c.campo), fuenteInforme(8), c.a | Qt::AlignVCenter));
    return b;
}

DefinicionInforme informeLineas(const QString &titulo, const QList<QVariantList> &filas)
{
    DefinicionInforme d;
    // simplified collapses runs of blanks, so "D a t o s   g e n e r a l e s" becomes "D a t o s g
    // e n e r a l e s" for the name. The title band keeps the text as given.
    d.nombre = titulo.simplified();
    d.titulo = tituloConFecha(titulo);
    // Each row of filas must have as many values as columnasLineas names; all builders here size
    // their rows from it.
    d.datos = std::make_shared<FuenteFilas>(columnasLineas(), filas);
    d.detalle = detalleLineas();
    return d;
}

// The column of the interface language among the seven names.
QString sufijoIdioma() { return idiomaActual() == IdiomaIng ? QStringLiteral("ING") : QStringLiteral("CAS"); }

} // namespace

// The book section has no heading, so its first line opens the report.
DefinicionInforme TF_ReportGlobales::QRepGenLibEco() const
{
    QList<QVariantList> filas;
    filasSeccion(kLibros, leerResumen(m_c, kLibros.tabla), filas);
    // A blank row and then the footnote in column N, which explains the captions marked (1).
    filas.append(QVariantList(columnasLineas().size()));
    QVariantList nota(columnasLineas().size());
    nota[1] = tr("1 - Contabilizados solamente los volúmenes con precio superior a 0.");
    filas.append(nota);
    return informeLineas(tr("D a t o s   g e n e r a l e s   d e   l i b r o s"), filas);
}

// Each section reads its own summary row, and filasSeccion inserts a blank row before every
// heading except the first.
DefinicionInforme TF_ReportGlobales::QRepGenTemColCla() const
{
    QList<QVariantList> filas;
    for (const Seccion *s : {&kTemas, &kColecciones, &kClasificaciones, &kGrupos})
        filasSeccion(*s, leerResumen(m_c, s->tabla), filas);
    return informeLineas(tr("Datos generales de temas, colecciones, clasificaciones y grupos"), filas);
}

DefinicionInforme TF_ReportGlobales::QRepGenAutEdi() const
{
    QList<QVariantList> filas;
    for (const Seccion *s : {&kAutores, &kEditoriales})
        filasSeccion(*s, leerResumen(m_c, s->tabla), filas);
    return informeLineas(tr("Datos generales de autores y editoriales"), filas);
}

// orden 0 means by language and any other value means by number of books. mostrar outside 0 to 2
// falls back to the first choice, languages with books.
QString TF_ReportGlobales::textoEleccionIdiomas(int orden, int mostrar)
{
    const QString o = orden == 0 ? tr("Ordenado por: Idioma") : tr("Ordenado por: Número de libros");
    const QString m[3] = {tr("Mostrar: Idiomas con libros"), tr("Mostrar: Todos los idiomas"), tr("Mostrar: Idiomas sin libros")};
    return o + QStringLiteral("    ") + m[mostrar >= 0 && mostrar < 3 ? mostrar : 0];
}

// The general block is optional and prints once under the title. The column header repeats on
// every page, the detail prints one language per row, and the summary gives the count of rows
// printed.
DefinicionInforme TF_ReportGlobales::QRepGenIdiomas(int orden, int mostrar, bool generales) const
{
    DefinicionInforme d;
    const QString titulo = tr("Control y gestión de idiomas");
    d.nombre = titulo;
    d.titulo = tituloConFecha(titulo);

    // The general block, a child of the title, from the stored IDIGEN row.
    if (generales) {
        // Built with filasSeccion as in the reports of lines, with the name columns suffixed for
        // the interface language. A trailing blank row separates the block from the listing.
        QList<QVariantList> filas;
        filasSeccion(kIdiomasGeneral, leerResumen(m_c, kIdiomasGeneral.tabla), filas, sufijoIdioma());
        filas.append(QVariantList(columnasLineas().size()));
        const QStringList cols = columnasLineas();
        // Each row becomes its own child band of the title, holding fixed labels rather than data
        // fields, because this report's data source is the language query, not these rows. Element
        // names carry the row index, such as V1_3, so they stay distinct across bands.
        for (int i = 0; i < filas.size(); ++i) {
            BandaInforme l = banda(QStringLiteral("ChildBand_General%1").arg(i), 5);
            const QVariantList &f = filas.at(i);
            if (!f.at(0).toString().isEmpty())
                l.elementos.push_back(etiquetaInforme(QStringLiteral("H%1").arg(i), {0, 0.5, kAnchoUtilInforme, 4.5}, f.at(0).toString(),
                                                      fuenteInforme(10, true), Qt::AlignHCenter | Qt::AlignVCenter));
            for (const Columna &c : kColumnas) {
                // indexOf maps each column name to its position in the row, so the layout of
                // kColumnas is reused unchanged. Column N is not in kColumnas and is not printed
                // here.
                const QString t = f.at(cols.indexOf(QLatin1String(c.campo))).toString();
                if (!t.isEmpty())
                    l.elementos.push_back(etiquetaInforme(QStringLiteral("%1_%2").arg(QLatin1String(c.campo)).arg(i),
                                                          {c.x, 0.5, c.ancho, 4}, t, fuenteInforme(8), c.a | Qt::AlignVCenter));
            }
            d.titulo.hijas.push_back(std::move(l));
        }
    }

    // Column header on every page: the listing's heading, the choices, the columns.
    BandaInforme cab = banda(QStringLiteral("ColumnHeaderBand"), 17);
    // Header band of 17 mm: the listing heading at 0.5 mm, the choices at 6 mm, the column
    // captions at 11.5 mm and a rule at 16.5 mm.
    cab.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Listado"), {0, 0.5, kAnchoUtilInforme, 5},
                                            tr("L i s t a d o   d e   i d i o m a s"), fuenteInforme(10, true),
                                            Qt::AlignHCenter | Qt::AlignVCenter));
    cab.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Eleccion"), {0, 6, kAnchoUtilInforme, 4.5},
                                            textoEleccionIdiomas(orden, mostrar), fuenteInforme(8, false, true),
                                            Qt::AlignHCenter | Qt::AlignVCenter));
    cab.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Idioma"), {20, 11.5, 80, 4.5}, tr("Idioma"), fuenteInforme(9, true)));
    cab.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Libros"), {100, 11.5, 30, 4.5}, tr("Libros"), fuenteInforme(9, true),
                                            Qt::AlignRight | Qt::AlignVCenter));
    cab.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Porc"), {135, 11.5, 20, 4.5}, QStringLiteral("%"),
                                            fuenteInforme(9, true), Qt::AlignRight | Qt::AlignVCenter));
    cab.elementos.push_back(lineaInforme({0, 16.5, kAnchoUtilInforme, 0}, 0.2));
    d.cabeceraColumnas = cab;

    // One line per language of the list, in the list's order.
    auto fuente = std::make_shared<FuenteConsulta>(m_c, sqlIdiomas(mostrar, orden, idiomaActual()));
    fuente->setDesempate(QStringLiteral("NOMIDIOMACAS"));
    // Both name columns are read, and the detail prints the one that sufijoIdioma picks.
    fuente->setColumnas({QStringLiteral("NOMIDIOMACAS"), QStringLiteral("NOMIDIOMAING"), QStringLiteral("NUMTOTVOL"),
                         QStringLiteral("N_PORCTOTVOL")});
    d.datos = fuente;
    BandaInforme det = banda(QStringLiteral("DetailBand"), 5);
    det.elementos.push_back(datoInforme({20, 0.5, 80, 4}, QStringLiteral("NOMIDIOMA") + sufijoIdioma()));
    // Both figure labels start empty and are filled for each row in antesDeImprimir.
    det.elementos.push_back(etiquetaInforme(QStringLiteral("NUMTOTVOL"), {100, 0.5, 30, 4}, QString(), fuenteInforme(9),
                                            Qt::AlignRight | Qt::AlignVCenter));
    det.elementos.push_back(etiquetaInforme(QStringLiteral("N_PORCTOTVOL"), {135, 0.5, 20, 4}, QString(), fuenteInforme(9),
                                            Qt::AlignRight | Qt::AlignVCenter));
    // The count uses "###,##0", so 12345 prints as "12,345" where the locale groups with a comma.
    // The percentage uses the pattern that patronEstadistica gives the IDIOMAS column, or the
    // default rendering when that pattern is empty.
    det.antesDeImprimir = [](BandaImpresa &b) {
        const QLocale loc = localeIdioma();
        b.setTexto(QStringLiteral("NUMTOTVOL"), formatearPatron(b.fila().valor(QStringLiteral("NUMTOTVOL")).toDouble(),
                                                                QStringLiteral("###,##0"), loc));
        b.setTexto(QStringLiteral("N_PORCTOTVOL"),
                   formatearPatron(b.fila().valor(QStringLiteral("N_PORCTOTVOL")).toDouble(),
                                   patronEstadistica(QStringLiteral("IDIOMAS"), QStringLiteral("N_PORCTOTVOL")), loc));
        return true;
    };
    d.detalle = det;

    // The count of the lines printed, which the engine starts again for each print.
    BandaInforme res = banda(QStringLiteral("SummaryBand"), 9);
    res.reglaArriba = true;
    res.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Listados"), {20, 2, 80, 5}, tr("Idiomas listados:"), fuenteInforme(9, true)));
    res.elementos.push_back(etiquetaInforme(QStringLiteral("Label_NumListados"), {100, 2, 30, 5}, QString(), fuenteInforme(9, true),
                                            Qt::AlignRight | Qt::AlignVCenter));
    res.antesDeImprimir = [](BandaImpresa &b) {
        // filasImpresas gives the detail rows printed so far, so on the summary band it is the
        // number of languages listed.
        b.setTexto(QStringLiteral("Label_NumListados"), FormatearMiles(b.filasImpresas()));
        return true;
    };
    d.resumen = res;

    // Page footer: a thin rule and the centred page number after "Página: ".
    BandaInforme pie = banda(QStringLiteral("PageFooterBand"), 7);
    pie.elementos.push_back(lineaInforme({0, 0.5, kAnchoUtilInforme, 0}, 0.15));
    ElementoInforme n;
    n.tipo = ElementoInforme::Tipo::NumeroPagina;
    n.nombre = QStringLiteral("QRSysData_Pagina");
    n.rect = {0, 1.5, kAnchoUtilInforme, 4.5};
    n.texto = tr("Página:") + QLatin1Char(' ');
    n.fuente = fuenteInforme(8);
    n.alineacion = Qt::AlignHCenter | Qt::AlignVCenter;
    pie.elementos.push_back(n);
    d.piePagina = pie;
    return d;
}

DefinicionInforme TF_ReportGlobales::QRepGraficos(const std::vector<GraficoImpreso> &graficos) const
{
    DefinicionInforme d;
    const QString titulo = tr("Gráficos de la librería");
    d.nombre = titulo;
    d.titulo = tituloConFecha(titulo);

    // One row per pair of charts. Every picture sits in the detail band, and
    // each row shows only its own two, so the engine breaks pages between rows.
    constexpr double kAncho = 93, kAlto = 70, kCaption = 6, kHueco = 4;
    // Rows round up: 5 charts make (5 + 1) / 2 = 3 rows, and the last row has an empty T2. An
    // empty list makes no rows.
    const int filas = int(graficos.size() + 1) / 2;
    QList<QVariantList> datos;
    for (int f = 0; f < filas; ++f) {
        const size_t a = size_t(2 * f), b = a + 1;
        // FILA carries the row index that antesDeImprimir uses to choose the pictures.
        datos.append({graficos[a].titulo, b < graficos.size() ? graficos[b].titulo : QString(), f});
    }
    d.datos = std::make_shared<FuenteFilas>(QStringList{QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("FILA")}, datos);
    // 6 + 70 + 4 = 80 mm for each pair: caption, picture and gap.
    BandaInforme det = banda(QStringLiteral("DetailBand"), kCaption + kAlto + kHueco);
    det.elementos.push_back(datoInforme({0, 0, kAncho, kCaption}, QStringLiteral("T1"), fuenteInforme(10, true),
                                        Qt::AlignHCenter | Qt::AlignVCenter));
    det.elementos.push_back(datoInforme({kAnchoUtilInforme - kAncho, 0, kAncho, kCaption}, QStringLiteral("T2"),
                                        fuenteInforme(10, true), Qt::AlignHCenter | Qt::AlignVCenter));
    for (size_t i = 0; i < graficos.size(); ++i) {
        ElementoInforme e;
        e.tipo = ElementoInforme::Tipo::Imagen;
        e.nombre = QStringLiteral("Grafico%1").arg(i);
        // Even indices sit at the left edge and odd ones flush with the right edge of the usable
        // width.
        e.rect = {i % 2 == 0 ? 0.0 : kAnchoUtilInforme - kAncho, kCaption, kAncho, kAlto};
        e.imagen = graficos[i].imagen;
        det.elementos.push_back(e);
    }
    const int total = int(graficos.size());
    // Each printed row shows only pictures 2f and 2f + 1, so row 1 shows Grafico2 and Grafico3 and
    // hides the rest. Otherwise every picture would draw over the same two slots.
    det.antesDeImprimir = [total](BandaImpresa &b) {
        const int f = b.fila().entero(QStringLiteral("FILA"));
        for (int i = 0; i < total; ++i)
            b.setVisible(QStringLiteral("Grafico%1").arg(i), i / 2 == f);
        return true;
    };
    d.detalle = det;

    BandaInforme pie = banda(QStringLiteral("PageFooterBand"), 7);
    pie.elementos.push_back(lineaInforme({0, 0.5, kAnchoUtilInforme, 0}, 0.15));
    ElementoInforme n;
    n.tipo = ElementoInforme::Tipo::NumeroPagina;
    n.nombre = QStringLiteral("QRSysData_Pagina");
    n.rect = {0, 1.5, kAnchoUtilInforme, 4.5};
    n.texto = tr("Página:") + QLatin1Char(' ');
    n.fuente = fuenteInforme(8);
    n.alineacion = Qt::AlignHCenter | Qt::AlignVCenter;
    pie.elementos.push_back(n);
    d.piePagina = pie;
    return d;
}

// The reports come out in a fixed order, whatever order the options were set in.
std::vector<DefinicionInforme> TF_ReportGlobales::elegidas(const OpcionesGlobales &o, const std::vector<GraficoImpreso> &graficos) const
{
    std::vector<DefinicionInforme> v;
    if (o.libEco)
        v.push_back(QRepGenLibEco());
    if (o.temColCla)
        v.push_back(QRepGenTemColCla());
    if (o.autEdi)
        v.push_back(QRepGenAutEdi());
    if (o.idiomas)
        v.push_back(QRepGenIdiomas(o.ordenIdiomas, o.mostrarIdiomas, o.idiomasGenerales));
    // With no charts there is no chart report, since QRepGraficos would give one with no rows.
    if (o.graficos && !graficos.empty())
        v.push_back(QRepGraficos(graficos));
    return v;
}

} // namespace tomeo
