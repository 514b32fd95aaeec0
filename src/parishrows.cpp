/*
 * Picks the directory rows for a tree item by diocese.
 */
#include "parishrows.h"

namespace ParishRows {

QString parishName(const QString &label)
{
    QString name = label;
    return name.remove(QStringLiteral(" 본당"));
}

int parishRow(const QStringList &dioceses, const QString &diocese)
{
    return dioceses.lastIndexOf(diocese);
}

int organisationRow(const QStringList &organisationDioceses, const QString &diocese,
                    int parishPosition)
{
    // Dioceses ["A", "B"] with "B" give row 1; ["A", "A"] with "A" fall back to the parish
    // position, and an out-of-range position gives -1.
    if (organisationDioceses.count(diocese) == 1)
        return organisationDioceses.indexOf(diocese);
    if (parishPosition >= 0 && parishPosition < organisationDioceses.size())
        return parishPosition;
    return -1;
}

}
