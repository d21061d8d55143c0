#include "UDesignSession.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "DrivePath.h"
#include "FileSystem.h"
#include "UDescriptionRules.h"
#include "UErrorCode.h"
#include "UFileBeside.h"
#include "ULayoutDifferences.h"
#include "UPacking.h"
#include "UStyleFields.h"
#include "UToolOutput.h"
#include "UUtilities.h"

namespace {

// A new menu's text: what each field means, for the author who opens it in an editor.
const char* const NewMenuText =
    "; The menu of this medium. menutool design writes this readable text and install.ini,\r\n"
    "; its stored form, which is the one the launcher reads ('menutool pack install.txt\r\n"
    "; install.ini' makes it after an edit by hand).\r\n"
    ";\r\n"
    "; Caption: the window's title. BackGroundPic: the picture, stretched to 535 x 336.\r\n"
    "; ButtonCount: how many of the keys Button1, Button2, ... are read.\r\n"
    "; Entry fields: kind, top, left, width, height, caption, then the paths the kind needs.\r\n"
    ";   kind 0 closes the menu; 1 runs the Windows 95/98 or the NT program;\r\n"
    ";   2 runs a program; 3 opens a document. The caption @@@ makes an invisible click\r\n"
    ";   area over the picture instead of a push button.\r\n"
    "; Paths are taken from the root of the medium; backslashes separate folders.\r\n"
    "\r\n"
    "[MainForm]\r\n";

bool IsFile(const std::string& Path) {
  return KindOf(Path) == TPathKind::File;
}

bool ReadFile(const std::string& Path, std::string& Bytes) {
  std::vector<uint8_t> Contents;
  if (ReadWholeFile(Path, Contents) != ecOk) return false;
  Bytes.assign(Contents.begin(), Contents.end());
  return true;
}

std::string Packed(const std::string& Text) {
  std::string Bytes = Text;
  ScrambleBuffer(reinterpret_cast<uint8_t*>(Bytes.data()), Bytes.size(), sdScramble);
  return Bytes;
}

std::string Unpacked(std::vector<uint8_t> Contents) {
  ScrambleBuffer(Contents.data(), Contents.size(), sdUnscramble);
  return std::string(Contents.begin(), Contents.end());
}

// Why the menu text read from Name, of the language Tag, cannot be opened in the
// designer, or "". Menu gets its texts as the launcher shows them, in UTF-8.
std::string LoadProblem(const std::string& Name, const std::string& Tag,
                        const TDescriptionText& Text, TDescriptionMenu& Menu) {
  const int32_t Result = Text.GetDecodedMenu(Text.Encoding(Tag), Menu);
  if (Result == ecOk) return "";
  std::string Problem = Name + " does not load: " + CodeText(Result);
  if (NamesEntryField(Result))
    Problem += std::string(", the ") + EntryFieldName(Result) + " of the entry after the " +
               std::to_string(Menu.Entries.size()) + " loaded";
  return Problem + "; correct it in a text editor ('menutool lint' says more)";
}

// Document written into Saved, the text it was read from, and read back: its entries
// numbered as a save would number them.
TDescriptionMenu WrittenMenu(TDescriptionText Saved, const TDescriptionMenu& Document) {
  std::string Problem;
  Saved.SetDecodedMenu(Document, Saved.Encoding(), Problem);
  TDescriptionText Written;
  Written.Read(Saved.Bytes());
  TDescriptionMenu Menu;
  Written.GetMenu(Menu);
  return Menu;
}

// The names that Path's separators part, empty ones left out.
std::vector<std::string> PathParts(const std::string& Path) {
  std::vector<std::string> Parts(1);
  for (char Character : Path) {
    if (!IsPathSeparator(Character))
      Parts.back() += Character;
    else if (!Parts.back().empty())
      Parts.emplace_back();
  }
  if (Parts.back().empty()) Parts.pop_back();
  return Parts;
}

std::string ReadablePathIn(const std::string& Folder, const std::string& Tag) {
  return JoinToFolder(Folder, ReadableDescriptionNameOf(Tag));
}

std::string StoredPathIn(const std::string& Folder, const std::string& Tag) {
  return Tag.empty() ? DescriptionFileIn(Folder)
                     : JoinToFolder(Folder, StoredDescriptionNameOf(Tag));
}

// The names of a description's path ("\pics\back.jpg"), which either slash parts.
std::vector<std::string> DescriptionPathNames(const std::string& Path) {
  std::vector<std::string> Names(1);
  for (char Character : Path) {
    if (Character != '\\' && Character != '/')
      Names.back() += Character;
    else if (!Names.back().empty())
      Names.emplace_back();
  }
  if (Names.back().empty()) Names.pop_back();
  return Names;
}

// Copies the file Source to Parts, a path of names under Folder, making the folders on
// the way; nothing is ever replaced, and no name may climb out of Folder.
bool CopyInto(const std::string& Folder, const std::vector<std::string>& Parts,
              const std::string& Source, std::string& Problem) {
  std::string Path = Folder;
  for (std::size_t Index = 0; Index < Parts.size(); ++Index) {
    if (Parts[Index] == "." || Parts[Index] == "..") {
      Problem = "its path leaves the medium's folder";
      return false;
    }
    Path = JoinPath(Path, Parts[Index]);
    if (Index + 1 < Parts.size() && KindOf(Path) == TPathKind::Missing &&
        !MakeFolder(Path, Problem))
      return false;
  }
  return CopyFileTo(Source, Path, Problem);
}

// Reads the description of the language Tag in Folder as text: install.txt, else
// install.ini unpacked, else the new menu's. Name is the file's name as found, for
// problems.
bool ReadDescription(const std::string& Folder, const std::string& Tag, std::string& Name,
                     std::string& Text, std::string& Problem) {
  const std::string Readable = ReadablePathIn(Folder, Tag);
  const std::string Stored = StoredPathIn(Folder, Tag);
  std::vector<uint8_t> Contents;
  if (IsFile(Readable)) {
    Name = StoredNameOf(Readable);
    if (ReadWholeFile(Readable, Contents) != ecOk) Problem = "cannot read " + Quoted(Readable);
    // An empty install.txt is a menu yet to be made.
    else if (!Contents.empty() && !ReadableProblem(Contents).empty())
      Problem = Quoted(Readable) + " " + ReadableProblem(Contents);
    else
      Text.assign(Contents.begin(), Contents.end());
  } else if (KindOf(Stored) != TPathKind::Missing) {
    Name = StoredNameOf(Stored);
    if (ReadWholeFile(Stored, Contents) != ecOk)
      Problem = "cannot read " + Quoted(Stored);
    else if (!StoredProblem(Contents).empty())
      Problem = Quoted(Stored) + " " + StoredProblem(Contents);
    else
      Text = Unpacked(std::move(Contents));
  } else {
    Name = ReadableDescriptionNameOf(Tag);
  }
  if (Text.empty()) Text = NewMenuText;
  return Problem.empty();
}

// The description files in Folder of the languages that are not among Tags, as the
// folder names them ("install.fr.ini").
std::vector<std::string> LanguageFilesOutside(const std::string& Folder,
                                              const std::vector<std::string>& Tags) {
  std::vector<std::string> Names;
  for (const std::string& Tag : DescriptionLanguagesIn(Folder)) {
    if (std::find(Tags.begin(), Tags.end(), Tag) != Tags.end()) continue;
    for (const std::string& Path : {ReadablePathIn(Folder, Tag), StoredPathIn(Folder, Tag)})
      if (KindOf(Path) != TPathKind::Missing) Names.push_back(StoredNameOf(Path));
  }
  return Names;
}

}  // namespace

