/*
 * Drives the daily Mass tab of the real main window offscreen against a local `HttpServer`. `init`
 * fixes the clock at 2026-03-10 09:30. It serves a five-entry list covering the 8th to the 12th,
 * every day's page at its list link, and the date-query address for today and the 20th, then
 * points the service origin at the server. Each test builds the window with `startWindow` and
 * waits with QTRY macros for the list and page to arrive. Checks go through widgets found by
 * object name, a rendered-HTML comparison, the server's request log, the window's network
 * managers, message boxes seen by `DialogAnswerer`, and tray messages collected by the observer
 * set in `initTestCase`. `cleanup` deletes the window before resetting the environment and clock.
 */
#include "clock.h"
#include "dialoganswerer.h"
#include "httpserver.h"
#include "missafixtures.h"
#include "platform.h"
#include "refusingport.h"
#include "serviceaddresses.h"
#include "testenvironment.h"
#include "velmorin.h"
#include "windowtesting.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFile>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBox>
#include <QVBoxLayout>

#include <memory>

namespace {

// Today sits in the middle of `firstDay`..`lastDay`, so in the five-row list it is row 2. The rows
// are the 8th through the 12th, as indices 0 to 4.
const QDate today(2026, 3, 10);
const QDate firstDay(2026, 3, 8);
const QDate lastDay(2026, 3, 12);
// Outside the list's range but served at its date address, so it can be shown without a list
// entry.
const QDate dayWithoutEntry(2026, 3, 20);
const char listPath[] = "/missa/iPhoneMissaList.asp";
const char pagePath[] = "/missa/iPhoneMissaView.asp";
// The text expected in the tray message and status bar when a fetch fails, and checked to be
// absent otherwise.
const char fetchError[] = "Received error during HTTP fetch.";

QString pageRoute(const QDate &date)
{
    // The address a page has when reached through its list entry's link, placed under `/missa/`.
    return "/missa/" + MissaFixtures::link(date);
}

QString dateRoute(const QDate &date)
{
    // The address used when a date has no list entry. For example, the 20th gives
    // `/missa/iPhoneMissaView.asp?goMonth=2026-03-20`, with no `gubun` part.
    return QString(pagePath) + "?goMonth=" + date.toString("yyyy-MM-dd");
}

QString pageHtml(const QDate &date, bool withTitle)
{
    // The HTML the view should hold for a date's page. The coloured title line appears only when
    // the page was opened through a list entry.
    QString html = "<font color=#4D4D4D size=3>";
    if (withTitle)
        html += "<font color=#1874CD size=4>" + MissaFixtures::listTitle(date) + "</b></font><br><br>";
    return html + MissaFixtures::pageContentHtml(date) + "</font>";
}

// Sets the response fields for a body sent in pieces of `chunkSize` bytes, `delayMs` apart.
HttpServer::Response inPieces(const QByteArray &body, int chunkSize, int delayMs)
{
    HttpServer::Response response;
    response.body = body;
    response.chunkSize = chunkSize;
    response.delayMs = delayMs;
    return response;
}

// A body whose first piece is sent and the rest held back.
HttpServer::Response stalled(const QByteArray &body)
{
    HttpServer::Response response = inPieces(body, 16, 0);
    response.paced = true;
    return response;
}

}

// The Daily Mass tab of the real window, offscreen, against a local service.
class TestMissa : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startShowsListAndTodaysPage_data();
    void startShowsListAndTodaysPage();
    void todaysEntryIsCurrentWhileTheListArrives();
    void listWithoutTodaysEntry();
    void everyEntryOfTodayIsColoured();
    void listFailure_data();
    void listFailure();
    void pageFailure_data();
    void pageFailure();
    void calendarPickMovesList();
    void dateFieldMovesCalendar();
    void listClickMovesCalendarAndDateField();
    void dayWithoutEntryUsesDateAddress();
    void todayButtonBringsEverythingBack();
    void newPageEndsThePageStillLoading_data();
    void newPageEndsThePageStillLoading();
    void windowGoesWhileAPageLoads();
    void prayerRows_data();
    void prayerRows();
    void prayerEndsThePageStillLoading();
    void saintsBarOnlyOnPageOne();

