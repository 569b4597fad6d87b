/*
 * Finds an element by the first letters of its name, for books, subjects, collections,
 * classifications, groups, authors and editorials. Each kind has its own texts, help pages and
 * by-name order item in kEntornos. On first show the list is switched to its by-name order. Each
 * keystroke places the list on the first match and shows the current row's name, which also
 * follows the list when something else moves it. "Salir" puts back the earlier order, keeps the
 * cursor on the element found, and calls the OrdenBusqueda focusing callback. For books, the last
 * title number found is kept for the whole run in g_ultimoNumTit.
 */
#include "search/ui/U_BuscarString.h"
#include "catalogue_db/Catalogue.h"
#include "kit/Botones.h"
#include "kit/CampoTexto.h"
#include "search/BusquedaTexto.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tomeo {

namespace {

// What differs between the environments the window serves.
struct EntornoBusqueda
{
    TipoElemento tipo;
    int ordenPorNombre; // the order choice's item that sorts by name
    // These are translation source texts marked with QT_TRANSLATE_NOOP in the class's context, so
    // tr() in retexto translates them each time the language changes.
    const char *titulo, *banner, *instruccion, *encontrado;
    // Help page names without extension; the constructor puts them into the Spanish and English
    // help paths.
    const char *ayudaCas, *ayudaIng;
};

// The books list sorts by name with order item 2, every other list with item 1.
constexpr EntornoBusqueda kEntornos[] = {
    {TipoElemento::Libros, 2, QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", " Tomeo - Buscar título"),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", " Buscar título "),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", "Escriba las primeras letras del título que está buscando"),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", "Primer título encontrado"), "Buscar título", "Search title"},
    {TipoElemento::Temas, 1, QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", " Tomeo - Buscar tema"),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", " Buscar tema "),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", "Escriba las primeras letras del tema que está buscando"),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", "Primer tema encontrado"), "Buscar tema", "Search subject"},
    {TipoElemento::Colecciones, 1, QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", " Tomeo - Buscar colección"),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", " Buscar colección "),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", "Escriba las primeras letras de la colección que está buscando"),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", "Primera coleccción encontrada"), "Buscar colección", "Search collection"},
    {TipoElemento::Clasificaciones, 1, QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", " Tomeo - Buscar clasificación"),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", " Buscar clasificación "),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString",
                       "Escriba las primeras letras del nombre de la clasificación que está buscando"),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", "Primera clasificación encontrada"), "Buscar clasificación",
     "Search classification"},
    {TipoElemento::Grupos, 1, QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", " Tomeo - Buscar grupo"),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", " Buscar grupo "),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", "Escriba las primeras letras del grupo que está buscando"),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", "Primer grupo encontrado"), "Buscar grupo", "Search group"},
    {TipoElemento::Autores, 1, QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", " Tomeo - Buscar autor"),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", " Buscar autor "),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", "Escriba las primeras letras del nombre del autor que está buscando"),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", "Primer autor encontrado"), "Buscar autor", "Search author"},
    {TipoElemento::Editoriales, 1, QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", " Tomeo - Buscar editorial"),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", " Buscar editorial "),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString",
                       "Escriba las primeras letras del nombre de la editorial que está buscando"),
     QT_TRANSLATE_NOOP("tomeo::TF_BuscarString", "Primera editorial encontrada"), "Buscar editorial", "Search editorial"},
};

// A type missing from the table gets the books entry. Because the constructor stores
// entorno(tipo).tipo, m_tipo is always a type listed here.
const EntornoBusqueda &entorno(TipoElemento t)
{
    for (const EntornoBusqueda &e : kEntornos)
        if (e.tipo == t)
            return e;
    return kEntornos[0];
}

// Set only when a books search finds a match. It stays 0 until the first one.
int g_ultimoNumTit = 0; // lives for the whole run

} // namespace

int TF_BuscarString::ultimoTituloEncontrado() { return g_ultimoNumTit; }

