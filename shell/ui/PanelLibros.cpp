/*
 * Builds and keeps current the books panel: a titles grid fed by a DatasetModel over the
 * catalogue's titles dataset, a quick filter box above it, a form with the current title's data,
 * go-to and view buttons, an information line and the filter bar. The constructor only lays out
 * widgets; enlazar must run before the grid, the order choice, the quick filter or any refresh
 * does anything, since those read m_listas and m_model. Afterwards refrescar follows the current
 * row through titleScrolled, refrescarCaption follows each applied quick filter, and
 * refrescarFiltro and retexto are called from outside when the list's filter or the language
 * changes.
 */
#include "shell/ui/PanelLibros.h"

#include "kit/CampoFiltro.h"
#include "kit/Dialogs.h"
#include "kit/Grids.h"
#include "search/FiltroRapido.h"
#include "shell/Habilitacion.h"
#include "shell/ui/PanelElemento.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/DatasetModel.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "catalogue_db/Numbering.h"
#include "languages/Idioma.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace tomeo {

PanelLibros::PanelLibros(Catalogue &cat, QWidget *parent) : QWidget(parent), m_cat(cat)
{
    setObjectName("Panel_Libros");
    auto *v = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    Label_CaptionLib = nuevaEtiqueta("Label_CaptionLib", this);
    Label_NumLib = nuevaEtiqueta("Label_NumLib", this);
    top->addWidget(Label_CaptionLib, 1);
    top->addWidget(Label_NumLib);
    v->addLayout(top);

    auto *radios = new QHBoxLayout;
    sRadioGGridTit = new QButtonGroup(this);
    sRadioGGridTit->setObjectName("sRadioGGridTit");
    for (int i = 0; i < kOrdenesLibros; ++i) {
        auto *r = new QRadioButton(this);
        r->setObjectName(QStringLiteral("sRadioGGridTit%1").arg(i));
        sRadioGGridTit->addButton(r, i);
        radios->addWidget(r);
    }
    radios->addStretch(1);
    v->addLayout(radios);
    // Changing the order rebuilds the list, so the current title's number is kept first and found
    // again after, leaving the same title selected; with no current row nothing is relocated.
    // Clicks before enlazar are ignored.
    connect(sRadioGGridTit, &QButtonGroup::idClicked, this, [this](int id) {
        if (!m_listas)
            return;
        Dataset &q = *m_cat.DM_TitAnd_PUIP->Q_TITULOS;
        const QVariant num = q.recNo() >= 0 ? q.value("NUMTIT") : QVariant();
        m_listas->setOrdenLibros(id);
        if (num.isValid())
            q.locate("NUMTIT", num);
        DBGrid_Lib->setFocus();
    });

    auto *mid = new QHBoxLayout;
    DBGrid_Lib = nuevoGrid("DBGrid_Lib", this);
    // The quick filter sits right above the grid it narrows.
    Filtro_Lib = new CampoFiltro("Filtro_Lib", this);
    Filtro_Lib->setLista(DBGrid_Lib);
    auto *lista = new QVBoxLayout;
    lista->addWidget(Filtro_Lib);
    lista->addWidget(DBGrid_Lib, 1);
    mid->addLayout(lista, 3);

    auto *datos = new QWidget(this);
    datos->setObjectName("Panel_DatosLib");
    auto *form = new QFormLayout(datos);
    for (int i = 0; i < int(DatosLib.size()); ++i) {
        DatosLib[i] = nuevaEtiquetaValor(QStringLiteral("DBText_Lib%1").arg(i), datos);
        // Each row's caption is an empty label here; retexto finds it again through labelForField
        // and writes the translated text.
        form->addRow(new QLabel(datos), DatosLib[i]);
    }
    Label_AutoresLib = DatosLib[1];
    auto *botones = new QGridLayout;
    for (ElementKind k : kElementosPanel) {
        const int i = static_cast<int>(k);
        // Each go-to button is stored at the index of its kind's enum value and named from the
        // kind's abbreviation; that index also picks its cell, three per row.
        IrALib[i] = nuevoBoton(QStringLiteral("sBB_Ir%1Lib").arg(QString::fromLatin1(descriptor(k).abrev)), datos);
        botones->addWidget(IrALib[i], i / 3, i % 3);
    }
    sBB_ListAut_Tit = nuevoBoton("sBB_ListAut_Tit", datos);
    SB_LibTit_VerAnt = nuevoBoton("SB_LibTit_VerAnt", datos);
    SB_LibTit_VerPar = nuevoBoton("SB_LibTit_VerPar", datos);
    // The author list and view buttons take rows 2 and 3 across all three columns, below the go-to
    // buttons' rows.
    botones->addWidget(sBB_ListAut_Tit, 2, 0, 1, 3);
    auto *ver = new QHBoxLayout;
    ver->addWidget(SB_LibTit_VerAnt);
    ver->addWidget(SB_LibTit_VerPar);
    botones->addLayout(ver, 3, 0, 1, 3);
    form->addRow(botones);
    mid->addWidget(datos, 2);
    v->addLayout(mid, 1);

    Label_InfoLib = nuevaEtiqueta("Label_InfoLib", this);
    Image_TitSec = new QLabel(this);
    Image_TitSec->setObjectName("Image_TitSec");
    Image_TitSec->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(16, 16));
    // Shown only by refrescar, while the current title is contained in another.
    Image_TitSec->hide();
    {
        auto *fila = new QHBoxLayout;
        fila->addWidget(Image_TitSec);
        fila->addWidget(Label_InfoLib, 1);
        v->addLayout(fila);
    }

    auto *filtros = new QHBoxLayout;
    static const char *const fn[] = {"sBtnTitLeidos", "sBtnTitNoLeidos", "sBtnTitConNotas", "sBtnTitConPar"};
    for (int i = 0; i < 4; ++i) {
        BtnFiltros[i] = nuevoBoton(QString::fromLatin1(fn[i]), this);
        filtros->addWidget(BtnFiltros[i]);
    }
    sRestaurarListTit = nuevoBoton("sRestaurarListTit", this);
    // Restore and show-search start disabled; refrescarFiltro enables them once a filtered list or
    // a search is active.
    sRestaurarListTit->setEnabled(false);
    filtros->addWidget(sRestaurarListTit);
    sShowBusAvaTit = nuevoBoton("sShowBusAvaTit", this);
    sShowBusAvaTit->setEnabled(false);
    filtros->addWidget(sShowBusAvaTit);
    filtros->addStretch(1);
    v->addLayout(filtros);

    Panel_Filtro = new QWidget(this);
    Panel_Filtro->setObjectName("Panel_Filtro");
    auto *fv = new QVBoxLayout(Panel_Filtro);
    Label_FiltroActivo = nuevaEtiqueta("Label_FiltroActivo", Panel_Filtro);
    Label_FiltroCuenta = nuevaEtiqueta("Label_FiltroCuenta", Panel_Filtro);
    fv->addWidget(Label_FiltroActivo);
    fv->addWidget(Label_FiltroCuenta);
    // Hidden until refrescarFiltro finds the list is not the general one.
    Panel_Filtro->hide();
    v->addWidget(Panel_Filtro);
}

