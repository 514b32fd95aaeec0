/*
 * Table-driven tests for the free functions behind update info. isNewerVersion compares dotted
 * versions, decodeUpdateInfo turns the downloaded bytes into text, and parseUpdateInfo builds an
 * UpdateInfo from that text against a current version. Each parse row gives the input, whether a
 * newer release is expected, the five release fields and the notice HTML, and parse() also checks
 * hasNews against both.
 */
#include "updateinfo.h"

#include <QtTest>

class TestUpdateInfo : public QObject
{
    Q_OBJECT

private slots:
    // Rows pin the comparison: major, minor and patch compare as numbers, so 0.9.10 beats 0.9.9. A
    // non-numeric or missing component counts as 0, a fourth component is ignored, and an equal
    // version is not newer. For example 0.9.a against 0.9.9 becomes 0.9.0 against 0.9.9, which
    // gives false.
    void newerVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("newer");
        QTest::newRow("0.9.10") << "0.9.10" << "0.9.9" << true;
        QTest::newRow("0.10.0") << "0.10.0" << "0.9.9" << true;
        QTest::newRow("1.0.0") << "1.0.0" << "0.9.9" << true;
        QTest::newRow("0.9.9") << "0.9.9" << "0.9.9" << false;
        QTest::newRow("0.8.10") << "0.8.10" << "0.9.9" << false;
        QTest::newRow("0.9.8") << "0.9.8" << "0.9.9" << false;
        QTest::newRow("letter patch counts as 0") << "0.9.a" << "0.9.9" << false;
        QTest::newRow("letter patch, newer minor") << "0.10.b" << "0.9.9" << true;
        // 0.9.x counts as 0.9.0, so 0.9.1 is newer.
        QTest::newRow("letter in current") << "0.9.1" << "0.9.x" << true;
        QTest::newRow("fourth component ignored") << "0.9.9.5" << "0.9.9" << false;
        QTest::newRow("missing patch counts as 0") << "1.0" << "0.9.9" << true;
        QTest::newRow("missing patch, same minor") << "0.9" << "0.9.9" << false;
        QTest::newRow("empty") << "" << "0.9.9" << false;
        QTest::newRow("not a number") << "new" << "0.9.9" << false;
    }

    void newerVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, current);
        QFETCH(bool, newer);
        QCOMPARE(isNewerVersion(version, current), newer);
    }

    // The whole line, separators and newline included, is decoded in one pass rather than field by
    // field; the explicit length of 15 makes the array hold exactly the listed bytes.
    void decodesEucKrAsAWhole()
    {
        // "한글 안내" in EUC-KR.
        const QByteArray bytes("info;\xC7\xD1\xB1\xDB;\xBE\xC8\xB3\xBB\n", 15);
        QCOMPARE(decodeUpdateInfo(bytes), QStringLiteral("info;한글;안내\n"));
    }

    // Every row is parsed against current version 0.9.9. A release line needs the exact kind mac
    // and six fields, and a notice line needs three. Fields past those are dropped, shorter lines
    // and empty lines are skipped, and lines of other kinds are ignored.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("updateFound");
        QTest::addColumn<QStringList>("release"); // version, title, description, url, extra
        QTest::addColumn<QString>("notice");

        // Five empty strings: the release fields expected whenever no newer release is picked.
        const QStringList none { QString(), QString(), QString(), QString(), QString() };
        // Prefix placed before a notice title; after the title come </font><br><br> and then the
        // body.
        const QString head = QStringLiteral("<font color=#1874CD size=4>");

        QTest::newRow("one newer release")
            << "mac;1.0.0;New release;<b>Faster</b>;http://example.org/v.dmg;extra\n" << true
            << QStringList { "1.0.0", "New release", "<b>Faster</b>", "http://example.org/v.dmg", "extra" }
            << QString();
        QTest::newRow("notice only")
            << "info;공지;<i>본문</i>" << false << none
            << head + "공지</font><br><br><i>본문</i>";
        QTest::newRow("release and notice")
            << "info;H;B\nmac;0.9.10;T;D;https://example.org/d;x\n" << true
            << QStringList { "0.9.10", "T", "D", "https://example.org/d", "x" }
            << head + "H</font><br><br>B";
        QTest::newRow("same version") << "mac;0.9.9;T;D;http://a.example/;x\n" << false << none
                                      << QString();
        QTest::newRow("other kinds only") << "win;2.0.0;T;D;http://a.example/;x\nMAC;2.0.0;T;D;U;x\n"
                                          << false << none << QString();
        QTest::newRow("empty file") << "" << false << none << QString();
        QTest::newRow("empty lines skipped")
            << "\n\nmac;1.0.0;T;D;http://a.example/;x\n\n" << true
            << QStringList { "1.0.0", "T", "D", "http://a.example/", "x" } << QString();
        // Only the newline splits lines, so the carriage return stays at the end of the last field
        // of each line.
        QTest::newRow("carriage returns stay")
            << "mac;1.0.0;T;D;http://a.example/;x\r\ninfo;H;B\r\n" << true
            << QStringList { "1.0.0", "T", "D", "http://a.example/", "x\r" }
            << head + "H</font><br><br>B\r";
        // Each release line newer than the current version replaces the earlier pick, and lines
        // that are not newer are skipped, so the last newer line wins: here 0.9.10 replaces 1.0.0,
        // while in the next row 0.9.8 leaves 1.0.0 in place.
        QTest::newRow("later newer release wins")
            << "mac;1.0.0;One;D1;http://a.example/1;e1\nmac;0.9.10;Two;D2;http://a.example/2;e2\n"
            << true << QStringList { "0.9.10", "Two", "D2", "http://a.example/2", "e2" } << QString();
        QTest::newRow("older release after a newer one")
            << "mac;1.0.0;One;D1;http://a.example/1;e1\nmac;0.9.8;Old;D2;http://a.example/2;e2\n"
            << true << QStringList { "1.0.0", "One", "D1", "http://a.example/1", "e1" } << QString();
        QTest::newRow("later notice wins") << "info;A;1\ninfo;B;2" << false << none
                                           << head + "B</font><br><br>2";
        QTest::newRow("fields beyond the last ignored")
            << "mac;1.0.0;T;D;http://a.example/;x;more;fields\ninfo;H;B;more" << true
            << QStringList { "1.0.0", "T", "D", "http://a.example/", "x" }
            << head + "H</font><br><br>B";
        QTest::newRow("short lines skipped") << "mac;1.0.0;T;D;http://a.example/\ninfo;H" << false
                                             << none << QString();
        // Empty fields still count toward the required number, so both lines are accepted with
        // empty texts.
        QTest::newRow("empty fields count")
            << "mac;1.0.0;;;;\ninfo;;" << true
            << QStringList { "1.0.0", "", "", "", "" } << head + "</font><br><br>";
        // The download address is kept only with an http or https scheme, in any letter case; any
        // other address leaves downloadUrl empty while the release is still found.
        QTest::newRow("ftp address dropped") << "mac;1.0.0;T;D;ftp://a.example/v;x" << true
                                             << QStringList { "1.0.0", "T", "D", "", "x" } << QString();
        QTest::newRow("file address dropped") << "mac;1.0.0;T;D;file:///etc/passwd;x" << true
                                              << QStringList { "1.0.0", "T", "D", "", "x" } << QString();
        QTest::newRow("relative address dropped") << "mac;1.0.0;T;D;download.dmg;x" << true
                                                  << QStringList { "1.0.0", "T", "D", "", "x" } << QString();
        QTest::newRow("upper-case scheme kept") << "mac;1.0.0;T;D;HTTPS://a.example/v;x" << true
                                                << QStringList { "1.0.0", "T", "D", "HTTPS://a.example/v", "x" }
                                                << QString();
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, updateFound);
        QFETCH(QStringList, release);
        QFETCH(QString, notice);

        const UpdateInfo info = parseUpdateInfo(text, QStringLiteral("0.9.9"));
        QCOMPARE(info.updateFound, updateFound);
        // currentVersion is set only when a newer release was found; otherwise it stays a null
        // string.
        QCOMPARE(info.currentVersion, updateFound ? QStringLiteral("0.9.9") : QString());
        QCOMPARE((QStringList { info.newVersion, info.title, info.description, info.downloadUrl,
                                info.extra }),
                 release);
        QCOMPARE(info.noticeHtml, notice);
        // hasNews must hold exactly when a release was found or a notice is present.
        QCOMPARE(info.hasNews(), updateFound || !notice.isEmpty());
    }
};

QTEST_MAIN(TestUpdateInfo)
#include "tst_updateinfo.moc"
