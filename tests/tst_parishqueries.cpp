/*
 * Checks the ParishQueries statements against the built org.db. initTestCase opens the database
 * once into m_db, and every test depends on it. Each test picks its sample name or number with its
 * own SQL at run time. It then compares the rows from ParishQueries, flattened by rows(), with
 * rows read directly from the same tables. The checks cover column counts and order, bound names,
 * and organisation names padded to 30 characters that are still found by their trimmed name. Mass
 * times must be sorted with missing times first.
 */
#include "datafiles.h"
#include "parishqueries.h"

#include <QSqlRecord>
#include <QTest>

// The directory statements over the built directory database.
class TestParishQueries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void parishesOfANameInThreeDioceses();
    void namesAreBound_data();
    void namesAreBound();
    void organisationsIncludePaddedNames();
    void paddedNameFoundForItsName();
    void massTimesMatchTheNumberByTime();
    void holyPlaceRow();

private:
    // Takes the query by value and reads it to its end, one QVariantList per row in column order.
    QList<QVariantList> rows(QSqlQuery query) const;
    QSqlDatabase m_db;
};

QList<QVariantList> TestParishQueries::rows(QSqlQuery query) const
{
    QList<QVariantList> all;
    while (query.next()) {
        QVariantList row;
        for (int c = 0; c < query.record().count(); ++c)
            row.append(query.value(c));
        all.append(row);
    }
    return all;
}

void TestParishQueries::initTestCase()
{
    m_db = openDatabase(builtDatabasePath("org.db"));
    QVERIFY(m_db.isOpen());
}

void TestParishQueries::parishesOfANameInThreeDioceses()
{
    // Picks any cname that occurs exactly three times; the test fails if the built data holds
    // none.
    const QString name = queryValue(m_db, "SELECT cname FROM parish GROUP BY cname "
                                          "HAVING COUNT(*) = 3 LIMIT 1").toString();
    QVERIFY(!name.isEmpty());
    const QList<QVariantList> expected =
        queryRows(m_db, "SELECT * FROM parish WHERE cname = ? ORDER BY rowid", { name });
    const QList<QVariantList> found = rows(ParishQueries::parishes(m_db, name));
    QCOMPARE(found.size(), 3);
    // Fifteen columns in rowid order, equal to SELECT *, so parishes returns whole rows in table
    // order.
    QCOMPARE(found.first().size(), 15);
    QCOMPARE(found, expected);
    // The three rows share the name but must differ in their third column.
    QCOMPARE(QSet<QString>({ found[0][2].toString(), found[1][2].toString(),
                             found[2][2].toString() }).size(), 3);
}

void TestParishQueries::namesAreBound_data()
{
    QTest::addColumn<QString>("name");
    // These names carry quotes, comment marks and statement ends. Every query must find nothing,
    // and the parish table must keep its 1561 rows. This holds only if the name reaches SQL as a
    // bound value rather than as statement text.
    QTest::newRow("quote") << "가석' OR '1'='1";
    QTest::newRow("statement end") << "가석'; DROP TABLE parish; --";
    QTest::newRow("unknown") << "없는본당";
}

void TestParishQueries::namesAreBound()
{
    QFETCH(QString, name);
    QVERIFY(rows(ParishQueries::parishes(m_db, name)).isEmpty());
    QVERIFY(rows(ParishQueries::organisations(m_db, name)).isEmpty());
    QVERIFY(rows(ParishQueries::holyPlace(m_db, name)).isEmpty());
    QVERIFY(rows(ParishQueries::massTimes(m_db, name)).isEmpty());
    QCOMPARE(queryValue(m_db, "SELECT COUNT(*) FROM parish").toInt(), 1561);
}

