/*
 * Fetches the update information file and turns it into an UpdateInfo or a failure reason. Only
 * one reply exists at a time. check and the destructor both drop the one still running.
 * replyFinished hands the reply off before reading it. A redirect is not followed, so it comes
 * back as a status other than 200 and counts as a failure.
 */
#include "updatechecker.h"

#include "serviceaddresses.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

UpdateChecker::UpdateChecker(QObject *parent)
    : QObject(parent)
    , manager(new QNetworkAccessManager(this))
{
}

UpdateChecker::~UpdateChecker()
{
    // Dropping here keeps a late reply from calling back into a destroyed checker.
    drop();
}

void UpdateChecker::check()
{
    drop();
    QNetworkRequest request(
        ServiceAddresses::url(ServiceAddresses::updateServer, QStringLiteral("/~korrandi/download.info")));
    // With the manual policy, a 3xx answer is not followed and ends up as a non-200 failure.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    reply = manager->get(request);
    connect(reply, &QNetworkReply::finished, this, &UpdateChecker::replyFinished);
}

// Aborts the running check without reporting it.
void UpdateChecker::drop()
{
    if (!reply)
        return;
    QNetworkReply *old = reply;
    reply = nullptr;
    // Disconnecting comes before abort, because abort emits finished, which would otherwise reach
    // replyFinished and report a failure.
    old->disconnect(this);
    old->abort();
    old->deleteLater();
}

void UpdateChecker::replyFinished()
{
    QNetworkReply *done = reply;
    // The member is cleared before anything else, so isRunning is false while the signals below
    // run. deleteLater keeps the reply readable until control returns to the event loop.
    reply = nullptr;
    done->deleteLater();

    const int status = done->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (done->error() != QNetworkReply::NoError || status != 200) {
        // A network error takes precedence in the reason. Without an error, a missing status reads
        // as 0 and gives "HTTP status 0".
        emit checkFailed(done->error() != QNetworkReply::NoError
                             ? done->errorString()
                             : QStringLiteral("HTTP status %1").arg(status));
        return;
    }
    emit infoReceived(parseUpdateInfo(decodeUpdateInfo(done->readAll()), QStringLiteral(VELMORIN_VERSION)));
}
