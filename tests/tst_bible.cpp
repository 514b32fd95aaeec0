/*
 * Drives the real main window offscreen against its bundled Bible database and checks the Bible
 * tab: book trees, chapter pages, previous/next stepping, word search and the search result views.
 * initTestCase copies the resource database once and reads it through a separate "reference"
 * connection, building the first-verse map and per-word row counts that serve as expected values.
 * Each test builds its own window after init has set up a fresh isolated environment, a dialog
 * answerer and the local service origin; cleanup deletes the window first. The window keeps its
 * own copy of the database in its temporary folder, which bibleCopyPath finds so tests can edit or
 * remove it. Expected search results come from searchHits, a query on the reference copy.
 */
#include "bibletitles.h"
#include "biblebooks.h"
#include "dialoganswerer.h"
#include "httpserver.h"
#include "missafixtures.h"
#include "serviceaddresses.h"
#include "testenvironment.h"
#include "velmorin.h"
#include "windowtesting.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBox>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

// Indices 0–3 are the first testament's tool box pages and 4–7 the second's, so a BiblePosition
// maps to index testament * 4 + page; for example testament 1, page 2 gives tree 6.
const char *const treeNames[] = { "treeWidgetBible1", "treeWidgetBible2", "treeWidgetBible3",
                                  "treeWidgetBible4", "treeWidgetBibleNT1", "treeWidgetBibleNT2",
                                  "treeWidgetBibleNT3", "treeWidgetBibleNT4" };

// Whether a search hit "title:chapter:verse:kind" is a verse or a heading of a chapter page.
bool shownOnPage(const QString &hit)
{
    // Field 3 is the fourth colon-separated part, so "창세기:1:3:5" gives "5".
    // fixtureChapterRendersExactly shows that rows of kind 3 and 5 reach the page while kinds 1
    // and 2 are left off.
    const QString kind = hit.section(':', 3, 3);
    return kind == "3" || kind == "5";
}

// Key of firstVerse, for example "창세기/2". Chapters start at 1, so tree child row c is chapter c +
// 1.
QString chapterKey(const QString &title, int chapter)
{
    return title + u'/' + QString::number(chapter);
}

}

// The real window over the built-in Bible database, offscreen.
class TestBible : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // init and cleanup run around every test function, while initTestCase and cleanupTestCase run
    // once around the whole run.
    void init();
    void cleanup();
    void cleanupTestCase();

    void bookLabelsGiveDatabaseTitles();
    void everyChapterHasItsPage();
    void bookClickShowsFirstChapter();
    void fixtureChapterRendersExactly();
    void unknownTitleLeavesPageEmpty();
    void failedCopyIsReportedOnce();
    void missingCopyWarnsOncePerAttempt();
    void stepWithinBook_data();
    void stepWithinBook();
    void stepFindsTestamentTab();
    void stepWithoutClickedTree();
    void searchCyclesThroughAllHits();
    void searchWithoutHit_data();
    void searchWithoutHit();
    void sameChapterHitDoesNotReload();
    void hitReloadsWhenPageShowsAnotherChapter();
    void firstHitInChapterShownMovesTheTabs();
    void typingResetsSearch();
    void resultRowClickKeepsResultPage();
    void resultWindowAndMenus();

private:
    // Finds the named child through requireChild. It needs startWindow to have run first, because
    // window is null until then.
    template <typename T> T *widget(const char *name) const
    {
        return requireChild<T>(window, name);
    }
    QTreeWidget *tree(int index) const { return widget<QTreeWidget>(treeNames[index]); }
    // Sets the current item and emits itemClicked directly, so the window's slot runs without a
    // real mouse event or a visible layout.
    void click(QTreeWidget *tree, QTreeWidgetItem *item);
    void clickChapter(int treeIndex, int bookRow, int chapterRow);
    void startWindow();
    QString bibleCopyPath() const;
    QStringList searchHits(const QString &word) const;
    QString wordWithHits(int least, int most) const;
    // Returns the row of a second verse in a chapter, or -1; see the definition.
    int secondVerseOfChapter(const QStringList &hits, bool withNextChapter) const;
    int errorBoxes() const;

    QTextBrowser *page() const { return widget<QTextBrowser>("textBrowserBible"); }
    QLabel *chapterLabel() const { return widget<QLabel>("labelCurrentBible"); }
    QLineEdit *searchField() const { return widget<QLineEdit>("lineEditBibleSearch"); }
    QPushButton *searchButton() const { return widget<QPushButton>("pushButtonBibleSearch"); }
    QTabWidget *testamentTabs() const { return widget<QTabWidget>("tabWidgetBible"); }
    QTableView *resultTable() const { return widget<QTableView>("tableViewBibleSearchResult"); }

    // Holds the test's own copy of the resource database for the whole run.
    QTemporaryDir referenceDir;
    QSqlDatabase reference;
    // Keeps only the first kind-5 row per chapter that the unordered query returns. Tests use it
    // to recognise which chapter a page shows.
    QHash<QString, QString> firstVerse;  // "title/chapter" -> first verse text
    // Each row adds at most one per word, because the words of a row are de-duplicated, so the
    // count is rows and not occurrences.
    QMap<QString, int> wordRows;         // word of the text -> rows that hold it as a word
    // Serves the daily mass fixtures. init points the window's service origin here.
    HttpServer server;
    std::unique_ptr<IsolatedEnvironment> env;
    std::unique_ptr<DialogAnswerer> answerer;
    // Raw owning pointer. cleanup deletes it; resultWindowAndMenus deletes it itself and nulls it,
    // so cleanup's delete does nothing.
    Velmorin *window = nullptr;
};

