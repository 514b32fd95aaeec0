/*
 * Widget tests for SoftwareUpdateDialog, driven through showUpdateInfo with update text parsed
 * against the installed version "0.9.9". Helpers fetch child widgets by object name and click
 * buttons in the dialog's button box. Two verify helpers pin the two layouts. The release form has
 * the frame shown, Yes/No buttons and a fixed 320x352 size. The latest-software form has the frame
 * hidden, an Ok button and a fixed 320x240 size. The tests cover showing and hiding, the accepted
 * signal with its URL, refilling an open dialog, and restoring texts on a language change.
 */
#include "softwareupdatedialog.h"
#include "updateinfo.h"
#include "windowtesting.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

namespace {

// The exact markup that labelInfo must hold in the latest-software form.
const QString latestSoftwareText = QStringLiteral(
    "<b>최신 소프트웨어입니다.</b><br><br>소프트웨어 업데이트가 새로운 소프트웨어가<br>"
    " 없음을 확인했습니다.<br><br>정보");

// Parses against installed version "0.9.9", so a release row must carry a newer version to be
// shown.
UpdateInfo parsed(const char *text)
{
    return parseUpdateInfo(QString::fromUtf8(text), QStringLiteral("0.9.9"));
}

} // namespace

class TestSoftwareUpdateDialog : public QObject
{
    Q_OBJECT

private:
    // Looks up a child of type T with the given object name through requireChild.
    template<typename T>
    static T *widget(SoftwareUpdateDialog &dialog, const char *name)
    {
        return requireChild<T>(&dialog, name);
    }

    static QDialogButtonBox::StandardButtons buttons(SoftwareUpdateDialog &dialog)
    {
        return widget<QDialogButtonBox>(dialog, "buttonBox")->standardButtons();
    }

    // Clicks the real button so the dialog's own handling runs. The current form must contain that
    // button, because button() returns null when it is absent.
    static void press(SoftwareUpdateDialog &dialog, QDialogButtonBox::StandardButton which)
    {
        widget<QDialogButtonBox>(dialog, "buttonBox")->button(which)->click();
    }

    static void verifyReleaseForm(SoftwareUpdateDialog &dialog)
    {
        QVERIFY(widget<QFrame>(dialog, "frame")->isVisibleTo(&dialog));
        // Minimum, maximum and current size all equal 320x352, so the release form has a fixed
        // size.
        QCOMPARE(buttons(dialog), QDialogButtonBox::Yes | QDialogButtonBox::No);
        QCOMPARE(dialog.minimumSize(), QSize(320, 352));
        QCOMPARE(dialog.maximumSize(), QSize(320, 352));
        QCOMPARE(dialog.size(), QSize(320, 352));
        QCOMPARE(widget<QLabel>(dialog, "labelInfo")->text(), QStringLiteral("정보"));
    }

