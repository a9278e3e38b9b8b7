// ESC/POS text, setting and character commands through a memory port, against bytes typed from
// the command set.
#include "commandtest.h"

#include "printerlibs/iohandle.h"
#include "printerlibs/printerlibs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using commandtest::Hex;
using commandtest::MemoryPort;
using commandtest::X;

// One row of the shared table. The handle is a parameter of send rather than a capture, so the
// same row can run against a live port, a null handle and a closed one.
struct CommandCase {
    const char *name;
    // Passes the command's own result through: the tests expect 1 from a live port with room and 0
    // from a handle that is null or closed.
    std::function<int(void *)> send;
    // Held as a std::string because expected sequences contain zero bytes, as in 1B 70 00 19 FA,
    // which would end a C string early.
    std::string bytes;
};

// Builds the table anew on each call. Many arguments are picked so that their encoding shows in
// the bytes: 576 is 0x240 and goes low byte first as 40 02, a feed of 0x118 leaves as its low byte
// 18, 0x10203 keeps its low 16 bits as 03 02, and -1 becomes FF FF in two's complement.
std::vector<CommandCase> SettingCommands()
{
    // Some arguments are converted on the way out. Beep's 250 arrives as 02, the heat values 64,
    // 250 and 30 as 07, 19 and 03, and an enable flag of 7 as 01. Black mark positions go as a
    // sign byte and a magnitude: -300 gives 01 2C 01, since 300 is 0x12C, and 300 gives 00 2C 01.
    // A text scale packs width into the high nibble and height into the low one, and a width of 9
    // leaves as 1.
    return {
        {"KickOutDrawer", [](void *h) { return Pos_KickOutDrawer(h, 0, 25, 250); }, X("1B 70 00 19 FA")},
        {"Beep", [](void *h) { return Pos_Beep(h, 3, 250); }, X("1B 42 03 02")},
        {"FeedAndHalfCutPaper", [](void *h) { return Pos_FeedAndHalfCutPaper(h); }, X("1D 56 42 00")},
        {"FullCutPaper", [](void *h) { return Pos_FullCutPaper(h); }, X("1B 69")},
        {"HalfCutPaper", [](void *h) { return Pos_HalfCutPaper(h); }, X("1B 6D")},
        {"ResetPrinter", [](void *h) { return Pos_ResetPrinter(h); }, X("1B 40")},
        {"PrintSelfTestPage", [](void *h) { return Pos_PrintSelfTestPage(h); }, X("12 54")},
        {"SetPrintSpeed", [](void *h) { return Pos_SetPrintSpeed(h, 0x1234); }, X("1F 28 73 02 00 34 12")},
        {"SetPrintDensity", [](void *h) { return Pos_SetPrintDensity(h, 7); }, X("1F 28 73 01 00 07")},
        {"SetPrintHeatPara", [](void *h) { return Pos_SetPrintHeatPara(h, 64, 250, 30); }, X("1B 37 07 19 03")},
        {"SetMovementUnit", [](void *h) { return Pos_SetMovementUnit(h, 180, 360); }, X("1D 50 B4 68")},
        {"SetPrintAreaLeftMargin", [](void *h) { return Pos_SetPrintAreaLeftMargin(h, 300); }, X("1D 4C 2C 01")},
        {"SetPrintAreaWidth", [](void *h) { return Pos_SetPrintAreaWidth(h, 576); }, X("1D 57 40 02")},
        {"SetHorizontalAbsolutePrintPosition", [](void *h) { return Pos_SetHorizontalAbsolutePrintPosition(h, 100); },
         X("1B 24 64 00")},
        {"SetHorizontalRelativePrintPosition",
         [](void *h) { return Pos_SetHorizontalRelativePrintPosition(h, 0x10203); }, X("1B 5C 03 02")},
        {"SetVerticalAbsolutePrintPosition", [](void *h) { return Pos_SetVerticalAbsolutePrintPosition(h, 513); },
         X("1D 24 01 02")},
        {"SetVerticalRelativePrintPosition", [](void *h) { return Pos_SetVerticalRelativePrintPosition(h, -1); },
         X("1D 5C FF FF")},
        {"SetAlignment", [](void *h) { return Pos_SetAlignment(h, 1); }, X("1B 61 01")},
        {"FeedLine", [](void *h) { return Pos_FeedLine(h, 3); }, X("1B 64 03")},
        {"FeedDot", [](void *h) { return Pos_FeedDot(h, 0x118); }, X("1B 4A 18")},
        {"SetAsciiTextFontType", [](void *h) { return Pos_SetAsciiTextFontType(h, 1); }, X("1B 4D 01")},
        {"SetTextBold", [](void *h) { return Pos_SetTextBold(h, 1); }, X("1B 45 01")},
        {"SetTextUnderline", [](void *h) { return Pos_SetTextUnderline(h, 2); }, X("1B 2D 02 1C 2D 02")},
        {"SetTextUpsideDown", [](void *h) { return Pos_SetTextUpsideDown(h, 1); }, X("1B 7B 01")},
        {"SetTextWhiteOnBlack", [](void *h) { return Pos_SetTextWhiteOnBlack(h, 1); }, X("1D 42 01")},
        {"SetTextRotate", [](void *h) { return Pos_SetTextRotate(h, 1); }, X("1B 56 01")},
        {"SetTextLineHeight", [](void *h) { return Pos_SetTextLineHeight(h, 40); }, X("1B 33 28")},
        {"SetAsciiTextCharRightSpacing", [](void *h) { return Pos_SetAsciiTextCharRightSpacing(h, 2); }, X("1B 20 02")},
        {"SetKanjiTextCharSpacing", [](void *h) { return Pos_SetKanjiTextCharSpacing(h, 1, 2); }, X("1C 53 01 02")},
        {"SetSingleByteMode", [](void *h) { return Pos_SetSingleByteMode(h); }, X("1C 2E")},
        {"SetCharacterSet", [](void *h) { return Pos_SetCharacterSet(h, 15); }, X("1B 52 0F")},
        {"SetCharacterCodepage", [](void *h) { return Pos_SetCharacterCodepage(h, 255); }, X("1B 74 FF")},
        {"SetMultiByteMode", [](void *h) { return Pos_SetMultiByteMode(h); }, X("1C 26")},
        {"SetMultiByteEncoding", [](void *h) { return Pos_SetMultiByteEncoding(h, 1); }, X("1B 39 01")},
        {"ClearUserCharacterPattern", [](void *h) { return Pos_ClearUserCharacterPattern(h, 0x41); }, X("1B 3F 41")},
        {"SetUserCharacterEnable on", [](void *h) { return Pos_SetUserCharacterEnable(h, 7); }, X("1B 25 01")},
        {"SetUserCharacterEnable off", [](void *h) { return Pos_SetUserCharacterEnable(h, 0); }, X("1B 25 00")},
        {"EnableBlackMarkMode", [](void *h) { return Pos_EnableBlackMarkMode(h); }, X("1F 1B 1F 80 04 05 06 44")},
        {"DisableBlackMarkMode", [](void *h) { return Pos_DisableBlackMarkMode(h); }, X("1F 1B 1F 80 04 05 06 66")},
        {"SetBlackMarkMaxFindLength", [](void *h) { return Pos_SetBlackMarkMaxFindLength(h, 400); },
         X("1F 1B 1F 81 04 05 06 90 01")},
        {"SetBlackMarkMaxFindLengthRuntime", [](void *h) { return Pos_SetBlackMarkMaxFindLengthRuntime(h, 400); },
         X("12 6D 00 90 01")},
        {"FindBlackMark", [](void *h) { return Pos_FindBlackMark(h); }, X("1D 0C")},
        {"SetBlackMarkPaperPrintPosition -300", [](void *h) { return Pos_SetBlackMarkPaperPrintPosition(h, -300); },
         X("1D 28 46 04 00 01 01 2C 01")},
        {"SetBlackMarkPaperPrintPosition 300", [](void *h) { return Pos_SetBlackMarkPaperPrintPosition(h, 300); },
         X("1D 28 46 04 00 01 00 2C 01")},
        {"SetBlackMarkPaperCutPosition -5", [](void *h) { return Pos_SetBlackMarkPaperCutPosition(h, -5); },
         X("1D 28 46 04 00 02 01 05 00")},
        {"FullCutBlackMarkPaper", [](void *h) { return Pos_FullCutBlackMarkPaper(h); }, X("1D 56 00")},
        {"HalfCutBlackMarkPaper", [](void *h) { return Pos_HalfCutBlackMarkPaper(h); }, X("1D 56 01")},
        {"SetPrinter", [](void *h) { return Pos_SetPrinter(h, 0x41, "\x01\x02\x03", 3); },
         X("1F 28 41 03 00 01 02 03")},
        {"SetPrinter empty", [](void *h) { return Pos_SetPrinter(h, 0x41, nullptr, 0); }, X("1F 28 41 00 00")},
        {"PrintTextA", [](void *h) { return Pos_PrintTextA(h, "AB\n"); }, X("41 42 0A")},
        {"PrintTextInUTF8W", [](void *h) { return Pos_PrintTextInUTF8W(h, L"\u00e9\u4e2d"); }, X("C3 A9 E4 B8 AD")},
        {"PrintTextInGBKW", [](void *h) { return Pos_PrintTextInGBKW(h, L"A\u4e2d"); }, X("41 D6 D0")},
        {"PrintTextInBIG5W", [](void *h) { return Pos_PrintTextInBIG5W(h, L"\u4e2d"); }, X("A4 A4")},
        {"PrintTextInShiftJISW", [](void *h) { return Pos_PrintTextInShiftJISW(h, L"\u65e5"); }, X("93 FA")},
        {"PrintTextInEUCKRW", [](void *h) { return Pos_PrintTextInEUCKRW(h, L"\ud55c"); }, X("C7 D1")},
        {"SetTextScale", [](void *h) { return Pos_SetTextScale(h, 1, 1); }, X("1D 21 11")},
        {"SetTextScale wide", [](void *h) { return Pos_SetTextScale(h, 9, 0); }, X("1D 21 10")},
    };
}

