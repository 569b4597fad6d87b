// Checks a freshly created catalogue against the expected column list kept beside
// this test (schema_expected.tsv), and checks the fixed rows every new catalogue
// starts with. The indexes on expressions listed there are checked too, in a new
// catalogue and in one made before them, which gets them when opened.

#include "tests/TestSupport.h"
#include "catalogue_db/Catalogue.h"

#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>

#include <memory>

namespace {

// One column as the expected list and the catalogue each describe it. The defaulted == compares
// all three fields, so type, width and NOT NULL must all agree.
struct Column
{
    QString type; // VARCHAR, INTEGER, DOUBLE, TIMESTAMP or BLOB
    int width = 0; // characters, for VARCHAR only
    bool required = false;

    bool operator==(const Column &) const = default;
};

// Formats a column for messages, for example "VARCHAR(40) NOT NULL" or "INTEGER(0)"; the width is
// printed even when it is 0.
QString describe(const Column &c)
{
    const QString required = c.required ? QStringLiteral(" NOT NULL") : QString();
    return QStringLiteral("%1(%2)%3").arg(c.type).arg(c.width).arg(required);
}

// The expected columns: each table's column names in file order, and every
// column's definition under the key "TABLE.COLUMN".
struct Schema
{
    QMap<QString, QStringList> columnOrder;
    QMap<QString, Column> columns;
    QMap<QString, QString> indexes; // "TABLE COMPUTED BY expression" by index name

    // Appends the column to its table's order and stores its definition. A column listed twice
    // would appear twice in the order but be stored only once, with its later definition.
    void add(const QString &table, const QString &column, const Column &def)
    {
        columnOrder[table] << column;
        columns.insert(table + u'.' + column, def);
    }
};

// The name of the single Qt SQL connection the tests share, opened in initTestCase.
const QString kConnection = QStringLiteral("tst_schema");

// Together with SETTINGS and AUXGEN, these tables must each hold exactly one row in a new
// catalogue.
const QStringList kSummaryTables = {
    QStringLiteral("LIBGEN"), QStringLiteral("AUTGEN"), QStringLiteral("EDIGEN"),
    QStringLiteral("TEMGEN"), QStringLiteral("COLGEN"), QStringLiteral("CLAGEN"),
    QStringLiteral("GRUGEN"), QStringLiteral("IDIGEN"), QStringLiteral("PAISGEN"),
};

// The date that both date columns of AUXGEN must start with.
QDateTime emptyDate() { return QDateTime(QDate(1901, 1, 1), QTime(0, 0)); }

// Start values that differ from the type's blank (0, empty text, no date).
const QMap<QString, QVariant> &startValues()
{
    // Built on the first call and keyed by TABLE.COLUMN, as in Schema::columns.
    // oneRowTablesHoldTheirStartValues falls back on blankValue for every key not found here.
    static const QMap<QString, QVariant> values = {
        {QStringLiteral("SETTINGS.ANIMATIONFRAME"), QStringLiteral("S")},
        {QStringLiteral("SETTINGS.SHOWHINTSONICON"), QStringLiteral("S")},
        {QStringLiteral("SETTINGS.SHOWADDITIONALINFO"), QStringLiteral("S")},
        {QStringLiteral("SETTINGS.SHOWSKINS"), QStringLiteral("S")},
        {QStringLiteral("SETTINGS.SHOWINITIALWIN"), QStringLiteral("S")},
        {QStringLiteral("SETTINGS.SHOWINITIALHELP"), QStringLiteral("S")},
        {QStringLiteral("SETTINGS.FORMMAINHEIGHT"), 760},
        {QStringLiteral("SETTINGS.FORMMAINWIDTH"), 1100},
        {QStringLiteral("SETTINGS.ITEMINDEXORDLIB"), 2},
        {QStringLiteral("SETTINGS.ITEMINDEXORDTEM"), 1},
        {QStringLiteral("SETTINGS.ITEMINDEXORDCOL"), 1},
        {QStringLiteral("SETTINGS.ITEMINDEXORDCLA"), 1},
        {QStringLiteral("SETTINGS.ITEMINDEXORDGRU"), 1},
        {QStringLiteral("SETTINGS.ITEMINDEXORDAUT"), 1},
        {QStringLiteral("SETTINGS.ITEMINDEXORDEDI"), 1},
        {QStringLiteral("SETTINGS.SHOWBACKUPFORM"), 1},
        {QStringLiteral("AUXGEN.SPLASHINISHOW"), QStringLiteral("S")},
        {QStringLiteral("AUXGEN.FECHAPRIMERA"), emptyDate()},
        {QStringLiteral("AUXGEN.FECHAULTIMA"), emptyDate()},
    };
    return values;
}

// Gives empty text for VARCHAR and 0 for INTEGER and DOUBLE. Any other type gets an invalid
// QVariant, which mismatch reads as "must be NULL".
QVariant blankValue(const Column &c)
{
    if (c.type == u"VARCHAR")
        return QStringLiteral("");
    if (c.type == u"INTEGER" || c.type == u"DOUBLE")
        return 0;
    return {}; // dates and memos start empty (null)
}

// Compares one stored value with what a new catalogue must hold; empty when equal.
QString mismatch(const QSqlQuery &q, int field, const QVariant &expected)
{
    const QVariant actual = q.value(field);
    const bool actualNull = q.isNull(field);
    const QString shown = actualNull ? QStringLiteral("NULL") : u'\'' + actual.toString() + u'\'';
    // An invalid expected value means NULL is required. Otherwise a stored NULL fails at once, and
    // the comparison depends on the expected type.
    if (!expected.isValid())
        return actualNull ? QString() : shown;
    if (actualNull)
        return shown;
    switch (expected.typeId()) {
    case QMetaType::QString:
        return actual.toString() == expected.toString() ? QString() : shown;
    case QMetaType::QDateTime: {
        const QDateTime a = actual.toDateTime();
        const QDateTime e = expected.toDateTime();
        // Date and time are compared separately, so the time spec the driver attaches plays no
        // part.
        return a.date() == e.date() && a.time() == e.time() ? QString() : shown;
    }
    default:
        // Integers and doubles both compare as doubles, so an expected 760 matches a stored 760
        // whatever numeric type the driver returns.
        return actual.toDouble() == expected.toDouble() ? QString() : shown;
    }
}

} // namespace

