/*
 * Builds and runs the window that adds books to the catalogue in three ways: one title with one
 * author, one title with several authors gathered one by one, or one volume holding several titles
 * by one author. Each kind has its own panel of inputs, built by construirPanel from the same
 * pattern, and only the chosen kind's panel is shown. actualizarEstado recomputes visibility,
 * enabling and numbered captions from the member state after almost every change. The
 * several-authors kind collects names in m_autores before the book can be saved. The volume kind
 * stages the volume in m_volumen and its titles in m_contenidos, and passes them to grabarVolumen
 * only in grabarVolumenPreparado; changing kind or closing first goes through dejarVolumen. Every
 * save ends in trasGrabar, and done runs a closing step once if anything was saved.
 */
#include "titles/ui/U_AddTitLib.h"
#include "titles/ui/U_MostrarTitRep.h"
#include "titles/ui/U_TitSecRepetido.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/Lecturas.h"
#include "catalogue_db/ListasEntorno.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "kit/Avisos.h"
#include "kit/CampoTexto.h"
#include "kit/CampoNumero.h"
#include "kit/U_Ayuda.h"
#include "kit/Ventanas.h"
#include "statistics/Estadisticas.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>


namespace tomeo {

namespace {

// Object-name suffix per kind, indexed by kind 0 to 2; nombre appends it, so kind 1's title label
// is named Label_Titulo1TVA.
const char *const kSufijo[3] = {"1T1A", "1TVA", "1AVT"};

// Indexes both the adding window's element types in abrirAltaMinima and the panel's lookups in
// nuevoElemento, so both must follow this order: author, publisher, language, origin, location.
enum Elemento { ElemAutor, ElemEditorial, ElemIdioma, ElemProcedencia, ElemUbicacion };

QString nombre(const char *base, int kind) { return QString::fromLatin1(base) + QString::fromLatin1(kSufijo[kind]); }

// The adding window of a reference element; the name saved, or empty.
QString abrirAltaMinima(QWidget *parent, Catalogue &cat, int elemento)
{
    // Indexed by Elemento, so the order must match the enum.
    static constexpr TipoElemento tipos[] = {TipoElemento::Autores, TipoElemento::Editoriales, TipoElemento::Idiomas,
                                             TipoElemento::Procedencias, TipoElemento::Ubicaciones};
    // The adding window is reached through a registered callable; when none is set the result is
    // empty, which nuevoElemento takes as nothing added.
    const auto &abrir = ventanas().anadirElemento;
    return abrir ? abrir(parent, cat, tipos[elemento]) : QString();
}

// Refills a lookup with shown text and stored key, then selects the item whose key equals dato; an
// empty dato, or a key no longer listed, leaves the lookup empty at index -1.
void rellenar(QComboBox *cb, const QList<std::pair<QString, QString>> &items, const QString &dato)
{
    // Blocks the combo's signals while it is emptied and refilled, so the intermediate index
    // changes reach neither actualizarEstado nor any other slot.
    const QSignalBlocker b(cb);
    cb->clear();
    for (const auto &[texto, clave] : items)
        cb->addItem(texto, clave);
    // The match is by item data, so a value kept as shown text, as cargarListas does for every
    // list but languages, is found again only where an item's key equals its text.
    cb->setCurrentIndex(dato.isEmpty() ? -1 : cb->findData(dato));
}

// An empty lookup gives an empty string; otherwise the shown text, which for languages is the
// interface-language name.
QString valorLookup(const QComboBox *cb) { return cb->currentIndex() < 0 ? QString() : cb->currentText(); }

// The static_cast drops the fraction toward zero, so a value of 1999.0 gives 1999.
int entero(const TCampoNumero *e) { return static_cast<int>(e->value()); }

QPushButton *boton(QWidget *parent, const QString &name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    // Enter in a field must not save a book by surprise.
    b->setAutoDefault(false);
    return b;
}

QLabel *etiqueta(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

// Every call in this file passes 0 and keeps Qt's default length; column widths are applied
// afterwards with limitarCampo.
QLineEdit *edit(QWidget *parent, const QString &name, int maxLen)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    if (maxLen > 0)
        e->setMaxLength(maxLen);
    return e;
}

QComboBox *lookup(QWidget *parent, const QString &name)
{
    auto *cb = new QComboBox(parent);
    cb->setObjectName(name);
    // Not editable: only a list entry, or nothing, can be chosen.
    cb->setEditable(false);
    cb->setMinimumContentsLength(24);
    cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return cb;
}

// Builds a notes counter (gauge and three labels) in its own column widget at the given grid cell;
// the returned struct holds only pointers, so the copies captured in lambdas reach the same
// widgets.
ContadorNotas contador(QWidget *parent, const QString &suf, QGridLayout *g, int row, int col)
{
    ContadorNotas c;
    auto *box = new QWidget(parent);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    c.gauge = new QProgressBar(box);
    c.gauge->setObjectName(QStringLiteral("Gauge_Notas") + suf);
    c.gauge->setValue(0);
    c.gauge->setTextVisible(true);
    c.total = etiqueta(box, QStringLiteral("Label_TotalCar") + suf);
    c.usados = etiqueta(box, QStringLiteral("Label_UsadosCar") + suf);
    c.quedan = etiqueta(box, QStringLiteral("Label_QuedanCar") + suf);
    v->addWidget(c.gauge);
    v->addWidget(c.total);
    v->addWidget(c.usados);
    v->addWidget(c.quedan);
    v->addStretch();
    g->addWidget(box, row, col);
    return c;
}

// The page of each kind's help, Castilian and English.
const char *const kAyudaCas[4] = {"Nuevo libro", "Un libro - Un autor", "Un libro - Varios autores", "Un volumen - Varios títulos"};
// Entry 0 is the general page and entries 1 to 3 match kinds 0 to 2, because paginaAyuda indexes
// with m_tipo + 1.
const char *const kAyudaIng[4] = {"New book", "One book - One author", "One book - Several authors", "One volume - Several titles"};

} // namespace

// ---------------------------------------------------------------------------
// Building

TF_AddTitLib::TF_AddTitLib(Catalogue &cat, ListasEntorno *listas, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_listas(listas)
{
    setObjectName("F_AddTitLib");
    auto *lay = new QVBoxLayout(this);

    // Three items with empty captions, which retexto fills; a click reports the item's index,
    // which RadioG_TipoLibroClick takes as the kind.
    RadioG_TipoLibro = new TRadioGroup(QStringLiteral("RadioG_TipoLibro"), 3, this);
    RadioG_TipoLibro->setItems({QString(), QString(), QString()});
    connect(RadioG_TipoLibro, &TRadioGroup::itemClicked, this, &TF_AddTitLib::RadioG_TipoLibroClick);
    lay->addWidget(RadioG_TipoLibro);

    auto *centro = new QHBoxLayout;
    auto *paneles_ = new QVBoxLayout;
    // Shown only while no kind is chosen (see actualizarEstado); its rich text is set in retexto.
    Pnl_InfoAltasLib = new QFrame(this);
    Pnl_InfoAltasLib->setObjectName("Pnl_InfoAltasLib");
    Pnl_InfoAltasLib->setFrameShape(QFrame::StyledPanel);
    {
        auto *v = new QVBoxLayout(Pnl_InfoAltasLib);
        Label_InfoAltasLib = etiqueta(Pnl_InfoAltasLib, QStringLiteral("Label_InfoAltasLib"));
        Label_InfoAltasLib->setWordWrap(true);
        Label_InfoAltasLib->setTextFormat(Qt::RichText);
        v->addWidget(Label_InfoAltasLib);
        v->addStretch();
    }
    paneles_->addWidget(Pnl_InfoAltasLib);
    // Each panel is built and hidden here; actualizarEstado later shows only the one of the chosen
    // kind.
    for (int k = 0; k < 3; ++k) {
        construirPanel(k);
        paneles_->addWidget(paneles[k].panel);
        paneles[k].panel->hide();
    }
    // These members point to the same frames as paneles[0..2].panel.
    Pnl_1Tit1Aut = paneles[0].panel;
    Pnl_1TitVAut = paneles[1].panel;
    Pnl_VTit1Aut = paneles[2].panel;
    centro->addLayout(paneles_, 3);

    // Side box listing what the session has gathered: saved books, collected authors or a volume's
    // titles; it stays hidden until actualizarEstado finds something to show.
    PanelInfoGrabar = new QGroupBox(this);
    PanelInfoGrabar->setObjectName("PanelInfoGrabar");
    {
        auto *v = new QVBoxLayout(PanelInfoGrabar);
        ListBox1 = new QListWidget(PanelInfoGrabar);
        ListBox1->setObjectName("ListBox1");
        v->addWidget(ListBox1);
    }
    PanelInfoGrabar->setMinimumWidth(260);
    PanelInfoGrabar->hide();
    centro->addWidget(PanelInfoGrabar, 2);
    lay->addLayout(centro, 1);

    auto *pie = new QHBoxLayout;
    pie->addStretch();
    BB_Ayuda = boton(this, QStringLiteral("BB_Ayuda"));
    BB_Terminar = boton(this, QStringLiteral("BB_Terminar"));
    conectarAyuda(BB_Ayuda);
    // accept goes through done, where a staged volume and the closing step are handled.
    connect(BB_Terminar, &QPushButton::clicked, this, &QDialog::accept);
    pie->addWidget(BB_Ayuda);
    pie->addWidget(BB_Terminar);
    lay->addLayout(pie);

    listo();
    // Fills every panel's lookups before the window is shown; on success it also runs
    // actualizarEstado, which sets the window title that the error boxes use.
    recargarListas();
    resize(980, 720);

    // The heading of the last action every book saved here carries.
    QString error;
    // A failure here is reported, but the window still opens.
    if (!runOperation(m_cat.conexion(), [this] { iniciarEntradaTitulos(m_cat); }, &error))
        errorGrabando(DatabaseError(error));
}

// Builds one kind's inputs into paneles[kind]; kinds 0 and 1 end with save and cancel buttons,
// kind 2 with the volume button and a box for the titles it contains.
void TF_AddTitLib::construirPanel(int kind)
{
    PanelAlta &p = paneles[kind];
    static const char *const kPanel[3] = {"Pnl_1Tit1Aut", "Pnl_1TitVAut", "Pnl_VTit1Aut"};
    p.panel = new QFrame(this);
    p.panel->setObjectName(QString::fromLatin1(kPanel[kind]));
    p.panel->setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(p.panel);
    QWidget *w = p.panel;
    const QString suf = QString::fromLatin1(kSufijo[kind]);
    // The language button's suffix drops the leading digit: none for kind 0, TVA for kind 1, AVT
    // for kind 2.
    const QString sufIdi = kind == 0 ? QString() : suf.mid(1);

    // The text fields hold what their columns hold; the save cuts to them anyway.
    Connection &con = m_cat.conexion();
    // 60 is kept when the catalogue cannot report the title width, so the panel is still built.
    int anchoTit = 60;
    try {
        anchoTit = anchoTitulo(m_cat);
    } catch (const DatabaseError &) {
    }
    const int anchoNotas = anchoColumna(con, QStringLiteral("TITULOS"), QStringLiteral("NOTAS"), 255);

    int row = 0;
    p.Label_Titulo = etiqueta(w, nombre("Label_Titulo", kind));
    p.Edit_Titulo = edit(w, kind == 2 ? QStringLiteral("Edit_TituloMain1AVT") : nombre("Edit_Titulo", kind), 0);
    limitarCampo(p.Edit_Titulo, anchoTit);
    g->addWidget(p.Label_Titulo, row, 0);
    g->addWidget(p.Edit_Titulo, row, 1, 1, 4);
    connect(p.Edit_Titulo, &QLineEdit::textChanged, this, [this] { actualizarEstado(); });

    // Adds one lookup row: label, lookup over two columns and an add button. row is captured by
    // reference and advanced before each row; the button's lambda copies kind and elemento because
    // it outlives this call.
    auto fila = [&](QLabel *&lab, const char *labName, QComboBox *&cb, const char *cbName, QPushButton *&btn, const QString &btnName,
                    int elemento) {
        ++row;
        lab = etiqueta(w, nombre(labName, kind));
        cb = lookup(w, nombre(cbName, kind));
        btn = boton(w, btnName);
        g->addWidget(lab, row, 0);
        g->addWidget(cb, row, 1, 1, 2);
        g->addWidget(btn, row, 3);
        connect(btn, &QPushButton::clicked, this, [this, kind, elemento] { nuevoElemento(kind, elemento); });
    };
    fila(p.Label_Autor, "Label_Autor", p.DBLookupC_Aut, "DBLookupC_Aut", p.BtnNuevoAutor, nombre("BtnNuevoAutor", kind), ElemAutor);
    // Placed on the author row, which row still points to, so this must come between the author
    // row and the next fila call.
    if (kind == 1) {
        p.Btn_GrabarVAutores = boton(w, QStringLiteral("Btn_GrabarVAutores"));
        g->addWidget(p.Btn_GrabarVAutores, row, 4);
        connect(p.Btn_GrabarVAutores, &QPushButton::clicked, this, &TF_AddTitLib::Btn_GrabarVAutoresClick);
    }
    fila(p.Label_Editorial, "Label_Editorial", p.DBLookupC_Edi, "DBLookupC_Edi", p.BtnNuevaEditorial,
         nombre("BtnNuevaEditorial", kind), ElemEditorial);
    fila(p.Label_Idioma, "Label_Idioma", p.DBLookupC_Idi, "DBLookupC_Idi", p.sBtnNewIdi, QStringLiteral("sBtnNewIdi") + sufIdi,
         ElemIdioma);
    fila(p.Label_Procedencia, "Label_Procedencia", p.DBLookupC_Proc, "DBLookupC_Proc", p.BtnNuevaProc, nombre("BtnNuevaProc", kind),
         ElemProcedencia);
    fila(p.Label_Ubicacion, "Label_Ubicacion", p.DBLookupC_Ubic, "DBLookupC_Ubic", p.BtnNuevaUbic, nombre("BtnNuevaUbic", kind),
         ElemUbicacion);

    // activated fires only on a user's choice, so refills never raise the warnings in
    // autorElegido; currentIndexChanged also follows programmatic changes made outside rellenar.
    connect(p.DBLookupC_Aut, &QComboBox::activated, this, [this, kind] { autorElegido(kind); });
    connect(p.DBLookupC_Aut, &QComboBox::currentIndexChanged, this, [this] { actualizarEstado(); });
    // The author lookup is left out, so only these four optional lookups take the emptying keys
    // handled in eventFilter.
    for (QComboBox *cb : {p.DBLookupC_Edi, p.DBLookupC_Idi, p.DBLookupC_Proc, p.DBLookupC_Ubic})
        cb->installEventFilter(this);

    ++row;
    p.Label_ISBN = etiqueta(w, nombre("Label_ISBN", kind));
    p.DBEdit_ISBN = edit(w, nombre("DBEdit_ISBN", kind), 0);
    // The only plain text field given this filter, so the ISBN branch of eventFilter applies to it
    // alone.
    p.DBEdit_ISBN->installEventFilter(this);
    // Pasted text goes through the same filter as typed keys, before the cut:
    // what is dropped takes no room.
    limitarCampo(p.DBEdit_ISBN, anchoColumna(con, QStringLiteral("TITULOS"), QStringLiteral("ISBN"), 21), filtrarIsbn);
    p.Label_AnoEdi = etiqueta(w, nombre("Label_AnoEdi", kind));
    p.DBEdit_AnoEdi = new TCampoNumero(0, 9999, w);
    p.DBEdit_AnoEdi->setObjectName(nombre("DBEdit_AnoEdi", kind));
    // Checked once the focus has moved, never in the middle of the move (see comprobarAno).
    connect(p.DBEdit_AnoEdi, &QLineEdit::editingFinished, this,
            [this, e = p.DBEdit_AnoEdi] { QTimer::singleShot(0, this, [this, e] { comprobarAno(e); }); });
    g->addWidget(p.Label_ISBN, row, 0);
    g->addWidget(p.DBEdit_ISBN, row, 1);
    g->addWidget(p.Label_AnoEdi, row, 2);
    g->addWidget(p.DBEdit_AnoEdi, row, 3);

    ++row;
    p.Label_NumEdi = etiqueta(w, nombre("Label_NumEdi", kind));
    p.DBEdit_NumEdi = new TCampoNumero(0, 999999, w);
    p.DBEdit_NumEdi->setObjectName(nombre("DBEdit_NumEdi", kind));
    p.Label_NumPag = etiqueta(w, nombre("Label_NumPag", kind));
    p.DBEdit_NumPag = new TCampoNumero(0, 999999, w);
    p.DBEdit_NumPag->setObjectName(nombre("DBEdit_NumPag", kind));
    g->addWidget(p.Label_NumEdi, row, 0);
    g->addWidget(p.DBEdit_NumEdi, row, 1);
    g->addWidget(p.Label_NumPag, row, 2);
    g->addWidget(p.DBEdit_NumPag, row, 3);

    ++row;
    p.Label_Precio = etiqueta(w, nombre("Label_Precio", kind));
    p.CurrencyPrecio = new TCampoNumero(2, 99999999.99, w);
    p.CurrencyPrecio->setObjectName(nombre("CurrencyPrecio", kind));
    // Filtered for the focus colouring in eventFilter; as a TCampoNumero its keys skip the ISBN
    // branch.
    p.CurrencyPrecio->installEventFilter(this);
    p.Label_FechIng = etiqueta(w, nombre("Label_FechIng", kind));
    p.DBDateEdit_FechIng = edit(w, nombre("DBDateEdit_FechIng", kind), 0);
    // The mask keeps its slashes in the text, so a field with no digits reads as // and
    // comprobarFecha takes that as no date.
    p.DBDateEdit_FechIng->setInputMask(QStringLiteral("99/99/9999; "));
    g->addWidget(p.Label_Precio, row, 0);
    g->addWidget(p.CurrencyPrecio, row, 1);
    g->addWidget(p.Label_FechIng, row, 2);
    g->addWidget(p.DBDateEdit_FechIng, row, 3);

    ++row;
    p.Label_Notas = etiqueta(w, nombre("Label_Notas", kind));
    p.DBMemo_Notas = new QPlainTextEdit(w);
    p.DBMemo_Notas->setObjectName(kind == 2 ? QStringLiteral("DBMemo_NotasMain1AVT") : nombre("DBMemo_Notas", kind));
    // Tab leaves the notes instead of being typed into them.
    p.DBMemo_Notas->setTabChangesFocus(true);
    p.DBMemo_Notas->setMaximumHeight(90);
    limitarMemo(p.DBMemo_Notas, anchoNotas);
    g->addWidget(p.Label_Notas, row, 0, Qt::AlignTop);
    g->addWidget(p.DBMemo_Notas, row, 1, 1, 3);
    // The counter sits in column 4, beside the notes it counts.
    p.contador = contador(w, suf, g, row, 4);
    connect(p.DBMemo_Notas, &QPlainTextEdit::textChanged, this,
            [this, m = p.DBMemo_Notas, c = p.contador] { actualizarContador(m, c); });

    ++row;
    auto *botones = new QHBoxLayout;
    // Kinds 0 and 1 save in one step; the stretch on the row after the buttons keeps the inputs at
    // the top.
    if (kind < 2) {
        p.BB_Grabar = boton(w, nombre("BB_Grabar", kind));
        p.BB_Cancelar = boton(w, nombre("BB_Cancelar", kind));
        connect(p.BB_Grabar, &QPushButton::clicked, this, [this, kind] { BB_GrabarClick(kind); });
        connect(p.BB_Cancelar, &QPushButton::clicked, this, [this, kind] { BB_CancelarClick(kind); });
        botones->addStretch();
        botones->addWidget(p.BB_Grabar);
        botones->addWidget(p.BB_Cancelar);
        g->addLayout(botones, row, 0, 1, 5);
        g->setRowStretch(row + 1, 1);
        return;
    }

    // Kind 2 first stages the volume with this button, then gathers its titles in the box below,
    // which actualizarEstado enables only once a volume is staged.
    p.SB_GrabarVol = boton(w, QStringLiteral("SB_GrabarVolVT1A"));
    connect(p.SB_GrabarVol, &QPushButton::clicked, this, &TF_AddTitLib::SB_GrabarVolClick);
    botones->addStretch();
    botones->addWidget(p.SB_GrabarVol);
    g->addLayout(botones, row, 0, 1, 5);

    ++row;
    p.GB_TituloSec = new QGroupBox(w);
    p.GB_TituloSec->setObjectName("GB_TituloSec1AVT");
    auto *gs = new QGridLayout(p.GB_TituloSec);
    p.Label_TituloSec = etiqueta(p.GB_TituloSec, QStringLiteral("Label_TituloSec1AVT"));
    p.Edit_TituloSec = edit(p.GB_TituloSec, QStringLiteral("Edit_TituloSec1AVT"), 0);
    limitarCampo(p.Edit_TituloSec, anchoTit);
    p.Label_NotasSec = etiqueta(p.GB_TituloSec, QStringLiteral("Label_NotasSec1AVT"));
    p.Memo_NotasSec = new QPlainTextEdit(p.GB_TituloSec);
    p.Memo_NotasSec->setObjectName("Memo_NotasSec1AVT");
    p.Memo_NotasSec->setTabChangesFocus(true);
    p.Memo_NotasSec->setMaximumHeight(90);
    limitarMemo(p.Memo_NotasSec, anchoNotas);
    gs->addWidget(p.Label_TituloSec, 0, 0);
    gs->addWidget(p.Edit_TituloSec, 0, 1, 1, 2);
    gs->addWidget(p.Label_NotasSec, 1, 0, Qt::AlignTop);
    gs->addWidget(p.Memo_NotasSec, 1, 1);
    p.contadorSec = contador(p.GB_TituloSec, QStringLiteral("Sec1AVT"), gs, 1, 2);
    connect(p.Memo_NotasSec, &QPlainTextEdit::textChanged, this,
            [this, m = p.Memo_NotasSec, c = p.contadorSec] { actualizarContador(m, c); });
    auto *bs = new QHBoxLayout;
    p.SB_GrabarT = boton(p.GB_TituloSec, QStringLiteral("SB_GrabarVT1A"));
    p.SB_CancelarT = boton(p.GB_TituloSec, QStringLiteral("SB_CancelarVT1A"));
    p.SB_TerminarGrabacion = boton(p.GB_TituloSec, QStringLiteral("SB_TerminarGrabacionVT1A"));
    p.SB_CancelarAll = boton(p.GB_TituloSec, QStringLiteral("SB_CancelarAllVT1A"));
    connect(p.SB_GrabarT, &QPushButton::clicked, this, &TF_AddTitLib::SB_GrabarTClick);
    connect(p.SB_CancelarT, &QPushButton::clicked, this, &TF_AddTitLib::SB_CancelarTClick);
    connect(p.SB_TerminarGrabacion, &QPushButton::clicked, this, &TF_AddTitLib::SB_TerminarGrabacionClick);
    connect(p.SB_CancelarAll, &QPushButton::clicked, this, &TF_AddTitLib::SB_CancelarAllClick);
    bs->addWidget(p.SB_GrabarT);
    bs->addWidget(p.SB_CancelarT);
    bs->addStretch();
    bs->addWidget(p.SB_TerminarGrabacion);
    bs->addWidget(p.SB_CancelarAll);
    gs->addLayout(bs, 2, 0, 1, 3);
    g->addWidget(p.GB_TituloSec, row, 0, 1, 5);
    g->setRowStretch(row + 1, 1);
}

// Refills the lookups of all three panels; a database error stops at the panel where it happened,
// is shown, and gives false, which nuevoElemento takes as reason to stop.
bool TF_AddTitLib::recargarListas()
{
    try {
        for (int k = 0; k < 3; ++k)
            cargarListas(k);
    } catch (const DatabaseError &e) {
        errorGrabando(e);
        return false;
    }
    actualizarEstado();
    return true;
}

// Reads the five reference lists of a panel again, keeping what is chosen.
void TF_AddTitLib::cargarListas(int kind)
{
    PanelAlta &p = paneles[kind];
    Connection &c = m_cat.conexion();
    // Every list is read with names in the interface language given by idiomaActual.
    const int idi = idiomaActual();
    rellenar(p.DBLookupC_Aut, nombresDeLista(c, TipoElemento::Autores, idi), valorLookup(p.DBLookupC_Aut));
    rellenar(p.DBLookupC_Edi, nombresDeLista(c, TipoElemento::Editoriales, idi), valorLookup(p.DBLookupC_Edi));
    // The languages are kept by their Castilian name, whatever the interface shows.
    rellenar(p.DBLookupC_Idi, nombresDeLista(c, TipoElemento::Idiomas, idi), p.DBLookupC_Idi->currentData().toString());
    rellenar(p.DBLookupC_Proc, nombresDeLista(c, TipoElemento::Procedencias, idi), valorLookup(p.DBLookupC_Proc));
    rellenar(p.DBLookupC_Ubic, nombresDeLista(c, TipoElemento::Ubicaciones, idi), valorLookup(p.DBLookupC_Ubic));
}

// ---------------------------------------------------------------------------
// Texts

void TF_AddTitLib::retexto()
{
    RadioG_TipoLibro->setTitle(tr("Tipo de entrada"));
    RadioG_TipoLibro->setItems({tr("Un título, un autor"), tr("Un título, varios autores"), tr("Varios títulos, un autor")});

    Label_InfoAltasLib->setText(
        tr("<h3>Entrada de libros en Tomeo</h3>"
           "<p>Elija arriba la forma de entrada:</p>"
           "<ul><li><b>Un título, un autor</b>: un libro escrito por un solo autor.</li>"
           "<li><b>Un título, varios autores</b>: un libro escrito por dos o más autores (hasta 15).</li>"
           "<li><b>Varios títulos, un autor</b>: un volumen que contiene varias obras de un mismo autor "
           "(una antología, unas obras completas).</li></ul>"
           "<p><b>No puede dar de alta un libro sin un autor o autores</b>. Las obras anónimas o de autor "
           "desconocido se entran con un autor llamado 'Anónimo' o 'Desconocido'.</p>"
           "<p><b>La editorial de un libro puede quedar sin registrar (Vacío)</b>, igual que el idioma, "
           "la procedencia, la ubicación y los demás datos.</p>"
           "<p><b>Ejemplos</b></p>"
           "<ul><li>Un título, un autor: 'Cien años de soledad', de Gabriel García Márquez.</li>"
           "<li>Un título, varios autores: 'Historia de la filosofía', de Julián Marías y Xavier Zubiri.</li>"
           "<li>Varios títulos, un autor: el volumen 'Teatro completo' de Federico García Lorca, que contiene "
           "'Bodas de sangre', 'Yerma' y 'La casa de Bernarda Alba'.</li></ul>"));

    for (int k = 0; k < 3; ++k) {
        PanelAlta &p = paneles[k];
        p.Label_Titulo->setText(k == 2 ? tr("Título del volumen") : tr("Título"));
        p.Label_Autor->setText(tr("Autor"));
        p.Label_Editorial->setText(tr("Editorial"));
        p.Label_Idioma->setText(tr("Idioma"));
        p.Label_Procedencia->setText(tr("Procedencia"));
        p.Label_Ubicacion->setText(tr("Ubicación"));
        p.Label_ISBN->setText(tr("I.S.B.N."));
        p.Label_AnoEdi->setText(tr("Año de edición"));
        p.Label_NumEdi->setText(tr("Edición"));
        p.Label_NumPag->setText(tr("Páginas"));
        p.Label_Precio->setText(tr("Precio"));
        p.Label_FechIng->setText(tr("Fecha de entrada"));
        p.Label_Notas->setText(k == 2 ? tr("Notas del volumen") : tr("Notas"));
        p.BtnNuevoAutor->setText(tr("Nuevo autor"));
        p.BtnNuevaEditorial->setText(tr("Nueva editorial"));
        p.sBtnNewIdi->setText(tr("Nuevo idioma"));
        p.BtnNuevaProc->setText(tr("Nueva procedencia"));
        p.BtnNuevaUbic->setText(tr("Nueva ubicación"));
        for (QComboBox *cb : p.lookups())
            cb->setPlaceholderText(tr("(Vacío)"));
        // Refreshed so the counter labels take the new language.
        actualizarContador(p.DBMemo_Notas, p.contador);
        if (k < 2) {
            p.BB_Grabar->setText(tr("Grabar libro"));
            p.BB_Cancelar->setText(tr("Cancelar"));
        } else {
            p.SB_GrabarVol->setText(tr("Grabar Volumen"));
            p.GB_TituloSec->setTitle(tr("Títulos contenidos en el volumen"));
            p.Label_NotasSec->setText(tr("Notas"));
            p.SB_TerminarGrabacion->setText(tr("Grabar Todo"));
            p.SB_CancelarAll->setText(tr("Cancelar Todo"));
            actualizarContador(p.Memo_NotasSec, p.contadorSec);
        }
    }
    BB_Ayuda->setText(tr("Ayuda"));
    BB_Terminar->setText(tr("Salir"));
    // Sets the captions that carry numbers (the author button, the volume's title captions), which
    // the loop above leaves out.
    actualizarEstado();
}

void TF_AddTitLib::changeEvent(QEvent *e)
{
    VentanaBase::changeEvent(e);
    // Refilling waits until the constructor has assigned BB_Terminar, which happens after every
    // panel is built.
    if (e->type() == QEvent::LanguageChange && BB_Terminar)
        recargarListas(); // the languages list shows the names of the interface language
}

QString TF_AddTitLib::leyendaLista() const
{
    // The side list's caption depends on the kind: a running count of saved books, the title whose
    // authors are listed, or the staged volume's title with its author.
    switch (m_tipo) {
    case UnTituloUnAutor: return NormalizarNombre(tr("Títulos grabados en esta sesión: ") + QString::number(m_contador));
    case UnTituloVariosAutores: return NormalizarNombre(tr("Autores de ") + m_tituloAutores);
    case VariosTitulosUnAutor:
        return NormalizarNombre(tr("Títulos de ") + m_volumen.titulo + QStringLiteral(" (") +
                                (m_volumen.autores.isEmpty() ? QString() : m_volumen.autores.first()) + QLatin1Char(')'));
    default: return {};
    }
}

void TF_AddTitLib::actualizarContador(QPlainTextEdit *memo, const ContadorNotas &c)
{
    // The field keeps at most its column's characters as the catalogue counts
    // them (an emoji is one); the counter shows where it stops.
    const int maximo = limiteCampo(memo);
    // Counted in code points: a letter followed by one emoji is 3 UTF-16 units but n = 2, so with
    // a limit of 255 the counter shows 253 left.
    const int n = static_cast<int>(memo->toPlainText().toUcs4().size());
    c.gauge->setRange(0, maximo);
    c.gauge->setValue(n);
    c.total->setText(tr("Total caracteres:") + QLatin1Char(' ') + QString::number(maximo));
    c.usados->setText(tr("Caracteres utilizados:") + QLatin1Char(' ') + QString::number(n));
    c.quedan->setText(tr("Caracteres que quedan:") + QLatin1Char(' ') + QString::number(maximo - n));
}

QString TF_AddTitLib::paginaAyuda() const
{
    // Offset by one as in kAyudaCas: 0 for no kind, 1 to 3 for the kinds.
    const int i = m_tipo + 1;
    return QString::fromUtf8(idiomaActual() == IdiomaIng ? kAyudaIng[i] : kAyudaCas[i]);
}

// ---------------------------------------------------------------------------
// Enabling: inputs open up in order (title, then author, then the rest), and
// the captions that carry a number follow the state.

void TF_AddTitLib::actualizarEstado()
{
    // QT_TR_NOOP only marks the texts for translation; tr translates the chosen one each time the
    // state is updated.
    static const char *const kTitulos[4] = {QT_TR_NOOP(" Añadir Nuevo Libro"), QT_TR_NOOP(" Añadir Nuevo Libro - Un título, un autor"),
                                            QT_TR_NOOP(" Añadir Nuevo Libro - Un título, varios autores"),
                                            QT_TR_NOOP(" Añadir Nuevo Libro - Varios títulos, un autor")};
    setWindowTitle(tr(kTitulos[m_tipo + 1]));

    // Hide before showing: showing a panel lays the window out at once, and with
    // two panels on show the window would grow to hold both and stay grown.
    for (int k = 0; k < 3; ++k)
        if (k != m_tipo)
            paneles[k].panel->hide();
    Pnl_InfoAltasLib->setVisible(m_tipo == Ninguno);
    if (m_tipo != Ninguno)
        paneles[m_tipo].panel->show();
    PanelInfoGrabar->setTitle(leyendaLista());
    // Shown once a kind is chosen and something is listed, or, for the volume kind, as soon as a
    // volume is staged, even before its first title.
    PanelInfoGrabar->setVisible(m_tipo != Ninguno && (ListBox1->count() > 0 || (m_tipo == VariosTitulosUnAutor && m_indiceSec > 0)));

    for (int k = 0; k < 3; ++k) {
        PanelAlta &p = paneles[k];
        // A staged volume locks its own fields (title, author and the rest) while its titles are
        // gathered.
        const bool volumenPreparado = k == 2 && m_indiceSec > 0;
        // Raw text, so a title of only spaces still opens the author; tituloNormalizado refuses it
        // on saving.
        const bool hayTitulo = !p.Edit_Titulo->text().isEmpty();
        const bool hayAutor = p.DBLookupC_Aut->currentIndex() >= 0;
        // The rest opens with a title and either a chosen author or, on panel 1, at least two
        // collected authors: with one author collected there, the rest stays disabled.
        const bool resto = !volumenPreparado && hayTitulo && (k == 1 ? m_autores.size() >= 2 : hayAutor);

        p.Edit_Titulo->setEnabled(!volumenPreparado);
        p.DBLookupC_Aut->setEnabled(!volumenPreparado && hayTitulo);
        p.BtnNuevoAutor->setEnabled(!volumenPreparado && hayTitulo);
        for (QWidget *wd : std::initializer_list<QWidget *>{p.DBLookupC_Edi, p.DBLookupC_Idi, p.DBLookupC_Proc, p.DBLookupC_Ubic,
                                                           p.BtnNuevaEditorial, p.sBtnNewIdi, p.BtnNuevaProc, p.BtnNuevaUbic,
                                                           p.DBEdit_ISBN, p.DBEdit_AnoEdi, p.DBEdit_NumEdi, p.DBEdit_NumPag,
                                                           p.CurrencyPrecio, p.DBDateEdit_FechIng, p.DBMemo_Notas})
            wd->setEnabled(resto);

        if (k < 2) {
            p.BB_Grabar->setEnabled(resto);
            // Cancelling needs only a title to clear.
            p.BB_Cancelar->setEnabled(hayTitulo);
        }
        if (k == 1) {
            const QString autor = valorLookup(p.DBLookupC_Aut);
            // Adds only an author not yet collected, and only while fewer than kMaxAutores are;
            // the caption shows the number it would get, so with two collected it reads Grabar
            // Autor 3.
            const bool puede = hayTitulo && hayAutor && !m_autores.contains(autor) && m_autores.size() < kMaxAutores;
            p.Btn_GrabarVAutores->setEnabled(puede);
            p.Btn_GrabarVAutores->setText(puede ? tr("Grabar Autor") + QLatin1Char(' ') + QString::number(m_autores.size() + 1)
                                                : tr("Grabar Autor"));
        }
        if (k == 2) {
            p.SB_GrabarVol->setEnabled(resto);
            // m_indiceSec is 1 right after staging and rises with each saved title, so the
            // captions number the title being typed.
            const QString n = volumenPreparado ? QLatin1Char(' ') + QString::number(m_indiceSec) : QString();
            p.GB_TituloSec->setEnabled(volumenPreparado);
            p.Label_TituloSec->setText(tr("Título") + n);
            p.SB_GrabarT->setText(tr("Grabar Título") + n);
            p.SB_CancelarT->setText(tr("Cancelar Título") + n);
            // A volume needs at least two contained titles before it can be saved.
            p.SB_TerminarGrabacion->setEnabled(volumenPreparado && m_contenidos.size() >= 2);
        }
    }
}

// ---------------------------------------------------------------------------
// Events

bool TF_AddTitLib::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(e);
        if (auto *cb = qobject_cast<QComboBox *>(o)) {
            // Esc, Delete or Backspace leave an optional lookup empty.
            if (ke->key() == Qt::Key_Escape || ke->key() == Qt::Key_Delete || ke->key() == Qt::Key_Backspace) {
                // Index -1 empties the lookup and shows its placeholder; returning true keeps the
                // key from reaching the combo.
                cb->setCurrentIndex(-1);
                return true;
            }
        } else if (auto *le = qobject_cast<QLineEdit *>(o); le && !qobject_cast<TCampoNumero *>(o)) {
            // The ISBN takes digits, '-' and 'X' only ('x' becomes 'X').
            const QString t = ke->text();
            // Only single printable characters are judged; control keys, arrows and the like pass
            // through.
            if (t.size() == 1 && t.at(0).isPrint()) {
                // A null result refuses the key and swallows it; a different character is inserted
                // in its place; the same character goes on to the field as typed.
                const QChar f = filtrarCaracterIsbn(t.at(0));
                if (f.isNull())
                    return true;
                if (f != t.at(0)) {
                    le->insert(QString(f));
                    return true;
                }
            }
        }
    } else if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        // The price stands out while it is being typed.
        if (auto *sp = qobject_cast<TCampoNumero *>(o))
            sp->setStyleSheet(e->type() == QEvent::FocusIn ? QStringLiteral("QLineEdit { background-color: yellow; }")
                                                           : QStringLiteral("QLineEdit { background-color: white; }"));
    }
    return QDialog::eventFilter(o, e);
}

