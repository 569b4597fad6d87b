/*
 * Drives the book-entry window with Qt Test as a user would, against a test catalogue that
 * initTestCase builds once and that keeps every row written by earlier tests. Each test opens a
 * fresh window with abrir and fills it through elegir, pulsar and libroSimple. It then checks the
 * widgets and the rows in TITULOS and the general tables through filas, libgen and sql. In ui test
 * mode, notices and questions are recorded in ui::shownMessages and answers are preset with
 * setNextAnswer or setNextChoice; setPreguntasEnPantalla puts real boxes on screen and runs a hook
 * while one is up. init clears the message log, cleanup destroys the window, and most tests end
 * with an audit that must report nothing.
 */
#include "tests/TestSupport.h"
#include "authors/ui/U_AltasMinimas.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/ui/U_Ajustes.h"
#include "languages/Idioma.h"
#include "kit/CampoNumero.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "kit/U_Ayuda.h"
#include "statistics/Auditoria.h"
#include "statistics/ui/U_ProgressActGen.h"
#include "shell/ui/RegistroVentanas.h"
#include "titles/ui/U_AddTitLib.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace tomeo;

namespace {

// Picks an item as the user does: the lookup moves to it and reports the choice.
bool elegir(QComboBox *cb, const QString &texto)
{
    // findText gives -1 when the text is absent; a disabled lookup is refused too, since a user
    // could not pick from it, so the caller's QVERIFY fails at the real cause.
    const int i = cb->findText(texto);
    if (i < 0 || !cb->isEnabled()) {
        QStringList items;
        for (int j = 0; j < cb->count(); ++j)
            items << cb->itemText(j);
        // The warning lists the lookup's items, whether it is enabled and the messages shown so
        // far, so a failed pick can be diagnosed from the log alone.
        qWarning() << "cannot pick" << texto << "in" << cb->objectName() << "enabled" << cb->isEnabled() << items << ui::shownMessages();
        return false;
    }
    cb->setCurrentIndex(i);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand to run the window's handlers as a real pick would.
    emit cb->activated(i);
    return true;
}

// Returns false instead of clicking a disabled or hidden button, so a test asserting the click
// fails where a user could not click, rather than silently doing nothing.
bool pulsar(QPushButton *b)
{
    if (!b->isEnabled() || !b->isVisible())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// Short alias used inside failure texts and size checks.
QStringList mensajes() { return ui::shownMessages(); }

// Counts, by type, the events a widget receives.
class ContadorEventos : public QObject
{
public:
    // Installs itself as an event filter on the watched object at construction and writes into the
    // caller's hash by reference, so that hash must outlive this counter.
    ContadorEventos(QObject *o, QHash<int, int> &cuenta) : m_cuenta(cuenta) { o->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Keyed by QEvent::Type; a missing type reads as 0 through QHash::value.
        ++m_cuenta[e->type()];
        // Returning false passes every event on unchanged, so counting does not alter what the
        // widget receives.
        return false;
    }

private:
    QHash<int, int> &m_cuenta;
};

// Substring match against every message shown since the last clear; true as soon as one contains
// the fragment.
bool mostrado(const QString &fragmento)
{
    for (const QString &m : ui::shownMessages())
        if (m.contains(fragmento))
            return true;
    return false;
}

} // namespace

class TestAddTitLib : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Replaced on each abrir and reset in cleanup, so each test starts with a window built afresh
    // from the current catalogue.
    std::unique_ptr<TF_AddTitLib> m_w;
    // Read once when the test object is built; year inputs are derived from it, e.g. m_ano - 51
    // for the question about old years.
    int m_ano = QDate::currentDate().year();

    Catalogue &cat() { return m_db->cat(); }
    QVariant sql(const QString &s) { return m_db->scalar(s); }
    // The condition is pasted into the SQL as is, so titles quoted in it must not contain an
    // apostrophe; the tests choose titles accordingly.
    int filas(const QString &where) { return sql("SELECT COUNT(*) FROM TITULOS WHERE " + where).toInt(); }
    // Reads one column of LIBGEN and takes the first row's value as an int.
    int libgen(const QString &col) { return sql("SELECT " + col + " FROM LIBGEN").toInt(); }

    template <typename T> T *hijo(const char *name)
    {
        // Controls are looked up by object name among all descendants of the window.
        T *c = m_w->findChild<T *>(QString::fromLatin1(name));
        // A missing control yields nullptr with a warning naming it; callers use the result
        // directly.
        if (!c)
            qWarning("no control %s", name);
        return c;
    }
    QLineEdit *edit(const char *n) { return hijo<QLineEdit>(n); }
    QComboBox *combo(const char *n) { return hijo<QComboBox>(n); }
    QPushButton *boton(const char *n) { return hijo<QPushButton>(n); }

    // A fresh window, shown and active, with the kind chosen by clicking its item.
    void abrir(int tipo)
    {
        // Assigning destroys any previous window before the new one is built from the catalogue.
        m_w = std::make_unique<TF_AddTitLib>(cat(), nullptr);
        m_w->show();
        m_w->activateWindow();
        // Key clicks and focus checks need the window active; the test fails here if it never
        // becomes active.
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        // A negative kind leaves the radio group untouched, so the guide panel stays on show; the
        // check below then expects tipo() to be -1.
        if (tipo >= 0)
            QTest::mouseClick(m_w->RadioG_TipoLibro->button(tipo), Qt::LeftButton, {}, QPoint(5, 5));
        // Kind 0 is one title with one author, 1 one title with several authors, 2 several titles
        // with one author, as the panels and tests below use them.
        QCOMPARE(m_w->tipo(), tipo);
    }

    // Kind 0 with a title and its author, ready to save.
    void libroSimple(const QString &titulo)
    {
        edit("Edit_Titulo1T1A")->setText(titulo);
        // Cervantes is one of the authors seeded in initTestCase; choosing it enables saving once
        // the title is filled.
        QVERIFY(elegir(combo("DBLookupC_Aut1T1A"), "Cervantes"));
    }

    void auditoriaLimpia()
    {
        // Audits the whole catalogue through the test connection; every breach found is turned
        // into text for the failure message.
        const QList<Incumplimiento> r = auditarCatalogo(m_db->c());
        QStringList t;
        for (const Incumplimiento &i : r)
            t << textoIncumplimiento(i);
        QVERIFY2(r.isEmpty(), qPrintable(t.join('\n')));
    }

private slots:
    void initTestCase()
    {
        // Test mode is set before any window exists, so every notice and question from then on is
        // recorded instead of waiting on the user.
        ui::setTestMode(true);
        registrarVentanas();
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // Four named authors plus Autor01 to Autor13 make seventeen, more than the author limit
        // tested in dieciseisAutores, so a further item remains to be refused.
        QStringList autores{"Cervantes", "Lorca", "Machado", "Quevedo"};
        // arg with width 2 and fill '0' pads the number: 1 gives "Autor01", 13 gives "Autor13".
        for (int i = 1; i <= 13; ++i)
            autores << QStringLiteral("Autor%1").arg(i, 2, 10, QLatin1Char('0'));
        // NUMAUTOR runs from 1 to 17 in list order; the author names come from the list above and
        // none contains an apostrophe.
        for (int i = 0; i < autores.size(); ++i)
            m_db->exec(QStringLiteral("INSERT INTO AUTORES (NUMAUTOR, NUMEROTOTTIT, NUMEROTOTBIO, NOMAUTOR, F_ALTA) "
                                      "VALUES (%1, 0, 0, '%2', '2020-01-01')")
                           .arg(i + 1)
                           .arg(autores[i]));
        // The author counters are set to the number of rows inserted by hand, keeping the general
        // table in step with AUTORES before the first audit.
        m_db->exec(QStringLiteral("UPDATE AUTGEN SET N_NUMLASTAUT = %1, N_AUTORES = %1").arg(autores.size()));
        m_db->exec("INSERT INTO EDITORIALES (NUMEDITOR, NUMEROTOTTIT, NOMEDITOR, F_ALTA) VALUES (1, 0, 'Alfaguara', '2020-01-01')");
        m_db->exec("UPDATE EDIGEN SET N_NUMLASTEDI = 1, N_EDITORIALES = 1");
        // Values are given by position: the language's names in several interface languages, then
        // two counters at zero.
        m_db->exec(QString::fromUtf8("INSERT INTO IDIOMAS VALUES ('Español', 'Castellà', 'Spanish', 'Espagnol', 'Spanisch', "
                                     "'Spagnolo', 'Espanhol', 0, 0)"));
        m_db->exec("UPDATE IDIGEN SET N_TOTIDI = 1");
        m_db->exec("INSERT INTO PROCEDLIB VALUES ('Compra', 0, 0)");
        m_db->exec(QString::fromUtf8("INSERT INTO UBICLIB VALUES ('Salón', 0, 0)"));
        // The seeded catalogue must pass the audit before any test runs, so later audit failures
        // point at the code under test.
        auditoriaLimpia();
    }

