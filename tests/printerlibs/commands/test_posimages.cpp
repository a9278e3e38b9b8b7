// ESC/POS barcodes, 2D codes and images through a memory port, against bytes typed from the
// command set. Images are 10 dots wide so that every row ends in a partly used byte.
#include "commandtest.h"

#include "printerlibs/imgutils.h"
#include "printerlibs/printerlibs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using commandtest::Hex;
using commandtest::MemoryPort;
using commandtest::Repeat;
using commandtest::X;

TEST(PosCodesTest, BarcodeAndQRCommands)
{
    MemoryPort port;
    void *h = port.Handle();
    // The type 73 goes out as 49, followed by a one-byte count of the text.
    EXPECT_EQ(Pos_PrintBarcodeA(h, 73, "ABC"), 1);
    EXPECT_EQ(Hex(port.Take()), "1D 6B 49 03 41 42 43");
    EXPECT_EQ(Pos_PrintBarcodeW(h, 73, L"\u00e9"), 1);
    EXPECT_EQ(Hex(port.Take()), "1D 6B 49 02 C3 A9");
    // The two numbers are sent as single bytes, and the text length follows in two bytes, low byte
    // first: three characters give 03 00.
    EXPECT_EQ(Pos_PrintQRCodeA(h, 3, 2, "abc"), 1);
    EXPECT_EQ(Hex(port.Take()), "1D 6B 61 03 02 03 00 61 62 63");
    // 0x103 does not fit its byte and goes out as the low byte 03; it is not refused, unlike a
    // text that is too long.
    EXPECT_EQ(Pos_PrintQRCodeW(h, 0x103, 4, L"\u00e9"), 1);
    EXPECT_EQ(Hex(port.Take()), "1D 6B 61 03 04 02 00 C3 A9");
    // Four GS ( k commands in a fixed order: two settings, the stored text, then the print. The
    // argument 2 is sent as 31, one less than its digit. The length of the store command covers
    // three fixed bytes besides the text, so "abc" gives 06 00.
    EXPECT_EQ(Pos_PrintQRCodeUseEpsonCmdA(h, 6, 2, "abc"), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(X("1D 28 6B 03 00 31 43 06 1D 28 6B 03 00 31 45 31 "
                                      "1D 28 6B 06 00 31 50 30 61 62 63 1D 28 6B 03 00 31 51 30")));
    EXPECT_EQ(Pos_PrintQRCodeUseEpsonCmdW(h, 3, 4, L"\u00e9"), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(X("1D 28 6B 03 00 31 43 03 1D 28 6B 03 00 31 45 33 "
                                      "1D 28 6B 05 00 31 50 30 C3 A9 1D 28 6B 03 00 31 51 30")));
    // The PDF417 form sends six settings before it stores and prints. The fifth argument is sent
    // as its own ASCII digit, 1 as 31 and 8 below as 38, without the step down by one that the QR
    // form makes.
    EXPECT_EQ(Pos_PrintPDF417BarcodeUseEpsonCmdA(h, 2, 3, 4, 5, 1, 0, "ab"), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(X("1D 28 6B 03 00 30 41 02 1D 28 6B 03 00 30 42 03 1D 28 6B 03 00 30 43 04 "
                                      "1D 28 6B 03 00 30 44 05 1D 28 6B 04 00 30 45 30 31 1D 28 6B 03 00 30 46 00 "
                                      "1D 28 6B 05 00 30 50 30 61 62 1D 28 6B 03 00 30 51 30")));
    EXPECT_EQ(Pos_PrintPDF417BarcodeUseEpsonCmdW(h, 0, 0, 2, 3, 8, 1, L"x"), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(X("1D 28 6B 03 00 30 41 00 1D 28 6B 03 00 30 42 00 1D 28 6B 03 00 30 43 02 "
                                      "1D 28 6B 03 00 30 44 03 1D 28 6B 04 00 30 45 30 38 1D 28 6B 03 00 30 46 01 "
                                      "1D 28 6B 04 00 30 50 30 78 1D 28 6B 03 00 30 51 30")));
    // This command puts its 16-bit numbers high byte first, against the low-first order of the
    // others: 0x0102 goes as 01 02 and the length 3 as 00 03. The two arguments before each text
    // are sent in swapped order, so 5, 6 becomes 06 05.
    EXPECT_EQ(Pos_PrintDoubleQRCodeA(h, 9, 0x0102, 5, 6, "abc", 0x0304, 7, 8, "de"), 1);
    EXPECT_EQ(Hex(port.Take()), "1F 51 02 09 01 02 00 03 06 05 61 62 63 03 04 00 02 08 07 64 65");
    EXPECT_EQ(Pos_PrintDoubleQRCodeW(h, 1, 0, 1, 2, L"\u00e9", 1, 3, 4, L"z"), 1);
    EXPECT_EQ(Hex(port.Take()), "1F 51 02 01 00 00 00 02 02 01 C3 A9 00 01 00 01 04 03 7A");
}

