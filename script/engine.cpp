#include "script/engine.h"

#include "script/calendar.h"
#include "script/checked.h"
#include "script/error.h"
#include "script/operators.h"
#include "script/parser.h"

#include <ctime>

namespace script::detail {

namespace {

// The evaluator reads the clock for the time limit after this many instructions.
constexpr unsigned TimeCheckInterval = 256;

// A nested Eval costs more stack than one level of parentheses: it counts as this many.
constexpr int NestedEvalCost = 8;

Value index(const Value &base, Args subscripts, const Regional &regional)
{
    if (base.type() != Type::Array)
        throw ScriptException(err::TypeMismatch);
    const Array &array = base.asArray();
    if (subscripts.size() != 1)
        throw ScriptException(err::SubscriptOutOfRange);
    const std::int64_t i = std::int64_t(ToLong(subscripts[0], regional)) - array.lowerBound;
    if (i < 0 || i >= std::int64_t(array.items.size()))
        throw ScriptException(err::SubscriptOutOfRange);
    return array.items[std::size_t(i)];
}

// Two Doubles go straight to the checked operations, without BinaryValue's look at subtypes.
bool doubleArithmetic(Op op, double p, double q, double &r)
{
    switch (op) {
    case Op::Add:
        r = checked::Add(p, q);
        return true;
    case Op::Subtract:
        r = checked::Subtract(p, q);
        return true;
    case Op::Multiply:
        r = checked::Multiply(p, q);
        return true;
    case Op::Divide:
        r = checked::Divide(p, q);
        return true;
    case Op::Power:
        r = checked::Power(p, q);
        return true;
    default:
        return false;
    }
}

} // namespace

double SystemNow()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local {};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    const auto micro
        = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count()
        % 1000000;
    return SerialFromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)
        + SerialFromTime(local.tm_hour, local.tm_min, local.tm_sec) + double(micro) / 1e6 / 86400.0;
}

Engine::Engine()
    : clock_(SystemNow)
{
}

void Engine::checkTimeout()
{
    if (!deadlineSet_) {
        if (timeoutMs_ < 0)
            return;
        deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
        deadlineSet_ = true;
        return;
    }
    if (std::chrono::steady_clock::now() > deadline_)
        throw ScriptException(err::Timeout);
}

Value Engine::evaluate(std::string_view text)
{
    depth_ = 0;
    builtUnits_ = 0;
    deadlineSet_ = false;
    program_.text.assign(text);
    program_.clock = &clock_;
    CompileProgram(program_, depth_);
    program_.numeric.build(program_);
    return run(program_, 0);
}

Value Engine::runCompiled(Program &program, double x)
{
    depth_ = 0;
    builtUnits_ = 0;
    deadlineSet_ = false;
    return run(program, x);
}

Value Engine::runCompiled(
    Program &program, double x, std::chrono::steady_clock::time_point deadline)
{
    depth_ = 0;
    builtUnits_ = 0;
    deadline_ = deadline;
    deadlineSet_ = true;
    return run(program, x);
}

Value Engine::eval(std::u16string_view text)
{
    depth_ += NestedEvalCost;
    struct Leave {
        int &depth;
        ~Leave() { depth -= NestedEvalCost; }
    } leave { depth_ };
    if (depth_ > MaxNesting)
        throw ScriptException(err::OutOfStack);
    checkTimeout();
    Program nested;
    nested.text = Utf8FromUtf16(text);
    nested.clock = &clock_;
    CompileProgram(nested, depth_);
    nested.numeric.build(nested);
    return run(nested, 0);
}

void Engine::chargeBuilt(const Value &v)
{
    if (v.type() != Type::String)
        return;
    builtUnits_ += v.asString().size();
    if (builtUnits_ > MaxBuiltStringUnits)
        throw ScriptException(err::OutOfMemory);
}

Value Engine::run(Program &p, double x)
{
    if (!p.numeric.empty())
        return Value::fromDouble(p.numeric.run(x));
    std::vector<Value> &stack = p.stack;
    stack.clear();
    unsigned untilCheck = TimeCheckInterval;
    for (const Instruction &in : p.code) {
        if (--untilCheck == 0) {
            untilCheck = TimeCheckInterval;
            checkTimeout();
        }
        switch (in.op) {
        case Op::Push:
            stack.push_back(p.constants[in.operand]);
            break;
        case Op::PushVariable:
            stack.push_back(Value::fromDouble(x));
            break;
        case Op::PushMissing:
            stack.push_back(Value::missing());
            break;
        case Op::Negate:
            stack.back() = NegateValue(stack.back(), regional_);
            break;
        case Op::Identity:
            stack.back() = IdentityValue(stack.back(), regional_);
            break;
        case Op::Not:
            stack.back() = NotValue(stack.back(), regional_);
            break;
        case Op::Call: {
            const FunctionRef &f = p.functions[in.operand];
            const std::size_t first = stack.size() - in.count;
            Value result;
            try {
                result = f.builtin->fn(*this, Args(stack.data() + first, in.count));
            } catch (const ScriptException &e) {
                // The language names the function with a type mismatch it raises.
                if (e.number() == err::TypeMismatch && e.detail().empty())
                    throw ScriptException(err::TypeMismatch, std::string(p.name(f.name)));
                throw;
            }
            chargeBuilt(result);
            stack.resize(first);
            stack.push_back(std::move(result));
            break;
        }
        case Op::Index: {
            const std::size_t first = stack.size() - in.count;
            Value result;
            try {
                result = index(stack[first - 1], Args(stack.data() + first, in.count), regional_);
            } catch (const ScriptException &e) {
                if (e.number() == err::TypeMismatch)
                    throw ScriptException(err::TypeMismatch, std::string(p.name(in.operand)));
                throw;
            }
            stack.resize(first - 1);
            stack.push_back(std::move(result));
            break;
        }
        case Op::Raise:
            throw ScriptException(in.count, std::string(p.name(in.operand)));
        default: {
            Value &a = stack[stack.size() - 2];
            const Value &b = stack.back();
            double r = 0;
            if (a.type() == Type::Double && b.type() == Type::Double
                && doubleArithmetic(in.op, a.asDouble(), b.asDouble(), r))
                a = Value::fromDouble(r);
            else {
                a = BinaryValue(in.op, a, b, in.origin, regional_);
                chargeBuilt(a);
            }
            stack.pop_back();
            break;
        }
        }
    }
    Value result = std::move(stack.back());
    stack.clear();
    return result;
}

} // namespace script::detail
