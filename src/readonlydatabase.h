#ifndef READONLYDATABASE_H
#define READONLYDATABASE_H

#include <QString>

class QSqlDatabase;

// The window's one connection pointed at a database file for reading only, so that a
// missing file is never created empty.
namespace ReadOnlyDatabase {

// Opens the file; on failure the connection's last error tells why.
bool open(QSqlDatabase &db, const QString &fileName);
// Closes what open opened.
void close(QSqlDatabase &db);

}

#endif // READONLYDATABASE_H
