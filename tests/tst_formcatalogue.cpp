/*
 * Sets up the generated form on a QMainWindow and checks its trees and prayer list against fixed
 * catalogues and against copies of the bible and directory databases. initTestCase must run first:
 * it builds the form and copies both databases from resources into a temporary folder under the
 * connection names "bible" and "org". cleanupTestCase closes and removes both connections. Helpers
 * turn query results into string rows, read a group's child labels, imitate the directory's
 * first-match name search and check strict order; the tests use them to compare labels, counts and
 * order group by group.
 */
#include "ui_velmorin.h"

#include <QtSql>
#include <QtTest>
#include <QtWidgets>

// The four catalogues of the form: structure, labels, order, and agreement with the databases.
class TestFormCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void bareEntries();
    void bibleTrees_data();
    void bibleTrees();
    void bibleIndex();
    void prayers();
    void parishTree();
    void holyPlaceTree();
    void parishSearch_data();
    void parishSearch();
    void holyPlaceSearch();

private:
    QMainWindow window;
    Ui_Velmorin ui;
    // Holds the writable database copies for the run.
    QTemporaryDir folder;
    QSqlDatabase bible;
    QSqlDatabase directory;
};

namespace {

// Ends each parish leaf label; it is stripped with remove, which drops every occurrence, not just
// the trailing one.
const QString parishSuffix = QStringLiteral(" 본당");

// Copies a resource to folder/name.db and opens it as connection name. Resource files come out
// read-only, so the copy is given owner read and write rights. QFile::copy fails if the target
// exists, and any failure returns a default QSqlDatabase, which is not open, so the callers'
// isOpen checks catch it.
QSqlDatabase openCopy(const QString &resource, const QString &folder, const QString &name)
{
    const QString path = folder + '/' + name + ".db";
    if (!QFile::copy(resource, path))
        return QSqlDatabase();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setDatabaseName(path);
    return db.open() ? db : QSqlDatabase();
}

// Returns each result row as strings in column order; a statement that fails to run gives an empty
// list, which callers notice only through a count mismatch.
QList<QStringList> rows(const QSqlDatabase &db, const QString &statement)
{
    QList<QStringList> result;
    QSqlQuery query(db);
    if (!query.exec(statement))
        return result;
    while (query.next()) {
        QStringList row;
        for (int column = 0; column < query.record().count(); ++column)
            row << query.value(column).toString();
        result << row;
    }
    return result;
}

QStringList childLabels(const QTreeWidgetItem *group)
{
    QStringList labels;
    for (int row = 0; row < group->childCount(); ++row)
        labels << group->child(row)->text(0);
    return labels;
}

// The directory's name search: groups in order, each group's label before its leaves.
const QTreeWidgetItem *firstHit(const QTreeWidget *tree, const QString &text)
{
    // Returns the first item whose text contains text as a substring, checking each group before
    // its children and groups in tree order; nullptr when nothing matches. A region label thus
    // stops at its own group unless an earlier group or leaf contains it.
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *group = tree->topLevelItem(row);
        if (group->text(0).contains(text))
            return group;
        for (int child = 0; child < group->childCount(); ++child)
            if (group->child(child)->text(0).contains(text))
                return group->child(child);
    }
    return nullptr;
}

// Strict comparison rejects duplicates as well as descending pairs; an empty or single-item list
// counts as ascending.
bool strictlyAscending(const QStringList &labels)
{
    for (int i = 1; i < labels.size(); ++i)
        if (!(labels[i - 1] < labels[i]))   // QString compares UTF-16 code units
            return false;
    return true;
}

} // namespace

// setupUi fills every tree before any test reads them; both copies must open, or the whole case
// stops here.
void TestFormCatalogue::initTestCase()
{
    ui.setupUi(&window);
    QVERIFY(folder.isValid());
    bible = openCopy(":/db/data/bible.db", folder.path(), "bible");
    directory = openCopy(":/db/data/org.db", folder.path(), "org");
    QVERIFY(bible.isOpen());
    QVERIFY(directory.isOpen());
}