    static void verifyLatestSoftwareForm(SoftwareUpdateDialog &dialog)
    {
        QVERIFY(!widget<QFrame>(dialog, "frame")->isVisibleTo(&dialog));
        QCOMPARE(buttons(dialog), QDialogButtonBox::Ok);
        QCOMPARE(dialog.minimumSize(), QSize(320, 240));
        QCOMPARE(dialog.maximumSize(), QSize(320, 240));
        QCOMPARE(dialog.size(), QSize(320, 240));
        QCOMPARE(widget<QLabel>(dialog, "labelInfo")->text(), latestSoftwareText);
    }

private slots:
    // Even before any update info arrives, the dialog is built in the release form and stays
    // hidden.
    void freshDialog()
    {
        SoftwareUpdateDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("SoftwareUpdateDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Software Update"));
        QCOMPARE(widget<QLabel>(dialog, "labelUpdate")->text(), QStringLiteral("소프트웨어 업데이트 정보"));
        QCOMPARE(widget<QLabel>(dialog, "labelOldVersion")->text(), QStringLiteral("현재 버전"));
        QCOMPARE(widget<QLabel>(dialog, "labelNewVersion")->text(), QStringLiteral("새 버전"));
        QVERIFY(widget<QLineEdit>(dialog, "lineEditOldVersion")->isReadOnly());
        QVERIFY(widget<QLineEdit>(dialog, "lineEditNewVersion")->isReadOnly());
        verifyReleaseForm(dialog);
        QVERIFY(!dialog.isVisible());
    }

    void newerRelease()
    {
        SoftwareUpdateDialog dialog;
        QSignalSpy spy(&dialog, &SoftwareUpdateDialog::softwareUpdateAccepted);
        // The third field becomes the window title, the fourth the HTML update text, and the fifth
        // the URL that the accepted signal carries. A trailing newline is accepted.
        dialog.showUpdateInfo(parsed("mac;1.0.0;새 릴리스;<b>빠름</b>;http://example.org/v.dmg;extra\n"));

        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.isModal());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("새 릴리스"));
        QTextBrowser *update = widget<QTextBrowser>(dialog, "textBrowserUpdate");
        QCOMPARE(update->toPlainText(), QStringLiteral("빠름"));
        // Moving the cursor one character makes charFormat report the first character's format. A
        // bold weight there proves the `<b>` tag was rendered, not shown as text.
        QTextCursor cursor(update->document());
        cursor.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(widget<QLineEdit>(dialog, "lineEditOldVersion")->text(), QStringLiteral("0.9.9"));
        QCOMPARE(widget<QLineEdit>(dialog, "lineEditNewVersion")->text(), QStringLiteral("1.0.0"));
        QVERIFY(widget<QTextBrowser>(dialog, "textBrowserInfo")->toPlainText().isEmpty());
        verifyReleaseForm(dialog);

        press(dialog, QDialogButtonBox::Yes);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(spy.count(), 1);
        // Yes emits once, with the URL and false as arguments.
        QCOMPARE(spy.at(0), (QVariantList { QStringLiteral("http://example.org/v.dmg"), false }));
    }

    // No hides the dialog and emits nothing.
    void noClosesWithoutSignal()
    {
        SoftwareUpdateDialog dialog;
        QSignalSpy spy(&dialog, &SoftwareUpdateDialog::softwareUpdateAccepted);
        dialog.showUpdateInfo(parsed("mac;1.0.0;T;D;http://example.org/v;x"));
        press(dialog, QDialogButtonBox::No);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(spy.count(), 0);
    }

    void noticeOnlyTakesTheLatestSoftwareForm()
    {
        SoftwareUpdateDialog dialog;
        QSignalSpy spy(&dialog, &SoftwareUpdateDialog::softwareUpdateAccepted);
        // An info line alone switches the dialog to the latest-software form and clears the window
        // title. Its two fields are joined by a blank line in textBrowserInfo.
        dialog.showUpdateInfo(parsed("info;알림;점검 예정"));

        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), QString());
        verifyLatestSoftwareForm(dialog);
        QCOMPARE(widget<QTextBrowser>(dialog, "textBrowserInfo")->toPlainText(),
                 QStringLiteral("알림\n\n점검 예정"));

        press(dialog, QDialogButtonBox::Ok);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(spy.count(), 1);
        // Ok also emits the accepted signal, but with an empty URL.
        QCOMPARE(spy.at(0).at(0).toString(), QString());
    }

    void releaseWithNotice()
    {
        SoftwareUpdateDialog dialog;
        // A release together with an info line keeps the release form and still fills the notice
        // text.
        dialog.showUpdateInfo(parsed("mac;0.10.0;T;D;http://example.org/v;x\ninfo;H;B"));
        verifyReleaseForm(dialog);
        QCOMPARE(widget<QTextBrowser>(dialog, "textBrowserInfo")->toPlainText(), QStringLiteral("H\n\nB"));
    }

    void nothingNewShowsNothing_data()
    {
        QTest::addColumn<QString>("text");
        // An empty text, the installed version itself, and a kind other than "mac" each leave the
        // dialog hidden with its default title.
        QTest::newRow("empty") << QString();
        QTest::newRow("same version") << "mac;0.9.9;T;D;http://example.org/v;x";
        QTest::newRow("other kinds") << "win;2.0.0;T;D;http://example.org/v;x";
    }

    void nothingNewShowsNothing()
    {
        QFETCH(QString, text);
        SoftwareUpdateDialog dialog;
        dialog.showUpdateInfo(parseUpdateInfo(text, QStringLiteral("0.9.9")));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Software Update"));
    }

    void laterReleaseRestoresTheReleaseForm()
    {
        SoftwareUpdateDialog dialog;
        QSignalSpy spy(&dialog, &SoftwareUpdateDialog::softwareUpdateAccepted);
        dialog.showUpdateInfo(parsed("info;H;B"));
        verifyLatestSoftwareForm(dialog);
        press(dialog, QDialogButtonBox::Ok);

        // After a notice, a release restores the release form's frame, buttons and size. The spy
        // then holds two emissions, because the earlier Ok also emitted.
        dialog.showUpdateInfo(parsed("mac;1.0.0;Release;D;https://example.org/new;x"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Release"));
        verifyReleaseForm(dialog);
        press(dialog, QDialogButtonBox::Yes);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("https://example.org/new"));
    }

    void openDialogIsRefilledInPlace()
    {
        SoftwareUpdateDialog dialog;
        dialog.showUpdateInfo(parsed("mac;1.0.0;First;D;http://example.org/1;x"));
        // A second call while the dialog is open updates the same dialog with the newer release.
        dialog.showUpdateInfo(parsed("mac;2.0.0;Second;D;http://example.org/2;x"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Second"));
        QCOMPARE(widget<QLineEdit>(dialog, "lineEditNewVersion")->text(), QStringLiteral("2.0.0"));
    }

    void languageChangeRestoresTheTexts()
    {
        SoftwareUpdateDialog dialog;
        dialog.showUpdateInfo(parsed("info;H;B"));
        // A LanguageChange event resets the title and labelInfo to their default texts, even after
        // a notice had changed them.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&dialog, &change);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Software Update"));
        QCOMPARE(widget<QLabel>(dialog, "labelInfo")->text(), QStringLiteral("정보"));
    }
};

QTEST_MAIN(TestSoftwareUpdateDialog)
#include "tst_softwareupdatedialog.moc"
