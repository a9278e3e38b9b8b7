// Reply packets of the print record and firmware protocol, hunted in any byte stream.

#include "fuzzsupport.h"

#include "app/nzioprotopackage.h"
#include "printerlibs/nzio.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A port that delivers the fuzz input and then reports the link gone, so no read ever waits.
class BytesIO : public NZIO
{
public:
    // Keeps only a pointer into the fuzz input, so the input must outlive this port; each read
    // moves the pointer forward.
    BytesIO(const unsigned char *data, std::size_t size) : data_(data), size_(size) {}
    bool IsOpened() override { return true; }
    bool IsReadable() override { return true; }
    bool IsWritable() override { return true; }
    int BaseWrite(const unsigned char *, unsigned length, unsigned) override { return int(length); }
    int BaseRead(unsigned char *buffer, unsigned length, unsigned) override
    {
        if (size_ == 0)
            return -1;
        // The smallest of three limits wins: with 12 bytes asked, 5 left and a chunk of 300, this
        // read gives 5 and the next one gives -1.
        const unsigned n = unsigned(std::min<std::size_t>(std::min<std::size_t>(length, size_), chunk_));
        std::memcpy(buffer, data_, n);
        data_ += n;
        size_ -= n;
        return int(n);
    }
    void SkipAvailable() override {}
    void setChunk(unsigned chunk) { chunk_ = chunk; }

private:
    const unsigned char *data_;
    std::size_t size_;
    unsigned chunk_ = 1;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const unsigned char frameType = in.byte();
    const unsigned capacity = in.u16() % 1100;
    BytesIO io(in.data(), in.size());
    // Pieces of 1 to 300 bytes, taken from the whole input size: 299 gives 300, while 300 wraps to
    // 1. Small pieces make one packet arrive over many reads.
    io.setChunk(1 + unsigned(size % 300));
    NZIOProtoPackage package;
    package.SetIO(&io);
    unsigned short command = 0, length = 0;
    unsigned int parameter = 0;
    // The extra byte keeps the buffer's pointer non-null when capacity is 0; Recv is still told
    // the smaller number.
    std::vector<unsigned char> buffer(capacity + 1);
    if (package.Recv(frameType, &command, &parameter, &length, buffer.data(), capacity, 0))
        FUZZ_CHECK(length <= capacity);
    package.SetIO(nullptr);
    return 0;
}
