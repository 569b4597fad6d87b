#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "kit/CampoTexto.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

using namespace tomeo;

// The kit's limit of a text field: characters counted as the catalogue counts
// them, typing that stops, pasted text cut before the cursor by whole
// characters, control characters by kind of field, and a notice that never blocks.
class TestCampoTexto : public QObject
{
    Q_OBJECT

    static QString u8(const char *s) { return QString::fromUtf8(s); }

private slots:
    // Text inserted (a paste) into a field holding `inicial` with the cursor at `cursor`.
    void insertar_data()
    {
        QTest::addColumn<bool>("memo");
        QTest::addColumn<int>("limite");
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pegado");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<bool>("cortado");
        const QString cara = u8("\xf0\x9f\x98\x80");
        for (bool memo : {false, true}) {
            const QByteArray k = memo ? "memo " : "linea ";
            QTest::newRow(k + "cabe") << memo << 5 << "" << 0 << "abcde" << "abcde" << false;
            QTest::newRow(k + "primeros") << memo << 5 << "" << 0 << "abcdefgh" << "abcde" << true;
            // Seven emoji are fourteen UTF-16 units: five whole ones stay, never half of one.
            QTest::newRow(k + "emoji") << memo << 5 << "" << 0 << cara.repeated(7) << cara.repeated(5) << true;
            QTest::newRow(k + "emoji justo") << memo << 3 << "" << 0 << "a" + cara + "b" << "a" + cara + "b" << false;
            // A combining accent is a character of its own, as the engine counts it.
            QTest::newRow(k + "acento") << memo << 3 << "" << 0 << u8("e\xcc\x81") .repeated(2) << u8("e\xcc\x81" "e") << true;
            // In the middle: the text after the cursor stays, the pasted text is cut.
            QTest::newRow(k + "en medio") << memo << 6 << "abcd" << 2 << "XYZ" << "abXYcd" << true;
            QTest::newRow(k + "lleno") << memo << 4 << "abcd" << 2 << "XYZ" << "abcd" << true;
            QTest::newRow(k + "10000") << memo << 60 << "" << 0 << QString(10000, QLatin1Char('q')) << QString(60, QLatin1Char('q')) << true;
        }
        // A single line: every control character and line break becomes a space.
        QTest::newRow("linea controles") << false << 20 << "" << 0 << u8("a\tb\r\nc\x01" "d\x7f" "e\xe2\x80\xa8" "f")
                                         << "a b  c d e f" << false;
        // Notes keep tabs and line breaks; other controls become a space.
        QTest::newRow("memo controles") << true << 20 << "" << 0 << u8("a\tb\nc\x01" "d\x7f" "e") << u8("a\tb\nc d e") << false;
        QTest::newRow("memo corte con salto") << true << 4 << "" << 0 << u8("ab\ncd") << u8("ab\nc") << true;
    }
    void insertar()
    {
        QFETCH(bool, memo);
        QFETCH(int, limite);
        QFETCH(QString, inicial);
        QFETCH(int, cursor);
        QFETCH(QString, pegado);
        QFETCH(QString, queda);
        QFETCH(bool, cortado);
        QString texto;
        QString aviso;
        int contado = -1; // what a slot of the window connected after the limit saw last
        if (memo) {
            QPlainTextEdit m;
            limitarMemo(&m, limite);
            connect(&m, &QPlainTextEdit::textChanged, this, [&] { contado = int(m.toPlainText().toUcs4().size()); });
            m.setPlainText(inicial);
            QTextCursor c = m.textCursor();
            c.setPosition(cursor);
            m.setTextCursor(c);
            m.insertPlainText(pegado);
            texto = m.toPlainText();
            aviso = avisoCorte(&m);
            QCOMPARE(limiteCampo(&m), limite);
            QCOMPARE(contado, int(queda.toUcs4().size()));
        } else {
            QLineEdit e;
            limitarCampo(&e, limite);
            e.setText(inicial);
            e.setCursorPosition(cursor);
            e.insert(pegado);
            texto = e.text();
            aviso = avisoCorte(&e);
            QCOMPARE(limiteCampo(&e), limite);
            QVERIFY(e.hasAcceptableInput());
        }
        QCOMPARE(texto, queda);
        QCOMPARE(!aviso.isEmpty(), cortado);
        if (cortado)
            QVERIFY(aviso.contains(QString::number(limite)));
    }

