// The branded names: each exists with its target's exact type (a mismatch does not compile), is
// exported by the shared library, and gives its target's result and bytes. The three lists below
// are this test's own copy of the branded families.
#include "commandtest.h"

#include "printerlibs/printerlibs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using commandtest::Hex;
using commandtest::MemoryPort;

// Name lists, one name after another; the formatter would break names across lines.
// clang-format off
#define POS_FAMILY(X) \
    X(LibraryVersion) X(EnumComA) X(EnumComW) X(EnumLptA) X(EnumLptW) X(EnumUsbA) X(EnumUsbW) \
    X(EnumUsbVidPidA) X(EnumUsbVidPidW) X(EnumPrnA) X(EnumPrnW) X(EnumNetPrinterA) \
    X(EnumNetPrinterW) X(EnumBtDeviceA) X(EnumBleDeviceA) X(OpenComA) X(OpenComW) X(OpenTcpA) \
    X(OpenTcpW) X(OpenTcpBindInterfaceA) X(OpenTcpBindInterfaceW) X(OpenUsbA) X(OpenUsbW) \
    X(OpenUsbVidPid) X(OpenUsbVidPidStringA) X(OpenUsbVidPidStringW) X(OpenBT2ByConnectA) \
    X(OpenBT2ByConnectW) X(OpenBT2ByListenA) X(OpenBT2ByListenW) X(OpenBT4ByConnectA) \
    X(OpenBT4ByConnectW) X(OpenBT4ByListenA) X(OpenBT4ByListenW) X(OpenBT4ByConnectPeripheral) \
    X(SetBT4WriteMode) X(OpenLptA) X(OpenLptW) X(OpenPrnA) X(OpenPrnW) X(OpenFileNewA) \
    X(OpenFileNewW) X(OpenFileAppendA) X(OpenFileAppendW) X(OpenMemory) X(MemoryData) \
    X(MemoryDataLength) X(ClearMemoryData) X(SetWritedEvent) X(SetReadedEvent) X(SetClosedEvent) \
    X(Write) X(Read) X(ReadUntilByte) X(SkipAvailable) X(FlushBuffer) X(Close) \
    X(QueryPrinterBufferEmpty) X(QueryPrinterStatus) X(QueryPrintResult) X(KickOutDrawer) \
    X(Beep) X(FeedAndHalfCutPaper) X(FullCutPaper) X(HalfCutPaper) X(ResetPrinter) X(SetPrinter) \
    X(SetPrintSpeed) X(SetPrintDensity) X(SetPrintHeatPara) X(PrintSelfTestPage) \
    X(SetMovementUnit) X(SetPrintAreaLeftMargin) X(SetPrintAreaWidth) \
    X(SetHorizontalAbsolutePrintPosition) X(SetHorizontalRelativePrintPosition) X(SetAlignment) \
    X(FeedLine) X(FeedDot) X(PrintTextA) X(PrintTextInUTF8W) X(PrintTextInGBKW) \
    X(PrintTextInBIG5W) X(PrintTextInShiftJISW) X(PrintTextInEUCKRW) X(SetTextScale) \
    X(SetAsciiTextFontType) X(SetTextBold) X(SetTextUnderline) X(SetTextUpsideDown) \
    X(SetTextWhiteOnBlack) X(SetTextRotate) X(SetTextLineHeight) X(SetAsciiTextCharRightSpacing) \
    X(SetKanjiTextCharSpacing) X(SetSingleByteMode) X(SetCharacterSet) X(SetCharacterCodepage) \
    X(SetMultiByteMode) X(SetMultiByteEncoding) X(SetUserCharacterPatternFromFileA) \
    X(SetUserCharacterPatternFromFileW) X(SetUserCharacterPatternFromData) \
    X(SetUserCharacterPatternFromPixels) X(ClearUserCharacterPattern) X(SetUserCharacterEnable) \
    X(SetUserKanjiPatternFromFileA) X(SetUserKanjiPatternFromFileW) \
    X(SetUserKanjiPatternFromData) X(SetUserKanjiPatternFromPixels) X(PrintBarcodeA) \
    X(PrintBarcodeW) X(SetBarcodeUnitWidth) X(SetBarcodeHeight) \
    X(SetBarcodeReadableTextFontType) X(SetBarcodeReadableTextPosition) X(PrintQRCodeA) \
    X(PrintQRCodeW) X(PrintQRCodeUseEpsonCmdA) X(PrintQRCodeUseEpsonCmdW) X(PrintDoubleQRCodeA) \
    X(PrintDoubleQRCodeW) X(PrintPDF417BarcodeUseEpsonCmdA) X(PrintPDF417BarcodeUseEpsonCmdW) \
    X(GetImageSizeFromFileA) X(GetImageSizeFromFileW) X(GetImageSizeFromData) \
    X(PrintRasterImageFromFileA) X(PrintRasterImageFromFileW) X(PrintRasterImageFromData) \
    X(PrintRasterImageFromPixels) X(PrintRasterImageWithCompressFromFileA) \
    X(PrintRasterImageWithCompressFromFileW) X(PrintRasterImageWithCompressFromData) \
    X(PrintRasterImageWithCompressFromPixels) X(FillDotImageToCurrentLineFromFileA) \
    X(FillDotImageToCurrentLineFromFileW) X(FillDotImageToCurrentLineFromData) \
    X(FillDotImageToCurrentLineFromPixels) X(PrintDotImageSpecifyHorizontalPositionFromFileA) \
    X(PrintDotImageSpecifyHorizontalPositionFromFileW) \
    X(PrintDotImageSpecifyHorizontalPositionFromData) \
    X(PrintDotImageSpecifyHorizontalPositionFromPixels) X(SetNVImageFromFilesA) \
    X(SetNVImageFromFilesW) X(SetNVImageFromDatas) X(PrintNVImage) X(ClearNVImage) \
    X(SetRAMImageFromFileA) X(SetRAMImageFromFileW) X(SetRAMImageFromData) \
    X(SetRAMImageFromPixels) X(PrintRAMImage) X(PrintHorizontalLine) \
    X(PrintHorizontalLineSpecifyThickness) X(PrintMultipleHorizontalLinesAtOneRow) \
    X(EnableBlackMarkMode) X(DisableBlackMarkMode) X(SetBlackMarkMaxFindLength) X(FindBlackMark) \
    X(SetBlackMarkPaperPrintPosition) X(SetBlackMarkPaperCutPosition) X(FullCutBlackMarkPaper) \
    X(HalfCutBlackMarkPaper)

