// The system's own converters, strict: the shared rules of CodePage.cpp are built on
// them, so that every system gives the same text.
#pragma once

#include <cstdint>
#include <string>

// Text, whole characters of the supported CodePage, as UTF-8 in Utf8. False when a
// byte or sequence is undefined, invalid or cut off.
bool SystemCodePageToUtf8(const std::string& Text, uint32_t CodePage, std::string& Utf8);

// Utf8, valid UTF-8, in CodePage. False when a character has no exact counterpart.
bool SystemUtf8ToCodePage(const std::string& Utf8, uint32_t CodePage, std::string& Text);
