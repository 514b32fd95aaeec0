/*
 * Serves each connection on the loopback interface one request. readRequest gathers bytes until
 * the blank line ending the head, records the request in m_requests and passes it to answer, which
 * picks a route and writes head and body. m_answering ties each socket to its request's index, so
 * endAnswer can mark it Written and the disconnect handler can mark an unfinished one Abandoned. A
 * body with a chunk size goes out in pieces, either on a timer through writeChunks or, when paced,
 * one piece per sendNextPiece call from m_paced.
 */
#include "httpserver.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Any code outside the five listed gets the generic phrase "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

bool connected(const QTcpSocket *socket)
{
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

}

HttpServer::HttpServer(QObject *parent)
    : QObject(parent), m_server(new QTcpServer(this))
{
    // Port 0 lets the system pick a free port, read back by port(); a server that cannot listen
    // ends the test program.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        qFatal("The test server cannot listen on 127.0.0.1: %s",
               qPrintable(m_server->errorString()));
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
            // A connection that closes while its request is still Open, unanswered or partly
            // written, makes it Abandoned; one already Written keeps that ending.
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                const auto answering = m_answering.constFind(socket);
                if (answering != m_answering.cend()) {
                    Request &request = m_requests[*answering];
                    if (request.ending == Open)
                        request.ending = Abandoned;
                    m_answering.erase(answering);
                }
                m_pending.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

HttpServer::~HttpServer() = default;

quint16 HttpServer::port() const
{
    return m_server->serverPort();
}

QUrl HttpServer::origin() const
{
    return localOrigin(port());
}

QUrl HttpServer::localOrigin(quint16 port)
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
}

void HttpServer::setRoute(const QString &route, const Response &response)
{
    m_routes.insert(route, response);
}

void HttpServer::setRoute(const QString &route, const QByteArray &body, int status)
{
    Response response;
    response.status = status;
    response.body = body;
    setRoute(route, response);
}

void HttpServer::clearRoutes()
{
    m_routes.clear();
}

int HttpServer::requestCount(const QString &path, std::optional<Ending> ending) const
{
    int count = 0;
    for (const Request &request : m_requests)
        count += request.path == path && (!ending || request.ending == *ending) ? 1 : 0;
    return count;
}

QStringList HttpServer::queries(const QString &path) const
{
    QStringList list;
    for (const Request &request : m_requests) {
        if (request.path == path)
            list.append(request.query);
    }
    return list;
}

void HttpServer::clearRequests()
{
    m_requests.clear();
    // m_answering holds indexes into m_requests, so both are cleared together; a connection still
    // open across the clear then updates no ending.
    m_answering.clear();
}

void HttpServer::sendNextPiece()
{
    for (auto body = m_paced.begin(); body != m_paced.end();) {
        // A piece is written only while the socket is connected; an empty rest, after the last
        // piece or a lost connection, removes the body from the list.
        body->rest = connected(body->socket) ? writePiece(*body) : QByteArray();
        body = body->rest.isEmpty() ? m_paced.erase(body) : body + 1;
    }
}

void HttpServer::readRequest(QTcpSocket *socket)
{
    // Bytes may arrive in any split, so they gather per socket until the head's blank line
    // appears; anything after it stays buffered.
    QByteArray &buffer = m_pending[socket];
    buffer += socket->readAll();
    // Requests of the program carry no body: the head ends the request.
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QByteArray head = buffer.left(end);
    buffer.remove(0, end + 4);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    // A request line without both method and target drops the connection and records no Request.
    if (requestLine.size() < 2) {
        socket->disconnectFromHost();
        return;
    }
    const QByteArray target = requestLine.at(1);
    const int question = target.indexOf('?');
    Request request;
    request.method = requestLine.at(0);
    request.path = QUrl::fromPercentEncoding(question < 0 ? target : target.left(question));
    request.query = question < 0 ? QString() : QUrl::fromPercentEncoding(target.mid(question + 1));
    m_answering.insert(socket, m_requests.size());
    m_requests.append(request);
    emit requestReceived(request);
    answer(socket, request);
}

void HttpServer::answer(QTcpSocket *socket, const Request &request)
{
    // A route with the query wins, then the path alone, then a 404 with a short body.
    const QString full = request.query.isEmpty() ? request.path : request.path + '?' + request.query;
    Response response;
    if (m_routes.contains(full))
        response = m_routes.value(full);
    else if (m_routes.contains(request.path))
        response = m_routes.value(request.path);
    else
        response.status = 404, response.body = "not found";
    if (response.neverAnswer)
        return;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
            + reasonPhrase(response.status) + "\r\n";
    for (const auto &header : response.headers)
        head += header.first + ": " + header.second + "\r\n";
    // Content-Length is the full body's size even for HEAD, whose body is left out; Connection:
    // close lets each answer end with a disconnect.
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n"
            "Connection: close\r\n\r\n";
    socket->write(head);
    const QByteArray body = request.method == "HEAD" ? QByteArray() : response.body;
    if (response.chunkSize > 0 && !body.isEmpty()) {
        Body pieces { socket, body, response.chunkSize };
        if (!response.paced) {
            writeChunks(pieces, response.delayMs);
            return;
        }
        pieces.rest = writePiece(pieces);
        if (!pieces.rest.isEmpty())
            m_paced.append(pieces);
        return;
    }
    socket->write(body);
    endAnswer(socket);
}

void HttpServer::writeChunks(const Body &body, int delayMs)
{
    // Each timer writes one piece and schedules the rest; the captured Body's QPointer turns null
    // once the socket is deleted, which stops the chain.
    QTimer::singleShot(delayMs, this, [this, body, delayMs] {
        if (!connected(body.socket))
            return;
        const QByteArray rest = writePiece(body);
        if (!rest.isEmpty())
            writeChunks({ body.socket, rest, body.chunkSize }, delayMs);
    });
}

QByteArray HttpServer::writePiece(const Body &body)
{
    // Example: a rest of 10 bytes with chunkSize 4 writes 4 and returns 6, then 4 and returns 2,
    // then writes 2, ends the answer and returns empty.
    body.socket->write(body.rest.left(body.chunkSize));
    body.socket->flush();
    if (body.rest.size() > body.chunkSize)
        return body.rest.mid(body.chunkSize);
    endAnswer(body.socket);
    return QByteArray();
}

void HttpServer::endAnswer(QTcpSocket *socket)
{
    const auto answering = m_answering.constFind(socket);
    // Marking Written before disconnecting means the disconnect handler, which changes only Open,
    // leaves it Written.
    if (answering != m_answering.cend())
        m_requests[*answering].ending = Written;
    socket->disconnectFromHost();
}
