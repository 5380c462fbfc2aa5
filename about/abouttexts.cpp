#include "about/abouttexts.h"

#include <algorithm>

namespace about {

std::string AboutCaption(std::string_view applicationTitle)
{
    return "About " + std::string(applicationTitle);
}

std::string VersionText(texts::Version version)
{
    return "Version " + std::to_string(version.major) + "." + std::to_string(version.minor) + "."
        + std::to_string(version.revision);
}

std::string DescriptionText(std::string_view makerCredit)
{
    std::string text = "Данное приложение содержит пакет математических программ.";
    text.append(63, ' ');
    text += "Разработано:";
    text.append(34, ' ');
    text += makerCredit;
    text.append(3, ' ');
    text += "Наш сайт:";
    return text;
}

std::string WebButtonCaption(std::string_view webAddress)
{
    std::string_view host = webAddress;
    if (const auto scheme = host.find("://"); scheme != std::string_view::npos)
        host.remove_prefix(scheme + 3);
    host = host.substr(0, host.find_first_of("/:?#"));
    std::string caption(host);
    std::transform(caption.begin(), caption.end(), caption.begin(),
        [](unsigned char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : char(c); });
    return caption;
}

} // namespace about
