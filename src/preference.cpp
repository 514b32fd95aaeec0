/*
 * A dialog that edits a PrefereceType. setConfig copies a record into the form's widgets, the user
 * edits them, and on OK accepts() builds a new record from the widgets and emits it through
 * accepted(PrefereceType). The two radio groups stand for integers by their place in
 * paperButtons() and positionButtons(): paper is counted from 1 and position from 0. ignoreCheck
 * ties the "ignore previous setting" box to two other boxes, and setConfig, reset and the box's
 * clicks all go through it.
 */
#include "preference.h"
#include "ui_preference.h"

#include <QEvent>
#include <QGuiApplication>

namespace {

// Selects the button at index; an index outside the list leaves none selected.
void selectButton(const QList<QRadioButton *> &buttons, int index)
{
    // Qt will not uncheck the checked button of an auto-exclusive group, so exclusivity is turned
    // off for each button while it is cleared and then turned back on.
    for (QRadioButton *button : buttons) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    // For example, an index of -1 (a stored backgroundImage of 0) or 4 leaves every button clear.
    if (index >= 0 && index < buttons.size())
        buttons.at(index)->setChecked(true);
}

// Index of the selected button, or -1 when none is selected.
int selectedButton(const QList<QRadioButton *> &buttons)
{
    // At most one button is checked, because the buttons are auto-exclusive, so the first checked
    // one found is the selection.
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->isChecked())
            return i;
    }
    return -1;
}

} // namespace

QFont preferenceFont(const QString &fontName)
{
    // An empty stored name gives the application font's family, not an empty family.
    return QFont(fontName.isEmpty() ? QGuiApplication::font().family() : fontName);
}

Preference::Preference(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Preference)
{
    // setupUi creates the widgets, so it must run before any connect below uses them.
    ui->setupUi(this);

    // The button box's accepted goes to accepts(), which both closes the dialog and emits the
    // edited record; Cancel only closes it.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &Preference::accepts);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &Preference::reject);
    connect(ui->pushButtonReset, &QPushButton::clicked, this, &Preference::reset);
    // Only a click by the user reaches ignoreCheck, not setChecked, so setConfig and reset call it
    // themselves.
    connect(ui->checkBoxIngorePrevSetting, &QCheckBox::clicked, this, &Preference::ignoreCheck);
}

Preference::~Preference()
{
    delete ui;
}

// The list order fixes the stored number: radioButtonPaper1 is backgroundImage 1.
QList<QRadioButton *> Preference::paperButtons() const
{
    return { ui->radioButtonPaper1, ui->radioButtonPaper2, ui->radioButtonPaper3 };
}

// TopLeft is 0, TopRight 1, BottomLeft 2 and BottomRight 3.
QList<QRadioButton *> Preference::positionButtons() const
{
    return { ui->radioButtonTopLeft, ui->radioButtonTopRight, ui->radioButtonBottomLeft,
             ui->radioButtonBottomRight };
}

void Preference::setConfig(PrefereceType config)
{
    // A listed family (an alias such as "Serif" too) is shown as it is; setting it as a
    // font would show the family it resolves to.
    const int listed = config.fontName.isEmpty() ? -1 : ui->fontComboBox->findText(config.fontName);
    // findText gives -1 for a name that is not in the list, and then the name is resolved as a
    // font.
    if (listed >= 0)
        ui->fontComboBox->setCurrentIndex(listed);
    else
        ui->fontComboBox->setCurrentFont(preferenceFont(config.fontName));

    ui->checkBoxUseSameFontSize->setChecked(config.useSameFontSize);
    ui->checkBoxSoftwareUpdate->setChecked(config.useSoftwareUpdate);
    ui->checkBoxIngorePrevSetting->setChecked(config.ingorePrevSetting);
    ui->checkBoxDontUseTodaysWord->setChecked(config.dontUseTodaysWord);
    ui->checkBoxDontUseTrayIcon->setChecked(config.dontUseTrayIcon);
    ui->checkBoxNoHighlightOnBookmark->setChecked(config.dontUseHighlight);
    ui->checkBoxDontScaleOnPrint->setChecked(config.dontScaleOnPrint);
    ui->checkBoxUseBackgroundImage->setChecked(config.useBackgroundImage);

    ui->groupBoxPaper->setEnabled(config.useBackgroundImage);
    // backgroundImage counts from 1, so 1 selects the first paper button.
    selectButton(paperButtons(), config.backgroundImage - 1);

    ui->checkBoxTransparentBackground->setChecked(config.transparentBackground);
    // The default todaysWordPosition of 1 selects TopRight.
    selectButton(positionButtons(), config.todaysWordPosition);

    // This must come after the ticks are set above: when ignore is on it unticks the
    // same-font-size and tray-icon boxes that were just set from the record.
    ignoreCheck(config.ingorePrevSetting);
}

