// Started by the tests in place of a real program: writes its current directory and
// then its arguments, one a line, to the file named by SYSTEM_TEST_REPORT.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int main(int ArgumentCount, char** Arguments) {
  const char* Report = std::getenv("SYSTEM_TEST_REPORT");
  if (!Report) return 2;
  // Written aside and renamed, so that a waiting test never reads half a report.
  std::string Partial = std::string(Report) + ".part";
  {
    std::ofstream File(Partial);
    File << std::filesystem::current_path().string() << '\n';
    for (int Index = 1; Index < ArgumentCount; ++Index) File << Arguments[Index] << '\n';
  }
  return std::rename(Partial.c_str(), Report) == 0 ? 0 : 1;
}
