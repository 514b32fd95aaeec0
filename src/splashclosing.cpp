#include "splashclosing.h"

#include <QEvent>
#include <QPointer>
#include <QSplashScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the window, then its native window once there is one, for the first expose.
class SplashCloser : public QObject
{
public:
    SplashCloser(QSplashScreen *splash, QWidget *window)
        : QObject(splash)
        , m_splash(splash)
        , m_window(window)
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, splash, &QWidget::close);
        // A window shown already (a restored maximised state) may be exposed already.
        watchNativeWindow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show)
            watchNativeWindow();
        else if (event->type() == QEvent::Expose && m_window && watched == m_window->windowHandle())
            closeIfExposed();
        return false;
    }

private:
    void watchNativeWindow()
    {
        if (QWindow *handle = m_window->windowHandle()) {
            handle->installEventFilter(this);
            closeIfExposed();
        }
    }

    void closeIfExposed()
    {
        if (m_window->windowHandle()->isExposed())
            m_splash->close();
    }

    QSplashScreen *m_splash;
    QPointer<QWidget> m_window;
};

} // namespace

void closeSplashWhenShown(QSplashScreen *splash, QWidget *window)
{
    new SplashCloser(splash, window);
}
