/*
 * Data-driven tests for the two MassTimes text builders, which need no application object. block()
 * turns a list of (time, weekday code) pairs into an HTML block with one line per day. Codes 1 to
 * 7 run from Sunday to Saturday, and every time is followed by one blank, in the order given for
 * its day. A list with no code in that range yields an empty string. directions() leaves text
 * without markers untouched. It puts a bare break before each ■ and an indented break before each
 * ♣, ※ and [, once per occurrence.
 */
#include "masstimes.h"

#include <QTest>

// Registering the list type lets QList<MassTime> serve as a QTest data column.
Q_DECLARE_METATYPE(QList<MassTime>)

// The Mass-times block and the directions text of the directory pages.
class TestParishMassTimes : public QObject
{
    Q_OBJECT
private slots:
    void block_data();
    void block();
    void directions_data();
    void directions();
};

namespace {

// Builds the block expected for seven day strings, index 0 being Sunday and 6 Saturday. The
// separator before Wednesday has no blank after its break, unlike the others, and the comparison
// is exact, so this helper must keep that spacing.
QString expectedBlock(const QStringList &days)
{
    return QStringLiteral("■ 미사정보 <br> &nbsp;&nbsp;주일 : ") + days[0]
        + QStringLiteral("<br> &nbsp;&nbsp;월 : ") + days[1]
        + QStringLiteral("<br> &nbsp;&nbsp;화 : ") + days[2]
        + QStringLiteral("<br>&nbsp;&nbsp;수 : ") + days[3]
        + QStringLiteral("<br> &nbsp;&nbsp;목 : ") + days[4]
        + QStringLiteral("<br> &nbsp;&nbsp;금 : ") + days[5]
        + QStringLiteral("<br> &nbsp;&nbsp;토 : ") + days[6] + QStringLiteral("<br>");
}

}

void TestParishMassTimes::block_data()
{
    QTest::addColumn<QList<MassTime>>("masses");
    QTest::addColumn<QString>("expected");

    // An empty input gives a null string rather than a header with seven empty days.
    QTest::newRow("no rows") << QList<MassTime>() << QString();
    QTest::newRow("weekday code 0 only")
        << QList<MassTime>{ { "06:00", 0 }, { "19:30", 0 } } << QString();
    QTest::newRow("codes outside 1 to 7")
        << QList<MassTime>{ { "06:00", 8 }, { "07:00", -1 } } << QString();
    // Codes 1, 1, 3 trace to Sunday "07:00 10:30 " and Tuesday "06:30 ", with every other day
    // empty.
    QTest::newRow("two Sundays and a Tuesday")
        << QList<MassTime>{ { "07:00", 1 }, { "10:30", 1 }, { "06:30", 3 } }
        << expectedBlock({ "07:00 10:30 ", "", "06:30 ", "", "", "", "" });
    QTest::newRow("a single Saturday")
        << QList<MassTime>{ { "18:00", 7 } }
        << expectedBlock({ "", "", "", "", "", "", "18:00 " });
    // An empty time still gets its trailing blank, so Wednesday (code 4) holds a single " ".
    QTest::newRow("missing time adds a lone blank")
        << QList<MassTime>{ { "", 4 } } << expectedBlock({ "", "", "", " ", "", "", "" });
    // Duplicates are not merged, and the code-0 row is dropped while the other rows still produce
    // a block.
    QTest::newRow("same time twice is listed twice")
        << QList<MassTime>{ { "06:00", 2 }, { "06:00", 2 }, { "09:00", 0 } }
        << expectedBlock({ "", "06:00 06:00 ", "", "", "", "", "" });
    // The input runs Friday down to Sunday, but the output follows the day codes; within a day the
    // input order is kept.
    QTest::newRow("every day in the order given")
        << QList<MassTime>{ { "19:00", 6 }, { "06:00", 5 }, { "06:30", 4 }, { "07:00", 3 },
                            { "07:30", 2 }, { "11:00", 1 }, { "05:30", 7 } }
        << expectedBlock({ "11:00 ", "07:30 ", "07:00 ", "06:30 ", "06:00 ", "19:00 ",
                           "05:30 " });
    // The "%2" text passes through literally, so times are not substituted as format arguments.
    QTest::newRow("time holding a placeholder")
        << QList<MassTime>{ { "%2", 1 }, { "08:00", 2 } }
        << expectedBlock({ "%2 ", "08:00 ", "", "", "", "", "" });
}

void TestParishMassTimes::block()
{
    QFETCH(QList<MassTime>, masses);
    QFETCH(QString, expected);
    QCOMPARE(MassTimes::block(masses), expected);
}

void TestParishMassTimes::directions_data()
{
    QTest::addColumn<QString>("visit");
    QTest::addColumn<QString>("expected");

    // This prefix precedes ♣, ※ and [, while ■ only gets a bare "<br>".
    const QString indent = QStringLiteral("<br> &nbsp;&nbsp;&nbsp;");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no marker, HTML kept") << "버스 <b>12번</b> 하차" << "버스 <b>12번</b> 하차";
    // A ■ at the very start is still prefixed with a break.
    QTest::newRow("begins with a marker")
        << "■ 자가용 : 국도 ■ 대중교통 : 버스"
        << "<br>■ 자가용 : 국도 <br>■ 대중교통 : 버스";
    // An existing break before ■ is not detected, so the result holds two.
    QTest::newRow("break already there") << "<br>■ 주차" << "<br><br>■ 주차";
    QTest::newRow("club and note indented")
        << "길 ♣ 주차 ※ 연락" << "길 " + indent + "♣ 주차 " + indent + "※ 연락";
    QTest::newRow("every bracket")
        << "a[문의]b[안내" << "a" + indent + "[문의]b" + indent + "[안내";
    // Adjacent markers each get their own prefix, so four markers give four indents.
    QTest::newRow("each marker replaced once")
        << "♣♣※[" << indent + "♣" + indent + "♣" + indent + "※" + indent + "[";
    QTest::newRow("all markers")
        << "■ 길 ♣ 주차 ※ 단체 [문의]"
        << "<br>■ 길 " + indent + "♣ 주차 " + indent + "※ 단체 " + indent + "[문의]";
}

void TestParishMassTimes::directions()
{
    QFETCH(QString, visit);
    QFETCH(QString, expected);
    QCOMPARE(MassTimes::directions(visit), expected);
}

// No QApplication is created, since only string functions are exercised.
QTEST_APPLESS_MAIN(TestParishMassTimes)
#include "tst_parishmasstimes.moc"
