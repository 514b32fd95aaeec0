#ifndef PARISHROWS_H
#define PARISHROWS_H

#include <QString>
#include <QStringList>

// Which loaded directory rows belong to a parish item of the tree.
namespace ParishRows {

// The parish name of an item label: the label without every " 본당".
QString parishName(const QString &label);

// The parish row among the rows of one name: the last whose diocese is the item's
// diocese; -1 when none is.
int parishRow(const QStringList &dioceses, const QString &diocese);

// The organisation row of a parish among the organisations of its name (in table
// order, with their dioceses): the only one of the parish's diocese; otherwise the one
// at the parish row's position among the parishes of that name; -1 when there is none.
int organisationRow(const QStringList &organisationDioceses, const QString &diocese,
                    int parishPosition);

}

#endif // PARISHROWS_H
