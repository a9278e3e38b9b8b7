#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

// Shared by the fuzz targets: input slicing, a quiet Qt application, and a check that stops the
// run with a message (an abort is what libFuzzer records as a finding).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Takes leading bytes off the input as small numbers; the rest is the payload.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte()
    {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }
    std::uint16_t u16() { return std::uint16_t(byte() | byte() << 8); }
    const std::uint8_t *data() const { return data_; }
    std::size_t size() const { return size_; }
    std::string rest() const { return std::string(reinterpret_cast<const char *>(data_), size_); }

private:
    const std::uint8_t *data_;
    std::size_t size_;
};

#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

#ifdef QT_WIDGETS_LIB
#include <QApplication>

#include <cstdlib>

// One offscreen application for the whole run, with the debug log silenced: readers log every
// refusal, which would drown the fuzzer's own output.
inline void FuzzSupport_StartQt(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static QApplication *app = new QApplication(*argc, *argv);
    (void)app;
}
#endif

#endif
