/*
 * Builds the HTML of a saint card. pieces puts names, feast day, status, region, years, the
 * same-name list and the biography into eight pieces. sameNameText and biography prepare two of
 * them.
 */
#include "saintcard.h"

namespace SaintCard {

QStringList pieces(const SaintRow &saint, const QString &sameNames)
{
    const QString br = QStringLiteral("<br>");
    return {
        QStringLiteral("<font color=#1874CD size=4><b>") + SaintList::names(saint)
                + QStringLiteral("</b></font><br><br><font color=#4D4D4D size=3>"),
        QStringLiteral(" ○ 축일 : %1월 %2일<br>").arg(saint.month, saint.day),
        QStringLiteral(" ○ 신분 : ") + SaintList::statusText(saint) + br,
        QStringLiteral(" ○ 활동지역 : ") + saint.region + br,
        QStringLiteral(" ○ 활동연도 : ") + saint.years + br,
        QStringLiteral(" ○ 같은이름 : ") + sameNames + br,
        QStringLiteral("<br> ") + biography(saint.biography) + br,
        QStringLiteral("<br></font>"),
    };
}

QString sameNameText(const QString &id, const QList<QPair<QString, QString>> &sameNameRows)
{
    QString text;
    // For example, id "12" with rows ("12","A"), ("3","B"), ("12","C") gives "A C ".
    for (const auto &row : sameNameRows) {
        if (row.first == id)
            text += row.second + u' ';
    }
    return text;
}

QString biography(const QString &text)
{
    QString html = text;
    html.replace(u'^', QStringLiteral("<br><br>"));
    // After the C++ escapes, the patterns are three backslashes then a quote here, and a quote
    // then three backslashes on the next line.
    html.replace(QStringLiteral("\\\\\\\""), QStringLiteral("<font color=blue>\""));
    html.replace(QStringLiteral("\"\\\\\\"), QStringLiteral("\"</font color=blue>"));
    return html;
}

}
