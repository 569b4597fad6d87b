// The search windows from the toolbars and the panels of the main window: the
// list jumping at each keystroke in the books and the authors, its order put
// back on Exit, the read filter kept; the ISBN found, not found and found
// outside the active filter; the choice among a title's authors and the
// listing of them.
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "kit/Dialogs.h"
#include "languages/Idioma.h"
#include "search/ui/U_BuscarISBN.h"
#include "search/ui/U_BuscarString.h"
#include "search/ui/U_SeeListAuthors.h"
#include "search/ui/U_SelectTitInAut.h"
#include "shell/ui/PanelLibros.h"
#include "shell/ui/U_Main.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace tomeo;

namespace {

// Wraps a text in single quotes as a SQL literal and doubles each quote inside it, so d'Ors
// becomes 'd''Ors'. The statements below are built by joining strings, and an apostrophe left
// unquoted in a name would break the INSERT.
QString q(const QString &s) { return QStringLiteral("'%1'").arg(QString(s).replace("'", "''")); }

// One title row to seed. Its number serves as both volume and title number, its authors fill the
// numbered author columns in order, and leido sets the read column of every suffix.
struct Libro
{
    int num;
    QString nombre;
    QStringList autores;
    bool leido;
    QString isbn;
};

// Builds one INSERT INTO TITULOS from two parallel lists, one of column names and one of values,
// which must keep the same length and order. The fixed part sets every group flag to "No",
// NUMAUTORES to the author count and NUMSUBTIT to 0. Each author then adds one NOMAUTORn column
// counted from 1, so book 4 gets NOMAUTOR1 to NOMAUTOR3 with Ana, Berta and Carla.
QString sqlTitulo(const Libro &l)
{
    QStringList cols{"NUMVOL", "NUMTIT", "NOMTIT", "NOMCONTE", "ISCONTE", "ISTITSEC", "GRUPO", "TEMA", "COLECCION",
                     "CLASIFICACION", "HASTEM", "HASCOL", "HASCLA", "HASGRU", "NUMAUTORES", "NUMSUBTIT", "ISBN", "F_ALTA"};
    QStringList vals{QString::number(l.num), QString::number(l.num), q(l.nombre), q(""), q("No"), q("No"), q(""), q(""), q(""),
                     q(""), q("No"), q("No"), q("No"), q("No"), QString::number(l.autores.size()), "0", q(l.isbn), "'2020-01-01'"};
    for (int i = 0; i < l.autores.size(); ++i) {
        cols << QStringLiteral("NOMAUTOR%1").arg(i + 1);
        vals << q(l.autores[i]);
    }
    // Three columns for each entry of kSufijos. Only LEIDO follows the book, so a read book is
    // marked read under every suffix.
    for (const char *s : kSufijos) {
        cols << QStringLiteral("HASPARRAF%1").arg(s) << QStringLiteral("LEIDO%1").arg(s) << QStringLiteral("HASNOTAS%1").arg(s);
        vals << q("No") << q(l.leido ? "Si" : "No") << q("No");
    }
    return QStringLiteral("INSERT INTO TITULOS (%1) VALUES (%2)").arg(cols.join(", "), vals.join(", "));
}

// Builds the names "Autor 01" to "Autor 15", padded to two digits so that name order and number
// order agree. The same list seeds title 7 and the authors table, and it is also the listing the
// test expects.
QStringList quinceAutores()
{
    QStringList r;
    for (int i = 1; i <= 15; ++i)
        r << QStringLiteral("Autor %1").arg(i, 2, 10, QLatin1Char('0'));
    return r;
}

// Eight titles shaped for the searches. Two begin with "memorias" in different case. Two share the
// name "Poemas", one with three authors and one with a single author. Titles 6 and 7 carry four
// and fifteen authors for the listing. Only titles 1 and 8 are read, and only those two have an
// ISBN.
const QList<Libro> kLibros = {
    {1, "Memorias de Adriano", {"Yourcenar"}, true, "84-376-0494-X"},
    {2, "MEMORIAS del subsuelo", {"Dostoievski"}, false, ""},
    {3, "Mendel el de los libros", {"Zweig"}, false, ""},
    {4, "Poemas", {"Ana", "Berta", "Carla"}, false, ""},
    {5, "Poemas", {"Berta"}, false, ""},
    {6, "Cuatro autores", {"Ana", "Berta", "Carla", "Dora"}, false, ""},
    {7, "Quince autores", quinceAutores(), false, ""},
    {8, "Ficciones", {"Borges"}, true, "978-84-206-3"},
};

} // namespace

