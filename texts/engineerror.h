#pragma once

#include "script/error.h"

#include <string>
#include <string_view>

namespace texts {

// The one wording of an engine error for every window: the engine's description and, for a
// syntax error, where it stands: «Ожидается выражение (позиция 3)». Given the expression and the
// regional decimal separator, a syntax error at a comma between digits under a comma setting
// adds a sentence that formulas write the decimal point, since «2,5» is no number there.
std::string EngineErrorMessage(const script::ScriptError &error, std::string_view expression = {},
    std::string_view regionalSeparator = {});

} // namespace texts
