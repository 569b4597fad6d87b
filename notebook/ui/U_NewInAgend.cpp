/*
 * Builds the adding window for one of the four notebook lists, the list's index choosing the
 * object name, the help pages, the name box's name and width, and which other boxes exist. Save
 * gathers the boxes into a DatosAgenda, hands it to anadirAgenda inside protegido, and either
 * reports the refusal or counts the row and remembers its name, then empties the form for the next
 * row. reglaNombre keeps every other input and Save and Cancel disabled while the name is empty.
 * vaciar restores that state after each save or cancel, and retexto supplies every caption.
 */
#include "notebook/ui/U_NewInAgend.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "kit/Botones.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "kit/NotasConContador.h"
#include "kit/U_ElementosRepVac.h"
#include "notebook/Agenda.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tomeo {

namespace {

// Makes a named line edit owned by `parent`, with its length limited through limitarCampo to
// `ancho`.
QLineEdit *caja(QWidget *parent, const char *nombre, int ancho)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nombre));
    limitarCampo(e, ancho);
    return e;
}

} // namespace

TF_NewInAgend::TF_NewInAgend(Catalogue &cat, ListaAgenda lista, QWidget *parent) : VentanaBase(parent), m_cat(cat), m_lista(lista)
{
    // These tables are indexed by the ListaAgenda value, so their order must follow the enum's
    // order and `lista` must be one of its four values.
    static const char *const ventanas[] = {"TF_NewLibInAgend", "TF_NewAutInAgend", "TF_NewTemInAgend", "TF_NewPerInAgend"};
    static const char *const nombres[] = {"sEdit_Tit", "sEdit_Aut", "sEdit_Tem", "sEdit_Per"};
    static const int anchos[] = {60, 40, 45, 60};
    static const char *const ayudaCas[] = {"Nuevo libro en agenda", "Nuevo autor en agenda", "Nuevo tema en agenda",
                                           "Nueva anotación personal en agenda"};
    static const char *const ayudaIng[] = {"New book in Note-Book", "New author in Note-Book", "New subject in Note-Book",
                                           "New personal annotation in Note-Book"};
    const int i = static_cast<int>(lista);
    setObjectName(QLatin1String(ventanas[i]));
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/%1.htm").arg(QString::fromUtf8(ayudaCas[i])),
             QStringLiteral("TomeoHelpIng.chm::/%1.htm").arg(QString::fromUtf8(ayudaIng[i])));

    auto *col = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    int fila = 0;
    // `fila` is captured by reference, so each call puts the label and its box on the next grid
    // row. `etiqueta` is a reference, so the member label pointer passed in is the one set.
    auto linea = [&](QLabel *&etiqueta, QLineEdit *e) {
        etiqueta = new QLabel(this);
        etiqueta->setBuddy(e);
        g->addWidget(etiqueta, fila, 0);
        g->addWidget(e, fila++, 1);
    };
    // For example, the books list gets a box named sEdit_Tit that is 60 wide, and the subjects
    // list gets sEdit_Tem that is 45 wide.
    sEdit_Nombre = caja(this, nombres[i], anchos[i]);
    linea(Label_Nombre, sEdit_Nombre);
    // Only books get author and editorial boxes, and only books and authors get a subject box. In
    // the other lists those members stay null, which retexto, reglaNombre, vaciar and guardar each
    // check.
    if (lista == ListaAgenda::Libros) {
        sEdit_Aut = caja(this, "sEdit_Aut", 40);
        linea(Label_Aut, sEdit_Aut);
        sEdit_Edi = caja(this, "sEdit_Edi", 40);
        linea(Label_Edi, sEdit_Edi);
    }
    if (lista == ListaAgenda::Libros || lista == ListaAgenda::Autores) {
        sEdit_Tem = caja(this, "sEdit_Tem", 45);
        linea(Label_Tem, sEdit_Tem);
    }
    DTP_FechIng = new QDateEdit(hoy().date(), this);
    DTP_FechIng->setObjectName(QStringLiteral("DTP_FechIng"));
    DTP_FechIng->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTP_FechIng->setCalendarPopup(true);
    Label_Fecha = new QLabel(this);
    Label_Fecha->setBuddy(DTP_FechIng);
    g->addWidget(Label_Fecha, fila, 0);
    g->addWidget(DTP_FechIng, fila++, 1, Qt::AlignLeft);
    col->addLayout(g);

    Label_Texto = new QLabel(this);
    // The notes' length limit depends on the list, as given by maxTextoAgenda.
    DBMemo_Texto = new NotasConContador(maxTextoAgenda(lista), QStringLiteral("DBMemo_Texto"), QString(), this);
    Label_Texto->setBuddy(DBMemo_Texto->memo());
    col->addWidget(Label_Texto);
    col->addWidget(DBMemo_Texto, 1);

    BB_Guardar = botonVentana(this, "BB_Guardar", true);
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Terminar = botonVentana(this, "BB_Terminar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({BB_Ayuda}, {BB_Guardar, BB_Cancelar, BB_Terminar}));
    connect(BB_Guardar, &QPushButton::clicked, this, &TF_NewInAgend::guardar);
    connect(BB_Cancelar, &QPushButton::clicked, this, &TF_NewInAgend::cancelar);
    // Exit only accepts the dialog; rows saved earlier are already stored, and the counts stay
    // readable through guardados and ultimoNombre.
    connect(BB_Terminar, &QPushButton::clicked, this, &QDialog::accept);
    connect(sEdit_Nombre, &QLineEdit::textChanged, this, &TF_NewInAgend::reglaNombre);
    conectarAyuda(BB_Ayuda);
    listo();
    // Clears the boxes, applies the disabled state and gives the name box the focus.
    vaciar();
}

