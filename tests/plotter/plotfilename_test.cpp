#include "plotter/plotfilename.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plotter::FormatOfFileName;
using plotter::PlotFileFormat;
using plotter::PlotFileName;

// Whether the text is whole UTF-8: no character cut in two.
bool wholeCharacters(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

TEST(PlotFileName, HoldsTheFormulaInASafeForm)
{
    struct Case {
        const char *formula;
        PlotFileFormat format;
        const char *name;
    };
    const Case cases[] = {
        { "cos(x)", PlotFileFormat::Png, "график cos(x).png" },
        { "cos(x)", PlotFileFormat::Svg, "график cos(x).svg" },
        { "1/x", PlotFileFormat::Png, "график 1_x.png" },
        { "x\\2", PlotFileFormat::Png, "график x_2.png" },
        { "a:b*c?d\"e\"<f>|g", PlotFileFormat::Png, "график a_b_c_d_e__f__g.png" },
        { "x^2 + 2*x", PlotFileFormat::Png, "график x^2 + 2_x.png" },
        { "Mid(\"ж\", x)", PlotFileFormat::Png, "график Mid(_ж_, x).png" },
        // Control characters, C0, DEL and C1, each a "_".
        { "x\ty", PlotFileFormat::Png, "график x_y.png" },
        { "x\x01\x1f\x7f", PlotFileFormat::Png, "график x___.png" },
        { "x\xc2\x85y", PlotFileFormat::Png, "график x_y.png" },
        { "x\xc2\xa0y", PlotFileFormat::Png, "график x\xc2\xa0y.png" },
        // The blanks around the formula are left out, and with them a formula of blanks.
        { "  x^2  ", PlotFileFormat::Png, "график x^2.png" },
        { "", PlotFileFormat::Png, "график.png" },
        { "   ", PlotFileFormat::Svg, "график.svg" },
        { "..", PlotFileFormat::Png, "график ...png" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(PlotFileName(c.formula, c.format), c.name) << c.formula;
}

TEST(PlotFileName, ALongFormulaIsCutAtAWholeCharacter)
{
    const std::string prefix = "график ";
    for (const std::string unit : { "1+", "ж", "\xf0\x9d\x91\xa5", "x " }) {
        std::string formula;
        while (formula.size() < 1000)
            formula += unit;
        const std::string name = PlotFileName(formula, PlotFileFormat::Png);
        SCOPED_TRACE(unit);
        EXPECT_LE(name.size(), plotter::MaxFileNameBytes);
        // Cut no shorter than a whole character and a blank need.
        EXPECT_GT(name.size(), plotter::MaxFileNameBytes - unit.size() - 1);
        EXPECT_TRUE(wholeCharacters(name));
        EXPECT_EQ(name.substr(0, prefix.size()), prefix);
        EXPECT_EQ(name.substr(name.size() - 4), ".png");
        const std::string part = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        EXPECT_EQ(formula.substr(0, part.size()), part);
        EXPECT_NE(part.back(), ' ') << "no blank before the extension";
    }
}

TEST(PlotFileName, TheExtensionDecidesTheFormatElseTheDialogsChoice)
{
    struct Case {
        const char *path;
        PlotFileFormat chosen;
        PlotFileFormat written;
    };
    const Case cases[] = {
        { "/tmp/график cos(x).png", PlotFileFormat::Png, PlotFileFormat::Png },
        { "/tmp/a.png", PlotFileFormat::Svg, PlotFileFormat::Png },
        { "/tmp/a.svg", PlotFileFormat::Png, PlotFileFormat::Svg },
        { "/tmp/a.SVG", PlotFileFormat::Png, PlotFileFormat::Svg },
        { "/tmp/a.Png", PlotFileFormat::Svg, PlotFileFormat::Png },
        { "/tmp/a", PlotFileFormat::Svg, PlotFileFormat::Svg },
        { "/tmp/a", PlotFileFormat::Png, PlotFileFormat::Png },
        { "/tmp/a.jpg", PlotFileFormat::Svg, PlotFileFormat::Svg },
        { "/tmp/a.svg/b", PlotFileFormat::Png, PlotFileFormat::Png },
        { "/tmp/asvg", PlotFileFormat::Png, PlotFileFormat::Png },
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatOfFileName(c.path, c.chosen), c.written) << c.path;
}

} // namespace
