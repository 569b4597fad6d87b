/*
 * Tests the toolbar frames of each environment and the enabling rules behind them. The pure
 * functions habilitacionLibros and habilitacionElemento are checked by turning their flag structs
 * into short names. Frame widgets are built over a test catalogue, which llenar fills with raw SQL
 * and then refreshes. The tests check enabled buttons, captions, tooltips that follow the current
 * row, and the refusal messages that ui's test mode records. Each test gets a fresh catalogue in
 * init, and cleanup restores Castilian texts because aplicarTextosIdioma also re-texts frames that
 * already exist. Lambdas replace entries in acciones and enlaces so that the tests can record
 * calls.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "languages/Idioma.h"
#include "kit/Dialogs.h"
#include "shell/ui/FrameBase.h"
#include "shell/Habilitacion.h"
#include "shell/ui/U_FrameAut.h"
#include "shell/ui/U_FrameBib.h"
#include "shell/ui/U_FrameLib.h"
#include "shell/ui/U_FrameTem.h"
#include "shell/ui/U_Main.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest>

using namespace tomeo;

// Registering these structs lets them serve as QTest data columns that are read back with QFETCH.
Q_DECLARE_METATYPE(tomeo::EstadoLibros)
Q_DECLARE_METATYPE(tomeo::EstadoElemento)

namespace {

// Enabled buttons of a toolbar, by object name, in layout order.
QStringList habilitados(QWidget &f)
{
    // Names are collected from every descendant QToolButton, so buttons inside nested widgets
    // count too.
    QStringList l;
    for (QToolButton *b : f.findChildren<QToolButton *>())
        if (b->isEnabled())
            l << b->objectName();
    // Sorting by name makes the result independent of child order, so the expected lists in the
    // tests are written alphabetically.
    l.sort();
    return l;
}

QStringList todos(QWidget &f)
{
    // Takes every button whether it is enabled or not, so the tests can count the toolbar's full
    // set.
    QStringList l;
    for (QToolButton *b : f.findChildren<QToolButton *>())
        l << b->objectName();
    l.sort();
    return l;
}

// The enabled toolbar buttons of a books enabling, by the buttons' names.
QStringList nombres(const HabLibros &h)
{
    // Each flag is paired with the short name the data rows use, and the names come out in table
    // order. The books test sorts both sides, so the order does not matter there.
    QStringList l;
    const std::pair<bool, const char *> b[] = {
        {h.buscar, "buscar"}, {h.buscarIsbn, "isbn"}, {h.busAva, "busAva"}, {h.nuevo, "nuevo"},
        {h.asgTem, "asgTem"}, {h.asgCol, "asgCol"}, {h.asgCla, "asgCla"}, {h.asgGru, "asgGru"},
        {h.segui, "segui"}, {h.modif, "modif"}, {h.imprimir, "imprimir"}, {h.verPar, "verPar"},
        {h.verAnt, "verAnt"}, {h.ultimoCont, "ultimo"}, {h.datosCompletos, "datos"}, {h.eliminar, "eliminar"},
        {h.orden, "orden"}, {h.filtroLeidos, "fLeidos"}, {h.filtroNoLeidos, "fNoLeidos"},
        {h.filtroConParrafos, "fPar"}, {h.filtroConNotas, "fNotas"}, {h.irAutor, "irAutor"}, {h.ordenCalificacion, "ordenCalif"}};
    for (const auto &[on, n] : b)
        if (on)
            l << QString::fromLatin1(n);
    return l;
}

// The names come out in this table's order, and enablingOfElements compares without sorting, so
// its expected lists must keep the same order.
QStringList nombres(const HabElemento &h)
{
    // Unlike the books version, this one lists no filter flags.
    QStringList l;
    const std::pair<bool, const char *> b[] = {
        {h.buscar, "buscar"}, {h.nuevo, "nuevo"}, {h.busAva, "busAva"}, {h.modif, "modif"}, {h.imprimir, "imprimir"},
        {h.editarNotas, "notas"}, {h.ultimoCont, "ultimo"}, {h.eliminar, "eliminar"}, {h.extras, "extras"},
        {h.orden, "orden"}, {h.irA, "irA"}, {h.quitar, "quitar"}};
    for (const auto &[on, n] : b)
        if (on)
            l << QString::fromLatin1(n);
    return l;
}

QString insertTitulo(int num, const QString &nombre, bool conte, bool sec, const QString &nomConte, int subtit = 0,
                     const QString &tema = {})
{
    // Yes/no columns take the quoted literal 'Si' or 'No'.
    const auto siNo = [](bool b) { return b ? QStringLiteral("'Si'") : QStringLiteral("'No'"); };
    // %1 fills both NUMTIT and NUMVOL. NUMPARRAFOS gets num*10, so title 1 stores 10, which the
    // filled-catalogue test reads back from Label_NumParrafos. HASTEM is 'Si' only when a subject
    // name is given.
    return QStringLiteral("INSERT INTO TITULOS (NUMTIT, NUMVOL, NOMTIT, NOMCONTE, ISCONTE, ISTITSEC, NUMSUBTIT, NOMAUTOR1, NUMAUTORES, "
                          "NUMPARRAFOS, GRUPO, TEMA, COLECCION, CLASIFICACION, HASTEM, HASCOL, HASCLA, HASGRU, "
                          "HASPARRAFCAS, HASPARRAFCAT, HASPARRAFING, HASPARRAFFRA, HASPARRAFALE, HASPARRAFITA, HASPARRAFPOR, "
                          "LEIDOCAS, LEIDOCAT, LEIDOING, LEIDOFRA, LEIDOALE, LEIDOITA, LEIDOPOR, "
                          "HASNOTASCAS, HASNOTASCAT, HASNOTASING, HASNOTASFRA, HASNOTASALE, HASNOTASITA, HASNOTASPOR) "
                          "VALUES (%1, %1, '%2', '%3', %4, %5, %6, 'Jorge Luis Borges', 1, %7, '', '%8', '', '', %9, 'No', 'No', 'No', "
                          "'No','No','No','Non','Nein','No','No', 'No','No','No','Non','Nein','No','No', 'No','No','No','Non','Nein','No','No')")
        .arg(num)
        .arg(nombre, nomConte, siNo(conte), siNo(sec))
        .arg(subtit)
        .arg(num * 10)
        .arg(tema, siNo(!tema.isEmpty()));
}

} // namespace

class TestFrames : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    Catalogue *m_cat = nullptr;

    // Raw SQL in llenar bypasses the datasets, so each one a frame reads must be refreshed before
    // a frame is built, or the frame would still see the empty catalogue.
    void refrescarDatasets()
    {
        auto *dm = m_cat->DM_TitAnd_PUIP;
        dm->T_LIBGEN->refresh();
        dm->Q_TITULOS->refresh();
        m_cat->DMTemColCla->T_TEMGEN->refresh();
        m_cat->DMTemColCla->Q_TEMAS->refresh();
        m_cat->DMTemColCla->T_COLGEN->refresh();
        m_cat->DMTomeo->T_AUTGEN->refresh();
        m_cat->DMTomeo->Q_AUTORES->refresh();
    }

    // Three volumes: a single book, an anthology holding two titles.
    void llenar()
    {
        // 'Cuentos' counts two titles, which gives the "Existen 2 libros" refusal. 'Ensayo' has
        // none, so it can be deleted.
        m_db->exec("INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA) VALUES (1, 2, 'Cuentos')");
        m_db->exec("INSERT INTO TEMAS (NUMTEMA, NUMEROTOTTIT, NOMTEMA) VALUES (2, 0, 'Ensayo')");
        // The matching total in each *GEN table must be updated along with the rows, since the
        // counts are kept separately from the data.
        m_db->exec("UPDATE TEMGEN SET N_TEMAS = 2");
        m_db->exec("INSERT INTO COLECCIONES (NUMCOL, NUMEROTOTTIT, NOMCOL) VALUES (1, 0, 'Austral')");
        m_db->exec("UPDATE COLGEN SET N_COLECCIONES = 1");
        m_db->exec(insertTitulo(1, "Ficciones", false, false, "Ficciones", 0, "Cuentos"));
        // Title 2 is the container (conte true) with two subtitles. Titles 3 and 4 are marked
        // secondary and name it as their container, which gives the "contained title" cases.
        m_db->exec(insertTitulo(2, "Obras completas", true, false, "Obras completas", 2));
        m_db->exec(insertTitulo(3, "El Aleph", false, true, "Obras completas"));
        m_db->exec(insertTitulo(4, "El hacedor", false, true, "Obras completas"));
        // N_CONTENEDOR 1 is what Label_NumContenedor shows as "1" in the filled-catalogue test.
        m_db->exec("UPDATE LIBGEN SET N_VOLUMENES = 2, N_TOTTIT = 3, N_CONTENEDOR = 1, N_LIBROSNOLEIDOS = 2");
        // NUMEROTOTBIO 5 appears as Label_NumBio "5". NUMEROTOTTIT 2 gives the "There are 2 books"
        // refusal.
        m_db->exec("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR) VALUES (1, 2, 5, 'Jorge Luis Borges')");
        m_db->exec("UPDATE AUTGEN SET N_AUTORES = 1");
        refrescarDatasets();
    }

private slots:
    // Test mode stays on for the whole run, so messages are recorded rather than shown modally.
    void initTestCase() { ui::setTestMode(true); }
    void init()
    {
        // Clears what the previous test recorded, so each test's QCOMPARE on shownMessages sees
        // only its own messages.
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        setIdiomaActual(IdiomaCas);
        // Each test gets a new catalogue, so rows inserted by llenar never carry over.
        m_db = std::make_unique<test::CatalogoPrueba>(true);
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
    }
    void cleanup()
    {
        // The catalogue is released before the language is reset, and cleanup runs even after a
        // failed check.
        m_db.reset();
        aplicarTextosIdioma(IdiomaCas);
    }

    void enablingOfBooks_data()
    {
        QTest::addColumn<EstadoLibros>("estado");
        QTest::addColumn<QStringList>("esperado");
        const QStringList todosConLibros{"buscar", "isbn", "busAva", "nuevo", "asgTem", "asgCol", "asgCla", "asgGru", "segui",
                                         "modif", "imprimir", "verPar", "ultimo", "datos", "eliminar", "orden", "irAutor"};
        EstadoLibros vacio;
        // Nonzero kind counts show that an empty catalogue still enables only "nuevo".
        vacio.temas = vacio.colecciones = vacio.clasificaciones = vacio.grupos = 3; // kinds do not matter when empty
        QTest::newRow("empty catalogue: only new") << vacio << QStringList{"nuevo"};

        EstadoLibros uno;
        uno.volumenes = 1;
        uno.hayLibro = true;
        uno.temas = uno.colecciones = uno.clasificaciones = uno.grupos = 1;
        // With a book and every kind present, everything is on except verAnt (no containers), the
        // filters (all counts zero) and ordenCalif.
        QTest::newRow("one plain book, every kind present") << uno << todosConLibros;

        EstadoLibros sinTipos = uno;
        // With no kinds at all, the four assign buttons go off and nothing else changes.
        sinTipos.temas = sinTipos.colecciones = sinTipos.clasificaciones = sinTipos.grupos = 0;
        QStringList sinAsignar = todosConLibros;
        for (const char *a : {"asgTem", "asgCol", "asgCla", "asgGru"})
            sinAsignar.removeAll(QString::fromLatin1(a));
        QTest::newRow("no subject, collection, classification or group") << sinTipos << sinAsignar;

        // Assigning a kind the book already has is turned off for that kind only.
        EstadoLibros asignado = uno;
        asignado.hasTem = asignado.hasGru = true;
        QStringList menosTemGru = todosConLibros;
        menosTemGru.removeAll("asgTem");
        menosTemGru.removeAll("asgGru");
        QTest::newRow("already has subject and group") << asignado << menosTemGru;

        EstadoLibros conte = uno;
        // A container loses subject, classification and paragraphs. Containers existing enables
        // verAnt, and its position is irrelevant because the lists are sorted before the
        // comparison.
        conte.esContenedor = true;
        conte.contenedores = 1;
        QStringList c = todosConLibros;
        c.removeAll("asgTem");
        c.removeAll("asgCla");
        c.removeAll("verPar");
        c.insert(c.indexOf("ultimo"), "verAnt");
        QTest::newRow("container: no subject, classification or paragraphs") << conte << c;

        EstadoLibros sec = uno;
        sec.esTitSec = true;
        QStringList s = todosConLibros;
        s.removeAll("asgCol");
        s.removeAll("asgGru");
        QTest::newRow("contained title: no collection or group") << sec << s;

        EstadoLibros cuentas = uno;
        // Each filter button follows its own count, for example leidos 1 gives fLeidos and
        // conNotas 4 gives fNotas.
        cuentas.leidos = 1;
        cuentas.noLeidos = 2;
        cuentas.conParrafos = 3;
        cuentas.conNotas = 4;
        cuentas.conCalificacion = 1;
        QTest::newRow("filters follow their counts") << cuentas
                                                     << (todosConLibros + QStringList{"fLeidos", "fNoLeidos", "fPar", "fNotas", "ordenCalif"});
        // Setting leidos and conNotas to zero drops exactly fLeidos and fNotas. noLeidos,
        // conParrafos and conCalificacion remain, so fNoLeidos, fPar and ordenCalif stay on.
        cuentas.leidos = 0;
        cuentas.conNotas = 0;
        QTest::newRow("filters with no rows stay off") << cuentas << (todosConLibros + QStringList{"fNoLeidos", "fPar", "ordenCalif"});

        // While a filter is active, a fixed reduced set is expected, in which nuevo, modif,
        // eliminar, the assign buttons and verAnt are all off even though contenedores is 1.
        EstadoLibros filtro = cuentas;
        filtro.filtroActivo = true;
        filtro.contenedores = 1;
        QTest::newRow("filter active") << filtro
                                       << QStringList{"buscar", "isbn", "segui", "imprimir", "ultimo", "datos", "orden", "irAutor", "ordenCalif"};
        // An advanced search gives the same reduced set as an active filter.
        EstadoLibros busq = filtro;
        busq.filtroActivo = false;
        busq.busquedaActiva = true;
        QTest::newRow("advanced search active") << busq
                                                << QStringList{"buscar", "isbn", "segui", "imprimir", "ultimo", "datos", "orden", "irAutor", "ordenCalif"};
    }
    void enablingOfBooks()
    {
        QFETCH(EstadoLibros, estado);
        QFETCH(QStringList, esperado);
        QStringList h = nombres(habilitacionLibros(estado));
        // Both sides are sorted so that the comparison ignores order.
        h.sort();
        esperado.sort();
        QCOMPARE(h, esperado);
    }

    void enablingOfElements_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("busqueda"); // rows found by an active search, -1 none
        QTest::addColumn<QStringList>("esperado");
        const QStringList todos{"buscar", "nuevo", "busAva", "modif", "imprimir", "notas", "ultimo", "eliminar", "extras", "orden", "irA", "quitar"};
        QTest::newRow("empty kind: only new") << 0 << -1 << QStringList{"nuevo"};
        QTest::newRow("one element") << 1 << -1 << todos;
        QTest::newRow("many elements") << 1234 << -1 << todos;
        QTest::newRow("search found nothing") << 5 << 0 << QStringList{};
        QTest::newRow("search found rows")
            << 5 << 2 << QStringList{"buscar", "imprimir", "notas", "ultimo", "extras", "orden", "irA", "quitar"};
    }
    void enablingOfElements()
    {
        QFETCH(int, total);
        QFETCH(int, busqueda);
        QFETCH(QStringList, esperado);
        EstadoElemento e;
        e.total = total;
        // A busqueda value of -1 means no search is active. Otherwise it is the number of rows
        // found, for example 0, which turns off every button.
        e.busquedaActiva = busqueda >= 0;
        e.encontrados = busqueda;
        // This comparison is not sorted, so order matters here (see nombres).
        QCOMPARE(nombres(habilitacionElemento(e)), esperado);
    }

    void deletionDecisions()
    {
        // Only the secondary-title flag decides the answer for a title. For an element, zero
        // titles opens the deletion and any positive count is refused.
        QCOMPARE(decisionBorrarTitulo(true), DecisionBorrado::RechazoTitSec);
        QCOMPARE(decisionBorrarTitulo(false), DecisionBorrado::Abrir);
        QCOMPARE(decisionBorrarElemento(0), DecisionBorrado::Abrir);
        QCOMPARE(decisionBorrarElemento(1), DecisionBorrado::RechazoConTitulos);
        QCOMPARE(decisionBorrarElemento(2), DecisionBorrado::RechazoConTitulos);
    }

    // An empty catalogue leaves only "Nuevo libro" and "Importar…"; every button has its caption.
    void booksToolbarOnEmptyCatalogue()
    {
        TFrameLib f(*m_cat);
        QCOMPARE(f.objectName(), QString("TFrameLib"));
        // The full toolbar has 18 named buttons even though only two are enabled here.
        QCOMPARE(todos(f).size(), 18);
        QCOMPARE(habilitados(f), (QStringList{"sSBTitImportar", "sSBTitNew"}));
        QCOMPARE(f.sSBTitNew->text(), QString("Nuevo libro"));
        QCOMPARE(f.sSBTitNew->toolTip(), QString::fromUtf8("Añadir nuevo libro a la lista de libros de Tomeo"));
        // This tooltip ends in a colon followed by the current title, which is empty when there
        // are no rows.
        QCOMPARE(f.sSBTitDel->toolTip(), QString("Eliminar de Tomeo el libro: "));
        QCOMPARE(f.Label_NumContenedor->text(), QString("0"));
        // A toolbar not tied to a main window has nothing to open, and says nothing.
        QTest::mouseClick(f.sSBTitNew, Qt::LeftButton);
        QCOMPARE(ui::shownMessages(), QStringList{});
    }

    void booksToolbarOnFilledCatalogue()
    {
        llenar();
        TFrameLib f(*m_cat);
        auto *q = m_cat->DM_TitAnd_PUIP->Q_TITULOS;
        // Row 1 is 'Ficciones', which has a subject, is not a container and is not secondary.
        QVERIFY(q->locate("NUMTIT", 1));
        // asgTem, asgCla and asgGru are off, and verAnt is on because a container exists.
        QCOMPARE(habilitados(f), (QStringList{"sSBTitAsgCol", "sSBTitBusAva", "sSBTitBuscar",
                                              "sSBTitBuscarISBN", "sSBTitDatosCompletos", "sSBTitDel", "sSBTitExportar",
                                              "sSBTitImportar", "sSBTitImprimir", "sSBTitModif",
                                              "sSBTitNew", "sSBTitSegui", "sSBTitUltimoCont", "sSBTitVerAnt", "sSBTitVerPar"}));
        // Subject already given; no classification or group exists.
        QCOMPARE(f.Label_NumParrafos->text(), QString("10"));
        QCOMPARE(f.Label_NumContenedor->text(), QString("1"));

        // The anthology: no paragraphs, subject or classification.
        QVERIFY(q->locate("NUMTIT", 2));
        QVERIFY(!f.sSBTitVerPar->isEnabled());
        QVERIFY(!f.sSBTitAsgTem->isEnabled());
        QVERIFY(!f.sSBTitAsgCla->isEnabled());
        // A container can still be assigned a collection.
        QVERIFY(f.sSBTitAsgCol->isEnabled());
        // A title inside it: no collection or group.
        QVERIFY(q->locate("NUMTIT", 3));
        QVERIFY(f.sSBTitVerPar->isEnabled());
        QVERIFY(f.sSBTitAsgTem->isEnabled());
        QVERIFY(!f.sSBTitAsgCol->isEnabled());
        QVERIFY(!f.sSBTitAsgGru->isEnabled());
    }

    // Tooltips ending with a colon carry the current title, and follow the list.
    void tooltipsWithCurrentTitle_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("delete, Castilian") << int(IdiomaCas) << "sSBTitDel" << "Eliminar de Tomeo el libro: Ficciones";
        QTest::newRow("assign subject, Castilian") << int(IdiomaCas) << "sSBTitAsgTem" << " Asigna a un tema el título: Ficciones";
        QTest::newRow("pursuit, English") << int(IdiomaIng) << "sSBTitSegui"
                                          << " Edit pursuit (Notes, qualification, etc) of the title: Ficciones";
        QTest::newRow("no colon, no title") << int(IdiomaCas) << "sSBTitNew" << QString::fromUtf8("Añadir nuevo libro a la lista de libros de Tomeo");
        QTest::newRow("print ends with a full stop") << int(IdiomaIng) << "sSBTitImprimir" << " Print listing of books or data of the selected book";
    }
    void tooltipsWithCurrentTitle()
    {
        QFETCH(int, idioma);
        QFETCH(QString, boton);
        QFETCH(QString, esperado);
        llenar();
        TFrameLib f(*m_cat);
        // The language is switched after the frame is built, so this also checks that an existing
        // frame re-texts its tooltips.
        aplicarTextosIdioma(idioma);
        auto *q = m_cat->DM_TitAnd_PUIP->Q_TITULOS;
        QVERIFY(q->locate("NUMTIT", 1));
        QCOMPARE(f.boton(boton)->toolTip(), esperado);
        QVERIFY(q->locate("NUMTIT", 4));
        // Row 4 is 'El hacedor'. For tooltips without the title, replace changes nothing, so the
        // same text is expected on both rows.
        QCOMPARE(f.boton(boton)->toolTip(), QString(esperado).replace("Ficciones", "El hacedor"));
    }

    // Deleting a contained title shows the refusal and opens nothing else.
    void deletingContainedTitleIsRefused_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("Castilian") << int(IdiomaCas)
                                   << QString::fromUtf8("Libros - Título con volúmen compartido|¡Operación no permitida!\n"
                                                        "No se puede eliminar un título que comparta volúmen con otros títulos\n"
                                                        "El título El Aleph\nEstá contenido en el volúmen Obras completas (Jorge Luis Borges)\n"
                                                        "Sólo puede ser eliminado el volúmen que lo contiene");
        QTest::newRow("English") << int(IdiomaIng)
                                 << QString("Books - Title with shared volume| ¡ Operation nonallowed ! \n"
                                            "A title cannot be eliminated if shares volume with other titles\n"
                                            "The title El Aleph\nIs contained in the volume Obras completas (Jorge Luis Borges)\n"
                                            "Only can be eliminated the volume that contains it");
    }
    void deletingContainedTitleIsRefused()
    {
        QFETCH(int, idioma);
        QFETCH(QString, esperado);
        llenar();
        // Unlike the tooltip test, the language is set before the frame exists, so the frame
        // starts with these texts.
        aplicarTextosIdioma(idioma);
        TFrameLib f(*m_cat);
        bool borrado = false;
        // This stub stands in for the real deletion, so the test only records whether the click
        // got past the refusal.
        f.acciones.insert("borrarTitulo", [&] { borrado = true; });
        // Title 3 is secondary in 'Obras completas', so the delete click must stop at the message.
        QVERIFY(m_cat->DM_TitAnd_PUIP->Q_TITULOS->locate("NUMTIT", 3));
        QTest::mouseClick(f.sSBTitDel, Qt::LeftButton);
        QCOMPARE(ui::shownMessages(), QStringList{esperado});
        QVERIFY(!borrado);
        // A single book goes on to the deletion.
        ui::clearShownMessages();
        // Row 1 is not secondary, so the click reaches borrarTitulo without any message.
        QVERIFY(m_cat->DM_TitAnd_PUIP->Q_TITULOS->locate("NUMTIT", 1));
        QTest::mouseClick(f.sSBTitDel, Qt::LeftButton);
        QVERIFY(borrado);
        QCOMPARE(ui::shownMessages(), QStringList{});
    }

    void elementToolbars()
    {
        {
            // This frame, built over the still-empty catalogue, is destroyed at the end of the
            // block, before llenar runs.
            TFrameTem f(*m_cat);
            QCOMPARE(f.objectName(), QString("TFrameTem"));
            // Object names carry the kind, such as sSBTemNew, while the members are generic, such
            // as sSBNew.
            QCOMPARE(habilitados(f), QStringList{"sSBTemNew"}); // no subjects yet
            QCOMPARE(f.sSBNew->text(), QString("Nuevo tema"));
        }
        llenar();
        TFrameTem f(*m_cat);
        QCOMPARE(todos(f), (QStringList{"sSBTemBusAva", "sSBTemBuscar", "sSBTemDel", "sSBTemEditarNotas", "sSBTemImprimir",
                                         "sSBTemModif", "sSBTemNew", "sSBTemUltimoCont"}));
        QCOMPARE(habilitados(f), todos(f));
        auto *q = m_cat->DMTemColCla->Q_TEMAS;
        // 'Cuentos' counts 2 titles, so the delete below is refused and the message quotes that
        // count.
        QVERIFY(q->locate("NOMTEMA", "Cuentos"));
        QCOMPARE(f.sSBModif->toolTip(), QString("Modificar algunos datos del tema: Cuentos"));
        bool borrado = false;
        f.acciones.insert("borrarElemento", [&] { borrado = true; });
        QTest::mouseClick(f.sSBDel, Qt::LeftButton);
        QCOMPARE(ui::shownMessages(),
                 QStringList{QString::fromUtf8("Temas - Tema asignado a libros|¡Operación no permitida!\n"
                                               "No se puede borrar un tema que esté asignado a libros\nExisten 2 libros de\nCuentos")});
        QVERIFY(!borrado);
        // 'Ensayo' counts 0 titles, so deletion goes ahead.
        QVERIFY(q->locate("NOMTEMA", "Ensayo"));
        QTest::mouseClick(f.sSBDel, Qt::LeftButton);
        QVERIFY(borrado);

        // An active search that found nothing disables even "new".
        f.enlaces.resultadoBusquedaElemento = [](ElementKind) { return 0; };
        f.refrescar();
        QCOMPARE(habilitados(f), QStringList{});
    }

    // The authors toolbar is in English from its first opening on, and re-texts itself.
    void authorsToolbarInEnglish()
    {
        llenar();
        // The language is set before the frame is built, so its first texts are already English.
        aplicarTextosIdioma(IdiomaIng);
        TFrameAut f(*m_cat);
        QCOMPARE(f.sSBNew->text(), QString("New author"));
        QCOMPARE(f.sSBBuscar->text(), QString("Search author"));
        QCOMPARE(f.sSBBusAva->text(), QString("Advanced search"));
        QCOMPARE(f.sSBUltimoCont->text(), QString("Last Contact"));
        QCOMPARE(f.sSBBiblio->text(), QString("Bibliography"));
        QCOMPARE(f.sSBDel->toolTip(), QString("Delete of Tomeo the author: Jorge Luis Borges"));
        QCOMPARE(f.Label_NumBio->text(), QString("5"));
        // This button exists even though it has no member checked here; boton looks it up by
        // object name.
        QVERIFY(f.boton("sSBAutDatosCompletos"));
        QTest::mouseClick(f.sSBDel, Qt::LeftButton);
        QCOMPARE(ui::shownMessages(),
                 QStringList{"Authors - Author assigned to books| ¡ Operation nonallowed ! \n"
                             "An author cannot be eliminated if has books in the library\nThere are 2 books of\nJorge Luis Borges"});
        // Switching back re-texts the live frame without rebuilding it.
        aplicarTextosIdioma(IdiomaCas);
        QCOMPARE(f.sSBNew->text(), QString("Nuevo autor"));
        QCOMPARE(f.sSBBiblio->text(), QString::fromUtf8("Bibliografía"));
    }

    void libraryToolbar()
    {
        TFrameBib f(*m_cat);
        QList<int> paginas;
        // Page changes are captured instead of reaching a main window.
        f.enlaces.mostrarPaginaLibreria = [&](int p) { paginas << p; };
        QCOMPARE(f.paginaActual(), 0);
        // Countries leads to page 2 and languages to page 3. After the second click countries is
        // no longer checked, so only one page button stays checked.
        QTest::mouseClick(f.sSBDatosPaises, Qt::LeftButton);
        QTest::mouseClick(f.sSBDatosIdiomas, Qt::LeftButton);
        QCOMPARE(paginas, (QList<int>{2, 3}));
        QCOMPARE(f.paginaActual(), 3);
        QVERIFY(!f.sSBDatosPaises->isChecked());
        QCOMPARE(ui::shownMessages(), QStringList{});
        // Printing everything records no message.
        QTest::mouseClick(f.sSBPrinAllGlobal, Qt::LeftButton);
        QCOMPARE(ui::shownMessages(), QStringList{});
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(f.sSBDatosPaises->text(), QString("Control of countries"));
    }

    // Each environment gets its own toolbar, tied to the main window's information line and panels.
    void framesFromTheMainWindow_data()
    {
        QTest::addColumn<int>("entorno");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("primerBoton");
        QTest::newRow("books") << int(Entorno::Libros) << "TFrameLib" << "sSBTitBuscar";
        QTest::newRow("library") << int(Entorno::Libreria) << "TFrameBib" << "sSBDatosLibreria";
        QTest::newRow("subjects") << int(Entorno::Temas) << "TFrameTem" << "sSBTemBuscar";
        QTest::newRow("collections") << int(Entorno::Colecciones) << "TFrameCol" << "sSBColBuscar";
        QTest::newRow("classifications") << int(Entorno::Clasificaciones) << "TFrameCla" << "sSBClaBuscar";
        QTest::newRow("groups") << int(Entorno::Grupos) << "TFrameGru" << "sSBGruBuscar";
        QTest::newRow("authors") << int(Entorno::Autores) << "TFrameAut" << "sSBAutBuscar";
        QTest::newRow("editorials") << int(Entorno::Editoriales) << "TFrameEdi" << "sSBEdiBuscar";
    }
    void framesFromTheMainWindow()
    {
        QFETCH(int, entorno);
        QFETCH(QString, nombre);
        QFETCH(QString, primerBoton);
        TF_Main w(*m_cat);
        // The parent is nullptr, so the unique_ptr owns and deletes the frame. The main window
        // passed in gives the enlaces callbacks their targets.
        std::unique_ptr<QWidget> f(crearFrameEntorno(static_cast<Entorno>(entorno), w, *m_cat, nullptr));
        auto *fb = qobject_cast<FrameBase *>(f.get());
        QVERIFY(fb);
        QCOMPARE(fb->objectName(), nombre);
        QVERIFY(fb->boton(primerBoton));
        // Each of the three links must be set by crearFrameEntorno, not left as an empty function.
        QVERIFY(fb->enlaces.setInfo);
        QVERIFY(fb->enlaces.refrescarPaneles);
        QVERIFY(fb->enlaces.listas);
    }

    // Hovering a button writes its description into the information line; leaving clears it.
    void hoverWritesInformation()
    {
        TFrameLib f(*m_cat);
        QStringList info;
        // Information-line writes are captured instead of going to a main window.
        f.enlaces.setInfo = [&](const QString &s) { info << s; };
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QCoreApplication::sendEvent(f.sSBTitNew, &enter);
        QCoreApplication::sendEvent(f.sSBTitNew, &leave);
        // Enter writes the button's tooltip text, and Leave writes an empty QString, which clears
        // the line.
        QCOMPARE(info, (QStringList{QString::fromUtf8("Añadir nuevo libro a la lista de libros de Tomeo"), QString()}));
    }
};

QTEST_MAIN(TestFrames)
#include "tst_frames.moc"
