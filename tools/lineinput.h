#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace evaltool {

// The lines of one input, read in large blocks. A line ends before "\n" (and a "\r" before it);
// the bytes after the last "\n", if any, are the last line. A UTF-8 byte order mark at the start
// of the input is no part of the first line. A line is collected up to `longest` bytes: one longer
// is told apart and skipped without being held, so that no input can take more memory than that.
class LineInput {
public:
    enum class Next { Line, Overlong, End };

    LineInput(int descriptor, std::size_t longest);

    // True when next() can answer without reading: a whole line, or the end, is at hand.
    bool lineAtHand();
    // Line: the next line in `line`, valid until the next call. Overlong: the next line was
    // longer than `longest` and has been passed over. End: the input ended, or reading failed,
    // as readError() then tells.
    Next next(std::string_view &line);
    // The errno of a failed read, 0 when none failed.
    int readError() const noexcept { return error_; }

private:
    struct Free {
        void operator()(char *bytes) const noexcept { std::free(bytes); }
    };

    const char *findLineEnd();
    void skipByteOrderMark();
    Next take(std::size_t bytes, std::size_t length);
    void read();
    void grow();

    int descriptor_;
    std::size_t longest_;
    // Grown by realloc, which can extend a large block in place where a vector would hold the old
    // and the new block at once.
    std::unique_ptr<char, Free> buffer_;
    std::size_t size_ = 0;
    std::size_t begin_ = 0; // the unread bytes are [begin_, end_)
    std::size_t end_ = 0;
    std::size_t scanned_ = 0; // the unread bytes known to hold no "\n"
    bool overlong_ = false; // the bytes of the current line read so far passed `longest_`
    bool ended_ = false;
    bool atStart_ = true; // no line has been given yet
    int error_ = 0;
};

} // namespace evaltool
