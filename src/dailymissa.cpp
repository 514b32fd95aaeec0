/*
 * Runs the daily missa tab. fetch() asks the HttpClient for the list. readData() checks the status
 * and feeds the body to parseXml(), whose callback adds one list entry per item; missaItemLink and
 * missaItemTitle map each entry to its link and title. When the list request ends, finished()
 * calls setToday(), which picks today's date and entry through getDailyMissa(). The chosen page is
 * downloaded by connectToServer(). missaPageReply marks the one page download whose bytes count;
 * dataReadyRead() and replyFinished() split those bytes into lines, addMissaPageLines() collects
 * them in missaPageHtml, and the browser shows the HTML when the page finishes.
 */
#include "velmorin.h"
#include "ui_velmorin.h"

#include "clock.h"
#include "missalist.h"
#include "missapage.h"
#include "platform.h"
#include "serviceaddresses.h"

#include <QColor>
#include <QDebug>
#include <QFile>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTextCodec>

namespace {

QString missaAddress(const QString &pathAndQuery)
{
    return ServiceAddresses::url(ServiceAddresses::serviceMobileHost, pathAndQuery).toString();
}

// Bytes decoded as UTF-8 up to the first zero byte.
QString utf8Html(QByteArray bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

}

void Velmorin::fetch(HttpClient *http)
{
    // The maps are keyed by item pointers, and clear() deletes the old items, so the maps are
    // emptied with the list to leave no dead keys.
    missaListReader.clear();
    ui->listWidgetDailyMissa->clear();
    missaItemTitle.clear();
    missaItemLink.clear();
    // The status is tested as soon as the header arrives, so a reply without a body
    // cannot pass for a list.
    connect(http, &HttpClient::responseHeaderReceived, this, &Velmorin::readData,
            Qt::UniqueConnection);
    const QUrl base = ServiceAddresses::base(ServiceAddresses::serviceMobileHost);
    // The request goes to port 80 when the base address names no port.
    http->setHost(base.host(), base.port(80));
    // setHost also gets an id and finishes on its own, so the list request's id is kept for
    // finished() to tell the two apart.
    missaListRequestId = http->get(QStringLiteral("/missa/iPhoneMissaList.asp"));
}

void Velmorin::readData(const HttpResponseHeader &header)
{
    auto *http = qobject_cast<HttpClient *>(sender());
    if (!http)
        return;
    // abort() makes the client end the request as failed, so finished() also runs its error branch
    // after this warning.
    if (header.statusCode() != 200) {
        http->abort();
        QMessageBox::warning(this, QStringLiteral("Error"), header.toString());
        return;
    }
    // The reader keeps the data from earlier calls, so each call adds only the new bytes before
    // parsing.
    missaListReader.addData(http->readAll());
    parseXml(http);
}

void Velmorin::parseXml(HttpClient *http)
{
    const MissaList::ReadState state { rssElement, rssItemTitle, rssItemLink,
                                       rssItemDescription, rssTextContinues, rssHeldSpace };
    const bool read = MissaList::read(missaListReader, state, [this](const MissaList::Item &item) {
        addMissaEntry(item.title, item.link, item.description);
    });
    // A false result logs the reader's line number and error text, then aborts the client, which
    // ends the request as failed.
    if (read)
        return;
    qWarning().noquote() << QStringLiteral("XML ERROR:%1: %2")
                                .arg(QString::number(missaListReader.lineNumber()),
                                     missaListReader.errorString());
    http->abort();
}

void Velmorin::addMissaEntry(const QString &title, const QString &link,
                             const QString &description)
{
    auto *entry = new QListWidgetItem;
    // Both the entry text and today's test use the edited description, not the raw one.
    const QString edited = MissaList::editedDescription(description);
    entry->setText(MissaList::entryText(edited, title));
    missaItemLink.insert(entry, link);
    missaItemTitle.insert(entry, title);
    ui->listWidgetDailyMissa->addItem(entry);
    // Any entry that mentions today's date text is highlighted and made current without changing
    // the selection. When several match, the last one added stays current.
    if (edited.contains(MissaList::dateText(Clock::today()))) {
        entry->setBackground(QColor(QStringLiteral("#C6E2FF")));
        ui->listWidgetDailyMissa->setCurrentItem(entry, QItemSelectionModel::NoUpdate);
    }
}

void Velmorin::finished(int id, bool error)
{
    // A failed request still asks for today's saint list before the error is shown.
    if (error) {
        const QDate today = Clock::today();
        getSaintList(today.month(), today.day());
        reportNetworkError();
    } else if (id == missaListRequestId) {
        setToday();
    }
}

void Velmorin::reportNetworkError()
{
    qWarning("Received error during HTTP fetch.");
    Platform::showTrayMessage(trayIcon, tr("Velmorin"), tr("Received error during HTTP fetch."));
    statusBar()->showMessage(tr("Received error during HTTP fetch."), 5000);
    ui->textBrowserDailyMissa->setText(tr("Network Error"));
}

void Velmorin::setToday()
{
    const QDate today = Clock::today();
    {
        // The blocker keeps the calendar's change signals from firing while the date is set, so
        // the saint list and page are requested only once, below.
        const QSignalBlocker blocker(ui->calendarWidgetDailyMissa);
        ui->calendarWidgetDailyMissa->setSelectedDate(today);
    }
    ui->dateEditDailyMissa->setDate(today);
    const QString todayText = MissaList::dateText(today);
    QListWidget *list = ui->listWidgetDailyMissa;
    // Every matching row is made current in turn, so the last match wins.
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().contains(todayText))
            list->setCurrentItem(list->item(row), QItemSelectionModel::NoUpdate);
    }
    // Switching to page 0 runs on_toolBoxDailyMissa_currentChanged, which hides the saint search.
    ui->toolBoxDailyMissa->setCurrentIndex(0);
    getSaintList(today.month(), today.day());
    getDailyMissa(today);
}