// initTestCase reads the expected list and opens the shared connection before any test runs. init
// empties TITULOS and PROCEDLIB before each test, so the row-writing tests start from the same
// state.
class TestSchema : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void columnsMatchExpectedList();
    void expressionIndexesMatchExpectedList();
    void olderCatalogueGetsIndexesAtOpen();
    void oneRowTablesHoldTheirStartValues();
    void ratingGradesAreFixedRows();
    void textWidthsCountCharacters_data();
    void textWidthsCountCharacters();
    void requiredColumnRefusesNull();

private:
    QSqlDatabase db() const { return QSqlDatabase::database(kConnection); }
    // Inserts a title row with every required column filled; `values` adds or
    // replaces columns, and a null QVariant leaves that column out of the insert.
    bool insertTitle(int number, const QMap<QString, QVariant> &values, QString *error);

    // Created in initTestCase after the list is read, and reset in cleanupTestCase only after the
    // connection has been removed.
    std::unique_ptr<tomeo::test::TempCatalogue> m_catalogue;
    // Filled once from the expected list file. The column checks, the start-value checks and
    // insertTitle all read it.
    Schema m_expected;
};

void TestSchema::initTestCase()
{
    // Each line is tab-separated: TABLE, COLUMN, TYPE, WIDTH, REQUIRED (0 or 1), or INDEX, NAME,
    // TABLE, EXPRESSION. Blank lines and lines starting with # are skipped.
    QFile file(QStringLiteral(SCHEMA_EXPECTED));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    int lineNo = 0;
    while (!file.atEnd()) {
        ++lineNo;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u'\t');
        if (f.value(0) == u"INDEX") {
            QVERIFY2(f.size() == 4, qPrintable(QStringLiteral("line %1: %2").arg(lineNo).arg(line)));
            // Stored in the same form that expressionIndexes builds, so the two maps compare
            // directly. The list's expression must therefore be in capitals, with no blanks and no
            // outer brackets.
            m_expected.indexes.insert(f[1], f[2] + QStringLiteral(" COMPUTED BY ") + f[3]);
            continue;
        }
        QVERIFY2(f.size() == 5, qPrintable(QStringLiteral("line %1: %2").arg(lineNo).arg(line)));
        bool widthOk = false;
        // The Column is built before its fields are checked; a bad width or flag then fails on the
        // next line, with the file line number in the message.
        const Column c{f[2], f[3].toInt(&widthOk), f[4] == u"1"};
        QVERIFY2(widthOk && (f[4] == u"0" || f[4] == u"1"),
                 qPrintable(QStringLiteral("line %1: %2").arg(lineNo).arg(line)));
        m_expected.add(f[0], f[1], c);
    }
    // Fails on a file that opens but holds no column lines.
    QVERIFY(!m_expected.columns.isEmpty());

    m_catalogue = std::make_unique<tomeo::test::TempCatalogue>();
    QVERIFY2(m_catalogue->ok(), qPrintable(m_catalogue->error()));

    // Opens the file directly with the QIBASE driver and the default test user, so the schema is
    // read without going through Catalogue.
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), kConnection);
    d.setDatabaseName(m_catalogue->path());
    d.setUserName(tomeo::test::defaultUser());
    d.setPassword(tomeo::test::defaultPassword());
    QVERIFY2(d.open(), qPrintable(d.lastError().text()));
}

