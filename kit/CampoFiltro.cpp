/*
 * A filter line edit that sets its placeholder and tooltip again when the language changes, and
 * that passes Esc, the down arrow and Enter on as shown below.
 */
#include "kit/CampoFiltro.h"
#include "catalogue_db/Helpers.h"

#include <QEvent>
#include <QKeyEvent>

namespace tomeo {

CampoFiltro::CampoFiltro(const QString &objectName, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(objectName);
    setClearButtonEnabled(true);
    // What is typed is only looked for, never stored.
    setMaxLength(200);
    // Called here so the texts exist before any language change arrives.
    retexto();
}

void CampoFiltro::retexto()
{
    setPlaceholderText(tr("Filtrar…"));
    setToolTip(tr("Muestra sólo las filas que contienen todas las palabras escritas, sin distinguir mayúsculas ni "
                  "acentos. Esc muestra de nuevo la lista entera."));
}

QString CampoFiltro::textoCuenta(int mostradas, int total)
{
    return tr("%1 de %2").arg(FormatearMiles(mostradas), FormatearMiles(total));
}

void CampoFiltro::keyPressEvent(QKeyEvent *e)
{
    // Esc is consumed only when there is text to clear; with an empty field it goes on to
    // QLineEdit as usual.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && !text().isEmpty()) {
        clear();
        e->accept();
        return;
    }
    // m_lista is a QPointer, so once the list is deleted these keys fall through to QLineEdit.
    if (m_lista && e->modifiers() == Qt::NoModifier &&
        (e->key() == Qt::Key_Down || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        m_lista->setFocus();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void CampoFiltro::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        retexto();
    QLineEdit::changeEvent(e);
}

} // namespace tomeo
