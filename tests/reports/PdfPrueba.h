#pragma once
// What the report tests read back from the PDF files and page pictures they
// make: the text as pdftotext lays it out, the page count, and the full-width
// rules of a page.
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace tomeo::test {

inline bool hayPoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The text of one page (or of all with pagina 0).
inline QString textoPdf(const QString &pdf, int pagina = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (pagina > 0)
        args << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    args << pdf << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int paginasPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(60000);
    static const QRegularExpression re(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = re.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text with its runs of blanks made one space, so a test can look for a
// caption and its value whatever the columns between them.
inline QString simplificado(const QString &s) { return s.simplified(); }

// The horizontal rules that cross at least 9/10 of the width between the
// margins of a page picture (A4 at any resolution), top to bottom: the pixel
// row of each.
inline QList<int> reglasPagina(const QImage &pagina)
{
    const QImage img = pagina.convertToFormat(QImage::Format_Grayscale8);
    const int x0 = img.width() * 10 / 210, x1 = img.width() * 200 / 210;
    QList<int> filas;
    bool enRegla = false;
    for (int y = 0; y < img.height(); ++y) {
        const uchar *l = img.constScanLine(y);
        int oscuros = 0;
        for (int x = x0; x < x1; ++x)
            if (l[x] < 200)
                ++oscuros;
        const bool regla = oscuros >= (x1 - x0) * 9 / 10;
        if (regla && !enRegla)
            filas << y;
        enRegla = regla;
    }
    return filas;
}

} // namespace tomeo::test
