#pragma once
// A field for a number the user types (a price, a year, a page count) in the
// notation of the interface language: Castilian takes "12,5" as well as "12.5",
// English "12.5". What is typed stays as typed until the window saves; a text that
// is not a number is then refused with a box, never stored as another number.
#include <QLineEdit>
#include <QLocale>

namespace tomeo {

class TCampoNumero : public QLineEdit
{
    Q_OBJECT
public:
    // `decimales` 0 takes whole numbers only.
    TCampoNumero(int decimales, double maximo, QWidget *parent = nullptr);

    int decimales() const { return m_decimales; }
    double maximo() const { return m_maximo; }

    // The number typed; 0 when the field is empty or does not hold a number.
    double value() const;
    // Shows `v` in the interface language's notation.
    void setValue(double v);
    // Empty, or a number the field takes.
    bool esNumero() const;

    // True when the field can be saved; otherwise a box captioned `titulo` says
    // why, naming the field by its label `rotulo`, and the field takes the focus.
    bool comprobar(QWidget *ventana, const QString &titulo, const QString &rotulo);

protected:
    void changeEvent(QEvent *e) override;

private:
    void reescribir(const QLocale &leidoCon);

    int m_decimales;
    double m_maximo;
    QLocale m_locale; // the notation the text was last shown in
};

} // namespace tomeo
