/*
 * Keeps a number field in the notation of the interface locale. Reading goes through leerNumero
 * with the current locale and writing through escribirNumero. m_locale records the notation the
 * shown text is in, so that on a language change the text is read with the old locale and written
 * again in the new one.
 */
#include "kit/CampoNumero.h"
#include "catalogue_db/Numeros.h"
#include "kit/Dialogs.h"

#include <QEvent>

namespace tomeo {

TCampoNumero::TCampoNumero(int decimales, double maximo, QWidget *parent)
    : QLineEdit(parent), m_decimales(decimales), m_maximo(maximo), m_locale(localeIdioma())
{
    // No length limit: a cut paste would be a different number.
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Once typed, a number is shown back as it will be read ("12,5" as "12,50").
    connect(this, &QLineEdit::editingFinished, this, [this] { reescribir(localeIdioma()); });
}

// Text that is invalid or above the maximum reads as 0, the same as an empty field.
double TCampoNumero::value() const
{
    const LecturaNumero l = leerNumero(text(), m_decimales, m_maximo, localeIdioma());
    return l.estado == LecturaNumero::Estado::Valido ? l.valor : 0;
}

void TCampoNumero::setValue(double v)
{
    m_locale = localeIdioma();
    setText(escribirNumero(v, m_decimales, m_locale));
}

bool TCampoNumero::esNumero() const { return leerNumero(text(), m_decimales, m_maximo, localeIdioma()).ok(); }

void TCampoNumero::reescribir(const QLocale &leidoCon)
{
    const LecturaNumero l = leerNumero(text(), m_decimales, m_maximo, leidoCon);
    m_locale = localeIdioma();
    // Only valid values in fields with decimals are rewritten; whole-number fields and unreadable
    // text stay as typed.
    if (l.estado == LecturaNumero::Estado::Valido && m_decimales > 0) {
        const QString t = escribirNumero(l.valor, m_decimales, m_locale);
        if (t != text())
            setText(t);
    }
}

bool TCampoNumero::comprobar(QWidget *ventana, const QString &titulo, const QString &rotulo)
{
    const QLocale loc = localeIdioma();
    const LecturaNumero l = leerNumero(text(), m_decimales, m_maximo, loc);
    if (l.ok())
        return true;
    // The label loses its '&', spaces and a trailing colon, so "&Precio:" names the field as
    // "Precio".
    QString campo = rotulo;
    campo.remove(QLatin1Char('&'));
    campo = campo.trimmed();
    if (campo.endsWith(QLatin1Char(':')))
        campo.chop(1);
    const QString typed = text().trimmed();
    QString texto;
    // The message depends on the case: too large quotes the maximum, a whole-number field asks for
    // digits only, and otherwise the example 12.5 is written with the field's decimals in the
    // current notation.
    if (l.estado == LecturaNumero::Estado::Grande)
        texto = tr("%1: %2 es mayor que %3, el máximo que admite.").arg(campo, typed, escribirNumero(m_maximo, m_decimales, loc));
    else if (m_decimales == 0)
        texto = tr("%1: «%2» no es un número entero. Escríbalo solo con cifras, sin puntos ni comas.").arg(campo, typed);
    else
        texto = tr("%1: «%2» no es un número. Escríbalo solo con cifras, con una coma o un punto antes de los decimales "
                   "(como mucho %3) y sin separador de miles; por ejemplo, %4.")
                    .arg(campo, typed)
                    .arg(m_decimales)
                    .arg(escribirNumero(12.5, m_decimales, loc));
    ui::information(ventana, titulo, texto);
    setFocus();
    selectAll();
    return false;
}

void TCampoNumero::changeEvent(QEvent *e)
{
    // A number already typed follows the language into its notation.
    if (e->type() == QEvent::LanguageChange)
        reescribir(m_locale);
    QLineEdit::changeEvent(e);
}

} // namespace tomeo
