#ifndef BOOKMARKSTORE_H
#define BOOKMARKSTORE_H

#include <QString>

class QSqlDatabase;
class QSqlQueryModel;
struct BookmarkType;

// The user's bookmark file ".bookmark.data" in the home folder and its table bookmark.
// Each call works on a connection that the caller has pointed at the file with open().
namespace BookmarkStore {

QString path();

// Points the connection at the bookmark file and opens it for writing; creates the
// table when the file has none. On failure the connection is closed again.
bool open(QSqlDatabase &database);

// Loads every row of the table into the model (all columns, the table's own order).
void load(QSqlQueryModel *model, const QSqlDatabase &database);

// Stores the bookmark under one more than the largest stored id (1 for the first),
// read inside the insert's own write transaction so that another program writing the
// same file never gets the same id. The record's chapter index is stored + 1.
// Returns the new id, or 0 with the reason in error.
int insert(const QSqlDatabase &database, const BookmarkType &bookmark, QString *error);

// Deletes the row with the id. Returns false with the reason in error.
bool remove(const QSqlDatabase &database, int id, QString *error);

}

#endif // BOOKMARKSTORE_H