std::string TDesignSession::ReadablePath() const {
  return ReadablePathIn(MediumFolder, Chosen.Tag);
}

std::string TDesignSession::StoredDescriptionPath() const {
  return StoredPathIn(MediumFolder, Chosen.Tag);
}

// Reads the description of Chosen's language in MediumFolder into Chosen.
bool TDesignSession::ReadChosen(std::string& Problem) {
  std::string Name, Bytes;
  if (!ReadDescription(MediumFolder, Chosen.Tag, Name, Bytes, Problem)) return false;
  TDescriptionText Text;
  Text.Read(Bytes);
  TDescriptionMenu Menu;
  Problem = LoadProblem(Name, Chosen.Tag, Text, Menu);
  if (!Problem.empty()) return false;
  Chosen.SavedText = Text;
  Chosen.Edit = TDesignModel(Menu);
  Chosen.OnDisk = ReadDiskState();
  Chosen.Unwritten = false;
  return true;
}

bool TDesignSession::Open(const std::string& Folder, std::string& Problem) {
  if (KindOf(Folder) != TPathKind::Folder) {
    Problem = Quoted(Folder) + " is not a folder";
    return false;
  }
  std::vector<std::string> Names;
  std::string Unreadable;
  if (!ListFolder(Folder, Names, Unreadable)) {
    Problem = "cannot read the folder " + Quoted(Folder);
    return false;
  }
  std::string KeptFolder = std::move(MediumFolder);
  TLanguageEdit Kept = std::move(Chosen);
  MediumFolder = Folder;
  Chosen = TLanguageEdit();
  if (!ReadChosen(Problem)) {
    MediumFolder = std::move(KeptFolder);
    Chosen = std::move(Kept);
    return false;
  }
  Others.clear();
  return true;
}

