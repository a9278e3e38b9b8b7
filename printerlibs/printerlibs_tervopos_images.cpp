// ESC/POS barcodes, 2D codes and images. Every image command turns its source into 1-bit rows
// first (PLImageSource) and then frames them; its four source forms are one macro row each.
#include "printerlibs/imgutils.h"
#include "printerlibs/plcommand_p.h"
#include "printerlibs/plconvertedtext_p.h"
#include "printerlibs/plimagesource_p.h"
#include "printerlibs/printerlibs.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

namespace {

// The longest band of one DC2 * command: its row count is one byte.
const int kDc2StarBandRows = 255;

// Rows of a converted image with the bits past its width cleared, freed with the object.
struct ClearedMono {
    // The rows are dumped into a buffer of the object's own. It can be null when that fails, so
    // users test data before reading it.
    explicit ClearedMono(const PLMono &mono)
        : data(ImgUtils_DumpRasterDataAndSetOverbound(mono.stride, mono.width, mono.height, mono.rows, false))
    {
    }
    ~ClearedMono() { free(data); }
    // Copying is ruled out because two objects would free the same buffer.
    ClearedMono(const ClearedMono &) = delete;
    ClearedMono &operator=(const ClearedMono &) = delete;
    unsigned char *data;
};

// The image of a command, or nothing: every image command starts here once its handle is known.
bool LoadImage(const PLCall &call, const PLImageSource &source, int method, PLMono &mono)
{
    // The order matters: an invalid handle stops here before the source is opened or decoded. The
    // caller may use mono only when this returns true.
    return call.Valid() && source.ToMono(method, mono);
}

int RasterImage(void *handle, const PLImageSource &source, int method, int compression)
{
    PLCall call(handle);
    // The mode is checked before the image is loaded, so a bad one costs no decoding.
    if (compression < 0 || compression > 2)
        return 0;
    PLMono mono;
    if (!LoadImage(call, source, method, mono))
        return 0;
    return call->posPrinter.POS_PrintRasterImageSpecifyCompressMethod(mono.rows, mono.stride, mono.width, mono.height,
                                                                      compression)
               ? 1
               : 0;
}

int RasterImageUncompressed(void *handle, const PLImageSource &source, int method)
{
    // This fixes compression to 0 and gives the function the (handle, source, method) shape that
    // the macro rows for plain raster images call.
    return RasterImage(handle, source, method, 0);
}

int FillDotImage(void *handle, const PLImageSource &source, int method)
{
    PLCall call(handle);
    PLMono mono;
    if (!LoadImage(call, source, method, mono))
        return 0;
    // Framing is left to posPrinter, which gets both the stride in bytes and the width in dots
    // because a row may end in padding bits.
    return call->posPrinter.POS_FillDotImageToCurrentLineWithRasterImage(mono.rows, mono.stride, mono.width,
                                                                         mono.height)
               ? 1
               : 0;
}

// The position stands before the source because the macro rows put their first group of arguments
// there and the method after it.
int DotImageAtPosition(void *handle, int x, const PLImageSource &source, int method)
{
    PLCall call(handle);
    PLMono mono;
    if (!LoadImage(call, source, method, mono))
        return 0;
    return call->posPrinter.POS_PrintDotImageSpecifyHorizontalPositionWithRasterImage(
               mono.rows, mono.stride, mono.width, mono.height, static_cast<uint16_t>(x))
               ? 1
               : 0;
}

int RamImage(void *handle, const PLImageSource &source, int method)
{
    PLCall call(handle);
    PLMono mono;
    if (!LoadImage(call, source, method, mono))
        return 0;
    // Both sizes count units of 8 dots. The height is rounded up, so 100 rows need 13 bytes per
    // column and the image is stored as 104 dots high.
    const int x = mono.stride;
    const int y = (mono.height + 7) / 8;
    // Both sizes travel in one byte each: a larger image would be cut into a wrong one.
    if (x > 0xFF || y > 0xFF)
        return 0;
    // The full stride is turned into columns, padding included, since the command can only state a
    // width in whole bytes. A stride of 13 with 100 rows gives 104 columns of 13 bytes, 1352 in
    // all.
    unsigned char *columns = mono.Columns(0, x * 8, y);
    if (!columns)
        return 0;
    const size_t bytes = static_cast<size_t>(x) * y * 8;
    PLCommand command(4 + bytes);
    // The 4 reserved bytes beyond the image are the two command bytes and the two sizes. The order
    // of Append and free again relies on the command holding its own copy.
    command.Bytes({0x1D, 0x2A}).U8(x).U8(y).Append(columns, bytes);
    free(columns);
    // This stores the image without printing it; Pos_PrintRAMImage sends the print command.
    return call.Send(command, PLPort::Pos, PLWait::Bulk) ? 1 : 0;
}

int Dc2StarImage(void *handle, const PLImageSource &source, int method)
{
    PLCall call(handle);
    PLMono mono;
    // An empty image is refused because the loop below would send nothing and still report
    // success. The stride has to fit its one-byte field, which allows rows of up to 2040 dots.
    if (!LoadImage(call, source, method, mono) || mono.height <= 0 || mono.stride > 0xFF)
        return 0;
    // The whole image is cleared once, and the bands below are slices of that one buffer.
    ClearedMono cleared(mono);
    if (!cleared.data)
        return 0;
    for (int top = 0; top < mono.height; top += kDc2StarBandRows) {
        // The last band takes what is left: 600 rows go out as 255, 255 and 90.
        const int rows = mono.height - top < kDc2StarBandRows ? mono.height - top : kDc2StarBandRows;
        const size_t bytes = static_cast<size_t>(rows) * mono.stride;
        PLCommand band(4 + bytes);
        // A band is a complete command with its own row count and stride, and its data starts top
        // rows into the buffer. The offset is computed in size_t so that a tall image cannot
        // overflow int.
        band.Bytes({0x12, 0x2A})
            .U8(rows)
            .U8(mono.stride)
            .Append(cleared.data + static_cast<size_t>(top) * mono.stride, bytes);
        // A failed send ends the loop, but bands sent before it stay sent, so 0 does not mean that
        // nothing was printed.
        if (!call.Send(band, PLPort::Pos, PLWait::Bulk))
            return 0;
    }
    return 1;
}

// DC2 V sends the rows as they are (bits past the width cleared), DC2 v with every byte's bit
// order reversed.
int Dc2VImage(void *handle, const PLImageSource &source, int method, bool lsbFirst)
{
    PLCall call(handle);
    PLMono mono;
    // The row count travels in 16 bits, so a taller image is refused. The command has no field for
    // the width.
    if (!LoadImage(call, source, method, mono) || mono.height > 0xFFFF)
        return 0;
    // Either call returns a new buffer to be released with free. In the reversed form a byte 1100
    // 0000 becomes 0000 0011.
    unsigned char *rows =
        lsbFirst ? ImgUtils_ConvertMonoImageToMonoLsbFormat(mono.rows, mono.width, mono.height, mono.stride)
                 : ImgUtils_DumpRasterDataAndSetOverbound(mono.stride, mono.width, mono.height, mono.rows, false);
    if (!rows)
        return 0;
    const size_t bytes = static_cast<size_t>(mono.height) * mono.stride;
    PLCommand command(4 + bytes);
    // The second byte has to match the bit order chosen above, 0x76 for reversed and 0x56 for
    // plain rows. With the two bytes of the row count it makes the 4 added to the size.
    command.Bytes({0x12, static_cast<unsigned char>(lsbFirst ? 0x76 : 0x56)}).U16(mono.height).Append(rows, bytes);
    free(rows);
    return call.Send(command, PLPort::Pos, PLWait::Bulk) ? 1 : 0;
}

// The macro rows pass only handle, source and method, so this function and the next one supply the
// bit order.
int Dc2VMsbImage(void *handle, const PLImageSource &source, int method)
{
    return Dc2VImage(handle, source, method, false);
}

int Dc2vLsbImage(void *handle, const PLImageSource &source, int method)
{
    return Dc2VImage(handle, source, method, true);
}

int Gs8Image(void *handle, const PLImageSource &source, int method)
{
    PLCall call(handle);
    PLMono mono;
    if (!LoadImage(call, source, method, mono))
        return 0;
    // The encoder below gets the stride and the row count but not the width, so it cannot tell
    // padding from image. Stray bits past the width must be cleared first, or they would print at
    // the right edge.
    ClearedMono cleared(mono);
    if (!cleared.data)
        return 0;
    int size = 0;
    // The stream is already framed, and its length comes back in size, so it is sent as raw bytes
    // and not through PLCommand.
    unsigned char *stream = ImgUtils_GetEpsonTM88IVGS8CmdFromRasterData(mono.stride, mono.height, cleared.data, &size);
    if (!stream)
        return 0;
    // The result is kept in a variable so that the stream can be freed on both outcomes before
    // returning.
    const bool ok = call.Send(stream, static_cast<size_t>(size), PLPort::Pos, PLWait::Bulk);
    free(stream);
    return ok ? 1 : 0;
}

// GS k with its one-byte length; a longer text is refused rather than sent with a wrong length.
int Barcode(void *handle, int type, const char *text)
{
    if (!text)
        return 0;
    const size_t k = strlen(text);
    // The limit counts bytes, not characters. In text converted to UTF-8 an accented letter
    // already takes two.
    if (k > 0xFF)
        return 0;
    // Type 73 with the text ABC goes out as 1D 6B 49 03 41 42 43: four bytes of header, then the
    // text without its terminator.
    return PL_SendCommand(handle, PLCommand(4 + k).Bytes({0x1D, 0x6B}).U8(type).U8(k).Append(text, k));
}

int QRCode(void *handle, int version, int errorLevel, const char *text)
{
    if (!text)
        return 0;
    const size_t k = strlen(text);
    // The length field has 16 bits here, unlike the single byte of Barcode, though both commands
    // begin with 1D 6B.
    if (k > 0xFFFF)
        return 0;
    // The 7 is three fixed bytes, version, error level and the two bytes of the length. A text of
    // 300 bytes has the length 2C 01.
    return PL_SendCommand(handle,
                          PLCommand(7 + k).Bytes({0x1D, 0x6B, 0x61}).U8(version).U8(errorLevel).U16(k).Append(text, k));
}

int EpsonQRCode(void *handle, int moduleSize, int errorLevel, const char *text)
{
    PLCall call(handle);
    // Valid() comes first because call-> may only be used on a valid handle. The numbers are
    // narrowed to one byte, and posPrinter builds the command.
    return call.Valid()
                   && call->posPrinter.POS_EPSON_PrintQRCode(static_cast<uint8_t>(moduleSize),
                                                             static_cast<uint8_t>(errorLevel), text)
               ? 1
               : 0;
}

int EpsonPDF417(void *handle, int columns, int rows, int moduleWidth, int rowHeight, int errorLevel, int options,
                const char *text)
{
    PLCall call(handle);
    // All six settings are plain ints, so the compiler will not notice two that are swapped. Keep
    // this order in step with both public forms below.
    return call.Valid()
                   && call->posPrinter.POS_EPSON_PrintPDF417(
                       static_cast<uint8_t>(columns), static_cast<uint8_t>(rows), static_cast<uint8_t>(moduleWidth),
                       static_cast<uint8_t>(rowHeight), static_cast<uint8_t>(errorLevel), static_cast<uint8_t>(options),
                       text)
               ? 1
               : 0;
}

int DoubleQRCode(void *handle, int n, int x1, int a1, int b1, const char *text1, int x2, int a2, int b2,
                 const char *text2)
{
    if (!text1 || !text2)
        return 0;
    const size_t k = strlen(text1);
    const size_t m = strlen(text2);
    // Both texts are checked before anything is built, so the pair is sent whole or not at all.
    if (k > 0xFFFF || m > 0xFFFF)
        return 0;
    // The 16 is a header of four bytes plus six for either code: two for x, two for the length,
    // and one each for b and a.
    PLCommand command(16 + k + m);
    command.Bytes({0x1F, 0x51, 0x02}).U8(n);
    // Positions and lengths go high byte first here, so 300 is 01 2C, the reverse of the U16
    // fields elsewhere. The b value is sent before a, although the parameters name a first.
    command.U16BE(x1).U16BE(k).U8(b1).U8(a1).Append(text1, k);
    command.U16BE(x2).U16BE(m).U8(b2).U8(a2).Append(text2, m);
    return PL_SendCommand(handle, command);
}

// NV images: each source as vertical columns at its own size, thresholded; one that cannot be
// read goes as an empty image so that the numbering of the others stays.
template <typename Convert>
int NvImages(void *handle, int count, Convert convert)
{
    // The count is one byte: 256 would wrap to 0, which erases every stored image.
    if (count < 0 || count > 0xFF)
        return 0;
    // One PLCall spans the conversions and the send, and the handle is tested before any image is
    // read.
    PLCall call(handle);
    if (!call.Valid())
        return 0;
    // The arrays have 255 places, the largest count accepted above; raising that limit means
    // enlarging all three.
    uint16_t widths[0xFF];
    uint16_t heights[0xFF];
    unsigned char *columns[0xFF];
    for (int i = 0; i < count; ++i) {
        int size = 0;
        int heightBytes = 0;
        int width = 0;
        // The callback returns a buffer to be released with free, or null for a source it could
        // not read.
        columns[i] = convert(i, &size, &heightBytes, &width);
        // The width is sent in units of 8 dots, so 104 becomes 13, while the height already comes
        // in bytes. Both must fit 16 bits.
        const bool fits = columns[i] && (width >> 3) <= 0xFFFF && heightBytes <= 0xFFFF;
        // An image that does not fit gets sizes of 0 but keeps its pointer in columns, so the loop
        // at the end still frees it.
        widths[i] = fits ? static_cast<uint16_t>(width >> 3) : 0;
        heights[i] = fits ? static_cast<uint16_t>(heightBytes) : 0;
    }
    // A count of 0 passes through to here and does the same as Pos_ClearNVImage.
    const bool ok = call->posPrinter.POS_SetNVImage(static_cast<uint8_t>(count), widths, heights, columns);
    // The buffers must stay alive until POS_SetNVImage has returned. Null entries need no test,
    // since free ignores them.
    for (int i = 0; i < count; ++i)
        free(columns[i]);
    return ok ? 1 : 0;
}

} // namespace

