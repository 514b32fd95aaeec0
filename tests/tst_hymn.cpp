/*
 * Drives the Hymn tab of the main window against a local HTTP server, with the service origin
 * pointed at that server and a fresh isolated environment and dialog answerer for each test. init
 * builds these, clears the server's routes and request log, serves the daily mass fixture, and
 * creates the window for all but two tests; cleanup deletes the window, then the answerer, then
 * the environment. Tests act through widgets found by object name. They then check the hymn number
 * at the head of the text browser, the score pixmap, the server's request log, the HttpClient
 * children that stand for pending play probes, the message boxes the answerer saw, and the
 * hand-offs recorded by FakeOpener.
 */
#include "datafiles.h"
#include "dialoganswerer.h"
#include "httpclient.h"
#include "httpserver.h"
#include "picturebytes.h"
#include "missafixtures.h"
#include "pdfprinting.h"
#include "serviceaddresses.h"
#include "testenvironment.h"
#include "velmorin.h"
#include "windowtesting.h"

#include <QBuffer>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <memory>

namespace {

// Number of rows in the hymn list model, hidden rows included; hymn n sits in row n - 1.
const int hymnCount = 528;

// The number is zero-padded to three digits: 7 gives resources + "/hymn/1998070007.jpg".
QString scorePath(const QString &resources, int number)
{
    return resources + QStringLiteral("/hymn/1998070%1.jpg").arg(number, 3, 10, QLatin1Char('0'));
}

// Same padding for the recording's path on the server: 3 gives "/sungga/mp3/2004090003.mp3".
QString recordingPath(int number)
{
    return QStringLiteral("/sungga/mp3/2004090%1.mp3").arg(number, 3, 10, QLatin1Char('0'));
}

}

// The Hymn tab of the real window over the built-in hymnal, offscreen.
class TestHymn : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void installedScoresAreJpegPictures();
    void listShowsTitlesWithoutHiddenRows();
    void unreadableCopyIsReported();
    void searchStepsThroughEveryHit_data();
    void searchStepsThroughEveryHit();
    void typingStartsANewSearch();
    void searchWithoutHit_data();
    void searchWithoutHit();
    void localScoreNeedsNoRequest();
    void downloadedScore_data();
    void downloadedScore();
    void staleScoreNeverReplaces_data();
    void staleScoreNeverReplaces();
    void playWarnings_data();
    void playWarnings();
    void playHandsOverTheRecording_data();
    void playHandsOverTheRecording();
    void twoPressesTwoHandOffs();
    void hymnPositionRoundTrip();
    void printDrawsTheScore();
    void hymnFinishResetsTheProgressBar();

private:
    // Looks up a named child of the current window, so it may only be used while a window exists.
    template<typename T> T *widget(const char *name) const { return requireChild<T>(window, name); }
    QTableView *list() const { return widget<QTableView>("tableViewHymn"); }
    QLineEdit *searchField() const { return widget<QLineEdit>("lineEditHymnSearch"); }
    QPushButton *searchButton() const { return widget<QPushButton>("pushButtonHymnSearch"); }
    QLabel *score() const { return widget<QLabel>("labelHymn"); }
    void showHymn(int number);
    // Rows count from 0 and hymn numbers from 1; with no current index the row is -1 and this
    // gives 0.
    int currentNumber() const { return list()->currentIndex().row() + 1; }
    int sheetNumber() const;
    QSize shownScore() const { return score()->pixmap().size(); }
    int scoreDownloads() const;
    int headClients() const;
    QStringList messages() const;
    QList<HttpServer::Request> requestsFor(const QString &prefix) const;

    // The server lives as long as the test object, so its origin stays the same across tests; init
    // resets its routes and log.
    HttpServer server;
    std::unique_ptr<IsolatedEnvironment> env;
    std::unique_ptr<DialogAnswerer> answerer;
    // Owned here and deleted in cleanup; tests that need a fresh start-up delete it and create
    // another.
    Velmorin *window = nullptr;
};

