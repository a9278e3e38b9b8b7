// Text encoding conversion on any bytes and any wide characters.

#include "fuzzsupport.h"

#include "printerlibs/iconvutils.h"

#include <clocale>
#include <cstring>
#include <cwchar>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const char *const kEncodings[] = {"UTF-8", "GBK", "BIG5", "SHIFT-JIS", "EUC-KR", "NO-SUCH-ENCODING"};
    FuzzInput in(data, size);
    const char *encoding = kEncodings[in.byte() % 6];
    const std::string bytes = in.rest(); // text functions stop at the first NUL

    wchar_t *wide = iconv_mbstowcs(bytes.c_str(), encoding);
    if (wide) {
        char *back = iconv_wcstombs(wide, encoding);
        // UTF-8 has one spelling for each character: what decoded encodes to the same bytes.
        if (std::strcmp(encoding, "UTF-8") == 0) {
            FUZZ_CHECK(back != nullptr);
            FUZZ_CHECK(std::strcmp(back, bytes.c_str()) == 0);
        }
        std::free(back);
        std::free(iconv_wcstolocalmbs(wide));
        std::free(wcsdup_local(wide));
        std::free(wide);
    }
    std::free(iconv_localmbstowcs(bytes.c_str()));
    std::free(iconv_utftolocalmbs(bytes.c_str()));
    std::free(strdup_local(bytes.c_str()));

    // The same bytes read as wide characters, invalid code points and surrogates included.
    std::vector<wchar_t> chars(in.size() / sizeof(wchar_t) + 1, 0);
    std::memcpy(chars.data(), in.data(), (chars.size() - 1) * sizeof(wchar_t));
    std::free(iconv_wcstombs(chars.data(), encoding));
    std::free(iconv_wcstolocalmbs(chars.data()));
    return 0;
}
