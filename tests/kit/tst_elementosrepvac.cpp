/*
 * Qt Test suite for the refusal notice window TF_ElementosRepVac and for
 * MostrarElementoNoPermitido, which shows or records that notice. The helpers filaR, filaV and
 * filaD each build one data row from a kind and its texts. A row holds the one panel expected on
 * show, the caption and the lines from the top, first in Castilian and then in English. Each test
 * window is built from datos(), so every row shares the same padded name, counts and container.
 * init and cleanup set test mode, clear the recorded messages, reset the language to Castilian and
 * delete any help window, so no test inherits state from another. Tests that turn test mode off
 * call the blocking entry point and act on the modal window from a zero-delay timer, with a
 * five-second timer that closes it in case the click does not.
 */
#include "catalogue_db/Helpers.h"
#include "languages/Idioma.h"
#include "kit/U_ElementosRepVac.h"
#include "kit/Dialogs.h"
#include "kit/U_Ayuda.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace tomeo;

namespace {

// Every Castilian line list starts with this header.
const QString kCabCas = QString::fromUtf8("¡Operación no permitida!");
// The English header is expected exactly as written, spaces inside and at both ends included,
// while names are expected trimmed.
const QString kCabIng = QStringLiteral(" ¡ Operation nonallowed ! ");
// The name fed to every window has spaces at both ends, so each row checks that the window trims
// it.
const QString kNombre = QStringLiteral("  Cuentos de la selva ");
// What the window must show for kNombre, with the outer spaces removed: "  Cuentos de la selva "
// becomes "Cuentos de la selva".
const QString kNombreLimpio = QStringLiteral("Cuentos de la selva");

// Reads the literal as UTF-8 so accented captions and lines compare exactly.
QString u(const char *s) { return QString::fromUtf8(s); }

// Builds the repeated-name row "R <tipo>": PanelExistentes, then the header, the noun, the trimmed
// name, "Ya existe" or "Already exists", and the explanation. The values are pushed in the same
// order as the columns declared in textsByKindAndSituation_data.
void filaR(const char *tipo, const char *capC, const char *capI, const char *nounC, const char *nounI, const char *explC,
           const char *explI)
{
    // The row tag joins the situation letter and the kind, for example "R Temas", so every row of
    // a situation gets a distinct tag.
    QTest::newRow(qPrintable(QStringLiteral("R ") + QLatin1String(tipo)))
        << u(tipo) << "R" << "PanelExistentes" << u(capC) << QStringList{kCabCas, u(nounC), kNombreLimpio, "Ya existe", u(explC)}
        << u(capI) << QStringList{kCabIng, u(nounI), kNombreLimpio, "Already exists", u(explI)};
}

// Builds the empty-name row "V <tipo>": PanelVacios, and only the header and the explanation,
// because there is no name to show.
void filaV(const char *tipo, const char *capC, const char *capI, const char *explC, const char *explI)
{
    QTest::newRow(qPrintable(QStringLiteral("V ") + QLatin1String(tipo)))
        << u(tipo) << "V" << "PanelVacios" << u(capC) << QStringList{kCabCas, u(explC)} << u(capI)
        << QStringList{kCabIng, u(explI)};
}

// Deletions carry 3 books (for a country: 3 authors and 0 editorials).
void filaD(const char *tipo, const char *capC, const char *capI, const char *explC, const char *explI)
{
    // A country is refused for its authors and editorials rather than for books, so it gets its
    // own count sentence.
    const bool pais = QLatin1String(tipo) == QLatin1String("Paises");
    // The numbers come from datos(), where cuenta is 3 and cuentaEditoriales is 0, giving "Existen
    // 3 autores y 0 editoriales de:".
    const QString cuentaC = pais ? u("Existen 3 autores y 0 editoriales de:") : u("Existen 3 libros de");
    const QString cuentaI = pais ? u("There are 3 authors and 0 editorials of:") : u("There are 3 books of");
    // The expected deletion lines run header, explanation, count sentence, then the trimmed name.
    QTest::newRow(qPrintable(QStringLiteral("D ") + QLatin1String(tipo)))
        << u(tipo) << "D" << "PanelBorrados" << u(capC) << QStringList{kCabCas, u(explC), cuentaC, kNombreLimpio} << u(capI)
        << QStringList{kCabIng, u(explI), cuentaI, kNombreLimpio};
}

// Builds the input for one window. Only the kind and the situation change between rows; the name,
// the counts 3 and 0 and the padded container stay the same. Of the data rows, only TitSec expects
// the container, trimmed, in its text.
DatosAvisoElemento datos(const QString &tipo, const QString &situacion)
{
    DatosAvisoElemento d;
    d.tipo = tipo;
    d.situacion = situacion;
    d.nombre = kNombre;
    d.cuenta = 3;
    d.cuentaEditoriales = 0;
    d.contenedor = QStringLiteral(" Obras completas (Jorge Luis Borges) ");
    return d;
}

// Lists the object names of the four panels that are visible relative to the window. isVisibleTo
// works before the window is shown, and the list follows the fixed panel order.
QStringList panelesVisibles(TF_ElementosRepVac &w)
{
    QStringList l;
    for (QFrame *p : {w.PanelExistentes, w.PanelVacios, w.PanelBorrados, w.PanelDeleteTitSec})
        if (p->isVisibleTo(&w))
            l << p->objectName();
    return l;
}

} // namespace

