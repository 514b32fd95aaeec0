/*
 * Builds a map search address; every trailing slash is dropped first, so "s//" and "s" both give
 * "s/?q=" plus the encoded text.
 */
#include "mapsearch.h"

namespace MapSearch {

QString address(const QUrl &service, const QString &text)
{
    QString base = service.toString(QUrl::FullyEncoded);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/?q=") + QString::fromLatin1(QUrl::toPercentEncoding(text));
}

}
