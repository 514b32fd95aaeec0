/*
 * Handles the window's menu commands for preferences, software update, user guide, change log and
 * about box. Accepted preferences are applied to the browsers' fonts, the tray icon, the
 * today's-word label and the browsers' style sheets, then saved at once through setCurrentSetting.
 * A software update check only starts here; its answer comes back later through the checker's
 * signals, so updateCheckFromMenu remembers who asked until then.
 */
#include "velmorin.h"

#include "aboutdialog.h"
#include "changelog.h"
#include "paperstylesheet.h"
#include "softwareupdatedialog.h"
#include "updatechecker.h"
#include "userguide.h"

#include <QFont>
#include <QLabel>
#include <QStatusBar>
#include <QTextBrowser>

// The window's side of its dialogs: preferences, software update, user guide,
// change log and about box.

void Velmorin::on_actionP_references_triggered()
{
    // The dialog lives on the stack and exec blocks, so the connection ends with it; setPreference
    // runs when the dialog emits its PrefereceType accepted signal.
    Preference dialog(this);
    connect(&dialog, qOverload<PrefereceType>(&Preference::accepted), this, &Velmorin::setPreference);
    dialog.setConfig(preference);
    dialog.exec();
}

void Velmorin::setPreference(PrefereceType preference)
{
    // The whole preference is replaced first, because setPaperStyleSheet and setCurrentSetting
    // below read the member, not the argument.
    this->preference = preference;
    setTextBrowserFont(preferenceFont(preference.fontName));
    setSameFontSize(preference.useSameFontSize);
    trayIcon->setVisible(!preference.dontUseTrayIcon);
    if (todaysWordLabel)
        todaysWordLabel->setVisible(!preference.dontUseTodaysWord);
    setPaperStyleSheet();
    // Saving here writes the window state and Bible position too, not only the preference keys.
    setCurrentSetting();
}

void Velmorin::setPaperStyleSheet()
{
    const QString sheet = paperStyleSheet(preference.useBackgroundImage, preference.backgroundImage);
    for (QTextBrowser *browser : textBrowsers())
        browser->setStyleSheet(sheet);
}

void Velmorin::on_actionSoftware_update_triggered()
{
    checkSoftwareUpdate(true);
}

void Velmorin::checkSoftwareUpdate(bool fromMenu)
{
    // Startup passes false, so a failed background check stays silent, while a check from the menu
    // reports failure in the status bar for 5 seconds.
    updateCheckFromMenu = fromMenu;
    updateChecker->check();
}

void Velmorin::softwareUpdateFailed(const QString &reason)
{
    if (updateCheckFromMenu)
        statusBar()->showMessage(tr("Software update check failed: %1").arg(reason), 5000);
}

void Velmorin::on_action_Manual_triggered()
{
    userGuideDialog->resize(800, 460);
    userGuideDialog->show();
}

void Velmorin::on_actionVersion_changelist_triggered()
{
    openChangeLog(this);
}

void Velmorin::on_action_About_triggered()
{
    aboutDialog->placeOver(this);
    aboutDialog->exec();
}
