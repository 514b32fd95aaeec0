/*
 * Chooses which main tabs a zoom step acts on, without needing the window.
 */
#include "viewrules.h"

namespace ViewRules {

QList<int> zoomTabs(bool sameFontSize, int currentTab)
{
    if (sameFontSize)
        return {0, 1, 2, 3};
    if (currentTab < 0 || currentTab > 3)
        return {};
    return {currentTab};
}

}
