// IPv4 socket on Linux: the socket, its options and its closing step.
#ifndef NZSOCKETIO_LINUX_H
#define NZSOCKETIO_LINUX_H

#include "printerlibs/nzsocketio.h"

#include <atomic>
#include <stdint.h>

class NZSocketIO_linux : public virtual NZSocketIO
{
public:
    NZSocketIO_linux();
    ~NZSocketIO_linux() override;

    bool IsOpened() override;
    // Stops the reader first, so the socket is never closed under it.
    void BaseClose() override;
    void SleepMs(unsigned ms) override;
    // A null or empty ip binds to any local address; text that is not a dotted IPv4 address
    // fails.
    bool bind_addr(const char *ip, unsigned short port) override;
    bool setsockopt_linger(bool on, unsigned seconds) override;
    bool setsockopt_reuseaddr(bool on) override;
    bool setsockopt_sndbuf(unsigned size) override;
    bool setsockopt_rcvbuf(unsigned size) override;
    bool setsockopt_rcvtimeo(unsigned ms) override;
    bool setsockopt_sndtimeo(unsigned ms) override;

    // Dotted IPv4 text to a network-order address. Null, empty or malformed text fails, so a
    // typo never turns into the broadcast address.
    static bool ParseIPv4(const char *text, uint32_t *networkOrder);

protected:
    bool CreateSocket(int type);
    int Socket() const { return sock.load(); }
    bool SetIntOption(int level, int name, int value);
    // What send or sendto returned (r), as the IO layer reports a send: the count sent, 0 when the
    // send time-out passed before anything went out (a time-out, not a failure), -1 for a failure.
    // Reads errno, so it is called right after the send.
    static int SendResult(long r);

private:
    std::atomic<int> sock{-1};
};

#endif