// Handles are closed and released before removeDatabase, since Qt warns when a connection is
// removed while still referenced.
void TestFormCatalogue::cleanupTestCase()
{
    bible.close();
    directory.close();
    bible = directory = QSqlDatabase();
    QSqlDatabase::removeDatabase("bible");
    QSqlDatabase::removeDatabase("org");
}

void TestFormCatalogue::bareEntries()
{
    // 104 groups and 3,014 leaves in ten trees, 23 prayer rows: plain items, nothing but a label.
    int groups = 0, leaves = 0;
    // findChildren returns all ten trees: eight bible trees, the parish tree and the holy-place
    // tree. Their groups are 73 books + 16 dioceses + 15 regions = 104, and their leaves are 1328
    // chapters + 1550 parishes + 136 holy places = 3014.
    for (const QTreeWidget *tree : window.findChildren<QTreeWidget *>()) {
        QVERIFY(!tree->isSortingEnabled());
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            const QTreeWidgetItem *group = tree->topLevelItem(row);
            ++groups;
            QVERIFY(group->childCount() > 0);
            QVERIFY(!group->isExpanded());
            const QList<const QTreeWidgetItem *> items = [group] {
                QList<const QTreeWidgetItem *> all{ group };
                for (int i = 0; i < group->childCount(); ++i)
                    all << group->child(i);
                return all;
            }();
            for (const QTreeWidgetItem *item : items) {
                QCOMPARE(item->type(), int(QTreeWidgetItem::Type));
                // Matching a default-constructed item's flags rules out extra flags such as
                // editable or checkable.
                QCOMPARE(item->flags(), QTreeWidgetItem().flags());
                QVERIFY(item->icon(0).isNull());
                QVERIFY(!item->data(0, Qt::UserRole).isValid());
                QVERIFY(!item->text(0).isEmpty());
                QCOMPARE(item->text(0), item->text(0).trimmed());
            }
            for (int i = 0; i < group->childCount(); ++i)
                QCOMPARE(group->child(i)->childCount(), 0);
            leaves += group->childCount();
        }
    }
    QCOMPARE(groups, 104);
    QCOMPARE(leaves, 3014);
    QCOMPARE(ui.listWidgetPrayer->count(), 23);
    QVERIFY(!ui.listWidgetPrayer->isSortingEnabled());
    for (int row = 0; row < 23; ++row)
        QCOMPARE(ui.listWidgetPrayer->item(row)->type(), int(QListWidgetItem::Type));
}

