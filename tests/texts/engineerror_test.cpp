#include "texts/engineerror.h"

#include "script/scriptcontrol.h"

#include <gtest/gtest.h>

namespace {

const std::string Note = "\nВ формулах десятичный разделитель — точка.";

struct MessageCase {
    const char *expression;
    const char *separator;
    std::string message;
};

// The message of each expression's error as the engine gives it, positions included.
TEST(EngineErrorMessage, SaysWhereASyntaxErrorStandsAndNotesADecimalComma)
{
    const MessageCase cases[] = {
        { "2+*3", ".", "Ожидается выражение (позиция 3)" },
        { "cos(x", ".", "Ожидается \")\" (позиция 6)" },
        { "1/0", ".", "Деление на ноль" },
        { "1/0", ",", "Деление на ноль" },
        // A comma between digits under a comma setting is a decimal comma typed by habit.
        { "2,5+1", ",", "Ожидается конец инструкции (позиция 2)" + Note },
        { "1+2,5", ",", "Ожидается конец инструкции (позиция 4)" + Note },
        { "\"жж\"&2,5", ",", "Ожидается конец инструкции (позиция 7)" + Note },
        { "2,5+1", ".", "Ожидается конец инструкции (позиция 2)" },
        // A comma elsewhere, or an error elsewhere, is no decimal comma.
        { "2,+1", ",", "Ожидается конец инструкции (позиция 2)" },
        { "2 ,5", ",", "Ожидается конец инструкции (позиция 3)" },
        { "2,5+*1", ",", "Ожидается конец инструкции (позиция 2)" + Note },
        { "(1,5", ",", "Ожидается \")\" (позиция 3)" + Note },
        { "1,5+(", ",", "Ожидается конец инструкции (позиция 2)" + Note },
    };
    script::ScriptControl engine;
    for (const MessageCase &c : cases) {
        const script::EvalResult result = engine.Eval(c.expression);
        ASSERT_FALSE(result.ok()) << c.expression;
        EXPECT_EQ(texts::EngineErrorMessage(result.error(), c.expression, c.separator), c.message)
            << c.expression << " under " << c.separator;
    }
}

TEST(EngineErrorMessage, WithoutTheExpressionGivesDescriptionAndPosition)
{
    EXPECT_EQ(
        texts::EngineErrorMessage({ script::err::ExpectedExpression, "Ожидается выражение", 3 }),
        "Ожидается выражение (позиция 3)");
    EXPECT_EQ(texts::EngineErrorMessage(
                  { script::err::ExpectedEndOfStatement, "Ожидается конец", 2 }, {}, ","),
        "Ожидается конец (позиция 2)");
    EXPECT_EQ(
        texts::EngineErrorMessage({ script::err::TypeMismatch, "Несоответствие типа: 'f'", 0 }),
        "Несоответствие типа: 'f'");
}

} // namespace
