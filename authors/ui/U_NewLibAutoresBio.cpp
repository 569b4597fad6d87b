/*
 * Builds and runs the window that adds titles to one author's bibliography, one after another
 * until Salir. Edit_Titulo is limited to the bibliography title width, and tituloCambiado keeps
 * Grabar and Cancelar enabled only while there is text. nuevaEntrada clears the field. guardar
 * saves through anadirTituloBibliografia, counting each save in m_grabados and keeping the last
 * title in m_ultimo. abrirNuevoLibroBio runs the window modally and returns ultimo().
 */
#include "authors/ui/U_NewLibAutoresBio.h"
#include "authors/Bibliografia.h"
#include "kit/Botones.h"
#include "kit/CampoTexto.h"
#include "kit/U_ElementosRepVac.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

TF_NewLibAutoresBio::TF_NewLibAutoresBio(Catalogue &cat, int numAutor, const QString &autor, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_numAutor(numAutor), m_autor(autor)
{
    setObjectName(QStringLiteral("TF_NewLibAutoresBio"));
    setAyuda(QString::fromUtf8("TomeoHelpCas.chm::/Nuevo libro de bibliografía de autor.htm"),
             QStringLiteral("TomeoHelpIng.chm::/New book in bibliography of author.htm"));

    auto *col = new QVBoxLayout(this);
    Label_Banner = new QLabel(this);
    Label_Banner->setObjectName(QStringLiteral("Label_Banner"));
    Label_Autor = new QLabel(autor, this);
    Label_Autor->setObjectName(QStringLiteral("Label_Autor"));
    // Plain text, so any markup characters in the author's name are shown literally.
    Label_Autor->setTextFormat(Qt::PlainText);
    QFont negrita = Label_Autor->font();
    negrita.setBold(true);
    Label_Autor->setFont(negrita);
    Edit_Titulo = new QLineEdit(this);
    Edit_Titulo->setObjectName(QStringLiteral("Edit_Titulo"));
    Edit_Titulo->setMinimumWidth(380);
    // The width stays 60 if the lambda inside protegido does not finish.
    int ancho = 60;
    protegido([&] { ancho = anchoTituloBibliografia(cat); });
    limitarCampo(Edit_Titulo, ancho);
    col->addWidget(Label_Banner);
    col->addWidget(Label_Autor);
    col->addWidget(Edit_Titulo);

    BB_Guardar = botonVentana(this, "BB_Guardar", true);
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Terminar = botonVentana(this, "BB_Terminar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({BB_Guardar, BB_Cancelar}, {BB_Terminar, BB_Ayuda}));
    connect(Edit_Titulo, &QLineEdit::textChanged, this, &TF_NewLibAutoresBio::tituloCambiado);
    connect(BB_Guardar, &QPushButton::clicked, this, &TF_NewLibAutoresBio::guardar);
    // Cancelar only clears the field; the window stays open for another title.
    connect(BB_Cancelar, &QPushButton::clicked, this, &TF_NewLibAutoresBio::nuevaEntrada);
    // Salir accepts; the titles saved before stay saved.
    connect(BB_Terminar, &QPushButton::clicked, this, &QDialog::accept);
    conectarAyuda(BB_Ayuda);

    // The window starts with an empty, focused field and Grabar and Cancelar disabled.
    nuevaEntrada();
    listo();
}

void TF_NewLibAutoresBio::retexto()
{
    setWindowTitle(tr("Nuevo título en bibliografía de ") + m_autor);
    Label_Banner->setText(tr(" Nuevo título en bibliografía "));
    BB_Guardar->setText(tr("Grabar"));
    BB_Cancelar->setText(tr("Cancelar"));
    BB_Terminar->setText(tr("Salir"));
    BB_Ayuda->setText(tr("Ayuda"));
}

// Save and cancel only while there is a title.
void TF_NewLibAutoresBio::tituloCambiado()
{
    const bool hay = !Edit_Titulo->text().isEmpty();
    BB_Guardar->setEnabled(hay);
    BB_Cancelar->setEnabled(hay);
}

void TF_NewLibAutoresBio::nuevaEntrada()
{
    Edit_Titulo->clear();
    Edit_Titulo->setFocus();
    tituloCambiado();
}

void TF_NewLibAutoresBio::guardar()
{
    if (Edit_Titulo->text().isEmpty())
        return;
    ResultadoBibliografia r;
    // ido records std::invalid_argument from the save, which counts as the author having left the
    // catalogue; the window then closes with reject.
    bool ido = false;
    const bool hecho = protegido(
        [&] {
            try {
                r = anadirTituloBibliografia(m_cat, m_numAutor, Edit_Titulo->text());
            } catch (const std::invalid_argument &) {
                ido = true;
            }
        },
        tr("La operación no se ha realizado; el catálogo queda como estaba."));
    // protegido failed and showed its message; the typed title stays for another try.
    if (!hecho) {
        Edit_Titulo->setFocus();
        return;
    }
    if (ido) {
        ui::warning(this, windowTitle(), tr("El autor ya no está en el catálogo. No se ha cambiado nada."));
        reject();
        return;
    }
    // Saved or refused, the field is cleared afterwards, so a refused title is not kept for
    // editing.
    if (r.grabado()) {
        m_ultimo = r.titulo;
        ++m_grabados;
    } else {
        MostrarElementoNoPermitido(this, QLatin1String(kAvisoBibliografia), r.titulo, r.codigoAviso());
    }
    nuevaEntrada();
}

QString abrirNuevoLibroBio(QWidget *parent, Catalogue &cat, int numAutor, const QString &autor)
{
    TF_NewLibAutoresBio w(cat, numAutor, autor, parent);
    w.ejecutar();
    // Returns the last title saved in this run, so with several saves only the last one is
    // returned.
    return w.ultimo();
}

} // namespace tomeo
