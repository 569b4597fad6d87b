/*
 * The window for adding a subject, collection, classification or group, built once from the kind's
 * row of kVentanas and kept open so that several elements can be entered in turn. The constructor
 * lays out the name, date and notes, sizes the name and notes fields from the catalogue's columns,
 * and wires the buttons. grabar hands the typed data to altaElemento and, when the element was
 * saved, remembers its number and name and clears the form for the next one. nuevaEntrada is the
 * one reset path: it runs at start, after cancelling and after each save.
 * anadirElementoClasificador runs the window modally and returns the last number saved.
 */
#include "classification/ui/U_AddElemLib.h"
#include "catalogue_db/Catalogue.h"
#include "classification/AltaElementos.h"
#include "kit/Avisos.h"
#include "kit/Botones.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "kit/NotasConContador.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

namespace {

// What differs between the four kinds' windows.
struct Ventana
{
    TipoElemento tipo;
    // Object names given to the widgets, so each kind's window keeps its own names for its fields
    // and buttons.
    const char *edit, *fecha, *memo, *grabar, *cancelar; // object names
    const char *titulo, *rotulo;                         // caption and name label
    const char *ayudaCas, *ayudaIng;
};

// One row per kind. The texts are marked under the TF_AddElemLib context so that trV can translate
// them when they are shown. The help file names are left unmarked.
constexpr Ventana kVentanas[] = {
    {TipoElemento::Temas, "Edit_NomTema", "DTP_FechIngTem", "DBMemo_NotasTema", "SB_GrabarTema", "SB_CancelarTema",
     QT_TRANSLATE_NOOP("tomeo::TF_AddElemLib", " Añadir nuevo tema"), QT_TRANSLATE_NOOP("tomeo::TF_AddElemLib", "Nombre Tema"),
     "Nuevo tema.htm", "New subject.htm"},
    {TipoElemento::Colecciones, "Edit_NomCol", "DTP_FechIngCol", "DBMemo_NotasCol", "SB_GrabarCol", "SB_CancelarCol",
     QT_TRANSLATE_NOOP("tomeo::TF_AddElemLib", " Añadir nueva colección"),
     QT_TRANSLATE_NOOP("tomeo::TF_AddElemLib", "Nombre Colección"), "Nueva colección.htm", "New collection.htm"},
    {TipoElemento::Clasificaciones, "Edit_NomCla", "DTP_FechIngCla", "DBMemo_NotasCla", "SB_GrabarCla", "SB_CancelarCla",
     QT_TRANSLATE_NOOP("tomeo::TF_AddElemLib", " Añadir nueva clasificación"),
     QT_TRANSLATE_NOOP("tomeo::TF_AddElemLib", "Nombre Clasificación"), "Nueva clasificación.htm", "New classification.htm"},
    {TipoElemento::Grupos, "Edit_NomGru", "DTP_FechIngGru", "DBMemo_NotasGru", "SB_GrabarGru", "SB_CancelarGru",
     QT_TRANSLATE_NOOP("tomeo::TF_AddElemLib", " Añadir nuevo grupo"), QT_TRANSLATE_NOOP("tomeo::TF_AddElemLib", "Nombre Grupo"),
     "Nuevo grupo.htm", "New group.htm"},
};

// Linear search of kVentanas. Any other kind throws std::invalid_argument, so the constructor
// fails before any widget is built.
const Ventana &ventana(TipoElemento t)
{
    for (const Ventana &v : kVentanas)
        if (v.tipo == t)
            return v;
    throw std::invalid_argument("not a subject, collection, classification or group");
}

// The context must be the one used by the marks in kVentanas, or the translations are not found.
QString trV(const char *s) { return QCoreApplication::translate("tomeo::TF_AddElemLib", s); }

} // namespace

