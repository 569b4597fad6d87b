/*
 * Base for the read-only windows that show one row of a main-window list and step through that
 * list. For books, the constructor stops the main window following the titles list while it is
 * walked. cerrar restores that exactly once, on done or on destruction. Subclasses build their
 * layout (authors and editorials through construirFicha, rotularFicha and pintarFicha) and then
 * call terminar to add the button row. mostrar reads the current row into m_datos, calls the
 * subclass's pintar and sets Previous and Next from the row position. The click slots move the
 * list and call mostrar again.
 */
#include "statistics/ui/VentanaDatosCompletos.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "kit/Botones.h"
#include "languages/Idioma.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tomeo {

// Qt does not open links itself. Instead, linkActivated is turned into abrir carrying the stored
// address, so the owner decides how to open it; an empty address emits nothing. The label stays
// disabled until setDireccion gives it an address.
EnlaceDireccion::EnlaceDireccion(const QString &nombre, QWidget *parent) : QLabel(parent)
{
    setObjectName(nombre);
    setTextFormat(Qt::RichText);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(this, &QLabel::linkActivated, this, [this] {
        if (!m_direccion.isEmpty())
            emit abrir(m_direccion);
    });
    setEnabled(false);
}

// texto is what is shown and used as the tooltip, and direccion is the link target. An empty
// direccion clears the label and disables it. Both strings are escaped, so "a&b" is shown
// literally rather than read as an entity.
void EnlaceDireccion::setDireccion(const QString &texto, const QString &direccion)
{
    m_direccion = direccion;
    // The address is shown as typed: escaped, never read as markup.
    setText(direccion.isEmpty() ? QString()
                                : QStringLiteral("<a href=\"%1\">%2</a>").arg(direccion.toHtmlEscaped(), texto.toHtmlEscaped()));
    setToolTip(texto);
    setEnabled(!direccion.isEmpty());
}

VentanaDatosCompletos::VentanaDatosCompletos(Catalogue &cat, TipoElemento tipo, Dataset *lista, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_tipo(tipo), m_lista(lista)
{
    // This is the default opener; the public abrirDireccion can be replaced before links are
    // clicked.
    abrirDireccion = [](const QString &d) { QDesktopServices::openUrl(QUrl(d)); };
    // Walking the titles here must not redraw the main window at every step.
    if (tipo == TipoElemento::Libros && cat.DM_TitAnd_PUIP) {
        m_seguirLista = cat.DM_TitAnd_PUIP->mainShown;
        cat.DM_TitAnd_PUIP->mainShown = false;
    }
    sBBPrevious = botonVentana(this, "sBBPrevious");
    sBBNext = botonVentana(this, "sBBNext");
    sBtnClose = botonVentana(this, "sBtnClose", true);
    sBtnAyuda = botonVentana(this, "sBtnAyuda");
    connect(sBBPrevious, &QPushButton::clicked, this, &VentanaDatosCompletos::sBBPreviousClick);
    connect(sBBNext, &QPushButton::clicked, this, &VentanaDatosCompletos::sBBNextClick);
    connect(sBtnClose, &QPushButton::clicked, this, &QDialog::accept);
    conectarAyuda(sBtnAyuda);
}

// Both the destructor and done call cerrar, and m_cerrado keeps the restore to a single run.
VentanaDatosCompletos::~VentanaDatosCompletos() { cerrar(); }

void VentanaDatosCompletos::done(int r)
{
    cerrar();
    VentanaBase::done(r);
}

// However the window closes, the main window follows its titles list again and
// shows the title now selected.
void VentanaDatosCompletos::cerrar()
{
    if (m_cerrado)
        return;
    m_cerrado = true;
    // titleScrolled is emitted only when following was on before, so the main window catches up
    // with the row this window left selected.
    if (m_tipo == TipoElemento::Libros && m_cat.DM_TitAnd_PUIP) {
        m_cat.DM_TitAnd_PUIP->mainShown = m_seguirLista;
        if (m_seguirLista)
            emit m_cat.DM_TitAnd_PUIP->titleScrolled();
    }
}

QLabel *VentanaDatosCompletos::valor(const QString &nombre, QWidget *parent, bool ajustar)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nombre);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(ajustar);
    if (ajustar)
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return l;
}

QLabel *VentanaDatosCompletos::rotulo(const QString &nombre, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nombre);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The caption is named Label_<nombre> and the bold value DBText_<nombre>. The caption is returned
// through rotuloCreado and the value as the result.
QLabel *VentanaDatosCompletos::par(QGridLayout *grid, int fila, int columna, const QString &nombre, QLabel **rotuloCreado,
                                   int ancho)
{
    QWidget *p = grid->parentWidget();
    *rotuloCreado = rotulo(QStringLiteral("Label_") + nombre, p);
    QLabel *v = valor(QStringLiteral("DBText_") + nombre, p);
    QFont f = v->font();
    f.setBold(true);
    v->setFont(f);
    grid->addWidget(*rotuloCreado, fila, columna);
    grid->addWidget(v, fila, columna + 1, 1, ancho);
    return v;
}

