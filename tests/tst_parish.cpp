/*
 * Drives the Parish tab of the real Velmorin window offscreen, with a local HTTP server and an
 * isolated environment, and checks what it shows against facts read straight from the built
 * directory database. initTestCase reads that database once into ParishFacts. init gives each test
 * a fresh environment, dialog answerer, service addresses, server routes and window, and cleanup
 * removes them again. failedCopyIsReported is the one test that builds its own window, after
 * breaking the temporary folder. Helpers find widgets by object name, count downloaded-picture
 * characters in the page document, count running replies and count the error boxes the answerer
 * saw.
 */
#include "datafiles.h"
#include "dialoganswerer.h"
#include "httpserver.h"
#include "picturebytes.h"
#include "missafixtures.h"
#include "platform.h"
#include "serviceaddresses.h"
#include "testenvironment.h"
#include "velmorin.h"
#include "windowtesting.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QToolBox>
#include <QTreeWidget>

#include <memory>

namespace {

// What the directory holds for one parish row, looked up independently of the program.
struct ParishFacts {
    QString phone;
    // Zip code in parentheses, a blank, then the address; the page header and the map-button
    // launch are both expected to use this exact text.
    QString mapAddress;
    QString purpose;     // of the parish's own organisation
    QString sunday;      // the Sunday Mass times as the page lists them
    // Set when any Mass of the parish's organisation has a week code from 1 to 7; the page must
    // show its Mass section exactly when this is true.
    bool hasMasses = false;
};

QString simplified(const QString &text)
{
    // No-break spaces become plain blanks before whitespace runs collapse, so page text and
    // expected strings compare the same whatever spacing either side used.
    return QString(text).replace(QChar(0x00A0), u' ').simplified();
}

// The one launch of the map button for an address: the test map service's search for it.
QList<QStringList> mapSearchLaunch(const QString &address)
{
    // The address is percent-encoded as the query value, so a blank becomes %20; the result is one
    // launch with one argument, the shape compared against FakeOpener's records.
    return { { "https://maps.test.example:8443/?q="
               + QString::fromLatin1(QUrl::toPercentEncoding(address)) } };
}

}

// The Parish tab of the real window over the built-in directory database, offscreen.
class TestParish : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyParishEntryShowsItsPage();
    void sharedNameShowsEachDiocesesRow();
    void sameDioceseOrganisationsPairedByPosition();
    void parishPageCarriesTheServiceLogo();
    void dioceseClickKeepsThePage();
    void holyPlacePageWithPicture_data();
    void holyPlacePageWithPicture();
    void pictureWithoutNameAsksForTheFolder();
    void pictureOnlyForItsOwnPage_data();
    void pictureOnlyForItsOwnPage();
    void eachPageClearsTheOtherTree();
    void searchFirstHit_data();
    void searchFirstHit();
    void searchMissWarns();
    void emptySearchDoesNothing();
    void repeatedSearchBuildsThePageOnce();
    void mapButtonHandsTheAddressOver();
    void failedCopyIsReported();

private:
    template <typename T> T *widget(const char *name) const
    {
        // Looks the child up in the current window on every call, because init builds a new window
        // for each test.
        return requireChild<T>(window, name);
    }
    QTreeWidget *parishTree() const { return widget<QTreeWidget>("treeWidgetParishSearch"); }
    QTreeWidget *holyTree() const { return widget<QTreeWidget>("treeWidgetHolyGround"); }
    QTextBrowser *page() const { return widget<QTextBrowser>("textBrowserParish"); }
    QLabel *label() const { return widget<QLabel>("labelParish"); }
    QString pageText() const { return simplified(page()->toPlainText()); }
    // Page 0 of the tool box searches the parish tree and page 1 the holy-place tree, as
    // searchFirstHit relies on.
    void search(int toolBoxPage, const QString &text);
    QTreeWidgetItem *holyPlace(const QString &name) const;
    QTreeWidgetItem *parish(const QString &diocese, const QString &name) const;
    // The file a holy-place picture is downloaded to; image formats on the page are matched by
    // this name.
    QString picturePath() const { return Platform::downloadPath() + "/image"; }
    QTextImageFormat picture() const;
    int pictures() const;
    int runningDownloads() const;
    int errorBoxes(const QString &prefix) const;
    // Serves the picture of a holy place; returns its path.
    QString routePicture(const QString &name, const HttpServer::Response &response);
    QString directoryCopyPath() const;

    // Opened once and queried directly, so expected values never come from the window under test.
    QSqlDatabase reference;
    QHash<QString, ParishFacts> facts;  // "dname/cname"
    HttpServer server;
    std::unique_ptr<IsolatedEnvironment> env;
    std::unique_ptr<DialogAnswerer> answerer;
    // Stays null in failedCopyIsReported until that test creates the window; cleanup deletes it in
    // either case.
    Velmorin *window = nullptr;
};

