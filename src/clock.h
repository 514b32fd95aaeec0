#ifndef CLOCK_H
#define CLOCK_H

#include <QDate>
#include <QDateTime>

// The program's idea of "now"; tests may fix it.
namespace Clock {

QDateTime now();
QDate today();
void setNow(const QDateTime &fixed);
void reset();

}

#endif
