#include "bibletitles.h"

#include <QTest>

class TestBibleTitles : public QObject
{
    Q_OBJECT
private slots:
    void titleKey_data();
    void titleKey();
    void chapterNumber_data();
    void chapterNumber();
};

void TestBibleTitles::titleKey_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");

    // Two-volume books: "기" goes only from names longer than three characters.
    QTest::newRow("samuel 1") << "사무엘기 상권" << "사무엘상";
    QTest::newRow("samuel 2") << "사무엘기 하권" << "사무엘하";
    QTest::newRow("kings 1") << "열왕기 상권" << "열왕기상";
    QTest::newRow("chronicles 2") << "역대기 하권" << "역대기하";
    QTest::newRow("maccabees 1") << "마카베오기 상권" << "마카베오상";
    QTest::newRow("maccabees 2") << "마카베오기 하권" << "마카베오하";
    QTest::newRow("volume without blank") << "사무엘기상권" << "사무엘상권";
    QTest::newRow("isaiah") << "이사야서" << "이사야";
    QTest::newRow("nehemiah") << "느헤미야기" << "느헤미야";
    QTest::newRow("romans") << "로마 신자들에게 보낸 서간" << "로마서";
    QTest::newRow("corinthians 1") << "코린토 신자들에게 보낸 첫째 서간" << "코린토1서";
    QTest::newRow("corinthians 2") << "코린토 신자들에게 보낸 둘째 서간" << "코린토2서";
    QTest::newRow("galatians") << "갈라티아 신자들에게 보낸 서간" << "갈라티아서";
    QTest::newRow("ephesians") << "에페소 신자들에게 보낸 서간" << "에페소서";
    QTest::newRow("philippians") << "필리피 신자들에게 보낸 서간" << "필리피서";
    QTest::newRow("colossians") << "콜로새 신자들에게 보낸 서간" << "콜로새서";
    QTest::newRow("thessalonians 1") << "테살로니카 신자들에게 보낸 첫째 서간" << "테살로니카1서";
    QTest::newRow("thessalonians 2") << "테살로니카 신자들에게 보낸 둘째 서간" << "테살로니카2서";
    QTest::newRow("timothy 1") << "티모테오에게 보낸 첫째 서간" << "티모테오1서";
    QTest::newRow("timothy 2") << "티모테오에게 보낸 둘째 서간" << "티모테오2서";
    QTest::newRow("titus") << "티토에게 보낸 서간" << "티토서";
    QTest::newRow("philemon") << "필레몬에게 보낸 서간" << "필레몬서";
    QTest::newRow("hebrews") << "히브리인들에게 보낸 서간" << "히브리서";
    QTest::newRow("james") << "야고보 서간" << "야고보서";
    QTest::newRow("peter 1") << "베드로의 첫째 서간" << "베드로1서";
    QTest::newRow("peter 2") << "베드로의 둘째 서간" << "베드로2서";
    QTest::newRow("john 1") << "요한의 첫째 서간" << "요한1서";
    QTest::newRow("john 2") << "요한의 둘째 서간" << "요한2서";
    QTest::newRow("john 3") << "요한의 셋째 서간" << "요한3서";
    QTest::newRow("jude") << "유다 서간" << "유다서";
    // Everything else: blanks go from labels longer than four characters.
    QTest::newRow("gospel of john") << "요한 복음서" << "요한복음서";
    QTest::newRow("matthew") << "마태오 복음서" << "마태오복음서";
    QTest::newRow("revelation") << "요한 묵시록" << "요한묵시록";
    QTest::newRow("genesis") << "창세기" << "창세기";
    QTest::newRow("jeremiah") << "예레미야서" << "예레미야서";
    QTest::newRow("short with blank") << "가 나" << "가 나";
    QTest::newRow("empty") << "" << "";
}

void TestBibleTitles::titleKey()
{
    QFETCH(QString, label);
    QFETCH(QString, title);
    QCOMPARE(BibleTitles::titleKey(label), title);
}

void TestBibleTitles::chapterNumber_data()
{
    QTest::addColumn<QString>("chapterLabel");
    QTest::addColumn<QString>("bookLabel");
    QTest::addColumn<QString>("number");

    QTest::newRow("first") << "제 1장" << "창세기" << "1";
    QTest::newRow("psalm 150") << "제 150장" << "시편" << "150";
    QTest::newRow("book label inside") << "창세기 제 7장" << "창세기" << "7";
    QTest::newRow("blanks everywhere") << " 제  12 장 " << "욥기" << "12";
    QTest::newRow("no book label") << "제 3장" << "" << "3";
    QTest::newRow("not a chapter label") << "서문" << "창세기" << "서문";
}

void TestBibleTitles::chapterNumber()
{
    QFETCH(QString, chapterLabel);
    QFETCH(QString, bookLabel);
    QFETCH(QString, number);
    QCOMPARE(BibleTitles::chapterNumber(chapterLabel, bookLabel), number);
}

QTEST_GUILESS_MAIN(TestBibleTitles)
#include "tst_bibletitles.moc"
