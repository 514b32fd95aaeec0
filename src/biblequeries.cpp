/*
 * Prepares the statements that read table bible, binds every value and returns the executed
 * QSqlQuery for the caller to step through. containsPattern escapes a search word into the LIKE
 * pattern that wordSearch binds.
 */
#include "biblequeries.h"

#include <QVariant>

namespace BibleQueries {

QSqlQuery chapter(const QSqlDatabase &db, const QString &title, const QString &chapter)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "SELECT bbl_chptTtl, bbl_chptNum, bbl_verses, bbl_content, gubun FROM bible "
        "WHERE bbl_chptTtl=? and bbl_chptNum=?"));
    query.addBindValue(title);
    // The chapter is bound as an integer, and chapter text that is not a number becomes 0.
    query.addBindValue(chapter.toInt());
    // Success is not checked here; the caller reads it from the returned query.
    query.exec();
    return query;
}

QSqlQuery wordSearch(const QSqlDatabase &db, const QString &word)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "SELECT bbl_content, bbl_chptTtl, bbl_chptNum, bbl_verses, gubun FROM bible "
        "WHERE bbl_content LIKE ? ESCAPE '\\' "
        "ORDER BY bbl_chptTtl, bbl_chptNum, bbl_verses"));
    query.addBindValue(containsPattern(word));
    query.exec();
    return query;
}

QString containsPattern(const QString &word)
{
    QString escaped;
    escaped.reserve(word.size() + 2);
    for (const QChar c : word) {
        // Each wildcard and the escape character itself gets a backslash before it, so "50%_a"
        // becomes the pattern "%50\%\_a%".
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return u'%' + escaped + u'%';
}

}