// Runs the whole table through one port, so it also shows that no command leaves bytes behind that
// would turn up in front of the next one.
TEST(PosCommandsTest, EverySettingCommandSendsItsBytes)
{
    MemoryPort port;
    // Fatal on purpose: without an open port each row below would fail for the same reason and
    // bury the cause.
    ASSERT_NE(port.Handle(), nullptr);
    for (const CommandCase &c : SettingCommands()) {
        EXPECT_EQ(c.send(port.Handle()), 1) << c.name;
        // Take must follow every send, because it hands over what has gathered since the last
        // call. Both sides pass through Hex so that a mismatch prints as readable bytes next to
        // the row's name.
        EXPECT_EQ(Hex(port.Take()), Hex(c.bytes)) << c.name;
    }
}

// A new command added to the table is covered here too, so it has to check its handle before it
// does anything else, including rows that pass a null block or text to convert.
TEST(PosCommandsTest, InvalidHandlesSendNothingAndFail)
{
    void *closed = Pos_OpenMemory(64);
    ASSERT_NE(closed, nullptr);
    // The pointer value is kept after the close, so the library has to tell from the handle alone
    // that it no longer names an open port.
    Pos_Close(closed);
    // The cast gives both elements the type void *; a bare nullptr beside closed would leave the
    // braced list without a single element type, and the loop would not compile.
    for (void *handle : {static_cast<void *>(nullptr), closed}) {
        for (const CommandCase &c : SettingCommands())
            EXPECT_EQ(c.send(handle), 0) << c.name;
        // Queries signal failure with -1, unlike the commands above, which signal it with 0.
        EXPECT_EQ(Pos_QueryPrinterBufferEmpty(handle, 10), -1);
        EXPECT_EQ(Pos_QueryPrinterStatus(handle, 10), -1);
        EXPECT_EQ(Pos_QueryPrintResult(handle, 10), -1);
    }
}

