#include "saintpictures.h"

#include "platform.h"

#include <QStringList>

namespace SaintPictures {

namespace {

// The value of a src token; empty when the token has no "=".
QString srcValue(const QString &token)
{
    const int first = token.indexOf(u'=');
    if (first < 0)
        return QString();
    const int second = token.indexOf(u'=', first + 1);
    QString value = token.mid(first + 1, second < 0 ? -1 : second - first - 1);
    value.remove(u'"');
    return value;
}

}

QList<QUrl> addresses(const QString &page)
{
    QList<QUrl> urls;
    // Lines with no text between two CR LF pairs are skipped.
    const QStringList lines = page.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        for (const QString &piece : line.split(u'<')) {
            if (!piece.contains(QLatin1String("IMG"), Qt::CaseInsensitive))
                continue;
            for (const QString &token : piece.split(u' ')) {
                if (!token.contains(QLatin1String("src"), Qt::CaseInsensitive))
                    continue;
                // "nophoto.png", a bare name, falls out with every other non-web address.
                const QUrl url = QUrl::fromEncoded(srcValue(token).toLatin1());
                if (Platform::isWebAddress(url.toString()))
                    urls.append(url);
            }
        }
    }
    return urls;
}

QString filePath(const QString &folder, int number)
{
    return folder + QStringLiteral("/image") + QString::number(number);
}

QString pictureHtml(const QString &path)
{
    // The path is escaped so that it cannot end the src attribute early.
    return QStringLiteral("<center><img src=\"%1\" width=320></center>").arg(path.toHtmlEscaped());
}

}