// When on, it disables and unticks the two boxes. When off, it only enables them again and does
// not bring back their earlier ticks.
void Preference::ignoreCheck(bool on)
{
    ui->checkBoxUseSameFontSize->setDisabled(on);
    ui->checkBoxDontUseTrayIcon->setDisabled(on);
    if (on) {
        ui->checkBoxUseSameFontSize->setChecked(false);
        ui->checkBoxDontUseTrayIcon->setChecked(false);
    }
}

void Preference::accepts()
{
    // Starts from the struct's defaults, so any field not read from a widget below keeps its
    // default.
    PrefereceType config;
    // The combo box's text is stored as listed, so an alias family round-trips through setConfig.
    config.fontName = ui->fontComboBox->currentText();

    config.useSameFontSize = ui->checkBoxUseSameFontSize->isChecked();
    config.useSoftwareUpdate = ui->checkBoxSoftwareUpdate->isChecked();
    config.ingorePrevSetting = ui->checkBoxIngorePrevSetting->isChecked();
    config.dontUseTrayIcon = ui->checkBoxDontUseTrayIcon->isChecked();
    config.dontUseTodaysWord = ui->checkBoxDontUseTodaysWord->isChecked();
    config.dontUseHighlight = ui->checkBoxNoHighlightOnBookmark->isChecked();
    config.dontScaleOnPrint = ui->checkBoxDontScaleOnPrint->isChecked();
    config.useBackgroundImage = ui->checkBoxUseBackgroundImage->isChecked();

    // With no button selected the field keeps the record's default.
    const int paper = selectedButton(paperButtons());
    // A selected index of 0 is stored as paper 1.
    if (paper >= 0)
        config.backgroundImage = paper + 1;

    config.transparentBackground = ui->checkBoxTransparentBackground->isChecked();

    const int position = selectedButton(positionButtons());
    if (position >= 0)
        config.todaysWordPosition = position;

    // The dialog closes with an Accepted result before the record goes out.
    accept();
    emit accepted(config);
}

// Every check box is unticked; the font and both radio groups are left as they are.
void Preference::reset()
{
    ui->checkBoxUseSameFontSize->setChecked(false);
    ui->checkBoxIngorePrevSetting->setChecked(false);
    ui->checkBoxSoftwareUpdate->setChecked(false);
    ui->checkBoxDontUseTrayIcon->setChecked(false);
    ui->checkBoxDontUseTodaysWord->setChecked(false);
    ui->checkBoxNoHighlightOnBookmark->setChecked(false);
    ui->checkBoxDontScaleOnPrint->setChecked(false);
    ui->checkBoxUseBackgroundImage->setChecked(false);
    ui->checkBoxTransparentBackground->setChecked(false);

    // Keep the click-driven enabled states in step with the unticked boxes.
    ui->groupBoxPaper->setEnabled(false);
    ignoreCheck(false);
}

void Preference::changeEvent(QEvent *event)
{
    // The base class handles the event first, and the form's texts are set again only when the
    // language changes.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
