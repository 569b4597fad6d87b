/*
 * Paints the start-up splash: a fixed-size frameless window kept on top and centred on the primary
 * screen, filled with a diagonal gradient, a shelf of book spines and, right of the shelf, the
 * name and tagline.
 */
#include "shell/ui/U_Splash.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace tomeo {

TF_Splash::TF_Splash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("F_Splash");
    setFixedSize(598, 243);
    // With no primary screen the window keeps its default position.
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

void TF_Splash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(0x5b, 0x2c, 0x16));
    g.setColorAt(1, QColor(0xc8, 0x8a, 0x3c));
    p.fillRect(rect(), g);
    // A shelf of book spines.
    const QColor spines[] = {QColor(0x8e, 0x1b, 0x1b), QColor(0x1d, 0x4e, 0x89), QColor(0x2e, 0x6b, 0x30), QColor(0xd8, 0xb2, 0x4a), QColor(0x4b, 0x2a, 0x6b)};
    int x = 24;
    for (int i = 0; i < 14; ++i) {
        // Widths cycle through 14 to 24 and heights through 120 to 179; for i = 3, w = 14 + 21 %
        // 11 = 24 and h = 120 + 111 % 60 = 171.
        const int w = 14 + (i * 7) % 11;
        const int h = 120 + (i * 37) % 60;
        p.fillRect(QRect(x, height() - 30 - h, w, h), spines[i % 5]);
        x += w + 3;
    }
    p.fillRect(QRect(16, height() - 30, x, 8), QColor(0x3a, 0x1d, 0x0e));
    QFont f = font();
    f.setPointSize(44);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xff, 0xf4, 0xe0));
    // The text starts after the shelf's end x, so changing the spines moves it.
    p.drawText(QRect(x + 20, 40, width() - x - 40, 90), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tomeo"));
    f.setPointSize(12);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(x + 24, 130, width() - x - 40, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QString::fromUtf8("Catálogo de tu biblioteca · Your library's catalogue"));
}

} // namespace tomeo
