#ifndef MAPSEARCH_H
#define MAPSEARCH_H

#include <QString>
#include <QUrl>

namespace MapSearch {

// The web map's search address for a text: the service's address, "/?q=", then the
// text's UTF-8 bytes percent-encoded as one query value (RFC 3986 unreserved kept).
QString address(const QUrl &service, const QString &text);

}

#endif // MAPSEARCH_H
