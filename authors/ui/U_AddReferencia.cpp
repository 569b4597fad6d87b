/*
 * Builds and runs the adding window for languages, countries, origins and locations, one class
 * driven by the kind. The constructor takes the control names and help pages from the kind and
 * limits the name field to the catalogue's width. For languages and countries it attaches a
 * completer, whose list retexto fills. grabar sends the name to the kind's add function, warns
 * when it was not saved, shows a saved one through grabado and clears the field for the next
 * entry. The event filter keeps Enter and button clicks working while the completer's popup is
 * open.
 */
#include "authors/ui/U_AddReferencia.h"
#include "authors/ui/U_NewCountry.h"

#include "authors/AltasReferencia.h"
#include "authors/CodigosIso.h"
#include "authors/ListasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "kit/Avisos.h"
#include "kit/Botones.h"
#include "kit/CampoTexto.h"
#include "languages/Idioma.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

namespace {

// Object names of the window and its controls for one kind; the strings are literals, so the
// pointers stay valid after the call.
struct Controles
{
    const char *ventana, *etiqueta, *edit, *grabar, *cancelar;
};

// Only the four reference kinds have names here; any other kind throws, so the constructor stops
// before it builds a single widget.
Controles controles(TipoElemento t)
{
    switch (t) {
    case TipoElemento::Idiomas: return {"TF_AddIdioma", "Label_NameIdioma", "Edit_NameIdiomaC", "SB_GrabarIdioma", "SB_CancelarIdioma"};
    case TipoElemento::Paises: return {"TF_NewCountry", "Label_NamePais", "Edit_NamePaisC", "SB_GrabarPais", "SB_CancelarPais"};
    case TipoElemento::Procedencias: return {"TF_AddProcedencia", "Label_NomPro", "Edit_NomPro", "SB_GrabarProc", "SB_CancelarProc"};
    case TipoElemento::Ubicaciones: return {"TF_AddUbicacion", "Label_NomUbic", "Edit_NomUbic", "SB_GrabarUbic", "SB_CancelarUbic"};
    default: break;
    }
    throw std::invalid_argument("not a language, country, origin or location");
}

// Kinds whose names the system's ISO lists know; only these get a completer and show the saved
// name in place of the typed one.
bool multilingue(TipoElemento t) { return t == TipoElemento::Idiomas || t == TipoElemento::Paises; }

} // namespace

