#ifndef SETTINGSSTORE_H
#define SETTINGSSTORE_H

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "preference.h"

class QSettings;

// The rules of the settings store that need no window: its names, the
// preference keys with their two sets of defaults, the Bible position and
// where a restored window may stand.
namespace SettingsStore {

extern const char *const organisation;
extern const char *const application;
extern const char *const group;

extern const QSize defaultSize;
extern const QPoint defaultPos;

// The early read (before the tray icon is shown) and the restore differ in the
// defaults of useSoftwareUpdate, dontScaleOnPrint and useBackgroundImage.
enum class Defaults { EarlyRead, Restore };

// Reads the twelve preference keys of the open group.
PrefereceType readPreference(const QSettings &settings, Defaults defaults);
// Writes the twelve preference keys into the open group, in the save order.
void writePreference(QSettings &settings, const PrefereceType &preference);

// The current item of a book tree: (book row, chapter row) for a chapter,
// (book row, -1) for a book, (-1, -1) for none.
struct BiblePosition
{
    int book = -1;
    int chapter = -1;
};
BiblePosition biblePosition(const QModelIndex &current);

// The position for a window of the given size: the stored one when the window
// overlaps one of the screens' work areas, otherwise the default position.
QPoint placeOnScreens(const QPoint &pos, const QSize &size, const QList<QRect> &screens);

}

#endif // SETTINGSSTORE_H
