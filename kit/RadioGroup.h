#pragma once
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace tomeo {

// A titled group of radio buttons with one chosen item (-1: none), laid out in
// `columnas` columns.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit TRadioGroup(const QString &name, int columnas = 1, QWidget *parent = nullptr);
    void setItems(const QStringList &items); // keeps the chosen item
    int count() const;
    int itemIndex() const;
    void setItemIndex(int i);
    QString itemText(int i) const;
    QRadioButton *button(int i) const;

signals:
    void itemClicked(int index);

private:
    QButtonGroup *m_grupo;
    int m_columnas;
};

} // namespace tomeo
