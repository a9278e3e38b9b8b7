// Page mode: its commands and recorded state, the position rules, and the drawing functions that
// send a position before their object.
#include "commandtest.h"

#include "printerlibs/iohandle.h"
#include "printerlibs/printerlibs.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

namespace {

using commandtest::Hex;
using commandtest::MemoryPort;
using commandtest::X;

const PL_Utils_Size kArea{384, 200};

std::string Point(PL_Utils_Point p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

TEST(PagePositionTest, RectanglesAndImages)
{
    struct Case {
        const char *name;
        int direction, x, y, w, h;
        std::string rect, image;
    };
    const Case cases[] = {
        {"centre and end", 0, -2, -3, 100, 50, "142,150", "142,199"},
        {"turned direction", 1, -2, -3, 100, 50, "50,334", "50,383"},
        {"direction 2 like 0", 2, -3, -2, 100, 50, "284,75", "284,124"},
        {"direction 3 like 1", 3, -3, -2, 100, 50, "100,167", "100,216"},
        {"start", 0, -1, -1, 100, 50, "0,0", "0,49"},
        {"plain coordinates", 1, 37, 12, 100, 50, "37,12", "37,61"},
        {"wider than the area", 0, -2, -2, 500, 300, "0,0", "0,299"},
        {"unknown direction", 7, -2, -3, 100, 50, "-2,-3", "-2,-3"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Point(Utils_Page_ComputeRectPosition(kArea, c.direction, c.x, c.y, c.w, c.h)), c.rect) << c.name;
        EXPECT_EQ(Point(Utils_Page_ComputeImagePosition(kArea, c.direction, c.x, c.y, c.w, c.h)), c.image) << c.name;
    }
}

TEST(PagePositionTest, TextIsMeasuredByCellsToTheFirstControlCharacter)
{
    auto at = [](int x, int y, const wchar_t *text, int scaleW, int scaleH) {
        return Point(Utils_Page_ComputeStringPositionW(kArea, 0, 3, x, y, text, 12, 24, 24, 24, scaleW, scaleH));
    };
    // AB: 24 x 24; the baseline is 24 - 3 below the top.
    EXPECT_EQ(at(10, 20, L"AB", 0, 0), "10,41");
    EXPECT_EQ(at(-3, -1, L"AB", 0, 0), "360,21");
    // Double width: 48.
    EXPECT_EQ(at(-3, 0, L"AB", 1, 0), "336,21");
    // Double height: 48 tall.
    EXPECT_EQ(at(0, -3, L"AB", 0, 1), "0,197");
    // Measured up to the line feed only.
    EXPECT_EQ(at(-3, 0, L"AB\nCDEF", 0, 0), "360,21");
    // A character past 255 takes the kanji cell.
    EXPECT_EQ(at(-3, 0, L"A\u4e2d", 0, 0), "348,21");
    EXPECT_EQ(Point(Utils_Page_ComputeStringPositionA(kArea, 0, 3, -3, 0, "A\xE4\xB8\xAD", 12, 24, 24, 24, 0, 0)),
              "348,21");
    EXPECT_EQ(Point(Utils_Page_ComputeStringPositionA(kArea, 0, 3, 5, 6, nullptr, 12, 24, 24, 24, 0, 0)), "5,6");
}

TEST(PagePositionTest, MeasuringLeavesTheProcessLocaleAlone)
{
    // The test runs under LC_ALL=C.UTF-8: the text is read as UTF-8 while the process stays in
    // the locale it chose.
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    EXPECT_EQ(Point(Utils_Page_ComputeStringPositionA(kArea, 0, 3, -3, 0, "\xE4\xB8\xAD", 12, 24, 24, 24, 0, 0)),
              "360,21");
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    EXPECT_EQ(Point(Utils_Page_ComputeBarcodePositionW(kArea, 0, -3, 0, L"ABC", 73, 1, 60, 24, 0)), "316,59");
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

TEST(PagePositionTest, Barcodes)
{
    struct Case {
        const char *name;
        const char *text;
        int type, unit, hri, x, y;
        std::string point;
    };
    const Case cases[] = {
        // EAN-13: 97 modules of 2 dots; bars 60 high with the text below: y = 20 + 60 - 1.
        {"EAN-13", "123456789012", 67, 2, 2, -3, 20, "190,79"},
        {"EAN-13 old number", "123456789012", 2, 2, 2, -3, -3, "190,175"},
        // Readable text above the bars: the bars end one font height lower.
        {"EAN-13 text above", "123456789012", 67, 2, 1, 0, 0, "0,83"},
        // Text above and below: two font heights tall.
        {"EAN-13 text both", "123456789012", 67, 2, 3, 0, -3, "0,175"},
        {"no readable text", "123456789012", 67, 2, 0, 0, -3, "0,199"},
        // EAN-8 is always 67 modules.
        {"EAN-8", "1234567", 68, 1, 0, -3, 0, "317,59"},
        // ITF of 6 digits: k = 3, ceil(13 x 2.5 + 24) = 57 modules.
        {"ITF", "123456", 70, 1, 0, -3, 0, "327,59"},
        // Code 128 ABC: start, three symbols, check (11 each) and the 13-module stop.
        {"Code 128", "ABC", 73, 1, 0, -3, 0, "316,59"},
        {"unknown type", "ABC", 99, 2, 0, -3, 0, "384,59"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Point(Utils_Page_ComputeBarcodePositionA(kArea, 0, c.x, c.y, c.text, c.type, c.unit, 60, 24, c.hri)),
                  c.point)
            << c.name;
        const std::wstring wide(c.text, c.text + std::strlen(c.text));
        EXPECT_EQ(
            Point(Utils_Page_ComputeBarcodePositionW(kArea, 0, c.x, c.y, wide.c_str(), c.type, c.unit, 60, 24, c.hri)),
            c.point)
            << c.name;
    }
}

TEST(PagePositionTest, QRCodes)
{
    // "abc" fits version 1 (21 modules); 3 dots a module is 63 dots square.
    EXPECT_EQ(Point(Utils_Page_ComputeQRCodePositionA(kArea, 0, -2, -3, "abc", 0, 2, 3)), "160,137");
    EXPECT_EQ(Point(Utils_Page_ComputeQRCodePositionW(kArea, 0, -2, -3, L"abc", 0, 2, 3)), "160,137");
    // Version 2 is 25 modules.
    EXPECT_EQ(Point(Utils_Page_ComputeQRCodePositionA(kArea, 0, -3, -3, "abc", 2, 4, 2)), "334,150");
    // An error level outside 1 to 4 cannot be encoded: measured as size 0.
    EXPECT_EQ(Point(Utils_Page_ComputeQRCodePositionA(kArea, 0, -2, -2, "abc", 0, 0, 3)), "192,100");
}

TEST(PageModeTest, CommandsAndRecordedState)
{
    MemoryPort port;
    void *h = port.Handle();
    IOHandle *state = static_cast<IOHandle *>(h);
    EXPECT_EQ(Pos_SelectPageMode(h), 1);
    EXPECT_EQ(Pos_ExitPageMode(h), 1);
    EXPECT_EQ(Pos_PrintPage(h), 1);
    EXPECT_EQ(Pos_ClearPage(h), 1);
    EXPECT_EQ(Pos_SetPageArea(h, 10, 20, 384, 200), 1);
    EXPECT_EQ(Pos_SetPageModeDrawDirection(h, 1), 1);
    EXPECT_EQ(Hex(port.Take()), "1B 4C 1B 53 1B 0C 18 1B 57 0A 00 14 00 80 01 C8 00 1B 54 01");
    EXPECT_EQ(state->pageAreaX, 10);
    EXPECT_EQ(state->pageAreaY, 20);
    EXPECT_EQ(state->pageAreaWidth, 384);
    EXPECT_EQ(state->pageAreaHeight, 200);
    EXPECT_EQ(state->pageDrawDirection, 1);

    // The full set-up returns every setting to its start value.
    Pos_SetTextScale(h, 2, 3);
    Pos_SetBarcodeHeight(h, 100);
    Pos_SetBarcodeReadableTextFontType(h, 1);
    port.Take();
    EXPECT_EQ(Pos_SelectPageModeEx(h, 200, 200, 0, 0, 576, 400), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(X("1D 50 C8 C8 1B 4C 1B 57 00 00 00 00 40 02 90 01 1B 54 00 1B 33 20 1B 20 00 "
                                      "1C 53 00 00 1D 21 00 1D 77 02 1D 68 3C 1D 48 02 1D 66 00")));
    EXPECT_EQ(state->textScaleW, 0);
    EXPECT_EQ(state->textScaleH, 0);
    EXPECT_EQ(state->barcodeHeight, 60);
    EXPECT_EQ(state->barcodeHriFont, 0);
    EXPECT_EQ(state->pageAreaWidth, 576);
    EXPECT_EQ(state->pageDrawDirection, 0);

    EXPECT_EQ(Pos_SelectPageModeEx(nullptr, 200, 200, 0, 0, 576, 400), 0);
}

TEST(PageModeTest, FailedAreaKeepsThePreviousOne)
{
    // Room for one area command (10 bytes) or one rectangle (15), never two area commands.
    MemoryPort port(16);
    void *h = port.Handle();
    ASSERT_EQ(Pos_SetPageArea(h, 0, 0, 384, 200), 1);
    EXPECT_EQ(Pos_SetPageArea(h, 0, 0, 576, 400), 0);
    EXPECT_EQ(static_cast<IOHandle *>(h)->pageAreaWidth, 384);
    port.Take();
    // Centred against the area that was sent: (384 - 100) / 2 = 142.
    EXPECT_EQ(Page_DrawRect(h, -2, 0, 100, 50, 1), 1);
    EXPECT_EQ(Hex(port.Take().substr(5, 2)), "00 8E");
}

TEST(PageModeTest, DrawingFunctions)
{
    MemoryPort port;
    void *h = port.Handle();
    ASSERT_EQ(Pos_SetPageArea(h, 0, 0, 384, 200), 1);
    port.Take();
    EXPECT_EQ(Page_DrawRect(h, 0, 0, 100, 50, 1), 1);
    EXPECT_EQ(Hex(port.Take()), "1F 28 52 0A 00 00 00 00 00 00 63 00 31 01 01");
    EXPECT_EQ(Page_DrawBox(h, 0, 0, 100, 50, 2, 1), 1);
    EXPECT_EQ(Hex(port.Take()), "1F 28 52 0A 00 00 00 00 00 00 63 00 31 01 01 "
                                "1F 28 52 0A 00 00 02 00 02 00 61 00 2F 00 01");
    EXPECT_EQ(Page_DrawBox(h, -3, -3, 100, 50, 1, 0), 1);
    EXPECT_EQ(Hex(port.Take()), "1F 28 52 0A 00 01 1C 00 96 01 7F 00 C7 00 01 "
                                "1F 28 52 0A 00 01 1D 00 97 01 7E 00 C6 01 01");

    // Text: position (baseline), then the text.
    EXPECT_EQ(Page_DrawTextSpecifyPositionA(h, -3, 20, "AB"), 1);
    EXPECT_EQ(Hex(port.Take()), "1B 24 68 01 1D 24 29 00 41 42");
    EXPECT_EQ(Page_DrawTextSpecifyPositionInGBKW(h, -3, 20, L"\u4e2d"), 1);
    EXPECT_EQ(Hex(port.Take()), "1B 24 68 01 1D 24 29 00 D6 D0");
    EXPECT_EQ(Page_DrawTextSpecifyPositionInUTF8W(h, 0, 0, L"\u00e9"), 1);
    EXPECT_EQ(Hex(port.Take()), "1B 24 00 00 1D 24 15 00 C3 A9");
    EXPECT_EQ(Page_DrawTextSpecifyPositionInBIG5W(h, 0, 0, L"\u4e2d"), 1);
    EXPECT_EQ(Hex(port.Take()), "1B 24 00 00 1D 24 15 00 A4 A4");
    EXPECT_EQ(Page_DrawTextSpecifyPositionInShiftJISW(h, 0, 0, L"\u65e5"), 1);
    EXPECT_EQ(Hex(port.Take()), "1B 24 00 00 1D 24 15 00 93 FA");
    EXPECT_EQ(Page_DrawTextSpecifyPositionInEUCKRW(h, 0, 0, L"\ud55c"), 1);
    EXPECT_EQ(Hex(port.Take()), "1B 24 00 00 1D 24 15 00 C7 D1");

    // Barcode: EAN-13 of 194 dots at the end, bars ending at 20 + 60 - 1.
    EXPECT_EQ(Page_DrawBarcodeSpecifyPositionA(h, -3, 20, 67, "123456789012"), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(X("1B 24 BE 00 1D 24 4F 00 1D 6B 43 0C") + "123456789012"));
    EXPECT_EQ(Page_DrawBarcodeSpecifyPositionW(h, -3, 20, 67, L"123456789012"), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(X("1B 24 BE 00 1D 24 4F 00 1D 6B 43 0C") + "123456789012"));

    // QR codes: the GS k form measures with the barcode unit width (2), the GS ( k form with its
    // own module size; "abc" is 21 modules.
    EXPECT_EQ(Page_DrawQRCodeSpecifyPositionA(h, -3, -3, 0, 2, "abc"), 1);
    EXPECT_EQ(Hex(port.Take()), "1B 24 56 01 1D 24 9E 00 1D 6B 61 00 02 03 00 61 62 63");
    EXPECT_EQ(Page_DrawQRCodeSpecifyPositionW(h, -3, -3, 0, 2, L"abc"), 1);
    EXPECT_EQ(Hex(port.Take()), "1B 24 56 01 1D 24 9E 00 1D 6B 61 00 02 03 00 61 62 63");
    const std::string epson = X("1D 28 6B 03 00 31 43 04 1D 28 6B 03 00 31 45 30 "
                                "1D 28 6B 06 00 31 50 30 61 62 63 1D 28 6B 03 00 31 51 30");
    EXPECT_EQ(Page_DrawQRCodeUseEpsonCmdSpecifyPositionA(h, -2, 0, 4, 1, "abc"), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(X("1B 24 96 00 1D 24 00 00") + epson));
    EXPECT_EQ(Page_DrawQRCodeUseEpsonCmdSpecifyPositionW(h, -2, 0, 4, 1, L"abc"), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(X("1B 24 96 00 1D 24 00 00") + epson));
}

TEST(PageModeTest, ImagesArePlacedByTheirBottomRow)
{
    commandtest::TempFolder folder;
    const std::string bmp = commandtest::Bmp24(8, 8, [](int, int) { return true; });
    const std::string path = folder.Write("block.bmp", bmp);
    const std::wstring widePath(path.begin(), path.end());
    const std::string gs8 = X("1D 38 4C 12 00 00 00 30 70 30 01 01 31 08 00 08 00") + std::string(8, '\xFF')
                            + X("1D 38 4C 02 00 00 00 30 02");
    // Centred: x = (384 - 8) / 2, bottom row y = (200 - 8) / 2 + 7.
    const std::string position = X("1B 24 BC 00 1D 24 67 00");
    MemoryPort port;
    void *h = port.Handle();
    ASSERT_EQ(Pos_SetPageArea(h, 0, 0, 384, 200), 1);
    port.Take();
    EXPECT_EQ(Page_DrawImageSpecifyPositionFromFileA(h, -2, -2, 8, 8, path.c_str(), 1), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(position + gs8));
    EXPECT_EQ(Page_DrawImageSpecifyPositionFromFileW(h, -2, -2, 8, 8, widePath.c_str(), 1), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(position + gs8));
    EXPECT_EQ(Page_DrawImageSpecifyPositionFromData(h, -2, -2, 8, 8,
                                                    reinterpret_cast<const unsigned char *>(bmp.data()),
                                                    static_cast<int>(bmp.size()), 1),
              1);
    EXPECT_EQ(Hex(port.Take()), Hex(position + gs8));
    const std::vector<unsigned char> gray(64, 0);
    EXPECT_EQ(Page_DrawImageSpecifyPositionFromPixels(h, -2, -2, gray.data(), 0, 8, 8, 8, 3, 0), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(position + gs8));
}

TEST(PageModeTest, FailuresStopTheSequence)
{
    EXPECT_EQ(Page_DrawRect(nullptr, 0, 0, 10, 10, 1), 0);
    EXPECT_EQ(Page_DrawTextSpecifyPositionA(nullptr, 0, 0, "A"), 0);
    EXPECT_EQ(Page_DrawImageSpecifyPositionFromPixels(nullptr, 0, 0, nullptr, 0, 1, 1, 1, 3, 0), 0);
    // Room for the position commands only: the text fails after them.
    MemoryPort port(8);
    EXPECT_EQ(Page_DrawTextSpecifyPositionA(port.Handle(), 0, 0, "AB"), 0);
    EXPECT_EQ(Hex(port.Take()), "1B 24 00 00 1D 24 15 00");
    // No room at all: nothing after the failed position.
    MemoryPort full(3);
    EXPECT_EQ(Page_DrawBarcodeSpecifyPositionA(full.Handle(), 0, 0, 73, "A"), 0);
    EXPECT_EQ(full.Take(), "");
}

} // namespace
