/*
 * Tests the directory's HTML page builders, the ParishRows helpers and the tree search. ParishPage
 * lays out a parish or holy-place entry as fixed labelled lines, inserting each field verbatim;
 * empty fields still keep their labels. parishName strips the " 본당" suffix. parishRow picks the
 * last exact diocese match. organisationRow prefers a single diocese match and otherwise falls
 * back to the given position, or -1 when that row is missing. DirectorySearch::firstHit searches a
 * two-level tree, checking each group before its children, and matches substrings case- and
 * blank-sensitively.
 */
#include "directorysearch.h"
#include "parishpage.h"
#include "parishrows.h"

#include <QTest>
#include <QTreeWidget>

// The directory's page builders, the row choice for a parish item and the tree search.
class TestParishPage : public QObject
{
    Q_OBJECT
private slots:
    void parishPage();
    void parishPageWithEmptyValues();
    void holyPlacePage_data();
    void holyPlacePage();
    void mapAddress();
    void parishName_data();
    void parishName();
    void parishRow_data();
    void parishRow();
    void organisationRow_data();
    void organisationRow();
    void firstHit_data();
    void firstHit();
};

void TestParishPage::parishPage()
{
    ParishEntry e;
    e.label = "가석 본당";
    e.diocese = "가온대교구";
    e.mapAddress = "(110-653) 가온특별시 석안길 72";
    e.phone = "02-257-1927";
    e.fax = "02-386-8877";
    e.email = "p@d11.example";
    e.web = "http://www.d11.example/p";
    e.ordo = "글라렛 선교수도회";
    e.purpose = "100% %1 신앙 공동체";
    e.directions = "<br>■ 버스";
    e.massTimes = "■ 미사정보 <br>";
    // The web address is used both as href and as link text. The directions and the Mass block
    // follow a "<br><br> " step. "100%" and "%1" survive, so fields are not treated as format
    // strings.
    QCOMPARE(ParishPage::parish(e),
             QString("<span align='left'><font color=#1874CD size=4><br><b>가석 본당</b></font>"
                     "</span><br><font size=3><br>■ 교구 : 가온대교구 <br>"
                     "■ 주소 : (110-653) 가온특별시 석안길 72<br>■ 전화 : 02-257-1927 <br>"
                     "■ 팩스 : 02-386-8877<br>■ 이메일 : p@d11.example<br>"
                     "■ 홈페이지 : <a href='http://www.d11.example/p'>http://www.d11.example/p</a>"
                     "<br>■ 수도회 : 글라렛 선교수도회<br>■ 간략설명 : 100% %1 신앙 공동체<br><br>"
                     "■ 찾아가는길 : <br>■ 버스<br><br> ■ 미사정보 <br></font><br><br><br>"));
}

void TestParishPage::parishPageWithEmptyValues()
{
    ParishEntry e;
    e.label = "가오동 본당";
    const QString page = ParishPage::parish(e);
    QVERIFY(page.contains("<b>가오동 본당</b>"));
    QVERIFY(page.contains("■ 홈페이지 : <a href=''></a><br>■ 수도회 : <br>■ 간략설명 : <br>"));
    // With empty directions and Mass text, the page still ends with the break-and-blank step and
    // three closing breaks.
    QVERIFY(page.endsWith("■ 찾아가는길 : <br><br> </font><br><br><br>"));
}

void TestParishPage::holyPlacePage_data()
{
    QTest::addColumn<QString>("addr2");
    QTest::addColumn<QString>("homepage");
    QTest::addColumn<QString>("massTimes");
    QTest::addColumn<QString>("expected");

    // Unlike the parish page, the holy-place body starts with " <br>" after the font tag.
    const QString head = "<span align='left'><font color=#1874CD size=4><br><b>내봉순교성지</b>"
                         "</font></span><br><font size=3> <br>■ 교구 : 가온대교구 <br>";
    const QString middle = "<br>■ 전화 : 02-922-2911 <br>■ 팩스 : 02-622-2587<br>■ 홈페이지 : ";
    const QString tail = "<br>■ 관련기관 : 목가동 본당<br><br>■ 간략설명 : 옛 공소 %2 <br><br>"
                         "■ 찾아가는길 : <br>■ 길 <br><br> ";
    // The address is addr1, a blank, then addr2; org1 appears under 관련기관, and the page closes with
    // two breaks rather than three.
    QTest::newRow("full")
        << "순례자 쉼터" << "http://h.example/1393" << "■ 미사정보 <br>"
        << head + "■ 주소 : 가온특별시 미우대로 379 순례자 쉼터" + middle
               + "<a href='http://h.example/1393'>http://h.example/1393</a>" + tail
               + "■ 미사정보 <br></font><br><br>";
    // An empty addr2 leaves the blank after addr1 in place.
    QTest::newRow("no second line, home page or Masses")
        << "" << "" << ""
        << head + "■ 주소 : 가온특별시 미우대로 379 " + middle + "<a href=''></a>" + tail
               + "</font><br><br>";
}

void TestParishPage::holyPlacePage()
{
    QFETCH(QString, addr2);
    QFETCH(QString, homepage);
    QFETCH(QString, massTimes);
    QFETCH(QString, expected);
    HolyPlaceEntry e;
    e.name = "내봉순교성지";
    e.diocese = "가온대교구";
    e.addr1 = "가온특별시 미우대로 379";
    e.addr2 = addr2;
    e.phone = "02-922-2911";
    e.fax = "02-622-2587";
    e.homepage = homepage;
    e.org1 = "목가동 본당";
    e.purpose = "옛 공소 %2";
    e.directions = "<br>■ 길";
    e.massTimes = massTimes;
    QCOMPARE(ParishPage::holyPlace(e), expected);
}

