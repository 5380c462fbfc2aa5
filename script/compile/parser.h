#pragma once

#include "script/base/budget.h"
#include "script/compile/program.h"

#include <string_view>

namespace script::detail {

// The deepest nesting the parser follows; beyond it an expression fails with 28 (out of stack
// space) instead of exhausting the machine's stack.
constexpr int MaxNesting = 400;

// Compiles program.text into program.code (the program's parts are refilled), reading the
// names of program.bindings as PushVariable. `depth` is the nesting already in use (a
// nested Eval continues its caller's). The parse reads the engine's clock now and then through
// `context`, so that the time-out covers it, and counts what the program keeps alive in
// `budget` (and in program.bytes). Raises syntax errors as ScriptExceptions with their
// position; errors of names and calls become Raise instructions, so that they happen when the
// expression is evaluated, as in the language.
void CompileProgram(Program &program, int &depth, CallContext &context, Budget &budget);

// The value of a string literal as the text writes it, its quotes included; raises 7 past the
// string limit.
Value StringLiteral(std::string_view quoted);

} // namespace script::detail