    // Typing stops at the limit and says so; emptying the field forgets the notice.
    void tecleo()
    {
        QLineEdit e;
        limitarCampo(&e, 4);
        QTest::keyClicks(&e, "abc");
        QVERIFY(avisoCorte(&e).isEmpty());
        QTest::keyClicks(&e, "defg");
        QCOMPARE(e.text(), QStringLiteral("abcd"));
        QVERIFY(!avisoCorte(&e).isEmpty());
        QTest::keyClick(&e, Qt::Key_Backspace);
        QTest::keyClicks(&e, "Z");
        QCOMPARE(e.text(), QStringLiteral("abcZ"));
        e.clear();
        QVERIFY(avisoCorte(&e).isEmpty());
        // A field with no limit of the kit tells nothing.
        QLineEdit otro;
        QCOMPARE(limiteCampo(&otro), 0);
        QVERIFY(avisoCorte(&otro).isEmpty());
    }

    // The notice of a cut goes beside the field where it covers no button; boxed
    // in by buttons, it still takes no click (the press reaches what is under it).
    void avisoSinTapar_data()
    {
        QTest::addColumn<bool>("rodeado");
        QTest::newRow("sitio libre") << false;
        QTest::newRow("rodeado de botones") << true;
    }
    void avisoSinTapar()
    {
        QFETCH(bool, rodeado);
        QWidget ventana;
        auto *g = new QGridLayout(&ventana);
        auto *e = new QLineEdit(&ventana);
        limitarCampo(e, 10);
        g->addWidget(e, 1, 1);
        QList<QPushButton *> botones;
        const QList<QPoint> sitios = rodeado ? QList<QPoint>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}
                                             : QList<QPoint>{{2, 1}};
        for (const QPoint &p : sitios) {
            botones << new QPushButton(QStringLiteral("Grabar"), &ventana);
            botones.last()->setMinimumSize(rodeado ? 400 : 60, 80);
            g->addWidget(botones.last(), p.x(), p.y());
        }
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        e->setFocus();
        e->insert(QString(40, QLatin1Char('x')));
        QWidget *aviso = nullptr;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->windowType() == Qt::ToolTip)
                aviso = t;
        QVERIFY(aviso);
        const QRect r = aviso->frameGeometry();
        if (!rodeado)
            for (QPushButton *b : std::as_const(botones))
                QVERIFY(!QRect(b->mapToGlobal(QPoint(0, 0)), b->size()).intersects(r));
        // Neither the window system nor Qt hands it a press.
        QVERIFY(aviso->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(QApplication::widgetAt(r.center()) != aviso);
    }

    // A filter runs before the cut: what it drops takes no room.
    void filtro()
    {
        QLineEdit e;
        limitarCampo(&e, 5, [](const QString &s) {
            QString r;
            for (QChar c : s)
                if (c.isDigit())
                    r += c;
            return r;
        });
        e.insert(QStringLiteral("ISBN: 1a2b3c4d5e6f"));
        QCOMPARE(e.text(), QStringLiteral("12345"));
        QVERIFY(!avisoCorte(&e).isEmpty());
        e.clear();
        e.insert(QStringLiteral("x9x"));
        QCOMPARE(e.text(), QStringLiteral("9"));
        QVERIFY(avisoCorte(&e).isEmpty());
    }

    // Widths come from the catalogue; what it cannot tell falls back.
    void anchos()
    {
        test::CatalogoPrueba db(false);
        QVERIFY2(db.ok(), qPrintable(db.error()));
        QCOMPARE(anchoColumna(db.c(), QStringLiteral("TITULOS"), QStringLiteral("NOMTIT"), 1), 60);
        QCOMPARE(anchoColumna(db.c(), QStringLiteral("TITULOS"), QStringLiteral("NOTAS"), 1), 255);
        QCOMPARE(anchoColumna(db.c(), QStringLiteral("TITULOS"), QStringLiteral("NOHAY"), 7), 7);
        QCOMPARE(anchoColumna(db.c(), QStringLiteral("NOHAY"), QStringLiteral("NOMTIT"), 7), 7);
    }
};

QTEST_MAIN(TestCampoTexto)
#include "tst_campotexto.moc"
