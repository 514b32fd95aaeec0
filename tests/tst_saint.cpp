/*
 * Drives the saints page of the Daily Mass tab in a real offscreen window, against a local HTTP
 * server and an isolated folder tree. init builds a fresh environment, dialog answerer and window
 * for each test, with the Mass list request left unanswered, and cleanup deletes them in reverse
 * order. Most tests first swap in a fixture saint.db, then load a day or run a search and select
 * an entry. They then check the list texts, the toolbox title, the card in the page view and the
 * picture downloads. The picture tests route a picture page per saint and compare the server's
 * request log, the numbered files in the download folder and the images in the view.
 */
#include "clock.h"
#include "dialoganswerer.h"
#include "httpserver.h"
#include "picturebytes.h"
#include "missafixtures.h"
#include "platform.h"
#include "serviceaddresses.h"
#include "testenvironment.h"
#include "velmorin.h"
#include "windowtesting.h"

#include <QAction>
#include <QBuffer>
#include <QCalendarWidget>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBox>

#include <memory>

namespace {

// id, name, second name, month, day, three status parts, kind, region, years, biography;
// stored out of feast order.
const char *const fixtureSaints[] = {
    "5|Annalena||10|2|수녀|||2|독일|1900-1950|수녀회를 세웠다.",
    "2|SUSANNA||8|11||||9|로마|3세기|순교하였다.",
    "1|Anna|Hanna|7|26|어머니|||2|팔레스티나|1세기|성모의 어머니.^\\\\\\\"기도하라.\"\\\\\\",
    "3|요아킴|Ioachim|7|26|아버지|||1|팔레스티나||성모의 아버지.",
    "4|마리아|ANNA|1|1|동정||모후|6|팔레스티나|1세기|천주의 어머니.",
};

// PNG bytes of a 4×4 picture in one colour; the picture tests tell pictures apart by the colour of
// pixel (1, 1).
QByteArray png(Qt::GlobalColor color)
{
    return pictureBytes(QSize(4, 4), "PNG", color);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as the text (missing), which no picture's bytes equal, so
    // comparisons against it fail and show that text.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

}

// The saints page of the Daily Mass tab in the real window, offscreen: list, search,
// card and the picture chain against a local server.
class TestSaint : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dayListFromInstalledDatabase();
    void saintListFollowsTheDay();
    void searchHitsInFeastOrder();
    void searchByReturnAndButton();
    void searchWithoutHit();
    void emptySearch();
    void menuSearch();
    void menuSearchCancelled();
    void missingDatabase();
    void reloadKeepsTheCardShown();
    void cardAndPicturePageRequest();
    void picturesOneAfterAnother();
    void anotherSaintMidChain();
    void otherPageMidChain_data();
    void otherPageMidChain();
    void dayPageStillLoadingLeavesTheCard();
    void picturesDeletedAtQuit();
    void picturesInCacheWithoutResourcesFolder();

private:
    template <typename T> T *widget(const char *name) const
    {
        return requireChild<T>(window, name);
    }
    QListWidget *list() const { return widget<QListWidget>("listWidgetSaint"); }
    QTextBrowser *page() const { return widget<QTextBrowser>("textBrowserDailyMissa"); }
    // The title of the toolbox's second page, which tells whether the list holds a day's saints or
    // search hits.
    QString pageTitle() const { return widget<QToolBox>("toolBoxDailyMissa")->itemText(1); }
    QStringList entries() const;
    void useFixtureDatabase();
    void selectSaint(const QString &name);
    QString picturePath(int number) const;
    QStringList pageImages() const;
    QImage shownImage(const QString &name) const;
    void routePicturePage(const QString &id, const QStringList &pictures);
    bool startSlowChain(const QStringList &laterPictures);
    int downloadManagers() const;

    HttpServer server;
    std::unique_ptr<IsolatedEnvironment> env;
    std::unique_ptr<DialogAnswerer> answerer;
    Velmorin *window = nullptr;
};