void PanelLibros::enlazar(ListasEntorno *listas)
{
    m_listas = listas;
    Dataset &q = *m_cat.DM_TitAnd_PUIP->Q_TITULOS;
    m_model = new DatasetModel(&q, this);
    // Column titles are left empty here and set by retexto, so they follow the interface language.
    m_model->setColumns({{"NUMTIT", QString(), {}, Qt::AlignRight | Qt::AlignVCenter},
                         {"F_ALTA", QString(), {}, Qt::AlignLeft | Qt::AlignVCenter},
                         {"NOMTIT", QString(), {}, Qt::AlignLeft | Qt::AlignVCenter}});
    enlazarGrid(DBGrid_Lib, m_model, &q);
    DBGrid_Lib->setColumnWidth(0, 80);
    DBGrid_Lib->setColumnWidth(1, 90);
    // Each move of the titles dataset's current row updates the data form.
    connect(m_cat.DM_TitAnd_PUIP, &TDM_TitAnd_PUIP::titleScrolled, this, [this] { refrescar(); });
    // The index of the quick filter is read in the background from the start, so
    // the first keystroke finds it ready.
    m_filtro = new FiltroRapido(q, TipoElemento::Libros, this);
    // Building the index at bind time keeps the first keystroke from waiting on it.
    m_filtro->indice().construir();
    connect(Filtro_Lib, &QLineEdit::textChanged, this, [this](const QString &t) {
        // Every edit of the box, including clearing it, goes to the quick filter through
        // ui::protegido.
        ui::protegido(window(), QStringLiteral("Tomeo"), [&] { m_filtro->setTexto(t); });
    });
    // After the quick filter applies, only the caption is refreshed, since its row count is the
    // filtered one.
    connect(m_filtro, &FiltroRapido::aplicado, this, [this] { refrescarCaption(); });
}

