// glibc's converters, through iconv.
#include <errno.h>
#include <iconv.h>

#include "CodePage.h"

namespace {

std::string IconvName(uint32_t CodePage) {
  if (CodePage == CodePageUtf8) return "UTF-8";
  return "CP" + std::to_string(CodePage);
}

// Converts Text with Converter; a sequence it cannot convert becomes Replacement when
// one is given, else ends the conversion with false.
bool Convert(iconv_t Converter, const std::string& Text, const std::string* Replacement,
             std::string& Converted) {
  std::string Input = Text;
  char* In = Input.data();
  std::size_t InLeft = Input.size();
  char Buffer[256];
  while (InLeft > 0) {
    char* Out = Buffer;
    std::size_t OutLeft = sizeof Buffer;
    const std::size_t Result = iconv(Converter, &In, &InLeft, &Out, &OutLeft);
    Converted.append(Buffer, static_cast<std::size_t>(Out - Buffer));
    if (Result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    if (!Replacement) return false;
    // EILSEQ, or EINVAL for a sequence cut off by the end: one byte is replaced.
    Converted += *Replacement;
    ++In;
    --InLeft;
    iconv(Converter, nullptr, nullptr, nullptr, nullptr);
  }
  return true;
}

bool ConvertBetween(const std::string& From, const std::string& To, const std::string& Text,
                    const std::string* Replacement, std::string& Converted) {
  const iconv_t Converter = iconv_open(To.c_str(), From.c_str());
  if (Converter == reinterpret_cast<iconv_t>(-1)) return false;
  const bool Done = Convert(Converter, Text, Replacement, Converted);
  iconv_close(Converter);
  return Done;
}

}  // namespace

std::string CodePageToUtf8(const std::string& Text, uint32_t CodePage) {
  static const std::string ReplacementCharacter = "\xEF\xBF\xBD";
  std::string Utf8;
  ConvertBetween(IconvName(CodePage), "UTF-8", Text, &ReplacementCharacter, Utf8);
  return Utf8;
}

bool Utf8ToCodePage(const std::string& Utf8, uint32_t CodePage, std::string& Text) {
  std::string Converted;
  if (!ConvertBetween("UTF-8", IconvName(CodePage), Utf8, nullptr, Converted)) return false;
  Text = std::move(Converted);
  return true;
}