private:
    template<typename T>
    T *widget(const char *name) const
    {
        // Looks the widget up among the window's children, so these accessors are usable only
        // after `startWindow`.
        return requireChild<T>(window, name);
    }
    QTextBrowser *view() const { return widget<QTextBrowser>("textBrowserDailyMissa"); }
    QListWidget *list() const { return widget<QListWidget>("listWidgetDailyMissa"); }
    QCalendarWidget *calendar() const { return widget<QCalendarWidget>("calendarWidgetDailyMissa"); }
    QDateEdit *dateField() const { return widget<QDateEdit>("dateEditDailyMissa"); }
    QToolBox *toolBox() const { return widget<QToolBox>("toolBoxDailyMissa"); }

    void startWindow();
    // The view's document against the same page set into a document of the same font.
    bool shows(const QString &html) const;
    QString lastPageQuery() const;
    int pageManagers() const;
    bool errorBoxSeen() const;

    HttpServer server;
    // `env` and `answerer` are made fresh in `init` and dropped in `cleanup`, so each test starts
    // without earlier settings or dialog records.
    std::unique_ptr<IsolatedEnvironment> env;
    std::unique_ptr<DialogAnswerer> answerer;
    Velmorin *window = nullptr;
    QStringList trayMessages;
};

void TestMissa::initTestCase()
{
    // Installed once for the whole run. The lambda captures `this`, which lives as long as all
    // slots do.
    Platform::setTrayMessageObserver([this](const QString &title, const QString &message) {
        trayMessages.append(title + "|" + message);
    });
}

void TestMissa::init()
{
    env = std::make_unique<IsolatedEnvironment>();
    answerer = std::make_unique<DialogAnswerer>();
    // The window reads the current date from `Clock`, so today becomes 2026-03-10 at 09:30.
    Clock::setNow(QDateTime(today, QTime(9, 30)));
    // The server object is shared by all tests. Routes and request logs are cleared so each test's
    // counts start at zero.
    server.clearRoutes();
    server.clearRequests();
    server.setRoute(listPath, MissaFixtures::massList(firstDay, lastDay));
    for (QDate date = firstDay; date <= lastDay; date = date.addDays(1))
        server.setRoute(pageRoute(date), MissaFixtures::dayPage(date));
    // Only today and `dayWithoutEntry` get date-query routes. The other days are reachable only
    // through their list links.
    server.setRoute(dateRoute(today), MissaFixtures::dayPage(today));
    server.setRoute(dateRoute(dayWithoutEntry), MissaFixtures::dayPage(dayWithoutEntry));
    // Must be set before a window is built, since the window starts fetching as soon as it is
    // created.
    ServiceAddresses::setServiceOrigin(server.origin());
    trayMessages.clear();
}

void TestMissa::cleanup()
{
    // The window goes first, while the isolated environment, dialog answerer and fixed clock still
    // exist.
    delete window;
    window = nullptr;
    answerer.reset();
    env.reset();
    Clock::reset();
}

void TestMissa::startWindow()
{
    // Building the window starts the list fetch, and the page of today follows once the list is
    // read.
    window = new Velmorin;
}

bool TestMissa::shows(const QString &html) const
{
    // The expected document copies the view's default font and margin, because `toHtml` writes
    // both into its output. Comparing the serialized documents lets equivalent markup match.
    QTextDocument expected;
    expected.setDefaultFont(view()->document()->defaultFont());
    expected.setDocumentMargin(view()->document()->documentMargin());
    expected.setHtml(html);
    return view()->document()->toHtml() == expected.toHtml();
}

QString TestMissa::lastPageQuery() const
{
    // The query strings of all page requests, in order. The last one is the latest page asked for,
    // and an empty string means none was asked for.
    const QStringList queries = server.queries(pagePath);
    return queries.isEmpty() ? QString() : queries.last();
}

int TestMissa::pageManagers() const
{
    // Counts only direct child network managers. Zero means every page download's manager has been
    // deleted after it finished or was dropped.
    return window->findChildren<QNetworkAccessManager *>(Qt::FindDirectChildrenOnly).size();
}

bool TestMissa::errorBoxSeen() const
{
    for (const DialogAnswerer::Seen &seen : answerer->seen()) {
        // Only a message box titled "Error" whose text starts with an HTTP status line counts.
        if (seen.kind == "QMessageBox" && seen.title == "Error" && seen.text.startsWith("HTTP/1.1 "))
            return true;
    }
    return false;
}

void TestMissa::startShowsListAndTodaysPage_data()
{
    QTest::addColumn<bool>("inPieces");
    QTest::newRow("whole") << false;
    QTest::newRow("in pieces") << true;
}

