/*
 * Builds and runs the modal window that modifies one book's stored data: its title, the editorial,
 * language, origin and location lookups, the ISBN, edition numbers, pages, price, entry date and,
 * on request, its authors. The constructor reads the book once into m_libro, fills the lookups
 * through cargarListas and connects each field to cambio, which sets m_tocado. actualizarEstado
 * works out from that flag, from the author choice in m_autores and from the book's container
 * flags which widgets are enabled and whether saving is allowed. BB_ModificarClick validates the
 * fields, asks about a duplicate title, writes a CambiosTitulo through modificarTitulo while a
 * progress panel runs, and abrirModificarTitulo then refreshes the caller's lists. m_cargando and
 * m_silencio keep construction and language changes from counting as user edits.
 */
#include "titles/ui/U_ModifTit.h"
#include "titles/ui/U_MostrarTitRep.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/DataModules.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/Lecturas.h"
#include "catalogue_db/ListasEntorno.h"
#include "catalogue_db/U_DMTitAndPUIP.h"
#include "kit/Avisos.h"
#include "kit/Botones.h"
#include "kit/CampoNumero.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "languages/Idioma.h"
#include "statistics/Estadisticas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

namespace {

// The pattern for both showing and parsing the entry date.
const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

QLabel *etiqueta(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// A non-editable combo, so the only possible choices are a list entry or no choice (index -1).
QComboBox *lookup(QWidget *parent, const char *name)
{
    auto *cb = new QComboBox(parent);
    cb->setObjectName(QLatin1String(name));
    cb->setEditable(false);
    cb->setMinimumContentsLength(24);
    cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return cb;
}

// decimales and maximo go straight to TCampoNumero; e.g. the price uses 2 decimals up to
// 99999999.99, and the year 0 decimals up to 9999.
TCampoNumero *numero(QWidget *parent, const char *name, int decimales, double maximo, double valor)
{
    auto *e = new TCampoNumero(decimales, maximo, parent);
    e->setObjectName(QLatin1String(name));
    if (valor > 0)
        e->setValue(valor); // 0 is "not given": the field stays empty
    return e;
}

QPushButton *boton(QWidget *parent, const char *name)
{
    QPushButton *b = botonVentana(parent, name);
    // Return in a field must not save by surprise.
    b->setAutoDefault(false);
    return b;
}

// The list's items, each with its key; the value the book holds is kept on show
// even when the list lacks it (a row written by another program), so that an
// untouched lookup never empties a column.
void rellenar(QComboBox *cb, const QList<std::pair<QString, QString>> &items, const QString &clave, const QString &texto)
{
    // Signals are blocked so that refilling does not reach cambio or actualizarEstado through
    // currentIndexChanged.
    const QSignalBlocker b(cb);
    cb->clear();
    for (const auto &[t, k] : items)
        cb->addItem(t, k);
    // E.g. key "X" missing from items is appended as the last entry, shown as texto (or as the key
    // when texto is empty), and chosen. An empty key leaves no choice (-1).
    int i = clave.isEmpty() ? -1 : cb->findData(clave);
    if (i < 0 && !clave.isEmpty()) {
        cb->addItem(texto.isEmpty() ? clave : texto, clave);
        i = cb->count() - 1;
    }
    cb->setCurrentIndex(i);
}

// The chosen key, stored as item data, rather than the text on show; an empty string when nothing
// is chosen.
QString valorLookup(const QComboBox *cb) { return cb->currentIndex() < 0 ? QString() : cb->currentData().toString(); }

// Truncating conversion, used only for the whole-number fields; the price keeps its double.
int entero(const TCampoNumero *e) { return static_cast<int>(e->value()); }

} // namespace

// ---------------------------------------------------------------------------
// Building

TF_ModifTit::TF_ModifTit(Catalogue &cat, int numTit, QWidget *parent) : VentanaBase(parent), m_cat(cat)
{
    setObjectName(QStringLiteral("TF_ModifTit"));
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/Modificar datos de libro.htm"),
             QStringLiteral("TomeoHelpIng.chm::/Modify data of book.htm"));
    // If the read fails, m_libro keeps its default values and the window still opens.
    protegido([&] { m_libro = leerTituloAModificar(cat, numTit); });
    const TituloAModificar &t = m_libro;

    int anchoTit = 60;
    // 60 stays as the title width when anchoTitulo fails.
    protegido([&] { anchoTit = anchoTitulo(cat); });
    const int anchoIsbn = anchoColumna(cat.conexion(), QStringLiteral("TITULOS"), QStringLiteral("ISBN"), 21);

    auto *col = new QVBoxLayout(this);
    Label_Cabecera = etiqueta(this, "Label_Cabecera");
    QFont negrita = Label_Cabecera->font();
    negrita.setBold(true);
    Label_Cabecera->setFont(negrita);
    col->addWidget(Label_Cabecera);

