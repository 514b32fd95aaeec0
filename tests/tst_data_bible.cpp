/*
 * Cross-checks the Bible book catalogue, read from a TSV file, against the built SQLite Bible
 * database. initTestCase loads the 73 catalogue rows and opens the database once, and every test
 * reads these two members. The catalogue checks cover each tree's books and chapter totals. The
 * database checks cover the bbl_index rows, chapter titles, the count of each row kind, chapter
 * numbering, the order of verse and heading rows within a chapter, text content and search hits.
 */
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "datafiles.h"

// The Bible book catalogue (data/bible_books.tsv) and the built Bible database.
class TestDataBible : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void treesHoldTheirBooksAndChapters_data();
    void treesHoldTheirBooksAndChapters();
    void indexEqualsCatalogueRowByRow();
    void thirtySixLabelsHaveAnotherTitle();
    void rowKindsHaveTheirCounts_data();
    void rowKindsHaveTheirCounts();
    void everyTitleHasItsChapters();
    void misspeltTitleHoldsOnlyHeadings();
    void chaptersStoreVersesThenHeadings();
    void textsAreClean();
    void commonWordIsFoundAcrossBooks_data();
    void commonWordIsFoundAcrossBooks();

private:
    // Catalogue rows from bible_books.tsv, read by column name through cell.
    DataTable m_books;
    // Open connection to the built bible.db, shared by every test.
    QSqlDatabase m_db;
};

void TestDataBible::initTestCase()
{
    m_books = readDataFile("bible_books.tsv");
    QCOMPARE(m_books.rows.size(), 73);
    m_db = openDatabase(builtDatabasePath("bible.db"));
    QVERIFY(m_db.isOpen());
}

void TestDataBible::treesHoldTheirBooksAndChapters_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("books");
    QTest::addColumn<int>("chapters");
    QTest::addColumn<QString>("gubun1");
    QTest::addColumn<QString>("gubun2");
    // Old Testament trees sit on tab 0 and New Testament trees on tab 1, pages 0 to 3 on each; the
    // book counts add up to 46 and 27, 73 in all, and the chapters to 1068 and 260.
    QTest::newRow("Bible1") << "treeWidgetBible1" << 0 << 0 << 5 << 187 << "구약성경" << "오경";
    QTest::newRow("Bible2") << "treeWidgetBible2" << 0 << 1 << 16 << 310 << "구약성경" << "역사서";
    QTest::newRow("Bible3") << "treeWidgetBible3" << 0 << 2 << 7 << 313 << "구약성경" << "시서와지혜";
    QTest::newRow("Bible4") << "treeWidgetBible4" << 0 << 3 << 18 << 258 << "구약성경" << "예언서";
    QTest::newRow("NT1") << "treeWidgetBibleNT1" << 1 << 0 << 4 << 89 << "신약성경" << "복음서";
    QTest::newRow("NT2") << "treeWidgetBibleNT2" << 1 << 1 << 1 << 28 << "신약성경" << "사도행전";
    QTest::newRow("NT3") << "treeWidgetBibleNT3" << 1 << 2 << 21 << 121 << "신약성경" << "서간서";
    QTest::newRow("NT4") << "treeWidgetBibleNT4" << 1 << 3 << 1 << 22 << "신약성경" << "묵시록";
}

void TestDataBible::treesHoldTheirBooksAndChapters()
{
    QFETCH(QString, tree);
    QFETCH(int, tab);
    QFETCH(int, page);
    QFETCH(int, books);
    QFETCH(int, chapters);
    QFETCH(QString, gubun1);
    QFETCH(QString, gubun2);
    int found = 0;
    int chapterSum = 0;
    // A tree's rows must keep catalogue order: row must read 0, 1, 2 and so on across that tree's
    // rows alone, whatever rows lie between them.
    for (int r = 0; r < m_books.rows.size(); ++r) {
        if (m_books.cell(r, "tree") != tree)
            continue;
        QCOMPARE(m_books.cell(r, "tab").toInt(), tab);
        QCOMPARE(m_books.cell(r, "page").toInt(), page);
        QCOMPARE(m_books.cell(r, "row").toInt(), found);
        QCOMPARE(m_books.cell(r, "gubun1"), gubun1);
        QCOMPARE(m_books.cell(r, "gubun2"), gubun2);
        ++found;
        chapterSum += m_books.cell(r, "jangsu").toInt();
    }
    QCOMPARE(found, books);
    QCOMPARE(chapterSum, chapters);
}

