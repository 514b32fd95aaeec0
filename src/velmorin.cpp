/*
 * Builds the main window and keeps its state across runs. The constructor reads the preferences
 * early, because the tray icon depends on them. It then shows a splash, builds the interface and
 * models, loads the data and restores the saved state with getPrevSetting. After that it creates
 * the dialogs, the update checker and the today's-word label, starts a 10-second clock and closes
 * the splash once the window is exposed. setCurrentSetting writes the same keys that
 * getPrevSetting reads. Quitting, whether from the menu or by closing the window, saves through
 * it, purges downloaded pictures and ends the event loop.
 */
#include "velmorin.h"
#include "ui_velmorin.h"

#include "aboutdialog.h"
#include "bookmarkdialog.h"
#include "clock.h"
#include "platform.h"
#include "settingsstore.h"
#include "shellrules.h"
#include "softwareupdatedialog.h"
#include "splashclosing.h"
#include "updatechecker.h"
#include "userguide.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QScreen>
#include <QSettings>
#include <QSplashScreen>
#include <QSqlQueryModel>
#include <QTextCharFormat>
#include <QTextCodec>
#include <QTimer>
#include <QWidget>

Velmorin::Velmorin(QWidget *parent)
    : QMainWindow(parent)
{
    // Registering the type lets PrefereceType values travel in QVariant and in queued signal
    // connections.
    qRegisterMetaType<PrefereceType>();

    trayIcon = new QSystemTrayIcon(this);
    connect(trayIcon, &QSystemTrayIcon::activated, this, &Velmorin::trayIconActivate);
    Platform::requestAttention(this, 0);
    trayIcon->setIcon(QIcon(QStringLiteral(":/images/home.png")));
    // This fills preference with the EarlyRead defaults before the tray icon is shown.
    // getPrevSetting later reads it again with the Restore defaults.
    isUseTrayIcon();
    if (!preference.dontUseTrayIcon)
        trayIcon->show();
    if (trayIcon->isVisible())
        Platform::showTrayMessage(trayIcon, tr("Velmorin"), tr("Starting..."));

    auto *splash = new QSplashScreen(
        QPixmap(ShellRules::splashPicture(Clock::now().time().second())));
    // The splash frees itself when closed, and the SplashCloser made at the end is its child, so
    // it goes too.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->resize(240, 180);
    auto *logo = new QLabel(splash);
    logo->setPixmap(QPixmap(QStringLiteral(":/images/btn_tellavon.png")));
    logo->move(54, 48);
    auto *version = new QLabel(splash);
    version->setTextFormat(Qt::RichText);
    version->setAlignment(Qt::AlignCenter);
    version->setText(QStringLiteral("<font color=\"#342D7E\" size=2><b>VELMORIN Ver %1</b><br>"
                                    "Copyright (C) Tellavon. All rights reserved.</font><br>")
                         .arg(QStringLiteral(VELMORIN_VERSION)));
    version->setGeometry(0, 114, splash->width(), 80);
    splash->show();
    // Events are processed without user input, so each message repaints while the constructor is
    // still running.
    auto splashMessage = [splash](const QString &message) {
        splash->showMessage(message, Qt::AlignLeft, Qt::black);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    splashMessage(tr("Starting..."));

    textCodec = QTextCodec::codecForName("EUC-KR");

    // The destructor deletes and nulls ui, and changeEvent checks it, so language changes during
    // teardown are ignored.
    ui = new Ui_Velmorin;
    ui->setupUi(this);
    ui->labelHymnBuffer->hide();
    ui->progressBarHymn->hide();
    statusBar()->showMessage(QStringLiteral("Starts..."), 1500);
    splashMessage(tr("Process UI..."));

    // One menu serves as both the dock menu and the tray icon's context menu.
    auto *dockMenu = new QMenu(this);
    dockMenu->addAction(ui->actionDaily_Missa);
    dockMenu->addAction(ui->actionBible);
    dockMenu->addAction(ui->actionHymn);
    dockMenu->addAction(ui->actionParish);
    dockMenu->addSeparator();
    dockMenu->addAction(ui->action_Print);
    dockMenu->addAction(ui->action_About);
    QFont chapterFont;
    chapterFont.setPointSize(12);
    chapterFont.setBold(true);
    ui->labelCurrentBible->setFont(chapterFont);
    Platform::setDockMenu(dockMenu);
    trayIcon->setContextMenu(dockMenu);
    setWindowTitle(tr("Tellavon Mobile Service"));
    setWindowIconText(tr("Tellavon Mobile Service"));
    setWindowIcon(QIcon(QStringLiteral(":/images/velmorin.png")));

    database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));

    ui->splitterDailyMissa->setCollapsible(1, false);
    ui->toolBoxDailyMissa->setCurrentIndex(0);
    // The left pane starts at 220 pixels and the right one takes all the rest; the right pane
    // cannot be collapsed.
    ui->splitterDailyMissa->setSizes({220, QWIDGETSIZE_MAX});
    ui->splitterBible->setSizes({220, 880});
    ui->splitterHymn->setSizes({220, 880});
    ui->splitterParish->setSizes({220, 880});
    ui->splitterHymnWords->setSizes({6, 1});
    ui->tableViewBibleSearchResult->verticalHeader()->setDefaultAlignment(Qt::AlignRight);
    ui->textBrowserDailyMissa->document()->setDocumentMargin(10);
    ui->textBrowserBible->document()->setDocumentMargin(10);
    ui->textBrowserHymn->document()->setDocumentMargin(8);
    ui->textBrowserParish->document()->setDocumentMargin(10);

    const QDate today = Clock::today();
    QTextCharFormat todayMark;
    todayMark.setFontUnderline(true);
    todayMark.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    todayMark.setUnderlineColor(Qt::red);
    todayMark.setForeground(QBrush(Qt::blue, Qt::SolidPattern));
    todayMark.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    todayMark.setFontWeight(QFont::Medium);
    todayMark.setToolTip(tr("Today"));
    ui->calendarWidgetDailyMissa->setDateTextFormat(today, todayMark);
    // The calendar and the date edit share both limits, so the connections below can copy dates
    // between them without clamping.
    const QDate maximum = ShellRules::dailyMissaMaximumDate(today);
    ui->calendarWidgetDailyMissa->setMaximumDate(maximum);
    ui->dateEditDailyMissa->setMaximumDate(maximum);
    ui->calendarWidgetDailyMissa->setMinimumDate(ShellRules::dailyMissaMinimumDate());
    ui->dateEditDailyMissa->setMinimumDate(ShellRules::dailyMissaMinimumDate());

    saintModel = new QSqlQueryModel(this);
    saintSameNameModel = new QSqlQueryModel(this);
    bibleChapterModel = new QSqlQueryModel(this);
    bibleSearchModel = new QSqlQueryModel(this);
    // The search-result page is kept aside and taken out of the tab widget, so the Bible tabs
    // start with only the two testaments.
    searchResultTab = ui->tabWidgetBible->widget(2);
    ui->tabWidgetBible->removeTab(2);
    bookmarkModel = new QSqlQueryModel(this);
    hymnModel = new QSqlQueryModel(this);
    parishListModel = new QSqlQueryModel(this);
    massTimeModel = new QSqlQueryModel(this);
    parishOrgModel = new QSqlQueryModel(this);
    holyPlaceModel = new QSqlQueryModel(this);

    splashMessage(tr("Process Daily Missa..."));
    auto *missaListHttp = new HttpClient(this);
    connect(missaListHttp, &HttpClient::readyRead, this, &Velmorin::readData);
    connect(missaListHttp, &HttpClient::requestFinished, this, &Velmorin::finished);
    fetch(missaListHttp);
    ui->listWidgetDailyMissa->adjustSize();

    splashMessage(tr("Process Bible Data..."));
    openBible();
    splashMessage(tr("Process Hymn Data..."));
    getHymnList();
    splashMessage(tr("Process Parish Data..."));
    openParishList();
    splashMessage(tr("Process Bookmark Data..."));
    openBookmarkDB();

    Platform::useNativeMenuBar(ui->menuBar);

    // These are connected before getPrevSetting, so restoring the tab index runs
    // setCurrentTabPage.
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &Velmorin::setCurrentTabPage);
    connect(ui->listWidgetDailyMissa, &QListWidget::itemClicked, this, &Velmorin::selectMissaItem);
    connect(ui->listWidgetPrayer, &QListWidget::itemClicked, this, &Velmorin::selectPrayerItem);
    connect(ui->calendarWidgetDailyMissa, &QCalendarWidget::selectionChanged,
            this, &Velmorin::setDailyData);
    // A click copies the date into the edit, and an edit change selects it in the calendar. Either
    // way the selection change reaches setDailyData.
    connect(ui->calendarWidgetDailyMissa, &QCalendarWidget::clicked,
            ui->dateEditDailyMissa, &QDateEdit::setDate);
    connect(ui->dateEditDailyMissa, &QDateEdit::dateChanged,
            ui->calendarWidgetDailyMissa, &QCalendarWidget::setSelectedDate);
    connect(ui->pushButtonDailyMissa, &QPushButton::clicked, this, &Velmorin::setToday);
    connect(ui->pushButtonHymnSearch, &QPushButton::clicked, this, &Velmorin::findHymn);
    connect(ui->tableViewHymn, &QTableView::clicked, this, &Velmorin::getHymn);
    connect(ui->lineEditHymnSearch, &QLineEdit::textChanged, this, &Velmorin::changeSearchText);

    splashMessage(tr("Load previous settings..."));
    // The databases and models must already be open, because restoring indexes into the Bible
    // trees and hymnModel.
    getPrevSetting();

    ui->textBrowserBible->setContextMenuPolicy(Qt::CustomContextMenu);
    trayIcon->setIcon(QIcon(QStringLiteral(":/images/icon_missa.png")));

    bookmarkDialog = new BookmarkDialog(this);
    bookmarkDialog->resize(480, 260);
    connect(bookmarkDialog, &BookmarkDialog::deleteCurrentIndex, this, &Velmorin::deleteBookmark);
    connect(bookmarkDialog, &BookmarkDialog::currentIndexClicked, this, &Velmorin::selectBookmark);
    bookmarkDialog->setDataModel(bookmarkModel);

    const Qt::WindowFlags toolWindow = Qt::Tool | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    userGuideDialog = new UserGuideDialog(this);
    userGuideDialog->setWindowFlags(toolWindow);
    // The update and about dialogs have no parent, so the destructor deletes them itself.
    softwareUpdateDialog = new SoftwareUpdateDialog;
    connect(softwareUpdateDialog, &SoftwareUpdateDialog::softwareUpdateAccepted,
            this, &Velmorin::openWebSite);
    softwareUpdateDialog->setWindowFlags(toolWindow);
    updateChecker = new UpdateChecker(this);
    // A finished check goes to the dialog, which stays hidden without news; a failed one goes to
    // softwareUpdateFailed.
    connect(updateChecker, &UpdateChecker::infoReceived,
            softwareUpdateDialog, &SoftwareUpdateDialog::showUpdateInfo);
    connect(updateChecker, &UpdateChecker::checkFailed, this, &Velmorin::softwareUpdateFailed);
    aboutDialog = new AboutDialog;
    aboutDialog->setWindowFlags(toolWindow);
    connect(aboutDialog, &AboutDialog::openWebSite, this, &Velmorin::openWebSite);

    // A change to the work area of any screen present at start-up places the today's-word label
    // again.
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        connect(screens.at(i), &QScreen::availableGeometryChanged,
                this, [this, i] { moveMsgDialog(i); });
    }

    todaysWordLabel = new QLabel(this);
    todaysWordLabel->setWordWrap(true);
    // Although it is a child, the Dialog flag makes the label its own frameless top-level window
    // that stays on top.
    todaysWordLabel->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    todaysWordLabel->setMargin(5);
    // Each pass replaces the text, so the text of the last row with a valid passage remains.
    // setClock later picks the row by minute.
    for (int row = 0; row < bookmarkModel->rowCount(); ++row) {
        if (bookmarkModel->index(row, 1).isValid()) {
            todaysWordLabel->clear();
            todaysWordLabel->setText(todaysWordText(row));
            moveMsgDialog(-1);
        }
    }
    QPalette palette = todaysWordLabel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    todaysWordLabel->setPalette(palette);
    if (!preference.dontUseTodaysWord)
        todaysWordLabel->show();

    on_toolBoxDailyMissa_currentChanged(0);
    // The start-up check passes false, so it fails silently.
    if (preference.useSoftwareUpdate)
        checkSoftwareUpdate(false);

    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &Velmorin::setClock);
    // Ticks come every 10 seconds, but the chosen row changes only once a minute.
    clock->start(10000);

    // This returns at once; the splash closes when the window is first exposed.
    closeSplashWhenShown(splash, this);
}

