// ESC/POS page mode: entering and leaving it, its area and direction, the position rules that
// place an object at the start, centre or end of the area, and the drawing functions that send a
// position and then the object.
#include "printerlibs/dsean13.h"
#include "printerlibs/plcommand_p.h"
#include "printerlibs/plconvertedtext_p.h"
#include "printerlibs/plimagesource_p.h"
#include "printerlibs/pllocaletext_p.h"
#include "printerlibs/printerlibs.h"

#include <functional>
#include <math.h>
#include <qrencode.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <zint.h>

namespace {

// Position requests besides plain coordinates.
const int kStart = -1;
// The three requests take -1 to -3 out of the range of coordinates. Other negative values, such as
// -4, are treated as plain coordinates.
const int kCentre = -2;
const int kEnd = -3;

// Positions and sizes travel in 16-bit fields: a measured size is kept within them, so that a
// long text or a large symbol can never wrap a computation.
const int64_t kMaxDots = 0xFFFF;

// Limits a size to 0..65535: -5 becomes 0 and 70000 becomes 65535. The argument is 64 bits wide so
// that products of scale and length arrive here unwrapped.
int ClampSize(int64_t size)
{
    return static_cast<int>(size < 0 ? 0 : size > kMaxDots ? kMaxDots : size);
}

// One axis of the rectangle rule: along is the area side that the object's size is limited by,
// across the side a turned direction measures against.
int AxisPosition(int request, int along, int across, int direction, int size)
{
    // The start is 0 for every direction and size, so neither is looked at.
    if (request == kStart)
        return 0;
    // A plain coordinate is returned untouched, even when the object would not fit in the area.
    if (request != kCentre && request != kEnd)
        return request;
    // An object longer than its side counts as exactly that side. With a side of 384, a size of
    // 500 becomes 384, and both centre and end give 0 when the direction is not turned.
    if (along < size)
        size = along;
    // Directions 0 and 2 measure along the object's own axis, 1 and 3 along the other one. In an
    // area of 384 by 600, centring a width of 100 gives (384 - 100) / 2 = 142 for direction 0 and
    // (600 - 100) / 2 = 250 for direction 1. An unknown direction hands the request back, so -2 or
    // -3 reaches the caller.
    int64_t side;
    if (direction == 0 || direction == 2)
        side = along;
    else if (direction == 1 || direction == 3)
        side = across;
    else
        return request;
    // For a turned direction this can be negative, because the size was limited by one side and is
    // subtracted from the other: along 600, across 384 and size 500 centre at -58. The callers'
    // p.y >= 0 tests leave such a value unshifted.
    return static_cast<int>(request == kCentre ? (side - size) / 2 : side - size);
}

// What zint needs to measure one barcode type: its symbology number and whether option_3 is set to
// 1 before encoding.
struct ZintModules {
    int symbology;
    bool option3;
};

// Encodes the text only to learn the symbol's width in modules; nothing is drawn. The text length
// is capped at 65535 bytes. Without memory for a symbol the width is 0.
int ZintWidth(const ZintModules &kind, const char *text)
{
    zint_symbol *symbol = ZBarcode_Create();
    if (!symbol)
        return 0;
    symbol->symbology = kind.symbology;
    if (kind.option3)
        symbol->option_3 = 1;
    // An encoding error leaves whatever width zint reports.
    ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(text), static_cast<int>(strnlen(text, kMaxDots)));
    // The width is copied out first because the symbol is gone after the delete.
    const int width = symbol->width;
    ZBarcode_Delete(symbol);
    return width;
}

