/*
 * Builds the question shown before a book is deleted, and runs the deletion. The constructor reads
 * the book with leerTituloABorrar. It then shows either the single-title panel or the container
 * panel, which lists up to eight contained titles, and enables "Si" only for a book that exists
 * and is not itself contained. BB_SiClick shows a progress panel, fed by the row callback of
 * AvanceScope, while borrarTitulo runs. abrirBorrarTitulo runs the window and rebuilds the main
 * window's lists after a deletion.
 */
#include "titles/ui/U_DeleteTit.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/DataModules.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/ListasEntorno.h"
#include "catalogue_db/U_DMTitAndPUIP.h"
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

// The most contained titles the window names.
constexpr int kContenidosVisibles = 8;

// Each line of the question is centered and word-wrapped; `destacada` makes it bold.
QLabel *linea(QWidget *parent, QVBoxLayout *lay, const char *name, bool destacada = false)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    if (destacada) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    lay->addWidget(l);
    return l;
}

} // namespace

TF_DeleteTit::TF_DeleteTit(Catalogue &cat, int numTit, QWidget *parent)
    : VentanaBase(parent), m_cat(cat)
{
    setObjectName(QStringLiteral("TF_DeleteTit"));
    setAyuda(QStringLiteral("Eliminar libro.htm"), QStringLiteral("Eliminate book.htm"));
    // Read inside protegido. If the read fails, m_libro keeps its default values, and the enabling
    // of "Si" below depends on them.
    protegido([&] { m_libro = leerTituloABorrar(cat, numTit); });

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(18, 14, 18, 12);
    lay->setSpacing(8);
    Label_Cabecera = linea(this, lay, "Label_Cabecera", true);
    Label_Aviso = linea(this, lay, "Label_Aviso", true);
    Label_Aviso->setStyleSheet(QStringLiteral("color: #c00000;"));

    Panel_Tit = new QWidget(this);
    Panel_Tit->setObjectName(QStringLiteral("Panel_Tit"));
    auto *lt = new QVBoxLayout(Panel_Tit);
    lt->setContentsMargins(0, 0, 0, 0);
    Label_PreguntaTit = linea(Panel_Tit, lt, "Label_PreguntaTit");
    Label_Titulo = linea(Panel_Tit, lt, "Label_Titulo", true);
    Label_NotaTit = linea(Panel_Tit, lt, "Label_NotaTit");
    Label_Parrafos = linea(Panel_Tit, lt, "Label_Parrafos");
    lay->addWidget(Panel_Tit);

    Panel_MultiTit = new QWidget(this);
    Panel_MultiTit->setObjectName(QStringLiteral("Panel_MultiTit"));
    auto *lm = new QVBoxLayout(Panel_MultiTit);
    lm->setContentsMargins(0, 0, 0, 0);
    Label_PreguntaMulti = linea(Panel_MultiTit, lm, "Label_PreguntaMulti");
    Label_TituloMulti = linea(Panel_MultiTit, lm, "Label_TituloMulti", true);
    Label_NotaMulti = linea(Panel_MultiTit, lm, "Label_NotaMulti");
    Label_Contiene = linea(Panel_MultiTit, lm, "Label_Contiene");
    Label_Contenidos = linea(Panel_MultiTit, lm, "Label_Contenidos");
    lay->addWidget(Panel_MultiTit);

    Panel_Progreso = new QWidget(this);
    Panel_Progreso->setObjectName(QStringLiteral("Panel_Progreso"));
    auto *lp = new QVBoxLayout(Panel_Progreso);
    lp->setContentsMargins(0, 0, 0, 0);
    Label_Actualizando = linea(Panel_Progreso, lp, "Label_Actualizando", true);
    Label_Espere = linea(Panel_Progreso, lp, "Label_Espere");
    Gauge = new QProgressBar(Panel_Progreso);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    // A range of 0..0 makes the bar a busy indicator until the first progress report gives it a
    // real range.
    Gauge->setRange(0, 0);
    lp->addWidget(Gauge);
    lay->addWidget(Panel_Progreso);
    Panel_Progreso->hide();

    BB_Si = botonVentana(this, "BB_Si");
    BB_No = botonVentana(this, "BB_No", true);
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    lay->addLayout(filaBotones({BB_Ayuda}, {BB_Si, BB_No}));
    connect(BB_Si, &QPushButton::clicked, this, [this] { BB_SiClick(); });
    connect(BB_No, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);

    // Only one of the two question panels is visible, chosen by whether the book is a container.
    Panel_Tit->setVisible(!m_libro.contenedor);
    Panel_MultiTit->setVisible(m_libro.contenedor);
    Label_Titulo->setText(m_libro.titulo);
    Label_TituloMulti->setText(m_libro.titulo);
    // Only the first kContenidosVisibles (8) names are listed, one per line. A container holding
    // 12 titles shows 8 of them, and the other 4 are not named.
    Label_Contenidos->setText(m_libro.contenidos.mid(0, kContenidosVisibles).join(QLatin1Char('\n')));
    // The paragraph warning appears only when the book has at least one paragraph.
    Label_Parrafos->setVisible(m_libro.numParrafos > 0);
    // Nothing to delete (gone meanwhile, or a contained title): only "No" is left.
    BB_Si->setEnabled(m_libro.numTit > 0 && !m_libro.contenido);
    setMinimumWidth(480);
    listo();
    adjustSize();
}

