#include "script/library/textcollation.h"

#include "script/library/builtins.h"
#include "script/regional.h"

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>

#include <new>

namespace script::text {

namespace {

// The weights a collation element keeps for the text compare: its primary and secondary orders,
// without the tertiary byte that holds case.
constexpr std::uint32_t WeightMask = 0xFFFFFF00;

} // namespace

Collation::Collation(const std::string &localeName)
    : localeName_(localeName)
{
    UErrorCode status = U_ZERO_ERROR;
    // ICU takes an unknown name for its root order, the order every locale starts from.
    collator_ = ucol_open(localeName.c_str(), &status);
    if (U_FAILURE(status))
        throw std::bad_alloc();
    ucol_setStrength(collator_, UCOL_SECONDARY);
    elements_ = ucol_openElements(collator_, nullptr, 0, &status);
    if (U_FAILURE(status)) {
        ucol_close(collator_);
        throw std::bad_alloc();
    }
}

Collation::~Collation()
{
    ucol_closeElements(elements_);
    ucol_close(collator_);
}

int Collation::compare(std::u16string_view x, std::u16string_view y) const
{
    const UCollationResult r
        = ucol_strcoll(collator_, x.data(), int32_t(x.size()), y.data(), int32_t(y.size()));
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

std::span<const std::uint32_t> Collation::weights(char32_t c)
{
    Run *run = nullptr;
    if (c < 0x10000) {
        if (plane_.empty())
            plane_.resize(0x10000);
        run = &plane_[c];
    } else {
        run = &beyondPlane_[c];
    }
    if (run->count == Run::Unknown)
        *run = readWeights(c);
    return { pool_.data() + run->first, run->count };
}

Collation::Run Collation::readWeights(char32_t c)
{
    char16_t units[2];
    int32_t length = 0;
    if (c < 0x10000) {
        units[length++] = char16_t(c);
    } else {
        units[length++] = char16_t(0xD7C0 + (c >> 10));
        units[length++] = char16_t(0xDC00 | (c & 0x3FF));
    }
    UErrorCode status = U_ZERO_ERROR;
    ucol_setText(elements_, units, length, &status);
    Run run { std::uint32_t(pool_.size()), 0 };
    for (;;) {
        const int32_t element = ucol_next(elements_, &status);
        if (U_FAILURE(status) || element == UCOL_NULLORDER)
            break;
        const std::uint32_t weight = std::uint32_t(element) & WeightMask;
        if (weight != 0) {
            pool_.push_back(weight);
            ++run.count;
        }
    }
    return run;
}

CollatedFinder::CollatedFinder(Collation &collation, std::u16string_view needle)
    : collation_(collation)
{
    for (std::size_t i = 0; i < needle.size();) {
        const std::span<const std::uint32_t> w = collation.weights(NextCharacter(needle, i));
        needle_.insert(needle_.end(), w.begin(), w.end());
    }
    border_.assign(needle_.size(), 0);
    for (std::uint32_t i = 1, k = 0; i < needle_.size(); ++i) {
        while (k > 0 && needle_[i] != needle_[k])
            k = border_[k - 1];
        if (needle_[i] == needle_[k])
            ++k;
        border_[i] = k;
    }
}

} // namespace script::text

namespace script {

CallContext::CallContext() = default;
CallContext::~CallContext() = default;

text::Collation &CallContext::collation()
{
    const std::string &locale = regional().localeName;
    if (!collation_ || collation_->localeName() != locale)
        collation_ = std::make_unique<text::Collation>(locale);
    return *collation_;
}

} // namespace script
