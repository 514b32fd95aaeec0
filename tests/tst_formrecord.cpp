/*
 * Checks that setupUi of the generated form class builds exactly the object tree recorded here. A
 * table of 157 members ties each pointer slot of Ui_Velmorin to its objectName, its runtime class
 * and its place in the window, and placedAsStated checks that place one member at a time. Two more
 * tests cover how the window's objectName is chosen and a set of geometry, index, margin and buddy
 * settings. Every test builds its own QMainWindow and Ui_Velmorin, and setupUi must run before any
 * member pointer is read.
 */
#include "ui_velmorin.h"

#include <QtTest>
#include <QtWidgets>
#include <cstddef>

// The form record: member order, objectNames, classes and where each object is placed.
class TestFormRecord : public QObject
{
    Q_OBJECT
private slots:
    // Walks the member table in slot order and checks offset, name, class and placement for each
    // entry.
    void membersInRecordOrder();
    // Supplies the rows for windowName; QtTest runs it once, then runs windowName once per row.
    void windowName_data();
    void windowName();
    void frame();
};

namespace {

// Each value selects one case in placedAsStated, which defines what "placed" means for it, either
// relative to the window itself or relative to a named container.
enum Placement { Action, Central, LayoutOf, InLayout, Pane, Tab, Page, ScrollContent, ToolBar,
                 StatusBar, MenuBar, Menu };

// One expected member of the form record, plus the pointers actually read from a set-up
// Ui_Velmorin.
struct Member
{
    // Expected slot number; the member must sit at index * sizeof(void *) in the record.
    int index;
    const char *name;
    // Real byte offset of the member, taken with offsetof, so it can be compared with the expected
    // slot.
    std::size_t offset;
    const char *className;
    Placement placement;
    // objectName of the container that placedAsStated looks up with findChild; nullptr for
    // placements judged against the window itself.
    const char *container;
    // Index inside the container (layout item, splitter pane, tab or page); -1 where the placement
    // has no index.
    int position;
    QObject *object;     // null for a spacer
    QSpacerItem *spacer; // null for every other member
};

// Overloads are chosen at compile time from the member's declared pointer type, so the table macro
// can fill both object and spacer for every member. A QSpacerItem is not a QObject, so it lands
// only in the spacer field.
QObject *asObject(QObject *object) { return object; }
QObject *asObject(QSpacerItem *) { return nullptr; }
QSpacerItem *asSpacer(QObject *) { return nullptr; }
QSpacerItem *asSpacer(QSpacerItem *spacer) { return spacer; }

// Whether item `position` of `layout` holds exactly this member.
bool layoutHolds(const QLayout *layout, int position, const Member &m)
{
    // itemAt returns null for a position past the end, which makes a wrong index fail instead of
    // crashing.
    QLayoutItem *item = layout->itemAt(position);
    if (!item)
        return false;
    // A spacer is matched by the identity of its own layout item.
    if (m.spacer)
        return item->spacerItem() == m.spacer;
    // Widgets sit in a layout wrapped in an item, so the wrapped widget is compared, not the item.
    if (auto *widget = qobject_cast<QWidget *>(m.object))
        return item->widget() == widget;
    // Any other member is a nested layout, for example horizontalLayoutNav as item 0 of
    // verticalLayoutBibleWidget.
    return item->layout() == m.object;
}

// Returns true only if the member is found where its placement and container say; any cast that
// fails along the way gives false.
bool placedAsStated(const QMainWindow &window, const Member &m)
{
    // findChild searches the whole tree below the window by objectName and returns the first
    // match; when no name is given, container stays null and the container-based cases fail their
    // casts.
    QObject *container = m.container ? window.findChild<QObject *>(m.container) : nullptr;
    switch (m.placement) {
    case Action:
        // Actions must be direct children of the window, not of a menu or toolbar.
        return qobject_cast<QAction *>(m.object) && m.object->parent() == &window;
    case Central:
        return window.centralWidget() == m.object && m.object->parent() == &window;
    // The member must be the layout installed on the container widget, not just a layout somewhere
    // below it.
    case LayoutOf:
        return qobject_cast<QWidget *>(container)
                && static_cast<QWidget *>(container)->layout() == m.object;
    case InLayout:
        // Delegates to layoutHolds, which checks item m.position of the container layout.
        return qobject_cast<QLayout *>(container)
                && layoutHolds(static_cast<QLayout *>(container), m.position, m);
    case Pane:
        // QSplitter::widget returns null for an index out of range, so a wrong pane index simply
        // fails the comparison.
        return qobject_cast<QSplitter *>(container)
                && static_cast<QSplitter *>(container)->widget(m.position) == m.object;
    case Tab:
        return qobject_cast<QTabWidget *>(container)
                && static_cast<QTabWidget *>(container)->widget(m.position) == m.object;
    case Page:
        return qobject_cast<QToolBox *>(container)
                && static_cast<QToolBox *>(container)->widget(m.position) == m.object;
    case ScrollContent:
        // The scroll area's content widget is the member itself, as with labelHymn inside
        // scrollAreaHymn.
        return qobject_cast<QScrollArea *>(container)
                && static_cast<QScrollArea *>(container)->widget() == m.object;
    case ToolBar:
        // Besides being a child of the window, a toolbar must have been added to the top toolbar
        // area.
        return qobject_cast<QToolBar *>(m.object) && m.object->parent() == &window
                && window.toolBarArea(static_cast<QToolBar *>(m.object)) == Qt::TopToolBarArea;
    case StatusBar:
        return window.statusBar() == m.object && m.object->parent() == &window;
    case MenuBar:
        return window.menuBar() == m.object && m.object->parent() == &window;
    case Menu:
        // A menu must be parented to the container, which every Menu row gives as the menu bar.
        return qobject_cast<QMenu *>(m.object) && m.object->parent() == container;
    }
    // Reached only for a value outside the enumerators, since each case returns.
    return false;
}

} // namespace

