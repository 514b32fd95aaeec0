/*
 * Tests SettingsStore's reading and writing of preferences through QSettings, its reading of a
 * Bible position from a model index, and its placing of a window against screen rectangles. Each
 * settings slot clears the store first and opens SettingsStore::group before calling the store's
 * functions. The biblePosition and placeOnScreens slots use a small item model and two screen
 * rectangles.
 */
#include "settingsstore.h"
#include "testenvironment.h"

#include <QSettings>
#include <QStandardItemModel>
#include <QtTest>

class TestSettingsStore : public QObject
{
    Q_OBJECT
private slots:
    void defaultsOfTheTwoReads_data();
    void defaultsOfTheTwoReads();
    void preferenceRoundTrip();
    void biblePosition_data();
    void biblePosition();
    void placeOnScreens_data();
    void placeOnScreens();

private:
    // Constructed with the test object, before any slot runs.
    IsolatedEnvironment env;
};

void TestSettingsStore::defaultsOfTheTwoReads_data()
{
    QTest::addColumn<int>("defaults");
    QTest::addColumn<bool>("onOff");
    // The two Defaults differ only in useSoftwareUpdate, dontScaleOnPrint and useBackgroundImage:
    // true for an early read, false for a restore.
    QTest::newRow("early read") << int(SettingsStore::Defaults::EarlyRead) << true;
    QTest::newRow("restore") << int(SettingsStore::Defaults::Restore) << false;
}

void TestSettingsStore::defaultsOfTheTwoReads()
{
    QFETCH(int, defaults);
    QFETCH(bool, onOff);
    QSettings settings(SettingsStore::organisation, SettingsStore::application);
    // Clearing leaves no stored key, so every field comes from the defaults.
    settings.clear();
    settings.beginGroup(SettingsStore::group);
    const PrefereceType p =
        SettingsStore::readPreference(settings, SettingsStore::Defaults(defaults));
    QCOMPARE(p.useSoftwareUpdate, onOff);
    QCOMPARE(p.dontScaleOnPrint, onOff);
    QCOMPARE(p.useBackgroundImage, onOff);
    QCOMPARE(p.fontName, QString());
    QCOMPARE(p.ingorePrevSetting, false);
    QCOMPARE(p.useSameFontSize, false);
    QCOMPARE(p.dontUseTrayIcon, false);
    QCOMPARE(p.dontUseTodaysWord, false);
    QCOMPARE(p.dontUseHighlight, false);
    QCOMPARE(p.backgroundImage, 1);
    QCOMPARE(p.transparentBackground, true);
    QCOMPARE(p.todaysWordPosition, 1);
}

void TestSettingsStore::preferenceRoundTrip()
{
    PrefereceType p;
    p.fontName = "NanumGothic";
    p.useSameFontSize = true;
    p.useSoftwareUpdate = true;
    p.ingorePrevSetting = true;
    p.dontUseTrayIcon = true;
    p.dontUseHighlight = true;
    p.dontScaleOnPrint = true;
    p.useBackgroundImage = true;
    p.backgroundImage = 3;
    p.dontUseTodaysWord = true;
    p.transparentBackground = false;
    p.todaysWordPosition = 2;
    {
        // The inner scope destroys this QSettings, which writes its changes out before they are
        // read back.
        QSettings settings(SettingsStore::organisation, SettingsStore::application);
        settings.clear();
        settings.beginGroup(SettingsStore::group);
        SettingsStore::writePreference(settings, p);
    }
    QSettings settings(SettingsStore::organisation, SettingsStore::application);
    // Nothing is written outside the group, and the twelve fields become twelve keys inside it.
    QCOMPARE(settings.childGroups(), QStringList{"korrandi"});
    settings.beginGroup(SettingsStore::group);
    QCOMPARE(settings.childKeys().size(), 12);
    // Stored values win over either choice of Defaults, including the three fields where the
    // defaults differ.
    for (auto defaults : {SettingsStore::Defaults::EarlyRead, SettingsStore::Defaults::Restore}) {
        const PrefereceType read = SettingsStore::readPreference(settings, defaults);
        QCOMPARE(read.fontName, p.fontName);
        QCOMPARE(read.useSameFontSize, true);
        QCOMPARE(read.useSoftwareUpdate, true);
        QCOMPARE(read.ingorePrevSetting, true);
        QCOMPARE(read.dontUseTrayIcon, true);
        QCOMPARE(read.dontUseHighlight, true);
        QCOMPARE(read.dontScaleOnPrint, true);
        QCOMPARE(read.useBackgroundImage, true);
        QCOMPARE(read.backgroundImage, 3);
        QCOMPARE(read.dontUseTodaysWord, true);
        QCOMPARE(read.transparentBackground, false);
        QCOMPARE(read.todaysWordPosition, 2);
    }
}

