/*
 * Builds two windows in code: an information viewer and an About box. The viewer takes its topics
 * from the kTemas table. Entry 0 is the main page and has no link, while every later entry gets a
 * flat link button. Picking a topic disables its link, sets the title and loads that topic's text
 * file for the current language from the help folder. After a language change the same topic is
 * read again. The About box shows two quotes, the build version, and the session number with the
 * first and last session dates, read from T_AUXGEN.
 */
#include "shell/ui/U_Info.h"
#include "catalogue_db/Instalacion.h"
#include "kit/Dialogs.h"
#include "kit/U_Ayuda.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/U_DMMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tomeo {

namespace {

// The context for traducir and for the QT_TRANSLATE_NOOP marks in the table. Both must name the
// same context, or the marked texts are looked up under a different one from the one they were
// extracted under.
#define INFO_CTX "tomeo::TF_Info"
// Each entry is link caption, title, Castilian file and English file, as retexto, mostrarTema and
// ficheroInfo read them. Entry 0 has an empty caption because it has no link.
constexpr TemaInfo kTemas[NumTemasInfo] = {
    {"", QT_TRANSLATE_NOOP("tomeo::TF_Info", "Información de interés para el usuario de Tomeo"), "InfoMainCas", "InfoMainIng"},
    {QT_TRANSLATE_NOOP("tomeo::TF_Info", "Llenando Tomeo"), QT_TRANSLATE_NOOP("tomeo::TF_Info", "Sobre el trabajo de llenar Tomeo con sus libros"),
     "InfoLlenandoTomeoCas", "InfoFillingTomeoIng"},
    {QT_TRANSLATE_NOOP("tomeo::TF_Info", "I.S.B.N."), QT_TRANSLATE_NOOP("tomeo::TF_Info", "I.S.B.N. = International Standard Book Number"),
     "InfoISBNCas", "InfoISBNIng"},
    {QT_TRANSLATE_NOOP("tomeo::TF_Info", "Antologías"), QT_TRANSLATE_NOOP("tomeo::TF_Info", "Antologías. Volúmenes que incluyen varias obras."),
     "InfoAntCas", "InfoAntIng"},
    {QT_TRANSLATE_NOOP("tomeo::TF_Info", "Párrafos"), QT_TRANSLATE_NOOP("tomeo::TF_Info", "Sobre el concepto 'Párrafos' en Tomeo"),
     "InfoParrafosCas", "InfoParagraphsIng"},
    {QT_TRANSLATE_NOOP("tomeo::TF_Info", "Seguimiento"),
     QT_TRANSLATE_NOOP("tomeo::TF_Info", "Seguimiento. Diversas marcas de control sobre el volumen/título."), "InfoSegCas", "InfoSegIng"},
    {QT_TRANSLATE_NOOP("tomeo::TF_Info", "Temas/Clasificaciones"), QT_TRANSLATE_NOOP("tomeo::TF_Info", "Temas y clasificaciones, las diferencias"),
     "InfoTemClaCas", "InfoTemClaIng"},
    {QT_TRANSLATE_NOOP("tomeo::TF_Info", "Grupos"), QT_TRANSLATE_NOOP("tomeo::TF_Info", "Sobre el concepto 'Grupos' en Tomeo"), "InfoGruposCas",
     "InfoGruposIng"},
    {QT_TRANSLATE_NOOP("tomeo::TF_Info", "Procedencias"), QT_TRANSLATE_NOOP("tomeo::TF_Info", "Procedencias (origen de los libros)"), "InfoProCas",
     "InfoProIng"},
    {QT_TRANSLATE_NOOP("tomeo::TF_Info", "Ubicaciones"),
     QT_TRANSLATE_NOOP("tomeo::TF_Info", "Ubicaciones (lugar donde se encuentran de los libros)"), "InfoUbiCas", "InfoUbiIng"},
    {QT_TRANSLATE_NOOP("tomeo::TF_Info", "Calificaciones"),
     QT_TRANSLATE_NOOP("tomeo::TF_Info", "Calificación. Criterio u opinión sobre los libros"), "InfoCalCas", "InfoCalIng"},
    {QT_TRANSLATE_NOOP("tomeo::TF_Info", "Idiomas"), QT_TRANSLATE_NOOP("tomeo::TF_Info", "Idiomas. Idioma en que está editado el libro."),
     "InfoIdiCas", "InfoIdiIng"},
    {QT_TRANSLATE_NOOP("tomeo::TF_Info", "Países"), QT_TRANSLATE_NOOP("tomeo::TF_Info", "Países. Nacionalidad de autores y editoriales."),
     "InfoPaiCas", "InfoPaiIng"},
};

// The table texts are only marked for translation, so they are translated here, when used, into
// the current language.
QString traducir(const char *s) { return QCoreApplication::translate(INFO_CTX, s); }

// Centres w on the primary screen's available area; with no screen the window stays where it is.
// It uses w's current size, so that size must be final first.
void centrar(QWidget *w)
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
}

} // namespace

