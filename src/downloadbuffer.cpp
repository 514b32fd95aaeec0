/*
 * Runs one shared download into downloadBuffer. startBufferDownload() drops the previous download
 * and starts a new one, and HymnReadyRead() adds bytes only from the current reply. The caller's
 * finish slot calls finishBufferDownload(), which adds the last bytes and tells the slot whether
 * the reply is still current before the slot reads the buffer. abortPendingReplies() aborts every
 * reply in pendingReplies.
 */
#include "velmorin.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

QNetworkReply *Velmorin::startBufferDownload(const QUrl &url,
                                             void (Velmorin::*finishedSlot)(QNetworkReply *))
{
    // Forget the previous download before aborting it: its finishing slot then sees a
    // stale reply and leaves the buffer alone.
    if (QNetworkReply *previous = bufferReply.data()) {
        bufferReply.clear();
        previous->abort();
    }
    // The buffer starts empty for each download.
    downloadBuffer.clear();

    auto *manager = new QNetworkAccessManager(this);
    // Each download calls the finish slot passed in by its caller, so each caller handles its own
    // result.
    connect(manager, &QNetworkAccessManager::finished, this, finishedSlot);
    QNetworkReply *reply = manager->get(QNetworkRequest(url));
    bufferReply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &Velmorin::HymnReadyRead);
    return reply;
}

void Velmorin::HymnReadyRead()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    const QByteArray bytes = reply->readAll();
    if (reply == bufferReply)
        downloadBuffer.append(bytes);
}

bool Velmorin::finishBufferDownload(QNetworkReply *reply)
{
    // The finished reply is dropped from pendingReplies whether or not it is current.
    pendingReplies.removeAll(reply);
    const bool current = reply && reply == bufferReply;
    if (current) {
        // Bytes not yet read by HymnReadyRead() are added before the caller reads the buffer.
        downloadBuffer.append(reply->readAll());
        bufferReply.clear();
    }
    if (reply) {
        reply->manager()->deleteLater();
        reply->deleteLater();
    }
    return current;
}

void Velmorin::abortPendingReplies()
{
    const QList<QNetworkReply *> replies = pendingReplies;
    pendingReplies.clear();
    for (QNetworkReply *reply : replies) {
        // The mark is cleared before abort(), so the finish slot finds the reply stale.
        if (reply == bufferReply)
            bufferReply.clear();
        reply->abort();
    }
}
