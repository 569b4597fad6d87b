// The complete-data windows of a book, an author and an editorial: the current
// row of the main window's list in both languages, the walk through that list,
// the links, and the toolbar buttons that open them.
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "kit/Dialogs.h"
#include "kit/VentanaBase.h"
#include "languages/Idioma.h"
#include "shell/ui/PanelElemento.h"
#include "shell/ui/U_Main.h"
#include "statistics/ui/U_FullInfoAut.h"
#include "statistics/ui/U_FullInfoEdi.h"
#include "statistics/ui/U_FullInfoLib.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace tomeo;

namespace {

// Wraps a text as an SQL literal, doubling each single quote: O'Hara becomes 'O''Hara'.
QString q(const QString &s) { return QStringLiteral("'%1'").arg(QString(s).replace("'", "''")); }

// A TITULOS row: the required columns, the per-language flags in both languages,
// then `extra` (column -> SQL literal).
QString sqlTitulo(int num, const QString &nombre, const QStringList &autores, const QList<QPair<QString, QString>> &extra = {})
{
    // Default values for the columns every title row gets. Their order sets the column order of
    // the INSERT, and `extra` can override any of them.
    QList<QPair<QString, QString>> filas{{"NUMVOL", QString::number(num)}, {"NUMTIT", QString::number(num)}, {"NOMTIT", q(nombre)},
                                         {"NOMCONTE", q("")}, {"ISCONTE", q("No")}, {"ISTITSEC", q("No")}, {"GRUPO", q("")},
                                         {"TEMA", q("")}, {"COLECCION", q("")}, {"CLASIFICACION", q("")}, {"HASTEM", q("No")},
                                         {"HASCOL", q("No")}, {"HASCLA", q("No")}, {"HASGRU", q("No")},
                                         {"NUMAUTORES", QString::number(autores.size())}, {"NUMSUBTIT", "0"},
                                         {"F_ALTA", "'2020-01-01'"}};
    // One NOMAUTORn column per entry, empty names included. For {"Borges", "", "Ocampo"} this
    // gives NOMAUTOR1 'Borges', NOMAUTOR2 '' and NOMAUTOR3 'Ocampo', while NUMAUTORES above says
    // 3.
    for (int i = 0; i < autores.size(); ++i)
        filas.append({QStringLiteral("NOMAUTOR%1").arg(i + 1), q(autores[i])});
    // Seven language suffixes times three flag prefixes: 21 columns such as HASPARRAFCAS or
    // LEIDOING, each 'No'.
    for (const char *s : {"CAS", "CAT", "ING", "FRA", "ALE", "ITA", "POR"})
        for (const char *f : {"HASPARRAF", "LEIDO", "HASNOTAS"})
            filas.append({QLatin1String(f) + QLatin1String(s), q("No")});
    // cols and vals stay parallel: the value at index i belongs to the column at index i.
    QStringList cols, vals;
    for (const auto &f : filas + extra) {
        // A linear search by column name. A column already seen keeps its position and only takes
        // the later value, so an override never adds a duplicate column.
        const qsizetype i = cols.indexOf(f.first);
        if (i >= 0) {
            vals[i] = f.second; // a value given in `extra` replaces the default
        } else {
            cols << f.first;
            vals << f.second;
        }
    }
    // The values are already SQL literals (quoted text or bare numbers and dates), so they are
    // joined as they are.
    return QStringLiteral("INSERT INTO TITULOS (%1) VALUES (%2)").arg(cols.join(", "), vals.join(", "));
}

// Closes an active dataset before opening it again, so it re-reads the rows inserted since it was
// last opened. It returns the same pointer so the accessors below can chain it.
Dataset *abierta(Dataset *d)
{
    if (d->isActive())
        d->close();
    d->open();
    return d;
}

} // namespace

