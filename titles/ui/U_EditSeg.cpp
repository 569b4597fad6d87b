/*
 * Builds and runs the modal window that edits one title's reading record: the read flag, the
 * rating, the start and end dates and the notes. The constructor reads the stored state once
 * through leerSeguimiento and fills the widgets. For a container it disables everything but the
 * notes; otherwise reglaLeido keeps the end date and the rating enabled only while "read" is
 * chosen. aceptar parses and checks the dates against today and, only when every check passes,
 * writes the whole record with one grabarSeguimiento call. abrirSeguimiento then reports through
 * guardado whether that write happened.
 */
#include "titles/ui/U_EditSeg.h"
#include "catalogue_db/Catalogue.h"
#include "kit/Botones.h"
#include "kit/Dialogs.h"
#include "kit/NotasConContador.h"
#include "kit/RadioGroup.h"
#include "titles/Seguimiento.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace tomeo {

namespace {

// One pattern serves both display and parsing, so a date written by campoFecha reads back
// unchanged through leerFecha; e.g. 5 March 2021 shows as 05/03/2021.
const QString kFormato = QStringLiteral("dd/MM/yyyy");

// A masked date field of fixed width; an invalid date leaves it blank, so only the separators
// show.
QLineEdit *campoFecha(QWidget *parent, const char *nombre, const QDate &fecha)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nombre));
    // The mask's blank character is a space. leerFecha relies on an untouched field trimming down
    // to just the two separators.
    e->setInputMask(QStringLiteral("99/99/9999; "));
    e->setMaximumWidth(110);
    if (fecha.isValid())
        e->setText(fecha.toString(kFormato));
    return e;
}

} // namespace

