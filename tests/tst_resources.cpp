/*
 * Checks that each picture under the :/images resource prefix loads, has the size listed for it
 * and is not one flat colour. It also checks that the EUC-KR codec exists and converts in both
 * directions. The data function turns a table of 33 name and size pairs into one row each, and it
 * requires the resource folder to hold exactly as many files. The picture test then runs once per
 * row.
 */
#include <QImage>
#include <QTextCodec>
#include <QtTest>

// The built-in pictures and the Korean legacy codec the program relies on.
class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void imagesHaveTheirSizes_data();
    void imagesHaveTheirSizes();
    void eucKrCodecDecodes();
};

void TestResources::imagesHaveTheirSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QList<QPair<QString, QSize>> images {
        { "preference.png", { 128, 128 } }, { "quit.png", { 16, 16 } },
        { "DailyMissaButton.png", { 512, 512 } }, { "BibleButton.png", { 512, 512 } },
        { "info.png", { 24, 24 } }, { "zoomIn.png", { 16, 16 } }, { "zoomOut.png", { 16, 16 } },
        { "HymnButton.png", { 512, 512 } }, { "print.png", { 24, 24 } }, { "find.png", { 128, 128 } },
        { "parish.png", { 512, 512 } }, { "saintsearch.png", { 64, 64 } },
        { "icon_bookmark.png", { 48, 48 } }, { "search-result.png", { 49, 47 } },
        { "previous.png", { 48, 48 } }, { "next.png", { 48, 48 } }, { "new-window.png", { 16, 16 } },
        { "close.png", { 12, 12 } }, { "velmorin.png", { 548, 584 } }, { "start-1.png", { 240, 180 } },
        { "start-2.png", { 240, 180 } }, { "start-3.png", { 240, 180 } },
        { "btn_tellavon.png", { 130, 58 } }, { "btn_mvrc.png", { 135, 50 } },
        { "korrandi.png", { 150, 40 } }, { "qt.png", { 120, 18 } }, { "contents_bg.png", { 320, 460 } },
        { "paper_bg-1.png", { 390, 359 } }, { "paper_bg-2.png", { 449, 394 } },
        { "paper_bg-3.png", { 200, 200 } }, { "home.png", { 64, 64 } }, { "icon_missa.png", { 64, 64 } },
        { "screen.png", { 128, 100 } },
    };
    // Guards the table itself, so an entry lost or duplicated while editing shows up before any
    // row runs.
    QCOMPARE(images.size(), 33);
    for (const auto &image : images)
        QTest::newRow(qPrintable(image.first)) << image.first << image.second;
    // A picture added to the resources without a row, or a row whose picture was removed, makes
    // these counts differ.
    QCOMPARE(QDir(":/images").entryList(QDir::Files).size(), images.size());
}

void TestResources::imagesHaveTheirSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image(":/images/" + name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
    // Drawn, not blank: more than one colour.
    const QRgb first = image.pixel(0, 0);
    // Scans from the top-left until some pixel differs from the first one; an image filled with a
    // single colour never sets the flag and fails.
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; ++y)
        for (int x = 0; x < image.width() && !varied; ++x)
            varied = image.pixel(x, y) != first;
    QVERIFY(varied);
}

void TestResources::eucKrCodecDecodes()
{
    QTextCodec *codec = QTextCodec::codecForName("EUC-KR");
    QVERIFY(codec);
    // The ASCII space and digit must pass through unchanged between the multibyte characters.
    QCOMPARE(codec->toUnicode(QByteArray("\xC1\xA6 1 \xC0\xE5")), QString("제 1 장"));
    QCOMPARE(codec->fromUnicode(QString("장")), QByteArray("\xC0\xE5"));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
