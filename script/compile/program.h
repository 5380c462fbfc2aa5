#pragma once

#include "script/compile/bindings.h"
#include "script/compile/blocksequence.h"
#include "script/compile/fastform.h"
#include "script/library/builtins.h"
#include "script/sourcetext.h"
#include "script/value.h"
#include "script/values/operators.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace script::detail {

// One step of a program, four bytes, so that a long text compiles to little more than itself.
struct Instruction {
    Op op : 6;
    // A comparison's Origin bits; for a push, 1 if it pushes a literal.
    std::uint32_t origin : 2;
    // The arguments of a Call up to ManyArguments, which stands for that many or more (the call's
    // site holds the number).
    std::uint32_t count : 2;
    std::uint32_t operand : 22;
};
static_assert(sizeof(Instruction) == 4);

constexpr std::uint32_t ManyArguments = 3;
// Past this many constants, sites or texts, a program fails to compile with 7.
constexpr std::uint32_t MaxOperand = (std::uint32_t { 1 } << 22) - 1;

// What a Call, an Index or a Raise needs beyond its instruction.
struct CallSite {
    const Builtin *builtin = nullptr; // the function called; nullptr for an Index or a Raise
    std::uint32_t nameStart = 0; // the name as written, in the program's text, for error texts
    std::uint16_t nameLength = 0;
    // The arguments of a Call, the subscripts of an Index, the error number of a Raise.
    std::uint16_t count = 0;
};

// A string literal in the program's text, its quotes included.
struct TextRef {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
};

// The compact form of one expression: a postfix program over a stack of values. Its parts are
// cleared and refilled for each text, so an engine that reuses one allocates nothing once their
// first blocks suffice. Numbers are held once each however often they are written; string
// literals and names stay in the text, which the program refers to.
// How many names read as variables never assigned a compile reports at the most: a window refuses
// the first, a plot takes a few as its parameters.
constexpr std::size_t MaxUnboundNames = 64;

class Program {
public:
    std::string_view text; // the source: `ownText`, or the caller's text while it evaluates
    std::string ownText;
    BlockSequence<Instruction> code;
    BlockSequence<Value> constants; // numbers and the other values without a heap
    BlockSequence<CallSite> functions; // the sites of calls, subscripts and raised errors
    BlockSequence<TextRef> texts;
    std::vector<Value> stack; // the evaluation stack, kept for its capacity
    FastForm fastForm; // the fast form, when the program has one
    Bindings bindings; // the names of the compiled form
    // A compiled form's own, set up once for it (Eval binds nothing and reports nothing): for each
    // bound name whether the text reads it, and the names read as variables never assigned.
    std::vector<bool> namesRead;
    bool reportsNames = false;
    std::vector<NameToken> unboundNames;
    const std::function<double()> *clock = nullptr; // for the year of a date literal without one
    std::size_t bytes = 0; // what the compiled program keeps alive, as the budget counts it

    void clear()
    {
        code.clear();
        constants.clear();
        functions.clear();
        texts.clear();
        bytes = 0;
    }
    // Whether a part has grown past its first block, which clear() would free.
    bool large() const
    {
        return code.blockCount() > 1 || constants.blockCount() > 1 || functions.blockCount() > 1
            || texts.blockCount() > 1;
    }
    std::string_view name(const CallSite &site) const
    {
        return text.substr(site.nameStart, site.nameLength);
    }
};

} // namespace script::detail
