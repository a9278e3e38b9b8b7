// The vendor's label mode: a page opened with its size, texts, codes, images, lines and
// rectangles at absolute dots, 16-bit fields low byte first, texts ending in their NUL.
#include "printerlibs/plcommand_p.h"
#include "printerlibs/plconvertedtext_p.h"
#include "printerlibs/plimagesource_p.h"
#include "printerlibs/printerlibs.h"

#include <stdint.h>
#include <string.h>

namespace {

// A text with its terminating NUL, which the command carries.
PLCommand &AppendText(PLCommand &command, const char *text)
{
    // Counting strlen + 1 copies the terminator too, so "AB" goes out as three bytes, 41 42 00.
    // strlen needs a real string, so the callers test for null before they get here.
    return command.Append(text, strlen(text) + 1);
}

// Sends one text command. A null text returns 0 before any byte is sent.
int Text(void *handle, int x, int y, int fontSize, int style, const char *text)
{
    if (!text)
        return 0;
    // 12 + strlen is the exact size of the command: three command bytes, four 16-bit fields and
    // the terminating NUL. A field added below changes this sum.
    PLCommand command(12 + strlen(text));
    command.Bytes({0x1A, 0x54, 0x01}).U16(x).U16(y).U16(fontSize).U16(style);
    return PL_SendCommand(handle, AppendText(command, text), PLPort::Label);
}

// The height has a single byte in this command, so 255 dots is the most it can carry, while x and
// y have 16 bits each.
int Barcode(void *handle, int x, int y, int type, int height, int unitWidth, int rotation, const char *text)
{
    if (!text)
        return 0;
    PLCommand command(12 + strlen(text));
    command.Bytes({0x1A, 0x30, 0x00}).U16(x).U16(y).U8(type).U8(height).U8(unitWidth).U8(rotation);
    return PL_SendCommand(handle, AppendText(command, text), PLPort::Label);
}

// Version and error level go before the coordinates here, unlike the barcode command, which starts
// with x and y. The order of the chained calls is the order on the wire.
int QRCode(void *handle, int x, int y, int version, int errorLevel, int moduleSize, int rotation, const char *text)
{
    if (!text)
        return 0;
    PLCommand command(12 + strlen(text));
    command.Bytes({0x1A, 0x31, 0x00}).U8(version).U8(errorLevel).U16(x).U16(y).U8(moduleSize).U8(rotation);
    return PL_SendCommand(handle, AppendText(command, text), PLPort::Label);
}

int PDF417(void *handle, int x, int y, int p1, int p2, int p3, int p4, int p5, const char *text)
{
    if (!text)
        return 0;
    // One byte more than the other text commands: three command bytes, five one-byte settings, two
    // 16-bit coordinates and the NUL make 13.
    PLCommand command(13 + strlen(text));
    // The second and third settings go out swapped.
    command.Bytes({0x1A, 0x31, 0x01}).U8(p1).U8(p3).U8(p2).U16(x).U16(y).U8(p4).U8(p5);
    return PL_SendCommand(handle, AppendText(command, text), PLPort::Label);
}

// The parameter order matters to the macros at the end of the file: handle, then the position,
// then the source, then the method.
int Image(void *handle, int x, int y, const PLImageSource &source, int method)
{
    PLCall call(handle);
    PLMono mono;
    // The handle is tested first, so an invalid one returns 0 without the cost of converting the
    // image.
    if (!call.Valid() || !source.ToMono(method, mono))
        return 0;
    // Every field of the command is 16 bits; the image sides are already within the image cap.
    if (mono.stride > 0xFFFF / 8 || mono.height > 0xFFFF)
        return 0;
    // The size casts lose nothing after the test above: a stride of at most 8191 bytes is 65528
    // dots, which still fits 16 bits. x and y are not tested and keep their low 16 bits, so -1
    // becomes 65535.
    return call->labelPrinter.DrawRasterImage(static_cast<uint16_t>(x), static_cast<uint16_t>(y),
                                              static_cast<uint16_t>(mono.stride), static_cast<uint16_t>(mono.width),
                                              static_cast<uint16_t>(mono.height), 0, mono.rows)
               ? 1
               : 0;
}

} // namespace

// Enabling and disabling label mode differ only in the last byte. Nothing in these functions
// records whether a mode or a page is open, so the caller has to keep the order: begin the page,
// draw, end it, print it.
PL_CMD(Label_EnableLabelMode, PLPort::Label, 0x1F, 0x28, 0x4C, 0x01, 0x00, 0x31)
PL_CMD(Label_DisableLabelMode, PLPort::Label, 0x1F, 0x28, 0x4C, 0x01, 0x00, 0x00)
PL_CMD(Label_CalibrateLabel, PLPort::Label, 0x1F, 0x63)
PL_CMD(Label_FeedLabel, PLPort::Label, 0x1A, 0x0C, 0x00)
PL_CMD(Label_PageEnd, PLPort::Label, 0x1A, 0x5D, 0x00)
PL_CMD_U8(Label_PagePrint, PLPort::Label, 0x1A, 0x4F, 0x01)

