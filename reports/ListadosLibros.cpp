/*
 * Builds the printed book listings: it works out which listing the window shows, gathers counts,
 * dates, the current title and a search description into an ImpresionLibros, and turns that into
 * report definitions made of bands. prepararImpresionLibros or impresionListaGeneral fills the
 * data first. definicionElegida picks a DefinicionLibros from the chosen option, and
 * TF_ReportLibros::definicion dispatches to one of five builders that read only that struct and
 * the connection m_c. The two title lists share cuerpoListaTitulos and lineasAutores, while the
 * volume listings attach a subdetail that queries the contained titles again for each volume row.
 * A search-description provider kept in one static slot is set through
 * setDescripcionBusquedaActiva and read whenever a search listing is prepared.
 */
#include "reports/ListadosLibros.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "catalogue_db/Numeros.h"
#include "reports/BandasInforme.h"
#include "reports/FuentesInforme.h"
#include "search/BusquedaAvanzada.h"
#include "statistics/Estadisticas.h"

#include <QDate>
#include <QLocale>
#include <QSqlQuery>
#include <algorithm>

namespace tomeo {

namespace {

// Translation context for trE; it must equal the context given to QT_TRANSLATE_NOOP in
// textosImprimirLibros, or the marked strings are not found at lookup.
const char *const kCtxEleccion = "tomeo::TF_ImprimirLibros";
QString trE(const char *s) { return QCoreApplication::translate(kCtxEleccion, s); }

// A function-local static, so the setter and prepararImpresionLibros share one provider that lives
// for the whole program; it stays empty until a provider is registered.
std::function<std::optional<DescripcionBusqueda>()> &descripcionActiva()
{
    static std::function<std::optional<DescripcionBusqueda>()> f;
    return f;
}

// n / d to the nearest integer, halves to even.
qint64 redondeoPar(qint64 n, qint64 d)
{
    // Precondition: d is nonzero (callers pass 50 and 38). Example: redondeoPar(125, 50) gives q
    // 2, r 25; 2r equals d and q is even, so 2. redondeoPar(175, 50) gives q 3, which is odd, so
    // 4.
    const qint64 q = n / d, r = n % d;
    if (2 * r > d || (2 * r == d && (q % 2) != 0))
        return q + 1;
    return q;
}

constexpr int kMaxAutoresListado = 15;
// Clamped so that a row with NUMAUTORES 0 or missing still prints one author line, and a count of
// 20 prints only the 15 NOMAUTORk columns that exist.
int autoresDe(const FilaInforme &f) { return std::clamp(f.entero(QStringLiteral("NUMAUTORES")), 1, kMaxAutoresListado); }

// For example, campoAutor(3) gives "NOMAUTOR3", the column read for the third author.
QString campoAutor(int k) { return QStringLiteral("NOMAUTOR%1").arg(k); }

// A plain flag ("Si"/"No") in the interface language.
QString flagMostrado(const QString &valor)
{
    // Only the English interface with exactly "Si" after trimming becomes "Yes"; every other
    // value, including "No", is returned trimmed as stored.
    if (idiomaActual() == IdiomaIng && valor.trimmed() == QLatin1String("Si"))
        return QStringLiteral("Yes");
    return valor.trimmed();
}

// The author lines of a title after its first: one per further author, the
// title's block closed by a rule under its last line when it is the last title.
void lineasAutores(BandaInforme &detalle, double x, double ancho)
{
    // Adds fourteen child bands for authors 2 to 15; each one decides at print time whether it
    // appears.
    for (int k = 2; k <= kMaxAutoresListado; ++k) {
        BandaInforme h = banda(QStringLiteral("ChildBand_Autor%1").arg(k), 4.5);
        h.elementos.push_back(datoInforme({x, 0.25, ancho, 4}, campoAutor(k), fuenteInforme(9), Qt::AlignLeft | Qt::AlignVCenter, true));
        // k is captured by value so each band tests its own author number. For a title with 3
        // authors, bands 2 and 3 print and band 3 draws the rule only on the last row; bands 4 to
        // 15 are skipped. The single-author case is closed by the detail band itself.
        h.antesDeImprimir = [k](BandaImpresa &b) {
            const int n = autoresDe(b.fila());
            if (k > n)
                return false;
            b.setReglaAbajo(b.ultimaFila() && k == n);
            return true;
        };
        detalle.hijas.push_back(std::move(h));
    }
}

QString porcentajeTexto(qint64 parte, qint64 base)
{
    // A base below 1 shows a zero percentage without calling porcentaje, so an empty catalogue
    // never divides by its count.
    return formatearPatron(base < 1 ? 0 : porcentaje(int(parte), int(base)), QStringLiteral("##0.##"), localeIdioma()) +
           QStringLiteral(" %");
}

// The one-title query behind both data definitions; :nTit is bound from ImpresionLibros::numTit.
QStringList sqlUnTitulo() { return {QStringLiteral("Select * From TITULOS Where NUMTIT = :nTit")}; }

} // namespace

QString fechaCortaSistema(const QDate &fecha)
{
    const QLocale sistema = QLocale::system();
    // A system locale of C has no regional date format, so the interface-language locale is used
    // instead.
    const QLocale loc = sistema.language() == QLocale::C ? localeIdioma() : sistema;
    return loc.toString(fecha, QLocale::ShortFormat);
}

QString fechaImpresionHoy() { return fechaCortaSistema(QDate::currentDate()); }

// --- Choice ---

ListaLibros listaEnPantalla(bool busquedaActiva, bool antologias, FiltroLibros filtro)
{
    // Precedence is active search, then anthologies, then the filter; with both a search and
    // anthologies active the result is Busqueda.
    if (busquedaActiva)
        return ListaLibros::Busqueda;
    if (antologias)
        return ListaLibros::Antologias;
    switch (filtro) {
    case FiltroLibros::Leidos: return ListaLibros::Leidos;
    case FiltroLibros::NoLeidos: return ListaLibros::NoLeidos;
    case FiltroLibros::ConParrafos: return ListaLibros::ConParrafos;
    case FiltroLibros::ConNotas: return ListaLibros::ConNotas;
    // General breaks out to the shared return below, which also covers any value outside the
    // listed cases.
    case FiltroLibros::General: break;
    }
    return ListaLibros::General;
}

QString paginasEstimadas(qint64 n)
{
    // Below 190 rows the ranges are fixed. Above that the range runs from n/50 to n/38, each
    // rounded half to even: n 400 gives 8 and 10 remainder 20 (2·20 > 38, so 11), printed as "8 -
    // 11". At n 190 the formula gives "4 - 5", the same as the last fixed band.
    if (n < 40)
        return QStringLiteral("1");
    if (n < 70)
        return QStringLiteral("1 - 2");
    if (n < 110)
        return QStringLiteral("2 - 3");
    if (n < 150)
        return QStringLiteral("3 - 4");
    if (n < 190)
        return QStringLiteral("4 - 5");
    return QStringLiteral("%1 - %2").arg(redondeoPar(n, 50)).arg(redondeoPar(n, 38));
}

QString nombreOrdenLibros(int orden)
{
    // Only 1 and 2 have their own names; 0 and every other value show the title-number order.
    switch (orden) {
    case 1: return TF_ReportLibros::tr("Fecha de entrada");
    case 2: return TF_ReportLibros::tr("Orden alfabético");
    default: return TF_ReportLibros::tr("Número de título");
    }
}

TextosImprimirLibros textosImprimirLibros(ListaLibros lista)
{
    // Each row holds the window title and first option, both translated through trE, plus fixed
    // help page names for the Spanish and English help files.
    struct Fila
    {
        const char *titulo, *opcion, *ayudaCas, *ayudaIng;
    };
    // In the order of ListaLibros.
    static const Fila filas[] = {
        {QT_TRANSLATE_NOOP("tomeo::TF_ImprimirLibros", " Imprimir resultado de búsqueda avanzada"),
         QT_TRANSLATE_NOOP("tomeo::TF_ImprimirLibros", "Imprimir el listado general resultante de búsqueda avanzada"),
         "Imprimir resultado de búsqueda avanzada de libros", "Print result of advanced search of books"},
        {QT_TRANSLATE_NOOP("tomeo::TF_ImprimirLibros", " Imprimir listado de antologías"),
         QT_TRANSLATE_NOOP("tomeo::TF_ImprimirLibros", "Imprimir el listado general de antologías"), "Imprimir antologías",
         "Print Anthologies"},
        {QT_TRANSLATE_NOOP("tomeo::TF_ImprimirLibros", " Imprimir listado de títulos leídos"),
         QT_TRANSLATE_NOOP("tomeo::TF_ImprimirLibros", "Imprimir el listado general de de títulos leídos"),
         "Imprimir listado de títulos leídos", "Print listing of read titles"},
        {QT_TRANSLATE_NOOP("tomeo::TF_ImprimirLibros", " Imprimir listado de títulos no leídos"),
         QT_TRANSLATE_NOOP("tomeo::TF_ImprimirLibros", "Imprimir el listado general de de títulos no leídos"),
         "Imprimir listado de títulos NO leídos", "Print listing of titles NOT read"},
        {QT_TRANSLATE_NOOP("tomeo::TF_ImprimirLibros", " Imprimir listado de títulos con párrafos"),
         QT_TRANSLATE_NOOP("tomeo::TF_ImprimirLibros", "Imprimir el listado general de de títulos con párrafos"),
         "Imprimir listado de títulos con párrafos", "Print listing of titles with paragraphs"},
        {QT_TRANSLATE_NOOP("tomeo::TF_ImprimirLibros", " Imprimir listado de títulos con notas"),
         QT_TRANSLATE_NOOP("tomeo::TF_ImprimirLibros", "Imprimir el listado general de de títulos con notas"),
         "Imprimir listado de títulos con notas", "Print listing of titles with notes"},
        {QT_TRANSLATE_NOOP("tomeo::TF_ImprimirLibros", " Imprimir listado de libros"),
         QT_TRANSLATE_NOOP("tomeo::TF_ImprimirLibros", "Imprimir el listado general de títulos"), "Imprimir listado de libros",
         "Print book listing"},
    };
    // The array is indexed by the enum's numeric value, so every ListaLibros enumerator needs a
    // row here in the same order.
    const Fila &f = filas[static_cast<int>(lista)];
    TextosImprimirLibros t;
    t.titulo = trE(f.titulo);
    t.primeraOpcion = trE(f.opcion);
    // Anthology and search lists describe a single volume in this group caption; the filtered
    // title lists describe a single title.
    t.grupoDatos = lista == ListaLibros::Antologias || lista == ListaLibros::Busqueda
                       ? trE(" Datos específicos de un sólo volumen ")
                       : trE(" Datos específicos de un sólo título ");
    // Help references join a help file with the page name from the row; these page names are not
    // translated.
    t.ayudaCas = QStringLiteral("TomeoHelpCas.chm::/%1.htm").arg(QString::fromUtf8(f.ayudaCas));
    t.ayudaIng = QStringLiteral("TomeoHelpIng.chm::/%1.htm").arg(QString::fromUtf8(f.ayudaIng));
    return t;
}

DefinicionLibros definicionElegida(ListaLibros lista, int opcion, bool contenedor)
{
    // Option 0 always selects the full listing. Any other option selects a single-item sheet: a
    // search result uses the volume sheet only when the current title is a container, anthologies
    // always use it, and the title lists use the title sheet.
    switch (lista) {
    case ListaLibros::Busqueda:
        if (opcion == 0)
            return DefinicionLibros::QuickRepBusAva;
        return contenedor ? DefinicionLibros::QRepData1Vol_VM : DefinicionLibros::QRepData1Tit;
    case ListaLibros::Antologias:
        return opcion == 0 ? DefinicionLibros::QRepVMTit : DefinicionLibros::QRepData1Vol_VM;
    default:
        return opcion == 0 ? DefinicionLibros::QRepTit : DefinicionLibros::QRepData1Tit;
    }
}

// Replaces any earlier provider; passing an empty function makes search listings fall back to
// counts again.
void setDescripcionBusquedaActiva(std::function<std::optional<DescripcionBusqueda>()> f) { descripcionActiva() = std::move(f); }

DescripcionBusqueda descripcionBusqueda(const TextosResultado &t)
{
    // Copies the result texts field by field, turning each ParResultado into an (etiqueta, valor)
    // pair that QuickRepBusAva prints as one line.
    DescripcionBusqueda d;
    d.criterio = t.criterio;
    for (const ParResultado &p : t.pares)
        d.pares.append({p.etiqueta, p.valor});
    d.encontrados = t.encontrados;
    d.porcentajeEncontrados = t.porcentajeEncontrados;
    d.procesados = t.procesados;
    d.excluidos = t.excluidos;
    d.porcentajeExcluidos = t.porcentajeExcluidos;
    return d;
}

// --- What the window finds out ---

namespace {

qint64 valorLibgen(Connection &c, const char *columna)
{
    // Reads the first row of a one-column SELECT on LIBGEN inside a read scope and returns 0 when
    // there is no row. The column name is pasted into the SQL text, so callers pass only fixed
    // literals.
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM LIBGEN").arg(QLatin1String(columna)));
    return q.next() ? q.value(0).toLongLong() : 0;
}

void tituloActual(Dataset *ds, ImpresionLibros &d)
{
    // With no dataset, an inactive one, or no current record, d keeps its existing title fields.
    if (!ds || !ds->isActive() || ds->recNo() < 0)
        return;
    d.numTit = ds->value(QStringLiteral("NUMTIT")).toInt();
    d.nomTit = ds->value(QStringLiteral("NOMTIT")).toString().trimmed();
    d.numAutores = ds->value(QStringLiteral("NUMAUTORES")).toInt();
    // Only exactly "Si" after trimming marks the title as a container; this flag later steers
    // definicionElegida for search listings.
    d.contenedor = ds->value(QStringLiteral("ISCONTE")).toString().trimmed() == QLatin1String("Si");
}

} // namespace

ImpresionLibros prepararImpresionLibros(Catalogue &cat, ListasEntorno *listas, bool antologias)
{
    ImpresionLibros d;
    // A null listas yields the General list, ordered by title number.
    d.lista = listaEnPantalla(listas && listas->busquedaActiva(), antologias,
                              listas ? listas->filtroLibros() : FiltroLibros::General);
    d.orden = listas ? listas->ordenLibros() : 0;
    d.fechaImpresion = fechaImpresionHoy();
    Connection &c = cat.conexion();
    auto *dm = cat.DM_TitAnd_PUIP;
    // For anthologies the counts come from the LIBGEN counters instead of running the query, and
    // the current title is taken from the anthology dataset; other lists count the rows of the
    // print query with its own parameters.
    if (d.lista == ListaLibros::Antologias) {
        d.lineas = dm->Q_ANTOLOGIASPRINT->sql();
        d.parametros = parametrosDataset(*dm->Q_ANTOLOGIASPRINT);
        d.filas = valorLibgen(c, "N_CONTENEDOR");
        d.contenidos = valorLibgen(c, "N_CONTENIDO");
        tituloActual(dm->Q_ANTOLOGIAS, d);
    } else {
        d.lineas = dm->Q_TITULOSPRINT->sql();
        d.parametros = parametrosDataset(*dm->Q_TITULOSPRINT);
        d.filas = FuenteConsulta(c, d.lineas, d.parametros).contar();
        tituloActual(dm->Q_TITULOS, d);
    }
    // Pages are estimated from filas, which for anthologies counts volumes and not their contained
    // titles.
    d.paginas = paginasEstimadas(d.filas);
    if (d.lista == ListaLibros::Busqueda) {
        std::optional<DescripcionBusqueda> b;
        // A registered provider that returns a description wins; an empty provider or a nullopt
        // result falls back to figures derived from the counts below.
        if (descripcionActiva())
            b = descripcionActiva()();
        if (b) {
            d.busqueda = *b;
        } else {
            // The total number of titles is the base. For example, 250 found out of 1000 gives 750
            // excluded; max keeps the excluded count at 0 if filas ever exceeds the base.
            const qint64 base = valorLibgen(c, "N_TITULOS");
            d.busqueda.encontrados = FormatearMiles(d.filas);
            d.busqueda.porcentajeEncontrados = porcentajeTexto(d.filas, base);
            d.busqueda.procesados = FormatearMiles(base);
            d.busqueda.excluidos = FormatearMiles(std::max<qint64>(0, base - d.filas));
            d.busqueda.porcentajeExcluidos = porcentajeTexto(std::max<qint64>(0, base - d.filas), base);
        }
    }
    return d;
}

ImpresionLibros impresionListaGeneral(Connection &c, int orden)
{
    // Builds a general list outside any window: it has no query parameters and no current title,
    // and lista keeps its default.
    ImpresionLibros d;
    d.orden = orden;
    d.fechaImpresion = fechaImpresionHoy();
    d.lineas = sqlLibros(FiltroLibros::General, orden);
    d.filas = FuenteConsulta(c, d.lineas).contar();
    d.paginas = paginasEstimadas(d.filas);
    return d;
}

// --- Definitions ---

QStringList TF_ReportLibros::sqlSubtitulosVolumen()
{
    // The titles held in one volume: same container name, same volume number and marked as
    // secondary, ordered by number. Both parameters are bound for each volume row in
    // subdetalleVolumen.
    return {QStringLiteral("Select * From TITULOS Where NomConte = :cCadenaSubTit and NUMVOL = :nVol and ISTITSEC = 'Si'"),
            QStringLiteral("Order By NUMTIT")};
}

DefinicionInforme TF_ReportLibros::definicion(DefinicionLibros d, const ImpresionLibros &datos) const
{
    // Every enumerator has its own builder; the return after the switch gives the title list for
    // any value outside them.
    switch (d) {
    case DefinicionLibros::QRepTit: return QRepTit(datos);
    case DefinicionLibros::QuickRepBusAva: return QuickRepBusAva(datos);
    case DefinicionLibros::QRepVMTit: return QRepVMTit(datos);
    case DefinicionLibros::QRepData1Tit: return QRepData1Tit(datos);
    case DefinicionLibros::QRepData1Vol_VM: return QRepData1Vol_VM(datos);
    }
    return QRepTit(datos);
}

namespace {

// Columns of the title lists: number, date of entry, title, first author.
constexpr double kXFecha = 17, kXTitulo = 39, kXAutor = 128;
// The title column stops 2 units short of the author column (128 - 39 - 2 = 87), and the author
// column takes the rest of the usable width.
constexpr double kAnchoTitulo = kXAutor - kXTitulo - 2, kAnchoAutor = kAnchoUtilInforme - kXAutor;

// Everything of a title list but its title bands.
void cuerpoListaTitulos(DefinicionInforme &def, const QString &pie)
{
    // Shared by QRepTit and QuickRepBusAva, which build their own title bands before calling this
    // and differ only in the footer text passed as pie.
    const QFont negrita = fuenteInforme(9, true), normal = fuenteInforme(9);
    BandaInforme &cab = def.cabeceraColumnas;
    cab = banda(QStringLiteral("ColumnHeaderBand"), 7);
    cab.reglaAbajo = true;
    cab.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Numero"), {0, 2, 15, 4.5}, TF_ReportLibros::tr("Número"), negrita,
                                            Qt::AlignRight | Qt::AlignVCenter));
    cab.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Fecha"), {kXFecha, 2, 20, 4.5}, TF_ReportLibros::tr("Fecha"), negrita));
    cab.elementos.push_back(
        etiquetaInforme(QStringLiteral("Label_TituloCol"), {kXTitulo, 2, kAnchoTitulo, 4.5}, TF_ReportLibros::tr("Título"), negrita));
    cab.elementos.push_back(
        etiquetaInforme(QStringLiteral("Label_Autor"), {kXAutor, 2, kAnchoAutor, 4.5}, TF_ReportLibros::tr("Autor"), negrita));

