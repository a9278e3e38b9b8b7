#ifndef TEXTDRAWOPTIONS_HELPERS_H
#define TEXTDRAWOPTIONS_HELPERS_H

// Draw options built in one expression, for the table-driven tests of text renderers and items.

#include "document/dscontenttextoptions.h"

#include <initializer_list>
#include <utility>

namespace TextDrawOptionsTest {

using IntOption = int DSContentTextDrawOptions::*;

// Draw options with the listed int fields set, e.g. opts({{&O::sizeWidth, 100}}).
inline DSContentTextDrawOptions opts(std::initializer_list<std::pair<IntOption, int>> set)
{
    DSContentTextDrawOptions o;
    for (const auto &p : set)
        o.*(p.first) = p.second;
    return o;
}

} // namespace TextDrawOptionsTest

#endif
