/*
 * Checks that Ui_Velmorin::setupUi builds the expected main window. Each test builds a fresh
 * QMainWindow, or a ProbeWindow when slot calls must be counted, runs setupUi on it, then finds
 * children by object name and compares their classes, placement, properties, actions, menus and
 * connections. membersInRecordOrder walks a table with one row per pointer in the record, using
 * placedAsStated and layoutHolds to check where each object sits. Each *_data slot fills rows that
 * QtTest feeds one by one to the test of the same name. emitSignal fires a signal with default
 * arguments, and ProbeWindow's counters then show which name-connected slot ran and how often.
 */
#include "ui_velmorin.h"

#include <QtTest>
#include <QtWidgets>
#include <cstddef>
#include <memory>
#include <vector>

// The form set-up: the record, the widgets' properties, actions, menus, tool bars and connections.
class TestFormSetup : public QObject
{
    Q_OBJECT
private slots:
    void membersInRecordOrder();
    // QtTest pairs a data slot with its test by name alone (test and test_data), so renaming one
    // side without the other drops the rows and the test runs without data.
    void windowName_data();
    void windowName();
    void frame();
    void mnemonics_data();
    void mnemonics();
    void properties_data();
    void properties();
    void boxLayouts();
    void spacers();
    void fontsAndPalette();
    void trees();
    void actions_data();
    void actions();
    void containers_data();
    void containers();
    void slotsByName_data();
    void slotsByName();
    void returnClicksOnce_data();
    void returnClicksOnce();
};

// A window with the 44 slots that the set-up connects by name; each counts its calls.
class ProbeWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Call counts keyed by slot name. Nothing outside count writes to the hash, so after setupUi
    // it stays empty unless a slot actually ran; slotsByName compares the whole hash, so an extra
    // key or a count of 2 fails it.
    QHash<QByteArray, int> calls;

private:
    // The key comes from __func__, so the test relies on it giving the bare function name, such as
    // "on_action_Quit_triggered". That is exactly the string slotsByName_data builds as "on_" +
    // object + "_" + suffix.
    void count(const char *slot) { ++calls[slot]; }

private slots:
    // Each slot follows the on_<objectName>_<signal> pattern that name-based connection looks for.
    // Being private does not hide a slot from the meta-object, so the name-based lookup can still
    // find it.
    void on_actionP_references_triggered() { count(__func__); }
    void on_action_Quit_triggered() { count(__func__); }
    void on_actionDaily_Missa_triggered() { count(__func__); }
    void on_actionBible_triggered() { count(__func__); }
    void on_action_About_triggered() { count(__func__); }
    void on_actionZoom_in_triggered() { count(__func__); }
    void on_actionZoom_Out_triggered() { count(__func__); }
    void on_actionHymn_triggered() { count(__func__); }
    void on_action_Print_triggered() { count(__func__); }
    void on_action_BibleWorldSearch_triggered() { count(__func__); }
    void on_actionParish_triggered() { count(__func__); }
    void on_action_SaintSearch_triggered() { count(__func__); }
    void on_action_BibleBookmark_triggered() { count(__func__); }
    void on_actionVisit_DXR_Website_triggered() { count(__func__); }
    void on_actionTellavon_Website_triggered() { count(__func__); }
    void on_actionVersion_changelist_triggered() { count(__func__); }
    void on_action_Manual_triggered() { count(__func__); }
    void on_action_Search_Result_triggered() { count(__func__); }
    void on_actionSoftware_update_triggered() { count(__func__); }
    void on_actionMVRC_Website_triggered() { count(__func__); }
    // Takes the int of currentChanged(int), though the value is ignored; only the call is counted.
    void on_toolBoxDailyMissa_currentChanged(int) { count(__func__); }
    void on_listWidgetSaint_itemSelectionChanged() { count(__func__); }
    void on_pushButtonSaintSearch_clicked() { count(__func__); }
    // Takes no arguments, yet still fits itemClicked(QTreeWidgetItem*,int), because a Qt slot may
    // accept fewer arguments than the signal sends.
    void on_treeWidgetBible1_itemClicked() { count(__func__); }
    void on_treeWidgetBible2_itemClicked() { count(__func__); }
    void on_treeWidgetBible3_itemClicked() { count(__func__); }
    void on_treeWidgetBible4_itemClicked() { count(__func__); }
    void on_treeWidgetBibleNT1_itemClicked() { count(__func__); }
    void on_treeWidgetBibleNT2_itemClicked() { count(__func__); }
    void on_treeWidgetBibleNT3_itemClicked() { count(__func__); }
    void on_treeWidgetBibleNT4_itemClicked() { count(__func__); }
    void on_tableViewBibleSearchResult_clicked(QModelIndex) { count(__func__); }
    void on_toolButtonBibleSearchNewWindow_clicked() { count(__func__); }
    void on_toolButtonBibleSearch_clicked() { count(__func__); }
    void on_toolButtonPrev_clicked() { count(__func__); }
    void on_toolButtonNext_clicked() { count(__func__); }
    void on_lineEditBibleSearch_textChanged(QString) { count(__func__); }
    void on_pushButtonBibleSearch_clicked() { count(__func__); }
    void on_textBrowserBible_customContextMenuRequested(QPoint) { count(__func__); }
    void on_pushButtonHymnPlay_clicked() { count(__func__); }
    void on_treeWidgetParishSearch_itemSelectionChanged() { count(__func__); }
    void on_treeWidgetHolyGround_itemSelectionChanged() { count(__func__); }
    void on_pushButtonParishSearch_clicked() { count(__func__); }
    void on_pushButtonParishMapView_clicked() { count(__func__); }
};