bool PanelLibros::situar(const QVariant &numTit)
{
    Dataset &q = *m_cat.DM_TitAnd_PUIP->Q_TITULOS;
    // Found in the list as shown: done, with no change to the box.
    if (q.locate("NUMTIT", numTit))
        return true;
    // Not found and nothing narrows the list by key: the title is not in this list at all.
    if (!q.keyFiltered())
        return false;
    // The box is emptied and the search retried; the retry counts on the textChanged connection
    // from enlazar passing the empty text to the quick filter before locate runs.
    Filtro_Lib->clear();
    return q.locate("NUMTIT", numTit);
}

void PanelLibros::aplicarColumnas(int opcion)
{
    // Rows are the column options, columns are number, date and title; the title is always shown.
    // Option 1 hides the date, 2 the number, 3 both.
    static const bool visibles[4][3] = {{true, true, true}, {true, false, true}, {false, true, true}, {false, false, true}};
    // Out-of-range options are clamped: 7 behaves as 3 (title only), -1 as 0 (all columns).
    const int o = qBound(0, opcion, 3);
    for (int c = 0; c < 3; ++c)
        DBGrid_Lib->setColumnHidden(c, !visibles[o][c]);
}

void PanelLibros::retexto()
{
    // The model exists only after enlazar; before it the grid has no columns to title.
    if (m_model) {
        m_model->setColumnTitle(0, tr("Número"));
        m_model->setColumnTitle(1, tr("Fecha"));
        m_model->setColumnTitle(2, tr("Título"));
    }
    const QString radios[] = {tr("Por número"), tr("Por fecha de alta"), tr("Por título")};
    for (int i = 0; i < kOrdenesLibros; ++i)
        sRadioGGridTit->button(i)->setText(radios[i]);
    // Same order as the DatosLib labels and as the texts refrescar writes into them.
    const QString datos[] = {tr("ISBN:"), tr("Autores:"), tr("Editorial:"), tr("Procedencia:"), tr("Ubicación:"),
                             tr("Idioma:"), tr("Tema:"), tr("Colección:"), tr("Clasificación:"), tr("Grupo:"),
                             tr("Con párrafos:"), tr("Párrafos:"), tr("Leído:"), tr("Empezado:"), tr("Terminado:"),
                             tr("Calificación:")};
    if (auto *form = qobject_cast<QFormLayout *>(DatosLib[0]->parentWidget()->layout()))
        for (int i = 0; i < int(DatosLib.size()); ++i)
            if (auto *l = qobject_cast<QLabel *>(form->labelForField(DatosLib[i])))
                l->setText(datos[i]);
    const QString ir[] = {tr("Ir a tema"), tr("Ir a colección"), tr("Ir a clasificación"), tr("Ir a grupo"),
                          tr("Ir a autor"), tr("Ir a editorial")};
    for (int i = 0; i < 6; ++i)
        IrALib[i]->setText(ir[i]);
    sBB_ListAut_Tit->setText(tr("Lista de autores"));
    SB_LibTit_VerAnt->setText(tr("Ver antologías"));
    SB_LibTit_VerPar->setText(tr("Ver párrafos"));
    BtnFiltros[0]->setText(tr("Leídos"));
    BtnFiltros[1]->setText(tr("No leídos"));
    BtnFiltros[2]->setText(tr("Con notas"));
    BtnFiltros[3]->setText(tr("Con párrafos"));
    sRestaurarListTit->setText(tr("Restaurar lista"));
    sShowBusAvaTit->setText(tr("Ver búsqueda"));
    // Filter buttons' descriptions, shown while hovered, are rebuilt with each language change;
    // the restore button's text depends on the active filter and is set by refrescarFiltro.
    m_descripciones[BtnFiltros[0]] = tr(" Mostrar sólo los títulos marcados como leídos.");
    m_descripciones[BtnFiltros[1]] = tr(" Mostrar sólo los títulos sin marca de leídos.");
    m_descripciones[BtnFiltros[2]] = tr(" Mostrar sólo los títulos que tienen texto en NOTAS.");
    m_descripciones[BtnFiltros[3]] = tr(" Mostrar sólo los títulos con párrafos.");
    refrescarCaption();
    refrescarFiltro();
    // Refreshing the current book needs the bound list; caption and filter functions check it
    // themselves.
    if (m_listas)
        refrescar();
}

