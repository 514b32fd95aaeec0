/*
 * Drives the directory tab of the main window. Selecting a leaf in either tree queries the
 * directory copy in parishDbFile, picks the matching rows and renders a page into
 * textBrowserParish; group items only show their label and expand. Each query opens the copy
 * read-only, loads every row into its model and closes it again; when parishDbFile is not open,
 * each load warns and empties its model. A holy-place page also starts a picture download that
 * replyHolyPlaceFinished appends once it arrives, unless the page was cleared meanwhile.
 * parishMapAddress keeps the last page's address for the map button.
 */
#include "velmorin.h"
#include "ui_velmorin.h"

#include "databasecopy.h"
#include "directorysearch.h"
#include "masstimes.h"
#include "parishpage.h"
#include "parishqueries.h"
#include "parishrows.h"
#include "platform.h"
#include "readonlydatabase.h"
#include "serviceaddresses.h"

#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTreeWidget>

#include <utility>

namespace {

// Wider pictures are shown at this width; narrower ones keep theirs.
const int pictureMaxWidth = 440;

void warn(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QStringLiteral("Error"), text);
}

// Runs one statement into a model over the directory copy. When the copy does not open, the warning names the
// query and the model is emptied, so no page is built from an earlier query's rows.
void loadDirectoryRows(QWidget *parent, QSqlDatabase &db, const QTemporaryFile &copy,
                       QSqlQueryModel *model, const QString &errorPrefix,
                       QSqlQuery (*statement)(const QSqlDatabase &, const QString &),
                       const QString &value)
{
    // Starts with the file's error, used when the copy is not open; a failed database open
    // replaces it with the database's error.
    QString error = copy.errorString();
    if (copy.isOpen()) {
        if (ReadOnlyDatabase::open(db, copy.fileName())) {
            model->setQuery(statement(db, value));
            // All rows are fetched before the connection closes, since the model otherwise fetches
            // lazily from it.
            while (model->canFetchMore())
                model->fetchMore();
            ReadOnlyDatabase::close(db);
            return;
        }
        error = db.lastError().text();
    }
    model->clear();
    warn(parent, errorPrefix + error);
}

QStringList columnTexts(const QSqlQueryModel *model, int column)
{
    // One text per row in row order, so a list index is also the model row.
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, column).data().toString());
    return texts;
}

// The Mass-times block of the rows loaded for one organisation.
QString massTimesBlock(const QSqlQueryModel *model)
{
    QList<MassTime> masses;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QSqlRecord record = model->record(row);
        // Columns 1 and 2 are mtime and weekcode; a weekcode that is NULL or not a number gives 0,
        // which the block skips.
        masses.append({ record.value(1).toString(), record.value(2).toInt() });
    }
    return MassTimes::block(masses);
}

// A diocese or region item shows its label and opens; true when the item is one.
bool showGroup(QLabel *label, QTreeWidgetItem *item)
{
    // Only items with children are groups; for them the page is left as it was.
    if (item->childCount() == 0)
        return false;
    label->setText(item->text(0));
    item->setExpanded(true);
    return true;
}

QString parentLabel(const QTreeWidgetItem *item)
{
    return item->parent() ? item->parent()->text(0) : QString();
}

void clearOtherTree(QTreeWidget *tree)
{
    // Blocked so the other tree's selection handler does not run and replace the page just built.
    const QSignalBlocker blocker(tree);
    tree->clearSelection();
}

// The service logo floats at the bottom right of the page, linked to the home page.
void appendServiceLogo(QTextDocument *page)
{
    QTextImageFormat logo;
    logo.setName(QStringLiteral(":/images/btn_tellavon.png"));
    logo.setVerticalAlignment(QTextCharFormat::AlignBottom);
    logo.setAnchor(true);
    logo.setAnchorHref(ServiceAddresses::base(ServiceAddresses::serviceHomePage).toString());
    QTextCursor cursor = page->rootFrame()->lastCursorPosition();
    cursor.insertImage(logo, QTextFrameFormat::FloatRight);
}

}

void Velmorin::openParishList()
{
    // A non-empty returned text means the copy failed.
    const QString error =
        DatabaseCopy::copyResource(QStringLiteral(":/db/data/org.db"), parishDbFile);
    if (!error.isEmpty())
        warn(this, QStringLiteral("Parish(List) Database file does not exist\n") + error);
}

