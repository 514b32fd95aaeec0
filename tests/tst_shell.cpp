/*
 * Drives the full Velmorin main window offscreen through construction, settings restore and save,
 * tray and language events, and closing. Before every slot, init clears the stored settings,
 * points the service addresses at the local HttpServer and resets Clock. Each window therefore
 * starts as a first run unless the slot calls storeSettings first. The window reads those settings
 * in its constructor, and setCurrentSetting writes them back for storedSettings to read. Tray
 * messages are collected through the observer set in initTestCase.
 */
#include "aboutdialog.h"
#include "clock.h"
#include "httpserver.h"
#include "missafixtures.h"
#include "paperstylesheet.h"
#include "platform.h"
#include "serviceaddresses.h"
#include "shellrules.h"
#include "softwareupdatedialog.h"
#include "testenvironment.h"
#include "userguide.h"
#include "velmorin.h"
#include "windowtesting.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSplashScreen>
#include <QSplitter>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBox>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

// The real main window, started offscreen with its own home, settings and
// Resources folder, and the Mass list answered by a local server.
class TestShell : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructionCompletes();
    void splashClosesWhenTheWindowAppears();
    void searchResultPageIsOut();
    void dateLimits_data();
    void dateLimits();
    void documentMargins();
    void dockMenuEntries();
    void trayVisibility_data();
    void trayVisibility();
    void firstRunRestore();
    void restoredPosition_data();
    void restoredPosition();
    void roundTripOfAllKeys_data();
    void roundTripOfAllKeys();
    void sameFontSizeTakesTheCurrentTabsLevel();
    void saveAppliesTrayAndTodaysWord();
    void storedMaximisedState();
    void ignorePreviousSettings();
    void windowOutsideEveryScreen();
    void searchPageKeepsStoredBibleKeys();
    void languageChangeEmptiesFeatureLabels();
    void koreanTranslationLeavesCatalogueLabels();
    void temporaryCopiesGoneAfterDestruction();
    void closeSavesPurgesAndEndsWithZero();

private:
    template<typename T>
    static T *child(QObject *window, const char *name)
    {
        return requireChild<T>(window, name);
    }
    // Returns the eight Bible trees in order, four Old Testament pages, then four New Testament
    // pages; restoredPosition indexes them as testament * 4 + page.
    static QList<QTreeWidget *> bibleTrees(QObject *window);

    IsolatedEnvironment env;
    HttpServer server;
    // Each tray message as title|message, emptied by init.
    QStringList trayMessages;
};

// A one-item RDF feed served as the Mass list.
const char *const rss =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
    "xmlns:rss=\"http://purl.org/rss/1.0/\"><channel><title>매일미사</title></channel>"
    "<item rss:about=\"iPhoneMissaView.asp?goMonth=2026-12-14\"><title>대림 제3주일</title>"
    "<description>2026년12월 14일 월요일</description></item></rdf:RDF>\n";

void TestShell::initTestCase()
{
    MissaFixtures::serveDailyMass(server);
    server.setRoute("/missa/iPhoneMissaList.asp", rss);
    // The observer stays set for the whole run, so messages from every window land here.
    Platform::setTrayMessageObserver([this](const QString &title, const QString &message) {
        trayMessages.append(title + "|" + message);
    });
}

void TestShell::init()
{
    // Clears the organisation and application store that the stored-settings checks read.
    QSettings(QStringLiteral("Tellavon"), QStringLiteral("Velmorin")).clear();
    ServiceAddresses::setServiceOrigin(server.origin());
    // Resetting both here and in cleanup keeps a time fixed by dateLimits within its own slot.
    Clock::reset();
    trayMessages.clear();
}

void TestShell::cleanup()
{
    Clock::reset();
}

QList<QTreeWidget *> TestShell::bibleTrees(QObject *window)
{
    QList<QTreeWidget *> trees;
    for (const char *name : {"treeWidgetBible1", "treeWidgetBible2", "treeWidgetBible3",
                             "treeWidgetBible4", "treeWidgetBibleNT1", "treeWidgetBibleNT2",
                             "treeWidgetBibleNT3", "treeWidgetBibleNT4"})
        trees.append(child<QTreeWidget>(window, name));
    return trees;
}

