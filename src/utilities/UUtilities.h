// General routines of the description subsystem: the token splitter, the number
// syntax of description fields, and the scrambler that turns a stored description
// into readable INI text and back. None of them knows anything of menus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "UFileNames.h"

// Cuts the next field out of Text. Position is a 1-based index into Text (at least 1);
// Token is emptied first. Runs of delimiters count as one separator and blanks stay in
// the token. Afterwards Position stands on the first character of the next field.
// Returns true when a delimiter ended the token, false when the end of Text did.
bool GetNextToken(const std::string& Text, std::size_t& Position, const std::string& Delimiters,
                  std::string& Token);

// Text with the ASCII letters A-Z in lower case and every other byte as it is: names
// are matched so, since the case of other bytes would depend on a code page.
std::string AsciiLowerCase(std::string_view Text);

// Converts Text to a signed 32-bit number: optional leading spaces, then either an
// optional sign and decimal digits, or one of the prefixes "$", "x", "X", "0x", "0X"
// and at most eight significant hexadecimal digits taken as a 32-bit pattern.
// Nothing may follow the digits. Returns false, leaving Value alone, when Text does
// not follow this syntax or its value does not fit.
bool TryStrToInt(const std::string& Text, int32_t& Value);

// Reads the whole file into Contents. Returns ecOk, ecOpenFail (it cannot be opened,
// or is no regular file), E_OUTOFMEMORY, or ecReadFail (fewer bytes than its size
// arrived).
int32_t ReadWholeFile(const std::string& Name, std::vector<uint8_t>& Contents);

enum TScrambleDirection : int32_t { sdScramble = 0, sdUnscramble = 1 };

// Transforms Length bytes of Buffer in place. Direction 0 scrambles; any other
// value undoes it.
void ScrambleBuffer(uint8_t* Buffer, std::size_t Length, int32_t Direction);

// Reads the whole source file, transforms it with ScrambleBuffer and writes it to
// the destination, which is created or overwritten. Returns ecOk, ecOpenFail,
// ecReadFail, ecWriteFail or E_OUTOFMEMORY (see UErrorCode.h).
int32_t ScrambleFile(const std::string& SourceName, const std::string& DestinationName,
                     int32_t Direction);
