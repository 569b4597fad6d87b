/*
 * Lays out a report definition's bands onto A4 pages and paints them: the title bands, one group
 * per detail row (the detail band plus the bands of each subdetail source), and the summary, with
 * the column header and the page footer prepared anew on each page. Text is measured at a fixed
 * reference resolution, so band heights and page breaks do not depend on the device. A cursor
 * (phase, group, index into the group's prepared bands) walks the bands, and componerPagina places
 * them until the body is full, leaving the cursor at the next page's start. Printing runs the
 * cursor once from the start to Fin; the preview records the cursor state at each page start in
 * `inicios`, so a known page can be redrawn by repositioning there and reading only its rows. PDF
 * output goes through ArchivoSalida, which is confirmed only when printing returns a page count.
 */
#include "reports/MotorInforme.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/Numeros.h"
#include "catalogue_db/SalidaSegura.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <unordered_map>

namespace tomeo {

namespace {

// Text is measured and laid out at this many dots per inch whatever the device,
// so a page breaks in the same place on paper, in a PDF and in the preview.
constexpr double kRef = 1200.0;
// Millimetres to reference dots and back: 25.4 mm is 1200 dots, and 10 mm is about 472.4.
double aRef(double mm) { return mm * kRef / 25.4; }
double aMm(double ref) { return ref * 25.4 / kRef; }

// A device of the reference resolution for the text documents' layout.
QPaintDevice *dispositivoReferencia()
{
    // Built once. Its dots per metre (round(1200 / 0.0254) = 47244) make fonts, metrics and text
    // layouts measured against it work at the reference resolution.
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int ppm = qRound(kRef / 0.0254);
        i.setDotsPerMeterX(ppm);
        i.setDotsPerMeterY(ppm);
        return i;
    }();
    return &img;
}

bool esTexto(ElementoInforme::Tipo t)
{
    // Only labels and data fields are measured into lines and can be elided or wrapped; rich text
    // is laid out as a document.
    return t == ElementoInforme::Tipo::Etiqueta || t == ElementoInforme::Tipo::Dato;
}

} // namespace

// --- Rows and sources ---

ColumnasInforme::ColumnasInforme(const QStringList &nombres) : m_nombres(nombres)
{
    // Names are stored upper-cased. With a duplicate name, the later column's index replaces the
    // earlier one.
    for (int i = 0; i < nombres.size(); ++i)
        m_indice.insert(nombres.at(i).toUpper(), i);
}

// Tries the name as given, then upper-cased, and gives -1 when neither is found. Because the keys
// are upper-case, the first lookup only hits names already written that way.
int ColumnasInforme::indice(const QString &campo) const
{
    const auto it = m_indice.constFind(campo);
    if (it != m_indice.constEnd())
        return *it;
    return m_indice.value(campo.toUpper(), -1);
}

QVariant FilaInforme::valor(const QString &campo) const
{
    if (!m_columnas)
        return {};
    const int i = m_columnas->indice(campo);
    // An unknown column, or a row shorter than its columns, gives a null value, which texto turns
    // into an empty string.
    return i >= 0 && i < m_valores.size() ? m_valores.at(i) : QVariant();
}

// Dates print as dd/MM/yyyy and empty dates as nothing, decimals print with no trailing zeros, and
// strings lose their trailing spaces; every other type uses QVariant's own text.
QString FilaInforme::texto(const QString &campo) const
{
    const QVariant v = valor(campo);
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return esFechaVacia(dt) ? QString() : dt.date().toString(QStringLiteral("dd/MM/yyyy"));
    }
    case QMetaType::QDate: {
        const QDate dd = v.toDate();
        return esFechaVacia(dd) ? QString() : dd.toString(QStringLiteral("dd/MM/yyyy"));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // As few decimals as the value needs, up to two.
        QString s = escribirNumero(v.toDouble(), 2, localeIdioma());
        const QString coma = localeIdioma().decimalPoint();
        if (s.contains(coma)) {
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(coma))
                s.chop(coma.size());
        }
        return s;
    }
    case QMetaType::QString: {
        QString s = v.toString();
        qsizetype n = s.size();
        // Only trailing spaces go: leading spaces and trailing tabs stay.
        while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
            --n;
        s.truncate(n);
        return s;
    }
    default: return v.toString();
    }
}

// The base ignores parameters.
void FuenteInforme::setParametro(const QString &, const QVariant &) {}

FuenteFilas::FuenteFilas(const QStringList &columnas, const QList<QVariantList> &filas)
    : m_columnas(QSharedPointer<const ColumnasInforme>::create(columnas)), m_filas(filas)
{
}

