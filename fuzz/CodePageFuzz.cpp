// CodePageToUtf8 on fuzzed texts, the first byte choosing the code page: whatever comes
// in, valid UTF-8 comes out with every ASCII byte in its place, and what Utf8ToCodePage
// takes back it gives back as it came.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CodePage.h"
#include "FuzzCheck.h"
#include "UUtf8Text.h"

namespace {

constexpr uint32_t CodePages[] = {874,  932,  936,  949,  950,  1250, 1251,
                                  1252, 1253, 1254, 1255, 1256, 1257, 1258};

std::string AsciiOf(const std::string& Text) {
  std::string Ascii;
  for (char Character : Text)
    if (static_cast<unsigned char>(Character) < 0x80) Ascii += Character;
  return Ascii;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  const uint32_t CodePage = CodePages[Data[0] % std::size(CodePages)];
  const std::string Text = TextOf(Data + 1, Size - 1);
  const std::string Utf8 = CodePageToUtf8(Text, CodePage);
  FuzzCheck(IsValidUtf8(Utf8), "gives valid UTF-8");
  // A double-byte character's trail byte may be ASCII; the single-byte code pages
  // keep every ASCII byte as it is.
  const bool DoubleByte = CodePage == 932 || CodePage == 936 || CodePage == 949 || CodePage == 950;
  if (!DoubleByte) FuzzCheck(AsciiOf(Utf8) == AsciiOf(Text), "keeps ASCII in its place");
  std::string Back;
  if (Utf8ToCodePage(Utf8, CodePage, Back))
    FuzzCheck(CodePageToUtf8(Back, CodePage) == Utf8, "converts back what it takes");
  return 0;
}