void TestParish::initTestCase()
{
    reference = openDatabase(builtDatabasePath("org.db"));
    QVERIFY(reference.isOpen());
    // The n-th parish organisation of a name belongs to the n-th parish of that name.
    QHash<QString, QList<QVariantList>> organisations;
    // Parish-type organisations are grouped by name in row order, so the n-th one with a name can
    // be paired with the n-th parish of that name.
    for (const QVariantList &row : queryRows(reference,
             "SELECT name1, OrgNum, purpose FROM org WHERE orgtype = '본당' ORDER BY rowid"))
        organisations[row[0].toString()].append(row);
    QHash<QString, int> seen;
    for (const QVariantList &row : queryRows(reference,
             "SELECT cname, dname, phone, zip, addr FROM parish ORDER BY cnum")) {
        const QString name = row[0].toString();
        ParishFacts f;
        f.phone = row[2].toString();
        f.mapAddress = "(" + row[3].toString() + ") " + row[4].toString();
        // seen[name]++ yields 0 for the first parish of a name and 1 for the second; with fewer
        // organisations than parishes, value() returns an empty row, leaving purpose empty and
        // hasMasses false.
        const QVariantList organisation = organisations.value(name).value(seen[name]++);
        if (!organisation.isEmpty()) {
            f.purpose = organisation[2].toString();
            for (const QVariantList &mass : queryRows(reference,
                     "SELECT mtime, weekcode FROM orgmissa WHERE orgnum = ? ORDER BY mtime",
                     { organisation[1] })) {
                if (mass[1].toInt() >= 1 && mass[1].toInt() <= 7)
                    f.hasMasses = true;
                // Sunday times are appended in mtime order, each followed by a blank, so times a
                // and b give "a b "; simplified() absorbs that trailing blank in the check.
                if (mass[1].toInt() == 1)
                    f.sunday += mass[0].toString() + ' ';
            }
        }
        // Keyed by diocese and parish name, because one name can stand for parishes in several
        // dioceses.
        facts.insert(row[1].toString() + '/' + name, f);
    }
}

void TestParish::init()
{
    // The environment and answerer exist before the window is built, so its files and dialogs land
    // in them from the start.
    env = std::make_unique<IsolatedEnvironment>();
    answerer = std::make_unique<DialogAnswerer>();
    ServiceAddresses::reset();
    ServiceAddresses::setServiceOrigin(server.origin());
    // The map service is fixed to the test host so that mapSearchLaunch can predict the exact URL
    // the map button launches.
    ServiceAddresses::setBase(ServiceAddresses::mapSearchService,
                              QUrl("https://maps.test.example:8443"));
    // Routes and recorded requests are cleared so that requestCount starts at zero in each test;
    // the daily Mass routes are then served again.
    server.clearRoutes();
    server.clearRequests();
    MissaFixtures::serveDailyMass(server);
    // failedCopyIsReported must set TMPDIR before a window exists, so it is left to build the
    // window itself.
    if (QString(QTest::currentTestFunction()) != "failedCopyIsReported")
        window = new Velmorin;
}

void TestParish::cleanup()
{
    // The window goes first, while the environment and answerer it used still exist.
    delete window;
    window = nullptr;
    answerer.reset();
    env.reset();
}

void TestParish::search(int toolBoxPage, const QString &text)
{
    // The button reads both the tool box page and the line edit, so both are set before the click.
    widget<QToolBox>("toolBoxParish")->setCurrentIndex(toolBoxPage);
    widget<QLineEdit>("lineEditParishSearch")->setText(text);
    widget<QPushButton>("pushButtonParishSearch")->click();
}

QTreeWidgetItem *TestParish::holyPlace(const QString &name) const
{
    const QList<QTreeWidgetItem *> found =
        holyTree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    // Null unless the name matches exactly one item anywhere in the tree, so an ambiguous name
    // fails the caller's QVERIFY.
    return found.size() == 1 ? found.first() : nullptr;
}

