/*
 * Builds and drives the library panel: a stack of four pages, which are a tab set (totals, ratings
 * with economy, origins, locations and charts), the global data of all environments, countries,
 * and languages. The constructor only lays out widgets and wires buttons. The lists stay unbound
 * until enlazar hands over the ListasEntorno and builds the grid models; the radio handlers,
 * reconstruir and refrescar return early before that. retexto sets every text, checks the radios
 * from the lists' state and ends in refrescar, which fills the totals and rating rows from the
 * catalogue's general datasets. Add, modify and delete open a window, then rebuild the affected
 * lists, put the cursor back and re-enable buttons inside ui::protegido.
 */
#include "shell/ui/PanelLibreria.h"

#include "authors/ui/U_DeleteReferencia.h"
#include "authors/ui/U_ModifReferencia.h"
#include "kit/Grids.h"
#include "kit/Avisos.h"
#include "kit/U_Ayuda.h"
#include "kit/Dialogs.h"
#include "kit/Ventanas.h"
#include "shell/ui/PanelElemento.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/DatasetModel.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "languages/Idioma.h"
#include "statistics/Estadisticas.h"
#include "statistics/ui/PanelGraficos.h"
#include "statistics/ui/PanelesEstadisticas.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>

namespace tomeo {

namespace {

// A row of radio buttons numbered from 0.
QButtonGroup *filaRadios(const QString &name, int n, QWidget *parent, QBoxLayout *lay)
{
    // The group is parented to `parent`, so it lives as long as the page. Each radio's id is its
    // index, so an id read from idClicked or passed to marcar is its position in the row; e.g. the
    // third radio of "sRadioGOrdPaises" is named "sRadioGOrdPaises2" and has id 2.
    auto *g = new QButtonGroup(parent);
    g->setObjectName(name);
    auto *row = new QHBoxLayout;
    for (int i = 0; i < n; ++i) {
        auto *r = new QRadioButton(parent);
        r->setObjectName(name + QString::number(i));
        g->addButton(r, i);
        row->addWidget(r);
    }
    // The stretch keeps the radios packed to the left instead of spread across the row.
    row->addStretch(1);
    lay->addLayout(row);
    return g;
}

// A percentage rendered by the pattern its value calls for now.
QString textoPorcentajeActual(double p) { return formatearPatron(p, FormatoPorcentaje(p)); }

// Sets texts by id from 0. A text with no matching button is skipped, and buttons past the end of
// the list keep their old text.
void textosRadios(QButtonGroup *g, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        if (QAbstractButton *b = g->button(i))
            b->setText(texts[i]);
}

// Checks the button with this id; an id with no button, such as one outside the row's range,
// leaves the group unchanged.
void marcar(QButtonGroup *g, int id)
{
    if (QAbstractButton *b = g->button(id))
        b->setChecked(true);
}

// A list column shown with the display pattern of its statistic.
std::function<QString(const QVariant &)> patron(const char *tabla, const char *columna)
{
    // The pattern is looked up once, when the column is defined, and the lambda keeps its own
    // copy; a null value shows as an empty cell rather than a formatted zero.
    const QString p = patronEstadistica(QLatin1String(tabla), QLatin1String(columna));
    return [p](const QVariant &v) { return v.isNull() ? QString() : formatearPatron(v.toDouble(), p); };
}

} // namespace

PanelLibreria::PanelLibreria(Catalogue &cat, QWidget *parent) : QWidget(parent), m_cat(cat)
{
    setObjectName("Panel_Libreria");
    auto *v = new QVBoxLayout(this);
    Label_TituloLibreria = nuevaEtiqueta("Label_TituloLibreria", this);
    v->addWidget(Label_TituloLibreria);
    // The stack's page order comes from the additions below: 0 library tabs, 1 global data, 2
    // countries, 3 languages. mostrarPagina's bound and the title switch in retexto rely on it.
    Stack_Libreria = new QStackedWidget(this);
    Stack_Libreria->setObjectName("Stack_Libreria");
    v->addWidget(Stack_Libreria, 1);

    // Library data: totals, economy, origins, locations.
    auto *tabs = new QTabWidget(Stack_Libreria);
    tabs->setObjectName("PageControl_Libreria");
    auto *tot = new QWidget(tabs);
    auto *form = new QFormLayout(tot);
    // Each total is a form row with an empty caption label and a value label. retexto finds the
    // caption again through labelForField, so the value label must stay the row's field.
    for (int i = 0; i < int(TotalesLib.size()); ++i) {
        TotalesLib[i] = nuevaEtiqueta(QStringLiteral("Label_TotLib%1").arg(i), tot);
        form->addRow(new QLabel(tot), TotalesLib[i]);
    }
    tabs->addTab(tot, QString());
    auto *eco = new QWidget(tabs);
    auto *ev = new QVBoxLayout(eco);
    // Two ids: 0 keeps the fixed rating order, 1 orders by number of titles (see refrescar).
    RadioGOrdCalifGlobales = filaRadios(QStringLiteral("RadioGOrdCalifGlobales"), 2, eco, ev);
    auto *califs = new QGridLayout;
    // Eight rating rows of three cells: name, count and percentage. refrescar fills them row by
    // row in the chosen order.
    for (int i = 0; i < 8; ++i)
        for (int c = 0; c < 3; ++c) {
            FilasCalif[i][c] = nuevaEtiqueta(QStringLiteral("Label_Calif%1_%2").arg(i).arg(c), eco);
            califs->addWidget(FilasCalif[i][c], i, c);
        }
    ev->addLayout(califs);
    PanelEco = new PanelEconomia(m_cat, eco);
    PanelEco->setObjectName("PanelEconomia");
    ev->addWidget(PanelEco, 1);
    tabs->addTab(eco, QString());
    // Changing the rating order only refills the rows, and refrescar itself returns while no lists
    // are bound.
    connect(RadioGOrdCalifGlobales, &QButtonGroup::idClicked, this, [this] { refrescar(); });
    // Builds one tab with an order radio row, a grid and four buttons named
    // pre+Add/Modif/Del/Ayuda, storing each through the pointer references it is given. `cambiar`
    // is a ListasEntorno member function, applied to the bound lists with the clicked id.
    auto lista = [this, tabs](QTableView *&grid, QButtonGroup *&orden, std::array<QPushButton **, 4> botones,
                              const QString &gname, const QString &oname, const QString &pre, auto cambiar) {
        auto *w = new QWidget(tabs);
        auto *l = new QVBoxLayout(w);
        orden = filaRadios(oname, kOrdenesProcedencias, w, l);
        grid = nuevoGrid(gname, w);
        l->addWidget(grid, 1);
        auto *fila = new QHBoxLayout;
        const char *const sufijos[] = {"Add", "Modif", "Del", "Ayuda"};
        for (int i = 0; i < 4; ++i) {
            *botones[i] = nuevoBoton(pre + QLatin1String(sufijos[i]), w);
            fila->addWidget(*botones[i]);
        }
        fila->addStretch(1);
        l->addLayout(fila);
        tabs->addTab(w, QString());
        // Clicks before enlazar are ignored, since m_listas is still null then.
        connect(orden, &QButtonGroup::idClicked, this, [this, cambiar](int id) {
            if (m_listas)
                (m_listas->*cambiar)(id);
        });
    };
    // Origins, then locations: their tabs land at indices 2 and 3, after totals and economy, which
    // retexto's fixed tab indices assume.
    lista(DBGrid_Procedencias, sRadioGOrdProc, {&sSBProAdd, &sSBProModif, &sSBProDel, &sSBProAyuda}, QStringLiteral("DBGrid_Procedencias"),
          QStringLiteral("sRadioGOrdProc"), QStringLiteral("sSBPro"), &ListasEntorno::setOrdenProcedencias);
    lista(DBGrid_Ubicaciones, sRadioGOrdUbic, {&sSBUbiAdd, &sSBUbiModif, &sSBUbiDel, &sSBUbiAyuda}, QStringLiteral("DBGrid_Ubicaciones"),
          QStringLiteral("sRadioGOrdUbic"), QStringLiteral("sSBUbi"), &ListasEntorno::setOrdenUbicaciones);
    // The charts tab comes last; retexto finds it with indexOf rather than a fixed index.
    PanelGraf = new PanelGraficos(m_cat, tabs);
    tabs->addTab(PanelGraf, QString());
    Stack_Libreria->addWidget(tabs);

    // Global data: one button per environment, each showing its statistics.
    PanelGlobales = new PanelDatosGlobales(m_cat, Stack_Libreria);
    PanelGlobales->setObjectName("PanelDatosGlobales");
    Stack_Libreria->addWidget(PanelGlobales);

    // Countries and languages, each with its order and show choices.
    auto referencia = [this](QTableView *&grid, QButtonGroup *&orden, QButtonGroup *&mostrar, const char *gname,
                             const char *oname, const char *mname, int nOrden, int nMostrar,
                             std::function<void(ListasEntorno &, int)> cambiarOrden,
                             std::function<void(ListasEntorno &, int)> cambiarMostrar) {
        // Builds a countries or languages page: show radios above order radios, then the grid
        // beside a figures panel. The panel kind is chosen by the grid name: a name ending in
        // "Paises" creates PanelPai, any other creates PanelIdi, so each of the two calls sets one
        // of those members.
        auto *w = new QWidget(Stack_Libreria);
        auto *l = new QVBoxLayout(w);
        mostrar = filaRadios(QString::fromLatin1(mname), nMostrar, w, l);
        orden = filaRadios(QString::fromLatin1(oname), nOrden, w, l);
        grid = nuevoGrid(QString::fromLatin1(gname), w);
        auto *fila = new QHBoxLayout;
        fila->addWidget(grid, 1);
        PanelCifras *cifras = QString::fromLatin1(gname).endsWith(QLatin1String("Paises"))
                                  ? static_cast<PanelCifras *>(PanelPai = new PanelPaises(m_cat, w))
                                  : static_cast<PanelCifras *>(PanelIdi = new PanelIdiomas(m_cat, w));
        fila->addWidget(cifras, 1);
        l->addLayout(fila, 1);
        // Appending here makes this page the stack's last one, which botonesPagina relies on right
        // after each call.
        Stack_Libreria->addWidget(w);
        // Both handlers forward the clicked id to the lists only once enlazar has bound them.
        connect(orden, &QButtonGroup::idClicked, this, [this, cambiarOrden](int id) {
            if (m_listas)
                cambiarOrden(*m_listas, id);
        });
        connect(mostrar, &QButtonGroup::idClicked, this, [this, cambiarMostrar](int id) {
            if (m_listas)
                cambiarMostrar(*m_listas, id);
        });
    };
    referencia(DBGrid_Paises, sRadioGOrdPaises, sRadioGMostrarPaises, "DBGrid_Paises", "sRadioGOrdPaises",
               "sRadioGMostrarPaises", kOrdenesPaises, kMostrarPaises, &ListasEntorno::setOrdenPaises,
               &ListasEntorno::setMostrarPaises);
    // The buttons of the page just added, under its list.
    auto botonesPagina = [this](const QString &pre, std::array<QPushButton **, 4> botones) {
        // Takes the stack's last page, so it must run right after the referencia call that built
        // that page. That page's layout is the QVBoxLayout created there, which is why the cast to
        // QBoxLayout holds.
        QWidget *pagina = Stack_Libreria->widget(Stack_Libreria->count() - 1);
        auto *fila = new QHBoxLayout;
        const char *const sufijos[] = {"Add", "Modif", "Del", "Ayuda"};
        for (int i = 0; i < 4; ++i) {
            *botones[i] = nuevoBoton(pre + QLatin1String(sufijos[i]), pagina);
            fila->addWidget(*botones[i]);
        }
        fila->addStretch(1);
        qobject_cast<QBoxLayout *>(pagina->layout())->addLayout(fila);
    };
    // Countries' buttons go under the countries page, before the languages page is appended and
    // becomes the last one.
    botonesPagina(QStringLiteral("sSBPai"), {&sSBPaiAdd, &sSBPaiModif, &sSBPaiDel, &sSBPaiAyuda});
    referencia(DBGrid_Idiomas, sRadioGOrdIdiomas, sRadioGMostrarIdiomas, "DBGrid_Idiomas", "sRadioGOrdIdiomas",
               "sRadioGMostrarIdiomas", kOrdenesIdiomas, kMostrarIdiomas, &ListasEntorno::setOrdenIdiomas,
               &ListasEntorno::setMostrarIdiomas);
    botonesPagina(QStringLiteral("sSBIdi"), {&sSBIdiAdd, &sSBIdiModif, &sSBIdiDel, &sSBIdiAyuda});

    // All four lists share the same add, modify, delete and help handlers, told apart only by the
    // TipoElemento each button carries.
    conectarLista(TipoElemento::Procedencias, sSBProAdd, sSBProModif, sSBProDel, sSBProAyuda);
    conectarLista(TipoElemento::Ubicaciones, sSBUbiAdd, sSBUbiModif, sSBUbiDel, sSBUbiAyuda);
    conectarLista(TipoElemento::Paises, sSBPaiAdd, sSBPaiModif, sSBPaiDel, sSBPaiAyuda);
    conectarLista(TipoElemento::Idiomas, sSBIdiAdd, sSBIdiModif, sSBIdiDel, sSBIdiAyuda);
}

namespace {

Dataset *listaDe(Catalogue &cat, TipoElemento t)
{
    // Any kind other than the three named falls to the locations list.
    TDM_TitAnd_PUIP &dm = *cat.DM_TitAnd_PUIP;
    switch (t) {
    case TipoElemento::Idiomas: return dm.Q_IDIOMAS;
    case TipoElemento::Paises: return dm.Q_PAISES;
    case TipoElemento::Procedencias: return dm.Q_PROCEDENCIA;
    default: return dm.Q_UBICACION;
    }
}

// The column a list is located by in the interface language, and the key of its rows.
QString columnaNombre(TipoElemento t)
{
    // Countries and languages are located by a name column chosen by the interface language, e.g.
    // columnaIdioma("NOMPAIS", idiomaActual()); origins and locations by their single name column.
    switch (t) {
    case TipoElemento::Idiomas: return columnaIdioma(QStringLiteral("NOMIDIOMA"), idiomaActual());
    case TipoElemento::Paises: return columnaIdioma(QStringLiteral("NOMPAIS"), idiomaActual());
    case TipoElemento::Procedencias: return QStringLiteral("PROCEDENCIA");
    default: return QStringLiteral("UBICACION");
    }
}

QString columnaClave(TipoElemento t)
{
    // Countries and languages identify rows by a fixed column that does not follow the interface
    // language; origins and locations use their name column as the key.
    switch (t) {
    case TipoElemento::Idiomas: return QStringLiteral("NOMIDIOMACAS");
    case TipoElemento::Paises: return QStringLiteral("NOMPAISCAS");
    default: return columnaNombre(t);
    }
}

QString paginaAyuda(TipoElemento t)
{
    // Help pages exist in English and Spanish; any interface language other than English gets the
    // Spanish page.
    const bool ing = idiomaActual() == IdiomaIng;
    switch (t) {
    case TipoElemento::Idiomas: return ing ? QStringLiteral("Control of languages.htm") : QStringLiteral("Control de Idiomas.htm");
    case TipoElemento::Paises: return ing ? QStringLiteral("Control of countries.htm") : QString::fromUtf8("Control de países.htm");
    case TipoElemento::Procedencias:
        return ing ? QStringLiteral("Control of origins.htm") : QStringLiteral("Control de procedencias.htm");
    default: return ing ? QStringLiteral("Control of locations.htm") : QStringLiteral("Control de ubicaciones.htm");
    }
}

} // namespace

void PanelLibreria::conectarLista(TipoElemento tipo, QPushButton *add, QPushButton *modif, QPushButton *del, QPushButton *ayuda)
{
    // The lambdas capture `tipo` by value, so each button keeps its own list kind; the help button
    // needs no panel state.
    connect(add, &QPushButton::clicked, this, [this, tipo] { anadir(tipo); });
    connect(modif, &QPushButton::clicked, this, [this, tipo] { modificar(tipo); });
    connect(del, &QPushButton::clicked, this, [this, tipo] { borrar(tipo); });
    connect(ayuda, &QPushButton::clicked, this, [tipo] { abrirAyuda(paginaAyuda(tipo)); });
}

void PanelLibreria::reconstruir(TipoElemento tipo)
{
    // Nothing to rebuild before enlazar has bound the lists.
    if (!m_listas)
        return;
    switch (tipo) {
    case TipoElemento::Idiomas: m_listas->reconstruirIdiomas(); break;
    case TipoElemento::Paises: m_listas->reconstruirPaises(); break;
    case TipoElemento::Procedencias: m_listas->reconstruirProcedencias(); break;
    default: m_listas->reconstruirUbicaciones(); break;
    }
}

// The adding window; the list, in its order and filter, then shows the last one saved.
void PanelLibreria::anadir(TipoElemento tipo)
{
    // The add window is an optional hook; when none is registered the button does nothing.
    const auto abrir = ventanas().anadirElemento;
    if (!abrir)
        return;
    const QString nombre = abrir(window(), m_cat, tipo);
    // An empty name means nothing was saved, so the list is left as it was.
    if (!m_listas || nombre.isEmpty())
        return;
    // Rebuild before locate, so the new row exists in the list's current order and filter.
    // habilitarListas follows because the list may have just gained its first row, which enables
    // modify and delete.
    ui::protegido(this, QStringLiteral("Tomeo"), [&] {
        reconstruir(tipo);
        listaDe(m_cat, tipo)->locate(columnaNombre(tipo), nombre);
        habilitarListas();
        refrescar();
    });
}

// The selected row's window; the rename shows in the list and in every list
// whose rows carry the name.
void PanelLibreria::modificar(TipoElemento tipo)
{
    // The key comes from the list's current row; an empty key, as with an empty list, stops before
    // any window opens.
    const QString clave = valorActual(listaDe(m_cat, tipo), columnaClave(tipo)).toString();
    if (clave.isEmpty())
        return;
    const QString nuevo = modificarListaReferencia(window(), m_cat, tipo, clave);
    if (!m_listas || nuevo.isEmpty())
        return;
    ui::protegido(this, QStringLiteral("Tomeo"), [&] {
        // The list is rebuilt and the cursor is put back on the renamed row by its new name in the
        // display column.
        reconstruir(tipo);
        listaDe(m_cat, tipo)->locate(columnaNombre(tipo), nuevo);
        // A renamed country changes what the author and editorial lists show, so those two are
        // rebuilt; any other kind rebuilds the books list instead.
        if (tipo == TipoElemento::Paises) {
            m_listas->reconstruirElemento(ElementKind::Autor);
            m_listas->reconstruirElemento(ElementKind::Editorial);
        } else {
            m_listas->reconstruirLibrosTrasEdicion();
        }
        refrescar();
    });
}

// Refused at once while the stored counters say the element is used.
void PanelLibreria::borrar(TipoElemento tipo)
{
    const QString clave = valorActual(listaDe(m_cat, tipo), columnaClave(tipo)).toString();
    if (clave.isEmpty())
        return;
    // A false return leaves every list untouched.
    if (!borrarListaReferencia(window(), m_cat, tipo, clave))
        return;
    ui::protegido(this, QStringLiteral("Tomeo"), [&] {
        // No locate follows, since the deleted row no longer exists; habilitarListas may now
        // disable modify and delete if the list emptied.
        reconstruir(tipo);
        habilitarListas();
        refrescar();
    });
}

void PanelLibreria::enlazar(ListasEntorno *listas)
{
    // Binding the lists lets the order and show handlers, reconstruir and refrescar act; all of
    // them return early while this is null.
    m_listas = listas;
    const auto der = Qt::AlignRight | Qt::AlignVCenter;
    const auto izq = Qt::AlignLeft | Qt::AlignVCenter;
    TDM_TitAnd_PUIP &dm = *m_cat.DM_TitAnd_PUIP;
    auto *mp = new DatasetModel(dm.Q_PROCEDENCIA, this);
    // Origins and locations get fixed columns here, with empty titles that retexto fills; the
    // count and percentage columns format through their statistic's pattern and align right.
    mp->setColumns({{"PROCEDENCIA", QString(), {}, izq}, {"NUMLIBROS", QString(), patron("PROCEDLIB", "NUMLIBROS"), der},
                    {"N_PORCNUMLIBROS", QString(), patron("PROCEDLIB", "N_PORCNUMLIBROS"), der}});
    enlazarGrid(DBGrid_Procedencias, mp, dm.Q_PROCEDENCIA);
    auto *mu = new DatasetModel(dm.Q_UBICACION, this);
    mu->setColumns({{"UBICACION", QString(), {}, izq}, {"NUMLIBROS", QString(), patron("UBICLIB", "NUMLIBROS"), der},
                    {"N_PORCNUMLIBROS", QString(), patron("UBICLIB", "N_PORCNUMLIBROS"), der}});
    enlazarGrid(DBGrid_Ubicaciones, mu, dm.Q_UBICACION);
    // Countries and languages get models without columns; aplicarColumnas defines theirs, because
    // their name column depends on the interface language.
    enlazarGrid(DBGrid_Paises, new DatasetModel(dm.Q_PAISES, this), dm.Q_PAISES);
    enlazarGrid(DBGrid_Idiomas, new DatasetModel(dm.Q_IDIOMAS, this), dm.Q_IDIOMAS);
}

void PanelLibreria::aplicarColumnas()
{
    const int idi = idiomaActual();
    const auto der = Qt::AlignRight | Qt::AlignVCenter;
    const auto izq = Qt::AlignLeft | Qt::AlignVCenter;
    // Both lists' name columns follow the interface language, e.g. columnaIdioma("NOMPAIS", idi).
    // A grid with no DatasetModel yet, as before enlazar, is left alone.
    if (auto *m = qobject_cast<DatasetModel *>(DBGrid_Paises->model()))
        m->setColumns({{columnaIdioma("NOMPAIS", idi), tr("País"), {}, izq},
                       {"NUMTOTAUT", tr("Autores"), patron("PAISES", "NUMTOTAUT"), der},
                       {"N_PORCTOTAUT", "%", patron("PAISES", "N_PORCTOTAUT"), der},
                       {"NUMTOTEDI", tr("Editoriales"), patron("PAISES", "NUMTOTEDI"), der},
                       {"N_PORCTOTEDI", "%", patron("PAISES", "N_PORCTOTEDI"), der}});
    if (auto *m = qobject_cast<DatasetModel *>(DBGrid_Idiomas->model()))
        m->setColumns({{columnaIdioma("NOMIDIOMA", idi), tr("Idioma"), {}, izq},
                       {"NUMTOTVOL", tr("Volúmenes"), patron("IDIOMAS", "NUMTOTVOL"), der},
                       {"N_PORCTOTVOL", "%", patron("IDIOMAS", "N_PORCTOTVOL"), der}});
}

void PanelLibreria::mostrarPagina(int pagina)
{
    // Out-of-range pages are clamped, e.g. 7 shows page 3 (languages) and -1 shows page 0. retexto
    // follows because the title text depends on the current page.
    Stack_Libreria->setCurrentIndex(qBound(0, pagina, 3));
    retexto();
}

void PanelLibreria::retexto()
{
    // Page 0 is the tab set built first in the constructor; tabs 0 to 3 are totals, economy,
    // origins and locations in that order.
    auto *tabs = qobject_cast<QTabWidget *>(Stack_Libreria->widget(0));
    tabs->setTabText(0, tr(" Totales "));
    tabs->setTabText(1, tr(" Economía "));
    tabs->setTabText(2, tr(" Procedencias "));
    tabs->setTabText(3, tr(" Ubicaciones "));
    tabs->setTabText(tabs->indexOf(PanelGraf), tr(" Gráficos "));
    PanelGraf->retexto();
    // Eleven captions in the order of TotalesLib and of the totals table in refrescar. The loop
    // runs over TotalesLib's size and indexes this array, so both must keep the same length and
    // order.
    const QString tot[] = {tr("Libros:"), tr("Temas:"), tr("Colecciones:"), tr("Clasificaciones:"), tr("Grupos:"),
                           tr("Autores:"), tr("Editoriales:"), tr("Procedencias:"), tr("Ubicaciones:"), tr("Idiomas:"),
                           tr("Países:")};
    if (auto *form = qobject_cast<QFormLayout *>(TotalesLib[0]->parentWidget()->layout()))
        for (int i = 0; i < int(TotalesLib.size()); ++i)
            if (auto *l = qobject_cast<QLabel *>(form->labelForField(TotalesLib[i])))
                l->setText(tot[i]);
    // The title follows the page order of the stack; page 3 and anything past it use the languages
    // title.
    switch (Stack_Libreria->currentIndex()) {
    case 0: Label_TituloLibreria->setText(tr("Gestión y mantenimiento de los datos de librería")); break;
    case 1: Label_TituloLibreria->setText(tr("Datos globales de todos los entornos")); break;
    case 2: Label_TituloLibreria->setText(tr("Gestión y mantenimiento de países")); break;
    default: Label_TituloLibreria->setText(tr("Gestión y mantenimiento de idiomas")); break;
    }
    textosRadios(RadioGOrdCalifGlobales, {tr("Calificación     "), tr("Número de títulos")});
    textosRadios(sRadioGOrdProc, {tr("Por nombre"), tr("Por número de libros")});
    for (QPushButton *b : {sSBProAdd, sSBUbiAdd, sSBPaiAdd, sSBIdiAdd})
        b->setText(tr("Añadir"));
    for (QPushButton *b : {sSBProModif, sSBUbiModif, sSBPaiModif, sSBIdiModif})
        b->setText(tr("Modificar"));
    for (QPushButton *b : {sSBProDel, sSBUbiDel, sSBPaiDel, sSBIdiDel})
        b->setText(tr("Eliminar"));
    for (QPushButton *b : {sSBProAyuda, sSBUbiAyuda, sSBPaiAyuda, sSBIdiAyuda})
        b->setText(tr("Ayuda"));
    textosRadios(sRadioGOrdUbic, {tr("Por nombre"), tr("Por número de libros")});
    textosRadios(sRadioGOrdPaises, {tr("Por nombre"), tr("Por número de autores"), tr("Por número de editoriales")});
    textosRadios(sRadioGMostrarPaises, {tr("Todos"), tr("Con autores"), tr("Con editoriales"), tr("Con autores y editoriales")});
    textosRadios(sRadioGOrdIdiomas, {tr("Por nombre"), tr("Por número de volúmenes")});
    textosRadios(sRadioGMostrarIdiomas, {tr("Con volúmenes"), tr("Todos"), tr("Sin volúmenes")});
    // The radios are checked from the lists' current order and show choices; before enlazar they
    // keep whatever state they had.
    if (m_listas) {
        marcar(sRadioGOrdProc, m_listas->ordenProcedencias());
        marcar(sRadioGOrdUbic, m_listas->ordenUbicaciones());
        marcar(sRadioGOrdPaises, m_listas->ordenPaises());
        marcar(sRadioGMostrarPaises, m_listas->mostrarPaises());
        marcar(sRadioGOrdIdiomas, m_listas->ordenIdiomas());
        marcar(sRadioGMostrarIdiomas, m_listas->mostrarIdiomas());
    }
    // Only the titles change here, since enlazar defined these columns; countries and languages
    // get their titles in aplicarColumnas.
    if (auto *m = qobject_cast<DatasetModel *>(DBGrid_Procedencias->model())) {
        m->setColumnTitle(0, tr("Procedencia"));
        m->setColumnTitle(1, tr("Libros"));
        m->setColumnTitle(2, QStringLiteral("%"));
    }
    if (auto *m = qobject_cast<DatasetModel *>(DBGrid_Ubicaciones->model())) {
        m->setColumnTitle(0, tr("Ubicación"));
        m->setColumnTitle(1, tr("Libros"));
        m->setColumnTitle(2, QStringLiteral("%"));
    }
    // Refilling the values also reads the rating names again in the new interface language.
    refrescar();
}

void PanelLibreria::habilitarListas()
{
    // Counters are read from the first row of the general books table; an empty table disables
    // modify, delete and order for both lists.
    Dataset &lib = *m_cat.DM_TitAnd_PUIP->T_LIBGEN;
    lib.first();
    const bool pro = lib.recordCount() > 0 && lib.fieldByName("N_PROCEDENCIAS").asInteger() > 0;
    const bool ubi = lib.recordCount() > 0 && lib.fieldByName("N_UBICACIONES").asInteger() > 0;
    // The add buttons stay enabled; only the actions on an existing row and reordering depend on
    // the list having entries.
    for (QWidget *w : std::initializer_list<QWidget *>{sSBProModif, sSBProDel})
        w->setEnabled(pro);
    for (QAbstractButton *b : sRadioGOrdProc->buttons())
        b->setEnabled(pro);
    for (QWidget *w : std::initializer_list<QWidget *>{sSBUbiModif, sSBUbiDel})
        w->setEnabled(ubi);
    for (QAbstractButton *b : sRadioGOrdUbic->buttons())
        b->setEnabled(ubi);
    // Countries and languages: a row to act on.
    TDM_TitAnd_PUIP &dm = *m_cat.DM_TitAnd_PUIP;
    // Countries and languages check their own datasets instead: present, open and holding at least
    // one row.
    const bool pai = dm.Q_PAISES && dm.Q_PAISES->isActive() && !dm.Q_PAISES->isEmpty();
    const bool idi = dm.Q_IDIOMAS && dm.Q_IDIOMAS->isActive() && !dm.Q_IDIOMAS->isEmpty();
    for (QWidget *w : std::initializer_list<QWidget *>{sSBPaiModif, sSBPaiDel})
        w->setEnabled(pai);
    for (QWidget *w : std::initializer_list<QWidget *>{sSBIdiModif, sSBIdiDel})
        w->setEnabled(idi);
}

void PanelLibreria::refrescar()
{
    // Nothing is shown before enlazar; the economy, countries, languages and global panels are
    // refreshed together with the totals.
    if (!m_listas)
        return;
    for (PanelCifras *p : std::initializer_list<PanelCifras *>{PanelEco, PanelPai, PanelIdi})
        p->refrescar();
    PanelGlobales->refrescar();
    // Each total is a table name and a counter column, in the order of the captions in retexto,
    // e.g. {"TEMGEN", "N_TEMAS"} reads N_TEMAS from the dataset named "T_TEMGEN".
    static const std::pair<const char *, const char *> totales[] = {
        {"LIBGEN", "N_VOLUMENES"}, {"TEMGEN", "N_TEMAS"}, {"COLGEN", "N_COLECCIONES"}, {"CLAGEN", "N_CLASIFICACIONES"},
        {"GRUGEN", "N_GRU"}, {"AUTGEN", "N_AUTORES"}, {"EDIGEN", "N_EDITORIALES"}, {"LIBGEN", "N_PROCEDENCIAS"},
        {"LIBGEN", "N_UBICACIONES"}, {"IDIGEN", "N_TOTIDI"}, {"PAISGEN", "N_TOTPAISES"}};
    // Looks the dataset up by name in three data modules in turn; the first one holding it wins,
    // and nullptr means none has it.
    auto gen = [this](const char *table) -> Dataset * {
        const QString n = QStringLiteral("T_") + QLatin1String(table);
        for (DataModuleBase *dm : std::initializer_list<DataModuleBase *>{m_cat.DM_TitAnd_PUIP, m_cat.DMTemColCla, m_cat.DMTomeo})
            if (Dataset *d = dm->dataset(n))
                return d;
        return nullptr;
    };
    for (int i = 0; i < int(TotalesLib.size()); ++i) {
        Dataset *d = gen(totales[i].first);
        QString v;
        // A missing, closed or empty dataset, or one lacking the column, leaves the label empty
        // rather than showing an old figure.
        if (d && d->isActive() && d->recordCount() > 0 && d->hasField(QLatin1String(totales[i].second))) {
            d->first();
            v = FormatearMiles(d->fieldByName(QLatin1String(totales[i].second)).asInteger());
        }
        TotalesLib[i]->setText(v);
    }

    // Ratings: fixed order, or by number of titles (largest first, ties in the fixed order).
    static const char *const cuentas[] = {"N_OBRAMAESTRA", "N_EXCELENTE", "N_BUENO", "N_INTERESANTE",
                                          "N_REGULAR", "N_MEDIOCRE", "N_MALO", "N_INDIFERENTE"};
    // Rating names as the catalogue keeps them, in the interface language.
    std::array<QString, 8> nombres;
    // Each rating row names its slot by NUMCALIFICACION; numbers outside 0..7 are ignored and
    // slots with no row keep an empty name.
    if (Dataset *cal = m_cat.DMTomeo->T_CALIFICACIONES; cal && cal->isActive()) {
        const QString col = columnaIdioma(QStringLiteral("NOMCAL"), idiomaActual());
        for (int row = 0; row < cal->recordCount(); ++row) {
            const int num = cal->valueAt(row, QStringLiteral("NUMCALIFICACION")).toInt();
            if (num >= 0 && num < 8)
                nombres[num] = cal->valueAt(row, col).toString();
        }
    }
    Dataset &lib = *m_cat.DM_TitAnd_PUIP->T_LIBGEN;
    lib.first();
    const bool hayLib = lib.recordCount() > 0;
    // The title-order choice is enabled only when at least one book carries a rating; with none,
    // the rows stay in the fixed order.
    const bool conCalif = hayLib && lib.fieldByName("N_LIBROSWITHCALIF").asInteger() >= 1;
    for (QAbstractButton *b : RadioGOrdCalifGlobales->buttons())
        b->setEnabled(conCalif);
    // When no radio is checked yet, the fixed order is checked, so checkedId below reads 0 on the
    // first fill.
    if (!RadioGOrdCalifGlobales->checkedButton())
        marcar(RadioGOrdCalifGlobales, 0);
    std::array<int, 8> orden{0, 1, 2, 3, 4, 5, 6, 7};
    std::array<int, 8> n{};
    // Counts are zero when the books table is empty.
    for (int i = 0; i < 8; ++i)
        n[i] = hayLib ? lib.fieldByName(QLatin1String(cuentas[i])).asInteger() : 0;
    // orden maps each displayed row to a rating slot; the initial identity keeps the fixed order.
    if (conCalif && RadioGOrdCalifGlobales->checkedId() == 1)
        orden = OrdenarCalificaciones(n);
    for (int fila = 0; fila < 8; ++fila) {
        // Name, count and percentage all come from slot r, so a reordered row keeps its three
        // cells together.
        const int r = orden[fila];
        FilasCalif[fila][0]->setText(nombres[r]);
        FilasCalif[fila][1]->setText(FormatearMiles(n[r]));
        // The percentage column is derived from the count's name, e.g. "N_EXCELENTE" drops its
        // "N_" and becomes "N_PORCEXCELENTE".
        const QString porc = QStringLiteral("N_PORC") + QLatin1String(cuentas[r]).mid(2);
        // The pattern is chosen per value by FormatoPorcentaje; with no books the cell is empty.
        FilasCalif[fila][2]->setText(hayLib ? textoPorcentajeActual(lib.fieldByName(porc).asFloat()) + QStringLiteral(" %") : QString());
    }
    // The charts follow the same figures and the same rating order.
    PanelGraf->setCalificacionesPorNumero(conCalif && RadioGOrdCalifGlobales->checkedId() == 1);
    PanelGraf->invalidar();
}

} // namespace tomeo