void TF_NewInAgend::retexto()
{
    // Indexed by m_lista in the same order as the constructor's tables.
    const QString titulos[] = {tr("Tomeo - Nuevo libro en agenda"), tr("Tomeo - Nuevo autor en agenda"), tr("Tomeo - Nuevo tema en agenda"),
                               tr("Tomeo - Nueva anotación personal en agenda")};
    const QString nombres[] = {tr("Título"), tr("Autor"), tr("Tema"), tr("Asunto")};
    const int i = static_cast<int>(m_lista);
    setWindowTitle(titulos[i]);
    Label_Nombre->setText(nombres[i]);
    if (Label_Aut)
        Label_Aut->setText(tr("Autor"));
    if (Label_Edi)
        Label_Edi->setText(tr("Editorial"));
    if (Label_Tem)
        Label_Tem->setText(tr("Tema"));
    // Personal annotations get "Anotado" and "Notas" as captions; the other lists get "Alta" and
    // "Comentario".
    Label_Fecha->setText(m_lista == ListaAgenda::Personal ? tr("Anotado") : tr("Alta"));
    Label_Texto->setText(m_lista == ListaAgenda::Personal ? tr("Notas") : tr("Comentario"));
    BB_Guardar->setText(tr("Grabar"));
    BB_Cancelar->setText(tr("Cancelar"));
    BB_Terminar->setText(tr("Salir"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_NewInAgend::reglaNombre()
{
    // Nothing but the name can be typed until there is one.
    const bool hay = !sEdit_Nombre->text().isEmpty();
    // Null entries are the boxes the list lacks. Exit and Help are not in the list, so they stay
    // usable with an empty name.
    for (QWidget *w : {static_cast<QWidget *>(sEdit_Aut), static_cast<QWidget *>(sEdit_Edi), static_cast<QWidget *>(sEdit_Tem),
                       static_cast<QWidget *>(DTP_FechIng), static_cast<QWidget *>(DBMemo_Texto), static_cast<QWidget *>(BB_Guardar),
                       static_cast<QWidget *>(BB_Cancelar)})
        if (w)
            w->setEnabled(hay);
}

void TF_NewInAgend::vaciar()
{
    for (QLineEdit *e : {sEdit_Nombre, sEdit_Aut, sEdit_Edi, sEdit_Tem})
        if (e)
            e->clear();
    DBMemo_Texto->vaciar();
    DTP_FechIng->setDate(hoy().date());
    // Called directly because resetting the date and notes emits no textChanged, and clearing an
    // already empty name emits none either.
    reglaNombre();
    sEdit_Nombre->setFocus();
}

void TF_NewInAgend::cancelar() { vaciar(); }

void TF_NewInAgend::guardar()
{
    DatosAgenda d;
    d.nombre = sEdit_Nombre->text();
    d.autor = sEdit_Aut ? sEdit_Aut->text() : QString();
    d.editorial = sEdit_Edi ? sEdit_Edi->text() : QString();
    d.tema = sEdit_Tem ? sEdit_Tem->text() : QString();
    d.texto = DBMemo_Texto->texto();
    d.fecha = DTP_FechIng->date();
    FalloAgenda f = FalloAgenda::Ninguno;
    // When protegido returns false, the typed row stays in the form untouched.
    if (!protegido([&] { f = anadirAgenda(m_cat, m_lista, d); }))
        return;
    switch (f) {
    // A future date keeps the other boxes as typed; only the date is reset to today and given the
    // focus.
    case FalloAgenda::FechaFutura:
        ui::information(this, tr("Fecha no válida"), tr("La fecha límite es el día de hoy"));
        DTP_FechIng->setDate(hoy().date());
        DTP_FechIng->setFocus();
        return;
    // An empty name, empty notes or a repeated name is reported with the normalized name, and then
    // the whole form is cleared.
    case FalloAgenda::NombreVacio:
    case FalloAgenda::NotasVacias:
    case FalloAgenda::NombreRepetido:
        MostrarElementoNoPermitido(this, tipoMensajeAgenda(m_lista, f), NormalizarNombre(d.nombre), QStringLiteral("V"));
        vaciar();
        return;
    case FalloAgenda::Ninguno:
        break;
    }
    ++m_guardados;
    // The name is kept as normalizarAgenda gives it, so ultimoNombre matches the stored form
    // rather than the typed one.
    m_ultimo = normalizarAgenda(m_lista, d).nombre;
    vaciar();
}

} // namespace tomeo