// These four settings are sent and also tied to a named field of the handle's state, like the
// recorded text settings.
PL_CMD_U8_RECORDED(Pos_SetBarcodeUnitWidth, barcodeUnitWidth, 0x1D, 0x77)
PL_CMD_U8_RECORDED(Pos_SetBarcodeHeight, barcodeHeight, 0x1D, 0x68)
PL_CMD_U8_RECORDED(Pos_SetBarcodeReadableTextFontType, barcodeHriFont, 0x1D, 0x66)
PL_CMD_U8_RECORDED(Pos_SetBarcodeReadableTextPosition, barcodeHriPosition, 0x1D, 0x48)

int Pos_PrintBarcodeA(void *handle, int type, const char *text)
{
    return Barcode(handle, type, text);
}

int Pos_PrintBarcodeW(void *handle, int type, const wchar_t *text)
{
    // The converted text belongs to this local object, so it must outlive the call that uses the
    // pointer.
    PLEncodedText utf8(text, "UTF-8");
    return Barcode(handle, type, utf8.Get());
}

int Pos_PrintQRCodeA(void *handle, int version, int errorLevel, const char *text)
{
    return QRCode(handle, version, errorLevel, text);
}

int Pos_PrintQRCodeW(void *handle, int version, int errorLevel, const wchar_t *text)
{
    // The length limit in QRCode applies to the UTF-8 bytes, not to the wide characters passed in.
    PLEncodedText utf8(text, "UTF-8");
    return QRCode(handle, version, errorLevel, utf8.Get());
}

