#ifndef BIBLEBOOKS_H
#define BIBLEBOOKS_H

#include <QString>

// Where a book of the Bible database stands in the eight book trees.
struct BiblePosition {
    int testament = -1;  // tab of tabWidgetBible: 0 Old, 1 New Testament
    int page = -1;       // page of that testament's tool box, 0 to 3
    int bookRow = -1;    // top-level row in the page's tree

    bool isValid() const { return testament >= 0; }
};

namespace BibleBooks {

// The position of a database title (bbl_chptTtl); invalid when no book has it.
BiblePosition position(const QString &title);

}

#endif // BIBLEBOOKS_H