void TestBible::initTestCase()
{
    MissaFixtures::serveDailyMass(server);
    // The SQLite driver opens files on disk, not Qt resource paths, so the bytes are written to a
    // real file first.
    QFile resource(":/db/data/bible.db");
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QString path = referenceDir.filePath("reference.db");
    QFile copy(path);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    // Comparing the bytes written with the resource size catches a short write before any query
    // relies on the copy.
    QCOMPARE(copy.write(resource.readAll()), resource.size());
    copy.close();
    // A named connection keeps the reference apart from whatever connections the window opens;
    // cleanupTestCase removes it by this name.
    reference = QSqlDatabase::addDatabase("QSQLITE", "reference");
    reference.setDatabaseName(path);
    QVERIFY(reference.open());
    QSqlQuery q("SELECT bbl_chptTtl, bbl_chptNum, bbl_content, gubun FROM bible", reference);
    while (q.next()) {
        const QString key = chapterKey(q.value(0).toString(), q.value(1).toInt());
        const QString content = q.value(2).toString();
        // The contains check keeps the earliest matching row, so later kind-5 rows of the same
        // chapter do not replace it.
        if (q.value(3).toInt() == 5 && !firstVerse.contains(key))
            firstVerse.insert(key, content);
        // Splitting on single spaces with empty parts skipped, then de-duplicating through a QSet,
        // counts a word repeated in one row only once.
        const QStringList words = content.split(' ', Qt::SkipEmptyParts);
        for (const QString &word : QSet<QString>(words.cbegin(), words.cend()))
            ++wordRows[word];
    }
    // 1328 is the chapter count that everyChapterHasItsPage expects, so each chapter needs at
    // least one kind-5 row here.
    QVERIFY(firstVerse.size() >= 1328);
}

void TestBible::init()
{
    env = std::make_unique<IsolatedEnvironment>();
    answerer = std::make_unique<DialogAnswerer>();
    // This is set before any window exists, so a window built in the test sees the local server's
    // origin.
    ServiceAddresses::setServiceOrigin(server.origin());
}

void TestBible::startWindow()
{
    // Not done in init, because failedCopyIsReportedOnce must change TMPDIR after the environment
    // exists and before the window is built.
    window = new Velmorin;
}

void TestBible::cleanup()
{
    // The window goes first, so anything it does while being torn down still happens while the
    // answerer and isolated environment exist.
    delete window;
    window = nullptr;
    answerer.reset();
    env.reset();
}

void TestBible::cleanupTestCase()
{
    reference.close();
    // The handle is released before removeDatabase, because Qt warns when a connection is removed
    // while a QSqlDatabase still refers to it.
    reference = QSqlDatabase();
    QSqlDatabase::removeDatabase("reference");
}

void TestBible::click(QTreeWidget *tree, QTreeWidgetItem *item)
{
    // The item is made current before the signal, so the slot sees the same current item a real
    // click would leave.
    tree->setCurrentItem(item);
    emit tree->itemClicked(item, 0);
}

void TestBible::clickChapter(int treeIndex, int bookRow, int chapterRow)
{
    QTreeWidget *t = tree(treeIndex);
    // bookRow picks the top-level book and chapterRow is zero-based; for example (1, 2, 1) is the
    // third book of tree 1, chapter 2.
    click(t, t->topLevelItem(bookRow)->child(chapterRow));
}

// The window's copy of the database: the file in the temporary folder that holds table bible.
QString TestBible::bibleCopyPath() const
{
    const QDir tmp(env->root() + "/tmp");
    // Hidden files are included as well, and every file in the folder is probed until one holds a
    // bible table.
    for (const QString &name : tmp.entryList(QDir::Files | QDir::Hidden)) {
        QString found;
        {
            // The inner scope ends the probe's handle before removeDatabase. The connection is
            // opened read-only, so probing any file, including the window's live copy, does not
            // write to it.
            QSqlDatabase probe = QSqlDatabase::addDatabase("QSQLITE", "probe");
            probe.setDatabaseName(tmp.filePath(name));
            probe.setConnectOptions("QSQLITE_OPEN_READONLY");
            if (probe.open() && probe.tables().contains("bible"))
                found = tmp.filePath(name);
            probe.close();
        }
        QSqlDatabase::removeDatabase("probe");
        if (!found.isEmpty())
            return found;
    }
    // An empty result means no file holds a bible table, for example after the copy has been
    // removed.
    return QString();
}

