/*
 * Maps each book title of the Bible database to its place in the book trees: testament tab,
 * tool-box page and top-level row. The two constant tables list the titles page by page in tree
 * order. addTestament walks each page up to its first empty slot, and table() builds the lookup
 * hash from both tables once, on first use. position() reads that hash and returns a default
 * BiblePosition, with testament -1, for any title it does not hold.
 */
#include "biblebooks.h"

#include <QHash>

namespace BibleBooks {

namespace {

// Titles of the books, page by page in canonical order.
const char16_t *const oldTestament[4][18] = {
    { u"창세기", u"탈출기", u"레위기", u"민수기", u"신명기" },
    { u"여호수아기", u"판관기", u"룻기", u"사무엘상", u"사무엘하", u"열왕기상", u"열왕기하",
      u"역대기상", u"역대기하", u"에즈라기", u"느헤미야", u"토빗기", u"유딧기", u"에스테르기",
      u"마카베오상", u"마카베오하" },
    { u"욥기", u"시편", u"잠언", u"코헬렛", u"아가", u"지혜서", u"집회서" },
    { u"이사야", u"예레미야서", u"애가", u"바룩서", u"에제키엘서", u"다니엘서", u"호세아서",
      u"요엘서", u"아모스서", u"오바드야서", u"요나서", u"미카서", u"나훔서", u"하바쿡서",
      u"스바니야서", u"하까이서", u"즈카르야서", u"말라키서" },
};

// Each page row is sized to the longest page: 18 for the Old Testament and 21 for the New. Slots
// left out of an initializer are null pointers, and these end the row loop in addTestament.
const char16_t *const newTestament[4][21] = {
    { u"마태오복음서", u"마르코복음서", u"루카복음서", u"요한복음서" },
    { u"사도행전" },
    { u"로마서", u"코린토1서", u"코린토2서", u"갈라티아서", u"에페소서", u"필리피서",
      u"콜로새서", u"테살로니카1서", u"테살로니카2서", u"티모테오1서", u"티모테오2서",
      u"티토서", u"필레몬서", u"히브리서", u"야고보서", u"베드로1서", u"베드로2서",
      u"요한1서", u"요한2서", u"요한3서", u"유다서" },
    { u"요한묵시록" },
};

template <int Rows>
void addTestament(QHash<QString, BiblePosition> &table, int testament,
                  const char16_t *const (&pages)[4][Rows])
{
    for (int page = 0; page < 4; ++page) {
        // The row index stops at the first null slot. For example, page 0 of oldTestament holds 5
        // titles, so rows 0 to 4 are inserted and slot 5 ends the loop.
        for (int row = 0; row < Rows && pages[page][row]; ++row)
            table.insert(QString::fromUtf16(pages[page][row]), { testament, page, row });
    }
}

const QHash<QString, BiblePosition> &table()
{
    // A function-local static, so the hash is built once on the first call and shared by every
    // later lookup.
    static const QHash<QString, BiblePosition> positions = [] {
        QHash<QString, BiblePosition> t;
        addTestament(t, 0, oldTestament);
        addTestament(t, 1, newTestament);
        return t;
    }();
    return positions;
}

}

BiblePosition position(const QString &title)
{
    // A missing title yields a default-constructed BiblePosition, whose isValid() is false.
    return table().value(title);
}

}
