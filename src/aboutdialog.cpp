/*
 * Builds a fixed-size about box: one background picture fills the layout, and the pictures,
 * version text and notice are labels placed at fixed pixel points on it. Four of the labels are
 * kept as members so that a mouse release can be matched against them and routed to the slot for
 * that logo. Three of those slots emit openWebSite with an address taken from ServiceAddresses and
 * a false second argument; the fourth shows the framework's About box. placeOver centres the box
 * over another window.
 */
#include "aboutdialog.h"

#include "serviceaddresses.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Used as the dialog's size, minimum and maximum, and as the background's minimum and maximum, so
// the box cannot be resized.
const QSize boxSize(240, 320);

// Labels are children of the background, outside any layout, with no frame or margin, so their
// content starts exactly at the given point.
QLabel *addLabel(QWidget *background, const QPoint &position)
{
    auto *label = new QLabel(background);
    label->setFrameShape(QFrame::NoFrame);
    label->setMargin(0);
    label->move(position);
    return label;
}

QLabel *addPicture(QWidget *background, const QPixmap &picture, const QPoint &position)
{
    QLabel *label = addLabel(background, position);
    label->setPixmap(picture);
    // With no layout to size it, the label takes the size of its picture.
    label->adjustSize();
    return label;
}

QLabel *addText(QWidget *background, const QString &text, const QPoint &position)
{
    QLabel *label = addLabel(background, position);
    label->setText(text);
    label->adjustSize();
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    resize(boxSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(boxSize);
    setMaximumSize(boxSize);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto *background = new QLabel(this);
    background->setObjectName(QStringLiteral("label"));
    background->setMinimumSize(boxSize);
    background->setMaximumSize(boxSize);
    background->setPixmap(QPixmap(QStringLiteral(":/images/contents_bg.png")));
    verticalLayout->addWidget(background);

    addPicture(background,
               QPixmap(QStringLiteral(":/images/velmorin.png"))
                   .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation),
               QPoint(36, 19));
    addText(background,
            QStringLiteral("<font color=#FF7F50><b>VELMORIN Ver %1</b></font>").arg(QStringLiteral(VELMORIN_VERSION)),
            QPoint(72, 26));
    addText(background,
            QStringLiteral("<font color=#FF7F50 size=2>Copyright &copy; 2010 korrandi</font>"),
            QPoint(26, 52));
    // Kept so that mouseReleaseEvent can test a release point against each logo.
    mvrcLogoLabel = addPicture(background, QPixmap(QStringLiteral(":/images/btn_mvrc.png")), QPoint(52, 93));
    tellavonLogoLabel = addPicture(background, QPixmap(QStringLiteral(":/images/btn_tellavon.png")), QPoint(54, 158));
    developerLogoLabel = addPicture(background, QPixmap(QStringLiteral(":/images/korrandi.png")), QPoint(45, 243));
    qtLogoLabel = addPicture(background, QPixmap(QStringLiteral(":/images/qt.png")), QPoint(58, 295));
}

void AboutDialog::placeOver(const QWidget *window)
{
    // Uses the size hint rather than the current size; a window at (100, 50) of 800 by 600 with a
    // hint of 240 by 320 puts the box at (380, 190).
    const QSize hint = sizeHint();
    move(window->x() + window->width() / 2 - hint.width() / 2,
         window->y() + window->height() / 2 - hint.height() / 2);
}

void AboutDialog::logoMvrcClick()
{
    emit openWebSite(ServiceAddresses::base(ServiceAddresses::conferenceSite).toString(), false);
}

void AboutDialog::logoTellavonClick()
{
    emit openWebSite(ServiceAddresses::base(ServiceAddresses::serviceHomePage).toString(), false);
}

void AboutDialog::developerClick()
{
    emit openWebSite(ServiceAddresses::base(ServiceAddresses::developerSite).toString(), false);
}

void AboutDialog::aboutQtClick()
{
    QApplication::aboutQt();
}

void AboutDialog::mouseReleaseEvent(QMouseEvent *event)
{
    const struct {
        QLabel *label;
        void (AboutDialog::*click)();
    } areas[] = {
        { mvrcLogoLabel, &AboutDialog::logoMvrcClick },
        { tellavonLogoLabel, &AboutDialog::logoTellavonClick },
        { developerLogoLabel, &AboutDialog::developerClick },
        { qtLogoLabel, &AboutDialog::aboutQtClick },
    };
    // The point is in the dialog's coordinates, so each logo's corner is mapped from the
    // background into them.
    const QPoint at = event->position().toPoint();
    for (const auto &area : areas) {
        // Both edges belong to the area, so it is one pixel wider and taller than its logo.
        const QRect logo(area.label->mapTo(this, QPoint(0, 0)), area.label->size());
        // No search stops at a hit, so a point inside more than one area runs every matching slot.
        if (at.x() >= logo.left() && at.x() <= logo.left() + logo.width() && at.y() >= logo.top()
            && at.y() <= logo.top() + logo.height())
            (this->*area.click)();
    }
}
