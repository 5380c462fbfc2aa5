#include "plotter/sampling.h"

#include "plotter/abscissae.h"
#include "plotter/boundformula.h"
#include "script/scriptcontrol.h"

#include <algorithm>
#include <cmath>

namespace plotter {

namespace {

// 3.4028235E+38, the largest magnitude that the binary32 conversion accepts; a double just above
// the largest binary32 still rounds down to it.
constexpr double SingleLimit = 3.4028235e38;

std::optional<float> singleFromDouble(double d)
{
    if (!(std::fabs(d) <= SingleLimit))
        return std::nullopt;
    return float(d);
}

// Why a value gives no y, as the language's conversion to Single would say it.
script::ScriptError conversionFailure(const script::Value &value)
{
    const bool tooLarge = value.isNumber();
    const int number = tooLarge ? script::err::Overflow : script::err::TypeMismatch;
    return { number, script::ErrorDescription(number), 0 };
}

// Looks at the clock before a sample only as often as the samples' pace needs: before every
// one while they are slow, and at a stride that doubles up to MaxStride while the stretches
// between looks stay quick, so that a walk of quick samples reads the clock some seventy times.
class BudgetWatch {
public:
    explicit BudgetWatch(const SamplingBudget &budget)
        : m_budget(budget)
    {
    }

    // Whether the deadline has passed, so that no further sample is to be taken.
    bool spent()
    {
        if (--m_untilLook > 0)
            return false;
        const script::Deadline now = m_budget.now();
        m_stride
            = m_looked && now - m_lastLook < QuickStretch ? std::min(m_stride * 2, MaxStride) : 1;
        m_untilLook = m_stride;
        m_lastLook = now;
        m_looked = true;
        return now >= m_budget.deadline || m_budget.stop.stop_requested();
    }

private:
    static constexpr int MaxStride = 64;
    static constexpr std::chrono::milliseconds QuickStretch { 1 };

    const SamplingBudget &m_budget;
    int m_untilLook = 1;
    int m_stride = 1;
    bool m_looked = false;
    script::Deadline m_lastLook;
};

// The deadline's own error, or the stop's: the budget is spent, the formula did nothing wrong.
bool ranOutOfTime(const script::ScriptError &error)
{
    return error.number == script::err::Timeout || error.number == script::err::Stopped;
}

} // namespace

SamplingBudget ClickBudget(int timeoutMs, SamplingBudget::SteadyClock now)
{
    SamplingBudget budget;
    const script::Deadline start = now();
    budget.now = std::move(now);
    if (timeoutMs >= 0)
        budget.deadline = start + std::chrono::milliseconds(timeoutMs);
    return budget;
}

// The double's conversion, then binary32's range and rounding; a Double, as nearly every sample
// gives, without the call.
std::optional<float> SingleFromValue(const script::Value &value, const script::Regional &regional)
{
    if (value.type() == script::Type::Double)
        return singleFromDouble(value.asDouble());
    const std::optional<double> number = DoubleFromValue(value, regional);
    return number ? singleFromDouble(*number) : std::nullopt;
}

Sampling SampleFormula(script::ScriptControl &engine, std::string_view formula,
    std::span<const Abscissa> abscissae, const SamplingBudget &budget,
    std::span<const Parameter> parameters)
{
    Sampling result;
    script::Result<BoundFormula> compiled = BoundFormula::Compile(engine, formula, parameters);
    if (!compiled.ok()) {
        if (ranOutOfTime(compiled.error()))
            result.cutShort = true;
        else
            result.firstFailure = compiled.error();
        return result;
    }
    BoundFormula &expression = compiled.value();
    const script::Regional &regional = engine.regional();
    result.points.reserve(abscissae.size());
    BudgetWatch watch(budget);
    for (const Abscissa &sample : abscissae) {
        if (watch.spent()) {
            result.cutShort = true;
            break;
        }
        const script::EvalResult evaluation = expression.evaluate(sample.value, budget.deadline);
        if (!evaluation.ok()) {
            if (ranOutOfTime(evaluation.error())) {
                result.cutShort = true;
                break;
            }
            ++result.taken;
            if (!result.firstFailure)
                result.firstFailure = evaluation.error();
            continue;
        }
        ++result.taken;
        const script::Value &value = evaluation.value();
        // Nearly every sample is a Double, which converts right here rather than through a call.
        const std::optional<float> y = value.type() == script::Type::Double
            ? singleFromDouble(value.asDouble())
            : SingleFromValue(value, regional);
        if (!y) {
            if (!result.firstFailure)
                result.firstFailure = conversionFailure(value);
            continue;
        }
        result.points.push_back({ sample.x, *y });
    }
    return result;
}

std::string CutShortMessage(std::size_t taken, std::size_t samples, int timeoutMs)
{
    const std::string time = timeoutMs % 1000 == 0 ? std::to_string(timeoutMs / 1000) + " с"
                                                   : std::to_string(timeoutMs) + " мс";
    return "Построение графика прервано: истекло отведённое время (" + time
        + "). Вычислено точек: " + std::to_string(taken) + " из " + std::to_string(samples) + ".";
}

std::string StoppedMessage(std::size_t taken, std::size_t samples)
{
    return "Построение графика прервано клавишей Esc. Вычислено точек: " + std::to_string(taken)
        + " из " + std::to_string(samples) + ".";
}

} // namespace plotter
