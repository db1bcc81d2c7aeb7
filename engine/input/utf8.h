#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 helpers for typed text: Input keeps only well-formed text, and text
// fields count and erase whole code points, never single bytes.
namespace engine::utf8 {

// Length in bytes (1 to 4) of the well-formed code point that starts the text,
// or 0 when the text is empty or does not start with one (stray continuation
// bytes, overlong forms, surrogates, values above U+10FFFF, truncation).
std::size_t CodePointLength(std::string_view text);

// The code point that starts the text and, in `length`, its length in bytes;
// 0 in both when the text does not start with a well-formed one.
char32_t Decode(std::string_view text, std::size_t* length);

// The text with every byte that is not part of a well-formed code point
// dropped; `dropped` (when given) receives how many bytes were dropped.
std::string Sanitized(std::string_view text, std::size_t* dropped = nullptr);

// The number of code points of well-formed text.
std::size_t CodePointCount(std::string_view text);

// Removes the last code point of well-formed text; empty text stays empty.
void PopBack(std::string& text);

}  // namespace engine::utf8
