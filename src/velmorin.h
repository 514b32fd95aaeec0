#ifndef VELMORIN_WINDOW_H
#define VELMORIN_WINDOW_H

#include <QAbstractItemView>
#include <QByteArray>
#include <QDate>
#include <QFont>
#include <QHash>
#include <QList>
#include <QListWidgetItem>
#include <QMainWindow>
#include <QModelIndex>
#include <QNetworkReply>
#include <QPoint>
#include <QPointer>
#include <QPrinter>
#include <QSqlDatabase>
#include <QString>
#include <QSystemTrayIcon>
#include <QTemporaryFile>
#include <QTextEdit>
#include <QUrl>
#include <QXmlStreamReader>

#include "httpclient.h"
#include "preference.h"

class AboutDialog;
class BookmarkDialog;
class QCloseEvent;
class QEvent;
class QLabel;
class QSqlQueryModel;
class QTableView;
class QTextBrowser;
class QTextCodec;
class QToolBox;
class QTreeWidget;
class SoftwareUpdateDialog;
class Ui_Velmorin;
class UpdateChecker;
class UserGuideDialog;

// The main window: owns every shared object and runs the start-up behind a splash screen.
class Velmorin : public QMainWindow
{
    Q_OBJECT

public:
    explicit Velmorin(QWidget *parent = nullptr);
    ~Velmorin() override;

    bool isUseTrayIcon();
    void showSaint(const QModelIndex &index, bool listIsSearch);
    void showBible(const QModelIndex &index);
    void setTreeWidgetItem(QTreeWidget *tree, int bookRow, int chapterRow);
    void parseXml(HttpClient *http);

public slots:
    void getDailyMissa(const QDate &date);
    void getHymn(const QModelIndex &index);
    void getPrevSetting();
    void setCurrentSetting();
    void getSaintList(int month, int day, const QString &name = QString());
    void replySaintGetHTMLFinished(QNetworkReply *reply);
    void replySaintGetImageFinished(QNetworkReply *reply);
    void openBible();
    void getBibleList(const QString &title, const QString &chapter);
    void getHymnList();
    void openParishList();
    void getParishList(const QString &name);
    void getOrgNum(const QString &name);
    void getParishDetailInfoList(const QString &orgNum);
    void getHolyPlaceList(const QString &name);
    void openBookmarkDB();
    void deleteBookmark(const QModelIndex &index);
    void selectBookmark(const QModelIndex &index);
    void setCurrentTabPage(int index);
    void connectToServer(const QString &urlText);
    void replyFinished(QNetworkReply *reply);
    void dataReadyRead();
    void HymnReadyRead();
    void replyHymnFinished(QNetworkReply *reply);
    void setToday();
    void playSong(const HttpResponseHeader &header);
    void findHymn();
    void changeSearchText(const QString &text);
    void replyHolyPlaceFinished(QNetworkReply *reply);
    void fetch(HttpClient *http);
    void finished(int id, bool error);
    void readData(const HttpResponseHeader &header);
    void selectMissaItem(QListWidgetItem *item);
    void selectPrayerItem(QListWidgetItem *item);
    void HymnFinish();
    void openWebSite(const QString &url, bool isUseGoogleMap = true);
    void setDailyData();
    void searchIndexBible(int index, bool move = true);
    void getSaintSearch(const QString &name);

private slots:
    void on_actionMVRC_Website_triggered();
    void on_toolBoxDailyMissa_currentChanged(int index);
    void on_pushButtonSaintSearch_clicked();
    void on_toolButtonBibleSearchNewWindow_clicked();
    void on_actionSoftware_update_triggered();
    void on_action_Search_Result_triggered();
    void on_toolButtonBibleSearch_clicked();
    void on_tableViewBibleSearchResult_clicked(const QModelIndex &index);
    void on_action_BibleWorldSearch_triggered();
    void on_lineEditBibleSearch_textChanged(const QString &text);
    void on_pushButtonBibleSearch_clicked();
    void on_textBrowserBible_customContextMenuRequested(const QPoint &pos);
    void on_action_Manual_triggered();
    void on_actionVersion_changelist_triggered();
    void on_actionTellavon_Website_triggered();
    void on_actionVisit_DXR_Website_triggered();
    void on_action_BibleBookmark_triggered();
    void on_actionP_references_triggered();
    void on_action_SaintSearch_triggered();
    void on_toolButtonNext_clicked();
    void on_toolButtonPrev_clicked();
    void on_treeWidgetBible1_itemClicked();
    void on_treeWidgetBible2_itemClicked();
    void on_treeWidgetBible3_itemClicked();
    void on_treeWidgetBible4_itemClicked();
    void on_treeWidgetBibleNT1_itemClicked();
    void on_treeWidgetBibleNT2_itemClicked();
    void on_treeWidgetBibleNT3_itemClicked();
    void on_treeWidgetBibleNT4_itemClicked();
    void on_treeWidgetHolyGround_itemSelectionChanged();
    void on_treeWidgetParishSearch_itemSelectionChanged();
    void on_pushButtonParishSearch_clicked();
    void on_pushButtonParishMapView_clicked();
    void on_listWidgetSaint_itemSelectionChanged();
    void on_actionParish_triggered();
    void on_pushButtonHymnPlay_clicked();
    void on_action_Print_triggered();
    void on_actionHymn_triggered();
    void on_actionZoom_Out_triggered();
    void on_actionZoom_in_triggered();
    void on_action_About_triggered();
    void on_actionBible_triggered();
    void on_actionDaily_Missa_triggered();
    void on_action_Quit_triggered();
    void errorOccur(QNetworkReply::NetworkError code);
    void setPreference(PrefereceType preference);
    void softwareUpdateFailed(const QString &reason);
    void setTextBrowserFont(QFont font);
    void setSameFontSize(bool same);
    void setBookmark();
    void showBookmark();
    void setClock();
    void clearSelection(QAbstractItemView *view);
    void moveMsgDialog(int id = -1);
    void trayIconActivate(QSystemTrayIcon::ActivationReason reason);
    void printPreview(QPrinter *printer);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QList<QTextBrowser *> textBrowsers() const;
    // The Old (0) or New (1) Testament's tool box, and the book tree on one of its pages.
    QToolBox *bibleToolBox(int testament) const;
    QTreeWidget *bibleTree(int testament, int page) const;
    QString todaysWordText(int row) const;
    void setPaperStyleSheet();
    // A check from the menu reports its failure in the status bar; one at start-up does not.
    void checkSoftwareUpdate(bool fromMenu);
    void bibleTreeClicked(QTreeWidget *tree);
    void stepBibleChapter(int step);
    // One zoom step (+1 in, -1 out) with its counters.
    void zoomStep(int step);

