/*
 * Checks the three catalogue files against one another and against the built directory database.
 * initTestCase must run first. It loads the dioceses table and turns each parish line into an
 * Entry and each holy-place line into a pair, both keyed by diocese row found through dioceseRow.
 * It also checks that both files are grouped in diocese order and opens the database. Every later
 * test reads these shared members: the data-driven tests pair fixed per-row counts with what the
 * files and the database hold, and the rest check naming rules, uniqueness, ordering and which
 * labels contain which.
 */
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "datafiles.h"

// The parish and holy-place catalogues (data/dioceses.tsv, parishes.tsv, holy_places.tsv)
// and the built directory database.
class TestDataDirectory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tablesHaveTheirShape_data();
    void tablesHaveTheirShape();
    void diocesesHaveTheirParishes_data();
    void diocesesHaveTheirParishes();
    void regionsHaveTheirHolyPlaces_data();
    void regionsHaveTheirHolyPlaces();
    void firstDioceseIsAnInventedArchdiocese();
    void parishTableFollowsTheDataFile();
    void parishLabelsAreSharedAsCounted();
    void parishNamesFollowTheNameRules();
    void everyParishEntryLeadsToOneRow();
    void organisationRowsPairWithTheirParishes();
    void organisationTableFacts();
    void massTimesFacts();
    void holyPlaceNamesFollowTheNameRules();
    void everyHolyPlaceEntryLeadsToOneRow();
    void regionLabelsOccurWhereCounted();
    void oneHolyPlaceLabelContainsAnother();

private:
    // One parish line: diocese is the row index into m_dioceses, listed is true only when the
    // entry column reads exactly "1", and cnum is the parish number parsed with toInt, so a
    // non-numeric cell becomes 0.
    struct Entry
    {
        int diocese;
        QString name;
        bool listed;
        int cnum;
    };
    // The catalogue as the form shows it: rows 0..15, each with its lines in file order.
    QList<Entry> m_parishes;
    // Holy places as (diocese row, name1) in file order; the diocese row also serves as the region
    // row, since region(r) is read from the same table row.
    QList<QPair<int, QString>> m_holyPlaces;
    // Filled in initTestCase and required to hold 16 rows; label and region read its dname and
    // region cells by row index.
    DataTable m_dioceses;
    QSqlDatabase m_db;

    QString label(int diocese) const { return m_dioceses.cell(diocese, "dname"); }
    QString region(int diocese) const { return m_dioceses.cell(diocese, "region"); }
    int dioceseRow(const QString &dname) const;
};

// Linear search by label that returns the first matching row, so a repeated dname would always
// resolve to the earlier row; -1 means no match, which initTestCase rejects with QVERIFY.
int TestDataDirectory::dioceseRow(const QString &dname) const
{
    for (int r = 0; r < m_dioceses.rows.size(); ++r)
        if (label(r) == dname)
            return r;
    return -1;
}

// Loads all shared state; a failed check here aborts the whole test case, so no later test runs on
// half-filled lists.
void TestDataDirectory::initTestCase()
{
    m_dioceses = readDataFile("dioceses.tsv");
    QCOMPARE(m_dioceses.rows.size(), 16);
    const DataTable parishes = readDataFile("parishes.tsv");
    for (int r = 0; r < parishes.rows.size(); ++r) {
        const int diocese = dioceseRow(parishes.cell(r, "dname"));
        QVERIFY(diocese >= 0);
        // Each line's diocese row may not drop below the previous one, so entries of one diocese
        // stand together; later tests compare neighbours only within a diocese and rely on this.
        QVERIFY2(m_parishes.isEmpty() || m_parishes.last().diocese <= diocese, "dioceses out of order");
        // Any entry value other than "1", empty included, makes the line unlisted.
        m_parishes.append({ diocese, parishes.cell(r, "cname"), parishes.cell(r, "entry") == "1",
                            parishes.cell(r, "cnum").toInt() });
    }
    const DataTable holy = readDataFile("holy_places.tsv");
    for (int r = 0; r < holy.rows.size(); ++r) {
        // Holy-place lines name their region by the full diocese label in gyoguname, so the row
        // found is the diocese row.
        const int diocese = dioceseRow(holy.cell(r, "gyoguname"));
        QVERIFY(diocese >= 0);
        QVERIFY2(m_holyPlaces.isEmpty() || m_holyPlaces.last().first <= diocese, "regions out of order");
        m_holyPlaces.append({ diocese, holy.cell(r, "name1") });
    }
    m_db = openDatabase(builtDatabasePath("org.db"));
    QVERIFY(m_db.isOpen());
}

