/*
 * Asks for the program's language at first run, in a fixed-size dialog with no close button. The
 * accept button stays disabled until a language is clicked; that click rewrites both check boxes
 * and the button in the chosen language. The check boxes start from the settings row, and
 * accepting passes the language and both boxes to guardarVentanaInicial before closing.
 */
#include "shell/ui/U_InitialWin.h"
#include "shell/Session.h"
#include "catalogue_db/U_DMMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tomeo {

TF_InitialWin::TF_InitialWin(TDMMain &dm, QWidget *parent)
    : VentanaBase(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_dm(dm)
{
    setObjectName("F_InitialWin");
    setWindowTitle(QStringLiteral("Tomeo"));
    auto *lay = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Elija un idioma     -     Choose a language"), this);
    label->setAlignment(Qt::AlignCenter);
    lay->addWidget(label);

    auto *box = new QGroupBox(this);
    auto *row = new QHBoxLayout(box);
    RB_Espanol = new QRadioButton(QString::fromUtf8("Español"), box);
    RB_English = new QRadioButton(QStringLiteral("English"), box);
    RB_Espanol->setChecked(true);
    // The two choices side by side in the middle, under the heading, however wide
    // the captions below make the window.
    row->addStretch(1);
    row->addWidget(RB_Espanol);
    row->addSpacing(40);
    row->addWidget(RB_English);
    row->addStretch(1);
    lay->addWidget(box);
    auto *group = new QButtonGroup(this);
    group->addButton(RB_Espanol, 0);
    group->addButton(RB_English, 1);
    // idClicked comes only from a user click, not from the setChecked above, so even the
    // preselected Spanish must be clicked before the button is enabled.
    connect(group, &QButtonGroup::idClicked, this, [this](int) { RadioGroupClick(); });

    CheckBox1 = new QCheckBox(this);
    CheckBox2 = new QCheckBox(this);
    lay->addWidget(CheckBox1);
    lay->addWidget(CheckBox2);
    // This caption only shows while the button is disabled; the first language click replaces it
    // with Accept or Aceptar.
    BB_Aceptar = new QPushButton(QStringLiteral("Cancelar"), this);
    BB_Aceptar->setEnabled(false);
    lay->addWidget(BB_Aceptar, 0, Qt::AlignRight);
    connect(BB_Aceptar, &QPushButton::clicked, this, [this] { BB_AceptarClick(); });

    // The settings table is read at its first row; the help box is checked only when
    // SHOWINITIALHELP holds exactly "S".
    m_dm.T_SETTINGS->first();
    CheckBox1->setChecked(m_dm.T_SETTINGS->fieldByName("SHOWINITIALHELP").asString() == QLatin1String("S"));
    if (m_dm.T_SETTINGS->fieldByName("SHOWINITIALWIN").asString() == QLatin1String("S"))
        CheckBox2->setChecked(false);
    // A fixed size lets the window grow or shrink with the captions whenever they change language.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    listo();
}

void TF_InitialWin::retexto()
{
    // Before a language is clicked the boxes say what they do in the interface
    // language; afterwards they follow the language clicked.
    if (BB_Aceptar->isEnabled())
        return;
    CheckBox1->setText(tr("Mostrar la ayuda de Tomeo al entrar en la aplicación"));
    CheckBox2->setText(tr("No volver a mostrar esta ventana"));
}

void TF_InitialWin::RadioGroupClick()
{
    // Literal texts rather than tr(), so the captions follow the language clicked, not the
    // interface language.
    if (RB_English->isChecked()) {
        CheckBox1->setText(QStringLiteral("Show help of Tomeo when entering the application"));
        CheckBox2->setText(QStringLiteral("Not show this window again"));
        BB_Aceptar->setText(QStringLiteral("Accept"));
    } else {
        CheckBox1->setText(QString::fromUtf8("Mostrar la ayuda de Tomeo al entrar en la aplicación"));
        CheckBox2->setText(QStringLiteral("No volver a mostrar esta ventana"));
        BB_Aceptar->setText(QStringLiteral("Aceptar"));
    }
    BB_Aceptar->setEnabled(true);
}

void TF_InitialWin::BB_AceptarClick()
{
    guardarVentanaInicial(m_dm, RB_English->isChecked(), CheckBox1->isChecked(), CheckBox2->isChecked());
    accept();
}

} // namespace tomeo
