#pragma once
// The last contact of a book or element: the last action that touched it, and
// each of its values before that action beside the value now, a previous value
// that differs drawn in red. The window walks the main window's own list of the
// kind, so the element on show when it closes stays selected there.
//
// One class serves the seven kinds (TF_LastContTit, TF_LastContTem,
// TF_LastContCol, TF_LastContCla, TF_LastContGru, TF_LastContAut,
// TF_LastContEdi): what differs comes from a table of them.
#include "kit/VentanaBase.h"
#include "maintenance/Historial.h"

#include <QList>

class QGroupBox;
class QLabel;
class QPushButton;

namespace tomeo {

class Catalogue;
class Dataset;

class TF_LastCont : public VentanaBase
{
    Q_OBJECT
public:
    // `lista`: the main window's list of the kind (titles, subjects ...), on the
    // element to show first.
    TF_LastCont(Catalogue &cat, TipoElemento tipo, Dataset *lista, QWidget *parent = nullptr);
    ~TF_LastCont() override;

    TipoElemento tipo() const { return m_tipo; }
    const UltimoContacto &contacto() const { return m_contacto; }
    // The window's name for its kind: "TF_LastContTit", "TF_LastContTem" ...
    static QString nombreClase(TipoElemento tipo);

    QLabel *DBText_Nombre = nullptr;
    QGroupBox *GroupBox_UltCont = nullptr;
    QLabel *DBText_FUCont = nullptr, *DBText_Accion = nullptr, *DBText_Descripcion = nullptr;
    QGroupBox *GroupBox_Anterior = nullptr, *GroupBox_Actual = nullptr;
    // One row per value, the same in both panels: caption and value.
    QList<QLabel *> Label_Anterior, Label_Actual, DBText_Anterior, DBText_Actual;
    QLabel *Label_Nota = nullptr;
    QPushButton *sBtnPrevious = nullptr, *sBtnNext = nullptr, *sBtnCerrar = nullptr, *sBtnAyuda = nullptr;

    // A previous value drawn in red.
    static bool enRojo(const QLabel *l);

public slots:
    void sBtnPreviousClick();
    void sBtnNextClick();
    void done(int r) override;

protected:
    void retexto() override;

private:
    // Reads the list's current element and shows it.
    void mostrar();
    void cerrar();

    Catalogue &m_cat;
    TipoElemento m_tipo;
    Dataset *m_lista;
    UltimoContacto m_contacto;
    bool m_seguirLista = false; // the main window's following of the titles list, as found
    bool m_cerrado = false;
};

// Opens the last-contact window of `tipo` (books or one of the six element
// kinds) modally on the current row of `lista`.
void abrirUltimoContacto(QWidget *parent, Catalogue &cat, TipoElemento tipo, Dataset *lista);

} // namespace tomeo
