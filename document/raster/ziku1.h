#ifndef ZIKU1_H
#define ZIKU1_H

// Character lookup of the built-in bitmap fonts (16, 20, 24, 28 and 32 dots): a UTF-16 code
// unit goes through the Unicode-to-GBK table to a half-width glyph (single-byte codes 0x20 to
// 0x7F) or a full-width glyph ordered by GBK region.

struct ZIKUCharInfo {
    bool fullWidth = false; // cell is size wide (else size / 2)
    bool hasGlyph = false;  // the lookup reaches a glyph slot (which may still be blank)
    int index = -1;         // glyph index in the half- or full-width table
};

// Looks a code unit up for a font size, without drawing.
ZIKUCharInfo ziku_LookupChar(unsigned short ch, int size);

// Draws a code unit with its top-left cell corner at (x, y) and reports its cell: width size (full
// width) or size / 2 (half width) times scaleX, height size times scaleY, whether or not a glyph
// was drawn. Scales below 1 count as 1.
void ziku_drawCharToGrayImage(unsigned short ch, int size, bool bold, int scaleX, int scaleY, unsigned char ink,
                              unsigned char *buffer, int bytesPerLine, int imageHeight, int x, int y, int *cellWidth,
                              int *cellHeight);

// Counts the half-width and full-width code units of a text.
void ziku_GetStringCharCount(const unsigned short *text, int length, int *halfCount, int *fullCount);

bool ziku_IsAsciiChar(unsigned short ch);
bool ziku_IsKanjiChar(unsigned short ch);

#endif
