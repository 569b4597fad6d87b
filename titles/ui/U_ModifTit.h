#pragma once
// Changing the data of the current book of the books list: its title, editorial,
// language, origin, location, numbers, ISBN, price, date of entry and, when the
// user asks for it, its authors. The inputs start with what the catalogue holds;
// nothing is written until "Guardar cambios", and then as one operation. A
// contained title only changes its name: the rest belongs to its volume.
#include "kit/VentanaBase.h"
#include "titles/ModificarTitulo.h"

#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace tomeo {

class Catalogue;
class ListasEntorno;
class TCampoNumero;
class TRadioGroup;

class TF_ModifTit : public VentanaBase
{
    Q_OBJECT
public:
    TF_ModifTit(Catalogue &cat, int numTit, QWidget *parent = nullptr);

    // True once a save wrote something.
    bool guardado() const { return m_guardado; }
    const TituloAModificar &libro() const { return m_libro; }
    // The authors added to the list so far (several authors).
    QStringList autoresElegidos() const { return m_autores; }
    // "Modificar" is chosen and the new authors are complete.
    bool autoresListos() const;

    QLabel *Label_Cabecera = nullptr, *Label_Atencion = nullptr, *Label_Info = nullptr, *Label_NotaElementos = nullptr;
    QLabel *Label_Titulo = nullptr, *Label_Editorial = nullptr, *Label_Idioma = nullptr, *Label_Procedencia = nullptr,
           *Label_Ubicacion = nullptr, *Label_ISBN = nullptr, *Label_AnoEdi = nullptr, *Label_NumEdi = nullptr,
           *Label_Pag = nullptr, *Label_Precio = nullptr, *Label_Entrada = nullptr;
    QLineEdit *DBEdit_Titulo = nullptr;
    QComboBox *sDBLookupComEdi = nullptr, *sDBLookupComIdi = nullptr, *sDBLookupComPro = nullptr, *sDBLookupComUbi = nullptr;
    QLineEdit *sDBEditISBN = nullptr;
    // Numbers in the interface language's notation, read on saving.
    TCampoNumero *DBEdit_AnoEdi = nullptr, *DBEdit_NumEdi = nullptr, *DBEdit_Pag = nullptr, *CurrencyPrecio = nullptr;
    QLineEdit *DateEdit_Entrada = nullptr; // dd/mm/yyyy, may stay empty

    QGroupBox *sGB_Autores = nullptr;
    TRadioGroup *RadioG_ModifLibAutor = nullptr; // 0 "No Modificar", 1 "Modificar"
    QLabel *Label_NumAutores = nullptr, *Label_Autor = nullptr, *Label_AutoresListos = nullptr;
    QSpinBox *sSpinEdit_NumAutores = nullptr;
    QComboBox *sDBLookupComAut = nullptr;
    QListWidget *ListBoxAutores = nullptr;
    QPushButton *SB_AddAutLista = nullptr, *SB_BorrarLista = nullptr;

    QWidget *Panel_Progreso = nullptr;
    QLabel *Label_Modificando = nullptr, *Label_Espere = nullptr, *Label_Duracion = nullptr;
    QProgressBar *Gauge = nullptr;

    QPushButton *BB_Modificar = nullptr, *BB_Cancelar = nullptr, *BB_Ayuda = nullptr;

public slots:
    void BB_ModificarClick();

protected:
    void retexto() override;
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void cargarListas(); // keeps what is chosen
    void cambio();       // a user change: "Guardar cambios" may save it
    void actualizarEstado();
    int numAutores() const; // the number of authors the title will have
    void vaciarListaAutores();

    void RadioG_ModifLibAutorClick();
    void SB_AddAutListaClick();
    void SB_BorrarListaClick();
    // On leaving the fields, and again on saving. False (with the box shown and
    // the field put right) when the value cannot be saved.
    bool DBEdit_AnoEdiExit();
    bool DateEdit_EntradaExit();

    bool comprobarNumeros();
    bool leerFecha(QDate *fecha); // false (box shown) when the text is no date
    void devolverTitulo();        // the title as it was, back in its field
    void errorGrabando(std::exception_ptr rechazo); // a refusal of the program's own

    Catalogue &m_cat;
    TituloAModificar m_libro;
    QStringList m_autores;
    QString m_isbnInicial; // as the field showed it: untouched, the stored ISBN stays
    bool m_cargando = true; // the window is being built
    bool m_silencio = false; // texts rewritten by the program, not the user
    bool m_tocado = false;
    bool m_guardado = false;
};

// Opens the window modally on the book `numTit`; after a save the books list is
// rebuilt on the book and the lists whose counts may have moved are read again.
// `listas` may be null. True when something was saved.
bool abrirModificarTitulo(QWidget *parent, Catalogue &cat, ListasEntorno *listas, int numTit);

} // namespace tomeo
