#ifndef NZBARCODE_H
#define NZBARCODE_H

// 1D barcode encoders. A checker validates the text of one symbology and maps it to symbol
// values (check characters, start and stop included, the sequence ended by 255); a drawer writes
// the bars of those values into a bit row of 1000 dots (bit 7 of byte 0 is dot 0, a set bit is
// a bar). The barcode item shows what the printer will print, so the row has no quiet zone.
//
// Type codes index both tables:
//   0 UPC-A, 1 UPC-E, 2 EAN-13, 3 EAN-8, 4 Code 39, 5 Interleaved 2 of 5, 6 Codabar,
//   7 Code 93, 8 Code 128, 9 Code 11, 10 MSI.
//
// Nothing here keeps state; every call works on its own buffers.

enum {
    NZBARCODE_TYPE_COUNT = 11, // valid type codes are 0 .. NZBARCODE_TYPE_COUNT - 1
    NZBARCODE_MAX_TEXT = 30,   // bytes of text the entry points accept
    NZBARCODE_ROW_DOTS = 1000, // dots of the bit row
    NZBARCODE_ROW_BYTES = 125,
    NZBARCODE_TEXT_BUFSIZE = 128,  // the text copy a checker may rewrite
    NZBARCODE_VALUE_BUFSIZE = 128, // the value sequence a checker fills
    NZBARCODE_VALUE_END = 255
};

// Checker: text copy (NZBARCODE_TEXT_BUFSIZE bytes, zero-filled past the text), value buffer
// (NZBARCODE_VALUE_BUFSIZE bytes), text length. Returns 0 on success, -1 when the text is refused
// or its values would not fit the buffer.
typedef int (*NZBarcodeCheckFunc)(unsigned char *text, unsigned char *values, int length);

// Drawer: start dot, value sequence, bit row (NZBARCODE_ROW_BYTES bytes), module width in dots.
// Returns the end dot, that is the symbol width when starting at 0; 0 on failure.
typedef int (*NZBarcodeDrawFunc)(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);

extern const NZBarcodeCheckFunc BarFunctbl[NZBARCODE_TYPE_COUNT];
extern const NZBarcodeDrawFunc PrnBarFunctbl[NZBARCODE_TYPE_COUNT];

// The symbol as a malloc'ed block of height rows of width RGB pixels (3 bytes each, no padding):
// 0,0,0 for a bar dot and 255,255,255 for a space dot. The caller frees it with free().
// Returns null (and leaves the outputs alone) for a type outside 0..10, a text of 0 or more than
// 30 bytes, a text the symbology refuses, a height below 1 or when memory runs out. The module
// width is clamped to 1..64 dots and the height to at most 16,384 rows; the wide width is not
// used (wide elements are three modules).
unsigned char *NZBarcodeUtils_GetBarcodeRGBData(int type, int moduleWidth, int wideWidth, int height, const char *text,
                                                int *width, int *outHeight);

// The width in dots the same call would give, or 0 on failure.
int NZBarcodeUtils_GetBarcodeWidthDots(int type, int moduleWidth, int wideWidth, const char *text);

// The same symbol as one bit row (NZBARCODE_ROW_BYTES bytes, cleared by the caller; bit 7 of byte
// 0 is dot 0, a set bit a bar), for a caller that draws the rows itself. Returns the width in
// dots, or 0 where NZBarcodeUtils_GetBarcodeRGBData returns null for its type, text and module.
int NZBarcodeUtils_GetBarcodeRow(int type, int moduleWidth, const char *text, unsigned char *row);

// Writes count elements (at most 8) of elementWidth dots each from the most significant bit of
// pattern: set for a 1, cleared for a 0. Never writes at or beyond dot 1000 and stops there.
// Returns the end dot.
int SetDot(unsigned char *row, int start, unsigned char pattern, int count, int elementWidth);

// Checkers reached by the type codes.
int GenUPCAChecksum(unsigned char *text, unsigned char *values, int length);
int GenUPCEChecksum(unsigned char *text, unsigned char *values, int length);
int GenEAN13Checksum(unsigned char *text, unsigned char *values, int length);
int GenCODE39Checksum(unsigned char *text, unsigned char *values, int length);
int GenI25Checksum(unsigned char *text, unsigned char *values, int length);
int GenCodeBarChecksum(unsigned char *text, unsigned char *values, int length);
int GenCODE93Checksum(unsigned char *text, unsigned char *values, int length);
int GenCode128Checksum(unsigned char *text, unsigned char *values, int length);
int GenCODE11Checksum(unsigned char *text, unsigned char *values, int length);
int GenMSIChecksum(unsigned char *text, unsigned char *values, int length);

// Drawers reached by the type codes.
int EAN13Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);
int UPCEBarcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);
int EAN8Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);
int CODE39Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);
int I25Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);
int CodeBarBarcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);
int CODE93Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);
int Code128Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);
int CODE11Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);
int MSIBarcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);

// Variants no type code reaches.
// EAN-13 (14 characters) or EAN-8 (9 characters) with a 2-digit add-on; draw with
// EAN13_2Barcode or EAN8_2Barcode.
int GenEAN13_2Checksum(unsigned char *text, unsigned char *values, int length);
// The same with a 5-digit add-on (17 or 12 characters); draw with EAN13_5Barcode or EAN8_5Barcode.
int GenEAN13_5Checksum(unsigned char *text, unsigned char *values, int length);
// UPC-A (11 data digits) with a 2- or 5-digit add-on; draw with EAN13_2Barcode or EAN13_5Barcode.
int GenUPCA_2Checksum(unsigned char *text, unsigned char *values, int length);
int GenUPCA_5Checksum(unsigned char *text, unsigned char *values, int length);
// UPC-E (six digits) with a 2- or 5-digit add-on; draw with UPCE_2Barcode or UPCE_5Barcode.
int GenUPCE_2Checksum(unsigned char *text, unsigned char *values, int length);
int GenUPCE_5Checksum(unsigned char *text, unsigned char *values, int length);
// Interleaved 2 of 5 with a modulo-10 check digit; draw with I25Barcode.
int GenI25CChecksum(unsigned char *text, unsigned char *values, int length);
// ITF-14 (13 digits, or 14 whose last is replaced by the check digit); draw with I25Barcode.
int GenIITF14Checksum(unsigned char *text, unsigned char *values, int length);
// Full-ASCII Code 39, without and with the modulo-43 check character; draw with CODE39Barcode.
int GenCODE39FullChecksum(unsigned char *text, unsigned char *values, int length);
int GenCODE39CFullChecksum(unsigned char *text, unsigned char *values, int length);
// 13 or more digits with a GTIN check digit, as Code 128; draw with Code128Barcode.
int GenCodeEAN14Checksum(unsigned char *text, unsigned char *values, int length);
// Code 128 with FNC1 after the start character; draw with Code128Barcode.
int GenCodeEAN128Checksum(unsigned char *text, unsigned char *values, int length);
// Code 128 with the code sets chosen in the text (bytes 144..153); draw with Code128Barcode.
int GenCode128MChecksum(unsigned char *text, unsigned char *values, int length);
// MSI of 1 to 18 digits with the modulo-10 check digit; draw with MSIBarcode.
int GenMSICChecksum(unsigned char *text, unsigned char *values, int length);

int EAN13_2Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);
int EAN13_5Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);
int EAN8_2Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);
int EAN8_5Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);
int UPCE_2Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);
int UPCE_5Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth);

#endif
