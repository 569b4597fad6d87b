/*
 * Small builders and helpers shared by the advanced-search windows. They make masked date fields,
 * combo-box lookups and digit-only fields, and convert between dates and field text in dd/MM/yyyy.
 * Focus-out refilling is handled by an event filter that the field owns. A lookup is refilled with
 * its signals blocked, and its previous choice is restored by the shown text.
 */
#include "search/ui/ComunBusqueda.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace tomeo::busqueda {

namespace {

const QString kFormato = QStringLiteral("dd/MM/yyyy");

// Refills a date field left empty when the focus leaves it.
class Rellenador : public QObject
{
public:
    // Parented to the field, so the filter is deleted with it and needs no other owner.
    Rellenador(QLineEdit *campo, std::function<QDate()> valor) : QObject(campo), m_campo(campo), m_valor(std::move(valor))
    {
        campo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // With the mask, an emptied field trims down to its two separators, so only a field the
        // user cleared is refilled; a part-typed date is left alone.
        if (o == m_campo && e->type() == QEvent::FocusOut && m_campo->text().trimmed() == QLatin1String("//"))
            ponerFecha(m_campo, m_valor());
        // Never consumes the event, so the field still handles losing focus.
        return QObject::eventFilter(o, e);
    }

private:
    QLineEdit *m_campo;
    std::function<QDate()> m_valor;
};

} // namespace

QLineEdit *campoFecha(QWidget *parent, const char *nombre)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nombre));
    // The space after ';' is the mask's blank character, so unfilled positions show as spaces.
    e->setInputMask(QStringLiteral("99/99/9999; "));
    e->setMaximumWidth(110);
    return e;
}

// An invalid date empties the field.
void ponerFecha(QLineEdit *campo, const QDate &fecha) { campo->setText(fecha.isValid() ? fecha.toString(kFormato) : QString()); }

// A field holding only separators or a part date gives an invalid QDate.
QDate leerFecha(const QLineEdit *campo) { return QDate::fromString(campo->text(), kFormato); }

void rellenarAlSalir(QLineEdit *campo, std::function<QDate()> valor) { new Rellenador(campo, std::move(valor)); }

QComboBox *lookup(QWidget *parent, const char *nombre)
{
    auto *cb = new QComboBox(parent);
    cb->setObjectName(QLatin1String(nombre));
    cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cb->setMinimumContentsLength(18);
    // Starts with no choice, so elegido returns empty until the user picks.
    cb->setCurrentIndex(-1);
    return cb;
}

void rellenar(QComboBox *cb, const QList<std::pair<QString, QString>> &items)
{
    // The choice is remembered by shown text, not key, so an item whose text changes is not
    // selected again.
    const QString antes = elegido(cb);
    // Blocks currentIndexChanged during clear, fill and restore, so listeners see no change at any
    // of those steps.
    const QSignalBlocker b(cb);
    cb->clear();
    for (const auto &[texto, clave] : items)
        cb->addItem(texto, clave);
    // findText gives -1 when the old text is gone, which leaves no choice.
    cb->setCurrentIndex(antes.isEmpty() ? -1 : cb->findText(antes));
}

void rellenar(QComboBox *cb, const QStringList &items)
{
    QList<std::pair<QString, QString>> l;
    for (const QString &s : items)
        l.append({s, s});
    rellenar(cb, l);
}

QString elegido(const QComboBox *cb) { return cb->currentIndex() < 0 ? QString() : cb->currentText(); }

QLineEdit *campoCifras(QWidget *parent, const char *nombre, int cifras)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nombre));
    // For example, with cifras 6 it accepts "" up to "999999"; signs, spaces and a seventh digit
    // are refused.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(cifras)), e));
    e->setMaximumWidth(90);
    return e;
}

} // namespace tomeo::busqueda
