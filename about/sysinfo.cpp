#include "about/sysinfo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace sysinfo {

namespace {

// Closes the open key on every way out of GetKeyValue.
class OpenKey {
public:
    OpenKey(Registry &registry, KeyHandle key)
        : m_registry(registry)
        , m_key(key)
    {
    }
    ~OpenKey() { m_registry.closeKey(m_key); }
    OpenKey(const OpenKey &) = delete;
    OpenKey &operator=(const OpenKey &) = delete;

private:
    Registry &m_registry;
    KeyHandle m_key;
};

// Hexadecimal digits as the 8-bit text of a 32-bit signed whole number, written in decimal;
// nullopt for any other text, or for more than eight significant digits.
std::optional<std::string> DecimalFromHexDigits(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    const auto significant = digits.find_first_not_of('0');
    const std::string_view value = significant == std::string_view::npos
        ? std::string_view("0")
        : digits.substr(significant);
    if (value.size() > 8)
        return std::nullopt;
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bits, 16);
    if (error != std::errc() || end != value.data() + value.size())
        return std::nullopt;
    std::array<char, 16> out {};
    const auto written
        = std::to_chars(out.data(), out.data() + out.size(), static_cast<std::int32_t>(bits));
    return std::string(out.data(), written.ptr);
}

// A number value's rewriting: its characters from the last to the first, each as its 8-bit code
// in upper-case hexadecimal digits without leading zeros, appended to the text as it came in;
// then "&h" before it all, read and written as a number where the whole is one.
std::string RewrittenNumber(std::string valueText, std::string_view kept)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        const auto code = static_cast<unsigned char>(*it);
        if (code >= 16)
            valueText += Digits[code / 16];
        valueText += Digits[code % 16];
    }
    return DecimalFromHexDigits(valueText).value_or("&h" + valueText);
}

} // namespace

KeyValue GetKeyValue(Registry &registry, KeyHandle root, const std::string &keyPath,
    const std::string &valueName, std::string valueText)
{
    KeyHandle key = 0;
    if (registry.openKey(root, keyPath, key) != Success)
        return KeyValueFailure::Absent;
    const OpenKey open(registry, key);

    std::array<char, ValueBufferSize> buffer {};
    auto size = static_cast<std::uint32_t>(buffer.size());
    std::uint32_t type = 0;
    if (registry.queryValue(key, valueName, type, buffer, size) != Success)
        return KeyValueFailure::Absent;
    if (size == 0)
        return KeyValueFailure::ZeroSize;

    // One terminating NUL goes; every other character stays.
    const std::size_t n = std::min<std::size_t>(size, buffer.size());
    const std::string_view kept(buffer.data(), buffer[n - 1] == '\0' ? n - 1 : n);
    if (type == TypeString)
        return registry.textFromAnsi(kept);
    if (type == TypeNumber)
        return RewrittenNumber(std::move(valueText), kept);
    return valueText;
}

namespace {

constexpr const char *ProgramKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char *ProgramValue = "PATH";
constexpr const char *FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char *FolderValue = "MSINFO";
constexpr const char *ProgramName = "\\MSINFO32.EXE";

// Both lookups begin with an empty value text: the first because there is none yet, the second
// because a failed lookup leaves none.
bool TryStartSysInfo(Registry &registry, ProcessStarter &starter, const FileProbe &probe)
{
    const KeyValue program = GetKeyValue(registry, LocalMachine, ProgramKey, ProgramValue, {});
    if (program.ok())
        return starter.startProgram(program.value(), WindowState::Normal);
    if (program.error() == KeyValueFailure::ZeroSize)
        return false;
    const KeyValue folder = GetKeyValue(registry, LocalMachine, FolderKey, FolderValue, {});
    if (!folder.ok())
        return false;
    const std::string inFolder = folder.value() + ProgramName;
    return probe.isPlainFile(inFolder) && starter.startProgram(inFolder, WindowState::Normal);
}

} // namespace

void StartSysInfo(Registry &registry, ProcessStarter &starter, const FileProbe &probe,
    const std::function<void(std::string_view)> &showMessage)
{
    // Every failure on the way ends in the one message.
    if (!TryStartSysInfo(registry, starter, probe))
        showMessage(UnavailableMessage);
}

} // namespace sysinfo
