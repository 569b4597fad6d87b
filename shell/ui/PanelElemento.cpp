/*
 * Builds the panel of one element kind: a caption with the kind's total, radio buttons for the
 * list order, the element grid with a quick filter above it, a grid of the current element's
 * titles, detail labels for the element and for the current title, "Ir a" buttons and an
 * advanced-search strip, plus small helpers shared with other panels. The constructor only builds
 * widgets and object names. enlazar then attaches the models, the quick filter and the
 * ListasEntorno, and retexto sets the translated texts. refrescar and refrescarTitulo fill the
 * labels from the current rows of the kind's datasets, and both do nothing until enlazar has run
 * or while the kind's list is still waiting. EtiquetaValor is the label for detail values: it
 * wraps, and when the text is too tall it elides it and shows the full text as a tooltip.
 */
#include "shell/ui/PanelElemento.h"

#include "kit/CampoFiltro.h"
#include "kit/Dialogs.h"
#include "kit/Grids.h"
#include "search/FiltroRapido.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/DatasetModel.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "catalogue_db/Numbering.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace tomeo {

namespace {

// Index into the per-kind tables below, into irA and into the search texts of refrescarBusqueda,
// so each table's entries must follow ElementKind's order.
int ik(ElementKind k) { return static_cast<int>(k); }

// The texts that name the kind, by ElementKind.
constexpr const char *kCaptions[] = {QT_TRANSLATE_NOOP("tomeo::TF_Main", "Temas (%1)"),
                                     QT_TRANSLATE_NOOP("tomeo::TF_Main", "Colecciones (%1)"),
                                     QT_TRANSLATE_NOOP("tomeo::TF_Main", "Clasificaciones (%1)"),
                                     QT_TRANSLATE_NOOP("tomeo::TF_Main", "Grupos (%1)"),
                                     QT_TRANSLATE_NOOP("tomeo::TF_Main", "Autores (%1)"),
                                     QT_TRANSLATE_NOOP("tomeo::TF_Main", "Editoriales (%1)")};
// %1 is filled in refrescar with the current row's NUMEROTOTTIT.
constexpr const char *kLineas[] = {QT_TRANSLATE_NOOP("tomeo::TF_Main", "El tema tiene %1 títulos asignados"),
                                   QT_TRANSLATE_NOOP("tomeo::TF_Main", "La colección tiene %1 libros asignados"),
                                   QT_TRANSLATE_NOOP("tomeo::TF_Main", "La clasificación tiene %1 títulos asignados"),
                                   QT_TRANSLATE_NOOP("tomeo::TF_Main", "El grupo tiene %1 títulos asignados"),
                                   QT_TRANSLATE_NOOP("tomeo::TF_Main", "El autor tiene %1 títulos en la biblioteca"),
                                   QT_TRANSLATE_NOOP("tomeo::TF_Main", "La editorial tiene %1 libros en la biblioteca")};
// Texts of the irA buttons, set in retexto; the entry for the panel's own kind is never used,
// since that slot has no button.
constexpr const char *kIrA[] = {QT_TRANSLATE_NOOP("tomeo::TF_Main", "Ir a tema"),
                                QT_TRANSLATE_NOOP("tomeo::TF_Main", "Ir a colección"),
                                QT_TRANSLATE_NOOP("tomeo::TF_Main", "Ir a clasificación"),
                                QT_TRANSLATE_NOOP("tomeo::TF_Main", "Ir a grupo"),
                                QT_TRANSLATE_NOOP("tomeo::TF_Main", "Ir a autor"),
                                QT_TRANSLATE_NOOP("tomeo::TF_Main", "Ir a editorial")};

} // namespace

// Authors and editorials come from DMTomeo, the other kinds from DMTemColCla by kind; callers use
// the returned set's query, titles and gen datasets.
ElementDatasets &datosElemento(Catalogue &cat, ElementKind k)
{
    if (k == ElementKind::Autor)
        return cat.DMTomeo->Aut;
    if (k == ElementKind::Editorial)
        return cat.DMTomeo->Edi;
    return cat.DMTemColCla->of(k);
}

