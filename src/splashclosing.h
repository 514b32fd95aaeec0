#ifndef SPLASHCLOSING_H
#define SPLASHCLOSING_H

class QSplashScreen;
class QWidget;

// Closes the splash screen as soon as the window first appears on screen, without
// waiting for it here; a window destroyed before it ever appears closes it too.
void closeSplashWhenShown(QSplashScreen *splash, QWidget *window);

#endif // SPLASHCLOSING_H
