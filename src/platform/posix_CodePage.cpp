// glibc's converters, through iconv.
#include <errno.h>
#include <iconv.h>

#include "CodePageSystem.h"

namespace {

std::string IconvName(uint32_t CodePage) {
  return "CP" + std::to_string(CodePage);
}

// Text converted whole by Converter into Converted; false at the first sequence it
// cannot convert, or one cut off by the end.
bool Convert(iconv_t Converter, const std::string& Text, std::string& Converted) {
  std::string Input = Text;
  char* In = Input.data();
  std::size_t InLeft = Input.size();
  char Buffer[256];
  // The last call, without input, writes out what a converter holds back to the end.
  for (bool Flushed = false; !Flushed;) {
    Flushed = InLeft == 0;
    char* Out = Buffer;
    std::size_t OutLeft = sizeof Buffer;
    const std::size_t Result = Flushed ? iconv(Converter, nullptr, nullptr, &Out, &OutLeft)
                                       : iconv(Converter, &In, &InLeft, &Out, &OutLeft);
    Converted.append(Buffer, static_cast<std::size_t>(Out - Buffer));
    if (Result == static_cast<std::size_t>(-1)) {
      if (errno != E2BIG) return false;
      Flushed = false;
    }
  }
  return true;
}

bool ConvertBetween(const std::string& From, const std::string& To, const std::string& Text,
                    std::string& Converted) {
  const iconv_t Converter = iconv_open(To.c_str(), From.c_str());
  if (Converter == reinterpret_cast<iconv_t>(-1)) return false;
  const bool Done = Convert(Converter, Text, Converted);
  iconv_close(Converter);
  return Done;
}

}  // namespace

bool SystemCodePageToUtf8(const std::string& Text, uint32_t CodePage, std::string& Utf8) {
  return ConvertBetween(IconvName(CodePage), "UTF-8", Text, Utf8);
}

bool SystemUtf8ToCodePage(const std::string& Utf8, uint32_t CodePage, std::string& Text) {
  return ConvertBetween("UTF-8", IconvName(CodePage), Utf8, Text);
}
