#include "biblebooks.h"
#include "bookmarkdialog.h"
#include "bookmarkstore.h"
#include "dialoganswerer.h"
#include "httpserver.h"
#include "missafixtures.h"
#include "serviceaddresses.h"
#include "testenvironment.h"
#include "velmorin.h"
#include "windowtesting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolBox>
#include <QTreeWidget>

#include <memory>

namespace {

const char *const treeNames[] = { "treeWidgetBible1", "treeWidgetBible2", "treeWidgetBible3",
                                  "treeWidgetBible4", "treeWidgetBibleNT1", "treeWidgetBibleNT2",
                                  "treeWidgetBibleNT3", "treeWidgetBibleNT4" };

// A chapter of the trees: testament tab, tool-box page, book row, chapter row.
struct Place {
    int testament, page, book, chapter;
};

}

// The real window offscreen, with the bookmark file in a temporary home folder.
class TestBookmarks : public QObject
{
    Q_OBJECT

private:
    HttpServer server;
    std::unique_ptr<IsolatedEnvironment> env;
    std::unique_ptr<DialogAnswerer> answerer;
    std::unique_ptr<Velmorin> window;

    template<typename T>
    T *widget(const char *name) const
    {
        return requireChild<T>(window.get(), name);
    }
    QTextBrowser *page() const { return widget<QTextBrowser>("textBrowserBible"); }
    QTabWidget *testamentTabs() const { return widget<QTabWidget>("tabWidgetBible"); }
    QToolBox *toolBox(int testament) const
    {
        return widget<QToolBox>(testament == 0 ? "toolBoxOldTestament" : "toolBoxNT");
    }
    QTreeWidget *tree(int testament, int pageIndex) const
    {
        return widget<QTreeWidget>(treeNames[testament * 4 + pageIndex]);
    }
    BookmarkDialog *dialog() const { return window->findChild<BookmarkDialog *>(); }
    QTableView *dialogTable() const
    {
        return dialog()->findChild<QTableView *>(QStringLiteral("tableViewBookmark"));
    }
    QSqlQueryModel *model() const { return qobject_cast<QSqlQueryModel *>(dialogTable()->model()); }

    void startWindow() { window = std::make_unique<Velmorin>(); }

    // Makes the chapter's testament tab and page current and clicks it, as a user does.
    void open(const Place &place)
    {
        testamentTabs()->setCurrentIndex(place.testament);
        toolBox(place.testament)->setCurrentIndex(place.page);
        QTreeWidget *t = tree(place.testament, place.page);
        QTreeWidgetItem *item = t->topLevelItem(place.book)->child(place.chapter);
        if (!item)
            qFatal("no chapter item");
        t->setCurrentItem(item);
        emit t->itemClicked(item, 0);
    }

    void select(int start, int end)
    {
        QTextCursor cursor = page()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        page()->setTextCursor(cursor);
    }

    // Chooses "Add Bookmark" in the text's context menu, its one entry.
    void addBookmark()
    {
        answerer->chooseMenuItem(QStringLiteral("Add Bookmark"));
        emit page()->customContextMenuRequested(QPoint(10, 10));
        const DialogAnswerer::Seen menu = answerer->seen().last();
        QCOMPARE(menu.kind, QStringLiteral("QMenu"));
        QCOMPARE(menu.items, QStringList{ QStringLiteral("Add Bookmark") });
    }

    // The menu's action where a message box follows, which the answerer cannot answer
    // from inside its own menu handling.
    void addBookmarkExpectingABox()
    {
        QVERIFY(QMetaObject::invokeMethod(window.get(), "setBookmark"));
    }

    QStringList highlightedTexts() const
    {
        QStringList texts;
        for (const QTextEdit::ExtraSelection &selection : page()->extraSelections())
            texts.append(selection.cursor.selectedText());
        return texts;
    }

    static QList<QVariantList> storedRows()
    {
        QList<QVariantList> rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "check");
            db.setDatabaseName(BookmarkStore::path());
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery query(QStringLiteral("SELECT * FROM bookmark ORDER BY id"), db);
                while (query.next()) {
                    QVariantList row;
                    for (int column = 0; column < query.record().count(); ++column)
                        row.append(query.value(column));
                    rows.append(row);
                }
            }
        }
        QSqlDatabase::removeDatabase("check");
        return rows;
    }

    // Rows written before the program starts: (id, text, tabNo, widgetNo, bibleNo, itemNo).
    static void storeRows(int count)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "seed");
            if (!BookmarkStore::open(db))
                qFatal("bookmark file not created");
            QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = OFF"));
            for (int id = 1; id <= count; ++id) {
                BookmarkType bookmark;
                bookmark.text = QStringLiteral("구절 %1").arg(id);
                bookmark.bibleOldorNew = QStringLiteral("Old Testament");
                bookmark.biblename = QStringLiteral("오경");
                bookmark.bibleChapter = QStringLiteral("창세기");
                bookmark.itemNo = id % 50;
                bookmark.selectionEnd = 5;
                QString error;
                if (BookmarkStore::insert(db, bookmark, &error) != id)
                    qFatal("seed failed: %s", qPrintable(error));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("seed");
    }

    int messageBoxes(const QString &title) const
    {
        int count = 0;
        for (const DialogAnswerer::Seen &seen : answerer->seen())
            count += seen.kind == "QMessageBox" && seen.title == title;
        return count;
    }

