#ifndef SAINTLIST_H
#define SAINTLIST_H

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

class QSqlRecord;

// One row of table jxsaint, every column read as text.
struct SaintRow {
    QString id;
    QString name;
    QString secondName;
    QString month;
    QString day;
    QString status1;
    QString status2;
    QString status3;
    QString kind;
    QString region;
    QString years;
    QString biography;
};

namespace SaintList {

// The row by column position: id, name, second name, month, day, three status parts,
// kind code, region, years, biography.
SaintRow row(const QSqlRecord &record);

// "성", "성녀", "복자", "복녀", "천사", "기타" for the codes "1" to "6"; empty otherwise.
QString kindWord(const QString &code);
// The kind word, a blank, the name and, when there is one, the second name in parentheses.
QString names(const SaintRow &saint);
// The three status parts separated by one blank each.
QString statusText(const SaintRow &saint);

// The three lines of a list entry; a search hit's first line also gives the feast day.
QString entry(const SaintRow &saint);
QString searchEntry(const SaintRow &saint);

// Title of the saints page: the day's saints, or the hits of a search.
QString title();
QString searchTitle(const QString &name);

// The saints of one feast day, month and day bound as decimal text.
QSqlQuery dayQuery(const QSqlDatabase &db, int month, int day);
// Every saint in feast order.
QSqlQuery allQuery(const QSqlDatabase &db);
// Every row of table jxsaintsame.
QSqlQuery sameNameQuery(const QSqlDatabase &db);

}

#endif // SAINTLIST_H
