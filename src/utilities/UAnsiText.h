// Descriptions are 8-bit ANSI text. One written on Linux is UTF-8; one written on a
// Western Windows system is Windows-1252. Where such text meets a UTF-8 display or
// file system, it is read as whichever of the two it is.
#pragma once

#include <string>

// True when Text is well-formed UTF-8 (no overlong forms, no surrogates, nothing
// beyond U+10FFFF). Plain ASCII is.
bool IsValidUtf8(const std::string& Text);

// Text itself when it is valid UTF-8; otherwise Text read as Windows-1252 and
// written as UTF-8. The five bytes that Windows-1252 leaves undefined become the
// control characters of the same number, as Windows itself converts them.
std::string AnsiToUtf8(const std::string& Text);

// The other way, for files that Windows reads as ANSI text: Text, UTF-8, as
// Windows-1252 in Ansi. False, leaving Ansi alone, when Text is not valid UTF-8 or
// holds a character that Windows-1252 lacks.
bool Utf8ToAnsi(const std::string& Text, std::string& Ansi);