// Each row names a tree object and lists its books and chapter counts in display order; the eight
// rows hold 73 books, the count bibleIndex expects.
void TestFormCatalogue::bibleTrees_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QStringList>("books");
    QTest::addColumn<QList<int>>("chapters");
    QTest::newRow("treeWidgetBible1") << "treeWidgetBible1"
        << QStringList{ "창세기", "탈출기", "레위기", "민수기", "신명기" }
        << QList<int>{ 50, 40, 27, 36, 34 };
    QTest::newRow("treeWidgetBible2") << "treeWidgetBible2"
        << QStringList{ "여호수아기", "판관기", "룻기", "사무엘기 상권", "사무엘기 하권",
                        "열왕기 상권", "열왕기 하권", "역대기 상권", "역대기 하권", "에즈라기",
                        "느헤미야기", "토빗기", "유딧기", "에스테르기", "마카베오기 상권",
                        "마카베오기 하권" }
        << QList<int>{ 24, 21, 4, 31, 24, 22, 25, 29, 36, 10, 13, 14, 16, 10, 16, 15 };
    QTest::newRow("treeWidgetBible3") << "treeWidgetBible3"
        << QStringList{ "욥기", "시편", "잠언", "코헬렛", "아가", "지혜서", "집회서" }
        << QList<int>{ 42, 150, 31, 12, 8, 19, 51 };
    QTest::newRow("treeWidgetBible4") << "treeWidgetBible4"
        << QStringList{ "이사야서", "예레미야서", "애가", "바룩서", "에제키엘서", "다니엘서",
                        "호세아서", "요엘서", "아모스서", "오바드야서", "요나서", "미카서",
                        "나훔서", "하바쿡서", "스바니야서", "하까이서", "즈카르야서", "말라키서" }
        << QList<int>{ 66, 52, 5, 6, 48, 14, 14, 4, 9, 1, 4, 7, 3, 3, 3, 2, 14, 3 };
    QTest::newRow("treeWidgetBibleNT1") << "treeWidgetBibleNT1"
        << QStringList{ "마태오 복음서", "마르코 복음서", "루카 복음서", "요한 복음서" }
        << QList<int>{ 28, 16, 24, 21 };
    QTest::newRow("treeWidgetBibleNT2") << "treeWidgetBibleNT2" << QStringList{ "사도행전" }
                                        << QList<int>{ 28 };
    QTest::newRow("treeWidgetBibleNT3") << "treeWidgetBibleNT3"
        << QStringList{ "로마 신자들에게 보낸 서간", "코린토 신자들에게 보낸 첫째 서간",
                        "코린토 신자들에게 보낸 둘째 서간", "갈라티아 신자들에게 보낸 서간",
                        "에페소 신자들에게 보낸 서간", "필리피 신자들에게 보낸 서간",
                        "콜로새 신자들에게 보낸 서간", "테살로니카 신자들에게 보낸 첫째 서간",
                        "테살로니카 신자들에게 보낸 둘째 서간", "티모테오에게 보낸 첫째 서간",
                        "티모테오에게 보낸 둘째 서간", "티토에게 보낸 서간",
                        "필레몬에게 보낸 서간", "히브리인들에게 보낸 서간", "야고보 서간",
                        "베드로의 첫째 서간", "베드로의 둘째 서간", "요한의 첫째 서간",
                        "요한의 둘째 서간", "요한의 셋째 서간", "유다 서간" }
        << QList<int>{ 16, 16, 13, 6, 6, 4, 4, 5, 3, 6, 4, 3, 1, 13, 5, 5, 3, 5, 1, 1, 1 };
    QTest::newRow("treeWidgetBibleNT4") << "treeWidgetBibleNT4" << QStringList{ "요한 묵시록" }
                                        << QList<int>{ 22 };
}

// Chapter leaves must read "제 N장" for N from 1 up to the count, so a count of 3 expects "제 1장", "제
// 2장" and "제 3장" in that order.
void TestFormCatalogue::bibleTrees()
{
    QFETCH(QString, tree);
    QFETCH(QStringList, books);
    QFETCH(QList<int>, chapters);
    const QTreeWidget *widget = window.findChild<QTreeWidget *>(tree);
    QVERIFY(widget);
    QCOMPARE(widget->headerItem()->text(0), QStringLiteral("Name"));
    QCOMPARE(widget->topLevelItemCount(), books.size());
    for (int row = 0; row < books.size(); ++row) {
        const QTreeWidgetItem *book = widget->topLevelItem(row);
        QCOMPARE(book->text(0), books[row]);
        QStringList expected;
        for (int n = 1; n <= chapters[row]; ++n)
            expected << QStringLiteral("제 %1장").arg(n);
        QCOMPARE(childLabels(book), expected);
    }
}

