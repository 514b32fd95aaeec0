/*
 * Runs HTTP requests one at a time on a QNetworkAccessManager. enqueue() numbers each request and
 * schedules startNext(), and m_running keeps a second request from starting while one runs. A host
 * request only stores m_host and m_port and finishes at once, so later GET and HEAD requests go to
 * that host. During a transfer, onMetaData() builds m_header, onReadyRead() adds to m_body, and
 * onFinished() decides whether the request failed. finishCurrent() then reports the id and
 * schedules the next request.
 */
#include "httpclient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

HttpResponseHeader::HttpResponseHeader(int statusCode, const QString &reasonPhrase,
                                       const QList<QPair<QByteArray, QByteArray>> &fields)
    : m_statusCode(statusCode), m_reasonPhrase(reasonPhrase), m_fields(fields)
{
}

QString HttpResponseHeader::value(const QString &key) const
{
    for (const auto &field : m_fields) {
        // Keys match without regard to case, and the first match is returned; an unknown key gives
        // an empty string.
        if (QString::fromLatin1(field.first).compare(key, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(field.second);
    }
    return QString();
}

QString HttpResponseHeader::toString() const
{
    // The line always says HTTP/1.1, for example "HTTP/1.1 404 Not Found" followed by CR LF.
    QString text = QStringLiteral("HTTP/1.1 %1 %2\r\n").arg(m_statusCode).arg(m_reasonPhrase);
    for (const auto &field : m_fields)
        text += QString::fromLatin1(field.first + ": " + field.second) + QStringLiteral("\r\n");
    return text + QStringLiteral("\r\n");
}

HttpClient::HttpClient(QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
}

HttpClient::~HttpClient()
{
    // The reply is disconnected first, so aborting it runs no slot on the client being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

int HttpClient::setHost(const QString &host, quint16 port)
{
    return enqueue(Kind::Host, host, port, QString());
}

int HttpClient::get(const QString &path)
{
    return enqueue(Kind::Get, QString(), 0, path);
}

int HttpClient::head(const QString &path)
{
    return enqueue(Kind::Head, QString(), 0, path);
}

void HttpClient::abort()
{
    // Queued requests are dropped without a requestFinished signal. The running one ends through
    // onFinished() with OperationCanceledError and is reported as failed.
    m_queue.clear();
    if (m_reply)
        m_reply->abort();
}

QByteArray HttpClient::readAll()
{
    QByteArray data;
    // The swap leaves m_body empty, so each call returns only the bytes received since the last
    // call.
    data.swap(m_body);
    return data;
}

int HttpClient::enqueue(Kind kind, const QString &host, quint16 port, const QString &path)
{
    // Ids start at 1 and go up by one for every request of any kind.
    const int id = ++m_lastId;
    m_queue.append({id, kind, host, port, path});
    if (!m_running)
        QTimer::singleShot(0, this, &HttpClient::startNext);
    return id;
}

void HttpClient::startNext()
{
    if (m_running || m_queue.isEmpty())
        return;
    const Request request = m_queue.takeFirst();
    m_running = true;
    m_currentId = request.id;
    if (request.kind == Kind::Host) {
        m_host = request.host;
        m_port = request.port;
        // A host step finishes inside startNext() and never fails.
        finishCurrent(false);
        return;
    }

    QUrl base;
    base.setScheme(QStringLiteral("http"));
    base.setHost(m_host);
    base.setPort(m_port);
    // An absolute path such as "/a/b.asp" replaces the base path and keeps the host and port.
    QNetworkRequest networkRequest(base.resolved(QUrl(request.path)));
    // Redirects are not followed, so a 3xx status reaches the caller as the response.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::ManualRedirectPolicy);
    // The header is reset so isValid() is false until this response's status arrives.
    m_header = HttpResponseHeader();
    m_body.clear();
    m_reply = request.kind == Kind::Get ? m_manager->get(networkRequest)
                                        : m_manager->head(networkRequest);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpClient::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpClient::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HttpClient::onFinished);
}

void HttpClient::onMetaData()
{
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Metadata without a status code yet is ignored.
    if (!status.isValid())
        return;
    m_header = HttpResponseHeader(
        status.toInt(),
        m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
        m_reply->rawHeaderPairs());
    emit responseHeaderReceived(m_header);
}

void HttpClient::onReadyRead()
{
    const QByteArray block = m_reply->readAll();
    if (block.isEmpty())
        return;
    m_body += block;
    emit readyRead(m_header);
}

void HttpClient::onFinished()
{
    // An HTTP status of any kind is a completed transfer; only transport
    // failures and aborts end a request as failed.
    const bool error = m_reply->error() == QNetworkReply::OperationCanceledError
        || (m_reply->error() != QNetworkReply::NoError && !m_header.isValid());
    if (!error)
        onReadyRead();
    m_reply->disconnect(this);
    // The reply is deleted later because this slot runs from its own finished signal.
    m_reply->deleteLater();
    m_reply = nullptr;
    finishCurrent(error);
}

void HttpClient::finishCurrent(bool error)
{
    // m_running is cleared before the signal, so a slot connected to it can queue and start a new
    // request.
    m_running = false;
    emit requestFinished(m_currentId, error);
    if (!m_queue.isEmpty())
        QTimer::singleShot(0, this, &HttpClient::startNext);
}
