// The author, editorial and country adding windows driven as a user would
// (typing, choosing, clicking), and the buttons of the main window that open them.
#include "authors/AltasReferencia.h"
#include "authors/ui/U_AddAutLib.h"
#include "authors/ui/U_AddEdiLib.h"
#include "authors/ui/U_NewCountry.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "kit/CampoNumero.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "kit/NotasConContador.h"
#include "kit/VentanaBase.h"
#include "languages/Idioma.h"
#include "shell/ui/PanelLibreria.h"
#include "shell/ui/PanelElemento.h"
#include "shell/ui/U_Main.h"
#include "statistics/Auditoria.h"
#include "tests/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace tomeo;

// Registering TipoElemento as a metatype is what lets it be an addColumn/QFETCH column in the
// data-driven tests below.
Q_DECLARE_METATYPE(tomeo::TipoElemento)

class TestAddAutLib : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    // Runs a query on the test catalogue through scalar; n and every column check below read their
    // single result through this.
    QVariant valor(const QString &sql) { return m_db->scalar(sql); }
    int n(const QString &sql) { return valor(sql).toInt(); }
    // The tests end by expecting this text to be empty, meaning the catalogue audit finds nothing
    // wrong after their adds.
    QString auditoria() { return test::textoAuditoria(m_db->c()); }
    // Everything an add may write: a refused, cancelled or abandoned entry leaves it as it was.
    QString huella()
    {
        // Eight query results joined with '|': any change to a row count, a country's
        // author:editorial counts, a summary counter or the last-action text changes the string.
        QStringList partes;
        for (const char *sql : {"SELECT COUNT(*) FROM AUTORES", "SELECT COUNT(*) FROM EDITORIALES", "SELECT COUNT(*) FROM PAISES",
                                "SELECT LIST(NUMTOTAUT || ':' || NUMTOTEDI) FROM PAISES", "SELECT N_AUTORES || '/' || N_NUMLASTAUT FROM AUTGEN",
                                "SELECT N_EDITORIALES || '/' || N_NUMLASTEDI FROM EDIGEN", "SELECT N_TOTPAISES FROM PAISGEN",
                                "SELECT COALESCE(C_UCONTCAS, '-') FROM AUXGEN"})
            partes << valor(QLatin1String(sql)).toString();
        return partes.join(QLatin1Char('|'));
    }
    // Focus is given first and the edit cleared, so the window reacts to the text just as it does
    // to typing and the old text is never kept.
    static void teclear(QLineEdit *e, const QString &texto)
    {
        e->setFocus();
        e->clear();
        // Character by character (keyClicks takes only Latin-1 keys).
        for (const QChar ch : texto)
            e->insert(QString(ch));
    }
    // Chooses in a list the way a user does: opening it and clicking the item.
    static void elegir(QComboBox *cb, const QString &texto)
    {
        // A QVERIFY2 or QCOMPARE failing here only returns from elegir; the failure is still
        // recorded, but the calling test runs on.
        const int i = cb->findText(texto);
        QVERIFY2(i >= 0, qPrintable(texto));
        // Opening the popup and pressing Return on the chosen row selects it the way a user does,
        // not through a direct setCurrentIndex on the combo.
        cb->showPopup();
        cb->view()->setCurrentIndex(cb->model()->index(i, 0));
        QTest::keyClick(cb->view(), Qt::Key_Return);
        QCOMPARE(cb->currentText(), texto);
    }
    // Returns null, with a warning that names the missing child, when no child of type T has that
    // object name; callers check the result themselves.
    template <typename T> static T *hijo(QWidget *w, const char *nombre)
    {
        T *c = w->findChild<T *>(QLatin1String(nombre));
        if (!c)
            qWarning("no %s", nombre);
        return c;
    }