void TestFormRecord::membersInRecordOrder()
{
    // setupUi fills every pointer in ui and parents the created objects under window, so all
    // lookups below run against this one tree.
    QMainWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);

// #member gives both the expected objectName and the label used in failure messages, #cls gives
// the expected class name, and the asObject/asSpacer pair splits ui.member by its declared type.
#define M(i, member, cls, placement, container, position)                                       \
    Member { i, #member, offsetof(Ui_Velmorin, member), #cls, placement, container, position,   \
             asObject(ui.member), asSpacer(ui.member) }
    // Rows are listed in declaration order of Ui_Velmorin, and each index equals its row position;
    // inserting a member means renumbering every row after it.
    const Member members[] = {
        M(0, actionP_references, QAction, Action, nullptr, -1),
        M(1, action_Quit, QAction, Action, nullptr, -1),
        M(2, actionDaily_Missa, QAction, Action, nullptr, -1),
        M(3, actionBible, QAction, Action, nullptr, -1),
        M(4, action_About, QAction, Action, nullptr, -1),
        M(5, actionZoom_in, QAction, Action, nullptr, -1),
        M(6, actionZoom_Out, QAction, Action, nullptr, -1),
        M(7, actionHymn, QAction, Action, nullptr, -1),
        M(8, action_Print, QAction, Action, nullptr, -1),
        M(9, action_BibleWorldSearch, QAction, Action, nullptr, -1),
        M(10, actionParish, QAction, Action, nullptr, -1),
        M(11, action_SaintSearch, QAction, Action, nullptr, -1),
        M(12, action_BibleBookmark, QAction, Action, nullptr, -1),
        M(13, actionVisit_DXR_Website, QAction, Action, nullptr, -1),
        M(14, actionTellavon_Website, QAction, Action, nullptr, -1),
        M(15, actionVersion_changelist, QAction, Action, nullptr, -1),
        M(16, action_Manual, QAction, Action, nullptr, -1),
        M(17, action_Search_Result, QAction, Action, nullptr, -1),
        M(18, actionSoftware_update, QAction, Action, nullptr, -1),
        M(19, actionMVRC_Website, QAction, Action, nullptr, -1),
        M(20, centralWidget, QWidget, Central, nullptr, -1),
        M(21, verticalLayout, QVBoxLayout, LayoutOf, "centralWidget", -1),
        M(22, tabWidget, QTabWidget, InLayout, "verticalLayout", 0),
        M(23, tabDailyMissa, QWidget, Tab, "tabWidget", 0),
        M(24, verticalLayout_4, QVBoxLayout, LayoutOf, "tabDailyMissa", -1),
        M(25, splitterDailyMissa, QSplitter, InLayout, "verticalLayout_4", 0),
        M(26, widgetDailyMissaDate, QWidget, Pane, "splitterDailyMissa", 0),
        M(27, verticalLayoutDailyMissaSaint, QVBoxLayout, LayoutOf, "widgetDailyMissaDate", -1),
        M(28, toolBoxDailyMissa, QToolBox, InLayout, "verticalLayoutDailyMissaSaint", 0),
        M(29, pageDailyMissa, QWidget, Page, "toolBoxDailyMissa", 0),
        M(30, verticalLayoutDailyMissa3, QVBoxLayout, LayoutOf, "pageDailyMissa", -1),
        M(31, listWidgetDailyMissa, QListWidget, InLayout, "verticalLayoutDailyMissa3", 0),
        M(32, pageSaint, QWidget, Page, "toolBoxDailyMissa", 1),
        M(33, verticalLayoutSaint, QVBoxLayout, LayoutOf, "pageSaint", -1),
        M(34, listWidgetSaint, QListWidget, InLayout, "verticalLayoutSaint", 0),
        M(35, pagePlayer, QWidget, Page, "toolBoxDailyMissa", 2),
        M(36, verticalLayoutPrayer, QVBoxLayout, LayoutOf, "pagePlayer", -1),
        M(37, listWidgetPrayer, QListWidget, InLayout, "verticalLayoutPrayer", 0),
        M(38, widgetDailyMissa, QWidget, InLayout, "verticalLayoutDailyMissaSaint", 1),
        M(39, horizontalLayoutDailyMissa, QHBoxLayout, LayoutOf, "widgetDailyMissa", -1),
        M(40, horizontalSpacerDailyMissa, QSpacerItem, InLayout, "horizontalLayoutDailyMissa", 0),
        M(41, dateEditDailyMissa, QDateEdit, InLayout, "horizontalLayoutDailyMissa", 1),
        M(42, pushButtonDailyMissa, QPushButton, InLayout, "horizontalLayoutDailyMissa", 2),
        M(43, calendarWidgetDailyMissa, QCalendarWidget, InLayout, "verticalLayoutDailyMissaSaint", 2),
        M(44, widgetDailyMissaBrowser, QWidget, Pane, "splitterDailyMissa", 1),
        M(45, verticalLayoutDailyMissa, QVBoxLayout, LayoutOf, "widgetDailyMissaBrowser", -1),
        M(46, widgetSaintSearch, QFrame, InLayout, "verticalLayoutDailyMissa", 0),
        M(47, horizontalLayoutSaintSearch, QHBoxLayout, LayoutOf, "widgetSaintSearch", -1),
        M(48, horizontalSpacerSaintSearch, QSpacerItem, InLayout, "horizontalLayoutSaintSearch", 0),
        M(49, labelSaintSearch, QLabel, InLayout, "horizontalLayoutSaintSearch", 1),
        M(50, lineEditSaintSearch, QLineEdit, InLayout, "horizontalLayoutSaintSearch", 2),
        M(51, pushButtonSaintSearch, QPushButton, InLayout, "horizontalLayoutSaintSearch", 3),
        M(52, textBrowserDailyMissa, QTextBrowser, InLayout, "verticalLayoutDailyMissa", 1),
        M(53, tabBible, QWidget, Tab, "tabWidget", 1),
        M(54, verticalLayoutBible, QVBoxLayout, LayoutOf, "tabBible", -1),
        M(55, splitterBible, QSplitter, InLayout, "verticalLayoutBible", 0),
        M(56, tabWidgetBible, QTabWidget, Pane, "splitterBible", 0),
        M(57, tabOldTestament, QWidget, Tab, "tabWidgetBible", 0),
        M(58, verticalLayoutBible3, QVBoxLayout, LayoutOf, "tabOldTestament", -1),
        M(59, toolBoxOldTestament, QToolBox, InLayout, "verticalLayoutBible3", 0),
        M(60, pageBible1, QWidget, Page, "toolBoxOldTestament", 0),
        M(61, verticalLayoutBible1, QVBoxLayout, LayoutOf, "pageBible1", -1),
        M(62, treeWidgetBible1, QTreeWidget, InLayout, "verticalLayoutBible1", 0),
        M(63, pageBible2, QWidget, Page, "toolBoxOldTestament", 1),
        M(64, verticalLayoutBible2_2, QVBoxLayout, LayoutOf, "pageBible2", -1),
        M(65, treeWidgetBible2, QTreeWidget, InLayout, "verticalLayoutBible2_2", 0),
        M(66, pageBible3, QWidget, Page, "toolBoxOldTestament", 2),
        M(67, verticalLayout3, QVBoxLayout, LayoutOf, "pageBible3", -1),
        M(68, treeWidgetBible3, QTreeWidget, InLayout, "verticalLayout3", 0),
        M(69, pageBible4, QWidget, Page, "toolBoxOldTestament", 3),
        M(70, verticalLayout4, QVBoxLayout, LayoutOf, "pageBible4", -1),
        M(71, treeWidgetBible4, QTreeWidget, InLayout, "verticalLayout4", 0),
        M(72, tabNewTestament, QWidget, Tab, "tabWidgetBible", 1),
        M(73, verticalLayoutNT, QVBoxLayout, LayoutOf, "tabNewTestament", -1),
        M(74, toolBoxNT, QToolBox, InLayout, "verticalLayoutNT", 0),
        M(75, pageNT1, QWidget, Page, "toolBoxNT", 0),
        M(76, verticalLayoutNT1, QVBoxLayout, LayoutOf, "pageNT1", -1),
        M(77, treeWidgetBibleNT1, QTreeWidget, InLayout, "verticalLayoutNT1", 0),
        M(78, pageNT2, QWidget, Page, "toolBoxNT", 1),
        M(79, verticalLayoutNT2, QVBoxLayout, LayoutOf, "pageNT2", -1),
        M(80, treeWidgetBibleNT2, QTreeWidget, InLayout, "verticalLayoutNT2", 0),
        M(81, pageNT3, QWidget, Page, "toolBoxNT", 2),
        M(82, verticalLayoutNT3, QVBoxLayout, LayoutOf, "pageNT3", -1),
        M(83, treeWidgetBibleNT3, QTreeWidget, InLayout, "verticalLayoutNT3", 0),
        M(84, pageNT4, QWidget, Page, "toolBoxNT", 3),
        M(85, verticalLayoutNT5, QVBoxLayout, LayoutOf, "pageNT4", -1),
        M(86, treeWidgetBibleNT4, QTreeWidget, InLayout, "verticalLayoutNT5", 0),
        M(87, tabBibleSearchResult, QWidget, Tab, "tabWidgetBible", 2),
        M(88, verticalLayoutBibleSearchResult, QVBoxLayout, LayoutOf, "tabBibleSearchResult", -1),
        M(89, widgetBibleSearch, QWidget, InLayout, "verticalLayoutBibleSearchResult", 0),
        M(90, horizontalLayoutBibleSearch, QHBoxLayout, LayoutOf, "widgetBibleSearch", -1),
        M(91, labelBibleSearchResult, QLabel, InLayout, "horizontalLayoutBibleSearch", 0),
        M(92, horizontalSpacerBibleSearch, QSpacerItem, InLayout, "horizontalLayoutBibleSearch", 1),
        M(93, toolButtonBibleSearchNewWindow, QToolButton, InLayout, "horizontalLayoutBibleSearch", 2),
        M(94, horizontalSpacerBibleSearch_2, QSpacerItem, InLayout, "horizontalLayoutBibleSearch", 3),
        M(95, toolButtonBibleSearch, QToolButton, InLayout, "horizontalLayoutBibleSearch", 4),
        M(96, tableViewBibleSearchResult, QTableView, InLayout, "verticalLayoutBibleSearchResult", 1),
        M(97, widgetBible, QWidget, Pane, "splitterBible", 1),
        M(98, verticalLayoutBibleWidget, QVBoxLayout, LayoutOf, "widgetBible", -1),
        M(99, horizontalLayoutNav, QHBoxLayout, InLayout, "verticalLayoutBibleWidget", 0),
        M(100, toolButtonPrev, QToolButton, InLayout, "horizontalLayoutNav", 0),
        M(101, toolButtonNext, QToolButton, InLayout, "horizontalLayoutNav", 1),
        M(102, labelCurrentBible, QLabel, InLayout, "horizontalLayoutNav", 2),
        M(103, labelBibleSearch, QLabel, InLayout, "horizontalLayoutNav", 3),
        M(104, lineEditBibleSearch, QLineEdit, InLayout, "horizontalLayoutNav", 4),
        M(105, pushButtonBibleSearch, QPushButton, InLayout, "horizontalLayoutNav", 5),
        M(106, textBrowserBible, QTextBrowser, InLayout, "verticalLayoutBibleWidget", 1),
        M(107, PageHymn, QWidget, Tab, "tabWidget", 2),
        M(108, verticalLayoutHymn, QVBoxLayout, LayoutOf, "PageHymn", -1),
        M(109, splitterHymn, QSplitter, InLayout, "verticalLayoutHymn", 0),
        M(110, tableViewHymn, QTableView, Pane, "splitterHymn", 0),
        M(111, frameHymn, QFrame, Pane, "splitterHymn", 1),
        M(112, verticalLayoutHymnPlay, QVBoxLayout, LayoutOf, "frameHymn", -1),
        M(113, widgetHymn, QWidget, InLayout, "verticalLayoutHymnPlay", 0),
        M(114, horizontalLayoutHymnPlay, QHBoxLayout, LayoutOf, "widgetHymn", -1),
        M(115, pushButtonHymnPlay, QPushButton, InLayout, "horizontalLayoutHymnPlay", 0),
        M(116, labelHymnBuffer, QLabel, InLayout, "horizontalLayoutHymnPlay", 1),
        M(117, progressBarHymn, QProgressBar, InLayout, "horizontalLayoutHymnPlay", 2),
        M(118, horizontalSpacerHymnPlay, QSpacerItem, InLayout, "horizontalLayoutHymnPlay", 3),
        M(119, labelHymnSearch, QLabel, InLayout, "horizontalLayoutHymnPlay", 4),
        M(120, lineEditHymnSearch, QLineEdit, InLayout, "horizontalLayoutHymnPlay", 5),
        M(121, pushButtonHymnSearch, QPushButton, InLayout, "horizontalLayoutHymnPlay", 6),
        M(122, splitterHymnWords, QSplitter, InLayout, "verticalLayoutHymnPlay", 1),
        M(123, scrollAreaHymn, QScrollArea, Pane, "splitterHymnWords", 0),
        M(124, labelHymn, QLabel, ScrollContent, "scrollAreaHymn", -1),
        M(125, textBrowserHymn, QTextBrowser, Pane, "splitterHymnWords", 1),
        M(126, tabParish, QWidget, Tab, "tabWidget", 3),
        M(127, verticalLayout_3, QVBoxLayout, LayoutOf, "tabParish", -1),
        M(128, splitterParish, QSplitter, InLayout, "verticalLayout_3", 0),
        M(129, frameParishList, QFrame, Pane, "splitterParish", 0),
        M(130, verticalLayout_2, QVBoxLayout, LayoutOf, "frameParishList", -1),
        M(131, labelParish, QLabel, InLayout, "verticalLayout_2", 0),
        M(132, toolBoxParish, QToolBox, InLayout, "verticalLayout_2", 1),
        M(133, pageParishSearch, QWidget, Page, "toolBoxParish", 0),
        M(134, verticalLayoutChurchSearch, QVBoxLayout, LayoutOf, "pageParishSearch", -1),
        M(135, treeWidgetParishSearch, QTreeWidget, InLayout, "verticalLayoutChurchSearch", 0),
        M(136, pageHolyGround, QWidget, Page, "toolBoxParish", 1),
        M(137, verticalLayoutHolyGround, QVBoxLayout, LayoutOf, "pageHolyGround", -1),
        M(138, treeWidgetHolyGround, QTreeWidget, InLayout, "verticalLayoutHolyGround", 0),
        M(139, widgetParish, QFrame, Pane, "splitterParish", 1),
        M(140, verticalLayoutParishSearch, QVBoxLayout, LayoutOf, "widgetParish", -1),
        M(141, widgetParishSearch, QWidget, InLayout, "verticalLayoutParishSearch", 0),
        M(142, horizontalLayoutParishSearch, QHBoxLayout, LayoutOf, "widgetParishSearch", -1),
        M(143, pushButtonParishMapView, QPushButton, InLayout, "horizontalLayoutParishSearch", 0),
        M(144, horizontalSpacerParishSearch, QSpacerItem, InLayout, "horizontalLayoutParishSearch", 1),
        M(145, labelParishSearch, QLabel, InLayout, "horizontalLayoutParishSearch", 2),
        M(146, lineEditParishSearch, QLineEdit, InLayout, "horizontalLayoutParishSearch", 3),
        M(147, pushButtonParishSearch, QPushButton, InLayout, "horizontalLayoutParishSearch", 4),
        M(148, textBrowserParish, QTextBrowser, InLayout, "verticalLayoutParishSearch", 1),
        M(149, mainToolBar, QToolBar, ToolBar, nullptr, -1),
        M(150, editToolBar, QToolBar, ToolBar, nullptr, -1),
        M(151, statusBar, QStatusBar, StatusBar, nullptr, -1),
        M(152, menuBar, QMenuBar, MenuBar, nullptr, -1),
        M(153, menu_File, QMenu, Menu, "menuBar", -1),
        M(154, menu_Edit, QMenu, Menu, "menuBar", -1),
        M(155, menu_Help, QMenu, Menu, "menuBar", -1),
        M(156, menu_Velmorin, QMenu, Menu, "menuBar", -1),
    };