// Callers keep tema from 0 to NumTemasInfo - 1; unlike mostrarTema, no bounds test is made here.
const TemaInfo &temaInfo(int tema) { return kTemas[tema]; }

QString ficheroInfo(int tema, int idioma)
{
    const TemaInfo &t = kTemas[tema];
    // Any language other than IdiomaIng takes the Castilian file, looked up in that language's
    // help folder. For example, tema 2 with IdiomaIng gives InfoISBNIng inside
    // carpetaAyuda(IdiomaIng).
    return QDir(carpetaAyuda(idioma)).filePath(QLatin1String(idioma == IdiomaIng ? t.ficheroIng : t.ficheroCas));
}

// ---- Information window ----

TF_Info::TF_Info(QWidget *parent)
    : VentanaBase(parent)
{
    setObjectName("F_Info");
    auto *lay = new QVBoxLayout(this);
    Label_Banner = new QLabel(this);
    Label_Banner->setObjectName("Label_Banner");
    Label_Banner->setAlignment(Qt::AlignCenter);
    QFont fb = Label_Banner->font();
    fb.setBold(true);
    fb.setPointSizeF(fb.pointSizeF() * 1.3);
    Label_Banner->setFont(fb);
    Label_Banner->setFrameShape(QFrame::StyledPanel);
    lay->addWidget(Label_Banner);

    auto *cuerpo = new QHBoxLayout;
    auto *enlaces = new QVBoxLayout;
    // Starts at 1 because entry 0 has no link, so Links[k] shows topic k + 1.
    for (int i = 1; i < NumTemasInfo; ++i) {
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("sLabelFX_Info%1").arg(i));
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        // The disabled look marks the shown topic (bold, grey, not underlined), since mostrarTema
        // disables that topic's link.
        b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; color: #1a4fa0; text-decoration: underline; padding: 2px 6px; }"
                                        "QPushButton:disabled { color: #606060; text-decoration: none; font-weight: bold; }"));
        // i is captured by value, so each link opens its own topic.
        connect(b, &QPushButton::clicked, this, [this, i] { mostrarTema(i); });
        enlaces->addWidget(b);
        Links << b;
    }
    enlaces->addStretch();
    cuerpo->addLayout(enlaces);

    auto *derecha = new QVBoxLayout;
    Label_Titulo = new QLabel(this);
    Label_Titulo->setObjectName("Label_Titulo");
    Label_Titulo->setWordWrap(true);
    QFont ft = Label_Titulo->font();
    ft.setBold(true);
    Label_Titulo->setFont(ft);
    derecha->addWidget(Label_Titulo);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo");
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    derecha->addWidget(Memo);
    cuerpo->addLayout(derecha, 1);
    lay->addLayout(cuerpo);

    BB_Salir = new QPushButton(this);
    BB_Salir->setObjectName("BB_Salir");
    connect(BB_Salir, &QPushButton::clicked, this, &QDialog::accept);
    lay->addWidget(BB_Salir, 0, Qt::AlignRight);

    // The size is fixed before centrar, which positions the window by its size.
    setFixedSize(780, 520);
    centrar(this);
    listo();
    // Comes last, once Links, Label_Titulo and Memo all exist, since mostrarTema uses all three.
    mostrarTema(0);
}

void TF_Info::mostrarTema(int tema)
{
    // Out-of-range topics are ignored, and the window keeps what it showed.
    if (tema < 0 || tema >= NumTemasInfo)
        return;
    // Enables every link except the one for tema. For example, tema 3 disables Links[2], while
    // tema 0 (the main page) leaves them all enabled.
    for (int i = 0; i < Links.size(); ++i)
        Links[i]->setEnabled(i + 1 != tema);
    // Stored before loading, so a language change reloads this topic even if its file failed to
    // open.
    m_tema = tema;
    Label_Titulo->setText(traducir(kTemas[tema].titulo));
    cargarTexto(tema);
}

// Reads the whole file as UTF-8 into Memo. If the file cannot be opened, a box shows the path and
// the system's error, Memo keeps its old text and the result is false.
bool TF_Info::cargarTexto(int tema)
{
    QFile f(ficheroInfo(tema, idiomaActual()));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ui::critical(this, QStringLiteral("Tomeo"),
                     tr("No se puede abrir el fichero \"%1\".").arg(QDir::toNativeSeparators(f.fileName())) +
                         QStringLiteral("\n") + f.errorString());
        return false;
    }
    Memo->setPlainText(QString::fromUtf8(f.readAll()));
    return true;
}

void TF_Info::retexto()
{
    setWindowTitle(tr("Información de Tomeo"));
    Label_Banner->setText(tr("Información de interés para el usuario de Tomeo"));
    // The shown topic's link is drawn bold: leave room for the widest caption in bold.
    QFont negrita = font();
    negrita.setBold(true);
    const QFontMetrics fm(negrita);
    int ancho = 0;
    for (int i = 0; i < Links.size(); ++i) {
        // Links[i] carries the caption of table entry i + 1.
        Links[i]->setText(traducir(kTemas[i + 1].enlace));
        ancho = qMax(ancho, fm.horizontalAdvance(Links[i]->text()));
    }
    for (QPushButton *b : Links)
        b->setMinimumWidth(ancho + 24);
    BB_Salir->setText(tr("Salir"));
}