    BandaInforme &det = def.detalle;
    det = banda(QStringLiteral("DetailBand"), 5);
    // A rule above each title separates titles. The rule below is drawn only under the very last
    // title's last line: here when it has one author, otherwise by the matching author band from
    // lineasAutores.
    det.reglaArriba = true;
    det.elementos.push_back(datoInforme({0, 0.5, 15, 4}, QStringLiteral("NUMTIT"), normal, Qt::AlignRight | Qt::AlignVCenter));
    det.elementos.push_back(datoInforme({kXFecha, 0.5, 20, 4}, QStringLiteral("F_ALTA"), normal));
    det.elementos.push_back(datoInforme({kXTitulo, 0.5, kAnchoTitulo, 4}, QStringLiteral("NOMTIT"), normal,
                                        Qt::AlignLeft | Qt::AlignVCenter, true));
    det.elementos.push_back(datoInforme({kXAutor, 0.5, kAnchoAutor, 4}, QStringLiteral("NOMAUTOR1"), normal,
                                        Qt::AlignLeft | Qt::AlignVCenter, true));
    det.antesDeImprimir = [](BandaImpresa &b) {
        b.setReglaAbajo(b.ultimaFila() && autoresDe(b.fila()) == 1);
        return true;
    };
    lineasAutores(det, kXAutor, kAnchoAutor);

