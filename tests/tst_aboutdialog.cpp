/*
 * Tests the About dialog: its fixed size and the pictures laid on its background, which click
 * areas emit openWebSite with which address, the framework logo's About Qt box, and where
 * placeOver puts it. Each service gets a distinct test address so the emitted URL shows which area
 * was hit, and a DialogAnswerer catches any message box so none blocks and records what appeared.
 */
#include "aboutdialog.h"
#include "dialoganswerer.h"
#include "serviceaddresses.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ServiceAddresses::setBase(ServiceAddresses::conferenceSite, QUrl("http://conference.test:8001"));
        ServiceAddresses::setBase(ServiceAddresses::serviceHomePage, QUrl("http://service.test:8002"));
        ServiceAddresses::setBase(ServiceAddresses::developerSite, QUrl("http://developer.test:8003"));
    }

    void cleanup() { ServiceAddresses::reset(); }

    void layout()
    {
        AboutDialog box;
        QCOMPARE(box.size(), QSize(240, 320));
        QCOMPARE(box.minimumSize(), QSize(240, 320));
        QCOMPARE(box.maximumSize(), QSize(240, 320));
        QCOMPARE(box.sizeHint(), QSize(240, 320));

        auto *background = box.findChild<QLabel *>("label");
        QVERIFY(background);
        QCOMPARE(background->pixmap().size(), QSize(320, 460));

        QStringList texts;
        QList<QRect> pictures;
        // Among the background's direct children, labels without a pixmap hold text and those with
        // one are pictures, kept in child order.
        for (QLabel *label : background->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (label->pixmap().isNull())
                texts << label->text();
            else
                pictures << label->geometry();
        }
        QCOMPARE(texts.first(), QStringLiteral("<font color=#FF7F50><b>VELMORIN Ver 0.9.9</b></font>"));
        QVERIFY(texts.last().startsWith(QStringLiteral("<font color=#FF7F50 size=2>")));
        QCOMPARE(pictures, (QList<QRect> { QRect(36, 19, 30, 32), QRect(52, 93, 135, 50),
                                           QRect(54, 158, 130, 58), QRect(45, 243, 150, 40),
                                           QRect(58, 295, 120, 18) }));
    }

    // Each area reaches one pixel past its picture's geometry: the conference picture at (52, 93)
    // sized 135×50 ends at (186, 142), yet (187, 143) opens it and (188, 143) or (52, 144) do not;
    // the other rows test the same edges of the service, developer and framework pictures.
    void clickAreas_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("opened");
        const int left = Qt::LeftButton;
        QTest::newRow("conference top left") << QPoint(52, 93) << left << "http://conference.test:8001";
        QTest::newRow("conference bottom right") << QPoint(187, 143) << left << "http://conference.test:8001";
        QTest::newRow("right of conference") << QPoint(188, 143) << left << "";
        QTest::newRow("below conference") << QPoint(52, 144) << left << "";
        QTest::newRow("service bottom left") << QPoint(54, 216) << left << "http://service.test:8002";
        // The right button opens the site too.
        QTest::newRow("service, right button") << QPoint(120, 180) << int(Qt::RightButton)
                                               << "http://service.test:8002";
        QTest::newRow("developer bottom left") << QPoint(45, 283) << left << "http://developer.test:8003";
        QTest::newRow("developer top right") << QPoint(195, 243) << left << "http://developer.test:8003";
        QTest::newRow("right of the framework logo") << QPoint(179, 313) << left << "";
        // Points on the program picture, version text, notice and bare background open nothing.
        QTest::newRow("program picture") << QPoint(45, 30) << left << "";
        QTest::newRow("version") << QPoint(90, 30) << left << "";
        QTest::newRow("notice") << QPoint(40, 58) << left << "";
        QTest::newRow("background") << QPoint(5, 5) << left << "";
    }

    void clickAreas()
    {
        QFETCH(QPoint, at);
        QFETCH(int, button);
        QFETCH(QString, opened);
        AboutDialog box;
        DialogAnswerer answerer;
        QSignalSpy spy(&box, &AboutDialog::openWebSite);
        // Only a release is sent: the areas react to where the button comes up.
        QTest::mouseRelease(&box, Qt::MouseButton(button), {}, at);
        if (opened.isEmpty()) {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.first(), (QVariantList { opened, false }));
        }
        // No click area opens a dialog.
        QCOMPARE(answerer.seen().size(), 0);
    }

    void frameworkLogoShowsAboutQt_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("top left") << QPoint(58, 295);
        QTest::newRow("bottom right") << QPoint(178, 313);
    }

    void frameworkLogoShowsAboutQt()
    {
        QFETCH(QPoint, at);
        AboutDialog box;
        DialogAnswerer answerer;
        QSignalSpy spy(&box, &AboutDialog::openWebSite);
        QTest::mouseRelease(&box, Qt::LeftButton, {}, at);
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().kind, QStringLiteral("QMessageBox"));
        QCOMPARE(answerer.seen().first().title, QStringLiteral("About Qt"));
        QCOMPARE(spy.count(), 0);
    }

    void pressElsewhereOpensWhereReleased()
    {
        AboutDialog box;
        QSignalSpy spy(&box, &AboutDialog::openWebSite);
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(100, 260));
        // Pressed over the developer area but released over the conference one, so the release
        // point decides.
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(100, 110));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), QStringLiteral("http://conference.test:8001"));
    }

    void placedOverTheWindow()
    {
        QWidget window;
        window.move(100, 50);
        window.resize(940, 643);
        AboutDialog box;
        box.placeOver(&window);
        // 450 = 100 + (940 − 240) / 2 and 211 = 50 + (643 − 320) / 2 rounded down: the dialog is
        // centred on the window, and follows it when moved to (300, 10).
        QCOMPARE(box.pos(), QPoint(450, 211));

        window.move(300, 10);
        box.placeOver(&window);
        QCOMPARE(box.pos(), QPoint(650, 171));
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