TF_BuscarString::TF_BuscarString(Catalogue &cat, TipoElemento tipo, OrdenBusqueda orden, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_tipo(entorno(tipo).tipo), m_orden(std::move(orden))
{
    setObjectName(QStringLiteral("TF_BuscarString"));
    const EntornoBusqueda &e = entorno(m_tipo);
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/%1.htm").arg(QString::fromUtf8(e.ayudaCas)),
             QStringLiteral("TomeoHelpIng.chm::/%1.htm").arg(QString::fromUtf8(e.ayudaIng)));
    // m_lista can be null. Every later use checks it, and the window then only shows its texts.
    m_lista = listaDeEntorno(cat, m_tipo);

    auto *col = new QVBoxLayout(this);
    Label_Banner = new QLabel(this);
    Label_Banner->setObjectName(QStringLiteral("Label_Banner"));
    QFont negrita = Label_Banner->font();
    negrita.setBold(true);
    Label_Banner->setFont(negrita);
    Label_Instruccion = new QLabel(this);
    Label_Instruccion->setObjectName(QStringLiteral("Label_Instruccion"));
    Label_Instruccion->setWordWrap(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    const DescriptorElemento &d = descriptor(m_tipo);
    // Input is limited to the width of the kind's name column, with 60 passed to anchoColumna.
    limitarCampo(Edit1, anchoColumna(cat.conexion(), QLatin1String(d.tabla), QLatin1String(d.columnaNombre), 60));
    Label_Encontrado = new QLabel(this);
    Label_Encontrado->setObjectName(QStringLiteral("Label_Encontrado"));
    Panel_DBText = new QFrame(this);
    Panel_DBText->setObjectName(QStringLiteral("Panel_DBText"));
    Panel_DBText->setFrameShape(QFrame::StyledPanel);
    auto *pl = new QVBoxLayout(Panel_DBText);
    DBText1 = new QLabel(Panel_DBText);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->setTextFormat(Qt::PlainText);
    DBText1->setFont(negrita);
    // Room for about 48 average characters, so typical names show without resizing.
    DBText1->setMinimumWidth(DBText1->fontMetrics().averageCharWidth() * 48);
    pl->addWidget(DBText1);
    // The frame keeps its room while hidden: the window does not jump.
    QSizePolicy sp = Panel_DBText->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    Panel_DBText->setSizePolicy(sp);

    col->addWidget(Label_Banner);
    col->addWidget(Label_Instruccion);
    col->addWidget(Edit1);
    col->addSpacing(6);
    col->addWidget(Label_Encontrado);
    col->addWidget(Panel_DBText);
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Cerrar = botonVentana(this, "BB_Cerrar", true);
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({}, {BB_Cancelar, BB_Cerrar, BB_Ayuda}));

    connect(Edit1, &QLineEdit::textChanged, this, &TF_BuscarString::Edit1Change);
    connect(BB_Cancelar, &QPushButton::clicked, this, &TF_BuscarString::BB_CancelarClick);
    connect(BB_Cerrar, &QPushButton::clicked, this, &TF_BuscarString::BB_CerrarClick);
    conectarAyuda(BB_Ayuda);
    if (m_lista) {
        // The shown name follows the list, whoever moves it.
        connect(m_lista, &Dataset::currentRowChanged, this, &TF_BuscarString::mostrarNombre);
        connect(m_lista, &Dataset::modelReset, this, &TF_BuscarString::mostrarNombre);
    }
    Panel_DBText->hide();
    // The panel and Cancelar wait for text; "Salir" is the only button enabled from the start.
    BB_Cancelar->setEnabled(false);
    listo();
}

