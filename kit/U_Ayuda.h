#pragma once
#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;
class QUrl;

namespace tomeo {

// Folder of the help pages and information texts of an interface language, below
// the program's folder: Help/HelpFiles_00 (Castilian) or Help/HelpFiles_02 (English).
// Any language other than English falls back to Castilian.
QString carpetaAyuda(int idioma);

// Full path of a help page ("Libros", "Libros.htm") in the folder of a language;
// empty when the page is not there.
QString ficheroAyuda(const QString &page, int idioma);

// Opens a help page of the current interface language in the help window, which is
// created once and reused. A missing page is reported in a message box.
void abrirAyuda(const QString &page);

// The help window while it exists (nullptr before the first page is opened).
class TF_Ayuda;
TF_Ayuda *ventanaAyuda();

// The help window: a browser over the HTML pages of one help folder, with back,
// forward and contents buttons. It is not modal; the program keeps working while
// it is open. Opened while a modal window is on show, it becomes a window of that
// modal window (which blocks every other window) and is given back when the modal
// window closes, so it stays usable and outlives it.
class TF_Ayuda : public QWidget
{
    Q_OBJECT
public:
    explicit TF_Ayuda(QWidget *parent = nullptr);

    // Shows a page given by its full path; the contents page is the folder's index.htm.
    void mostrarPagina(const QString &fichero);
    QString paginaActual() const; // full path of the page on show

    QTextBrowser *TextBrowser = nullptr;
    QPushButton *BB_Atras = nullptr;
    QPushButton *BB_Adelante = nullptr;
    QPushButton *BB_Contenido = nullptr;

    // Goes with the modal window on show, if any (see above).
    void seguirModal();

protected:
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void retexto();
    void irConModal(QObject *cerrada);
    void BB_ContenidoClick();
    void paginaCambiada(const QUrl &url);
};

} // namespace tomeo