    auto *guia = new QFrame(this);
    guia->setObjectName(QStringLiteral("Pnl_Info"));
    guia->setFrameShape(QFrame::StyledPanel);
    auto *lg = new QVBoxLayout(guia);
    Label_Atencion = etiqueta(guia, "Label_Atencion");
    Label_Atencion->setFont(negrita);
    Label_Atencion->setWordWrap(true);
    Label_Info = etiqueta(guia, "Label_Info");
    Label_Info->setWordWrap(true);
    Label_Info->setTextFormat(Qt::PlainText);
    Label_NotaElementos = etiqueta(guia, "Label_NotaElementos");
    Label_NotaElementos->setWordWrap(true);
    lg->addWidget(Label_Atencion);
    lg->addWidget(Label_Info);
    lg->addWidget(Label_NotaElementos);
    col->addWidget(guia);

    auto *g = new QGridLayout;
    int row = 0;
    Label_Titulo = etiqueta(this, "Label_Titulo");
    DBEdit_Titulo = new QLineEdit(this);
    DBEdit_Titulo->setObjectName(QStringLiteral("DBEdit_Titulo"));
    limitarCampo(DBEdit_Titulo, anchoTit);
    DBEdit_Titulo->setText(t.titulo);
    g->addWidget(Label_Titulo, row, 0);
    g->addWidget(DBEdit_Titulo, row, 1, 1, 3);

    // Each lookup filters its own key presses through this window, so eventFilter can empty it on
    // Esc, Delete or Backspace.
    auto fila = [&](QLabel *&lab, const char *labName, QComboBox *&cb, const char *cbName, int c) {
        lab = etiqueta(this, labName);
        cb = lookup(this, cbName);
        cb->installEventFilter(this);
        g->addWidget(lab, row, c);
        g->addWidget(cb, row, c + 1);
    };
    ++row;
    fila(Label_Editorial, "Label_Editorial", sDBLookupComEdi, "sDBLookupComEdi", 0);
    fila(Label_Idioma, "Label_Idioma", sDBLookupComIdi, "sDBLookupComIdi", 2);
    ++row;
    fila(Label_Procedencia, "Label_Procedencia", sDBLookupComPro, "sDBLookupComPro", 0);
    fila(Label_Ubicacion, "Label_Ubicacion", sDBLookupComUbi, "sDBLookupComUbi", 2);

    ++row;
    Label_ISBN = etiqueta(this, "Label_ISBN");
    sDBEditISBN = new QLineEdit(this);
    sDBEditISBN->setObjectName(QStringLiteral("sDBEditISBN"));
    // Keystrokes in the ISBN field go through eventFilter, which maps or refuses characters.
    sDBEditISBN->installEventFilter(this);
    // Pasted text goes through the keystroke filter before the cut.
    limitarCampo(sDBEditISBN, anchoIsbn, filtrarIsbn);
    sDBEditISBN->setText(t.isbn);
    // Taken after setText, so it is what the field really holds and not t.isbn; BB_ModificarClick
    // sends an ISBN only when the text differs from this.
    m_isbnInicial = sDBEditISBN->text();
    Label_AnoEdi = etiqueta(this, "Label_AnoEdi");
    DBEdit_AnoEdi = numero(this, "DBEdit_AnoEdi", 0, 9999, t.anoEdicion);
    g->addWidget(Label_ISBN, row, 0);
    g->addWidget(sDBEditISBN, row, 1);
    g->addWidget(Label_AnoEdi, row, 2);
    g->addWidget(DBEdit_AnoEdi, row, 3);

    ++row;
    Label_NumEdi = etiqueta(this, "Label_NumEdi");
    DBEdit_NumEdi = numero(this, "DBEdit_NumEdi", 0, 999999, t.numEdicion);
    Label_Pag = etiqueta(this, "Label_Pag");
    DBEdit_Pag = numero(this, "DBEdit_Pag", 0, 999999, t.numPaginas);
    g->addWidget(Label_NumEdi, row, 0);
    g->addWidget(DBEdit_NumEdi, row, 1);
    g->addWidget(Label_Pag, row, 2);
    g->addWidget(DBEdit_Pag, row, 3);

