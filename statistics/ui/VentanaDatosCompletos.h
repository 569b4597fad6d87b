#pragma once
// What the three complete-data windows (book, author, editorial) share: they
// show the current row of the main window's own list of their kind and walk
// that list with "Anterior" and "Siguiente", so the row on show when the window
// closes stays selected there. Nothing is edited.
#include "kit/VentanaBase.h"
#include "statistics/DatosCompletos.h"

#include <QHash>
#include <QLabel>
#include <QStringList>
#include <initializer_list>
#include <functional>

class QGridLayout;
class QGroupBox;
class QPushButton;

namespace tomeo {

class Catalogue;
class Dataset;

// An address shown as a link: the address as typed, opening `direccion` when
// clicked; disabled when there is none.
class EnlaceDireccion : public QLabel
{
    Q_OBJECT
public:
    EnlaceDireccion(const QString &nombre, QWidget *parent);
    void setDireccion(const QString &texto, const QString &direccion);
    QString direccion() const { return m_direccion; }

signals:
    void abrir(const QString &direccion);

private:
    QString m_direccion;
};

class VentanaDatosCompletos : public VentanaBase
{
    Q_OBJECT
public:
    ~VentanaDatosCompletos() override;

    const DatosCompletos &datos() const { return m_datos; }

    QGroupBox *GroupBox_Datos = nullptr; // the heading frame
    // The value and the caption of each column shown, by column (a per-language
    // one without its suffix).
    QHash<QString, QLabel *> valores, rotulos;
    // Authors and editorials: the name on top, and the links.
    QLabel *DBText_Nombre = nullptr;
    QLabel *Label_EMail = nullptr, *Label_Web = nullptr;
    EnlaceDireccion *LinkLabel_EMail = nullptr, *LinkLabel_Web = nullptr;
    QPushButton *sBBPrevious = nullptr, *sBBNext = nullptr, *sBtnClose = nullptr, *sBtnAyuda = nullptr;

    // Opens an address of a link; the desktop's default handler unless replaced.
    std::function<void(const QString &)> abrirDireccion;

public slots:
    void sBBPreviousClick();
    void sBBNextClick();
    void done(int r) override;

protected:
    VentanaDatosCompletos(Catalogue &cat, TipoElemento tipo, Dataset *lista, QWidget *parent);

    // A value of the current row, on one line or wrapped, always plain text.
    QLabel *valor(const QString &nombre, QWidget *parent, bool ajustar = false);
    QLabel *rotulo(const QString &nombre, QWidget *parent);
    // Caption and value side by side in `grid` at `fila`, from `columna`; the
    // value takes `ancho` columns.
    QLabel *par(QGridLayout *grid, int fila, int columna, const QString &nombre, QLabel **rotuloCreado, int ancho = 1);
    // Authors and editorials: the name (`columnaNombre`), then the values of
    // `columnas` two a row, then the e-mail and web links.
    void construirFicha(const char *columnaNombre, std::initializer_list<const char *> columnas);
    // Captions of the ficha: one per column, in the order given, then E-Mail and Web.
    void rotularFicha(std::initializer_list<QString> textos);
    void pintarFicha();
    // The button row, then the texts and the row on show.
    void terminar();
    void textosBotones(const QString &anterior, const QString &siguiente, const QString &salir, const QString &ayuda);

    // Reads the list's current row and shows it.
    void mostrar();
    virtual void pintar() = 0;

    Catalogue &m_cat;
    TipoElemento m_tipo;
    Dataset *m_lista;
    DatosCompletos m_datos;

private:
    void cerrar();
    QString m_columnaNombre;
    QStringList m_columnasFicha;
    bool m_seguirLista = false; // the main window's following of the titles list, as found
    bool m_cerrado = false;
};

} // namespace tomeo
