// A Windows program that the end-to-end tests put on the medium in place of a setup
// program or a document viewer. Each run appends one line to the file of its own name
// plus ".args" beside it: "run", then every argument in brackets, in UTF-8, so that a
// test sees how the command line was split. Wide throughout, so that a folder or an
// argument outside the ANSI code page arrives whole. Built without a console
// (-mwindows), as a real setup program is.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8Of(const std::wstring& Wide) {
  if (Wide.empty()) return {};
  const int Size = static_cast<int>(Wide.size());
  const int Length =
      WideCharToMultiByte(CP_UTF8, 0, Wide.data(), Size, nullptr, 0, nullptr, nullptr);
  std::string Utf8(static_cast<std::size_t>(Length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Wide.data(), Size, Utf8.data(), Length, nullptr, nullptr);
  return Utf8;
}

}  // namespace

int main() {
  wchar_t Own[MAX_PATH];
  const DWORD Length = GetModuleFileNameW(nullptr, Own, MAX_PATH);
  if (Length == 0 || Length >= MAX_PATH) return 1;
  int Count = 0;
  wchar_t** Arguments = CommandLineToArgvW(GetCommandLineW(), &Count);
  if (!Arguments) return 1;
  std::string Line = "run";
  for (int Index = 1; Index < Count; ++Index) Line += " [" + Utf8Of(Arguments[Index]) + "]";
  Line += "\n";
  LocalFree(Arguments);
  FILE* Record = _wfopen((std::wstring(Own) + L".args").c_str(), L"ab");
  if (!Record) return 1;
  const bool Written = std::fwrite(Line.data(), 1, Line.size(), Record) == Line.size();
  return std::fclose(Record) == 0 && Written ? 0 : 1;
}
