/*
 * Turns jxsaint records into SaintRow values and the text of the saints list, and builds the three
 * queries. Each query is run before it is returned, and the caller reads its rows. A list entry is
 * a status line, or for a search the feast day and status, followed by a names line and a
 * years-and-region line from lowerLines.
 */
#include "saintlist.h"

#include <QSqlRecord>
#include <QVariant>

namespace SaintList {

namespace {

QString lowerLines(const SaintRow &saint)
{
    // A saint with no years gets a fixed placeholder word in their place.
    const QString years = saint.years.isEmpty() ? QStringLiteral("연대미상") : saint.years;
    // The two lower lines are each indented by three blanks.
    return QStringLiteral("\n   ") + names(saint) + QStringLiteral("\n   ") + years + u' '
            + saint.region;
}

QSqlQuery run(const QSqlDatabase &db, const QString &statement)
{
    // The result of exec is not checked; the query is returned either way.
    QSqlQuery query(db);
    query.exec(statement);
    return query;
}

}

SaintRow row(const QSqlRecord &record)
{
    // A column past the end of the record gives an invalid value and so an empty string.
    auto text = [&record](int column) { return record.value(column).toString(); };
    return { text(0), text(1), text(2), text(3), text(4), text(5),
             text(6), text(7), text(8), text(9), text(10), text(11) };
}

QString kindWord(const QString &code)
{
    static const QString words[] = { QStringLiteral("성"), QStringLiteral("성녀"),
                                     QStringLiteral("복자"), QStringLiteral("복녀"),
                                     QStringLiteral("천사"), QStringLiteral("기타") };
    for (int i = 0; i < 6; ++i) {
        // The code is compared as decimal text: "1" gives the first word, while "01" or " 1" gives
        // an empty string.
        if (code == QString::number(i + 1))
            return words[i];
    }
    return QString();
}

QString names(const SaintRow &saint)
{
    QString text = kindWord(saint.kind) + u' ' + saint.name;
    if (!saint.secondName.isEmpty())
        text += QStringLiteral(" (") + saint.secondName + u')';
    return text;
}

QString statusText(const SaintRow &saint)
{
    // Empty parts still keep their blanks: "a", "", "c" gives "a  c".
    return QStringLiteral("%1 %2 %3").arg(saint.status1, saint.status2, saint.status3);
}

QString entry(const SaintRow &saint)
{
    return QStringLiteral("○ ") + statusText(saint) + lowerLines(saint);
}

QString searchEntry(const SaintRow &saint)
{
    return QStringLiteral("○ %1월 %2일  ").arg(saint.month, saint.day) + statusText(saint)
            + lowerLines(saint);
}

QString title()
{
    return QStringLiteral("오늘의 성인");
}

QString searchTitle(const QString &name)
{
    return u'\'' + name + QStringLiteral("'으로 검색된 성인");
}

QSqlQuery dayQuery(const QSqlDatabase &db, int month, int day)
{
    QSqlQuery query(db);
    // Month and day are bound values, not spliced into the statement.
    query.prepare(QStringLiteral("SELECT * FROM jxsaint where galadaym = ? and galadayd = ?"));
    query.addBindValue(QString::number(month));
    query.addBindValue(QString::number(day));
    query.exec();
    return query;
}

QSqlQuery allQuery(const QSqlDatabase &db)
{
    return run(db, QStringLiteral("SELECT * FROM jxsaint ORDER by galadaym, galadayd"));
}

QSqlQuery sameNameQuery(const QSqlDatabase &db)
{
    return run(db, QStringLiteral("SELECT * FROM jxsaintsame"));
}

}
