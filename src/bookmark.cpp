/*
 * Handles Velmorin's Bible bookmarks: adding one for the selected text, highlighting stored ones
 * on the chapter shown, deleting them and jumping to one. A bookmark records the testament tab,
 * tool-box page, book row and chapter of the current tree item, plus the character offsets of the
 * selection. Every write goes through changeBookmarks, which opens the bookmark database, applies
 * one change, reloads bookmarkModel and closes the database again. Model rows are read back by
 * column index through storedPosition. Highlights collect in bookmarkHighlights and are re-applied
 * to textBrowserBible as extra selections.
 */
#include "velmorin.h"
#include "ui_velmorin.h"

#include "bookmarkdialog.h"
#include "bookmarkstore.h"

#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QStatusBar>
#include <QTextCursor>
#include <QToolBox>
#include <QTreeWidget>

#include <functional>

namespace {

// Tab index of the search-result page in tabWidgetBible; tabs 0 and 1 are the two testaments.
const int searchResultPage = 2;

// The current item of the tree on a testament's current book-group page.
struct TreePosition {
    int page = -1;
    int book = -1;
    int chapter = -1;  // -1 when the book item itself is current
    // The top-level book item; the position counts as valid only when it is set.
    QTreeWidgetItem *bookItem = nullptr;

    bool isValid() const { return bookItem != nullptr; }
};

// The testament tab shown, or for the search page that of the result last shown there.
int testamentTab(const Ui_Velmorin *ui, int searchResultTestament)
{
    const int tab = ui->tabWidgetBible->currentIndex();
    // On the search page, the caller's searchResultTestament is returned in place of the tab
    // index.
    return tab == searchResultPage ? searchResultTestament : tab;
}

// The current item of the book tree on a tool box's current page.
TreePosition currentPosition(int page, const QTreeWidget *tree)
{
    TreePosition position;
    position.page = page;
    QTreeWidgetItem *current = tree ? tree->currentItem() : nullptr;
    if (!current)
        return position;
    // An item with children, or with no parent, is taken as the book itself; any other item is a
    // chapter, and its parent is the book.
    QTreeWidgetItem *book = current->childCount() > 0 || !current->parent() ? current
                                                                             : current->parent();
    position.bookItem = book;
    position.book = tree->indexOfTopLevelItem(book);
    position.chapter = book == current ? -1 : book->indexOfChild(current);
    return position;
}

QTextEdit::ExtraSelection highlight(const QTextCursor &cursor)
{
    QTextEdit::ExtraSelection selection;
    // FullWidthSelection stretches the pale background across the whole line, not only the
    // selected characters.
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selection.format.setBackground(QColor(Qt::yellow).lighter(120));
    selection.cursor = cursor;
    return selection;
}

// The stored passage in a cursor of the page shown; false when the page is shorter.
bool selectStored(QTextCursor &cursor, int start, int end, QTextCursor::MoveMode mode)
{
    // characterCount includes the closing paragraph separator, so last is the highest valid cursor
    // position. For a page "abc", last is 3, and start 1 with end 3 moves the cursor 2 places
    // right.
    const int last = cursor.document()->characterCount() - 1;
    if (start < 0 || end < start || end > last)
        return false;
    cursor.setPosition(start);
    // KeepAnchor selects the passage; MoveAnchor only leaves the cursor at its end.
    cursor.movePosition(QTextCursor::Right, mode, end - start);
    return true;
}

// Columns of a bookmark row: tabNo, widgetNo, bibleNo, itemNo, selectionStart, selectionEnd.
struct StoredPosition {
    int tabNo, widgetNo, bibleNo, itemNo, selectionStart, selectionEnd;
};

StoredPosition storedPosition(const QSqlQueryModel *model, int row)
{
    // Columns 5 to 10 of the model hold the stored position, and a non-numeric cell reads as 0.
    auto field = [model, row](int column) { return model->index(row, column).data().toInt(); };
    return { field(5), field(6), field(7), field(8), field(9), field(10) };
}

// Opens the bookmark file, makes one change and reloads the model from it; a failure is
// reported under the given prefix and leaves everything else as it was.
bool changeBookmarks(QWidget *parent, QSqlDatabase &database, QSqlQueryModel *model,
                     const QString &prefix, const std::function<bool(QString *)> &change)
{
    QString error;
    // The variable changed holds the result: false when opening fails or when the change reports
    // failure, and the model is reloaded only on success.
    bool changed = BookmarkStore::open(database);
    if (!changed)
        error = database.lastError().text();
    else if ((changed = change(&error)))
        BookmarkStore::load(model, database);
    // The database is closed on every path, whether the change succeeded or not.
    database.close();
    if (!changed)
        QMessageBox::warning(parent, QStringLiteral("Error"), prefix + error);
    return changed;
}

}

