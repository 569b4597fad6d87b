// The notebook window driven as the user does: adding through the adding
// window, the buttons each count allows, modifying and deleting the selected
// row when names repeat, the order choice, printing to PDF from the preview,
// and opening from the main window's strip.
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "kit/Dialogs.h"
#include "kit/NotasConContador.h"
#include "kit/RadioGroup.h"
#include "kit/U_ElementosRepVac.h"
#include "languages/Idioma.h"
#include "notebook/Agenda.h"
#include "notebook/InformeAgenda.h"
#include "notebook/ui/U_AgendaTomeo.h"
#include "notebook/ui/U_ModifAllInAgend.h"
#include "notebook/ui/U_NewInAgend.h"
#include "reports/ui/SalidaInforme.h"
#include "reports/ui/U_VistaPrevia.h"
#include "shell/ui/RegistroVentanas.h"
#include "shell/ui/U_Main.h"
#include "tests/TestSupport.h"
#include "tests/reports/PdfPrueba.h"

#include <QAction>
#include <QSqlQuery>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace tomeo;

class TestAgendaTomeo : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    Catalogue &cat() { return m_db->cat(); }
    QVariant valor(const QString &sql) { return m_db->scalar(sql); }
    // Runs the query under a ReadScope held while the rows are read, and returns the first column
    // sorted.
    QStringList filas(const char *sql)
    {
        ReadScope rs(m_db->c());
        QSqlQuery q = ejecutarSql(m_db->c(), QLatin1String(sql));
        QStringList r;
        while (q.next())
            r << q.value(0).toString();
        r.sort();
        return r;
    }
    // Only the name and the text are set; author, publisher, subject and date stay empty.
    static DatosAgenda datos(const QString &nombre, const QString &texto)
    {
        DatosAgenda d;
        d.nombre = nombre;
        d.texto = texto;
        return d;
    }
    // Selects the row of the grid on show whose detail reads `texto`.
    static bool elegir(TF_AgendaTomeo &w, const QString &texto)
    {
        // paneles is indexed by the enum value of the list on show.
        auto &p = w.paneles[static_cast<int>(w.listaEnPantalla())];
        for (int r = 0; r < p.rejilla->rowCount(); ++r) {
            // Moves the current cell row by row until the detail label contains `texto`. A
            // substring matches, so the texts in a case must not contain one another. With no
            // match, the last row stays selected.
            p.rejilla->setCurrentCell(r, 0);
            if (p.detalle->text().contains(texto))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        // Test mode records messages and takes answers from setNextAnswer rather than from the
        // user.
        ui::setTestMode(true);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }
    void init()
    {
        // Each case starts with no recorded messages, Spanish texts and empty lists with counters
        // and orders at 0.
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        for (ListaAgenda l : kListasAgenda) {
            m_db->exec(QStringLiteral("DELETE FROM ") + tablaAgenda(l));
            m_db->exec(QStringLiteral("UPDATE LIBGEN SET %1 = 0").arg(contadorAgendaColumna(l)));
            m_db->exec(QStringLiteral("UPDATE SETTINGS SET %1 = 0").arg(ordenAgendaColumna(l)));
        }
    }
    void cleanupTestCase() { m_db.reset(); }

    // New: the adding window stays open for several rows; the list, its heading
    // and its buttons follow the count.
    void anadir()
    {
        TF_AgendaTomeo w(cat());
        auto &p = w.paneles[0];
        // The books panel is the first one and shows its count in the heading.
        QCOMPARE(p.cabecera->text(), QStringLiteral("Libros que interesan (0)"));
        for (QWidget *b : {static_cast<QWidget *>(w.sBtnImprimir), static_cast<QWidget *>(p.orden), static_cast<QWidget *>(p.modificar),
                           static_cast<QWidget *>(p.borrar), static_cast<QWidget *>(p.borrarTodo)})
            QVERIFY(!b->isEnabled());
        // With an empty list only New is enabled.
        QVERIFY(p.nuevo->isEnabled());

        bool visto = false;
        // The callback runs on the adding window, found by its object name, once New opens it. It
        // must close that window with Terminar so that the click below returns.
        alAbrirVentana(QStringLiteral("TF_NewLibInAgend"), [&](QDialog *d) {
            auto *n = static_cast<TF_NewInAgend *>(d);
            visto = true;
            // Save and the author field start disabled while the name is empty.
            QVERIFY(!n->BB_Guardar->isEnabled());
            QVERIFY(!n->sEdit_Aut->isEnabled());
            // A title that normalising empties is refused.
            n->sEdit_Nombre->setText(QStringLiteral(" ... "));
            n->BB_Guardar->click();
            // The element warning reads "V" here; a repeated name gives "R" in
            // modificarYBorrarRepetidos.
            QCOMPARE(situacionAvisoElemento(), QStringLiteral("V"));
            // Tomorrow is refused and becomes today.
            n->sEdit_Nombre->setText(QStringLiteral("Rayuela"));
            n->DTP_FechIng->setDate(hoy().date().addDays(1));
            n->BB_Guardar->click();
            QCOMPARE(n->DTP_FechIng->date(), hoy().date());
            // Messages are recorded as "title|text".
            QVERIFY(ui::shownMessages().contains(QStringLiteral("Fecha no válida|La fecha límite es el día de hoy")));
            n->sEdit_Aut->setText(QStringLiteral("Cortázar"));
            n->BB_Guardar->click();
            // A successful save clears the name, leaving the window open for the next row.
            QVERIFY(n->sEdit_Nombre->text().isEmpty());
            n->sEdit_Nombre->setText(QStringLiteral("Rayuela"));
            // Rayuela is saved a second time, without an author, giving the count of 2 checked
            // below.
            n->BB_Guardar->click();
            n->BB_Terminar->click();
        });
        p.nuevo->click();
        QVERIFY(visto);
        // After the window closes, the counter, heading, grid and every button follow the new
        // count.
        QCOMPARE(contadorAgenda(cat(), ListaAgenda::Libros), 2);
        QCOMPARE(p.cabecera->text(), QStringLiteral("Libros que interesan (2)"));
        QCOMPARE(p.rejilla->rowCount(), 2);
        for (QWidget *b : {static_cast<QWidget *>(w.sBtnImprimir), static_cast<QWidget *>(p.orden), static_cast<QWidget *>(p.modificar),
                           static_cast<QWidget *>(p.borrar), static_cast<QWidget *>(p.borrarTodo)})
            QVERIFY(b->isEnabled());
    }

    // Opened over stored rows, each heading shows its list's count at once.
    void cabecerasAlAbrir()
    {
        // Heading prefixes in enum order.
        const QString prefijos[] = {QStringLiteral("Libros que interesan"), QStringLiteral("Autores que interesan"),
                                    QStringLiteral("Temas que interesan"), QStringLiteral("Anotaciones personales")};
        for (ListaAgenda l : kListasAgenda) {
            const int i = static_cast<int>(l);
            // List number i gets i + 1 rows, so each heading shows a different count; the personal
            // list, for example, reads "Anotaciones personales (4)".
            for (int n = 0; n <= i; ++n) {
                DatosAgenda d = datos(QStringLiteral("Nombre %1").arg(n), QStringLiteral("T"));
                if (l == ListaAgenda::Libros)
                    d.autor = QStringLiteral("Autor");
                QCOMPARE(anadirAgenda(cat(), l, d), FalloAgenda::Ninguno);
            }
        }
        TF_AgendaTomeo w(cat());
        for (ListaAgenda l : kListasAgenda) {
            const int i = static_cast<int>(l);
            QCOMPARE(w.paneles[i].rejilla->rowCount(), i + 1);
            QCOMPARE(w.paneles[i].cabecera->text(), QStringLiteral("%1 (%2)").arg(prefijos[i]).arg(i + 1));
        }
    }

    // Two authors of one name: Modify and Delete act on the row selected.
    void modificarYBorrarRepetidos()
    {
        anadirAgenda(cat(), ListaAgenda::Autores, datos(QStringLiteral("Mismo"), QStringLiteral("Uno")));
        anadirAgenda(cat(), ListaAgenda::Autores, datos(QStringLiteral("Mismo"), QStringLiteral("Dos")));
        anadirAgenda(cat(), ListaAgenda::Autores, datos(QStringLiteral("Otro"), QStringLiteral("Tres")));
        TF_AgendaTomeo w(cat());
        // The link switches the panel on show, and only that panel stays visible.
        w.paneles[1].enlace->click();
        QCOMPARE(w.listaEnPantalla(), ListaAgenda::Autores);
        QVERIFY(w.paneles[1].panel->isVisibleTo(&w) && !w.paneles[0].panel->isVisibleTo(&w));

        QVERIFY(elegir(w, QStringLiteral("Dos")));
        alAbrirVentana(QStringLiteral("TF_ModifAllInAgend"), [](QDialog *d) {
            auto *m = static_cast<TF_ModifAllInAgend *>(d);
            // The modify window shows the authors panel and gives its button the authors object
            // name.
            QVERIFY(m->sPnlModAut->isVisibleTo(m) && !m->sPnlModLib->isVisibleTo(m));
            QCOMPARE(m->BB_Modificar->objectName(), QStringLiteral("BB_ModificarAut"));
            // Modify stays disabled until something is changed.
            QVERIFY(!m->BB_Modificar->isEnabled());
            // A name the list holds is refused and the old one comes back.
            m->sEdit_Nombre->setText(QStringLiteral("Otro"));
            m->BB_Modificar->click();
            QCOMPARE(situacionAvisoElemento(), QStringLiteral("R"));
            // After the refusal the old name comes back into the field.
            QCOMPARE(m->sEdit_Nombre->text(), QStringLiteral("Mismo"));
            m->DBMemo_Texto->memo()->setPlainText(QStringLiteral("Nuevo"));
            // With the name restored, only the new notes are saved on the selected row.
            m->BB_Modificar->click();
        });
        w.paneles[1].modificar->click();
        // Only the selected "Dos" row changed; "Mismo/Uno" is untouched.
        QCOMPARE(filas("SELECT NOMAUTOR || '/' || COMENT FROM AUTAGENDA"),
                 (QStringList{QStringLiteral("Mismo/Nuevo"), QStringLiteral("Mismo/Uno"), QStringLiteral("Otro/Tres")}));

        QVERIFY(elegir(w, QStringLiteral("Uno")));
        // The next confirmation is answered Yes, and the question must name the author.
        ui::setNextAnswer(true);
        w.paneles[1].borrar->click();
        QVERIFY(ui::shownMessages().contains(QStringLiteral(
            "Confirmación para borrar autor en agenda|¿Seguro que desea borrar el autor: Mismo de la lista de autores que interesan?")));
        QCOMPARE(filas("SELECT NOMAUTOR || '/' || COMENT FROM AUTAGENDA"), (QStringList{QStringLiteral("Mismo/Nuevo"), QStringLiteral("Otro/Tres")}));
        QCOMPARE(contadorAgenda(cat(), ListaAgenda::Autores), 2);
        // The heading follows the counter at once.
        QCOMPARE(w.paneles[1].cabecera->text(), QStringLiteral("Autores que interesan (2)"));

        // No: nothing goes.
        ui::setNextAnswer(false);
        w.paneles[1].borrar->click();
        QCOMPARE(contadorAgenda(cat(), ListaAgenda::Autores), 2);

        // One row left: Delete stays, Delete all and the order go.
        QVERIFY(elegir(w, QStringLiteral("Tres")));
        ui::setNextAnswer(true);
        // Deleting Tres leaves one row. From the checks, Delete all and the order need more than
        // one row, while Delete only needs a selection.
        w.paneles[1].borrar->click();
        QVERIFY(w.paneles[1].borrar->isEnabled());
        QVERIFY(!w.paneles[1].borrarTodo->isEnabled());
        QVERIFY(!w.paneles[1].orden->isEnabled());
    }

    void borrarTodoYOrden()
    {
        // Zeta was noted first.
        DatosAgenda zeta = datos(QStringLiteral("Zeta"), QStringLiteral("T"));
        // Dated five days back, so sorting by date puts Zeta before Alfa.
        zeta.fecha = hoy().date().addDays(-5);
        anadirAgenda(cat(), ListaAgenda::Temas, zeta);
        anadirAgenda(cat(), ListaAgenda::Temas, datos(QStringLiteral("Alfa"), QStringLiteral("T")));
        TF_AgendaTomeo w(cat());
        w.paneles[2].enlace->click();
        auto &p = w.paneles[2];
        // Order 0 puts Alfa first.
        QCOMPARE(p.rejilla->item(0, 0)->text(), QStringLiteral("Alfa"));
        // The order chosen is kept at once.
        p.orden->findChildren<QRadioButton *>().at(1)->click();
        QCOMPARE(valor(QStringLiteral("SELECT ITEMINDEXORDTEMAGE FROM SETTINGS")).toInt(), 1);
        QCOMPARE(p.rejilla->item(0, 0)->text(), QStringLiteral("Zeta"));
        {
            // A second window opened over the same catalogue reads the stored order 1.
            TF_AgendaTomeo otra(cat());
            QCOMPARE(otra.paneles[2].orden->itemIndex(), 1);
        }
        // Yes to the confirmation of Delete all.
        ui::setNextAnswer(true);
        p.borrarTodo->click();
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM TEMAGENDA")).toInt(), 0);
        QCOMPARE(contadorAgenda(cat(), ListaAgenda::Temas), 0);
        QCOMPARE(p.rejilla->rowCount(), 0);
        // An empty list disables Delete and Print.
        QVERIFY(!p.borrar->isEnabled() && !w.sBtnImprimir->isEnabled());
    }

    // Print asks first, then the preview saves the listing as PDF.
    void imprimir()
    {
        // Called before any opener is needed, and also before the skip.
        registrarVentanas(); // the preview is opened through the shared openers
        if (!test::hayPoppler())
            QSKIP("pdftotext is not installed");
        anadirAgenda(cat(), ListaAgenda::Personal, datos(QStringLiteral("Llamar"), QStringLiteral("Al editor")));
        TF_AgendaTomeo w(cat());
        w.paneles[3].enlace->click();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("agenda.pdf"));
        // The preview saves to this path. It is cleared after the click so later cases do not
        // write there.
        SalidaInforme::setRutaPdfDePrueba(pdf);
        alAbrirVentana(QStringLiteral("TF_VistaPrevia"), [](QDialog *d) {
            static_cast<TF_VistaPrevia *>(d)->BB_GuardarPdf->click();
            // Closing the preview lets the Print click return.
            d->reject();
        });
        ui::setNextAnswer(true);
        w.sBtnImprimir->click();
        SalidaInforme::setRutaPdfDePrueba({});
        // Messages are joined because more than one may be recorded.
        QVERIFY(ui::shownMessages().join('\n').contains(QStringLiteral("Confirmación para imprimir listado de anotaciones personales en agenda")));
        const QString t = test::textoPdf(pdf).simplified();
        // The count in the title is the one row added above.
        QVERIFY2(t.contains(QStringLiteral("Agenda Tomeo. Listado de anotaciones personales (1)")), qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral("Asunto: Llamar")) && t.contains(QStringLiteral("Notas: Al editor")), qPrintable(t));
    }

    // English texts of the windows and the listing.
    void ingles()
    {
        aplicarTextosIdioma(IdiomaIng);
        // The windows are built after the switch, so they start with English texts.
        TF_AgendaTomeo w(cat());
        QCOMPARE(w.windowTitle(), QStringLiteral("Tomeo - Note-Book"));
        QCOMPARE(w.paneles[3].cabecera->text(), QStringLiteral("Personal annotations (0)"));
        QCOMPARE(w.paneles[2].enlace->text(), QStringLiteral("Subjects"));
        TF_NewInAgend n(cat(), ListaAgenda::Personal);
        // The adding window's object name depends on the list; alAbrirVentana looks windows up by
        // names such as "TF_NewLibInAgend".
        QCOMPARE(n.objectName(), QStringLiteral("TF_NewPerInAgend"));
        QCOMPARE(n.BB_Guardar->text(), QStringLiteral("Save"));
        QCOMPARE(n.sEdit_Nombre->objectName(), QStringLiteral("sEdit_Per"));
        // The question has three paragraphs separated by blank lines, and its last line depends on
        // the order: order 0 for subjects ends "by name of the subject".
        QCOMPARE(TF_ReportAgendaAll::textoPregunta(ListaAgenda::Temas, 0),
                 QStringLiteral("¿Wishes to print the subjects list that interests?\n\nWill be print the subjects with all their associated "
                                "data\n\nThe listing will be print ordered by name of the subject"));
        // For authors with order 2, only the last line is compared, through section('\n', -1).
        QCOMPARE(TF_ReportAgendaAll::textoPregunta(ListaAgenda::Autores, 2).section(QLatin1Char('\n'), -1),
                 QStringLiteral("The listing will be print ordered by name of subject"));
        // Restored here as well, although the next init also applies Spanish.
        aplicarTextosIdioma(IdiomaCas);
    }

    // The strip's notebook button opens the notebook.
    void desdeLaBarra()
    {
        // The main window is built over the same catalogue so that its strip action can open the
        // notebook.
        TF_Main m(cat());
        bool abierta = false;
        alAbrirVentana(QStringLiteral("F_AgendaTomeo"), [&](QDialog *d) {
            // The callback checks the window's type and then rejects it, so that trigger returns.
            abierta = qobject_cast<TF_AgendaTomeo *>(d) != nullptr;
            d->reject();
        });
        m.findChild<QAction *>(QStringLiteral("sSB_Agenda"))->trigger();
        QVERIFY(abierta);
    }
};

QTEST_MAIN(TestAgendaTomeo)
#include "tst_agendatomeo.moc"
