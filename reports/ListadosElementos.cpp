/*
 * Builds the report definitions for six element kinds: subjects, collections, classifications,
 * groups, authors and editorials. It also builds an author's bibliography and a title's
 * paragraphs, and gathers the figures each choice window shows before printing. A choice window
 * first obtains an ImpresionElementos from prepararImpresionElementos or impresionListaElementos,
 * which holds the query text, parameters, row count, page estimate and current element. It takes
 * its captions from textosImprimirElementos, and finally passes that data and an option to
 * definicionElementos, which picks the list report or the one-element report of the right class.
 * Per-kind strings come from the kTextos table indexed by ElementKind, and table and column names
 * come from descriptor(k). Every report reads its rows later, through FuenteConsulta objects that
 * keep the connection, the SQL and its named parameters.
 */
#include "reports/ListadosElementos.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "catalogue_db/DataModules.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/U_DMTemColCla.h"
#include "catalogue_db/U_DataModule.h"
#include "languages/Idioma.h"
#include "reports/BandasInforme.h"
#include "reports/FuentesInforme.h"
#include "reports/ListadosLibros.h"

#include <QSqlQuery>

namespace tomeo {

namespace {

// QT_TRANSLATE_NOOP only marks a string for extraction under a context and yields the source text
// unchanged, so the table below stores the Spanish source strings. Translation happens at use,
// through trV or trI with the row's own context; the macros are undefined right after the table.
#define TCC(s) QT_TRANSLATE_NOOP("tomeo::TF_ImprimirTCC", s)
#define AE(s) QT_TRANSLATE_NOOP("tomeo::TF_ImprimirAutEdi", s)
#define RT(s) QT_TRANSLATE_NOOP("tomeo::TF_ReportTCC", s)
#define RA(s) QT_TRANSLATE_NOOP("tomeo::TF_ReportAutEdi", s)

// Everything that differs between the six kinds' choice windows and listings.
struct TextosKind
{
    // These contexts must be the ones the row's strings were marked under, or the lookup misses
    // and the Spanish source text is shown.
    const char *ctxVentana, *ctxInforme;
    // Each *Bus member is the advanced-search variant of the member before it;
    // textosImprimirElementos picks it when busqueda is true.
    const char *titulo, *tituloBus, *banner, *bannerBus, *opcion0, *opcion0Bus, *grupo1, *etiquetaCuenta, *grupo2, *opcion1;
    // Caption for order 0, and for any order that nombreOrdenElementos does not know. It is
    // translated in the window context even when it is printed in a report.
    const char *ordenNumero;
    // These are not marked for translation; they are put unchanged into the help topic paths.
    const char *ayudaCas, *ayudaIng; // plural words of the help topics
    // The list report.
    const char *encabezado, *cuentaListados, *cabNombre, *cabCuenta;
    // The one-element report (subjects ... groups).
    const char *tituloUno, *etiquetaUno, *etiquetaTitulos;
};

// Rows must follow ElementKind's numeric order because textos indexes by the enum value. The first
// four rows use the TCC contexts and the last two use the AutEdi contexts. For authors and
// editorials, the three one-element members are nullptr, because QRepData1Autor and
// QRepData1Editor write their own captions. QRepData1TCC must therefore be given only the first
// four kinds, as definicionElementos does.
const TextosKind kTextos[6] = {
    {"tomeo::TF_ImprimirTCC", "tomeo::TF_ReportTCC", TCC(" Imprimir listado de temas"),
     TCC(" Imprimir listado de temas (búsqueda avanzada)"), TCC(" Imprimir datos de temas "),
     TCC(" Imprimir datos de temas (búsqueda avanzada) "), TCC("Imprimir el listado general de temas"),
     TCC("Imprimir el listado de temas resultado de búsqueda avanzada"), TCC("Listado general de temas"), TCC("Temas a imprimir:"),
     TCC("Datos específicos de un solo tema"), TCC("Imprimir los datos del tema:  "), TCC("Número de tema"), "temas", "subjects",
     RT("Listado general de temas"), RT("Temas listados:"), RT("Nombre del tema"), RT("Títulos"), RT("Datos específicos de un tema"),
     RT("Tema:"), RT("Títulos:")},
    {"tomeo::TF_ImprimirTCC", "tomeo::TF_ReportTCC", TCC(" Imprimir listado de colecciones"),
     TCC(" Imprimir listado de colecciones (búsqueda avanzada)"), TCC(" Imprimir datos de colecciones "),
     TCC(" Imprimir datos de colecciones (búsqueda avanzada) "), TCC("Imprimir el listado general de colecciones"),
     TCC("Imprimir el listado de colecciones resultado de búsqueda avanzada"), TCC("Listado general de colecciones"),
     TCC("Colecciones a imprimir:"), TCC("Datos específicos de una sola colección"), TCC("Imprimir los datos de la colección:  "),
     TCC("Número de colección"), "colecciones", "collections", RT("Listado general de Colecciones"), RT("Colecciones listadas:"),
     RT("Nombre de la Colección"), RT("Libros"), RT("Datos específicos de una colección"), RT("Colección:"), RT("Libros:")},
    {"tomeo::TF_ImprimirTCC", "tomeo::TF_ReportTCC", TCC(" Imprimir listado de clasificaciones"),
     TCC(" Imprimir listado de clasificaciones (búsqueda avanzada)"), TCC(" Imprimir datos de clasificaciones "),
     TCC(" Imprimir datos de clasificaciones (búsqueda avanzada) "), TCC("Imprimir el listado general de clasificaciones"),
     TCC("Imprimir el listado de clasificaciones resultado de búsqueda avanzada"), TCC("Listado general de clasificaciones"),
     TCC("Clasificaciones a imprimir:"), TCC("Datos específicos de una sola clasificación"),
     TCC("Imprimir los datos de la clasificación:  "), TCC("Número de clasificación"), "clasificaciones", "classifications",
     RT("Listado general de Clasificaciones"), RT("Clasificaciones listadas:"), RT("Nombre de la Clasificación"), RT("Libros"),
     RT("Datos específicos de una clasificación"), RT("Clasificación:"), RT("Títulos:")},
    {"tomeo::TF_ImprimirTCC", "tomeo::TF_ReportTCC", TCC(" Imprimir listado de grupos"),
     TCC(" Imprimir listado de grupos (búsqueda avanzada)"), TCC(" Imprimir datos de grupos "),
     TCC(" Imprimir datos de grupos (búsqueda avanzada) "), TCC("Imprimir el listado general de grupos"),
     TCC("Imprimir el listado de grupos resultado de búsqueda avanzada"), TCC("Listado general de grupos"), TCC("Grupos a imprimir:"),
     TCC("Datos específicos de un solo grupo"), TCC("Imprimir los datos del grupo:  "), TCC("Número de grupo"), "grupos", "groups",
     RT("Listado general de grupos"), RT("Grupos listados:"), RT("Nombre del grupo"), RT("Libros"), RT("Datos específicos de un grupo"),
     RT("Grupo:"), RT("Títulos:")},
    {"tomeo::TF_ImprimirAutEdi", "tomeo::TF_ReportAutEdi", AE(" Imprimir listado de autores"),
     AE(" Imprimir listado de autores (búsqueda avanzada)"), AE("Imprimir datos de autores"),
     AE("Imprimir datos de autores (búsqueda avanzada)"), AE("Imprimir el listado general de autores"),
     AE("Imprimir el listado de autores resultado de búsqueda avanzada"), AE("Listado general de autores"), AE("Autores a imprimir:"),
     AE("Datos específicos de un solo autor"), AE("Imprimir los datos del autor:  "), AE("Número de autor"), "autores", "authors",
     RA("Listado general de autores"), RA("Autores listados:"), RA("Nombre del autor"), RA("Títulos"), nullptr, nullptr, nullptr},
    {"tomeo::TF_ImprimirAutEdi", "tomeo::TF_ReportAutEdi", AE(" Imprimir listado de editoriales"),
     AE(" Imprimir listado de editoriales (búsqueda avanzada)"), AE("Imprimir datos de editoriales"),
     AE("Imprimir datos de editoriales (búsqueda avanzada)"), AE("Imprimir el listado general de editoriales"),
     AE("Imprimir el listado de editoriales resultado de búsqueda avanzada"), AE("Listado general de editoriales"),
     AE("Editoriales a imprimir:"), AE("Datos específicos de una sola editorial"), AE("Imprimir los datos de la editorial:  "),
     AE("Número de editorial"), "editoriales", "editorials", RA("Listado general de editoriales"), RA("Editoriales listadas:"),
     RA("Nombre de la editorial"), RA("Títulos"), nullptr, nullptr, nullptr},
};

#undef TCC
#undef AE
#undef RT
#undef RA

// There is no range check: k must convert to 0..5.
const TextosKind &textos(ElementKind k) { return kTextos[static_cast<int>(k)]; }
// trV translates in the kind's window context and trI in its report context, so one Spanish string
// may have a different translation in each.
QString trV(ElementKind k, const char *s) { return QCoreApplication::translate(textos(k).ctxVentana, s); }
QString trI(ElementKind k, const char *s) { return QCoreApplication::translate(textos(k).ctxInforme, s); }
// Picks the TF_ReportAutEdi branches in definicionElementos and the second caption row in
// textosImprimirElementos.
bool esAutEdi(ElementKind k) { return k == ElementKind::Autor || k == ElementKind::Editorial; }

// Descriptor names are read as Latin-1 when put into the SQL text.
QLatin1String col(const char *s) { return QLatin1String(s); }

// The titles that name an element (every author slot for an author), in the order they were numbered.
QString sqlTitulosDe(ElementKind k)
{
    // The same title query serves the element report and the author report, using whichever title
    // column or columns the descriptor names.
    const DescriptorElemento &d = descriptor(k);
    QStringList donde;
    // When the name is stored in several numbered columns, one test is built per slot. With base X
    // and 3 slots this gives "X1 = :cNombre or X2 = :cNombre or X3 = :cNombre"; otherwise a single
    // equality is used.
    if (d.columnasEnTitulo > 1) {
        for (int i = 1; i <= d.columnasEnTitulo; ++i)
            donde << QStringLiteral("%1%2 = :cNombre").arg(col(d.enTitulo)).arg(i);
    } else {
        donde << QStringLiteral("%1 = :cNombre").arg(col(d.enTitulo));
    }
    // Titles are matched by the element's name, not its number; :cNombre is bound for each master
    // row by subdetalleTitulos.
    return QStringLiteral("Select NUMTIT, NOMTIT From TITULOS Where %1 Order By NUMTIT").arg(donde.join(QStringLiteral(" or ")));
}

// The element's row, read when the report prints.
std::shared_ptr<FuenteConsulta> fuenteElemento(Connection &c, ElementKind k, int numero)
{
    const DescriptorElemento &d = descriptor(k);
    // The number travels as the named parameter nNumero rather than being written into the SQL
    // text; the table and number column come from the descriptor.
    return std::make_shared<FuenteConsulta>(
        c, QStringList{QStringLiteral("Select * From %1 Where %2 = :nNumero").arg(col(d.tabla), col(d.columnaNumero))},
        QHash<QString, QVariant>{{QStringLiteral("nNumero"), numero}});
}

// A caption and a text the before-print event takes from the row in the interface language's column.
BandaInforme lineaIdioma(const QString &etiqueta, const QString &base)
{
    // The band is named from the base; for example, "PAIS" gives "ChildBand_PAIS". The lambda
    // captures only the base and calls idiomaActual() each time it runs, so the column is chosen
    // at print time from the language current then.
    return lineaCalculada(QStringLiteral("ChildBand_") + base, etiqueta,
                          [base](const FilaInforme &f) { return f.texto(columnaIdioma(base, idiomaActual())); });
}

// The heading of a one-element report and the print date under it.
BandaInforme tituloConFecha(const QString &titulo, const QString &fechaTexto)
{
    // The print date sits in a child band of height 8 under the heading, centred across the whole
    // usable width.
    BandaInforme b = bandaTitulo(titulo);
    BandaInforme fecha = banda(QStringLiteral("ChildBand_Fecha"), 8);
    fecha.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Fecha"), {0, 0.5, kAnchoUtilInforme, 4}, fechaTexto,
                                              fuenteInforme(9), Qt::AlignHCenter | Qt::AlignVCenter));
    b.hijas.push_back(std::move(fecha));
    return b;
}

