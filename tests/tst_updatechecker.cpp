/*
 * Drives UpdateChecker against a local HttpServer, whose origin init() installs as the update
 * server base, and checks what the checker emits, what the dialog shows and which requests reached
 * the server. Each test sets a route for the info path, then run() starts a check and waits until
 * infoReceived or checkFailed has fired, collecting both spies' arguments into an Outcome. A fresh
 * IsolatedEnvironment and server are created before each test and deleted after it, server first.
 * Cases cover a newer release, answers without one, HTTP failures, a refused connection and a
 * second check replacing a pending one.
 */
#include "httpserver.h"
#include "refusingport.h"
#include "serviceaddresses.h"
#include "softwareupdatedialog.h"
#include "testenvironment.h"
#include "updatechecker.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Path on the test server that every check is expected to request; each test routes its answer
// here.
const QString infoPath = QStringLiteral("/~korrandi/download.info");
}

class TestUpdateChecker : public QObject
{
    Q_OBJECT

private:
    IsolatedEnvironment *environment = nullptr;
    HttpServer *server = nullptr;

    // What one check reported: the infoReceived payloads and the checkFailed messages, each in
    // emission order.
    struct Outcome {
        QList<UpdateInfo> infos;
        QStringList failures;
    };

    // Runs one check to its end and collects what the checker reported.
    static Outcome run(UpdateChecker &checker)
    {
        Outcome outcome;
        // Spies are attached before check() so that a signal emitted synchronously inside check()
        // is still recorded.
        QSignalSpy received(&checker, &UpdateChecker::infoReceived);
        QSignalSpy failed(&checker, &UpdateChecker::checkFailed);
        checker.check();
        // qWaitFor spins the event loop up to its default timeout; a check that emits neither
        // signal aborts the whole run with qFatal instead of failing one test.
        if (!QTest::qWaitFor([&] { return received.count() + failed.count() > 0; }))
            qFatal("update check never ended");
        for (const QList<QVariant> &args : received)
            outcome.infos << args.at(0).value<UpdateInfo>();
        for (const QList<QVariant> &args : failed)
            outcome.failures << args.at(0).toString();
        return outcome;
    }

private slots:
    void init()
    {
        environment = new IsolatedEnvironment;
        server = new HttpServer;
        // Every UpdateChecker built during this test resolves the update server to this test's
        // server.
        ServiceAddresses::setBase(ServiceAddresses::updateServer, server->origin());
    }

    void cleanup()
    {
        delete server;
        delete environment;
    }