QTreeWidgetItem *TestParish::parish(const QString &diocese, const QString &name) const
{
    const QList<QTreeWidgetItem *> dioceses = parishTree()->findItems(diocese, Qt::MatchExactly);
    if (dioceses.size() != 1)
        return nullptr;
    for (int c = 0; c < dioceses.first()->childCount(); ++c) {
        // Parish items read the name plus " 본당"; the tests strip that again with chopped(3), which
        // removes the blank and both syllables.
        if (dioceses.first()->child(c)->text(0) == name + " 본당")
            return dioceses.first()->child(c);
    }
    return nullptr;
}

// The downloaded picture's format on the page, invalid when the page has none.
QTextImageFormat TestParish::picture() const
{
    for (QTextBlock block = page()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
            // Other images, such as the service logo, have other names and are skipped.
            if (format.isValid() && format.name() == picturePath())
                return format;
        }
    }
    return QTextImageFormat();
}

int TestParish::pictures() const
{
    int count = 0;
    for (QTextBlock block = page()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
            if (format.isValid() && format.name() == picturePath())
                count += it.fragment().length();
        }
    }
    return count;
}

// The replies still running of the downloads that have a manager of their own.
int TestParish::runningDownloads() const
{
    int running = 0;
    // Only managers that are direct children of the window are searched, but their replies are
    // found at any depth.
    for (const QNetworkAccessManager *manager :
         window->findChildren<QNetworkAccessManager *>(Qt::FindDirectChildrenOnly)) {
        for (const QNetworkReply *reply : manager->findChildren<QNetworkReply *>())
            running += reply->isRunning() ? 1 : 0;
    }
    return running;
}

int TestParish::errorBoxes(const QString &prefix) const
{
    int count = 0;
    for (const DialogAnswerer::Seen &seen : answerer->seen()) {
        // Only error message boxes whose text starts with the prefix count; the prefixes used
        // below each end at the line break.
        if (seen.kind == "QMessageBox" && seen.title == "Error" && seen.text.startsWith(prefix))
            ++count;
    }
    return count;
}

QString TestParish::routePicture(const QString &name, const HttpServer::Response &response)
{
    const QVariantList row = queryRows(reference, "SELECT orgnum, firstpict FROM shrine "
                                                  "WHERE name1 = ?", { name }).value(0);
    if (row.isEmpty())
        return QString();
    // With an empty picture name this path ends in the folder's slash, the case
    // pictureWithoutNameAsksForTheFolder serves.
    const QString path = "/JXDATA/ORG/" + row[0].toString() + "/First/" + row[1].toString();
    server.setRoute(path, response);
    return path;
}

// The window's copy of the directory: the file in the temporary folder with table shrine
// (it has a name there once the first query has opened it).
QString TestParish::directoryCopyPath() const
{
    const QDir tmp(env->root() + "/tmp");
    for (const QString &name : tmp.entryList(QDir::Files | QDir::Hidden)) {
        // Every file is opened as a database, hidden ones included, and the first with table
        // shrine is taken; each probe is closed before the next file or the return.
        QSqlDatabase probe = openDatabase(tmp.filePath(name));
        const bool found = probe.tables().contains("shrine");
        probe.close();
        if (found)
            return tmp.filePath(name);
    }
    return QString();
}