// Each row gives a table's expected row count, column count and the names its first columns must
// carry in order; orgmissa passes an empty list, so only its counts and required columns are
// checked.
void TestDataDirectory::tablesHaveTheirShape_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("leading");
    QTest::newRow("parish") << "parish" << 1561 << 15
        << QStringList { "cnum", "cname", "dname", "zip", "addr", "latgeo", "longgeo", "phone",
                         "saint", "fax", "email", "web", "ordo", "frname", "frbaptname" };
    QTest::newRow("org") << "org" << 2319 << 48 << QStringList { "OrgNum", "name1" };
    QTest::newRow("orgmissa") << "orgmissa" << 3958 << 13 << QStringList {};
    QTest::newRow("shrine") << "shrine" << 136 << 48 << QStringList { "orgnum", "name1" };
}

void TestDataDirectory::tablesHaveTheirShape()
{
    QFETCH(QString, table);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QStringList, leading);
    QCOMPARE(queryValue(m_db, "SELECT COUNT(*) FROM " + table).toInt(), rows);
    QStringList names;
    for (const QVariantList &row : queryRows(m_db, "PRAGMA table_info(" + table + ")"))
        names.append(row[1].toString());
    QCOMPARE(names.size(), columns);
    QCOMPARE(names.mid(0, leading.size()), leading);
    // The columns the directory's statements name.
    const QMap<QString, QStringList> read {
        { "org", { "OrgNum", "visit", "purpose", "saint", "name1", "gyoguname", "gyocode" } },
        { "orgmissa", { "orgnum", "mtime", "weekcode", "mday", "mgubun", "content" } },
        { "shrine", { "orgnum", "name1", "addr1", "addr2", "addr3", "phone", "fax", "homepage",
                      "org1", "visit", "purpose", "gyoguname", "firstpict", "visitpict" } },
    };
    // read.value gives an empty list for parish, so no further columns are required there; for the
    // other three tables each named column must exist somewhere in the table.
    for (const QString &column : read.value(table))
        QVERIFY2(names.contains(column), qPrintable(column));
}

// Per diocese row: code, label, number of listed entries, number of parish table rows, and the
// cnums of unlisted entries in file order. Row 0's label is read from the data file, not written
// here.
void TestDataDirectory::diocesesHaveTheirParishes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("dname");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("unlisted");
    const QString first = readDataFile("dioceses.tsv").cell(0, "dname");
    // In every row, table rows equal listed entries plus unlisted ones: row 0 has 216 + 2 = 218,
    // and row 4 has 188 + 3 = 191.
    QTest::newRow("0") << 0 << "11" << first << 216 << 218 << QList<int> { 1423, 1489 };
    QTest::newRow("1") << 1 << "15" << "춘천교구" << 54 << 54 << QList<int> {};
    QTest::newRow("2") << 2 << "12" << "대전교구" << 113 << 114 << QList<int> { 11 };
    QTest::newRow("3") << 3 << "14" << "인천교구" << 113 << 113 << QList<int> {};
    QTest::newRow("4") << 4 << "13" << "수원교구" << 188 << 191 << QList<int> { 137, 141, 204 };
    QTest::newRow("5") << 5 << "16" << "원주교구" << 43 << 44 << QList<int> { 491 };
    QTest::newRow("6") << 6 << "17" << "의정부교구" << 68 << 68 << QList<int> {};
    QTest::newRow("7") << 7 << "21" << "대구대교구" << 151 << 152 << QList<int> { 701 };
    QTest::newRow("8") << 8 << "22" << "부산교구" << 109 << 110 << QList<int> { 745 };
    QTest::newRow("9") << 9 << "23" << "청주교구" << 66 << 66 << QList<int> {};
    QTest::newRow("10") << 10 << "24" << "마산교구" << 70 << 70 << QList<int> {};
    QTest::newRow("11") << 11 << "25" << "안동교구" << 36 << 36 << QList<int> {};
    QTest::newRow("12") << 12 << "31" << "광주대교구" << 117 << 118 << QList<int> { 1043 };
    QTest::newRow("13") << 13 << "32" << "전주교구" << 86 << 86 << QList<int> {};
    QTest::newRow("14") << 14 << "33" << "제주교구" << 25 << 25 << QList<int> {};
    QTest::newRow("15") << 15 << "41" << "군종교구" << 95 << 96 << QList<int> { 1343 };
}

