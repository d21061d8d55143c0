#include "UDesignSession.h"

#include <cstdint>

#include "DrivePath.h"
#include "FileSystem.h"
#include "UDescriptionRules.h"
#include "UErrorCode.h"
#include "UFileBeside.h"
#include "UPacking.h"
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

// Why the menu text read from Name cannot be opened in the designer, or "". Menu gets
// its texts as the launcher shows them, in UTF-8.
std::string LoadProblem(const std::string& Name, const TDescriptionText& Text,
                        TDescriptionMenu& Menu) {
  const int32_t Result = Text.GetDecodedMenu(Text.Encoding(), Menu);
  if (Result == ecOk) return "";
  std::string Problem = Name + " does not load: " + CodeText(Result);
  if (NamesEntryField(Result))
    Problem += std::string(", the ") + EntryFieldName(Result) + " of the entry after the " +
               std::to_string(Menu.Entries.size()) + " loaded";
  return Problem + "; correct it in a text editor ('menutool lint' says more)";
}

// The index of the entry of Menu that Key names, or -1.
int EntryIndexOf(const std::string& Key, const TDescriptionMenu& Menu) {
  bool NonCanonical = false;
  const int64_t Number = EntryKeyNumber(Key, NonCanonical);
  if (Number < 1 || NonCanonical) return -1;
  for (std::size_t Index = 0; Index < Menu.Entries.size(); ++Index)
    if (Menu.Entries[Index].Number == Number) return static_cast<int>(Index);
  return -1;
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

// Reads Folder's description as text: install.txt, else install.ini unpacked, else the
// new menu's. Name is the file's name as found, for problems.
bool ReadDescription(const std::string& Folder, std::string& Name, std::string& Text,
                     std::string& Problem) {
  const std::string Readable = JoinToFolder(Folder, ReadableDescriptionName);
  const std::string Stored = DescriptionFileIn(Folder);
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
    Name = ReadableDescriptionName;
  }
  if (Text.empty()) Text = NewMenuText;
  return Problem.empty();
}

}  // namespace

std::string TDesignSession::ReadablePath() const {
  return JoinToFolder(MediumFolder, ReadableDescriptionName);
}

std::string TDesignSession::StoredDescriptionPath() const {
  return DescriptionFileIn(MediumFolder);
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
  std::string Name, Bytes;
  if (!ReadDescription(Folder, Name, Bytes, Problem)) return false;
  TDescriptionText Text;
  Text.Read(Bytes);
  TDescriptionMenu Menu;
  Problem = LoadProblem(Name, Text, Menu);
  if (!Problem.empty()) return false;
  MediumFolder = Folder;
  SavedText = Text;
  Edit = TDesignModel(Menu);
  OnDisk = ReadDiskState();
  return true;
}

std::string TDesignSession::Title() const {
  return (Edit.IsModified() ? "*" : "") + MediumFolder + " - menu designer";
}

bool TDesignSession::WrittenText(TDescriptionText& Text, std::string& Problem) const {
  Text = SavedText;
  return Text.SetDecodedMenu(Edit.Document(), SavedText.Encoding(), Problem);
}

bool TDesignSession::Apply(std::string& Problem) const {
  return Writable(Edit.Document(), Problem);
}

bool TDesignSession::Writable(const TDescriptionMenu& Menu, std::string& Problem) const {
  TDescriptionText Text = SavedText;
  return Text.SetDecodedMenu(Menu, SavedText.Encoding(), Problem);
}

std::string TDesignSession::TextBytes() const {
  TDescriptionText Text;
  std::string Problem;
  // SetDecodedMenu leaves the text as it was when it refuses: the last document written.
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

std::vector<TDesignFinding> TDesignSession::Findings() {
  const std::string Text = TextBytes();
  std::vector<TDesignFinding> Found;
  std::string Problem;
  if (!Apply(Problem)) Found.push_back({{ReadableDescriptionName, 0, "", true, Problem}, -1});
  const std::vector<TLintFinding> Findings =
      LintMedium(MediumFolder, TReadableInMemory{ReadableDescriptionName, Text});
  TDescriptionText Written;
  Written.Read(Text);
  TDescriptionMenu Numbered;
  Written.GetMenu(Numbered);
  for (const TLintFinding& Finding : Findings)
    Found.push_back({Finding, EntryIndexOf(Finding.Key, Numbered)});
  return Found;
}

std::string TDesignSession::PicturePath() const {
  const std::string& Picture = Edit.Document().BackGroundPic;
  return Picture.empty() ? "" : JoinToFolder(MediumFolder, Picture);
}

TDesignSession::TDiskState TDesignSession::ReadDiskState() const {
  TDiskState State;
  State.HasReadable = ReadFile(ReadablePath(), State.Readable);
  State.HasStored = ReadFile(StoredDescriptionPath(), State.Stored);
  return State;
}

bool TDesignSession::ChangedOnDisk() const {
  return !(ReadDiskState() == OnDisk);
}

bool TDesignSession::Save(std::string& Problem) {
  TDescriptionText Text;
  if (!WrittenText(Text, Problem)) return false;
  const std::string Bytes = Text.Bytes();
  const std::string NotPackable = ReadableProblem(std::vector<uint8_t>(Bytes.begin(), Bytes.end()));
  if (!NotPackable.empty()) {
    Problem = "the text " + NotPackable;
    return false;
  }
  const std::string Destinations[] = {ReadablePath(), StoredDescriptionPath()};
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
  SavedText = Text;
  Edit.MarkSaved();
  OnDisk = ReadDiskState();
  return true;
}

bool TDesignSession::SaveAs(const std::string& Folder, std::string& Problem) {
  if (KindOf(Folder) != TPathKind::Folder) {
    Problem = Quoted(Folder) + " is not a folder";
    return false;
  }
  const std::string KeptFolder = MediumFolder;
  const TDiskState KeptDisk = OnDisk;
  MediumFolder = Folder;
  if (Save(Problem)) return true;
  MediumFolder = KeptFolder;
  OnDisk = KeptDisk;
  return false;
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