// The notes of the element after its titles.
BandaInforme resumenNotas(const QString &etiqueta)
{
    // The notes follow the title lines, with a rule above. The caption takes the first 30 units,
    // and the NOTAS text starts at 32 and runs to the right edge.
    BandaInforme b = banda(QStringLiteral("SummaryBand"), 8);
    b.reglaArriba = true;
    b.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Notas"), {0, 2, 30, 4}, etiqueta, fuenteInforme(9, true)));
    b.elementos.push_back(
        datoInforme({32, 2, kAnchoUtilInforme - 32, 4}, QStringLiteral("NOTAS"), fuenteInforme(9), Qt::AlignLeft | Qt::AlignTop, true));
    return b;
}

// One line per title of the element: its number and its name.
SubdetalleInforme subdetalleTitulos(Connection &c, ElementKind k)
{
    // The number is right-aligned in a 15-wide column, and the name starts at 20, the same layout
    // as the title subdetail in other reports.
    SubdetalleInforme s;
    s.banda = banda(QStringLiteral("SubDetailBand"), 4.5);
    s.banda.elementos.push_back(
        datoInforme({0, 0.25, 15, 4}, QStringLiteral("NUMTIT"), fuenteInforme(9), Qt::AlignRight | Qt::AlignVCenter));
    s.banda.elementos.push_back(
        datoInforme({20, 0.25, kAnchoUtilInforme - 20, 4}, QStringLiteral("NOMTIT"), fuenteInforme(9), Qt::AlignLeft | Qt::AlignVCenter, true));
    // The subdetail query has no parameters until enlazar sets cNombre.
    s.datos = std::make_shared<FuenteConsulta>(c, QStringList{sqlTitulosDe(k)});
    const QString nombre = QLatin1String(descriptor(k).columnaNombre);
    // Before the subdetail runs for a master row, the master's name column is copied as text into
    // cNombre.
    s.enlazar = [nombre](FuenteInforme &f, const FilaInforme &m) { f.setParametro(QStringLiteral("cNombre"), m.valor(nombre).toString()); };
    return s;
}

