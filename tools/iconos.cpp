// Renders the program's icon from its SVG into the PNG sizes of the icon theme.
//
//   QT_QPA_PLATFORM=offscreen tomeo-iconos <icon.svg> <folder>
//
// Writes <folder>/<N>x<N>/apps/<name>.png for each usual size; exits with 1
// when the SVG cannot be read or a PNG cannot be written.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: tomeo-iconos <icon.svg> <folder>\n");
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QString nombre = QFileInfo(args.at(1)).completeBaseName() + QStringLiteral(".png");
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
        p.end();
        const QString carpeta = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(n);
        if (!QDir().mkpath(carpeta) || !img.save(carpeta + QLatin1Char('/') + nombre)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(carpeta));
            return 1;
        }
    }
    return 0;
}
