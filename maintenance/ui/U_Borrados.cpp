/*
 * Builds the deletion-history window: for each entry of kHistoriales it makes a link label, a
 * stacked page with a header, a grid over that kind's deleted-rows dataset, an optional detail
 * area and a clear button. The counters are read once on opening and kept in m_contador. The
 * headers and the clear buttons' enabled state come from those counters, and only a successful
 * clearing sets one to zero. mostrarLista switches the page, repaints the links and reads the list
 * again. retexto rebuilds columns, headers, detail labels and links for the current language.
 */
#include "maintenance/ui/U_Borrados.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/DatasetModel.h"
#include "catalogue_db/Helpers.h"
#include "kit/Botones.h"
#include "kit/Dialogs.h"
#include "kit/Grids.h"
#include "languages/Idioma.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace tomeo {

namespace {

// Descriptor texts are plain char strings; this turns them into QString for column names, object
// names and link targets.
QString L(const char *s) { return QString::fromLatin1(s); }

// Plain text, so values read from the catalogue show as typed and characters such as '<' are not
// taken as rich-text markup.
QLabel *etiqueta(const QString &nombre, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nombre);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

TF_Borrados::TF_Borrados(Catalogue &cat, QWidget *parent) : VentanaBase(parent), m_cat(cat)
{
    setObjectName(QStringLiteral("F_Borrados"));
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/Ultimo contacto (Elementos eliminados).htm"),
             QStringLiteral("TomeoHelpIng.chm::/Last contact (erased elements).htm"));

    auto *lay = new QVBoxLayout(this);
    auto *cuerpo = new QHBoxLayout;
    auto *enlaces = new QVBoxLayout;
    Stack_Paneles = new QStackedWidget(this);
    Stack_Paneles->setObjectName(QStringLiteral("Stack_Paneles"));

