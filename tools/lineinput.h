#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace evaltool {

// The lines of one input, read in large blocks. A line ends before "\n" (and a "\r" before it);
// the bytes after the last "\n", if any, are the last line.
class LineInput {
public:
    explicit LineInput(int descriptor);

    // True when next() can answer without reading: a whole line, or the end, is at hand.
    bool lineAtHand();
    // The next line, valid until the next call; false at the end of the input or when reading
    // failed, as readError() then tells.
    bool next(std::string_view &line);
    // The errno of a failed read, 0 when none failed.
    int readError() const noexcept { return error_; }

private:
    const char *findLineEnd();
    void read();

    int descriptor_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // the unread bytes are [begin_, end_)
    std::size_t end_ = 0;
    std::size_t scanned_ = 0; // the unread bytes known to hold no "\n"
    bool ended_ = false;
    int error_ = 0;
};

} // namespace evaltool
