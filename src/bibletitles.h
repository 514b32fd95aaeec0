#ifndef BIBLETITLES_H
#define BIBLETITLES_H

#include <QString>

// Keys of the Bible database derived from the labels of the book trees.
namespace BibleTitles {

// The database title (column bbl_chptTtl) of a book label, by ordered rules.
QString titleKey(const QString &bookLabel);

// The chapter number as decimal text: the chapter label without the book label,
// "제", "장" and blanks.
QString chapterNumber(const QString &chapterLabel, const QString &bookLabel);

}

#endif // BIBLETITLES_H
