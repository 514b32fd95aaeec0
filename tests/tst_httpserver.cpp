/*
 * Exercises the local HTTP server and the dialog answerer that the other tests build on, using a
 * real QNetworkAccessManager and real modal Qt dialogs. Each server test registers a route with a
 * Response and fetches it. It then compares what the client received with the server's own request
 * log: method, decoded path, query, and how each request ended (Written, Open or Abandoned). A
 * paced response is released piece by piece through sendNextPiece, so the chunked test drives the
 * server from the client's readyRead. The answerer tests queue answers before any dialog opens and
 * then read back the dialogs it saw, in the order they appeared.
 */
#include "dialoganswerer.h"
#include "httpserver.h"

#include <QInputDialog>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

// The test support itself: the local HTTP server and the dialog answerer.
class TestHttpServer : public QObject
{
    Q_OBJECT
private slots:
    void chunkedBodyArrivesWhole();
    void headAnswersWithoutBody();
    void neverAnswerStaysPendingUntilAborted();
    void pathsAreDecodedAndQueriesRouted();
    void answererAnswersModalDialogs();
    void answererAnswersWhatAnAnswerOpens();

private:
    // One manager is shared by every test function; each reply is released with deleteLater once
    // checked.
    QNetworkAccessManager manager;
};

void TestHttpServer::chunkedBodyArrivesWhole()
{
    HttpServer server;
    HttpServer::Response response;
    for (int i = 0; i < 500; ++i)
        response.body += QByteArray::number(i) + "번째 줄\n";
    response.chunkSize = 1000;
    response.paced = true;
    server.setRoute("/missa/iPhoneMissaList.asp", response);
    // pieces is the ceiling of body size over chunk size: a 2500-byte body gives (2500 + 999) /
    // 1000 = 3.
    const int pieces = (response.body.size() + response.chunkSize - 1) / response.chunkSize;

    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(server.origin().toString()
                                                            + "/missa/iPhoneMissaList.asp")));
    int reads = 0;
    QByteArray received;
    // Each read lets the next piece go.
    connect(reply, &QNetworkReply::readyRead, this, [&] {
        ++reads;
        received += reply->readAll();
        // The next piece is released only after a read, so pieces cannot merge into a single read,
        // and the reads >= pieces check below relies on this.
        server.sendNextPiece();
    });
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    // Bytes that arrive together with the end of the reply may not have been read in the slot, so
    // a last readAll collects what remains before comparing.
    received += reply->readAll();
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(received, response.body);
    QVERIFY2(reads >= pieces, "every piece should arrive in a read of its own");
    // Written counts requests whose response was fully sent; exactly one shows the client needed a
    // single request for all pieces.
    QCOMPARE(server.requestCount("/missa/iPhoneMissaList.asp", HttpServer::Written), 1);
    reply->deleteLater();
}

void TestHttpServer::headAnswersWithoutBody()
{
    HttpServer server;
    // A plain byte array serves that body with status 200, so HEAD must report its length, 300,
    // while delivering no bytes.
    server.setRoute("/sungga/mp3/1.mp3", QByteArray(300, 'x'));
    QNetworkReply *reply = manager.head(QNetworkRequest(QUrl(server.origin().toString()
                                                             + "/sungga/mp3/1.mp3")));
    QTRY_VERIFY(reply->isFinished());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(reply->rawHeader("Content-Length"), QByteArray("300"));
    QVERIFY(reply->readAll().isEmpty());
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().method, QByteArray("HEAD"));
    reply->deleteLater();
}

void TestHttpServer::neverAnswerStaysPendingUntilAborted()
{
    HttpServer server;
    HttpServer::Response silent;
    // neverAnswer keeps the connection open without sending any response.
    silent.neverAnswer = true;
    server.setRoute("/slow", silent);
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(server.origin().toString() + "/slow")));
    QTRY_COMPARE(server.requestCount("/slow"), 1);
    // The pause gives the reply time to finish if the server had answered after all.
    QTest::qWait(200);
    QVERIFY(!reply->isFinished());
    QCOMPARE(server.requests().first().ending, HttpServer::Open);
    reply->abort();
    QVERIFY(reply->isFinished());
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    // The server notices the closed connection asynchronously, so the Abandoned count is polled
    // rather than read at once.
    QTRY_COMPARE(server.requestCount("/slow", HttpServer::Abandoned), 1);
    reply->deleteLater();
}

