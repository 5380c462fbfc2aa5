#pragma once

#include <string>

namespace evaltool {

// Answers gathered and written in large blocks: one write for many lines, where a write for each
// line would cost more than its evaluation.
class BlockOutput {
public:
    explicit BlockOutput(int descriptor);

    // The text still to be written, to be added to.
    std::string &pending() noexcept { return pending_; }
    // Writes the pending text once a block of it is there.
    void writeFullBlock()
    {
        if (pending_.size() >= BlockSize)
            flush();
    }
    // Writes the pending text now.
    void flush();
    // The errno of a failed write, 0 when none failed; after a failure nothing more is written.
    int writeError() const noexcept { return error_; }

private:
    static constexpr std::size_t BlockSize = std::size_t { 64 } * 1024;

    int descriptor_;
    std::string pending_;
    int error_ = 0;
};

} // namespace evaltool