void TestSettingsStore::biblePosition_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("storedBook");
    QTest::addColumn<int>("storedChapter");
    QTest::newRow("chapter") << 4 << 2 << 4 << 2;
    // Row 0 of book 0 is a real chapter, so the zeros are kept and not taken as absent.
    QTest::newRow("first chapter of the first book") << 0 << 0 << 0 << 0;
    // A book index has no parent, so it gives the book's row and chapter -1.
    QTest::newRow("book") << 4 << -1 << 4 << -1;
    // model.index(-1, 0) is invalid and gives -1 for both.
    QTest::newRow("nothing") << -1 << -1 << -1 << -1;
}

void TestSettingsStore::biblePosition()
{
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, storedBook);
    QFETCH(int, storedChapter);
    QStandardItemModel model;
    // Six books of five chapters each, so every tested row exists.
    for (int b = 0; b < 6; ++b) {
        auto *bookItem = new QStandardItem(QString("book %1").arg(b));
        for (int c = 0; c < 5; ++c)
            bookItem->appendRow(new QStandardItem(QString("제 %1장").arg(c + 1)));
        model.appendRow(bookItem);
    }
    QModelIndex index = model.index(book, 0);
    if (chapter != -1)
        index = model.index(chapter, 0, index);
    const SettingsStore::BiblePosition position = SettingsStore::biblePosition(index);
    QCOMPARE(position.book, storedBook);
    QCOMPARE(position.chapter, storedChapter);
}

void TestSettingsStore::placeOnScreens_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QPoint>("placed");
    // The window is 800 by 600. The rows keep a position while the window still overlaps a screen
    // and replace it with (0, 200) otherwise.
    QTest::newRow("default") << QPoint(0, 200) << QPoint(0, 200);
    QTest::newRow("inside") << QPoint(300, 100) << QPoint(300, 100);
    // From x = -700 the window reaches x = 100 and overlaps the first screen by 100 pixels. From x
    // = -900 it ends at x = -100, so that row falls back.
    QTest::newRow("partly off the left") << QPoint(-700, 100) << QPoint(-700, 100);
    QTest::newRow("on the second screen") << QPoint(1900, 50) << QPoint(1900, 50);
    QTest::newRow("left of every screen") << QPoint(-900, 100) << QPoint(0, 200);
    // At y = 1200 the window lies below the first screen, which ends at 1000, and below the
    // second, which is 768 high.
    QTest::newRow("below every screen") << QPoint(100, 1200) << QPoint(0, 200);
    // The second screen ends at x = 1280 + 1024 = 2304, short of 3000.
    QTest::newRow("right of every screen") << QPoint(3000, 100) << QPoint(0, 200);
}

void TestSettingsStore::placeOnScreens()
{
    QFETCH(QPoint, pos);
    QFETCH(QPoint, placed);
    const QList<QRect> screens{QRect(0, 0, 1280, 1000), QRect(1280, 0, 1024, 768)};
    QCOMPARE(SettingsStore::placeOnScreens(pos, QSize(800, 600), screens), placed);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
