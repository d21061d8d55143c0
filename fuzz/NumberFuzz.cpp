// Compares TryStrToInt on fuzzed texts with the number syntax written out a second
// way, with std::from_chars doing the arithmetic: both must accept the same texts
// and agree on the value, and a refused text must leave the value alone.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "UUtilities.h"

namespace {

// Empty input gives false, so a sign or a prefix with no digits after it is refused.
bool AllOf(std::string_view Digits, bool (*IsDigit)(char)) {
  for (char Character : Digits)
    if (!IsDigit(Character)) return false;
  return !Digits.empty();
}

bool IsDecimalDigit(char Character) {
  return Character >= '0' && Character <= '9';
}

bool IsHexDigit(char Character) {
  return IsDecimalDigit(Character) || (Character >= 'a' && Character <= 'f') ||
         (Character >= 'A' && Character <= 'F');
}

std::string_view WithoutLeadingZeros(std::string_view Digits) {
  while (Digits.size() > 1 && Digits[0] == '0') Digits.remove_prefix(1);
  return Digits;
}

// Leading zeros are dropped before the eight-digit limit, so "0000000FF" still passes. from_chars
// reads into unsigned 32 bits and the cast wraps the result, so "$FFFFFFFF" gives -1.
std::optional<int32_t> ReferenceHex(std::string_view Digits) {
  if (!AllOf(Digits, IsHexDigit)) return std::nullopt;
  Digits = WithoutLeadingZeros(Digits);
  if (Digits.size() > 8) return std::nullopt;
  uint32_t Pattern = 0;
  std::from_chars(Digits.data(), Digits.data() + Digits.size(), Pattern, 16);
  return static_cast<int32_t>(Pattern);
}

// Takes an optional sign and then decimal digits. More than ten digits, counted after the zeros
// are stripped, are refused before parsing, so the int64_t read never overflows. "-2147483648"
// reaches INT32_MIN and is accepted, while "2147483648" fails the range check.
std::optional<int32_t> ReferenceDecimal(std::string_view Text) {
  bool Negative = false;
  if (!Text.empty() && (Text[0] == '+' || Text[0] == '-')) {
    Negative = Text[0] == '-';
    Text.remove_prefix(1);
  }
  if (!AllOf(Text, IsDecimalDigit)) return std::nullopt;
  Text = WithoutLeadingZeros(Text);
  if (Text.size() > 10) return std::nullopt;
  int64_t Magnitude = 0;
  std::from_chars(Text.data(), Text.data() + Text.size(), Magnitude);
  int64_t Value = Negative ? -Magnitude : Magnitude;
  if (Value < INT32_MIN || Value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(Value);
}

std::optional<int32_t> Reference(std::string_view Text) {
  // find_first_not_of gives npos for an all-blank text, and min turns that into the whole length.
  // Trailing blanks are not skipped, so "12 " is refused.
  Text.remove_prefix(std::min(Text.find_first_not_of(' '), Text.size()));
  // The hex reader takes no sign, so "-$10" goes to the decimal reader and fails on '$'.
  for (std::string_view Prefix : {"0x", "0X", "$", "x", "X"})
    if (Text.starts_with(Prefix)) return ReferenceHex(Text.substr(Prefix.size()));
  return ReferenceDecimal(Text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  const std::string Text = TextOf(Data, Size);
  // A marker value: the second check finds any write TryStrToInt makes on a text it refuses.
  const int32_t Untouched = 0x5EEDC0DE;
  int32_t Value = Untouched;
  const bool Accepted = TryStrToInt(Text, Value);
  const std::optional<int32_t> Expected = Reference(Text);
  FuzzCheck(Accepted == Expected.has_value(), "accepts exactly the texts of the syntax");
  FuzzCheck(Accepted ? Value == *Expected : Value == Untouched,
            "gives the value of an accepted text and leaves it alone otherwise");
  return 0;
}
