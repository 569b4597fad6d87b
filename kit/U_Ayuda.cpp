/*
 * Finds the help pages of each interface language and shows them in a single shared help window.
 * abrirAyuda turns a page name into a file path through ficheroAyuda and reports a missing page in
 * a message box. Otherwise it creates the window on first use, moves it under whatever modal
 * window is on show, and loads the page. The window enables back and forward from the browser's
 * history signals and puts the page title in its caption. While it belongs to a modal window it
 * watches that window's events, so it moves away before that window can take it down with it.
 */
#include "kit/U_Ayuda.h"
#include "catalogue_db/Instalacion.h"
#include "kit/Dialogs.h"
#include "catalogue_db/Helpers.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tomeo {

namespace {
// Deleted on close (WA_DeleteOnClose), and QPointer then reads null, so the next abrirAyuda builds
// a fresh window.
QPointer<TF_Ayuda> g_ventana;
const QString kExtension = QStringLiteral(".htm");
} // namespace

QString carpetaAyuda(int idioma)
{
    const QString sub = idioma == IdiomaIng ? QStringLiteral("Help/HelpFiles_02") : QStringLiteral("Help/HelpFiles_00");
    return QDir(carpetaRecursos()).filePath(sub);
}

QString ficheroAyuda(const QString &page, int idioma)
{
    // "Libros" becomes "Libros.htm", while "Libros.HTM" stays as written because the check ignores
    // case; a blank page name gives an empty path, which abrirAyuda reports as missing.
    QString nombre = page.trimmed();
    if (nombre.isEmpty())
        return {};
    if (!nombre.endsWith(kExtension, Qt::CaseInsensitive))
        nombre += kExtension;
    const QFileInfo fi(QDir(carpetaAyuda(idioma)).filePath(nombre));
    // Only an existing regular file counts; a folder with that name also gives an empty path.
    return fi.isFile() ? fi.absoluteFilePath() : QString();
}

TF_Ayuda *ventanaAyuda() { return g_ventana.data(); }

