#ifndef PREFERENCE_H
#define PREFERENCE_H

#include <QMetaType>
#include <QString>

// The user's preferences, passed by value between the window and the dialog.
// The defaults are those the settings store restores when a key is absent.
struct PrefereceType
{
    QString fontName;
    bool useSameFontSize = false;
    bool useSoftwareUpdate = false;
    bool ingorePrevSetting = false;
    bool dontUseTrayIcon = false;
    bool dontUseHighlight = false;
    bool dontScaleOnPrint = false;
    bool useBackgroundImage = false;
    int backgroundImage = 1;
    bool dontUseTodaysWord = false;
    bool transparentBackground = true;
    int todaysWordPosition = 1;
};

Q_DECLARE_METATYPE(PrefereceType)

#endif // PREFERENCE_H
