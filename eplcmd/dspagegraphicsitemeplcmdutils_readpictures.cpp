// The pictures of a form read back. Before any line is read, every picture line is checked in
// form order against its byte count and the picture caps of outside input: the side cap, the
// pixels of one picture and the pixels of all pictures of the form together, all taken from the
// size the stream's header states. The pictures within the caps are then decoded side by side,
// each held one bit a dot; a picture becomes the item's 32-bit image only when its line is read.

#include "eplcmd/dspagegraphicsitemeplcmdutils_p.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils_reader_p.h"

#include "document/dscaps.h"
#include "document/dspagegraphicsitemutils.h"
#include "printerlibs/imgutils.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// The width and height a T.85 stream announces, before any line is decoded. False when the data
// is shorter than its header. A stream of variable height may end early but never grows past
// the height it announced, so the announced size bounds the picture either way.
bool AnnouncedSize(const QByteArray &jbig, quint32 *width, quint32 *height)
{
    if (jbig.size() < 20)
        return false;
    const auto *p = reinterpret_cast<const unsigned char *>(jbig.constData());
    auto be32 = [p](int at) {
        return quint32(p[at]) << 24 | quint32(p[at + 1]) << 16 | quint32(p[at + 2]) << 8 | p[at + 3];
    };
    *width = be32(4);
    *height = be32(8);
    return true;
}

constexpr quint32 kInk = 0xFF000000u;

// The stream as rows of one bit a dot, most significant bit first, 1 for ink: at most the
// announced size, whose bytes the caller has bounded. Null when it does not decode whole or
// turns out larger than announced.
QImage DecodeBits(const QByteArray &jbig, quint32 announcedWidth, quint32 announcedHeight)
{
    const qint64 capacity = qint64((announcedWidth + 7) / 8) * announcedHeight;
    if (capacity <= 0)
        return QImage();
    QByteArray rows(int(capacity), Qt::Uninitialized);
    int stride = 0, width = 0, height = 0, stored = 0;
    if (!ImgUtils_DecodeRasterImageFromJBIG5Data(reinterpret_cast<const unsigned char *>(jbig.constData()), jbig.size(),
                                                 &stride, &width, &height,
                                                 reinterpret_cast<unsigned char *>(rows.data()), rows.size(), &stored)
        || width <= 0 || height <= 0 || quint32(width) > announcedWidth || quint32(height) > announcedHeight
        || stride != (width + 7) / 8 || qint64(stride) * height > rows.size())
        return QImage();
    QImage bits(width, height, QImage::Format_Mono);
    if (bits.isNull())
        return QImage();
    bits.setColorTable({0u, kInk});
    for (int y = 0; y < height; ++y)
        std::memcpy(bits.scanLine(y), rows.constData() + qint64(y) * stride, size_t(stride));
    return bits;
}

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

// A form's picture line and its data line as the reader will meet them.
struct PictureLine {
    int index;
    int byteCount;
};

// The picture lines in form order: a data line is never read as a command.
std::vector<PictureLine> PictureLines(const QStringList &lines)
{
    std::vector<PictureLine> found;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(','));
        const EPLReadLine read = EPLRead_ReaderOf(f);
        if (read == EPLRead_Picture)
            found.push_back({i, EPLLabel_ReadNumber(f.at(4))});
        if (read == EPLRead_Picture || read == EPLRead_GraphicTextPiece)
            ++i;
    }
    return found;
}

// One thread a core at most: each holds only its own picture's bits, which the caps keep to
// 2 MiB, and all pictures of a form together to 4 MiB.
unsigned DecodeThreads(std::size_t pictures)
{
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return unsigned(std::min<std::size_t>(cores, pictures));
}

} // namespace

QImage EPLRead_PictureImage(const QImage &bits)
{
    // Written straight from the bits: Qt's conversion from a one-bit image costs several times
    // as much.
    if (bits.isNull() || bits.format() != QImage::Format_Mono)
        return QImage();
    QImage image(bits.width(), bits.height(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QImage();
    const ExpandedByte *expanded = ExpandedBytes().data();
    const int width = bits.width();
    const int wholeBytes = width / 8;
    for (int y = 0; y < bits.height(); ++y) {
        const uchar *row = bits.constScanLine(y);
        auto *out = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int b = 0; b < wholeBytes; ++b)
            std::memcpy(out + 8 * b, expanded[row[b]].data(), sizeof(ExpandedByte));
        for (int x = wholeBytes * 8; x < width; ++x)
            out[x] = (row[x >> 3] >> (7 - (x & 7)) & 1) ? kInk : 0u;
    }
    return image;
}

void EPLRead_DecodePicturesAhead(EPLReadState &state)
{
    const std::vector<PictureLine> pictureLines = PictureLines(state.lines);
    if (pictureLines.empty())
        return;

    // Checked in form order, so that the pictures within the form's cap are the first ones.
    struct Pending {
        int index;
        QByteArray jbig;
        quint32 width;
        quint32 height;
    };
    std::vector<Pending> pending;
    // The page's own pictures count too (its background stays when the form replaces the items):
    // the label the form becomes must still open once saved.
    qint64 formPixels = DSPageGraphicsItemUtils_PicturePixels(state.page);
    for (const PictureLine &picture : pictureLines) {
        EPLReadPicture &result = state.decodedPictures[picture.index];
        const QByteArray jbig = QByteArray::fromBase64(state.lines.at(picture.index + 1).trimmed().toLatin1());
        if (jbig.size() != picture.byteCount) {
            result.refusal = QStringLiteral("the picture data does not match its byte count");
            continue;
        }
        quint32 width = 0, height = 0;
        if (!AnnouncedSize(jbig, &width, &height))
            continue; // data that does not decode: an empty picture
        if (!DSCaps::imageSizeOk(width, height)) {
            result.refusal = QStringLiteral("the picture is larger than %1 dots a side").arg(DSCaps::kMaxImageSide);
            continue;
        }
        if (!DSCaps::pictureAreaOk(width, height)) {
            result.refusal = QStringLiteral("the picture has more than %1 pixels").arg(DSCaps::kMaxPicturePixels);
            continue;
        }
        if (formPixels + qint64(width) * height > DSCaps::kMaxPagePicturePixels) {
            result.refusal = QStringLiteral("the pictures of the label would have more than %1 pixels together")
                                 .arg(DSCaps::kMaxPagePicturePixels);
            continue;
        }
        formPixels += qint64(width) * height;
        pending.push_back({picture.index, jbig, width, height});
    }
    if (pending.empty())
        return;

    std::vector<QImage> decoded(pending.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t k = next++; k < pending.size(); k = next++)
            decoded[k] = DecodeBits(pending[k].jbig, pending[k].width, pending[k].height);
    };
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < DecodeThreads(pending.size()); ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread &helper : helpers)
        helper.join();
    for (std::size_t k = 0; k < pending.size(); ++k)
        state.decodedPictures[pending[k].index].bits = decoded[k];
}