Velmorin::~Velmorin()
{
    // ui goes first and is nulled, so a changeEvent during the rest of the teardown does nothing.
    delete ui;
    ui = nullptr;
    // The temporary database copies are closed before removal, and a copy that was never created
    // is skipped.
    for (QTemporaryFile *copy : {&bibleDbFile, &parishDbFile}) {
        copy->close();
        if (copy->exists())
            copy->remove();
    }
    delete userGuideDialog;
    delete bookmarkDialog;
    delete softwareUpdateDialog;
    delete aboutDialog;
    // Deleting a child QObject detaches it from this window, so the window's own cleanup does not
    // delete these models again.
    delete saintModel;
    delete saintSameNameModel;
    delete hymnModel;
    delete parishListModel;
    delete massTimeModel;
    delete holyPlaceModel;
}

QList<QTextBrowser *> Velmorin::textBrowsers() const
{
    // setTextBrowserFont and setPaperStyleSheet apply to the browsers in this order.
    return {ui->textBrowserDailyMissa, ui->textBrowserBible, ui->textBrowserHymn,
            ui->textBrowserParish};
}

QToolBox *Velmorin::bibleToolBox(int testament) const
{
    // Testament 0 selects the Old Testament tool box; any other value selects the New Testament
    // one.
    return testament == 0 ? ui->toolBoxOldTestament : ui->toolBoxNT;
}

