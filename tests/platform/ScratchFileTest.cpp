#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "ScratchFile.h"

namespace {

TEST(ScratchFile, IsNewPrivateAndRemovable) {
  std::string First = CreateScratchFile();
  std::string Second = CreateScratchFile();
  ASSERT_FALSE(First.empty());
  ASSERT_FALSE(Second.empty());
  EXPECT_NE(First, Second);
  EXPECT_EQ(0u, std::filesystem::file_size(First));
#ifndef _WIN32
  // On Windows the file lies in the user's own temporary folder, which others cannot read.
  struct stat Status {};
  ASSERT_EQ(0, stat(First.c_str(), &Status));
  EXPECT_EQ(0600u, Status.st_mode & 0777);
#endif
  EXPECT_TRUE(RemoveScratchFile(First));
  EXPECT_TRUE(RemoveScratchFile(Second));
  EXPECT_FALSE(std::filesystem::exists(First));
  EXPECT_FALSE(RemoveScratchFile(First));
}

}  // namespace
