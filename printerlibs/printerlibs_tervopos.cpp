// ESC/POS commands that print text and change settings. Fixed-shape commands are one row each;
// the rest build their bytes by hand where a field is computed.
#include "printerlibs/plcommand_p.h"
#include "printerlibs/plconvertedtext_p.h"
#include "printerlibs/plimagesource_p.h"
#include "printerlibs/printerlibs.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Text sent as it stands, with the bulk time-out.
int SendText(void *handle, const char *text)
{
    // Null is refused before strlen can read it and before PLCall takes the handle. The wide-text
    // functions pass on whatever Get() gave them, so a null from there also ends as 0.
    if (!text)
        return 0;
    PLCall call(handle);
    // The length comes from strlen: the terminator is not sent, and text ends at its first zero
    // byte.
    return call.Send(reinterpret_cast<const unsigned char *>(text), strlen(text), PLPort::Pos, PLWait::Bulk) ? 1 : 0;
}

// Signed positions of black-mark paper: a sign byte, then the magnitude.
int SendBlackMarkPosition(void *handle, unsigned char which, int n)
{
    // The value is widened before it is negated because the lowest int has no positive counterpart
    // in int. -300 gives 300.
    const long long magnitude = n < 0 ? -static_cast<long long>(n) : n;
    // The fixed 04 00 counts the four bytes after it: which, the sign and the two of the
    // magnitude. For which 1 and n = -300 the tail is 01 01 2C 01; a new field would need a new
    // count.
    return PL_SendCommand(handle,
                          PLCommand().Bytes({0x1D, 0x28, 0x46, 0x04, 0x00, which}).U8(n < 0 ? 1 : 0).U16(magnitude));
}

// A user-defined pattern: the header, then the cell as vertical columns of 24 dots.
int SendUserPattern(void *handle, std::initializer_list<unsigned char> header, int cellWidth,
                    const PLImageSource &source)
{
    PLCall call(handle);
    // Checking the handle first spares the image decoding when nothing could be sent.
    if (!call.Valid())
        return 0;
    PLMono mono;
    // Method 1 is fixed here, as it is for NV images, because the pattern functions offer no
    // method parameter.
    if (!source.ToMono(1, mono))
        return 0;
    // Three bytes make one column of 24 dots, so a 12-dot cell takes 36 bytes and a 24-dot cell
    // 72. The cell width is used, not the image width, because the command's size depends on the
    // cell alone. The caller owns the returned buffer.
    unsigned char *columns = mono.Columns(0, cellWidth, 3);
    if (!columns)
        return 0;
    PLCommand command;
    // The buffer is freed before the send, so this order relies on Append keeping its own copy of
    // the bytes.
    command.Bytes(header).Append(columns, static_cast<size_t>(cellWidth) * 3);
    free(columns);
    return call.Send(command) ? 1 : 0;
}

int UserCharacter(void *handle, int c, const PLImageSource &source)
{
    const unsigned char code = static_cast<unsigned char>(c);
    // First and last code are the same, so the command defines one character. 0x03 is the bytes
    // per column and 0x0C the 12 columns; both must agree with the cell width passed beside them,
    // or the printer would take the wrong number of pattern bytes.
    return SendUserPattern(handle, {0x1B, 0x26, 0x03, code, code, 0x0C}, 12, source);
}

int UserKanji(void *handle, int c1, int c2, const PLImageSource &source)
{
    // This header carries no cell size, so the pattern has to be exactly 24 columns of 3 bytes, 72
    // in all.
    return SendUserPattern(handle, {0x1C, 0x32, static_cast<unsigned char>(c1), static_cast<unsigned char>(c2)}, 24,
                           source);
}

} // namespace

// Printer control.
int Pos_KickOutDrawer(void *handle, int m, int t1, int t2)
{
    // The two times go out as given, one byte each, with no scaling from milliseconds as in
    // Pos_Beep.
    return PL_SendCommand(handle, PLCommand().Bytes({0x1B, 0x70}).U8(m).U8(t1).U8(t2));
}