void TestShell::constructionCompletes()
{
    // Showing the restored chapter clears the status bar; without the restore "Starts..." stays.
    storeSettings({{"ingorePrevSetting", true}});
    QElapsedTimer building;
    building.start();
    Velmorin window;
    // The message stays 1.5 s: a machine slow enough to take longer over the window sees it gone.
    const bool messageMayHaveExpired = building.elapsed() >= 1500;
    QCOMPARE(window.windowTitle(), QString("Tellavon Mobile Service"));
    QCOMPARE(window.windowIconText(), QString("Tellavon Mobile Service"));
    // Construction alone does not show the main window.
    QVERIFY(!window.isVisible());
    QVERIFY(child<QLabel>(&window, "labelHymnBuffer")->isHidden());
    QVERIFY(child<QWidget>(&window, "progressBarHymn")->isHidden());
    QCOMPARE(window.statusBar()->currentMessage(),
             messageMayHaveExpired ? QString() : QString("Starts..."));

    const QFont chapterFont = child<QLabel>(&window, "labelCurrentBible")->font();
    QCOMPARE(chapterFont.pointSize(), 12);
    QVERIFY(chapterFont.bold());

    // Ten query models hang directly off the window. The default SQLite connection exists but is
    // not opened during construction.
    QCOMPARE(window.findChildren<QSqlQueryModel *>(QString(), Qt::FindDirectChildrenOnly).size(), 10);
    const QSqlDatabase database = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    QVERIFY(database.isValid());
    QCOMPARE(database.driverName(), QString("QSQLITE"));
    QVERIFY(!database.isOpen());

    QCOMPARE(child<QSplitter>(&window, "splitterBible")->sizes().size(), 2);
    QVERIFY(!child<QSplitter>(&window, "splitterDailyMissa")->isCollapsible(1));
    QCOMPARE(child<QToolBox>(&window, "toolBoxDailyMissa")->currentIndex(), 0);
    QCOMPARE(child<QTableView>(&window, "tableViewBibleSearchResult")->verticalHeader()
                 ->defaultAlignment(), Qt::AlignRight);
    QCOMPARE(child<QTextBrowser>(&window, "textBrowserBible")->contextMenuPolicy(),
             Qt::CustomContextMenu);

    // Among the window's own timers, one must already be running and repeat every ten seconds.
    const QList<QTimer *> timers = window.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(std::any_of(timers.cbegin(), timers.cend(), [](const QTimer *timer) {
        return timer->isActive() && timer->interval() == 10000 && !timer->isSingleShot();
    }));

    const Qt::WindowFlags toolWindow = Qt::Tool | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    auto *guide = window.findChild<UserGuideDialog *>();
    QVERIFY(guide);
    QCOMPARE(guide->windowFlags() & toolWindow, toolWindow);
    // The about box and the update dialog have no parent: they stand on their own.
    int about = 0;
    int update = 0;
    // The count of one for each dialog holds only while no earlier window has left its parentless
    // dialogs behind.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        about += qobject_cast<AboutDialog *>(widget) != nullptr;
        update += qobject_cast<SoftwareUpdateDialog *>(widget) != nullptr;
        if (qobject_cast<AboutDialog *>(widget) || qobject_cast<SoftwareUpdateDialog *>(widget))
            QCOMPARE(widget->windowFlags() & toolWindow, toolWindow);
    }
    QCOMPARE(about, 1);
    QCOMPARE(update, 1);

    QList<QLabel *> words;
    // Today's word is the one direct child label shown as a window of its own. It starts visible
    // but without text.
    for (QLabel *label : window.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->isWindow())
            words.append(label);
    }
    QCOMPARE(words.size(), 1);
    QLabel *todaysWord = words.first();
    QVERIFY(todaysWord->wordWrap());
    QCOMPARE(todaysWord->margin(), 5);
    QVERIFY(todaysWord->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(todaysWord->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(todaysWord->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(todaysWord->isVisible());
    QVERIFY(todaysWord->text().isEmpty());
}

void TestShell::searchResultPageIsOut()
{
    Velmorin window;
    auto *tabs = child<QTabWidget>(&window, "tabWidgetBible");
    auto *page = child<QWidget>(&window, "tabBibleSearchResult");
    // The search result page exists as a child but is not among the tabs, which hold only the two
    // testaments.
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->indexOf(page), -1);
    QCOMPARE(tabs->widget(0)->objectName(), QString("tabOldTestament"));
    QCOMPARE(tabs->widget(1)->objectName(), QString("tabNewTestament"));
}

void TestShell::splashClosesWhenTheWindowAppears()
{
    const auto shownSplashes = [] {
        int shown = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            shown += qobject_cast<QSplashScreen *>(widget) && widget->isVisible();
        return shown;
    };
    {
        Velmorin window;
        // Constructing the window shows exactly one splash; showing the window closes it, and
        // QTRY_COMPARE waits for that.
        QCOMPARE(shownSplashes(), 1);
        window.show();
        QTRY_COMPARE(shownSplashes(), 0);
    }

    // A stored maximised state shows the window while the constructor restores it.
    storeSettings({{"fullScreen", true}});
    Velmorin maximised;
    QTRY_COMPARE(shownSplashes(), 0);
    QVERIFY(maximised.isVisible());
}

void TestShell::dateLimits_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("maximum");
    // Through the 15th the limit is the end of the current month; from the 16th it is the end of
    // the next month.
    QTest::newRow("15th") << QDate(2026, 4, 15) << QDate(2026, 4, 30);
    QTest::newRow("16th") << QDate(2026, 4, 16) << QDate(2026, 5, 31);
    // From 31 December the next month is January of the next year. From 16 January 2028 the limit
    // is 29 February, as 2028 is a leap year.
    QTest::newRow("31 December") << QDate(2026, 12, 31) << QDate(2027, 1, 31);
    QTest::newRow("16 January, leap year") << QDate(2028, 1, 16) << QDate(2028, 2, 29);
}

