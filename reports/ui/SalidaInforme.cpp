/*
 * Sends report definitions out in three ways: straight to a printer, into a PDF file, or to the
 * preview, telling the user of each failure. imprimir and imprimirEligiendo obtain a QPrinter (the
 * default one, else the first installed, or in tests a PDF file) and hand it to enviar. enviar
 * checks a print-to-file destination, runs MotorInforme with a progress callback and turns each
 * outcome into a message. guardarPdf goes through guardarInformesPdf with the same progress
 * window. sacarInformes picks among these by the chosen output and falls back to the preview when
 * no printer is installed. Two file-scope values, set by the test hooks, replace the printer and
 * the PDF path.
 */
#include "reports/ui/SalidaInforme.h"
#include "reports/ui/U_VistaPrevia.h"
#include "catalogue_db/Connection.h"
#include "kit/DialogoGuardar.h"
#include "catalogue_db/SalidaSegura.h"
#include "kit/Dialogs.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QDir>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <memory>

namespace tomeo {

namespace {

// When set, impresoraPorDefecto prints into this PDF path instead of a real printer. An empty
// string makes hayImpresora report that there is no printer.
std::optional<QString> g_impresoraPrueba;
// Passed as the last argument of pedirArchivoGuardar when asking for a PDF path.
QString g_rutaPrueba;

// The wait cursor while a report is made, and after a moment a window that
// says which page is being made and lets the user stop (no file, no job left).
class ProgresoImpresion
{
public:
    ProgresoImpresion(QWidget *parent, const QString &titulo) : m_parent(parent), m_titulo(titulo)
    {
        // The override cursor is pushed here and popped in the destructor, so every way out of the
        // print restores it, an exception from the engine included.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_reloj.start();
    }
    ~ProgresoImpresion()
    {
        delete m_dialogo;
        QGuiApplication::restoreOverrideCursor();
    }
    ProgresoImpresion(const ProgresoImpresion &) = delete;
    ProgresoImpresion &operator=(const ProgresoImpresion &) = delete;

