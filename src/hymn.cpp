// The Hymn tab: the hymn list, its search, the hymn sheet with its score, and Play.
#include "velmorin.h"
#include "ui_velmorin.h"

#include "databasecopy.h"
#include "hymnlist.h"
#include "hymnsheet.h"
#include "platform.h"
#include "readonlydatabase.h"
#include "serviceaddresses.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace {

// Column positions in the gospel table's rows of the score image name and the recording name.
const int scoreColumn = 9;
const int recordingColumn = 10;

void warn(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QStringLiteral("Error"), text);
}

}

void Velmorin::getHymnList()
{
    // The built-in database is copied to a temporary file, which ReadOnlyDatabase then opens by
    // file name.
    QString error = DatabaseCopy::copyResource(QStringLiteral(":/db/data/gospel.db"), hymnDbFile);
    if (error.isEmpty()) {
        if (ReadOnlyDatabase::open(database, hymnDbFile.fileName())) {
            hymnModel->setQuery(QStringLiteral("SELECT * FROM gospel"), database);
            // Every row is fetched before the connection is closed, so the model keeps the whole
            // table.
            while (hymnModel->canFetchMore())
                hymnModel->fetchMore();
            if (hymnModel->lastError().isValid())
                error = hymnModel->lastError().text();
        } else {
            error = database.lastError().text();
        }
        ReadOnlyDatabase::close(database);
    }
    // The copy is needed only while the rows load; nothing is left to remove later.
    hymnDbFile.close();
    if (!hymnDbFile.fileName().isEmpty())
        hymnDbFile.remove();
    hymnDbFile.setAutoRemove(false);
    if (!error.isEmpty()) {
        // On error the model is cleared, so the view shows nothing partial.
        hymnModel->clear();
        warn(this, QStringLiteral("Gospel Database file does not exist\n") + error);
        return;
    }

    QTableView *list = ui->tableViewHymn;
    list->setModel(hymnModel);
    list->resizeColumnsToContents();
    // All columns are hidden, then only column 1 is shown.
    for (int column = 0; column < hymnModel->columnCount(); ++column)
        list->hideColumn(column);
    list->showColumn(1);
    list->horizontalHeader()->hide();
    for (int row : HymnList::hiddenRows())
        list->hideRow(row);
}

void Velmorin::findHymn()
{
    const QString text = ui->lineEditHymnSearch->text();
    if (text.isEmpty())
        return;
    // The button text holds the search state. "Find" starts a new search, "Next" steps to the next
    // hit, and changeSearchText() sets it back to "Find".
    if (ui->pushButtonHymnSearch->text() == tr("Find")) {
        hymnSearchHits = HymnList::search(hymnModel, text);
        if (hymnSearchHits.isEmpty()) {
            warn(this, QStringLiteral("찾으시는 내용(%1)이 없습니다.").arg(text));
            return;
        }
        hymnSearchCursor = 0;
    } else if (hymnSearchCursor >= hymnSearchHits.size()) {
        hymnSearchCursor = 0;
    }
    const QModelIndex hit = hymnSearchHits.at(hymnSearchCursor);
    // The hit's row is selected in column 1, the one visible column.
    ui->tableViewHymn->setCurrentIndex(hymnModel->index(hit.row(), 1));
    getHymn(ui->tableViewHymn->currentIndex());
    ui->pushButtonHymnSearch->setText(tr("Next"));
    // The cursor now points at the next hit; after hit 0 is shown it is 1.
    ++hymnSearchCursor;
}

void Velmorin::changeSearchText(const QString &)
{
    ui->pushButtonHymnSearch->setText(tr("Find"));
    hymnSearchCursor = 0;
}

void Velmorin::getHymn(const QModelIndex &)
{
    const QModelIndex current = ui->tableViewHymn->currentIndex();
    if (!current.isValid())
        return;
    const QSqlRecord hymn = hymnModel->record(current.row());
    ui->textBrowserHymn->setHtml(HymnSheet::html(hymn));

    // An earlier hymn's score still on its way must not replace this one's.
    hymnScoreReply.clear();
    const QString score = hymn.value(scoreColumn).toString();
    QPixmap picture;
    // A local file at resourcesPath/hymn/<score>.jpg is used when it loads; only otherwise is the
    // score downloaded.
    if (picture.load(Platform::resourcesPath() + QStringLiteral("/hymn/") + score
                     + QStringLiteral(".jpg"))) {
        ui->labelHymn->setPixmap(picture);
        return;
    }
    // This replaces any earlier buffer download.
    hymnScoreReply = startBufferDownload(
        ServiceAddresses::url(ServiceAddresses::serviceMusicHost,
                              QStringLiteral("/sungga/img/") + score + QStringLiteral(".jpg")),
        &Velmorin::replyHymnFinished);
}

void Velmorin::replyHymnFinished(QNetworkReply *reply)
{
    // finishBufferDownload() returns false for a reply that was replaced or aborted.
    if (!finishBufferDownload(reply))
        return;
    const QByteArray bytes = downloadBuffer;
    downloadBuffer.clear();
    // The buffer is emptied before this check. A download can still be the buffer's current reply
    // after getHymn() found a local file and cleared hymnScoreReply; its image is then dropped.
    if (reply != hymnScoreReply)
        return;
    hymnScoreReply.clear();
    QPixmap picture;
    // Bytes that are not an image give a null pixmap, which clears the label.
    picture.loadFromData(bytes);
    ui->labelHymn->setPixmap(picture);
}

void Velmorin::on_pushButtonHymnPlay_clicked()
{
    const QModelIndex current = ui->tableViewHymn->currentIndex();
    if (!current.isValid()) {
        warn(this, QStringLiteral("재생할 곡목을 선택하세요"));
        return;
    }
    const QString recording = hymnModel->index(current.row(), recordingColumn).data().toString();
    if (recording.isEmpty()) {
        warn(this, QStringLiteral("현재 음원 준비중입니다.\n빠른 시일내에 준비하도록 하겠습니다."));
        return;
    }

    // The host is asked for the recording's header; the answer hands this address over.
    const QUrl address = ServiceAddresses::url(
        ServiceAddresses::serviceMusicHost,
        QStringLiteral("/sungga/mp3/") + recording + QStringLiteral(".mp3"));
    // Each click makes its own probe client, keyed in recordingProbes by the recording's address.
    auto *probe = new HttpClient(this);
    recordingProbes.insert(probe, address);
    // playSong runs once the response header arrives, whatever its status.
    connect(probe, &HttpClient::responseHeaderReceived, this, &Velmorin::playSong);
    probe->setHost(address.host(), quint16(address.port(80)));
    const int head = probe->head(address.path(QUrl::FullyEncoded));
    // Only the HEAD request's finish cleans up; the setHost step's id is ignored.
    connect(probe, &HttpClient::requestFinished, this, [this, probe, head](int id, bool) {
        if (id != head)
            return;
        recordingProbes.remove(probe);
        probe->deleteLater();
    });
}

void Velmorin::playSong(const HttpResponseHeader &)
{
    // take() removes the entry, so a probe that has already played, or one already removed, gives
    // an empty address and opens nothing.
    const QUrl address = recordingProbes.take(qobject_cast<HttpClient *>(sender()));
    if (!address.isEmpty())
        Platform::openInMediaPlayer(address.toString());
}

void Velmorin::HymnFinish()
{
    ui->progressBarHymn->setValue(0);
}
