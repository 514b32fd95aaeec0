#include "bookmarkdialog.h"
#include "dialoganswerer.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Marks every text of one context, as a loaded translation would.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char *context) : m_context(context) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        return m_context == context ? QStringLiteral("[%1]").arg(QString::fromUtf8(sourceText))
                                    : QString();
    }

private:
    QByteArray m_context;
};

const QList<int> shownColumns { 1, 2, 3, 4, 8 };

}

class TestBookmarkDialog : public QObject
{
    Q_OBJECT

private:
    QSqlDatabase db;
    QSqlQueryModel model;

    static QTableView *table(BookmarkDialog &dialog)
    {
        return dialog.findChild<QTableView *>("tableViewBookmark");
    }

    static QPushButton *removeButton(BookmarkDialog &dialog)
    {
        return dialog.findChild<QPushButton *>("pushButtonRemove");
    }

    void fill(int rows)
    {
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM bookmark"));
        for (int i = 1; i <= rows; ++i) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("INSERT INTO bookmark VALUES "
                                         "(?, ?, 'Old Testament', '오경', '창세기', 0, 0, 0, ?, 0, 9)"));
            query.addBindValue(i);
            query.addBindValue(QStringLiteral("구절 %1").arg(i));
            query.addBindValue(i);
            QVERIFY(query.exec());
        }
        model.setQuery(QStringLiteral("SELECT * FROM bookmark"), db);
        while (model.canFetchMore())
            model.fetchMore();
        model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Contents"));
    }

    static void show(BookmarkDialog &dialog)
    {
        dialog.resize(480, 260);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qFatal("bookmark dialog not exposed");
    }

    static void press(BookmarkDialog &dialog, int row)
    {
        QTableView *view = table(dialog);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 1)).center());
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {},
                            view->visualRect(view->model()->index(row, 1)).center());
    }

    static QList<int> visibleColumns(BookmarkDialog &dialog)
    {
        QList<int> visible;
        for (int column = 0; column < table(dialog)->model()->columnCount(); ++column)
            if (!table(dialog)->isColumnHidden(column))
                visible.append(column);
        return visible;
    }

