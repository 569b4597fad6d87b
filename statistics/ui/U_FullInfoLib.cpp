/*
 * Builds the book version of the complete-data window, with its own layout rather than the shared
 * card. The title and container are shown as headings, then three boxed groups are built from the
 * tables below, plus the authors line, paragraph count and notes placed by hand. The constructor
 * records every value and caption label in the valores and rotulos hashes, keyed by column.
 * retexto uses rotulos to caption by table, and pintar uses valores to fill them. Any new table
 * entry is therefore captioned and painted with no further code.
 */
#include "statistics/ui/U_FullInfoLib.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tomeo {

namespace {

// A value of a group: its column, its caption, and its place in the group's
// grid of two caption-value pairs a row.
struct Casilla
{
    const char *columna;
    const char *rotulo;
    // columnaGrid is 0 or 2, the first grid column of one of the row's two pairs. An ancho of 3
    // lets a value reach to column 3.
    int fila, columnaGrid;
    int ancho = 1; // grid columns of the value
};

// Row 1 is left empty on purpose, because the constructor puts the authors line there across all
// four columns.
const Casilla kVolumen[] = {
    {"ISBN", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "I.S.B.N."), 0, 0, 3},
    {"EDITORIAL", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Editorial"), 2, 0},
    {"NUMEDI", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Edición"), 2, 2},
    {"ANOEDI", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Año edición"), 3, 0},
    {"NOMIDIOMA", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Idioma"), 3, 2},
    {"PROCEDENCIA", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Procedencia"), 4, 0},
    {"PRECIO", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Precio"), 4, 2},
    {"UBICACION", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Ubicación"), 5, 0},
    {"NUMPAGINAS", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Páginas"), 5, 2},
    {"F_ALTA", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Fecha de alta"), 6, 0},
    {"COLECCION", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Colección"), 6, 2},
};
// NOMCONTE is also shown in the heading label at the top; this cell repeats it under its caption.
const Casilla kTitulo[] = {
    {"NOMCONTE", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Contenido en"), 0, 0, 3},
    {"F_UCONT", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Ultimo contacto"), 1, 0},
    {"TEMA", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Tema"), 1, 2},
    {"CLASIFICACION", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Clasificación"), 2, 0},
    {"GRUPO", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Grupo"), 2, 2},
};
// Rows 0 to 2 only. The constructor adds the paragraph count at column 4 of row 2 and the notes on
// row 3.
const Casilla kSeguimiento[] = {
    {"LEIDO", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Título leído"), 0, 0},
    {"NOMCALIF", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Calificación"), 0, 2},
    {"F_EMPEZADO", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Comenzado"), 1, 0},
    {"F_TERMINADO", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Terminado"), 1, 2},
    {"HASNOTAS", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Notas"), 2, 0},
    {"HASPARRAF", QT_TRANSLATE_NOOP("tomeo::TF_FullInfoLib", "Párrafos"), 2, 2},
};

QGridLayout *rejilla(QGroupBox *g)
{
    auto *grid = new QGridLayout(g);
    grid->setVerticalSpacing(3);
    grid->setHorizontalSpacing(8);
    // Only the value columns 1 and 3 take spare width, so captions in columns 0 and 2 keep their
    // natural size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return grid;
}

} // namespace

TF_FullInfoLib::TF_FullInfoLib(Catalogue &cat, Dataset *lista, QWidget *parent)
    : VentanaDatosCompletos(cat, TipoElemento::Libros, lista, parent)
{
    setObjectName(QStringLiteral("F_FullInfoLib"));
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/Datos completos de libro.htm"),
             QStringLiteral("TomeoHelpIng.chm::/Complete data of book.htm"));

    auto *lay = new QVBoxLayout(this);
    GroupBox_Datos = new QGroupBox(this);
    GroupBox_Datos->setObjectName(QStringLiteral("GroupBox_Datos"));
    auto *datos = new QVBoxLayout(GroupBox_Datos);
    DBText_NOMTIT = valor(QStringLiteral("DBText_NOMTIT"), GroupBox_Datos, true);
    QFont grande = DBText_NOMTIT->font();
    grande.setBold(true);
    // For example, a 10-point font becomes a 12-point one.
    grande.setPointSizeF(grande.pointSizeF() * 1.2);
    DBText_NOMTIT->setFont(grande);
    DBText_NOMCONTE = valor(QStringLiteral("DBText_NOMCONTE"), GroupBox_Datos, true);
    datos->addWidget(DBText_NOMTIT);
    datos->addWidget(DBText_NOMCONTE);

    // The parameter is a generic reference, so one lambda accepts the three tables even though
    // they differ in size.
    const auto grupo = [&](const char *nombre, const auto &casillas) {
        auto *g = new QGroupBox(GroupBox_Datos);
        g->setObjectName(QLatin1String(nombre));
        QGridLayout *grid = rejilla(g);
        for (const Casilla &c : casillas) {
            QLabel *r = nullptr;
            // The caption label comes back through r; both labels are kept below.
            QLabel *v = par(grid, c.fila, c.columnaGrid, QLatin1String(c.columna), &r, c.ancho);
            v->setWordWrap(true);
            const QString col = QLatin1String(c.columna);
            // The column name is the shared key: retexto looks captions up in rotulos, and pintar
            // fills values from valores.
            valores.insert(col, v);
            rotulos.insert(col, r);
        }
        datos->addWidget(g);
        return g;
    };
    GroupBox_Volumen = grupo("GroupBox_Volumen", kVolumen);
    // The authors line, whole, under the I.S.B.N.
    DBText_Autores = valor(QStringLiteral("DBText_Autores"), GroupBox_Volumen, true);
    QFont negrita = DBText_Autores->font();
    negrita.setBold(true);
    DBText_Autores->setFont(negrita);
    // The cast holds because grupo gave this box the grid from rejilla. Spanning columns 0 to 3
    // fills the row left free in kVolumen.
    static_cast<QGridLayout *>(GroupBox_Volumen->layout())->addWidget(DBText_Autores, 1, 0, 1, 4);
    GroupBox_Titulo = grupo("GroupBox_Titulo", kTitulo);
    GroupBox_Seguimiento = grupo("GroupBox_Seguimiento", kSeguimiento);
    // The count of paragraphs beside their flag; the notes under both, whole.
    auto *grid = static_cast<QGridLayout *>(GroupBox_Seguimiento->layout());
    QLabel *numParrafos = valor(QStringLiteral("DBText_NUMPARRAFOS"), GroupBox_Seguimiento);
    numParrafos->setFont(negrita);
    // It has no caption and so is left out of rotulos. Storing it in valores lets pintar's loop
    // fill it.
    valores.insert(QStringLiteral("NUMPARRAFOS"), numParrafos);
    grid->addWidget(numParrafos, 2, 4);
    // The stretch moves from column 3 to column 4, so the paragraph flag stays narrow and the
    // count beside it takes the spare width.
    grid->setColumnStretch(3, 0);
    grid->setColumnStretch(4, 1);
    DBMemo_NOTAS = valor(QStringLiteral("DBMemo_NOTAS"), GroupBox_Seguimiento, true);
    DBMemo_NOTAS->setFrameShape(QFrame::StyledPanel);
    DBMemo_NOTAS->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Three text lines plus 6 pixels. For example, a line spacing of 16 gives a minimum of 54.
    DBMemo_NOTAS->setMinimumHeight(DBMemo_NOTAS->fontMetrics().lineSpacing() * 3 + 6);
    grid->addWidget(DBMemo_NOTAS, 3, 0, 1, 5);
    lay->addWidget(GroupBox_Datos, 1);

    terminar();
    // This window is wider than the author and editorial ones because it holds two caption-value
    // pairs per row.
    resize(780, sizeHint().height());
}

void TF_FullInfoLib::retexto()
{
    setWindowTitle(tr("Tomeo - Datos completos de libro"));
    GroupBox_Datos->setTitle(tr(" Datos completos de libro "));
    GroupBox_Volumen->setTitle(tr(" Datos del volumen "));
    GroupBox_Titulo->setTitle(tr(" Datos del título "));
    GroupBox_Seguimiento->setTitle(tr(" Datos del seguimiento "));
    // The texts were marked with the class's translation context, so tr finds them at run time.
    // Every column in the tables must have passed through grupo, or it has no entry in rotulos.
    for (const Casilla &c : kVolumen)
        rotulos.value(QLatin1String(c.columna))->setText(tr(c.rotulo));
    for (const Casilla &c : kTitulo)
        rotulos.value(QLatin1String(c.columna))->setText(tr(c.rotulo));
    for (const Casilla &c : kSeguimiento)
        rotulos.value(QLatin1String(c.columna))->setText(tr(c.rotulo));
    textosBotones(tr("Anterior"), tr("Siguiente"), tr("Salir"), tr("Ayuda"));
    // The per-language values follow the interface language.
    mostrar();
}

void TF_FullInfoLib::pintar()
{
    DBText_NOMTIT->setText(m_datos.valor("NOMTIT"));
    DBText_NOMCONTE->setText(m_datos.valor("NOMCONTE"));
    DBText_Autores->setText(m_datos.autores);
    // A column missing from the record's values gets the empty string that QHash::value returns,
    // which blanks its label.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        it.value()->setText(m_datos.valores.value(it.key()));
    // The notes are set apart from the loop because they go in their own framed label, not in
    // valores.
    DBMemo_NOTAS->setText(m_datos.valor("NOTAS"));
}

void abrirDatosCompletosLibro(QWidget *parent, Catalogue &cat, Dataset *lista)
{
    TF_FullInfoLib w(cat, lista, parent);
    w.ejecutar();
}

} // namespace tomeo
