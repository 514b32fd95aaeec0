#ifndef BENCHREPORT_H
#define BENCHREPORT_H

#include <QList>

// Prints one benchmark figure: the median, mean and worst of its runs (ms) beside its
// budget, and "ok" when even the worst run is within it.
void reportTimes(const char *what, QList<double> ms, double budget);

#endif