void abrirAyuda(const QString &page)
{
    const int idioma = idiomaActual();
    const QString fichero = ficheroAyuda(page, idioma);
    if (fichero.isEmpty()) {
        ui::information(QApplication::activeWindow(), TF_Ayuda::tr("Ayuda de Tomeo"),
                        TF_Ayuda::tr("No se encuentra la página de ayuda \"%1\" en la carpeta de ayuda:\n%2")
                            .arg(page, QDir::toNativeSeparators(carpetaAyuda(idioma))));
        return;
    }
    if (!g_ventana) {
        g_ventana = new TF_Ayuda;
        g_ventana->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Reparenting comes before show, so a help window opened from inside a modal dialog is not
    // blocked by it.
    g_ventana->seguirModal();
    g_ventana->mostrarPagina(fichero);
    g_ventana->show();
    g_ventana->raise();
}

TF_Ayuda::TF_Ayuda(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName("F_Ayuda");
    // The help stays beside the main window; it must not keep the program alive after it.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *lay = new QVBoxLayout(this);
    auto *botones = new QHBoxLayout;
    BB_Atras = new QPushButton(this);
    BB_Atras->setObjectName("BB_Atras");
    BB_Adelante = new QPushButton(this);
    BB_Adelante->setObjectName("BB_Adelante");
    BB_Contenido = new QPushButton(this);
    BB_Contenido->setObjectName("BB_Contenido");
    botones->addWidget(BB_Atras);
    botones->addWidget(BB_Adelante);
    botones->addWidget(BB_Contenido);
    botones->addStretch();
    lay->addLayout(botones);
    TextBrowser = new QTextBrowser(this);
    TextBrowser->setObjectName("TextBrowser");
    TextBrowser->setOpenLinks(true);
    TextBrowser->setOpenExternalLinks(true);
    lay->addWidget(TextBrowser);
    BB_Atras->setEnabled(false);
    BB_Adelante->setEnabled(false);

    connect(BB_Atras, &QPushButton::clicked, TextBrowser, &QTextBrowser::backward);
    connect(BB_Adelante, &QPushButton::clicked, TextBrowser, &QTextBrowser::forward);
    connect(BB_Contenido, &QPushButton::clicked, this, [this] { BB_ContenidoClick(); });
    connect(TextBrowser, &QTextBrowser::backwardAvailable, BB_Atras, &QPushButton::setEnabled);
    connect(TextBrowser, &QTextBrowser::forwardAvailable, BB_Adelante, &QPushButton::setEnabled);
    // Every page change retitles the window from the new page's document title.
    connect(TextBrowser, &QTextBrowser::sourceChanged, this, [this](const QUrl &u) { paginaCambiada(u); });
    resize(760, 600);
    retexto();
}

void TF_Ayuda::seguirModal() { irConModal(nullptr); }

void TF_Ayuda::irConModal(QObject *cerrada)
{
    // Neither the help window itself nor the modal window now closing can be the new owner; in
    // both cases the help window stands alone with no parent.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == this || modal == cerrada)
        modal = nullptr;
    QWidget *anterior = parentWidget();
    // Already owned by the right window: nothing moves, and the window is not hidden again.
    if (modal == anterior)
        return;
    // The old owner's hides must no longer move the help window.
    if (anterior)
        anterior->removeEventFilter(this);
    // A new parent hides the window: it comes back where it was.
    const bool visible = isVisible();
    const QRect marco = geometry();
    // Qt::Window keeps it a top-level window even while a modal window owns it.
    setParent(modal, Qt::Window);
    if (modal)
        modal->installEventFilter(this);
    if (visible) {
        setGeometry(marco);
        show();
    }
}

bool TF_Ayuda::eventFilter(QObject *o, QEvent *e)
{
    // The modal window closes (a window being destroyed is hidden first; one put
    // away by the user gets a spontaneous hide and is still on show): the help
    // goes to the modal window under it, or stands alone, before it could be
    // destroyed with it.
    if (e->type() == QEvent::Hide && !e->spontaneous() && o == parentWidget())
        irConModal(o);
    return QWidget::eventFilter(o, e);
}

void TF_Ayuda::mostrarPagina(const QString &fichero)
{
    // The browser records the page in its history, and its backward/forward signals then update
    // the two buttons.
    TextBrowser->setSource(QUrl::fromLocalFile(fichero));
}

QString TF_Ayuda::paginaActual() const { return TextBrowser->source().toLocalFile(); }

void TF_Ayuda::BB_ContenidoClick()
{
    // The contents of the folder on show; before any page, those of the current language.
    QString carpeta = QFileInfo(paginaActual()).absolutePath();
    if (paginaActual().isEmpty())
        carpeta = carpetaAyuda(idiomaActual());
    // Only that folder's index.htm is looked for; when it is missing, the user gets the same
    // message as for a missing page.
    const QString indice = QDir(carpeta).filePath(QStringLiteral("index.htm"));
    if (QFileInfo(indice).isFile())
        mostrarPagina(indice);
    else
        ui::information(this, tr("Ayuda de Tomeo"),
                        tr("No se encuentra la página de ayuda \"%1\" en la carpeta de ayuda:\n%2")
                            .arg(QStringLiteral("index.htm"), QDir::toNativeSeparators(carpeta)));
}

void TF_Ayuda::paginaCambiada(const QUrl &)
{
    retexto();
}

void TF_Ayuda::retexto()
{
    BB_Atras->setText(tr("Atrás"));
    BB_Adelante->setText(tr("Adelante"));
    BB_Contenido->setText(tr("Contenido"));
    const QString titulo = TextBrowser->documentTitle();
    // A page titled "Libros" gives "Ayuda de Tomeo - Libros"; a page without a title leaves only
    // "Ayuda de Tomeo".
    setWindowTitle(titulo.isEmpty() ? tr("Ayuda de Tomeo") : tr("Ayuda de Tomeo") + QStringLiteral(" - ") + titulo);
}

void TF_Ayuda::changeEvent(QEvent *e)
{
    // A language change retranslates the button captions and the window title.
    if (e->type() == QEvent::LanguageChange)
        retexto();
    QWidget::changeEvent(e);
}

} // namespace tomeo