namespace {

// How a member hangs off its container. placedAsStated has one case per value, and each case
// checks a different relation: parent, layout item, splitter pane, tab, tool-box page, scroll
// content or main-window slot.
enum Placement { Action, Central, LayoutOf, InLayout, Pane, Tab, Page, ScrollContent, ToolBar,
                 StatusBar, MenuBar, Menu };

// One row of the record table, built by the M macro in membersInRecordOrder after setupUi has run,
// so the pointers are the live objects.
struct Member
{
    // Expected position of the member in Ui_Velmorin, counted in pointer-sized slots; offset must
    // equal index times sizeof(void *), e.g. 22 × 8 = 176 for tabWidget on a 64-bit build.
    int index;
    // The stringified member name, which must also be the object's objectName.
    const char *name;
    // offsetof the member within Ui_Velmorin, taken from the real record rather than typed in.
    std::size_t offset;
    // Expected exact meta-object class name; for spacers, which are not QObjects, it is only
    // checked to read "QSpacerItem".
    const char *className;
    Placement placement;
    // objectName of the container looked up with findChild; null for the placements that are
    // checked against the window itself (Action, Central, ToolBar, StatusBar, MenuBar).
    const char *container;
    // Index within the container's layout, splitter, tab widget or tool box; -1 where the
    // placement has no index.
    int position;
    QObject *object;     // null for a spacer
    QSpacerItem *spacer; // null for every other member
};

// Overloads chosen at compile time from the member's static type: a QSpacerItem pointer lands only
// in spacer, anything else only in object, so at most one of the two is non-null.
QObject *asObject(QObject *object) { return object; }
QObject *asObject(QSpacerItem *) { return nullptr; }
QSpacerItem *asSpacer(QObject *) { return nullptr; }
QSpacerItem *asSpacer(QSpacerItem *spacer) { return spacer; }

// Whether item `position` of `layout` holds exactly this member.
bool layoutHolds(const QLayout *layout, int position, const Member &m)
{
    // itemAt returns null for a position past the end, so a member stated at too high a position
    // fails here rather than crashing.
    QLayoutItem *item = layout->itemAt(position);
    if (!item)
        return false;
    // Spacers are compared through spacerItem() because they have no widget or layout to compare.
    if (m.spacer)
        return item->spacerItem() == m.spacer;
    // A widget member must be the very widget the item wraps, not merely some widget of the same
    // class.
    if (auto *widget = qobject_cast<QWidget *>(m.object))
        return item->widget() == widget;
    // What is left is a nested layout. A QLayout is itself the layout item, so item->layout()
    // returns it, as with horizontalLayoutNav at position 0 of verticalLayoutBibleWidget.
    return item->layout() == m.object;
}

// Returns true only when the member sits exactly where its row says. A failed cast of the
// container, for example when the name matches no child and findChild gives null, makes the case
// false.
bool placedAsStated(const QMainWindow &window, const Member &m)
{
    // findChild searches recursively, so a container is found by name at any depth below the
    // window; if two children shared a name the first one found would be used.
    QObject *container = m.container ? window.findChild<QObject *>(m.container) : nullptr;
    switch (m.placement) {
    // Actions must be parented to the window itself; tool bars and menus only reference them,
    // which containers checks separately.
    case Action:
        return qobject_cast<QAction *>(m.object) && m.object->parent() == &window;
    case Central:
        return window.centralWidget() == m.object && m.object->parent() == &window;
    // LayoutOf means the member is the widget's top-level layout, as installed with setLayout, not
    // a layout nested inside it.
    case LayoutOf:
        return qobject_cast<QWidget *>(container)
                && static_cast<QWidget *>(container)->layout() == m.object;
    case InLayout:
        return qobject_cast<QLayout *>(container)
                && layoutHolds(static_cast<QLayout *>(container), m.position, m);
    case Pane:
        return qobject_cast<QSplitter *>(container)
                && static_cast<QSplitter *>(container)->widget(m.position) == m.object;
    case Tab:
        return qobject_cast<QTabWidget *>(container)
                && static_cast<QTabWidget *>(container)->widget(m.position) == m.object;
    case Page:
        return qobject_cast<QToolBox *>(container)
                && static_cast<QToolBox *>(container)->widget(m.position) == m.object;
    case ScrollContent:
        return qobject_cast<QScrollArea *>(container)
                && static_cast<QScrollArea *>(container)->widget() == m.object;
    case ToolBar:
        // Both tool bars must belong to the window and sit in the top tool-bar area.
        return qobject_cast<QToolBar *>(m.object) && m.object->parent() == &window
                && window.toolBarArea(static_cast<QToolBar *>(m.object)) == Qt::TopToolBarArea;
    case StatusBar:
        return window.statusBar() == m.object && m.object->parent() == &window;
    case MenuBar:
        return window.menuBar() == m.object && m.object->parent() == &window;
    // Menus must be children of the named container, which every Menu row gives as menuBar.
    case Menu:
        return qobject_cast<QMenu *>(m.object) && m.object->parent() == container;
    }
    // Reached only for a value outside the enumeration.
    return false;
}

} // namespace

// Checks every pointer in Ui_Velmorin: its slot in the record, its object name, its exact class
// and where setupUi placed it.
void TestFormSetup::membersInRecordOrder()
{
    QMainWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);

