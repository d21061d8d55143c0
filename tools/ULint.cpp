#include "ULint.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "DrivePath.h"
#include "IniFile.h"
#include "Picture.h"
#include "UDescriptionReport.h"
#include "UErrorCode.h"
#include "UMainFormInfo.h"
#include "UToolOutput.h"
#include "UUtilities.h"

namespace {

const char* const DescriptionName = "install.ini";
const char* const MainSection = "MainForm";
const char* const EntryKeyPrefix = "Button";

// The menu window's client area, which the picture fills and the controls lie on.
constexpr int64_t ClientWidth = 535;
constexpr int64_t ClientHeight = 336;

// Program extensions that the Windows shell starts as programs.
const char* const WindowsProgramExtensions[] = {"exe", "com", "bat", "cmd", "pif", "scr", "msi"};

// What the checks look at: the medium, the description as the launcher loads it, and
// its readable text as an INI file, for what the loader passes over.
struct TLintContext {
  std::string Medium;
  std::string DescriptionPath;
  int32_t LoadResult = ecOk;
  TMainFormInfo Info;
  bool HasText = false;  // the readable text could be had, even when the load failed
  std::string Text;
  TIniFile Ini;
  int32_t ButtonCount = 0;
  // The key number of each loaded entry, in the order of Info.Entries, and after a
  // failed load of an entry, that entry's number last.
  std::vector<int32_t> EntryNumbers;
  std::vector<TLintFinding> Findings;

