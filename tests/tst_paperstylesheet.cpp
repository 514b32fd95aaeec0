/*
 * Checks that paperStyleSheet builds a QTextBrowser style sheet from a fixed base of margin,
 * padding and white background. When it is switched on, the placement rules follow, with an image
 * rule before them for numbers 1 to 3. Each data row is compared as one whole string.
 */
#include "paperstylesheet.h"

#include <QtTest>

class TestPaperStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    void styleSheet_data()
    {
        const QString base = QStringLiteral("QTextBrowser { margin: 5px; padding: 3px; background-color: white;");
        const QString placed = QStringLiteral(" background-origin: content; background-position: top left;");
        const auto image = [](int n) {
            return QStringLiteral(" background-image: url(:/images/paper_bg-%1.png);").arg(n);
        };

        QTest::addColumn<bool>("useBackgroundImage");
        QTest::addColumn<int>("backgroundImage");
        QTest::addColumn<QString>("expected");
        QTest::newRow("off") << false << 1 << base + "}";
        QTest::newRow("off, image 3") << false << 3 << base + "}";
        QTest::newRow("image 1") << true << 1 << base + image(1) + placed + "}";
        QTest::newRow("image 2") << true << 2 << base + image(2) + placed + "}";
        QTest::newRow("image 3") << true << 3 << base + image(3) + placed + "}";
        // Numbers 0, 4 and -1 drop only the image rule; the placement rules stay because the
        // switch is on.
        QTest::newRow("image 0") << true << 0 << base + placed + "}";
        QTest::newRow("image 4") << true << 4 << base + placed + "}";
        QTest::newRow("image -1") << true << -1 << base + placed + "}";
    }

    void styleSheet()
    {
        QFETCH(bool, useBackgroundImage);
        QFETCH(int, backgroundImage);
        QFETCH(QString, expected);
        QCOMPARE(paperStyleSheet(useBackgroundImage, backgroundImage), expected);
    }

    void offIsTheBaseClosedWithoutBlank()
    {
        // The literal pins the exact text: the closing brace comes straight after the last
        // semicolon with no blank, and the image number is ignored when the switch is off.
        QCOMPARE(paperStyleSheet(false, 2),
                 QStringLiteral("QTextBrowser { margin: 5px; padding: 3px; background-color: white;}"));
    }
};

QTEST_MAIN(TestPaperStyleSheet)
#include "tst_paperstylesheet.moc"
