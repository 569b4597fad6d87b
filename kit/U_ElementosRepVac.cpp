/*
 * Shows the notice that refuses to save or delete a catalogue element. There are four situations:
 * a repeated name ("R"), an empty name ("V"), a deletion refused because the element is still in
 * use ("D"), and a title that shares its volume ("TitSec"). The constructor builds one panel per
 * situation and shows only the panel of the situation asked for. The caption, explanation and help
 * page come from three tables keyed by kind, found through buscar, which also tries the other name
 * of some notebook kinds. MostrarElementoNoPermitido records the situation and builds the window.
 * It then either runs the window or, in test mode, hands its lines to ui::information.
 */
#include "kit/U_ElementosRepVac.h"
#include "catalogue_db/Helpers.h"
#include "kit/Dialogs.h"
#include "kit/U_Ayuda.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tomeo {

namespace {

// Situation of the last notice asked for. It is stored before the window is built, so it is kept
// even when the situation is unknown, and situacionAvisoElemento reads it.
QString g_situacion;

// Repeated name: caption, the kind's noun, explanation, help page (Castilian, English).
struct TextosR
{
    // tipo is matched against DatosAvisoElemento::tipo. caption, noun and explicacion are
    // translation sources for context kCtx and become text only through tra. The ayuda fields are
    // file names inside the help folder, read as UTF-8.
    const char *tipo, *caption, *noun, *explicacion, *ayudaCas, *ayudaIng;
};

// Empty name, deletion refused: caption, explanation, help page.
struct TextosVD
{
    // Same layout without the noun; both the empty-name table and the deletion table use it.
    const char *tipo, *caption, *explicacion, *ayudaCas, *ayudaIng;
};

// QT_TRANSLATE_NOOP only marks the strings for extraction; they are translated when shown. buscar
// returns the first row whose kind matches, so a kind listed twice would only ever find its first
// row.
const TextosR kRepetidos[] = {
    {"Temas", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Temas - Tema repetido"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "El tema"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se pueden guardar dos temas con el mismo nombre."),
     "El tema ya existe.htm", "The subject already exists.htm"},
    {"Colecciones", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Colecciones - Colección repetida"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "La colección"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se pueden guardar dos colecciones con el mismo nombre."),
     "La colección ya existe.htm", "The collection already exists.htm"},
    {"Clasificaciones", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Clasificaciones - Clasificación repetida"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "La clasificación"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se pueden guardar dos clasificaciones con el mismo nombre."),
     "La clasificación ya existe.htm", "The classification already exists.htm"},
    {"Grupos", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Grupos - Grupo repetido"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "El grupo"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se pueden guardar dos grupos con el mismo nombre."),
     "El grupo ya existe.htm", "The group already exists.htm"},
    {"Autores", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Autores - Autor repetido"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "El autor"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se pueden guardar dos autores con el mismo nombre."),
     "El autor ya existe.htm", "The author already exists.htm"},
    {"LibrosBiblioAutor", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Autores - Libro en bibliografía repetido"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "El título"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac",
                       "Un autor no puede tener dos libros en su bibliografía con el mismo título."),
     "El título de bibliografía ya existe.htm", "The bibliography title already exists.htm"},
    {"Editoriales", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Editoriales - Editorial repetida"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "La editorial"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se pueden guardar dos editoriales con el mismo nombre."),
     "La editorial ya existe.htm", "The editorial already exists.htm"},
    {"Procedencias", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Procedencias - Procedencia repetida"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "La procedencia"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se pueden guardar dos procedencias con el mismo nombre."),
     "Control de procedencias.htm", "Control of origins.htm"},
    {"Ubicaciones", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Ubicaciones - Ubicación repetida"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "La ubicación"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se pueden guardar dos ubicaciones con el mismo nombre."),
     "Control de ubicaciones.htm", "Control of locations.htm"},
    {"Idiomas", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Idiomas - Idioma repetido"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "El idioma"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se pueden guardar dos idiomas con el mismo nombre."),
     "Control de Idiomas.htm", "Control of languages.htm"},
    {"Paises", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Países - País repetido"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "El País"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se pueden guardar dos países con el mismo nombre."),
     "Control de países.htm", "Control of countries.htm"},
    {"LibrosAge", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Libros en agenda - Libro repetido"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "El título"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se pueden guardar dos títulos en agenda con el mismo nombre."),
     "Anotación repetida en agenda.htm", "Existing annotation in Note-Book.htm"},
    {"AutoresAge", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Autores en agenda - Autor repetido"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "El autor"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se pueden guardar dos autores en agenda con el mismo nombre."),
     "Anotación repetida en agenda.htm", "Existing annotation in Note-Book.htm"},
    {"TemaAge", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Temas en agenda - Tema repetido"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "El tema"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se pueden guardar dos temas en agenda con el mismo nombre."),
     "Anotación repetida en agenda.htm", "Existing annotation in Note-Book.htm"},
    {"AsuntoAge", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Asunto personal en agenda - Descripcion repetida"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "La descripcion"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se pueden guardar dos descripciones en agenda con el mismo nombre."),
     "Anotación repetida en agenda.htm", "Existing annotation in Note-Book.htm"},
};

