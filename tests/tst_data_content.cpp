/*
 * Checks the built hymnal, saints and directory databases, the prayer pages compiled in as
 * resources, and that the resource databases and generator scripts reproduce the built files byte
 * for byte. The database tests open each file by its built path and query it through queryRows and
 * queryValue. The last test runs each Python generator into a temporary folder and compares its
 * output with the built file.
 */
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "datafiles.h"

// The hymnal and saints databases, the built-in prayer pages, and how the databases are
// built and compiled in.
class TestDataContent : public QObject
{
    Q_OBJECT
private slots:
    void hymnalHasItsColumns();
    void hymnalColumnsHaveTheirNulls_data();
    void hymnalColumnsHaveTheirNulls();
    void hymnsAreStoredByNumber();
    void saintsHaveIntegerFeastDays();
    void saintsOfADay_data();
    void saintsOfADay();
    void saintsCoverTheListedCases();
    void prayerPagesHaveTheirForm_data();
    void prayerPagesHaveTheirForm();
    void builtInDatabasesAreTheBuiltFiles_data();
    void builtInDatabasesAreTheBuiltFiles();
    void generatorsAreReproducible_data();
    void generatorsAreReproducible();
};

void TestDataContent::hymnalHasItsColumns()
{
    const QSqlDatabase db = openDatabase(builtDatabasePath("gospel.db"));
    QStringList columns;
    for (const QVariantList &row : queryRows(db, "PRAGMA table_info(gospel)"))
        columns.append(row[1].toString());
    QCOMPARE(columns, (QStringList { "nSerial", "vcTitle", "vcBookTitle", "vcSongIndex", "cPeriodType",
                                     "cJenreType", "vcMusicAuth", "vcSongAuth", "vcBeginLine",
                                     "vcFileName1998", "vcFileName2004", "vcContent" }));
    QCOMPARE(queryValue(db, "SELECT COUNT(*) FROM gospel").toInt(), 528);
    QCOMPARE(queryValue(db, "SELECT COUNT(DISTINCT vcBookTitle) FROM gospel").toInt(), 1);
    // All 528 hymns share one book title and carry 15 period codes and 3 genre codes among them.
    QCOMPARE(queryValue(db, "SELECT COUNT(DISTINCT cPeriodType) FROM gospel").toInt(), 15);
    QCOMPARE(queryValue(db, "SELECT COUNT(DISTINCT cJenreType) FROM gospel").toInt(), 3);
}

void TestDataContent::hymnalColumnsHaveTheirNulls_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("nulls");
    QTest::newRow("composer") << "vcMusicAuth" << 168;
    QTest::newRow("lyricist") << "vcSongAuth" << 453;
    QTest::newRow("recording") << "vcFileName2004" << 130;
    QTest::newRow("score") << "vcFileName1998" << 0;
    QTest::newRow("lyrics") << "vcContent" << 0;
}

void TestDataContent::hymnalColumnsHaveTheirNulls()
{
    QFETCH(QString, column);
    QFETCH(int, nulls);
    const QSqlDatabase db = openDatabase(builtDatabasePath("gospel.db"));
    // A column name cannot be bound, so it goes into the statement text; the data rows supply only
    // fixed names.
    QCOMPARE(queryValue(db, QString("SELECT COUNT(*) FROM gospel WHERE %1 IS NULL").arg(column)).toInt(), nulls);
}

// Hymn n is row n - 1: the rows the list hides (numbers 3 .. 475) rest on it.
void TestDataContent::hymnsAreStoredByNumber()
{
    const QSqlDatabase db = openDatabase(builtDatabasePath("gospel.db"));
    const QList<QVariantList> rows = queryRows(
        db, "SELECT nSerial, vcSongIndex, vcFileName1998, vcFileName2004, vcBeginLine, vcContent, "
            "vcTitle FROM gospel");
    QList<int> hidden { 3, 7, 8, 9, 42, 43, 45, 53, 60, 76, 120, 126, 140, 162, 181, 206, 207, 214,
                        267, 268, 366, 367, 368, 369, 374, 375, 381, 382, 383, 384, 386, 388, 470, 475 };
    // Hymns 353 to 362 join the 34 listed numbers, 44 in all.
    for (int n = 353; n <= 362; ++n)
        hidden.append(n);
    QCOMPARE(hidden.size(), 44);
    for (int r = 0; r < rows.size(); ++r) {
        // Row r is hymn r + 1, with a matching serial number and index text.
        const int n = r + 1;
        QCOMPARE(rows[r][0].toInt(), n);
        QCOMPARE(rows[r][1].toString(), QString::number(n));
        // The score name is a fixed prefix followed by the number padded to three digits: hymn 7
        // gives 1998070007.
        QCOMPARE(rows[r][2].toString(), QString("1998070%1").arg(n, 3, 10, QChar('0')));
        // Recordings exist only below hymn 399; from 399 on the column is NULL.
        QCOMPARE(rows[r][3].isNull(), n >= 399);
        if (n < 399)
            QCOMPARE(rows[r][3].toString(), QString("2004090%1").arg(n, 3, 10, QChar('0')));
        QVERIFY(rows[r][5].toString().contains('/'));
        // The lyrics must contain a slash, and the text before the first slash is the hymn's first
        // line.
        QCOMPARE(rows[r][5].toString().section('/', 0, 0), rows[r][4].toString());
    }
    for (int n : hidden)
        QCOMPARE(rows.at(n - 1)[0].toInt(), n);
}

