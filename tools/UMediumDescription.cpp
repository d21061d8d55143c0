#include "UMediumDescription.h"

#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>

#include "DrivePath.h"
#include "UDescriptionRules.h"
#include "UErrorCode.h"
#include "UMainFormInfo.h"
#include "UPacking.h"
#include "UUtilities.h"

namespace {

bool IsFile(const std::string& Path) {
  std::error_code Error;
  return std::filesystem::is_regular_file(Path, Error);
}

bool WriteAll(int File, const std::vector<uint8_t>& Bytes) {
  std::size_t Written = 0;
  while (Written < Bytes.size()) {
    const ssize_t Step = write(File, Bytes.data() + Written, Bytes.size() - Written);
    if (Step <= 0) return false;
    Written += static_cast<std::size_t>(Step);
  }
  return true;
}

}  // namespace

TMediumDescription::TMediumDescription(const std::string& MediumFolder,
                                       const std::string& ReadableFile)
    : IsGiven(!ReadableFile.empty()), StoredPath(DescriptionFileIn(MediumFolder)) {
  const std::string Readable =
      IsGiven ? ReadableFile : JoinToFolder(MediumFolder, ReadableDescriptionName);
  if (IsFile(Readable)) {
    ReadablePath = Readable;
    TakeReadable();
  } else {
    TakeStored();
  }
}

TMediumDescription::~TMediumDescription() {
  if (MemoryFile >= 0) close(MemoryFile);
}

std::string TMediumDescription::Name() const {
  return std::filesystem::path(IsReadable() ? ReadablePath : StoredPath).filename().string();
}

// The packed text goes to a file that lives in memory only, so that the loader reads
// it as it reads install.ini and the author's folder is left as it is.
void TMediumDescription::TakeReadable() {
  std::vector<uint8_t> Bytes;
  if (ReadWholeFile(ReadablePath, Bytes) != ecOk) return;
  TextRead = true;
  ReadableText.assign(Bytes.begin(), Bytes.end());
  Unpackable = ReadableProblem(Bytes);
  Packed = Bytes;
  ScrambleBuffer(Packed.data(), Packed.size(), sdScramble);
  MemoryFile = memfd_create(StoredDescriptionName, MFD_CLOEXEC);
  if (MemoryFile < 0 || !WriteAll(MemoryFile, Packed)) return;
  LoadFile = "/proc/self/fd/" + std::to_string(MemoryFile);
}

void TMediumDescription::TakeStored() {
  LoadFile = StoredPath;
  std::vector<uint8_t> Contents;
  if (ReadWholeFile(StoredPath, Contents) != ecOk || !IsStoredForm(Contents)) return;
  ScrambleBuffer(Contents.data(), Contents.size(), sdUnscramble);
  ReadableText.assign(Contents.begin(), Contents.end());
  TextRead = true;
}

bool TMediumDescription::HasStored() const {
  return IsFile(StoredPath);
}

std::string TMediumDescription::StoredNote() const {
  if (!IsReadable() || IsGiven) return "";
  const std::string Stored = std::filesystem::path(StoredPath).filename().string();
  const std::string Readable = Name();
  std::vector<uint8_t> Contents;
  if (!HasStored() || ReadWholeFile(StoredPath, Contents) != ecOk)
    return "there is no " + Stored + " beside " + Readable + ": the launcher reads only " + Stored +
           "; 'menutool pack " + Readable + " " + Stored + "' or 'menutool medium' makes it";
  if (!TextRead || Contents == Packed) return "";
  return Stored + " is not what " + Readable + " packs into (it is stale or edited): the " +
         "launcher reads " + Stored + "; pack it again with 'menutool pack " + Readable + " " +
         Stored + "'";
}