void TF_AddTitLib::keyPressEvent(QKeyEvent *e)
{
    // Esc must not close the window by accident (a volume being collected would be lost).
    if (e->key() == Qt::Key_Escape) {
        // Returning before QDialog::keyPressEvent keeps it from turning Escape into reject().
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Clears the book's data but keeps the title and the lookups; BB_GrabarClick relies on this to
// keep author, publisher and the rest for the next book.
void TF_AddTitLib::vaciarDatosLibro(PanelAlta &p)
{
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{p.DBEdit_ISBN, p.DBEdit_AnoEdi, p.DBEdit_NumEdi, p.DBEdit_NumPag,
                                                           p.CurrencyPrecio, p.DBDateEdit_FechIng})
        e->clear();
    p.DBMemo_Notas->clear();
}

// Empties the whole panel: title, every lookup, book data and, for the volume kind, the contained
// title being typed.
void TF_AddTitLib::vaciarPanel(int kind)
{
    PanelAlta &p = paneles[kind];
    p.Edit_Titulo->clear();
    for (QComboBox *cb : p.lookups())
        cb->setCurrentIndex(-1);
    vaciarDatosLibro(p);
    if (kind == 2) {
        p.Edit_TituloSec->clear();
        p.Memo_NotasSec->clear();
    }
}

void TF_AddTitLib::RadioG_TipoLibroClick(int kind)
{
    // Clicking the kind already chosen does nothing.
    if (kind == m_tipo)
        return;
    // dejarVolumen can refuse only while a volume is staged, which only kind 2 does, so the radio
    // is put back on a real kind.
    if (!dejarVolumen()) {
        RadioG_TipoLibro->setItemIndex(m_tipo);
        return;
    }
    // Whatever was pending in the previous kind is dropped.
    if (m_tipo != Ninguno)
        vaciarPanel(m_tipo);
    // All per-kind state is reset, so collected authors or a staged volume never carry over to
    // another kind.
    m_tipo = kind;
    m_contador = 0;
    m_autores.clear();
    m_tituloAutores.clear();
    m_volumen = {};
    m_idiomaVolumenCas.clear();
    m_contenidos.clear();
    m_indiceSec = 0;
    ListBox1->clear();
    vaciarPanel(kind);
    actualizarEstado();
    paneles[kind].Edit_Titulo->setFocus();
}

void TF_AddTitLib::autorElegido(int kind)
{
    PanelAlta &p = paneles[kind];
    // Only for panel 1: the pick is checked against the authors collected so far, but nothing is
    // added here; Btn_GrabarVAutoresClick does that.
    if (kind == 1 && !p.Edit_Titulo->text().isEmpty() && p.DBLookupC_Aut->currentIndex() >= 0) {
        const QString autor = valorLookup(p.DBLookupC_Aut);
        if (m_autores.contains(autor))
            // The same text in both languages.
            ui::information(this, windowTitle().trimmed(), QStringLiteral("El autor ") + autor + QString::fromUtf8(" ya está seleccionado."));
        else if (m_autores.size() >= kMaxAutores)
            ui::information(this, windowTitle().trimmed(),
                            tr("Un libro no puede tener más de %1 autores. El autor %2 no se ha añadido.").arg(kMaxAutores).arg(autor));
    }
    actualizarEstado();
}

void TF_AddTitLib::comprobarAno(QLineEdit *edit)
{
    const auto *campo = qobject_cast<TCampoNumero *>(edit);
    if (!isVisible() || edit->text().trimmed().isEmpty() || !campo || !campo->esNumero())
        return; // the year is optional; one that is no number is refused on saving
    // Where the user went on leaving the year (the year itself after Return). A box
    // asked in the middle of the move would eat the click that made it and leave
    // the focus behind; asked after it, the focus is put back there once answered.
    const QPointer<QWidget> destino = focusWidget();
    const int ano = entero(campo);
    bool rechazar = false;
    // The year is classified against the current one: a future year is refused outright, an old
    // one only if the user does not confirm it.
    switch (comprobarAnoEdicion(ano, QDate::currentDate().year())) {
    case ComprobacionAno::Valido: break;
    case ComprobacionAno::Futuro:
        ui::information(this, windowTitle().trimmed(), tr("Año de Edicción Incorrecto"));
        rechazar = true;
        break;
    case ComprobacionAno::Antiguo:
        rechazar = !ui::question(this, windowTitle().trimmed(), tr("¿Está seguro que el año %1 es correcto?").arg(ano));
        break;
    }
    // A refused year is cleared and keeps the focus, instead of the focus going where the user was
    // heading.
    if (rechazar) {
        edit->clear();
        edit->setFocus();
    } else if (destino && destino->isVisible() && destino->isEnabled()) {
        destino->setFocus(Qt::OtherFocusReason); // keeps what was typed there, unselected
    }
}

void TF_AddTitLib::nuevoElemento(int kind, int elemento)
{
    // An empty name means nothing was added, or no adding window is registered.
    const QString nuevo = abrirAltaMinima(this, m_cat, elemento);
    // The lists are reloaded so the new entry can be selected; if that fails the lookup stays as
    // it was.
    if (nuevo.isEmpty() || !recargarListas())
        return;
    PanelAlta &p = paneles[kind];
    QComboBox *cb = p.lookups().at(elemento);
    // The entry is searched for as typed, then in its normalized form, then for languages by
    // stored key, since that list shows interface-language names.
    int i = cb->findText(nuevo);
    if (i < 0)
        i = cb->findText(NormalizarNombre(nuevo));
    if (i < 0 && elemento == ElemIdioma)
        i = cb->findData(nuevo);
    if (i >= 0)
        cb->setCurrentIndex(i);
    cb->setFocus();
    // A new author goes through the same checks as one picked from the list.
    if (elemento == ElemAutor)
        autorElegido(kind);
    actualizarEstado();
}

// ---------------------------------------------------------------------------
// Saving

QString TF_AddTitLib::tituloNormalizado(QLineEdit *edit)
{
    // An empty result, as from a title of only spaces, gets a warning and the focus; every caller
    // stops on the empty string.
    const QString t = NormalizarNombre(edit->text());
    if (t.isEmpty()) {
        avisoElemento(this, TipoElemento::Libros, Situacion::Vacio, QString());
        edit->setFocus();
    }
    return t;
}

bool TF_AddTitLib::aceptarTituloRepetido(const QString &titulo)
{
    int numtit = 0;
    try {
        // A non-zero result is the number of the matching title; 0 means there is none.
        numtit = tituloExistente(m_cat, titulo);
    } catch (const DatabaseError &e) {
        errorGrabando(e);
        return false;
    }
    // With a match the user decides through mostrarTituloRepetido; a database error refuses the
    // save.
    return numtit == 0 || mostrarTituloRepetido(this, m_cat, numtit);
}

// Reads the entry date into *fecha: a field left empty gives an invalid date and true; a date that
// cannot be read, or lies after today, is refused with a message and false, and *fecha stays
// invalid.
bool TF_AddTitLib::comprobarFecha(QLineEdit *edit, QDate *fecha)
{
    *fecha = QDate();
    const QString t = edit->text();
    if (t.trimmed() == QLatin1String("//"))
        return true; // left empty: no date
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) {
        // A half-typed or impossible date is not dropped in silence.
        ui::information(this, tr("Fecha no válida"), tr("La fecha de entrada no es correcta. Escríbala como dd/mm/aaaa."));
        edit->setFocus();
        return false;
    }
    if (d > QDate::currentDate()) {
        ui::information(this, tr("Fecha no válida"), tr("La fecha límite es el día de hoy"));
        // A future date is replaced by today's and still refused, so the user sees the change and
        // saves again.
        edit->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        edit->setFocus();
        return false;
    }
    *fecha = d;
    return true;
}

