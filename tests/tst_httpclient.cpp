/*
 * Exercises HttpClient against an HttpServer that serves configured routes on the loopback
 * address, and against a RefusingPort that refuses connections. Every client call, setHost
 * included, returns an id and ends with a requestFinished signal carrying that id and an error
 * flag. The tests collect these through QSignalSpy and finishes. They read bodies with readAll
 * inside or after readyRead, and read status codes from the HttpResponseHeader that readyRead and
 * responseHeaderReceived carry.
 */
#include "httpclient.h"
#include "httpserver.h"
#include "refusingport.h"

#include <QSignalSpy>
#include <QtTest>

// The numbered-request HTTP client against the local server.
class TestHttpClient : public QObject
{
    Q_OBJECT
private slots:
    void getDeliversBlocksAndFinishes();
    void statusOtherThan200IsNoFailure();
    void headGivesHeaderOnly();
    void abortEndsTheRequestAsFailed();
    void closedPortFails();
    void responseHeaderText();

private:
    // The two arguments of one requestFinished signal.
    struct Finish {
        int id;
        bool error;
    };
    static QList<Finish> finishes(const QSignalSpy &spy);
};

// Keeps the spy's emission order, so index 0 is the setHost finish and index 1 the first
// request's.
QList<TestHttpClient::Finish> TestHttpClient::finishes(const QSignalSpy &spy)
{
    QList<Finish> list;
    for (const QList<QVariant> &arguments : spy)
        list.append({arguments.at(0).toInt(), arguments.at(1).toBool()});
    return list;
}

void TestHttpClient::getDeliversBlocksAndFinishes()
{
    HttpServer server;
    HttpServer::Response response;
    for (int i = 0; i < 300; ++i)
        response.body += "<item>" + QByteArray::number(i) + "</item>\n";
    response.chunkSize = 700;
    response.paced = true;
    server.setRoute("/missa/iPhoneMissaList.asp", response);
    // Ceiling division. The body is 4990 bytes, so (4990 + 699) / 700 gives 8 pieces, the last one
    // short.
    const int pieces = (response.body.size() + response.chunkSize - 1) / response.chunkSize;

    HttpClient http;
    QByteArray received;
    int blocks = 0;
    // The next piece leaves the server only once the block before it is read.
    connect(&http, &HttpClient::readyRead, this, [&](const HttpResponseHeader &header) {
        QCOMPARE(header.statusCode(), 200);
        ++blocks;
        // Draining the buffer on every block lets received grow to the full body and leaves
        // bytesAvailable at zero at the end.
        received += http.readAll();
        server.sendNextPiece();
    });
    QSignalSpy finished(&http, &HttpClient::requestFinished);
    // setHost gets its own id and its own finish, so two finishes are awaited.
    const int hostId = http.setHost("127.0.0.1", server.port());
    const int getId = http.get("/missa/iPhoneMissaList.asp");
    QVERIFY(getId > hostId);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
    const QList<Finish> ends = finishes(finished);
    QCOMPARE(ends.at(0).id, hostId);
    QCOMPARE(ends.at(0).error, false);
    QCOMPARE(ends.at(1).id, getId);
    QCOMPARE(ends.at(1).error, false);
    QCOMPARE(received, response.body);
    // Each piece produces at least one readyRead; one piece may arrive in several blocks.
    QVERIFY(blocks >= pieces);
    QCOMPARE(http.bytesAvailable(), 0);
}

// A 404 status comes through the header with the error flag false, and its body is still readable.
void TestHttpClient::statusOtherThan200IsNoFailure()
{
    HttpServer server;
    server.setRoute("/missa/iPhoneMissaList.asp", "not here", 404);
    HttpClient http;
    QList<int> statuses;
    connect(&http, &HttpClient::readyRead, this,
            [&](const HttpResponseHeader &header) { statuses.append(header.statusCode()); });
    QSignalSpy finished(&http, &HttpClient::requestFinished);
    http.setHost("127.0.0.1", server.port());
    const int id = http.get("/missa/iPhoneMissaList.asp");
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(finishes(finished).at(1).id, id);
    QCOMPARE(finishes(finished).at(1).error, false);
    QVERIFY(!statuses.isEmpty());
    QCOMPARE(statuses.first(), 404);
    QCOMPARE(http.readAll(), QByteArray("not here"));
}

