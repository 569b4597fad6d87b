/*
 * Decides where the program's shipped files, the default catalogue and its backups live by looking
 * at the program's folder. A build tree keeps Skins beside the binary; an installation keeps it
 * under ../share/tomeo. setCarpetaPrograma replaces the folder every other function here decides
 * from.
 */
#include "catalogue_db/Instalacion.h"
#include "catalogue_db/CatalogueFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tomeo {

namespace {
QString g_carpetaPrograma;

QString carpetaPrograma()
{
    // An empty override means the running program's own folder.
    return g_carpetaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : g_carpetaPrograma;
}

// For example, /usr/bin gives /usr/share/tomeo.
QString carpetaCompartida() { return QDir::cleanPath(carpetaPrograma() + QStringLiteral("/../share/tomeo")); }
} // namespace

QString versionPrograma() { return QStringLiteral(TOMEO_VERSION); }

void setCarpetaPrograma(const QString &carpeta) { g_carpetaPrograma = carpeta; }

bool programaInstalado()
{
    // The skins decide: the build tree always has them beside the program.
    return !QFileInfo::exists(carpetaPrograma() + QStringLiteral("/Skins"))
           && QFileInfo::exists(carpetaCompartida() + QStringLiteral("/Skins"));
}

QString carpetaRecursos() { return programaInstalado() ? carpetaCompartida() : carpetaPrograma(); }

QString rutaCatalogoPorDefecto()
{
    // GenericDataLocation + "Tomeo" rather than AppDataLocation, which would
    // name the organisation and the program both ("Tomeo/Tomeo").
    const QString base = programaInstalado()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Tomeo")
                             : carpetaPrograma();
    return QDir(base).filePath(QStringLiteral("Data/TOMEO.GDB"));
}

QString carpetaCopiasPorDefecto(const QString &catalogo)
{
    if (catalogo.isEmpty() || esCatalogoRemoto(catalogo))
        return {};
    const QFileInfo f(catalogo);
    // Compared as absolute paths, so a relative path to the default catalogue matches too. That
    // catalogue gets Backups beside its Data folder: .../Tomeo/Data/TOMEO.GDB gives
    // .../Tomeo/Backups.
    if (f.absoluteFilePath() == QFileInfo(rutaCatalogoPorDefecto()).absoluteFilePath())
        return QDir::cleanPath(f.absolutePath() + QStringLiteral("/../Backups"));
    return f.absolutePath();
}

} // namespace tomeo
