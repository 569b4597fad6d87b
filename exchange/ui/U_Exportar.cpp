/*
 * Lets the user choose one of four export formats and a file, then writes the whole catalogue to
 * that file through exportarCatalogo. examinar proposes a .bib or .csv name that matches the
 * chosen format. exportar checks the path, writes through an ArchivoSalida that only confirmar
 * commits, and calls cancelWriting on any path that did not commit. The window closes with accept
 * only after a committed write.
 */
#include "exchange/ui/U_Exportar.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/SalidaSegura.h"
#include "exchange/Importacion.h"
#include "kit/Botones.h"
#include "kit/DialogoGuardar.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tomeo {

TF_Exportar::TF_Exportar(Catalogue &cat, QWidget *parent) : VentanaBase(parent), m_cat(cat)
{
    setObjectName(QStringLiteral("TF_Exportar"));
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/Libros.htm"), QStringLiteral("TomeoHelpIng.chm::/Books.htm"));
    auto *col = new QVBoxLayout(this);
    RadioG_Formato = new TRadioGroup(QStringLiteral("RadioG_Formato"), 1, this);
    col->addWidget(RadioG_Formato);
    auto *fila = new QHBoxLayout;
    Label_Archivo = new QLabel(this);
    Edit_Archivo = new QLineEdit(this);
    Edit_Archivo->setObjectName(QStringLiteral("Edit_Archivo"));
    Edit_Archivo->setMinimumWidth(320);
    Label_Archivo->setBuddy(Edit_Archivo);
    BB_Examinar = botonVentana(this, "BB_Examinar");
    fila->addWidget(Label_Archivo);
    fila->addWidget(Edit_Archivo, 1);
    fila->addWidget(BB_Examinar);
    col->addLayout(fila);
    col->addStretch(1);
    // Only Exportar is made the default button, so Return exports and does not press Examinar or
    // Cancelar.
    BB_Exportar = botonVentana(this, "BB_Exportar", true);
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({}, {BB_Exportar, BB_Cancelar, BB_Ayuda}));
    connect(BB_Examinar, &QPushButton::clicked, this, &TF_Exportar::examinar);
    connect(BB_Exportar, &QPushButton::clicked, this, &TF_Exportar::exportar);
    connect(BB_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    conectarAyuda(BB_Ayuda);
    listo();
    // The format starts at index 0, which formato maps to "csv".
    RadioG_Formato->setItemIndex(0);
}

void TF_Exportar::retexto()
{
    setWindowTitle(tr("Tomeo - Exportar libros"));
    RadioG_Formato->setTitle(tr(" Formato "));
    RadioG_Formato->setItems({tr("CSV de Tomeo (se puede volver a importar)"), tr("BibTeX (para citar)"),
                              tr("BibLaTeX (para citar con biber)"), tr("Goodreads (CSV que leen otros servicios)")});
    Label_Archivo->setText(tr("Archivo:"));
    BB_Examinar->setText(tr("Examinar…"));
    BB_Exportar->setText(tr("Exportar"));
    BB_Cancelar->setText(tr("Cancelar"));
    BB_Ayuda->setText(tr("Ayuda"));
}

// Maps the radio index to the format name exportarCatalogo takes; any index other than 1 to 3
// falls back to "csv".
QString TF_Exportar::formato() const
{
    switch (RadioG_Formato->itemIndex()) {
    case 1: return QStringLiteral("bibtex");
    case 2: return QStringLiteral("biblatex");
    case 3: return QStringLiteral("goodreads");
    default: return QStringLiteral("csv");
    }
}

void TF_Exportar::examinar()
{
    // Both "bibtex" and "biblatex" start with "bib", so they share the .bib extension and filter,
    // while "csv" and "goodreads" get .csv.
    const bool bib = formato().startsWith(QLatin1String("bib"));
    const QString ext = bib ? QStringLiteral(".bib") : QStringLiteral(".csv");
    const QString actual = Edit_Archivo->text().trimmed();
    // An empty field proposes "libros" plus the extension, for example "libros.bib" for BibLaTeX;
    // otherwise the typed path is offered again.
    const QString ruta = pedirArchivoGuardar(this, tr("Exportar libros"), actual.isEmpty() ? tr("libros") + ext : actual,
                                             bib ? tr("BibTeX (*.bib)") : tr("CSV (*.csv)"), QString());
    // A chosen name with no suffix gets the format's extension, so "export" becomes "export.csv";
    // a name with any suffix is kept as it is.
    if (!ruta.isEmpty())
        Edit_Archivo->setText(QFileInfo(ruta).suffix().isEmpty() ? ruta + (bib ? QStringLiteral(".bib") : QStringLiteral(".csv"))
                                                                  : ruta);
}

void TF_Exportar::exportar()
{
    const QString ruta = Edit_Archivo->text().trimmed();
    if (ruta.isEmpty()) {
        ui::information(this, windowTitle(), tr("Escriba o elija el archivo donde exportar."));
        Edit_Archivo->setFocus();
        return;
    }
    // When salidaPermitida refuses the path, nothing is opened or written.
    if (!ui::salidaPermitida(this, windowTitle(), ruta))
        return;
    ArchivoSalida f(ruta, true);
    QString error; // the system's words when the file could not be written
    bool escrito = false;
    // hecho is what protegido returns. error is filled only when the file failed to open or
    // commit, or when another std::exception came out of the export.
    const bool hecho = protegido([&] {
        try {
            if (f.abrir()) {
                exportarCatalogo(m_cat, f, formato());
                // escrito is set only from confirmar, so a failed abrir or an exception during the
                // export leaves it false.
                escrito = f.confirmar();
            }
            if (!escrito)
                error = f.errorString();
        } catch (const DatabaseError &) {
            // A database error goes on out of the lambda to protegido rather than being shown as a
            // write error here.
            throw;
        } catch (const OperacionRechazada &) {
            // The file became one that is never written over meanwhile.
            ui::rechazo(this, windowTitle(), std::current_exception());
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
    });
    // Every path without a committed write cancels the output. The error box appears only when
    // protegido returned true and there is a message, so a refusal already shown by ui::rechazo,
    // which leaves error empty, gets no second box.
    if (!escrito) {
        f.cancelWriting();
        if (hecho && !error.isEmpty())
            ui::critical(this, windowTitle(), textoMotivo(Motivo::NoSeEscribe, {QDir::toNativeSeparators(ruta)}), error);
        return;
    }
    ui::information(this, windowTitle(), tr("Libros exportados a %1").arg(QDir::toNativeSeparators(ruta)));
    accept();
}

void abrirExportar(QWidget *parent, Catalogue &cat)
{
    // The window lives on the stack for as long as ejecutar runs.
    TF_Exportar w(cat, parent);
    w.ejecutar();
}

} // namespace tomeo
