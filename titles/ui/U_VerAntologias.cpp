/*
 * Shows the catalogue's containers in one grid and the titles held by the current container in the
 * other, each with a panel of data read from the current row of its dataset. Row moves and resets
 * of Q_ANTOLOGIAS and Q_SUBTITULOS drive the two refresh methods. The constructor rebuilds the
 * containers list. A file-wide flag marks the window as open from construction until cerrar, the
 * destructor or a failed rebuild clears it. Every close through done passes once through cerrar,
 * which restores the books list and moves it to the chosen NUMTIT.
 */
#include "titles/ui/U_VerAntologias.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/DatasetModel.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "kit/Avisos.h"
#include "kit/Dialogs.h"
#include "kit/Grids.h"
#include "kit/U_Ayuda.h"
#include "kit/Ventanas.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tomeo {

namespace {

// Read through listaAntologiasEnPantalla. It is raised in the constructor and lowered by cerrar,
// by the destructor and by the constructor's failure path.
bool g_enPantalla = false;

// A column of a dataset's current row; an empty or closed list reads as null.
QVariant actual(Dataset *ds, const QString &field)
{
    // A negative recNo() means there is no current row. Every guard yields a null QVariant, so
    // callers show blank text and disable the selection buttons.
    if (!ds || !ds->isActive() || ds->isEmpty() || ds->recNo() < 0)
        return {};
    return ds->valueAt(ds->recNo(), field);
}

QString textoActual(Dataset *ds, const QString &field)
{
    const QVariant v = actual(ds, field);
    if (v.isNull())
        return {};
    // A date-time column shows blank when esFechaVacia judges it empty; otherwise it is shown as
    // dd/MM/yyyy.
    if (v.metaType().id() == QMetaType::QDateTime) {
        const QDateTime d = v.toDateTime();
        return esFechaVacia(d) ? QString() : d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    // Any other type is converted to text, and surrounding spaces stored in the column are
    // dropped.
    return v.toString().trimmed();
}


} // namespace

bool listaAntologiasEnPantalla() { return g_enPantalla; }

TF_VerAntologias::TF_VerAntologias(Catalogue &cat, ListasEntorno *listas, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_listas(listas)
{
    setObjectName(QStringLiteral("F_VerAntologias"));
    setAyuda(QStringLiteral("Antologías.htm"), QStringLiteral("Anthologies.htm"));
    // Both datasets and the general table below are reached through this data module of the
    // catalogue.
    TDM_TitAnd_PUIP &dm = *m_cat.DM_TitAnd_PUIP;

    auto *lay = new QVBoxLayout(this);
    Label_Cabecera = new QLabel(this);
    Label_Cabecera->setObjectName(QStringLiteral("Label_Cabecera"));
    QFont fc = Label_Cabecera->font();
    fc.setBold(true);
    fc.setPointSizeF(fc.pointSizeF() * 1.3);
    Label_Cabecera->setFont(fc);
    lay->addWidget(Label_Cabecera);

    // A data line: caption and bold value, one row of a grid.
    const auto dato = [](QWidget *padre, QGridLayout *g, int fila, const char *n1, const char *n2, QLabel *&label,
                         QLabel *&valor) {
        // label and valor are references to member pointers, so each call fills two members of the
        // window.
        label = new QLabel(padre);
        label->setObjectName(QLatin1String(n1));
        valor = new QLabel(padre);
        valor->setObjectName(QLatin1String(n2));
        QFont f = valor->font();
        f.setBold(true);
        valor->setFont(f);
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(label, fila, 0);
        g->addWidget(valor, fila, 1);
    };

    auto *cuerpo = new QHBoxLayout;
    auto *izq = new QVBoxLayout;
    DBGrid_Antologias = nuevoGrid(QStringLiteral("DBGrid_Antologias"), this);
    izq->addWidget(DBGrid_Antologias, 1);
    auto *datosAnt = new QFrame(this);
    datosAnt->setFrameShape(QFrame::StyledPanel);
    auto *ga = new QGridLayout(datosAnt);
    // Column 1 takes the spare width, so long values get the room and the captions stay narrow.
    ga->setColumnStretch(1, 1);
    dato(datosAnt, ga, 0, "Label_NumSubTit", "DBText_NumSubTit", Label_NumSubTit, DBText_NumSubTit);
    dato(datosAnt, ga, 1, "Label_Editorial", "DBText_Editorial", Label_Editorial, DBText_Editorial);
    dato(datosAnt, ga, 2, "Label_Autor", "DBText_Autor", Label_Autor, DBText_Autor);
    dato(datosAnt, ga, 3, "Label_Coleccion", "DBText_Coleccion", Label_Coleccion, DBText_Coleccion);
    izq->addWidget(datosAnt);
    cuerpo->addLayout(izq, 1);

    auto *der = new QVBoxLayout;
    DBGrid_AntTit = nuevoGrid(QStringLiteral("DBGrid_AntTit"), this);
    der->addWidget(DBGrid_AntTit, 1);
    auto *datosTit = new QFrame(this);
    datosTit->setFrameShape(QFrame::StyledPanel);
    auto *gt = new QGridLayout(datosTit);
    gt->setColumnStretch(1, 1);
    dato(datosTit, gt, 0, "Label_Tema", "DBText_Tema", Label_Tema, DBText_Tema);
    dato(datosTit, gt, 1, "Label_Clasificacion", "DBText_Clasificacion", Label_Clasificacion, DBText_Clasificacion);
    dato(datosTit, gt, 2, "Label_Parrafos", "DBText_Parrafos", Label_Parrafos, DBText_Parrafos);
    dato(datosTit, gt, 3, "Label_UCont", "DBText_UCont", Label_UCont, DBText_UCont);
    der->addWidget(datosTit);
    cuerpo->addLayout(der, 1);
    lay->addLayout(cuerpo, 1);

    auto *botones = new QHBoxLayout;
    // Buttons join the row in call order. The two selection buttons therefore sit left of the
    // stretch, and print, help and exit sit right of it.
    const auto boton = [this, botones](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        botones->addWidget(b);
        return b;
    };
    sBtnCerrarSelAnt = boton("sBtnCerrarSelAnt");
    sBtnCerrarSelTit = boton("sBtnCerrarSelTit");
    botones->addStretch(1);
    sBtnImprimir = boton("sBtnImprimir");
    sBtnAyuda = boton("sBtnAyuda");
    sBtnCerrar = boton("sBtnCerrar");
    lay->addLayout(botones);
    connect(sBtnCerrarSelAnt, &QPushButton::clicked, this, &TF_VerAntologias::sBtnCerrarSelAntClick);
    connect(sBtnCerrarSelTit, &QPushButton::clicked, this, &TF_VerAntologias::sBtnCerrarSelTitClick);
    connect(sBtnImprimir, &QPushButton::clicked, this, &TF_VerAntologias::sBtnImprimirClick);
    conectarAyuda(sBtnAyuda);
    // Salir goes through done rather than plain close, so cerrar still restores the books list.
    // m_elegido stays 0.
    connect(sBtnCerrar, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    // The two grids over the containers and the selected container's titles.
    const auto der_ = Qt::AlignRight | Qt::AlignVCenter;
    const auto izq_ = Qt::AlignLeft | Qt::AlignVCenter;
    m_modelAnt = new DatasetModel(dm.Q_ANTOLOGIAS, this);
    // NUMTIT is right-aligned and NOMTIT left-aligned. Their headings are empty here and are set
    // in retexto.
    m_modelAnt->setColumns({{"NUMTIT", QString(), {}, der_}, {"NOMTIT", QString(), {}, izq_}});
    m_modelTit = new DatasetModel(dm.Q_SUBTITULOS, this);
    m_modelTit->setColumns({{"NUMTIT", QString(), {}, der_}, {"NOMTIT", QString(), {}, izq_}});
    enlazarGrid(DBGrid_Antologias, m_modelAnt, dm.Q_ANTOLOGIAS);
    enlazarGrid(DBGrid_AntTit, m_modelTit, dm.Q_SUBTITULOS);
    DBGrid_Antologias->setAlternatingRowColors(true);
    DBGrid_AntTit->setAlternatingRowColors(true);
    // Column 0 holds only the number, so it gets a narrow fixed width.
    DBGrid_Antologias->setColumnWidth(0, 60);
    DBGrid_AntTit->setColumnWidth(0, 60);
    // The container's data follow the containers list; the title's data follow the
    // contents list, which the containers list reopens on every move.
    connect(dm.Q_ANTOLOGIAS, &Dataset::currentRowChanged, this, &TF_VerAntologias::refrescarAntologia);
    connect(dm.Q_ANTOLOGIAS, &Dataset::modelReset, this, &TF_VerAntologias::refrescarAntologia);
    connect(dm.Q_SUBTITULOS, &Dataset::currentRowChanged, this, &TF_VerAntologias::refrescarTitulo);
    connect(dm.Q_SUBTITULOS, &Dataset::modelReset, this, &TF_VerAntologias::refrescarTitulo);

    // Raised before the rebuild. A constructor that throws never reaches the destructor, so the
    // catch below has to lower the flag itself.
    g_enPantalla = true;
    listo();
    // Reopening the containers list runs its after-scroll step, which fills the
    // contents list with the first container's titles.
    try {
        // ListasEntorno rebuilds the anthology list when it is given. Otherwise Q_ANTOLOGIAS is
        // rebuilt directly, with its print companion, from sqlAntologias().
        if (m_listas)
            m_listas->reconstruirAntologias();
        else
            rebuildList(*dm.Q_ANTOLOGIAS, dm.Q_ANTOLOGIASPRINT, sqlAntologias());
    } catch (...) {
        g_enPantalla = false; // no window will be shown
        throw;
    }
    // Called directly so that both panels are filled whether or not the rebuild emitted the
    // signals connected above.
    refrescarAntologia();
    refrescarTitulo();
    resize(820, 540);
}

// Also covers a window destroyed without going through done.
TF_VerAntologias::~TF_VerAntologias() { g_enPantalla = false; }

void TF_VerAntologias::refrescarAntologia()
{
    Dataset *q = m_cat.DM_TitAnd_PUIP->Q_ANTOLOGIAS;
    DBText_NumSubTit->setText(textoActual(q, QStringLiteral("NUMSUBTIT")));
    DBText_Editorial->setText(textoActual(q, QStringLiteral("EDITORIAL")));
    DBText_Autor->setText(textoActual(q, QStringLiteral("NOMAUTOR1")));
    DBText_Coleccion->setText(textoActual(q, QStringLiteral("COLECCION")));
    // With no current container, the "close selecting anthology" button is disabled, so a choice
    // of 0 cannot be made through it.
    sBtnCerrarSelAnt->setEnabled(!actual(q, QStringLiteral("NUMTIT")).isNull());
}

void TF_VerAntologias::refrescarTitulo()
{
    Dataset *q = m_cat.DM_TitAnd_PUIP->Q_SUBTITULOS;
    DBText_Tema->setText(textoActual(q, QStringLiteral("TEMA")));
    DBText_Clasificacion->setText(textoActual(q, QStringLiteral("CLASIFICACION")));
    // columnaIdioma picks the HASPARRAF column that matches the interface language.
    DBText_Parrafos->setText(textoActual(q, columnaIdioma(QStringLiteral("HASPARRAF"), idiomaActual())));
    DBText_UCont->setText(textoActual(q, QStringLiteral("F_UCONT")));
    sBtnCerrarSelTit->setEnabled(!actual(q, QStringLiteral("NUMTIT")).isNull());
}

void TF_VerAntologias::retexto()
{
    // The count is N_CONTENEDOR in the first row of T_LIBGEN. It stays 0 when that table is closed
    // or empty. FormatearMiles formats it once for both the caption and the header.
    int contenedores = 0;
    if (Dataset *gen = m_cat.DM_TitAnd_PUIP->T_LIBGEN; gen && gen->isActive() && !gen->isEmpty())
        contenedores = gen->valueAt(0, QStringLiteral("N_CONTENEDOR")).toInt();
    const QString n = FormatearMiles(contenedores);
    setWindowTitle(tr(" Antologías - %1").arg(n));
    Label_Cabecera->setText(tr(" Antologías (%1)").arg(n));
    m_modelAnt->setColumnTitle(0, tr("Num."));
    m_modelAnt->setColumnTitle(1, tr("Antología"));
    m_modelTit->setColumnTitle(0, tr("Num."));
    m_modelTit->setColumnTitle(1, tr("Título"));
    Label_NumSubTit->setText(tr("Num. Títulos"));
    Label_Editorial->setText(tr("Editorial"));
    Label_Autor->setText(tr("Autor/es"));
    Label_Coleccion->setText(tr("Colección"));
    Label_Tema->setText(tr("Tema"));
    Label_Clasificacion->setText(tr("Clasificado en"));
    Label_Parrafos->setText(tr("Párrafos"));
    Label_UCont->setText(tr("Ultimo contacto"));
    sBtnCerrarSelAnt->setText(tr("Cerrar seleccionando antología"));
    sBtnCerrarSelTit->setText(tr("Cerrar seleccionando título"));
    sBtnImprimir->setText(tr("Imprimir"));
    sBtnAyuda->setText(tr("Ayuda"));
    sBtnCerrar->setText(tr("Salir"));
}

void TF_VerAntologias::changeEvent(QEvent *e)
{
    VentanaBase::changeEvent(e);
    // sBtnCerrar is the last widget the constructor creates. A non-null one means the data labels
    // exist, so refrescarTitulo can write to them.
    if (e->type() == QEvent::LanguageChange && sBtnCerrar)
        refrescarTitulo(); // the paragraphs flag is shown in the interface language
}

void TF_VerAntologias::sBtnCerrarSelAntClick()
{
    // A null NUMTIT would read as 0, but the button is disabled in that case.
    m_elegido = actual(m_cat.DM_TitAnd_PUIP->Q_ANTOLOGIAS, QStringLiteral("NUMTIT")).toInt();
    done(QDialog::Accepted);
}

void TF_VerAntologias::sBtnCerrarSelTitClick()
{
    m_elegido = actual(m_cat.DM_TitAnd_PUIP->Q_SUBTITULOS, QStringLiteral("NUMTIT")).toInt();
    done(QDialog::Accepted);
}

void TF_VerAntologias::sBtnImprimirClick()
{
    // The book listings over this window's list: all the anthologies or the one on show.
    if (const auto abrir = ventanas().imprimirLibros)
        abrir(this, m_cat, m_listas, true);
}

void TF_VerAntologias::done(int r)
{
    // cerrar runs before the base class ends the modal loop, so the books list is already restored
    // when ejecutar returns.
    cerrar();
    VentanaBase::done(r);
}

// The books list comes back in its plain form, on the chosen title when there is one.
void TF_VerAntologias::cerrar()
{
    // m_cerrado makes a second done call a no-op for the restore and locate.
    if (m_cerrado)
        return;
    m_cerrado = true;
    g_enPantalla = false;
    // Restoring and locating run inside protegido, so a failure there is handled there and does
    // not escape from done.
    protegido([&] {
        if (m_listas)
            m_listas->restaurarListaLibros();
        Dataset *q = m_cat.DM_TitAnd_PUIP->Q_TITULOS;
        // The books list moves only to a real choice and only when Q_TITULOS is open. Otherwise it
        // stays where the restore left it.
        if (m_elegido > 0 && q && q->isActive())
            q->locate(QStringLiteral("NUMTIT"), m_elegido);
    });
}

int abrirAntologias(QWidget *parent, Catalogue &cat, ListasEntorno *listas)
{
    int elegido = 0;
    // Opening reads the containers list: a failure there is shown and no window opens.
    ui::protegido(parent, QStringLiteral("Tomeo"), [&] {
        TF_VerAntologias w(cat, listas, parent);
        w.ejecutar();
        // Read after the modal run returns. If the constructor throws, this line is never reached
        // and elegido stays 0.
        elegido = w.numTitElegido();
    });
    return elegido;
}

} // namespace tomeo
