#include "biblequeries.h"

#include <QSqlQuery>
#include <QTest>

// A small table bible with the columns and types of the built-in one.
class TestBibleQueries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void containsPattern_data();
    void containsPattern();
    void chapter_data();
    void chapter();
    void wordSearch_data();
    void wordSearch();

private:
    QSqlDatabase db;
};

void TestBibleQueries::initTestCase()
{
    db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
    db.setDatabaseName(":memory:");
    QVERIFY(db.open());
    QSqlQuery q(db);
    QVERIFY(q.exec("CREATE TABLE bible (bbl_chptTtl varchar(20), bbl_chptNum int, "
                   "bbl_verses varchar(10), bbl_content varchar(1500), gubun int)"));
    const QStringList rows {
        "창세기|1|1|태초에 하느님께서 하늘과 땅을 지으셨다|5",
        "창세기|1|2|땅은 아직 꼴을 갖추지 못하였다|5",
        "창세기|1|10|물이 모인 곳을 바다라, 마른 땅을 뭍이라 하셨다|5",
        "창세기|1|1|세상 창조|3",
        "창세기|2|1|하늘과 땅이 완성되었다|5",
        "탈출기|1|1|100% 믿는 자_들의 이야기|5",
        "탈출기|1|2|그는 It's 라고 말하였다|5",
        "탈출기|1|3|1000 믿는 자들 a\\b|5",
        "레위기|3|4|하늘과 바다|5",
    };
    q.prepare("INSERT INTO bible VALUES (?, ?, ?, ?, ?)");
    for (const QString &row : rows) {
        const QStringList c = row.split('|');
        q.addBindValue(c.at(0));
        q.addBindValue(c.at(1).toInt());
        q.addBindValue(c.at(2));
        q.addBindValue(c.at(3));
        q.addBindValue(c.at(4).toInt());
        QVERIFY(q.exec());
    }
}

void TestBibleQueries::cleanupTestCase()
{
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("fixture");
}

void TestBibleQueries::containsPattern_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("plain") << "하늘" << "%하늘%";
    QTest::newRow("percent") << "100%" << "%100\\%%";
    QTest::newRow("underscore") << "자_들" << "%자\\_들%";
    QTest::newRow("backslash") << "a\\b" << "%a\\\\b%";
    QTest::newRow("quote") << "It's" << "%It's%";
}

void TestBibleQueries::containsPattern()
{
    QFETCH(QString, word);
    QFETCH(QString, pattern);
    QCOMPARE(BibleQueries::containsPattern(word), pattern);
}

void TestBibleQueries::chapter_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("chapter");
    QTest::addColumn<QStringList>("verses");

    QTest::newRow("stored order") << "창세기" << "1" << QStringList { "1", "2", "10", "1" };
    QTest::newRow("second chapter") << "창세기" << "2" << QStringList { "1" };
    QTest::newRow("unknown title") << "없는책" << "1" << QStringList {};
    QTest::newRow("unknown chapter") << "창세기" << "99" << QStringList {};
    QTest::newRow("quote in title") << "창세기' OR '1'='1" << "1" << QStringList {};
    QTest::newRow("chapter not a number") << "창세기" << "1 OR 1=1" << QStringList {};
}

void TestBibleQueries::chapter()
{
    QFETCH(QString, title);
    QFETCH(QString, chapter);
    QFETCH(QStringList, verses);
    QSqlQuery q = BibleQueries::chapter(db, title, chapter);
    QVERIFY(q.isActive());
    QStringList got;
    while (q.next()) {
        QCOMPARE(q.value(0).toString(), title);
        QCOMPARE(q.value(1).toString(), chapter);
        got.append(q.value(2).toString());
    }
    QCOMPARE(got, verses);
}

void TestBibleQueries::wordSearch_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("hits");  // title:chapter:verse, in result order

    // Titles by code point, chapters as numbers, verse labels as text (10 before 2).
    QTest::newRow("order") << "땅" << QStringList { "창세기:1:1", "창세기:1:10", "창세기:1:2", "창세기:2:1" };
    QTest::newRow("headings too") << "세상"  << QStringList { "창세기:1:1" };
    QTest::newRow("verse text order") << "바다"
        << QStringList { "레위기:3:4", "창세기:1:10" };
    QTest::newRow("percent is literal") << "100%" << QStringList { "탈출기:1:1" };
    QTest::newRow("underscore is literal") << "자_들" << QStringList { "탈출기:1:1" };
    QTest::newRow("backslash is literal") << "a\\b" << QStringList { "탈출기:1:3" };
    QTest::newRow("apostrophe") << "It's" << QStringList { "탈출기:1:2" };
    QTest::newRow("lone percent") << "%" << QStringList { "탈출기:1:1" };
    QTest::newRow("no hit") << "없는말" << QStringList {};
}

void TestBibleQueries::wordSearch()
{
    QFETCH(QString, word);
    QFETCH(QStringList, hits);
    QSqlQuery q = BibleQueries::wordSearch(db, word);
    QVERIFY(q.isActive());
    QStringList got;
    while (q.next()) {
        QVERIFY(q.value(0).toString().contains(word));
        got.append(q.value(1).toString() + ':' + q.value(2).toString() + ':'
                   + q.value(3).toString());
        QCOMPARE(q.value(4).toInt() == 3, q.value(0).toString() == "세상 창조");
    }
    QCOMPARE(got, hits);
}

QTEST_GUILESS_MAIN(TestBibleQueries)
#include "tst_biblequeries.moc"
