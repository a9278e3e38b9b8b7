// icongen <output folder> <name>...: draws each named icon as <name>.png. The pictures are
// simple line drawings in the grey and blue of the desktop icon theme the other icons come from.

#include <QColor>
#include <QLineF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

// The dark grey draws outlines, guides and solid shapes; the two blues are used together for bars,
// the darker one as outline and the lighter one as fill.
const QColor kInk(0x2e, 0x34, 0x36);
const QColor kAccent(0x34, 0x65, 0xa4);
const QColor kAccentFill(0x72, 0x9f, 0xcf);

using Drawer = std::function<void(QPainter &)>;

// Sets pen and brush on the shared painter and leaves them set, so a drawer that strokes something
// of its own after a bar has to choose its pen again. The outline is centred on the edge of r and
// reaches 0.75 beyond it on each side.
void bar(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kAccent, 1.5));
    p.setBrush(kAccentFill);
    p.drawRect(r);
}

// The square caps lengthen the line by half its width at both ends: from y = 5 to y = 43 it covers
// 3.5 to 44.5.
void guide(QPainter &p, QPointF a, QPointF b)
{
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(a, b);
}

void arrow(QPainter &p, QPointF from, QPointF to)
{
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // d is the direction as a unit vector. The lower bound of 1.0 keeps the division defined when
    // both points coincide; the head then shrinks to a point.
    const QPointF d = (to - from) / std::max(1.0, QLineF(from, to).length());
    // n is d turned by a quarter, so the two head strokes run 7 back and 5 to either side. From
    // (24, 24) to (40, 24), d is (1, 0) and n is (0, 1), and the strokes end at (33, 29) and (33,
    // 19).
    const QPointF n(-d.y(), d.x());
    p.drawLine(to, to - d * 7 + n * 5);
    p.drawLine(to, to - d * 7 - n * 5);
}

// A white square centred on (24, 24). It has to be drawn first, because its fill covers whatever
// lies below it.
void page(QPainter &p)
{
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 5, 38, 38));
}

