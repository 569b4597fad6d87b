/*
 * Imports books in two steps. leer reads the chosen file with leerArchivoImportacion and builds a
 * preview with prepararImportacion into m_vista. importarArchivo then hands that preview to
 * importar together with a progress callback. Editing the path drops the preview and disables
 * Importar, so only a file just read can be imported. m_importando and m_cancelar are shared by
 * the slots and the callback: during an import, Cancelar and closing the window only set
 * m_cancelar, and the callback returns its negation to stop the import. m_importado becomes the
 * result of abrirImportar.
 */
#include "exchange/ui/U_Importar.h"
#include "catalogue_db/Catalogue.h"
#include "exchange/Formatos.h"
#include "kit/Botones.h"
#include "kit/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tomeo {

// m_formatos fixes the combo's order: retexto lists its entries after the "recognise" item, one
// place further down.
TF_Importar::TF_Importar(Catalogue &cat, QWidget *parent) : VentanaBase(parent), m_cat(cat), m_formatos(formatosImportacion())
{
    setObjectName(QStringLiteral("TF_Importar"));
    setAyuda(QStringLiteral("TomeoHelpCas.chm::/Libros.htm"), QStringLiteral("TomeoHelpIng.chm::/Books.htm"));
    auto *col = new QVBoxLayout(this);
    auto *rejilla = new QGridLayout;
    Label_Archivo = new QLabel(this);
    Edit_Archivo = new QLineEdit(this);
    Edit_Archivo->setObjectName(QStringLiteral("Edit_Archivo"));
    Label_Archivo->setBuddy(Edit_Archivo);
    BB_Examinar = botonVentana(this, "BB_Examinar");
    Label_Formato = new QLabel(this);
    Combo_Formato = new QComboBox(this);
    Combo_Formato->setObjectName(QStringLiteral("Combo_Formato"));
    Label_Formato->setBuddy(Combo_Formato);
    BB_Leer = botonVentana(this, "BB_Leer");
    rejilla->addWidget(Label_Archivo, 0, 0);
    rejilla->addWidget(Edit_Archivo, 0, 1);
    rejilla->addWidget(BB_Examinar, 0, 2);
    rejilla->addWidget(Label_Formato, 1, 0);
    rejilla->addWidget(Combo_Formato, 1, 1);
    rejilla->addWidget(BB_Leer, 1, 2);
    rejilla->setColumnStretch(1, 1);
    col->addLayout(rejilla);

    Label_Vista = new QLabel(this);
    Memo_Vista = new QPlainTextEdit(this);
    Memo_Vista->setObjectName(QStringLiteral("Memo_Vista"));
    Memo_Vista->setReadOnly(true);
    Memo_Vista->setMinimumSize(460, 220);
    Label_Vista->setBuddy(Memo_Vista);
    col->addWidget(Label_Vista);
    col->addWidget(Memo_Vista, 1);
    Check_Duplicados = new QCheckBox(this);
    Check_Duplicados->setObjectName(QStringLiteral("Check_Duplicados"));
    col->addWidget(Check_Duplicados);
    Progreso = new QProgressBar(this);
    Progreso->setObjectName(QStringLiteral("Progreso"));
    Progreso->setValue(0);
    col->addWidget(Progreso);

    BB_Importar = botonVentana(this, "BB_Importar", true);
    BB_Cancelar = botonVentana(this, "BB_Cancelar");
    BB_Ayuda = botonVentana(this, "BB_Ayuda");
    col->addLayout(filaBotones({}, {BB_Importar, BB_Cancelar, BB_Ayuda}));
    // Importar starts disabled; mostrarVista enables it only when the preview has something to
    // import.
    BB_Importar->setEnabled(false);
    connect(BB_Examinar, &QPushButton::clicked, this, &TF_Importar::examinar);
    connect(BB_Leer, &QPushButton::clicked, this, &TF_Importar::leer);
    connect(BB_Importar, &QPushButton::clicked, this, &TF_Importar::importarArchivo);
    connect(BB_Cancelar, &QPushButton::clicked, this, &TF_Importar::cancelar);
    // Any change to the path discards the preview and disables Importar, so a stale preview is
    // never imported.
    connect(Edit_Archivo, &QLineEdit::textChanged, this, [this] {
        m_vista.reset();
        BB_Importar->setEnabled(false);
    });
    // Toggling duplicates redraws from the same preview without reading the file again, because
    // lineasVistaPrevia and aImportar take the flag.
    connect(Check_Duplicados, &QCheckBox::toggled, this, [this] { mostrarVista(); });
    conectarAyuda(BB_Ayuda);
    listo();
}

