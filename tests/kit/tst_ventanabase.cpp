#include "catalogue_db/Connection.h"
#include "kit/Dialogs.h"
#include "kit/VentanaBase.h"
#include "languages/Idioma.h"

#include <QEvent>
#include <QLabel>
#include <QtTest>

using namespace tomeo;

namespace {

// A window as the program's windows are built: controls first, listo() last.
class Ventana : public VentanaBase
{
public:
    explicit Ventana(bool antesDeListo = false)
    {
        setObjectName(QStringLiteral("F_Prueba"));
        setWindowTitle(QStringLiteral("Prueba"));
        setAyuda(QStringLiteral("Página.htm"), QStringLiteral("Page.htm"));
        // A language change before the controls exist must not reach retexto().
        if (antesDeListo) {
            QEvent cambio(QEvent::LanguageChange);
            QCoreApplication::sendEvent(this, &cambio);
        }
        etiqueta = new QLabel(this);
        listo();
    }
    QLabel *etiqueta = nullptr;
    int retextos = 0;

protected:
    void retexto() override
    {
        ++retextos;
        etiqueta->setText(idiomaActual() == IdiomaIng ? QStringLiteral("Hello") : QStringLiteral("Hola"));
    }
};

} // namespace

class TestVentanaBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ui::setTestMode(true); }
    void init()
    {
        ui::clearShownMessages();
        setIdiomaActual(IdiomaCas);
    }

    // Texts are set once when built and again on each language change, never
    // before the controls exist; the help page follows the interface language.
    void textsAndHelpFollowTheLanguage()
    {
        Ventana w(true);
        QCOMPARE(w.retextos, 1);
        QCOMPARE(w.etiqueta->text(), QStringLiteral("Hola"));
        QCOMPARE(w.paginaAyuda(), QString::fromUtf8("Página.htm"));
        setIdiomaActual(IdiomaIng);
        QEvent cambio(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&w, &cambio);
        QCOMPARE(w.retextos, 2);
        QCOMPARE(w.etiqueta->text(), QStringLiteral("Hello"));
        QCOMPARE(w.paginaAyuda(), QStringLiteral("Page.htm"));
    }

    // A catalogue error becomes a box captioned with the window's title, told
    // in plain words with the engine's text as details; the
    // caller learns it failed and the window stays as it was.
    void guardedCallsShowTheError()
    {
        Ventana w;
        w.show();
        QVERIFY(w.protegido([] {}));
        QVERIFY(ui::shownMessages().isEmpty());
        QVERIFY(!w.protegido([] { throw DatabaseError(QStringLiteral("lock conflict")); }));
        QVERIFY(!w.protegido([] { throw DatabaseError(QStringLiteral("lock conflict")); }, QStringLiteral("No se ha grabado.")));
        // In plain words with what to do; the engine's text under the details.
        const QString claro = explicarFallo(Fallo::Conflicto);
        QCOMPARE(ui::shownMessages(), (QStringList{"Prueba|" + claro + "\n--\nlock conflict",
                                                   "Prueba|No se ha grabado.\n\n" + claro + "\n--\nlock conflict"}));
        QVERIFY(w.isVisible());
    }

    // A test answers a modal window by its object name, once per queued answer.
    void queuedAnswersCloseTheModalRun()
    {
        QStringList vistas;
        alAbrirVentana(QStringLiteral("F_Prueba"), [&](QDialog *d) {
            vistas << static_cast<Ventana *>(d)->etiqueta->text();
            d->done(7);
        });
        alAbrirVentana(QStringLiteral("F_Prueba"), [](QDialog *d) { d->reject(); });
        Ventana a, b;
        QCOMPARE(a.ejecutar(), 7);
        QCOMPARE(b.ejecutar(), int(QDialog::Rejected));
        QCOMPARE(vistas, QStringList{"Hola"});
    }
};

QTEST_MAIN(TestVentanaBase)
#include "tst_ventanabase.moc"
