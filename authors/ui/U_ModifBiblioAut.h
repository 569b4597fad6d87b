#pragma once
// Changes one title of an author's bibliography. "Modificar" saves it as one
// operation and closes; a repeated or empty title is refused with the element
// notice and the title as it was comes back; "Salir sin cambios" leaves it.
#include "kit/VentanaBase.h"

#include <QString>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tomeo {

class Catalogue;

class TF_ModifBiblioAut : public VentanaBase
{
    Q_OBJECT
public:
    TF_ModifBiblioAut(Catalogue &cat, int numAutor, const QString &autor, const QString &titulo, QWidget *parent = nullptr);

    // The title saved; empty while nothing was saved.
    QString guardado() const { return m_guardado; }

    QLabel *Label_Autor = nullptr, *Label_Introduzca = nullptr;
    QLineEdit *DBEdit_NomTit = nullptr;
    QWidget *Panel_Progreso = nullptr;
    QLabel *Label_Modificando = nullptr, *Label_Espere = nullptr;
    QProgressBar *Gauge = nullptr;
    QPushButton *BB_Modificar = nullptr, *BB_Cancelar = nullptr, *BB_Ayuda = nullptr;

public slots:
    void modificar();

protected:
    void retexto() override;

private:
    Catalogue &m_cat;
    int m_numAutor;
    QString m_titulo;
    QString m_guardado;
};

// Opens the window on `titulo`; the title saved, or empty when nothing was.
QString abrirModifBiblioAut(QWidget *parent, Catalogue &cat, int numAutor, const QString &autor, const QString &titulo);

} // namespace tomeo