// The keys are both the names accepted on the command line and the base names of the files. Each
// drawer works in plain pixel coordinates, so it must suit the image size that main picks for its
// name.
const std::map<std::string, Drawer> &drawers()
{
    // Built on the first call and shared afterwards. main compares iterators from two separate
    // calls, which is valid only because both return this same map.
    static const std::map<std::string, Drawer> table = {
        {"view_zoomtowidth",
         [](QPainter &p) {
             page(p);
             arrow(p, {24, 24}, {40, 24});
             arrow(p, {24, 24}, {8, 24});
         }},
        {"view_zoomtoheight",
         [](QPainter &p) {
             page(p);
             arrow(p, {24, 24}, {24, 40});
             arrow(p, {24, 24}, {24, 8});
         }},
        {"create_barcode",
         [](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kInk);
             const double widths[] = {2, 1, 3, 1, 2, 4, 1, 2, 1, 3, 2, 1, 3};
             double x = 6;
             for (int i = 0; i < 13; ++i) {
                 // Even entries are bars and odd ones are gaps. The first bar covers x = 6 to 9, x
                 // moves to 9.5, the gap entry moves it to 11.5, and the next bar starts there.
                 // Without a pen the bars keep exactly these widths.
                 if (i % 2 == 0)
                     p.drawRect(QRectF(x, 8, widths[i] * 1.5, 32));
                 x += widths[i] * 1.5 + 0.5;
             }
         }},
        {"create_qrcode",
         [](QPainter &p) {
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(kInk, 3));
             for (QPointF corner : {QPointF(6, 6), QPointF(30, 6), QPointF(6, 30)}) {
                 // The inset of 1.5 is half the pen width, so the outer edge of the frame starts
                 // exactly at the corner: for (6, 6) it spans 6 to 18. The filled square inside,
                 // 10.5 to 13.5, leaves a ring of 1.5 clear.
                 p.drawRect(QRectF(corner + QPointF(1.5, 1.5), QSizeF(9, 9)));
                 p.fillRect(QRectF(corner + QPointF(4.5, 4.5), QSizeF(3, 3)), kInk);
             }
             // Top-left corners of 3 by 3 squares. All coordinates are multiples of 3, so the
             // squares sit on one grid and cannot partly overlap each other.
             const int modules[][2] = {{30, 30}, {36, 30}, {33, 36}, {39, 39}, {30, 39},
                                       {21, 9},  {21, 21}, {9, 21},  {27, 24}};
             for (const auto &m : modules)
                 p.fillRect(QRectF(m[0], m[1], 3, 3), kInk);
         }},
        {"create_rectangle", [](QPainter &p) { p.fillRect(QRectF(7, 12, 34, 24), kInk); }},
        {"create_line",
         [](QPainter &p) {
             p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(8, 40), QPointF(40, 8));
         }},
        {"create_box",
         [](QPainter &p) {
             p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
             p.drawRect(QRectF(9, 14, 30, 20));
         }},
        {"align_left",
         [](QPainter &p) {
             // Both bars start at x = 9. The guide at x = 7 covers 5.5 to 8.5 and is drawn last,
             // so it lies over the edge of the bar outlines.
             bar(p, {9, 10, 28, 10});
             bar(p, {9, 28, 18, 10});
             guide(p, {7, 5}, {7, 43});
         }},
        {"align_hcenter",
         [](QPainter &p) {
             // Both bars share the middle x = 24: 10 + 28 / 2 and 15 + 18 / 2. A changed width
             // needs a changed start.
             bar(p, {10, 10, 28, 10});
             bar(p, {15, 28, 18, 10});
             guide(p, {24, 5}, {24, 43});
         }},
        {"align_right",
         [](QPainter &p) {
             // Here the right edges have to agree: 11 + 28 and 21 + 18 are both 39.
             bar(p, {11, 10, 28, 10});
             bar(p, {21, 28, 18, 10});
             guide(p, {41, 5}, {41, 43});
         }},
        {"align_top",
         [](QPainter &p) {
             bar(p, {10, 9, 10, 28});
             bar(p, {28, 9, 10, 18});
             guide(p, {5, 7}, {43, 7});
         }},
        {"align_vcenter",
         [](QPainter &p) {
             bar(p, {10, 10, 10, 28});
             bar(p, {28, 15, 10, 18});
             guide(p, {5, 24}, {43, 24});
         }},
        {"align_bottom",
         [](QPainter &p) {
             bar(p, {10, 11, 10, 28});
             bar(p, {28, 21, 10, 18});
             guide(p, {5, 41}, {43, 41});
         }},
        {"layout_hcenter",
         [](QPainter &p) {
             page(p);
             bar(p, {16, 14, 16, 20});
             p.setPen(QPen(kInk, 1.5, Qt::DashLine));
             p.drawLine(QPointF(24, 7), QPointF(24, 41));
         }},
        {"layout_vcenter",
         [](QPainter &p) {
             page(p);
             bar(p, {14, 16, 20, 16});
             p.setPen(QPen(kInk, 1.5, Qt::DashLine));
             p.drawLine(QPointF(7, 24), QPointF(41, 24));
         }},
        {"distribute_hspacing",
         [](QPainter &p) {
             bar(p, {5, 12, 8, 24});
             bar(p, {20, 12, 8, 24});
             bar(p, {35, 12, 8, 24});
             // The gap between the bars runs from 13 to 20. With its caps this line covers 12.5 to
             // 20.5 and so touches both neighbours.
             guide(p, {14, 42}, {19, 42});
             guide(p, {29, 42}, {34, 42});
         }},
        {"distribute_vspacing",
         [](QPainter &p) {
             bar(p, {12, 5, 24, 8});
             bar(p, {12, 20, 24, 8});
             bar(p, {12, 35, 24, 8});
             guide(p, {42, 14}, {42, 19});
             guide(p, {42, 29}, {42, 34});
         }},
        // The hot spot is the top-left pixel: an arrow head there, a small pen below it.
        {"cursor_drawitem",
         [](QPainter &p) {
             QPainterPath head;
             head.moveTo(0, 0);
             head.lineTo(0, 14);
             head.lineTo(4, 10);
             head.lineTo(8, 17);
             head.lineTo(11, 15);
             head.lineTo(7, 9);
             head.lineTo(12, 9);
             head.closeSubpath();
             // A white edge around a black fill keeps the shape visible on dark and on light
             // backgrounds.
             p.setPen(QPen(Qt::white, 1));
             p.setBrush(Qt::black);
             p.drawPath(head);
             p.setPen(QPen(kAccent, 2));
             // The two strokes cross at (20, 20) and form a plus, clear of the arrow head.
             p.drawLine(QPointF(20, 14), QPointF(20, 26));
             p.drawLine(QPointF(14, 20), QPointF(26, 20));
         }},
    };
    return table;
}

} // namespace

// Icons are handled in the order given, and the first failure ends the run with 1, leaving the
// files already written in place. Missing arguments give 2.
int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: icongen <output folder> <name>...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const auto found = drawers().find(argv[i]);
        if (found == drawers().end()) {
            std::fprintf(stderr, "icongen: no drawing for %s\n", argv[i]);
            return 1;
        }
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        const int side = std::string(argv[i]).rfind("cursor_", 0) == 0 ? 32 : 48;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it must be cleared before drawing.
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            found->second(painter);
        }
        // The name was found in the table, so it is plain ASCII; the folder may hold any
        // characters of the local encoding.
        const QString path =
            QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') + QLatin1String(argv[i]) + QLatin1String(".png");
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