    // Each test function, and each data row, starts with an empty message log.
    void init() { ui::clearShownMessages(); }
    void cleanup() { m_w.reset(); }

    // Runs after all tests; the window is destroyed first so nothing it holds is pending when the
    // final audit reads the catalogue.
    void cleanupTestCase()
    {
        m_w.reset();
        auditoriaLimpia();
    }

    // A save that fails half-way (an engine error at any of its statements) is
    // told, leaves nothing, and the window keeps what was typed: saving again works.
    void falloAlGrabarDejaLaVentanaUsable()
    {
        abrir(0);
        libroSimple("Novela del fallo");
        // The values are the statement at which the connection is told to fail during the save,
        // covering an early, a middle and a late failure.
        for (int paso : {1, 4, 9}) {
            ui::clearShownMessages();
            m_db->c().fallarEnPaso(paso);
            QVERIFY(pulsar(boton("BB_Grabar1T1A")));
            // Turned off before the checks so the queries below run normally; 0 means no failure.
            m_db->c().fallarEnPaso(0);
            // Exactly one notice per failed save, with the text that the catalogue stayed as it
            // was.
            QCOMPARE(ui::shownMessages().size(), 1);
            QVERIFY(ui::shownMessages().first().contains(QString::fromUtf8("La operación no se ha realizado; el catálogo queda como estaba.")));
            QCOMPARE(filas("NOMTIT = 'Novela del fallo'"), 0);
            QVERIFY(!m_w->guardado());
            QCOMPARE(edit("Edit_Titulo1T1A")->text(), QStringLiteral("Novela del fallo"));
        }
        // With failures off, the same untouched inputs save on the first try.
        QVERIFY(pulsar(boton("BB_Grabar1T1A")));
        QCOMPARE(filas("NOMTIT = 'Novela del fallo'"), 1);
        auditoriaLimpia();
    }