// A caption alone, before the title lines.
BandaInforme rotulo(const QString &nombre, const QString &texto)
{
    // The label is named after the band; for example, "ChildBand_Titulos" gives
    // "ChildBand_Titulos_Etiqueta".
    BandaInforme b = banda(nombre, 8);
    b.elementos.push_back(etiquetaInforme(nombre + QStringLiteral("_Etiqueta"), {0, 3, 60, 4.5}, texto, fuenteInforme(9, true)));
    return b;
}

// The list of a kind: the heading and its figures, the column header on every
// page, a line per element with a rule under the last, "FIN DEL LISTADO".
DefinicionInforme listaElementos(Connection &c, const ImpresionElementos &d)
{
    const ElementKind k = d.kind;
    const DescriptorElemento &desc = descriptor(k);
    const TextosKind &t = textos(k);
    const QString numero = QLatin1String(desc.columnaNumero), nombre = QLatin1String(desc.columnaNombre);
    DefinicionInforme def;
    // The list reads the same lines and parameters the window prepared, so it prints the rows and
    // order of the on-screen copy, including an advanced search.
    auto fuente = std::make_shared<FuenteConsulta>(c, d.lineas, d.parametros);
    fuente->setDesempate(numero);
    // Only the four columns that the detail band reads are requested.
    fuente->setColumnas({numero, QStringLiteral("F_ALTA"), nombre, QStringLiteral("NUMEROTOTTIT")});
    def.datos = fuente;
    // The report's name is also its printed heading.
    def.nombre = trI(k, t.encabezado);
    def.titulo = bandaTitulo(def.nombre);
    // A height-0 band that only groups the two figure lines and the 3-high gap under the heading.
    BandaInforme datos = banda(QStringLiteral("ChildBand_Datos"), 0);
    // The count is the one taken when d was prepared, not recounted at print time, and it is
    // formatted with thousands separators.
    datos.hijas.push_back(dosPares(QStringLiteral("Linea1"), trI(k, t.cuentaListados), FormatearMiles(d.filas),
                                   trI(k, QT_TRANSLATE_NOOP("tomeo::TF_ReportTCC", "Fecha de impresión:")), d.fechaImpresion));
    // The order caption comes from nombreOrdenElementos; the page figure is the text estimate
    // computed with the count.
    datos.hijas.push_back(dosPares(QStringLiteral("Linea2"), trI(k, QT_TRANSLATE_NOOP("tomeo::TF_ReportTCC", "Ordenado por:")),
                                   nombreOrdenElementos(k, d.orden), trI(k, QT_TRANSLATE_NOOP("tomeo::TF_ReportTCC", "Páginas")),
                                   d.paginas));
    datos.hijas.push_back(banda(QStringLiteral("Separacion"), 3));
    def.titulo.hijas.push_back(std::move(datos));

    const QFont negrita = fuenteInforme(9, true), normal = fuenteInforme(9);
    // Header x positions (0, 19, 42, 165) and widths match the detail band's, so captions stand
    // over their columns.
    BandaInforme &cab = def.cabeceraColumnas;
    cab = banda(QStringLiteral("ColumnHeaderBand"), 7);
    cab.reglaAbajo = true;
    cab.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Numero"), {0, 2, 15, 4.5},
                                            trI(k, QT_TRANSLATE_NOOP("tomeo::TF_ReportTCC", "Número")), negrita,
                                            Qt::AlignRight | Qt::AlignVCenter));
    cab.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Fecha"), {19, 2, 20, 4.5},
                                            trI(k, QT_TRANSLATE_NOOP("tomeo::TF_ReportTCC", "Fecha")), negrita));
    cab.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Nombre"), {42, 2, 120, 4.5}, trI(k, t.cabNombre), negrita));
    cab.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Cuenta"), {165, 2, 25, 4.5}, trI(k, t.cabCuenta), negrita,
                                            Qt::AlignRight | Qt::AlignVCenter));

    BandaInforme &det = def.detalle;
    det = banda(QStringLiteral("DetailBand"), 5);
    det.elementos.push_back(datoInforme({0, 0.5, 15, 4}, numero, negrita, Qt::AlignRight | Qt::AlignVCenter));
    det.elementos.push_back(datoInforme({19, 0.5, 20, 4}, QStringLiteral("F_ALTA"), normal));
    det.elementos.push_back(datoInforme({42, 0.5, 120, 4}, nombre, normal, Qt::AlignLeft | Qt::AlignVCenter, true));
    // The title count is a label with empty text rather than a data field, so that the
    // before-print hook can write the formatted number into it; setTexto addresses it by this
    // element name.
    det.elementos.push_back(etiquetaInforme(QStringLiteral("NUMEROTOTTIT"), {165, 0.5, 25, 4}, QString(), normal,
                                            Qt::AlignRight | Qt::AlignVCenter));
    // Runs for each row and returns true in every case.
    det.antesDeImprimir = [](BandaImpresa &b) {
        b.setTexto(QStringLiteral("NUMEROTOTTIT"), FormatearMiles(b.fila().entero(QStringLiteral("NUMEROTOTTIT"))));
        // The last line of the list closes it.
        b.setReglaAbajo(b.ultimaFila());
        return true;
    };
    // Printed once, after the last row.
    def.resumen = banda(QStringLiteral("SummaryBand"), 10);
    def.resumen.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Fin"), {0, 3, kAnchoUtilInforme, 5},
                                                    trI(k, QT_TRANSLATE_NOOP("tomeo::TF_ReportTCC", "FIN DEL LISTADO")),
                                                    fuenteInforme(9, true), Qt::AlignHCenter | Qt::AlignVCenter));
    def.piePagina = piePagina(trI(k, QT_TRANSLATE_NOOP("tomeo::TF_ReportTCC", "Página")) + QLatin1Char(' '));
    return def;
}

} // namespace

