/*
 * Turns the day page's document into HTML line by line. takeLines cuts received blocks into whole
 * lines and keeps the unfinished tail in partial. Each line then goes to readLine, whose inContent
 * flag keeps content lines flowing from a content start tag until a pubDate line.
 */
#include "missapage.h"

namespace MissaPage {

QByteArray replaceMarkers(QByteArray line)
{
    return line.replace("^", "<br>")
        .replace("{", "&lt;")
        .replace("}", "&gt;")
        .replace("$%", "<font color=black size=4><b>")
        .replace("%$", "</b></font>");
}

Line readLine(const QByteArray &rawLine, bool &inContent)
{
    // Markers are replaced first, so a content end written as "^^^]]></content>" matches the
    // removal below.
    QByteArray line = replaceMarkers(rawLine);
    if (line.contains("<title>")) {
        line.replace("<title><![CDATA[", "").replace("]]></title>", "");
        return { Line::Title, line };
    }
    if (line.contains("<description>"))
        return {};
    if (line.contains("<pubDate>")) {
        inContent = false;
        return {};
    }
    if (line.contains("<content>") || inContent) {
        line.replace("<content><![CDATA[", "").replace("<br><br><br>]]></content>", "");
        inContent = true;
        return { Line::Content, line };
    }
    return {};
}

QList<QByteArray> takeLines(QByteArray &partial, const QByteArray &block)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype feed = block.indexOf('\n'); feed >= 0; feed = block.indexOf('\n', start)) {
        lines.append(partial + block.mid(start, feed - start));
        partial.clear();
        start = feed + 1;
    }
    partial += block.mid(start);
    return lines;
}

}
