#include "plotter/plotfilename.h"

#include <algorithm>
#include <cctype>

namespace plotter {

namespace {

constexpr std::string_view Prefix = "график";
constexpr std::string_view Forbidden = "/\\:*?\"<>|";
constexpr char Replacement = '_';

std::string_view extension(PlotFileFormat format)
{
    return format == PlotFileFormat::Svg ? ".svg" : ".png";
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The C0 controls, DEL, and the C1 controls, which UTF-8 writes as C2 80 to C2 9F.
std::size_t controlLength(std::string_view text, std::size_t i)
{
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F)
        return 1;
    if (byte == 0xC2 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (next >= 0x80 && next <= 0x9F)
            return 2;
    }
    return 0;
}

std::string safeFormula(std::string_view formula)
{
    std::string safe;
    safe.reserve(formula.size());
    for (std::size_t i = 0; i < formula.size();) {
        if (const std::size_t control = controlLength(formula, i)) {
            safe += Replacement;
            i += control;
        } else {
            safe += Forbidden.find(formula[i]) == std::string_view::npos ? formula[i] : Replacement;
            ++i;
        }
    }
    return safe;
}

// The text cut to at most bytes, never inside a character.
std::string_view cutAtCharacter(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        --bytes;
    return text.substr(0, bytes);
}

bool endsWithNoCase(std::string_view text, std::string_view ending)
{
    return text.size() >= ending.size()
        && std::equal(ending.begin(), ending.end(), text.end() - std::ptrdiff_t(ending.size()),
            [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a))
                    == std::tolower(static_cast<unsigned char>(b));
            });
}

} // namespace

std::string PlotFileName(std::string_view formula, PlotFileFormat format)
{
    const std::string safe = safeFormula(trimmed(formula));
    const std::size_t room = MaxFileNameBytes - Prefix.size() - 1 - extension(format).size();
    const std::string_view part = trimmed(cutAtCharacter(safe, room));
    std::string name(Prefix);
    if (!part.empty()) {
        name += ' ';
        name += part;
    }
    name += extension(format);
    return name;
}

PlotFileFormat FormatOfFileName(std::string_view path, PlotFileFormat chosen)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (const PlotFileFormat format : { PlotFileFormat::Png, PlotFileFormat::Svg })
        if (name.size() > extension(format).size() && endsWithNoCase(name, extension(format)))
            return format;
    return chosen;
}

} // namespace plotter