    def.resumen = banda(QStringLiteral("SummaryBand"), 12);
    def.resumen.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Fin"), {0, 4, kAnchoUtilInforme, 5},
                                                    TF_ReportLibros::tr("FIN DEL LISTADO"), fuenteInforme(10, true),
                                                    Qt::AlignHCenter | Qt::AlignVCenter));
    // Only under a last title: an empty list has no end line.
    def.resumen.antesDeImprimir = [](BandaImpresa &b) { return b.filasImpresas() > 0; };
    // The footer is built from the caller's page caption ("Página " or "Página: ").
    def.piePagina = piePagina(pie);
}

// The list's rows, only the columns the listing prints or decides by.
std::shared_ptr<FuenteConsulta> fuenteLista(Connection &c, const ImpresionLibros &datos, const QStringList &columnas)
{
    // NUMTIT is the tie-break column. The column list must contain every column that the bands or
    // their print-time lambdas read.
    auto f = std::make_shared<FuenteConsulta>(c, datos.lineas, datos.parametros);
    f->setDesempate(QStringLiteral("NUMTIT"));
    f->setColumnas(columnas);
    return f;
}

QStringList columnasListaTitulos()
{
    // NUMAUTORES is needed by autoresDe, and all fifteen author columns are needed by the author
    // bands, even when most rows use only the first.
    QStringList c{QStringLiteral("NUMTIT"), QStringLiteral("F_ALTA"), QStringLiteral("NOMTIT"), QStringLiteral("NUMAUTORES")};
    for (int k = 1; k <= kMaxAutoresListado; ++k)
        c << campoAutor(k);
    return c;
}

