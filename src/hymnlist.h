#ifndef HYMNLIST_H
#define HYMNLIST_H

#include <QList>
#include <QModelIndex>
#include <QString>

class QAbstractItemModel;

// The hymn list over the rows of table gospel (hymn n at row n - 1).
namespace HymnList {

// The rows the list hides; they stay in the model and are still found.
QList<int> hiddenRows();

// The rows, in order, whose value in the first column (0, 1, 2, ...) that holds the text
// anywhere, in any letter case, holds it; later columns are not searched.
QList<QModelIndex> search(const QAbstractItemModel *model, const QString &text);

}

#endif // HYMNLIST_H
