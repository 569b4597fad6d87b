#include "tests/TestSupport.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/DatasetModel.h"

#include <QAbstractItemModelTester>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace tomeo;

namespace {
// Adds `n` bare titles numbered from `first`, named "T<number>", straight into the table.
void addTitles(Connection &c, int first, int n, const QString &prefix = QStringLiteral("T"))
{
    Operation op(c);
    QSqlQuery q(c.db());
    q.prepare("INSERT INTO TITULOS (NUMTIT, NUMVOL, NOMTIT, NOMCONTE, ISCONTE, ISTITSEC, GRUPO, TEMA, COLECCION, CLASIFICACION, "
              "HASTEM, HASCOL, HASCLA, HASGRU, HASPARRAFCAS, HASPARRAFCAT, HASPARRAFING, HASPARRAFFRA, HASPARRAFALE, HASPARRAFITA, HASPARRAFPOR, "
              "LEIDOCAS, LEIDOCAT, LEIDOING, LEIDOFRA, LEIDOALE, LEIDOITA, LEIDOPOR, "
              "HASNOTASCAS, HASNOTASCAT, HASNOTASING, HASNOTASFRA, HASNOTASALE, HASNOTASITA, HASNOTASPOR, F_ALTA) "
              "VALUES (?, ?, ?, '', 'No', 'No', '', ?, '', '', 'No', 'No', 'No', 'No', 'No','No','No','Non','Nein','No','Não', "
              "'No','No','No','Non','Nein','No','Não', 'No','No','No','Non','Nein','No','Não', ?)");
    for (int i = 0; i < n; ++i) {
        const int num = first + i;
        q.bindValue(0, num);
        q.bindValue(1, num);
        q.bindValue(2, QStringLiteral("%1%2").arg(prefix).arg(num, 6, 10, QLatin1Char('0')));
        q.bindValue(3, num % 3 == 0 ? QStringLiteral("Historia") : QString(""));
        q.bindValue(4, QDateTime(QDate(2000, 1, 1).addDays(num), QTime(0, 0)));
        if (!q.exec())
            QFAIL(qPrintable(q.lastError().text()));
    }
    op.commit();
}

int countRows(Connection &c, const QString &sql)
{
    ReadScope rs(c);
    QSqlQuery q(c.db());
    q.exec(sql);
    q.next();
    return q.value(0).toInt();
}
} // namespace

class TestDataset : public QObject
{
    Q_OBJECT
    std::unique_ptr<test::TempCatalogue> m_cat;
    std::unique_ptr<Connection> m_c;

private slots:
    void init()
    {
        m_cat = std::make_unique<test::TempCatalogue>();
        QVERIFY2(m_cat->ok(), qPrintable(m_cat->error()));
        m_c = std::make_unique<Connection>();
        QString err;
        QVERIFY2(m_c->open(m_cat->path(), ConnectionSettings::defaults(), &err), qPrintable(err));
    }
    void cleanup()
    {
        m_c.reset();
        m_cat.reset();
    }

