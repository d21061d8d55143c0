// Sizes of files beyond 2 GiB on 32-bit systems.
#define _FILE_OFFSET_BITS 64

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "FileSystem.h"

const char PathSeparator = '/';

bool IsPathSeparator(char Character) {
  return Character == '/';
}

namespace {

// Turns the errno left by the failed call into its message and returns false, so a call can end as
// "return call() == 0 || Fail(Problem);". It must run before any other call that may change errno.
bool Fail(std::string& Problem) {
  Problem = std::strerror(errno);
  return false;
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped until all Count
// are written. A call cut short by a signal is retried; an error or a write of nothing returns
// false.
bool WriteAll(int File, const char* Bytes, std::size_t Count) {
  std::size_t Done = 0;
  while (Done < Count) {
    const ssize_t Written = write(File, Bytes + Done, Count - Done);
    if (Written < 0 && errno == EINTR) continue;
    if (Written <= 0) return false;
    Done += static_cast<std::size_t>(Written);
  }
  return true;
}

// Copies in 64 KiB pieces until read reports the end. It returns true only when the end is reached
// with every piece written, and false on a read or write error.
bool CopyContents(int From, int To) {
  char Buffer[65536];
  for (;;) {
    const ssize_t Read = read(From, Buffer, sizeof Buffer);
    if (Read < 0 && errno == EINTR) continue;
    if (Read <= 0) return Read == 0;
    if (!WriteAll(To, Buffer, static_cast<std::size_t>(Read))) return false;
  }
}

}  // namespace

// stat follows links, so a link to a folder is a Folder and a dangling link is Missing; devices,
// pipes and sockets are Other.
TPathKind KindOf(const std::string& Path) {
  struct stat Status;
  if (stat(Path.c_str(), &Status) != 0) return TPathKind::Missing;
  if (S_ISREG(Status.st_mode)) return TPathKind::File;
  if (S_ISDIR(Status.st_mode)) return TPathKind::Folder;
  return TPathKind::Other;
}

// lstat, unlike stat, looks at the link itself rather than at its target.
bool IsLink(const std::string& Path) {
  struct stat Status;
  return lstat(Path.c_str(), &Status) == 0 && S_ISLNK(Status.st_mode);
}

// Any one of the owner, group or other execute bits counts; whether this user may run it is not
// checked.
bool IsExecutable(const std::string& Path) {
  struct stat Status;
  return stat(Path.c_str(), &Status) == 0 && S_ISREG(Status.st_mode) &&
         (Status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

bool SetFileMode(const std::string& Path, unsigned Mode, std::string& Problem) {
  return chmod(Path.c_str(), static_cast<mode_t>(Mode)) == 0 || Fail(Problem);
}

// Gives the permission bits of the file at Path, set-id and sticky included, so a replacement can
// keep them. For a file that is not there, it gives the mode a new file would get, e.g. 0644 under
// a umask of 022.
unsigned ModeForReplacing(const std::string& Path) {
  struct stat Status;
  if (stat(Path.c_str(), &Status) == 0) return Status.st_mode & 07777;
  // umask can only be read by setting it: it is put back at once.
  const mode_t Mask = umask(0);
  umask(Mask);
  return 0666 & ~Mask;
}

bool ListFolder(const std::string& Folder, std::vector<std::string>& Names, std::string& Problem) {
  const std::unique_ptr<DIR, int (*)(DIR*)> Listing(opendir(Folder.c_str()), closedir);
  if (!Listing) return Fail(Problem);
  // readdir returns null both at the end and on an error, and only errno tells them apart, so it
  // is cleared first.
  errno = 0;
  while (const dirent* Entry = readdir(Listing.get())) {
    const std::string Name = Entry->d_name;
    if (Name != "." && Name != "..") Names.push_back(Name);
  }
  return errno == 0 || Fail(Problem);
}

bool MakeFolder(const std::string& Path, std::string& Problem) {
  return mkdir(Path.c_str(), 0777) == 0 || Fail(Problem);
}

bool CreateNewFile(const std::string& Path, std::string& Problem) {
  // O_EXCL makes this fail when anything, a link included, is already at Path, so an existing file
  // is never taken over.
  const int File = open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (File < 0) return Fail(Problem);
  close(File);
  return true;
}

bool CopyFileTo(const std::string& From, const std::string& To, std::string& Problem) {
  const int Source = open(From.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat Status;
  // Either failure leaves errno set, and Fail reads it before close can change it.
  if (Source < 0 || fstat(Source, &Status) != 0) {
    Fail(Problem);
    if (Source >= 0) close(Source);
    return false;
  }
  const int Copy = open(To.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Status.st_mode & 0777);
  // The mode given at open is cut by the umask, so fchmod sets the source's bits afterwards,
  // without set-id; e.g. 0755 stays 0755 under umask 077.
  bool Done = Copy >= 0 && CopyContents(Source, Copy) &&
              fchmod(Copy, Status.st_mode & 07777 & ~static_cast<mode_t>(S_ISUID | S_ISGID)) == 0;
  if (!Done) Fail(Problem);
  // A failed close can mean written data was lost, so it fails the copy too, but only when nothing
  // failed before, so the first problem is the one reported.
  if (Copy >= 0 && close(Copy) != 0 && Done) Done = Fail(Problem);
  close(Source);
  return Done;
}

// On POSIX, rename replaces a file at To in one step, and a folder only when To is an empty
// folder.
bool RenameOver(const std::string& From, const std::string& To, std::string& Problem) {
  return std::rename(From.c_str(), To.c_str()) == 0 || Fail(Problem);
}

bool RemoveFile(const std::string& Path) {
  return unlink(Path.c_str()) == 0;
}

// lstat keeps a link to a folder from being followed: the link is unlinked and what it leads to
// stays. Errors are ignored, and rmdir of a folder still holding something fails without a word.
void RemoveTree(const std::string& Path) {
  struct stat Status;
  if (lstat(Path.c_str(), &Status) != 0) return;
  if (!S_ISDIR(Status.st_mode)) {
    unlink(Path.c_str());
    return;
  }
  std::vector<std::string> Names;
  std::string Ignored;
  ListFolder(Path, Names, Ignored);
  for (const std::string& Name : Names) RemoveTree(JoinPath(Path, Name));
  rmdir(Path.c_str());
}

// Works on the text only: "." goes, ".." drops the part before it even when that part is a link,
// and ".." at the root stays there. Example: "/a/./b/../c/" gives "/a/c". A relative path is
// joined to the current folder, or to "/" when that cannot be read.
std::string AbsolutePath(const std::string& Path) {
  std::string Whole = Path;
  if (Path.empty() || Path[0] != '/') {
    const std::unique_ptr<char, void (*)(void*)> Current(getcwd(nullptr, 0), free);
    Whole = JoinPath(Current ? Current.get() : "/", Path);
  }
  std::vector<std::string> Parts;
  std::size_t Start = 0;
  // Start <= size lets the last part be read when no separator follows it; a trailing "/" gives an
  // empty part, which is skipped.
  while (Start <= Whole.size()) {
    std::size_t End = Whole.find('/', Start);
    if (End == std::string::npos) End = Whole.size();
    const std::string Part = Whole.substr(Start, End - Start);
    if (Part == "..") {
      if (!Parts.empty()) Parts.pop_back();
    } else if (!Part.empty() && Part != ".") {
      Parts.push_back(Part);
    }
    Start = End + 1;
  }
  std::string Result;
  for (const std::string& Part : Parts) Result += "/" + Part;
  return Result.empty() ? "/" : Result;
}

bool CanonicalPath(const std::string& Path, std::string& Canonical) {
  // realpath resolves every link, "." and "..", and fails when any part does not exist; given
  // nullptr it allocates the result, which the unique_ptr frees.
  const std::unique_ptr<char, void (*)(void*)> Resolved(realpath(Path.c_str(), nullptr), free);
  if (!Resolved) return false;
  Canonical = Resolved.get();
  return true;
}

// Linux finds a name only in the case it was written in.
std::string StoredNameOf(const std::string& Path) {
  return FileNameOf(Path);
}

// Device and inode together identify a file, so hard links or links to one file compare equal. The
// result is false when either path cannot be stat'ed.
bool SameFile(const std::string& First, const std::string& Second) {
  struct stat One, Other;
  return stat(First.c_str(), &One) == 0 && stat(Second.c_str(), &Other) == 0 &&
         One.st_dev == Other.st_dev && One.st_ino == Other.st_ino;
}