// One test slot per behaviour; the data slots feed the table-driven ones.
class TestElementosRepVac : public QObject
{
    Q_OBJECT

private slots:
    // In test mode, MostrarElementoNoPermitido records its text rather than running a modal loop,
    // so each test starts non-blocking with an empty record.
    void init()
    {
        ui::setTestMode(true);
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
    }
    // Resets the language, because two tests switch it, and resets test mode, because two tests
    // turn it off. It also deletes the help window opened by helpOpensThePage, so a later
    // ventanaAyuda() check never sees it.
    void cleanup()
    {
        aplicarTextosIdioma(IdiomaCas);
        ui::setTestMode(true);
        if (QWidget *a = ventanaAyuda())
            delete a;
    }

    // Every kind of every situation: the one panel on show, its lines from the top
    // and the caption, in Castilian and then, on the same open window, in English.
    void textsByKindAndSituation_data()
    {
        // The helper functions push their values in exactly this column order.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("situacion");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("captionCas");
        QTest::addColumn<QStringList>("lineasCas");
        QTest::addColumn<QString>("captionIng");
        QTest::addColumn<QStringList>("lineasIng");

        // Texts are compared exactly, so the capitals and spellings in these rows are the ones the
        // window must produce.
        filaR("Temas", "Temas - Tema repetido", "Subjects - Existing subject", "El tema", "The subject",
              "No se pueden guardar dos temas con el mismo nombre.", "Two subjects with the same name cannot be save.");
        filaR("Colecciones", "Colecciones - Colección repetida", "Collections - Existing collection", "La colección",
              "The collection", "No se pueden guardar dos colecciones con el mismo nombre.",
              "Two collections with the same name cannot be save.");
        filaR("Clasificaciones", "Clasificaciones - Clasificación repetida", "Classifications - Existing classification",
              "La clasificación", "The Classification", "No se pueden guardar dos clasificaciones con el mismo nombre.",
              "Two classifications with the same name cannot be save.");
        filaR("Grupos", "Grupos - Grupo repetido", "Groups - Existing subject", "El grupo", "The group",
              "No se pueden guardar dos grupos con el mismo nombre.", "Two groups with the same name cannot be save.");
        filaR("Autores", "Autores - Autor repetido", "Authors - Existing author", "El autor", "The Author",
              "No se pueden guardar dos autores con el mismo nombre.", "Two authors with the same name cannot be save.");
        filaR("LibrosBiblioAutor", "Autores - Libro en bibliografía repetido", "Authors - Existing author bibliography title",
              "El título", "The title", "Un autor no puede tener dos libros en su bibliografía con el mismo título.",
              "An author cannot have two books in his bibliography with the same title.");
        filaR("Editoriales", "Editoriales - Editorial repetida", "Editorials - Existing editorial", "La editorial",
              "The editorial", "No se pueden guardar dos editoriales con el mismo nombre.",
              "Two editorials with the same name cannot be save.");
        filaR("Procedencias", "Procedencias - Procedencia repetida", "Origins - Existing origin", "La procedencia",
              "The origin", "No se pueden guardar dos procedencias con el mismo nombre.",
              "Two origins with the same name cannot be save.");
        filaR("Ubicaciones", "Ubicaciones - Ubicación repetida", "Locations - Existing location", "La ubicación",
              "The location", "No se pueden guardar dos ubicaciones con el mismo nombre.",
              "Two locations with the same name cannot be save.");
        filaR("Idiomas", "Idiomas - Idioma repetido", "Languages - Existing language", "El idioma", "The language",
              "No se pueden guardar dos idiomas con el mismo nombre.", "Two languages with the same name cannot be save.");
        filaR("Paises", "Países - País repetido", "Countries - Existing country", "El País", "The country",
              "No se pueden guardar dos países con el mismo nombre.", "Two countries with the same name cannot be save.");
        filaR("LibrosAge", "Libros en agenda - Libro repetido", "Books in Note-Book - Existing title", "El título", "The title",
              "No se pueden guardar dos títulos en agenda con el mismo nombre.",
              "Two books in Note-Book with the same title cannot be save.");
        filaR("AutoresAge", "Autores en agenda - Autor repetido", "Authors in Note-Book - Existing author", "El autor",
              "The Author", "No se pueden guardar dos autores en agenda con el mismo nombre.",
              "Two authors in Note-Book with the same name cannot be save.");
        filaR("TemaAge", "Temas en agenda - Tema repetido", "Subject in Note-Book - Existing subject", "El tema", "The subject",
              "No se pueden guardar dos temas en agenda con el mismo nombre.",
              "Two subjects in Note-Book with the same name cannot be save.");
        filaR("AsuntoAge", "Asunto personal en agenda - Descripcion repetida",
              "Personal annotation in Note-Book - Existing description", "La descripcion", "The description",
              "No se pueden guardar dos descripciones en agenda con el mismo nombre.",
              "Two descriptions of personal annotation in Note-Book with the same name cannot be save.");

        // Empty-name rows also cover kinds with no repeated-name row, such as Libros,
        // LibrosParrafos and the personal notebook entries.
        filaV("Libros", "Libros - Título de libro vacío", "Books - Empty title of book",
              "No se puede grabar el título de un libro en blanco", "You cannot save any empty name of title");
        filaV("Temas", "Temas - Nombre de tema vacío", "Subjects - Empty name of subject",
              "No se puede grabar el nombre de un tema en blanco", "You cannot save any empty name of subjects");
        filaV("Colecciones", "Colecciones - Nombre de colección vacío", "Collections - Empty name of collection",
              "No se puede grabar el nombre de una colección en blanco", "You cannot save any empty name of collection");
        filaV("Clasificaciones", "Clasificaciones - Nombre de clasificación vacío",
              "Classifications - Empty name of classification", "No se puede grabar el nombre de una clasificación en blanco",
              "You cannot save any empty name of classification");
        filaV("Grupos", "Grupos - Nombre de grupo vacío", "Groups - Empty name of group",
              "No se puede grabar el nombre de un grupo en blanco", "You cannot save any empty name of group");
        filaV("Autores", "Autores - Nombre de autor vacío", "Authors - Empty name of author",
              "No se puede grabar el nombre de un autor en blanco", "You cannot save any empty name of author");
        filaV("Editoriales", "Editoriales - Nombre de editorial vacío", "Editorials - Empty name of editorial",
              "No se puede grabar el nombre de una editorial en blanco", "You cannot save any empty name of editorial");
        filaV("Procedencias", "Procedencias - Nombre de procedencia vacío", "Origins - Empty name of origin",
              "No se puede grabar el nombre de una procedencia en blanco", "You cannot save any empty name of origin");
        filaV("Ubicaciones", "Ubicaciones - Nombre de ubicación vacío", "Locations - Empty name of location",
              "No se puede grabar el nombre de una ubicación en blanco", "You cannot save any empty name of location");
        filaV("Idiomas", "Idiomas - Nombre de idioma vacío", "Languages - Empty name of language",
              "No se puede grabar el nombre de un idioma en blanco", "You cannot save any empty name of language");
        filaV("Paises", "Países - Nombre de País vacío", "Countries - Empty name of country",
              "No se puede grabar el nombre de un país en blanco", "You cannot save any empty name of country");
        filaV("LibrosBiblioAutor", "Autores - Título en bibliografía de autor vacío",
              "Authors - Empty name of author bibliography title",
              "No se puede grabar un título en bibliografía de autor en blanco",
              "You cannot save any empty name of a bibliography title");
        filaV("LibrosParrafos", "Libros - Texto de párrafo vacío", "Books - Empty text of paragraph",
              "No se puede grabar un párrafo con el texto en blanco", "You cannot save any empty paragraph text");
        filaV("LibrosAge", "Libros en agenda - Título de libro vacío", "Books in Note-Book - Empty title of book",
              "No se puede grabar el título de un libro en blanco", "You cannot save any empty name of title");
        filaV("AutorAge", "Autor en agenda - Nombre de autor vacío", "Author in Note-Book - Empty name of author",
              "No se puede grabar un autor con el nombre en blanco", "You cannot save any empty name of an author");
        filaV("TemaAge", "Tema en agenda - Nombre de tema vacío", "Subject in Note-Book - Empty name of subject",
              "No se puede grabar un tema en agenda con el nombre en blanco", "You cannot save any empty name of a subject");
        filaV("PersonalAge", "Anotación personal en agenda - Contenido de descripción vacío",
              "Personal annotation in Note-Book - Empty contained of description",
              "No se puede grabar una descripción con el contenido en blanco",
              "A description with the content in target cannot be recorded");
        filaV("PersonalNotasAge", "Anotación personal en agenda - Contenido de notas vacío",
              "Personal annotation in Note-Book - Empty contained of notes",
              "No se pueden grabar notas con el contenido en blanco", "Notes with the content in target cannot be recorded");

        // Deletion rows cover the ten kinds that can hold books, or authors and editorials for a
        // country. Each expects the count sentence built by filaD.
        filaD("Grupos", "Grupos - Grupo asignado a libros", "Groups - Groups assigned to books",
              "No se puede borrar un grupo que tenga libros asignados",
              "A group cannot be eliminated if has assigned books in the library");
        filaD("Editoriales", "Editoriales - Editorial asignada a libros", "Editorials - Editorial assigned to books",
              "No se puede eliminar una editorial que esté asignada a libros",
              "You cannot eliminate an editorial that is assigned to books");
        filaD("Autores", "Autores - Autor asignado a libros", "Authors - Author assigned to books",
              "Un autor no puede ser borrado si tiene libros en la biblioteca",
              "An author cannot be eliminated if has books in the library");
        filaD("Clasificaciones", "Clasificaciones - Clasificación asignada a libros",
              "Classifications - Classification assigned to books",
              "No se puede borrar una clasificación que esté asignada a libros",
              "A classification cannot be eliminated if has assigned books in the library");
        filaD("Colecciones", "Colecciones - Colección asignada a libros", "Collections - Collection assigned to books",
              "No se puede borrar una colección que esté asignada a libros",
              "A collection cannot be eliminated if has assigned books in the library");
        filaD("Temas", "Temas - Tema asignado a libros", "Subjects - Subject assigned to books",
              "No se puede borrar un tema que esté asignado a libros",
              "A subject cannot be eliminated if has assigned books in the library");
        filaD("Procedencias", "Procedencias - Procedencia asignada a libros", "Origins - Origin assigned to books",
              "No se puede eliminar una procedencia que esté asignada a libros",
              "You cannot eliminate an origin that is assigned to books");
        filaD("Ubicaciones", "Ubicaciones - Ubicación asignada a libros", "Locations - Location assigned to books",
              "No se puede eliminar una ubicación que esté asignada a libros",
              "You cannot eliminate a location that is assigned to books");
        filaD("Idiomas", "Idiomas - Idioma con libro/s", "Languages - Language with books",
              "No se puede eliminar un idioma que esté asignado a libros",
              "You cannot eliminate a language that is assigned to books");
        // "Paises" is the value filaD matches to choose the authors-and-editorials sentence.
        filaD("Paises", "Paises - País con autores ó editoriales", "Countries - Country with authors or editorials",
              "No se puede eliminar un país que esté asignado a autores o a editoriales",
              "You cannot eliminate a country that is assigned to authors or to editorials");

        // The only TitSec row. Its title line joins "El título " with the trimmed name, and its
        // volume line carries the container from datos() without its outer spaces.
        QTest::newRow("TitSec Libros")
            << "Libros" << "TitSec" << "PanelDeleteTitSec" << u("Libros - Título con volúmen compartido")
            << QStringList{kCabCas, u("No se puede eliminar un título que comparta volúmen con otros títulos"),
                           u("El título ") + kNombreLimpio, u("Está contenido en el volúmen Obras completas (Jorge Luis Borges)"),
                           u("Sólo puede ser eliminado el volúmen que lo contiene")}
            << "Books - Title with shared volume"
            << QStringList{kCabIng, "A title cannot be eliminated if shares volume with other titles", "The title " + kNombreLimpio,
                           "Is contained in the volume Obras completas (Jorge Luis Borges)",
                           "Only can be eliminated the volume that contains it"};

        // The notebook names two kinds one way when empty and another when repeated.
        QTest::newRow("V AutoresAge, the repeated-name spelling")
            << "AutoresAge" << "V" << "PanelVacios" << u("Autor en agenda - Nombre de autor vacío")
            << QStringList{kCabCas, u("No se puede grabar un autor con el nombre en blanco")}
            << "Author in Note-Book - Empty name of author" << QStringList{kCabIng, "You cannot save any empty name of an author"};
    }
    // For each row, the test checks the Castilian state on a fresh window, then switches the
    // language and checks the same window again.
    void textsByKindAndSituation()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, situacion);
        QFETCH(QString, panel);
        QFETCH(QString, captionCas);
        QFETCH(QStringList, lineasCas);
        QFETCH(QString, captionIng);
        QFETCH(QStringList, lineasIng);

        // The window is built from the data alone, without being shown.
        TF_ElementosRepVac w(datos(tipo, situacion));
        QCOMPARE(w.objectName(), QString("F_ElementosRepVac"));
        // conocido() must hold for every listed pair of kind and situation.
        QVERIFY(w.conocido());
        // Exactly one of the four panels may be visible, and it must be the row's panel.
        QCOMPARE(panelesVisibles(w), QStringList{panel});
        QCOMPARE(w.panelVisible()->objectName(), panel);
        QCOMPARE(w.windowTitle(), captionCas);
        QCOMPARE(w.lineas(), lineasCas);
        // The help page must resolve to a file for Castilian; on failure, the message prints the
        // page name.
        QVERIFY2(!ficheroAyuda(w.paginaAyuda(), IdiomaCas).isEmpty(), qPrintable(w.paginaAyuda()));

        // The language changes while the window stays open, so the caption and the lines must be
        // retranslated in place.
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(w.windowTitle(), captionIng);
        QCOMPARE(w.lineas(), lineasIng);
        QVERIFY2(!ficheroAyuda(w.paginaAyuda(), IdiomaIng).isEmpty(), qPrintable(w.paginaAyuda()));
        // The shared-volume panel labels its accept button "Ok", and the other panels label it
        // "OK".
        const QString ok = panel == "PanelDeleteTitSec" ? "Ok" : "OK";
        // Every button on the visible panel must be either the accept button or Help.
        for (QPushButton *b : w.panelVisible()->findChildren<QPushButton *>())
            QVERIFY(b->text() == ok || b->text() == "Help");
    }

    // Under test the window records what it would show and returns at once.
    void testModeRecordsInsteadOfWaiting()
    {
        // Test mode: the call returns at once. The padded name " Lecturas " must come out trimmed.
        MostrarElementoNoPermitido(nullptr, "Grupos", " Lecturas ", "R");
        // Each record is the caption, a bar, and then the lines joined by newlines.
        QCOMPARE(ui::shownMessages(),
                 QStringList{u("Grupos - Grupo repetido|¡Operación no permitida!\nEl grupo\nLecturas\nYa existe\n"
                               "No se pueden guardar dos grupos con el mismo nombre.")});
        // The last situation shown is kept and can be read afterwards.
        QCOMPARE(situacionAvisoElemento(), QString("R"));
        // No modal window may remain after a test-mode call.
        QVERIFY(!QApplication::activeModalWidget());

        // An unknown situation shows nothing; an unknown kind still tells the refusal.
        ui::clearShownMessages();
        // ignoreMessage also makes the test fail if this warning is not emitted.
        QTest::ignoreMessage(QtWarningMsg, "Refusal notice with an unknown situation: X");
        // An unknown situation warns and records nothing.
        MostrarElementoNoPermitido(nullptr, "Temas", "Cuentos", "X");
        QCOMPARE(ui::shownMessages(), QStringList{});
        // There is no repeated-name text for Libros, so the call warns about the missing texts.
        QTest::ignoreMessage(QtWarningMsg, "Refusal notice without texts for kind Libros, situation R");
        // The notice is still recorded, with the caption "Tomeo", an empty noun line before the
        // name, "Ya existe" and an empty explanation.
        MostrarElementoNoPermitido(nullptr, "Libros", "Ficciones", "R");
        QCOMPARE(ui::shownMessages(), QStringList{u("Tomeo|¡Operación no permitida!\n\nFicciones\nYa existe\n")});
    }

    // Shown for real, the window is modal and its OK closes it.
    void realShowClosesWithOk()
    {
        // With test mode off, the call below blocks in the window's modal loop until the window
        // closes.
        ui::setTestMode(false);
        // QPointer becomes null when the window is destroyed, which lets the test check the
        // deletion after closing.
        QPointer<TF_ElementosRepVac> visto;
        QString caption;
        // A zero-delay timer fires only once the modal loop processes events, so it runs while the
        // window is open.
        QTimer::singleShot(0, this, [&] {
            visto = qobject_cast<TF_ElementosRepVac *>(QApplication::activeModalWidget());
            // If no modal window is found, nothing is clicked, and the caption check below fails.
            if (!visto)
                return;
            caption = visto->windowTitle();
            QVERIFY(visto->BB_AceptarV->isVisible());
            // Clicking the empty-name accept button should close the window and end the modal
            // loop.
            QTest::mouseClick(visto->BB_AceptarV, Qt::LeftButton);
        });
        // Should the click not close it, do not hang the run.
        QTimer::singleShot(5000, this, [] {
            if (QWidget *m = QApplication::activeModalWidget())
                m->close();
        });
        // An empty name with situation V selects the empty-name panel.
        MostrarElementoNoPermitido(nullptr, "Editoriales", "", "V");
        QVERIFY(visto.isNull()); // destroyed once closed
        QCOMPARE(caption, u("Editoriales - Nombre de editorial vacío"));
        // A real show records no message.
        QCOMPARE(ui::shownMessages(), QStringList{});
        // The situation is remembered in real mode too.
        QCOMPARE(situacionAvisoElemento(), QString("V"));
    }

    // A name is the user's text: markup in it is shown as typed.
    void namesShownAsTyped()
    {
        // Test mode must be off here: the label text can only be read from a real window.
        ui::setTestMode(false);
        QString nombre;
        bool todasPlanas = false;
        QTimer::singleShot(0, this, [&] {
            // The lambda runs inside the modal loop, as in realShowClosesWithOk.
            auto *v = qobject_cast<TF_ElementosRepVac *>(QApplication::activeModalWidget());
            if (!v)
                return;
            nombre = v->Label_NombreR->text();
            const auto etiquetas = v->findChildren<QLabel *>();
            // Every label, not just the name, must be plain text, so that any name containing
            // markup is shown as typed.
            todasPlanas = std::all_of(etiquetas.begin(), etiquetas.end(), [](QLabel *l) { return l->textFormat() == Qt::PlainText; });
            // Closing directly, rather than through OK, also ends the modal loop.
            v->close();
        });
        QTimer::singleShot(5000, this, [] {
            if (QWidget *m = QApplication::activeModalWidget())
                m->close();
        });
        // This name contains HTML tags and an ampersand, and must be shown exactly as typed.
        MostrarElementoNoPermitido(nullptr, "Autores", "<b>Ana</b> & <i>Eva</i>", "R");
        QCOMPARE(nombre, QString("<b>Ana</b> & <i>Eva</i>"));
        QVERIFY(todasPlanas);
    }

    // Help opens the page of the situation and kind in the interface language.
    void helpOpensThePage_data()
    {
        // The language is passed as an int, which the data column can hold.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("situacion");
        QTest::addColumn<QString>("pagina");
        // Each row pairs a language, a kind and a situation with the help file name expected to
        // open.
        QTest::newRow("subject deletion, English") << int(IdiomaIng) << "Temas" << "D" << "Elimination of subject nonallowed.htm";
        QTest::newRow("repeated country, Castilian") << int(IdiomaCas) << "Paises" << "R" << u("Control de países.htm");
        QTest::newRow("contained title, Castilian") << int(IdiomaCas) << "Libros" << "TitSec"
                                                    << u("Eliminación de título no permitida.htm");
    }
    void helpOpensThePage()
    {
        QFETCH(int, idioma);
        QFETCH(QString, tipo);
        QFETCH(QString, situacion);
        QFETCH(QString, pagina);
        // The language must be applied before the window is built, so the help page is chosen in
        // that language.
        aplicarTextosIdioma(idioma);
        TF_ElementosRepVac w(datos(tipo, situacion));
        w.show();
        // Each panel has its own help button, named "BB_Ayuda" followed by the situation, for
        // example "BB_AyudaTitSec".
        auto *ayuda = w.panelVisible()->findChild<QPushButton *>(QStringLiteral("BB_Ayuda") + situacion);
        QVERIFY(ayuda);
        QTest::mouseClick(ayuda, Qt::LeftButton);
        // In test mode, a page that cannot be found would leave a recorded message, so the record
        // must stay empty.
        QCOMPARE(ui::shownMessages(), QStringList{}); // no "page not found"
        QVERIFY(ventanaAyuda());
        QCOMPARE(QFileInfo(ventanaAyuda()->paginaActual()).fileName(), pagina);
        // The page must come from the help folder of the chosen language, not only have the right
        // file name.
        QCOMPARE(QFileInfo(ventanaAyuda()->paginaActual()).absolutePath(), QFileInfo(carpetaAyuda(idioma)).absoluteFilePath());
    }
};

// QTEST_MAIN creates the application that the widgets need. The moc include is required because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestElementosRepVac)
#include "tst_elementosrepvac.moc"