// Builds a Member from a record member name: #member gives the name string, #cls the class string,
// offsetof the real offset, and the asObject/asSpacer overloads split the live pointer by type.
#define M(i, member, cls, placement, container, position)                                       \
    Member { i, #member, offsetof(Ui_Velmorin, member), #cls, placement, container, position,   \
             asObject(ui.member), asSpacer(ui.member) }
    // Rows must follow the record's declaration order, since index is compared with the real
    // offset; inserting a member in Ui_Velmorin shifts every later index by one.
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

    // With 157 rows whose indices run 0 to 156, each checked against its offset, and a record
    // exactly 157 pointers long, every slot in the record is covered by exactly one row.
    QCOMPARE(std::size(members), std::size_t(157));
    QCOMPARE(sizeof(Ui_Velmorin), 157 * sizeof(void *));
    for (const Member &m : members) {
        // Failure label such as "40 horizontalSpacerDailyMissa", giving both the slot and the
        // name.
        const QByteArray where = QByteArray::number(m.index) + " " + m.name;
        QVERIFY2(m.offset == std::size_t(m.index) * sizeof(void *), where);
        // A spacer has no objectName or meta-object, so only the declared class string can be
        // checked.
        if (m.spacer) {
            QCOMPARE(QByteArray(m.className), QByteArray("QSpacerItem"));
        } else {
            // setupUi must have created every non-spacer member; a null object would also make the
            // next checks dereference null.
            QVERIFY2(m.object, where);
            QCOMPARE(m.object->objectName(), QString::fromLatin1(m.name));
            // The class must match exactly, not just inherit: widgetSaintSearch must be a QFrame
            // and not a plain QWidget.
            QCOMPARE(QByteArray(m.object->metaObject()->className()), QByteArray(m.className));
        }
        QVERIFY2(placedAsStated(window, m), where);
    }
}

// Two cases of the window's own name: setupUi is expected to supply "Velmorin" only when the
// window has no name yet, and to keep a name that is already set.
void TestFormSetup::windowName_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unnamed") << QString() << QStringLiteral("Velmorin");
    QTest::newRow("named") << QStringLiteral("mainWindow") << QStringLiteral("mainWindow");
}

// The name is set before setupUi so that the set-up sees it; setting it afterwards would prove
// nothing about the fallback.
void TestFormSetup::windowName()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QMainWindow window;
    window.setObjectName(given);
    Ui_Velmorin ui;
    ui.setupUi(&window);
    QCOMPARE(window.objectName(), expected);
}

// Checks the window's initial geometry, page counts, starting pages, label buddies and visibility
// right after set-up.
void TestFormSetup::frame()
{
    QMainWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);
    // The window takes the form's designed size of 940 by 643 even though it is never shown here.
    QCOMPARE(window.size(), QSize(940, 643));
    QVERIFY(!ui.centralWidget->autoFillBackground());
    // The menu bar spans the full 940-pixel width at 22 pixels high.
    QCOMPARE(ui.menuBar->geometry(), QRect(0, 0, 940, 22));
    QCOMPARE(ui.tabWidget->count(), 4);
    QCOMPARE(ui.tabWidgetBible->count(), 3);
    // Every page starts on its first entry.
    QCOMPARE(ui.tabWidget->currentIndex(), 0);
    // The Bible tab widget, like the main one, must open on its first tab.
    QCOMPARE(ui.tabWidgetBible->currentIndex(), 0);
    // Each of the four tool boxes must open on its first page.
    for (QToolBox *box : { ui.toolBoxDailyMissa, ui.toolBoxOldTestament, ui.toolBoxNT,
                           ui.toolBoxParish })
        QCOMPARE(box->currentIndex(), 0);
    // Nested layouts keep their explicit margins.
    QCOMPARE(ui.horizontalLayoutNav->contentsMargins(), QMargins(1, 1, 1, 1));
    // horizontalLayoutNav keeps the default spacing of 6 along with its 1-pixel margins.
    QCOMPARE(ui.horizontalLayoutNav->spacing(), 6);
    // The search-bar labels lead to their own fields.
    const QList<QPair<QLabel *, QLineEdit *>> buddies = {
        { ui.labelSaintSearch, ui.lineEditSaintSearch },
        { ui.labelBibleSearch, ui.lineEditBibleSearch },
        { ui.labelHymnSearch, ui.lineEditHymnSearch },
        { ui.labelParishSearch, ui.lineEditParishSearch } };
    // Each search label's buddy is its own line edit, which is what lets the label's mnemonic move
    // focus there.
    for (const auto &[label, field] : buddies)
        QCOMPARE(label->buddy(), field);
    // Nothing is hidden yet: the window hides the buffer caption and the saints bar later.
    for (QWidget *widget : { static_cast<QWidget *>(ui.labelHymnBuffer),
                             static_cast<QWidget *>(ui.progressBarHymn),
                             static_cast<QWidget *>(ui.widgetSaintSearch) })
        QVERIFY(!widget->isHidden());
}

// The tab column picks the top-level tab holding the field so that it is visible; the page column
// is always applied to toolBoxDailyMissa, whatever the tab.
void TestFormSetup::mnemonics_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::newRow("saints") << 0 << 1 << "lineEditSaintSearch";
    QTest::newRow("Bible") << 1 << 0 << "lineEditBibleSearch";
    QTest::newRow("hymns") << 2 << 0 << "lineEditHymnSearch";
    QTest::newRow("parishes") << 3 << 0 << "lineEditParishSearch";
}

// Alt+S is expected to reach a different field depending on which tab is showing, so the same key
// combination is tried against each search field in turn.
void TestFormSetup::mnemonics()
{
    QFETCH(int, tab);
    QFETCH(int, page);
    QFETCH(QString, field);
    QMainWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);
    ui.tabWidget->setCurrentIndex(tab);
    ui.toolBoxDailyMissa->setCurrentIndex(page);
    window.show();
    // Keyboard shortcuts and focus changes need an active window; the wait fails the test if the
    // platform never activates it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QLineEdit *target = window.findChild<QLineEdit *>(field);
    // Makes sure the field did not already have focus, so the final comparison can only pass
    // because of the key press.
    QVERIFY(QApplication::focusWidget() != target);
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), target);
}

