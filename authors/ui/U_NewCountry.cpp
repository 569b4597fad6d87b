/*
 * Builds and runs the window that adds countries one after another until Salir. The constructor
 * lays out the name field, limited to the width from anchoNombrePais, together with the base's
 * saved line and the buttons. nombreCambiado keeps Grabar and Cancelar enabled only while there is
 * a name. grabar saves through altaPais, then either shows the refusal notice or passes the saved
 * name on to grabado; the field is cleared for the next entry in both cases. anadirPais opens it
 * through anadirReferencia for the countries kind.
 */
#include "authors/ui/U_NewCountry.h"
#include "kit/Botones.h"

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

namespace tomeo {

TF_NewCountry::TF_NewCountry(Catalogue &cat, QWidget *parent) : VentanaAlta(TipoElemento::Paises, parent), m_cat(cat)
{
    setObjectName(QStringLiteral("TF_NewCountry"));
    setAyuda(QString::fromUtf8("Control de países.htm"), QStringLiteral("Control of countries.htm"));

    auto *col = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    col->addLayout(grid);
    Label_Nombre = new QLabel(this);
    Label_Nombre->setObjectName(QStringLiteral("Label_NamePais"));
    Edit_Nombre = new QLineEdit(this);
    Edit_Nombre->setObjectName(QStringLiteral("Edit_NamePaisC"));
    // Authors and editorials copy the name into narrower columns: it must fit them too.
    int ancho = 25;
    // The width stays 25 if the lambda inside protegido does not finish.
    protegido([&] { ancho = anchoNombrePais(cat); });
    limitarCampo(Edit_Nombre, ancho);
    Edit_Nombre->setMinimumWidth(300);
    Label_Nombre->setBuddy(Edit_Nombre);
    grid->addWidget(Label_Nombre, 0, 0);
    grid->addWidget(Edit_Nombre, 0, 1);
    // Label_Grabado belongs to the base window and goes under the name row.
    col->addWidget(Label_Grabado);

    SB_Grabar = botonVentana(this, "SB_GrabarPais", true);
    SB_Cancelar = botonVentana(this, "SB_CancelarPais");
    BB_Terminar = botonVentana(this, "BB_Terminar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({SB_Grabar, SB_Cancelar}, {BB_Terminar, BB_Ayuda}));

    connect(Edit_Nombre, &QLineEdit::textChanged, this, &TF_NewCountry::nombreCambiado);
    connect(SB_Grabar, &QPushButton::clicked, this, &TF_NewCountry::grabar);
    connect(SB_Cancelar, &QPushButton::clicked, this, &TF_NewCountry::cancelar);
    connect(BB_Terminar, &QPushButton::clicked, this, &QDialog::accept);
    conectarAyuda(BB_Ayuda);

    // The window starts with an empty, focused field and Grabar and Cancelar disabled.
    nuevaEntrada();
    listo();
}

void TF_NewCountry::retexto()
{
    setWindowTitle(tr(" Añadir nuevo país"));
    Label_Nombre->setText(tr("Nombre país"));
    SB_Grabar->setText(tr("Grabar"));
    SB_Cancelar->setText(tr("Cancelar"));
    BB_Terminar->setText(tr("Salir"));
    BB_Ayuda->setText(tr("Ayuda"));
    retextoGrabado();
}

// Save and cancel only while there is a name.
void TF_NewCountry::nombreCambiado()
{
    const bool hay = !Edit_Nombre->text().isEmpty();
    SB_Grabar->setEnabled(hay);
    SB_Cancelar->setEnabled(hay);
}

void TF_NewCountry::nuevaEntrada()
{
    Edit_Nombre->clear();
    Edit_Nombre->setFocus();
    nombreCambiado();
}

void TF_NewCountry::cancelar() { nuevaEntrada(); }

void TF_NewCountry::grabar()
{
    if (Edit_Nombre->text().isEmpty())
        return;
    ResultadoAlta r;
    // On failure protegido shows the message and the typed name stays in the field for another
    // try.
    if (!protegido([&] { r = altaPais(m_cat, Edit_Nombre->text()); },
                   tr("La operación no se ha realizado; el catálogo queda como estaba."))) {
        Edit_Nombre->setFocus();
        return;
    }
    // The name as it is looked up and saved.
    if (!r.nombre.isEmpty())
        Edit_Nombre->setText(r.nombre);
    // A refusal shows the notice naming the looked-up name; the field is then cleared, so the
    // refused name is not kept for editing.
    if (!r.grabado()) {
        avisoElemento(this, m_tipo, r.situacion(), r.nombre);
        nuevaEntrada();
        return;
    }
    // The saved name goes to the base's grabado, and the field is cleared for the next country.
    grabado(r.nombre, 0);
    nuevaEntrada();
}

QString anadirPais(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Paises); }

} // namespace tomeo