// The second argument (the rows expected) is ignored, so every row from `desde` on can be read.
// Each open is counted.
void FuenteFilas::abrir(qint64 desde, qint64)
{
    m_pos = desde;
    ++m_aperturas;
}

bool FuenteFilas::siguiente(FilaInforme *fila)
{
    // Past the last row it returns false and leaves `fila` untouched. Each row shares the one
    // column index.
    if (m_pos >= m_filas.size())
        return false;
    const QVariantList &v = m_filas.at(m_pos++);
    *fila = FilaInforme(m_columnas, QVector<QVariant>(v.cbegin(), v.cend()));
    return true;
}

QFont fuenteInforme(double puntos, bool negrita, bool cursiva)
{
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    // The font is sized in pixels at the reference resolution: 10 points gives round(10 × 1200 /
    // 72) = 167.
    f.setPixelSize(qRound(puntos * kRef / 72.0));
    f.setBold(negrita);
    f.setItalic(cursiva);
    // Any letter spacing keeps the shaper from joining letters into ligatures
    // ("fi"), so the PDF's text reads and searches as written.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    return f;
}

// A fixed text. Its name lets setTexto and setVisible address it.
ElementoInforme etiquetaInforme(const QString &nombre, const QRectF &rect, const QString &texto, const QFont &fuente,
                                Qt::Alignment a)
{
    ElementoInforme e;
    e.tipo = ElementoInforme::Tipo::Etiqueta;
    e.nombre = nombre;
    e.rect = rect;
    e.texto = texto;
    e.fuente = fuente;
    e.alineacion = a;
    return e;
}

// The element takes the field's name, so setTexto and setVisible address a data element by its
// field. With `crece` set, a text too wide for the element wraps and makes the band taller instead
// of being cut short.
ElementoInforme datoInforme(const QRectF &rect, const QString &campo, const QFont &fuente, Qt::Alignment a, bool crece)
{
    ElementoInforme e;
    e.tipo = ElementoInforme::Tipo::Dato;
    e.nombre = campo;
    e.rect = rect;
    e.campo = campo;
    e.fuente = fuente;
    e.alineacion = a;
    e.crece = crece;
    return e;
}

// A rule: medir never measures it, and pintar draws it along the rectangle's top or left edge.
ElementoInforme lineaInforme(const QRectF &rect, double grosor)
{
    ElementoInforme e;
    e.tipo = ElementoInforme::Tipo::Linea;
    e.rect = rect;
    e.grosor = grosor;
    return e;
}

// --- A band ready to be placed ---

struct PreparadaInforme
{
    const BandaInforme *banda = nullptr;
    FilaInforme fila;
    // medir sets this to at least the band's own height; it grows when wrapped or rich text needs
    // more room.
    double alto = 0; // millimetres, after growing
    bool reglaArriba = false, reglaAbajo = false;
    QHash<QString, QString> textos;
    QSet<QString> ocultos;
    QHash<int, QStringList> lineas; // text elements: the lines they print
    QHash<int, std::shared_ptr<QTextDocument>> ricos;
    // Counts every band prepared below it, to any depth. A title with two author lines has 2.
    int descendientes = 0; // the child bands printed after it, kept on its page with it
};

const BandaInforme &BandaImpresa::banda() const { return *m_p.banda; }
const FilaInforme &BandaImpresa::fila() const { return m_p.fila; }
// medir prints this text in place of the label's text or the field's value.
void BandaImpresa::setTexto(const QString &elemento, const QString &texto) { m_p.textos.insert(elemento, texto); }
void BandaImpresa::setVisible(const QString &elemento, bool visible)
{
    // Hidden elements are skipped both in measuring and in painting. Elements with an empty name
    // cannot be hidden.
    if (visible)
        m_p.ocultos.remove(elemento);
    else
        m_p.ocultos.insert(elemento);
}
void BandaImpresa::setReglaArriba(bool regla) { m_p.reglaArriba = regla; }
void BandaImpresa::setReglaAbajo(bool regla) { m_p.reglaAbajo = regla; }

// --- The engine ---

namespace {

// Fin means nothing is left to place; page loops stop on it.
enum class Fase { Titulo, Filas, Resumen, Fin };

// Where the layout stands: the group of bands being placed (the title's; one
// per detail row; the summary's) and the band within it.
struct Estado
{
    Fase fase = Fase::Titulo;
    // In the summary it is the number of detail rows: three rows are groups 0, 1 and 2, and the
    // summary is group 3.
    qint64 grupo = 0;  // the detail row; for the summary, the rows there were
    int indice = 0;
    FilaInforme ultima; // the summary's: the last detail row
};

// Context of the bands of one group.
struct Contexto
{
    const FilaInforme *maestra = nullptr;
    qint64 numero = 0;
    bool ultima = false, maestraUltima = false;
    qint64 filas = 0;
    int pagina = 0;
};

} // namespace

