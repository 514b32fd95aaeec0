/*
 * Tests SaintList's text helpers and its two queries against an in-memory SQLite table, jxsaint,
 * on the connection named "fixture". The saint() helper builds SaintRow values with a fixed id and
 * an empty biography, so each entry case lists only the fields it varies. initTestCase creates and
 * fills the table once, the query slots read it, and cleanupTestCase drops the connection again.
 */
#include "saintlist.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// Lets SaintRow travel as a QTest data column.
Q_DECLARE_METATYPE(SaintRow)

namespace {

SaintRow saint(const QString &name, const QString &secondName, const QString &month,
               const QString &day, const QStringList &status, const QString &kind,
               const QString &region, const QString &years)
{
    // status.value(i) yields an empty string past the end of the list, so a caller may pass fewer
    // than three statuses.
    return { QStringLiteral("7"), name, secondName, month, day, status.value(0), status.value(1),
             status.value(2), kind, region, years, QString() };
}

}

// List entries, titles and the day query over a small table jxsaint.
class TestSaintList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void kindWord_data();
    void kindWord();
    void entry_data();
    void entry();
    void searchEntryStartsWithFeastDay();
    void titles();
    void rowReadsColumnsByPosition();
    void dayQuery_data();
    void dayQuery();
    void allQueryIsInFeastOrder();

private:
    // Open from initTestCase to cleanupTestCase; the query slots use it directly.
    QSqlDatabase db;
};

void TestSaintList::initTestCase()
{
    // A named connection keeps the fixture apart from the default connection.
    db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
    db.setDatabaseName(":memory:");
    QVERIFY(db.open());
    QSqlQuery q(db);
    QVERIFY(q.exec("CREATE TABLE jxsaint (saintid INTEGER, saintname TEXT, saintname2 TEXT, "
                   "galadaym INTEGER, galadayd INTEGER, status1 TEXT, status2 TEXT, "
                   "status3 TEXT, kind TEXT, region TEXT, years TEXT, biography TEXT)"));
    // Month 3 once stored as text, so both forms of a stored number are found.
    QVERIFY(q.exec("INSERT INTO jxsaint VALUES "
                   "(1, 'A', '', 10, 2, '', '', '', '1', '', '', ''),"
                   "(2, 'B', '', 3, 19, '', '', '', '1', '', '', ''),"
                   "(3, 'C', '', 9, 30, '', '', '', '1', '', '', ''),"
                   "(4, 'D', '', '3', 19, '', '', '', '1', '', '', ''),"
                   "(5, 'E', '', 3, 1, '', '', '', '1', '', '', ''),"
                   "(6, 'F', '', 3, 9, '', '', '', '1', '', '', '')"));
}

void TestSaintList::cleanupTestCase()
{
    db.close();
    // Dropping this handle first lets removeDatabase release a connection that is no longer in
    // use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("fixture");
}

void TestSaintList::kindWord_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("word");
    QTest::newRow("1") << "1" << "성";
    QTest::newRow("2") << "2" << "성녀";
    QTest::newRow("3") << "3" << "복자";
    QTest::newRow("4") << "4" << "복녀";
    QTest::newRow("5") << "5" << "천사";
    QTest::newRow("6") << "6" << "기타";
    QTest::newRow("0") << "0" << "";
    QTest::newRow("7") << "7" << "";
    // Only the exact strings 1 to 6 have a word. A leading zero, a blank or an empty code gives an
    // empty string.
    QTest::newRow("leading zero") << "01" << "";
    QTest::newRow("blank") << " 1" << "";
    QTest::newRow("empty") << "" << "";
}

void TestSaintList::kindWord()
{
    QFETCH(QString, code);
    QFETCH(QString, word);
    QCOMPARE(SaintList::kindWord(code), word);
}

void TestSaintList::entry_data()
{
    QTest::addColumn<SaintRow>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("full")
            << saint("요셉", "Joseph", "3", "19", { "성모의", "배필", "노동자" }, "1", "나자렛", "1세기")
            << "○ 성모의 배필 노동자\n   성 요셉 (Joseph)\n   1세기 나자렛";
    QTest::newRow("no second name")
            << saint("김효주 아녜스", "", "9", "20", { "동정", "순교자", "" }, "2", "한국", "1816-1839")
            << "○ 동정 순교자 \n   성녀 김효주 아녜스\n   1816-1839 한국";
    QTest::newRow("no years")
            << saint("미카엘", "Michael", "9", "29", { "대천사" }, "5", "천상", "")
            << "○ 대천사  \n   천사 미카엘 (Michael)\n   연대미상 천상";
    QTest::newRow("no status, unknown kind")
            << saint("무명", "", "9", "20", {}, "9", "한국", "1839")
            << "○   \n    무명\n   1839 한국";
}

