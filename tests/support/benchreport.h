#ifndef BENCHREPORT_H
#define BENCHREPORT_H

#include <QList>

// The figures of one timed step over several runs, in milliseconds.
struct BenchSummary {
    double median = 0;
    double worst = 0;
    double mean = 0;
};

BenchSummary summarise(QList<double> ms);
// One line: the figures beside the budget, and whether the worst run kept it.
void report(const char *what, const BenchSummary &s, double budget);

#endif