void TestDataContent::saintsHaveIntegerFeastDays()
{
    const QSqlDatabase db = openDatabase(builtDatabasePath("saint.db"));
    QMap<QString, QString> types;
    for (const QVariantList &row : queryRows(db, "PRAGMA table_info(jxsaint)"))
        types.insert(row[1].toString(), row[2].toString());
    QCOMPARE(types.value("galadaym"), QString("INTEGER"));
    QCOMPARE(types.value("galadayd"), QString("INTEGER"));
    QStringList columns;
    for (const QVariantList &row : queryRows(db, "PRAGMA table_info(jxsaint)"))
        columns.append(row[1].toString());
    // Month and day are the fourth and fifth columns, which saintsCoverTheListedCases reads as
    // s[3] and s[4].
    QCOMPARE(columns.indexOf("galadaym"), 3);
    QCOMPARE(columns.indexOf("galadayd"), 4);
    QVERIFY(columns.size() >= 12);
    QCOMPARE(queryRows(db, "PRAGMA table_info(jxsaintsame)").size(), 2);
}

void TestDataContent::saintsOfADay_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("19 March") << "3" << "19" << QStringList { "요셉" };
    QTest::newRow("5 July") << "7" << "5" << QStringList { "김대건 안드레아" };
    QTest::newRow("29 September") << "9" << "29" << QStringList { "미카엘", "가브리엘", "라파엘" };
    // A day with no saint gives an empty list, not an error.
    QTest::newRow("no saint") << "3" << "3" << QStringList {};
}

// The list's statement compares the columns with the month and day as decimal text.
void TestDataContent::saintsOfADay()
{
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QStringList, names);
    const QSqlDatabase db = openDatabase(builtDatabasePath("saint.db"));
    QStringList found;
    for (const QVariantList &row :
         queryRows(db, "SELECT * FROM jxsaint where galadaym = ? and galadayd = ?", { month, day }))
        found.append(row[1].toString());
    // Names are compared in the order the rows come back, so several saints on one day must be
    // stored in the listed order.
    QCOMPARE(found, names);
}

void TestDataContent::saintsCoverTheListedCases()
{
    const QSqlDatabase db = openDatabase(builtDatabasePath("saint.db"));
    const QList<QVariantList> saints = queryRows(db, "SELECT * FROM jxsaint");
    QSet<QString> kinds;
    QSet<int> days;
    int noSecondName = 0;
    int noYears = 0;
    int noStatus = 0;
    int paragraphs = 0;
    int quotations = 0;
    for (const QVariantList &s : saints) {
        QVERIFY(!s[1].toString().isEmpty());
        QVERIFY(s[3].toInt() >= 1 && s[3].toInt() <= 12 && s[4].toInt() >= 1 && s[4].toInt() <= 31);
        // Each feast day is folded into one key, month * 100 + day: 29 September gives 929.
        days.insert(s[3].toInt() * 100 + s[4].toInt());
        kinds.insert(s[8].toString());
        noSecondName += s[2].toString().isEmpty();
        noYears += s[10].toString().isEmpty();
        // The bool additions count saints with no second name, with no years, or with all three
        // status columns empty.
        noStatus += s[5].toString().isEmpty() && s[6].toString().isEmpty() && s[7].toString().isEmpty();
        const QString bio = s[11].toString();
        paragraphs += bio.contains('^');
        // The opening quote marker is three backslashes and a quote, and the closing one is a
        // quote and three backslashes; each biography must have as many of one as of the other.
        const int opened = bio.count("\\\\\\\"");
        QCOMPARE(bio.count("\"\\\\\\"), opened);
        quotations += opened;
        // Once the card's markers are replaced, no backslash is left to be shown.
        QString shown = bio;
        shown.replace("\\\\\\\"", "\"").replace("\"\\\\\\", "\"");
        QVERIFY2(!shown.contains('\\'), qPrintable(s[1].toString()));
    }
    QVERIFY(saints.size() >= 60);
    QCOMPARE(kinds, (QSet<QString> { "1", "2", "3", "4", "5", "6" }));
    // Fewer than 166 distinct days have a saint, so most days of the year have none.
    QVERIFY(days.size() < 366 - 200);
    QVERIFY(noSecondName > 0 && noYears > 0 && noStatus > 0 && paragraphs > 0 && quotations > 0);
    const QList<QVariantList> same = queryRows(
        db, "SELECT s.saintid FROM jxsaintsame s LEFT JOIN jxsaint j ON j.saintid = s.saintid "
            "WHERE j.saintid IS NULL");
    QVERIFY(same.isEmpty());
    // At least one saint must have more than one row in jxsaintsame.
    QVERIFY(queryValue(db, "SELECT MAX(c) FROM (SELECT COUNT(*) c FROM jxsaintsame GROUP BY saintid)").toInt() > 1);
}

