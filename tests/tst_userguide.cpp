/*
 * Exercises UserGuideDialog against two generated pages, written once into a temporary resources
 * directory that init() installs as the platform resources path and cleanup() resets. Helpers find
 * the dialog's list and browser by object name, click a row at its visual centre, and show the
 * dialog at a fixed size so that mouse clicks reach laid-out rows in an exposed window. The tests
 * check which page is loaded at construction, after clicks, keys, closing and a language change,
 * when pages are missing, and with the installed pages of an IsolatedEnvironment.
 */
#include "platform.h"
#include "testenvironment.h"
#include "userguide.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

class TestUserGuide : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole test case and holds UserGuide/screen.html and UserGuide/usage.html.
    QTemporaryDir resources;

    static QListWidget *list(UserGuideDialog &dialog) { return dialog.findChild<QListWidget *>("listWidget"); }
    static QTextBrowser *browser(UserGuideDialog &dialog) { return dialog.findChild<QTextBrowser *>("textBrowser"); }

    // Expected browser source for a page: a local file URL under the temporary resources
    // directory.
    QUrl page(const char *name) const
    {
        return QUrl::fromLocalFile(resources.path() + "/UserGuide/" + name);
    }

    static void clickRow(UserGuideDialog &dialog, int row)
    {
        QListWidget *view = list(dialog);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualItemRect(view->item(row)).center());
    }

    static void showGuide(UserGuideDialog &dialog)
    {
        // 800x460 leaves room below the two rows, which the empty-area click in
        // keyboardAndEmptyAreaDoNotChangeThePage relies on.
        dialog.resize(800, 460);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qFatal("user guide not exposed");
    }

private slots:
    void initTestCase()
    {
        QDir(resources.path()).mkpath("UserGuide");
        for (const char *name : { "screen", "usage" }) {
            QFile file(resources.path() + "/UserGuide/" + name + ".html");
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each body reads the page name followed by page, so toPlainText shows which file was
            // loaded.
            file.write(QByteArray("<html><body><p>") + name + " page</p></body></html>");
        }
    }

    void init() { Platform::setResourcesPath(resources.path()); }
    void cleanup() { Platform::setResourcesPath(QString()); }

    void firstPageIsLoadedAtConstruction()
    {
        UserGuideDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("User Guide"));
        QCOMPARE(list(dialog)->count(), 2);
        QCOMPARE(list(dialog)->item(0)->text(), QStringLiteral("화면 구성"));
        QCOMPARE(list(dialog)->item(1)->text(), QStringLiteral("기본 사용법"));
        QCOMPARE(list(dialog)->currentRow(), 0);
        QCOMPARE(browser(dialog)->source(), page("screen.html"));
        QCOMPARE(browser(dialog)->toPlainText(), QStringLiteral("screen page"));
    }

    void clickingARowShowsItsPage()
    {
        UserGuideDialog dialog;
        showGuide(dialog);
        clickRow(dialog, 1);
        QCOMPARE(browser(dialog)->source(), page("usage.html"));
        QCOMPARE(browser(dialog)->toPlainText(), QStringLiteral("usage page"));
        clickRow(dialog, 0);
        QCOMPARE(browser(dialog)->source(), page("screen.html"));
    }

    // Moving the current row with the keyboard must not load a page; only mouse clicks on a row
    // do. A click 20 pixels below the last row lands on empty viewport and must leave the page
    // unchanged.
    void keyboardAndEmptyAreaDoNotChangeThePage()
    {
        UserGuideDialog dialog;
        showGuide(dialog);
        QListWidget *view = list(dialog);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->currentRow(), 1);
        QCOMPARE(browser(dialog)->source(), page("screen.html"));

        const QRect last = view->visualItemRect(view->item(1));
        // Guards the empty-area click: if the viewport were shorter, the point would not lie
        // inside it.
        QVERIFY(last.bottom() + 20 < view->viewport()->height());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 20));
        QCOMPARE(browser(dialog)->source(), page("screen.html"));
    }

    void okAndCancelOnlyClose_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("ok") << int(QDialogButtonBox::Ok);
        QTest::newRow("cancel") << int(QDialogButtonBox::Cancel);
    }

    // Either button only hides the dialog; shown again, it still has row 1 and its page.
    void okAndCancelOnlyClose()
    {
        QFETCH(int, button);
        UserGuideDialog dialog;
        showGuide(dialog);
        clickRow(dialog, 1);
        dialog.findChild<QDialogButtonBox *>("buttonBox")
            ->button(QDialogButtonBox::StandardButton(button))->click();
        QVERIFY(!dialog.isVisible());
        showGuide(dialog);
        QCOMPARE(list(dialog)->currentRow(), 1);
        QCOMPARE(browser(dialog)->source(), page("usage.html"));
    }

    void languageChangeKeepsThePage()
    {
        UserGuideDialog dialog;
        showGuide(dialog);
        clickRow(dialog, 1);
        // Title and item text are overwritten so that the language change is seen to restore them,
        // while the loaded page must stay the one chosen.
        dialog.setWindowTitle("changed");
        list(dialog)->item(0)->setText("changed");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&dialog, &change);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("User Guide"));
        QCOMPARE(list(dialog)->item(0)->text(), QStringLiteral("화면 구성"));
        QCOMPARE(browser(dialog)->source(), page("usage.html"));
    }

    // With no UserGuide directory the dialog still constructs, and its browser stays empty.
    void missingPagesLeaveAnEmptyBrowser()
    {
        QTemporaryDir empty;
        Platform::setResourcesPath(empty.path());
        UserGuideDialog dialog;
        QVERIFY(browser(dialog)->toPlainText().isEmpty());
    }

    // The asserted text differs from the generated pages, so the pages here come from the
    // IsolatedEnvironment constructed first, and each begins with its list item's title.
    void installedPagesLoad()
    {
        IsolatedEnvironment environment;
        UserGuideDialog dialog;
        QVERIFY(browser(dialog)->toPlainText().startsWith(QStringLiteral("화면 구성")));
        showGuide(dialog);
        clickRow(dialog, 1);
        QVERIFY(browser(dialog)->toPlainText().startsWith(QStringLiteral("기본 사용법")));
    }
};

QTEST_MAIN(TestUserGuide)
#include "tst_userguide.moc"
