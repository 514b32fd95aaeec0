/*
 * Tests how SaintPictures pulls picture addresses out of a picture page, builds picture file paths
 * and wraps a path in centred HTML. The addresses rows fix the parsing rules, about one rule per
 * row. A seeded random mutation run checks that each address returned is http or https with a
 * host. pictureFiles covers the path and HTML helpers.
 */
#include "saintpictures.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// A picture page as the service writes it: CR LF lines, absolute addresses.
const char fixture[] =
        "<html>\r\n<head><title>saint</title></head>\r\n<body>\r\n"
        "<table><tr><td><IMG SRC=\"http://pictures.test/saint/12_1.jpg\" border=0 "
        "alt=\"first\"></td>\r\n"
        "<td><img src=\"http://pictures.test/saint/12_2.jpg\" width=100><img "
        "src=nophoto.png width=100></td></tr>\r\n"
        "\r\n<a href=\"view.asp?saintid=12\">more</a></table>\r\n</body>\r\n</html>\r\n";

}

// Reading the picture addresses of a saint's picture page.
class TestSaintPictures : public QObject
{
    Q_OBJECT
private slots:
    void addresses_data();
    void addresses();
    void mutatedPagesKeepOnlyWebAddresses();
    void pictureFiles();
};

void TestSaintPictures::addresses_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("urls");
    QTest::newRow("fixture") << QString::fromLatin1(fixture)
                             << QStringList { "http://pictures.test/saint/12_1.jpg",
                                              "http://pictures.test/saint/12_2.jpg" };
    QTest::newRow("upper case") << "<IMG SRC=\"http://h.test/a.jpg\" BORDER=0>\r\n"
                                << QStringList { "http://h.test/a.jpg" };
    QTest::newRow("lower case") << "<img src=\"http://h.test/b.jpg\" alt=x>"
                                << QStringList { "http://h.test/b.jpg" };
    QTest::newRow("mixed case") << "<Img sRc=\"http://h.test/c.jpg\" alt=x>"
                                << QStringList { "http://h.test/c.jpg" };
    // Only double quotes are stripped. A value in single quotes keeps them and is dropped as not a
    // web address.
    QTest::newRow("single quotes stay, so no web address")
            << "<img src='http://h.test/c.jpg' alt=x>" << QStringList {};
    // nophoto.png is skipped whether quoted or bare, but only as the whole value; an address
    // ending in it is kept.
    QTest::newRow("nophoto quoted") << "<img src=\"nophoto.png\" border=0>" << QStringList {};
    QTest::newRow("nophoto bare") << "<img src=nophoto.png border=0>" << QStringList {};
    QTest::newRow("address ending in nophoto")
            << "<img src=\"http://h.test/x/nophoto.png\" border=0>"
            << QStringList { "http://h.test/x/nophoto.png" };
    QTest::newRow("two tags on one line")
            << "<p><img src=\"http://h.test/1.jpg\" alt=one><img src=\"http://h.test/2.jpg\" "
               "alt=two></p>\r\n"
            << QStringList { "http://h.test/1.jpg", "http://h.test/2.jpg" };
    // Duplicates are not removed, and the order follows the page.
    QTest::newRow("duplicates kept")
            << "<img src=http://h.test/1.jpg b=1>\r\n<img src=http://h.test/1.jpg b=1>"
            << QStringList { "http://h.test/1.jpg", "http://h.test/1.jpg" };
    QTest::newRow("address holding =")
            << "<img src=\"http://h.test/pic.asp?id=5&n=2\" border=0>"
            << QStringList { "http://h.test/pic.asp?id" };
    // A token with no = is passed over, and the src after it is still read.
    QTest::newRow("token without =")
            << "<img srcset src=\"http://h.test/d.jpg\" border=0>"
            << QStringList { "http://h.test/d.jpg" };
    // Tokens are split on spaces, so a > right after the value stays in and is encoded as %3E.
    QTest::newRow("closed right after src") << "<img border=0 src=\"http://h.test/e.jpg\">"
                                            << QStringList { "http://h.test/e.jpg%3E" };
    // Only http and https survive. The uppercase https address comes back with scheme and host in
    // lower case and the path as written.
    QTest::newRow("other schemes")
            << "<img src=\"ftp://h.test/f.jpg\" b=1><img src=\"file:///etc/passwd\" b=1>"
               "<img src=\"javascript:alert(1)\" b=1><img src=\"/relative.jpg\" b=1>"
               "<img src=\"HTTPS://H.TEST/G.JPG\" b=1>"
            << QStringList { "https://h.test/G.JPG" };
    QTest::newRow("src outside an IMG tag") << "<a src=\"http://h.test/h.jpg\">x</a>"
                                            << QStringList {};
    // Tags are read line by line, so a tag broken across a line end gives nothing.
    QTest::newRow("tag split over lines") << "<img\r\nsrc=\"http://h.test/i.jpg\" b=1>"
                                          << QStringList {};
    QTest::newRow("empty value") << "<img src=\"\" b=1>" << QStringList {};
    QTest::newRow("empty page") << "" << QStringList {};
}

