#pragma once
// A notes field limited to its column, with the gauge and the three counter
// lines the adding windows show beside it ("Total caracteres:", "Caracteres
// utilizados:", "Caracteres que quedan:"), counted as the catalogue counts.
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

namespace tomeo {

class NotasConContador : public QWidget
{
    Q_OBJECT
public:
    // `sufijo` ends the object names of the parts (DBMemo_Notas<sufijo>, Gauge_Notas<sufijo>...).
    NotasConContador(int caracteres, const QString &nombreMemo, const QString &sufijo, QWidget *parent = nullptr);

    QPlainTextEdit *memo() const { return m_memo; }
    QString texto() const;
    void vaciar();
    int usados() const;
    int quedan() const;

    QProgressBar *gauge = nullptr;
    QLabel *total = nullptr, *utilizados = nullptr, *restantes = nullptr;

protected:
    void changeEvent(QEvent *e) override;

private:
    void actualizar();

    QPlainTextEdit *m_memo;
};

} // namespace tomeo
