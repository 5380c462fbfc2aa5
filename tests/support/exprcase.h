#pragma once

#include "script/regional.h"
#include "script/scriptcontrol.h"
#include "tests/support/evaluation.h"
#include "texts/textfromvalue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace testsupport {

// One expression and what it gives: "TypeName text", the text as the formula calculator's
// texts::TextFromValue writes it under the settings of the table, or "Error N" with the language's
// error number.
struct ExprCase {
    const char *text;
    const char *outcome;
};

// The clock of the tables: Tuesday 22 December 2026, 10:55:10.25.
constexpr double TableClock = 46378.0 + (10 * 3600 + 55 * 60 + 10.25) / 86400.0;

// What a table runs under: regional settings (English ones by default) and the Date serial
// that Date, Time, Now and Timer read (the system's clock when there is none).
struct CaseSettings {
    script::Regional regional = {};
    std::optional<double> clock = TableClock;
};

// An evaluation as the tables write it, its text under the given settings.
inline std::string Outcome(const Evaluation &evaluation, const script::Regional &shownUnder)
{
    if (!evaluation.ok())
        return "Error " + std::to_string(evaluation.error.number);
    const std::optional<std::string> shown = texts::TextFromValue(*evaluation.value, shownUnder);
    return script::TypeName(*evaluation.value) + " " + shown.value_or("<no text>");
}

// The outcome of one text under the engine's own settings.
inline std::string Outcome(script::ScriptControl &control, std::string_view text)
{
    return Outcome(Evaluate(control, text), control.regional());
}

// Checks every case of a table with one engine, as a window's instance would evaluate them.
inline void ExpectOutcomes(std::span<const ExprCase> cases, const CaseSettings &settings = {})
{
    script::ScriptControl control;
    control.setRegional(settings.regional);
    if (settings.clock)
        control.setClock([clock = *settings.clock] { return clock; });
    for (const ExprCase &c : cases) {
        // The text in a buffer of its own length, without the literal's terminating NUL, so that
        // a read past its end falls outside it, where the sanitizer build sees it.
        const std::string_view text = c.text;
        const auto exact = std::make_unique_for_overwrite<char[]>(text.size());
        std::copy(text.begin(), text.end(), exact.get());
        EXPECT_EQ(Outcome(control, std::string_view(exact.get(), text.size())), c.outcome)
            << "expression: " << c.text;
    }
}

} // namespace testsupport