// A plain label whose text the mouse can select.
QLabel *nuevaEtiqueta(const QString &name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

namespace {

// Value label for the detail area: wrapped, top-left aligned, and elided on its last visible line
// when it does not fit its height.
class EtiquetaValor : public QLabel
{
public:
    explicit EtiquetaValor(QWidget *parent) : QLabel(parent)
    {
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    // Lines the text wraps to at a width. Laid out here rather than asked of
    // heightForWidth(): a selectable label's text control asks for another paint
    // each time its width is set, so asking from a paint would never rest.
    int lineas(int ancho) const
    {
        QTextLayout capa(text(), font());
        QTextOption o;
        o.setWrapMode(QTextOption::WordWrap);
        capa.setTextOption(o);
        int n = 0;
        capa.beginLayout();
        for (QTextLine l = capa.createLine(); l.isValid(); l = capa.createLine()) {
            l.setLineWidth(ancho);
            ++n;
        }
        capa.endLayout();
        return n;
    }

    // One line of a few characters: the text never widens its column.
    QSize minimumSizeHint() const override
    {
        const QMargins m = contentsMargins();
        return {fontMetrics().averageCharWidth() * 4 + m.left() + m.right(), fontMetrics().height() + m.top() + m.bottom()};
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        // Too tall when the wrapped lines need more than the height plus one leading. Example: 3
        // lines at 16 px spacing need 48 px; with a 40 px content height and zero leading, the
        // text is cut.
        const bool cortada = !text().isEmpty() && lineas(contentsRect().width()) * fontMetrics().lineSpacing() >
                                                      contentsRect().height() + fontMetrics().leading();
        // The tooltip is touched only when the cut state changes; the current state is read back
        // by comparing the tooltip with the text.
        if (cortada != (toolTip() == text()))
            setToolTip(cortada ? text() : QString());
        // When the text fits, the default painting keeps mouse selection working.
        if (!cortada) {
            QLabel::paintEvent(e);
            return;
        }
        const QRect r = contentsRect();
        const QFontMetrics fm = fontMetrics();
        QTextLayout capa(text(), font());
        QTextOption o;
        o.setWrapMode(QTextOption::WordWrap);
        capa.setTextOption(o);
        QList<QTextLine> lineas;
        capa.beginLayout();
        for (QTextLine l = capa.createLine(); l.isValid(); l = capa.createLine()) {
            l.setLineWidth(r.width());
            l.setPosition(QPointF(0, lineas.size() * fm.lineSpacing()));
            lineas << l;
        }
        capa.endLayout();
        const int caben = qBound(1, r.height() / fm.lineSpacing(), int(lineas.size()));
        QPainter p(this);
        // The painting bypasses QLabel, so the pen is taken from the palette, using the disabled
        // group when the label is disabled.
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        for (int i = 0; i < caben - 1; ++i)
            lineas[i].draw(&p, r.topLeft());
        // The last visible line shows all the remaining text with its whitespace collapsed, elided
        // at the right to the width.
        const QString resto = text().mid(lineas[caben - 1].textStart()).simplified();
        p.drawText(QRect(r.left(), r.top() + (caben - 1) * fm.lineSpacing(), r.width(), fm.lineSpacing()),
                   Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(resto, Qt::ElideRight, r.width()));
    }
};

} // namespace

// Same selection flags as nuevaEtiqueta, but with EtiquetaValor's eliding; the panel uses it for
// every detail value.
QLabel *nuevaEtiquetaValor(const QString &name, QWidget *parent)
{
    auto *l = new EtiquetaValor(parent);
    l->setObjectName(name);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QPushButton *nuevoBoton(const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    return b;
}

// No current row gives an empty list. NUMAUTORES is clamped to 0..15 and NOMAUTOR1..n are read: 3
// reads three names, 20 reads fifteen, and a negative count reads none.
QStringList autoresDe(Dataset &ds)
{
    QStringList r;
    if (ds.recNo() < 0)
        return r;
    const int n = qBound(0, ds.fieldByName("NUMAUTORES").asInteger(), 15);
    for (int i = 1; i <= n; ++i)
        r << ds.fieldByName(QStringLiteral("NOMAUTOR%1").arg(i)).asString();
    return r;
}

// An invalid date or the empty-date marker gives an empty text; any other date is shown as
// dd/MM/yyyy.
QString fechaTexto(Dataset &ds, const char *field)
{
    const QDateTime d = ds.fieldByName(field).asDateTime();
    return !d.isValid() || esFechaVacia(d) ? QString() : d.toString(QStringLiteral("dd/MM/yyyy"));
}

// Object names are built from the kind's abrev and claveAviso; the texts wait for retexto and the
// data for enlazar.
PanelElemento::PanelElemento(Catalogue &cat, ElementKind k, QWidget *parent) : QWidget(parent), kind(k), m_cat(cat)
{
    const QString a = QString::fromLatin1(descriptor(k).abrev);
    const QString pl = QString::fromLatin1(descriptor(k).claveAviso);
    setObjectName(QStringLiteral("Panel_") + pl);
    auto *v = new QVBoxLayout(this);
    caption = nuevaEtiqueta(QStringLiteral("Label_Caption") + a, this);
    v->addWidget(caption);
    auto *radios = new QHBoxLayout;
    orden = new QButtonGroup(this);
    orden->setObjectName(QStringLiteral("sRadioGGrid") + a);
    // One radio per order, with the order number as its button id. A click asks ListasEntorno to
    // reorder the kind's list, is ignored before enlazar, and leaves the focus on the grid.
    for (int i = 0; i < kOrdenesElemento; ++i) {
        auto *r = new QRadioButton(this);
        r->setObjectName(QStringLiteral("sRadioGGrid%1%2").arg(a).arg(i));
        orden->addButton(r, i);
        radios->addWidget(r);
    }
    radios->addStretch(1);
    v->addLayout(radios);
    connect(orden, &QButtonGroup::idClicked, this, [this](int id) {
        if (!m_listas)
            return;
        m_listas->setOrdenElemento(kind, id);
        grid->setFocus();
    });

    // Two toggles enlarge either grid over the detail area and back.
    auto *toggles = new QHBoxLayout;
    ampliar = new QToolButton(this);
    ampliar->setObjectName(QStringLiteral("SB_AmpliarGrid") + a);
    ampliarTitulos = new QToolButton(this);
    ampliarTitulos->setObjectName(QStringLiteral("SB_AmpliarGridTit") + a);
    for (QToolButton *b : {ampliar, ampliarTitulos}) {
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    }
    toggles->addWidget(ampliar);
    toggles->addStretch(3);
    toggles->addWidget(ampliarTitulos);
    toggles->addStretch(2);
    v->addLayout(toggles);
    // A toggle maps to an ampliarGrid mode: 1 enlarges the element grid, 2 the titles grid, and
    // unchecking either gives 0, both grids back.
    connect(ampliar, &QToolButton::toggled, this, [this](bool on) { ampliarGrid(on ? 1 : 0); });
    connect(ampliarTitulos, &QToolButton::toggled, this, [this](bool on) { ampliarGrid(on ? 2 : 0); });

    auto *grids = new QHBoxLayout;
    grid = nuevoGrid(QStringLiteral("DBGrid_") + pl, this);
    gridTitulos = nuevoGrid(QStringLiteral("DBGrid_%1Titulos").arg(pl), this);
    // The quick filter sits right above the element grid it narrows.
    filtro = new CampoFiltro(QStringLiteral("Filtro_") + pl, this);
    filtro->setLista(grid);
    cuentaFiltro = nuevaEtiqueta(QStringLiteral("Label_CuentaFiltro") + a, this);
    // Hidden until the quick filter is active; the cuenta function in enlazar shows it.
    cuentaFiltro->hide();
    auto *caja = new QHBoxLayout;
    caja->addWidget(filtro, 1);
    caja->addWidget(cuentaFiltro);
    auto *lista = new QVBoxLayout;
    lista->addLayout(caja);
    lista->addWidget(grid, 1);
    // The element column and the titles grid share the width 3 to 2.
    grids->addLayout(lista, 3);
    grids->addWidget(gridTitulos, 2);
    v->addLayout(grids, 1);
    linea = nuevaEtiqueta(QStringLiteral("Label_Linea") + a, this);
    v->addWidget(linea);

    detalle = new QWidget(this);
    detalle->setObjectName(QStringLiteral("Panel_Detalle") + a);
    auto *det = new QGridLayout(detalle);
    det->setContentsMargins(0, 0, 0, 0);
    // Twelve values in six rows: i % 6 is the row and i / 6 picks the pair of columns. Example:
    // titEditorial is i = 7, so row 1, with its caption in column 2 and its value in column 3. The
    // captions are left blank here; retexto finds them again by position.
    QLabel **labels[] = {&nombre, &fecha, &notas, &titNombre, &titNumAutores, &titAutores,
                         &titConte, &titEditorial, &titTema, &titColeccion, &titClasificacion, &titGrupo};
    int i = 0;
    for (QLabel **l : labels) {
        *l = nuevaEtiquetaValor(QStringLiteral("DBText_%1%2").arg(a).arg(i), detalle);
        det->addWidget(new QLabel(detalle), i % 6, (i / 6) * 2);
        det->addWidget(*l, i % 6, (i / 6) * 2 + 1);
        ++i;
    }
    // The values share the width; each stays in its column.
    det->setColumnStretch(1, 1);
    det->setColumnStretch(3, 1);
    v->addWidget(detalle);

    auto *bot = new QHBoxLayout;
    irTitulo = nuevoBoton(QStringLiteral("sBB_IrTit") + a, this);
    bot->addWidget(irTitulo);
    // One "Ir a" button per other kind, stored at irA[ik(o)]; the panel's own slot gets no button,
    // and retexto and refrescarTitulo skip empty slots.
    for (ElementKind o : kElementosPanel) {
        if (o == k)
            continue;
        auto *b = nuevoBoton(QStringLiteral("sBB_Ir%1%2").arg(QString::fromLatin1(descriptor(o).abrev), a), this);
        irA[ik(o)] = b;
        bot->addWidget(b);
    }
    // Only kinds whose descriptor has a title flag column get this button.
    if (descriptor(k).flagTitulo) {
        // Takes the current title out of the element (the kinds a title is assigned to).
        quitarTitulo = nuevoBoton(QStringLiteral("sBtn%1QuitarTit").arg(a), this);
        bot->addWidget(quitarTitulo);
    }
    // Only author and editorial panels get web and email labels; refrescar fills them only when
    // web exists.
    if (k == ElementKind::Autor || k == ElementKind::Editorial) {
        web = nuevaEtiqueta(QStringLiteral("LinkLabel_Web") + a, this);
        email = nuevaEtiqueta(QStringLiteral("LinkLabel_Email") + a, this);
        for (QLabel *l : {web, email}) {
            l->setTextFormat(Qt::RichText);
            // Rich-text links that open with the system handler when clicked.
            l->setTextInteractionFlags(Qt::TextBrowserInteraction);
            l->setOpenExternalLinks(true);
            v->addWidget(l);
        }
    }
    listaAutores = nuevoBoton(QStringLiteral("sBB_ListAut_") + a, this);
    bot->addWidget(listaAutores);
    bot->addStretch(1);
    // The active advanced search: what it found, its result and the way back to the general list.
    auto *busq = new QHBoxLayout;
    Panel_Busqueda = new QWidget(this);
    Panel_Busqueda->setObjectName(QStringLiteral("Panel_Busqueda") + a);
    auto *bv = new QVBoxLayout(Panel_Busqueda);
    bv->setContentsMargins(0, 0, 0, 0);
    Label_BusquedaActiva = nuevaEtiqueta(QStringLiteral("Label_BusquedaActiva") + a, Panel_Busqueda);
    Label_BusquedaCuenta = nuevaEtiqueta(QStringLiteral("Label_BusquedaCuenta") + a, Panel_Busqueda);
    bv->addWidget(Label_BusquedaActiva);
    bv->addWidget(Label_BusquedaCuenta);
    // The strip stays hidden and its buttons disabled until refrescarBusqueda finds an active
    // search.
    Panel_Busqueda->hide();
    sShowBusAva = nuevoBoton(QStringLiteral("sShowBusAva") + a, this);
    sDesactivarBusAva = nuevoBoton(QStringLiteral("sDesactivarBusAva") + a, this);
    sShowBusAva->setEnabled(false);
    sDesactivarBusAva->setEnabled(false);
    busq->addWidget(Panel_Busqueda, 1);
    busq->addWidget(sShowBusAva);
    busq->addWidget(sDesactivarBusAva);
    v->addLayout(busq);
    v->addLayout(bot);
}

void PanelElemento::refrescarBusqueda()
{
    if (!m_listas)
        return;
    const bool activa = m_listas->busquedaElementoActiva(kind);
    const int n = activa ? eds().query->unfilteredCount() : 0; // the search's own count, the quick filter aside
    sShowBusAva->setEnabled(activa);
    sDesactivarBusAva->setEnabled(activa);
    Panel_Busqueda->setVisible(activa);
    // A search that found nothing leaves nothing to order.
    for (QAbstractButton *b : orden->buttons())
        b->setEnabled(!activa || n > 0);
    if (!activa)
        return;
    // One row per kind, in ElementKind order: the "activated" line, and the noun that follows the
    // count.
    static const char *const lineas[][2] = {
        {QT_TRANSLATE_NOOP("tomeo::TF_Main", "Búsqueda avanzada de temas está activada."), QT_TRANSLATE_NOOP("tomeo::TF_Main", "temas en la búsqueda.")},
        {QT_TRANSLATE_NOOP("tomeo::TF_Main", "Búsqueda avanzada de colecciones está activada."),
         QT_TRANSLATE_NOOP("tomeo::TF_Main", "colecciones en la búsqueda.")},
        {QT_TRANSLATE_NOOP("tomeo::TF_Main", "Búsqueda avanzada de clasificaciones está activada."),
         QT_TRANSLATE_NOOP("tomeo::TF_Main", "clasificaciones en la búsqueda.")},
        {QT_TRANSLATE_NOOP("tomeo::TF_Main", "Búsqueda avanzada de grupos está activada."), QT_TRANSLATE_NOOP("tomeo::TF_Main", "grupos en la búsqueda.")},
        {QT_TRANSLATE_NOOP("tomeo::TF_Main", "Búsqueda avanzada de autores está activada."), QT_TRANSLATE_NOOP("tomeo::TF_Main", "autores en la búsqueda.")},
        {QT_TRANSLATE_NOOP("tomeo::TF_Main", "Búsqueda avanzada de editoriales está activada."),
         QT_TRANSLATE_NOOP("tomeo::TF_Main", "editoriales en la búsqueda.")},
    };
    Label_BusquedaActiva->setText(tr(lineas[ik(kind)][0]));
    Label_BusquedaCuenta->setText(tr("Han sido encontrados ") + FormatearMiles(n) + QLatin1Char(' ') + tr(lineas[ik(kind)][1]));
}

ElementDatasets &PanelElemento::eds() const { return datosElemento(m_cat, kind); }

// Must run before refrescar and refrescarTitulo do anything. The grid's columns are number,
// F_ALTA, name and NUMEROTOTTIT, with the numbers right-aligned; retexto and aplicarColumnas rely
// on these four indexes.
void PanelElemento::enlazar(ListasEntorno *listas)
{
    m_listas = listas;
    const auto der = Qt::AlignRight | Qt::AlignVCenter;
    const auto izq = Qt::AlignLeft | Qt::AlignVCenter;
    ElementDatasets &e = eds();
    const KindInfo &ki = kindInfo(e.kind);
    model = new DatasetModel(e.query, this);
    model->setColumns({{ki.numberColumn, QString(), {}, der}, {"F_ALTA", QString(), {}, izq},
                       {ki.nameColumn, QString(), {}, izq}, {"NUMEROTOTTIT", QString(), {}, der}});
    enlazarGrid(grid, model, e.query);
    // Fixed widths for the number and date columns.
    grid->setColumnWidth(0, 70);
    grid->setColumnWidth(1, 90);
    // The name takes the room left; the count of titles stays in sight.
    grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grid->setColumnWidth(3, 70);
    modelTitulos = new DatasetModel(e.titles, this);
    modelTitulos->setColumns({{"NOMTIT", QString(), {}, izq}});
    enlazarGrid(gridTitulos, modelTitulos, e.titles);
    // Its index is read when something is first typed: element lists are short.
    filtroRapido = new FiltroRapido(*e.query, e.kind, this);
    connect(filtro, &QLineEdit::textChanged, this, [this](const QString &t) {
        // Each edit of the field reaches the quick filter through ui::protegido, with the panel's
        // window as parent.
        ui::protegido(window(), QStringLiteral("Tomeo"), [&] { filtroRapido->setTexto(t); });
    });
    // The count shows only while the filter is active and the query is open and read; it compares
    // recordCount, the rows left by the filter, with unfilteredCount. It runs after each filtering
    // and after each model reset, so a reloaded list updates it too.
    auto cuenta = [this] {
        Dataset &q = *eds().query;
        const bool activo = filtroRapido->activo() && q.isActive() && !q.unread();
        cuentaFiltro->setVisible(activo);
        if (activo)
            cuentaFiltro->setText(CampoFiltro::textoCuenta(q.recordCount(), q.unfilteredCount()));
    };
    connect(filtroRapido, &FiltroRapido::aplicado, this, cuenta);
    connect(e.query, &Dataset::modelReset, this, cuenta);
}

// Moves the list to the row whose column holds the value. If the row is not found and a key filter
// narrows the list, clearing the field empties the quick filter through textChanged, and the
// search is tried once more on the whole list. The result is false when the row is not in the list
// at all.
bool PanelElemento::situar(const QString &columna, const QVariant &valor)
{
    Dataset &q = *eds().query;
    if (q.locate(columna, valor))
        return true;
    if (!q.keyFiltered())
        return false;
    filtro->clear();
    return q.locate(columna, valor);
}

void PanelElemento::retexto()
{
    const QString radios[] = {tr("Por número"), tr("Por nombre"), tr("Por fecha de alta"), tr("Por número de títulos")};
    for (int i = 0; i < kOrdenesElemento; ++i)
        orden->button(i)->setText(radios[i]);
    // The models exist only after enlazar, so their column titles wait for it.
    if (model) {
        model->setColumnTitle(0, tr("Número"));
        model->setColumnTitle(1, tr("Fecha"));
        model->setColumnTitle(2, tr("Nombre"));
        model->setColumnTitle(3, tr("Títulos"));
        modelTitulos->setColumnTitle(0, tr("Título"));
    }
    // Six kinds; slots with no button are skipped.
    for (int i = 0; i < 6; ++i)
        if (irA[i])
            irA[i]->setText(tr(kIrA[i]));
    irTitulo->setText(tr("Ir a título"));
    if (quitarTitulo)
        quitarTitulo->setText(tr("Quitar título"));
    listaAutores->setText(tr("Lista de autores"));
    sShowBusAva->setText(tr("Ver búsqueda"));
    sDesactivarBusAva->setText(tr("Desactivar búsqueda"));
    ampliar->setToolTip(tr("Ampliar la lista"));
    ampliarTitulos->setToolTip(tr("Ampliar la lista de títulos"));
    const QString det[] = {tr("Nombre:"), tr("Último contacto:"), tr("Notas:"), tr("Título:"), tr("Nº de autores:"),
                           tr("Autores:"), tr("Contenido en:"), tr("Editorial:"), tr("Tema:"), tr("Colección:"),
                           tr("Clasificación:"), tr("Grupo:")};
    // The captions are found again at the same grid positions the constructor used.
    if (auto *g = qobject_cast<QGridLayout *>(detalle->layout())) {
        for (int i = 0; i < 12; ++i)
            if (QLayoutItem *it = g->itemAtPosition(i % 6, (i / 6) * 2))
                if (auto *l = qobject_cast<QLabel *>(it->widget()))
                    l->setText(det[i]);
    }
    // Once linked, the panel is refilled so the texts built with tr, such as the count line,
    // follow the new language.
    if (m_listas) {
        refrescar();
        refrescarTitulo();
    }
}

// Opens the kind's counter dataset if needed and reads the total from its first row. Example: a
// total of 1234 gives "Temas (" + FormatearMiles(1234) + ")".
void PanelElemento::refrescarCaption()
{
    ElementDatasets &e = eds();
    if (!e.gen->isActive())
        e.gen->open();
    e.gen->first();
    const QString n = FormatearMiles(e.gen->fieldByName(kindInfo(e.kind).totalCounter).asInteger());
    caption->setText(tr(kCaptions[ik(kind)]).arg(n));
}

void PanelElemento::refrescar()
{
    // A list still waiting (its environment not shown yet) is not read for it.
    if (!m_listas || m_listas->elementoEnEspera(kind))
        return;
    ElementDatasets &e = eds();
    Dataset &q = *e.query;
    // recNo() < 0 means there is no current row, as in an empty list; every label is then cleared
    // and n is 0.
    const bool hay = q.recNo() >= 0;
    const int n = hay ? q.fieldByName("NUMEROTOTTIT").asInteger() : 0;
    nombre->setText(hay ? q.fieldByName(kindInfo(e.kind).nameColumn).asString() : QString());
    fecha->setText(hay ? fechaTexto(q, "F_UCONT") : QString());
    notas->setText(hay && q.hasField("NOTAS") ? q.fieldByName("NOTAS").asString() : QString());
    linea->setText(hay ? tr(kLineas[ik(kind)]).arg(n) : QString());
    if (web) {
        const bool aut = kind == ElementKind::Autor;
        const QString w = hay ? q.fieldByName(aut ? "WEBAUTOR" : "WEBEDITOR").asString().trimmed() : QString();
        const QString mail = hay ? q.fieldByName(aut ? "EMAILAUTOR" : "EMAILEDITOR").asString().trimmed() : QString();
        const QString url = w.contains(QLatin1String("://")) ? w : QStringLiteral("http://") + w;
        web->setText(w.isEmpty() ? QString() : QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), w.toHtmlEscaped()));
        email->setText(mail.isEmpty() ? QString()
                                      : QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(mail.toHtmlEscaped()));
        web->setEnabled(!w.isEmpty());
        email->setEnabled(!mail.isEmpty());
    }
    // With no titles, the title details are cleared now, because refrescarTitulo sees n == 0.
    if (n == 0)
        refrescarTitulo();
    refrescarBusqueda();
}

void PanelElemento::refrescarTitulo()
{
    if (!m_listas || m_listas->elementoEnEspera(kind))
        return;
    ElementDatasets &e = eds();
    Dataset &t = *e.titles;
    const int n = e.query->recNo() >= 0 ? e.query->fieldByName("NUMEROTOTTIT").asInteger() : 0;
    // Title details need titles on the element and an open titles dataset with a current row.
    const bool hay = n > 0 && t.isActive() && t.recNo() >= 0;
    auto f = [&](const char *name) { return hay ? t.fieldByName(name).asString() : QString(); };
    const QStringList autores = hay ? autoresDe(t) : QStringList();
    titNombre->setText(f("NOMTIT"));
    titNumAutores->setText(hay ? QString::number(autores.size()) : QString());
    titAutores->setText(autores.join(QStringLiteral(", ")));
    titConte->setText(f("NOMCONTE"));
    titEditorial->setText(f("EDITORIAL"));
    titTema->setText(f("TEMA"));
    titColeccion->setText(f("COLECCION"));
    titClasificacion->setText(f("CLASIFICACION"));
    titGrupo->setText(f("GRUPO"));
    // The authors list button is enabled only from four authors up.
    listaAutores->setEnabled(hay && autores.size() >= 4);
    irTitulo->setEnabled(hay);
    if (quitarTitulo)
        quitarTitulo->setEnabled(hay);
    // For kinds with a title flag, "Ir a" needs the title's flag to be "Si". For the editorial it
    // needs a non-empty EDITORIAL. For the rest it is on in a classifier panel, or when the title
    // has authors.
    const bool clasificador = descriptor(kind).flagTitulo != nullptr;
    for (ElementKind o : kElementosPanel) {
        QPushButton *b = irA[ik(o)];
        if (!b)
            continue;
        bool on = false;
        if (hay) {
            if (const char *flag = descriptor(o).flagTitulo)
                on = f(flag) == QLatin1String("Si");
            else if (o == ElementKind::Editorial)
                on = !f("EDITORIAL").isEmpty();
            else
                on = clasificador || !autores.isEmpty();
        }
        b->setEnabled(on);
    }
}

// opcion is clamped to 0..4, so 7 acts as 4. Rows: 0 shows all columns, 1 hides the number, 2
// hides the date, 3 hides both, and 4 shows only the name.
void PanelElemento::aplicarColumnas(int opcion)
{
    static const bool visibles[5][4] = {{true, true, true, true}, {false, true, true, true}, {true, false, true, true},
                                        {false, false, true, true}, {false, false, true, false}};
    const int o = qBound(0, opcion, 4);
    for (int c = 0; c < 4; ++c)
        grid->setColumnHidden(c, !visibles[o][c]);
}

// Mode 0 shows both grids and the details, 1 enlarges the element grid, and 2 the titles grid. The
// blockers stop setChecked from re-entering through toggled, and each icon shows restore while its
// button is checked.
void PanelElemento::ampliarGrid(int cual)
{
    const QSignalBlocker b1(ampliar), b2(ampliarTitulos);
    ampliar->setChecked(cual == 1);
    ampliarTitulos->setChecked(cual == 2);
    grid->setVisible(cual != 2);
    filtro->setVisible(cual != 2);
    cuentaFiltro->setVisible(cual != 2 && filtroRapido && filtroRapido->activo());
    gridTitulos->setVisible(cual != 1);
    detalle->setVisible(cual == 0);
    linea->setVisible(cual == 0);
    for (QToolButton *t : {ampliar, ampliarTitulos})
        t->setIcon(style()->standardIcon(t->isChecked() ? QStyle::SP_TitleBarNormalButton : QStyle::SP_TitleBarMaxButton));
}

} // namespace tomeo
