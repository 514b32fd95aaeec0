#ifndef CHANGELOG_H
#define CHANGELOG_H

#include <QString>

class QTextBrowser;
class QWidget;

// Opens a new tool window showing the change log as plain text. The window is
// deleted when it is closed, or with owner.
QTextBrowser *openChangeLog(QWidget *owner,
                            const QString &path = QStringLiteral(":/text/ChangeLog.txt"));

#endif // CHANGELOG_H
