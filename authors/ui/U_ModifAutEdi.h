#pragma once
// Changing the data of the author or editorial selected in the main window.
// One class for both kinds: only the panel of the kind is built. "Modificar"
// saves everything in one operation (a rename reaches every title naming the
// element) while the progress panel covers the window; refusals leave it open.
#include "authors/ModifAutEdi.h"
#include "kit/VentanaBase.h"

#include <QList>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tomeo {

class Catalogue;
class ListasEntorno;
class TCampoNumero;
struct EstadoBusqueda;

class TF_ModifAutEdi : public VentanaBase
{
    Q_OBJECT
public:
    // Authors or editorials; another kind throws std::invalid_argument.
    TF_ModifAutEdi(Catalogue &cat, TipoElemento tipo, int numero, QWidget *parent = nullptr);

    TipoElemento tipo() const { return m_tipo; }
    const AutEdi &elemento() const { return m_elem; }
    // What the last successful "Modificar" saved; not grabado() while nothing was.
    const ResultadoModifAutEdi &resultado() const { return m_resultado; }

    QLabel *Label_Banner = nullptr, *Label_Nota = nullptr;
    QWidget *Panel = nullptr;                 // Pnl_Aut / Pnl_Edi
    QLineEdit *Edit_Nombre = nullptr;         // DBEdit_NomAutor / DBEdit_NomEditorial
    QDateEdit *DateEdit_Entrada = nullptr;    // DateEdit_EntradaAut / DateEdit_EntradaEdi
    QComboBox *Lookup_Pais = nullptr;         // sDBLookupComPaisAut / sDBLookupComPaisEdi; item 0: no country
    QList<QLineEdit *> Textos;                // the kind's other text fields, in screen order
    TCampoNumero *DBEdit_AnoNac = nullptr, *DBEdit_AnoFal = nullptr; // authors
    QWidget *Panel4 = nullptr;                // progress
    QLabel *Label_Modificando = nullptr, *Label_Espere = nullptr, *Label_Duracion = nullptr;
    QProgressBar *sGaugeModAutEdi = nullptr;
    QPushButton *BB_Modificar = nullptr, *BB_Cancelar = nullptr, *BB_Ayuda = nullptr;

    // "Modificar", as the button does.
    void modificar();

protected:
    void retexto() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool autores() const { return m_tipo == TipoElemento::Autores; }
    void cargarPaises();
    void mostrar();
    void campoCambiado();

    Catalogue &m_cat;
    TipoElemento m_tipo;
    AutEdi m_elem;
    ResultadoModifAutEdi m_resultado;
    QList<QLabel *> m_rotulos; // name, date, country, then one per text field, then the years
};

// Opens the window on the element `numero`. When something was saved the books
// list is built again in its mode, on the title it showed; an active search of
// it that named the renamed element runs again with the new name first.
// Returns that search as it now stands, for the main window to keep.
std::optional<EstadoBusqueda> abrirModificarAutEdi(QWidget *parent, Catalogue &cat, ListasEntorno *listas, TipoElemento tipo,
                                                   int numero, const EstadoBusqueda *busquedaLibros);

} // namespace tomeo
