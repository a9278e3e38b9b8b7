// The status report assembler on any byte stream, fed in pieces at any times: no byte is lost
// or made up, whatever the split.

#include "fuzzsupport.h"

#include "app/statusreportassembler.h"

#include <algorithm>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    StatusReportAssembler assembler(1 + in.byte() % 50);
    QByteArray reply;
    std::vector<PrinterStatusReportBytes> reports;
    qint64 now = 0;
    std::size_t fed = 0;
    while (in.size() > 0) {
        const unsigned piece = 1 + in.byte() % 16;
        now += in.byte() % 64;
        const unsigned n = unsigned(std::min<std::size_t>(piece, in.size()));
        assembler.feed(in.data(), n, now, reply, reports);
        fed += n;
        for (unsigned i = 0; i < n; ++i)
            in.byte();
        if (now % 5 == 0)
            assembler.releaseIfIdle(now, reply);
        assembler.msUntilIdle(now);
    }
    now += 1000000;
    assembler.releaseIfIdle(now, reply);
    FUZZ_CHECK(assembler.heldCount() == 0);
    FUZZ_CHECK(std::size_t(reply.size()) + reports.size() * kStatusReportSize == fed);
    return 0;
}