struct MotorInforme::Impl
{
    // Called after each page printed; a false return cancels printing.
    std::function<bool(int)> progreso; // after each page printed; false stops
    DefinicionInforme def;
    // Detail rows, one ahead so the last row is known while it prints.
    struct Lector
    {
        FuenteInforme *f = nullptr;
        FilaInforme actual, siguiente;
        bool haySiguiente = false;
        bool abierto = false;
        qint64 leidas = 0;
        // Asks the source for one row more than planned because of the row read ahead; -1 stays -1
        // (no limit). Opening reads the first row into `siguiente` only, so avanzar must run
        // before `actual` holds a row.
        void abrir(qint64 desde, qint64 previstas)
        {
            cerrar();
            haySiguiente = false;
            if (!f)
                return;
            f->abrir(desde, previstas < 0 ? -1 : previstas + 1);
            abierto = true;
            leer();
        }
        void leer()
        {
            // `leidas` counts every row fetched, the row read ahead included.
            haySiguiente = f->siguiente(&siguiente);
            if (haySiguiente)
                ++leidas;
        }
        bool avanzar()
        {
            if (!haySiguiente)
                return false;
            // The row read ahead becomes the current one, and the row after it is fetched, so
            // `haySiguiente` tells whether `actual` is the last.
            actual = std::move(siguiente);
            siguiente = FilaInforme();
            leer();
            return true;
        }
        void cerrar()
        {
            // Closes the source only if this reader opened it, so a second close or a close before
            // any open does nothing.
            if (abierto && f)
                f->cerrar();
            abierto = false;
        }
    } lector;

    // The cursor.
    Fase fase = Fase::Titulo;
    qint64 grupo = 0;
    int indice = 0;
    FilaInforme ultima;
    // The bands of the cursor's group, in print order, parents before their children.
    std::vector<PreparadaInforme> pendientes;
    // When false, situar rebuilds the group even if the target state has the same phase and group.
    bool situado = false; // the cursor holds its group's bands and an open reader
    // Rows that one layout pass expects to read: -1 for no limit (printing, paging ahead); the
    // preview of one page uses 64.
    qint64 previstas = -1;

    // Preview: where each known page starts; the count once the end is reached.
    std::vector<Estado> inicios{Estado{}};
    // Stays 0 until a layout reaches Fin; then it is the page count.
    int total = 0;

    // Keyed by the element's address, which stays valid because the definition lives in Impl and
    // its elements are not changed after construction.
    std::unordered_map<const ElementoInforme *, QFontMetricsF> metricas;

    const QFontMetricsF &fm(const ElementoInforme &e)
    {
        auto it = metricas.find(&e);
        if (it == metricas.end())
            it = metricas.emplace(&e, QFontMetricsF(e.fuente, dispositivoReferencia())).first;
        return it->second;
    }

    // --- preparing bands ---

    void medir(PreparadaInforme &p)
    {
        // The height starts at the band's own. A growing element raises it by the room its lines
        // need beyond the element's rectangle: a 5 mm band with a 4 mm element wrapped into three
        // lines of 4.2 mm gives 5 + 12.6 − 4 = 13.6 mm.
        const BandaInforme &b = *p.banda;
        double alto = b.alto;
        for (int i = 0; i < int(b.elementos.size()); ++i) {
            const ElementoInforme &e = b.elementos[size_t(i)];
            if (p.ocultos.contains(e.nombre) && !e.nombre.isEmpty())
                continue;
            if (esTexto(e.tipo)) {
                QString t = e.tipo == ElementoInforme::Tipo::Dato ? p.fila.texto(e.campo) : e.texto;
                if (!e.nombre.isEmpty()) {
                    const auto it = p.textos.constFind(e.nombre);
                    if (it != p.textos.constEnd())
                        t = *it;
                }
                // An empty text gets no entry in `lineas`, so pintar draws nothing for it.
                if (t.isEmpty())
                    continue;
                const QFontMetricsF &m = fm(e);
                const double ancho = aRef(e.rect.width());
                // A text that fits is one line; one that does not is elided with "…" unless the
                // element grows, in which case it is wrapped.
                if (m.horizontalAdvance(t) <= ancho) {
                    p.lineas.insert(i, {t});
                } else if (!e.crece) {
                    p.lineas.insert(i, {m.elidedText(t, Qt::ElideRight, ancho)});
                } else {
                    const QStringList l = partir(t, e.fuente, ancho);
                    p.lineas.insert(i, l);
                    alto = std::max(alto, b.alto + aMm(l.size() * m.lineSpacing()) - e.rect.height());
                }
            } else if (e.tipo == ElementoInforme::Tipo::TextoRico) {
                // A rich-text field takes the raw value, not texto's formatting. A replacement
                // text set by name still wins.
                QString t = p.fila.valor(e.campo).toString();
                if (!e.nombre.isEmpty() && p.textos.contains(e.nombre))
                    t = p.textos.value(e.nombre);
                auto doc = std::make_shared<QTextDocument>();
                doc->documentLayout()->setPaintDevice(dispositivoReferencia());
                doc->setDefaultFont(e.fuente);
                doc->setDocumentMargin(0);
                // The text is read as HTML when it looks like markup, otherwise as plain text.
                if (Qt::mightBeRichText(t))
                    doc->setHtml(t);
                else
                    doc->setPlainText(t);
                // Laid out at the element's width in reference dots, so the document's height
                // decides how far the band grows.
                doc->setTextWidth(aRef(e.rect.width()));
                alto = std::max(alto, b.alto + aMm(doc->size().height()) - e.rect.height());
                p.ricos.insert(i, std::move(doc));
            }
        }
        p.alto = alto;
    }

