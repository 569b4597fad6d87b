#pragma once
// Text fields limited to the column that stores them. The limit counts
// characters as the catalogue's UTF8 columns do (code points: an emoji is one,
// a combining accent is one of its own), not UTF-16 units as QLineEdit's own
// maximum length does. Typing stops at the limit; text pasted or set longer
// keeps its first whole characters, and a notice beside the field says the rest
// was not taken: it covers no button and lets every click through. Nothing
// modal: the user goes on typing.
#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tomeo {

class Connection;

// The width in characters of a text column; `porDefecto` when the catalogue
// cannot say (unknown column, or the catalogue fails to answer).
int anchoColumna(Connection &c, const QString &tabla, const QString &columna, int porDefecto);

// A single-line field (names, titles, codes). Control characters (tab, line
// breaks, the other C0 and C1 controls, DEL) and the Unicode line and paragraph
// separators become a space: such a field holds one line, and a line break in
// pasted text still parts the words on either side. `filtro`, when given, runs
// on what is typed or pasted before the cut, so what it drops takes no room.
void limitarCampo(QLineEdit *campo, int caracteres, std::function<QString(const QString &)> filtro = {});

// A notes field: tabs and line breaks stay; the other control characters become a space.
void limitarMemo(QPlainTextEdit *campo, int caracteres);

// The limit set on a field by the two above (0 when none), and the notice of its
// last cut (empty when nothing was cut since the field was last empty).
int limiteCampo(const QWidget *campo);
QString avisoCorte(const QWidget *campo);

// What is attached to a limited field; the context of the notice's translation.
class CampoTexto : public QObject
{
    Q_OBJECT
public:
    CampoTexto(QWidget *campo, int caracteres, std::function<QString(const QString &)> limpiar);

    int limite() const { return m_limite; }
    QString aviso() const { return m_aviso; }
    // `texto` as the field keeps it, with the cursor at `pos`: cleaned, and cut
    // before the cursor (where typed or pasted text ends) so the rest stays.
    // True when something went for the limit.
    bool ajustar(QString &texto, int &pos) const;
    // Says that the text was cut; forgets it when the field is emptied.
    void cortado();
    void vaciado() { m_aviso.clear(); }

private:
    QWidget *m_campo;
    int m_limite;
    std::function<QString(const QString &)> m_limpiar;
    QString m_aviso;
};

} // namespace tomeo
