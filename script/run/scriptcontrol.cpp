#include "script/scriptcontrol.h"

#include "script/run/engine.h"

#include <new>
#include <stdexcept>

namespace script {

namespace {

// The error that stands for what a step of the engine raised, called from its catch (...): an
// allocation that fails is the language's "out of memory"; anything else goes on. One function
// for every entry point, out of the way of the evaluations that raise nothing.
ScriptError CaughtError()
{
    try {
        throw;
    } catch (const ScriptException &e) {
        return e.toError();
    } catch (const std::bad_alloc &) {
        return ScriptException(err::OutOfMemory).toError();
    } catch (const std::length_error &) {
        return ScriptException(err::OutOfMemory).toError();
    }
}

} // namespace

ScriptControl::ScriptControl()
    : engine_(std::make_shared<detail::Engine>())
{
}

ScriptControl::~ScriptControl() = default;

void ScriptControl::setRegional(const Regional &regional)
{
    engine_->setRegional(regional);
}

const Regional &ScriptControl::regional() const
{
    return engine_->regional();
}

void ScriptControl::setClock(DateSerialClock clock)
{
    engine_->setClock(std::move(clock));
}

EvalResult ScriptControl::Eval(std::string_view text)
{
    engine_->setTimeout(Timeout);
    try {
        return engine_->evaluate(text);
    } catch (...) {
        return CaughtError();
    }
}

Result<CompiledExpression> ScriptControl::Compile(std::string_view text, std::string_view variable)
{
    return compile(text, detail::Bindings::variable(variable));
}

Result<CompiledExpression> ScriptControl::Compile(
    std::string_view text, std::span<const std::string_view> names)
{
    return compile(text, detail::Bindings::names(names));
}

Result<CompiledExpression> ScriptControl::Compile(
    std::string_view text, std::span<const BoundName> names)
{
    return compile(text, detail::Bindings::names(names));
}

Result<CompiledExpression> ScriptControl::compile(std::string_view text, detail::Bindings bindings)
{
    engine_->setTimeout(Timeout);
    try {
        return CompiledExpression(engine_, engine_->compile(text, std::move(bindings)));
    } catch (...) {
        return CaughtError();
    }
}

CompiledExpression::CompiledExpression(
    std::shared_ptr<detail::Engine> engine, std::unique_ptr<detail::Program> p)
    : engine_(std::move(engine))
    , program_(std::move(p))
{
}

CompiledExpression::CompiledExpression(CompiledExpression &&) noexcept = default;
CompiledExpression &CompiledExpression::operator=(CompiledExpression &&) noexcept = default;
CompiledExpression::~CompiledExpression() = default;

bool CompiledExpression::readsName(std::size_t i) const
{
    return i < program_->namesRead.size() && program_->namesRead[i];
}

const std::vector<NameToken> &CompiledExpression::unboundNames() const
{
    return program_->unboundNames;
}

// Inlined into each evaluate, so that a single number stays in its register.
ZAVIREX_ALWAYS_INLINE EvalResult CompiledExpression::run(
    std::span<const double> values, const Deadline *deadline)
{
    try {
        return engine_->run(*program_, values, deadline);
    } catch (...) {
        return CaughtError();
    }
}

EvalResult CompiledExpression::evaluate(std::span<const double> values, Deadline deadline)
{
    return run(values, &deadline);
}

EvalResult CompiledExpression::evaluate(double x, Deadline deadline)
{
    return run({ &x, 1 }, &deadline);
}

EvalResult CompiledExpression::evaluate(std::span<const double> values)
{
    return run(values, nullptr);
}

EvalResult CompiledExpression::evaluate(double x)
{
    return run({ &x, 1 }, nullptr);
}

} // namespace script