void PanelLibros::refrescarCaption()
{
    if (!m_listas)
        return;
    Dataset &lib = *m_cat.DM_TitAnd_PUIP->T_LIBGEN;
    // T_LIBGEN's first row holds the library totals read here and in refrescar and
    // refrescarFiltro.
    lib.first();
    Label_CaptionLib->setText(tr("Libros (%1) - Títulos (%2)")
                                  .arg(FormatearMiles(lib.fieldByName("N_VOLUMENES").asInteger()),
                                       FormatearMiles(lib.fieldByName("N_TOTTIT").asInteger())));
    // The rows of the list: books and the titles volumes contain, as filtered
    // or searched; not the caption's count of books.
    Label_NumLib->setText(tr("En la lista: %1").arg(FormatearMiles(m_cat.DM_TitAnd_PUIP->Q_TITULOS->recordCount())));
    Label_NumLib->setToolTip(tr("Libros y títulos contenidos que muestra la lista"));
}

void PanelLibros::refrescar()
{
    Dataset &q = *m_cat.DM_TitAnd_PUIP->Q_TITULOS;
    // With no current row, every text below becomes empty and every button that needs a title is
    // disabled.
    const bool hay = q.recNo() >= 0;
    const int idi = idiomaActual();
    // Reads a field as text, or an empty string when there is no current row.
    auto f = [&](const QString &name) { return hay ? q.fieldByName(name).asString() : QString(); };
    const QStringList autores = autoresDe(q);
    // Columns whose text differs by language are picked through columnaIdioma with the current
    // interface language.
    const QString paraf = f(columnaIdioma("HASPARRAF", idi));
    const QString textos[] = {f("ISBN"), autores.join(QStringLiteral(", ")), f("EDITORIAL"), f("PROCEDENCIA"),
                              f("UBICACION"), f(columnaIdioma("NOMIDIOMA", idi)), f("TEMA"), f("COLECCION"),
                              f("CLASIFICACION"), f("GRUPO"), paraf, hay ? QString::number(q.fieldByName("NUMPARRAFOS").asInteger()) : QString(),
                              f(columnaIdioma("LEIDO", idi)), hay ? fechaTexto(q, "F_EMPEZADO") : QString(),
                              hay ? fechaTexto(q, "F_TERMINADO") : QString(), f(columnaIdioma("NOMCALIF", idi))};
    for (int i = 0; i < int(DatosLib.size()); ++i)
        DatosLib[i]->setText(textos[i]);
    // The rating label carries the title's notes as its tooltip.
    DatosLib[15]->setToolTip(f("NOTAS"));
    // The separate author list is offered only from four authors up.
    sBB_ListAut_Tit->setEnabled(hay && q.fieldByName("NUMAUTORES").asInteger() >= 4);
    // As the toolbar's: a title that is not a container, on the whole list.
    SB_LibTit_VerPar->setEnabled(hay && f("ISCONTE") != QLatin1String("Si") && (!m_listas || m_listas->listaGeneral()));
    {
        Dataset &lib = *m_cat.DM_TitAnd_PUIP->T_LIBGEN;
        lib.first();
        // Anthologies can be viewed only when the library counts at least one container.
        SB_LibTit_VerAnt->setEnabled(lib.recordCount() > 0 && lib.fieldByName("N_CONTENEDOR").asInteger() > 0);
    }

    const QString titulo = f("NOMTIT");
    const bool conte = f("ISCONTE") == QLatin1String("Si");
    const bool sec = f("ISTITSEC") == QLatin1String("Si");
    // A container gets its count of contained titles, a contained title names its container, any
    // other title clears the line.
    if (conte)
        Label_InfoLib->setText(tr("El libro %1 es una antología, contiene %2 títulos").arg(titulo).arg(q.fieldByName("NUMSUBTIT").asInteger()));
    else if (sec)
        Label_InfoLib->setText(tr("El título %1 está contenido en: %2").arg(titulo, f("NOMCONTE")));
    else
        Label_InfoLib->clear();
    Image_TitSec->setVisible(sec);

    // Go-to buttons by what the book carries.
    const int subtit = hay ? q.fieldByName("NUMSUBTIT").asInteger() : 0;
    // A kind can be reached only when its general table is open, has a row and its total counter
    // is above zero.
    auto existe = [this](ElementKind k) {
        ElementDatasets &e = datosElemento(m_cat, k);
        return e.gen->isActive() && e.gen->recordCount() > 0 && e.gen->value(kindInfo(e.kind).totalCounter).toInt() > 0;
    };
    for (int i = 0; i < 4; ++i) {
        const ElementKind k = kElementosPanel[i];
        // Go-to positions 0 and 2 need the title to have no contained titles, positions 1 and 3
        // need it not to be contained; the title must also carry the kind's own flag set to "Si".
        const bool asignable = hay && existe(k) && ((i == 0 || i == 2) ? subtit <= 0 : !sec);
        IrALib[i]->setEnabled(asignable && f(QString::fromLatin1(descriptor(k).flagTitulo)) == QLatin1String("Si"));
    }
    // Going to an author needs a first author with a name.
    IrALib[static_cast<int>(ElementKind::Autor)]->setEnabled(hay && !autores.isEmpty() && !autores.first().isEmpty());
    // Going to the publisher needs one set and a title that is not contained.
    IrALib[static_cast<int>(ElementKind::Editorial)]->setEnabled(hay && !f("EDITORIAL").isEmpty() && !sec);
}

