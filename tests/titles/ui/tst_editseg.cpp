// The reading-record and element-notes windows: what they open with, the read
// choice rule, the date messages, a container's notes only, and their texts in
// both languages.
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "classification/AltaElementos.h"
#include "kit/Dialogs.h"
#include "kit/NotasConContador.h"
#include "kit/RadioGroup.h"
#include "languages/Idioma.h"
#include "statistics/Auditoria.h"
#include "tests/TestSupport.h"
#include "titles/AltaTitulo.h"
#include "titles/Seguimiento.h"
#include "titles/ui/U_EditSeg.h"
#include "titles/ui/U_EditarNotas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace tomeo;

class TestEditSeg : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    // Both numbers are set once in initTestCase and shared by every test. Only leerYCalificar and
    // contenedor save on them.
    int m_libro = 0, m_volumen = 0;

    QVariant valor(const QString &sql) { return m_db->scalar(sql); }
    // `col` goes into the SQL as it stands, so it can be an expression such as a CAST.
    QVariant delLibro(const char *col)
    {
        return valor(QStringLiteral("SELECT %1 FROM TITULOS WHERE NUMTIT = %2").arg(QLatin1String(col)).arg(m_libro));
    }
    // Today plus `dias`, in the dd/MM/yyyy form the date fields take; negative values give past
    // dates.
    static QString fecha(int dias) { return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); }

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        Catalogue &cat = m_db->cat();
        DatosAutor a;
        a.nombre = QStringLiteral("Borges");
        altaAutor(cat, a);
        DatosLibro d;
        d.titulo = QStringLiteral("Ficciones");
        d.autores = {QStringLiteral("Borges")};
        m_libro = grabarLibro(cat, d);
        d.titulo = QStringLiteral("Obras");
        m_volumen = grabarVolumen(cat, d, {{QStringLiteral("Uno"), {}}, {QStringLiteral("Dos"), {}}});
        // A theme "Poesía" whose notes notasDeElemento expects to read as "verso".
        altaElemento(cat, TipoElemento::Temas, {QStringLiteral("Poesía"), {}, QStringLiteral("verso")});
    }
    void init()
    {
        ui::setTestMode(true);
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
    }
    void cleanupTestCase()
    {
        aplicarTextosIdioma(IdiomaCas);
        m_db.reset();
    }

    // Read choice rule, date messages (all of them told, nothing saved), then a save.
    void leerYCalificar()
    {
        TF_EditSeg w(m_db->cat(), m_libro);
        QCOMPARE(w.windowTitle(), QString("Tomeo - Editar seguimiento de: Ficciones"));
        QCOMPARE(w.DBText_Titulo->text(), QString("Ficciones"));
        // A book not read yet opens on read choice 0 and rating 8. The rating and the end date
        // stay disabled until read choice 1 is clicked.
        QCOMPARE(w.RadioG_Leido->itemIndex(), 0);
        QCOMPARE(w.RadioG_Calif->itemIndex(), 8);
        QVERIFY(!w.RadioG_Calif->isEnabled());
        QVERIFY(!w.DBDateEdit_FechaTer->isEnabled());
        QVERIFY(w.DBDateEdit_FechaEmp->isEnabled());
        w.RadioG_Leido->button(1)->click();
        QVERIFY(w.RadioG_Calif->isEnabled());
        QVERIFY(w.DBDateEdit_FechaTer->isEnabled());

        w.RadioG_Calif->setItemIndex(0);
        // Both dates lie in the future, so the same message comes once for each date.
        // volcadoCatalogo confirms that nothing was written.
        w.DBDateEdit_FechaEmp->setText(fecha(1));
        w.DBDateEdit_FechaTer->setText(fecha(2));
        const QStringList antes = test::volcadoCatalogo(m_db->c());
        w.aceptar();
        QCOMPARE(ui::shownMessages(), QStringList({QString::fromUtf8("Fecha no válida|La fecha límite es el día de hoy"),
                                                   QString::fromUtf8("Fecha no válida|La fecha límite es el día de hoy")}));
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);
        QVERIFY(!w.guardado());

        ui::clearShownMessages();
        // Both dates are now past, but the end comes before the start, so only the ordering
        // message is shown.
        w.DBDateEdit_FechaEmp->setText(fecha(-1));
        w.DBDateEdit_FechaTer->setText(fecha(-2));
        w.aceptar();
        QCOMPARE(ui::shownMessages(),
                 QStringList(QString::fromUtf8("Fecha no válida|La fecha en que termina la lectura del libro no puede\rser "
                                               "más antigua que la fecha de su comienzo")));
        QCOMPARE(test::volcadoCatalogo(m_db->c()), antes);

        ui::clearShownMessages();
        // An end date of today with a start of yesterday passes both checks.
        w.DBDateEdit_FechaTer->setText(fecha(0));
        w.DBMemo1->memo()->setPlainText(QStringLiteral("Releer"));
        // "Releer" is 6 characters; 6 used plus 249 left gives a limit of 255.
        QCOMPARE(w.DBMemo1->usados(), 6);
        QCOMPARE(w.DBMemo1->quedan(), 249);
        w.aceptar();
        QVERIFY(ui::shownMessages().isEmpty());
        QVERIFY(w.guardado());
        // Rating index 0 is saved as "Obra maestra" and raises LIBGEN's N_OBRAMAESTRA to 1.
        QCOMPARE(delLibro("NOMCALIFCAS").toString(), QString("Obra maestra"));
        QCOMPARE(delLibro("NOTAS").toString(), QString("Releer"));
        QCOMPARE(delLibro("CAST(F_TERMINADO AS DATE)").toDate(), QDate::currentDate());
        QCOMPARE(valor("SELECT N_OBRAMAESTRA FROM LIBGEN").toInt(), 1);
        // An empty audit means the save left the catalogue's counters consistent.
        QVERIFY(auditarCatalogo(m_db->c()).isEmpty());

        // Opened again: the record as saved.
        TF_EditSeg otra(m_db->cat(), m_libro);
        QCOMPARE(otra.RadioG_Leido->itemIndex(), 1);
        QCOMPARE(otra.RadioG_Calif->itemIndex(), 0);
        QCOMPARE(otra.DBDateEdit_FechaTer->text(), fecha(0));
        QCOMPARE(otra.DBMemo1->texto(), QString("Releer"));
    }

    // A container: no read or rating choice, no dates; its notes are saved.
    void contenedor()
    {
        TF_EditSeg w(m_db->cat(), m_volumen);
        // A container opens with no choice checked in either group (-1).
        QCOMPARE(w.RadioG_Leido->itemIndex(), -1);
        QCOMPARE(w.RadioG_Calif->itemIndex(), -1);
        for (QWidget *x : {static_cast<QWidget *>(w.RadioG_Leido), static_cast<QWidget *>(w.RadioG_Calif),
                           static_cast<QWidget *>(w.DBDateEdit_FechaEmp), static_cast<QWidget *>(w.DBDateEdit_FechaTer)})
            QVERIFY(!x->isEnabled());
        const int leidos = valor("SELECT N_LIBROSLEIDOS FROM LIBGEN").toInt();
        w.DBMemo1->memo()->setPlainText(QStringLiteral("Tapa dura"));
        w.aceptar();
        QVERIFY(w.guardado());
        QCOMPARE(valor(QStringLiteral("SELECT NOTAS FROM TITULOS WHERE NUMTIT = %1").arg(m_volumen)).toString(), QString("Tapa dura"));
        // Saving notes on a container leaves the read-books counter as it was.
        QCOMPARE(valor("SELECT N_LIBROSLEIDOS FROM LIBGEN").toInt(), leidos);
    }

    void notasDeElemento()
    {
        TF_EditarNotas w(m_db->cat(), TipoElemento::Temas, QString::fromUtf8("Poesía"));
        QCOMPARE(w.Label_Cabecera->text(), QString(" Editar notas de tema "));
        // The window opens on the notes the theme was given in initTestCase.
        QCOMPARE(w.DBMemo1->texto(), QString("verso"));
        QCOMPARE(w.paginaAyuda(), QString("TomeoHelpCas.chm::/Editar notas de tema.htm"));
        w.DBMemo1->memo()->setPlainText(QStringLiteral("rima"));
        w.guardar();
        QVERIFY(w.guardado() > 0);
        // Saving moves the previous notes into NOTASANT, so the row reads "rima/verso".
        QCOMPARE(valor("SELECT NOTAS || '/' || NOTASANT FROM TEMAS").toString(), QString("rima/verso"));
    }

    void textosEnIngles()
    {
        // English is set before the windows are built, so they are built with the English texts.
        aplicarTextosIdioma(IdiomaIng);
        TF_EditSeg w(m_db->cat(), m_libro);
        QCOMPARE(w.windowTitle(), QString("Tomeo - Edit pursuit of: Ficciones"));
        QCOMPARE(w.RadioG_Leido->itemText(1), QString("Yes"));
        QCOMPARE(w.RadioG_Calif->itemText(8), QString("None"));
        QCOMPARE(w.BB_Aceptar->text(), QString("OK"));
        QCOMPARE(w.paginaAyuda(), QString("TomeoHelpIng.chm::/Pursuit.htm"));
        TF_EditarNotas n(m_db->cat(), TipoElemento::Autores, QStringLiteral("Borges"));
        QCOMPARE(n.windowTitle(), QString("Edit Notes"));
        QCOMPARE(n.Label_Cabecera->text(), QString(" Edit notes of author "));
        QCOMPARE(n.BB_Guardar->text(), QString("Save"));
        QCOMPARE(n.paginaAyuda(), QString("TomeoHelpIng.chm::/Edit notes of author.htm"));
    }
};

QTEST_MAIN(TestEditSeg)
#include "tst_editseg.moc"