// Some kind names differ from kRepetidos ("AutorAge", "PersonalAge" here; "AutoresAge",
// "AsuntoAge" there), and alias bridges them. "Libros", "LibrosParrafos" and "PersonalNotasAge"
// have only empty-name texts.
const TextosVD kVacios[] = {
    {"Libros", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Libros - Título de libro vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar el título de un libro en blanco"),
     "Nombre de título en blanco.htm", "Name of title in target.htm"},
    {"Temas", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Temas - Nombre de tema vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar el nombre de un tema en blanco"),
     "Nombre de tema en blanco.htm", "Name of subject in target.htm"},
    {"Colecciones", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Colecciones - Nombre de colección vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar el nombre de una colección en blanco"),
     "Nombre de colección en blanco.htm", "Name of collection in target.htm"},
    {"Clasificaciones", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Clasificaciones - Nombre de clasificación vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar el nombre de una clasificación en blanco"),
     "Nombre de clasificación en blanco.htm", "Name of classification in target.htm"},
    {"Grupos", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Grupos - Nombre de grupo vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar el nombre de un grupo en blanco"),
     "Nombre de grupo en blanco.htm", "Name of group in target.htm"},
    {"Autores", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Autores - Nombre de autor vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar el nombre de un autor en blanco"),
     "Nombre de autor en blanco.htm", "Name of author in target.htm"},
    {"Editoriales", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Editoriales - Nombre de editorial vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar el nombre de una editorial en blanco"),
     "Nombre de editorial en blanco.htm", "Name of editorial in target.htm"},
    {"Procedencias", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Procedencias - Nombre de procedencia vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar el nombre de una procedencia en blanco"),
     "Control de procedencias.htm", "Control of origins.htm"},
    {"Ubicaciones", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Ubicaciones - Nombre de ubicación vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar el nombre de una ubicación en blanco"),
     "Control de ubicaciones.htm", "Control of locations.htm"},
    {"Idiomas", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Idiomas - Nombre de idioma vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar el nombre de un idioma en blanco"),
     "Control de Idiomas.htm", "Control of languages.htm"},
    {"Paises", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Países - Nombre de País vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar el nombre de un país en blanco"),
     "Control de países.htm", "Control of countries.htm"},
    {"LibrosBiblioAutor", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Autores - Título en bibliografía de autor vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar un título en bibliografía de autor en blanco"),
     "Título de bibliografía en blanco.htm", "Bibliography title in target.htm"},
    {"LibrosParrafos", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Libros - Texto de párrafo vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar un párrafo con el texto en blanco"),
     "Texto de párrafo en blanco.htm", "Text of paragraph in target.htm"},
    {"LibrosAge", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Libros en agenda - Título de libro vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar el título de un libro en blanco"),
     "Anotación en blanco en agenda.htm", "Empty annotation in Note-Book.htm"},
    {"AutorAge", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Autor en agenda - Nombre de autor vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar un autor con el nombre en blanco"),
     "Anotación en blanco en agenda.htm", "Empty annotation in Note-Book.htm"},
    {"TemaAge", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Tema en agenda - Nombre de tema vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar un tema en agenda con el nombre en blanco"),
     "Anotación en blanco en agenda.htm", "Empty annotation in Note-Book.htm"},
    {"PersonalAge",
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Anotación personal en agenda - Contenido de descripción vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede grabar una descripción con el contenido en blanco"),
     "Anotación en blanco en agenda.htm", "Empty annotation in Note-Book.htm"},
    {"PersonalNotasAge", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Anotación personal en agenda - Contenido de notas vacío"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se pueden grabar notas con el contenido en blanco"),
     "Anotación en blanco en agenda.htm", "Empty annotation in Note-Book.htm"},
};

