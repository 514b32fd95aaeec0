// Times the Bible reader in the real window, offscreen: a chapter click to the rendered
// page with its bookmark highlights, and a word search to the first hit shown.
// Run build/bench/bench_bible.

#include "benchreport.h"
#include "bookmarkdialog.h"
#include "bookmarkstore.h"
#include "missafixtures.h"
#include "velmorin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTextBrowser>
#include <QTreeWidget>

#include <cstdio>

namespace {

// Two bookmarks in each chapter of the first book, before the window starts.
void storeBookmarks()
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "bench");
        if (!BookmarkStore::open(db))
            qFatal("bookmark file not created");
        QString error;
        for (int chapter = 0; chapter < 50; ++chapter) {
            for (int start : { 20, 200 }) {
                BookmarkType bookmark;
                bookmark.text = QStringLiteral("구절");
                bookmark.itemNo = chapter;
                bookmark.selectionStart = start;
                bookmark.selectionEnd = start + 60;
                if (!BookmarkStore::insert(db, bookmark, &error))
                    qFatal("bookmark not stored: %s", qPrintable(error));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
}

}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ServedEnvironment served;
    storeBookmarks();

    Velmorin window;
    // The Daily Mass tab's first page arrives before anything is timed.
    auto *missaView = window.findChild<QTextBrowser *>(QStringLiteral("textBrowserDailyMissa"));
    while (missaView->toPlainText().isEmpty())
        QCoreApplication::processEvents();
    QElapsedTimer timer;

    // Every chapter of every book, clicked in its tree.
    QList<double> chapterTimes;
    for (QTreeWidget *tree : window.findChildren<QTreeWidget *>()) {
        if (!tree->objectName().startsWith(QLatin1String("treeWidgetBible")))
            continue;
        for (int b = 0; b < tree->topLevelItemCount(); ++b) {
            QTreeWidgetItem *book = tree->topLevelItem(b);
            for (int c = 0; c < book->childCount(); ++c) {
                tree->setCurrentItem(book->child(c));
                timer.start();
                emit tree->itemClicked(book->child(c), 0);
                chapterTimes.append(timer.nsecsElapsed() / 1e6);
            }
        }
    }
    std::printf("%lld chapters clicked\n", static_cast<long long>(chapterTimes.size()));
    report("chapter click to rendered page", summarise(chapterTimes), 20);

    // Word searches over all rows: rare, common and very common words.
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("lineEditBibleSearch"));
    auto *button = window.findChild<QPushButton *>(QStringLiteral("pushButtonBibleSearch"));
    const QStringList words { QStringLiteral("설교"), QStringLiteral("예루살렘"),
                              QStringLiteral("하느님"), QStringLiteral("다.") };
    for (const QString &word : words) {
        QList<double> searchTimes;
        for (int run = 0; run < 10; ++run) {
            field->setText(QString());
            field->setText(word);
            timer.start();
            button->click();
            searchTimes.append(timer.nsecsElapsed() / 1e6);
        }
        const QByteArray what = "word search \"" + word.toUtf8() + "\" to first hit";
        report(what.constData(), summarise(searchTimes), 100);
    }
    return 0;
}
