// Started by the tests in place of a real program: writes its current directory and
// then its arguments, one a line, to the file named by SYSTEM_TEST_REPORT. With
// SYSTEM_TEST_DESCRIPTORS set it writes instead the descriptors it was started with.
#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Read before the helper opens anything of its own but the listing itself.
std::vector<std::string> OpenDescriptors() {
  std::vector<std::string> Descriptors;
  DIR* Listing = opendir("/proc/self/fd");
  if (!Listing) return {"cannot list /proc/self/fd"};
  std::string Own = std::to_string(dirfd(Listing));
  while (dirent* Entry = readdir(Listing)) {
    std::string Name = Entry->d_name;
    if (Name != "." && Name != ".." && Name != Own) Descriptors.push_back(Name);
  }
  closedir(Listing);
  return Descriptors;
}

}  // namespace

int main(int ArgumentCount, char** Arguments) {
  const char* Report = std::getenv("SYSTEM_TEST_REPORT");
  if (!Report) return 2;
  std::vector<std::string> Lines;
  if (std::getenv("SYSTEM_TEST_DESCRIPTORS")) {
    Lines = OpenDescriptors();
  } else {
    Lines.push_back(std::filesystem::current_path().string());
    Lines.insert(Lines.end(), Arguments + 1, Arguments + ArgumentCount);
  }
  // Written aside and renamed, so that a waiting test never reads half a report.
  std::string Partial = std::string(Report) + ".part";
  {
    std::ofstream File(Partial);
    for (const std::string& Line : Lines) File << Line << '\n';
  }
  return std::rename(Partial.c_str(), Report) == 0 ? 0 : 1;
}