// The four commands are collected by one Take, which checks their order as well as their bytes.
TEST(PosCodesTest, BarcodeSettingsAreSentAndRecorded)
{
    MemoryPort port;
    void *h = port.Handle();
    EXPECT_EQ(Pos_SetBarcodeUnitWidth(h, 3), 1);
    // 0x150 is sent as its low byte 50.
    EXPECT_EQ(Pos_SetBarcodeHeight(h, 0x150), 1);
    EXPECT_EQ(Pos_SetBarcodeReadableTextFontType(h, 1), 1);
    EXPECT_EQ(Pos_SetBarcodeReadableTextPosition(h, 2), 1);
    EXPECT_EQ(Hex(port.Take()), "1D 77 03 1D 68 50 1D 66 01 1D 48 02");
}

// A text longer than its length field can count must be refused before the first byte goes out.
// Each form has its own limit, set by the field's width and by what else the field counts.
TEST(PosCodesTest, LengthsThatDoNotFitTheirFieldAreRefused)
{
    MemoryPort port;
    void *h = port.Handle();
    // GS k counts the text in one byte: 300 bytes would go out as 44 and the rest as commands.
    const std::string longText(300, '1');
    EXPECT_EQ(Pos_PrintBarcodeA(h, 73, longText.c_str()), 0);
    // 255 is the largest count that one byte holds, so this text must still be sent.
    const std::string longest(255, '1');
    EXPECT_EQ(Pos_PrintBarcodeA(h, 73, longest.c_str()), 1);
    // Four header bytes, 1D 6B, type and count, precede the text. The exact size also shows that
    // the refused 300-byte barcode before it left nothing in the port.
    EXPECT_EQ(port.Take().size(), 4u + 255);
    // The text alone would fit 16 bits, but the store command also counts three fixed bytes:
    // 0xFFFD + 3 is 0x10000, which would wrap to 0.
    const std::string huge(0xFFFD, 'a');
    EXPECT_EQ(Pos_PrintQRCodeUseEpsonCmdA(h, 3, 1, huge.c_str()), 0);
    EXPECT_EQ(Pos_PrintPDF417BarcodeUseEpsonCmdA(h, 0, 0, 2, 3, 1, 0, huge.c_str()), 0);
    // Here the field counts only the text, so the first length that does not fit is 0x10000
    // itself.
    const std::string tooLong(0x10000, 'a');
    EXPECT_EQ(Pos_PrintQRCodeA(h, 0, 1, tooLong.c_str()), 0);
    EXPECT_EQ(Pos_PrintDoubleQRCodeA(h, 0, 0, 0, 0, tooLong.c_str(), 0, 0, 0, "a"), 0);
    EXPECT_EQ(Pos_PrintBarcodeA(h, 73, nullptr), 0);
    EXPECT_EQ(Pos_PrintQRCodeW(h, 0, 1, nullptr), 0);
    // The first text is valid and only the second is missing, so both must be checked before
    // anything is written.
    EXPECT_EQ(Pos_PrintDoubleQRCodeA(h, 0, 0, 0, 0, "a", 0, 0, 0, nullptr), 0);
    EXPECT_EQ(port.Take(), "");
}

// A 10 x 3 black picture as 8-bit gray pixels: every row FF C0 once the bits past the width are
// cleared.
struct Pixels {
    // One byte per pixel and no padding, so the stride equals the width.
    int width = 10, height = 3, stride = 10;
    // Thirty zero bytes, 10 * 3 pixels, and zero is black. The vector is built with parentheses
    // because a braced {30, 0} would make two elements, 30 and 0.
    std::vector<unsigned char> gray = std::vector<unsigned char>(30, 0);
};

