// The page widget with its view, scene and rulers: layout, ruler ranges, ticks and their bound,
// sideways labels, scene rectangle, and a clean end with no late ruler update.

#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsscene.h"
#include "document/dspagegraphicsview.h"
#include "document/dspagerulerwidget.h"
#include "document/dspagewidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// A 48 x 30 mm label at 203 dpi and scale 1. The fields are written directly, so resize() follows
// each one to bring the page up to date before the next is set.
void setDefaults(DSPageGraphicsItem *page)
{
    page->widthMM = 48.0;
    page->resize();
    page->heightMM = 30.0;
    page->resize();
    page->widthDPI = 203;
    page->resize();
    page->heightDPI = 203;
    page->resize();
    page->setPageScale(1.0);
}

// The page gets its size after show(), and pending events then run, so callers measure a layout
// and ruler ranges that have settled.
std::unique_ptr<DSPageWidget> shownWidget(QSize size = QSize(700, 500))
{
    auto widget = std::make_unique<DSPageWidget>();
    widget->resize(size);
    widget->show();
    setDefaults(widget->pageItem);
    QApplication::processEvents();
    return widget;
}

// Millimetre value the ruler shows at pixel p.
double rulerValueAt(const DSPageRulerWidget *ruler, double p)
{
    const double length = ruler->orientation == DSPageRulerWidget::Horizontal ? ruler->width() : ruler->height();
    // Inverts the ruler's scale: startMM lies at pixel 0 and endMM at pixel length. With -1.25 to
    // 48.75 over 400 pixels, pixel 10 gives -1.25 + 0.125 * 10 = 0.
    return ruler->startMM + (ruler->endMM - ruler->startMM) / length * p;
}

// Eats every event it sees; counts them.
class EventSink : public QObject
{
public:
    int seen = 0;
    bool eventFilter(QObject *, QEvent *) override
    {
        ++seen;
        return true;
    }
};

} // namespace

TEST(PageWidget, BuildsItsPartsAndOwnsSceneAndPage)
{
    DSPageWidget widget;
    ASSERT_NE(widget.pageView, nullptr);
    ASSERT_NE(widget.pageScene, nullptr);
    ASSERT_NE(widget.pageItem, nullptr);
    EXPECT_EQ(widget.leftRuler->orientation, 1);
    EXPECT_EQ(widget.topRuler->orientation, 2);
    EXPECT_EQ(widget.pageView->scene(), widget.pageScene);
    EXPECT_EQ(widget.pageItem->scene(), widget.pageScene);
    // Without a QObject parent the scene is not deleted by Qt's child cleanup; the teardown test
    // below sees it destroyed along with the widget.
    EXPECT_EQ(widget.pageScene->parent(), nullptr);
    EXPECT_FALSE(widget.pageScene->multiSelectionEnabled);
    EXPECT_EQ(widget.pageView->viewRotation, 0.0);
    EXPECT_EQ(widget.leftRuler->startMM, widget.leftRuler->endMM); // blank until a range is set
}

TEST(PageWidget, ResizeLaysOutRulersAndView)
{
    DSPageWidget widget;
    QSignalSpy resized(&widget, &DSPageWidget::onPageWidgetResized);
    widget.resize(640, 480);
    widget.show();
    QApplication::processEvents();
    const int r = DSPageWidget::rulerWidth();
    ASSERT_GT(r, 0);
    // Resizing a hidden widget leaves the resize event pending until show(), so the one size
    // change is reported once.
    EXPECT_EQ(resized.count(), 1);
    // An r by r corner stays free at the top left. Rulers and view share that offset, so column x
    // of the view lies under column x of the top ruler, and rows match the left ruler likewise.
    EXPECT_EQ(widget.leftRuler->geometry(), QRect(0, r, r, 480 - r));
    EXPECT_EQ(widget.topRuler->geometry(), QRect(r, 0, 640 - r, r));
    EXPECT_EQ(widget.pageView->geometry(), QRect(r, r, 640 - r, 480 - r));
    EXPECT_DOUBLE_EQ(widget.topRuler->font().pointSizeF(), 7.5);
}

