// Times the Daily Mass tab in the real window, offscreen, against a local server: a Mass list
// of 60 days and a day page of 40 KB, each served as one block, from the arrival of the
// response to what the tab shows (the list's entries; the page in the view). One block is the
// worst last block: all the reading and building happens after it.
// Run build/bench/bench_dailymissa.

#include "benchreport.h"
#include "clock.h"
#include "httpclient.h"
#include "httpserver.h"
#include "missafixtures.h"
#include "serviceaddresses.h"
#include "testenvironment.h"
#include "velmorin.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QNetworkReply>
#include <QTextBrowser>

#include <cstdio>
#include <functional>

namespace {

// Spins the event loop until done returns true, with no time limit, so every wait below ends only
// when its condition is met.
void runUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    IsolatedEnvironment env;
    // The clock is fixed so that today, and the 60-day list built around it, are the same on every
    // run.
    const QDate today(2026, 12, 14);
    Clock::setNow(QDateTime(today, QTime(9, 0)));

    HttpServer server;
    // From 30 days before today to 29 days after is 60 days counted inclusively, the count the
    // waits below expect in the list widget.
    const QByteArray list = MissaFixtures::massList(today.addDays(-30), today.addDays(29));
    // Fillers grow by 10 until the day page reaches 40 KB (40960 bytes); if 30 fillers give 39 KB
    // and 40 give 41 KB, the count ends at 40 and the page is built once more with it.
    int fillers = 0;
    while (MissaFixtures::dayPage(today, fillers).size() < 40 * 1024)
        fillers += 10;
    const QByteArray page = MissaFixtures::dayPage(today, fillers);
    server.setRoute(QStringLiteral("/missa/iPhoneMissaList.asp"), list);
    server.setRoute(QStringLiteral("/missa/iPhoneMissaView.asp"), page);
    // Set before the window is built, so the requests its start-up makes are answered by this
    // server.
    ServiceAddresses::setServiceOrigin(server.origin());
    std::printf("Mass list %lld bytes, day page %lld bytes\n", static_cast<long long>(list.size()),
                static_cast<long long>(page.size()));

    Velmorin window;
    auto *entries = window.findChild<QListWidget *>(QStringLiteral("listWidgetDailyMissa"));
    auto *view = window.findChild<QTextBrowser *>(QStringLiteral("textBrowserDailyMissa"));
    // The start-up's own list and first page must have arrived, so that no timed run overlaps
    // them.
    runUntil([&] { return entries->count() == 60 && !view->toPlainText().isEmpty(); });

    QElapsedTimer timer;
    QList<double> listTimes;
    for (int run = 0; run < 30; ++run) {
        auto *http = new HttpClient(&window);
        QObject::connect(http, &HttpClient::readyRead, &window, &Velmorin::readData);
        QObject::connect(http, &HttpClient::requestFinished, &window, &Velmorin::finished);
        // The timer starts when the response header arrives, so each time spans the response to
        // the 60 entries, not the request's round trip.
        QObject::connect(http, &HttpClient::responseHeaderReceived, [&timer] { timer.start(); });
        window.fetch(http);
        runUntil([&] { return entries->count() == 60; });
        listTimes.append(timer.nsecsElapsed() / 1e6);
        // One day page was requested at start-up and one follows each list, so run r waits for r +
        // 2 requests; the page fetch then cannot overlap the next run's list.
        runUntil([&] { return server.requestCount(QStringLiteral("/missa/iPhoneMissaView.asp")) > run + 1
                              && !view->toPlainText().isEmpty(); });
        delete http;
    }
    report("Mass list of 60 days to its entries", summarise(listTimes), 20);

    QList<double> pageTimes;
    const QString address =
        ServiceAddresses::url(ServiceAddresses::serviceMobileHost,
                              QStringLiteral("/missa/") + MissaFixtures::link(today))
            .toString();
    for (int run = 0; run < 30; ++run) {
        bool shown = false;
        // The replies are found as children of the window after the request is made; a header on
        // any of them restarts the timer.
        window.connectToServer(address);
        const QList<QNetworkReply *> replies = window.findChildren<QNetworkReply *>();
        for (QNetworkReply *reply : replies)
            QObject::connect(reply, &QNetworkReply::metaDataChanged, [&timer] { timer.start(); });
        const QMetaObject::Connection connection =
            QObject::connect(view, &QTextBrowser::textChanged, [&shown] { shown = true; });
        runUntil([&] { return shown; });
        pageTimes.append(timer.nsecsElapsed() / 1e6);
        // The lambda holds this run's shown, so it is cut off before shown goes out of scope.
        QObject::disconnect(connection);
    }
    report("day page of 40 KB to the page shown", summarise(pageTimes), 20);
    return 0;
}
