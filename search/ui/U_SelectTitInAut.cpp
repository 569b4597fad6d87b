/*
 * Asks the user to pick one author of a title that has several. The list is filled only for 2 to
 * 15 names. OK stays disabled until a row is selected, and both OK and a double-click go through
 * BB_AceptarClick, which stores the selected name and accepts. Cancel rejects and leaves the
 * stored name empty, so elegirAutorDeTitulo returns an empty string in that case.
 */
#include "search/ui/U_SelectTitInAut.h"
#include "kit/Botones.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tomeo {

TF_SelectTitInAut::TF_SelectTitInAut(const AutoresDeTitulo &autores, QWidget *parent) : VentanaBase(parent)
{
    setObjectName(QStringLiteral("TF_SelectTitInAut"));
    auto *col = new QVBoxLayout(this);
    Label_Banner = new QLabel(this);
    Label_Banner->setObjectName(QStringLiteral("Label_Banner"));
    QFont negrita = Label_Banner->font();
    negrita.setBold(true);
    Label_Banner->setFont(negrita);
    Label_SubBanner = new QLabel(this);
    Label_SubBanner->setObjectName(QStringLiteral("Label_SubBanner"));
    Label_Explicacion = new QLabel(this);
    Label_Explicacion->setObjectName(QStringLiteral("Label_Explicacion"));
    Label_Explicacion->setWordWrap(true);
    sListBox1 = new QListWidget(this);
    sListBox1->setObjectName(QStringLiteral("sListBox1"));
    if (autores.nombres.size() >= 2 && autores.nombres.size() <= 15)
        sListBox1->addItems(autores.nombres);
    // Wide enough for about 44 average characters of the list's font.
    sListBox1->setMinimumWidth(sListBox1->fontMetrics().averageCharWidth() * 44);
    col->addWidget(Label_Banner);
    col->addWidget(Label_SubBanner);
    col->addWidget(Label_Explicacion);
    col->addWidget(sListBox1, 1);
    BB_Aceptar = botonVentana(this, "BB_Aceptar", true);
    SB_Cancelar = botonVentana(this, "SB_Cancelar");
    col->addLayout(filaBotones({}, {BB_Aceptar, SB_Cancelar}));

    // OK once a name has been picked.
    BB_Aceptar->setEnabled(false);
    // Follows the selection, so OK cannot accept with nothing chosen; clearing the selection
    // disables it again.
    connect(sListBox1, &QListWidget::itemSelectionChanged, this,
            [this] { BB_Aceptar->setEnabled(!sListBox1->selectedItems().isEmpty()); });
    connect(sListBox1, &QListWidget::itemDoubleClicked, this, &TF_SelectTitInAut::BB_AceptarClick);
    connect(BB_Aceptar, &QPushButton::clicked, this, &TF_SelectTitInAut::BB_AceptarClick);
    connect(SB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    listo();
}

void TF_SelectTitInAut::retexto()
{
    setWindowTitle(tr("Tomeo - Seleccionar libro en autores"));
    Label_Banner->setText(tr("Seleccionar título en autores"));
    Label_SubBanner->setText(tr("(Libro con varios autores)"));
    Label_Explicacion->setText(tr("El libro seleccionado tiene dos o más autores.") + QLatin1Char('\n') +
                               tr("Tomeo tiene que saber qué autor desea seleccionar en el listado de autores. "
                                  "Elija uno y pulse aceptar."));
    BB_Aceptar->setText(tr("Aceptar"));
    SB_Cancelar->setText(tr("Cancelar"));
}

void TF_SelectTitInAut::BB_AceptarClick()
{
    const QList<QListWidgetItem *> sel = sListBox1->selectedItems();
    // This guard covers both callers: with nothing selected the window stays open and m_elegido
    // keeps its value.
    if (sel.isEmpty())
        return;
    // The list keeps QListWidget's default single selection, so the first selected item is the
    // only one.
    m_elegido = sel.first()->text();
    accept();
}

QString elegirAutorDeTitulo(QWidget *parent, const AutoresDeTitulo &autores)
{
    TF_SelectTitInAut w(autores, parent);
    // The result is read after ejecutar returns, from the window that still lives on the stack.
    w.ejecutar();
    return w.elegido();
}

} // namespace tomeo