SubdetalleInforme subdetalleVolumen(Connection &c, BandaInforme banda)
{
    SubdetalleInforme s;
    s.banda = std::move(banda);
    auto datos = std::make_shared<FuenteConsulta>(c, TF_ReportLibros::sqlSubtitulosVolumen());
    datos->setColumnas({QStringLiteral("NUMTIT"), QStringLiteral("NOMTIT")});
    s.datos = std::move(datos);
    // For each volume row, the container name comes from its trimmed NOMTIT and the volume number
    // from NUMVOL, so that the subdetail query returns that volume's titles.
    s.enlazar = [](FuenteInforme &f, const FilaInforme &volumen) {
        f.setParametro(QStringLiteral("cCadenaSubTit"), volumen.texto(QStringLiteral("NOMTIT")).trimmed());
        f.setParametro(QStringLiteral("nVol"), volumen.valor(QStringLiteral("NUMVOL")));
    };
    return s;
}

} // namespace

DefinicionInforme TF_ReportLibros::QRepTit(const ImpresionLibros &datos) const
{
    DefinicionInforme def;
    def.datos = fuenteLista(m_c, datos, columnasListaTitulos());
    QString titulo;
    // Captions exist only for the four filtered lists; General and any other list get the general
    // caption.
    switch (datos.lista) {
    case ListaLibros::Leidos: titulo = tr("Listado de títulos leídos"); break;
    case ListaLibros::NoLeidos: titulo = tr("Listado de títulos NO leídos"); break;
    case ListaLibros::ConParrafos: titulo = tr("Listado de títulos con párrafos"); break;
    case ListaLibros::ConNotas: titulo = tr("Listado de títulos con notas"); break;
    default: titulo = tr("Listado general de títulos"); break;
    }
    def.nombre = titulo;
    def.titulo = bandaTitulo(titulo);
    // A zero-height parent band only groups the two information lines and the spacer under the
    // title band.
    BandaInforme datosLista = banda(QStringLiteral("ChildBand_Datos"), 0);
    datosLista.hijas.push_back(dosPares(QStringLiteral("Linea1"), tr("Títulos listados:"), FormatearMiles(datos.filas),
                                        tr("Fecha de impresión:"), datos.fechaImpresion));
    datosLista.hijas.push_back(dosPares(QStringLiteral("Linea2"), tr("Ordenado por:"), nombreOrdenLibros(datos.orden),
                                        tr("Páginas:"), datos.paginas));
    datosLista.hijas.push_back(banda(QStringLiteral("Separacion"), 3));
    def.titulo.hijas.push_back(std::move(datosLista));
    cuerpoListaTitulos(def, tr("Página") + QLatin1Char(' '));
    return def;
}