void TestMissa::startShowsListAndTodaysPage()
{
    QFETCH(bool, inPieces);
    if (inPieces) {
        // In the pieced case the list arrives 7 bytes and the page 3 bytes at a time, each piece 1
        // ms apart.
        server.setRoute(listPath, ::inPieces(MissaFixtures::massList(firstDay, lastDay), 7, 1));
        server.setRoute(pageRoute(today), ::inPieces(MissaFixtures::dayPage(today), 3, 1));
    }
    startWindow();
    // Some hundred pieces, each a turn of the event loop: a loaded machine needs its time.
    QTRY_VERIFY_WITH_TIMEOUT(shows(pageHtml(today, true)), 30000);

    // The five entries are the 8th to the 12th. The entry text is a circle, the date, a line
    // break, three blanks and the title.
    QCOMPARE(list()->count(), 5);
    QCOMPARE(list()->item(2)->text(),
             "○ 2026년 3월 10일 \n   " + MissaFixtures::listTitle(today));
    QCOMPARE(list()->item(4)->text(),
             "○ 2026년 3월 12일 \n   " + MissaFixtures::listTitle(lastDay));
    // Only today's row gets the light blue background, and the others have no brush at all.
    for (int row = 0; row < 5; ++row) {
        const QBrush background = list()->item(row)->background();
        if (row == 2)
            QCOMPARE(background.color(), QColor("#C6E2FF"));
        else
            QCOMPARE(background.style(), Qt::NoBrush);
    }
    QCOMPARE(list()->currentRow(), 2);
    QVERIFY(list()->item(2)->isSelected());
    // A page opened through a list entry is asked for with `gubun=1` added to its date.
    QCOMPARE(lastPageQuery(), QString("goMonth=2026-03-10&gubun=1"));
    QCOMPARE(widget<QWidget>("tabDailyMissa")->windowTitle(), MissaFixtures::pageTitle(today));
    QCOMPARE(calendar()->selectedDate(), today);
    QCOMPARE(dateField()->date(), today);
    QCOMPARE(toolBox()->currentIndex(), 0);
    // No fetch error reached the tray on the way.
    QVERIFY(trayMessages.filter(fetchError).isEmpty());
}

void TestMissa::todaysEntryIsCurrentWhileTheListArrives()
{
    // Slow enough that the last entries are still on their way when today's arrives.
    server.setRoute(listPath, ::inPieces(MissaFixtures::massList(firstDay, lastDay.addDays(10)), 5, 2));
    startWindow();
    // The list covers the 8th to the 22nd, 15 entries, in 5-byte pieces 2 ms apart. Once three
    // entries have arrived, today's row is current but not selected, and no page has been asked
    // for yet.
    QTRY_VERIFY_WITH_TIMEOUT(list()->count() >= 3, 30000);
    QVERIFY(list()->count() < 15);
    QCOMPARE(list()->currentRow(), 2);
    QVERIFY(list()->selectedItems().isEmpty());
    QCOMPARE(server.requestCount(pagePath), 0);
}

void TestMissa::listWithoutTodaysEntry()
{
    // The list starts on the 11th, so it has two entries and none for today. The page then comes
    // from the date address, without `gubun` and without the title line.
    server.setRoute(listPath, MissaFixtures::massList(today.addDays(1), lastDay));
    startWindow();
    QTRY_VERIFY(shows(pageHtml(today, false)));
    QCOMPARE(list()->count(), 2);
    QCOMPARE(list()->item(0)->background().style(), Qt::NoBrush);
    QCOMPARE(list()->currentItem(), nullptr);
    QCOMPARE(lastPageQuery(), QString("goMonth=2026-03-10"));
}

void TestMissa::everyEntryOfTodayIsColoured()
{
    // Builds one list of four items: today's item, followed by the items of the 8th to the 10th.
    // So today appears at rows 0 and 3. The first list is cut before its closing tag, and the
    // second is taken from its first item on.
    const QByteArray head = MissaFixtures::massList(today, today);
    const QByteArray more = MissaFixtures::massList(firstDay, today);
    const QByteArray doubled = head.left(head.indexOf("</rdf:RDF>")) + more.mid(more.indexOf("  <item"));
    server.setRoute(listPath, doubled);
    startWindow();
    QTRY_VERIFY(shows(pageHtml(today, true)));
    QCOMPARE(list()->count(), 4);
    QCOMPARE(list()->item(0)->background().color(), QColor("#C6E2FF"));
    QCOMPARE(list()->item(3)->background().color(), QColor("#C6E2FF"));
    QCOMPARE(list()->item(1)->background().style(), Qt::NoBrush);
    // The page of a date goes with the entry nearest the top.
    QCOMPARE(list()->currentRow(), 0);
}