// Module count of a GS k barcode type (both numberings), 0 for an unknown type.
int64_t BarcodeModules(int type, const char *text)
{
    // Types 0 to 8 and 65 to 73 name the same nine symbologies, so a type and the one 65 above it
    // share a case. A type added here must get the width the printer really draws, or centred and
    // end-aligned barcodes shift.
    switch (type) {
    case 0:
    case 65:
        return ZintWidth({BARCODE_UPCA, false}, text);
    case 1:
    case 66:
        return ZintWidth({BARCODE_UPCE, false}, text);
    case 2:
    case 67:
        // No text is needed, since an EAN-13 symbol is equally wide for all numbers.
        return EAN13_width();
    case 3:
    case 68:
        // EAN-8 is fixed as well: guards of 3, 5 and 3 modules plus eight digits of 7 make 67.
        return 67;
    case 4:
    case 69:
        return ZintWidth({BARCODE_CODE39, true}, text);
    case 5:
    case 70: {
        // Interleaved 2 of 5 encodes digits in pairs, so an odd count is rounded up to the next
        // pair.
        const int64_t k = (static_cast<int64_t>(strnlen(text, kMaxDots)) + 1) / 2;
        // Wide elements count 2.5 modules. Each pair has 4 wide and 6 narrow elements, and start
        // and stop together add 1 wide and 6 narrow. Ten digits give k = 5, so 21 * 2.5 + 30 + 6 =
        // 88.5, rounded up to 89.
        return static_cast<int64_t>(ceil((4.0 * k + 1) * 2.5 + 6.0 * k + 6));
    }
    case 6:
    case 71:
        return ZintWidth({BARCODE_CODABAR, true}, text);
    case 7:
    case 72:
        return ZintWidth({BARCODE_CODE93, false}, text);
    case 8:
    case 73:
        return ZintWidth({BARCODE_CODE128, false}, text);
    default:
        return 0;
    }
}

// The area and direction recorded in the handle.
PL_Utils_Size Area(const PLCall &call)
{
    // Reads through the handle, so the caller must have checked call.Valid() first.
    return PL_Utils_Size{call->pageAreaWidth, call->pageAreaHeight};
}

// Sends the absolute print position of a point; false when either command failed.
bool SendPosition(void *handle, PL_Utils_Point p)
{
    // The vertical command is not sent once the horizontal one has failed; a failed vertical
    // command leaves the horizontal position already changed.
    return Pos_SetHorizontalAbsolutePrintPosition(handle, p.x) && Pos_SetVerticalAbsolutePrintPosition(handle, p.y);
}

// The vendor rectangle: corners high byte first, then the colour and 01.
PLCommand &AppendRect(PLCommand &command, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int colour)
{
    // The bytes 0A 00 equal, low byte first, the ten bytes that follow: four corner values of two
    // bytes each, the colour and the 01. The corners use U16BE, while the other 16-bit fields
    // built in this file use U16.
    return command.Bytes({0x1F, 0x28, 0x52, 0x0A, 0x00}).U16BE(x0).U16BE(y0).U16BE(x1).U16BE(y1).U8(colour).U8(1);
}

int HriFontHeight(int font)
{
    // The dots a readable text line adds to a barcode's height; every font other than 0 counts as
    // 18.
    return font == 0 ? 24 : 18;
}

} // namespace

// ---- page-mode commands -------------------------------------------------------------------------

PL_CMD(Pos_SelectPageMode, PLPort::Pos, 0x1B, 0x4C)
PL_CMD(Pos_ExitPageMode, PLPort::Pos, 0x1B, 0x53)
PL_CMD(Pos_PrintPage, PLPort::Pos, 0x1B, 0x0C)
PL_CMD(Pos_ClearPage, PLPort::Pos, 0x18)
PL_CMD_U8_RECORDED(Pos_SetPageModeDrawDirection, pageDrawDirection, 0x1B, 0x54)

int Pos_SetPageArea(void *handle, int x, int y, int width, int height)
{
    PLCall call(handle);
    if (!call.Send(PLCommand().Bytes({0x1B, 0x57}).U16(x).U16(y).U16(width).U16(height)))
        return 0;
    // Recorded only after the command went out, so that later positions are not computed from an
    // area the printer never received. The position rules use the width and height but not x and
    // y, as positions count from the area's own corner.
    call->pageAreaX = x;
    call->pageAreaY = y;
    call->pageAreaWidth = width;
    call->pageAreaHeight = height;
    return 1;
}

// Enters page mode and puts direction, line height, spacings, text scale and barcode settings at
// fixed values, so a page does not inherit what was set before.
int Pos_SelectPageModeEx(void *handle, int unitX, int unitY, int x, int y, int width, int height)
{
    PLCall call(handle);
    // The chain stops at the first failure and undoes nothing: a 0 can mean that the printer is
    // already in page mode with only some settings applied. The movement unit comes first because
    // the area is measured in it.
    return call.Valid() && Pos_SetMovementUnit(handle, unitX, unitY) && Pos_SelectPageMode(handle)
                   && Pos_SetPageArea(handle, x, y, width, height) && Pos_SetPageModeDrawDirection(handle, 0)
                   && Pos_SetTextLineHeight(handle, 32) && Pos_SetAsciiTextCharRightSpacing(handle, 0)
                   && Pos_SetKanjiTextCharSpacing(handle, 0, 0) && Pos_SetTextScale(handle, 0, 0)
                   && Pos_SetBarcodeUnitWidth(handle, 2) && Pos_SetBarcodeHeight(handle, 60)
                   && Pos_SetBarcodeReadableTextPosition(handle, 2) && Pos_SetBarcodeReadableTextFontType(handle, 0)
               ? 1
               : 0;
}

