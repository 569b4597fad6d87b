/*
 * Asks whether to delete one author or editorial and, on yes, deletes it while a progress panel
 * keeps the window drawn. The constructor reads the element once: its name fills the texts, its
 * number decides whether yes is possible, and an author with books in the bibliography gets a red
 * warning that counts them. BB_SiClick runs borrarAutEdi, reports a delete that did not happen
 * unless the element had already gone, and closes the window; abrirBorrarAutEdi returns whether
 * the delete took place.
 */
#include "authors/ui/U_DeleteAutEdi.h"
#include "kit/Avisos.h"
#include "kit/Botones.h"
#include "statistics/Estadisticas.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

namespace {

// A centered, word-wrapping label added to lay under parent, bold when destacada.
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

TF_DeleteAutEdi::TF_DeleteAutEdi(Catalogue &cat, TipoElemento tipo, int numero, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_tipo(tipo)
{
    // Checked first, so no widget is built for another kind.
    if (tipo != TipoElemento::Autores && tipo != TipoElemento::Editoriales)
        throw std::invalid_argument("not an author or editorial");
    setObjectName(QStringLiteral("TF_DeleteAutEdi"));
    if (autores())
        setAyuda(QStringLiteral("Eliminar autor.htm"), QStringLiteral("Eliminate author.htm"));
    else
        setAyuda(QStringLiteral("Eliminar editorial.htm"), QStringLiteral("Eliminate editorial.htm"));
    // If the read fails, m_elem keeps the values it was built with, and yes is enabled only when
    // its number is above 0.
    protegido([&] { m_elem = leerAutEdi(cat, tipo, numero); });

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(18, 14, 18, 12);
    lay->setSpacing(8);
    Label_Cabecera = linea(this, lay, "Label_Cabecera", true);
    Label_Pregunta = linea(this, lay, "Label_Pregunta");
    Label_Nombre = linea(this, lay, "Label_Nombre", true);

    Panel_Bio = new QWidget(this);
    Panel_Bio->setObjectName(QStringLiteral("Panel_Bio"));
    auto *lb = new QVBoxLayout(Panel_Bio);
    lb->setContentsMargins(0, 0, 0, 0);
    Label_AtencionBio = linea(Panel_Bio, lb, "Label_AtencionBio", true);
    Label_AtencionBio->setStyleSheet(QStringLiteral("color: #c00000;"));
    Label_Bio = linea(Panel_Bio, lb, "Label_Bio");
    lay->addWidget(Panel_Bio);
    // The warning shows only for an author whose bibliography count is above 0; editorials never
    // show it.
    Panel_Bio->setVisible(autores() && m_elem.bibliografia > 0);

    Panel_Progreso = new QWidget(this);
    Panel_Progreso->setObjectName(QStringLiteral("Panel_Progreso"));
    auto *lp = new QVBoxLayout(Panel_Progreso);
    lp->setContentsMargins(0, 0, 0, 0);
    Label_Actualizando = linea(Panel_Progreso, lp, "Label_Actualizando", true);
    Label_Espere = linea(Panel_Progreso, lp, "Label_Espere");
    Gauge = new QProgressBar(Panel_Progreso);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    // A range of 0 to 0 makes the bar a busy indicator until the first progress report.
    Gauge->setRange(0, 0);
    lp->addWidget(Gauge);
    lay->addWidget(Panel_Progreso);
    Panel_Progreso->hide();

    BB_Si = botonVentana(this, "BB_Si");
    BB_No = botonVentana(this, "BB_No", true);
    BB_Ayuda = botonVentana(this, autores() ? "BB_AyudaAut" : "BB_AyudaEdi");
    lay->addLayout(filaBotones({BB_Ayuda}, {BB_Si, BB_No}));
    connect(BB_Si, &QPushButton::clicked, this, [this] { BB_SiClick(); });
    connect(BB_No, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);

    Label_Nombre->setText(m_elem.nombre);
    // Gone meanwhile: only "No" is left.
    BB_Si->setEnabled(m_elem.numero > 0);
    setMinimumWidth(440);
    listo();
    adjustSize();
}

void TF_DeleteAutEdi::retexto()
{
    if (autores()) {
        setWindowTitle(tr("Eliminar autor: ") + m_elem.nombre);
        Label_Cabecera->setText(tr("Eliminar autor"));
        Label_Pregunta->setText(tr("Está seguro de querer eliminar el autor"));
        Label_Espere->setText(tr("Espere por favor, Tomeo está modificando datos de autor..."));
    } else {
        setWindowTitle(tr("Eliminar editorial: ") + m_elem.nombre);
        Label_Cabecera->setText(tr("Eliminar editorial"));
        Label_Pregunta->setText(tr("Está seguro de querer eliminar la editorial"));
        Label_Espere->setText(tr("Espere por favor, Tomeo está modificando datos de editorial..."));
    }
    Label_AtencionBio->setText(tr("Atención: Libros en bibliografía"));
    // Set for both kinds, though the panel holding it is visible only for authors with books.
    Label_Bio->setText(tr("El autor %1 tiene %2 libros en su bibliografía que serán eliminados.")
                           .arg(m_elem.nombre)
                           .arg(m_elem.bibliografia));
    Label_Actualizando->setText(tr(" Actualizando... "));
    BB_Si->setText(tr("Si"));
    BB_No->setText(tr("No"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_DeleteAutEdi::BB_SiClick()
{
    // A second press after a delete, or an element with no number, does nothing.
    if (m_borrado || m_elem.numero <= 0)
        return;
    Panel_Progreso->show();
    BB_Si->setEnabled(false);
    BB_No->setEnabled(false);
    // Lets the panel and the disabled buttons be drawn before the delete starts, while ignoring
    // clicks and keys.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ResultadoBorradoAutEdi r;
    bool gone = false;
    const bool ok = protegido([&] {
        AvanceScope avance([this](int filas) {
            if (Gauge->maximum() == 0)
                Gauge->setRange(0, 1000);
            // Each report advances by filas / 100 + 1 and wraps past 1000: from 10 with 250 rows
            // it goes to 13; from 1000 with 0 rows, 1001 % 1001 gives 0.
            Gauge->setValue((Gauge->value() + filas / 100 + 1) % (Gauge->maximum() + 1));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        try {
            r = borrarAutEdi(m_cat, m_tipo, m_elem.numero);
        } catch (const std::invalid_argument &) {
            gone = true; // nothing was written; the list will show how it is
        }
    });
    Panel_Progreso->hide();
    BB_No->setEnabled(true);
    // A failed delete brings yes back for another try and keeps the window open.
    if (!ok) {
        BB_Si->setEnabled(true);
        return;
    }
    m_borrado = r.borrado;
    // A delete that did not happen is explained with the trimmed name and the titles returned; an
    // element already gone gets no message.
    if (!r.borrado && !gone)
        avisoElemento(this, m_tipo, Situacion::Borrado, r.nombre.trimmed(), r.titulos);
    // The window closes whether or not the element was deleted.
    accept();
}

bool abrirBorrarAutEdi(QWidget *parent, Catalogue &cat, TipoElemento tipo, int numero)
{
    TF_DeleteAutEdi w(cat, tipo, numero, parent);
    w.ejecutar();
    // True only when borrarAutEdi reported the element deleted.
    return w.borrado();
}

} // namespace tomeo
