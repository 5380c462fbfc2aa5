#pragma once

#include "script/scriptcontrol.h"

#include <string>
#include <string_view>

namespace formula {

// Evaluates the formula calculator's display with the window's engine, under the engine's
// regional settings, and gives the text to write into the display, or why there is none. A
// standalone name X stands for the number in Text2, a standalone x for the number in Text10
// (case-sensitive, as the engine finds names: never inside another name or a literal), pi and e
// in any case for π and e, all bound as values, never written into the text; a box the display
// does not use is not read, one it uses must hold one number (read with the regional separator or
// "."). Any other name that is not the language's own is refused by name (500) before anything is
// evaluated. The value is written in the language's own form, "." as decimal point, so that it
// can be used in the next expression. A failure's description is the window's message (an engine
// error worded with its position in the display), its position the 1-based character of the
// display where it stands, or 0; a refusal of the window's own has the number 0.
script::Result<std::string> EvaluateDisplay(std::string_view display, std::string_view text2,
    std::string_view text10, script::ScriptControl &engine);

} // namespace formula
