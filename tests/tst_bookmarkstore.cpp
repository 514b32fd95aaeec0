/*
 * Tests the bookmark store against a real SQLite file in a fresh home folder for each test: where
 * the file goes, the table it creates, how ids are chosen, removal, loading into a model and
 * waiting on another writer's lock. init registers a QSQLITE connection under one name without
 * opening it. Each test opens that connection through BookmarkStore::open by way of openStore.
 * cleanup closes and removes the connection before the isolated environment goes. The helpers
 * always look the connection up by name, so the store and the test share one SQLite handle.
 */
#include "bookmarkdialog.h"
#include "bookmarkstore.h"
#include "testenvironment.h"

#include <QFile>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// Name of the single connection that init adds, that every helper looks up and that cleanup
// removes.
const char *const connectionName = "bookmarks";

// Expected table definition, compared with the text SQLite keeps in sqlite_master; its column
// order is the order of the values checked in firstBookmarkGetsIdOneWithEveryFieldBound.
const QString createStatement = QStringLiteral(
    "create table bookmark (id int primary key, text varchar(128), bibleOldorNew varchar(20), "
    "biblename varchar(20), bibleChapter varchar(20), tabNo int, widgetNo int, bibleNo int, "
    "itemNo int, selectionStart int, selectionEnd int)");

// Builds a bookmark whose text mixes Hangul, both quote marks, a paragraph separator and SQL-like
// words, so a stored row equal to it shows the text went in as a bound value and not as part of
// the statement; selectionEnd is always selectionStart + 40, so 12 gives 52.
BookmarkType sample(int selectionStart = 12)
{
    BookmarkType b;
    b.text = QStringLiteral("태초에 '하늘'과 \"땅\"이\u2029; DROP TABLE bookmark; --");
    b.bibleOldorNew = QStringLiteral("Old Testament");
    b.biblename = QStringLiteral("오경");
    b.bibleChapter = QStringLiteral("창세기");
    b.tabNo = 0;
    b.widgetNo = 0;
    b.bibleNo = 0;
    b.itemNo = 2;
    b.selectionStart = selectionStart;
    b.selectionEnd = selectionStart + 40;
    return b;
}

// Reads every id in ascending order; an empty table gives an empty list.
QList<int> storedIds(const QSqlDatabase &db)
{
    QSqlQuery query(QStringLiteral("SELECT id FROM bookmark ORDER BY id"), db);
    QList<int> ids;
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

}

class TestBookmarkStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<IsolatedEnvironment> environment;

    // Passing false looks up the registered connection without opening it, which leaves opening to
    // BookmarkStore.
    static QSqlDatabase connection() { return QSqlDatabase::database(connectionName, false); }

    // qFatal aborts the whole test run when the store cannot open, since no later step could work
    // without the file.
    static QSqlDatabase openStore()
    {
        QSqlDatabase db = connection();
        if (!BookmarkStore::open(db))
            qFatal("bookmark file did not open");
        return db;
    }

    // Inserts through the store on the shared connection and returns its id; 0 means failure, and
    // the store's error text is logged so that a failed comparison shows why.
    static int insert(const BookmarkType &bookmark)
    {
        QString error;
        const int id = BookmarkStore::insert(connection(), bookmark, &error);
        if (id == 0)
            qWarning() << "insert failed:" << error;
        return id;
    }