    ++row;
    Label_Precio = etiqueta(this, "Label_Precio");
    CurrencyPrecio = numero(this, "CurrencyPrecio", 2, 99999999.99, t.precio);
    Label_Entrada = etiqueta(this, "Label_Entrada");
    DateEdit_Entrada = new QLineEdit(this);
    DateEdit_Entrada->setObjectName(QStringLiteral("DateEdit_Entrada"));
    DateEdit_Entrada->setInputMask(QStringLiteral("99/99/9999; "));
    if (t.fechaAlta.isValid())
        DateEdit_Entrada->setText(t.fechaAlta.toString(kFormatoFecha));
    g->addWidget(Label_Precio, row, 0);
    g->addWidget(CurrencyPrecio, row, 1);
    g->addWidget(Label_Entrada, row, 2);
    g->addWidget(DateEdit_Entrada, row, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    col->addLayout(g);

    // Authors
    sGB_Autores = new QGroupBox(this);
    sGB_Autores->setObjectName(QStringLiteral("sGB_Autores"));
    auto *ga = new QGridLayout(sGB_Autores);
    // Two empty items let index 0 be chosen now; retexto later names them "No Modificar" and
    // "Modificar".
    RadioG_ModifLibAutor = new TRadioGroup(QStringLiteral("RadioG_ModifLibAutor"), 2, sGB_Autores);
    RadioG_ModifLibAutor->setItems({QString(), QString()});
    RadioG_ModifLibAutor->setItemIndex(0);
    Label_NumAutores = etiqueta(sGB_Autores, "Label_NumAutores");
    sSpinEdit_NumAutores = new QSpinBox(sGB_Autores);
    sSpinEdit_NumAutores->setObjectName(QStringLiteral("sSpinEdit_NumAutores"));
    // The catalogue holds fifteen author slots; a container has one author.
    sSpinEdit_NumAutores->setRange(1, t.contenedor ? 1 : kMaxAutores);
    // Set after the range, and clamped: a book with no authors starts at 1, e.g. 0 authors gives
    // 1, and a container is held at 1 by its range.
    sSpinEdit_NumAutores->setValue(qBound(1, static_cast<int>(t.autores.size()), kMaxAutores));
    Label_Autor = etiqueta(sGB_Autores, "Label_Autor");
    sDBLookupComAut = lookup(sGB_Autores, "sDBLookupComAut");
    SB_AddAutLista = boton(sGB_Autores, "SB_AddAutLista");
    ListBoxAutores = new QListWidget(sGB_Autores);
    ListBoxAutores->setObjectName(QStringLiteral("ListBoxAutores"));
    ListBoxAutores->setMaximumHeight(110);
    SB_BorrarLista = boton(sGB_Autores, "SB_BorrarLista");
    Label_AutoresListos = etiqueta(sGB_Autores, "Label_AutoresListos");
    Label_AutoresListos->setFont(negrita);
    ga->addWidget(RadioG_ModifLibAutor, 0, 0, 1, 4);
    ga->addWidget(Label_NumAutores, 1, 0);
    ga->addWidget(sSpinEdit_NumAutores, 1, 1);
    ga->addWidget(Label_Autor, 2, 0);
    ga->addWidget(sDBLookupComAut, 2, 1, 1, 2);
    ga->addWidget(SB_AddAutLista, 2, 3);
    ga->addWidget(ListBoxAutores, 3, 1, 1, 2);
    ga->addWidget(SB_BorrarLista, 3, 3, Qt::AlignTop);
    ga->addWidget(Label_AutoresListos, 4, 0, 1, 4);
    ga->setColumnStretch(2, 1);
    col->addWidget(sGB_Autores);

    Panel_Progreso = new QWidget(this);
    Panel_Progreso->setObjectName(QStringLiteral("Panel_Progreso"));
    auto *lp = new QVBoxLayout(Panel_Progreso);
    lp->setContentsMargins(0, 0, 0, 0);
    Label_Modificando = etiqueta(Panel_Progreso, "Label_Modificando");
    Label_Modificando->setFont(negrita);
    Label_Espere = etiqueta(Panel_Progreso, "Label_Espere");
    Label_Duracion = etiqueta(Panel_Progreso, "Label_Duracion");
    Gauge = new QProgressBar(Panel_Progreso);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    // A range of 0 to 0 makes the bar a busy indicator until the progress callback in
    // BB_ModificarClick gives it a real range.
    Gauge->setRange(0, 0);
    for (QWidget *w : {static_cast<QWidget *>(Label_Modificando), static_cast<QWidget *>(Label_Espere),
                       static_cast<QWidget *>(Label_Duracion), static_cast<QWidget *>(Gauge)})
        lp->addWidget(w);
    col->addWidget(Panel_Progreso);
    // Shown only while a save is running.
    Panel_Progreso->hide();

    BB_Modificar = boton(this, "BB_Modificar");
    BB_Cancelar = boton(this, "BB_Cancelar");
    BB_Ayuda = boton(this, "BB_Ayuda");
    col->addLayout(filaBotones({BB_Ayuda}, {BB_Modificar, BB_Cancelar}));

    // m_cargando is still set at this point, so each lookup selects the book's own value.
    protegido([&] { cargarListas(); });

    connect(BB_Modificar, &QPushButton::clicked, this, &TF_ModifTit::BB_ModificarClick);
    connect(BB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);
    connect(DBEdit_Titulo, &QLineEdit::textChanged, this, &TF_ModifTit::cambio);
    for (QComboBox *cb : {sDBLookupComEdi, sDBLookupComIdi, sDBLookupComPro, sDBLookupComUbi})
        connect(cb, &QComboBox::currentIndexChanged, this, &TF_ModifTit::cambio);
    // The number fields are line edits, so their text changes count as edits like any other
    // field's.
    for (QLineEdit *e : {sDBEditISBN, static_cast<QLineEdit *>(DBEdit_AnoEdi), static_cast<QLineEdit *>(DBEdit_NumEdi),
                         static_cast<QLineEdit *>(DBEdit_Pag), static_cast<QLineEdit *>(CurrencyPrecio), DateEdit_Entrada})
        connect(e, &QLineEdit::textChanged, this, &TF_ModifTit::cambio);
    // Checked once the focus has moved on, never in the middle of the move: a box
    // asked then would eat the click that moved it.
    connect(DBEdit_AnoEdi, &QLineEdit::editingFinished, this, [this] {
        // A zero-delay single shot runs the check after the focus move has finished. isVisible
        // skips it once the window has closed.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                DBEdit_AnoEdiExit();
        });
    });
    connect(DateEdit_Entrada, &QLineEdit::editingFinished, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                DateEdit_EntradaExit();
        });
    });
    connect(RadioG_ModifLibAutor, &TRadioGroup::itemClicked, this, &TF_ModifTit::RadioG_ModifLibAutorClick);
    connect(sSpinEdit_NumAutores, &QSpinBox::valueChanged, this, [this] {
        // Another number of authors: the choice starts again.
        vaciarListaAutores();
        actualizarEstado();
    });
    connect(sDBLookupComAut, &QComboBox::currentIndexChanged, this, &TF_ModifTit::actualizarEstado);
    connect(SB_AddAutLista, &QPushButton::clicked, this, &TF_ModifTit::SB_AddAutListaClick);
    connect(SB_BorrarLista, &QPushButton::clicked, this, &TF_ModifTit::SB_BorrarListaClick);

    // From here on, signals from the fields count as user changes.
    m_cargando = false;
    listo();
    // The first enabling pass, before the user does anything.
    actualizarEstado();
    DBEdit_Titulo->setFocus();
}

