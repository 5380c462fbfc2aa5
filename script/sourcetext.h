#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// What the engine's lexer tells about an expression text without evaluating it.
namespace script {

// A name as the language reads it in a text.
struct NameToken {
    std::string_view spelling; // as written, case kept; a bracketed name without its brackets
    std::size_t offset = 0; // the token's first byte in the text (the "[" of a bracketed name)
    std::size_t length = 0; // the token's bytes, brackets included
    int position = 1; // the token's 1-based character position, as an error gives it
};

// Every standalone name of a UTF-8 text in the order of the text: each name token of the
// language, never a keyword or a part of another name, of a number or of a string or date
// literal, nor the member after a point («a.x»). The text is read as the engine reads it; the
// reading ends at the first fault that the lexer reports (the names before it are listed).
std::vector<NameToken> StandaloneNames(std::string_view utf8Text);

// The 1-based character position (counting code points) of a byte offset in UTF-8 text, as the
// engine's errors count positions.
int CharacterPosition(std::string_view utf8Text, std::size_t byteOffset);

} // namespace script
