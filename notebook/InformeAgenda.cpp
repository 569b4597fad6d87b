/*
 * Builds the printed listings of the four notebook lists: the confirmation title and text, the
 * word for the chosen order, and a report definition whose data comes from sqlAgenda for that
 * order. Each list has its own caption and column pairs. These pairs drive both the columns the
 * data source reads and the detail layout, one child band per field, then a thin rule. The title
 * band holds a heading with the row count, the order word and the print date; the footer holds a
 * rule and the page number. Order 1 means date and order 2 the second key where a list has one;
 * any other value means the name.
 */
#include "notebook/InformeAgenda.h"
#include "notebook/Agenda.h"
#include "reports/FuentesInforme.h"

#include <QList>
#include <QPair>

namespace tomeo {

namespace {

BandaInforme banda(const QString &nombre, double alto)
{
    // Only the name and height are set; elements and child bands are added by the caller.
    BandaInforme b;
    b.nombre = nombre;
    b.alto = alto;
    return b;
}

// A caption and, after it, the column's value, wrapping when long.
BandaInforme lineaCampo(const QString &etiqueta, const QString &campo)
{
    // The caption takes 0 to 28 units and the value runs from 30 to the usable width. Both are 4
    // high at 0.5 inside a 5-high band named after the column, for example "ChildBand_NOMTITULO".
    constexpr double x = 30;
    BandaInforme b = banda(QStringLiteral("ChildBand_") + campo, 5);
    b.elementos.push_back(etiquetaInforme(QStringLiteral("Label_") + campo, {0, 0.5, x - 2, 4}, etiqueta, fuenteInforme(9, true)));
    b.elementos.push_back(datoInforme({x, 0.5, kAnchoUtilInforme - x, 4}, campo, fuenteInforme(9), Qt::AlignLeft | Qt::AlignVCenter, true));
    return b;
}

// Turns a list into an index for the nombres and tituloPregunta arrays, so those arrays follow
// ListaAgenda's order.
int indice(ListaAgenda l) { return static_cast<int>(l); }

} // namespace

QString TF_ReportAgendaAll::palabraOrden(ListaAgenda l, int orden)
{
    switch (l) {
    // Example: books with order 2 give "autor" and authors with order 2 give "tema". Subjects and
    // personal notes have no second key, so 2 gives the name.
    case ListaAgenda::Libros: return orden == 1 ? tr("fecha") : orden == 2 ? tr("autor") : tr("título");
    case ListaAgenda::Autores: return orden == 1 ? tr("fecha") : orden == 2 ? tr("tema") : tr("autor");
    case ListaAgenda::Temas: return orden == 1 ? tr("fecha") : tr("tema");
    case ListaAgenda::Personal: return orden == 1 ? tr("fecha") : tr("asunto");
    }
    return {};
}

QString TF_ReportAgendaAll::tituloPregunta(ListaAgenda l)
{
    // The array is rebuilt at each call, so it follows the current language.
    const QString t[] = {tr("Confirmación para imprimir listado de libros en agenda"), tr("Confirmación para imprimir listado de autores en agenda"),
                         tr("Confirmación para imprimir listado de temas en agenda"),
                         tr("Confirmación para imprimir listado de anotaciones personales en agenda")};
    return t[indice(l)];
}

QString TF_ReportAgendaAll::textoPregunta(ListaAgenda l, int orden)
{
    // The result is three paragraphs separated by blank lines: the question, what will print, and
    // the order.
    QString lista, datos, ord;
    switch (l) {
    case ListaAgenda::Libros:
        lista = tr("¿Desea imprimir la lista de libros que interesan?");
        datos = tr("Se imprimirán los libros con todos sus datos asociados");
        ord = orden == 1 ? tr("El listado se imprimirá ordenado por fecha de alta del libro")
            : orden == 2 ? tr("El listado se imprimirá ordenado por nombre de autor del libro")
                         : tr("El listado se imprimirá ordenado por título del libro");
        break;
    case ListaAgenda::Autores:
        lista = tr("¿Desea imprimir la lista de autores que interesan?");
        datos = tr("Se imprimirán los autores con todos sus datos asociados");
        ord = orden == 1 ? tr("El listado se imprimirá ordenado por fecha de alta del autor")
            : orden == 2 ? tr("El listado se imprimirá ordenado por nombre del tema")
                         : tr("El listado se imprimirá ordenado por nombre del autor");
        break;
    case ListaAgenda::Temas:
        lista = tr("¿Desea imprimir la lista de temas que interesan?");
        datos = tr("Se imprimirán los temas con todos sus datos asociados");
        // A context separates this text from the same one for authors ordered by subject, so the
        // two can be translated differently.
        ord = orden == 1 ? tr("El listado se imprimirá ordenado por fecha de alta del tema")
                         : tr("El listado se imprimirá ordenado por nombre del tema", "subjects list");
        break;
    case ListaAgenda::Personal:
        lista = tr("¿Desea imprimir la lista de anotaciones personales?");
        datos = tr("Se imprimirán las anotaciones personales con todos sus datos asociados");
        ord = orden == 1 ? tr("El listado se imprimirá ordenado por fecha de alta de la anotación personal")
                         : tr("El listado se imprimirá ordenado por nombre del asunto");
        break;
    }
    return lista + QStringLiteral("\n\n") + datos + QStringLiteral("\n\n") + ord;
}

// contador is shown in parentheses after the heading, for example "(12)". fecha is printed as
// given.
DefinicionInforme TF_ReportAgendaAll::definicion(ListaAgenda l, int orden, int contador, const QString &fecha) const
{
    static const char *const nombres[] = {"QRepAgeLib", "QRepAgeAut", "QRepAgeTem", "QRepAgePer"};
    QString titulo;
    QList<QPair<QString, QString>> campos;
    switch (l) {
    case ListaAgenda::Libros:
        titulo = tr("Agenda Tomeo. Listado de libros que interesan (");
        campos = {{tr("Título:"), QStringLiteral("NOMTITULO")}, {tr("Autor:"), QStringLiteral("AUTOR")},
                  {tr("Editorial:"), QStringLiteral("EDITORIAL")}, {tr("Tema:"), QStringLiteral("TEMA")},
                  {tr("Fecha:"), QStringLiteral("F_ALTA")}, {tr("Comentario:"), QStringLiteral("COMENT")}};
        break;
    case ListaAgenda::Autores:
        titulo = tr("Agenda Tomeo. Listado de autores que interesan (");
        campos = {{tr("Autor:"), QStringLiteral("NOMAUTOR")}, {tr("Tema:"), QStringLiteral("TEMA")},
                  {tr("Fecha:"), QStringLiteral("F_ALTA")}, {tr("Comentario:"), QStringLiteral("COMENT")}};
        break;
    case ListaAgenda::Temas:
        titulo = tr("Agenda Tomeo. Listado de temas que interesan (");
        campos = {{tr("Tema:"), QStringLiteral("NOMTEMA")}, {tr("Fecha:"), QStringLiteral("F_ALTA")},
                  {tr("Comentario:"), QStringLiteral("COMENT")}};
        break;
    case ListaAgenda::Personal:
        titulo = tr("Agenda Tomeo. Listado de anotaciones personales (");
        campos = {{tr("Asunto:"), QStringLiteral("NOMASUNTO")}, {tr("Fecha:"), QStringLiteral("F_ALTA")},
                  {tr("Notas:"), QStringLiteral("NOTAS")}};
        break;
    }
    titulo += QString::number(contador) + QLatin1Char(')');

    DefinicionInforme def;
    def.nombre = QString::fromLatin1(nombres[indice(l)]);
    // The data source runs the list's query on m_c for the chosen order.
    auto fuente = std::make_shared<FuenteConsulta>(m_c, sqlAgenda(l, orden));
    QStringList leidas;
    for (const auto &c : campos)
        leidas << c.second;
    // The source reads exactly the columns the fields show, in the order of the detail bands.
    fuente->setColumnas(leidas);
    // Rows of the same date or author keep one order, so a preview page read
    // again shows the same rows.
    fuente->setDesempate(columnaNombreAgenda(l));
    def.datos = fuente;

    def.titulo = banda(QStringLiteral("TitleBand"), 18);
    def.titulo.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Titulo"), {0, 0, kAnchoUtilInforme, 8}, titulo,
                                                   fuenteInforme(13, true), Qt::AlignHCenter | Qt::AlignVCenter));
    def.titulo.elementos.push_back(etiquetaInforme(QStringLiteral("Label_Orden"), {0, 9, kAnchoUtilInforme, 5},
                                                   tr("Listado ordenado por: ") + palabraOrden(l, orden) + tr("  -  Fecha de impresión: ") + fecha,
                                                   fuenteInforme(9), Qt::AlignHCenter | Qt::AlignVCenter));
    def.titulo.elementos.push_back(lineaInforme({0, 16, kAnchoUtilInforme, 0}, 0.3));

    // One band per row: its fields one under the other, then a rule.
    def.detalle = banda(QStringLiteral("DetailBand"), 1);
    // Each field adds a 5-high child band, then a 3-high band with a rule at 1.5 separates one row
    // from the next.
    for (const auto &c : campos)
        def.detalle.hijas.push_back(lineaCampo(c.first, c.second));
    BandaInforme regla = banda(QStringLiteral("ChildBand_Regla"), 3);
    regla.elementos.push_back(lineaInforme({0, 1.5, kAnchoUtilInforme, 0}, 0.1));
    def.detalle.hijas.push_back(std::move(regla));

    // The footer is 7 high: a rule near the top, the page number below it.
    def.piePagina = banda(QStringLiteral("PageFooterBand"), 7);
    def.piePagina.elementos.push_back(lineaInforme({0, 0.5, kAnchoUtilInforme, 0}, 0.15));
    ElementoInforme n;
    n.tipo = ElementoInforme::Tipo::NumeroPagina;
    n.nombre = QStringLiteral("QRSysData_Pagina");
    n.rect = {0, 1.5, kAnchoUtilInforme, 4.5};
    // This text is the prefix of the NumeroPagina element.
    n.texto = tr("Página:") + QLatin1Char(' ');
    n.fuente = fuenteInforme(8);
    n.alineacion = Qt::AlignHCenter | Qt::AlignVCenter;
    def.piePagina.elementos.push_back(n);
    return def;
}

} // namespace tomeo
