#pragma once

#include "script/base/checkedarithmetic.h"
#include "script/library/builtins.h"

#include <cstdint>
#include <vector>

namespace script::detail {

class Program;
struct Instruction;
enum class Op : std::uint32_t;

// The fast form of a program whose every step works on Doubles: the variable, number constants,
// + - * / ^, negation and the functions of one number. It computes on plain doubles with the
// checked operations that the general evaluator uses, so it gives the same results and errors;
// the evaluator takes it for such programs.
class FastForm {
public:
    // Builds the fast form of `program`; false if the program does not have one (then it stays
    // empty).
    bool build(const Program &program);
    bool empty() const { return steps_.empty(); }
    // Whether a step reads the variable, the program's first bound number.
    bool readsVariable() const { return readsVariable_; }
    // Raises the language's errors as ScriptExceptions. Inlined into its callers, so that the
    // evaluation around it costs no call of its own.
    double run(double x) const;

private:
    // An operation, and where its operands are: S on the stack, C the step's constant, V the
    // variable; left operand first. Folding a constant or the variable into the step that uses
    // it makes «2*x+1» two steps and «x^2» one, and a step of its own kind for each place of its
    // operands runs without tests. Each binary operation has its five forms in this order.
    enum class Step : std::uint8_t {
        Constant,
        Variable,
        Negate,
        Add, // SS
        AddSC,
        AddSV,
        AddCV,
        AddVC,
        Subtract,
        SubtractSC,
        SubtractSV,
        SubtractCV,
        SubtractVC,
        Multiply,
        MultiplySC,
        MultiplySV,
        MultiplyCV,
        MultiplyVC,
        Divide,
        DivideSC,
        DivideSV,
        DivideCV,
        DivideVC,
        Power,
        PowerSC,
        PowerSV,
        PowerCV,
        PowerVC,
        Square, // ^2
        SquareV,
        Real, // a function of one number
        RealV,
    };
    struct FastStep {
        Step step;
        double constant = 0;
        RealFn real = nullptr;
    };
    struct Analysis;
    // Each appends the steps of one instruction; false if it has no fast form.
    bool append(const Program &program, const Instruction &in, Analysis &stack);
    bool pushConstant(const Value &v, Analysis &stack);
    bool binary(Op op, Analysis &stack);
    bool call(const Builtin &f, std::uint32_t count, Analysis &stack);
    // Appends a step of one operand, folding in the variable if the step before pushed it.
    FastStep &unary(Step onStack, Step onVariable);
    // Whether the last step pushed a constant or the variable, which the next step can take in.
    bool foldable() const;
    // The step of a binary operation `ss` (its form on the stack) with the operands that fold in
    // taken out of the steps before it.
    FastStep folded(Step ss);

    std::vector<FastStep> steps_;
    bool readsVariable_ = false;
};

// The deepest stack a fast form may use.
constexpr int MaxFastDepth = 64;

// A plot calls run thousands of times; the compilers would not always inline it on their own.
#if defined(_MSC_VER) && !defined(__clang__)
#define ZAVIREX_ALWAYS_INLINE __forceinline
#else
#define ZAVIREX_ALWAYS_INLINE [[gnu::always_inline]] inline
#endif

// The five forms of a binary operation, in the order of their steps.
#define ZAVIREX_BINARY_STEPS(Name, operation)                                                      \
    case Step::Name:                                                                               \
        top = operation(*--below, top);                                                            \
        break;                                                                                     \
    case Step::Name##SC:                                                                           \
        top = operation(top, c);                                                                   \
        break;                                                                                     \
    case Step::Name##SV:                                                                           \
        top = operation(top, x);                                                                   \
        break;                                                                                     \
    case Step::Name##CV:                                                                           \
        *below++ = top;                                                                            \
        top = operation(c, x);                                                                     \
        break;                                                                                     \
    case Step::Name##VC:                                                                           \
        *below++ = top;                                                                            \
        top = operation(x, c);                                                                     \
        break

ZAVIREX_ALWAYS_INLINE double FastForm::run(double x) const
{
    // The topmost entry lives in `top`, the ones below it on the stack: a step reads and writes a
    // register, not memory. A push first saves the old top (the first saves a dummy 0).
    double stack[MaxFastDepth + 1];
    double *below = stack;
    double top = 0;
    for (const FastStep &in : steps_) {
        const double c = in.constant;
        switch (in.step) {
        case Step::Constant:
            *below++ = top;
            top = c;
            break;
        case Step::Variable:
            *below++ = top;
            top = x;
            break;
        case Step::Negate:
            top = -top;
            break;
            ZAVIREX_BINARY_STEPS(Add, checked::Add);
            ZAVIREX_BINARY_STEPS(Subtract, checked::Subtract);
            ZAVIREX_BINARY_STEPS(Multiply, checked::Multiply);
            ZAVIREX_BINARY_STEPS(Divide, checked::Divide);
            ZAVIREX_BINARY_STEPS(Power, checked::Power);
        case Step::Square:
            top = checked::Square(top);
            break;
        case Step::SquareV:
            *below++ = top;
            top = checked::Square(x);
            break;
        case Step::Real:
            top = in.real(top);
            break;
        case Step::RealV:
            *below++ = top;
            top = in.real(x);
            break;
        }
    }
    return top;
}

#undef ZAVIREX_BINARY_STEPS

} // namespace script::detail
