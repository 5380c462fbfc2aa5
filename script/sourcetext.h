#pragma once

#include <cstddef>
#include <string_view>

// Places in an expression text as the engine counts them.
namespace script {

// A name as the language reads it in a text.
struct NameToken {
    std::string_view spelling; // as written, case kept; a bracketed name without its brackets
    std::size_t offset = 0; // the token's first byte in the text (the "[" of a bracketed name)
    std::size_t length = 0; // the token's bytes, brackets included
    int position = 1; // the token's 1-based character position, as an error gives it
};

// The 1-based character position (counting code points) of a byte offset in UTF-8 text, as the
// engine's errors count positions.
int CharacterPosition(std::string_view utf8Text, std::size_t byteOffset);

} // namespace script
