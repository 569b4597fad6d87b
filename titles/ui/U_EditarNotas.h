#pragma once
// The notes of the current subject, collection, classification, group, author
// or editorial, saved as one operation.
#include "catalogue_db/TiposElemento.h"
#include "kit/VentanaBase.h"

class QLabel;
class QPushButton;

namespace tomeo {

class Catalogue;
class NotasConContador;

class TF_EditarNotas : public VentanaBase
{
    Q_OBJECT
public:
    TF_EditarNotas(Catalogue &cat, TipoElemento tipo, const QString &nombre, QWidget *parent = nullptr);

    // The element's number once saved; 0 before.
    int guardado() const { return m_numero; }

    QLabel *Label_Cabecera = nullptr, *DBText_Nombre = nullptr, *Label_Texto = nullptr;
    NotasConContador *DBMemo1 = nullptr;
    QPushButton *BB_Guardar = nullptr, *BB_Cancelar = nullptr, *BB_Ayuda = nullptr;

public slots:
    void guardar();

protected:
    void retexto() override;

private:
    Catalogue &m_cat;
    TipoElemento m_tipo;
    QString m_nombre;
    int m_numero = 0;
};

// Opens the window modally on the element named `nombre`; the element's number
// when saved, 0 otherwise.
int abrirEditarNotas(QWidget *parent, Catalogue &cat, TipoElemento tipo, const QString &nombre);

} // namespace tomeo
