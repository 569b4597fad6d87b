/*
 * Builds and runs the window that adds one author or one editorial to the catalogue. The
 * constructor lays out a single form whose extra text fields, captions and row order depend on the
 * kind, and it limits each entry to the width its column has in the catalogue. retexto captions
 * everything in the interface language and reloads the countries, keeping the chosen one by its
 * Castilian key. grabar gathers the fields and passes them to altaAutor or altaEditorial, and
 * turns a database failure, a rejected input or a refused name into a message. After a successful
 * save it reports the result and starts a fresh entry.
 */
#include "authors/ui/U_AddAutLib.h"
#include "kit/Botones.h"

#include "authors/AltasReferencia.h"
#include "authors/ui/U_NewCountry.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Lecturas.h"
#include "kit/Avisos.h"
#include "kit/CampoNumero.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "kit/NotasConContador.h"
#include "languages/Idioma.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

namespace {

// A text field of the kind: its control, the column it is saved in.
struct Campo
{
    // objeto is the control's object name, the one texto() later searches Textos for; columna is
    // the column of the kind's table whose width limits that field.
    const char *objeto, *columna;
};

// Order matters here: Textos[i] and m_rotulos[i] are built in array order, and retexto captions
// them by index, so index 0 must stay the e-mail and index 1 the web for both kinds.
constexpr Campo kCamposAutor[] = {{"DBEdit_EMailAutor", "EMAILAUTOR"}, {"DBEdit_WebAutor", "WEBAUTOR"}};
// The constructor places indices 0 to 2 above the country row and the rest below it, and retexto
// captions indices 2 to 5 as address, postal code, city and telephone, so reordering these entries
// would mislabel the fields.
constexpr Campo kCamposEditorial[] = {{"DBEdit_EMailEditor", "EMAILEDITOR"}, {"DBEdit_WebEditor", "WEBEDITOR"},
                                      {"DBEdit_DirEditor", "DIRECCION"},     {"DBEdit_CPEditor", "CODPOSTAL"},
                                      {"DBEdit_CiuEditor", "CIUDAD"},        {"DBEdit_TelEditor", "TELEFONO"}};

// Supplies the ending of the object names, so one layout serves both kinds; any other kind throws.
const char *sufijo(TipoElemento t)
{
    if (t == TipoElemento::Autores)
        return "Autor";
    if (t == TipoElemento::Editoriales)
        return "Editor";
    throw std::invalid_argument("not an author or editorial");
}

// botonVentana takes a C string, and the pointer from qPrintable lives only until the end of this
// call's full expression.
QPushButton *boton(QWidget *parent, const QString &nombre) { return botonVentana(parent, qPrintable(nombre)); }

} // namespace

