/*
 * Decodes, checks and writes UTF-8 for text that has already passed the loader. DecodeUtf8Sequence
 * is the only reader: IsValidUtf8 walks the text with it and stops at the first refusal, while
 * ValidUtf8 copies each accepted sequence and writes U+FFFD through AppendUtf8 for each refused
 * byte.
 */
#include "UUtf8Text.h"

#include <cstdint>

namespace {

bool IsContinuation(unsigned char Byte) {
  return (Byte & 0xC0) == 0x80;
}

}  // namespace

std::size_t DecodeUtf8Sequence(const std::string& Text, std::size_t Index, char32_t& Code) {
  const auto Lead = static_cast<unsigned char>(Text[Index]);
  Code = Lead;
  if (Lead < 0x80) return 1;
  std::size_t Length;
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
  // Index is below the size, so this cannot wrap; a sequence that is cut short is refused.
  if (Text.size() - Index < Length) return 0;
  for (std::size_t Next = 1; Next < Length; ++Next) {
    const auto Byte = static_cast<unsigned char>(Text[Index + Next]);
    if (!IsContinuation(Byte)) return 0;
    Code = (Code << 6) | (Byte & 0x3F);
  }
  // A two-byte overlong never gets here, because leads 0xC0 and 0xC1 were refused above.
  const bool Overlong = (Length == 3 && Code < 0x800) || (Length == 4 && Code < 0x10000);
  const bool Surrogate = Code >= 0xD800 && Code <= 0xDFFF;
  if (Overlong || Surrogate || Code > 0x10FFFF) return 0;
  return Length;
}

bool IsValidUtf8(const std::string& Text) {
  char32_t Code;
  for (std::size_t Index = 0; Index < Text.size();) {
    const std::size_t Length = DecodeUtf8Sequence(Text, Index, Code);
    if (Length == 0) return false;
    Index += Length;
  }
  return true;
}

void AppendUtf8(std::string& Text, char32_t Code) {
  if (Code < 0x80) {
    Text += static_cast<char>(Code);
  } else if (Code < 0x800) {
    Text += static_cast<char>(0xC0 | (Code >> 6));
    Text += static_cast<char>(0x80 | (Code & 0x3F));
  } else if (Code < 0x10000) {
    Text += static_cast<char>(0xE0 | (Code >> 12));
    Text += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Text += static_cast<char>(0x80 | (Code & 0x3F));
  } else {
    // Four bytes from U+10000 on; the lead's three bits hold Code >> 18, which is at most 4 for
    // U+10FFFF.
    Text += static_cast<char>(0xF0 | (Code >> 18));
    Text += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
    Text += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Text += static_cast<char>(0x80 | (Code & 0x3F));
  }
}

std::string ValidUtf8(const std::string& Text) {
  std::string Valid;
  Valid.reserve(Text.size());
  char32_t Code;
  for (std::size_t Index = 0; Index < Text.size();) {
    const std::size_t Length = DecodeUtf8Sequence(Text, Index, Code);
    if (Length == 0) {
      // Only one byte is skipped, so the next byte gets its own try: E2 82 at the end of Text
      // gives two U+FFFD, because 82 on its own is no lead either.
      AppendUtf8(Valid, 0xFFFD);
      ++Index;
    } else {
      // Accepted sequences are copied rather than re-encoded, so valid input comes out byte for
      // byte.
      Valid.append(Text, Index, Length);
      Index += Length;
    }
  }
  return Valid;
}
