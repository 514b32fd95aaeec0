// The window's view commands: tab actions, zoom, printing and clearing a view's selection.
#include "velmorin.h"
#include "ui_velmorin.h"

#include "platform.h"
#include "viewrules.h"

#include <QPainter>
#include <QPixmap>
#include <QPrintPreviewDialog>

// Tab indices 0 to 3 are Daily Mass, Bible, Hymn and Parish, the same numbering that
// textBrowsers(), the zoom counters and printing use.
void Velmorin::on_actionDaily_Missa_triggered()
{
    ui->tabWidget->setCurrentIndex(0);
}

void Velmorin::on_actionBible_triggered()
{
    ui->tabWidget->setCurrentIndex(1);
}

void Velmorin::on_actionHymn_triggered()
{
    ui->tabWidget->setCurrentIndex(2);
}

void Velmorin::on_actionParish_triggered()
{
    ui->tabWidget->setCurrentIndex(3);
}

// The status bar names the tab for one second; an index outside 0 to 3, such as -1, shows nothing.
void Velmorin::setCurrentTabPage(int index)
{
    const QStringList texts = {tr("Daily Missa"), tr("Bible"), tr("Hymn"), tr("Parish")};
    if (index >= 0 && index < texts.size())
        ui->statusBar->showMessage(texts.at(index), 1000);
}

void Velmorin::zoomStep(int step)
{
    // The counters are indexed by tab number, like textBrowsers(), so each one holds its browser's
    // net zoom steps: two zoom-ins and one zoom-out leave it at 1.
    int *const counters[] = {&dailyMissaZoomlevel, &bibleZoomlevel, &hymnZoomlevel,
                             &parishZoomlevel};
    const QList<QTextBrowser *> browsers = textBrowsers();
    // With the same-font-size preference, all four browsers and counters change together;
    // otherwise only the current tab changes, and nothing does when no main tab is current.
    for (int tab : ViewRules::zoomTabs(preference.useSameFontSize, ui->tabWidget->currentIndex())) {
        if (step > 0)
            browsers.at(tab)->zoomIn(1);
        else
            browsers.at(tab)->zoomOut(1);
        *counters[tab] += step;
    }
}

void Velmorin::on_actionZoom_in_triggered()
{
    zoomStep(1);
}

void Velmorin::on_actionZoom_Out_triggered()
{
    zoomStep(-1);
}

void Velmorin::on_action_Print_triggered()
{
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &Velmorin::printPreview);
    preview.exec();
}

void Velmorin::printPreview(QPrinter *printer)
{
    const int tab = ui->tabWidget->currentIndex();
    // The hymn tab's content is the score pixmap in its label, not text in its browser.
    if (tab == 2) {
        // The hymn score as the label shows it, scaled to the page or at its own size.
        QPainter painter(printer);
        const QPixmap score = ui->labelHymn->pixmap();
        // A painter that could not begin on the printer is inactive, so nothing is drawn.
        if (painter.isActive() && !score.isNull()) {
            if (preference.dontScaleOnPrint) {
                // The score is fitted inside the page's printable area in device pixels, keeping
                // its proportions: a 1000x2000 score on a 600x800 area becomes 400x800.
                const QPixmap scaled =
                    score.scaled(printer->pageRect(QPrinter::DevicePixel).size().toSize(),
                                 Qt::KeepAspectRatio, Qt::SmoothTransformation);
                painter.drawPixmap(0, 0, scaled.width(), scaled.height(), scaled);
            } else {
                painter.drawPixmap(0, 0, score.width(), score.height(), score);
            }
        }
        painter.end();
    } else if (tab >= 0 && tab < 4) {
        textBrowsers().at(tab)->print(printer);
    }
    // This runs on every paint request, so each rendering of the preview also shows this
    // ten-second message.
    Platform::showTrayMessage(trayIcon, tr("Velmorin"), tr("Printing..."),
                              QSystemTrayIcon::Information, 10000);
}

void Velmorin::clearSelection(QAbstractItemView *view)
{
    // Losing the current item is reported as usual; clearing the selection is not.
    view->setCurrentIndex(QModelIndex());
    view->blockSignals(true);
    view->clearSelection();
    // Signals are turned back on unconditionally, so a caller must not rely on the view's signals
    // staying blocked across this call.
    view->blockSignals(false);
}