QTreeWidget *Velmorin::bibleTree(int testament, int page) const
{
    const QList<QTreeWidget *> trees = testament == 0
        ? QList<QTreeWidget *>{ui->treeWidgetBible1, ui->treeWidgetBible2, ui->treeWidgetBible3,
                               ui->treeWidgetBible4}
        : QList<QTreeWidget *>{ui->treeWidgetBibleNT1, ui->treeWidgetBibleNT2,
                               ui->treeWidgetBibleNT3, ui->treeWidgetBibleNT4};
    // Pages outside 0 to 3 give nullptr, as does -1 from an empty tool box, and callers skip the
    // tree then.
    return page >= 0 && page < trees.size() ? trees.at(page) : nullptr;
}

QString Velmorin::todaysWordText(int row) const
{
    // Joins columns 1, 4 and 8 of the bookmark row with fixed text. The line break is HTML, so the
    // label shows the result as rich text.
    return bookmarkModel->index(row, 1).data().toString() + QStringLiteral("<br> - ")
        + bookmarkModel->index(row, 4).data().toString() + QStringLiteral(" 제 ")
        + bookmarkModel->index(row, 8).data().toString() + QStringLiteral("장");
}

bool Velmorin::isUseTrayIcon()
{
    QSettings settings(SettingsStore::organisation, SettingsStore::application);
    settings.beginGroup(SettingsStore::group);
    preference = SettingsStore::readPreference(settings, SettingsStore::Defaults::EarlyRead);
    settings.endGroup();
    // The result is the tray setting from the EarlyRead defaults; the member keeps the whole
    // preference.
    return !preference.dontUseTrayIcon;
}

