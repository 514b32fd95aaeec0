#ifndef BIBLEPAGE_H
#define BIBLEPAGE_H

#include <QList>
#include <QString>
#include <QStringList>

// One row of table bible as a chapter page uses it.
struct BibleRow {
    QString verse;    // bbl_verses: the verse label, or on a heading the label it precedes
    QString content;  // bbl_content
    int kind = 0;     // gubun: 5 verse, 3 heading; other kinds are not shown
};

namespace BiblePage {

enum Kind { Heading = 3, Verse = 5 };

// The HTML fragments of a chapter page, in page order: each heading stands
// directly before the first verse that carries its label (or, when no verse
// does, before the first verse whose number is not lower, else at the end).
QStringList fragments(const QList<BibleRow> &rows);

}

#endif // BIBLEPAGE_H