std::string TDesignSession::Title() const {
  const std::string Language = Chosen.Tag.empty() ? "" : " [" + Chosen.Tag + "]";
  return (IsModified() ? "*" : "") + MediumFolder + Language + " - menu designer";
}

bool TDesignSession::IsModified() const {
  if (Chosen.Edit.IsModified() || Chosen.Unwritten) return true;
  for (const auto& [Tag, Language] : Others)
    if (Language.Edit.IsModified() || Language.Unwritten) return true;
  return false;
}

std::vector<std::string> TDesignSession::Languages() const {
  std::vector<std::string> Tags = DescriptionLanguagesIn(MediumFolder);
  for (const std::string& Opened : {Chosen.Tag})
    if (!Opened.empty()) Tags.push_back(Opened);
  for (const auto& [Tag, Language] : Others)
    if (!Tag.empty()) Tags.push_back(Tag);
  std::sort(Tags.begin(), Tags.end());
  Tags.erase(std::unique(Tags.begin(), Tags.end()), Tags.end());
  Tags.insert(Tags.begin(), "");
  return Tags;
}

// Makes the opened language Tag the chosen one, the chosen one kept among the others.
// The model's object stays where it is: its contents are swapped.
void TDesignSession::SwitchTo(const std::string& Tag) {
  if (Tag == Chosen.Tag) return;
  TLanguageEdit& Next = Others[Tag];
  std::swap(Chosen, Next);
  Others[Next.Tag] = std::move(Next);
  Others.erase(Tag);
}

bool TDesignSession::ChooseLanguage(const std::string& Tag, std::string& Problem) {
  if (Tag == Chosen.Tag) return true;
  if (Others.count(Tag)) {
    SwitchTo(Tag);
    return true;
  }
  const std::string Kept = Chosen.Tag;
  Others[Kept] = std::move(Chosen);
  Chosen = TLanguageEdit();
  Chosen.Tag = Tag;
  if (ReadChosen(Problem)) return true;
  Chosen = std::move(Others[Kept]);
  Others.erase(Kept);
  return false;
}

bool TDesignSession::AddLanguage(const std::string& Typed, std::string& Problem) {
  std::string Tag;
  if (!DescriptionLanguageOf(ReadableDescriptionNameOf(Typed), ".txt", Tag) || Tag.empty()) {
    Problem = Quoted(Typed) + " is not a language tag: write a language (de) or a language " +
              "and its region (pt-br)";
    return false;
  }
  const std::vector<std::string> Tags = Languages();
  if (std::find(Tags.begin(), Tags.end(), Tag) != Tags.end()) {
    Problem = "the menu has the language " + Tag + " already";
    return false;
  }
  SwitchTo("");
  TLanguageEdit Copy;
  Copy.Tag = Tag;
  Copy.SavedText = Chosen.SavedText;
  Copy.Edit = TDesignModel(Chosen.Edit.Document());
  Copy.Unwritten = true;
  Others[Tag] = std::move(Copy);
  SwitchTo(Tag);
  return true;
}

bool TDesignSession::WrittenText(TDescriptionText& Text, std::string& Problem) const {
  return WriteMenu(Chosen.Edit.Document(), Text, Problem);
}

