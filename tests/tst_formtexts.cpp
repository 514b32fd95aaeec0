/*
 * Checks the texts that the generated Ui_Velmorin form sets, and the order in which it asks for
 * them. The settings table lists each text by kind, object and source text. currentText and labels
 * read each text back from the widget, and snapshot gathers all of them in table order. vocabulary
 * checks each row after setupUi. lookupOrder records every translate call that setupUi makes
 * through TestTranslator and compares that sequence with the table. languageChange delivers
 * LanguageChange to TextWindow and checks what retranslateUi changes and what it keeps. Because
 * lookupOrder compares whole sequences, the table order must match the order in which the form
 * sets its texts.
 */
#include "ui_velmorin.h"

#include <QtTest>
#include <QtWidgets>

// The text pass: every text of the form, its order, and a language change through a translator.
class TestFormTexts : public QObject
{
    Q_OBJECT
private slots:
    void vocabulary_data();
    void vocabulary();
    void lookupOrder();
    void languageChange();
};

namespace {

// Kind chooses which property currentText reads. Catalogue marks a list or tree whose item labels
// are read by labels() instead of as one text.
enum Kind { WindowTitle, Text, StatusTip, ToolTip, Shortcut, Header, DisplayFormat, MenuTitle,
            TabText, PageTitle, Catalogue };

// page names the child widget for TabText and PageTitle rows and is null otherwise. text is the
// expected source text: an empty string where the form sets an empty text, and null for Catalogue
// rows.
struct Setting
{
    Kind kind;
    // object is the objectName passed to find, which also matches the main window's own name.
    const char *object;
    const char *page;
    const char *text;
};

// The settings of the pass in their order; Catalogue rows stand for a widget's labels.
const Setting settings[] = {
        { WindowTitle, "Velmorin", nullptr, "Tellavon Mobile Service" },
        { Text, "actionP_references", nullptr, "P&references" },
        { Text, "action_Quit", nullptr, "&Quit" },
        { StatusTip, "action_Quit", nullptr, "Quit this program" },
        { Shortcut, "action_Quit", nullptr, "Ctrl+Q" },
        { Text, "actionDaily_Missa", nullptr, "&Daily Missa" },
        { Shortcut, "actionDaily_Missa", nullptr, "Ctrl+1" },
        { Text, "actionBible", nullptr, "&Bible" },
        { Shortcut, "actionBible", nullptr, "Ctrl+2" },
        { Text, "action_About", nullptr, "&About" },
        { Shortcut, "action_About", nullptr, "Ctrl+I" },
        { Text, "actionZoom_in", nullptr, "Zoom &In" },
        { StatusTip, "actionZoom_in", nullptr, "Zoom in" },
        { Shortcut, "actionZoom_in", nullptr, "Ctrl+Shift+=" },
        { Text, "actionZoom_Out", nullptr, "Zoom &Out" },
        { StatusTip, "actionZoom_Out", nullptr, "Zoom out" },
        { Shortcut, "actionZoom_Out", nullptr, "Ctrl+-" },
        { Text, "actionHymn", nullptr, "&Hymn" },
        { Shortcut, "actionHymn", nullptr, "Ctrl+3" },
        { Text, "action_Print", nullptr, "&Print" },
        { Shortcut, "action_Print", nullptr, "Ctrl+P" },
        { Text, "action_BibleWorldSearch", nullptr, "&Bible Word Search" },
        { Shortcut, "action_BibleWorldSearch", nullptr, "Ctrl+F" },
        { Text, "actionParish", nullptr, "&Parish" },
        { Shortcut, "actionParish", nullptr, "Ctrl+4" },
        { Text, "action_SaintSearch", nullptr, "Search &Saints" },
        { Shortcut, "action_SaintSearch", nullptr, "Ctrl+S" },
        { Text, "action_BibleBookmark", nullptr, "Bible &Bookmark" },
        { Shortcut, "action_BibleBookmark", nullptr, "Ctrl+B" },
        { Text, "actionVisit_DXR_Website", nullptr, "&DXR Website " },
        { Text, "actionTellavon_Website", nullptr, "Tellavon Website" },
        { Shortcut, "actionTellavon_Website", nullptr, "Ctrl+Shift+G" },
        { Text, "actionVersion_changelist", nullptr, "Version changelist" },
        { Text, "action_Manual", nullptr, "&Manual" },
        { Shortcut, "action_Manual", nullptr, "F1" },
        { Text, "action_Search_Result", nullptr, "Search Result" },
        { Shortcut, "action_Search_Result", nullptr, "Ctrl+R" },
        { Text, "actionSoftware_update", nullptr, "Software update" },
        { Text, "actionMVRC_Website", nullptr, "MVRC Website" },
        { StatusTip, "listWidgetDailyMissa", nullptr, "원하시는 일자를 클릭하세요." },
        { PageTitle, "toolBoxDailyMissa", "pageDailyMissa", "매일 미사" },
        { PageTitle, "toolBoxDailyMissa", "pageSaint", "오늘의 성인" },
        { Catalogue, "listWidgetPrayer", nullptr, nullptr },
        { PageTitle, "toolBoxDailyMissa", "pagePlayer", "주요 기도문" },
        { DisplayFormat, "dateEditDailyMissa", nullptr, "yyyy. MM. dd" },
        { Text, "pushButtonDailyMissa", nullptr, "Today" },
        { StatusTip, "calendarWidgetDailyMissa", nullptr, "원하시는 일자를 클릭하세요." },
        { Text, "labelSaintSearch", nullptr, "&Search" },
        { StatusTip, "pushButtonSaintSearch", nullptr, "찾기" },
        { Text, "pushButtonSaintSearch", nullptr, "Find" },
        { TabText, "tabWidget", "tabDailyMissa", "Daily Missa" },
        { StatusTip, "tabWidgetBible", nullptr, "" },
        { Header, "treeWidgetBible1", nullptr, "Name" },
        { Catalogue, "treeWidgetBible1", nullptr, nullptr },
        { PageTitle, "toolBoxOldTestament", "pageBible1", "오경" },
        { Header, "treeWidgetBible2", nullptr, "Name" },
        { Catalogue, "treeWidgetBible2", nullptr, nullptr },
        { PageTitle, "toolBoxOldTestament", "pageBible2", "역사서" },
        { Header, "treeWidgetBible3", nullptr, "Name" },
        { Catalogue, "treeWidgetBible3", nullptr, nullptr },
        { PageTitle, "toolBoxOldTestament", "pageBible3", "사서와 지혜서" },
        { Header, "treeWidgetBible4", nullptr, "Name" },
        { Catalogue, "treeWidgetBible4", nullptr, nullptr },
        { PageTitle, "toolBoxOldTestament", "pageBible4", "예언서" },
        { TabText, "tabWidgetBible", "tabOldTestament", "Old Testament" },
        { Header, "treeWidgetBibleNT1", nullptr, "Name" },
        { Catalogue, "treeWidgetBibleNT1", nullptr, nullptr },
        { PageTitle, "toolBoxNT", "pageNT1", "복음서" },
        { Header, "treeWidgetBibleNT2", nullptr, "Name" },
        { Catalogue, "treeWidgetBibleNT2", nullptr, nullptr },
        { PageTitle, "toolBoxNT", "pageNT2", "사도행전" },
        { Header, "treeWidgetBibleNT3", nullptr, "Name" },
        { Catalogue, "treeWidgetBibleNT3", nullptr, nullptr },
        { PageTitle, "toolBoxNT", "pageNT3", "서간서" },
        { Header, "treeWidgetBibleNT4", nullptr, "Name" },
        { Catalogue, "treeWidgetBibleNT4", nullptr, nullptr },
        { PageTitle, "toolBoxNT", "pageNT4", "묵시록" },
        { TabText, "tabWidgetBible", "tabNewTestament", "New Testament" },
        { Text, "labelBibleSearchResult", nullptr, "" },
        { ToolTip, "toolButtonBibleSearchNewWindow", nullptr, "검색 결과 새 창에서 보기" },
        { StatusTip, "toolButtonBibleSearchNewWindow", nullptr, "검색 결과 새 창에서 보기" },
        { Text, "toolButtonBibleSearchNewWindow", nullptr, "새창" },
        { ToolTip, "toolButtonBibleSearch", nullptr, "검색창 닫기" },
        { StatusTip, "toolButtonBibleSearch", nullptr, "검색창 닫기" },
        { Text, "toolButtonBibleSearch", nullptr, "..." },
        { TabText, "tabWidgetBible", "tabBibleSearchResult", "Search Result" },
        { ToolTip, "toolButtonPrev", nullptr, "이전 장 보기" },
        { StatusTip, "toolButtonPrev", nullptr, "이전 장 보기" },
        { Text, "toolButtonPrev", nullptr, "Prev" },
        { ToolTip, "toolButtonNext", nullptr, "다음 장 보기" },
        { StatusTip, "toolButtonNext", nullptr, "다음 장 보기" },
        { Text, "toolButtonNext", nullptr, "Next" },
        { Text, "labelCurrentBible", nullptr, "" },
        { Text, "labelBibleSearch", nullptr, "&Search" },
        { StatusTip, "lineEditBibleSearch", nullptr, "검색" },
        { StatusTip, "pushButtonBibleSearch", nullptr, "찾기" },
        { Text, "pushButtonBibleSearch", nullptr, "Find" },
        { TabText, "tabWidget", "tabBible", "Bible" },
        { ToolTip, "pushButtonHymnPlay", nullptr, "Play the Hymn" },
        { StatusTip, "pushButtonHymnPlay", nullptr, "Play the Hymn" },
        { Text, "pushButtonHymnPlay", nullptr, "Play" },
        { Text, "labelHymnBuffer", nullptr, "Buffer\nStatue" },
        { Text, "labelHymnSearch", nullptr, "&Search" },
        { StatusTip, "pushButtonHymnSearch", nullptr, "찾기" },
        { Text, "pushButtonHymnSearch", nullptr, "Find" },
        { Text, "labelHymn", nullptr, "" },
        { TabText, "tabWidget", "PageHymn", "Hymn" },
        { Text, "labelParish", nullptr, "" },
        { Header, "treeWidgetParishSearch", nullptr, "Parish" },
        { Catalogue, "treeWidgetParishSearch", nullptr, nullptr },
        { PageTitle, "toolBoxParish", "pageParishSearch", "성당찾기" },
        { Header, "treeWidgetHolyGround", nullptr, "Place" },
        { Catalogue, "treeWidgetHolyGround", nullptr, nullptr },
        { PageTitle, "toolBoxParish", "pageHolyGround", "성지찾기" },
        { StatusTip, "pushButtonParishMapView", nullptr, "구글맵으로 지도 보기" },
        { Text, "pushButtonParishMapView", nullptr, "지도보기" },
        { Text, "labelParishSearch", nullptr, "&Search" },
        { StatusTip, "pushButtonParishSearch", nullptr, "찾기" },
        { Text, "pushButtonParishSearch", nullptr, "Find" },
        { TabText, "tabWidget", "tabParish", "Parish" },
        { WindowTitle, "mainToolBar", nullptr, "Main" },
        { WindowTitle, "editToolBar", nullptr, "Edit" },
        { MenuTitle, "menu_File", nullptr, "&File" },
        { MenuTitle, "menu_Edit", nullptr, "&Edit" },
        { MenuTitle, "menu_Help", nullptr, "&Help" },
        { MenuTitle, "menu_Velmorin", nullptr, "&Velmorin" },
};

// A window that runs the text pass on a language change, as the main window does.
class TextWindow : public QMainWindow
{
public:
    // The form is built into this window by the constructor, so every named child exists from
    // construction on.
    Ui_Velmorin ui;
    TextWindow() { ui.setupUi(this); }

protected:
    // Reruns the whole text pass on each LanguageChange that reaches the window. The test delivers
    // that event with sendPostedEvents after a translator is installed or removed, or after
    // posting it by hand.
    void changeEvent(QEvent *event) override
    {
        QMainWindow::changeEvent(event);
        // Every other change event gets only the base handling.
        if (event->type() == QEvent::LanguageChange)
            ui.retranslateUi(this);
    }
};

// Records every look-up and translates the texts of its table.
class TestTranslator : public QTranslator
{
public:
    // Maps a source text to its translation. A text not in the table gives an empty QString from
    // value(), and Qt's translate then falls back to the source text.
    QHash<QString, QString> table;
    // Every source text asked for in the Velmorin context, in call order, with repeats kept.
    QStringList lookups;