// ---- position rules -----------------------------------------------------------------------------

PL_Utils_Point Utils_Page_ComputeRectPosition(PL_Utils_Size area, int direction, int x, int y, int width, int height)
{
    // The two axes pass the area's sides in opposite order, which is what makes turned directions
    // work. For an area of 384 by 600, direction 1 and a 100 by 50 object at the end of both axes,
    // x is 600 - 100 = 500 and y is 384 - 50 = 334.
    return PL_Utils_Point{AxisPosition(x, area.width, area.height, direction, width),
                          AxisPosition(y, area.height, area.width, direction, height)};
}

PL_Utils_Point Utils_Page_ComputeImagePosition(PL_Utils_Size area, int direction, int x, int y, int width, int height)
{
    // The rule yields the top row, which is then moved to the bottom one: an image 64 rows high at
    // y = 0 gets y = 63.
    PL_Utils_Point p = Utils_Page_ComputeRectPosition(area, direction, x, y, width, height);
    // The image command prints upwards from its bottom row.
    if (p.y >= 0)
        p.y = static_cast<int>(static_cast<int64_t>(p.y) + height - 1);
    return p;
}

PL_Utils_Point Utils_Page_ComputeStringPositionW(PL_Utils_Size area, int direction, int baselineOffset, int x, int y,
                                                 const wchar_t *text, int asciiWidth, int asciiHeight, int kanjiWidth,
                                                 int kanjiHeight, int widthScale, int heightScale)
{
    // Scales count from 0, so 0 is normal size and 1 is double. Widening before the + 1 keeps the
    // largest int from overflowing.
    const int64_t sw = static_cast<int64_t>(widthScale) + 1;
    const int64_t sh = static_cast<int64_t>(heightScale) + 1;
    const int64_t asciiTall = asciiHeight * sh;
    const int64_t kanjiTall = kanjiHeight * sh;
    // The line is as tall as the taller of the two fonts, even when the text uses only one of
    // them.
    const int height = ClampSize(asciiTall > kanjiTall ? asciiTall : kanjiTall);
    int64_t width = 0;
    // Measuring ends at the first character below 32, so only the text before a line break counts,
    // and a null text has width 0. Codes below 256 take the ASCII width, the rest the kanji width:
    // one of each at 12 and 24 dots with scale 1 gives (12 + 24) * 2 = 72. The limit on width also
    // ends the loop early for very long texts.
    for (const wchar_t *c = text; c && *c >= 32 && width <= kMaxDots; ++c)
        width += (static_cast<uint32_t>(*c) < 256 ? asciiWidth : kanjiWidth) * sw;
    // The clamped size places the text's top edge. At y = 0 with height 24 and a baselineOffset of
    // 3, the shift below returns 21.
    PL_Utils_Point p = Utils_Page_ComputeRectPosition(area, direction, x, y, ClampSize(width), height);
    // Text is placed by its baseline.
    if (p.y >= 0)
        p.y = static_cast<int>(static_cast<int64_t>(p.y) + height - baselineOffset);
    return p;
}

PL_Utils_Point Utils_Page_ComputeStringPositionA(PL_Utils_Size area, int direction, int baselineOffset, int x, int y,
                                                 const char *text, int asciiWidth, int asciiHeight, int kanjiWidth,
                                                 int kanjiHeight, int widthScale, int heightScale)
{
    wchar_t *wide = PL_LocaleToWide(text);
    // Without a converted text nothing can be measured, so the request is returned as it came, and
    // a centre request stays -2.
    if (!wide)
        return PL_Utils_Point{x, y};
    const PL_Utils_Point p =
        Utils_Page_ComputeStringPositionW(area, direction, baselineOffset, x, y, wide, asciiWidth, asciiHeight,
                                          kanjiWidth, kanjiHeight, widthScale, heightScale);
    // The converted text belongs to this function and is freed once the position has been
    // computed.
    free(wide);
    return p;
}