// The same picture as LSB-first mono pixels whose bits past the width are set: every command
// that sends rows must still send 0 past the width.
struct DirtyMono {
    // Ten pixels need two bytes, which leaves six spare bits in each row.
    int width = 10, height = 3, stride = 2;
    // Printed correctly, each FF FF turns into FF C0: eight dots, then two more, with the six
    // spare bits cleared.
    std::vector<unsigned char> bits = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
};

// Sends the same picture through four commands from two pixel formats. Equal bytes from both show
// that the input format does not leak into the output.
TEST(PosImagesTest, RowCommandsOfAnOddWidthImage)
{
    MemoryPort port;
    void *h = port.Handle();
    Pixels p;
    DirtyMono d;
    const std::string rows = Repeat(X("FF C0"), 3);
    struct Form {
        const char *name;
        // The pixel pointer, sizes, stride and format stay open so that one form can take either
        // source; the port's handle is captured.
        std::function<int(const unsigned char *, int, int, int, int)> send;
        std::string bytes;
    };
    // The raster header gives 2 bytes per row and 3 rows. The run-length form is one command per
    // row, whose length 03 00 covers a leading 00 and the two row bytes. GS 8 L announces a height
    // of 8, so the 3 rows are followed by 5 blank ones, 10 zero bytes; its length 1A is 26, made
    // of 10 parameter bytes, 6 row bytes and those 10.
    const std::vector<Form> forms = {
        {"raster",
         [&](const unsigned char *px, int w, int hh, int s, int f) {
             return Pos_PrintRasterImageFromPixels(h, px, 0, w, hh, s, f, 0);
         },
         X("1D 76 30 00 02 00 03 00") + rows},
        {"raster uncompressed",
         [&](const unsigned char *px, int w, int hh, int s, int f) {
             return Pos_PrintRasterImageWithCompressFromPixels(h, px, 0, w, hh, s, f, 0, 0);
         },
         X("1D 76 30 00 02 00 03 00") + rows},
        {"run-length",
         [&](const unsigned char *px, int w, int hh, int s, int f) {
             return Pos_PrintRasterImageWithCompressFromPixels(h, px, 0, w, hh, s, f, 0, 1);
         },
         Repeat(X("1F 28 50 03 00 00 FF C0"), 3)},
        {"GS 8 L",
         [&](const unsigned char *px, int w, int hh, int s, int f) {
             return Pos_PrintEpsonTM88IVImageUseGS8CmdFromPixels(h, px, 0, w, hh, s, f, 0);
         },
         X("1D 38 4C 1A 00 00 00 30 70 30 01 01 31 10 00 08 00") + rows + std::string(10, '\0')
             + X("1D 38 4C 02 00 00 00 30 02")},
    };
    for (const Form &f : forms) {
        // Format 3 marks 8-bit gray and format 2, used below, LSB-first mono; each must be passed
        // with its own stride, 10 or 2.
        EXPECT_EQ(f.send(p.gray.data(), p.width, p.height, p.stride, 3), 1) << f.name;
        EXPECT_EQ(Hex(port.Take()), Hex(f.bytes)) << f.name << " from gray";
        EXPECT_EQ(f.send(d.bits.data(), d.width, d.height, d.stride, 2), 1) << f.name;
        EXPECT_EQ(Hex(port.Take()), Hex(f.bytes)) << f.name << " from dirty mono";
    }
}

