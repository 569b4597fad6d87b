// The windows of languages, countries, origins and locations driven as a user
// would, and the library panel's buttons that open them.
#include "authors/AltasReferencia.h"
#include "authors/CodigosIso.h"
#include "authors/ui/U_AddReferencia.h"
#include "authors/ui/U_DeleteReferencia.h"
#include "authors/ui/U_ModifReferencia.h"
#include "authors/ui/U_NewCountry.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "kit/Dialogs.h"
#include "kit/VentanaBase.h"
#include "languages/Idioma.h"
#include "shell/ui/U_Main.h"
#include "tests/TestSupport.h"
#include "titles/AltaTitulo.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tomeo;

class TestListasReferenciaUi : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    Catalogue &cat() { return m_db->cat(); }
    QVariant valor(const QString &sql) { return m_db->scalar(sql); }
    int n(const QString &sql) { return valor(sql).toInt(); }
    QString auditoria() { return test::textoAuditoria(m_db->c()); }
    void idioma(int i)
    {
        setIdiomaActual(i);
        aplicarTextosIdioma(i);
    }
    static QStringList ofrecidos(QCompleter *c)
    {
        QStringList r;
        for (int i = 0; i < c->completionModel()->rowCount(); ++i)
            r << c->completionModel()->index(i, 0).data().toString();
        return r;
    }

