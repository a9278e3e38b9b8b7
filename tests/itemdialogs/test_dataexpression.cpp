// The data-expression check every text, barcode and QR code dialog runs before it accepts.

#include "dataexpressionutils.h"

#include <gtest/gtest.h>

namespace {

TEST(DataExpressionTest, AcceptsLiteralsVariablesCountersDateAndTime)
{
    const char *valid[] = {
        "",           "   ",  "\"abc\"V12TD\"x\"C3TT",    "  \"Text\"  ", "\"\"", "\"a \"\"b\"", "V0",
        "C123456789", "TDTT", "\"unicode \xE4\xB8\xAD\"",
        "V\xD9\xA3", // V followed by an Arabic-Indic digit three
    };
    for (const char *text : valid)
        EXPECT_TRUE(DataExpressionUtils_IsValid(QString::fromUtf8(text))) << text;
}

TEST(DataExpressionTest, RefusesAnythingElse)
{
    const char *invalid[] = {
        "V",           // a lone V
        "VA",          // V followed by a letter
        "v12",         // lower case
        "\"abc",       // quote never closed
        "\"a\" \"b\"", // a blank between two literals
        "TD1",         // TD followed by a digit
        "T",           "td", "abc", "\"a\"X", "C",
    };
    for (const char *text : invalid)
        EXPECT_FALSE(DataExpressionUtils_IsValid(QString::fromUtf8(text))) << text;
}

} // namespace
