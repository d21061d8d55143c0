/*
 * Gives a private temporary folder by trying random names until one is newly made, scoped changes
 * of the current directory, polling readers for files that other processes write, and whole-file
 * reading and writing, including the scrambled stored form.
 */
#include "TestFiles.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <thread>

#include "UUtilities.h"

TTempFolder::TTempFolder() {
  // A folder that create_directory makes anew is ours alone; Windows has no mkdtemp.
  std::random_device Random;
  std::filesystem::path Temporary = std::filesystem::temp_directory_path();
  // create_directory returns false for a name that already exists, so a taken name just costs an
  // attempt; after 100 attempts the constructor throws.
  for (int Attempt = 0; Attempt < 100; Attempt++) {
    std::filesystem::path Candidate = Temporary / ("menu-test-" + std::to_string(Random()));
    std::error_code Error;
    if (std::filesystem::create_directory(Candidate, Error)) {
      // owner_all replaces the permissions, shutting others out; a failure here is ignored.
      std::filesystem::permissions(Candidate, std::filesystem::perms::owner_all, Error);
      Folder = Candidate;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TTempFolder::~TTempFolder() {
  std::error_code Ignored;
  // Errors go into Ignored, so a failed removal does not throw from the destructor.
  std::filesystem::remove_all(Folder, Ignored);
}

// Previous is taken before the change; if current_path throws, the object is never built and
// nothing is restored.
TCurrentDirectory::TCurrentDirectory(const std::string& Folder)
    : Previous(std::filesystem::current_path().string()) {
  std::filesystem::current_path(Folder);
}

TCurrentDirectory::~TCurrentDirectory() {
  std::error_code Ignored;
  std::filesystem::current_path(Previous, Ignored);
}

std::optional<std::vector<std::string>> WaitForFile(const std::string& Path) {
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  do {
    std::ifstream File(Path);
    // The file counts as ready as soon as it opens, even if it is still being written.
    if (File) {
      std::vector<std::string> Lines;
      for (std::string Line; std::getline(File, Line);) Lines.push_back(Line);
      return Lines;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < Deadline);
  return std::nullopt;
}

std::vector<std::string> WaitForLineCount(const std::string& Path, std::size_t Count,
                                          std::chrono::milliseconds Deadline) {
  std::vector<std::string> Lines;
  const auto End = std::chrono::steady_clock::now() + Deadline;
  for (;;) {
    Lines.clear();
    std::ifstream File(Path);
    for (std::string Line; std::getline(File, Line);) Lines.push_back(Line);
    // The deadline is checked after a full read, so the lines returned are the latest; a missing
    // file reads as none, and a Count of 0 returns at once.
    if (Lines.size() >= Count || std::chrono::steady_clock::now() > End) return Lines;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

void WriteBytes(const std::string& Name, const std::vector<uint8_t>& Bytes) {
  std::ofstream File(Name, std::ios::binary | std::ios::trunc);
  File.write(reinterpret_cast<const char*>(Bytes.data()),
             static_cast<std::streamsize>(Bytes.size()));
}

void WriteText(const std::string& Path, const std::string& Text, bool Executable) {
  std::filesystem::create_directories(std::filesystem::path(Path).parent_path());
  WriteBytes(Path, BytesOf(Text));
  // perm_options::add keeps the existing bits and adds the owner's.
  if (Executable)
    std::filesystem::permissions(Path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
}

std::vector<uint8_t> ReadBytes(const std::string& Name) {
  std::ifstream File(Name, std::ios::binary);
  // A file that cannot be opened gives an empty vector.
  return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> BytesOf(const std::string& Text) {
  return {Text.begin(), Text.end()};
}

void WriteStored(const std::string& Name, const std::string& Text) {
  std::vector<uint8_t> Bytes = BytesOf(Text);
  ScrambleBuffer(Bytes.data(), Bytes.size(), sdScramble);
  WriteBytes(Name, Bytes);
}
