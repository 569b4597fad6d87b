/*
 * Tests the skin table and the switching of skins. It checks each index's name, caption, preview
 * picture and .qss file, and the decision aplicarSkin takes from a stored index, the show-skins
 * flag and the skin on show. It also checks SkinManager setting the application-wide sheet. Then
 * it checks the delivered Skins folder: every sheet parses without warnings on a sample window,
 * every skin: picture a sheet names exists under Indicadores, no two sheets match once comments
 * and white space are removed, and every preview under Imagenes loads, is big enough and differs
 * from the rest. Tests that apply a sheet end with setActive(false) so the next test starts
 * unstyled.
 */
#include "shell/Skins.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolBox>
#include <QVBoxLayout>
#include <QtTest>

using namespace tomeo;

using Accion = DecisionSkin::Accion;
// Registers Accion with the meta-type system so it can be a QTest data column and be compared by
// QTEST.
Q_DECLARE_METATYPE(DecisionSkin::Accion)

namespace {

// The build copies Skins/ and renders Imagenes/ next to the programs.
QString buildFolder() { return QStringLiteral(TOMEO_BUILD_DIR); }
// The trailing slash lets file names be appended directly.
QString skinsFolder() { return buildFolder() + QStringLiteral("/Skins/"); }

// An unreadable or missing file gives an empty string, so a comparison against it fails rather
// than the helper.
QString leer(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(f.readAll()) : QString();
}

// A window with one of every control the sheets dress, so each selector is parsed
// and each widget polished.
std::unique_ptr<QMainWindow> muestra()
{
    // Every control is parented through the layouts, the central widget or the toolbar, so the
    // returned window owns them all.
    auto win = std::make_unique<QMainWindow>();
    win->addToolBar(QStringLiteral("t"))->addAction(QStringLiteral("Nuevo"));
    auto *c = new QWidget;
    auto *l = new QVBoxLayout(c);
    auto *box = new QToolBox;
    box->addItem(new QWidget, QStringLiteral("Libros"));
    l->addWidget(box);
    auto *tabs = new QTabWidget;
    auto *table = new QTableView;
    // The model is parented to the table and goes with it. Three rows with alternating colours
    // give the sheets alternate rows to dress.
    table->setModel(new QStandardItemModel(3, 2, table));
    table->setAlternatingRowColors(true);
    tabs->addTab(table, QStringLiteral("Libros"));
    l->addWidget(tabs);
    auto *g = new QGroupBox(QStringLiteral("Orden"));
    auto *gl = new QVBoxLayout(g);
    gl->addWidget(new QRadioButton(QStringLiteral("Por título")));
    gl->addWidget(new QCheckBox(QStringLiteral("Sólo leídos")));
    l->addWidget(g);
    l->addWidget(new QLineEdit(QStringLiteral("Niebla")));
    l->addWidget(new QComboBox);
    l->addWidget(new QSpinBox);
    l->addWidget(new QDateEdit);
    l->addWidget(new QProgressBar);
    l->addWidget(new QPushButton(QStringLiteral("Aplicar")));
    win->setCentralWidget(c);
    // A message in the status bar gives its text part something to style.
    win->statusBar()->showMessage(QStringLiteral("1.234"));
    return win;
}

} // namespace

