// The Windows entry point takes the command line in UTF-16, so that names in any script
// arrive whole, and passes it on as UTF-8, which every unit works in.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "MenuToolMain.h"
#include "win32_WideText.h"
#include "win32_Windows.h"

namespace {

// Output is UTF-8 bytes with bare line feeds, as on Linux: redirected to a file or a
// pipe, JSON and reports stay UTF-8 byte for byte. A console shows those bytes through
// its UTF-8 code page, which the console gets back as it was at the end.
class TUtf8Output {
 public:
  TUtf8Output() : Previous(GetConsoleOutputCP()) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if (Previous != 0) SetConsoleOutputCP(CP_UTF8);
  }
  ~TUtf8Output() {
    std::fflush(stdout);
    std::fflush(stderr);
    if (Previous != 0) SetConsoleOutputCP(Previous);
  }
  TUtf8Output(const TUtf8Output&) = delete;
  TUtf8Output& operator=(const TUtf8Output&) = delete;

 private:
  const UINT Previous;  // 0: no console
};

}  // namespace

int wmain(int Count, wchar_t** Arguments) {
  std::vector<std::string> Utf8Arguments;
  for (int Index = 0; Index < Count; ++Index) Utf8Arguments.push_back(WideToUtf8(Arguments[Index]));
  const TUtf8Output Output;
  return MenuToolMain(Utf8Arguments);
}
