#ifndef PAPERSTYLESHEET_H
#define PAPERSTYLESHEET_H

#include <QString>

// The style sheet that the four text browsers share, from the background preferences.
QString paperStyleSheet(bool useBackgroundImage, int backgroundImage);

#endif // PAPERSTYLESHEET_H
