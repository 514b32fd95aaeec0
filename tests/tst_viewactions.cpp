/*
 * Tests the main window's tab actions, zoom, shared font size, printing and clearSelection, plus
 * the ViewRules::zoomTabs rule. One IsolatedEnvironment and one HttpServer serve the whole test
 * case: initTestCase serves the daily mass fixtures and records every tray message as
 * title|message, and init clears stored settings, points service addresses at the server and
 * empties the recorded messages before each test. Zoom tests read counters back through
 * storedCounters, which first makes the window write its settings. Printing tests render to PDF
 * under the environment root and inspect page counts and embedded image sizes.
 */
#include "httpserver.h"
#include "missafixtures.h"
#include "pdfprinting.h"
#include "platform.h"
#include "serviceaddresses.h"
#include "testenvironment.h"
#include "velmorin.h"
#include "viewrules.h"
#include "windowtesting.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

// Lets SelectionMode serve as a QTest data column in clearSelection_data.
Q_DECLARE_METATYPE(QAbstractItemView::SelectionMode)

// Tab actions, zoom, printing and clearSelection of the real main window, offscreen.
class TestViewActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void zoomTabs_data();
    void zoomTabs();
    void tabActions_data();
    void tabActions();
    void tabOutsideTheFourShowsNothing();
    void zoomCounters_data();
    void zoomCounters();
    void sameFontSize_data();
    void sameFontSize();
    void printTextTab_data();
    void printTextTab();
    void printHymnScore_data();
    void printHymnScore();
    void printFromPreview();
    void clearSelection_data();
    void clearSelection();

private:
    // Short form so that tests write child<T>(window, name); requireChild performs the lookup.
    template<typename T>
    static T *child(QObject *window, const char *name)
    {
        return requireChild<T>(window, name);
    }
    static QList<int> storedCounters(Velmorin &window);
    static QList<QTextBrowser *> browsers(QObject *window);

    // Built once and shared by every test; between tests only the settings, the service origin and
    // trayMessages are reset.
    IsolatedEnvironment env;
    HttpServer server;
    QStringList trayMessages;
};

void TestViewActions::initTestCase()
{
    MissaFixtures::serveDailyMass(server);
    Platform::setTrayMessageObserver([this](const QString &title, const QString &message) {
        trayMessages.append(title + "|" + message);
    });
}

void TestViewActions::init()
{
    // Each window is built from stored settings, so clearing them lets every window start only
    // from what its own test stores.
    QSettings(QStringLiteral("Tellavon"), QStringLiteral("Velmorin")).clear();
    ServiceAddresses::setServiceOrigin(server.origin());
    trayMessages.clear();
}

QList<int> TestViewActions::storedCounters(Velmorin &window)
{
    // setCurrentSetting makes the window write its state, so the values read back are its live
    // counters and not those stored before construction.
    window.setCurrentSetting();
    QSettings settings(QStringLiteral("Tellavon"), QStringLiteral("Velmorin"));
    settings.beginGroup(QStringLiteral("korrandi"));
    QList<int> counters;
    // Key order follows tab indices 0 to 3, so counters[i] belongs to browsers(window)[i].
    for (const char *key : {"dailyMissaZoomlevel", "bibleZoomlevel", "hymnZoomlevel", "parishZoomlevel"})
        counters.append(settings.value(key).toInt());
    return counters;
}

QList<QTextBrowser *> TestViewActions::browsers(QObject *window)
{
    return {child<QTextBrowser>(window, "textBrowserDailyMissa"),
            child<QTextBrowser>(window, "textBrowserBible"),
            child<QTextBrowser>(window, "textBrowserHymn"),
            child<QTextBrowser>(window, "textBrowserParish")};
}

// zoomTabs(same, current) lists the tabs one zoom step applies to. It returns only the current tab
// when that is 0 to 3, none when the index is out of range, and all four whenever same size is on,
// even with no current tab.
void TestViewActions::zoomTabs_data()
{
    QTest::addColumn<bool>("same");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("tabs");
    const QList<int> all {0, 1, 2, 3};
    QTest::newRow("Daily Missa") << false << 0 << QList<int>{0};
    QTest::newRow("Bible") << false << 1 << QList<int>{1};
    QTest::newRow("Hymn") << false << 2 << QList<int>{2};
    QTest::newRow("Parish") << false << 3 << QList<int>{3};
    QTest::newRow("no current tab") << false << -1 << QList<int>{};
    QTest::newRow("index past the tabs") << false << 4 << QList<int>{};
    QTest::newRow("same size, Bible current") << true << 1 << all;
    QTest::newRow("same size, Parish current") << true << 3 << all;
    QTest::newRow("same size, no current tab") << true << -1 << all;
}