// Collects unlisted cnums while scanning m_parishes in file order, so the expected unlisted list
// has to be given in that same order.
void TestDataDirectory::diocesesHaveTheirParishes()
{
    QFETCH(int, row);
    QFETCH(QString, code);
    QFETCH(QString, dname);
    QFETCH(int, entries);
    QFETCH(int, rows);
    QFETCH(QList<int>, unlisted);
    QCOMPARE(m_dioceses.cell(row, "row").toInt(), row);
    QCOMPARE(m_dioceses.cell(row, "code"), code);
    QCOMPARE(label(row), dname);
    int listed = 0;
    QList<int> missing;
    for (const Entry &e : m_parishes) {
        if (e.diocese != row)
            continue;
        listed += e.listed;
        if (!e.listed)
            missing.append(e.cnum);
    }
    QCOMPARE(listed, entries);
    QCOMPARE(missing, unlisted);
    QCOMPARE(queryValue(m_db, "SELECT COUNT(*) FROM parish WHERE dname = ?", { dname }).toInt(), rows);
    // UNION removes duplicates across both tables, so a single result row means every org and
    // shrine row with this label carries the same gyocode, and it must equal the diocese's code.
    const QList<QVariantList> codes = queryRows(
        m_db, "SELECT DISTINCT gyocode FROM org WHERE gyoguname = ? UNION "
              "SELECT DISTINCT gyocode FROM shrine WHERE gyoguname = ?", { dname, dname });
    QCOMPARE(codes.size(), 1);
    QCOMPARE(codes[0][0].toString(), code);
}

// Fifteen rows, 0 to 14, for the diocese rows that have a region; the counts sum to 136, the
// number of holy places and shrine rows.
void TestDataDirectory::regionsHaveTheirHolyPlaces_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("places");
    const QList<int> counts { 10, 5, 18, 6, 18, 6, 6, 8, 10, 4, 5, 16, 4, 14, 6 };
    for (int r = 0; r < counts.size(); ++r)
        QTest::newRow(qPrintable(QString::number(r))) << r << counts[r];
}

// Rows 0, 7 and 12 end in "대교구" and the others in "교구"; chopping that ending must give the region
// cell, three characters long for row 6 and two for every other row.
void TestDataDirectory::regionsHaveTheirHolyPlaces()
{
    QFETCH(int, row);
    QFETCH(int, places);
    const QString dname = label(row);
    const QString ending = (row == 0 || row == 7 || row == 12) ? "대교구" : "교구";
    QVERIFY(dname.endsWith(ending));
    QCOMPARE(region(row), dname.chopped(ending.size()));
    QCOMPARE(region(row).size(), row == 6 ? 3 : 2);
    int listed = 0;
    for (const auto &place : m_holyPlaces)
        listed += place.first == row;
    QCOMPARE(listed, places);
    QCOMPARE(queryValue(m_db, "SELECT COUNT(*) FROM shrine WHERE gyoguname = ?", { dname }).toInt(), places);
    // Does not depend on the row under test. Diocese row 15 has an empty region, and no shrine
    // carries code '41', row 15's code.
    QVERIFY(region(15).isEmpty());
    QCOMPARE(queryValue(m_db, "SELECT COUNT(*) FROM shrine WHERE gyocode = '41'").toInt(), 0);
}

