/*
 * Searches the books list for a title by its complete ISBN. "Buscar" places the books dataset on
 * the ISBN and shows the title under "Libro encontrado:". When a filter or advanced search is
 * active, a miss is also checked against the whole catalogue; if the title exists there, the user
 * is asked whether to switch to the general list, which closes the window with m_pideGeneral set.
 * abrirBuscarISBN runs the window modally and, after the caller's restoring step, selects that
 * same ISBN through m_isbn.
 */
#include "search/ui/U_BuscarISBN.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/ListasEntorno.h"
#include "kit/Botones.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "search/BusquedaTexto.h"
#include "titles/AltaTitulo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tomeo {

TF_BuscarISBN::TF_BuscarISBN(Catalogue &cat, ListasEntorno *listas, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_listas(listas)
{
    setObjectName(QStringLiteral("TF_BuscarISBN"));
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/Buscar libro por I.S.B.N..htm"),
             QStringLiteral("TomeoHelpIng.chm::/Search book by I.S.B.N..htm"));

    auto *col = new QVBoxLayout(this);
    Label_Banner = new QLabel(this);
    Label_Banner->setObjectName(QStringLiteral("Label_Banner"));
    QFont negrita = Label_Banner->font();
    negrita.setBold(true);
    Label_Banner->setFont(negrita);
    Label_Instruccion = new QLabel(this);
    Label_Instruccion->setObjectName(QStringLiteral("Label_Instruccion"));
    Label_Instruccion->setWordWrap(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Digits, '-' and 'X' only, 'x' taken as 'X', as the entry window takes them.
    limitarCampo(Edit1, anchoColumna(cat.conexion(), QStringLiteral("TITULOS"), QStringLiteral("ISBN"), 21), filtrarIsbn);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setTextFormat(Qt::PlainText);
    Label3->setWordWrap(true);
    Label3->setFont(negrita);
    // Label3 reserves three lines and about 56 average characters, so a long title with its
    // authors fits without the window growing.
    Label3->setMinimumHeight(Label3->fontMetrics().lineSpacing() * 3);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setMinimumWidth(Label3->fontMetrics().averageCharWidth() * 56);
    // Label1 keeps its room while hidden, so showing it on a hit does not push Label3 and the
    // buttons down.
    QSizePolicy sp = Label1->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    Label1->setSizePolicy(sp);

    col->addWidget(Label_Banner);
    col->addWidget(Label_Instruccion);
    col->addWidget(Edit1);
    col->addSpacing(6);
    col->addWidget(Label1);
    col->addWidget(Label3, 1);
    BB_Buscar = botonVentana(this, "BB_Buscar", true);
    BB_Salir = botonVentana(this, "BB_Salir");
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({BB_Buscar}, {BB_Salir, BB_Cancelar, BB_Ayuda}));

    connect(Edit1, &QLineEdit::textChanged, this, &TF_BuscarISBN::Edit1Change);
    connect(BB_Buscar, &QPushButton::clicked, this, &TF_BuscarISBN::BB_BuscarClick);
    connect(BB_Cancelar, &QPushButton::clicked, this, &TF_BuscarISBN::BB_CancelarClick);
    // "Salir" leaves m_pideGeneral false, so abrirBuscarISBN does nothing more after the window
    // closes.
    connect(BB_Salir, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);
    listo();
    // Edit1Change is called directly because clearing an already empty field emits no textChanged;
    // this starts Buscar and Cancelar disabled.
    Edit1->clear();
    Edit1Change();
    Label1->hide();
}

void TF_BuscarISBN::retexto()
{
    setWindowTitle(tr(" Tomeo - Buscar libro por I.S.B.N."));
    Label_Banner->setText(tr(" Buscar libro por I.S.B.N. "));
    Label_Instruccion->setText(tr("Escriba el I.S.B.N. completo del libro que está buscando. (Admite los guiones)"));
    Label1->setText(tr("Libro encontrado:"));
    BB_Buscar->setText(tr("Buscar"));
    BB_Salir->setText(tr("Salir"));
    BB_Cancelar->setText(tr("Cancelar"));
    BB_Ayuda->setText(tr("Ayuda"));
}

// Every showing starts with no result on view, even if the window was shown before.
void TF_BuscarISBN::showEvent(QShowEvent *e)
{
    VentanaBase::showEvent(e);
    Label1->hide();
    Label3->clear();
    Edit1->setFocus();
}

// Both buttons follow the text. Typing after a hit re-enables Buscar, which the hit had disabled.
void TF_BuscarISBN::Edit1Change()
{
    const bool hay = !Edit1->text().isEmpty();
    BB_Buscar->setEnabled(hay);
    BB_Cancelar->setEnabled(hay);
}

// Clearing the field fires Edit1Change, which disables Buscar and Cancelar again.
void TF_BuscarISBN::BB_CancelarClick()
{
    Label3->clear();
    Label1->hide();
    Edit1->clear();
    Edit1->setFocus();
}

