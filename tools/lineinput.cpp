#include "tools/lineinput.h"

#include "tools/inputoutput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

namespace evaltool {

namespace {

constexpr std::size_t BlockSize = 64 * 1024;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutCarriageReturn(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

} // namespace

LineInput::LineInput(int descriptor, std::size_t longest)
    : descriptor_(descriptor)
    , longest_(longest)
{
    grow();
}

const char *LineInput::findLineEnd()
{
    const char *unread = buffer_.get() + begin_;
    const auto *found
        = static_cast<const char *>(std::memchr(unread + scanned_, '\n', end_ - begin_ - scanned_));
    scanned_ = found ? std::size_t(found - unread) : end_ - begin_;
    return found;
}

bool LineInput::lineAtHand()
{
    return ended_ || findLineEnd();
}

LineInput::Next LineInput::take(std::size_t bytes, std::size_t length)
{
    begin_ += bytes;
    scanned_ = 0;
    const bool overlong = std::exchange(overlong_, false) || length > longest_;
    return overlong ? Next::Overlong : Next::Line;
}

void LineInput::skipByteOrderMark()
{
    atStart_ = false;
    // A first line shorter than the mark is answered without waiting for more input.
    while (end_ - begin_ < ByteOrderMark.size() && !ended_ && !findLineEnd())
        read();
    if (std::string_view(buffer_.get() + begin_, end_ - begin_).starts_with(ByteOrderMark)) {
        begin_ += ByteOrderMark.size();
        scanned_ = 0;
    }
}

LineInput::Next LineInput::next(std::string_view &line)
{
    if (atStart_)
        skipByteOrderMark();
    for (;;) {
        const char *unread = buffer_.get() + begin_;
        if (const char *lineEnd = findLineEnd()) {
            line = withoutCarriageReturn({ unread, std::size_t(lineEnd - unread) });
            return take(scanned_ + 1, line.size());
        }
        if (ended_) {
            if (begin_ == end_ && !overlong_)
                return Next::End;
            line = withoutCarriageReturn({ unread, end_ - begin_ });
            return take(end_ - begin_, line.size());
        }
        // A line past the limit (and the "\r" that may end it) is dropped as it comes, up to its
        // end.
        if (end_ - begin_ > longest_ + 1) {
            overlong_ = true;
            begin_ = end_;
            scanned_ = 0;
        }
        read();
    }
}

void LineInput::read()
{
    // The unread part of a line moves to the front; a line longer than the buffer grows it.
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    if (size_ - end_ < BlockSize / 2)
        grow();
    const std::ptrdiff_t n = ReadSome(descriptor_, buffer_.get() + end_, size_ - end_);
    if (n > 0) {
        end_ += std::size_t(n);
        return;
    }
    ended_ = true;
    if (n < 0)
        error_ = errno;
}

void LineInput::grow()
{
    // Doubling keeps a long line's reading linear; the longest line and one block more is the
    // most the buffer ever needs.
    const std::size_t size = size_ == 0 ? BlockSize : std::min(size_ * 2, longest_ + BlockSize);
    auto *grown = static_cast<char *>(std::realloc(buffer_.get(), size));
    if (!grown)
        throw std::bad_alloc();
    static_cast<void>(buffer_.release());
    buffer_.reset(grown);
    size_ = size;
}

} // namespace evaltool
