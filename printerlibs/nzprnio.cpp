/*
 * Defaulted constructor and destructor; the class adds nothing to NZThreadIO.
 */
#include "printerlibs/nzprnio.h"

NZPrnIO::NZPrnIO() = default;
NZPrnIO::~NZPrnIO() = default;
