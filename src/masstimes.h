#ifndef MASSTIMES_H
#define MASSTIMES_H

#include <QList>
#include <QString>

// One regular Mass of an organisation: its start time as stored and its weekday code
// (1 Sunday .. 7 Saturday; anything else names no weekday).
struct MassTime {
    QString time;
    int weekcode = 0;
};

namespace MassTimes {

// The "■ 미사정보" block listing the Masses day by day, in the order given; empty when
// no Mass names a weekday.
QString block(const QList<MassTime> &masses);

// A stored directions text with a line break (and an indent for ♣, ※ and "[")
// before each of its section markers.
QString directions(const QString &visit);

}

#endif // MASSTIMES_H