// "title:chapter:verse:kind" of each row that contains the word, in the order of the search.
QStringList TestBible::searchHits(const QString &word) const
{
    QSqlQuery q(reference);
    // instr matches the word as a plain substring, so "%", "_" and "'" are literal characters
    // here, as searchWithoutHit relies on. The result is ordered by title, chapter and verse.
    q.prepare("SELECT bbl_chptTtl, bbl_chptNum, bbl_verses, gubun FROM bible "
              "WHERE instr(bbl_content, ?) > 0 "
              "ORDER BY bbl_chptTtl, bbl_chptNum, bbl_verses");
    q.addBindValue(word);
    q.exec();
    QStringList hits;
    // Each hit becomes "title:chapter:verse:kind", for example "창세기:1:3:5", the form the result
    // table's columns 1–4 are compared against.
    while (q.next())
        hits.append(q.value(0).toString() + ':' + q.value(1).toString() + ':'
                    + q.value(2).toString() + ':' + q.value(3).toString());
    return hits;
}

// A word of the text with a number of hits in the range.
QString TestBible::wordWithHits(int least, int most) const
{
    // wordRows iterates in key order, so the same database always yields the same word.
    for (auto it = wordRows.cbegin(); it != wordRows.cend(); ++it) {
        // A substring query can only match at least as many rows as hold the whole word. A word
        // whose row count is already above most is skipped without a query. One-character words
        // are also skipped.
        if (it.key().size() < 2 || it.value() < least || it.value() > most)
            continue;
        // The exact count comes from the substring query, which can exceed the word's row count
        // and so must be checked again.
        const int hits = searchHits(it.key()).size();
        if (hits >= least && hits <= most)
            return it.key();
    }
    // Returns an empty string when no word has a hit count in the range.
    return QString();
}

int TestBible::errorBoxes() const
{
    int count = 0;
    // Only the missing-database error boxes are counted, so other dialogs the window shows do not
    // change the counts tests compare.
    for (const DialogAnswerer::Seen &seen : answerer->seen()) {
        if (seen.kind == "QMessageBox" && seen.title == "Error"
            && seen.text.startsWith("Bible Database file does not exist\n"))
            ++count;
    }
    return count;
}

void TestBible::bookLabelsGiveDatabaseTitles()
{
    startWindow();
    QSet<QString> titles;
    QSqlQuery q("SELECT DISTINCT bbl_chptTtl FROM bible", reference);
    while (q.next())
        titles.insert(q.value(0).toString());

    QSet<QString> mapped;
    int differ = 0;
    for (int t = 0; t < 8; ++t) {
        for (int row = 0; row < tree(t)->topLevelItemCount(); ++row) {
            const QString label = tree(t)->topLevelItem(row)->text(0);
            const QString title = BibleTitles::titleKey(label);
            QVERIFY2(titles.contains(title), qPrintable(label + " -> " + title));
            const BiblePosition p = BibleBooks::position(title);
            QCOMPARE(p.testament * 4 + p.page, t);
            QCOMPARE(p.bookRow, row);
            mapped.insert(title);
            // The bool adds 1 when the label and the database title differ, which means the label
            // needed mapping.
            differ += title != label;
        }
    }
    // All 73 titles are reached, and 36 of them have a label different from the title.
    QCOMPARE(mapped.size(), 73);
    QCOMPARE(differ, 36);
}

void TestBible::everyChapterHasItsPage()
{
    startWindow();
    int chapters = 0;
    for (int t = 0; t < 8; ++t) {
        for (int row = 0; row < tree(t)->topLevelItemCount(); ++row) {
            QTreeWidgetItem *book = tree(t)->topLevelItem(row);
            const QString title = BibleTitles::titleKey(book->text(0));
            for (int c = 0; c < book->childCount(); ++c) {
                click(tree(t), book->child(c));
                ++chapters;
                QCOMPARE(chapterLabel()->text(), book->text(0) + " - " + book->child(c)->text(0));
                const QString verse = firstVerse.value(chapterKey(title, c + 1));
                QVERIFY2(!verse.isEmpty() && page()->toPlainText().contains(verse),
                         qPrintable(chapterKey(title, c + 1)));
            }
        }
    }
    // The count and the absence of error boxes together show that each of the 1328 clicks loaded a
    // page from the copy.
    QCOMPARE(chapters, 1328);
    QCOMPARE(errorBoxes(), 0);
}

void TestBible::bookClickShowsFirstChapter()
{
    startWindow();
    // Four characters of chapter 2's first verse are sure to have a hit, so the search moves the
    // button to "Next" before the book click.
    searchField()->setText(firstVerse.value(chapterKey("창세기", 2)).left(4));
    searchButton()->click();
    QCOMPARE(searchButton()->text(), QString("Next"));

    QTreeWidget *t = tree(0);
    QTreeWidgetItem *genesis = t->topLevelItem(0);
    // Clicking the book item itself, not a chapter, must expand it, select chapter 1, show it and
    // reset the search button.
    click(t, genesis);
    QVERIFY(genesis->isExpanded());
    QCOMPARE(t->currentItem(), genesis->child(0));
    QCOMPARE(chapterLabel()->text(), QString("창세기 - 제 1장"));
    QVERIFY(page()->toPlainText().contains(firstVerse.value(chapterKey("창세기", 1))));
    QCOMPARE(page()->documentTitle(), QString("창세기 - 제 1장"));
    QCOMPARE(searchButton()->text(), QString("Find"));
    QVERIFY(window->statusBar()->currentMessage().isEmpty());
}

