// ESC/POS printer: the port through which the Pos_ and Page_ commands write.
#ifndef NZPOSPRINTER_H
#define NZPOSPRINTER_H

#include "printerlibs/nzprinter.h"

class NZPosPrinter : public NZPrinter {
public:
    NZPosPrinter();
    ~NZPosPrinter() override;
};

#endif
