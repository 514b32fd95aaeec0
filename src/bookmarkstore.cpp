/*
 * Keeps the user's bookmarks in one database file in the home folder, in a table named bookmark.
 * open() points a caller's connection at that file and creates the table the first time. Each
 * later call takes that opened connection. load() fills a query model with every row, insert()
 * gives a bookmark the next free id and writes it in one transaction, and remove() deletes a row
 * by id. Write failures hand the driver's error text back through the error pointer.
 */
#include "bookmarkstore.h"

#include "bookmarkdialog.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStringList>
#include <QVariant>

QString BookmarkStore::path()
{
    return QDir::homePath() + QStringLiteral("/.bookmark.data");
}

bool BookmarkStore::open(QSqlDatabase &database)
{
    database.setDatabaseName(path());
    // Calling this with no options resets the connection's options to the default, so options set
    // on an earlier use of the same connection do not carry over.
    database.setConnectOptions();
    if (!database.open()) {
        database.close();
        return false;
    }
    // The table is made only when it is missing, so reopening the file keeps the rows already
    // stored.
    if (!database.tables().contains(QStringLiteral("bookmark"))) {
        QSqlQuery(database).exec(QStringLiteral(
            "create table bookmark (id int primary key, text varchar(128), "
            "bibleOldorNew varchar(20), biblename varchar(20), bibleChapter varchar(20), "
            "tabNo int, widgetNo int, bibleNo int, itemNo int, selectionStart int, "
            "selectionEnd int)"));
    }
    return true;
}

void BookmarkStore::load(QSqlQueryModel *model, const QSqlDatabase &database)
{
    model->setQuery(QStringLiteral("SELECT * FROM bookmark"), database);
    // A query model may fetch rows in batches; looping until canFetchMore is false loads every
    // row, so rowCount covers the whole table.
    while (model->canFetchMore())
        model->fetchMore();
}

int BookmarkStore::insert(const QSqlDatabase &database, const BookmarkType &bookmark,
                          QString *error)
{
    QSqlQuery query(database);
    // BEGIN IMMEDIATE takes the write lock before MAX(id) is read, and the insert runs under the
    // same lock. With ids 1, 2 and 5 stored, MAX is 5 and the new id is 6. On an empty table MAX
    // is NULL, toInt gives 0, and the id is 1.
    bool stored = query.exec(QStringLiteral("BEGIN IMMEDIATE"))
        && query.exec(QStringLiteral("SELECT MAX(id) FROM bookmark")) && query.next();
    const int id = stored ? query.value(0).toInt() + 1 : 0;
    if (stored) {
        // This releases the SELECT's result before the same query object is prepared for the
        // insert.
        query.finish();
        query.prepare(QStringLiteral(
            "INSERT INTO bookmark (id, text, bibleOldorNew, biblename, bibleChapter, tabNo, "
            "widgetNo, bibleNo, itemNo, selectionStart, selectionEnd) VALUES (:id, :text, "
            ":bibleOldorNew, :biblename, :bibleChapter, :tabNo, :widgetNo, :bibleNo, :itemNo, "
            ":selectionStart, :selectionEnd)"));
        query.bindValue(QStringLiteral(":id"), id);
        query.bindValue(QStringLiteral(":text"), bookmark.text);
        query.bindValue(QStringLiteral(":bibleOldorNew"), bookmark.bibleOldorNew);
        query.bindValue(QStringLiteral(":biblename"), bookmark.biblename);
        query.bindValue(QStringLiteral(":bibleChapter"), bookmark.bibleChapter);
        query.bindValue(QStringLiteral(":tabNo"), bookmark.tabNo);
        query.bindValue(QStringLiteral(":widgetNo"), bookmark.widgetNo);
        query.bindValue(QStringLiteral(":bibleNo"), bookmark.bibleNo);
        // A record whose itemNo is 0 is stored with 1.
        query.bindValue(QStringLiteral(":itemNo"), bookmark.itemNo + 1);
        query.bindValue(QStringLiteral(":selectionStart"), bookmark.selectionStart);
        query.bindValue(QStringLiteral(":selectionEnd"), bookmark.selectionEnd);
        // COMMIT runs only when the insert succeeded.
        stored = query.exec() && query.exec(QStringLiteral("COMMIT"));
    }
    if (!stored) {
        *error = query.lastError().text();
        // The error text is read from the step that failed before the rollback. ROLLBACK runs on a
        // separate query object so its own outcome cannot replace that text. It also runs when
        // BEGIN itself failed.
        QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
        // 0 means failure; ids made by this method start at 1.
        return 0;
    }
    return id;
}

bool BookmarkStore::remove(const QSqlDatabase &database, int id, QString *error)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("DELETE FROM bookmark WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    // Deleting an id that no row has still succeeds and returns true.
    if (query.exec())
        return true;
    *error = query.lastError().text();
    return false;
}