void TestViewActions::zoomTabs()
{
    QFETCH(bool, same);
    QFETCH(int, current);
    QFETCH(QList<int>, tabs);
    QCOMPARE(ViewRules::zoomTabs(same, current), tabs);
}

void TestViewActions::tabActions_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("status");
    QTest::newRow("Daily Missa") << 3 << "actionDaily_Missa" << 0 << "Daily Missa";
    QTest::newRow("Bible") << 0 << "actionBible" << 1 << "Bible";
    QTest::newRow("Hymn") << 1 << "actionHymn" << 2 << "Hymn";
    QTest::newRow("Parish") << 2 << "actionParish" << 3 << "Parish";
    // Triggering the action of the tab that is already current posts no status message.
    QTest::newRow("already current") << 2 << "actionHymn" << 2 << "";
}

void TestViewActions::tabActions()
{
    QFETCH(int, from);
    QFETCH(QString, action);
    QFETCH(int, tab);
    QFETCH(QString, status);
    Velmorin window;
    auto *tabs = child<QTabWidget>(&window, "tabWidget");
    tabs->setCurrentIndex(from);
    window.statusBar()->clearMessage();
    window.findChild<QAction *>(action)->trigger();
    QCOMPARE(tabs->currentIndex(), tab);
    QCOMPARE(window.statusBar()->currentMessage(), status);
}

// Indices outside 0 to 3 leave the existing status message untouched, while 3 shows Parish.
void TestViewActions::tabOutsideTheFourShowsNothing()
{
    Velmorin window;
    window.statusBar()->showMessage(QStringLiteral("before"));
    window.setCurrentTabPage(4);
    window.setCurrentTabPage(-1);
    QCOMPARE(window.statusBar()->currentMessage(), QString("before"));
    window.setCurrentTabPage(3);
    QCOMPARE(window.statusBar()->currentMessage(), QString("Parish"));
}

void TestViewActions::zoomCounters_data()
{
    QTest::addColumn<bool>("same");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("counters");
    // Counters count steps, not points: -40 goes far below the smallest font, yet the counter
    // still records -40 while the font stays at least 1 point.
    QTest::newRow("Bible, in 3 times") << false << 1 << 3 << QList<int>{0, 3, 0, 0};
    QTest::newRow("Daily Missa, out twice") << false << 0 << -2 << QList<int>{-2, 0, 0, 0};
    QTest::newRow("Hymn, in once") << false << 2 << 1 << QList<int>{0, 0, 1, 0};
    QTest::newRow("Parish, out far below the smallest size")
        << false << 3 << -40 << QList<int>{0, 0, 0, -40};
    QTest::newRow("same size, Parish current, in twice")
        << true << 3 << 2 << QList<int>{2, 2, 2, 2};
    QTest::newRow("same size, Daily Missa current, out once")
        << true << 0 << -1 << QList<int>{-1, -1, -1, -1};
}

void TestViewActions::zoomCounters()
{
    QFETCH(bool, same);
    QFETCH(int, tab);
    QFETCH(int, steps);
    QFETCH(QList<int>, counters);
    // The window reads same-size mode and the current tab from settings when it is constructed.
    storeSettings({{"useSameFontSize", same}, {"tabIndex", tab}});
    Velmorin window;
    QCOMPARE(child<QTabWidget>(&window, "tabWidget")->currentIndex(), tab);
    QList<qreal> sizes;
    for (QTextBrowser *browser : browsers(&window))
        sizes.append(browser->font().pointSizeF());

    QAction *action = window.findChild<QAction *>(steps > 0 ? "actionZoom_in" : "actionZoom_Out");
    for (int i = 0; i < qAbs(steps); ++i)
        action->trigger();

    QCOMPARE(storedCounters(window), counters);
    // Each step in adds exactly one point, so Bible zoomed in 3 times grows by 3. Steps out need
    // only shrink the font and keep it at 1 point or more, since a floor may stop them early. A
    // zero counter leaves the size unchanged.
    for (int i = 0; i < 4; ++i) {
        const qreal size = browsers(&window).at(i)->font().pointSizeF();
        if (counters.at(i) > 0)
            QCOMPARE(size, sizes.at(i) + counters.at(i));
        else if (counters.at(i) < 0)
            QVERIFY2(size < sizes.at(i) && size >= 1, qPrintable(QString::number(size)));
        else
            QCOMPARE(size, sizes.at(i));
    }
}

