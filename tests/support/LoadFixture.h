// Loading a description from a private folder while the temporary folder points at a
// private one, so that a scratch file left behind shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "TestFiles.h"
#include "UMainFormInfo.h"

// Points the system's temporary folder (TMPDIR, on Windows TMP) at Folder for the
// object's life, then puts back what was there.
class TScopedTmpDir {
 public:
  explicit TScopedTmpDir(const std::string& Folder);
  ~TScopedTmpDir();
  TScopedTmpDir(const TScopedTmpDir&) = delete;
  TScopedTmpDir& operator=(const TScopedTmpDir&) = delete;

 private:
  std::optional<std::string> Previous;
};

class TLoadFixture : public ::testing::Test {
 protected:
  TLoadFixture();
  void TearDown() override;

  std::string Description() const { return Folder.File("install.ini"); }
  // Stores Text scrambled as the description and loads it into Info.
  int32_t LoadText(const std::string& Text);

  TTempFolder Folder;
  const std::string ScratchFolder = Folder.File("tmp");
  TScopedTmpDir TmpDir{ScratchFolder};
  TMainFormInfo Info;
};

// "[MainForm]" and the lines after it.
std::string Menu(const std::string& Lines);
