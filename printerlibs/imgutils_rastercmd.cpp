/*
 * Builds printer byte streams from packed one-bit rows of stride bytes each: a plain raster block,
 * the same image cut into bands, run-length coded line records, and a GS 8 L store-and-print pair.
 * The builders check their input with RasterOk, report the length through outSize, allocate once
 * and then write front to back with the Put helpers, each of which returns the next free position.
 * Returned blocks come from malloc or calloc, so the caller releases them with free.
 */
#include "printerlibs/imgutils.h"

#include <cstring>

#include "printerlibs/imgutils_p.h"

namespace {

const unsigned char kRasterCmd[] = {0x1D, 0x76, 0x30, 0x00}; // GS v 0, mode 0
const unsigned char kLineRecordCmd[] = {0x1F, 0x28, 0x50};
const unsigned char kGS8LStore[] = {0x1D, 0x38, 0x4C};
const unsigned char kGS8LStoreParams[] = {0x30, 0x70, 0x30, 0x01, 0x01, 0x31};
const unsigned char kGS8LPrint[] = {0x1D, 0x38, 0x4C, 0x02, 0x00, 0x00, 0x00, 0x30, 0x02};
const int kRasterHeaderLength = 8;
// 3 command bytes, a 4-byte length, 6 parameter bytes and two 16-bit dimensions: 3 + 4 + 6 + 2 + 2
// = 17.
const int kGS8LHeaderLength = 17;
const int kMaxField16 = 0xFFFF;

unsigned char *Put(unsigned char *p, const unsigned char *bytes, std::size_t n)
{
    std::memcpy(p, bytes, n);
    return p + n;
}

// Low byte first: 0x0180 is written as 80 01. Higher bits are dropped silently, so callers must
// bound the value beforehand.
unsigned char *Put16(unsigned char *p, std::int64_t v)
{
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>((v >> 8) & 0xFF);
    return p + 2;
}

unsigned char *Put32(unsigned char *p, std::int64_t v)
{
    p = Put16(p, v & 0xFFFF);
    return Put16(p, (v >> 16) & 0xFFFF);
}

// stride and rows go into 16-bit fields and size a stride x rows copy.
bool RasterOk(int stride, int rows, const unsigned char *data)
{
    // The second test also rejects negative sizes. Null data passes only when there is nothing to
    // copy, which is why the copies below are skipped for zero bytes.
    return stride <= kMaxField16 && rows <= kMaxField16 && ImgUtilsPrivate_BufferSizeOk(stride, rows)
           && (data || std::int64_t(stride) * rows == 0);
}

// Length of the run-length pair list of a row, stopping early once it is too long to be used.
std::int64_t PairListLength(const unsigned char *row, int length)
{
    // Counts bytes, not pairs: each run costs a value byte and a count byte, and a run stops at
    // 255 to fit its count. The row 5 5 5 5 7 gives 4, shorter than its 5 bytes; 5 5 5 7 also
    // gives 4, which saves nothing.
    std::int64_t pairs = 0;
    for (int i = 0; i < length;) {
        int run = 1;
        while (i + run < length && run < 255 && row[i + run] == row[i])
            ++run;
        pairs += 2;
        // After this exit the result is no true length, only a value that is sure to fail the test
        // for coding in ImgUtils_CompressDataBuf.
        if (pairs >= length || pairs > 255)
            break;
        i += run;
    }
    return pairs;
}

} // namespace

// With a null out this only reports the size, so a caller can measure, allocate and call again
// with the same arguments. A non-null out must hold 8 + stride * rows bytes.
bool ImgUtils_RasterDataToRasterCmd(int stride, int rows, const unsigned char *data, unsigned char *out, int *outSize)
{
    ImgUtilsPrivate_Set(outSize, 0);
    if (!RasterOk(stride, rows, data))
        return false;
    const std::int64_t bytes = std::int64_t(stride) * rows;
    ImgUtilsPrivate_Set(outSize, kRasterHeaderLength + bytes);
    if (!out)
        return true;
    unsigned char *p = Put(out, kRasterCmd, sizeof kRasterCmd);
    p = Put16(p, stride);
    p = Put16(p, rows);
    if (bytes > 0)
        std::memcpy(p, data, std::size_t(bytes));
    return true;
}

unsigned char *ImgUtils_GetRasterCmdFromRasterData(int stride, int rows, const unsigned char *data, int *outSize)
{
    int size = 0;
    if (!ImgUtils_RasterDataToRasterCmd(stride, rows, data, nullptr, &size)) {
        ImgUtilsPrivate_Set(outSize, 0);
        return nullptr;
    }
    // The size is reported before the allocation, so a non-zero outSize does not prove success;
    // the returned pointer does.
    ImgUtilsPrivate_Set(outSize, size);
    unsigned char *cmd = ImgUtilsPrivate_Alloc(size, false);
    if (cmd)
        ImgUtils_RasterDataToRasterCmd(stride, rows, data, cmd, &size);
    return cmd;
}