DefinicionInforme TF_ReportLibros::QuickRepBusAva(const ImpresionLibros &datos) const
{
    DefinicionInforme def;
    def.datos = fuenteLista(m_c, datos, columnasListaTitulos());
    def.nombre = tr("Listado del resultado de búsqueda avanzada");
    def.titulo = bandaTitulo(def.nombre);
    std::vector<BandaInforme> &h = def.titulo.hijas;
    BandaInforme fecha = banda(QStringLiteral("ChildBand_Fecha"), 6);
    fecha.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Fecha"), {0, 0.5, kAnchoUtilInforme, 4},
                                              tr("Fecha de impresión: ") + datos.fechaImpresion, fuenteInforme(9),
                                              Qt::AlignHCenter | Qt::AlignVCenter));
    h.push_back(std::move(fecha));
    const DescripcionBusqueda &b = datos.busqueda;
    h.push_back(lineaPar(QStringLiteral("Criterio"), tr("Búsqueda por:"), b.criterio));
    for (int i = 0; i < b.pares.size(); ++i)
        h.push_back(lineaPar(QStringLiteral("Par%1").arg(i + 1), b.pares.at(i).first, b.pares.at(i).second));
    h.push_back(lineaPar(QStringLiteral("Orden"), tr("Ordenado por:"), nombreOrdenLibros(datos.orden)));
    // Printed as, for example, "250 - (25 %)", from the texts prepared in prepararImpresionLibros
    // or by the provider.
    h.push_back(lineaPar(QStringLiteral("Hallados"), tr("Títulos hallados:"),
                         b.encontrados + QStringLiteral(" - (") + b.porcentajeEncontrados + QLatin1Char(')')));
    h.push_back(lineaPar(QStringLiteral("Procesados"), tr("Libros procesados:"), b.procesados));
    h.push_back(lineaPar(QStringLiteral("Excluidos"), tr("Libros excluidos:"),
                         b.excluidos + QStringLiteral(" - (") + b.porcentajeExcluidos + QLatin1Char(')')));
    h.push_back(banda(QStringLiteral("Separacion"), 3));
    cuerpoListaTitulos(def, tr("Página:") + QLatin1Char(' '));
    return def;
}