// Ten kinds can refuse a deletion. "Paises" is the only one whose count names authors and
// publishers (see retexto).
const TextosVD kBorrados[] = {
    {"Grupos", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Grupos - Grupo asignado a libros"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede borrar un grupo que tenga libros asignados"),
     "Eliminación de grupo no permitida.htm", "Elimination of group nonallowed.htm"},
    {"Editoriales", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Editoriales - Editorial asignada a libros"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede eliminar una editorial que esté asignada a libros"),
     "Eliminación de editorial no permitida.htm", "Elimination of editorial nonallowed.htm"},
    {"Autores", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Autores - Autor asignado a libros"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Un autor no puede ser borrado si tiene libros en la biblioteca"),
     "Eliminación de autor no permitida.htm", "Elimination of author nonallowed.htm"},
    {"Clasificaciones", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Clasificaciones - Clasificación asignada a libros"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede borrar una clasificación que esté asignada a libros"),
     "Eliminación de clasificación no permitida.htm", "Elimination of classification nonallowed.htm"},
    {"Colecciones", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Colecciones - Colección asignada a libros"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede borrar una colección que esté asignada a libros"),
     "Eliminación de colección no permitida.htm", "Elimination of collection nonallowed.htm"},
    {"Temas", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Temas - Tema asignado a libros"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede borrar un tema que esté asignado a libros"),
     "Eliminación de tema no permitida.htm", "Elimination of subject nonallowed.htm"},
    {"Procedencias", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Procedencias - Procedencia asignada a libros"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede eliminar una procedencia que esté asignada a libros"),
     "Control de procedencias.htm", "Control of origins.htm"},
    {"Ubicaciones", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Ubicaciones - Ubicación asignada a libros"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede eliminar una ubicación que esté asignada a libros"),
     "Control de ubicaciones.htm", "Control of locations.htm"},
    {"Idiomas", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Idiomas - Idioma con libro/s"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "No se puede eliminar un idioma que esté asignado a libros"),
     "Control de Idiomas.htm", "Control of languages.htm"},
    {"Paises", QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac", "Paises - País con autores ó editoriales"),
     QT_TRANSLATE_NOOP("tomeo::TF_ElementosRepVac",
                       "No se puede eliminar un país que esté asignado a autores o a editoriales"),
     "Control de países.htm", "Control of countries.htm"},
};

// The notebook's windows name two kinds differently when the name is empty and
// when it is repeated; either name finds the texts of the other situation.
QString alias(const QString &tipo)
{
    // The swap works both ways; any other kind gives an empty string, which buscar skips.
    if (tipo == QLatin1String("AutorAge"))
        return QStringLiteral("AutoresAge");
    if (tipo == QLatin1String("AutoresAge"))
        return QStringLiteral("AutorAge");
    if (tipo == QLatin1String("PersonalAge"))
        return QStringLiteral("AsuntoAge");
    if (tipo == QLatin1String("AsuntoAge"))
        return QStringLiteral("PersonalAge");
    return {};
}