// Each field's own check shows its message under its label's text; the first failing field stops
// the save, in the order year, edition, pages, price.
bool TF_AddTitLib::comprobarNumeros(const PanelAlta &p)
{
    const std::pair<TCampoNumero *, QLabel *> campos[] = {
        {p.DBEdit_AnoEdi, p.Label_AnoEdi}, {p.DBEdit_NumEdi, p.Label_NumEdi}, {p.DBEdit_NumPag, p.Label_NumPag}, {p.CurrencyPrecio, p.Label_Precio}};
    for (const auto &[campo, rotulo] : campos)
        if (!campo->comprobar(this, windowTitle().trimmed(), rotulo->text()))
            return false;
    return true;
}

// Collects one panel's inputs into a book record; the caller fills in the authors, and the
// language is the shown name, which grabarVolumenPreparado maps back for a staged volume.
DatosLibro TF_AddTitLib::datosDe(const PanelAlta &p, const QString &titulo, const QDate &fecha) const
{
    DatosLibro d;
    d.titulo = titulo;
    d.editorial = valorLookup(p.DBLookupC_Edi);
    d.idioma = valorLookup(p.DBLookupC_Idi);
    d.procedencia = valorLookup(p.DBLookupC_Proc);
    d.ubicacion = valorLookup(p.DBLookupC_Ubic);
    // Whitespace around the ISBN is not kept.
    d.isbn = p.DBEdit_ISBN->text().trimmed();
    d.anoEdicion = entero(p.DBEdit_AnoEdi);
    d.numEdicion = entero(p.DBEdit_NumEdi);
    d.numPaginas = entero(p.DBEdit_NumPag);
    d.precio = p.CurrencyPrecio->value();
    d.fechaAlta = fecha;
    d.notas = p.DBMemo_Notas->toPlainText();
    return d;
}

