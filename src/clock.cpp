/*
 * Holds one process-wide fixed time. While that time is valid, now() and today() return it instead
 * of the system clock; reset() turns the fixed time off again.
 */
#include "clock.h"

namespace Clock {

namespace {
QDateTime &fixedNow()
{
    static QDateTime value;
    return value;
}
}

QDateTime now()
{
    return fixedNow().isValid() ? fixedNow() : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setNow(const QDateTime &fixed)
{
    fixedNow() = fixed;
}

void reset()
{
    fixedNow() = QDateTime();
}

}