TEST(PageWidget, RulersShowTheLabelsMillimetres)
{
    auto widget = shownWidget();
    DSPageGraphicsItem *page = widget->pageItem;
    // Both corners go from page to scene to view pixels, and the ruler turns those back into
    // millimetres. mapFromScene() rounds to whole pixels, so the tolerance of 1e-9 needs ruler
    // ranges built from the same rounded pixels.
    const QPoint c0 = widget->pageView->mapFromScene(page->mapToScene(QPointF(0, 0)));
    const QPoint c1 = widget->pageView->mapFromScene(page->mapToScene(QPointF(page->widthPixel, page->heightPixel)));
    EXPECT_NEAR(rulerValueAt(widget->topRuler, c0.x()), 0, 1e-9);
    EXPECT_NEAR(rulerValueAt(widget->topRuler, c1.x()), 48, 1e-9);
    EXPECT_NEAR(rulerValueAt(widget->leftRuler, c0.y()), 0, 1e-9);
    EXPECT_NEAR(rulerValueAt(widget->leftRuler, c1.y()), 30, 1e-9);

    // The scene is the page's area; the page turns about its centre.
    EXPECT_EQ(widget->pageScene->sceneRect(), QRectF(0, 0, page->widthPixel, page->heightPixel));
    EXPECT_EQ(page->transformOriginPoint(), QPointF(page->widthPixel / 2, page->heightPixel / 2));

    // Zooming follows at the next resize of the page.
    page->setPageScale(2.0);
    QApplication::processEvents();
    const QPoint z0 = widget->pageView->mapFromScene(page->mapToScene(QPointF(0, 0)));
    const QPoint z1 = widget->pageView->mapFromScene(page->mapToScene(QPointF(page->widthPixel, page->heightPixel)));
    EXPECT_NEAR(rulerValueAt(widget->topRuler, z0.x()), 0, 1e-9);
    EXPECT_NEAR(rulerValueAt(widget->topRuler, z1.x()), 48, 1e-9);
}

// The label's width lies along the top ruler only when page and view rotation add up to an exact
// multiple of 180, as 90 + 90 does. Any other sum counts as sideways, even 359.9, and the top
// ruler then spans the 30 mm height.
TEST(PageWidget, SidewaysLabelsSwapTheRulers)
{
    struct Row {
        double rotation;
        double viewRotation;
        bool sideways;
    };
    const Row rows[] = {
        {0, 0, false}, {90, 0, true},    {180, 0, false},  {-180, 0, false}, {270, 0, true},   {-90, 0, true},
        {45, 0, true}, {359.9, 0, true}, {179.5, 0, true}, {90, 90, false},  {0, -180, false}, {540, 0, false},
    };
    auto widget = shownWidget();
    DSPageGraphicsItem *page = widget->pageItem;
    for (const Row &row : rows) {
        page->setRotation(row.rotation);
        widget->pageView->viewRotation = row.viewRotation;
        widget->resetRuler();
        const QPoint c0 = widget->pageView->mapFromScene(page->mapToScene(QPointF(0, 0)));
        const QPoint c1 =
            widget->pageView->mapFromScene(page->mapToScene(QPointF(page->widthPixel, page->heightPixel)));
        if (c0.x() == c1.x() || c0.y() == c1.y())
            continue; // rulers keep their previous range then
        // At 180 degrees the page's origin lands at the lower right, so the corners are sorted by
        // pixel and only the spans are compared.
        const double left = std::min(c0.x(), c1.x());
        const double right = std::max(c0.x(), c1.x());
        const double horizontal = rulerValueAt(widget->topRuler, right) - rulerValueAt(widget->topRuler, left);
        EXPECT_NEAR(horizontal, row.sideways ? 30 : 48, 1e-9) << row.rotation << " + " << row.viewRotation;
        const double top = std::min(c0.y(), c1.y());
        const double bottom = std::max(c0.y(), c1.y());
        const double vertical = rulerValueAt(widget->leftRuler, bottom) - rulerValueAt(widget->leftRuler, top);
        EXPECT_NEAR(vertical, row.sideways ? 48 : 30, 1e-9) << row.rotation << " + " << row.viewRotation;
    }
}

