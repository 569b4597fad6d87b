#pragma once
#include "titles/AltaTitulo.h"

#include "kit/VentanaBase.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace tomeo {

class Catalogue;
class ListasEntorno;
class TCampoNumero;
class TRadioGroup;

// Gauge and three labels that follow the length of a notes field.
struct ContadorNotas
{
    QProgressBar *gauge = nullptr;
    QLabel *total = nullptr, *usados = nullptr, *quedan = nullptr;
};

// The inputs of one way of entering a book. Kinds 0 and 1 share the layout;
// kind 2 adds the contained-title inputs and its staging buttons.
struct PanelAlta
{
    QFrame *panel = nullptr;
    QLabel *Label_Titulo = nullptr, *Label_Autor = nullptr, *Label_Editorial = nullptr, *Label_Idioma = nullptr,
           *Label_Procedencia = nullptr, *Label_Ubicacion = nullptr, *Label_ISBN = nullptr, *Label_AnoEdi = nullptr,
           *Label_NumEdi = nullptr, *Label_NumPag = nullptr, *Label_Precio = nullptr, *Label_FechIng = nullptr,
           *Label_Notas = nullptr;
    QLineEdit *Edit_Titulo = nullptr;
    QComboBox *DBLookupC_Aut = nullptr, *DBLookupC_Edi = nullptr, *DBLookupC_Idi = nullptr, *DBLookupC_Proc = nullptr,
              *DBLookupC_Ubic = nullptr;
    QPushButton *BtnNuevoAutor = nullptr, *BtnNuevaEditorial = nullptr, *sBtnNewIdi = nullptr, *BtnNuevaProc = nullptr,
                *BtnNuevaUbic = nullptr;
    QLineEdit *DBEdit_ISBN = nullptr;
    // Numbers in the interface language's notation, read when the book is saved.
    TCampoNumero *DBEdit_AnoEdi = nullptr, *DBEdit_NumEdi = nullptr, *DBEdit_NumPag = nullptr;
    TCampoNumero *CurrencyPrecio = nullptr;
    QLineEdit *DBDateEdit_FechIng = nullptr; // dd/mm/yyyy, may stay empty
    QPlainTextEdit *DBMemo_Notas = nullptr;
    ContadorNotas contador;

    // Kinds 0 and 1
    QPushButton *BB_Grabar = nullptr, *BB_Cancelar = nullptr;
    // Kind 1
    QPushButton *Btn_GrabarVAutores = nullptr;
    // Kind 2
    QPushButton *SB_GrabarVol = nullptr;
    QGroupBox *GB_TituloSec = nullptr;
    QLabel *Label_TituloSec = nullptr, *Label_NotasSec = nullptr;
    QLineEdit *Edit_TituloSec = nullptr;
    QPlainTextEdit *Memo_NotasSec = nullptr;
    ContadorNotas contadorSec;
    QPushButton *SB_GrabarT = nullptr, *SB_CancelarT = nullptr, *SB_TerminarGrabacion = nullptr, *SB_CancelarAll = nullptr;

    QList<QComboBox *> lookups() const { return {DBLookupC_Aut, DBLookupC_Edi, DBLookupC_Idi, DBLookupC_Proc, DBLookupC_Ubic}; }
};

// The title-entry window: the user chooses one of three ways of entering a book
// and saves as many books as he likes before leaving. Nothing is written while he
// types: each save gathers the inputs and runs one operation. A volume of several
// titles is collected here first and written whole by "Grabar Todo".
class TF_AddTitLib : public VentanaBase
{
    Q_OBJECT
public:
    // `listas` may be null (no main window): then no list is rebuilt.
    TF_AddTitLib(Catalogue &cat, ListasEntorno *listas, QWidget *parent = nullptr);

    enum Tipo { Ninguno = -1, UnTituloUnAutor = 0, UnTituloVariosAutores = 1, VariosTitulosUnAutor = 2 };
    int tipo() const { return m_tipo; }
    // Something was saved since the window opened, and the NUMTIT saved last.
    bool guardado() const { return m_guardado; }
    int ultimoNumtit() const { return m_ultimoNumtit; }
    // Kind 1: the authors collected so far; kind 2: the contained titles staged.
    QStringList autoresElegidos() const { return m_autores; }
    int titulosPreparados() const { return static_cast<int>(m_contenidos.size()); }