    // After each page: false when the user asked to stop.
    bool operator()(int paginas)
    {
        // In test mode no window is ever shown and the print is never stopped.
        if (ui::testMode())
            return true;
        // The window appears only once more than 500 ms have passed since construction, so short
        // listings finish without a window flashing up.
        if (!m_dialogo && m_reloj.elapsed() > 500) {
            m_dialogo = new QProgressDialog(m_parent);
            m_dialogo->setWindowTitle(m_titulo);
            m_dialogo->setWindowModality(Qt::WindowModal);
            // A 0..0 range makes the dialog a busy indicator, since the engine does not know the
            // page total until it has read every row.
            m_dialogo->setRange(0, 0);
            m_dialogo->setMinimumDuration(0);
            m_dialogo->setCancelButtonText(SalidaInforme::tr("Cancelar"));
            m_dialogo->show();
        }
        if (!m_dialogo)
            return true;
        m_dialogo->setLabelText(SalidaInforme::tr("Imprimiendo la página %1…").arg(paginas));
        // Lets the dialog paint and sees a Cancel click between pages, because printing runs on
        // this same thread.
        QCoreApplication::processEvents();
        // A cancel returns false, and the engine then stops and returns kInformeCancelado.
        return !m_dialogo->wasCanceled();
    }

private:
    QWidget *m_parent;
    QString m_titulo;
    QElapsedTimer m_reloj;
    QProgressDialog *m_dialogo = nullptr;
};

std::unique_ptr<QPrinter> impresoraPorDefecto()
{
    if (g_impresoraPrueba) {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(*g_impresoraPrueba);
        return p;
    }
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Without a default printer, the first installed printer is used.
    if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
        info = QPrinterInfo::availablePrinters().first();
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QString titulo(const DefinicionInforme &def) { return QStringLiteral("Tomeo - ") + def.nombre; }

// A listing printed into a file that could not be written.
QString noEnArchivo()
{
    return SalidaInforme::tr("No se ha podido imprimir el listado.") + QLatin1Char(' ') +
           SalidaInforme::tr("Compruebe que la carpeta existe, que puede escribir en ella y que el archivo no está abierto "
                             "en otro programa.");
}

// Prints on a printer made ready; false (told) when it failed. `preguntado`:
// the print dialog has already asked whether to replace its output file.
bool enviar(QWidget *parent, const DefinicionInforme &def, QPrinter &impresora, bool preguntado)
{
    // Printing into a file (the dialog's "print to file") is an output like
    // any other: never over the catalogue or a database, over another file
    // only when the user said so, and written under a temporary name that
    // takes the file's name only when the whole listing is in it.
    std::unique_ptr<NombreSalida> archivo;
    // A non-empty output file name means printing into a file, chosen in the print dialog or set
    // by the test printer.
    const QString destino = impresora.outputFileName();
    if (!destino.isEmpty()) {
        const EstadoSalida e = examinarSalida(destino);
        // Any state other than a free name or an existing file is refused, and the user is told
        // why.
        if (e != EstadoSalida::Libre && e != EstadoSalida::Existe) {
            ui::warning(parent, titulo(def), rechazoSalida(e, QDir::toNativeSeparators(destino)).texto());
            return false;
        }
        // An existing file is replaced only once the user agrees, unless the print dialog has
        // already asked.
        if (e == EstadoSalida::Existe && !preguntado && !ui::salidaPermitida(parent, titulo(def), destino))
            return false;
        archivo = std::make_unique<NombreSalida>(destino, true);
        try {
            if (!archivo->abrir()) {
                ui::critical(parent, titulo(def), noEnArchivo(), QDir::toNativeSeparators(destino) + QStringLiteral(": ") + archivo->errorString());
                return false;
            }
        } catch (const OperacionRechazada &) {
            ui::rechazo(parent, titulo(def), std::current_exception());
            return false;
        }
        // The printer writes into the temporary name. confirmar later moves that file to the
        // destination, and only after a successful print.
        impresora.setOutputFileName(archivo->temporal());
    }
    // A full page lets the engine place each page from the paper corner, as it expects.
    impresora.setFullPage(true);
    impresora.setDocName(def.nombre);
    impresora.setCreator(QStringLiteral("Tomeo"));
    const QString fallo = SalidaInforme::tr("No se ha podido imprimir el listado.");
    int paginas = -1;
    try {
        // The progress object and the engine live inside the try, so the cursor is restored and
        // the window closed before any message box opens.
        ProgresoImpresion progreso(parent, titulo(def));
        MotorInforme m(def);
        m.setProgreso([&progreso](int n) { return progreso(n); });
        paginas = m.imprimir(impresora);
    } catch (const DatabaseError &e) {
        // A reading failure aborts the job, so no partly printed listing goes out.
        impresora.abort();
        ui::errorCatalogo(parent, titulo(def), e, fallo);
        return false;
    }
    if (paginas == kInformeCancelado) {
        impresora.abort(); // stopped by the user: no job
        return false;
    }
    // -1 means the painter could not start, and the Error state covers failures during printing.
    // The message's detail names the printer, or the file when printing into one.
    if (paginas < 0 || impresora.printerState() == QPrinter::Error) {
        ui::critical(parent, titulo(def),
                     fallo + QLatin1Char(' ') + SalidaInforme::tr("Compruebe que la impresora está encendida y preparada, y "
                                                                  "vuelva a intentarlo, o guarde el listado como PDF."),
                     impresora.printerName().isEmpty() ? destino : impresora.printerName());
        return false;
    }
    if (archivo) {
        try {
            if (!archivo->confirmar()) {
                ui::critical(parent, titulo(def), noEnArchivo(), QDir::toNativeSeparators(destino) + QStringLiteral(": ") + archivo->errorString());
                return false;
            }
        } catch (const OperacionRechazada &) {
            ui::rechazo(parent, titulo(def), std::current_exception(), fallo);
            return false;
        }
    }
    return true;
}

} // namespace

void SalidaInforme::setImpresoraDePrueba(std::optional<QString> pdf) { g_impresoraPrueba = std::move(pdf); }
void SalidaInforme::setRutaPdfDePrueba(const QString &ruta) { g_rutaPrueba = ruta; }

bool SalidaInforme::hayImpresora()
{
    if (g_impresoraPrueba)
        return !g_impresoraPrueba->isEmpty();
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString SalidaInforme::textoSinImpresora()
{
    return tr("No hay ninguna impresora instalada. Se abre la vista previa del listado, desde la que puede guardarlo "
              "como PDF.");
}

// Prints on the default printer straight away, without asking.
bool SalidaInforme::imprimir(QWidget *parent, const DefinicionInforme &def)
{
    if (!hayImpresora()) {
        ui::warning(parent, titulo(def), tr("No hay ninguna impresora instalada."));
        return false;
    }
    const auto impresora = impresoraPorDefecto();
    return enviar(parent, def, *impresora, false);
}

bool SalidaInforme::imprimirEligiendo(QWidget *parent, const DefinicionInforme &def)
{
    if (!hayImpresora()) {
        ui::warning(parent, titulo(def), tr("No hay ninguna impresora instalada."));
        return false;
    }
    const auto impresora = impresoraPorDefecto();
    bool preguntado = false;
    if (!ui::testMode()) {
        QPrintDialog dialogo(impresora.get(), parent);
        // The page-range choice is turned off because the engine always prints every page in one
        // pass.
        dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialogo.exec() != QDialog::Accepted)
            return false;
        preguntado = true; // its "print to file" asks before an existing file is replaced
    }
    return enviar(parent, def, *impresora, preguntado);
}

QString SalidaInforme::pedirRutaPdf(QWidget *parent, const DefinicionInforme &def)
{
    QString nombre = def.nombre;
    // Characters not allowed in file names become '-', so "Libros/Autores" is offered as
    // "Libros-Autores.pdf".
    nombre.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("-"));
    return pedirArchivoGuardar(parent, tr("Guardar como PDF"), nombre + QStringLiteral(".pdf"), tr("Documentos PDF (*.pdf)"),
                               QStringLiteral(".pdf"), g_rutaPrueba);
}

bool SalidaInforme::guardarPdf(QWidget *parent, const DefinicionInforme &def, const QString &ruta)
{
    return guardarPdf(parent, std::vector<DefinicionInforme>{def}, ruta);
}

bool SalidaInforme::guardarPdf(QWidget *parent, const std::vector<DefinicionInforme> &defs, const QString &ruta)
{
    if (defs.empty())
        return false;
    // The first definition supplies the title for every message.
    const DefinicionInforme &def = defs.front();
    const QString fallo = tr("No se ha podido guardar el listado en %1.").arg(QDir::toNativeSeparators(ruta));
    // The question about replacing an existing file is asked here, which is why guardarInformesPdf
    // is then told to replace.
    if (!ui::salidaPermitida(parent, titulo(def), ruta))
        return false;
    QString error;
    int paginas = -1;
    try {
        ProgresoImpresion progreso(parent, titulo(def));
        paginas = guardarInformesPdf(defs, ruta, &error, [&progreso](int n) { return progreso(n); }, true);
    } catch (const DatabaseError &e) {
        ui::errorCatalogo(parent, titulo(def), e, fallo);
        return false;
    } catch (const OperacionRechazada &) {
        ui::rechazo(parent, titulo(def), std::current_exception(), fallo);
        return false;
    }
    if (paginas == kInformeCancelado)
        return false; // stopped by the user: no file
    if (paginas < 0) {
        ui::critical(parent, titulo(def),
                     fallo + QLatin1Char(' ') + tr("Compruebe que la carpeta existe, que puede escribir en ella y que el "
                                                   "archivo no está abierto en otro programa."),
                     error);
        return false;
    }
    return true;
}

bool sacarInformes(QWidget *parent, const std::vector<DefinicionInforme> &defs, VentanasCompartidas::Salida como)
{
    if (defs.empty())
        return false;
    using Salida = VentanasCompartidas::Salida;
    if (como == Salida::Pdf) {
        const QString ruta = SalidaInforme::pedirRutaPdf(parent, defs.front());
        return !ruta.isEmpty() && SalidaInforme::guardarPdf(parent, defs, ruta);
    }
    // Each definition is printed as its own job. Because imprimir is evaluated before the &&,
    // every one is tried even after a failure, and the result is true only when each succeeded.
    if (como == Salida::Imprimir && SalidaInforme::hayImpresora()) {
        bool todos = true;
        for (const DefinicionInforme &d : defs)
            todos = SalidaInforme::imprimir(parent, d) && todos;
        return todos;
    }
    // With no printer the user is told, and the preview opens in its place; a chosen preview also
    // comes straight here. The result is true because the preview opened.
    if (como == Salida::Imprimir)
        ui::information(parent, titulo(defs.front()), SalidaInforme::textoSinImpresora());
    for (const DefinicionInforme &d : defs)
        abrirVistaPrevia(parent, d);
    return true;
}

} // namespace tomeo
