/*
 * Two windows and a notice for linking a title to a subject, collection, classification or group,
 * and for unlinking it. TF_AsignarElem lists the kind's assignable elements and calls
 * asignarTitulo for the chosen one; TF_QuitarElem asks for confirmation and calls quitarTitulo.
 * Both go through ejecutarOperacion, which tells a database failure apart from a refusal, and both
 * keep the resulting title and element names for confirmarAsignacion. asignarTituloA and
 * quitarTituloDe run the windows modally and show the confirmation only when something changed.
 * Every text a window shows for its kind comes from that kind's row of kTextos.
 */
#include "classification/ui/U_AsignarElem.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "classification/Asignaciones.h"
#include "kit/Botones.h"
#include "kit/Dialogs.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

namespace {

// Each macro marks strings for one translation context; trA, trQ and trC translate them with the
// same contexts, so a string marked with one macro has to be shown through the matching function.
#define A(s) QT_TRANSLATE_NOOP("tomeo::TF_AsignarElem", s)
#define Q(s) QT_TRANSLATE_NOOP("tomeo::TF_QuitarElem", s)
#define C(s) QT_TRANSLATE_NOOP("tomeo::ConfirmaAsignacion", s)

// What the windows of each kind say.
struct Textos
{
    TipoElemento tipo;
    // Appended to the windows' object names: "Tem" gives TF_AsignarTem and TF_QuitarTem.
    const char *abrev;
    // assign: caption, heading, prompt, help
    const char *asigTitulo, *asigCabecera, *asigSeleccione, *asigAyudaCas, *asigAyudaIng;
    // remove: caption, heading, "from the element", help
    const char *quitTitulo, *quitCabecera, *quitDe, *quitAyudaCas, *quitAyudaIng;
    // notices: "the title", "has been assigned to", "has been eliminated from", the closing sentence's end
    const char *elTitulo, *asignadoA, *eliminadoDe, *libre;
};

// Rows are filled by position, so each row must keep the field order of Textos. A field out of
// place would put a caption where a help file name belongs and would not fail to compile.
const Textos kTextos[] = {
    {TipoElemento::Temas, "Tem", A("Tomeo - Asignar a Tema"), A(" Asignar título a tema "), A("Seleccione un tema de la lista"),
     "Asignar libro a tema.htm", "Assign book to subject.htm", Q("Tomeo - Quitar título de tema"), Q(" Quitar título de tema "),
     Q("del tema:"), "Quitar título de tema.htm", "Remove title from subject.htm", C("El título:"), C("Ha sido asignado al tema:"),
     C("Ha sido eliminado del tema:"), C("  ha dejado de pertenecer a un tema, por lo que ha quedado libre para ser asignado a otro.")},
    {TipoElemento::Colecciones, "Col", A("Tomeo - Asignar a Colección"), A(" Asignar libro a colección "),
     A("Seleccione una colección de la lista"), "Asignar libro a colección.htm", "Assign book to collection.htm",
     Q("Tomeo - Quitar título de colección"), Q(" Quitar título de colección "), Q("de la colección:"), "Quitar libro de colección.htm",
     "Remove book from collection.htm", C("El libro:"), C("Ha sido asignado a la colección:"), C("Ha sido eliminado de la colección:"),
     C("  ha dejado de pertenecer a una colección, por lo que ha quedado libre para ser asignado a otra.")},
    {TipoElemento::Clasificaciones, "Cla", A("Tomeo - Asignar a Clasificaciones"), A(" Asignar título a clasificación "),
     A("Seleccione una clasificación de la lista"), "Asignar libro a clasificación.htm", "Assign book to classification.htm",
     Q("Tomeo - Quitar título de Clasificación"), Q(" Quitar título de clasificación "), Q("de la clasificación:"),
     "Quitar título de clasificación.htm", "Remove book from classification.htm", C("El título:"),
     C("Ha sido asignado a la clasificación:"), C("Ha sido eliminado de la clasificación:"),
     C("  ha dejado de pertenecer a una clasificación, por lo que ha quedado libre para ser asignado a otra.")},
    {TipoElemento::Grupos, "Gru", A("Tomeo - Asignar a Grupo"), A(" Asignar título a grupo "), A("Seleccione un grupo de la lista"),
     "Asignar libro a grupo.htm", "Assign book to group.htm", Q("Tomeo - Quitar título de grupo"), Q(" Quitar título de grupo "),
     Q("del grupo:"), "Quitar título de grupo.htm", "Remove book from group.htm", C("El título:"), C("Ha sido asignado al grupo:"),
     C("Ha sido eliminado del grupo:"), C("  ha dejado de pertenecer a un grupo, por lo que ha quedado libre para ser asignado a otro.")},
};

// Linear search. An unknown kind throws std::invalid_argument before any window or notice is
// built.
const Textos &textos(TipoElemento t)
{
    for (const Textos &x : kTextos)
        if (x.tipo == t)
            return x;
    throw std::invalid_argument("not a subject, collection, classification or group");
}

QString trA(const char *s) { return QCoreApplication::translate("tomeo::TF_AsignarElem", s); }
QString trQ(const char *s) { return QCoreApplication::translate("tomeo::TF_QuitarElem", s); }
QString trC(const char *s) { return QCoreApplication::translate("tomeo::ConfirmaAsignacion", s); }

// Plain text so that titles and names show as typed even when they look like markup. Word wrap
// keeps long titles inside the window.
QLabel *etiqueta(QWidget *parent, const QString &nombre, bool negrita = false)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nombre);
    l->setTextFormat(Qt::PlainText); // titles and names as typed
    l->setWordWrap(true);
    if (negrita) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Runs an assignment or removal from window `w`: a database failure is told by
