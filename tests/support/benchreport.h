#ifndef BENCHREPORT_H
#define BENCHREPORT_H

#include <QList>

// Figures of the benchmark programs under bench/.
struct Summary {
    double median = 0;
    double worst = 0;
    double mean = 0;
};

Summary summarise(QList<double> ms);
// One line: the figures beside the budget, "ok" when the worst is within it.
void report(const char *what, const Summary &s, double budget);

#endif