void TestBible::fixtureChapterRendersExactly()
{
    // Replaces Ruth chapter 2 in the window's own copy with eight known rows, then shows it and
    // checks the exact text and formats.
    startWindow();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(bibleCopyPath());
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The edit goes through a separate "fixture" connection to the window's file, and the
        // window reads the rows when the chapter is clicked.
        QVERIFY(q.exec("DELETE FROM bible WHERE bbl_chptTtl='룻기' AND bbl_chptNum=2"));
        const QStringList rows { "5|1|첫 절", "5|2|둘째 절", "5|3-4|셋째와 넷째 절",
                                 "5|5|다섯째 절", "1|1|큰 제목", "3|1|머리 제목",
                                 "3|5|가운데 제목", "2|5|중간 제목" };
        for (const QString &row : rows) {
            const QStringList c = row.split('|');
            q.prepare("INSERT INTO bible (id, bbl_chptTtl, bbl_chptNum, bbl_verses, bbl_content, gubun) "
                      "VALUES (100000 + ?, '룻기', 2, ?, ?, ?)");
            // The rows are distinct, so indexOf yields 0–7 and the ids 100000–100007.
            q.addBindValue(rows.indexOf(row));
            q.addBindValue(c.at(1));
            q.addBindValue(c.at(2));
            q.addBindValue(c.at(0).toInt());
            QVERIFY(q.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");

    clickChapter(1, 2, 1);
    QCOMPARE(chapterLabel()->text(), QString("룻기 - 제 2장"));
    // Only kinds 3 and 5 appear, each followed by a blank line, with the verse label placed
    // directly before the text. A heading with verse n comes before verse n: "가운데 제목" (3|5) sits
    // before verse 5.
    QCOMPARE(page()->toPlainText(),
             QString("머리 제목\n\n1첫 절\n\n2둘째 절\n\n3-4셋째와 넷째 절\n\n"
                     "가운데 제목\n\n5다섯째 절\n\n"));

    // Headings in the heading colour, verse labels raised.
    QTextDocument *doc = page()->document();
    // find selects the first match and charFormat reports the character before the cursor's
    // position, here the last character of that match.
    const auto formatAt = [doc](const QString &text) {
        QTextCursor cursor = doc->find(text);
        return cursor.charFormat();
    };
    QCOMPARE(formatAt("머리 제목").foreground().color(), QColor("#1874CD"));
    QCOMPARE(formatAt("가운데 제목").foreground().color(), QColor("#1874CD"));
    // The verse label "3-4" is raised, while verse text keeps normal alignment.
    QCOMPARE(formatAt("3-4").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(formatAt("다섯째 절").verticalAlignment(), QTextCharFormat::AlignNormal);
}

void TestBible::unknownTitleLeavesPageEmpty()
{
    startWindow();
    QTreeWidgetItem *book = tree(0)->topLevelItem(0);
    // After renaming, titleKey finds no rows for the label. The chapter label still reads label
    // plus chapter, the page stays empty and no dialog or status message appears.
    book->setText(0, "없는 책 이름");
    click(tree(0), book->child(2));
    QCOMPARE(chapterLabel()->text(), QString("없는 책 이름 - 제 3장"));
    QCOMPARE(page()->toPlainText(), QString());
    QVERIFY(window->statusBar()->currentMessage().isEmpty());
    QVERIFY(answerer->seen().isEmpty());
}

void TestBible::failedCopyIsReportedOnce()
{
    // A temporary folder that is a plain file: no temporary file can be made in it.
    const QString notAFolder = env->root() + "/not-a-folder";
    QFile plain(notAFolder);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // QDir::tempPath follows TMPDIR on Unix, so the window built next cannot create its temporary
    // copy there.
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    startWindow();
    // The failure is reported once, when the window is built. The later chapter click and search
    // add no further box.
    QCOMPARE(errorBoxes(), 1);

    clickChapter(0, 0, 3);
    searchField()->setText(firstVerse.value(chapterKey("창세기", 1)).left(3));
    searchButton()->click();
    QCOMPARE(errorBoxes(), 1);
    // The plain file is left as it was, and the failed search adds no result tab.
    QVERIFY(QFileInfo(notAFolder).isFile());
    QCOMPARE(QFileInfo(notAFolder).size(), 0);
    QCOMPARE(testamentTabs()->count(), 2);
}

void TestBible::missingCopyWarnsOncePerAttempt()
{
    startWindow();
    const QString copy = bibleCopyPath();
    QVERIFY(!copy.isEmpty());
    // The copy is removed after the window has made it, so the next chapter clicks find no
    // database file.
    QVERIFY(QFile::remove(copy));

    clickChapter(0, 1, 0);
    QCOMPARE(errorBoxes(), 1);
    // The page keeps its "Process Bible..." text instead of a chapter.
    QCOMPARE(page()->toPlainText(), QString("Process Bible..."));
    clickChapter(0, 1, 1);
    // Each attempt reports again, and the window does not recreate the file.
    QCOMPARE(errorBoxes(), 2);
    QVERIFY(!QFileInfo::exists(copy));
}

void TestBible::stepWithinBook_data()
{
    QTest::addColumn<int>("treeIndex");
    QTest::addColumn<int>("bookRow");
    QTest::addColumn<int>("chapterRow");
    QTest::addColumn<bool>("next");
    // expectedRow -1 means the button must leave label, page and selection unchanged.
    QTest::addColumn<int>("expectedRow");  // -1: no step

    QTest::newRow("next in genesis") << 0 << 0 << 0 << true << 1;
    QTest::newRow("prev in genesis") << 0 << 0 << 5 << false << 4;
    QTest::newRow("prev on first chapter") << 0 << 0 << 0 << false << -1;
    // These rows test the edges: Genesis row 49 (chapter 50) is its last chapter, Psalms row 149
    // the last psalm, tree 6 row 20 a book with one chapter, and Revelation row 20 steps on to row
    // 21.
    QTest::newRow("next on last chapter") << 0 << 0 << 49 << true << -1;
    QTest::newRow("next on last psalm") << 2 << 1 << 149 << true << -1;
    QTest::newRow("next in one-chapter book") << 6 << 20 << 0 << true << -1;
    QTest::newRow("prev in one-chapter book") << 6 << 20 << 0 << false << -1;
    QTest::newRow("next to last of revelation") << 7 << 0 << 20 << true << 21;
}

void TestBible::stepWithinBook()
{
    QFETCH(int, treeIndex);
    QFETCH(int, bookRow);
    QFETCH(int, chapterRow);
    QFETCH(bool, next);
    QFETCH(int, expectedRow);

    startWindow();
    clickChapter(treeIndex, bookRow, chapterRow);
    const QString label = chapterLabel()->text();
    const QString text = page()->toPlainText();
    QTreeWidgetItem *book = tree(treeIndex)->topLevelItem(bookRow);

    // The spy is created after the first click, so it counts only what the step does. Zero changes
    // proves that a no-step press does not even set the same text again.
    QSignalSpy changes(page()->document(), &QTextDocument::contentsChanged);
    widget<QToolButton>(next ? "toolButtonNext" : "toolButtonPrev")->click();

    if (expectedRow < 0) {
        QCOMPARE(chapterLabel()->text(), label);
        QCOMPARE(page()->toPlainText(), text);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(tree(treeIndex)->currentItem(), book->child(chapterRow));
        return;
    }
    QTreeWidgetItem *target = book->child(expectedRow);
    QCOMPARE(tree(treeIndex)->currentItem(), target);
    QCOMPARE(chapterLabel()->text(), book->text(0) + " - " + target->text(0));
    const QString title = BibleTitles::titleKey(book->text(0));
    QVERIFY(page()->toPlainText().contains(firstVerse.value(chapterKey(title, expectedRow + 1))));
}

// Next and Prev must bring the testament tab and tool box page back to the stepped book, even
// after the user has moved both elsewhere.
void TestBible::stepFindsTestamentTab()
{
    startWindow();
    QToolBox *oldPages = widget<QToolBox>("toolBoxOldTestament");
    QToolBox *newPages = widget<QToolBox>("toolBoxNT");

    // Tree 6 is testament 1, page 2. The label shows the book label, while firstVerse needs the
    // database title "로마서".
    clickChapter(6, 0, 0);  // Romans 1
    testamentTabs()->setCurrentIndex(0);
    newPages->setCurrentIndex(0);
    widget<QToolButton>("toolButtonNext")->click();
    QCOMPARE(testamentTabs()->currentIndex(), 1);
    QCOMPARE(newPages->currentIndex(), 2);
    QCOMPARE(chapterLabel()->text(), QString("로마 신자들에게 보낸 서간 - 제 2장"));
    QVERIFY(page()->toPlainText().contains(firstVerse.value(chapterKey("로마서", 2))));

    // Tree 1 is testament 0, page 1.
    clickChapter(1, 3, 2);  // 1 Samuel 3
    testamentTabs()->setCurrentIndex(1);
    oldPages->setCurrentIndex(3);
    widget<QToolButton>("toolButtonPrev")->click();
    QCOMPARE(testamentTabs()->currentIndex(), 0);
    QCOMPARE(oldPages->currentIndex(), 1);
    QCOMPARE(chapterLabel()->text(), QString("사무엘기 상권 - 제 2장"));
    QVERIFY(page()->toPlainText().contains(firstVerse.value(chapterKey("사무엘상", 2))));
}

void TestBible::stepWithoutClickedTree()
{
    startWindow();
    // At start the page shows Genesis 1. With no tree clicked, Next and Prev leave it unchanged.
    const QString text = page()->toPlainText();
    QVERIFY(text.contains(firstVerse.value(chapterKey("창세기", 1))));
    widget<QToolButton>("toolButtonNext")->click();
    widget<QToolButton>("toolButtonPrev")->click();
    QCOMPARE(page()->toPlainText(), text);
}

void TestBible::searchCyclesThroughAllHits()
{
    startWindow();
    const QString word = wordWithHits(12, 60);
    QVERIFY(!word.isEmpty());
    const QStringList hits = searchHits(word);

    searchField()->setText(word);
    // There are hits.size() + 1 presses, so the last one wraps to row 0; 12 hits give rows 0–11
    // and then 0 again.
    for (int press = 0; press <= hits.size(); ++press) {
        const int row = press % hits.size();
        QTest::keyClick(searchField(), Qt::Key_Return);
        const QStringList hit = hits.at(row).split(':');
        QCOMPARE(chapterLabel()->text(), hit.at(0) + " - 제 " + hit.at(1) + "장");
        QCOMPARE(resultTable()->currentIndex().row(), row);
        // The selection is checked only for kinds shown on the page, since other kinds have no
        // text there to select.
        if (shownOnPage(hits.at(row)))
            QCOMPARE(page()->textCursor().selectedText(), word);
        const BiblePosition p = BibleBooks::position(hit.at(0));
        // Hits whose title has no tree position are checked only by label and result row.
        if (!p.isValid())
            continue;
        QVERIFY(page()->toPlainText().contains(firstVerse.value(chapterKey(hit.at(0), hit.at(1).toInt()))));
        QCOMPARE(testamentTabs()->currentIndex(), p.testament);
        QTreeWidget *t = tree(p.testament * 4 + p.page);
        QVERIFY(t->currentItem() && t->currentItem()->parent());
        QCOMPARE(t->indexOfTopLevelItem(t->currentItem()->parent()), p.bookRow);
        QCOMPARE(t->currentItem()->parent()->indexOfChild(t->currentItem()), hit.at(1).toInt() - 1);
    }
    QAbstractItemModel *model = resultTable()->model();
    QCOMPARE(model->rowCount(), hits.size());
    for (int row = 0; row < hits.size(); ++row) {
        QStringList cells;
        // Model columns 1–4 hold title, chapter, verse and kind. Joined with colons they must
        // equal the searchHits string of the same row, so the window keeps the query's order.
        // Column 0 holds the content and column 4 is hidden.
        for (int column = 1; column <= 4; ++column)
            cells.append(model->index(row, column).data().toString());
        QCOMPARE(cells.join(':'), hits.at(row));
    }
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Content"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Bible"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("Chapter"));
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QString("Verse"));
    QVERIFY(resultTable()->isColumnHidden(4));
    QCOMPARE(searchButton()->text(), QString("Next"));
    QCOMPARE(testamentTabs()->count(), 3);
    QCOMPARE(testamentTabs()->tabText(2), QString("Search Result"));
    QCOMPARE(widget<QLabel>("labelBibleSearchResult")->text(),
             QString("  검색결과  :  %1 개").arg(hits.size()));
    QVERIFY(answerer->seen().isEmpty());
}

void TestBible::searchWithoutHit_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("unknown word") << "없는낱말입니다";
    QTest::newRow("percent") << "%";
    QTest::newRow("underscore") << "_";
    QTest::newRow("apostrophe") << "'";
}

