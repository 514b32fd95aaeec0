#ifndef BENCHREPORT_H
#define BENCHREPORT_H

#include <QList>

// Figures of a series of timings, in milliseconds.
struct BenchSummary {
    double median = 0;
    double worst = 0;
    double mean = 0;
};

BenchSummary summarise(QList<double> ms);

// One line: the figures beside the budget, and whether the worst stays within it.
void report(const char *what, const BenchSummary &summary, double budget);

#endif
