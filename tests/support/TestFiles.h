// Small helpers for tests that make files: a private temporary folder, the current
// folder for a while, and whole-file reading and writing.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A new empty folder under the system's temporary folder, removed with its contents
// when the object goes.
class TTempFolder {
 public:
  TTempFolder();
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::filesystem::path& Path() const { return Folder; }
  std::string File(const std::string& Name) const { return (Folder / Name).string(); }
  std::string operator/(const std::string& Name) const { return File(Name); }

 private:
  std::filesystem::path Folder;
};

// Makes Folder the current directory for the life of the object.
class TCurrentDirectory {
 public:
  explicit TCurrentDirectory(const std::string& Folder);
  ~TCurrentDirectory();
  TCurrentDirectory(const TCurrentDirectory&) = delete;
  TCurrentDirectory& operator=(const TCurrentDirectory&) = delete;

 private:
  std::string Previous;
};

// The lines of the file at Path once it exists, polling for up to thirty seconds (a
// started program may be slow to come up on a loaded machine); nothing when it never
// appears. Whoever writes the file should write it aside and rename it into place.
std::optional<std::vector<std::string>> WaitForFile(const std::string& Path);

// The lines of the file at Path once it has at least Count of them, polling until
// Deadline: for a file that programs append to, one line a run. What it has by then
// otherwise.
std::vector<std::string> WaitForLineCount(
    const std::string& Path, std::size_t Count,
    std::chrono::milliseconds Deadline = std::chrono::seconds(10));

void WriteBytes(const std::string& Name, const std::vector<uint8_t>& Bytes);

// Writes Text to Path, making its folders, with execute permission when asked.
void WriteText(const std::string& Path, const std::string& Text, bool Executable = false);
std::vector<uint8_t> ReadBytes(const std::string& Name);
std::vector<uint8_t> BytesOf(const std::string& Text);

// Writes Text in its stored (scrambled) form.
void WriteStored(const std::string& Name, const std::string& Text);