void TestHttpServer::pathsAreDecodedAndQueriesRouted()
{
    HttpServer server;
    // Routes are registered with decoded paths; the request below uses percent-escapes for the
    // non-ASCII part and the space.
    server.setRoute("/JXDATA/ORG/성지/First/a b.jpg", "picture");
    server.setRoute("/missa/iPhoneMissaView.asp", "any day");
    // A route with a query wins when the query matches exactly; any other query falls back to the
    // bare path's route, as the third fetch shows.
    server.setRoute("/missa/iPhoneMissaView.asp?goMonth=2026-12-14", "that day");

    const auto fetch = [&](const QString &pathAndQuery) {
        QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(server.origin().toString() + pathAndQuery)));
        // After 5 s qWaitFor returns false, and the "timed out" body then makes the comparison
        // fail with a readable value.
        const QByteArray body = QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000)
                ? reply->readAll() : QByteArray("timed out");
        reply->deleteLater();
        return body;
    };
    QCOMPARE(fetch("/JXDATA/ORG/%EC%84%B1%EC%A7%80/First/a%20b.jpg"), QByteArray("picture"));
    QCOMPARE(fetch("/missa/iPhoneMissaView.asp?goMonth=2026-12-14"), QByteArray("that day"));
    QCOMPARE(fetch("/missa/iPhoneMissaView.asp?goMonth=2026-12-15"), QByteArray("any day"));
    // A path with no route answers with the body "not found".
    QCOMPARE(fetch("/nowhere"), QByteArray("not found"));

    const QList<HttpServer::Request> log = server.requests();
    QCOMPARE(log.size(), 4);
    // The log keeps the decoded path, not the escaped one sent on the wire.
    QCOMPARE(log.at(0).path, QString("/JXDATA/ORG/성지/First/a b.jpg"));
    // The query is logged without its leading '?'.
    QCOMPARE(log.at(1).query, QString("goMonth=2026-12-14"));
    QCOMPARE(log.at(3).method, QByteArray("GET"));
}

void TestHttpServer::answererAnswersModalDialogs()
{
    DialogAnswerer answerer;
    // Answers are queued before any dialog opens, in the order the dialogs will appear.
    answerer.pressButton(QMessageBox::Yes);
    answerer.enterText("은총");
    QCOMPARE(QMessageBox::question(nullptr, "Remove", "Remove it?"), QMessageBox::Yes);
    bool ok = false;
    QCOMPARE(QInputDialog::getText(nullptr, "Search", "Word", QLineEdit::Normal, QString(), &ok),
             QString("은총"));
    QVERIFY(ok);
    // The box returns even though no answer is queued for it, and it is still recorded in seen.
    QMessageBox::warning(nullptr, "Error", "no answer queued");

    const QList<DialogAnswerer::Seen> seen = answerer.seen();
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.at(0).text, QString("Remove it?"));
    QCOMPARE(seen.at(1).kind, QString("QInputDialog"));
    QCOMPARE(seen.at(2).title, QString("Error"));
    // The icon is kept as an int, so it is compared with the enum converted to int.
    QCOMPARE(seen.at(2).icon, int(QMessageBox::Warning));
}

void TestHttpServer::answererAnswersWhatAnAnswerOpens()
{
    DialogAnswerer answerer;
    // Three answers are queued: the menu item, then the two boxes that choosing it opens.
    answerer.chooseMenuItem("Remove");
    answerer.pressButton(QMessageBox::Yes);
    answerer.pressButton(QMessageBox::Ok);
    QMenu menu;
    menu.addAction("Keep");
    menu.addSeparator();
    QAction *remove = menu.addAction("Remove");
    QStringList answers;
    // The action opens both boxes while menu.exec is still running, so the answerer must answer
    // dialogs opened as a result of its own earlier answer.
    connect(remove, &QAction::triggered, this, [&] {
        answers << QString::number(QMessageBox::question(nullptr, "Remove", "Sure?"));
        answers << QString::number(QMessageBox::information(nullptr, "Done", "Removed"));
    });
    QCOMPARE(menu.exec(QPoint(10, 10)), remove);
    QCOMPARE(answers, (QStringList { QString::number(QMessageBox::Yes), QString::number(QMessageBox::Ok) }));
    QCOMPARE(answerer.seen().size(), 3);
    // A separator is listed as an empty string among the menu items.
    QCOMPARE(answerer.seen().first().items, (QStringList { "Keep", QString(), "Remove" }));
    // No leftover answer means each queued answer was used exactly once.
    QCOMPARE(answerer.pendingAnswers(), 0);
}

QTEST_MAIN(TestHttpServer)
#include "tst_httpserver.moc"
