/*
 * The window's saints page. getSaintList opens the saint database read-only, loads either one
 * day's saints or every saint into saintModel and the same-name table into saintSameNameModel,
 * fills the list widget and closes the database again. saintItemRow maps each list item to its
 * model row, and saintListIsSearch tells showSaint whether to use that map or the item's position.
 * Selecting an entry draws the card and starts a chain of downloads: the picture page first, then
 * one picture at a time through requestSaintPicture. The chain shares downloadBuffer,
 * saintPictureUrls and saintPictureIndex.
 */
#include "velmorin.h"
#include "ui_velmorin.h"

#include "platform.h"
#include "readonlydatabase.h"
#include "saintcard.h"
#include "saintlist.h"
#include "saintpictures.h"
#include "serviceaddresses.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStatusBar>

namespace {

// Index of the saints page in toolBoxDailyMissa.
const int saintPage = 1;

void fetchAll(QSqlQueryModel *model)
{
    // The model fetches rows in batches, so everything is fetched here and rowCount then counts
    // every row before the connection is closed.
    while (model->canFetchMore())
        model->fetchMore();
}

// Empties the list without a selection signal: while the list empties, its current
// entry is still valid and would show the card of whatever the model now holds.
void clearList(QListWidget *list)
{
    const QSignalBlocker blocker(list);
    list->clear();
}

}

bool Velmorin::openSaintDatabase()
{
    const QString path = Platform::resourcesPath() + QStringLiteral("/saint.db");
    QString error;
    // When the file is missing, the message shows its path instead of a driver error.
    if (!QFileInfo(path).isFile()) {
        error = path;
    } else {
        if (ReadOnlyDatabase::open(database, path))
            return true;
        error = database.lastError().text();
    }
    QMessageBox::warning(this, QStringLiteral("Error"),
                         QStringLiteral("Saint Database file does not exist\n") + error);
    return false;
}

void Velmorin::getSaintList(int month, int day, const QString &name)
{
    // A list that cannot be reloaded stays as it is, with its title and rows.
    if (!openSaintDatabase())
        return;
    saintListIsSearch = false;
    ui->toolBoxDailyMissa->setItemText(saintPage, SaintList::title());

    // A non-empty name loads every saint and ignores month and day; the search filters those rows
    // afterwards.
    saintModel->setQuery(name.isEmpty() ? SaintList::dayQuery(database, month, day)
                                        : SaintList::allQuery(database));
    fetchAll(saintModel);
    saintSameNameModel->setQuery(SaintList::sameNameQuery(database));
    fetchAll(saintSameNameModel);

    clearList(ui->listWidgetSaint);
    // Here list positions equal model rows, and the map is kept so that every item still has an
    // entry.
    saintItemRow.clear();
    for (int row = 0; row < saintModel->rowCount(); ++row) {
        auto *item = new QListWidgetItem(SaintList::entry(SaintList::row(saintModel->record(row))),
                                         ui->listWidgetSaint);
        saintItemRow.insert(item, row);
    }
    // The models already hold every fetched row, so the connection can be closed here.
    ReadOnlyDatabase::close(database);
}

void Velmorin::getSaintSearch(const QString &name)
{
    // An empty name runs the day query with month and day -1, and the method stops there.
    getSaintList(-1, -1, name);
    if (name.isEmpty())
        return;

    QList<int> hits;
    for (int row = 0; row < saintModel->rowCount(); ++row) {
        // A case-insensitive substring match on column 1, the name: searching "jo" keeps rows
        // whose name contains "Jo" or "jo".
        if (saintModel->record(row).value(1).toString().contains(name, Qt::CaseInsensitive))
            hits.append(row);
    }
    // The map is rebuilt below for the hits only. With no hits the full list stays, and since
    // saintListIsSearch stays false, its items are found by their position.
    saintItemRow.clear();

    if (!hits.isEmpty()) {
        ui->toolBoxDailyMissa->setItemText(saintPage, SaintList::searchTitle(name));
        clearList(ui->listWidgetSaint);
        for (int row : hits) {
            auto *item = new QListWidgetItem(
                    SaintList::searchEntry(SaintList::row(saintModel->record(row))),
                    ui->listWidgetSaint);
            saintItemRow.insert(item, row);
        }
        // List positions no longer equal model rows: hits at model rows 4 and 9 become list rows 0
        // and 1, so showSaint must go through saintItemRow.
        saintListIsSearch = true;
        clearSelection(ui->listWidgetDailyMissa);
        clearSelection(ui->listWidgetPrayer);
        ui->tabWidget->setCurrentIndex(0);
        ui->toolBoxDailyMissa->setCurrentIndex(saintPage);
        return;
    }

    ui->tabWidget->setCurrentIndex(0);
    ui->toolBoxDailyMissa->setCurrentIndex(saintPage);
    // Lets pending events such as the page switch be handled before the downloads end and the view
    // is cleared.
    QCoreApplication::processEvents();
    endDailyMissaDownloads();
    ui->textBrowserDailyMissa->clear();
    ui->textBrowserDailyMissa->setHtml(tr("No search result"));
    statusBar()->showMessage(tr("No search result"), 3000);
    update();
}