ImpresionElementos prepararImpresionElementos(Catalogue &cat, ListasEntorno *listas, ElementKind k)
{
    ImpresionElementos d;
    d.kind = k;
    d.fechaImpresion = fechaImpresionHoy();
    // Authors and editorials have their own dataset pairs in DMTomeo, while the other four kinds
    // come from DMTemColCla by kind.
    const ElementDatasets &de = k == ElementKind::Autor       ? cat.DMTomeo->Aut
                                : k == ElementKind::Editorial ? cat.DMTomeo->Edi
                                                              : cat.DMTemColCla->of(k);
    // query is the list on screen; queryPrint is its print copy, whose SQL and parameters are
    // reused.
    Dataset *lista = de.query;
    Dataset *copia = de.queryPrint;
    // With no listas, orden stays 0 and busqueda stays false.
    if (listas) {
        d.orden = listas->ordenElemento(k);
        d.busqueda = listas->busquedaElementoActiva(k);
    }
    // A print copy with text wins, so that an active search and its parameters carry over;
    // otherwise the whole list is rebuilt from sqlElemento in d.orden.
    if (copia && !copia->sql().isEmpty()) {
        d.lineas = copia->sql();
        d.parametros = parametrosDataset(*copia);
    } else {
        d.lineas = sqlElemento(k, d.orden);
    }
    const DescriptorElemento &desc = descriptor(k);
    // The current element is read only when the list is open and on a record (recNo ≥ 0).
    // Otherwise numero stays 0 and nombre stays empty, and the name is trimmed of padding.
    if (lista && lista->isActive() && lista->recNo() >= 0) {
        d.numero = lista->value(QLatin1String(desc.columnaNumero)).toInt();
        d.nombre = lista->value(QLatin1String(desc.columnaNombre)).toString().trimmed();
    }
    // Counts with exactly the lines and parameters the report will run; a database failure here
    // propagates as the header's DatabaseError.
    FuenteConsulta cuenta(cat.conexion(), d.lineas, d.parametros);
    d.filas = cuenta.contar();
    d.paginas = paginasEstimadas(d.filas);
    return d;
}

