/*
 * Builds the documents a local HttpServer serves for the Mass service: an RDF list with one item
 * per day, and a day page whose title is EUC-KR and whose content is UTF-8. The title and link
 * helpers are shared by the list and by tests checking what the program shows, and readMassList
 * runs the program's list reader over bytes handed over in pieces.
 */
#include "missafixtures.h"

#include "clock.h"
#include "missalist.h"
#include "serviceaddresses.h"

#include <QTextCodec>

namespace MissaFixtures {

namespace {

// Indexed by QDate::dayOfWeek() - 1, which runs from 1 for Monday to 7 for Sunday, so entry 0 is
// Monday's.
const char16_t *const weekdays[] = { u"월요일", u"화요일", u"수요일", u"목요일",
                                     u"금요일", u"토요일", u"일요일" };

QString iso(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

}

QString listTitle(const QDate &date)
{
    // The number is the date's ISO week number.
    return QStringLiteral("연중 제%1주간 %2")
        .arg(QString::number(date.weekNumber()), QString::fromUtf16(weekdays[date.dayOfWeek() - 1]));
}

QString link(const QDate &date)
{
    return QStringLiteral("iPhoneMissaView.asp?goMonth=%1&gubun=1").arg(iso(date));
}

QByteArray massList(const QDate &first, const QDate &last)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"\n"
        "         xmlns:rss=\"http://purl.org/rss/1.0/\">\n"
        "  <channel>\n"
        "    <title>매일미사</title>\n"
        "    <description>날마다 미사의 독서와 복음</description>\n"
        "  </channel>\n");
    // Both ends are included: three days either side of a date give seven items.
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        xml += QStringLiteral(
                   "  <item rss:about=\"%1\">\n"
                   "    <title>%2</title>\n"
                   "    <link>%1</link>\n"
                   "    <description>%3년%4월 %5일 %6</description>\n"
                   "  </item>\n")
                   .arg(link(date).toHtmlEscaped(), listTitle(date),
                        QString::number(date.year()), QString::number(date.month()),
                        QString::number(date.day()),
                        QString::fromUtf16(weekdays[date.dayOfWeek() - 1]));
    }
    xml += QStringLiteral("</rdf:RDF>\n");
    return xml.toUtf8();
}

QString pageTitle(const QDate &date)
{
    return QStringLiteral("%1월 %2일 매일미사")
        .arg(QString::number(date.month()), QString::number(date.day()));
}

QString pageContentHtml(const QDate &date)
{
    return QStringLiteral("<font color=black size=4><b>제1독서</b></font><br>"
                          "&lt;%1&gt;의 말씀입니다.<br>"
                          "주님께서 이렇게 말씀하셨다.<br>"
                          "<p>덧붙임 %2일</p>")
        .arg(QStringLiteral("이사야서"), QString::number(date.day()));
}

QByteArray dayPage(const QDate &date, int fillerLines)
{
    // The title and summary go through this codec, while the content below is appended as UTF-8
    // under the same euc-kr declaration.
    QTextCodec *eucKr = QTextCodec::codecForName("EUC-KR");
    QByteArray page = "<?xml version=\"1.0\" encoding=\"euc-kr\"?>\n<rss>\n<item>\n"
                      "<title><![CDATA[" + eucKr->fromUnicode(pageTitle(date)) + "]]></title>\n"
                      "<description><![CDATA[" + eucKr->fromUnicode(QStringLiteral("요약"))
        + "]]></description>\n";
    QString content = QStringLiteral("<content><![CDATA[$%제1독서%$^{이사야서}의 말씀입니다.^\n"
                                     "주님께서 이렇게 말씀하셨다.^\n");
    // Filler lines are numbered from 1 and only lengthen the content.
    for (int i = 0; i < fillerLines; ++i)
        content += QStringLiteral("$%") + QString::number(i + 1)
            + QStringLiteral("%$ 주님은 나의 목자, 아쉬울 것 없어라. {시편}^\n");
    content += QStringLiteral("<br><br><br>]]></content>\n<p>덧붙임 %1일</p>\n")
                   .arg(QString::number(date.day()));
    page += content.toUtf8();
    page += "<pubDate>" + iso(date).toLatin1() + "</pubDate>\n<p>drop</p>\n</item>\n</rss>\n";
    return page;
}

void serveDailyMass(HttpServer &server)
{
    const QDate today = Clock::today();
    // The view route has no query, so a request for any day falls back to it and gets today's
    // page.
    server.setRoute(QStringLiteral("/missa/iPhoneMissaList.asp"),
                    massList(today.addDays(-3), today.addDays(3)));
    server.setRoute(QStringLiteral("/missa/iPhoneMissaView.asp"), dayPage(today));
}

QStringList readMassList(const QList<QByteArray> &pieces, bool *ok)
{
    QXmlStreamReader reader;
    QString element, title, link, description, heldSpace;
    bool inText = false;
    // Every piece goes to the same reader and is read with the same state, so reading carries on
    // where the previous piece stopped; the first failing piece ends the loop.
    const MissaList::ReadState state { element, title, link, description, inText, heldSpace };
    QStringList items;
    bool read = true;
    for (const QByteArray &piece : pieces) {
        reader.addData(piece);
        read = MissaList::read(reader, state, [&items](const MissaList::Item &item) {
            items.append(item.title + u'|' + item.link + u'|' + item.description);
        });
        if (!read)
            break;
    }
    // ok is written only when a pointer is given.
    if (ok)
        *ok = read;
    return items;
}

}

ServedEnvironment::ServedEnvironment()
{
    MissaFixtures::serveDailyMass(server);
    // The environment member is already built here; the service origin then points at the local
    // server.
    ServiceAddresses::setServiceOrigin(server.origin());
}