void TestDataContent::prayerPagesHaveTheirForm_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("heading");
    // Headings of pages 1 to 23 in order; the two work prayers keep a leading space, which the
    // page's heading must also have.
    const QStringList headings { "성호경", "주님의 기도", "성모송", "영광송", "사도신경", "반성의 기도",
                                 "십계명", "고백기도", "통회기도", "신덕송", "망덕송", "애덕송", "봉헌기도",
                                 "삼종기도(연중)", "삼종기도(부활)", "묵주기도", "식사기도(식사전)",
                                 "식사기도(식사후)", " 노동기도(일을 시작하며)", " 노동기도(일을 마치고)",
                                 "생활기도(아침)", "생활기도(저녁)", "고해성사" };
    for (int n = 1; n <= headings.size(); ++n)
        QTest::newRow(qPrintable(QString::number(n))) << n << headings[n - 1];
    // No page 24 exists, so the 23 rows cover every page.
    QVERIFY(!QFile::exists(":/text/prayer_txt/24.html"));
}

void TestDataContent::prayerPagesHaveTheirForm()
{
    QFETCH(int, page);
    QFETCH(QString, heading);
    QFile file(QString(":/text/prayer_txt/%1.html").arg(page));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Every newline must be part of a CRLF pair.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    const QString text = QString::fromUtf8(bytes);
    // Re-encoding that gives back the same bytes shows the file is valid UTF-8.
    QCOMPARE(text.toUtf8(), bytes);
    QVERIFY(text.startsWith("<font size=4><b>" + heading + "</b></font>\r\n<br><br><br>\r\n"
                            "<font size=3 color=#333333>\r\n"));
    QVERIFY(text.endsWith("<br>\r\n</font>\r\n"));
    // Splitting on CRLF gives count + 1 parts: three header lines, the body, the closing font tag
    // and an empty tail; mid(3, count - 4) keeps just the body, so 10 CRLFs leave parts 3 to 8.
    const QStringList lines = text.split("\r\n").mid(3, text.count("\r\n") - 4);
    QVERIFY(!lines.isEmpty());
    for (const QString &line : lines)
        QVERIFY2(line.endsWith("<br>"), qPrintable(line));
    // Orange rubric text uses font size 2 on page 14 and size 3 on every other page.
    const QString rubric = QString("<font size=%1 color=#ff6600>").arg(page == 14 ? 2 : 3);
    QCOMPARE(text.count("color=#ff6600"), text.count(rubric));
    // Underlining appears on pages 4 and 5 and nowhere else.
    QCOMPARE(text.contains("<u>"), page == 4 || page == 5);
}

void TestDataContent::builtInDatabasesAreTheBuiltFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("bible") << "bible.db";
    QTest::newRow("gospel") << "gospel.db";
    QTest::newRow("org") << "org.db";
}

void TestDataContent::builtInDatabasesAreTheBuiltFiles()
{
    QFETCH(QString, name);
    QFile resource(":/db/data/" + name);
    QFile built(builtDatabasePath(name));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    QVERIFY(built.open(QIODevice::ReadOnly));
    const QByteArray bytes = resource.readAll();
    // Both files must be SQLite databases, and the resource must be byte-identical to the built
    // file.
    QVERIFY(bytes.startsWith("SQLite format 3"));
    QVERIFY(bytes == built.readAll());
}

void TestDataContent::generatorsAreReproducible_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("name");
    QTest::newRow("bible") << "build_bible.py" << "bible.db";
    QTest::newRow("gospel") << "build_gospel.py" << "gospel.db";
    QTest::newRow("directory") << "build_directory.py" << "org.db";
    QTest::newRow("saints") << "build_saints.py" << "saint.db";
}

void TestDataContent::generatorsAreReproducible()
{
    QFETCH(QString, tool);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString output = dir.filePath(name);
    QProcess python;
    // Each generator gets the data folder and an output path; the interpreter and the source
    // folder come from build-time macros.
    python.start(QStringLiteral(VELMORIN_PYTHON), { QStringLiteral(VELMORIN_SOURCE_DIR "/tools/") + tool,
                              QStringLiteral(VELMORIN_SOURCE_DIR "/data"), output });
    // Two minutes are allowed; a timeout or a non-zero exit fails the row.
    QVERIFY(python.waitForFinished(120000));
    QCOMPARE(python.exitCode(), 0);
    QFile again(output);
    QFile built(builtDatabasePath(name));
    QVERIFY(again.open(QIODevice::ReadOnly));
    QVERIFY(built.open(QIODevice::ReadOnly));
    // Byte equality with the built file shows that the generator gives the same output on every
    // run.
    QVERIFY(again.readAll() == built.readAll());
}

QTEST_GUILESS_MAIN(TestDataContent)
#include "tst_data_content.moc"