void Velmorin::getParishList(const QString &name)
{
    // Parish rows are read by position below: 2 diocese, 3 postal code, 4 address, 7 phone, 9 fax,
    // 10 e-mail, 11 web, 12 ordo.
    loadDirectoryRows(this, database, parishDbFile, parishListModel,
                      QStringLiteral("Parish(List) Database file does not exist\n"),
                      &ParishQueries::parishes, name);
}

void Velmorin::getOrgNum(const QString &name)
{
    loadDirectoryRows(this, database, parishDbFile, parishOrgModel,
                      QStringLiteral("Parish(Org) Database file does not exist\n"),
                      &ParishQueries::organisations, name);
}

void Velmorin::getParishDetailInfoList(const QString &orgNum)
{
    loadDirectoryRows(this, database, parishDbFile, massTimeModel,
                      QStringLiteral("Parish Info Database file does not exist\n"),
                      &ParishQueries::massTimes, orgNum);
}

void Velmorin::getHolyPlaceList(const QString &name)
{
    loadDirectoryRows(this, database, parishDbFile, holyPlaceModel,
                      QStringLiteral("Parish(Holy Place) Database file does not exist\n"),
                      &ParishQueries::holyPlace, name);
}

void Velmorin::clearParishPage()
{
    // Forgetting the pending reply makes replyHolyPlaceFinished drop a late picture instead of
    // putting it on another page.
    holyPlacePicture.clear();
    ui->textBrowserParish->clear();
}

void Velmorin::on_treeWidgetParishSearch_itemSelectionChanged()
{
    QTreeWidgetItem *item = ui->treeWidgetParishSearch->currentItem();
    if (!item || showGroup(ui->labelParish, item))
        return;
    clearParishPage();
    const QString diocese = parentLabel(item);
    ui->labelParish->setText(diocese);

    // Both queries use the label without its suffix, so one name can match parishes of several
    // dioceses.
    const QString name = ParishRows::parishName(item->text(0));
    getParishList(name);
    getOrgNum(name);
    // Column 2 holds the diocese; the last row in the item's diocese wins, and with none the page
    // stays empty but labelled.
    const int row = ParishRows::parishRow(columnTexts(parishListModel, 2), diocese);
    if (row < 0)
        return;
    const QSqlRecord parish = parishListModel->record(row);
    // Column 4 is gyoguname; the parish's row doubles as its position among same-name
    // organisations.
    const int orgRow = ParishRows::organisationRow(columnTexts(parishOrgModel, 4), diocese, row);
    // Without an organisation the empty record reads as empty strings, so purpose and directions
    // stay blank and no Mass times are loaded.
    const QSqlRecord organisation = orgRow < 0 ? QSqlRecord() : parishOrgModel->record(orgRow);

    ParishEntry entry;
    const QString orgNum = organisation.value(0).toString();
    if (!orgNum.isEmpty()) {
        getParishDetailInfoList(orgNum);
        entry.massTimes = massTimesBlock(massTimeModel);
    }
    // Kept for the map button; a selection that finds no parish row leaves the previous address in
    // place.
    parishMapAddress = ParishPage::mapAddress(parish.value(3).toString(),
                                              parish.value(4).toString());
    entry.label = item->text(0);
    entry.diocese = parish.value(2).toString();
    entry.mapAddress = parishMapAddress;
    entry.phone = parish.value(7).toString();
    entry.fax = parish.value(9).toString();
    entry.email = parish.value(10).toString();
    entry.web = parish.value(11).toString();
    entry.ordo = parish.value(12).toString();
    entry.purpose = organisation.value(2).toString();
    entry.directions = MassTimes::directions(organisation.value(1).toString());
    ui->textBrowserParish->setHtml(ParishPage::parish(entry));
    clearOtherTree(ui->treeWidgetHolyGround);
    // Added after setHtml, which replaces the whole document.
    appendServiceLogo(ui->textBrowserParish->document());
}

