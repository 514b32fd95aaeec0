#ifndef MISSALIST_H
#define MISSALIST_H

#include <QDate>
#include <QString>
#include <QXmlStreamReader>

#include <functional>

// The Mass list: the document of the days the service offers, and the texts of its entries.
namespace MissaList {

struct Item {
    QString title;
    QString link;
    QString description;
};

// The item being read, kept from one block of the document to the next.
struct ReadState {
    QString &element;      // local name of the element started last
    QString &title;
    QString &link;
    QString &description;
    bool &inText;          // the last text token belongs to the element started last
    QString &heldSpace;    // white space after that text, kept until more text follows
};

// Reads as far as the reader's data go and calls itemEnded at every item end tag.
// False on an XML error; the end of the data received so far is none.
bool read(QXmlStreamReader &reader, ReadState state,
          const std::function<void(const Item &)> &itemEnded);

// The description with a blank inserted after its fifth character and the weekday words removed.
QString editedDescription(QString description);
// "○ " + edited description + a line feed + three blanks + title.
QString entryText(const QString &editedDescription, const QString &title);
// The date as "yyyy년 M월 d일", the form entries carry.
QString dateText(const QDate &date);
// The date of the link's "goMonth=yyyy-MM-dd" part; the last readable one when there are several.
QDate linkDate(const QString &link);

}

#endif // MISSALIST_H