void TestSchema::cleanupTestCase()
{
    // The QSqlDatabase that db() returns is destroyed at the end of its statement, so no copy is
    // still alive when removeDatabase runs.
    if (QSqlDatabase::contains(kConnection)) {
        db().close();
        QSqlDatabase::removeDatabase(kConnection);
    }
    // The temporary catalogue is released only after its connection is gone.
    m_catalogue.reset();
}

void TestSchema::columnsMatchExpectedList()
{
    QSqlQuery q(db());
    // Reads every column of the non-system tables. For each it takes the field's type, sub-type,
    // scale and character length, and the NOT NULL flag from the column or, failing that, from its
    // field.
    QVERIFY2(q.exec(QStringLiteral(
                 "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, "
                 "F.RDB$FIELD_SUB_TYPE, F.RDB$FIELD_SCALE, F.RDB$CHARACTER_LENGTH, "
                 "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) "
                 "FROM RDB$RELATION_FIELDS RF "
                 "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                 "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
                 "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0")),
             qPrintable(q.lastError().text()));

    QMap<QString, Column> actual;
    while (q.next()) {
        const int type = q.value(2).toInt();
        const int subType = q.value(3).toInt();
        const int scale = q.value(4).toInt();
        Column c;
        // Maps the engine's type codes to the names the expected list uses. Any other combination
        // is named TYPE<type>/<subtype>/<scale>, so it shows up as a difference.
        if (type == 37)
            c.type = QStringLiteral("VARCHAR");
        else if (type == 8 && scale == 0)
            c.type = QStringLiteral("INTEGER");
        else if (type == 27)
            c.type = QStringLiteral("DOUBLE");
        else if (type == 35)
            c.type = QStringLiteral("TIMESTAMP");
        else if (type == 261 && subType == 1)
            c.type = QStringLiteral("BLOB");
        else
            c.type = QStringLiteral("TYPE%1/%2/%3").arg(type).arg(subType).arg(scale);
        // The width is kept for VARCHAR only, matching the 0 the expected list gives every other
        // type.
        c.width = c.type == u"VARCHAR" ? q.value(5).toInt() : 0;
        c.required = q.value(6).toInt() == 1;
        actual.insert(q.value(0).toString() + u'.' + q.value(1).toString(), c);
    }

    // Differences are collected in both directions, first expected columns that are missing or
    // different, then actual columns not in the list, and all are reported in a single failure.
    QStringList problems;
    for (auto it = m_expected.columns.cbegin(); it != m_expected.columns.cend(); ++it) {
        const auto found = actual.constFind(it.key());
        if (found == actual.cend())
            problems << QStringLiteral("missing %1 %2").arg(it.key(), describe(it.value()));
        else if (!(*found == it.value()))
            problems << QStringLiteral("%1 is %2, expected %3")
                            .arg(it.key(), describe(*found), describe(it.value()));
    }
    for (auto it = actual.cbegin(); it != actual.cend(); ++it) {
        if (!m_expected.columns.contains(it.key()))
            problems << QStringLiteral("unexpected %1 %2").arg(it.key(), describe(it.value()));
    }
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("%1 difference(s):\n").arg(problems.size()) + problems.join(u'\n')));
}

