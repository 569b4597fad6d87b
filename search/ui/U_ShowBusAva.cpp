/*
 * Shows the outcome of the active advanced search in a read-only window. The constructor only lays
 * out empty plain-text labels. retexto asks textosResultado for every text, passing the stored
 * search state, the base count and the rows found, and fills the labels, hiding unused pairs and
 * an empty note. The help page is chosen from those same texts by the current language.
 * mostrarResultadoBusqueda computes the base under ui::protegido before building the window.
 */
#include "search/ui/U_ShowBusAva.h"
#include "kit/Botones.h"
#include "kit/Dialogs.h"
#include "languages/Idioma.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tomeo {

namespace {

QLabel *etiqueta(QWidget *parent, const QString &nombre)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nombre);
    // Plain text, so catalogue values containing markup are shown literally.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Values in blue; what was left out, in red.
void colorear(QLabel *l, bool resaltado) { l->setStyleSheet(resaltado ? QStringLiteral("color: #c00000;") : QStringLiteral("color: #0000c0;")); }

} // namespace

TF_ShowBusAva::TF_ShowBusAva(const EstadoBusqueda &e, int base, int encontrados, QWidget *parent)
    : VentanaBase(parent), m_estado(e), m_base(base), m_encontrados(encontrados)
{
    setObjectName(QStringLiteral("TF_ShowBusAva"));
    auto *col = new QVBoxLayout(this);
    Label_Cabecera = etiqueta(this, QStringLiteral("Label_Cabecera"));
    QFont negrita = Label_Cabecera->font();
    negrita.setBold(true);
    Label_Cabecera->setFont(negrita);
    col->addWidget(Label_Cabecera);
    auto *porCriterio = new QHBoxLayout;
    Label_PorCriterio = etiqueta(this, QStringLiteral("Label_PorCriterio"));
    Label_Criterio = etiqueta(this, QStringLiteral("Label_Criterio"));
    colorear(Label_Criterio, false);
    porCriterio->addWidget(Label_PorCriterio);
    porCriterio->addWidget(Label_Criterio, 1);
    col->addLayout(porCriterio);

    auto *pares = new QGridLayout;
    // Four fixed label/value rows; retexto hides those the search does not use, and any pair past
    // the fourth is never shown.
    for (int i = 0; i < 4; ++i) {
        Label_Etiqueta[i] = etiqueta(this, QStringLiteral("Label_Etiqueta%1").arg(i + 1));
        Label_Valor[i] = etiqueta(this, QStringLiteral("Label_Valor%1").arg(i + 1));
        pares->addWidget(Label_Etiqueta[i], i, 0);
        pares->addWidget(Label_Valor[i], i, 1);
    }
    pares->setColumnStretch(1, 1);
    col->addLayout(pares);

    auto *cuentas = new QGridLayout;
    Label_Procesados = etiqueta(this, QStringLiteral("Label_Procesados"));
    Label_Encontrados = etiqueta(this, QStringLiteral("Label_Encontrados"));
    Label_Excluidos = etiqueta(this, QStringLiteral("Label_Excluidos"));
    Label_NumProcesados = etiqueta(this, QStringLiteral("Label_NumProcesados"));
    Label_NumEncontrados = etiqueta(this, QStringLiteral("Label_NumEncontrados"));
    Label_NumExcluidos = etiqueta(this, QStringLiteral("Label_NumExcluidos"));
    Label_PorcEncontrados = etiqueta(this, QStringLiteral("Label_PorcEncontrados"));
    Label_PorcExcluidos = etiqueta(this, QStringLiteral("Label_PorcExcluidos"));
    // Rows are processed, found and excluded; columns are label, count and share. The processed
    // row has no share cell, and null cells are skipped.
    const QLabel *filas[3][3] = {{Label_Procesados, Label_NumProcesados, nullptr},
                                 {Label_Encontrados, Label_NumEncontrados, Label_PorcEncontrados},
                                 {Label_Excluidos, Label_NumExcluidos, Label_PorcExcluidos}};
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c)
            if (filas[f][c]) {
                auto *l = const_cast<QLabel *>(filas[f][c]);
                if (c > 0)
                    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                cuentas->addWidget(l, f, c);
            }
    cuentas->setHorizontalSpacing(18);
    // The empty fourth column takes the spare width, keeping the three used columns packed to the
    // left.
    cuentas->setColumnStretch(3, 1);
    col->addLayout(cuentas);

    Label_Nota = etiqueta(this, QStringLiteral("Label_Nota"));
    Label_Nota->setWordWrap(true);
    col->addWidget(Label_Nota);
    col->addStretch(1);

    Btn_CloseBusAva = botonVentana(this, "Btn_CloseBusAva", true);
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({BB_Ayuda}, {Btn_CloseBusAva}));
    connect(Btn_CloseBusAva, &QPushButton::clicked, this, &QDialog::accept);
    conectarAyuda(BB_Ayuda);
    listo();
    // Set after listo, so the window is at least 520 pixels wide however short the texts are.
    setMinimumWidth(520);
}

void TF_ShowBusAva::retexto()
{
    // Rebuilt on each retexto, so a language change renders every text anew; paginaAyuda reads
    // this copy.
    m_textos = textosResultado(m_estado, m_base, m_encontrados);
    const TextosResultado &t = m_textos;
    setWindowTitle(t.titulo);
    Label_Cabecera->setText(t.cabecera);
    Label_PorCriterio->setText(t.porCriterio);
    Label_Criterio->setText(t.criterio);
    for (int i = 0; i < 4; ++i) {
        // Example: with two pairs, rows 0 and 1 show, and rows 2 and 3 are hidden and cleared,
        // their values coloured blue.
        const bool hay = i < t.pares.size();
        Label_Etiqueta[i]->setVisible(hay);
        Label_Valor[i]->setVisible(hay);
        Label_Etiqueta[i]->setText(hay ? t.pares[i].etiqueta : QString());
        Label_Valor[i]->setText(hay ? t.pares[i].valor : QString());
        colorear(Label_Valor[i], hay && t.pares[i].resaltado);
    }
    Label_Procesados->setText(t.etiquetaProcesados);
    Label_Encontrados->setText(t.etiquetaEncontrados);
    Label_Excluidos->setText(t.etiquetaExcluidos);
    Label_NumProcesados->setText(t.procesados);
    Label_NumEncontrados->setText(t.encontrados);
    Label_NumExcluidos->setText(t.excluidos);
    Label_PorcEncontrados->setText(t.porcentajeEncontrados);
    Label_PorcExcluidos->setText(t.porcentajeExcluidos);
    Label_Nota->setText(t.nota);
    // The note takes no space when there is nothing to say.
    Label_Nota->setVisible(!t.nota.isEmpty());
    Btn_CloseBusAva->setText(tr("Ocultar"));
    BB_Ayuda->setText(tr("Ayuda"));
}

// English help only when the current language is English; every other language gets the Castilian
// page.
QString TF_ShowBusAva::paginaAyuda() const { return idiomaActual() == IdiomaIng ? m_textos.ayudaIng : m_textos.ayudaCas; }

void mostrarResultadoBusqueda(QWidget *parent, Catalogue &cat, const EstadoBusqueda &e, int encontrados)
{
    int base = 0;
    // If computing the base fails inside the guarded call, no window opens.
    if (!ui::protegido(parent, QStringLiteral("Tomeo"), [&] { base = baseResultado(cat, e); }))
        return;
    TF_ShowBusAva w(e, base, encontrados, parent);
    w.ejecutar();
}

} // namespace tomeo
