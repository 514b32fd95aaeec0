/*
 * Tests `MissaList`'s text helpers and its list reader without an application object. `rss` wraps
 * item markup in an RDF root. `read` goes through `MissaFixtures::readMassList`, which takes the
 * document as a list of blocks, reports each item as `title|link|description`, and sets a flag
 * telling whether reading ended without error. The data rows show the reader's rules: which
 * element fills the link, how channel text is handled, how text and CDATA pieces are joined, and
 * that an error keeps the items read before it.
 */
#include "missafixtures.h"
#include "missalist.h"

#include <QTest>

namespace {

QByteArray rss(const QByteArray &body)
{
    // Declares the `rdf` and `rss` prefixes so `rss:about` is valid. The undeclared-prefix row
    // shows that without the declaration reading fails.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
           "xmlns:rss=\"http://purl.org/rss/1.0/\">"
        + body + "</rdf:RDF>\n";
}

}

class TestMissaList : public QObject
{
    Q_OBJECT
private slots:
    void editedDescription_data();
    void editedDescription();
    void entryText();
    void dateText_data();
    void dateText();
    void linkDate_data();
    void linkDate();
    void read_data();
    void read();
    void itemCutAcrossBlocksIsBuiltOnce();
};

void TestMissaList::editedDescription_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("edited");

    // Per the rows, the weekday words are removed, a blank goes in after the fifth character, and
    // the result is padded with blanks to six characters. For example, "ab" becomes "ab" plus four
    // blanks, and the empty string becomes six blanks. A word outside that set, such as "Friday",
    // stays with its case.
    QTest::newRow("service form") << "2026년12월 14일 월요일" << "2026년 12월 14일 ";
    QTest::newRow("weekday without blank") << "2011년4월 27일수요일" << "2011년 4월 27일";
    QTest::newRow("every weekday word") << "12345화요일목요일금요일토요일일요일"
                                        << "12345 ";
    QTest::newRow("case kept") << "abcdeFriday" << "abcde Friday";
    QTest::newRow("empty") << "" << "      ";
    QTest::newRow("short") << "ab" << "ab    ";
    QTest::newRow("five") << "abcde" << "abcde ";
}

void TestMissaList::editedDescription()
{
    QFETCH(QString, description);
    QFETCH(QString, edited);
    QCOMPARE(MissaList::editedDescription(description), edited);
}

void TestMissaList::entryText()
{
    // The circle, a blank and the date, then a line break and three blanks before the title.
    QCOMPARE(MissaList::entryText("2026년 12월 14일 ", "대림 제3주간"),
             QString("○ 2026년 12월 14일 \n   대림 제3주간"));
}

void TestMissaList::dateText_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    // The year, month and day are written without leading zeros.
    QTest::newRow("no leading zeros") << QDate(2011, 4, 27) << "2011년 4월 27일";
    QTest::newRow("two-digit month") << QDate(2026, 12, 5) << "2026년 12월 5일";
    QTest::newRow("first day") << QDate(1998, 9, 1) << "1998년 9월 1일";
}

void TestMissaList::dateText()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(MissaList::dateText(date), text);
}

void TestMissaList::linkDate_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QDate>("date");
    // The date comes from a query part named exactly `goMonth` in `yyyy-MM-dd` form. The last
    // readable part wins, and with none the result is an invalid `QDate`.
    QTest::newRow("only part") << "iPhoneMissaView.asp?goMonth=2026-12-14" << QDate(2026, 12, 14);
    QTest::newRow("among parts") << "view.asp?a=1&goMonth=2027-01-02&&b" << QDate(2027, 1, 2);
    QTest::newRow("none") << "view.asp?day=2026-12-14" << QDate();
    QTest::newRow("no equals sign") << "view.asp?goMonth" << QDate();
    QTest::newRow("unreadable") << "view.asp?goMonth=2026-1-2" << QDate();
    QTest::newRow("case-sensitive") << "view.asp?gomonth=2026-12-14" << QDate();
    QTest::newRow("last readable wins") << "goMonth=2026-03-01&goMonth=2026-03-02&goMonth=x"
                                        << QDate(2026, 3, 2);
}

void TestMissaList::linkDate()
{
    QFETCH(QString, link);
    QFETCH(QDate, date);
    QCOMPARE(MissaList::linkDate(link), date);
}