    // The base isEmpty reports true when nothing is loaded. Overriding it makes this translator
    // count as one that holds translations.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int) const override
    {
        // Calls from any other context are neither recorded nor translated, so they do not change
        // the lookup counts.
        if (qstrcmp(context, "Velmorin") != 0)
            return QString();
        // Every look-up in this context must come without a disambiguation, so the source text
        // alone can serve as the table key.
        Q_ASSERT(!disambiguation);
        const QString text = QString::fromUtf8(source);
        // translate is const in QTranslator, so the record is written through a const_cast.
        const_cast<TestTranslator *>(this)->lookups << text;
        return table.value(text);
    }
};

// findChild searches only descendants, so the window's own name is compared first. The WindowTitle
// row for the window itself depends on this. An unknown name gives null.
QObject *find(QMainWindow &window, const char *name)
{
    return window.objectName() == QLatin1String(name) ? &window
                                                      : window.findChild<QObject *>(name);
}

// The object is looked up once and cast by kind, so each row's object must have the type its kind
// reads. Example: the TabText row tabWidget/tabBible finds the page widget, takes its index in the
// tab widget and returns that tab's text.
QString currentText(QMainWindow &window, const Setting &s)
{
    QObject *object = find(window, s.object);
    auto *action = qobject_cast<QAction *>(object);
    auto *widget = qobject_cast<QWidget *>(object);
    switch (s.kind) {
    case WindowTitle:
        return widget->windowTitle();
    case Text:
        // A Text row may name an action, any button or a label, and they are tried in that order.
        // QAction is not a QWidget, so the action is checked separately.
        if (action)
            return action->text();
        if (auto *button = qobject_cast<QAbstractButton *>(object))
            return button->text();
        return qobject_cast<QLabel *>(object)->text();
    case StatusTip:
        // Menu actions carry their own status tips; every other row reads the tip from the widget.
        return action ? action->statusTip() : widget->statusTip();
    case ToolTip:
        return widget->toolTip();
    case Shortcut:
        // The shortcut is compared as text, so the form's "Ctrl+Q" must read back from toString
        // exactly as written in the table.
        return action->shortcut().toString();
    case Header:
        // Only column 0 of the header item is read; every Header row gives a single name.
        return qobject_cast<QTreeWidget *>(object)->headerItem()->text(0);
    case DisplayFormat:
        return qobject_cast<QDateTimeEdit *>(object)->displayFormat();
    case MenuTitle:
        return qobject_cast<QMenu *>(object)->title();
    case TabText: {
        auto *tabs = qobject_cast<QTabWidget *>(object);
        // When the page is no longer in the tab widget, indexOf gives -1 and tabText(-1) is empty.
        // languageChange relies on this for its snapshots after removing the search-result tab.
        return tabs->tabText(tabs->indexOf(window.findChild<QWidget *>(s.page)));
    }
    case PageTitle: {
        auto *box = qobject_cast<QToolBox *>(object);
        return box->itemText(box->indexOf(window.findChild<QWidget *>(s.page)));
    }
    // A Catalogue row stands for several labels, so callers expand it through labels() instead.
    case Catalogue:
        break;
    }
    return QString();
}

// A catalogue's labels in display order, each group before its children.
QStringList labels(QMainWindow &window, const char *name)
{
    QStringList result;
    QObject *object = find(window, name);
    // List widgets give their item texts in row order.
    if (auto *list = qobject_cast<QListWidget *>(object)) {
        for (int row = 0; row < list->count(); ++row)
            result << list->item(row)->text();
        return result;
    }
    // Any other catalogue is read as a tree, two levels deep, column 0 only. Example: group A with
    // children a1 and a2, then group B, gives A, a1, a2, B.
    auto *tree = qobject_cast<QTreeWidget *>(object);
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *group = tree->topLevelItem(row);
        result << group->text(0);
        for (int child = 0; child < group->childCount(); ++child)
            result << group->child(child)->text(0);
    }
    return result;
}

