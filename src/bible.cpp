/*
 * Runs the Bible tab of the main window. openBible copies the bundled database to a temporary file
 * once; every query then opens that copy read-only and closes it afterwards. A click in any of the
 * eight chapter trees goes through bibleTreeClicked and showBible to getBibleList, which fills the
 * chapter model and writes the page. A word search fills the search model once, and
 * bibleSearchCursor then steps through its rows; searchIndexBible shows each hit by moving the
 * tabs and trees, loading the chapter only when needed and selecting the row in both result
 * tables.
 */
#include "velmorin.h"
#include "ui_velmorin.h"

#include "biblebooks.h"
#include "biblepage.h"
#include "biblequeries.h"
#include "bibletitles.h"
#include "databasecopy.h"
#include "readonlydatabase.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTextCursor>
#include <QTreeWidget>

namespace {

// Position of the Search Result page in the Bible tabs; removal takes whatever page sits there
// once there are more than two.
const int searchResultPage = 2;

// Tree pages per testament; with testaments 0 and 1 this makes the eight trees reached through
// bibleTree.
const int bookTreePages = 4;

void warnNoDatabase(QWidget *parent, const QString &error)
{
    QMessageBox::warning(parent, QStringLiteral("Error"),
                         QStringLiteral("Bible Database file does not exist\n") + error);
}

// Opens the connection on the Bible copy, read-only so that a missing file is never
// created empty. A copy that failed at start-up was reported then and is not tried.
bool openBibleCopy(QWidget *parent, QSqlDatabase &db, const QTemporaryFile &copy)
{
    if (!copy.isOpen())
        return false;
    if (ReadOnlyDatabase::open(db, copy.fileName()))
        return true;
    warnNoDatabase(parent, db.lastError().text());
    return false;
}

void showNoSearchResult(QWidget *parent)
{
    QMessageBox::information(parent, Velmorin::tr("Bible Word Search"),
                             Velmorin::tr("No search result"));
}

void insertSearchResultPage(QTabWidget *tabs, QWidget *page)
{
    tabs->insertTab(searchResultPage, page, Velmorin::tr("Search Result"));
}

void removeSearchResultPage(QTabWidget *tabs)
{
    if (tabs->count() > searchResultPage)
        tabs->removeTab(searchResultPage);
}

void showSearchResultWindow(QTableView *window, QSqlQueryModel *model)
{
    window->setModel(model);
    // Column 0, the verse text, keeps the default width and stretch set in openBible; column 4 is
    // hidden.
    for (int column = 1; column <= 4; ++column)
        window->resizeColumnToContents(column);
    window->hideColumn(4);
    window->resize(640, 480);
    window->show();
}

}

void Velmorin::openBible()
{
    // On failure only a warning is shown; the copy then stays closed, and openBibleCopy refuses
    // every later query.
    const QString error =
        DatabaseCopy::copyResource(QStringLiteral(":/db/data/bible.db"), bibleDbFile);
    if (!error.isEmpty())
        warnNoDatabase(this, error);

    currentBibleTree = nullptr;

    // Has no parent, so it is a window of its own; it is deleted through the destroyed connection
    // below.
    searchResultWindow = new QTableView;
    searchResultWindow->setSelectionBehavior(QAbstractItemView::SelectRows);
    searchResultWindow->horizontalHeader()->setDefaultSectionSize(450);
    searchResultWindow->horizontalHeader()->setStretchLastSection(true);
    connect(this, &QObject::destroyed, searchResultWindow, [window = searchResultWindow] {
        delete window;
    });
    // A click in either result table selects the same row in the other, so both always mark the
    // same hit.
    connect(searchResultWindow, &QTableView::clicked,
            this, &Velmorin::on_tableViewBibleSearchResult_clicked);
    connect(searchResultWindow, &QTableView::clicked,
            ui->tableViewBibleSearchResult, &QTableView::setCurrentIndex);
    connect(ui->tableViewBibleSearchResult, &QTableView::clicked,
            searchResultWindow, &QTableView::setCurrentIndex);
}

