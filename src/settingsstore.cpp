/*
 * Reads and writes a PrefereceType under one key per field, and holds the organisation,
 * application and group names with the default window size and position. The Defaults mode chooses
 * what some absent keys read as. biblePosition turns a tree index into a pair of rows, and
 * placeOnScreens keeps a saved window position only if the window would touch a screen.
 */
#include "settingsstore.h"

#include <QAbstractItemModel>
#include <QSettings>

namespace SettingsStore {

const char *const organisation = "Tellavon";
const char *const application = "Velmorin";
const char *const group = "korrandi";

const QSize defaultSize(800, 600);
const QPoint defaultPos(0, 200);

PrefereceType readPreference(const QSettings &settings, Defaults defaults)
{
    // EarlyRead turns the defaults of useSoftwareUpdate, dontScaleOnPrint and useBackgroundImage
    // to true; any other mode keeps the struct's false.
    const bool early = defaults == Defaults::EarlyRead;
    PrefereceType p;
    p.ingorePrevSetting = settings.value("ingorePrevSetting", false).toBool();
    p.fontName = settings.value("fontName", QString()).toString();
    p.useSameFontSize = settings.value("useSameFontSize", false).toBool();
    p.useSoftwareUpdate = settings.value("useSoftwareUpdate", early).toBool();
    p.dontUseTrayIcon = settings.value("dontUseTrayIcon", false).toBool();
    p.dontUseTodaysWord = settings.value("dontUseTodaysWord", false).toBool();
    p.dontUseHighlight = settings.value("dontUseHighlight", false).toBool();
    p.dontScaleOnPrint = settings.value("dontScaleOnPrint", early).toBool();
    p.useBackgroundImage = settings.value("useBackgroundImage", early).toBool();
    p.backgroundImage = settings.value("backgroundImage", 1).toInt();
    p.transparentBackground = settings.value("transparentBackground", true).toBool();
    p.todaysWordPosition = settings.value("todaysWordPosition", 1).toInt();
    return p;
}

void writePreference(QSettings &settings, const PrefereceType &p)
{
    // Every field is written, so the next read finds no absent key and no default applies.
    settings.setValue("fontName", p.fontName);
    settings.setValue("useSameFontSize", p.useSameFontSize);
    settings.setValue("ingorePrevSetting", p.ingorePrevSetting);
    settings.setValue("useSoftwareUpdate", p.useSoftwareUpdate);
    settings.setValue("dontUseTrayIcon", p.dontUseTrayIcon);
    settings.setValue("dontUseTodaysWord", p.dontUseTodaysWord);
    settings.setValue("dontUseHighlight", p.dontUseHighlight);
    settings.setValue("dontScaleOnPrint", p.dontScaleOnPrint);
    settings.setValue("useBackgroundImage", p.useBackgroundImage);
    settings.setValue("backgroundImage", p.backgroundImage);
    settings.setValue("transparentBackground", p.transparentBackground);
    settings.setValue("todaysWordPosition", p.todaysWordPosition);
}

BiblePosition biblePosition(const QModelIndex &current)
{
    // An invalid index gives a default-constructed position.
    if (!current.isValid())
        return {};
    // An item with children stands alone as {row, -1}. A leaf gives its parent's row and its own:
    // row 3 under parent row 0 gives {0, 3}.
    if (current.model()->rowCount(current) > 0)
        return {current.row(), -1};
    return {current.parent().row(), current.row()};
}

QPoint placeOnScreens(const QPoint &pos, const QSize &size, const QList<QRect> &screens)
{
    const QRect window(pos, size);
    for (const QRect &screen : screens) {
        // For example, position (0,200) with size 800×600 touches a 1920×1080 screen at the origin
        // and is kept; a window at x 5000 touches none and falls back to defaultPos, as does an
        // empty list of screens.
        if (screen.intersects(window))
            return pos;
    }
    return defaultPos;
}

}