void Velmorin::setDailyData()
{
    const QDate date = ui->calendarWidgetDailyMissa->selectedDate();
    getSaintList(date.month(), date.day());
    getDailyMissa(date);
}

void Velmorin::getDailyMissa(const QDate &date)
{
    QListWidget *list = ui->listWidgetDailyMissa;
    clearSelection(list);
    const QString text = MissaList::dateText(date);
    // The scan runs backwards, so the first matching row is the one left current. Signals stay
    // blocked while it is set.
    for (int row = list->count() - 1; row >= 0; --row) {
        if (!list->item(row)->text().contains(text))
            continue;
        {
            const QSignalBlocker blocker(list);
            list->setCurrentItem(list->item(row));
        }
        list->setFocus();
    }
    QListWidgetItem *entry = list->currentItem();
    // With no current entry, the month view for the date is requested instead, with the date
    // written as yyyy-MM-dd.
    connectToServer(entry ? missaAddress(QStringLiteral("/missa/") + missaItemLink.value(entry))
                          : missaAddress(QStringLiteral("/missa/iPhoneMissaView.asp?goMonth=")
                                         + date.toString(QStringLiteral("yyyy-MM-dd"))));
}

void Velmorin::selectMissaItem(QListWidgetItem *item)
{
    // The item is made current first because connectToServer() reads the current item for the page
    // heading.
    ui->listWidgetDailyMissa->setCurrentItem(item);
    const QString link = missaItemLink.value(item);
    connectToServer(missaAddress(QStringLiteral("/missa/") + link));
    // A link that gives no valid date leaves the calendar and the date edit as they were.
    const QDate date = MissaList::linkDate(link);
    if (!date.isValid())
        return;
    {
        const QSignalBlocker blocker(ui->calendarWidgetDailyMissa);
        ui->calendarWidgetDailyMissa->setSelectedDate(date);
    }
    const QSignalBlocker blocker(ui->dateEditDailyMissa);
    ui->dateEditDailyMissa->setDate(date);
}

void Velmorin::connectToServer(const QString &urlText)
{
    const QUrl url(urlText);
    ui->textBrowserDailyMissa->clear();
    // This font tag is closed in replyFinished() once the whole page has arrived.
    missaPageHtml = QStringLiteral("<font color=#4D4D4D size=3>");
    if (QListWidgetItem *entry = ui->listWidgetDailyMissa->currentItem()) {
        missaPageHtml += QStringLiteral("<font color=#1874CD size=4>")
            + QString::fromLatin1(missaItemTitle.value(entry).toUtf8())
            + QStringLiteral("</b></font><br><br>");
    }
    // Each page is read from its start, outside the content part.
    inContent = false;
    clearSelection(ui->listWidgetPrayer);
    clearSelection(ui->listWidgetSaint);
    // Earlier downloads are stopped so their data cannot mix into the new page.
    endDailyMissaDownloads();

    // Each page gets its own manager; replyFinished() deletes both the manager and the reply.
    auto *manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &Velmorin::replyFinished);
    QNetworkReply *reply = manager->get(QNetworkRequest(url));
    missaPageReply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &Velmorin::dataReadyRead);
    connect(reply, &QNetworkReply::errorOccurred, this, &Velmorin::errorOccur);
}