PL_Utils_Point Utils_Page_ComputeBarcodePositionA(PL_Utils_Size area, int direction, int x, int y, const char *text,
                                                  int type, int unitWidth, int barcodeHeight, int hriFontHeight,
                                                  int hriPosition)
{
    // A null text or an unknown type gives 0 modules, so centring puts the barcode's left edge in
    // the middle of the area.
    const int64_t modules = text ? BarcodeModules(type, text) : 0;
    const int width = ClampSize(static_cast<int64_t>(unitWidth) * modules);
    // Only the low two bits of hriPosition count: 0 gives no readable line, 1 (above) and 2
    // (below) give one, and 3 (both) gives two.
    const int64_t hriLines = ((hriPosition & 3) + 1) / 2;
    const int height = ClampSize(barcodeHeight + static_cast<int64_t>(hriFontHeight) * hriLines);
    // The whole block, bars and readable lines, is placed first. With bars of 60 and a font height
    // of 24 at y = 0, position 2 then returns 59, while position 3 returns 60 + 24 - 1 = 83
    // because of the line above the bars.
    PL_Utils_Point p = Utils_Page_ComputeRectPosition(area, direction, x, y, width, height);
    // The bottom row of the bars, below a readable text printed above them.
    if (p.y >= 0)
        p.y = static_cast<int>(static_cast<int64_t>(p.y) + barcodeHeight
                               + (hriPosition & 1) * static_cast<int64_t>(hriFontHeight) - 1);
    return p;
}

PL_Utils_Point Utils_Page_ComputeBarcodePositionW(PL_Utils_Size area, int direction, int x, int y, const wchar_t *text,
                                                  int type, int unitWidth, int barcodeHeight, int hriFontHeight,
                                                  int hriPosition)
{
    // The measuring code works on narrow text, so the wide text is converted first; if that fails,
    // the request is returned unresolved.
    char *narrow = PL_LocaleFromWide(text);
    if (!narrow)
        return PL_Utils_Point{x, y};
    const PL_Utils_Point p = Utils_Page_ComputeBarcodePositionA(area, direction, x, y, narrow, type, unitWidth,
                                                                barcodeHeight, hriFontHeight, hriPosition);
    free(narrow);
    return p;
}

PL_Utils_Point Utils_Page_ComputeQRCodePositionA(PL_Utils_Size area, int direction, int x, int y, const char *text,
                                                 int version, int errorLevel, int moduleSize)
{
    int64_t size = 0;
    if (text) {
        // Error levels count from 1 here and from 0 in libqrencode, so 1 becomes the library's
        // lowest level. The symbol is built only to be measured.
        QRcode *code = QRcode_encodeString(text, version, static_cast<QRecLevel>(errorLevel - 1), QR_MODE_8, 1);
        if (code) {
            // The library's width is the number of modules per side without a quiet zone: a
            // version 1 code has 21, so a module size of 4 gives 84 dots.
            size = static_cast<int64_t>(moduleSize) * code->width;
            QRcode_free(code);
        }
    }
    // A null text or a failed encoding leaves size 0. The returned point is the rectangle's own
    // corner, with no shift to a bottom row.
    return Utils_Page_ComputeRectPosition(area, direction, x, y, ClampSize(size), ClampSize(size));
}

PL_Utils_Point Utils_Page_ComputeQRCodePositionW(PL_Utils_Size area, int direction, int x, int y, const wchar_t *text,
                                                 int version, int errorLevel, int moduleSize)
{
    char *narrow = PL_LocaleFromWide(text);
    if (!narrow)
        return PL_Utils_Point{x, y};
    const PL_Utils_Point p =
        Utils_Page_ComputeQRCodePositionA(area, direction, x, y, narrow, version, errorLevel, moduleSize);
    free(narrow);
    return p;
}

// ---- drawing ------------------------------------------------------------------------------------

int Page_DrawRect(void *handle, int x, int y, int width, int height, int colour)
{
    PLCall call(handle);
    // This has to precede Area and the direction, which are read through the handle.
    if (!call.Valid())
        return 0;
    const PL_Utils_Point p = Utils_Page_ComputeRectPosition(Area(call), call->pageDrawDirection, x, y, width, height);
    // Keeps the size to 16 bits as the fields do. The far corner is the last dot inside, so p.x =
    // 10 and a width of 100 end at 109.
    const int64_t w = width & 0xFFFF;
    const int64_t h = height & 0xFFFF;
    PLCommand command;
    return call.Send(AppendRect(command, p.x, p.y, p.x + w - 1, p.y + h - 1, colour)) ? 1 : 0;
}