void Velmorin::on_pushButtonSaintSearch_clicked()
{
    getSaintSearch(ui->lineEditSaintSearch->text());
}

void Velmorin::on_action_SaintSearch_triggered()
{
    bool accepted = false;
    const QString name = QInputDialog::getText(this, tr("Saints Search"), tr("The Saint's name"),
                                               QLineEdit::Normal, QString(), &accepted);
    // A cancelled dialog changes nothing.
    if (!accepted)
        return;
    ui->lineEditSaintSearch->setText(name);
    getSaintSearch(name);
    clearSelection(ui->listWidgetDailyMissa);
    clearSelection(ui->listWidgetPrayer);
}

void Velmorin::on_listWidgetSaint_itemSelectionChanged()
{
    showSaint(ui->listWidgetSaint->currentIndex(), saintListIsSearch);
}

void Velmorin::showSaint(const QModelIndex &index, bool listIsSearch)
{
    if (!index.isValid())
        return;
    // For a search list the current item is looked up in saintItemRow; otherwise the list row is
    // the model row.
    const int row = listIsSearch ? saintItemRow.value(ui->listWidgetSaint->currentItem())
                                 : index.row();
    const SaintRow saint = SaintList::row(saintModel->record(row));

    QList<QPair<QString, QString>> sameNameRows;
    // Column 0 of the same-name table is the saint id and column 1 the other name.
    for (int r = 0; r < saintSameNameModel->rowCount(); ++r) {
        const QSqlRecord record = saintSameNameModel->record(r);
        sameNameRows.append({ record.value(0).toString(), record.value(1).toString() });
    }

    ui->textBrowserDailyMissa->clear();
    const QStringList pieces =
            SaintCard::pieces(saint, SaintCard::sameNameText(saint.id, sameNameRows));
    for (const QString &piece : pieces)
        ui->textBrowserDailyMissa->insertHtml(piece);

    clearSelection(ui->listWidgetDailyMissa);
    clearSelection(ui->listWidgetPrayer);
    // downloadBuffer is shared by every buffer download, so it is emptied and earlier downloads
    // ended before the picture page is asked for.
    downloadBuffer.clear();
    endDailyMissaDownloads();
    const QUrl page = ServiceAddresses::url(ServiceAddresses::serviceMobileHost,
                                            QStringLiteral("/saint/ImgView.asp?saintid=") + saint.id);
    pendingReplies.append(startBufferDownload(page, &Velmorin::replySaintGetHTMLFinished));
}

void Velmorin::replySaintGetHTMLFinished(QNetworkReply *reply)
{
    if (!finishBufferDownload(reply))
        return;
    // The page is read as Latin-1 text before its picture addresses are taken out.
    const QString page = QString::fromLatin1(downloadBuffer);
    downloadBuffer.clear();
    saintPictureUrls = SaintPictures::addresses(page);
    saintPictureIndex = 0;
    if (!saintPictureUrls.isEmpty())
        requestSaintPicture();
}

void Velmorin::requestSaintPicture()
{
    // The index is read and then raised, so it ends up as the 1-based number of the picture being
    // fetched: the first request reads 0 and leaves 1, which names file image1.
    const QUrl url = saintPictureUrls.at(saintPictureIndex);
    ++saintPictureIndex;
    pendingReplies.append(startBufferDownload(url, &Velmorin::replySaintGetImageFinished));
}

void Velmorin::replySaintGetImageFinished(QNetworkReply *reply)
{
    if (!finishBufferDownload(reply))
        return;
    const QByteArray bytes = downloadBuffer;
    downloadBuffer.clear();
    // The bytes are written whether or not they decode, but only a picture that decodes is shown.
    const bool isPicture = !QImage::fromData(bytes).isNull();
    const QString path = SaintPictures::filePath(Platform::downloadPath(), saintPictureIndex);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        file.close();
        if (isPicture)
            ui->textBrowserDailyMissa->insertHtml(SaintPictures::pictureHtml(path));
    }
    // The break follows every download that finished, even when the file could not be written.
    ui->textBrowserDailyMissa->insertHtml(QStringLiteral("<br><br>"));
    // Each picture is asked for only after the one before has finished; the chain stops when the
    // index reaches the count.
    if (saintPictureIndex < saintPictureUrls.size())
        requestSaintPicture();
}