void TestBible::searchWithoutHit()
{
    QFETCH(QString, word);
    // The reference copy has no row with the word, so the dialog can only come from an empty
    // result.
    QVERIFY(searchHits(word).isEmpty());
    startWindow();
    const QString text = page()->toPlainText();
    searchField()->setText(word);
    searchButton()->click();

    QCOMPARE(answerer->seen().size(), 1);
    QCOMPARE(answerer->seen().at(0).title, QString("Bible Word Search"));
    QCOMPARE(answerer->seen().at(0).text, QString("No search result"));
    QCOMPARE(testamentTabs()->count(), 2);
    QCOMPARE(searchButton()->text(), QString("Find"));
    QCOMPARE(page()->toPlainText(), text);

    // The button stays "Find", so pressing again searches again and shows the dialog a second
    // time.
    searchButton()->click();
    QCOMPARE(answerer->seen().size(), 2);
}

// A row whose hit is the second verse of a chapter in the list, the row before it being
// the chapter's first; with a following chapter when asked.
int TestBible::secondVerseOfChapter(const QStringList &hits, bool withNextChapter) const
{
    // A row qualifies when it and the row before share title and chapter, the row two back (if
    // there is one) is in another chapter, both are kind 5, and the title has a tree position. For
    // example, hits "A:3:1:5" and "A:3:4:5" at rows 0 and 1 make row 1 qualify.
    for (int row = 1; row < hits.size(); ++row) {
        const QStringList hit = hits.at(row).split(':');
        const QString chapter = hits.at(row).section(':', 0, 1);
        if (hits.at(row - 1).section(':', 0, 1) != chapter
            || (row > 1 && hits.at(row - 2).section(':', 0, 1) == chapter)
            || hit.at(3) != "5" || hits.at(row - 1).section(':', 3, 3) != "5"
            || !BibleBooks::position(hit.at(0)).isValid())
            continue;
        // withNextChapter also requires chapter + 1 to exist, so Next has somewhere to go.
        if (!withNextChapter || firstVerse.contains(chapterKey(hit.at(0), hit.at(1).toInt() + 1)))
            return row;
    }
    return -1;
}