// The first label must be two Hangul syllables followed by "대교구", differ from three fixed labels
// and from rows 1 to 15, and be the dname with the most parish rows.
void TestDataDirectory::firstDioceseIsAnInventedArchdiocese()
{
    const QString first = label(0);
    QVERIFY(QRegularExpression("^[가-힣]{2}대교구$").match(first).hasMatch());
    const QStringList existing { "서울대교구", "평양교구", "함흥교구" };
    QVERIFY(!existing.contains(first));
    for (int r = 1; r < 16; ++r)
        QVERIFY(label(r) != first);
    // Row 0's 218 parish rows exceed every other diocese's count (the next largest is 191), so it
    // heads the descending order.
    const QVariantList most = queryRows(
        m_db, "SELECT dname, COUNT(*) c FROM parish GROUP BY dname ORDER BY c DESC").first();
    QCOMPARE(most[0].toString(), first);
    QCOMPARE(queryRows(m_db, "SELECT DISTINCT dname FROM parish").size(), 16);
}

// Keys by cnum, so a repeated cnum would keep only the last entry and fail the size check. The
// SELECT has no ORDER BY, yet rows are compared against QMap's ascending cnum order, so the table
// must yield them in cnum order from 1 to 1561.
void TestDataDirectory::parishTableFollowsTheDataFile()
{
    QMap<int, QPair<QString, QString>> byNumber;
    for (const Entry &e : m_parishes)
        byNumber.insert(e.cnum, { e.name, label(e.diocese) });
    const QList<QVariantList> rows = queryRows(m_db, "SELECT cnum, cname, dname FROM parish");
    QCOMPARE(rows.size(), byNumber.size());
    auto expected = byNumber.constBegin();
    for (const QVariantList &row : rows) {
        QCOMPARE(row[0].toInt(), expected.key());
        QCOMPARE(row[1].toString(), expected->first);
        QCOMPARE(row[2].toString(), expected->second);
        ++expected;
    }
    QCOMPARE(byNumber.firstKey(), 1);
    QCOMPARE(byNumber.lastKey(), 1561);
}

// Counts listed entries per name across all dioceses. 1561 lines less 11 unlisted gives 1550
// entries in 1470 distinct names. 75 of those names occur two or three times and cover 155
// entries, and 1395 single names + 155 = 1550.
void TestDataDirectory::parishLabelsAreSharedAsCounted()
{
    QMap<QString, int> dioceses;
    int listed = 0;
    for (const Entry &e : m_parishes) {
        if (e.listed) {
            ++dioceses[e.name];
            ++listed;
        }
    }
    QCOMPARE(listed, 1550);
    int shared = 0;
    int sharedEntries = 0;
    for (int count : std::as_const(dioceses)) {
        QVERIFY(count <= 3);
        if (count > 1) {
            ++shared;
            sharedEntries += count;
        }
    }
    QCOMPARE(shared, 75);
    QCOMPARE(sharedEntries, 155);
    QCOMPARE(dioceses.size(), 1470);
}

