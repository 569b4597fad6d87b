// The adding window of subjects, collections, classifications and groups,
// driven as a user would, for the four kinds.
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "classification/ui/U_AddElemLib.h"
#include "kit/CampoTexto.h"
#include "kit/Dialogs.h"
#include "kit/NotasConContador.h"
#include "languages/Idioma.h"
#include "statistics/Auditoria.h"
#include "tests/TestSupport.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace tomeo;

// Drives the TF_AddElemLib window through its widgets for each of the four kinds, as a user would.
// Test mode is on, and the messages the window raises are read back through ui::shownMessages.
// Each row starts with Spanish texts and a new catalogue, and seeds a freed number. It then types
// names with teclear, clicks the buttons and reads back the table, the summary row, AUXGEN and the
// messages. The run ends by switching to English to check that the open window retranslates, then
// switches back.
Q_DECLARE_METATYPE(tomeo::TipoElemento)

class TestAddElemLib : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;

    QVariant valor(const QString &sql) { return m_db->scalar(sql); }
    QString auditoria() { return test::textoAuditoria(m_db->c()); }
    // Text goes in through insert(), so the edit's length limit applies: a 60-character name ends
    // at ancho characters, as checked below.
    static void teclear(TF_AddElemLib &w, const QString &nombre)
    {
        w.Edit_Nombre->clear();
        // Typed character by character (keyClicks takes only Latin-1 keys).
        for (const QChar ch : nombre)
            w.Edit_Nombre->insert(QString(ch));
    }

