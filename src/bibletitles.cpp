/*
 * Derives database keys from the labels shown in the book trees. titleKey runs a fixed chain of
 * checks in which the first match decides, and maps many-word or numbered letter labels to the
 * short stored titles. chapterNumber strips a chapter label down to its digits.
 */
#include "bibletitles.h"

#include <QStringList>

namespace BibleTitles {

namespace {

// Letters numbered "첫째" / "둘째" in their label.
QString numbered(const QString &label, const QString &first, const QString &second)
{
    // Any label without "첫째" is taken as the second letter.
    return label.contains(u"첫째") ? first : second;
}

}

QString titleKey(const QString &label)
{
    // Two-volume books: the first word gives the name and the first character of the second word
    // is appended. "사무엘기 상권" has a 4-character name, so '기' is removed and the result is "사무엘상".
    // "열왕기 하권" keeps its 3-character name and gives "열왕기하".
    if (label.contains(u"상권") || label.contains(u"하권")) {
        const QStringList parts = label.split(u' ');
        QString name = parts.at(0);
        if (name.size() > 3)
            name.remove(u'기');
        // A label with no blank after the name returns the name alone.
        return parts.size() > 1 ? name + parts.at(1).left(1) : name;
    }
    // These two labels differ from their stored titles. The left(3) and left(4) prefixes give
    // "이사야" and "느헤미야", which are the titles in the table.
    if (label == u"이사야서")
        return label.left(3);
    if (label == u"느헤미야기")
        return label.left(4);
    if (label.contains(u"로마"))
        return QStringLiteral("로마서");
    if (label.contains(u"코린토"))
        return numbered(label, QStringLiteral("코린토1서"), QStringLiteral("코린토2서"));
    if (label.contains(u"갈라티아"))
        return QStringLiteral("갈라티아서");
    if (label.contains(u"에페소"))
        return QStringLiteral("에페소서");
    if (label.contains(u"필리피"))
        return QStringLiteral("필리피서");
    if (label.contains(u"콜로새"))
        return QStringLiteral("콜로새서");
    if (label.contains(u"테살로니카"))
        return numbered(label, QStringLiteral("테살로니카1서"), QStringLiteral("테살로니카2서"));
    if (label.contains(u"티모테오에게"))
        return numbered(label, QStringLiteral("티모테오1서"), QStringLiteral("티모테오2서"));
    if (label.contains(u"티토에게"))
        return QStringLiteral("티토서");
    if (label.contains(u"필레몬에게"))
        return QStringLiteral("필레몬서");
    if (label.contains(u"히브리인들"))
        return QStringLiteral("히브리서");
    if (label.contains(u"야고보"))
        return QStringLiteral("야고보서");
    if (label.contains(u"베드로의"))
        return numbered(label, QStringLiteral("베드로1서"), QStringLiteral("베드로2서"));
    // Letters of 요한: "첫째" gives 1, "둘째" gives 2, and any other label gives 3.
    if (label.contains(u"요한의")) {
        if (label.contains(u"첫째"))
            return QStringLiteral("요한1서");
        return label.contains(u"둘째") ? QStringLiteral("요한2서") : QStringLiteral("요한3서");
    }
    if (label.contains(u"유다 서간"))
        return QStringLiteral("유다서");
    // Fallback: a label longer than 4 characters loses its blanks, and a shorter one is returned
    // unchanged.
    if (label.size() > 4)
        return QString(label).remove(u' ');
    return label;
}

QString chapterNumber(const QString &chapterLabel, const QString &bookLabel)
{
    QString number = chapterLabel;
    // Example: chapter label "창세기 제 3 장" with book label "창세기" becomes " 제 3 장". Removing "제" and
    // "장" leaves "  3 ", and removing blanks leaves "3".
    if (!bookLabel.isEmpty())
        number.remove(bookLabel);
    return number.remove(QStringLiteral("제")).remove(QStringLiteral("장")).remove(u' ');
}

}
