// Hostile places: a description that is no readable file, and a temporary folder in
// which no scratch file can be made or filled. Each load fails with its code, does
// not hang, and leaves nothing behind.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "HostileLoad.h"
#include "UErrorCode.h"

namespace {

namespace fs = std::filesystem;

const char* const Readable =
    "[MainForm]\r\nCaption=Setup\r\nButtonCount=1\r\nButton1=0,1,2,3,4,Exit\r\n";

TEST_F(THostileLoadTest, DescriptionThatIsNoReadableFile) {
  const struct {
    const char* What;
    std::function<void(const std::string&)> Make;
  } Cases[] = {
      {"missing", [](const std::string&) {}},
      {"a folder", [](const std::string& Name) { fs::create_directory(Name); }},
      {"a FIFO", [](const std::string& Name) { ASSERT_EQ(0, mkfifo(Name.c_str(), 0600)); }},
      {"a device", [](const std::string& Name) { fs::create_symlink("/dev/zero", Name); }},
      {"a dangling link", [](const std::string& Name) { fs::create_symlink("nowhere", Name); }},
  };
  for (const auto& Case : Cases) {
    fs::remove_all(Description());
    Case.Make(Description());
    TMainFormInfo Fresh;
    bool Blocked = false;
    const int32_t Result = RunUnlessBlockedOn(
        Description(), [&] { return Fresh.LoadInfo(Description()); }, Blocked);
    EXPECT_EQ(ecOpenFail, Result) << Case.What;
    EXPECT_FALSE(Blocked) << Case.What << ": the load waited";
  }
}

// The result of Load, run as an unprivileged user. Permissions do not stop root, so
// under root it runs in a child that has become "nobody", after Folder and what it
// holds have been handed to that user. Nothing when that user cannot reach Folder.
std::optional<int32_t> LoadAsUnprivilegedUser(const fs::path& Folder,
                                              const std::function<int32_t()>& Load) {
  if (geteuid() != 0) return Load();
  const passwd* Nobody = getpwnam("nobody");
  const uid_t User = Nobody ? Nobody->pw_uid : 65534;
  const gid_t Group = Nobody ? Nobody->pw_gid : 65534;
  lchown(Folder.c_str(), User, Group);
  for (const auto& Entry : fs::recursive_directory_iterator(Folder))
    lchown(Entry.path().c_str(), User, Group);
  int Answer[2];
  if (pipe(Answer) != 0) return std::nullopt;
  std::fflush(nullptr);  // the child must not write out the parent's buffers again
  pid_t Child = fork();
  if (Child == 0) {
    close(Answer[0]);
    if (setgroups(0, nullptr) != 0 || setgid(Group) != 0 || setuid(User) != 0 ||
        access(Folder.c_str(), R_OK | W_OK | X_OK) != 0)
      _exit(1);
    const int32_t Result = Load();
    _exit(write(Answer[1], &Result, sizeof Result) == sizeof Result ? 0 : 1);
  }
  close(Answer[1]);
  int32_t Result = 0;
  const bool Answered = read(Answer[0], &Result, sizeof Result) == sizeof Result;
  close(Answer[0]);
  waitpid(Child, nullptr, 0);
  if (!Answered) return std::nullopt;
  return Result;
}

TEST_F(THostileLoadTest, DescriptionWithoutReadPermission) {
  WriteStored(Description(), Readable);
  ASSERT_EQ(0, chmod(Description().c_str(), 0));
  const auto Result =
      LoadAsUnprivilegedUser(Folder.Path(), [&] { return Info.LoadInfo(Description()); });
  ASSERT_TRUE(Result) << "the unprivileged user cannot reach " << Folder.Path();
  EXPECT_EQ(ecOpenFail, *Result);
}

TEST_F(THostileLoadTest, TemporaryFolderThatIsNoFolder) {
  const std::string File = Folder.File("file");
  WriteBytes(File, BytesOf("kept"));
  const std::string Cases[] = {Folder.File("missing"), File, File + "/below", "/dev/null"};
  WriteStored(Description(), Readable);
  const std::vector<uint8_t> Stored = ReadBytes(Description());
  for (const std::string& TemporaryFolder : Cases) {
    TScopedTmpDir Pointed(TemporaryFolder);
    TMainFormInfo Fresh;
    EXPECT_EQ(ecLoadFail, Fresh.LoadInfo(Description())) << TemporaryFolder;
  }
  EXPECT_EQ(BytesOf("kept"), ReadBytes(File));
  EXPECT_EQ(Stored, ReadBytes(Description()));
  EXPECT_FALSE(fs::exists(Folder.File("missing")));
}

// What a child process reports back: 0 when all its checks held.
enum TChildOutcome {
  coPassed = 0,
  coWrongResult = 1,
  coFileLeftBehind = 2,
  coNotFull = 3,
  coNoPrivateMount = 77,
};

// Fills Folder with files until the file system refuses more data or more files.
bool Fill(const fs::path& Folder) {
  const std::string Block(4096, 'f');
  for (int Index = 0;; ++Index) {
    std::FILE* File = std::fopen((Folder / ("filler" + std::to_string(Index))).c_str(), "wb");
    if (!File) return errno == ENOSPC;
    bool Written = true;
    for (int Blocks = 0; Written && Blocks < 16; ++Blocks)
      Written = std::fwrite(Block.data(), 1, Block.size(), File) == Block.size();
    if (std::fclose(File) != 0 || !Written) return true;
  }
}

bool HoldsOnlyFillers(const fs::path& Folder) {
  for (const auto& Entry : fs::directory_iterator(Folder))
    if (!Entry.path().filename().string().starts_with("filler")) return false;
  return true;
}

// Runs in a child process, in a mount namespace of its own where MountPoint is a small
// tmpfs mounted with Flags and Options: fills it if asked, loads Description with the
// temporary folder pointed there, and checks the outcome.
int LoadOnPrivateTmpfs(const std::string& Description, const fs::path& MountPoint,
                       unsigned long Flags, const char* Options, bool FillFirst) {
  if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", "none", MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", MountPoint.c_str(), "tmpfs", Flags, Options) != 0)
    return coNoPrivateMount;
  if (FillFirst && !Fill(MountPoint)) return coNotFull;
  TScopedTmpDir Pointed(MountPoint.string());
  TMainFormInfo Info;
  if (Info.LoadInfo(Description) != ecLoadFail) return coWrongResult;
  return HoldsOnlyFillers(MountPoint) ? coPassed : coFileLeftBehind;
}

