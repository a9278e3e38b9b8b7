#include "printerlibs/nzlabelprinter.h"

NZLabelPrinter::NZLabelPrinter() = default;
NZLabelPrinter::~NZLabelPrinter() = default;
