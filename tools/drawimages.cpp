// Draws the program's built-in pictures into a folder (resources/images).
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

namespace {

// Shared palette; the helpers below derive shades from these colours with lighter() and darker()
// percentages.
const QColor blue(0x18, 0x74, 0xCD);
const QColor navy(0x1B, 0x2F, 0x5B);
const QColor gold(0xE0, 0xA8, 0x2E);
const QColor cream(0xFB, 0xF6, 0xE9);
const QColor wine(0x9B, 0x23, 0x35);
const QColor green(0x2E, 0x8B, 0x57);
const QColor grey(0x55, 0x55, 0x55);

using Painter = std::function<void(QPainter &, const QRectF &)>;

// Renders one picture of the given size through paint and writes it to folder/name; the file
// format follows the extension, and a failed write is not reported. The image starts fully
// transparent, so anything paint leaves untouched, such as the corners outside a rounded tile,
// stays see-through.
void save(const QString &folder, const QString &name, int width, int height, const Painter &paint)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter, QRectF(0, 0, width, height));
    // The painter is ended before saving so that all painting has reached the image.
    painter.end();
    image.save(folder + '/' + name);
}

// Returns NanumGothic, bold or regular, at a pixel size rounded to at least 1, since setPixelSize
// needs a positive size; 0.4 pixels rounds to 0 and becomes 1.
QFont font(qreal pixels, bool bold = true)
{
    QFont f(QStringLiteral("NanumGothic"));
    f.setPixelSize(qMax(1, qRound(pixels)));
    f.setBold(bold);
    return f;
}

// A rounded tile with a vertical gradient, the ground of the larger icons.
void tile(QPainter &p, const QRectF &r, const QColor &color)
{
    // The margin is 6% of the width on every side: a 512-pixel tile gets a 30.72-pixel margin, a
    // 450.56-pixel box and corners of about 90 pixels. The outline is width/64 but at least 1, so
    // 8 at 512 and 1 at 64.
    const qreal m = r.width() * 0.06;
    const QRectF box = r.adjusted(m, m, -m, -m);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, color.lighter(135));
    g.setColorAt(1, color.darker(115));
    p.setPen(QPen(color.darker(160), qMax(1.0, r.width() / 64)));
    p.setBrush(g);
    p.drawRoundedRect(box, box.width() * 0.2, box.height() * 0.2);
}

void cross(QPainter &p, const QPointF &centre, qreal height, const QColor &color)
{
    // The upright is 18% of height wide and spans the full height. The crossbar is 64% of height
    // long, with its top 22% of height above centre, so the arms sit above the middle. For height
    // 110 the upright is 19.8 wide and the crossbar reaches 35.2 either side of centre.
    const qreal w = height * 0.18;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRect(QRectF(centre.x() - w / 2, centre.y() - height / 2, w, height));
    p.drawRect(QRectF(centre.x() - height * 0.32, centre.y() - height * 0.22, height * 0.64, w));
}

void book(QPainter &p, const QRectF &r, const QColor &cover)
{
    // A cover of the given colour with a cream page strip that starts 12% of the width in from the
    // right edge and is 8% wide and 90% high. The gold cross is moved left by 6% of the width so
    // it centres on the cover part left of that strip.
    p.setPen(QPen(cover.darker(150), qMax(1.0, r.width() / 40)));
    p.setBrush(cover);
    p.drawRoundedRect(r, r.width() * 0.06, r.width() * 0.06);
    p.setBrush(cream);
    p.drawRect(QRectF(r.right() - r.width() * 0.12, r.top() + r.height() * 0.05,
                      r.width() * 0.08, r.height() * 0.9));
    cross(p, QPointF(r.center().x() - r.width() * 0.06, r.center().y()), r.height() * 0.45, gold);
}