void TestSaint::init()
{
    env = std::make_unique<IsolatedEnvironment>();
    answerer = std::make_unique<DialogAnswerer>();
    server.clearRoutes();
    server.clearRequests();
    HttpServer::Response silent;
    // Holds open the Mass list request the window makes at start, so no answer from it reaches the
    // page during a test; saintListFollowsTheDay replaces this route.
    silent.neverAnswer = true;
    server.setRoute("/missa/iPhoneMissaList.asp", silent);
    // Set before the window exists so every request it makes, including the one at start, goes to
    // the local server.
    ServiceAddresses::setServiceOrigin(server.origin());
    window = new Velmorin;
}

void TestSaint::cleanup()
{
    // The window is deleted before the answerer and the environment, the reverse of the order init
    // created them in.
    delete window;
    window = nullptr;
    answerer.reset();
    env.reset();
}

QStringList TestSaint::entries() const
{
    QStringList texts;
    // Each entry's text has three lines split by newlines: the status line, the name line, then
    // years and region.
    for (int row = 0; row < list()->count(); ++row)
        texts.append(list()->item(row)->text());
    return texts;
}

// Replaces the installed saint.db by five saints and four same-name rows.
void TestSaint::useFixtureDatabase()
{
    const QString path = env->resources() + "/saint.db";
    // Removing the file first makes the tables start empty, so the list and search see only the
    // rows below.
    QFile::remove(path);
    {
        // The connection lives in this inner block so db and q are destroyed before
        // removeDatabase, which Qt warns about while a handle to the connection remains.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE jxsaint (saintid INTEGER, saintname TEXT, saintname2 TEXT, "
                       "galadaym INTEGER, galadayd INTEGER, status1 TEXT, status2 TEXT, "
                       "status3 TEXT, kind TEXT, region TEXT, years TEXT, biography TEXT)"));
        QVERIFY(q.exec("CREATE TABLE jxsaintsame (saintid INTEGER, samename TEXT)"));
        QVERIFY(q.prepare("INSERT INTO jxsaint VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Each line splits on '|' into the twelve columns; id, feast month and feast day are bound
        // as integers, the rest as text, and empty fields as empty strings.
        for (const char *line : fixtureSaints) {
            const QStringList values = QString::fromUtf8(line).split('|');
            for (int column = 0; column < values.size(); ++column) {
                const bool number = column == 0 || column == 3 || column == 4;
                q.bindValue(column, number ? QVariant(values.at(column).toInt())
                                           : QVariant(values.at(column)));
            }
            QVERIFY(q.exec());
        }
        // Anna gets two other names, which her card shows in this order, and 요아킴 gets one; saint
        // 11 has no row in jxsaint.
        QVERIFY(q.exec("INSERT INTO jxsaintsame VALUES (1, '안나 (예언자)'), (3, '요아킴 (다른)'), "
                       "(1, '안나 수녀'), (11, '십일')"));
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
}

void TestSaint::selectSaint(const QString &name)
{
    for (int row = 0; row < list()->count(); ++row) {
        // Matches only the name line, so a status or region containing the text cannot pick the
        // wrong row; setting the row shows that saint's card.
        if (list()->item(row)->text().section('\n', 1, 1).contains(name)) {
            list()->setCurrentRow(row);
            return;
        }
    }
    // QFAIL ends only this helper; the calling test goes on after the failure is recorded.
    QFAIL(qPrintable("no entry for " + name));
}

QString TestSaint::picturePath(int number) const
{
    // Downloaded pictures are named by their place on the picture page, from 1, so a failed second
    // picture still leaves the third as image3.
    return Platform::downloadPath() + "/image" + QString::number(number);
}

// The names of the pictures in the page view, in page order.
QStringList TestSaint::pageImages() const
{
    QStringList names;
    // Walks every fragment of every block, since a picture is a character with an image format and
    // one block may hold several.
    for (QTextBlock block = page()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                names.append(format.toImageFormat().name());
        }
    }
    return names;
}

