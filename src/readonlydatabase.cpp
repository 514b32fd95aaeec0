/*
 * Opens a connection read-only and clears its connect options when the open fails or the
 * connection closes.
 */
#include "readonlydatabase.h"

#include <QSqlDatabase>

namespace ReadOnlyDatabase {

bool open(QSqlDatabase &db, const QString &fileName)
{
    db.setDatabaseName(fileName);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (db.open())
        return true;
    db.setConnectOptions();
    return false;
}

void close(QSqlDatabase &db)
{
    db.close();
    db.setConnectOptions();
}

}