void TestDataBible::indexEqualsCatalogueRowByRow()
{
    const QList<QVariantList> index =
        queryRows(m_db, "SELECT code, fname, jangsu, gubun1, gubun2 FROM bbl_index");
    QCOMPARE(index.size(), m_books.rows.size());
    QSet<QString> labels;
    for (int r = 0; r < index.size(); ++r) {
        // Codes run 101, 102 and so on in the order the query returns rows, which must equal
        // catalogue order; the tenth row has 110.
        QCOMPARE(index[r][0].toInt(), 101 + r);
        QCOMPARE(m_books.cell(r, "code").toInt(), 101 + r);
        QCOMPARE(index[r][1].toString(), m_books.cell(r, "label"));
        QCOMPARE(index[r][2].toInt(), m_books.cell(r, "jangsu").toInt());
        QCOMPARE(index[r][3].toString(), m_books.cell(r, "gubun1"));
        QCOMPARE(index[r][4].toString(), m_books.cell(r, "gubun2"));
        const QString label = m_books.cell(r, "label");
        // Equal to its simplified form means no leading, trailing or doubled whitespace.
        QCOMPARE(label.simplified(), label);
        labels.insert(label);
    }
    QCOMPARE(labels.size(), 73);
}

void TestDataBible::thirtySixLabelsHaveAnotherTitle()
{
    QSet<QString> titles;
    int differing = 0;
    for (int r = 0; r < m_books.rows.size(); ++r) {
        titles.insert(m_books.cell(r, "title"));
        // The bool adds as 0 or 1, counting rows whose title differs from their label.
        differing += m_books.cell(r, "title") != m_books.cell(r, "label");
    }
    QCOMPARE(differing, 36);
    QCOMPARE(titles.size(), 73);
    QSet<QString> stored;
    for (const QVariantList &row : queryRows(m_db, "SELECT DISTINCT bbl_chptTtl FROM bible"))
        stored.insert(row[0].toString());
    // The bible table holds one more distinct title than the catalogue, and the set difference
    // must be exactly that title.
    QCOMPARE(stored.size(), 74);
    QCOMPARE(stored - titles, QSet<QString> { "예레미아서" });
}

void TestDataBible::rowKindsHaveTheirCounts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    // Kinds are the gubun values 1 to 5; the counts add up to 38 + 45 + 3314 + 56 + 35569 = 39022,
    // the total that every row also checks.
    QTest::newRow("section titles") << 1 << 38;
    QTest::newRow("part titles") << 2 << 45;
    QTest::newRow("pericope headings") << 3 << 3314;
    QTest::newRow("misfiled headings") << 4 << 56;
    QTest::newRow("verses") << 5 << 35569;
}

void TestDataBible::rowKindsHaveTheirCounts()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QCOMPARE(queryValue(m_db, "SELECT COUNT(*) FROM bible WHERE gubun = ?", { kind }).toInt(), count);
    QCOMPARE(queryValue(m_db, "SELECT COUNT(*) FROM bible").toInt(), 39022);
}

void TestDataBible::everyTitleHasItsChapters()
{
    for (int r = 0; r < m_books.rows.size(); ++r) {
        const QString title = m_books.cell(r, "title");
        // Only verse rows (kind 5) count, so a title's chapters must run 1, 2 and so on up to the
        // catalogue's jangsu, with no gap or repeat.
        const QList<QVariantList> chapters = queryRows(
            m_db, "SELECT DISTINCT bbl_chptNum FROM bible WHERE bbl_chptTtl = ? AND gubun = 5 "
                  "ORDER BY bbl_chptNum", { title });
        QCOMPARE(chapters.size(), m_books.cell(r, "jangsu").toInt());
        for (int c = 0; c < chapters.size(); ++c)
            QCOMPARE(chapters[c][0].toInt(), c + 1);
    }
}

void TestDataBible::misspeltTitleHoldsOnlyHeadings()
{
    const QList<QVariantList> rows = queryRows(
        m_db, "SELECT bbl_chptNum, gubun FROM bible WHERE bbl_chptTtl = ?", { "예레미아서" });
    // These 56 rows are all kind 4 and span 13 chapters; the last query shows that no kind-4 row
    // has any other title.
    QCOMPARE(rows.size(), 56);
    QSet<int> chapters;
    for (const QVariantList &row : rows) {
        QCOMPARE(row[1].toInt(), 4);
        chapters.insert(row[0].toInt());
    }
    QCOMPARE(chapters.size(), 13);
    QCOMPARE(queryValue(m_db, "SELECT COUNT(*) FROM bible WHERE gubun = 4 AND bbl_chptTtl <> ?",
                        { "예레미아서" }).toInt(), 0);
}