VentanaAutorEditorial::VentanaAutorEditorial(TipoElemento tipo, Catalogue &cat, QWidget *parent)
    : VentanaAlta(tipo, parent), m_cat(cat)
{
    // sufijo runs before any widget of the form is created, so a wrong kind throws before the form
    // exists.
    const QString suf = QLatin1String(sufijo(tipo));
    const QString tabla = QLatin1String(descriptor(tipo).tabla);
    setObjectName(autores() ? QStringLiteral("TF_AddAutLib") : QStringLiteral("TF_AddEdiLib"));
    if (autores())
        setAyuda(QStringLiteral("Nuevo autor.htm"), QStringLiteral("New author.htm"));
    else
        setAyuda(QStringLiteral("Nueva editorial.htm"), QStringLiteral("New editorial.htm"));

    auto *col = new QVBoxLayout(this);
    Label_Banner = new QLabel(this);
    Label_Banner->setObjectName(QStringLiteral("Label_Banner"));
    QFont f = Label_Banner->font();
    f.setBold(true);
    Label_Banner->setFont(f);
    col->addWidget(Label_Banner);
    auto *grid = new QGridLayout;
    col->addLayout(grid);
    int fila = 0;
    auto poner = [&](QLabel *rotulo, QWidget *campo) {
        rotulo->setBuddy(campo);
        grid->addWidget(rotulo, fila, 0, Qt::AlignTop);
        grid->addWidget(campo, fila, 1);
        ++fila;
    };

    // The name: what the window saves is cut to the narrowest column holding it.
    Label_Nombre = new QLabel(this);
    Edit_Nombre = new QLineEdit(this);
    Edit_Nombre->setObjectName(QStringLiteral("Edit_Nom") + suf);
    int ancho = 40;
    // If the lambda that protegido runs does not complete, the name stays limited to 40
    // characters.
    protegido([&] { ancho = autores() ? anchoNombreAutor(cat) : anchoNombreEditorial(cat); });
    limitarCampo(Edit_Nombre, ancho);
    Edit_Nombre->setMinimumWidth(360);
    poner(Label_Nombre, Edit_Nombre);

    Label_Pais = new QLabel(this);
    DBLookupC_Pais = new QComboBox(this);
    DBLookupC_Pais->setObjectName(QStringLiteral("DBLookupC_Pais") + suf);
    // Lets eventFilter clear the chosen country from the keyboard.
    DBLookupC_Pais->installEventFilter(this);
    BtnNuevoPais = boton(this, QStringLiteral("BtnNuevoPais"));
    auto *filaPais = new QWidget(this);
    auto *lp = new QHBoxLayout(filaPais);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(DBLookupC_Pais, 1);
    lp->addWidget(BtnNuevoPais);

    // Creates one line edit and one label for each Campo, so each field lines up by index with its
    // caption.
    for (const Campo &c : autores() ? QList<Campo>(std::begin(kCamposAutor), std::end(kCamposAutor))
                                    : QList<Campo>(std::begin(kCamposEditorial), std::end(kCamposEditorial))) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(c.objeto));
        limitarCampo(e, anchoColumna(cat.conexion(), tabla, QLatin1String(c.columna), 50));
        Textos << e;
        m_rotulos << new QLabel(this);
    }
    // In the order of the screen: authors name, country, e-mail, web, years;
    // editorials name, e-mail, web, address, country, postal code, city, telephone.
    if (autores()) {
        poner(Label_Pais, filaPais);
        poner(m_rotulos[0], Textos[0]);
        poner(m_rotulos[1], Textos[1]);
        m_rotuloNac = new QLabel(this);
        m_rotuloFal = new QLabel(this);
        DBEdit_AnoNac = new TCampoNumero(0, 9999, this);
        DBEdit_AnoNac->setObjectName(QStringLiteral("DBEdit_AnoNacAutor"));
        DBEdit_AnoFal = new TCampoNumero(0, 9999, this);
        DBEdit_AnoFal->setObjectName(QStringLiteral("DBEdit_AnoFalAutor"));
        poner(m_rotuloNac, DBEdit_AnoNac);
        poner(m_rotuloFal, DBEdit_AnoFal);
    } else {
        // Editorial layout: e-mail, web and address come before the country, then postal code,
        // city and telephone, following kCamposEditorial.
        for (int i = 0; i < 3; ++i)
            poner(m_rotulos[i], Textos[i]);
        poner(Label_Pais, filaPais);
        for (int i = 3; i < Textos.size(); ++i)
            poner(m_rotulos[i], Textos[i]);
    }

    Label_Fecha = new QLabel(this);
    DTP_FechIng = new QDateEdit(this);
    DTP_FechIng->setObjectName(autores() ? QStringLiteral("DTP_FechIngAut") : QStringLiteral("DTP_FechIngEdi"));
    DTP_FechIng->setCalendarPopup(true);
    DTP_FechIng->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto *filaFecha = new QWidget(this);
    auto *lf = new QHBoxLayout(filaFecha);
    lf->setContentsMargins(0, 0, 0, 0);
    lf->addWidget(DTP_FechIng);
    lf->addStretch(1);
    poner(Label_Fecha, filaFecha);
    // poner made the wrapper row the label's buddy; pointing it at the date edit itself makes the
    // label's shortcut reach the editable control.
    Label_Fecha->setBuddy(DTP_FechIng);

    Label_Notas = new QLabel(this);
    int anchoNotas = 255;
    protegido([&] { anchoNotas = anchoColumna(cat.conexion(), tabla, QStringLiteral("NOTAS"), 255); });
    Notas = new NotasConContador(anchoNotas, QStringLiteral("DBMemo_Notas") + suf, suf, this);
    poner(Label_Notas, Notas);
    // Same as for the date: the buddy is the memo inside the notes widget, not the widget around
    // it.
    Label_Notas->setBuddy(Notas->memo());

    col->addWidget(Label_Grabado);

    SB_Grabar = boton(this, QStringLiteral("SB_Grabar") + suf);
    SB_Cancelar = boton(this, QStringLiteral("SB_Cancelar") + suf);
    BB_Terminar = botonVentana(this, "BB_Terminar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({SB_Grabar, SB_Cancelar}, {BB_Terminar, BB_Ayuda}));

    connect(Edit_Nombre, &QLineEdit::textChanged, this, &VentanaAutorEditorial::nombreCambiado);
    connect(SB_Grabar, &QPushButton::clicked, this, &VentanaAutorEditorial::grabar);
    connect(SB_Cancelar, &QPushButton::clicked, this, &VentanaAutorEditorial::cancelar);
    connect(BtnNuevoPais, &QPushButton::clicked, this, &VentanaAutorEditorial::nuevoPais);
    connect(BB_Terminar, &QPushButton::clicked, this, &QDialog::accept);
    conectarAyuda(BB_Ayuda);

    // Starts with an empty name, today's date and the dependent controls disabled.
    nuevaEntrada();
    listo();
}

