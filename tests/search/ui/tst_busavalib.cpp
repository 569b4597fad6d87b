// The advanced-search windows driven as a user would, and the main window's
// state while a search is active in each environment: captions, the show and
// restore buttons, the toolbar's enabling and the restore questions.
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "classification/AltaElementos.h"
#include "kit/CampoNumero.h"
#include "kit/Dialogs.h"
#include "kit/RadioGroup.h"
#include "languages/Idioma.h"
#include "search/BusquedaAvanzada.h"
#include "search/ui/U_BusAvaElem.h"
#include "search/ui/U_BusAvaLib.h"
#include "search/ui/U_ShowBusAva.h"
#include "shell/ui/PanelElemento.h"
#include "shell/ui/PanelLibros.h"
#include "shell/ui/U_Main.h"
#include "statistics/Estadisticas.h"
#include "titles/AltaTitulo.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

using namespace tomeo;

class TestBusAvaLib : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    Catalogue &cat() { return m_db->cat(); }
    Dataset &titulos() { return *cat().DM_TitAnd_PUIP->Q_TITULOS; }
    // Counts the rows of a table by splicing its name into the SQL, so it takes only the table
    // names written in these tests and never user text.
    int filas(const char *tabla) { return m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla))).toInt(); }
    // Reads one column from every record of the dataset by position, in the dataset's current
    // order, so the comparisons below also check the order of the list; an empty dataset gives an
    // empty list.
    static QStringList nombres(Dataset &q, const QString &col)
    {
        QStringList l;
        for (int i = 0; i < q.recordCount(); ++i)
            l << q.valueAt(i, col).toString();
        return l;
    }

