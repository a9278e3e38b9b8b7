#include "printerlibs/nzprinter.h"

NZPrinter::NZPrinter() = default;
NZPrinter::~NZPrinter() = default;