void TestParishPage::mapAddress()
{
    QCOMPARE(ParishPage::mapAddress("110-653", "가온특별시 방리읍 석안길 72"),
             QString("(110-653) 가온특별시 방리읍 석안길 72"));
    // The parentheses and the blank are always written, so two empty parts give "() ".
    QCOMPARE(ParishPage::mapAddress("", ""), QString("() "));
}

void TestParishPage::parishName_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("suffix") << "가석 본당" << "가석";
    QTest::newRow("qualifier") << "가오동(준) 본당" << "가오동(준)";
    // The 본당 inside the parentheses has no blank before it and is kept.
    QTest::newRow("word inside parentheses kept") << "석안(제2본당) 본당" << "석안(제2본당)";
    // "가 본당 나 본당" loses both suffixes and becomes "가 나".
    QTest::newRow("every occurrence") << "가 본당 나 본당" << "가 나";
    QTest::newRow("no suffix") << "가석" << "가석";
}

void TestParishPage::parishName()
{
    QFETCH(QString, label);
    QFETCH(QString, name);
    QCOMPARE(ParishRows::parishName(label), name);
}

void TestParishPage::parishRow_data()
{
    QTest::addColumn<QStringList>("dioceses");
    QTest::addColumn<QString>("diocese");
    QTest::addColumn<int>("row");
    QTest::newRow("one of three") << QStringList{ "대전교구", "수원교구", "부산교구" } << "수원교구" << 1;
    // When the diocese repeats, the later index (1) is returned.
    QTest::newRow("last of equal ones") << QStringList{ "대전교구", "대전교구" } << "대전교구" << 1;
    // Matching is exact: a trailing blank or a shorter name does not count.
    QTest::newRow("exact only") << QStringList{ "대전교구 ", "대전" } << "대전교구" << -1;
    QTest::newRow("no rows") << QStringList() << "대전교구" << -1;
}

void TestParishPage::parishRow()
{
    QFETCH(QStringList, dioceses);
    QFETCH(QString, diocese);
    QFETCH(int, row);
    QCOMPARE(ParishRows::parishRow(dioceses, diocese), row);
}

void TestParishPage::organisationRow_data()
{
    QTest::addColumn<QStringList>("dioceses");
    QTest::addColumn<QString>("diocese");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("row");

    const QStringList three { "대구대교구", "마산교구", "제주교구" };
    // A single match at index 1 wins over position 0.
    QTest::newRow("diocese decides against the position") << three << "마산교구" << 0 << 1;
    // The position is ignored when exactly one row matches, even though 5 is out of range.
    QTest::newRow("diocese decides out of position") << QStringList{ "", "대전교구" }
                                                      << "대전교구" << 5 << 1;
    // Two matching rows make the match ambiguous, so position 2 decides.
    QTest::newRow("two of the diocese: position")
        << QStringList{ "대구대교구", "마산교구", "제주교구", "제주교구" } << "제주교구" << 2 << 2;
    QTest::newRow("none of the diocese: position")
        << QStringList{ "", "" } << "수원교구" << 1 << 1;
    // With no match and position 1 past a one-row list, the result is -1.
    QTest::newRow("none of the diocese, no row at the position")
        << QStringList{ "" } << "수원교구" << 1 << -1;
    QTest::newRow("no organisation") << QStringList() << "수원교구" << 0 << -1;
}

void TestParishPage::organisationRow()
{
    QFETCH(QStringList, dioceses);
    QFETCH(QString, diocese);
    QFETCH(int, position);
    QFETCH(int, row);
    QCOMPARE(ParishRows::organisationRow(dioceses, diocese, position), row);
}

void TestParishPage::firstHit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hit");  // "group" or "group/child"; empty for none
    QTest::newRow("child of the first group") << "본당" << "가온대교구/가석 본당";
    // "교구" is found in the first group's own text before any of its children are tried.
    QTest::newRow("group before its children") << "교구" << "가온대교구";
    // "춘천" is in both 춘천교구 and its child 춘천 본당; the group comes first.
    QTest::newRow("group before a child that also holds it")
        << "춘천" << "춘천교구";
    QTest::newRow("later group's child") << "Ab" << "춘천교구/Ab 본당";
    // The search is case-sensitive, so "ab" skips "Ab 본당" and reaches "xab 본당".
    QTest::newRow("case counts") << "ab" << "춘천교구/xab 본당";
    // "가석 본당" has no blank before 가석, so a leading blank prevents the hit.
    QTest::newRow("blanks count") << " 가석" << "";
    QTest::newRow("no hit") << "없는" << "";
}

void TestParishPage::firstHit()
{
    QFETCH(QString, text);
    QFETCH(QString, hit);
    // Two groups with children on the stack-owned tree; the tree deletes its items when it goes
    // out of scope.
    QTreeWidget tree;
    auto *first = new QTreeWidgetItem(&tree, QStringList("가온대교구"));
    new QTreeWidgetItem(first, QStringList("가석 본당"));
    new QTreeWidgetItem(first, QStringList("가오동 본당"));
    auto *second = new QTreeWidgetItem(&tree, QStringList("춘천교구"));
    new QTreeWidgetItem(second, QStringList("춘천 본당"));
    new QTreeWidgetItem(second, QStringList("Ab 본당"));
    new QTreeWidgetItem(second, QStringList("xab 본당"));

    const QTreeWidgetItem *found = DirectorySearch::firstHit(&tree, text);
    QString path;
    // A hit is written as "group/child", or as the bare text for a top-level item.
    if (found)
        path = found->parent() ? found->parent()->text(0) + '/' + found->text(0) : found->text(0);
    QCOMPARE(path, hit);
}

// The full application main is needed because QTreeWidget requires a QApplication.
QTEST_MAIN(TestParishPage)
#include "tst_parishpage.moc"
