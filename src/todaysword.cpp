/*
 * Holds the today's-word rules and the window's slots that use them. setClock runs on a timer and
 * picks a bookmark from the minute of the hour. It fills the label, occasionally mirrors the
 * passage into the status bar, and then calls moveMsgDialog. moveMsgDialog sizes the label from
 * its text and puts it in the corner chosen in the preferences.
 */
#include "todaysword.h"
#include "velmorin.h"

#include "clock.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QRect>
#include <QScreen>
#include <QSqlQueryModel>
#include <QStatusBar>

namespace TodaysWord {

int row(int minute, int rowCount)
{
    // For example, 7 bookmarks at minute 23 give row 23 % 7 = 2, so successive minutes cycle
    // through the bookmarks.
    return rowCount > 0 ? minute % rowCount : -1;
}

bool isStatusMinute(int minute)
{
    return minute % 10 == 0;
}

QSize windowSize(const QFontMetrics &metrics, const QString &text)
{
    // The text wraps inside a 125-pixel-wide box, and 10 is added in each direction for the
    // 5-pixel margin on each side.
    return metrics.boundingRect(QRect(0, 0, 125, 60), Qt::TextWordWrap, text).size() + QSize(10, 10);
}

std::optional<Place> place(const QSize &screen, const QSize &window, int position)
{
    // A 1920×1080 screen and a 135×70 window give right = 1780 and bottom = 1005, and the top edge
    // is always 25 pixels down.
    const int left = 5;
    const int right = screen.width() - window.width() - 5;
    const int top = 25;
    const int bottom = screen.height() - window.height() - 5;
    switch (position) {
    case 0:
        return Place { QPoint(left, top), Qt::AlignTop };
    case 1:
        return Place { QPoint(right, top), Qt::AlignTop };
    case 2:
        return Place { QPoint(left, bottom), Qt::AlignBottom };
    case 3:
        return Place { QPoint(right, bottom), Qt::AlignBottom };
    default:
        return std::nullopt;
    }
}

}

void Velmorin::trayIconActivate(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::DoubleClick)
        return;
    // The label is shown again only when the preference allows it.
    show();
    if (todaysWordLabel && !preference.dontUseTodaysWord)
        todaysWordLabel->show();
}

void Velmorin::setClock()
{
    if (!todaysWordLabel)
        return;
    const int minute = Clock::now().time().minute();
    // An empty bookmark table gives -1, and the label is hidden until bookmarks exist.
    const int row = TodaysWord::row(minute, bookmarkModel->rowCount());
    if (row < 0) {
        todaysWordLabel->hide();
        return;
    }
    const QModelIndex passage = bookmarkModel->index(row, 1);
    if (!passage.isValid())
        return;
    // The timer fires every 10 seconds, so during a status minute the message is set about six
    // times.
    if (TodaysWord::isStatusMinute(minute))
        statusBar()->showMessage(passage.data().toString());
    todaysWordLabel->clear();
    todaysWordLabel->setText(todaysWordText(row));
    // Each new text can change the label's size, so it is placed again.
    moveMsgDialog(-1);
    if (!preference.dontUseTodaysWord)
        todaysWordLabel->show();
}

void Velmorin::moveMsgDialog(int)
{
    if (!todaysWordLabel)
        return;
    // Both attributes follow the one preference, so the white palette background disappears only
    // when transparency is chosen.
    todaysWordLabel->setAttribute(Qt::WA_NoSystemBackground, preference.transparentBackground);
    todaysWordLabel->setAttribute(Qt::WA_TranslucentBackground, preference.transparentBackground);
    const QSize size = TodaysWord::windowSize(todaysWordLabel->fontMetrics(), todaysWordLabel->text());
    todaysWordLabel->resize(size);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // Positions other than 0 to 3 leave the label where it is and keep its alignment.
    if (const auto corner = TodaysWord::place(screen, size, preference.todaysWordPosition)) {
        todaysWordLabel->move(corner->position);
        todaysWordLabel->setAlignment(corner->alignment);
    }
}