void TestShell::dateLimits()
{
    QFETCH(QDate, today);
    QFETCH(QDate, maximum);
    // The window takes today from Clock, so fixing it here fixes both limits and the marked day.
    Clock::setNow(QDateTime(today, QTime(9, 30, 4)));
    Velmorin window;
    auto *calendar = child<QCalendarWidget>(&window, "calendarWidgetDailyMissa");
    auto *dateEdit = child<QDateEdit>(&window, "dateEditDailyMissa");
    QCOMPARE(calendar->maximumDate(), maximum);
    QCOMPARE(dateEdit->maximumDate(), maximum);
    QCOMPARE(calendar->minimumDate(), QDate(1998, 9, 1));
    QCOMPARE(dateEdit->minimumDate(), QDate(1998, 9, 1));
    // A date before the minimum does not take effect.
    dateEdit->setDate(QDate(1998, 8, 31));
    QVERIFY(dateEdit->date() >= QDate(1998, 9, 1));

    const QTextCharFormat mark = calendar->dateTextFormat(today);
    QCOMPARE(mark.toolTip(), QString("Today"));
    QCOMPARE(mark.underlineStyle(), QTextCharFormat::WaveUnderline);
    QCOMPARE(mark.underlineColor(), QColor(Qt::red));
    QCOMPARE(mark.foreground().color(), QColor(Qt::blue));
    QCOMPARE(mark.fontWeight(), int(QFont::Medium));
    // Only today carries the mark; the day before has no tooltip.
    QVERIFY(calendar->dateTextFormat(today.addDays(-1)).toolTip().isEmpty());
}

void TestShell::documentMargins()
{
    Velmorin window;
    QCOMPARE(child<QTextBrowser>(&window, "textBrowserDailyMissa")->document()->documentMargin(), 10.0);
    QCOMPARE(child<QTextBrowser>(&window, "textBrowserBible")->document()->documentMargin(), 10.0);
    // The hymn browser alone uses a margin of 8.
    QCOMPARE(child<QTextBrowser>(&window, "textBrowserHymn")->document()->documentMargin(), 8.0);
    QCOMPARE(child<QTextBrowser>(&window, "textBrowserParish")->document()->documentMargin(), 10.0);
}