    // The route answers a single release at 1.0.0 against current version 0.9.9, with the title
    // sent as raw EUC-KR bytes, so the dialog's title also proves the bytes were decoded.
    void newerVersionFillsTheDialog()
    {
        // Title "새 버전" in EUC-KR.
        server->setRoute(infoPath,
                         QByteArray("mac;1.0.0;\xBB\xF5 \xB9\xF6\xC0\xFC;<b>D</b>;http://dl.example/v.dmg;x\n"));
        UpdateChecker checker;
        SoftwareUpdateDialog dialog;
        connect(&checker, &UpdateChecker::infoReceived, &dialog, &SoftwareUpdateDialog::showUpdateInfo);

        const Outcome outcome = run(checker);
        QCOMPARE(outcome.failures, QStringList());
        QCOMPARE(outcome.infos.size(), 1);
        QVERIFY(outcome.infos.first().updateFound);
        QCOMPARE(outcome.infos.first().currentVersion, QStringLiteral("0.9.9"));
        QCOMPARE(outcome.infos.first().downloadUrl, QStringLiteral("http://dl.example/v.dmg"));
        // Once the signal has fired, the checker must already report itself idle.
        QVERIFY(!checker.isRunning());

        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("새 버전"));
        QCOMPARE(dialog.findChild<QLineEdit *>("lineEditNewVersion")->text(), QStringLiteral("1.0.0"));
        // Exactly one GET for the info path, so the check makes no repeated request.
        QCOMPARE(server->requestCount(infoPath), 1);
        QCOMPARE(server->requests().first().method, QByteArray("GET"));
    }

    // Bodies that succeed without a newer release: a notice line alone, a release equal to the
    // current version, and an empty body. Only the notice row has news, and the dialog is expected
    // to appear in exactly that row.
    void answers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("updateFound");
        QTest::addColumn<bool>("hasNews");
        QTest::newRow("info only") << QByteArray("info;H;B\n") << false << true;
        QTest::newRow("nothing newer") << QByteArray("mac;0.9.9;T;D;http://dl.example/;x\n") << false << false;
        QTest::newRow("empty file") << QByteArray() << false << false;
    }

    void answers()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, updateFound);
        QFETCH(bool, hasNews);
        server->setRoute(infoPath, body);
        UpdateChecker checker;
        SoftwareUpdateDialog dialog;
        connect(&checker, &UpdateChecker::infoReceived, &dialog, &SoftwareUpdateDialog::showUpdateInfo);

        const Outcome outcome = run(checker);
        QCOMPARE(outcome.failures, QStringList());
        QCOMPARE(outcome.infos.size(), 1);
        QCOMPARE(outcome.infos.first().updateFound, updateFound);
        QCOMPARE(outcome.infos.first().hasNews(), hasNews);
        // showUpdateInfo is connected in every row, so the dialog itself must decide by hasNews
        // whether to show.
        QCOMPARE(dialog.isVisible(), hasNews);
    }

    // Each row answers with a body holding release 9.0.0, so only the status can cause the
    // failure; the 302 row also sends a Location leading to a route that would succeed.
    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("location");
        QTest::newRow("404 with a release in its body") << 404 << QByteArray();
        QTest::newRow("500") << 500 << QByteArray();
        QTest::newRow("redirection not followed") << 302 << QByteArray("/moved.info");
    }

    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, location);
        HttpServer::Response response;
        response.status = status;
        response.body = "mac;9.0.0;T;D;http://dl.example/;x\n";
        if (!location.isEmpty())
            response.headers.append({ "Location", location });
        server->setRoute(infoPath, response);
        // A valid release waits at the redirect target; the zero request count below proves the
        // redirect was not followed.
        server->setRoute(QStringLiteral("/moved.info"), QByteArray("mac;9.0.0;T;D;http://dl.example/;x\n"));

        UpdateChecker checker;
        const Outcome outcome = run(checker);
        QCOMPARE(outcome.infos.size(), 0);
        QCOMPARE(outcome.failures.size(), 1);
        QCOMPARE(server->requestCount(QStringLiteral("/moved.info")), 0);
        QVERIFY(!checker.isRunning());
    }

    void closedPortFails()
    {
        const RefusingPort refusing;
        ServiceAddresses::setBase(ServiceAddresses::updateServer, refusing.origin());

        UpdateChecker checker;
        const Outcome outcome = run(checker);
        QCOMPARE(outcome.infos.size(), 0);
        QCOMPARE(outcome.failures.size(), 1);
        // A refused connection must yield exactly one failure, and its message must carry text.
        QVERIFY(!outcome.failures.first().isEmpty());
    }

    // The first request is never answered, which keeps the checker running; a second check() while
    // it is pending must drop the first without emitting checkFailed and deliver only the second
    // answer.
    void secondCheckAbortsTheFirst()
    {
        HttpServer::Response silent;
        silent.neverAnswer = true;
        server->setRoute(infoPath, silent);

        UpdateChecker checker;
        QSignalSpy received(&checker, &UpdateChecker::infoReceived);
        QSignalSpy failed(&checker, &UpdateChecker::checkFailed);
        checker.check();
        // Waits until the server has actually received the first request, so the second check
        // cannot overtake it.
        QTRY_COMPARE(server->requestCount(infoPath), 1);
        QVERIFY(checker.isRunning());

        // Changing the route makes the answers distinguishable: the title Second identifies which
        // request produced the info.
        server->setRoute(infoPath, QByteArray("mac;2.0.0;Second;D;http://dl.example/2;x\n"));
        checker.check();
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(received.first().first().value<UpdateInfo>().title, QStringLiteral("Second"));
        QCOMPARE(server->requestCount(infoPath), 2);
        QVERIFY(!checker.isRunning());
    }
};

QTEST_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