void Velmorin::getBibleList(const QString &title, const QString &chapter)
{
    if (!openBibleCopy(this, database, bibleDbFile)) {
        bibleChapterModel->clear();
        return;
    }
    bibleChapterModel->clear();
    bibleChapterModel->setQuery(BibleQueries::chapter(database, title, chapter));
    // The model fetches rows in batches; all are fetched so that rowCount and the loop below see
    // the whole chapter.
    while (bibleChapterModel->canFetchMore())
        bibleChapterModel->fetchMore();

    QList<BibleRow> rows;
    rows.reserve(bibleChapterModel->rowCount());
    for (int r = 0; r < bibleChapterModel->rowCount(); ++r) {
        const QSqlRecord record = bibleChapterModel->record(r);
        // Columns 2 to 4 build each row; columns 0 and 1 hold the title and chapter that
        // searchIndexBible compares.
        rows.append({ record.value(2).toString(), record.value(3).toString(),
                      record.value(4).toInt() });
    }

    QTextDocument *page = ui->textBrowserBible->document();
    // clear() also wipes the document title set by showBible, so it is saved first and put back.
    const QString documentTitle = page->metaInformation(QTextDocument::DocumentTitle);
    ui->textBrowserBible->clear();
    page->setMetaInformation(QTextDocument::DocumentTitle, documentTitle);
    QTextCursor cursor = ui->textBrowserBible->textCursor();
    // All fragments go in as one edit block, making one undo step for the whole chapter.
    cursor.beginEditBlock();
    for (const QString &fragment : BiblePage::fragments(rows))
        cursor.insertHtml(fragment);
    cursor.endEditBlock();

    if (!preference.dontUseHighlight)
        showBookmark();
    statusBar()->clearMessage();
    // Closed after each query; the next one reopens the copy.
    ReadOnlyDatabase::close(database);
}

void Velmorin::showBible(const QModelIndex &index)
{
    // Highlights of the previous chapter are dropped before the new chapter is loaded.
    bookmarkHighlights.clear();
    ui->textBrowserBible->setExtraSelections(bookmarkHighlights);
    setCursor(Qt::BusyCursor);
    statusBar()->showMessage(tr("Process Bible..."));
    ui->textBrowserBible->setHtml(tr("Process Bible..."));
    ui->textBrowserBible->document()->setMetaInformation(QTextDocument::DocumentTitle,
                                                         ui->labelCurrentBible->text());
    bibleChapterModel->clear();
    // Lets the placeholder text and busy cursor paint before the load blocks the event loop.
    QCoreApplication::processEvents();

    QModelIndex chapter = index;
    // A book index (no parent) stands for its first chapter.
    if (chapter.isValid() && !chapter.parent().isValid())
        chapter = chapter.model()->index(0, 0, chapter);
    if (chapter.parent().isValid()) {
        const QString book = chapter.parent().data().toString();
        // The shown book and chapter text are turned into the keys the query uses.
        getBibleList(BibleTitles::titleKey(book),
                     BibleTitles::chapterNumber(chapter.data().toString(), book));
    }
    setCursor(Qt::ArrowCursor);
}

void Velmorin::bibleTreeClicked(QTreeWidget *tree)
{
    QTreeWidgetItem *item = tree->currentItem();
    const QModelIndex index = tree->currentIndex();
    currentBibleTree = tree;
    if (index.isValid() && item) {
        // Clicking a book opens it and shows its first chapter instead.
        if (item->childCount() > 0) {
            tree->expandItem(item);
            tree->setCurrentItem(item->child(0));
            ui->labelCurrentBible->setText(item->text(0) + QStringLiteral(" - ")
                                           + item->child(0)->text(0));
            showBible(tree->currentIndex());
        } else {
            const QString book = item->parent() ? item->parent()->text(0) : QString();
            ui->labelCurrentBible->setText(book + QStringLiteral(" - ") + item->text(0));
            showBible(index);
            // Selections in the other seven trees are cleared, so only one chapter is marked
            // across both testaments.
            for (int testament = 0; testament < 2; ++testament) {
                for (int page = 0; page < bookTreePages; ++page) {
                    if (bibleTree(testament, page) != tree)
                        clearSelection(bibleTree(testament, page));
                }
            }
        }
    }
    // Any tree click starts the word search over at its first hit.
    bibleSearchCursor = 0;
    ui->pushButtonBibleSearch->setText(tr("Find"));
}

