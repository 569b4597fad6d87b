/*
 * Edits an author or editorial record. The constructor reads the element with leerAutEdi and
 * builds a grid of labelled fields: the name, the entry date, the country list, the kind's text
 * fields from a Campo table, and for authors the birth and death years. mostrar then fills in the
 * stored values, and every field is connected to campoCambiado. modificar gathers the fields into
 * a CambiosAutEdi, calls modificarAutEdi with a progress callback, handles refusals and keeps a
 * saved result in m_resultado. abrirModificarAutEdi runs the window and, after a saved change,
 * re-queries or rebuilds the book list and returns to the title that was current.
 */
#include "authors/ui/U_ModifAutEdi.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/ListasEntorno.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/Lecturas.h"
#include "kit/Avisos.h"
#include "kit/Botones.h"
#include "kit/CampoNumero.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "languages/Idioma.h"
#include "search/BusquedaAvanzada.h"
#include "statistics/Estadisticas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>
#include <stdexcept>

namespace tomeo {

namespace {

// A text field of the kind: its control, the column it is saved in, its label,
// and where its value travels.
struct Campo
{
    // objeto is the field's object name, columna is the table column whose width limits it, and
    // rotulo is the label text before translation.
    const char *objeto, *columna, *rotulo;
    // With these member pointers, mostrar reads and modificar writes each field through one loop
    // instead of code per field.
    QString AutEdi::*valor;
    QString CambiosAutEdi::*cambio;
};

// The row order here is also the order of Textos and of the labels after the country, and every
// loop indexes them by the same position. QT_TRANSLATE_NOOP uses the class context, so
// tr(c.rotulo) in retexto finds the translation.
constexpr Campo kCamposAutor[] = {
    {"DBEdit_ApCorrAut", "APCORREOS", QT_TRANSLATE_NOOP("tomeo::TF_ModifAutEdi", "Ap. de correos:"), &AutEdi::apCorreos, &CambiosAutEdi::apCorreos},
    {"DBEdit_WebAut", "WEBAUTOR", QT_TRANSLATE_NOOP("tomeo::TF_ModifAutEdi", "Web site:"), &AutEdi::web, &CambiosAutEdi::web},
    {"DBEdit_EMailAut", "EMAILAUTOR", QT_TRANSLATE_NOOP("tomeo::TF_ModifAutEdi", "E-Mail:"), &AutEdi::email, &CambiosAutEdi::email},
};
constexpr Campo kCamposEditorial[] = {
    {"DBEdit_CiudadEdi", "CIUDAD", QT_TRANSLATE_NOOP("tomeo::TF_ModifAutEdi", "Ciudad:"), &AutEdi::ciudad, &CambiosAutEdi::ciudad},
    {"DBEdit_ApCorrEdi", "APCORREOS", QT_TRANSLATE_NOOP("tomeo::TF_ModifAutEdi", "Ap. de correos:"), &AutEdi::apCorreos, &CambiosAutEdi::apCorreos},
    {"DBEdit_DirEdi", "DIRECCION", QT_TRANSLATE_NOOP("tomeo::TF_ModifAutEdi", "Dirección:"), &AutEdi::direccion, &CambiosAutEdi::direccion},
    {"DBEdit_TelEdi", "TELEFONO", QT_TRANSLATE_NOOP("tomeo::TF_ModifAutEdi", "Teléfono:"), &AutEdi::telefono, &CambiosAutEdi::telefono},
    {"DBEdit_CPEdi", "CODPOSTAL", QT_TRANSLATE_NOOP("tomeo::TF_ModifAutEdi", "Código postal:"), &AutEdi::codPostal, &CambiosAutEdi::codPostal},
    {"DBEdit_WebEdi", "WEBEDITOR", QT_TRANSLATE_NOOP("tomeo::TF_ModifAutEdi", "Web site:"), &AutEdi::web, &CambiosAutEdi::web},
    {"DBEdit_EMailEdi", "EMAILEDITOR", QT_TRANSLATE_NOOP("tomeo::TF_ModifAutEdi", "E-Mail:"), &AutEdi::email, &CambiosAutEdi::email},
};

// Returns a copy of the kind's table. Any other kind throws.
QList<Campo> campos(TipoElemento t)
{
    if (t == TipoElemento::Autores)
        return {std::begin(kCamposAutor), std::end(kCamposAutor)};
    if (t == TipoElemento::Editoriales)
        return {std::begin(kCamposEditorial), std::end(kCamposEditorial)};
    throw std::invalid_argument("not an author or editorial");
}

// Same as the delete windows' helper, except that labels here are not centred.
QLabel *linea(QWidget *parent, QVBoxLayout *lay, const char *name, bool destacada = false)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    if (destacada) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    lay->addWidget(l);
    return l;
}

} // namespace

