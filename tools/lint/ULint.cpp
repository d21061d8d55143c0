#include "ULint.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "DrivePath.h"
#include "FileSystem.h"
#include "IniFile.h"
#include "Picture.h"
#include "ProgramFiles.h"
#include "UCaptionWidth.h"
#include "UDescriptionEncoding.h"
#include "UDescriptionReport.h"
#include "UDescriptionRules.h"
#include "UDescriptionText.h"
#include "UErrorCode.h"
#include "UFileNames.h"
#include "ULayoutDifferences.h"
#include "ULintStyle.h"
#include "ULintWindows.h"
#include "UMainFormInfo.h"
#include "UMediumDescription.h"
#include "UToolOutput.h"
#include "UUtf8Text.h"
#include "UUtilities.h"

namespace {

// The closest a misspelt key must be to a known one to be named: edits (a letter added,
// left out, changed, or two swapped) at most, and fewer than half its letters.
constexpr std::size_t MaxSuggestionEdits = 2;

// What the checks look at: the medium, the description as the launcher loads it, and
// its readable text, as an INI file for what the loader passes over and as lines.
struct TLintContext {
  std::string Medium;
  std::unique_ptr<TMediumDescription> Source;
  int32_t LoadResult = ecOk;
  TMainFormInfo Info;
  TIniFile Ini;
  TDescriptionText Document;
  std::map<std::string, std::size_t> KeyLines;  // Document's, for the findings' lines
  int32_t ButtonCount = 0;
  // The number of the entry whose load failed, or 0.
  int32_t FailedNumber = 0;
  std::vector<TLintFinding> Findings;

