/*
 * Runs the notebook window: four panels built in one loop, indexed by the list's number, with only
 * the chosen panel shown. Each panel's grid is filled from its own dataset by releer, which takes
 * the order from the panel's radio group, and the detail label follows the grid's current row. The
 * per-list counters in m_contador drive the headings and which buttons are enabled, so each action
 * that can change a list's size rereads its counter before rotular and mostrarLista run. The row
 * buttons act on m_lista, the list on show.
 */
#include "notebook/ui/U_AgendaTomeo.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "kit/Botones.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "notebook/InformeAgenda.h"
#include "notebook/ui/U_ModifAllInAgend.h"
#include "notebook/ui/U_NewInAgend.h"
#include "reports/ListadosLibros.h"
#include "kit/Ventanas.h"
#include "reports/MotorInforme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tomeo {

namespace {

// Object-name suffixes indexed by the list's number, in ListaAgenda order; the same order indexes
// paneles, m_contador and the four datasets.
const char *const kSufijos[] = {"Lib", "Aut", "Tem", "Per"};

// Grid columns of each list: name, date, then the third where there is one.
QStringList columnasRejilla(ListaAgenda l)
{
    // These are the column names read per row, and their count sets the grid width: Libros and
    // Autores get three columns, Temas and Personal two, matching the header labels set in
    // retexto.
    QStringList c{columnaNombreAgenda(l), QStringLiteral("F_ALTA")};
    if (l == ListaAgenda::Libros)
        c << QStringLiteral("AUTOR");
    if (l == ListaAgenda::Autores)
        c << QStringLiteral("TEMA");
    return c;
}

// Dates and date-times show as day/month/year; any other value shows as its trimmed text, so
// padded strings show without trailing blanks.
QString textoCelda(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString().trimmed();
}

} // namespace

