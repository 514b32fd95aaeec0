/*
 * Turns a benchmark's run times in milliseconds into median, mean and worst, and prints them
 * against a budget.
 */
#include "benchreport.h"

#include <algorithm>
#include <cstdio>

Summary summarise(QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    Summary s;
    // For an even count this takes the upper middle value: with four times it takes index 2.
    s.median = ms.at(ms.size() / 2);
    s.worst = ms.last();
    for (double m : ms)
        s.mean += m;
    s.mean /= ms.size();
    return s;
}

void report(const char *what, const Summary &s, double budget)
{
    std::printf("%-44s median %7.2f ms  mean %7.2f ms  worst %7.2f ms  budget %5.0f ms  %s\n",
                what, s.median, s.mean, s.worst, budget, s.worst < budget ? "ok" : "OVER");
}
