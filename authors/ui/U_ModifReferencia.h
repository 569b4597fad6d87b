#pragma once
// The modifying windows of the reference lists: the element's name (in the
// interface language for languages and countries), "Modificar" and "Salir sin
// cambios". The rename is carried into every title, author or editorial that
// names the element while the progress panel is on show. One class does the
// work, driven by the kind; each kind has its own class so its window keeps its name.
#include "catalogue_db/TiposElemento.h"
#include "kit/VentanaBase.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tomeo {

class Catalogue;

class TF_ModifReferencia : public VentanaBase
{
    Q_OBJECT
public:
    // `clave`: the Castilian name of a language or country, the name of an origin
    // or location. Another kind throws std::invalid_argument.
    TF_ModifReferencia(TipoElemento tipo, Catalogue &cat, const QString &clave, QWidget *parent = nullptr);

    TipoElemento tipo() const { return m_tipo; }
    // The name saved, in the column the window changed; empty while none.
    QString nombreNuevo() const { return m_nuevo; }

    QLabel *Label_Nombre = nullptr, *Label_Nota = nullptr;
    QLineEdit *DBEdit_Nombre = nullptr; // DBEdit_NomIdioma, DBEdit_NomPais, DBEdit_NomPro, DBEdit_NomUbi
    QWidget *Panel_Progreso = nullptr;
    QLabel *Label_Progreso = nullptr, *Label_Espere = nullptr, *Label_Duracion = nullptr;
    QPushButton *BB_Modificar = nullptr, *BB_Salir = nullptr, *BB_Ayuda = nullptr;

    void modificar();

protected:
    void retexto() override;

private:
    Catalogue &m_cat;
    TipoElemento m_tipo;
    QString m_clave, m_actual, m_nuevo;
    bool m_conUsos = false; // rows name it: the walk over them shows the progress panel
};

class TF_ModifIdiomas : public TF_ModifReferencia
{
    Q_OBJECT
public:
    TF_ModifIdiomas(Catalogue &cat, const QString &clave, QWidget *parent = nullptr)
        : TF_ModifReferencia(TipoElemento::Idiomas, cat, clave, parent)
    {
    }
};

class TF_ModifPais : public TF_ModifReferencia
{
    Q_OBJECT
public:
    TF_ModifPais(Catalogue &cat, const QString &clave, QWidget *parent = nullptr)
        : TF_ModifReferencia(TipoElemento::Paises, cat, clave, parent)
    {
    }
};

// Origins or locations.
class TF_ModifProUbi : public TF_ModifReferencia
{
    Q_OBJECT
public:
    TF_ModifProUbi(TipoElemento tipo, Catalogue &cat, const QString &clave, QWidget *parent = nullptr);
};

// The kind's window for `clave`, not yet shown.
TF_ModifReferencia *crearModifReferencia(TipoElemento tipo, Catalogue &cat, const QString &clave, QWidget *parent = nullptr);
// Runs it modally; the new name (empty when nothing was changed).
QString modificarListaReferencia(QWidget *parent, Catalogue &cat, TipoElemento tipo, const QString &clave);

} // namespace tomeo