  void Error(const std::string& Where, const std::string& Text) {
    Findings.push_back({Where, true, Text});
  }
  void Warning(const std::string& Where, const std::string& Text) {
    Findings.push_back({Where, false, Text});
  }
};

using TCheck = void (*)(TLintContext&);

std::string KeyWhere(const std::string& Key) {
  return std::string(DescriptionName) + ": " + Key;
}

// The key of the entry at Index of the loaded list, as "Button" + its number.
std::string EntryKey(const TLintContext& Context, std::size_t Index) {
  if (Index < Context.EntryNumbers.size())
    return EntryKeyPrefix + std::to_string(Context.EntryNumbers[Index]);
  return "entry " + std::to_string(Index + 1);
}

std::string EntryWhere(const TLintContext& Context, std::size_t Index) {
  return KeyWhere(EntryKey(Context, Index));
}

bool IsClickArea(const TButtonInfo& Entry) {
  return Entry.Caption == ClickAreaCaption;
}

std::string Lower(std::string Text) {
  for (char& Character : Text)
    if (Character >= 'A' && Character <= 'Z') Character = static_cast<char>(Character - 'A' + 'a');
  return Text;
}

// The 1-based line of the text at Offset; CR LF, LF and CR each end a line.
std::size_t LineAt(const std::string& Text, std::size_t Offset) {
  std::size_t Line = 1;
  for (std::size_t Index = 0; Index < Offset && Index < Text.size(); ++Index) {
    if (Text[Index] == '\n' ||
        (Text[Index] == '\r' && (Index + 1 >= Text.size() || Text[Index + 1] != '\n')))
      ++Line;
  }
  return Line;
}

// The number n of an entry key "Button" + n as the loader asks for it (decimal, no
// sign, no leading zero), or 0 for another key. NonCanonical is set for a key that
// looks like an entry key but is never asked for, such as "Button01" or "Button0".
int64_t EntryKeyNumber(const std::string& Key, bool& NonCanonical) {
  NonCanonical = false;
  const std::string Prefix = Lower(EntryKeyPrefix);
  if (Key.size() <= Prefix.size() || Lower(Key.substr(0, Prefix.size())) != Prefix) return 0;
  std::string Digits = Key.substr(Prefix.size());
  if (!std::all_of(Digits.begin(), Digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  if (Digits[0] == '0' || Digits.size() > 10) {
    NonCanonical = true;
    return 0;
  }
  return std::stoll(Digits);
}

// --- Reading the medium ------------------------------------------------------------

struct TFileFacts {
  bool Exists = false;
  bool IsFolder = false;
  bool IsRegular = false;
  bool IsExecutable = false;
};

TFileFacts FactsOf(const std::string& Path) {
  TFileFacts Facts;
  struct stat Status;
  if (stat(Path.c_str(), &Status) != 0) return Facts;
  Facts.Exists = true;
  Facts.IsFolder = S_ISDIR(Status.st_mode);
  Facts.IsRegular = S_ISREG(Status.st_mode);
  Facts.IsExecutable = (Status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
  return Facts;
}

// Where the launcher, started from the medium's root, finds DescriptionPath: paths
// from the description are taken from the root whether or not they begin with a
// backslash, since the root is also the launcher's current folder.
std::string OnMedium(const TLintContext& Context, const std::string& DescriptionPath) {
  return JoinToFolder(Context.Medium, DescriptionPath);
}

std::string FirstBytes(const std::string& Path, std::size_t Count) {
  std::ifstream File(Path, std::ios::binary);
  std::string Bytes(Count, '\0');
  File.read(Bytes.data(), static_cast<std::streamsize>(Count));
  Bytes.resize(static_cast<std::size_t>(File.gcount()));
  return Bytes;
}

std::string ExtensionOf(const std::string& Path) {
  std::size_t Dot = Path.find_last_of("./\\");
  if (Dot == std::string::npos || Path[Dot] != '.') return "";
  return Lower(Path.substr(Dot + 1));
}

bool HasWindowsProgramExtension(const std::string& Path) {
  std::string Extension = ExtensionOf(Path);
  return std::any_of(std::begin(WindowsProgramExtensions), std::end(WindowsProgramExtensions),
                     [&](const char* Known) { return Extension == Known; });
}

// Linux starts a file that is executable and begins with "#!" or an ELF header. Only a
// regular file is read: a FIFO would wait for ever.
bool IsLinuxProgram(const std::string& Path, const TFileFacts& Facts) {
  if (!Facts.IsExecutable || !Facts.IsRegular) return false;
  std::string Head = FirstBytes(Path, 4);
  return Head.compare(0, 2, "#!") == 0 || Head ==
                                              "\x7f"
                                              "ELF";
}

// The description's readable text, unscrambled in memory as the loader does through
// its scratch file; empty when the file is not a stored description.
bool ReadReadableText(const std::string& Path, std::string& Text) {
  std::vector<uint8_t> Contents;
  if (ReadWholeFile(Path, Contents) != ecOk || !IsStoredForm(Contents)) return false;
  ScrambleBuffer(Contents.data(), Contents.size(), sdUnscramble);
  Text.assign(Contents.begin(), Contents.end());
  return true;
}

// The key numbers of the entries the loader reads, in its order: keys Button1 to
// ButtonN with a value.
std::vector<int32_t> ReadEntryNumbers(const TIniFile& Ini, int32_t Count) {
  std::vector<int32_t> Numbers;
  for (const std::string& Key : Ini.ReadSectionKeys(MainSection)) {
    bool NonCanonical = false;
    int64_t Number = EntryKeyNumber(Key, NonCanonical);
    if (Number >= 1 && Number <= Count && !Ini.ReadString(MainSection, Key).empty())
      Numbers.push_back(static_cast<int32_t>(Number));
  }
  std::sort(Numbers.begin(), Numbers.end());
  return Numbers;
}

void Load(TLintContext& Context) {
  Context.DescriptionPath = DescriptionFileIn(Context.Medium);
  Context.LoadResult = Context.Info.LoadInfo(Context.DescriptionPath);
  Context.HasText = ReadReadableText(Context.DescriptionPath, Context.Text);
  if (!Context.HasText) return;
  Context.Ini.Parse(Context.Text);
  if (!TryStrToInt(Context.Ini.ReadString(MainSection, "ButtonCount"), Context.ButtonCount))
    Context.ButtonCount = 0;
  Context.EntryNumbers = ReadEntryNumbers(Context.Ini, Context.ButtonCount);
}

// --- Geometry ------------------------------------------------------------------------

struct TRect {
  int64_t Left, Top, Right, Bottom;
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
};

TRect RectOf(const TButtonInfo& Entry) {
  return {Entry.Left, Entry.Top, int64_t{Entry.Left} + Entry.Width,
          int64_t{Entry.Top} + Entry.Height};
}

TRect Intersection(const TRect& First, const TRect& Second) {
  return {std::max(First.Left, Second.Left), std::max(First.Top, Second.Top),
          std::min(First.Right, Second.Right), std::min(First.Bottom, Second.Bottom)};
}

// Whether Rects together cover Area. Between two neighbouring horizontal edges the
// rects that span the band must cover its whole width, band by band.
bool IsCovered(const TRect& Area, const std::vector<TRect>& Rects) {
  std::vector<TRect> Parts;
  std::vector<int64_t> Edges = {Area.Top, Area.Bottom};
  for (const TRect& Rect : Rects) {
    TRect Part = Intersection(Rect, Area);
    if (Part.IsEmpty()) continue;
    Parts.push_back(Part);
    Edges.insert(Edges.end(), {Part.Top, Part.Bottom});
  }
  std::sort(Edges.begin(), Edges.end());
  std::sort(Parts.begin(), Parts.end(),
            [](const TRect& First, const TRect& Second) { return First.Left < Second.Left; });
  for (std::size_t Band = 0; Band + 1 < Edges.size(); ++Band) {
    if (Edges[Band] == Edges[Band + 1]) continue;
    int64_t CoveredTo = Area.Left;
    for (const TRect& Part : Parts) {
      bool SpansBand = Part.Top <= Edges[Band] && Edges[Band + 1] <= Part.Bottom;
      if (SpansBand && Part.Left <= CoveredTo) CoveredTo = std::max(CoveredTo, Part.Right);
    }
    if (CoveredTo < Area.Right) return false;
  }
  return true;
}

std::string SizeText(int64_t Width, int64_t Height) {
  return std::to_string(Width) + " x " + std::to_string(Height);
}

// "16:9"-like proportions with two decimals, "1.78:1".
std::string Proportions(int64_t Width, int64_t Height) {
  char Text[32];
  std::snprintf(Text, sizeof Text, "%.2f:1", static_cast<double>(Width) / Height);
  return Text;
}

// --- The checks --------------------------------------------------------------------

void CheckLoad(TLintContext& Context) {
  int32_t Result = Context.LoadResult;
  if (Result == ecOk) return;
  std::string Where = DescriptionName;
  std::string Text = "the launcher cannot load it (" + CodeText(Result) + ")";
  if (Result <= ecBadButtonType && Result >= ecBadButtonHeight &&
      Context.EntryNumbers.size() > Context.Info.Entries.size()) {
    Where = EntryWhere(Context, Context.Info.Entries.size());
    const char* Fields[] = {"action kind is not a number from 0 to 3", "top is not a number",
                            "left is not a number", "width is not a number",
                            "height is not a number"};
    Text += ": its " + std::string(Fields[ecBadButtonType - Result]);
  } else if (Result == ecOpenFail) {
    Text += ": there is no " + Quoted(Context.DescriptionPath) + " or it cannot be read";
  } else if (Result == ecLoadFail && !Context.HasText) {
    Text += ": it is empty or not in stored form (pack it with 'menutool pack')";
  }
  Context.Error(Where, Text + "; it shows \"Load system info. fail!\" and ends");
}

// Whether Path climbs above the root with "..": Windows stays at the drive's root
// there, while on Linux it leaves the medium.
bool ClimbsAboveRoot(const std::string& Path) {
  int Depth = 0;
  std::size_t Start = 0;
  while (Start <= Path.size()) {
    std::size_t End = std::min(Path.find_first_of("\\/", Start), Path.size());
    std::string Component = Path.substr(Start, End - Start);
    if (Component == "..")
      --Depth;
    else if (!Component.empty() && Component != ".")
      ++Depth;
    if (Depth < 0) return true;
    Start = End + 1;
  }
  return false;
}

// Reports Path, the What of the description at Where, when it climbs above the root.
bool StaysOnMedium(TLintContext& Context, const std::string& Where, const std::string& What,
                   const std::string& Path) {
  if (!ClimbsAboveRoot(Path)) return true;
  Context.Error(Where, What + " " + Quoted(Path) +
                           " climbs above the medium's root with '..': Windows would stay at "
                           "the root, Linux would leave the medium");
  return false;
}

void CheckBackgroundPicture(TLintContext& Context) {
  if (!StaysOnMedium(Context, DescriptionName, "background picture", Context.Info.BackGroundPic))
    return;
  const std::string Path = OnMedium(Context, Context.Info.BackGroundPic);
  TBitmap Picture;
  std::string Message;
  // Decoded as the launcher decodes it, so that it fails where the launcher fails.
  if (!LoadPicture(Path, ClientWidth, ClientHeight, Picture, Message)) {
    Context.Error(DescriptionName, "background picture " + Quoted(Context.Info.BackGroundPic) +
                                       ": " + Message +
                                       "; the menu would show no picture and no controls");
    return;
  }
  // A large JPEG comes out at a reduced scale; its own size shows when decoded whole.
  TBitmap Whole;
  if (LoadPicture(Path, 0, 0, Whole, Message)) Picture = std::move(Whole);
  if (Picture.Width == ClientWidth && Picture.Height == ClientHeight) return;
  std::string Text = "background picture " + Quoted(Context.Info.BackGroundPic) + " is " +
                     SizeText(Picture.Width, Picture.Height) + " and will be stretched to " +
                     SizeText(ClientWidth, ClientHeight);
  // Proportions that differ by more than one percent show as distortion.
  double Ratio = static_cast<double>(Picture.Width * ClientHeight) /
                 static_cast<double>(Picture.Height * ClientWidth);
  if (Ratio < 0.99 || Ratio > 1.01)
    Text += ", changing its proportions from " + Proportions(Picture.Width, Picture.Height) +
            " to " + Proportions(ClientWidth, ClientHeight);
  Context.Warning(DescriptionName, Text);
}

// Each path the entry's action kind uses, with what it stands for.
std::vector<std::pair<std::string, std::string>> TargetsOf(const TButtonInfo& Entry) {
  switch (Entry.ButtonType) {
    case btRunByPlatform:
      return {{"Windows 95/98 program", Entry.Target}, {"NT program", Entry.TargetNT}};
    case btRunProgram:
      return {{"program", Entry.Target}};
    case btOpenDocument:
      return {{"document", Entry.Target}};
    default:
      return {};
  }
}

void CheckTargets(TLintContext& Context) {
  for (std::size_t Index = 0; Index < Context.Info.Entries.size(); ++Index) {
    const TButtonInfo& Entry = *Context.Info.Entries[Index];
    for (const auto& [Role, Target] : TargetsOf(Entry)) {
      if (!StaysOnMedium(Context, EntryWhere(Context, Index), Role, Target)) continue;
      std::string Path = OnMedium(Context, Target);
      TFileFacts Facts = FactsOf(Path);
      if (Target.empty())
        Context.Error(EntryWhere(Context, Index), "the " + Role + " is missing from the entry");
      else if (!Facts.Exists)
        Context.Error(EntryWhere(Context, Index), Role + " " + Quoted(Target) +
                                                      " is not on the medium (looked for " +
                                                      Quoted(Path) + ")");
      else if (Facts.IsFolder && Entry.ButtonType != btOpenDocument)
        Context.Error(EntryWhere(Context, Index),
                      Role + " " + Quoted(Target) + " is a folder, not a program");
      else if (Entry.ButtonType != btOpenDocument && !HasWindowsProgramExtension(Path) &&
               !IsLinuxProgram(Path, Facts))
        Context.Warning(EntryWhere(Context, Index),
                        Role + " " + Quoted(Target) +
                            " is no program on either system: it has no Windows program "
                            "extension and is not an executable file with a #! line or ELF "
                            "header, so it would only be opened with the application for its "
                            "type (a document wants kind 3)");
    }
  }
}

void CheckPlacement(TLintContext& Context) {
  const TRect Client = {0, 0, ClientWidth, ClientHeight};
  for (std::size_t Index = 0; Index < Context.Info.Entries.size(); ++Index) {
    const TButtonInfo& Entry = *Context.Info.Entries[Index];
    TRect Rect = RectOf(Entry);
    const char* Kind = IsClickArea(Entry) ? "click area" : "push button";
    std::string Place = "at left " + std::to_string(Entry.Left) + ", top " +
                        std::to_string(Entry.Top) + ", " + SizeText(Entry.Width, Entry.Height);
    if (Rect.IsEmpty())
      Context.Warning(EntryWhere(Context, Index), std::string("the ") + Kind + " " + Place +
                                                      " has no area: it cannot be seen or clicked");
    else if (Intersection(Rect, Client).IsEmpty())
      Context.Error(EntryWhere(Context, Index),
                    std::string("the ") + Kind + " " + Place + " lies wholly outside the " +
                        SizeText(ClientWidth, ClientHeight) + " window");
    else if (Client.Left > Rect.Left || Client.Top > Rect.Top || Rect.Right > Client.Right ||
             Rect.Bottom > Client.Bottom)
      Context.Error(EntryWhere(Context, Index),
                    std::string("the ") + Kind + " " + Place + " lies partly outside the " +
                        SizeText(ClientWidth, ClientHeight) + " window");
  }
}

void CheckOverlaps(TLintContext& Context) {
  const auto& Entries = Context.Info.Entries;
  for (std::size_t Index = 0; Index < Entries.size(); ++Index) {
    if (IsClickArea(*Entries[Index])) continue;
    for (std::size_t Earlier = 0; Earlier < Index; ++Earlier) {
      if (IsClickArea(*Entries[Earlier])) continue;
      if (!Intersection(RectOf(*Entries[Index]), RectOf(*Entries[Earlier])).IsEmpty())
        Context.Warning(EntryWhere(Context, Index),
                        "the push button overlaps that of " + EntryKey(Context, Earlier));
    }
  }
}

void CheckCoveredClickAreas(TLintContext& Context) {
  const auto& Entries = Context.Info.Entries;
  std::vector<TRect> Buttons;
  for (const auto& Entry : Entries)
    if (!IsClickArea(*Entry)) Buttons.push_back(RectOf(*Entry));
  for (std::size_t Index = 0; Index < Entries.size(); ++Index) {
    TRect Area = RectOf(*Entries[Index]);
    if (IsClickArea(*Entries[Index]) && !Area.IsEmpty() && IsCovered(Area, Buttons))
      Context.Warning(EntryWhere(Context, Index),
                      "the click area lies wholly under push buttons: it can never be clicked");
  }
}

void CheckEntryKeys(TLintContext& Context) {
  int32_t Present = 0;
  for (const std::string& Key : Context.Ini.ReadSectionKeys(MainSection)) {
    bool NonCanonical = false;
    int64_t Number = EntryKeyNumber(Key, NonCanonical);
    std::string Where = KeyWhere(Key);
    if (NonCanonical)
      Context.Warning(Where, "the launcher never reads this key: entry keys are " +
                                 std::string(EntryKeyPrefix) + "1, " + EntryKeyPrefix +
                                 "2 and so on, without leading zeros");
    else if (Number > Context.ButtonCount)
      Context.Warning(Where, "lies past ButtonCount (" + std::to_string(Context.ButtonCount) +
                                 "): the launcher never reads it");
    else if (Number >= 1)
      ++Present;
  }
  if (Context.ButtonCount > Present)
    Context.Warning(DescriptionName, "ButtonCount is " + std::to_string(Context.ButtonCount) +
                                         " but only " + std::to_string(Present) + " of the keys " +
                                         EntryKeyPrefix + "1 to " + EntryKeyPrefix +
                                         std::to_string(Context.ButtonCount) + " are present");
}

void CheckRepeatedNames(TLintContext& Context) {
  for (const TIniFile::TRepeat& Repeat : Context.Ini.Repeats()) {
    std::string Line = "line " + std::to_string(LineAt(Context.Text, Repeat.Offset));
    if (Repeat.Key.empty())
      Context.Warning(DescriptionName, "section [" + Repeat.Section + "] is written again on " +
                                           Line + "; the launcher ignores that one whole");
    else if (Lower(Repeat.Section) == Lower(MainSection))
      Context.Warning(KeyWhere(Repeat.Key),
                      "written again on " + Line + "; the launcher ignores that one");
  }
}

void CheckLongValues(TLintContext& Context) {
  for (const std::string& Key : Context.Ini.ReadSectionKeys(MainSection)) {
    if (Context.Ini.ReadString(MainSection, Key).size() >= TIniFile::MaxValueLength)
      Context.Warning(KeyWhere(Key), "the value reaches the " +
                                         std::to_string(TIniFile::MaxValueLength) +
                                         "-character limit: anything after that is cut off");
  }
}

void CheckClickAreaCaptions(TLintContext& Context) {
  for (std::size_t Index = 0; Index < Context.Info.Entries.size(); ++Index) {
    const std::string& Caption = Context.Info.Entries[Index]->Caption;
    std::size_t First = Caption.find_first_not_of(" \t");
    bool PaddedMarker =
        First != std::string::npos &&
        Caption.substr(First, Caption.find_last_not_of(" \t") - First + 1) == ClickAreaCaption;
    if (PaddedMarker && Caption != ClickAreaCaption)
      Context.Warning(EntryWhere(Context, Index),
                      "caption " + Quoted(Caption) +
                          " has blanks around @@@, so it makes a push button with that "
                          "caption, not a click area");
  }
}

void CheckHasControls(TLintContext& Context) {
  if (Context.Info.Entries.empty())
    Context.Warning(DescriptionName,
                    "the menu has no control at all: it can only be closed from its title bar");
}

struct TCheckEntry {
  TCheck Check;
  bool NeedsLoad;  // runs only on a description the launcher loads
};

// Every check, in the order its findings are listed. Those that look at the text
// also run when the load fails, since they may explain why.
const TCheckEntry Checks[] = {
    {CheckLoad, false},
    {CheckRepeatedNames, false},
    {CheckEntryKeys, false},
    {CheckLongValues, false},
    {CheckBackgroundPicture, true},
    {CheckHasControls, true},
    {CheckPlacement, true},
    {CheckTargets, true},
    {CheckOverlaps, true},
    {CheckCoveredClickAreas, true},
    {CheckClickAreaCaptions, true},
};

std::string Plural(std::size_t Count, const std::string& Word) {
  return std::to_string(Count) + " " + Word + (Count == 1 ? "" : "s");
}

std::size_t ErrorCount(const std::vector<TLintFinding>& Findings) {
  return static_cast<std::size_t>(
      std::count_if(Findings.begin(), Findings.end(),
                    [](const TLintFinding& Finding) { return Finding.IsError; }));
}

}  // namespace

std::vector<TLintFinding> LintMedium(const std::string& MediumFolder) {
  TLintContext Context;
  Context.Medium = MediumFolder;
  Load(Context);
  for (const TCheckEntry& Entry : Checks) {
    if (Entry.NeedsLoad && Context.LoadResult != ecOk) continue;
    Entry.Check(Context);
  }
  return Context.Findings;
}

std::string LintText(const std::vector<TLintFinding>& Findings) {
  std::string Text;
  for (const TLintFinding& Finding : Findings)
    Text += Finding.Where + (Finding.IsError ? ": error: " : ": warning: ") + Finding.Text + "\n";
  std::size_t Errors = ErrorCount(Findings);
  return Text + Plural(Errors, "error") + ", " + Plural(Findings.size() - Errors, "warning") + "\n";
}

std::string LintJson(const std::vector<TLintFinding>& Findings) {
  std::string Items;
  for (const TLintFinding& Finding : Findings) {
    if (!Items.empty()) Items += ",";
    Items += "{\"Where\":" + JsonQuoted(Finding.Where) +
             ",\"Severity\":" + JsonQuoted(Finding.IsError ? "error" : "warning") +
             ",\"Text\":" + JsonQuoted(Finding.Text) + "}";
  }
  std::size_t Errors = ErrorCount(Findings);
  return "{\"Errors\":" + std::to_string(Errors) +
         ",\"Warnings\":" + std::to_string(Findings.size() - Errors) + ",\"Findings\":[" + Items +
         "]}\n";
}

void MakeWarningsErrors(std::vector<TLintFinding>& Findings) {
  for (TLintFinding& Finding : Findings) Finding.IsError = true;
}

bool HasErrors(const std::vector<TLintFinding>& Findings) {
  return ErrorCount(Findings) > 0;
}