    // Each newline starts a paragraph. Lines break at word boundaries, or inside a word too long
    // for the width, and each line is trimmed. An empty paragraph adds an empty line after
    // whatever lines its layout produced.
    static QStringList partir(const QString &t, const QFont &f, double ancho)
    {
        QStringList out;
        for (const QString &parrafo : t.split(QLatin1Char('\n'))) {
            QTextLayout tl(parrafo, f, dispositivoReferencia());
            QTextOption o;
            o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            tl.setTextOption(o);
            tl.beginLayout();
            for (QTextLine l = tl.createLine(); l.isValid(); l = tl.createLine()) {
                l.setLineWidth(ancho);
                out << parrafo.mid(l.textStart(), l.textLength()).trimmed();
            }
            tl.endLayout();
            if (parrafo.isEmpty())
                out << QString();
        }
        return out;
    }

    // A band is skipped when it is inactive and has no children, or when it is disabled. If
    // antesDeImprimir returns false, the band and all its children are dropped. Otherwise the band
    // is measured and its children are prepared after it, depth first, so that `descendientes`
    // covers the whole subtree.
    void preparar(const BandaInforme &b, const FilaInforme &fila, const Contexto &c, std::vector<PreparadaInforme> &out)
    {
        if (!b.activa() && b.hijas.empty())
            return;
        if (!b.habilitada)
            return;
        PreparadaInforme p;
        p.banda = &b;
        p.fila = fila;
        p.reglaArriba = b.reglaArriba;
        p.reglaAbajo = b.reglaAbajo;
        if (b.antesDeImprimir) {
            // The callback sees the master row, or the band's own row when there is no master (the
            // title, the page header and the page footer).
            BandaImpresa bi(p, c.maestra ? c.maestra : &p.fila);
            bi.m_numero = c.numero;
            bi.m_ultima = c.ultima;
            bi.m_maestraUltima = c.maestraUltima;
            bi.m_filas = c.filas;
            bi.m_pagina = c.pagina;
            if (!b.antesDeImprimir(bi))
                return;
        }
        medir(p);
        const size_t i = out.size();
        out.push_back(std::move(p));
        for (const BandaInforme &h : b.hijas)
            preparar(h, fila, c, out);
        // The count is taken after the children are added, so it covers all their descendants too.
        out[i].descendientes = int(out.size() - i - 1);
    }

    void grupoTitulo()
    {
        pendientes.clear();
        // The title has no row of its own: its fields print empty.
        preparar(def.titulo, FilaInforme(), Contexto{}, pendientes);
    }

    // The detail row now in the reader, numbered `n`.
    void grupoFila(qint64 n)
    {
        pendientes.clear();
        const FilaInforme &fila = lector.actual;
        Contexto c;
        c.maestra = &fila;
        c.numero = n;
        // The row read ahead tells whether this row is the last one.
        c.ultima = !lector.haySiguiente;
        preparar(def.detalle, fila, c, pendientes);
        // Each subdetail source is linked to this row, then opened from its start and read one row
        // ahead, so each subrow knows whether it is the last. The subrows are numbered from 0, and
        // `maestraUltima` tells them whether their master row is the last.
        for (SubdetalleInforme &s : def.subdetalles) {
            if (!s.datos)
                continue;
            if (s.enlazar)
                s.enlazar(*s.datos, fila);
            s.datos->abrir(0, -1);
            FilaInforme actual, siguiente;
            bool hay = s.datos->siguiente(&actual);
            for (qint64 j = 0; hay; ++j) {
                const bool mas = s.datos->siguiente(&siguiente);
                Contexto cs;
                cs.maestra = &fila;
                cs.numero = j;
                cs.ultima = !mas;
                cs.maestraUltima = c.ultima;
                preparar(s.banda, actual, cs, pendientes);
                actual = std::move(siguiente);
                siguiente = FilaInforme();
                hay = mas;
            }
            s.datos->cerrar();
        }
        // Kept for the summary, which prints with the last detail row.
        ultima = fila;
    }