void TestParish::everyParishEntryShowsItsPage()
{
    int entries = 0;
    int withMasses = 0;
    for (int d = 0; d < parishTree()->topLevelItemCount(); ++d) {
        QTreeWidgetItem *diocese = parishTree()->topLevelItem(d);
        for (int c = 0; c < diocese->childCount(); ++c) {
            QTreeWidgetItem *item = diocese->child(c);
            // Making an entry current is what builds its page, so each page is read straight after
            // this call.
            parishTree()->setCurrentItem(item);
            const QString name = item->text(0).chopped(3);
            const QString key = diocese->text(0) + '/' + name;
            QVERIFY2(facts.contains(key), qPrintable(key));
            const ParishFacts f = facts.value(key);
            const QString text = pageText();
            // The header is expected in this order: entry text, diocese, address, phone, then the
            // fax heading.
            QVERIFY2(text.startsWith(simplified(item->text(0) + " ■ 교구 : " + diocese->text(0)
                                                + " ■ 주소 : " + f.mapAddress + " ■ 전화 : "
                                                + f.phone + " ■ 팩스 :")),
                     qPrintable(text.left(200)));
            QVERIFY2(text.contains(simplified("■ 간략설명 : " + f.purpose + " ■ 찾아가는길 :")),
                     qPrintable(key));
            // The Mass section appears exactly when the parish has a Mass on any week code from 1
            // to 7.
            QCOMPARE(text.contains("■ 미사정보"), f.hasMasses);
            if (f.hasMasses) {
                // The Sunday times must be followed directly by the Monday heading, so no time may
                // be missing or extra.
                QVERIFY2(text.contains(simplified("주일 : " + f.sunday + " 월 :")), qPrintable(key));
                ++withMasses;
            }
            QCOMPARE(label()->text(), diocese->text(0));
            ++entries;
        }
    }
    // 1550 entries pins the tree's size; together with the contains check it shows that every
    // entry matched a database row.
    QCOMPARE(entries, 1550);
    QVERIFY(withMasses > 0);
    QVERIFY(answerer->seen().isEmpty());
}

void TestParish::sharedNameShowsEachDiocesesRow()
{
    // A name shared by exactly three parishes, so pairing by position must hold for more than two
    // rows.
    const QString name = queryValue(reference, "SELECT cname FROM parish GROUP BY cname "
                                               "HAVING COUNT(*) = 3 LIMIT 1").toString();
    const QList<QVariantList> rows = queryRows(reference,
        "SELECT dname, phone FROM parish WHERE cname = ? ORDER BY cnum", { name });
    QCOMPARE(rows.size(), 3);
    QSet<QString> purposes;
    for (const QVariantList &row : rows) {
        QTreeWidgetItem *item = parish(row[0].toString(), name);
        QVERIFY(item);
        parishTree()->setCurrentItem(item);
        const ParishFacts f = facts.value(row[0].toString() + '/' + name);
        QVERIFY(pageText().contains("■ 교구 : " + row[0].toString() + " ■"));
        QVERIFY(pageText().contains(simplified("■ 전화 : " + row[1].toString() + " ■")));
        QVERIFY(pageText().contains(simplified("■ 간략설명 : " + f.purpose + " ■")));
        purposes.insert(f.purpose);
    }
    // Three different purposes show that each row got its own organisation, not the first
    // organisation found for the name.
    QCOMPARE(purposes.size(), 3);
}

void TestParish::sameDioceseOrganisationsPairedByPosition()
{
    // A parish whose name also belongs to a padded organisation of another kind in its
    // diocese: the diocese does not decide, the parish's own organisation is shown.
    const QList<QVariantList> found = queryRows(reference,
        "SELECT p.dname, p.cname, o.purpose FROM parish p JOIN org o "
        "ON rtrim(o.name1, ' ') = p.cname AND o.gyoguname = p.dname AND o.orgtype <> '본당' "
        "WHERE length(o.name1) = 30");
    // The organisation's name is padded with blanks to 30 characters and rtrim matches it to the
    // parish; exactly one such case exists in the built database.
    QCOMPARE(found.size(), 1);
    const QString diocese = found[0][0].toString();
    const QString name = found[0][1].toString();
    QTreeWidgetItem *item = parish(diocese, name);
    QVERIFY(item);
    parishTree()->setCurrentItem(item);
    const ParishFacts f = facts.value(diocese + '/' + name);
    QVERIFY(!f.purpose.isEmpty());
    QVERIFY(pageText().contains(simplified("■ 간략설명 : " + f.purpose + " ■")));
    // The other organisation's purpose must not leak onto the page even though its diocese and
    // trimmed name match.
    QVERIFY(!pageText().contains(simplified(found[0][2].toString())));
}

void TestParish::parishPageCarriesTheServiceLogo()
{
    parishTree()->setCurrentItem(parishTree()->topLevelItem(11)->child(3));
    QTextDocument *document = page()->document();
    QList<QTextImageFormat> logos;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
            if (format.isValid())
                logos.append(format);
        }
    }
    // The logo is the only image on a parish page.
    QCOMPARE(logos.size(), 1);
    const QTextImageFormat logo = logos.first();
    QCOMPARE(logo.name(), QString(":/images/btn_tellavon.png"));
    QVERIFY(logo.isAnchor());
    QCOMPARE(logo.anchorHref(),
             ServiceAddresses::base(ServiceAddresses::serviceHomePage).toString());
    QCOMPARE(logo.verticalAlignment(), QTextCharFormat::AlignBottom);
    // The text object for the logo's format must be a frame floated to the right.
    const QTextObject *frame = document->objectForFormat(logo);
    QVERIFY(frame);
    QCOMPARE(frame->format().toFrameFormat().position(), QTextFrameFormat::FloatRight);
}

