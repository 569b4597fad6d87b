#include "kit/CampoTexto.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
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

// The notice of a cut, one per window: it looks like a tooltip but takes no
// click, no key and no focus (a click meant for what lies under it gets there),
// and goes where it covers no button of the window.
QLabel *etiquetaAviso(QWidget *ventana)
{
    if (auto *l = ventana->findChild<QLabel *>(QStringLiteral("AvisoCorte"), Qt::FindDirectChildrenOnly))
        return l;
    auto *l = new QLabel(ventana, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    l->setObjectName(QStringLiteral("AvisoCorte"));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setAttribute(Qt::WA_ShowWithoutActivating);
    l->setFocusPolicy(Qt::NoFocus);
    l->setPalette(QToolTip::palette());
    l->setFont(QToolTip::font());
    l->setForegroundRole(QPalette::ToolTipText);
    l->setBackgroundRole(QPalette::ToolTipBase);
    l->setAutoFillBackground(true);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setMargin(3);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    auto *reloj = new QTimer(l);
    reloj->setObjectName(QStringLiteral("RelojAviso"));
    reloj->setSingleShot(true);
    reloj->setInterval(5000);
    QObject::connect(reloj, &QTimer::timeout, l, &QWidget::hide);
    return l;
}

// Where the notice goes: under the field, above it, on its right or its left,
// the first of those inside the screen that covers no visible button.
QPoint sitioAviso(const QWidget *campo, const QSize &tam)
{
    const QRect r(campo->mapToGlobal(QPoint(0, 0)), campo->size());
    const QScreen *s = campo->screen();
    const QRect pantalla = s ? s->availableGeometry() : QRect();
    QList<QRect> botones;
    for (const QAbstractButton *b : campo->window()->findChildren<QAbstractButton *>())
        if (b->isVisible())
            botones << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
    const int sep = 2;
    const QPoint sitios[] = {{r.left(), r.bottom() + 1 + sep},
                             {r.left(), r.top() - tam.height() - sep},
                             {r.right() + 1 + sep, r.top()},
                             {r.left() - tam.width() - sep, r.top()},
                             {r.right() + 1 - tam.width(), r.bottom() + 1 + sep},
                             {r.right() + 1 - tam.width(), r.top() - tam.height() - sep}};
    for (const QPoint &p : sitios) {
        const QRect aviso(p, tam);
        if (!pantalla.isEmpty() && !pantalla.contains(aviso))
            continue;
        bool tapa = false;
        for (const QRect &b : std::as_const(botones))
            tapa = tapa || b.intersects(aviso);
        if (!tapa)
            return p;
    }
    // Nowhere free: under the field, inside the screen; clicks go through it anyway.
    QPoint p = sitios[0];
    if (!pantalla.isEmpty()) {
        p.setX(qBound(pantalla.left(), p.x(), qMax(pantalla.left(), pantalla.right() + 1 - tam.width())));
        p.setY(qBound(pantalla.top(), p.y(), qMax(pantalla.top(), pantalla.bottom() + 1 - tam.height())));
    }
    return p;
}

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
    if (!m_campo->isVisible())
        return;
    QLabel *l = etiquetaAviso(m_campo->window());
    l->setText(m_aviso);
    l->setMaximumWidth(qMax(m_campo->width(), 320));
    l->adjustSize();
    l->move(sitioAviso(m_campo, l->size()));
    l->show();
    l->raise();
    if (auto *reloj = l->findChild<QTimer *>(QStringLiteral("RelojAviso")))
        reloj->start();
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