// The view's check of an edit, the findings and the menu drawn each write the same
// document in turn, which takes long on a menu of hundreds of entries: the last
// answer is given again while the document and the text it goes into stay the same.
bool TDesignSession::WriteMenu(const TDescriptionMenu& Menu, TDescriptionText& Text,
                               std::string& Problem) const {
  std::string Saved = Chosen.SavedText.Bytes();
  if (!LastWritten.Made || LastWritten.Tag != Chosen.Tag || LastWritten.Saved != Saved ||
      !SameMenu(LastWritten.Menu, Menu)) {
    TDescriptionText Written = Chosen.SavedText;
    std::string Why;
    // SetDecodedMenu leaves the text as it was when it refuses.
    const bool Writes = Written.SetDecodedMenu(Menu, Chosen.SavedText.Encoding(Chosen.Tag), Why);
    LastWritten = {true, Chosen.Tag, std::move(Saved), Menu, Writes, std::move(Written), Why};
  }
  Text = LastWritten.Text;
  Problem = LastWritten.Problem;
  return LastWritten.Writes;
}

bool TDesignSession::Apply(std::string& Problem) const {
  return Writable(Chosen.Edit.Document(), Problem);
}

bool TDesignSession::Writable(const TDescriptionMenu& Menu, std::string& Problem) const {
  TDescriptionText Text;
  return WriteMenu(Menu, Text, Problem);
}

// Edit is tried first on a copy of the document with the same entries selected, so that
// a refused edit leaves no trace in the model's history (nor takes its redo away).
template <typename TEdit>
TEditOutcome TDesignSession::Checked(const TEdit& Edit) {
  TDesignModel Trial(Model().Document());
  for (std::size_t Index : Model().Selection().Items()) Trial.Select(Index, true);
  TEditOutcome Outcome;
  if (!Edit(Trial) || !Writable(Trial.Document(), Outcome.Refusal)) return Outcome;
  Outcome.Made = Edit(Model());
  return Outcome;
}

TEditOutcome TDesignSession::SetMenuCaption(const std::string& Caption) {
  return Checked([&](TDesignModel& Edited) { return Edited.SetMenuCaption(Caption); });
}

TEditOutcome TDesignSession::SetBackGroundPic(const std::string& Path) {
  return Checked([&](TDesignModel& Edited) { return Edited.SetBackGroundPic(Path); });
}

TEditOutcome TDesignSession::SetText(TEntryProperty Property, const std::string& Value) {
  return Checked([&](TDesignModel& Edited) { return Edited.SetText(Property, Value); });
}

TEditOutcome TDesignSession::SetStyle(TStyleKey Kind, const std::string& Value) {
  if (std::string Problem = StyleValueProblem(Kind, Value); !Problem.empty())
    return {false, std::move(Problem)};
  return Checked([&](TDesignModel& Edited) { return Edited.SetStyle(Kind, Value); });
}

std::string TDesignSession::TextBytes() const {
  TDescriptionText Text;
  std::string Problem;
  // A document that cannot be written leaves the text as last saved.
  WrittenText(Text, Problem);
  return Text.Bytes();
}

std::vector<uint8_t> TDesignSession::StoredBytes() const {
  const std::string Text = TextBytes();
  std::vector<uint8_t> Bytes(Text.begin(), Text.end());
  if (!ReadableProblem(Bytes).empty()) return {};
  ScrambleBuffer(Bytes.data(), Bytes.size(), sdScramble);
  return Bytes;
}

// The entries of lint's findings are counted as the loader counts them, which are the
// document's entries in their order: the text lint reads is the document written.
std::vector<TLintFinding> TDesignSession::Findings() {
  const std::string Text = TextBytes();
  const std::string Name = ReadableDescriptionNameOf(Chosen.Tag);
  std::vector<TLintFinding> Found;
  std::string Problem;
  if (!Apply(Problem)) Found.push_back({Name, 0, "", true, Problem, std::nullopt});
  for (TLintFinding& Finding : LintMedium(MediumFolder, TReadableInMemory{Name, Text, Chosen.Tag}))
    Found.push_back(std::move(Finding));
  TDescriptionText Written;
  Written.Read(Text);
  for (TLintFinding& Finding : LayoutFindings(Written)) Found.push_back(std::move(Finding));
  return Found;
}