void TestParish::dioceseClickKeepsThePage()
{
    FakeOpener opener;
    QTreeWidgetItem *first = parishTree()->topLevelItem(0)->child(0);
    parishTree()->setCurrentItem(first);
    const QString shown = page()->toHtml();
    QTreeWidgetItem *diocese = parishTree()->topLevelItem(3);
    // The diocese starts collapsed, so the expansion checked below comes from the click.
    QVERIFY(!diocese->isExpanded());
    // Selecting a diocese changes the label and expands it, but leaves the last parish page in
    // place.
    parishTree()->setCurrentItem(diocese);
    QCOMPARE(label()->text(), diocese->text(0));
    QVERIFY(diocese->isExpanded());
    QCOMPARE(page()->toHtml(), shown);

    // The map button still uses the address of the parish that was shown, not the diocese.
    widget<QPushButton>("pushButtonParishMapView")->click();
    const ParishFacts f = facts.value(parishTree()->topLevelItem(0)->text(0) + '/'
                                      + first->text(0).chopped(3));
    const QList<QStringList> expected = mapSearchLaunch(f.mapAddress);
    QCOMPARE(opener.launches(), expected);
    // launches() must match at once; calls() is only required to match eventually, so it is waited
    // for.
    QTRY_COMPARE(opener.calls(), expected);
}

void TestParish::holyPlacePageWithPicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("shownWidth");  // 0: no width given; -1: no picture

    // Wider than 440 is scaled to width 440; 440 or narrower keeps its own size with no width
    // property; a reply that is no image is saved but shows no picture.
    QTest::newRow("441 wide is shown 440 wide") << pictureBytes(QSize(441, 60)) << 440;
    QTest::newRow("440 wide at its own size") << pictureBytes(QSize(440, 60)) << 0;
    QTest::newRow("small JPEG at its own size") << pictureBytes(QSize(120, 80), "JPG") << 0;
    QTest::newRow("no picture") << QByteArray("<html>not found</html>") << -1;
}

void TestParish::holyPlacePageWithPicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, shownWidth);
    // A holy place with a second address line, Mass times and a picture name.
    const QVariantList row = queryRows(reference,
        "SELECT name1, gyoguname, addr1, addr2, orgnum FROM shrine WHERE addr2 <> '' "
        "AND firstpict <> '' AND orgnum IN (SELECT orgnum FROM orgmissa WHERE weekcode = 1) "
        "LIMIT 1").value(0);
    QVERIFY(!row.isEmpty());
    const QString name = row[0].toString();
    QVERIFY(!routePicture(name, { 200, {}, bytes }).isEmpty());
    QTreeWidgetItem *item = holyPlace(name);
    QVERIFY(item);
    // A parish is made current first so that the holy-place selection can be seen to clear its
    // selection while keeping it current.
    parishTree()->setCurrentItem(parishTree()->topLevelItem(0)->child(0));

    holyTree()->setCurrentItem(item);
    QCOMPARE(label()->text(), item->parent()->text(0));
    QVERIFY(pageText().startsWith(name + " ■ 교구 : " + row[1].toString() + " ■ 주소 : "
                                  + simplified(row[2].toString() + ' ' + row[3].toString())
                                  + " ■ 전화 :"));
    QVERIFY(pageText().contains("■ 미사정보 주일 : "));
    QVERIFY(parishTree()->selectedItems().isEmpty());
    QCOMPARE(parishTree()->currentItem(), parishTree()->topLevelItem(0)->child(0));

    // Waits until the download finishes before the saved file and the page are read.
    QTRY_COMPARE(runningDownloads(), 0);
    QFile file(picturePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes are saved exactly as served, also when they are not a picture.
    QCOMPARE(file.readAll(), bytes);
    if (shownWidth < 0) {
        QCOMPARE(pictures(), 0);
        return;
    }
    QCOMPARE(pictures(), 1);
    const QTextImageFormat format = picture();
    QCOMPARE(format.hasProperty(QTextFormat::ImageWidth), shownWidth > 0);
    if (shownWidth > 0)
        QCOMPARE(format.width(), qreal(shownWidth));
    QCOMPARE(format.verticalAlignment(), QTextCharFormat::AlignBottom);
    QVERIFY(format.isAnchor());
    // The picture links to /holyplace on the service origin.
    QCOMPARE(format.anchorHref(), server.origin().toString() + "/holyplace");
    // The picture is registered in the document as an image resource under its file path.
    QVERIFY(!page()->document()->resource(QTextDocument::ImageResource,
                                          QUrl(picturePath())).value<QImage>().isNull());
}