namespace {

// Adds one row named "object.property", e.g. "labelParish.margin", holding the object name, the
// property name and the expected value.
void addProperty(const char *object, const char *property, const QVariant &value)
{
    QTest::addRow("%s.%s", object, property) << QString::fromLatin1(object) << QByteArray(property)
                                             << value;
}

// Builds a size policy with stretch factors, e.g. Preferred/Preferred with vertical stretch 2 for
// widgetDailyMissaDate; stretches default to 0.
QSizePolicy policy(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical, int hStretch = 0,
                   int vStretch = 0)
{
    QSizePolicy result(horizontal, vertical);
    result.setHorizontalStretch(hStretch);
    result.setVerticalStretch(vStretch);
    return result;
}

} // namespace

// Rows are grouped by tab. Each row names a property that the form sets to a non-default value,
// checked through the meta-object system rather than typed getters.
void TestFormSetup::properties_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    // Daily Mass tab
    addProperty("splitterDailyMissa", "orientation", QVariant::fromValue(Qt::Horizontal));
    addProperty("widgetDailyMissaDate", "sizePolicy",
                policy(QSizePolicy::Preferred, QSizePolicy::Preferred, 0, 2));
    addProperty("listWidgetDailyMissa", "midLineWidth", 1);
    addProperty("listWidgetDailyMissa", "spacing", 3);
    addProperty("listWidgetDailyMissa", "selectionRectVisible", true);
    addProperty("listWidgetSaint", "spacing", 3);
    addProperty("listWidgetSaint", "selectionRectVisible", true);
    addProperty("listWidgetPrayer", "spacing", 1);
    addProperty("listWidgetPrayer", "selectionRectVisible", true);
    addProperty("calendarWidgetDailyMissa", "sizePolicy",
                policy(QSizePolicy::Preferred, QSizePolicy::Maximum));
    // 16777215 is Qt's usual maximum widget size, so only the height is capped, at 220.
    addProperty("calendarWidgetDailyMissa", "maximumSize", QSize(16777215, 220));
    addProperty("calendarWidgetDailyMissa", "verticalHeaderFormat",
                QVariant::fromValue(QCalendarWidget::NoVerticalHeader));
    addProperty("widgetSaintSearch", "frameShape", QVariant::fromValue(QFrame::StyledPanel));
    addProperty("pushButtonSaintSearch", "minimumSize", QSize(80, 0));
    addProperty("textBrowserDailyMissa", "openExternalLinks", true);

    // Bible tab
    addProperty("splitterBible", "orientation", QVariant::fromValue(Qt::Horizontal));
    addProperty("toolButtonBibleSearchNewWindow", "minimumSize", QSize(16, 16));
    addProperty("toolButtonBibleSearchNewWindow", "maximumSize", QSize(16, 16));
    // This button alone carries stretch factors of 16 in both directions on top of a Fixed policy.
    addProperty("toolButtonBibleSearch", "sizePolicy",
                policy(QSizePolicy::Fixed, QSizePolicy::Fixed, 16, 16));
    addProperty("toolButtonBibleSearch", "minimumSize", QSize(16, 16));
    addProperty("toolButtonBibleSearch", "maximumSize", QSize(16, 16));
    addProperty("tableViewBibleSearchResult", "selectionBehavior",
                QVariant::fromValue(QAbstractItemView::SelectRows));
    addProperty("labelCurrentBible", "sizePolicy",
                policy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred));
    addProperty("labelCurrentBible", "minimumSize", QSize(200, 0));
    addProperty("labelCurrentBible", "frameShape", QVariant::fromValue(QFrame::StyledPanel));
    addProperty("lineEditBibleSearch", "sizePolicy",
                policy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    addProperty("textBrowserBible", "contextMenuPolicy",
                QVariant::fromValue(Qt::DefaultContextMenu));

    // Hymn tab
    addProperty("splitterHymn", "orientation", QVariant::fromValue(Qt::Horizontal));
    addProperty("frameHymn", "sizePolicy", policy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    addProperty("frameHymn", "frameShape", QVariant::fromValue(QFrame::StyledPanel));
    addProperty("frameHymn", "frameShadow", QVariant::fromValue(QFrame::Raised));
    addProperty("progressBarHymn", "value", 0);
    addProperty("pushButtonHymnSearch", "minimumSize", QSize(80, 0));
    addProperty("splitterHymnWords", "orientation", QVariant::fromValue(Qt::Vertical));
    addProperty("scrollAreaHymn", "widgetResizable", true);
    addProperty("scrollAreaHymn", "alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignCenter)));
    addProperty("labelHymn", "alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignCenter)));

    // Parish tab
    addProperty("splitterParish", "orientation", QVariant::fromValue(Qt::Horizontal));
    addProperty("frameParishList", "frameShape", QVariant::fromValue(QFrame::StyledPanel));
    addProperty("frameParishList", "frameShadow", QVariant::fromValue(QFrame::Raised));
    addProperty("labelParish", "frameShape", QVariant::fromValue(QFrame::StyledPanel));
    addProperty("labelParish", "frameShadow", QVariant::fromValue(QFrame::Plain));
    addProperty("labelParish", "scaledContents", true);
    addProperty("labelParish", "margin", 1);
    addProperty("labelParish", "indent", 3);
    addProperty("widgetParish", "frameShape", QVariant::fromValue(QFrame::StyledPanel));
    addProperty("widgetParish", "frameShadow", QVariant::fromValue(QFrame::Plain));
    addProperty("textBrowserParish", "openExternalLinks", true);
    addProperty("textBrowserParish", "openLinks", true);
}

// Reads one named property of one named object and compares it with the row's expected value.
void TestFormSetup::properties()
{
    QFETCH(QString, object);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QMainWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);
    // Found by name anywhere under the window; a misspelled row name fails here.
    QObject *target = window.findChild<QObject *>(object);
    QVERIFY(target);
    // A name that matches no property gives an invalid QVariant, which the next check rejects.
    QVariant actual = target->property(property);
    // When the types differ but both convert to int, only the numbers are compared, e.g. a frame
    // shape stored as QFrame::StyledPanel; sizes, size policies and booleans must match as whole
    // variants.
    QVERIFY(actual.isValid());
    // Enumerations are read back as plain numbers.
    if (actual.metaType() != expected.metaType() && expected.canConvert<int>()
        && actual.canConvert<int>())
        QCOMPARE(actual.toInt(), expected.toInt());
    else
        QCOMPARE(actual, expected);
}

// Checks spacing, margins, stretch and alignment of every box layout the form names.
void TestFormSetup::boxLayouts()
{
    QMainWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);
    // Layouts that depart from the default: three use spacing 6 with 11-pixel margins all round,
    // and horizontalLayoutBibleSearch uses spacing 0 with margins 0, 1, 1, 0 (left, top, right,
    // bottom).
    const QHash<QString, QPair<int, QMargins>> exceptions = {
        { "horizontalLayoutDailyMissa", { 6, QMargins(11, 11, 11, 11) } },
        { "horizontalLayoutHymnPlay", { 6, QMargins(11, 11, 11, 11) } },
        { "horizontalLayoutParishSearch", { 6, QMargins(11, 11, 11, 11) } },
        { "horizontalLayoutBibleSearch", { 0, QMargins(0, 1, 1, 0) } } };
    // The framework's widgets have box layouts of their own, unnamed or named "qt_...".
    QList<QBoxLayout *> layouts = window.findChildren<QBoxLayout *>();
    // Drops unnamed layouts and those named "qt_..." so only the form's own layouts remain.
    layouts.removeIf([](const QBoxLayout *layout) {
        return layout->objectName().isEmpty() || layout->objectName().startsWith("qt_");
    });
    // 33 is the number of QVBoxLayout and QHBoxLayout members in the record, so a stray or missing
    // named layout shows up as a count change.
    QCOMPARE(layouts.size(), 33);
    for (QBoxLayout *layout : layouts) {
        // Any layout not in the exceptions must have spacing 6 and 1-pixel margins on all four
        // sides.
        const auto expected = exceptions.value(layout->objectName(), { 6, QMargins(1, 1, 1, 1) });
        QVERIFY2(layout->spacing() == expected.first, qPrintable(layout->objectName()));
        QVERIFY2(layout->contentsMargins() == expected.second, qPrintable(layout->objectName()));
        // Every item in every checked layout must have zero stretch and no alignment; that applies
        // to spacers and nested layouts as well as widgets.
        for (int i = 0; i < layout->count(); ++i) {
            QCOMPARE(layout->stretch(i), 0);
            QCOMPARE(layout->itemAt(i)->alignment(), Qt::Alignment());
        }
    }
}

// Checks each of the six spacers' size hint and policies; the spacers, not the neighbouring
// widgets, are what push the search controls apart.
void TestFormSetup::spacers()
{
    QMainWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);
    const struct {
        QSpacerItem *spacer;
        QSize size;
        QSizePolicy::Policy horizontal;
        QSizePolicy::Policy vertical;
    } spacers[] = {
        { ui.horizontalSpacerDailyMissa, { 40, 20 }, QSizePolicy::Expanding, QSizePolicy::Minimum },
        { ui.horizontalSpacerSaintSearch, { 198, 13 }, QSizePolicy::Expanding, QSizePolicy::Minimum },
        { ui.horizontalSpacerBibleSearch, { 326, 20 }, QSizePolicy::Expanding, QSizePolicy::Minimum },
        { ui.horizontalSpacerBibleSearch_2, { 6, 20 }, QSizePolicy::Minimum, QSizePolicy::Minimum },
        { ui.horizontalSpacerHymnPlay, { 40, 20 }, QSizePolicy::Expanding, QSizePolicy::Minimum },
        { ui.horizontalSpacerParishSearch, { 40, 20 }, QSizePolicy::Expanding, QSizePolicy::Minimum },
    };
    for (const auto &s : spacers) {
        // The size hint is the spacer's designed size, e.g. 198 by 13 for
        // horizontalSpacerSaintSearch.
        QCOMPARE(s.spacer->sizeHint(), s.size);
        QCOMPARE(s.spacer->sizePolicy().horizontalPolicy(), s.horizontal);
        QCOMPARE(s.spacer->sizePolicy().verticalPolicy(), s.vertical);
    }
}