  // A finding at Key, or at the description as a whole when Key is empty; AtLineOf
  // names the key whose line it is about when that is not Key.
  void Add(bool IsError, const std::string& Key, const std::string& Text,
           const std::string& AtLineOf = "") {
    const std::string LineKey = AtLineOf.empty() ? Key : AtLineOf;
    const auto Line = LineKey.empty() ? KeyLines.end() : KeyLines.find(AsciiLowerCase(LineKey));
    AddAt(IsError, Key, Line == KeyLines.end() ? 0 : Line->second, Text);
  }
  // Lines are told for install.txt only: those of install.ini are not the author's.
  void AddAt(bool IsError, const std::string& Key, std::size_t Line, const std::string& Text) {
    Findings.push_back({Source->Name(), Source->IsReadable() ? Line : 0, Key, IsError, Text});
  }
  void Error(const std::string& Key, const std::string& Text) { Add(true, Key, Text); }
  void Warning(const std::string& Key, const std::string& Text) { Add(false, Key, Text); }
};

using TCheck = void (*)(TLintContext&);

// The key of the entry at Index of the loaded list, as "Button" + its number; just past
// the list, the entry whose load failed.
std::string EntryKeyAt(const TLintContext& Context, std::size_t Index) {
  const auto& Entries = Context.Info.Menu.Entries;
  if (Index < Entries.size()) return EntryKey(Entries[Index].Number);
  if (Index == Entries.size() && Context.FailedNumber) return EntryKey(Context.FailedNumber);
  return "entry " + std::to_string(Index + 1);
}

// The number of edits that turn one text into the other: a character added, left out,
// changed, or two neighbours swapped.
std::size_t EditDistance(const std::string& First, const std::string& Second) {
  std::vector<std::vector<std::size_t>> Cost(First.size() + 1,
                                             std::vector<std::size_t>(Second.size() + 1));
  for (std::size_t Row = 0; Row <= First.size(); ++Row) Cost[Row][0] = Row;
  for (std::size_t Column = 0; Column <= Second.size(); ++Column) Cost[0][Column] = Column;
  for (std::size_t Row = 1; Row <= First.size(); ++Row) {
    for (std::size_t Column = 1; Column <= Second.size(); ++Column) {
      const std::size_t Change = First[Row - 1] == Second[Column - 1] ? 0 : 1;
      Cost[Row][Column] = std::min({Cost[Row - 1][Column] + 1, Cost[Row][Column - 1] + 1,
                                    Cost[Row - 1][Column - 1] + Change});
      if (Row > 1 && Column > 1 && First[Row - 1] == Second[Column - 2] &&
          First[Row - 2] == Second[Column - 1])
        Cost[Row][Column] = std::min(Cost[Row][Column], Cost[Row - 2][Column - 2] + 1);
    }
  }
  return Cost[First.size()][Second.size()];
}

// The known key that Key is most likely a misspelling of, or "" when none is close. An
// entry key is compared without its number, which the suggestion keeps.
std::string NearestKey(const std::string& Key) {
  const std::size_t DigitsAt = Key.find_last_not_of("0123456789") + 1;
  std::vector<std::string> Known = NamedKeys();
  if (DigitsAt < Key.size() && DigitsAt > 0) Known.push_back(EntryKeyPrefix);
  const std::string Digits = Key.substr(DigitsAt);
  std::string Best;
  std::size_t BestEdits = MaxSuggestionEdits + 1;
  for (const std::string& Name : Known) {
    const bool IsEntry = Name == EntryKeyPrefix;
    const std::string Compared = IsEntry ? Key.substr(0, DigitsAt) : Key;
    const std::size_t Edits = EditDistance(AsciiLowerCase(Compared), AsciiLowerCase(Name));
    if (Edits < BestEdits && Edits * 2 < Name.size()) {
      BestEdits = Edits;
      Best = IsEntry ? Name + Digits : Name;
    }
  }
  return Best;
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
  const TPathKind Kind = KindOf(Path);
  Facts.Exists = Kind != TPathKind::Missing;
  Facts.IsFolder = Kind == TPathKind::Folder;
  Facts.IsRegular = Kind == TPathKind::File;
  Facts.IsExecutable = Facts.IsRegular && IsExecutable(Path);
  return Facts;
}

// Where the launcher, started from the medium's root, finds DescriptionPath: paths
// from the description are taken from the root whether or not they begin with a
// backslash, since the root is also the launcher's current folder.
std::string OnMedium(const TLintContext& Context, const std::string& DescriptionPath) {
  return JoinToFolder(Context.Medium, DescriptionPath);
}

// Path as a shell in the medium's root names it, for a command to give the author.
std::string FromMedium(const TLintContext& Context, const std::string& Path) {
  const std::string Root = Context.Medium + "/";
  return Path.compare(0, Root.size(), Root) == 0 ? Path.substr(Root.size()) : Path;
}

// The first bytes of a regular file; "" for any other, since a FIFO would wait for ever.
std::string FirstBytes(const std::string& Path, const TFileFacts& Facts, std::size_t Count) {
  if (!Facts.IsRegular) return "";
  std::FILE* File = OpenFile(Path, "rb");
  if (!File) return "";
  std::string Bytes(Count, '\0');
  Bytes.resize(std::fread(Bytes.data(), 1, Count, File));
  std::fclose(File);
  return Bytes;
}

void Load(TLintContext& Context, std::unique_ptr<TMediumDescription> Source) {
  Context.Source = std::move(Source);
  Context.LoadResult = Context.Source->Load(Context.Info);
  if (!Context.Source->HasText()) return;
  Context.Document.Read(Context.Source->Text());
  Context.KeyLines = Context.Document.KeyLines();
  Context.Ini.Parse(Context.Source->Text());
  Context.ButtonCount = ButtonCountOf(Context.Ini.ReadString(MainSection, ButtonCountKey));
  // The loader tells the result of the entry that failed, the rules its number.
  TDescriptionMenu Read;
  if (Context.LoadResult != ecOk) ReadMenu(Context.Ini, Read, Context.FailedNumber);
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

// The bad field of the entry that failed to load, quoted as written.
std::string BadFieldText(const TLintContext& Context, int32_t Result) {
  const std::string Key = EntryKeyAt(Context, Context.Info.Menu.Entries.size());
  const std::size_t Field = static_cast<std::size_t>(ecBadButtonType - Result);
  const std::string Written = EntryField(Context.Ini.ReadString(MainSection, Key), Field);
  const std::string Name = EntryFieldName(Result);
  if (Written.empty()) return "its " + Name + " is missing";
  return "its " + Name + " " + Quoted(Written) + " is not a number" +
         (Result == ecBadButtonType ? " from 0 to 3" : "");
}

void CheckLoad(TLintContext& Context) {
  int32_t Result = Context.LoadResult;
  if (Result == ecOk) return;
  std::string Key;
  std::string Text = "the launcher cannot load it (" + CodeText(Result) + ")";
  const std::string& Problem = Context.Source->PackProblem();
  if (NamesEntryField(Result) && Context.FailedNumber != 0) {
    Key = EntryKeyAt(Context, Context.Info.Menu.Entries.size());
    Text += ": " + BadFieldText(Context, Result);
  } else if (Result == ecOpenFail) {
    Text += ": there is no " + Quoted(Context.Source->Path()) + " or it cannot be read";
  } else if (Result == ecLoadFail && Context.Source->IsReadable() && !Problem.empty()) {
    Text += ": it " + Problem;
  } else if (Result == ecLoadFail && !Context.Source->HasText()) {
    Text += ": it is empty or not in stored form (pack it with 'menutool pack')";
  }
  Context.Error(Key, Text + "; it shows \"Load system info. fail!\" and ends");
}

// install.ini beside install.txt is what the launcher would read from this folder. One
// that is missing is no fault: medium and preview pack install.txt themselves.
void CheckStoredBeside(TLintContext& Context) {
  if (!Context.Source->HasStored()) return;
  const std::string Note = Context.Source->StoredNote();
  if (!Note.empty()) Context.Warning("", Note);
}

// Reports Path, the What of the description at Key, when it climbs above the root.
bool StaysOnMedium(TLintContext& Context, const std::string& Key, const std::string& What,
                   const std::string& Path) {
  if (!ClimbsAboveRoot(Path)) return true;
  Context.Error(Key, What + " " + Quoted(Path) +
                         " climbs above the medium's root with '..': Windows would stay at "
                         "the root, Linux would leave the medium");
  return false;
}

// A picture of exactly 1.5 or 2 times the window is drawn pixel for pixel at 150 % or
// 200 %, and sharper than one of the window's size at every scale above 100 %: it is
// made for high-DPI screens, not a mistake.
// made for high-DPI screens, not a mistake. 1.5 times 535 is 802.5: either whole width.
bool IsHighDpiSize(int32_t Width, int32_t Height) {
  const bool OneAndAHalf = Height * 2 == ClientHeight * 3 &&
                           (Width * 2 == ClientWidth * 3 - 1 || Width * 2 == ClientWidth * 3 + 1);
  return OneAndAHalf || (Width == ClientWidth * 2 && Height == ClientHeight * 2);
}

void CheckBackgroundPicture(TLintContext& Context) {
  if (Context.Info.Menu.BackGroundPic.empty()) {
    Context.Add(true, "",
                "the menu names no background picture (BackGroundPic); without one it would "
                "show no picture and no controls",
                BackGroundPicKey);
    return;
  }
  if (!StaysOnMedium(Context, "", "background picture", Context.Info.Menu.BackGroundPic)) return;
  const std::string Path = OnMedium(Context, Context.Info.Menu.BackGroundPic);
  TBitmap Picture;
  std::string Message;
  // Decoded as the launcher decodes it, so that it fails where the launcher fails.
  if (!LoadPicture(Path, ClientWidth, ClientHeight, Picture, Message)) {
    Context.Add(true, "",
                "background picture " + Quoted(Context.Info.Menu.BackGroundPic) + ": " + Message +
                    "; the menu would show no picture and no controls",
                BackGroundPicKey);
    return;
  }
  // A large JPEG comes out at a reduced scale; its own size is in its header.
  if (!ReadPictureSize(Path, Picture.Width, Picture.Height, Message)) return;
  if (Picture.Width == ClientWidth && Picture.Height == ClientHeight) return;
  if (IsHighDpiSize(Picture.Width, Picture.Height)) return;
  std::string Text = "background picture " + Quoted(Context.Info.Menu.BackGroundPic) + " is " +
                     SizeText(Picture.Width, Picture.Height) + " and will be stretched to " +
                     SizeText(ClientWidth, ClientHeight);
  // Proportions that differ by more than one percent show as distortion.
  double Ratio = static_cast<double>(int64_t{Picture.Width} * ClientHeight) /
                 static_cast<double>(int64_t{Picture.Height} * ClientWidth);
  if (Ratio < 0.99 || Ratio > 1.01)
    Text += ", changing its proportions from " + Proportions(Picture.Width, Picture.Height) +
            " to " + Proportions(ClientWidth, ClientHeight);
  Context.Add(false, "", Text, BackGroundPicKey);
}

// Why a run entry's program would only be opened with the application for its type,
// and what to do about it.
std::string NoProgramText(const TLintContext& Context, const std::string& Path,
                          const TFileFacts& Facts) {
  if (Facts.IsRegular && !Facts.IsExecutable && IsLinuxProgramHeader(FirstBytes(Path, Facts, 4)))
    return " begins as a Linux program but has no execute bit, so Linux would only open it "
           "with the application for its type; make it executable: chmod +x " +
           FromMedium(Context, Path);
  return " is no program on either system: it has no Windows program extension and is not an "
         "executable file with a #! line or ELF header, so it would only be opened with the "
         "application for its type (a document wants kind 3)";
}

void CheckTargets(TLintContext& Context) {
  for (std::size_t Index = 0; Index < Context.Info.Menu.Entries.size(); ++Index) {
    const TButtonInfo& Entry = Context.Info.Menu.Entries[Index];
    const std::string Key = EntryKeyAt(Context, Index);
    for (const auto& [Role, Target] : TargetsOf(Entry)) {
      if (!StaysOnMedium(Context, Key, Role, Target)) continue;
      std::string Path = OnMedium(Context, Target);
      TFileFacts Facts = FactsOf(Path);
      const bool IsProgram = Facts.IsExecutable && IsLinuxProgramHeader(FirstBytes(Path, Facts, 4));
      if (Target.empty())
        Context.Error(Key, "the " + Role + " is missing from the entry");
      else if (!Facts.Exists)
        Context.Error(Key, Role + " " + Quoted(Target) + " is not on the medium (looked for " +
                               Quoted(Path) + ")");
      else if (Facts.IsFolder && Entry.ButtonType != btOpenDocument)
        Context.Error(Key, Role + " " + Quoted(Target) + " is a folder, not a program");
      else if (Entry.ButtonType != btOpenDocument && !HasWindowsProgramExtension(Path) &&
               !IsProgram)
        Context.Warning(Key, Role + " " + Quoted(Target) + NoProgramText(Context, Path, Facts));
    }
  }
}

// The Windows programs that the menu runs, each once, as Windows will treat them.
void CheckWindowsPrograms(TLintContext& Context) {
  std::set<std::string> Checked;
  for (std::size_t Index = 0; Index < Context.Info.Menu.Entries.size(); ++Index) {
    const TButtonInfo& Entry = Context.Info.Menu.Entries[Index];
    if (Entry.ButtonType == btOpenDocument) continue;
    for (const auto& [Role, Target] : TargetsOf(Entry)) {
      const std::string Path = OnMedium(Context, Target);
      if (Target.empty() || ClimbsAboveRoot(Target) || !Checked.insert(Path).second) continue;
      const TProgramFinding Finding = CheckWindowsProgram(Path);
      if (!Finding.Text.empty())
        Context.Add(Finding.IsError, EntryKeyAt(Context, Index),
                    Role + " " + Quoted(Target) + ": " + Finding.Text);
    }
  }
}

void CheckPlacement(TLintContext& Context) {
  const TRect Client = {0, 0, int64_t{ClientWidth}, int64_t{ClientHeight}};
  for (std::size_t Index = 0; Index < Context.Info.Menu.Entries.size(); ++Index) {
    const TButtonInfo& Entry = Context.Info.Menu.Entries[Index];
    TRect Rect = RectOf(Entry);
    const char* Kind = IsClickArea(Entry) ? "click area" : "push button";
    std::string Place = "at left " + std::to_string(Entry.Left) + ", top " +
                        std::to_string(Entry.Top) + ", " + SizeText(Entry.Width, Entry.Height);
    if (Rect.IsEmpty())
      Context.Warning(EntryKeyAt(Context, Index), std::string("the ") + Kind + " " + Place +
                                                      " has no area: it cannot be seen or clicked");
    else if (Intersection(Rect, Client).IsEmpty())
      Context.Error(EntryKeyAt(Context, Index),
                    std::string("the ") + Kind + " " + Place + " lies wholly outside the " +
                        SizeText(ClientWidth, ClientHeight) + " window");
    else if (Client.Left > Rect.Left || Client.Top > Rect.Top || Rect.Right > Client.Right ||
             Rect.Bottom > Client.Bottom)
      Context.Error(EntryKeyAt(Context, Index),
                    std::string("the ") + Kind + " " + Place + " lies partly outside the " +
                        SizeText(ClientWidth, ClientHeight) + " window");
  }
}

void CheckOverlaps(TLintContext& Context) {
  const auto& Entries = Context.Info.Menu.Entries;
  for (std::size_t Index = 0; Index < Entries.size(); ++Index) {
    if (IsClickArea(Entries[Index])) continue;
    for (std::size_t Earlier = 0; Earlier < Index; ++Earlier) {
      if (IsClickArea(Entries[Earlier])) continue;
      if (!Intersection(RectOf(Entries[Index]), RectOf(Entries[Earlier])).IsEmpty())
        Context.Warning(EntryKeyAt(Context, Index),
                        "the push button overlaps that of " + EntryKeyAt(Context, Earlier));
    }
  }
}

void CheckCoveredClickAreas(TLintContext& Context) {
  const auto& Entries = Context.Info.Menu.Entries;
  std::vector<TRect> Buttons;
  for (const auto& Entry : Entries)
    if (!IsClickArea(Entry)) Buttons.push_back(RectOf(Entry));
  for (std::size_t Index = 0; Index < Entries.size(); ++Index) {
    TRect Area = RectOf(Entries[Index]);
    if (IsClickArea(Entries[Index]) && !Area.IsEmpty() && IsCovered(Area, Buttons))
      Context.Warning(EntryKeyAt(Context, Index),
                      "the click area lies wholly under push buttons: it can never be clicked");
  }
}

bool IsNamedKey(const std::string& Key) {
  const std::vector<std::string> Named = NamedKeys();
  return std::any_of(Named.begin(), Named.end(),
                     [&](const std::string& Name) { return SameIniName(Name, Key); });
}

void CheckEntryKeys(TLintContext& Context) {
  int32_t Present = 0;
  for (const std::string& Key : Context.Ini.ReadSectionKeys(MainSection)) {
    bool NonCanonical = false;
    int64_t Number = EntryKeyNumber(Key, NonCanonical);
    const std::string& Where = Key;
    if (NonCanonical)
      Context.Warning(Where, "the launcher never reads this key: entry keys are " +
                                 std::string(EntryKeyPrefix) + "1, " + EntryKeyPrefix +
                                 "2 and so on, without leading zeros");
    else if (Number > Context.ButtonCount)
      Context.Warning(Where, "lies past ButtonCount (" + std::to_string(Context.ButtonCount) +
                                 "): the launcher never reads it");
    else if (Number >= 1)
      ++Present;
    else if (!IsNamedKey(Key) && !NearestKey(Key).empty())
      Context.Warning(Where, "the launcher does not know this key; did you mean " +
                                 Quoted(NearestKey(Key)) + "?");
  }
  if (Context.ButtonCount > Present)
    Context.Add(false, "",
                "ButtonCount is " + std::to_string(Context.ButtonCount) + " but only " +
                    std::to_string(Present) + " of the keys " + EntryKeyPrefix + "1 to " +
                    EntryKeyPrefix + std::to_string(Context.ButtonCount) + " are present",
                ButtonCountKey);
}

void CheckRepeatedNames(TLintContext& Context) {
  for (const TIniFile::TRepeat& Repeat : Context.Ini.Repeats()) {
    const std::size_t LineNumber = Context.Document.LineAt(Repeat.Offset);
    std::string Line = "line " + std::to_string(LineNumber);
    if (Repeat.Key.empty())
      Context.AddAt(false, "", LineNumber,
                    "section [" + Repeat.Section + "] is written again on " + Line +
                        "; the launcher ignores that one whole");
    else if (SameIniName(Repeat.Section, MainSection))
      Context.AddAt(false, Repeat.Key, LineNumber,
                    "written again on " + Line + "; the launcher ignores that one");
  }
}

void CheckLongValues(TLintContext& Context) {
  for (const std::string& Key : Context.Ini.ReadSectionKeys(MainSection)) {
    if (Context.Ini.ReadString(MainSection, Key).size() >= TIniFile::MaxValueLength)
      Context.Warning(Key, "the value reaches the " + std::to_string(TIniFile::MaxValueLength) +
                               "-character limit: anything after that is cut off");
  }
}

void CheckClickAreaCaptions(TLintContext& Context) {
  for (std::size_t Index = 0; Index < Context.Info.Menu.Entries.size(); ++Index) {
    const std::string& Caption = Context.Info.Menu.Entries[Index].Caption;
    std::size_t First = Caption.find_first_not_of(" \t");
    bool PaddedMarker =
        First != std::string::npos &&
        Caption.substr(First, Caption.find_last_not_of(" \t") - First + 1) == ClickAreaCaption;
    if (PaddedMarker && Caption != ClickAreaCaption)
      Context.Warning(EntryKeyAt(Context, Index),
                      "caption " + Quoted(Caption) +
                          " has blanks around @@@, so it makes a push button with that "
                          "caption, not a click area");
  }
}

void CheckHasControls(TLintContext& Context) {
  if (Context.Info.Menu.Entries.empty())
    Context.Warning("", "the menu has no control at all: it can only be closed from its title bar");
}

// The offset of the first line of Text that is not UTF-8, or npos.
std::size_t FirstLineNotUtf8(const std::string& Text) {
  for (std::size_t Start = 0; Start < Text.size();) {
    const std::size_t End = std::min(Text.find('\n', Start), Text.size());
    if (!IsValidUtf8(Text.substr(Start, End - Start))) return Start;
    Start = End + 1;
  }
  return std::string::npos;
}

// Text that is not UTF-8 is read in a code page; unless CodePage names it, that one is a
// guess the author should confirm. Plain ASCII is UTF-8.
void CheckEncoding(TLintContext& Context) {
  if (!Context.Source->HasText()) return;
  const std::string& Text = Context.Source->Text();
  const std::string Declared = Context.Ini.ReadString(MainSection, CodePageKey, "");
  const TTextEncoding Encoding = ChooseTextEncoding(Text, Declared, Context.Source->Language());
  if (!Declared.empty() && DeclaredCodePage(Declared) == 0)
    Context.Warning(CodePageKey,
                    std::string(CodePageKey) + "=" + Declared +
                        " names no code page a description may be written in (1250 to 1258, "
                        "874, 932, 936, 949, 950), so the launcher passes it over; the text is "
                        "read as " +
                        EncodingName(Encoding));
  if (Encoding.Source != esLanguage && Encoding.Source != esAssumed) return;
  const std::string Number = std::to_string(Encoding.CodePage);
  Context.AddAt(false, "", Context.Document.LineAt(FirstLineNotUtf8(Text)),
                "the text is not UTF-8 and no " + std::string(CodePageKey) +
                    " names its code page, so it is read as " + EncodingName(Encoding) +
                    ", a guess: if that is right, say so with " + CodePageKey + "=" + Number +
                    " in [" + MainSection +
                    "], else name the code page it was written in, or "
                    "save it as UTF-8");
}

void CheckCaptionWidths(TLintContext& Context) {
  for (const TCaptionTooWide& Found :
       CaptionsTooWide(Context.Info.Menu.Entries, LauncherCaptionMeasures()))
    Context.Warning(Found.Key, Found.Text);
}

void CheckStyles(TLintContext& Context) {
  for (const TStyleFinding& Found : LintStyles(Context.Ini, Context.Info.Menu, Context.Medium))
    Context.AddAt(Found.IsError, Found.Key, Context.Document.LineOf(StyleSection, Found.Key),
                  Found.Text);
}

struct TCheckEntry {
  TCheck Check;
  bool NeedsLoad;  // runs only on a description the launcher loads
};

// Every check, in the order its findings are listed. Those that look at the text
// also run when the load fails, since they may explain why.
const TCheckEntry Checks[] = {
    {CheckLoad, false},       {CheckStoredBeside, false},     {CheckRepeatedNames, false},
    {CheckEntryKeys, false},  {CheckLongValues, false},       {CheckBackgroundPicture, true},
    {CheckHasControls, true}, {CheckPlacement, true},         {CheckTargets, true},
    {CheckOverlaps, true},    {CheckCoveredClickAreas, true}, {CheckClickAreaCaptions, true},
    {CheckEncoding, false},   {CheckWindowsPrograms, true},   {CheckCaptionWidths, true},
    {CheckStyles, true},
};

std::string Plural(std::size_t Count, const std::string& Word) {
  return std::to_string(Count) + " " + Word + (Count == 1 ? "" : "s");
}

std::size_t ErrorCount(const std::vector<TLintFinding>& Findings) {
  return static_cast<std::size_t>(
      std::count_if(Findings.begin(), Findings.end(),
                    [](const TLintFinding& Finding) { return Finding.IsError; }));
}

// A language's menu offers what the default one does, in its own words: the same
// controls, in the same order, of the same kinds, in the same places.
void CompareControls(const TLintContext& Default, TLintContext& Language) {
  if (Default.LoadResult != ecOk || Language.LoadResult != ecOk) return;
  for (const TLayoutDifference& Difference : LayoutDifferences(
           Default.Info.Menu.Entries, Language.Info.Menu.Entries, Default.Source->Name()))
    Language.Add(false, Difference.Key, Difference.Text,
                 Difference.Key.empty() ? ButtonCountKey : "");
}

std::unique_ptr<TLintContext> LintDescription(const std::string& MediumFolder,
                                              std::unique_ptr<TMediumDescription> Source) {
  auto Context = std::make_unique<TLintContext>();
  Context->Medium = MediumFolder;
  Load(*Context, std::move(Source));
  for (const TCheckEntry& Entry : Checks) {
    if (Entry.NeedsLoad && Context->LoadResult != ecOk) continue;
    Entry.Check(*Context);
  }
  return Context;
}

// A language's finding on the whole menu that the default's findings already make word
// for word, such as a stretched picture that both name: one fact, said once.
bool SaidOfDefault(const TLintFinding& Finding, const std::vector<TLintFinding>& Defaults) {
  if (!Finding.Key.empty()) return false;
  for (const TLintFinding& Default : Defaults)
    if (Default.Key.empty() && Default.IsError == Finding.IsError && Default.Text == Finding.Text)
      return true;
  return false;
}

}  // namespace

std::vector<TLintFinding> LintAllDescriptions(const std::string& MediumFolder,
                                              const std::string& ReadableFolder) {
  // The author's readable text of the language Tag in ReadableFolder, or "".
  auto ReadableOf = [&ReadableFolder](const std::string& Tag) {
    const std::string Path =
        ReadableFolder.empty() ? "" : JoinToFolder(ReadableFolder, ReadableDescriptionNameOf(Tag));
    return !Path.empty() && FactsOf(Path).IsRegular ? Path : "";
  };
  // The description of the language Tag.
  auto Of = [&](const std::string& Tag) {
    return LintDescription(
        MediumFolder, std::make_unique<TMediumDescription>(MediumFolder, ReadableOf(Tag), Tag));
  };
  const auto Default = Of("");
  std::vector<TLintFinding> Findings = Default->Findings;
  for (const std::string& Tag : DescriptionLanguagesIn(MediumFolder)) {
    const auto Language = Of(Tag);
    CompareControls(*Default, *Language);
    for (const TLintFinding& Finding : Language->Findings)
      if (!SaidOfDefault(Finding, Default->Findings)) Findings.push_back(Finding);
  }
  const std::vector<TLintFinding> Root = LintMediumRoot(MediumFolder);
  Findings.insert(Findings.end(), Root.begin(), Root.end());
  return Findings;
}

std::string TLintFinding::Where() const {
  return Key.empty() ? File : File + ": " + Key;
}

std::vector<TLintFinding> LintMedium(const std::string& MediumFolder,
                                     const std::string& ReadableFile) {
  return LintDescription(MediumFolder,
                         std::make_unique<TMediumDescription>(MediumFolder, ReadableFile))
      ->Findings;
}

std::vector<TLintFinding> LintMedium(const std::string& MediumFolder,
                                     const TReadableInMemory& Readable) {
  return LintDescription(MediumFolder, std::make_unique<TMediumDescription>(MediumFolder, Readable))
      ->Findings;
}

std::string LintText(const std::vector<TLintFinding>& Findings) {
  std::string Text;
  for (const TLintFinding& Finding : Findings)
    Text += Finding.File + (Finding.Line ? ":" + std::to_string(Finding.Line) : "") +
            (Finding.Key.empty() ? "" : ": " + Finding.Key) +
            (Finding.IsError ? ": error: " : ": warning: ") + Finding.Text + "\n";
  std::size_t Errors = ErrorCount(Findings);
  return Text + Plural(Errors, "error") + ", " + Plural(Findings.size() - Errors, "warning") + "\n";
}

std::string LintJson(const std::vector<TLintFinding>& Findings) {
  std::string Items;
  for (const TLintFinding& Finding : Findings) {
    if (!Items.empty()) Items += ",";
    Items += "{\"Where\":" + JsonQuoted(Finding.Where()) +
             (Finding.Line ? ",\"Line\":" + std::to_string(Finding.Line) : "") +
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
