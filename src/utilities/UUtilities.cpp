/*
 * Parses tokens and numbers, and reads, scrambles and writes whole files, for the description
 * subsystem. GetNextToken and SkipDelimiters share a 1-based Position. TryStrToInt skips spaces
 * and passes the rest to ParseHex or ParseDecimal, depending on the prefix that HexPrefixLength
 * finds. ScrambleFile chains ReadWholeFile, ScrambleBuffer and WriteWholeFile, reading and closing
 * the source before the destination is opened, so the two names may be the same file.
 */
#include "UUtilities.h"

#include <cstdio>
#include <limits>
#include <new>
#include <vector>

#include "UErrorCode.h"
#include "UFileNames.h"

namespace {

bool IsDelimiter(char Character, const std::string& Delimiters) {
  return Delimiters.find(Character) != std::string::npos;
}

// Text[Position - 1] is the character that the 1-based Position stands on; the loop stops at
// Text.size() + 1 at the latest.
void SkipDelimiters(const std::string& Text, std::size_t& Position, const std::string& Delimiters) {
  while (Position <= Text.size() && IsDelimiter(Text[Position - 1], Delimiters)) ++Position;
}

int HexDigitValue(char Character) {
  if (Character >= '0' && Character <= '9') return Character - '0';
  if (Character >= 'a' && Character <= 'f') return Character - 'a' + 10;
  if (Character >= 'A' && Character <= 'F') return Character - 'A' + 10;
  return -1;
}

// Length of the hexadecimal prefix at Index ("$", "x", "X", "0x", "0X"), or 0.
std::size_t HexPrefixLength(const std::string& Text, std::size_t Index) {
  if (Index >= Text.size()) return 0;
  char First = Text[Index];
  // A "0" that is not followed by x or X has no prefix and is read as decimal.
  if (First == '$' || First == 'x' || First == 'X') return 1;
  if (First == '0' && Index + 1 < Text.size() && (Text[Index + 1] == 'x' || Text[Index + 1] == 'X'))
    return 2;
  return 0;
}

bool ParseHex(const std::string& Text, std::size_t Index, int32_t& Value) {
  if (Index >= Text.size()) return false;
  uint64_t Pattern = 0;
  for (; Index < Text.size(); ++Index) {
    int Digit = HexDigitValue(Text[Index]);
    if (Digit < 0) return false;
    Pattern = Pattern * 16 + static_cast<uint64_t>(Digit);
    // Checked after each digit, so a ninth significant digit fails before the 64-bit pattern could
    // overflow: "$100000000" reaches 0x100000000 and is refused.
    if (Pattern > std::numeric_limits<uint32_t>::max()) return false;
  }
  // The bit pattern is kept, so "$FFFFFFFF" gives -1.
  Value = static_cast<int32_t>(static_cast<uint32_t>(Pattern));
  return true;
}

bool ParseDecimal(const std::string& Text, std::size_t Index, int32_t& Value) {
  bool Negative = false;
  if (Index < Text.size() && (Text[Index] == '+' || Text[Index] == '-')) {
    Negative = Text[Index] == '-';
    ++Index;
  }
  if (Index >= Text.size()) return false;
  // The magnitude may reach 2^31 for the most negative value.
  const uint64_t Limit = Negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  uint64_t Magnitude = 0;
  for (; Index < Text.size(); ++Index) {
    char Character = Text[Index];
    if (Character < '0' || Character > '9') return false;
    Magnitude = Magnitude * 10 + static_cast<uint64_t>(Character - '0');
    if (Magnitude > Limit) return false;
  }
  // Negating in 64 bits keeps 2^31 representable: "-2147483648" gives the lowest int32_t without
  // signed overflow.
  Value = Negative ? static_cast<int32_t>(-static_cast<int64_t>(Magnitude))
                   : static_cast<int32_t>(Magnitude);
  return true;
}

}  // namespace

