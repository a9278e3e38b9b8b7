// Text conversion: the locale converters for names of things on this machine and the iconv
// converters for text sent to printers. Expected bytes are typed from the encodings' own code
// tables.
#include "printerlibs/iconvutils.h"
#include "printerlibs/printerlibs_utils.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <unistd.h>

namespace {

// Results of the converters are plain malloc-style strings, so the smart pointers below release
// them with free instead of delete. unique_ptr skips the deleter for null, so a failed conversion
// can be wrapped in the same way.
struct FreeDeleter {
    void operator()(void *p) const { free(p); }
};
using CText = std::unique_ptr<char, FreeDeleter>;
using WText = std::unique_ptr<wchar_t, FreeDeleter>;

class IconvTest : public ::testing::Test
{
protected:
    // The last argument overwrites a value inherited from the environment. This runs before every
    // test of the fixture, so a test that switches LC_ALL itself does not affect the next one.
    void SetUp() override { setenv("LC_ALL", "C.UTF-8", 1); }
};

// Captures what a call prints on standard output.
template <typename F>
std::string CaptureStdout(F f)
{
    // Text already waiting in the stdio buffer must go to the real output first, or it would land
    // in the temporary file and be taken for output of f.
    fflush(stdout);
    char name[] = "/tmp/vornidex-stdout-XXXXXX";
    int fd = mkstemp(name);
    int saved = dup(1);
    dup2(fd, 1);
    f();
    // The text f printed may still sit in the stdio buffer, so it has to be flushed while
    // descriptor 1 still points at the file.
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
    std::string text;
    // After dup2 both descriptors share one file offset, which the writes left at the end. Without
    // the seek the first read would return 0.
    lseek(fd, 0, SEEK_SET);
    char buffer[512];
    ssize_t r;
    while ((r = read(fd, buffer, sizeof(buffer))) > 0)
        text.append(buffer, static_cast<size_t>(r));
    close(fd);
    unlink(name);
    return text;
}

struct EncodeCase {
    const char *encoding;
    const wchar_t *text;
    const char *bytes;
};

TEST_F(IconvTest, WideTextConvertsToEachPrinterEncodingAndBack)
{
    // The Shift-JIS bytes are split into two literals because a hex escape takes every hex digit
    // that follows: "\xA0A" would be read as one escape, not as A0 and the letter A.
    const EncodeCase cases[] = {
        {"UTF-8", L"A\u4E2D\u00E9", "A\xE4\xB8\xAD\xC3\xA9"},
        {"GBK", L"A\u4E2D\u6587", "A\xD6\xD0\xCE\xC4"},
        {"BIG5", L"\u4E2D\u6587", "\xA4\xA4\xA4\xE5"},
        {"SHIFT-JIS", L"\u3042A",
         "\x82\xA0"
         "A"},
        {"EUC-KR", L"\uAC00", "\xB0\xA1"},
        {"GBK", L"", ""},
    };
    for (const EncodeCase &c : cases) {
        SCOPED_TRACE(c.encoding);
        CText encoded(iconv_wcstombs(c.text, c.encoding));
        ASSERT_NE(encoded, nullptr);
        EXPECT_EQ(std::string(encoded.get()), std::string(c.bytes));
        WText decoded(iconv_mbstowcs(c.bytes, c.encoding));
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(std::wstring(decoded.get()), std::wstring(c.text));
    }
}

TEST_F(IconvTest, UnrepresentableTextFailsWholeWithItsMessage)
{
    std::string printed = CaptureStdout([] {
        // The letter A fits GBK and U+1F600 does not. The result must be null rather than the part
        // "A" converted so far.
        CText encoded(iconv_wcstombs(L"A\U0001F600", "GBK"));
        EXPECT_EQ(encoded, nullptr);
    });
    // A result of 0 from rfind with start position 0 means the text begins with this prefix. The
    // errno value after it is left open.
    EXPECT_EQ(printed.rfind("iconv failed to convert str from WCHAR_T to GBK. errno ", 0), 0u) << printed;
    EXPECT_NE(printed.find("\r\n"), std::string::npos);

    // A truncated double-byte sequence names the encoding first.
    printed = CaptureStdout([] {
        // D6 is the first half of the pair D6 D0 used in the table above, here with its second
        // byte cut off.
        WText decoded(iconv_mbstowcs("\xD6", "GBK"));
        EXPECT_EQ(decoded, nullptr);
    });
    EXPECT_EQ(printed.rfind("iconv failed to convert str from GBK to WCHAR_T.", 0), 0u) << printed;
}

TEST_F(IconvTest, UtfEightThatNamesNoCharacterGivesNull)
{
    // The old five-byte form and an encoded surrogate decode to no character, and nothing
    // could spell them again.
    for (const char *bytes : {"\xF9\x9A\x93\x93\x90", "A\xED\xA0\x80"}) {
        // ED A0 80 would decode to D800, the first surrogate. The leading A shows that a valid
        // start does not rescue the text. The capture keeps any message out of the test output.
        CaptureStdout([&] { EXPECT_EQ(WText(iconv_mbstowcs(bytes, "UTF-8")), nullptr) << bytes; });
    }
    // F4 8F BF BF is the highest code point: 100000 + F000 + FC0 + 3F gives 10FFFF in hex, so the
    // refusals above must not reach this far.
    WText top(iconv_mbstowcs("\xF4\x8F\xBF\xBF", "UTF-8"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(static_cast<unsigned long>(top.get()[0]), 0x10FFFFul);
}

TEST_F(IconvTest, UnknownEncodingGivesNullWithoutMessage)
{
    std::string printed = CaptureStdout([] {
        EXPECT_EQ(CText(iconv_wcstombs(L"abc", "NO-SUCH-ENCODING")), nullptr);
        EXPECT_EQ(WText(iconv_mbstowcs("abc", "NO-SUCH-ENCODING")), nullptr);
    });
    EXPECT_EQ(printed, "");
}

TEST_F(IconvTest, NullInputsGiveNull)
{
    EXPECT_EQ(CText(iconv_wcstombs(nullptr, "GBK")), nullptr);
    EXPECT_EQ(WText(iconv_mbstowcs(nullptr, "GBK")), nullptr);
    EXPECT_EQ(CText(iconv_wcstolocalmbs(nullptr)), nullptr);
    EXPECT_EQ(WText(iconv_localmbstowcs(nullptr)), nullptr);
    EXPECT_EQ(CText(iconv_utftolocalmbs(nullptr)), nullptr);
    EXPECT_EQ(CText(strdup_local(nullptr)), nullptr);
    EXPECT_EQ(WText(wcsdup_local(nullptr)), nullptr);
    EXPECT_EQ(CText(NZStringUtils::nzutils_wcstombs_local(nullptr)), nullptr);
    EXPECT_EQ(WText(NZStringUtils::nzutils_mbstowcs_local(nullptr)), nullptr);
}

TEST_F(IconvTest, LocalePathsUseTheLocaleEncoding)
{
    CText path(NZStringUtils::nzutils_wcstombs_local(L"/tmp/\u00E9t\u00E9/\u4E2D"));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(std::string(path.get()), "/tmp/\xC3\xA9t\xC3\xA9/\xE4\xB8\xAD");
    WText back(NZStringUtils::nzutils_mbstowcs_local("/tmp/\xC3\xA9t\xC3\xA9/\xE4\xB8\xAD"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::wstring(back.get()), L"/tmp/\u00E9t\u00E9/\u4E2D");

    // The iconv_ names are the same conversions.
    EXPECT_STREQ(CText(iconv_wcstolocalmbs(L"\u00E9")).get(), "\xC3\xA9");
    EXPECT_STREQ(WText(iconv_localmbstowcs("\xC3\xA9")).get(), L"\u00E9");
    EXPECT_STREQ(CText(iconv_utftolocalmbs("\xC3\xA9")).get(), "\xC3\xA9");
}

TEST_F(IconvTest, TextTheLocaleCannotHoldComesBackShort)
{
    // This replaces the fixture's UTF-8 setting, and the next conversion has to pick it up.
    // Conversion stops at the first character the locale lacks: the result is "ab", not "abcd" and
    // not null.
    setenv("LC_ALL", "C", 1);
    CText path(NZStringUtils::nzutils_wcstombs_local(L"ab\u00E9cd"));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(std::string(path.get()), "ab");
}

TEST_F(IconvTest, CopiesAreIndependent)
{
    char source[] = "abc";
    CText copy(strdup_local(source));
    // Changing the source after the copy would show as "xbc" if both shared storage.
    source[0] = 'x';
    EXPECT_STREQ(copy.get(), "abc");
    wchar_t wideSource[] = L"abc";
    WText wideCopy(wcsdup_local(wideSource));
    wideSource[0] = L'x';
    EXPECT_STREQ(wideCopy.get(), L"abc");
}

} // namespace
