#ifndef VIEWRULES_H
#define VIEWRULES_H

#include <QList>

// Rules of the window's view commands that need no window.
namespace ViewRules {

// The main tabs (0 Daily Mass, 1 Bible, 2 Hymn, 3 Parish) whose text browser one
// zoom step acts on: all four when they keep the same size, else the current one
// (none when the current index is outside the four tabs).
QList<int> zoomTabs(bool sameFontSize, int currentTab);

}

#endif // VIEWRULES_H
