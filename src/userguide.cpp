/*
 * Shows the user guide as a topic list beside a browser. Row 0 opens the screen page and row 1 the
 * usage page. Each page is a local file under the platform's resources path, and the browser loads
 * it with setSource.
 */
#include "userguide.h"
#include "ui_userguide.h"

#include "platform.h"

#include <QEvent>
#include <QUrl>

#include <iterator>

UserGuideDialog::UserGuideDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::UserGuide)
{
    ui->setupUi(this);
    ui->splitter->setSizes({ 22, 660 });
    ui->listWidget->setCurrentRow(0);
    // setCurrentRow does not emit clicked, so the slot is called directly to load the first page.
    on_listWidget_clicked(ui->listWidget->model()->index(0, 0));
}

UserGuideDialog::~UserGuideDialog()
{
    delete ui;
}

void UserGuideDialog::on_listWidget_clicked(const QModelIndex &index)
{
    static const char *const pages[] = { "/UserGuide/screen.html", "/UserGuide/usage.html" };
    const int row = index.row();
    // A row beyond the two known pages, or an invalid index, leaves the current page shown.
    if (row < 0 || row >= int(std::size(pages)))
        return;
    ui->textBrowser->setSource(QUrl::fromLocalFile(Platform::resourcesPath() + QLatin1String(pages[row])));
}

void UserGuideDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
