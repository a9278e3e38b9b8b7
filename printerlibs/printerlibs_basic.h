// The port layer of the printer library as C++ callers see it: the C interface of the library
// (printerlibs.h, which documents every function) together with the transport types its
// callbacks and the PL_Private_ functions hand out.
#ifndef PRINTERLIBS_BASIC_H
#define PRINTERLIBS_BASIC_H

#include "printerlibs/nzio.h"
#include "printerlibs/nznetprinterenumerator.h"
#include "printerlibs/printerlibs.h"

#endif
