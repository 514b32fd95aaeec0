/*
 * Table-driven check of BibleBooks::position: each database title maps to a testament, a tool box
 * page and a book row within it, and a misspelt title, a spaced book label or an empty string
 * yields an invalid position with -1 in every field.
 */
#include "biblebooks.h"

#include <QTest>

class TestBibleBooks : public QObject
{
    Q_OBJECT
private slots:
    void position_data();
    void position();
};

void TestBibleBooks::position_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("testament");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("bookRow");

    QTest::newRow("genesis") << "창세기" << 0 << 0 << 0;
    QTest::newRow("deuteronomy") << "신명기" << 0 << 0 << 4;
    QTest::newRow("1 samuel") << "사무엘상" << 0 << 1 << 3;
    QTest::newRow("2 maccabees") << "마카베오하" << 0 << 1 << 15;
    QTest::newRow("psalms") << "시편" << 0 << 2 << 1;
    QTest::newRow("sirach") << "집회서" << 0 << 2 << 6;
    QTest::newRow("isaiah") << "이사야" << 0 << 3 << 0;
    QTest::newRow("malachi") << "말라키서" << 0 << 3 << 17;
    QTest::newRow("matthew") << "마태오복음서" << 1 << 0 << 0;
    QTest::newRow("john") << "요한복음서" << 1 << 0 << 3;
    QTest::newRow("acts") << "사도행전" << 1 << 1 << 0;
    QTest::newRow("1 corinthians") << "코린토1서" << 1 << 2 << 1;
    QTest::newRow("jude") << "유다서" << 1 << 2 << 20;
    QTest::newRow("revelation") << "요한묵시록" << 1 << 3 << 0;
    QTest::newRow("misspelt heading title") << "예레미아서" << -1 << -1 << -1;
    QTest::newRow("book label, not a title") << "요한 묵시록" << -1 << -1 << -1;
    QTest::newRow("empty") << "" << -1 << -1 << -1;
}

void TestBibleBooks::position()
{
    QFETCH(QString, title);
    QFETCH(int, testament);
    QFETCH(int, page);
    QFETCH(int, bookRow);
    const BiblePosition p = BibleBooks::position(title);
    // Validity must agree with a non-negative expected testament, and an invalid position must
    // still carry -1 in all three fields.
    QCOMPARE(p.isValid(), testament >= 0);
    QCOMPARE(p.testament, testament);
    QCOMPARE(p.page, page);
    QCOMPARE(p.bookRow, bookRow);
}

// No widgets are needed, so the test runs under a GUI-less application.
QTEST_GUILESS_MAIN(TestBibleBooks)
#include "tst_biblebooks.moc"
