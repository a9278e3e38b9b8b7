// The shared library exports the C interface and nothing else, and works when loaded by name
// the way a program in another language would load it.
#include "commandtest.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <cstdio>
#include <set>
#include <string>

namespace {

// Asks nm for the symbols the library defines in its dynamic table and keeps the last column of
// each output line. The set comes back empty if popen fails or nm prints nothing to stdout, so a
// caller has to check for that before looping over it.
std::set<std::string> ExportedSymbols()
{
    std::set<std::string> names;
    const std::string command = std::string("nm -D --defined-only ") + VORNIDEX_SHARED_LIBRARY;
    if (FILE *p = popen(command.c_str(), "r")) {
        char line[1024];
        while (fgets(line, sizeof(line), p)) {
            std::string s(line);
            while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
                s.pop_back();
            // A line such as "0000000000001a20 T Pos_Beep" yields "Pos_Beep"; a line without a
            // space is kept whole.
            const size_t space = s.rfind(' ');
            names.insert(space == std::string::npos ? s : s.substr(space + 1));
        }
        pclose(p);
    }
    return names;
}

bool IsApiName(const std::string &name)
{
    static const char *const prefixes[] = {"Pos_",      "Page_",      "Label_",      "Utils_Page_",
                                           "TervoPos_", "TervoPage_", "TervoLabel_", "PL_Private_"};
    for (const char *prefix : prefixes) {
        // With a start position of 0, rfind can match only at the front, so "xPos_Beep" does not
        // pass as an API name.
        if (name.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

TEST(SharedLibraryTest, ExportsOnlyTheCInterface)
{
    const std::set<std::string> names = ExportedSymbols();
    // An empty set would let the loop below pass without checking anything.
    ASSERT_FALSE(names.empty()) << "nm found nothing in " << VORNIDEX_SHARED_LIBRARY;
    for (const std::string &name : names)
        EXPECT_TRUE(IsApiName(name)) << "internal symbol exported: " << name;
    // A sample of every family of the ESC/POS interface, by its C name (no C++ mangling).
    for (const char *name :
         {"Pos_OpenMemory", "Pos_Close", "Pos_Write", "PL_Private_AddHandleRef", "Pos_GetImageSizeFromData", "Pos_Beep",
          "Pos_PrintTextInGBKW", "Pos_SetUserKanjiPatternFromPixels", "Pos_QueryPrintResult", "Pos_PrintBarcodeW",
          "Pos_PrintDoubleQRCodeA", "Pos_PrintRasterImageWithCompressFromPixels", "Pos_SetNVImageFromDatas",
          "Pos_PrintLsbRasterImageUseDC2vCmdFromData", "Pos_PrintEpsonTM88IVImageUseGS8CmdFromFileW",
          "Pos_HalfCutBlackMarkPaper"})
        EXPECT_EQ(names.count(name), 1u) << name;
    // The module encoders and image helpers stay inside.
    for (const char *name :
         {"code128_encode_raw", "EAN13_build", "ImgUtils_ConvertImagePixelsToMonoFormat", "iconv_wcstombs"})
        EXPECT_EQ(names.count(name), 0u) << name;
}

TEST(SharedLibraryTest, LoadedByNameItSendsCommands)
{
    // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the load
    // and not a later call. RTLD_LOCAL keeps its symbols out of the global scope, which leaves
    // dlsym on this handle as the way in.
    void *library = dlopen(VORNIDEX_SHARED_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using Open = void *(*)(unsigned);
    using Beep = int (*)(void *, int, int);
    using Data = const void *(*)(void *);
    using Length = int (*)(void *);
    using Close = void (*)(void *);
    auto open = reinterpret_cast<Open>(dlsym(library, "Pos_OpenMemory"));
    auto beep = reinterpret_cast<Beep>(dlsym(library, "Pos_Beep"));
    auto data = reinterpret_cast<Data>(dlsym(library, "Pos_MemoryData"));
    auto length = reinterpret_cast<Length>(dlsym(library, "Pos_MemoryDataLength"));
    auto close = reinterpret_cast<Close>(dlsym(library, "Pos_Close"));
    ASSERT_TRUE(open && beep && data && length && close);
    void *handle = open(64);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(beep(handle, 3, 250), 1);
    // The bytes are copied into a string while the handle is still open.
    EXPECT_EQ(
        commandtest::Hex(std::string(static_cast<const char *>(data(handle)), static_cast<size_t>(length(handle)))),
        "1B 42 03 02");
    close(handle);
    // The closed handle's old value is passed on purpose: the call must return 0 where it returned
    // 1 before. The library has to stay loaded until after this call, because beep points into it.
    EXPECT_EQ(beep(handle, 3, 250), 0);
    dlclose(library);
}

} // namespace
