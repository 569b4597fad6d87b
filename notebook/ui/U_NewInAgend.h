#pragma once
// The four adding windows of the notebook (TF_NewLibInAgend, TF_NewAutInAgend,
// TF_NewTemInAgend, TF_NewPerInAgend): one class, the list choosing the boxes.
// Each Save is one operation; the window stays open for the next row.
#include "catalogue_db/ListSql.h"
#include "kit/VentanaBase.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tomeo {

class Catalogue;
class NotasConContador;

class TF_NewInAgend : public VentanaBase
{
    Q_OBJECT
public:
    TF_NewInAgend(Catalogue &cat, ListaAgenda lista, QWidget *parent = nullptr);

    // Rows saved while open, and the name saved last (empty when none).
    int guardados() const { return m_guardados; }
    QString ultimoNombre() const { return m_ultimo; }

    QLabel *Label_Nombre = nullptr, *Label_Aut = nullptr, *Label_Edi = nullptr, *Label_Tem = nullptr, *Label_Fecha = nullptr,
           *Label_Texto = nullptr;
    QLineEdit *sEdit_Nombre = nullptr; // sEdit_Tit, sEdit_Aut, sEdit_Tem or sEdit_Per
    QLineEdit *sEdit_Aut = nullptr, *sEdit_Edi = nullptr, *sEdit_Tem = nullptr; // where the list has them
    QDateEdit *DTP_FechIng = nullptr;
    NotasConContador *DBMemo_Texto = nullptr;
    QPushButton *BB_Guardar = nullptr, *BB_Cancelar = nullptr, *BB_Terminar = nullptr, *BB_Ayuda = nullptr;

public slots:
    void guardar();
    void cancelar();

protected:
    void retexto() override;

private:
    void reglaNombre();
    void vaciar();

    Catalogue &m_cat;
    ListaAgenda m_lista;
    int m_guardados = 0;
    QString m_ultimo;
};

} // namespace tomeo
