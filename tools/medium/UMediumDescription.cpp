/*
 * Finds the languages a medium folder describes and loads one description as the launcher would.
 * The constructors take the readable text when it exists and pack it in memory (TakeReadable);
 * otherwise they read the stored file (TakeStored). Either way StoredBytes holds what Load and
 * Source hand to the loader. ReadResult records a read failure and makes Load return it early.
 * StoredNote compares StoredBytes with the stored file on disk to say whether that file is missing
 * or stale.
 */
#include "UMediumDescription.h"

#include <algorithm>

#include "DescriptionLanguage.h"
#include "DrivePath.h"
#include "FileSystem.h"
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

}  // namespace

std::vector<std::string> DescriptionLanguagesIn(const std::string& MediumFolder) {
  std::vector<std::string> Names, Tags;
  std::string Problem;
  // A folder that cannot be listed yields no names and so no languages; the problem text is
  // dropped.
  ListFolder(MediumFolder, Names, Problem);
  for (const std::string& Name : Names) {
    std::string Tag;
    // Either extension counts, so a language with only a .txt or only an .ini is found. An empty
    // tag is excluded, and so are folders with such names.
    if ((DescriptionLanguageOf(Name, ".txt", Tag) || DescriptionLanguageOf(Name, ".ini", Tag)) &&
        !Tag.empty() && IsFile(JoinPath(MediumFolder, Name)))
      Tags.push_back(Tag);
  }
  // Sorting and then removing duplicates collapses install.de.txt and install.de.ini into one
  // "de".
  std::sort(Tags.begin(), Tags.end());
  Tags.erase(std::unique(Tags.begin(), Tags.end()), Tags.end());
  return Tags;
}

std::string ChooseDescriptionLanguage(const std::vector<std::string>& Languages,
                                      const std::string& Language) {
  // The default stored name is listed first, followed by one stored name per language.
  // ChooseDescriptionFile picks one of them for Language, and the tag is read back from the chosen
  // name. Tag stays "" when no tag is parsed from it.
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
  const std::string Readable =
      IsGiven ? ReadableFile : JoinToFolder(MediumFolder, ReadableDescriptionNameOf(LanguageTag));
  std::vector<uint8_t> Bytes;
  // The readable file is used whenever it exists. If reading it fails, ReadResult becomes
  // ecOpenFail and StoredBytes stays empty; there is no fall back to the stored file.
  if (IsFile(Readable)) {
    ReadablePath = Readable;
    if (ReadWholeFile(ReadablePath, Bytes) == ecOk)
      TakeReadable(std::string(Bytes.begin(), Bytes.end()));
    else
      ReadResult = ecOpenFail;
  } else {
    TakeStored();
  }
}

TMediumDescription::TMediumDescription(const std::string& MediumFolder,
                                       const TReadableInMemory& Readable)
    : LanguageTag(Readable.Language),
      IsGiven(true),
      StoredPath(LanguageTag.empty()
                     ? DescriptionFileIn(MediumFolder)
                     : JoinToFolder(MediumFolder, StoredDescriptionNameOf(LanguageTag))) {
  ReadablePath = Readable.Name;
  TakeReadable(Readable.Text);
}

const std::string& TMediumDescription::Name() const {
  // Cached in the mutable FoundName. An empty result from StoredNameOf is looked up again on the
  // next call.
  if (FoundName.empty()) FoundName = StoredNameOf(Path());
  return FoundName;
}

int32_t TMediumDescription::Load(TMainFormInfo& Info) const {
  if (ReadResult != ecOk) return ReadResult;
  return Info.LoadStored(StoredBytes, LanguageTag);
}

TDescriptionSource TMediumDescription::Source() const {
  return {"", StoredBytes, LanguageTag};
}

// The text is packed in memory, and loaded from there as the launcher loads install.ini;
// the author's folder is left as it is.
void TMediumDescription::TakeReadable(const std::string& Text) {
  TextRead = true;
  ReadableText = Text;
  // The pack problem is judged on the plain bytes, so it is computed before scrambling turns them
  // into stored form in place.
  StoredBytes.assign(Text.begin(), Text.end());
  Unpackable = ReadableProblem(StoredBytes);
  ScrambleBuffer(StoredBytes.data(), StoredBytes.size(), sdScramble);
}

void TMediumDescription::TakeStored() {
  ReadResult = ReadStoredFile(StoredPath, StoredBytes);
  // A file that reads but is not in stored form leaves TextRead false, so HasText is false, yet
  // Load still hands its bytes to the loader.
  if (ReadResult != ecOk || !IsStoredForm(StoredBytes)) return;
  std::vector<uint8_t> Contents = StoredBytes;
  ScrambleBuffer(Contents.data(), Contents.size(), sdUnscramble);
  ReadableText.assign(Contents.begin(), Contents.end());
  TextRead = true;
}

bool TMediumDescription::HasStored() const {
  return IsFile(StoredPath);
}

std::string TMediumDescription::StoredNote() const {
  // Only a readable file found in the folder gets a note; a text named or handed over by the
  // caller gets none.
  if (!IsReadable() || IsGiven) return "";
  const std::string Stored = StoredNameOf(StoredPath);
  const std::string Readable = Name();
  std::vector<uint8_t> Contents;
  if (!HasStored() || ReadWholeFile(StoredPath, Contents) != ecOk)
    return "there is no " + Stored + " beside " + Readable + ": the launcher reads only " + Stored +
           "; 'menutool pack " + Readable + " " + Stored + "' or 'menutool medium' makes it";
  // Identical bytes mean the stored file is exactly what the text packs into.
  if (!TextRead || Contents == StoredBytes) return "";
  return Stored + " is not what " + Readable + " packs into (it is stale or edited): the " +
         "launcher reads " + Stored + "; pack it again with 'menutool pack " + Readable + " " +
         Stored + "'";
}