    // Guide panel first; then title, author and the rest open up in that order.
    void aperturaYHabilitacion()
    {
        // No kind chosen: the guide panel is shown and the title reads without a kind.
        abrir(-1);
        QCOMPARE(m_w->objectName(), QStringLiteral("F_AddTitLib"));
        QCOMPARE(m_w->windowTitle(), QString::fromUtf8(" Añadir Nuevo Libro"));
        QVERIFY(m_w->Pnl_InfoAltasLib->isVisible());
        QVERIFY(m_w->findChild<QLabel *>("Label_InfoAltasLib")->text().contains("No puede dar de alta un libro sin un autor o autores"));
        QCOMPARE(m_w->paginaAyuda(), QStringLiteral("Nuevo libro"));
        // The AUXGEN label still shows the session's entry action, so opening the window records
        // no action of its own.
        QCOMPARE(sql("SELECT C_LABELUCONTCAS FROM AUXGEN").toString(), QString::fromUtf8("Ultima acción: entrada en Tomeo"));

        // Choosing a kind hides the guide, shows only that kind's panel and changes the title and
        // the help page.
        QTest::mouseClick(m_w->RadioG_TipoLibro->button(0), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_w->windowTitle(), QString::fromUtf8(" Añadir Nuevo Libro - Un título, un autor"));
        QVERIFY(!m_w->Pnl_InfoAltasLib->isVisible());
        QVERIFY(m_w->Pnl_1Tit1Aut->isVisible() && !m_w->Pnl_1TitVAut->isVisible() && !m_w->Pnl_VTit1Aut->isVisible());
        QCOMPARE(m_w->paginaAyuda(), QStringLiteral("Un libro - Un autor"));
        // The help button must raise no notice and must open the help window on the page for this
        // kind.
        QVERIFY(pulsar(m_w->BB_Ayuda));
        QVERIFY2(mensajes().isEmpty(), qPrintable(mensajes().join('\n')));
        QVERIFY(ventanaAyuda() && ventanaAyuda()->paginaActual().endsWith("Un libro - Un autor.htm"));
        ventanaAyuda()->close();
        // The help window took activation; the book window is activated again before typing into
        // it.
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));

        // Fields open up in order: the author lookup and Cancel wait for a title, and the
        // editorial lookup and Save wait for an author.
        QVERIFY(!combo("DBLookupC_Aut1T1A")->isEnabled());
        QVERIFY(!boton("BB_Cancelar1T1A")->isEnabled());
        QTest::keyClicks(edit("Edit_Titulo1T1A"), "Niebla");
        QVERIFY(combo("DBLookupC_Aut1T1A")->isEnabled() && boton("BB_Cancelar1T1A")->isEnabled());
        QVERIFY(!combo("DBLookupC_Edi1T1A")->isEnabled() && !boton("BB_Grabar1T1A")->isEnabled());
        QVERIFY(elegir(combo("DBLookupC_Aut1T1A"), "Machado"));
        QVERIFY(combo("DBLookupC_Edi1T1A")->isEnabled() && boton("BB_Grabar1T1A")->isEnabled());
        // Clearing the title closes the chain again, disabling the author lookup and Save even
        // though an author was chosen.
        edit("Edit_Titulo1T1A")->clear();
        QVERIFY(!combo("DBLookupC_Aut1T1A")->isEnabled() && !boton("BB_Grabar1T1A")->isEnabled());

        // Optional lookups are cleared from the keyboard; the price stands out while focused.
        edit("Edit_Titulo1T1A")->setText("Niebla");
        QComboBox *edi = combo("DBLookupC_Edi1T1A");
        QVERIFY(elegir(edi, "Alfaguara"));
        // Escape clears the optional editorial lookup to no selection, and the window stays open.
        QTest::keyClick(edi, Qt::Key_Escape);
        QCOMPARE(edi->currentIndex(), -1);
        QVERIFY(m_w->isVisible());
        QVERIFY(elegir(edi, "Alfaguara"));
        QTest::keyClick(edi, Qt::Key_Backspace);
        QCOMPARE(edi->currentIndex(), -1);
        auto *precio = hijo<TCampoNumero>("CurrencyPrecio1T1A");
        precio->setFocus();
        // QTRY polls because the style change follows the focus event, which may be processed
        // after setFocus returns.
        QTRY_VERIFY(precio->styleSheet().contains("yellow"));
        edit("DBEdit_ISBN1T1A")->setFocus();
        QTRY_VERIFY(precio->styleSheet().contains("white"));

        // The notes counter follows the text and stops at 255 characters.
        auto *notas = hijo<QPlainTextEdit>("DBMemo_Notas1T1A");
        // Ten characters: the gauge reads 10 and 255 - 10 = 245 remain.
        notas->setPlainText(QString(10, 'a'));
        QCOMPARE(hijo<QProgressBar>("Gauge_Notas1T1A")->value(), 10);
        QCOMPARE(hijo<QLabel>("Label_UsadosCar1T1A")->text(), QStringLiteral("Caracteres utilizados: 10"));
        QCOMPARE(hijo<QLabel>("Label_QuedanCar1T1A")->text(), QStringLiteral("Caracteres que quedan: 245"));
        // Three hundred characters are cut to 255 and the remaining count reads 0.
        notas->setPlainText(QString(300, 'b'));
        QCOMPARE(notas->toPlainText().size(), 255);
        QCOMPARE(hijo<QLabel>("Label_QuedanCar1T1A")->text(), QStringLiteral("Caracteres que quedan: 0"));
        // Typing writes no row; only saving does.
        QCOMPARE(filas("NOMTIT = 'Niebla'"), 0); // nothing is written while typing
    }

    // Kind 0: one book with every input, written once; the next needs only a title.
    void unTituloUnAutor()
    {
        abrir(0);
        // Counters read before saving so the checks below compare deltas, not absolute values that
        // earlier tests change.
        const int volumenes = libgen("N_VOLUMENES");
        const double precioTotal = sql("SELECT N_PRECIOTOTAL FROM LIBGEN").toDouble();
        // The title is normalised on saving: "¿...el quijote?" is stored as "El quijote?", with
        // the leading punctuation dropped and the first letter capitalised.
        edit("Edit_Titulo1T1A")->setText(QString::fromUtf8("¿...el quijote?"));
        QVERIFY(elegir(combo("DBLookupC_Aut1T1A"), "Cervantes"));
        QVERIFY(elegir(combo("DBLookupC_Edi1T1A"), "Alfaguara"));
        QVERIFY(elegir(combo("DBLookupC_Idi1T1A"), QString::fromUtf8("Español")));
        QVERIFY(elegir(combo("DBLookupC_Proc1T1A"), "Compra"));
        QVERIFY(elegir(combo("DBLookupC_Ubic1T1A"), QString::fromUtf8("Salón")));
        // The lower-case x is typed and is expected upper-case in the stored ISBN.
        QTest::keyClicks(edit("DBEdit_ISBN1T1A"), "84-376-0494-x");
        QTest::keyClicks(edit("DBEdit_AnoEdi1T1A"), QString::number(m_ano));
        QTest::keyClicks(edit("DBEdit_NumEdi1T1A"), "3");
        QTest::keyClicks(edit("DBEdit_NumPag1T1A"), "1200");
        hijo<TCampoNumero>("CurrencyPrecio1T1A")->setValue(12.5);
        // Entered as dd/MM/yyyy and stored as 2020-03-15 in F_ALTA.
        edit("DBDateEdit_FechIng1T1A")->setText("15/03/2020");
        hijo<QPlainTextEdit>("DBMemo_Notas1T1A")->setPlainText("Edición del centenario");
        QVERIFY(pulsar(boton("BB_Grabar1T1A")));
        QVERIFY2(mensajes().isEmpty(), qPrintable(mensajes().join('\n')));

        // A WHERE clause that checks every column at once, so one wrong value leaves no match.
        QCOMPARE(filas("NOMTIT = 'El quijote?'"), 1);
        const QString w = "NOMTIT = 'El quijote?' AND NOMAUTOR1 = 'Cervantes' AND NUMAUTORES = 1 AND EDITORIAL = 'Alfaguara' "
                          "AND ISBN = '84-376-0494-X' AND ANOEDI = " + QString::number(m_ano) +
                          " AND NUMEDI = 3 AND NUMPAGINAS = 1200 AND PRECIO = 12.5 AND PROCEDENCIA = 'Compra' "
                          "AND F_ALTA = '2020-03-15' AND ISCONTE = 'No' AND ISTITSEC = 'No' AND HASNOTASCAS = 'Si'";
        QCOMPARE(filas(w), 1);
        // The catalan name comes from the language row seeded in initTestCase.
        QCOMPARE(sql("SELECT NOMIDIOMACAT FROM TITULOS WHERE NOMTIT = 'El quijote?'").toString(), QString::fromUtf8("Castellà"));
        QCOMPARE(libgen("N_VOLUMENES"), volumenes + 1);
        // The total price grows by exactly this book's 12.5.
        QCOMPARE(sql("SELECT N_PRECIOTOTAL FROM LIBGEN").toDouble(), precioTotal + 12.5);
        QVERIFY(m_w->guardado());
        // ultimoNumtit is the number given to the book just saved.
        QCOMPARE(m_w->ultimoNumtit(), sql("SELECT NUMTIT FROM TITULOS WHERE NOMTIT = 'El quijote?'").toInt());
        QVERIFY(catalogoCambiado());

        QCOMPARE(m_w->ListBox1->count(), 1);
        // Session list entries read "number - title (author)", numbered from 1 within the session.
        QCOMPARE(m_w->ListBox1->item(0)->text(), QStringLiteral("1 - El quijote? (Cervantes)"));
        QCOMPARE(m_w->PanelInfoGrabar->title(), QString::fromUtf8("Títulos grabados en esta sesión: 1"));
        // After saving, the title and ISBN are emptied but the editorial is kept for the next
        // book.
        QVERIFY(edit("Edit_Titulo1T1A")->text().isEmpty());
        QVERIFY(edit("DBEdit_ISBN1T1A")->text().isEmpty());
        QCOMPARE(combo("DBLookupC_Edi1T1A")->currentText(), QStringLiteral("Alfaguara"));

        // Same author and editorial again: only the title is typed.
        QTest::keyClicks(edit("Edit_Titulo1T1A"), "Novelas ejemplares");
        QVERIFY(pulsar(boton("BB_Grabar1T1A")));
        // Only the title was typed: author and editorial carried over, while the date of entry was
        // not, so F_ALTA is NULL.
        QCOMPARE(filas("NOMTIT = 'Novelas ejemplares' AND NOMAUTOR1 = 'Cervantes' AND EDITORIAL = 'Alfaguara' AND F_ALTA IS NULL"), 1);
        QCOMPARE(m_w->ListBox1->count(), 2);
        auditoriaLimpia();
    }

    // Kind 1: authors are collected one by one, in order; the book needs two.
    void unTituloVariosAutores()
    {
        abrir(1);
        // N_TITULOSWITHTREEAUT is read before saving; a three-author book must raise it by one.
        const int tres = sql("SELECT N_TITULOSWITHTREEAUT FROM AUTGEN").toInt();
        QComboBox *aut = combo("DBLookupC_Aut1TVA");
        QPushButton *grabarAutor = boton("Btn_GrabarVAutores");
        edit("Edit_Titulo1TVA")->setText(QString::fromUtf8("Éxodo y poemas"));
        QVERIFY(elegir(aut, "Lorca"));
        // The button names the position of the author it will add; after adding, it loses the
        // number and is disabled until another author is picked.
        QCOMPARE(grabarAutor->text(), QStringLiteral("Grabar Autor 1"));
        QVERIFY(pulsar(grabarAutor));
        QCOMPARE(grabarAutor->text(), QStringLiteral("Grabar Autor"));
        QVERIFY(!grabarAutor->isEnabled());
        // The panel title shows the title without its accent, as the stored row below has it.
        QCOMPARE(m_w->PanelInfoGrabar->title(), QStringLiteral("Autores de Exodo y poemas"));
        // Saving the book stays disabled with a single author collected.
        QVERIFY(!boton("BB_Grabar1TVA")->isEnabled());

        // Picking an author already collected is refused with a notice and does not enable the add
        // button.
        QVERIFY(elegir(aut, "Lorca"));
        QVERIFY(mostrado(QString::fromUtf8("El autor Lorca ya está seleccionado.")));
        QVERIFY(!grabarAutor->isEnabled());

        QVERIFY(elegir(aut, "Machado"));
        QCOMPARE(grabarAutor->text(), QStringLiteral("Grabar Autor 2"));
        QVERIFY(pulsar(grabarAutor));
        // With two authors collected, saving the book becomes possible.
        QVERIFY(boton("BB_Grabar1TVA")->isEnabled());
        QVERIFY(elegir(aut, "Quevedo"));
        QVERIFY(pulsar(grabarAutor));
        // Each collected author is listed as "position - name".
        QCOMPARE(m_w->ListBox1->item(2)->text(), QStringLiteral("3 - Quevedo"));
        QVERIFY(pulsar(boton("BB_Grabar1TVA")));

        QCOMPARE(filas("NOMTIT = 'Exodo y poemas' AND NUMAUTORES = 3 AND NOMAUTOR1 = 'Lorca' AND NOMAUTOR2 = 'Machado' "
                       "AND NOMAUTOR3 = 'Quevedo' AND COALESCE(NOMAUTOR4, '') = ''"),
                 1);
        QCOMPARE(sql("SELECT N_TITULOSWITHTREEAUT FROM AUTGEN").toInt(), tres + 1);
        // After saving, the collected authors, the list and the info panel are all cleared.
        QVERIFY(m_w->autoresElegidos().isEmpty());
        QCOMPARE(m_w->ListBox1->count(), 0);
        QVERIFY(!m_w->PanelInfoGrabar->isVisible());
        auditoriaLimpia();
    }

    // Fifteen authors fill the list; a sixteenth is refused.
    void dieciseisAutores()
    {
        abrir(1);
        QComboBox *aut = combo("DBLookupC_Aut1TVA");
        edit("Edit_Titulo1TVA")->setText("Obra colectiva");
        // Picks items 0 to kMaxAutores - 1 in list order, adding each one.
        for (int i = 0; i < kMaxAutores; ++i) {
            QVERIFY(elegir(aut, aut->itemText(i)));
            QVERIFY(pulsar(boton("Btn_GrabarVAutores")));
        }
        QCOMPARE(m_w->autoresElegidos().size(), kMaxAutores);
        QVERIFY(mensajes().isEmpty());
        // Item kMaxAutores exists because seventeen authors were seeded; picking it shows one
        // notice naming the limit and adds nothing.
        QVERIFY(elegir(aut, aut->itemText(kMaxAutores)));
        QCOMPARE(mensajes().size(), 1);
        QVERIFY(mensajes().first().contains("15"));
        QVERIFY(!boton("Btn_GrabarVAutores")->isEnabled());
        QCOMPARE(m_w->autoresElegidos().size(), kMaxAutores);
    }

    // Kind 2: a volume and its titles are collected, then written whole.
    void variosTitulosUnAutor()
    {
        abrir(2);
        // Title count and last title number are read first; the volume and its titles are numbered
        // from numero + 1.
        const int filasAntes = libgen("N_TITULOS");
        const int numero = libgen("N_NUMLASTTIT");
        edit("Edit_TituloMain1AVT")->setText("Teatro completo");
        QVERIFY(elegir(combo("DBLookupC_Aut1AVT"), "Lorca"));
        QVERIFY(elegir(combo("DBLookupC_Edi1AVT"), "Alfaguara"));
        QVERIFY(elegir(combo("DBLookupC_Idi1AVT"), QString::fromUtf8("Español")));
        QTest::keyClicks(edit("DBEdit_AnoEdi1AVT"), QString::number(m_ano - 2));
        // Titles cannot be added until the volume itself is fixed.
        QVERIFY(!boton("SB_GrabarVT1A")->isEnabled());
        // Fixing the volume locks its title field and numbers the next title to add.
        QVERIFY(pulsar(boton("SB_GrabarVolVT1A")));
        QVERIFY(!edit("Edit_TituloMain1AVT")->isEnabled());
        QCOMPARE(boton("SB_GrabarVT1A")->text(), QString::fromUtf8("Grabar Título 1"));
        QCOMPARE(m_w->PanelInfoGrabar->title(), QString::fromUtf8("Títulos de Teatro completo (Lorca)"));

        QLineEdit *sec = edit("Edit_TituloSec1AVT");
        sec->setText("Yerma");
        QVERIFY(pulsar(boton("SB_GrabarVT1A")));
        // Finishing needs at least two titles.
        QVERIFY(!boton("SB_TerminarGrabacionVT1A")->isEnabled()); // one title is not a volume yet

        // A title repeating the volume's or a staged one is refused.
        for (const char *t : {"Teatro completo", "Yerma"}) {
            // Both the volume's own title and one already staged are refused with a notice, and
            // the staged count stays at 1.
            ui::clearShownMessages();
            sec->setText(QString::fromLatin1(t));
            QVERIFY(pulsar(boton("SB_GrabarVT1A")));
            QVERIFY(mostrado("Ya ha sido introducido"));
            QCOMPARE(m_w->titulosPreparados(), 1);
        }
        sec->setText("Bodas de sangre");
        hijo<QPlainTextEdit>("Memo_NotasSec1AVT")->setPlainText("Tragedia");
        QVERIFY(pulsar(boton("SB_GrabarVT1A")));
        QVERIFY(boton("SB_TerminarGrabacionVT1A")->isEnabled());
        sec->setText("La casa de Bernarda Alba");
        QVERIFY(pulsar(boton("SB_GrabarVT1A")));
        QCOMPARE(m_w->ListBox1->item(2)->text(), QStringLiteral("3 - La casa de Bernarda Alba"));
        // The cancel button names the next title, so after three staged titles it reads 4.
        QCOMPARE(boton("SB_CancelarVT1A")->text(), QString::fromUtf8("Cancelar Título 4"));
        // Staged titles live only in the window until the final save.
        QCOMPARE(filas("NOMCONTE = 'Teatro completo'"), 0); // nothing written before "Grabar Todo"

        // The confirmation answered No writes nothing; the second press, answered Yes, writes all.
        ui::setNextAnswer(false);
        QVERIFY(pulsar(boton("SB_TerminarGrabacionVT1A")));
        QVERIFY(mostrado(QString::fromUtf8("¿Está seguro de querer GRABAR el volumen:\nTeatro completo\ny los 3 títulos introducidos?")));
        QCOMPARE(filas("NOMTIT = 'Teatro completo'"), 0);
        ui::setNextAnswer(true);
        QVERIFY(pulsar(boton("SB_TerminarGrabacionVT1A")));

        // One volume row plus three title rows: N_TITULOS grows by 4.
        QCOMPARE(libgen("N_TITULOS"), filasAntes + 4);
        // The volume takes numero + 1, is marked as containing titles and counts 3 sub-titles.
        QCOMPARE(filas("NOMTIT = 'Teatro completo' AND ISCONTE = 'Si' AND NUMSUBTIT = 3 AND NUMTIT = " + QString::number(numero + 1)), 1);
        QCOMPARE(filas("NOMCONTE = 'Teatro completo' AND ISTITSEC = 'Si' AND NOMAUTOR1 = 'Lorca' AND EDITORIAL = 'Alfaguara'"), 3);
        // The volume and its titles share a single NUMVOL.
        QCOMPARE(sql("SELECT COUNT(DISTINCT NUMVOL) FROM TITULOS WHERE NOMTIT = 'Teatro completo' OR NOMCONTE = 'Teatro completo'").toInt(), 1);
        // Titles are numbered after the volume in staging order: Yerma numero + 2, Bodas de sangre
        // + 3, La casa de Bernarda Alba + 4.
        QCOMPARE(sql("SELECT NUMTIT FROM TITULOS WHERE NOMTIT = 'La casa de Bernarda Alba'").toInt(), numero + 4);
        QCOMPARE(filas("NOMTIT = 'Bodas de sangre' AND HASNOTASCAS = 'Si'"), 1);
        // After a volume, ultimoNumtit is the volume's number, not its last title's.
        QCOMPARE(m_w->ultimoNumtit(), numero + 1);

        // Back to an empty volume panel.
        QVERIFY(edit("Edit_TituloMain1AVT")->isEnabled() && edit("Edit_TituloMain1AVT")->text().isEmpty());
        QCOMPARE(m_w->titulosPreparados(), 0);
        QCOMPARE(boton("SB_GrabarVT1A")->text(), QString::fromUtf8("Grabar Título"));
        auditoriaLimpia();
    }

    // "Cancelar Todo" forgets the collected volume only when confirmed.
    void cancelarVolumen()
    {
        abrir(2);
        edit("Edit_TituloMain1AVT")->setText("Poesias");
        QVERIFY(elegir(combo("DBLookupC_Aut1AVT"), "Machado"));
        QVERIFY(pulsar(boton("SB_GrabarVolVT1A")));
        edit("Edit_TituloSec1AVT")->setText("Campos de Castilla");
        QVERIFY(pulsar(boton("SB_GrabarVT1A")));
        // Answering No keeps the staged title; only a confirmed Yes forgets everything.
        ui::setNextAnswer(false);
        QVERIFY(pulsar(boton("SB_CancelarAllVT1A")));
        QCOMPARE(m_w->titulosPreparados(), 1);
        ui::setNextAnswer(true);
        QVERIFY(pulsar(boton("SB_CancelarAllVT1A")));
        // The confirmation names the volume and its staged count, even when that count is 1.
        QVERIFY(mostrado(QString::fromUtf8("¿Está seguro de querer CANCELAR el volumen:\nPoesias\ny los 1 títulos introducidos?")));
        QCOMPARE(m_w->titulosPreparados(), 0);
        QVERIFY(edit("Edit_TituloMain1AVT")->isEnabled() && edit("Edit_TituloMain1AVT")->text().isEmpty());
        QCOMPARE(filas("NOMTIT = 'Poesias' OR NOMCONTE = 'Poesias'"), 0);
        // Nothing was written, so the window reports no save.
        QVERIFY(!m_w->guardado());
    }

    // Leaving with a staged volume asks first. Enter on the box keeps the volume
    // and the window (its default is the answer that loses nothing); "Grabar el
    // volumen" writes it and leaves; "Descartar el volumen" leaves without it.
    // Taking another kind meanwhile asks the same.
    void salirConVolumenPreparado_data()
    {
        // The index of the button chosen in the box, 0 to save the volume and 1 to discard it; -1
        // presets nothing, so the default button answers as Enter would.
        QTest::addColumn<int>("respuesta"); // -1: Enter on the box
        QTest::addColumn<bool>("cierra");
        // Number of staged title rows expected in TITULOS afterwards.
        QTest::addColumn<int>("escritos");
        QTest::newRow("Enter") << -1 << false << 0;
        QTest::newRow("grabar") << 0 << true << 3;
        QTest::newRow("descartar") << 1 << true << 0;
    }
    void salirConVolumenPreparado()
    {
        QFETCH(int, respuesta);
        QFETCH(bool, cierra);
        QFETCH(int, escritos);
        abrir(2);
        // Titles are suffixed with respuesta + 1, i.e. 0, 1 or 2, so each data row writes distinct
        // titles into the shared catalogue.
        const QString volumen = QStringLiteral("Romancero gitano %1").arg(respuesta + 1);
        edit("Edit_TituloMain1AVT")->setText(volumen);
        QVERIFY(elegir(combo("DBLookupC_Aut1AVT"), "Lorca"));
        QVERIFY(pulsar(boton("SB_GrabarVolVT1A")));
        for (const char *t : {"Preciosa y el aire", "La casada infiel", "Romance de la pena negra"}) {
            edit("Edit_TituloSec1AVT")->setText(QStringLiteral("%1 %2").arg(QLatin1String(t)).arg(respuesta + 1));
            QVERIFY(pulsar(boton("SB_GrabarVT1A")));
        }
        // The confirmation of "Grabar Todo" answered No, as Enter does there.
        ui::setNextAnswer(false);
        // The volume stays staged with its three titles, the state in which leaving must ask.
        QVERIFY(pulsar(boton("SB_TerminarGrabacionVT1A")));
        QCOMPARE(m_w->titulosPreparados(), 3);

        QStringList respuestas;
        QString porDefecto;
        // The hook runs while the box is the active modal widget, and collects its button texts
        // and its default button.
        ui::setPreguntasEnPantalla(true, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                for (QAbstractButton *b : box->buttons())
                    respuestas << b->text();
                porDefecto = box->defaultButton() ? box->defaultButton()->text() : QString();
            }
        });
        // Restores test mode on every exit from this function, including an early return from a
        // failed check.
        const auto fuera = qScopeGuard([] { ui::setPreguntasEnPantalla(false); });
        ui::clearShownMessages();
        // Only explicit rows preset a choice; row -1 leaves the default to answer.
        if (respuesta >= 0)
            ui::setNextChoice(respuesta);
        QVERIFY(pulsar(m_w->BB_Terminar));
        QCOMPARE(mensajes().size(), 1);
        QVERIFY2(mensajes().first().contains(QString::fromUtf8("El volumen %1 y los 3 títulos introducidos aún no se han grabado.").arg(volumen)),
                 qPrintable(mensajes().first()));
        QCOMPARE(respuestas, (QStringList{"Grabar el volumen", "Descartar el volumen", "Seguir con el volumen"}));
        QCOMPARE(porDefecto, QStringLiteral("Seguir con el volumen"));
        // The window closes only when the answer saves or discards.
        QCOMPARE(m_w->isVisible(), !cierra);
        QCOMPARE(filas("NOMCONTE = '" + volumen + "' AND ISTITSEC = 'Si'"), escritos);
        // The volume row is written together with its titles or not at all.
        QCOMPARE(filas("NOMTIT = '" + volumen + "'"), escritos ? 1 : 0);
        if (cierra)
            return;
        QCOMPARE(m_w->titulosPreparados(), 3);
        // Closing the window and taking another kind are asked too; Enter keeps all.
        m_w->close();
        // Closing is asked as well, and the default keeps the window open.
        QVERIFY(m_w->isVisible());
        // Clicking another kind is asked as well; the default answer keeps kind 2 checked and the
        // three titles staged.
        QTest::mouseClick(m_w->RadioG_TipoLibro->button(0), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_w->tipo(), 2);
        QVERIFY(m_w->RadioG_TipoLibro->button(2)->isChecked());
        QCOMPARE(m_w->titulosPreparados(), 3);
        // Three questions in all: on Terminar, on close and on the kind change.
        QCOMPARE(mensajes().size(), 3);
        QCOMPARE(m_w->ListBox1->count(), 3);
    }

    // Text pasted too long is cut and a notice beside the field says so; the
    // notice covers no button and takes no click: pasting 200 characters into
    // the title (or too many into the notes) and clicking "Grabar libro" at once
    // saves the book.
    void avisoDeCorteNoTapaBotones_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::newRow("titulo") << "Edit_Titulo1T1A";
        QTest::newRow("notas") << "DBMemo_Notas1T1A";
    }
    void avisoDeCorteNoTapaBotones()
    {
        QFETCH(QString, campo);
        abrir(0);
        const QString titulo = QStringLiteral("Pegado ") + campo;
        libroSimple(titulo);
        auto *destino = m_w->findChild<QWidget *>(campo);
        QVERIFY(destino);
        // limiteCampo gives the field's maximum length; it must be positive for the overflow below
        // to make sense.
        const int limite = limiteCampo(destino);
        QVERIFY(limite > 0);
        destino->setFocus();
        // The pasted text is at least 200 characters and at least 45 over the limit, so it is
        // always cut: a limit of 255 gives 300 characters, a limit of 100 gives 200.
        QApplication::clipboard()->setText(QString(qMax(200, limite + 45), QLatin1Char('x')));
        // The title is selected so the paste replaces the typed title; the notes have no
        // selection, so the paste goes in at the cursor.
        if (qobject_cast<QLineEdit *>(destino))
            qobject_cast<QLineEdit *>(destino)->selectAll();
        QTest::keySequence(destino, QKeySequence::Paste);
        // Cutting the paste must produce a notice for this field.
        QVERIFY(!avisoCorte(destino).isEmpty());

        // The notice on show, and the buttons it could lie over.
        QList<QWidget *> avisos;
        // The notice is expected to be the only visible top-level tool-tip window.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->windowType() == Qt::ToolTip)
                avisos << t;
        QCOMPARE(avisos.size(), 1);
        const QRect aviso = avisos.first()->frameGeometry();
        for (QAbstractButton *b : m_w->findChildren<QAbstractButton *>()) {
            if (!b->isVisible())
                continue;
            // Button rectangles are mapped to global coordinates to compare them with the notice's
            // frame, which is already global.
            const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
            QVERIFY2(!r.intersects(aviso), qPrintable(b->objectName()));
        }
        // The click goes where the window system sends it: to the window on top
        // at that point, unless that window lets input through.
        QPushButton *grabar = boton("BB_Grabar1T1A");
        // Simulates the window system's routing: the click goes to the notice if it covers the
        // point and does not let input through, otherwise to the book window.
        const QPoint g = grabar->mapToGlobal(grabar->rect().center());
        QWidget *recibe = m_w.get();
        for (QWidget *t : std::as_const(avisos))
            if (t->frameGeometry().contains(g) && !t->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput))
                recibe = t;
        // The click is sent to the receiving window at the global point mapped into that window.
        QTest::mouseClick(recibe->windowHandle(), Qt::LeftButton, {}, recibe->windowHandle()->mapFromGlobal(g));
        // No notice means the click reached Save and the book was saved; the row is matched by its
        // number, with either the typed title or limite X's compared in upper case.
        QVERIFY2(mensajes().isEmpty(), qPrintable(mensajes().join('\n')));
        // The title pasted over, or the one typed with the notes pasted.
        QCOMPARE(filas("NUMTIT = " + QString::number(m_w->ultimoNumtit()) + " AND (NOMTIT = '" + titulo +
                       "' OR UPPER(NOMTIT) = '" + QString(limite, QLatin1Char('X')) + "')"),
                 1);
        // After the save the kind-0 panel's title field is empty, ready for the next book.
        QVERIFY(m_w->paneles[0].Edit_Titulo->text().isEmpty());
    }

    // A title already in the catalogue is saved again only when the user says so.
    void tituloRepetido_data()
    {
        QTest::addColumn<bool>("respuesta");
        QTest::newRow("No") << false;
        QTest::newRow("Si") << true;
    }
    void tituloRepetido()
    {
        QFETCH(bool, respuesta);
        abrir(0);
        // The title is distinct per data row, so the two rows do not see each other's books.
        const QString titulo = QStringLiteral("Repetido %1").arg(respuesta);
        libroSimple(titulo);
        // The first save of the title passes without any question.
        QVERIFY(pulsar(boton("BB_Grabar1T1A")));
        QVERIFY(mensajes().isEmpty());
        edit("Edit_Titulo1T1A")->setText(titulo);
        // The repeated title raises the question; its answer decides whether a second row is
        // written.
        ui::setNextAnswer(respuesta);
        QVERIFY(pulsar(boton("BB_Grabar1T1A")));
        QVERIFY(mostrado(QString::fromUtf8("Libros - Título repetido")));
        QCOMPARE(filas("NOMTIT = '" + titulo + "'"), respuesta ? 2 : 1);
        // The title is cleared only when the book was saved; on No it stays for editing.
        QCOMPARE(edit("Edit_Titulo1T1A")->text().isEmpty(), respuesta);
    }

    // A title of nothing but punctuation and spaces is empty: the notice, nothing saved.
    void tituloVacio_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("libro") << 0 << QString::fromUtf8("¿¡...!?");
        QTest::newRow("volumen") << 2 << QStringLiteral("  --  ");
    }
    void tituloVacio()
    {
        QFETCH(int, tipo);
        QFETCH(QString, titulo);
        abrir(tipo);
        const int antes = libgen("N_TITULOS");
        // paneles is indexed by kind, so the same code reaches the title, author lookup and
        // buttons of kind 0 or kind 2.
        const PanelAlta &p = m_w->paneles[tipo];
        p.Edit_Titulo->setText(titulo);
        QVERIFY(elegir(p.DBLookupC_Aut, "Cervantes"));
        // Kind 0 is checked on saving the book, kind 2 already on fixing the volume.
        QVERIFY(pulsar(tipo == 0 ? p.BB_Grabar : p.SB_GrabarVol));
        QVERIFY2(mostrado(QString::fromUtf8("Libros - Título de libro vacío")), qPrintable(mensajes().join('\n')));
        QCOMPARE(libgen("N_TITULOS"), antes);
        // A refused volume stages nothing and leaves the window unsaved.
        QCOMPARE(m_w->titulosPreparados(), 0);
        QVERIFY(!m_w->guardado());
    }

    // The year is checked on leaving its field.
    void anoEdicion_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<bool>("respuesta");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("queda");
        // The current year and 50 years back pass silently; next year is refused outright; 51
        // years back asks, and only Yes keeps it.
        QTest::newRow("este año") << 0 << false << QString() << true;
        QTest::newRow("hace 50") << -50 << false << QString() << true;
        QTest::newRow("año que viene") << 1 << false << QString::fromUtf8("Año de Edicción Incorrecto") << false;
        QTest::newRow("hace 51, no") << -51 << false << QString::fromUtf8("es correcto?") << false;
        QTest::newRow("hace 51, si") << -51 << true << QString::fromUtf8("es correcto?") << true;
    }
    void anoEdicion()
    {
        QFETCH(int, delta);
        QFETCH(bool, respuesta);
        QFETCH(QString, mensaje);
        QFETCH(bool, queda);
        abrir(0);
        libroSimple("Libro con año");
        QLineEdit *ano = edit("DBEdit_AnoEdi1T1A");
        const QString y = QString::number(m_ano + delta);
        ano->setFocus();
        QTRY_VERIFY(ano->hasFocus());
        QTest::keyClicks(ano, y);
        // Only the rows more than 50 years back ask a question, so only they preset an answer.
        if (delta < -50)
            ui::setNextAnswer(respuesta);
        edit("DBEdit_NumEdi1T1A")->setFocus();
        // The check runs once the focus has moved to the next field; processing events lets it run
        // before the assertions.
        QCoreApplication::processEvents(); // the check comes once the focus has moved
        if (mensaje.isEmpty()) {
            QVERIFY(mensajes().isEmpty());
        } else {
            QCOMPARE(mensajes().size(), 1);
            QVERIFY(mensajes().first().contains(mensaje));
        }
        // A refused year is cleared and the focus goes back to the year field.
        QCOMPARE(ano->text(), queda ? y : QString());
        if (!queda)
            QTRY_VERIFY(ano->hasFocus());
    }

    // The year's question comes once the focus has moved, on a box really on show
    // as the user meets it: the click that left the field is not lost, and after
    // the answer what is typed goes where the user went, or back to the year
    // when the answer refuses it.
    void preguntaAnoNoPierdeLoSiguiente_data()
    {
        QTest::addColumn<bool>("respuesta");
        QTest::addColumn<QString>("destino");
        QTest::newRow("yes, to the price") << true << "CurrencyPrecio1T1A";
        QTest::newRow("yes, to the pages") << true << "DBEdit_NumPag1T1A";
        QTest::newRow("no, back to the year") << false << "CurrencyPrecio1T1A";
    }
    void preguntaAnoNoPierdeLoSiguiente()
    {
        QFETCH(bool, respuesta);
        QFETCH(QString, destino);
        abrir(0);
        libroSimple("Libro de otro siglo");
        QLineEdit *ano = edit("DBEdit_AnoEdi1T1A");
        auto *campo = m_w->findChild<QLineEdit *>(destino);
        QVERIFY(campo);
        // Sixty years back is more than 50, so leaving the field asks the question.
        const QString y = QString::number(m_ano - 60);
        ano->setFocus();
        QTRY_VERIFY(ano->hasFocus());
        QTest::keyClicks(ano, y);
        ui::setNextAnswer(respuesta);
        // Clicked and typed through the window, as the user's input comes; the
        // button is let go while the box is up, as the user does.
        QWindow *ventana = m_w->windowHandle();
        // Window coordinates of the destination's centre, since the press and release are sent to
        // the window, not the widget.
        const QPoint punto = campo->mapTo(m_w.get(), campo->rect().center());
        QHash<int, int> recibidos; // events of the field the user went to, by type
        // Counts what the destination receives, to show the press reached it before the box
        // appeared.
        ContadorEventos contador(campo, recibidos);
        QHash<int, int> alPreguntar;
        ui::setPreguntasEnPantalla(true, [&] {
            // Snapshot of the destination's events at the moment the box is shown; the release is
            // then sent while the box is up.
            alPreguntar = recibidos;
            QTest::mouseRelease(ventana, Qt::LeftButton, {}, punto);
        });
        const auto fuera = qScopeGuard([] { ui::setPreguntasEnPantalla(false); });
        // The press leaves the year field; the question follows, as QTRY_COMPARE waits for it.
        QTest::mousePress(ventana, Qt::LeftButton, {}, punto);
        QTRY_COMPARE(mensajes().size(), 1);
        QVERIFY(mensajes().first().contains(QString::fromUtf8("es correcto?")));
        // Asked once the click had reached the field and given it the focus.
        QCOMPARE(alPreguntar.value(QEvent::MouseButtonPress), 1);
        QVERIFY(alPreguntar.value(QEvent::FocusIn) >= 1);
        // The box gone, the window is active again (the window manager does it;
        // the offscreen platform leaves it to the test).
        QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(m_w.get()));
        // Activation is restored by hand, as the offscreen platform does not do it.
        m_w->activateWindow();
        QTRY_VERIFY(m_w->isActiveWindow());
        QLineEdit *esperado = respuesta ? campo : ano;
        // After Yes the typing goes to the field clicked; after No it goes back to the year.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(esperado));
        // Keys are sent to the window, so they reach whichever widget has the focus.
        for (char c : {'4', '2'})
            QTest::keyClick(ventana, c);
        QCOMPARE(esperado->text(), QString("42"));
        // Yes keeps the year typed; No leaves the clicked field empty, and the check below shows
        // no second question came.
        QCOMPARE(respuesta ? ano->text() : campo->text(), respuesta ? y : QString());
        QCOMPARE(mensajes().size(), 1);
    }

    // Number fields in each interface language: the language's decimal separator
    // and the point are read as typed, the value is shown back in the language's
    // notation, and what is not a number is refused on saving, never stored as
    // another number.
    void numerosPorIdioma_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mostrado"); // after leaving the field
        QTest::addColumn<QString>("columna");  // empty: refused
        QTest::addColumn<double>("guardado");
        // Rows with an empty column expect a refusal on saving and no row; the others expect the
        // typed value stored in that column.
        const int cas = IdiomaCas, ing = IdiomaIng;
        QTest::newRow("cas precio 12,5") << cas << "CurrencyPrecio" << "12,5" << "12,50" << "PRECIO" << 12.5;
        QTest::newRow("cas precio 7,25") << cas << "CurrencyPrecio" << "7,25" << "7,25" << "PRECIO" << 7.25;
        // In Spanish the point is also read as the decimal separator: "12.5" is shown back as
        // 12,50 and stored as 12.5.
        QTest::newRow("cas precio 12.5") << cas << "CurrencyPrecio" << "12.5" << "12,50" << "PRECIO" << 12.5;
        QTest::newRow("cas precio 12,5,3") << cas << "CurrencyPrecio" << "12,5,3" << "12,5,3" << "" << 0.0;
        QTest::newRow("cas precio 1.234,5") << cas << "CurrencyPrecio" << "1.234,5" << "1.234,5" << "" << 0.0;
        // Grouped or doubly separated numbers are refused, not read as another value: "1.234" is
        // not taken as 1234 in Spanish.
        QTest::newRow("cas precio 1.234") << cas << "CurrencyPrecio" << "1.234" << "1.234" << "" << 0.0;
        QTest::newRow("ing precio 12.5") << ing << "CurrencyPrecio" << "12.5" << "12.50" << "PRECIO" << 12.5;
        QTest::newRow("ing precio 12,5") << ing << "CurrencyPrecio" << "12,5" << "12,5" << "" << 0.0;
        QTest::newRow("ing precio 1,234.5") << ing << "CurrencyPrecio" << "1,234.5" << "1,234.5" << "" << 0.0;
        QTest::newRow("cas paginas 1200") << cas << "DBEdit_NumPag" << "1200" << "1200" << "NUMPAGINAS" << 1200.0;
        QTest::newRow("cas paginas 1.200") << cas << "DBEdit_NumPag" << "1.200" << "1.200" << "" << 0.0;
        QTest::newRow("ing paginas 1,200") << ing << "DBEdit_NumPag" << "1,200" << "1,200" << "" << 0.0;
        QTest::newRow("ing paginas 1234567") << ing << "DBEdit_NumPag" << "1234567" << "1234567" << "" << 0.0;
        QTest::newRow("cas edicion 2,5") << cas << "DBEdit_NumEdi" << "2,5" << "2,5" << "" << 0.0;
        QTest::newRow("ing edicion 4") << ing << "DBEdit_NumEdi" << "4" << "4" << "NUMEDI" << 4.0;
        QTest::newRow("cas ano 1.990") << cas << "DBEdit_AnoEdi" << "1.990" << "1.990" << "" << 0.0;
    }
    void numerosPorIdioma()
    {
        QFETCH(int, idioma);
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mostrado);
        QFETCH(QString, columna);
        QFETCH(double, guardado);
        // Keeps titles unique across data rows, since the catalogue keeps every row saved.
        static int n = 0;
        const QString titulo = QStringLiteral("Libro numerado %1").arg(++n);
        // The language is applied before the window is built, so it opens in that language.
        aplicarTextosIdioma(idioma);
        abrir(0);
        libroSimple(titulo);
        // The panel's number fields carry the suffix 1T1A after the names given in the data.
        auto *e = m_w->findChild<TCampoNumero *>(campo + QStringLiteral("1T1A"));
        QVERIFY(e);
        e->setFocus();
        QTRY_VERIFY(e->hasFocus());
        QTest::keyClicks(e, texto);
        // Moving the focus away makes the field show its value in the language's notation.
        edit("DBEdit_ISBN1T1A")->setFocus();
        QTRY_VERIFY(!e->hasFocus());
        QCOMPARE(e->text(), mostrado);
        QVERIFY(pulsar(boton("BB_Grabar1T1A")));
        const QString donde = QStringLiteral("NOMTIT = '%1'").arg(titulo);
        if (columna.isEmpty()) {
            QCOMPARE(mensajes().size(), 1);
            // The notice quotes the text as typed, and the field keeps it with the focus so it can
            // be corrected.
            QVERIFY2(mensajes().first().contains(texto), qPrintable(mensajes().first()));
            QCOMPARE(filas(donde), 0);
            QCOMPARE(e->text(), texto); // kept as typed, to be put right
            QTRY_VERIFY(e->hasFocus());
        } else {
            QVERIFY2(mensajes().isEmpty(), qPrintable(mensajes().join('\n')));
            QCOMPARE(filas(donde), 1);
            QCOMPARE(sql(QStringLiteral("SELECT %1 FROM TITULOS WHERE %2").arg(columna, donde)).toDouble(), guardado);
        }
        // The window is destroyed before restoring Spanish, so the next row starts from a window
        // built in its own language.
        m_w.reset();
        aplicarTextosIdioma(IdiomaCas);
        auditoriaLimpia();
    }

    // A price typed in one language follows a language switch into the other's notation.
    void precioSigueAlIdioma()
    {
        aplicarTextosIdioma(IdiomaCas);
        abrir(0);
        libroSimple("Libro del cambio de idioma");
        auto *precio = hijo<TCampoNumero>("CurrencyPrecio1T1A");
        precio->setText("7,25");
        // Switching to English rewrites the shown price in English notation: "7,25" becomes
        // "7.25".
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(precio->text(), QStringLiteral("7.25"));
        QVERIFY(pulsar(boton("BB_Grabar1T1A")));
        aplicarTextosIdioma(IdiomaCas);
        QVERIFY2(mensajes().isEmpty(), qPrintable(mensajes().join('\n')));
        QCOMPARE(sql("SELECT PRECIO FROM TITULOS WHERE NOMTIT = 'Libro del cambio de idioma'").toDouble(), 7.25);
        // Back in Spanish, a value set directly is shown with the comma and two decimals.
        precio->setValue(12.5);
        QCOMPARE(precio->text(), QStringLiteral("12,50"));
    }

    // Typed ISBN characters: digits, '-' and 'X'; 'x' becomes 'X'; the rest is dropped.
    void isbn()
    {
        abrir(0);
        libroSimple("Libro con ISBN");
        QLineEdit *e = edit("DBEdit_ISBN1T1A");
        QTest::keyClicks(e, "978-84-x");
        QCOMPARE(e->text(), QStringLiteral("978-84-X"));
        e->clear();
        // Letters other than X and the space are dropped as typed, leaving "978-X".
        QTest::keyClicks(e, "97a8 b-X");
        QCOMPARE(e->text(), QStringLiteral("978-X"));
    }

    // A date of entry after today is refused and replaced by today's.
    void fechaPosterior()
    {
        abrir(0);
        libroSimple("Libro del futuro");
        QLineEdit *fecha = edit("DBDateEdit_FechIng1T1A");
        // Tomorrow in the field's dd/MM/yyyy format.
        fecha->setText(QDate::currentDate().addDays(1).toString("dd/MM/yyyy"));
        QVERIFY(pulsar(boton("BB_Grabar1T1A")));
        // Exactly one notice, and the date is replaced by today's with the focus back on the
        // field.
        QCOMPARE(mensajes(), QStringList{QString::fromUtf8("Fecha no válida|La fecha límite es el día de hoy")});
        QCOMPARE(fecha->text(), QDate::currentDate().toString("dd/MM/yyyy"));
        QTRY_VERIFY(fecha->hasFocus());
        QCOMPARE(filas("NOMTIT = 'Libro del futuro'"), 0);
        // Today is allowed.
        QVERIFY(pulsar(boton("BB_Grabar1T1A")));
        QCOMPARE(filas("NOMTIT = 'Libro del futuro' AND F_ALTA = CURRENT_DATE"), 1);
    }

    // The window follows the interface language while open, and saves in it.
    void cambioDeIdioma()
    {
        abrir(0);
        libroSimple("English book");
        QVERIFY(elegir(combo("DBLookupC_Idi1T1A"), QString::fromUtf8("Español")));
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(m_w->windowTitle(), QStringLiteral(" Add New Book - One title, one author"));
        QCOMPARE(m_w->RadioG_TipoLibro->itemText(2), QStringLiteral("Several titles, one author"));
        QCOMPARE(boton("BB_Terminar")->text(), QStringLiteral("Exit"));
        // The lookup shows the English name of the same language row.
        QCOMPARE(combo("DBLookupC_Idi1T1A")->currentText(), QStringLiteral("Spanish"));
        QCOMPARE(m_w->paginaAyuda(), QStringLiteral("One book - One author"));
        QVERIFY(pulsar(boton("BB_Grabar1T1A")));
        QVERIFY2(mensajes().isEmpty(), qPrintable(mensajes().join('\n')));
        QCOMPARE(m_w->PanelInfoGrabar->title(), QStringLiteral("Recorded titles in this session: 1"));
        aplicarTextosIdioma(IdiomaCas);
        QCOMPARE(m_w->PanelInfoGrabar->title(), QString::fromUtf8("Títulos grabados en esta sesión: 1"));
        QCOMPARE(combo("DBLookupC_Idi1T1A")->currentText(), QString::fromUtf8("Español"));
        // The Spanish name of the language is stored in NOMIDIOMACAS whatever the interface
        // language.
        QCOMPARE(sql("SELECT NOMIDIOMACAS FROM TITULOS WHERE NOMTIT = 'English book'").toString(), QString::fromUtf8("Español"));
    }

    // "Nuevo autor" adds an author without leaving: he is chosen and the book can go on.
    void nuevoAutor()
    {
        abrir(0);
        edit("Edit_Titulo1T1A")->setText("Campos de Soria");
        QVERIFY(!boton("BB_Grabar1T1A")->isEnabled());
        // The single shot fires once the author window opened by the click below is up, and fills
        // it, saves and closes it; if that window is not the active modal widget, nothing is done
        // and the checks below fail.
        QTimer::singleShot(0, this, [] {
            auto *a = qobject_cast<VentanaAlta *>(QApplication::activeModalWidget());
            if (!a)
                return;
            a->Edit_Nombre->setText(QString::fromUtf8("Antonio Machado Ruiz"));
            a->grabar();
            // Closing the author window lets pulsar return.
            a->BB_Terminar->click();
        });
        QVERIFY(pulsar(boton("BtnNuevoAutor1T1A")));
        QCOMPARE(combo("DBLookupC_Aut1T1A")->currentText(), QStringLiteral("Antonio Machado Ruiz"));
        // The new author appears in the other panels' lookups as well as in this one.
        QCOMPARE(combo("DBLookupC_Aut1TVA")->findText("Antonio Machado Ruiz") >= 0, true); // every panel's list
        // The focus returns to the author lookup, now on the new author.
        QCOMPARE(m_w->focusWidget(), combo("DBLookupC_Aut1T1A"));
        QVERIFY(pulsar(boton("BB_Grabar1T1A")));
        QCOMPARE(filas("NOMTIT = 'Campos de Soria' AND NOMAUTOR1 = 'Antonio Machado Ruiz'"), 1);
        auditoriaLimpia();
    }

    // The operation: after the window, the statistics of what was saved are
    // recomputed and the general update runs; the books list ends on the last book.
    void operacionAltaLibros()
    {
        bool vistaActualizacion = false;
        QTimer t;
        // abrirAltaLibros blocks until the operation ends, so a timer polling every 20 ms plays
        // the user inside the modal windows it opens.
        t.setInterval(20);
        connect(&t, &QTimer::timeout, this, [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (auto *w = qobject_cast<TF_AddTitLib *>(m)) {
                // Once the book is saved the window is left through Terminar, which moves the
                // operation on to the general update.
                if (w->guardado()) {
                    QTest::mouseClick(w->BB_Terminar, Qt::LeftButton);
                    return;
                }
                // Kind 0 is chosen first if the window opened on another kind or none.
                if (w->tipo() != 0)
                    QTest::mouseClick(w->RadioG_TipoLibro->button(0), Qt::LeftButton, {}, QPoint(5, 5));
                w->paneles[0].Edit_Titulo->setText("Desde la barra");
                elegir(w->paneles[0].DBLookupC_Aut, "Quevedo");
                elegir(w->paneles[0].DBLookupC_Ubic, QString::fromUtf8("Salón"));
                QTest::mouseClick(w->paneles[0].BB_Grabar, Qt::LeftButton);
            } else if (auto *g = qobject_cast<TF_ProgressActGen *>(m)) {
                vistaActualizacion = true;
                if (g->sButton1->isEnabled())
                    QTest::mouseClick(g->sButton1, Qt::LeftButton);
            }
        });
        t.start();
        // Cleared first, so the check below reflects only this operation.
        setCatalogoCambiado(false);
        abrirAltaLibros(nullptr, cat(), nullptr);
        t.stop();

        QVERIFY(vistaActualizacion);
        QVERIFY(catalogoCambiado());
        const int numtit = sql("SELECT NUMTIT FROM TITULOS WHERE NOMTIT = 'Desde la barra'").toInt();
        QVERIFY(numtit > 0);
        // The books dataset must end positioned on the book just saved.
        Dataset *q = cat().DM_TitAnd_PUIP->Q_TITULOS;
        // The location's share, seeded at 0, is above 0 after closing.
        QCOMPARE(q->fieldByName("NUMTIT").asInteger(), numtit);
        // The locations' shares were recomputed on closing.
        QVERIFY(sql(QString::fromUtf8("SELECT N_PORCNUMLIBROS FROM UBICLIB WHERE UBICACION = 'Salón'")).toDouble() > 0);
    }

    // Without a saved book nothing is recomputed and the general update is not shown.
    void cerrarSinGrabar()
    {
        bool vistaActualizacion = false;
        QTimer t;
        t.setInterval(20);
        connect(&t, &QTimer::timeout, this, [&] {
            QWidget *m = QApplication::activeModalWidget();
            // The book window is closed at once; if the update window still showed up, it is
            // recorded and closed.
            if (auto *w = qobject_cast<TF_AddTitLib *>(m))
                w->close();
            else if (qobject_cast<TF_ProgressActGen *>(m))
                vistaActualizacion = true, m->close();
        });
        t.start();
        setCatalogoCambiado(false);
        abrirAltaLibros(nullptr, cat(), nullptr);
        t.stop();
        // With nothing saved, the update is not shown and the catalogue is not marked as changed.
        QVERIFY(!vistaActualizacion);
        QVERIFY(!catalogoCambiado());
    }
};

// Creates the application and runs every private slot of TestAddTitLib in declaration order.
QTEST_MAIN(TestAddTitLib)
#include "tst_u_addtitlib.moc"
