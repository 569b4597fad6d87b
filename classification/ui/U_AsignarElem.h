#pragma once
// Assigning the current title of the books list to a subject, collection,
// classification or group chosen from the kind's list, and taking a title out
// of its element; each followed by a notice of what was done. One class per
// window for the four kinds, the texts of each kind taken from a table.
#include "catalogue_db/TiposElemento.h"
#include "kit/VentanaBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tomeo {

class Catalogue;

class TF_AsignarElem : public VentanaBase
{
    Q_OBJECT
public:
    TF_AsignarElem(TipoElemento tipo, Catalogue &cat, int numTit, QWidget *parent = nullptr);

    bool hecho() const { return m_hecho; }
    QString titulo() const { return m_titulo; }
    QString elemento() const { return m_elemento; }
    int numeroElemento() const { return m_numElemento; }

    QLabel *Label_Cabecera = nullptr, *Label_Titulo = nullptr, *Label_Seleccione = nullptr;
    QTableWidget *DBGrid_Elementos = nullptr; // the kind's elements by name
    QLabel *Label_NumLibro = nullptr;         // collections only
    QLineEdit *Edit_NumLibro = nullptr;       // collections only: never stored
    QPushButton *BB_Aceptar = nullptr, *BB_Cancelar = nullptr, *BB_Ayuda = nullptr;

public slots:
    void aceptar();

protected:
    void retexto() override;

private:
    void cargar();
    void filaCambiada();

    TipoElemento m_tipo;
    Catalogue &m_cat;
    int m_numTit;
    bool m_hecho = false;
    QString m_titulo, m_elemento;
    int m_numElemento = 0;
};

class TF_QuitarElem : public VentanaBase
{
    Q_OBJECT
public:
    TF_QuitarElem(TipoElemento tipo, Catalogue &cat, int numTit, int numElemento, QWidget *parent = nullptr);

    bool hecho() const { return m_hecho; }
    QString titulo() const { return m_titulo; }
    QString elemento() const { return m_elemento; }

    QLabel *Label_Cabecera = nullptr, *Label_Pregunta = nullptr, *Label_Titulo = nullptr, *Label_De = nullptr,
           *Label_Elemento = nullptr;
    QPushButton *BB_Si = nullptr, *BB_No = nullptr, *BB_Ayuda = nullptr;

public slots:
    void si();

protected:
    void retexto() override;

private:
    TipoElemento m_tipo;
    Catalogue &m_cat;
    int m_numTit, m_numElemento;
    bool m_hecho = false;
    QString m_titulo, m_elemento;
};

// The notice after an assignment or a removal (TF_AsgnarEntornoConfirm,
// TF_QuitarTituloConfirm). In test mode it is recorded as "caption|lines", not shown.
void confirmarAsignacion(QWidget *parent, TipoElemento tipo, bool quitado, const QString &titulo, const QString &elemento);

// The windows run modally, then their notice. True when something was written;
// `elemento` (when given) receives the number of the element assigned.
bool asignarTituloA(QWidget *parent, Catalogue &cat, TipoElemento tipo, int numTit, int *elemento = nullptr);
bool quitarTituloDe(QWidget *parent, Catalogue &cat, TipoElemento tipo, int numTit, int numElemento);

} // namespace tomeo