void Velmorin::openBookmarkDB()
{
    // When the bookmark file cannot be opened, the model and its headers are left as they were.
    if (!BookmarkStore::open(database))
        return;
    BookmarkStore::load(bookmarkModel, database);
    bookmarkModel->setHeaderData(0, Qt::Horizontal, tr("ID"));
    bookmarkModel->setHeaderData(1, Qt::Horizontal, tr("Contents"));
    bookmarkModel->setHeaderData(2, Qt::Horizontal, tr("Testament"));
    bookmarkModel->setHeaderData(3, Qt::Horizontal, tr("Division"));
    bookmarkModel->setHeaderData(4, Qt::Horizontal, tr("Bible"));
    bookmarkModel->setHeaderData(8, Qt::Horizontal, tr("Chapter"));
    bookmarkModel->setHeaderData(9, Qt::Horizontal, tr("Verse"));
    database.close();
}

void Velmorin::on_textBrowserBible_customContextMenuRequested(const QPoint &)
{
    QMenu menu;
    QAction *add = menu.addAction(tr("Add Bookmark"));
    // The menu lives only during exec(), which blocks until the user picks an action or dismisses
    // the menu.
    connect(add, &QAction::triggered, this, &Velmorin::setBookmark);
    menu.exec(QCursor::pos());
}

void Velmorin::setBookmark()
{
    const QTextCursor selection = ui->textBrowserBible->textCursor();
    if (!selection.hasSelection())
        return;

    // Only the two testament tabs can take a bookmark. On the search page the testament of the
    // last result is used, and any other value is refused.
    const int testament = testamentTab(ui, searchResultTestament);
    if (testament != 0 && testament != 1) {
        QMessageBox::information(this, QStringLiteral("정보"),
                                 QStringLiteral("검색 결과 탭에서는 북마크 추가 기능을 지원하지 않습니다."));
        return;
    }
    QToolBox *toolBox = bibleToolBox(testament);
    const TreePosition position =
        currentPosition(toolBox->currentIndex(), bibleTree(testament, toolBox->currentIndex()));
    if (!position.isValid()) {
        QMessageBox::information(this, QStringLiteral("정보"),
                                 QStringLiteral("책 목록에 선택된 장이 없어 북마크를 추가하지 않았습니다. "
                                                "책 목록에서 장을 다시 골라 주세요."));
        return;
    }

    BookmarkType bookmark;
    // Display texts are stored for the dialog's Testament, Division and Bible columns, next to the
    // numeric indexes used to navigate back.
    bookmark.bibleOldorNew = ui->tabWidgetBible->tabText(testament);
    bookmark.biblename = toolBox->itemText(position.page);
    bookmark.widgetNo = position.page;
    bookmark.tabNo = testament;
    bookmark.bibleNo = position.book;
    bookmark.itemNo = position.chapter;
    bookmark.bibleChapter = position.bookItem->text(0);
    bookmark.text = selection.selectedText();
    bookmark.selectionStart = selection.selectionStart();
    bookmark.selectionEnd = selection.selectionEnd();

    // insert counts as successful when its result is non-zero. On failure the error has already
    // been shown and no highlight is added.
    if (!changeBookmarks(this, database, bookmarkModel, QStringLiteral("Bookmark could not be stored\n"),
                         [&](QString *error) { return BookmarkStore::insert(database, bookmark, error) != 0; }))
        return;

    bookmarkHighlights.append(highlight(selection));
    ui->textBrowserBible->setExtraSelections(bookmarkHighlights);
    // The dialog may not exist yet; when it does, its table is refreshed from the reloaded model.
    if (bookmarkDialog)
        bookmarkDialog->setDataModel(bookmarkModel);
}

