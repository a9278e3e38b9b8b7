// Label-mode commands through a memory port, against bytes typed from the command set.
#include "commandtest.h"

#include "printerlibs/iohandle.h"
#include "printerlibs/printerlibs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using commandtest::Hex;
using commandtest::MemoryPort;
using commandtest::X;

// Runs each table row twice, once on a live memory port and once on a null handle, so a new
// command needs only a new row to get both checks. One port serves the whole table, because Take()
// empties it between rows.
TEST(LabelModeTest, EveryCommandSendsItsBytes)
{
    struct Case {
        const char *name;
        // Takes the handle as its argument instead of capturing it, which lets the same call run
        // again with nullptr.
        std::function<int(void *)> send;
        std::string bytes;
    };
    // Coordinates and sizes go low byte first: a width of 384 (0x180) becomes 80 01. The barcode
    // height has a single byte, so 300 (0x12C) shows up as 2C. Rectangles and boxes carry their
    // far corner, not their size: 10 + 100 = 110 is 6E 00 and 10 + 50 = 60 is 3C 00. Codes do not
    // follow argument order: QR puts its two settings ahead of the position, and PDF417 sends 1,
    // 2, 3 as 01 03 02. Text ends with a 00 byte, and the wide barcode, QR and PDF417 forms send
    // UTF-8.
    const Case cases[] = {
        {"EnableLabelMode", [](void *h) { return Label_EnableLabelMode(h); }, X("1F 28 4C 01 00 31")},
        {"DisableLabelMode", [](void *h) { return Label_DisableLabelMode(h); }, X("1F 28 4C 01 00 00")},
        {"CalibrateLabel", [](void *h) { return Label_CalibrateLabel(h); }, X("1F 63")},
        {"FeedLabel", [](void *h) { return Label_FeedLabel(h); }, X("1A 0C 00")},
        {"PageBegin", [](void *h) { return Label_PageBegin(h, 0, 0, 384, 240, 0); },
         X("1A 5B 01 00 00 00 00 80 01 F0 00 00")},
        {"PageBegin turned", [](void *h) { return Label_PageBegin(h, 1, 2, 3, 4, 3); },
         X("1A 5B 01 01 00 02 00 03 00 04 00 03")},
        {"PageEnd", [](void *h) { return Label_PageEnd(h); }, X("1A 5D 00")},
        {"PagePrint", [](void *h) { return Label_PagePrint(h, 2); }, X("1A 4F 01 02")},
        {"DrawTextA", [](void *h) { return Label_DrawTextA(h, 10, 20, 24, 0x0011, "AB"); },
         X("1A 54 01 0A 00 14 00 18 00 11 00 41 42 00")},
        {"DrawTextInUTF8W", [](void *h) { return Label_DrawTextInUTF8W(h, 1, 2, 16, 0, L"\u00e9"); },
         X("1A 54 01 01 00 02 00 10 00 00 00 C3 A9 00")},
        {"DrawTextInGBKW", [](void *h) { return Label_DrawTextInGBKW(h, 1, 2, 16, 0, L"\u4e2d"); },
         X("1A 54 01 01 00 02 00 10 00 00 00 D6 D0 00")},
        {"DrawTextInBIG5W", [](void *h) { return Label_DrawTextInBIG5W(h, 1, 2, 16, 0, L"\u4e2d"); },
         X("1A 54 01 01 00 02 00 10 00 00 00 A4 A4 00")},
        {"DrawTextInShiftJISW", [](void *h) { return Label_DrawTextInShiftJISW(h, 1, 2, 16, 0, L"\u65e5"); },
         X("1A 54 01 01 00 02 00 10 00 00 00 93 FA 00")},
        {"DrawTextInEUCKRW", [](void *h) { return Label_DrawTextInEUCKRW(h, 1, 2, 16, 0, L"\ud55c"); },
         X("1A 54 01 01 00 02 00 10 00 00 00 C7 D1 00")},
        {"DrawBarcodeA", [](void *h) { return Label_DrawBarcodeA(h, 10, 20, 73, 300, 2, 1, "AB"); },
         X("1A 30 00 0A 00 14 00 49 2C 02 01 41 42 00")},
        {"DrawBarcodeW", [](void *h) { return Label_DrawBarcodeW(h, 10, 20, 73, 60, 2, 0, L"\u00e9"); },
         X("1A 30 00 0A 00 14 00 49 3C 02 00 C3 A9 00")},
        {"DrawQRCodeA", [](void *h) { return Label_DrawQRCodeA(h, 5, 6, 0, 2, 3, 1, "x"); },
         X("1A 31 00 00 02 05 00 06 00 03 01 78 00")},
        {"DrawQRCodeW", [](void *h) { return Label_DrawQRCodeW(h, 5, 6, 4, 4, 3, 2, L"\u00e9"); },
         X("1A 31 00 04 04 05 00 06 00 03 02 C3 A9 00")},
        {"DrawPDF417CodeA", [](void *h) { return Label_DrawPDF417CodeA(h, 7, 8, 1, 2, 3, 4, 5, "p"); },
         X("1A 31 01 01 03 02 07 00 08 00 04 05 70 00")},
        {"DrawPDF417CodeW", [](void *h) { return Label_DrawPDF417CodeW(h, 7, 8, 1, 2, 3, 4, 5, L"\u00e9"); },
         X("1A 31 01 01 03 02 07 00 08 00 04 05 C3 A9 00")},
        {"DrawLine", [](void *h) { return Label_DrawLine(h, 1, 2, 300, 4, 3, 1); },
         X("1A 5C 01 01 00 02 00 2C 01 04 00 03 00 01")},
        {"DrawRect", [](void *h) { return Label_DrawRect(h, 10, 10, 100, 50, 1); },
         X("1A 2A 00 0A 00 0A 00 6E 00 3C 00 01")},
        {"DrawBox", [](void *h) { return Label_DrawBox(h, 10, 10, 100, 50, 2, 1); },
         X("1A 26 01 0A 00 0A 00 6E 00 3C 00 02 00 01")},
    };
    MemoryPort port;
    for (const Case &c : cases) {
        EXPECT_EQ(c.send(port.Handle()), 1) << c.name;
        // Both sides pass through Hex so that a mismatch prints as readable bytes.
        EXPECT_EQ(Hex(port.Take()), Hex(c.bytes)) << c.name;
        EXPECT_EQ(c.send(nullptr), 0) << c.name;
    }
}