    void grupoResumen(qint64 filas)
    {
        pendientes.clear();
        Contexto c;
        c.maestra = &ultima;
        c.filas = filas;
        // A report with no rows prints its summary with an empty row, but the callback's master is
        // still `ultima`.
        preparar(def.resumen, filas > 0 ? ultima : FilaInforme(), c, pendientes);
    }

    // --- the cursor ---

    Estado estado() const { return Estado{fase, grupo, indice, fase == Fase::Resumen ? ultima : FilaInforme()}; }

    void situar(const Estado &e)
    {
        // Within the same group only the index moves, and nothing is read again.
        if (situado && e.fase == fase && e.grupo == grupo) {
            indice = e.indice;
            return;
        }
        lector.cerrar();
        fase = e.fase;
        grupo = e.grupo;
        switch (e.fase) {
        case Fase::Titulo:
            grupoTitulo();
            break;
        case Fase::Filas:
            // Reopens the source at row `e.grupo`, so the group rebuilt is that row's and keeps
            // its number.
            lector.abrir(e.grupo, previstas);
            if (lector.avanzar()) {
                grupoFila(e.grupo);
            } else { // the rows changed since the page was laid out
                fase = Fase::Resumen;
                grupoResumen(e.grupo);
            }
            break;
        case Fase::Resumen:
            ultima = e.ultima;
            grupoResumen(e.grupo);
            break;
        case Fase::Fin:
            pendientes.clear();
            break;
        }
        situado = true;
        indice = e.indice;
        // An index past the end of the group moves the cursor on to the next group that has bands.
        completar();
    }

    // Moves past empty groups.
    void completar()
    {
        // Skips groups with no bands. An empty title moves on to the first row; with no rows it
        // goes straight to the summary, as group 0; an empty summary ends in Fin.
        while (fase != Fase::Fin && indice >= int(pendientes.size())) {
            indice = 0;
            switch (fase) {
            case Fase::Titulo:
                fase = Fase::Filas;
                grupo = 0;
                lector.abrir(0, previstas);
                if (lector.avanzar()) {
                    grupoFila(0);
                } else {
                    fase = Fase::Resumen;
                    grupoResumen(0);
                }
                break;
            case Fase::Filas:
                if (lector.avanzar()) {
                    ++grupo;
                    grupoFila(grupo);
                } else {
                    // Incremented in both branches, so the summary's group is the number of rows.
                    ++grupo;
                    fase = Fase::Resumen;
                    lector.cerrar();
                    grupoResumen(grupo);
                }
                break;
            case Fase::Resumen:
                fase = Fase::Fin;
                pendientes.clear();
                break;
            case Fase::Fin: break;
            }
        }
    }

    void avanzar()
    {
        // Steps to the next band, crossing into later groups as needed.
        ++indice;
        completar();
    }

    void soltar()
    {
        // After this the next situar rebuilds its group, reopening the source.
        lector.cerrar();
        situado = false;
    }

    // --- pages ---

    struct Colocada
    {
        PreparadaInforme b;
        double y;
    };

