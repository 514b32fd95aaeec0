#ifndef DIRECTORYSEARCH_H
#define DIRECTORYSEARCH_H

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace DirectorySearch {

// The first item of a two-level tree whose label contains the text (case-sensitive),
// each top-level item tested before its children; null when none does.
QTreeWidgetItem *firstHit(const QTreeWidget *tree, const QString &text);

}

#endif // DIRECTORYSEARCH_H
