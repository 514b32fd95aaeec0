// Times the Hymn tab in the real window, offscreen: loading the hymn list as the start-up
// does, and a search whose hits are every row, to the first hit shown.
// Run build/bench/bench_hymn.

#include "benchreport.h"
#include "missafixtures.h"
#include "velmorin.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ServedEnvironment served;

    Velmorin window;
    auto *list = window.findChild<QTableView *>(QStringLiteral("tableViewHymn"));
    QElapsedTimer timer;
    const int runs = 20;

    QList<double> loadTimes;
    for (int run = 0; run < runs; ++run) {
        timer.start();
        window.getHymnList();
        loadTimes.append(timer.nsecsElapsed() / 1e6);
        if (!list->model() || list->model()->rowCount() != 528)
            qFatal("the hymn list did not load");
    }
    report("hymn list loaded", summarise(loadTimes), 20);

    // "가톨릭" is in the book title of every row.
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("lineEditHymnSearch"));
    auto *button = window.findChild<QPushButton *>(QStringLiteral("pushButtonHymnSearch"));
    QList<double> searchTimes;
    for (int run = 0; run < runs; ++run) {
        list->setCurrentIndex(QModelIndex());
        field->setText(QString());
        field->setText(QStringLiteral("가톨릭"));
        timer.start();
        button->click();
        searchTimes.append(timer.nsecsElapsed() / 1e6);
        if (list->currentIndex().row() != 0)
            qFatal("the search did not show its first hit");
    }
    report("search hitting every row, to first hit shown", summarise(searchTimes), 20);
    return 0;
}
