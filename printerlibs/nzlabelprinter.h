// Label-mode printer: the port through which the Label_ commands write, and its image builder.
#ifndef NZLABELPRINTER_H
#define NZLABELPRINTER_H

#include "printerlibs/nzprinter.h"

#include <stdint.h>

class NZLabelPrinter : public NZPrinter
{
public:
    NZLabelPrinter();
    ~NZLabelPrinter() override;

    // One 1A 21 01 image at (x, y): bytesPerRow x 8 dots wide, height rows; bits past width are
    // sent as 0. True only when every byte was written.
    bool DrawRasterImage(uint16_t x, uint16_t y, uint16_t bytesPerRow, uint16_t width, uint16_t height, uint16_t style,
                         const unsigned char *rows);
};

#endif
