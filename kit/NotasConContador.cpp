/*
 * Pairs a limited QPlainTextEdit with a progress gauge and three labels, all refreshed by
 * actualizar on every text change and on a language change. The limit is read back with
 * limiteCampo after limitarMemo sets it, and characters are counted in code points through toUcs4,
 * as the limit itself counts them.
 */
#include "kit/NotasConContador.h"
#include "kit/CampoTexto.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tomeo {

NotasConContador::NotasConContador(int caracteres, const QString &nombreMemo, const QString &sufijo, QWidget *parent)
    : QWidget(parent), m_memo(new QPlainTextEdit(this))
{
    m_memo->setObjectName(nombreMemo);
    // The limit has to be set before actualizar first reads it through limiteCampo.
    limitarMemo(m_memo, caracteres);
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(m_memo, 1);
    auto *v = new QVBoxLayout;
    gauge = new QProgressBar(this);
    gauge->setObjectName(QStringLiteral("Gauge_Notas") + sufijo);
    gauge->setTextVisible(true);
    total = new QLabel(this);
    total->setObjectName(QStringLiteral("Label_TotalCar") + sufijo);
    utilizados = new QLabel(this);
    utilizados->setObjectName(QStringLiteral("Label_UsadosCar") + sufijo);
    restantes = new QLabel(this);
    restantes->setObjectName(QStringLiteral("Label_QuedanCar") + sufijo);
    for (QWidget *w : {static_cast<QWidget *>(gauge), static_cast<QWidget *>(total), static_cast<QWidget *>(utilizados),
                       static_cast<QWidget *>(restantes)})
        v->addWidget(w);
    v->addStretch();
    h->addLayout(v);
    connect(m_memo, &QPlainTextEdit::textChanged, this, &NotasConContador::actualizar);
    // The first call fills the counters for the empty memo: a limit of 200 shows 200 in total, 0
    // used and 200 left.
    actualizar();
}

QString NotasConContador::texto() const { return m_memo->toPlainText(); }
void NotasConContador::vaciar() { m_memo->clear(); }
// Counting UCS-4 code points makes an emoji stored as a surrogate pair count as one character, not
// two.
int NotasConContador::usados() const { return static_cast<int>(m_memo->toPlainText().toUcs4().size()); }
// With a limit of 200 and 150 characters used, 50 remain.
int NotasConContador::quedan() const { return limiteCampo(m_memo) - usados(); }

void NotasConContador::changeEvent(QEvent *e)
{
    // The labels are built with tr() inside actualizar, so a change of language has to rebuild
    // them.
    if (e->type() == QEvent::LanguageChange)
        actualizar();
    QWidget::changeEvent(e);
}

void NotasConContador::actualizar()
{
    const int maximo = limiteCampo(m_memo);
    gauge->setRange(0, maximo);
    gauge->setValue(usados());
    total->setText(tr("Total caracteres:") + QLatin1Char(' ') + QString::number(maximo));
    utilizados->setText(tr("Caracteres utilizados:") + QLatin1Char(' ') + QString::number(usados()));
    restantes->setText(tr("Caracteres que quedan:") + QLatin1Char(' ') + QString::number(quedan()));
}

} // namespace tomeo
