/*
 * Reads the Mass list document in pieces and shapes its entries' texts. read routes each text
 * token into the title, link or description named by the last started element. Because ReadState
 * refers to the caller's strings, an item cut between received blocks continues on the next call.
 * At each item end tag the callback gets the three fields, which are then cleared.
 */
#include "missalist.h"

#include <QStringList>

namespace MissaList {

namespace {

bool onlySpace(QStringView text)
{
    for (QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

// The members are references, so a const ReadState still hands out writable fields; any other
// element takes no text.
QString *field(const ReadState &state)
{
    if (state.element == QLatin1String("title"))
        return &state.title;
    if (state.element == QLatin1String("link"))
        return &state.link;
    if (state.element == QLatin1String("description"))
        return &state.description;
    return nullptr;
}

void endText(const ReadState &state)
{
    state.inText = false;
    state.heldSpace.clear();
}

// Text pieces that follow each other in one element make one text; a piece of white
// space alone counts only between two pieces of text.
void addText(const ReadState &state, QStringView text)
{
    QString *target = field(state);
    if (!target)
        return;
    if (onlySpace(text)) {
        if (state.inText)
            state.heldSpace += text;
        return;
    }
    // Within one element held blanks join in before the next piece, so "A", " ", "B" give "A B";
    // the first piece replaces the field, so a second element of the same name overwrites it.
    if (state.inText)
        *target += state.heldSpace + text.toString();
    else
        *target = text.toString();
    state.inText = true;
    state.heldSpace.clear();
}

}

bool read(QXmlStreamReader &reader, ReadState state,
          const std::function<void(const Item &)> &itemEnded)
{
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Text never runs across a start tag, so a parent's text before and after a child
            // stays apart.
            endText(state);
            if (reader.name() == QLatin1String("item")) {
                state.link.clear();
                for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                    if (attribute.qualifiedName() == QLatin1String("rss:about"))
                        state.link = attribute.value().toString();
                }
            }
            state.element = reader.name().toString();
            break;
        case QXmlStreamReader::EndElement:
            endText(state);
            if (reader.name() == QLatin1String("item")) {
                itemEnded({ state.title, state.link, state.description });
                state.title.clear();
                state.link.clear();
                state.description.clear();
            }
            break;
        case QXmlStreamReader::Characters:
            addText(state, reader.text());
            break;
        default:
            break;
        }
    }
    // Running out of data is not a failure: the caller can add data and call again, and the
    // referenced state carries the unfinished item.
    return !reader.hasError() || reader.error() == QXmlStreamReader::PrematureEndOfDocumentError;
}

QString editedDescription(QString description)
{
    // Short texts are padded to five characters first, so "abc" becomes "abc" plus three blanks
    // and "abcdefg" becomes "abcde fg".
    if (description.size() < 5)
        description = description.leftJustified(5, u' ');
    description.insert(5, u' ');
    for (const char16_t *weekday : { u"월요일", u"화요일", u"수요일", u"목요일", u"금요일",
                                     u"토요일", u"일요일" })
        description.remove(QString::fromUtf16(weekday));
    return description;
}

QString entryText(const QString &editedDescription, const QString &title)
{
    return QStringLiteral("○ ") + editedDescription + QStringLiteral("\n   ") + title;
}

QString dateText(const QDate &date)
{
    return QStringLiteral("%1년 %2월 %3일")
        .arg(QString::number(date.year()), QString::number(date.month()),
             QString::number(date.day()));
}

QDate linkDate(const QString &link)
{
    // Stays an invalid QDate when no goMonth part parses.
    QDate found;
    for (const QString &part : link.split(u'&')) {
        if (!part.contains(QLatin1String("goMonth")))
            continue;
        const QStringList pieces = part.split(u'=');
        if (pieces.size() < 2)
            continue;
        const QDate date = QDate::fromString(pieces.at(1), QStringLiteral("yyyy-MM-dd"));
        if (date.isValid())
            found = date;
    }
    return found;
}

}
