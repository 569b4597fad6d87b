/*
 * Qt Test suite for the skin module: the skin table, the aplicarSkin decision, SkinManager
 * applying sheets to the application, and the builder that fills a template's @role placeholders
 * from a palette text. The builder tests feed leerPaletas and construirHoja small texts; other
 * tests read the delivered Skins and Imagenes folders of the build directory. hoja() builds a
 * sheet with a fresh manager, which lets tests compare it with qApp->styleSheet() after apply.
 * Tests that apply a skin end with setActive(false), so no style sheet carries over to the next
 * test.
 */
#include "kit/Skins.h"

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
// Registers Accion so it can be a data column and be compared with QTEST.
Q_DECLARE_METATYPE(DecisionSkin::Accion)

namespace {

// The build copies Skins/ and renders Imagenes/ next to the programs.
QString buildFolder() { return QStringLiteral(TOMEO_BUILD_DIR); }
// Ends with a slash so file names can be appended directly.
QString skinsFolder() { return buildFolder() + QStringLiteral("/Skins/"); }

// Returns an empty string when the file cannot be opened.
QString leer(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(f.readAll()) : QString();
}

// Overwrites the file; true only if it opened and the write reported no error.
bool escribir(const QString &path, const QString &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

// The sheet the program builds for a skin from the delivered Skins folder.
QString hoja(int index)
{
    // A separate manager builds the sheet, so comparing it with the applied sheet checks that
    // apply used the same build.
    SkinManager m;
    m.setFolder(skinsFolder());
    return m.hojaSkin(index);
}

// A window with one of every control the sheets dress, so each selector is parsed
// and each widget polished.
std::unique_ptr<QMainWindow> muestra()
{
    // The window is returned unshown; sheetParses shows it so the sheet is applied to every
    // control.
    auto win = std::make_unique<QMainWindow>();
    win->addToolBar(QStringLiteral("t"))->addAction(QStringLiteral("Nuevo"));
    auto *c = new QWidget;
    auto *l = new QVBoxLayout(c);
    auto *box = new QToolBox;
    box->addItem(new QWidget, QStringLiteral("Libros"));
    l->addWidget(box);
    auto *tabs = new QTabWidget;
    auto *table = new QTableView;
    // The model is parented to the table, so it is deleted with the window.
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
    // A status bar message makes the status bar's rules apply to visible text.
    win->statusBar()->showMessage(QStringLiteral("1.234"));
    return win;
}

} // namespace

class TestSkins : public QObject
{
    Q_OBJECT

private slots:
    // Names, captions and preview files can differ. Index 3 has the name "Office12Style", the
    // caption "Office l2 Style" with a lower-case L, and the preview "Office 12 Style.png".
    void table_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("preview");
        QTest::newRow("first") << 0 << "Ledenets" << "Ledenets" << "Ledenets.png";
        QTest::newRow("caption spaced") << 1 << "NextAlpha" << "Next Alpha" << "Next Alpha.png";
        QTest::newRow("lower-case L") << 3 << "Office12Style" << "Office l2 Style" << "Office 12 Style.png";
        QTest::newRow("name with space") << 6 << "Office2007 Black" << "Office 2007 Black" << "Office 2007 Black.png";
        QTest::newRow("caption unspaced") << 21 << "TheFrog" << "TheFrog" << "The Frog.png";
        QTest::newRow("last") << 23 << "Vista" << "Vista" << "Vista.png";
        // Indices outside the table, -1 and 24, must give empty strings rather than fail.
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
        QCOMPARE(skinFileName(index), name.isEmpty() ? QString() : name + QStringLiteral(".qss"));
        // Each table entry's index field must equal its position.
        for (int i = 0; i < kNumSkins; ++i)
            QCOMPARE(skinTable()[i].index, i);
    }