void TestHymn::init()
{
    env = std::make_unique<IsolatedEnvironment>();
    answerer = std::make_unique<DialogAnswerer>();
    server.clearRoutes();
    server.clearRequests();
    // The origin is set before the window is created, so every request the window makes reaches
    // this server.
    ServiceAddresses::setServiceOrigin(server.origin());
    MissaFixtures::serveDailyMass(server);
    // These two start no window, or their own.
    const QByteArray test(QTest::currentTestFunction());
    if (test != "installedScoresAreJpegPictures" && test != "unreadableCopyIsReported")
        window = new Velmorin;
}

void TestHymn::cleanup()
{
    delete window;
    window = nullptr;
    answerer.reset();
    env.reset();
}

void TestHymn::showHymn(int number)
{
    // Column 1 is the only visible column, and a search hit is also expected to land there.
    const QModelIndex index = list()->model()->index(number - 1, 1);
    list()->setCurrentIndex(index);
    // setCurrentIndex does not emit clicked, so it is emitted by hand to run what a click on the
    // row would.
    emit list()->clicked(index);
}

// The hymn number at the head of the sheet.
int TestHymn::sheetNumber() const
{
    // Captures the digits before ". " at the start of the text: "12. Title…" gives 12; any other
    // start gives 0.
    static const QRegularExpression head(QStringLiteral("^\\s*(\\d+)\\. "));
    const QRegularExpressionMatch match =
        head.match(widget<QTextBrowser>("textBrowserHymn")->toPlainText());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Score downloads not yet released: a reply is released once it has ended.
int TestHymn::scoreDownloads() const
{
    int running = 0;
    // A download counts while its reply is still a child of the window; only score paths are
    // counted, so play probes and other requests are left out.
    for (const QNetworkReply *reply : window->findChildren<QNetworkReply *>()) {
        if (reply->url().path().startsWith(QLatin1String("/sungga/img/")))
            ++running;
    }
    return running;
}

int TestHymn::headClients() const
{
    // Only direct children are counted, so clients owned by other objects do not change the
    // number.
    return int(window->findChildren<HttpClient *>(QString(), Qt::FindDirectChildrenOnly).size());
}

QStringList TestHymn::messages() const
{
    QStringList texts;
    for (const DialogAnswerer::Seen &seen : answerer->seen()) {
        if (seen.kind == QLatin1String("QMessageBox"))
            texts.append(seen.title + u'|' + seen.text);
    }
    return texts;
}

QList<HttpServer::Request> TestHymn::requestsFor(const QString &prefix) const
{
    QList<HttpServer::Request> found;
    for (const HttpServer::Request &request : server.requests()) {
        if (request.path.startsWith(prefix))
            found.append(request);
    }
    return found;
}

void TestHymn::installedScoresAreJpegPictures()
{
    const QDir folder(QStringLiteral(VELMORIN_RESOURCES_DIR "/hymn"));
    const QStringList names = folder.entryList(QDir::Files);
    // The names are put into the failure message, so a missing file shows what the folder held.
    QVERIFY2(names.size() >= 3, qPrintable(names.join(u' ')));
    QVERIFY(names.contains(QStringLiteral("1998070001.jpg")));
    static const QRegularExpression scoreName(QStringLiteral("^1998070\\d{3}\\.jpg$"));
    for (const QString &name : names) {
        QVERIFY2(scoreName.match(name).hasMatch(), qPrintable(name));
        QImageReader reader(folder.filePath(name));
        // The reader must recognise JPEG data, so a file that only carries the .jpg name fails
        // here.
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QVERIFY(!reader.read().isNull());
    }
}

void TestHymn::listShowsTitlesWithoutHiddenRows()
{
    QCOMPARE(list()->model()->rowCount(), hymnCount);
    QVERIFY(list()->horizontalHeader()->isHidden());
    QVERIFY(!list()->verticalHeader()->isHidden());
    for (int column = 0; column < list()->model()->columnCount(); ++column)
        QCOMPARE(list()->isColumnHidden(column), column != 1);

    QList<int> numbers;
    for (int row = 0; row < hymnCount; ++row) {
        if (!list()->isRowHidden(row))
            numbers.append(list()->model()->headerData(row, Qt::Vertical).toInt());
    }
    // 528 rows minus the 44 hidden ones leave 484 shown.
    QCOMPARE(numbers.size(), 484);
    // Hymns 3, 7, 8 and 9 are hidden, so the shown list skips from 2 to 4 and from 6 to 10.
    QCOMPARE(numbers.mid(0, 6), (QList<int>{ 1, 2, 4, 5, 6, 10 }));
    QCOMPARE(numbers.last(), hymnCount);
    // Row 11 holds hymn 12; its title must match the title in the data file.
    QCOMPARE(list()->model()->index(11, 1).data().toString(),
             readDataFile("hymns.tsv").cell(11, "vcTitle"));

    // The copy of the database is gone once the rows are loaded.
    const QDir tmp(env->root() + "/tmp");
    for (const QString &name : tmp.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(tmp.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The contents are checked, not the names, so a leftover copy under any name fails.
        QVERIFY2(!file.readAll().contains("CREATE TABLE gospel"), qPrintable(name));
    }
}

void TestHymn::unreadableCopyIsReported()
{
    // A temporary folder that is a plain file: no copy can be made in it.
    const QString notAFolder = env->root() + "/not-a-folder";
    QFile plain(notAFolder);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // With TMPDIR set to a plain file, the window created next has nowhere to put its copy of the
    // database.
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    window = new Velmorin;

    const QStringList hymnErrors =
        messages().filter(QRegularExpression("^Error\\|Gospel Database file does not exist\n."));
    QCOMPARE(hymnErrors.size(), 1);
    // After the failure the list has either no model or an empty one.
    QVERIFY(!list()->model() || list()->model()->rowCount() == 0);
    // Boxes from start-up are dropped, so only the search's own box remains to be compared.
    answerer->clear();
    searchField()->setText(QStringLiteral("1"));
    searchButton()->click();
    // A search over an empty list reports no hit, even for a number.
    QCOMPARE(messages(), QStringList{ "Error|찾으시는 내용(1)이 없습니다." });
}

void TestHymn::searchStepsThroughEveryHit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("column");
    QTest::newRow("number") << "12" << "nSerial";
    QTest::newRow("title") << "빛나는" << "vcTitle";
    QTest::newRow("book title: every row") << "가톨릭" << "vcBookTitle";
    QTest::newRow("only in the lyrics") << "오네/가난한" << "vcContent";
}

void TestHymn::searchStepsThroughEveryHit()
{
    QFETCH(QString, text);
    QFETCH(QString, column);
    // The hits expected from the data: rows holding the text in that column and no earlier one.
    const DataTable hymns = readDataFile("hymns.tsv");
    const int hitColumn = hymns.column(column);
    QList<int> expected;
    for (int row = 0; row < hymns.rows.size(); ++row) {
        // Search reports a row only in the first column that holds the text, so any earlier match
        // would make the expected list wrong.
        for (int c = 0; c < hitColumn; ++c)
            QVERIFY(!hymns.rows.at(row).at(c).contains(text, Qt::CaseInsensitive));
        if (hymns.rows.at(row).at(hitColumn).contains(text, Qt::CaseInsensitive))
            expected.append(hymns.rows.at(row).at(0).toInt());
    }
    QVERIFY(!expected.isEmpty());
    if (column == "vcBookTitle")
        QCOMPARE(expected.size(), hymnCount);

    searchField()->setText(text);
    QCOMPARE(searchButton()->text(), QStringLiteral("Find"));
    QList<int> shown;
    // One press more than there are hits: the last press wraps back to the first hit. Hits 12, 112
    // and 120 give shown 12, 112, 120, 12.
    for (int press = 0; press <= expected.size(); ++press) {
        if (press == 1)
            QTest::keyClick(searchField(), Qt::Key_Return);
        else
            searchButton()->click();
        QCOMPARE(list()->currentIndex().column(), 1);
        QCOMPARE(sheetNumber(), currentNumber());
        shown.append(currentNumber());
        // After the first hit the button reads Next, and it keeps that label while wrapping
        // around.
        QCOMPARE(searchButton()->text(), QStringLiteral("Next"));
    }
    QCOMPARE(shown, expected + QList<int>{ expected.first() });
    QVERIFY(messages().isEmpty());
}

void TestHymn::typingStartsANewSearch()
{
    searchField()->setText(QStringLiteral("12"));
    searchButton()->click();
    // The first press shows 12 and the second moves on to the next hit, 112.
    searchButton()->click();
    QCOMPARE(currentNumber(), 112);
    searchField()->setText(QStringLiteral("129"));
    // Changing the text resets the label to Find, so the next press starts over from the first
    // hit.
    QCOMPARE(searchButton()->text(), QStringLiteral("Find"));
    searchButton()->click();
    QCOMPARE(currentNumber(), 129);
    QCOMPARE(sheetNumber(), 129);
    // 129 is its only hit, so Next wraps back onto the same hymn.
    searchButton()->click();
    QCOMPARE(currentNumber(), 129);

    // A hit on a hidden row is shown all the same.
    searchField()->setText(QStringLiteral("120"));
    searchButton()->click();
    // Row 119 is hymn 120, which the list hides.
    QVERIFY(list()->isRowHidden(119));
    QCOMPARE(sheetNumber(), 120);
}

void TestHymn::searchWithoutHit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("empty text") << "" << QStringList{};
    QTest::newRow("no hit") << "없는말xyz" << QStringList{ "Error|찾으시는 내용(없는말xyz)이 없습니다." };
    QTest::newRow("placeholder text") << "%1%2" << QStringList{ "Error|찾으시는 내용(%1%2)이 없습니다." };
}

