/*
 * Builds the modal window that edits the notes of one named catalogue element of a given kind. A
 * table maps each supported kind to its heading and its help page names. textos looks a kind up
 * and throws invalid_argument for any kind that is not listed, and both the constructor and
 * retexto rely on it. The constructor loads the stored notes with notasElemento. guardar writes
 * them with grabarNotasElemento and keeps the element number that call returns, and
 * abrirEditarNotas hands that number back, or 0 when nothing was saved.
 */
#include "titles/ui/U_EditarNotas.h"
#include "catalogue_db/Catalogue.h"
#include "kit/Botones.h"
#include "kit/Dialogs.h"
#include "kit/NotasConContador.h"
#include "titles/Seguimiento.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

namespace {

// The texts for one kind: the heading is translated in retexto, and the two help names become page
// file names.
struct TextosNotas
{
    TipoElemento tipo;
    const char *cabecera;
    const char *ayudaCas, *ayudaIng;
};

// QT_TRANSLATE_NOOP only marks the headings for translation under the TF_EditarNotas context. The
// tr call in retexto translates them at display time, into the current language.
const TextosNotas kTextos[] = {
    {TipoElemento::Temas, QT_TRANSLATE_NOOP("tomeo::TF_EditarNotas", " Editar notas de tema "), "Editar notas de tema",
     "Edit notes of subject"},
    {TipoElemento::Colecciones, QT_TRANSLATE_NOOP("tomeo::TF_EditarNotas", " Editar notas de colección "),
     "Editar notas de colección", "Edit notes of collection"},
    {TipoElemento::Clasificaciones, QT_TRANSLATE_NOOP("tomeo::TF_EditarNotas", " Editar notas de clasificación "),
     "Editar notas de clasificación", "Edit notes of classification"},
    {TipoElemento::Grupos, QT_TRANSLATE_NOOP("tomeo::TF_EditarNotas", " Editar notas de grupo "), "Editar notas de grupo",
     "Edit notes of group"},
    {TipoElemento::Autores, QT_TRANSLATE_NOOP("tomeo::TF_EditarNotas", " Editar notas de autor "), "Editar notas de autor",
     "Edit notes of author"},
    {TipoElemento::Editoriales, QT_TRANSLATE_NOOP("tomeo::TF_EditarNotas", " Editar notas de editorial "),
     "Editar notas de editorial", "Edit notes of editorial"},
};

// A linear search over the six entries. A kind that is not listed, such as Libros, throws, so the
// window cannot be built for it.
const TextosNotas &textos(TipoElemento t)
{
    for (const TextosNotas &x : kTextos)
        if (x.tipo == t)
            return x;
    throw std::invalid_argument("no notes window for this kind");
}

} // namespace

TF_EditarNotas::TF_EditarNotas(Catalogue &cat, TipoElemento tipo, const QString &nombre, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_tipo(tipo), m_nombre(nombre)
{
    const TextosNotas &t = textos(tipo);
    setObjectName(QStringLiteral("TF_EditarNotas"));
    // Each help page is the file prefix, plus the kind's name, plus ".htm".
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/") + QString::fromUtf8(t.ayudaCas) + QStringLiteral(".htm"),
             QStringLiteral("TomeoHelpIng.chm::/") + QString::fromUtf8(t.ayudaIng) + QStringLiteral(".htm"));
    auto *col = new QVBoxLayout(this);
    Label_Cabecera = new QLabel(this);
    Label_Cabecera->setObjectName(QStringLiteral("Label_Cabecera"));
    DBText_Nombre = new QLabel(nombre, this);
    DBText_Nombre->setObjectName(QStringLiteral("DBText_Nombre"));
    DBText_Nombre->setTextFormat(Qt::PlainText);
    QFont negrita = DBText_Nombre->font();
    negrita.setBold(true);
    DBText_Nombre->setFont(negrita);
    Label_Texto = new QLabel(this);
    DBMemo1 = new NotasConContador(kMaxNotas, QStringLiteral("DBMemo1"), QString(), this);
    Label_Texto->setBuddy(DBMemo1->memo());
    col->addWidget(Label_Cabecera);
    col->addWidget(DBText_Nombre);
    col->addWidget(Label_Texto);
    col->addWidget(DBMemo1, 1);
    BB_Guardar = botonVentana(this, "BB_Guardar", true);
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({}, {BB_Guardar, BB_Cancelar, BB_Ayuda}));
    connect(BB_Guardar, &QPushButton::clicked, this, &TF_EditarNotas::guardar);
    connect(BB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);

    // The notes as stored, of the row with exactly this name.
    protegido([&] { DBMemo1->memo()->setPlainText(notasElemento(cat, tipo, nombre)); });
    listo();
    DBMemo1->memo()->setFocus();
}

void TF_EditarNotas::retexto()
{
    setWindowTitle(tr("Editar notas"));
    // Looked up again on each call, so a language change picks up the heading in the new language.
    Label_Cabecera->setText(tr(textos(m_tipo).cabecera));
    Label_Texto->setText(tr(" Texto:"));
    BB_Guardar->setText(tr("Guardar"));
    BB_Cancelar->setText(tr("Cancelar"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_EditarNotas::guardar()
{
    bool rechazo = false;
    // Stays 0 unless the write returns, so a failed or rejected save never changes m_numero.
    int numero = 0;
    const bool hecho = protegido([&] {
        try {
            numero = grabarNotasElemento(m_cat, m_tipo, m_nombre, DBMemo1->texto());
        } catch (const std::invalid_argument &) {
            rechazo = true;
        }
    });
    if (!hecho)
        return;
    if (rechazo) {
        ui::warning(this, windowTitle(), tr("El elemento ya no está en el catálogo. No se ha cambiado nada."));
        // Closes the window with m_numero still 0, so the caller sees that nothing was saved.
        reject();
        return;
    }
    // Set only after a write that was not rejected, just before the window closes as accepted.
    m_numero = numero;
    accept();
}

int abrirEditarNotas(QWidget *parent, Catalogue &cat, TipoElemento tipo, const QString &nombre)
{
    TF_EditarNotas w(cat, tipo, nombre, parent);
    w.ejecutar();
    // The int returned by guardado: the element's number, or 0 when the window closed without
    // saving.
    return w.guardado();
}

} // namespace tomeo
