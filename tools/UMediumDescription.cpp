#include "UMediumDescription.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "DrivePath.h"
#include "UDescriptionLanguage.h"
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

std::string NameOf(const std::string& Tag, const char* Default, const char* Extension) {
  return Tag.empty() ? Default : "install." + Tag + Extension;
}

}  // namespace

std::string ReadableNameOf(const std::string& Tag) {
  return NameOf(Tag, ReadableDescriptionName, ".txt");
}

std::string StoredNameOf(const std::string& Tag) {
  return NameOf(Tag, StoredDescriptionName, ".ini");
}

std::vector<std::string> DescriptionLanguagesIn(const std::string& MediumFolder) {
  std::vector<std::string> Tags;
  std::error_code Error;
  for (std::filesystem::directory_iterator Item(MediumFolder, Error), End; !Error && Item != End;
       Item.increment(Error)) {
    const std::string Name = Item->path().filename().string();
    std::string Tag;
    if ((DescriptionLanguageOf(Name, ".txt", Tag) || DescriptionLanguageOf(Name, ".ini", Tag)) &&
        !Tag.empty() && IsFile(Item->path().string()))
      Tags.push_back(Tag);
  }
  std::sort(Tags.begin(), Tags.end());
  Tags.erase(std::unique(Tags.begin(), Tags.end()), Tags.end());
  return Tags;
}

std::string ChooseDescriptionLanguage(const std::vector<std::string>& Languages,
                                      const std::string& Language) {
  std::vector<std::string> Names = {StoredDescriptionName};
  for (const std::string& Tag : Languages) Names.push_back(StoredNameOf(Tag));
  std::string Tag;
  DescriptionLanguageOf(ChooseDescriptionFile({Language}, Names), ".ini", Tag);
  return Tag;
}

TMediumDescription::TMediumDescription(const std::string& MediumFolder,
                                       const std::string& ReadableFile)
    : TMediumDescription(MediumFolder, ReadableFile, "") {}

TMediumDescription::TMediumDescription(const std::string& MediumFolder,
                                       const std::string& ReadableFile,
                                       const std::string& LanguageTag)
    : LanguageTag(LanguageTag),
      IsGiven(!ReadableFile.empty()),
      StoredPath(LanguageTag.empty() ? DescriptionFileIn(MediumFolder)
                                     : JoinToFolder(MediumFolder, StoredNameOf(LanguageTag))) {
  const std::string Readable =
      IsGiven ? ReadableFile : JoinToFolder(MediumFolder, ReadableNameOf(LanguageTag));
  if (IsFile(Readable)) {
    ReadablePath = Readable;
    TakeReadable();
  } else {
    TakeStored();
  }
}

TMediumDescription::~TMediumDescription() {
  if (MemoryFile >= 0) close(MemoryFile);
  std::error_code Ignored;
  if (!NamedFolder.empty()) std::filesystem::remove_all(NamedFolder, Ignored);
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
  if (!LanguageTag.empty()) {
    WriteNamedCopy();
    return;
  }
  MemoryFile = memfd_create(StoredDescriptionName, MFD_CLOEXEC);
  if (MemoryFile < 0 || !WriteAll(MemoryFile, Packed)) return;
  LoadFile = "/proc/self/fd/" + std::to_string(MemoryFile);
}

bool TMediumDescription::WriteNamedCopy() {
  const char* Temporary = std::getenv("TMPDIR");
  std::string Folder =
      std::string(Temporary && *Temporary ? Temporary : "/tmp") + "/menutool-XXXXXX";
  if (!mkdtemp(Folder.data())) return false;
  NamedFolder = Folder;
  const std::string Path = Folder + "/" + StoredNameOf(LanguageTag);
  const int File = open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  const bool Written = File >= 0 && WriteAll(File, Packed);
  if (File >= 0) close(File);
  if (Written) LoadFile = Path;
  return Written;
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