TEST(PageWidget, ViewPaintsResetTheRulers)
{
    auto widget = shownWidget();
    // A range that is not the label's own: if it survives the repaint, the paint did not reach the
    // rulers.
    widget->topRuler->startMM = 1234;
    widget->topRuler->endMM = 1235;
    widget->pageView->viewport()->repaint();
    EXPECT_NE(widget->topRuler->startMM, 1234);
}

TEST(PageWidget, EndsWithoutAskingTheDeletedPageForRulers)
{
    auto widget = shownWidget();
    QWidget *viewport = widget->pageView->viewport();
    // Keep the widget's filter first in line and let the sink swallow what it passes on, so
    // that the probe paint event below never reaches the view itself.
    EventSink sink;
    viewport->removeEventFilter(widget.get());
    viewport->installEventFilter(&sink);
    // Qt asks the most recently installed filter first, so the widget's filter goes back in after
    // the sink.
    viewport->installEventFilter(widget.get());

    DSPageRulerWidget *ruler = widget->topRuler;
    bool probed = false;
    double startAfterProbe = 0;
    // destroyed() comes from the QObject base destructor, after the scene's own destructor has
    // deleted its items. The page is gone by then, while the ruler and viewport must still be
    // alive to take the probe.
    QObject::connect(widget->pageScene, &QObject::destroyed, [&] {
        ruler->startMM = 4321;
        QPaintEvent paint(QRect(0, 0, 1, 1));
        QApplication::sendEvent(viewport, &paint);
        startAfterProbe = ruler->startMM;
        probed = true;
    });
    widget.reset();
    EXPECT_TRUE(probed);
    EXPECT_EQ(startAfterProbe, 4321); // no ruler reset once the page is gone
    EXPECT_GE(sink.seen, 1);
}

TEST(PageRuler, TickMMAtomaticMapsTwoPixelsToTwoValues)
{
    DSPageRulerWidget top(DSPageRulerWidget::Horizontal);
    top.resize(400, 30);
    // Arguments are pixel, value, pixel, value. 48 mm over 394 - 10 pixels is 0.125 mm per pixel,
    // and stepping back 10 pixels from 0 mm puts the start at -1.25.
    top.setTickMMAtomatic(10, 0, 394, 48); // 0.125 mm per pixel
    EXPECT_DOUBLE_EQ(top.startMM, -1.25);
    EXPECT_DOUBLE_EQ(top.endMM, -1.25 + 0.125 * 400);

    top.setTickMMAtomatic(50, 0, 50, 10); // no pixel distance: unchanged
    EXPECT_DOUBLE_EQ(top.startMM, -1.25);

    DSPageRulerWidget left(DSPageRulerWidget::Vertical);
    left.resize(30, 200);
    // 30 mm over 200 pixels is 0.15 mm per pixel, so the start is 20 * 0.15 = 3 mm before zero.
    left.setTickMMAtomatic(20, 0, 220, 30);
    EXPECT_DOUBLE_EQ(left.startMM, -3);
    EXPECT_DOUBLE_EQ(left.endMM, 27);

    DSPageRulerWidget none(3);
    none.resize(100, 100);
    none.setTickMMAtomatic(0, 0, 10, 10);
    EXPECT_EQ(none.startMM, 0.0);
    EXPECT_EQ(none.endMM, 0.0);
}

