#ifndef DSCONTENTTEXTOPTIONS_H
#define DSCONTENTTEXTOPTIONS_H

// Option values shared by the text interface and the three text renderers. They are plain
// copyable values so that a table cell, a barcode's human-readable line and a text item can each
// keep their own copy.

#include <QString>

struct DSContentTextFontOptions {
    QString fontName;  // family; only the Qt-font renderer reads it (empty: Qt's default family)
    int fontSize = 24; // pixel size of the glyph cell, in printer dots
};

struct DSContentTextDrawOptions {
    int sizeWidth = 0;  // least image width in dots
    int sizeHeight = 0; // least image height in dots
    int paddingLeft = 0;
    int paddingTop = 0;
    int paddingRight = 0;
    int paddingBottom = 0;
    int charSpacing = 0; // after every character but the last of a line, before scaling
    int lineSpacing = 0; // between lines, before scaling
    int scaleWidth = 1;
    int scaleHeight = 1;
    int textAlignment = 0; // DSContentTextAlignment codes
    bool bold = false;
    bool inverse = false;
    int underline = 0;     // thickness in dots before scaling (Qt fonts: only tested for non-zero)
    int deleteline = 0;    // strike-out setting: kept with the options, not drawn
    int lineWrapMode = 0;  // 0 no wrapping; anything else wraps at lineWrapWidth
    int lineWrapWidth = 0; // dots
};

// One rendered character and its cell in a text image.
struct DSContentPosTextPair {
    int x = 0;       // left edge of the cell
    int y = 0;       // top edge of the character's line
    QString text;    // one UTF-16 code unit
    int width = -1;  // drawn cell width (TrueType renderer), -1 from the bitmap renderer
    int height = -1; // drawn cell height (TrueType renderer), -1 from the bitmap renderer
};

// The program's own alignment code, not Qt's: the low four bits place each line, the high four
// bits place the block of lines.
namespace DSContentTextAlignment {
enum : int {
    Left = 0x01,
    Right = 0x02,
    HCenter = 0x04,
    Justify = 0x08, // characters spread over the width between the paddings
    HorizontalMask = 0x0F,
    Top = 0x10,
    Bottom = 0x20,
    VCenter = 0x40,
    Distributed = 0x80, // first line at the top, last at the bottom, the rest evenly between
    VerticalMask = 0xF0,
};
}

#endif
