/*
 * Defaulted constructor and destructor; the class adds nothing to NZThreadIO.
 */
#include "printerlibs/nzlptio.h"

NZLptIO::NZLptIO() = default;
NZLptIO::~NZLptIO() = default;