void TestHymn::searchWithoutHit()
{
    QFETCH(QString, text);
    QFETCH(QStringList, boxes);
    showHymn(5);
    searchField()->setText(text);
    searchButton()->click();
    // Each of the two presses gives the same result: one box for a text with no hit, none for
    // empty text. The label never moves to Next and the selection stays on hymn 5.
    searchButton()->click();
    QCOMPARE(messages(), boxes + boxes);
    QCOMPARE(searchButton()->text(), QStringLiteral("Find"));
    QCOMPARE(currentNumber(), 5);
}

void TestHymn::localScoreNeedsNoRequest()
{
    // The start-up shows hymn 1, whose score is in the hymn folder.
    QCOMPARE(scoreDownloads(), 0);
    QCOMPARE(currentNumber(), 1);
    QCOMPARE(sheetNumber(), 1);
    QCOMPARE(shownScore(), QImage(scorePath(env->resources(), 1)).size());

    // Only the file written here can give 77 by 99, so the shown size proves the local file was
    // used instead of a download.
    QImage own(QSize(77, 99), QImage::Format_RGB32);
    own.fill(Qt::blue);
    QVERIFY(own.save(scorePath(env->resources(), 7), "JPEG"));
    showHymn(7);
    QCOMPARE(shownScore(), QSize(77, 99));
    QCOMPARE(scoreDownloads(), 0);
}

