#ifndef REFUSINGPORT_H
#define REFUSINGPORT_H

#include <QTcpSocket>
#include <QUrl>

// A port on 127.0.0.1 that refuses connections for the object's lifetime: a socket bound
// to it, never listening, keeps any other socket from taking it.
class RefusingPort
{
public:
    RefusingPort();

    quint16 port() const { return m_socket.localPort(); }
    // "http://127.0.0.1:<port>"
    QUrl origin() const;

private:
    QTcpSocket m_socket;
};

#endif
