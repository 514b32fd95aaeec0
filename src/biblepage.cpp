#include "biblepage.h"

namespace BiblePage {

namespace {

QString headingFragment(const QString &text)
{
    return QStringLiteral("<font color=#1874CD size=4>%1</font><br><br>").arg(text);
}

QString verseFragment(const BibleRow &row)
{
    return QStringLiteral("<font size=3><sup>%1</sup></font><font size=3>%2</font><br><br>")
        .arg(row.verse, row.content);
}

// The leading number of a verse label ("3-4" and "3(1)" give 3, no digits give 0).
int leadingNumber(const QString &label)
{
    int number = 0;
    for (const QChar c : label) {
        if (!c.isDigit())
            break;
        number = number * 10 + c.digitValue();
    }
    return number;
}

// The row of the verse a heading stands before: the verse of its label, else the first verse
// whose number is not lower ("2" stands before "2(1)"); -1 for the end of the page.
int verseRowFor(const QList<BibleRow> &rows, const BibleRow &heading)
{
    for (int r = 0; r < rows.size(); ++r) {
        if (rows.at(r).kind == Verse && rows.at(r).verse == heading.verse)
            return r;
    }
    const int number = leadingNumber(heading.verse);
    for (int r = 0; r < rows.size(); ++r) {
        if (rows.at(r).kind == Verse && leadingNumber(rows.at(r).verse) >= number)
            return r;
    }
    return -1;
}

}

QStringList fragments(const QList<BibleRow> &rows)
{
    QList<QStringList> before(rows.size());
    QStringList trailing;
    for (const BibleRow &row : rows) {
        if (row.kind != Heading)
            continue;
        const int target = verseRowFor(rows, row);
        (target < 0 ? trailing : before[target]).append(headingFragment(row.content));
    }

    QStringList page;
    for (int r = 0; r < rows.size(); ++r) {
        if (rows.at(r).kind != Verse)
            continue;
        page += before.at(r);
        page.append(verseFragment(rows.at(r)));
    }
    return page + trailing;
}

}