void Velmorin::on_treeWidgetBible1_itemClicked() { bibleTreeClicked(ui->treeWidgetBible1); }
void Velmorin::on_treeWidgetBible2_itemClicked() { bibleTreeClicked(ui->treeWidgetBible2); }
void Velmorin::on_treeWidgetBible3_itemClicked() { bibleTreeClicked(ui->treeWidgetBible3); }
void Velmorin::on_treeWidgetBible4_itemClicked() { bibleTreeClicked(ui->treeWidgetBible4); }
void Velmorin::on_treeWidgetBibleNT1_itemClicked() { bibleTreeClicked(ui->treeWidgetBibleNT1); }
void Velmorin::on_treeWidgetBibleNT2_itemClicked() { bibleTreeClicked(ui->treeWidgetBibleNT2); }
void Velmorin::on_treeWidgetBibleNT3_itemClicked() { bibleTreeClicked(ui->treeWidgetBibleNT3); }
void Velmorin::on_treeWidgetBibleNT4_itemClicked() { bibleTreeClicked(ui->treeWidgetBibleNT4); }

void Velmorin::stepBibleChapter(int step)
{
    QTreeWidget *tree = currentBibleTree;
    if (!tree || !tree->currentIndex().isValid())
        return;
    QTreeWidgetItem *item = tree->currentItem();
    QTreeWidgetItem *book = item ? item->parent() : nullptr;
    // Steps only between chapters of one book: a book item or an item with no parent does nothing.
    if (!book || item->childCount() > 0)
        return;
    const int row = book->indexOfChild(item) + step;
    // Stepping back from the first chapter (row 0, step -1 gives -1) or past the last does
    // nothing.
    if (row < 0 || row >= book->childCount())
        return;
    QTreeWidgetItem *target = book->child(row);
    tree->setCurrentItem(target, 0);
    tree->setFocus();
    ui->labelCurrentBible->setText(book->text(0) + QStringLiteral(" - ") + target->text(0));

    int testament = -1;
    QTabWidget *tabs = nullptr;
    // Walks up from the tree: the testament comes from the tab page passed on the way, and the
    // walk ends at the Bible tab widget.
    for (QWidget *widget = tree->parentWidget(); widget && !tabs; widget = widget->parentWidget()) {
        if (widget->objectName() == u"tabOldTestament")
            testament = 0;
        else if (widget->objectName() == u"tabNewTestament")
            testament = 1;
        else if (widget->objectName() == u"tabWidgetBible")
            tabs = qobject_cast<QTabWidget *>(widget);
    }
    if (tabs)
        tabs->setCurrentIndex(testament);
    bibleToolBox(testament)->setCurrentWidget(tree->parentWidget());
    showBible(tree->currentIndex());
}

void Velmorin::on_toolButtonPrev_clicked() { stepBibleChapter(-1); }
void Velmorin::on_toolButtonNext_clicked() { stepBibleChapter(1); }

