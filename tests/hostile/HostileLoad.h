// What the hostile-input tests share: loading a description from a private folder
// while the temporary folder points at a private one, so that a scratch file left
// behind shows.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <optional>
#include <string>

#include "TestFiles.h"
#include "UMainFormInfo.h"

// Points TMPDIR at Folder for the object's life, then puts back what was there.
class TScopedTmpDir {
 public:
  explicit TScopedTmpDir(const std::string& Folder);
  ~TScopedTmpDir();
  TScopedTmpDir(const TScopedTmpDir&) = delete;
  TScopedTmpDir& operator=(const TScopedTmpDir&) = delete;

 private:
  std::optional<std::string> Previous;
};

class THostileLoadTest : public ::testing::Test {
 protected:
  THostileLoadTest();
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

// Runs Work and returns its result. Should Work block on Path (a FIFO opened for
// reading waits for a writer), a writer opens and closes Path after a while, so that
// the test ends and can report it through Blocked.
template <typename TWork>
auto RunUnlessBlockedOn(const std::string& Path, TWork Work, bool& Blocked) {
  auto Running = std::async(std::launch::async, Work);
  Blocked = Running.wait_for(std::chrono::seconds(10)) == std::future_status::timeout;
  if (Blocked) close(open(Path.c_str(), O_WRONLY | O_NONBLOCK));
  return Running.get();
}
