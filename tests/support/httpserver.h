#ifndef HTTPSERVER_H
#define HTTPSERVER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 inside the test process.
class HttpServer : public QObject
{
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // When set, the body is written in pieces of this size: one every delayMs or, when
        // paced, the first at once and each further one at a call of sendNextPiece().
        int chunkSize = 0;
        int delayMs = 0;
        bool paced = false;
        // The request is read and never answered.
        bool neverAnswer = false;
    };
    // How the answer to a request ended.
    enum Ending {
        Open,      // still being written, or never answered
        Written,   // written whole, then the server closed the connection
        Abandoned, // the client closed the connection before the answer was written whole
    };
    struct Request {
        QByteArray method;
        QString path;   // percent-decoded, without the query
        QString query;  // percent-decoded
        Ending ending = Open;
    };

    explicit HttpServer(QObject *parent = nullptr);
    ~HttpServer() override;

    quint16 port() const;
    // "http://127.0.0.1:<port>"
    QUrl origin() const;
    static QUrl localOrigin(quint16 port);

    // A route is a decoded path, or a decoded path + "?" + query, which wins over the path alone.
    void setRoute(const QString &route, const Response &response);
    void setRoute(const QString &route, const QByteArray &body, int status = 200);
    void clearRoutes();

    QList<Request> requests() const { return m_requests; }
    // Requests for a path, only those whose answer ended so when an ending is given.
    int requestCount(const QString &path, std::optional<Ending> ending = std::nullopt) const;
    // The queries of the requests for a path, in the order they came.
    QStringList queries(const QString &path) const;
    void clearRequests();

    // Writes the next piece of every paced answer still under way.
    void sendNextPiece();

signals:
    void requestReceived(const HttpServer::Request &request);

private:
    struct Body {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
        int chunkSize;
    };

    void readRequest(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    void writeChunks(const Body &body, int delayMs);
    // Writes one piece of a body and gives what is left; the last piece ends the answer.
    QByteArray writePiece(const Body &body);
    void endAnswer(QTcpSocket *socket);

    QTcpServer *m_server;
    QHash<QString, Response> m_routes;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_pending;
    // The index in m_requests of the request each connection answers.
    QHash<QTcpSocket *, int> m_answering;
    QList<Body> m_paced;
};

#endif