void TestParish::pictureWithoutNameAsksForTheFolder()
{
    const QVariantList row = queryRows(reference, "SELECT name1, orgnum FROM shrine "
                                                  "WHERE firstpict IS NULL LIMIT 1").value(0);
    QVERIFY(!row.isEmpty());
    // With no picture name the window is expected to ask for the folder itself, once, and show
    // what it returns.
    const QString folder = "/JXDATA/ORG/" + row[1].toString() + "/First/";
    server.setRoute(folder, pictureBytes(QSize(50, 50)));
    holyTree()->setCurrentItem(holyPlace(row[0].toString()));
    QTRY_COMPARE(server.requestCount(folder), 1);
    QTRY_COMPARE(runningDownloads(), 0);
    QCOMPARE(pictures(), 1);
}

void TestParish::pictureOnlyForItsOwnPage_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("a parish page") << "parish";
    QTest::newRow("a search that misses") << "miss";
    QTest::newRow("a holy place without row") << "unknown";
    QTest::newRow("another holy place") << "holy place";
}

void TestParish::pictureOnlyForItsOwnPage()
{
    QFETCH(QString, then);
    QTreeWidgetItem *slow = holyTree()->topLevelItem(0)->child(0);
    QTreeWidgetItem *quick = holyTree()->topLevelItem(1)->child(0);
    HttpServer::Response late { 200, {}, pictureBytes(QSize(300, 40)) };
    late.chunkSize = 200;
    // Sent in 200-byte chunks 40 ms apart, so the slow picture is still arriving when the next
    // page is chosen.
    late.delayMs = 40;
    const QString slowPath = routePicture(slow->text(0), late);
    QVERIFY(!slowPath.isEmpty());
    QVERIFY(!routePicture(quick->text(0), { 200, {}, pictureBytes(QSize(200, 40)) }).isEmpty());

    holyTree()->setCurrentItem(slow);
    // Waits until the slow request has reached the server before switching away.
    QTRY_COMPARE(server.requestCount(slowPath), 1);
    if (then == "parish") {
        parishTree()->setCurrentItem(parishTree()->topLevelItem(2)->child(1));
    } else if (then == "miss") {
        search(1, "없는 성지 이름");
    } else if (then == "unknown") {
        // Renaming the item gives a holy place whose name has no database row.
        quick->setText(0, "없는 성지 이름");
        holyTree()->setCurrentItem(quick);
    } else {
        holyTree()->setCurrentItem(quick);
    }
    // The page is captured right after switching, before the slow download finishes.
    const QString shown = page()->toPlainText();
    // The long timeout leaves room for the chunked, delayed reply to finish.
    QTRY_COMPARE_WITH_TIMEOUT(runningDownloads(), 0, 15000);
    if (then == "holy place") {
        QCOMPARE(pictures(), 1);
        // Only the quick picture, 200 wide, may appear; the slow one, 300 wide, must not replace
        // it.
        QCOMPARE(page()->document()->resource(QTextDocument::ImageResource,
                                              QUrl(picturePath())).value<QImage>().width(), 200);
    } else {
        QCOMPARE(pictures(), 0);
        // In every other case the late picture must not change the page shown after switching.
        QCOMPARE(page()->toPlainText(), shown);
    }
}

