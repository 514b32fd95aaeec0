/*
 * Exercises the main window's web links against a fake opener: each test builds a Velmorin window
 * while a FakeOpener is alive and checks the exact address lists it records. init runs before
 * every test and resets saved settings and service addresses, so one row's setBase cannot leak
 * into the next. It then points the service origin at the local HttpServer, serves the daily mass
 * fixture and fixes the map-search base. The data functions pin down MapSearch::address's
 * encoding, the three site actions and their status texts, and the inputs that must open nothing.
 */
#include "httpserver.h"
#include "missafixtures.h"
#include "mapsearch.h"
#include "serviceaddresses.h"
#include "testenvironment.h"
#include "velmorin.h"

#include <QAction>
#include <QSettings>
#include <QStatusBar>
#include <QtTest>

// The web links of the real main window: what the system opener is handed.
class TestWebLinks : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void mapSearchAddress_data();
    void mapSearchAddress();
    void siteActions_data();
    void siteActions();
    void mapSearchOpensOneAddress_data();
    void mapSearchOpensOneAddress();
    void addressOpensUnchanged();
    void nothingOpened_data();
    void nothingOpened();

private:
    IsolatedEnvironment env;
    HttpServer server;
};

void TestWebLinks::init()
{
    // QtTest calls init before each test function, and the settings are wiped first so a window
    // built later starts from defaults.
    QSettings(QStringLiteral("Tellavon"), QStringLiteral("Velmorin")).clear();
    // The reset comes before the setters; otherwise a base set by an earlier siteActions row would
    // survive.
    ServiceAddresses::reset();
    ServiceAddresses::setServiceOrigin(server.origin());
    MissaFixtures::serveDailyMass(server);
    ServiceAddresses::setBase(ServiceAddresses::mapSearchService, QUrl("https://maps.test.example:8443"));
}

void TestWebLinks::mapSearchAddress_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    const QString maps = "https://maps.example:443";
    QTest::newRow("plain") << maps << "Seoul" << "https://maps.example:443/?q=Seoul";
    // Each blank becomes %20, never +, and a double blank stays two escapes.
    QTest::newRow("blanks") << maps << "a b  c" << "https://maps.example:443/?q=a%20b%20%20c";
    QTest::newRow("parentheses, Korean letters") << maps << "명동 성당 (서울)"
        << "https://maps.example:443/?q=%EB%AA%85%EB%8F%99%20%EC%84%B1%EB%8B%B9%20%28%EC%84%9C%EC%9A%B8%29";
    QTest::newRow("ampersand and equals") << maps << "A&B=C" << "https://maps.example:443/?q=A%26B%3DC";
    QTest::newRow("unreserved kept") << maps << "a-b_c.d~e" << "https://maps.example:443/?q=a-b_c.d~e";
    // Reserved characters and the percent sign itself are escaped, so '+' arrives as %2B rather
    // than as a space.
    QTest::newRow("delimiters, percent, plus") << maps << "/?#%+"
        << "https://maps.example:443/?q=%2F%3F%23%25%2B";
    QTest::newRow("address with number") << maps << "서울특별시 중구 명동길 74"
        << "https://maps.example:443/?q=%EC%84%9C%EC%9A%B8%ED%8A%B9%EB%B3%84%EC%8B%9C%20%EC%A4%91"
           "%EA%B5%AC%20%EB%AA%85%EB%8F%99%EA%B8%B8%2074";
    QTest::newRow("service with a trailing slash") << "http://maps.example:80/" << "x"
        << "http://maps.example:80/?q=x";
}

void TestWebLinks::mapSearchAddress()
{
    QFETCH(QString, service);
    QFETCH(QString, text);
    QFETCH(QString, address);
    QCOMPARE(MapSearch::address(QUrl(service), text), address);
}

void TestWebLinks::siteActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("status");
    QTest::newRow("service home page") << "actionTellavon_Website" << int(ServiceAddresses::serviceHomePage)
        << "http://home.test.example:8080" << "open Tellavon Website";
    QTest::newRow("broadcaster") << "actionVisit_DXR_Website" << int(ServiceAddresses::broadcasterSite)
        << "http://broadcaster.test.example" << "open DXR Website";
    QTest::newRow("bishops' conference") << "actionMVRC_Website" << int(ServiceAddresses::conferenceSite)
        << "https://conference.test.example:444" << "open MVRC Website";
}

void TestWebLinks::siteActions()
{
    QFETCH(QString, action);
    QFETCH(int, kind);
    QFETCH(QString, address);
    QFETCH(QString, status);
    ServiceAddresses::setBase(ServiceAddresses::Kind(kind), QUrl(address));
    FakeOpener opener;
    Velmorin window;
    // Clearing first means the compared message can only come from the triggered action.
    window.statusBar()->clearMessage();
    window.findChild<QAction *>(action)->trigger();
    QCOMPARE(window.statusBar()->currentMessage(), status);
    const QList<QStringList> expected{{address}};
    // launches must hold the address as soon as trigger returns, while calls is polled by
    // QTRY_COMPARE and may fill in later from the event loop.
    QCOMPARE(opener.launches(), expected);
    QTRY_COMPARE(opener.calls(), expected);
}

void TestWebLinks::mapSearchOpensOneAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");
    QTest::newRow("blanks and parentheses") << "중앙 성당 (대구)"
        << "%EC%A4%91%EC%95%99%20%EC%84%B1%EB%8B%B9%20%28%EB%8C%80%EA%B5%AC%29";
    QTest::newRow("ampersand") << "1 & 2" << "1%20%26%202";
}

void TestWebLinks::mapSearchOpensOneAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, query);
    FakeOpener opener;
    Velmorin window;
    // The slot's one-argument form is the map search.
    QVERIFY(QMetaObject::invokeMethod(&window, "openWebSite", Q_ARG(QString, text)));
    const QList<QStringList> expected{{"https://maps.test.example:8443/?q=" + query}};
    QCOMPARE(opener.launches(), expected);
    QTRY_COMPARE(opener.calls(), expected);
}

void TestWebLinks::addressOpensUnchanged()
{
    const QString address = "https://www.test.example/path/page.asp?x=1&y=%ED%95%9C#top";
    FakeOpener opener;
    Velmorin window;
    // With the map flag false, the address, including its query, percent escape and fragment, must
    // reach the opener character for character.
    window.openWebSite(address, false);
    const QList<QStringList> expected{{address}};
    QCOMPARE(opener.launches(), expected);
    QTRY_COMPARE(opener.calls(), expected);
}

void TestWebLinks::nothingOpened_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("isUseGoogleMap");
    QTest::newRow("empty address") << "" << false;
    QTest::newRow("empty map search") << "" << true;
    QTest::newRow("file address") << "file:///etc/passwd" << false;
    QTest::newRow("no scheme") << "www.test.example" << false;
}

void TestWebLinks::nothingOpened()
{
    QFETCH(QString, url);
    QFETCH(bool, isUseGoogleMap);
    FakeOpener opener;
    Velmorin window;
    window.openWebSite(url, isUseGoogleMap);
    // Only launches is checked: none of these rows may start the opener, whether the address is
    // empty, uses the file scheme or has no scheme.
    QCOMPARE(opener.launches(), QList<QStringList>{});
}

QTEST_MAIN(TestWebLinks)
#include "tst_weblinks.moc"
