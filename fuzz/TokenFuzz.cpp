// Cuts fuzzed texts into fields with GetNextToken and checks what the loader relies on:
// every call moves forward, no field holds a delimiter, a field is empty only at the
// end of the text, and the fields together are the text without its delimiters.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "UUtilities.h"

namespace {

bool IsDelimiter(char Character, const std::string& Delimiters) {
  return Delimiters.find(Character) != std::string::npos;
}

std::string WithoutDelimiters(const std::string& Text, const std::string& Delimiters) {
  std::string Rest;
  for (char Character : Text)
    if (!IsDelimiter(Character, Delimiters)) Rest += Character;
  return Rest;
}

// One call from Position, with the checks that hold after any call.
std::string NextField(const std::string& Text, std::size_t& Position,
                      const std::string& Delimiters) {
  const std::size_t Before = Position;
  std::string Token;
  bool EndedByDelimiter = GetNextToken(Text, Position, Delimiters, Token);
  FuzzCheck(Position > Before, "each call moves forward");
  FuzzCheck(Position <= Text.size() + 1, "the position stays within the text or just past it");
  FuzzCheck(WithoutDelimiters(Token, Delimiters) == Token, "a field holds no delimiter");
  if (EndedByDelimiter) {
    FuzzCheck(!Token.empty(), "a field ended by a delimiter is not empty");
    FuzzCheck(IsDelimiter(Text[Position - 2], Delimiters),
              "the next field starts after a delimiter");
  } else {
    FuzzCheck(Position == Text.size() + 1, "a field not ended by a delimiter ends the text");
    FuzzCheck(Text.ends_with(Token), "the last field is the end of the text");
  }
  return Token;
}

}  // namespace

// The first byte says how many of the next bytes (0 to 3) form the delimiter set; the
// rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  const std::size_t DelimiterCount = std::min<std::size_t>(Data[0] % 4, Size - 1);
  const std::string Delimiters = TextOf(Data + 1, DelimiterCount);
  const std::string Text = TextOf(Data + 1 + DelimiterCount, Size - 1 - DelimiterCount);

  std::string Joined;
  std::size_t Position = 1;
  while (Position <= Text.size()) Joined += NextField(Text, Position, Delimiters);
  FuzzCheck(Joined == WithoutDelimiters(Text, Delimiters),
            "the fields are the text without its delimiters");

  std::string Token = "not emptied";
  FuzzCheck(!GetNextToken(Text, Position, Delimiters, Token) && Token.empty(),
            "past the end every call yields an empty field");
  return 0;
}
