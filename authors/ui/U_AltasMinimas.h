#pragma once
// Small adding windows for authors, editorials, languages, countries, origins
// and locations: a name (and, for authors and editorials, a country), "Grabar"
// and "Salir". Each save is one add of AltasReferencia; the window stays open
// for the next one until the user leaves.
#include <QString>

#include "catalogue_db/TiposElemento.h"
#include "kit/VentanaBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tomeo {

class Catalogue;

// Kinds: authors, editorials, languages, countries, origins and locations.
class TF_AltaMinima : public VentanaBase
{
    Q_OBJECT
public:
    TF_AltaMinima(TipoElemento tipo, Catalogue &cat, QWidget *parent = nullptr);

    TipoElemento tipo() const { return m_tipo; }
    // The normalised name and (authors, editorials) the number of the last row
    // saved here; empty and 0 while nothing was saved.
    QString ultimoNombre() const { return m_ultimoNombre; }
    int ultimoNumero() const { return m_ultimoNumero; }

    QLabel *Label_Nombre = nullptr;
    QLineEdit *Edit_Nombre = nullptr;   // Edit_NomAutor, Edit_NomEditor, Edit_NameIdiomaC, ...
    QLabel *Label_Pais = nullptr;       // authors and editorials
    QComboBox *DBLookupC_Pais = nullptr; // authors and editorials; the first item is "no country"
    QLabel *Label_Grabado = nullptr;    // the last name saved
    QPushButton *SB_Grabar = nullptr;
    QPushButton *BB_Terminar = nullptr;

public slots:
    void grabar();

protected:
    void retexto() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void cargarPaises();
    void nombreCambiado();
    void nuevaEntrada();

    TipoElemento m_tipo;
    Catalogue &m_cat;
    QString m_ultimoNombre;
    int m_ultimoNumero = 0;
};

// Open the window modally; each returns the last name saved (empty when none).
QString anadirReferencia(QWidget *parent, Catalogue &cat, TipoElemento tipo);
QString anadirAutor(QWidget *parent, Catalogue &cat);
QString anadirEditorial(QWidget *parent, Catalogue &cat);
QString anadirIdioma(QWidget *parent, Catalogue &cat);
QString anadirPais(QWidget *parent, Catalogue &cat);
QString anadirProcedencia(QWidget *parent, Catalogue &cat);
QString anadirUbicacion(QWidget *parent, Catalogue &cat);

} // namespace tomeo