    for (const DescriptorHistorial &d : kHistoriales) {
        const Historial h = d.historial;
        const QString ab = L(d.abrev);
        Panel &p = panel(h);

        p.enlace = new QLabel(this);
        p.enlace->setObjectName(QStringLiteral("LinkLabel_") + ab);
        p.enlace->setTextFormat(Qt::RichText);
        p.enlace->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        // The kind is captured here, so the href written by pintarEnlaces is never read; any link
        // in this label opens this kind's list.
        connect(p.enlace, &QLabel::linkActivated, this, [this, h] { mostrarLista(h); });
        enlaces->addWidget(p.enlace);

        p.panel = new QWidget(Stack_Paneles);
        p.panel->setObjectName(QStringLiteral("Panel_") + ab);
        auto *col = new QVBoxLayout(p.panel);
        col->setContentsMargins(0, 0, 0, 0);
        p.cabecera = etiqueta(QStringLiteral("Label_") + ab, p.panel);
        QFont negrita = p.cabecera->font();
        negrita.setBold(true);
        p.cabecera->setFont(negrita);
        col->addWidget(p.cabecera);

        p.grid = nuevoGrid(QStringLiteral("DBGrid_") + ab, p.panel);
        p.grid->setAlternatingRowColors(true);
        // Without the deleted-rows module the model gets a null dataset: the grid shows empty and
        // no detail refresh is wired.
        Dataset *lista = cat.DMBorrados ? cat.DMBorrados->lista(L(d.tabla)) : nullptr;
        p.modelo = new DatasetModel(lista, this);
        if (lista) {
            enlazarGrid(p.grid, p.modelo, lista);
            // The detail area follows the grid's current row and is redone when the dataset is
            // reset.
            connect(lista, &Dataset::currentRowChanged, this, [this, h] { refrescarDetalle(h); });
            connect(lista, &Dataset::modelReset, this, [this, h] { refrescarDetalle(h); });
        } else {
            p.grid->setModel(p.modelo);
        }
        col->addWidget(p.grid, 1);

        // Only kinds whose first detail entry has a label get a detail area. The loop stops at the
        // first entry without one, so a kind may show one, two or three pairs, and object names
        // number them from 1.
        if (d.detalle[0].etiqueta) {
            auto *det = new QGridLayout;
            det->setColumnStretch(1, 1);
            for (int i = 0; i < 3 && d.detalle[i].etiqueta; ++i) {
                p.etiquetas[i] = etiqueta(QStringLiteral("Label_%1Detalle%2").arg(ab).arg(i + 1), p.panel);
                p.valores[i] = etiqueta(QStringLiteral("DBText_%1Detalle%2").arg(ab).arg(i + 1), p.panel);
                p.valores[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
                p.valores[i]->setWordWrap(true);
                det->addWidget(p.etiquetas[i], i, 0, Qt::AlignTop);
                det->addWidget(p.valores[i], i, 1);
            }
            col->addLayout(det);
        }

        p.limpiar = botonVentana(p.panel, qPrintable(QStringLiteral("sBtnClean") + ab));
        connect(p.limpiar, &QPushButton::clicked, this, [this, h] { limpiarLista(h); });
        col->addLayout(filaBotones({p.limpiar}, {}));
        Stack_Paneles->addWidget(p.panel);
    }
    enlaces->addStretch(1);
    cuerpo->addLayout(enlaces);
    cuerpo->addWidget(Stack_Paneles, 1);
    lay->addLayout(cuerpo, 1);

    sBtnAyuda = botonVentana(this, "sBtnAyuda");
    sBtnCerrar = botonVentana(this, "sBtnCerrar", true);
    lay->addLayout(filaBotones({}, {sBtnAyuda, sBtnCerrar}));
    conectarAyuda(sBtnAyuda);
    connect(sBtnCerrar, &QPushButton::clicked, this, &QDialog::accept);

    // The counters must be known before mostrarLista, which enables the clear button from them.
    leerContadores();
    listo();
    resize(820, 520);
    // The window opens on the books list, which also reads it for the first time.
    mostrarLista(Historial::Libros);
}

void TF_Borrados::leerContadores()
{
    // One counter per kind, indexed by the Historial value; m_contador is zero-initialised, so a
    // counter that is not read shows 0.
    protegido([&] {
        for (const DescriptorHistorial &d : kHistoriales)
            m_contador[static_cast<int>(d.historial)] = contadorHistorial(m_cat, d.historial);
    });
}

void TF_Borrados::columnas(Historial h)
{
    const DescriptorHistorial &d = descriptorHistorial(h);
    const auto izq = Qt::AlignLeft | Qt::AlignVCenter;
    // Column 0 is the name column chosen for the kind and the current language. An addition date
    // follows only when the kind has one, and the deletion date is last, its title by the kind's
    // grammatical gender.
    QList<DatasetModel::Column> cols{{columnaNombreHistorial(h, idiomaActual()), tr(d.tituloNombre), {}, izq}};
    if (d.conAlta)
        cols.append({QStringLiteral("F_ALTA"), tr(" Alta"), {}, izq});
    cols.append({QStringLiteral("F_ELIMINACION"), d.femenino ? tr(" Borrada") : tr(" Borrado"), {}, izq});
    Panel &p = panel(h);
    p.modelo->setColumns(cols);
    // The name takes the room; the dates their own width.
    QHeaderView *cab = p.grid->horizontalHeader();
    cab->setStretchLastSection(false);
    cab->setSectionResizeMode(0, QHeaderView::Stretch);
    // Example: with an addition date there are three columns; column 0 stretches and columns 1 and
    // 2 get 90 pixels each.
    for (int i = 1; i < cols.size(); ++i)
        cab->resizeSection(i, 90);
}

void TF_Borrados::textoCabecera(Historial h)
{
    // Only the closing parenthesis is appended, so the translated header supplies the text before
    // the number. The count comes from the counter read last, not from the grid's rows, and is
    // formatted with thousands separators.
    panel(h).cabecera->setText(tr(descriptorHistorial(h).cabecera) + FormatearMiles(contador(h)) + QLatin1Char(')'));
}

void TF_Borrados::retexto()
{
    setWindowTitle(tr("Tomeo - Ultimo contacto. Relación de elementos eliminados de Tomeo"));
    for (const DescriptorHistorial &d : kHistoriales) {
        Panel &p = panel(d.historial);
        columnas(d.historial);
        textoCabecera(d.historial);
        // Kinds without a detail area have null labels here and are skipped.
        for (int i = 0; i < 3; ++i)
            if (p.etiquetas[i])
                p.etiquetas[i]->setText(tr(d.detalle[i].etiqueta));
        p.limpiar->setText(tr(d.limpiar));
        refrescarDetalle(d.historial);
    }
    pintarEnlaces();
    sBtnAyuda->setText(tr("Ayuda"));
    sBtnCerrar->setText(tr("Salir"));
}

void TF_Borrados::pintarEnlaces()
{
    for (const DescriptorHistorial &d : kHistoriales) {
        QLabel *e = panel(d.historial).enlace;
        const QString texto = tr(d.enlace).toHtmlEscaped();
        // The list on show is named, not offered.
        const bool actual = d.historial == m_actual;
        // The list on show gets bold text with no link and its label is disabled; each other label
        // gets an anchor whose href is the kind's abbreviation.
        e->setText(actual ? QStringLiteral("<b>%1</b>").arg(texto) : QStringLiteral("<a href=\"%1\">%2</a>").arg(L(d.abrev), texto));
        e->setEnabled(!actual);
    }
}

void TF_Borrados::refrescarDetalle(Historial h)
{
    const DescriptorHistorial &d = descriptorHistorial(h);
    Panel &p = panel(h);
    // Kinds without a detail area have nothing to fill.
    if (!p.valores[0])
        return;
    Dataset *q = p.modelo->dataset();
    // With no dataset, a closed one, or no current row, every value is cleared.
    const bool hay = q && q->isActive() && q->recNo() >= 0;
    for (int i = 0; i < 3 && p.valores[i]; ++i) {
        QString v;
        if (hay) {
            const QVariant x = q->value(L(d.detalle[i].columna));
            // Dates show as day/month/year, and a date that esFechaVacia treats as empty shows
            // nothing. Any other value uses QVariant's own text.
            v = x.metaType().id() == QMetaType::QDateTime
                    ? (esFechaVacia(x.toDateTime()) ? QString() : x.toDateTime().toString(QStringLiteral("dd/MM/yyyy")))
                    : x.toString();
        }
        p.valores[i]->setText(v);
    }
}

void TF_Borrados::releerLista(Historial h)
{
    // The detail is refreshed even when reading the list fails, so it matches whatever the dataset
    // holds afterwards.
    protegido([&] { listaHistorial(m_cat, h); });
    refrescarDetalle(h);
}

void TF_Borrados::mostrarLista(Historial h)
{
    m_actual = h;
    Stack_Paneles->setCurrentWidget(panel(h).panel);
    pintarEnlaces();
    // The counter decides, not the grid: a list counted 0 on opening cannot be cleared, even after
    // it is read again.
    panel(h).limpiar->setEnabled(contador(h) > 0);
    releerLista(h);
}

void TF_Borrados::limpiarLista(Historial h)
{
    const DescriptorHistorial &d = descriptorHistorial(h);
    if (ui::question(this, tr("Confirmación para limpiar listado"), tr(d.pregunta))) {
        // A failed clearing leaves the list and its counter as they were.
        if (protegido([&] { limpiarHistorial(m_cat, h); }))
            m_contador[static_cast<int>(h)] = 0;
        // Header and button are redone in both cases; after a success they show 0 and the button
        // is disabled.
        textoCabecera(h);
        panel(h).limpiar->setEnabled(contador(h) > 0);
    }
    // The list is read again whether the answer was Yes or No.
    releerLista(h);
}

void abrirBorrados(QWidget *parent, Catalogue &cat)
{
    // The window lives on the stack, so it and its widgets are destroyed when ejecutar returns.
    TF_Borrados w(cat, parent);
    w.ejecutar();
}

} // namespace tomeo
