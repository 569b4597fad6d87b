#pragma once
// The deleting window of subjects, collections, classifications and groups:
// asks before deleting the element current in its list. "Si" deletes it in one
// operation, or shows why it cannot go when titles still name it; "No" closes
// without writing. One class for the four kinds.
#include "catalogue_db/TiposElemento.h"
#include "kit/VentanaBase.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tomeo {

class Catalogue;

class TF_DeleteTemColCla : public VentanaBase
{
    Q_OBJECT
public:
    TF_DeleteTemColCla(TipoElemento tipo, Catalogue &cat, int numero, const QString &nombre, QWidget *parent = nullptr);

    TipoElemento tipo() const { return m_tipo; }
    bool borrado() const { return m_borrado; }

    QLabel *Label_Cabecera = nullptr, *Label_Pregunta = nullptr, *Label_Nombre = nullptr;
    QWidget *Panel_Progreso = nullptr;
    QLabel *Label_Actualizando = nullptr, *Label_Espere = nullptr;
    QProgressBar *Gauge = nullptr;
    QPushButton *BB_Si = nullptr, *BB_No = nullptr, *BB_Ayuda = nullptr;

public slots:
    void BB_SiClick();

protected:
    void retexto() override;

private:
    TipoElemento m_tipo;
    Catalogue &m_cat;
    int m_numero;
    QString m_nombre;
    bool m_borrado = false;
};

// Opens the window on element `numero` (named `nombre`) of the kind; true when it was deleted.
bool abrirBorrarElemento(QWidget *parent, Catalogue &cat, TipoElemento tipo, int numero, const QString &nombre);

} // namespace tomeo