void TestShell::dockMenuEntries()
{
    Velmorin window;
    auto *tray = window.findChild<QSystemTrayIcon *>();
    QVERIFY(tray);
    QMenu *menu = tray->contextMenu();
    QVERIFY(menu);
    QStringList entries;
    for (QAction *action : menu->actions())
        entries.append(action->isSeparator() ? QString("-") : action->objectName());
    QCOMPARE(entries, (QStringList{"actionDaily_Missa", "actionBible", "actionHymn", "actionParish",
                                   "-", "action_Print", "action_About"}));
    // The same action objects as in the menus and tool bars.
    QCOMPARE(menu->actions().first(), child<QAction>(&window, "actionDaily_Missa"));
}

void TestShell::trayVisibility_data()
{
    QTest::addColumn<QVariant>("dontUseTrayIcon");
    QTest::addColumn<bool>("visible");
    // With no stored key the tray shows, just as with a stored false.
    QTest::newRow("first run") << QVariant() << true;
    QTest::newRow("tray wanted") << QVariant(false) << true;
    QTest::newRow("no tray") << QVariant(true) << false;
}

void TestShell::trayVisibility()
{
    QFETCH(QVariant, dontUseTrayIcon);
    QFETCH(bool, visible);
    if (dontUseTrayIcon.isValid())
        storeSettings({{"dontUseTrayIcon", dontUseTrayIcon}});
    Velmorin window;
    auto *tray = window.findChild<QSystemTrayIcon *>();
    QCOMPARE(tray->isVisible(), visible);
    // The start message is sent only when the tray is shown.
    QCOMPARE(trayMessages.contains("Velmorin|Starting..."), visible);
    QVERIFY(tray->contextMenu());
}

void TestShell::firstRunRestore()
{
    Velmorin window;
    // A first run gives 800 by 600 at (0, 200), with the first tabs and pages selected.
    QCOMPARE(window.size(), QSize(800, 600));
    QCOMPARE(window.pos(), QPoint(0, 200));
    QCOMPARE(child<QTabWidget>(&window, "tabWidget")->currentIndex(), 0);
    QCOMPARE(child<QTabWidget>(&window, "tabWidgetBible")->currentIndex(), 0);
    QCOMPARE(child<QToolBox>(&window, "toolBoxOldTestament")->currentIndex(), 0);

    QTreeWidget *tree = child<QTreeWidget>(&window, "treeWidgetBible1");
    QVERIFY(tree->topLevelItemCount() > 0);
    QTreeWidgetItem *book = tree->topLevelItem(0);
    QVERIFY(book->isExpanded());
    // The first book is opened and its first chapter made current, yet the chapter label stays
    // empty.
    QCOMPARE(tree->currentItem(), book->child(0));
    QVERIFY(child<QLabel>(&window, "labelCurrentBible")->text().isEmpty());

    // No stored font: the browsers keep the application's default family.
    const QString defaultFamily = QFontInfo(QGuiApplication::font()).family();
    const QString plain = paperStyleSheet(false, 1);
    for (const char *name : {"textBrowserDailyMissa", "textBrowserBible", "textBrowserHymn",
                             "textBrowserParish"}) {
        auto *browser = child<QTextBrowser>(&window, name);
        QCOMPARE(browser->styleSheet(), plain);
        QCOMPARE(QFontInfo(browser->font()).family(), defaultFamily);
        QCOMPARE(QFontInfo(browser->document()->defaultFont()).family(), defaultFamily);
    }

    // Saving after a first run stores false for the three flags that the Restore defaults set to
    // false, and zero for the Bible position and the zoom level.
    window.setCurrentSetting();
    const QVariantMap values = storedSettings();
    QCOMPARE(values.value("useSoftwareUpdate").toBool(), false);
    QCOMPARE(values.value("useBackgroundImage").toBool(), false);
    QCOMPARE(values.value("dontScaleOnPrint").toBool(), false);
    QCOMPARE(values.value("transparentBackground").toBool(), true);
    QCOMPARE(values.value("todaysWordPosition").toInt(), 1);
    QCOMPARE(values.value("backgroundImage").toInt(), 1);
    QCOMPARE(values.value("parentBibleIndex").toInt(), 0);
    QCOMPARE(values.value("currentBibleIndex").toInt(), 0);
    QCOMPARE(values.value("dailyMissaZoomlevel").toInt(), 0);
}

