/*
 * Turns text and images into ESC/POS byte sequences and sends them through WriteAll. The 2D codes,
 * the single dot line and the NV images are each assembled in a PLCommand first, so a build
 * failure sends nothing. The banded dot image is written piece by piece instead, and part of it
 * may already be out when the result is false. Image helpers return allocated blocks, which are
 * freed here after use.
 */
#include "printerlibs/nzposprinter.h"

#include "printerlibs/imgutils.h"
#include "printerlibs/plcommand_p.h"
#include "printerlibs/plimagesource_p.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Rows copied with the bits past the width cleared, owned by the object.
struct ClearedRows {
    // data is null when rows is null or the copy could not be made, so callers test it before use.
    ClearedRows(const unsigned char *rows, int stride, int width, int height)
        : data(rows ? ImgUtils_DumpRasterDataAndSetOverbound(stride, width, height, rows, false) : nullptr)
    {
    }
    ~ClearedRows() { free(data); }
    // A copied object would free the same block twice.
    ClearedRows(const ClearedRows &) = delete;
    ClearedRows &operator=(const ClearedRows &) = delete;
    unsigned char *data;
};

// Vertical columns of 24 dots (3 bytes) of the rows firstRow onwards, for the image's width.
unsigned char *DotColumns(const unsigned char *rows, int stride, int width, int height, int firstRow)
{
    return PL_MonoColumns(rows, stride, width, height, firstRow, width, 3);
}

// Adds a 5-byte header and 3 bytes for each column: a width of 384 gives 5 + 1152 = 1157 bytes,
// the size callers reserve.
bool AppendDotLine(PLCommand &command, const unsigned char *columns, int width)
{
    command.Bytes({0x1B, 0x2A, 0x21}).U16(width).Append(columns, static_cast<size_t>(width) * 3);
    return command.Ok();
}

} // namespace

NZPosPrinter::NZPosPrinter() = default;
NZPosPrinter::~NZPosPrinter() = default;

// Sends module size, error level, text and print request as one block, in that order, because
// printing uses the symbol stored before it. The text ends at its first zero byte.
bool NZPosPrinter::POS_EPSON_PrintQRCode(uint8_t moduleSize, uint8_t errorLevel, const char *text)
{
    if (!text)
        return false;
    const size_t k = strlen(text);
    // The store command's length field holds k + 3 in 16 bits.
    if (k + 3 > 0xFFFF)
        return false;
    PLCommand command(32 + k);
    command.Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x43}).U8(moduleSize);
    // Levels count from 1, so level 1 is sent as 0x30 and level 4 as 0x33.
    command.Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x45}).U8(0x2F + errorLevel);
    // The length counts the three bytes 31 50 30 as well as the text: "ABC" gives 3 + 3 = 6.
    command.Bytes({0x1D, 0x28, 0x6B}).U16(k + 3).Bytes({0x31, 0x50, 0x30}).Append(text, k);
    command.Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x51, 0x30});
    return command.Ok() && WriteAll(command.Data(), command.Size(), commandTimeoutMs);
}

// Follows the same scheme as the QR builder, with 0x30 in place of 0x31 as the symbol type: the
// settings come first, then the stored text, then the print request.
bool NZPosPrinter::POS_EPSON_PrintPDF417(uint8_t columns, uint8_t rows, uint8_t moduleWidth, uint8_t rowHeight,
                                         uint8_t errorLevel, uint8_t options, const char *text)
{
    if (!text)
        return false;
    const size_t k = strlen(text);
    if (k + 3 > 0xFFFF)
        return false;
    // The fixed parts add up to 65: four settings of 8 bytes, one of 9, one of 8, the store header
    // of 8 and the print request of 8.
    PLCommand command(65 + k);
    command.Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x30, 0x41}).U8(columns);
    command.Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x30, 0x42}).U8(rows);
    command.Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x30, 0x43}).U8(moduleWidth);
    command.Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x30, 0x44}).U8(rowHeight);
    // This setting carries an extra 0x30 before its value, so its length field is 4 where the
    // others have 3. Unlike the QR level, the value counts from 0.
    command.Bytes({0x1D, 0x28, 0x6B, 0x04, 0x00, 0x30, 0x45, 0x30}).U8(0x30 + errorLevel);
    command.Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x30, 0x46}).U8(options);
    command.Bytes({0x1D, 0x28, 0x6B}).U16(k + 3).Bytes({0x30, 0x50, 0x30}).Append(text, k);
    command.Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x30, 0x51, 0x30});
    return command.Ok() && WriteAll(command.Data(), command.Size(), commandTimeoutMs);
}