void TestViewActions::sameFontSize_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QList<int>>("counters");
    // Turning same size on copies the current tab's counter to all four tabs, so Parish with 5
    // gives 5 everywhere; turning it off keeps each counter. Font sizes stay as they were in both
    // cases.
    QTest::newRow("on, Bible current") << 1 << true << QList<int>{-1, -1, -1, -1};
    QTest::newRow("on, Parish current") << 3 << true << QList<int>{5, 5, 5, 5};
    QTest::newRow("on, Hymn current") << 2 << true << QList<int>{0, 0, 0, 0};
    QTest::newRow("off") << 1 << false << QList<int>{2, -1, 0, 5};
}

void TestViewActions::sameFontSize()
{
    QFETCH(int, tab);
    QFETCH(bool, on);
    QFETCH(QList<int>, counters);
    storeSettings({{"tabIndex", tab}, {"dailyMissaZoomlevel", 2}, {"bibleZoomlevel", -1},
           {"hymnZoomlevel", 0}, {"parishZoomlevel", 5}});
    Velmorin window;
    QList<qreal> sizes;
    for (QTextBrowser *browser : browsers(&window))
        sizes.append(browser->font().pointSizeF());

    // Called by name through the meta-object, so setSameFontSize must stay invokable; invokeMethod
    // returns false otherwise.
    QVERIFY(QMetaObject::invokeMethod(&window, "setSameFontSize", Q_ARG(bool, on)));

    QCOMPARE(storedCounters(window), counters);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(browsers(&window).at(i)->font().pointSizeF(), sizes.at(i));

    // Zooming afterwards counts on from the equalised counters.
    window.findChild<QAction *>("actionZoom_in")->trigger();
    // For the Bible row this is -1 plus 1, which gives 0.
    QCOMPARE(storedCounters(window).at(tab), counters.at(tab) + 1);
}

void TestViewActions::printTextTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("Daily Missa") << 0;
    QTest::newRow("Bible") << 1;
    QTest::newRow("Parish") << 3;
}

void TestViewActions::printTextTab()
{
    QFETCH(int, tab);
    Velmorin window;
    child<QTabWidget>(&window, "tabWidget")->setCurrentIndex(tab);
    // 300 lines in the current tab's browser and empty text in the others, so only printing the
    // current tab can produce more than two pages.
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines.append(QStringLiteral("%1번째 줄").arg(i));
    for (QTextBrowser *browser : browsers(&window))
        browser->setPlainText(browser == browsers(&window).at(tab) ? lines.join('\n') : QString());
    trayMessages.clear();

    const QString pdf = env.root() + "/tab.pdf";
    printToPdf(window, pdf);

    // Only the current tab's browser is long enough for several pages.
    QVERIFY2(pdfPageCount(pdf) > 2, qPrintable(QString::number(pdfPageCount(pdf))));
    // One print posts exactly one tray message.
    QCOMPARE(trayMessages, QStringList{"Velmorin|Printing..."});
}

void TestViewActions::printHymnScore_data()
{
    QTest::addColumn<bool>("scale");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("fitPage");
    // Rows with scale true store dontScaleOnPrint as true and expect the picture scaled to the
    // page with its aspect ratio kept, whether it is wider or smaller than the page; rows with
    // false expect it at its own size. Without a picture the PDF must contain no image.
    QTest::newRow("no picture") << true << QSize() << false;
    QTest::newRow("scaled, wider than the page") << true << QSize(3000, 400) << true;
    QTest::newRow("scaled, smaller than the page") << true << QSize(120, 200) << true;
    QTest::newRow("unscaled, wider than the page") << false << QSize(3000, 400) << false;
    QTest::newRow("unscaled, smaller than the page") << false << QSize(120, 200) << false;
}

