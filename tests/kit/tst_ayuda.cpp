#include "kit/Dialogs.h"
#include "kit/U_Ayuda.h"
#include "kit/VentanaBase.h"
#include "languages/Idioma.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

using namespace tomeo;

namespace {

// A modal window with its help page and a help button, as the program's windows are.
class Ventana : public VentanaBase
{
public:
    explicit Ventana(const QString &nombre, QWidget *parent = nullptr) : VentanaBase(parent)
    {
        setObjectName(nombre);
        setAyuda(QStringLiteral("Libros"), QStringLiteral("Books"));
        BB_Ayuda = new QPushButton(QStringLiteral("Ayuda"), this);
        conectarAyuda(BB_Ayuda);
        listo();
    }
    QPushButton *BB_Ayuda = nullptr;
};

// Clicks, through the window system as a user's click comes (a window blocked by
// a modal window never gets it), the first link of the page on show that leads to
// another page. False when the page did not change.
bool pulsarEnlace(TF_Ayuda *h)
{
    QTextBrowser *tb = h->TextBrowser;
    const QString antes = h->paginaActual();
    for (QTextBlock b = tb->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QString href = f.charFormat().anchorHref();
            if (!f.charFormat().isAnchor() || href.isEmpty() || href.startsWith(QLatin1Char('#')))
                continue;
            QTextCursor c(tb->document());
            c.setPosition(f.position() + qMin(1, f.length() - 1));
            tb->setTextCursor(c);
            tb->ensureCursorVisible();
            const QPoint p = tb->viewport()->mapTo(h, tb->cursorRect(c).center());
            QTest::mouseClick(h->windowHandle(), Qt::LeftButton, {}, p);
            QTest::qWait(50);
            return h->paginaActual() != antes;
        }
    }
    qWarning() << "no link in" << antes;
    return false;
}

// The help window's own buttons, clicked through the window system.
bool pulsarBoton(TF_Ayuda *h, QPushButton *b)
{
    const QString antes = h->paginaActual();
    QTest::mouseClick(h->windowHandle(), Qt::LeftButton, {}, b->mapTo(h, b->rect().center()));
    QTest::qWait(50);
    return h->paginaActual() != antes;
}

} // namespace

class TestAyuda : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ui::setTestMode(true);
        setIdiomaActual(IdiomaCas);
        QVERIFY2(!ficheroAyuda(QStringLiteral("Libros"), IdiomaCas).isEmpty(), qPrintable(carpetaAyuda(IdiomaCas)));
    }
    void cleanup() { delete ventanaAyuda(); }

    // Help opened from a modal window (the title entry) and from a modal window
    // over it (the "¡Operación no permitida!" notice) answers at once: its links
    // and buttons work and it closes while they stay open. When the notice
    // closes the help goes on with the window under it; when that one closes the
    // help stays, on its page, a window of its own.
    void usableFromModalWindows()
    {
        Ventana entrada(QStringLiteral("F_PruebaEntrada"));
        bool visto = false;
        alAbrirVentana(QStringLiteral("F_PruebaEntrada"), [&](QDialog *) {
            const auto cerrar = qScopeGuard([&] { entrada.accept(); });
            Ventana aviso(QStringLiteral("F_PruebaAviso"), &entrada);
            alAbrirVentana(QStringLiteral("F_PruebaAviso"), [&](QDialog *) {
                const auto cerrar = qScopeGuard([&] { aviso.accept(); }); // also when a check fails
                QTest::mouseClick(aviso.BB_Ayuda, Qt::LeftButton);
                TF_Ayuda *h = ventanaAyuda();
                QVERIFY(h && QTest::qWaitForWindowExposed(h));
                QVERIFY(h->paginaActual().endsWith(QStringLiteral("/Libros.htm")));
                QVERIFY(pulsarEnlace(h));
                QVERIFY(pulsarBoton(h, h->BB_Atras));
                QVERIFY(h->paginaActual().endsWith(QStringLiteral("/Libros.htm")));
                // Closed and opened again while the notice is open.
                QVERIFY(h->close());
                QTRY_VERIFY(!ventanaAyuda());
                QVERIFY(aviso.isVisible());
                QTest::mouseClick(aviso.BB_Ayuda, Qt::LeftButton);
                QVERIFY(ventanaAyuda() && QTest::qWaitForWindowExposed(ventanaAyuda()));
            });
            aviso.ejecutar();
            // The notice is gone; the help is still usable over the entry window.
            TF_Ayuda *h = ventanaAyuda();
            QVERIFY(h);
            QTRY_VERIFY(h->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(h));
            QVERIFY(pulsarEnlace(h));
            visto = true;
        });
        entrada.ejecutar();
        QVERIFY(visto);
        TF_Ayuda *h = ventanaAyuda();
        QVERIFY(h);
        QTRY_VERIFY(h->isVisible());
        QCOMPARE(h->parentWidget(), nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QVERIFY(pulsarBoton(h, h->BB_Atras));
        QVERIFY(h->paginaActual().endsWith(QStringLiteral("/Libros.htm")));
    }

    // A modal window destroyed while open, without being closed first, leaves the
    // help on show.
    void outlivesADestroyedModalWindow()
    {
        auto *w = new Ventana(QStringLiteral("F_PruebaBorrada"));
        QPointer<Ventana> guarda(w);
        alAbrirVentana(QStringLiteral("F_PruebaBorrada"), [](QDialog *d) {
            const auto borrar = qScopeGuard([d] { d->deleteLater(); });
            static_cast<Ventana *>(d)->mostrarAyuda();
            QVERIFY(ventanaAyuda() && QTest::qWaitForWindowExposed(ventanaAyuda()));
            QCOMPARE(ventanaAyuda()->parentWidget(), d);
        });
        w->ejecutar();
        QVERIFY(guarda.isNull());
        QVERIFY(ventanaAyuda());
        QVERIFY(ventanaAyuda()->isVisible());
        QVERIFY(ventanaAyuda()->paginaActual().endsWith(QStringLiteral("/Libros.htm")));
    }
};

QTEST_MAIN(TestAyuda)
#include "tst_ayuda.moc"