void TestBible::sameChapterHitDoesNotReload()
{
    startWindow();
    const QString word = wordWithHits(12, 400);
    const QStringList hits = searchHits(word);
    const int second = secondVerseOfChapter(hits, false);
    QVERIFY(second > 0);

    searchField()->setText(word);
    // The first press shows row 0, so `second` presses leave row second - 1, the first verse of
    // the pair, shown.
    for (int press = 0; press < second; ++press)
        searchButton()->click();
    const int firstStart = page()->textCursor().selectionStart();
    const QString label = chapterLabel()->text();

    QSignalSpy changes(page()->document(), &QTextDocument::contentsChanged);
    // The next hit is in the chapter already shown, so only the selection moves, further down,
    // with no contentsChanged.
    searchButton()->click();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(chapterLabel()->text(), label);
    QCOMPARE(resultTable()->currentIndex().row(), second);
    QCOMPARE(page()->textCursor().selectedText(), word);
    QVERIFY(page()->textCursor().selectionStart() > firstStart);
}

void TestBible::hitReloadsWhenPageShowsAnotherChapter()
{
    startWindow();
    const QString word = wordWithHits(12, 400);
    const QStringList hits = searchHits(word);
    const int second = secondVerseOfChapter(hits, true);
    QVERIFY(second > 0);
    const QStringList hit = hits.at(second).split(':');
    const BiblePosition p = BibleBooks::position(hit.at(0));

    // Remember the hit's tree for Next, then step through the hits up to the pair.
    clickChapter(p.testament * 4 + p.page, p.bookRow, 0);
    searchField()->setText(word);
    for (int press = 0; press < second; ++press)
        searchButton()->click();
    // Next shows the following chapter, so the next hit's chapter is no longer on the page.
    widget<QToolButton>("toolButtonNext")->click();
    const QString nextChapter = firstVerse.value(chapterKey(hit.at(0), hit.at(1).toInt() + 1));
    QVERIFY(page()->toPlainText().contains(nextChapter));

    // The press must reload the hit's chapter, select the word and move the tree's current item
    // back to it.
    searchButton()->click();
    QCOMPARE(chapterLabel()->text(), hit.at(0) + " - 제 " + hit.at(1) + "장");
    QVERIFY(page()->toPlainText().contains(firstVerse.value(chapterKey(hit.at(0), hit.at(1).toInt()))));
    QCOMPARE(page()->textCursor().selectedText(), word);
    QTreeWidgetItem *current = tree(p.testament * 4 + p.page)->currentItem();
    QVERIFY(current);
    QCOMPARE(current->parent()->indexOfChild(current), hit.at(1).toInt() - 1);
}