    // Downloads whose bytes collect in downloadBuffer. Starting one aborts the download
    // that used the buffer before and empties the buffer; finishedSlot receives the reply.
    QNetworkReply *startBufferDownload(const QUrl &url,
                                       void (Velmorin::*finishedSlot)(QNetworkReply *));
    // Called first by every finishing slot of a buffer download: releases the reply and its
    // manager (taking the reply out of pendingReplies) and tells whether the buffer holds
    // this reply's bytes, that is, it is the current download and was not aborted by us.
    bool finishBufferDownload(QNetworkReply *reply);
    // Ends the saint picture chain: aborts every reply in pendingReplies and empties it.
    void abortPendingReplies();

    // Daily Mass
    void addMissaEntry(const QString &title, const QString &link, const QString &description);
    // Reads lines of the day's page being loaded into missaPageHtml and the tab's title.
    void addMissaPageLines(const QList<QByteArray> &lines);
    // Every page the Daily Mass tab shows ends the saint picture chain and forgets the
    // day's page still loading, which is aborted; their ends then pass silently.
    void endDailyMissaDownloads();
    // Tray balloon, status message and "Network Error" page.
    void reportNetworkError();
    bool rssTextContinues = false;
    QString rssHeldSpace;
    QPointer<QNetworkReply> missaPageReply;
    QByteArray missaPagePartialLine;

    // Saints
    // Points the connection at saint.db, read-only; a missing file is reported, never created.
    bool openSaintDatabase();
    // Requests the picture at saintPictureIndex and counts it.
    void requestSaintPicture();

    // Hymnal
    // The score download of the hymn shown last; any other score download is stale.
    QPointer<QNetworkReply> hymnScoreReply;
    // The HEAD requests of Play, each with the recording address it hands over.
    QHash<HttpClient *, QUrl> recordingProbes;

    // Directory
    // Empties the page view; a holy-place picture still on its way no longer belongs to it.
    void clearParishPage();
    QPointer<QNetworkReply> holyPlacePicture;

    QSystemTrayIcon *trayIcon = nullptr;
    int searchResultTestament = -1;
    QLabel *todaysWordLabel = nullptr;
    QTextCodec *textCodec = nullptr;
    QSqlDatabase database;
    QSqlQueryModel *saintModel = nullptr;
    QSqlQueryModel *saintSameNameModel = nullptr;
    QSqlQueryModel *bibleChapterModel = nullptr;
    QSqlQueryModel *bibleSearchModel = nullptr;
    QSqlQueryModel *hymnModel = nullptr;
    QSqlQueryModel *parishListModel = nullptr;
    QSqlQueryModel *parishOrgModel = nullptr;
    QSqlQueryModel *massTimeModel = nullptr;
    QSqlQueryModel *holyPlaceModel = nullptr;
    QSqlQueryModel *bookmarkModel = nullptr;
    QList<QNetworkReply *> pendingReplies;
    QList<QModelIndex> hymnSearchHits;
    int hymnSearchCursor = 0;
    int bibleSearchCursor = 0;
    QByteArray downloadBuffer;
    QPointer<QNetworkReply> bufferReply;
    QTreeWidget *currentBibleTree = nullptr;
    QTableView *searchResultWindow = nullptr;
    QList<QTextEdit::ExtraSelection> bookmarkHighlights;
    QHash<QListWidgetItem *, int> saintItemRow;
    QHash<QListWidgetItem *, QString> missaItemTitle;
    QHash<QListWidgetItem *, QString> missaItemLink;
    QTemporaryFile bibleDbFile;
    QTemporaryFile hymnDbFile;
    QTemporaryFile parishDbFile;
    AboutDialog *aboutDialog = nullptr;
    BookmarkDialog *bookmarkDialog = nullptr;
    UserGuideDialog *userGuideDialog = nullptr;
    SoftwareUpdateDialog *softwareUpdateDialog = nullptr;
    QXmlStreamReader missaListReader;
    QString rssElement;
    QString rssItemDescription;
    QString rssItemLink;
    QString rssItemTitle;
    QString missaPageHtml;
    QString parishMapAddress;
    QWidget *searchResultTab = nullptr;
    UpdateChecker *updateChecker = nullptr;
    bool updateCheckFromMenu = false;
    QList<QUrl> saintPictureUrls;
    int saintPictureIndex = 0;
    bool inContent = false;
    int missaListRequestId = 0;
    int dailyMissaZoomlevel = 0;
    int bibleZoomlevel = 0;
    int hymnZoomlevel = 0;
    int parishZoomlevel = 0;
    PrefereceType preference;
    bool saintListIsSearch = false;
    Ui_Velmorin *ui = nullptr;
};

#endif // VELMORIN_WINDOW_H