// Reports a failure that is not a DatabaseError, headed by the window title, or by Tomeo while the
// window has none.
void TF_AddTitLib::errorGrabando(std::exception_ptr rechazo)
{
    ui::rechazo(this, windowTitle().trimmed().isEmpty() ? QStringLiteral("Tomeo") : windowTitle().trimmed(), rechazo,
                tr("La operación no se ha realizado; el catálogo queda como estaba."));
}

// The same box for database errors.
void TF_AddTitLib::errorGrabando(const DatabaseError &e)
{
    ui::errorCatalogo(this, windowTitle().trimmed().isEmpty() ? QStringLiteral("Tomeo") : windowTitle().trimmed(), e,
                      tr("La operación no se ha realizado; el catálogo queda como estaba."));
}

// After a book or volume is in the catalogue.
void TF_AddTitLib::trasGrabar(int numtit)
{
    // m_guardado makes done run the closing step and lets abrirAltaLibros ask for the general
    // update; m_ultimoNumtit is the row done locates.
    m_guardado = true;
    m_ultimoNumtit = numtit;
    setCatalogoCambiado(true);
    // Without environment lists the books list is not rebuilt here; done refreshes the titles
    // dataset instead.
    if (m_listas)
        m_listas->reconstruirLibrosTrasEdicion();
    // Reloaded so the lookups list any elements added meanwhile, keeping what each one has chosen.
    recargarListas();
}

