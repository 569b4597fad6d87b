/*
 * Builds and runs the window that renames one title in an author's bibliography. The constructor
 * lays out the author's name, the title field limited to the catalogue's title width, a hidden
 * progress panel and the buttons. modificar() shows that panel and calls
 * modificarTituloBibliografia. It then closes with the saved title kept in m_guardado, closes
 * because the title is gone, or puts back the old title after a refusal. abrirModifBiblioAut runs
 * the window modally and returns guardado().
 */
#include "authors/ui/U_ModifBiblioAut.h"
#include "authors/Bibliografia.h"
#include "kit/Botones.h"
#include "kit/CampoTexto.h"
#include "kit/U_ElementosRepVac.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

TF_ModifBiblioAut::TF_ModifBiblioAut(Catalogue &cat, int numAutor, const QString &autor, const QString &titulo, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_numAutor(numAutor), m_titulo(titulo)
{
    setObjectName(QStringLiteral("TF_ModifBiblioAut"));
    setAyuda(QString::fromUtf8("TomeoHelpCas.chm::/Modificar título de un libro en bibliografía de autor.htm"),
             QStringLiteral("TomeoHelpIng.chm::/Modify title of an author bibliography book.htm"));

    auto *col = new QVBoxLayout(this);
    Label_Autor = new QLabel(autor, this);
    Label_Autor->setObjectName(QStringLiteral("Label_Autor"));
    // Plain text, so any markup characters in the author's name are shown literally.
    Label_Autor->setTextFormat(Qt::PlainText);
    QFont negrita = Label_Autor->font();
    negrita.setBold(true);
    Label_Autor->setFont(negrita);
    Label_Introduzca = new QLabel(this);
    Label_Introduzca->setObjectName(QStringLiteral("Label_Introduzca"));
    DBEdit_NomTit = new QLineEdit(this);
    DBEdit_NomTit->setObjectName(QStringLiteral("DBEdit_NomTit"));
    DBEdit_NomTit->setMinimumWidth(380);
    // The width stays 60 if the lambda inside protegido does not finish, so the field is always
    // limited.
    int ancho = 60;
    protegido([&] { ancho = anchoTituloBibliografia(cat); });
    limitarCampo(DBEdit_NomTit, ancho);
    DBEdit_NomTit->setText(titulo);
    Label_Introduzca->setBuddy(DBEdit_NomTit);
    col->addWidget(Label_Autor);
    col->addWidget(Label_Introduzca);
    col->addWidget(DBEdit_NomTit);

    Panel_Progreso = new QWidget(this);
    Panel_Progreso->setObjectName(QStringLiteral("Panel_Progreso"));
    auto *lp = new QVBoxLayout(Panel_Progreso);
    lp->setContentsMargins(0, 0, 0, 0);
    Label_Modificando = new QLabel(Panel_Progreso);
    Label_Modificando->setObjectName(QStringLiteral("Label_Modificando"));
    Label_Espere = new QLabel(Panel_Progreso);
    Label_Espere->setObjectName(QStringLiteral("Label_Espere"));
    Label_Espere->setWordWrap(true);
    Gauge = new QProgressBar(Panel_Progreso);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    // A 0..0 range makes the bar a busy indicator, since the save reports no steps.
    Gauge->setRange(0, 0);
    lp->addWidget(Label_Modificando);
    lp->addWidget(Label_Espere);
    lp->addWidget(Gauge);
    col->addWidget(Panel_Progreso);
    // The panel stays hidden until modificar runs the save.
    Panel_Progreso->hide();

    BB_Modificar = botonVentana(this, "BB_Modificar", true);
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({BB_Ayuda}, {BB_Modificar, BB_Cancelar}));
    // "Modificar" only while there is a title.
    connect(DBEdit_NomTit, &QLineEdit::textChanged, this, [this] { BB_Modificar->setEnabled(!DBEdit_NomTit->text().isEmpty()); });
    connect(BB_Modificar, &QPushButton::clicked, this, &TF_ModifBiblioAut::modificar);
    connect(BB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);

    // The text was set before the textChanged connection existed, so the button's first state has
    // to be set here.
    BB_Modificar->setEnabled(!titulo.isEmpty());
    DBEdit_NomTit->setFocus();
    DBEdit_NomTit->selectAll();
    listo();
}

void TF_ModifBiblioAut::retexto()
{
    setWindowTitle(tr("Modificar título en bibliografía de autor"));
    Label_Introduzca->setText(tr("Introduzca el nuevo título"));
    Label_Modificando->setText(tr("Modificando..."));
    Label_Espere->setText(tr("Espere por favor, Tomeo está modificando datos de título..."));
    BB_Modificar->setText(tr("Modificar"));
    BB_Cancelar->setText(tr("Salir sin cambios"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_ModifBiblioAut::modificar()
{
    // Nothing to do with an empty field or once this window has already saved a title.
    if (DBEdit_NomTit->text().isEmpty() || !m_guardado.isEmpty())
        return;
    Panel_Progreso->show();
    BB_Modificar->setEnabled(false);
    // Paints the progress panel before the blocking save while keeping clicks and keys from
    // reaching the window.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ResultadoBibliografia r;
    // ido records std::invalid_argument from the save, which counts as the title having left the
    // bibliography. It is caught inside the lambda, so protegido still reports success.
    bool ido = false;
    const bool hecho = protegido(
        [&] {
            try {
                r = modificarTituloBibliografia(m_cat, m_numAutor, m_titulo, DBEdit_NomTit->text());
            } catch (const std::invalid_argument &) {
                ido = true;
            }
        },
        tr("La operación no se ha realizado; el catálogo queda como estaba."));
    Panel_Progreso->hide();
    BB_Modificar->setEnabled(true);
    // protegido failed and showed its message; the window stays open with the typed title for
    // another try.
    if (!hecho) {
        DBEdit_NomTit->setFocus();
        return;
    }
    if (ido) {
        ui::warning(this, windowTitle(), tr("El título ya no está en la bibliografía del autor. No se ha cambiado nada."));
        reject();
        return;
    }
    // A refused title shows the element notice with its code, and the field goes back to the title
    // as it was.
    if (!r.grabado()) {
        MostrarElementoNoPermitido(this, QLatin1String(kAvisoBibliografia), r.titulo, r.codigoAviso());
        DBEdit_NomTit->setText(m_titulo);
        DBEdit_NomTit->setFocus();
        DBEdit_NomTit->selectAll();
        return;
    }
    // The title is kept as the save returned it, and m_guardado being set stops a second save.
    m_guardado = r.titulo;
    DBEdit_NomTit->setText(r.titulo);
    accept();
}

QString abrirModifBiblioAut(QWidget *parent, Catalogue &cat, int numAutor, const QString &autor, const QString &titulo)
{
    // The window lives on the stack, and its saved title is read after ejecutar returns.
    TF_ModifBiblioAut w(cat, numAutor, autor, titulo, parent);
    w.ejecutar();
    return w.guardado();
}

} // namespace tomeo