private slots:
    void initTestCase()
    {
        // Test mode is switched on before any window exists, so questions and messages are
        // recorded for ui::shownMessages and answered from ui::setNextAnswer instead of waiting
        // for a user.
        ui::setTestMode(true);
        // The catalogue lives for the whole test case and every test function shares its rows, so
        // a test that changed data would change what the later ones expect.
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        Catalogue &c = cat();
        QVERIFY(altaPais(c, QStringLiteral("Argentina")).grabado());
        for (const char *a : {"Borges", "Cortázar"}) {
            DatosAutor d;
            d.nombre = QString::fromUtf8(a);
            d.pais = QStringLiteral("Argentina");
            QVERIFY(altaAutor(c, d).grabado());
        }
        DatosEditorial ed;
        ed.nombre = QStringLiteral("Anagrama");
        QVERIFY(altaEditorial(c, ed).grabado());
        // Each of the four element kinds gets exactly one element named after its abbreviation,
        // which gives every element environment a non-empty list for principalElementos.
        for (TipoElemento t : {TipoElemento::Temas, TipoElemento::Colecciones, TipoElemento::Clasificaciones, TipoElemento::Grupos})
            QVERIFY(altaElemento(c, t, {QStringLiteral("Uno de %1").arg(QLatin1String(descriptor(t).abrev)), {}, {}}).grabado());
        // Four titles: the entry dates run from 15/02/2018 (L'Étranger) to 15/06/2021 (Anatomía),
        // and the prices are 10, 30, 20 and 0. These figures are what the date fields, price
        // fields and result counts below are expected to show.
        const struct
        {
            const char *titulo, *autor;
            QDate alta;
            double precio;
        } libros[] = {{"Banana", "Borges", QDate(2020, 3, 15), 10},
                      {"Anatomía", "Borges", QDate(2021, 6, 15), 30},
                      {"Rayuela", "Cortázar", QDate(2019, 1, 2), 20},
                      {"L'Étranger", "Cortázar", QDate(2018, 2, 15), 0}};
        for (const auto &l : libros) {
            DatosLibro d;
            d.titulo = QString::fromUtf8(l.titulo);
            d.autores = {QString::fromUtf8(l.autor)};
            d.fechaAlta = l.alta;
            d.precio = l.precio;
            d.editorial = QStringLiteral("Anagrama");
            grabarLibro(c, d);
        }
        ActualizacionGeneral(c); // the oldest and newest dates, the cheapest and dearest volume
        // The settings row is changed straight in SQL, so the cached settings table is refreshed
        // next, before any window reads it.
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        cat().DMMain->T_SETTINGS->refresh();
    }
    void init()
    {
        // Recorded messages are cleared before every test function, so each QCOMPARE on
        // shownMessages sees only what that function caused.
        ui::clearShownMessages();
        // Several functions switch to English, and every expectation is written in Spanish, so
        // Spanish is restored before each one.
        aplicarTextosIdioma(IdiomaCas);
    }
    void cleanupTestCase()
    {
        // Spanish is put back before the catalogue is destroyed. Resetting m_db here destroys the
        // catalogue after every window of the tests is gone.
        aplicarTextosIdioma(IdiomaCas);
        m_db.reset();
    }

    // Words: the enabling rules, a search kept among the earlier texts, the list
    // given the search, and hostile words that find only what they say.
    void palabras()
    {
        ListasEntorno listas(cat());
        listas.iniciarOrdenLibros(2);
        listas.cargarTodas();
        // With a search list given, the window changes the books list on success. The later checks
        // of busquedaActiva and of the titles dataset rely on this.
        TF_BusAvaLib w(cat(), &listas);
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Búsqueda avanzada de títulos - Búsqueda por palabras"));
        QCOMPARE(w.Stack_Paneles->currentWidget(), w.Pnl_TituloTexto);
        QVERIFY(!w.BB_Buscar->isEnabled());
        QVERIFY(!w.RG_TitTexFecha->isEnabled());
        // The date range starts at the oldest and newest entry dates, 15/02/2018 and 15/06/2021,
        // which were set by ActualizacionGeneral in initTestCase.
        QCOMPARE(w.DateEdit_TitTexFech1->text(), QString("15/02/2018"));
        QCOMPARE(w.DateEdit_TitTexFech2->text(), QString("15/06/2021"));
        QCOMPARE(w.paginaAyuda(), QString::fromUtf8("TomeoHelpCas.chm::/Buscar libros por palabra.htm"));
        w.Edit_Palabra->setText("ana");
        // Typing a word enables both the search button and the date choice. The date fields stay
        // off until option 1 of that choice is picked.
        QVERIFY(w.BB_Buscar->isEnabled() && w.RG_TitTexFecha->isEnabled());
        QVERIFY(!w.DateEdit_TitTexFech1->isEnabled());
        w.RG_TitTexFecha->button(1)->click();
        QVERIFY(w.DateEdit_TitTexFech1->isEnabled());
        w.BB_Buscar->click();
        QVERIFY(w.buscada());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // With the date range left at its full span, only Banana is expected. Anatomía, which
        // begins with "Ana", is not in the list, so this check also fixes how the match treats
        // that case.
        QCOMPARE(nombres(titulos(), "NOMTIT"), QStringList{"Banana"});
        QVERIFY(listas.busquedaActiva());
        // The searched word is stored as the only earlier text for books, which is what w2 later
        // finds in its combo.
        QCOMPARE(textosAnteriores(m_db->c(), TipoElemento::Libros), QStringList{"ana"});
        QVERIFY(ui::shownMessages().isEmpty());

        // Words that look like SQL, a quote, a percent sign: found as written.
        const int antes = filas("TITULOS");
        // Each hostile text gets a fresh window that shares the same lists. Each search replaces
        // the titles dataset, so the expectation is checked right after each click.
        for (const QString &t : {QString("'; DROP TABLE TITULOS;--"), QString("'"), QString("%"), QString::fromUtf8("L'É")}) {
            TF_BusAvaLib h(cat(), &listas);
            h.Edit_Palabra->setText(t);
            h.BB_Buscar->click();
            QVERIFY2(h.buscada(), qPrintable(t));
            // Only the short texts with a quote are expected to find L'Étranger: "'" (size 1) and
            // "L'É" (size 3). "'; DROP TABLE TITULOS;--" contains a quote but has 24 characters,
            // and "%" has none, so both expect an empty list.
            QCOMPARE(nombres(titulos(), "NOMTIT"), t.contains('\'') && t.size() < 4 ? QStringList{QString::fromUtf8("L'Étranger")} : QStringList{});
        }
        // The row count taken before the loop must be unchanged, so none of the texts above acted
        // as SQL on the table.
        QCOMPARE(filas("TITULOS"), antes);
        QVERIFY(ui::shownMessages().isEmpty());

        // A previous text fills the words; delete one, then all after the question.
        TF_BusAvaLib w2(cat(), &listas);
        // A new window sees the stored "ana", so "delete all" is enabled at once. "Delete one"
        // waits until an earlier text is chosen.
        QVERIFY(w2.BB_BorrarTodo->isEnabled());
        QVERIFY(!w2.BB_Borrar->isEnabled());
        const int i = w2.sDBLookupComboTexAnt->findText("ana");
        QVERIFY(i >= 0);
        w2.sDBLookupComboTexAnt->setCurrentIndex(i);
        // setCurrentIndex does not emit QComboBox::activated, which Qt sends only on user choice,
        // so the signal is emitted by hand to run the window's handler.
        emit w2.sDBLookupComboTexAnt->activated(i);
        QCOMPARE(w2.Edit_Palabra->text(), QString("ana"));
        QVERIFY(w2.BB_Borrar->isEnabled());
        w2.BB_Borrar->click();
        QVERIFY(!textosAnteriores(m_db->c(), TipoElemento::Libros).contains("ana"));
        QVERIFY(w2.Edit_Palabra->text().isEmpty());
        // Answering no to the confirmation must leave the earlier texts in place. The recorded
        // message has the form "caption|text".
        ui::setNextAnswer(false);
        w2.BB_BorrarTodo->click();
        QCOMPARE(ui::shownMessages(), QStringList{QString::fromUtf8("Confirmación de borrado|¿Está seguro de querer BORRAR todo?")});
        QVERIFY(!textosAnteriores(m_db->c(), TipoElemento::Libros).isEmpty());
        ui::setNextAnswer(true);
        w2.BB_BorrarTodo->click();
        QVERIFY(textosAnteriores(m_db->c(), TipoElemento::Libros).isEmpty());
        // Deleting everything also sets the stored count of earlier texts in LIBGEN back to zero.
        QCOMPARE(m_db->scalar("SELECT N_NUMTITBUSAVATEXTOANT FROM LIBGEN").toInt(), 0);
        QVERIFY(!w2.BB_Borrar->isEnabled() && !w2.BB_BorrarTodo->isEnabled());
        w2.BB_Cancelar->click();
        // Cancelling marks the state as cancelled, and no search is recorded.
        QVERIFY(w2.estado().cancelada);
        QVERIFY(!w2.buscada());
    }

    // What the window refuses: the message, the window left open, the field put back.
    void rechazos()
    {
        // Without a search list, the window's refusals can be checked without touching the books
        // list.
        TF_BusAvaLib w(cat(), nullptr);
        const QString hoy = QDate::currentDate().toString("dd/MM/yyyy");
        const QString manana = QDate::currentDate().addDays(1).toString("dd/MM/yyyy");

        // Date range: a later date after today goes back to the newest entry.
        w.RG_CriteriosBus->button(1)->click();
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Búsqueda avanzada de títulos - Búsqueda por fecha"));
        QVERIFY(w.BB_Buscar->isEnabled());
        w.DateEditFecha2->setText(manana);
        w.BB_Buscar->click();
        QCOMPARE(ui::shownMessages(), QStringList{QString::fromUtf8("Fecha no válida|La fecha límite es el día de hoy")});
        // After the refusal, the second date is put back to the newest entry date, and the dialog
        // keeps a zero result, so it stays open.
        QCOMPARE(w.DateEditFecha2->text(), QString("15/06/2021"));
        QVERIFY(!w.buscada() && w.result() == 0);

        // Specific criteria: the choice decides the inputs; no day chosen is refused.
        ui::clearShownMessages();
        // The second specific-date choice stays off until a choice is made in RG_Fecha1.
        QVERIFY(!w.RG_Fecha2->isEnabled());
        w.RG_Fecha1->button(0)->click();
        QVERIFY(w.RG_Fecha2->isEnabled() && !w.BB_Buscar->isEnabled());
        // Option 2 of RG_Fecha2 enables only the day combo and disables the first date field. The
        // first choice keeps index 0.
        w.RG_Fecha2->button(2)->click();
        QCOMPARE(w.RG_Fecha1->itemIndex(), 0);
        QVERIFY(!w.DateEditFecha1->isEnabled());
        QVERIFY(w.ComboBFechaDia->isEnabled() && !w.ComboBFechaMes->isEnabled() && !w.EditFechaAno->isEnabled());
        w.BB_Buscar->click();
        // The refusal uses the window's caption for the current criterion, joined to the reason by
        // "|".
        QCOMPARE(ui::shownMessages(), QStringList{QString::fromUtf8("Búsqueda avanzada de títulos - Búsqueda por fecha|Elija el día que busca.")});
        QVERIFY(!w.buscada());
        ui::clearShownMessages();
        // Option 3 moves the demand to the month, giving the month message instead of the day one.
        w.RG_Fecha2->button(3)->click();
        w.BB_Buscar->click();
        QCOMPARE(ui::shownMessages(), QStringList{QString::fromUtf8("Búsqueda avanzada de títulos - Búsqueda por fecha|Elija el mes que busca.")});

        // Prices: both start at the cheapest and dearest volume; an emptied one is refused.
        ui::clearShownMessages();
        w.RG_CriteriosBus->button(2)->click();
        // The prices start at 10 and 30. The zero price of L'Étranger is not taken as the
        // cheapest.
        QCOMPARE(w.CurrencyBusAvaPrecio1->value(), 10.0);
        QCOMPARE(w.CurrencyBusAvaPrecio2->value(), 30.0);
        w.CurrencyBusAvaPrecio2->clear();
        w.BB_Buscar->click();
        QCOMPARE(ui::shownMessages(),
                 QStringList{QString::fromUtf8("Búsqueda avanzada de títulos - Búsqueda por precio|Escriba el precio inferior y el precio superior.")});
        QVERIFY(!w.buscada());

        // Year of edition: next year is refused and the field shows this year.
        ui::clearShownMessages();
        // Criterion button 7 is the year of edition. The search button waits for a year to be
        // typed.
        w.RG_CriteriosBus->button(7)->click();
        QVERIFY(!w.BB_Buscar->isEnabled());
        w.Edit_AnoEdiccion->setText(QString::number(QDate::currentDate().year() + 1));
        QVERIFY(w.BB_Buscar->isEnabled());
        w.BB_Buscar->click();
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY(ui::shownMessages().first().endsWith(QString::fromUtf8("|El año de edicción límite es el año actual")));
        // A year after the current one is refused, and the field is set back to the current year.
        QCOMPARE(w.Edit_AnoEdiccion->text(), QString::number(QDate::currentDate().year()));

        // Author, editorial: nothing to search until a name is chosen.
        w.RG_CriteriosBus->button(4)->click();
        QVERIFY(!w.BB_Buscar->isEnabled());
        QVERIFY(!w.sDBLookupCom_AutorEditor_Aut->isEnabled());
        // Option 1 of the author choice enables the name combo. The search button turns on only
        // once a name is selected.
        w.RG_AutorEditor_Aut->button(1)->click();
        QVERIFY(w.sDBLookupCom_AutorEditor_Aut->isEnabled());
        w.sDBLookupCom_AutorEditor_Aut->setCurrentIndex(w.sDBLookupCom_AutorEditor_Aut->findText(QString::fromUtf8("Cortázar")));
        QVERIFY(w.BB_Buscar->isEnabled());
        w.RG_AutorEditor_Aut->button(0)->click();
        // Going back to option 0 clears the selected name to index -1 and disables the search
        // again.
        QCOMPARE(w.sDBLookupCom_AutorEditor_Aut->currentIndex(), -1);
        QVERIFY(!w.BB_Buscar->isEnabled());
        Q_UNUSED(hoy);
    }

    // An element window: its criteria by kind, the number of titles typed the
    // wrong way round, and an emptied number refused.
    void ventanaDeElemento()
    {
        // The window's object name is built from the kind. Subjects get three criteria and no
        // nationality panel, so that pointer is null.
        TF_BusAvaElem tem(ElementKind::Tema, cat(), nullptr);
        QCOMPARE(tem.objectName(), QString("TF_BusAvaTem"));
        QCOMPARE(tem.RG_CriteriosBus->count(), 3);
        QVERIFY(!tem.Pnl_Nacionalidad);

        ListasEntorno listas(cat());
        listas.cargarTodas();
        // An author window given the lists, so that a successful search replaces the authors
        // dataset checked below.
        TF_BusAvaElem w(ElementKind::Autor, cat(), &listas);
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Búsqueda avanzada de autores - Búsqueda por palabras"));
        QCOMPARE(w.Label_Banner->text(), QString::fromUtf8(" Búsqueda avanzada de autores "));
        QCOMPARE(w.RG_CriteriosBus->itemText(2), QString("Nacionalidad"));
        w.RG_CriteriosBus->button(3)->click();
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Búsqueda avanzada de autores - Búsqueda por número de títulos"));
        // Both number fields start at 2, since each author in the catalogue has two titles.
        QCOMPARE(w.Edit_NumLibrosMin->text(), QString("2"));
        QCOMPARE(w.Edit_NumLibrosMax->text(), QString("2"));
        w.Edit_NumLibrosMin->clear();
        QVERIFY(!w.BB_Buscar->isEnabled());
        w.BB_Buscar->click(); // disabled: nothing happens
        QVERIFY(!w.buscada());
        // Calling the slot directly runs the checks that the disabled button skipped, and gives
        // exactly one message.
        w.BB_BuscarClick();   // forced: refused with its reason
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY(ui::shownMessages().first().endsWith(QString::fromUtf8("|Escriba el número mínimo y el número máximo.")));
        w.Edit_NumLibrosMin->setText("9");
        w.Edit_NumLibrosMax->setText("1");
        w.BB_Buscar->click();
        QVERIFY(w.buscada());
        // The minimum of 9 and maximum of 1 are stored swapped as 1 and 9. That range takes in
        // both authors, so both names are expected in their list order.
        QCOMPARE(*w.estado().numero1, 1);
        QCOMPARE(*w.estado().numero2, 9);
        QCOMPARE(nombres(*cat().DMTomeo->Q_AUTORES, "NOMAUTOR"), (QStringList{"Borges", QString::fromUtf8("Cortázar")}));

        aplicarTextosIdioma(IdiomaIng);
        // Created after the switch to English, so its title and criteria texts come out in
        // English.
        TF_BusAvaElem edi(ElementKind::Editorial, cat(), nullptr);
        QCOMPARE(edi.windowTitle(), QString("Advanced search of editorials - Search for words"));
        QCOMPARE(edi.RG_CriteriosBus->itemText(3), QString("Number of books"));
    }

    // The result window of a books search.
    void ventanaDeResultado()
    {
        EstadoBusqueda e;
        e.criterio = 2;
        // The prices are given high first. The expected label "Precio inferior:10" shows that
        // construirBusqueda puts the lower one first.
        e.precio1 = 30;
        e.precio2 = 10;
        construirBusqueda(e, QDate::currentDate());
        TF_ShowBusAva w(e, baseResultado(cat(), e), 3);
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Resultado de la búsqueda avanzada de libros"));
        QCOMPARE(w.Label_Criterio->text(), QString("Precio"));
        // Label 0 holds the lower price. Label 2 is hidden because a price search fills only two
        // lines.
        QCOMPARE(w.Label_Etiqueta[0]->text() + w.Label_Valor[0]->text(), QString("Precio inferior:10"));
        QVERIFY(w.Label_Etiqueta[2]->isHidden());
        QCOMPARE(w.Label_Procesados->text(), QString::fromUtf8("Volúmenes procesados:"));
        // Of the 4 volumes processed, 3 have a price between 10 and 30. The one with price 0 is
        // excluded, which gives 3/4 = 75 % found and 1/4 = 25 % excluded.
        QCOMPARE(w.Label_NumProcesados->text(), QString("4"));
        QCOMPARE(w.Label_NumEncontrados->text(), QString("3"));
        QCOMPARE(w.Label_NumExcluidos->text(), QString("1"));
        QCOMPARE(w.Label_PorcEncontrados->text(), QString("75 %"));
        QCOMPARE(w.Label_PorcExcluidos->text(), QString("25 %"));
        // The language is changed while the window is open, so the checks below show that its
        // labels and help page are relabelled in place.
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(w.Label_Procesados->text(), QString("Volumes prosecuted:"));
        QCOMPARE(w.Btn_CloseBusAva->text(), QString("Hide"));
        QCOMPARE(w.paginaAyuda(), QString("TomeoHelpIng.chm::/Result of advanced search of books.htm"));
    }

    // The books environment with a search active: the panel's lines, the show
    // and restore buttons, the toolbar, the restore question.
    void principalLibros()
    {
        TF_Main m(cat());
        // The backup hook is replaced with a lambda that does nothing, so opening the main window
        // runs nothing there.
        m.abrirBackup = [] {};
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        m.abrirEntorno(Entorno::Libros);
        // Banana is made the current title before the search, so the list later restored can be
        // told apart from the current record after restoring.
        QVERIFY(titulos().locate("NOMTIT", "Banana"));
        auto *busAva = m.findChild<QAbstractButton *>("sSBTitBusAva");
        auto *nuevo = m.findChild<QAbstractButton *>("sSBTitNew");
        QVERIFY(busAva && busAva->isEnabled() && nuevo->isEnabled());
        QVERIFY(!m.PanelLib->sShowBusAvaTit->isEnabled());
        // The handler is registered before the click. It drives the modal window by its object
        // name as soon as the window opens, then returns to the test.
        alAbrirVentana("TF_BusAvaLib", [](QDialog *d) {
            auto *w = qobject_cast<TF_BusAvaLib *>(d);
            w->Edit_Palabra->setText("an");
            w->BB_Buscar->click();
        });
        QTest::mouseClick(busAva, Qt::LeftButton);
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
        // "an" is found in Banana and in L'Étranger, but not in Anatomía or Rayuela, so the search
        // reports 2 of 4.
        QCOMPARE(nombres(titulos(), "NOMTIT"), (QStringList{"Banana", QString::fromUtf8("L'Étranger")}));
        QVERIFY(m.listas()->busquedaActiva());
        // While a search is active, the toolbar's advanced-search and new-title buttons are off,
        // and the show and restore buttons in the panel are on.
        QVERIFY(!busAva->isEnabled() && !nuevo->isEnabled());
        QVERIFY(m.PanelLib->sShowBusAvaTit->isEnabled() && m.PanelLib->sRestaurarListTit->isEnabled());
        QVERIFY(!m.PanelLib->Panel_Filtro->isHidden());
        QCOMPARE(m.PanelLib->Label_FiltroActivo->text(), QString::fromUtf8("Búsqueda avanzada de libros está activada."));
        QCOMPARE(m.PanelLib->Label_FiltroCuenta->text(), QString::fromUtf8("Han sido encontrados 2 títulos en la búsqueda."));
        QCOMPARE(m.busqueda(TipoElemento::Libros).texto, QString("an"));

        QString encontrados;
        alAbrirVentana("TF_ShowBusAva", [&encontrados](QDialog *d) {
            auto *w = qobject_cast<TF_ShowBusAva *>(d);
            encontrados = w->Label_NumEncontrados->text() + "/" + w->Label_NumProcesados->text();
            w->Btn_CloseBusAva->click();
        });
        // The result window reports the found and processed counts of the active search, 2 and 4.
        QTest::mouseClick(m.PanelLib->sShowBusAvaTit, Qt::LeftButton);
        QCOMPARE(encontrados, QString("2/4"));

        // L'Étranger is made current so the restore can be shown to keep it.
        QVERIFY(titulos().locate("NOMTIT", QString::fromUtf8("L'Étranger")));
        // Answering no leaves the search active. Only the yes below returns to the general list of
        // all 4 titles.
        ui::setNextAnswer(false);
        QTest::mouseClick(m.PanelLib->sRestaurarListTit, Qt::LeftButton);
        QCOMPARE(ui::shownMessages(), QStringList{QString::fromUtf8("Tomeo|¿Desactivar búsqueda avanzada de libros?\n\nSe perderá la "
                                                                    "búsqueda avanzada actual y\nquedará restaurada la lista general de libros")});
        QVERIFY(m.listas()->busquedaActiva());
        ui::setNextAnswer(true);
        QTest::mouseClick(m.PanelLib->sRestaurarListTit, Qt::LeftButton);
        QVERIFY(m.listas()->listaGeneral());
        QCOMPARE(titulos().recordCount(), 4);
        // After restoring, the current record is still L'Étranger, not the first title of the
        // list.
        QCOMPARE(titulos().fieldByName("NOMTIT").asString(), QString::fromUtf8("L'Étranger"));
        QVERIFY(busAva->isEnabled() && nuevo->isEnabled());
        QVERIFY(!m.PanelLib->sShowBusAvaTit->isEnabled());
    }

    // Each element environment with a search that found rows and one that found
    // none: the panel's lines, the toolbar's enabling, the result window and the
    // deactivate question; restoring keeps the element that was current.
    void principalElementos_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("plural");
        QTest::addColumn<QString>("pluralIng");
        const char *const filas[][2] = {{"temas", "subjects"},   {"colecciones", "collections"}, {"clasificaciones", "classifications"},
                                        {"grupos", "groups"},    {"autores", "authors"},         {"editoriales", "editorials"}};
        // Row k is passed as an int and later cast to ElementKind and used to index Paneles, so
        // the order of these six rows must match those enumerations.
        for (int k = 0; k < 6; ++k)
            QTest::newRow(filas[k][0]) << k << QString(filas[k][0]) << QString(filas[k][1]);
    }
    void principalElementos()
    {
        QFETCH(int, kind);
        QFETCH(QString, plural);
        QFETCH(QString, pluralIng);
        const ElementKind k = static_cast<ElementKind>(kind);
        const DescriptorElemento &d = descriptor(k);
        const QString ab = QLatin1String(d.abrev);
        TF_Main m(cat());
        m.abrirBackup = [] {};
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        // The element's descriptor chooses which main environment to open. The abbreviation in it
        // builds the toolbar buttons' object names.
        m.abrirEntorno(static_cast<Entorno>(d.entorno));
        PanelElemento *p = m.Paneles[kind];
        Dataset &q = *datosElemento(cat(), k).query;
        const QString col = QLatin1String(d.columnaNombre);
        const QStringList todos = nombres(q, col);
        QVERIFY(!todos.isEmpty());
        auto *busAva = m.findChild<QAbstractButton *>("sSB" + ab + "BusAva");
        auto *nuevo = m.findChild<QAbstractButton *>("sSB" + ab + "New");
        auto *imprimir = m.findChild<QAbstractButton *>("sSB" + ab + "Imprimir");
        QVERIFY(busAva && busAva->isEnabled() && nuevo->isEnabled());
        QVERIFY(!p->sShowBusAva->isEnabled() && !p->sDesactivarBusAva->isEnabled());
        // -1 means no search has been made in this environment yet. 1 and 0 below are the found
        // counts.
        QCOMPARE(m.resultadoBusquedaElemento(k), -1);

        // Found: the last element of the list, by its whole name.
        const QString buscado = todos.last();
        alAbrirVentana("TF_BusAva" + ab, [buscado](QDialog *dlg) {
            auto *w = qobject_cast<TF_BusAvaElem *>(dlg);
            w->Edit_Palabra->setText(buscado);
            w->BB_Buscar->click();
        });
        QTest::mouseClick(busAva, Qt::LeftButton);
        QCOMPARE(m.resultadoBusquedaElemento(k), 1);
        QCOMPARE(nombres(q, col), QStringList{buscado});
        QVERIFY(!busAva->isEnabled() && !nuevo->isEnabled());
        // With rows found, printing and the first order option stay on, while the advanced-search
        // and new buttons are off.
        QVERIFY(imprimir->isEnabled());
        QVERIFY(p->orden->button(0)->isEnabled());
        QVERIFY(p->sShowBusAva->isEnabled() && p->sDesactivarBusAva->isEnabled());
        QVERIFY(!p->Panel_Busqueda->isHidden());
        QCOMPARE(p->Label_BusquedaActiva->text(), QString::fromUtf8("Búsqueda avanzada de %1 está activada.").arg(plural));
        QCOMPARE(p->Label_BusquedaCuenta->text(), QString::fromUtf8("Han sido encontrados 1 %1 en la búsqueda.").arg(plural));
        // The panel's lines are relabelled on the language switch while the search stays active.
        // Spanish is restored before the following checks.
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(p->Label_BusquedaActiva->text(), QString("Advanced search of %1 is already active.").arg(pluralIng));
        QCOMPARE(p->Label_BusquedaCuenta->text(), QString("Have been found 1 %1 in search.").arg(pluralIng));
        aplicarTextosIdioma(IdiomaCas);

        QString titulo;
        alAbrirVentana("TF_ShowBusAva", [&titulo](QDialog *dlg) {
            titulo = dlg->windowTitle() + "|" + qobject_cast<TF_ShowBusAva *>(dlg)->Label_NumEncontrados->text();
            // Accepting is enough to close the result window here. Its title and found count were
            // read before that.
            dlg->accept();
        });
        QTest::mouseClick(p->sShowBusAva, Qt::LeftButton);
        QCOMPARE(titulo, QString::fromUtf8("Resultado de la búsqueda avanzada de %1|1").arg(plural));

        ui::setNextAnswer(true);
        QTest::mouseClick(p->sDesactivarBusAva, Qt::LeftButton);
        QCOMPARE(ui::shownMessages(),
                 QStringList{QString::fromUtf8("Tomeo|¿Desactivar búsqueda avanzada de %1?\n\nSe perderá la búsqueda avanzada actual y\n"
                                               "quedará restaurada la lista general de %1")
                                 .arg(plural)});
        QVERIFY(!m.listas()->busquedaElementoActiva(k));
        QCOMPARE(nombres(q, col), todos);
        // Deactivating restores the full list but keeps the found element as the current record.
        QCOMPARE(q.fieldByName(col).asString(), buscado); // on the element of the result
        QVERIFY(busAva->isEnabled() && nuevo->isEnabled());
        QVERIFY(p->Panel_Busqueda->isHidden() && !p->sShowBusAva->isEnabled());

        // Found nothing: every toolbar button and the order choice are off.
        alAbrirVentana("TF_BusAva" + ab, [](QDialog *dlg) {
            auto *w = qobject_cast<TF_BusAvaElem *>(dlg);
            // The hostile text matches no element, so every toolbar button of the environment and
            // the order choice go off.
            w->Edit_Palabra->setText("'; DROP TABLE TITULOS;--");
            w->BB_Buscar->click();
        });
        QTest::mouseClick(busAva, Qt::LeftButton);
        QCOMPARE(m.resultadoBusquedaElemento(k), 0);
        for (QAbstractButton *b : m.findChildren<QAbstractButton *>(QRegularExpression("^sSB" + ab)))
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(!p->orden->button(0)->isEnabled());
        QCOMPARE(p->Label_BusquedaCuenta->text(), QString::fromUtf8("Han sido encontrados 0 %1 en la búsqueda.").arg(plural));
        // The titles table still has its 4 rows after the hostile text.
        QCOMPARE(filas("TITULOS"), 4);
        ui::setNextAnswer(true);
        QTest::mouseClick(p->sDesactivarBusAva, Qt::LeftButton);
        QCOMPARE(nombres(q, col), todos);
        // Deactivating the empty search brings back the full list and turns the order choice and
        // the advanced-search button back on.
        QVERIFY(p->orden->button(0)->isEnabled() && busAva->isEnabled());
    }
};

QTEST_MAIN(TestBusAvaLib)
#include "tst_busavalib.moc"
