/*
 * Shows a read-only window listing every author of one title. The constructor builds the banner,
 * the title label, the list and the close button. It fills the list only when there are 4 to 15
 * names, and sizes every widget from that count clamped to 4..15. retexto then writes the title
 * followed by its author count. verListaAutores builds the window on the stack and runs it.
 */
#include "search/ui/U_SeeListAuthors.h"
#include "kit/Botones.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tomeo {

namespace {
constexpr int kAncho = 420;
constexpr int kMargen = 12;
} // namespace

TF_SeeListAuthors::TF_SeeListAuthors(const AutoresDeTitulo &autores, QWidget *parent)
    : VentanaBase(parent), m_autores(autores)
{
    setObjectName(QStringLiteral("TF_SeeListAuthors"));
    Label_Banner = new QLabel(this);
    Label_Banner->setObjectName(QStringLiteral("Label_Banner"));
    QFont negrita = Label_Banner->font();
    negrita.setBold(true);
    Label_Banner->setFont(negrita);
    Label_Titulo = new QLabel(this);
    Label_Titulo->setObjectName(QStringLiteral("Label_Titulo"));
    Label_Titulo->setTextFormat(Qt::PlainText);
    Label_Titulo->setWordWrap(true);
    Label_Titulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sListBox1 = new QListWidget(this);
    sListBox1->setObjectName(QStringLiteral("sListBox1"));
    sListBox1->setSelectionMode(QAbstractItemView::NoSelection);
    const int n = int(autores.nombres.size());
    // Fewer than 4 or more than 15 names leave the list empty, though the height below still
    // counts 4 or 15 rows.
    if (n >= 4 && n <= 15)
        sListBox1->addItems(autores.nombres);
    BB_Aceptar = botonVentana(this, "BB_Aceptar", true);
    connect(BB_Aceptar, &QPushButton::clicked, this, &QDialog::accept);

    // Sized to the authors listed: 20 pixels a name.
    const int filas = qBound(4, n, 15);
    Label_Banner->setGeometry(kMargen, 10, kAncho - 2 * kMargen, 22);
    Label_Titulo->setGeometry(kMargen, 36, kAncho - 2 * kMargen, 54);
    // With 7 names, filas is 7: the list is 147 high from y 96, the button sits at y 253 and the
    // window is 327 high.
    sListBox1->setGeometry(kMargen, 96, kAncho - 2 * kMargen, 7 + 20 * filas);
    BB_Aceptar->setGeometry(kAncho - kMargen - 100, 113 + 20 * filas, 100, 30);
    setFixedSize(kAncho, 187 + 20 * filas);
    listo();
}

void TF_SeeListAuthors::retexto()
{
    setWindowTitle(tr("Tomeo - Listado de autores de un libro"));
    Label_Banner->setText(tr("Listado de autores de:"));
    Label_Titulo->setText(m_autores.titulo + QStringLiteral(" (") + QString::number(m_autores.numAutores) + QLatin1Char(')'));
    BB_Aceptar->setText(tr("Cerrar"));
}

void verListaAutores(QWidget *parent, const AutoresDeTitulo &autores)
{
    TF_SeeListAuthors w(autores, parent);
    w.ejecutar();
}

} // namespace tomeo
