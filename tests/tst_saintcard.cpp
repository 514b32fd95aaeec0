/*
 * Checks how SaintCard turns a SaintRow into the HTML pieces of a saint card, builds the same-name
 * text from (id, name) rows, and rewrites biography markers into HTML. The card tests compare
 * every piece in order, so a change in the wording or spacing of any one piece fails the whole
 * list. sameNameText and biography run over the rows of their _data slots.
 */
#include "saintcard.h"

#include <QTest>

using SameNameRows = QList<QPair<QString, QString>>;
// Registers the (id, name) list so QTest can carry it as a data column.
Q_DECLARE_METATYPE(SameNameRows)

// The saint card's HTML pieces, same-name text and biography markers.
class TestSaintCard : public QObject
{
    Q_OBJECT
private slots:
    void cardWithSecondNameSameNamesAndMarkers();
    void cardWithoutSecondNameSameNamesOrYears();
    void insertedTextsStayAsTheyAre();
    void sameNameText_data();
    void sameNameText();
    void biography_data();
    void biography();
};

void TestSaintCard::cardWithSecondNameSameNamesAndMarkers()
{
    // The fields run id, name, second name, month, day, three statuses, kind, region, years and
    // biography. The biography holds one ^ break and one quotation, opened by three backslashes
    // and a double quote and closed by the reverse.
    const SaintRow saint { "128", "세례자 요한", "Ioannes", "6", "24", "예언자", "선구자", "순교자",
                           "1", "유다 광야", "1세기",
                           "회개를 선포하였다.^\\\\\\\"그분은 커지셔야 한다.\"\\\\\\" };
    // Kind 1 puts its word before the name, and the second name follows in parentheses. The
    // same-name text passed in appears unchanged in its piece.
    const QStringList expected {
        "<font color=#1874CD size=4><b>성 세례자 요한 (Ioannes)</b></font>"
        "<br><br><font color=#4D4D4D size=3>",
        " ○ 축일 : 6월 24일<br>",
        " ○ 신분 : 예언자 선구자 순교자<br>",
        " ○ 활동지역 : 유다 광야<br>",
        " ○ 활동연도 : 1세기<br>",
        " ○ 같은이름 : 요한 (사도) 요한 보스코 <br>",
        "<br> 회개를 선포하였다.<br><br><font color=blue>\"그분은 커지셔야 한다.\""
        "</font color=blue><br>",
        "<br></font>",
    };
    QCOMPARE(SaintCard::pieces(saint, "요한 (사도) 요한 보스코 "), expected);
}

void TestSaintCard::cardWithoutSecondNameSameNamesOrYears()
{
    // Kind 8 has no word, so the heading starts with a bare space. The two empty statuses still
    // leave their separating spaces. Empty years and an empty same-name text give empty values.
    const SaintRow saint { "182", "무명 순교자", "", "9", "20", "순교자", "", "", "8", "한국", "",
                           "이름이 전하지 않는다." };
    const QStringList expected {
        "<font color=#1874CD size=4><b> 무명 순교자</b></font><br><br><font color=#4D4D4D size=3>",
        " ○ 축일 : 9월 20일<br>",
        " ○ 신분 : 순교자  <br>",
        " ○ 활동지역 : 한국<br>",
        " ○ 활동연도 : <br>",
        " ○ 같은이름 : <br>",
        "<br> 이름이 전하지 않는다.<br>",
        "<br></font>",
    };
    QCOMPARE(SaintCard::pieces(saint, QString()), expected);
}

void TestSaintCard::insertedTextsStayAsTheyAre()
{
    // Several fields hold %N markers. The expected pieces show each value put in literally, so no
    // marker is filled by a later field.
    const SaintRow saint { "1", "%2", "", "%2", "7", "%1", "%3", "x", "2", "%1", "", "%1" };
    const QStringList pieces = SaintCard::pieces(saint, "%1 ");
    // Only the bold heading text is compared: kind 2 gives its word, then the name.
    QCOMPARE(pieces.at(0).section("<b>", 1).section("</b>", 0, 0), "성녀 %2");
    QCOMPARE(pieces.at(1), " ○ 축일 : %2월 7일<br>");
    QCOMPARE(pieces.at(2), " ○ 신분 : %1 %3 x<br>");
    QCOMPARE(pieces.at(5), " ○ 같은이름 : %1 <br>");
    QCOMPARE(pieces.at(6), "<br> %1<br>");
}

void TestSaintCard::sameNameText_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<SameNameRows>("rows");
    QTest::addColumn<QString>("text");
    // Id 128 appears twice, next to 12 and 1280. A match must therefore be on the whole id and
    // must keep table order.
    const SameNameRows rows { { "128", "요한 (사도)" }, { "180", "세례자 요한" },
                              { "12", "열둘" }, { "128", "요한 보스코" }, { "1280", "다른" } };
    QTest::newRow("none") << "7" << rows << "";
    // Each matched name is followed by one space. No match, or an empty table, gives an empty
    // string.
    QTest::newRow("one") << "180" << rows << "세례자 요한 ";
    QTest::newRow("several in row order") << "128" << rows << "요한 (사도) 요한 보스코 ";
    QTest::newRow("exact id") << "12" << rows << "열둘 ";
    QTest::newRow("empty table") << "128" << SameNameRows() << "";
}

void TestSaintCard::sameNameText()
{
    QFETCH(QString, id);
    QFETCH(SameNameRows, rows);
    QFETCH(QString, text);
    QCOMPARE(SaintCard::sameNameText(id, rows), text);
}

void TestSaintCard::biography_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::newRow("plain") << "평범한 글." << "평범한 글.";
    // Each ^ becomes two <br>, so ^^ gives four.
    QTest::newRow("paragraphs") << "가^나^^다" << "가<br><br>나<br><br><br><br>다";
    // In C++ source each backslash is escaped. The text itself holds three backslashes before the
    // opening quote and three after the closing one. The quotes stay inside the blue font.
    QTest::newRow("quotation") << "말하기를 \\\\\\\"기도하라.\"\\\\\\ 하였다"
                               << "말하기를 <font color=blue>\"기도하라.\"</font color=blue> 하였다";
    QTest::newRow("two quotations")
            << "\\\\\\\"가\"\\\\\\^\\\\\\\"나\"\\\\\\"
            << "<font color=blue>\"가\"</font color=blue><br><br><font color=blue>\"나\"</font color=blue>";
    // Quotes without the backslash markers are left as they are.
    QTest::newRow("plain quotes stay") << "\"인용\"" << "\"인용\"";
    // Two backslashes do not form a marker, so the text comes back unchanged.
    QTest::newRow("two backslashes") << "\\\\\"가\"\\\\" << "\\\\\"가\"\\\\";
}

void TestSaintCard::biography()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(SaintCard::biography(text), html);
}

QTEST_GUILESS_MAIN(TestSaintCard)
#include "tst_saintcard.moc"
