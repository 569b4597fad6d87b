#pragma once
// What the adding windows of this subsystem share: the name field, save and
// exit, the line telling the last name saved, and the number and name of the
// last element saved, which their openers move their lists to.
#include "catalogue_db/TiposElemento.h"
#include "kit/VentanaBase.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tomeo {

class Catalogue;

class VentanaAlta : public VentanaBase
{
    Q_OBJECT
public:
    TipoElemento tipo() const { return m_tipo; }
    // The normalised name and (authors, editorials) the number of the last row
    // saved here; empty and 0 while nothing was saved.
    QString ultimoNombre() const { return m_ultimoNombre; }
    int ultimoNumero() const { return m_ultimoNumero; }

    // Saves what the window holds (as its save button does).
    virtual void grabar() = 0;

    QLineEdit *Edit_Nombre = nullptr; // Edit_NomAutor, Edit_NomEditor, Edit_NamePaisC, ...
    QPushButton *SB_Grabar = nullptr;
    QPushButton *BB_Terminar = nullptr;
    QLabel *Label_Grabado = nullptr; // the last name saved

protected:
    VentanaAlta(TipoElemento tipo, QWidget *parent);
    // Remembers a saved element and says so under the fields.
    void grabado(const QString &nombre, int numero);
    // The line of the last name saved, in the interface language.
    void retextoGrabado();

    TipoElemento m_tipo;
    QString m_ultimoNombre;
    int m_ultimoNumero = 0;
};

// The adding window of a kind this subsystem adds (authors, editorials,
// languages, countries, origins, locations).
VentanaAlta *crearVentanaAlta(TipoElemento tipo, Catalogue &cat, QWidget *parent = nullptr);

// Opens the kind's window modally; the last name saved there (empty when none).
QString anadirReferencia(QWidget *parent, Catalogue &cat, TipoElemento tipo);
// Authors and editorials: the number of the last one saved (0 when none).
int anadirAutorEditorial(QWidget *parent, Catalogue &cat, TipoElemento tipo);

} // namespace tomeo
