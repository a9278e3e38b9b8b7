#include "document/dscontentsheetcellrendercache.h"

namespace {

bool sameFontOptions(const DSContentTextFontOptions &a, const DSContentTextFontOptions &b)
{
    return a.fontSize == b.fontSize && a.fontName == b.fontName;
}

bool sameDrawOptions(const DSContentTextDrawOptions &a, const DSContentTextDrawOptions &b)
{
    return a.sizeWidth == b.sizeWidth && a.sizeHeight == b.sizeHeight && a.paddingLeft == b.paddingLeft
           && a.paddingTop == b.paddingTop && a.paddingRight == b.paddingRight
           && a.paddingBottom == b.paddingBottom && a.charSpacing == b.charSpacing
           && a.lineSpacing == b.lineSpacing && a.scaleWidth == b.scaleWidth && a.scaleHeight == b.scaleHeight
           && a.textAlignment == b.textAlignment && a.bold == b.bold && a.inverse == b.inverse
           && a.underline == b.underline && a.deleteline == b.deleteline && a.lineWrapMode == b.lineWrapMode
           && a.lineWrapWidth == b.lineWrapWidth;
}

} // namespace

QImage DSContentSheetCellRenderCache::render(int row, int column, Purpose purpose, const DSContentTextInterface &part,
                                             const QString &translatedText,
                                             const DSContentTextDrawOptions &drawOptions)
{
    const Slot key{row, column, purpose};
    auto it = entries.find(key);
    if (it != entries.end()) {
        const Entry &entry = it.value();
        if (entry.fontKind == part.fontKind && entry.text == translatedText
            && sameFontOptions(entry.fontOptions, part.fontOptions)
            && sameDrawOptions(entry.drawOptions, drawOptions))
            return entry.image;
        bytes -= entry.image.sizeInBytes();
        entries.erase(it);
    }

    const QImage image = part.getTextImage(translatedText, part.fontOptions, drawOptions);
    ++renders;
    const qint64 size = image.sizeInBytes();
    if (size > kBudgetBytes)
        return image;
    if (bytes + size > kBudgetBytes)
        clear();
    Entry entry;
    entry.fontKind = part.fontKind;
    entry.text = translatedText;
    entry.fontOptions = part.fontOptions;
    entry.drawOptions = drawOptions;
    entry.image = image;
    entries.insert(key, entry);
    bytes += size;
    return image;
}

void DSContentSheetCellRenderCache::prune(int rows, int columns)
{
    for (auto it = entries.begin(); it != entries.end();) {
        if (it.key().row >= rows || it.key().column >= columns) {
            bytes -= it.value().image.sizeInBytes();
            it = entries.erase(it);
        } else
            ++it;
    }
}

void DSContentSheetCellRenderCache::clear()
{
    entries.clear();
    bytes = 0;
}