void VentanaAutorEditorial::retexto()
{
    if (autores()) {
        setWindowTitle(tr(" Añadir nuevo autor"));
        Label_Banner->setText(tr(" Añadir nuevo autor "));
        Label_Nombre->setText(tr("Nombre autor"));
        m_rotuloNac->setText(tr("Año Nacimiento"));
        m_rotuloFal->setText(tr("Año Fallecimiento"));
    } else {
        setWindowTitle(tr(" Añadir Nueva Editorial"));
        Label_Banner->setText(tr(" Añadir nueva editorial "));
        Label_Nombre->setText(tr("Nombre editorial"));
        m_rotulos[2]->setText(tr("Dirección"));
        m_rotulos[3]->setText(tr("Código postal"));
        m_rotulos[4]->setText(tr("Ciudad"));
        m_rotulos[5]->setText(tr("Teléfono"));
    }
    m_rotulos[0]->setText(tr("E-Mail"));
    m_rotulos[1]->setText(tr("Web site"));
    Label_Pais->setText(tr("País"));
    Label_Fecha->setText(tr("Fecha de Alta"));
    Label_Notas->setText(tr(" Notas"));
    BtnNuevoPais->setText(tr("Nuevo País"));
    SB_Grabar->setText(tr("Grabar"));
    SB_Cancelar->setText(tr("Cancelar"));
    BB_Terminar->setText(tr("Salir"));
    BB_Ayuda->setText(tr("Ayuda"));
    retextoGrabado();
    // The countries go by their names in the interface language; read after the
    // title, which captions a failed reading.
    cargarPaises();
}

QLineEdit *VentanaAutorEditorial::texto(const char *objeto) const
{
    for (QLineEdit *e : Textos)
        if (e->objectName() == QLatin1String(objeto))
            return e;
    return nullptr;
}

// The countries by their name in the interface language; the item data is the
// Castilian name, which finds the same country again after a language switch.
void VentanaAutorEditorial::cargarPaises()
{
    // The Castilian key of the current choice is read before clearing, and signals are blocked
    // while the list is emptied and refilled.
    const QString elegido = DBLookupC_Pais->currentData().toString();
    const QSignalBlocker b(DBLookupC_Pais);
    DBLookupC_Pais->clear();
    DBLookupC_Pais->addItem(QString(), QString());
    protegido([&] {
        for (const auto &[nombre, clave] : nombresDeLista(m_cat.conexion(), TipoElemento::Paises, idiomaActual()))
            DBLookupC_Pais->addItem(nombre, clave);
    });
    // An empty key, or a key no longer in the list (findData gives -1), falls back to index 0, the
    // blank item that means no country.
    const int i = elegido.isEmpty() ? 0 : DBLookupC_Pais->findData(elegido);
    DBLookupC_Pais->setCurrentIndex(i < 0 ? 0 : i);
}

// Nothing but the name can be touched until it holds something.
void VentanaAutorEditorial::nombreCambiado()
{
    const bool hay = !Edit_Nombre->text().isEmpty();
    // BB_Terminar and BB_Ayuda are left out of this list, so exit and help stay usable while the
    // name is empty.
    QList<QWidget *> campos{SB_Grabar, SB_Cancelar, DBLookupC_Pais, BtnNuevoPais, DTP_FechIng, Notas};
    for (QLineEdit *e : std::as_const(Textos))
        campos << e;
    // Only authors have year fields; for editorials these pointers are not set, which this check
    // relies on.
    if (DBEdit_AnoNac)
        campos << DBEdit_AnoNac << DBEdit_AnoFal;
    for (QWidget *w : std::as_const(campos))
        w->setEnabled(hay);
}

void VentanaAutorEditorial::nuevaEntrada()
{
    Edit_Nombre->clear();
    for (QLineEdit *e : std::as_const(Textos))
        e->clear();
    if (DBEdit_AnoNac) {
        DBEdit_AnoNac->clear();
        DBEdit_AnoFal->clear();
    }
    // The chosen country is kept on purpose, so after a save the next entry starts with the same
    // country; only cancelar resets it.
    DTP_FechIng->setDate(QDate::currentDate());
    Notas->vaciar();
    // Called directly because clear() on a name that is already empty emits no textChanged, and
    // the controls still have to be disabled.
    nombreCambiado();
    Edit_Nombre->setFocus();
}

// Cancel drops the whole entry, the chosen country too.
void VentanaAutorEditorial::cancelar()
{
    DBLookupC_Pais->setCurrentIndex(0);
    nuevaEntrada();
}

