/*
 * Shows the result of a software update check in one of two fixed-size forms. A non-empty new
 * version selects the release form, with its frame and Yes/No buttons. An empty one selects the
 * smaller latest-software form with only Ok. showUpdateInfo is the entry point from UpdateChecker.
 * It fills the dialog through setupInfo and shows it without blocking. Accepting sends out the
 * stored download address.
 */
#include "softwareupdatedialog.h"
#include "ui_softwareupdatedialog.h"

#include "updateinfo.h"

#include <QEvent>

namespace {
// Both sizes serve as minimum and maximum, so each form has one fixed size.
const QSize releaseSize(320, 352);
const QSize latestSoftwareSize(320, 240);
} // namespace

SoftwareUpdateDialog::SoftwareUpdateDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SoftwareUpdateDialog)
{
    ui->setupUi(this);
}

SoftwareUpdateDialog::~SoftwareUpdateDialog()
{
    delete ui;
}

void SoftwareUpdateDialog::setupInfo(const QString &updateHtml, const QString &currentVersion,
                                     const QString &newVersion, const QString &infoHtml,
                                     const QString &updateUrl, const QString &updateExtra)
{
    ui->textBrowserUpdate->setHtml(updateHtml);
    ui->lineEditOldVersion->setText(currentVersion);
    ui->lineEditNewVersion->setText(newVersion);
    ui->textBrowserInfo->setHtml(infoHtml);
    // Kept so that on_buttonBox_accepted can send the address after the texts have been set.
    this->updateUrl = updateUrl;
    this->updateExtra = updateExtra;

    // An empty new version is what selects the latest-software form, whatever the other fields
    // hold.
    if (newVersion.isEmpty()) {
        ui->labelInfo->setText(QStringLiteral(
            "<b>최신 소프트웨어입니다.</b><br><br>소프트웨어 업데이트가 새로운 소프트웨어가<br>"
            " 없음을 확인했습니다.<br><br>정보"));
        setReleaseForm(false);
    } else {
        ui->labelInfo->setText(QStringLiteral("정보"));
        setReleaseForm(true);
    }
    update();
}

void SoftwareUpdateDialog::setReleaseForm(bool release)
{
    ui->frame->setVisible(release);
    // Replacing the standard buttons also changes what can accept the dialog: Yes in the release
    // form, Ok in the other.
    ui->buttonBox->setStandardButtons(release ? QDialogButtonBox::Yes | QDialogButtonBox::No
                                              : QDialogButtonBox::Ok);
    const QSize size = release ? releaseSize : latestSoftwareSize;
    setMinimumSize(size);
    setMaximumSize(size);
}

void SoftwareUpdateDialog::showUpdateInfo(const UpdateInfo &info)
{
    // A result with neither a newer release nor a notice leaves the dialog untouched and hidden.
    if (!info.hasNews())
        return;
    setupInfo(info.description, info.currentVersion, info.newVersion, info.noticeHtml,
              info.downloadUrl, info.extra);
    setWindowTitle(info.title);
    show();
}

void SoftwareUpdateDialog::on_buttonBox_accepted()
{
    // Yes and Ok both emit accepted, so this runs in either form with whatever address setupInfo
    // last stored.
    emit softwareUpdateAccepted(updateUrl, false);
}

void SoftwareUpdateDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The base class runs first, then the Designer texts are set again in the new language.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
