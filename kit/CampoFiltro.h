#pragma once
// The box above a list that narrows it while the user types (see
// search/FiltroRapido.h). Esc empties it, and so shows the whole list again;
// the down arrow and Enter go on to the list.
#include <QLineEdit>
#include <QPointer>

namespace tomeo {

class CampoFiltro : public QLineEdit
{
    Q_OBJECT
public:
    explicit CampoFiltro(const QString &objectName, QWidget *parent = nullptr);
    // The list the down arrow and Enter move to.
    void setLista(QWidget *lista) { m_lista = lista; }
    // "12 de 300": the rows shown of the list's.
    static QString textoCuenta(int mostradas, int total);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void retexto();
    QPointer<QWidget> m_lista;
};

} // namespace tomeo
