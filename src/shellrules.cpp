/*
 * Small start-up and quit rules that need no window. On day 16 or later, addMonths(1) moves the
 * range's end to the last day of the next month, and a December date rolls into January.
 */
#include "shellrules.h"

#include <QDir>

namespace ShellRules {

QString splashPicture(int second)
{
    // Seconds 0 to 59 map to pictures 1 to 3; for example, second 47 gives 47 % 3 + 1 = 3.
    return QStringLiteral(":/images/start-%1.png").arg(second % 3 + 1);
}

QDate dailyMissaMinimumDate()
{
    return QDate(1998, 9, 1);
}

QDate dailyMissaMaximumDate(const QDate &today)
{
    const QDate month = today.day() >= 16 ? today.addMonths(1) : today;
    return QDate(month.year(), month.month(), month.daysInMonth());
}

void purgeDownloadedPictures(const QString &folder)
{
    QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : files) {
        if (name.contains(QStringLiteral("image")))
            dir.remove(name);
    }
}

}