void magnifier(QPainter &p, const QRectF &r, const QColor &color)
{
    // The lens has a diameter of 62% of the width and sits at the top-left of r. The handle starts
    // at 0.85 d along the diagonal, about on the lens rim (0.35 d from the lens centre on each
    // axis, 0.495 d away). It ends 6% inside the bottom-right corner and uses a thicker pen than
    // the rim, 16% against 10% of the width.
    const qreal d = r.width() * 0.62;
    p.setBrush(QColor(255, 255, 255, 200));
    p.setPen(QPen(color, r.width() * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QRectF(r.left(), r.top(), d, d));
    const QPointF from(r.left() + d * 0.85, r.top() + d * 0.85);
    p.setPen(QPen(color, r.width() * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, QPointF(r.right() - r.width() * 0.06, r.bottom() - r.height() * 0.06));
}

void centredText(QPainter &p, const QRectF &r, const QString &text, const QColor &color, qreal size,
                 bool bold = true)
{
    // Leaves this pen and font set on p for whatever the caller draws next.
    p.setPen(color);
    p.setFont(font(size, bold));
    p.drawText(r, Qt::AlignCenter, text);
}

void arrow(QPainter &p, const QRectF &r, bool right)
{
    // The disc is inset 2 pixels so its outline is not clipped at the image edge.
    p.setPen(QPen(navy.darker(120), r.width() / 24));
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, blue.lighter(140));
    g.setColorAt(1, blue.darker(120));
    p.setBrush(g);
    p.drawEllipse(r.adjusted(2, 2, -2, -2));
    QPainterPath path;
    // The arrow is laid out on a 48-unit grid (u is 1 for the 48-pixel icons), and s mirrors it:
    // with right the tip lies 14 units right of centre, otherwise 14 units left. The shaft is 14
    // units high and the head 28.
    const qreal s = right ? 1 : -1, cx = r.center().x(), cy = r.center().y(), u = r.width() / 48;
    path.moveTo(cx - s * 9 * u, cy - 7 * u);
    path.lineTo(cx + s * 1 * u, cy - 7 * u);
    path.lineTo(cx + s * 1 * u, cy - 14 * u);
    path.lineTo(cx + s * 14 * u, cy);
    path.lineTo(cx + s * 1 * u, cy + 14 * u);
    path.lineTo(cx + s * 1 * u, cy + 7 * u);
    path.lineTo(cx - s * 9 * u, cy + 7 * u);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
}

void zoom(QPainter &p, const QRectF &r, bool in)
{
    magnifier(p, r, navy);
    // The sign is placed at (c, c) in image coordinates, which is the lens centre only when r
    // starts at the origin, as it does for the 16-pixel zoom icons. There d is 9.92 and the
    // 6-pixel bar spans x 1.96 to 7.96.
    const qreal d = r.width() * 0.62, c = d / 2;
    p.setPen(QPen(wine, 1.6));
    p.drawLine(QPointF(c - 3, c), QPointF(c + 3, c));
    if (in)
        p.drawLine(QPointF(c, c - 3), QPointF(c, c + 3));
}

void landscape(QPainter &p, const QRectF &r, const QColor &sky, const QColor &ground,
               const std::function<void(QPainter &, const QRectF &)> &motif)
{
    // Stops at 0.65 and 0.66 make an almost sharp horizon: on a 180-pixel picture the sky ends
    // near y 117 and the ground starts near 119. The motif is painted last, over sky and ground.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, sky.lighter(130));
    g.setColorAt(0.65, sky);
    g.setColorAt(0.66, ground);
    g.setColorAt(1, ground.darker(130));
    p.fillRect(r, g);
    motif(p, r);
}

void paper(QPainter &p, const QRectF &r, const QColor &base, int seed)
{
    // Covers the base colour with short fibre strokes whose positions and shades come from a small
    // linear congruential generator seeded from seed, so each seed yields its own pattern on every
    // run. The seed is multiplied and offset by 1, so seed 0 still starts from state 1.
    p.fillRect(r, base);
    quint32 state = quint32(seed) * 2654435761u + 1;
    // Each step computes state*a + c modulo 2^32 through unsigned wraparound; the shift drops the
    // 8 low bits, which repeat with short periods in such a generator.
    const auto next = [&state] { state = state * 1664525u + 1013904223u; return state >> 8; };
    // One fibre per 40 square pixels: 200 x 200 gives 1000 fibres. r must be at least one pixel
    // wide and high, because x and y take generated values modulo those sizes.
    for (int i = 0; i < int(r.width() * r.height() / 40); ++i) {
        // About half of the fibres are darkened by 4 to 9 percent; the rest are lightened by 3
        // percent.
        const QColor fibre = (next() % 2) ? base.darker(104 + next() % 6) : base.lighter(103);
        p.setPen(QPen(fibre, 1));
        const qreal x = next() % int(r.width()), y = next() % int(r.height());
        // Each stroke runs from its point by -3 to 3 pixels horizontally and 0 to 2 downward.
        p.drawLine(QPointF(x, y), QPointF(x + int(next() % 7) - 3, y + int(next() % 3)));
    }
}

void logo(QPainter &p, const QRectF &r, const QColor &color, const QString &mark, const QString &name)
{
    // The white plate is inset half a pixel so its antialiased edge is not cut.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const qreal h = r.height() * 0.7;
    // The badge is 70% of the height and starts 15% from the top and left, so it is vertically
    // centred; on the 130 x 58 button it is 40.6 pixels wide and ends at x 49.3.
    const QRectF badge(r.left() + r.height() * 0.15, r.top() + r.height() * 0.15, h, h);
    p.setBrush(color);
    p.drawEllipse(badge);
    centredText(p, badge, mark, Qt::white, h * 0.5);
    // The name fills the rest of the width, from 4 pixels after the badge to 2 before the right
    // edge: 74.7 pixels on that button, with text at 32% of the height, 18.56 pixels.
    centredText(p, QRectF(badge.right() + 4, r.top(), r.right() - badge.right() - 6, r.height()), name,
                color.darker(110), r.height() * 0.32);
}

// The program's picture, 548 x 584.
void programPicture(QPainter &p)
{
    // Drawn in fixed 548 x 584 coordinates whatever the target, so any other size must scale the
    // painter first; the frame is inset 14 pixels with 110-pixel corners.
    QLinearGradient g(0, 0, 0, 584);
    g.setColorAt(0, blue.lighter(150));
    g.setColorAt(1, navy);
    p.setPen(QPen(navy.darker(130), 8));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(14, 14, 520, 556), 110, 110);
    book(p, QRectF(150, 170, 248, 320), QColor(0x7A, 0x3B, 0x1E));
    p.setBrush(gold);
    p.setPen(Qt::NoPen);
    // Twelve rays, 30 degrees apart, surround (274, 120), which is horizontally centred on the
    // 548-wide picture. Each ray is 6 wide and runs from radius 38 to 64, outside the 26-radius
    // disc drawn after.
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(274, 120);
        p.rotate(i * 30);
        p.drawRect(QRectF(-3, 38, 6, 26));
        p.restore();
    }
    p.drawEllipse(QPointF(274, 120), 26, 26);
}

}

