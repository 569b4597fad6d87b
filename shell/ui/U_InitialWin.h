/*
 * Declares the first-run language dialog, which reads and saves through the data module it is
 * given and closes only through its button.
 */
#pragma once
#include "kit/VentanaBase.h"

class QLabel;
class QRadioButton;
class QCheckBox;
class QPushButton;

namespace tomeo {

class TDMMain;

// First-run language window.
class TF_InitialWin : public VentanaBase
{
    Q_OBJECT
public:
    explicit TF_InitialWin(TDMMain &dm, QWidget *parent = nullptr);

    QRadioButton *RB_Espanol, *RB_English;
    QCheckBox *CheckBox1, *CheckBox2;
    QPushButton *BB_Aceptar;

protected:
    void reject() override {} // no way out but the button

private:
    void retexto() override;
    void RadioGroupClick();
    void BB_AceptarClick();
    // Held by reference: the data module must outlive the dialog.
    TDMMain &m_dm;
};

} // namespace tomeo