#undef M

    // Guards the table itself: exactly 157 rows, matching the pointer count asserted on the next
    // line.
    QCOMPARE(std::size(members), std::size_t(157));
    // The record may hold nothing but 157 pointers; any other field or padding changes its size.
    // Together with the per-row offset check this proves the record is exactly these members in
    // this order.
    QCOMPARE(sizeof(Ui_Velmorin), 157 * sizeof(void *));
    for (const Member &m : members) {
        // Failure label such as "40 horizontalSpacerDailyMissa", so a failing row can be found
        // without counting.
        const QByteArray where = QByteArray::number(m.index) + " " + m.name;
        // Example: row 21, verticalLayout, must sit at byte 168 where pointers are 8 bytes wide.
        QVERIFY2(m.offset == std::size_t(m.index) * sizeof(void *), where);
        // Spacers have no objectName or meta-object, so only the recorded class name is checked
        // for them.
        if (m.spacer) {
            QCOMPARE(QByteArray(m.className), QByteArray("QSpacerItem"));
        } else {
            // Stops this test before the dereferences below if setupUi left the slot null.
            QVERIFY2(m.object, where);
            QCOMPARE(m.object->objectName(), QString::fromLatin1(m.name));
            // metaObject gives the most-derived class, so a row such as widgetSaintSearch,
            // recorded as QFrame, fails if the object is a plain QWidget.
            QCOMPARE(QByteArray(m.object->metaObject()->className()), QByteArray(m.className));
        }
        // Placement is checked for spacers too; for them only InLayout can succeed, because
        // layoutHolds compares the spacer item.
        QVERIFY2(placedAsStated(window, m), where);
    }
}

