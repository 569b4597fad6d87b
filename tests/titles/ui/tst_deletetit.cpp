/*
 * Qt Test suite for the window that confirms a book deletion. init builds a fresh catalogue for
 * every test: author Borges, the book "Ficciones" with one paragraph row, and the volume "Obras"
 * with ten contained titles. Some tests build TF_DeleteTit directly to read its panels and texts.
 * Others go through abrirBorrarTitulo, with alAbrirVentana clicking a button once the window
 * opens. cleanup drops the catalogue, so the tests share no rows.
 */
#include "tests/TestSupport.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"
#include "kit/Dialogs.h"
#include "languages/Idioma.h"
#include "statistics/Auditoria.h"
#include "titles/AltaTitulo.h"
#include "titles/ui/U_DeleteTit.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace tomeo;

// The confirmation window of a deletion: what it shows for a single title and
// for a volume, in both languages, and that only "Si" writes.
class TestDeleteTit : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    Catalogue *m_cat = nullptr;
    // NUMTIT values returned by grabarLibro and grabarVolumen in init.
    int m_libro = 0, m_volumen = 0;

    // First column of the query's result as an int.
    int n(const QString &sql) { return m_db->scalar(sql).toInt(); }
    QString auditoria() { return test::textoAuditoria(m_cat->conexion()); }

private slots:
    void init()
    {
        ui::setTestMode(true);
        ui::clearShownMessages();
        aplicarTextosIdioma(IdiomaCas);
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
        DatosAutor a;
        a.nombre = QStringLiteral("Borges");
        QVERIFY(altaAutor(*m_cat, a).grabado());
        DatosLibro d;
        d.titulo = QStringLiteral("Ficciones");
        d.autores = {"Borges"};
        m_libro = grabarLibro(*m_cat, d);
        // The paragraph row and NUMPARRAFOS = 1 are written by hand, so the window has one
        // paragraph to warn about.
        m_db->exec(QStringLiteral("INSERT INTO TITULOSPARRAFOS (NUMTIT, NUMPARRAFO, DESCRIPCION) VALUES (%1, 1, 'p')").arg(m_libro));
        m_db->exec(QStringLiteral("UPDATE TITULOS SET NUMPARRAFOS = 1 WHERE NUMTIT = %1").arg(m_libro));
        d.titulo = QStringLiteral("Obras");
        QList<TituloContenido> c;
        for (int i = 1; i <= 10; ++i)
            c.append({QStringLiteral("Relato %1").arg(i, 2, 10, QLatin1Char('0')), {}});
        m_volumen = grabarVolumen(*m_cat, d, c);
        // The audit must be empty before a test starts, so a later audit check reflects only what
        // that test did.
        QCOMPARE(auditoria(), QString());
    }
    void cleanup()
    {
        aplicarTextosIdioma(IdiomaCas);
        m_db.reset();
    }

    void unTituloMuestraSuPanel()
    {
        TF_DeleteTit w(*m_cat, m_libro);
        QCOMPARE(w.windowTitle(), QString("Libros - Eliminar libro"));
        QVERIFY(!w.Panel_Tit->isHidden());
        QVERIFY(w.Panel_MultiTit->isHidden());
        QVERIFY(w.Panel_Progreso->isHidden());
        QCOMPARE(w.Label_PreguntaTit->text(), QString::fromUtf8("¿Está seguro de querer eliminar el título"));
        QCOMPARE(w.Label_Titulo->text(), QString("Ficciones"));
        QVERIFY(!w.Label_Parrafos->isHidden());
        QCOMPARE(w.Label_Parrafos->text(), QString::fromUtf8("Atención: Este libro contiene 1 párrafos que serán eliminados"));
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(w.windowTitle(), QString("Books - Delete book"));
        QCOMPARE(w.Label_Aviso->text(), QString::fromUtf8("¡You arrange yourself to erase a book!"));
        QCOMPARE(w.Label_Parrafos->text(), QString("Attention: This book contains 1paragraphs that will be eliminated"));
        QCOMPARE(w.BB_Si->text(), QString("Yes"));
    }

    void unVolumenNombraOchoTitulos()
    {
        TF_DeleteTit w(*m_cat, m_volumen);
        QVERIFY(w.Panel_Tit->isHidden());
        QVERIFY(!w.Panel_MultiTit->isHidden());
        QCOMPARE(w.Label_PreguntaMulti->text(), QString::fromUtf8("¿Está seguro de querer eliminar el volúmen"));
        QCOMPARE(w.Label_TituloMulti->text(), QString("Obras"));
        const QStringList lineas = w.Label_Contenidos->text().split('\n');
        // The volume holds ten titles, but only eight are listed: 01 through 08.
        QCOMPARE(lineas.size(), 8);
        QCOMPARE(lineas.first(), QString("Relato 01"));
        QCOMPARE(lineas.last(), QString("Relato 08"));
        aplicarTextosIdioma(IdiomaIng);
        QCOMPARE(w.Label_Contiene->text(), QString::fromUtf8("Titles that contain, and that will be eliminated…"));
    }

    // "No" writes nothing; "Si" deletes the volume with its titles, through the opener.
    void soloSiBorra()
    {
        const int filas = n("SELECT COUNT(*) FROM TITULOS");
        // The action is registered by window class name and runs when abrirBorrarTitulo opens that
        // window.
        alAbrirVentana(QStringLiteral("TF_DeleteTit"), [](QDialog *d) { qobject_cast<TF_DeleteTit *>(d)->BB_No->click(); });
        QVERIFY(!abrirBorrarTitulo(nullptr, *m_cat, nullptr, m_volumen));
        QCOMPARE(n("SELECT COUNT(*) FROM TITULOS"), filas);
        QCOMPARE(n("SELECT COUNT(*) FROM LIBBORRADOS"), 0);

        alAbrirVentana(QStringLiteral("TF_DeleteTit"), [](QDialog *d) { qobject_cast<TF_DeleteTit *>(d)->BB_Si->click(); });
        QVERIFY(abrirBorrarTitulo(nullptr, *m_cat, nullptr, m_volumen));
        // After "Si", only Ficciones is left in TITULOS: the volume row and all ten contained rows
        // are gone. LIBBORRADOS gets a single row.
        QCOMPARE(n("SELECT COUNT(*) FROM TITULOS"), 1);
        QCOMPARE(n("SELECT COUNT(*) FROM LIBBORRADOS"), 1);
        // Borges is left with 1 in NUMEROTOTTIT, the count for Ficciones alone.
        QCOMPARE(n("SELECT NUMEROTOTTIT FROM AUTORES WHERE NOMAUTOR = 'Borges'"), 1);
        QCOMPARE(n("SELECT N_CONTENIDO FROM LIBGEN"), 0);
        QCOMPARE(ui::shownMessages(), QStringList());
        QCOMPARE(auditoria(), QString());
    }

    // A contained title cannot be deleted from the window either.
    void unTituloContenidoNoSeBorra()
    {
        // The number right after the volume's is taken to be its first contained title.
        TF_DeleteTit w(*m_cat, m_volumen + 1);
        QVERIFY(!w.BB_Si->isEnabled());
    }
};

QTEST_MAIN(TestDeleteTit)
#include "tst_deletetit.moc"
