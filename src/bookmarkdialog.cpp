/*
 * BookmarkDialog shows a bookmark model in a table and turns user actions into signals. A press on
 * a valid cell emits currentIndexClicked, and a confirmed removal emits deleteCurrentIndex with
 * the table's current index. The dialog never edits the model; it is changed elsewhere and handed
 * back through setDataModel.
 */
#include "bookmarkdialog.h"
#include "ui_bookmarkdialog.h"

#include <QEvent>
#include <QMessageBox>
#include <QSqlQueryModel>

BookmarkDialog::BookmarkDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_BookmarkDialog)
{
    ui->setupUi(this);
}

BookmarkDialog::~BookmarkDialog()
{
    delete ui;
}

void BookmarkDialog::setDataModel(QSqlQueryModel *model)
{
    dataModel = model;
    QTableView *table = ui->tableViewBookmark;
    table->setModel(model);
    // Every column is hidden first, then only contents, testament, division, bible and column 8
    // are shown again.
    for (int column = 0; column < model->columnCount(); ++column)
        table->hideColumn(column);
    for (int column : { 1, 2, 3, 4, 8 })
        table->showColumn(column);
    // The contents column gets a fixed width, and the short columns are fitted to their text.
    table->setColumnWidth(1, 280);
    for (int column : { 2, 3, 4, 8 })
        table->resizeColumnToContents(column);
}

void BookmarkDialog::on_tableViewBookmark_pressed(const QModelIndex &index)
{
    if (index.isValid())
        emit currentIndexClicked(index);
}

void BookmarkDialog::on_pushButtonRemove_clicked()
{
    // The question is asked before the current index is read. Nothing is emitted on Cancel or when
    // no cell is current.
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, tr("Remove"), tr("Do you want to delete this?"),
                              QMessageBox::Yes | QMessageBox::Cancel);
    const QModelIndex current = ui->tableViewBookmark->currentIndex();
    if (current.isValid() && answer == QMessageBox::Yes)
        emit deleteCurrentIndex(current);
}

void BookmarkDialog::on_buttonBox_accepted()
{
    accept();
}

void BookmarkDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The base class handles the event first; on a language change the generated widgets are
    // retranslated.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