template <typename T, size_t N>
const T *buscar(const T (&tabla)[N], const QString &tipo)
{
    // The exact name is tried first and the alias second. For example, situation "V" with kind
    // "AutoresAge" finds no such row in kVacios, then finds it as "AutorAge". The comparison is
    // case-sensitive.
    for (const QString &t : {tipo, alias(tipo)}) {
        if (t.isEmpty())
            continue;
        for (const T &e : tabla)
            if (t == QLatin1String(e.tipo))
                return &e;
    }
    // An unknown kind gives nullptr; the callers then leave the texts empty, and the caption falls
    // back to "Tomeo".
    return nullptr;
}

const char *const kCtx = "tomeo::TF_ElementosRepVac";
// A null source gives an empty string instead of being passed to translate.
QString tra(const char *s) { return s ? QCoreApplication::translate(kCtx, s) : QString(); }

bool esTitSec(const DatosAvisoElemento &d) { return d.situacion == QLatin1String("TitSec"); }

} // namespace

QString situacionAvisoElemento() { return g_situacion; }

// Only the trimmed name and container are shown; situation and kind are used exactly as given.
TF_ElementosRepVac::TF_ElementosRepVac(const DatosAvisoElemento &datos, QWidget *parent)
    : VentanaBase(parent), m_datos(datos)
{
    setObjectName(QStringLiteral("F_ElementosRepVac"));
    m_datos.nombre = m_datos.nombre.trimmed();
    m_datos.contenedor = m_datos.contenedor.trimmed();
    // The help pages for both languages are fixed here from the situation and kind; an unknown
    // pair gives empty page names.
    setAyuda(paginaDe(m_datos, false), paginaDe(m_datos, true));

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);

    // Each panel gets its own accept and help buttons. Every label goes in above the stretch and
    // the buttons in the order it is created, so the creation order below is the order on screen.
    PanelExistentes = nuevoPanel(QStringLiteral("PanelExistentes"), BB_AceptarR, BB_AyudaR);
    Label_CabeceraR = nuevaLinea(PanelExistentes, QStringLiteral("Label_CabeceraR"), true);
    Label_TipoR = nuevaLinea(PanelExistentes, QStringLiteral("Label_TipoR"));
    Label_NombreR = nuevaLinea(PanelExistentes, QStringLiteral("Label_NombreR"), true);
    Label_YaExiste = nuevaLinea(PanelExistentes, QStringLiteral("Label_YaExiste"));
    Label_ExplicacionR = nuevaLinea(PanelExistentes, QStringLiteral("Label_ExplicacionR"));

    PanelVacios = nuevoPanel(QStringLiteral("PanelVacios"), BB_AceptarV, BB_AyudaV);
    Label_CabeceraV = nuevaLinea(PanelVacios, QStringLiteral("Label_CabeceraV"), true);
    Label_ExplicacionV = nuevaLinea(PanelVacios, QStringLiteral("Label_ExplicacionV"));

    PanelBorrados = nuevoPanel(QStringLiteral("PanelBorrados"), BB_AceptarD, BB_AyudaD);
    Label_CabeceraD = nuevaLinea(PanelBorrados, QStringLiteral("Label_CabeceraD"), true);
    Label_ExplicacionD = nuevaLinea(PanelBorrados, QStringLiteral("Label_ExplicacionD"));
    Label_CuentaD = nuevaLinea(PanelBorrados, QStringLiteral("Label_CuentaD"));
    Label_NombreD = nuevaLinea(PanelBorrados, QStringLiteral("Label_NombreD"), true);

    PanelDeleteTitSec = nuevoPanel(QStringLiteral("PanelDeleteTitSec"), BB_AceptarTitSec, BB_AyudaTitSec);
    Label_CabeceraTitSec = nuevaLinea(PanelDeleteTitSec, QStringLiteral("Label_CabeceraTitSec"), true);
    Label_NoEliminar = nuevaLinea(PanelDeleteTitSec, QStringLiteral("Label_NoEliminar"));
    // "The title" and the title, "Is contained in the volume" and the volume: one row each.
    const auto fila = [this](const QString &n1, const QString &n2, QLabel *&a, QLabel *&b) {
        auto *h = new QHBoxLayout;
        a = new QLabel(PanelDeleteTitSec);
        a->setObjectName(n1);
        a->setTextFormat(Qt::PlainText);
        b = new QLabel(PanelDeleteTitSec);
        b->setObjectName(n2);
        b->setTextFormat(Qt::PlainText); // names are the user's text, never markup
        b->setWordWrap(true);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        h->addWidget(a);
        h->addWidget(b, 1);
        // count() - 2 relies on the stretch and the button row being the panel's last two items,
        // as nuevoPanel leaves them.
        auto *pl = static_cast<QVBoxLayout *>(PanelDeleteTitSec->layout());
        pl->insertLayout(pl->count() - 2, h); // above the stretch and the buttons
    };
    fila(QStringLiteral("Label_ElTitulo"), QStringLiteral("Label_NombreTitSec"), Label_ElTitulo, Label_NombreTitSec);
    fila(QStringLiteral("Label_Contenido"), QStringLiteral("Label_Contenedor"), Label_Contenido, Label_Contenedor);
    Label_SoloVolumen = nuevaLinea(PanelDeleteTitSec, QStringLiteral("Label_SoloVolumen"));

    // Every panel starts hidden; at most one is shown below.
    for (QFrame *p : {PanelExistentes, PanelVacios, PanelBorrados, PanelDeleteTitSec}) {
        lay->addWidget(p);
        p->setVisible(false);
    }

    // For R, V and D, m_conocido records whether a table row exists for the kind. For TitSec it is
    // true only for kind "Libros", the only kind with a TitSec caption. Any other situation leaves
    // it untouched.
    const QString &s = m_datos.situacion;
    if (s == QLatin1String("R"))
        m_conocido = buscar(kRepetidos, m_datos.tipo);
    else if (s == QLatin1String("V"))
        m_conocido = buscar(kVacios, m_datos.tipo);
    else if (s == QLatin1String("D"))
        m_conocido = buscar(kBorrados, m_datos.tipo);
    else if (esTitSec(m_datos))
        m_conocido = m_datos.tipo == QLatin1String("Libros");
    // An unknown situation shows no panel, and MostrarElementoNoPermitido then returns without
    // showing the window.
    if (QFrame *p = panelVisible())
        p->setVisible(true);

    // The name line (for a contained title also the title line of its panel).
    Label_NombreR->setText(m_datos.nombre);
    // Each panel's name label receives the name; only the visible panel shows it.
    Label_NombreD->setText(m_datos.nombre);
    Label_NombreTitSec->setText(m_datos.nombre);
    Label_Contenedor->setText(m_datos.contenedor);

    setMinimumWidth(480);
    listo();
    adjustSize();
}

