// Writing a whole buffer to a file descriptor, through short writes and interruptions.
#pragma once

#include <cerrno>
#include <cstddef>
#include <unistd.h>

// Every byte, or false: a write cut short by a size limit or a full disk returns a short count
// first, and the next one the error.
inline bool writeAll(int descriptor, const char *data, size_t left)
{
    while (left > 0) {
        const ssize_t done = ::write(descriptor, data, left);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        data += done;
        left -= size_t(done);
    }
    return true;
}