void TF_AddTitLib::BB_GrabarClick(int kind)
{
    PanelAlta &p = paneles[kind];
    // Checks run in order: title, repeated title, entry date, numbers. Each shows its own message,
    // and any refusal leaves the panel as typed.
    const QString titulo = tituloNormalizado(p.Edit_Titulo);
    if (titulo.isEmpty() || !aceptarTituloRepetido(titulo))
        return;
    QDate fecha;
    if (!comprobarFecha(p.DBDateEdit_FechIng, &fecha) || !comprobarNumeros(p))
        return;
    DatosLibro d = datosDe(p, titulo, fecha);
    // Kind 0 saves the one chosen author; kind 1 saves the collected list, which actualizarEstado
    // allows only with two or more names.
    d.autores = kind == 0 ? QStringList{valorLookup(p.DBLookupC_Aut)} : m_autores;

    int numtit = 0;
    try {
        // DatabaseError and any other std::exception are reported separately; either way nothing
        // below runs, and the inputs stay for another try.
        numtit = grabarLibro(m_cat, d);
    } catch (const DatabaseError &e) {
        errorGrabando(e);
        return;
    } catch (const std::exception &) {
        errorGrabando(std::current_exception());
        return;
    }

    if (kind == 0) {
        // The third book saved in a session is listed as 3 - its title (its author).
        ++m_contador;
        ListBox1->addItem(QString::number(m_contador) + QStringLiteral(" - ") + titulo + QStringLiteral(" (") + d.autores.first() +
                          QLatin1Char(')'));
    } else {
        // The collected authors belonged to the saved book, so they and their list are dropped for
        // the next one.
        m_autores.clear();
        m_tituloAutores.clear();
        ListBox1->clear();
    }
    trasGrabar(numtit);
    // A new book: the lookups keep their values, so the next book by the same
    // author needs only its title.
    p.Edit_Titulo->clear();
    vaciarDatosLibro(p);
    actualizarEstado();
    p.Edit_Titulo->setFocus();
}