TF_AddReferencia::TF_AddReferencia(TipoElemento tipo, Catalogue &cat, QWidget *parent)
    : VentanaAlta(tipo, parent), m_cat(cat)
{
    const Controles n = controles(tipo);
    setObjectName(QLatin1String(n.ventana));
    // controles has already thrown for any other kind, so the default branch here is always
    // locations.
    switch (tipo) {
    case TipoElemento::Idiomas: setAyuda(QStringLiteral("Control de Idiomas.htm"), QStringLiteral("Control of languages.htm")); break;
    case TipoElemento::Paises: setAyuda(QString::fromUtf8("Control de países.htm"), QStringLiteral("Control of countries.htm")); break;
    case TipoElemento::Procedencias:
        setAyuda(QStringLiteral("Control de procedencias.htm"), QStringLiteral("Control of origins.htm"));
        break;
    default: setAyuda(QStringLiteral("Control de ubicaciones.htm"), QStringLiteral("Control of locations.htm")); break;
    }

    auto *col = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    col->addLayout(grid);
    Label_Nombre = new QLabel(this);
    Label_Nombre->setObjectName(QLatin1String(n.etiqueta));
    Edit_Nombre = new QLineEdit(this);
    Edit_Nombre->setObjectName(QLatin1String(n.edit));
    // Every column the name is copied into must hold it whole.
    int ancho = 25;
    // If reading the width fails, the field keeps the limit of 25 characters.
    protegido([&] { ancho = anchoNombreReferencia(cat, tipo); });
    limitarCampo(Edit_Nombre, ancho);
    Edit_Nombre->setMinimumWidth(300);
    Label_Nombre->setBuddy(Edit_Nombre);
    grid->addWidget(Label_Nombre, 0, 0);
    grid->addWidget(Edit_Nombre, 0, 1);
    col->addWidget(Label_Grabado);

    if (multilingue(tipo)) {
        // The model starts empty and belongs to the window; retexto fills it.
        m_completer = new QCompleter(new QStringListModel(this), this);
        m_completer->setObjectName(QStringLiteral("Completer_Nombre"));
        m_completer->setCaseSensitivity(Qt::CaseInsensitive);
        m_completer->setFilterMode(Qt::MatchStartsWith);
        Edit_Nombre->setCompleter(m_completer);
        // Qt's popup would swallow Enter and the click on a button of the window
        // (it only closes itself): here they save, or do what the button does.
        m_completer->popup()->setAttribute(Qt::WA_NoMouseReplay);
        m_completer->popup()->installEventFilter(this);
    }

    SB_Grabar = botonVentana(this, n.grabar, true);
    SB_Cancelar = botonVentana(this, n.cancelar);
    BB_Terminar = botonVentana(this, "BB_Terminar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({SB_Grabar, SB_Cancelar}, {BB_Terminar, BB_Ayuda}));

    connect(Edit_Nombre, &QLineEdit::textChanged, this, &TF_AddReferencia::nombreCambiado);
    connect(SB_Grabar, &QPushButton::clicked, this, &TF_AddReferencia::grabar);
    connect(SB_Cancelar, &QPushButton::clicked, this, &TF_AddReferencia::cancelar);
    connect(BB_Terminar, &QPushButton::clicked, this, &QDialog::accept);
    conectarAyuda(BB_Ayuda);

    // Starts with an empty name, so save and cancel begin disabled.
    nuevaEntrada();
    listo();
}

void TF_AddReferencia::retexto()
{
    switch (m_tipo) {
    case TipoElemento::Idiomas:
        setWindowTitle(tr(" Añadir nuevo idioma"));
        Label_Nombre->setText(tr("Idioma"));
        break;
    case TipoElemento::Paises:
        setWindowTitle(tr(" Añadir nuevo país"));
        Label_Nombre->setText(tr("Nombre país"));
        break;
    case TipoElemento::Procedencias:
        setWindowTitle(tr(" Añadir nueva procedencia"));
        Label_Nombre->setText(tr("Procedencia"));
        break;
    default:
        setWindowTitle(tr(" Añadir nueva ubicación"));
        Label_Nombre->setText(tr("Ubicación"));
        break;
    }
    SB_Grabar->setText(tr("Grabar"));
    SB_Cancelar->setText(tr("Cancelar"));
    BB_Terminar->setText(tr("Salir"));
    BB_Ayuda->setText(tr("Ayuda"));
    retextoGrabado();
    // The names offered are those of the interface language.
    if (m_completer) {
        const auto lista = m_tipo == TipoElemento::Idiomas ? CodigosIso::Lista::Idiomas : CodigosIso::Lista::Paises;
        // Names come in IdiomaIng when that is the interface language and in IdiomaCas for any
        // other, so the offers follow the language each time retexto runs.
        static_cast<QStringListModel *>(m_completer->model())
            ->setStringList(CodigosIso::sistema().nombres(lista, idiomaActual() == IdiomaIng ? IdiomaIng : IdiomaCas));
    }
}

// Save and cancel only while there is a name.
void TF_AddReferencia::nombreCambiado()
{
    const bool hay = !Edit_Nombre->text().isEmpty();
    SB_Grabar->setEnabled(hay);
    SB_Cancelar->setEnabled(hay);
}

void TF_AddReferencia::nuevaEntrada()
{
    // The popup may still be open from typing; hiding it keeps it from lingering over a cleared
    // field.
    if (m_completer)
        m_completer->popup()->hide();
    Edit_Nombre->clear();
    Edit_Nombre->setFocus();
    // Clearing an already empty field emits no textChanged, so the buttons are set here directly.
    nombreCambiado();
}

// Cancelling only drops the typed name; nothing has been written yet.
void TF_AddReferencia::cancelar() { nuevaEntrada(); }

bool TF_AddReferencia::eventFilter(QObject *o, QEvent *e)
{
    QAbstractItemView *popup = m_completer ? m_completer->popup() : nullptr;
    // Only events of the visible popup are handled here; everything else goes to the base filter.
    if (!popup || o != popup || !popup->isVisible())
        return VentanaAlta::eventFilter(o, e);
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        // Other keys go on, so typing and moving through the list keep working.
        if (k != Qt::Key_Return && k != Qt::Key_Enter)
            return VentanaAlta::eventFilter(o, e);
        // The name chosen in the list, else the one typed, is saved at once.
        const QModelIndex i = popup->currentIndex();
        // The current row is read before hiding, since it is what the user picked.
        popup->hide();
        if (i.isValid())
            Edit_Nombre->setText(i.data(m_completer->completionRole()).toString());
        // Enter with no row chosen on an empty field only closes the list, as save is disabled
        // then.
        if (SB_Grabar->isEnabled())
            grabar();
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(e);
        // A press inside the list is left to it, so clicking a row still chooses that name.
        if (popup->rect().contains(m->position().toPoint()))
            return VentanaAlta::eventFilter(o, e);
        // A press outside the list closes it and reaches the button under it.
        popup->hide();
        QWidget *w = QApplication::widgetAt(m->globalPosition().toPoint());
        // Walks up from the widget under the cursor to the nearest button, stopping at this
        // window; a click on a label finds no button.
        while (w && !qobject_cast<QAbstractButton *>(w) && w != this)
            w = w->parentWidget();
        // Only an enabled button inside this window is clicked; one in another window or a
        // disabled one is ignored, and the press is consumed either way.
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && isAncestorOf(b) && b->isEnabled())
            b->click();
        return true;
    }
    return VentanaAlta::eventFilter(o, e);
}

