/*
 * Checks the help viewer and the information and about windows in both languages, using the help
 * folders on disk and a test catalogue. It verifies that every page named in kPaginas exists, that
 * contents pages list and link correctly, that one help window is reused with a back and forward
 * history, and that info topics load their files and re-text on a language switch. Slots run in
 * declaration order. init resets the recorded messages and the language before each test, because
 * earlier tests change the language and leave the shared help window open.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/U_DMMain.h"
#include "languages/Idioma.h"
#include "kit/Dialogs.h"
#include "kit/U_Ayuda.h"
#include "shell/ui/U_Info.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using namespace tomeo;

namespace {
QString leer(const QString &path)
{
    // A file that cannot be opened reads as an empty string, so a missing file fails the later
    // comparisons instead of throwing.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
// Pages the program opens, Castilian / English.
const QList<QPair<QString, QString>> kPaginas = {
    {QString::fromUtf8("Introducción"), "Introduction"},
    {"Opciones", "Options"},
    {"Libros", "Books"},
    {QString::fromUtf8("Librería"), "Library"},
    {"Temas", "Subjects"},
    {"Colecciones", "Collections"},
    {"Clasificaciones", "Classificactions"},
    {"Grupos", "Groups"},
    {"Autores", "Authors"},
    {"Editoriales", "Editorials"},
    {QString::fromUtf8("Datos de librería"), "Data of library"},
    {"Datos globales", "Global data"},
    {QString::fromUtf8("Control de países"), "Control of countries"},
    {"Control de Idiomas", "Control of languages"},
    {"Control de procedencias", "Control of origins"},
    {"Control de ubicaciones", "Control of locations"},
};
} // namespace

class TestInfo : public QObject
{
    Q_OBJECT

private slots:
    // Test mode is set once before any test; later tests read back the messages the code shows
    // through ui::shownMessages.
    void initTestCase() { ui::setTestMode(true); }
    void init()
    {
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
    }
    void cleanupTestCase()
    {
        aplicarTextosIdioma(IdiomaCas);
        // The help window outlives single tests because abrirAyuda reuses it, so it is deleted
        // once at the end.
        delete ventanaAyuda();
    }

    void paginasExisten_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("ing");
        for (const auto &p : kPaginas)
            QTest::newRow(qPrintable(p.second)) << p.first << p.second;
    }
    void paginasExisten()
    {
        QFETCH(QString, cas);
        QFETCH(QString, ing);
        // Castilian names are passed bare and English ones with ".htm", so both name forms must
        // resolve.
        QVERIFY2(!ficheroAyuda(cas, IdiomaCas).isEmpty(), qPrintable(cas));
        QVERIFY2(!ficheroAyuda(ing + ".htm", IdiomaIng).isEmpty(), qPrintable(ing));
        // An English name looked up in the Castilian folder must not resolve unless both names are
        // the same.
        QVERIFY(ficheroAyuda(ing, IdiomaCas).isEmpty() || cas == ing); // no English page in the Castilian folder
    }

    // The contents page lists every page of its folder, and no page links to a missing one.
    void contenidoYEnlaces_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::newRow("cas") << int(IdiomaCas);
        QTest::newRow("ing") << int(IdiomaIng);
    }
    void contenidoYEnlaces()
    {
        QFETCH(int, idioma);
        const QDir dir(carpetaAyuda(idioma));
        const QStringList paginas = dir.entryList({"*.htm"}, QDir::Files);
        QVERIFY(paginas.contains("index.htm"));
        // The folder must hold index.htm, every listed page and at least one more page.
        QVERIFY(paginas.size() >= kPaginas.size() + 2);
        // The capture stops at '#', ':' or the closing quote and needs at least one character. So
        // href="Libros.htm#a" yields Libros.htm, while "#a" and any URL with a scheme do not
        // match.
        static const QRegularExpression href(R"(href="([^"#:]+)(#[^"]*)?")");
        QSet<QString> enIndice;
        for (const QString &p : paginas) {
            const QString html = leer(dir.filePath(p));
            QVERIFY2(html.contains("charset=utf-8", Qt::CaseInsensitive), qPrintable(p));
            for (auto it = href.globalMatch(html); it.hasNext();) {
                // Targets are percent-decoded so that encoded accented names compare with the real
                // file names.
                const QString destino = QUrl::fromPercentEncoding(it.next().captured(1).toUtf8());
                QVERIFY2(dir.exists(destino), qPrintable(p + " -> " + destino));
                if (p == "index.htm")
                    enIndice << destino;
            }
        }
        // Every page other than index.htm must be reachable from the contents page.
        for (const QString &p : paginas)
            QVERIFY2(p == "index.htm" || enIndice.contains(p), qPrintable(p + " is not in the contents"));
    }

    void abrirPaginas()
    {
        struct Caso { int idioma; QString page, fichero; };
        const QList<Caso> casos = {
            {IdiomaCas, QString::fromUtf8("Introducción"), "HelpFiles_00/" + QString::fromUtf8("Introducción.htm")},
            {IdiomaCas, "Libros.htm", "HelpFiles_00/Libros.htm"},
            {IdiomaIng, "Books", "HelpFiles_02/Books.htm"},
            {IdiomaIng, "Options.htm", "HelpFiles_02/Options.htm"},
        };
        // The first window is remembered, and every later open must return the same pointer.
        TF_Ayuda *primera = nullptr;
        for (const Caso &c : casos) {
            aplicarTextosIdioma(c.idioma);
            abrirAyuda(c.page);
            TF_Ayuda *w = ventanaAyuda();
            QVERIFY(w && w->isVisible());
            if (!primera)
                primera = w;
            QCOMPARE(w, primera); // one window, reused
            // A bare name gets ".htm" added in the current language's folder; for example "Books"
            // under English gives HelpFiles_02/Books.htm.
            QVERIFY2(w->paginaActual().endsWith("Help/" + c.fichero), qPrintable(w->paginaActual()));
            QVERIFY(!w->TextBrowser->toPlainText().trimmed().isEmpty());
        }
        // The title follows the last page opened, which is Options in English.
        QCOMPARE(ventanaAyuda()->windowTitle(), QString("Tomeo Help - Settings - Maintenance of options"));
        QCOMPARE(ventanaAyuda()->BB_Contenido->text(), QString("Contents"));
        QCOMPARE(ventanaAyuda()->BB_Atras->text(), QString("Back"));
        // Switching the language re-texts the open window's buttons.
        aplicarTextosIdioma(IdiomaCas);
        QCOMPARE(ventanaAyuda()->BB_Atras->text(), QString::fromUtf8("Atrás"));
        QVERIFY(ui::shownMessages().isEmpty());
    }

    void paginaQueFalta()
    {
        // Under Castilian, set by init, the English name "Books" is as missing as a name that does
        // not exist.
        for (const QString &page : {QString("Books"), QString("No existe.htm")}) { // English page in Castilian
            ui::clearShownMessages();
            // The guard covers the case where no help window exists yet.
            const QString antes = ventanaAyuda() ? ventanaAyuda()->paginaActual() : QString();
            abrirAyuda(page);
            // A failed open must show exactly one message naming the page and the Castilian
            // folder, and must leave the current page unchanged.
            QCOMPARE(ui::shownMessages().size(), 1);
            QVERIFY(ui::shownMessages().first().contains(page));
            QVERIFY(ui::shownMessages().first().contains("HelpFiles_00"));
            if (ventanaAyuda())
                QCOMPARE(ventanaAyuda()->paginaActual(), antes);
        }
    }

    // Opening three pages builds a back history. Going back twice and forward once checks both
    // stacks, and Contents then counts as a new page.
    void atrasAdelanteContenido()
    {
        abrirAyuda(QString::fromUtf8("Introducción"));
        TF_Ayuda *w = ventanaAyuda();
        abrirAyuda("Libros");
        abrirAyuda("Temas");
        QVERIFY(w->BB_Atras->isEnabled());
        QVERIFY(!w->BB_Adelante->isEnabled());
        w->BB_Atras->click();
        QVERIFY(w->paginaActual().endsWith("/Libros.htm"));
        w->BB_Atras->click();
        QVERIFY(w->paginaActual().endsWith(QString::fromUtf8("/Introducción.htm")));
        QVERIFY(w->BB_Adelante->isEnabled());
        w->BB_Adelante->click();
        QVERIFY(w->paginaActual().endsWith("/Libros.htm"));
        w->BB_Contenido->click();
        QVERIFY(w->paginaActual().endsWith("HelpFiles_00/index.htm"));
        QVERIFY(!w->BB_Adelante->isEnabled()); // a new page drops the forward history
        // Following a link of the contents page opens that page.
        QTextCursor enlace = w->TextBrowser->document()->find("Entorno Grupos");
        QVERIFY(!enlace.isNull());
        QTextCursor dentro(w->TextBrowser->document());
        dentro.setPosition(enlace.selectionStart() + 2);
        QTest::mouseClick(w->TextBrowser->viewport(), Qt::LeftButton, {}, w->TextBrowser->cursorRect(dentro).center());
        QVERIFY2(w->paginaActual().endsWith("HelpFiles_00/Grupos.htm"), qPrintable(w->paginaActual()));
        // Going back returns to the contents, so following a link is recorded in the history.
        w->BB_Atras->click();
        QVERIFY(w->paginaActual().endsWith("HelpFiles_00/index.htm"));
    }

    void temasInfo_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<int>("tema");
        // Rows are named by language and topic, for example "ing-3".
        for (int idioma : {int(IdiomaCas), int(IdiomaIng)})
            for (int t = 0; t < NumTemasInfo; ++t)
                QTest::addRow("%s-%d", idioma == IdiomaIng ? "ing" : "cas", t) << idioma << t;
    }
    void temasInfo()
    {
        QFETCH(int, idioma);
        QFETCH(int, tema);
        aplicarTextosIdioma(idioma);
        TF_Info w;
        // Topic 0 is the main page and has no link, so Links[i] opens topic i + 1.
        QCOMPARE(w.Links.size(), NumTemasInfo - 1);
        // Topic 0 is what the window shows when it is built, so no click is needed.
        if (tema > 0)
            w.Links[tema - 1]->click();
        QCOMPARE(w.temaActual(), tema);
        const QString texto = leer(ficheroInfo(tema, idioma));
        QVERIFY(texto.trimmed().size() > 100);
        // The memo must hold the file's text exactly as read, with no trimming.
        QCOMPARE(w.Memo->toPlainText(), texto);
        // Only the current topic's link is disabled; for tema 3, Links[2] is off and the rest are
        // on.
        for (int i = 0; i < w.Links.size(); ++i)
            QCOMPARE(w.Links[i]->isEnabled(), i + 1 != tema);
        QVERIFY(ui::shownMessages().isEmpty());
    }

    // Captions, headings and file names of both languages, as the window shows them.
    void textosInfo()
    {
        // enlace is nullptr for topic 0, which has no link to check.
        struct Caso { int idioma; int tema; const char *titulo, *enlace, *fichero, *ventana, *salir; };
        const Caso casos[] = {
            {IdiomaCas, 0, "Información de interés para el usuario de Tomeo", nullptr, "HelpFiles_00/InfoMainCas",
             "Información de Tomeo", "Salir"},
            {IdiomaIng, 0, "Information of interest for the user of Tomeo", nullptr, "HelpFiles_02/InfoMainIng",
             "Information of Tomeo", "Exit"},
            {IdiomaCas, 1, "Sobre el trabajo de llenar Tomeo con sus libros", "Llenando Tomeo",
             "HelpFiles_00/InfoLlenandoTomeoCas", "Información de Tomeo", "Salir"},
            {IdiomaIng, 1, "About the work to fill Tomeo with your books", "Filling Tomeo", "HelpFiles_02/InfoFillingTomeoIng",
             "Information of Tomeo", "Exit"},
            {IdiomaIng, 4, "About the concept 'Paragraphs' in Tomeo", "Paragraphs", "HelpFiles_02/InfoParagraphsIng",
             "Information of Tomeo", "Exit"},
            {IdiomaIng, 7, "About the concept 'Groups' in Tomeo", "Groups", "HelpFiles_02/InfoGruposIng",
             "Information of Tomeo", "Exit"},
            {IdiomaCas, 12, "Países. Nacionalidad de autores y editoriales.", "Países", "HelpFiles_00/InfoPaiCas",
             "Información de Tomeo", "Salir"},
            {IdiomaIng, 9, "Locations (place where they are of books)", "Locations", "HelpFiles_02/InfoUbiIng",
             "Information of Tomeo", "Exit"},
        };
        for (const Caso &c : casos) {
            aplicarTextosIdioma(c.idioma);
            TF_Info w;
            if (c.tema > 0)
                w.mostrarTema(c.tema);
            QCOMPARE(w.windowTitle(), QString::fromUtf8(c.ventana));
            QCOMPARE(w.Label_Titulo->text(), QString::fromUtf8(c.titulo));
            QCOMPARE(w.BB_Salir->text(), QString::fromUtf8(c.salir));
            if (c.enlace)
                QCOMPARE(w.Links[c.tema - 1]->text(), QString::fromUtf8(c.enlace));
            QVERIFY(ficheroInfo(c.tema, c.idioma).endsWith(c.fichero));
        }
        // Switching the language with the window open re-texts it and reloads the topic.
        aplicarTextosIdioma(IdiomaCas);
        // Switching the language with topic 7 open must change the heading, reload the English
        // file and re-text the links.
        TF_Info w;
        w.mostrarTema(7);
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(w.Label_Titulo->text(), QString("About the concept 'Groups' in Tomeo"));
        QCOMPARE(w.Memo->toPlainText(), leer(ficheroInfo(7, IdiomaIng)));
        QCOMPARE(w.Links[7]->text(), QString("Origins"));
    }

    void ficheroInfoQueFalta()
    {
        // The topic file is moved aside, so the click on Links[2] cannot find it.
        QTemporaryDir tmp;
        TF_Info w;
        const QString antes = w.Memo->toPlainText();
        const QString fichero = ficheroInfo(3, IdiomaCas);
        const QString apartado = fichero + ".apartado";
        QVERIFY(QFile::rename(fichero, apartado));
        w.Links[2]->click();
        // The file is restored before any check, so a failing comparison, which returns early,
        // does not leave it missing for later tests.
        QFile::rename(apartado, fichero);
        QCOMPARE(ui::shownMessages().size(), 1);
        // The message names the missing file.
        QVERIFY(ui::shownMessages().first().contains("InfoAntCas"));
        QCOMPARE(w.Memo->toPlainText(), antes); // keeps what it showed
        // The link stays disabled even though loading failed.
        QVERIFY(!w.Links[2]->isEnabled());
    }

    void acercaDe()
    {
        test::CatalogoPrueba db(false);
        QVERIFY2(db.ok(), qPrintable(db.error()));
        // The session number and first-session timestamp are written straight to the table. The
        // refresh makes DMMain's cached rows see them before the dialog is built.
        db.exec("UPDATE AUXGEN SET SESIONNUM = 41, FECHAPRIMERA = '2024-03-05 10:20:30'");
        db.cat().DMMain->T_AUXGEN->refresh();
        for (int idioma : {int(IdiomaCas), int(IdiomaIng)}) {
            aplicarTextosIdioma(idioma);
            TF_AboutTomeo w(*db.cat().DMMain);
            const bool ing = idioma == IdiomaIng;
            QCOMPARE(w.windowTitle(), QString::fromUtf8(ing ? "About Tomeo" : "Acerca de Tomeo"));
            QCOMPARE(w.Label_Sesion->text(), QString::fromUtf8(ing ? "Session" : "Sesión"));
            QCOMPARE(w.Label_Ultima->text(), QString::fromUtf8(ing ? "Last session" : "Ultima sesión"));
            QCOMPARE(w.Label_Cita1->text(), QString::fromUtf8(ing ? "  A home without books is like a body without soul. "
                                                                   : "  Un hogar sin libros es como un cuerpo sin alma. "));
            // The build label is a fixed prefix plus TF_AboutTomeo::version().
            QCOMPARE(w.Label_Build->text(), "Tomeo build " + TF_AboutTomeo::version());
            QCOMPARE(w.DBText_Sesion->text(), QString("41"));
            // The stored ISO timestamp must be shown day first, with slashes, and keep its
            // seconds.
            QCOMPARE(w.DBText_Primera->text(), QString("05/03/2024 10:20:30"));
        }
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the moc output is included here.
QTEST_MAIN(TestInfo)
#include "tst_info.moc"
