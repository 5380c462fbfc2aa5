#include "tests/support/exprcase.h"
#include "tests/support/russianregional.h"

#include <gtest/gtest.h>

#include <unicode/ucnv.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using testsupport::Outcome;

// The character that ICU's own table of the code page gives for one byte, or nothing for a byte
// that the code page leaves undefined.
std::optional<char16_t> Decoded(const char *codePage, unsigned char code)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, void (*)(UConverter *)> converter(
        ucnv_open(codePage, &status), ucnv_close);
    EXPECT_TRUE(U_SUCCESS(status)) << codePage;
    if (U_FAILURE(status))
        return std::nullopt;
    const char byte = static_cast<char>(code);
    UChar unit[2] = {};
    const int32_t length = ucnv_toUChars(converter.get(), unit, 2, &byte, 1, &status);
    if (U_FAILURE(status) || length != 1 || unit[0] == 0xFFFD || unit[0] == 0x1A)
        return std::nullopt;
    return unit[0];
}

// Chr and Asc read and write the upper half of the settings' ANSI code page as the system's
// conversion does, with ICU's tables as the independent witness.
TEST(LibraryCodePages, ChrAndAscFollowTheAnsiCodePage)
{
    struct Setting {
        script::Regional regional;
        const char *codePage;
    };
    const Setting settings[] = {
        { script::Regional(), "windows-1252" },
        { RussianRegional(), "windows-1251" },
    };
    for (const Setting &s : settings) {
        script::ScriptControl control;
        control.setRegional(s.regional);
        for (int code = 0x80; code <= 0xFF; ++code) {
            const std::optional<char16_t> unit = Decoded(s.codePage, code);
            if (!unit)
                continue;
            const std::string n = std::to_string(code), u = std::to_string(int(*unit));
            EXPECT_EQ(Outcome(control, "AscW(Chr(" + n + "))"), "Integer " + u) << s.codePage;
            EXPECT_EQ(Outcome(control, "Asc(ChrW(" + u + "))"), "Integer " + n) << s.codePage;
        }
    }
}

} // namespace
