/*
 * Data-driven tests for three ShellRules helpers: the splash picture chosen from a second value,
 * the date range for daily missa lookups, and the purge of downloaded pictures from a folder.
 * QtTest feeds each `_data` function's rows to its test function through QFETCH.
 */
#include "shellrules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestShellRules : public QObject
{
    Q_OBJECT
private slots:
    void splashPicture_data();
    void splashPicture();
    void dateLimits_data();
    void dateLimits();
    void purge_data();
    void purge();
};

// The rows show the picture repeating every three seconds, picked by second % 3. For example, 57 %
// 3 = 0 gives start-1 and 59 % 3 = 2 gives start-3.
void TestShellRules::splashPicture_data()
{
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("picture");
    const QString one = ":/images/start-1.png", two = ":/images/start-2.png",
                  three = ":/images/start-3.png";
    QTest::newRow("0") << 0 << one;
    QTest::newRow("1") << 1 << two;
    QTest::newRow("2") << 2 << three;
    QTest::newRow("3") << 3 << one;
    QTest::newRow("57") << 57 << one;
    QTest::newRow("58") << 58 << two;
    QTest::newRow("59") << 59 << three;
}

void TestShellRules::splashPicture()
{
    QFETCH(int, second);
    QFETCH(QString, picture);
    QCOMPARE(ShellRules::splashPicture(second), picture);
}

// Up to the 15th, the maximum is the end of the current month. From the 16th it is the end of the
// next month, so 16 April gives 31 May. December rolls into the next year, and a leap year ends
// February on the 29th.
void TestShellRules::dateLimits_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("maximum");
    QTest::newRow("1st") << QDate(2011, 4, 1) << QDate(2011, 4, 30);
    QTest::newRow("15th") << QDate(2011, 4, 15) << QDate(2011, 4, 30);
    QTest::newRow("16th") << QDate(2011, 4, 16) << QDate(2011, 5, 31);
    QTest::newRow("month end") << QDate(2011, 8, 31) << QDate(2011, 9, 30);
    QTest::newRow("15 December") << QDate(2011, 12, 15) << QDate(2011, 12, 31);
    QTest::newRow("16 December") << QDate(2011, 12, 16) << QDate(2012, 1, 31);
    QTest::newRow("31 December") << QDate(2011, 12, 31) << QDate(2012, 1, 31);
    QTest::newRow("16 January") << QDate(2011, 1, 16) << QDate(2011, 2, 28);
    QTest::newRow("31 January, leap year") << QDate(2012, 1, 31) << QDate(2012, 2, 29);
}

void TestShellRules::dateLimits()
{
    QFETCH(QDate, today);
    QFETCH(QDate, maximum);
    QCOMPARE(ShellRules::dailyMissaMaximumDate(today), maximum);
    // The minimum is fixed and does not depend on today.
    QCOMPARE(ShellRules::dailyMissaMinimumDate(), QDate(1998, 9, 1));
}

// The rows show that non-hidden plain files carrying lower-case "image" are removed, including
// image12 and myimage.jpg. Case matters, so Image3 stays. Dot-prefixed files stay, and so do
// folders with any name.
void TestShellRules::purge_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("remaining");
    QTest::newRow("nothing to purge")
        << QStringList{"saint.db", "notes.txt"} << QStringList{"hymn"}
        << QStringList{"hymn", "notes.txt", "saint.db"};
    QTest::newRow("holy place and saints")
        << QStringList{"image", "image1", "image12", "saint.db"} << QStringList{}
        << QStringList{"saint.db"};
    QTest::newRow("case-sensitive")
        << QStringList{"Image", "Image3", "IMAGE", "myimage.jpg"} << QStringList{}
        << QStringList{"IMAGE", "Image", "Image3"};
    QTest::newRow("hidden files and sub-folders stay")
        << QStringList{".image", ".image2", "image2"} << QStringList{"images", "image"}
        << QStringList{".image", ".image2", "image", "images"};
}

void TestShellRules::purge()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, remaining);
    // QTemporaryDir deletes the folder and everything in it when the test ends.
    QTemporaryDir dir;
    for (const QString &folder : folders) {
        // Each folder gets a sub-folder and an inner image5 file, so the final check proves the
        // purge does not descend into folders.
        QVERIFY(QDir(dir.path()).mkpath(folder + "/sub"));
        QFile inner(dir.path() + "/" + folder + "/image5");
        QVERIFY(inner.open(QIODevice::WriteOnly));
    }
    for (const QString &name : files) {
        QFile file(dir.path() + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    ShellRules::purgeDownloadedPictures(dir.path());

    // Hidden is needed so that dot-files appear in the listing. Sorting by name lets the result be
    // compared with the already sorted remaining list.
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                  QDir::Name);
    QCOMPARE(left, remaining);
    for (const QString &folder : folders)
        QVERIFY(QFile::exists(dir.path() + "/" + folder + "/image5"));
}

// Runs under a QCoreApplication, since no widgets are involved.
QTEST_GUILESS_MAIN(TestShellRules)
#include "tst_shellrules.moc"
