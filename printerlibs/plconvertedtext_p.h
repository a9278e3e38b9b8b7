// Owned, converted copies of wide text arguments; a null text or a failed conversion gives null.
#ifndef PLCONVERTEDTEXT_P_H
#define PLCONVERTEDTEXT_P_H

#include "printerlibs/iconvutils.h"
#include "printerlibs/printerlibs_utils.h"

#include <stdlib.h>

class PLConvertedText
{
public:
    ~PLConvertedText() { free(text); }
    PLConvertedText(const PLConvertedText &) = delete;
    PLConvertedText &operator=(const PLConvertedText &) = delete;
    const char *Get() const { return text; }

protected:
    explicit PLConvertedText(char *converted) : text(converted) {}

private:
    char *text;
};

// For names of things on this machine (paths, addresses): the locale's encoding.
class PLLocalText : public PLConvertedText
{
public:
    explicit PLLocalText(const wchar_t *wide) : PLConvertedText(NZStringUtils::nzutils_wcstombs_local(wide)) {}
};

// For text a printer prints: the named printer encoding, converted whole or not at all.
class PLEncodedText : public PLConvertedText
{
public:
    PLEncodedText(const wchar_t *wide, const char *encoding)
        : PLConvertedText(wide ? iconv_wcstombs(wide, encoding) : nullptr)
    {
    }
};

// The printer encodings of the W text functions: suffix of the function name, iconv name.
#define PL_TEXT_ENCODINGS(X)                                                                                           \
    X(UTF8, "UTF-8")                                                                                                   \
    X(GBK, "GBK")                                                                                                      \
    X(BIG5, "BIG5")                                                                                                    \
    X(ShiftJIS, "SHIFT-JIS")                                                                                           \
    X(EUCKR, "EUC-KR")

#endif