    TRadioGroup *RadioG_TipoLibro = nullptr;
    QFrame *Pnl_InfoAltasLib = nullptr;
    QLabel *Label_InfoAltasLib = nullptr;
    QFrame *Pnl_1Tit1Aut = nullptr, *Pnl_1TitVAut = nullptr, *Pnl_VTit1Aut = nullptr;
    QGroupBox *PanelInfoGrabar = nullptr;
    QListWidget *ListBox1 = nullptr;
    QPushButton *BB_Ayuda = nullptr, *BB_Terminar = nullptr;
    std::array<PanelAlta, 3> paneles;

    // The help page of what is on show (guide panel or the chosen kind), by its name
    // in the interface language.
    QString paginaAyuda() const override;

    void done(int r) override;

protected:
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void construirPanel(int kind);
    void retexto() override;
    void actualizarEstado(); // enabling and the captions that follow the state
    void cargarListas(int kind);
    bool recargarListas(); // every panel; a failure is reported
    void vaciarPanel(int kind);
    void vaciarDatosLibro(PanelAlta &p); // the inputs a new book starts without
    void actualizarContador(QPlainTextEdit *memo, const ContadorNotas &c);

    void RadioG_TipoLibroClick(int kind);
    void autorElegido(int kind);
    void comprobarAno(QLineEdit *edit);
    void nuevoElemento(int kind, int elemento);
    void BB_GrabarClick(int kind);
    void BB_CancelarClick(int kind);
    void Btn_GrabarVAutoresClick();
    void SB_GrabarVolClick();
    void SB_GrabarTClick();
    void SB_CancelarTClick();
    void SB_TerminarGrabacionClick();
    void SB_CancelarAllClick();
    void reiniciarVolumen();
    // Writes the staged volume and its titles; false (with the box shown) when it could not.
    bool grabarVolumenPreparado();
    // With a volume staged, asks whether to save it, drop it or stay with it;
    // true when it may be left (saved or dropped).
    bool dejarVolumen();

    // The title as it will be saved; empty shows the empty-title notice.
    QString tituloNormalizado(QLineEdit *edit);
    // True when the user lets a title that is already in the catalogue be saved again.
    bool aceptarTituloRepetido(const QString &titulo);
    // The date of entry: false (with the box shown) when it cannot be saved.
    bool comprobarFecha(QLineEdit *edit, QDate *fecha);
    // The number fields: false (with the box shown) when one holds no number it takes.
    bool comprobarNumeros(const PanelAlta &p);
    DatosLibro datosDe(const PanelAlta &p, const QString &titulo, const QDate &fecha) const;
    void trasGrabar(int numtit);
    void errorGrabando(std::exception_ptr rechazo); // a refusal of the program's own
    void errorGrabando(const DatabaseError &e);
    QString leyendaLista() const;

    Catalogue &m_cat;
    ListasEntorno *m_listas;
    int m_tipo = Ninguno;
    int m_contador = 0;                // kind 0: books saved since the kind was chosen
    QStringList m_autores;             // kind 1
    QString m_tituloAutores;           // kind 1: the title the author list belongs to
    DatosLibro m_volumen;              // kind 2: the staged volume
    QString m_idiomaVolumenCas;        // its language, by the Castilian name (stable across a language switch)
    QList<TituloContenido> m_contenidos;
    int m_indiceSec = 0;               // kind 2: next contained title; 0 while no volume is staged
    bool m_guardado = false;
    int m_ultimoNumtit = 0;
    bool m_cerrado = false;
};

// The "add books" operation of the books toolbar: shows the title-entry window
// and, after it closes, refreshes what the saved books changed (statistics, the
// lists of the main window). `listas` may be null.
void abrirAltaLibros(QWidget *parent, Catalogue &cat, ListasEntorno *listas);

} // namespace tomeo
