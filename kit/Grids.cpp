/*
 * Builds the program's read-only row grids and binds them to a Dataset through a DatasetModel.
 * nuevoGrid sets whole-row single selection and the row height, and installs AyudaCabecera, which
 * shows a clipped heading as a tooltip. enlazarGrid keeps the grid's current row and the dataset's
 * record in step both ways, and widens headings with anchoCabeceras after model resets and heading
 * changes. Each direction stops when the grid's row already equals ds->recNo(), so a move made by
 * one side does not bounce back from the other.
 */
#include "kit/Grids.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/DatasetModel.h"
#include "kit/Dialogs.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QTableView>
#include <QToolTip>

namespace tomeo {

namespace {

// A column heading narrower than its text shows the whole text as a tooltip.
class AyudaCabecera : public QObject
{
public:
    explicit AyudaCabecera(QHeaderView *h) : QObject(h), m_h(h) { h->viewport()->installEventFilter(this); }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Only tooltip events on the header's viewport are handled; every other event passes on
        // untouched.
        if (e->type() != QEvent::ToolTip || o != m_h->viewport() || !m_h->model())
            return false;
        const auto *he = static_cast<QHelpEvent *>(e);
        const int i = m_h->logicalIndexAt(he->pos());
        const QString texto = i < 0 ? QString() : m_h->model()->headerData(i, m_h->orientation()).toString();
        // The text is clipped when the section is narrower than its size hint; otherwise any
        // tooltip shown is hidden. Returning true in both cases keeps the default tooltip away.
        if (!texto.isEmpty() && m_h->sectionSize(i) < m_h->sectionSizeHint(i))
            QToolTip::showText(he->globalPos(), texto, m_h);
        else
            QToolTip::hideText();
        return true;
    }

private:
    QHeaderView *m_h;
};

// Columns of a set width are widened to their heading in the interface language;
// the stretched one takes what is left.
void anchoCabeceras(QHeaderView *h)
{
    for (int i = 0; i < h->count(); ++i) {
        // Hidden, stretched and visually last stretched sections are skipped: they take whatever
        // width is left.
        if (h->isSectionHidden(i) || h->sectionResizeMode(i) == QHeaderView::Stretch ||
            (h->stretchLastSection() && h->visualIndex(i) == h->count() - 1))
            continue;
        const int falta = h->sectionSizeHint(i);
        // Sections are only widened, never narrowed, so a wider width already set stays.
        if (h->sectionSize(i) < falta)
            h->resizeSection(i, falta);
    }
}

} // namespace

QTableView *nuevoGrid(const QString &objectName, QWidget *parent)
{
    auto *g = new QTableView(parent);
    g->setObjectName(objectName);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    // Rows are at least 22 pixels tall, or the font height plus 6: a font 20 pixels high gives 26.
    g->verticalHeader()->setDefaultSectionSize(qMax(22, g->fontMetrics().height() + 6));
    g->horizontalHeader()->setStretchLastSection(true);
    new AyudaCabecera(g->horizontalHeader());
    return g;
}

void enlazarGrid(QTableView *g, DatasetModel *m, Dataset *ds)
{
    g->setModel(m);
    QHeaderView *h = g->horizontalHeader();
    // Queued: the panels set their widths and titles right after binding.
    auto cabeceras = [h] { QMetaObject::invokeMethod(h, [h] { anchoCabeceras(h); }, Qt::QueuedConnection); };
    QObject::connect(m, &QAbstractItemModel::headerDataChanged, h, cabeceras);
    QObject::connect(m, &QAbstractItemModel::modelReset, h, cabeceras);
    // A hidden column shown again (the column settings) is measured then; a
    // column the user narrows stays as he left it.
    QObject::connect(h, &QHeaderView::sectionResized, h, [cabeceras](int, int antes, int) {
        // An old size of 0 means the section was hidden and is now shown; every other resize is
        // left alone.
        if (antes == 0)
            cabeceras();
    });
    cabeceras();
    QObject::connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, g, [g, ds](const QModelIndex &cur) {
        // A row the dataset is already on is skipped, so a move made by seguir does not call
        // moveTo again.
        if (!cur.isValid() || cur.row() == ds->recNo())
            return;
        // The error box is captioned with the grid window's title.
        ui::protegido(g->window(), g->window()->windowTitle(), [&] { ds->moveTo(cur.row()); });
    });
    auto seguir = [g, ds] {
        QItemSelectionModel *sm = g->selectionModel();
        // An inactive dataset counts as no row and clears the selection; a record past the model's
        // last row leaves the selection as it is.
        const int r = ds->isActive() ? ds->recNo() : -1;
        if (r < 0 || r >= g->model()->rowCount()) {
            if (r < 0)
                sm->clear();
            return;
        }
        if (sm->currentIndex().row() == r)
            return;
        const QModelIndex idx = g->model()->index(r, 0);
        // Selecting the whole row makes the grid emit currentRowChanged, which the handler above
        // ignores because the row already equals recNo.
        sm->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        g->scrollTo(idx);
    };
    QObject::connect(ds, &Dataset::currentRowChanged, g, seguir);
    // A reset drops the selection, so it is put back on the dataset's record.
    QObject::connect(m, &QAbstractItemModel::modelReset, g, seguir);
}

} // namespace tomeo