void TestParishQueries::organisationsIncludePaddedNames()
{
    // A parish name shared with a padded organisation of another kind.
    const QList<QVariantList> shared = queryRows(m_db,
        "SELECT p.name1, COUNT(*) FROM org p JOIN org o ON o.name1 <> p.name1 "
        "AND rtrim(o.name1, ' ') = p.name1 WHERE length(o.name1) = 30 GROUP BY p.name1 LIMIT 1");
    // The self-join finds an org name1 that equals another org's 30-character name1 once its
    // trailing blanks are removed.
    QCOMPARE(shared.size(), 1);
    const QString name = shared[0][0].toString();
    // organisations must return these five columns in rowid order, matching on the trimmed name1,
    // so both the plain and the padded rows are included.
    const QList<QVariantList> expected = queryRows(m_db,
        "SELECT OrgNum, visit, purpose, saint, gyoguname FROM org "
        "WHERE rtrim(name1, ' ') = ? ORDER BY rowid", { name });
    QVERIFY(expected.size() >= 2);
    QCOMPARE(rows(ParishQueries::organisations(m_db, name)), expected);
}

void TestParishQueries::paddedNameFoundForItsName()
{
    const QString name = queryValue(m_db, "SELECT name1 FROM shrine LIMIT 1").toString();
    const QVariant padded = queryValue(m_db, "SELECT name1 FROM org WHERE OrgNum = "
                                             "(SELECT orgnum FROM shrine LIMIT 1)");
    // The org copy of the shrine name is padded with blanks to 30 characters; trimmed, it equals
    // the shrine's name1.
    QCOMPARE(padded.toString().size(), 30);
    QCOMPARE(padded.toString().trimmed(), name);
    const QList<QVariantList> found = rows(ParishQueries::organisations(m_db, name));
    QCOMPARE(found.size(), 1);
    // Column 0 of an organisations row is the org number and column 4 is gyoguname.
    QCOMPARE(found[0][0], queryValue(m_db, "SELECT orgnum FROM shrine LIMIT 1"));
    QCOMPARE(found[0][4].toString(),
             queryValue(m_db, "SELECT gyoguname FROM shrine LIMIT 1").toString());
}

void TestParishQueries::massTimesMatchTheNumberByTime()
{
    // An organisation with a Mass whose time is missing and several timed ones.
    const QString orgNum = queryValue(m_db,
        "SELECT orgnum FROM orgmissa GROUP BY orgnum "
        "HAVING SUM(mtime IS NULL) > 0 AND COUNT(mtime) > 1 LIMIT 1").toString();
    QVERIFY(!orgNum.isEmpty());
    // The number is passed as a string, while the count query below binds it as an int.
    const QList<QVariantList> found = rows(ParishQueries::massTimes(m_db, orgNum));
    QCOMPARE(found.size(), queryValue(m_db, "SELECT COUNT(*) FROM orgmissa WHERE orgnum = ?",
                                      { orgNum.toInt() }).toInt());
    QCOMPARE(found.first().size(), 6);
    // A row with a NULL time comes first, so NULL sorts before the timed rows.
    QVERIFY(found.first()[1].isNull());
    QString previous;
    for (const QVariantList &row : found) {
        QCOMPARE(row[0].toString(), orgNum);
        if (!row[1].isNull()) {
            // Times are compared as strings; previous starts empty, so the first timed row always
            // passes.
            QVERIFY(row[1].toString() >= previous);
            previous = row[1].toString();
        }
    }
}

void TestParishQueries::holyPlaceRow()
{
    // A name holding a blank is chosen so that its first word alone can be tried below.
    const QString name = queryValue(m_db, "SELECT name1 FROM shrine WHERE name1 LIKE '% %' "
                                          "LIMIT 1").toString();
    QVERIFY(!name.isEmpty());
    const QList<QVariantList> found = rows(ParishQueries::holyPlace(m_db, name));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0], queryRows(m_db,
        "SELECT orgnum, name1, addr1, addr2, addr3, phone, fax, homepage, org1, visit, purpose, "
        "gyoguname, firstpict, visitpict FROM shrine WHERE name1 = ?", { name }).first());
    // The first word alone finds nothing, so holyPlace matches whole names, not prefixes.
    QVERIFY(rows(ParishQueries::holyPlace(m_db, name.section(' ', 0, 0))).isEmpty());
}

QTEST_APPLESS_MAIN(TestParishQueries)
#include "tst_parishqueries.moc"
