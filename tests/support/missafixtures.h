#ifndef MISSAFIXTURES_H
#define MISSAFIXTURES_H

#include "httpserver.h"
#include "testenvironment.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// Documents in the service's formats for the Daily Mass tab.
namespace MissaFixtures {

// The day's title in the Mass list.
QString listTitle(const QDate &date);
// The link of a day's entry, relative to "/missa/".
QString link(const QDate &date);
// The Mass list (the "rss:" prefix declared) with one item per day from first to last.
QByteArray massList(const QDate &first, const QDate &last);

// The title line's text of a day page.
QString pageTitle(const QDate &date);
// The content lines of a day page as shown, in order, joined without separators.
QString pageContentHtml(const QDate &date);
// A day page: an EUC-KR title line and a UTF-8 content block with every marker;
// fillerLines more content lines make it longer.
QByteArray dayPage(const QDate &date, int fillerLines = 0);

// Answers the Daily Mass requests of a starting window: the list of the days around
// today, and today's day page for any date.
void serveDailyMass(HttpServer &server);

// Reads a Mass list handed over in the given pieces, each item as "title|link|description";
// ok tells whether the reader went through without an error.
QStringList readMassList(const QList<QByteArray> &pieces, bool *ok = nullptr);

}

// An isolated environment whose web service is a local server that answers the Daily Mass
// requests of a starting window.
struct ServedEnvironment
{
    ServedEnvironment();

    IsolatedEnvironment environment;
    HttpServer server;
};

#endif