private slots:
    void initTestCase()
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "dialog");
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral(
            "create table bookmark (id int primary key, text varchar(128), "
            "bibleOldorNew varchar(20), biblename varchar(20), bibleChapter varchar(20), "
            "tabNo int, widgetNo int, bibleNo int, itemNo int, selectionStart int, "
            "selectionEnd int)")));
    }

    void formHasItsWidgetsInOrder()
    {
        BookmarkDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("BookmarkDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Bookmark"));
        QCOMPARE(dialog.size(), QSize(400, 300));
        auto *vertical = qobject_cast<QVBoxLayout *>(dialog.layout());
        QVERIFY(vertical);
        QCOMPARE(vertical->objectName(), QStringLiteral("verticalLayout"));
        QCOMPARE(vertical->spacing(), 9);
        QCOMPARE(vertical->contentsMargins(), QMargins(7, 7, 7, 7));
        QCOMPARE(vertical->itemAt(0)->widget(), table(dialog));
        QCOMPARE(table(dialog)->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(table(dialog)->horizontalHeader()->stretchLastSection());
        auto *horizontal = qobject_cast<QHBoxLayout *>(vertical->itemAt(1)->layout());
        QVERIFY(horizontal);
        QCOMPARE(horizontal->count(), 3);
        QCOMPARE(horizontal->itemAt(0)->widget(), removeButton(dialog));
        QCOMPARE(removeButton(dialog)->text(), QStringLiteral("Remove"));
        QVERIFY(horizontal->itemAt(1)->spacerItem());
        QCOMPARE(horizontal->itemAt(1)->spacerItem()->sizeHint(), QSize(40, 20));
        auto *buttons = qobject_cast<QDialogButtonBox *>(horizontal->itemAt(2)->widget());
        QVERIFY(buttons);
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    }

    void showsOnlyItsFiveColumns_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("empty table") << 0;
        QTest::newRow("three rows") << 3;
        QTest::newRow("300 rows") << 300;
    }

    void showsOnlyItsFiveColumns()
    {
        QFETCH(int, rows);
        fill(rows);
        BookmarkDialog dialog;
        dialog.setDataModel(&model);
        show(dialog);
        QCOMPARE(table(dialog)->model(), &model);
        QCOMPARE(table(dialog)->model()->rowCount(), rows);
        QCOMPARE(visibleColumns(dialog), shownColumns);
        QCOMPARE(table(dialog)->columnWidth(1), 280);
        QCOMPARE(table(dialog)->horizontalHeader()->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Contents"));
    }

    void reloadKeepsTheColumns()
    {
        fill(2);
        BookmarkDialog dialog;
        dialog.setDataModel(&model);
        show(dialog);
        fill(5);
        dialog.setDataModel(&model);
        QCOMPARE(table(dialog)->model()->rowCount(), 5);
        QCOMPARE(visibleColumns(dialog), shownColumns);
        QCOMPARE(table(dialog)->columnWidth(1), 280);
    }

    void pressingARowEmitsItsIndex()
    {
        fill(3);
        BookmarkDialog dialog;
        dialog.setDataModel(&model);
        show(dialog);
        QSignalSpy clicked(&dialog, &BookmarkDialog::currentIndexClicked);
        press(dialog, 1);
        QCOMPARE(clicked.size(), 1);
        const QModelIndex index = clicked.at(0).at(0).value<QModelIndex>();
        QCOMPARE(index.model(), &model);
        QCOMPARE(index.row(), 1);
        QVERIFY(dialog.isVisible());

        QTableView *view = table(dialog);
        const QRect last = view->visualRect(model.index(2, 1));
        QVERIFY(last.bottom() + 20 < view->viewport()->height());
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 20));
        QCOMPARE(clicked.size(), 1);
    }

    void removeAsksAndDeletesOnlyOnYes_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("deletedRow");
        QTest::newRow("yes") << 3 << int(QMessageBox::Yes) << 2;
        QTest::newRow("cancel") << 3 << int(QMessageBox::Cancel) << -1;
        QTest::newRow("yes on an empty table") << 0 << int(QMessageBox::Yes) << -1;
    }

    void removeAsksAndDeletesOnlyOnYes()
    {
        QFETCH(int, rows);
        QFETCH(int, answer);
        QFETCH(int, deletedRow);
        fill(rows);
        BookmarkDialog dialog;
        dialog.setDataModel(&model);
        show(dialog);
        if (rows > 0)
            table(dialog)->setCurrentIndex(model.index(2, 1));
        QSignalSpy deleted(&dialog, &BookmarkDialog::deleteCurrentIndex);
        DialogAnswerer answerer;
        answerer.pressButton(QMessageBox::StandardButton(answer));
        QTest::mouseClick(removeButton(dialog), Qt::LeftButton);

        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Remove"));
        QCOMPARE(answerer.seen().at(0).text, QStringLiteral("Do you want to delete this?"));
        QCOMPARE(answerer.seen().at(0).icon, int(QMessageBox::Question));
        QCOMPARE(deleted.size(), deletedRow < 0 ? 0 : 1);
        if (deletedRow >= 0)
            QCOMPARE(deleted.at(0).at(0).value<QModelIndex>(), model.index(deletedRow, 1));
        QVERIFY(dialog.isVisible());
    }

    void okAndCancelHideTheDialog_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("ok") << int(QDialogButtonBox::Ok);
        QTest::newRow("cancel") << int(QDialogButtonBox::Cancel);
    }

    void okAndCancelHideTheDialog()
    {
        QFETCH(int, button);
        fill(1);
        BookmarkDialog dialog;
        dialog.setDataModel(&model);
        show(dialog);
        QSignalSpy clicked(&dialog, &BookmarkDialog::currentIndexClicked);
        QSignalSpy deleted(&dialog, &BookmarkDialog::deleteCurrentIndex);
        dialog.findChild<QDialogButtonBox *>("buttonBox")
            ->button(QDialogButtonBox::StandardButton(button))->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(clicked.size() + deleted.size(), 0);
    }

    void languageChangeRetranslatesTitleAndButton()
    {
        fill(1);
        BookmarkDialog dialog;
        dialog.setDataModel(&model);
        MarkingTranslator translator("BookmarkDialog");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QTRY_COMPARE(dialog.windowTitle(), QStringLiteral("[Bookmark]"));
        QCOMPARE(removeButton(dialog)->text(), QStringLiteral("[Remove]"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Contents"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(dialog.windowTitle(), QStringLiteral("Bookmark"));
        QCOMPARE(removeButton(dialog)->text(), QStringLiteral("Remove"));
    }
};

QTEST_MAIN(TestBookmarkDialog)
#include "tst_bookmarkdialog.moc"