class TestSkins : public QObject
{
    Q_OBJECT

private slots:
    void table_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("preview");
        // Name, caption and preview are separate columns because they differ for some skins: a
        // space only in the caption, a space only in the file name, or a different character in
        // the caption, which is compared exactly as stored.
        QTest::newRow("first") << 0 << "Ledenets" << "Ledenets" << "Ledenets.png";
        QTest::newRow("caption spaced") << 1 << "NextAlpha" << "Next Alpha" << "Next Alpha.png";
        QTest::newRow("lower-case L") << 3 << "Office12Style" << "Office l2 Style" << "Office 12 Style.png";
        QTest::newRow("name with space") << 6 << "Office2007 Black" << "Office 2007 Black" << "Office 2007 Black.png";
        QTest::newRow("caption unspaced") << 21 << "TheFrog" << "TheFrog" << "The Frog.png";
        QTest::newRow("last") << 23 << "Vista" << "Vista" << "Vista.png";
        // Indices below 0 or past the last entry give an empty name, caption and preview.
        QTest::newRow("negative") << -1 << "" << "" << "";
        QTest::newRow("past the end") << 24 << "" << "" << "";
    }
    void table()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, preview);
        QCOMPARE(skinName(index), name);
        QCOMPARE(skinPreview(index), preview);
        QCOMPARE(skinCaption(index), caption);
        // The file name is the name plus .qss, and a null string when the index is out of range.
        QCOMPARE(skinFileName(index), name.isEmpty() ? QString() : name + QStringLiteral(".qss"));
        // Also checks that the table is in order, with each entry's index equal to its position.
        for (int i = 0; i < kNumSkins; ++i)
            QCOMPARE(skinTable()[i].index, i);
    }

    void decision_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("showSkins");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("repaired");
        QTest::addColumn<Accion>("accion");
        // kSkinSinAplicar stands for no skin applied yet and kSkinApagado for skins switched off.
        // With 'S' and a stored 5 not yet shown, the skin is turned on.
        QTest::newRow("start") << 5 << "S" << kSkinSinAplicar << 5 << false << Accion::Encender;
        // A negative stored index is repaired to 0 and reported as repaired. With nothing applied
        // yet, skin 0 is turned on.
        QTest::newRow("negative repaired to 0") << -1 << "S" << kSkinSinAplicar << 0 << true << Accion::Encender;
        // -3 is repaired to 0, and 0 is already on show, so nothing is done.
        QTest::newRow("negative, 0 shown") << -3 << "S" << 0 << 0 << true << Accion::Nada;
        // Stored 7 with 7 on show gives Nada: the sheet is not applied again.
        QTest::newRow("same skin not re-applied") << 7 << "S" << 7 << 7 << false << Accion::Nada;
        QTest::newRow("another skin") << 8 << "S" << 7 << 8 << false << Accion::Encender;
        // 'N' switches off whatever is on show, and the stored index is kept as it is.
        QTest::newRow("N switches off") << 7 << "N" << 3 << 7 << false << Accion::Apagar;
        QTest::newRow("N with the skin shown") << 7 << "N" << 7 << 7 << false << Accion::Apagar;
        QTest::newRow("N at start") << 2 << "N" << kSkinSinAplicar << 2 << false << Accion::Apagar;
        // 'N' when the shown value is already kSkinApagado needs no action.
        QTest::newRow("N when already off") << 2 << "N" << kSkinApagado << 2 << false << Accion::Nada;
        QTest::newRow("N, index forgotten") << -1 << "N" << 0 << 0 << true << Accion::Apagar;
        QTest::newRow("back on after off") << 0 << "S" << kSkinApagado << 0 << false << Accion::Encender;
    }
    void decision()
    {
        QFETCH(int, stored);
        QFETCH(QString, showSkins);
        QFETCH(int, shown);
        // aplicarSkin only takes values and returns a decision, so these rows need no manager or
        // sheet files.
        const DecisionSkin d = aplicarSkin(stored, showSkins, shown);
        QTEST(d.indice, "index");
        QTEST(d.reparado, "repaired");
        QTEST(d.accion, "accion");
    }

    // Ticking "deactivate", then unticking it with no skin chosen (index 0 written).
    void offThenBackToLedenets()
    {
        SkinManager m;
        m.setFolder(skinsFolder());
        // The first request turns skin 12 on. Asking again for the same skin with 'S' gives Nada,
        // since current is already 12.
        QCOMPARE(m.aplicar(12, QStringLiteral("S")).accion, Accion::Encender);
        QCOMPARE(m.current(), 12);
        QCOMPARE(m.aplicar(12, QStringLiteral("S")).accion, Accion::Nada);

        // Off means no application sheet, the Fusion style and that style's standard palette.
        QCOMPARE(m.aplicar(-1, QStringLiteral("N")).accion, Accion::Apagar);
        QCOMPARE(m.current(), kSkinApagado);
        QVERIFY(qApp->styleSheet().isEmpty());
        QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
        QCOMPARE(QApplication::palette(), QApplication::style()->standardPalette());

        // Unticking the option writes index 0 with 'S', and from the off state that turns the
        // first skin, Ledenets, on.
        const DecisionSkin d = m.aplicar(0, QStringLiteral("S"));
        QCOMPARE(d.accion, Accion::Encender);
        QCOMPARE(m.current(), 0);
        QCOMPARE(skinName(m.current()), QStringLiteral("Ledenets"));
        QCOMPARE(qApp->styleSheet(), leer(skinsFolder() + QStringLiteral("Ledenets.qss")));
        // Clears the application sheet so later tests start without a skin.
        m.setActive(false);
    }

    void applyAndSwitch()
    {
        SkinManager m;
        m.setFolder(skinsFolder());
        // apply returns true once the sheet of skin 21 is read and set.
        QVERIFY(m.apply(21));
        QCOMPARE(m.current(), 21);
        QCOMPARE(qApp->styleSheet(), leer(skinsFolder() + QStringLiteral("TheFrog.qss")));
        m.setActive(false);
        QCOMPARE(m.current(), kSkinApagado);
        QVERIFY(qApp->styleSheet().isEmpty());
        m.setActive(true); // the skin selected before
        QCOMPARE(m.current(), 21);
        // An index past the table is refused, and the skin on show stays 21.
        QVERIFY(!m.apply(24));
        QCOMPARE(m.current(), 21);

        // A manager pointed at an empty folder cannot find the sheet. It stays at kSkinSinAplicar
        // and leaves untouched the application sheet that m set.
        QTemporaryDir empty;
        SkinManager missing;
        missing.setFolder(empty.path());
        QVERIFY(!missing.apply(3));
        QCOMPARE(missing.current(), kSkinSinAplicar);
        QCOMPARE(qApp->styleSheet(), leer(skinsFolder() + QStringLiteral("TheFrog.qss")));
        m.setActive(false);
    }

    void sheetParses_data()
    {
        QTest::addColumn<int>("index");
        for (const SkinInfo &s : skinTable())
            QTest::newRow(s.name) << s.index;
    }
    void sheetParses()
    {
        QFETCH(int, index);
        // Turns any warning mentioning parse or style sheet into a failure of this row, which is
        // how a bad sheet surfaces while widgets are polished.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("parse|stylesheet|style sheet"),
                                                QRegularExpression::CaseInsensitiveOption));
        // One row per skin, so a sheet missing from the build folder fails its own row with its
        // path.
        const QString path = skinsFolder() + skinFileName(index);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        SkinManager m;
        m.setFolder(skinsFolder());
        QVERIFY(m.apply(index));
        // Showing the sample window, processing events and grabbing it make every control polish
        // and paint under the sheet.
        auto win = muestra();
        win->show();
        QCoreApplication::processEvents();
        QVERIFY(!win->grab().isNull());
        // The sheet on a single widget too, where a syntax error is reported per object.
        QWidget w;
        // The same text set on a lone widget and polished at once, so a per-object warning is
        // caught inside this row.
        w.setStyleSheet(leer(path));
        w.ensurePolished();
        m.setActive(false);
    }

    // Every picture a sheet names is delivered beside it.
    void sheetPictures()
    {
        // Captures the file name after skin: up to the closing parenthesis. Each picture is looked
        // for in Indicadores under the skins folder.
        static const QRegularExpression url(QStringLiteral("url\\(skin:([^)]+)\\)"));
        for (const SkinInfo &s : skinTable()) {
            const QString sheet = leer(skinsFolder() + skinFileName(s.index));
            for (auto it = url.globalMatch(sheet); it.hasNext();) {
                const QString file = skinsFolder() + QStringLiteral("Indicadores/") + it.next().captured(1);
                QVERIFY2(QFile::exists(file), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(s.name), file)));
            }
        }
    }

    // Comments and spacing aside, no two looks are the same sheet.
    void sheetsDiffer()
    {
        // The lazy match with DotMatchesEverything removes each comment, including those spanning
        // several lines, without swallowing the text between two comments.
        static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression space(QStringLiteral("\\s+"));
        QHash<QString, QString> seen;
        for (const SkinInfo &s : skinTable()) {
            QString body = leer(skinsFolder() + skinFileName(s.index));
            // After stripping, two sheets that differ only in comments or layout become the same
            // string.
            body.remove(comments).remove(space);
            QVERIFY2(!body.isEmpty(), s.name);
            // seen maps each stripped body to the first skin that had it, so the message names
            // both skins.
            QVERIFY2(!seen.contains(body), qPrintable(QStringLiteral("%1 repeats %2").arg(QLatin1String(s.name), seen.value(body))));
            seen.insert(body, QLatin1String(s.name));
        }
    }

    void previewsBuilt()
    {
        const QString folder = buildFolder() + QStringLiteral("/Imagenes/");
        // The no-skin preview is in the list too, so it must differ from every skin's preview.
        QStringList names{previewSinSkin()};
        for (const SkinInfo &s : skinTable())
            names << QLatin1String(s.preview);
        QSet<QByteArray> pictures;
        for (const QString &n : names) {
            QImage img(folder + n);
            QVERIFY2(!img.isNull(), qPrintable(folder + n));
            // Each preview must be more than 300 pixels wide and 200 high.
            QVERIFY(img.width() > 300 && img.height() > 200);
            // Compares the raw pixel bytes, so two previews that are identical pixel for pixel
            // count as the same even when their files differ.
            QByteArray bytes(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes());
            QVERIFY2(!pictures.contains(bytes), qPrintable(n + QStringLiteral(" looks like another preview")));
            pictures.insert(bytes);
        }
    }
};

// QTEST_MAIN makes a QApplication, needed for styles, sheets and widgets.
QTEST_MAIN(TestSkins)
#include "tst_skins.moc"