void Velmorin::on_pushButtonBibleSearch_clicked()
{
    const QString word = ui->lineEditBibleSearch->text();
    if (word.isEmpty())
        return;

    // A cursor of 0 means a new search: the query runs and fills the model; otherwise the existing
    // hits are stepped through.
    if (bibleSearchCursor == 0) {
        if (!openBibleCopy(this, database, bibleDbFile))
            return;
        bibleSearchModel->clear();
        bibleSearchModel->setQuery(BibleQueries::wordSearch(database, word));
        bibleSearchModel->setHeaderData(0, Qt::Horizontal, tr("Content"));
        bibleSearchModel->setHeaderData(1, Qt::Horizontal, tr("Bible"));
        bibleSearchModel->setHeaderData(2, Qt::Horizontal, tr("Chapter"));
        bibleSearchModel->setHeaderData(3, Qt::Horizontal, tr("Verse"));
        // All rows are fetched so that rowCount is the full hit count used in the label and for
        // wrapping the cursor.
        while (bibleSearchModel->canFetchMore())
            bibleSearchModel->fetchMore();
        ui->tableViewBibleSearchResult->setModel(bibleSearchModel);
        ui->tableViewBibleSearchResult->hideColumn(4);
        for (int column = 1; column <= 3; ++column)
            ui->tableViewBibleSearchResult->resizeColumnToContents(column);
        // The page is inserted before the count is checked and taken out again when nothing was
        // found.
        insertSearchResultPage(ui->tabWidgetBible, searchResultTab);
        ReadOnlyDatabase::close(database);

        if (bibleSearchModel->rowCount() == 0) {
            showNoSearchResult(this);
            removeSearchResultPage(ui->tabWidgetBible);
            return;
        }
        ui->pushButtonBibleSearch->setText(tr("Next"));
        ui->labelBibleSearchResult->setText(
            QStringLiteral("  검색결과  :  %1 개").arg(bibleSearchModel->rowCount()));
    }

    setCursor(Qt::BusyCursor);
    // Shows the hit at the cursor, then advances it with wrap-around; with 3 hits, clicks show
    // rows 0, 1, 2, then 0 again.
    searchIndexBible(bibleSearchCursor, true);
    if (bibleSearchModel->rowCount() > 0)
        bibleSearchCursor = (bibleSearchCursor + 1) % bibleSearchModel->rowCount();
    setCursor(Qt::ArrowCursor);
    statusBar()->clearMessage();
}

void Velmorin::on_action_BibleWorldSearch_triggered()
{
    bool ok = false;
    const QString word = QInputDialog::getText(this, tr("Bible Word Search"), tr("Bible word"),
                                               QLineEdit::Normal, ui->lineEditBibleSearch->text(),
                                               &ok);
    if (!ok || word.isEmpty())
        return;
    // Index 1 of the main tabs is the one holding the Bible search field.
    ui->tabWidget->setCurrentIndex(1);
    ui->lineEditBibleSearch->setText(word);
    on_pushButtonBibleSearch_clicked();
}

// Any edit of the word resets the search, so the next click runs the query again.
void Velmorin::on_lineEditBibleSearch_textChanged(const QString &)
{
    bibleSearchCursor = 0;
    ui->pushButtonBibleSearch->setText(tr("Find"));
    removeSearchResultPage(ui->tabWidgetBible);
}

void Velmorin::on_toolButtonBibleSearch_clicked()
{
    removeSearchResultPage(ui->tabWidgetBible);
}

void Velmorin::on_toolButtonBibleSearchNewWindow_clicked()
{
    showSearchResultWindow(searchResultWindow, bibleSearchModel);
}

void Velmorin::on_action_Search_Result_triggered()
{
    if (bibleSearchModel->rowCount() == 0) {
        showNoSearchResult(this);
        return;
    }
    showSearchResultWindow(searchResultWindow, bibleSearchModel);
    insertSearchResultPage(ui->tabWidgetBible, searchResultTab);
    ui->tabWidget->setCurrentIndex(1);
    ui->tabWidgetBible->setCurrentIndex(searchResultPage);
}

