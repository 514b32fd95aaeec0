/*
 * Formats an organisation's Mass times and its directions text as HTML fragments for a directory
 * page.
 */
#include "masstimes.h"

#include <QStringList>

namespace MassTimes {

QString block(const QList<MassTime> &masses)
{
    QStringList days(7);
    bool any = false;
    for (const MassTime &mass : masses) {
        // Codes outside 1 to 7 are skipped; if none is left, the result is empty rather than seven
        // blank days.
        if (mass.weekcode < 1 || mass.weekcode > 7)
            continue;
        // Each time is followed by a blank, so two Sunday Masses "06:00" and "10:00" give "06:00
        // 10:00 ".
        days[mass.weekcode - 1] += mass.time + u' ';
        any = true;
    }
    if (!any)
        return QString();
    return QStringLiteral("■ 미사정보 <br> &nbsp;&nbsp;주일 : %1<br> &nbsp;&nbsp;월 : %2<br>"
                          " &nbsp;&nbsp;화 : %3<br>&nbsp;&nbsp;수 : %4<br> &nbsp;&nbsp;목 : %5<br>"
                          " &nbsp;&nbsp;금 : %6<br> &nbsp;&nbsp;토 : %7<br>")
        .arg(days[0], days[1], days[2], days[3], days[4], days[5], days[6]);
}

QString directions(const QString &visit)
{
    QString text = visit;
    // Each replacement text holds only its own marker, so every marker gets one break whatever the
    // order.
    text.replace(QStringLiteral("■"), QStringLiteral("<br>■"));
    text.replace(QStringLiteral("♣"), QStringLiteral("<br> &nbsp;&nbsp;&nbsp;♣"));
    text.replace(QStringLiteral("※"), QStringLiteral("<br> &nbsp;&nbsp;&nbsp;※"));
    text.replace(QStringLiteral("["), QStringLiteral("<br> &nbsp;&nbsp;&nbsp;["));
    return text;
}

}
