#include "languages/Idioma.h"
#include "catalogue_db/Instalacion.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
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
// Qt's own texts (standard buttons, box captions, edit menus, file and print
// dialogs) in Castilian: one file per Qt module, where the system has them.
QList<QTranslator *> g_qtCastellano;
QString g_carpetaQt;

void quitar(QList<QTranslator *> &lista)
{
    for (QTranslator *t : std::as_const(lista)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    lista.clear();
}

void cargarQtCastellano()
{
    if (!g_qtCastellano.isEmpty())
        return;
    const QDir dir(carpetaTextosQt());
    // qt_es.qm only gathers the module files, and fails whole when one is missing.
    const QStringList files = dir.entryList({QStringLiteral("qt*_es.qm")}, QDir::Files, QDir::Name);
    for (const QString &f : files) {
        if (f == QLatin1String("qt_es.qm"))
            continue;
        auto *t = new QTranslator(QCoreApplication::instance());
        if (t->load(dir.filePath(f))) {
            QCoreApplication::installTranslator(t);
            g_qtCastellano.append(t);
        } else {
            delete t;
        }
    }
    // Without them the program still runs, with Qt's buttons in English.
    if (g_qtCastellano.isEmpty())
        qWarning("Qt's Castilian texts not found in %s", qPrintable(dir.path()));
}
}

QString carpetaTextosQt() { return g_carpetaQt.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : g_carpetaQt; }
void setCarpetaTextosQt(const QString &carpeta)
{
    g_carpetaQt = carpeta;
    quitar(g_qtCastellano); // read again from there at the next switch to Castilian
}

QString carpetaTraducciones()
{
    return QDir(carpetaRecursos()).filePath(QStringLiteral("translations"));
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
        quitar(g_qtCastellano);
    } else {
        quitar(g_ingles);
        cargarQtCastellano();
    }
    setIdiomaActual(aplicado);
    // Deliver the re-texting now, so callers see the new texts on return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return aplicado;
}

} // namespace tomeo
