/*
 * Builds one last-contact window for books and the six element kinds, taking the object-name
 * suffix, the title and the two help pages from a table keyed by TipoElemento. The constructor
 * lays out the name, the last-contact group and two panels of caption and value rows, one row per
 * entry of etiquetasContacto. retexto() sets the texts and ends by calling mostrar(), which reads
 * the number of the list's current row, loads its contact and fills both panels. Previous and Next
 * move the dataset and call mostrar() again. For books, the main window's mainShown flag is
 * cleared while the window is open and put back once by cerrar(), which runs from done() or from
 * the destructor.
 */
#include "maintenance/ui/U_LastCont.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "kit/Botones.h"
#include "languages/Idioma.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <stdexcept>

namespace tomeo {

namespace {

// What differs between the seven windows.
struct VentanaContacto
{
    TipoElemento tipo;
    const char *sufijo; // TF_LastCont + sufijo
    const char *titulo;
    const char *ayudaCas, *ayudaIng;
};

const VentanaContacto kVentanas[] = {
    {TipoElemento::Libros, "Tit", QT_TR_NOOP("Tomeo - Ultimo contacto de libro"), "Ultimo contacto de libros.htm",
     "Last contact of books.htm"},
    {TipoElemento::Temas, "Tem", QT_TR_NOOP("Tomeo - Ultimo contacto de tema"), "Ultimo contacto de tema.htm",
     "Last contact of subjects.htm"},
    {TipoElemento::Colecciones, "Col", QT_TR_NOOP("Tomeo - Ultimo contacto de colección"),
     "Ultimo contacto de colección.htm", "Last contact of collections.htm"},
    {TipoElemento::Clasificaciones, "Cla", QT_TR_NOOP("Tomeo - Ultimo contacto de clasificación"),
     "Ultimo contacto de clasificación.htm", "Last contact of classifications.htm"},
    {TipoElemento::Grupos, "Gru", QT_TR_NOOP("Tomeo - Ultimo contacto de grupo"), "Ultimo contacto de grupo.htm",
     "Last contact of groups.htm"},
    {TipoElemento::Autores, "Aut", QT_TR_NOOP("Tomeo - Ultimo contacto de autor"), "Ultimo contacto de autor.htm",
     "Last contact of authors.htm"},
    {TipoElemento::Editoriales, "Edi", QT_TR_NOOP("Tomeo - Ultimo contacto de editorial"),
     "Ultimo contacto de editorial.htm", "Last contact of editorials.htm"},
};

// Searches the seven entries in turn. A kind missing from the table throws invalid_argument, so
// nombreClase, the constructor and retexto all throw for it.
const VentanaContacto &ventana(TipoElemento t)
{
    for (const VentanaContacto &v : kVentanas)
        if (v.tipo == t)
            return v;
    throw std::invalid_argument("this kind has no last-contact window");
}

// enRojo compares a label's whole style sheet with this exact string. A previous-value label is
// red only while its style sheet is kRojo and nothing else; any added rule makes enRojo false.
const QString kRojo = QStringLiteral("color: #ff0000;");

// A value on one line: a long one ends in "…" within its column (the whole text
// is its tooltip) instead of widening the window.
class Valor : public QLabel
{
public:
    // The Ignored horizontal policy lets the grid give the value column any width instead of the
    // text's width. The 120-pixel minimum keeps a narrow window from squeezing the value away.
    Valor(const QString &nombre, QWidget *parent) : QLabel(parent)
    {
        setObjectName(nombre);
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setMinimumWidth(120);
    }
    void setValor(const QString &s)
    {
        setText(s);
        // The tooltip depends on a fixed 200-pixel width, not on the current column. A value 250
        // pixels wide gets its whole text as tooltip. One 150 pixels wide gets an empty tooltip,
        // which also clears any tooltip left by the previous element.
        setToolTip(fontMetrics().horizontalAdvance(s.simplified()) > 200 ? s : QString());
    }

protected:
    // Paints in place of QLabel. The text is simplified, so line breaks and runs of spaces become
    // single spaces, then elided on the right to the contents width and drawn left-aligned and
    // vertically centred, with the label's palette and enabled state.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = contentsRect();
        const QString t = fontMetrics().elidedText(text().simplified(), Qt::ElideRight, r.width());
        style()->drawItemText(&p, r, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), t, foregroundRole());
    }
};

// Plain-text format, so catalogue values are never read as rich text.
QLabel *etiqueta(const QString &nombre, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nombre);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// Joins "TF_LastCont" and the table suffix. For example, Temas gives "TF_LastContTem".
QString TF_LastCont::nombreClase(TipoElemento tipo)
{
    return QStringLiteral("TF_LastCont") + QLatin1String(ventana(tipo).sufijo);
}

// Null-tolerant. It is true only when the label's style sheet is exactly kRojo.
bool TF_LastCont::enRojo(const QLabel *l) { return l && l->styleSheet() == kRojo; }

