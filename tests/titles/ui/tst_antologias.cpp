/*
 * Qt Test suite over a six-title catalogue that initTestCase inserts with raw SQL. It covers the
 * repeated-title question, the refusal of a repeated contained title and the anthologies window.
 * While ui test mode is on, messages land in ui::shownMessages() as "caption|text" and answers
 * come from setNextAnswer. Tests that need the real window switch test mode off, or call a
 * blocking opener, and act on the modal through cuandoModal. The catalogue is shared, so no test
 * here writes to it, and init puts the Spanish texts back before every test.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ListasEntorno.h"
#include "languages/Idioma.h"
#include "kit/Ventanas.h"
#include "kit/Dialogs.h"
#include "titles/ui/U_MostrarTitRep.h"
#include "titles/ui/U_TitSecRepetido.h"
#include "titles/ui/U_VerAntologias.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace tomeo;

namespace {

// Runs `f` on the modal window once it is on screen; a window `f` left open
// (a failed check) is closed so the test goes on.
void cuandoModal(std::function<void(QDialog *)> f, int intentos = 300)
{
    // Each poll waits 10 ms, so the default 300 tries give up after at least three seconds.
    // Because the timer is armed before the blocking call, it fires inside the dialog's own event
    // loop.
    QTimer::singleShot(10, [f, intentos] {
        // The active modal widget may be missing or may not be a QDialog; either way the cast
        // gives null and the poll tries again.
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A dialog that exists but is not shown yet counts as not ready.
        if (!d || !d->isVisible()) {
            if (intentos > 0)
                cuandoModal(f, intentos - 1);
            // When the tries run out, f is never called; callers notice this because their own
            // `visto` flag stays false.
            return;
        }
        // A failed QVERIFY inside f returns from f alone, and QTest still records the failure.
        f(d);
        // Rejecting makes the blocking call that opened the dialog return, so the test function
        // can go on.
        if (d->isVisible())
            d->done(QDialog::Rejected);
    });
}

// The cell's display data as text; a row or column outside the model gives an invalid index and so
// an empty string.
QString celda(QTableView *g, int row, int col) { return g->model()->index(row, col).data().toString(); }

} // namespace

// The repeated-title question, the repeated contained-title refusal and the
// anthologies window over a small catalogue: one title with three authors, two
// containers (two titles and one title).
class TestAntologias : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Points into m_db and is valid only while m_db lives; cleanupTestCase resets m_db.
    Catalogue *m_cat = nullptr;

    // Writes one TITULOS row from a column-to-SQL-literal map. Text values carry their own quotes
    // and numbers go bare. Entries in `extra` replace the defaults, because QMap::insert
    // overwrites an existing key.
    void titulo(int num, int vol, const QString &nombre, const QMap<QString, QString> &extra = {})
    {
        QMap<QString, QString> c = {
            {"NUMVOL", QString::number(vol)}, {"NUMTIT", QString::number(num)}, {"NOMTIT", "'" + nombre + "'"},
            {"NOMCONTE", "''"}, {"ISCONTE", "'No'"}, {"ISTITSEC", "'No'"}, {"GRUPO", "''"}, {"TEMA", "''"},
            {"COLECCION", "''"}, {"CLASIFICACION", "''"}, {"HASTEM", "'No'"}, {"HASCOL", "'No'"}, {"HASCLA", "'No'"},
            {"HASGRU", "'No'"}, {"PRECIO", "0"}, {"NUMPARRAFOS", "0"}, {"NUMAUTORES", "0"}, {"NOTAS", "''"},
            {"EDITORIAL", "''"}, {"F_ALTA", "'2020-06-01'"}};
        // Each of the three flag prefixes is joined with each of the seven suffixes, giving 21
        // columns. Each takes palabrasNo() at the suffix's position, so that list needs at least
        // seven entries.
        static const char *const sufijos[7] = {"CAS", "CAT", "ING", "FRA", "ALE", "ITA", "POR"};
        for (const char *f : {"HASPARRAF", "LEIDO", "HASNOTAS"})
            for (int i = 0; i < 7; ++i)
                c.insert(QLatin1String(f) + QLatin1String(sufijos[i]), "'" + palabrasNo()[i] + "'");
        for (auto it = extra.begin(); it != extra.end(); ++it)
            c.insert(it.key(), it.value());
        // QMap keeps its keys sorted, so keys() and values() come out in the same order and each
        // value lines up with its column.
        m_db->exec(QStringLiteral("INSERT INTO TITULOS (%1) VALUES (%2)").arg(c.keys().join(','), c.values().join(',')));
    }

    // NUMTIT of the books dataset's current record; abrirAntologias is checked to move this
    // record.
    int tituloActual()
    {
        Dataset *q = m_cat->DM_TitAnd_PUIP->Q_TITULOS;
        return q->valueAt(q->recNo(), "NUMTIT").toInt();
    }

private slots:
    // Title 1 has three authors. Container 2 holds titles 3 and 4 in volume 2, and container 5
    // holds title 6 in volume 3. These rows are shared by every test in the class.
    void initTestCase()
    {
        // Test mode goes on before the catalogue is built, so any message raised while it is built
        // is recorded rather than shown.
        ui::setTestMode(true);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
        titulo(1, 1, "Zeta",
               {{"NUMAUTORES", "3"}, {"NOMAUTOR1", "'Ana'"}, {"NOMAUTOR2", "'Bruno'"}, {"NOMAUTOR3", "'Carla'"},
                // a slot beyond NUMAUTORES is not an author of the title
                {"NOMAUTOR4", "'Resto'"}, {"EDITORIAL", "'Ed Uno'"}, {"NOMIDIOMACAS", "'Español'"},
                {"NOMIDIOMAING", "'Spanish'"}, {"ANOEDI", "1999"}, {"NUMEDI", "2"}});
        titulo(2, 2, "Cuentos",
               {{"ISCONTE", "'Si'"}, {"NUMSUBTIT", "2"}, {"EDITORIAL", "'Ed Dos'"}, {"NUMAUTORES", "1"},
                {"NOMAUTOR1", "'Ana'"}, {"COLECCION", "'Clásicos'"}});
        titulo(3, 2, "Relato A",
               {{"ISTITSEC", "'Si'"}, {"NOMCONTE", "'Cuentos'"}, {"TEMA", "'Terror'"}, {"CLASIFICACION", "'Novela'"},
                {"HASPARRAFCAS", "'Si'"}, {"HASPARRAFING", "'Yes'"}, {"F_UCONT", "'2021-03-04'"}});
        titulo(4, 2, "Relato B", {{"ISTITSEC", "'Si'"}, {"NOMCONTE", "'Cuentos'"}});
        titulo(5, 3, "Poemas", {{"ISCONTE", "'Si'"}, {"NUMSUBTIT", "1"}, {"EDITORIAL", "'Ed Tres'"}});
        titulo(6, 3, "Oda", {{"ISTITSEC", "'Si'"}, {"NOMCONTE", "'Poemas'"}});
        // The rows went in through plain INSERTs, so the general counters are set by hand to
        // match: three volumes, six titles, two containers.
        m_db->exec("UPDATE LIBGEN SET N_VOLUMENES = 3, N_TITULOS = 6, N_CONTENEDOR = 2");
        // The open LIBGEN dataset is refreshed so that it reads the counters just written.
        m_cat->DM_TitAnd_PUIP->T_LIBGEN->refresh();
    }
    void init()
    {
        ui::setTestMode(true);
        ui::clearShownMessages();
        // Several tests switch to English; every test starts from the Spanish texts.
        aplicarTextosIdioma(IdiomaCas);
    }
    void cleanupTestCase()
    {
        aplicarTextosIdioma(IdiomaCas);
        m_db.reset();
    }

    // The English row has no publisher line. Lines are only checked for presence, so each row
    // lists a subset of what is shown.
    void tituloRepetidoMuestraSusDatos_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("cas") << int(IdiomaCas) << QString::fromUtf8("Libros - Título repetido")
                             << QStringList{QString::fromUtf8("El título ya existe"), "Zeta", "Autor/es Ana, Bruno, Carla",
                                            "Editorial Ed Uno", QString::fromUtf8("Idioma Español"),
                                            QString::fromUtf8("Año de edición 1999"), QString::fromUtf8("Edición 2"),
                                            QString::fromUtf8("Número de título 1"), "Fecha de entrada 01/06/2020",
                                            QString::fromUtf8("¿ Desea guardar el título de todos modos ?")};
        QTest::newRow("ing") << int(IdiomaIng) << "Books - Existing title"
                             << QStringList{"The title already exists", "Zeta", "Author/s Ana, Bruno, Carla",
                                            "Language Spanish", "Year ediction 1999", "Ediction 2", "Number of title 1",
                                            "Date of discharge 01/06/2020",
                                            QString::fromUtf8("¿ Do you wish to save the title anyway ?")};
    }
    void tituloRepetidoMuestraSusDatos()
    {
        QFETCH(int, idioma);
        QFETCH(QString, caption);
        QFETCH(QStringList, lineas);
        aplicarTextosIdioma(idioma);
        ui::setNextAnswer(true);
        // The queued answer makes the first question return true; with nothing queued, the second
        // returns false.
        QVERIFY(mostrarTituloRepetido(nullptr, *m_cat, 1));
        QVERIFY(!mostrarTituloRepetido(nullptr, *m_cat, 1)); // no answer queued: No
        const QStringList shown = ui::shownMessages();
        QCOMPARE(shown.size(), 2);
        // section('|', 1) keeps everything after the first '|', so a '|' inside the text itself is
        // kept.
        const QString texto = shown.first().section('|', 1);
        QCOMPARE(shown.first().section('|', 0, 0), caption);
        const QStringList mostradas = texto.split('\n');
        // Each expected line must appear among the shown lines; their order is not checked.
        for (const QString &l : lineas)
            QVERIFY2(mostradas.contains(l), qPrintable(l + "\n--\n" + texto));
        // 'Resto' sits in NOMAUTOR4 while NUMAUTORES is 3, so it must not be listed.
        QVERIFY(!texto.contains("Resto"));
    }

    // Shown for real: no close box, Esc leaves it open, the buttons answer.
    void tituloRepetidoSeContestaConBotones_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<bool>("respuesta");
        QTest::newRow("si") << "SB_Si" << true;
        QTest::newRow("no") << "SB_No" << false;
    }
    void tituloRepetidoSeContestaConBotones()
    {
        QFETCH(QString, boton);
        QFETCH(bool, respuesta);
        // With test mode off, the real window runs modally. Test mode is switched back on right
        // after the call, before any check that could return early.
        ui::setTestMode(false);
        bool visto = false;
        cuandoModal([&](QDialog *d) {
            QVERIFY(qobject_cast<TF_MostrarTitRep *>(d));
            QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
            // Neither Esc nor close() may end the window; only the two buttons answer it.
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(d->isVisible());
            d->close();
            QVERIFY(d->isVisible());
            QCOMPARE(d->findChild<QLabel *>("DBText_Autores")->text(), QString("Ana, Bruno, Carla"));
            visto = true;
            d->findChild<QPushButton *>(boton)->click();
        });
        const bool r = mostrarTituloRepetido(nullptr, *m_cat, 1);
        ui::setTestMode(true);
        QVERIFY(visto);
        QCOMPARE(r, respuesta);
    }

    void titSecRepetidoRehusa_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("cas") << int(IdiomaCas) << QString::fromUtf8("Libros - Título repetido")
                             << QStringList{QString::fromUtf8("¡Operación no permitida!"), QString::fromUtf8("El título"),
                                            "Relato A", "Ya ha sido introducido"};
        QTest::newRow("ing") << int(IdiomaIng) << "Books - Existing title"
                             << QStringList{QString::fromUtf8(" ¡ Operation nonallowed ! "), "The title", "Relato A",
                                            "Has already been introduced"};
    }
    void titSecRepetidoRehusa()
    {
        QFETCH(int, idioma);
        QFETCH(QString, caption);
        QFETCH(QStringList, lineas);
        aplicarTextosIdioma(idioma);
        // The name is passed with surrounding spaces, and the expected line is "Relato A" without
        // them.
        mostrarTitSecRepetido(nullptr, "  Relato A ");
        const QStringList shown = ui::shownMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().section('|', 0, 0), caption);
        const QStringList mostradas = shown.first().section('|', 1).split('\n');
        // mid compares the leading lines exactly and in order; the two lines that follow are only
        // counted.
        QCOMPARE(mostradas.mid(0, lineas.size()), lineas);
        QCOMPARE(mostradas.size(), lineas.size() + 2); // the rule and the advice
    }

    // The window lists the containers, moving shows each one's titles, and the
    // closing buttons leave the books list on the chosen row.
    void antologias_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<int>("filaAntologia");
        QTest::addColumn<int>("filaTitulo");
        QTest::addColumn<int>("elegido");
        // `elegido` is the NUMTIT that abrirAntologias returns. Antología row 1 is Poemas (5).
        // Title row 1 under Cuentos is Relato B (4). Plain closing returns 0.
        QTest::newRow("antologia") << "sBtnCerrarSelAnt" << 1 << 0 << 5;
        QTest::newRow("titulo") << "sBtnCerrarSelTit" << 0 << 1 << 4;
        QTest::newRow("salir") << "sBtnCerrar" << 0 << 1 << 0;
    }
    void antologias()
    {
        QFETCH(QString, boton);
        QFETCH(int, filaAntologia);
        QFETCH(int, filaTitulo);
        QFETCH(int, elegido);
        ListasEntorno listas(*m_cat);
        // After the window closes, the list is checked to be the general one again, with all six
        // titles.
        listas.setFiltroLibros(FiltroLibros::NoLeidos); // the window brings back the plain list
        // The books list starts on title 1, so the "salir" row can check that it stays there.
        QVERIFY(m_cat->DM_TitAnd_PUIP->Q_TITULOS->locate("NUMTIT", 1));
        bool visto = false;
        cuandoModal([&](QDialog *d) {
            auto *w = qobject_cast<TF_VerAntologias *>(d);
            QVERIFY(w);
            QVERIFY(listaAntologiasEnPantalla());
            // The count 2 matches the two rows with ISCONTE 'Si'.
            QCOMPARE(w->windowTitle(), QString::fromUtf8(" Antologías - 2"));
            QCOMPARE(w->Label_Cabecera->text(), QString::fromUtf8(" Antologías (2)"));
            QTableView *ga = w->DBGrid_Antologias, *gt = w->DBGrid_AntTit;
            QCOMPARE(ga->model()->rowCount(), 2);
            QCOMPARE(celda(ga, 0, 1), QString("Cuentos"));
            QCOMPARE(celda(ga, 1, 1), QString("Poemas"));
            QCOMPARE(ga->model()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Antología"));
            // The first container and its titles on opening.
            QCOMPARE(gt->model()->rowCount(), 2);
            QCOMPARE(celda(gt, 0, 1), QString("Relato A"));
            // Subtitle count, publisher, author and collection come from the container Cuentos.
            QCOMPARE(w->DBText_NumSubTit->text(), QString("2"));
            QCOMPARE(w->DBText_Editorial->text(), QString("Ed Dos"));
            QCOMPARE(w->DBText_Autor->text(), QString("Ana"));
            QCOMPARE(w->DBText_Coleccion->text(), QString::fromUtf8("Clásicos"));
            // Theme, classification, paragraphs and last date come from the current contained
            // title, Relato A. Its F_UCONT '2021-03-04' shows as dd/MM/yyyy.
            QCOMPARE(w->DBText_Tema->text(), QString("Terror"));
            QCOMPARE(w->DBText_Clasificacion->text(), QString("Novela"));
            QCOMPARE(w->DBText_Parrafos->text(), QString("Si"));
            QCOMPARE(w->DBText_UCont->text(), QString("04/03/2021"));
            // Re-texted in English while open.
            aplicarTextosIdioma(IdiomaIng);
            QCOMPARE(w->windowTitle(), QString(" Anthologies - 2"));
            QCOMPARE(w->sBtnCerrarSelTit->text(), QString("Close selecting title"));
            QCOMPARE(gt->model()->headerData(1, Qt::Horizontal).toString(), QString("Title"));
            // Relato A has HASPARRAFING 'Yes', so the field follows the language suffix of the
            // column it reads.
            QCOMPARE(w->DBText_Parrafos->text(), QString("Yes"));
            aplicarTextosIdioma(IdiomaCas);
            // Printing asks for the book listings over this window's list.
            const auto antes = ventanas().imprimirLibros;
            bool sobreAntologias = false;
            ventanas().imprimirLibros = [&](QWidget *, Catalogue &, ListasEntorno *, bool a) { sobreAntologias = a; };
            w->sBtnImprimir->click();
            ventanas().imprimirLibros = antes;
            QVERIFY(sobreAntologias);
            QCOMPARE(ui::shownMessages().size(), 0);

            // Moving to Poemas (row 1) shows only Oda. Oda has an empty TEMA, so the theme field
            // clears.
            ga->setCurrentIndex(ga->model()->index(filaAntologia, 1));
            if (filaAntologia == 1) {
                QCOMPARE(gt->model()->rowCount(), 1);
                QCOMPARE(celda(gt, 0, 1), QString("Oda"));
                QCOMPARE(w->DBText_Editorial->text(), QString("Ed Tres"));
                QCOMPARE(w->DBText_Tema->text(), QString());
            }
            gt->setCurrentIndex(gt->model()->index(filaTitulo, 1));
            visto = true;
            // The button ends the modal window and decides what abrirAntologias returns.
            w->findChild<QPushButton *>(boton)->click();
        });
        // This call blocks until the window closes; the timer armed just above acts on the window
        // meanwhile.
        const int r = abrirAntologias(nullptr, *m_cat, &listas);
        QVERIFY(visto);
        QCOMPARE(r, elegido);
        QVERIFY(!listaAntologiasEnPantalla());
        QVERIFY(listas.listaGeneral());
        QCOMPARE(m_cat->DM_TitAnd_PUIP->Q_TITULOS->recordCount(), 6);
        // When nothing is chosen (0), the books list must still stand on title 1, where the test
        // put it.
        QCOMPARE(tituloActual(), elegido ? elegido : 1);
    }
};

QTEST_MAIN(TestAntologias)
#include "tst_antologias.moc"
