/*
 * Edits one row of a notebook list in a dialog that shows only that list's panel, with fields
 * filled from the row's read values by column name. Every edit runs cambiado, which enables Modify
 * while the name is not empty. Modify gathers the fields into DatosAgenda and passes them, with
 * the original row, to modificarAgenda. A rejected value is reported and the dialog stays open, a
 * row that can't be found closes it with reject, and success stores the normalized name and
 * accepts. The caller then reads modificado() and nuevoNombre() to reread the list and reselect
 * the row.
 */
#include "notebook/ui/U_ModifAllInAgend.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "kit/Botones.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "kit/NotasConContador.h"
#include "kit/U_ElementosRepVac.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tomeo {

TF_ModifAllInAgend::TF_ModifAllInAgend(Catalogue &cat, ListaAgenda lista, const FilaLeidaAgenda &fila, QWidget *parent)
    : VentanaBase(parent), m_cat(cat), m_lista(lista), m_fila(fila)
{
    // All these tables are indexed by the list's number in ListaAgenda order; anchos holds the
    // value passed to limitarCampo for the name field.
    static const char *const sufijos[] = {"Lib", "Aut", "Tem", "Per"};
    static const char *const nombres[] = {"sEdit_Tit", "sEdit_Aut", "sEdit_Tem", "sEdit_Per"};
    static const int anchos[] = {60, 40, 45, 60};
    static const char *const ayudaCas[] = {"Modificar libro en agenda", "Modificar autor en agenda", "Modificar tema en agenda",
                                           "Modificar anotación personal en agenda"};
    static const char *const ayudaIng[] = {"Modify book in Note-Book", "Modify author in Note-Book", "Modify subject in Note-Book",
                                           "Modify personal annotation in Note-Book"};
    const int i = static_cast<int>(lista);
    const QString suf = QLatin1String(sufijos[i]);
    setObjectName(QStringLiteral("TF_ModifAllInAgend"));
    // The help page names are formatted into the help file paths, one page per list in each
    // language.
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/%1.htm").arg(QString::fromUtf8(ayudaCas[i])),
             QStringLiteral("TomeoHelpIng.chm::/%1.htm").arg(QString::fromUtf8(ayudaIng[i])));

    const QStringList cols = columnasAgenda(lista);
    // A column missing from columnasAgenda gives indexOf -1, and value(-1) returns an empty
    // QVariant, so that field starts blank.
    auto valor = [&](const QString &c) { return fila.valores.value(cols.indexOf(c)); };

    auto *col = new QVBoxLayout(this);
    QFrame **paneles[] = {&sPnlModLib, &sPnlModAut, &sPnlModTem, &sPnlModPer};
    // All four frames are created so each named panel exists, but only the list's own frame is
    // visible and takes the stretch.
    for (int p = 0; p < 4; ++p) {
        *paneles[p] = new QFrame(this);
        (*paneles[p])->setObjectName(QStringLiteral("sPnlMod") + QLatin1String(sufijos[p]));
        (*paneles[p])->setVisible(p == i);
        col->addWidget(*paneles[p], p == i ? 1 : 0);
    }
    QFrame *panel = *paneles[i];
    auto *pc = new QVBoxLayout(panel);
    Label_Cabecera = new QLabel(panel);
    QFont negrita = Label_Cabecera->font();
    negrita.setBold(true);
    Label_Cabecera->setFont(negrita);
    pc->addWidget(Label_Cabecera);
    auto *g = new QGridLayout;
    int f = 0;
    // Each call adds a label and an editor on the next grid row, prefilled with the trimmed value.
    // The connection is made after setText, so filling the field does not run cambiado.
    auto linea = [&](QLabel *&etiqueta, QLineEdit *&e, const char *nombre, int ancho, const QString &columna) {
        e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(nombre));
        limitarCampo(e, ancho);
        e->setText(valor(columna).toString().trimmed());
        etiqueta = new QLabel(panel);
        etiqueta->setBuddy(e);
        g->addWidget(etiqueta, f, 0);
        g->addWidget(e, f++, 1);
        connect(e, &QLineEdit::textChanged, this, &TF_ModifAllInAgend::cambiado);
    };
    linea(Label_Nombre, sEdit_Nombre, nombres[i], anchos[i], columnaNombreAgenda(lista));
    // Author and publisher exist only for books, and subject only for books and authors; the
    // others stay null, which retexto and modificar check.
    if (lista == ListaAgenda::Libros) {
        linea(Label_Aut, sEdit_Aut, "sEdit_Aut", 40, QStringLiteral("AUTOR"));
        linea(Label_Edi, sEdit_Edi, "sEdit_Edi", 40, QStringLiteral("EDITORIAL"));
    }
    if (lista == ListaAgenda::Libros || lista == ListaAgenda::Autores)
        linea(Label_Tem, sEdit_Tem, "sEdit_Tem", 45, QStringLiteral("TEMA"));
    // A missing or unreadable F_ALTA starts the date editor at today.
    const QDate fecha = valor(QStringLiteral("F_ALTA")).toDateTime().date();
    DTP_FechIng = new QDateEdit(fecha.isValid() ? fecha : hoy().date(), panel);
    DTP_FechIng->setObjectName(QStringLiteral("DTP_FechIng"));
    DTP_FechIng->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTP_FechIng->setCalendarPopup(true);
    Label_Fecha = new QLabel(panel);
    Label_Fecha->setBuddy(DTP_FechIng);
    g->addWidget(Label_Fecha, f, 0);
    g->addWidget(DTP_FechIng, f++, 1, Qt::AlignLeft);
    pc->addLayout(g);
    connect(DTP_FechIng, &QDateEdit::dateChanged, this, &TF_ModifAllInAgend::cambiado);

    Label_Texto = new QLabel(panel);
    DBMemo_Texto = new NotasConContador(maxTextoAgenda(lista), QStringLiteral("DBMemo_Texto") + suf, QString(), panel);
    DBMemo_Texto->memo()->setPlainText(valor(columnaTextoAgenda(lista)).toString().trimmed());
    pc->addWidget(Label_Texto);
    pc->addWidget(DBMemo_Texto, 1);
    connect(DBMemo_Texto->memo(), &QPlainTextEdit::textChanged, this, &TF_ModifAllInAgend::cambiado);

    BB_Modificar = botonVentana(panel, qPrintable(QStringLiteral("BB_Modificar") + suf), true);
    BB_Cancelar = botonVentana(panel, qPrintable(QStringLiteral("BB_Cancelar") + suf));
    pc->addLayout(filaBotones({}, {BB_Modificar, BB_Cancelar}));
    connect(BB_Modificar, &QPushButton::clicked, this, &TF_ModifAllInAgend::modificar);
    connect(BB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The name as first shown is kept so that a repeated-name rejection can put it back.
    m_anterior = sEdit_Nombre->text();
    listo();
    // Modify starts disabled and is enabled only by an edit, so closing the dialog untouched
    // changes nothing.
    BB_Modificar->setEnabled(false);
    sEdit_Nombre->setFocus();
}

