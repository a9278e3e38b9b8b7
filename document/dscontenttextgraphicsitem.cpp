#include "document/dscontenttextgraphicsitem.h"

#include "document/dscaps.h"
#include "document/dsgeometryutils.h"
#include "document/dsrendereditemutils.h"

#include <QPainter>

#include <cmath>

namespace {

// A new scale from a drag: the item's limits (as whole numbers) first, then the renderers' own
// range, so that a misconfigured limit can never store a scale the renderers would not draw.
int limitedScale(double scale, double minimum, double maximum)
{
    const double lo = std::trunc(minimum);
    const double hi = std::trunc(maximum);
    if (scale < lo)
        scale = lo;
    if (scale > hi)
        scale = hi;
    return int(DSCaps::clamp(scale, double(DSCaps::kMinScale), double(DSCaps::kMaxScale)));
}

} // namespace

DSContentTextGraphicsItem::DSContentTextGraphicsItem(QGraphicsItem *parent)
{
    itemType = ItemTypeText;
    setParentItem(parent);
}

DSContentTextGraphicsItem::~DSContentTextGraphicsItem() = default;

QImage DSContentTextGraphicsItem::contentToImage()
{
    return textImage;
}

QImage DSContentTextGraphicsItem::itemToImage()
{
    // The text's own image on a transparent ground; the rectangle item's fill colour is not
    // part of a text.
    return DSContentBaseRectGraphicsItem::itemToImage();
}

void DSContentTextGraphicsItem::updateItem()
{
    // Renderings asked for while updates were off were put off until now.
    if (textImageOutdated)
        onTextImageChanged();
    else
        resizeMMByContent();
}

void DSContentTextGraphicsItem::resizeMMByContent()
{
    DSRenderedItemUtils_FitContentToImage(this, textImage);
}

void DSContentTextGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    DSRenderedItemUtils_PaintContentImage(painter, *this, textImage);
}

void DSContentTextGraphicsItem::onTranslatedTextChanged()
{
    onTextImageChanged();
}

void DSContentTextGraphicsItem::onTextImageChanged()
{
    // An item being built or read gets its font, options, variables and text one by one; each
    // would render the text again. It renders once, when its updates are switched on.
    if (!itemUpdateEnabled) {
        textImageOutdated = true;
        return;
    }
    textImageOutdated = false;
    const DSContentTextFontOptions font = fontOptions;
    const DSContentTextDrawOptions draw = drawOptions;
    textImage = getTextImage(translatedText(), font, draw);
    // An empty text would leave nothing to see, select or grab on the label.
    if (textImage.isNull())
        textImage = getTextImage(QStringLiteral("??"), font, draw);
    resizeMMByContent();
}

void DSContentTextGraphicsItem::onItemSizeMMChanged()
{
    DSContentRectGraphicsItem::onItemSizeMMChanged();
    const int wrapWidth = DSGeometryUtils_TruncToInt(std::round(itemSizeMM.width() / 25.4 * itemDPI.x));
    const bool rewrapped = drawOptions.lineWrapMode != 0 && wrapWidth != drawOptions.lineWrapWidth;
    drawOptions.lineWrapWidth = wrapWidth;
    // Only the wrap width can change the rendering here, and without wrapping it changes nothing:
    // the text is then refitted without rendering it again.
    if (rewrapped || textImageOutdated)
        onTextImageChanged();
    else
        resizeMMByContent();
}

void DSContentTextGraphicsItem::onItemDPIChanged()
{
    DSContentRectGraphicsItem::onItemDPIChanged();
    resizeMMByContent();
}

void DSContentTextGraphicsItem::onItemControllerReleased(DSContentControllerPointID id)
{
    // The text prints only in right angles.
    DSRenderedItemUtils_SnapToQuarterTurnOnRelease(this, id);
}

void DSContentTextGraphicsItem::onNewItemGeometryByItemController(QPointF pos, QSizeF size,
                                                                  DSContentControllerPointID id)
{
    switch (itemControllerMode) {
    case ControllerModeResize:
        DSContentRectGraphicsItem::onNewItemGeometryByItemController(pos, size, id);
        break;
    case ControllerModeScale:
        changeScaleOnNewItemGeometryByItemController(size, id);
        break;
    case ControllerModeFontSize:
        changeFontSizeOnNewItemGeometryByItemController(pos, size, id);
        break;
    case ControllerModeFree:
        setItemPosPixel(pos);
        setItemSizePixel(size);
        break;
    default:
        break;
    }
}