// No parameters and no current element: numero stays 0 and busqueda false, so only option 0 makes
// sense with this data.
ImpresionElementos impresionListaElementos(Connection &c, ElementKind k, int orden)
{
    ImpresionElementos d;
    d.kind = k;
    d.orden = orden;
    d.fechaImpresion = fechaImpresionHoy();
    d.lineas = sqlElemento(k, orden);
    FuenteConsulta cuenta(c, d.lineas);
    d.filas = cuenta.contar();
    d.paginas = paginasEstimadas(d.filas);
    return d;
}

QString nombreOrdenElementos(ElementKind k, int orden)
{
    // Orders 1 to 3 have shared report captions. Every other value, 0 included, falls to the
    // kind's own caption; for example, subjects with orden 7 give the translation of "Número de
    // tema".
    switch (orden) {
    case 1: return trI(k, QT_TRANSLATE_NOOP("tomeo::TF_ReportTCC", "Orden alfabético"));
    case 2: return trI(k, QT_TRANSLATE_NOOP("tomeo::TF_ReportTCC", "Fecha de entrada"));
    case 3: return trI(k, QT_TRANSLATE_NOOP("tomeo::TF_ReportTCC", "Número de títulos"));
    default: return trV(k, textos(k).ordenNumero);
    }
}

TextosImprimirElementos textosImprimirElementos(ElementKind k, bool busqueda)
{
    const TextosKind &t = textos(k);
    TextosImprimirElementos x;
    // Only the title, banner and first option change with busqueda; the other kind texts are the
    // same in both modes.
    x.titulo = trV(k, busqueda ? t.tituloBus : t.titulo);
    x.banner = trV(k, busqueda ? t.bannerBus : t.banner);
    x.opcion0 = trV(k, busqueda ? t.opcion0Bus : t.opcion0);
    x.grupo1 = trV(k, t.grupo1);
    x.etiquetaCuenta = trV(k, t.etiquetaCuenta);
    x.grupo2 = trV(k, t.grupo2);
    x.opcion1 = trV(k, t.opcion1);
    // The same captions in both windows, " Elija una opción para imprimir" apart.
    static const char *const comunes[2][8] = {
        {QT_TRANSLATE_NOOP("tomeo::TF_ImprimirTCC", "Páginas necesarias:"), QT_TRANSLATE_NOOP("tomeo::TF_ImprimirTCC", "Ordenado por:"),
         QT_TRANSLATE_NOOP("tomeo::TF_ImprimirTCC", " Elija una opción para imprimir "), QT_TRANSLATE_NOOP("tomeo::TF_ImprimirTCC", "Imprimir"),
         QT_TRANSLATE_NOOP("tomeo::TF_ImprimirTCC", "Vista previa"), QT_TRANSLATE_NOOP("tomeo::TF_ImprimirTCC", "Guardar como PDF…"),
         QT_TRANSLATE_NOOP("tomeo::TF_ImprimirTCC", "Cancelar"), QT_TRANSLATE_NOOP("tomeo::TF_ImprimirTCC", "Ayuda")},
        {QT_TRANSLATE_NOOP("tomeo::TF_ImprimirAutEdi", "Páginas necesarias:"),
         QT_TRANSLATE_NOOP("tomeo::TF_ImprimirAutEdi", "Ordenado por:"),
         QT_TRANSLATE_NOOP("tomeo::TF_ImprimirAutEdi", " Elija una opción para imprimir"),
         QT_TRANSLATE_NOOP("tomeo::TF_ImprimirAutEdi", "Imprimir"), QT_TRANSLATE_NOOP("tomeo::TF_ImprimirAutEdi", "Vista previa"),
         QT_TRANSLATE_NOOP("tomeo::TF_ImprimirAutEdi", "Guardar como PDF…"), QT_TRANSLATE_NOOP("tomeo::TF_ImprimirAutEdi", "Cancelar"),
         QT_TRANSLATE_NOOP("tomeo::TF_ImprimirAutEdi", "Ayuda")}};
    // Selects the row whose context matches the one trV uses for this kind.
    const char *const *c = comunes[esAutEdi(k) ? 1 : 0];
    x.etiquetaPaginas = trV(k, c[0]);
    x.etiquetaOrden = trV(k, c[1]);
    x.eleccion = trV(k, c[2]);
    x.imprimir = trV(k, c[3]);
    x.vistaPrevia = trV(k, c[4]);
    x.guardarPdf = trV(k, c[5]);
    x.cancelar = trV(k, c[6]);
    x.ayuda = trV(k, c[7]);
    // Both help paths are filled whatever the interface language. For subjects without a search
    // they are "TomeoHelpCas.chm::/Imprimir listado de temas.htm" and "TomeoHelpIng.chm::/Print
    // subjects listing.htm".
    const QString cas = QString::fromUtf8(t.ayudaCas), ing = QString::fromUtf8(t.ayudaIng);
    x.ayudaCas = busqueda ? QStringLiteral("TomeoHelpCas.chm::/Imprimir resultado de búsqueda avanzada de %1.htm").arg(cas)
                          : QStringLiteral("TomeoHelpCas.chm::/Imprimir listado de %1.htm").arg(cas);
    x.ayudaIng = busqueda ? QStringLiteral("TomeoHelpIng.chm::/Print result of advanced search of %1.htm").arg(ing)
                          : QStringLiteral("TomeoHelpIng.chm::/Print %1 listing.htm").arg(ing);
    return x;
}

// Both classes share listaElementos; only the kind in d selects texts and columns.
DefinicionInforme TF_ReportTCC::QRepListTCC(const ImpresionElementos &d) const { return listaElementos(m_c, d); }