void TF_AddReferencia::grabar()
{
    // Guards the calls from the event filter and the button alike; an empty name does nothing.
    if (Edit_Nombre->text().isEmpty())
        return;
    if (m_completer)
        m_completer->popup()->hide();
    const QString tecleado = Edit_Nombre->text();
    ResultadoAlta r;
    // protegido's result says whether the add ran to its end; on failure the typed name stays in
    // the field for another try.
    const bool hecho = protegido(
        [&] {
            switch (m_tipo) {
            case TipoElemento::Idiomas: r = altaIdioma(m_cat, tecleado, NombresAlta::Reales); break;
            case TipoElemento::Paises: r = altaPais(m_cat, tecleado, NombresAlta::Reales); break;
            case TipoElemento::Procedencias: r = altaProcedencia(m_cat, tecleado); break;
            default: r = altaUbicacion(m_cat, tecleado); break;
            }
        },
        tr("La operación no se ha realizado; el catálogo queda como estaba."));
    if (!hecho) {
        Edit_Nombre->setFocus();
        return;
    }
    // Languages and countries show the name as it is looked up and saved.
    if (multilingue(m_tipo) && !r.nombre.isEmpty())
        Edit_Nombre->setText(r.nombre);
    // A name not saved is reported with the situation and name the add returned, then the field is
    // cleared.
    if (!r.grabado()) {
        avisoElemento(this, m_tipo, r.situacion(), r.nombre);
        nuevaEntrada();
        return;
    }
    // A saved name goes to grabado with 0 as its number, then the field is cleared for the next
    // one.
    grabado(r.nombre, 0);
    nuevaEntrada();
}

// Each opens its kind's window through anadirReferencia and returns what that returns.
QString anadirIdioma(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Idiomas); }
QString anadirPais(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Paises); }
QString anadirProcedencia(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Procedencias); }
QString anadirUbicacion(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Ubicaciones); }

} // namespace tomeo