// The button names take their suffix from the panel name: "R", "V" or "D" for the three known
// panels, and "TitSec" for any other name. The layout ends with the stretch and then the button
// row, and nuevaLinea and fila count on those two items being last.
QFrame *TF_ElementosRepVac::nuevoPanel(const QString &name, QPushButton *&aceptar, QPushButton *&ayuda)
{
    auto *p = new QFrame(this);
    p->setObjectName(name);
    p->setFrameShape(QFrame::StyledPanel);
    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(18, 14, 18, 12);
    v->setSpacing(8);
    auto *botones = new QHBoxLayout;
    const QString sufijo = name == QLatin1String("PanelExistentes") ? QStringLiteral("R")
                           : name == QLatin1String("PanelVacios")   ? QStringLiteral("V")
                           : name == QLatin1String("PanelBorrados") ? QStringLiteral("D")
                                                                    : QStringLiteral("TitSec");
    aceptar = new QPushButton(p);
    aceptar->setObjectName(QStringLiteral("BB_Aceptar") + sufijo);
    // Accept is the default button, so Enter closes the notice; help is not auto-default, so focus
    // on it does not take Enter over.
    aceptar->setDefault(true);
    ayuda = new QPushButton(p);
    ayuda->setObjectName(QStringLiteral("BB_Ayuda") + sufijo);
    ayuda->setAutoDefault(false);
    // Accept closes the notice through QDialog::accept.
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    conectarAyuda(ayuda);
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(ayuda);
    v->addStretch(1);
    v->addLayout(botones);
    return p;
}

