/*
 * Supplies the hymn list's hidden rows and its text search. Hidden rows come from a fixed table of
 * one-based hymn numbers, so hymn 3 becomes row 2. search scans the model's columns left to right
 * and returns every match in the first column that has one, without regard to hidden rows.
 */
#include "hymnlist.h"

#include <QAbstractItemModel>

namespace HymnList {

QList<int> hiddenRows()
{
    static const int numbers[] = { 3,   7,   8,   9,   42,  43,  45,  53,  60,  76,  120,
                                   126, 140, 162, 181, 206, 207, 214, 267, 268, 353, 354,
                                   355, 356, 357, 358, 359, 360, 361, 362, 366, 367, 368,
                                   369, 374, 375, 381, 382, 383, 384, 386, 388, 470, 475 };
    QList<int> rows;
    for (int number : numbers)
        rows.append(number - 1);
    return rows;
}

QList<QModelIndex> search(const QAbstractItemModel *model, const QString &text)
{
    if (text.isEmpty() || model->rowCount() == 0)
        return {};
    for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndexList hits = model->match(model->index(0, column), Qt::DisplayRole, text,
                                                  -1, Qt::MatchContains);
        if (!hits.isEmpty())
            return hits;
    }
    return {};
}

}