void Velmorin::getPrevSetting()
{
    QSettings settings(SettingsStore::organisation, SettingsStore::application);
    settings.beginGroup(SettingsStore::group);
    preference = SettingsStore::readPreference(settings, SettingsStore::Defaults::Restore);
    // With this flag set, only the preference is taken. Window size, position, font, tabs, Bible
    // position, hymn and zoom keep their start-up values.
    if (preference.ingorePrevSetting) {
        settings.endGroup();
        return;
    }

    setTextBrowserFont(preferenceFont(preference.fontName));

    const QSize size = settings.value("size", SettingsStore::defaultSize).toSize();
    QList<QRect> workAreas;
    for (const QScreen *screen : QGuiApplication::screens())
        workAreas.append(screen->availableGeometry());
    resize(size);
    // A stored position that overlaps none of the work areas falls back to the default, so the
    // window cannot open off every screen.
    move(SettingsStore::placeOnScreens(settings.value("pos", SettingsStore::defaultPos).toPoint(),
                                       size, workAreas));

    const int tabIndex = settings.value("tabIndex", 0).toInt();
    // Out-of-range stored tab indexes are ignored, and the same holds for the Bible tab and
    // tool-box page below.
    if (tabIndex >= 0 && tabIndex < ui->tabWidget->count())
        ui->tabWidget->setCurrentIndex(tabIndex);
    // The stored flag comes from isFullScreen, and it is restored by maximising the window.
    if (settings.value("fullScreen", false).toBool())
        showMaximized();

    const int testament = settings.value("tabWidgetBible", 0).toInt();
    if (testament >= 0 && testament < ui->tabWidgetBible->count())
        ui->tabWidgetBible->setCurrentIndex(testament);
    const int book = settings.value("parentBibleIndex", 0).toInt();
    const int chapter = settings.value("currentBibleIndex", 0).toInt();

    // The position belongs to the tree on the current page of the current testament.
    const int current = ui->tabWidgetBible->currentIndex() == 0 ? 0 : 1;
    QToolBox *toolBox = bibleToolBox(current);
    const int page = settings.value(toolBox->objectName(), 0).toInt();
    if (page >= 0 && page < toolBox->count())
        toolBox->setCurrentIndex(page);
    QModelIndex position;
    // For example, book 3 and chapter 5 expand book row 3 and select its chapter row 5. Chapter -1
    // selects the book itself. Book -1 gives an invalid index, which clears the selection.
    if (QTreeWidget *tree = bibleTree(current, toolBox->currentIndex())) {
        position = tree->model()->index(book, 0);
        if (chapter != -1 && position.isValid()) {
            tree->expand(position);
            position = tree->model()->index(chapter, 0, position);
        }
        tree->setCurrentIndex(position);
    }
    showBible(position);

    if (hymnModel->rowCount() > 0) {
        // The row comes unchecked from the settings. An out-of-range row gives an invalid index,
        // and that is passed to getHymn.
        const QModelIndex hymn = hymnModel->index(settings.value("tableViewHymn", 0).toInt(), 1);
        ui->tableViewHymn->setCurrentIndex(hymn);
        getHymn(hymn);
    }

    dailyMissaZoomlevel = settings.value("dailyMissaZoomlevel", 0).toInt();
    bibleZoomlevel = settings.value("bibleZoomlevel", 0).toInt();
    hymnZoomlevel = settings.value("hymnZoomlevel", 0).toInt();
    parishZoomlevel = settings.value("parishZoomlevel", 0).toInt();
    // Each browser zooms by its own stored level.
    ui->textBrowserDailyMissa->zoomIn(dailyMissaZoomlevel);
    ui->textBrowserBible->zoomIn(bibleZoomlevel);
    ui->textBrowserHymn->zoomIn(hymnZoomlevel);
    ui->textBrowserParish->zoomIn(parishZoomlevel);
    // This changes only the four counters, not the browsers' zoom applied above.
    setSameFontSize(preference.useSameFontSize);

    setPaperStyleSheet();
    settings.endGroup();
}