int Label_PageBegin(void *handle, int x, int y, int width, int height, int rotation)
{
    return PL_SendCommand(
        handle, PLCommand().Bytes({0x1A, 0x5B, 0x01}).U16(x).U16(y).U16(width).U16(height).U8(rotation), PLPort::Label);
}

int Label_DrawTextA(void *handle, int x, int y, int fontSize, int style, const char *text)
{
    return Text(handle, x, y, fontSize, style, text);
}

// The converted text lives in a local object, so it lasts until Text has returned. If Get gives
// null, the null test in Text turns the call into a 0.
#define LABEL_DRAW_TEXT_IN(suffix, encoding)                                                                           \
    int Label_DrawTextIn##suffix##W(void *handle, int x, int y, int fontSize, int style, const wchar_t *text)          \
    {                                                                                                                  \
        PLEncodedText encoded(text, encoding);                                                                         \
        return Text(handle, x, y, fontSize, style, encoded.Get());                                                     \
    }
PL_TEXT_ENCODINGS(LABEL_DRAW_TEXT_IN)

int Label_DrawBarcodeA(void *handle, int x, int y, int type, int height, int unitWidth, int rotation, const char *text)
{
    return Barcode(handle, x, y, type, height, unitWidth, rotation, text);
}

// Digits and other ASCII characters are the same bytes in UTF-8, so for them this form sends the
// same command as the narrow one.
int Label_DrawBarcodeW(void *handle, int x, int y, int type, int height, int unitWidth, int rotation,
                       const wchar_t *text)
{
    PLEncodedText utf8(text, "UTF-8");
    return Barcode(handle, x, y, type, height, unitWidth, rotation, utf8.Get());
}

int Label_DrawQRCodeA(void *handle, int x, int y, int version, int errorLevel, int moduleSize, int rotation,
                      const char *text)
{
    return QRCode(handle, x, y, version, errorLevel, moduleSize, rotation, text);
}

int Label_DrawQRCodeW(void *handle, int x, int y, int version, int errorLevel, int moduleSize, int rotation,
                      const wchar_t *text)
{
    // Characters outside ASCII take several bytes in UTF-8, three for a common Chinese character,
    // and use up the symbol's capacity accordingly.
    PLEncodedText utf8(text, "UTF-8");
    return QRCode(handle, x, y, version, errorLevel, moduleSize, rotation, utf8.Get());
}

int Label_DrawPDF417CodeA(void *handle, int x, int y, int p1, int p2, int p3, int p4, int p5, const char *text)
{
    return PDF417(handle, x, y, p1, p2, p3, p4, p5, text);
}

int Label_DrawPDF417CodeW(void *handle, int x, int y, int p1, int p2, int p3, int p4, int p5, const wchar_t *text)
{
    PLEncodedText utf8(text, "UTF-8");
    return PDF417(handle, x, y, p1, p2, p3, p4, p5, utf8.Get());
}

int Label_DrawLine(void *handle, int x1, int y1, int x2, int y2, int lineWidth, int colour)
{
    // Both ends are sent as given, unlike the rectangle commands below, which derive their far
    // corner from a size.
    return PL_SendCommand(
        handle, PLCommand().Bytes({0x1A, 0x5C, 0x01}).U16(x1).U16(y1).U16(x2).U16(y2).U16(lineWidth).U8(colour),
        PLPort::Label);
}

int Label_DrawRect(void *handle, int x, int y, int width, int height, int colour)
{
    // The far corner is x + width, y + height, computed wide and sent as its low 16 bits.
    return PL_SendCommand(handle,
                          PLCommand()
                              .Bytes({0x1A, 0x2A, 0x00})
                              .U16(x)
                              .U16(y)
                              .U16(static_cast<int64_t>(x) + width)
                              .U16(static_cast<int64_t>(y) + height)
                              .U8(colour),
                          PLPort::Label);
}

// Border is a 16-bit field between the far corner and the colour; otherwise the fields match
// Label_DrawRect. With x = 10 and width = 100 the far x is sent as 110. The cast comes before the
// addition because adding two large ints could overflow.
int Label_DrawBox(void *handle, int x, int y, int width, int height, int border, int colour)
{
    return PL_SendCommand(handle,
                          PLCommand()
                              .Bytes({0x1A, 0x26, 0x01})
                              .U16(x)
                              .U16(y)
                              .U16(static_cast<int64_t>(x) + width)
                              .U16(static_cast<int64_t>(y) + height)
                              .U16(border)
                              .U8(colour),
                          PLPort::Label);
}

// The parenthesised lists are pieces of parameter and argument lists. Each begins with its own
// comma so that it can be spliced in after another argument, and the types in one list must match
// the names in the next.
PL_IMAGE_FILE_AND_DATA_FORMS(Label_DrawImage, Image, (, int x, int y), (, x, y), (, int method), (, method))
PL_IMAGE_PIXELS_FORM(Label_DrawImage, Image, (, int x, int y), (, x, y), (, int method), (, method))