// tr here uses the TF_ReportTCC context, the one the RT strings were marked under; d.kind must be
// one of the first four kinds, whose one-element texts are set.
DefinicionInforme TF_ReportTCC::QRepData1TCC(const ImpresionElementos &d) const
{
    const ElementKind k = d.kind;
    const TextosKind &t = textos(k);
    const DescriptorElemento &desc = descriptor(k);
    DefinicionInforme def;
    def.nombre = tr(t.tituloUno);
    def.titulo = tituloConFecha(def.nombre, tr("Fecha de impresión: ") + d.fechaImpresion);
    // One row, picked by d.numero; with numero 0 from an empty list, that number is what gets
    // bound.
    def.datos = fuenteElemento(m_c, k, d.numero);
    // The height-1 detail band is a container; its children print in the order they are pushed.
    def.detalle = banda(QStringLiteral("DetailBand"), 1);
    std::vector<BandaInforme> &h = def.detalle.hijas;
    h.push_back(lineaCampo(tr(t.etiquetaUno), QLatin1String(desc.columnaNombre)));
    h.push_back(lineaCampo(tr("Títulos que contiene:"), QStringLiteral("NUMEROTOTTIT")));
    h.push_back(lineaCampo(tr("Número:"), QLatin1String(desc.columnaNumero)));
    h.push_back(lineaCampo(tr("Fecha de alta:"), QStringLiteral("F_ALTA")));
    h.push_back(lineaCampo(tr("Fecha de último contacto:"), QStringLiteral("F_UCONT")));
    h.push_back(rotulo(QStringLiteral("ChildBand_Titulos"), tr(t.etiquetaTitulos)));
    // The titles print under the "Títulos" caption band pushed just above, one subdetail line per
    // title matched by the element's name.
    def.subdetalles.push_back(subdetalleTitulos(m_c, k));
    def.resumen = resumenNotas(tr("Notas"));
    def.piePagina = piePagina(tr("Página") + QLatin1Char(' '));
    return def;
}

// The same list builder as TF_ReportTCC; the texts switch to the AutEdi rows through d.kind.
DefinicionInforme TF_ReportAutEdi::QRepListAutEdi(const ImpresionElementos &d) const { return listaElementos(m_c, d); }

// Field columns are written here by name rather than taken from the descriptor, so they must match
// the author table's column names.
DefinicionInforme TF_ReportAutEdi::QRepData1Autor(const ImpresionElementos &d) const
{
    DefinicionInforme def;
    def.nombre = tr("Datos específicos de un autor");
    def.titulo = tituloConFecha(def.nombre, tr("Fecha de impresión: ") + d.fechaImpresion);
    def.datos = fuenteElemento(m_c, ElementKind::Autor, d.numero);
    def.detalle = banda(QStringLiteral("DetailBand"), 1);
    std::vector<BandaInforme> &h = def.detalle.hijas;
    h.push_back(lineaCampo(tr("Autor:"), QStringLiteral("NOMAUTOR")));
    h.push_back(lineaCampo(tr("Número de títulos:"), QStringLiteral("NUMEROTOTTIT")));
    h.push_back(lineaCampo(tr("Títulos en bibliografía:"), QStringLiteral("NUMEROTOTBIO")));
    h.push_back(lineaCampo(tr("Número:"), QStringLiteral("NUMAUTOR")));
    h.push_back(lineaCampo(tr("Fecha de alta:"), QStringLiteral("F_ALTA")));
    h.push_back(lineaCampo(tr("Fecha de último contacto:"), QStringLiteral("F_UCONT")));
    // Last contact and country come from the column of the current interface language, chosen at
    // print time.
    h.push_back(lineaIdioma(tr("Ult. contacto:"), QStringLiteral("LASTCONT")));
    h.push_back(lineaIdioma(tr("Pais:"), QStringLiteral("PAIS")));
    // A year not given is stored as 0 and shown empty.
    const auto ano = [](const char *campo) {
        // For example, ANONAC 1899 prints "1899", while 0 or any negative value prints nothing.
        return [c = QLatin1String(campo)](const FilaInforme &f) { return f.entero(c) > 0 ? QString::number(f.entero(c)) : QString(); };
    };
    h.push_back(lineaCalculada(QStringLiteral("ChildBand_ANONAC"), tr("Año de nacimiento:"), ano("ANONAC")));
    h.push_back(lineaCalculada(QStringLiteral("ChildBand_ANOFAL"), tr("Año de fallecimiento:"), ano("ANOFAL")));
    h.push_back(lineaCampo(tr("E-Mail:"), QStringLiteral("EMAILAUTOR")));
    h.push_back(lineaCampo(tr("Web:"), QStringLiteral("WEBAUTOR")));
    h.push_back(rotulo(QStringLiteral("ChildBand_Titulos"), tr("Títulos:")));
    // The author's titles are matched against every author slot of the title table.
    def.subdetalles.push_back(subdetalleTitulos(m_c, ElementKind::Autor));
    def.resumen = resumenNotas(tr("Notas"));
    def.piePagina = piePagina(tr("Página") + QLatin1Char(' '));
    return def;
}

