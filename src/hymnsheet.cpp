/*
 * Renders one hymn record as sheet HTML, reading columns by position: 0 number, 1 title, 11
 * lyrics, and 4 to 7 for the four detail lines.
 */
#include "hymnsheet.h"

#include <QSqlRecord>
#include <QVariant>

namespace HymnSheet {

QString html(const QSqlRecord &hymn)
{
    QString lyrics = hymn.value(11).toString();
    // Each "/" becomes a blank line, so "a/b" shows a, an empty line, then b.
    lyrics.replace(u'/', QStringLiteral("<br><br>"));
    // One pass over the template: a value holding "%1" stays as it is.
    return QStringLiteral("<br><span align=left><font color=#1874CD size=4><b>%1. %2</b></font>"
                          "</span><br><br><font size=3 color=#333333>%3</font>"
                          "<font size=3 color=#555555><br>■ 전례 : %4 <br>■ 형식 : %5<br>"
                          "■ 작곡 : %6 <br>■ 작사 : %7</font><br><br>")
        .arg(hymn.value(0).toString(), hymn.value(1).toString(), lyrics,
             hymn.value(4).toString(), hymn.value(5).toString(), hymn.value(6).toString(),
             hymn.value(7).toString());
}

}