void Velmorin::setCurrentSetting()
{
    QSettings settings(SettingsStore::organisation, SettingsStore::application);
    settings.beginGroup(SettingsStore::group);
    // The key names and the toolbox object names must match those getPrevSetting reads.
    settings.setValue("size", size());
    settings.setValue("fullScreen", isFullScreen());
    settings.setValue("pos", pos());
    settings.setValue("tabIndex", ui->tabWidget->currentIndex());
    SettingsStore::writePreference(settings, preference);

    // The search-result page (index 2) belongs to no testament: the stored
    // Bible position is kept as it was.
    const int testament = ui->tabWidgetBible->currentIndex();
    // For example, chapter row 5 under book row 3 is stored as (3, 5), and a selected book alone
    // as (3, -1).
    if (testament == 0 || testament == 1) {
        settings.setValue("tabWidgetBible", testament);
        QToolBox *toolBox = bibleToolBox(testament);
        settings.setValue(toolBox->objectName(), toolBox->currentIndex());
        if (QTreeWidget *tree = bibleTree(testament, toolBox->currentIndex())) {
            const SettingsStore::BiblePosition position =
                SettingsStore::biblePosition(tree->currentIndex());
            settings.setValue("parentBibleIndex", position.book);
            settings.setValue("currentBibleIndex", position.chapter);
        }
    }

    // Without hymn rows, the previously stored hymn row is kept.
    if (hymnModel->rowCount() > 0)
        settings.setValue("tableViewHymn", ui->tableViewHymn->currentIndex().row());
    settings.setValue("dailyMissaZoomlevel", dailyMissaZoomlevel);
    settings.setValue("bibleZoomlevel", bibleZoomlevel);
    settings.setValue("hymnZoomlevel", hymnZoomlevel);
    settings.setValue("parishZoomlevel", parishZoomlevel);
    settings.endGroup();

    trayIcon->setVisible(!preference.dontUseTrayIcon);
    if (todaysWordLabel) {
        // As in the constructor, the last row with a valid passage sets the text, and setClock
        // below replaces it with the row for the current minute.
        for (int row = 0; row < bookmarkModel->rowCount(); ++row) {
            if (bookmarkModel->index(row, 1).isValid())
                todaysWordLabel->setText(todaysWordText(row));
        }
        todaysWordLabel->setVisible(!preference.dontUseTodaysWord);
    }
    setClock();
}