// Where the chosen language's menu, Written, is laid out otherwise than the default
// description as it stands.
std::vector<TLintFinding> TDesignSession::LayoutFindings(const TDescriptionText& Written) const {
  const auto Default = Others.find("");
  if (Chosen.Tag.empty() || Default == Others.end()) return {};
  const TDescriptionMenu DefaultMenu =
      WrittenMenu(Default->second.SavedText, Default->second.Edit.Document());
  TDescriptionMenu Numbered;
  Written.GetMenu(Numbered);
  std::vector<TLintFinding> Findings;
  for (const TLayoutDifference& Difference :
       LayoutDifferences(DefaultMenu.Entries, Numbered.Entries, ReadableDescriptionName)) {
    const std::string LineKey = Difference.Key.empty() ? ButtonCountKey : Difference.Key;
    Findings.push_back({ReadableDescriptionNameOf(Chosen.Tag), Written.LineOf(LineKey),
                        Difference.Key, false, Difference.Text, Difference.Entry});
  }
  return Findings;
}

std::string TDesignSession::PicturePath() const {
  const std::string& Picture = Chosen.Edit.Document().BackGroundPic;
  return Picture.empty() ? "" : JoinToFolder(MediumFolder, Picture);
}

TDesignSession::TDiskState TDesignSession::ReadDiskState() const {
  TDiskState State;
  State.HasReadable = ReadFile(ReadablePath(), State.Readable);
  State.HasStored = ReadFile(StoredDescriptionPath(), State.Stored);
  return State;
}

bool TDesignSession::ChangedOnDisk() const {
  return !(ReadDiskState() == Chosen.OnDisk);
}

bool TDesignSession::Save(std::string& Problem) {
  const std::string Kept = Chosen.Tag;
  for (const std::string& Tag : TagsToSave(false)) {
    SwitchTo(Tag);
    TDescriptionText Text;
    if (!WriteChosen(MediumFolder, Text, Problem)) {
      SwitchTo(Kept);
      return false;
    }
    MarkChosenSaved(Text);
  }
  SwitchTo(Kept);
  return true;
}

// The chosen language first, then the others with unsaved changes, or Every one.
std::vector<std::string> TDesignSession::TagsToSave(bool Every) const {
  std::vector<std::string> Tags = {Chosen.Tag};
  for (const auto& [Tag, Language] : Others)
    if (Every || Language.Edit.IsModified() || Language.Unwritten) Tags.push_back(Tag);
  return Tags;
}

bool TDesignSession::WriteChosen(const std::string& Folder, TDescriptionText& Text,
                                 std::string& Problem) const {
  if (!WrittenText(Text, Problem)) return false;
  const std::string Bytes = Text.Bytes();
  const std::string NotPackable = ReadableProblem(std::vector<uint8_t>(Bytes.begin(), Bytes.end()));
  if (!NotPackable.empty()) {
    Problem = "the text " + NotPackable;
    return false;
  }
  const std::string Destinations[] = {ReadablePathIn(Folder, Chosen.Tag),
                                      StoredPathIn(Folder, Chosen.Tag)};
  const std::string Contents[] = {Bytes, Packed(Bytes)};
  for (const std::string& Destination : Destinations) {
    if (KindOf(Destination) != TPathKind::Missing && !IsFile(Destination)) {
      Problem = "cannot write " + Quoted(Destination) + ": it is not a file";
      return false;
    }
  }
  // Both are made in full beside their places before either replaces what is there.
  std::string Temporary[2];
  for (int Index = 0; Index < 2; ++Index) {
    Temporary[Index] = WriteFileBeside(Destinations[Index], Contents[Index],
                                       ModeForReplacing(Destinations[Index]), Problem);
    if (Temporary[Index].empty()) {
      Problem = "cannot write " + Quoted(Destinations[Index]) + ": " + Problem;
      if (Index == 1) RemoveFile(Temporary[0]);
      return false;
    }
  }
  for (int Index = 0; Index < 2; ++Index) {
    if (!MoveOver(Temporary[Index], Destinations[Index], Problem)) {
      Problem = "cannot write " + Quoted(Destinations[Index]) + ": " + Problem;
      if (Index == 0) RemoveFile(Temporary[1]);
      return false;
    }
  }
  return true;
}

void TDesignSession::MarkChosenSaved(const TDescriptionText& Text) {
  Chosen.SavedText = Text;
  Chosen.Edit.MarkSaved();
  Chosen.Unwritten = false;
  Chosen.OnDisk = ReadDiskState();
}

