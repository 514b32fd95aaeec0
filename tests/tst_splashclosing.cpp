/*
 * Tests closeSplashWhenShown. A splash marked delete-on-close goes away once the given window is
 * shown, whether that happens after or before the call. It is also hidden when the window is
 * destroyed without ever appearing. QPointer detects the deletion, and QTRY_VERIFY spins the event
 * loop until the pointer clears.
 */
#include "splashclosing.h"

#include <QPixmap>
#include <QPointer>
#include <QSplashScreen>
#include <QtTest>

class TestSplashClosing : public QObject
{
    Q_OBJECT

private slots:
    void closesWhenTheWindowAppears()
    {
        auto *splash = new QSplashScreen(QPixmap(24, 18));
        // Closing now deletes the splash, so a null QPointer proves that it was closed.
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->show();
        QPointer<QSplashScreen> watched(splash);
        QWidget window;
        closeSplashWhenShown(splash, &window);

        // One pass of the event loop while the window is still hidden must leave the splash open.
        QCoreApplication::processEvents();
        QVERIFY(watched && watched->isVisible());

        window.show();
        QTRY_VERIFY(!watched);
        QVERIFY(window.isVisible());
    }

    void closesForAWindowShownBefore_data()
    {
        QTest::addColumn<bool>("exposedBefore");
        QTest::newRow("not yet exposed") << false;
        QTest::newRow("exposed") << true;
    }

    void closesForAWindowShownBefore()
    {
        QFETCH(bool, exposedBefore);
        auto *splash = new QSplashScreen(QPixmap(24, 18));
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->show();
        QPointer<QSplashScreen> watched(splash);
        QWidget window;
        window.show();
        // The window is shown before the call in both rows, and only one row waits until it is
        // exposed.
        if (exposedBefore)
            QVERIFY(QTest::qWaitForWindowExposed(&window));

        closeSplashWhenShown(splash, &window);
        QTRY_VERIFY(!watched);
    }

    void closesWithAWindowThatNeverAppeared()
    {
        // This splash lives on the stack without delete-on-close, so the test checks visibility
        // instead of deletion.
        QSplashScreen splash(QPixmap(24, 18));
        splash.show();
        {
            QWidget window;
            closeSplashWhenShown(&splash, &window);
            QCoreApplication::processEvents();
            QVERIFY(splash.isVisible());
        }
        // Leaving the scope destroyed the window, and that alone hid the splash.
        QVERIFY(!splash.isVisible());
    }
};

QTEST_MAIN(TestSplashClosing)
#include "tst_splashclosing.moc"