void TF_AddTitLib::BB_CancelarClick(int kind)
{
    vaciarPanel(kind);
    // For kind 1, cancelling also drops the authors collected for the book.
    if (kind == 1) {
        m_autores.clear();
        m_tituloAutores.clear();
        ListBox1->clear();
    }
    actualizarEstado();
    paneles[kind].Edit_Titulo->setFocus();
}

void TF_AddTitLib::Btn_GrabarVAutoresClick()
{
    PanelAlta &p = paneles[1];
    // An empty, repeated or surplus author is ignored, the same cases for which actualizarEstado
    // keeps the button disabled.
    const QString autor = valorLookup(p.DBLookupC_Aut).trimmed();
    if (autor.isEmpty() || m_autores.contains(autor) || m_autores.size() >= kMaxAutores)
        return;
    m_autores << autor;
    // The title is recorded with each added author, for the side list's caption.
    m_tituloAutores = NormalizarNombre(p.Edit_Titulo->text());
    // Authors are numbered from 1 in the order they were added.
    ListBox1->addItem(QString::number(m_autores.size()) + QStringLiteral(" - ") + autor);
    actualizarEstado();
}

void TF_AddTitLib::SB_GrabarVolClick()
{
    PanelAlta &p = paneles[2];
    const QString titulo = tituloNormalizado(p.Edit_Titulo);
    // A title that normalizes to nothing is also cleared from the field, so its leftover spaces no
    // longer open the author.
    if (titulo.isEmpty()) {
        p.Edit_Titulo->clear();
        return;
    }
    if (!aceptarTituloRepetido(titulo))
        return;
    QDate fecha;
    if (!comprobarFecha(p.DBDateEdit_FechIng, &fecha) || !comprobarNumeros(p))
        return;
    // Only staged in memory; nothing is passed to grabarVolumen until grabarVolumenPreparado.
    m_volumen = datosDe(p, titulo, fecha);
    m_volumen.autores = QStringList{valorLookup(p.DBLookupC_Aut)};
    // The language is kept by its key, not its shown name, because a language change refills the
    // list with other names while the volume is staged.
    m_idiomaVolumenCas = p.DBLookupC_Idi->currentIndex() < 0 ? QString() : p.DBLookupC_Idi->currentData().toString();
    m_contenidos.clear();
    // 1 marks the volume as staged and is the number of its first contained title.
    m_indiceSec = 1;
    ListBox1->clear();
    actualizarEstado();
    p.Edit_TituloSec->setFocus();
}