// Checks the compressed form by decoding it and comparing the picture, so the test does not depend
// on the exact bytes the encoder chooses.
TEST(PosImagesTest, JbigCompressedRasterDecodesToTheRows)
{
    MemoryPort port;
    Pixels p;
    ASSERT_EQ(Pos_PrintRasterImageWithCompressFromPixels(port.Handle(), p.gray.data(), 0, p.width, p.height, p.stride,
                                                         3, 0, 2),
              1);
    const std::string sent = port.Take();
    // Five bytes of command and length and three of picture size come before the data; anything
    // shorter would make the indexing below meaningless.
    ASSERT_GT(sent.size(), 8u);
    EXPECT_EQ(Hex(sent.substr(0, 3)), "1F 28 4A");
    // The casts matter where char is signed: a length byte of 80 or more would otherwise extend
    // its sign into the high bits. The length is low byte first and counts what follows the first
    // five bytes.
    const size_t n = static_cast<unsigned char>(sent[3]) | (static_cast<unsigned char>(sent[4]) << 8);
    EXPECT_EQ(n + 5, sent.size());
    EXPECT_EQ(Hex(sent.substr(5, 3)), "10 00 03");
    unsigned char decoded[64];
    int bytesPerLine = 0, width = 0, height = 0, size = 0;
    // Decoding starts at byte 8, past the header. The 64-byte buffer is ample for the 2 * 3 = 6
    // bytes expected.
    ASSERT_TRUE(ImgUtils_DecodeRasterImageFromJBIG5Data(reinterpret_cast<const unsigned char *>(sent.data()) + 8,
                                                        static_cast<int>(sent.size() - 8), &bytesPerLine, &width,
                                                        &height, decoded, sizeof(decoded), &size));
    // The width comes back as 16, not 10, because the picture is encoded in whole bytes per row.
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 3);
    EXPECT_EQ(Hex(std::string(reinterpret_cast<char *>(decoded), size)), Hex(Repeat(X("FF C0"), 3)));
}

