#pragma once

#include "script/library/builtins.h"
#include "script/library/textcollation.h"
#include "script/library/textsearch.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace script::text {

// The places of a needle in texts under a compare argument, as Replace, Split and Filter look
// for them: by code unit for the binary compare, by the regional settings' collation for the text
// compare (where an occurrence may be longer or shorter than the needle: «é» is found in «e» with a
// combining accent), by code unit again for a needle that the alphabet ignores entirely.
// The needle is prepared once for all the texts it is looked for in.
class Occurrences {
public:
    // `needle` is not empty.
    Occurrences(CallContext &ctx, std::u16string needle, bool textCompare)
        : ctx_(ctx)
        , needle_(std::move(needle))
    {
        if (textCompare)
            collated_.emplace(ctx.collation(), needle_);
        if (!collated_ || collated_->unweighted()) {
            collated_.reset();
            binary_.emplace(needle_);
        }
    }
    Occurrences(const Occurrences &) = delete;
    Occurrences &operator=(const Occurrences &) = delete;

    // Calls hit(Match) for each occurrence, left to right, each beginning after the one before
    // ends, until hit returns false.
    template <class Hit> void forEach(const std::u16string &text, Hit hit)
    {
        std::size_t count = 0;
        const auto counted = [this, &count, &hit](Match m) {
            if (!hit(m))
                return false;
            if (++count % 4096 == 0)
                ctx_.checkTimeout();
            return true;
        };
        if (collated_) {
            std::size_t after = 0;
            collated_->findEach(
                text, 0,
                [&after, &counted](Match m) {
                    if (m.start < after)
                        return true;
                    after = m.end;
                    return counted(m);
                },
                [this] { ctx_.checkTimeout(); });
            return;
        }
        for (std::size_t at = 0;;) {
            const std::size_t hit = binary_->find(text, at);
            if (hit == NotFound || !counted(Match { hit, hit + needle_.size() }))
                return;
            at = hit + needle_.size();
        }
    }

    bool foundIn(const std::u16string &text)
    {
        bool found = false;
        forEach(text, [&found](Match) {
            found = true;
            return false;
        });
        return found;
    }

private:
    CallContext &ctx_;
    std::u16string needle_;
    std::optional<Finder<std::u16string>> binary_; // over needle_, which it refers to
    std::optional<CollatedFinder> collated_;
};

} // namespace script::text