// the window's guarded call; a refusal (the rows changed meanwhile) returns
// false in `*rechazo`. True when it ran without a database failure.
template <typename F>
bool ejecutarOperacion(VentanaBase &w, bool *rechazo, F &&f, const QString &contexto)
{
    *rechazo = false;
    // Only std::invalid_argument is caught inside; a database failure is left to protegido, which
    // reports it with contexto and returns false. A refusal therefore returns true with *rechazo
    // set, so callers test both.
    return w.protegido([&] {
        try {
            f();
        } catch (const std::invalid_argument &) {
            *rechazo = true;
        }
    }, contexto);
}

} // namespace

// ---------------------------------------------------------------------------

TF_AsignarElem::TF_AsignarElem(TipoElemento tipo, Catalogue &cat, int numTit, QWidget *parent)
    : VentanaBase(parent), m_tipo(tipo), m_cat(cat), m_numTit(numTit)
{
    const Textos &t = textos(tipo);
    setObjectName(QStringLiteral("TF_Asignar") + QLatin1String(t.abrev));
    setAyuda(QString::fromUtf8(t.asigAyudaCas), QString::fromUtf8(t.asigAyudaIng));
    auto *col = new QVBoxLayout(this);
    Label_Cabecera = etiqueta(this, QStringLiteral("Label_Cabecera"), true);
    Label_Titulo = etiqueta(this, QStringLiteral("Label_Titulo"), true);
    Label_Seleccione = etiqueta(this, QStringLiteral("Label_Seleccione"));
    DBGrid_Elementos = new QTableWidget(this);
    DBGrid_Elementos->setObjectName(QStringLiteral("DBGrid_Elementos"));
    DBGrid_Elementos->setColumnCount(1);
    DBGrid_Elementos->horizontalHeader()->setStretchLastSection(true);
    DBGrid_Elementos->horizontalHeader()->hide();
    DBGrid_Elementos->verticalHeader()->hide();
    DBGrid_Elementos->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Elementos->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid_Elementos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Elementos->setMinimumSize(380, 240);
    col->addWidget(Label_Cabecera);
    col->addWidget(Label_Titulo);
    col->addWidget(Label_Seleccione);
    col->addWidget(DBGrid_Elementos, 1);
    // Only the collections window has the book-number row. For the other kinds Label_NumLibro and
    // Edit_NumLibro stay null, which retexto and filaCambiada test before use.
    if (tipo == TipoElemento::Colecciones) {
        // The number the book takes in the collection, offered for the user to note; never stored.
        auto *fila = new QHBoxLayout;
        Label_NumLibro = etiqueta(this, QStringLiteral("Label_NumLibro"));
        Edit_NumLibro = new QLineEdit(this);
        Edit_NumLibro->setObjectName(QStringLiteral("Edit_NumLibro"));
        // The field takes 0 to 999999, and a field left empty becomes 0 when editing ends.
        Edit_NumLibro->setValidator(new QIntValidator(0, 999999, Edit_NumLibro));
        Edit_NumLibro->setMaximumWidth(90);
        connect(Edit_NumLibro, &QLineEdit::editingFinished, this, [this] {
            if (Edit_NumLibro->text().isEmpty())
                Edit_NumLibro->setText(QStringLiteral("0"));
        });
        fila->addWidget(Label_NumLibro, 1);
        fila->addWidget(Edit_NumLibro);
        col->addLayout(fila);
    }
    BB_Aceptar = botonVentana(this, "BB_Aceptar", true);
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({}, {BB_Aceptar, BB_Cancelar, BB_Ayuda}));

    connect(BB_Aceptar, &QPushButton::clicked, this, &TF_AsignarElem::aceptar);
    connect(BB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid_Elementos, &QTableWidget::itemDoubleClicked, this, &TF_AsignarElem::aceptar);
    // Each change of row proposes a new book number for collections.
    connect(DBGrid_Elementos, &QTableWidget::currentCellChanged, this, &TF_AsignarElem::filaCambiada);
    conectarAyuda(BB_Ayuda);
    cargar();
    listo();
    DBGrid_Elementos->setFocus();
}

