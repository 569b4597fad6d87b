#pragma once
// A new paragraph for a title. The window stays open after each save, empty,
// for the next one; the list window follows each save.
#include "kit/VentanaBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace tomeo {

class Catalogue;
class TCampoNumero;

class TF_AddNewParraf : public VentanaBase
{
    Q_OBJECT
public:
    TF_AddNewParraf(Catalogue &cat, int numTit, const QString &titulo, QWidget *parent = nullptr);

    // Paragraphs saved while the window was open.
    int grabados() const { return m_grabados; }

    QLabel *Label_Cabecera = nullptr, *DBText_Titulo = nullptr;
    QLabel *Label_Pagina = nullptr, *Label_Descripcion = nullptr, *Label_Texto = nullptr;
    TCampoNumero *DBEdit_Pagina = nullptr;
    QLineEdit *Edit_Descripcion = nullptr;
    QTextEdit *DBMemo_Texto = nullptr;
    QPushButton *SB_GrabarParrafo = nullptr, *SB_CancelarParrafo = nullptr, *BB_Terminar = nullptr, *BB_Ayuda = nullptr;

signals:
    // A paragraph was saved with number `numero`.
    void parrafoGrabado(int numero);

public slots:
    void SB_GrabarParrafoClick();
    void SB_CancelarParrafoClick();

protected:
    void retexto() override;
    void showEvent(QShowEvent *e) override;

private:
    void reglaBotones();
    void vaciar();

    Catalogue &m_cat;
    int m_numTit;
    QString m_titulo;
    int m_grabados = 0;
};

} // namespace tomeo