// Checks two label fonts and the full palette given to the hymn scroll area.
void TestFormSetup::fontsAndPalette()
{
    QMainWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);
    // The current-book label uses a 10-point bold font.
    QCOMPARE(ui.labelCurrentBible->font().pointSize(), 10);
    QVERIFY(ui.labelCurrentBible->font().bold());
    // The parish title's font sets the weight only.
    QVERIFY(ui.labelParish->font().bold());
    // Only the weight bit is set in the resolve mask, so family, size and style are still
    // inherited from the parent.
    QCOMPARE(ui.labelParish->font().resolveMask(), uint(QFont::WeightResolved));

    // Colours used in the table below: black, white and a grey of 69, 69, 69.
    const QColor black(0, 0, 0), white(255, 255, 255), grey(69, 69, 69);
    const struct {
        QPalette::ColorRole role;
        QColor active, inactive, disabled;
    } roles[] = {
        { QPalette::WindowText, black, grey, white }, { QPalette::Midlight, white, white, white },
        { QPalette::Dark, white, white, white },      { QPalette::Mid, white, white, white },
        { QPalette::Text, black, grey, white },       { QPalette::ButtonText, black, black, white },
        { QPalette::Base, white, white, white },      { QPalette::Window, white, white, white },
        { QPalette::Shadow, white, white, white },
    };
    // The palette of the scroll area itself, not of the label inside it.
    const QPalette palette = ui.scrollAreaHymn->palette();
    // Each role is checked in all three colour groups; e.g. WindowText must be black when active,
    // grey when inactive and white when disabled.
    for (const auto &r : roles) {
        const QPair<QPalette::ColorGroup, QColor> groups[] = {
            { QPalette::Active, r.active }, { QPalette::Inactive, r.inactive },
            { QPalette::Disabled, r.disabled } };
        for (const auto &[group, colour] : groups) {
            const QBrush brush = palette.brush(group, r.role);
            // Every brush must be a solid fill as well as the right colour.
            QCOMPARE(brush.style(), Qt::SolidPattern);
            QCOMPARE(brush.color(), colour);
        }
    }
}