// Permissions do not stop root, so a read-only or full temporary folder is made for
// real: a tiny tmpfs in a private mount namespace, which needs root.
TEST_F(THostileLoadTest, TemporaryFolderReadOnlyOrFull) {
  const struct {
    const char* What;
    unsigned long Flags;
    const char* Options;
    bool FillFirst;
  } Cases[] = {
      {"read-only", MS_RDONLY, "size=64k", false},
      {"out of space", 0, "size=64k", true},
      {"out of files", 0, "size=1m,nr_inodes=8", true},
  };
  WriteStored(Description(), Readable + std::string(8192, ';') + "\r\n");
  const fs::path MountPoint = Folder.File("small");
  fs::create_directory(MountPoint);
  for (const auto& Case : Cases) {
    std::fflush(nullptr);  // the child must not write out the parent's buffers again
    pid_t Child = fork();
    ASSERT_GE(Child, 0);
    if (Child == 0)
      _exit(
          LoadOnPrivateTmpfs(Description(), MountPoint, Case.Flags, Case.Options, Case.FillFirst));
    int Status = 0;
    ASSERT_EQ(Child, waitpid(Child, &Status, 0));
    ASSERT_TRUE(WIFEXITED(Status)) << Case.What << ": the child died";
    const int Outcome = WEXITSTATUS(Status);
    if (Outcome == coNoPrivateMount)
      GTEST_SKIP() << "no private mount namespace for a small tmpfs (needs root)";
    EXPECT_NE(coNotFull, Outcome) << Case.What << ": the tmpfs could not be filled";
    EXPECT_NE(coWrongResult, Outcome) << Case.What << ": the load did not fail with ecLoadFail";
    EXPECT_NE(coFileLeftBehind, Outcome) << Case.What << ": a scratch file was left behind";
    EXPECT_EQ(coPassed, Outcome) << Case.What;
  }
  EXPECT_TRUE(fs::is_empty(MountPoint));
}

}  // namespace
