/*
 * Checks that the texts Qt draws itself (the captions of standard message-box buttons and the
 * entries of a line edit's context menu) change with aplicarTextosIdioma, and that a box already
 * open follows the change too. It also checks that a folder without Qt's translation files still
 * leaves the program in Castilian, with Qt's English captions. The helpers build a new widget on
 * each call, so they read the texts the current language gives. cleanup clears the folder and sets
 * Castilian again, so each test starts from the same state.
 */
#include "languages/Idioma.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;

namespace {

// Builds a box holding only the asked-for button and returns its caption as the current language
// gives it, for example "&Sí" in Castilian for QMessageBox::Yes.
QString boton(QMessageBox::StandardButton b)
{
    QMessageBox box;
    box.setStandardButtons(b);
    return box.button(b)->text();
}

QString primeraAccionMenuEdicion()
{
    QLineEdit e;
    std::unique_ptr<QMenu> m(e.createStandardContextMenu());
    // An empty action list gives value(0) == nullptr, so an empty menu returns an empty string.
    return m->actions().value(0) ? m->actions().value(0)->text() : QString();
}

} // namespace

// Qt's own texts (standard buttons of boxes, edit menus) follow the interface language.
class TestTextosQt : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Drops the temporary folder set by sinFicherosDeQt before Castilian is applied again.
        setCarpetaTextosQt(QString());
        aplicarTextosIdioma(IdiomaCas);
    }

    void siguenAlIdioma()
    {
        QVERIFY2(QFileInfo::exists(QDir(carpetaTextosQt()).filePath("qtbase_es.qm")),
                 "qtbase_es.qm is missing: the install step installs qt6-translations-l10n");
        aplicarTextosIdioma(IdiomaCas);
        QCOMPARE(boton(QMessageBox::Yes), QString::fromUtf8("&Sí"));
        QCOMPARE(boton(QMessageBox::No), QStringLiteral("&No"));
        QCOMPARE(boton(QMessageBox::Ok), QStringLiteral("Aceptar"));
        QCOMPARE(boton(QMessageBox::Cancel), QStringLiteral("Cancelar"));
        QVERIFY2(primeraAccionMenuEdicion().startsWith("&Deshacer"), qPrintable(primeraAccionMenuEdicion()));

        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(boton(QMessageBox::Yes), QStringLiteral("&Yes"));
        QCOMPARE(boton(QMessageBox::Ok), QStringLiteral("OK"));
        QVERIFY2(primeraAccionMenuEdicion().startsWith("&Undo"), qPrintable(primeraAccionMenuEdicion()));

        // A box already open follows the switch.
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        aplicarTextosIdioma(IdiomaCas);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QString::fromUtf8("&Sí"));
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
    }

    // Without Qt's files the program runs on, in Castilian with Qt's English buttons.
    void sinFicherosDeQt()
    {
        QTemporaryDir vacia;
        setCarpetaTextosQt(vacia.path());
        // Marks the warning as expected, so the test does not report it as unexpected output.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Qt's Castilian texts not found"));
        QCOMPARE(aplicarTextosIdioma(IdiomaCas), int(IdiomaCas));
        QCOMPARE(idiomaActual(), int(IdiomaCas));
        QCOMPARE(boton(QMessageBox::Yes), QStringLiteral("&Yes"));
    }
};

QTEST_MAIN(TestTextosQt)
#include "tst_textosqt.moc"