int32_t ReadWholeFile(const std::string& Name, std::vector<uint8_t>& Contents) {
  // Only a regular file is read. A folder opens for reading on some systems, a FIFO
  // (easily made on a share) would wait for a writer for ever, and a device has no end.
  uint64_t Size = 0;
  if (!RegularFileSize(Name, Size)) return ecOpenFail;
  // Checked before opening, so a size that no vector can hold fails with no handle to close.
  if (Size > Contents.max_size()) return E_OUTOFMEMORY;
  std::FILE* File = OpenFile(Name, "rb");
  if (!File) return ecOpenFail;
  try {
    Contents.resize(static_cast<std::size_t>(Size));
  } catch (const std::exception&) {  // bad_alloc, or a size beyond what a vector holds
    std::fclose(File);
    return E_OUTOFMEMORY;
  }
  // An empty vector need not have a data pointer, so fread is not called for an empty file.
  std::size_t Read = Contents.empty() ? 0 : std::fread(Contents.data(), 1, Contents.size(), File);
  std::fclose(File);
  if (Read != Contents.size()) {
    // Cleared so that the caller never keeps a partly read file.
    Contents.clear();
    return ecReadFail;
  }
  return ecOk;
}

namespace {

int32_t WriteWholeFile(const std::string& Name, const std::vector<uint8_t>& Contents) {
  std::FILE* File = OpenFile(Name, "wb");
  if (!File) return ecWriteFail;
  std::size_t Written =
      Contents.empty() ? 0 : std::fwrite(Contents.data(), 1, Contents.size(), File);
  // A full disk may only show when the buffered bytes are flushed on closing.
  bool Closed = std::fclose(File) == 0;
  // Both a short write and a failed close report ecWriteFail.
  return Written == Contents.size() && Closed ? ecOk : ecWriteFail;
}

}  // namespace

bool GetNextToken(const std::string& Text, std::size_t& Position, const std::string& Delimiters,
                  std::string& Token) {
  Token.clear();
  // For "a,,b" with Delimiters ",": from Position 1 the token is "a", the run ",," is skipped and
  // Position ends at 4, on 'b'. The next call gives "b", leaves Position at 5 and returns false.
  SkipDelimiters(Text, Position, Delimiters);
  bool EndedByDelimiter = false;
  while (Position <= Text.size()) {
    char Character = Text[Position - 1];
    if (IsDelimiter(Character, Delimiters)) {
      EndedByDelimiter = true;
      break;
    }
    Token += Character;
    ++Position;
  }
  SkipDelimiters(Text, Position, Delimiters);
  return EndedByDelimiter;
}

std::string AsciiLowerCase(std::string_view Text) {
  std::string Lower(Text);
  for (char& Character : Lower)
    if (Character >= 'A' && Character <= 'Z') Character = static_cast<char>(Character - 'A' + 'a');
  return Lower;
}

bool TryStrToInt(const std::string& Text, int32_t& Value) {
  std::size_t Index = 0;
  while (Index < Text.size() && Text[Index] == ' ') ++Index;
  std::size_t Prefix = HexPrefixLength(Text, Index);
  if (Prefix > 0) return ParseHex(Text, Index + Prefix, Value);
  return ParseDecimal(Text, Index, Value);
}

void ScrambleBuffer(uint8_t* Buffer, std::size_t Length, int32_t Direction) {
  if (Length < 2) return;
  // Bytes are paired from both ends (i with j) into a 16-bit value whose low byte is Buffer[i].
  // Each pair is rotated right by i % 16 and complemented. The middle byte of an odd length is
  // never touched; for {0x00, 0xFF}, 0xFF00 becomes 0x00FF.
  for (std::size_t i = 0, j = Length - 1; j > i; ++i, --j) {
    uint32_t Value = Buffer[i] | (static_cast<uint32_t>(Buffer[j]) << 8);
    unsigned Shift = i % 16;
    // The reverse rotation by 16 - Shift undoes the rotation. Complementing commutes with
    // rotating, so the same two steps restore the pair in either order.
    if (Direction != sdScramble) Shift = 16 - Shift;
    Shift %= 16;  // a rotation by 16 is none
    uint32_t Rotated = ((Value >> Shift) | (Value << (16 - Shift))) & 0xFFFF;
    uint32_t Result = ~Rotated & 0xFFFF;
    Buffer[i] = static_cast<uint8_t>(Result & 0xFF);
    Buffer[j] = static_cast<uint8_t>(Result >> 8);
  }
}

int32_t ScrambleFile(const std::string& SourceName, const std::string& DestinationName,
                     int32_t Direction) {
  std::vector<uint8_t> Contents;
  int32_t Result = ReadWholeFile(SourceName, Contents);
  if (Result != ecOk) return Result;
  ScrambleBuffer(Contents.data(), Contents.size(), Direction);
  return WriteWholeFile(DestinationName, Contents);
}
