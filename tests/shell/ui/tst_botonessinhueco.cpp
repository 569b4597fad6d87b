// Every button of every environment toolbar does something: none is left
// showing that its function is not there yet.
#include "catalogue_db/Catalogue.h"
#include "kit/Dialogs.h"
#include "shell/ui/FrameBase.h"
#include "shell/ui/U_Main.h"
#include "tests/TestSupport.h"

#include <QToolButton>
#include <QtTest>

using namespace tomeo;

class TestBotonesSinHueco : public QObject
{
    Q_OBJECT

private slots:
    void cadaBotonTieneSuAccion()
    {
        // Test mode is turned on before any window is built, so messages are recorded rather than
        // shown.
        ui::setTestMode(true);
        test::CatalogoPrueba db(false);
        QVERIFY2(db.ok(), qPrintable(db.error()));
        // These settings are cleared and the settings table refreshed before the main window is
        // built from them.
        db.exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        db.cat().DMMain->T_SETTINGS->refresh();
        db.cat().crearModulos();
        TF_Main m(db.cat());
        // An empty callable so that nothing runs when the window calls abrirBackup.
        m.abrirBackup = [] {};
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QStringList sinAccion;
        int botones = 0;
        // Environments 0 to 7 are opened in turn by casting each index to Entorno.
        for (int e = 0; e < 8; ++e) {
            m.abrirEntorno(static_cast<Entorno>(e));
            for (FrameBase *f : m.findChildren<FrameBase *>())
                for (QToolButton *b : f->findChildren<QToolButton *>()) {
                    // Unnamed buttons cannot be matched to an action, so they are skipped and not
                    // counted.
                    if (b->objectName().isEmpty())
                        continue;
                    ++botones;
                    if (!f->acciones.contains(b->objectName()))
                        sinAccion << b->objectName();
                }
        }
        // Frames from earlier environments that are still present are scanned again, so a missing
        // name is reported once.
        sinAccion.removeDuplicates();
        // The count check keeps an empty scan from passing the check below vacuously.
        QVERIFY(botones > 60);
        QVERIFY2(sinAccion.isEmpty(), qPrintable(sinAccion.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestBotonesSinHueco)
#include "tst_botonessinhueco.moc"