void TF_BuscarString::retexto()
{
    const EntornoBusqueda &e = entorno(m_tipo);
    setWindowTitle(tr(e.titulo));
    Label_Banner->setText(tr(e.banner));
    Label_Instruccion->setText(tr(e.instruccion));
    Label_Encontrado->setText(tr(e.encontrado));
    BB_Cancelar->setText(tr("Cancelar"));
    BB_Cerrar->setText(tr("Salir"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_BuscarString::showEvent(QShowEvent *e)
{
    VentanaBase::showEvent(e);
    // std::exchange returns the old flag. FormShow runs only on the first show, so a later show
    // neither re-sorts the list nor clears the text.
    if (!std::exchange(m_abierta, true))
        FormShow();
}

void TF_BuscarString::FormShow()
{
    // The list in name order while the window is open.
    m_ordenAnterior = m_orden.actual ? m_orden.actual() : -1;
    const int porNombre = entorno(m_tipo).ordenPorNombre;
    if (m_orden.elegir && m_ordenAnterior != porNombre)
        protegido([&] { m_orden.elegir(porNombre); });
    Edit1->clear();
    // Called directly because clearing an empty field emits no textChanged.
    Edit1Change();
    BB_Cerrar->setEnabled(true);
    Edit1->setFocus();
}

// An empty text hides the name and leaves the list where it is; typing is the only thing that
// searches.
void TF_BuscarString::Edit1Change()
{
    const bool hay = !Edit1->text().isEmpty();
    Panel_DBText->setVisible(hay);
    BB_Cancelar->setEnabled(hay);
    if (!hay || !m_lista)
        return;
    bool encontrado = false;
    protegido([&] { encontrado = situarPorPrimerasLetras(*m_lista, m_tipo, Edit1->text()); });
    // A later miss changes neither m_encontrado nor g_ultimoNumTit. For example, typing "Ab" finds
    // title 12, then "Abz" finds nothing, and 12 is still the title the list returns to.
    if (encontrado && m_tipo == TipoElemento::Libros) {
        m_encontrado = true;
        protegido([&] { g_ultimoNumTit = m_lista->fieldByName(QStringLiteral("NUMTIT")).asInteger(); });
    }
    mostrarNombre();
}

void TF_BuscarString::mostrarNombre()
{
    // While the panel is hidden, list moves are not read.
    if (!m_lista || !Panel_DBText->isVisible())
        return;
    QString nombre;
    protegido([&] {
        // An inactive list or a row below 0 shows an empty name instead of reading a field.
        if (m_lista->isActive() && m_lista->recNo() >= 0)
            nombre = m_lista->fieldByName(QLatin1String(descriptor(m_tipo).columnaNombre)).asString();
    });
    DBText1->setText(nombre);
}

void TF_BuscarString::BB_CancelarClick()
{
    // Clearing fires Edit1Change, which hides the panel and disables Cancelar.
    Edit1->clear(); // typing an empty text: the list stays where it is
    Edit1->setFocus();
}

void TF_BuscarString::BB_CerrarClick()
{
    // The current element's number is read before the order change, because rebuilding the list
    // can move its cursor.
    protegido([&] {
        if (!m_lista)
            return;
        // The element found is kept across the rebuild in the order of before;
        // the books list goes to the last title found.
        const char *numero = descriptor(m_tipo).columnaNumero;
        const int actual = m_lista->isActive() && m_lista->recNo() >= 0 ? m_lista->fieldByName(QLatin1String(numero)).asInteger() : 0;
        const int orden = eleccionResuelta(m_ordenAnterior);
        // The order is changed back only when both callbacks exist and it differs, which avoids a
        // needless rebuild.
        if (m_orden.elegir && m_orden.actual && m_orden.actual() != orden)
            m_orden.elegir(orden);
        // A books list returns to a title only if this window found one, using the run-wide
        // number. Other kinds return to the number read above. 0 means no locate.
        const int destino = m_tipo == TipoElemento::Libros ? (m_encontrado ? g_ultimoNumTit : 0) : actual;
        if (destino > 0)
            m_lista->locateKey(destino);
    });
    // The focusing callback runs even when the list is null or the locate failed.
    if (m_orden.enfocar)
        m_orden.enfocar();
    accept();
}

void abrirBuscarString(QWidget *parent, Catalogue &cat, TipoElemento tipo, const OrdenBusqueda &orden)
{
    // The window keeps its own copy of `orden` and runs modally; closing by any means ends the
    // call.
    TF_BuscarString w(cat, tipo, orden, parent);
    w.ejecutar();
}

} // namespace tomeo