// The picture the page view shows under a name.
QImage TestSaint::shownImage(const QString &name) const
{
    // The document may hold the resource as raw bytes, a QPixmap or a QImage; anything else yields
    // a null image.
    const QVariant resource = page()->document()->resource(QTextDocument::ImageResource, QUrl(name));
    if (resource.userType() == QMetaType::QByteArray)
        return QImage::fromData(resource.toByteArray());
    if (resource.userType() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    return resource.value<QImage>();
}

// Each download of the Daily Mass tab runs on a manager of its own, released at its end.
int TestSaint::downloadManagers() const
{
    // Only direct children are counted, so zero means no download of the tab is in progress.
    return window->findChildren<QNetworkAccessManager *>(Qt::FindDirectChildrenOnly).size();
}

// The picture page of a saint naming pictures on the server: IMG tags over CR LF lines.
void TestSaint::routePicturePage(const QString &id, const QStringList &pictures)
{
    const QString origin = server.origin().toString();
    QByteArray body = "<html>\r\n<body>\r\n<table><tr>";
    for (int i = 0; i < pictures.size(); ++i) {
        // Tags alternate between upper- and lower-case spelling, and a CR LF follows every second
        // tag, so the parser meets both spellings and several tags on one line. With three
        // pictures, the first line holds pictures 1 and 2 and the next holds picture 3 and then
        // nophoto.png, which the tests never expect among the page's images.
        body += "<td><" + QByteArray(i % 2 ? "img src" : "IMG SRC") + "=\""
                + (origin + pictures.at(i)).toLatin1() + "\" border=0></td>";
        if (i % 2)
            body += "\r\n";
    }
    body += "<td><img src=\"nophoto.png\" border=0></td></tr></table>\r\n</body>\r\n</html>\r\n";
    server.setRoute("/saint/ImgView.asp?saintid=" + id, body);
}

void TestSaint::dayListFromInstalledDatabase()
{
    // Reads the installed saint.db, not the fixture.
    window->getSaintList(9, 20);
    QCOMPARE(entries(), QStringList({
        "○ 회장 순교자 \n   성 정하상 바오로\n   1795-1839 한국",
        "○ 순교자  \n   성 유대철 베드로\n   1826-1839 한국",
        "○ 동정 순교자 \n   성녀 김효주 아녜스\n   1816-1839 한국",
        "○ 순교자  \n   기타 무명 순교자\n   연대미상 한국",
    }));
    QCOMPARE(pageTitle(), "오늘의 성인");

    window->getSaintList(1, 2);
    QCOMPARE(entries(), QStringList({
        "○ 주교 학자 \n   성 대 바실리오 (Basilius)\n   330-379 카파도키아",
        "○ 주교 학자 \n   성 나지안조의 그레고리오 (Gregorius)\n   329-390 카파도키아",
    }));

    // February 30 is no date: the list empties and the title stays.
    window->getSaintList(2, 30);
    QCOMPARE(list()->count(), 0);
    QCOMPARE(pageTitle(), "오늘의 성인");
}

void TestSaint::saintListFollowsTheDay()
{
    delete window;
    // The clock is set before the new window is built so its start day is 20 September; the 404
    // route makes its Mass list request fail.
    Clock::setNow(QDateTime(QDate(2026, 9, 20), QTime(10, 0)));
    server.setRoute("/missa/iPhoneMissaList.asp", QByteArray("not found"), 404);
    window = new Velmorin;
    // The Mass list failed: today's saints are listed all the same.
    QTRY_COMPARE(entries().size(), 4);
    QVERIFY(entries().first().contains("정하상"));

    widget<QCalendarWidget>("calendarWidgetDailyMissa")->setSelectedDate(QDate(2026, 1, 2));
    QCOMPARE(entries().size(), 2);
    QVERIFY(entries().first().contains("대 바실리오"));

    // The button brings the list back to the clock's day, as the four 20 September saints show.
    widget<QPushButton>("pushButtonDailyMissa")->click();
    QCOMPARE(entries().size(), 4);
    QVERIFY(entries().first().contains("정하상"));
}

void TestSaint::searchHitsInFeastOrder()
{
    useFixtureDatabase();
    // Tab and page text are set first to show that the search switches to the Daily Mass tab and
    // its saints page but leaves the page view alone.
    widget<QTabWidget>("tabWidget")->setCurrentIndex(2);
    page()->setHtml("before");

    window->getSaintSearch("anna");
    // The name column is matched regardless of case, so SUSANNA and Annalena are hits while 마리아,
    // whose second name is ANNA, is not; hits come by feast date and carry it on their first line.
    QCOMPARE(entries(), QStringList({
        "○ 7월 26일  어머니  \n   성녀 Anna (Hanna)\n   1세기 팔레스티나",
        "○ 8월 11일    \n    SUSANNA\n   3세기 로마",
        "○ 10월 2일  수녀  \n   성녀 Annalena\n   1900-1950 독일",
    }));
    QCOMPARE(pageTitle(), "'anna'으로 검색된 성인");
    QCOMPARE(widget<QTabWidget>("tabWidget")->currentIndex(), 0);
    QCOMPARE(widget<QToolBox>("toolBoxDailyMissa")->currentIndex(), 1);
    QCOMPARE(page()->toPlainText(), "before");

    // The second entry is the second hit, not the second saint of the full load.
    list()->setCurrentRow(1);
    QVERIFY(page()->toPlainText().startsWith("SUSANNA"));

    // A day load ends the search: the title returns and 26 July gives Anna and 요아킴.
    window->getSaintList(7, 26);
    QCOMPARE(pageTitle(), "오늘의 성인");
    QCOMPARE(list()->count(), 2);
}

void TestSaint::searchByReturnAndButton()
{
    useFixtureDatabase();
    auto *field = widget<QLineEdit>("lineEditSaintSearch");
    field->setText("ANNA");
    // Return in the field searches like the button does, and upper case finds the same three hits.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(list()->count(), 3);
    QCOMPARE(pageTitle(), "'ANNA'으로 검색된 성인");

    field->setText("요아");
    widget<QPushButton>("pushButtonSaintSearch")->click();
    // 요아킴 has no years, shown as 연대미상; his second name follows in parentheses.
    QCOMPARE(entries(), QStringList({ "○ 7월 26일  아버지  \n   성 요아킴 (Ioachim)\n   연대미상 팔레스티나" }));
}

void TestSaint::searchWithoutHit()
{
    useFixtureDatabase();
    widget<QTabWidget>("tabWidget")->setCurrentIndex(3);
    page()->setHtml("before");
    window->statusBar()->clearMessage();

    // Hanna is only Anna's second name, so nothing matches; the list falls back to all five saints
    // in feast order without their dates, and the title stays that of the day list.
    window->getSaintSearch("Hanna");
    const QStringList all = entries();
    QCOMPARE(all.size(), 5);
    QCOMPARE(all.first(), "○ 동정  모후\n   기타 마리아 (ANNA)\n   1세기 팔레스티나");
    QCOMPARE(all.at(3), "○   \n    SUSANNA\n   3세기 로마");
    QCOMPARE(all.last(), "○ 수녀  \n   성녀 Annalena\n   1900-1950 독일");
    QCOMPARE(pageTitle(), "오늘의 성인");
    QCOMPARE(page()->toPlainText(), "No search result");
    QCOMPARE(window->statusBar()->currentMessage(), "No search result");
    QCOMPARE(widget<QTabWidget>("tabWidget")->currentIndex(), 0);
    QCOMPARE(widget<QToolBox>("toolBoxDailyMissa")->currentIndex(), 1);

    // Row 3 of the fallback list is SUSANNA, and selecting it shows her card, so rows still map to
    // the saints listed.
    list()->setCurrentRow(3);
    QVERIFY(page()->toPlainText().startsWith("SUSANNA"));
}

void TestSaint::emptySearch()
{
    useFixtureDatabase();
    window->getSaintList(7, 26);
    page()->setHtml("before");
    window->statusBar()->clearMessage();

    // The field is empty: the list is emptied, but the title, page and status bar keep what they
    // had.
    widget<QPushButton>("pushButtonSaintSearch")->click();
    QCOMPARE(list()->count(), 0);
    QCOMPARE(pageTitle(), "오늘의 성인");
    QCOMPARE(page()->toPlainText(), "before");
    QCOMPARE(window->statusBar()->currentMessage(), "");
}

void TestSaint::menuSearch()
{
    useFixtureDatabase();
    auto *prayers = widget<QListWidget>("listWidgetPrayer");
    prayers->setCurrentRow(2);
    answerer->enterText("susa");
    // The answerer fills the input dialog with susa when the action opens it.
    widget<QAction>("action_SaintSearch")->trigger();

    QCOMPARE(answerer->seen().size(), 1);
    const DialogAnswerer::Seen seen = answerer->seen().first();
    QCOMPARE(seen.kind, "QInputDialog");
    QCOMPARE(seen.title, "Saints Search");
    QCOMPARE(seen.text, "The Saint's name");
    QCOMPARE(widget<QLineEdit>("lineEditSaintSearch")->text(), "susa");
    QCOMPARE(entries(), QStringList({ "○ 8월 11일    \n    SUSANNA\n   3세기 로마" }));
    // The search clears both the prayer list's selection and its current row.
    QVERIFY(prayers->selectedItems().isEmpty());
    QVERIFY(!prayers->currentIndex().isValid());
}

void TestSaint::menuSearchCancelled()
{
    useFixtureDatabase();
    window->getSaintList(7, 26);
    auto *field = widget<QLineEdit>("lineEditSaintSearch");
    field->setText("before");
    answerer->rejectDialog();
    // Cancelling the dialog changes neither the field nor the 26 July list.
    widget<QAction>("action_SaintSearch")->trigger();

    QCOMPARE(answerer->seen().size(), 1);
    QCOMPARE(field->text(), "before");
    QCOMPARE(list()->count(), 2);
    QCOMPARE(pageTitle(), "오늘의 성인");
}

void TestSaint::missingDatabase()
{
    window->getSaintList(9, 20);
    const QString path = env->resources() + "/saint.db";
    // The first load filled four rows; the file is then removed while the window runs.
    QVERIFY(QFile::remove(path));

    window->getSaintList(7, 26);
    QCOMPARE(answerer->seen().size(), 1);
    const DialogAnswerer::Seen seen = answerer->seen().first();
    QCOMPARE(seen.kind, "QMessageBox");
    QCOMPARE(seen.title, "Error");
    QCOMPARE(seen.icon, int(QMessageBox::Warning));
    // The warning names the missing path, and the failed load neither recreates the file nor
    // clears the previous rows.
    QCOMPARE(seen.text, "Saint Database file does not exist\n" + path);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(list()->count(), 4);
    QCOMPARE(pageTitle(), "오늘의 성인");

    // A search on the old rows finds among them.
    window->getSaintSearch("하상");
    // Each access to the missing file raises one more warning.
    QCOMPARE(answerer->seen().size(), 2);
    QCOMPARE(entries(), QStringList({ "○ 9월 20일  회장 순교자 \n   성 정하상 바오로\n   1795-1839 한국" }));
    QVERIFY(!QFile::exists(path));

    // A failed reload keeps the hits, their title and the saint each one stands for.
    const QString searchTitle = pageTitle();
    window->getSaintList(7, 26);
    QCOMPARE(answerer->seen().size(), 3);
    QCOMPARE(entries().size(), 1);
    QCOMPARE(pageTitle(), searchTitle);
    // Selecting the kept hit still shows its card, which starts a picture page request to the
    // server.
    list()->setCurrentRow(0);
    QVERIFY(page()->toPlainText().startsWith("성 정하상 바오로"));
    // The card's picture page ends here, not in the next test.
    QTRY_COMPARE(downloadManagers(), 0);
}

void TestSaint::reloadKeepsTheCardShown()
{
    useFixtureDatabase();
    window->getSaintList(7, 26);
    selectSaint("요아킴");
    // Waits for the card's picture page request and the end of its download, so the later counts
    // start from a settled state.
    QTRY_COMPARE(server.requestCount("/saint/ImgView.asp"), 1);
    QTRY_COMPARE(downloadManagers(), 0);
    const QString card = page()->toHtml();

    // The fixture has 마리아 on 1 January, three hits for anna and Annalena on 2 October, so each
    // call refills the list, yet the card must stay through all three.
    window->getSaintList(1, 1);
    window->getSaintSearch("anna");
    window->getSaintList(10, 2);
    QCOMPARE(page()->toHtml(), card);
    // A card shown again would have started its picture page download at once.
    QCOMPARE(downloadManagers(), 0);
    QCOMPARE(server.requestCount("/saint/ImgView.asp"), 1);
}

void TestSaint::cardAndPicturePageRequest()
{
    useFixtureDatabase();
    window->getSaintList(7, 26);
    selectSaint("Anna");

    const QString text = page()->toPlainText();
    // The view folds runs of blanks into one.
    const QStringList lines { "성녀 Anna (Hanna)", "", "○ 축일 : 7월 26일", "○ 신분 : 어머니 ",
                              "○ 활동지역 : 팔레스티나", "○ 활동연도 : 1세기",
                              "○ 같은이름 : 안나 (예언자) 안나 수녀 ", "", "성모의 어머니.", "",
                              "\"기도하라.\"", "", "" };
    // Anna's card shows her second name in parentheses and one line per field, with the same-name
    // rows joined by spaces in insertion order. The biography is then broken where the fixture has
    // ^, with its backslashes gone.
    QCOMPARE(text.split('\n'), lines);
    QVERIFY(!text.contains('\\'));
    QVERIFY(!text.contains('^'));

    QTRY_COMPARE(server.requestCount("/saint/ImgView.asp"), 1);
    // The picture page is asked for by saint id.
    QCOMPARE(server.queries("/saint/ImgView.asp"), QStringList { "saintid=1" });
}

void TestSaint::picturesOneAfterAnother()
{
    useFixtureDatabase();
    const QByteArray red = png(Qt::red), blue = png(Qt::blue);
    HttpServer::Response slowRed;
    slowRed.body = red;
    // Picture 1 arrives in 16-byte pieces 20 ms apart, so a request for picture 2 sent before
    // picture 1 is fully written would show up.
    slowRed.chunkSize = 16;
    slowRed.delayMs = 20;
    server.setRoute("/p/1.png", slowRed);
    server.setRoute("/p/2.png", "broken", 500);
    server.setRoute("/p/3.png", blue);
    routePicturePage("1", { "/p/1.png", "/p/2.png", "/p/3.png" });

    // Each picture is requested only once the one before is written.
    QStringList writtenBefore;
    // The context object disconnects the lambda when the test returns, so it never runs later
    // against these locals.
    QObject connection;
    connect(&server, &HttpServer::requestReceived, &connection, [&](const HttpServer::Request &request) {
        // Picture 1 must be complete on disk when 2 is asked for, and the failed picture 2 must
        // already have its file when 3 is asked for.
        if (request.path == "/p/2.png")
            writtenBefore.append(readFile(picturePath(1)) == red ? "1" : "-");
        if (request.path == "/p/3.png")
            writtenBefore.append(QFile::exists(picturePath(2)) ? "2" : "-");
    });

    window->getSaintList(7, 26);
    selectSaint("Anna");
    QTRY_COMPARE(pageImages().size(), 2);
    // The failed picture is left out of the view but keeps its number, so picture 3 is still
    // image3.
    QCOMPARE(pageImages(), QStringList({ picturePath(1), picturePath(3) }));
    QCOMPARE(writtenBefore, QStringList({ "1", "2" }));
    QCOMPARE(readFile(picturePath(1)), red);
    QVERIFY(QFile::exists(picturePath(2)));
    QCOMPARE(readFile(picturePath(3)), blue);
    QCOMPARE(shownImage(picturePath(1)).pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(shownImage(picturePath(3)).pixelColor(1, 1), QColor(Qt::blue));
    QCOMPARE(server.requestCount("/p/1.png") + server.requestCount("/p/2.png")
                     + server.requestCount("/p/3.png"), 3);
    // Each answer is followed by two line breaks: the card, picture 1, two breaks, the failed
    // picture's two breaks, picture 3, two breaks.
    const QString picture(QChar::ObjectReplacementCharacter);
    QVERIFY(page()->toPlainText().endsWith("\"기도하라.\"\n\n" + picture + "\n\n\n\n" + picture
                                           + "\n\n"));
}

// Shows Anna, whose pictures are red.png, the green slow.png and the pictures after them,
// and tells whether slow.png is under way: its first piece is sent, the rest is held back.
bool TestSaint::startSlowChain(const QStringList &laterPictures)
{
    server.setRoute("/p/red.png", png(Qt::red));
    HttpServer::Response slow;
    slow.body = png(Qt::green);
    slow.chunkSize = 8;
    // With paced set, the chain stays on its second picture until the test moves on.
    slow.paced = true;
    server.setRoute("/p/slow.png", slow);
    server.setRoute("/p/blue.png", png(Qt::blue));
    routePicturePage("1", QStringList { "/p/red.png", "/p/slow.png" } + laterPictures);

    window->getSaintList(7, 26);
    selectSaint("Anna");
    // False if slow.png is not requested within qWaitFor's default wait.
    return QTest::qWaitFor([this] { return server.requestCount("/p/slow.png") == 1; });
}

void TestSaint::anotherSaintMidChain()
{
    useFixtureDatabase();
    // 요아킴, id 3, gets one blue picture, while Anna's chain is red followed by the held slow.png.
    routePicturePage("3", { "/p/blue.png" });
    QVERIFY(startSlowChain({}));
    // Only red has arrived so far, as image1.
    QCOMPARE(pageImages(), QStringList({ picturePath(1) }));

    selectSaint("요아킴");
    // The first saint's second picture is dropped: nothing more of it can come.
    QTRY_COMPARE(server.requestCount("/p/slow.png", HttpServer::Abandoned), 1);
    QTRY_COMPARE(server.requestCount("/p/blue.png"), 1);
    QTRY_COMPARE(pageImages().size(), 1);
    QCOMPARE(pageImages(), QStringList({ picturePath(1) }));
    // Numbering starts again at 1 for the new card, so blue overwrites image1 and the view shows
    // blue under that name; the dropped chain never writes image2.
    QCOMPARE(shownImage(picturePath(1)).pixelColor(1, 1), QColor(Qt::blue));
    QVERIFY(page()->toPlainText().startsWith("성 요아킴"));
    QCOMPARE(readFile(picturePath(1)), png(Qt::blue));
    QVERIFY(!QFile::exists(picturePath(2)));
}

void TestSaint::otherPageMidChain_data()
{
    QTest::addColumn<QString>("other");
    // Each row replaces Anna's card while slow.png is held: with a search without hit, the first
    // prayer, or the day page served for 26 July.
    QTest::newRow("search without hit") << "search";
    QTest::newRow("prayer") << "prayer";
    QTest::newRow("day page") << "day";
}

void TestSaint::otherPageMidChain()
{
    QFETCH(QString, other);
    useFixtureDatabase();
    server.setRoute("/missa/iPhoneMissaView.asp", MissaFixtures::dayPage(QDate(2026, 7, 26)));
    QVERIFY(startSlowChain({ "/p/blue.png" }));

    if (other == "search") {
        window->getSaintSearch("없는 이름");
        QCOMPARE(page()->toPlainText(), "No search result");
    } else if (other == "prayer") {
        auto *prayers = widget<QListWidget>("listWidgetPrayer");
        emit prayers->itemClicked(prayers->item(0));
    } else {
        window->getDailyMissa(QDate(2026, 7, 26));
    }
    // Waits until the new page has replaced the card.
    QTRY_VERIFY(!page()->toPlainText().isEmpty() && !page()->toPlainText().contains("Anna"));
    const QString shown = page()->toHtml();
    QTRY_COMPARE(server.requestCount("/p/slow.png", HttpServer::Abandoned), 1);
    // After the abandonment the page stays as shown, the held picture leaves no file and the chain
    // never goes on to blue.png.
    QCOMPARE(page()->toHtml(), shown);
    QVERIFY(pageImages().isEmpty());
    QVERIFY(!QFile::exists(picturePath(2)));
    QCOMPARE(server.requestCount("/p/blue.png"), 0);
}

void TestSaint::dayPageStillLoadingLeavesTheCard()
{
    useFixtureDatabase();
    HttpServer::Response slow;
    slow.body = MissaFixtures::dayPage(QDate(2026, 7, 26));
    slow.chunkSize = 64;
    slow.paced = true;
    // The day page comes in paced 64-byte pieces, so once its request is seen, its download is
    // still under way when the card opens.
    server.setRoute("/missa/iPhoneMissaView.asp", slow);
    // Anna's picture page names no server pictures.
    routePicturePage("1", {});
    window->getDailyMissa(QDate(2026, 7, 26));
    QTRY_COMPARE(server.requestCount("/missa/iPhoneMissaView.asp"), 1);

    window->getSaintList(7, 26);
    selectSaint("Anna");
    const QString card = page()->toHtml();
    QVERIFY(page()->toPlainText().startsWith("성녀 Anna"));
    // The card drops the day page still loading: nothing more of it can come.
    QTRY_COMPARE(server.requestCount("/missa/iPhoneMissaView.asp", HttpServer::Abandoned), 1);
    QCOMPARE(page()->toHtml(), card);
}

void TestSaint::picturesDeletedAtQuit()
{
    useFixtureDatabase();
    server.setRoute("/p/1.png", png(Qt::red));
    server.setRoute("/p/2.png", png(Qt::blue));
    routePicturePage("1", { "/p/1.png", "/p/2.png" });
    window->getSaintList(7, 26);
    selectSaint("Anna");
    QTRY_COMPARE(pageImages().size(), 2);
    QVERIFY(QFile::exists(picturePath(1)));
    QVERIFY(QFile::exists(picturePath(2)));

    // Quit removes the downloaded pictures but leaves saint.db in the resources folder.
    widget<QAction>("action_Quit")->trigger();
    QVERIFY(!QFile::exists(picturePath(1)));
    QVERIFY(!QFile::exists(picturePath(2)));
    QVERIFY(QFile::exists(env->resources() + "/saint.db"));
}

void TestSaint::picturesInCacheWithoutResourcesFolder()
{
    useFixtureDatabase();
    server.setRoute("/p/1.png", png(Qt::red));
    routePicturePage("1", { "/p/1.png" });
    window->getSaintList(7, 26);
    const QString gone = env->root() + "/gone";
    // After the list is loaded, the resources path is moved to a folder that does not exist; the
    // download folder must not lie inside it.
    Platform::setResourcesPath(gone);
    QVERIFY(!Platform::downloadPath().startsWith(gone));

    selectSaint("Anna");
    QTRY_COMPARE(pageImages(), QStringList({ picturePath(1) }));
    QCOMPARE(readFile(picturePath(1)), png(Qt::red));
    // The picture is still saved and shown, and the missing folder is not created along the way.
    QVERIFY(!QFile::exists(gone));
}

QTEST_MAIN(TestSaint)
#include "tst_saint.moc"
