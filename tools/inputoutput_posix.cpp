#include "tools/inputoutput.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace evaltool {

int OpenInput(const std::string &path)
{
    return open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

void CloseInput(int descriptor)
{
    close(descriptor);
}

std::ptrdiff_t ReadSome(int descriptor, char *buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = read(descriptor, buffer, size);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

bool InputWaiting(int descriptor)
{
    // A file on disk always polls ready; an end or an error of a pipe does too, and a read then
    // returns at once.
    pollfd input { descriptor, POLLIN, 0 };
    return poll(&input, 1, 0) > 0;
}

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = write(descriptor, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

} // namespace evaltool