// The Pos_ functions that also carry the TervoPage_ prefix. Compared with POS_FAMILY it adds
// page-mode calls such as SelectPageMode, PrintPage and SetVerticalAbsolutePrintPosition, and
// leaves out, among others, SetAlignment, SetTextRotate and the Print calls for text, barcodes and
// images. An entry added here also changes the expected page count in the test.
#define PAGE_POS_FAMILY(X) \
    X(LibraryVersion) X(EnumComA) X(EnumComW) X(EnumLptA) X(EnumLptW) X(EnumUsbA) X(EnumUsbW) \
    X(EnumUsbVidPidA) X(EnumUsbVidPidW) X(EnumPrnA) X(EnumPrnW) X(EnumNetPrinterA) \
    X(EnumNetPrinterW) X(EnumBtDeviceA) X(EnumBleDeviceA) X(OpenComA) X(OpenComW) X(OpenTcpA) \
    X(OpenTcpW) X(OpenTcpBindInterfaceA) X(OpenTcpBindInterfaceW) X(OpenUsbA) X(OpenUsbW) \
    X(OpenUsbVidPid) X(OpenUsbVidPidStringA) X(OpenUsbVidPidStringW) X(OpenBT2ByConnectA) \
    X(OpenBT2ByConnectW) X(OpenBT2ByListenA) X(OpenBT2ByListenW) X(OpenBT4ByConnectA) \
    X(OpenBT4ByConnectW) X(OpenBT4ByListenA) X(OpenBT4ByListenW) X(OpenBT4ByConnectPeripheral) \
    X(SetBT4WriteMode) X(OpenLptA) X(OpenLptW) X(OpenPrnA) X(OpenPrnW) X(OpenFileNewA) \
    X(OpenFileNewW) X(OpenFileAppendA) X(OpenFileAppendW) X(OpenMemory) X(MemoryData) \
    X(MemoryDataLength) X(ClearMemoryData) X(SetWritedEvent) X(SetReadedEvent) X(SetClosedEvent) \
    X(Write) X(Read) X(ReadUntilByte) X(SkipAvailable) X(FlushBuffer) X(Close) \
    X(QueryPrinterBufferEmpty) X(QueryPrinterStatus) X(QueryPrintResult) X(KickOutDrawer) \
    X(Beep) X(FeedAndHalfCutPaper) X(FullCutPaper) X(HalfCutPaper) X(ResetPrinter) X(SetPrinter) \
    X(SetPrintSpeed) X(SetPrintDensity) X(SetPrintHeatPara) X(PrintSelfTestPage) \
    X(SetMovementUnit) X(SelectPageMode) X(SelectPageModeEx) X(ExitPageMode) X(PrintPage) \
    X(ClearPage) X(SetPageArea) X(SetPageModeDrawDirection) \
    X(SetHorizontalAbsolutePrintPosition) X(SetHorizontalRelativePrintPosition) \
    X(SetVerticalAbsolutePrintPosition) X(SetVerticalRelativePrintPosition) X(FeedLine) \
    X(FeedDot) X(SetTextScale) X(SetAsciiTextFontType) X(SetTextBold) X(SetTextUnderline) \
    X(SetTextWhiteOnBlack) X(SetTextLineHeight) X(SetAsciiTextCharRightSpacing) \
    X(SetKanjiTextCharSpacing) X(SetSingleByteMode) X(SetCharacterSet) X(SetCharacterCodepage) \
    X(SetMultiByteMode) X(SetMultiByteEncoding) X(SetUserCharacterPatternFromFileA) \
    X(SetUserCharacterPatternFromFileW) X(SetUserCharacterPatternFromData) \
    X(SetUserCharacterPatternFromPixels) X(ClearUserCharacterPattern) X(SetUserCharacterEnable) \
    X(SetUserKanjiPatternFromFileA) X(SetUserKanjiPatternFromFileW) \
    X(SetUserKanjiPatternFromData) X(SetUserKanjiPatternFromPixels) X(SetBarcodeUnitWidth) \
    X(SetBarcodeHeight) X(SetBarcodeReadableTextFontType) X(SetBarcodeReadableTextPosition) \
    X(GetImageSizeFromFileA) X(GetImageSizeFromFileW) X(GetImageSizeFromData) \
    X(EnableBlackMarkMode) X(DisableBlackMarkMode) X(SetBlackMarkMaxFindLength) X(FindBlackMark) \
    X(SetBlackMarkPaperPrintPosition) X(SetBlackMarkPaperCutPosition) X(FullCutBlackMarkPaper) \
    X(HalfCutBlackMarkPaper)