void TF_ModifTit::cargarListas()
{
    Connection &c = m_cat.conexion();
    const int idi = idiomaActual();
    // The book's value while the window is being built; afterwards the choice on show.
    auto clave = [this](QComboBox *cb, const QString &delLibro) { return m_cargando ? delLibro : valorLookup(cb); };
    auto texto = [](QComboBox *cb) { return cb->currentIndex() < 0 ? QString() : cb->currentText(); };
    // The first stored author, or an empty key when the book has none.
    const QString autor = clave(sDBLookupComAut, m_libro.autores.value(0));
    rellenar(sDBLookupComAut, nombresDeLista(c, TipoElemento::Autores, idi), autor, autor);
    const QString edi = clave(sDBLookupComEdi, m_libro.editorial);
    rellenar(sDBLookupComEdi, nombresDeLista(c, TipoElemento::Editoriales, idi), edi, edi);
    // Languages are keyed by their Castilian name, whatever the interface shows.
    const QString idioma = clave(sDBLookupComIdi, m_libro.idiomaCas);
    // A language missing from the list keeps a readable name: the book's shown name while loading,
    // and the combo's current text on a later reload.
    rellenar(sDBLookupComIdi, nombresDeLista(c, TipoElemento::Idiomas, idi), idioma,
             m_cargando ? m_libro.idioma : texto(sDBLookupComIdi));
    const QString pro = clave(sDBLookupComPro, m_libro.procedencia);
    rellenar(sDBLookupComPro, nombresDeLista(c, TipoElemento::Procedencias, idi), pro, pro);
    const QString ubi = clave(sDBLookupComUbi, m_libro.ubicacion);
    rellenar(sDBLookupComUbi, nombresDeLista(c, TipoElemento::Ubicaciones, idi), ubi, ubi);
}

// ---------------------------------------------------------------------------
// Texts

