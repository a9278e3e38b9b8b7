// Label-mode printer: the port through which the Label_ commands write.
#ifndef NZLABELPRINTER_H
#define NZLABELPRINTER_H

#include "printerlibs/nzprinter.h"

class NZLabelPrinter : public NZPrinter {
public:
    NZLabelPrinter();
    ~NZLabelPrinter() override;
};

#endif