void TestSaintList::entry()
{
    QFETCH(SaintRow, row);
    QFETCH(QString, text);
    QCOMPARE(SaintList::entry(row), text);
}

void TestSaintList::searchEntryStartsWithFeastDay()
{
    const SaintRow row = saint("요셉", "", "3", "19", { "배필", "", "" }, "1", "나자렛", "");
    // The feast day comes first as month and day, then two spaces and the statuses. With status2
    // and status3 empty, the status part ends in two spaces.
    QCOMPARE(SaintList::searchEntry(row), "○ 3월 19일  배필  \n   성 요셉\n   연대미상 나자렛");
    // Inserted texts are taken as they are.
    const SaintRow odd = saint("%1", "", "%2", "5", { "%1", "x", "" }, "1", "", "");
    QCOMPARE(SaintList::searchEntry(odd), "○ %2월 5일  %1 x \n   성 %1\n   연대미상 ");
}

void TestSaintList::titles()
{
    QCOMPARE(SaintList::title(), "오늘의 성인");
    QCOMPARE(SaintList::searchTitle("요한"), "'요한'으로 검색된 성인");
}

void TestSaintList::rowReadsColumnsByPosition()
{
    QSqlQuery q(db);
    // The query has thirteen columns. row() takes the first twelve by position, ignores the extra
    // one, and turns numbers into text.
    QVERIFY(q.exec("SELECT 12, 'n', 'n2', 3, 19, 's1', 's2', 's3', 4, 'r', 'y', 'b', 'more'"));
    QVERIFY(q.next());
    const SaintRow row = SaintList::row(q.record());
    const QStringList values { row.id, row.name, row.secondName, row.month, row.day, row.status1,
                               row.status2, row.status3, row.kind, row.region, row.years,
                               row.biography };
    QCOMPARE(values, QStringList({ "12", "n", "n2", "3", "19", "s1", "s2", "s3", "4", "r", "y",
                                   "b" }));
}

void TestSaintList::dayQuery_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QStringList>("names");
    // B and D both fall on 3/19; D's month was inserted as text.
    QTest::newRow("two saints") << 3 << 19 << QStringList { "B", "D" };
    QTest::newRow("one saint") << 10 << 2 << QStringList { "A" };
    // 3/1 must not match 3/19 or 3/9, so the day is compared whole.
    QTest::newRow("single digits") << 3 << 1 << QStringList { "E" };
    QTest::newRow("none") << 3 << 2 << QStringList {};
    // Month -1 and day -1 match no row.
    QTest::newRow("no date") << -1 << -1 << QStringList {};
}

void TestSaintList::dayQuery()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QStringList, names);
    QSqlQuery q = SaintList::dayQuery(db, month, day);
    QVERIFY(q.isActive());
    // The month must be bound, not written into the SQL text; boundValues shows both values passed
    // as strings.
    QVERIFY(!q.lastQuery().contains(QString::number(month)));
    QCOMPARE(q.boundValues(), QVariantList({ QString::number(month), QString::number(day) }));
    QStringList found;
    while (q.next())
        found.append(q.value(1).toString());
    QCOMPARE(found, names);
}

void TestSaintList::allQueryIsInFeastOrder()
{
    QSqlQuery q = SaintList::allQuery(db);
    QStringList found;
    while (q.next())
        found.append(q.value(1).toString());
    QCOMPARE(found.size(), 6);
    // Order is by month, then day: E (3/1) and F (3/9) lead, and C (9/30) and A (10/2) end. B and
    // D share 3/19, so their order is not checked.
    QCOMPARE(found.mid(0, 2), QStringList({ "E", "F" }));
    QCOMPARE(found.mid(4), QStringList({ "C", "A" }));
}

QTEST_GUILESS_MAIN(TestSaintList)
#include "tst_saintlist.moc"