namespace {
// The indexes on expressions of a catalogue, as "TABLE COMPUTED BY EXPRESSION"
// by name (the expression without blanks or outer brackets).
QMap<QString, QString> expressionIndexes(QSqlDatabase db, QString *error)
{
    QMap<QString, QString> found;
    QSqlQuery q(db);
    // Only indexes with expression source are selected, so indexes on plain columns are left out.
    if (!q.exec(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME), TRIM(RDB$RELATION_NAME), RDB$EXPRESSION_SOURCE "
                               "FROM RDB$INDICES WHERE RDB$EXPRESSION_SOURCE IS NOT NULL"))) {
        *error = q.lastError().text();
        return found;
    }
    while (q.next()) {
        // Normalises the source: "(upper( nomtit ))" becomes "(UPPER(NOMTIT))", and stripping the
        // outer brackets gives "UPPER(NOMTIT)".
        QString e = q.value(2).toString().toUpper().remove(u' ');
        while (e.startsWith(u'(') && e.endsWith(u')'))
            e = e.mid(1, e.size() - 2);
        found.insert(q.value(0).toString(), q.value(1).toString() + QStringLiteral(" COMPUTED BY ") + e);
    }
    return found;
}
} // namespace

void TestSchema::expressionIndexesMatchExpectedList()
{
    // Requires INDEX lines in the list. QCOMPARE then demands the same names, tables and
    // expressions, with no extra expression index in the catalogue.
    QVERIFY(!m_expected.indexes.isEmpty());
    QString error;
    const QMap<QString, QString> found = expressionIndexes(db(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(found, m_expected.indexes);
}

// A catalogue made before the indexes on names in capitals gets them the first
// time the program opens it, and opening it again changes nothing.
void TestSchema::olderCatalogueGetsIndexesAtOpen()
{
    // A second new catalogue, made to look older by dropping its expression indexes and clearing
    // the database comment.
    tomeo::test::TempCatalogue older;
    QVERIFY2(older.ok(), qPrintable(older.error()));
    const QString name = QStringLiteral("tst_schema_older");
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        d.setDatabaseName(older.path());
        d.setUserName(tomeo::test::defaultUser());
        d.setPassword(tomeo::test::defaultPassword());
        QVERIFY2(d.open(), qPrintable(d.lastError().text()));
        QSqlQuery q(d);
        // Drops each index named in the list; the check below then requires that no expression
        // index at all remains.
        for (const QString &index : m_expected.indexes.keys())
            QVERIFY2(q.exec(QStringLiteral("DROP INDEX ") + index), qPrintable(q.lastError().text()));
        // Made before schema versions were recorded.
        QVERIFY2(q.exec(QStringLiteral("COMMENT ON DATABASE IS NULL")), qPrintable(q.lastError().text()));
        QString error;
        QVERIFY(expressionIndexes(d, &error).isEmpty());
        // The connection is closed, and its handle leaves scope before removeDatabase runs and
        // before Catalogue opens the file.
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Opens the file twice: the first opening must add the indexes, and the second must succeed
    // with the same set and no error.
    for (int vez = 0; vez < 2; ++vez) {
        tomeo::Catalogue cat;
        QString error;
        QVERIFY2(cat.abrir(older.path(), tomeo::ConnectionSettings::defaults(), &error), qPrintable(error));
        QCOMPARE(expressionIndexes(cat.conexion().db(), &error), m_expected.indexes);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
}

void TestSchema::oneRowTablesHoldTheirStartValues()
{
    QStringList problems;
    // The nine summary tables plus SETTINGS and AUXGEN. Each SELECT lists the columns in file
    // order, so field i matches columns[i].
    for (const QString &table : kSummaryTables + QStringList{QStringLiteral("SETTINGS"), QStringLiteral("AUXGEN")}) {
        const QStringList columns = m_expected.columnOrder.value(table);
        QVERIFY2(!columns.isEmpty(), qPrintable(table));
        QSqlQuery q(db());
        QVERIFY2(q.exec(QStringLiteral("SELECT %1 FROM %2").arg(columns.join(u", "), table)),
                 qPrintable(table + QStringLiteral(": ") + q.lastError().text()));
        int rows = 0;
        while (q.next()) {
            // Rows after the first are counted but not checked; a wrong count is reported below.
            if (++rows > 1)
                continue;
            for (int i = 0; i < columns.size(); ++i) {
                const QString key = table + u'.' + columns[i];
                // Uses the listed start value if there is one, otherwise the column type's blank.
                // For example, SETTINGS.FORMMAINWIDTH must hold 1100, and an unlisted VARCHAR
                // column must hold ''.
                const QVariant expected = startValues().value(key, blankValue(m_expected.columns[key]));
                const QString wrong = mismatch(q, i, expected);
                if (!wrong.isEmpty())
                    problems << QStringLiteral("%1 holds %2, expected %3")
                                    .arg(key, wrong,
                                         expected.isValid() ? u'\'' + expected.toString() + u'\''
                                                            : QStringLiteral("NULL"));
            }
        }
        if (rows != 1)
            problems << QStringLiteral("%1 has %2 rows, expected 1").arg(table).arg(rows);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestSchema::ratingGradesAreFixedRows()
{
    struct Grade { int index; const char *castilian; const char *english; };
    static const Grade grades[] = {
        {0, "Obra maestra", "Masterpiece"}, {1, "Excelente", "Excellent"},
        {2, "Bueno", "Good"},               {3, "Interesante", "Interesting"},
        {4, "Regular", "Regular"},          {5, "Mediocre", "Mediocre"},
        {6, "Malo", "Bad"},                 {7, "Indiferente", "Indifferent"},
    };
    // The name columns follow the three fixed columns in the SELECT, so CAS is field 3 and ING,
    // the third suffix, is field 5.
    const QStringList suffixes = {QStringLiteral("CAS"), QStringLiteral("CAT"), QStringLiteral("ING"),
                                  QStringLiteral("FRA"), QStringLiteral("ALE"), QStringLiteral("ITA"),
                                  QStringLiteral("POR")};
    QStringList nameColumns;
    for (const QString &s : suffixes)
        nameColumns << QStringLiteral("NOMCAL") + s;

    QSqlQuery q(db());
    QVERIFY2(q.exec(QStringLiteral("SELECT NUMCALIFICACION, NUMTOTVOL, N_PORCTOTVOL, %1 "
                                   "FROM CALIFICACIONES ORDER BY NUMCALIFICACION")
                        .arg(nameColumns.join(u", "))),
             qPrintable(q.lastError().text()));
    for (const Grade &g : grades) {
        QVERIFY2(q.next(), qPrintable(QStringLiteral("no row for grade %1").arg(g.index)));
        QCOMPARE(q.value(0).toInt(), g.index);
        // NUMTOTVOL and N_PORCTOTVOL must start at zero for every grade.
        QCOMPARE(q.value(1).toInt(), 0);
        QCOMPARE(q.value(2).toDouble(), 0.0);
        QCOMPARE(q.value(3).toString(), QString::fromUtf8(g.castilian));
        QCOMPARE(q.value(5).toString(), QString::fromUtf8(g.english));
        // Every name is copied into a title's 12-character rating columns.
        for (int i = 0; i < suffixes.size(); ++i) {
            const QString name = q.value(3 + i).toString();
            QVERIFY2(!name.isEmpty() && name.size() <= 12,
                     qPrintable(QStringLiteral("grade %1 %2: '%3'")
                                    .arg(g.index)
                                    .arg(nameColumns[i], name)));
        }
    }
    // Exactly eight rows: nothing may follow the last grade.
    QVERIFY2(!q.next(), "more than eight rating rows");
}

// The row-writing cases start from tables without titles or origins.
void TestSchema::init()
{
    // Does nothing when the shared connection is not open, as after a failed initTestCase.
    if (!QSqlDatabase::contains(kConnection) || !db().isOpen())
        return;
    QSqlQuery q(db());
    // Clears both tables that the row-writing tests insert into. Otherwise title numbers 1 and 900
    // would collide across tests and PROCEDLIB rows would pile up.
    QVERIFY2(q.exec(QStringLiteral("DELETE FROM TITULOS")), qPrintable(q.lastError().text()));
    QVERIFY2(q.exec(QStringLiteral("DELETE FROM PROCEDLIB")), qPrintable(q.lastError().text()));
}

void TestSchema::textWidthsCountCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("accents and other scripts") << QStringLiteral("Ñandú, Łódź — 東京");
    // Eight letters repeated five times give 40 characters, each taking more than one byte in
    // UTF-8.
    QTest::newRow("40 accented letters") << QStringLiteral("Éáíóúñüç").repeated(5);
    // Two ideographs repeated twenty times give 40 characters, or 120 bytes in UTF-8.
    QTest::newRow("40 ideographs") << QStringLiteral("東京").repeated(20);
}

void TestSchema::textWidthsCountCharacters()
{
    QFETCH(QString, text);
    // Every text is at most 40 characters, though longer as UTF-8 bytes, so the inserts pass only
    // if widths count characters.
    QVERIFY(text.size() <= 40);

    QSqlQuery q(db());
    q.prepare(QStringLiteral(
        "INSERT INTO PROCEDLIB (PROCEDENCIA, NUMLIBROS, N_PORCNUMLIBROS) VALUES (?, 0, 0)"));
    q.addBindValue(text);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));

    QString error;
    const int number = 900;
    // Title 900 gets the text as its first author; insertTitle fills the other required columns.
    QVERIFY2(insertTitle(number,
                         {{QStringLiteral("NOMTIT"), QStringLiteral("Title")}, {QStringLiteral("NOMAUTOR1"), text}},
                         &error),
             qPrintable(error));

    QVERIFY2(q.exec(QStringLiteral("SELECT PROCEDENCIA FROM PROCEDLIB")), qPrintable(q.lastError().text()));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), text);
    // init left PROCEDLIB empty, so the inserted row must be the only one.
    QVERIFY(!q.next());

    q.prepare(QStringLiteral("SELECT NOMAUTOR1 FROM TITULOS WHERE NUMTIT = ?"));
    q.addBindValue(number);
    QVERIFY2(q.exec() && q.next(), qPrintable(q.lastError().text()));
    QCOMPARE(q.value(0).toString(), text);
}