void VentanaDatosCompletos::construirFicha(const char *columnaNombre, std::initializer_list<const char *> columnas)
{
    m_columnaNombre = QLatin1String(columnaNombre);
    auto *lay = new QVBoxLayout(this);
    GroupBox_Datos = new QGroupBox(this);
    GroupBox_Datos->setObjectName(QStringLiteral("GroupBox_Datos"));
    auto *datos = new QVBoxLayout(GroupBox_Datos);
    DBText_Nombre = valor(QStringLiteral("DBText_") + QLatin1String(columnaNombre), GroupBox_Datos, true);
    QFont grande = DBText_Nombre->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.2);
    DBText_Nombre->setFont(grande);
    datos->addWidget(DBText_Nombre);

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    grid->setHorizontalSpacing(8);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    int i = 0;
    for (const char *c : columnas) {
        const QString col = QLatin1String(c);
        QLabel *r = nullptr;
        // Columns fill two per row, at grid columns 0 and 2, with columns 1 and 3 stretched for
        // the values. With five columns, item 4 lands at row 2, column 0, and the links then start
        // at row (5+1)/2 = 3.
        QLabel *v = par(grid, i / 2, (i % 2) * 2, col, &r);
        v->setWordWrap(true);
        valores.insert(col, v);
        rotulos.insert(col, r);
        m_columnasFicha << col;
        ++i;
    }
    const int fila = (i + 1) / 2;
    const auto enlace = [&](const QString &nombre, QLabel **rot, EnlaceDireccion **e, int f) {
        *rot = rotulo(QStringLiteral("Label_") + nombre, GroupBox_Datos);
        *e = new EnlaceDireccion(QStringLiteral("LinkLabel_") + nombre, GroupBox_Datos);
        connect(*e, &EnlaceDireccion::abrir, this, [this](const QString &d) {
            if (abrirDireccion)
                abrirDireccion(d);
        });
        grid->addWidget(*rot, f, 0);
        // Each link spans grid columns 1 to 3, the full width to the right of its caption.
        grid->addWidget(*e, f, 1, 1, 3);
    };
    enlace(QStringLiteral("EMail"), &Label_EMail, &LinkLabel_EMail, fila);
    enlace(QStringLiteral("Web"), &Label_Web, &LinkLabel_Web, fila + 1);
    datos->addLayout(grid);
    datos->addStretch();
    lay->addWidget(GroupBox_Datos, 1);
}

// Texts are matched by position to the order construirFicha recorded: one per column, then E-Mail,
// then Web. construirFicha must therefore have run first.
void VentanaDatosCompletos::rotularFicha(std::initializer_list<QString> textos)
{
    int i = 0;
    for (const QString &t : textos) {
        if (i < m_columnasFicha.size())
            rotulos.value(m_columnasFicha.at(i))->setText(t);
        else if (i == m_columnasFicha.size())
            Label_EMail->setText(t);
        else
            Label_Web->setText(t);
        ++i;
    }
}

void VentanaDatosCompletos::pintarFicha()
{
    // Values are looked up by column name, and a column missing from m_datos shows as empty. Each
    // link shows the address as typed and opens the form given by direccionCorreo or direccionWeb.
    DBText_Nombre->setText(m_datos.valores.value(m_columnaNombre));
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        it.value()->setText(m_datos.valores.value(it.key()));
    LinkLabel_EMail->setDireccion(m_datos.email, direccionCorreo(m_datos.email));
    LinkLabel_Web->setDireccion(m_datos.web, direccionWeb(m_datos.web));
}

void VentanaDatosCompletos::terminar()
{
    // The cast requires the window's layout to be a box layout, as construirFicha makes;
    // subclasses must set one before calling terminar.
    static_cast<QBoxLayout *>(layout())->addLayout(filaBotones({sBBPrevious, sBBNext}, {sBtnClose, sBtnAyuda}));
    listo(); // the texts, and with them the row (its per-language values)
}

void VentanaDatosCompletos::textosBotones(const QString &anterior, const QString &siguiente, const QString &salir,
                                          const QString &ayuda)
{
    sBBPrevious->setText(anterior);
    sBBNext->setText(siguiente);
    sBtnClose->setText(salir);
    sBtnAyuda->setText(ayuda);
}

void VentanaDatosCompletos::mostrar()
{
    // m_datos is cleared first, so a skipped or failed read does not leave the previous row on
    // show.
    m_datos = {};
    if (m_lista)
        protegido([&] { m_datos = leerDatosCompletos(*m_lista, m_tipo, idiomaActual()); });
    pintar();
    // Row 0 counts as first and n-1 as last. With n=3 and pos=2, Previous is on and Next is off.
    // Without data, pos is -1 and both buttons are disabled.
    const bool hay = m_datos.hay;
    const int n = hay ? m_lista->recordCount() : 0;
    const int pos = hay ? m_lista->recNo() : -1;
    sBBPrevious->setEnabled(pos > 0);
    sBBNext->setEnabled(pos >= 0 && pos < n - 1);
}

// On an inactive list the row is not moved, but the window is still redrawn.
void VentanaDatosCompletos::sBBPreviousClick()
{
    if (m_lista && m_lista->isActive())
        protegido([&] { m_lista->prior(); });
    mostrar();
}

void VentanaDatosCompletos::sBBNextClick()
{
    if (m_lista && m_lista->isActive())
        protegido([&] { m_lista->next(); });
    mostrar();
}

} // namespace tomeo
