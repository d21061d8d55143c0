// What the fuzz targets share: a check that turns a broken promise into a crash
// libFuzzer reports, with the promise named in the log.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

inline void FuzzCheck(bool Holds, const char* Promise) {
  if (Holds) return;
  std::fprintf(stderr, "broken promise: %s\n", Promise);
  std::abort();
}

inline std::string TextOf(const uint8_t* Data, std::size_t Size) {
  return std::string(reinterpret_cast<const char*>(Data), Size);
}
