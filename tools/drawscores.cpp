// Draws stand-in score pictures of hymns: a title line and staves with notes, saved as
// JPEG files named after the hymns' score names.
//   drawscores HYMNS.tsv FOLDER SCORE_NAME...
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

// Score name -> "number. title", from the hymns' data file (header line first).
QHash<QString, QString> hymnTitles(const QString &path)
{
    // Returns an empty map when the file cannot be opened or a needed column is missing, and main
    // then stops at the first score name with an error. Columns are found by their header names,
    // so their order in the file does not matter.
    QFile file(path);
    QHash<QString, QString> titles;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return titles;
    QTextStream in(&file);
    const QStringList header = in.readLine().split(u'\t');
    const int number = header.indexOf(QStringLiteral("nSerial"));
    const int title = header.indexOf(QStringLiteral("vcTitle"));
    const int score = header.indexOf(QStringLiteral("vcFileName1998"));
    if (number < 0 || title < 0 || score < 0) {
        std::fprintf(stderr, "%s lacks a column nSerial, vcTitle or vcFileName1998\n",
                     qPrintable(path));
        return titles;
    }
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split(u'\t');
        // Rows whose cell count differs from the header's are skipped, and a repeated score name
        // keeps the last row's title; serial 12 with title Amen gives "12. Amen".
        if (cells.size() == header.size())
            titles.insert(cells.at(score), cells.at(number) + QStringLiteral(". ") + cells.at(title));
    }
    return titles;
}

void drawScore(QPainter &p, const QSize &size, const QString &title, quint32 seed)
{
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    QFont font(QStringLiteral("NanumGothic"));
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 24, size.width(), 40), Qt::AlignCenter, title);

    // Notes come from a generator seeded with the caller's seed, so the same seed always draws the
    // same notes.
    QRandomGenerator random(seed);
    const int left = 40, right = size.width() - 40, gap = 10;
    for (int system = 0; system < 6; ++system) {
        const int top = 110 + system * 120;
        p.setPen(QPen(Qt::black, 1.5));
        for (int line = 0; line < 5; ++line)
            p.drawLine(left, top + line * gap, right, top + line * gap);
        p.drawLine(left, top, left, top + 4 * gap);
        p.drawLine(right, top, right, top + 4 * gap);
        for (int bar = 1; bar < 4; ++bar) {
            const int x = left + (right - left) * bar / 4;
            p.drawLine(x, top, x, top + 4 * gap);
        }
        p.setBrush(Qt::black);
        for (int x = left + 36; x < right - 20; x += 44) {
            // step 0 to 8 climbs in half-gaps from the bottom line (step 0) to the top line (step
            // 8); each stem rises 32 pixels from the head's right side.
            const int step = int(random.bounded(9));
            const qreal y = top + 4 * gap - step * gap / 2.0;
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(x, y), 6.5, 5);
            p.setPen(QPen(Qt::black, 1.5));
            p.drawLine(QPointF(x + 6, y), QPointF(x + 6, y - 32));
        }
    }
}

}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // Exits with 2 on a usage error, and with 1 at the first unknown score name or failed write,
    // leaving earlier scores already written.
    if (argc < 4) {
        std::fprintf(stderr, "usage: drawscores HYMNS.tsv FOLDER SCORE_NAME...\n");
        return 2;
    }
    const QHash<QString, QString> titles = hymnTitles(QString::fromLocal8Bit(argv[1]));
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    for (int i = 3; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        if (!titles.contains(name)) {
            std::fprintf(stderr, "no hymn has the score name %s\n", argv[i]);
            return 1;
        }
        const QSize size(640, 840);
        // RGB32 has no alpha channel; drawScore fills the whole image white first.
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The score name read as a number seeds the notes; a name that is not an unsigned number
        // gives 0, so all such names share one pattern.
        drawScore(painter, size, titles.value(name), name.toUInt());
        painter.end();
        if (!image.save(folder + u'/' + name + QStringLiteral(".jpg"), "JPEG", 90)) {
            std::fprintf(stderr, "could not write the score %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
