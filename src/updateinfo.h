#ifndef UPDATEINFO_H
#define UPDATEINFO_H

#include <QByteArray>
#include <QMetaType>
#include <QString>

// What the update information file announces: the newest release and a notice.
struct UpdateInfo
{
    bool updateFound = false;
    QString title;
    QString description;
    QString currentVersion;
    QString newVersion;
    QString downloadUrl; // empty unless the file gave an http or https address
    QString extra;
    QString noticeHtml;

    // True when there is something to show: a newer release or a notice.
    bool hasNews() const { return updateFound || !noticeHtml.isEmpty(); }
};

Q_DECLARE_METATYPE(UpdateInfo)

// The file's bytes decoded as a whole from EUC-KR.
QString decodeUpdateInfo(const QByteArray &bytes);

// True when the first of the three numeric components that differ is greater in version.
// Missing components and components that are not decimal numbers count as 0.
bool isNewerVersion(const QString &version, const QString &currentVersion);

// Reads the "mac" release lines and "info" notice lines; the last qualifying line of each wins.
UpdateInfo parseUpdateInfo(const QString &text, const QString &currentVersion);

#endif // UPDATEINFO_H