void TestDataDirectory::parishNamesFollowTheNameRules()
{
    // Hangul syllables and digits, optionally followed by one parenthesised group of the same
    // characters; blanks and any other character fail.
    const QRegularExpression name("^[가-힣0-9]+(\\([가-힣0-9]+\\))?$");
    QStringList trailingBlank;
    QStringList holdingParish;
    int churches = 0;
    int beginnings = 0;
    int digitsFirst = 0;
    for (int i = 0; i < m_parishes.size(); ++i) {
        const Entry &e = m_parishes[i];
        churches += e.name.endsWith("성당");
        // Only neighbours within one diocese are compared, since the file orders names per
        // diocese.
        if (i > 0 && m_parishes[i - 1].diocese == e.diocese) {
            const QString &before = m_parishes[i - 1].name;
            beginnings += e.name.startsWith(before);
            int shared = 0;
            // shared becomes the common prefix length. digitsFirst counts pairs where the earlier
            // name has a digit right after that prefix and the later name a Hangul syllable (code
            // unit at or above 0xAC00), which shows digits sorting before Hangul. Each of the
            // three counters only has to be nonzero.
            while (shared < before.size() && shared < e.name.size() && before[shared] == e.name[shared])
                ++shared;
            digitsFirst += shared > 0 && shared < before.size() && shared < e.name.size()
                && before[shared].isDigit() && e.name[shared] >= QChar(0xAC00);
        }
        // The single name with a trailing blank is exempt from the pattern, but it must belong to
        // diocese row 4 and be unlisted.
        if (e.name.endsWith(' ')) {
            trailingBlank.append(e.name);
            QCOMPARE(e.diocese, 4);
            QVERIFY(!e.listed);
        } else {
            QVERIFY2(name.match(e.name).hasMatch(), qPrintable(e.name));
        }
        if (e.name.contains("본당"))
            holdingParish.append(e.name);
        // Strict less-than on QString makes names within a diocese unique and ascending by UTF-16
        // code units.
        if (i > 0 && m_parishes[i - 1].diocese == e.diocese)
            QVERIFY2(m_parishes[i - 1].name < e.name, qPrintable(e.name));
    }
    QVERIFY(churches > 0 && beginnings > 0 && digitsFirst > 0);
    QCOMPARE(trailingBlank.size(), 1);
    QCOMPARE(holdingParish.size(), 1);
    // The one name containing "본당" must have it just before its closing parenthesis, with no blank
    // anywhere in the name.
    QVERIFY(QRegularExpression("^[^ ]+\\([^ ]*본당\\)$").match(holdingParish.first()).hasMatch());
    // remove drops every occurrence, so appending " 본당" and removing it gives back the name only
    // if the name holds no " 본당" with a blank; stripping the suffix from a shown label therefore
    // cannot cut into the name.
    QCOMPARE(QString(holdingParish.first() + " 본당").remove(" 본당"), holdingParish.first());
    for (int r = 0; r < 16; ++r)
        QVERIFY(!label(r).contains("본당"));
    // Every parish row needs a zip of three digits, a dash and three digits; web may be empty but
    // otherwise needs an http or https scheme and no blanks.
    const QRegularExpression zip("^[0-9]{3}-[0-9]{3}$");
    const QRegularExpression web("^https?://[^ ]+$");
    for (const QVariantList &row : queryRows(m_db, "SELECT zip, web FROM parish")) {
        QVERIFY2(zip.match(row[0].toString()).hasMatch(), qPrintable(row[0].toString()));
        QVERIFY2(row[1].toString().isEmpty() || web.match(row[1].toString()).hasMatch(),
                 qPrintable(row[1].toString()));
    }
}

// Builds the shown label and strips the suffix as a lookup would. It then requires exactly one
// parish row of that name in the entry's own diocese, and at most three of that name overall,
// matching the per-name limit of three.
void TestDataDirectory::everyParishEntryLeadsToOneRow()
{
    for (const Entry &e : m_parishes) {
        if (!e.listed)
            continue;
        const QString shown = e.name + " 본당";
        const QString key = QString(shown).remove(" 본당");
        const QList<QVariantList> rows =
            queryRows(m_db, "SELECT dname FROM parish WHERE cname = ?", { key });
        int own = 0;
        for (const QVariantList &row : rows)
            own += row[0].toString() == label(e.diocese);
        QCOMPARE(own, 1);
        QVERIFY(rows.size() <= 3);
    }
}

// The n-th organisation row of a name belongs to the n-th parish row of that name.
void TestDataDirectory::organisationRowsPairWithTheirParishes()
{
    // Both maps gather diocese labels per name in the order the unordered SELECTs return rows, so
    // org and parish rows of a shared name must agree in order as well as in count.
    QMap<QString, QStringList> parishDioceses;
    for (const QVariantList &row : queryRows(m_db, "SELECT cname, dname FROM parish"))
        parishDioceses[row[0].toString()].append(row[1].toString());
    QMap<QString, QStringList> orgDioceses;
    for (const QVariantList &row : queryRows(m_db, "SELECT name1, gyoguname FROM org"))
        orgDioceses[row[0].toString()].append(row[1].toString());
    // Only listed names are checked; a name absent from both maps gives two empty lists, which
    // compare equal.
    for (const Entry &e : m_parishes) {
        if (e.listed)
            QCOMPARE(orgDioceses.value(e.name), parishDioceses.value(e.name));
    }
}