int Pos_PrintQRCodeUseEpsonCmdA(void *handle, int moduleSize, int errorLevel, const char *text)
{
    return EpsonQRCode(handle, moduleSize, errorLevel, text);
}

int Pos_PrintQRCodeUseEpsonCmdW(void *handle, int moduleSize, int errorLevel, const wchar_t *text)
{
    PLEncodedText utf8(text, "UTF-8");
    return EpsonQRCode(handle, moduleSize, errorLevel, utf8.Get());
}

int Pos_PrintPDF417BarcodeUseEpsonCmdA(void *handle, int columns, int rows, int moduleWidth, int rowHeight,
                                       int errorLevel, int options, const char *text)
{
    return EpsonPDF417(handle, columns, rows, moduleWidth, rowHeight, errorLevel, options, text);
}

int Pos_PrintPDF417BarcodeUseEpsonCmdW(void *handle, int columns, int rows, int moduleWidth, int rowHeight,
                                       int errorLevel, int options, const wchar_t *text)
{
    PLEncodedText utf8(text, "UTF-8");
    return EpsonPDF417(handle, columns, rows, moduleWidth, rowHeight, errorLevel, options, utf8.Get());
}

int Pos_PrintDoubleQRCodeA(void *handle, int n, int x1, int a1, int b1, const char *text1, int x2, int a2, int b2,
                           const char *text2)
{
    return DoubleQRCode(handle, n, x1, a1, b1, text1, x2, a2, b2, text2);
}