void TestHymn::downloadedScore_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("picture") << 200 << pictureBytes(QSize(33, 44)) << QSize(33, 44);
    QTest::newRow("bytes that are no picture") << 200 << QByteArray("<html>no</html>") << QSize();
    QTest::newRow("missing on the host") << 404 << QByteArray("not found") << QSize();
}

void TestHymn::downloadedScore()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QSize, shown);
    // The score shown at start-up is hymn 1's local file, used below to see whether it gets
    // replaced.
    const QSize first = shownScore();
    QVERIFY(!first.isEmpty());
    server.setRoute("/sungga/img/1998070006.jpg", body, status);
    showHymn(6);
    QCOMPARE(sheetNumber(), 6);
    // Right after the choice, the old score stays shown until the download arrives.
    QCOMPARE(shownScore(), first);
    // Polls until the download's reply has been released.
    QTRY_COMPARE(scoreDownloads(), 0);
    QCOMPARE(requestsFor("/sungga/img/").size(), 1);
    // A good picture replaces the score; bytes that are no picture and a 404 both leave no pixmap.
    QCOMPARE(score()->pixmap().isNull(), shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(shownScore(), shown);
}

void TestHymn::staleScoreNeverReplaces_data()
{
    QTest::addColumn<int>("later");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<bool>("aborted");
    QTest::newRow("a newer download") << 10 << QSize(70, 80) << true;
    QTest::newRow("a local score") << 1 << QSize() << false;
}

