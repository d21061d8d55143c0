// The Windows code pages a description's text may be written in, and their conversion
// to UTF-8, the text of everything past the loader.
#pragma once

#include <cstdint>
#include <string>

constexpr uint32_t CodePageUtf8 = 65001;
constexpr uint32_t CodePageWestern = 1252;

// True for the code pages a description may name: 874, 932, 936, 949, 950, 1250-1258.
bool IsSupportedCodePage(uint32_t CodePage);

// Text, written in the supported CodePage (any other number reads as Windows-1252), as
// UTF-8, the same on every system. A byte or sequence the code page does not define,
// or that Windows would give as a C1 control or a private-use character, becomes
// U+FFFD; so does a lead byte cut off at the end or before an invalid trail byte,
// and that trail byte is read afresh.
std::string CodePageToUtf8(const std::string& Text, uint32_t CodePage);

// Utf8 written in the supported CodePage into Text. False, leaving Text alone, when
// Utf8 is not valid UTF-8 or holds a character the code page lacks (no best fit): what
// succeeds, CodePageToUtf8 gives back as it was.
bool Utf8ToCodePage(const std::string& Utf8, uint32_t CodePage, std::string& Text);
