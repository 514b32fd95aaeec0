#ifndef SOFTWAREUPDATEDIALOG_H
#define SOFTWAREUPDATEDIALOG_H

#include <QDialog>
#include <QString>

struct UpdateInfo;
class QEvent;

namespace Ui {
class SoftwareUpdateDialog;
}

// Announces a newer release (release form) or only a notice (latest-software form).
class SoftwareUpdateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SoftwareUpdateDialog(QWidget *parent = nullptr);
    ~SoftwareUpdateDialog() override;

    void setupInfo(const QString &updateHtml, const QString &currentVersion,
                   const QString &newVersion, const QString &infoHtml, const QString &updateUrl,
                   const QString &updateExtra);

public slots:
    // Fills the dialog from a check's result and shows it; does nothing without news.
    void showUpdateInfo(const UpdateInfo &info);

signals:
    void softwareUpdateAccepted(QString url, bool isUseGoogleMap);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_buttonBox_accepted();

private:
    void setReleaseForm(bool release);

    QString updateUrl;
    QString updateExtra;
    Ui::SoftwareUpdateDialog *ui;
};

#endif // SOFTWAREUPDATEDIALOG_H
