/*
 * Tests `MissaPage`'s static helpers for reading a day's page. `replaceMarkers` turns the page's
 * markers into HTML. `readLine` sorts a line as title, content or dropped, and updates the
 * `inContent` flag its caller keeps between lines. `takeLines` splits arriving blocks into whole
 * lines and keeps the unfinished tail in the caller's buffer. The tests feed lines and blocks in
 * order, just as a download would.
 */
#include "missapage.h"

#include <QTest>

// Lets `QList<QByteArray>` serve as a data column.
Q_DECLARE_METATYPE(QList<QByteArray>)

class TestMissaPage : public QObject
{
    Q_OBJECT
private slots:
    void replaceMarkers_data();
    void replaceMarkers();
    void readLines_data();
    void readLines();
    void takeLines_data();
    void takeLines();
};

void TestMissaPage::replaceMarkers_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("html");
    // `^` becomes a line break, braces become escaped angle brackets, and `$%…%$` becomes bold
    // black size-4 text. A lone `%` or `$` is left alone.
    QTest::newRow("line break") << QByteArray("a^b^") << QByteArray("a<br>b<br>");
    QTest::newRow("braces shown as text") << QByteArray("{b}") << QByteArray("&lt;b&gt;");
    QTest::newRow("emphasis") << QByteArray("$%A%$") << QByteArray("<font color=black size=4><b>A</b></font>");
    QTest::newRow("lone signs stay") << QByteArray("100% $5") << QByteArray("100% $5");
    QTest::newRow("none") << QByteArray("plain") << QByteArray("plain");
}

void TestMissaPage::replaceMarkers()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, html);
    QCOMPARE(MissaPage::replaceMarkers(line), html);
}

// Each line read in turn: "T:" title, "C:" content, "-" dropped.
void TestMissaPage::readLines_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QStringList>("read");

    // Content starts at `<content><![CDATA[` and runs until `<pubDate>`. Its closing
    // `]]></content>` and trailing line breaks are stripped, and the title's CDATA and markers are
    // handled the same way.
    QTest::newRow("whole document")
        << QList<QByteArray> { "<rss>", "<title><![CDATA[T^]]></title>", "<description>d",
                               "<content><![CDATA[a^", "b", "c<br><br><br>]]></content>", "d",
                               "<pubDate>x</pubDate>", "e" }
        << QStringList { "-", "T:T<br>", "-", "C:a<br>", "C:b", "C:c", "C:d", "-", "-" };
    QTest::newRow("title and description inside content")
        << QList<QByteArray> { "<content><![CDATA[a", "x<title>T</title>", "<description>", "b" }
        << QStringList { "C:a", "T:x<title>T</title>", "-", "C:b" };
    // With both tags on one line, the title wins, and the text before `<title>` stays in it.
    QTest::newRow("title wins over content on one line")
        << QList<QByteArray> { "<content><title><![CDATA[T]]></title>" }
        << QStringList { "T:<content>T" };
    QTest::newRow("nothing before content") << QList<QByteArray> { "a", "" }
                                           << QStringList { "-", "-" };
    // After `<pubDate>`, lines are dropped until content starts again. Without CDATA, the tag text
    // stays in the line.
    QTest::newRow("content starts again after pubDate")
        << QList<QByteArray> { "<content><![CDATA[a", "<pubDate>", "b", "<content>c" }
        << QStringList { "C:a", "-", "-", "C:<content>c" };
}

void TestMissaPage::readLines()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QStringList, read);
    // Starts outside content, and `readLine` moves it as lines are read.
    bool inContent = false;
    QStringList got;
    for (const QByteArray &line : lines) {
        const MissaPage::Line result = MissaPage::readLine(line, inContent);
        switch (result.kind) {
        case MissaPage::Line::Title: got.append("T:" + QString::fromLatin1(result.text)); break;
        case MissaPage::Line::Content: got.append("C:" + QString::fromLatin1(result.text)); break;
        case MissaPage::Line::Dropped: got.append("-"); break;
        }
    }
    QCOMPARE(got, read);
}

void TestMissaPage::takeLines_data()
{
    QTest::addColumn<QList<QByteArray>>("blocks");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QByteArray>("rest");

    // `partial` ends holding the text after the last line break. A cut marker or tag is joined
    // whole, empty lines are kept, and a carriage return stays part of its line.
    QTest::newRow("whole lines") << QList<QByteArray> { "a\nb\n" }
                                 << QList<QByteArray> { "a", "b" } << QByteArray();
    QTest::newRow("marker cut in two") << QList<QByteArray> { "a$", "%b\n" }
                                       << QList<QByteArray> { "a$%b" } << QByteArray();
    QTest::newRow("line over three blocks") << QList<QByteArray> { "<con", "ten", "t>x\ny" }
                                            << QList<QByteArray> { "<content>x" } << QByteArray("y");
    QTest::newRow("empty lines kept") << QList<QByteArray> { "\n", "\na" }
                                      << QList<QByteArray> { "", "" } << QByteArray("a");
    QTest::newRow("carriage return stays") << QList<QByteArray> { "a\r", "\n" }
                                           << QList<QByteArray> { "a\r" } << QByteArray();
}

void TestMissaPage::takeLines()
{
    QFETCH(QList<QByteArray>, blocks);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QByteArray, rest);
    // Carries an unfinished line from one block to the next.
    QByteArray partial;
    QList<QByteArray> got;
    for (const QByteArray &block : blocks)
        got += MissaPage::takeLines(partial, block);
    QCOMPARE(got, lines);
    QCOMPARE(partial, rest);
}

QTEST_APPLESS_MAIN(TestMissaPage)
#include "tst_missapage.moc"