    // Lays out page `numero` from where the cursor stands and leaves the cursor
    // at the start of the next page; draws it when given a painter.
    void componerPagina(int numero, QPainter *p)
    {
        std::vector<Colocada> colocadas;
        double y = kMargenInforme;
        // Only the first page starts in the title, whose bands all go above the column header,
        // however tall they are.
        const bool primera = fase == Fase::Titulo && indice == 0;
        if (primera) {
            while (fase == Fase::Titulo) {
                colocadas.push_back({pendientes[size_t(indice)], y});
                y += pendientes[size_t(indice)].alto;
                avanzar();
            }
        }
        Contexto cp;
        cp.pagina = numero;
        std::vector<PreparadaInforme> cabecera, pie;
        // The header and the footer are prepared for each page with its number, so their callbacks
        // can change them per page.
        preparar(def.cabeceraColumnas, FilaInforme(), cp, cabecera);
        preparar(def.piePagina, FilaInforme(), cp, pie);
        for (PreparadaInforme &c : cabecera) {
            colocadas.push_back({c, y});
            y += c.alto;
        }
        double altoPie = 0;
        for (const PreparadaInforme &c : pie)
            altoPie += c.alto;
        // The body ends above the footer: page height, less the bottom margin, less the footer's
        // height.
        const double limite = kAltoPaginaInforme - kMargenInforme - altoPie;
        const double inicioCuerpo = y;
        double altoCabecera = 0;
        for (const PreparadaInforme &c : cabecera)
            altoCabecera += c.alto;
        // What a page without the title holds.
        const double cuerpo = limite - kMargenInforme - altoCabecera;
        while (fase != Fase::Fin) {
            const PreparadaInforme &b = pendientes[size_t(indice)];
            // A band goes to the next page with its children (a title with its
            // author lines) when they fit on one page together.
            double bloque = b.alto;
            // A band with its children goes to the next page together if the whole block fits in a
            // body; a title 8 mm tall with two 5 mm author lines needs 18 mm. A block taller than
            // a body counts only the band itself, so it may be split from its children.
            for (int k = 1; k <= b.descendientes && indice + k < int(pendientes.size()); ++k)
                bloque += pendientes[size_t(indice + k)].alto;
            if (bloque > cuerpo + 1e-6)
                bloque = b.alto;
            // A band taller than a whole page goes alone on its page, cut at the bottom.
            if (y + bloque > limite + 1e-6 && y > inicioCuerpo + 1e-6)
                break;
            colocadas.push_back({b, y});
            y += b.alto;
            avanzar();
        }
        // The footer starts at the body's limit and ends at the bottom margin.
        double yp = limite;
        for (PreparadaInforme &c : pie) {
            colocadas.push_back({c, yp});
            yp += c.alto;
        }
        // Without a painter the cursor moves exactly as it would when printing, which is how the
        // preview finds page starts.
        if (p) {
            for (const Colocada &c : colocadas)
                pintar(*p, c.b, c.y, numero);
        }
    }

    void pintar(QPainter &p, const PreparadaInforme &b, double y, int pagina)
    {
        const BandaInforme &banda = *b.banda;
        // x starts at the left margin and y at the band's place on the page, all in reference
        // dots; the caller scales the painter to the device.
        const double x0 = aRef(kMargenInforme), y0 = aRef(y);
        p.setPen(Qt::black);
        for (int i = 0; i < int(banda.elementos.size()); ++i) {
            const ElementoInforme &e = banda.elementos[size_t(i)];
            if (!e.nombre.isEmpty() && b.ocultos.contains(e.nombre))
                continue;
            const QRectF r(x0 + aRef(e.rect.x()), y0 + aRef(e.rect.y()), aRef(e.rect.width()), aRef(e.rect.height()));
            switch (e.tipo) {
            case ElementoInforme::Tipo::Etiqueta:
            case ElementoInforme::Tipo::Dato: {
                const auto it = b.lineas.constFind(i);
                if (it == b.lineas.constEnd())
                    break;
                p.setFont(e.fuente);
                // A single line keeps the element's full alignment, vertical included. Wrapped
                // lines are stacked from the top at the font's line spacing, with only the
                // horizontal alignment kept.
                if (it->size() == 1) {
                    p.drawText(r, int(e.alineacion) | Qt::TextSingleLine, it->first());
                } else {
                    const double alto = fm(e).lineSpacing();
                    const Qt::Alignment h = e.alineacion & Qt::AlignHorizontal_Mask;
                    for (int k = 0; k < it->size(); ++k)
                        p.drawText(QRectF(r.x(), r.y() + k * alto, r.width(), alto), int(h | Qt::AlignTop) | Qt::TextSingleLine,
                                   it->at(k));
                }
                break;
            }
            case ElementoInforme::Tipo::NumeroPagina:
                p.setFont(e.fuente);
                // The element's text is a prefix before the page number.
                p.drawText(r, int(e.alineacion) | Qt::TextSingleLine, e.texto + QString::number(pagina));
                break;
            case ElementoInforme::Tipo::Linea:
                p.setPen(QPen(Qt::black, aRef(e.grosor)));
                // A wider-than-tall rectangle draws a horizontal line along its top edge;
                // otherwise a vertical line along its left edge.
                if (r.width() >= r.height())
                    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
                else
                    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
                p.setPen(Qt::black);
                break;
            case ElementoInforme::Tipo::Marco:
                p.setPen(QPen(Qt::black, aRef(e.grosor)));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
                p.setPen(Qt::black);
                break;
            case ElementoInforme::Tipo::Imagen:
                if (!e.imagen.isNull())
                    p.drawImage(r, e.imagen);
                break;
            case ElementoInforme::Tipo::TextoRico:
                if (const auto doc = b.ricos.value(i)) {
                    p.save();
                    p.translate(r.topLeft());
                    doc->drawContents(&p);
                    p.restore();
                }
                break;
            }
        }
        // Rules span the whole usable width, 0.2 mm thick, at the band's top and at its grown
        // bottom.
        if (b.reglaArriba || b.reglaAbajo) {
            p.setPen(QPen(Qt::black, aRef(0.2)));
            const double x1 = x0 + aRef(kAnchoUtilInforme);
            if (b.reglaArriba)
                p.drawLine(QPointF(x0, y0), QPointF(x1, y0));
            if (b.reglaAbajo) {
                const double y1 = y0 + aRef(b.alto);
                p.drawLine(QPointF(x0, y1), QPointF(x1, y1));
            }
            p.setPen(Qt::black);
        }
    }

