#include "missafixtures.h"
#include "missalist.h"
#include "missapage.h"

#include <QRandomGenerator>
#include <QTest>

// The Mass list parser and the day page's line reader, fed their documents in random
// blocks, also after random damage: every complete item or line is read exactly once,
// the same as from the document in one block.
class TestMissaReaders : public QObject
{
    Q_OBJECT
private slots:
    void massListInRandomBlocks();
    void dayPageInRandomBlocks();

private:
    QList<QByteArray> randomBlocks(const QByteArray &document);
    // A few random removals, copies, changed signs or a cut-off end.
    template<typename Text>
    Text damaged(Text document, const Text &signs);

    QRandomGenerator random { 20261214 };
};

namespace {

// Each line with what the reader makes of it.
QList<QByteArray> pageLines(const QList<QByteArray> &blocks)
{
    QByteArray partial;
    QList<QByteArray> lines;
    for (const QByteArray &block : blocks)
        lines += MissaPage::takeLines(partial, block);
    if (!partial.isEmpty())
        lines.append(partial);
    bool inContent = false;
    QList<QByteArray> read;
    for (const QByteArray &line : lines) {
        const MissaPage::Line result = MissaPage::readLine(line, inContent);
        read.append(line + '\t' + QByteArray::number(result.kind) + '\t' + result.text);
    }
    return read;
}

}

QList<QByteArray> TestMissaReaders::randomBlocks(const QByteArray &document)
{
    QList<qsizetype> cuts;
    const int count = random.bounded(1, 40);
    for (int i = 0; i < count; ++i)
        cuts.append(random.bounded(qsizetype(document.size() + 1)));
    std::sort(cuts.begin(), cuts.end());
    QList<QByteArray> blocks;
    qsizetype start = 0;
    for (qsizetype cut : cuts) {
        blocks.append(document.mid(start, cut - start));
        start = cut;
    }
    blocks.append(document.mid(start));
    return blocks;
}

template<typename Text>
Text TestMissaReaders::damaged(Text document, const Text &signs)
{
    const int changes = random.bounded(1, 6);
    for (int i = 0; i < changes && !document.isEmpty(); ++i) {
        const qsizetype at = random.bounded(document.size());
        const qsizetype length = std::min<qsizetype>(random.bounded(1, 12), document.size() - at);
        switch (random.bounded(4)) {
        case 0: document.remove(at, length); break;
        case 1: document.insert(at, document.mid(random.bounded(document.size()), length)); break;
        case 2: document[at] = signs.at(random.bounded(signs.size())); break;
        default: document.truncate(at); break;
        }
    }
    return document;
}

void TestMissaReaders::massListInRandomBlocks()
{
    const QDate today(2026, 12, 14);
    const QByteArray document = MissaFixtures::massList(today.addDays(-30), today.addDays(30));
    const QStringList whole = MissaFixtures::readMassList({ document });
    QCOMPARE(whole.size(), 61);
    // The text is damaged, not its bytes: the reader stops at the first byte that is not
    // UTF-8 before it reads the block that holds it, so such damage depends on the cuts.
    const QString text = QString::fromUtf8(document);
    const QString signs = QStringLiteral("<>/&;\"'=!?[]\n \t대");
    for (int round = 0; round < 3000; ++round) {
        const QByteArray input = round % 2 ? damaged(text, signs).toUtf8() : document;
        const QStringList expected = round % 2 ? MissaFixtures::readMassList({ input }) : whole;
        const QStringList items = MissaFixtures::readMassList(randomBlocks(input));
        if (items != expected)
            QFAIL(qPrintable(QStringLiteral("round %1: %2 items, %3 expected")
                                 .arg(QString::number(round), QString::number(items.size()),
                                      QString::number(expected.size()))));
    }
}

void TestMissaReaders::dayPageInRandomBlocks()
{
    const QByteArray document = MissaFixtures::dayPage(QDate(2026, 12, 14), 20);
    const QList<QByteArray> whole = pageLines({ document });
    QCOMPARE(whole.size(), document.count('\n'));
    const QByteArray signs = "<>/[]\n^{}$%\xea";
    for (int round = 0; round < 3000; ++round) {
        const QByteArray input = round % 2 ? damaged(document, signs) : document;
        const QList<QByteArray> expected = round % 2 ? pageLines({ input }) : whole;
        if (pageLines(randomBlocks(input)) != expected)
            QFAIL(qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

QTEST_APPLESS_MAIN(TestMissaReaders)
#include "tst_missareaders.moc"