int Pos_PrintDoubleQRCodeW(void *handle, int n, int x1, int a1, int b1, const wchar_t *text1, int x2, int a2, int b2,
                           const wchar_t *text2)
{
    // Two separate objects are needed because both converted texts are read by the same call.
    PLEncodedText first(text1, "UTF-8");
    PLEncodedText second(text2, "UTF-8");
    return DoubleQRCode(handle, n, x1, a1, b1, first.Get(), x2, a2, b2, second.Get());
}

// The four groups are parameters and arguments before the image, then parameters and arguments
// after it. The last group must follow the order of the function named second, here method and
// then compression.
PL_IMAGE_FILE_AND_DATA_FORMS(Pos_PrintRasterImageWithCompress, RasterImage, (), (), (, int method, int compression),
                             (, method, compression))
PL_IMAGE_PIXELS_FORM(Pos_PrintRasterImageWithCompress, RasterImage, (), (), (, int method, int compression),
                     (, method, compression))
PL_IMAGE_FILE_AND_DATA_FORMS(Pos_PrintRasterImage, RasterImageUncompressed, (), (), (, int method), (, method))
PL_IMAGE_PIXELS_FORM(Pos_PrintRasterImage, RasterImageUncompressed, (), (), (, int method), (, method))

PL_IMAGE_OWN_SIZE_FORMS(Pos_FillDotImageToCurrentLine, FillDotImage, (), (), (, int method), (, method))
PL_IMAGE_PIXELS_FORM(Pos_FillDotImageToCurrentLine, FillDotImage, (), (), (, int method), (, method))