// Here the prefix alone changes: DrawRect pairs TervoPage_DrawRect with Page_DrawRect.
#define PAGE_PAGE_FAMILY(X) \
    X(DrawRect) X(DrawBox) X(DrawTextSpecifyPositionA) X(DrawTextSpecifyPositionInUTF8W) \
    X(DrawTextSpecifyPositionInGBKW) X(DrawTextSpecifyPositionInBIG5W) \
    X(DrawTextSpecifyPositionInShiftJISW) X(DrawTextSpecifyPositionInEUCKRW) \
    X(DrawBarcodeSpecifyPositionA) X(DrawBarcodeSpecifyPositionW) X(DrawQRCodeSpecifyPositionA) \
    X(DrawQRCodeSpecifyPositionW) X(DrawQRCodeUseEpsonCmdSpecifyPositionA) \
    X(DrawQRCodeUseEpsonCmdSpecifyPositionW) X(DrawImageSpecifyPositionFromFileA) \
    X(DrawImageSpecifyPositionFromFileW) X(DrawImageSpecifyPositionFromData) \
    X(DrawImageSpecifyPositionFromPixels)

// Entries leave out the verb, because it differs on the two sides: TextA pairs TervoPage_DrawTextA
// with Pos_PrintTextA. Writing DrawTextA here would form TervoPage_DrawDrawTextA, which does not
// compile.
#define PAGE_DRAW_FAMILY(X) \
    X(TextA) X(TextInUTF8W) X(TextInGBKW) X(TextInBIG5W) X(TextInShiftJISW) X(TextInEUCKRW) \
    X(BarcodeA) X(BarcodeW) X(QRCodeA) X(QRCodeW) X(QRCodeUseEpsonCmdA) X(QRCodeUseEpsonCmdW) \
    X(PDF417BarcodeUseEpsonCmdA) X(PDF417BarcodeUseEpsonCmdW) \
    X(EpsonTM88IVImageUseGS8CmdFromFileA) X(EpsonTM88IVImageUseGS8CmdFromFileW) \
    X(EpsonTM88IVImageUseGS8CmdFromData) X(EpsonTM88IVImageUseGS8CmdFromPixels)

