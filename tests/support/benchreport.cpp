#include "benchreport.h"

#include <algorithm>
#include <cstdio>

void reportTimes(const char *what, QList<double> ms, double budget)
{
    std::sort(ms.begin(), ms.end());
    double mean = 0;
    for (double m : ms)
        mean += m;
    mean /= ms.size();
    std::printf("%-50s median %7.2f ms  mean %7.2f ms  worst %7.2f ms  budget %5.0f ms  %s\n",
                what, ms.at(ms.size() / 2), mean, ms.last(), budget,
                ms.last() < budget ? "ok" : "OVER");
}
