/*
 * Decodes and parses the update information file. The text is split into lines and each line into
 * ';' fields. "mac" lines with at least six fields are releases; one is kept only if its version
 * is newer than the running one. "info" lines with at least three fields become the notice.
 */
#include "updateinfo.h"

#include "platform.h"

#include <QStringList>
#include <QTextCodec>
#include <QtDebug>

namespace {

int versionComponent(const QStringList &components, int index)
{
    // Missing components count as 0, and so do components that toInt cannot read.
    return index < components.size() ? components.at(index).toInt() : 0;
}

} // namespace

QString decodeUpdateInfo(const QByteArray &bytes)
{
    QTextCodec *codec = QTextCodec::codecForName("EUC-KR");
    if (!codec) {
        qWarning("EUC-KR text codec is not available");
        // An empty text parses into an UpdateInfo with no news, so the dialog stays hidden.
        return QString();
    }
    return codec->toUnicode(bytes);
}

bool isNewerVersion(const QString &version, const QString &currentVersion)
{
    const QStringList mine = currentVersion.split(QLatin1Char('.'));
    const QStringList theirs = version.split(QLatin1Char('.'));
    // "2.10" against "2.9.1" compares 2 = 2, then 10 > 9, so it is newer. "1.2" against "1.2.0" is
    // equal in all three components, so it is not newer.
    for (int i = 0; i < 3; ++i) {
        const int a = versionComponent(theirs, i);
        const int b = versionComponent(mine, i);
        if (a != b)
            return a > b;
    }
    return false;
}

UpdateInfo parseUpdateInfo(const QString &text, const QString &currentVersion)
{
    UpdateInfo info;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(';'));
        // Splitting an empty line still gives one empty field, so first() always has an element.
        const QString &kind = fields.first();
        if (kind == QLatin1String("mac") && fields.size() >= 6) {
            // A line that is not newer is skipped without clearing an earlier match, so an older
            // line after a newer one changes nothing.
            if (!isNewerVersion(fields.at(1), currentVersion))
                continue;
            info.updateFound = true;
            info.newVersion = fields.at(1);
            info.title = fields.at(2);
            info.description = fields.at(3);
            // An address that Platform::isWebAddress rejects is stored as empty.
            info.downloadUrl = Platform::isWebAddress(fields.at(4)) ? fields.at(4) : QString();
            info.extra = fields.at(5);
            info.currentVersion = currentVersion;
        } else if (kind == QLatin1String("info") && fields.size() >= 3) {
            // The notice is the second field as a coloured heading, followed by the third field as
            // its body.
            info.noticeHtml = QStringLiteral("<font color=#1874CD size=4>") + fields.at(1)
                + QStringLiteral("</font><br><br>") + fields.at(2);
        }
    }
    return info;
}
