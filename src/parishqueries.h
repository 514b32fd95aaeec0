#ifndef PARISHQUERIES_H
#define PARISHQUERIES_H

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// The statements that read the directory database; every value is bound.
namespace ParishQueries {

// Every column of the parish rows named exactly so, in table order.
QSqlQuery parishes(const QSqlDatabase &db, const QString &name);

// OrgNum, visit, purpose, saint and gyoguname of the organisations of a name, in table
// order; a stored name padded with trailing blanks counts as the name.
QSqlQuery organisations(const QSqlDatabase &db, const QString &name);

// orgnum, mtime, weekcode, mday, mgubun, content of an organisation's Masses, by time.
QSqlQuery massTimes(const QSqlDatabase &db, const QString &orgNum);

// orgnum, name1, addr1, addr2, addr3, phone, fax, homepage, org1, visit, purpose,
// gyoguname, firstpict, visitpict of the holy place named exactly so.
QSqlQuery holyPlace(const QSqlDatabase &db, const QString &name);

}

#endif // PARISHQUERIES_H