    // Preview: the pages are laid out up to `pagina`; false when there are fewer.
    bool paginarHasta(int pagina)
    {
        // With the total known, only the count matters. Otherwise the pages are laid out without
        // painting from the last known start, recording each new start, until `pagina` is reached
        // or the rows end.
        if (total > 0)
            return pagina <= total;
        if (pagina <= int(inicios.size()))
            return true;
        // The source is read with no row limit, since this pass may cross many pages.
        previstas = -1; // one pass from the last known page on
        situar(inicios.back());
        while (int(inicios.size()) < pagina && total == 0) {
            // The page whose start is the last known one.
            const int n = int(inicios.size());
            // The page number matters because the header and footer callbacks see it.
            componerPagina(n, nullptr);
            if (fase == Fase::Fin)
                total = n;
            else
                inicios.push_back(estado());
        }
        soltar();
        return pagina <= int(inicios.size());
    }
};

MotorInforme::MotorInforme(DefinicionInforme definicion) : d(std::make_unique<Impl>())
{
    d->def = std::move(definicion);
    // The reader uses the source that the definition holds, which Impl owns from here on.
    d->lector.f = d->def.datos.get();
}

// Closes any source left open.
MotorInforme::~MotorInforme() { d->soltar(); }

const DefinicionInforme &MotorInforme::definicion() const { return d->def; }

int MotorInforme::imprimir(QPagedPaintDevice &dispositivo)
{
    // A4 portrait without device margins; the report's own margins are applied in its layout.
    dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                          QPageLayout::Millimeter));
    QPainter p;
    // -1 when the painter cannot start on the device.
    if (!p.begin(&dispositivo))
        return -1;
    int paginas = 0;
    try {
        paginas = imprimirEn(dispositivo, p, false);
    } catch (...) {
        p.end();
        throw;
    }
    // Also -1 when ending the painter fails.
    if (!p.end())
        return -1;
    return paginas;
}

int MotorInforme::imprimirEn(QPagedPaintDevice &dispositivo, QPainter &p, bool trasOtro)
{
    // Reference dots to device dots: a 1200 dpi device uses a scale of 1, and a 300 dpi one 0.25.
    const double escala = dispositivo.logicalDpiX() / kRef;
    int paginas = 0;
    try {
        d->soltar();
        d->previstas = -1;
        // Printing always starts from the title, with no row limit.
        d->situar(Estado{});
        do {
            // A new page comes before every page but the first, and before the first too when this
            // report follows another on the same device.
            if (paginas > 0 || trasOtro)
                dispositivo.newPage();
            p.resetTransform();
            p.scale(escala, escala);
            p.setRenderHint(QPainter::Antialiasing);
            d->componerPagina(++paginas, &p);
            // A false return from the progress callback closes the source and ends the report as
            // cancelled.
            if (d->progreso && !d->progreso(paginas)) {
                d->soltar();
                return kInformeCancelado;
            }
        } while (d->fase != Fase::Fin);
    } catch (...) {
        d->soltar();
        throw;
    }
    d->soltar();
    return paginas;
}

void MotorInforme::setProgreso(std::function<bool(int)> f) { d->progreso = std::move(f); }