TF_EditSeg::TF_EditSeg(Catalogue &cat, int numTit, QWidget *parent) : VentanaBase(parent), m_cat(cat), m_numTit(numTit)
{
    setObjectName(QStringLiteral("TF_EditSeg"));
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/Seguimiento.htm"), QStringLiteral("TomeoHelpIng.chm::/Pursuit.htm"));
    EstadoSeguimiento e;
    // If the read fails inside protegido, e keeps its default values and the window still opens,
    // on empty fields.
    protegido([&] { e = leerSeguimiento(cat, numTit); });
    // Kept in members because retexto and aceptar need them after the local state is gone.
    m_titulo = e.titulo;
    m_contenedor = e.contenedor;

    auto *col = new QVBoxLayout(this);
    Label_Cabecera = new QLabel(this);
    Label_Cabecera->setObjectName(QStringLiteral("Label_Cabecera"));
    DBText_Titulo = new QLabel(e.titulo, this);
    DBText_Titulo->setObjectName(QStringLiteral("DBText_Titulo"));
    // Plain text, so a title that contains markup characters is shown literally.
    DBText_Titulo->setTextFormat(Qt::PlainText);
    QFont negrita = DBText_Titulo->font();
    negrita.setBold(true);
    DBText_Titulo->setFont(negrita);
    col->addWidget(Label_Cabecera);
    col->addWidget(DBText_Titulo);

    auto *grupos = new QHBoxLayout;
    RadioG_Leido = new TRadioGroup(QStringLiteral("RadioG_Leido"), 1, this);
    RadioG_Calif = new TRadioGroup(QStringLiteral("RadioG_Calif"), 3, this);
    grupos->addWidget(RadioG_Leido);
    // Stretch factor 1 gives the rating group all the extra width.
    grupos->addWidget(RadioG_Calif, 1);
    col->addLayout(grupos);

    auto *fechas = new QGridLayout;
    Label_FechaEmp = new QLabel(this);
    Label_FechaTer = new QLabel(this);
    DBDateEdit_FechaEmp = campoFecha(this, "DBDateEdit_FechaEmp", e.empezado);
    DBDateEdit_FechaTer = campoFecha(this, "DBDateEdit_FechaTer", e.terminado);
    Label_FechaEmp->setBuddy(DBDateEdit_FechaEmp);
    Label_FechaTer->setBuddy(DBDateEdit_FechaTer);
    fechas->addWidget(Label_FechaEmp, 0, 0);
    fechas->addWidget(DBDateEdit_FechaEmp, 0, 1);
    fechas->addWidget(Label_FechaTer, 0, 2);
    fechas->addWidget(DBDateEdit_FechaTer, 0, 3);
    // The empty fifth column takes the slack, which keeps the two date fields left-aligned at
    // their fixed width.
    fechas->setColumnStretch(4, 1);
    col->addLayout(fechas);

    Label_Notas = new QLabel(this);
    DBMemo1 = new NotasConContador(kMaxNotas, QStringLiteral("DBMemo1"), QString(), this);
    DBMemo1->memo()->setPlainText(e.notas);
    DBMemo1->memo()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label_Notas->setBuddy(DBMemo1->memo());
    col->addWidget(Label_Notas);
    col->addWidget(DBMemo1, 1);

    BB_Aceptar = botonVentana(this, "BB_Aceptar", true);
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({}, {BB_Aceptar, BB_Cancelar, BB_Ayuda}));
    connect(BB_Aceptar, &QPushButton::clicked, this, &TF_EditSeg::aceptar);
    connect(BB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(RadioG_Leido, &TRadioGroup::itemClicked, this, &TF_EditSeg::reglaLeido);
    conectarAyuda(BB_Ayuda);
    listo();

    if (m_contenedor) {
        // A container is never read nor rated: its notes only.
        RadioG_Leido->setItemIndex(-1);
        RadioG_Calif->setItemIndex(-1);
        // The start date is disabled here too, and reglaLeido is deliberately not called, because
        // it always re-enables the start date.
        for (QWidget *w : {static_cast<QWidget *>(RadioG_Leido), static_cast<QWidget *>(RadioG_Calif),
                           static_cast<QWidget *>(DBDateEdit_FechaEmp), static_cast<QWidget *>(DBDateEdit_FechaTer)})
            w->setEnabled(false);
    } else {
        // The stored rating is used directly as a button index, in the item order set by retexto
        // (0 is the first item).
        RadioG_Calif->setItemIndex(e.calificacion);
        // Index 1 is "Si" and 0 is "No", matching the order in retexto; reglaLeido and aceptar
        // test for index 1.
        RadioG_Leido->setItemIndex(e.leido ? 1 : 0);
        // Applies the enable rules once for the loaded state; after this, only a click on the
        // group runs them.
        reglaLeido();
    }
    // The notes are editable for every kind of title, so they take the first focus.
    DBMemo1->memo()->setFocus();
}