// Runs the file, wide path and in-memory variants of each command and expects the same bytes from
// all three. The requested size equals the picture's own 10 by 3, so scaling leaves it as it is.
TEST(PosImagesTest, VendorRasterForms)
{
    commandtest::TempFolder folder;
    const std::string bmp = commandtest::Bmp24(10, 3, [](int, int) { return true; });
    const std::string path = folder.Write("black.bmp", bmp);
    const std::wstring widePath(path.begin(), path.end());
    // Points into bmp, so bmp has to stay alive and unchanged while the forms run.
    const unsigned char *data = reinterpret_cast<const unsigned char *>(bmp.data());
    const int size = static_cast<int>(bmp.size());
    MemoryPort port;
    void *h = port.Handle();
    struct Form {
        const char *name;
        // Takes no arguments because each form captures its own source, size and options.
        std::function<int()> send;
        std::string bytes;
    };
    const std::string rows = Repeat(X("FF C0"), 3);
    // Three real rows and five blank ones reach the height of 8 given in the header, as in the
    // pixel test.
    const std::string gs8 = X("1D 38 4C 1A 00 00 00 30 70 30 01 01 31 10 00 08 00") + rows + std::string(10, '\0')
                            + X("1D 38 4C 02 00 00 00 30 02");
    // The forms differ in bit order and direction. DC2 v sends the leftmost dot in the low bit, so
    // the last two dots of a row are 03 instead of C0. ESC * sends 10 columns of 24 dots, where
    // three black rows give E0 00 00. The RAM image is 2 by 1 bytes, which makes 16 columns of one
    // byte: ten E0 and six blank.
    const std::vector<Form> forms = {
        {"DC2 * file", [&] { return Pos_PrintBitRasterImageUseDC2StarCmdFromFileA(h, 10, 3, path.c_str(), 1); },
         X("12 2A 03 02") + rows},
        {"DC2 * wide", [&] { return Pos_PrintBitRasterImageUseDC2StarCmdFromFileW(h, 10, 3, widePath.c_str(), 1); },
         X("12 2A 03 02") + rows},
        {"DC2 * data", [&] { return Pos_PrintBitRasterImageUseDC2StarCmdFromData(h, 10, 3, data, size, 0); },
         X("12 2A 03 02") + rows},
        {"DC2 V file", [&] { return Pos_PrintMsbRasterImageUseDC2VCmdFromFileA(h, 10, 3, path.c_str(), 1); },
         X("12 56 03 00") + rows},
        {"DC2 V wide", [&] { return Pos_PrintMsbRasterImageUseDC2VCmdFromFileW(h, 10, 3, widePath.c_str(), 1); },
         X("12 56 03 00") + rows},
        {"DC2 V data", [&] { return Pos_PrintMsbRasterImageUseDC2VCmdFromData(h, 10, 3, data, size, 1); },
         X("12 56 03 00") + rows},
        {"DC2 v file", [&] { return Pos_PrintLsbRasterImageUseDC2vCmdFromFileA(h, 10, 3, path.c_str(), 1); },
         X("12 76 03 00") + Repeat(X("FF 03"), 3)},
        {"DC2 v wide", [&] { return Pos_PrintLsbRasterImageUseDC2vCmdFromFileW(h, 10, 3, widePath.c_str(), 1); },
         X("12 76 03 00") + Repeat(X("FF 03"), 3)},
        {"DC2 v data", [&] { return Pos_PrintLsbRasterImageUseDC2vCmdFromData(h, 10, 3, data, size, 1); },
         X("12 76 03 00") + Repeat(X("FF 03"), 3)},
        {"GS 8 L file", [&] { return Pos_PrintEpsonTM88IVImageUseGS8CmdFromFileA(h, 10, 3, path.c_str(), 1); }, gs8},
        {"GS 8 L wide", [&] { return Pos_PrintEpsonTM88IVImageUseGS8CmdFromFileW(h, 10, 3, widePath.c_str(), 1); },
         gs8},
        {"GS 8 L data", [&] { return Pos_PrintEpsonTM88IVImageUseGS8CmdFromData(h, 10, 3, data, size, 1); }, gs8},
        {"GS v 0 file", [&] { return Pos_PrintRasterImageFromFileA(h, 10, 3, path.c_str(), 1); },
         X("1D 76 30 00 02 00 03 00") + rows},
        {"GS v 0 wide", [&] { return Pos_PrintRasterImageFromFileW(h, 10, 3, widePath.c_str(), 1); },
         X("1D 76 30 00 02 00 03 00") + rows},
        {"GS v 0 data", [&] { return Pos_PrintRasterImageFromData(h, 10, 3, data, size, 1); },
         X("1D 76 30 00 02 00 03 00") + rows},
        {"RLE file", [&] { return Pos_PrintRasterImageWithCompressFromFileA(h, 10, 3, path.c_str(), 1, 1); },
         Repeat(X("1F 28 50 03 00 00 FF C0"), 3)},
        {"RLE wide", [&] { return Pos_PrintRasterImageWithCompressFromFileW(h, 10, 3, widePath.c_str(), 1, 1); },
         Repeat(X("1F 28 50 03 00 00 FF C0"), 3)},
        {"RLE data", [&] { return Pos_PrintRasterImageWithCompressFromData(h, 10, 3, data, size, 1, 1); },
         Repeat(X("1F 28 50 03 00 00 FF C0"), 3)},
        {"ESC * line file", [&] { return Pos_FillDotImageToCurrentLineFromFileA(h, path.c_str(), 1); },
         X("1B 2A 21 0A 00") + Repeat(X("E0 00 00"), 10)},
        {"ESC * line wide", [&] { return Pos_FillDotImageToCurrentLineFromFileW(h, widePath.c_str(), 1); },
         X("1B 2A 21 0A 00") + Repeat(X("E0 00 00"), 10)},
        {"ESC * line data", [&] { return Pos_FillDotImageToCurrentLineFromData(h, data, size, 1); },
         X("1B 2A 21 0A 00") + Repeat(X("E0 00 00"), 10)},
        {"RAM file", [&] { return Pos_SetRAMImageFromFileA(h, 10, 3, path.c_str(), 1); },
         X("1D 2A 02 01") + std::string(10, '\xE0') + std::string(6, '\0')},
        {"RAM wide", [&] { return Pos_SetRAMImageFromFileW(h, 10, 3, widePath.c_str(), 1); },
         X("1D 2A 02 01") + std::string(10, '\xE0') + std::string(6, '\0')},
        {"RAM data", [&] { return Pos_SetRAMImageFromData(h, 10, 3, data, size, 1); },
         X("1D 2A 02 01") + std::string(10, '\xE0') + std::string(6, '\0')},
        {"RAM print", [&] { return Pos_PrintRAMImage(h); }, X("1D 2F 00")},
    };
    // Take after each form keeps the forms apart, as the expected bytes describe one command
    // alone.
    for (const Form &f : forms) {
        EXPECT_EQ(f.send(), 1) << f.name;
        EXPECT_EQ(Hex(port.Take()), Hex(f.bytes)) << f.name;
    }
}