// SQLite's length counts characters in text, so 736 names are padded with trailing blanks to
// exactly 30 characters, and one further row has trailing blanks at another length.
void TestDataDirectory::organisationTableFacts()
{
    QCOMPARE(queryValue(m_db, "SELECT COUNT(*) FROM org WHERE length(name1) = 30 AND "
                              "name1 <> rtrim(name1)").toInt(), 736);
    QCOMPARE(queryValue(m_db, "SELECT COUNT(*) FROM org WHERE name1 <> rtrim(name1) AND "
                              "length(name1) <> 30").toInt(), 1);
    QCOMPARE(queryValue(m_db, "SELECT COUNT(*) FROM org WHERE gyoguname = ''").toInt(), 479);
    // Grouping by rtrim(name1) folds padded and unpadded spellings together; no name occurs more
    // than four times, and some name reaches four.
    QCOMPARE(queryValue(m_db, "SELECT MAX(c) FROM (SELECT COUNT(*) c FROM org GROUP BY rtrim(name1))")
                 .toInt(), 4);
    // Every shrine orgnum appears in org, and the distinct OrgNum count equals org's 2319 rows, so
    // OrgNum never repeats.
    QCOMPARE(queryValue(m_db, "SELECT COUNT(*) FROM shrine WHERE orgnum NOT IN (SELECT OrgNum FROM org)")
                 .toInt(), 0);
    QCOMPARE(queryValue(m_db, "SELECT COUNT(DISTINCT OrgNum) FROM org").toInt(), 2319);
    QCOMPARE(queryValue(m_db, "SELECT COUNT(*) FROM org WHERE gyocode = '41'").toInt() > 0, true);
    // instr returns 0 when the marker is absent, so each marker must occur in at least one visit
    // text.
    for (const char *marker : { "■", "♣", "※", "[" })
        QVERIFY(queryValue(m_db, "SELECT COUNT(*) FROM org WHERE instr(visit, ?) > 0", { marker }).toInt() > 0);
}

void TestDataDirectory::massTimesFacts()
{
    // The organisation with the most mass rows has 37.
    QCOMPARE(queryValue(m_db, "SELECT MAX(c) FROM (SELECT COUNT(*) c FROM orgmissa GROUP BY orgnum)")
                 .toInt(), 37);
    // weekcode stays within 0 to 7, with 0 in use.
    QCOMPARE(queryValue(m_db, "SELECT COUNT(*) FROM orgmissa WHERE weekcode NOT BETWEEN 0 AND 7").toInt(), 0);
    QVERIFY(queryValue(m_db, "SELECT COUNT(*) FROM orgmissa WHERE weekcode = 0").toInt() > 0);
    // Between 1 and 39 rows lack an mtime; every present mtime must be 24-hour HH:MM, so 07:30
    // passes while 7:30 or 24:00 fails.
    const int missing = queryValue(m_db, "SELECT COUNT(*) FROM orgmissa WHERE mtime IS NULL").toInt();
    QVERIFY(missing > 0 && missing < 40);
    const QRegularExpression time("^([01][0-9]|2[0-3]):[0-5][0-9]$");
    for (const QVariantList &row : queryRows(m_db, "SELECT mtime FROM orgmissa WHERE mtime IS NOT NULL"))
        QVERIFY2(time.match(row[0].toString()).hasMatch(), qPrintable(row[0].toString()));
    // Every mass row belongs to an existing organisation, and some belong to shrines.
    QCOMPARE(queryValue(m_db, "SELECT COUNT(*) FROM orgmissa WHERE orgnum NOT IN (SELECT OrgNum FROM org)")
                 .toInt(), 0);
    QVERIFY(queryValue(m_db, "SELECT COUNT(DISTINCT orgnum) FROM orgmissa WHERE orgnum IN "
                             "(SELECT orgnum FROM shrine)").toInt() > 0);
}

