#pragma once

#include "script/result.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// Finds the operating system's system information tool through the registry and starts it. The
// registry, the start of a process and the file test come in as interfaces, so that every path
// can be driven without the real system; the platform files of about/ implement them.
namespace sysinfo {

// A registry key as the 8-bit registry calls see it: a predefined root or a key opened by
// Registry::openKey.
using KeyHandle = std::uintptr_t;
inline constexpr KeyHandle LocalMachine = 0x80000002; // HKEY_LOCAL_MACHINE

inline constexpr long Success = 0; // ERROR_SUCCESS
inline constexpr std::uint32_t TypeString = 1; // REG_SZ
inline constexpr std::uint32_t TypeNumber = 4; // REG_DWORD
inline constexpr std::size_t ValueBufferSize = 1024;

// The three registry operations GetKeyValue needs, with the results of RegOpenKeyExA,
// RegQueryValueExA and RegCloseKey; texts go out and come back in the system's 8-bit code page.
class Registry {
public:
    virtual ~Registry() = default;
    // Opens path under root for reading; Success and the key, or the system's error code.
    virtual long openKey(KeyHandle root, const std::string &path, KeyHandle &key) = 0;
    // Reads the value into buffer; size goes in as the buffer's size and comes back as the count
    // of bytes stored. A value that does not fit gives an error code.
    virtual long queryValue(KeyHandle key, const std::string &name, std::uint32_t &type,
        std::span<char> buffer, std::uint32_t &size)
        = 0;
    virtual void closeKey(KeyHandle key) = 0;
    // The registry's 8-bit text as UTF-8.
    virtual std::string textFromAnsi(std::string_view bytes) const = 0;
};

enum class WindowState { Normal = 1 }; // SW_SHOWNORMAL

// Starts a program as a separate process, without a shell and without waiting for it.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // program: the path of the program (UTF-8), started without arguments. False when it could
    // not be started.
    virtual bool startProgram(const std::string &program, WindowState state) = 0;
};

// Tells whether a path names a plain file: directories, hidden and system files do not count.
class FileProbe {
public:
    virtual ~FileProbe() = default;
    virtual bool isPlainFile(const std::string &path) const = 0;
};

// Why a value could not be read. A missing key or value (or one over the buffer) is Absent, and
// the next lookup may be tried; a value whose query reported a size of 0 has no last character to
// look at, so it cannot be read at all, and nothing more is looked up.
enum class KeyValueFailure { Absent, ZeroSize };

// The value's text, or why there is none.
using KeyValue = script::Result<std::string, KeyValueFailure>;

// Reads one text value. A string value loses one terminating NUL, a number value is rewritten
// into a decimal text after valueText, another type gives valueText as it came in.
KeyValue GetKeyValue(Registry &registry, KeyHandle root, const std::string &keyPath,
    const std::string &valueName, std::string valueText);

inline constexpr std::string_view UnavailableMessage
    = "System Information Is Unavailable At This Time";

// Starts the system information tool that the registry names, or shows UnavailableMessage through
// showMessage when any step fails.
void StartSysInfo(Registry &registry, ProcessStarter &starter, const FileProbe &probe,
    const std::function<void(std::string_view)> &showMessage);

} // namespace sysinfo