void TF_ModifTit::retexto()
{
    // Uses the stored number and title, not the edited field, so the caption names the row being
    // changed.
    setWindowTitle(tr("Modificar datos del título: ") + QString::number(m_libro.numTit) + QStringLiteral(" - ") + m_libro.titulo);
    Label_Cabecera->setText(tr(" Modificar datos de libro "));
    if (m_libro.contenido) {
        Label_Atencion->setText(tr("Ha elejido modificar datos de un título que comparte volumen con otros títulos..."));
        Label_Info->setText(tr("Sólo puede modificar el título. Los datos de autor, editorial, etc. no pueden ser modificados. "
                               "Para modificar estos datos, seleccione el título del volúmen en que está contenido este "
                               "título, vaya a modificaciones y proceda. El volúmen es: ") +
                            m_libro.contenedorDe);
    } else {
        Label_Atencion->setText(tr("¡ATENCION! Para modificar un AUTOR, tenga en cuenta las siguientes consideraciones..."));
        Label_Info->setText(tr("En la zona de autores, pulse 'Modificar' para activar las opciones de modificación. "
                               "Seleccione el número de autores del título. Si es uno, seleccione el nuevo autor y "
                               "modifique. Si son varios, seleccione y añada a la lista hasta completar el número."));
    }
    Label_NotaElementos->setText(tr("El tema, la colección, la clasificación y el grupo del título no se modifican aquí; "
                                    "tienen sus propias opciones de asignación."));
    Label_Titulo->setText(tr("Título"));
    Label_Editorial->setText(tr("Editorial"));
    Label_Idioma->setText(tr("Idioma"));
    Label_Procedencia->setText(tr("Procedencia"));
    Label_Ubicacion->setText(tr("Ubicación"));
    Label_ISBN->setText(tr("I.S.B.N."));
    Label_AnoEdi->setText(tr("Año de edición"));
    Label_NumEdi->setText(tr("Edición"));
    Label_Pag->setText(tr("Páginas"));
    Label_Precio->setText(tr("Precio"));
    Label_Entrada->setText(tr("Fecha de entrada"));
    for (QComboBox *cb : {sDBLookupComEdi, sDBLookupComIdi, sDBLookupComPro, sDBLookupComUbi, sDBLookupComAut})
        cb->setPlaceholderText(tr("(Vacío)"));
    sGB_Autores->setTitle(tr(" Autores "));
    RadioG_ModifLibAutor->setItems({tr("No Modificar"), tr("Modificar")});
    Label_NumAutores->setText(tr("Número de autores"));
    Label_Autor->setText(tr("Autor"));
    SB_BorrarLista->setText(tr("Cancelar"));
    Label_Modificando->setText(tr("Modificando..."));
    Label_Espere->setText(tr("Espere por favor, Tomeo está modificando datos..."));
    Label_Duracion->setText(tr("La duración de este proceso dependerá del volúmen de su biblioteca"));
    BB_Modificar->setText(tr("Guardar cambios"));
    BB_Cancelar->setText(tr("Salir sin cambios"));
    BB_Ayuda->setText(tr("Ayuda"));
    actualizarEstado(); // the captions that carry a number
}

bool TF_ModifTit::event(QEvent *e)
{
    if (e->type() != QEvent::LanguageChange)
        return VentanaBase::event(e);
    // The number fields rewrite their text in the new notation: that is no change of the user's.
    const bool antes = m_silencio;
    m_silencio = true;
    const bool r = VentanaBase::event(e);
    m_silencio = antes;
    return r;
}

void TF_ModifTit::changeEvent(QEvent *e)
{
    VentanaBase::changeEvent(e);
    // The languages list shows the names of the interface language.
    if (e->type() == QEvent::LanguageChange && !m_cargando)
        protegido([this] { cargarListas(); });
}

// ---------------------------------------------------------------------------
// State

int TF_ModifTit::numAutores() const { return m_libro.contenedor ? 1 : sSpinEdit_NumAutores->value(); }

bool TF_ModifTit::autoresListos() const
{
    // Only an existing, editable book with "Modificar" chosen can be ready; e.g. with k = 3 and
    // two authors listed the result is false.
    if (m_libro.numTit <= 0 || m_libro.contenido || RadioG_ModifLibAutor->itemIndex() != 1)
        return false;
    const int k = numAutores();
    if (k > 1)
        return m_autores.size() == k;
    // One author: ready once the choice is not what the book has now.
    const QString autor = valorLookup(sDBLookupComAut);
    // E.g. a book with author A and the choice A gives false; the choice B gives true. A book with
    // A and B, cut to one author A, gives true because the stored count is not 1.
    return !autor.isEmpty() && (autor != m_libro.autores.value(0) || m_libro.autores.size() != 1);
}

void TF_ModifTit::cambio()
{
    if (m_cargando || m_silencio)
        return;
    // Stays set until a save, or until the empty-title branch of BB_ModificarClick clears it.
    m_tocado = true;
    actualizarEstado();
}

