#pragma once
// The report engine every printed listing goes through: banded definitions
// (title, column header on every page, detail, sub-details, summary, page
// footer, child bands chained to any of them) laid out on A4 portrait pages
// with 10 mm margins and drawn with QPainter onto any paged device (a PDF
// writer, a printer) or into a picture of one page for the preview.
//
// Definitions are data: the report windows fill bands with elements and
// captions; before-print events switch bands and rules per row. Rows are read
// one at a time from a data source, and pages are laid out one at a time, so a
// listing of any length holds only the page being made. A page can be laid out
// again on its own: the engine remembers where the data stood at the start of
// each page, which lets the preview show page 1 before the rest is read.
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace tomeo {

// What a print stopped by the user returns instead of its pages.
inline constexpr int kInformeCancelado = -2;

// Page geometry, in millimetres.
inline constexpr double kAnchoPaginaInforme = 210;
inline constexpr double kAltoPaginaInforme = 297;
inline constexpr double kMargenInforme = 10;
inline constexpr double kAnchoUtilInforme = kAnchoPaginaInforme - 2 * kMargenInforme;

// The column names of a data set, shared by all its rows.
class ColumnasInforme
{
public:
    explicit ColumnasInforme(const QStringList &nombres);
    const QStringList &nombres() const { return m_nombres; }
    int indice(const QString &campo) const; // case-insensitive; -1 when absent

private:
    QStringList m_nombres;
    QHash<QString, int> m_indice; // upper case
};

// One row of a report's data set.
class FilaInforme
{
public:
    FilaInforme() = default;
    FilaInforme(QSharedPointer<const ColumnasInforme> columnas, QVector<QVariant> valores)
        : m_columnas(std::move(columnas)), m_valores(std::move(valores)) {}
    bool vacia() const { return !m_columnas; }
    QVariant valor(const QString &campo) const;
    int entero(const QString &campo) const { return valor(campo).toInt(); }
    // As the field shows it: dates dd/MM/yyyy (an unset date, empty), decimal
    // numbers in the interface language's notation, text without trailing blanks.
    QString texto(const QString &campo) const;

private:
    QSharedPointer<const ColumnasInforme> m_columnas;
    QVector<QVariant> m_valores;
};

// Where a report's rows come from. Sources are read forward, one row at a time.
class FuenteInforme
{
public:
    virtual ~FuenteInforme() = default;
    // Starts before row `desde` (0: the first). `previstas` is how many rows the
    // reader expects to need: -1 every row to the end (one pass), or a few (one
    // page of a preview), so that a source over a long list reads a stretch.
    virtual void abrir(qint64 desde = 0, qint64 previstas = -1) = 0;
    // The next row; false at the end.
    virtual bool siguiente(FilaInforme *fila) = 0;
    virtual void cerrar() {}
    // Parameters of a sub-detail's source, set from its detail row.
    virtual void setParametro(const QString &nombre, const QVariant &valor);
};

// Rows held in memory: small fixed sets and tests.
class FuenteFilas : public FuenteInforme
{
public:
    FuenteFilas(const QStringList &columnas, const QList<QVariantList> &filas);
    void abrir(qint64 desde = 0, qint64 previstas = -1) override;
    bool siguiente(FilaInforme *fila) override;
    // Times abrir() was called, for tests.
    int aperturas() const { return m_aperturas; }

private:
    QSharedPointer<const ColumnasInforme> m_columnas;
    QList<QVariantList> m_filas;
    qint64 m_pos = 0;
    int m_aperturas = 0;
};

// A font for a report: sans serif at `puntos` points. Reports lay text out at
// a fixed resolution, so take their fonts from here.
QFont fuenteInforme(double puntos, bool negrita = false, bool cursiva = false);

struct ElementoInforme
{
    enum class Tipo {
        Etiqueta,     // fixed text, its caption can be set while printing
        Dato,         // one column of the band's row
        TextoRico,    // one column holding formatted text (HTML) or plain text; always grows
        NumeroPagina, // `texto` followed by the page number
        Linea,        // from the rectangle's top-left corner along its longer side
        Marco,        // the rectangle's frame
        Imagen,
    };
    Tipo tipo = Tipo::Etiqueta;
    QString nombre;   // to set its caption or hide it from a before-print event
    QRectF rect;      // millimetres from the band's top-left corner (inside the margins)
    QString texto;
    QString campo;
    QFont fuente = fuenteInforme(9);
    Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter;
    bool crece = false; // a text that does not fit wraps within its width and the band grows
    double grosor = 0.2; // millimetres, lines and frames
    QImage imagen;
};

ElementoInforme etiquetaInforme(const QString &nombre, const QRectF &rect, const QString &texto,
                                const QFont &fuente = fuenteInforme(9), Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter);
ElementoInforme datoInforme(const QRectF &rect, const QString &campo, const QFont &fuente = fuenteInforme(9),
                            Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, bool crece = false);
ElementoInforme lineaInforme(const QRectF &rect, double grosor = 0.2);

class BandaImpresa;
struct PreparadaInforme;

struct BandaInforme
{
    QString nombre;
    double alto = 0; // millimetres; a band of no height and no elements is not printed
    std::vector<ElementoInforme> elementos;
    bool habilitada = true;
    bool reglaArriba = false, reglaAbajo = false; // the band frame's top and bottom rules
    // Printed right after the band, in order, while it is printed.
    std::vector<BandaInforme> hijas;
    // Called for each printing of the band; false leaves it (and its children)
    // out. It may set captions and rules from the row. It must depend only on
    // what it is given (row, row number, last row, page), since a page can be
    // laid out more than once.
    std::function<bool(BandaImpresa &)> antesDeImprimir;

    bool activa() const { return habilitada && (alto > 0 || !elementos.empty()); }
};

// A band about to be printed, as its before-print event sees it.
class BandaImpresa
{
public:
    const BandaInforme &banda() const;
    // Detail and sub-detail: their row. Summary: the detail's last row (empty
    // when there were none). Title, column header and footer: empty.
    const FilaInforme &fila() const;
    // Sub-detail: its detail's row; detail: its own row.
    const FilaInforme &maestra() const { return *m_maestra; }
    qint64 numeroFila() const { return m_numero; } // 0-based in its data set
    bool ultimaFila() const { return m_ultima; }   // the last row of its data set
    bool maestraUltima() const { return m_maestraUltima; } // sub-detail: its detail row is the last
    qint64 filasImpresas() const { return m_filas; } // summary: rows of the detail printed
    int pagina() const { return m_pagina; }         // column header and footer: the page

    void setTexto(const QString &elemento, const QString &texto);
    void setVisible(const QString &elemento, bool visible);
    void setReglaArriba(bool regla);
    void setReglaAbajo(bool regla);

private:
    friend class MotorInforme;
    BandaImpresa(PreparadaInforme &p, const FilaInforme *maestra) : m_p(p), m_maestra(maestra) {}
    PreparadaInforme &m_p;
    const FilaInforme *m_maestra;
    qint64 m_numero = 0;
    bool m_ultima = false, m_maestraUltima = false;
    qint64 m_filas = 0;
    int m_pagina = 0;
};

struct SubdetalleInforme
{
    BandaInforme banda;
    std::shared_ptr<FuenteInforme> datos;
    // Binds the source to the detail's row before it is read.
    std::function<void(FuenteInforme &, const FilaInforme &maestra)> enlazar;
};

struct DefinicionInforme
{
    QString nombre; // the document's name (PDF title, print job)
    std::shared_ptr<FuenteInforme> datos; // none: no rows
    BandaInforme titulo, cabeceraColumnas, detalle, resumen, piePagina;
    std::vector<SubdetalleInforme> subdetalles;
};

// Lays out and draws one definition. Reading failures reach the caller as
// DatabaseError.
class MotorInforme
{
public:
    explicit MotorInforme(DefinicionInforme definicion);
    ~MotorInforme();
    MotorInforme(const MotorInforme &) = delete;
    MotorInforme &operator=(const MotorInforme &) = delete;

    const DefinicionInforme &definicion() const;

    // Every page onto the device, in one pass over the rows: A4 portrait, the
    // page from its paper corner. Returns the pages printed, or -1 when the
    // painter could not start on the device.
    int imprimir(QPagedPaintDevice &dispositivo);

    // The same on a painter already begun on the device, after the pages of
    // another report when `trasOtro` (a new page first).
    int imprimirEn(QPagedPaintDevice &dispositivo, QPainter &p, bool trasOtro);
    // Told the pages printed so far after each page; when it answers false the
    // print stops and returns kInformeCancelado.
    void setProgreso(std::function<bool(int paginas)> f);

    // For the preview. Pages are numbered from 1; a report always has page 1.
    // Lays pages out up to `pagina` (not drawing them); false when there are fewer.
    bool existePagina(int pagina);
    // Lays out to the end when not done yet.
    int totalPaginas();
    bool totalConocido() const;
    int paginasConocidas() const;
    // Draws an existing page on a painter whose device has `puntosPorPulgada`
    // dots per inch, the page's corner at the painter's origin.
    void dibujarPagina(int pagina, QPainter &p, double puntosPorPulgada);
    // The page as a picture at that resolution, on white.
    QImage imagenPagina(int pagina, double puntosPorPulgada);

    // Rows asked of the detail's source so far (for tests and the benchmark).
    qint64 filasLeidas() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Prints a definition into a PDF file, written under a temporary name and put
// in place when whole, so a failure leaves no half file behind and does not
// touch a file that was there. Returns the pages printed, or -1 with what the
// system said about the file in `error`. Reading failures reach the caller as
// DatabaseError; a file that may not be written (the catalogue, a database, an
// existing file unless `reemplazar`) as OperacionRechazada (see SalidaSegura).
int guardarInformePdf(DefinicionInforme definicion, const QString &ruta, QString *error = nullptr, bool reemplazar = false);
// Several reports one after the other, each from a new page, in one file.
// With `progreso`, told the pages made after each one; false stops, leaving
// no file, and gives kInformeCancelado.
int guardarInformesPdf(std::vector<DefinicionInforme> definiciones, const QString &ruta, QString *error = nullptr,
                       const std::function<bool(int paginas)> &progreso = {}, bool reemplazar = false);
// Several reports one after the other on one device (one print job). Returns
// the pages printed, or -1 when the painter could not start on the device.
int imprimirInformes(std::vector<DefinicionInforme> definiciones, QPagedPaintDevice &dispositivo,
                     const std::function<bool(int paginas)> &progreso = {});

} // namespace tomeo