void TestSaintPictures::addresses()
{
    QFETCH(QString, page);
    QFETCH(QStringList, urls);
    QStringList found;
    for (const QUrl &url : SaintPictures::addresses(page))
        found.append(QString::fromLatin1(url.toEncoded()));
    QCOMPARE(found, urls);
}

void TestSaintPictures::mutatedPagesKeepOnlyWebAddresses()
{
    const QByteArray base(fixture);
    const QByteArray alphabet("<>=\" \r\nIMGimgSRCsrc:/.http");
    // A fixed seed makes every run apply the same mutations.
    QRandomGenerator random(20261214);
    int kept = 0;
    for (int round = 0; round < 4000; ++round) {
        QByteArray page = base;
        const int edits = 1 + random.bounded(8);
        for (int e = 0; e < edits; ++e) {
            const int at = random.bounded(page.size() + 1);
            // One character in four is any byte; the rest come from the alphabet of tag
            // characters, so mutated pages often still hold IMG tags.
            const char c = random.bounded(4) == 0 ? char(random.bounded(256))
                                                  : alphabet.at(random.bounded(alphabet.size()));
            // Insert a byte, overwrite one, or delete one to six bytes at the chosen place. An
            // overwrite at the end position is skipped.
            switch (random.bounded(3)) {
            case 0: page.insert(at, c); break;
            case 1: if (at < page.size()) page[at] = c; break;
            default: page.remove(at, 1 + random.bounded(6)); break;
            }
        }
        // Latin-1 maps every byte to a character, so any mutated byte string reads as a page.
        for (const QUrl &url : SaintPictures::addresses(QString::fromLatin1(page))) {
            const QString scheme = url.scheme();
            QVERIFY2(scheme == "http" || scheme == "https", url.toEncoded().constData());
            QVERIFY(!url.host().isEmpty());
            ++kept;
        }
    }
    // Requiring more than a thousand kept addresses stops the check from passing on pages that
    // yield none.
    QVERIFY(kept > 1000);
}

void TestSaintPictures::pictureFiles()
{
    // A path is the folder, then /image, then the number.
    QCOMPARE(SaintPictures::filePath("/r/Resources", 1), "/r/Resources/image1");
    QCOMPARE(SaintPictures::filePath("/r", 12), "/r/image12");
    QCOMPARE(SaintPictures::pictureHtml("/r/Resources/image2"),
             "<center><img src=\"/r/Resources/image2\" width=320></center>");
    // & and double quotes in the path are written as entities inside the src attribute.
    QCOMPARE(SaintPictures::pictureHtml("/home/A & B/\"x\"/image1"),
             "<center><img src=\"/home/A &amp; B/&quot;x&quot;/image1\" width=320></center>");
}

QTEST_GUILESS_MAIN(TestSaintPictures)
#include "tst_saintpictures.moc"