void TF_ModifTit::actualizarEstado()
{
    // Calls that arrive before the buttons are built are ignored; BB_Modificar is made after every
    // other widget this method touches.
    if (!BB_Modificar)
        return;
    const bool existe = m_libro.numTit > 0;
    // A title that shares a volume can change only its title; every other field and the authors
    // stay disabled.
    const bool editable = existe && !m_libro.contenido;
    DBEdit_Titulo->setEnabled(existe);
    for (QWidget *w : std::initializer_list<QWidget *>{sDBLookupComEdi, sDBLookupComIdi, sDBLookupComPro, sDBLookupComUbi,
                                                       sDBEditISBN, DBEdit_AnoEdi, DBEdit_NumEdi, DBEdit_Pag, CurrencyPrecio,
                                                       DateEdit_Entrada, sGB_Autores})
        w->setEnabled(editable);

    const bool modificar = editable && RadioG_ModifLibAutor->itemIndex() == 1;
    const int k = numAutores();
    const bool varios = k > 1;
    // A full list locks the number of authors and the author combo; only Cancelar (SB_BorrarLista)
    // reopens them.
    const bool completa = varios && m_autores.size() >= k;
    sSpinEdit_NumAutores->setEnabled(modificar && !m_libro.contenedor && !completa);
    sDBLookupComAut->setEnabled(modificar && !completa);
    ListBoxAutores->setEnabled(modificar && varios);
    SB_AddAutLista->setEnabled(modificar && varios && !completa && sDBLookupComAut->currentIndex() >= 0);
    // The caption numbers the next slot; e.g. with two authors listed it reads "Añadir autor 3".
    SB_AddAutLista->setText(modificar && varios && !completa
                                ? tr("Añadir autor") + QLatin1Char(' ') + QString::number(m_autores.size() + 1)
                                : tr("Añadir autor"));
    SB_BorrarLista->setEnabled(modificar && !m_autores.isEmpty());
    const bool listos = autoresListos();
    Label_AutoresListos->setText(listos ? tr("Título con %1 autores, listo para modificar.").arg(k) : QString());

    // Saving needs a non-empty title and either a user edit or a ready author choice. Choosing
    // "Modificar" alone does not call cambio, so it enables nothing by itself.
    BB_Modificar->setEnabled(existe && !DBEdit_Titulo->text().trimmed().isEmpty() && (m_tocado || listos));
}

void TF_ModifTit::vaciarListaAutores()
{
    m_autores.clear();
    ListBoxAutores->clear();
}

void TF_ModifTit::RadioG_ModifLibAutorClick()
{
    // "No Modificar" leaves the authors as they are: what was being chosen goes.
    if (RadioG_ModifLibAutor->itemIndex() != 1)
        vaciarListaAutores();
    actualizarEstado();
}

void TF_ModifTit::SB_AddAutListaClick()
{
    const QString autor = valorLookup(sDBLookupComAut);
    // An empty choice, or a list already holding numAutores entries, is silently ignored.
    if (autor.isEmpty() || m_autores.size() >= numAutores())
        return;
    if (m_autores.contains(autor)) {
        // The same text in both languages.
        ui::information(this, windowTitle().trimmed(), QStringLiteral("El autor ") + autor + QString::fromUtf8(" ya está seleccionado."));
        return;
    }
    m_autores << autor;
    // Entries are numbered in the order added; the list sent on saving keeps that order.
    ListBoxAutores->addItem(QString::number(m_autores.size()) + QStringLiteral(" - ") + autor);
    actualizarEstado();
}

void TF_ModifTit::SB_BorrarListaClick()
{
    vaciarListaAutores();
    actualizarEstado();
    sDBLookupComAut->setFocus();
}

// ---------------------------------------------------------------------------
// Events

bool TF_ModifTit::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(e);
        if (auto *cb = qobject_cast<QComboBox *>(o)) {
            // Esc, Delete or Backspace leave the lookup empty.
            if (ke->key() == Qt::Key_Escape || ke->key() == Qt::Key_Delete || ke->key() == Qt::Key_Backspace) {
                // Returning true swallows the key, so the empty choice stays.
                cb->setCurrentIndex(-1);
                return true;
            }
        } else if (o == sDBEditISBN) {
            // The ISBN takes digits, '-' and 'X' only ('x' becomes 'X').
            const QString t = ke->text();
            if (t.size() == 1 && t.at(0).isPrint()) {
                // A null result refuses the character; a different character is inserted in its
                // place, e.g. 'x' goes in as 'X', and the original key is swallowed.
                const QChar f = filtrarCaracterIsbn(t.at(0));
                if (f.isNull())
                    return true;
                if (f != t.at(0)) {
                    sDBEditISBN->insert(QString(f));
                    return true;
                }
            }
        }
    }
    // Every other key, such as a digit that passes the filter unchanged, navigation keys or
    // multi-character text, gets the normal handling.
    return VentanaBase::eventFilter(o, e);
}