int main(int argc, char *argv[])
{
    // The GUI application object exists before any font is built or text drawn.
    QGuiApplication app(argc, argv);
    // The first argument names the output folder, otherwise the current one is used; mkpath also
    // creates missing parents. main returns 0 even if a picture fails to save.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    // Action icons.
    save(folder, "preference.png", 128, 128, [](QPainter &p, const QRectF &r) {
        tile(p, r, grey);
        p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            // The three sliders sit at y 38, 64 and 90, with knobs at x 40, 71 and 52 from (i*31)
            // % 50.
            const qreal y = 38 + i * 26, knob = 40 + (i * 31) % 50;
            p.drawLine(QPointF(28, y), QPointF(100, y));
            p.setBrush(gold);
            p.setPen(QPen(navy, 3));
            p.drawEllipse(QPointF(knob, y), 10, 10);
            // The line pen is restored because the knob left a thin navy pen set.
            p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap));
        }
    });
    save(folder, "quit.png", 16, 16, [](QPainter &p, const QRectF &) {
        p.setPen(QPen(wine, 2, Qt::SolidLine, Qt::RoundCap));
        // Qt angles are in sixteenths of a degree: the arc starts at 120 degrees and spans 300,
        // leaving a 60-degree gap at the top where the vertical stroke stands.
        p.drawArc(QRectF(2.5, 3, 11, 11), 120 * 16, 300 * 16);
        p.drawLine(QPointF(8, 1.5), QPointF(8, 8));
    });
    save(folder, "DailyMissaButton.png", 512, 512, [](QPainter &p, const QRectF &r) {
        tile(p, r, wine);
        p.setPen(QPen(gold, 10));
        p.setBrush(QColor(0xF7, 0xE7, 0xB5));
        p.drawEllipse(QPointF(256, 200), 92, 92);
        cross(p, QPointF(256, 200), 110, wine);
        p.setBrush(gold);
        QPainterPath cup;
        cup.moveTo(170, 290);
        // The curve bulges below the straight closing edge, giving a bowl with a flat rim at y
        // 290; the stem and foot follow.
        cup.cubicTo(170, 380, 342, 380, 342, 290);
        cup.closeSubpath();
        p.drawPath(cup);
        p.drawRect(QRectF(246, 355, 20, 60));
        p.drawRoundedRect(QRectF(196, 408, 120, 22), 10, 10);
    });
    save(folder, "BibleButton.png", 512, 512, [](QPainter &p, const QRectF &r) {
        tile(p, r, navy);
        book(p, QRectF(130, 90, 252, 332), QColor(0x7A, 0x3B, 0x1E));
    });
    save(folder, "info.png", 24, 24, [](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        // The glyph box is nudged one pixel down.
        centredText(p, r.adjusted(0, 1, 0, 0), "i", Qt::white, 17);
    });
    save(folder, "zoomIn.png", 16, 16, [](QPainter &p, const QRectF &r) { zoom(p, r, true); });
    save(folder, "zoomOut.png", 16, 16, [](QPainter &p, const QRectF &r) { zoom(p, r, false); });
    save(folder, "HymnButton.png", 512, 512, [](QPainter &p, const QRectF &r) {
        tile(p, r, green);
        p.setPen(QPen(Qt::white, 22, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(220, 130), QPointF(220, 350));
        p.drawLine(QPointF(380, 100), QPointF(380, 320));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPainterPath beam;
        beam.moveTo(209, 130);
        // The beam reaches 11 pixels past each stem's centre line, half the 22-pixel pen, so it
        // covers both stem tops.
        beam.lineTo(391, 96);
        beam.lineTo(391, 150);
        beam.lineTo(209, 184);
        p.drawPath(beam);
        // The note heads sit left of each stem's foot.
        p.drawEllipse(QPointF(178, 360), 52, 40);
        p.drawEllipse(QPointF(338, 330), 52, 40);
    });
    save(folder, "print.png", 24, 24, [](QPainter &p, const QRectF &) {
        p.setPen(QPen(grey.darker(130), 1));
        p.setBrush(Qt::white);
        // Half-pixel coordinates put each 1-pixel outline on pixel centres, so it stays sharp on
        // the 24-pixel grid.
        p.drawRect(QRectF(6.5, 2.5, 11, 8));
        p.setBrush(grey);
        p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 14.5, 11, 7));
        p.setPen(QPen(blue, 1));
        p.drawLine(QPointF(8, 17), QPointF(16, 17));
        p.drawLine(QPointF(8, 19.5), QPointF(14, 19.5));
    });
    save(folder, "find.png", 128, 128, [](QPainter &p, const QRectF &r) {
        magnifier(p, r.adjusted(8, 8, -8, -8), navy);
    });
    save(folder, "parish.png", 512, 512, [](QPainter &p, const QRectF &r) {
        tile(p, r, QColor(0x8B, 0x5A, 0x2B));
        p.setPen(QPen(QColor(0x5A, 0x36, 0x16), 6));
        p.setBrush(cream);
        p.drawRect(QRectF(146, 250, 220, 170));
        QPainterPath roof;
        roof.moveTo(120, 260);
        roof.lineTo(256, 150);
        roof.lineTo(392, 260);
        roof.closeSubpath();
        p.setBrush(wine);
        p.drawPath(roof);
        cross(p, QPointF(256, 100), 100, gold);
        p.setBrush(QColor(0x5A, 0x36, 0x16));
        p.drawRoundedRect(QRectF(226, 330, 60, 90), 28, 28);
    });
    save(folder, "saintsearch.png", 64, 64, [](QPainter &p, const QRectF &) {
        p.setPen(QPen(gold, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(12, 3, 26, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8C, 0x6D, 0x4F));
        p.drawEllipse(QRectF(15, 12, 20, 20));
        p.drawRoundedRect(QRectF(9, 32, 32, 28), 12, 12);
        magnifier(p, QRectF(30, 30, 32, 32), navy);
    });
    save(folder, "icon_bookmark.png", 48, 48, [](QPainter &p, const QRectF &) {
        QPainterPath ribbon;
        ribbon.moveTo(12, 3);
        ribbon.lineTo(36, 3);
        ribbon.lineTo(36, 45);
        ribbon.lineTo(24, 34);
        ribbon.lineTo(12, 45);
        ribbon.closeSubpath();
        p.setPen(QPen(wine.darker(140), 1.5));
        p.setBrush(wine);
        p.drawPath(ribbon);
        cross(p, QPointF(24, 17), 16, gold);
    });
    save(folder, "search-result.png", 49, 47, [](QPainter &p, const QRectF &) {
        p.setPen(QPen(grey, 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(3, 3, 34, 40), 3, 3);
        p.setPen(QPen(blue, 2));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(9, 12 + i * 8), QPointF(i % 2 ? 25 : 31, 12 + i * 8));
        magnifier(p, QRectF(24, 22, 24, 24), navy);
    });

    // Tool-button icons.
    save(folder, "previous.png", 48, 48, [](QPainter &p, const QRectF &r) { arrow(p, r, false); });
    save(folder, "next.png", 48, 48, [](QPainter &p, const QRectF &r) { arrow(p, r, true); });
    save(folder, "new-window.png", 16, 16, [](QPainter &p, const QRectF &) {
        p.setPen(QPen(navy, 1));
        p.setBrush(Qt::white);
        // Half-pixel coordinates again keep the 1-pixel outlines sharp.
        p.drawRect(QRectF(1.5, 4.5, 10, 10));
        p.setBrush(blue);
        p.drawRect(QRectF(1.5, 4.5, 10, 2.5));
        p.setPen(QPen(wine, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(14, 2));
        p.drawLine(QPointF(10, 2), QPointF(14, 2));
        p.drawLine(QPointF(14, 2), QPointF(14, 6));
    });
    save(folder, "close.png", 12, 12, [](QPainter &p, const QRectF &) {
        p.setPen(QPen(grey.darker(120), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2.5, 2.5), QPointF(9.5, 9.5));
        p.drawLine(QPointF(9.5, 2.5), QPointF(2.5, 9.5));
    });

    // Program picture, splash pictures and logos.
    save(folder, "velmorin.png", 548, 584, [](QPainter &p, const QRectF &) { programPicture(p); });
    // The same picture, centred in a square, for the desktop's icon theme (not built in).
    save(folder, "velmorin-icon.png", 256, 256, [](QPainter &p, const QRectF &r) {
        // The scale follows the height, 256/584 or about 0.438, so the picture is about 240 wide
        // and is shifted about 7.9 pixels right to centre it. The translation comes before the
        // scale so it is measured in output pixels.
        const qreal scale = r.height() / 584;
        p.translate((r.width() - 548 * scale) / 2, 0);
        p.scale(scale, scale);
        programPicture(p);
    });
    const QStringList motifs { "start-1.png", "start-2.png", "start-3.png" };
    save(folder, motifs[0], 240, 180, [](QPainter &p, const QRectF &r) {
        // The three landscapes share one sky-and-ground gradient and differ only in colours and
        // motif.
        landscape(p, r, QColor(0xF2, 0xB2, 0x6B), QColor(0x6B, 0x8E, 0x4E), [](QPainter &p, const QRectF &) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 240, 200));
            p.drawEllipse(QPointF(120, 118), 30, 30);
            cross(p, QPointF(120, 88), 70, navy);
        });
    });
    save(folder, motifs[1], 240, 180, [](QPainter &p, const QRectF &r) {
        landscape(p, r, QColor(0x7F, 0xB6, 0xE6), QColor(0x3E, 0x6E, 0x3A), [](QPainter &p, const QRectF &) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            QPainterPath dove;
            dove.moveTo(90, 70);
            dove.cubicTo(110, 40, 130, 50, 140, 68);
            dove.cubicTo(160, 55, 175, 40, 185, 45);
            dove.cubicTo(170, 70, 160, 85, 140, 88);
            dove.cubicTo(120, 90, 100, 85, 90, 70);
            p.drawPath(dove);
        });
    });
    save(folder, motifs[2], 240, 180, [](QPainter &p, const QRectF &r) {
        landscape(p, r, QColor(0x2C, 0x3E, 0x6B), QColor(0x3A, 0x2A, 0x22), [](QPainter &p, const QRectF &) {
            // The glow fades from alpha 200 to 0 at radius 60, so its edge blends into the sky
            // behind the shapes drawn next.
            QRadialGradient glow(QPointF(120, 60), 60);
            glow.setColorAt(0, QColor(255, 220, 120, 200));
            glow.setColorAt(1, QColor(255, 220, 120, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(QPointF(120, 60), 60, 60);
            p.setBrush(cream);
            p.drawRect(QRectF(110, 70, 20, 70));
            p.setBrush(QColor(255, 190, 60));
            p.drawEllipse(QRectF(113, 46, 14, 24));
        });
    });
    // The three logo buttons differ in plate size; badge and name scale with the height.
    save(folder, "btn_tellavon.png", 130, 58, [](QPainter &p, const QRectF &r) {
        logo(p, r, blue, QString::fromUtf8("✝"), QStringLiteral("Tellavon"));
    });
    save(folder, "btn_mvrc.png", 135, 50, [](QPainter &p, const QRectF &r) {
        logo(p, r, wine, QStringLiteral("M"), QStringLiteral("MVRC"));
    });
    save(folder, "korrandi.png", 150, 40, [](QPainter &p, const QRectF &r) {
        logo(p, r, green, QStringLiteral("K"), QStringLiteral("korrandi"));
    });
    save(folder, "qt.png", 120, 18, [](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x41, 0xCD, 0x52));
        p.drawRoundedRect(r, 4, 4);
        centredText(p, r, QStringLiteral("Built with Qt"), Qt::white, 12);
    });
    save(folder, "contents_bg.png", 320, 460, [](QPainter &p, const QRectF &r) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(0xF4, 0xF8, 0xFD));
        g.setColorAt(1, QColor(0xD6, 0xE4, 0xF5));
        p.fillRect(r, g);
        p.setPen(QPen(blue.lighter(160), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4, 74, 232, 312), 10, 10);
        p.setPen(QPen(QColor(0xB8, 0xCC, 0xE8), 1));
        // Rule lines every 24 pixels from y 120 to 360, 11 in all.
        for (int y = 120; y < 380; y += 24)
            p.drawLine(QPointF(20, y), QPointF(220, y));
    });
    save(folder, "paper_bg-1.png", 390, 359, [](QPainter &p, const QRectF &r) {
        // Each paper background has its own seed and therefore its own fibre pattern.
        paper(p, r, QColor(0xF6, 0xEE, 0xD9), 1);
    });
    save(folder, "paper_bg-2.png", 449, 394, [](QPainter &p, const QRectF &r) {
        paper(p, r, QColor(0xEA, 0xF1, 0xE4), 2);
    });
    save(folder, "paper_bg-3.png", 200, 200, [](QPainter &p, const QRectF &r) {
        paper(p, r, QColor(0xE8, 0xEE, 0xF6), 3);
    });
    save(folder, "home.png", 64, 64, [](QPainter &p, const QRectF &r) {
        tile(p, r, blue);
        cross(p, QPointF(32, 32), 40, Qt::white);
    });
    save(folder, "icon_missa.png", 64, 64, [](QPainter &p, const QRectF &r) {
        tile(p, r, wine);
        p.setPen(QPen(gold, 2));
        p.setBrush(QColor(0xF7, 0xE7, 0xB5));
        // A 64-pixel version of DailyMissaButton.png: disc, cross and a short stand in the same
        // colours.
        p.drawEllipse(QPointF(32, 28), 15, 15);
        cross(p, QPointF(32, 28), 18, wine);
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.drawRect(QRectF(29, 43, 6, 10));
        p.drawRoundedRect(QRectF(22, 51, 20, 5), 2, 2);
    });
    save(folder, "screen.png", 128, 100, [](QPainter &p, const QRectF &) {
        p.setPen(QPen(grey.darker(150), 3));
        p.setBrush(QColor(0x30, 0x30, 0x30));
        p.drawRoundedRect(QRectF(4, 4, 120, 76), 6, 6);
        QLinearGradient g(0, 10, 0, 74);
        g.setColorAt(0, blue.lighter(150));
        g.setColorAt(1, blue);
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(10, 10, 108, 64));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawRoundedRect(QRectF(74, 48, 40, 22), 3, 3);
        p.setBrush(grey);
        p.drawRect(QRectF(56, 80, 16, 10));
        p.drawRoundedRect(QRectF(36, 88, 56, 8), 3, 3);
    });
    return 0;
}