void TestFormCatalogue::bibleIndex()
{
    // bbl_index in code order runs through the eight trees book by book.
    const QList<QStringList> index =
        rows(bible, "SELECT code, gubun1, gubun2, fname, jangsu FROM bbl_index ORDER BY rowid");
    QCOMPARE(index.size(), 73);
    const QTreeWidget *trees[] = { ui.treeWidgetBible1,   ui.treeWidgetBible2,
                                   ui.treeWidgetBible3,   ui.treeWidgetBible4,
                                   ui.treeWidgetBibleNT1, ui.treeWidgetBibleNT2,
                                   ui.treeWidgetBibleNT3, ui.treeWidgetBibleNT4 };
    // next runs across all eight trees; book k (counting from 0) must have code 101 + k, so the
    // last of the 73 books has 173.
    int next = 0;
    for (int t = 0; t < 8; ++t) {
        // The first four trees carry one testament string and the last four the other.
        const QString testament = t < 4 ? QStringLiteral("구약성경") : QStringLiteral("신약성경");
        // The group value is taken from the first book of each tree, and every book of that tree
        // must share it.
        const QString group = index[next][2];
        for (int row = 0; row < trees[t]->topLevelItemCount(); ++row, ++next) {
            const QStringList &book = index[next];
            QCOMPARE(book[0].toInt(), 101 + next);
            QCOMPARE(book[1], testament);
            QCOMPARE(book[2], group);
            QCOMPARE(book[3], trees[t]->topLevelItem(row)->text(0));
            QCOMPARE(book[4].toInt(), trees[t]->topLevelItem(row)->childCount());
        }
        // Each run of one group is exactly one tree.
        QVERIFY(next == 73 || index[next][2] != group || index[next][1] != testament);
    }
    QCOMPARE(next, 73);
}

// Labels must equal the 23 titles exactly and in this order.
void TestFormCatalogue::prayers()
{
    const QStringList titles = { "성호경", "주님의 기도", "성모송", "영광송", "사도신경",
                                 "반성기도", "십계명", "고백기도", "통회기도", "신덕송",
                                 "망덕송", "애덕송", "봉헌기도", "삼종기도(연중)",
                                 "삼종기도(부활)", "묵주기도", "식사기도(식사전)",
                                 "식사기도(식사후)", "노동기도(일을 시작하며)",
                                 "노동기도(일을 마치고)", "생활기도(아침)", "생활기도(저녁)",
                                 "고해성사" };
    QStringList labels;
    for (int row = 0; row < ui.listWidgetPrayer->count(); ++row)
        labels << ui.listWidgetPrayer->item(row)->text();
    QCOMPARE(labels, titles);
}

