/*
 * Checks the change-log window that openChangeLog opens: it shows the built-in log or a given file
 * as plain text, in a separate tool window of fixed size. Each window is deleted when it is closed
 * or when its owner is deleted.
 */
#include "changelog.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

class TestChangeLog : public QObject
{
    Q_OBJECT

private slots:
    void showsTheBuiltInLog()
    {
        QFile file(QStringLiteral(":/text/ChangeLog.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Makes sure the resource holds a real log before the window's text is compared with it.
        QVERIFY(text.contains(QStringLiteral("0.9.9")));

        QWidget owner;
        QTextBrowser *log = openChangeLog(&owner);
        QVERIFY(log->isVisible());
        QVERIFY(log->isWindow());
        QCOMPARE(log->size(), QSize(600, 460));
        QCOMPARE(log->windowFlags() & (Qt::Tool | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
                 Qt::Tool | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
        QCOMPARE(log->toPlainText(), text);
    }

    void markupShowsAsTyped()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/log.txt";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1.0 <b>굵게</b> &amp;\n");
        file.close();

        QWidget owner;
        // Tags and entities come back unchanged, so the file is shown as plain text, not HTML.
        QCOMPARE(openChangeLog(&owner, path)->toPlainText(), QStringLiteral("1.0 <b>굵게</b> &amp;\n"));
    }

    void eachWindowStandsAloneAndGoesWhenClosed()
    {
        QWidget owner;
        QPointer<QTextBrowser> first = openChangeLog(&owner);
        QPointer<QTextBrowser> second = openChangeLog(&owner);
        QVERIFY(first != second);

        first->close();
        // QTRY_VERIFY keeps the event loop running, since the deletion may come after close
        // returns.
        QTRY_VERIFY(first.isNull());
        QVERIFY(!second.isNull());
        QVERIFY(second->isVisible());
    }

    void windowsGoWithTheirOwner()
    {
        auto *owner = new QWidget;
        QPointer<QTextBrowser> log = openChangeLog(owner);
        delete owner;
        // The window is a child of its owner, so deleting the owner deletes it at once.
        QVERIFY(log.isNull());
    }
};

QTEST_MAIN(TestChangeLog)
#include "tst_changelog.moc"