int Pos_Beep(void *handle, int count, int ms)
{
    // The duration is sent in steps of 100 ms and the division drops the rest: 250 becomes 2, and
    // less than 100 becomes 0.
    return PL_SendCommand(handle, PLCommand().Bytes({0x1B, 0x42}).U8(count).U8(ms / 100));
}

// A row holds the function name, the port type and the complete bytes of a command that takes no
// argument besides the handle.
PL_CMD(Pos_FeedAndHalfCutPaper, PLPort::Pos, 0x1D, 0x56, 0x42, 0x00)
PL_CMD(Pos_FullCutPaper, PLPort::Pos, 0x1B, 0x69)
PL_CMD(Pos_HalfCutPaper, PLPort::Pos, 0x1B, 0x6D)
PL_CMD(Pos_ResetPrinter, PLPort::Pos, 0x1B, 0x40)
PL_CMD(Pos_PrintSelfTestPage, PLPort::Pos, 0x12, 0x54)

int Pos_SetPrinter(void *handle, int kind, const void *data, unsigned length)
{
    // A longer block would not fit the 16-bit length field: refused rather than cut short.
    if (length > 0xFFFF || (!data && length > 0))
        return 0;
    // The 5 is the two fixed bytes, kind and the two length bytes. A length of 300 goes out as 2C
    // 01, low byte first. An empty block is allowed, with or without a data pointer.
    return PL_SendCommand(handle, PLCommand(5 + length).Bytes({0x1F, 0x28}).U8(kind).U16(length).Append(data, length));
}

int Pos_SetPrintSpeed(void *handle, int speed)
{
    // This has the layout of Pos_SetPrinter with kind 0x73 and a block of 02 00, that is two
    // bytes, which hold the speed.
    return PL_SendCommand(handle, PLCommand().Bytes({0x1F, 0x28, 0x73, 0x02, 0x00}).U16(speed));
}

// Density shares kind 0x73 with the speed command above. Only the block length differs, 1 here and
// 2 there, so the length bytes must not be changed.
PL_CMD_U8(Pos_SetPrintDensity, PLPort::Pos, 0x1F, 0x28, 0x73, 0x01, 0x00)

int Pos_SetPrintHeatPara(void *handle, unsigned maxDots, unsigned heatTime, unsigned heatInterval)
{
    // Dots are sent in groups of eight less one, and both times in tenths, remainders dropped: 64
    // dots, 800 and 20 become 7, 80 and 2.
    return PL_SendCommand(
        handle, PLCommand().Bytes({0x1B, 0x37}).U8((maxDots >> 3) - 1).U8(heatTime / 10).U8(heatInterval / 10));
}

// Motion unit, print area, positions, alignment and feeds.
PL_CMD_U8_U8(Pos_SetMovementUnit, PLPort::Pos, 0x1D, 0x50)
PL_CMD_U16(Pos_SetPrintAreaLeftMargin, PLPort::Pos, 0x1D, 0x4C)
PL_CMD_U16(Pos_SetPrintAreaWidth, PLPort::Pos, 0x1D, 0x57)
PL_CMD_U16(Pos_SetHorizontalAbsolutePrintPosition, PLPort::Pos, 0x1B, 0x24)
PL_CMD_U16(Pos_SetHorizontalRelativePrintPosition, PLPort::Pos, 0x1B, 0x5C)
PL_CMD_U16(Pos_SetVerticalAbsolutePrintPosition, PLPort::Pos, 0x1D, 0x24)
PL_CMD_U16(Pos_SetVerticalRelativePrintPosition, PLPort::Pos, 0x1D, 0x5C)
PL_CMD_U8(Pos_SetAlignment, PLPort::Pos, 0x1B, 0x61)
PL_CMD_U8(Pos_FeedLine, PLPort::Pos, 0x1B, 0x64)
PL_CMD_U8(Pos_FeedDot, PLPort::Pos, 0x1B, 0x4A)