bool NZPosPrinter::POS_PrintRasterImageSpecifyCompressMethod(const unsigned char *rows, int stride, int width,
                                                             int height, int compression)
{
    if (compression < 0 || compression > 2)
        return false;
    // Clears the bits past the width before encoding, since the encoders below are given only the
    // stride and would treat padding as dots.
    ClearedRows cleared(rows, stride, width, height);
    if (!cleared.data)
        return false;
    int size = 0;
    unsigned char *stream = nullptr;
    if (compression == 0)
        stream = ImgUtils_RasterDataToRasterCmdSpecifyBankHeight(stride, height, cleared.data, 24, &size);
    else if (compression == 1)
        stream = ImgUtils_RasterDataToCompressCmd(stride, height, cleared.data, &size);
    else
        stream = ImgUtils_RasterDataToJBIG5CmdSpecifyBankHeight(stride, height, cleared.data, 24, &size);
    if (!stream)
        return false;
    // Uses the long time-out, as the stream may hold a whole image.
    const bool ok = WriteAll(stream, static_cast<size_t>(size), bulkTimeoutMs);
    free(stream);
    return ok;
}

// Sends the dots without a line feed or position command, so text or more dots can follow on the
// same line.
bool NZPosPrinter::POS_FillDotImageToCurrentLineWithRasterImage(const unsigned char *rows, int stride, int width,
                                                                int height)
{
    unsigned char *columns = DotColumns(rows, stride, width, height, 0);
    if (!columns)
        return false;
    PLCommand command(5 + static_cast<size_t>(width) * 3);
    const bool built = AppendDotLine(command, columns, width);
    free(columns);
    return built && WriteAll(command.Data(), command.Size(), commandTimeoutMs);
}

bool NZPosPrinter::POS_PrintDotImageSpecifyHorizontalPositionWithRasterImage(const unsigned char *rows, int stride,
                                                                             int width, int height, uint16_t x)
{
    static const unsigned char leftAlign[] = {0x1B, 0x61, 0x00};
    static const unsigned char feed24[] = {0x1B, 0x4A, 0x18};
    bool all = WriteAll(leftAlign, sizeof(leftAlign), commandTimeoutMs);
    if (height <= 0)
        return false;
    // A height of 50 gives bands at rows 0, 24 and 48; the last holds two image rows but is still
    // followed by a full feed.
    for (int top = 0; top < height; top += 24) {
        PLCommand position;
        position.Bytes({0x1B, 0x24}).U16(x);
        // The write stands to the left of && all, so it is attempted even after an earlier
        // failure. A failed piece makes the result false without stopping the later bands.
        all = WriteAll(position.Data(), position.Size(), commandTimeoutMs) && all;
        unsigned char *columns = DotColumns(rows, stride, width, height, top);
        if (columns) {
            PLCommand line(5 + static_cast<size_t>(width) * 3);
            const bool built = AppendDotLine(line, columns, width);
            free(columns);
            all = built && WriteAll(line.Data(), line.Size(), commandTimeoutMs) && all;
        } else {
            all = false;
        }
        all = WriteAll(feed24, sizeof(feed24), commandTimeoutMs) && all;
    }
    return all;
}

// Measures all images first and then fills one command with them. A missing image pointer is found
// before anything is sent.
bool NZPosPrinter::POS_SetNVImage(uint8_t count, const uint16_t *widthBytes, const uint16_t *heightBytes,
                                  const unsigned char *const *columns)
{
    if (count > 0 && (!widthBytes || !heightBytes || !columns))
        return false;
    size_t total = 3;
    // Each image takes 4 bytes of sizes plus its dots. With widthBytes 2 and heightBytes 3 that is
    // 4 + 2 * 3 * 8 = 52, or 55 bytes in all for one image.
    for (unsigned i = 0; i < count; ++i)
        total += 4 + static_cast<size_t>(widthBytes[i]) * heightBytes[i] * 8;
    PLCommand command(total);
    command.Bytes({0x1C, 0x71}).U8(count);
    for (unsigned i = 0; i < count; ++i) {
        const size_t bytes = static_cast<size_t>(widthBytes[i]) * heightBytes[i] * 8;
        command.U16(widthBytes[i]).U16(heightBytes[i]);
        // An image with a zero dimension has no dots, so its pointer may be null.
        if (bytes > 0) {
            if (!columns[i])
                return false;
            command.Append(columns[i], bytes);
        }
    }
    return command.Ok() && WriteAll(command.Data(), command.Size(), bulkTimeoutMs);
}