void TestHymn::staleScoreNeverReplaces()
{
    QFETCH(int, later);
    QFETCH(QSize, shown);
    QFETCH(bool, aborted);
    if (shown.isEmpty())
        shown = QImage(scorePath(env->resources(), 1)).size();
    // The older score in two pieces, the second held back until the other hymn is shown.
    const QString olderPath = "/sungga/img/1998070006.jpg";
    HttpServer::Response older;
    older.body = pictureBytes(QSize(50, 60));
    // Half the size plus one gives exactly two pieces: a 1001-byte body gives 501 and 500 bytes.
    older.chunkSize = older.body.size() / 2 + 1;
    older.paced = true;
    server.setRoute(olderPath, older);
    server.setRoute("/sungga/img/1998070010.jpg", pictureBytes(QSize(70, 80)));

    showHymn(6);
    // Waits until the older request has reached the server before choosing the later hymn.
    QTRY_COMPARE(requestsFor(olderPath).size(), 1);
    showHymn(later);
    // A newer download abandons the older one. A local score leaves it running, so its held piece
    // is released and it completes, yet it must still not replace what is shown.
    if (aborted) {
        QTRY_COMPARE(server.requestCount(olderPath, HttpServer::Abandoned), 1);
    } else {
        server.sendNextPiece();
        QTRY_COMPARE(server.requestCount(olderPath, HttpServer::Written), 1);
    }
    QTRY_COMPARE(scoreDownloads(), 0);
    QCOMPARE(sheetNumber(), later);
    QCOMPARE(shownScore(), shown);
}

void TestHymn::playWarnings_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("box");
    QTest::newRow("no hymn chosen") << 0 << "Error|재생할 곡목을 선택하세요";
    QTest::newRow("no recording") << 450
                                  << "Error|현재 음원 준비중입니다.\n빠른 시일내에 준비하도록 하겠습니다.";
}

void TestHymn::playWarnings()
{
    QFETCH(int, number);
    QFETCH(QString, box);
    if (number > 0)
        showHymn(number);
    else
        list()->setCurrentIndex(QModelIndex());
    const int clients = headClients();
    widget<QPushButton>("pushButtonHymnPlay")->click();
    QCOMPARE(messages(), QStringList{ box });
    // No request is made: no client for it exists.
    QCOMPARE(headClients(), clients);
}

void TestHymn::playHandsOverTheRecording_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("chosenMeanwhile");
    QTest::newRow("recording there") << 200 << 0;
    QTest::newRow("host answers 404") << 404 << 0;
    QTest::newRow("another hymn chosen before the answer") << 200 << 2;
}