// Only called when a list other than the general one is active, so m_listas is non-null here. An
// active advanced search wins over the filter, and any filter not named below gets the paragraphs
// wording.
QString TF_BuscarISBN::preguntaFueraDeLista(const QString &descripcion) const
{
    QString frase;
    // The read list has its own English wording of the second line.
    bool leidos = false;
    if (m_listas && m_listas->busquedaActiva()) {
        frase = tr("no ha sido encontrado en el listado de búsqueda avanzada,");
    } else {
        switch (m_listas ? m_listas->filtroLibros() : FiltroLibros::General) {
        case FiltroLibros::Leidos:
            frase = tr("no ha sido encontrado en el listado de títulos leídos,");
            leidos = true;
            break;
        case FiltroLibros::NoLeidos: frase = tr("no ha sido encontrado en el listado de títulos NO leídos,"); break;
        case FiltroLibros::ConNotas: frase = tr("no ha sido encontrado en el listado de títulos con notas,"); break;
        default: frase = tr("no ha sido encontrado en el listado de títulos con párrafos,"); break;
        }
    }
    // The "read titles" disambiguation gives the read-list case its own translation entry for the
    // same Spanish text.
    const QString existe = leidos ? tr("pero existe en la base de datos de Tomeo.", "read titles")
                                  : tr("pero existe en la base de datos de Tomeo.");
    const QString bloque = frase + QLatin1Char('\n') + existe + QLatin1Char('\n') + tr("El libro es: ") +
                           QStringLiteral("\n\n") + descripcion;
    // The result reads: the ISBN line, a blank line, the not-found line, the exists line, "El
    // libro es: ", a blank line, the description, a blank line, then the two-line question.
    return tr("El I.S.B.N.: ") + m_isbn + QStringLiteral("\n\n") + bloque + QStringLiteral("\n\n") +
           tr("¿Quiere que Tomeo desactive la lista actual y") + QLatin1Char('\n') +
           tr("seleccione el libro en la lista general de libros?");
}

void TF_BuscarISBN::BB_BuscarClick()
{
    // A text that is only spaces ends the click here.
    m_isbn = Edit1->text().trimmed();
    if (m_isbn.isEmpty())
        return;
    Dataset &libros = *m_cat.DM_TitAnd_PUIP->Q_TITULOS;
    // A null `listas` counts as the general list. Then the list already holds the whole catalogue,
    // so a miss is reported without a catalogue lookup.
    const bool general = !m_listas || m_listas->listaGeneral();
    bool enLista = false;
    int enCatalogo = 0;
    QString descripcion;
    // situarPorIsbn moves the books cursor itself. When protegido returns false, the click ends
    // with the window unchanged.
    const bool hecho = protegido([&] {
        enLista = situarPorIsbn(libros, m_isbn);
        if (enLista)
            descripcion = descripcionTitulo(libros);
        else if (!general && (enCatalogo = tituloConIsbn(m_cat.conexion(), m_isbn)) > 0)
            descripcion = descripcionTitulo(m_cat.conexion(), enCatalogo);
    });
    if (!hecho)
        return;
    if (enLista) {
        Label3->setText(descripcion);
        Label1->show();
        BB_Buscar->setEnabled(false); // until the input changes
        return;
    }
    // enCatalogo keeps the title number only when the catalogue lookup ran and found it; otherwise
    // it stays 0.
    if (enCatalogo > 0) {
        if (ui::question(this, tr("Confirmación de libro encontrado "), preguntaFueraDeLista(descripcion))) {
            m_pideGeneral = true;
            // Accepting closes the modal run; abrirBuscarISBN then reads pideListaGeneral and
            // isbnBuscado.
            accept();
        }
        return;
    }
    ui::information(this, tr("I.S.B.N. no encontrado"),
                    tr("El I.S.B.N.: ") + m_isbn + QLatin1Char('\n') + QString(40, QLatin1Char(' ')) + QLatin1Char('\n') +
                        tr("No ha sido encontrado"));
}

void abrirBuscarISBN(QWidget *parent, Catalogue &cat, ListasEntorno *listas, const std::function<void()> &restaurar)
{
    TF_BuscarISBN w(cat, listas, parent);
    w.ejecutar();
    // Nothing follows a close by "Salir", a hit in the active list, or a refused question.
    if (!w.pideListaGeneral())
        return;
    if (restaurar)
        restaurar();
    // Answered No to the restoring: the list and its cursor stay as they were.
    if (listas && !listas->listaGeneral())
        return;
    // The general list is placed on the ISBN the window kept, with any failure handled by
    // ui::protegido under the title "Tomeo".
    ui::protegido(parent, QStringLiteral("Tomeo"), [&] { situarPorIsbn(*cat.DM_TitAnd_PUIP->Q_TITULOS, w.isbnBuscado()); });
}

} // namespace tomeo