DefinicionInforme TF_ReportLibros::QRepVMTit(const ImpresionLibros &datos) const
{
    DefinicionInforme def;
    // NUMSUBTIT is read by the print-time lambda and NUMVOL by the subdetail binding, so both must
    // be in the column list.
    def.datos = fuenteLista(m_c, datos, {QStringLiteral("NUMTIT"), QStringLiteral("F_ALTA"), QStringLiteral("NOMTIT"),
                                         QStringLiteral("NOMAUTOR1"), QStringLiteral("NUMSUBTIT"), QStringLiteral("NUMVOL")});
    def.nombre = tr("Listado de antologías");
    def.titulo = bandaTitulo(def.nombre);
    BandaInforme datosLista = banda(QStringLiteral("ChildBand_Datos"), 0);
    datosLista.hijas.push_back(dosPares(QStringLiteral("Linea1"), tr("Volúmenes listados:"),
                                        FormatearMiles(datos.filas) + tr("  -  Títulos: ") + FormatearMiles(datos.contenidos),
                                        tr("Fecha de impresión:"), datos.fechaImpresion));
    // The order caption is always alphabetical here; datos.orden is not consulted.
    datosLista.hijas.push_back(dosPares(QStringLiteral("Linea2"), tr("Ordenado por:"), tr("Orden alfabético"), tr("Páginas:"),
                                        datos.paginas));
    datosLista.hijas.push_back(banda(QStringLiteral("Separacion"), 3));
    def.titulo.hijas.push_back(std::move(datosLista));

    const QFont negrita = fuenteInforme(9, true), normal = fuenteInforme(9);
    BandaInforme &cab = def.cabeceraColumnas;
    cab = banda(QStringLiteral("ColumnHeaderBand"), 7);
    cab.reglaAbajo = true;
    cab.elementos.push_back(
        etiquetaInforme(QStringLiteral("Label_Numero"), {0, 2, 15, 4.5}, tr("Número"), negrita, Qt::AlignRight | Qt::AlignVCenter));
    cab.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Fecha"), {kXFecha, 2, 20, 4.5}, tr("Fecha"), negrita));
    cab.elementos.push_back(etiquetaInforme(QStringLiteral("Label_TituloCol"), {kXTitulo, 2, kAnchoUtilInforme - kXTitulo, 4.5},
                                            tr("Título"), negrita));

    BandaInforme &det = def.detalle;
    det = banda(QStringLiteral("DetailBand"), 5.5);
    det.reglaArriba = true;
    det.elementos.push_back(datoInforme({0, 0.75, 15, 4}, QStringLiteral("NUMTIT"), negrita, Qt::AlignRight | Qt::AlignVCenter));
    det.elementos.push_back(datoInforme({kXFecha, 0.75, 20, 4}, QStringLiteral("F_ALTA"), normal));
    // The label starts empty and is filled before each print with "NOMTIT  (NOMAUTOR1)", both
    // trimmed; crece is set on it.
    ElementoInforme volumen = etiquetaInforme(QStringLiteral("Label_Volumen"), {kXTitulo, 0.75, kAnchoUtilInforme - kXTitulo, 4},
                                              QString(), negrita);
    volumen.crece = true;
    det.elementos.push_back(volumen);
    det.antesDeImprimir = [](BandaImpresa &b) {
        b.setTexto(QStringLiteral("Label_Volumen"), b.fila().texto(QStringLiteral("NOMTIT")).trimmed() + QStringLiteral("  (") +
                                                        b.fila().texto(QStringLiteral("NOMAUTOR1")).trimmed() + QLatin1Char(')'));
        // A volume with no contained titles closes the listing itself when it is last; otherwise
        // the subdetail draws the closing rule.
        b.setReglaAbajo(b.ultimaFila() && b.fila().entero(QStringLiteral("NUMSUBTIT")) <= 0);
        return true;
    };
    BandaInforme sub = banda(QStringLiteral("SubDetailBand"), 4.5);
    sub.elementos.push_back(datoInforme({0, 0.25, 15, 4}, QStringLiteral("NUMTIT"), normal, Qt::AlignRight | Qt::AlignVCenter));
    sub.elementos.push_back(datoInforme({kXTitulo + 6, 0.25, kAnchoUtilInforme - kXTitulo - 6, 4}, QStringLiteral("NOMTIT"), normal,
                                        Qt::AlignLeft | Qt::AlignVCenter, true));
    sub.antesDeImprimir = [](BandaImpresa &b) {
        // The closing rule appears only under the last contained title of the last volume.
        b.setReglaAbajo(b.maestraUltima() && b.ultimaFila());
        return true;
    };
    def.subdetalles.push_back(subdetalleVolumen(m_c, std::move(sub)));
    def.piePagina = piePagina(tr("Página") + QLatin1Char(' '));
    return def;
}

