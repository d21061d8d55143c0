#include "UMediumDescription.h"

#include <cstdio>

#include "DrivePath.h"
#include "FileSystem.h"
#include "ScratchFile.h"
#include "UDescriptionRules.h"
#include "UErrorCode.h"
#include "UFileNames.h"
#include "UMainFormInfo.h"
#include "UPacking.h"
#include "UUtilities.h"

namespace {

bool IsFile(const std::string& Path) {
  return KindOf(Path) == TPathKind::File;
}

bool WriteAll(const std::string& Name, const std::vector<uint8_t>& Bytes) {
  std::FILE* File = OpenFile(Name, "wb");
  if (!File) return false;
  const bool Written = std::fwrite(Bytes.data(), 1, Bytes.size(), File) == Bytes.size();
  return std::fclose(File) == 0 && Written;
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
  if (!ScratchPath.empty()) RemoveScratchFile(ScratchPath);
}

std::string TMediumDescription::Name() const {
  return StoredNameOf(IsReadable() ? ReadablePath : StoredPath);
}

// The packed text goes to a scratch file, removed with this object, so that the loader
// reads it as it reads install.ini and the author's folder is left as it is.
void TMediumDescription::TakeReadable() {
  std::vector<uint8_t> Bytes;
  if (ReadWholeFile(ReadablePath, Bytes) != ecOk) return;
  TextRead = true;
  ReadableText.assign(Bytes.begin(), Bytes.end());
  Unpackable = ReadableProblem(Bytes);
  Packed = Bytes;
  ScrambleBuffer(Packed.data(), Packed.size(), sdScramble);
  ScratchPath = CreateScratchFile();
  if (!ScratchPath.empty() && WriteAll(ScratchPath, Packed)) LoadFile = ScratchPath;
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
  const std::string Stored = StoredNameOf(StoredPath);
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
