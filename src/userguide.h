#ifndef USERGUIDE_H
#define USERGUIDE_H

#include <QDialog>

class QEvent;
class QModelIndex;

namespace Ui {
class UserGuide;
}

// Two topics beside a browser that shows the guide's pages from the Resources folder.
class UserGuideDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UserGuideDialog(QWidget *parent = nullptr);
    ~UserGuideDialog() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_listWidget_clicked(const QModelIndex &index);

private:
    Ui::UserGuide *ui;
};

#endif // USERGUIDE_H