void TestShell::restoredPosition_data()
{
    QTest::addColumn<int>("testament");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::newRow("book (4, -1)") << 0 << 0 << 4 << -1;
    QTest::newRow("chapter (4, 2)") << 0 << 0 << 4 << 2;
    QTest::newRow("nothing (-1, -1)") << 0 << 0 << -1 << -1;
    QTest::newRow("New Testament letters (3, 1)") << 1 << 2 << 3 << 1;
    // Row 500 is past the last book, so no item becomes current and -1 is saved for both indexes.
    QTest::newRow("prophets, book row beyond the tree") << 0 << 3 << 500 << 0;
}

void TestShell::restoredPosition()
{
    QFETCH(int, testament);
    QFETCH(int, page);
    QFETCH(int, book);
    QFETCH(int, chapter);
    storeSettings({{"tabWidgetBible", testament},
           {testament == 0 ? "toolBoxOldTestament" : "toolBoxNT", page},
           {"parentBibleIndex", book},
           {"currentBibleIndex", chapter}});
    Velmorin window;
    QCOMPARE(child<QTabWidget>(&window, "tabWidgetBible")->currentIndex(), testament);
    QToolBox *toolBox = child<QToolBox>(&window, testament == 0 ? "toolBoxOldTestament" : "toolBoxNT");
    QCOMPARE(toolBox->currentIndex(), page);

    // Only the tree on the stored testament and page gets a current item; every other tree has
    // none.
    QTreeWidget *tree = bibleTrees(&window).at(testament * 4 + page);
    QVERIFY(tree->topLevelItemCount() > 4);
    QTreeWidgetItem *bookItem = tree->topLevelItem(book);
    if (book < 0 || !bookItem) {
        QCOMPARE(tree->currentItem(), nullptr);
    } else if (chapter == -1) {
        QCOMPARE(tree->currentItem(), bookItem);
        QVERIFY(!bookItem->isExpanded());
    } else {
        QVERIFY(bookItem->isExpanded());
        QCOMPARE(tree->currentItem(), bookItem->child(chapter));
    }
    for (QTreeWidget *other : bibleTrees(&window)) {
        if (other != tree)
            QCOMPARE(other->currentItem(), nullptr);
    }

    window.setCurrentSetting();
    const QVariantMap values = storedSettings();
    const bool exists = book >= 0 && bookItem;
    // A missing or negative book is saved as -1 for both book and chapter; otherwise the stored
    // pair comes back.
    QCOMPARE(values.value("parentBibleIndex").toInt(), exists ? book : -1);
    QCOMPARE(values.value("currentBibleIndex").toInt(), exists ? chapter : -1);
}

void TestShell::roundTripOfAllKeys_data()
{
    QTest::addColumn<QVariantMap>("values");
    const QVariantMap common{
        {"ingorePrevSetting", false},
        {"fontName", "NanumMyeongjo"},
        {"useSoftwareUpdate", false},
        {"dontUseTrayIcon", true},
        {"dontUseTodaysWord", true},
        {"dontUseHighlight", true},
        {"dontScaleOnPrint", true},
        {"transparentBackground", false},
        {"todaysWordPosition", 3},
        {"size", QSize(700, 500)},
        {"pos", QPoint(30, 40)},
        {"fullScreen", false},
        {"tabWidgetBible", 1},
        {"toolBoxOldTestament", 3},
        {"toolBoxNT", 2},
        {"parentBibleIndex", 5},
        {"currentBibleIndex", 1},
        {"tableViewHymn", 7},
    };
    QVariantMap same = common;
    // With one font size every zoom level is the same; the other row gives each tab its own level.
    same.insert({{"useSameFontSize", true}, {"useBackgroundImage", true}, {"backgroundImage", 2},
                 {"tabIndex", 3}, {"dailyMissaZoomlevel", 2}, {"bibleZoomlevel", 2},
                 {"hymnZoomlevel", 2}, {"parishZoomlevel", 2}});
    QVariantMap apart = common;
    apart.insert({{"useSameFontSize", false}, {"useBackgroundImage", false}, {"backgroundImage", 3},
                  {"tabIndex", 2}, {"dailyMissaZoomlevel", 1}, {"bibleZoomlevel", -2},
                  {"hymnZoomlevel", 3}, {"parishZoomlevel", -1}});
    QTest::newRow("same font size, paper 2") << same;
    QTest::newRow("zoom per tab, no paper") << apart;
}