void TestParish::eachPageClearsTheOtherTree()
{
    QTreeWidgetItem *place = holyTree()->topLevelItem(2)->child(3);
    QTreeWidgetItem *church = parishTree()->topLevelItem(4)->child(5);
    holyTree()->setCurrentItem(place);
    QVERIFY(pageText().startsWith(place->text(0) + " ■"));
    parishTree()->setCurrentItem(church);
    QVERIFY(pageText().startsWith(church->text(0) + " ■"));
    QVERIFY(holyTree()->selectedItems().isEmpty());
    // The holy-place item stays current but is unselected, so making it current again must still
    // rebuild its page.
    QCOMPARE(holyTree()->currentItem(), place);
    holyTree()->setCurrentItem(place);
    QVERIFY(pageText().startsWith(place->text(0) + " ■"));
    QVERIFY(parishTree()->selectedItems().isEmpty());
    QCOMPARE(label()->text(), holyTree()->topLevelItem(2)->text(0));
}

void TestParish::searchFirstHit_data()
{
    QTest::addColumn<int>("toolBoxPage");
    // The hit is the first match in tree order: a parish, a diocese group or a region group.
    QTest::addColumn<QString>("text");  // "@r" stands for the label of region r
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("child");     // -1: the group itself

    QTest::newRow("parish word") << 0 << "본당" << 0 << 0;
    QTest::newRow("diocese word") << 0 << "교구" << 0 << -1;
    QTest::newRow("later diocese") << 0 << "의정부" << 6 << -1;
    QTest::newRow("region name") << 1 << "@0" << 0 << -1;
    QTest::newRow("region name inside holy-place labels") << 1 << "@4" << 4 << -1;
}

void TestParish::searchFirstHit()
{
    QFETCH(int, toolBoxPage);
    QFETCH(QString, text);
    QFETCH(int, group);
    QFETCH(int, child);
    QTreeWidget *tree = toolBoxPage == 0 ? parishTree() : holyTree();
    if (text.startsWith('@'))
        text = holyTree()->topLevelItem(text.mid(1).toInt())->text(0);
    // A parish page is shown first, so a hit on a group can be seen to clear the page.
    parishTree()->setCurrentItem(parishTree()->topLevelItem(9)->child(2));

    search(toolBoxPage, text);
    QTreeWidgetItem *groupItem = tree->topLevelItem(group);
    QTreeWidgetItem *hit = child < 0 ? groupItem : groupItem->child(child);
    QCOMPARE(tree->currentItem(), hit);
    QVERIFY(hit->isSelected());
    QVERIFY(groupItem->isExpanded());
    QCOMPARE(label()->text(), groupItem->text(0));
    if (child < 0)
        QCOMPARE(page()->toPlainText(), QString());
    else
        QVERIFY(pageText().startsWith(hit->text(0) + " ■ 교구 : " + groupItem->text(0)));
    QVERIFY(answerer->seen().isEmpty());
}

void TestParish::searchMissWarns()
{
    FakeOpener opener;
    QTreeWidgetItem *place = holyTree()->topLevelItem(0)->child(1);
    holyTree()->setCurrentItem(place);
    const QString region = label()->text();

    // A holy place's name while the tool box shows the parishes is not found.
    search(0, place->text(0));
    QCOMPARE(answerer->seen().size(), 1);
    QCOMPARE(answerer->seen().first().title, QString("Error"));
    QCOMPARE(answerer->seen().first().text, "찾으시는 " + place->text(0) + "는 없습니다.");
    QCOMPARE(page()->toPlainText(), QString());
    QCOMPARE(label()->text(), region);
    QCOMPARE(holyTree()->currentItem(), place);
    // After the miss, the parish tree has no current item while the holy-place tree keeps its own.
    QVERIFY(parishTree()->currentItem() == nullptr);

    // Blanks are searched as typed.
    search(1, " " + place->text(0));
    QCOMPARE(answerer->seen().size(), 2);
    // Two blanks appear in the message, so the leading blank typed was kept.
    QCOMPARE(answerer->seen().last().text, "찾으시는  " + place->text(0) + "는 없습니다.");

    // The map button still uses the current holy place's first address line.
    widget<QPushButton>("pushButtonParishMapView")->click();
    const QString addr1 = queryValue(reference, "SELECT addr1 FROM shrine WHERE name1 = ?",
                                     { place->text(0) }).toString();
    const QList<QStringList> expected = mapSearchLaunch(addr1);
    QCOMPARE(opener.launches(), expected);
    QTRY_COMPARE(opener.calls(), expected);
}