// Like the author report, but without the bibliography count and the years, and with city and
// address added.
DefinicionInforme TF_ReportAutEdi::QRepData1Editor(const ImpresionElementos &d) const
{
    DefinicionInforme def;
    def.nombre = tr("Datos específicos de una editorial");
    def.titulo = tituloConFecha(def.nombre, tr("Fecha de impresión: ") + d.fechaImpresion);
    def.datos = fuenteElemento(m_c, ElementKind::Editorial, d.numero);
    def.detalle = banda(QStringLiteral("DetailBand"), 1);
    std::vector<BandaInforme> &h = def.detalle.hijas;
    h.push_back(lineaCampo(tr("Editorial:"), QStringLiteral("NOMEDITOR")));
    h.push_back(lineaCampo(tr("Número de títulos:"), QStringLiteral("NUMEROTOTTIT")));
    h.push_back(lineaCampo(tr("Número:"), QStringLiteral("NUMEDITOR")));
    h.push_back(lineaCampo(tr("Fecha de alta:"), QStringLiteral("F_ALTA")));
    h.push_back(lineaCampo(tr("Fecha de último contacto:"), QStringLiteral("F_UCONT")));
    h.push_back(lineaIdioma(tr("Ult. contacto:"), QStringLiteral("LASTCONT")));
    h.push_back(lineaIdioma(tr("Pais:"), QStringLiteral("PAIS")));
    h.push_back(lineaCampo(tr("Ciudad:"), QStringLiteral("CIUDAD")));
    h.push_back(lineaCampo(tr("Dirección:"), QStringLiteral("DIRECCION")));
    h.push_back(lineaCampo(tr("E-Mail:"), QStringLiteral("EMAILEDITOR")));
    h.push_back(lineaCampo(tr("Web:"), QStringLiteral("WEBEDITOR")));
    h.push_back(rotulo(QStringLiteral("ChildBand_Titulos"), tr("Títulos:")));
    def.subdetalles.push_back(subdetalleTitulos(m_c, ElementKind::Editorial));
    def.resumen = resumenNotas(tr("Notas"));
    def.piePagina = piePagina(tr("Página") + QLatin1Char(' '));
    return def;
}

DefinicionInforme definicionElementos(Connection &c, const ImpresionElementos &d, int opcion)
{
    // Option 0 gives the list and any other value gives the current element. Each call builds a
    // short-lived report object that only keeps the connection reference.
    if (!esAutEdi(d.kind))
        return opcion == 0 ? TF_ReportTCC(c).QRepListTCC(d) : TF_ReportTCC(c).QRepData1TCC(d);
    if (opcion == 0)
        return TF_ReportAutEdi(c).QRepListAutEdi(d);
    // Only authors reach QRepData1Autor; the other AutEdi kind, editorials, goes to
    // QRepData1Editor.
    return d.kind == ElementKind::Autor ? TF_ReportAutEdi(c).QRepData1Autor(d) : TF_ReportAutEdi(c).QRepData1Editor(d);
}

ImpresionBiblio prepararImpresionBiblio(Connection &c, int numAutor)
{
    ImpresionBiblio d;
    // The ReadScope is held for the single query below and released on return.
    ReadScope rs(c);
    // The name and the bibliography row count come back in one row, with the author number bound
    // positionally.
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMAUTOR, (SELECT COUNT(*) FROM AUTBIBLIOGRAFIA b WHERE b.NUMAUTOR = a.NUMAUTOR) "
                                                "FROM AUTORES a WHERE a.NUMAUTOR = ?"),
                              {numAutor});
    // With no such author, autor stays empty and filas 0, and the pages are estimated from 0.
    if (q.next()) {
        d.autor = q.value(0).toString().trimmed();
        d.filas = q.value(1).toLongLong();
    }
    d.paginas = paginasEstimadas(d.filas);
    return d;
}

ImpresionParrafos prepararImpresionParrafos(Connection &c, int numTit, int numParrafo)
{
    ImpresionParrafos d;
    ReadScope rs(c);
    // The two lookups share one ReadScope; a title or paragraph that is not found leaves its field
    // empty.
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMTIT FROM TITULOS WHERE NUMTIT = ?"), {numTit});
    if (q.next())
        d.titulo = q.value(0).toString().trimmed();
    q = ejecutarSql(c, QStringLiteral("SELECT DESCRIPCION FROM TITULOSPARRAFOS WHERE NUMTIT = ? AND NUMPARRAFO = ?"), {numTit, numParrafo});
    if (q.next())
        d.descripcion = q.value(0).toString().trimmed();
    return d;
}

// Uses the author's row as master for a single bibliography subdetail, in the TF_ReportBiblioAut
// translation context.
DefinicionInforme TF_ReportBiblioAut::QRepBiblioAutor(int numAutor, const QString &fechaImpresion) const
{
    DefinicionInforme def;
    def.nombre = tr("Bibliografía de un autor");
    def.titulo = tituloConFecha(def.nombre.trimmed(), tr("Fecha de impresión: ") + fechaImpresion);
    // The author's row is read with Select *, which supplies the NUMAUTOR that enlazar needs
    // below.
    def.datos = fuenteElemento(m_c, ElementKind::Autor, numAutor);
    def.detalle = banda(QStringLiteral("DetailBand"), 1);
    def.detalle.hijas.push_back(lineaCampo(tr("Autor:"), QStringLiteral("NOMAUTOR")));
    def.detalle.hijas.push_back(lineaCampo(tr("Títulos en bibliografía:"), QStringLiteral("NUMEROTOTBIO")));
    def.detalle.hijas.push_back(rotulo(QStringLiteral("ChildBand_Titulos"), tr("Títulos:")));
    SubdetalleInforme s;
    s.banda = banda(QStringLiteral("SubDetailBand"), 4.5);
    // The bibliography has no number column, yet its name keeps the x of 20 used by the title
    // subdetail.
    s.banda.elementos.push_back(datoInforme({20, 0.25, kAnchoUtilInforme - 20, 4}, QStringLiteral("NOMTIT"), fuenteInforme(9),
                                            Qt::AlignLeft | Qt::AlignVCenter, true));
    s.datos = std::make_shared<FuenteConsulta>(
        m_c, QStringList{QStringLiteral("Select NOMTIT From AUTBIBLIOGRAFIA Where NUMAUTOR = :nNumero Order By NOMTIT")});
    // Each master row's NUMAUTOR value is bound as nNumero, so the bibliography rows follow the
    // printed author.
    s.enlazar = [](FuenteInforme &f, const FilaInforme &m) { f.setParametro(QStringLiteral("nNumero"), m.valor(QStringLiteral("NUMAUTOR"))); };
    def.subdetalles.push_back(std::move(s));
    def.resumen = resumenNotas(tr("Notas"));
    def.piePagina = piePagina(tr("Página") + QLatin1Char(' '));
    return def;
}

