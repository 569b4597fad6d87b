/*
 * Builds and shows the notice that refuses a contained title when it repeats another title of the
 * same volume or the volume's own title. The constructor lays out six centred lines, a rule and
 * two buttons, and puts the trimmed title in the bold third line. retexto fills the fixed texts.
 * lineas() reads the six labels back in screen order. mostrarTitSecRepetido either records the
 * caption and lines, or runs the window modally.
 */
#include "titles/ui/U_TitSecRepetido.h"
#include "kit/Dialogs.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tomeo {

TF_TitSecRepetido::TF_TitSecRepetido(const QString &titulo, QWidget *parent)
    : VentanaBase(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("F_TitSecRepetido"));
    setAyuda(QStringLiteral("El título ya ha sido introducido.htm"), QStringLiteral("The title already has been introduced.htm"));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(18, 14, 18, 12);
    lay->setSpacing(8);
    // Each call adds a wrapped, centred label at the bottom of the column, so the order of the
    // calls below is the order on screen. `destacada` makes the label bold.
    const auto linea = [&](const char *name, bool destacada) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        if (destacada) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        lay->addWidget(l);
        return l;
    };
    Label_Cabecera = linea("Label_Cabecera", true);
    // The header is already bold from linea and is enlarged by 1.3 on top of that; for example, 9
    // pt becomes 11.7 pt.
    QFont fc = Label_Cabecera->font();
    fc.setPointSizeF(fc.pointSizeF() * 1.3);
    Label_Cabecera->setFont(fc);
    Label_ElTitulo = linea("Label_ElTitulo", false);
    Label_Titulo = linea("Label_Titulo", true);
    // The repeated title can be selected and copied, but not edited.
    Label_Titulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label_YaIntroducido = linea("Label_YaIntroducido", false);
    auto *raya = new QFrame(this);
    raya->setFrameShape(QFrame::HLine);
    raya->setFrameShadow(QFrame::Sunken);
    lay->addWidget(raya);
    Label_Regla = linea("Label_Regla", false);
    Label_Consejo = linea("Label_Consejo", false);

    auto *botones = new QHBoxLayout;
    BB_Aceptar = new QPushButton(this);
    BB_Aceptar->setObjectName(QStringLiteral("BB_Aceptar"));
    // Aceptar is the default button, so Enter closes the window. Ayuda opts out of auto-default,
    // so focusing it does not take Enter away.
    BB_Aceptar->setDefault(true);
    BB_Ayuda = new QPushButton(this);
    BB_Ayuda->setObjectName(QStringLiteral("BB_Ayuda"));
    BB_Ayuda->setAutoDefault(false);
    connect(BB_Aceptar, &QPushButton::clicked, this, &QDialog::accept);
    conectarAyuda(BB_Ayuda);
    botones->addStretch(1);
    botones->addWidget(BB_Aceptar);
    botones->addWidget(BB_Ayuda);
    lay->addLayout(botones);

    // Leading and trailing spaces of the typed title are not shown.
    Label_Titulo->setText(titulo.trimmed());
    // The minimum width keeps the long rule and advice texts from wrapping into a narrow column.
    // adjustSize then fits the height to the wrapped lines.
    setMinimumWidth(480);
    listo();
    adjustSize();
}

QStringList TF_TitSecRepetido::lineas() const
{
    // Same order as the layout. The separator and the buttons carry no text and are left out.
    return {Label_Cabecera->text(), Label_ElTitulo->text(), Label_Titulo->text(), Label_YaIntroducido->text(),
            Label_Regla->text(), Label_Consejo->text()};
}

void TF_TitSecRepetido::retexto()
{
    setWindowTitle(tr("Libros - Título repetido"));
    Label_Cabecera->setText(tr("¡Operación no permitida!"));
    Label_ElTitulo->setText(tr("El título"));
    Label_YaIntroducido->setText(tr("Ya ha sido introducido"));
    Label_Regla->setText(tr("No pueden existir dos títulos iguales compartiendo el mismo volúmen. Tampoco ninguno de los "
                            "títulos contenidos en el volumen puede ser igual al título del volumen."));
    Label_Consejo->setText(tr("Si se encuentra con que uno de los títulos que contiene el volumen coincide con el título "
                              "del volumen, cambie uno de los dos, por ejemplo, añadir 'Vol' al título del volumen. "
                              "(Pulse 'Cancelar todo') para realizar esta operación"));
    BB_Aceptar->setText(tr("Aceptar"));
    BB_Ayuda->setText(tr("Ayuda"));
}

void mostrarTitSecRepetido(QWidget *parent, const QString &titulo)
{
    // The window is built even under test, because the recorded caption and lines are read from
    // its labels.
    TF_TitSecRepetido w(titulo, parent);
    // Under test nothing may wait for a click: what the window shows is recorded.
    if (ui::recordShown(w.windowTitle(), w.lineas().join(QLatin1Char('\n'))))
        return;
    // The result is ignored: the notice only informs.
    w.ejecutar();
}

} // namespace tomeo