void TestMissa::listFailure_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("errorBox");

    // The columns are: the HTTP status (0 means the connection is refused), the body, the entries
    // expected to survive, and whether the error box appears.
    const QByteArray list = MissaFixtures::massList(firstDay, lastDay);
    QTest::newRow("404 with body") << 404 << list << 0 << true;
    QTest::newRow("404 without body") << 404 << QByteArray() << 0 << true;
    QTest::newRow("500 without body") << 500 << QByteArray() << 0 << true;
    // The second entry's title end tag is replaced by a mismatched tag, so reading stops after one
    // entry. The status is 200, so no error box appears.
    QTest::newRow("XML error after the first entry")
        << 200 << QByteArray(list).replace("</title>\n    <link>iPhoneMissaView.asp?goMonth=2026-03-09",
                                           "</tilte>")
        << 1 << false;
    QTest::newRow("connection refused") << 0 << QByteArray() << 0 << false;
}

void TestMissa::listFailure()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, entries);
    QFETCH(bool, errorBox);
    // Made for every row but used only when the status is 0, where the service origin points at
    // it.
    const RefusingPort refusing;
    if (status == 0) {
        ServiceAddresses::setServiceOrigin(refusing.origin());
    } else {
        server.setRoute(listPath, body, status);
    }
    // The restored Bible chapter would replace the status message when the list fails
    // during the start-up.
    storeSettings({ { "ingorePrevSetting", true } });
    // Whatever the failure, the tray, the view and the status bar all report it, and no page is
    // asked for.
    startWindow();
    QTRY_COMPARE(trayMessages.filter(fetchError), QStringList { QString("Velmorin|") + fetchError });
    QCOMPARE(view()->toPlainText(), QString("Network Error"));
    QCOMPARE(window->statusBar()->currentMessage(), QString(fetchError));
    QCOMPARE(list()->count(), entries);
    QCOMPARE(errorBoxSeen(), errorBox);
    QCOMPARE(server.requestCount(pagePath), 0);
}

void TestMissa::pageFailure_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("404 with body") << 404 << QByteArray("<html>no such day</html>\n");
    QTest::newRow("404 without body") << 404 << QByteArray();
    // A 500 status fails even with a correct page body, so the status alone decides.
    QTest::newRow("500 with body") << 500 << MissaFixtures::dayPage(today);
}

void TestMissa::pageFailure()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    server.setRoute(pageRoute(today), body, status);
    startWindow();
    QTRY_COMPARE(trayMessages.filter(fetchError), QStringList { QString("Velmorin|") + fetchError });
    // The failed page's network manager is deleted, not left behind.
    QTRY_COMPARE(pageManagers(), 0);
    QCOMPARE(view()->toPlainText(), QString("Network Error"));
    QCOMPARE(window->statusBar()->currentMessage(), QString(fetchError));
    QCOMPARE(list()->count(), 5);
    // The list still loads, and today's row stays current after the page fails.
    QCOMPARE(list()->currentRow(), 2);
    QVERIFY(!errorBoxSeen());
}

void TestMissa::calendarPickMovesList()
{
    startWindow();
    QTRY_VERIFY(shows(pageHtml(today, true)));
    const QDate date = today.addDays(1);
    calendar()->setSelectedDate(date);
    // The 11th is row 3. Picking it moves the list at once, while the page follows over the
    // network.
    QCOMPARE(list()->currentRow(), 3);
    QVERIFY(list()->item(3)->isSelected());
    QCOMPARE(list()->selectedItems().size(), 1);
    QTRY_VERIFY(shows(pageHtml(date, true)));
    QCOMPARE(lastPageQuery(), "goMonth=" + date.toString("yyyy-MM-dd") + "&gubun=1");
    // A date reached with the keyboard leaves the date field; a click moves it.
    QCOMPARE(dateField()->date(), today);
    // The `clicked` signal is emitted directly, which stands in for a mouse click and moves the
    // date field.
    emit calendar()->clicked(date);
    QCOMPARE(dateField()->date(), date);
    // Two page requests in total: today's at start and the 11th's.
    QCOMPARE(server.requestCount(pagePath), 2);
}

void TestMissa::dateFieldMovesCalendar()
{
    startWindow();
    QTRY_VERIFY(shows(pageHtml(today, true)));
    // Setting the date field moves the calendar and list at once. The page arrives later.
    dateField()->setDate(lastDay);
    QCOMPARE(calendar()->selectedDate(), lastDay);
    QCOMPARE(list()->currentRow(), 4);
    QTRY_VERIFY(shows(pageHtml(lastDay, true)));
}

