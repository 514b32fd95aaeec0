#ifndef PLATFORM_H
#define PLATFORM_H

#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>
#include <functional>

class QMenu;
class QMenuBar;
class QWidget;

// What the desktop offers around the program: its Resources folder, the system's
// URL opener and media player, the Dock, the native menu bar and tray balloons.
namespace Platform {

// The executable's folder + "/../Resources".
QString resourcesPath();
// Where downloaded pictures go: the Resources folder, or the per-user cache
// folder when the Resources folder is not writable.
QString downloadPath();
void setResourcesPath(const QString &path);

// True for addresses that may be handed to the system: http and https only.
bool isWebAddress(const QString &url);
// Hands an address to the default browser, detached; false when refused or not started.
bool openUrl(const QString &url);
// Hands a recording's address to the system's media player, detached.
bool openInMediaPlayer(const QString &url);
// The program that stands for the system opener (tests point it at a recorder);
// empty for the system's own.
void setOpenerProgram(const QString &program);
// Told the arguments handed to each opener process once it has started; a launch that
// fails to start is not reported.
using OpenerObserver = std::function<void(const QStringList &arguments)>;
void setOpenerObserver(OpenerObserver observer);

void setDockMenu(QMenu *menu);
void requestAttention(QWidget *window, int msecs = 0);
void useNativeMenuBar(QMenuBar *menuBar);

// Every tray balloon goes through here.
void showTrayMessage(QSystemTrayIcon *tray, const QString &title, const QString &message,
                     QSystemTrayIcon::MessageIcon icon = QSystemTrayIcon::Information,
                     int msecs = 10000);
using TrayMessageObserver = std::function<void(const QString &title, const QString &message)>;
void setTrayMessageObserver(TrayMessageObserver observer);

}

#endif
