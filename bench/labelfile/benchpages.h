#ifndef BENCHPAGES_H
#define BENCHPAGES_H

#include "document/dspagegraphicsitem.h"

#include <memory>

// 100 x 150 mm at 203 dpi with EPL variables, 200 content items of the kinds taken in turn, and
// a table of 30 rows by 10 columns with a text in every cell.
std::unique_ptr<DSPageGraphicsItem> BenchPages_Make200ItemPage();
// The same page size with one 2000 x 1500 pixel picture and nothing else.
std::unique_ptr<DSPageGraphicsItem> BenchPages_MakePicturePage();

#endif
