#pragma once
// The deleting windows of the reference lists: the element's name, "Si", "No"
// and help. A deletion refused because titles, authors or editorials still name
// the element is shown in the element notice window. One class does the work,
// driven by the kind; each kind has its own class so its window keeps its name.
#include "catalogue_db/TiposElemento.h"
#include "kit/VentanaBase.h"

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace tomeo {

class Catalogue;
struct ResultadoReferencia;

class TF_DeleteReferencia : public VentanaBase
{
    Q_OBJECT
public:
    // `clave` as for TF_ModifReferencia; another kind throws std::invalid_argument.
    TF_DeleteReferencia(TipoElemento tipo, Catalogue &cat, const QString &clave, QWidget *parent = nullptr);

    TipoElemento tipo() const { return m_tipo; }
    bool borrado() const { return m_borrado; }

    QLabel *Label_Pregunta = nullptr, *Label_Nombre = nullptr;
    QWidget *Panel_Progreso = nullptr;
    QLabel *Label_Progreso = nullptr, *Label_Espere = nullptr, *Label_Duracion = nullptr;
    QPushButton *BB_Si = nullptr, *BB_No = nullptr, *BB_Ayuda = nullptr;

    void borrar();

protected:
    void retexto() override;

private:
    Catalogue &m_cat;
    TipoElemento m_tipo;
    QString m_clave, m_nombre;
    bool m_borrado = false;
};

class TF_DeleteIdioma : public TF_DeleteReferencia
{
    Q_OBJECT
public:
    TF_DeleteIdioma(Catalogue &cat, const QString &clave, QWidget *parent = nullptr)
        : TF_DeleteReferencia(TipoElemento::Idiomas, cat, clave, parent)
    {
    }
};

class TF_DeletePais : public TF_DeleteReferencia
{
    Q_OBJECT
public:
    TF_DeletePais(Catalogue &cat, const QString &clave, QWidget *parent = nullptr)
        : TF_DeleteReferencia(TipoElemento::Paises, cat, clave, parent)
    {
    }
};

// Origins or locations.
class TF_DeleteProcUbi : public TF_DeleteReferencia
{
    Q_OBJECT
public:
    TF_DeleteProcUbi(TipoElemento tipo, Catalogue &cat, const QString &clave, QWidget *parent = nullptr);
};

// Shows a refused deletion: the counts of the result, the name in the interface language.
void avisoReferenciaEnUso(QWidget *parent, TipoElemento tipo, const ResultadoReferencia &r, const QString &nombre);

TF_DeleteReferencia *crearDeleteReferencia(TipoElemento tipo, Catalogue &cat, const QString &clave, QWidget *parent = nullptr);
// The delete command of a list: refused at once (notice "D") when the stored
// counters say the element is used, otherwise the window, run modally. True
// when the element was deleted.
bool borrarListaReferencia(QWidget *parent, Catalogue &cat, TipoElemento tipo, const QString &clave);

} // namespace tomeo
