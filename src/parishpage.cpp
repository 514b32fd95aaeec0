/*
 * Fills the parish and holy-place page templates in one arg() pass, with each value taken as it
 * is.
 */
#include "parishpage.h"

namespace ParishPage {

QString mapAddress(const QString &zip, const QString &address)
{
    // A zip "Z" and address "A" give "(Z) A".
    return u'(' + zip + QStringLiteral(") ") + address;
}

QString parish(const ParishEntry &e)
{
    // The web address fills both the link target and its visible text.
    return QStringLiteral(
               "<span align='left'><font color=#1874CD size=4><br><b>%1</b></font></span><br>"
               "<font size=3><br>■ 교구 : %2 <br>■ 주소 : %3<br>■ 전화 : %4 <br>■ 팩스 : %5<br>"
               "■ 이메일 : %6<br>■ 홈페이지 : <a href='%7'>%8</a><br>■ 수도회 : %9<br>"
               "■ 간략설명 : %10<br><br>■ 찾아가는길 : %11<br><br> %12</font><br><br><br>")
        .arg(e.label, e.diocese, e.mapAddress, e.phone, e.fax, e.email, e.web, e.web, e.ordo,
             e.purpose, e.directions, e.massTimes);
}

QString holyPlace(const HolyPlaceEntry &e)
{
    // Both street lines share one slot joined by a blank, so an empty second line leaves a
    // trailing blank.
    return QStringLiteral(
               "<span align='left'><font color=#1874CD size=4><br><b>%1</b></font></span><br>"
               "<font size=3> <br>■ 교구 : %2 <br>■ 주소 : %3<br>■ 전화 : %4 <br>■ 팩스 : %5<br>"
               "■ 홈페이지 : <a href='%6'>%7</a><br>■ 관련기관 : %8<br><br>"
               "■ 간략설명 : %9 <br><br>■ 찾아가는길 : %10 <br><br> %11</font><br><br>")
        .arg(e.name, e.diocese, e.addr1 + u' ' + e.addr2, e.phone, e.fax, e.homepage,
             e.homepage, e.org1, e.purpose, e.directions, e.massTimes);
}

}
