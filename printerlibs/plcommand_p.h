// The one byte builder behind every printer command of the library, and the call object that
// holds a handle reference while a command function runs.
#ifndef PLCOMMAND_P_H
#define PLCOMMAND_P_H

#include "printerlibs/handleref_p.h"

#include <initializer_list>
#include <stddef.h>

// Bytes of one command. Short commands stay in the object; a command that will be longer asks
// for its room up front. A failed allocation, or room asked for past what one write can carry,
// leaves the command failed: it is then never sent.
class PLCommand
{
public:
    PLCommand() = default;
    explicit PLCommand(size_t expectedSize);
    ~PLCommand();
    PLCommand(const PLCommand &) = delete;
    PLCommand &operator=(const PLCommand &) = delete;

    PLCommand &Bytes(std::initializer_list<unsigned char> bytes);
    // The argument's low 8 bits.
    PLCommand &U8(long long value);
    // The argument's low 16 bits, low byte first.
    PLCommand &U16(long long value);
    // The argument's low 16 bits, high byte first.
    PLCommand &U16BE(long long value);
    PLCommand &Append(const void *data, size_t length);

    bool Ok() const { return ok; }
    const unsigned char *Data() const { return heap ? heap : local; }
    size_t Size() const { return length; }

private:
    bool Reserve(size_t total);

    unsigned char local[64];
    unsigned char *heap = nullptr;
    size_t capacity = sizeof(local);
    size_t length = 0;
    bool ok = true;
};

// Which of the handle's printer objects a command writes through.
enum class PLPort { Pos, Label };
// Short commands use the printer's command time-out, large transfers its bulk time-out.
enum class PLWait { Command, Bulk };

class PLCall
{
public:
    explicit PLCall(void *handle) : ref(handle) {}

    bool Valid() const { return ref.Valid(); }
    IOHandle *operator->() const { return ref.Get(); }
    NZPrinter &Printer(PLPort port) const;

    // True only when the handle is valid and the whole command went out in one write.
    bool Send(const PLCommand &command, PLPort port = PLPort::Pos, PLWait wait = PLWait::Command) const;
    bool Send(const unsigned char *data, size_t length, PLPort port = PLPort::Pos, PLWait wait = PLWait::Command) const;

private:
    PLHandleRef ref;
};

// One command on one handle: 1 when written whole, else 0.
int PL_SendCommand(void *handle, const PLCommand &command, PLPort port = PLPort::Pos, PLWait wait = PLWait::Command);

// Fixed-shape commands, one row each: the function name, the printer it writes through, the
// command's fixed bytes; the arguments follow them as the named fields.
#define PL_CMD(name, port, ...)                                                                                        \
    int name(void *handle)                                                                                             \
    {                                                                                                                  \
        return PL_SendCommand(handle, PLCommand().Bytes({__VA_ARGS__}), port);                                         \
    }
#define PL_CMD_U8(name, port, ...)                                                                                     \
    int name(void *handle, int n)                                                                                      \
    {                                                                                                                  \
        return PL_SendCommand(handle, PLCommand().Bytes({__VA_ARGS__}).U8(n), port);                                   \
    }
#define PL_CMD_U16(name, port, ...)                                                                                    \
    int name(void *handle, int n)                                                                                      \
    {                                                                                                                  \
        return PL_SendCommand(handle, PLCommand().Bytes({__VA_ARGS__}).U16(n), port);                                  \
    }
#define PL_CMD_U8_U8(name, port, ...)                                                                                  \
    int name(void *handle, int a, int b)                                                                               \
    {                                                                                                                  \
        return PL_SendCommand(handle, PLCommand().Bytes({__VA_ARGS__}).U8(a).U8(b), port);                             \
    }
// One-byte ESC/POS settings that the page-mode position rules read back: the handle field is
// written only once the command went out whole.
#define PL_CMD_U8_RECORDED(name, field, ...)                                                                           \
    int name(void *handle, int n)                                                                                      \
    {                                                                                                                  \
        PLCall call(handle);                                                                                           \
        if (!call.Send(PLCommand().Bytes({__VA_ARGS__}).U8(n)))                                                        \
            return 0;                                                                                                  \
        call->field = n;                                                                                               \
        return 1;                                                                                                      \
    }

#endif
