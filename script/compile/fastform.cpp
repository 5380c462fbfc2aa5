#include "script/compile/fastform.h"

#include "script/compile/program.h"

namespace script::detail {

// What the analysis knows of the program's stack while its steps are written: for each entry, a
// Double for sure, a number constant (whose subtype is not Double, so two of them do not make a
// Double), or anything else.
struct FastForm::Analysis {
    enum class Kind : std::uint8_t { Double, NumberConstant, Other };

    Kind kinds[MaxFastDepth];
    int top = 0;

    bool full() const { return top == MaxFastDepth; }
    // Whether the entry `depth` places down from the top is a number.
    bool real(int depth) const { return kinds[top - depth] != Kind::Other; }
    Kind kind(int depth) const { return kinds[top - depth]; }
};

bool FastForm::build(const Program &program)
{
    steps_.clear();
    readsVariable_ = false;
    Analysis stack;
    for (const Instruction &in : program.code) {
        if (!append(program, in, stack)) {
            steps_.clear();
            return false;
        }
    }
    if (stack.top != 1 || stack.kind(1) != Analysis::Kind::Double) {
        steps_.clear();
        return false;
    }
    return true;
}

bool FastForm::append(const Program &program, const Instruction &in, Analysis &stack)
{
    switch (in.op) {
    case Op::Push:
        return pushConstant(program.constants[in.operand], stack);
    case Op::PushVariable:
        // The form has one register for a bound number: the first.
        if (stack.full() || in.operand != 0)
            return false;
        stack.kinds[stack.top++] = Analysis::Kind::Double;
        steps_.push_back({ Step::Variable });
        readsVariable_ = true;
        return true;
    case Op::Negate:
        if (!stack.real(1))
            return false;
        steps_.push_back({ Step::Negate });
        return true;
    case Op::Add:
    case Op::Subtract:
    case Op::Multiply:
    case Op::Divide:
    case Op::Power:
        return binary(in.op, stack);
    case Op::Call:
        return call(*program.functions[in.operand].builtin, in.count, stack);
    default:
        return false;
    }
}

bool FastForm::pushConstant(const Value &v, Analysis &stack)
{
    if (stack.full())
        return false;
    Analysis::Kind kind = Analysis::Kind::Double;
    double d = 0;
    switch (v.type()) {
    case Type::Double:
        d = v.asDouble();
        break;
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
        kind = Analysis::Kind::NumberConstant;
        d = double(v.asInteger());
        break;
    default:
        return false;
    }
    stack.kinds[stack.top++] = kind;
    steps_.push_back({ Step::Constant, d });
    return true;
}

bool FastForm::binary(Op op, Analysis &stack)
{
    const Analysis::Kind a = stack.kind(2), b = stack.kind(1);
    if (!stack.real(2) || !stack.real(1))
        return false;
    // Whole-number constants among themselves keep their own subtypes; / and ^ give a Double
    // whatever their operands.
    const bool alwaysDouble = op == Op::Divide || op == Op::Power;
    if (!alwaysDouble && a != Analysis::Kind::Double && b != Analysis::Kind::Double)
        return false;
    --stack.top;
    stack.kinds[stack.top - 1] = Analysis::Kind::Double;
    if (op == Op::Power && steps_.back().step == Step::Constant && steps_.back().constant == 2) {
        steps_.pop_back();
        unary(Step::Square, Step::SquareV);
        return true;
    }
    const Step ss = op == Op::Add ? Step::Add
        : op == Op::Subtract      ? Step::Subtract
        : op == Op::Multiply      ? Step::Multiply
        : op == Op::Divide        ? Step::Divide
                                  : Step::Power;
    steps_.push_back(folded(ss));
    return true;
}

bool FastForm::foldable() const
{
    const Step last = steps_.back().step;
    return last == Step::Constant || last == Step::Variable;
}

FastForm::FastStep FastForm::folded(Step ss)
{
    FastStep step { ss };
    if (!foldable())
        return step;
    // Read field by field: a copy of the whole step, just written, would wait for its stores.
    const bool variable = steps_.back().step == Step::Variable;
    step = { Step(int(ss) + (variable ? 2 : 1)), steps_.back().constant }; // SV or SC
    steps_.pop_back();
    // The left operand folds too where it is of the other kind, so that a step holds at most one
    // constant.
    if (!steps_.empty() && foldable() && (steps_.back().step == Step::Variable) != variable) {
        step.step = Step(int(ss) + (variable ? 3 : 4)); // CV or VC
        if (variable)
            step.constant = steps_.back().constant;
        steps_.pop_back();
    }
    return step;
}

bool FastForm::call(const Builtin &f, std::uint32_t count, Analysis &stack)
{
    if (!f.real || count != 1 || !stack.real(1)
        || (f.keepsWholeSubtype && stack.kind(1) != Analysis::Kind::Double))
        return false;
    stack.kinds[stack.top - 1] = Analysis::Kind::Double;
    unary(Step::Real, Step::RealV).real = f.real;
    return true;
}

FastForm::FastStep &FastForm::unary(Step onStack, Step onVariable)
{
    if (steps_.back().step == Step::Variable) {
        steps_.back() = { onVariable };
    } else {
        steps_.push_back({ onStack });
    }
    return steps_.back();
}

} // namespace script::detail