void TestFormCatalogue::parishTree()
{
    const QTreeWidget *tree = ui.treeWidgetParishSearch;
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Parish"));
    const QStringList later = { "춘천교구", "대전교구", "인천교구", "수원교구", "원주교구",
                                "의정부교구", "대구대교구", "부산교구", "청주교구", "마산교구",
                                "안동교구", "광주대교구", "전주교구", "제주교구", "군종교구" };
    // leaves counts listed entries per diocese and tableRows the parish rows; they differ by each
    // diocese's unlisted count, e.g. 218 - 216 = 2 for the first group.
    const QList<int> leaves = { 216, 54, 113, 113, 188, 43, 68, 151, 109, 66, 70, 36, 117, 86, 25,
                                95 };
    const QList<int> tableRows = { 218, 54, 114, 113, 191, 44, 68, 152, 110, 66, 70, 36, 118, 86,
                                   25, 96 };
    QCOMPARE(tree->topLevelItemCount(), 16);

    // The diocese labels are the sixteen dname values; the first is the one the list lacks.
    QStringList dioceses;
    for (const QStringList &row : rows(directory, "SELECT DISTINCT dname FROM parish"))
        dioceses << row[0];
    QCOMPARE(dioceses.size(), 16);
    const QString first = tree->topLevelItem(0)->text(0);
    QVERIFY(dioceses.contains(first) && !later.contains(first));
    QVERIFY(first.endsWith(QStringLiteral("대교구")));

    // Every leaf names one row of its diocese; the rows without a leaf are the listed ones.
    QSet<QString> withoutEntry;
    // Starts with every parish row, keyed by cnum, dname and cname joined with tabs. Each leaf
    // removes its own row, so remove returning false means two leaves matched the same row.
    for (const QStringList &row : rows(directory, "SELECT cnum, dname, cname FROM parish"))
        withoutEntry << row.join('\t');
    QStringList allLabels;
    for (int g = 0; g < 16; ++g) {
        const QTreeWidgetItem *group = tree->topLevelItem(g);
        if (g > 0)
            QCOMPARE(group->text(0), later[g - 1]);
        const QStringList labels = childLabels(group);
        QCOMPARE(labels.size(), leaves[g]);
        QVERIFY2(strictlyAscending(labels), qPrintable(group->text(0)));
        QSqlQuery count(directory);
        count.prepare("SELECT count(*) FROM parish WHERE dname = ?");
        count.addBindValue(group->text(0));
        QVERIFY(count.exec() && count.next());
        QCOMPARE(count.value(0).toInt(), tableRows[g]);
        for (const QString &label : labels) {
            QVERIFY(label.endsWith(parishSuffix));
            // Stripping the suffix gives the cname the leaf must match within its own diocese.
            const QString name = QString(label).remove(parishSuffix);
            QSqlQuery query(directory);
            query.prepare("SELECT cnum FROM parish WHERE dname = ? AND cname = ?");
            query.addBindValue(group->text(0));
            query.addBindValue(name);
            QVERIFY(query.exec());
            // Exactly one row must match: the first next succeeds and the second fails.
            QVERIFY2(query.next(), qPrintable(label));
            QVERIFY(withoutEntry.remove(
                QStringList{ query.value(0).toString(), group->text(0), name }.join('\t')));
            QVERIFY2(!query.next(), qPrintable(label));
        }
        allLabels << labels;
    }
    QStringList missing;
    // What remains are the rows no leaf names; their cnums, sorted as numbers so "137" comes
    // before "1043", must be the eleven unlisted ones.
    for (const QString &row : std::as_const(withoutEntry))
        missing << row.section('\t', 0, 0);
    std::sort(missing.begin(), missing.end(),
              [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    QCOMPARE(missing, (QStringList{ "11", "137", "141", "204", "491", "701", "745", "1043",
                                    "1343", "1423", "1489" }));

    // 75 labels stand under two or three dioceses: 155 entries, 1,470 distinct labels.
    QHash<QString, int> uses;
    // Counts labels across all groups, so a label under two dioceses counts 2: 1395 single labels
    // + 155 shared entries = 1550 leaves.
    for (const QString &label : allLabels)
        ++uses[label];
    QCOMPARE(uses.size(), 1470);
    int shared = 0, sharedEntries = 0;
    for (int n : std::as_const(uses))
        if (n > 1) {
            ++shared;
            sharedEntries += n;
        }
    QCOMPARE(shared, 75);
    QCOMPARE(sharedEntries, 155);
}

void TestFormCatalogue::holyPlaceTree()
{
    const QTreeWidget *tree = ui.treeWidgetHolyGround;
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Place"));
    const QList<int> leaves = { 10, 5, 18, 6, 18, 6, 6, 8, 10, 4, 5, 16, 4, 14, 6 };
    QCOMPARE(tree->topLevelItemCount(), 15);
    QSet<QString> placeLabels;
    for (int g = 0; g < 15; ++g) {
        // Region r comes from diocese r, less its ending.
        const QString diocese = ui.treeWidgetParishSearch->topLevelItem(g)->text(0);
        // The longer ending is tested first: a label ending in "대교구" also ends in "교구", and
        // chopping only two characters would leave an extra syllable in the region.
        const QString ending = diocese.endsWith(QStringLiteral("대교구")) ? QStringLiteral("대교구")
                                                                          : QStringLiteral("교구");
        const QTreeWidgetItem *group = tree->topLevelItem(g);
        QCOMPARE(group->text(0), diocese.chopped(ending.size()));
        QCOMPARE(group->text(0).size(), g == 6 ? 3 : 2);

        QStringList names;
        QSqlQuery query(directory);
        query.prepare("SELECT name1 FROM shrine WHERE gyoguname = ?");
        query.addBindValue(diocese);
        QVERIFY(query.exec());
        while (query.next())
            names << query.value(0).toString();
        // Sorted with QString's operator<, the same order strictlyAscending checks, so labels must
        // equal the shrine names exactly and in that order.
        std::sort(names.begin(), names.end());
        const QStringList labels = childLabels(group);
        QCOMPARE(labels.size(), leaves[g]);
        QVERIFY(strictlyAscending(labels));
        QCOMPARE(labels, names);
        for (const QString &label : labels)
            placeLabels << label;
    }
    // 136 distinct labels against 136 shrine rows means no holy-place label repeats across
    // regions.
    QCOMPARE(placeLabels.size(), 136);
    QCOMPARE(rows(directory, "SELECT name1 FROM shrine").size(), 136);
    // No holy-place label equals a region label.
    for (int g = 0; g < 15; ++g)
        QVERIFY(!placeLabels.contains(tree->topLevelItem(g)->text(0)));
}

// Gives the search text, the expected group index and a leaf index, where -1 means the group item
// itself. "본당" stops at the first leaf of group 0 because no diocese label contains it; "교구" stops
// at group 0, whose label ends with it.
void TestFormCatalogue::parishSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("leaf");
    QTest::newRow("본당") << QStringLiteral("본당") << 0 << 0;
    QTest::newRow("교구") << QStringLiteral("교구") << 0 << -1;
    QTest::newRow("춘천교구") << QStringLiteral("춘천교구") << 1 << -1;
    QTest::newRow("군종교구") << QStringLiteral("군종교구") << 15 << -1;
}

// QCOMPARE compares pointers, so the exact item has to be returned, not just one with equal text.
void TestFormCatalogue::parishSearch()
{
    QFETCH(QString, text);
    QFETCH(int, group);
    QFETCH(int, leaf);
    const QTreeWidgetItem *groupItem = ui.treeWidgetParishSearch->topLevelItem(group);
    QCOMPARE(firstHit(ui.treeWidgetParishSearch, text),
             leaf < 0 ? groupItem : groupItem->child(leaf));
}

void TestFormCatalogue::holyPlaceSearch()
{
    const QTreeWidget *tree = ui.treeWidgetHolyGround;
    // A region's complete label finds the region itself; four of them also stand inside holy-place
    // labels, the one of region 4 also in a label of region 5.
    QList<int> regionsInsidePlaces;
    for (int g = 0; g < 15; ++g) {
        const QString region = tree->topLevelItem(g)->text(0);
        QCOMPARE(firstHit(tree, region), tree->topLevelItem(g));
        for (int h = 0; h < 15; ++h) {
            const QStringList labels = childLabels(tree->topLevelItem(h));
            // Scans the leaves of every region, including the region's own group.
            const bool inside = std::any_of(labels.begin(), labels.end(),
                                            [&](const QString &l) { return l.contains(region); });
            if (inside && !regionsInsidePlaces.contains(g))
                regionsInsidePlaces << g;
            if (g == 4 && h == 5)
                QVERIFY(inside);
        }
    }
    QCOMPARE(regionsInsidePlaces, (QList<int>{ 4, 7, 13, 14 }));

    // Every holy place is its own first hit but one in region 13, whose label stands inside an
    // earlier label of the same region.
    QList<QPair<int, int>> shadowed;
    // Searches each leaf by its own label; a different hit must be an earlier sibling in the same
    // group, and only one leaf, in group 13, is hit that way.
    for (int g = 0; g < 15; ++g) {
        const QTreeWidgetItem *group = tree->topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c) {
            const QTreeWidgetItem *hit = firstHit(tree, group->child(c)->text(0));
            if (hit == group->child(c))
                continue;
            shadowed << qMakePair(g, c);
            QCOMPARE(hit->parent(), group);
            // indexOfChild takes a non-const pointer, hence the const_cast; the item is only
            // looked up.
            QVERIFY(group->indexOfChild(const_cast<QTreeWidgetItem *>(hit)) < c);
        }
    }
    QCOMPARE(shadowed.size(), 1);
    QCOMPARE(shadowed.first().first, 13);
}

// Creates a full QApplication, which the widgets of the form need, unlike the GUI-less entry point
// of the data test.
QTEST_MAIN(TestFormCatalogue)
#include "tst_formcatalogue.moc"