void TestShell::roundTripOfAllKeys()
{
    QFETCH(QVariantMap, values);
    // Both rows hold all 26 keys, so a key the window fails to save shows up in the key
    // comparison.
    QCOMPARE(values.size(), 26);
    storeSettings(values);
    // A fresh QTextBrowser gives the unzoomed point size; each zoom step adds one point.
    const qreal basePointSize = QTextBrowser().font().pointSizeF();
    {
        Velmorin window;
        QCOMPARE(window.size(), values.value("size").toSize());
        QCOMPARE(window.pos(), values.value("pos").toPoint());
        QCOMPARE(child<QTabWidget>(&window, "tabWidget")->currentIndex(), values.value("tabIndex").toInt());
        QCOMPARE(child<QTableView>(&window, "tableViewHymn")->currentIndex().row(),
                 values.value("tableViewHymn").toInt());
        QCOMPARE(child<QTextBrowser>(&window, "textBrowserBible")->font().pointSizeF(),
                 basePointSize + values.value("bibleZoomlevel").toInt());
        QCOMPARE(child<QTextBrowser>(&window, "textBrowserHymn")->font().family(),
                 QString("NanumMyeongjo"));
        QCOMPARE(child<QTextBrowser>(&window, "textBrowserParish")->styleSheet(),
                 paperStyleSheet(values.value("useBackgroundImage").toBool(),
                                             values.value("backgroundImage").toInt()));
        QVERIFY(!window.findChild<QSystemTrayIcon *>()->isVisible());
        // Clearing before the save leaves only what setCurrentSetting writes.
        QSettings(QStringLiteral("Tellavon"), QStringLiteral("Velmorin")).clear();
        window.setCurrentSetting();
    }
    const QVariantMap saved = storedSettings();
    QVariantMap expected = values;
    // The Old Testament page is written only while that testament is current.
    expected.remove("toolBoxOldTestament");
    QCOMPARE(saved.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVariant value = saved.value(it.key());
        // A stored value can come back as text, so each is converted to the written value's type
        // before the comparison.
        QVERIFY2(value.convert(it.value().metaType()) && value == it.value(),
                 qPrintable(it.key() + ": " + saved.value(it.key()).toString()));
    }
}

void TestShell::sameFontSizeTakesTheCurrentTabsLevel()
{
    // tabIndex 1 is the tab whose level is bibleZoomlevel, here 3.
    storeSettings({{"useSameFontSize", true}, {"tabIndex", 1}, {"dailyMissaZoomlevel", 1},
           {"bibleZoomlevel", 3}, {"hymnZoomlevel", 0}, {"parishZoomlevel", 0}});
    const qreal base = QTextBrowser().font().pointSizeF();
    Velmorin window;
    // Loading applies each tab's own level, but the save writes the current tab's level to all
    // four keys.
    QCOMPARE(child<QTextBrowser>(&window, "textBrowserDailyMissa")->font().pointSizeF(), base + 1);
    QCOMPARE(child<QTextBrowser>(&window, "textBrowserBible")->font().pointSizeF(), base + 3);
    QCOMPARE(child<QTextBrowser>(&window, "textBrowserHymn")->font().pointSizeF(), base);
    window.setCurrentSetting();
    const QVariantMap values = storedSettings();
    for (const char *key : {"dailyMissaZoomlevel", "bibleZoomlevel", "hymnZoomlevel", "parishZoomlevel"})
        QCOMPARE(values.value(key).toInt(), 3);
}

void TestShell::saveAppliesTrayAndTodaysWord()
{
    Velmorin window;
    auto *tray = window.findChild<QSystemTrayIcon *>();
    QLabel *todaysWord = nullptr;
    for (QLabel *label : window.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->isWindow())
            todaysWord = label;
    }
    QVERIFY(tray->isVisible());
    QVERIFY(todaysWord->isVisible());
    storeSettings({{"dontUseTrayIcon", true}, {"dontUseTodaysWord", true}});
    // Rereading the changed settings and then saving hides the tray and today's word on the
    // running window.
    window.getPrevSetting();
    window.setCurrentSetting();
    QVERIFY(!tray->isVisible());
    QVERIFY(!todaysWord->isVisible());
}

