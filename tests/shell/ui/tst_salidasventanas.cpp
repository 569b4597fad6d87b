// Every window that writes a file for the user (the export window, a chart's
// PNG and SVG, a listing's PDF, a listing printed into a file) refuses the catalogue in use by any name and
// any other Firebird database in a plain box, leaving them as they were, and
// replaces another existing file only when the user says so.
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/CatalogueFile.h"
#include "exchange/ui/U_Exportar.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "languages/Idioma.h"
#include "reports/ListadosLibros.h"
#include "reports/ui/SalidaInforme.h"
#include "catalogue_db/SalidaSegura.h"
#include "statistics/SeriesGraficos.h"
#include "statistics/ui/PanelGraficos.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include <unistd.h>

using namespace tomeo;

namespace {

// Returns the SHA-256 of the whole file, or the literal "missing" when it cannot be opened, so a
// deleted or unreadable target compares unequal to any earlier digest and the before/after checks
// catch removal as well as change.
QByteArray huella(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return "missing";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestSalidasVentanas : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function; English texts are applied because every case's expected
    // phrase is matched against English message text.
    void init()
    {
        ui::setTestMode(true);
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaIng);
    }
    // Restores the Castilian texts and clears both test overrides so no chart path or file printer
    // leaks into a later test.
    void cleanup()
    {
        aplicarTextosIdioma(IdiomaCas);
        MarcoGrafico::setRutaDePrueba(QString());
        SalidaInforme::setImpresoraDePrueba(std::nullopt);
    }

