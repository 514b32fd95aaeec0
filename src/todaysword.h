#ifndef TODAYSWORD_H
#define TODAYSWORD_H

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

class QFontMetrics;

// Rules of the today's-word window: which bookmark a minute shows, and where the
// window goes.
namespace TodaysWord {

// The bookmark row shown during a minute of the hour (0 to 59); -1 without rows.
int row(int minute, int rowCount);

// Minutes 0, 10, 20, 30, 40 and 50 also put the passage into the status bar.
bool isStatusMinute(int minute);

// The window's size: the raw text wrapped at width 125, with 5 pixels on each side.
QSize windowSize(const QFontMetrics &metrics, const QString &text);

struct Place
{
    QPoint position;
    Qt::Alignment alignment;
};

// The screen corner of position 0 (top left), 1 (top right), 2 (bottom left) or
// 3 (bottom right) for a window of the given size; none for other positions.
std::optional<Place> place(const QSize &screen, const QSize &window, int position);

}

#endif // TODAYSWORD_H
