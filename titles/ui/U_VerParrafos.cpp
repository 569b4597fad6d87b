/*
 * Lists the paragraphs of one title, read through leerParrafos into m_datos, one grid row per
 * paragraph in the order read, with the selected paragraph's text in the read-only box below.
 * recargar is the one path that rereads the data, rebuilds the grid, sets the buttons, reselects a
 * paragraph by number and reapplies the texts. Modify and delete always end in it; an add ends in
 * it only when a paragraph is saved. Grid rows and m_datos.parrafos share indices, and
 * seleccionado relies on that. m_cambios turns true on a save or delete, and abrirVerParrafos
 * returns it.
 */
#include "titles/ui/U_VerParrafos.h"
#include "kit/Ventanas.h"
#include "catalogue_db/Catalogue.h"
#include "kit/Avisos.h"
#include "kit/Dialogs.h"
#include "kit/Grids.h"
#include "titles/ui/U_AddNewParraf.h"
#include "titles/ui/U_DelParrafo.h"
#include "titles/ui/U_ModifPar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tomeo {

TF_VerParrafos::TF_VerParrafos(Catalogue &cat, int numTit, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_numTit(numTit)
{
    setObjectName(QStringLiteral("TF_VerParrafos"));
    setAyuda(QStringLiteral("Párrafos.htm"), QStringLiteral("Paragraphs.htm"));

    auto *col = new QVBoxLayout(this);
    auto *cabecera = new QHBoxLayout;
    Label_Cabecera = new QLabel(this);
    Label_Cabecera->setObjectName(QStringLiteral("Label_Cabecera"));
    DBText_Titulo = new QLabel(this);
    DBText_Titulo->setObjectName(QStringLiteral("DBText_Titulo"));
    // Plain text, so a title holding '<' or '&' is shown literally.
    DBText_Titulo->setTextFormat(Qt::PlainText);
    QFont negrita = DBText_Titulo->font();
    negrita.setBold(true);
    DBText_Titulo->setFont(negrita);
    cabecera->addWidget(Label_Cabecera);
    cabecera->addWidget(DBText_Titulo, 1);
    col->addLayout(cabecera);

    // The splitter lets the user trade grid height for the text box.
    auto *partes = new QSplitter(Qt::Vertical, this);
    DBGridTitPar = nuevoGrid(QStringLiteral("DBGridTitPar"), partes);
    // Four columns: number, page, date and description. Their headers are set in retexto.
    m_modelo = new QStandardItemModel(0, 4, this);
    DBGridTitPar->setModel(m_modelo);
    DBGridTitPar->setAlternatingRowColors(true);
    sDBMemoTitPar = new QTextEdit(partes);
    sDBMemoTitPar->setObjectName(QStringLiteral("sDBMemoTitPar"));
    sDBMemoTitPar->setReadOnly(true);
    sDBMemoTitPar->setAcceptRichText(false);
    partes->addWidget(DBGridTitPar);
    partes->addWidget(sDBMemoTitPar);
    col->addWidget(partes, 1);

    const auto boton = [this](const char *nombre) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(nombre));
        b->setAutoDefault(false);
        return b;
    };
    sBtnNuevoPar = boton("sBtnNuevoPar");
    sBtnModificarPar = boton("sBtnModificarPar");
    sBtnImprimirPar = boton("sBtnImprimirPar");
    sBtnBorrarPar = boton("sBtnBorrarPar");
    sBtnAyudaPar = boton("sBtnAyudaPar");
    sBtnCerrarPar = boton("sBtnCerrarPar");
    auto *botones = new QHBoxLayout;
    for (QPushButton *b : {sBtnNuevoPar, sBtnModificarPar, sBtnImprimirPar, sBtnBorrarPar})
        botones->addWidget(b);
    botones->addStretch(1);
    botones->addWidget(sBtnAyudaPar);
    botones->addWidget(sBtnCerrarPar);
    col->addLayout(botones);
    connect(sBtnNuevoPar, &QPushButton::clicked, this, &TF_VerParrafos::sBtnNuevoParClick);
    connect(sBtnModificarPar, &QPushButton::clicked, this, &TF_VerParrafos::sBtnModificarParClick);
    connect(sBtnBorrarPar, &QPushButton::clicked, this, &TF_VerParrafos::sBtnBorrarParClick);
    // The printing of paragraphs is not in this version yet.
    // The printing choice: every paragraph, or the one selected here.
    connect(sBtnImprimirPar, &QPushButton::clicked, this, [this] {
        const std::optional<Parrafo> p = seleccionado();
        if (const auto imprimir = ventanas().imprimirParrafos)
            imprimir(this, m_cat, m_numTit, p ? p->numero : 0);
    });
    conectarAyuda(sBtnAyudaPar);
    connect(sBtnCerrarPar, &QPushButton::clicked, this, &QDialog::accept);
    // The selection model exists only after setModel, so this connection has to follow it.
    connect(DBGridTitPar->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TF_VerParrafos::seleccionCambiada);

    // recargar fills m_datos before listo, so the title and the count are there for retexto.
    recargar();
    listo();
    DBGridTitPar->setColumnWidth(0, 50);
    DBGridTitPar->setColumnWidth(1, 60);
    DBGridTitPar->setColumnWidth(2, 90);
    resize(640, 520);
}