PL_IMAGE_FILE_AND_DATA_FORMS(Pos_PrintDotImageSpecifyHorizontalPosition, DotImageAtPosition, (, int x), (, x),
                             (, int method), (, method))
PL_IMAGE_PIXELS_FORM(Pos_PrintDotImageSpecifyHorizontalPosition, DotImageAtPosition, (, int x), (, x), (, int method),
                     (, method))

int Pos_SetNVImageFromFilesA(void *handle, int count, const char *const *paths)
{
    // A null array is accepted with a count of 0, when no path is read.
    if (!paths && count > 0)
        return 0;
    // The lambda captures by reference, which is sound because NvImages runs it before returning
    // and does not store it.
    return NvImages(handle, count, [&](int i, int *size, int *heightBytes, int *width) {
        return ImgUtils_ConvertImageFileToVerticalRasterImageWithoutScale(paths[i], 1, size, heightBytes, width,
                                                                          nullptr);
    });
}

int Pos_SetNVImageFromFilesW(void *handle, int count, const wchar_t *const *paths)
{
    if (!paths && count > 0)
        return 0;
    return NvImages(handle, count, [&](int i, int *size, int *heightBytes, int *width) {
        // The wide path is converted for a function that takes a narrow one; the object lives
        // until the image has been read. A path without a conversion becomes an empty image, and
        // the others keep their numbers.
        PLLocalText path(paths[i]);
        if (!path.Get())
            return static_cast<unsigned char *>(nullptr);
        return ImgUtils_ConvertImageFileToVerticalRasterImageWithoutScale(path.Get(), 1, size, heightBytes, width,
                                                                          nullptr);
    });
}

