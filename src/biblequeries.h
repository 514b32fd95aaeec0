#ifndef BIBLEQUERIES_H
#define BIBLEQUERIES_H

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// The statements that read table bible; every value is bound.
namespace BibleQueries {

// The rows of one chapter in stored order: title, chapter, verse label, content, kind.
QSqlQuery chapter(const QSqlDatabase &db, const QString &title, const QString &chapter);

// The rows whose content contains the word: content, title, chapter, verse label,
// kind, ordered by title, chapter and verse label. "%", "_" and "\" match themselves.
QSqlQuery wordSearch(const QSqlDatabase &db, const QString &word);

// The LIKE pattern of a word, with "\" as the escape character.
QString containsPattern(const QString &word);

}

#endif // BIBLEQUERIES_H