// Within a chapter: verse rows first, numbered from 1 in order (a few verses labelled as a
// range "n-m" or with a sub-number "n(k)"), then its heading rows, by ascending verse, each
// before a verse that the rule "heading on verse v stands at row v - 1" finds.
void TestDataBible::chaptersStoreVersesThenHeadings()
{
    const QRegularExpression range("^(\\d+)-(\\d+)$");
    const QRegularExpression sub("^(\\d+)\\((\\d+)\\)$");
    // Kind 4 is left out, and rowid order is storage order, so consecutive rows with the same
    // title and chapter form one chapter group.
    const QList<QVariantList> rows = queryRows(
        m_db, "SELECT bbl_chptTtl, bbl_chptNum, bbl_verses, gubun, typeof(bbl_verses) FROM bible "
              "WHERE gubun <> 4 ORDER BY rowid");
    int ranges = 0;
    int subs = 0;
    for (int i = 0; i < rows.size();) {
        int end = i;
        // QVariant equality on title and chapter number finds where the group ends; end - i is its
        // row count, which may be at most 176.
        while (end < rows.size() && rows[end][0] == rows[i][0] && rows[end][1] == rows[i][1])
            ++end;
        QVERIFY(end - i <= 176);
        int verseRows = 0;
        int next = 1;
        int subNumbered = 0;
        // Verse rows lead the group and stop at the first non-verse row; next is the number the
        // next label must start with.
        for (int k = i; k < end && rows[k][3].toInt() == 5; ++k, ++verseRows) {
            // Every label, numeric or not, must be stored as text.
            QCOMPARE(rows[k][4].toString(), QString("text"));
            const QString label = rows[k][2].toString();
            const auto r = range.match(label);
            const auto s = sub.match(label);
            // A range uses up two numbers: with next at 7 the label must be "7-8", and next
            // becomes 9.
            if (r.hasMatch()) {
                QCOMPARE(r.captured(1).toInt(), next);
                QCOMPARE(r.captured(2).toInt(), next + 1);
                next += 2;
                ++ranges;
            } else if (s.hasMatch()) {
                // Only the first sub-numbered label of a verse moves next on: with next at 4,
                // "4(1)" sets subNumbered to 4 and next to 5, and "4(2)" then passes without a
                // check.
                if (s.captured(1).toInt() != subNumbered) {
                    QCOMPARE(s.captured(1).toInt(), next);
                    subNumbered = next++;
                }
                ++subs;
            } else {
                QCOMPARE(label, QString::number(next++));
            }
        }
        QVERIFY(verseRows > 0);
        int lastHeading = 0;
        // Rows after the verses must be headings whose verse is a plain number within the
        // chapter's verse-row count.
        for (int k = i + verseRows; k < end; ++k) {
            QVERIFY2(rows[k][3].toInt() != 5, "verse after the headings");
            const int verse = rows[k][2].toInt();
            QVERIFY(verse >= 1 && verse <= verseRows);
            QCOMPARE(rows[k][2].toString(), QString::number(verse));
            // Pericope headings (kind 3) must rise strictly, and the verse row at offset verse - 1
            // must carry that number: a heading on verse 3 needs row i + 2 to be labelled "3".
            if (rows[k][3].toInt() == 3) {
                QVERIFY(verse > lastHeading);
                QCOMPARE(rows[i + verse - 1][2].toString(), QString::number(verse));
                lastHeading = verse;
            }
        }
        i = end;
    }
    // Both label forms must occur somewhere, so the range and sub-number branches both run.
    QVERIFY(ranges > 0);
    QVERIFY(subs > 0);
}

void TestDataBible::textsAreClean()
{
    for (const QVariantList &row : queryRows(m_db, "SELECT bbl_content FROM bible")) {
        const QString text = row[0].toString();
        QVERIFY(!text.isEmpty());
        QVERIFY2(text == text.simplified(), qPrintable(text));
        // No angle brackets or ampersands, so texts carry no markup or entities.
        QVERIFY2(!text.contains('<') && !text.contains('>') && !text.contains('&'), qPrintable(text));
        QVERIFY(text.size() <= 1500);
    }
}

void TestDataBible::commonWordIsFoundAcrossBooks_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("lamp") << "등불";
    QTest::newRow("well") << "우물";
    QTest::newRow("elders") << "원로들";
}

void TestDataBible::commonWordIsFoundAcrossBooks()
{
    QFETCH(QString, word);
    // LIKE with % on both sides finds the word anywhere in a row's content.
    const QList<QVariantList> hits = queryRows(
        m_db, "SELECT bbl_chptTtl FROM bible WHERE bbl_content LIKE ?", { "%" + word + "%" });
    QSet<QString> books;
    for (const QVariantList &hit : hits)
        books.insert(hit[0].toString());
    // The hit count must be at least 200 and below 2000, spread over at least 30 distinct titles;
    // the messages show the numbers found.
    QVERIFY2(hits.size() >= 200 && hits.size() < 2000, qPrintable(QString::number(hits.size())));
    QVERIFY2(books.size() >= 30, qPrintable(QString::number(books.size())));
}

QTEST_GUILESS_MAIN(TestDataBible)
#include "tst_data_bible.moc"
