#pragma once

// The few calls of the operating system that zavirex-eval reads and writes with, one file for
// each platform: the tool decides by itself when its answers go out, so it works on descriptors.

#include <cstddef>
#include <string>
#include <string_view>

namespace evaltool {

inline constexpr int StandardInput = 0;
inline constexpr int StandardOutput = 1;

// The descriptor of the named file open for reading, or -1 with errno set.
int OpenInput(const std::string &path);
void CloseInput(int descriptor);

// Reads up to `size` bytes: their number, 0 at the end of the input, or -1 with errno set.
std::ptrdiff_t ReadSome(int descriptor, char *buffer, std::size_t size);

// True when a read would not wait: bytes or the end of the input are there already, or the input
// is a file on disk. A terminal or a pipe whose writer has sent nothing more gives false.
bool InputWaiting(int descriptor);

// Writes every byte; false with errno set when the output refuses them.
bool WriteAll(int descriptor, std::string_view bytes);

} // namespace evaltool