// Every text that the pass sets, in its order.
QStringList snapshot(QMainWindow &window)
{
    QStringList texts;
    // Unlike lookupOrder, empty texts are kept here. This lets a snapshot show a label whose text
    // was cleared.
    for (const Setting &s : settings)
        texts << (s.kind == Catalogue ? labels(window, s.object) : QStringList{ currentText(window, s) });
    return texts;
}

} // namespace

// One data row per non-Catalogue setting, tagged with its index, object and text so that a failing
// text is named in the output. Catalogue rows have no single expected text.
void TestFormTexts::vocabulary_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(settings)); ++i)
        if (settings[i].kind != Catalogue)
            QTest::addRow("%d %s %s", i, settings[i].object, settings[i].text) << i;
}

// Each row builds a fresh window with no translator installed. Every property must therefore equal
// its source text from the table, and an empty table text means the form sets an empty text.
void TestFormTexts::vocabulary()
{
    QFETCH(int, index);
    QMainWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);
    const Setting &s = settings[index];
    QCOMPARE(currentText(window, s), QString::fromUtf8(s.text));
}

// The recording translator is installed only around setupUi, so lookups holds exactly the
// translate calls made during setup, in order.
void TestFormTexts::lookupOrder()
{
    TestTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QMainWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);
    QCoreApplication::removeTranslator(&translator);

    QStringList expected;
    // Catalogue labels read back from the built window stand for their own source texts, because
    // the translator returned no translation for them. Rows with an empty text are left out, so
    // the comparison requires that empty texts cause no look-up.
    for (const Setting &s : settings) {
        if (s.kind == Catalogue)
            expected << labels(window, s.object);
        else if (*s.text)
            expected << QString::fromUtf8(s.text);
    }
    // The total is pinned here because expected reads the catalogue labels from the form itself. A
    // catalogue that gains or loses labels would still match in order but fails this count.
    QCOMPARE(expected.size(), 3251);
    QCOMPARE(translator.lookups, expected);
}

