#include "tools/lineinput.h"

#include "tools/inputoutput.h"

#include <cerrno>
#include <cstring>

namespace evaltool {

namespace {

constexpr std::size_t BlockSize = 64 * 1024;

std::string_view withoutCarriageReturn(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

} // namespace

LineInput::LineInput(int descriptor)
    : descriptor_(descriptor)
    , buffer_(BlockSize)
{
}

const char *LineInput::findLineEnd()
{
    const char *unread = buffer_.data() + begin_;
    const auto *found
        = static_cast<const char *>(std::memchr(unread + scanned_, '\n', end_ - begin_ - scanned_));
    scanned_ = found ? std::size_t(found - unread) : end_ - begin_;
    return found;
}

bool LineInput::lineAtHand()
{
    return ended_ || findLineEnd();
}

bool LineInput::next(std::string_view &line)
{
    for (;;) {
        const char *unread = buffer_.data() + begin_;
        if (const char *lineEnd = findLineEnd()) {
            line = withoutCarriageReturn({ unread, std::size_t(lineEnd - unread) });
            begin_ += scanned_ + 1;
            scanned_ = 0;
            return true;
        }
        if (ended_) {
            if (begin_ == end_)
                return false;
            line = withoutCarriageReturn({ unread, end_ - begin_ });
            begin_ = end_;
            scanned_ = 0;
            return true;
        }
        read();
    }
}

void LineInput::read()
{
    // The unread part of a line moves to the front; a line longer than the buffer doubles it.
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    if (buffer_.size() - end_ < BlockSize / 2)
        buffer_.resize(buffer_.size() * 2);
    const std::ptrdiff_t n = ReadSome(descriptor_, buffer_.data() + end_, buffer_.size() - end_);
    if (n > 0) {
        end_ += std::size_t(n);
        return;
    }
    ended_ = true;
    if (n < 0)
        error_ = errno;
}

} // namespace evaltool
