/*
 * Tests process-wide platform helpers, each of which alters shared state that the test restores
 * afterwards. Platform::openUrl and openInMediaPlayer accept only absolute http-style addresses
 * with a host, passing each as a single argument to the opener the FakeOpener records. Tray
 * messages reach an observer while one is set. Resource and download folders follow
 * IsolatedEnvironment and fall back to a cache folder when the resources folder cannot be created.
 * ServiceAddresses bases can be overridden per kind or all at once by setServiceOrigin, and reset
 * restores them. Clock can be pinned to a fixed time.
 */
#include "clock.h"
#include "platform.h"
#include "serviceaddresses.h"
#include "testenvironment.h"

#include <QtTest>

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void openerGetsExactlyOneArgument();
    void openerRefusesWhatIsNoWebAddress_data();
    void openerRefusesWhatIsNoWebAddress();
    void mediaPlayerHandOff();
    void trayMessagesAreObservable();
    void resourcesFolderAndDownloads();
    void requestAddresses_data();
    void requestAddresses();
    void serviceOriginKeepsOtherSites();
    void clockCanBeFixed();
};

void TestPlatform::openerGetsExactlyOneArgument()
{
    FakeOpener opener;
    // The blank, "&" and ";" must reach the opener inside one unchanged argument, with no
    // splitting.
    const QString address = "http://www.tellavon.example/a b?x=1&y=2;ls";
    QVERIFY(Platform::openUrl(address));
    const QList<QStringList> expected { { address } };
    QCOMPARE(opener.launches(), expected);
    // launches() is checked at once, while calls() is polled with event processing, so it may fill
    // later.
    QTRY_COMPARE(opener.calls(), expected);
}

void TestPlatform::openerRefusesWhatIsNoWebAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("empty") << QString();
    QTest::newRow("file") << "file:///etc/passwd";
    // A leading-dash string must never be handed to the opener, where it would read as an option.
    QTest::newRow("option") << "-a Terminal";
    QTest::newRow("javascript") << "javascript:alert(1)";
    QTest::newRow("no host") << "http://";
    // A host with no scheme is not an absolute web address and is refused.
    QTest::newRow("relative") << "www.tellavon.example";
}

void TestPlatform::openerRefusesWhatIsNoWebAddress()
{
    QFETCH(QString, address);
    FakeOpener opener;
    QVERIFY(!Platform::isWebAddress(address));
    QVERIFY(!Platform::openUrl(address));
    QVERIFY(!Platform::openInMediaPlayer(address));
    // None of the three calls above may launch anything for a refused address.
    QCOMPARE(opener.launches(), QList<QStringList> {});
}

void TestPlatform::mediaPlayerHandOff()
{
    FakeOpener opener;
    const QString recording = "http://music.tellavon.example/sungga/mp3/001.mp3";
    QVERIFY(Platform::openInMediaPlayer(recording));
#ifdef Q_OS_MACOS
    // On macOS the recording goes to the named player through "-a"; elsewhere only the address is
    // passed.
    const QList<QStringList> expected { { "-a", "QuickTime Player", recording } };
#else
    const QList<QStringList> expected { { recording } };
#endif
    QCOMPARE(opener.launches(), expected);
    QTRY_COMPARE(opener.calls(), expected);
}

void TestPlatform::trayMessagesAreObservable()
{
    QStringList shown;
    Platform::setTrayMessageObserver([&](const QString &title, const QString &message) {
        shown << title + '|' + message;
    });
    Platform::showTrayMessage(nullptr, "Tellavon", "Starts...");
    // Clearing the observer means the second message is not recorded.
    Platform::setTrayMessageObserver(nullptr);
    Platform::showTrayMessage(nullptr, "Tellavon", "unobserved");
    QCOMPARE(shown, QStringList { "Tellavon|Starts..." });
}

