// Text past the description's loader is UTF-8 on every system; these read and write
// its characters.
#pragma once

#include <cstddef>
#include <string>

// True when Text is well-formed UTF-8 (no overlong forms, no surrogates, nothing
// beyond U+10FFFF). Plain ASCII is.
bool IsValidUtf8(const std::string& Text);

// The length of the well-formed UTF-8 sequence at Index of Text, or 0 when there is
// none; Code gets its character.
std::size_t DecodeUtf8Sequence(const std::string& Text, std::size_t Index, char32_t& Code);

// Code, a Unicode scalar value, written as UTF-8 at the end of Text.
void AppendUtf8(std::string& Text, char32_t Code);

// Text with each byte that is not part of a well-formed sequence as U+FFFD: valid
// UTF-8 whatever came in, and Text itself when it was valid.
std::string ValidUtf8(const std::string& Text);