int Page_DrawBox(void *handle, int x, int y, int width, int height, int border, int colour)
{
    PLCall call(handle);
    if (!call.Valid())
        return 0;
    const PL_Utils_Point p = Utils_Page_ComputeRectPosition(Area(call), call->pageDrawDirection, x, y, width, height);
    const int64_t x1 = p.x + static_cast<int64_t>(width & 0xFFFF) - 1;
    const int64_t y1 = p.y + static_cast<int64_t>(height & 0xFFFF) - 1;
    // The border counts with its low byte only.
    const int64_t b = border & 0xFF;
    // The filled outer rectangle must go first, since the inner one is painted over it. A box from
    // 10 to 109 with border 3 gets an inner rectangle from 13 to 106. Whatever was already drawn
    // inside the box is covered, so its contents have to be drawn afterwards.
    PLCommand outer;
    call.Send(AppendRect(outer, p.x, p.y, x1, y1, colour));
    // The inner rectangle in the opposite colour leaves a frame of the border's width.
    PLCommand inner;
    return call.Send(AppendRect(inner, p.x + b, p.y + b, x1 - b, y1 - b, (colour & 0xFF) == 0 ? 1 : 0)) ? 1 : 0;
}

namespace {

// Measures one text and lets print send another form of it, so one function serves all encodings.
// Print runs only after both position commands succeeded.
int DrawText(void *handle, int x, int y, const wchar_t *measured, const std::function<int()> &print)
{
    PLCall call(handle);
    if (!call.Valid())
        return 0;
    // Fonts, scale, direction and area come from the handle, so they have to be set before the
    // text is drawn.
    const PL_Utils_Point p = Utils_Page_ComputeStringPositionW(
        Area(call), call->pageDrawDirection, call->textBaselineOffset, x, y, measured, call->asciiCharW,
        call->asciiCharH, call->kanjiCharW, call->kanjiCharH, call->textScaleW, call->textScaleH);
    return SendPosition(handle, p) ? print() : 0;
}

int DrawBarcode(void *handle, int x, int y, int type, const char *text, const std::function<int()> &print)
{
    PLCall call(handle);
    if (!call.Valid())
        return 0;
    // Unit width, height and readable-text settings are those recorded in the handle; changing
    // them between this computation and print would misplace the barcode.
    const PL_Utils_Point p = Utils_Page_ComputeBarcodePositionA(
        Area(call), call->pageDrawDirection, x, y, text, type, call->barcodeUnitWidth, call->barcodeHeight,
        HriFontHeight(call->barcodeHriFont), call->barcodeHriPosition);
    return SendPosition(handle, p) ? print() : 0;
}

// stateModule selects the module size used for measuring: the handle's barcode unit width when
// true, the moduleSize argument when false. It has to agree with the command that print sends.
int DrawQRCode(void *handle, int x, int y, int version, int errorLevel, int moduleSize, bool stateModule,
               const char *text, const std::function<int()> &print)
{
    PLCall call(handle);
    if (!call.Valid())
        return 0;
    const PL_Utils_Point p =
        Utils_Page_ComputeQRCodePositionA(Area(call), call->pageDrawDirection, x, y, text, version, errorLevel,
                                          stateModule ? call->barcodeUnitWidth : moduleSize);
    return SendPosition(handle, p) ? print() : 0;
}

} // namespace

int Page_DrawTextSpecifyPositionA(void *handle, int x, int y, const char *text)
{
    wchar_t *wide = PL_LocaleToWide(text);
    // The wide copy is only measured, and the caller's narrow text is what gets printed. If the
    // conversion fails, the width is 0 and the text is still sent.
    const int r = DrawText(handle, x, y, wide, [&] { return Pos_PrintTextA(handle, text); });
    free(wide);
    return r;
}

