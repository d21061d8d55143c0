// AnsiToUtf8 on fuzzed texts: whatever comes in, valid UTF-8 comes out; valid UTF-8
// comes out unchanged; anything else gives one character per byte, with the ASCII
// bytes in their places.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "UAnsiText.h"

namespace {

// The first byte of each character of a valid UTF-8 text.
std::vector<unsigned char> LeadBytes(const std::string& Text) {
  std::vector<unsigned char> Leads;
  for (char Character : Text) {
    const auto Byte = static_cast<unsigned char>(Character);
    if ((Byte & 0xC0) != 0x80) Leads.push_back(Byte);
  }
  return Leads;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  const std::string Text = TextOf(Data, Size);
  const std::string Converted = AnsiToUtf8(Text);
  FuzzCheck(IsValidUtf8(Converted), "gives valid UTF-8");
  if (IsValidUtf8(Text)) {
    FuzzCheck(Converted == Text, "keeps valid UTF-8 as it is");
    return 0;
  }
  const std::vector<unsigned char> Leads = LeadBytes(Converted);
  FuzzCheck(Leads.size() == Text.size(), "gives one character per byte");
  for (std::size_t Index = 0; Index < Text.size(); ++Index) {
    const auto Byte = static_cast<unsigned char>(Text[Index]);
    FuzzCheck((Byte < 0x80) == (Leads[Index] < 0x80), "keeps ASCII as ASCII, and only ASCII");
    if (Byte < 0x80) FuzzCheck(Leads[Index] == Byte, "keeps each ASCII byte in its place");
  }
  return 0;
}
