/*
 * Builds a smaller adding window for languages, origins and locations: one name field, a save
 * button and a leave button, with no completer and no cancel. The kind picks the object names, the
 * title and the width limit. grabar sends the name to the kind's add function, warns when it was
 * not saved, passes the saved name and number to grabado and clears the field for the next one.
 */
#include "authors/ui/U_AltasMinimas.h"

#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "kit/Avisos.h"
#include "kit/CampoTexto.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

namespace {

// Object names of the name field and the save button for one kind.
struct Nombres
{
    const char *edit, *grabar;
};

// Countries have no names here, so this window rejects them along with every kind outside the
// three.
Nombres nombresControles(TipoElemento t)
{
    switch (t) {
    case TipoElemento::Idiomas: return {"Edit_NameIdiomaC", "SB_GrabarIdioma"};
    case TipoElemento::Procedencias: return {"Edit_NomPro", "SB_GrabarProc"};
    case TipoElemento::Ubicaciones: return {"Edit_NomUbic", "SB_GrabarUbic"};
    default: break;
    }
    throw std::invalid_argument("not a language, origin or location");
}

// Reached only after nombresControles has accepted the kind, so the default branch is always
// locations.
int anchoNombre(Catalogue &cat, TipoElemento t)
{
    switch (t) {
    case TipoElemento::Idiomas: return anchoNombreIdioma(cat);
    case TipoElemento::Procedencias: return anchoNombreProcedencia(cat);
    default: break; // locations
    }
    return anchoNombreUbicacion(cat);
}

} // namespace

TF_AltaMinima::TF_AltaMinima(TipoElemento tipo, Catalogue &cat, QWidget *parent) : VentanaAlta(tipo, parent), m_cat(cat)
{
    const Nombres n = nombresControles(tipo);
    // Unlike the field and the button, the window has one object name for all three kinds.
    setObjectName(QStringLiteral("TF_AltaMinima"));

    auto *col = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    col->addLayout(grid);

    Label_Nombre = new QLabel(this);
    Label_Nombre->setObjectName(QStringLiteral("Label_Nombre"));
    Edit_Nombre = new QLineEdit(this);
    Edit_Nombre->setObjectName(QLatin1String(n.edit));
    int ancho = 40; // the saving cuts to the column anyway
    // If the width cannot be read, 40 stays as the limit.
    protegido([&] { ancho = anchoNombre(cat, tipo); });
    limitarCampo(Edit_Nombre, ancho);
    Edit_Nombre->setMinimumWidth(300);
    Label_Nombre->setBuddy(Edit_Nombre);
    grid->addWidget(Label_Nombre, 0, 0);
    grid->addWidget(Edit_Nombre, 0, 1);

    col->addWidget(Label_Grabado);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    SB_Grabar = new QPushButton(this);
    SB_Grabar->setObjectName(QLatin1String(n.grabar));
    // Save is the default button, so Enter in the field saves; leave never takes the default when
    // it gets focus.
    SB_Grabar->setDefault(true);
    BB_Terminar = new QPushButton(this);
    BB_Terminar->setObjectName(QStringLiteral("BB_Terminar"));
    BB_Terminar->setAutoDefault(false);
    botones->addWidget(SB_Grabar);
    botones->addWidget(BB_Terminar);
    col->addLayout(botones);

    connect(Edit_Nombre, &QLineEdit::textChanged, this, &TF_AltaMinima::nombreCambiado);
    connect(SB_Grabar, &QPushButton::clicked, this, &TF_AltaMinima::grabar);
    connect(BB_Terminar, &QPushButton::clicked, this, &QDialog::accept);

    // Starts empty, with save disabled.
    nuevaEntrada();
    listo();
}

void TF_AltaMinima::retexto()
{
    switch (m_tipo) {
    case TipoElemento::Idiomas:
        setWindowTitle(tr(" Añadir nuevo idioma"));
        Label_Nombre->setText(tr("Idioma"));
        break;
    case TipoElemento::Procedencias:
        setWindowTitle(tr(" Añadir nueva procedencia"));
        Label_Nombre->setText(tr("Procedencia"));
        break;
    default: // locations
        setWindowTitle(tr(" Añadir nueva ubicación"));
        Label_Nombre->setText(tr("Ubicación"));
        break;
    }
    SB_Grabar->setText(tr("Grabar"));
    BB_Terminar->setText(tr("Salir"));
    retextoGrabado();
}

// Save is enabled only while the field holds text.
void TF_AltaMinima::nombreCambiado() { SB_Grabar->setEnabled(!Edit_Nombre->text().isEmpty()); }

void TF_AltaMinima::nuevaEntrada()
{
    Edit_Nombre->clear();
    Edit_Nombre->setFocus();
    nombreCambiado();
}

void TF_AltaMinima::grabar()
{
    // An empty name returns at once, even if grabar is reached while save is disabled.
    if (Edit_Nombre->text().isEmpty())
        return;
    const QString tecleado = Edit_Nombre->text();
    ResultadoAlta r;
    const bool hecho = protegido(
        [&] {
            switch (m_tipo) {
            case TipoElemento::Idiomas: r = altaIdioma(m_cat, tecleado); break;
            case TipoElemento::Procedencias: r = altaProcedencia(m_cat, tecleado); break;
            default: r = altaUbicacion(m_cat, tecleado); break; // locations
            }
        },
        tr("La operación no se ha realizado; el catálogo queda como estaba."));
    // A failed add leaves the typed name in the field for another try.
    if (!hecho) {
        Edit_Nombre->setFocus();
        return;
    }
    // A name not saved is reported with the situation and name the add returned, and the field is
    // cleared.
    if (!r.grabado()) {
        avisoElemento(this, m_tipo, r.situacion(), r.nombre);
        nuevaEntrada();
        return;
    }
    // The saved name and the number the add returned go to grabado before the field is cleared.
    grabado(r.nombre, r.numero);
    nuevaEntrada();
}

// Each opens its kind's window through anadirReferencia.
QString anadirIdioma(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Idiomas); }
QString anadirProcedencia(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Procedencias); }
QString anadirUbicacion(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Ubicaciones); }

} // namespace tomeo
