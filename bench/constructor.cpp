// Times the main window's constructor (the whole start-up) with the Mass list
// answered by a local server, and reports the resident memory afterwards.
// bench_startup times what a user waits, from process start to the visible window.
#include "missafixtures.h"
#include "velmorin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>

namespace {

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ServedEnvironment served;

    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 10;
    QList<double> times;
    qint64 resident = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        Velmorin window;
        times.append(timer.nsecsElapsed() / 1e6);
        resident = residentKiB();
    }
    std::sort(times.begin(), times.end());

    QTextStream out(stdout);
    out << "constructor, " << runs << " runs: min " << times.first() << " ms, median "
        << times.at(times.size() / 2) << " ms, max " << times.last() << " ms (budget 500 ms)\n";
    out << "resident memory after start-up: " << resident / 1024 << " MB (budget 150 MB)\n";
    return 0;
}
