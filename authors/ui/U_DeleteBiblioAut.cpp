/*
 * Runs the confirmation window for deleting one title from an author's bibliography. The
 * constructor lays out the author, question and title labels, a hidden progress panel with a busy
 * bar, and the Si/No/Ayuda buttons, and retexto supplies the translatable texts. BB_SiClick shows
 * the panel, calls borrarTituloBibliografia inside protegido, and then either re-enables the
 * buttons after a failure or closes the window accepted. abrirDeleteBiblioAut runs the window and
 * hands borrado back to its caller.
 */
#include "authors/ui/U_DeleteBiblioAut.h"
#include "authors/Bibliografia.h"
#include "kit/Botones.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

namespace {

// Adds a wrapped, centred label to lay, named so it can be found by object name; destacada only
// turns its font bold.
QLabel *linea(QWidget *parent, QVBoxLayout *lay, const char *name, bool destacada = false)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText); // names are shown as typed, never as markup
    if (destacada) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    lay->addWidget(l);
    return l;
}

} // namespace

TF_DeleteBiblioAut::TF_DeleteBiblioAut(Catalogue &cat, int numAutor, const QString &autor, const QString &titulo, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_numAutor(numAutor), m_titulo(titulo)
{
    setObjectName(QStringLiteral("TF_DeleteBiblioAut"));
    setAyuda(QString::fromUtf8("TomeoHelpCas.chm::/Eliminar libro de bibliografía de autor.htm"),
             QStringLiteral("TomeoHelpIng.chm::/Delete author bibliography book.htm"));

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(18, 14, 18, 12);
    lay->setSpacing(8);
    Label_Autor = linea(this, lay, "Label_Autor", true);
    Label_Pregunta = linea(this, lay, "Label_Pregunta");
    Label_Titulo = linea(this, lay, "Label_Titulo", true);
    Label_Autor->setText(autor);
    Label_Titulo->setText(titulo);

    Panel_Progreso = new QWidget(this);
    Panel_Progreso->setObjectName(QStringLiteral("Panel_Progreso"));
    auto *lp = new QVBoxLayout(Panel_Progreso);
    lp->setContentsMargins(0, 0, 0, 0);
    Label_Actualizando = linea(Panel_Progreso, lp, "Label_Actualizando", true);
    Label_Espere = linea(Panel_Progreso, lp, "Label_Espere");
    Gauge = new QProgressBar(Panel_Progreso);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    // A 0..0 range makes QProgressBar show a busy indicator instead of a percentage, because the
    // deletion reports no progress.
    Gauge->setRange(0, 0);
    lp->addWidget(Gauge);
    lay->addWidget(Panel_Progreso);
    // Stays hidden until BB_SiClick, so the window first shows only the question.
    Panel_Progreso->hide();

    BB_Si = botonVentana(this, "BB_Si");
    BB_No = botonVentana(this, "BB_No", true);
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    lay->addLayout(filaBotones({BB_Ayuda}, {BB_Si, BB_No}));
    connect(BB_Si, &QPushButton::clicked, this, [this] { BB_SiClick(); });
    // "No" closes the window without touching the catalogue, so borrado stays false.
    connect(BB_No, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);

    setMinimumWidth(420);
    listo();
    adjustSize();
}

void TF_DeleteBiblioAut::retexto()
{
    setWindowTitle(tr("Eliminar título en bibliografía de autor"));
    Label_Pregunta->setText(tr("¿Está seguro de querer borrar el título:"));
    Label_Actualizando->setText(tr("Actualizando..."));
    Label_Espere->setText(tr("Espere por favor, Tomeo está actualizando datos de bibliografía de autor..."));
    BB_Si->setText(tr("Si"));
    BB_No->setText(tr("No"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_DeleteBiblioAut::BB_SiClick()
{
    // A second click after a successful deletion does nothing.
    if (m_borrado)
        return;
    Panel_Progreso->show();
    // Both buttons are disabled and pending paint events are processed, so the panel appears
    // before the blocking call. User input is excluded, so no click can arrive during the
    // deletion.
    BB_Si->setEnabled(false);
    BB_No->setEnabled(false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    bool ido = false;
    const bool hecho = protegido(
        [&] {
            try {
                borrarTituloBibliografia(m_cat, m_numAutor, m_titulo);
                m_borrado = true;
            } catch (const std::invalid_argument &) {
                ido = true; // nothing was written; the list will show how it is
            }
        },
        tr("La operación no se ha realizado; el catálogo queda como estaba."));
    Panel_Progreso->hide();
    BB_No->setEnabled(true);
    // On failure the window stays open with "Si" enabled again, so the user can retry or leave.
    if (!hecho) {
        BB_Si->setEnabled(true);
        return;
    }
    // If the title was removed elsewhere meanwhile, this warns and still accepts the window, but
    // borrado stays false, so the caller sees no deletion.
    if (ido)
        ui::warning(this, windowTitle(), tr("El título ya no está en la bibliografía del autor. No se ha cambiado nada."));
    accept();
}

bool abrirDeleteBiblioAut(QWidget *parent, Catalogue &cat, int numAutor, const QString &autor, const QString &titulo)
{
    TF_DeleteBiblioAut w(cat, numAutor, autor, titulo, parent);
    w.ejecutar();
    // The result is read after ejecutar returns, while w still exists on the stack.
    return w.borrado();
}

} // namespace tomeo
