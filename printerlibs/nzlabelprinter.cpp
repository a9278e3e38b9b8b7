/*
 * Builds one raster image command in memory and sends it through WriteAll as a single block. The
 * caller's rows are not changed: the bits past width are cleared in a copy, which is freed once
 * the command has taken its bytes.
 */
#include "printerlibs/nzlabelprinter.h"

#include "printerlibs/imgutils.h"
#include "printerlibs/plcommand_p.h"

#include <stdlib.h>

NZLabelPrinter::NZLabelPrinter() = default;
NZLabelPrinter::~NZLabelPrinter() = default;

bool NZLabelPrinter::DrawRasterImage(uint16_t x, uint16_t y, uint16_t bytesPerRow, uint16_t width, uint16_t height,
                                     uint16_t style, const unsigned char *rows)
{
    if (!rows)
        return false;
    unsigned char *cleared = ImgUtils_DumpRasterDataAndSetOverbound(bytesPerRow, width, height, rows, false);
    if (!cleared)
        return false;
    // Sized in 64 bits by the builder: 16-bit fields cannot overflow it.
    const size_t bytes = static_cast<size_t>(bytesPerRow) * height;
    // The header takes 13 bytes, 3 fixed and five 16-bit fields. With 48 bytes per row and 100
    // rows the block is 13 + 4800 = 4813 bytes.
    PLCommand command(13 + bytes);
    command.Bytes({0x1A, 0x21, 0x01}).U16(x).U16(y).U16(bytesPerRow * 8).U16(height).U16(style).Append(cleared, bytes);
    free(cleared);
    return command.Ok() && WriteAll(command.Data(), command.Size(), commandTimeoutMs);
}