int Pos_SetNVImageFromDatas(void *handle, int count, const unsigned char *const *datas, const int *lengths)
{
    // Data and lengths are parallel arrays, so with a count above 0 both are required and both
    // need count entries.
    if ((!datas || !lengths) && count > 0)
        return 0;
    return NvImages(handle, count, [&](int i, int *size, int *heightBytes, int *width) {
        return ImgUtils_ConvertImageDataToVerticalRasterImageWithoutScale(datas[i], lengths[i], 1, size, heightBytes,
                                                                          width, nullptr);
    });
}

int Pos_ClearNVImage(void *handle)
{
    PLCall call(handle);
    // A count of 0 erases the stored images, and the arrays are not needed for it.
    return call.Valid() && call->posPrinter.POS_SetNVImage(0, nullptr, nullptr, nullptr) ? 1 : 0;
}

int Pos_PrintNVImage(void *handle, int n)
{
    // The last byte, the print mode, is fixed to 0.
    return PL_SendCommand(handle, PLCommand().Bytes({0x1C, 0x70}).U8(n).U8(0));
}

PL_IMAGE_FILE_AND_DATA_FORMS(Pos_SetRAMImage, RamImage, (), (), (, int method), (, method))
PL_IMAGE_PIXELS_FORM(Pos_SetRAMImage, RamImage, (), (), (, int method), (, method))
PL_CMD(Pos_PrintRAMImage, PLPort::Pos, 0x1D, 0x2F, 0x00)

int Pos_PrintHorizontalLine(void *handle, int x1, int x2)
{
    // The 01 is the number of lines in the command, followed by one pair of start and end.
    return PL_SendCommand(handle, PLCommand().Bytes({0x1D, 0x27, 0x01}).U16(x1).U16(x2));
}

int Pos_PrintHorizontalLineSpecifyThickness(void *handle, int x1, int x2, int thickness)
{
    // Each copy prints one dot row; a thickness past the 16-bit range of every other size of the
    // command set is refused rather than allowed to grow the block without bound.
    if (thickness < 1 || thickness > 0xFFFF)
        return 0;
    // One copy takes 7 bytes, three fixed and two for either end, so a thickness of 3 needs 21. At
    // the limit the block is 458745 bytes.
    PLCommand command(static_cast<size_t>(thickness) * 7);
    for (int i = 0; i < thickness; ++i)
        command.Bytes({0x1D, 0x27, 0x01}).U16(x1).U16(x2);
    // The copies leave as one command block in a single send.
    return PL_SendCommand(handle, command);
}

int Pos_PrintMultipleHorizontalLinesAtOneRow(void *handle, int count, const int *starts, const int *ends)
{
    // The count is one byte: more lines than it can say would send a corrupt command.
    if (count < 1 || count > 0xFF || !starts || !ends)
        return 0;
    // Three bytes of header and four for a line, so 5 lines take 23 bytes.
    PLCommand command(3 + static_cast<size_t>(count) * 4);
    command.Bytes({0x1D, 0x27}).U8(count);
    // Starts and ends are read in pairs, so both arrays must hold count entries.
    for (int i = 0; i < count; ++i)
        command.U16(starts[i]).U16(ends[i]);
    return PL_SendCommand(handle, command);
}

// The three DC2 commands get only file and data forms here; the GS 8 command at the end has a
// pixel form as well.
PL_IMAGE_FILE_AND_DATA_FORMS(Pos_PrintBitRasterImageUseDC2StarCmd, Dc2StarImage, (), (), (, int method), (, method))
PL_IMAGE_FILE_AND_DATA_FORMS(Pos_PrintMsbRasterImageUseDC2VCmd, Dc2VMsbImage, (), (), (, int method), (, method))
PL_IMAGE_FILE_AND_DATA_FORMS(Pos_PrintLsbRasterImageUseDC2vCmd, Dc2vLsbImage, (), (), (, int method), (, method))
PL_IMAGE_FILE_AND_DATA_FORMS(Pos_PrintEpsonTM88IVImageUseGS8Cmd, Gs8Image, (), (), (, int method), (, method))
PL_IMAGE_PIXELS_FORM(Pos_PrintEpsonTM88IVImageUseGS8Cmd, Gs8Image, (), (), (, int method), (, method))