// The Pos_ functions that also carry the TervoLabel_ prefix: mainly ports, reading and writing,
// queries and general printer settings. Names shared with the other lists are repeated because
// each list produces a different branded function.
#define LABEL_POS_FAMILY(X) \
    X(LibraryVersion) X(EnumComA) X(EnumComW) X(EnumLptA) X(EnumLptW) X(EnumUsbA) X(EnumUsbW) \
    X(EnumUsbVidPidA) X(EnumUsbVidPidW) X(EnumPrnA) X(EnumPrnW) X(EnumNetPrinterA) \
    X(EnumNetPrinterW) X(EnumBtDeviceA) X(EnumBleDeviceA) X(OpenComA) X(OpenComW) X(OpenTcpA) \
    X(OpenTcpW) X(OpenTcpBindInterfaceA) X(OpenTcpBindInterfaceW) X(OpenUsbA) X(OpenUsbW) \
    X(OpenUsbVidPid) X(OpenUsbVidPidStringA) X(OpenUsbVidPidStringW) X(OpenBT2ByConnectA) \
    X(OpenBT2ByConnectW) X(OpenBT2ByListenA) X(OpenBT2ByListenW) X(OpenBT4ByConnectA) \
    X(OpenBT4ByConnectW) X(OpenBT4ByListenA) X(OpenBT4ByListenW) X(OpenBT4ByConnectPeripheral) \
    X(SetBT4WriteMode) X(OpenLptA) X(OpenLptW) X(OpenPrnA) X(OpenPrnW) X(OpenFileNewA) \
    X(OpenFileNewW) X(OpenFileAppendA) X(OpenFileAppendW) X(OpenMemory) X(MemoryData) \
    X(MemoryDataLength) X(ClearMemoryData) X(SetWritedEvent) X(SetReadedEvent) X(SetClosedEvent) \
    X(Write) X(Read) X(ReadUntilByte) X(SkipAvailable) X(FlushBuffer) X(Close) \
    X(QueryPrinterBufferEmpty) X(QueryPrinterStatus) X(QueryPrintResult) X(KickOutDrawer) \
    X(Beep) X(ResetPrinter) X(SetPrinter) X(SetPrintSpeed) X(SetPrintDensity) \
    X(SetPrintHeatPara) X(PrintSelfTestPage) X(SetSingleByteMode) X(SetCharacterSet) \
    X(SetCharacterCodepage) X(SetMultiByteMode) X(SetMultiByteEncoding) \
    X(SetBarcodeReadableTextPosition) X(GetImageSizeFromFileA) X(GetImageSizeFromFileW) \
    X(GetImageSizeFromData)

// These entries pair TervoLabel_ with Label_ functions, so the drawing calls here have no Pos_
// counterpart in the check.
#define LABEL_LABEL_FAMILY(X) \
    X(EnableLabelMode) X(DisableLabelMode) X(CalibrateLabel) X(FeedLabel) X(PageBegin) \
    X(PageEnd) X(PagePrint) X(DrawTextA) X(DrawTextInUTF8W) X(DrawTextInGBKW) X(DrawTextInBIG5W) \
    X(DrawTextInShiftJISW) X(DrawTextInEUCKRW) X(DrawBarcodeA) X(DrawBarcodeW) X(DrawQRCodeA) \
    X(DrawQRCodeW) X(DrawPDF417CodeA) X(DrawPDF417CodeW) X(DrawImageFromFileA) \
    X(DrawImageFromFileW) X(DrawImageFromData) X(DrawImageFromPixels) X(DrawLine) X(DrawRect) \
    X(DrawBox)
// clang-format on

struct Checked {
    // Full branded names in the order they were checked. It is a vector, so a name listed twice
    // counts twice towards the expected size.
    std::vector<std::string> names;
};

// Calls that would wait on the network, end the handle or treat the handle as something else.
bool CalledOnlyByName(const std::string &suffix)
{
    // Matched against the name without its prefix, so one entry covers the function in all three
    // families.
    static const std::set<std::string> skipped = {"Close", "OpenBT4ByConnectPeripheral"};
    return skipped.count(suffix) > 0;
}

