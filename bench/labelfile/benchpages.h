#ifndef BENCHPAGES_H
#define BENCHPAGES_H

#include "document/dspagegraphicsitem.h"

#include <memory>

// 48 x 30 mm at 203 dpi with EPL variables and 200 content items, the kinds taken in turn.
std::unique_ptr<DSPageGraphicsItem> BenchPages_Make200ItemPage();
// The same page with one 2000 x 1500 pixel photo-like picture.
std::unique_ptr<DSPageGraphicsItem> BenchPages_MakePicturePage();

#endif