// Column commands send bands of 24 rows. A height that is not a multiple of 24 shows what happens
// to the last band.
TEST(PosImagesTest, ColumnImagesFromPixels)
{
    MemoryPort port;
    void *h = port.Handle();
    // 10 x 30 black: one full band of 24 rows and one of 6.
    const std::vector<unsigned char> gray(300, 0);
    // The alignment command 1B 61 00 is sent once, then each band sets the position again, 100 as
    // 64 00, sends its columns and feeds 24 dots. The last band has 6 rows, so its columns are FC
    // 00 00, yet it feeds the full 18 hex.
    EXPECT_EQ(Pos_PrintDotImageSpecifyHorizontalPositionFromPixels(h, 100, gray.data(), 0, 10, 30, 10, 3, 0), 1);
    EXPECT_EQ(Hex(port.Take()),
              Hex(X("1B 61 00") + X("1B 24 64 00 1B 2A 21 0A 00") + Repeat(X("FF FF FF"), 10) + X("1B 4A 18")
                  + X("1B 24 64 00 1B 2A 21 0A 00") + Repeat(X("FC 00 00"), 10) + X("1B 4A 18")));
    // Filling the current line sends one band and no feed, so the last 6 of the 30 rows are left
    // out.
    EXPECT_EQ(Pos_FillDotImageToCurrentLineFromPixels(h, gray.data(), 0, 10, 30, 10, 3, 0), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(X("1B 2A 21 0A 00") + Repeat(X("FF FF FF"), 10)));
    // Reuses the start of the same buffer as a 10 by 3 picture, whose stride is still 10.
    EXPECT_EQ(Pos_SetRAMImageFromPixels(h, gray.data(), 0, 10, 3, 10, 3, 0), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(X("1D 2A 02 01") + std::string(10, '\xE0') + std::string(6, '\0')));
}

TEST(PosImagesTest, PositionedImageFromFileInTwoBands)
{
    commandtest::TempFolder folder;
    // 48 rows are exactly two bands, so no third, empty band may follow.
    const std::string path = folder.Write("tall.bmp", commandtest::Bmp24(8, 48, [](int, int) { return true; }));
    const std::wstring widePath(path.begin(), path.end());
    // The alignment command stands outside Repeat because it precedes the first band only.
    const std::string expected =
        X("1B 61 00") + Repeat(X("1B 24 64 00 1B 2A 21 08 00") + Repeat(X("FF FF FF"), 8) + X("1B 4A 18"), 2);
    MemoryPort port;
    EXPECT_EQ(Pos_PrintDotImageSpecifyHorizontalPositionFromFileA(port.Handle(), 100, 8, 48, path.c_str(), 1), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(expected));
    EXPECT_EQ(Pos_PrintDotImageSpecifyHorizontalPositionFromFileW(port.Handle(), 100, 8, 48, widePath.c_str(), 1), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(expected));
}

// DC2 * counts rows in one byte, so a taller picture has to be split: 600 rows become 255, 255 and
// 90, the last written as 5A.
TEST(PosImagesTest, DC2StarBandsOf255Rows)
{
    MemoryPort port;
    const std::vector<unsigned char> gray(8 * 600, 0);
    commandtest::TempFolder folder;
    const std::string path = folder.Write("long.bmp", commandtest::Bmp24(8, 600, [](int, int) { return true; }));
    ASSERT_EQ(Pos_PrintBitRasterImageUseDC2StarCmdFromFileA(port.Handle(), 8, 600, path.c_str(), 0), 1);
    // At 8 dots wide a row is one byte, so each band carries as many data bytes as rows, and each
    // repeats the command header.
    const std::string expected = X("12 2A FF 01") + std::string(255, '\xFF') + X("12 2A FF 01")
                                 + std::string(255, '\xFF') + X("12 2A 5A 01") + std::string(90, '\xFF');
    EXPECT_EQ(Hex(port.Take()), Hex(expected));
}

