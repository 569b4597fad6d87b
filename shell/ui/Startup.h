#pragma once
#include <QString>

class QApplication;

namespace tomeo {

struct OpcionesArranque
{
    QString catalogue;    // empty: the default one (see rutaCatalogoPorDefecto)
    QString lockPath;     // empty: the per-user single-instance lock
    QString programFolder; // where the shipped files are (see carpetaRecursos)
};

// Called first in main(), before any thread exists: the requests to end the
// program are then read by ejecutarTomeo() from its start; they end an early box
// or window, or close the main window as if the user did.
void bloquearSenalesDeFin();

// Reads the command line (--catalogue PATH, --instance-lock PATH).
OpcionesArranque leerOpciones(const QApplication &app);

// The whole life of the program, from the single-instance check to the end of
// the event loop. Returns the process exit code.
int ejecutarTomeo(QApplication &app, const OpcionesArranque &op);

} // namespace tomeo
