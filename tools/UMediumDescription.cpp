/*
 * Takes a medium folder's description from one of two places: the author's readable file, packed
 * in memory with sdScramble and written where the loader can open it, or the stored file,
 * unscrambled when it is in stored form. The constructor picks the source, and TakeReadable or
 * TakeStored then fill LoadFile, the text and the packed bytes. StoredNote compares those packed
 * bytes with the stored file on disk. The destructor removes the scratch file and any named
 * folder, so LoadPath stays usable only while the object lives.
 */
#include "UMediumDescription.h"

#include <algorithm>
#include <cstdio>

#include "DrivePath.h"
#include "FileSystem.h"
#include "ScratchFile.h"
#include "DescriptionLanguage.h"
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

// The file is closed even after a short write; true only when every byte was written and the close
// succeeded.
bool WriteAll(const std::string& Name, const std::vector<uint8_t>& Bytes) {
  std::FILE* File = OpenFile(Name, "wb");
  if (!File) return false;
  const bool Written = std::fwrite(Bytes.data(), 1, Bytes.size(), File) == Bytes.size();
  return std::fclose(File) == 0 && Written;
}

// An empty tag gives Default; a tag such as "de" gives "install.de.txt" or "install.de.ini".
std::string NameOf(const std::string& Tag, const char* Default, const char* Extension) {
  return Tag.empty() ? Default : "install." + Tag + Extension;
}

}  // namespace

std::string ReadableDescriptionNameOf(const std::string& Tag) {
  return NameOf(Tag, ReadableDescriptionName, ".txt");
}

std::string StoredDescriptionNameOf(const std::string& Tag) {
  return NameOf(Tag, StoredDescriptionName, ".ini");
}

std::vector<std::string> DescriptionLanguagesIn(const std::string& MediumFolder) {
  // A folder that cannot be listed leaves Names empty and so gives no tags; Problem is not looked
  // at.
  std::vector<std::string> Names, Tags;
  std::string Problem;
  ListFolder(MediumFolder, Names, Problem);
  for (const std::string& Name : Names) {
    std::string Tag;
    if ((DescriptionLanguageOf(Name, ".txt", Tag) || DescriptionLanguageOf(Name, ".ini", Tag)) &&
        !Tag.empty() && IsFile(JoinPath(MediumFolder, Name)))
      Tags.push_back(Tag);
  }
  // Sorted and deduplicated, so a language with both a .txt and an .ini file is listed once.
  std::sort(Tags.begin(), Tags.end());
  Tags.erase(std::unique(Tags.begin(), Tags.end()), Tags.end());
  return Tags;
}

std::string ChooseDescriptionLanguage(const std::vector<std::string>& Languages,
                                      const std::string& Language) {
  // The untagged stored name is always a candidate, ahead of one name per tag; the result is the
  // tag read back from whichever name ChooseDescriptionFile picks.
  std::vector<std::string> Names = {StoredDescriptionName};
  for (const std::string& Tag : Languages) Names.push_back(StoredDescriptionNameOf(Tag));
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
      StoredPath(LanguageTag.empty()
                     ? DescriptionFileIn(MediumFolder)
                     : JoinToFolder(MediumFolder, StoredDescriptionNameOf(LanguageTag))) {
  // When this is not a regular file, the stored description is taken, even if the caller named the
  // file.
  const std::string Readable =
      IsGiven ? ReadableFile : JoinToFolder(MediumFolder, ReadableDescriptionNameOf(LanguageTag));
  if (IsFile(Readable)) {
    ReadablePath = Readable;
    TakeReadable();
  } else {
    TakeStored();
  }
}

TMediumDescription::~TMediumDescription() {
  if (!ScratchPath.empty()) RemoveScratchFile(ScratchPath);
  if (!NamedFolder.empty()) RemoveTree(NamedFolder);
}

std::string TMediumDescription::Name() const {
  return StoredNameOf(IsReadable() ? ReadablePath : StoredPath);
}

// The packed text goes to a scratch file, removed with this object, so that the loader
// reads it as it reads install.ini and the author's folder is left as it is.
void TMediumDescription::TakeReadable() {
  std::vector<uint8_t> Bytes;
  // On a failed read nothing is set: TextRead stays false and LoadFile stays "", yet IsReadable is
  // still true.
  if (ReadWholeFile(ReadablePath, Bytes) != ecOk) return;
  TextRead = true;
  ReadableText.assign(Bytes.begin(), Bytes.end());
  // The problem is only recorded; the bytes are packed regardless.
  Unpackable = ReadableProblem(Bytes);
  Packed = Bytes;
  ScrambleBuffer(Packed.data(), Packed.size(), sdScramble);
  if (!LanguageTag.empty()) {
    // The result is not checked; on failure LoadFile stays "".
    WriteNamedCopy();
    return;
  }
  ScratchPath = CreateScratchFile();
  if (!ScratchPath.empty() && WriteAll(ScratchPath, Packed)) LoadFile = ScratchPath;
}

// The loader learns a description's language from its file's name, so a language's
// packed text is written as install.<tag>.ini into a private folder of its own, named
// after a scratch file that keeps the name taken.
bool TMediumDescription::WriteNamedCopy() {
  ScratchPath = CreateScratchFile();
  std::string Problem;
  // The folder is the scratch path plus "-" plus the tag; NamedFolder is set only once it exists,
  // so the destructor removes only what was made.
  if (ScratchPath.empty() || !MakeFolder(ScratchPath + "-" + LanguageTag, Problem)) return false;
  NamedFolder = ScratchPath + "-" + LanguageTag;
  const std::string Path = JoinPath(NamedFolder, StoredDescriptionNameOf(LanguageTag));
  // NamedFolder stays set when this fails, so the folder is still removed with the object.
  if (!CreateNewFile(Path, Problem) || !WriteAll(Path, Packed)) return false;
  LoadFile = Path;
  return true;
}

void TMediumDescription::TakeStored() {
  // LoadFile is the stored path even when that file is missing or not in stored form, so the
  // loader meets it as the launcher would; text is kept only for stored form.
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
  // Empty unless the readable file was found in the folder rather than named by the caller.
  if (!IsReadable() || IsGiven) return "";
  const std::string Stored = StoredNameOf(StoredPath);
  const std::string Readable = Name();
  std::vector<uint8_t> Contents;
  if (!HasStored() || ReadWholeFile(StoredPath, Contents) != ecOk)
    return "there is no " + Stored + " beside " + Readable + ": the launcher reads only " + Stored +
           "; 'menutool pack " + Readable + " " + Stored + "' or 'menutool medium' makes it";
  // No note when install.txt could not be read or its packed bytes equal the stored file byte for
  // byte.
  if (!TextRead || Contents == Packed) return "";
  return Stored + " is not what " + Readable + " packs into (it is stale or edited): the " +
         "launcher reads " + Stored + "; pack it again with 'menutool pack " + Readable + " " +
         Stored + "'";
}
