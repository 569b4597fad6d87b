#pragma once
// The adding window of subjects, collections, classifications and groups: a
// name, a date of entry and notes with their counter. It stays open for the
// next element until the user leaves; on closing the kind's list of the main
// window moves to the last one saved. One class for the four kinds, the texts
// and names of each taken from its row of the kinds' table.
#include "catalogue_db/TiposElemento.h"
#include "kit/VentanaBase.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tomeo {

class Catalogue;
class NotasConContador;

class TF_AddElemLib : public VentanaBase
{
    Q_OBJECT
public:
    TF_AddElemLib(TipoElemento tipo, Catalogue &cat, QWidget *parent = nullptr);

    TipoElemento tipo() const { return m_tipo; }
    // Number and name of the last element saved here; 0 and empty while none.
    int ultimoNumero() const { return m_ultimoNumero; }
    QString ultimoNombre() const { return m_ultimoNombre; }

    QLabel *Label_Nombre = nullptr, *Label_Fecha = nullptr, *Label_Notas = nullptr;
    QLineEdit *Edit_Nombre = nullptr;  // Edit_NomTema, Edit_NomCol, Edit_NomCla, Edit_NomGru
    QDateEdit *DTP_FechIng = nullptr;  // DTP_FechIngTem ...
    NotasConContador *Notas = nullptr; // DBMemo_NotasTema ...
    QPushButton *SB_Grabar = nullptr, *SB_Cancelar = nullptr, *BB_Terminar = nullptr, *BB_Ayuda = nullptr;

public slots:
    void grabar();
    void cancelar();

protected:
    void retexto() override;

private:
    void nombreCambiado();
    void nuevaEntrada();

    TipoElemento m_tipo;
    Catalogue &m_cat;
    int m_ultimoNumero = 0;
    QString m_ultimoNombre;
};

// The four windows by their own names.
class TF_AddTemLib : public TF_AddElemLib
{
    Q_OBJECT
public:
    explicit TF_AddTemLib(Catalogue &cat, QWidget *parent = nullptr) : TF_AddElemLib(TipoElemento::Temas, cat, parent) {}
};
class TF_AddColLib : public TF_AddElemLib
{
    Q_OBJECT
public:
    explicit TF_AddColLib(Catalogue &cat, QWidget *parent = nullptr) : TF_AddElemLib(TipoElemento::Colecciones, cat, parent) {}
};
class TF_AddClaLib : public TF_AddElemLib
{
    Q_OBJECT
public:
    explicit TF_AddClaLib(Catalogue &cat, QWidget *parent = nullptr)
        : TF_AddElemLib(TipoElemento::Clasificaciones, cat, parent) {}
};
class TF_AddGruLib : public TF_AddElemLib
{
    Q_OBJECT
public:
    explicit TF_AddGruLib(Catalogue &cat, QWidget *parent = nullptr) : TF_AddElemLib(TipoElemento::Grupos, cat, parent) {}
};

// Opens the kind's window modally; returns the number of the last element
// saved (0 when none), which the caller's list moves to.
int anadirElementoClasificador(QWidget *parent, Catalogue &cat, TipoElemento tipo);

} // namespace tomeo