void TF_VerParrafos::retexto()
{
    setWindowTitle(tr(" Ver párrafos de: ") + m_datos.titulo);
    // The count is numParrafos as read, and the title follows in DBText_Titulo.
    Label_Cabecera->setText(tr(" Párrafos (") + QString::number(m_datos.numParrafos) + QStringLiteral(")") + tr(" de "));
    m_modelo->setHorizontalHeaderLabels({tr("Num."), tr("Pág."), tr("Fecha"), tr(" Descripción")});
    sBtnNuevoPar->setText(tr("Nuevo"));
    sBtnModificarPar->setText(tr("Modificar"));
    sBtnImprimirPar->setText(tr("Imprimir"));
    sBtnBorrarPar->setText(tr("Borrar"));
    sBtnAyudaPar->setText(tr("Ayuda"));
    sBtnCerrarPar->setText(tr("Salir"));
}

void TF_VerParrafos::recargar(int numero)
{
    // If the read throws, the assignment never happens and the grid is rebuilt from the data
    // already held.
    protegido([&] { m_datos = leerParrafos(m_cat, m_numTit); });
    m_modelo->removeRows(0, m_modelo->rowCount());
    // When `numero` is 0 or not found, the first row is selected. For example, with numbers 3, 5
    // and 9 and numero 5, fila is 1.
    int fila = 0;
    for (const Parrafo &p : std::as_const(m_datos.parrafos)) {
        if (p.numero == numero)
            fila = m_modelo->rowCount();
        auto *num = new QStandardItem(QString::number(p.numero));
        num->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A page of 0 or less, or an invalid date, shows as blank.
        auto *pag = new QStandardItem(p.pagina > 0 ? QString::number(p.pagina) : QString());
        pag->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *fecha = new QStandardItem(p.alta.isValid() ? p.alta.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        auto *desc = new QStandardItem(p.descripcion);
        m_modelo->appendRow({num, pag, fecha, desc});
    }
    DBText_Titulo->setText(m_datos.titulo);
    // Modify, print and delete need a paragraph to act on; a title gone allows nothing.
    const bool hay = !m_datos.parrafos.isEmpty();
    sBtnModificarPar->setEnabled(hay);
    sBtnImprimirPar->setEnabled(hay);
    sBtnBorrarPar->setEnabled(hay);
    // Adding depends only on the title still existing, not on there being paragraphs.
    sBtnNuevoPar->setEnabled(hayTitulo());
    if (hay)
        DBGridTitPar->setCurrentIndex(m_modelo->index(fila, 0));
    // With no rows the current index is not set, and this clears the text box.
    seleccionCambiada();
    // Called again because the count and the title may have changed.
    retexto();
}

std::optional<Parrafo> TF_VerParrafos::seleccionado() const
{
    const int fila = DBGridTitPar->currentIndex().row();
    // The bounds check keeps a stale grid index from reading past m_datos.parrafos.
    if (fila < 0 || fila >= m_datos.parrafos.size())
        return std::nullopt;
    return m_datos.parrafos.at(fila);
}

void TF_VerParrafos::seleccionCambiada()
{
    const std::optional<Parrafo> p = seleccionado();
    sDBMemoTitPar->setPlainText(p ? p->texto : QString());
}

void TF_VerParrafos::sBtnNuevoParClick()
{
    TF_AddNewParraf w(m_cat, m_numTit, m_datos.titulo, this);
    // Each save the add window reports marks a change and reselects the saved number. A cancelled
    // add leaves the grid as it was.
    connect(&w, &TF_AddNewParraf::parrafoGrabado, this, [this](int numero) {
        m_cambios = true;
        recargar(numero);
    });
    w.ejecutar();
}

void TF_VerParrafos::sBtnModificarParClick()
{
    const std::optional<Parrafo> p = seleccionado();
    if (!p)
        return;
    TF_ModifPar w(m_cat, m_datos.titulo, *p, this);
    w.ejecutar();
    // OR-ed, so a cancelled modify does not hide an earlier change.
    m_cambios = m_cambios || w.guardado();
    recargar(p->numero);
}

void TF_VerParrafos::sBtnBorrarParClick()
{
    const std::optional<Parrafo> p = seleccionado();
    if (!p)
        return;
    // The row is taken before the delete window runs, while m_datos still matches the grid.
    const int fila = DBGridTitPar->currentIndex().row();
    TF_DelParrafo w(m_cat, m_datos.titulo, *p, this);
    w.ejecutar();
    if (!w.borrado()) {
        // Nothing was deleted: the list is reread anyway and stays on the same paragraph.
        recargar(p->numero);
        return;
    }
    m_cambios = true;
    // The one that took its place in the list, or the one before it when it was the last.
    const int siguiente = fila + 1 < m_datos.parrafos.size() ? fila + 1 : fila - 1;
    recargar(siguiente >= 0 ? m_datos.parrafos.at(siguiente).numero : 0);
}

bool abrirVerParrafos(QWidget *parent, Catalogue &cat, int numTit)
{
    TF_VerParrafos w(cat, numTit, parent);
    // The constructor's read already tells whether the title exists. If it does not, the user is
    // warned and nothing is reported as changed.
    if (!w.hayTitulo()) {
        ui::warning(parent, QStringLiteral("Tomeo"), TF_VerParrafos::tr("El título ya no está en el catálogo."));
        return false;
    }
    w.ejecutar();
    return w.cambios();
}

} // namespace tomeo
