#pragma once
#include "kit/VentanaBase.h"
#include "titles/BorrarTitulo.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tomeo {

class Catalogue;
class ListasEntorno;

// Asks before deleting the current book: a single title (Panel_Tit) or a
// container with the titles it holds (Panel_MultiTit). "Si" deletes it in one
// operation while the progress panel shows; "No" closes without writing.
class TF_DeleteTit : public VentanaBase
{
    Q_OBJECT
public:
    TF_DeleteTit(Catalogue &cat, int numTit, QWidget *parent = nullptr);

    // True once the book was deleted.
    bool borrado() const { return m_borrado; }
    const TituloABorrar &libro() const { return m_libro; }

    QWidget *Panel_Tit = nullptr, *Panel_MultiTit = nullptr, *Panel_Progreso = nullptr;
    QLabel *Label_Cabecera = nullptr, *Label_Aviso = nullptr;
    // Single title: question, title, note, paragraphs.
    QLabel *Label_PreguntaTit = nullptr, *Label_Titulo = nullptr, *Label_NotaTit = nullptr, *Label_Parrafos = nullptr;
    // Container: question, title, note, the titles it holds.
    QLabel *Label_PreguntaMulti = nullptr, *Label_TituloMulti = nullptr, *Label_NotaMulti = nullptr,
           *Label_Contiene = nullptr, *Label_Contenidos = nullptr;
    QLabel *Label_Actualizando = nullptr, *Label_Espere = nullptr;
    QProgressBar *Gauge = nullptr;
    QPushButton *BB_Si = nullptr, *BB_No = nullptr, *BB_Ayuda = nullptr;

protected:
    void retexto() override;

private:
    void BB_SiClick();

    Catalogue &m_cat;
    TituloABorrar m_libro;
    bool m_borrado = false;
};

// Opens the window for the book `numTit`; after a deletion the books list is
// rebuilt. True when the book was deleted. A contained title is refused by the
// caller (the "TitSec" notice) before this is called.
bool abrirBorrarTitulo(QWidget *parent, Catalogue &cat, ListasEntorno *listas, int numTit);

} // namespace tomeo