// A HEAD request yields one header with the route body's length of 300, and no readyRead at all.
void TestHttpClient::headGivesHeaderOnly()
{
    HttpServer server;
    server.setRoute("/sungga/mp3/007.mp3", QByteArray(300, 'x'));
    HttpClient http;
    QSignalSpy headers(&http, &HttpClient::responseHeaderReceived);
    QSignalSpy blocks(&http, &HttpClient::readyRead);
    QSignalSpy finished(&http, &HttpClient::requestFinished);
    http.setHost("127.0.0.1", server.port());
    http.head("/sungga/mp3/007.mp3");
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(headers.size(), 1);
    const auto header = headers.first().first().value<HttpResponseHeader>();
    QCOMPARE(header.statusCode(), 200);
    QCOMPARE(header.value("content-length"), QString("300"));
    QCOMPARE(blocks.size(), 0);
    QCOMPARE(server.requests().first().method, QByteArray("HEAD"));
}

// The first get is held open by a route that never answers. Waiting until the server has logged it
// makes abort hit a running request, and the second get is still queued at that point.
void TestHttpClient::abortEndsTheRequestAsFailed()
{
    HttpServer server;
    HttpServer::Response silent;
    silent.neverAnswer = true;
    server.setRoute("/slow", silent);
    HttpClient http;
    QSignalSpy finished(&http, &HttpClient::requestFinished);
    http.setHost("127.0.0.1", server.port());
    const int id = http.get("/slow");
    const int queued = http.get("/slow");
    QTRY_COMPARE(server.requests().size(), 1);
    http.abort();
    // Requests run in order: once a later one has ended, the dropped one can no longer start.
    server.setRoute("/after", "answered");
    const int after = http.get("/after");
    // Three finishes are expected: setHost, the aborted get with its error flag set, and the later
    // get. The queued get never finishes and never reaches the server.
    QTRY_COMPARE(finished.size(), 3);
    QCOMPARE(finishes(finished).at(1).id, id);
    QCOMPARE(finishes(finished).at(1).error, true);
    QCOMPARE(finishes(finished).at(2).id, after);
    QCOMPARE(finishes(finished).at(2).error, false);
    QCOMPARE(http.readAll(), QByteArray("answered"));
    QVERIFY(queued != id);
    const QList<HttpServer::Request> log = server.requests();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.at(0).path, QString("/slow"));
    QCOMPARE(log.at(1).path, QString("/after"));
}

// A refused connection ends the get with the error flag set.
void TestHttpClient::closedPortFails()
{
    const RefusingPort refusing;
    HttpClient http;
    QSignalSpy finished(&http, &HttpClient::requestFinished);
    http.setHost("127.0.0.1", refusing.port());
    const int id = http.get("/missa/iPhoneMissaList.asp");
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(finishes(finished).at(1).id, id);
    QCOMPARE(finishes(finished).at(1).error, true);
}

// The status line comes first, then each header in the order given, each ending in CRLF, then a
// blank line. Header look-up ignores case, and a default-constructed header is invalid.
void TestHttpClient::responseHeaderText()
{
    const HttpResponseHeader header(404, "Not Found",
                                    {{"Content-Type", "text/html"}, {"Content-Length", "8"}});
    QCOMPARE(header.toString(),
             QString("HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: 8\r\n\r\n"));
    QCOMPARE(header.value("CONTENT-TYPE"), QString("text/html"));
    QVERIFY(header.isValid());
    QVERIFY(!HttpResponseHeader().isValid());
}

QTEST_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
