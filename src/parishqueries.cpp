/*
 * Prepares the directory statements with positional placeholders, binds the caller's value and
 * executes, returning the query for a model to take over; errors stay on the returned query.
 * Callers read result columns by position, so the column lists here fix those positions.
 */
#include "parishqueries.h"

#include <QVariant>

namespace ParishQueries {

namespace {

QSqlQuery run(const QSqlDatabase &db, const QString &statement, const QVariant &value)
{
    QSqlQuery query(db);
    query.prepare(statement);
    query.addBindValue(value);
    query.exec();
    return query;
}

}

QSqlQuery parishes(const QSqlDatabase &db, const QString &name)
{
    return run(db, QStringLiteral("SELECT * FROM parish WHERE cname = ?"), name);
}

QSqlQuery organisations(const QSqlDatabase &db, const QString &name)
{
    // The name is bound twice, once per placeholder, so a stored name padded with blanks also
    // matches.
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT OrgNum, visit, purpose, saint, gyoguname FROM org "
                                 "WHERE name1 = ? OR rtrim(name1, ' ') = ?"));
    query.addBindValue(name);
    query.addBindValue(name);
    query.exec();
    return query;
}

QSqlQuery massTimes(const QSqlDatabase &db, const QString &orgNum)
{
    return run(db, QStringLiteral("SELECT orgnum, mtime, weekcode, mday, mgubun, content "
                                  "FROM orgmissa WHERE orgnum = ? order by mtime asc"),
               orgNum);
}

QSqlQuery holyPlace(const QSqlDatabase &db, const QString &name)
{
    return run(db, QStringLiteral("SELECT orgnum, name1, addr1, addr2, addr3, phone, fax, "
                                  "homepage, org1, visit, purpose, gyoguname, firstpict, "
                                  "visitpict FROM shrine WHERE name1 = ?"),
               name);
}

}