// The handle's copy of a setting may change only after the printer has been sent it. If a command
// stored its value before writing, the fields here would hold 3, 4, 50, 5 and 6 instead of their
// starting values.
TEST(PosCommandsTest, ShortWriteGivesZeroAndLeavesPageStateUnchanged)
{
    // Two bytes of room: every three-byte command fails whole.
    MemoryPort port(2);
    // The port's opaque handle is an IOHandle underneath, which lets the test read the recorded
    // settings that have no query function here.
    IOHandle *h = static_cast<IOHandle *>(port.Handle());
    EXPECT_EQ(Pos_SetTextScale(port.Handle(), 3, 4), 0);
    EXPECT_EQ(Pos_SetTextLineHeight(port.Handle(), 50), 0);
    EXPECT_EQ(Pos_SetAsciiTextCharRightSpacing(port.Handle(), 5), 0);
    // This command is four bytes long, 1C 53 and two spacings, so it does not fit the two bytes of
    // room either.
    EXPECT_EQ(Pos_SetKanjiTextCharSpacing(port.Handle(), 5, 6), 0);
    EXPECT_EQ(h->textScaleW, 0);
    EXPECT_EQ(h->textScaleH, 0);
    // A fresh handle starts with a line height of 32, while the other fields checked here start at
    // 0.
    EXPECT_EQ(h->textLineHeight, 32);
    EXPECT_EQ(h->asciiRightSpacing, 0);
    EXPECT_EQ(h->kanjiLeftSpacing, 0);
    EXPECT_EQ(h->kanjiRightSpacing, 0);
    // An empty port shows that a write too long for the room left is dropped whole, not cut to its
    // first two bytes.
    EXPECT_EQ(port.Take(), "");
}