// The definitions print one after another on one device and one painter. Page numbers given to the
// progress callback run on across reports, while each report numbers its own pages from 1.
int imprimirInformes(std::vector<DefinicionInforme> definiciones, QPagedPaintDevice &dispositivo,
                     const std::function<bool(int)> &progreso)
{
    dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                          QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&dispositivo))
        return -1;
    int paginas = 0;
    try {
        for (DefinicionInforme &def : definiciones) {
            MotorInforme m(std::move(def));
            const int antes = paginas;
            if (progreso)
                m.setProgreso([&progreso, antes](int n) { return progreso(antes + n); });
            const int n = m.imprimirEn(dispositivo, p, paginas > 0);
            // A cancel stops the reports that remain and is passed on.
            if (n == kInformeCancelado) {
                p.end();
                return kInformeCancelado;
            }
            paginas += n;
        }
    } catch (...) {
        p.end();
        throw;
    }
    if (!p.end())
        return -1;
    return paginas;
}

bool MotorInforme::existePagina(int pagina)
{
    if (pagina < 1)
        return false;
    try {
        // An error while paging closes the source before it goes on to the caller.
        return d->paginarHasta(pagina);
    } catch (...) {
        d->soltar();
        throw;
    }
}

int MotorInforme::totalPaginas()
{
    // Pages ahead 256 pages at a time until the layout reaches the end.
    while (d->total == 0)
        existePagina(int(d->inicios.size()) + 256);
    return d->total;
}

bool MotorInforme::totalConocido() const { return d->total > 0; }

int MotorInforme::paginasConocidas() const { return int(d->inicios.size()); }

// Repositions at the page's recorded start and reads at most 64 planned rows (65 asked of the
// source, with the read-ahead), then paints at the given resolution.
void MotorInforme::dibujarPagina(int pagina, QPainter &p, double puntosPorPulgada)
{
    if (!existePagina(pagina))
        return;
    try {
        // A page reads only its own stretch of the rows.
        d->soltar();
        d->previstas = 64;
        d->situar(d->inicios[size_t(pagina - 1)]);
        p.save();
        p.scale(puntosPorPulgada / kRef, puntosPorPulgada / kRef);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        d->componerPagina(pagina, &p);
        p.restore();
        // Drawing the last known page tells where the next starts, or that there is none.
        if (pagina == int(d->inicios.size()) && d->total == 0) {
            if (d->fase == Fase::Fin)
                d->total = pagina;
            else
                d->inicios.push_back(d->estado());
        }
    } catch (...) {
        d->soltar();
        throw;
    }
    d->soltar();
}

QImage MotorInforme::imagenPagina(int pagina, double puntosPorPulgada)
{
    // The image has the page's size at the given resolution, and its dots per metre match that
    // resolution, so fonts drawn on it come out at the intended size.
    const QSize tam(qRound(kAnchoPaginaInforme / 25.4 * puntosPorPulgada), qRound(kAltoPaginaInforme / 25.4 * puntosPorPulgada));
    QImage img(tam, QImage::Format_RGB32);
    img.fill(Qt::white);
    const int ppm = qRound(puntosPorPulgada / 0.0254);
    img.setDotsPerMeterX(ppm);
    img.setDotsPerMeterY(ppm);
    QPainter p(&img);
    dibujarPagina(pagina, p, puntosPorPulgada);
    p.end();
    return img;
}

// Includes the rows read ahead, across all passes of the main source.
qint64 MotorInforme::filasLeidas() const { return d->lector.leidas; }

// One report to one PDF, with no progress callback.
int guardarInformePdf(DefinicionInforme definicion, const QString &ruta, QString *error, bool reemplazar)
{
    std::vector<DefinicionInforme> v;
    v.push_back(std::move(definicion));
    return guardarInformesPdf(std::move(v), ruta, error, {}, reemplazar);
}

int guardarInformesPdf(std::vector<DefinicionInforme> definiciones, const QString &ruta, QString *error,
                       const std::function<bool(int)> &progreso, bool reemplazar)
{
    // On failure the file's error text is passed out and the result is -1.
    ArchivoSalida f(ruta, reemplazar);
    if (!f.abrir()) {
        if (error)
            *error = f.errorString();
        return -1;
    }
    // The PDF's title is the first report's name.
    const QString nombre = definiciones.empty() ? QString() : definiciones.front().nombre;
    int paginas = -1;
    {
        QPdfWriter w(&f);
        w.setTitle(nombre);
        w.setCreator(QStringLiteral("Tomeo"));
        paginas = imprimirInformes(std::move(definiciones), w, progreso); // a reading failure leaves the file uncommitted
    }
    // A cancelled print discards the file instead of keeping a partial PDF.
    if (paginas == kInformeCancelado) {
        f.cancelWriting();
        return kInformeCancelado;
    }
    // A print error or a failed commit gives -1 with the file's error text.
    if (paginas < 0 || !f.confirmar()) {
        if (error)
            *error = f.errorString();
        return -1;
    }
    return paginas;
}

} // namespace tomeo