// All slots share one test catalogue built in initTestCase. Each test locates its own starting
// row, because earlier tests leave the shared datasets on other rows.
class TestFullInfo : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    Catalogue &cat() { return m_db->cat(); }
    // Each call reopens the list, so a test sees every row inserted so far.
    Dataset *libros() { return abierta(cat().DM_TitAnd_PUIP->Q_TITULOS); }
    Dataset *autores() { return abierta(cat().DMTomeo->Aut.query); }
    Dataset *editoriales() { return abierta(cat().DMTomeo->Edi.query); }

private slots:
    void initTestCase()
    {
        // Switched on before the catalogue and any window are built. The messages later read
        // through ui::shownMessages are cleared per test in init.
        ui::setTestMode(true);
        m_db = std::make_unique<test::CatalogoPrueba>();
        // A failed catalogue stops initTestCase with the catalogue's own error text, so no test
        // runs on a broken database.
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // Three books (general list by title: Artificios, Ficciones, Obras), their authors and an editorial.
        m_db->exec(sqlTitulo(1, "Ficciones", {"Borges", "Bioy Casares", "Ocampo"},
                             {{"ISBN", q("84-206-1")},
                              {"EDITORIAL", q("Emecé")},
                              {"NUMEDI", "2"},
                              {"ANOEDI", "1956"},
                              {"NOMIDIOMACAS", q("Castellano")},
                              {"NOMIDIOMAING", q("Spanish")},
                              {"PROCEDENCIA", q("Regalo")},
                              {"PRECIO", "12.5"},
                              {"UBICACION", q("Salón")},
                              {"NUMPAGINAS", "203"},
                              {"F_ALTA", "'2020-03-04'"},
                              {"COLECCION", q("Clásicos")},
                              {"F_UCONT", "'2021-05-06'"},
                              {"TEMA", q("Cuentos")},
                              {"CLASIFICACION", q("Narrativa")},
                              {"GRUPO", q("Argentinos")},
                              {"LEIDOCAS", q("Si")},
                              {"LEIDOING", q("Yes")},
                              {"NOMCALIFCAS", q("Muy bueno")},
                              {"NOMCALIFING", q("Very good")},
                              {"F_EMPEZADO", "'2021-01-02'"},
                              {"F_TERMINADO", "'1901-01-01'"},
                              {"HASNOTASCAS", q("Si")},
                              {"HASNOTASING", q("Yes")},
                              {"NOTAS", q("<b>Dos</b> lecturas")},
                              {"HASPARRAFCAS", q("Si")},
                              {"HASPARRAFING", q("Yes")},
                              {"NUMPARRAFOS", "3"}}));
        // Its second author slot empty: only the first author counts.
        m_db->exec(sqlTitulo(2, "Artificios", {"Borges", "", "Ocampo"}));
        // A single author, so NUMAUTORES is 1 and the authors line is just "Borges".
        m_db->exec(sqlTitulo(3, "Obras", {"Borges"}));
        // NUMEROTOTTIT 1234 is expected back as "1.234" in the author window, and F_UCONT
        // '2021-02-03' as "03/02/2021".
        m_db->exec("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR, PAISCAS, PAISING, APCORREOS, "
                   "EMAILAUTOR, WEBAUTOR, ANONAC, ANOFAL, F_ALTA, F_UCONT) VALUES (1, 1234, 7, 'Borges', 'Argentina', "
                   "'Argentina', '123', 'jlb@example.org', '', 1899, 1986, '2020-01-01', '2021-02-03')");
        m_db->exec("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR, PAISCAS, PAISING, WEBAUTOR) "
                   "VALUES (2, 1, 0, 'Ocampo', 'España', 'Spain', 'ocampo.example.org')");
        // The address holds markup, the e-mail is empty and F_UCONT is '1901-01-01'. The editorial
        // test expects the markup shown literally, the e-mail link disabled and F_UCONT shown as
        // empty.
        m_db->exec("INSERT INTO EDITORIALES (NUMEDITOR, NUMEROTOTTIT, NOMEDITOR, PAISCAS, PAISING, CIUDAD, DIRECCION, TELEFONO, "
                   "APCORREOS, CODPOSTAL, EMAILEDITOR, WEBEDITOR, F_ALTA, F_UCONT) VALUES (1, 12, 'Emecé', 'Alemania', "
                   "'Germany', 'Buenos Aires', 'Calle <i>Mayor</i> 1', '555-1234', '45', '1000', '', "
                   "'https://emece.example.org', '2019-12-31', '1901-01-01')");
    }
    // Tests switch to English partway through, so each one starts again from Spanish with no
    // messages left over.
    void init()
    {
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
    }
    void cleanupTestCase()
    {
        // The catalogue is destroyed here, before the application object goes away at the end of
        // QTEST_MAIN.
        m_db.reset();
        aplicarTextosIdioma(IdiomaCas);
    }

    // The book window: every value of the current title, the per-language
    // columns and texts switching with the language, notes as plain text.
    void libroEnAmbosIdiomas()
    {
        Dataset *l = libros();
        QVERIFY(l->locate("NUMTIT", 1));
        // The window is built on the list's current row, the one just located.
        TF_FullInfoLib w(cat(), l);
        w.show();
        QCOMPARE(w.objectName(), QString("F_FullInfoLib"));
        QCOMPARE(w.windowTitle(), QString("Tomeo - Datos completos de libro"));
        QCOMPARE(w.GroupBox_Datos->title(), QString(" Datos completos de libro "));
        QCOMPARE(w.GroupBox_Volumen->title(), QString(" Datos del volumen "));
        QCOMPARE(w.DBText_NOMTIT->text(), QString("Ficciones"));
        // The authors line joins the NOMAUTOR slots with ", ".
        QCOMPARE(w.DBText_Autores->text(), QString("Borges, Bioy Casares, Ocampo"));
        // Keys are column names without a language suffix, so NOMIDIOMA reads NOMIDIOMACAS in
        // Spanish. Dates stored as ISO are shown day first: '2020-03-04' becomes "04/03/2020".
        // F_TERMINADO '1901-01-01' is expected as an empty text.
        const QList<QPair<const char *, QString>> cas{
            {"ISBN", "84-206-1"}, {"EDITORIAL", "Emecé"}, {"NUMEDI", "2"}, {"ANOEDI", "1956"},
            {"NOMIDIOMA", "Castellano"}, {"PROCEDENCIA", "Regalo"}, {"PRECIO", "12.5"}, {"UBICACION", "Salón"},
            {"NUMPAGINAS", "203"}, {"F_ALTA", "04/03/2020"}, {"COLECCION", "Clásicos"}, {"NOMCONTE", ""},
            {"F_UCONT", "06/05/2021"}, {"TEMA", "Cuentos"}, {"CLASIFICACION", "Narrativa"}, {"GRUPO", "Argentinos"},
            {"LEIDO", "Si"}, {"NOMCALIF", "Muy bueno"}, {"F_EMPEZADO", "02/01/2021"}, {"F_TERMINADO", ""},
            {"HASNOTAS", "Si"}, {"HASPARRAF", "Si"}, {"NUMPARRAFOS", "3"}};
        // The column name is the failure message, so a mismatch names the field.
        for (const auto &[col, texto] : cas)
            QVERIFY2(w.valores.value(col)->text() == texto, col);
        QCOMPARE(w.rotulos.value("NOMIDIOMA")->text(), QString("Idioma"));
        QCOMPARE(w.rotulos.value("LEIDO")->text(), QString("Título leído"));
        // The tags come back unchanged because the label is plain text, as the next check
        // requires.
        QCOMPARE(w.DBMemo_NOTAS->text(), QString("<b>Dos</b> lecturas"));
        QCOMPARE(w.DBMemo_NOTAS->textFormat(), Qt::PlainText);
        QCOMPARE(w.sBBPrevious->text(), QString("Anterior"));

        // The same open window is re-texted; it is not rebuilt.
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(w.windowTitle(), QString("Tomeo - Complete data of book"));
        QCOMPARE(w.GroupBox_Datos->title(), QString(" Complete data of book "));
        QCOMPARE(w.GroupBox_Seguimiento->title(), QString("Data of pursuit"));
        // The language-dependent values now read the ING columns. EDITORIAL has only one column,
        // so it stays the same.
        const QList<QPair<const char *, QString>> ing{
            {"NOMIDIOMA", "Spanish"}, {"LEIDO", "Yes"}, {"NOMCALIF", "Very good"}, {"HASNOTAS", "Yes"}, {"HASPARRAF", "Yes"},
            {"EDITORIAL", "Emecé"}};
        for (const auto &[col, texto] : ing)
            QVERIFY2(w.valores.value(col)->text() == texto, col);
        // These label texts are compared exactly as the program spells them.
        const QList<QPair<const char *, QString>> rotulos{
            {"NUMEDI", "Ediction"}, {"ANOEDI", "Year Ediction"}, {"F_ALTA", "Date discharge"}, {"NOMCONTE", "Content in"},
            {"LEIDO", "Read title"}, {"NOMCALIF", "Qualification"}, {"HASPARRAF", "Paragraphs"}};
        for (const auto &[col, texto] : rotulos)
            QVERIFY2(w.rotulos.value(col)->text() == texto, col);
        QCOMPARE(w.sBBNext->text(), QString("Next"));
        QCOMPARE(w.sBtnClose->text(), QString("Exit"));
        // The help page is the English help file plus the window's topic.
        QCOMPARE(w.paginaAyuda(), QString("TomeoHelpIng.chm::/Complete data of book.htm"));
        w.reject();
    }

    // Previous and Next walk the books list itself and stop at its ends; the
    // authors line stops at the first empty slot; the main window does not
    // follow the walk until the window closes, then shows the row reached.
    void libroRecorreLaLista()
    {
        Dataset *l = libros();
        // The three titles inserted in initTestCase.
        QCOMPARE(l->recordCount(), 3);
        // Whatever the list's order, each title with its authors line.
        const QHash<int, QString> lineas{{1, "Borges, Bioy Casares, Ocampo"}, {2, "Borges"}, {3, "Borges"}};
        const auto titulo = [l](int fila) { return l->valueAt(fila, "NOMTIT").toString(); };
        const auto lineaEn = [&](int fila) { return lineas.value(l->valueAt(fila, "NUMTIT").toInt()); };
        // The middle row, so both Previous and Next start enabled.
        l->moveTo(1);
        // Set true to show that opening the window clears it and closing restores it.
        cat().DM_TitAnd_PUIP->mainShown = true;
        // Counts the main window's redraw requests, which must come only once the walk ends.
        QSignalSpy redibujar(cat().DM_TitAnd_PUIP, &TDM_TitAnd_PUIP::titleScrolled);
        {
            TF_FullInfoLib w(cat(), l);
            w.show();
            // While the window is open, the main window no longer counts as shown.
            QVERIFY(!cat().DM_TitAnd_PUIP->mainShown);
            QCOMPARE(w.DBText_NOMTIT->text(), titulo(1));
            QCOMPARE(w.DBText_Autores->text(), lineaEn(1));
            QVERIFY(w.sBBPrevious->isEnabled() && w.sBBNext->isEnabled());
            // From row 1 to row 0, the first row, where Previous turns off.
            w.sBBPrevious->click();
            QCOMPARE(w.DBText_NOMTIT->text(), titulo(0));
            QCOMPARE(w.DBText_Autores->text(), lineaEn(0));
            QVERIFY(!w.sBBPrevious->isEnabled());
            QVERIFY(w.sBBNext->isEnabled());
            // Two steps from row 0 reach row 2, the last row, where Next turns off.
            w.sBBNext->click();
            w.sBBNext->click();
            QCOMPARE(w.DBText_NOMTIT->text(), titulo(2));
            QCOMPARE(w.DBText_Autores->text(), lineaEn(2));
            QVERIFY(!w.sBBNext->isEnabled());
            QVERIFY(w.sBBPrevious->isEnabled());
            QVERIFY(redibujar.isEmpty());
            // The block's end destroys the window before the checks below.
            w.sBtnClose->click();
        }
        // The walk moved the shared list itself, so the list stays on the last row reached.
        QCOMPARE(l->recNo(), 2);
        QVERIFY(cat().DM_TitAnd_PUIP->mainShown);
        // Exactly one redraw, emitted on closing.
        QCOMPARE(redibujar.count(), 1);
        // Cleared so later tests do not start with the main window marked as shown.
        cat().DM_TitAnd_PUIP->mainShown = false;
    }

    // The author window: its values, the country in the interface language,
    // the e-mail link opening "mailto:", a disabled web link when there is none;
    // the walk turns the web link on for the next author.
    void autor()
    {
        Dataset *a = autores();
        QVERIFY(a->locate("NUMAUTOR", 1));
        TF_FullInfoAut w(cat(), a);
        QStringList abiertas;
        // Addresses are collected instead of opened, so the test can check the exact text passed
        // on.
        w.abrirDireccion = [&abiertas](const QString &d) { abiertas << d; };
        w.show();
        QCOMPARE(w.objectName(), QString("F_FullInfoAut"));
        QCOMPARE(w.windowTitle(), QString("Tomeo - Datos completos de autor"));
        QCOMPARE(w.DBText_Nombre->text(), QString("Borges"));
        // The thousands separator in "1.234" follows the Spanish formatting of counts.
        const QList<QPair<const char *, QString>> cas{{"NUMEROTOTTIT", "1.234"}, {"NUMEROTOTBIO", "7"},
                                                      {"F_ALTA", "01/01/2020"},  {"F_UCONT", "03/02/2021"},
                                                      {"ANONAC", "1899"},        {"ANOFAL", "1986"},
                                                      {"PAIS", "Argentina"},     {"APCORREOS", "123"}};
        for (const auto &[col, texto] : cas)
            QVERIFY2(w.valores.value(col)->text() == texto, col);
        QCOMPARE(w.rotulos.value("NUMEROTOTBIO")->text(), QString("Títulos en bibliografía"));
        QCOMPARE(w.Label_EMail->text(), QString("E-Mail"));
        QVERIFY(w.LinkLabel_EMail->isEnabled());
        QVERIFY(!w.LinkLabel_Web->isEnabled());
        QCOMPARE(w.LinkLabel_EMail->direccion(), QString("mailto:jlb@example.org"));
        // Emitting the signal stands in for a click on the link.
        emit w.LinkLabel_EMail->linkActivated(w.LinkLabel_EMail->direccion());
        QCOMPARE(abiertas, QStringList{"mailto:jlb@example.org"});
        QVERIFY(!w.sBBPrevious->isEnabled());

        // Ocampo is the second and last author, so Next turns off.
        w.sBBNext->click();
        QCOMPARE(w.DBText_Nombre->text(), QString("Ocampo"));
        QVERIFY(!w.LinkLabel_EMail->isEnabled());
        QVERIFY(w.LinkLabel_Web->isEnabled());
        QCOMPARE(w.LinkLabel_Web->direccion(), QString("http://ocampo.example.org"));
        QVERIFY(!w.sBBNext->isEnabled());

        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(w.windowTitle(), QString("Tomeo - Complete data of author"));
        QCOMPARE(w.GroupBox_Datos->title(), QString(" Complete data of author "));
        // PAIS now reads PAISING of the current row, which is Ocampo's.
        QCOMPARE(w.valores.value("PAIS")->text(), QString("Spain"));
        const QList<QPair<const char *, QString>> rotulos{{"NUMEROTOTTIT", "Number of Titles"}, {"NUMEROTOTBIO", "Titles Bibliography"},
                                                          {"F_ALTA", "Date Entrance"},      {"F_UCONT", "Last Contact"},
                                                          {"ANONAC", "Born"},               {"ANOFAL", "Dead"},
                                                          {"PAIS", "Country"},              {"APCORREOS", "P.O.Box"}};
        for (const auto &[col, texto] : rotulos)
            QVERIFY2(w.rotulos.value(col)->text() == texto, col);
        QCOMPARE(w.sBBPrevious->text(), QString("Previous"));
        QCOMPARE(w.sBtnAyuda->text(), QString("Help"));
        w.reject();
        // After closing, the author list stays on the row the window walked to.
        QCOMPARE(a->fieldByName("NOMAUTOR").asString(), QString("Ocampo"));
    }

    // The editorial window: its values in both languages, the address shown as
    // typed (never as markup), the web link opening the address as stored.
    void editorial()
    {
        Dataset *e = editoriales();
        // The only editorial, so both walk buttons stay disabled.
        QVERIFY(e->locate("NUMEDITOR", 1));
        TF_FullInfoEdi w(cat(), e);
        QStringList abiertas;
        w.abrirDireccion = [&abiertas](const QString &d) { abiertas << d; };
        w.show();
        QCOMPARE(w.objectName(), QString("F_FullInfoEdi"));
        QCOMPARE(w.windowTitle(), QString("Tomeo - Datos completos de editorial"));
        QCOMPARE(w.DBText_Nombre->text(), QString("Emecé"));
        const QList<QPair<const char *, QString>> cas{
            {"NUMEROTOTTIT", "12"},     {"PAIS", "Alemania"},   {"F_ALTA", "31/12/2019"},
            {"F_UCONT", ""},            {"CIUDAD", "Buenos Aires"}, {"DIRECCION", "Calle <i>Mayor</i> 1"},
            {"TELEFONO", "555-1234"},   {"APCORREOS", "45"},    {"CODPOSTAL", "1000"}};
        for (const auto &[col, texto] : cas)
            QVERIFY2(w.valores.value(col)->text() == texto, col);
        // The address label is plain text, so "<i>" appears as typed.
        QCOMPARE(w.valores.value("DIRECCION")->textFormat(), Qt::PlainText);
        QCOMPARE(w.rotulos.value("CODPOSTAL")->text(), QString("C. Postal"));
        QVERIFY(!w.LinkLabel_EMail->isEnabled());
        QVERIFY(w.LinkLabel_Web->isEnabled());
        emit w.LinkLabel_Web->linkActivated(w.LinkLabel_Web->direccion());
        // An address that already has a scheme is passed on as stored, with no prefix.
        QCOMPARE(abiertas, QStringList{"https://emece.example.org"});
        // One editorial: nowhere to walk.
        QVERIFY(!w.sBBPrevious->isEnabled() && !w.sBBNext->isEnabled());

        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(w.windowTitle(), QString("Tomeo - Complete data of editorial"));
        QCOMPARE(w.GroupBox_Datos->title(), QString(" Complete data of editorial "));
        // PAIS follows the language: PAISCAS "Alemania", PAISING "Germany".
        QCOMPARE(w.valores.value("PAIS")->text(), QString("Germany"));
        const QList<QPair<const char *, QString>> rotulos{
            {"NUMEROTOTTIT", "Total books"}, {"F_ALTA", "Date of discharge"}, {"F_UCONT", "Last contact"},
            {"CIUDAD", "City"},              {"DIRECCION", "Address"},        {"TELEFONO", "Telephone"},
            {"APCORREOS", "P.O. box"},       {"CODPOSTAL", "P. Code"}};
        for (const auto &[col, texto] : rotulos)
            QVERIFY2(w.rotulos.value(col)->text() == texto, col);
        QCOMPARE(w.Label_Web->text(), QString("Web"));
        QCOMPARE(w.sBtnClose->text(), QString("Exit"));
        w.reject();
    }

    // Each toolbar's "Datos completos" opens its window on the environment's
    // current row; the row walked to stays selected after it closes.
    void desdeLasBarras()
    {
        // Settings are written before the main window is built, so it opens without the initial
        // help.
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        // General counters matching the rows inserted in initTestCase: 3 volumes and titles, 2
        // authors, 1 editorial.
        m_db->exec("UPDATE LIBGEN SET N_VOLUMENES = 3, N_TOTTIT = 3");
        m_db->exec("UPDATE AUTGEN SET N_AUTORES = 2");
        m_db->exec("UPDATE EDIGEN SET N_EDITORIALES = 1");
        // Re-reads the settings just changed so the main window sees them.
        cat().DMMain->T_SETTINGS->refresh();
        TF_Main main(cat());
        // The backup step is replaced by a no-op so only the tested windows open.
        main.abrirBackup = [] {};
        main.show();
        // The buttons are clicked only once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        // One case per environment. `inicial` is the key located first. `primero` is the name the
        // window shows on opening. `siguiente` is the name the list holds after closing.
        struct Caso
        {
            Entorno entorno;
            const char *boton, *ventana;
            Dataset *lista;
            const char *clave;
            int inicial;
            const char *columnaNombre, *primero, *siguiente;
        };
        // Books start at NUMTIT 2, "Artificios", and Next reaches "Ficciones" in title order. With
        // one editorial Next is disabled, so both names are "Emecé".
        const Caso casos[] = {
            {Entorno::Libros, "sSBTitDatosCompletos", "F_FullInfoLib", cat().DM_TitAnd_PUIP->Q_TITULOS, "NUMTIT", 2,
             "NOMTIT", "Artificios", "Ficciones"},
            {Entorno::Autores, "sSBAutDatosCompletos", "F_FullInfoAut", datosElemento(cat(), ElementKind::Autor).query,
             "NUMAUTOR", 1, "NOMAUTOR", "Borges", "Ocampo"},
            {Entorno::Editoriales, "sSBEdiDatosCompletos", "F_FullInfoEdi",
             datosElemento(cat(), ElementKind::Editorial).query, "NUMEDITOR", 1, "NOMEDITOR", "Emecé", "Emecé"},
        };
        for (const Caso &c : casos) {
            main.abrirEntorno(c.entorno);
            QVERIFY2(c.lista->locate(c.clave, c.inicial), c.boton);
            // Panels are refreshed after the locate so the toolbar reflects the new current row.
            main.refrescarPaneles();
            auto *b = main.findChild<QAbstractButton *>(QLatin1String(c.boton));
            QVERIFY2(b && b->isEnabled(), c.boton);
            QString visto;
            bool abierta = false;
            // The hook gets the dialog once it opens. It records the shown name, steps once if
            // Next allows it, then closes the window.
            alAbrirVentana(QLatin1String(c.ventana), [&](QDialog *dlg) {
                abierta = true;
                // All three windows share the VentanaDatosCompletos base, so one hook reads the
                // name through datos().
                auto *w = qobject_cast<VentanaDatosCompletos *>(dlg);
                visto = w->datos().valor(c.columnaNombre);
                if (w->sBBNext->isEnabled())
                    w->sBBNext->click();
                w->sBtnClose->click();
            });
            QTest::mouseClick(b, Qt::LeftButton);
            QVERIFY2(abierta, c.ventana);
            QCOMPARE(visto, QString::fromUtf8(c.primero));
            // The list keeps the row reached inside the window.
            QCOMPARE(c.lista->fieldByName(c.columnaNombre).asString(), QString::fromUtf8(c.siguiente));
        }
        // No message may appear during any of the three openings; if one does, all of them are
        // joined into the failure text.
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
    }
};

// Builds the application and runs the private slots in declaration order, which the shared
// database relies on.
QTEST_MAIN(TestFullInfo)
#include "tst_fullinfo.moc"