void Velmorin::on_tableViewBibleSearchResult_clicked(const QModelIndex &index)
{
    setCursor(Qt::BusyCursor);
    // A clicked row is shown without switching the testament tab (move is false); the cursor then
    // moves past it, so the next Find continues after the clicked row.
    searchIndexBible(index.row(), false);
    if (bibleSearchModel->rowCount() > 0)
        bibleSearchCursor = (bibleSearchCursor + 1) % bibleSearchModel->rowCount();
    setCursor(Qt::ArrowCursor);
}

void Velmorin::searchIndexBible(int index, bool move)
{
    const QString title = bibleSearchModel->index(index, 1).data().toString();
    const QString chapter = bibleSearchModel->index(index, 2).data().toString();
    const QString word = ui->lineEditBibleSearch->text();
    if (word.isEmpty())
        return;

    // The chapter is already shown when the chapter model's first row carries this hit's title and
    // chapter.
    const bool shown = bibleChapterModel->rowCount() > 0
        && bibleChapterModel->index(0, 0).data().toString() == title
        && bibleChapterModel->index(0, 1).data().toString() == chapter;
    // When the previous hit is in the same chapter, the text cursor is left where that hit's find
    // put it, so find goes on to the next occurrence; for hits 4 and 5 both in chapter 3, hit 5
    // neither reloads nor restarts at the top.
    const bool followsHitInChapter = index > 0
        && bibleSearchModel->index(index - 1, 1).data().toString() == title
        && bibleSearchModel->index(index - 1, 2).data().toString() == chapter;

    ui->labelCurrentBible->setText(title + QStringLiteral(" - 제 ") + chapter
                                   + QStringLiteral("장"));
    QTextBrowser *view = ui->textBrowserBible;
    if (!shown) {
        view->setHtml(QStringLiteral("<font color=#1874CD size=3>") + tr("Searching...")
                      + QStringLiteral("</font>"));
        bibleChapterModel->clear();
        // Lets the placeholder paint before the chapter is loaded.
        QCoreApplication::processEvents();
    }
    // Tabs and trees follow every hit but the next one in the chapter shown; only a
    // chapter not yet shown is loaded.
    if (!shown || !followsHitInChapter) {
        const BiblePosition position = BibleBooks::position(title);
        if (position.isValid()) {
            if (move)
                ui->tabWidgetBible->setCurrentIndex(position.testament);
            else
                searchResultTestament = position.testament;
            bibleToolBox(position.testament)->setCurrentIndex(position.page);
            // Chapter text is 1-based and the tree rows are 0-based: chapter 1 is row 0.
            setTreeWidgetItem(bibleTree(position.testament, position.page), position.bookRow,
                              chapter.toInt() - 1);
        }
        if (!shown) {
            bookmarkHighlights.clear();
            view->setExtraSelections(bookmarkHighlights);
            getBibleList(title, chapter);
        }
        view->moveCursor(QTextCursor::Start);
    }
    // Searches forward from the text cursor and selects the first match found.
    view->find(word);

    const QModelIndex current = bibleSearchModel->index(index, 0);
    ui->tableViewBibleSearchResult->setCurrentIndex(current);
    searchResultWindow->setCurrentIndex(current);
    bibleSearchCursor = index;
}

void Velmorin::setTreeWidgetItem(QTreeWidget *tree, int bookRow, int chapterRow)
{
    // Only this tree's signals are blocked, so the selection changes below do not reach its
    // handlers.
    tree->blockSignals(true);
    for (int testament = 0; testament < 2; ++testament) {
        for (int page = 0; page < bookTreePages; ++page)
            clearSelection(bibleTree(testament, page));
    }
    if (QTreeWidgetItem *book = tree->topLevelItem(bookRow)) {
        tree->expandItem(book);
        // A row past the book's last chapter gives no item: the current item is cleared and
        // nothing is scrolled.
        QTreeWidgetItem *chapter = book->child(chapterRow);
        tree->setCurrentItem(chapter);
        if (chapter)
            tree->scrollToItem(chapter, QAbstractItemView::EnsureVisible);
        QCoreApplication::processEvents();
    }
    tree->blockSignals(false);
}