void PanelLibros::refrescarFiltro()
{
    if (!m_listas)
        return;
    const FiltroLibros f = m_listas->filtroLibros();
    const bool general = m_listas->listaGeneral();
    // A filter is offered only when some title would pass it.
    EstadoLibros e;
    Dataset &lib = *m_cat.DM_TitAnd_PUIP->T_LIBGEN;
    lib.first();
    // An empty T_LIBGEN leaves every count at its default, and habilitacionLibros decides from
    // those.
    if (lib.recordCount() > 0) {
        e.volumenes = lib.fieldByName("N_VOLUMENES").asInteger();
        e.leidos = lib.fieldByName("N_LIBROSLEIDOS").asInteger();
        e.noLeidos = lib.fieldByName("N_LIBROSNOLEIDOS").asInteger();
        e.conNotas = lib.fieldByName("N_LIBROSWITHNOTAS").asInteger();
        e.conParrafos = lib.fieldByName("N_TITULOSWITHPAR").asInteger();
    }
    const HabLibros h = habilitacionLibros(e);
    const bool porFiltro[4] = {h.filtroLeidos, h.filtroNoLeidos, h.filtroConNotas, h.filtroConParrafos};
    for (int i = 0; i < 4; ++i)
        BtnFiltros[i]->setEnabled(general && porFiltro[i]);
    for (QAbstractButton *b : sRadioGGridTit->buttons())
        b->setEnabled(h.orden);
    sRestaurarListTit->setEnabled(!general);
    sShowBusAvaTit->setEnabled(m_listas->busquedaActiva());
    Panel_Filtro->setVisible(!general);
    // On the general list the filter lines stay hidden and the restore button loses its
    // description; its labels keep their old text.
    if (general) {
        m_descripciones.remove(sRestaurarListTit);
        return;
    }
    // An active advanced search takes precedence over the list filter in the restore button's
    // description and in the lines below.
    if (m_listas->busquedaActiva())
        m_descripciones[sRestaurarListTit] = tr(" Desactivar la búsqueda avanzada y restaurar la lista general de títulos.");
    else if (f == FiltroLibros::Leidos)
        m_descripciones[sRestaurarListTit] = tr(" Desactivar la lista de títulos leídos y restaurar la lista general de títulos.");
    else if (f == FiltroLibros::NoLeidos)
        m_descripciones[sRestaurarListTit] = tr(" Desactivar la lista de títulos no leídos y restaurar la lista general de títulos.");
    else if (f == FiltroLibros::ConNotas)
        m_descripciones[sRestaurarListTit] = tr(" Desactivar la lista de títulos que tienen texto en NOTAS y restaurar la lista general de títulos.");
    else
        m_descripciones[sRestaurarListTit] = tr(" Desactivar la lista de títulos con párrafos y restaurar la lista general de títulos.");
    // The filter's or search's own count: the quick filter is only a view on it.
    const QString n = FormatearMiles(m_cat.DM_TitAnd_PUIP->Q_TITULOS->unfilteredCount());
    QString activo, cola;
    if (m_listas->busquedaActiva()) {
        activo = tr("Búsqueda avanzada de libros está activada.");
        cola = tr("títulos en la búsqueda.");
    } else {
        switch (f) {
        case FiltroLibros::Leidos:
            activo = tr("Títulos leídos está activado.");
            cola = tr("títulos marcados como leídos.");
            break;
        case FiltroLibros::NoLeidos:
            activo = tr("Títulos no leidos está activado.");
            cola = tr("títulos sin marca de leídos.");
            break;
        case FiltroLibros::ConNotas:
            activo = tr("Títulos con notas está activado.");
            cola = tr("títulos con anotaciones.");
            break;
        case FiltroLibros::ConParrafos:
            activo = tr("Títulos con párrafos está activado.");
            cola = tr("títulos con párrafos.");
            break;
        // Not on the general list, with no search and the General filter: both lines are left
        // empty.
        case FiltroLibros::General: break;
        }
    }
    Label_FiltroActivo->setText(activo);
    // A count of 12 under the paragraphs filter gives "Han sido encontrados 12 títulos con
    // párrafos.", with the number formatted by FormatearMiles.
    Label_FiltroCuenta->setText(tr("Han sido encontrados ") + n + QLatin1Char(' ') + cola);
}

} // namespace tomeo