private slots:
    // Test mode is switched on once, before any test slot runs.
    void initTestCase() { ui::setTestMode(true); }
    // Each test starts from a new catalogue in Castilian, with the shown-message list empty and
    // the changed flag down.
    void init()
    {
        ui::clearShownMessages();
        setIdiomaActual(IdiomaCas);
        aplicarTextosIdioma(IdiomaCas);
        setCatalogoCambiado(false);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        // Two countries, as the country window leaves them.
        for (const char *pais : {"España", "Francia"})
            QVERIFY(altaPais(m_db->cat(), QString::fromUtf8(pais)).grabado());
        // The English names let the English test find "Spain" and "France" in the country lists.
        m_db->exec("UPDATE PAISES SET NOMPAISING = 'Spain' WHERE NOMPAISCAS = 'España'");
        m_db->exec("UPDATE PAISES SET NOMPAISING = 'France' WHERE NOMPAISCAS = 'Francia'");
        // The two country adds above raise the changed flag; it is lowered again so that only a
        // test's own adds can raise it.
        setCatalogoCambiado(false);
    }
    void cleanup()
    {
        // The catalogue is released after every test, so no test sees another test's rows.
        m_db.reset();
        aplicarTextosIdioma(IdiomaCas);
    }

    // Every field of the two windows reaches its column; counters, the country's
    // count, the last action and the flag follow; the window stays for the next.
    void grabarTodo_data()
    {
        QTest::addColumn<TipoElemento>("tipo");
        QTest::addColumn<QStringList>("campos"); // control=column=value
        QTest::addColumn<QString>("textoCas");
        // Each entry of campos splits on '=' into the object name of the edit, the table column it
        // should reach, and the value typed into it.
        QTest::newRow("autores") << TipoElemento::Autores
                                 << QStringList{"DBEdit_EMailAutor=EMAILAUTOR=jl@borges.ar", "DBEdit_WebAutor=WEBAUTOR=borges.ar",
                                                "DBEdit_AnoNacAutor=ANONAC=1899", "DBEdit_AnoFalAutor=ANOFAL=1986"}
                                 << "Entrada en Tomeo. Autor insertado en Tomeo el ";
        QTest::newRow("editoriales") << TipoElemento::Editoriales
                                     << QStringList{"DBEdit_EMailEditor=EMAILEDITOR=sur@sur.ar", "DBEdit_WebEditor=WEBEDITOR=sur.ar",
                                                    "DBEdit_DirEditor=DIRECCION=Viamonte 494", "DBEdit_CPEditor=CODPOSTAL=1053",
                                                    "DBEdit_CiuEditor=CIUDAD=Buenos Aires", "DBEdit_TelEditor=TELEFONO=555 1234"}
                                     << "Entrada en Tomeo. Editorial insertado en Tomeo el ";
    }
    void grabarTodo()
    {
        QFETCH(TipoElemento, tipo);
        QFETCH(QStringList, campos);
        QFETCH(QString, textoCas);
        // The descriptor of the kind gives the table, the column names and the summary counters,
        // so one test body serves both windows.
        const DescriptorElemento &d = descriptor(tipo);
        const QString tabla = QLatin1String(d.tabla), num = QLatin1String(d.columnaNumero), nom = QLatin1String(d.columnaNombre);
        const QString gen = QLatin1String(d.resumen), total = QLatin1String(d.contadorTotal), ultimo = QLatin1String(d.contadorUltimo);
        const QString contador = tipo == TipoElemento::Autores ? "NUMTOTAUT" : "NUMTOTEDI";
        const QString suf = tipo == TipoElemento::Autores ? "Autor" : "Editor";
        // A number freed by a deletion, below the last one given.
        m_db->exec(QStringLiteral("UPDATE %1 SET %2 = 6").arg(gen, ultimo));
        // Freeing number 3 while the last number is 6 makes the first save take 3; the next two
        // saves then take 8 and 9.
        m_db->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (3)").arg(QLatin1String(d.tablaLibres), QLatin1String(d.columnaLibres)));

        // The static_cast relies on crearVentanaAlta building a VentanaAutorEditorial for both
        // kinds in the data.
        std::unique_ptr<VentanaAlta> v(crearVentanaAlta(tipo, m_db->cat()));
        auto &w = static_cast<VentanaAutorEditorial &>(*v);
        w.show();
        QCOMPARE(w.objectName(), tipo == TipoElemento::Autores ? QString("TF_AddAutLib") : QString("TF_AddEdiLib"));
        QCOMPARE(w.Edit_Nombre->objectName(), "Edit_Nom" + suf);
        QCOMPARE(limiteCampo(w.Edit_Nombre), 40);
        // Only the name until it holds something.
        for (QWidget *c : QList<QWidget *>{w.SB_Grabar, w.SB_Cancelar, w.BtnNuevoPais, w.DBLookupC_Pais, w.DTP_FechIng, w.Notas})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        QCOMPARE(w.DBLookupC_Pais->objectName(), "DBLookupC_Pais" + suf);
        QCOMPARE(w.DTP_FechIng->date(), QDate::currentDate());

        // The leading blanks and '¿' are dropped and the first letter is raised, so "  ¿jorge
        // Luis" is saved as "Jorge Luis".
        teclear(w.Edit_Nombre, QString::fromUtf8("  ¿jorge Luis"));
        for (QWidget *c : QList<QWidget *>{w.SB_Grabar, w.SB_Cancelar, w.BtnNuevoPais, w.DBLookupC_Pais, w.DTP_FechIng, w.Notas})
            QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
        elegir(w.DBLookupC_Pais, QString::fromUtf8("España"));
        for (const QString &c : campos) {
            // section(0, 0) gives the object name; section(2) takes the rest of the entry, so a
            // value holding '=' would stay whole.
            auto *e = hijo<QLineEdit>(&w, c.section('=', 0, 0).toLatin1().constData());
            QVERIFY(e && e->isEnabled());
            teclear(e, c.section('=', 2));
        }
        w.DTP_FechIng->setDate(QDate(2021, 3, 4));
        QTest::keyClicks(w.Notas->memo(), QStringLiteral("Ficciones"));
        // "Ficciones" is 9 characters, so the counter under the notes reads 9.
        QCOMPARE(w.Notas->utilizados->text(), QString::fromUtf8("Caracteres utilizados: 9"));
        QTest::mouseClick(w.SB_Grabar, Qt::LeftButton);
        // No message shown means the save was not refused.
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));

        // Saved on the freed number, the next entry ready with the country kept.
        QCOMPARE(w.ultimoNumero(), 3);
        QCOMPARE(w.ultimoNombre(), QStringLiteral("Jorge Luis"));
        QCOMPARE(w.Label_Grabado->text(), QStringLiteral("Grabado: Jorge Luis"));
        QCOMPARE(w.Edit_Nombre->text(), QString());
        QVERIFY(w.Notas->texto().isEmpty());
        QCOMPARE(w.DTP_FechIng->date(), QDate::currentDate());
        for (const QString &c : campos)
            QCOMPARE(hijo<QLineEdit>(&w, c.section('=', 0, 0).toLatin1().constData())->text(), QString());
        QCOMPARE(w.DBLookupC_Pais->currentText(), QString::fromUtf8("España"));
        QVERIFY(!w.SB_Grabar->isEnabled());

        const QString fila = QStringLiteral(" FROM %1 WHERE %2 = 3").arg(tabla, num);
        QCOMPARE(valor("SELECT " + nom + fila).toString(), QStringLiteral("Jorge Luis"));
        for (const QString &c : campos)
            QCOMPARE(valor("SELECT " + c.section('=', 1, 1) + fila).toString(), c.section('=', 2));
        QCOMPARE(valor("SELECT NOTAS" + fila).toString(), QStringLiteral("Ficciones"));
        QCOMPARE(valor("SELECT CAST(F_ALTA AS DATE)" + fila).toDate(), QDate(2021, 3, 4));
        QCOMPARE(valor("SELECT PAISCAS || '/' || PAISING" + fila).toString(), QString::fromUtf8("España/Spain"));
        // The last-action text is the Castilian prefix followed by the date of the add, so only
        // its start is compared.
        QVERIFY(valor("SELECT LASTCONTCAS" + fila).toString().startsWith(textoCas));
        QVERIFY(valor("SELECT C_UCONTCAS FROM AUXGEN").toString().startsWith(textoCas));
        QCOMPARE(valor("SELECT C_LABELUCONTING FROM AUXGEN").toString(), QStringLiteral("Last action: Entrance in Tomeo"));
        // Only this one save has a country, so España counts 1 in the column of this kind.
        QCOMPARE(n(QStringLiteral("SELECT %1 FROM PAISES WHERE NOMPAISCAS = 'España'").arg(contador)), 1);
        QVERIFY(catalogoCambiado());

        // The next one, same country (kept), then one without a country: Delete clears it.
        teclear(w.Edit_Nombre, QStringLiteral("Adolfo"));
        // Space on the save button clicks it: Adolfo is saved with the kept España, which brings
        // its count to 2.
        QTest::keyClick(w.SB_Grabar, Qt::Key_Space);
        teclear(w.Edit_Nombre, QStringLiteral("Silvina"));
        w.DBLookupC_Pais->setFocus();
        QTest::keyClick(w.DBLookupC_Pais, Qt::Key_Delete);
        QCOMPARE(w.DBLookupC_Pais->currentText(), QString());
        QVERIFY(w.isVisible()); // the keys clear the country, they do not leave
        QTest::mouseClick(w.SB_Grabar, Qt::LeftButton);
        QCOMPARE(w.ultimoNumero(), 9); // the counter went to 7 with the freed number: 8, then 9
        QCOMPARE(n(QStringLiteral("SELECT %1 FROM PAISES WHERE NOMPAISCAS = 'España'").arg(contador)), 2);
        // Concatenating the seven country columns gives an empty text whether they hold empty
        // strings or NULL, since a NULL result also reads as an empty QString.
        QCOMPARE(valor(QStringLiteral("SELECT PAISCAS || PAISCAT || PAISING || PAISFRA || PAISALE || PAISITA || PAISPOR FROM %1 "
                                      "WHERE %2 = 9").arg(tabla, num)).toString(), QString());
        // Three saves on an empty table give a total of 3, while the last number is 9 after the
        // jump from 6.
        QCOMPARE(valor(QStringLiteral("SELECT %1 || '/' || %2 FROM %3").arg(total, ultimo, gen)).toString(), QStringLiteral("3/9"));
        // Number 3 was taken, so the table of freed numbers is empty again.
        QCOMPARE(n(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(d.tablaLibres))), 0);
        QCOMPARE(auditoria(), QString());

        QTest::mouseClick(w.BB_Terminar, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    // Refusals write nothing: "R" (after normalising; letter case counts), "V", a
    // date after today, a year that is not one. The rest of the entry stays.
    void rechazos_data()
    {
        QTest::addColumn<TipoElemento>("tipo");
        // A single TipoElemento column: the same refusals are tried on the author and on the
        // editorial window.
        QTest::newRow("autores") << TipoElemento::Autores;
        QTest::newRow("editoriales") << TipoElemento::Editoriales;
    }
    void rechazos()
    {
        QFETCH(TipoElemento, tipo);
        const bool aut = tipo == TipoElemento::Autores;
        std::unique_ptr<VentanaAlta> v(crearVentanaAlta(tipo, m_db->cat()));
        auto &w = static_cast<VentanaAutorEditorial &>(*v);
        w.show();
        // Juan is saved first, so later tries of the same name are refused as repeats.
        teclear(w.Edit_Nombre, QStringLiteral("Juan"));
        w.SB_Grabar->click();
        // The fingerprint and the changed flag are taken after Juan's save; every refusal below
        // must leave both unchanged.
        const QString antes = huella();
        setCatalogoCambiado(false);

        // The first of Textos is taken as the e-mail edit; the final check reads it back from the
        // e-mail column.
        auto *email = w.Textos.first();
        // "juan" becomes "Juan" once normalised, which matches the saved row: refused with "R",
        // and only the name is cleared.
        teclear(w.Edit_Nombre, QStringLiteral("juan"));
        elegir(w.DBLookupC_Pais, QStringLiteral("Francia"));
        teclear(email, QStringLiteral("j@x.es"));
        w.SB_Grabar->click();
        QCOMPARE(w.Edit_Nombre->text(), QString()); // only the name goes
        QCOMPARE(email->text(), QStringLiteral("j@x.es"));
        QCOMPARE(w.DBLookupC_Pais->currentText(), QStringLiteral("Francia"));

        // " ¿¡ " normalises to nothing, so it is refused as an empty name ("V").
        teclear(w.Edit_Nombre, QString::fromUtf8(" ¿¡ "));
        w.SB_Grabar->click();

        // A date after today is refused with a message, the date goes back to today, the name is
        // kept and the focus moves to the date.
        teclear(w.Edit_Nombre, QStringLiteral("Mañana"));
        w.DTP_FechIng->setDate(QDate::currentDate().addDays(1));
        w.SB_Grabar->click();
        QCOMPARE(w.DTP_FechIng->date(), QDate::currentDate());
        QCOMPARE(w.Edit_Nombre->text(), QStringLiteral("Mañana")); // the entry stays for the next try
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.DTP_FechIng));

        if (aut) {
            // Only the author window has year fields: "mil" is not a year, so the save is refused
            // with a fourth message and focus goes to the field.
            teclear(w.DBEdit_AnoNac, QStringLiteral("mil"));
            w.SB_Grabar->click();
            QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.DBEdit_AnoNac));
            // The year is cleared so the final save is not refused again.
            w.DBEdit_AnoNac->clear();
        }
        const QStringList m = ui::shownMessages();
        QCOMPARE(m.size(), aut ? 4 : 3);
        QVERIFY2(m.at(0).startsWith(aut ? QStringLiteral("Autores - Autor repetido|") : QStringLiteral("Editoriales - Editorial repetida|")),
                 qPrintable(m.at(0)));
        QVERIFY2(m.at(1).startsWith(aut ? QString::fromUtf8("Autores - Nombre de autor vacío|")
                                        : QString::fromUtf8("Editoriales - Nombre de editorial vacío|")),
                 qPrintable(m.at(1)));
        QCOMPARE(m.at(2), QString::fromUtf8("Fecha no válida|La fecha límite es el día de hoy"));
        // None of the three or four refusals changed the catalogue or raised the flag.
        QCOMPARE(huella(), antes);
        QVERIFY(!catalogoCambiado());

        // Upper case is another name; the entry kept from the refusals goes with it.
        teclear(w.Edit_Nombre, QStringLiteral("JUAN"));
        w.SB_Grabar->click();
        QCOMPARE(w.ultimoNombre(), QStringLiteral("JUAN"));
        const QString tabla = QLatin1String(descriptor(tipo).tabla), nom = QLatin1String(descriptor(tipo).columnaNombre);
        // JUAN is saved with Francia and the e-mail left in the window from the refused tries.
        QCOMPARE(valor(QStringLiteral("SELECT PAISCAS FROM %1 WHERE %2 = 'JUAN'").arg(tabla, nom)).toString(), QStringLiteral("Francia"));
        QCOMPARE(valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'JUAN'").arg(aut ? "EMAILAUTOR" : "EMAILEDITOR", tabla, nom)).toString(),
                 QStringLiteral("j@x.es"));
        QCOMPARE(auditoria(), QString());
    }

    // Cancel drops the entry; leaving right after opening writes nothing.
    void cancelarYSalir()
    {
        const QString antes = huella();
        // alAbrirVentana hands the window with this object name to the callback once it opens;
        // anadirAutor below is the call that opens it.
        alAbrirVentana(QStringLiteral("TF_AddAutLib"), [](QDialog *dlg) {
            auto *w = qobject_cast<VentanaAutorEditorial *>(dlg);
            QVERIFY(w);
            teclear(w->Edit_Nombre, QStringLiteral("Descartado"));
            elegir(w->DBLookupC_Pais, QStringLiteral("Francia"));
            QTest::keyClicks(w->Notas->memo(), QStringLiteral("nada"));
            QTest::mouseClick(w->SB_Cancelar, Qt::LeftButton);
            QCOMPARE(w->Edit_Nombre->text(), QString());
            // Index 0 is the list's empty "no country" entry, so cancelling leaves no country
            // chosen.
            QCOMPARE(w->DBLookupC_Pais->currentIndex(), 0);
            QVERIFY(w->Notas->texto().isEmpty());
            QVERIFY(!w->SB_Grabar->isEnabled());
            QTest::mouseClick(w->BB_Terminar, Qt::LeftButton);
        });
        // Leaving without a save makes anadirAutor return an empty name.
        QCOMPARE(anadirAutor(nullptr, m_db->cat()), QString());
        alAbrirVentana(QStringLiteral("TF_AddEdiLib"), [](QDialog *dlg) { dlg->accept(); });
        // An editorial window accepted straight after opening returns 0 and writes nothing.
        QCOMPARE(anadirAutorEditorial(nullptr, m_db->cat(), TipoElemento::Editoriales), 0);
        QCOMPARE(huella(), antes);
        QVERIFY(!catalogoCambiado());
    }

    // "Nuevo País" adds a country on the spot and offers it; whatever row the
    // countries' dataset was left on, the country counted is the one chosen.
    void nuevoPais()
    {
        std::unique_ptr<VentanaAlta> v(crearVentanaAlta(TipoElemento::Autores, m_db->cat()));
        auto &w = static_cast<VentanaAutorEditorial &>(*v);
        w.show();
        teclear(w.Edit_Nombre, QStringLiteral("Borges"));
        // The country window opened by BtnNuevoPais saves "argentina", which becomes "Argentina",
        // then exits.
        alAbrirVentana(QStringLiteral("TF_NewCountry"), [](QDialog *dlg) {
            auto *p = qobject_cast<TF_NewCountry *>(dlg);
            QVERIFY(p);
            teclear(p->Edit_Nombre, QStringLiteral("argentina"));
            QTest::mouseClick(p->SB_Grabar, Qt::LeftButton);
            QTest::mouseClick(p->BB_Terminar, Qt::LeftButton);
        });
        QTest::mouseClick(w.BtnNuevoPais, Qt::LeftButton);
        QCOMPARE(w.DBLookupC_Pais->currentText(), QStringLiteral("Argentina"));
        // The list holds the empty entry, the two seeded countries and Argentina, which is also
        // left as the current row of T_PAISES.
        QCOMPARE(w.DBLookupC_Pais->count(), 4); // none, and the three countries
        QVERIFY(m_db->cat().DM_TitAnd_PUIP->T_PAISES->isActive());
        QCOMPARE(m_db->cat().DM_TitAnd_PUIP->T_PAISES->fieldByName("NOMPAISCAS").asString(), QStringLiteral("Argentina"));

        // The dataset stays on Argentina; the user chooses Francia.
        elegir(w.DBLookupC_Pais, QStringLiteral("Francia"));
        w.SB_Grabar->click();
        QCOMPARE(n("SELECT NUMTOTAUT FROM PAISES WHERE NOMPAISCAS = 'Francia'"), 1);
        QCOMPARE(n("SELECT NUMTOTAUT FROM PAISES WHERE NOMPAISCAS = 'Argentina'"), 0);
        QCOMPARE(valor("SELECT PAISCAS FROM AUTORES WHERE NOMAUTOR = 'Borges'").toString(), QStringLiteral("Francia"));
        // Two seeded countries plus Argentina.
        QCOMPARE(n("SELECT N_TOTPAISES FROM PAISGEN"), 3);
        QCOMPARE(auditoria(), QString());
    }

    // In English: the texts, and the countries by their English names.
    void ingles()
    {
        // The English texts are in place before any window is built, so each window starts with
        // them.
        aplicarTextosIdioma(IdiomaIng);
        setIdiomaActual(IdiomaIng);
        {
            // Scoped so the author window is destroyed before the editorial and country windows
            // are built.
            TF_AddAutLib w(m_db->cat());
            QCOMPARE(w.windowTitle(), QStringLiteral(" Add new author"));
            QCOMPARE(w.Label_Banner->text(), QStringLiteral(" Add new author "));
            QCOMPARE(w.Label_Nombre->text(), QStringLiteral("Author name"));
            QCOMPARE(w.Label_Fecha->text(), QStringLiteral("Date of discharge"));
            QCOMPARE(w.BtnNuevoPais->text(), QStringLiteral("New Country"));
            QCOMPARE(w.SB_Grabar->text() + "|" + w.SB_Cancelar->text() + "|" + w.BB_Terminar->text() + "|" + w.BB_Ayuda->text(),
                     QStringLiteral("Save|Cancel|Exit|Help"));
            QCOMPARE(w.paginaAyuda(), QStringLiteral("New author.htm"));
            // Greater than 0 because index 0 is the empty entry.
            QVERIFY(w.DBLookupC_Pais->findText(QStringLiteral("Spain")) > 0);
            teclear(w.Edit_Nombre, QStringLiteral("Borges"));
            elegir(w.DBLookupC_Pais, QStringLiteral("Spain"));
            w.SB_Grabar->click();
            // The country chosen by its English name is stored under its Castilian name.
            QCOMPARE(valor("SELECT PAISCAS FROM AUTORES WHERE NOMAUTOR = 'Borges'").toString(), QString::fromUtf8("España"));
        }
        TF_AddEdiLib e(m_db->cat());
        QCOMPARE(e.windowTitle(), QStringLiteral(" Add New Editorial"));
        QCOMPARE(e.Label_Banner->text(), QStringLiteral(" Add new editorial "));
        QCOMPARE(e.paginaAyuda(), QStringLiteral("New editorial.htm"));
        TF_NewCountry p(m_db->cat());
        QCOMPARE(p.windowTitle(), QStringLiteral(" Add new country"));
        QCOMPARE(p.paginaAyuda(), QStringLiteral("Control of countries.htm"));
    }

    // The country window: a name in all seven columns, refused when it is the
    // Castilian or the English name of another country; save and cancel need a name.
    void ventanaPais()
    {
        TF_NewCountry w(m_db->cat());
        w.show();
        QCOMPARE(w.windowTitle(), QString::fromUtf8(" Añadir nuevo país"));
        // Neither save nor cancel is enabled before there is a name.
        QVERIFY(!w.SB_Grabar->isEnabled() && !w.SB_Cancelar->isEnabled());
        QCOMPARE(limiteCampo(w.Edit_Nombre), anchoNombrePais(m_db->cat()));
        teclear(w.Edit_Nombre, QString::fromUtf8("  ¿andorra"));
        QVERIFY(w.SB_Grabar->isEnabled() && w.SB_Cancelar->isEnabled());
        // Return in the name field saves, and "  ¿andorra" becomes "Andorra".
        QTest::keyClick(w.Edit_Nombre, Qt::Key_Return);
        QCOMPARE(w.ultimoNombre(), QStringLiteral("Andorra"));
        QCOMPARE(w.Edit_Nombre->text(), QString());
        // A country iso-codes knows gets its real names (French "Andorre").
        QCOMPARE(n("SELECT COUNT(*) FROM PAISES WHERE NOMPAISCAS = 'Andorra' AND NOMPAISCAT = 'Andorra' AND NOMPAISING = 'Andorra' "
                   "AND NOMPAISFRA = 'Andorre' AND NOMPAISALE = 'Andorra' AND NOMPAISITA = 'Andorra' AND NOMPAISPOR = 'Andorra' "
                   "AND NUMTOTAUT = 0 AND NUMTOTEDI = 0"),
                 1);
        QCOMPARE(n("SELECT N_TOTPAISES FROM PAISGEN"), 3);
        QVERIFY(catalogoCambiado());

        const QString antes = huella();
        setCatalogoCambiado(false);
        // "france" matches the English name of Francia, "España" a Castilian name and "..."
        // normalises to nothing; each is refused and the name field cleared.
        for (const char *nombre : {"france", "España", "..."}) {
            teclear(w.Edit_Nombre, QString::fromUtf8(nombre));
            w.SB_Grabar->click();
            QCOMPARE(w.Edit_Nombre->text(), QString());
        }
        teclear(w.Edit_Nombre, QStringLiteral("Descartado"));
        // Cancel clears the name and shows nothing, so three messages remain.
        w.SB_Cancelar->click();
        QCOMPARE(w.Edit_Nombre->text(), QString());
        const QStringList m = ui::shownMessages();
        QCOMPARE(m.size(), 3);
        QVERIFY2(m.at(0).startsWith(QString::fromUtf8("Países - País repetido|")) && m.at(0).contains("France"), qPrintable(m.at(0)));
        QVERIFY2(m.at(1).startsWith(QString::fromUtf8("Países - País repetido|")), qPrintable(m.at(1)));
        QVERIFY2(m.at(2).startsWith(QString::fromUtf8("Países - Nombre de País vacío|")), qPrintable(m.at(2)));
        QCOMPARE(huella(), antes);
        QVERIFY(!catalogoCambiado());
        // The refusals leave the last saved name as Andorra.
        QCOMPARE(w.ultimoNombre(), QStringLiteral("Andorra"));
        QCOMPARE(auditoria(), QString());
    }

    // The main window: "Nuevo" of the authors' and editorials' toolbars opens the
    // window, its list ends on the last one saved and the tab counts it; the
    // countries page adds a country and shows it.
    void desdeLaVentanaPrincipal_data()
    {
        QTest::addColumn<TipoElemento>("tipo");
        QTest::addColumn<QString>("caption");
        // Two saves in the window make the tab caption count 2.
        QTest::newRow("autores") << TipoElemento::Autores << "Autores (2)";
        QTest::newRow("editoriales") << TipoElemento::Editoriales << "Editoriales (2)";
    }
    void desdeLaVentanaPrincipal()
    {
        QFETCH(TipoElemento, tipo);
        QFETCH(QString, caption);
        // Initial help off, with T_SETTINGS refreshed so the main window reads the changed row
        // when it is built.
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        Catalogue &cat = m_db->cat();
        cat.DMMain->T_SETTINGS->refresh();
        TF_Main main(cat);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const DescriptorElemento &d = descriptor(tipo);
        main.abrirEntorno(static_cast<Entorno>(d.entorno));
        // The window name is built from the kind's abbreviation; Zurita is saved first and Alonso
        // last.
        alAbrirVentana(QStringLiteral("TF_Add%1Lib").arg(QLatin1String(d.abrev)), [](QDialog *dlg) {
            auto *w = qobject_cast<VentanaAutorEditorial *>(dlg);
            QVERIFY(w);
            for (const char *nombre : {"Zurita", "Alonso"}) {
                teclear(w->Edit_Nombre, QLatin1String(nombre));
                w->SB_Grabar->click();
            }
            w->BB_Terminar->click();
        });
        // The toolbar's "Nuevo" button is found by a name built from the same abbreviation.
        auto *b = main.findChild<QAbstractButton *>(QStringLiteral("sSB%1New").arg(QLatin1String(d.abrev)));
        QVERIFY(b && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
        const ElementKind k = tipo == TipoElemento::Autores ? ElementKind::Autor : ElementKind::Editorial;
        Dataset &q = *datosElemento(cat, k).query;
        // The list ends on Alonso, the last one saved, though Zurita is saved first.
        QCOMPARE(q.fieldByName(QLatin1String(d.columnaNombre)).asString(), QStringLiteral("Alonso"));
        QCOMPARE(q.recordCount(), 2);
        QCOMPARE(main.Paneles[int(k)]->caption->text(), caption);

        // The countries page of the library.
        main.abrirEntorno(Entorno::Libreria);
        // Page 2 of the library is the countries page, where the add button is shown.
        main.mostrarPaginaLibreria(2);
        alAbrirVentana(QStringLiteral("TF_NewCountry"), [](QDialog *dlg) {
            auto *p = qobject_cast<TF_NewCountry *>(dlg);
            QVERIFY(p);
            teclear(p->Edit_Nombre, QStringLiteral("Chile"));
            p->SB_Grabar->click();
            p->BB_Terminar->click();
        });
        auto *add = main.findChild<QPushButton *>(QStringLiteral("sSBPaiAdd"));
        QVERIFY(add && add->isVisible());
        QCOMPARE(add->text(), QString::fromUtf8("Añadir"));
        QTest::mouseClick(add, Qt::LeftButton);
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));
        Dataset &paises = *cat.DM_TitAnd_PUIP->Q_PAISES;
        QCOMPARE(paises.fieldByName("NOMPAISCAS").asString(), QStringLiteral("Chile"));
        // Two seeded countries plus Chile, with the query positioned on Chile.
        QCOMPARE(paises.recordCount(), 3);
        QCOMPARE(auditoria(), QString());
    }
};

// QTEST_MAIN builds the application object the widgets need and runs every private slot in order.
QTEST_MAIN(TestAddAutLib)
#include "tst_addautlib.moc"