void TestMissaList::read_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("ok");

    // An item's link is its `rss:about` attribute, and an item without a description gets an empty
    // third field.
    QTest::newRow("two items") << rss("<item rss:about=\"a?goMonth=2026-12-14\"><title>T1</title>"
                                      "<description>D1</description></item>\n"
                                      "<item rss:about=\"b\"><title>T2</title></item>")
                               << QStringList { "T1|a?goMonth=2026-12-14|D1", "T2|b|" } << true;
    QTest::newRow("link element replaces attribute")
        << rss("<item rss:about=\"a\"><link>b</link><title>T</title></item>")
        << QStringList { "T|b|" } << true;
    QTest::newRow("no link at all") << rss("<item><title>T</title></item>")
                                    << QStringList { "T||" } << true;
    QTest::newRow("other attribute name") << rss("<item about=\"a\"><title>T</title></item>")
                                          << QStringList { "T||" } << true;
    // The channel's title and description go to the first item only, so the second item has just
    // its link.
    QTest::newRow("channel text fills the first item only")
        << rss("<channel><title>C</title><description>CD</description></channel>"
               "<item rss:about=\"a\"></item><item rss:about=\"b\"></item>")
        << QStringList { "C|a|CD", "|b|" } << true;
    QTest::newRow("text of other elements ignored")
        << rss("<item><title>T</title><dc:date xmlns:dc=\"d\">x</dc:date></item>")
        << QStringList { "T||" } << true;
    // Text after `</title>` still lands in the title and replaces what it held, giving "U".
    QTest::newRow("text after an end tag goes to the element opened last")
        << rss("<item><title>T</title>U</item>") << QStringList { "U||" } << true;
    QTest::newRow("white space ignored") << rss("<item>\n  <title>T</title>\n  </item>")
                                         << QStringList { "T||" } << true;
    QTest::newRow("text then CDATA kept whole")
        << rss("<item><title>대림 <![CDATA[제3주간]]> 월요일</title></item>")
        << QStringList { "대림 제3주간 월요일||" } << true;
    // The pieces are joined as written, and the blank lines around the whole title are dropped.
    QTest::newRow("white space between pieces kept, around them not")
        << rss("<item><title>\n<![CDATA[A]]><![CDATA[ ]]><![CDATA[B]]>\n</title></item>")
        << QStringList { "A B||" } << true;
    QTest::newRow("entity inside text") << rss("<item><title>A &amp; B</title></item>")
                                        << QStringList { "A & B||" } << true;
    // The mismatched end tag ends reading with the flag false, but the item completed before it is
    // still returned.
    QTest::newRow("error keeps earlier items")
        << rss("<item><title>T</title></item><item><title>U</tilte></item>")
        << QStringList { "T||" } << false;
    QTest::newRow("undeclared prefix is an error")
        << QByteArray("<rdf><item rss:about=\"a\"><title>T</title></item></rdf>")
        << QStringList {} << false;
    // A document that simply stops is not an error, and the unfinished item is not returned.
    QTest::newRow("unfinished document is no error")
        << QByteArray("<rdf xmlns:rss=\"r\"><item rss:about=\"a\"><title>T</title></item><item>")
        << QStringList { "T|a|" } << true;
}

void TestMissaList::read()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, items);
    QFETCH(bool, ok);
    bool read = false;
    QCOMPARE(MissaFixtures::readMassList({ document }, &read), items);
    QCOMPARE(read, ok);
}

void TestMissaList::itemCutAcrossBlocksIsBuiltOnce()
{
    const QByteArray document =
        rss("<item rss:about=\"a\"><title>대림</title><description>D</description></item>");
    // The cut falls three characters into `</description>`, so the first block ends mid-tag. That
    // block alone yields no item, and both blocks yield the item exactly once.
    const qsizetype cut = document.indexOf("</description>") + 3;
    QVERIFY(MissaFixtures::readMassList({ document.left(cut) }).isEmpty());
    QCOMPARE(MissaFixtures::readMassList({ document.left(cut), document.mid(cut) }), QStringList { "대림|a|D" });
}

QTEST_APPLESS_MAIN(TestMissaList)
#include "tst_missalist.moc"