void TF_AddTitLib::SB_GrabarTClick()
{
    PanelAlta &p = paneles[2];
    const QString titulo = tituloNormalizado(p.Edit_TituloSec);
    if (titulo.isEmpty())
        return;
    // Within one volume no title may repeat another, nor the volume's.
    bool repetido = titulo == m_volumen.titulo;
    for (const TituloContenido &t : std::as_const(m_contenidos))
        repetido = repetido || t.titulo == titulo;
    if (repetido) {
        mostrarTitSecRepetido(this, titulo);
        p.Edit_TituloSec->setFocus();
        return;
    }
    // Then checked against the whole catalogue, as a book title is.
    if (!aceptarTituloRepetido(titulo))
        return;
    // Each title keeps the notes typed with it.
    m_contenidos.append({titulo, p.Memo_NotasSec->toPlainText()});
    ListBox1->addItem(QString::number(m_indiceSec) + QStringLiteral(" - ") + titulo);
    ++m_indiceSec;
    p.Edit_TituloSec->clear();
    p.Memo_NotasSec->clear();
    actualizarEstado();
    p.Edit_TituloSec->setFocus();
}

// Drops only the title being typed; the titles already gathered stay.
void TF_AddTitLib::SB_CancelarTClick()
{
    PanelAlta &p = paneles[2];
    p.Edit_TituloSec->clear();
    p.Memo_NotasSec->clear();
    p.Edit_TituloSec->setFocus();
}