    // stored is the saved index, showSkins is "S" or "N", and shown is the index in use, or
    // kSkinSinAplicar before anything is applied, or kSkinApagado when skins are off. A negative
    // stored index is repaired to 0 with reparado set. For example, -3 with "S" and 0 shown
    // becomes index 0, which is already shown, so the action is Nada.
    void decision_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("showSkins");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("repaired");
        QTest::addColumn<Accion>("accion");
        QTest::newRow("start") << 5 << "S" << kSkinSinAplicar << 5 << false << Accion::Encender;
        QTest::newRow("negative repaired to 0") << -1 << "S" << kSkinSinAplicar << 0 << true << Accion::Encender;
        QTest::newRow("negative, 0 shown") << -3 << "S" << 0 << 0 << true << Accion::Nada;
        QTest::newRow("same skin not re-applied") << 7 << "S" << 7 << 7 << false << Accion::Nada;
        QTest::newRow("another skin") << 8 << "S" << 7 << 8 << false << Accion::Encender;
        QTest::newRow("N switches off") << 7 << "N" << 3 << 7 << false << Accion::Apagar;
        QTest::newRow("N with the skin shown") << 7 << "N" << 7 << 7 << false << Accion::Apagar;
        QTest::newRow("N at start") << 2 << "N" << kSkinSinAplicar << 2 << false << Accion::Apagar;
        // "N" switches skins off unless they are already off.
        QTest::newRow("N when already off") << 2 << "N" << kSkinApagado << 2 << false << Accion::Nada;
        QTest::newRow("N, index forgotten") << -1 << "N" << 0 << 0 << true << Accion::Apagar;
        QTest::newRow("back on after off") << 0 << "S" << kSkinApagado << 0 << false << Accion::Encender;
    }
    void decision()
    {
        QFETCH(int, stored);
        QFETCH(QString, showSkins);
        QFETCH(int, shown);
        // The decision is pure: it changes neither the application nor any manager.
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
        // Applying the same index twice does nothing the second time.
        QCOMPARE(m.aplicar(12, QStringLiteral("S")).accion, Accion::Encender);
        QCOMPARE(m.current(), 12);
        QCOMPARE(m.aplicar(12, QStringLiteral("S")).accion, Accion::Nada);

        // With "N", the stored index is repaired to 0 but skins are switched off.
        QCOMPARE(m.aplicar(-1, QStringLiteral("N")).accion, Accion::Apagar);
        QCOMPARE(m.current(), kSkinApagado);
        // Switching off empties the sheet and returns to the Fusion style with its standard
        // palette.
        QVERIFY(qApp->styleSheet().isEmpty());
        QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
        QCOMPARE(QApplication::palette(), QApplication::style()->standardPalette());

        // Unticking with no skin chosen stores index 0, so Ledenets comes back.
        const DecisionSkin d = m.aplicar(0, QStringLiteral("S"));
        QCOMPARE(d.accion, Accion::Encender);
        QCOMPARE(m.current(), 0);
        QCOMPARE(skinName(m.current()), QStringLiteral("Ledenets"));
        QCOMPARE(qApp->styleSheet(), hoja(0));
        // The built sheet names its look in a comment, filled from the @skin role.
        QVERIFY(qApp->styleSheet().contains(QLatin1String("Tomeo look \"Ledenets\"")));
        m.setActive(false);
    }

    void applyAndSwitch()
    {
        SkinManager m;
        m.setFolder(skinsFolder());
        // apply returns whether the skin was put on.
        QVERIFY(m.apply(21));
        QCOMPARE(m.current(), 21);
        QCOMPARE(qApp->styleSheet(), hoja(21));
        QVERIFY(qApp->styleSheet().contains(QLatin1String("Tomeo look \"TheFrog\"")));
        m.setActive(false);
        QCOMPARE(m.current(), kSkinApagado);
        QVERIFY(qApp->styleSheet().isEmpty());
        // Reactivating restores the index that was current before switching off.
        m.setActive(true); // the skin selected before
        QCOMPARE(m.current(), 21);
        // An index past the end is refused and leaves the current skin in place.
        QVERIFY(!m.apply(24));
        QCOMPARE(m.current(), 21);

        // With an empty folder there is nothing to build, so apply fails.
        QTemporaryDir empty;
        SkinManager missing;
        missing.setFolder(empty.path());
        QVERIFY(!missing.apply(3));
        QCOMPARE(missing.current(), kSkinSinAplicar);
        // The failing manager leaves the sheet set by the other manager untouched.
        QCOMPARE(qApp->styleSheet(), hoja(21));
        m.setActive(false);
    }

    void sheetParses_data()
    {
        QTest::addColumn<int>("index");
        // One row per skin, tagged with its name.
        for (const SkinInfo &s : skinTable())
            QTest::newRow(s.name) << s.index;
    }
    void sheetParses()
    {
        QFETCH(int, index);
        // Any warning whose text matches the pattern, in any letter case, fails the row.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("parse|stylesheet|style sheet"),
                                                QRegularExpression::CaseInsensitiveOption));
        const QString sheet = hoja(index);
        QVERIFY2(!sheet.isEmpty(), skinTable()[index].name);
        SkinManager m;
        m.setFolder(skinsFolder());
        // The sheet is applied to the whole application before the sample window is built.
        QVERIFY(m.apply(index));
        auto win = muestra();
        win->show();
        QCoreApplication::processEvents();
        // Grabbing forces a full paint, so every control is drawn with the sheet.
        QVERIFY(!win->grab().isNull());
        // The sheet on a single widget too, where a syntax error is reported per object.
        QWidget w;
        w.setStyleSheet(sheet);
        w.ensurePolished();
        // Switches skins off, so the next row starts without a sheet.
        m.setActive(false);
    }

    // Every picture a sheet names is delivered beside it.
    void sheetPictures()
    {
        // Captures the file name after "skin:" up to the closing parenthesis.
        static const QRegularExpression url(QStringLiteral("url\\(skin:([^)]+)\\)"));
        for (const SkinInfo &s : skinTable()) {
            const QString sheet = hoja(s.index);
            for (auto it = url.globalMatch(sheet); it.hasNext();) {
                // Pictures live in the Indicadores subfolder: "url(skin:check-dark.png)" must
                // exist as Skins/Indicadores/check-dark.png.
                const QString file = skinsFolder() + QStringLiteral("Indicadores/") + it.next().captured(1);
                QVERIFY2(QFile::exists(file), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(s.name), file)));
            }
        }
    }

    // Comments and spacing aside, no two looks are the same sheet.
    void sheetsDiffer()
    {
        // Non-greedy matching with dot matching newlines removes each comment, multi-line ones
        // included, on its own.
        static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression space(QStringLiteral("\\s+"));
        QHash<QString, QString> seen;
        for (const SkinInfo &s : skinTable()) {
            QString body = hoja(s.index);
            // Removing comments first keeps the skin name in the look comment from making two
            // sheets differ.
            body.remove(comments).remove(space);
            QVERIFY2(!body.isEmpty(), s.name);
            // The hash maps each normalised body to the first skin that had it, so the message can
            // name both skins.
            QVERIFY2(!seen.contains(body), qPrintable(QStringLiteral("%1 repeats %2").arg(QLatin1String(s.name), seen.value(body))));
            seen.insert(body, QLatin1String(s.name));
        }
    }

    // The delivered palette names every skin of the table and no other, and each
    // gives a value to every role of the template and to none it lacks.
    void paletteComplete()
    {
        // The template and the palette file are read from the delivered Skins folder.
        const QString plantilla = leer(skinsFolder() + QLatin1String(kSkinPlantilla));
        QStringList errores;
        const QHash<QString, PaletaSkin> paletas = leerPaletas(leer(skinsFolder() + QLatin1String(kSkinPaletas)), &errores);
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(QLatin1Char('\n'))));
        QStringList skins;
        for (const SkinInfo &s : skinTable())
            skins << QLatin1String(s.name);
        // Both lists are sorted, so the order of the hash keys does not matter.
        QStringList nombres = paletas.keys();
        skins.sort();
        nombres.sort();
        QCOMPARE(nombres, skins);

        const QStringList roles = rolesPlantilla(plantilla);
        // Every template must at least use the window and skin roles.
        QVERIFY(roles.contains(QStringLiteral("window")) && roles.contains(QStringLiteral("skin")));
        for (auto it = paletas.cbegin(); it != paletas.cend(); ++it) {
            QStringList faltan, sobran;
            // A role the template uses but the skin lacks is missing; a role the skin gives but
            // the template never uses is extra.
            for (const QString &r : roles)
                if (!it->roles.contains(r))
                    faltan << r;
            for (auto r = it->roles.cbegin(); r != it->roles.cend(); ++r)
                if (!roles.contains(r.key()))
                    sobran << r.key();
            QVERIFY2(faltan.isEmpty() && sobran.isEmpty(),
                     qPrintable(QStringLiteral("%1: no value for %2; not in the template: %3")
                                    .arg(it.key(), faltan.join(QLatin1String(", ")), sobran.join(QLatin1String(", ")))));
            // Nothing left for Qt to trip over, in the extra rules either.
            QVERIFY2(!construirHoja(plantilla, *it).contains(QLatin1Char('@')), qPrintable(it.key()));
        }
    }

    // Each row lists the template, a one-skin palette text, the expected sheet, and the roles left
    // without a value.
    void builder_data()
    {
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QString>("paletas"); // one skin
        QTest::addColumn<QString>("hoja");
        QTest::addColumn<QStringList>("sinValor");
        // @textBack must be read as a whole name, not as @text followed by "Back". Spaces around
        // the equals sign and after the value are dropped.
        QTest::newRow("colours, longer name whole") << "a { color: @text; background: @textBack; }"
                                                    << "[S]\ntext = #111\ntextBack   =   #222  \n"
                                                    << "a { color: #111; background: #222; }" << QStringList();
        QTest::newRow("inside a picture name") << "url(skin:check-@marks.png)" << "[S]\nmarks = dark"
                                               << "url(skin:check-dark.png)" << QStringList();
        QTest::newRow("skin name") << "/* Tomeo look \"@skin\" */" << "# note\n\n[Office2007 Blue]\n"
                                   << "/* Tomeo look \"Office2007 Blue\" */" << QStringList();
        // vertical(a, b) becomes a top-to-bottom qlineargradient with x2 0 and y2 1, with stops at
        // 0 and 1.
        QTest::newRow("two colours down") << "b: @g;" << "[S]\ng = vertical(#111, #222)"
                                          << "b: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #111, stop:1 #222);" << QStringList();
        // horizontal gives x2 1 and y2 0; three colours put the middle one at stop 0.5.
        QTest::newRow("three across") << "b: @g;" << "[S]\ng = horizontal(#111,#222 ,  #333)"
                                      << "b: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #111, stop:0.5 #222, stop:1 #333);"
                                      << QStringList();
        // Four colours give the glass look: stops 0, 0.49, 0.5 and 1, which make a sharp edge in
        // the middle.
        QTest::newRow("glass") << "b: @g;" << "[S]\ng = vertical(#111, #222, #333, #444)"
                               << "b: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #111, stop:0.49 #222, stop:0.5 #333, stop:1 #444);"
                               << QStringList();
        // A value already written as a Qt gradient passes through unchanged.
        QTest::newRow("Qt gradient as written") << "b: @g;" << "[S]\ng = qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #111, stop:1 #222)"
                                                << "b: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #111, stop:1 #222);" << QStringList();
        QTest::newRow("declarations or nothing") << "a {\n    @font\n}\nb {\n    @font\n}" << "[S]\nfont = font-weight: bold;"
                                                 << "a {\n    font-weight: bold;\n}\nb {\n    font-weight: bold;\n}" << QStringList();
        // An empty value removes the placeholder but keeps its indentation.
        QTest::newRow("nothing") << "a {\n    color: @c;\n    @more\n}" << "[S]\nc = #1\nmore =\n"
                                 << "a {\n    color: #1;\n    \n}" << QStringList();
        // The indented lines after "extra =" lose their four-space indent and are appended after a
        // blank line. The block ends at the first unindented line, here the "# note" comment.
        QTest::newRow("extra rules after, unindented") << "a { color: @c; }" << "[S]\nextra =\n    /* x */\n    b {\n        color: @c;\n    }\n\n    d {}\n\n# note\nc = #1\n"
                                                       << "a { color: #1; }\n\n/* x */\nb {\n    color: #1;\n}\n\nd {}\n" << QStringList();
        // A role without a value keeps its placeholder and is reported once, although it is used
        // twice.
        QTest::newRow("role without value") << "a { color: @c; border: @d; background: @d; }" << "[S]\nc = #1"
                                            << "a { color: #1; border: @d; background: @d; }" << QStringList{QStringLiteral("d")};
    }
    void builder()
    {
        QFETCH(QString, plantilla);
        QFETCH(QString, paletas);
        QFETCH(QStringList, sinValor);
        QStringList errores;
        const QHash<QString, PaletaSkin> leidas = leerPaletas(paletas, &errores);
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(QLatin1Char('\n'))));
        QCOMPARE(leidas.size(), 1);
        QStringList faltan;
        // The built sheet is compared with the row's "hoja" column.
        QTEST(construirHoja(plantilla, *leidas.cbegin(), &faltan), "hoja");
        QCOMPARE(faltan, sinValor);
        QStringList sinPaleta;
        for (const QString &r : rolesPlantilla(plantilla))
            if (!leidas.cbegin()->roles.contains(r))
                sinPaleta << r;
        // The roles reported as missing must be exactly the template roles the palette lacks.
        QCOMPARE(sinPaleta, sinValor);
    }

    // Each text holds exactly one fault, and the column gives its line number, counted from 1 with
    // blank lines included.
    void paletteErrors_data()
    {
        QTest::addColumn<QString>("paletas");
        QTest::addColumn<int>("linea"); // of the one fault
        QTest::newRow("role before any skin") << "text = #111\n[S]\n" << 1;
        QTest::newRow("a rule where a role goes") << "[S]\nQGroupBox { color: red; }\n" << 2;
        QTest::newRow("role twice") << "[S]\na = 1\nb = 2\na = 3\n" << 4;
        QTest::newRow("skin twice") << "[S]\n[T]\n[S]\n" << 3;
        QTest::newRow("a gradient of one colour") << "[S]\n\ng = vertical(#111)\n" << 3;
        QTest::newRow("a gradient of five") << "[S]\ng = horizontal(#1, #2, #3, #4, #5)\n" << 2;
        QTest::newRow("rules on the extra line") << "[S]\nextra = b {}\n" << 2;
        QTest::newRow("not a role name") << "[S]\nmenu-bar = #111\n" << 2;
    }
    void paletteErrors()
    {
        QFETCH(QString, paletas);
        QFETCH(int, linea);
        QStringList errores;
        leerPaletas(paletas, &errores);
        QCOMPARE(errores.size(), 1);
        // The message must name the line as " line N:".
        QVERIFY2(errores[0].contains(QStringLiteral(" line %1:").arg(linea)), qPrintable(errores[0]));
    }

    // A skin whose sheet cannot be built is not shown, and the reason is told.
    void applyBuilt_data()
    {
        // A null string means the file is not written at all, which differs from an empty file.
        QTest::addColumn<QString>("plantilla"); // null: no such file
        QTest::addColumn<QString>("paletas");
        // An empty hoja means apply must fail; otherwise it is the sheet the application must end
        // up with.
        QTest::addColumn<QString>("hoja");      // shown; empty: apply fails
        QTest::addColumn<QString>("aviso");
        QTest::newRow("built") << "QWidget { color: @text; }" << "[Ledenets]\ntext = #123456\n"
                               << "QWidget { color: #123456; }" << QString();
        QTest::newRow("no palette file") << "QWidget { color: @text; }" << QString() << QString() << "cannot read";
        QTest::newRow("no template file") << QString() << "[Ledenets]\ntext = #123456\n" << QString() << "cannot read";
        QTest::newRow("skin not in the palette") << "QWidget { color: @text; }" << "[Neutral1]\ntext = #123456\n" << QString()
                                                 << "no palette for Ledenets";
        QTest::newRow("role without value") << "QWidget { color: @text; background: @window; }" << "[Ledenets]\ntext = #123456\n"
                                            << QString() << "no value for window";
    }
    void applyBuilt()
    {
        QFETCH(QString, plantilla);
        QFETCH(QString, paletas);
        QFETCH(QString, hoja);
        QFETCH(QString, aviso);
        QTemporaryDir dir;
        if (!plantilla.isNull())
            QVERIFY(escribir(dir.filePath(QLatin1String(kSkinPlantilla)), plantilla));
        if (!paletas.isNull())
            QVERIFY(escribir(dir.filePath(QLatin1String(kSkinPaletas)), paletas));
        // The expected warning is matched as literal text, and the test fails if it is not
        // emitted.
        if (!aviso.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(aviso)));
        SkinManager m;
        m.setFolder(dir.path());
        QCOMPARE(m.apply(0), !hoja.isEmpty());
        // On failure, the current index stays kSkinSinAplicar; on success it is 0, the index
        // applied.
        QCOMPARE(m.current(), hoja.isEmpty() ? kSkinSinAplicar : 0);
        // On failure, the application sheet stays empty, because the previous test switched skins
        // off.
        QCOMPARE(qApp->styleSheet(), hoja);
        m.setActive(false);
    }

    void previewsBuilt()
    {
        // Previews are rendered into Imagenes, plus one extra picture for the no-skin choice.
        const QString folder = buildFolder() + QStringLiteral("/Imagenes/");
        QStringList names{previewSinSkin()};
        for (const SkinInfo &s : skinTable())
            names << QLatin1String(s.preview);
        QSet<QByteArray> pictures;
        for (const QString &n : names) {
            QImage img(folder + n);
            QVERIFY2(!img.isNull(), qPrintable(folder + n));
            // Each preview must be larger than 300 by 200 pixels.
            QVERIFY(img.width() > 300 && img.height() > 200);
            // The raw pixel bytes serve as a fingerprint: two previews with identical bytes are
            // duplicates.
            QByteArray bytes(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes());
            QVERIFY2(!pictures.contains(bytes), qPrintable(n + QStringLiteral(" looks like another preview")));
            pictures.insert(bytes);
        }
    }
};

// QTEST_MAIN creates the QApplication that widgets and style sheets need.
QTEST_MAIN(TestSkins)
#include "tst_skins.moc"
