#ifndef BOOKMARKDIALOG_H
#define BOOKMARKDIALOG_H

#include <QDialog>
#include <QModelIndex>
#include <QString>

class QEvent;
class QSqlQueryModel;
class Ui_BookmarkDialog;

// One Bible bookmark: a row of table bookmark without its key.
struct BookmarkType
{
    QString text;
    QString bibleOldorNew;
    QString biblename;
    QString bibleChapter;
    int tabNo = 0;
    int widgetNo = 0;
    int bibleNo = 0;
    int itemNo = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
};

// Lists the bookmarks of the model it is given; the window does all reading and writing.
class BookmarkDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BookmarkDialog(QWidget *parent = nullptr);
    ~BookmarkDialog() override;

    void setDataModel(QSqlQueryModel *model);

signals:
    void deleteCurrentIndex(const QModelIndex &index);
    void currentIndexClicked(const QModelIndex &index);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_tableViewBookmark_pressed(const QModelIndex &index);
    void on_pushButtonRemove_clicked();
    void on_buttonBox_accepted();

private:
    QSqlQueryModel *dataModel = nullptr;
    Ui_BookmarkDialog *ui;
};

#endif // BOOKMARKDIALOG_H
