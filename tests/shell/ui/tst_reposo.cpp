// The main window at rest: once its start-up preparations are done, and again
// after an import through "Importar…", it paints nothing and spends next to no
// CPU time while the user does nothing, in every environment.
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "kit/Dialogs.h"
#include "kit/VentanaBase.h"
#include "languages/Idioma.h"
#include "shell/ui/U_Main.h"
#include "exchange/ui/U_Importar.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace tomeo;

namespace {

// Long values, so the detail panels wrap and cut them.
QByteArray archivo()
{
    QByteArray a = "title,authors,editorial,subject,collection,notes\r\n";
    for (int i = 1; i <= 40; ++i)
        a += QStringLiteral("Un título bastante largo número %1 para que no quepa en una línea del panel,"
                            "Autora de Apellidos Compuestos %2;Otra Autora,Editorial de Nombre Largo %3,"
                            "Tema de nombre largo %4,Colección %5,Notas que ocupan más de una línea en el panel de datos\r\n")
                 .arg(i)
                 .arg(i % 7)
                 .arg(i % 5)
                 .arg(i % 3)
                 .arg(i % 4)
                 .toUtf8();
    return a;
}

// CPU time the process may spend over an idle stretch: the engine's own
// threads and the event loop's wake-ups, never a paint or a query.
constexpr double kCpuReposoMs = 60;

} // namespace

class TestReposo : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    std::unique_ptr<TF_Main> m_w;

    // Each environment in turn, left alone after it settles.
    void cadaEntornoEnReposo(const QString &cuando)
    {
        for (int e = 0; e < kNumEntornos; ++e) {
            m_w->abrirEntorno(static_cast<Entorno>(e));
            QTest::qWait(300);
            const test::Reposo r = test::medirReposo(700);
            QVERIFY2(r.pinturas == 0, qPrintable(QStringLiteral("%1, environment %2: %3 paints of %4")
                                                     .arg(cuando)
                                                     .arg(e)
                                                     .arg(r.pinturas)
                                                     .arg(r.pintados.join(QStringLiteral(", ")))));
            QVERIFY2(r.cpuMs < kCpuReposoMs,
                     qPrintable(QStringLiteral("%1, environment %2: %3 ms of CPU").arg(cuando).arg(e).arg(r.cpuMs)));
        }
    }

private slots:
    void initTestCase()
    {
        ui::setTestMode(true);
        // The text cursor's blink is the platform's, not the program's.
        QApplication::setCursorFlashTime(0);
    }

    void trasArrancarEImportar()
    {
        m_db = std::make_unique<test::CatalogoPrueba>(false);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        m_db->cat().DMMain->T_SETTINGS->refresh();
        m_db->cat().crearModulos();
        m_w = std::make_unique<TF_Main>(m_db->cat());
        m_w->abrirBackup = [] {};
        m_w->resize(1366, 740);
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));

        // A file of books through the books toolbar's "Importar…".
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("libros.csv"));
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(archivo());
        }
        bool importado = false;
        alAbrirVentana(QStringLiteral("TF_Importar"), [&](QDialog *d) {
            auto *w = static_cast<TF_Importar *>(d);
            w->Edit_Archivo->setText(ruta);
            w->BB_Leer->click();
            importado = w->BB_Importar->isEnabled();
            w->BB_Importar->click();
            if (w->isVisible())
                w->BB_Cancelar->click();
        });
        // The start-up preparations, done when idle.
        QTest::qWait(1500);
        cadaEntornoEnReposo(QStringLiteral("after start-up"));

        m_w->abrirEntorno(Entorno::Libros);
        auto *importar = m_w->findChild<QToolButton *>(QStringLiteral("sSBTitImportar"));
        QVERIFY(importar && importar->isEnabled());
        importar->click();
        QVERIFY(importado);
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM TITULOS").toInt(), 40);
        QTest::qWait(500);
        const test::Reposo r = test::medirReposo(2000);
        QVERIFY2(r.pinturas == 0, qPrintable(QStringLiteral("after the import: %1 paints of %2")
                                                 .arg(r.pinturas)
                                                 .arg(r.pintados.join(QStringLiteral(", ")))));
        QVERIFY2(r.cpuMs < 2 * kCpuReposoMs, qPrintable(QStringLiteral("after the import: %1 ms of CPU").arg(r.cpuMs)));
        cadaEntornoEnReposo(QStringLiteral("after the import"));
        m_w.reset();
        m_db.reset();
    }
};

QTEST_MAIN(TestReposo)
#include "tst_reposo.moc"
