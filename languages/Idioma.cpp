#include "languages/Idioma.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QTranslator>

namespace tomeo {

namespace {
int g_idioma = IdiomaCas;
} // namespace

int idiomaActual() { return g_idioma; }
void setIdiomaActual(int idioma) { g_idioma = idioma; }

namespace {
// One English file per subsystem (tomeo_en.qm, tomeo_en_statistics.qm, ...),
// all installed together.
QList<QTranslator *> g_ingles;
}

QString carpetaTraducciones()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
}

int aplicarTextosIdioma(int idioma)
{
    const int aplicado = idioma == IdiomaIng ? IdiomaIng : IdiomaCas;
    if (aplicado == IdiomaIng) {
        if (g_ingles.isEmpty()) {
            const QDir dir(carpetaTraducciones());
            const QStringList files = dir.entryList({QStringLiteral("tomeo_en*.qm")}, QDir::Files, QDir::Name);
            for (const QString &f : files) {
                auto *t = new QTranslator(QCoreApplication::instance());
                if (t->load(dir.filePath(f))) {
                    QCoreApplication::installTranslator(t);
                    g_ingles.append(t);
                } else {
                    delete t;
                }
            }
            if (g_ingles.isEmpty())
                qWarning("English texts not found in %s", qPrintable(carpetaTraducciones()));
        }
    } else {
        for (QTranslator *t : std::as_const(g_ingles)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        g_ingles.clear();
    }
    setIdiomaActual(aplicado);
    // Deliver the re-texting now, so callers see the new texts on return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return aplicado;
}

} // namespace tomeo
