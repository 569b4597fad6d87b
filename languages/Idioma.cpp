#include "Idioma.h"
#include "catalogue_db/Helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace tomeo {

namespace {
QTranslator *g_ingles = nullptr;
}

QString carpetaTraducciones()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
}

int aplicarTextosIdioma(int idioma)
{
    const int aplicado = idioma == IdiomaIng ? IdiomaIng : IdiomaCas;
    if (aplicado == IdiomaIng) {
        if (!g_ingles) {
            g_ingles = new QTranslator(QCoreApplication::instance());
            if (!g_ingles->load(QStringLiteral("tomeo_en"), carpetaTraducciones()))
                qWarning("English texts not found in %s", qPrintable(carpetaTraducciones()));
            QCoreApplication::installTranslator(g_ingles);
        }
    } else if (g_ingles) {
        QCoreApplication::removeTranslator(g_ingles);
        delete g_ingles;
        g_ingles = nullptr;
    }
    setIdiomaActual(aplicado);
    // Deliver the re-texting now, so callers see the new texts on return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return aplicado;
}

} // namespace tomeo