void Velmorin::endDailyMissaDownloads()
{
    abortPendingReplies();
    missaPagePartialLine.clear();
    // The mark is cleared before abort(), so the aborted reply's finished and error handlers see a
    // reply that is no longer current and do nothing.
    if (QNetworkReply *loading = missaPageReply.data()) {
        missaPageReply.clear();
        loading->abort();
    }
}

void Velmorin::dataReadyRead()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    const QByteArray block = reply->readAll();
    // Bytes from replies other than the current page are read and dropped.
    if (reply == missaPageReply)
        addMissaPageLines(MissaPage::takeLines(missaPagePartialLine, block));
}

void Velmorin::addMissaPageLines(const QList<QByteArray> &lines)
{
    for (const QByteArray &line : lines) {
        const MissaPage::Line read = MissaPage::readLine(line, inContent);
        // The page title is decoded with textCodec. Content bytes stay one byte per character
        // until utf8Html decodes them.
        if (read.kind == MissaPage::Line::Title)
            ui->tabDailyMissa->setWindowTitle(textCodec->toUnicode(read.text));
        else if (read.kind == MissaPage::Line::Content)
            missaPageHtml += QString::fromLatin1(read.text);
    }
}

void Velmorin::replyFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    // Every finished reply and its manager are deleted, including replies that are no longer
    // current.
    reply->manager()->deleteLater();
    reply->deleteLater();
    if (reply != missaPageReply)
        return;
    missaPageReply.clear();
    saintPictureIndex = 0;
    // A failed page is not shown; errorOccur() has already reported it.
    if (reply->error() != QNetworkReply::NoError)
        return;
    addMissaPageLines(MissaPage::takeLines(missaPagePartialLine, reply->readAll()));
    // The bytes left after the last line break are handled as one more line.
    if (!missaPagePartialLine.isEmpty())
        addMissaPageLines({ missaPagePartialLine });
    missaPagePartialLine.clear();
    missaPageHtml += QStringLiteral("</font>");
    ui->textBrowserDailyMissa->setHtml(utf8Html(missaPageHtml.toLatin1()));
}

void Velmorin::errorOccur(QNetworkReply::NetworkError code)
{
    // Errors from replies that are no longer current, including ones aborted on purpose, are
    // ignored.
    if (code == QNetworkReply::NoError || sender() != missaPageReply.data())
        return;
    reportNetworkError();
}

void Velmorin::selectPrayerItem(QListWidgetItem *item)
{
    const int row = ui->listWidgetPrayer->row(item);
    ui->textBrowserDailyMissa->clear();
    // Row 0 loads ":/text/prayer_txt/1.html".
    QFile page(QStringLiteral(":/text/prayer_txt/%1.html").arg(row + 1));
    // When the file is missing, the browser stays empty and any running page download goes on.
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QByteArray bytes = page.readAll();
    page.close();
    saintPictureIndex = 0;
    // The page download is stopped so it cannot replace the prayer text when it finishes.
    endDailyMissaDownloads();
    clearSelection(ui->listWidgetDailyMissa);
    clearSelection(ui->listWidgetSaint);
    ui->textBrowserDailyMissa->setHtml(utf8Html(bytes));
}

void Velmorin::on_toolBoxDailyMissa_currentChanged(int index)
{
    // The widget is removed first so it is never in the layout twice; on page 1 it goes back in at
    // the top.
    ui->verticalLayoutDailyMissa->removeWidget(ui->widgetSaintSearch);
    if (index == 1) {
        ui->widgetSaintSearch->show();
        ui->verticalLayoutDailyMissa->insertWidget(0, ui->widgetSaintSearch);
    } else {
        ui->widgetSaintSearch->hide();
    }
}