// Every label wraps and is centred. The heading labels (names starting "Label_Cabecera") are shown
// in dark red.
QLabel *TF_ElementosRepVac::nuevaLinea(QFrame *panel, const QString &name, bool destacada)
{
    auto *l = new QLabel(panel);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText); // names are the user's text, never markup
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    if (destacada) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    if (name.startsWith(QLatin1String("Label_Cabecera")))
        l->setStyleSheet(QStringLiteral("color: #a00000;"));
    auto *v = static_cast<QVBoxLayout *>(panel->layout());
    v->insertWidget(v->count() - 2, l); // above the stretch and the buttons
    return l;
}

// The situation must match exactly and in case; "r" gives nullptr, like any unknown situation.
QFrame *TF_ElementosRepVac::panelVisible() const
{
    const QString &s = m_datos.situacion;
    if (s == QLatin1String("R"))
        return PanelExistentes;
    if (s == QLatin1String("V"))
        return PanelVacios;
    if (s == QLatin1String("D"))
        return PanelBorrados;
    if (esTitSec(m_datos))
        return PanelDeleteTitSec;
    return nullptr;
}

// The texts of the visible panel in screen order, used as the body of the test-mode message. The
// TitSec rows join label and value with a space, e.g. "El título" + " " + the title. An unknown
// situation gives an empty list.
QStringList TF_ElementosRepVac::lineas() const
{
    QFrame *p = panelVisible();
    if (p == PanelExistentes)
        return {Label_CabeceraR->text(), Label_TipoR->text(), Label_NombreR->text(), Label_YaExiste->text(),
                Label_ExplicacionR->text()};
    if (p == PanelVacios)
        return {Label_CabeceraV->text(), Label_ExplicacionV->text()};
    if (p == PanelBorrados)
        return {Label_CabeceraD->text(), Label_ExplicacionD->text(), Label_CuentaD->text(), Label_NombreD->text()};
    if (p == PanelDeleteTitSec)
        return {Label_CabeceraTitSec->text(), Label_NoEliminar->text(),
                Label_ElTitulo->text() + QLatin1Char(' ') + Label_NombreTitSec->text(),
                Label_Contenido->text() + QLatin1Char(' ') + Label_Contenedor->text(), Label_SoloVolumen->text()};
    return {};
}

// The help page of the situation and kind, in the language asked.
QString TF_ElementosRepVac::paginaDe(const DatosAvisoElemento &d, bool ingles)
{
    // A missing row gives an empty page name. The table names are decoded from UTF-8 because they
    // contain accented letters.
    const auto elegir = [ingles](const auto *e) { return e ? QString::fromUtf8(ingles ? e->ayudaIng : e->ayudaCas) : QString(); };
    const QString &s = d.situacion;
    if (s == QLatin1String("R"))
        return elegir(buscar(kRepetidos, d.tipo));
    if (s == QLatin1String("V"))
        return elegir(buscar(kVacios, d.tipo));
    if (s == QLatin1String("D"))
        return elegir(buscar(kBorrados, d.tipo));
    // A contained title has one help page in each language, whatever its kind.
    if (esTitSec(d))
        return ingles ? QStringLiteral("Elimination of title nonallowed.htm")
                      : QString::fromUtf8("Eliminación de título no permitida.htm");
    return {};
}