void Velmorin::on_treeWidgetHolyGround_itemSelectionChanged()
{
    QTreeWidgetItem *item = ui->treeWidgetHolyGround->currentItem();
    if (!item || showGroup(ui->labelParish, item))
        return;
    clearParishPage();
    ui->labelParish->setText(parentLabel(item));

    getHolyPlaceList(item->text(0));
    // With no matching place the page stays empty but labelled; only the first row is used.
    if (holyPlaceModel->rowCount() == 0)
        return;
    const QSqlRecord place = holyPlaceModel->record(0);
    const QString orgNum = place.value(0).toString();
    // Runs for every place, so the model never keeps another place's Masses.
    getParishDetailInfoList(orgNum);

    // The map address of a holy place is addr1 alone, without a postal code.
    parishMapAddress = place.value(2).toString();
    HolyPlaceEntry entry;
    entry.name = place.value(1).toString();
    entry.diocese = place.value(11).toString();
    entry.addr1 = parishMapAddress;
    entry.addr2 = place.value(3).toString();
    entry.phone = place.value(5).toString();
    entry.fax = place.value(6).toString();
    entry.homepage = place.value(7).toString();
    entry.org1 = place.value(8).toString();
    entry.purpose = place.value(10).toString();
    entry.directions = MassTimes::directions(place.value(9).toString());
    entry.massTimes = massTimesBlock(massTimeModel);
    ui->textBrowserParish->setHtml(ParishPage::holyPlace(entry));
    clearOtherTree(ui->treeWidgetParishSearch);

    // The picture path joins orgNum and the firstpict column.
    const QString path = QStringLiteral("/JXDATA/ORG/%1/First/%2")
                             .arg(orgNum, place.value(12).toString());
    // The returned handle marks which reply belongs to this page.
    holyPlacePicture = startBufferDownload(
        ServiceAddresses::url(ServiceAddresses::serviceInfoHost, path),
        &Velmorin::replyHolyPlaceFinished);
}

void Velmorin::replyHolyPlaceFinished(QNetworkReply *reply)
{
    const bool forThisPage = reply && reply == holyPlacePicture;
    if (!finishBufferDownload(reply))
        return;
    // The buffer is emptied even for a stale reply, so the next download starts with an empty
    // buffer.
    const QByteArray bytes = std::exchange(downloadBuffer, QByteArray());
    if (!forThisPage)
        return;
    // Cleared so a second finish for the same reply does nothing more.
    holyPlacePicture.clear();

    // Every picture goes to the same file in the download path, replacing the last; if it cannot
    // be written, no picture is shown.
    QFile file(Platform::downloadPath() + QStringLiteral("/image"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(bytes);
    file.close();
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return;

    // The page shows the picture it was given, not whatever the file holds later.
    QTextDocument *page = ui->textBrowserParish->document();
    // Registered under the file's name, so the document uses this decoded image rather than
    // reading the file.
    page->addResource(QTextDocument::ImageResource, QUrl(file.fileName()), image);
    QTextImageFormat picture;
    picture.setName(file.fileName());
    if (image.width() > pictureMaxWidth)
        picture.setWidth(pictureMaxWidth);
    picture.setVerticalAlignment(QTextCharFormat::AlignBottom);
    picture.setAnchor(true);
    // The picture links to the service's holy-place page.
    picture.setAnchorHref(
        ServiceAddresses::url(ServiceAddresses::serviceInfoHost, QStringLiteral("/holyplace"))
            .toString());
    QTextCursor cursor(page);
    cursor.movePosition(QTextCursor::End);
    cursor.insertImage(picture);
}

void Velmorin::on_pushButtonParishSearch_clicked()
{
    const QString text = ui->lineEditParishSearch->text();
    if (text.isEmpty())
        return;
    clearParishPage();
    // Toolbox page 0 searches the parish tree; any other page searches the holy-place tree.
    const bool parishes = ui->toolBoxParish->currentIndex() == 0;
    QTreeWidget *tree = parishes ? ui->treeWidgetParishSearch : ui->treeWidgetHolyGround;
    QTreeWidgetItem *hit = DirectorySearch::firstHit(tree, text);
    if (!hit) {
        warn(this, QStringLiteral("찾으시는 %1는 없습니다.").arg(text));
        return;
    }
    // The hit is selected quietly and its page built once, whether or not it was
    // selected before.
    {
        const QSignalBlocker blocker(tree);
        tree->setCurrentItem(hit);
    }
    tree->scrollToItem(hit);
    if (parishes)
        on_treeWidgetParishSearch_itemSelectionChanged();
    else
        on_treeWidgetHolyGround_itemSelectionChanged();
}

void Velmorin::on_pushButtonParishMapView_clicked()
{
    openWebSite(parishMapAddress, true);
}
