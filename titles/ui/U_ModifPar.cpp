/*
 * Builds the modal window that changes the page, description and text of one stored paragraph of a
 * title; its number and date of entry are shown read-only. The paragraph is copied into the window
 * at construction and later passed, with a DatosParrafo holding the new values, to
 * modificarParrafo. BB_GuardarClick refuses an empty text and a page number that fails its check
 * before writing anything. It sets m_guardado only after a write that was not rejected.
 */
#include "titles/ui/U_ModifPar.h"
#include "catalogue_db/Catalogue.h"
#include "kit/Botones.h"
#include "kit/CampoNumero.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "kit/U_ElementosRepVac.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

namespace {

// A bold, read-only value label. Plain text, so stored text is never read as markup.
QLabel *dato(QWidget *parent, const char *nombre, const QString &texto)
{
    auto *l = new QLabel(texto, parent);
    l->setObjectName(QLatin1String(nombre));
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

TF_ModifPar::TF_ModifPar(Catalogue &cat, const QString &titulo, const Parrafo &parrafo, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_parrafo(parrafo)
{
    setObjectName(QStringLiteral("TF_ModifPar"));
    setAyuda(QStringLiteral("Modificar párrafo.htm"), QStringLiteral("Modify paragraph.htm"));

    auto *col = new QVBoxLayout(this);
    Label_Cabecera = new QLabel(this);
    Label_Cabecera->setObjectName(QStringLiteral("Label_Cabecera"));
    DBText_Titulo = dato(this, "DBText_Titulo", titulo);
    col->addWidget(Label_Cabecera);
    col->addWidget(DBText_Titulo);

    auto *datos = new QGridLayout;
    Label_Numero = new QLabel(this);
    Label_Alta = new QLabel(this);
    DBText_Numero = dato(this, "DBText_Numero", QString::number(parrafo.numero));
    // A paragraph with no valid date of entry shows an empty label.
    DBText_Alta = dato(this, "DBText_Alta", parrafo.alta.isValid() ? parrafo.alta.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    Label_Pagina = new QLabel(this);
    Label_Descripcion = new QLabel(this);
    // A whole-number page field (0 decimals) capped at 999999, the same decimals-then-maximum
    // order the title editor uses.
    DBEdit_Pagina = new TCampoNumero(0, 999999, this);
    DBEdit_Pagina->setObjectName(QStringLiteral("DBEdit_Pagina"));
    DBEdit_Pagina->setMaximumWidth(90);
    // A page of 0 or less counts as none: the field stays empty.
    if (parrafo.pagina > 0)
        DBEdit_Pagina->setValue(parrafo.pagina);
    DBEdit_Descripcion = new QLineEdit(this);
    DBEdit_Descripcion->setObjectName(QStringLiteral("DBEdit_Descripcion"));
    limitarCampo(DBEdit_Descripcion, kAnchoDescripcionParrafo);
    DBEdit_Descripcion->setText(parrafo.descripcion);
    Label_Pagina->setBuddy(DBEdit_Pagina);
    Label_Descripcion->setBuddy(DBEdit_Descripcion);
    datos->addWidget(Label_Numero, 0, 0);
    datos->addWidget(DBText_Numero, 0, 1);
    datos->addWidget(Label_Alta, 0, 2);
    datos->addWidget(DBText_Alta, 0, 3);
    datos->addWidget(Label_Pagina, 1, 0);
    // Spans three columns but stays left-aligned, so the 90-pixel maximum width holds.
    datos->addWidget(DBEdit_Pagina, 1, 1, 1, 3, Qt::AlignLeft);
    datos->addWidget(Label_Descripcion, 2, 0);
    datos->addWidget(DBEdit_Descripcion, 2, 1, 1, 3);
    datos->setColumnStretch(3, 1);
    col->addLayout(datos);

    Label_Texto = new QLabel(this);
    DBMemo_Texto = new QTextEdit(this);
    DBMemo_Texto->setObjectName(QStringLiteral("DBMemo_Texto"));
    // Only plain text is accepted, so pasted formatting never reaches the stored text, which is
    // read back with toPlainText.
    DBMemo_Texto->setAcceptRichText(false);
    DBMemo_Texto->setPlainText(parrafo.texto);
    Label_Texto->setBuddy(DBMemo_Texto);
    col->addWidget(Label_Texto);
    col->addWidget(DBMemo_Texto, 1);

    BB_Guardar = botonVentana(this, "BB_Guardar");
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({}, {BB_Guardar, BB_Cancelar, BB_Ayuda}));
    connect(BB_Guardar, &QPushButton::clicked, this, &TF_ModifPar::BB_GuardarClick);
    connect(BB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);
    listo();
    resize(560, 440);
    // The page takes the first focus, as the first editable field.
    DBEdit_Pagina->setFocus();
}

void TF_ModifPar::retexto()
{
    setWindowTitle(tr(" Modificar párrafo"));
    Label_Cabecera->setText(tr(" Modificar datos de párrafo "));
    Label_Numero->setText(tr("Número de párrafo"));
    Label_Alta->setText(tr("Fecha de alta"));
    Label_Pagina->setText(tr("Página"));
    Label_Descripcion->setText(tr("Descripción"));
    Label_Texto->setText(tr("Texto"));
    BB_Guardar->setText(tr("Modificar"));
    BB_Cancelar->setText(tr("Salir sin cambios"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_ModifPar::BB_GuardarClick()
{
    // An empty text is refused here as on adding.
    if (textoParrafoVacio(DBMemo_Texto->toPlainText())) {
        MostrarElementoNoPermitido(this, QStringLiteral("LibrosParrafos"), QString(), QStringLiteral("V"));
        DBMemo_Texto->setFocus();
        return;
    }
    // comprobar shows its own message, titled with the window caption and the page label, and
    // returns false when the page cannot be saved.
    if (!DBEdit_Pagina->comprobar(this, windowTitle().trimmed(), Label_Pagina->text()))
        return;
    DatosParrafo d;
    d.pagina = static_cast<int>(DBEdit_Pagina->value());
    d.descripcion = DBEdit_Descripcion->text();
    d.texto = DBMemo_Texto->toPlainText();
    bool rechazo = false;
    const bool hecho = protegido([&] {
        try {
            // The original paragraph goes along with the new values, so modificarParrafo receives
            // both.
            modificarParrafo(m_cat, m_parrafo, d);
        } catch (const std::invalid_argument &) {
            rechazo = true;
        }
    });
    if (!hecho)
        return;
    if (rechazo) {
        ui::warning(this, windowTitle(), tr("El párrafo ya no está en el catálogo. No se ha cambiado nada."));
        // On a rejected paragraph the window closes with m_guardado still false.
        reject();
        return;
    }
    // Set only after a clean write; guardado reads it once the modal run ends.
    m_guardado = true;
    accept();
}

} // namespace tomeo