void TF_EditSeg::retexto()
{
    // Built from m_titulo, so a language change keeps the title name in the caption.
    setWindowTitle(tr("Tomeo - Editar seguimiento de: ") + m_titulo);
    Label_Cabecera->setText(tr(" Seguimiento de título "));
    RadioG_Leido->setTitle(tr(" Leído "));
    RadioG_Leido->setItems({tr("No"), tr("Si")});
    RadioG_Calif->setTitle(tr(" Calificación "));
    // The position in this list is the value aceptar stores as calificacion; "Ninguna" is index 8.
    RadioG_Calif->setItems({tr("Obra maestra"), tr("Excelente"), tr("Bueno"), tr("Interesante"), tr("Regular"),
                            tr("Mediocre"), tr("Malo"), tr("Indiferente"), tr("Ninguna")});
    Label_FechaEmp->setText(tr("Comenzado"));
    Label_FechaTer->setText(tr("Terminado"));
    Label_Notas->setText(tr(" Notas"));
    BB_Aceptar->setText(tr("Aceptar"));
    BB_Cancelar->setText(tr("Cancelar"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void TF_EditSeg::reglaLeido()
{
    // Not read: no end date and no rating; the beginning can be noted either way.
    const bool leido = RadioG_Leido->itemIndex() == 1;
    // Switching to "No" disables the end date and the rating but keeps what they hold. aceptar
    // then skips the end date, yet still stores the rating index.
    DBDateEdit_FechaTer->setEnabled(leido);
    RadioG_Calif->setEnabled(leido);
    DBDateEdit_FechaEmp->setEnabled(true);
}

bool TF_EditSeg::leerFecha(QLineEdit *edit, QDate *fecha)
{
    *fecha = QDate();
    const QString t = edit->text();
    if (t.trimmed() == QLatin1String("//"))
        return true; // left empty: no date
    *fecha = QDate::fromString(t, kFormato);
    if (fecha->isValid())
        return true;
    ui::information(this, tr("Fecha no válida"), tr("La fecha no es correcta. Escríbala como dd/mm/aaaa."));
    // The focus goes back to the field at fault, so the user can correct it at once.
    edit->setFocus();
    return false;
}

void TF_EditSeg::aceptar()
{
    DatosSeguimiento d;
    // The notes are taken for containers too; every other value is read only for a title that is
    // not a container.
    d.notas = DBMemo1->texto();
    if (!m_contenedor) {
        // A bad start date stops the save before any other check runs.
        if (!leerFecha(DBDateEdit_FechaEmp, &d.empezado))
            return;
        d.leido = RadioG_Leido->itemIndex() == 1;
        // The end date is parsed only when "read" is chosen, so leftover text in the disabled end
        // field cannot block the save.
        if (d.leido && !leerFecha(DBDateEdit_FechaTer, &d.terminado))
            return;
        // No choice (a negative index) is stored as kSinCalificacion rather than as -1.
        d.calificacion = RadioG_Calif->itemIndex() < 0 ? kSinCalificacion : RadioG_Calif->itemIndex();
        // Every failed check is told, the focus left on the last field at fault.
        const ComprobacionFechas c = comprobarFechasSeguimiento(d.empezado, d.terminado, QDate::currentDate());
        if (c.empezadoFuturo) {
            ui::information(this, tr("Fecha no válida"), tr("La fecha límite es el día de hoy"));
            DBDateEdit_FechaEmp->setFocus();
        }
        if (c.terminadoFuturo) {
            ui::information(this, tr("Fecha no válida"), tr("La fecha límite es el día de hoy"));
            DBDateEdit_FechaTer->setFocus();
        }
        if (c.terminadoAntes) {
            ui::information(this, tr("Fecha no válida"),
                            tr("La fecha en que termina la lectura del libro no puede") + QLatin1Char('\r') +
                                tr("ser más antigua que la fecha de su comienzo"));
            DBDateEdit_FechaTer->setFocus();
        }
        if (!c.valida())
            return;
    }
    // rechazo marks an invalid_argument from grabarSeguimiento (the title is gone). Other failures
    // are left to protegido.
    bool rechazo = false;
    const bool hecho = protegido([&] {
        try {
            m_guardado = grabarSeguimiento(m_cat, m_numTit, d);
        } catch (const std::invalid_argument &) {
            rechazo = true;
        }
    });
    // When protegido reports a failure, the window stays open for another try.
    if (!hecho)
        return;
    if (rechazo) {
        // The window closes through reject. m_guardado keeps its false value because the throw
        // came before the assignment, so abrirSeguimiento reports that nothing was saved.
        ui::warning(this, windowTitle(), tr("El título ya no está en el catálogo. No se ha cambiado nada."));
        reject();
        return;
    }
    accept();
}

bool abrirSeguimiento(QWidget *parent, Catalogue &cat, int numTit)
{
    // A stack object for the modal run; guardado is read before the window is destroyed.
    TF_EditSeg w(cat, numTit, parent);
    w.ejecutar();
    return w.guardado();
}

} // namespace tomeo
