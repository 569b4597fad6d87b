#pragma once
// Every author of the current title of a list, for reading: the panels show at
// most three in their author line.
#include "kit/VentanaBase.h"
#include "search/BusquedaTexto.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tomeo {

class TF_SeeListAuthors : public VentanaBase
{
    Q_OBJECT
public:
    // The list holds the title's authors when it has 4 to 15; it stays empty
    // otherwise. The window's height follows the number of authors.
    explicit TF_SeeListAuthors(const AutoresDeTitulo &autores, QWidget *parent = nullptr);

    QLabel *Label_Banner = nullptr, *Label_Titulo = nullptr;
    QListWidget *sListBox1 = nullptr;
    QPushButton *BB_Aceptar = nullptr;

protected:
    void retexto() override;

private:
    AutoresDeTitulo m_autores;
};

void verListaAutores(QWidget *parent, const AutoresDeTitulo &autores);

} // namespace tomeo
