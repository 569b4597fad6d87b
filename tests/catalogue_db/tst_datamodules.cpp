/*
 * Tests the data modules of an opened catalogue. It checks which datasets open at start, and how
 * inserting into a table dataset fills numbers and defaults: freed numbers are taken smallest
 * first, volume numbers avoid those in use, and the per-language "no" words are filled. It also
 * checks how moving in an element list reloads that element's titles and an anthology's contents.
 * Each test gets a fresh test::CatalogoPrueba. Tests that change rows with raw SQL refresh the
 * affected datasets before working through them inside runOperation.
 */
#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Helpers.h"

#include <QSqlQuery>
#include <QtTest>

using namespace tomeo;

class TestDataModules : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::CatalogoPrueba> m_db;
    Catalogue *m_cat = nullptr;

    Connection &c() { return m_db->c(); }
    QVariant scalar(Connection &, const QString &sql) { return m_db->scalar(sql); }
    void exec(Connection &, const QString &sql) { m_db->exec(sql); }

    // A new subject as the adding window makes it: insert, name, post, then the counters.
    int addSubject(const QString &name)
    {
        auto *dm = m_cat->DMTemColCla;
        int num = 0;
        runOperation(c(), [&] {
            dm->T_TEMAS->insert();
            dm->T_TEMAS->fieldByName("NOMTEMA").setAsString(name);
            num = dm->T_TEMAS->fieldByName("NUMTEMA").asInteger();
            dm->T_TEMAS->post();
            dm->T_TEMGEN->edit();
            dm->T_TEMGEN->fieldByName("N_NUMLASTTEM").setAsInteger(dm->T_TEMGEN->fieldByName("N_NUMLASTTEM").asInteger() + 1);
            dm->T_TEMGEN->fieldByName("N_TEMAS").setAsInteger(dm->T_TEMGEN->fieldByName("N_TEMAS").asInteger() + 1);
            dm->T_TEMGEN->post();
        });
        return num;
    }