// Drives the main window's search dialogs against a fresh catalogue for each test. Each dialog's
// checks run in a handler registered before the button is clicked, and the results are compared
// once the click returns.
class TestBuscarString : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Points into the catalogue owned by m_db, so it is valid only while m_db lives.
    Catalogue *m_cat = nullptr;
    std::unique_ptr<TF_Main> m_w;

    // The books dataset behind the grid. tituloActual reads the title name of its current record,
    // which is how the tests follow where the search moved.
    Dataset &libros() { return *m_cat->DM_TitAnd_PUIP->Q_TITULOS; }
    QString tituloActual() { return libros().fieldByName("NOMTIT").asString(); }
    // Clicks a toolbar button found by its object name. If the button is missing or disabled, the
    // check fails and reports that name.
    void pulsar(const QString &boton)
    {
        auto *b = m_w->findChild<QAbstractButton *>(boton);
        QVERIFY2(b && b->isEnabled(), qPrintable(boton));
        QTest::mouseClick(b, Qt::LeftButton);
    }

private slots:
    void initTestCase() { ui::setTestMode(true); }
    // Rebuilds everything for each test in this order: settings, eight titles, twenty-six authors,
    // counters, modules and then the window. The rows go in before crearModulos and TF_Main, so
    // the window opens on the seeded data.
    void init()
    {
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>(false);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
        // Books and authors listed by number: the search puts them by name while it is open.
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0, "
                   "ITEMINDEXORDLIB = 0, ITEMINDEXORDAUT = 0");
        // Reloads the settings table so that it sees the UPDATE just run.
        m_cat->DMMain->T_SETTINGS->refresh();
        for (const Libro &l : kLibros)
            m_db->exec(sqlTitulo(l));
        QStringList autores{"Cortázar", "Borges", "Bioy Casares", "Boris Vian", "Yourcenar", "Dostoievski", "Zweig",
                            "Ana", "Berta", "Carla", "Dora"};
        // Eleven named authors plus the fifteen numbered ones, 26 in all. NUMAUTOR follows this
        // list order, so Cortázar is author 1 and the numbers do not follow the names.
        autores += quinceAutores();
        for (int i = 0; i < autores.size(); ++i)
            m_db->exec(QStringLiteral("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR, F_ALTA) "
                                      "VALUES (%1, 1, 0, %2, '2020-01-01')").arg(i + 1).arg(q(autores[i])));
        // Sets both author counters to 26 so they match the rows inserted.
        m_db->exec(QStringLiteral("UPDATE AUTGEN SET N_AUTORES = %1, N_NUMLASTAUT = %1").arg(autores.size()));
        // These counters match kLibros: eight titles, two read (1 and 8) and six not read.
        m_db->exec("UPDATE LIBGEN SET N_VOLUMENES = 8, N_TOTTIT = 8, N_LIBROSLEIDOS = 2, N_LIBROSNOLEIDOS = 6");
        m_cat->crearModulos();
        m_w = std::make_unique<TF_Main>(*m_cat);
        // Replaced by an empty function so the test never runs it.
        m_w->abrirBackup = [] {};
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
        m_w->abrirEntorno(Entorno::Libros);
    }
    // The window is destroyed before the database it points into. The language is reset because
    // one test switches to English.
    void cleanup()
    {
        m_w.reset();
        m_db.reset();
        aplicarTextosIdioma(IdiomaCas);
    }

    // Each keystroke moves the books list to the first title, in name order,
    // that begins with what is typed; Cancel empties the input and stays; Exit
    // puts the order by number back, on the last title found.
    void primerasLetrasEnLibros()
    {
        // In this group, id 0 is the order by number set in init. While the search is open, the
        // test expects id 2.
        QButtonGroup *orden = m_w->PanelLib->sRadioGGridTit;
        QCOMPARE(orden->checkedId(), 0);
        QStringList pasos;
        int ordenAbierta = -1;
        bool nombreOculto = false, cancelarActivo = true, nombreVisible = false;
        QString nombreMostrado, titulo;
        // The handler runs while the dialog is open and pulsar has not yet returned. It only
        // gathers values into locals, and the comparisons come after the click.
        alAbrirVentana("TF_BuscarString", [&](QDialog *d) {
            auto *w = qobject_cast<TF_BuscarString *>(d);
            titulo = w->windowTitle();
            ordenAbierta = orden->checkedId();
            nombreOculto = !w->Panel_DBText->isVisible();
            cancelarActivo = w->BB_Cancelar->isEnabled();
            // Fourteen keystrokes. The first twelve, "memorias de ", leave the cursor on "MEMORIAS
            // del subsuelo". The "a" moves it to "Memorias de Adriano", and the "x" matches
            // nothing, so the cursor stays there.
            for (const QChar c : QStringLiteral("memorias de ax")) {
                QTest::keyClick(w->Edit1, c.toLatin1());
                pasos << tituloActual();
            }
            nombreVisible = w->Panel_DBText->isVisible();
            nombreMostrado = w->DBText1->text();
            // Cancel empties the input and hides the name panel but keeps the current title.
            w->BB_Cancelar->click();
            pasos << w->Edit1->text() + "|" + tituloActual() + "|" + (w->Panel_DBText->isVisible() ? "visible" : "hidden");
            // The cursor is left on "Mendel el de los libros", number 3, so the test can check
            // that Exit keeps it.
            QTest::keyClicks(w->Edit1, "men");
            pasos << tituloActual();
            w->BB_Cerrar->click();
        });
        pulsar("sSBTitBuscar");
        QCOMPARE(titulo, QString::fromUtf8(" Tomeo - Buscar título"));
        QCOMPARE(ordenAbierta, 2);
        QVERIFY(nombreOculto && !cancelarActivo);
        QStringList esperado;
        for (int i = 0; i < 12; ++i) // "memorias de " matches the capitals first
            esperado << "MEMORIAS del subsuelo";
        esperado << "Memorias de Adriano" << "Memorias de Adriano"; // "a", then "x" matches nothing
        esperado << "|Memorias de Adriano|hidden" << "Mendel el de los libros";
        QCOMPARE(pasos, esperado);
        QVERIFY(nombreVisible);
        QCOMPARE(nombreMostrado, QString("Memorias de Adriano"));
        QCOMPARE(orden->checkedId(), 0);
        // After Exit the list is back in number order and still on title 3. The last title found
        // is also kept in a static read through TF_BuscarString.
        QCOMPARE(libros().fieldByName("NUMTIT").asInteger(), 3);
        QCOMPARE(TF_BuscarString::ultimoTituloEncontrado(), 3);
        // The grid's row must follow the dataset's record after the order changes back.
        QCOMPARE(m_w->PanelLib->DBGrid_Lib->currentIndex().row(), libros().recNo());
        QVERIFY(ui::shownMessages().isEmpty());
    }

    // Three small letters in the authors land on the first author by name in any
    // case; Exit puts the order back and keeps that author, with its titles.
    // Closed by the title bar instead, the list stays in name order.
    void primerasLetrasEnAutores()
    {
        m_w->abrirEntorno(Entorno::Autores);
        QButtonGroup *orden = m_w->Paneles[int(ElementKind::Autor)]->orden;
        QCOMPARE(orden->checkedId(), 0);
        Dataset &autores = *m_cat->DMTomeo->Q_AUTORES;
        QStringList pasos;
        QString titulo;
        alAbrirVentana("TF_BuscarString", [&](QDialog *d) {
            auto *w = qobject_cast<TF_BuscarString *>(d);
            titulo = w->windowTitle();
            // Setting the whole text also moves the list. "b" lands on Berta, the first of Berta,
            // Bioy Casares, Borges and Boris Vian by name. "bo" and "bor" land on Borges, and
            // "borx" matches nothing and stays on Borges.
            for (const char *t : {"b", "bo", "bor", "borx"}) {
                w->Edit1->setText(QString::fromLatin1(t));
                pasos << autores.fieldByName("NOMAUTOR").asString();
            }
            w->BB_Cerrar->click();
        });
        // English texts are applied before the window opens, so its title comes out in English.
        aplicarTextosIdioma(IdiomaIng);
        pulsar("sSBAutBuscar");
        QCOMPARE(titulo, QString(" Tomeo - Search author"));
        QCOMPARE(pasos, (QStringList{"Berta", "Borges", "Borges", "Borges"}));
        QCOMPARE(orden->checkedId(), 0);
        QCOMPARE(autores.fieldByName("NOMAUTOR").asString(), QString("Borges"));
        // The titles of the kept author follow it: Borges's only title is Ficciones.
        QCOMPARE(m_cat->DMTomeo->Q_AUTORESTITULOS->fieldByName("NOMTIT").asString(), QString("Ficciones"));

        alAbrirVentana("TF_BuscarString", [&](QDialog *d) {
            auto *w = qobject_cast<TF_BuscarString *>(d);
            w->Edit1->setText("dor");
            // Closing with reject instead of Exit skips restoring the order. The group stays on id
            // 1 and the cursor stays on Dora.
            w->reject();
        });
        pulsar("sSBAutBuscar");
        QCOMPARE(orden->checkedId(), 1);
        QCOMPARE(autores.fieldByName("NOMAUTOR").asString(), QString("Dora"));
    }

    // With the read filter on, the search finds in the read list only.
    void conFiltroDeLeidos()
    {
        // Only titles 1 and 8 are read. "men" matches no read title, so the cursor stays on
        // Adriano, and "fic" moves it to Ficciones.
        m_w->setFiltroLibros(FiltroLibros::Leidos);
        QStringList pasos;
        alAbrirVentana("TF_BuscarString", [&](QDialog *d) {
            auto *w = qobject_cast<TF_BuscarString *>(d);
            for (const char *t : {"mem", "men", "fic"}) {
                w->Edit1->setText(QString::fromLatin1(t));
                pasos << tituloActual();
            }
            w->BB_Cerrar->click();
        });
        pulsar("sSBTitBuscar");
        QCOMPARE(pasos, (QStringList{"Memorias de Adriano", "Memorias de Adriano", "Ficciones"}));
        // The filter still holds its two records after the window closes.
        QCOMPARE(libros().recordCount(), 2);
        QCOMPARE(m_w->listas()->filtroLibros(), FiltroLibros::Leidos);
    }

    // Found in the list (a small x typed as X), not found (hyphens matter), in
    // the catalogue outside the not-read list: Yes twice shows it in the
    // general list; No to the restoring leaves the filter and the cursor.
    void isbn()
    {
        QString encontrado;
        bool etiqueta = false, buscarActivo = true, abiertaTrasNoEncontrado = false;
        alAbrirVentana("TF_BuscarISBN", [&](QDialog *d) {
            auto *w = qobject_cast<TF_BuscarISBN *>(d);
            // Typed with a small x and a trailing "?". The field is expected to end up with
            // "84-376-0494-X", so the x becomes a capital and the "?" never enters.
            QTest::keyClicks(w->Edit1, "84-376-0494-x?");
            w->BB_Buscar->click();
            encontrado = w->Edit1->text() + "|" + w->Label3->text();
            etiqueta = w->Label1->isVisible();
            buscarActivo = w->BB_Buscar->isEnabled();
            // Cancel clears the field for a second search. That search has no hyphens, so it finds
            // nothing, shows the message checked below and leaves the dialog open.
            w->BB_Cancelar->click();
            QTest::keyClicks(w->Edit1, "8437604940X");
            w->BB_Buscar->click();
            abiertaTrasNoEncontrado = w->isVisible();
            w->BB_Salir->click();
        });
        pulsar("sSBTitBuscarISBN");
        QCOMPARE(encontrado, QString("84-376-0494-X|Memorias de Adriano (Yourcenar)"));
        QVERIFY(etiqueta && !buscarActivo && abiertaTrasNoEncontrado);
        QCOMPARE(tituloActual(), QString("Memorias de Adriano"));
        QCOMPARE(ui::shownMessages(), QStringList{"I.S.B.N. no encontrado|El I.S.B.N.: 8437604940X\n" + QString(40, ' ') +
                                                  "\nNo ha sido encontrado"});

        // The question names the active list, here the not-read list, and the book as "Title
        // (Author)".
        const QString pregunta = QString::fromUtf8(
            "Confirmación de libro encontrado |El I.S.B.N.: 978-84-206-3\n\n"
            "no ha sido encontrado en el listado de títulos NO leídos,\npero existe en la base de datos de Tomeo.\n"
            "El libro es: \n\nFicciones (Borges)\n\n¿Quiere que Tomeo desactive la lista actual y\n"
            "seleccione el libro en la lista general de libros?");
        const QString restaurar = QString::fromUtf8(
            "Tomeo|¿Desactivar listado de títulos NO leídos?\n\nQuedará restaurada la lista general de libros");
        // Runs twice, answering No and then Yes to the second question. Each round starts on title
        // 5, which is unread, inside the not-read list.
        for (const bool si : {false, true}) {
            ui::clearShownMessages();
            m_w->setFiltroLibros(FiltroLibros::NoLeidos);
            QVERIFY(libros().locate("NUMTIT", 5));
            // Answers are queued in order. The first Yes accepts the "found elsewhere" question,
            // and the second answer goes to the confirmation to restore the general list.
            ui::setNextAnswer(true);
            ui::setNextAnswer(si);
            alAbrirVentana("TF_BuscarISBN", [&](QDialog *d) {
                auto *w = qobject_cast<TF_BuscarISBN *>(d);
                QTest::keyClicks(w->Edit1, "978-84-206-3");
                w->BB_Buscar->click();
                // A Yes to both closes the dialog by itself, so Exit is clicked only if the dialog
                // is still open.
                if (w->isVisible())
                    w->BB_Salir->click();
            });
            pulsar("sSBTitBuscarISBN");
            QCOMPARE(ui::shownMessages(), (QStringList{pregunta, restaurar}));
            QCOMPARE(m_w->listas()->listaGeneral(), si);
            // With Yes, the general list is on title 8. With No, the filter stays and the cursor
            // goes back to title 5.
            QCOMPARE(libros().fieldByName("NUMTIT").asInteger(), si ? 8 : 5);
        }
    }

    // Go-to-author on a title of three authors asks which one; OK waits for a
    // name; the authors environment opens on it with that very title (two
    // titles share its name). One author goes straight; Cancel goes nowhere.
    void eleccionDeAutor()
    {
        QPushButton *irAutor = m_w->PanelLib->IrALib[int(ElementKind::Autor)];
        // Title 4 has three authors, which makes the choice dialog open.
        QVERIFY(libros().locate("NUMTIT", 4));
        QStringList nombres;
        bool aceptarAntes = true, aceptarDespues = false;
        alAbrirVentana("TF_SelectTitInAut", [&](QDialog *d) {
            auto *w = qobject_cast<TF_SelectTitInAut *>(d);
            for (int i = 0; i < w->sListBox1->count(); ++i)
                nombres << w->sListBox1->item(i)->text();
            aceptarAntes = w->BB_Aceptar->isEnabled();
            // Row 1 is Berta. OK becomes enabled only once a row is chosen.
            w->sListBox1->setCurrentRow(1);
            aceptarDespues = w->BB_Aceptar->isEnabled();
            w->BB_Aceptar->click();
        });
        QTest::mouseClick(irAutor, Qt::LeftButton);
        QCOMPARE(nombres, (QStringList{"Ana", "Berta", "Carla"}));
        QVERIFY(!aceptarAntes && aceptarDespues);
        QCOMPARE(m_w->entornoActual(), Entorno::Autores);
        QCOMPARE(m_cat->DMTomeo->Q_AUTORES->fieldByName("NOMAUTOR").asString(), QString("Berta"));
        Dataset &titulosAutor = *m_cat->DMTomeo->Q_AUTORESTITULOS;
        // Berta has two titles named "Poemas", numbers 4 and 5. The authors' titles must land on
        // number 4, the title the jump started from, and not just on the name.
        QCOMPARE(titulosAutor.fieldByName("NUMTIT").asInteger(), 4);

        // The other "Poemas", of one author: no question, and the right one of the two.
        m_w->abrirEntorno(Entorno::Libros);
        // Title 5 has Berta alone, so there is no question, and the cursor must land on number 5
        // this time.
        QVERIFY(libros().locate("NUMTIT", 5));
        QTest::mouseClick(irAutor, Qt::LeftButton);
        QCOMPARE(m_w->entornoActual(), Entorno::Autores);
        QCOMPARE(titulosAutor.fieldByName("NUMTIT").asInteger(), 5);

        m_w->abrirEntorno(Entorno::Libros);
        QVERIFY(libros().locate("NUMTIT", 6));
        // Title 6 has four authors. Cancel leaves the books environment open and shows no message.
        alAbrirVentana("TF_SelectTitInAut", [](QDialog *d) { qobject_cast<TF_SelectTitInAut *>(d)->SB_Cancelar->click(); });
        QTest::mouseClick(irAutor, Qt::LeftButton);
        QCOMPARE(m_w->entornoActual(), Entorno::Libros);
        QVERIFY(ui::shownMessages().isEmpty());
    }

    // The listing of authors: four and fifteen names and the window's sizes;
    // from the authors environment, the current author among them.
    void listadoDeAutores()
    {
        // Holds what a listing dialog showed when it opened, read before it is closed.
        struct Medidas
        {
            QStringList nombres;
            QString titulo;
            int alto = 0, lista = 0, boton = 0;
        };
        // Registers the handler only. The click that opens the dialog follows each call.
        auto medir = [](Medidas &m) {
            alAbrirVentana("TF_SeeListAuthors", [&m](QDialog *d) {
                auto *w = qobject_cast<TF_SeeListAuthors *>(d);
                for (int i = 0; i < w->sListBox1->count(); ++i)
                    m.nombres << w->sListBox1->item(i)->text();
                m.titulo = w->Label_Titulo->text();
                m.alto = w->height();
                m.lista = w->sListBox1->height();
                m.boton = w->BB_Aceptar->y();
                w->BB_Aceptar->click();
            });
        };
        QVERIFY(libros().locate("NUMTIT", 4));
        // The button is disabled for title 4's three authors, while the clicks below on titles 6
        // and 7 need it enabled.
        QVERIFY(!m_w->PanelLib->sBB_ListAut_Tit->isEnabled()); // three authors
        QVERIFY(libros().locate("NUMTIT", 6));
        Medidas cuatro;
        medir(cuatro);
        QTest::mouseClick(m_w->PanelLib->sBB_ListAut_Tit, Qt::LeftButton);
        QCOMPARE(cuatro.nombres, (QStringList{"Ana", "Berta", "Carla", "Dora"}));
        QCOMPARE(cuatro.titulo, QString("Cuatro autores (4)"));
        // The window and the list grow with the names. Fifteen names instead of four make the
        // height 487 instead of 267, and the list and the button move by the same 220 pixels,
        // which is 20 for each of the 11 extra names.
        QCOMPARE((QList<int>{cuatro.alto, cuatro.lista, cuatro.boton}), (QList<int>{267, 87, 193}));

        QVERIFY(libros().locate("NUMTIT", 7));
        Medidas quince;
        medir(quince);
        QTest::mouseClick(m_w->PanelLib->sBB_ListAut_Tit, Qt::LeftButton);
        QCOMPARE(quince.nombres, quinceAutores());
        QCOMPARE((QList<int>{quince.alto, quince.lista, quince.boton}), (QList<int>{487, 307, 413}));

        // Ana's first title by name is "Cuatro autores".
        m_w->abrirEntorno(Entorno::Autores);
        QVERIFY(m_cat->DMTomeo->Q_AUTORES->locate("NOMAUTOR", "Ana"));
        QPushButton *lista = m_w->Paneles[int(ElementKind::Autor)]->listaAutores;
        // The button is polled because it may be enabled only after pending events run.
        QTRY_VERIFY(lista->isEnabled());
        Medidas deAna;
        medir(deAna);
        QTest::mouseClick(lista, Qt::LeftButton);
        // Ana's titles are "Poemas" and "Cuatro autores". The listing is of title 6, the first by
        // name, with its four authors.
        QCOMPARE(deAna.nombres, (QStringList{"Ana", "Berta", "Carla", "Dora"}));
        QVERIFY(ui::shownMessages().isEmpty());
    }
};

QTEST_MAIN(TestBuscarString)
#include "tst_buscarstring.moc"