void TF_ModifAllInAgend::retexto()
{
    const QString cabeceras[] = {tr(" Modificar datos de libro en agenda"), tr(" Modificar datos de autor en agenda"),
                                 tr(" Modificar datos de tema en agenda"), tr(" Modificar datos de apuntes personales en agenda")};
    const QString nombres[] = {tr("Título"), tr("Autor"), tr("Tema"), tr("Asunto")};
    const int i = static_cast<int>(m_lista);
    setWindowTitle(tr("Tomeo - Agenda"));
    Label_Cabecera->setText(cabeceras[i]);
    Label_Nombre->setText(nombres[i]);
    if (Label_Aut)
        Label_Aut->setText(tr("Autor"));
    if (Label_Edi)
        Label_Edi->setText(tr("Editorial"));
    if (Label_Tem)
        Label_Tem->setText(tr("Tema"));
    Label_Fecha->setText(m_lista == ListaAgenda::Personal ? tr("Anotado") : tr("Alta"));
    Label_Texto->setText(m_lista == ListaAgenda::Personal ? tr("Notas") : tr("Comentario"));
    BB_Modificar->setText(tr("Modificar"));
    BB_Cancelar->setText(tr("Salir sin cambios"));
}

// Only the name is checked, so a date or text change also enables Modify unless the name is empty.
void TF_ModifAllInAgend::cambiado() { BB_Modificar->setEnabled(!sEdit_Nombre->text().isEmpty()); }

void TF_ModifAllInAgend::modificar()
{
    DatosAgenda d;
    d.nombre = sEdit_Nombre->text();
    d.autor = sEdit_Aut ? sEdit_Aut->text() : QString();
    d.editorial = sEdit_Edi ? sEdit_Edi->text() : QString();
    d.tema = sEdit_Tem ? sEdit_Tem->text() : QString();
    d.texto = DBMemo_Texto->texto();
    d.fecha = DTP_FechIng->date();
    FalloAgenda f = FalloAgenda::Ninguno;
    bool encontrada = true;
    // When protegido fails, this returns with the dialog still open and nothing marked as
    // modified.
    if (!protegido([&] { f = modificarAgenda(m_cat, m_lista, m_fila, d, &encontrada); }))
        return;
    switch (f) {
    // A repeated name is reported and the field is reset to the name as first shown; an empty name
    // or empty notes are reported with the field left as typed.
    case FalloAgenda::NombreRepetido:
        MostrarElementoNoPermitido(this, tipoMensajeAgenda(m_lista, f), NormalizarNombre(d.nombre), QStringLiteral("R"));
        sEdit_Nombre->setText(m_anterior);
        return;
    case FalloAgenda::NombreVacio:
    case FalloAgenda::NotasVacias:
        MostrarElementoNoPermitido(this, tipoMensajeAgenda(m_lista, f), NormalizarNombre(d.nombre), QStringLiteral("V"));
        return;
    // A date after today is refused, and the date is reset to today for the next try.
    case FalloAgenda::FechaFutura:
        ui::information(this, tr("Fecha no válida"), tr("La fecha límite es el día de hoy"));
        DTP_FechIng->setDate(hoy().date());
        DTP_FechIng->setFocus();
        return;
    case FalloAgenda::Ninguno:
        break;
    }
    // When modificarAgenda no longer finds the row, the dialog closes with reject and modificado()
    // stays false, so the notebook does not reread the list.
    if (!encontrada) {
        ui::warning(this, windowTitle(), tr("La fila ya no está en la agenda. No se ha cambiado nada."));
        reject();
        return;
    }
    m_modificado = true;
    // The normalized name is kept because the notebook selects the row whose trimmed grid name
    // equals it.
    m_nuevo = normalizarAgenda(m_lista, d).nombre;
    accept();
}

} // namespace tomeo
