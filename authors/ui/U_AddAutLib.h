#pragma once
// The adding windows of authors and editorials: the name, the country chosen
// from the list of countries (or a new one added on the spot), the kind's other
// fields, the date of entry and notes with their counter. Each save is one add
// of AltasReferencia; the window stays open for the next one until the user
// leaves, and its opener moves its list to the last one saved. One class for
// both kinds; TF_AddAutLib and TF_AddEdiLib name them.
#include "authors/ui/VentanaAlta.h"

#include <QList>

class QComboBox;
class QDateEdit;

namespace tomeo {

class Catalogue;
class NotasConContador;
class TCampoNumero;

class VentanaAutorEditorial : public VentanaAlta
{
    Q_OBJECT
public:
    // Authors or editorials; another kind throws std::invalid_argument.
    VentanaAutorEditorial(TipoElemento tipo, Catalogue &cat, QWidget *parent = nullptr);

    QLabel *Label_Banner = nullptr, *Label_Nombre = nullptr, *Label_Pais = nullptr, *Label_Fecha = nullptr,
           *Label_Notas = nullptr;
    QComboBox *DBLookupC_Pais = nullptr; // DBLookupC_PaisAutor / DBLookupC_PaisEditor; the first item is "no country"
    QList<QLineEdit *> Textos;           // e-mail, web and (editorials) address, postal code, city, telephone
    TCampoNumero *DBEdit_AnoNac = nullptr, *DBEdit_AnoFal = nullptr; // authors only
    QDateEdit *DTP_FechIng = nullptr;                                // DTP_FechIngAut / DTP_FechIngEdi
    NotasConContador *Notas = nullptr;                               // DBMemo_NotasAutor / DBMemo_NotasEditor
    QPushButton *SB_Cancelar = nullptr, *BtnNuevoPais = nullptr, *BB_Ayuda = nullptr;

    void grabar() override;
    void cancelar();
    // The country window; the list of countries is read again after it.
    void nuevoPais();

protected:
    void retexto() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool autores() const { return m_tipo == TipoElemento::Autores; }
    QLineEdit *texto(const char *objeto) const;
    void cargarPaises();
    void nombreCambiado();
    // Everything but the country back to a new element's values.
    void nuevaEntrada();

    Catalogue &m_cat;
    QList<QLabel *> m_rotulos; // of Textos, in the same order
    QLabel *m_rotuloNac = nullptr, *m_rotuloFal = nullptr;
};

class TF_AddAutLib : public VentanaAutorEditorial
{
    Q_OBJECT
public:
    explicit TF_AddAutLib(Catalogue &cat, QWidget *parent = nullptr)
        : VentanaAutorEditorial(TipoElemento::Autores, cat, parent)
    {
    }
};

// Opens the author window modally; the last author saved there (empty when none).
QString anadirAutor(QWidget *parent, Catalogue &cat);

} // namespace tomeo
