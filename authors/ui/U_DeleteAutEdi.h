#pragma once
// Asks before deleting the author or editorial selected in the main window, and
// warns of an author's bibliography, which goes with it. "Si" deletes it in one
// operation while the progress panel shows; a title still naming the element
// refuses the deletion with the element notice; "No" closes without writing.
#include "authors/ModifAutEdi.h"
#include "kit/VentanaBase.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tomeo {

class Catalogue;

class TF_DeleteAutEdi : public VentanaBase
{
    Q_OBJECT
public:
    // Authors or editorials; another kind throws std::invalid_argument.
    TF_DeleteAutEdi(Catalogue &cat, TipoElemento tipo, int numero, QWidget *parent = nullptr);

    TipoElemento tipo() const { return m_tipo; }
    // True once the element was deleted.
    bool borrado() const { return m_borrado; }

    QLabel *Label_Cabecera = nullptr, *Label_Pregunta = nullptr, *Label_Nombre = nullptr;
    QWidget *Panel_Bio = nullptr; // authors with bibliography titles
    QLabel *Label_AtencionBio = nullptr, *Label_Bio = nullptr;
    QWidget *Panel_Progreso = nullptr;
    QLabel *Label_Actualizando = nullptr, *Label_Espere = nullptr;
    QProgressBar *Gauge = nullptr;
    QPushButton *BB_Si = nullptr, *BB_No = nullptr, *BB_Ayuda = nullptr;

protected:
    void retexto() override;

private:
    bool autores() const { return m_tipo == TipoElemento::Autores; }
    void BB_SiClick();

    Catalogue &m_cat;
    TipoElemento m_tipo;
    AutEdi m_elem;
    bool m_borrado = false;
};

// Opens the window on the element `numero`. True when it was deleted.
bool abrirBorrarAutEdi(QWidget *parent, Catalogue &cat, TipoElemento tipo, int numero);

} // namespace tomeo