// The counterpart of the short write test: once a send returns 1, the handle holds the new value.
// Each send is asserted, since reading the fields after a failed one would tell nothing.
TEST(PosCommandsTest, SentSettingsAreRecordedForPageMode)
{
    MemoryPort port;
    IOHandle *h = static_cast<IOHandle *>(port.Handle());
    ASSERT_EQ(Pos_SetTextScale(port.Handle(), 9, 0), 1);
    // The field keeps the 9 that was passed in, although the command's byte carries a width of
    // only 1 (1D 21 10 in the table). The masking for the wire must not reach the recorded value.
    EXPECT_EQ(h->textScaleW, 9);
    EXPECT_EQ(h->textScaleH, 0);
    ASSERT_EQ(Pos_SetTextLineHeight(port.Handle(), 40), 1);
    EXPECT_EQ(h->textLineHeight, 40);
    ASSERT_EQ(Pos_SetAsciiTextCharRightSpacing(port.Handle(), 3), 1);
    EXPECT_EQ(h->asciiRightSpacing, 3);
    ASSERT_EQ(Pos_SetKanjiTextCharSpacing(port.Handle(), 1, 2), 1);
    EXPECT_EQ(h->kanjiLeftSpacing, 1);
    EXPECT_EQ(h->kanjiRightSpacing, 2);
}

// Underline is two separate three-byte writes, 1B 2D n and then 1C 2D n. With room for three bytes
// the first succeeds and the second fails, and the result is 0.
TEST(PosCommandsTest, UnderlineSendsBothCommandsAndReportsTheSecond)
{
    // Room for the first three bytes only.
    MemoryPort port(3);
    EXPECT_EQ(Pos_SetTextUnderline(port.Handle(), 1), 0);
    // The first command stays in the port: a result of 0 does not mean that nothing was sent.
    EXPECT_EQ(Hex(port.Take()), "1B 2D 01");
}

// Refusals are made one after another on a single port and checked with one Take, so a stray byte
// from any of them shows up there.
TEST(PosCommandsTest, RefusedArgumentsSendNothing)
{
    MemoryPort port;
    // 0x10005 is 65541 bytes, whose low 16 bits are 5. A truncated length would announce 5 bytes
    // and leave the printer to read the other 65536 as commands.
    const std::vector<unsigned char> block(0x10005, 0x55);
    // A block longer than its 16-bit length field is refused, not cut to the low 16 bits.
    EXPECT_EQ(Pos_SetPrinter(port.Handle(), 1, block.data(), 0x10005), 0);
    // A null block is refused only together with a length above zero; the table sends a null block
    // of length 0 successfully as 1F 28 41 00 00.
    EXPECT_EQ(Pos_SetPrinter(port.Handle(), 1, nullptr, 3), 0);
    EXPECT_EQ(Pos_PrintTextA(port.Handle(), nullptr), 0);
    EXPECT_EQ(Pos_PrintTextInGBKW(port.Handle(), nullptr), 0);
    // GBK has no emoji: the whole text is refused, nothing partial is sent.
    EXPECT_EQ(Pos_PrintTextInGBKW(port.Handle(), L"A\U0001F600"), 0);
    EXPECT_EQ(Pos_PrintTextInEUCKRW(port.Handle(), L"\u00e9\U0001F600"), 0);
    EXPECT_EQ(Pos_SetUserCharacterPatternFromFileA(port.Handle(), 0x41, nullptr), 0);
    EXPECT_EQ(Pos_SetUserCharacterPatternFromFileA(port.Handle(), 0x41, "/nonexistent/x.bmp"), 0);
    // The null pointer comes with a length of 10, so the length alone must not lead the command to
    // read the data.
    EXPECT_EQ(Pos_SetUserKanjiPatternFromData(port.Handle(), 1, 2, nullptr, 10), 0);
    EXPECT_EQ(port.Take(), "");
    // The other side of the limit: 0xFFFF is the largest length that fits the field, and it must
    // still go through.
    const std::vector<unsigned char> largest(0xFFFF, 0x55);
    EXPECT_EQ(Pos_SetPrinter(port.Handle(), 1, largest.data(), 0xFFFF), 1);
    // The five extra bytes are the header: 1F 28, the function byte and the two length bytes.
    EXPECT_EQ(port.Take().size(), 5u + 0xFFFF);
}