void Velmorin::on_action_Quit_triggered()
{
    Platform::requestAttention(this, 2000);
    if (trayIcon->isVisible())
        Platform::showTrayMessage(trayIcon, tr("Good bye"), tr("Quit this program..."));
    // Settings are saved before the pictures are purged and before the event loop is told to exit.
    setCurrentSetting();
    ShellRules::purgeDownloadedPictures(Platform::downloadPath());
    // exit only asks the event loop to stop, so this function still returns normally.
    QCoreApplication::exit(0);
}

void Velmorin::closeEvent(QCloseEvent *event)
{
    on_action_Quit_triggered();
    // Closing is handled entirely by the quit path, so the close event itself is refused.
    event->ignore();
}

void Velmorin::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && ui)
        ui->retranslateUi(this);
}

void Velmorin::setTextBrowserFont(QFont font)
{
    for (QTextBrowser *browser : textBrowsers()) {
        // Only the family is taken from the preference. Each browser keeps its current size, and
        // the widget and document defaults are both set so they match.
        QFont browserFont = browser->document()->defaultFont();
        browserFont.setFamily(font.family());
        browser->setFont(browserFont);
        browser->document()->setDefaultFont(browserFont);
    }
}

void Velmorin::setSameFontSize(bool same)
{
    if (!same)
        return;
    // The counters are copied first, because all four are overwritten below.
    const int counters[] = {dailyMissaZoomlevel, bibleZoomlevel, hymnZoomlevel, parishZoomlevel};
    const int current = ui->tabWidget->currentIndex();
    if (current < 0 || current > 3)
        return;
    // For example, on tab 1 with the Bible level at 2 and the others at 0, all four become 2; a
    // tab index outside 0 to 3 changes nothing.
    dailyMissaZoomlevel = bibleZoomlevel = hymnZoomlevel = parishZoomlevel = counters[current];
}
