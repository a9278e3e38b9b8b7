// Socket transport (platform-neutral part): binding and socket options.
#ifndef NZSOCKETIO_H
#define NZSOCKETIO_H

#include "printerlibs/nzthreadio.h"

// Lets the TCP and UDP transports set time-outs without knowing the platform's socket calls, which
// an overriding class supplies. Inheritance is virtual so that a class joining a platform socket
// to a protocol still has one reader and one ring.
class NZSocketIO : public virtual NZThreadIO
{
public:
    NZSocketIO();
    ~NZSocketIO() override;

    virtual bool bind_addr(const char *ip, unsigned short port);
    virtual bool bind_addr_a(const char *ip, unsigned short port);
    virtual bool bind_addr_w(const wchar_t *ip, unsigned short port);
    virtual bool setsockopt_linger(bool on, unsigned seconds);
    virtual bool setsockopt_reuseaddr(bool on);
    virtual bool setsockopt_sndbuf(unsigned size);
    virtual bool setsockopt_rcvbuf(unsigned size);
    virtual bool setsockopt_rcvtimeo(unsigned ms);
    virtual bool setsockopt_sndtimeo(unsigned ms);
};

#endif
