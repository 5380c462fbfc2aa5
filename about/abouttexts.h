#pragma once

#include "texts/appsettings.h"

#include <string>
#include <string_view>

// The texts that the About dialog writes from the application settings (UTF-8).
namespace about {

// "About " and the title; the title's own leading blank makes two blanks before the name.
std::string AboutCaption(std::string_view applicationTitle);

// "Version 1.0.0": the three numbers in decimal.
std::string VersionText(texts::Version version);

// The description and credit text of Label2. Its runs of blanks fill out the lines when the label
// wraps it, so that "Разработано:", the credit and "Наш сайт:" each begin a line.
std::string DescriptionText(std::string_view makerCredit);

// The caption of the web-site button: the host name of the address in capital letters.
std::string WebButtonCaption(std::string_view webAddress);

} // namespace about
