/*
 * Drives the application's main window offscreen through its File and Help actions and checks the
 * Preferences dialog, the software update check, the manual, the change list and the about box.
 * Each test gets a fresh isolated environment and cleared settings in init, with service addresses
 * pointed at a local HTTP server that serves the fixtures and the update info file. Modal dialogs
 * are driven by timers queued before the action that opens them, and update checks are awaited
 * through the checker's two end signals. Results are read back from stored settings, widget state
 * and the fake opener's records.
 */
#include "aboutdialog.h"
#include "dialoganswerer.h"
#include "httpserver.h"
#include "missafixtures.h"
#include "preference.h"
#include "refusingport.h"
#include "serviceaddresses.h"
#include "softwareupdatedialog.h"
#include "testenvironment.h"
#include "updatechecker.h"
#include "userguide.h"
#include "velmorin.h"
#include "windowtesting.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Route for the update info file the checker fetches; tests set it per case, and cleanup turns it
// back into an empty 404.
const QString infoPath = QStringLiteral("/~korrandi/download.info");
// Object names of the four text browsers; style sheet and font preferences must reach every one of
// them.
const char *const browserNames[] = { "textBrowserDailyMissa", "textBrowserBible", "textBrowserHymn",
                                     "textBrowserParish" };
// Minimal RDF feed served on the list route for the whole test case, carrying only a channel
// title.
const char *const rss =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
    "xmlns:rss=\"http://purl.org/rss/1.0/\"><channel><title>매일미사</title></channel></rdf:RDF>\n";

// Returns the single top-level widget of type T and aborts the run with qFatal when there are none
// or several, so a test cannot silently check the wrong dialog.
template<typename T>
T *topLevel()
{
    T *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *candidate = qobject_cast<T *>(widget)) {
            // Scanning goes on after a match so a second instance is caught instead of the first
            // one being returned.
            if (found)
                qFatal("more than one %s", T::staticMetaObject.className());
            found = candidate;
        }
    }
    if (!found)
        qFatal("no %s", T::staticMetaObject.className());
    return found;
}

}

// The window's File and Help dialogs, in the real window offscreen with its own
// settings, and the update server answered by a local server.
class TestShellDialogs : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole test case, so routes set in initTestCase serve every test, while the
    // info route is reset after each one.
    HttpServer server;
    // Recreated in init and destroyed in cleanup only after the window, so the window never
    // outlives the environment it was built in.
    std::unique_ptr<IsolatedEnvironment> env;
    std::unique_ptr<Velmorin> window;

    template<typename T>
    T *widget(QObject *parent, const char *name) const
    {
        // Lookup by object name among the parent's descendants goes through requireChild.
        return requireChild<T>(parent, name);
    }
    QAction *action(const char *name) const { return widget<QAction>(window.get(), name); }
    // findChild gives null when there is no tray icon; callers dereference the result directly.
    QSystemTrayIcon *tray() const { return window->findChild<QSystemTrayIcon *>(); }
    QLabel *todaysWord() const
    {
        // The today's-word label is a direct child that is itself a window, which sets it apart
        // from the window's ordinary labels; qFatal aborts the process, so no value is returned
        // after it.
        for (QLabel *label : window->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->isWindow())
                return label;
        }
        qFatal("no today's-word window");
    }


    void startWindow(const QVariantMap &settings = {})
    {
        // Settings are written before the window is built so it reads them at start-up; for
        // example bibleZoomlevel 3 makes the bible font larger than the hymn font.
        storeSettings(settings);
        window = std::make_unique<Velmorin>();
    }

    // Runs the Preferences action; the user's part is done on the open dialog.
    void runPreferences(const std::function<void(Preference *)> &user)
    {
        bool seen = false;
        // trigger() below does not return until the modal dialog closes, so the user's part must
        // be queued first; it then runs inside the dialog's event loop, where capturing by
        // reference is valid.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<Preference *>(QApplication::activeModalWidget());
            if (!dialog)
                qFatal("the preferences dialog is not running");
            seen = true;
            user(dialog);
        });
        action("actionP_references")->trigger();
        // Fails the test if the action returned without ever running a modal dialog.
        QVERIFY(seen);
    }
    static void setBox(Preference *dialog, const char *name, bool on)
    {
        auto *box = dialog->findChild<QAbstractButton *>(QString::fromLatin1(name));
        if (!box)
            qFatal("no button %s", name);
        // Clicks only when the state differs, and clicks rather than calling setChecked so the
        // dialog sees the same clicked signal a user would cause.
        if (box->isChecked() != on)
            box->click();
    }
    static void press(Preference *dialog, QDialogButtonBox::StandardButton which)
    {
        dialog->findChild<QDialogButtonBox *>("buttonBox")->button(which)->click();
    }

    // Runs one update check to its end; returns whether it failed.
    bool runCheck(const std::function<void()> &start)
    {
        auto *checker = window->findChild<UpdateChecker *>();
        if (!checker)
            qFatal("no update checker");
        // Spies are attached before start() so a signal emitted while start() is still running is
        // counted.
        QSignalSpy received(checker, &UpdateChecker::infoReceived);
        QSignalSpy failed(checker, &UpdateChecker::checkFailed);
        start();
        // qWaitFor keeps processing events until either signal has fired or its default timeout
        // passes; if both fired, failure wins in the returned value.
        if (!QTest::qWaitFor([&] { return received.count() + failed.count() > 0; }))
            qFatal("update check never ended");
        return failed.count() > 0;
    }