void TestDataDirectory::holyPlaceNamesFollowTheNameRules()
{
    // Hangul words separated by single blanks, optionally one parenthesised group of such words,
    // then more words; unlike parish names, digits are not allowed.
    const QRegularExpression name("^[가-힣]+( [가-힣]+)*(\\([가-힣]+( [가-힣]+)*\\)( [가-힣]+)*)?$");
    int blanks = 0;
    int parentheses = 0;
    int inner = 0;
    for (int i = 0; i < m_holyPlaces.size(); ++i) {
        const QString place = m_holyPlaces[i].second;
        QVERIFY2(name.match(place).hasMatch(), qPrintable(place));
        QVERIFY(place.size() >= 2 && place.size() <= 24);
        blanks += place.contains(' ');
        parentheses += place.contains('(');
        // Counts names whose parenthesis is followed by more text, such as a name shaped A(B) C; 2
        // of the 19 parenthesised names are like that.
        inner += place.contains('(') && !place.endsWith(')');
        // Names within a region must be unique and strictly ascending in file order.
        if (i > 0 && m_holyPlaces[i - 1].first == m_holyPlaces[i].first)
            QVERIFY2(m_holyPlaces[i - 1].second < place, qPrintable(place));
    }
    QCOMPARE(blanks, 79);
    QCOMPARE(parentheses, 19);
    QCOMPARE(inner, 2);
}

// Each name1 must match exactly one shrine row, whose gyoguname is the entry's diocese label and
// whose orgnum has four characters when read as text.
void TestDataDirectory::everyHolyPlaceEntryLeadsToOneRow()
{
    QCOMPARE(m_holyPlaces.size(), 136);
    for (const auto &place : m_holyPlaces) {
        const QList<QVariantList> rows =
            queryRows(m_db, "SELECT gyoguname, orgnum FROM shrine WHERE name1 = ?", { place.second });
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][0].toString(), label(place.first));
        QCOMPARE(rows[0][1].toString().size(), 4);
    }
}

// The search walks region label, then its holy places, region by region.
void TestDataDirectory::regionLabelsOccurWhereCounted()
{
    // Expected result per region: for regions 4, 7, 13 and 14 the label also occurs inside
    // holy-place names of the listed regions, with region 4's label also inside a region 5 name;
    // every other region maps to an empty set.
    const QMap<int, QSet<int>> containing { { 4, { 4, 5 } }, { 7, { 7 } }, { 13, { 13 } }, { 14, { 14 } } };
    QStringList walk;
    QList<int> walkRegion;
    for (int r = 0; r < 15; ++r) {
        walk.append(region(r));
        // Region labels are tagged -1 - r, so any negative tag marks a label entry, and
        // non-negative tags are the regions of holy places.
        walkRegion.append(-1 - r);
        for (const auto &place : m_holyPlaces) {
            if (place.first == r) {
                walk.append(place.second);
                walkRegion.append(r);
            }
        }
    }
    for (int r = 0; r < 15; ++r) {
        QSet<int> found;
        int first = -1;
        for (int i = 0; i < walk.size(); ++i) {
            if (!walk[i].contains(region(r)))
                continue;
            if (first < 0)
                first = i;
            if (walkRegion[i] >= 0)
                found.insert(walkRegion[i]);
            // Only a label entry may equal the region label exactly, so no holy place carries a
            // bare region label as its name.
            QVERIFY(walk[i] != region(r) || walkRegion[i] < 0);
        }
        // The first hit in the walk must be region r's own label, so no earlier label or holy
        // place contains it. first cannot stay -1, because walk holds region(r) itself.
        QCOMPARE(walkRegion[first], -1 - r);
        QCOMPARE(found, containing.value(r));
    }
}

// Tests every ordered pair of the 136 names for containment. Exactly one pair exists, both in
// region 13, and the container comes earlier in file order, so a first-match search would stop at
// the container.
void TestDataDirectory::oneHolyPlaceLabelContainsAnother()
{
    QList<QPair<int, int>> pairs;
    for (int a = 0; a < m_holyPlaces.size(); ++a)
        for (int b = 0; b < m_holyPlaces.size(); ++b)
            if (a != b && m_holyPlaces[b].second.contains(m_holyPlaces[a].second))
                pairs.append({ a, b });
    QCOMPARE(pairs.size(), 1);
    const int contained = pairs[0].first;
    const int container = pairs[0].second;
    QCOMPARE(m_holyPlaces[contained].first, 13);
    QCOMPARE(m_holyPlaces[container].first, 13);
    QVERIFY(container < contained);
}

QTEST_GUILESS_MAIN(TestDataDirectory)
#include "tst_data_directory.moc"
