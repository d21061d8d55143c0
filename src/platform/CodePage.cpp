#include "CodePage.h"

#include <array>

#include "CodePageSystem.h"
#include "UUtf8Text.h"

namespace {

const std::string ReplacementCharacter = "\xEF\xBF\xBD";

bool IsDoubleByteCodePage(uint32_t CodePage) {
  return CodePage == 932 || CodePage == 936 || CodePage == 949 || CodePage == 950;
}

bool InRange(unsigned char Byte, unsigned char First, unsigned char Last) {
  return Byte >= First && Byte <= Last;
}

// The bytes that start a double-byte character, as Windows' code page information
// gives them.
bool IsLeadByte(uint32_t CodePage, unsigned char Byte) {
  if (CodePage == 932) return InRange(Byte, 0x81, 0x9F) || InRange(Byte, 0xE0, 0xFC);
  return InRange(Byte, 0x81, 0xFE);
}

// The bytes that may follow a lead byte: a pair of these forms one character, defined
// or not.
bool IsTrailByte(uint32_t CodePage, unsigned char Byte) {
  switch (CodePage) {
    case 932:
      return InRange(Byte, 0x40, 0x7E) || InRange(Byte, 0x80, 0xFC);
    case 949:
      return InRange(Byte, 0x41, 0x5A) || InRange(Byte, 0x61, 0x7A) || InRange(Byte, 0x81, 0xFE);
    case 950:
      return InRange(Byte, 0x40, 0x7E) || InRange(Byte, 0xA1, 0xFE);
    default:  // 936
      return InRange(Byte, 0x40, 0x7E) || InRange(Byte, 0x80, 0xFE);
  }
}

// Windows' tables give the bytes a code page leaves undefined the C1 control of the
// same number or a private-use character, where glibc's converters refuse them. No
// author writes either, so both count as undefined on every system.
bool IsUndefinedCharacter(char32_t Code) {
  return (Code >= 0x80 && Code <= 0x9F) || (Code >= 0xE000 && Code <= 0xF8FF);
}

// Utf8, from a converter, with each undefined character (and any stray byte) as U+FFFD.
std::string WithUndefinedReplaced(const std::string& Utf8) {
  std::string Result;
  Result.reserve(Utf8.size());
  char32_t Code;
  for (std::size_t Index = 0; Index < Utf8.size();) {
    const std::size_t Length = DecodeUtf8Sequence(Utf8, Index, Code);
    if (Length == 0 || IsUndefinedCharacter(Code))
      Result += ReplacementCharacter;
    else
      Result.append(Utf8, Index, Length);
    Index += Length ? Length : 1;
  }
  return Result;
}

bool HasUndefinedCharacter(const std::string& Utf8) {
  char32_t Code;
  for (std::size_t Index = 0; Index < Utf8.size();) {
    const std::size_t Length = DecodeUtf8Sequence(Utf8, Index, Code);
    if (Length == 0 || IsUndefinedCharacter(Code)) return true;
    Index += Length;
  }
  return false;
}

// Bytes as the code page's one character (U+FFFD when undefined); false when they are
// not one character.
bool DecodeCharacter(const std::string& Bytes, uint32_t CodePage, std::string& Utf8) {
  std::string Decoded;
  if (!SystemCodePageToUtf8(Bytes, CodePage, Decoded)) return false;
  Utf8 = WithUndefinedReplaced(Decoded);
  return true;
}

using TByteTable = std::array<std::string, 256>;

// What Windows defines and glibc's table, older, lacks: U+05BA, a Hebrew point.
struct TAddition {
  uint32_t CodePage;
  unsigned char Byte;
  const char* Utf8;
};
constexpr TAddition Additions[] = {{1255, 0xCA, "\u05BA"}};

// Each byte of a single-byte code page as UTF-8. Converting byte by byte also keeps
// glibc from joining a letter and the combining mark after it (Windows-1255 and
// -1258), which Windows never does.
TByteTable MakeByteTable(uint32_t CodePage) {
  TByteTable Table;
  for (int Byte = 0; Byte < 256; ++Byte) {
    const std::string Bytes(1, static_cast<char>(Byte));
    if (!DecodeCharacter(Bytes, CodePage, Table[Byte])) Table[Byte] = ReplacementCharacter;
  }
  for (const TAddition& Addition : Additions)
    if (Addition.CodePage == CodePage) Table[Addition.Byte] = Addition.Utf8;
  return Table;
}

template <uint32_t CodePage>
const TByteTable& ByteTable() {
  static const TByteTable Table = MakeByteTable(CodePage);
  return Table;
}

const TByteTable& ByteTableOf(uint32_t CodePage) {
  switch (CodePage) {
    case 874:
      return ByteTable<874>();
    case 1250:
      return ByteTable<1250>();
    case 1251:
      return ByteTable<1251>();
    case 1253:
      return ByteTable<1253>();
    case 1254:
      return ByteTable<1254>();
    case 1255:
      return ByteTable<1255>();
    case 1256:
      return ByteTable<1256>();
    case 1257:
      return ByteTable<1257>();
    case 1258:
      return ByteTable<1258>();
    default:
      return ByteTable<1252>();
  }
}

std::string SingleByteToUtf8(const std::string& Text, uint32_t CodePage) {
  const TByteTable& Table = ByteTableOf(CodePage);
  std::string Utf8;
  Utf8.reserve(Text.size());
  for (char Character : Text) Utf8 += Table[static_cast<unsigned char>(Character)];
  return Utf8;
}

// Character by character: one byte, else a lead and a trail byte, one character
// whether the code page defines it or not (U+FFFD), else U+FFFD for the one byte, and
// the next byte starts afresh. So a lead byte cut off at the end, or one before a byte
// that cannot follow it, is one U+FFFD, and an ASCII byte after it stays itself.
std::string DoubleByteToUtf8(const std::string& Text, uint32_t CodePage) {
  std::string Whole;
  if (SystemCodePageToUtf8(Text, CodePage, Whole)) return WithUndefinedReplaced(Whole);
  std::string Utf8;
  std::string Character;
  for (std::size_t Index = 0; Index < Text.size();) {
    const auto Byte = static_cast<unsigned char>(Text[Index]);
    if (DecodeCharacter(Text.substr(Index, 1), CodePage, Character)) {
      Index += 1;
    } else if (IsLeadByte(CodePage, Byte) && Index + 1 < Text.size() &&
               IsTrailByte(CodePage, static_cast<unsigned char>(Text[Index + 1]))) {
      if (!DecodeCharacter(Text.substr(Index, 2), CodePage, Character))
        Character = ReplacementCharacter;
      Index += 2;
    } else {
      Character = ReplacementCharacter;
      Index += 1;
    }
    Utf8 += Character;
  }
  return Utf8;
}

// Utf8 in a single-byte code page: each character's byte in the table that reads
// the code page, so that what is written reads back the same on every system.
bool Utf8ToSingleByte(const std::string& Utf8, uint32_t CodePage, std::string& Text) {
  const TByteTable& Table = ByteTableOf(CodePage);
  std::string Converted;
  char32_t Code;
  for (std::size_t Index = 0; Index < Utf8.size();) {
    const std::size_t Length = DecodeUtf8Sequence(Utf8, Index, Code);
    if (Length == 0) return false;
    const std::string Character = Utf8.substr(Index, Length);
    std::size_t Byte = 0;
    while (Byte < Table.size() && Table[Byte] != Character) ++Byte;
    if (Byte == Table.size() || Character == ReplacementCharacter) return false;
    Converted += static_cast<char>(Byte);
    Index += Length;
  }
  Text = std::move(Converted);
  return true;
}

}  // namespace

bool IsSupportedCodePage(uint32_t CodePage) {
  switch (CodePage) {
    case 874:
    case 932:
    case 936:
    case 949:
    case 950:
      return true;
    default:
      return CodePage >= 1250 && CodePage <= 1258;
  }
}

std::string CodePageToUtf8(const std::string& Text, uint32_t CodePage) {
  if (IsDoubleByteCodePage(CodePage)) return DoubleByteToUtf8(Text, CodePage);
  return SingleByteToUtf8(Text, CodePage);
}

bool Utf8ToCodePage(const std::string& Utf8, uint32_t CodePage, std::string& Text) {
  if (!IsSupportedCodePage(CodePage) || !IsValidUtf8(Utf8) || HasUndefinedCharacter(Utf8))
    return false;
  if (!IsDoubleByteCodePage(CodePage)) return Utf8ToSingleByte(Utf8, CodePage, Text);
  std::string Converted;
  // Only an exact way back counts: neither a best fit nor a character written as two.
  if (!SystemUtf8ToCodePage(Utf8, CodePage, Converted) ||
      CodePageToUtf8(Converted, CodePage) != Utf8)
    return false;
  Text = std::move(Converted);
  return true;
}