void VentanaAutorEditorial::nuevoPais()
{
    // An empty result leaves the current choice; the check below skips index 0, the blank item.
    const QString nuevo = anadirPais(this, m_cat);
    cargarPaises();
    // The country just added is the one meant for this entry. Saved in all
    // seven columns, its name is the same in every language.
    if (!nuevo.isEmpty())
        if (const int i = DBLookupC_Pais->findText(nuevo, Qt::MatchExactly); i > 0)
            DBLookupC_Pais->setCurrentIndex(i);
}

// An empty name returns at once, although its button is normally disabled then; if comprobar on
// either year returns false, nothing is saved.
void VentanaAutorEditorial::grabar()
{
    if (Edit_Nombre->text().isEmpty())
        return;
    if (DBEdit_AnoNac && (!DBEdit_AnoNac->comprobar(this, windowTitle(), m_rotuloNac->text())
                          || !DBEdit_AnoFal->comprobar(this, windowTitle(), m_rotuloFal->text())))
        return;
    // The country as shown: the add finds its row by the interface language's column.
    const QString pais = DBLookupC_Pais->currentIndex() > 0 ? DBLookupC_Pais->currentText() : QString();
    // Every error message carries this context, because a failed add leaves the catalogue as it
    // was.
    const QString contexto = tr("La operación no se ha realizado; el catálogo queda como estaba.");
    ResultadoAlta r;
    try {
        if (autores()) {
            DatosAutor d;
            d.nombre = Edit_Nombre->text();
            d.pais = pais;
            d.email = texto("DBEdit_EMailAutor")->text();
            d.web = texto("DBEdit_WebAutor")->text();
            d.anoNacimiento = static_cast<int>(DBEdit_AnoNac->value());
            d.anoFallecimiento = static_cast<int>(DBEdit_AnoFal->value());
            d.fechaAlta = DTP_FechIng->date();
            d.notas = Notas->texto();
            // The country goes as displayed text, and an empty string means no country.
            r = altaAutor(m_cat, d);
        } else {
            DatosEditorial d;
            d.nombre = Edit_Nombre->text();
            d.pais = pais;
            d.email = texto("DBEdit_EMailEditor")->text();
            d.web = texto("DBEdit_WebEditor")->text();
            d.direccion = texto("DBEdit_DirEditor")->text();
            d.codPostal = texto("DBEdit_CPEditor")->text();
            d.ciudad = texto("DBEdit_CiuEditor")->text();
            d.telefono = texto("DBEdit_TelEditor")->text();
            d.fechaAlta = DTP_FechIng->date();
            d.notas = Notas->texto();
            r = altaEditorial(m_cat, d);
        }
    } catch (const DatabaseError &e) {
        errorCatalogo(e, contexto);
        Edit_Nombre->setFocus();
        return;
    } catch (const std::invalid_argument &) {
        // The add checks the name first, then the date, then the country.
        if (DTP_FechIng->date() > QDate::currentDate()) {
            ui::information(this, tr("Fecha no válida"), tr("La fecha límite es el día de hoy"));
            DTP_FechIng->setDate(QDate::currentDate());
            DTP_FechIng->setFocus();
        } else {
            // The country went meanwhile: the list shows them as they are now.
            ui::rechazo(this, tituloErrores(), std::current_exception(), contexto);
            // Otherwise the country is taken to be gone, so the list is rebuilt; the choice falls
            // back to the blank item if its key vanished.
            cargarPaises();
            DBLookupC_Pais->setFocus();
        }
        return;
    }
    // The situation is Repetido for a repeated name and Vacio otherwise, and r.nombre is the
    // normalised name; only the name field is cleared.
    if (!r.grabado()) {
        // The rest of the entry stays for the next try.
        avisoElemento(this, m_tipo, r.situacion(), r.nombre);
        Edit_Nombre->clear();
        Edit_Nombre->setFocus();
        return;
    }
    // grabado receives the saved name and its new number before the form is emptied for the next
    // element.
    grabado(r.nombre, r.numero);
    nuevaEntrada();
}

// Escape, Delete and Backspace on the country list clear the chosen country.
bool VentanaAutorEditorial::eventFilter(QObject *o, QEvent *e)
{
    // Returning true consumes the key, so the combo does not also act on it; every other event
    // goes to VentanaAlta.
    if (o == DBLookupC_Pais && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Escape || k == Qt::Key_Delete || k == Qt::Key_Backspace) {
            DBLookupC_Pais->setCurrentIndex(0);
            return true;
        }
    }
    return VentanaAlta::eventFilter(o, e);
}

// Opens the shared adding flow for the author kind.
QString anadirAutor(QWidget *parent, Catalogue &cat) { return anadirReferencia(parent, cat, TipoElemento::Autores); }

} // namespace tomeo