// Forgets the staged volume and empties panel 2; the chosen kind stays.
void TF_AddTitLib::reiniciarVolumen()
{
    m_volumen = {};
    m_idiomaVolumenCas.clear();
    m_contenidos.clear();
    m_indiceSec = 0;
    ListBox1->clear();
    vaciarPanel(2);
    actualizarEstado();
    paneles[2].Edit_Titulo->setFocus();
}

void TF_AddTitLib::SB_TerminarGrabacionClick()
{
    // n counts the contained titles, not the volume itself.
    const int n = static_cast<int>(m_contenidos.size());
    if (!ui::question(this, windowTitle().trimmed(),
                      tr("¿Está seguro de querer GRABAR el volumen:\n%1\ny los %2 títulos introducidos?").arg(m_volumen.titulo).arg(n)))
        return;
    grabarVolumenPreparado();
}

// Saves the staged volume and its titles in one grabarVolumen call; on failure the staged data
// stays so the user can try again, and false tells dejarVolumen not to go on.
bool TF_AddTitLib::grabarVolumenPreparado()
{
    // The language was kept by its Castilian name; the core takes the interface language's.
    DatosLibro v = m_volumen;
    if (!m_idiomaVolumenCas.isEmpty()) {
        const QComboBox *cb = paneles[2].DBLookupC_Idi;
        const int i = cb->findData(m_idiomaVolumenCas);
        // If the key is no longer listed, the name captured at staging is kept.
        if (i >= 0)
            v.idioma = cb->itemText(i);
    }
    int numtit = 0;
    try {
        numtit = grabarVolumen(m_cat, v, m_contenidos);
    } catch (const DatabaseError &e) {
        errorGrabando(e);
        return false;
    } catch (const std::exception &) {
        errorGrabando(std::current_exception());
        return false;
    }
    trasGrabar(numtit);
    reiniciarVolumen();
    return true;
}

// Settles a staged volume before the kind changes or the window closes: true lets the caller go on
// (nothing staged, saved or discarded), false keeps everything as it is.
bool TF_AddTitLib::dejarVolumen()
{
    if (m_indiceSec == 0)
        return true; // no volume staged
    const int n = static_cast<int>(m_contenidos.size());
    QString texto = tr("El volumen %1 y los %2 títulos introducidos aún no se han grabado.").arg(m_volumen.titulo).arg(n);
    QStringList respuestas;
    // Only a volume with two or more titles can be saved: with n = 1 the choices are Descartar and
    // Seguir at 0 and 1; with n = 2 they are Grabar, Descartar and Seguir at 0 to 2.
    const bool grabable = n >= 2;
    if (grabable)
        respuestas << tr("Grabar el volumen");
    else
        texto += QStringLiteral("\n") + tr("Para grabarlo hacen falta al menos dos títulos.");
    respuestas << tr("Descartar el volumen") << tr("Seguir con el volumen");
    // Enter, Escape or closing the box keep everything as it is.
    const int r = ui::eleccion(this, windowTitle().trimmed(), texto, respuestas, int(respuestas.size()) - 1);
    // The last choice, also the default, keeps the volume.
    if (r == respuestas.size() - 1)
        return false;
    // A failed save gives false, so the caller does not go on.
    if (grabable && r == 0)
        return grabarVolumenPreparado();
    reiniciarVolumen();
    return true;
}

void TF_AddTitLib::SB_CancelarAllClick()
{
    if (!ui::question(this, windowTitle().trimmed(),
                      tr("¿Está seguro de querer CANCELAR el volumen:\n%1\ny los %2 títulos introducidos?")
                          .arg(m_volumen.titulo)
                          .arg(m_contenidos.size())))
        return;
    // Nothing was written yet: forgetting the volume is all there is to undo.
    reiniciarVolumen();
}

// ---------------------------------------------------------------------------
// Closing

void TF_AddTitLib::done(int r)
{
    // A staged volume is never dropped by leaving without a word.
    if (!m_cerrado && !dejarVolumen())
        return;
    // m_cerrado lets the closing work run only once, even if done is called again, and then skips
    // the volume question too.
    if (!m_cerrado) {
        m_cerrado = true;
        if (m_guardado) {
            // Languages, origins and locations carry per-row percentages the saved books changed.
            QString error;
            // A failure is reported, but the window closes all the same.
            const bool ok = runOperation(m_cat.conexion(), [this] { cerrarEntradaTitulos(m_cat); }, &error);
            if (!ok)
                errorGrabando(DatabaseError(error));
            setCatalogoCambiado(true);
            // The titles dataset may be absent or inactive; then neither refresh nor locate is
            // tried.
            Dataset *q = m_cat.DM_TitAnd_PUIP ? m_cat.DM_TitAnd_PUIP->Q_TITULOS : nullptr;
            if (m_listas) {
                m_listas->reconstruirIdiomas();
                // The books list was rebuilt after the last save and no title has
                // changed since: rebuilding it again would only cost time.
            } else if (q && q->isActive()) {
                q->refresh();
            }
            // Moves the titles dataset to the last book or volume saved here.
            if (q && q->isActive())
                q->locate(QStringLiteral("NUMTIT"), m_ultimoNumtit);
        }
    }
    VentanaBase::done(r);
}

// Opens the adding window and, once it has closed, runs the registered general update if any book
// was saved and such an update is set.
void abrirAltaLibros(QWidget *parent, Catalogue &cat, ListasEntorno *listas)
{
    bool guardado = false;
    {
        // The window lives only in this block, so it is destroyed before the general update runs;
        // its saved flag is copied out first.
        TF_AddTitLib w(cat, listas, parent);
        w.ejecutar();
        guardado = w.guardado();
    }
    if (guardado && ventanas().actualizacionGeneral)
        ventanas().actualizacionGeneral(parent, cat);
}

} // namespace tomeo