private slots:
    void initTestCase()
    {
        MissaFixtures::serveDailyMass(server);
        // Routes set here stay for the whole test case; cleanup does not touch them.
        server.setRoute("/missa/iPhoneMissaList.asp", rss);
    }

    void init()
    {
        env = std::make_unique<IsolatedEnvironment>();
        // Settings are cleared after the environment exists and before any window is built;
        // cancelAppliesNothing relies on the store starting empty.
        QSettings(QStringLiteral("Tellavon"), QStringLiteral("Velmorin")).clear();
        ServiceAddresses::setServiceOrigin(server.origin());
        // Forgetting earlier requests makes requestCount count only what the current test caused.
        server.clearRequests();
    }

    void cleanup()
    {
        // The window goes first, so it is destroyed while its environment still exists.
        window.reset();
        env.reset();
        // An empty 404 keeps a body set by one test from being served to the next.
        server.setRoute(infoPath, QByteArray(), 404);
    }

    void preferencesRoundTrip()
    {
        startWindow();
        QVERIFY(tray()->isVisible());
        QString family;
        runPreferences([&](Preference *dialog) {
            // A family of the fonts the build scripts install, not the one shown at first; the
            // box lists it under the name of the locale (such as "나눔명조").
            auto *fonts = dialog->findChild<QFontComboBox *>("fontComboBox");
            const QString shownFirst = fonts->currentText();
            // setCurrentFont selects by family, but currentText then holds the localized name,
            // which is what the settings are expected to hold.
            fonts->setCurrentFont(QFont(QStringLiteral("NanumMyeongjo")));
            family = fonts->currentText();
            // Without this guard the later comparisons could pass even though the font never
            // changed.
            if (family.isEmpty() || family == shownFirst)
                qFatal("NanumMyeongjo is not listed, or is the family shown at first");
            setBox(dialog, "checkBoxUseBackgroundImage", true);
            setBox(dialog, "radioButtonPaper3", true);
            setBox(dialog, "checkBoxDontUseTrayIcon", true);
            setBox(dialog, "checkBoxNoHighlightOnBookmark", true);
            setBox(dialog, "checkBoxTransparentBackground", false);
            setBox(dialog, "radioButtonBottomLeft", true);
            press(dialog, QDialogButtonBox::Ok);
        });

        const QVariantMap values = storedSettings();
        QCOMPARE(values.value("fontName").toString(), family);
        QCOMPARE(values.value("useBackgroundImage").toBool(), true);
        // radioButtonPaper3 is stored as 3 and radioButtonBottomLeft as 2; useSameFontSize was
        // never touched and stays false.
        QCOMPARE(values.value("backgroundImage").toInt(), 3);
        QCOMPARE(values.value("dontUseTrayIcon").toBool(), true);
        QCOMPARE(values.value("dontUseHighlight").toBool(), true);
        QCOMPARE(values.value("transparentBackground").toBool(), false);
        QCOMPARE(values.value("todaysWordPosition").toInt(), 2);
        QCOMPARE(values.value("useSameFontSize").toBool(), false);
        // Every setting is saved, not only the preferences.
        for (const char *key : { "size", "pos", "tabIndex", "tabWidgetBible", "parentBibleIndex",
                                 "dailyMissaZoomlevel", "parishZoomlevel" })
            QVERIFY2(values.contains(key), key);

        // Accepting with dontUseTrayIcon hides the tray icon at once, not at the next start.
        QVERIFY(!tray()->isVisible());
        // Sheet for paper 3 with the background image on: the url part sits between the colour and
        // the origin and position parts.
        const QString sheet = QStringLiteral(
            "QTextBrowser { margin: 5px; padding: 3px; background-color: white; "
            "background-image: url(:/images/paper_bg-3.png); background-origin: content; "
            "background-position: top left;}");
        for (const char *name : browserNames) {
            QCOMPARE(widget<QTextBrowser>(window.get(), name)->styleSheet(), sheet);
            QCOMPARE(widget<QTextBrowser>(window.get(), name)->font().family(), family);
        }

        // The next run of the dialog starts from what was accepted.
        QString shownFamily;
        QList<bool> shown;
        runPreferences([&](Preference *dialog) {
            shownFamily = dialog->findChild<QFontComboBox *>("fontComboBox")->currentText();
            for (const char *name : { "checkBoxUseBackgroundImage", "radioButtonPaper3",
                                      "checkBoxDontUseTrayIcon", "checkBoxTransparentBackground",
                                      "radioButtonBottomLeft" })
                shown.append(dialog->findChild<QAbstractButton *>(QString::fromLatin1(name))->isChecked());
            // Cancel is used so this second run only reads the state and leaves the saved values
            // as they are.
            press(dialog, QDialogButtonBox::Cancel);
        });
        QCOMPARE(shownFamily, family);
        // Same order as the names above: everything checked except transparent background.
        QCOMPARE(shown, (QList<bool>{ true, true, true, false, true }));
    }

    void cancelAppliesNothing()
    {
        startWindow();
        const QString sheet = widget<QTextBrowser>(window.get(), "textBrowserBible")->styleSheet();
        runPreferences([](Preference *dialog) {
            setBox(dialog, "checkBoxUseBackgroundImage", true);
            setBox(dialog, "checkBoxDontUseTrayIcon", true);
            press(dialog, QDialogButtonBox::Cancel);
        });
        // Cancel writes nothing at all, not even the geometry and tab keys that accepting saves.
        QVERIFY(storedSettings().isEmpty());
        QVERIFY(tray()->isVisible());
        QCOMPARE(widget<QTextBrowser>(window.get(), "textBrowserBible")->styleSheet(), sheet);
    }

    void styleSheetReachesTheFourBrowsers_data()
    {
        QTest::addColumn<bool>("useImage");
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("sheet");
        // Every sheet shares this head; the origin and position part is added only when the image
        // is on.
        const QString head = QStringLiteral("QTextBrowser { margin: 5px; padding: 3px; background-color: white;");
        const QString origin = QStringLiteral(" background-origin: content; background-position: top left;");
        // With the image off, the index 2 brings in neither the url nor the origin part.
        QTest::newRow("off") << false << 2 << head + "}";
        for (int image = 1; image <= 3; ++image) {
            QTest::addRow("image %d", image)
                << true << image
                << head + QStringLiteral(" background-image: url(:/images/paper_bg-%1.png);").arg(image)
                    + origin + "}";
        }
        // Indices 0 and 4 are outside 1 to 3: the origin part stays but no url is added, while the
        // raw index is still stored, as the final check shows.
        QTest::newRow("image 0") << true << 0 << head + origin + "}";
        QTest::newRow("image 4") << true << 4 << head + origin + "}";
    }

    void styleSheetReachesTheFourBrowsers()
    {
        QFETCH(bool, useImage);
        QFETCH(int, image);
        QFETCH(QString, sheet);
        startWindow();
        PrefereceType config;
        config.useBackgroundImage = useImage;
        config.backgroundImage = image;
        // The slot is called by name through the meta-object, which only works if setPreference is
        // invokable and PrefereceType is known as a metatype; invokeMethod returns false
        // otherwise.
        QVERIFY(QMetaObject::invokeMethod(window.get(), "setPreference", Q_ARG(PrefereceType, config)));
        for (const char *name : browserNames)
            QCOMPARE(widget<QTextBrowser>(window.get(), name)->styleSheet(), sheet);
        QCOMPARE(storedSettings().value("backgroundImage").toInt(), image);
    }

    void newFontKeepsEachZoom()
    {
        startWindow({ { "bibleZoomlevel", 3 } });
        auto *bible = widget<QTextBrowser>(window.get(), "textBrowserBible");
        auto *hymn = widget<QTextBrowser>(window.get(), "textBrowserHymn");
        const qreal bibleSize = bible->font().pointSizeF();
        const qreal hymnSize = hymn->font().pointSizeF();
        // Precondition: zoom level 3 makes the bible font larger, so the equal sizes checked later
        // show that each browser kept its own zoom.
        QVERIFY(bibleSize > hymnSize);
        PrefereceType config;
        config.fontName = QStringLiteral("NanumMyeongjo");
        QVERIFY(QMetaObject::invokeMethod(window.get(), "setPreference", Q_ARG(PrefereceType, config)));
        QCOMPARE(bible->font().family(), config.fontName);
        // The document's default font must follow the widget font, otherwise the text already
        // loaded would keep the old family.
        QCOMPARE(bible->document()->defaultFont().family(), config.fontName);
        QCOMPARE(bible->font().pointSizeF(), bibleSize);
        QCOMPARE(hymn->font().pointSizeF(), hymnSize);
    }

    void sameFontSizeTakesTheCurrentTab()
    {
        // Tab 0 is current with zoom 2, so all four zoom levels are expected to become 2.
        startWindow({ { "tabIndex", 0 }, { "dailyMissaZoomlevel", 2 } });
        const qreal bibleSize = widget<QTextBrowser>(window.get(), "textBrowserBible")->font().pointSizeF();
        PrefereceType config;
        config.useSameFontSize = true;
        QVERIFY(QMetaObject::invokeMethod(window.get(), "setPreference", Q_ARG(PrefereceType, config)));
        const QVariantMap values = storedSettings();
        for (const char *key : { "dailyMissaZoomlevel", "bibleZoomlevel", "hymnZoomlevel", "parishZoomlevel" })
            QCOMPARE(values.value(key).toInt(), 2);
        // Only the stored levels change here; the bible browser's point size stays what it was
        // before.
        QCOMPARE(widget<QTextBrowser>(window.get(), "textBrowserBible")->font().pointSizeF(), bibleSize);
    }

    void trayAndTodaysWordFollowAtOnce()
    {
        startWindow();
        PrefereceType config;
        config.dontUseTrayIcon = true;
        QVERIFY(QMetaObject::invokeMethod(window.get(), "setPreference", Q_ARG(PrefereceType, config)));
        QVERIFY(!tray()->isVisible());
        config.dontUseTrayIcon = false;
        QVERIFY(QMetaObject::invokeMethod(window.get(), "setPreference", Q_ARG(PrefereceType, config)));
        QVERIFY(tray()->isVisible());
        // Shown by the preference, hidden again by the clock: there is no bookmark.
        QVERIFY(!todaysWord()->isVisible());
    }

    void updateCheckAtStartUp_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("shown");
        // The start-up check only runs when enabled; a 404 counts as a request but shows nothing
        // and leaves no failure text.
        QTest::newRow("enabled, newer version") << true << 200 << 1 << true;
        QTest::newRow("enabled, 404: nothing said") << true << 404 << 1 << false;
        QTest::newRow("disabled") << false << 200 << 0 << false;
    }

    void updateCheckAtStartUp()
    {
        QFETCH(bool, enabled);
        QFETCH(int, status);
        QFETCH(int, requests);
        QFETCH(bool, shown);
        server.setRoute(infoPath, "mac;1.0.0;New release;<b>Better</b>;http://dl.example/v.dmg;x\n", status);
        startWindow({ { "useSoftwareUpdate", enabled } });
        auto *checker = window->findChild<UpdateChecker *>();
        QVERIFY(checker);
        if (enabled)
            QTRY_VERIFY(!checker->isRunning());
        QCOMPARE(server.requestCount(infoPath), requests);
        // The update dialog exists even when hidden, so visibility is what tells the cases apart.
        auto *dialog = topLevel<SoftwareUpdateDialog>();
        QCOMPARE(dialog->isVisible(), shown);
        if (shown)
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New release"));
        QVERIFY(!window->statusBar()->currentMessage().startsWith("Software update check failed"));
    }

    void updateCheckFromTheMenu_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("closedPort");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("releaseForm");
        // A failure's status text: "Software update check failed: " and the reason.
        QTest::addColumn<QString>("reason");
        // 0.10.0 counts as newer while 0.9.9 in the next row does not, so the versions are
        // compared part by part as numbers: 10 beats 9 although "0.10.0" sorts before "0.9.9" as a
        // string.
        QTest::newRow("newer version")
            << QByteArray("mac;0.10.0;New release;<b>Better</b>;http://dl.example/v.dmg;x\n") << 200
            << false << true << true << QString();
        // An info line shows the dialog without its release frame.
        QTest::newRow("notice only")
            << QByteArray("info;Notice;Body\n") << 200 << false << true << false << QString();
        QTest::newRow("nothing newer")
            << QByteArray("mac;0.9.9;Same;<b>Same</b>;http://dl.example/v.dmg;x\n") << 200 << false
            << false << false << QString();
        // The reason is matched inside the status text: "Not Found" for a 404 and "refused" for a
        // closed port.
        QTest::newRow("404")
            << QByteArray("info;Notice;Body\n") << 404 << false << false << false
            << QStringLiteral("Not Found");
        QTest::newRow("closed port") << QByteArray() << 200 << true << false << false
                                     << QStringLiteral("refused");
    }

    void updateCheckFromTheMenu()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, closedPort);
        QFETCH(bool, shown);
        QFETCH(bool, releaseForm);
        QFETCH(QString, reason);
        server.setRoute(infoPath, body, status);
        startWindow();
        // Built in every row but used only to redirect the update server when closedPort is set.
        const RefusingPort refusing;
        if (closedPort)
            ServiceAddresses::setBase(ServiceAddresses::updateServer, refusing.origin());
        // Clearing first keeps a message left from the start-up check from counting as this
        // check's result.
        window->statusBar()->clearMessage();
        const bool failed = runCheck([this] { action("actionSoftware_update")->trigger(); });
        QCOMPARE(failed, !reason.isEmpty());
        auto *dialog = topLevel<SoftwareUpdateDialog>();
        QCOMPARE(dialog->isVisible(), shown);
        if (shown)
            QCOMPARE(dialog->findChild<QFrame *>("frame")->isVisibleTo(dialog), releaseForm);
        const QString message = window->statusBar()->currentMessage();
        if (reason.isEmpty())
            QVERIFY2(message.isEmpty(), qPrintable(message));
        else
            QVERIFY2(message.startsWith("Software update check failed: ") && message.contains(reason),
                     qPrintable(message));
    }

    void checkStartedTwiceReportsOnlyTheSecond()
    {
        startWindow();
        HttpServer::Response silent;
        silent.neverAnswer = true;
        // The first request is held open and never answered.
        server.setRoute(infoPath, silent);
        auto *checker = window->findChild<UpdateChecker *>();
        QSignalSpy failed(checker, &UpdateChecker::checkFailed);
        action("actionSoftware_update")->trigger();
        // Waiting for the first request to arrive before changing the route keeps the first check
        // from receiving the second answer.
        QTRY_COMPARE(server.requestCount(infoPath), 1);
        server.setRoute(infoPath, "mac;1.0.0;Second;<b>D</b>;http://dl.example/v.dmg;x\n");
        QVERIFY(!runCheck([this] { action("actionSoftware_update")->trigger(); }));
        // The second trigger supersedes the first, and the abandoned check reports no failure.
        QCOMPARE(failed.count(), 0);
        QCOMPARE(topLevel<SoftwareUpdateDialog>()->windowTitle(), QStringLiteral("Second"));
        QVERIFY(window->statusBar()->currentMessage().isEmpty());
    }

    void updateDialogAcceptOpensTheDownload()
    {
        FakeOpener opener;
        startWindow();
        server.setRoute(infoPath, "mac;1.0.0;New;<b>D</b>;http://dl.example/v.dmg;x\n");
        QVERIFY(!runCheck([this] { action("actionSoftware_update")->trigger(); }));
        auto *dialog = topLevel<SoftwareUpdateDialog>();
        QVERIFY(dialog->isVisible());
        dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Yes)->click();
        const QList<QStringList> expected { { "http://dl.example/v.dmg" } };
        // The launch is recorded at once, while the opener's calls may arrive later, hence the
        // retrying comparison.
        QCOMPARE(opener.launches(), expected);
        QTRY_COMPARE(opener.calls(), expected);
    }

    void manualShowsTheGuideAt800x460()
    {
        startWindow();
        auto *guide = window->findChild<UserGuideDialog *>();
        QVERIFY(guide);
        QVERIFY(!guide->isVisible());
        action("action_Manual")->trigger();
        QVERIFY(guide->isVisible());
        QCOMPARE(guide->size(), QSize(800, 460));
        // Resizing before closing shows that the next open returns to 800x460 instead of keeping
        // the user's size.
        guide->resize(900, 500);
        guide->reject();
        action("action_Manual")->trigger();
        QVERIFY(guide->isVisible());
        QCOMPARE(guide->size(), QSize(800, 460));
    }

    void eachChangeListIsANewWindow()
    {
        startWindow();
        // Change lists are direct children that are windows of their own, which keeps the main
        // window's tab browsers out of the count.
        const auto logs = [this] {
            QList<QTextBrowser *> windows;
            for (QTextBrowser *browser : window->findChildren<QTextBrowser *>(QString(), Qt::FindDirectChildrenOnly))
                if (browser->isWindow())
                    windows.append(browser);
            return windows;
        };
        QVERIFY(logs().isEmpty());
        action("actionVersion_changelist")->trigger();
        action("actionVersion_changelist")->trigger();
        const QList<QTextBrowser *> opened = logs();
        QCOMPARE(opened.size(), 2);
        for (QTextBrowser *log : opened) {
            QVERIFY(log->isVisible());
            QCOMPARE(log->size(), QSize(600, 460));
            QVERIFY(!log->toPlainText().isEmpty());
        }
        QCOMPARE(opened.at(0)->toPlainText(), opened.at(1)->toPlainText());
        opened.at(0)->close();
        // The count may not drop at the moment of closing, hence QTRY; the other list must stay
        // open.
        QTRY_COMPARE(logs().size(), 1);
        QVERIFY(logs().first()->isVisible());
    }

    void aboutBoxOverTheWindow_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("box");
        // The expected positions match centring a 240x321 box with halves rounded down: 100 + (940
        // - 240) / 2 = 450, 50 + (643 - 321) / 2 = 211, and (801 - 240) / 2 = 280.5 gives 280.
        QTest::newRow("(100, 50), 940x643") << QPoint(100, 50) << QSize(940, 643) << QPoint(450, 211);
        QTest::newRow("(0, 0), 801x601") << QPoint(0, 0) << QSize(801, 601) << QPoint(280, 140);
    }

    void aboutBoxOverTheWindow()
    {
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        QFETCH(QPoint, box);
        startWindow();
        window->move(position);
        window->resize(size);
        DialogAnswerer answerer;
        // The answerer rejects the modal box so trigger() returns, and the box is hidden
        // afterwards.
        answerer.rejectDialog();
        action("action_About")->trigger();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().kind, QStringLiteral("AboutDialog"));
        auto *about = topLevel<AboutDialog>();
        QCOMPARE(about->pos(), box);
        QVERIFY(!about->isVisible());
    }

    void aboutClickReachesOpenWebSite_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("opens");
        // Both corners of the logo area, (52, 93) and (187, 143), count as inside; one pixel to
        // the right, at x 188, does not.
        QTest::newRow("conference logo, top left edge") << QPoint(52, 93) << true;
        QTest::newRow("conference logo, bottom right edge") << QPoint(187, 143) << true;
        QTest::newRow("right of the conference logo") << QPoint(188, 143) << false;
    }

    void aboutClickReachesOpenWebSite()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, opens);
        FakeOpener opener;
        startWindow();
        auto *about = topLevel<AboutDialog>();
        QSignalSpy spy(about, &AboutDialog::openWebSite);
        // Only a release event is sent, with no press, at the given local point and its global
        // position.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), about->mapToGlobal(QPointF(at)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(about, &release);
        QCOMPARE(spy.count(), opens ? 1 : 0);
        if (opens) {
            QCOMPARE(spy.first().at(0).toString(),
                     ServiceAddresses::base(ServiceAddresses::conferenceSite).toString());
            // The signal's second argument is false for the logo click.
            QCOMPARE(spy.first().at(1).toBool(), false);
        }
        QList<QStringList> expected;
        if (opens)
            expected.append(QStringList { ServiceAddresses::base(ServiceAddresses::conferenceSite).toString() });
        QCOMPARE(opener.launches(), expected);
        QTRY_COMPARE(opener.calls(), expected);
    }
};

QTEST_MAIN(TestShellDialogs)
#include "tst_shelldialogs.moc"
