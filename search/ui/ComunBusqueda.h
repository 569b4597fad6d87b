#pragma once
// Inputs the two advanced-search windows share: date fields, lookups over a
// list of names, fields that take only digits.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

class QComboBox;
class QLineEdit;
class QWidget;

namespace tomeo::busqueda {

// dd/mm/yyyy; an empty field shows only its separators.
QLineEdit *campoFecha(QWidget *parent, const char *nombre);
void ponerFecha(QLineEdit *campo, const QDate &fecha);
QDate leerFecha(const QLineEdit *campo); // invalid when the field holds no date
// A date field emptied by the user is filled again with `valor()` when it loses the focus.
void rellenarAlSalir(QLineEdit *campo, std::function<QDate()> valor);

// A lookup with no choice at first; its items are (shown text, key).
QComboBox *lookup(QWidget *parent, const char *nombre);
// New items, keeping the chosen one when it is still there.
void rellenar(QComboBox *cb, const QList<std::pair<QString, QString>> &items);
void rellenar(QComboBox *cb, const QStringList &items);
QString elegido(const QComboBox *cb); // the shown text of the choice, or empty

// Takes only the digits 0-9 (and erasing), at most `cifras` of them.
QLineEdit *campoCifras(QWidget *parent, const char *nombre, int cifras);

} // namespace tomeo::busqueda