void TestHymn::playHandsOverTheRecording()
{
    QFETCH(int, status);
    QFETCH(int, chosenMeanwhile);
    FakeOpener opener;
    // For the 404 row no route is set, so the request gets the unrouted answer.
    if (status == 200)
        server.setRoute(recordingPath(1), QByteArray("ID3"), status);
    const int clients = headClients();
    showHymn(1);
    widget<QPushButton>("pushButtonHymnPlay")->click();
    // Choosing another hymn before the answer arrives must not change which recording is handed
    // over.
    if (chosenMeanwhile)
        showHymn(chosenMeanwhile);

    // The probe is gone once its answer is handled: every launch has been made.
    QTRY_COMPARE(headClients(), clients);
    const QList<QStringList> expected{ { server.origin().toString() + recordingPath(1) } };
    // Every row, the 404 one included, expects exactly one hand-off of hymn 1's recording URL.
    QCOMPARE(opener.launches(), expected);
    const QList<HttpServer::Request> requests = requestsFor("/sungga/mp3/");
    QCOMPARE(requests.size(), 1);
    // The probe asks with HEAD, so no recording bytes are downloaded.
    QCOMPARE(requests.first().method, QByteArray("HEAD"));
    QCOMPARE(requests.first().path, recordingPath(1));
    QVERIFY(messages().isEmpty());
    QTRY_COMPARE(opener.calls(), expected);
}

void TestHymn::twoPressesTwoHandOffs()
{
    FakeOpener opener;
    const int clients = headClients();
    showHymn(1);
    widget<QPushButton>("pushButtonHymnPlay")->click();
    showHymn(3);
    widget<QPushButton>("pushButtonHymnPlay")->click();
    // Polls until both probes are gone.
    QTRY_COMPARE(headClients(), clients);
    // The two answers may come in either order.
    const auto sorted = [](QList<QStringList> launches) {
        std::sort(launches.begin(), launches.end());
        return launches;
    };
    const QString origin = server.origin().toString();
    const QList<QStringList> expected{ { origin + recordingPath(1) }, { origin + recordingPath(3) } };
    QCOMPARE(sorted(opener.launches()), expected);
    QCOMPARE(requestsFor("/sungga/mp3/").size(), 2);
    QTRY_COMPARE(sorted(opener.calls()), expected);
}

void TestHymn::hymnPositionRoundTrip()
{
    delete window;
    // The stored value is a row: row 11 is hymn 12.
    storeSettings({ { "tableViewHymn", 11 } });
    window = new Velmorin;
    QCOMPARE(list()->currentIndex().row(), 11);
    QCOMPARE(list()->currentIndex().column(), 1);
    QCOMPARE(sheetNumber(), 12);

    showHymn(100);
    // Saving stores the current row, 99 for hymn 100, which the next window must restore.
    window->setCurrentSetting();
    QCOMPARE(storedSettings().value("tableViewHymn").toInt(), 99);
    delete window;
    window = new Velmorin;
    QCOMPARE(sheetNumber(), 100);
}

void TestHymn::printDrawsTheScore()
{
    showHymn(12);
    // The print is made with tab index 2 selected.
    widget<QTabWidget>("tabWidget")->setCurrentIndex(2);
    const QString pdf = env->root() + "/hymn.pdf";
    printToPdf(*window, pdf);
    // The PDF must hold exactly one image, the size of hymn 12's score file.
    QCOMPARE(pdfImageSizes(pdf), QList<QSize>{ QImage(scorePath(env->resources(), 12)).size() });
}

void TestHymn::hymnFinishResetsTheProgressBar()
{
    auto *progress = widget<QProgressBar>("progressBarHymn");
    progress->setValue(40);
    // The call must set the bar back to 0 and hide it, whatever value it had.
    window->HymnFinish();
    QCOMPARE(progress->value(), 0);
    QVERIFY(progress->isHidden());
}

QTEST_MAIN(TestHymn)
#include "tst_hymn.moc"
