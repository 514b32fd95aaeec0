#ifndef HTTPCLIENT_H
#define HTTPCLIENT_H

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Status line and header fields of one HTTP response.
class HttpResponseHeader
{
public:
    HttpResponseHeader() = default;
    HttpResponseHeader(int statusCode, const QString &reasonPhrase,
                       const QList<QPair<QByteArray, QByteArray>> &fields);

    bool isValid() const { return m_statusCode > 0; }
    int statusCode() const { return m_statusCode; }
    QString reasonPhrase() const { return m_reasonPhrase; }
    QString value(const QString &key) const;
    // The status line and the header fields, each line ended by CR LF, then an empty line.
    QString toString() const;

private:
    int m_statusCode = 0;
    QString m_reasonPhrase;
    QList<QPair<QByteArray, QByteArray>> m_fields;
};

Q_DECLARE_METATYPE(HttpResponseHeader)

// A small HTTP client with numbered requests run one after the other: the host is
// set as a request of its own, the body stays in the client until it is read.
class HttpClient : public QObject
{
    Q_OBJECT

public:
    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    int setHost(const QString &host, quint16 port = 80);
    int get(const QString &path);
    int head(const QString &path);
    // Ends the running request as failed and drops the queued ones.
    void abort();

    qint64 bytesAvailable() const { return m_body.size(); }
    QByteArray readAll();

signals:
    void responseHeaderReceived(const HttpResponseHeader &header);
    void readyRead(const HttpResponseHeader &header);
    void requestFinished(int id, bool error);

private:
    enum class Kind { Host, Get, Head };
    struct Request {
        int id;
        Kind kind;
        QString host;
        quint16 port;
        QString path;
    };

    int enqueue(Kind kind, const QString &host, quint16 port, const QString &path);
    void startNext();
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void finishCurrent(bool error);

    QNetworkAccessManager *m_manager;
    QList<Request> m_queue;
    QPointer<QNetworkReply> m_reply;
    int m_currentId = 0;
    int m_lastId = 0;
    bool m_running = false;
    QString m_host;
    quint16 m_port = 80;
    HttpResponseHeader m_header;
    QByteArray m_body;
};

#endif // HTTPCLIENT_H
