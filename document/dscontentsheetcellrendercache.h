#ifndef DSCONTENTSHEETCELLRENDERCACHE_H
#define DSCONTENTSHEETCELLRENDERCACHE_H

// The last rendering of each table cell, so that a table re-renders only the cells whose
// output can differ. Every sizing pass of a table renders each cell twice (once to measure,
// once into its box), and filling a table cell by cell would otherwise render every cell anew
// for each typed cell.
//
// An entry is reused only when everything the renderers read is equal: the font kind, the
// translated text (so new variable values, counters or the date render afresh), the font
// options and the draw options with the imposed box size. The renderers keep no state, so the
// reused image is the one a fresh rendering would give.
//
// Cells whose input is the same share one rendering and one measurement: a table of 65,536 cells
// with the same text renders it once, not once a cell.
//
// The entries hold at most kBudgetBytes of images: a table of a few hundred cells at a high
// resolution would otherwise keep hundreds of megabytes. Past the budget the cache starts over,
// and an image larger than the whole budget is not kept.

#include "document/dscontenttextinterface.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class DSContentSheetCellRenderCache
{
public:
    enum Purpose {
        Measure = 0, // the cell's own options, no imposed size
        Fit = 1      // sizeWidth and sizeHeight set to the cell's interior
    };

    // A cell's rendering as the table keeps it. The back ends draw cell texts as opaque black
    // ink on transparent dots; such a rendering is kept as one bit a dot (a 32nd of the image),
    // anything else as the image itself.
    struct Rendering {
        QSize size;     // of the image; 0 x 0 for a null one
        quint64 id = 0; // equal ids, equal images; 0 for a null image
        QImage image;   // the image, when it is not kept as ink
        QByteArray ink; // rows of (width + 7) / 8 bytes, the leftmost dot in the top bit
        bool anyInk = false;

        bool isNull() const { return size.isEmpty(); }
        // Whether drawing it over anything can change a dot.
        bool drawsAnything() const { return !image.isNull() || anyInk; }
        // The image the back end gave (QImage::Format_ARGB32_Premultiplied for ink).
        QImage toImage() const;
        // Whether it is kept as ink, so that drawInk can draw it.
        bool isInk() const { return image.isNull() && !isNull(); }
        // Draws ink kept as bits with its top left at `pos` onto `target`
        // (QImage::Format_ARGB32_Premultiplied), clipped to it and to the rendering's first
        // visible.width() x visible.height() dots: the dots QPainter::drawImage of that part of
        // toImage() gives in its default composition, since opaque ink replaces what lies below
        // and transparent dots leave it. Only dots with ink are written, so pages of a fresh
        // zeroed image that receive none are never touched. False, drawing nothing, when the
        // rendering is not ink or the target has another format.
        bool drawInk(QImage *target, const QPoint &pos, const QSize &visible) const;
        bool drawInk(QImage *target, const QPoint &pos) const { return drawInk(target, pos, size); }
    };

    // The image of `translatedText` through `part`'s back end with `drawOptions` (the part's
    // font kind and font options), from the entry of (row, column, purpose) when it matches.
    QImage render(int row, int column, Purpose purpose, const DSContentTextInterface &part,
                  const QString &translatedText, const DSContentTextDrawOptions &drawOptions);
    // The same for the Fit purpose, kept compactly: a large table's texts would otherwise hold
    // as many bytes as its whole image at printer resolution.
    Rendering renderFit(int row, int column, const DSContentTextInterface &part, const QString &translatedText,
                        const DSContentTextDrawOptions &drawOptions);
    // The size of the image for the Measure purpose, laid out by the back end without drawing
    // (counted as a rendering). Only the size is kept: sizing a table needs no dots.
    QSize measure(int row, int column, const DSContentTextInterface &part, const QString &translatedText,
                  const DSContentTextDrawOptions &drawOptions);

    // Drops the entries of cells outside rows x columns (after the grid lost lines).
    void prune(int rows, int columns);
    void clear();

    // Renderings and measurements made through the back ends since construction (entries reused
    // not counted).
    quint64 renderCount() const { return renders; }
    // Bytes of the images (or their ink) held.
    qint64 heldBytes() const { return bytes; }

    static constexpr qint64 kBudgetBytes = qint64(64) << 20;

private:
    enum Kept { SizeOnly, WholeImage, InkOrImage };

    struct Entry {
        int fontKind = 0;
        QString text;
        DSContentTextFontOptions fontOptions;
        DSContentTextDrawOptions drawOptions;
        Kept kept = SizeOnly;
        Rendering rendering; // image or ink as `kept` says; size always
        bool shared = false; // the rendering is one of `byInput`, whose bytes are counted there
        qint64 heldBytes() const { return shared ? 0 : rendering.image.sizeInBytes() + rendering.ink.size(); }
    };

    // What the back ends read, as the key of the renderings shared between cells.
    struct Input {
        int fontKind;
        QString text;
        DSContentTextFontOptions fontOptions;
        DSContentTextDrawOptions drawOptions;
        Kept kept;
        bool operator==(const Input &other) const;
        uint hash(uint seed) const;
        friend uint qHash(const Input &input, uint seed = 0) { return input.hash(seed); }
    };
    // The rendering (or measurement) of this input, made once for every cell that asks; *held
    // tells whether it is kept (false for one larger than the whole budget).
    Rendering sharedRendering(const Input &input, const DSContentTextInterface &part, bool *held);

    // The entry's cell and purpose. Its hash spreads the row over every bit: Qt's hash of a
    // 64-bit integer folds the halves together, which for small rows and columns left a table at
    // the grid-line limit with a few hundred buckets for its 132,098 entries.
    struct Slot {
        int row;
        int column;
        Purpose purpose;
        friend bool operator==(const Slot &a, const Slot &b)
        {
            return a.row == b.row && a.column == b.column && a.purpose == b.purpose;
        }
        friend uint qHash(const Slot &s, uint seed = 0)
        {
            const quint64 mixed = (quint64(quint32(s.row)) * 0x9E3779B97F4A7C15ull)
                                  ^ (quint64(quint32(s.column)) << 1 | quint64(s.purpose));
            return ::qHash(mixed ^ (mixed >> 32), seed);
        }
    };

    // The slot's entry when it was made from the same input, after dropping a stale one.
    const Entry *current(const Slot &key, const DSContentTextInterface &part, const QString &translatedText,
                         const DSContentTextDrawOptions &drawOptions);
    // Renders through the back end, keeping what `kept` says when it fits the budget.
    Rendering renderAndKeep(const Slot &key, Kept kept, const DSContentTextInterface &part,
                            const QString &translatedText, const DSContentTextDrawOptions &drawOptions);
    // Keeps the rendering as the slot's entry when it fits the budget.
    void keep(const Slot &key, Kept kept, const DSContentTextInterface &part, const QString &translatedText,
              const DSContentTextDrawOptions &drawOptions, const Rendering &rendering, bool shared);

    QHash<Slot, Entry> entries;
    QHash<Input, Rendering> byInput;
    quint64 renders = 0;
    quint64 lastId = 0;
    qint64 bytes = 0;
};

#endif
