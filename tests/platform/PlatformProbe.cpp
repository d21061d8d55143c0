// Started by the Windows platform tests in place of the launcher or of a program it
// starts. Writes to the file named by SYSTEM_TEST_REPORT, one a line: its current
// directory, the path that the description path \setup\setup.exe names from where it
// runs, the platform identifier it reads ("unknown" when none), and its arguments.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DrivePath.h"
#include "PlatformId.h"

int main(int ArgumentCount, char** Arguments) {
  const char* Report = std::getenv("SYSTEM_TEST_REPORT");
  if (!Report) return 2;
  uint32_t PlatformId = 0;
  std::vector<std::string> Lines = {
      std::filesystem::current_path().string(),
      JoinToExecutableVolume("\\setup\\setup.exe"),
      ReadPlatformId(PlatformId) ? std::to_string(PlatformId) : "unknown",
  };
  Lines.insert(Lines.end(), Arguments + 1, Arguments + ArgumentCount);
  // Written aside and renamed, so that a waiting test never reads half a report.
  std::string Partial = std::string(Report) + ".part";
  {
    std::ofstream File(Partial);
    for (const std::string& Line : Lines) File << Line << '\n';
  }
  return std::rename(Partial.c_str(), Report) == 0 ? 0 : 1;
}
