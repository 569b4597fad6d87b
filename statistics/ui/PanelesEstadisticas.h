#pragma once
// The statistics pages of the library panel: widgets that show the stored
// summary rows (LIBGEN, TEMGEN, COLGEN, CLAGEN, GRUGEN, AUTGEN, EDIGEN, IDIGEN,
// PAISGEN) as they are. Nothing is counted here; refrescar() reads the open
// summary datasets again and renders each value with its display pattern.
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace tomeo {

class Catalogue;

// One line of a statistics panel: caption, value, percentage and the mark
// naming the footnote of the percentage's base.
struct FilaCifra
{
    enum Tipo { Seccion, Numero, Entero, Texto, Fecha, Idioma };
    Tipo tipo = Numero;
    const char *rotulo = nullptr;   // Castilian caption (translated in the tomeo::PanelCifras context)
    const char *tabla = nullptr;    // summary table, e.g. "LIBGEN"
    const char *columna = nullptr;  // value column; for Idioma the name column without its language suffix
    const char *porc = nullptr;     // percentage column, or none
    int nota = 0;                   // footnote named by the mark ("% (n)"); 0: a plain "%"
    bool detalle = false;           // details the line above (drawn indented)
};

// A form-like page of figures with its footnotes at the foot.
class PanelCifras : public QWidget
{
    Q_OBJECT
public:
    PanelCifras(Catalogue &cat, const char *titulo, std::vector<FilaCifra> filas, std::vector<const char *> notas,
                QWidget *parent = nullptr);

    // Reads the summary rows again and shows their current values.
    void refrescar();

    // What the page shows now, by the column a line reads (the value column, or
    // the percentage column for porcentaje/marca; names by their base column).
    // Empty when the page has no such line.
    QString rotulo(const QString &columna) const;
    QString valor(const QString &columna) const;
    QString porcentaje(const QString &columna) const;
    QString marca(const QString &columna) const;
    QString titulo() const;
    QStringList notas() const;
    // Every column the page reads, as "TABLE.COLUMN" (names in all seven languages).
    QStringList columnas() const;

protected:
    void changeEvent(QEvent *e) override;

private:
    struct Linea
    {
        FilaCifra fila;
        QLabel *rotulo = nullptr, *valor = nullptr, *porc = nullptr, *marca = nullptr;
    };

    void retexto();
    QString leer(const FilaCifra &f, const char *columna) const;

    Catalogue &m_cat;
    const char *m_titulo;
    std::vector<Linea> m_lineas;
    std::vector<const char *> m_textosNotas;
    QLabel *m_labelTitulo = nullptr;
    std::vector<QLabel *> m_notas;
    QHash<QString, int> m_porValor, m_porPorc;
};

// Library data, economy tab: the economy of the library and the book figures
// of LIBGEN, with the five footnotes of the books page.
class PanelEconomia : public PanelCifras
{
    Q_OBJECT
public:
    explicit PanelEconomia(Catalogue &cat, QWidget *parent = nullptr);
};

// The IDIGEN figures, beside the languages grid.
class PanelIdiomas : public PanelCifras
{
    Q_OBJECT
public:
    explicit PanelIdiomas(Catalogue &cat, QWidget *parent = nullptr);
};

// The PAISGEN figures, beside the countries grid.
class PanelPaises : public PanelCifras
{
    Q_OBJECT
public:
    explicit PanelPaises(Catalogue &cat, QWidget *parent = nullptr);
};

// Global data: one button per environment, each showing that environment's
// statistics in place of the others and disabling itself.
class PanelDatosGlobales : public QWidget
{
    Q_OBJECT
public:
    enum Pagina { Libros, Temas, Colecciones, Clasificaciones, Grupos, Autores, Editoriales, NumPaginas };

    explicit PanelDatosGlobales(Catalogue &cat, QWidget *parent = nullptr);

    void refrescar();
    void mostrar(int pagina);
    int paginaActual() const { return m_actual; }
    PanelCifras *panel(int pagina) const { return Paneles[pagina]; }

    std::array<QPushButton *, NumPaginas> Botones{}; // sBtnGlobalLib … sBtnGlobalEdi
    std::array<PanelCifras *, NumPaginas> Paneles{};
    QStackedWidget *Stack = nullptr;

protected:
    void changeEvent(QEvent *e) override;

private:
    void retexto();
    int m_actual = Libros;
};

} // namespace tomeo
