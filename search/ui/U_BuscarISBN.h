#pragma once
// The search of a book by its complete ISBN in the books list. A title outside
// the active filter or advanced search but in the catalogue can be selected in
// the general list instead, if the user wants.
#include "kit/VentanaBase.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tomeo {

class Catalogue;
class ListasEntorno;

class TF_BuscarISBN : public VentanaBase
{
    Q_OBJECT
public:
    // `listas` tells which list is active (null: the general list).
    TF_BuscarISBN(Catalogue &cat, ListasEntorno *listas, QWidget *parent = nullptr);

    // The user asked for the title in the general list (the window closed for it).
    bool pideListaGeneral() const { return m_pideGeneral; }
    QString isbnBuscado() const { return m_isbn; }

    QLabel *Label_Banner = nullptr, *Label_Instruccion = nullptr;
    QLabel *Label1 = nullptr; // "Libro encontrado:"
    QLabel *Label3 = nullptr; // the title found and its authors
    QLineEdit *Edit1 = nullptr;
    QPushButton *BB_Buscar = nullptr, *BB_Salir = nullptr, *BB_Cancelar = nullptr, *BB_Ayuda = nullptr;

protected:
    void retexto() override;
    void showEvent(QShowEvent *e) override;

private:
    void Edit1Change();
    void BB_BuscarClick();
    void BB_CancelarClick();
    // The question when the title is in the catalogue but not in the active list.
    QString preguntaFueraDeLista(const QString &descripcion) const;

    Catalogue &m_cat;
    ListasEntorno *m_listas;
    QString m_isbn;
    bool m_pideGeneral = false;
};

// Opens the window modally. When the user asks for a title outside the active
// list, `restaurar` runs once the window is closed (the main window's restoring
// of the general list, which asks its own question) and, if the general list
// is then on show, the title is selected in it.
void abrirBuscarISBN(QWidget *parent, Catalogue &cat, ListasEntorno *listas, const std::function<void()> &restaurar);

} // namespace tomeo