void TF_DeleteTit::retexto()
{
    setWindowTitle(tr("Libros - Eliminar libro"));
    Label_Cabecera->setText(tr("Eliminar libro"));
    Label_Aviso->setText(tr("¡Se dispone a eliminar un libro!"));
    Label_PreguntaTit->setText(tr("¿Está seguro de querer eliminar el título"));
    Label_NotaTit->setText(tr("Una vez borrado, el título no podrá ser recuperado. Para recuperarlo, tendrá que dar de "
                              "alta el libro de nuevo"));
    Label_Parrafos->setText(tr("Atención: Este libro contiene %1 párrafos que serán eliminados").arg(m_libro.numParrafos));
    Label_PreguntaMulti->setText(tr("¿Está seguro de querer eliminar el volúmen"));
    Label_NotaMulti->setText(tr("Este volúmen es contenedor de varios títulos. Si elimina el volúmen, se borrarán también "
                                "los títulos que contiene"));
    Label_Contiene->setText(tr("Títulos que contiene, y que serán eliminados..."));
    Label_Actualizando->setText(tr("Actualizando..."));
    Label_Espere->setText(tr("Espere por favor, Tomeo está actualizando datos de libros..."));
    BB_Si->setText(tr("Si"));
    BB_No->setText(tr("No"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_DeleteTit::BB_SiClick()
{
    // Ignores a second click and a book that was not found (numTit 0 or less).
    if (m_borrado || m_libro.numTit <= 0)
        return;
    Panel_Progreso->show();
    // Both buttons are disabled while the deletion runs, so the window can neither be closed nor
    // start the deletion twice.
    BB_Si->setEnabled(false);
    BB_No->setEnabled(false);
    // Lets the progress panel paint before the long operation, while user input stays queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    bool ok = protegido([&] {
        AvanceScope avance([this](int filas) {
            // On the first report the busy bar becomes a 0..1000 bar. Each report advances it by
            // one plus a hundredth of the rows and wraps past 1000. From 200 with 550 rows it goes
            // to 206; from 1000 with 0 rows it goes to 0.
            if (Gauge->maximum() == 0)
                Gauge->setRange(0, 1000);
            Gauge->setValue((Gauge->value() + filas / 100 + 1) % (Gauge->maximum() + 1));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        // An invalid_argument is caught here, so protegido still reports success and the window
        // closes with borrado() false.
        try {
            borrarTitulo(m_cat, m_libro.numTit);
            m_borrado = true;
        } catch (const std::invalid_argument &) {
            // Gone or changed meanwhile: nothing was written; the list will show how it is.
        }
    });
    // When protegido fails, the window stays open with only "No" enabled, because "Si" is not
    // re-enabled.
    Panel_Progreso->hide();
    BB_No->setEnabled(true);
    if (ok)
        accept();
}

bool abrirBorrarTitulo(QWidget *parent, Catalogue &cat, ListasEntorno *listas, int numTit)
{
    bool borrado = false;
    {
        // The window lives in its own block, so it is destroyed before the lists are rebuilt.
        TF_DeleteTit w(cat, numTit, parent);
        w.ejecutar();
        borrado = w.borrado();
    }
    if (borrado) {
        // A failure while rebuilding is reported by ui::protegido, but the function still returns
        // true because the book was deleted. With no ListasEntorno, nothing is rebuilt.
        ui::protegido(parent, QStringLiteral("Tomeo"), [&] {
            if (listas) {
                listas->reconstruirLibrosTrasEdicion();
                listas->reconstruirIdiomas();
                listas->reconstruirProcedencias();
                listas->reconstruirUbicaciones();
            }
        });
    }
    return borrado;
}

} // namespace tomeo