// Builds the window without a translator and then alters what the features alter at run time. It
// then runs the text pass with a translator that maps a few texts, and checks the translations,
// the restored captions, the emptied labels, the view state, a repeat pass, and the return to
// source texts once the translator is gone.
void TestFormTexts::languageChange()
{
    TextWindow window;
    Ui_Velmorin &ui = window.ui;
    // Taken before any run-time change, so the final comparison expects the form's own texts
    // everywhere.
    const QStringList untranslated = snapshot(window);

    // What the features change at run time.
    ui.labelCurrentBible->setText(QStringLiteral("창세기 - 제 1장"));
    ui.labelBibleSearchResult->setText(QStringLiteral("  검색결과  :  3 개"));
    ui.labelParish->setText(QStringLiteral("춘천교구"));
    // The label is given a picture as well. Resetting its text must also drop the picture, which
    // is checked after the pass.
    QPixmap score(20, 30);
    score.fill(Qt::black);
    ui.labelHymn->setPixmap(score);
    ui.pushButtonBibleSearch->setText(QStringLiteral("Next"));
    ui.pushButtonHymnSearch->setText(QStringLiteral("Next"));
    // Item 1 is the page whose table text is the one the translator maps to "Saints of the day".
    ui.toolBoxDailyMissa->setItemText(1, QStringLiteral("'요셉'으로 검색된 성인"));
    // Index 2 is the search-result page, as the checks on tabBibleSearchResult below require.
    ui.tabWidgetBible->removeTab(2);
    ui.listWidgetPrayer->setCurrentRow(5);
    // The second group of this tree must have at least 150 children for the selection set on the
    // next lines.
    QTreeWidgetItem *psalm = ui.treeWidgetBible3->topLevelItem(1);
    psalm->setExpanded(true);
    ui.treeWidgetBible3->setCurrentItem(psalm->child(149));

    TestTranslator translator;
    // Each key is a source text from the table or a catalogue label. Texts with no key come back
    // empty from the translator and stay as they are.
    translator.table = { { "Tellavon Mobile Service", "TMS" },
                         { "Ctrl+F", "Ctrl+G" },
                         { "yyyy. MM. dd", "dd/MM/yyyy" },
                         { "Find", "Suchen" },
                         { "오늘의 성인", "Saints of the day" },
                         { "Old Testament", "AT" },
                         { "성호경", "Sign of the Cross" } };
    QCoreApplication::installTranslator(&translator);
    // Delivers only the LanguageChange already posted for this window, so exactly one pass runs.
    // The count below shows that the pass looks up as many texts as setupUi does.
    QCoreApplication::sendPostedEvents(&window, QEvent::LanguageChange);
    QCOMPARE(translator.lookups.size(), 3251);

    // Translated shortcut and date format take effect.
    QCOMPARE(ui.action_BibleWorldSearch->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    QCOMPARE(ui.dateEditDailyMissa->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    // The date edit re-renders its current date in the new format, compared with the locale's own
    // formatting of that date.
    QCOMPARE(ui.dateEditDailyMissa->text(),
             ui.dateEditDailyMissa->locale().toString(ui.dateEditDailyMissa->date(), u"dd/MM/yyyy"));
    QCOMPARE(window.windowTitle(), QStringLiteral("TMS"));
    QCOMPARE(ui.listWidgetPrayer->item(0)->text(), QStringLiteral("Sign of the Cross"));
    QCOMPARE(ui.tabWidgetBible->tabText(0), QStringLiteral("AT"));

    // The labels the features fill are emptied, the score picture with its text.
    for (QLabel *label : { ui.labelCurrentBible, ui.labelBibleSearchResult, ui.labelParish,
                           ui.labelHymn })
        QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
    QVERIFY(ui.labelHymn->pixmap().isNull());

    // Captions and titles are restored.
    QCOMPARE(ui.pushButtonBibleSearch->text(), QStringLiteral("Suchen"));
    QCOMPARE(ui.pushButtonHymnSearch->text(), QStringLiteral("Suchen"));
    QCOMPARE(ui.toolBoxDailyMissa->itemText(1), QStringLiteral("Saints of the day"));

    // The search-result page out of its tab widget gets no text and stays out.
    QCOMPARE(ui.tabWidgetBible->count(), 2);
    QCOMPARE(ui.tabWidgetBible->indexOf(ui.tabBibleSearchResult), -1);
    QCOMPARE(ui.tabWidgetBible->tabText(1), QStringLiteral("New Testament"));

    // Positions, selection and sorting stay as they were.
    QCOMPARE(ui.listWidgetPrayer->currentRow(), 5);
    QCOMPARE(ui.treeWidgetBible3->currentItem(), psalm->child(149));
    QVERIFY(psalm->isExpanded());
    // Reading sortingEnabled as a property covers list and tree views alike; no catalogue view may
    // end up sorted.
    for (const Setting &s : settings) {
        if (s.kind != Catalogue)
            continue;
        auto *view = qobject_cast<QAbstractItemView *>(find(window, s.object));
        QVERIFY(!view->property("sortingEnabled").toBool());
    }

    // A second pass changes nothing.
    const QStringList once = snapshot(window);
    // No translator change happens here, so the event is posted by hand. The lookups then double,
    // and the texts must be identical to the first pass.
    QCoreApplication::postEvent(&window, new QEvent(QEvent::LanguageChange));
    QCoreApplication::sendPostedEvents(&window, QEvent::LanguageChange);
    QCOMPARE(translator.lookups.size(), 2 * 3251);
    QCOMPARE(snapshot(window), once);

    // Without the translator every text is its source text again; the search-result page gets
    // its text from the Bible search when it comes back.
    QCoreApplication::removeTranslator(&translator);
    // Removing the translator posted another LanguageChange, and this pass brings every text back
    // to its source.
    QCoreApplication::sendPostedEvents(&window, QEvent::LanguageChange);
    // The page is put back with the table's text, so its TabText row matches the untranslated
    // snapshot.
    ui.tabWidgetBible->insertTab(2, ui.tabBibleSearchResult, QStringLiteral("Search Result"));
    QCOMPARE(snapshot(window), untranslated);
    QCOMPARE(ui.action_BibleWorldSearch->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
}

QTEST_MAIN(TestFormTexts)
#include "tst_formtexts.moc"
