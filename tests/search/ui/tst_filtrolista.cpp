/*
 * Qt tests of the quick filter boxes that narrow the books grid and the element grids as the user
 * types. Each test starts from a fresh catalogue seeded in init with four titles and two topics,
 * then opens the main window through abrir. Keystrokes go into the box, and the checks read the
 * grid's rows, the count labels and the detail fields. Further cases cover how the box works with
 * the read filter, with restoring the general list, with a change of language and with a jump to a
 * title that the box hides.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "kit/CampoFiltro.h"
#include "kit/Dialogs.h"
#include "languages/Idioma.h"
#include "search/FiltroRapido.h"
#include "shell/ui/PanelLibros.h"
#include "shell/ui/U_Main.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace tomeo;

namespace {

// One title row. A non-empty tema fills TEMA and sets HASTEM to "Si".
struct Titulo
{
    int num;
    QString nombre;
    QStringList autores;
    QString tema;
    bool leido;
    QString isbn;
};

// Builds the INSERT from parallel lists of columns and values, which must stay aligned. It adds
// one NOMAUTORn column per author and three columns per suffix, with LEIDO taken from leido.
QString sqlTitulo(const Titulo &t)
{
    QStringList cols{"NUMVOL", "NUMTIT", "NOMTIT", "NOMCONTE", "ISCONTE", "ISTITSEC", "GRUPO", "TEMA", "COLECCION",
                     "CLASIFICACION", "HASTEM", "HASCOL", "HASCLA", "HASGRU", "NUMAUTORES", "ISBN", "F_ALTA"};
    auto q = [](const QString &s) { return QStringLiteral("'%1'").arg(QString(s).replace("'", "''")); };
    QStringList vals{QString::number(t.num), QString::number(t.num), q(t.nombre), q(QString()), q("No"), q("No"),
                     q(QString()), q(t.tema), q(QString()), q(QString()), q(t.tema.isEmpty() ? "No" : "Si"),
                     q("No"), q("No"), q("No"), QString::number(t.autores.size()), q(t.isbn), "'2020-01-01'"};
    for (int i = 0; i < t.autores.size(); ++i) {
        cols << QStringLiteral("NOMAUTOR%1").arg(i + 1);
        vals << q(t.autores[i]);
    }
    for (const char *s : kSufijos) {
        cols << QStringLiteral("HASPARRAF%1").arg(s) << QStringLiteral("LEIDO%1").arg(s) << QStringLiteral("HASNOTAS%1").arg(s);
        vals << q("No") << q(t.leido ? "Si" : "No") << q("No");
    }
    return QStringLiteral("INSERT INTO TITULOS (%1) VALUES (%2)").arg(cols.join(", "), vals.join(", "));
}

// Returns the display text of one column for every row the grid's model holds now. The tests read
// the title names from column 2.
QStringList filas(QTableView *grid, int columna)
{
    QStringList r;
    for (int i = 0; i < grid->model()->rowCount(); ++i)
        r << grid->model()->index(i, columna).data().toString();
    return r;
}

} // namespace

// The quick filter box above the books grid and the element grids, typed into
// as the user does.
class TestFiltroLista : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    Catalogue *m_cat = nullptr;
    std::unique_ptr<TF_Main> m_w;

    // Each test calls this first, so the modules and the window are built only after init has
    // inserted the rows.
    void abrir()
    {
        m_cat->crearModulos();
        m_w = std::make_unique<TF_Main>(*m_cat);
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    }
    CampoFiltro *caja() { return m_w->PanelLib->Filtro_Lib; }
    QTableView *grid() { return m_w->PanelLib->DBGrid_Lib; }

private slots:
    void initTestCase() { ui::setTestMode(true); }
    void init()
    {
        ui::clearShownMessages();
        // Sets both the current language and the texts, so the placeholder starts in Spanish.
        setIdiomaActual(IdiomaCas);
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>(false);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
        // Sets the order of the books grid. The expected lists below come in name order.
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0, ITEMINDEXORDLIB = 2");
        m_cat->DMMain->T_SETTINGS->refresh();
        // Titles 1 and 3 are read. Only title 1 has an ISBN and a topic besides title 2, and
        // titles 3 and 4 share three authors.
        const QList<Titulo> libros = {
            {1, "Cien años de soledad", {"García Márquez"}, "Novela", true, "84-376-0494-7"},
            {2, "El Quijote", {"Cervantes"}, "Novela", false, QString()},
            {3, "Tres autores", {"Ana", "Berta", "Carla"}, QString(), true, QString()},
            {4, "Cuatro autores", {"Ana", "Berta", "Carla", "Dora"}, QString(), false, QString()},
        };
        for (const Titulo &t : libros)
            m_db->exec(sqlTitulo(t));
        // Novela has two titles and Ensayo none, and the topic counters match these two rows.
        m_db->exec("INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA, F_ALTA) VALUES (1, 2, 'Novela', '2020-01-01')");
        m_db->exec("INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA, F_ALTA) VALUES (2, 0, 'Ensayo', '2020-01-01')");
        m_db->exec("UPDATE TEMGEN SET N_TEMAS = 2, N_NUMLASTTEM = 2");
        m_db->exec("UPDATE LIBGEN SET N_VOLUMENES = 4, N_TOTTIT = 4, N_LIBROSLEIDOS = 2, N_LIBROSNOLEIDOS = 2");
    }
    void cleanup()
    {
        m_w.reset();
        m_db.reset();
        aplicarTextosIdioma(IdiomaCas);
    }

    // Typed at once, even before the index is read: the grid, its count and the
    // book's data follow the words; Esc brings the whole list back.
    void typingNarrowsAndEscClears()
    {
        abrir();
        QCOMPARE(caja()->placeholderText(), QString::fromUtf8("Filtrar…"));
        QCOMPARE(grid()->model()->rowCount(), 4);
        caja()->setFocus();
        // Typed at once, without waiting for the index, in mixed case and without accents, yet it
        // must still find "García Márquez". QTRY polls until the grid follows.
        QTest::keyClicks(caja(), "garcia MARQUEZ");
        QTRY_COMPARE(grid()->model()->rowCount(), 1);
        QCOMPARE(filas(grid(), 2), QStringList{QString::fromUtf8("Cien años de soledad")});
        QCOMPARE(m_w->PanelLib->Label_NumLib->text(), QString("En la lista: 1"));
        // The detail field follows the first row left by the filter.
        QCOMPARE(m_w->PanelLib->DatosLib[1]->text(), QString::fromUtf8("García Márquez"));
        QCOMPARE(grid()->currentIndex().row(), 0);

        // Each keystroke narrows or widens at once now the index is there.
        QTest::keyClick(caja(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(caja(), "autores");
        // A single word matches both titles.
        QCOMPARE(filas(grid(), 2), (QStringList{"Cuatro autores", "Tres autores"}));
        QTest::keyClicks(caja(), " dora");
        // A second word narrows the match: only the title that also has Dora stays.
        QCOMPARE(filas(grid(), 2), QStringList{"Cuatro autores"});
        QCOMPARE(m_w->PanelLib->DatosLib[1]->text(), QString("Ana, Berta, Carla, Dora"));
        QTest::keyClick(caja(), Qt::Key_A, Qt::ControlModifier);
        // The ISBN typed without hyphens still finds title 1.
        QTest::keyClicks(caja(), "8437604947");
        QCOMPARE(filas(grid(), 2), QStringList{QString::fromUtf8("Cien años de soledad")});
        QTest::keyClick(caja(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(caja(), "zzz");
        QCOMPARE(grid()->model()->rowCount(), 0);
        QCOMPARE(m_w->PanelLib->Label_NumLib->text(), QString("En la lista: 0"));
        // With no rows left, the details are emptied.
        QVERIFY(m_w->PanelLib->DatosLib[1]->text().isEmpty());

        QTest::keyClick(caja(), Qt::Key_Escape);
        QVERIFY(caja()->text().isEmpty());
        QCOMPARE(grid()->model()->rowCount(), 4);
        QCOMPARE(m_w->PanelLib->Label_NumLib->text(), QString("En la lista: 4"));
        // The down arrow goes on to the list.
        QTest::keyClick(caja(), Qt::Key_Down);
        QVERIFY(grid()->hasFocus());
    }

    // With the read filter on, the box narrows the filter's list; the filter's own
    // line keeps its count, and restoring the general list keeps the words.
    void narrowsTheReadFilter()
    {
        abrir();
        // This test waits for the index first, so the filter applies with no polling.
        QTRY_VERIFY(m_w->PanelLib->filtroRapido()->indice().listo());
        // The first filter button is the read filter: titles 1 and 3.
        QTest::mouseClick(m_w->PanelLib->BtnFiltros[0], Qt::LeftButton);
        QCOMPARE(grid()->model()->rowCount(), 2);
        QTest::keyClicks(caja(), "autores");
        QCOMPARE(filas(grid(), 2), QStringList{"Tres autores"});
        QCOMPARE(m_w->PanelLib->Label_NumLib->text(), QString("En la lista: 1"));
        // The filter's own line keeps counting the read list's 2 titles, not the 1 shown.
        QCOMPARE(m_w->PanelLib->Label_FiltroCuenta->text(), QString::fromUtf8("Han sido encontrados 2 títulos marcados como leídos."));
        QCOMPARE(m_w->listas()->filtroLibros(), FiltroLibros::Leidos);

        // Answers Yes to the question before restoring the general list.
        ui::setNextAnswer(true);
        QTest::mouseClick(m_w->PanelLib->sRestaurarListTit, Qt::LeftButton);
        QVERIFY(m_w->listas()->listaGeneral());
        QCOMPARE(caja()->text(), QString("autores"));
        // The words stay in the box and now narrow the whole list to the two "autores" titles.
        QCOMPARE(filas(grid(), 2), (QStringList{"Cuatro autores", "Tres autores"}));
        QCOMPARE(m_w->PanelLib->Label_NumLib->text(), QString("En la lista: 2"));
    }

    // The element grids narrow by name, with the count of rows shown beside the box.
    void elementGridByName()
    {
        abrir();
        m_w->abrirEntorno(Entorno::Temas);
        PanelElemento &p = *m_w->Paneles[int(ElementKind::Tema)];
        // The count is hidden while the box is empty.
        QVERIFY(p.cuentaFiltro->isHidden());
        p.filtro->setFocus();
        // The capital letters "NOV" still find Novela.
        QTest::keyClicks(p.filtro, "NOV");
        QTRY_COMPARE(p.grid->model()->rowCount(), 1);
        QCOMPARE(filas(p.grid, 2), QStringList{"Novela"});
        QCOMPARE(p.nombre->text(), QString("Novela"));
        QVERIFY(!p.cuentaFiltro->isHidden());
        QCOMPARE(p.cuentaFiltro->text(), QString("1 de 2"));
        // Switching the language translates the placeholder and, at the next change of the text,
        // the count. After Backspace, "NO" still matches only Novela, so it reads "1 of 2".
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(p.filtro->placeholderText(), QString::fromUtf8("Filter…"));
        QTest::keyClick(p.filtro, Qt::Key_Backspace);
        QCOMPARE(p.cuentaFiltro->text(), QString("1 of 2"));
        QTest::keyClick(p.filtro, Qt::Key_Escape);
        QCOMPARE(p.grid->model()->rowCount(), 2);
        QVERIFY(p.cuentaFiltro->isHidden());
    }

    // Going to a title the books box hides empties the box.
    void goToEmptiesTheBox()
    {
        abrir();
        QTRY_VERIFY(m_w->PanelLib->filtroRapido()->indice().listo());
        // The box leaves only "El Quijote", which hides title 1.
        QTest::keyClicks(caja(), "quijote");
        QCOMPARE(grid()->model()->rowCount(), 1);
        m_w->abrirEntorno(Entorno::Temas);
        QVERIFY(m_cat->DMTemColCla->Q_TEMAS->locate("NOMTEMA", "Novela"));
        QVERIFY(m_cat->DMTemColCla->Q_TEMASTITULOS->locate("NOMTIT", QString::fromUtf8("Cien años de soledad")));
        // The jump goes to title 1, which the box hides. The box is emptied so the cursor can land
        // on it, and the grid's row follows the dataset.
        QTest::mouseClick(m_w->Paneles[int(ElementKind::Tema)]->irTitulo, Qt::LeftButton);
        QCOMPARE(m_w->entornoActual(), Entorno::Libros);
        QVERIFY(caja()->text().isEmpty());
        QCOMPARE(grid()->model()->rowCount(), 4);
        QCOMPARE(m_cat->DM_TitAnd_PUIP->Q_TITULOS->fieldByName("NUMTIT").asInteger(), 1);
        QCOMPARE(grid()->currentIndex().row(), m_cat->DM_TitAnd_PUIP->Q_TITULOS->recNo());
    }
};

QTEST_MAIN(TestFiltroLista)
#include "tst_filtrolista.moc"
