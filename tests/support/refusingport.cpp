/*
 * Holds a loopback port by binding a socket without listening; failing to bind ends the test
 * program.
 */
#include "refusingport.h"

#include "httpserver.h"

RefusingPort::RefusingPort()
{
    if (!m_socket.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress))
        qFatal("No port on 127.0.0.1 can be held: %s", qPrintable(m_socket.errorString()));
}

QUrl RefusingPort::origin() const
{
    return HttpServer::localOrigin(port());
}