void TestViewActions::printHymnScore()
{
    QFETCH(bool, scale);
    QFETCH(QSize, picture);
    QFETCH(bool, fitPage);
    storeSettings({{"dontScaleOnPrint", scale}});
    Velmorin window;
    child<QTabWidget>(&window, "tabWidget")->setCurrentIndex(2);
    auto *label = child<QLabel>(&window, "labelHymn");
    label->clear();
    if (picture.isValid()) {
        QPixmap score(picture);
        score.fill(Qt::white);
        QPainter painter(&score);
        // Dark left half, so the printed image is not one flat colour.
        painter.fillRect(0, 0, picture.width() / 2, picture.height(), Qt::darkBlue);
        painter.end();
        label->setPixmap(score);
    }
    trayMessages.clear();

    const QString pdf = env.root() + "/hymn.pdf";
    printToPdf(window, pdf);

    QCOMPARE(pdfPageCount(pdf), 1);
    QList<QSize> expected;
    if (picture.isValid()) {
        // The fitted size is derived from the device-pixel page rectangle of a PDF printer at
        // screen resolution.
        QPrinter page(QPrinter::ScreenResolution);
        page.setOutputFormat(QPrinter::PdfFormat);
        const QSize pageSize = page.pageRect(QPrinter::DevicePixel).size().toSize();
        expected.append(fitPage ? picture.scaled(pageSize, Qt::KeepAspectRatio) : picture);
        // Makes sure each fitted row really changes the size, shrinking 3000x400 and enlarging
        // 120x200, so it cannot pass by printing unscaled.
        QVERIFY(!fitPage || expected.first() != picture);
    }
    QCOMPARE(pdfImageSizes(pdf), expected);
    QCOMPARE(trayMessages, QStringList{"Velmorin|Printing..."});
}

void TestViewActions::printFromPreview()
{
    Velmorin window;
    child<QTabWidget>(&window, "tabWidget")->setCurrentIndex(1);
    browsers(&window).at(1)->setPlainText(QStringLiteral("태초에 말씀이 계셨다."));
    trayMessages.clear();

    const QString pdf = env.root() + "/preview.pdf";
    QString parent;
    int resolution = 0;
    // The preview dialog runs modally inside trigger(), so a 10 ms timer polls for it, redirects
    // its printer to a PDF file, prints from the preview widget and rejects the dialog so that
    // trigger() returns.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        answer.stop();
        // Only recorded here; the checks follow after trigger() returns, outside the lambda.
        parent = dialog->parentWidget() == &window ? "over the window" : "elsewhere";
        resolution = dialog->printer()->resolution();
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        dialog->findChild<QPrintPreviewWidget *>()->print();
        dialog->reject();
    });
    answer.start(10);
    window.findChild<QAction *>("action_Print")->trigger();

    QCOMPARE(parent, QString("over the window"));
    QCOMPARE(resolution, QPrinter(QPrinter::ScreenResolution).resolution());
    QCOMPARE(pdfPageCount(pdf), 1);
    // At least two tray messages are expected, and every one of them must be the printing message.
    QVERIFY2(trayMessages.size() >= 2, qPrintable(trayMessages.join(',')));
    QCOMPARE(trayMessages.count("Velmorin|Printing..."), trayMessages.size());
}

void TestViewActions::clearSelection_data()
{
    QTest::addColumn<QAbstractItemView::SelectionMode>("mode");
    QTest::addColumn<bool>("callerBlocked");
    QTest::addColumn<int>("currentChanges");
    QTest::addColumn<int>("selectionChanges");
    // A single-selection list loses its selection with its current item, and says so;
    // a multi-selection list keeps it until the silent clearing.
    QTest::newRow("single selection") << QAbstractItemView::SingleSelection << false << 1 << 1;
    QTest::newRow("multi selection") << QAbstractItemView::MultiSelection << false << 1 << 0;
    // With signals blocked by the caller, neither change is reported.
    QTest::newRow("caller blocked the signals")
        << QAbstractItemView::MultiSelection << true << 0 << 0;
}

void TestViewActions::clearSelection()
{
    QFETCH(QAbstractItemView::SelectionMode, mode);
    QFETCH(bool, callerBlocked);
    QFETCH(int, currentChanges);
    QFETCH(int, selectionChanges);
    Velmorin window;
    auto *list = child<QListWidget>(&window, "listWidgetPrayer");
    list->setSelectionMode(mode);
    // Current row 3 plus selected item 5 give clearSelection both a current index and a selection
    // to clear.
    list->setCurrentRow(3);
    list->item(5)->setSelected(true);
    QVERIFY(!list->selectedItems().isEmpty());

    QSignalSpy current(list, &QListWidget::currentItemChanged);
    QSignalSpy selection(list, &QListWidget::itemSelectionChanged);
    // In every row signals must be unblocked after the call, including the row where they were
    // blocked before it.
    list->blockSignals(callerBlocked);
    QVERIFY(QMetaObject::invokeMethod(&window, "clearSelection",
                                      Q_ARG(QAbstractItemView *, list)));

    // Afterwards there is neither a current index nor any selected index.
    QVERIFY(!list->currentIndex().isValid());
    QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(!list->signalsBlocked());
    QCOMPARE(current.size(), currentChanges);
    QCOMPARE(selection.size(), selectionChanges);
}

QTEST_MAIN(TestViewActions)
#include "tst_viewactions.moc"
