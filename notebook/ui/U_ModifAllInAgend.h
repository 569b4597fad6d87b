#pragma once
// Changing the selected row of a notebook list: the panel of that list with
// the row's values; Modify writes them as one operation (that one row, even
// when others share its name) and closes.
#include "kit/VentanaBase.h"
#include "notebook/Agenda.h"

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tomeo {

class Catalogue;
class NotasConContador;

class TF_ModifAllInAgend : public VentanaBase
{
    Q_OBJECT
public:
    TF_ModifAllInAgend(Catalogue &cat, ListaAgenda lista, const FilaLeidaAgenda &fila, QWidget *parent = nullptr);

    bool modificado() const { return m_modificado; }
    QString nuevoNombre() const { return m_nuevo; }

    QFrame *sPnlModLib = nullptr, *sPnlModAut = nullptr, *sPnlModTem = nullptr, *sPnlModPer = nullptr;
    QLabel *Label_Cabecera = nullptr, *Label_Nombre = nullptr, *Label_Aut = nullptr, *Label_Edi = nullptr, *Label_Tem = nullptr,
           *Label_Fecha = nullptr, *Label_Texto = nullptr;
    QLineEdit *sEdit_Nombre = nullptr, *sEdit_Aut = nullptr, *sEdit_Edi = nullptr, *sEdit_Tem = nullptr;
    QDateEdit *DTP_FechIng = nullptr;
    NotasConContador *DBMemo_Texto = nullptr;
    QPushButton *BB_Modificar = nullptr, *BB_Cancelar = nullptr; // BB_ModificarLib …, BB_CancelarLib …

public slots:
    void modificar();

protected:
    void retexto() override;

private:
    void cambiado();

    Catalogue &m_cat;
    ListaAgenda m_lista;
    FilaLeidaAgenda m_fila;
    QString m_anterior;
    bool m_modificado = false;
    QString m_nuevo;
};

} // namespace tomeo