void TF_ElementosRepVac::retexto()
{
    const QString cabecera = tr("¡Operación no permitida!");
    for (QLabel *l : {Label_CabeceraR, Label_CabeceraV, Label_CabeceraD, Label_CabeceraTitSec})
        l->setText(cabecera);
    for (QPushButton *b : {BB_AceptarR, BB_AceptarV, BB_AceptarD})
        b->setText(tr("Aceptar"));
    // The disambiguation lets translators give the TitSec accept button its own wording.
    BB_AceptarTitSec->setText(tr("Aceptar", "contained title"));
    for (QPushButton *b : {BB_AyudaR, BB_AyudaV, BB_AyudaD, BB_AyudaTitSec})
        b->setText(tr("Ayuda"));

    QString caption;
    const QString &s = m_datos.situacion;
    if (s == QLatin1String("R")) {
        const TextosR *t = buscar(kRepetidos, m_datos.tipo);
        caption = t ? tra(t->caption) : QString();
        Label_TipoR->setText(t ? tra(t->noun) : QString());
        Label_YaExiste->setText(tr("Ya existe"));
        Label_ExplicacionR->setText(t ? tra(t->explicacion) : QString());
    } else if (s == QLatin1String("V")) {
        const TextosVD *t = buscar(kVacios, m_datos.tipo);
        caption = t ? tra(t->caption) : QString();
        Label_ExplicacionV->setText(t ? tra(t->explicacion) : QString());
    } else if (s == QLatin1String("D")) {
        const TextosVD *t = buscar(kBorrados, m_datos.tipo);
        caption = t ? tra(t->caption) : QString();
        Label_ExplicacionD->setText(t ? tra(t->explicacion) : QString());
        // For "Paises", cuenta counts authors and cuentaEditoriales counts publishers: 3 and 1
        // give "Existen 3 autores y 1 editoriales de:". Every other kind shows only cuenta, as
        // books.
        if (m_datos.tipo == QLatin1String("Paises"))
            Label_CuentaD->setText(tr("Existen %1 autores y %2 editoriales de:")
                                       .arg(QString::number(m_datos.cuenta), QString::number(m_datos.cuentaEditoriales)));
        else
            Label_CuentaD->setText(tr("Existen %1 libros de").arg(QString::number(m_datos.cuenta)));
    } else if (esTitSec(m_datos)) {
        // Only kind "Libros" gets a TitSec caption; other kinds keep the "Tomeo" title, but their
        // labels are filled all the same.
        if (m_conocido)
            caption = tr("Libros - Título con volúmen compartido");
        Label_NoEliminar->setText(tr("No se puede eliminar un título que comparta volúmen con otros títulos"));
        Label_ElTitulo->setText(tr("El título"));
        Label_Contenido->setText(tr("Está contenido en el volúmen"));
        Label_SoloVolumen->setText(tr("Sólo puede ser eliminado el volúmen que lo contiene"));
    }
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Tomeo") : caption);
}

void MostrarElementoNoPermitido(QWidget *parent, const DatosAvisoElemento &datos)
{
    // Recorded before any check, so even an unknown situation becomes the last one asked for.
    g_situacion = datos.situacion;
    // The window lives only for the length of this call.
    TF_ElementosRepVac w(datos, parent);
    if (!w.panelVisible()) {
        qWarning("Refusal notice with an unknown situation: %s", qPrintable(datos.situacion));
        return;
    }
    // Missing texts do not stop the notice; it is shown with empty lines and a warning is logged.
    if (!w.conocido())
        qWarning("Refusal notice without texts for kind %s, situation %s", qPrintable(datos.tipo), qPrintable(datos.situacion));
    // Under test nothing may wait for a click: what the window shows goes to the
    // shown messages, as every message box does.
    if (ui::testMode()) {
        // The caption becomes the message title, and the lines of the visible panel, joined by
        // newlines, become its text.
        ui::information(parent, w.windowTitle(), w.lineas().join(QLatin1Char('\n')));
        return;
    }
    w.ejecutar();
}

// Shorthand for notices that need only kind, name and situation; the counts and the container keep
// the values a default-constructed DatosAvisoElemento has.
void MostrarElementoNoPermitido(QWidget *parent, const QString &tipo, const QString &nombre, const QString &situacion)
{
    DatosAvisoElemento d;
    d.tipo = tipo;
    d.nombre = nombre;
    d.situacion = situacion;
    MostrarElementoNoPermitido(parent, d);
}

} // namespace tomeo
