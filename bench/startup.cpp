// Times what a user waits at start-up: each run starts the program afresh as a whole process
// (the start-up probe: the program's own main with a probe that reports the main window's
// first expose) and takes the time from the process's start to that expose. The Mass list
// is answered by a local server; home, settings and temporary files are fresh folders.
#include "httpserver.h"
#include "missafixtures.h"
#include "testenvironment.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

namespace {

// One fresh process; the milliseconds it printed, or -1 when it failed.
double timedStart(const QString &probe)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    process.start(probe, {});
    loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    bool ok = false;
    const double ms = process.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? ms : -1;
}

}

int main(int argc, char *argv[])
{
    // On a display (Xvfb too) the window is really mapped; without one, offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    IsolatedEnvironment environment;
    HttpServer server;
    MissaFixtures::serveDailyMass(server);
    qputenv("VELMORIN_PROBE_SERVICE_ORIGIN", server.origin().toString().toLatin1());

    const QString probe = QCoreApplication::applicationDirPath() + "/velmorin_startup_probe";
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 7;
    QList<double> times;
    timedStart(probe); // warm-up: file caches, font cache
    for (int i = 0; i < runs; ++i) {
        const double ms = timedStart(probe);
        if (ms < 0) {
            QTextStream(stderr) << "the start-up probe failed (" << probe << ")\n";
            return 1;
        }
        times.append(ms);
    }
    std::sort(times.begin(), times.end());

    const double median = times.at(times.size() / 2);
    QTextStream out(stdout);
    out << "process start to visible main window, " << runs << " runs: min " << times.first()
        << " ms, median " << median << " ms, max " << times.last() << " ms (budget 400 ms) "
        << (median <= 400 ? "ok" : "OVER") << "\n";
    return 0;
}
