/*
 * Converts between Windows-1252 and UTF-8 for description text whose encoding is not stated.
 * AnsiToUtf8 checks the whole text with IsValidUtf8 first, and only when that fails does it map
 * every byte through the code page. Utf8ToAnsi decodes each sequence with DecodeSequence and looks
 * its character up with Windows1252Byte. Windows1252High is the one table that both directions
 * read for the bytes 0x80 to 0x9F.
 */
#include "UAnsiText.h"

#include <cstdint>
#include <utility>

namespace {

// The characters of Windows-1252 at 0x80 to 0x9F; the rest equal their byte value.
constexpr char32_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A byte of the form 10xxxxxx, which may only follow a lead byte.
bool IsContinuation(unsigned char Byte) {
  return (Byte & 0xC0) == 0x80;
}

// The length of the well-formed sequence at Index, or 0 when there is none; Code gets
// its character.
std::size_t DecodeSequence(const std::string& Text, std::size_t Index, char32_t& Code) {
  const auto Lead = static_cast<unsigned char>(Text[Index]);
  Code = Lead;
  if (Lead < 0x80) return 1;
  std::size_t Length;
  // Leads 0xC0 and 0xC1 are left out, since they could only start an overlong two-byte form.
  if (Lead >= 0xC2 && Lead <= 0xDF) {
    Length = 2;
    Code = Lead & 0x1F;
  } else if (Lead >= 0xE0 && Lead <= 0xEF) {
    Length = 3;
    Code = Lead & 0x0F;
  } else if (Lead >= 0xF0 && Lead <= 0xF4) {
    Length = 4;
    Code = Lead & 0x07;
  } else {
    return 0;
  }
  // Index is below the size, so the subtraction cannot wrap; a sequence cut short by the end of
  // Text is refused.
  if (Text.size() - Index < Length) return 0;
  for (std::size_t Next = 1; Next < Length; ++Next) {
    const auto Byte = static_cast<unsigned char>(Text[Index + Next]);
    if (!IsContinuation(Byte)) return 0;
    // Six payload bits per continuation byte: E2 82 AC gives 0x2, then 0x82, then 0x20AC, with
    // length 3.
    Code = (Code << 6) | (Byte & 0x3F);
  }
  // Two-byte overlongs are already kept out by the lead range; F4 followed by 0x90 or more passes
  // the lead check but is refused here for going beyond U+10FFFF.
  const bool Overlong = (Length == 3 && Code < 0x800) || (Length == 4 && Code < 0x10000);
  const bool Surrogate = Code >= 0xD800 && Code <= 0xDFFF;
  if (Overlong || Surrogate || Code > 0x10FFFF) return 0;
  return Length;
}

void AppendUtf8(std::string& Text, char32_t Code) {
  if (Code < 0x80) {
    Text += static_cast<char>(Code);
  } else if (Code < 0x800) {
    Text += static_cast<char>(0xC0 | (Code >> 6));
    Text += static_cast<char>(0x80 | (Code & 0x3F));
  } else {
    Text += static_cast<char>(0xE0 | (Code >> 12));
    Text += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Text += static_cast<char>(0x80 | (Code & 0x3F));
  }
}

// The Windows-1252 byte of Code, or false when the code page has none.
bool Windows1252Byte(char32_t Code, unsigned char& Byte) {
  // ASCII and 0xA0 to 0xFF map to the byte of the same value, so U+00E9 gives 0xE9.
  if (Code < 0x80 || (Code >= 0xA0 && Code <= 0xFF)) {
    Byte = static_cast<unsigned char>(Code);
    return true;
  }
  // A linear search of the 32 entries; a character from 0x80 to 0x9F that the table does not hold
  // has no byte.
  for (unsigned Index = 0; Index < 32; ++Index) {
    if (Windows1252High[Index] == Code) {
      Byte = static_cast<unsigned char>(0x80 + Index);
      return true;
    }
  }
  return false;
}

}  // namespace

bool IsValidUtf8(const std::string& Text) {
  char32_t Code;
  for (std::size_t Index = 0; Index < Text.size();) {
    const std::size_t Length = DecodeSequence(Text, Index, Code);
    if (Length == 0) return false;
    Index += Length;
  }
  return true;
}

std::string AnsiToUtf8(const std::string& Text) {
  // The choice is made for the whole text, so a single invalid sequence makes even the
  // valid-looking pairs read as two Windows-1252 characters each.
  if (IsValidUtf8(Text)) return Text;
  std::string Converted;
  Converted.reserve(Text.size() * 2);
  for (char Character : Text) {
    const auto Byte = static_cast<unsigned char>(Character);
    AppendUtf8(Converted, Byte >= 0x80 && Byte < 0xA0 ? Windows1252High[Byte - 0x80] : Byte);
  }
  return Converted;
}

bool Utf8ToAnsi(const std::string& Text, std::string& Ansi) {
  // Built locally so that a failure part way through leaves Ansi as it was.
  std::string Converted;
  char32_t Code;
  unsigned char Byte;
  for (std::size_t Index = 0; Index < Text.size();) {
    const std::size_t Length = DecodeSequence(Text, Index, Code);
    if (Length == 0 || !Windows1252Byte(Code, Byte)) return false;
    Converted += static_cast<char>(Byte);
    Index += Length;
  }
  Ansi = std::move(Converted);
  return true;
}