namespace {

// The paragraphs of a title (or one of them): a block per paragraph, its text
// as the plain text it is, wrapped within the page.
DefinicionInforme parrafos(Connection &c, int numTit, int numParrafo, const QString &fechaImpresion)
{
    // As a free function, this one has no Q_DECLARE_TR_FUNCTIONS, so a local tr translates in the
    // TF_ReportParrafos context. Its disambiguation argument lets "Imprimido el " have separate
    // translations for one paragraph and for all.
    const char *ctx = "tomeo::TF_ReportParrafos";
    const auto tr = [ctx](const char *s, const char *desambiguacion = nullptr) {
        return QCoreApplication::translate(ctx, s, desambiguacion);
    };
    // QRepParrafAll passes 0 and QRepParrafUn passes at least 1, so uno tells the two listings
    // apart.
    const bool uno = numParrafo > 0;
    QString nomTit;
    int total = 0;
    {
        ReadScope rs(c);
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMTIT, NUMPARRAFOS FROM TITULOS WHERE NUMTIT = ?"), {numTit});
        if (q.next()) {
            nomTit = q.value(0).toString().trimmed();
            total = q.value(1).toInt();
        }
    }
    DefinicionInforme def;
    def.nombre = tr("Imprimiendo párrafos");
    def.titulo = bandaTitulo(uno ? tr("Listado de párrafos (1 Párrafo)") : tr("Listado de párrafos"));
    BandaInforme fecha = banda(QStringLiteral("ChildBand_Fecha"), 7);
    fecha.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Fecha"), {0, 0.5, kAnchoUtilInforme, 4},
                                              (uno ? tr("Imprimido el ", "un párrafo") : tr("Imprimido el ", "todos los párrafos")) +
                                                  fechaImpresion,
                                              fuenteInforme(9), Qt::AlignHCenter | Qt::AlignVCenter));
    def.titulo.hijas.push_back(std::move(fecha));
    def.titulo.hijas.push_back(lineaPar(QStringLiteral("Titulo"), uno ? tr("Párrafo del título") : tr("Párrafos del título"), nomTit));
    // The total line appears only in the listing of all paragraphs.
    if (!uno)
        def.titulo.hijas.push_back(lineaPar(QStringLiteral("Total"), tr("Total párrafos"), FormatearMiles(total)));
    def.titulo.hijas.push_back(banda(QStringLiteral("Separacion"), 3));

    // Built from fixed text plus named parameters. The paragraph filter is added only for a single
    // paragraph, and ordering by number keeps blocks in the title's sequence.
    QString sql = QStringLiteral("Select NUMPARRAFO, NUMPAGINA, F_ALTA, DESCRIPCION, TEXTO From TITULOSPARRAFOS Where NUMTIT = :nTit");
    QHash<QString, QVariant> params{{QStringLiteral("nTit"), numTit}};
    if (uno) {
        sql += QStringLiteral(" and NUMPARRAFO = :nPar");
        params.insert(QStringLiteral("nPar"), numParrafo);
    }
    sql += QStringLiteral(" Order By NUMPARRAFO");
    def.datos = std::make_shared<FuenteConsulta>(c, QStringList{sql}, params);
    // The rule above each detail band separates one paragraph's block from the next. The four
    // captioned lines all use a caption width of 40 so their values line up.
    def.detalle = banda(QStringLiteral("DetailBand"), 2);
    def.detalle.reglaArriba = true;
    std::vector<BandaInforme> &h = def.detalle.hijas;
    h.push_back(lineaCampo(tr("Número de párrafo"), QStringLiteral("NUMPARRAFO"), 40));
    h.push_back(lineaCampo(tr("Página en el libro"), QStringLiteral("NUMPAGINA"), 40));
    h.push_back(lineaCampo(tr("Fecha de alta"), QStringLiteral("F_ALTA"), 40));
    h.push_back(lineaCampo(tr("Descripción"), QStringLiteral("DESCRIPCION"), 40));
    // The paragraph text gets its own band under the captioned lines, spanning the full usable
    // width.
    BandaInforme texto = banda(QStringLiteral("ChildBand_Texto"), 6);
    texto.elementos.push_back(
        datoInforme({0, 1, kAnchoUtilInforme, 4}, QStringLiteral("TEXTO"), fuenteInforme(9), Qt::AlignLeft | Qt::AlignTop, true));
    h.push_back(std::move(texto));
    BandaInforme pie = piePagina(tr("Página:") + QLatin1Char(' '));
    def.piePagina = pie;
    return def;
}

} // namespace

DefinicionInforme TF_ReportParrafos::QRepParrafAll(int numTit, const QString &fechaImpresion) const
{
    return parrafos(m_c, numTit, 0, fechaImpresion);
}

DefinicionInforme TF_ReportParrafos::QRepParrafUn(int numTit, int numParrafo, const QString &fechaImpresion) const
{
    // Any numParrafo below 1 becomes 1, so this path always yields the one-paragraph listing.
    return parrafos(m_c, numTit, std::max(1, numParrafo), fechaImpresion);
}

} // namespace tomeo
