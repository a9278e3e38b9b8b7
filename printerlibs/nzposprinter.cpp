#include "printerlibs/nzposprinter.h"

NZPosPrinter::NZPosPrinter() = default;
NZPosPrinter::~NZPosPrinter() = default;
