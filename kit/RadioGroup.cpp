/*
 * Wraps a QButtonGroup whose button ids are the item positions, so the chosen index, the checked
 * id and the button looked up all share one number. setItems creates buttons only for positions
 * that have none and lays them out in a grid of m_columnas columns, filled column by column.
 */
#include "kit/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace tomeo {

TRadioGroup::TRadioGroup(const QString &name, int columnas, QWidget *parent)
    : QGroupBox(parent), m_grupo(new QButtonGroup(this)), m_columnas(columnas)
{
    setObjectName(name);
    new QGridLayout(this);
    connect(m_grupo, &QButtonGroup::idClicked, this, &TRadioGroup::itemClicked);
}

void TRadioGroup::setItems(const QStringList &items)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    // Rows are the item count divided by the columns, rounded up: 5 items in 2 columns give 3
    // rows, and item 3 goes to row 0 of column 1.
    const int filas = (static_cast<int>(items.size()) + m_columnas - 1) / m_columnas;
    for (int i = 0; i < items.size(); ++i) {
        // A button already there is only relabelled, so the checked item stays checked.
        QAbstractButton *b = m_grupo->button(i);
        if (!b) {
            b = new QRadioButton(this);
            b->setObjectName(objectName() + QStringLiteral("_%1").arg(i));
            m_grupo->addButton(b, i);
            grid->addWidget(b, i % filas, i / filas);
        }
        b->setText(items[i]);
    }
}

int TRadioGroup::count() const { return static_cast<int>(m_grupo->buttons().size()); }
// QButtonGroup answers -1 when no button is checked.
int TRadioGroup::itemIndex() const { return m_grupo->checkedId(); }

void TRadioGroup::setItemIndex(int i)
{
    if (QAbstractButton *b = m_grupo->button(i)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // just long enough to clear the choice.
    if (QAbstractButton *b = m_grupo->checkedButton()) { // none chosen
        m_grupo->setExclusive(false);
        b->setChecked(false);
        m_grupo->setExclusive(true);
    }
}

QString TRadioGroup::itemText(int i) const
{
    QAbstractButton *b = m_grupo->button(i);
    return b ? b->text() : QString();
}

QRadioButton *TRadioGroup::button(int i) const { return qobject_cast<QRadioButton *>(m_grupo->button(i)); }

} // namespace tomeo