bool TF_ModifTit::DBEdit_AnoEdiExit()
{
    if (!DBEdit_AnoEdi->isEnabled() || DBEdit_AnoEdi->text().trimmed().isEmpty() || !DBEdit_AnoEdi->esNumero())
        return true; // optional; one that is no number is refused with the other numbers
    const int ano = entero(DBEdit_AnoEdi);
    // The current year itself passes; any later year is refused.
    if (ano <= QDate::currentDate().year())
        return true;
    ui::information(this, windowTitle().trimmed(),
                    tr("Año de Edicción Incorrecto.") + QStringLiteral("\n\n") +
                        tr("El año %1 es mayor que el año actual.").arg(ano));
    // Restores the stored year, or empties the field when the book had none.
    if (m_libro.anoEdicion > 0)
        DBEdit_AnoEdi->setValue(m_libro.anoEdicion);
    else
        DBEdit_AnoEdi->clear();
    DBEdit_AnoEdi->setFocus();
    return false;
}

bool TF_ModifTit::leerFecha(QDate *fecha)
{
    *fecha = QDate();
    const QString t = DateEdit_Entrada->text();
    // An untouched masked field trims down to the two separators, which means no date.
    if (t.trimmed() == QLatin1String("//"))
        return true; // emptied: no date
    *fecha = QDate::fromString(t, kFormatoFecha);
    if (fecha->isValid())
        return true;
    // A half-typed or impossible date is not dropped in silence.
    ui::information(this, tr("Fecha no válida"), tr("La fecha de entrada no es correcta. Escríbala como dd/mm/aaaa."));
    DateEdit_Entrada->setFocus();
    return false;
}

bool TF_ModifTit::DateEdit_EntradaExit()
{
    const QDate d = QDate::fromString(DateEdit_Entrada->text(), kFormatoFecha);
    // Only a complete, valid future date is refused here; a malformed one is left to leerFecha.
    if (!DateEdit_Entrada->isEnabled() || !d.isValid() || d <= QDate::currentDate())
        return true;
    ui::information(this, tr("Fecha no válida"), tr("La fecha límite es el día de hoy"));
    // The refused future date is replaced with today's date.
    DateEdit_Entrada->setText(QDate::currentDate().toString(kFormatoFecha));
    DateEdit_Entrada->setFocus();
    return false;
}

