// The description of a medium folder as the tool takes it: the author's install.txt when
// the folder has one, packed in memory and never written, else the stored install.ini.
// Both are found without regard to case, as the launcher finds install.ini.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TMediumDescription {
 public:
  // ReadableFile, when set, is taken as the folder's install.txt.
  explicit TMediumDescription(const std::string& MediumFolder,
                              const std::string& ReadableFile = "");
  ~TMediumDescription();
  TMediumDescription(const TMediumDescription&) = delete;
  TMediumDescription& operator=(const TMediumDescription&) = delete;

  // Whether the description is taken from install.txt.
  bool IsReadable() const { return !ReadablePath.empty(); }
  // The name of the file the description is taken from, as found ("install.txt",
  // "INSTALL.INI", ...), for findings.
  std::string Name() const;
  // The file to load as the launcher does: install.ini, or install.txt's packed form
  // held in memory (a path the loader can open); "" when it could not be made.
  const std::string& LoadPath() const { return LoadFile; }
  // The readable text, when it can be had: install.txt's bytes, or install.ini
  // unpacked when it is in stored form.
  bool HasText() const { return TextRead; }
  const std::string& Text() const { return ReadableText; }
  // Why install.txt cannot be packed into a description the launcher accepts, or "".
  const std::string& PackProblem() const { return Unpackable; }
  // When install.txt is found in the folder: what is wrong with install.ini beside it
  // (missing, or not what install.txt packs into), else "".
  std::string StoredNote() const;
  // Whether the folder holds install.ini.
  bool HasStored() const;

 private:
  std::string ReadablePath;
  bool IsGiven = false;  // ReadablePath was named by the caller
  std::string StoredPath;
  std::string LoadFile;
  std::string ScratchPath;  // install.txt packed, while the object lives
  bool TextRead = false;
  std::string ReadableText;
  std::string Unpackable;
  std::vector<uint8_t> Packed;

  void TakeReadable();
  void TakeStored();
};