// Collects refusals for unusable options, sources and sizes on one port; the single Take at the
// end shows that none of them wrote even a header.
TEST(PosImagesTest, RefusedImagesSendNothing)
{
    MemoryPort port;
    void *h = port.Handle();
    Pixels p;
    // Compression 3 is refused; the values 0, 1 and 2 are accepted in the tests above.
    EXPECT_EQ(Pos_PrintRasterImageWithCompressFromPixels(h, p.gray.data(), 0, p.width, p.height, p.stride, 3, 0, 3), 0);
    EXPECT_EQ(Pos_PrintRasterImageWithCompressFromFileA(h, 10, 3, "/nonexistent.bmp", 0, 3), 0);
    EXPECT_EQ(Pos_PrintRasterImageFromFileA(h, 10, 3, "/nonexistent.bmp", 0), 0);
    EXPECT_EQ(Pos_PrintRasterImageFromFileA(h, 10, 3, nullptr, 0), 0);
    EXPECT_EQ(Pos_PrintRasterImageFromFileW(h, 10, 3, nullptr, 0), 0);
    EXPECT_EQ(Pos_PrintRasterImageFromData(h, 10, 3, nullptr, 5, 0), 0);
    EXPECT_EQ(Pos_PrintRasterImageFromPixels(h, nullptr, 0, 10, 3, 10, 3, 0), 0);
    // The last argument is refused at 2, while 0 and 1 are accepted elsewhere in these tests.
    EXPECT_EQ(Pos_PrintRasterImageFromPixels(h, p.gray.data(), 0, 10, 3, 10, 3, 2), 0);
    // Only the pixel format differs from the valid call: 12 in place of the 3 for gray.
    EXPECT_EQ(Pos_PrintRasterImageFromPixels(h, p.gray.data(), 0, 10, 3, 10, 12, 0), 0);
    EXPECT_EQ(Pos_FillDotImageToCurrentLineFromFileA(h, "/nonexistent.bmp", 0), 0);
    // A height of 0 must be caught before the alignment command, which would otherwise go out
    // ahead of an image with no bands.
    EXPECT_EQ(Pos_PrintDotImageSpecifyHorizontalPositionFromPixels(h, 0, p.gray.data(), 0, 10, 0, 10, 3, 0), 0);
    // The RAM image's sizes are single bytes: 2048 dots wide is 256 bytes, which would wrap.
    const std::vector<unsigned char> wide(2048, 0);
    EXPECT_EQ(Pos_SetRAMImageFromPixels(h, wide.data(), 0, 2048, 1, 2048, 3, 0), 0);
    const std::vector<unsigned char> tall(2048, 0);
    // The height is counted in bytes as well: 2048 rows are 256 bytes and would wrap to 0 in the
    // same way.
    EXPECT_EQ(Pos_SetRAMImageFromPixels(h, tall.data(), 0, 1, 2048, 1, 3, 0), 0);
    EXPECT_EQ(Pos_PrintBitRasterImageUseDC2StarCmdFromData(h, 2048, 1, nullptr, 0, 0), 0);
    EXPECT_EQ(port.Take(), "");
}

