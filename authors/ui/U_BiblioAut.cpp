/*
 * Shows one author's bibliography as a one-column list of titles with a count under it, and opens
 * the windows that add, change, delete and print titles. recargar is the one path that reads the
 * catalogue: it rebuilds the rows, enables the buttons from what it read, selects a title and
 * redraws the texts. Each action opens its window, marks the bibliography changed when that window
 * reports a write, and reloads keeping the right title selected; abrirBibliografia runs the window
 * and returns that mark.
 */
#include "authors/ui/U_BiblioAut.h"
#include "authors/Bibliografia.h"
#include "authors/ui/U_DeleteBiblioAut.h"
#include "authors/ui/U_ModifBiblioAut.h"
#include "authors/ui/U_NewLibAutoresBio.h"
#include "catalogue_db/Helpers.h"
#include "kit/Avisos.h"
#include "kit/Botones.h"
#include "kit/Grids.h"
#include "kit/Ventanas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace tomeo {

TF_BiblioAut::TF_BiblioAut(Catalogue &cat, int numAutor, QWidget *parent) : VentanaBase(parent), m_cat(cat), m_numAutor(numAutor)
{
    setObjectName(QStringLiteral("TF_BiblioAut"));
    setAyuda(QString::fromUtf8("TomeoHelpCas.chm::/Bibliografía de autores.htm"),
             QStringLiteral("TomeoHelpIng.chm::/Bibliography of author.htm"));

    auto *col = new QVBoxLayout(this);
    Label_Cabecera = new QLabel(this);
    Label_Cabecera->setObjectName(QStringLiteral("Label_Cabecera"));
    Label_Autor = new QLabel(this);
    Label_Autor->setObjectName(QStringLiteral("Label_Autor"));
    Label_Autor->setTextFormat(Qt::PlainText); // a name is shown as typed, never as markup
    QFont negrita = Label_Autor->font();
    negrita.setBold(true);
    Label_Autor->setFont(negrita);
    col->addWidget(Label_Cabecera);
    col->addWidget(Label_Autor);

    DBGrid_BiblioAut = nuevoGrid(QStringLiteral("DBGrid_BiblioAut"), this);
    m_modelo = new QStandardItemModel(0, 1, this);
    DBGrid_BiblioAut->setModel(m_modelo);
    DBGrid_BiblioAut->setMinimumSize(420, 260);
    col->addWidget(DBGrid_BiblioAut, 1);
    Label_Cuenta = new QLabel(this);
    Label_Cuenta->setObjectName(QStringLiteral("Label_Cuenta"));
    col->addWidget(Label_Cuenta);

    sB_NewLibBiblioAut = botonVentana(this, "sB_NewLibBiblioAut");
    sBtnModifBiblioAut = botonVentana(this, "sBtnModifBiblioAut");
    sBtnDeleteBiblioAut = botonVentana(this, "sBtnDeleteBiblioAut");
    sBtnPrintBiblioAut = botonVentana(this, "sBtnPrintBiblioAut");
    sBtnAyudaBiblioAut = botonVentana(this, "sBtnAyudaBiblioAut");
    sBtnCerrarBiblioAut = botonVentana(this, "sBtnCerrarBiblioAut", true);
    col->addLayout(filaBotones({sB_NewLibBiblioAut, sBtnModifBiblioAut, sBtnDeleteBiblioAut, sBtnPrintBiblioAut},
                               {sBtnAyudaBiblioAut, sBtnCerrarBiblioAut}));
    connect(sB_NewLibBiblioAut, &QPushButton::clicked, this, [this] { nuevoClick(); });
    connect(sBtnModifBiblioAut, &QPushButton::clicked, this, [this] { modificarClick(); });
    connect(sBtnDeleteBiblioAut, &QPushButton::clicked, this, [this] { eliminarClick(); });
    connect(sBtnPrintBiblioAut, &QPushButton::clicked, this, [this] { imprimirClick(); });
    connect(sBtnCerrarBiblioAut, &QPushButton::clicked, this, &QDialog::accept);
    // A double click on a row opens the same change window as the button.
    connect(DBGrid_BiblioAut, &QTableView::doubleClicked, this, [this] { modificarClick(); });
    conectarAyuda(sBtnAyudaBiblioAut);

    // No title is given, so the first read selects the first row when there is one.
    recargar();
    listo();
}

