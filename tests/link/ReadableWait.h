#pragma once
// Waits, up to a bound, until a device holds at least a number of unread bytes: the tests
// and the benchmark know so that what the fake loom sent has reached the port.

#include <poll.h>
#include <sys/ioctl.h>

namespace tissage {

inline bool waitReadable(int fd, int count, int milliseconds = 2000) {
    for (int waited = 0; waited <= milliseconds; waited += 5) {
        int available = 0;
        if (::ioctl(fd, FIONREAD, &available) == 0 && available >= count)
            return true;
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, 5);
    }
    return false;
}

} // namespace tissage