    // A small keyless table: rows read whole, in the sort order, edited and deleted
    // by their values; locate is exact and case-sensitive.
    void smallTableRoundTrip()
    {
        Dataset t(*m_c, "T_PROCEDENCIA");
        t.setTable("PROCEDLIB", {"PROCEDENCIA"});
        t.open();
        QVERIFY(t.isEmpty());
        for (const char *name : {"Regalo", "compra", "Compra", "Herencia"}) {
            t.append();
            t.fieldByName("PROCEDENCIA").setAsString(name);
            t.fieldByName("NUMLIBROS").setAsInteger(1);
            t.post();
        }
        QVERIFY(!m_c->inTransaction());
        t.close();
        t.open();
        QCOMPARE(t.recordCount(), 4);
        QStringList order;
        for (t.first(); !t.eof(); t.next())
            order << t.fieldByName("PROCEDENCIA").asString();
        QCOMPARE(order.size(), 4);
        QCOMPARE(order.first(), QString("Compra")); // binary order: capitals first
        QVERIFY(t.locate("PROCEDENCIA", "compra"));
        QCOMPARE(t.fieldByName("PROCEDENCIA").asString(), QString("compra"));
        QVERIFY(!t.locate("PROCEDENCIA", "COMPRA"));
        QVERIFY(!t.locate("PROCEDENCIA", "compr"));

        QVERIFY(t.locate("PROCEDENCIA", "Herencia"));
        t.edit();
        t.fieldByName("NUMLIBROS").setAsInteger(7);
        t.post();
        QCOMPARE(countRows(*m_c, "SELECT NUMLIBROS FROM PROCEDLIB WHERE PROCEDENCIA = 'Herencia'"), 7);
        QCOMPARE(countRows(*m_c, "SELECT COUNT(*) FROM PROCEDLIB WHERE NUMLIBROS = 7"), 1);

        const int before = t.recNo();
        t.remove();
        QCOMPARE(t.recordCount(), 3);
        QCOMPARE(t.recNo(), before); // the next row took its place
        QCOMPARE(t.fieldByName("PROCEDENCIA").asString(), QString("Regalo"));
        QCOMPARE(countRows(*m_c, "SELECT COUNT(*) FROM PROCEDLIB"), 3);
    }

    // Long lists read keys first and rows in pages; every row is reachable, in order.
    void keyedListReadsRowsOnDemand()
    {
        addTitles(*m_c, 1, 700);
        Dataset q(*m_c, "Q_TITULOS");
        q.clearSql();
        q.addSql("Select * From TITULOS");
        q.addSql("Order By NUMTIT Desc");
        q.open();
        QVERIFY(q.isKeyed());
        QCOMPARE(q.recordCount(), 700);
        QCOMPARE(q.fieldByName("NUMTIT").asInteger(), 700);
        QVERIFY(q.cachedRows() <= 256);
        QCOMPARE(q.valueAt(699, "NOMTIT").toString(), QString("T000001"));
        QCOMPARE(q.recNo(), 0); // reading a cell does not move the cursor
        QVERIFY(q.locate("NUMTIT", 350));
        QCOMPARE(q.recNo(), 350);
        QCOMPARE(q.fieldByName("NOMTIT").asString(), QString("T000350"));
        QVERIFY(q.locate("NOMTIT", "T000123"));
        QCOMPARE(q.fieldByName("NUMTIT").asInteger(), 123);
        QVERIFY(!q.locate("NOMTIT", "t000123"));
        int walked = 0, last = 701;
        for (q.first(); !q.eof(); q.next()) {
            const int n = q.fieldByName("NUMTIT").asInteger();
            QVERIFY(n < last);
            last = n;
            ++walked;
        }
        QCOMPARE(walked, 700);
        QVERIFY(!m_c->inTransaction()); // no snapshot is kept open by a list on screen
    }

    // Named parameters, repeated and set in any letter case; a filter locates only in its rows.
    void parametersAndFilteredLocate()
    {
        addTitles(*m_c, 1, 30);
        Dataset q(*m_c, "Q_TEMASTITULOS");
        q.setSql({"Select * From TITULOS", "Where (TEMA = :cTema) or (GRUPO = :cTema)", "Order By NOMTIT"});
        q.setParam("CTEMA", "Historia");
        q.open();
        QCOMPARE(q.recordCount(), 10);
        QVERIFY(q.locate("NUMTIT", 9));
        QVERIFY(!q.locate("NUMTIT", 10)); // not in the filtered list
        QVERIFY(!q.locate("NOMTIT", "T000010"));
        q.close();
        q.setParam(":cTema", "???X1234567890x???");
        q.open();
        QVERIFY(q.isEmpty());
        QVERIFY(q.eof());
    }

