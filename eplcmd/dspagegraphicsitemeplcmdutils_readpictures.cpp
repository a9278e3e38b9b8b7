// The pictures of a form read back: checked against their byte count and the size cap, decoded
// from JBIG, and made ready for the picture item. Decoding is most of the time a form with
// pictures takes to read, so a form of several pictures decodes them side by side before its lines
// are read in order.

#include "eplcmd/dspagegraphicsitemeplcmdutils_p.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils_reader_p.h"

#include "document/dscaps.h"
#include "printerlibs/imgutils.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// The width and height a T.85 stream announces, before any line is decoded. False when the data
// is shorter than its header.
bool AnnouncedSize(const QByteArray &jbig, quint32 *width, quint32 *height, bool *variableHeight)
{
    if (jbig.size() < 20)
        return false;
    const auto *p = reinterpret_cast<const unsigned char *>(jbig.constData());
    auto be32 = [p](int at) {
        return quint32(p[at]) << 24 | quint32(p[at + 1]) << 16 | quint32(p[at + 2]) << 8 | p[at + 3];
    };
    *width = be32(4);
    *height = be32(8);
    *variableHeight = (p[19] & 0x20) != 0;
    return true;
}

constexpr quint32 kInk = 0xFF000000u;

// The eight pixels of each byte of dots, most significant bit first: a picture is written a byte
// of dots at a time rather than a dot at a time.
using ExpandedByte = std::array<quint32, 8>;

const std::array<ExpandedByte, 256> &ExpandedBytes()
{
    static const std::array<ExpandedByte, 256> table = [] {
        std::array<ExpandedByte, 256> t{};
        for (int byte = 0; byte < 256; ++byte)
            for (int bit = 0; bit < 8; ++bit)
                t[byte][bit] = (byte >> (7 - bit) & 1) ? kInk : 0u;
        return t;
    }();
    return table;
}

// The stream as the picture item keeps it: premultiplied ARGB, transparent where the bit is 0 and
// black where it is 1; null when it does not decode. Written straight from the bits, as Qt's
// conversion from a one-bit image costs several times as much. The buffer is sized from the
// header the caller has checked, so the stream is decoded once; only a stream whose height is
// announced late is decoded a first time to learn its size.
QImage DecodePicture(const QByteArray &jbig, quint32 announcedWidth, quint32 announcedHeight, bool variableHeight)
{
    const auto *data = reinterpret_cast<const unsigned char *>(jbig.constData());
    int stride = 0, width = 0, height = 0, needed = 0;
    if (variableHeight || !DSCaps::imageSizeOk(announcedWidth, announcedHeight)) {
        ImgUtils_DecodeRasterImageFromJBIG5Data(data, jbig.size(), &stride, &width, &height, nullptr, 0, &needed);
    } else {
        needed = int((announcedWidth + 7) / 8 * announcedHeight);
    }
    if (needed <= 0)
        return QImage();
    QByteArray rows(needed, Qt::Uninitialized);
    if (!ImgUtils_DecodeRasterImageFromJBIG5Data(data, jbig.size(), &stride, &width, &height,
                                                 reinterpret_cast<unsigned char *>(rows.data()), rows.size(), &needed)
        || !DSCaps::imageSizeOk(width, height) || qint64(stride) * height > rows.size() || qint64(stride) * 8 < width)
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QImage();
    const ExpandedByte *expanded = ExpandedBytes().data();
    const int wholeBytes = width / 8;
    for (int y = 0; y < height; ++y) {
        const auto *bits = reinterpret_cast<const unsigned char *>(rows.constData()) + qint64(y) * stride;
        auto *out = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int b = 0; b < wholeBytes; ++b)
            std::memcpy(out + 8 * b, expanded[bits[b]].data(), sizeof(ExpandedByte));
        for (int x = wholeBytes * 8; x < width; ++x)
            out[x] = (bits[x >> 3] >> (7 - (x & 7)) & 1) ? kInk : 0u;
    }
    return image;
}

} // namespace

EPLReadPicture EPLRead_DecodePicture(const QString &dataLine, int byteCount)
{
    EPLReadPicture picture;
    const QByteArray jbig = QByteArray::fromBase64(dataLine.trimmed().toLatin1());
    if (jbig.size() != byteCount) {
        picture.refusal = "the picture data does not match its byte count";
        return picture;
    }
    quint32 width = 0, height = 0;
    bool variableHeight = false;
    if (!AnnouncedSize(jbig, &width, &height, &variableHeight))
        return picture;
    if (width > quint32(DSCaps::kMaxImageSide) || (!variableHeight && height > quint32(DSCaps::kMaxImageSide))) {
        picture.refusal = "the picture is larger than 16384 dots a side";
        return picture;
    }
    picture.image = DecodePicture(jbig, width, height, variableHeight);
    return picture;
}

void EPLRead_DecodePicturesAhead(EPLReadState &state)
{
    // The picture lines as the reader will meet them: a data line is never read as a command.
    std::vector<int> pictureLines;
    for (int i = 0; i + 1 < state.lines.size(); ++i) {
        const QString line = state.lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(','));
        const EPLReadLine read = EPLRead_ReaderOf(f);
        if (read == EPLRead_Picture)
            pictureLines.push_back(i);
        if (read == EPLRead_Picture || read == EPLRead_GraphicTextPiece)
            ++i;
    }
    if (pictureLines.size() < 2)
        return;

    std::vector<EPLReadPicture> decoded(pictureLines.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t k = next++; k < pictureLines.size(); k = next++) {
            const int i = pictureLines[k];
            const QStringList f = state.lines.at(i).trimmed().split(QLatin1Char(','));
            decoded[k] = EPLRead_DecodePicture(state.lines.at(i + 1), EPLLabel_ReadNumber(f.at(4)));
        }
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < std::min(cores, pictureLines.size()); ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread &helper : helpers)
        helper.join();
    for (std::size_t k = 0; k < pictureLines.size(); ++k)
        state.decodedPictures.insert(pictureLines[k], decoded[k]);
}