// Each control's object name is a prefix plus the list suffix, such as sGridAut for the authors'
// grid. The link and grid signals capture their own list, while New, Modify, Delete and Delete all
// go to slots that take the list from m_lista; a panel's buttons can only be reached while it is
// the one on show.
TF_AgendaTomeo::TF_AgendaTomeo(Catalogue &cat, QWidget *parent) : VentanaBase(parent), m_cat(cat)
{
    setObjectName(QStringLiteral("F_AgendaTomeo"));
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/Agenda.htm"), QStringLiteral("TomeoHelpIng.chm::/Note-Book.htm"));
    auto *col = new QVBoxLayout(this);
    auto *enlaces = new QHBoxLayout;
    col->addLayout(enlaces);
    for (ListaAgenda l : kListasAgenda) {
        const int i = static_cast<int>(l);
        const QString suf = QLatin1String(kSufijos[i]);
        Panel &p = paneles[i];
        p.enlace = new QPushButton(this);
        p.enlace->setObjectName(QStringLiteral("sLink") + suf);
        p.enlace->setFlat(true);
        p.enlace->setCursor(Qt::PointingHandCursor);
        enlaces->addWidget(p.enlace);
        connect(p.enlace, &QPushButton::clicked, this, [this, l] { mostrarLista(l); });

        p.panel = new QFrame(this);
        p.panel->setObjectName(QStringLiteral("sPnl") + suf);
        auto *pc = new QVBoxLayout(p.panel);
        p.cabecera = new QLabel(p.panel);
        p.cabecera->setObjectName(QStringLiteral("sLblCab") + suf);
        QFont negrita = p.cabecera->font();
        negrita.setBold(true);
        p.cabecera->setFont(negrita);
        pc->addWidget(p.cabecera);
        p.rejilla = new QTableWidget(p.panel);
        p.rejilla->setObjectName(QStringLiteral("sGrid") + suf);
        p.rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
        p.rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
        p.rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
        p.rejilla->verticalHeader()->hide();
        p.rejilla->horizontalHeader()->setStretchLastSection(true);
        // The column count is fixed here from columnasRejilla; releer only sets the row count.
        p.rejilla->setColumnCount(columnasRejilla(l).size());
        pc->addWidget(p.rejilla, 1);
        // Any change of current cell, whether by the user or by code outside a signal blocker,
        // rebuilds the detail label.
        connect(p.rejilla, &QTableWidget::currentCellChanged, this, [this, l] { mostrarDetalle(l); });
        p.detalle = new QLabel(p.panel);
        p.detalle->setObjectName(QStringLiteral("sDetalle") + suf);
        p.detalle->setTextFormat(Qt::PlainText);
        p.detalle->setWordWrap(true);
        p.detalle->setMinimumHeight(48);
        p.detalle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        pc->addWidget(p.detalle);
        auto *fila = new QHBoxLayout;
        // The item index of this group is what is saved as the list's order and passed to
        // sqlAgenda.
        p.orden = new TRadioGroup(QStringLiteral("sRadioGroup") + suf, ordenesAgenda(l), p.panel);
        fila->addWidget(p.orden, 1);
        connect(p.orden, &TRadioGroup::itemClicked, this, [this, l](int o) { cambiarOrden(l, o); });
        p.nuevo = botonVentana(p.panel, qPrintable(QStringLiteral("sBtnNew") + suf));
        p.modificar = botonVentana(p.panel, qPrintable(QStringLiteral("sBtnMod") + suf));
        p.borrar = botonVentana(p.panel, qPrintable(QStringLiteral("sBtnDel") + suf));
        p.borrarTodo = botonVentana(p.panel, qPrintable(QStringLiteral("sBtnDelAll") + suf));
        for (QPushButton *b : {p.nuevo, p.modificar, p.borrar, p.borrarTodo})
            fila->addWidget(b);
        connect(p.nuevo, &QPushButton::clicked, this, &TF_AgendaTomeo::nuevo);
        connect(p.modificar, &QPushButton::clicked, this, &TF_AgendaTomeo::modificar);
        connect(p.borrar, &QPushButton::clicked, this, &TF_AgendaTomeo::borrar);
        connect(p.borrarTodo, &QPushButton::clicked, this, &TF_AgendaTomeo::borrarTodo);
        pc->addLayout(fila);
        col->addWidget(p.panel, 1);
    }
    sBtnAyuda = botonVentana(this, "sBtnAyuda");
    sBtnImprimir = botonVentana(this, "sBtnImprimir");
    sBtnCerrar = botonVentana(this, "sBtnCerrar");
    col->addLayout(filaBotones({sBtnAyuda}, {sBtnImprimir, sBtnCerrar}));
    connect(sBtnImprimir, &QPushButton::clicked, this, &TF_AgendaTomeo::imprimir);
    // Exit closes with accept; the notebook reports no result to its caller.
    connect(sBtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
    conectarAyuda(sBtnAyuda);
    listo(true);

    // Each list in the order the settings keep.
    protegido([&] {
        for (ListaAgenda l : kListasAgenda) {
            const int i = static_cast<int>(l);
            // The saved order goes into the radio group before releer, because releer takes the
            // order from the group's index.
            paneles[i].orden->setItemIndex(leerOrdenAgenda(m_cat, l));
            m_contador[i] = contadorAgenda(m_cat, l);
            rotular(l); // the texts were set before the counts were read
            releer(l);
        }
    });
    // The first list is shown only after all counters are read, so its buttons are enabled for the
    // real counts.
    mostrarLista(ListaAgenda::Libros);
}

// Texts come from arrays indexed by the list's number; rotular and mostrarDetalle run again
// because the heading and the detail mix translated words with data.
void TF_AgendaTomeo::retexto()
{
    setWindowTitle(tr("Tomeo - Agenda"));
    const QString enlaces[] = {tr("Libros"), tr("Autores"), tr("Temas"), tr("Anotaciones personales")};
    const QStringList ordenes[] = {{tr("Título"), tr("Fecha"), tr("Autor")},
                                   {tr("Autor"), tr("Fecha"), tr("Tema")},
                                   {tr("Tema"), tr("Fecha")},
                                   {tr("Asunto"), tr("Fecha")}};
    const QStringList cabeceras[] = {{tr("Título"), tr(" Alta"), tr("Autor")},
                                     {tr("Autor"), tr(" Alta"), tr("Tema")},
                                     {tr("Tema"), tr(" Alta")},
                                     {tr("Descripción"), tr(" Anotado")}};
    for (ListaAgenda l : kListasAgenda) {
        const int i = static_cast<int>(l);
        Panel &p = paneles[i];
        p.enlace->setText(enlaces[i]);
        p.orden->setTitle(tr(" Orden "));
        p.orden->setItems(ordenes[i]);
        p.rejilla->setHorizontalHeaderLabels(cabeceras[i]);
        p.nuevo->setText(tr("Nuevo"));
        p.modificar->setText(tr("Modificar"));
        p.borrar->setText(tr("Borrar"));
        p.borrarTodo->setText(tr("Borrar todo"));
        rotular(l);
        mostrarDetalle(l);
    }
    sBtnAyuda->setText(tr("Ayuda"));
    sBtnImprimir->setText(tr("Imprimir"));
    sBtnCerrar->setText(tr("Salir"));
}

void TF_AgendaTomeo::rotular(ListaAgenda l)
{
    const int i = static_cast<int>(l);
    // The count shown is m_contador, not the grid's row count, so the heading only changes after a
    // caller rereads the counter; with 3 books it reads "Libros que interesan (3)".
    const QString n = QString::number(m_contador[i]);
    switch (l) {
    case ListaAgenda::Libros: paneles[i].cabecera->setText(tr("Libros que interesan (") + n + QLatin1Char(')')); break;
    case ListaAgenda::Autores: paneles[i].cabecera->setText(tr("Autores que interesan (") + n + QLatin1Char(')')); break;
    case ListaAgenda::Temas: paneles[i].cabecera->setText(tr("Temas que interesan (") + n + QLatin1Char(')')); break;
    case ListaAgenda::Personal: paneles[i].cabecera->setText(tr("Anotaciones personales (") + n + QLatin1Char(')')); break;
    }
}

Dataset &TF_AgendaTomeo::dataset(ListaAgenda l)
{
    // Indexed by the list's number, so the four datasets must stay in ListaAgenda order.
    Dataset *q[] = {m_cat.DMAgenda->Q_LIBAGENDA, m_cat.DMAgenda->Q_AUTAGENDA, m_cat.DMAgenda->Q_TEMAGENDA, m_cat.DMAgenda->Q_PERAGENDA};
    return *q[static_cast<int>(l)];
}

void TF_AgendaTomeo::releer(ListaAgenda l, const QString &nombre)
{
    Panel &p = paneles[static_cast<int>(l)];
    Dataset &ds = dataset(l);
    // The dataset is closed before its SQL changes and reopened to run the query in the order now
    // selected; an order index of -1 is read as order 0.
    ds.close();
    ds.setSql(sqlAgenda(l, std::max(0, p.orden->itemIndex())));
    ds.open();
    const QStringList cols = columnasRejilla(l);
    // Signals stay blocked while rows are filled and the current cell is set, so the detail is not
    // rebuilt once per row; the explicit mostrarDetalle at the end makes up for it.
    const QSignalBlocker bloqueo(p.rejilla);
    p.rejilla->setRowCount(ds.recordCount());
    // An empty list leaves no current row (-1). Otherwise row 0 is current unless a row's trimmed
    // first column equals nombre, as after a new or renamed entry.
    int elegida = ds.isEmpty() ? -1 : 0;
    for (int r = 0; r < ds.recordCount(); ++r) {
        for (int c = 0; c < cols.size(); ++c)
            p.rejilla->setItem(r, c, new QTableWidgetItem(textoCelda(ds.valueAt(r, cols.at(c)))));
        if (!nombre.isEmpty() && elegida == 0 && ds.valueAt(r, cols.at(0)).toString().trimmed() == nombre)
            elegida = r;
    }
    p.rejilla->setCurrentCell(elegida, 0);
    mostrarDetalle(l);
}

void TF_AgendaTomeo::mostrarDetalle(ListaAgenda l)
{
    Panel &p = paneles[static_cast<int>(l)];
    Dataset &ds = dataset(l);
    // The grid row indexes the dataset directly, which relies on releer having filled one grid row
    // per record in dataset order; with no row, a closed dataset or a row past its end, the detail
    // is cleared.
    const int r = p.rejilla->currentRow();
    if (r < 0 || !ds.isActive() || r >= ds.recordCount()) {
        p.detalle->clear();
        return;
    }
    auto v = [&](const char *c) { return ds.valueAt(r, QLatin1String(c)).toString().trimmed(); };
    switch (l) {
    case ListaAgenda::Libros:
        p.detalle->setText(tr("Tema") + QStringLiteral(": ") + v("TEMA") + QLatin1Char('\n') + tr("Editorial") + QStringLiteral(": ") +
                           v("EDITORIAL") + QLatin1Char('\n') + tr("Comentario") + QStringLiteral(": ") + v("COMENT"));
        break;
    case ListaAgenda::Autores:
    // Authors and subjects share one layout that shows only the comment.
    case ListaAgenda::Temas: p.detalle->setText(tr("Comentario") + QStringLiteral(": ") + v("COMENT")); break;
    case ListaAgenda::Personal: p.detalle->setText(v("NOTAS")); break;
    }
}

void TF_AgendaTomeo::mostrarLista(ListaAgenda l)
{
    // All panels are hidden and all links enabled first, then the chosen panel is shown and its
    // link disabled, so exactly one panel is visible and its own link can't be clicked again.
    m_lista = l;
    for (Panel &p : paneles) {
        p.panel->hide();
        p.enlace->setEnabled(true);
    }
    Panel &p = actual();
    p.panel->show();
    p.enlace->setEnabled(false);
    // With n = 1 the loop enables all five controls and the check below turns off order and Delete
    // all; with n = 0 all five stay off.
    const int n = m_contador[static_cast<int>(l)];
    // Nothing to print, order or change in an empty list; nothing to order or
    // delete all at once in a list of one.
    for (QWidget *w : {static_cast<QWidget *>(sBtnImprimir), static_cast<QWidget *>(p.orden), static_cast<QWidget *>(p.modificar),
                       static_cast<QWidget *>(p.borrar), static_cast<QWidget *>(p.borrarTodo)})
        w->setEnabled(n > 0);
    if (n <= 1) {
        p.orden->setEnabled(false);
        p.borrarTodo->setEnabled(false);
    }
}

void TF_AgendaTomeo::cambiarOrden(ListaAgenda l, int orden)
{
    protegido([&] {
        // The chosen order is saved first, then the list is read again; releer gets the new order
        // from the radio group, which already shows the clicked item.
        guardarOrdenAgenda(m_cat, l, orden);
        releer(l);
    });
}

FilaLeidaAgenda TF_AgendaTomeo::filaSeleccionada()
{
    Dataset &ds = dataset(m_lista);
    const int r = actual().rejilla->currentRow();
    if (r < 0 || !ds.isActive() || r >= ds.recordCount())
        return {};
    // The dataset is moved to the grid's row so that it stands on that record when
    // filaActualAgenda reads from it.
    ds.moveTo(r);
    return filaActualAgenda(m_lista, ds);
}

void TF_AgendaTomeo::nuevo()
{
    // The list is taken before the dialog runs. Afterwards the counter and grid are refreshed
    // whatever the dialog did, with the row named by ultimoNombre made current.
    const ListaAgenda l = m_lista;
    TF_NewInAgend w(m_cat, l, this);
    w.ejecutar();
    protegido([&] {
        m_contador[static_cast<int>(l)] = contadorAgenda(m_cat, l);
        releer(l, w.ultimoNombre());
    });
    // Heading and buttons are refreshed outside protegido, using whatever counter is then held.
    rotular(l);
    mostrarLista(l);
}

void TF_AgendaTomeo::modificar()
{
    const ListaAgenda l = m_lista;
    const FilaLeidaAgenda fila = filaSeleccionada();
    if (fila.vacia())
        return;
    TF_ModifAllInAgend w(m_cat, l, fila, this);
    w.ejecutar();
    // Only a saved change rereads the list, selecting the row by its new name. The counter is not
    // reread here, so heading and buttons stay as they were.
    if (w.modificado())
        protegido([&] { releer(l, w.nuevoNombre()); });
}

void TF_AgendaTomeo::borrar()
{
    const ListaAgenda l = m_lista;
    const FilaLeidaAgenda fila = filaSeleccionada();
    if (fila.vacia())
        return;
    // The second read value names the row in the question; it is trimmed before use.
    const QString nombre = fila.valores.value(1).toString().trimmed();
    QString titulo, texto;
    switch (l) {
    case ListaAgenda::Libros:
        titulo = tr("Confirmación para borrar libro en agenda");
        texto = tr("¿Seguro que desea borrar el libro: ") + nombre + tr(" de la lista de libros que interesan?");
        break;
    case ListaAgenda::Autores:
        titulo = tr("Confirmación para borrar autor en agenda");
        texto = tr("¿Seguro que desea borrar el autor: ") + nombre + tr(" de la lista de autores que interesan?");
        break;
    case ListaAgenda::Temas:
        titulo = tr("Confirmación para borrar tema en agenda");
        texto = tr("¿Seguro que desea borrar el tema: ") + nombre + tr(" de la lista de temas que interesan?");
        break;
    case ListaAgenda::Personal:
        titulo = tr("Confirmación para borrar anotación personal en agenda");
        texto = tr("¿Seguro que desea borrar la anotación personal: ") + nombre + tr(" de la lista de anotaciones personales que interesan?");
        break;
    }
    // Only a Yes deletes the row and rereads the counter; the heading, grid and buttons below are
    // refreshed either way.
    if (ui::question(this, titulo, texto))
        protegido([&] {
            borrarAgenda(m_cat, l, fila);
            m_contador[static_cast<int>(l)] = contadorAgenda(m_cat, l);
        });
    rotular(l);
    protegido([&] { releer(l); });
    mostrarLista(l);
}

void TF_AgendaTomeo::borrarTodo()
{
    const ListaAgenda l = m_lista;
    const QString titulos[] = {tr("Confirmación para borrar listado de libros en agenda"), tr("Confirmación para borrar listado de autores en agenda"),
                               tr("Confirmación para borrar listado de temas en agenda"),
                               tr("Confirmación para borrar listado de anotaciones personales en agenda")};
    const QString textos[] = {
        tr("¿Seguro que desea borrar todos los libros de la lista de libros que interesan?") + QStringLiteral("\n\n") +
            tr("¡SE ELIMINARAN TODOS LOS LIBROS DE LA AGENDA!"),
        tr("¿Seguro que desea borrar todos los autores de la lista de autores que interesan?") + QStringLiteral("\n\n") +
            tr("¡SE ELIMINARAN TODOS LOS AUTORES DE LA AGENDA!"),
        tr("¿Seguro que desea borrar todos los temas de la lista de temas que interesan?") + QStringLiteral("\n\n") +
            tr("¡SE ELIMINARAN TODOS LOS TEMAS DE LA AGENDA!"),
        tr("¿Seguro que desea borrar todas las anotaciones personales de la lista?") + QStringLiteral("\n\n") +
            tr("¡SE ELIMINARAN TODAS LAS ANOTACIONES PERSONALES DE LA AGENDA!")};
    const int i = static_cast<int>(l);
    // A No returns at once and leaves the list as it was.
    if (!ui::question(this, titulos[i], textos[i]))
        return;
    protegido([&] {
        // Deletion, recount and rereading share one protegido call, so a failed deletion skips the
        // rest; rotular and mostrarLista still run afterwards.
        borrarTodoAgenda(m_cat, l);
        m_contador[i] = contadorAgenda(m_cat, l);
        releer(l);
    });
    rotular(l);
    mostrarLista(l);
}

void TF_AgendaTomeo::imprimir()
{
    const ListaAgenda l = m_lista;
    // An unset order index counts as 0, as in releer, so the question and the listing name the
    // same order the grid uses.
    const int orden = std::max(0, actual().orden->itemIndex());
    if (!ui::question(this, TF_ReportAgendaAll::tituloPregunta(l), TF_ReportAgendaAll::textoPregunta(l, orden)))
        return;
    // The preview prints or saves the PDF.
    // The preview is the reports' window, opened through the shared openers.
    if (const auto abrir = ventanas().vistaPrevia)
        abrir(this, TF_ReportAgendaAll(m_cat.conexion()).definicion(l, orden, m_contador[static_cast<int>(l)], fechaImpresionHoy()));
}

void abrirAgenda(QWidget *parent, Catalogue &cat)
{
    // The window is built on the stack and ejecutar runs it modally, so the window and its
    // controls are destroyed when this returns.
    TF_AgendaTomeo w(cat, parent);
    w.ejecutar();
}

} // namespace tomeo
