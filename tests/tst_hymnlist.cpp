/*
 * Checks the two static helpers of HymnList without any window: the fixed list of hidden rows, and
 * search over a model built from "|"-separated strings. Each search case gives the rows expected
 * in order and the single column every hit must lie in, -1 when no hit is expected.
 */
#include "hymnlist.h"

#include <QStandardItemModel>
#include <QTest>

namespace {

// Rows of "|"-separated cells; an empty cell is an item without text.
std::unique_ptr<QStandardItemModel> fixture(const QStringList &rows)
{
    auto model = std::make_unique<QStandardItemModel>();
    for (const QString &row : rows) {
        QList<QStandardItem *> items;
        for (const QString &cell : row.split(u'|'))
            items.append(cell.isEmpty() ? new QStandardItem : new QStandardItem(cell));
        model->appendRow(items);
    }
    return model;
}

}

class TestHymnList : public QObject
{
    Q_OBJECT
private slots:
    void hiddenRows();
    void search_data();
    void search();
};

void TestHymnList::hiddenRows()
{
    const QList<int> rows = HymnList::hiddenRows();
    // Rows count from 0: hymn 3 is row 2, and hymns 353 to 362 are rows 352 to 361.
    QCOMPARE(rows.size(), 44);
    QCOMPARE(rows.mid(0, 5), (QList<int>{ 2, 6, 7, 8, 41 }));
    for (int number = 353; number <= 362; ++number)
        QVERIFY(rows.contains(number - 1));
    // The last four of the 44 entries, starting at index 40.
    QCOMPARE(rows.mid(40), (QList<int>{ 385, 387, 469, 474 }));
    QVERIFY(!rows.contains(0) && !rows.contains(1) && !rows.contains(3));
}

void TestHymnList::search_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<int>>("hitRows");

    const QStringList hymns{ "1|Ave Maria|Book|a/b", "12|Gloria|Book|gloria in/excelsis",
                             "112|Sanctus|Book|sanctus", "120|Agnus|Book|" };
    QTest::newRow("number in the first column, in row order")
        << hymns << "12" << 0 << QList<int>{ 1, 2, 3 };
    QTest::newRow("a first-column hit hides later columns")
        << QStringList{ "1|x1|y", "2|y|z" } << "1" << 0 << QList<int>{ 0 };
    QTest::newRow("title, any letter case") << hymns << "GLOR" << 1 << QList<int>{ 1 };
    QTest::newRow("every row in the third column") << hymns << "book" << 2 << QList<int>{ 0, 1, 2, 3 };
    QTest::newRow("only the last column") << hymns << "excels" << 3 << QList<int>{ 1 };
    QTest::newRow("no hit") << hymns << "Kyrie" << -1 << QList<int>{};
    QTest::newRow("empty text finds nothing") << hymns << "" << -1 << QList<int>{};
    // With no rows there is nothing to search, and the result is empty.
    QTest::newRow("empty model") << QStringList{} << "1" << -1 << QList<int>{};
}

void TestHymnList::search()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(QList<int>, hitRows);
    const auto model = fixture(rows);
    const QList<QModelIndex> hits = HymnList::search(model.get(), text);
    QList<int> found;
    for (const QModelIndex &hit : hits) {
        QCOMPARE(hit.column(), column);
        found.append(hit.row());
    }
    QCOMPARE(found, hitRows);
}

QTEST_MAIN(TestHymnList)
#include "tst_hymnlist.moc"