private slots:
    void init()
    {
        m_db = std::make_unique<test::CatalogoPrueba>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_cat = &m_db->cat();
    }
    void cleanup() { m_db.reset(); }

    void everyDatasetOpensAtStart()
    {
        // Every dataset of these six modules must be active once the catalogue is open.
        for (DataModuleBase *m : std::initializer_list<DataModuleBase *>{m_cat->DMMain, m_cat->DM_TitAnd_PUIP, m_cat->DMTomeo,
                                                                         m_cat->DMTemColCla, m_cat->DMBorrados, m_cat->DMAgenda}) {
            for (Dataset *ds : m->datasets())
                QVERIFY2(ds->isActive(), qPrintable(ds->name()));
        }
        QCOMPARE(m_cat->DMBorrados->datasets().size(), 26);
        QVERIFY(m_cat->DMTemColCla->Q_TEMASPRINT && !m_cat->DMTemColCla->Q_TEMASPRINT->isActive()); // print copies wait
        // The lists read nothing and run no hook until their environment gives
        // them their final text: the anthologies' contents list stays closed.
        for (Dataset *ds : {m_cat->DM_TitAnd_PUIP->Q_TITULOS, m_cat->DM_TitAnd_PUIP->Q_ANTOLOGIAS, m_cat->DMTemColCla->Q_TEMAS,
                            m_cat->DMTemColCla->Q_TEMASTITULOS, m_cat->DMTomeo->Q_AUTORES, m_cat->DM_TitAnd_PUIP->Q_PROCEDENCIA})
            QVERIFY2(ds->unread(), qPrintable(ds->name()));
        QVERIFY(!m_cat->DM_TitAnd_PUIP->Q_SUBTITULOS->isActive());
        // The ratings table opens with 8 rows.
        QCOMPARE(m_cat->DMTomeo->T_CALIFICACIONES->recordCount(), 8);
    }

    // Freed 7 and 3, counter 12: the next subjects get 3 and 7, and the counter has been
    // raised by each addition, so the third gets 14 + 1; the counter ends at 15.
    void freedNumbersSmallestFirst()
    {
        // The freed numbers are inserted as 7 then 3, so the result shows the smallest is taken
        // first, not the first inserted. Trace: 3, then 7, each raising the counter 12 to 13 to
        // 14; the third subject takes 14 + 1 = 15.
        exec(c(), "UPDATE TEMGEN SET N_NUMLASTTEM = 12");
        exec(c(), "INSERT INTO ASIGNNUMTEMBORRADOS (NUMTEMBORRADO) VALUES (7)");
        exec(c(), "INSERT INTO ASIGNNUMTEMBORRADOS (NUMTEMBORRADO) VALUES (3)");
        auto *dm = m_cat->DMTemColCla;
        dm->T_TEMGEN->refresh();
        dm->T_TEMNUMBORRADOS->refresh();
        QCOMPARE(addSubject("Uno"), 3);
        QCOMPARE(addSubject("Dos"), 7);
        QCOMPARE(addSubject("Tres"), 15);
        QCOMPARE(scalar(c(), "SELECT N_NUMLASTTEM FROM TEMGEN").toInt(), 15);
        // Both freed numbers are consumed, and the three subjects have distinct numbers.
        QCOMPARE(scalar(c(), "SELECT COUNT(*) FROM ASIGNNUMTEMBORRADOS").toInt(), 0);
        QCOMPARE(scalar(c(), "SELECT COUNT(DISTINCT NUMTEMA) FROM TEMAS").toInt(), 3);
    }

    // A cancelled insertion still used up the freed number it took.
    void cancelKeepsFreedNumberTaken()
    {
        exec(c(), "INSERT INTO ASIGNNUMTITBORRADOS (NUMTITBORRADO) VALUES (4)");
        auto *dm = m_cat->DM_TitAnd_PUIP;
        dm->T_TITBORRADOS->refresh();
        QVERIFY(runOperation(c(), [&] {
            dm->T_TITULOS->insert();
            // The freed number 4 is taken as soon as the row is inserted.
            QCOMPARE(dm->T_TITULOS->fieldByName("NUMTIT").asInteger(), 4);
            dm->T_TITULOS->cancel();
        }));
        // After the cancel, the freed row is gone and no title was written.
        QCOMPARE(scalar(c(), "SELECT COUNT(*) FROM ASIGNNUMTITBORRADOS").toInt(), 0);
        QCOMPARE(scalar(c(), "SELECT COUNT(*) FROM TITULOS").toInt(), 0);
    }

    // Every default of a new title, and the seven "no" words.
    void titleDefaults()
    {
        // The counters are set so that the new title's numbers can be traced: N_NUMLASTTIT 41
        // gives NUMTIT 42, and N_VOLUMENES 9 gives NUMVOL 10.
        exec(c(), "UPDATE LIBGEN SET N_NUMLASTTIT = 41, N_VOLUMENES = 9");
        auto *dm = m_cat->DM_TitAnd_PUIP;
        dm->T_LIBGEN->refresh();
        QVERIFY(runOperation(c(), [&] {
            dm->T_TITULOS->insert();
            dm->T_TITULOS->fieldByName("NOMTIT").setAsString("Rayuela");
            dm->T_TITULOS->post();
        }));
        QSqlQuery q(c().db());
        ReadScope rs(c());
        QVERIFY(q.exec("SELECT NUMTIT, NUMVOL, ITEMINDEXCALIF, NUMAUTORES, NUMPARRAFOS, PRECIO, ISCONTE, ISTITSEC, HASTEM, HASGRU, "
                       "TEMA, NOMCONTE, NOMCALIFCAS, LEIDOCAS, LEIDOING, LEIDOFRA, LEIDOALE, LEIDOPOR, HASNOTASPOR, HASPARRAFALE FROM TITULOS"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 42);
        QCOMPARE(q.value(1).toInt(), 10);
        QCOMPARE(q.value(2).toInt(), 8);
        QCOMPARE(q.value(3).toInt(), 0);
        QCOMPARE(q.value(4).toInt(), 0);
        QCOMPARE(q.value(5).toDouble(), 0.0);
        // Columns 6 to 9 are ISCONTE, ISTITSEC, HASTEM and HASGRU.
        for (int i : {6, 7, 8, 9})
            QCOMPARE(q.value(i).toString(), QString("No"));
        // TEMA, NOMCONTE and NOMCALIFCAS are filled with empty strings, not left NULL.
        for (int i : {10, 11, 12}) {
            QVERIFY(!q.value(i).isNull());
            QCOMPARE(q.value(i).toString(), QString());
        }
        // The read, notes and paragraph flags take the "no" word of the language in their suffix:
        // No for CAS and ING, Non for FRA, Nein for ALE and Não for POR.
        QCOMPARE(q.value(13).toString(), QString("No"));
        QCOMPARE(q.value(14).toString(), QString("No"));
        QCOMPARE(q.value(15).toString(), QString("Non"));
        QCOMPARE(q.value(16).toString(), QString("Nein"));
        QCOMPARE(q.value(17).toString(), QString::fromUtf8("Não"));
        QCOMPARE(q.value(18).toString(), QString::fromUtf8("Não"));
        QCOMPARE(q.value(19).toString(), QString("Nein"));
    }

    // A new volume number is the count of volumes plus one, unless a volume still uses it.
    void volumeNumbersStayApart_data()
    {
        QTest::addColumn<int>("volumes");
        QTest::addColumn<QList<int>>("inUse");
        QTest::addColumn<int>("expected");
        // Worked cases: 5 volumes with 1 to 5 in use gives 6. With 2 volumes and 1, 2, 9 in use, 3
        // is free and given even though 9 is greater. With 2 volumes and 1, 3, 4 in use, 3 is
        // taken and the number given is 5.
        QTest::newRow("count plus one is free") << 5 << QList<int>{1, 2, 3, 4, 5} << 6;
        QTest::newRow("not the greatest in use") << 2 << QList<int>{1, 2, 9} << 3;
        QTest::newRow("count plus one taken after a deletion") << 2 << QList<int>{1, 3, 4} << 5;
    }
    void volumeNumbersStayApart()
    {
        QFETCH(int, volumes);
        QFETCH(QList<int>, inUse);
        QFETCH(int, expected);
        // The title numbers start at 100 and the counter is set to 200, so the seeded rows and the
        // new row never share a NUMTIT.
        int num = 100;
        for (int v : inUse)
            exec(c(), QStringLiteral("INSERT INTO TITULOS (NUMTIT, NUMVOL, NOMTIT, NOMCONTE, ISCONTE, ISTITSEC, GRUPO, TEMA, COLECCION, CLASIFICACION, "
                                     "HASTEM, HASCOL, HASCLA, HASGRU, HASPARRAFCAS, HASPARRAFCAT, HASPARRAFING, HASPARRAFFRA, HASPARRAFALE, HASPARRAFITA, HASPARRAFPOR, "
                                     "LEIDOCAS, LEIDOCAT, LEIDOING, LEIDOFRA, LEIDOALE, LEIDOITA, LEIDOPOR, HASNOTASCAS, HASNOTASCAT, HASNOTASING, HASNOTASFRA, HASNOTASALE, HASNOTASITA, HASNOTASPOR) "
                                     "VALUES (%1, %2, 'x', '', 'No', 'No', '', '', '', '', 'No','No','No','No', 'No','No','No','Non','Nein','No','No', "
                                     "'No','No','No','Non','Nein','No','No', 'No','No','No','Non','Nein','No','No')").arg(num++).arg(v));
        exec(c(), QStringLiteral("UPDATE LIBGEN SET N_VOLUMENES = %1, N_NUMLASTTIT = 200").arg(volumes));
        auto *dm = m_cat->DM_TitAnd_PUIP;
        dm->T_LIBGEN->refresh();
        dm->T_TITULOS->refresh();
        QVERIFY(runOperation(c(), [&] {
            dm->T_TITULOS->insert();
            QCOMPARE(dm->T_TITULOS->fieldByName("NUMVOL").asInteger(), expected);
            // The insert is cancelled, so only the proposed volume number is tested and nothing is
            // stored.
            dm->T_TITULOS->cancel();
        }));
    }

    // Defaults of the other tables that number or date their rows.
    void elementDefaults()
    {
        auto *tom = m_cat->DMTomeo;
        QVERIFY(runOperation(c(), [&] {
            tom->T_AUTORES->insert();
            QCOMPARE(tom->T_AUTORES->fieldByName("NUMAUTOR").asInteger(), 1);
            // A new author is dated today by hoy(), and its earlier add date is left NULL.
            QCOMPARE(tom->T_AUTORES->fieldByName("F_ALTA").asDateTime(), hoy());
            QVERIFY(tom->T_AUTORES->fieldByName("F_ALTAANT").isNull());
            QCOMPARE(tom->T_AUTORES->fieldByName("NUMEROTOTBIO").asInteger(), 0);
            tom->T_AUTORES->fieldByName("NOMAUTOR").setAsString("Cortázar, Julio");
            tom->T_AUTORES->post();
            tom->T_EDITORIALES->insert();
            // The editorial numbering is separate from the authors', so it also starts at 1 in a
            // new catalogue.
            QCOMPARE(tom->T_EDITORIALES->fieldByName("NUMEDITOR").asInteger(), 1);
            QCOMPARE(tom->T_EDITORIALES->fieldByName("PAISPOR").asString(), QString());
            tom->T_EDITORIALES->cancel();
            auto *ti = m_cat->DM_TitAnd_PUIP;
            ti->T_AUXTITULOS->insert();
            QCOMPARE(ti->T_AUXTITULOS->fieldByName("NUMAUTORES").asInteger(), 1);
            QCOMPARE(ti->T_AUXTITULOS->fieldByName("ITEMINDEXCALIF").asInteger(), 8);
            QCOMPARE(ti->T_AUXTITULOS->fieldByName("LEIDOFRA").asString(), QString("Non"));
            ti->T_AUXTITULOS->cancel();
            m_cat->DMAgenda->T_PERAGENDA->insert();
            QCOMPARE(m_cat->DMAgenda->T_PERAGENDA->fieldByName("F_ALTA").asDateTime(), hoy());
            m_cat->DMAgenda->T_PERAGENDA->cancel();
        }));
    }

    // Moving in an element list reloads the titles of the element; an empty name lists nothing.
    void afterScrollChain()
    {
        exec(c(), "UPDATE TITULOS SET TEMA = ''");
        addSubject("Historia");
        addSubject("Poesía");
        auto *dm = m_cat->DMTemColCla;
        exec(c(), "INSERT INTO TITULOS (NUMTIT, NUMVOL, NOMTIT, NOMCONTE, ISCONTE, ISTITSEC, GRUPO, TEMA, COLECCION, CLASIFICACION, "
                  "HASTEM, HASCOL, HASCLA, HASGRU, HASPARRAFCAS, HASPARRAFCAT, HASPARRAFING, HASPARRAFFRA, HASPARRAFALE, HASPARRAFITA, HASPARRAFPOR, "
                  "LEIDOCAS, LEIDOCAT, LEIDOING, LEIDOFRA, LEIDOALE, LEIDOITA, LEIDOPOR, HASNOTASCAS, HASNOTASCAT, HASNOTASING, HASNOTASFRA, HASNOTASALE, HASNOTASITA, HASNOTASPOR) "
                  "VALUES (1, 1, 'Odas', '', 'No', 'No', '', 'Poesía', '', '', 'Si','No','No','No', 'No','No','No','Non','Nein','No','No', "
                  "'No','No','No','Non','Nein','No','No', 'No','No','No','Non','Nein','No','No')");
        QList<QString> names;
        connect(dm, &TDMTemColCla::elementScrolled, this, [&](ElementKind k, const QString &n) {
            if (k == ElementKind::Tema)
                names << n;
        });
        dm->Q_TEMAS->close();
        // Setting the final text and opening the list is what lets it read and run its scroll
        // hook. Until then it stays unread, as the start test shows.
        dm->Q_TEMAS->setSql({"Select * From TEMAS Order By NOMTEMA"});
        dm->Q_TEMAS->open();
        // Ordered by name, Historia comes first, and opening the list already loads its titles, of
        // which there are none.
        QCOMPARE(dm->Tem.currentName, QString("Historia"));
        QCOMPARE(dm->Q_TEMASTITULOS->recordCount(), 0);
        QCOMPARE(dm->Q_TEMASTITULOS->param("cTema").toString(), QString("Historia"));
        // Moving to Poesía reloads the titles list with that name and finds the one title, Odas.
        dm->Q_TEMAS->next();
        QCOMPARE(dm->Q_TEMASTITULOS->recordCount(), 1);
        QCOMPARE(dm->Q_TEMASTITULOS->fieldByName("NOMTIT").asString(), QString("Odas"));
        // Each move emits elementScrolled with the subject's name: once on open and once on next.
        QCOMPARE(names, (QList<QString>{"Historia", QString::fromUtf8("Poesía")}));

        // An element whose name is empty selects the impossible name.
        runOperation(c(), [&] {
            dm->Q_TEMAS->first();
        });
        // Reloading with an empty name must produce an empty list rather than the titles whose
        // subject is empty.
        reloadTitlesOf(dm->Tem, QString());
        QCOMPARE(dm->Q_TEMASTITULOS->param("CTEMA").toString(), QString("???X1234567890x???"));
        QVERIFY(dm->Q_TEMASTITULOS->isEmpty());

        // The anthologies list opens the contents of the selected container.
        exec(c(), "UPDATE TITULOS SET ISCONTE = 'Si', NOMTIT = 'Obras' WHERE NUMTIT = 1");
        auto *ti = m_cat->DM_TitAnd_PUIP;
        ti->Q_ANTOLOGIAS->refresh();
        QCOMPARE(ti->Q_SUBTITULOS->param("cQuery").toString(), QString("Obras"));

        // Two containers with the same title each list only their own titles.
        auto fila = [&](int num, int vol, const char *tit, const char *conte, const char *isConte, const char *sec) {
            exec(c(), QStringLiteral("INSERT INTO TITULOS (NUMTIT, NUMVOL, NOMTIT, NOMCONTE, ISCONTE, ISTITSEC, GRUPO, TEMA, COLECCION, "
                                     "CLASIFICACION, HASTEM, HASCOL, HASCLA, HASGRU, HASPARRAFCAS, HASPARRAFCAT, HASPARRAFING, "
                                     "HASPARRAFFRA, HASPARRAFALE, HASPARRAFITA, HASPARRAFPOR, LEIDOCAS, LEIDOCAT, LEIDOING, LEIDOFRA, "
                                     "LEIDOALE, LEIDOITA, LEIDOPOR, HASNOTASCAS, HASNOTASCAT, HASNOTASING, HASNOTASFRA, HASNOTASALE, "
                                     "HASNOTASITA, HASNOTASPOR) VALUES (%1, %2, '%3', '%4', '%5', '%6', '', '', '', '', 'No','No','No','No', "
                                     "'No','No','No','Non','Nein','No','No', 'No','No','No','Non','Nein','No','No', "
                                     "'No','No','No','Non','Nein','No','No')")
                          .arg(num).arg(vol).arg(QLatin1String(tit), QLatin1String(conte), QLatin1String(isConte), QLatin1String(sec)));
        };
        // Titles 1 and 3 are both containers named Obras, in volumes 1 and 2. Uno sits in volume
        // 1, while Dos and Tres sit in volume 2.
        fila(2, 1, "Uno", "Obras", "No", "Si");
        fila(3, 2, "Obras", "", "Si", "No");
        fila(4, 2, "Dos", "Obras", "No", "Si");
        fila(5, 2, "Tres", "Obras", "No", "Si");
        ti->Q_ANTOLOGIAS->refresh();
        QVERIFY(ti->Q_ANTOLOGIAS->locate("NUMTIT", 1));
        // Selecting the container in volume 1 lists only Uno, and the one in volume 2 lists Dos
        // and Tres. The contents are therefore matched by volume as well as by name.
        QCOMPARE(ti->Q_SUBTITULOS->recordCount(), 1);
        QVERIFY(ti->Q_ANTOLOGIAS->locate("NUMTIT", 3));
        QCOMPARE(ti->Q_SUBTITULOS->recordCount(), 2);
    }
};

// No widget is needed, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(TestDataModules)
#include "tst_datamodules.moc"
