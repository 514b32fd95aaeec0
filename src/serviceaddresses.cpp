/*
 * Keeps one table of base URLs, keyed by Kind. defaults() builds it on first use, and a build-time
 * origin with a host moves the five service kinds onto that origin. setBase, setServiceOrigin and
 * reset change the same shared table, and base and url read it.
 */
#include "serviceaddresses.h"

#include <QHash>

namespace ServiceAddresses {

namespace {

// Only these five kinds follow an origin; the other four keep their own addresses.
const Kind serviceKinds[] = { serviceMobileHost, serviceMusicHost, serviceInfoHost,
                              serviceHomePage, updateServer };

void applyOrigin(QHash<int, QUrl> &bases, const QUrl &origin)
{
    for (Kind kind : serviceKinds) {
        QUrl &url = bases[kind];
        url.setScheme(origin.scheme());
        url.setHost(origin.host());
        // An origin with no port gets 443 for https and 80 for anything else.
        url.setPort(origin.port(origin.scheme() == QLatin1String("https") ? 443 : 80));
    }
}

QHash<int, QUrl> defaults()
{
    QHash<int, QUrl> bases {
        { serviceMobileHost, QUrl("http://m.tellavon.example:80") },
        { serviceMusicHost, QUrl("http://music.tellavon.example:80") },
        { serviceInfoHost, QUrl("http://info.tellavon.example:80") },
        { serviceHomePage, QUrl("http://www.tellavon.example:80") },
        { updateServer, QUrl("http://update.korrandi.example:80") },
        { mapSearchService, QUrl("https://maps.google.com:443") },
        { broadcasterSite, QUrl("http://www.dxr.example:80") },
        { conferenceSite, QUrl("http://www.mvrc.example:80") },
        { developerSite, QUrl("http://www.korrandi.example:80") },
    };
    const QUrl origin(QStringLiteral(VELMORIN_SERVICE_URL));
    if (!origin.host().isEmpty())
        applyOrigin(bases, origin);
    return bases;
}

QHash<int, QUrl> &bases()
{
    // The function-local static is built once, on the first call.
    static QHash<int, QUrl> table = defaults();
    return table;
}

}

QUrl base(Kind kind)
{
    // A kind missing from the table gives an empty QUrl.
    return bases().value(kind);
}

QUrl url(Kind kind, const QString &pathAndQuery)
{
    QString text = base(kind).toString();
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return QUrl(text + pathAndQuery);
}

void setBase(Kind kind, const QUrl &url)
{
    bases()[kind] = url;
}

void setServiceOrigin(const QUrl &origin)
{
    applyOrigin(bases(), origin);
}

void reset()
{
    bases() = defaults();
}

}
