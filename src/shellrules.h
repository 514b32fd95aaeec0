#ifndef SHELLRULES_H
#define SHELLRULES_H

#include <QDate>
#include <QString>

// Small rules of the window's start-up and quit that need no window.
namespace ShellRules {

// ":/images/start-1.png" to "start-3.png", chosen by the second of the start time.
QString splashPicture(int second);

// The Daily Mass calendar's range: from 1 September 1998 to the end of this
// month, or of the next month from the 16th on.
QDate dailyMissaMinimumDate();
QDate dailyMissaMaximumDate(const QDate &today);

// Removes the downloaded pictures: every plain file of the folder whose name
// contains "image" (case-sensitive); hidden files and sub-folders stay.
void purgeDownloadedPictures(const QString &folder);

}

#endif // SHELLRULES_H