// A user-defined character cell from mono pixels: the top-left and bottom-right dots, and a dot
// past the cell that must be dropped.
TEST(PosCommandsTest, UserCharacterPatternIsTwelveColumnsOfTwentyFourDots)
{
    MemoryPort port;
    // The source is larger than the 12 by 24 cell in both directions, so clipping is exercised.
    // Sixteen one-bit pixels take two bytes a row, hence the stride of 2.
    const int w = 16, h = 26, stride = 2;
    std::vector<unsigned char> mono(stride * h, 0);
    // Sets a pixel with the leftmost one in the top bit. For x = 11, y = 23 that is byte 23 * 2 +
    // 1 = 47, mask 0x80 >> 3 = 0x10.
    auto dot = [&](int x, int y) { mono[y * stride + x / 8] |= 0x80 >> (x % 8); };
    dot(0, 0);
    dot(11, 23);
    dot(12, 0); // past the 12 columns
    dot(1, 24); // past the 24 rows
    ASSERT_EQ(Pos_SetUserCharacterPatternFromPixels(port.Handle(), 0x41, mono.data(), 0, w, h, stride, 1), 1);
    // The output runs by columns where the input runs by rows: 12 columns of 24 dots are 12 * 3 =
    // 36 bytes, with the top dot in the high bit of each column's first byte.
    std::string columns(36, '\0');
    columns[0] = '\x80';
    // Column 11 starts at byte 33. Row 23 lies in its third byte, as 23 / 8 is 2, at the lowest
    // bit, as 23 % 8 is 7.
    columns[11 * 3 + 2] = '\x01';
    // In the header, 03 is the bytes per column, 41 41 the first and last character code, and 0C
    // the 12 columns.
    EXPECT_EQ(Hex(port.Take()), Hex(X("1B 26 03 41 41 0C") + columns));

    // The kanji cell is 24 columns wide, so the same picture clips differently: the dot at x = 12
    // is now inside, while the one at y = 24 still falls below the cell.
    ASSERT_EQ(Pos_SetUserKanjiPatternFromPixels(port.Handle(), 0xA1, 0xA2, mono.data(), 0, w, h, stride, 1), 1);
    std::string kanji(72, '\0');
    kanji[0] = '\x80';
    kanji[11 * 3 + 2] = '\x01';
    // The dot at (12, 0): column 12 starts at byte 36, and row 0 is its top bit.
    kanji[12 * 3] = '\x80';
    EXPECT_EQ(Hex(port.Take()), Hex(X("1C 32 A1 A2") + kanji));
}

// Files and file bytes are scaled to the cell: a black picture fills it whole.
TEST(PosCommandsTest, UserPatternsFromFilesFillTheCell)
{
    commandtest::TempFolder folder;
    // The 5 by 7 picture is smaller than either cell and of another shape. Output of nothing but
    // FF therefore shows that it is stretched both ways, not placed in a corner or fitted with a
    // margin.
    const std::string bmp = commandtest::Bmp24(5, 7, [](int, int) { return true; });
    const std::string path = folder.Write("black.bmp", bmp);
    // Widening byte by byte gives the right wide path only while the folder's path is plain ASCII.
    const std::wstring widePath(path.begin(), path.end());
    MemoryPort port;
    // The same expected bytes serve the narrow path, wide path and in-memory forms, so the three
    // entry points must agree exactly. The cell sizes are 12 * 3 = 36 and 24 * 3 = 72 bytes.
    const std::string character = X("1B 26 03 30 30 0C") + std::string(36, '\xFF');
    const std::string kanji = X("1C 32 30 31") + std::string(72, '\xFF');
    EXPECT_EQ(Pos_SetUserCharacterPatternFromFileA(port.Handle(), 0x30, path.c_str()), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(character));
    EXPECT_EQ(Pos_SetUserCharacterPatternFromFileW(port.Handle(), 0x30, widePath.c_str()), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(character));
    // Takes the bytes of the BMP file itself, header included, not bare pixels, so decoding is
    // part of what this call tests.
    EXPECT_EQ(Pos_SetUserCharacterPatternFromData(port.Handle(), 0x30,
                                                  reinterpret_cast<const unsigned char *>(bmp.data()),
                                                  static_cast<int>(bmp.size())),
              1);
    EXPECT_EQ(Hex(port.Take()), Hex(character));
    EXPECT_EQ(Pos_SetUserKanjiPatternFromFileA(port.Handle(), 0x30, 0x31, path.c_str()), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(kanji));
    EXPECT_EQ(Pos_SetUserKanjiPatternFromFileW(port.Handle(), 0x30, 0x31, widePath.c_str()), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(kanji));
    EXPECT_EQ(Pos_SetUserKanjiPatternFromData(port.Handle(), 0x30, 0x31,
                                              reinterpret_cast<const unsigned char *>(bmp.data()),
                                              static_cast<int>(bmp.size())),
              1);
    EXPECT_EQ(Hex(port.Take()), Hex(kanji));
}

} // namespace