// Functions without a handle: only their presence is checked, except the version text.
template <typename R, typename... A>
void Check(Checked &checked, const std::string &name, const std::string &suffix, R (*branded)(A...), R (*target)(A...))
{
    // This overload takes functions whose first parameter is not void *. Both pointers deduce the
    // same R and A, which is what turns a signature mismatch into a compile error. The name is
    // recorded even when nothing is called, so the count and the export check still cover it.
    checked.names.push_back(name);
    // Only a function without parameters can be called here without inventing arguments. If the
    // result is a char pointer, EXPECT_EQ compares addresses, so the forwarder must return the
    // very same pointer as its target.
    if constexpr (sizeof...(A) == 0) {
        EXPECT_EQ(branded(), target()) << name;
    }
}

// Handle functions: the same result for an invalid handle, and the same result and bytes for a
// memory port, every other argument zero or null.
template <typename R, typename... Rest>
void Check(Checked &checked, const std::string &name, const std::string &suffix, R (*branded)(void *, Rest...),
           R (*target)(void *, Rest...))
{
    // When the first parameter is void *, both overloads fit and the compiler picks this one as
    // the more specialized. The name is recorded before the skip below, so skipped functions still
    // count and still have to be exported.
    checked.names.push_back(name);
    if (CalledOnlyByName(suffix))
        return;
    // if constexpr drops the branch that does not apply; comparing two void results would not
    // compile.
    if constexpr (std::is_void_v<R>) {
        // With no result to compare, this only shows that the call returns when the handle is
        // null.
        branded(nullptr, Rest{}...);
    } else {
        // Rest{}... value-initializes one argument per remaining parameter, so an (int, const char
        // *) tail becomes 0 and a null pointer.
        EXPECT_EQ(branded(nullptr, Rest{}...), target(nullptr, Rest{}...)) << name;
    }
    // Each function gets a new port, so settings left by one function cannot colour the comparison
    // of the next. The branded call and its target share the port, so whatever state the first
    // call leaves is seen by the second.
    MemoryPort port;
    std::string brandedBytes, targetBytes;
    if constexpr (std::is_void_v<R>) {
        branded(port.Handle(), Rest{}...);
        // Taking the bytes between the two calls keeps their output apart; otherwise the second
        // string would also hold the first call's bytes.
        brandedBytes = port.Take();
        target(port.Handle(), Rest{}...);
        targetBytes = port.Take();
    } else {
        const R brandedResult = branded(port.Handle(), Rest{}...);
        brandedBytes = port.Take();
        const R targetResult = target(port.Handle(), Rest{}...);
        targetBytes = port.Take();
        // The result of MemoryData is the address of the port's bytes, not a value that two calls
        // have to share, so only the bytes written are compared for it.
        if (suffix != "MemoryData") {
            EXPECT_EQ(brandedResult, targetResult) << name;
        }
    }
    // The print-result query numbers its requests: the second call carries the next number.
    if (suffix != "QueryPrintResult") {
        // Compared as hex so that a failure prints readable text even for control bytes. For
        // QueryPrintResult the branded call sends sequence number 01 and the target 02 on the same
        // port, so equal bytes would be wrong there; its result is still compared above.
        EXPECT_EQ(Hex(brandedBytes), Hex(targetBytes)) << name;
    }
}

// Reads the library's defined dynamic symbols through nm and keeps the text after the last space
// of each line. If nm cannot be run the set is empty, and the family counts in the test then fail
// with 0.
std::set<std::string> ExportedSymbols()
{
    std::set<std::string> names;
    const std::string command = std::string("nm -D --defined-only ") + VORNIDEX_SHARED_LIBRARY;
    if (FILE *p = popen(command.c_str(), "r")) {
        char line[1024];
        while (fgets(line, sizeof(line), p)) {
            std::string s(line);
            // fgets leaves the newline on the line; left there, it would become part of the name
            // and no lookup would match.
            while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
                s.pop_back();
            const size_t space = s.rfind(' ');
            names.insert(space == std::string::npos ? s : s.substr(space + 1));
        }
        pclose(p);
    }
    return names;
}