void TF_BiblioAut::retexto()
{
    setWindowTitle(tr(" Bibliografía de autor"));
    Label_Cabecera->setText(tr(" Bibliografía de autor"));
    m_modelo->setHorizontalHeaderLabels({tr("Título")});
    const int n = int(m_titulos.size());
    // No titles get their own sentence; otherwise 1 takes the singular and any larger count the
    // plural, with the number passed through FormatearMiles.
    if (n == 0)
        Label_Cuenta->setText(tr("No tiene libros anotados en su bibliografía"));
    else
        Label_Cuenta->setText(tr("Contiene ") + FormatearMiles(n) + (n == 1 ? tr(" libro.") : tr(" libros.")));
    sB_NewLibBiblioAut->setText(tr("Nuevo"));
    sBtnModifBiblioAut->setText(tr("Modificar"));
    sBtnDeleteBiblioAut->setText(tr("Eliminar"));
    sBtnPrintBiblioAut->setText(tr("Imprimir"));
    sBtnAyudaBiblioAut->setText(tr("Ayuda"));
    sBtnCerrarBiblioAut->setText(tr("Cerrar"));
}

QString TF_BiblioAut::tituloActual() const
{
    const QModelIndex i = DBGrid_BiblioAut->selectionModel()->currentIndex();
    // Reads column 0 of the current row; with no current index the empty string tells callers
    // nothing is selected.
    return i.isValid() ? m_modelo->item(i.row(), 0)->text() : QString();
}

void TF_BiblioAut::situar(const QString &titulo)
{
    if (m_titulos.isEmpty())
        return;
    // indexOf gives -1 for a title not in the list, which qMax turns into the first row: with
    // titles A, B, C, asking for D selects A.
    const int fila = qMax(0, int(m_titulos.indexOf(titulo)));
    const QModelIndex i = m_modelo->index(fila, 0);
    // The whole row is made current and selected, so tituloActual then returns this title.
    DBGrid_BiblioAut->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    DBGrid_BiblioAut->scrollTo(i);
}

void TF_BiblioAut::recargar(const QString &titulo)
{
    BibliografiaAutor b;
    // If the read fails, b keeps the values it was built with.
    protegido([&] { b = leerBibliografia(m_cat, m_numAutor); });
    m_autor = b.autor;
    m_titulos = b.titulos;
    // The model is emptied and refilled, so titles removed elsewhere disappear.
    m_modelo->removeRows(0, m_modelo->rowCount());
    for (const QString &t : std::as_const(m_titulos)) {
        auto *item = new QStandardItem(t);
        item->setEditable(false);
        m_modelo->appendRow(item);
    }
    Label_Autor->setText(m_autor);
    // The rows decide, whatever the stored count says; an author gone meanwhile takes nothing new.
    const bool hay = !m_titulos.isEmpty();
    sB_NewLibBiblioAut->setEnabled(b.numAutor > 0);
    sBtnModifBiblioAut->setEnabled(hay);
    sBtnDeleteBiblioAut->setEnabled(hay);
    sBtnPrintBiblioAut->setEnabled(hay);
    // situar runs once the rows exist, and retexto last, so the count label uses the new list.
    situar(titulo);
    retexto();
}

void TF_BiblioAut::nuevoClick()
{
    // A non-empty result marks the bibliography changed and becomes the title to select; otherwise
    // the current selection is kept.
    const QString ultimo = abrirNuevoLibroBio(this, m_cat, m_numAutor, m_autor);
    if (!ultimo.isEmpty())
        m_cambiado = true;
    recargar(ultimo.isEmpty() ? tituloActual() : ultimo);
    DBGrid_BiblioAut->setFocus();
}

void TF_BiblioAut::modificarClick()
{
    const QString anterior = tituloActual();
    if (anterior.isEmpty())
        return;
    // A non-empty new title is selected after the reload; otherwise the one that was selected
    // stays.
    const QString nuevo = abrirModifBiblioAut(this, m_cat, m_numAutor, m_autor, anterior);
    if (!nuevo.isEmpty())
        m_cambiado = true;
    recargar(nuevo.isEmpty() ? anterior : nuevo);
    DBGrid_BiblioAut->setFocus();
}

void TF_BiblioAut::eliminarClick()
{
    const QString titulo = tituloActual();
    if (titulo.isEmpty())
        return;
    // The row is taken before the delete, while m_titulos still holds the old list.
    const int fila = int(m_titulos.indexOf(titulo));
    const bool borrado = abrirDeleteBiblioAut(this, m_cat, m_numAutor, m_autor, titulo);
    m_cambiado = m_cambiado || borrado;
    // The row after the one deleted, or the one before when it was the last.
    recargar(borrado ? m_titulos.value(fila + 1, m_titulos.value(fila - 1)) : titulo);
    DBGrid_BiblioAut->setFocus();
}

void TF_BiblioAut::imprimirClick()
{
    const auto imprimir = ventanas().imprimirBibliografia;
    // Printing is a hook that may be unset; then the button does nothing.
    if (!imprimir)
        return;
    imprimir(this, m_cat, m_numAutor);
}

bool abrirBibliografia(QWidget *parent, Catalogue &cat, int numAutor)
{
    // The window lives on the stack for the call; cambiado is read after ejecutar returns.
    TF_BiblioAut w(cat, numAutor, parent);
    w.ejecutar();
    return w.cambiado();
}

} // namespace tomeo