void TF_AsignarElem::cargar()
{
    // If reading fails, the grid keeps only the rows added before the failure; Accept is then
    // disabled when no row was added.
    protegido([&] {
        m_titulo = nombreTitulo(m_cat, m_numTit);
        for (const ElementoAsignable &e : elementosAsignables(m_cat, m_tipo)) {
            auto *item = new QTableWidgetItem(e.nombre);
            // The element's number is what aceptar passes on; the count of titles in the next role
            // feeds the suggested book number.
            item->setData(Qt::UserRole, e.numero);
            item->setData(Qt::UserRole + 1, e.titulos);
            const int fila = DBGrid_Elementos->rowCount();
            DBGrid_Elementos->insertRow(fila);
            DBGrid_Elementos->setItem(fila, 0, item);
        }
    });
    Label_Titulo->setText(m_titulo);
    // Selecting the first row emits currentCellChanged, so the collections field gets its first
    // suggestion at once.
    if (DBGrid_Elementos->rowCount() > 0)
        DBGrid_Elementos->setCurrentCell(0, 0);
    BB_Aceptar->setEnabled(DBGrid_Elementos->rowCount() > 0);
}

void TF_AsignarElem::filaCambiada()
{
    const QTableWidgetItem *item = DBGrid_Elementos->currentItem();
    if (Edit_NumLibro && item)
        Edit_NumLibro->setText(QString::number(item->data(Qt::UserRole + 1).toInt() + 1));
}