void TestMissa::listClickMovesCalendarAndDateField()
{
    startWindow();
    QTRY_VERIFY(shows(pageHtml(today, true)));
    QListWidgetItem *first = list()->item(0);
    emit list()->itemClicked(first);
    QCOMPARE(list()->currentItem(), first);
    QVERIFY(first->isSelected());
    QCOMPARE(calendar()->selectedDate(), firstDay);
    QCOMPARE(dateField()->date(), firstDay);
    QTRY_VERIFY(shows(pageHtml(firstDay, true)));
    QCOMPARE(lastPageQuery(), QString("goMonth=2026-03-08&gubun=1"));
    // The click fetched exactly one page beyond today's.
    QCOMPARE(server.requestCount(pagePath), 2);
}

void TestMissa::dayWithoutEntryUsesDateAddress()
{
    startWindow();
    QTRY_VERIFY(shows(pageHtml(today, true)));
    calendar()->setSelectedDate(dayWithoutEntry);
    // The 20th has no entry, so the list is left with no current or selected item.
    QCOMPARE(list()->currentItem(), nullptr);
    QVERIFY(list()->selectedItems().isEmpty());
    QTRY_VERIFY(shows(pageHtml(dayWithoutEntry, false)));
    QCOMPARE(lastPageQuery(), QString("goMonth=2026-03-20"));
    QCOMPARE(widget<QWidget>("tabDailyMissa")->windowTitle(), MissaFixtures::pageTitle(dayWithoutEntry));
}

void TestMissa::todayButtonBringsEverythingBack()
{
    startWindow();
    QTRY_VERIFY(shows(pageHtml(today, true)));
    dateField()->setDate(dayWithoutEntry);
    QTRY_VERIFY(shows(pageHtml(dayWithoutEntry, false)));
    // The tool box is moved to page 2, so the button's return to page 0 can be seen.
    toolBox()->setCurrentIndex(2);
    widget<QPushButton>("pushButtonDailyMissa")->click();
    QCOMPARE(calendar()->selectedDate(), today);
    QCOMPARE(dateField()->date(), today);
    QCOMPARE(list()->currentRow(), 2);
    QCOMPARE(toolBox()->currentIndex(), 0);
    QTRY_VERIFY(shows(pageHtml(today, true)));
    // Three page requests: today, the 20th, then today again after the button.
    QCOMPARE(server.requestCount(pagePath), 3);
}

void TestMissa::newPageEndsThePageStillLoading_data()
{
    QTest::addColumn<bool>("neverAnswer");
    QTest::newRow("first page never answers") << true;
    QTest::newRow("first page stops after a piece") << false;
}

void TestMissa::newPageEndsThePageStillLoading()
{
    QFETCH(bool, neverAnswer);
    // The 11th's page is held after its first piece, or is never answered at all in the first row.
    const QDate slowDay = today.addDays(1);
    HttpServer::Response slow = stalled(MissaFixtures::dayPage(slowDay));
    slow.neverAnswer = neverAnswer;
    server.setRoute(pageRoute(slowDay), slow);
    startWindow();
    QTRY_VERIFY(shows(pageHtml(today, true)));
    // Wait until today's page manager is gone, so later counts see only the new downloads.
    QTRY_COMPARE(pageManagers(), 0);
    // Records every status message from here on, so a fetch error shown even briefly is caught.
    QSignalSpy statusMessages(window->statusBar(), &QStatusBar::messageChanged);

    calendar()->setSelectedDate(slowDay);
    // The second request must reach the server before the next pick, so the switch happens
    // mid-download.
    QTRY_COMPARE(server.requestCount(pagePath), 2);
    calendar()->setSelectedDate(lastDay);
    QTRY_VERIFY(shows(pageHtml(lastDay, true)));
    // The slow page is dropped: nothing more of it can come.
    QTRY_COMPARE(server.requestCount(pagePath, HttpServer::Abandoned), 1);
    QTRY_COMPARE(pageManagers(), 0);
    QVERIFY(shows(pageHtml(lastDay, true)));
    QVERIFY(trayMessages.filter(fetchError).isEmpty());
    // No status message since the spy was made carried the fetch error.
    for (const QList<QVariant> &message : statusMessages)
        QVERIFY(message.at(0).toString() != QLatin1String(fetchError));
}

