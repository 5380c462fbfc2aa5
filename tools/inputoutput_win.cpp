#include "tools/inputoutput.h"

#include <algorithm>
#include <climits>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace evaltool {

int OpenInput(const std::string &path)
{
    const int units = MultiByteToWideChar(CP_UTF8, 0, path.data(), int(path.size()), nullptr, 0);
    std::wstring wide(std::size_t(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.data(), int(path.size()), wide.data(), units);
    return _wopen(wide.c_str(), _O_RDONLY | _O_BINARY);
}

void CloseInput(int descriptor)
{
    _close(descriptor);
}

std::ptrdiff_t ReadSome(int descriptor, char *buffer, std::size_t size)
{
    return _read(descriptor, buffer, unsigned(std::min<std::size_t>(size, INT_MAX)));
}

bool InputWaiting(int descriptor)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    switch (GetFileType(handle)) {
    case FILE_TYPE_DISK:
        return true;
    case FILE_TYPE_PIPE: {
        // A pipe whose writer has gone reads its end at once.
        DWORD available = 0;
        return !PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) || available > 0;
    }
    default:
        // A console: its answers go out before every wait.
        return false;
    }
}

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const int n = _write(
            descriptor, bytes.data(), unsigned(std::min<std::size_t>(bytes.size(), INT_MAX)));
        if (n <= 0)
            return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

} // namespace evaltool