unsigned char *ImgUtils_RasterDataToRasterCmdSpecifyBankHeight(int stride, int rows, const unsigned char *data,
                                                               int bandHeight, int *outSize)
{
    ImgUtilsPrivate_Set(outSize, 0);
    if (bandHeight < 1 || !RasterOk(stride, rows, data))
        return nullptr;
    // Rounds up so that a short last band counts: 100 rows in bands of 24 give (100 + 23) / 24 = 5
    // bands, the last with 4 rows, and 5 * 8 = 40 header bytes. Zero rows give no band and an
    // empty but non-null block.
    const std::int64_t bands = (std::int64_t(rows) + bandHeight - 1) / bandHeight;
    const std::int64_t total = std::int64_t(stride) * rows + kRasterHeaderLength * bands;
    unsigned char *cmd = ImgUtilsPrivate_AllocOutput(total, false, outSize);
    if (!cmd)
        return nullptr;
    unsigned char *p = cmd;
    for (int first = 0; first < rows; first += bandHeight) {
        const int n = ImgUtilsPrivate_BandRows(rows, first, bandHeight);
        int size = 0;
        ImgUtils_RasterDataToRasterCmd(stride, n, data + std::int64_t(first) * stride, p, &size);
        p += size;
    }
    return cmd;
}

bool ImgUtils_CompressDataBuf(const unsigned char *row, int length, unsigned char *out, int *outLength)
{
    ImgUtilsPrivate_Set(outLength, 0);
    if (!row || length < 1 || length >= kMaxField16) // the record (length + 1) has a 16-bit size
        return false;
    const std::int64_t pairs = PairListLength(row, length);
    // The list length must fit the single leading byte. It is even and at least 2, so a leading 0
    // is free to mark an uncoded row.
    const bool coded = pairs < length && pairs <= 255;
    ImgUtilsPrivate_Set(outLength, 1 + (coded ? pairs : length));
    if (!out)
        return true;
    if (!coded) {
        out[0] = 0;
        std::memcpy(out + 1, row, std::size_t(length));
        return true;
    }
    unsigned char *p = out;
    *p++ = static_cast<unsigned char>(pairs);
    // Must split runs exactly as PairListLength does, because the leading byte and the reported
    // size come from that count.
    for (int i = 0; i < length;) {
        int run = 1;
        while (i + run < length && run < 255 && row[i + run] == row[i])
            ++run;
        *p++ = row[i];
        *p++ = static_cast<unsigned char>(run);
        i += run;
    }
    return true;
}

unsigned char *ImgUtils_RasterDataToCompressCmd(int stride, int rows, const unsigned char *data, int *outSize)
{
    ImgUtilsPrivate_Set(outSize, 0);
    if (!RasterOk(stride, rows, data) || (rows > 0 && stride < 1))
        return nullptr;
    // Sizes first, so that the output is allocated once.
    std::int64_t total = 0;
    for (int y = 0; y < rows; ++y) {
        int record = 0;
        if (!ImgUtils_CompressDataBuf(data + std::int64_t(y) * stride, stride, nullptr, &record))
            return nullptr;
        total += sizeof kLineRecordCmd + 2 + record;
    }
    unsigned char *cmd = ImgUtilsPrivate_AllocOutput(total, false, outSize);
    if (!cmd)
        return nullptr;
    unsigned char *p = cmd;
    for (int y = 0; y < rows; ++y) {
        unsigned char *header = p;
        int record = 0;
        // The record is written 5 bytes ahead, at its final place, because the header in front of
        // it needs the length this call returns.
        ImgUtils_CompressDataBuf(data + std::int64_t(y) * stride, stride, header + sizeof kLineRecordCmd + 2, &record);
        p = Put(header, kLineRecordCmd, sizeof kLineRecordCmd);
        p = Put16(p, record);
        p += record;
    }
    return cmd;
}

unsigned char *ImgUtils_GetEpsonTM88IVGS8CmdFromRasterData(int stride, int rows, const unsigned char *data,
                                                           int *outSize)
{
    ImgUtilsPrivate_Set(outSize, 0);
    // Rounds up to a multiple of 8: 20 rows become (20 + 7) / 8 * 8 = 24.
    const std::int64_t rows8 = (std::int64_t(rows) + 7) / 8 * 8;
    const std::int64_t widthDots = std::int64_t(stride) * 8;
    if (!RasterOk(stride, rows, data) || widthDots > kMaxField16 || rows8 > kMaxField16)
        return nullptr;
    const std::int64_t k = std::int64_t(stride) * rows8;
    const std::int64_t total = k + kGS8LHeaderLength + std::int64_t(sizeof kGS8LPrint);
    // Zero-filled: the rows added up to a multiple of 8 print nothing.
    unsigned char *cmd = ImgUtilsPrivate_AllocOutput(total, true, outSize);
    if (!cmd)
        return nullptr;
    unsigned char *p = Put(cmd, kGS8LStore, sizeof kGS8LStore);
    // The length covers what follows it: 6 parameter bytes, two 16-bit dimensions and the image.
    // For stride 48 and 20 rows, k is 48 * 24 = 1152 and the field holds 1162.
    p = Put32(p, k + 10);
    p = Put(p, kGS8LStoreParams, sizeof kGS8LStoreParams);
    p = Put16(p, widthDots);
    p = Put16(p, rows8);
    if (std::int64_t(stride) * rows > 0)
        std::memcpy(p, data, std::size_t(std::int64_t(stride) * rows));
    // Steps over k, not over the bytes copied, so the zero rows of padding stay inside the stored
    // image.
    Put(p + k, kGS8LPrint, sizeof kGS8LPrint);
    return cmd;
}
