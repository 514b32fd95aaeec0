/*
 * Checks HymnSheet::html, which turns one row of table gospel into the HTML shown with a hymn.
 * hymnRecord builds a record of string fields named c0, c1 and so on, set to NULL where the value
 * is null. sheet builds the expected markup from the number, title, lyrics, season, form, composer
 * and lyricist.
 */
#include "hymnsheet.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

namespace {

// A row of table gospel; a null QVariant stands for NULL.
QSqlRecord hymnRecord(const QVariantList &values)
{
    QSqlRecord record;
    for (int column = 0; column < values.size(); ++column) {
        QSqlField field(QStringLiteral("c%1").arg(column), QMetaType(QMetaType::QString));
        record.append(field);
        // A null QVariant sets the field to NULL rather than storing an empty value, so the NULL
        // case below is really tested.
        if (values.at(column).isNull())
            record.setNull(column);
        else
            record.setValue(column, values.at(column));
    }
    return record;
}

QString sheet(const QString &number, const QString &title, const QString &lyrics,
              const QString &season, const QString &form, const QString &composer,
              const QString &lyricist)
{
    // The markup is joined with + rather than arg, so % signs in the data cannot be replaced.
    return "<br><span align=left><font color=#1874CD size=4><b>" + number + ". " + title
        + "</b></font></span><br><br><font size=3 color=#333333>" + lyrics
        + "</font><font size=3 color=#555555><br>■ 전례 : " + season + " <br>■ 형식 : " + form
        + "<br>■ 작곡 : " + composer + " <br>■ 작사 : " + lyricist + "</font><br><br>";
}

}

class TestHymnSheet : public QObject
{
    Q_OBJECT
private slots:
    void html_data();
    void html();
};

void TestHymnSheet::html_data()
{
    QTest::addColumn<QVariantList>("row");
    QTest::addColumn<QString>("expected");

    // A NULL composer and lyricist become empty text, and the one slash in the lyrics becomes
    // <br><br>.
    QTest::newRow("NULL composer and lyricist")
        << QVariantList{ 7, "은총의 아침", "가톨릭 성가", "7", "연중", "합창", QVariant(),
                         QVariant(), "아침", "1998070007", "2004090007", "아침 해가/밝아 오네" }
        << sheet("7", "은총의 아침", "아침 해가<br><br>밝아 오네", "연중", "합창", "", "");
    // Texts such as %1 or %2 must come out literally; substituting them one after another with arg
    // would replace them.
    QTest::newRow("texts holding placeholders stay as they are")
        << QVariantList{ 12, "%2 노래", "가톨릭 성가", "12", "%1", "제창", "작곡 %3",
                         "%7 작사", "첫줄", "1998070012", "2004090012", "%4 한 줄/%1%2" }
        << sheet("12", "%2 노래", "%4 한 줄<br><br>%1%2", "%1", "제창", "작곡 %3", "%7 작사");
    // Each slash gives <br><br>: "/하나//둘/" has a leading, a doubled and a trailing slash, so it
    // gives four breaks around the words.
    QTest::newRow("every slash breaks, also at the ends")
        << QVariantList{ 450, "평화", "가톨릭 성가", "450", "성탄", "독창", "김작곡", "이작사",
                         "첫줄", "1998070450", QVariant(), "/하나//둘/" }
        << sheet("450", "평화", "<br><br>하나<br><br><br><br>둘<br><br>", "성탄", "독창",
                 "김작곡", "이작사");
}

void TestHymnSheet::html()
{
    QFETCH(QVariantList, row);
    QFETCH(QString, expected);
    QCOMPARE(HymnSheet::html(hymnRecord(row)), expected);
}

QTEST_APPLESS_MAIN(TestHymnSheet)
#include "tst_hymnsheet.moc"