private slots:
    // Each test gets its own environment, so the bookmark file starts absent, along with a fresh,
    // unopened SQLite connection.
    void init()
    {
        environment = std::make_unique<IsolatedEnvironment>();
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    }

    // The test's own handles are out of scope by now, so the connection can be closed and removed;
    // the environment is reset last, once nothing holds the file in it open.
    void cleanup()
    {
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
        environment.reset();
    }

    // Runs the creation test both with no file and with an empty existing file, so open must add
    // the table to a file that has none.
    void fileAndTableAreCreatedInTheHomeFolder_data()
    {
        QTest::addColumn<bool>("emptyFileBefore");
        QTest::newRow("no file") << false;
        QTest::newRow("empty file without the table") << true;
    }

    void fileAndTableAreCreatedInTheHomeFolder()
    {
        QFETCH(bool, emptyFileBefore);
        // The store's path must be the hidden file directly inside the environment's home folder.
        const QString path = environment->home() + "/.bookmark.data";
        QCOMPARE(BookmarkStore::path(), path);
        if (emptyFileBefore) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QSqlDatabase db = openStore();
        QVERIFY(db.isOpen());
        QVERIFY(QFile::exists(path));
        QSqlQuery schema(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'bookmark'"), db);
        QVERIFY(schema.next());
        // SQLite keeps the statement as given but for its first two words.
        QCOMPARE(schema.value(0).toString(), "CREATE TABLE" + createStatement.mid(12));
        QVERIFY(storedIds(db).isEmpty());
    }

    void anExistingTableIsKept()
    {
        QSqlDatabase db = openStore();
        // Closing and reopening must keep the row, so open creates the table only when it is
        // missing.
        QCOMPARE(insert(sample()), 1);
        db.close();
        db = openStore();
        QCOMPARE(storedIds(db), QList<int>{ 1 });
    }

    void firstBookmarkGetsIdOneWithEveryFieldBound()
    {
        QSqlDatabase db = openStore();
        BookmarkType bookmark = sample();
        // Two hundred extra Hangul characters push the text past the declared 128, which SQLite
        // does not enforce; the length check below shows nothing was cut.
        bookmark.text += QString(200, QChar(u'가'));
        bookmark.bibleOldorNew = QStringLiteral("New Testament");
        bookmark.biblename = QStringLiteral("서간서");
        bookmark.bibleChapter = QStringLiteral("코린토 신자들에게 보낸 첫째 서간");
        bookmark.tabNo = 1;
        bookmark.widgetNo = 2;
        bookmark.bibleNo = 3;
        bookmark.itemNo = 12;
        QCOMPARE(insert(bookmark), 1);

        QSqlQuery row(QStringLiteral("SELECT * FROM bookmark"), db);
        QVERIFY(row.next());
        const QVariantList expected { 1, bookmark.text, bookmark.bibleOldorNew, bookmark.biblename,
                                      bookmark.bibleChapter, 1, 2, 3, 13, 12, 52 };
        QCOMPARE(row.record().count(), expected.size());
        for (int column = 0; column < expected.size(); ++column)
            QCOMPARE(row.value(column).toString(), expected.at(column).toString());
        QCOMPARE(row.value(1).toString().size(), bookmark.text.size());
        QVERIFY(!row.next());
    }

    void bookItemIsStoredAsChapterZero()
    {
        QSqlDatabase db = openStore();
        BookmarkType bookmark = sample();
        // An itemNo of -1 with the same +1 shift is stored as 0.
        bookmark.itemNo = -1;
        QCOMPARE(insert(bookmark), 1);
        QSqlQuery row(QStringLiteral("SELECT itemNo FROM bookmark"), db);
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toInt(), 0);
    }

    void idIsOneMoreThanTheLargest_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("next");
        // Ids are one more than the largest stored: after 1, 2, 5 the next is 6; deleting 5 makes
        // 2 the largest, so 3 is given; deleting 2 leaves 5 as the largest, so the gap stays.
        QTest::newRow("empty") << QList<int>{} << 0 << 1;
        QTest::newRow("1, 2, 5") << QList<int>{ 1, 2, 5 } << 0 << 6;
        QTest::newRow("largest deleted is given again") << QList<int>{ 1, 2, 5 } << 5 << 3;
        QTest::newRow("a gap is not filled") << QList<int>{ 1, 2, 5 } << 2 << 6;
    }

    void idIsOneMoreThanTheLargest()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, deleted);
        QFETCH(int, next);
        QSqlDatabase db = openStore();
        // Rows with chosen ids are written straight through SQL, bypassing the store, to set up
        // the gaps.
        for (int id : before) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("INSERT INTO bookmark (id, text) VALUES (?, 'x')"));
            query.addBindValue(id);
            QVERIFY(query.exec());
        }
        QString error;
        // deleted is 0 for rows that delete nothing; removeOne(0) below then removes nothing,
        // because no stored id is 0.
        if (deleted)
            QVERIFY(BookmarkStore::remove(db, deleted, &error));
        QCOMPARE(insert(sample()), next);
        QList<int> expected = before;
        expected.removeOne(deleted);
        expected.append(next);
        QCOMPARE(storedIds(db), expected);
    }

    void removeDeletesOnlyThatRow()
    {
        QSqlDatabase db = openStore();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(insert(sample(i * 50)), i + 1);
        QString error;
        QVERIFY(BookmarkStore::remove(db, 2, &error));
        QCOMPARE(storedIds(db), (QList<int>{ 1, 3 }));
        // Removing an id that is not stored still reports success and leaves the rows as they
        // were.
        QVERIFY(BookmarkStore::remove(db, 7, &error));
        QCOMPARE(storedIds(db), (QList<int>{ 1, 3 }));
    }

    void everyRowIsLoadedAndKeptAfterClose()
    {
        QSqlDatabase db = openStore();
        // One transaction keeps 300 inserts quick; that many rows is more than the model may fetch
        // at first.
        QVERIFY(db.transaction());
        for (int i = 1; i <= 300; ++i) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("INSERT INTO bookmark (id, text) VALUES (?, ?)"));
            query.addBindValue(i);
            query.addBindValue(QStringLiteral("구절 %1").arg(i));
            QVERIFY(query.exec());
        }
        QVERIFY(db.commit());
        QSqlQueryModel model;
        BookmarkStore::load(&model, db);
        // Closing right after load and then finding every row, with canFetchMore false, shows that
        // load read all rows before it returned.
        db.close();
        QCOMPARE(model.columnCount(), 11);
        QCOMPARE(model.rowCount(), 300);
        QVERIFY(!model.canFetchMore());
        QCOMPARE(model.index(299, 1).data().toString(), QStringLiteral("구절 300"));
        // Column 8 is itemNo in the table's column order, and the header is the column name.
        QCOMPARE(model.headerData(8, Qt::Horizontal).toString(), QStringLiteral("itemNo"));
    }

    void unwritableHomeOpensNothingAndCreatesNothing()
    {
        // A plain file named blocker cannot have folders under it, so the home set below can
        // neither exist nor be made.
        QFile blocker(environment->root() + "/blocker");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("HOME", QFile::encodeName(blocker.fileName() + "/home"));
        QSqlDatabase db = connection();
        QVERIFY(!BookmarkStore::open(db));
        QVERIFY(!db.isOpen());
        // A failed open must leave an error text on the connection.
        QVERIFY(!db.lastError().text().isEmpty());
        // path() is read after HOME changes, so it names the file under the blocked home.
        QVERIFY(!QFile::exists(BookmarkStore::path()));
    }

    // Another copy of the program holds the write lock with its own new row: this
    // insert waits for it and takes the next id instead of the same one.
    void anotherWriterNeverGetsTheSameId()
    {
        QSqlDatabase db = openStore();
        QSemaphore otherHoldsLock;
        QSemaphore otherMayCommit;
        QThread *other = QThread::create([&] {
            {
                // The thread makes its own connection under another name, since a connection may
                // only be used in the thread that made it; the inner block ends otherDb and query
                // before removeDatabase, so the connection is no longer in use.
                QSqlDatabase otherDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
                otherDb.setDatabaseName(BookmarkStore::path());
                otherDb.open();
                QSqlQuery query(otherDb);
                // BEGIN IMMEDIATE takes the write lock at once, and the uncommitted row 1 stays
                // invisible to the main connection until COMMIT.
                query.exec(QStringLiteral("BEGIN IMMEDIATE"));
                query.exec(QStringLiteral("INSERT INTO bookmark (id, text) VALUES (1, 'other')"));
                otherHoldsLock.release();
                otherMayCommit.acquire();
                query.exec(QStringLiteral("COMMIT"));
                otherDb.close();
            }
            QSqlDatabase::removeDatabase("other");
        });
        other->start();
        // Waits until the other thread holds the lock, so the insert below is sure to meet it.
        otherHoldsLock.acquire();
        // Long enough for the insert below to be waiting on the lock even on a slow machine,
        // well inside the 5 s the connection waits for a lock.
        QThread *releaser = QThread::create([&] {
            QThread::msleep(1000);
            otherMayCommit.release();
        });
        releaser->start();
        // Getting 2 shows the id was chosen after the other row was committed, not before.
        QCOMPARE(insert(sample()), 2);
        // Both threads are joined before they are deleted, because QThread::create returns threads
        // that the caller owns.
        releaser->wait();
        other->wait();
        delete releaser;
        delete other;

        QSqlQuery rows(QStringLiteral("SELECT id, text FROM bookmark ORDER BY id"), db);
        QVERIFY(rows.next());
        QCOMPARE(rows.value(1).toString(), QStringLiteral("other"));
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toInt(), 2);
        QCOMPARE(rows.value(1).toString(), sample().text);
    }
};

QTEST_GUILESS_MAIN(TestBookmarkStore)
#include "tst_bookmarkstore.moc"