void TF_AsignarElem::retexto()
{
    const Textos &t = textos(m_tipo);
    setWindowTitle(trA(t.asigTitulo));
    Label_Cabecera->setText(trA(t.asigCabecera));
    Label_Seleccione->setText(trA(t.asigSeleccione));
    if (Label_NumLibro)
        Label_NumLibro->setText(tr("Introduzca el número de libro en esta colección"));
    BB_Aceptar->setText(tr("Aceptar"));
    BB_Cancelar->setText(tr("Cancelar"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_AsignarElem::aceptar()
{
    const QTableWidgetItem *item = DBGrid_Elementos->currentItem();
    // With an empty list there is no current item and nothing happens, whether from the button or
    // from a double click.
    if (!item)
        return;
    const int numero = item->data(Qt::UserRole).toInt();
    ResultadoAsignacion r;
    bool rechazo = false;
    if (!ejecutarOperacion(*this, &rechazo, [&] { r = asignarTitulo(m_cat, m_tipo, m_numTit, numero); },
                           tr("La operación no se ha realizado; el catálogo queda como estaba.")))
        return;
    if (rechazo) {
        // Someone else's change: the list is reread so the choice can be made again.
        ui::warning(this, windowTitle().trimmed(),
                    tr("El título o el elemento ya no está en el catálogo. La lista se ha vuelto a leer."));
        // The rows are emptied first because cargar only appends, and the list would otherwise be
        // doubled.
        DBGrid_Elementos->setRowCount(0);
        cargar();
        return;
    }
    // hecho follows r.cambio, so an accepted window whose operation reports no change makes
    // asignarTituloA return false with no confirmation.
    m_hecho = r.cambio;
    m_titulo = r.titulo;
    m_elemento = r.elemento;
    m_numElemento = numero;
    accept();
}

// ---------------------------------------------------------------------------

TF_QuitarElem::TF_QuitarElem(TipoElemento tipo, Catalogue &cat, int numTit, int numElemento, QWidget *parent)
    : VentanaBase(parent), m_tipo(tipo), m_cat(cat), m_numTit(numTit), m_numElemento(numElemento)
{
    const Textos &t = textos(tipo);
    setObjectName(QStringLiteral("TF_Quitar") + QLatin1String(t.abrev));
    setAyuda(QString::fromUtf8(t.quitAyudaCas), QString::fromUtf8(t.quitAyudaIng));
    auto *col = new QVBoxLayout(this);
    Label_Cabecera = etiqueta(this, QStringLiteral("Label_Cabecera"), true);
    Label_Pregunta = etiqueta(this, QStringLiteral("Label_Pregunta"));
    Label_Titulo = etiqueta(this, QStringLiteral("Label_Titulo"), true);
    Label_De = etiqueta(this, QStringLiteral("Label_De"));
    Label_Elemento = etiqueta(this, QStringLiteral("Label_Elemento"), true);
    for (QLabel *l : {Label_Cabecera, Label_Pregunta, Label_Titulo, Label_De, Label_Elemento})
        col->addWidget(l);
    BB_Si = botonVentana(this, "BB_Si");
    // No is the default button, so Return does not remove the title.
    BB_No = botonVentana(this, "BB_No", true); // the safe answer takes Return
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({}, {BB_Si, BB_No, BB_Ayuda}));
    connect(BB_Si, &QPushButton::clicked, this, &TF_QuitarElem::si);
    connect(BB_No, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);
    // The names are read once for the question. After a removal si replaces them with the ones the
    // operation returns.
    protegido([&] {
        m_titulo = nombreTitulo(m_cat, numTit);
        m_elemento = nombreElemento(m_cat, tipo, numElemento);
    });
    Label_Titulo->setText(m_titulo);
    Label_Elemento->setText(m_elemento);
    listo();
    BB_No->setFocus();
}

void TF_QuitarElem::retexto()
{
    const Textos &t = textos(m_tipo);
    setWindowTitle(trQ(t.quitTitulo));
    Label_Cabecera->setText(trQ(t.quitCabecera));
    Label_Pregunta->setText(tr("Está seguro de querer quitar el título:"));
    Label_De->setText(trQ(t.quitDe));
    BB_Si->setText(tr("Si"));
    BB_No->setText(tr("No"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_QuitarElem::si()
{
    ResultadoAsignacion r;
    bool rechazo = false;
    if (!ejecutarOperacion(*this, &rechazo, [&] { r = quitarTitulo(m_cat, m_tipo, m_numTit, m_numElemento); },
                           tr("La operación no se ha realizado; el catálogo queda como estaba.")))
        return;
    if (rechazo) {
        // A refusal closes the window as rejected, so quitarTituloDe returns false and shows no
        // confirmation.
        ui::warning(this, windowTitle().trimmed(), tr("El título ya no pertenece a ese elemento. No se ha cambiado nada."));
        reject();
        return;
    }
    m_hecho = true;
    m_titulo = r.titulo;
    m_elemento = r.elemento;
    accept();
}

// ---------------------------------------------------------------------------

void confirmarAsignacion(QWidget *parent, TipoElemento tipo, bool quitado, const QString &titulo, const QString &elemento)
{
    const Textos &t = textos(tipo);
    const QString caption = quitado ? trC("Eliminación completada") : trC("Asignación completada");
    // The lines alternate a label and a name: "the title", the title, "assigned to" or "eliminated
    // from", the element.
    QStringList lineas{trC(t.elTitulo), titulo, trC(quitado ? t.eliminadoDe : t.asignadoA), elemento};
    if (quitado)
        lineas << trC(t.elTitulo) + QStringLiteral("  ") + titulo + trC(t.libre);
    // When ui::recordShown returns true, the notice window is not built.
    if (ui::recordShown(caption, lineas.join(QLatin1Char('\n'))))
        return;
    VentanaBase w(parent);
    w.setObjectName(quitado ? QStringLiteral("TF_QuitarTituloConfirm") : QStringLiteral("TF_AsgnarEntornoConfirm"));
    w.setWindowTitle(caption);
    auto *col = new QVBoxLayout(&w);
    col->addWidget(etiqueta(&w, QStringLiteral("Label_Cabecera"), true));
    // The heading was the first widget added to col, so itemAt(0) is that label.
    qobject_cast<QLabel *>(col->itemAt(0)->widget())->setText(caption);
    for (int i = 0; i < lineas.size(); ++i) {
        // Bold goes to indices 1 and 3, the title and the element names. The labels and the fifth
        // line stay plain.
        QLabel *l = etiqueta(&w, QStringLiteral("Label_Linea%1").arg(i), i % 2 == 1 && i < 4);
        l->setText(lineas.at(i));
        col->addWidget(l);
    }
    QPushButton *ok = botonVentana(&w, "BB_Aceptar", true);
    ok->setText(trC("Aceptar"));
    QObject::connect(ok, &QPushButton::clicked, &w, &QDialog::accept);
    col->addLayout(filaBotones({}, {ok}));
    w.ejecutar();
}

// elemento may be null. It is written only when an assignment was made and the window was
// accepted.
bool asignarTituloA(QWidget *parent, Catalogue &cat, TipoElemento tipo, int numTit, int *elemento)
{
    TF_AsignarElem w(tipo, cat, numTit, parent);
    if (w.ejecutar() != QDialog::Accepted || !w.hecho())
        return false;
    if (elemento)
        *elemento = w.numeroElemento();
    confirmarAsignacion(parent, tipo, false, w.titulo(), w.elemento());
    return true;
}

bool quitarTituloDe(QWidget *parent, Catalogue &cat, TipoElemento tipo, int numTit, int numElemento)
{
    // The confirmation takes the title and element names the removal returned, not the ones read
    // when the window opened.
    TF_QuitarElem w(tipo, cat, numTit, numElemento, parent);
    if (w.ejecutar() != QDialog::Accepted || !w.hecho())
        return false;
    confirmarAsignacion(parent, tipo, true, w.titulo(), w.elemento());
    return true;
}

} // namespace tomeo
