// Covers each file named on standard input, one path a line, with /dev/null, so that
// opening it gives nothing. scripts/hide-libraries.sh hides libraries with it: the
// mount command would need some of the very libraries it hides. Only for a private
// mount namespace.
#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

int main() {
  std::string Path;
  int Failures = 0;
  while (std::getline(std::cin, Path)) {
    if (Path.empty()) continue;
    if (mount("/dev/null", Path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      std::fprintf(stderr, "hide_files: %s: %s\n", Path.c_str(), std::strerror(errno));
      ++Failures;
    }
  }
  return Failures == 0 ? 0 : 1;
}