private slots:
    void init()
    {
        env = std::make_unique<IsolatedEnvironment>();
        // The settings store keeps the path it first resolved: start each test afresh.
        QSettings(QStringLiteral("Tellavon"), QStringLiteral("Velmorin")).clear();
        answerer = std::make_unique<DialogAnswerer>();
        ServiceAddresses::setServiceOrigin(server.origin());
        MissaFixtures::serveDailyMass(server);
    }

    void cleanup()
    {
        window.reset();
        answerer.reset();
        env.reset();
    }

    void firstStartCreatesTheFileWithItsTable()
    {
        QVERIFY(!QFile::exists(env->home() + "/.bookmark.data"));
        startWindow();
        QVERIFY(QFile::exists(env->home() + "/.bookmark.data"));
        QVERIFY(storedRows().isEmpty());
        QCOMPARE(model()->columnCount(), 11);
        QCOMPARE(model()->rowCount(), 0);
        const QStringList titles { "ID", "Contents", "Testament", "Division", "Bible", "tabNo",
                                   "widgetNo", "bibleNo", "Chapter", "Verse", "selectionEnd" };
        for (int column = 0; column < titles.size(); ++column)
            QCOMPARE(model()->headerData(column, Qt::Horizontal).toString(), titles.at(column));
    }

    void firstBookmarkIsStoredAsSelected()
    {
        startWindow();
        open({ 1, 2, 3, 4 });
        select(30, 200);
        const QString selected = page()->textCursor().selectedText();
        QVERIFY(selected.contains(QChar::LineSeparator));
        addBookmark();

        QTreeWidgetItem *book = tree(1, 2)->topLevelItem(3);
        const QList<QVariantList> rows = storedRows();
        QCOMPARE(rows.size(), 1);
        const QVariantList expected { 1, selected, "New Testament", toolBox(1)->itemText(2),
                                      book->text(0), 1, 2, 3, 5, 30, 200 };
        for (int column = 0; column < expected.size(); ++column)
            QCOMPARE(rows.at(0).at(column).toString(), expected.at(column).toString());
        QCOMPARE(toolBox(1)->itemText(2), QStringLiteral("서간서"));

        QCOMPARE(highlightedTexts(), QStringList{ selected });
        const QTextEdit::ExtraSelection highlight = page()->extraSelections().at(0);
        QVERIFY(highlight.format.property(QTextFormat::FullWidthSelection).toBool());
        QCOMPARE(highlight.format.background().color(), QColor(0xFF, 0xFF, 0x33));
        QCOMPARE(highlight.format.background().style(), Qt::SolidPattern);
        QCOMPARE(model()->rowCount(), 1);
        QVERIFY(!dialogTable()->isColumnHidden(1));
        QVERIFY(dialogTable()->isColumnHidden(0));
    }

    void nothingIsStoredWithoutSelectionOrTreeItem_data()
    {
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("otherPage");
        QTest::addColumn<int>("infoBoxes");
        QTest::newRow("no selection") << false << false << 0;
        QTest::newRow("page without a current item") << true << true << 1;
    }

    void nothingIsStoredWithoutSelectionOrTreeItem()
    {
        QFETCH(bool, selection);
        QFETCH(bool, otherPage);
        QFETCH(int, infoBoxes);
        startWindow();
        open({ 0, 0, 0, 2 });
        select(20, 40);
        addBookmark();
        QCOMPARE(storedRows().size(), 1);
        const QList<QTextEdit::ExtraSelection> before = page()->extraSelections();

        if (!selection)
            select(25, 25);
        if (otherPage)
            toolBox(0)->setCurrentIndex(1);
        addBookmarkExpectingABox();
        QCOMPARE(storedRows().size(), 1);
        QCOMPARE(page()->extraSelections().size(), before.size());
        QCOMPARE(messageBoxes(QStringLiteral("정보")), infoBoxes);
    }

    void searchPageBookmarkTakesTheResultsTestament_data()
    {
        QTest::addColumn<bool>("firstHit");
        QTest::newRow("last hit") << false;
        QTest::newRow("first hit, its chapter already shown") << true;
    }

    void searchPageBookmarkTakesTheResultsTestament()
    {
        QFETCH(bool, firstHit);
        startWindow();
        open({ 0, 0, 0, 0 });
        QString word;
        for (const QString &token : page()->toPlainText().split(QRegularExpression("\\s+")))
            if (token.size() > word.size())
                word = token;
        widget<QLineEdit>("lineEditBibleSearch")->setText(word);
        widget<QPushButton>("pushButtonBibleSearch")->click();
        QTableView *results = widget<QTableView>("tableViewBibleSearchResult");
        QVERIFY(results->model()->rowCount() > 0);

        // No result shown from the search page yet: no testament to store under.
        testamentTabs()->setCurrentIndex(2);
        select(20, 40);
        addBookmarkExpectingABox();
        QCOMPARE(storedRows().size(), 0);
        QCOMPARE(messageBoxes(QStringLiteral("정보")), 1);
        QCOMPARE(answerer->seen().last().text,
                 QStringLiteral("검색 결과 탭에서는 북마크 추가 기능을 지원하지 않습니다."));

        const int rows = results->model()->rowCount();
        const QModelIndex clicked = results->model()->index(firstHit ? 0 : rows - 1, 0);
        const BiblePosition hit = BibleBooks::position(clicked.siblingAtColumn(1).data().toString());
        QVERIFY(hit.isValid());
        emit results->clicked(clicked);
        QCOMPARE(testamentTabs()->currentIndex(), 2);
        select(10, 20);
        addBookmark();
        QCOMPARE(storedRows().size(), 1);
        const QVariantList row = storedRows().at(0);
        QCOMPARE(row.at(5).toInt(), hit.testament);
        QCOMPARE(row.at(6).toInt(), hit.page);
        QCOMPARE(row.at(7).toInt(), hit.bookRow);
        QCOMPARE(row.at(2).toString(), testamentTabs()->tabText(hit.testament));
    }

    void highlightsBelongToTheirChapter()
    {
        startWindow();
        const Place psalm { 0, 2, 1, 22 };
        open(psalm);
        select(40, 90);
        const QString first = page()->textCursor().selectedText();
        addBookmark();
        select(60, 140);
        const QString second = page()->textCursor().selectedText();
        addBookmark();
        QCOMPARE(storedRows().size(), 2);

        open({ 0, 2, 1, 23 });
        QVERIFY(page()->extraSelections().isEmpty());
        open({ 1, 0, 0, 22 });
        QVERIFY(page()->extraSelections().isEmpty());

        open(psalm);
        QCOMPARE(highlightedTexts(), (QStringList{ first, second }));
        QCOMPARE(page()->textCursor().position(), 0);
    }

    void dontUseHighlightLaysNoneOnChapterLoad()
    {
        {
            QSettings settings(QStringLiteral("Tellavon"), QStringLiteral("Velmorin"));
            settings.setValue(QStringLiteral("korrandi/dontUseHighlight"), true);
        }
        startWindow();
        const Place chapter { 0, 0, 1, 3 };
        open(chapter);
        select(20, 50);
        addBookmark();
        select(70, 90);
        const QString kept = page()->textCursor().selectedText();
        addBookmark();
        QCOMPARE(page()->extraSelections().size(), 2);

        open({ 0, 0, 1, 4 });
        open(chapter);
        QVERIFY(page()->extraSelections().isEmpty());

        dialog()->show();
        dialogTable()->setCurrentIndex(model()->index(0, 1));
        answerer->pressButton(QMessageBox::Yes);
        widget<QPushButton>("pushButtonRemove")->click();
        QCOMPARE(storedRows().size(), 1);
        QCOMPARE(highlightedTexts(), QStringList{ kept });
    }

    void removeDeletesTheRowAndItsHighlight()
    {
        startWindow();
        const Place chapter { 0, 1, 0, 1 };
        open(chapter);
        select(20, 50);
        addBookmark();
        select(80, 95);
        const QString kept = page()->textCursor().selectedText();
        addBookmark();
        page()->moveCursor(QTextCursor::End);

        window->findChild<QAction *>(QStringLiteral("action_BibleBookmark"))->trigger();
        QVERIFY(dialog()->isVisible());
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Bookmark"));
        dialogTable()->setCurrentIndex(model()->index(0, 1));
        answerer->pressButton(QMessageBox::Cancel);
        widget<QPushButton>("pushButtonRemove")->click();
        QCOMPARE(storedRows().size(), 2);

        answerer->pressButton(QMessageBox::Yes);
        widget<QPushButton>("pushButtonRemove")->click();
        QCOMPARE(storedRows().size(), 1);
        QCOMPARE(storedRows().at(0).at(0).toInt(), 2);
        QCOMPARE(model()->rowCount(), 1);
        QCOMPARE(model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Contents"));
        QCOMPARE(highlightedTexts(), QStringList{ kept });
        QCOMPARE(page()->textCursor().position(), 0);
        QVERIFY(dialogTable()->isColumnHidden(0));
        QCOMPARE(dialogTable()->columnWidth(1), 280);
    }

    void failedDeleteIsReportedAndKeepsTheBookmark()
    {
        startWindow();
        open({ 0, 1, 2, 0 });
        select(20, 50);
        const QString passage = page()->textCursor().selectedText();
        addBookmark();
        // The bookmark file is gone and a folder stands in its place: it cannot be opened.
        QVERIFY(QFile::remove(BookmarkStore::path()));
        QVERIFY(QDir().mkpath(BookmarkStore::path()));

        dialog()->show();
        dialogTable()->setCurrentIndex(model()->index(0, 1));
        answerer->pressButton(QMessageBox::Yes);
        widget<QPushButton>("pushButtonRemove")->click();
        QCOMPARE(messageBoxes(QStringLiteral("Error")), 1);
        QVERIFY(answerer->seen().last().text.startsWith("Bookmark could not be deleted\n"));
        QCOMPARE(model()->rowCount(), 1);
        QCOMPARE(highlightedTexts(), QStringList{ passage });
    }

    void goingToABookmarkOpensItsPlace()
    {
        startWindow();
        const Place target { 1, 2, 4, 2 };
        open(target);
        select(35, 60);
        const QString passage = page()->textCursor().selectedText();
        addBookmark();
        const QString chapterText = page()->toPlainText();

        open({ 0, 3, 1, 5 });
        widget<QTabWidget>("tabWidget")->setCurrentIndex(0);
        QVERIFY(page()->extraSelections().isEmpty());

        dialog()->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog()));
        const QRect cell = dialogTable()->visualRect(model()->index(0, 1));
        QTest::mousePress(dialogTable()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseRelease(dialogTable()->viewport(), Qt::LeftButton, {}, cell.center());

        QCOMPARE(widget<QTabWidget>("tabWidget")->currentIndex(), 1);
        QCOMPARE(testamentTabs()->currentIndex(), target.testament);
        QCOMPARE(toolBox(1)->currentIndex(), target.page);
        QTreeWidgetItem *chapter = tree(1, 2)->topLevelItem(target.book)->child(target.chapter);
        QCOMPARE(tree(1, 2)->currentItem(), chapter);
        QCOMPARE(page()->toPlainText(), chapterText);
        QCOMPARE(highlightedTexts(), QStringList{ passage });
        QCOMPARE(page()->textCursor().position(), 60);
        QVERIFY(!page()->textCursor().hasSelection());
        QVERIFY(dialog()->isVisible());
    }

    void everyStoredBookmarkIsListedAndShownAtStart()
    {
        storeRows(300);
        startWindow();
        QCOMPARE(model()->rowCount(), 300);
        QCOMPARE(dialogTable()->model()->rowCount(), 300);
        QCOMPARE(model()->index(299, 1).data().toString(), QStringLiteral("구절 300"));
        QLabel *todaysWord = nullptr;
        for (QLabel *label : window->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            if (label->windowFlags() & Qt::FramelessWindowHint)
                todaysWord = label;
        QVERIFY(todaysWord);
        QCOMPARE(todaysWord->text(), QStringLiteral("구절 300<br> - 창세기 제 1장"));
    }

    void bookmarkSurvivesARestart()
    {
        startWindow();
        const Place chapter { 0, 0, 0, 0 };
        open(chapter);
        select(12, 34);
        const QString passage = page()->textCursor().selectedText();
        addBookmark();
        window.reset();

        startWindow();
        QCOMPARE(model()->rowCount(), 1);
        QCOMPARE(model()->index(0, 1).data().toString(), passage);
        open(chapter);
        QCOMPARE(highlightedTexts(), QStringList{ passage });
    }

    void unwritableHomeIsReportedWithoutHighlight()
    {
        QFile blocker(env->root() + "/blocker");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("HOME", QFile::encodeName(blocker.fileName() + "/home"));
        startWindow();
        QCOMPARE(model()->rowCount(), 0);
        open({ 0, 0, 0, 0 });
        select(12, 34);
        addBookmarkExpectingABox();
        QCOMPARE(messageBoxes(QStringLiteral("Error")), 1);
        QVERIFY(answerer->seen().last().text.startsWith("Bookmark could not be stored\n"));
        QVERIFY(answerer->seen().last().text.size() > 30);
        QVERIFY(page()->extraSelections().isEmpty());
        QCOMPARE(model()->rowCount(), 0);
        QVERIFY(!QFile::exists(BookmarkStore::path()));
    }
};

QTEST_MAIN(TestBookmarks)
#include "tst_bookmarks.moc"
