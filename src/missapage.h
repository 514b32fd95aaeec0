#ifndef MISSAPAGE_H
#define MISSAPAGE_H

#include <QByteArray>
#include <QList>

// A day's Mass page: the service's document read line by line into HTML.
namespace MissaPage {

// "^" line break, "{" and "}" less-than and greater-than shown as text, "$%" and "%$"
// around emphasised text.
QByteArray replaceMarkers(QByteArray line);

struct Line {
    enum Kind { Title, Content, Dropped };
    Kind kind = Dropped;
    QByteArray text;  // Title: the title's EUC-KR bytes; Content: the HTML to append
};

// One line of the document, markers not yet replaced; inContent carries the content
// block from line to line.
Line readLine(const QByteArray &line, bool &inContent);

// Appends a received block to partial and takes the lines it completes, without their
// line feeds; a line cut at the block's end stays in partial until its line feed arrives.
QList<QByteArray> takeLines(QByteArray &partial, const QByteArray &block);

}

#endif // MISSAPAGE_H