TEST(PageRuler, TicksRunFromTheWholeMillimetreTowardZero)
{
    // The start of -1.25 is cut toward zero to -1, which lies 0.25 mm into the range, at 8 pixels
    // per millimetre on pixel 2.
    QVector<DSPageRulerTick> ticks = DSPageRulerWidget::computeTicks(-1.25, 48.75, 400);
    ASSERT_EQ(ticks.size(), 50); // -1 .. 48
    EXPECT_EQ(ticks.first().mm, -1);
    EXPECT_DOUBLE_EQ(ticks.first().pos, 0.25 * 8);
    EXPECT_EQ(ticks.last().mm, 48);
    QVector<qint64> majors;
    for (const DSPageRulerTick &t : ticks) {
        if (t.major)
            majors.append(t.mm);
    }
    EXPECT_EQ(majors, QVector<qint64>({0, 10, 20, 30, 40}));

    ticks = DSPageRulerWidget::computeTicks(-13.7, 5, 100);
    EXPECT_EQ(ticks.first().mm, -13);
    // From -13 the fourth tick is -10, so multiples of ten below zero are major too.
    EXPECT_TRUE(ticks[3].major);
    EXPECT_EQ(ticks[3].mm, -10);
}

TEST(PageRuler, TickCountIsBounded)
{
    struct Row {
        double start;
        double end;
        double step;
    };
    const Row rows[] = {
        {0, 20000, 1},
        {0, 20001, 10},
        {0, 1e9, 1e5},
        {-1e14, 1e14, 1e10},
    };
    for (const Row &row : rows) {
        // In these rows the step is the smallest power of ten that splits the range into at most
        // 20000 steps: 20001 mm just exceeds that at step 1 and moves to 10, giving about 2000
        // ticks.
        EXPECT_EQ(DSPageRulerWidget::tickStepMM(row.start, row.end), row.step) << row.end;
        const QVector<DSPageRulerTick> ticks = DSPageRulerWidget::computeTicks(row.start, row.end, 1000);
        EXPECT_LE(ticks.size(), DSPageRulerWidget::kMaxTicks + 1) << row.end;
        // Each coarser step divides the count by ten, so a count far below the limit would mean
        // too large a step.
        EXPECT_GT(ticks.size(), DSPageRulerWidget::kMaxTicks / 20) << row.end;
    }
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(DSPageRulerWidget::computeTicks(0, inf, 1000).isEmpty());
    EXPECT_TRUE(DSPageRulerWidget::computeTicks(std::nan(""), 5, 1000).isEmpty());
    // Both ends are finite here, but whole millimetres of that size do not fit the qint64 of a
    // tick.
    EXPECT_TRUE(DSPageRulerWidget::computeTicks(-1e300, 1e300, 1000).isEmpty());
    EXPECT_TRUE(DSPageRulerWidget::computeTicks(5, 5, 1000).isEmpty());
}

TEST(PageRuler, DrawsTicksLabelsAndTheMarker)
{
    DSPageRulerWidget top(DSPageRulerWidget::Horizontal);
    top.resize(400, 30);
    top.setTickMMAtomatic(10, 0, 394, 48); // 8 pixels per millimetre, 0 mm at pixel 10
    QImage image = top.grab().toImage();
    auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 100; };
    EXPECT_TRUE(dark(10, 2)); // long tick at 0 mm across the ruler
    EXPECT_TRUE(dark(10, 28));
    EXPECT_TRUE(dark(18, 27)); // short tick at 1 mm over the bottom quarter
    EXPECT_FALSE(dark(18, 5));
    // Column 54 is 5.5 mm, between the ticks at pixels 50 and 58, so no tick can darken it.
    EXPECT_FALSE(dark(54, 5)); // no marker before one is set

    top.markerMM = 5.5;
    image = top.grab().toImage();
    EXPECT_TRUE(dark(54, 5)); // trunc((5.5 + 1.25) * 8)

    // A huge range with a tiny zoom still paints (with a coarser step).
    top.setTickMMAtomatic(0, 0, 1, 1e12);
    // One pixel stands for 1e12 mm, so the 400 pixels span 4e14 mm, far too many for a tick at
    // each millimetre.
    EXPECT_FALSE(top.grab().toImage().isNull());
}
