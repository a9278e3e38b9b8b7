/*
 * Opens a serial device, sets its line to raw bytes and hands the descriptor to
 * AdoptDescriptorAndStartReader. The baud table turns plain numbers into termios speeds, both at
 * opening and when the rate is changed later. Opening tolerates a rate outside the table, while
 * SetBaudrate refuses it.
 */
#include "printerlibs/nzcomio_linux.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct BaudRow {
    int baud;
    speed_t speed;
};

const BaudRow kBaudTable[] = {
    {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},   {115200, B115200},
    {230400, B230400},   {460800, B460800},   {500000, B500000},   {576000, B576000}, {921600, B921600},
    {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
};

bool LookUpSpeed(int baud, speed_t *speed)
{
    for (const BaudRow &row : kBaudTable) {
        if (row.baud == baud) {
            *speed = row.speed;
            return true;
        }
    }
    return false;
}

// Input and output translation are turned off so that binary data passes unchanged: with ONLCR and
// OPOST a 0x0A would go out as 0x0D 0x0A, and with IXON the bytes 0x11 and 0x13 would be taken as
// flow control.
void MakeRaw8N1(struct termios *t)
{
    t->c_iflag &= ~static_cast<tcflag_t>(BRKINT | INPCK | ISTRIP | ICRNL | IXON | IXANY | IXOFF);
    t->c_iflag |= IGNBRK | IGNPAR;
    t->c_oflag &= ~static_cast<tcflag_t>(OPOST | OLCUC | ONLCR | OCRNL | ONOCR | ONLRET | OFILL);
    // CSIZE is a mask over several bits, so it must be cleared before CS8 is set.
    t->c_cflag &= ~static_cast<tcflag_t>(CSIZE | CSTOPB | PARENB | CRTSCTS);
    t->c_cflag |= CS8 | CREAD | CLOCAL;
    t->c_lflag &= ~static_cast<tcflag_t>(ISIG | ICANON | ECHO);
    // With both at zero, a read returns at once with whatever has arrived, possibly nothing.
    t->c_cc[VMIN] = 0;
    t->c_cc[VTIME] = 0;
}

} // namespace

NZComIO_linux::NZComIO_linux() = default;
NZComIO_linux::~NZComIO_linux() = default;

bool NZComIO_linux::Open(const char *path, int baudrate, ComDataBits, ComParity, ComStopBits, ComFlowControl)
{
    if (!path || !path[0])
        return false;
    int descriptor = open(path, O_RDWR | O_NOCTTY);
    if (descriptor < 0)
        return false;
    // Attribute failures are ignored: a device without them still carries bytes.
    struct termios t;
    if (tcgetattr(descriptor, &t) == 0) {
        speed_t speed;
        if (LookUpSpeed(baudrate, &speed)) {
            cfsetispeed(&t, speed);
            cfsetospeed(&t, speed);
        }
        MakeRaw8N1(&t);
        tcsetattr(descriptor, TCSANOW, &t);
    }
    return AdoptDescriptorAndStartReader(descriptor, 64);
}

bool NZComIO_linux::SetBaudrate(int baudrate)
{
    int descriptor = Descriptor();
    if (descriptor == -1)
        return false;
    struct termios t;
    if (tcgetattr(descriptor, &t) != 0)
        return false;
    speed_t speed;
    if (!LookUpSpeed(baudrate, &speed))
        return false;
    // The settings were read from the device first, so only the speed changes.
    if (cfsetispeed(&t, speed) != 0 || cfsetospeed(&t, speed) != 0)
        return false;
    return tcsetattr(descriptor, TCSANOW, &t) == 0;
}
