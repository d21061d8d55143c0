#include "SystemTestFiles.h"

#include <errno.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

TTempFolder::TTempFolder() {
  std::string Template = std::filesystem::temp_directory_path().string() + "/system-test-XXXXXX";
  if (!mkdtemp(Template.data())) throw std::runtime_error("cannot make a temporary folder");
  FolderPath = Template;
}

TTempFolder::~TTempFolder() {
  std::error_code Ignored;
  std::filesystem::remove_all(FolderPath, Ignored);
}

TCurrentDirectory::TCurrentDirectory(const std::string& Folder)
    : Previous(std::filesystem::current_path().string()) {
  std::filesystem::current_path(Folder);
}

TCurrentDirectory::~TCurrentDirectory() {
  std::error_code Ignored;
  std::filesystem::current_path(Previous, Ignored);
}

void WriteFile(const std::string& Path, const std::string& Contents, mode_t Mode) {
  {
    std::ofstream File(Path, std::ios::binary);
    File << Contents;
  }
  chmod(Path.c_str(), Mode);
}

std::optional<std::vector<std::string>> WaitForLines(const std::string& Path) {
  for (int Attempt = 0; Attempt < 1000; ++Attempt) {
    std::ifstream File(Path);
    if (File) {
      std::vector<std::string> Lines;
      for (std::string Line; std::getline(File, Line);) Lines.push_back(Line);
      return Lines;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

std::string HelperScript(const std::string& Before) {
  return "#!/bin/sh\n" + Before + "exec '" REPORT_HELPER "' \"$@\"\n";
}

bool HasNoChildren() {
  return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}