TEST(BrandedForwardersTest, EveryBrandedFunctionBehavesAsItsTarget)
{
    // One collector per branded prefix. The page collector is filled from three lists and the
    // label collector from two, so their sizes are sums.
    Checked pos, page, label;
// #s makes the strings and ##s pastes the identifiers: Beep becomes Check(pos, "TervoPos_Beep",
// "Beep", &TervoPos_Beep, &Pos_Beep). The semicolon belongs to the macro because the entries in a
// list have no separator between them.
#define CHECK_POS(s) Check(pos, "TervoPos_" #s, #s, &TervoPos_##s, &Pos_##s);
// Same shape as CHECK_POS, but the branded side is TervoPage_ while the target stays Pos_.
#define CHECK_PAGE_POS(s) Check(page, "TervoPage_" #s, #s, &TervoPage_##s, &Pos_##s);
#define CHECK_PAGE_PAGE(s) Check(page, "TervoPage_" #s, #s, &TervoPage_##s, &Page_##s);
// The two sides use different verbs, Draw and Print. The suffix handed to Check is the bare entry,
// for example "QRCodeA", while the recorded name is the full "TervoPage_DrawQRCodeA".
#define CHECK_PAGE_DRAW(s) Check(page, "TervoPage_Draw" #s, #s, &TervoPage_Draw##s, &Pos_Print##s);
#define CHECK_LABEL_POS(s) Check(label, "TervoLabel_" #s, #s, &TervoLabel_##s, &Pos_##s);
#define CHECK_LABEL_LABEL(s) Check(label, "TervoLabel_" #s, #s, &TervoLabel_##s, &Label_##s);
    // Passing a macro as X expands it once per entry, so each list turns into a run of Check
    // calls. Naming a function that is not declared stops the build here.
    POS_FAMILY(CHECK_POS)
    PAGE_POS_FAMILY(CHECK_PAGE_POS)
    PAGE_PAGE_FAMILY(CHECK_PAGE_PAGE)
    PAGE_DRAW_FAMILY(CHECK_PAGE_DRAW)
    LABEL_POS_FAMILY(CHECK_LABEL_POS)
    LABEL_LABEL_FAMILY(CHECK_LABEL_LABEL)
    EXPECT_EQ(pos.names.size(), 164u);
    // 123 entries from PAGE_POS_FAMILY plus 18 each from PAGE_PAGE_FAMILY and PAGE_DRAW_FAMILY.
    EXPECT_EQ(page.names.size(), 159u);
    // 77 entries from LABEL_POS_FAMILY plus 26 from LABEL_LABEL_FAMILY.
    EXPECT_EQ(label.names.size(), 103u);

    // The shared library exports exactly these branded names.
    const std::set<std::string> exported = ExportedSymbols();
    // Exports per prefix. operator[] creates a missing entry as 0, so a family with no exports
    // fails its count below.
    std::map<std::string, int> perFamily;
    for (const std::string &name : exported) {
        for (const char *prefix : {"TervoPos_", "TervoPage_", "TervoLabel_"}) {
            // No name can start with two of these prefixes, so an export is counted once at most.
            // Exports without a branded prefix are ignored here.
            if (name.rfind(prefix, 0) == 0)
                ++perFamily[prefix];
        }
    }
    // The counts work in the opposite direction to the loop below: a branded function that is
    // exported but absent from the lists raises its family's number. The numbers must equal the
    // list sizes above, so adding a branded function means changing both.
    EXPECT_EQ(perFamily["TervoPos_"], 164);
    EXPECT_EQ(perFamily["TervoPage_"], 159);
    EXPECT_EQ(perFamily["TervoLabel_"], 103);
    // Looks up each listed name, so a failure names the function that is not exported, which a
    // wrong total cannot do.
    for (const Checked *family : {&pos, &page, &label}) {
        for (const std::string &name : family->names)
            EXPECT_EQ(exported.count(name), 1u) << name;
    }
}

// Compares two branded text calls with similar names on one port: one forwards to a Pos_Print
// function and sends the text alone, the other forwards to a Page_Draw function and puts position
// commands in front of it.
TEST(BrandedForwardersTest, DrawPrintsAtTheCurrentPositionUnlikeItsPositionedSibling)
{
    MemoryPort port;
    ASSERT_EQ(Pos_SetPageArea(port.Handle(), 0, 0, 384, 200), 1);
    // Drops the bytes of the page-area command so that the next Take returns only what the text
    // call wrote.
    port.Take();
    EXPECT_EQ(TervoPage_DrawTextA(port.Handle(), "AB"), 1);
    // 41 42 is "AB" in ASCII, with no position command before it.
    EXPECT_EQ(Hex(port.Take()), "41 42");
    EXPECT_EQ(TervoPage_DrawTextSpecifyPositionA(port.Handle(), 0, 0, "AB"), 1);
    // ESC $ (1B 24) sets the horizontal position to 0 and GS $ (1D 24) the vertical one, low byte
    // first, so 15 00 is 21 even though the y passed in is 0. The text bytes follow unchanged.
    EXPECT_EQ(Hex(port.Take()), "1B 24 00 00 1D 24 15 00 41 42");
}

} // namespace