void TestParish::emptySearchDoesNothing()
{
    parishTree()->setCurrentItem(parishTree()->topLevelItem(1)->child(0));
    const QString shown = page()->toHtml();
    search(0, QString());
    widget<QLineEdit>("lineEditParishSearch")->setFocus();
    // Neither a click nor Return with an empty field may change the page or open a box.
    QTest::keyClick(widget<QLineEdit>("lineEditParishSearch"), Qt::Key_Return);
    QCOMPARE(page()->toHtml(), shown);
    QVERIFY(answerer->seen().isEmpty());
}

void TestParish::repeatedSearchBuildsThePageOnce()
{
    // Without the database copy every query warns once: the boxes count the page builds.
    QTreeWidgetItem *first = parishTree()->topLevelItem(0)->child(0);
    QTreeWidgetItem *church = parishTree()->topLevelItem(5)->child(2);
    QTreeWidgetItem *place = holyTree()->topLevelItem(3)->child(1);
    parishTree()->setCurrentItem(first);
    const QString copy = directoryCopyPath();
    QVERIFY(!copy.isEmpty());
    // Removing the copy makes every query of a page build open one error box, one per table.
    QVERIFY(QFile::remove(copy));

    // The hit is not selected before the first search, and is after it.
    search(0, church->text(0));
    QTreeWidgetItem *hit = parishTree()->currentItem();
    QVERIFY(hit && hit != first && hit->text(0).contains(church->text(0)));
    // One List box and one Org box mean the first search built the page once.
    QCOMPARE(errorBoxes("Parish(List) Database file does not exist\n"), 1);
    QCOMPARE(errorBoxes("Parish(Org) Database file does not exist\n"), 1);
    search(0, church->text(0));
    QCOMPARE(parishTree()->currentItem(), hit);
    // Searching the current hit again rebuilds the page exactly once more.
    QCOMPARE(errorBoxes("Parish(List) Database file does not exist\n"), 2);
    QCOMPARE(errorBoxes("Parish(Org) Database file does not exist\n"), 2);

    holyTree()->setCurrentItem(place);
    QCOMPARE(errorBoxes("Parish(Holy Place) Database file does not exist\n"), 1);
    search(1, place->text(0));
    QCOMPARE(holyTree()->currentItem(), place);
    QCOMPARE(errorBoxes("Parish(Holy Place) Database file does not exist\n"), 2);
    // Six boxes in all: two page builds for each of the three queried tables, with no others.
    QCOMPARE(answerer->seen().size(), 6);
    QCOMPARE(page()->toPlainText(), QString());
    // The window does not remake the copy it lost.
    QVERIFY(!QFileInfo::exists(copy));
}

void TestParish::mapButtonHandsTheAddressOver()
{
    FakeOpener opener;
    QPushButton *map = widget<QPushButton>("pushButtonParishMapView");
    // With nothing selected this first click launches nothing; only the click after selecting a
    // parish is expected.
    map->click();
    QTreeWidgetItem *church = parishTree()->topLevelItem(7)->child(4);
    parishTree()->setCurrentItem(church);
    map->click();
    const ParishFacts f = facts.value(parishTree()->topLevelItem(7)->text(0) + '/'
                                      + church->text(0).chopped(3));
    // An address with a blank shows that percent-encoding is applied.
    QVERIFY(f.mapAddress.contains(' '));
    const QList<QStringList> expected = mapSearchLaunch(f.mapAddress);
    QCOMPARE(opener.launches(), expected);
    QTRY_COMPARE(opener.calls(), expected);
}

void TestParish::failedCopyIsReported()
{
    // A temporary folder that is a plain file: no temporary file can be made in it.
    const QString notAFolder = env->root() + "/not-a-folder";
    QFile plain(notAFolder);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // TMPDIR points at a plain file, so the window cannot put its copy of the directory there.
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    window = new Velmorin;
    // Building the window already warns once, when the parish list is read.
    QCOMPARE(errorBoxes("Parish(List) Database file does not exist\n"), 1);

    parishTree()->setCurrentItem(parishTree()->topLevelItem(0)->child(0));
    QCOMPARE(errorBoxes("Parish(List) Database file does not exist\n"), 2);
    QCOMPARE(errorBoxes("Parish(Org) Database file does not exist\n"), 1);
    QCOMPARE(page()->toPlainText(), QString());
    QCOMPARE(label()->text(), parishTree()->topLevelItem(0)->text(0));
    // The plain file stays empty, so nothing was written into it.
    QCOMPARE(QFileInfo(notAFolder).size(), 0);
}

QTEST_MAIN(TestParish)
#include "tst_parish.moc"