TEST(PosImagesTest, NonVolatileImages)
{
    commandtest::TempFolder folder;
    const std::string bmp = commandtest::Bmp24(16, 8, [](int, int) { return true; });
    const std::string path = folder.Write("nv.bmp", bmp);
    const std::wstring widePath(path.begin(), path.end());
    MemoryPort port;
    void *h = port.Handle();
    // A count of 0 is valid even with a null array, and it sends the same bytes as clearing the
    // stored images.
    EXPECT_EQ(Pos_SetNVImageFromFilesA(h, 0, nullptr), 1);
    EXPECT_EQ(Hex(port.Take()), "1C 71 00");
    EXPECT_EQ(Pos_ClearNVImage(h), 1);
    EXPECT_EQ(Hex(port.Take()), "1C 71 00");
    EXPECT_EQ(Pos_PrintNVImage(h, 3), 1);
    EXPECT_EQ(Hex(port.Take()), "1C 70 03 00");

    // The second file does not exist: it goes as an empty image, so the first keeps number 1.
    const char *paths[] = {path.c_str(), "/nonexistent.bmp"};
    EXPECT_EQ(Pos_SetNVImageFromFilesA(h, 2, paths), 1);
    // After the count 02 comes the first image: 2 bytes wide and 1 byte high, then 16 columns of
    // one byte. The second is a size of zero by zero with no data. The count still includes it.
    const std::string expected = X("1C 71 02 02 00 01 00") + std::string(16, '\xFF') + X("00 00 00 00");
    EXPECT_EQ(Hex(port.Take()), Hex(expected));
    const wchar_t *widePaths[] = {widePath.c_str(), L"/nonexistent.bmp"};
    EXPECT_EQ(Pos_SetNVImageFromFilesW(h, 2, widePaths), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(expected));
    // A null entry of length 0 plays the part that the unreadable file plays above and must give
    // the same bytes.
    const unsigned char *datas[] = {reinterpret_cast<const unsigned char *>(bmp.data()), nullptr};
    const int lengths[] = {static_cast<int>(bmp.size()), 0};
    EXPECT_EQ(Pos_SetNVImageFromDatas(h, 2, datas, lengths), 1);
    EXPECT_EQ(Hex(port.Take()), Hex(expected));

    // A count of 256 would be sent as 0, which erases every stored image: refused.
    std::vector<const char *> many(256, path.c_str());
    EXPECT_EQ(Pos_SetNVImageFromFilesA(h, 256, many.data()), 0);
    EXPECT_EQ(Pos_SetNVImageFromFilesA(h, -1, many.data()), 0);
    // A null array is accepted only with a count of 0, as at the start of this test.
    EXPECT_EQ(Pos_SetNVImageFromFilesA(h, 2, nullptr), 0);
    // The data array is present but its lengths are not, so both arrays need a check.
    EXPECT_EQ(Pos_SetNVImageFromDatas(h, 1, datas, nullptr), 0);
    EXPECT_EQ(port.Take(), "");
}

TEST(PosImagesTest, HorizontalLines)
{
    MemoryPort port;
    void *h = port.Handle();
    // The line count 01 comes first, then start 10 and end 300, each in two bytes with the low
    // byte first.
    EXPECT_EQ(Pos_PrintHorizontalLine(h, 10, 300), 1);
    EXPECT_EQ(Hex(port.Take()), "1D 27 01 0A 00 2C 01");
    // Thickness is made by repeating the one-row command, here twice.
    EXPECT_EQ(Pos_PrintHorizontalLineSpecifyThickness(h, 10, 300, 2), 1);
    EXPECT_EQ(Hex(port.Take()), "1D 27 01 0A 00 2C 01 1D 27 01 0A 00 2C 01");
    const int starts[] = {0, 200};
    const int ends[] = {99, 299};
    // Starts and ends arrive in separate arrays but are sent in pairs: 0 to 99 as 00 00 63 00,
    // then 200 to 299 as C8 00 2B 01.
    EXPECT_EQ(Pos_PrintMultipleHorizontalLinesAtOneRow(h, 2, starts, ends), 1);
    EXPECT_EQ(Hex(port.Take()), "1D 27 02 00 00 63 00 C8 00 2B 01");

    // Refused: no copies, a negative or runaway thickness, a count that does not fit its byte,
    // missing arrays.
    for (int thickness : {0, -1, 0x10000})
        EXPECT_EQ(Pos_PrintHorizontalLineSpecifyThickness(h, 10, 300, thickness), 0) << thickness;
    // One element more than the largest count that fits a byte; 256 would be sent as 00.
    std::vector<int> many(256, 1);
    EXPECT_EQ(Pos_PrintMultipleHorizontalLinesAtOneRow(h, 256, many.data(), many.data()), 0);
    EXPECT_EQ(Pos_PrintMultipleHorizontalLinesAtOneRow(h, 0, starts, ends), 0);
    EXPECT_EQ(Pos_PrintMultipleHorizontalLinesAtOneRow(h, 2, nullptr, ends), 0);
    EXPECT_EQ(port.Take(), "");
    // 255 is the largest count accepted. The size is three header bytes and four bytes for each
    // line, 1023 in all.
    EXPECT_EQ(Pos_PrintMultipleHorizontalLinesAtOneRow(h, 255, many.data(), many.data()), 1);
    EXPECT_EQ(port.Take().size(), 3u + 255 * 4);
}

} // namespace
