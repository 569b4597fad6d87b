#pragma once
#include "kit/VentanaBase.h"

#include <QStringList>

class QLabel;
class QPushButton;

namespace tomeo {

// Refuses a contained title that repeats another title of the same volume or the
// volume's own title. It only informs: the title is never staged. It has no
// close box; "Aceptar" (or Esc, which means the same) closes it.
class TF_TitSecRepetido : public VentanaBase
{
    Q_OBJECT
public:
    explicit TF_TitSecRepetido(const QString &titulo, QWidget *parent = nullptr);

    // The lines on show, from the top.
    QStringList lineas() const;

    QLabel *Label_Cabecera = nullptr, *Label_ElTitulo = nullptr, *Label_Titulo = nullptr, *Label_YaIntroducido = nullptr,
           *Label_Regla = nullptr, *Label_Consejo = nullptr;
    QPushButton *BB_Aceptar = nullptr, *BB_Ayuda = nullptr;

protected:
    void retexto() override;
};

// Shows the refusal for `titulo` modally. In the dialog test mode the window is
// not shown: its caption and lines are recorded.
void mostrarTitSecRepetido(QWidget *parent, const QString &titulo);

} // namespace tomeo