void Velmorin::showBookmark()
{
    QTextBrowser *view = ui->textBrowserBible;
    const int testament = testamentTab(ui, searchResultTestament);
    const int page = bibleToolBox(testament)->currentIndex();
    // Outside the two testaments the position stays invalid, so the loop below adds nothing and
    // only the existing highlights are re-applied.
    const TreePosition position = testament == 0 || testament == 1
        ? currentPosition(page, bibleTree(testament, page)) : TreePosition();
    QTextCursor cursor = view->textCursor();
    // A row is highlighted when it matches the current tree item and its offsets fit inside the
    // page now shown.
    for (int row = 0; position.isValid() && row < bookmarkModel->rowCount(); ++row) {
        const StoredPosition stored = storedPosition(bookmarkModel, row);
        if (stored.tabNo == testament && stored.widgetNo == position.page
            && stored.bibleNo == position.book && stored.itemNo - 1 == position.chapter
            && selectStored(cursor, stored.selectionStart, stored.selectionEnd,
                            QTextCursor::KeepAnchor)) {
            bookmarkHighlights.append(highlight(cursor));
        }
    }
    view->setExtraSelections(bookmarkHighlights);
    // Moves the view's own cursor to the top of the page; the highlights are separate extra
    // selections and stay in place.
    view->moveCursor(QTextCursor::Start);
}

void Velmorin::deleteBookmark(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The bookmark key is read from column 0 of the pressed row, whatever column was clicked.
    const int id = bookmarkModel->index(index.row(), 0).data().toInt();
    if (!changeBookmarks(this, database, bookmarkModel, QStringLiteral("Bookmark could not be deleted\n"),
                         [&](QString *error) { return BookmarkStore::remove(database, id, error); }))
        return;

    if (bookmarkDialog)
        bookmarkDialog->setDataModel(bookmarkModel);
    // The highlights are dropped and rebuilt by showBookmark from the reloaded model, so the
    // deleted bookmark no longer shows.
    bookmarkHighlights.clear();
    ui->textBrowserBible->setExtraSelections(bookmarkHighlights);
    showBookmark();
}

void Velmorin::selectBookmark(const QModelIndex &index)
{
    const StoredPosition stored = storedPosition(bookmarkModel, index.row());
    setCursor(Qt::BusyCursor);
    ui->tabWidget->setCurrentIndex(1);
    ui->tabWidgetBible->setCurrentIndex(stored.tabNo);
    bibleToolBox(stored.tabNo)->setCurrentIndex(stored.widgetNo);

    QTreeWidget *tree = bibleTree(stored.tabNo, stored.widgetNo);
    QTreeWidgetItem *book = tree ? tree->topLevelItem(stored.bibleNo) : nullptr;
    if (book) {
        // child() returns null for an out-of-range index, and the current item is then cleared.
        QTreeWidgetItem *chapter = book->child(stored.itemNo - 1);
        // Signals are blocked while the current item changes, so the tree's own signal handlers do
        // not run. After pending events are processed, bibleTreeClicked is called directly for
        // this tree.
        tree->blockSignals(true);
        tree->setCurrentItem(chapter);
        if (chapter)
            tree->scrollToItem(chapter, QAbstractItemView::EnsureVisible);
        tree->blockSignals(false);
        QCoreApplication::processEvents();
        bibleTreeClicked(tree);
    }

    QTextCursor cursor = ui->textBrowserBible->textCursor();
    // The cursor is placed at the stored end offset without selecting anything. This is skipped
    // when the page is shorter than the stored passage.
    if (selectStored(cursor, stored.selectionStart, stored.selectionEnd, QTextCursor::MoveAnchor))
        ui->textBrowserBible->setTextCursor(cursor);
    setCursor(Qt::ArrowCursor);
}

void Velmorin::on_action_BibleBookmark_triggered()
{
    statusBar()->showMessage(tr("Bookmark"), 1000);
    bookmarkDialog->show();
}