void TF_Importar::retexto()
{
    setWindowTitle(tr("Tomeo - Importar libros"));
    Label_Archivo->setText(tr("Archivo:"));
    Label_Formato->setText(tr("Formato:"));
    BB_Examinar->setText(tr("Examinar…"));
    BB_Leer->setText(tr("Vista previa"));
    // The selection is kept across the rebuild. On the first call the combo is empty and returns
    // -1, which qMax turns into 0, the "recognise" entry.
    const int i = Combo_Formato->currentIndex();
    Combo_Formato->clear();
    Combo_Formato->addItem(tr("Reconocer por el archivo"));
    // A format with no translated label is shown by its own name.
    for (const QString &f : m_formatos) {
        if (f == QLatin1String("csv"))
            Combo_Formato->addItem(tr("CSV de Tomeo"));
        else if (f == QLatin1String("goodreads"))
            Combo_Formato->addItem(tr("Goodreads (CSV)"));
        else if (f == QLatin1String("librarything"))
            Combo_Formato->addItem(tr("LibraryThing (TSV o JSON)"));
        else if (f == QLatin1String("tellico"))
            Combo_Formato->addItem(tr("Tellico (.tc)"));
        else if (f == QLatin1String("tellico-csv"))
            Combo_Formato->addItem(tr("Tellico (CSV)"));
        else if (f == QLatin1String("bibtex"))
            Combo_Formato->addItem(tr("BibTeX o BibLaTeX (.bib)"));
        else
            Combo_Formato->addItem(f);
    }
    Combo_Formato->setCurrentIndex(qMax(0, i));
    Label_Vista->setText(tr("Vista previa (no se ha guardado nada todavía):"));
    Check_Duplicados->setText(tr("Importar también los libros que parecen repetidos"));
    BB_Importar->setText(tr("Importar"));
    BB_Cancelar->setText(tr("Cancelar"));
    BB_Ayuda->setText(tr("Ayuda"));
    mostrarVista();
}

void TF_Importar::examinar()
{
    const QString filtros = tr("Listas de libros (*.csv *.tsv *.txt *.json *.tc *.xml *.bib)") + QStringLiteral(";;")
                            + tr("CSV de Tomeo, Goodreads o Tellico (*.csv)") + QStringLiteral(";;")
                            + tr("BibTeX o BibLaTeX (*.bib)") + QStringLiteral(";;")
                            + tr("LibraryThing (*.tsv *.txt *.json)") + QStringLiteral(";;") + tr("Tellico (*.tc *.xml)")
                            + QStringLiteral(";;") + tr("Todos los archivos (*)");
    // A chosen file is read at once, so the preview follows the choice; cancelling the dialog
    // returns an empty path and changes nothing.
    const QString ruta = QFileDialog::getOpenFileName(this, tr("Importar libros"), Edit_Archivo->text(), filtros);
    if (!ruta.isEmpty()) {
        Edit_Archivo->setText(ruta);
        leer();
    }
}

void TF_Importar::leer()
{
    m_vista.reset();
    BB_Importar->setEnabled(false);
    const QString ruta = Edit_Archivo->text().trimmed();
    if (ruta.isEmpty()) {
        ui::information(this, windowTitle(), tr("Elija el archivo que quiere importar."));
        Edit_Archivo->setFocus();
        return;
    }
    // Index 0 passes an empty format and leaves recognition to the reader; index n passes
    // m_formatos[n-1], so index 2 gives the second format. m_formatoLeido receives the format
    // actually used, which the preview shows.
    const QString formato = Combo_Formato->currentIndex() > 0 ? m_formatos.value(Combo_Formato->currentIndex() - 1) : QString();
    LecturaImportacion lectura;
    try {
        lectura = leerArchivoImportacion(ruta, formato, &m_formatoLeido);
    } catch (const std::exception &e) {
        // m_vista was reset above, so after a read error the preview is empty and Importar stays
        // disabled.
        ui::critical(this, windowTitle(), tr("No se ha podido leer el archivo."), QString::fromUtf8(e.what()));
        mostrarVista();
        return;
    }
    // m_vista is assigned only when prepararImportacion returns, so if it throws the preview stays
    // empty.
    protegido([&] { m_vista = prepararImportacion(m_cat, lectura); });
    mostrarVista();
}