void TestShell::storedMaximisedState()
{
    storeSettings({{"fullScreen", true}});
    Velmorin window;
    QVERIFY(window.isVisible());
    // The fullScreen key restores a maximised window, not a full-screen one, and shows it during
    // construction.
    QVERIFY(window.windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(!window.isFullScreen());
}

void TestShell::ignorePreviousSettings()
{
    storeSettings({{"ingorePrevSetting", true}, {"size", QSize(640, 480)}, {"tabIndex", 2},
           {"bibleZoomlevel", 4}, {"useBackgroundImage", true}, {"dontUseTodaysWord", true}});
    Velmorin window;
    // With ingorePrevSetting the stored tab, size, paper and Bible position go unused. The style
    // sheet is empty, not even the plain paper sheet.
    QCOMPARE(child<QTabWidget>(&window, "tabWidget")->currentIndex(), 0);
    QVERIFY(window.size() != QSize(640, 480));
    QVERIFY(child<QTextBrowser>(&window, "textBrowserBible")->styleSheet().isEmpty());
    QCOMPARE(child<QTreeWidget>(&window, "treeWidgetBible1")->currentItem(), nullptr);
    window.setCurrentSetting();
    const QVariantMap values = storedSettings();
    // The flag and dontUseTodaysWord survive the save. The zoom level and tab are saved from the
    // unrestored window, as 0.
    QCOMPARE(values.value("ingorePrevSetting").toBool(), true);
    QCOMPARE(values.value("dontUseTodaysWord").toBool(), true);
    QCOMPARE(values.value("bibleZoomlevel").toInt(), 0);
    QCOMPARE(values.value("tabIndex").toInt(), 0);
}

void TestShell::windowOutsideEveryScreen()
{
    storeSettings({{"pos", QPoint(5000, 4000)}, {"size", QSize(640, 480)}});
    Velmorin window;
    QCOMPARE(window.size(), QSize(640, 480));
    // The size is kept and only the position falls back, as in placeOnScreens.
    QCOMPARE(window.pos(), QPoint(0, 200));
}

void TestShell::searchPageKeepsStoredBibleKeys()
{
    const QVariantMap bible{{"tabWidgetBible", 1}, {"toolBoxNT", 1}, {"toolBoxOldTestament", 2},
                            {"parentBibleIndex", 0}, {"currentBibleIndex", 3}};
    storeSettings(bible);
    Velmorin window;
    auto *tabs = child<QTabWidget>(&window, "tabWidgetBible");
    // With the search result page current, the New Testament page and tree changes made here must
    // not replace the stored Bible keys.
    tabs->insertTab(2, child<QWidget>(&window, "tabBibleSearchResult"), "Search Result");
    tabs->setCurrentIndex(2);
    child<QToolBox>(&window, "toolBoxNT")->setCurrentIndex(3);
    QTreeWidget *tree = child<QTreeWidget>(&window, "treeWidgetBibleNT4");
    tree->setCurrentItem(tree->topLevelItem(0));
    window.setCurrentSetting();
    const QVariantMap values = storedSettings();
    for (auto it = bible.cbegin(); it != bible.cend(); ++it)
        QCOMPARE(values.value(it.key()).toInt(), it.value().toInt());
    QVERIFY(values.contains("size"));
}

void TestShell::closeSavesPurgesAndEndsWithZero()
{
    const QString folder = Platform::downloadPath();
    // After the close, image and image1 are gone. Image2, with its different case, .image3, with
    // its leading dot, and the folder image4 stay.
    for (const char *name : {"image", "image1", "Image2", ".image3"}) {
        QFile file(folder + "/" + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(folder).mkpath("image4"));

    Velmorin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    child<QTabWidget>(&window, "tabWidget")->setCurrentIndex(3);
    // The close runs inside the event loop, which must then end with exit code 0.
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    QCOMPARE(QCoreApplication::exec(), 0);

    QVERIFY(window.isVisible());
    QCOMPARE(storedSettings().value("tabIndex").toInt(), 3);
    // The save on close writes 25 keys, including the tab chosen just before it.
    QCOMPARE(storedSettings().size(), 25);
    QVERIFY(trayMessages.contains("Good bye|Quit this program..."));
    QVERIFY(!QFile::exists(folder + "/image"));
    QVERIFY(!QFile::exists(folder + "/image1"));
    QVERIFY(QFile::exists(folder + "/Image2"));
    QVERIFY(QFile::exists(folder + "/.image3"));
    QVERIFY(QFileInfo(folder + "/image4").isDir());
    // The kept files are removed by hand, leaving the folder as it was before the slot.
    QFile::remove(folder + "/Image2");
    QFile::remove(folder + "/.image3");
    QDir(folder).rmdir("image4");
}

void TestShell::languageChangeEmptiesFeatureLabels()
{
    Velmorin window;
    for (const char *name : {"labelCurrentBible", "labelBibleSearchResult", "labelParish"})
        child<QLabel>(&window, name)->setText("창세기 - 제 1장");
    child<QToolBox>(&window, "toolBoxDailyMissa")->setItemText(1, "'요셉'으로 검색된 성인");

    // A font change must leave the labels alone; only a language change empties them.
    QEvent other(QEvent::FontChange);
    QCoreApplication::sendEvent(&window, &other);
    QCOMPARE(child<QLabel>(&window, "labelCurrentBible")->text(), QString("창세기 - 제 1장"));

    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);
    for (const char *name : {"labelCurrentBible", "labelBibleSearchResult", "labelParish"})
        QVERIFY(child<QLabel>(&window, name)->text().isEmpty());
    // The toolbox page title returns to the text that SaintList::title gives, and the search page
    // is not added back as a tab.
    QCOMPARE(child<QToolBox>(&window, "toolBoxDailyMissa")->itemText(1), QString("오늘의 성인"));
    QCOMPARE(child<QTabWidget>(&window, "tabWidgetBible")->count(), 2);
}

void TestShell::koreanTranslationLeavesCatalogueLabels()
{
    Velmorin window;
    QList<QTreeWidget *> trees = bibleTrees(&window);
    trees << child<QTreeWidget>(&window, "treeWidgetParishSearch")
          << child<QTreeWidget>(&window, "treeWidgetHolyGround");
    auto labels = [&] {
        QStringList all;
        for (QTreeWidget *tree : trees) {
            for (int b = 0; b < tree->topLevelItemCount(); ++b) {
                QTreeWidgetItem *group = tree->topLevelItem(b);
                all.append(group->text(0));
                for (int c = 0; c < group->childCount(); ++c)
                    all.append(group->child(c)->text(0));
            }
        }
        auto *prayers = child<QListWidget>(&window, "listWidgetPrayer");
        for (int r = 0; r < prayers->count(); ++r)
            all.append(prayers->item(r)->text());
        return all;
    };
    const QStringList before = labels();
    // 3118 tree labels plus 23 prayers, counted before any translation.
    QCOMPARE(before.size(), 3118 + 23);

    QTranslator translator;
    // Once the Korean translation is installed, window texts such as the Quit action and the
    // second tab change, while the catalogue labels stay the same.
    QVERIFY(translator.load("velmorin_ko_KR", VELMORIN_RESOURCES_DIR));
    QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);

    QCOMPARE(child<QAction>(&window, "action_Quit")->text(), QString("종료(&Q)"));
    QCOMPARE(child<QTabWidget>(&window, "tabWidget")->tabText(1), QString("성경"));
    QCOMPARE(labels(), before);
    // Removing the translator leaves later slots untranslated.
    QCoreApplication::removeTranslator(&translator);
}

void TestShell::temporaryCopiesGoneAfterDestruction()
{
    const QDir temporary(QDir::tempPath());
    // The temporary folder lies inside the isolated root, so only files from this run are counted.
    QVERIFY(temporary.absolutePath().startsWith(env.root()));
    const QStringList before = temporary.entryList(QDir::Files | QDir::Hidden);
    {
        Velmorin window;
    }
    // Hidden files are included; once the window is gone, the list must match the one taken
    // before.
    QCOMPARE(temporary.entryList(QDir::Files | QDir::Hidden), before);
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
