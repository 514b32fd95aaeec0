// Times the Parish tab in the real window, offscreen: a click on every parish and on every
// holy place, each to its page laid out and painted.
// Run build/bench/bench_parish.

#include "benchreport.h"
#include "missafixtures.h"
#include "velmorin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>

#include <cstdio>

namespace {

// Selects every item without children, timing each selection to the painted page.
QList<double> clickLeaves(QTreeWidget *tree, QTextBrowser *page)
{
    QList<double> times;
    QElapsedTimer timer;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = tree->topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c) {
            timer.start();
            tree->setCurrentItem(group->child(c));
            page->viewport()->grab();
            times.append(timer.nsecsElapsed() / 1e6);
            QCoreApplication::processEvents();
        }
    }
    return times;
}

}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ServedEnvironment served;

    Velmorin window;
    window.resize(1100, 700);
    window.show();
    window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(3);
    auto *page = window.findChild<QTextBrowser *>(QStringLiteral("textBrowserParish"));
    // The tab is on screen before the first click, as it is for the user.
    window.grab();

    const QList<double> parishTimes =
        clickLeaves(window.findChild<QTreeWidget *>(QStringLiteral("treeWidgetParishSearch")), page);
    std::printf("%lld parishes clicked\n", static_cast<long long>(parishTimes.size()));
    report("parish click to painted page", summarise(parishTimes), 20);

    const QList<double> holyTimes =
        clickLeaves(window.findChild<QTreeWidget *>(QStringLiteral("treeWidgetHolyGround")), page);
    std::printf("%lld holy places clicked\n", static_cast<long long>(holyTimes.size()));
    report("holy-place click to painted page", summarise(holyTimes), 20);
    return 0;
}
