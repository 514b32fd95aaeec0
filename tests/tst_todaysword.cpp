/*
 * Tests the today's-word label, a top-level QLabel that is a direct child of the Velmorin main
 * window. TodaysWord's pure helpers (row, isStatusMinute, place) are checked directly. The other
 * tests start a real window after seeding bookmarks and settings into an IsolatedEnvironment. They
 * then drive time by setting Clock and invoking the window's setClock slot. init and cleanup
 * create and tear down the environment and window for each test, and the local HttpServer serves
 * the daily mass fixtures.
 */
#include "bookmarkdialog.h"
#include "bookmarkstore.h"
#include "clock.h"
#include "httpserver.h"
#include "missafixtures.h"
#include "serviceaddresses.h"
#include "testenvironment.h"
#include "todaysword.h"
#include "velmorin.h"
#include "windowtesting.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>
#include <QStatusBar>
#include <QTest>

#include <memory>

// The today's-word window of the real main window, with bookmarks written before
// start-up, a fixed clock and the offscreen screen.
class TestTodaysWord : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole test run, and init points the service origin at it before every test.
    HttpServer server;
    std::unique_ptr<IsolatedEnvironment> env;
    // cleanup resets the window before env, so the window is destroyed while its isolated
    // environment still exists.
    std::unique_ptr<Velmorin> window;

    // Row i: the passage, book "창세기" (even rows) or "마태오 복음서" (odd rows), chapter i + 1.
    static void storeBookmarks(const QStringList &passages)
    {
        {
            // A separately named "seed" connection is used, and the inner scope ends db before
            // removeDatabase. Qt expects no handle to a connection to remain when that connection
            // is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "seed");
            if (!BookmarkStore::open(db))
                qFatal("bookmark file not created");
            for (int i = 0; i < passages.size(); ++i) {
                BookmarkType bookmark;
                bookmark.text = passages.at(i);
                bookmark.bibleChapter = book(i);
                bookmark.itemNo = i;
                QString error;
                // A returned id of 0 counts as a failed insert and aborts the run.
                if (BookmarkStore::insert(db, bookmark, &error) == 0)
                    qFatal("seed failed: %s", qPrintable(error));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("seed");
    }
    static QString book(int row) { return row % 2 ? QStringLiteral("마태오 복음서") : QStringLiteral("창세기"); }
    static QString passage(int row) { return QStringLiteral("구절 %1").arg(row); }
    static QStringList passages(int count)
    {
        QStringList list;
        for (int row = 0; row < count; ++row)
            list.append(passage(row));
        return list;
    }
    // Builds the expected label text: the passage, a line break, then " - ", the book and chapter
    // row + 1. For example, row 1 gives "구절 1<br> - 마태오 복음서 제 2장".
    static QString wordText(const QString &text, int row)
    {
        return text + QStringLiteral("<br> - ") + book(row) + QStringLiteral(" 제 ")
            + QString::number(row + 1) + QStringLiteral("장");
    }
    // Five repeats, long enough to force word wrapping within the label width.
    static QString longPassage()
    {
        return QStringLiteral("태초에 하느님께서 하늘과 땅을 창조하셨다. ").repeated(5);
    }

    // Bookmarks and settings must be written before Velmorin is constructed, because the tests
    // expect them to take effect at start-up.
    void startWindow(const QStringList &bookmarks, const QVariantMap &settings = {})
    {
        storeBookmarks(bookmarks);
        storeSettings(settings);
        window = std::make_unique<Velmorin>();
    }
    // The today's-word label is the direct child that is its own window. If none exists, qFatal
    // aborts the run.
    QLabel *label() const
    {
        for (QLabel *candidate : window->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (candidate->isWindow())
                return candidate;
        }
        qFatal("no today's-word window");
    }
    // Pins the clock to a fixed day, then invokes setClock by name so the window updates at once
    // with that time.
    void tick(int hour, int minute, int second = 0)
    {
        Clock::setNow(QDateTime(QDate(2026, 12, 14), QTime(hour, minute, second)));
        QVERIFY(QMetaObject::invokeMethod(window.get(), "setClock"));
    }
    static QSize screen() { return QGuiApplication::primaryScreen()->geometry().size(); }

private slots:
    void init()
    {
        env = std::make_unique<IsolatedEnvironment>();
        // Clears any settings left under this organisation and application name, so one test's
        // settings do not reach the next.
        QSettings(QStringLiteral("Tellavon"), QStringLiteral("Velmorin")).clear();
        ServiceAddresses::setServiceOrigin(server.origin());
        MissaFixtures::serveDailyMass(server);
    }

    void cleanup()
    {
        window.reset();
        env.reset();
        Clock::reset();
    }

    // The rows show row = minute % count, and -1 when there are no bookmarks. For example, three
    // bookmarks at minute 59 give 59 % 3 = 2. With more than 60 bookmarks only rows 0 to 59 can
    // come up.
    void rowOfMinute_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("row");
        QTest::newRow("no bookmark") << 0 << 7 << -1;
        QTest::newRow("one bookmark, minute 0") << 1 << 0 << 0;
        QTest::newRow("one bookmark, minute 59") << 1 << 59 << 0;
        QTest::newRow("three, minute 2") << 3 << 2 << 2;
        QTest::newRow("three, minute 3 wraps to the first") << 3 << 3 << 0;
        QTest::newRow("three, minute 59") << 3 << 59 << 2;
        QTest::newRow("sixty, minute 59") << 60 << 59 << 59;
        QTest::newRow("seventy, minute 59: rows past 59 never come") << 70 << 59 << 59;
    }

    void rowOfMinute()
    {
        QFETCH(int, count);
        QFETCH(int, minute);
        QFETCH(int, row);
        QCOMPARE(TodaysWord::row(minute, count), row);
    }

    // Exactly the multiples of ten count as status minutes.
    void statusMinutes()
    {
        QList<int> minutes;
        for (int minute = 0; minute < 60; ++minute) {
            if (TodaysWord::isStatusMinute(minute))
                minutes.append(minute);
        }
        QCOMPARE(minutes, (QList<int>{ 0, 10, 20, 30, 40, 50 }));
    }

    // For a 135x60 label on a 1280x1024 screen, left x = 5 and right x = 1280 - 135 - 5 = 1140.
    // Top y = 25 and bottom y = 1024 - 60 - 5 = 959. Positions outside 0 to 3 give no placement.
    void corner_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("alignment");
        const QSize large(1280, 1024);
        const QSize small(800, 600);
        QTest::newRow("1280x1024 top left") << large << 0 << true << QPoint(5, 25) << int(Qt::AlignTop);
        QTest::newRow("1280x1024 top right") << large << 1 << true << QPoint(1140, 25) << int(Qt::AlignTop);
        QTest::newRow("1280x1024 bottom left") << large << 2 << true << QPoint(5, 959) << int(Qt::AlignBottom);
        QTest::newRow("1280x1024 bottom right") << large << 3 << true << QPoint(1140, 959) << int(Qt::AlignBottom);
        QTest::newRow("800x600 top right") << small << 1 << true << QPoint(660, 25) << int(Qt::AlignTop);
        QTest::newRow("800x600 bottom right") << small << 3 << true << QPoint(660, 535) << int(Qt::AlignBottom);
        QTest::newRow("position -1") << large << -1 << false << QPoint() << 0;
        QTest::newRow("position 4") << large << 4 << false << QPoint() << 0;
    }

    void corner()
    {
        QFETCH(QSize, screen);
        QFETCH(int, position);
        QFETCH(bool, placed);
        QFETCH(QPoint, at);
        QFETCH(int, alignment);
        const auto place = TodaysWord::place(screen, QSize(135, 60), position);
        QCOMPARE(place.has_value(), placed);
        if (placed) {
            QCOMPARE(place->position, at);
            QCOMPARE(int(place->alignment), alignment);
        }
    }

    void rotation_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QTime>>("times");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("one bookmark")
            << 1 << QList<QTime>{ QTime(9, 0), QTime(9, 17), QTime(9, 59, 50) } << QList<int>{ 0, 0, 0 };
        QTest::newRow("three: same row within a minute, next row each minute")
            << 3
            << QList<QTime>{ QTime(9, 1), QTime(9, 1, 50), QTime(9, 2), QTime(9, 3), QTime(9, 4) }
            << QList<int>{ 1, 1, 2, 0, 1 };
        // With seven bookmarks, 9:58 gives 58 % 7 = 2, and 10:00 starts again at row 0.
        QTest::newRow("seven: the turn of the hour starts at row 0")
            << 7 << QList<QTime>{ QTime(9, 58), QTime(9, 59), QTime(10, 0) } << QList<int>{ 2, 3, 0 };
        QTest::newRow("sixty-one: row 60 never comes")
            << 61 << QList<QTime>{ QTime(9, 59), QTime(10, 0) } << QList<int>{ 59, 0 };
    }

    void rotation()
    {
        QFETCH(int, count);
        QFETCH(QList<QTime>, times);
        QFETCH(QList<int>, rows);
        startWindow(passages(count));
        for (int i = 0; i < times.size(); ++i) {
            tick(times.at(i).hour(), times.at(i).minute(), times.at(i).second());
            QCOMPARE(label()->text(), wordText(passage(rows.at(i)), rows.at(i)));
            QVERIFY(label()->isVisible());
        }
    }

    // Before any tick the label shows the last bookmark, which is row 3 of 4.
    void startUpShowsTheLastRow()
    {
        startWindow(passages(4));
        QCOMPARE(label()->text(), wordText(passage(3), 3));
        QVERIFY(label()->isVisible());
    }

    // The status bar changes only at a status minute. At 9:10 it shows row 10 % 3 = 1 with no
    // time-out, keeps it through 9:11, and switches to row 20 % 3 = 2 at 9:20.
    void statusBarDuringEveryTenthMinute()
    {
        startWindow(passages(3));
        QStatusBar *status = window->statusBar();
        status->showMessage(QStringLiteral("before"));
        tick(9, 9, 50);
        QCOMPARE(status->currentMessage(), QStringLiteral("before"));
        tick(9, 10);
        // Row 1, the passage alone, with no time-out.
        QCOMPARE(status->currentMessage(), passage(1));
        tick(9, 11);
        QCOMPARE(status->currentMessage(), passage(1));
        tick(9, 20, 30);
        QCOMPARE(status->currentMessage(), passage(2));
    }

    // With no bookmarks the label starts visible and empty. The first tick hides it and leaves the
    // status bar untouched.
    void noBookmarkHidesTheWindow()
    {
        startWindow({});
        QVERIFY(label()->isVisible());
        QVERIFY(label()->text().isEmpty());
        window->statusBar()->showMessage(QStringLiteral("before"));
        tick(9, 10);
        QVERIFY(!label()->isVisible());
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("before"));
    }

    void placedInItsCorner_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("bottom");
        QTest::newRow("0 top left") << 0 << false << false;
        QTest::newRow("1 top right") << 1 << true << false;
        QTest::newRow("2 bottom left") << 2 << false << true;
        QTest::newRow("3 bottom right") << 3 << true << true;
    }

    void placedInItsCorner()
    {
        QFETCH(int, position);
        QFETCH(bool, right);
        QFETCH(bool, bottom);
        startWindow(passages(2), { { "todaysWordPosition", position } });
        tick(9, 1);
        const QSize size = label()->size();
        // The expected corner keeps 5 pixels from the left, right and bottom edges and 25 from the
        // top.
        const QPoint expected(right ? screen().width() - size.width() - 5 : 5,
                              bottom ? screen().height() - size.height() - 5 : 25);
        QCOMPARE(label()->pos(), expected);
        QCOMPARE(label()->alignment() & Qt::AlignVertical_Mask,
                 Qt::Alignment(bottom ? Qt::AlignBottom : Qt::AlignTop));
    }

    // Position 7 matches no corner, so the label keeps the place it was moved to. It is still
    // resized to fit the taller long passage.
    void positionOutsideTheCornersOnlyResizes()
    {
        startWindow({ passage(0), longPassage() }, { { "todaysWordPosition", 7 } });
        tick(9, 0);
        const QSize before = label()->size();
        label()->move(300, 200);
        tick(9, 1);
        QCOMPARE(label()->pos(), QPoint(300, 200));
        QVERIFY(label()->size().height() > before.height());
    }

    // The label's size is measured from the raw text, markup characters included, wrapped at 125
    // pixels, plus 10 in each direction. A short row fits within 135 wide, and a long row grows in
    // height.
    void sizeFromTheRawTextWrappedAt125()
    {
        const QString markup = QStringLiteral("<b>태초에</b> 하느님께서 하늘과 땅을 창조하셨다.");
        startWindow({ QStringLiteral("짧은 구절"), markup, longPassage() });

        tick(9, 0);
        const QSize shortSize = label()->size();
        QVERIFY(shortSize.width() <= 135);

        tick(9, 1);
        // Shown as rich text, measured with its markup characters.
        QCOMPARE(label()->text(), wordText(markup, 1));
        QCOMPARE(label()->size(),
                 QFontMetrics(label()->font())
                         .boundingRect(QRect(0, 0, 125, 60), Qt::TextWordWrap, wordText(markup, 1))
                         .size()
                     + QSize(10, 10));

        tick(9, 2);
        QVERIFY(label()->size().width() <= 135);
        QVERIFY(label()->size().height() > shortSize.height() + 20);
    }

    void transparency_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::newRow("transparent") << true;
        QTest::newRow("white") << false;
    }

    void transparency()
    {
        QFETCH(bool, transparent);
        startWindow(passages(1), { { "transparentBackground", transparent } });
        tick(9, 0);
        QCOMPARE(label()->testAttribute(Qt::WA_NoSystemBackground), transparent);
        QCOMPARE(label()->testAttribute(Qt::WA_TranslucentBackground), transparent);
        // The window colour stays white in both rows. Only the two attributes change with the
        // setting.
        QCOMPARE(label()->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void workAreaChangePlacesItAgain()
    {
        startWindow(passages(1), { { "todaysWordPosition", 2 } });
        tick(9, 0);
        const QPoint corner = label()->pos();
        label()->move(300, 200);
        QScreen *primary = QGuiApplication::primaryScreen();
        // Emitting the available-geometry signal by hand makes the window put the label back in
        // its configured corner.
        emit primary->availableGeometryChanged(primary->availableGeometry());
        QCOMPARE(label()->pos(), corner);
    }

    void switchedOffStaysHiddenButCurrent()
    {
        // When switched off, the label stays hidden, but a tick still updates its text and corner
        // position.
        startWindow(passages(3), { { "dontUseTodaysWord", true }, { "todaysWordPosition", 0 } });
        QVERIFY(!label()->isVisible());
        tick(9, 2);
        QVERIFY(!label()->isVisible());
        QCOMPARE(label()->text(), wordText(passage(2), 2));
        QCOMPARE(label()->pos(), QPoint(5, 25));
    }

    // Only a double click shows the main window, and it also shows the word unless
    // dontUseTodaysWord is set.
    void trayDoubleClick_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("switchedOff");
        QTest::addColumn<bool>("windowShown");
        QTest::addColumn<bool>("wordShown");
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << false << true << true;
        QTest::newRow("double click, word switched off")
            << int(QSystemTrayIcon::DoubleClick) << true << true << false;
        QTest::newRow("single click") << int(QSystemTrayIcon::Trigger) << false << false << false;
        QTest::newRow("context menu") << int(QSystemTrayIcon::Context) << false << false << false;
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false << false << false;
    }

    void trayDoubleClick()
    {
        QFETCH(int, reason);
        QFETCH(bool, switchedOff);
        QFETCH(bool, windowShown);
        QFETCH(bool, wordShown);
        startWindow(passages(1), { { "dontUseTodaysWord", switchedOff } });
        // Both are hidden first, so any visibility afterwards comes from the tray activation
        // alone.
        window->hide();
        label()->hide();
        auto *tray = window->findChild<QSystemTrayIcon *>();
        QVERIFY(tray);
        emit tray->activated(QSystemTrayIcon::ActivationReason(reason));
        QCOMPARE(window->isVisible(), windowShown);
        QCOMPARE(label()->isVisible(), wordShown);
    }
};

QTEST_MAIN(TestTodaysWord)
#include "tst_todaysword.moc"
