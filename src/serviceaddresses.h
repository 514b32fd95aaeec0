#ifndef SERVICEADDRESSES_H
#define SERVICEADDRESSES_H

#include <QString>
#include <QUrl>

// Every address outside the program, each a base URL with scheme, host and port.
namespace ServiceAddresses {

enum Kind {
    serviceMobileHost,
    serviceMusicHost,
    serviceInfoHost,
    serviceHomePage,
    updateServer,
    mapSearchService,
    broadcasterSite,
    conferenceSite,
    developerSite
};

QUrl base(Kind kind);
// The base followed by a path (and query) that starts with "/".
QUrl url(Kind kind, const QString &pathAndQuery);
void setBase(Kind kind, const QUrl &base);
// Points every web-service and update-server address at one scheme, host and port.
void setServiceOrigin(const QUrl &origin);
// Back to the built-in addresses (and the origin given at build time, if any).
void reset();

}

#endif