// Text output.
int Pos_PrintTextA(void *handle, const char *text)
{
    // Nothing is converted here, so the bytes must already suit the character set or encoding the
    // printer is set to.
    return SendText(handle, text);
}

// The suffix is pasted between the fixed name and the final W. The encoded text is a local object
// that lives until SendText has returned, which keeps the pointer from Get() usable during the
// send.
#define POS_PRINT_TEXT_IN(suffix, encoding)                                                                            \
    int Pos_PrintTextIn##suffix##W(void *handle, const wchar_t *text)                                                  \
    {                                                                                                                  \
        PLEncodedText encoded(text, encoding);                                                                         \
        return SendText(handle, encoded.Get());                                                                        \
    }
// The list macro applies the definition above to its pairs of suffix and encoding, so a new
// encoding belongs in that list and not here.
PL_TEXT_ENCODINGS(POS_PRINT_TEXT_IN)

// Text styles.
int Pos_SetTextScale(void *handle, int widthScale, int heightScale)
{
    PLCall call(handle);
    // Width goes in bits 4 to 6 and height in bits 0 to 2, so scales 1 and 2 give 0x12. The masks
    // keep one field from spilling into the other.
    const int n = ((widthScale << 4) & 0x70) | (heightScale & 7);
    if (!call.Send(PLCommand().Bytes({0x1D, 0x21}).U8(n)))
        return 0;
    // The scales are recorded after the send has succeeded; on failure the handle keeps the
    // earlier values.
    call->textScaleW = widthScale;
    call->textScaleH = heightScale;
    return 1;
}

PL_CMD_U8(Pos_SetAsciiTextFontType, PLPort::Pos, 0x1B, 0x4D)
PL_CMD_U8(Pos_SetTextBold, PLPort::Pos, 0x1B, 0x45)

int Pos_SetTextUnderline(void *handle, int n)
{
    PLCall call(handle);
    // Both commands go out; the first's result does not stop the second.
    call.Send(PLCommand().Bytes({0x1B, 0x2D}).U8(n));
    // 1B 2D underlines single-byte text and 1C 2D multi-byte text, so both are needed for mixed
    // lines. The return value is that of this second command.
    return call.Send(PLCommand().Bytes({0x1C, 0x2D}).U8(n)) ? 1 : 0;
}

// The two RECORDED rows that end this group also name a field of the handle's state,
// textLineHeight and asciiRightSpacing, beside their command bytes.
PL_CMD_U8(Pos_SetTextUpsideDown, PLPort::Pos, 0x1B, 0x7B)
PL_CMD_U8(Pos_SetTextWhiteOnBlack, PLPort::Pos, 0x1D, 0x42)
PL_CMD_U8(Pos_SetTextRotate, PLPort::Pos, 0x1B, 0x56)
PL_CMD_U8_RECORDED(Pos_SetTextLineHeight, textLineHeight, 0x1B, 0x33)
PL_CMD_U8_RECORDED(Pos_SetAsciiTextCharRightSpacing, asciiRightSpacing, 0x1B, 0x20)

int Pos_SetKanjiTextCharSpacing(void *handle, int left, int right)
{
    PLCall call(handle);
    if (!call.Send(PLCommand().Bytes({0x1C, 0x53}).U8(left).U8(right)))
        return 0;
    // As with the text scale, the two spacings are recorded together and only once the command has
    // gone out.
    call->kanjiLeftSpacing = left;
    call->kanjiRightSpacing = right;
    return 1;
}

// Character sets and encodings.
PL_CMD(Pos_SetSingleByteMode, PLPort::Pos, 0x1C, 0x2E)
PL_CMD_U8(Pos_SetCharacterSet, PLPort::Pos, 0x1B, 0x52)
PL_CMD_U8(Pos_SetCharacterCodepage, PLPort::Pos, 0x1B, 0x74)
PL_CMD(Pos_SetMultiByteMode, PLPort::Pos, 0x1C, 0x26)
PL_CMD_U8(Pos_SetMultiByteEncoding, PLPort::Pos, 0x1B, 0x39)