// The port is read once, after the last call, so a stray byte from any of the refused calls fails
// the test.
TEST(LabelModeTest, RefusedTextsSendNothing)
{
    MemoryPort port;
    void *h = port.Handle();
    EXPECT_EQ(Label_DrawTextA(h, 0, 0, 24, 0, nullptr), 0);
    // U+1F600 has no GBK form, and the command is dropped whole: not even its header is sent.
    EXPECT_EQ(Label_DrawTextInGBKW(h, 0, 0, 24, 0, L"\U0001F600"), 0);
    EXPECT_EQ(Label_DrawBarcodeA(h, 0, 0, 73, 60, 2, 0, nullptr), 0);
    EXPECT_EQ(Label_DrawQRCodeW(h, 0, 0, 0, 2, 3, 0, nullptr), 0);
    EXPECT_EQ(Label_DrawPDF417CodeA(h, 0, 0, 0, 0, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(port.Take(), "");
}

TEST(LabelModeTest, ImagesGoAsWholeBytesPerRow)
{
    MemoryPort port;
    void *h = port.Handle();
    // 10 dots wide, 2 rows, black, with stray bits past the width in the LSB-first source.
    const std::vector<unsigned char> dirty = {0xFF, 0xFF, 0xFF, 0xFF};
    // Ten dots fill two bytes, so the width field reads 16 (10 00). The second byte keeps only
    // dots 8 and 9, in its top bits: FF becomes C0.
    EXPECT_EQ(Label_DrawImageFromPixels(h, 0, 0, dirty.data(), 0, 10, 2, 2, 2, 0), 1);
    EXPECT_EQ(Hex(port.Take()), "1A 21 01 00 00 00 00 10 00 02 00 00 00 FF C0 FF C0");

    commandtest::TempFolder folder;
    const std::string bmp = commandtest::Bmp24(10, 2, [](int, int) { return true; });
    const std::string path = folder.Write("black.bmp", bmp);
    // Widening char by char gives the right path only while it is plain ASCII.
    const std::wstring widePath(path.begin(), path.end());
    // The file, wide-path and in-memory forms must all produce these bytes, which differ from the
    // pixel form above only in the position 5, 6.
    const std::string expected = "1A 21 01 05 00 06 00 10 00 02 00 00 00 FF C0 FF C0";
    EXPECT_EQ(Label_DrawImageFromFileA(h, 5, 6, 10, 2, path.c_str(), 1), 1);
    EXPECT_EQ(Hex(port.Take()), expected);
    EXPECT_EQ(Label_DrawImageFromFileW(h, 5, 6, 10, 2, widePath.c_str(), 1), 1);
    EXPECT_EQ(Hex(port.Take()), expected);
    EXPECT_EQ(Label_DrawImageFromData(h, 5, 6, 10, 2, reinterpret_cast<const unsigned char *>(bmp.data()),
                                      static_cast<int>(bmp.size()), 1),
              1);
    EXPECT_EQ(Hex(port.Take()), expected);
    // Neither a missing file nor null pixels may leave a partial command in the port.
    EXPECT_EQ(Label_DrawImageFromFileA(h, 5, 6, 10, 2, "/nonexistent.bmp", 1), 0);
    EXPECT_EQ(Label_DrawImageFromPixels(h, 0, 0, nullptr, 0, 10, 2, 2, 2, 0), 0);
    EXPECT_EQ(port.Take(), "");

    // The builder on its own, with a style.
    IOHandle *handle = static_cast<IOHandle *>(h);
    const unsigned char rows[] = {0x80, 0x01};
    // The width is one dot, sent as 08 00. Rows here are MSB first, so 0x80 keeps its dot while
    // 0x01 lies past the width and goes out as 00. The style 0x0102 travels low byte first, as 02
    // 01.
    EXPECT_TRUE(handle->labelPrinter.DrawRasterImage(1, 2, 1, 1, 2, 0x0102, rows));
    EXPECT_EQ(Hex(port.Take()), "1A 21 01 01 00 02 00 08 00 02 00 02 01 80 00");
}

} // namespace