private slots:
    void initTestCase() { ui::setTestMode(true); }
    // Gallego has a book (with Neruda, of Chile); Vasco, Perú, Compra have nothing.
    void init()
    {
        ui::clearShownMessages();
        idioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        for (const char *s : {"Gallego", "Vasco"})
            QVERIFY(altaIdioma(cat(), QString::fromUtf8(s)).grabado());
        for (const char *s : {"Chile", "Perú"})
            QVERIFY(altaPais(cat(), QString::fromUtf8(s)).grabado());
        for (const char *s : {"Regalo", "Compra"})
            QVERIFY(altaProcedencia(cat(), QString::fromUtf8(s)).grabado());
        DatosAutor a;
        a.nombre = QStringLiteral("Neruda");
        a.pais = QStringLiteral("Chile");
        QVERIFY(altaAutor(cat(), a).grabado());
        DatosLibro l;
        l.titulo = QStringLiteral("Canto general");
        l.autores = {QStringLiteral("Neruda")};
        l.idioma = QStringLiteral("Gallego");
        l.procedencia = QStringLiteral("Regalo");
        QVERIFY(grabarLibro(cat(), l) > 0);
        setCatalogoCambiado(false);
    }
    void cleanup()
    {
        m_db.reset();
        idioma(IdiomaCas);
    }

    // The language and country windows offer the ISO names as the user types and
    // save a known one with its seven real names, in either interface language.
    void anadirConNombresReales()
    {
        if (!CodigosIso::sistema().disponible(CodigosIso::Lista::Idiomas))
            QSKIP("the iso-codes package is not installed");
        {
            TF_AddIdioma w(cat());
            w.show();
            QCOMPARE(w.windowTitle(), QString::fromUtf8(" Añadir nuevo idioma"));
            QTest::keyClicks(w.Edit_Nombre, QStringLiteral("alem"));
            QVERIFY(ofrecidos(w.completer()).contains(QString::fromUtf8("Alemán")));
            w.Edit_Nombre->setText(QString::fromUtf8("alemán"));
            QTest::mouseClick(w.SB_Grabar, Qt::LeftButton);
            QCOMPARE(w.ultimoNombre(), QString::fromUtf8("Alemán"));
            QCOMPARE(w.Edit_Nombre->text(), QString());
            QCOMPARE(valor("SELECT NOMIDIOMACAT || '|' || NOMIDIOMAING || '|' || NOMIDIOMAFRA || '|' || NOMIDIOMAALE || '|' || "
                           "NOMIDIOMAITA || '|' || NOMIDIOMAPOR FROM IDIOMAS WHERE NOMIDIOMACAS = 'Alemán'")
                         .toString(),
                     QString::fromUtf8("Alemany|German|Allemand|Deutsch|Tedesco|Alemão"));
            // A name of no language goes into all seven.
            w.Edit_Nombre->setText(QStringLiteral("Quenya"));
            QTest::mouseClick(w.SB_Grabar, Qt::LeftButton);
            QCOMPARE(n("SELECT COUNT(*) FROM IDIOMAS WHERE NOMIDIOMACAS = 'Quenya' AND NOMIDIOMAING = 'Quenya' AND NOMIDIOMAPOR = 'Quenya'"), 1);
        }
        idioma(IdiomaIng);
        TF_NewCountry p(cat());
        p.show();
        QCOMPARE(p.windowTitle(), QStringLiteral(" Add new country"));
        QTest::keyClicks(p.Edit_Nombre, QStringLiteral("Germ"));
        QVERIFY(ofrecidos(p.completer()).contains(QStringLiteral("Germany")));
        p.Edit_Nombre->setText(QStringLiteral("germany"));
        QTest::mouseClick(p.SB_Grabar, Qt::LeftButton);
        QCOMPARE(p.ultimoNombre(), QStringLiteral("Germany")); // the name in the interface language's column
        QCOMPARE(valor("SELECT NOMPAISCAS || '|' || NOMPAISFRA FROM PAISES WHERE NOMPAISING = 'Germany'").toString(),
                 QStringLiteral("Alemania|Allemagne"));
        QVERIFY(ui::shownMessages().isEmpty());
        QCOMPARE(auditoria(), QString());
    }

    // In English the language window renames the English column, here and in its
    // titles; a repeated name is refused and the old one comes back.
    void modificarIdioma()
    {
        idioma(IdiomaIng);
        TF_ModifIdiomas w(cat(), QStringLiteral("Gallego"));
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Modify name of the language: Gallego"));
        QCOMPARE(w.BB_Modificar->text() + "|" + w.BB_Salir->text(), QStringLiteral("Modify|Exit without changes"));
        QVERIFY(w.Label_Nota->isVisible());
        auto *edit = w.findChild<QLineEdit *>(QStringLiteral("DBEdit_NomIdioma"));
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("Gallego"));
        edit->setText(QStringLiteral("vasco"));
        QTest::mouseClick(w.BB_Modificar, Qt::LeftButton);
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY2(ui::shownMessages().first().startsWith(QStringLiteral("Languages - Existing language|")),
                 qPrintable(ui::shownMessages().first()));
        QCOMPARE(edit->text(), QStringLiteral("Gallego"));
        QVERIFY(w.isVisible());
        QVERIFY(!catalogoCambiado());
        edit->setText(QStringLiteral("galician"));
        QTest::mouseClick(w.BB_Modificar, Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.nombreNuevo(), QStringLiteral("Galician"));
        QCOMPARE(n("SELECT COUNT(*) FROM TITULOS WHERE NOMIDIOMACAS = 'Gallego' AND NOMIDIOMAING = 'Galician'"), 1);
        QCOMPARE(n("SELECT COUNT(*) FROM IDIOMAS WHERE NOMIDIOMACAS = 'Gallego' AND NOMIDIOMAING = 'Galician'"), 1);
        QVERIFY(catalogoCambiado());
        QCOMPARE(auditoria(), QString());
    }

    // The delete command: refused before any window while the counters say the
    // element is used; otherwise the window, where "No" keeps it and "Si" deletes it.
    void borrar()
    {
        QVERIFY(!borrarListaReferencia(nullptr, cat(), TipoElemento::Paises, QStringLiteral("Chile")));
        QCOMPARE(ui::shownMessages().size(), 1);
        const QString aviso = ui::shownMessages().first();
        QVERIFY2(aviso.startsWith(QString::fromUtf8("Paises - País con autores ó editoriales|")) &&
                     aviso.contains(QStringLiteral("Existen 1 autores y 0 editoriales de:")) && aviso.endsWith(QStringLiteral("Chile")),
                 qPrintable(aviso));

        QStringList vistos;
        alAbrirVentana(QStringLiteral("TF_DeleteProcUbi"), [&](QDialog *d) {
            auto *w = qobject_cast<TF_DeleteProcUbi *>(d);
            QVERIFY(w);
            vistos << w->windowTitle() + "|" + w->Label_Pregunta->text() + "|" + w->Label_Nombre->text();
            QTest::mouseClick(w->BB_No, Qt::LeftButton);
        });
        QVERIFY(!borrarListaReferencia(nullptr, cat(), TipoElemento::Procedencias, QStringLiteral("Compra")));
        QCOMPARE(vistos, QStringList{QString::fromUtf8("Tomeo - Eliminar procedencia|Está seguro de querer eliminar la procedencia:|Compra")});
        QCOMPARE(n("SELECT COUNT(*) FROM PROCEDLIB WHERE PROCEDENCIA = 'Compra'"), 1);
        alAbrirVentana(QStringLiteral("TF_DeleteProcUbi"), [](QDialog *d) {
            QTest::mouseClick(qobject_cast<TF_DeleteReferencia *>(d)->BB_Si, Qt::LeftButton);
        });
        QVERIFY(borrarListaReferencia(nullptr, cat(), TipoElemento::Procedencias, QStringLiteral("Compra")));
        QCOMPARE(n("SELECT COUNT(*) FROM PROCEDLIB WHERE PROCEDENCIA = 'Compra'"), 0);
        QCOMPARE(n("SELECT COUNT(*) FROM PROBORRADOS WHERE NOMPRO = 'Compra'"), 1);
        QCOMPARE(ui::shownMessages().size(), 1);
        QCOMPARE(auditoria(), QString());
    }

    // The library panel: every list has its four buttons; modify and delete act
    // on the selected row and the list follows.
    void panelLibreria()
    {
        m_db->exec("UPDATE SETTINGS SET SHOWINITIALHELP = 'N', TOMEOIDIOMAOPTIONS = 0, TOMEOINIOPTIONS = 0");
        cat().DMMain->T_SETTINGS->refresh();
        TF_Main main(cat());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.abrirEntorno(Entorno::Libreria);
        main.mostrarPaginaLibreria(3);
        for (const char *pre : {"sSBPro", "sSBUbi", "sSBPai", "sSBIdi"})
            for (const char *suf : {"Add", "Modif", "Del", "Ayuda"})
                QVERIFY2(main.findChild<QPushButton *>(QLatin1String(pre) + QLatin1String(suf)), qPrintable(QLatin1String(pre) + suf));
        auto boton = [&](const char *nombre) { return main.findChild<QPushButton *>(QLatin1String(nombre)); };
        QCOMPARE(boton("sSBIdiAyuda")->text(), QStringLiteral("Ayuda"));
        QVERIFY(boton("sSBIdiModif")->isVisible());
        // All the languages, not only those with books.
        main.findChild<QAbstractButton *>(QStringLiteral("sRadioGMostrarIdiomas1"))->click();
        Dataset &idiomas = *cat().DM_TitAnd_PUIP->Q_IDIOMAS;
        QCOMPARE(idiomas.recordCount(), 2);

        QVERIFY(idiomas.locate(QStringLiteral("NOMIDIOMACAS"), QStringLiteral("Vasco")));
        alAbrirVentana(QStringLiteral("TF_ModifIdiomas"), [](QDialog *d) {
            auto *w = qobject_cast<TF_ModifIdiomas *>(d);
            QVERIFY(w);
            w->DBEdit_Nombre->setText(QStringLiteral("Euskera"));
            QTest::mouseClick(w->BB_Modificar, Qt::LeftButton);
        });
        QTest::mouseClick(boton("sSBIdiModif"), Qt::LeftButton);
        QCOMPARE(idiomas.fieldByName("NOMIDIOMACAS").asString(), QStringLiteral("Euskera"));

        alAbrirVentana(QStringLiteral("TF_DeleteIdioma"), [](QDialog *d) {
            QTest::mouseClick(qobject_cast<TF_DeleteIdioma *>(d)->BB_Si, Qt::LeftButton);
        });
        QTest::mouseClick(boton("sSBIdiDel"), Qt::LeftButton);
        QCOMPARE(idiomas.recordCount(), 1);
        QCOMPARE(n("SELECT COUNT(*) FROM IDIBORRADOS WHERE NOMIDICAS = 'Euskera'"), 1);
        QVERIFY2(ui::shownMessages().isEmpty(), qPrintable(ui::shownMessages().join('\n')));

        // The origin in use: refused at once, no window.
        main.mostrarPaginaLibreria(0);
        QVERIFY(cat().DM_TitAnd_PUIP->Q_PROCEDENCIA->locate(QStringLiteral("PROCEDENCIA"), QStringLiteral("Regalo")));
        boton("sSBProDel")->click();
        QCOMPARE(ui::shownMessages().size(), 1);
        QVERIFY2(ui::shownMessages().first().startsWith(QString::fromUtf8("Procedencias - Procedencia asignada a libros|")),
                 qPrintable(ui::shownMessages().first()));
        QCOMPARE(n("SELECT COUNT(*) FROM PROCEDLIB WHERE PROCEDENCIA = 'Regalo'"), 1);
        QCOMPARE(auditoria(), QString());
    }
};

QTEST_MAIN(TestListasReferenciaUi)
#include "tst_listasreferencia_ui.moc"