void DSContentTextGraphicsItem::changeScaleOnNewItemGeometryByItemController(QSizeF size, DSContentControllerPointID id)
{
    const DSContentTextDrawOptions &o = drawOptions;
    if (o.scaleWidth < 1 || o.scaleHeight < 1)
        return;
    const qint64 pl = o.paddingLeft;
    const qint64 pt = o.paddingTop;
    const qint64 pr = o.paddingRight;
    const qint64 pb = o.paddingBottom;
    // The unscaled text block, recovered from the current rendering.
    const qint64 u = (textImage.width() - pl - pr) / o.scaleWidth;
    const qint64 v = (textImage.height() - pt - pb) / o.scaleHeight;
    if (u < 1 || v < 1)
        return;
    const double sx = itemScale.x;
    const double sy = itemScale.y;
    if (!(sx > 0) || !(sy > 0))
        return;
    const double wantW = std::round((size.width() - pl - pr) / sx / double(u));
    const double wantH = std::round((size.height() - pt - pb) / sy / double(v));
    if (!std::isfinite(wantW) || !std::isfinite(wantH))
        return;
    const int a = limitedScale(wantW, scaleWidthMin, scaleWidthMax);
    const int b = limitedScale(wantH, scaleHeightMin, scaleHeightMax);
    if (a == o.scaleWidth && b == o.scaleHeight)
        return;

    const double newW = double(a * u + pl + pr);
    const double newH = double(b * v + pt + pb);
    DSRenderedItemUtils_KeepOppositeEdges(this, newW * sx - itemSizePixel.width(), newH * sy - itemSizePixel.height(),
                                          id);
    drawOptions.scaleWidth = a;
    drawOptions.scaleHeight = b;
    onTextImageChanged();
    setItemSizeMM(contentSizeMM);
}

bool DSContentTextGraphicsItem::pickFontSize(long long dragged, long long current, int *best, int *W, int *H) const
{
    const int fontSize = fontOptions.fontSize;
    *best = fontSize;
    if (dragged == current)
        return false;
    const double sy = itemScale.y;
    const QString translated = translatedText();
    DSContentTextFontOptions candidate = fontOptions;
    // A size is taken once the dragged height has passed its rendered height; the walk stops at
    // the first size it has not passed.
    const auto measure = [&](int f) {
        candidate.fontSize = f;
        return getTextSize(translated, candidate, drawOptions);
    };
    if (dragged > current) {
        for (int i = 0; i < fontSizeList.size(); ++i) {
            const int f = fontSizeList.at(i);
            if (f <= *best)
                continue;
            const QSize s = measure(f);
            if (!(double(dragged) > s.height() * sy))
                break;
            *best = f;
            *W = s.width();
            *H = s.height();
        }
    } else {
        for (int i = fontSizeList.size() - 1; i >= 0; --i) {
            const int f = fontSizeList.at(i);
            if (f >= *best)
                continue;
            const QSize s = measure(f);
            if (!(s.height() * sy > double(dragged)))
                break;
            *best = f;
            *W = s.width();
            *H = s.height();
        }
    }
    return *best != fontSize;
}

void DSContentTextGraphicsItem::changeFontSizeOnNewItemGeometryByItemController(QPointF, QSizeF size,
                                                                                DSContentControllerPointID id)
{
    if (!std::isfinite(size.height()) || !std::isfinite(itemSizePixel.height()))
        return;
    int best = 0;
    int W = 0;
    int H = 0;
    if (!pickFontSize(std::llround(size.height()), std::llround(itemSizePixel.height()), &best, &W, &H))
        return;
    DSRenderedItemUtils_KeepOppositeEdges(this, W * itemScale.x - itemSizePixel.width(),
                                          H * itemScale.y - itemSizePixel.height(), id);
    fontOptions.fontSize = best;
    onTextImageChanged();
    setItemSizeMM(contentSizeMM);
}

void DSContentTextGraphicsItem::onNewContentGeometryByContentController(QPointF, QSizeF size,
                                                                        DSContentControllerPointID)
{
    if (!std::isfinite(size.height()) || !std::isfinite(contentSizePixel.height()))
        return;
    int best = 0;
    int W = 0;
    int H = 0;
    if (!pickFontSize(std::llround(size.height()), std::llround(contentSizePixel.height()), &best, &W, &H))
        return;
    fontOptions.fontSize = best;
    onTextImageChanged();
}
