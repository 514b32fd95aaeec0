/*
 * Wraps platform differences: where resources and downloads live, which program opens web
 * addresses, dock menus and native menus. Overrides and observers sit in function-local statics,
 * empty until set. Web addresses are checked before the opener starts, and the opener observer
 * hears only of launches that started; the tray observer hears every message, shown or not.
 */
#include "platform.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace Platform {

namespace {

QString &resourcesOverride()
{
    static QString path;
    return path;
}

QString &openerOverride()
{
    static QString program;
    return program;
}

QString openerProgram()
{
    if (!openerOverride().isEmpty())
        return openerOverride();
#ifdef Q_OS_MACOS
    return QStringLiteral("open");
#else
    return QStringLiteral("xdg-open");
#endif
}

OpenerObserver &openerObserver()
{
    static OpenerObserver observer;
    return observer;
}

TrayMessageObserver &trayObserver()
{
    static TrayMessageObserver observer;
    return observer;
}

bool startOpener(const QStringList &arguments)
{
    // The opener runs detached; on failure the observer is not called.
    if (!QProcess::startDetached(openerProgram(), arguments)) {
        qDebug() << "could not start" << openerProgram();
        return false;
    }
    if (openerObserver())
        openerObserver()(arguments);
    return true;
}

}

QString resourcesPath()
{
    if (!resourcesOverride().isEmpty())
        return resourcesOverride();
    // Fits a macOS bundle, where the binary's directory and Resources are siblings: ".../MacOS"
    // gives ".../Resources".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources");
}

QString downloadPath()
{
    const QString resources = resourcesPath();
    // Falls back to the cache location, created if missing, when the resources directory is not
    // writable.
    if (QFileInfo(resources).isWritable())
        return resources;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(cache);
    return cache;
}

void setResourcesPath(const QString &path)
{
    resourcesOverride() = path;
}

bool isWebAddress(const QString &url)
{
    const QUrl parsed(url);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && !parsed.host().isEmpty()
            && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool openUrl(const QString &url)
{
    if (!isWebAddress(url)) {
        qDebug() << "refused to open" << url;
        return false;
    }
    return startOpener({ url });
}

bool openInMediaPlayer(const QString &url)
{
    if (!isWebAddress(url)) {
        qDebug() << "refused to play" << url;
        return false;
    }
#ifdef Q_OS_MACOS
    // On macOS "-a" names the application that opens the address.
    return startOpener({ QStringLiteral("-a"), QStringLiteral("QuickTime Player"), url });
#else
    return startOpener({ url });
#endif
}

void setOpenerProgram(const QString &program)
{
    openerOverride() = program;
}

void setOpenerObserver(OpenerObserver observer)
{
    openerObserver() = std::move(observer);
}

void setDockMenu(QMenu *menu)
{
#ifdef Q_OS_MACOS
    menu->setAsDockMenu();
#else
    Q_UNUSED(menu);
#endif
}

void requestAttention(QWidget *window, int msecs)
{
    QApplication::alert(window, msecs);
}

void useNativeMenuBar(QMenuBar *menuBar)
{
    // Turns off the hide-icons attribute, so menus show their icons.
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);
    menuBar->setNativeMenuBar(true);
}

void showTrayMessage(QSystemTrayIcon *tray, const QString &title, const QString &message,
                     QSystemTrayIcon::MessageIcon icon, int msecs)
{
    if (trayObserver())
        trayObserver()(title, message);
    // With no tray or no message support, only the observer sees the message.
    if (tray && QSystemTrayIcon::supportsMessages())
        tray->showMessage(title, message, icon, msecs);
}

void setTrayMessageObserver(TrayMessageObserver observer)
{
    trayObserver() = std::move(observer);
}

}