// User-defined characters: files and bytes scaled to the cell, pixels at their own size.
int Pos_SetUserCharacterPatternFromFileA(void *handle, int c, const char *path)
{
    // The 12 by 24 size must match the cell that UserCharacter sends.
    return UserCharacter(handle, c, PLImageSource::FileA(path, 12, 24));
}

int Pos_SetUserCharacterPatternFromFileW(void *handle, int c, const wchar_t *path)
{
    return UserCharacter(handle, c, PLImageSource::FileW(path, 12, 24));
}

int Pos_SetUserCharacterPatternFromData(void *handle, int c, const unsigned char *data, int length)
{
    return UserCharacter(handle, c, PLImageSource::Data(data, length, 12, 24));
}

// The bracketed groups are the parameters before the image, the same as arguments, then those
// after it. The leading commas let an empty group vanish from the list.
PL_IMAGE_PIXELS_FORM(Pos_SetUserCharacterPattern, UserCharacter, (, int c), (, c), (), ())

PL_CMD_U8(Pos_ClearUserCharacterPattern, PLPort::Pos, 0x1B, 0x3F)

int Pos_SetUserCharacterEnable(void *handle, int enable)
{
    // Any non-zero value is sent as 1, so 2 or -1 also enables the characters.
    return PL_SendCommand(handle, PLCommand().Bytes({0x1B, 0x25}).U8(enable ? 1 : 0));
}

int Pos_SetUserKanjiPatternFromFileA(void *handle, int c1, int c2, const char *path)
{
    // The 24 by 24 size must match the 24 columns that UserKanji sends.
    return UserKanji(handle, c1, c2, PLImageSource::FileA(path, 24, 24));
}

int Pos_SetUserKanjiPatternFromFileW(void *handle, int c1, int c2, const wchar_t *path)
{
    return UserKanji(handle, c1, c2, PLImageSource::FileW(path, 24, 24));
}

int Pos_SetUserKanjiPatternFromData(void *handle, int c1, int c2, const unsigned char *data, int length)
{
    return UserKanji(handle, c1, c2, PLImageSource::Data(data, length, 24, 24));
}

PL_IMAGE_PIXELS_FORM(Pos_SetUserKanjiPattern, UserKanji, (, int c1, int c2), (, c1, c2), (), ())

// Black-mark paper.
PL_CMD(Pos_EnableBlackMarkMode, PLPort::Pos, 0x1F, 0x1B, 0x1F, 0x80, 0x04, 0x05, 0x06, 0x44)
PL_CMD(Pos_DisableBlackMarkMode, PLPort::Pos, 0x1F, 0x1B, 0x1F, 0x80, 0x04, 0x05, 0x06, 0x66)
PL_CMD_U16(Pos_SetBlackMarkMaxFindLength, PLPort::Pos, 0x1F, 0x1B, 0x1F, 0x81, 0x04, 0x05, 0x06)
PL_CMD_U16(Pos_SetBlackMarkMaxFindLengthRuntime, PLPort::Pos, 0x12, 0x6D, 0x00)
PL_CMD(Pos_FindBlackMark, PLPort::Pos, 0x1D, 0x0C)

int Pos_SetBlackMarkPaperPrintPosition(void *handle, int n)
{
    // The selector 0x01 addresses the print position; the cut position below uses 0x02 with the
    // same layout.
    return SendBlackMarkPosition(handle, 0x01, n);
}

int Pos_SetBlackMarkPaperCutPosition(void *handle, int n)
{
    return SendBlackMarkPosition(handle, 0x02, n);
}

// These cuts use 1D 56 with a mode byte, 0 for full and 1 for half, unlike the plain paper cuts,
// which use 1B 69 and 1B 6D.
PL_CMD(Pos_FullCutBlackMarkPaper, PLPort::Pos, 0x1D, 0x56, 0x00)
PL_CMD(Pos_HalfCutBlackMarkPaper, PLPort::Pos, 0x1D, 0x56, 0x01)
