#pragma once
// The reading record of the current title of the books list: read or not, its
// rating, the days its reading began and ended, and its notes. A container's
// notes only. Nothing is written until OK, and then as one operation.
#include "kit/VentanaBase.h"

#include <QDate>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tomeo {

class Catalogue;
class NotasConContador;
class TRadioGroup;

class TF_EditSeg : public VentanaBase
{
    Q_OBJECT
public:
    TF_EditSeg(Catalogue &cat, int numTit, QWidget *parent = nullptr);

    bool guardado() const { return m_guardado; }

    QLabel *Label_Cabecera = nullptr, *DBText_Titulo = nullptr;
    TRadioGroup *RadioG_Leido = nullptr, *RadioG_Calif = nullptr;
    QLabel *Label_FechaEmp = nullptr, *Label_FechaTer = nullptr, *Label_Notas = nullptr;
    QLineEdit *DBDateEdit_FechaEmp = nullptr, *DBDateEdit_FechaTer = nullptr; // dd/mm/yyyy, may stay empty
    NotasConContador *DBMemo1 = nullptr;
    QPushButton *BB_Aceptar = nullptr, *BB_Cancelar = nullptr, *BB_Ayuda = nullptr;

public slots:
    void aceptar();

protected:
    void retexto() override;

private:
    void reglaLeido();
    // The date typed in `edit`: false (with a message) when it is not a date.
    bool leerFecha(QLineEdit *edit, QDate *fecha);

    Catalogue &m_cat;
    int m_numTit;
    QString m_titulo;
    bool m_contenedor = false;
    bool m_guardado = false;
};

// Opens the window modally on title `numTit`; true when something was saved.
bool abrirSeguimiento(QWidget *parent, Catalogue &cat, int numTit);

} // namespace tomeo
