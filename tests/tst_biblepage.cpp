#include "biblepage.h"

#include <QTest>

// Rows are written "kind|verse|content"; page entries "H|text" or "V|label|text".
using Rows = QStringList;
using Page = QStringList;

namespace {

QList<BibleRow> parseRows(const Rows &rows)
{
    QList<BibleRow> result;
    for (const QString &row : rows) {
        const QStringList cells = row.split(u'|');
        result.append({ cells.at(1), cells.at(2), cells.at(0).toInt() });
    }
    return result;
}

QStringList expectedFragments(const Page &page)
{
    QStringList result;
    for (const QString &entry : page) {
        const QStringList cells = entry.split(u'|');
        if (cells.at(0) == u"H")
            result.append("<font color=#1874CD size=4>" + cells.at(1) + "</font><br><br>");
        else
            result.append("<font size=3><sup>" + cells.at(1) + "</sup></font><font size=3>"
                          + cells.at(2) + "</font><br><br>");
    }
    return result;
}

}

class TestBiblePage : public QObject
{
    Q_OBJECT
private slots:
    void fragments_data();
    void fragments();
};

void TestBiblePage::fragments_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Page>("page");

    QTest::newRow("stored order, headings on 1 and 5")
        << Rows { "5|1|태초에", "5|2|땅은", "5|3|빛이", "5|4|보시니", "5|5|낮과", "5|6|궁창",
                  "3|1|세상 창조", "3|5|첫째 날" }
        << Page { "H|세상 창조", "V|1|태초에", "V|2|땅은", "V|3|빛이", "V|4|보시니",
                  "H|첫째 날", "V|5|낮과", "V|6|궁창" };
    QTest::newRow("higher titles and stray kinds are not shown")
        << Rows { "1|1|제1부", "5|1|가", "2|1|첫 단락", "4|1|다른", "5|2|나", "3|2|소제목" }
        << Page { "V|1|가", "H|소제목", "V|2|나" };
    QTest::newRow("range and sub-number labels")
        << Rows { "5|1|가", "5|2-3|나", "5|4(1)|다", "3|2-3|묶음", "3|4(1)|갈래" }
        << Page { "V|1|가", "H|묶음", "V|2-3|나", "H|갈래", "V|4(1)|다" };
    QTest::newRow("heading stored among verses")
        << Rows { "5|1|가", "3|2|중간", "5|2|나", "5|3|다" }
        << Page { "V|1|가", "H|중간", "V|2|나", "V|3|다" };
    QTest::newRow("headings out of verse order, two on one verse")
        << Rows { "5|1|가", "5|2|나", "5|3|다", "3|3|셋", "3|1|하나", "3|1|하나 둘째" }
        << Page { "H|하나", "H|하나 둘째", "V|1|가", "V|2|나", "H|셋", "V|3|다" };
    QTest::newRow("skipped verse number")
        << Rows { "5|1|가", "5|2|나", "5|5|마", "3|4|빠진 절", "3|2|둘" }
        << Page { "V|1|가", "H|둘", "V|2|나", "H|빠진 절", "V|5|마" };
    QTest::newRow("heading on a verse stored in parts")
        << Rows { "5|1|가", "5|2(1)|나", "5|2(2)|다", "5|3-4|라", "3|2|둘", "3|3|셋" }
        << Page { "V|1|가", "H|둘", "V|2(1)|나", "V|2(2)|다", "H|셋", "V|3-4|라" };
    QTest::newRow("heading past the last verse")
        << Rows { "5|1|가", "3|9|끝" }
        << Page { "V|1|가", "H|끝" };
    QTest::newRow("markup characters and placeholders kept")
        << Rows { "5|1|%2 <b>굵게</b>", "3|1|%1" }
        << Page { "H|%1", "V|1|%2 <b>굵게</b>" };
    QTest::newRow("no rows") << Rows {} << Page {};
}

void TestBiblePage::fragments()
{
    QFETCH(Rows, rows);
    QFETCH(Page, page);
    QCOMPARE(BiblePage::fragments(parseRows(rows)), expectedFragments(page));
}

QTEST_GUILESS_MAIN(TestBiblePage)
#include "tst_biblepage.moc"