void TestBible::firstHitInChapterShownMovesTheTabs()
{
    startWindow();
    QString word;
    QStringList hit;
    // Takes the first word, in key order, whose first hit is a shown kind in a book with a tree
    // position.
    for (auto it = wordRows.cbegin(); it != wordRows.cend() && word.isEmpty(); ++it) {
        const QStringList hits = it.key().size() > 1 && it.value() <= 60 ? searchHits(it.key())
                                                                         : QStringList();
        if (!hits.isEmpty() && shownOnPage(hits.at(0))
            && BibleBooks::position(hits.at(0).section(':', 0, 0)).isValid()) {
            word = it.key();
            hit = hits.at(0).split(':');
        }
    }
    QVERIFY(!word.isEmpty());
    const BiblePosition p = BibleBooks::position(hit.at(0));

    // The hit's chapter is shown while the other testament's tab is current.
    clickChapter(p.testament * 4 + p.page, p.bookRow, hit.at(1).toInt() - 1);
    // 1 - p.testament is the other of tabs 0 and 1.
    testamentTabs()->setCurrentIndex(1 - p.testament);
    QSignalSpy changes(page()->document(), &QTextDocument::contentsChanged);
    searchField()->setText(word);
    // The hit's chapter is already shown, so the first press selects without reloading yet still
    // switches the tab back.
    searchButton()->click();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(testamentTabs()->currentIndex(), p.testament);
    QCOMPARE(page()->textCursor().selectedText(), word);
}

void TestBible::typingResetsSearch()
{
    startWindow();
    const QString word = wordWithHits(3, 60);
    searchField()->setText(word);
    searchButton()->click();
    // Two presses leave result row 1 current.
    searchButton()->click();
    QCOMPARE(resultTable()->currentIndex().row(), 1);
    QCOMPARE(testamentTabs()->count(), 3);

    searchField()->setFocus();
    searchField()->setCursorPosition(word.size());
    // An edit by key, not setText, resets the search: the result tab goes and the button returns
    // to "Find".
    QTest::keyClick(searchField(), Qt::Key_Backspace);
    QCOMPARE(testamentTabs()->count(), 2);
    QCOMPARE(searchButton()->text(), QString("Find"));

    // The removed character is typed back as text, so the field again holds the word and the next
    // press starts over at row 0.
    QTest::sendKeyEvent(QTest::Click, searchField(), Qt::Key_unknown, word.right(1), Qt::NoModifier);
    QCOMPARE(searchField()->text(), word);
    searchButton()->click();
    QCOMPARE(resultTable()->currentIndex().row(), 0);
    QCOMPARE(testamentTabs()->count(), 3);
}