private slots:
    // Set once for all rows, before any window opens.
    void initTestCase() { ui::setTestMode(true); }
    void init()
    {
        // Clears the recorded messages so that the count of three below holds for each row.
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }
    void cleanup() { m_db.reset(); }

    void alta_data()
    {
        QTest::addColumn<TipoElemento>("tipo");
        QTest::addColumn<QString>("prefijo"); // of the last-action text
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("tituloIng");
        // Width of the name field: 45, or 30 for groups.
        QTest::addColumn<int>("ancho");
        QTest::newRow("subjects") << TipoElemento::Temas << QString::fromUtf8("Entrada en Tomeo. Tema insertado en Tomeo el ")
                                  << QString::fromUtf8(" Añadir nuevo tema") << " Add new subject" << 45;
        QTest::newRow("collections") << TipoElemento::Colecciones << QString::fromUtf8("Entrada en Tomeo. Colección insertada en Tomeo el ")
                                     << QString::fromUtf8(" Añadir nueva colección") << " Add new collection" << 45;
        QTest::newRow("classifications") << TipoElemento::Clasificaciones
                                         << QString::fromUtf8("Entrada en Tomeo. Clasificación insertada en Tomeo el ")
                                         << QString::fromUtf8(" Añadir nueva clasificación") << " Add new classification" << 45;
        QTest::newRow("groups") << TipoElemento::Grupos << QString::fromUtf8("Entrada en Tomeo. Grupo insertado en Tomeo el ")
                                << QString::fromUtf8(" Añadir nuevo grupo") << " Add new group" << 30;
    }

    // Three elements in one opening, one of them on a freed number; refusals
    // (repeated, empty, tomorrow) and a cancel write nothing.
    void alta()
    {
        QFETCH(TipoElemento, tipo);
        QFETCH(QString, prefijo);
        QFETCH(QString, titulo);
        QFETCH(QString, tituloIng);
        QFETCH(int, ancho);
        const DescriptorElemento &d = descriptor(tipo);
        const QString tabla = QLatin1String(d.tabla), gen = QLatin1String(d.resumen);
        const QString num = QLatin1String(d.columnaNumero), nom = QLatin1String(d.columnaNombre);
        const QString total = QLatin1String(d.contadorTotal), ultimo = QLatin1String(d.contadorUltimo);
        // A number freed by an earlier deletion, below the last one given.
        m_db->exec(QStringLiteral("UPDATE %1 SET %2 = 7").arg(gen, ultimo));
        m_db->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (4)").arg(QLatin1String(d.tablaLibres), QLatin1String(d.columnaLibres)));
        setCatalogoCambiado(false);

        // Shown so that enabled states and typed keys behave as they would for a user.
        TF_AddElemLib w(tipo, m_db->cat());
        w.show();
        QCOMPARE(w.windowTitle(), titulo);
        QCOMPARE(limiteCampo(w.Edit_Nombre), ancho);
        // With the name empty, only the name field is usable.
        QVERIFY(!w.SB_Grabar->isEnabled() && !w.SB_Cancelar->isEnabled() && !w.DTP_FechIng->isEnabled() && !w.Notas->isEnabled());
        QCOMPARE(w.DTP_FechIng->date(), QDate::currentDate());

        teclear(w, QStringLiteral("Ficción"));
        QVERIFY(w.SB_Grabar->isEnabled() && w.Notas->isEnabled());
        QTest::keyClicks(w.Notas->memo(), QStringLiteral("Notas de prueba"));
        // 15 characters typed out of a 255 limit leave 240.
        QCOMPARE(w.Notas->utilizados->text(), QString::fromUtf8("Caracteres utilizados: 15"));
        QCOMPARE(w.Notas->restantes->text(), QString::fromUtf8("Caracteres que quedan: 240"));
        w.SB_Grabar->click();
        // A successful save clears the name and the notes for the next entry.
        QCOMPARE(w.Edit_Nombre->text(), QString());
        QVERIFY(w.Notas->texto().isEmpty());
        // The first save used the freed 4 rather than 8.
        QCOMPARE(w.ultimoNumero(), 4); // the freed number
        QVERIFY(catalogoCambiado());
        QCOMPARE(valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 4").arg(nom, tabla, num)).toString(), QString::fromUtf8("Ficción"));
        QCOMPARE(valor(QStringLiteral("SELECT NOTAS FROM %1 WHERE %2 = 4").arg(tabla, num)).toString(), QString("Notas de prueba"));
        QCOMPARE(valor(QStringLiteral("SELECT NUMEROTOTTIT FROM %1 WHERE %2 = 4").arg(tabla, num)).toInt(), 0);
        QCOMPARE(valor(QStringLiteral("SELECT CAST(F_ALTA AS DATE) FROM %1 WHERE %2 = 4").arg(tabla, num)).toDate(), QDate::currentDate());
        QVERIFY(valor(QStringLiteral("SELECT LASTCONTCAS FROM %1 WHERE %2 = 4").arg(tabla, num)).toString().startsWith(prefijo));
        QVERIFY(valor("SELECT C_UCONTCAS FROM AUXGEN").toString().startsWith(prefijo));
        QCOMPARE(valor("SELECT C_LABELUCONTING FROM AUXGEN").toString(), QString("Last action: Entrance in Tomeo"));

        // Repeated after normalising (a leading "¿" goes), empty, and a date after today.
        teclear(w, QString::fromUtf8("¿Ficción"));
        w.SB_Grabar->click();
        teclear(w, QStringLiteral("..."));
        w.SB_Grabar->click();
        teclear(w, QStringLiteral("Mañana"));
        w.DTP_FechIng->setDate(QDate::currentDate().addDays(1));
        w.SB_Grabar->click();
        QCOMPARE(w.DTP_FechIng->date(), QDate::currentDate());
        const QStringList avisos = ui::shownMessages();
        QCOMPARE(avisos.size(), 3);
        QVERIFY2(avisos.at(0).contains(QStringLiteral("Ya existe")), qPrintable(avisos.at(0)));
        QVERIFY2(avisos.at(1).contains(QStringLiteral("en blanco")), qPrintable(avisos.at(1)));
        QCOMPARE(avisos.at(2), QString::fromUtf8("Fecha no válida|La fecha límite es el día de hoy"));
        // Only the first element is in the table.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla)).toInt(), 1);

        // Cancel, then two more; a name longer than the column stops at its width.
        teclear(w, QStringLiteral("Descartado"));
        // Cancel empties the field without saving.
        w.SB_Cancelar->click();
        QCOMPARE(w.Edit_Nombre->text(), QString());
        teclear(w, QStringLiteral("Ensayo"));
        w.SB_Grabar->click();
        teclear(w, QString(60, QLatin1Char('x')));
        QCOMPARE(w.Edit_Nombre->text().size(), ancho);
        // Return in the name field saves, just as the Save button does.
        QTest::keyClick(w.Edit_Nombre, Qt::Key_Return);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla)).toInt(), 3);
        QCOMPARE(valor(QStringLiteral("SELECT %1 FROM %2").arg(total, gen)).toInt(), 3);
        // The last-number counter rises by one per save, the freed number included: 7 + 3 = 10.
        QCOMPARE(valor(QStringLiteral("SELECT %1 FROM %2").arg(ultimo, gen)).toInt(), 10); // +1 each, freed number too
        QCOMPARE(w.ultimoNumero(), 10); // 4 (freed), then 9 and 10 after the last given, 8
        QCOMPARE(valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 10").arg(nom, tabla, num)).toString(), "X" + QString(ancho - 1, QLatin1Char('x'))); // normalised: capital first
        // The freed 4 has been removed from the free list.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(d.tablaLibres))).toInt(), 0);
        QCOMPARE(auditoria(), QString());

        // Switching the language retranslates the window that is already open.
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(w.windowTitle(), tituloIng);
        QCOMPARE(w.SB_Grabar->text(), QString("Save"));
        QCOMPARE(w.Label_Fecha->text(), QString("Date of discharge"));
        QCOMPARE(w.Notas->total->text(), QString("Total characters: 255"));
        aplicarTextosIdioma(IdiomaCas);
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include serves the
// Q_OBJECT class declared here.
QTEST_MAIN(TestAddElemLib)
#include "tst_addelemlib.moc"
