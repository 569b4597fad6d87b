#include "kit/DialogoGuardar.h"
#include "kit/Dialogs.h"
#include "kit/VentanaBase.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tomeo {

namespace {
const QString kClave = QStringLiteral("Carpetas/UltimaSalida");
}

QString carpetaGuardar()
{
    const QString ultima = QSettings().value(kClave).toString();
    if (!ultima.isEmpty() && QFileInfo(ultima).isDir())
        return ultima;
    // A documents folder that is not there would leave the dialog in the working folder.
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documentos.isEmpty() && QFileInfo(documentos).isDir())
        return documentos;
    return QDir::homePath();
}

void recordarCarpetaGuardar(const QString &ruta)
{
    const QString carpeta = QFileInfo(ruta).absolutePath();
    if (QFileInfo(carpeta).isDir())
        QSettings().setValue(kClave, carpeta);
}

QString pedirArchivoGuardar(QWidget *parent, const QString &titulo, const QString &nombre, const QString &filtro,
                            const QString &extension, const QString &enPrueba)
{
    const QString objeto = QStringLiteral("DialogoGuardar");
    if (ui::testMode() && !ventanaEsperada(objeto))
        return enPrueba;
    // A name alone goes in the starting folder; a path the window holds keeps its
    // folder when that folder is there.
    QString propuesta = QDir(carpetaGuardar()).filePath(QFileInfo(nombre).fileName());
    if (QFileInfo(nombre).isAbsolute() && QFileInfo(QFileInfo(nombre).absolutePath()).isDir())
        propuesta = nombre;
    QFileDialog d(parent, titulo);
    d.setObjectName(objeto);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // Replacing a file is asked when it is written, of the name really written
    // (the extension may be added after the dialog).
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setNameFilter(filtro);
    d.setDirectory(QFileInfo(propuesta).absolutePath());
    d.selectFile(QFileInfo(propuesta).fileName());
    if (ejecutarDialogo(&d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    QString ruta = d.selectedFiles().constFirst();
    if (ruta.isEmpty())
        return {};
    if (!extension.isEmpty() && !ruta.endsWith(extension, Qt::CaseInsensitive))
        ruta += extension;
    recordarCarpetaGuardar(ruta);
    return ruta;
}

} // namespace tomeo