// Checks the shared settings of every tree widget and the header set-up of the two table views.
void TestFormSetup::trees()
{
    QMainWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);
    const QList<QTreeWidget *> trees = window.findChildren<QTreeWidget *>();
    // 10 trees: the eight Bible book trees plus the parish-search and holy-ground trees;
    // findChildren finds them at any depth.
    QCOMPARE(trees.size(), 10);
    for (QTreeWidget *tree : trees) {
        QCOMPARE(tree->columnCount(), 1);
        // Each tree shows a single column with its header hidden and sorting off, and starts with
        // no current item.
        QVERIFY(tree->header()->isHidden());
        QVERIFY(!tree->isSortingEnabled());
        QCOMPARE(tree->currentItem(), nullptr);
    }
    // Search-result columns default to 300 pixels, and the last column stretches to fill the view.
    QCOMPARE(ui.tableViewBibleSearchResult->horizontalHeader()->defaultSectionSize(), 300);
    QVERIFY(ui.tableViewBibleSearchResult->horizontalHeader()->stretchLastSection());
    QVERIFY(ui.tableViewHymn->horizontalHeader()->stretchLastSection());
    // No model is attached to the hymn table by the set-up.
    QCOMPARE(ui.tableViewHymn->model(), nullptr);
}

// One row per action: resource path of the icon, size of that image, text with mnemonic, status
// tip and shortcut string.
void TestFormSetup::actions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QString>("shortcut");

    // Rows are named after the action. An empty icon path means the action is expected to have no
    // icon, and the size is then unused.
    const auto row = [](const char *action, const char *icon, QSize size, const char *text,
                        const char *statusTip, const char *shortcut) {
        QTest::newRow(action) << QString::fromLatin1(action) << QString::fromLatin1(icon) << size
                              << QString::fromLatin1(text) << QString::fromLatin1(statusTip)
                              << QString::fromLatin1(shortcut);
    };
    row("actionP_references", ":/images/preference.png", { 128, 128 }, "P&references", "", "");
    row("action_Quit", ":/images/quit.png", { 16, 16 }, "&Quit", "Quit this program", "Ctrl+Q");
    row("actionDaily_Missa", ":/images/DailyMissaButton.png", { 512, 512 }, "&Daily Missa", "",
        "Ctrl+1");
    row("actionBible", ":/images/BibleButton.png", { 512, 512 }, "&Bible", "", "Ctrl+2");
    row("action_About", ":/images/info.png", { 24, 24 }, "&About", "", "Ctrl+I");
    row("actionZoom_in", ":/images/zoomIn.png", { 16, 16 }, "Zoom &In", "Zoom in", "Ctrl+Shift+=");
    row("actionZoom_Out", ":/images/zoomOut.png", { 16, 16 }, "Zoom &Out", "Zoom out", "Ctrl+-");
    row("actionHymn", ":/images/HymnButton.png", { 512, 512 }, "&Hymn", "", "Ctrl+3");
    row("action_Print", ":/images/print.png", { 24, 24 }, "&Print", "", "Ctrl+P");
    row("action_BibleWorldSearch", ":/images/find.png", { 128, 128 }, "&Bible Word Search", "",
        "Ctrl+F");
    row("actionParish", ":/images/parish.png", { 512, 512 }, "&Parish", "", "Ctrl+4");
    row("action_SaintSearch", ":/images/saintsearch.png", { 64, 64 }, "Search &Saints", "",
        "Ctrl+S");
    row("action_BibleBookmark", ":/images/icon_bookmark.png", { 48, 48 }, "Bible &Bookmark", "",
        "Ctrl+B");
    // The expected text keeps its trailing space; the tool-tip check trims it away.
    row("actionVisit_DXR_Website", "", {}, "&DXR Website ", "", "");
    row("actionTellavon_Website", "", {}, "Tellavon Website", "", "Ctrl+Shift+G");
    row("actionVersion_changelist", "", {}, "Version changelist", "", "");
    row("action_Manual", "", {}, "&Manual", "", "F1");
    row("action_Search_Result", ":/images/search-result.png", { 49, 47 }, "Search Result", "",
        "Ctrl+R");
    row("actionSoftware_update", "", {}, "Software update", "", "");
    row("actionMVRC_Website", "", {}, "MVRC Website", "", "");
}