    // Typed access: widths cut long texts, the empty text nulls a date, nulls read as 0/"".
    void fieldConversions()
    {
        Dataset t(*m_c, "T_AUTORES");
        t.setTable("AUTORES", {"NOMAUTOR"});
        t.open();
        t.insert();
        t.fieldByName("NUMAUTOR").setAsInteger(1);
        t.fieldByName("NUMEROTOTTIT").setAsInteger(0);
        t.fieldByName("NUMEROTOTBIO").setAsInteger(0);
        t.fieldByName("NOMAUTOR").setAsString(QString(50, QChar(0xE9))); // 50 × é into 40 characters
        t.fieldByName("F_ALTA").setAsString("25/12/2020");
        t.fieldByName("F_ALTAANT").setAsString("");
        t.post();
        t.close();
        t.open();
        QCOMPARE(t.fieldByName("NOMAUTOR").asString(), QString(40, QChar(0xE9)));
        QCOMPARE(t.fieldByName("F_ALTA").asDateTime().date(), QDate(2020, 12, 25));
        QCOMPARE(t.fieldByName("F_ALTA").asString(), QString("25/12/2020"));
        QVERIFY(t.fieldByName("F_ALTAANT").isNull());
        QCOMPARE(t.fieldByName("ANONAC").asInteger(), 0);
        QCOMPARE(t.fieldByName("EMAILAUTOR").asString(), QString());
        t.edit();
        t.fieldByName("F_ALTA").setAsString("");
        t.post();
        QCOMPARE(countRows(*m_c, "SELECT COUNT(*) FROM AUTORES WHERE F_ALTA IS NULL"), 1);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t.fieldByName("NOSUCHCOLUMN").asString());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t.fieldByName("NOMAUTOR").setAsString("x")); // not editing
    }

    // Events: after-insert runs before the caller sets anything; after-scroll runs on
    // open (also when empty) and on every move, but not when next() hits the end.
    void events()
    {
        addTitles(*m_c, 1, 3);
        Dataset q(*m_c, "Q_TITULOS");
        q.setSql({"Select * From TITULOS Order By NUMTIT"});
        QList<int> scrolls;
        q.afterScroll = [&](Dataset &d) { scrolls << (d.isEmpty() ? -1 : d.fieldByName("NUMTIT").asInteger()); };
        q.open();
        q.next();
        q.next();
        q.next(); // at the end: no move
        QCOMPARE(scrolls, (QList<int>{1, 2, 3}));
        QVERIFY(q.eof());

        Dataset empty(*m_c, "Q_EMPTY");
        empty.setSql({"Select * From TITULOS Where NUMTIT < 0"});
        int emptyScrolls = 0;
        empty.afterScroll = [&](Dataset &) { ++emptyScrolls; };
        empty.open();
        QCOMPARE(emptyScrolls, 1);

        Dataset t(*m_c, "T_TEMAS");
        t.setTable("TEMAS", {"NOMTEMA"});
        QString seenName = "unset";
        t.afterInsert = [&](Dataset &d) {
            seenName = d.fieldByName("NOMTEMA").asString();
            d.fieldByName("NUMTEMA").setAsInteger(42);
            d.fieldByName("NUMEROTOTTIT").setAsInteger(0);
            d.fieldByName("NOMTEMA").setAsString("default");
        };
        t.open();
        t.insert();
        QCOMPARE(seenName, QString()); // nothing set yet when the handler ran
        QCOMPARE(t.fieldByName("NOMTEMA").asString(), QString("default"));
        t.fieldByName("NOMTEMA").setAsString("Poesía");
        t.post();
        QCOMPARE(countRows(*m_c, "SELECT NUMTEMA FROM TEMAS"), 42);
    }

    // A detail table shows only the rows of the master's current row and follows it.
    void masterDetail()
    {
        addTitles(*m_c, 1, 2);
        {
            Operation op(*m_c);
            QSqlQuery q(m_c->db());
            QVERIFY(q.exec("INSERT INTO TITULOSPARRAFOS (NUMTIT, NUMPARRAFO, DESCRIPCION) VALUES (1, 1, 'a')"));
            QVERIFY(q.exec("INSERT INTO TITULOSPARRAFOS (NUMTIT, NUMPARRAFO, DESCRIPCION) VALUES (2, 1, 'b')"));
            QVERIFY(q.exec("INSERT INTO TITULOSPARRAFOS (NUMTIT, NUMPARRAFO, DESCRIPCION) VALUES (2, 2, 'c')"));
            op.commit();
        }
        Dataset master(*m_c, "T_TITULOS");
        master.setTable("TITULOS", {"NUMTIT"});
        Dataset detail(*m_c, "T_TITULOSPARRAFOS");
        detail.setTable("TITULOSPARRAFOS", {"NUMPARRAFO"});
        detail.setMasterLink(&master, "NUMTIT", "NUMTIT");
        master.open();
        detail.open();
        QCOMPARE(detail.recordCount(), 1);
        master.next();
        QCOMPARE(detail.recordCount(), 2);
        QCOMPARE(detail.fieldByName("DESCRIPCION").asString(), QString("b"));
        detail.append();
        QCOMPARE(detail.fieldByName("NUMTIT").asInteger(), 2); // the link fills the detail field
        detail.fieldByName("NUMPARRAFO").setAsInteger(3);
        detail.fieldByName("DESCRIPCION").setAsString("d");
        detail.post();
        QCOMPARE(countRows(*m_c, "SELECT COUNT(*) FROM TITULOSPARRAFOS WHERE NUMTIT = 2"), 3);
    }

    // An operation that fails half-way leaves nothing of itself, and the datasets
    // show the catalogue as it is again.
    void failedOperationLeavesNothing()
    {
        addTitles(*m_c, 1, 5);
        Dataset gen(*m_c, "T_LIBGEN");
        gen.setTable("LIBGEN");
        Dataset t(*m_c, "T_TITULOS");
        t.setTable("TITULOS", {"NUMTIT"});
        gen.open();
        t.open();
        QString err;
        const bool ok = runOperation(*m_c, [&] {
            gen.edit();
            gen.fieldByName("N_TITULOS").setAsInteger(99);
            gen.post();
            t.locate("NUMTIT", 3);
            t.edit();
            t.fieldByName("NOMTIT").setAsString("Changed");
            t.post();
            t.insert(); // a row without its required columns cannot be posted
            t.fieldByName("NUMTIT").setAsInteger(100);
            t.post();
        }, &err);
        QVERIFY(!ok);
        QVERIFY(!err.isEmpty());
        QVERIFY(!m_c->inTransaction());
        QCOMPARE(countRows(*m_c, "SELECT N_TITULOS FROM LIBGEN"), 0);
        QCOMPARE(countRows(*m_c, "SELECT COUNT(*) FROM TITULOS WHERE NOMTIT = 'Changed'"), 0);
        QCOMPARE(countRows(*m_c, "SELECT COUNT(*) FROM TITULOS"), 5);
        QCOMPARE(gen.fieldByName("N_TITULOS").asInteger(), 0);
        QCOMPARE(t.recordCount(), 5);
        QVERIFY(t.locate("NUMTIT", 3));
        QCOMPARE(t.fieldByName("NOMTIT").asString(), QString("T000003"));

        // The same work without the failing step commits whole.
        QVERIFY(runOperation(*m_c, [&] {
            gen.edit();
            gen.fieldByName("N_TITULOS").setAsInteger(6);
            gen.post();
        }));
        QCOMPARE(countRows(*m_c, "SELECT N_TITULOS FROM LIBGEN"), 6);
    }

    // The view model follows inserts, deletes and reopenings and passes Qt's model checks.
    void modelFollowsDataset()
    {
        addTitles(*m_c, 1, 300);
        Dataset q(*m_c, "Q_TITULOS");
        q.setSql({"Select * From TITULOS", "Order By NOMTIT"});
        q.open();
        DatasetModel model(&q);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setColumns({{"NUMTIT", "Número", {}, Qt::AlignRight}, {"NOMTIT", "Título", {}, Qt::AlignLeft}});
        QCOMPARE(model.rowCount(), 300);
        QCOMPARE(model.data(model.index(299, 1)).toString(), QString("T000300"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Título"));
        QVERIFY(q.locate("NUMTIT", 10));
        q.remove();
        QCOMPARE(model.rowCount(), 299);
        q.close();
        q.setSql({"Select * From TITULOS Where NUMTIT <= 20", "Order By NUMTIT"});
        q.open();
        QCOMPARE(model.rowCount(), 19);
        q.disableControls();
        q.close();
        q.open();
        q.enableControls();
        QCOMPARE(model.rowCount(), 19);
    }

    // A long list shows its first screen from its count and first page, reaches
    // its last row before the rest of its keys is in, and keeps the row when they
    // arrive; its pages read only the grid's columns, the current row the rest.
    void firstScreenBeforeTheKeys_data()
    {
        QTest::addColumn<int>("titles");
        QTest::newRow("empty") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("300") << 300;
    }
    void firstScreenBeforeTheKeys()
    {
        QFETCH(int, titles);
        // Numbers descend as names ascend: the list order is not the key order.
        if (titles > 0)
            addTitles(*m_c, 1, titles);
        Dataset q(*m_c, "Q_TITULOS");
        q.setBackgroundKeys(0);
        q.setSql({"Select * From TITULOS", "Order By F_ALTA Desc"});
        DatasetModel model(&q);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setColumns({{"NUMTIT", "Número", {}, Qt::AlignRight}, {"NOMTIT", "Título", {}, Qt::AlignLeft}});
        Dataset::holdBackgroundKeys(true);
        q.open();
        QCOMPARE(model.rowCount(), titles);
        QCOMPARE(q.keysComplete(), titles <= 256); // one page or less is whole at once
        if (titles > 0) {
            QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("T%1").arg(titles, 6, 10, QLatin1Char('0')));
            QCOMPARE(q.recNo(), 0);
        }
        const qint64 before = m_c->queryCount();
        q.last(); // Ctrl+End
        QCOMPARE(q.recNo(), titles - 1);
        if (titles > 0) {
            QCOMPARE(q.fieldByName("NOMTIT").asString(), QString("T000001"));
            QCOMPARE(q.fieldByName("NUMVOL").asInteger(), 1); // not a grid column: the current row read whole
            QCOMPARE(model.data(model.index(titles - 1, 0)).toInt(), 1);
        }
        QCOMPARE(q.keysComplete(), titles <= 256);
        if (titles == 300)
            QVERIFY(m_c->queryCount() - before <= 3); // the last page by its place, then the row
        Dataset::holdBackgroundKeys(false);
        QTRY_VERIFY(q.keysComplete());
        QCOMPARE(model.rowCount(), titles);
        QCOMPARE(q.recNo(), titles - 1);
        if (titles > 0) {
            QCOMPARE(q.fieldByName("NUMTIT").asInteger(), 1);
            QVERIFY(q.locate("NUMTIT", titles));
            QCOMPARE(q.recNo(), 0);
        }
        // A save while the keys are still coming takes the whole list first.
        if (titles == 300) {
            q.close();
            Dataset::holdBackgroundKeys(true);
            q.open();
            QVERIFY(!q.keysComplete());
            q.last();
            q.edit();
            q.fieldByName("NOMCONTE").setAsString("X");
            q.post();
            QVERIFY(q.keysComplete());
            QCOMPARE(q.recNo(), 299);
            QCOMPARE(q.fieldByName("NOMCONTE").asString(), QString("X"));
            Dataset::holdBackgroundKeys(false);
        }
    }
};

QTEST_GUILESS_MAIN(TestDataset)
#include "tst_dataset.moc"