namespace {

// The author lines of the data of one title: the caption with the count on the
// first, one further line per author.
void paresAutores(BandaInforme &det)
{
    BandaInforme primero = lineaCampo(QString(), QStringLiteral("NOMAUTOR1"));
    primero.nombre = QStringLiteral("ChildBand_Autores");
    // The caption shows the raw NUMAUTORES, for example "Autor/es(3):", while the lines use the
    // clamped count, so a count of 0 prints "Autor/es(0):" above one author line.
    primero.antesDeImprimir = [](BandaImpresa &b) {
        b.setTexto(QStringLiteral("Label_NOMAUTOR1"),
                   TF_ReportLibros::tr("Autor/es(") + QString::number(b.fila().entero(QStringLiteral("NUMAUTORES"))) +
                       QStringLiteral("):"));
        return true;
    };
    det.hijas.push_back(std::move(primero));
    for (int k = 2; k <= kMaxAutoresListado; ++k) {
        BandaInforme h = lineaCampo(QString(), campoAutor(k));
        // Lines for authors 2 to 15 have an empty caption and print only while k is within the
        // clamped author count.
        h.antesDeImprimir = [k](BandaImpresa &b) { return k <= autoresDe(b.fila()); };
        det.hijas.push_back(std::move(h));
    }
}

BandaInforme titulo1(const QString &texto, const QString &fecha)
{
    // The title band with a centered print-date line underneath, which carries a rule below it.
    BandaInforme t = bandaTitulo(texto);
    BandaInforme f = banda(QStringLiteral("ChildBand_Fecha"), 9);
    f.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Fecha"), {0, 0.5, kAnchoUtilInforme, 4},
                                          TF_ReportLibros::tr("Fecha de impresión: ") + fecha, fuenteInforme(9),
                                          Qt::AlignHCenter | Qt::AlignVCenter));
    f.reglaAbajo = true;
    t.hijas.push_back(std::move(f));
    return t;
}

} // namespace

DefinicionInforme TF_ReportLibros::QRepData1Tit(const ImpresionLibros &datos) const
{
    DefinicionInforme def;
    // The source yields at most the one row whose NUMTIT equals datos.numTit, the current title
    // recorded by tituloActual.
    def.datos = std::make_shared<FuenteConsulta>(m_c, sqlUnTitulo(), QHash<QString, QVariant>{{QStringLiteral("nTit"), datos.numTit}});
    def.nombre = tr("Datos específicos de un título");
    def.titulo = titulo1(def.nombre, datos.fechaImpresion);
    // Read once; columnaIdioma uses it to choose the column for each field that has
    // language-specific values.
    const int idioma = idiomaActual();
    BandaInforme &det = def.detalle;
    det = banda(QStringLiteral("DetailBand"), 2);
    auto &h = det.hijas;
    h.push_back(lineaCampo(tr("Título:"), QStringLiteral("NOMTIT")));
    h.push_back(lineaCampo(tr("Número:"), QStringLiteral("NUMTIT")));
    h.push_back(lineaCampo(tr("Fecha de entrada:"), QStringLiteral("F_ALTA")));
    h.push_back(lineaCampo(tr("Fecha de último contacto:"), QStringLiteral("F_UCONT")));
    paresAutores(det);
    h.push_back(lineaCampo(tr("Editorial:"), QStringLiteral("EDITORIAL")));
    h.push_back(lineaCampo(tr("Año edición:"), QStringLiteral("ANOEDI")));
    h.push_back(lineaCampo(tr("Num. edición:"), QStringLiteral("NUMEDI")));
    h.push_back(lineaCampo(tr("Páginas:"), QStringLiteral("NUMPAGINAS")));
    h.push_back(lineaCampo(tr("Procedencia:"), QStringLiteral("PROCEDENCIA")));
    h.push_back(lineaCampo(tr("Ubicación:"), QStringLiteral("UBICACION")));
    h.push_back(lineaCampo(tr("Idioma:"), columnaIdioma(QStringLiteral("NOMIDIOMA"), idioma)));
    h.push_back(lineaCampo(tr("Precio:"), QStringLiteral("PRECIO")));
    h.push_back(lineaCampo(tr("Tema:"), QStringLiteral("TEMA")));
    h.push_back(lineaCampo(tr("Colección:"), QStringLiteral("COLECCION")));
    h.push_back(lineaCampo(tr("Clasificación:"), QStringLiteral("CLASIFICACION")));
    h.push_back(lineaCampo(tr("Título leído:"), columnaIdioma(QStringLiteral("LEIDO"), idioma)));
    h.push_back(lineaCampo(tr("Empezado el:"), QStringLiteral("F_EMPEZADO")));
    h.push_back(lineaCampo(tr("Terminado el:"), QStringLiteral("F_TERMINADO")));
    h.push_back(lineaCampo(tr("Calificación:"), columnaIdioma(QStringLiteral("NOMCALIF"), idioma)));
    // Computed lines run the raw flag through flagMostrado, so "Si" prints as "Yes" in English.
    h.push_back(lineaCalculada(QStringLiteral("Antologia"), tr("Antología:"),
                               [](const FilaInforme &f) { return flagMostrado(f.texto(QStringLiteral("ISCONTE"))); }));
    h.push_back(lineaCampo(tr("Títulos que contiene:"), QStringLiteral("NUMSUBTIT")));
    h.push_back(lineaCalculada(QStringLiteral("Contenido"), tr("Contenido:"),
                               [](const FilaInforme &f) { return flagMostrado(f.texto(QStringLiteral("ISTITSEC"))); }));
    h.push_back(lineaCampo(tr("Título del volumen:"), QStringLiteral("NOMCONTE")));
    h.push_back(lineaCampo(tr("Párrafos:"), columnaIdioma(QStringLiteral("HASPARRAF"), idioma)));
    h.push_back(lineaCampo(tr("Número de párrafos:"), QStringLiteral("NUMPARRAFOS")));
    h.push_back(lineaCampo(tr("Notas:"), columnaIdioma(QStringLiteral("HASNOTAS"), idioma)));
    // Notes get their own band with the data element set 55 units in, leaving room to the left of
    // the field.
    BandaInforme notas = banda(QStringLiteral("ChildBand_Notas"), 5);
    notas.elementos.push_back(datoInforme({55, 0.5, kAnchoUtilInforme - 55, 4}, QStringLiteral("NOTAS"), fuenteInforme(9),
                                          Qt::AlignLeft | Qt::AlignVCenter, true));
    h.push_back(std::move(notas));
    def.piePagina = piePagina(tr("Página:") + QLatin1Char(' '));
    return def;
}