// Checks one action's text, tips, shortcut, flags and icon against its row.
void TestFormSetup::actions()
{
    QFETCH(QString, action);
    QFETCH(QString, icon);
    QFETCH(QSize, iconSize);
    QFETCH(QString, text);
    QFETCH(QString, statusTip);
    QFETCH(QString, shortcut);
    QMainWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);
    QAction *a = window.findChild<QAction *>(action);
    QVERIFY(a);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->statusTip(), statusTip);
    // The shortcut is compared as a QKeySequence parsed from the row's string, so an empty string
    // expects no shortcut.
    QCOMPARE(a->shortcut(), QKeySequence(shortcut));
    // The tool tip is expected to be the text without '&' and without surrounding spaces, e.g.
    // "Zoom &In" becomes "Zoom In".
    QCOMPARE(a->toolTip(), QString(text).remove('&').trimmed());
    QVERIFY(!a->isCheckable());
    QVERIFY(a->isEnabled());
    // Actions with no icon in their row must have a null icon, and nothing more is checked for
    // them.
    if (icon.isEmpty()) {
        QVERIFY(a->icon().isNull());
        return;
    }
    // The icon is the built-in image itself, at the image's own size. Both sides go through a
    // pixmap, so semi-transparent pixels are rounded along the same path on every processor.
    const QPixmap image(icon);
    // The resource must load and have the stated size, e.g. 49 by 47 for the search-result image.
    QCOMPARE(image.size(), iconSize);
    // The icon holds exactly one size, the image's own, so it was built from that single file.
    QCOMPARE(a->icon().availableSizes(), QList<QSize>{ iconSize });
    QCOMPARE(a->icon().pixmap(iconSize).toImage(), image.toImage());
}

namespace {

// Lists a widget's actions as strings: "-" for a separator, the menu's objectName for a submenu
// entry, and the action's objectName otherwise.
QStringList entries(const QWidget *container)
{
    QStringList names;
    for (const QAction *action : container->actions())
        names << (action->isSeparator() ? QStringLiteral("-")
                  : action->menu()      ? action->menu()->objectName()
                                        : action->objectName());
    return names;
}

} // namespace

// Expected entries of each tool bar, the menu bar and each menu, in display order.
void TestFormSetup::containers_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("mainToolBar") << "mainToolBar"
        << QStringList{ "actionDaily_Missa", "actionBible", "actionHymn", "actionParish" };
    QTest::newRow("editToolBar") << "editToolBar"
        << QStringList{ "action_Print", "-", "actionZoom_in", "actionZoom_Out" };
    // The menu bar order differs from the record's member order: menu_Velmorin comes before
    // menu_Help here.
    QTest::newRow("menuBar") << "menuBar"
        << QStringList{ "menu_File", "menu_Edit", "menu_Velmorin", "menu_Help" };
    QTest::newRow("menu_File") << "menu_File"
        << QStringList{ "actionP_references", "action_Print", "-", "action_Quit" };
    QTest::newRow("menu_Edit") << "menu_Edit"
        << QStringList{ "-", "actionZoom_in", "actionZoom_Out", "-", "action_SaintSearch", "-",
                        "action_BibleWorldSearch", "action_Search_Result", "action_BibleBookmark" };
    QTest::newRow("menu_Velmorin") << "menu_Velmorin"
        << QStringList{ "actionDaily_Missa", "actionBible", "actionHymn", "actionParish" };
    QTest::newRow("menu_Help") << "menu_Help"
        << QStringList{ "action_About", "-", "actionMVRC_Website", "actionTellavon_Website",
                        "actionVisit_DXR_Website", "-", "actionSoftware_update", "-",
                        "actionVersion_changelist", "action_Manual" };
}

// Compares a container's entries with its row, then checks that the plain actions it holds are
// owned by the window.
void TestFormSetup::containers()
{
    QFETCH(QString, container);
    QFETCH(QStringList, expected);
    QMainWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);
    // Found by name at any depth; a missing container fails before entries is called.
    const QWidget *widget = window.findChild<QWidget *>(container);
    QVERIFY(widget);
    QCOMPARE(entries(widget), expected);
    // Tool bars and menus hold the window's own actions, not copies.
    for (const QAction *action : widget->actions())
        QVERIFY(action->isSeparator() || action->menu() || action->parent() == &window);
}

