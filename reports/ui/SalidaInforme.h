#pragma once
// Where a prepared report goes: the default printer, a printer the user picks,
// or a PDF file. Every failure is told to the user in the interface language;
// none is silent.
#include "kit/Ventanas.h"
#include "reports/MotorInforme.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace tomeo {

class SalidaInforme
{
    Q_DECLARE_TR_FUNCTIONS(tomeo::SalidaInforme)
public:
    // Whether a printer is installed.
    static bool hayImpresora();
    // Sends the report to the default printer at once. True when its pages
    // went to the printer.
    static bool imprimir(QWidget *parent, const DefinicionInforme &def);
    // Lets the user choose the printer and its settings first (no dialog under
    // tests). False when cancelled or failed.
    static bool imprimirEligiendo(QWidget *parent, const DefinicionInforme &def);
    // Asks where to save the PDF (offering the report's name in the user's
    // documents folder); empty when cancelled.
    static QString pedirRutaPdf(QWidget *parent, const DefinicionInforme &def);
    // Writes the PDF. True when written.
    static bool guardarPdf(QWidget *parent, const DefinicionInforme &def, const QString &ruta);
    // Several reports into one file, each from a new page.
    static bool guardarPdf(QWidget *parent, const std::vector<DefinicionInforme> &defs, const QString &ruta);

    // The no-printer notice ("no printer installed: the preview and the PDF instead").
    static QString textoSinImpresora();

    // Test seams. The printer: unset, the system's; an empty text, none
    // installed; a path, a printer whose paper is that PDF file.
    static void setImpresoraDePrueba(std::optional<QString> pdf);
    // The file a test "chooses" in the save dialog (empty: cancelled).
    static void setRutaPdfDePrueba(const QString &ruta);
};

// Several reports out one after the other (see VentanasCompartidas::sacarInformes).
bool sacarInformes(QWidget *parent, const std::vector<DefinicionInforme> &defs, VentanasCompartidas::Salida como);

} // namespace tomeo