void TF_Importar::mostrarVista()
{
    if (!m_vista) {
        Memo_Vista->clear();
        BB_Importar->setEnabled(false);
        return;
    }
    const VistaPrevia &v = *m_vista;
    const bool dup = Check_Duplicados->isChecked();
    QStringList t;
    t << tr("Formato: %1").arg(m_formatoLeido);
    t << lineasVistaPrevia(v, dup);
    Memo_Vista->setPlainText(t.join(QLatin1Char('\n')));
    // Importar is enabled only when at least one book would go in with the current duplicate
    // choice.
    BB_Importar->setEnabled(v.aImportar(dup) > 0);
}

void TF_Importar::importarArchivo()
{
    // Blocks re-entry, since processEvents in the callback keeps the event loop running during the
    // import.
    if (!m_vista || m_importando)
        return;
    m_importando = true;
    m_cancelar = false;
    // The inputs are frozen so the preview and the options cannot change mid-import; Cancelar
    // stays enabled to set m_cancelar.
    for (QWidget *w : {static_cast<QWidget *>(BB_Importar), static_cast<QWidget *>(BB_Leer),
                       static_cast<QWidget *>(BB_Examinar), static_cast<QWidget *>(Edit_Archivo),
                       static_cast<QWidget *>(Combo_Formato), static_cast<QWidget *>(Check_Duplicados)})
        w->setEnabled(false);
    Progreso->setValue(0);
    ResultadoImportacion r;
    QString rechazo;
    const bool hecho = protegido([&] {
        try {
            // The bar and the Cancel button are served a few times a second,
            // not after every book: painting them 10,000 times cost more than
            // the writing itself.
            QElapsedTimer reloj;
            reloj.start();
            r = importar(m_cat, *m_vista, Check_Duplicados->isChecked(), [this, &reloj](int hechos, int total) {
                // Redraws only when 250 ms have passed since the last redraw, or on the last book
                // (hechos equal to total); between redraws the callback just reports the flag as
                // it stands.
                if (hechos < total && reloj.elapsed() < 250)
                    return !m_cancelar;
                reloj.restart();
                Progreso->setMaximum(total);
                Progreso->setValue(hechos);
                // This is where a click on Cancelar or a window close reaches cancelar or reject
                // while the import runs.
                QCoreApplication::processEvents();
                return !m_cancelar;
            });
        } catch (const ErrorImportacion &e) {
            rechazo = e.motivo();
        }
    });
    m_importando = false;
    // BB_Importar is left out here: it comes back only after a failure or a cancel, and a finished
    // import closes the window.
    for (QWidget *w : {static_cast<QWidget *>(BB_Leer), static_cast<QWidget *>(BB_Examinar),
                       static_cast<QWidget *>(Edit_Archivo), static_cast<QWidget *>(Combo_Formato),
                       static_cast<QWidget *>(Check_Duplicados)})
        w->setEnabled(true);
    Progreso->setValue(0);
    // On a refused book, or when protegido returned false, the same preview can be tried again.
    if (!hecho || !rechazo.isEmpty()) {
        if (!rechazo.isEmpty())
            ui::critical(this, windowTitle(), tr("No se ha importado nada: un libro no se ha podido guardar.") + QStringLiteral("\n\n") + rechazo);
        BB_Importar->setEnabled(true);
        return;
    }
    if (r.cancelado) {
        ui::information(this, windowTitle(), tr("Importación cancelada. No se ha guardado nada."));
        BB_Importar->setEnabled(true);
        return;
    }
    // m_importado is set only by a finished import that stored at least one book.
    m_importado = r.libros > 0;
    QString hecho_ = tr("Se han importado %1 libros (%2 títulos).").arg(r.libros).arg(r.titulos);
    if (!r.informe.isEmpty())
        hecho_ += QStringLiteral("\n\n") + tr("Lo que no cabía en las notas está en %1").arg(r.informe);
    if (!r.errorInforme.isEmpty())
        hecho_ += QStringLiteral("\n\n") + tr("No se ha podido escribir el informe de lo que no cabía en las notas: %1").arg(r.errorInforme);
    ui::information(this, windowTitle(), hecho_);
    accept();
}

void TF_Importar::cancelar()
{
    if (m_importando)
        m_cancelar = true; // the import stops after the book it is on, and undoes everything
    else
        reject();
}

void TF_Importar::reject()
{
    // While importing, closing the window is a cancel; the window closes when it has undone it.
    if (m_importando) {
        m_cancelar = true;
        return;
    }
    VentanaBase::reject();
}

bool abrirImportar(QWidget *parent, Catalogue &cat)
{
    TF_Importar w(cat, parent);
    w.ejecutar();
    // True only when an import finished with at least one book.
    return w.importado();
}

} // namespace tomeo
