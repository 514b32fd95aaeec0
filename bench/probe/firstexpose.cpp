// Linked with the program's own main into the start-up probe that bench_startup runs:
// prints the milliseconds from the process's static initialisation (just before main) to
// the main window's first expose, then ends the event loop.
#include "serviceaddresses.h"
#include "velmorin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWindow>
#include <cstdio>

namespace {

// Started during static initialisation.
struct ProcessTimer
{
    ProcessTimer() { timer.start(); }
    QElapsedTimer timer;
};
const ProcessTimer processTimer;

class FirstExposeProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && isMainWindow(watched)
            && static_cast<QWindow *>(watched)->isExposed()) {
            std::printf("%.3f\n", processTimer.timer.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    static bool isMainWindow(QObject *watched)
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<Velmorin *>(widget) && widget->windowHandle() == watched)
                return true;
        }
        return false;
    }
};

// Runs inside the application object's constructor, before main goes on.
void installProbe()
{
    const QByteArray origin = qgetenv("VELMORIN_PROBE_SERVICE_ORIGIN");
    if (!origin.isEmpty())
        ServiceAddresses::setServiceOrigin(QUrl(QString::fromLatin1(origin)));
    QCoreApplication::instance()->installEventFilter(
        new FirstExposeProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
