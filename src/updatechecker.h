#ifndef UPDATECHECKER_H
#define UPDATECHECKER_H

#include "updateinfo.h"

#include <QObject>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches the update information file from the update server and parses it.
// One check at a time: a new check aborts the one still running.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    explicit UpdateChecker(QObject *parent = nullptr);
    ~UpdateChecker() override;

    bool isRunning() const { return reply != nullptr; }

public slots:
    void check();

signals:
    // The file arrived with status 200; info may announce nothing (see UpdateInfo::hasNews).
    void infoReceived(const UpdateInfo &info);
    // No file: network error, or a status other than 200 (redirections are not followed).
    void checkFailed(const QString &reason);

private:
    void drop();
    void replyFinished();

    QNetworkAccessManager *manager;
    QNetworkReply *reply = nullptr;
};

#endif // UPDATECHECKER_H