void TestMissa::windowGoesWhileAPageLoads()
{
    HttpServer::Response silent;
    silent.neverAnswer = true;
    server.setRoute(pageRoute(today), silent);
    startWindow();
    // Delete only after the request has reached the server, so a download is really in progress.
    QTRY_COMPARE(server.requestCount(pagePath), 1);
    delete window;
    window = nullptr;
    // The page's download went with the window.
    QTRY_COMPARE(server.requestCount(pagePath, HttpServer::Abandoned), 1);
    // Losing the download with the window raises no fetch error.
    QVERIFY(trayMessages.filter(fetchError).isEmpty());
}

void TestMissa::prayerRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("title");
    // The first and last rows of the prayer list, each with the text its page begins with.
    QTest::newRow("first") << 0 << "성호경";
    QTest::newRow("last") << 22 << "고해성사";
}

void TestMissa::prayerRows()
{
    QFETCH(int, row);
    QFETCH(QString, title);
    startWindow();
    QTRY_VERIFY(shows(pageHtml(today, true)));
    auto *prayers = widget<QListWidget>("listWidgetPrayer");
    // `itemClicked` alone does not select. The row is made current first so its selection can be
    // checked afterwards.
    prayers->setCurrentRow(row);
    emit prayers->itemClicked(prayers->item(row));

    // The resource files are numbered from 1, so row 0 reads `1.html` and row 22 reads `23.html`.
    QFile page(QString(":/text/prayer_txt/%1.html").arg(row + 1));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(shows(QString::fromUtf8(page.readAll())));
    QVERIFY(view()->toPlainText().startsWith(title));
    // Showing a prayer clears the Mass list's current item and selection, but leaves the calendar
    // on today.
    QCOMPARE(list()->currentItem(), nullptr);
    QVERIFY(list()->selectedItems().isEmpty());
    QCOMPARE(calendar()->selectedDate(), today);
    QVERIFY(prayers->item(row)->isSelected());
}

void TestMissa::prayerEndsThePageStillLoading()
{
    const QDate slowDay = today.addDays(1);
    server.setRoute(pageRoute(slowDay), stalled(MissaFixtures::dayPage(slowDay)));
    startWindow();
    QTRY_VERIFY(shows(pageHtml(today, true)));
    calendar()->setSelectedDate(slowDay);
    QTRY_COMPARE(server.requestCount(pagePath), 2);
    auto *prayers = widget<QListWidget>("listWidgetPrayer");
    // Clicked while the 11th's page is held. The prayer shows at once, and the held download is
    // dropped.
    emit prayers->itemClicked(prayers->item(1));
    QVERIFY(view()->toPlainText().startsWith("주님의 기도"));
    QTRY_COMPARE(server.requestCount(pagePath, HttpServer::Abandoned), 1);
    QTRY_COMPARE(pageManagers(), 0);
    // Still the prayer after the drop: nothing from the held page replaced it.
    QVERIFY(view()->toPlainText().startsWith("주님의 기도"));
    QVERIFY(trayMessages.filter(fetchError).isEmpty());
}

void TestMissa::saintsBarOnlyOnPageOne()
{
    startWindow();
    auto *bar = widget<QWidget>("widgetSaintSearch");
    auto *layout = widget<QVBoxLayout>("verticalLayoutDailyMissa");
    // Counts every slot holding the bar, so adding it twice on a return to page 1 would be caught.
    const auto placesInLayout = [layout, bar] {
        int places = 0;
        for (int i = 0; i < layout->count(); ++i)
            places += layout->itemAt(i)->widget() == bar;
        return places;
    };
    // The bar is in the layout, at the top and shown, only while the tool box is on page 1. On
    // other pages it is taken out and hidden but stays a child of the browser widget.
    QCOMPARE(layout->indexOf(bar), -1);
    QVERIFY(bar->isHidden());
    toolBox()->setCurrentIndex(1);
    QCOMPARE(layout->indexOf(bar), 0);
    QVERIFY(!bar->isHidden());
    toolBox()->setCurrentIndex(2);
    QCOMPARE(layout->indexOf(bar), -1);
    QVERIFY(bar->isHidden());
    QCOMPARE(bar->parentWidget(), widget<QWidget>("widgetDailyMissaBrowser"));
    toolBox()->setCurrentIndex(1);
    QCOMPARE(layout->indexOf(bar), 0);
    QCOMPARE(placesInLayout(), 1);
    QVERIFY(!bar->isHidden());
}

QTEST_MAIN(TestMissa)
#include "tst_missa.moc"