void TestBible::resultRowClickKeepsResultPage()
{
    startWindow();
    const QString word = wordWithHits(12, 60);
    const QStringList hits = searchHits(word);
    // The last hit shown on a page, in another chapter than the first hit.
    int row = hits.size() - 1;
    // Walks back from the last hit until the hit is shown, has a tree position and lies outside
    // the first hit's chapter, so the click must load another chapter.
    while (row > 0 && (hits.at(row).section(':', 0, 1) == hits.at(0).section(':', 0, 1)
                       || !BibleBooks::position(hits.at(row).section(':', 0, 0)).isValid()
                       || !shownOnPage(hits.at(row))))
        --row;
    QVERIFY(row > 0);
    searchField()->setText(word);
    searchButton()->click();
    // The result tab (index 2) is made current first, and the row click must keep it current while
    // the tool box page moves to the book.
    testamentTabs()->setCurrentIndex(2);

    const QModelIndex index = resultTable()->model()->index(row, 0);
    emit resultTable()->clicked(index);
    QCOMPARE(testamentTabs()->currentIndex(), 2);
    const QStringList hit = hits.at(row).split(':');
    QCOMPARE(chapterLabel()->text(), hit.at(0) + " - 제 " + hit.at(1) + "장");
    QCOMPARE(page()->textCursor().selectedText(), word);
    const BiblePosition p = BibleBooks::position(hit.at(0));
    QToolBox *pages = widget<QToolBox>(p.testament == 0 ? "toolBoxOldTestament" : "toolBoxNT");
    QCOMPARE(pages->currentIndex(), p.page);

    // The next press shows the row after the clicked one (or starts over after the last).
    searchButton()->click();
    // Searching continues from the clicked row and wraps after the last: with 20 hits and row 19
    // the next row is 0.
    QCOMPARE(resultTable()->currentIndex().row(), (row + 1) % hits.size());
}

void TestBible::resultWindowAndMenus()
{
    startWindow();
    // With no search yet, the result action only shows "No search result".
    widget<QAction>("action_Search_Result")->trigger();
    QCOMPARE(answerer->seen().size(), 1);
    QCOMPARE(answerer->seen().at(0).text, QString("No search result"));

    const QString word = wordWithHits(3, 60);
    // The answerer is given the word in advance, so the input dialog opened by the menu action
    // returns it.
    answerer->enterText(word);
    widget<QAction>("action_BibleWorldSearch")->trigger();
    QCOMPARE(answerer->seen().at(1).kind, QString("QInputDialog"));
    QCOMPARE(answerer->seen().at(1).title, QString("Bible Word Search"));
    QCOMPARE(answerer->seen().at(1).text, QString("Bible word"));
    QCOMPARE(searchField()->text(), word);
    QCOMPARE(widget<QTabWidget>("tabWidget")->currentIndex(), 1);
    QCOMPARE(resultTable()->currentIndex().row(), 0);

    // This button removes the result tab, which the result action then adds again and makes
    // current.
    widget<QToolButton>("toolButtonBibleSearch")->click();
    QCOMPARE(testamentTabs()->count(), 2);

    widget<QAction>("action_Search_Result")->trigger();
    QCOMPARE(testamentTabs()->count(), 3);
    QCOMPARE(testamentTabs()->currentIndex(), 2);
    QTableView *resultWindow = nullptr;
    // The result window is a separate, visible top-level table view that shares the tab's model
    // and hides column 4 as well.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *view = qobject_cast<QTableView *>(top); view && view->isVisible())
            resultWindow = view;
    }
    QVERIFY(resultWindow);
    QCOMPARE(resultWindow->model(), resultTable()->model());
    QCOMPARE(resultWindow->size(), QSize(640, 480));
    QVERIFY(resultWindow->isColumnHidden(4));

    // A row clicked in the result window becomes current in both views and is shown.
    const QString hit = searchHits(word).last();
    const int last = resultWindow->model()->rowCount() - 1;
    emit resultWindow->clicked(resultWindow->model()->index(last, 0));
    QCOMPARE(resultTable()->currentIndex().row(), last);
    QCOMPARE(resultWindow->currentIndex().row(), last);
    QCOMPARE(chapterLabel()->text(), hit.section(':', 0, 0) + " - 제 " + hit.section(':', 1, 1) + "장");

    // The result window has no parent and goes with the main window.
    const QPointer<QTableView> windowLeft = resultWindow;
    delete window;
    window = nullptr;
    QVERIFY(windowLeft.isNull());
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestBible)
#include "tst_bible.moc"
