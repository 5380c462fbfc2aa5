#include "script/run/engine.h"

#include "script/base/checkedarithmetic.h"
#include "script/compile/parser.h"
#include "script/dates/calendar.h"
#include "script/error.h"
#include "script/values/conversions.h"
#include "script/values/operators.h"

#include <ctime>

namespace script::detail {

namespace {

// A nested Eval costs more stack than one level of parentheses: it counts as this many.
constexpr int NestedEvalCost = 8;

// A step that makes at least this many bytes is followed by a look at the clock, so that a few
// instructions of large strings cannot outrun the time-out.
constexpr std::size_t LargeStep = std::size_t { 64 } << 10;

// The longest program given a fast form: the form's steps are counted by no budget.
constexpr std::size_t MaxFastFormInstructions = 4096;

Value indexed(const Value &base, Args subscripts, const Regional &regional)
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

void Engine::setClock(std::function<double()> clock)
{
    clock_ = clock ? std::move(clock) : std::function<double()>(SystemNow);
}

void Engine::checkTimeout()
{
    if (stop_.stop_requested())
        throw ScriptException(err::Stopped);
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

void Engine::checkMemory(std::size_t bytes)
{
    budget_.require(bytes);
}

void Engine::begin(std::size_t live, const Deadline *deadline)
{
    depth_ = 0;
    deadlineSet_ = deadline != nullptr;
    if (deadline)
        deadline_ = *deadline;
    budget_.reset(live);
}

void Engine::prepare(Program &program)
{
    CompileProgram(program, depth_, *this, budget_);
    if (program.code.size() <= MaxFastFormInstructions)
        program.fastForm.build(program);
    else
        program.fastForm = FastForm();
}

Value Engine::evaluate(std::string_view text)
{
    begin(0);
    program_.text = text;
    program_.clock = &clock_;
    // The caller's text is the program's only while it evaluates, and a long program is not
    // kept after it.
    struct Borrow {
        Program &program;
        ~Borrow()
        {
            program.text = {};
            if (program.large())
                program.clear();
        }
    } borrow { program_ };
    prepare(program_);
    Value result = execute(program_, {}, [this] { return interpret(program_, {}); });
    budget_.release(result);
    return result;
}

std::unique_ptr<Program> Engine::compile(std::string_view text, Bindings bindings)
{
    begin(0);
    auto program = std::make_unique<Program>();
    program->ownText = text;
    program->text = program->ownText;
    program->bindings = std::move(bindings);
    program->namesRead.assign(program->bindings.size(), false);
    program->reportsNames = true;
    program->clock = &clock_;
    prepare(*program);
    const std::size_t textBytes = program->ownText.capacity() + AllocationOverhead;
    budget_.charge(textBytes);
    program->bytes += textBytes;
    return program;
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
    // Its UTF-8 form takes at most three bytes for a unit.
    budget_.require(text.size() * 3);
    Program nested;
    nested.ownText = Utf8FromUtf16(text);
    nested.text = nested.ownText;
    nested.clock = &clock_;
    const std::size_t textBytes = nested.ownText.capacity() + AllocationOverhead;
    budget_.charge(textBytes);
    checkTimeout();
    // The nested program is gone when its value comes back.
    struct Credit {
        Budget &budget;
        const Program &program;
        std::size_t text;
        ~Credit() { budget.credit(program.bytes + text); }
    } credit { budget_, nested, textBytes };
    prepare(nested);
    return execute(nested, {}, [&] { return interpret(nested, {}); });
}

Value Engine::interpretAlone(
    Program &program, std::span<const double> values, const Deadline *deadline)
{
    begin(program.bytes, deadline);
    Value result = interpret(program, values);
    budget_.release(result);
    return result;
}

void Engine::adopt(const Value &v)
{
    if (v.heap() && budget_.adopt(v) >= LargeStep)
        checkTimeout();
}

// A binary operator on the two values atop the stack, into the lower one.
// Inlined into the evaluator's loop, where most steps are binary operators.
ZAVIREX_ALWAYS_INLINE void Engine::combine(const Instruction &in, std::vector<Value> &stack)
{
    Value &a = stack[stack.size() - 2];
    const Value &b = stack.back();
    double r = 0;
    if (a.type() == Type::Double && b.type() == Type::Double
        && doubleArithmetic(in.op, a.asDouble(), b.asDouble(), r)) {
        a = Value::fromDouble(r);
    } else {
        AccumulateValue(in.op, a, b, in.origin, regional_);
        adopt(a);
    }
    stack.pop_back();
}

Value Engine::interpret(Program &p, std::span<const double> values)
{
    std::vector<Value> &stack = p.stack;
    stack.clear();
    // What an error leaves on the stack is freed with it, while the budget still counts it.
    struct Clear {
        std::vector<Value> &stack;
        ~Clear() { stack.clear(); }
    } clear { stack };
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
        case Op::PushText: {
            const TextRef t = p.texts[in.operand];
            stack.push_back(StringLiteral(p.text.substr(t.start, t.length)));
            adopt(stack.back());
            break;
        }
        case Op::PushNamedText:
            stack.push_back(Constants()[in.operand].value());
            adopt(stack.back());
            break;
        case Op::PushVariable:
            if (in.operand >= values.size())
                throw ScriptException(err::WrongArgumentCount);
            stack.push_back(Value::fromDouble(values[in.operand]));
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
        case Op::Call:
            call(p, p.functions[in.operand], stack);
            break;
        case Op::Index:
            index(p, p.functions[in.operand], stack);
            break;
        case Op::Raise: {
            const CallSite &site = p.functions[in.operand];
            // The parser raises 13 only for a call of a name that is no function.
            if (site.count == err::TypeMismatch)
                throw ScriptException::noSuchFunction(std::string(p.name(site)));
            throw ScriptException(site.count, std::string(p.name(site)));
        }
        default:
            combine(in, stack);
            break;
        }
    }
    return std::move(stack.back());
}

// A built-in function on the values atop the stack, which its result replaces.
void Engine::call(const Program &p, const CallSite &site, std::vector<Value> &stack)
{
    const std::size_t first = stack.size() - site.count;
    Value result;
    try {
        result = site.builtin->fn(*this, Args(stack.data() + first, site.count));
    } catch (const ScriptException &e) {
        // The language names the function with a type mismatch it raises.
        if (e.number() == err::TypeMismatch && e.detail().empty())
            throw ScriptException(err::TypeMismatch, std::string(p.name(site)));
        throw;
    }
    stack.resize(first);
    stack.push_back(std::move(result));
    adopt(stack.back());
}

// An element of the array below the subscripts atop the stack, which replaces them both.
void Engine::index(const Program &p, const CallSite &site, std::vector<Value> &stack)
{
    const std::size_t first = stack.size() - site.count;
    Value result;
    try {
        result = indexed(stack[first - 1], Args(stack.data() + first, site.count), regional_);
    } catch (const ScriptException &e) {
        if (e.number() == err::TypeMismatch)
            throw ScriptException(err::TypeMismatch, std::string(p.name(site)));
        throw;
    }
    stack.resize(first - 1);
    stack.push_back(std::move(result));
}

} // namespace script::detail
