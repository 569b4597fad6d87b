/*
 * Reads one book row by number and shows it in a dialog that asks whether a title that already
 * exists should be saved anyway. mostrarTituloRepetido first calls leerTituloRepetido to turn the
 * row into a TituloRepetido. It then builds TF_MostrarTitRep on that copy, which fills the value
 * labels once in its constructor. retexto supplies the captions and the language name in the
 * interface language. The answer comes from the Si or No button through m_respuesta, or from the
 * test hooks when they take over.
 */
#include "titles/ui/U_MostrarTitRep.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/Lecturas.h"
#include "kit/Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tomeo {

namespace {

// A null value becomes an empty string; anything else becomes its trimmed text, so "  Planeta "
// shows as "Planeta".
QString texto(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// Changes the label's own font and returns the same pointer, so a label can be created and made
// bold in one expression.
QLabel *negrita(QLabel *l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// When no row matches numtit, the default-constructed TituloRepetido comes back untouched;
// encontrado and the other fields are set only on a hit.
TituloRepetido leerTituloRepetido(Catalogue &cat, int numtit)
{
    TituloRepetido t;
    QStringList cols = {"NUMTIT", "NOMTIT", "NOMCONTE", "NUMAUTORES", "EDITORIAL", "NOMIDIOMACAS", "NOMIDIOMAING",
                        "ANOEDI", "NUMEDI", "F_ALTA"};
    // The fifteen author slots, NOMAUTOR1 to NOMAUTOR15, are asked for in the same single read as
    // the fixed columns.
    for (int i = 1; i <= 15; ++i)
        cols << QStringLiteral("NOMAUTOR%1").arg(i);
    const QVariantMap r = filaPorNumero(cat.conexion(), TipoElemento::Libros, numtit, cols);
    if (r.isEmpty())
        return t;
    t.encontrado = true;
    t.numTit = r.value("NUMTIT").toInt();
    t.titulo = texto(r.value("NOMTIT"));
    t.contenidoEn = texto(r.value("NOMCONTE"));
    t.editorial = texto(r.value("EDITORIAL"));
    t.idiomaCas = texto(r.value("NOMIDIOMACAS"));
    t.idiomaIng = texto(r.value("NOMIDIOMAING"));
    t.anoEdicion = r.value("ANOEDI");
    t.numEdicion = r.value("NUMEDI");
    const QDateTime alta = r.value("F_ALTA").toDateTime();
    // The date is shown only when it parses and is not the empty-date marker; otherwise fechaAlta
    // stays empty.
    if (alta.isValid() && !esFechaVacia(alta))
        t.fechaAlta = alta.toString(QStringLiteral("dd/MM/yyyy"));
    // A count outside 0..15 cannot name more slots than a title has.
    const int n = qBound(0, r.value("NUMAUTORES").toInt(), 15);
    // Only the first n slots are joined, so NUMAUTORES 2 with slots "A", "B", "C" gives "A, B". A
    // null slot within the count still adds an empty entry, as in "A, ".
    QStringList autores;
    for (int i = 1; i <= n; ++i)
        autores << texto(r.value(QStringLiteral("NOMAUTOR%1").arg(i)));
    t.autores = autores.join(QStringLiteral(", "));
    return t;
}

// The flags keep a title bar without a close button, so the window is ended only through the
// buttons.
TF_MostrarTitRep::TF_MostrarTitRep(const TituloRepetido &datos, QWidget *parent)
    : VentanaBase(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_datos(datos)
{
    setObjectName(QStringLiteral("F_MostrarTitRep"));
    setAyuda(QStringLiteral("El título ya existe.htm"), QStringLiteral("The title already exists.htm"));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(18, 14, 18, 12);
    lay->setSpacing(8);

    Label_Cabecera = negrita(new QLabel(this));
    Label_Cabecera->setObjectName(QStringLiteral("Label_Cabecera"));
    Label_Cabecera->setAlignment(Qt::AlignCenter);
    QFont fc = Label_Cabecera->font();
    // The header is 1.3 times its inherited size, for example 9 pt becomes 11.7 pt.
    fc.setPointSizeF(fc.pointSizeF() * 1.3);
    Label_Cabecera->setFont(fc);
    lay->addWidget(Label_Cabecera);

    DBText_NomTit = negrita(new QLabel(this));
    DBText_NomTit->setObjectName(QStringLiteral("DBText_NomTit"));
    DBText_NomTit->setAlignment(Qt::AlignCenter);
    DBText_NomTit->setWordWrap(true);
    DBText_NomTit->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lay->addWidget(DBText_NomTit);

    auto *marco = new QFrame(this);
    marco->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(marco);
    grid->setColumnStretch(1, 1);
    int fila = 0;
    // Each call puts a caption in column 0 and a bold, selectable value in column 1 of the next
    // row, then advances fila. Because column 1 has the stretch, long values wrap there.
    const auto par = [&](const char *n1, const char *n2, QLabel *&label, QLabel *&valor) {
        label = new QLabel(marco);
        label->setObjectName(QLatin1String(n1));
        valor = negrita(new QLabel(marco));
        valor->setObjectName(QLatin1String(n2));
        valor->setWordWrap(true);
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(label, fila, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(valor, fila, 1);
        ++fila;
    };
    par("Label_Contenido", "DBText_NomConte", Label_Contenido, DBText_NomConte);
    par("Label_Autores", "DBText_Autores", Label_Autores, DBText_Autores);
    par("Label_Editorial", "DBText_Editorial", Label_Editorial, DBText_Editorial);
    par("Label_Idioma", "DBText_Idioma", Label_Idioma, DBText_Idioma);
    par("Label_AnoEdi", "DBText_AnoEdi", Label_AnoEdi, DBText_AnoEdi);
    par("Label_NumEdi", "DBText_NumEdi", Label_NumEdi, DBText_NumEdi);
    par("Label_NumTit", "DBText_NumTit", Label_NumTit, DBText_NumTit);
    par("Label_FAlta", "DBText_FAlta", Label_FAlta, DBText_FAlta);
    lay->addWidget(marco);

    Label_Nota = new QLabel(this);
    Label_Nota->setObjectName(QStringLiteral("Label_Nota"));
    Label_Nota->setWordWrap(true);
    lay->addWidget(Label_Nota);
    Label_Pregunta = negrita(new QLabel(this));
    Label_Pregunta->setObjectName(QStringLiteral("Label_Pregunta"));
    Label_Pregunta->setAlignment(Qt::AlignCenter);
    lay->addWidget(Label_Pregunta);

    auto *botones = new QHBoxLayout;
    SB_Si = new QPushButton(this);
    SB_Si->setObjectName(QStringLiteral("SB_Si"));
    SB_No = new QPushButton(this);
    SB_No->setObjectName(QStringLiteral("SB_No"));
    BB_Ayuda = new QPushButton(this);
    BB_Ayuda->setObjectName(QStringLiteral("BB_Ayuda"));
    // Enter answers No: saving a repeated title must be a deliberate choice.
    SB_Si->setAutoDefault(false);
    SB_No->setDefault(true);
    BB_Ayuda->setAutoDefault(false);
    connect(SB_Si, &QPushButton::clicked, this, &TF_MostrarTitRep::SB_SiClick);
    connect(SB_No, &QPushButton::clicked, this, &TF_MostrarTitRep::SB_NoClick);
    conectarAyuda(BB_Ayuda);
    botones->addStretch(1);
    botones->addWidget(SB_Si);
    botones->addWidget(SB_No);
    botones->addWidget(BB_Ayuda);
    lay->addLayout(botones);

    // The values are set once here. The language name is left to retexto because which name it
    // shows depends on the interface language.
    DBText_NomTit->setText(m_datos.titulo);
    DBText_NomConte->setText(m_datos.contenidoEn);
    DBText_Autores->setText(m_datos.autores);
    DBText_Editorial->setText(m_datos.editorial);
    DBText_AnoEdi->setText(texto(m_datos.anoEdicion));
    DBText_NumEdi->setText(texto(m_datos.numEdicion));
    // The number is shown only for a found row, so a missing book leaves the field blank instead
    // of showing 0.
    DBText_NumTit->setText(m_datos.encontrado ? QString::number(m_datos.numTit) : QString());
    DBText_FAlta->setText(m_datos.fechaAlta);

    setMinimumWidth(520);
    listo();
    adjustSize(); // to the texts just set
}

// Gives every visible text in screen order, one string per grid row with caption and value joined
// by a space. This is what gets recorded under test.
QStringList TF_MostrarTitRep::lineas() const
{
    QStringList l = {Label_Cabecera->text(), DBText_NomTit->text()};
    const std::pair<QLabel *, QLabel *> pares[] = {
        {Label_Contenido, DBText_NomConte}, {Label_Autores, DBText_Autores}, {Label_Editorial, DBText_Editorial},
        {Label_Idioma, DBText_Idioma},      {Label_AnoEdi, DBText_AnoEdi},   {Label_NumEdi, DBText_NumEdi},
        {Label_NumTit, DBText_NumTit},      {Label_FAlta, DBText_FAlta}};
    for (const auto &p : pares)
        l << p.first->text() + QLatin1Char(' ') + p.second->text();
    l << Label_Nota->text() << Label_Pregunta->text();
    return l;
}

void TF_MostrarTitRep::retexto()
{
    setWindowTitle(tr("Libros - Título repetido"));
    Label_Cabecera->setText(tr("El título ya existe"));
    Label_Contenido->setText(tr("Contenido en"));
    Label_Autores->setText(tr("Autor/es"));
    Label_Editorial->setText(tr("Editorial"));
    Label_Idioma->setText(tr("Idioma"));
    Label_AnoEdi->setText(tr("Año de edición"));
    Label_NumEdi->setText(tr("Edición"));
    Label_NumTit->setText(tr("Número de título"));
    Label_FAlta->setText(tr("Fecha de entrada"));
    Label_Nota->setText(tr("Nota: Tomeo permite guardar dos o más libros con el mismo título, no obstante, para "
                           "determinadas operaciones (búsqueda avanzada, etc.), es conveniente, aunque no necesario,  "
                           "distinguir los títulos. P.E. 'Antiguo', 'Nuevo', 'I', 'II'."));
    Label_Pregunta->setText(tr("¿ Desea guardar el título de todos modos ?"));
    SB_Si->setText(tr("Si"));
    SB_No->setText(tr("No"));
    BB_Ayuda->setText(tr("Ayuda"));
    // The language's name is kept per interface language.
    DBText_Idioma->setText(idiomaActual() == IdiomaIng ? m_datos.idiomaIng : m_datos.idiomaCas);
}

// The override is empty, so Escape and any other reject path leave the dialog open. Only
// SB_SiClick and SB_NoClick end it, through done, which does not go through reject.
void TF_MostrarTitRep::reject() {}

void TF_MostrarTitRep::SB_SiClick()
{
    // The answer is stored before done, so respuesta() read after ejecutar returns it.
    m_respuesta = true;
    done(QDialog::Accepted);
}

void TF_MostrarTitRep::SB_NoClick()
{
    m_respuesta = false;
    done(QDialog::Rejected);
}

bool mostrarTituloRepetido(QWidget *parent, Catalogue &cat, int numtit)
{
    // The window is built even when the book was not found; its value fields are then left empty.
    TF_MostrarTitRep w(leerTituloRepetido(cat, numtit), parent);
    // Under test nothing may wait for a click: what the window shows is recorded
    // and the queued answer taken instead.
    if (ui::recordShown(w.windowTitle(), w.lineas().join(QLatin1Char('\n'))))
        return ui::takeAnswer();
    w.ejecutar();
    return w.respuesta();
}

} // namespace tomeo