    void salidasRehusadas()
    {
        test::CatalogoPrueba db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        Catalogue &cat = db.cat();
        test::librosDeBorges(cat);
        const QDir dir(QFileInfo(db.path()).absolutePath());
        const QString enlaceDuro = dir.filePath("libros.csv"), enlace = dir.filePath("libros.pdf");
        // A hard link to the open catalogue under a ".csv" name and a symbolic link under a ".pdf"
        // name, so a check by path or extension alone cannot tell them from the catalogue; ::link
        // returns 0 on success.
        QCOMPARE(::link(QFile::encodeName(db.path()).constData(), QFile::encodeName(enlaceDuro).constData()), 0);
        QVERIFY(QFile::link(db.path(), enlace));
        const QString otro = dir.filePath("OTRO.GDB");
        QString error;
        // A second, separate Firebird database, which every way out must refuse as well.
        QVERIFY(createCatalogueFile(otro, test::defaultUser(), test::defaultPassword(), &error));
        const QString notas = dir.filePath("notas.txt");
        // Snapshot of the catalogue's rows, compared after all attempts to show that none of them
        // changed data.
        const QStringList filas = test::volcadoCatalogo(cat.conexion());

        SerieGrafico serie;
        serie.grafico = Grafico::Autores;
        serie.titulo = QStringLiteral("Autores");
        serie.puntos = {{QStringLiteral("Borges"), 2}};
        MarcoGrafico marco(Grafico::Autores);
        marco.mostrar(serie, ColoresGrafico());
        const DefinicionInforme listado = TF_ReportLibros(cat.conexion()).QRepTit(impresionListaGeneral(cat.conexion(), 0));

        // Each way out writes `ruta` through its window.
        const QList<std::pair<const char *, std::function<void(const QString &)>>> salidas = {
            {"export window", [&](const QString &ruta) {
                 TF_Exportar w(cat);
                 w.Edit_Archivo->setText(ruta);
                 w.BB_Exportar->click();
             }},
            {"chart as PNG", [&](const QString &ruta) {
                 MarcoGrafico::setRutaDePrueba(ruta);
                 marco.BB_GuardarPng->click();
             }},
            {"chart as SVG", [&](const QString &ruta) {
                 MarcoGrafico::setRutaDePrueba(ruta);
                 marco.BB_GuardarSvg->click();
             }},
            {"listing as PDF", [&](const QString &ruta) { SalidaInforme::guardarPdf(nullptr, listado, ruta); }},
            // A printer whose output is a file, as the print dialog's "print to file" leaves it.
            {"listing printed into a file", [&](const QString &ruta) {
                 SalidaInforme::setImpresoraDePrueba(ruta);
                 SalidaInforme::imprimir(nullptr, listado);
             }},
        };
        // One target per case; respuesta -1 means no question is expected, so no answer is queued
        // for it.
        struct Caso
        {
            const char *nombre;
            QString ruta;
            int respuesta; // -1: no question asked; 0 No; 1 Yes
            const char *dice;
        };
        const QList<Caso> casos = {
            {"the catalogue", db.path(), -1, "is the catalogue that is open"},
            {"a hard link to it", enlaceDuro, -1, "is the catalogue that is open"},
            {"a symbolic link to it", enlace, -1, "is the catalogue that is open"},
            {"another catalogue", otro, -1, "is a database"},
            {"another file, kept", notas, 0, "already exists"},
            {"another file, replaced", notas, 1, "already exists"},
        };
        // Creates notas before the baseline listing is taken, so later rewrites of it leave the
        // directory listing unchanged.
        QFile n0(notas);
        QVERIFY(n0.open(QIODevice::WriteOnly));
        n0.close();
        // Baseline listing including hidden and system entries, so a temporary or partial file
        // left by any attempt makes the listing differ.
        const QStringList archivos = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const auto &[salida, escribir] : salidas) {
            for (const Caso &c : casos) {
                const QString que = QLatin1String(salida) + QStringLiteral(" onto ") + QLatin1String(c.nombre);
                QFile n(notas);
                // Rewritten before every case so the "kept" case has known content to protect,
                // even after an earlier "replaced" case overwrote it.
                QVERIFY(n.open(QIODevice::WriteOnly | QIODevice::Truncate));
                n.write("notes the user keeps\n");
                n.close();
                const QByteArray antes = huella(c.ruta), antesOtro = huella(otro);
                ui::clearShownMessages();
                // Queues the answer to the overwrite question only for the two notas cases; 1
                // means Yes.
                if (c.respuesta >= 0)
                    ui::setNextAnswer(c.respuesta == 1);
                escribir(c.ruta);
                const QStringList vistos = ui::shownMessages();
                // The first message shown must carry the case's phrase, e.g. the hard link must be
                // reported as "is the catalogue that is open".
                QVERIFY2(!vistos.isEmpty() && vistos.first().contains(QLatin1String(c.dice)),
                         qPrintable(que + QStringLiteral(": ") + vistos.join(QStringLiteral(" / "))));
                if (c.respuesta == 1) {
                    QVERIFY2(huella(c.ruta) != antes, qPrintable(que));
                } else {
                    // The target's own digest is not compared for the catalogue or its two links;
                    // those are checked instead by the Firebird and symlink test below and the
                    // final row comparison.
                    QVERIFY2(c.ruta == db.path() || huella(c.ruta) == antes || c.ruta == enlaceDuro || c.ruta == enlace,
                             qPrintable(que));
                    QVERIFY2(huella(otro) == antesOtro, qPrintable(que));
                }
                // After every attempt the catalogue must still be a Firebird file and the symbolic
                // link must still be a link, not replaced by a regular file.
                QVERIFY2(esBaseFirebird(db.path()) && QFileInfo(enlace).isSymLink(), qPrintable(que));
                // Nothing written half-way is left beside them.
                const QStringList quedan = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
                QVERIFY2(quedan == archivos, qPrintable(que + QStringLiteral(": ") + quedan.join(' ')));
            }
        }
        // After all 30 attempts (5 ways out by 6 cases), the rows must match the snapshot and the
        // audit text must be empty.
        QCOMPARE(test::volcadoCatalogo(cat.conexion()), filas);
        QCOMPARE(test::textoAuditoria(cat.conexion()), QString());
    }
};

QTEST_MAIN(TestSalidasVentanas)
#include "tst_salidasventanas.moc"