TF_LastCont::TF_LastCont(Catalogue &cat, TipoElemento tipo, Dataset *lista, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_tipo(tipo), m_lista(lista)
{
    const VentanaContacto &v = ventana(tipo);
    // The object name is "F_LastCont" plus the suffix, for example "F_LastContTit", without the
    // leading T of nombreClase.
    setObjectName(QStringLiteral("F_LastCont") + QLatin1String(v.sufijo));
    // Each help page is a path inside its help file: the Castilian one first, then the English
    // one.
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/") + QString::fromUtf8(v.ayudaCas),
             QStringLiteral("TomeoHelpIng.chm::/") + QString::fromUtf8(v.ayudaIng));

    auto *lay = new QVBoxLayout(this);
    DBText_Nombre = etiqueta(QStringLiteral("DBText_Nombre"), this);
    // The bold font is copied from the name label's own font and reused for the action label
    // below.
    QFont negrita = DBText_Nombre->font();
    negrita.setBold(true);
    DBText_Nombre->setFont(negrita);
    DBText_Nombre->setWordWrap(true);
    lay->addWidget(DBText_Nombre);

    GroupBox_UltCont = new QGroupBox(this);
    GroupBox_UltCont->setObjectName(QStringLiteral("GroupBox_UltCont"));
    auto *uc = new QVBoxLayout(GroupBox_UltCont);
    DBText_FUCont = etiqueta(QStringLiteral("DBText_FUCont"), GroupBox_UltCont);
    DBText_Accion = etiqueta(QStringLiteral("DBText_Accion"), GroupBox_UltCont);
    DBText_Accion->setFont(negrita);
    DBText_Descripcion = etiqueta(QStringLiteral("DBText_Descripcion"), GroupBox_UltCont);
    DBText_Descripcion->setWordWrap(true);
    // The three last-contact values can be selected with the mouse so they can be copied.
    for (QLabel *l : {DBText_FUCont, DBText_Accion, DBText_Descripcion}) {
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        uc->addWidget(l);
    }
    lay->addWidget(GroupBox_UltCont);

    // The two panels hold the same rows, previous state on the left.
    const QList<const char *> etiquetas = etiquetasContacto(tipo);
    // The number of captions fixes how many rows each panel gets. retexto() walks the same list to
    // index Label_Anterior and Label_Actual, so both must stay the same length.
    auto *estados = new QHBoxLayout;
    // Builds one group box with a caption column and a stretching value column. Widgets are
    // numbered from 1, for example "Label_Anterior1" or "DBText_Actual3". A stretch row after the
    // last one keeps the rows at the top. Each panel gets stretch factor 1, so the two share the
    // width equally.
    const auto panel = [&](const char *nombre, const QString &prefijo, QList<QLabel *> &captions, QList<QLabel *> &valores) {
        auto *g = new QGroupBox(this);
        g->setObjectName(QLatin1String(nombre));
        auto *grid = new QGridLayout(g);
        grid->setVerticalSpacing(2);
        grid->setColumnStretch(1, 1);
        for (int i = 0; i < etiquetas.size(); ++i) {
            QLabel *c = etiqueta(QStringLiteral("Label_%1%2").arg(prefijo).arg(i + 1), g);
            auto *val = new Valor(QStringLiteral("DBText_%1%2").arg(prefijo).arg(i + 1), g);
            val->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grid->addWidget(c, i, 0);
            grid->addWidget(val, i, 1);
            captions << c;
            valores << val;
        }
        grid->setRowStretch(int(etiquetas.size()), 1);
        estados->addWidget(g, 1);
        return g;
    };
    GroupBox_Anterior = panel("GroupBox_Anterior", QStringLiteral("Anterior"), Label_Anterior, DBText_Anterior);
    GroupBox_Actual = panel("GroupBox_Actual", QStringLiteral("Actual"), Label_Actual, DBText_Actual);
    lay->addLayout(estados, 1);

    Label_Nota = etiqueta(QStringLiteral("Label_Nota"), this);
    Label_Nota->setWordWrap(true);
    lay->addWidget(Label_Nota);

    sBtnPrevious = botonVentana(this, "sBtnPrevious");
    sBtnNext = botonVentana(this, "sBtnNext");
    sBtnCerrar = botonVentana(this, "sBtnCerrar", true);
    sBtnAyuda = botonVentana(this, "sBtnAyuda");
    lay->addLayout(filaBotones({sBtnPrevious, sBtnNext}, {sBtnCerrar, sBtnAyuda}));
    connect(sBtnPrevious, &QPushButton::clicked, this, &TF_LastCont::sBtnPreviousClick);
    connect(sBtnNext, &QPushButton::clicked, this, &TF_LastCont::sBtnNextClick);
    // Salir accepts, and accepting goes through the overridden done(), which restores the main
    // window's list-following.
    connect(sBtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
    conectarAyuda(sBtnAyuda);

    // Walking the titles here must not redraw the main window at every step.
    if (tipo == TipoElemento::Libros && cat.DM_TitAnd_PUIP) {
        // The flag found here is kept so cerrar() can put it back. It is touched only for books
        // and only when DM_TitAnd_PUIP exists.
        m_seguirLista = cat.DM_TitAnd_PUIP->mainShown;
        cat.DM_TitAnd_PUIP->mainShown = false;
    }
    listo(); // the texts, and with them the element (its per-language values)
    // Width is 900 for books and 760 for the other kinds; the height comes from the layout's size
    // hint.
    resize(tipo == TipoElemento::Libros ? 900 : 760, sizeHint().height());
}

// The destructor also calls cerrar(), so a window destroyed without done() still restores the main
// window. The m_cerrado guard makes the second call do nothing.
TF_LastCont::~TF_LastCont() { cerrar(); }

void TF_LastCont::done(int r)
{
    // Restores the main window before the dialog finishes.
    cerrar();
    VentanaBase::done(r);
}

// However the window closes, the main window follows its titles list again and
// shows the title now selected.
void TF_LastCont::cerrar()
{
    // cerrar() can run from done() and again from the destructor; only the first call acts.
    if (m_cerrado)
        return;
    m_cerrado = true;
    if (m_tipo == TipoElemento::Libros && m_cat.DM_TitAnd_PUIP) {
        m_cat.DM_TitAnd_PUIP->mainShown = m_seguirLista;
        // titleScrolled is sent only when following was on, so the main window shows the title the
        // walk left selected.
        if (m_seguirLista)
            emit m_cat.DM_TitAnd_PUIP->titleScrolled();
    }
}

void TF_LastCont::retexto()
{
    // The table titles are marked with QT_TR_NOOP, so they are translated here at show time.
    setWindowTitle(tr(ventana(m_tipo).titulo));
    GroupBox_UltCont->setTitle(tr("Ultimo contacto"));
    GroupBox_Anterior->setTitle(tr("Estado anterior"));
    GroupBox_Actual->setTitle(tr("Estado actual"));
    const QList<const char *> etiquetas = etiquetasContacto(m_tipo);
    for (int i = 0; i < etiquetas.size(); ++i) {
        Label_Anterior[i]->setText(tr(etiquetas[i]));
        Label_Actual[i]->setText(tr(etiquetas[i]));
    }
    Label_Nota->setText(tr("En el panel 'Estado anterior', aparecen en rojo los valores anteriores, si no estaban vacíos."));
    sBtnPrevious->setText(tr("Anterior"));
    sBtnNext->setText(tr("Siguiente"));
    sBtnCerrar->setText(tr("Salir"));
    sBtnAyuda->setText(tr("Ayuda"));
    // The per-language values follow the interface language.
    mostrar();
}

// The contact is cleared first, so with no current row, or a failed read, every field shows empty
// and nothing is red. A row is present only when the list exists, is active and has recNo at 0 or
// more.
void TF_LastCont::mostrar()
{
    m_contacto = {};
    const bool hay = m_lista && m_lista->isActive() && m_lista->recNo() >= 0;
    if (hay)
        protegido([&] {
            const int numero = m_lista->fieldByName(QLatin1String(descriptor(m_tipo).columnaNumero)).asInteger();
            m_contacto = leerUltimoContacto(m_cat, m_tipo, numero, idiomaActual());
        });
    const UltimoContacto &c = m_contacto;
    DBText_Nombre->setText(c.nombre);
    // The date shows as dd/MM/yyyy. An invalid date shows nothing.
    DBText_FUCont->setText(c.fecha.isValid() ? c.fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    DBText_Accion->setText(c.accion);
    DBText_Descripcion->setText(c.descripcion);
    // Every row of both panels is rewritten. Rows past the contact's values get a default
    // ValorContacto, so they are blank and not red.
    for (int i = 0; i < DBText_Actual.size(); ++i) {
        const ValorContacto v = i < c.valores.size() ? c.valores.at(i) : ValorContacto{};
        static_cast<Valor *>(DBText_Anterior[i])->setValor(v.anterior);
        static_cast<Valor *>(DBText_Actual[i])->setValor(v.actual);
        // Normal colour first; red only for a previous value that differs.
        DBText_Anterior[i]->setStyleSheet(v.cambiado ? kRojo : QString());
    }
    // Example: with 5 records, position 0 disables Previous and position 4 disables Next. With no
    // row the position is -1, which disables both.
    const int n = hay ? m_lista->recordCount() : 0;
    const int pos = hay ? m_lista->recNo() : -1;
    sBtnPrevious->setEnabled(pos > 0);
    sBtnNext->setEnabled(pos >= 0 && pos < n - 1);
}

// mostrar() runs even when the list is inactive, so the fields and buttons always match the list.
void TF_LastCont::sBtnPreviousClick()
{
    if (m_lista && m_lista->isActive())
        protegido([&] { m_lista->prior(); });
    mostrar();
}

void TF_LastCont::sBtnNextClick()
{
    if (m_lista && m_lista->isActive())
        protegido([&] { m_lista->next(); });
    mostrar();
}

void abrirUltimoContacto(QWidget *parent, Catalogue &cat, TipoElemento tipo, Dataset *lista)
{
    // The window lives on the stack. When ejecutar returns, the destructor's cerrar() has put the
    // titles list following back.
    TF_LastCont w(cat, tipo, lista, parent);
    w.ejecutar();
}

} // namespace tomeo