// The width is taken from the wide characters, so it is the same for every encoding. The suffix
// also selects the print function, so each encoding in the list needs a matching Pos_PrintTextIn
// function.
#define PAGE_DRAW_TEXT_IN(suffix, encoding)                                                                            \
    int Page_DrawTextSpecifyPositionIn##suffix##W(void *handle, int x, int y, const wchar_t *text)                     \
    {                                                                                                                  \
        return DrawText(handle, x, y, text, [&] { return Pos_PrintTextIn##suffix##W(handle, text); });                 \
    }
PL_TEXT_ENCODINGS(PAGE_DRAW_TEXT_IN)

int Page_DrawBarcodeSpecifyPositionA(void *handle, int x, int y, int type, const char *text)
{
    return DrawBarcode(handle, x, y, type, text, [&] { return Pos_PrintBarcodeA(handle, type, text); });
}

int Page_DrawBarcodeSpecifyPositionW(void *handle, int x, int y, int type, const wchar_t *text)
{
    char *narrow = PL_LocaleFromWide(text);
    // The narrow copy serves for measuring, and the original wide text is printed. The lambda
    // captures by reference, which works because DrawBarcode calls it before returning.
    const int r = DrawBarcode(handle, x, y, type, narrow, [&] { return Pos_PrintBarcodeW(handle, type, text); });
    free(narrow);
    return r;
}

int Page_DrawQRCodeSpecifyPositionA(void *handle, int x, int y, int version, int errorLevel, const char *text)
{
    // The 0 for moduleSize is ignored because stateModule is true.
    return DrawQRCode(handle, x, y, version, errorLevel, 0, true, text,
                      [&] { return Pos_PrintQRCodeA(handle, version, errorLevel, text); });
}

int Page_DrawQRCodeSpecifyPositionW(void *handle, int x, int y, int version, int errorLevel, const wchar_t *text)
{
    char *narrow = PL_LocaleFromWide(text);
    const int r = DrawQRCode(handle, x, y, version, errorLevel, 0, true, narrow,
                             [&] { return Pos_PrintQRCodeW(handle, version, errorLevel, text); });
    free(narrow);
    return r;
}

int Page_DrawQRCodeUseEpsonCmdSpecifyPositionA(void *handle, int x, int y, int moduleSize, int errorLevel,
                                               const char *text)
{
    // This command takes no version, so measuring passes 0 and libqrencode picks the smallest
    // version that holds the text.
    return DrawQRCode(handle, x, y, 0, errorLevel, moduleSize, false, text,
                      [&] { return Pos_PrintQRCodeUseEpsonCmdA(handle, moduleSize, errorLevel, text); });
}

int Page_DrawQRCodeUseEpsonCmdSpecifyPositionW(void *handle, int x, int y, int moduleSize, int errorLevel,
                                               const wchar_t *text)
{
    char *narrow = PL_LocaleFromWide(text);
    // Measured from the narrow copy, which must stay allocated until DrawQRCode returns.
    const int r = DrawQRCode(handle, x, y, 0, errorLevel, moduleSize, false, narrow,
                             [&] { return Pos_PrintQRCodeUseEpsonCmdW(handle, moduleSize, errorLevel, text); });
    free(narrow);
    return r;
}

namespace {

// Width and height are the size on paper, not that of the source. Each caller passes the same two
// values to its print function, as the bottom row is computed from this height.
int DrawImage(void *handle, int x, int y, int width, int height, const std::function<int()> &print)
{
    PLCall call(handle);
    if (!call.Valid())
        return 0;
    const PL_Utils_Point p = Utils_Page_ComputeImagePosition(Area(call), call->pageDrawDirection, x, y, width, height);
    return SendPosition(handle, p) ? print() : 0;
}

} // namespace

int Page_DrawImageSpecifyPositionFromFileA(void *handle, int x, int y, int width, int height, const char *path,
                                           int method)
{
    return DrawImage(handle, x, y, width, height,
                     [&] { return Pos_PrintEpsonTM88IVImageUseGS8CmdFromFileA(handle, width, height, path, method); });
}

int Page_DrawImageSpecifyPositionFromFileW(void *handle, int x, int y, int width, int height, const wchar_t *path,
                                           int method)
{
    return DrawImage(handle, x, y, width, height,
                     [&] { return Pos_PrintEpsonTM88IVImageUseGS8CmdFromFileW(handle, width, height, path, method); });
}

int Page_DrawImageSpecifyPositionFromData(void *handle, int x, int y, int width, int height, const unsigned char *data,
                                          int length, int method)
{
    // The data is not decoded until print runs, so the position commands have already gone out if
    // the image turns out to be unusable.
    return DrawImage(handle, x, y, width, height, [&] {
        return Pos_PrintEpsonTM88IVImageUseGS8CmdFromData(handle, width, height, data, length, method);
    });
}

int Page_DrawImageSpecifyPositionFromPixels(void *handle, int x, int y, const unsigned char *pixels, unsigned length,
                                            int width, int height, int stride, int format, int method)
{
    // There is no separate print size here: the width and height that describe the pixel buffer
    // also place the image.
    return DrawImage(handle, x, y, width, height, [&] {
        return Pos_PrintEpsonTM88IVImageUseGS8CmdFromPixels(handle, pixels, length, width, height, stride, format,
                                                            method);
    });
}
