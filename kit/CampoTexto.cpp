#include "kit/CampoTexto.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolTip>
#include <QValidator>
#include <memory>

namespace tomeo {

namespace {

// Characters as the engine counts them: a surrogate pair is one.
qsizetype caracteres(const QString &s)
{
    qsizetype n = s.size();
    for (qsizetype i = 0; i + 1 < s.size(); ++i)
        if (s.at(i).isHighSurrogate() && s.at(i + 1).isLowSurrogate()) {
            --n;
            ++i;
        }
    return n;
}

// The core cleans text from files the same way.
QString unaLinea(const QString &s) { return textoUnaLinea(s); }
QString deNotas(const QString &s) { return textoNotas(s); }

CampoTexto *adjunto(const QWidget *campo)
{
    return campo ? campo->findChild<CampoTexto *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Cleans and cuts what QLineEdit is about to take; it never refuses.
class ValidadorCampo : public QValidator
{
public:
    explicit ValidadorCampo(CampoTexto *campo) : QValidator(campo), m_campo(campo) {}
    State validate(QString &input, int &pos) const override
    {
        if (m_campo->ajustar(input, pos))
            m_campo->cortado();
        return Acceptable;
    }

private:
    CampoTexto *m_campo;
};

} // namespace

int anchoColumna(Connection &c, const QString &tabla, const QString &columna, int porDefecto)
{
    try {
        const ColumnInfo *ci = c.column(tabla, columna);
        return ci && ci->width > 0 ? ci->width : porDefecto;
    } catch (const DatabaseError &) {
        return porDefecto; // the save cuts to the column anyway
    }
}

CampoTexto::CampoTexto(QWidget *campo, int caracteres, std::function<QString(const QString &)> limpiar)
    : QObject(campo), m_campo(campo), m_limite(caracteres), m_limpiar(std::move(limpiar))
{
}

bool CampoTexto::ajustar(QString &texto, int &pos) const
{
    pos = qBound(0, pos, static_cast<int>(texto.size()));
    QString antes = m_limpiar(texto.left(pos));
    QString despues = m_limpiar(texto.mid(pos));
    const qsizetype nDespues = caracteres(despues);
    const bool corta = caracteres(antes) + nDespues > m_limite;
    if (corta) {
        if (nDespues <= m_limite) {
            antes = cortarAncho(antes, static_cast<int>(m_limite - nDespues));
        } else {
            antes = cortarAncho(antes + despues, m_limite);
            despues.clear();
        }
    }
    texto = antes + despues;
    pos = static_cast<int>(antes.size());
    return corta;
}

void CampoTexto::cortado()
{
    m_aviso = tr("Este campo admite %1 caracteres; lo que pasaba de ahí no se ha tomado.").arg(m_limite);
    if (m_campo->isVisible())
        QToolTip::showText(m_campo->mapToGlobal(QPoint(0, m_campo->height())), m_aviso, m_campo);
}

void limitarCampo(QLineEdit *campo, int caracteres, std::function<QString(const QString &)> filtro)
{
    auto limpiar = [filtro = std::move(filtro)](const QString &s) { return filtro ? filtro(unaLinea(s)) : unaLinea(s); };
    auto *c = new CampoTexto(campo, caracteres, std::move(limpiar));
    // Qt's own maximum counts UTF-16 units: left at its largest, the validator limits.
    campo->setMaxLength(32767);
    campo->setValidator(new ValidadorCampo(c));
    QObject::connect(campo, &QLineEdit::textChanged, c, [c](const QString &t) {
        if (t.isEmpty())
            c->vaciado();
    });
    if (!campo->text().isEmpty())
        campo->setText(campo->text());
}

void limitarMemo(QPlainTextEdit *campo, int caracteres)
{
    auto *c = new CampoTexto(campo, caracteres, deNotas);
    auto ajustando = std::make_shared<bool>(false);
    auto ajustar = [campo, c, ajustando] {
        if (*ajustando)
            return;
        QString t = campo->toPlainText();
        if (t.isEmpty()) {
            c->vaciado();
            return;
        }
        const QString antes = t;
        int pos = campo->textCursor().position();
        const bool corta = c->ajustar(t, pos);
        if (t == antes)
            return;
        *ajustando = true;
        campo->setPlainText(t);
        QTextCursor cur = campo->textCursor();
        cur.setPosition(pos);
        campo->setTextCursor(cur);
        *ajustando = false;
        if (corta)
            c->cortado();
    };
    // Connected before the window's own handlers (a counter): they see the text as kept.
    QObject::connect(campo, &QPlainTextEdit::textChanged, c, ajustar);
    ajustar();
}

int limiteCampo(const QWidget *campo)
{
    const CampoTexto *c = adjunto(campo);
    return c ? c->limite() : 0;
}

QString avisoCorte(const QWidget *campo)
{
    const CampoTexto *c = adjunto(campo);
    return c ? c->aviso() : QString();
}

} // namespace tomeo