// Every language is written into Folder before the session moves there, so that a
// failure part-way leaves the session as it was: in its own folder, its changes
// unsaved. The files written before the failure stay (they may have replaced the
// author's, asked first), and Problem names them.
bool TDesignSession::SaveAs(const std::string& Folder, std::string& Problem) {
  if (KindOf(Folder) != TPathKind::Folder) {
    Problem = Quoted(Folder) + " is not a folder";
    return false;
  }
  // Every language comes along: those not yet opened are opened first.
  const std::string Kept = Chosen.Tag;
  const std::vector<std::string> Tags = Languages();
  for (const std::string& Tag : Tags)
    if (!ChooseLanguage(Tag, Problem)) {
      std::string Ignored;
      ChooseLanguage(Kept, Ignored);
      return false;
    }
  SwitchTo(Kept);
  const std::vector<std::string> Theirs = LanguageFilesOutside(Folder, Tags);
  std::map<std::string, TDescriptionText> Written;
  std::vector<std::string> WrittenNames;
  for (const std::string& Tag : TagsToSave(true)) {
    SwitchTo(Tag);
    if (!WriteChosen(Folder, Written[Tag], Problem)) {
      SwitchTo(Kept);
      if (!WrittenNames.empty())
        Problem += "; written in " + Quoted(Folder) + " before it: " + CommaList(WrittenNames);
      Problem += ". The menu stays in " + Quoted(MediumFolder) + ", its changes unsaved";
      return false;
    }
    WrittenNames.push_back(ReadableDescriptionNameOf(Tag));
    WrittenNames.push_back(StoredDescriptionNameOf(Tag));
  }
  const std::string KeptFolder = MediumFolder;
  MediumFolder = Folder;
  for (const auto& [Tag, Text] : Written) {
    SwitchTo(Tag);
    MarkChosenSaved(Text);
  }
  SwitchTo(Kept);
  LeftBeside = Theirs;
  CopyPictures(KeptFolder);
  return true;
}

// The pictures of every language that the new folder lacks come from the one left,
// each to the same path; nothing there is replaced. Programs and documents stay: a
// program's folder may hold what it needs beside it, which no description names.
void TDesignSession::CopyPictures(const std::string& From) {
  std::set<std::string> Pictures = {Chosen.Edit.Document().BackGroundPic};
  for (const auto& [Tag, Language] : Others)
    Pictures.insert(Language.Edit.Document().BackGroundPic);
  Copied.clear();
  NotCopied.clear();
  for (const std::string& Picture : Pictures) {
    const std::string Source = JoinToFolder(From, Picture);
    if (Picture.empty() || KindOf(JoinToFolder(MediumFolder, Picture)) != TPathKind::Missing ||
        !IsFile(Source))
      continue;
    std::string Problem;
    if (CopyInto(MediumFolder, DescriptionPathNames(Picture), Source, Problem))
      Copied.push_back(Picture);
    else
      NotCopied.push_back(Picture + ": " + Problem);
  }
}

bool TDesignSession::HoldsDescription(const std::string& Folder) {
  return IsFile(JoinToFolder(Folder, ReadableDescriptionName)) ||
         KindOf(DescriptionFileIn(Folder)) != TPathKind::Missing;
}

bool TDesignSession::DescriptionPath(const std::string& ChosenFile, std::string& Path,
                                     std::string& Problem) const {
  std::string Root, Chosen;
  if (!CanonicalPath(MediumFolder, Root) || !CanonicalPath(ChosenFile, Chosen)) {
    Problem = "cannot find " + Quoted(ChosenFile);
    return false;
  }
  const bool Inside = Chosen.size() > Root.size() && Chosen.compare(0, Root.size(), Root) == 0 &&
                      (IsPathSeparator(Root.back()) || IsPathSeparator(Chosen[Root.size()]));
  if (!Inside) {
    Problem = Quoted(ChosenFile) + " is not in the medium's folder " + Quoted(MediumFolder) +
              ": the launcher finds only files on the medium; copy it there first";
    return false;
  }
  std::string Written;
  for (const std::string& Component : PathParts(Chosen.substr(Root.size()))) {
    if (Component.find('\\') != std::string::npos) {
      Problem = Quoted(ChosenFile) + " has a backslash in a name, which the description " +
                "reads as a folder's end; rename it";
      return false;
    }
    Written += "\\" + Component;
  }
  Path = Written;
  return true;
}
