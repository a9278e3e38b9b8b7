// ESC/POS printer: the port through which the Pos_ and Page_ commands write, and the builders of
// its image and 2D-code commands. Each builder writes through the printer's own port and is true
// only when every byte was written.
#ifndef NZPOSPRINTER_H
#define NZPOSPRINTER_H

#include "printerlibs/nzprinter.h"

#include <stdint.h>

class NZPosPrinter : public NZPrinter
{
public:
    NZPosPrinter();
    ~NZPosPrinter() override;

    // GS ( k: store the text as a QR symbol (module size, error level 1 to 4) and print it.
    bool POS_EPSON_PrintQRCode(uint8_t moduleSize, uint8_t errorLevel, const char *text);
    bool POS_EPSON_PrintPDF417(uint8_t columns, uint8_t rows, uint8_t moduleWidth, uint8_t rowHeight,
                               uint8_t errorLevel, uint8_t options, const char *text);
    // GS v 0 bands (compression 0), run-length line records (1) or JBIG bands (2).
    bool POS_PrintRasterImageSpecifyCompressMethod(const unsigned char *rows, int stride, int width, int height,
                                                   int compression);
    // One ESC * 24-dot line of the image's top rows.
    bool POS_FillDotImageToCurrentLineWithRasterImage(const unsigned char *rows, int stride, int width, int height);
    // ESC * bands of 24 rows, each at dot x and followed by a 24-dot feed.
    bool POS_PrintDotImageSpecifyHorizontalPositionWithRasterImage(const unsigned char *rows, int stride, int width,
                                                                   int height, uint16_t x);
    // FS q: count images of widthBytes x 8 columns of heightBytes bytes each (count 0 clears).
    bool POS_SetNVImage(uint8_t count, const uint16_t *widthBytes, const uint16_t *heightBytes,
                        const unsigned char *const *columns);
};

#endif