void TestPlatform::resourcesFolderAndDownloads()
{
    // The default resources folder is ../Resources beside the executable, cleaned to a plain path.
    QCOMPARE(Platform::resourcesPath(),
             QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources"));
    {
        // IsolatedEnvironment redirects the resources folder only for this scope; the check after
        // the block expects the default again.
        IsolatedEnvironment environment;
        QCOMPARE(Platform::resourcesPath(), environment.resources());
        // While the resources folder is writable, downloads go there too.
        QCOMPARE(Platform::downloadPath(), environment.resources());

        // A Resources folder nobody can write to, root included (a path under a plain file):
        // pictures go to the per-user cache.
        QFile blocker(environment.root() + "/blocker");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A path under a regular file can never be created, whoever runs the test.
        Platform::setResourcesPath(blocker.fileName() + "/Resources");
        const QString cache = Platform::downloadPath();
        // The fallback lies under the environment's cache folder and has been created as a
        // directory.
        QVERIFY(cache.startsWith(environment.root() + "/cache"));
        QVERIFY(QFileInfo(cache).isDir());
    }
    QCOMPARE(Platform::resourcesPath(),
             QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources"));
}

void TestPlatform::requestAddresses_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    const QString mobile = "http://127.0.0.1:8081", music = "http://127.0.0.1:8082",
                  info = "http://127.0.0.1:8083";
    QTest::newRow("mass list") << int(ServiceAddresses::serviceMobileHost)
                               << "/missa/iPhoneMissaList.asp" << mobile + "/missa/iPhoneMissaList.asp";
    QTest::newRow("mass page by link") << int(ServiceAddresses::serviceMobileHost)
                                       << "/missa/iPhoneMissaView.asp?goMonth=2026-12-14"
                                       << mobile + "/missa/iPhoneMissaView.asp?goMonth=2026-12-14";
    QTest::newRow("saint pictures") << int(ServiceAddresses::serviceMobileHost)
                                    << "/saint/ImgView.asp?saintid=1234"
                                    << mobile + "/saint/ImgView.asp?saintid=1234";
    QTest::newRow("score") << int(ServiceAddresses::serviceMusicHost) << "/sungga/img/001.jpg"
                           << music + "/sungga/img/001.jpg";
    QTest::newRow("recording") << int(ServiceAddresses::serviceMusicHost) << "/sungga/mp3/001.mp3"
                               << music + "/sungga/mp3/001.mp3";
    QTest::newRow("holy-place picture") << int(ServiceAddresses::serviceInfoHost)
                                        << "/JXDATA/ORG/12/First/a.jpg"
                                        << info + "/JXDATA/ORG/12/First/a.jpg";
    QTest::newRow("holy-place link") << int(ServiceAddresses::serviceInfoHost) << "/holyplace"
                                     << info + "/holyplace";
    QTest::newRow("update file") << int(ServiceAddresses::updateServer) << "/~korrandi/download.info"
                                 << "http://127.0.0.1:8084/~korrandi/download.info";
}

void TestPlatform::requestAddresses()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    ServiceAddresses::setBase(ServiceAddresses::serviceMobileHost, QUrl("http://127.0.0.1:8081"));
    // The trailing slash here is not doubled: base "…8082/" with "/sungga/img/001.jpg" gives
    // "…8082/sungga/img/001.jpg".
    ServiceAddresses::setBase(ServiceAddresses::serviceMusicHost, QUrl("http://127.0.0.1:8082/"));
    ServiceAddresses::setBase(ServiceAddresses::serviceInfoHost, QUrl("http://127.0.0.1:8083"));
    ServiceAddresses::setBase(ServiceAddresses::updateServer, QUrl("http://127.0.0.1:8084"));
    // The kind travels through the data table as an int and is cast back to the enum.
    QCOMPARE(ServiceAddresses::url(ServiceAddresses::Kind(kind), path).toString(), expected);
    // Restores the default bases so later tests see the built-in addresses.
    ServiceAddresses::reset();
}

void TestPlatform::serviceOriginKeepsOtherSites()
{
    const QUrl map = ServiceAddresses::base(ServiceAddresses::mapSearchService);
    const QUrl conference = ServiceAddresses::base(ServiceAddresses::conferenceSite);
    // The origin replaces host and port for the five service kinds listed below, leaving the map
    // search and conference bases untouched.
    ServiceAddresses::setServiceOrigin(QUrl("http://127.0.0.1:9000"));
    for (auto kind : { ServiceAddresses::serviceMobileHost, ServiceAddresses::serviceMusicHost,
                       ServiceAddresses::serviceInfoHost, ServiceAddresses::serviceHomePage,
                       ServiceAddresses::updateServer }) {
        QCOMPARE(ServiceAddresses::base(kind).host(), QString("127.0.0.1"));
        QCOMPARE(ServiceAddresses::base(kind).port(), 9000);
    }
    QCOMPARE(ServiceAddresses::url(ServiceAddresses::updateServer, "/~korrandi/download.info").toString(),
             QString("http://127.0.0.1:9000/~korrandi/download.info"));
    QCOMPARE(ServiceAddresses::base(ServiceAddresses::mapSearchService), map);
    QCOMPARE(ServiceAddresses::base(ServiceAddresses::conferenceSite), conference);
    ServiceAddresses::reset();
    QVERIFY(ServiceAddresses::base(ServiceAddresses::serviceMobileHost).host() != "127.0.0.1"
            || QByteArray(VELMORIN_SERVICE_URL).contains("127.0.0.1"));
}

void TestPlatform::clockCanBeFixed()
{
    // Ten seconds before midnight; today() must follow the fixed date, not the real one.
    const QDateTime fixed(QDate(2026, 2, 28), QTime(23, 59, 50));
    Clock::setNow(fixed);
    QCOMPARE(Clock::now(), fixed);
    QCOMPARE(Clock::today(), QDate(2026, 2, 28));
    Clock::reset();
    // After reset, now() is back within five seconds of the real clock.
    QVERIFY(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())) < 5);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
