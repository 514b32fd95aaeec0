/*
 * Searches a two-level tree, checking each group's own label before its children's labels.
 */
#include "directorysearch.h"

#include <QTreeWidget>

namespace DirectorySearch {

QTreeWidgetItem *firstHit(const QTreeWidget *tree, const QString &text)
{
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = tree->topLevelItem(g);
        if (group->text(0).contains(text))
            return group;
        for (int c = 0; c < group->childCount(); ++c) {
            if (group->child(c)->text(0).contains(text))
                return group->child(c);
        }
    }
    return nullptr;
}

}