bool TF_ModifTit::comprobarNumeros()
{
    const std::pair<TCampoNumero *, QLabel *> campos[] = {
        {DBEdit_AnoEdi, Label_AnoEdi}, {DBEdit_NumEdi, Label_NumEdi}, {DBEdit_Pag, Label_Pag}, {CurrencyPrecio, Label_Precio}};
    // Checked in a fixed order, stopping at the first bad field; disabled fields, as for a
    // contained title, are skipped.
    for (const auto &[campo, rotulo] : campos)
        if (campo->isEnabled() && !campo->comprobar(this, windowTitle().trimmed(), rotulo->text()))
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Saving

void TF_ModifTit::devolverTitulo()
{
    DBEdit_Titulo->setText(m_libro.titulo);
    DBEdit_Titulo->setFocus();
}

void TF_ModifTit::errorGrabando(std::exception_ptr rechazo)
{
    ui::rechazo(this, windowTitle().trimmed(), rechazo, tr("La operación no se ha realizado; el catálogo queda como estaba."));
}

void TF_ModifTit::BB_ModificarClick()
{
    // Also guards a call that arrives while the button is disabled.
    if (m_libro.numTit <= 0 || !BB_Modificar->isEnabled())
        return;
    // What a field holds that cannot be saved is told before anything is asked.
    QDate fecha;
    // Each check shows its own message, in this order, and the first failure stops the save.
    if (!comprobarNumeros() || !DBEdit_AnoEdiExit() || !leerFecha(&fecha) || !DateEdit_EntradaExit())
        return;
    const bool modificarAutores = !m_libro.contenido && RadioG_ModifLibAutor->itemIndex() == 1;
    const int k = numAutores();
    // Only several authors need a full list; a single author comes straight from the combo.
    if (modificarAutores && k > 1 && m_autores.size() < k) {
        ui::information(this, windowTitle().trimmed(),
                        tr("Faltan autores: el título tendrá %1 autores y la lista tiene %2. Añada los que faltan o elija "
                           "'No Modificar'.")
                            .arg(k)
                            .arg(m_autores.size()));
        sDBLookupComAut->setFocus();
        return;
    }

    const QString titulo = NormalizarNombre(DBEdit_Titulo->text().trimmed());
    // The normalized title is written back, so the comparison and the saved value match what the
    // field shows.
    DBEdit_Titulo->setText(titulo);
    if (!titulo.isEmpty() && titulo != m_libro.titulo) {
        int otro = 0;
        // A failed duplicate lookup stops the save; a number greater than 0 names another title
        // with the same name.
        if (!protegido([&] { otro = otroTituloIgual(m_cat, m_libro.numTit, titulo); }))
            return;
        bool seguir = true;
        if (otro > 0 && !protegido([&] { seguir = mostrarTituloRepetido(this, m_cat, otro); }))
            return;
        // Declining the duplicate puts the stored title back and stops.
        if (!seguir) {
            devolverTitulo();
            return;
        }
    }
    if (titulo.isEmpty()) {
        avisoElemento(this, TipoElemento::Libros, Situacion::Vacio, QString());
        // devolverTitulo's setText fires cambio and sets m_tocado, hence the reset that follows.
        devolverTitulo();
        // Nothing to save until the user changes something again.
        m_tocado = false;
        actualizarEstado();
        // Forced off after actualizarEstado, which would still enable it when an author choice is
        // ready.
        BB_Modificar->setEnabled(false);
        return;
    }

    // Starts from the book's stored values, so for a contained title only the title can differ.
    CambiosTitulo c = cambiosIniciales(m_libro);
    c.titulo = titulo;
    if (!m_libro.contenido) {
        c.editorial = valorLookup(sDBLookupComEdi);
        c.idiomaCas = valorLookup(sDBLookupComIdi);
        c.procedencia = valorLookup(sDBLookupComPro);
        c.ubicacion = valorLookup(sDBLookupComUbi);
        // Compared untrimmed against the text first shown; when unchanged, c.isbn keeps its
        // initial value.
        if (sDBEditISBN->text() != m_isbnInicial)
            c.isbn = sDBEditISBN->text().trimmed();
        c.anoEdicion = entero(DBEdit_AnoEdi);
        c.numEdicion = entero(DBEdit_NumEdi);
        c.numPaginas = entero(DBEdit_Pag);
        // Compared in cents: a price stored with more decimals than the field shows is no change.
        const double precio = CurrencyPrecio->value();
        // E.g. a stored 12.3449 and a field showing 12.34 both give 1234 cents, so c.precio keeps
        // its initial value.
        if (qRound64(precio * 100) != qRound64(m_libro.precio * 100))
            c.precio = precio;
        c.fechaAlta = fecha;
        c.cambiarAutores = autoresListos();
        if (c.cambiarAutores)
            c.autores = k > 1 ? m_autores : QStringList{valorLookup(sDBLookupComAut)};
    }

    Panel_Progreso->show();
    BB_Modificar->setEnabled(false);
    BB_Cancelar->setEnabled(false);
    // Lets the panel paint before the write blocks, without taking the user's clicks.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::exception_ptr rechazo;
    bool escrito = false;
    const bool ok = protegido([&] {
        AvanceScope avance([this](int filas) {
            // The first report turns the busy bar into a 0 to 1000 range.
            if (Gauge->maximum() == 0)
                Gauge->setRange(0, 1000);
            // Advances by filas / 100 + 1 and wraps; e.g. value 995 with 1000 rows gives 1006 %
            // 1001 = 5.
            Gauge->setValue((Gauge->value() + filas / 100 + 1) % (Gauge->maximum() + 1));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        try {
            escrito = modificarTitulo(m_cat, m_libro.numTit, c);
        } catch (const std::invalid_argument &) {
            // Kept aside and shown by errorGrabando after the panel is hidden; other failures go
            // to protegido.
            rechazo = std::current_exception();
        }
    });
    Panel_Progreso->hide();
    BB_Cancelar->setEnabled(true);
    // BB_Modificar comes back according to the current state; BB_Cancelar was enabled on the line
    // before.
    actualizarEstado();
    if (!ok)
        return; // the catalogue's error was shown; the window stays for another try
    if (rechazo) {
        errorGrabando(rechazo);
        return;
    }
    // The window closes as accepted even when modificarTitulo returns false; guardado then reports
    // false.
    m_guardado = escrito;
    accept();
}

bool abrirModificarTitulo(QWidget *parent, Catalogue &cat, ListasEntorno *listas, int numTit)
{
    bool guardado = false;
    {
        // The inner scope destroys the window before the lists are rebuilt.
        TF_ModifTit w(cat, numTit, parent);
        w.ejecutar();
        guardado = w.guardado();
    }
    if (guardado) {
        ui::protegido(parent, QStringLiteral("Tomeo"), [&] {
            // Without the data module there is no books dataset to refresh or reposition.
            Dataset *libros = cat.DM_TitAnd_PUIP ? cat.DM_TitAnd_PUIP->Q_TITULOS : nullptr;
            if (listas) {
                // With the caller's lists, they are rebuilt; otherwise only an active books
                // dataset is refreshed.
                listas->reconstruirLibrosTrasEdicion();
                // The counts of the elements the book left and joined.
                listas->reconstruirElemento(ElementKind::Autor);
                listas->reconstruirElemento(ElementKind::Editorial);
                listas->reconstruirIdiomas();
                listas->reconstruirProcedencias();
                listas->reconstruirUbicaciones();
            } else if (libros && libros->isActive()) {
                libros->refresh();
            }
            if (libros && libros->isActive())
                libros->locate(QStringLiteral("NUMTIT"), numTit);
        });
    }
    return guardado;
}

} // namespace tomeo
