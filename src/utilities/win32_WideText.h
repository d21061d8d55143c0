// Windows' wide (UTF-16) functions take and give text that is UTF-8 everywhere else in
// the program; these convert at that boundary.
#pragma once

#include <string>

// Utf8 as UTF-16. A byte that is not part of well-formed UTF-8 becomes U+FFFD.
std::wstring Utf8ToWide(const std::string& Utf8);

// Wide as UTF-8. An unpaired surrogate becomes U+FFFD.
std::string WideToUtf8(const std::wstring& Wide);