TF_AddElemLib::TF_AddElemLib(TipoElemento tipo, Catalogue &cat, QWidget *parent)
    : VentanaBase(parent), m_tipo(tipo), m_cat(cat)
{
    const Ventana &v = ventana(tipo);
    // The object name puts the kind's abbreviation from its descriptor between "TF_Add" and "Lib".
    setObjectName(QStringLiteral("TF_Add") + QLatin1String(descriptor(tipo).abrev) + QStringLiteral("Lib"));
    setAyuda(QString::fromUtf8(v.ayudaCas), QString::fromUtf8(v.ayudaIng));

    auto *col = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    col->addLayout(grid);

    Label_Nombre = new QLabel(this);
    Edit_Nombre = new QLineEdit(this);
    Edit_Nombre->setObjectName(QLatin1String(v.edit));
    // The field holds what the column holds (groups: 30), so nothing is cut unseen.
    int ancho = 45;
    // If reading the column width fails, ancho is never assigned and the field keeps 45.
    protegido([&] { ancho = anchoNombreElemento(cat, tipo); });
    limitarCampo(Edit_Nombre, ancho);
    Edit_Nombre->setMinimumWidth(360);
    Label_Nombre->setBuddy(Edit_Nombre);
    grid->addWidget(Label_Nombre, 0, 0);
    grid->addWidget(Edit_Nombre, 0, 1);

    Label_Fecha = new QLabel(this);
    DTP_FechIng = new QDateEdit(this);
    DTP_FechIng->setObjectName(QLatin1String(v.fecha));
    DTP_FechIng->setCalendarPopup(true);
    DTP_FechIng->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Label_Fecha->setBuddy(DTP_FechIng);
    grid->addWidget(Label_Fecha, 1, 0);
    grid->addWidget(DTP_FechIng, 1, 1, Qt::AlignLeft);

    Label_Notas = new QLabel(this);
    int anchoNotas = 255;
    // The same for the notes: 255 stays when the reading fails, and 255 is also
    // anadirElementoClasificador's fallback passed to anchoColumna.
    protegido([&] { anchoNotas = anchoColumna(cat.conexion(), QLatin1String(descriptor(tipo).tabla), QStringLiteral("NOTAS"), 255); });
    Notas = new NotasConContador(anchoNotas, QLatin1String(v.memo), QLatin1String(descriptor(tipo).abrev), this);
    Label_Notas->setBuddy(Notas->memo());
    grid->addWidget(Label_Notas, 2, 0, Qt::AlignTop);
    grid->addWidget(Notas, 2, 1);

    SB_Grabar = botonVentana(this, v.grabar);
    SB_Cancelar = botonVentana(this, v.cancelar);
    BB_Terminar = botonVentana(this, "BB_Terminar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({SB_Grabar, SB_Cancelar}, {BB_Terminar, BB_Ayuda}));

    connect(Edit_Nombre, &QLineEdit::textChanged, this, &TF_AddElemLib::nombreCambiado);
    // Return in the name field saves, as the Save button does.
    connect(Edit_Nombre, &QLineEdit::returnPressed, this, &TF_AddElemLib::grabar);
    connect(SB_Grabar, &QPushButton::clicked, this, &TF_AddElemLib::grabar);
    connect(SB_Cancelar, &QPushButton::clicked, this, &TF_AddElemLib::cancelar);
    // Leaving accepts the dialog; the last saved number stays in m_ultimoNumero for the caller to
    // read.
    connect(BB_Terminar, &QPushButton::clicked, this, &QDialog::accept);
    conectarAyuda(BB_Ayuda);

    // Called only after every widget exists, because nombreCambiado enables or disables the date,
    // notes and both buttons.
    nuevaEntrada();
    listo();
}

void TF_AddElemLib::retexto()
{
    const Ventana &v = ventana(m_tipo);
    // The caption and the name label come from the kind's row through trV; the labels shared by
    // all kinds use the class's own tr.
    setWindowTitle(trV(v.titulo));
    Label_Nombre->setText(trV(v.rotulo));
    Label_Fecha->setText(tr("Fecha de Alta"));
    Label_Notas->setText(tr("Notas"));
    SB_Grabar->setText(tr("Grabar"));
    SB_Cancelar->setText(tr("Cancelar"));
    BB_Terminar->setText(tr("Salir"));
    BB_Ayuda->setText(tr("Ayuda"));
}

// A new element: empty name with the focus, today's date, no notes, and nothing
// but the name to touch until it holds something.
void TF_AddElemLib::nuevaEntrada()
{
    Edit_Nombre->clear();
    DTP_FechIng->setDate(QDate::currentDate());
    Notas->vaciar();
    // Called directly because clearing a name that is already empty emits no textChanged, so the
    // controls would not be refreshed.
    nombreCambiado();
    Edit_Nombre->setFocus();
}

void TF_AddElemLib::nombreCambiado()
{
    // Only emptiness is tested; a name made only of spaces still enables saving, and what remains
    // of it is judged when it is saved.
    const bool hay = !Edit_Nombre->text().isEmpty();
    for (QWidget *w : {static_cast<QWidget *>(DTP_FechIng), static_cast<QWidget *>(Notas), static_cast<QWidget *>(SB_Grabar),
                       static_cast<QWidget *>(SB_Cancelar)})
        w->setEnabled(hay);
}

// Only the unsaved entry is dropped; elements saved earlier in this window stay.
void TF_AddElemLib::cancelar() { nuevaEntrada(); }

void TF_AddElemLib::grabar()
{
    // A future date is caught before anything reaches the catalogue; the date goes back to today
    // and nothing is saved.
    if (DTP_FechIng->date() > QDate::currentDate()) {
        ui::information(this, tr("Fecha no válida"), tr("La fecha límite es el día de hoy"));
        DTP_FechIng->setDate(QDate::currentDate());
        DTP_FechIng->setFocus();
        return;
    }
    DatosElemento d;
    d.nombre = Edit_Nombre->text();
    d.fechaAlta = DTP_FechIng->date();
    d.notas = Notas->texto();
    ResultadoAlta r;
    // When the guarded call fails it returns false; the form keeps what was typed so the user can
    // try again.
    if (!protegido([&] { r = altaElemento(m_cat, m_tipo, d); },
                   tr("La operación no se ha realizado; el catálogo queda como estaba.")))
        return;
    // A refusal is told by the kind's notice; only the name is cleared, and the date and notes
    // stay.
    if (!r.grabado()) {
        avisoElemento(this, m_tipo, r.situacion(), r.nombre);
        Edit_Nombre->clear();
        Edit_Nombre->setFocus();
        return;
    }
    // Only a successful save moves these, so the caller's list goes to the last element saved, not
    // the last one tried.
    m_ultimoNumero = r.numero;
    m_ultimoNombre = r.nombre;
    nuevaEntrada();
}

int anadirElementoClasificador(QWidget *parent, Catalogue &cat, TipoElemento tipo)
{
    // The number is read after ejecutar returns; it is 0 when nothing was saved.
    TF_AddElemLib w(tipo, cat, parent);
    w.ejecutar();
    return w.ultimoNumero();
}

} // namespace tomeo