void TestSchema::requiredColumnRefusesNull()
{
    QString error;
    // The null QVariant removes NOMTIT from the insert, so the row is sent without that column and
    // must be refused.
    QVERIFY2(!insertTitle(1, {{QStringLiteral("NOMTIT"), QVariant()}}, &error),
             "a title row without NOMTIT was accepted");
    // The same row with its title is accepted, so the refusal above was the title's.
    QVERIFY2(insertTitle(1, {{QStringLiteral("NOMTIT"), QStringLiteral("Title")}}, &error), qPrintable(error));
}

// Every required column starts with "No" if it is a VARCHAR, and with the title number otherwise,
// so NUMTIT gets number.
bool TestSchema::insertTitle(int number, const QMap<QString, QVariant> &values, QString *error)
{
    QMap<QString, QVariant> row;
    for (const QString &column : m_expected.columnOrder.value(QStringLiteral("TITULOS"))) {
        const Column &c = m_expected.columns[QStringLiteral("TITULOS.") + column];
        if (c.required)
            row.insert(column, c.type == u"VARCHAR" ? QVariant(QStringLiteral("No")) : QVariant(number));
    }
    // Given values add or replace columns. An invalid QVariant drops the column from the insert
    // instead of binding NULL to it.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().isValid())
            row.insert(it.key(), it.value());
        else
            row.remove(it.key());
    }

    // The columns come in the map's key order, which is alphabetical. The placeholders and the
    // bound values follow that same order.
    const QStringList columns = row.keys();
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO TITULOS (%1) VALUES (%2)")
                  .arg(columns.join(u", "), marks.join(u", ")));
    for (const QString &column : columns)
        q.addBindValue(row.value(column));
    if (q.exec())
        return true;
    *error = q.lastError().text();
    return false;
}

QTEST_MAIN(TestSchema)
#include "tst_schema.moc"
