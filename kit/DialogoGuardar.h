#pragma once
// The save dialogs of the program (PDF listings, charts, exports): each starts
// in the folder the user last saved into, kept in the settings, or else in his
// documents folder (his home folder when there is none), never in the folder
// the program happened to start from.
#include <QString>

class QWidget;

namespace tomeo {

// The folder the next save dialog starts in.
QString carpetaGuardar();
// Remembers the folder of `ruta` for the next save dialog.
void recordarCarpetaGuardar(const QString &ruta);

// Asks where to save, proposing `nombre` (a file name, or a whole path when
// the window already has one) with the filter `filtro`; the answer ends in
// `extension` (".pdf"; added when missing) and its folder is remembered. Empty
// when the user cancels. The dialog is named "DialogoGuardar": in test mode it
// is shown only when alAbrirVentana() waits for it; otherwise `enPrueba` is
// the answer.
QString pedirArchivoGuardar(QWidget *parent, const QString &titulo, const QString &nombre, const QString &filtro,
                            const QString &extension, const QString &enPrueba = {});

} // namespace tomeo
