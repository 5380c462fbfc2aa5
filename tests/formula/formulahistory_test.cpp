#include "formula/formulahistory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using formula::FormulaHistory;

// A display driven the way the window drives it: typing replaces its text, "ОТВЕТ" keeps the
// expression and shows the result, Up and Down show what the walk gives and leave the text as it
// is when it gives nothing.
struct Display {
    enum Step { Type, Answer, Up, Down };
    struct Action {
        Step step;
        const char *text; // typed, or the result of "ОТВЕТ"
        const char *shown; // the display afterwards
    };

    void run(const Action &action)
    {
        switch (action.step) {
        case Type:
            text = action.text;
            break;
        case Answer:
            history.record(text, action.text);
            text = action.text;
            break;
        case Up:
            text = history.older(text).value_or(text);
            break;
        case Down:
            text = history.newer().value_or(text);
            break;
        }
    }

    FormulaHistory history;
    std::string text;
};

TEST(FormulaHistory, UpAndDownWalkTheExpressionsAndGiveBackWhatWasBeingTyped)
{
    const Display::Action actions[] = {
        // Without entries the keys change nothing.
        { Display::Up, nullptr, "" },
        { Display::Down, nullptr, "" },
        { Display::Type, "2+3", "2+3" },
        { Display::Answer, "5", "5" },
        { Display::Type, "7/2", "7/2" },
        { Display::Answer, "3.5", "3.5" },
        { Display::Type, "SQR(", "SQR(" },
        { Display::Down, nullptr, "SQR(" },
        { Display::Up, nullptr, "7/2" },
        { Display::Up, nullptr, "2+3" },
        // The oldest stays.
        { Display::Up, nullptr, "2+3" },
        { Display::Down, nullptr, "7/2" },
        // Past the newest comes the text that was being typed, and the walk is over.
        { Display::Down, nullptr, "SQR(" },
        { Display::Down, nullptr, "SQR(" },
        // A new walk keeps what is typed now.
        { Display::Type, "SQR(16", "SQR(16" },
        { Display::Up, nullptr, "7/2" },
        { Display::Down, nullptr, "SQR(16" },
        // An edited recalled expression is a new entry; the one recalled stays as it was.
        { Display::Up, nullptr, "7/2" },
        { Display::Up, nullptr, "2+3" },
        { Display::Type, "2+3*4", "2+3*4" },
        { Display::Answer, "14", "14" },
        { Display::Up, nullptr, "2+3*4" },
        { Display::Up, nullptr, "7/2" },
        { Display::Up, nullptr, "2+3" },
        { Display::Down, nullptr, "7/2" },
        { Display::Down, nullptr, "2+3*4" },
        { Display::Down, nullptr, "14" },
        // "ОТВЕТ" in the middle of a walk ends it: the next Up starts from the newest.
        { Display::Up, nullptr, "2+3*4" },
        { Display::Up, nullptr, "7/2" },
        { Display::Answer, "3.5", "3.5" },
        { Display::Up, nullptr, "7/2" },
        { Display::Down, nullptr, "3.5" },
        // A blank display evaluates to nothing worth recalling.
        { Display::Type, "  ", "  " },
        { Display::Answer, "", "" },
        { Display::Up, nullptr, "7/2" },
    };
    Display display;
    int i = 0;
    for (const Display::Action &action : actions) {
        display.run(action);
        ASSERT_EQ(display.text, action.shown) << "action " << i;
        ++i;
    }
    const std::pair<const char *, const char *> kept[] = {
        { "2+3", "5" },
        { "7/2", "3.5" },
        { "2+3*4", "14" },
        { "7/2", "3.5" },
    };
    ASSERT_EQ(display.history.size(), std::size(kept));
    for (std::size_t k = 0; k < std::size(kept); ++k) {
        EXPECT_EQ(display.history.entry(k).expression, kept[k].first) << k;
        EXPECT_EQ(display.history.entry(k).result, kept[k].second) << k;
    }
}

TEST(FormulaHistory, KeepsTheNewestThousandEntries)
{
    FormulaHistory history;
    const std::size_t total = FormulaHistory::Capacity + 5;
    for (std::size_t i = 0; i < total; ++i)
        history.record(std::to_string(i), std::to_string(i * 2));
    ASSERT_EQ(history.size(), FormulaHistory::Capacity);
    EXPECT_EQ(FormulaHistory::Capacity, 1000u);
    EXPECT_EQ(history.entry(0).expression, "5");
    EXPECT_EQ(history.entry(0).result, "10");
    EXPECT_EQ(history.entry(FormulaHistory::Capacity - 1).expression, std::to_string(total - 1));

    // The walk reaches the oldest kept entry and no further, and says so beforehand.
    std::string shown;
    EXPECT_FALSE(history.hasNewer());
    for (std::size_t i = 0; i < total; ++i) {
        EXPECT_EQ(history.hasOlder(), i < FormulaHistory::Capacity) << i;
        shown = history.older("typed").value_or(shown);
    }
    EXPECT_EQ(shown, "5");
    EXPECT_EQ(history.older("typed"), std::nullopt);
    for (std::size_t i = 0; i + 1 < FormulaHistory::Capacity; ++i) {
        ASSERT_TRUE(history.hasNewer());
        ASSERT_TRUE(history.newer());
    }
    EXPECT_TRUE(history.hasNewer());
    EXPECT_EQ(history.newer(), "typed");
    EXPECT_FALSE(history.hasNewer());
    EXPECT_TRUE(history.hasOlder());
    EXPECT_EQ(history.newer(), std::nullopt);
    EXPECT_FALSE(FormulaHistory().hasOlder());
}

} // namespace