void TF_Info::changeEvent(QEvent *e)
{
    VentanaBase::changeEvent(e);
    // The topic on show is read again in the new language.
    if (e->type() == QEvent::LanguageChange && Memo) {
        Label_Titulo->setText(traducir(kTemas[m_tema].titulo));
        cargarTexto(m_tema);
    }
}

// ---- About window ----

QString TF_AboutTomeo::version() { return versionPrograma(); }

// Holds dm by reference; cargarSesion reads T_AUXGEN through it.
TF_AboutTomeo::TF_AboutTomeo(TDMMain &dm, QWidget *parent)
    : VentanaBase(parent), m_dm(dm)
{
    setObjectName("F_AboutTomeo");
    auto *lay = new QVBoxLayout(this);
    auto *nombre = new QLabel(QStringLiteral("Tomeo"), this);
    nombre->setObjectName("Label_Tomeo");
    QFont fn = nombre->font();
    fn.setBold(true);
    fn.setPointSizeF(fn.pointSizeF() * 2.2);
    nombre->setFont(fn);
    nombre->setAlignment(Qt::AlignCenter);
    lay->addWidget(nombre);

    Label_Cita1 = new QLabel(this);
    Label_Cita2 = new QLabel(this);
    for (QLabel *c : {Label_Cita1, Label_Cita2}) {
        c->setWordWrap(true);
        c->setAlignment(Qt::AlignCenter);
        QFont fi = c->font();
        fi.setItalic(true);
        c->setFont(fi);
        lay->addWidget(c);
    }
    // The build text is set once here; retexto does not change it.
    Label_Build = new QLabel(QStringLiteral("Tomeo build ") + version(), this);
    Label_Build->setObjectName("Label_Build");
    Label_Build->setAlignment(Qt::AlignCenter);
    lay->addWidget(Label_Build);

    auto *marco = new QFrame(this);
    marco->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(marco);
    Label_Sesion = new QLabel(marco);
    Label_Primera = new QLabel(marco);
    Label_Ultima = new QLabel(marco);
    DBText_Sesion = new QLabel(marco);
    DBText_Primera = new QLabel(marco);
    DBText_Ultima = new QLabel(marco);
    DBText_Sesion->setObjectName("DBText_Sesion");
    DBText_Primera->setObjectName("DBText_Primera");
    DBText_Ultima->setObjectName("DBText_Ultima");
    grid->addWidget(Label_Sesion, 0, 0);
    grid->addWidget(DBText_Sesion, 0, 1);
    grid->addWidget(Label_Primera, 1, 0);
    grid->addWidget(DBText_Primera, 1, 1);
    grid->addWidget(Label_Ultima, 2, 0);
    grid->addWidget(DBText_Ultima, 2, 1);
    lay->addWidget(marco);

    BB_Salir = new QPushButton(this);
    BB_Salir->setObjectName("BB_Salir");
    connect(BB_Salir, &QPushButton::clicked, this, &QDialog::accept);
    lay->addWidget(BB_Salir, 0, Qt::AlignRight);

    listo();
    // The labels are filled before adjustSize, so the height fits their content, with the width
    // fixed at 520.
    cargarSesion();
    setFixedWidth(520);
    adjustSize();
    centrar(this);
}

void TF_AboutTomeo::cargarSesion()
{
    Dataset *aux = m_dm.T_AUXGEN;
    // Without T_AUXGEN the three value labels stay empty.
    if (!aux)
        return;
    // The values are read from the first row.
    aux->first();
    const auto fecha = [](const QDateTime &d) {
        // An invalid date, or one that esFechaVacia marks empty, shows as blank. Any other shows
        // two-digit day and month, a four-digit year and 24-hour time to the second.
        return d.isValid() && !esFechaVacia(d) ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
    };
    DBText_Sesion->setText(QString::number(aux->fieldByName("SESIONNUM").asInteger()));
    DBText_Primera->setText(fecha(aux->fieldByName("FECHAPRIMERA").asDateTime()));
    DBText_Ultima->setText(fecha(aux->fieldByName("FECHAULTIMA").asDateTime()));
}

void TF_AboutTomeo::retexto()
{
    setWindowTitle(tr("Acerca de Tomeo"));
    Label_Cita1->setText(tr("  Un hogar sin libros es como un cuerpo sin alma. "));
    Label_Cita2->setText(tr("  La lectura de un buen libro es un diálogo incesante en el que el libro habla y el alma contesta.  "));
    Label_Sesion->setText(tr("Sesión"));
    Label_Primera->setText(tr("Primera sesión"));
    Label_Ultima->setText(tr("Ultima sesión"));
    BB_Salir->setText(tr("Salir"));
}

} // namespace tomeo