DefinicionInforme TF_ReportLibros::QRepData1Vol_VM(const ImpresionLibros &datos) const
{
    DefinicionInforme def;
    // Same one-row source as QRepData1Tit; the volume's contained titles come from the subdetail,
    // not from this query.
    def.datos = std::make_shared<FuenteConsulta>(m_c, sqlUnTitulo(), QHash<QString, QVariant>{{QStringLiteral("nTit"), datos.numTit}});
    def.nombre = tr("Datos específicos de una antología");
    def.titulo = titulo1(def.nombre, datos.fechaImpresion);
    const int idioma = idiomaActual();
    BandaInforme &det = def.detalle;
    det = banda(QStringLiteral("DetailBand"), 2);
    auto &h = det.hijas;
    h.push_back(lineaCampo(tr("Título:"), QStringLiteral("NOMTIT")));
    h.push_back(lineaCampo(tr("Número:"), QStringLiteral("NUMTIT")));
    h.push_back(lineaCampo(tr("Fecha de entrada:"), QStringLiteral("F_ALTA")));
    h.push_back(lineaCampo(tr("Fecha de último contacto:"), QStringLiteral("F_UCONT")));
    paresAutores(det);
    h.push_back(lineaCampo(tr("Editorial:"), QStringLiteral("EDITORIAL")));
    h.push_back(lineaCampo(tr("Año edición:"), QStringLiteral("ANOEDI")));
    h.push_back(lineaCampo(tr("Num. edición:"), QStringLiteral("NUMEDI")));
    h.push_back(lineaCampo(tr("Páginas:"), QStringLiteral("NUMPAGINAS")));
    h.push_back(lineaCampo(tr("Procedencia:"), QStringLiteral("PROCEDENCIA")));
    h.push_back(lineaCampo(tr("Ubicación:"), QStringLiteral("UBICACION")));
    h.push_back(lineaCampo(tr("Idioma:"), columnaIdioma(QStringLiteral("NOMIDIOMA"), idioma)));
    h.push_back(lineaCampo(tr("Precio:"), QStringLiteral("PRECIO")));
    h.push_back(lineaCampo(tr("Colección:"), QStringLiteral("COLECCION")));
    h.push_back(lineaCalculada(QStringLiteral("Antologia"), tr("Antología:"),
                               [](const FilaInforme &f) { return flagMostrado(f.texto(QStringLiteral("ISCONTE"))); }));
    h.push_back(lineaCampo(tr("Títulos que contiene:"), QStringLiteral("NUMSUBTIT")));
    h.push_back(lineaCampo(tr("Notas:"), columnaIdioma(QStringLiteral("HASNOTAS"), idioma)));
    // A captioned band with a rule below it, placed just before the contained titles that the
    // subdetail prints.
    BandaInforme titulos = banda(QStringLiteral("ChildBand_Titulos"), 8);
    titulos.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Titulos"), {0, 3, 53, 4.5}, tr("Títulos:"), fuenteInforme(9, true)));
    titulos.reglaAbajo = true;
    h.push_back(std::move(titulos));

    BandaInforme sub = banda(QStringLiteral("SubDetailBand"), 4.5);
    sub.elementos.push_back(datoInforme({0, 0.25, 15, 4}, QStringLiteral("NUMTIT"), fuenteInforme(9), Qt::AlignRight | Qt::AlignVCenter));
    sub.elementos.push_back(datoInforme({kXFecha + 4, 0.25, kAnchoUtilInforme - kXFecha - 4, 4}, QStringLiteral("NOMTIT"),
                                        fuenteInforme(9), Qt::AlignLeft | Qt::AlignVCenter, true));
    // The rule under the last contained title closes the list of titles.
    sub.antesDeImprimir = [](BandaImpresa &b) {
        b.setReglaAbajo(b.ultimaFila());
        return true;
    };
    def.subdetalles.push_back(subdetalleVolumen(m_c, std::move(sub)));

    def.resumen = banda(QStringLiteral("SummaryBand"), 8);
    // The notes go in the summary band, so they print after all the contained titles rather than
    // inside the field list.
    ElementoInforme notas = datoInforme({0, 3, kAnchoUtilInforme, 4.5}, QStringLiteral("NOTAS"), fuenteInforme(9),
                                        Qt::AlignLeft | Qt::AlignVCenter, true);
    def.resumen.elementos.push_back(notas);
    def.piePagina = piePagina(tr("Página:") + QLatin1Char(' '));
    return def;
}

} // namespace tomeo