TF_ModifAutEdi::TF_ModifAutEdi(Catalogue &cat, TipoElemento tipo, int numero, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_tipo(tipo)
{
    // Called first, so a wrong kind throws before anything is built.
    const QList<Campo> lista = campos(tipo);
    const QString tabla = QLatin1String(descriptor(tipo).tabla);
    // Suffix added to some object names, so the two kinds' controls have different names.
    const QString ab = autores() ? QStringLiteral("Aut") : QStringLiteral("Edi");
    setObjectName(QStringLiteral("TF_ModifAutEdi"));
    if (autores())
        setAyuda(QStringLiteral("Modificar autor.htm"), QStringLiteral("Modify data of author.htm"));
    else
        setAyuda(QStringLiteral("Modificar editorial.htm"), QStringLiteral("Modify data of editorial.htm"));
    // When this read fails or finds nothing, the numero > 0 checks below and in campoCambiado and
    // modificar keep editing disabled.
    protegido([&] { m_elem = leerAutEdi(cat, tipo, numero); });

    auto *col = new QVBoxLayout(this);
    Label_Banner = linea(this, col, "Label_Banner", true);
    Label_Nota = linea(this, col, "Label_Nota");

    Panel = new QWidget(this);
    Panel->setObjectName(autores() ? QStringLiteral("Pnl_Aut") : QStringLiteral("Pnl_Edi"));
    auto *grid = new QGridLayout(Panel);
    grid->setContentsMargins(0, 0, 0, 0);
    col->addWidget(Panel);
    int fila = 0;
    // Each field gets a label row, and the labels are stored in m_rotulos in creation order.
    // retexto and modificar find labels by that position.
    auto poner = [&](QWidget *campo) {
        auto *rotulo = new QLabel(Panel);
        rotulo->setBuddy(campo);
        m_rotulos << rotulo;
        grid->addWidget(rotulo, fila, 0);
        grid->addWidget(campo, fila, 1);
        ++fila;
    };

    Edit_Nombre = new QLineEdit(Panel);
    Edit_Nombre->setObjectName(autores() ? QStringLiteral("DBEdit_NomAutor") : QStringLiteral("DBEdit_NomEditorial"));
    // 40 is used if the name width cannot be read.
    int ancho = 40;
    protegido([&] { ancho = autores() ? anchoNombreAutor(cat) : anchoNombreEditorial(cat); });
    limitarCampo(Edit_Nombre, ancho);
    Edit_Nombre->setMinimumWidth(340);
    poner(Edit_Nombre);

    DateEdit_Entrada = new QDateEdit(Panel);
    DateEdit_Entrada->setObjectName(QStringLiteral("DateEdit_Entrada") + ab);
    DateEdit_Entrada->setCalendarPopup(true);
    DateEdit_Entrada->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    poner(DateEdit_Entrada);

    Lookup_Pais = new QComboBox(Panel);
    Lookup_Pais->setObjectName(QStringLiteral("sDBLookupComPais") + ab);
    // Lets eventFilter turn the clearing keys into "no country".
    Lookup_Pais->installEventFilter(this);
    poner(Lookup_Pais);

    for (const Campo &c : lista) {
        auto *e = new QLineEdit(Panel);
        e->setObjectName(QLatin1String(c.objeto));
        int w = 50;
        // Each field is limited to its column's width, with 50 if reading that width fails.
        protegido([&] { w = anchoColumna(cat.conexion(), tabla, QLatin1String(c.columna), 50); });
        limitarCampo(e, w);
        Textos << e;
        poner(e);
    }
    if (autores()) {
        // Accepts years from 0 to 9999; mostrar treats 0 or less as empty.
        DBEdit_AnoNac = new TCampoNumero(0, 9999, Panel);
        DBEdit_AnoNac->setObjectName(QStringLiteral("DBEdit_AnoNacAut"));
        DBEdit_AnoFal = new TCampoNumero(0, 9999, Panel);
        DBEdit_AnoFal->setObjectName(QStringLiteral("DBEdit_AnoFalAut"));
        poner(DBEdit_AnoNac);
        poner(DBEdit_AnoFal);
    }

    // Covers the fields while the titles are rewritten.
    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto *lp = new QVBoxLayout(Panel4);
    lp->setContentsMargins(0, 0, 0, 0);
    Label_Modificando = linea(Panel4, lp, "Label_Modificando", true);
    Label_Espere = linea(Panel4, lp, "Label_Espere");
    Label_Duracion = linea(Panel4, lp, "Label_Duracion");
    sGaugeModAutEdi = new QProgressBar(Panel4);
    sGaugeModAutEdi->setObjectName(QStringLiteral("sGaugeModAutEdi"));
    sGaugeModAutEdi->setRange(0, 0);
    lp->addWidget(sGaugeModAutEdi);
    col->addWidget(Panel4);
    Panel4->hide();

    BB_Modificar = botonVentana(this, autores() ? "BB_ModificarAut" : "BB_ModificarEdi", true);
    BB_Cancelar = botonVentana(this, autores() ? "BB_CancelarAut" : "BB_CancelarEdi");
    BB_Ayuda = botonVentana(this, autores() ? "BB_AyudaAut" : "BB_AyudaEdi");
    col->addLayout(filaBotones({BB_Ayuda}, {BB_Modificar, BB_Cancelar}));
    connect(BB_Modificar, &QPushButton::clicked, this, &TF_ModifAutEdi::modificar);
    connect(BB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);

    listo(); // the texts, and the countries in the interface language
    // mostrar runs after listo, so the country list is already filled when it looks up the stored
    // country. The change signals are connected afterwards, so loading the values does not enable
    // "Modificar".
    mostrar();
    // "Modificar" waits for a change, and for a name.
    connect(Edit_Nombre, &QLineEdit::textChanged, this, &TF_ModifAutEdi::campoCambiado);
    connect(DateEdit_Entrada, &QDateEdit::dateChanged, this, &TF_ModifAutEdi::campoCambiado);
    connect(Lookup_Pais, &QComboBox::currentIndexChanged, this, &TF_ModifAutEdi::campoCambiado);
    for (QLineEdit *e : std::as_const(Textos))
        connect(e, &QLineEdit::textChanged, this, &TF_ModifAutEdi::campoCambiado);
    if (DBEdit_AnoNac) {
        connect(DBEdit_AnoNac, &QLineEdit::textChanged, this, &TF_ModifAutEdi::campoCambiado);
        connect(DBEdit_AnoFal, &QLineEdit::textChanged, this, &TF_ModifAutEdi::campoCambiado);
    }
    // An element gone meanwhile leaves only the way out.
    Panel->setEnabled(m_elem.numero > 0);
    adjustSize();
}

void TF_ModifAutEdi::retexto()
{
    const QString cabecera = autores() ? tr("Modificar datos del autor: ") : tr("Modificar datos de la editorial: ");
    // The title shows the stored number and name, not the edited ones.
    setWindowTitle(cabecera + QString::number(m_elem.numero) + QStringLiteral(" - ") + m_elem.nombre);
    Label_Banner->setText(autores() ? tr(" Modificar datos de autor ") : tr(" Modificar datos de editorial "));
    Label_Nota->setText(autores() ? tr("No se pueden modificar algunos datos de un autor: Número de autor, número de libros que "
                                       "tiene el autor, fecha de último contacto etc., son asignados internamente por Tomeo.")
                                  : tr("No se pueden modificar algunos datos de una editorial: Número de editorial, número de "
                                       "títulos que contiene la editorial, o fecha de último contacto son asignados "
                                       "internamente por Tomeo."));
    // Labels are filled by position: name, date, country, the kind's fields, then the years. An
    // editorial gets 3 + 7 = 10 labels, an author 3 + 3 + 2 = 8.
    int i = 0;
    m_rotulos[i++]->setText(autores() ? tr("Autor:") : tr("Editorial:"));
    m_rotulos[i++]->setText(tr("Fecha de alta:"));
    m_rotulos[i++]->setText(tr("País:"));
    for (const Campo &c : campos(m_tipo))
        m_rotulos[i++]->setText(tr(c.rotulo));
    if (autores()) {
        m_rotulos[i++]->setText(tr("Año de nacimiento:"));
        m_rotulos[i++]->setText(tr("Año de fallecimiento:"));
    }
    Label_Modificando->setText(tr("Modificando..."));
    Label_Espere->setText(autores() ? tr("Espere por favor, Tomeo está modificando datos de autor...")
                                    : tr("Espere por favor, Tomeo está modificando datos de editorial..."));
    Label_Duracion->setText(tr("La duración de este proceso dependerá del volúmen de su biblioteca"));
    BB_Modificar->setText(tr("Modificar"));
    BB_Cancelar->setText(tr("Salir sin cambios"));
    BB_Ayuda->setText(tr("Ayuda"));
    // The list is reloaded on every retexto, so country names follow the interface language.
    cargarPaises();
}

// The countries by their name in the interface language, keyed by the Castilian one.
void TF_ModifAutEdi::cargarPaises()
{
    // Keeps the choice across reloads. On the first fill the list is empty, so the stored country
    // is used; after that the selected key is used.
    const QString elegido = Lookup_Pais->count() ? Lookup_Pais->currentData().toString() : m_elem.paisCas;
    // Blocks currentIndexChanged, so reloading the list does not call campoCambiado.
    const QSignalBlocker b(Lookup_Pais);
    Lookup_Pais->clear();
    // Index 0 is the empty entry, meaning no country.
    Lookup_Pais->addItem(QString(), QString());
    protegido([&] {
        for (const auto &[nombre, clave] : nombresDeLista(m_cat.conexion(), TipoElemento::Paises, idiomaActual()))
            Lookup_Pais->addItem(nombre, clave);
    });
    // A key that is not in the list falls back to the empty entry.
    const int i = elegido.isEmpty() ? 0 : Lookup_Pais->findData(elegido);
    Lookup_Pais->setCurrentIndex(i < 0 ? 0 : i);
}

// The element's values as stored; "Modificar" off until something changes.
void TF_ModifAutEdi::mostrar()
{
    Edit_Nombre->setText(m_elem.nombre);
    // An invalid stored date is shown as today.
    DateEdit_Entrada->setDate(m_elem.fechaAlta.isValid() ? m_elem.fechaAlta : QDate::currentDate());
    const int i = m_elem.paisCas.isEmpty() ? 0 : Lookup_Pais->findData(m_elem.paisCas);
    Lookup_Pais->setCurrentIndex(i < 0 ? 0 : i);
    const QList<Campo> lista = campos(m_tipo);
    for (int k = 0; k < lista.size(); ++k)
        Textos[k]->setText(m_elem.*(lista[k].valor));
    if (DBEdit_AnoNac) {
        // 0 or less means no year, so the field is cleared instead of showing 0.
        if (m_elem.anoNacimiento > 0)
            DBEdit_AnoNac->setValue(m_elem.anoNacimiento);
        else
            DBEdit_AnoNac->clear();
        if (m_elem.anoFallecimiento > 0)
            DBEdit_AnoFal->setValue(m_elem.anoFallecimiento);
        else
            DBEdit_AnoFal->clear();
    }
    BB_Modificar->setEnabled(false);
    Edit_Nombre->setFocus();
}

// Any edit enables the button, even one that restores the stored value. It needs an existing
// element and a non-empty name.
void TF_ModifAutEdi::campoCambiado() { BB_Modificar->setEnabled(m_elem.numero > 0 && !Edit_Nombre->text().isEmpty()); }

void TF_ModifAutEdi::modificar()
{
    if (m_elem.numero <= 0 || Edit_Nombre->text().isEmpty())
        return;
    // The years are checked before anything is written. The second-last label is the birth year
    // and the last is the death year, which holds because for authors the years are placed last.
    if (DBEdit_AnoNac && (!DBEdit_AnoNac->comprobar(this, windowTitle(), m_rotulos.value(m_rotulos.size() - 2)->text())
                          || !DBEdit_AnoFal->comprobar(this, windowTitle(), m_rotulos.last()->text())))
        return;
    // The normalized name is written back to the field, so the user sees what will be saved.
    Edit_Nombre->setText(NormalizarNombre(Edit_Nombre->text()));
    // Starts from the stored values, so anything this window does not show keeps its value.
    CambiosAutEdi c = cambiosAutEdi(m_elem);
    c.nombre = Edit_Nombre->text();
    // The empty entry at index 0 saves no country.
    c.paisCas = Lookup_Pais->currentIndex() > 0 ? Lookup_Pais->currentData().toString() : QString();
    c.fechaAlta = DateEdit_Entrada->date();
    const QList<Campo> lista = campos(m_tipo);
    for (int k = 0; k < lista.size(); ++k)
        c.*(lista[k].cambio) = Textos[k]->text();
    if (DBEdit_AnoNac) {
        c.anoNacimiento = static_cast<int>(DBEdit_AnoNac->value());
        c.anoFallecimiento = static_cast<int>(DBEdit_AnoFal->value());
    }
    // Only a change of name or entry date shows the progress panel. Other changes are saved
    // without it.
    const bool largo = c.nombre != m_elem.nombre || c.fechaAlta != m_elem.fechaAlta;
    Panel4->setVisible(largo);
    BB_Modificar->setEnabled(false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ResultadoModifAutEdi r;
    bool ok = false;
    // An invalid_argument that reaches this point is handled here instead of by protegido's
    // message.
    try {
        ok = protegido([&] {
            AvanceScope avance([this](int filas) {
                // The first callback switches the bar from busy mode to a 0..1000 range.
                if (sGaugeModAutEdi->maximum() == 0)
                    sGaugeModAutEdi->setRange(0, 1000);
                // Advances by filas / 100 + 1 and wraps modulo 1001. For example, value 500 with
                // filas 250 becomes 503, and 1000 plus a step of 1 wraps to 0.
                sGaugeModAutEdi->setValue((sGaugeModAutEdi->value() + filas / 100 + 1) % (sGaugeModAutEdi->maximum() + 1));
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
            r = modificarAutEdi(m_cat, m_tipo, m_elem.numero, c);
        }, tr("La operación no se ha realizado; el catálogo queda como estaba."));
    } catch (const std::invalid_argument &) {
        // The name is checked first, then the date, then the country.
        if (c.fechaAlta > QDate::currentDate()) {
            // A future date resets the field to the stored date, or to today, and puts the focus
            // there.
            ui::information(this, tr("Fecha no válida"), tr("La fecha límite es el día de hoy"));
            DateEdit_Entrada->setDate(m_elem.fechaAlta.isValid() ? m_elem.fechaAlta : QDate::currentDate());
            DateEdit_Entrada->setFocus();
        } else {
            // The element or the country went meanwhile: the lists show them as they are now.
            ui::rechazo(this, tituloErrores(), std::current_exception(),
                        tr("La operación no se ha realizado; el catálogo queda como estaba."));
            // Reloads the countries, so one deleted meanwhile disappears from the list.
            cargarPaises();
        }
    }
    Panel4->hide();
    // ok is still false after a failure or a caught invalid_argument. The button state is worked
    // out again so the user can retry.
    if (!ok) {
        campoCambiado();
        return;
    }
    if (!r.grabado()) {
        // The old name back; the rest of the changes stay for another try.
        avisoElemento(this, m_tipo, r.situacion(), r.nombre);
        Edit_Nombre->setText(m_elem.nombre);
        BB_Modificar->setEnabled(false);
        Edit_Nombre->setFocus();
        return;
    }
    // Kept so that resultado() returns it after ejecutar.
    m_resultado = r;
    accept();
}

// Escape, Delete and Backspace on the country list clear the chosen country.
bool TF_ModifAutEdi::eventFilter(QObject *o, QEvent *e)
{
    if (o == Lookup_Pais && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Escape || k == Qt::Key_Delete || k == Qt::Key_Backspace) {
            Lookup_Pais->setCurrentIndex(0);
            // Returning true stops the key here, so Escape does not also reach the window.
            return true;
        }
    }
    return VentanaBase::eventFilter(o, e);
}

std::optional<EstadoBusqueda> abrirModificarAutEdi(QWidget *parent, Catalogue &cat, ListasEntorno *listas, TipoElemento tipo,
                                                   int numero, const EstadoBusqueda *busquedaLibros)
{
    // The current title number is read before the window runs, so the row can be found again after
    // the list changes. It stays invalid when there is no active dataset or no current row.
    Dataset *libros = cat.DM_TitAnd_PUIP ? cat.DM_TitAnd_PUIP->Q_TITULOS : nullptr;
    const QVariant numTit = libros && libros->isActive() && libros->recNo() >= 0 ? libros->value("NUMTIT") : QVariant();
    ResultadoModifAutEdi r;
    {
        // Scoped so the window is destroyed before the lists are refreshed.
        TF_ModifAutEdi w(cat, tipo, numero, parent);
        w.ejecutar();
        r = w.resultado();
    }
    // Nothing was saved, or there are no lists: nothing is refreshed and the caller keeps its
    // search.
    if (!r.grabado() || !listas)
        return std::nullopt;
    std::optional<EstadoBusqueda> nueva;
    ui::protegido(parent, QStringLiteral("Tomeo"), [&] {
        EstadoBusqueda e = busquedaLibros ? *busquedaLibros : EstadoBusqueda{};
        // The search is rewritten only for a rename while a book search is active and its state
        // was given, and only when renombrarEnBusqueda succeeds.
        if (r.renombrado() && listas->busquedaActiva() && busquedaLibros && renombrarEnBusqueda(e, tipo, r.anterior, r.nombre)) {
            const ConsultaBusqueda q = construirBusqueda(e, QDate::currentDate());
            if (q.valida()) {
                // The rebuilt query is applied and its state is returned, so the caller can adopt
                // it.
                listas->setBusquedaLibros(q.lineas, q.params);
                nueva = e;
            }
        }
        // In any other case the book list is rebuilt and nullopt is returned.
        if (!nueva)
            listas->reconstruirLibrosTrasEdicion();
        // Moves back to the title that was current before editing.
        if (numTit.isValid())
            libros->locate(QStringLiteral("NUMTIT"), numTit);
    });
    return nueva;
}

} // namespace tomeo