// One row per name-based connection: sender name, signal signature and the slot name expected to
// receive it.
void TestFormSetup::slotsByName_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QByteArray>("slot");
    const auto row = [](const char *object, const char *signal, const char *slotSuffix) {
        // The slot name is built from the parts, e.g. "toolButtonPrev" and "clicked" give
        // "on_toolButtonPrev_clicked", the same string ProbeWindow's counter stores.
        const QByteArray slot = QByteArray("on_") + object + '_' + slotSuffix;
        QTest::newRow(slot) << QString::fromLatin1(object) << QByteArray(signal) << slot;
    };
    // Every one of the 20 actions is expected to reach its triggered slot.
    for (const char *action : { "actionP_references", "action_Quit", "actionDaily_Missa",
                                "actionBible", "action_About", "actionZoom_in", "actionZoom_Out",
                                "actionHymn", "action_Print", "action_BibleWorldSearch",
                                "actionParish", "action_SaintSearch", "action_BibleBookmark",
                                "actionVisit_DXR_Website", "actionTellavon_Website",
                                "actionVersion_changelist", "action_Manual",
                                "action_Search_Result", "actionSoftware_update",
                                "actionMVRC_Website" })
        row(action, "triggered()", "triggered");
    row("toolBoxDailyMissa", "currentChanged(int)", "currentChanged");
    row("listWidgetSaint", "itemSelectionChanged()", "itemSelectionChanged");
    row("pushButtonSaintSearch", "clicked()", "clicked");
    for (const char *tree : { "treeWidgetBible1", "treeWidgetBible2", "treeWidgetBible3",
                              "treeWidgetBible4", "treeWidgetBibleNT1", "treeWidgetBibleNT2",
                              "treeWidgetBibleNT3", "treeWidgetBibleNT4" })
        row(tree, "itemClicked(QTreeWidgetItem*,int)", "itemClicked");
    row("tableViewBibleSearchResult", "clicked(QModelIndex)", "clicked");
    row("toolButtonBibleSearchNewWindow", "clicked()", "clicked");
    row("toolButtonBibleSearch", "clicked()", "clicked");
    row("toolButtonPrev", "clicked()", "clicked");
    row("toolButtonNext", "clicked()", "clicked");
    row("lineEditBibleSearch", "textChanged(QString)", "textChanged");
    row("pushButtonBibleSearch", "clicked()", "clicked");
    row("textBrowserBible", "customContextMenuRequested(QPoint)", "customContextMenuRequested");
    row("pushButtonHymnPlay", "clicked()", "clicked");
    row("treeWidgetParishSearch", "itemSelectionChanged()", "itemSelectionChanged");
    row("treeWidgetHolyGround", "itemSelectionChanged()", "itemSelectionChanged");
    row("pushButtonParishSearch", "clicked()", "clicked");
    row("pushButtonParishMapView", "clicked()", "clicked");
}

namespace {

// Emits the signal with default-constructed arguments.
bool emitSignal(QObject *object, const QByteArray &signature)
{
    // Returns false when the object has no such signal or the invocation fails, and true once the
    // signal has been emitted.
    const QMetaObject *meta = object->metaObject();
    // Normalizes the signature first so that it matches the meta-object's stored form.
    const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(signature));
    if (index < 0)
        return false;
    const QMetaMethod signal = meta->method(index);
    QList<void *> values;
    // Ten slots because QMetaMethod::invoke takes up to ten generic arguments; those not filled
    // stay empty.
    QGenericArgument arguments[10];
    for (int i = 0; i < signal.parameterCount(); ++i) {
        const QMetaType type = signal.parameterMetaType(i);
        // Each argument is a default-constructed value of the parameter's type: 0 for int, an
        // empty QString, an invalid QModelIndex, a null item pointer.
        values << type.create();
        arguments[i] = QGenericArgument(type.name(), values.last());
    }
    // Invoking the signal directly emits it, so every directly connected slot has run by the time
    // invoke returns.
    const bool emitted = signal.invoke(object, Qt::DirectConnection, arguments[0], arguments[1],
                                       arguments[2], arguments[3], arguments[4], arguments[5],
                                       arguments[6], arguments[7], arguments[8], arguments[9]);
    // Destroys each created value with the same meta-type that created it, after the emission is
    // over.
    for (int i = 0; i < values.size(); ++i)
        signal.parameterMetaType(i).destroy(values[i]);
    return emitted;
}

} // namespace

// Fires one signal and expects exactly one call, of exactly the row's slot.
void TestFormSetup::slotsByName()
{
    QFETCH(QString, object);
    QFETCH(QByteArray, signal);
    QFETCH(QByteArray, slot);
    // ProbeWindow supplies slots with the names that the set-up connects to.
    ProbeWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);
    // Setting up the widgets must not already call any of the slots, or the later count would be
    // off.
    QVERIFY2(window.calls.isEmpty(), "no slot runs during the set-up");
    QObject *sender = window.findChild<QObject *>(object);
    QVERIFY(sender);
    QVERIFY(emitSignal(sender, signal));
    // The whole hash must equal this one entry: a duplicate connection would give a count of 2,
    // and a wrong connection would add another key.
    const QHash<QByteArray, int> once = { { slot, 1 } };
    QCOMPARE(window.calls, once);
}

// Pairs each search field with the button that Return in that field is expected to click.
void TestFormSetup::returnClicksOnce_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::newRow("saints") << "lineEditSaintSearch" << "pushButtonSaintSearch";
    QTest::newRow("Bible") << "lineEditBibleSearch" << "pushButtonBibleSearch";
    QTest::newRow("hymns") << "lineEditHymnSearch" << "pushButtonHymnSearch";
    QTest::newRow("parishes") << "lineEditParishSearch" << "pushButtonParishSearch";
}

// Presses Return in one search field and checks that only its paired button reports a click.
void TestFormSetup::returnClicksOnce()
{
    QFETCH(QString, field);
    QFETCH(QString, button);
    QMainWindow window;
    Ui_Velmorin ui;
    ui.setupUi(&window);
    // Spies on every push button in the window. Each spy is held by pointer because QSignalSpy, a
    // QObject, cannot be copied or moved when the vector grows.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
    for (QPushButton *b : window.findChildren<QPushButton *>())
        spies.emplace_back(b->objectName(), std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
    // The key goes straight to the line edit, so this needs no shown or active window.
    QTest::keyClick(window.findChild<QLineEdit *>(field), Qt::Key_Return);
    // The paired button must click exactly once and every other button, e.g. pushButtonHymnPlay,
    // not at all.
    for (const auto &[name, spy] : spies)
        QVERIFY2(spy->count() == (name == button ? 1 : 0), qPrintable(name));
}

// Generates main, which creates the application object and runs the test slots in declaration
// order. The .moc include is needed because both Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(TestFormSetup)
#include "tst_formsetup.moc"
