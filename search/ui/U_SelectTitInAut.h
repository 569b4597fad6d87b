#pragma once
// The choice of one author of a title with two or more, for the go-to-author
// buttons: the main window then opens the authors environment on the author
// chosen.
#include "kit/VentanaBase.h"
#include "search/BusquedaTexto.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tomeo {

class TF_SelectTitInAut : public VentanaBase
{
    Q_OBJECT
public:
    // The list holds the title's authors when it has 2 to 15; it stays empty otherwise.
    explicit TF_SelectTitInAut(const AutoresDeTitulo &autores, QWidget *parent = nullptr);

    // The author chosen with OK; empty when the window was cancelled.
    QString elegido() const { return m_elegido; }

    QLabel *Label_Banner = nullptr, *Label_SubBanner = nullptr, *Label_Explicacion = nullptr;
    QListWidget *sListBox1 = nullptr;
    QPushButton *BB_Aceptar = nullptr, *SB_Cancelar = nullptr;

protected:
    void retexto() override;

private:
    void BB_AceptarClick();

    QString m_elegido;
};

// Asks for one of the authors; empty when the user cancelled.
QString elegirAutorDeTitulo(QWidget *parent, const AutoresDeTitulo &autores);

} // namespace tomeo