// Two rows: one where the window has no objectName before setupUi and one where it already has
// one.
void TestFormRecord::windowName_data()
{
    // Column holding the objectName set on the window before setupUi; an empty QString means none.
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    // With no name set, setupUi must give the window the name "Velmorin".
    QTest::newRow("unnamed") << QString() << QStringLiteral("Velmorin");
    // An existing name must survive setupUi unchanged.
    QTest::newRow("named") << QStringLiteral("mainWindow") << QStringLiteral("mainWindow");
}

void TestFormRecord::windowName()
{
    // QFETCH reads the current row's value for each column declared in windowName_data.
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QMainWindow window;
    // For the unnamed row this sets an empty name, which is what leads setupUi to assign its
    // default.
    window.setObjectName(given);
    Ui_Velmorin ui;
    ui.setupUi(&window);
    // The name is read after setupUi, so this shows whether setupUi kept or replaced it.
    QCOMPARE(window.objectName(), expected);
}

// Checks window-level settings that the member table does not cover: size, start indices, margins
// and buddies.
void TestFormRecord::frame()
{
    QMainWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);
    // Window size after setupUi, before it is shown or laid out.
    QCOMPARE(window.size(), QSize(940, 643));
    QVERIFY(!ui.centralWidget->autoFillBackground());
    // The menu bar spans the full 940-pixel width at the top of the window and is 22 pixels tall.
    QCOMPARE(ui.menuBar->geometry(), QRect(0, 0, 940, 22));
    // Four top-level tabs: tabDailyMissa, tabBible, PageHymn and tabParish, in that order.
    QCOMPARE(ui.tabWidget->count(), 4);
    // Old Testament, New Testament and search-result tabs inside tabWidgetBible.
    QCOMPARE(ui.tabWidgetBible->count(), 3);
    // Every page starts on its first entry.
    QCOMPARE(ui.tabWidget->currentIndex(), 0);
    // The inner Bible tab widget also opens on its first tab.
    QCOMPARE(ui.tabWidgetBible->currentIndex(), 0);
    // Each tool box in the form must show its first page, index 0.
    for (QToolBox *box : { ui.toolBoxDailyMissa, ui.toolBoxOldTestament, ui.toolBoxNT,
                           ui.toolBoxParish })
        QCOMPARE(box->currentIndex(), 0);
    // Nested layouts keep their explicit margins.
    QCOMPARE(ui.horizontalLayoutNav->contentsMargins(), QMargins(1, 1, 1, 1));
    // Spacing is checked beside the margins, since both are set explicitly on this nested layout.
    QCOMPARE(ui.horizontalLayoutNav->spacing(), 6);
    // The search-bar labels lead to their own fields.
    const QList<QPair<QLabel *, QLineEdit *>> buddies = {
        { ui.labelSaintSearch, ui.lineEditSaintSearch },
        { ui.labelBibleSearch, ui.lineEditBibleSearch },
        { ui.labelHymnSearch, ui.lineEditHymnSearch },
        { ui.labelParishSearch, ui.lineEditParishSearch } };
    // Each pair is a label and the line edit its buddy must point at; a failing pair stops the
    // test at the first mismatch.
    for (const auto &[label, field] : buddies)
        QCOMPARE(label->buddy(), field);
}

// Generates main, which creates the application object that widgets need and runs each private
// slot of TestFormRecord.
QTEST_MAIN(TestFormRecord)
#include "tst_formrecord.moc"
