/*
 * Keeps a description's text as lines, each with its own line end, so that a menu can be read from
 * it and a changed menu written back by editing only the lines that differ. Read splits the bytes
 * and Bytes joins them again, so untouched lines come back byte for byte. SetMenu runs Apply on
 * [MainForm] and then ApplyStyles on [Style], and keeps the result only when GetMenu reads back
 * the same menu; otherwise it restores the lines. GetDecodedMenu and SetDecodedMenu wrap these in
 * the code page conversion, taking unchanged texts back as they were written.
 */
#include "UDescriptionText.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "CodePage.h"
#include "IniFile.h"
#include "UDescriptionRules.h"
#include "UErrorCode.h"
#include "UUtf8Text.h"
#include "UUtilities.h"

namespace {

constexpr std::size_t None = std::string::npos;
// Used by LineEnd when no line has an end, as for an empty text or a single line without one.
const char* const DefaultLineEnd = "\r\n";

// True only when the entry's value fits on one line and parses back equal to the entry; a caption
// with a comma, for example, yields an extra field and fails SameEntry.
bool WrittenEntry(const TButtonInfo& Entry, std::string& Written) {
  const std::string Value = FormatEntry(Entry);
  TButtonInfo Back;
  return WrittenValue(Value, Written) && ParseEntry(Value, Back) == ecOk && SameEntry(Back, Entry);
}

// An entry line of the text as it was: its number, where it is and what it holds.
struct TOldEntry {
  int32_t Number = 0;
  std::size_t Index = 0;
  // Whether ParseEntry accepted the value; an invalid line can still be taken over by position,
  // but it is then always rewritten.
  bool IsValid = false;
  TButtonInfo Entry;
  // Set once a new entry takes this line; lines left unused are removed.
  bool IsUsed = false;
};

// One line of the text being made, and the key it is the written line of, if any.
struct TNewLine {
  std::string Text;
  std::string End;
  std::string WrittenKey;  // folded
};

// What becomes of each line of the text: rewritten, removed, or followed by new ones.
struct TLinePlan {
  // Starts as the line's own text; WrittenKey marks the line as the one that holds that key after
  // this pass, and After holds lines to insert right behind it.
  std::string Text;
  bool IsRemoved = false;
  std::string WrittenKey;                                  // folded
  std::vector<std::pair<std::string, std::string>> After;  // text, folded key
};

// Keeps everything up to and including the first '=' (the name and its spacing) and puts Written
// after it; callers pass only key lines.
std::string WithValue(const std::string& Line, const std::string& Written) {
  return Line.substr(0, Line.find('=') + 1) + Written;
}

std::string WithName(const std::string& Line, const std::string& Name) {
  TIniLine Read = ReadIniLine(Line);
  // The name's offset is taken from where Read.Name's characters lie within Line, so only the name
  // is swapped and the spacing and value stay.
  const std::size_t At = static_cast<std::size_t>(Read.Name.data() - Line.data());
  return Line.substr(0, At) + Name + Line.substr(At + Read.Name.size());
}

// The first character of Utf8 that CodePage cannot hold, or "".
std::string FirstCharacterLacking(const std::string& Utf8, uint32_t CodePage) {
  std::string Written;
  for (std::size_t Start = 0; Start < Utf8.size();) {
    std::size_t Length = 1;
    while (Start + Length < Utf8.size() && (Utf8[Start + Length] & 0xC0) == 0x80) ++Length;
    const std::string Character = Utf8.substr(Start, Length);
    if (!Utf8ToCodePage(Character, CodePage, Written)) return Character;
    Start += Length;
  }
  return "";
}

// Text, UTF-8, in Encoding's code page; false with Problem set when it cannot be.
bool EncodedText(std::string& Text, const TTextEncoding& Encoding, std::string& Problem) {
  // A UTF-8 description needs no conversion, only a check that the text is valid.
  if (Encoding.CodePage == CodePageUtf8) {
    if (IsValidUtf8(Text)) return true;
    Problem = "'" + Text + "' is not UTF-8 text";
    return false;
  }
  std::string InCodePage;
  if (Utf8ToCodePage(Text, Encoding.CodePage, InCodePage)) {
    Text = InCodePage;
    return true;
  }
  const std::string Lacking = FirstCharacterLacking(Text, Encoding.CodePage);
  // When no single character is found lacking, the whole text is quoted instead.
  Problem = "the description is written in " + EncodingName(Encoding) + ", which has no '" +
            (Lacking.empty() ? Text : Lacking) + "' (in '" + Text +
            "'); use another character, or convert the description to UTF-8 in a text editor";
  return false;
}

}  // namespace

bool WrittenValue(const std::string& Value, std::string& Written) {
  // A value must stay on one line. The bare, double-quoted and single-quoted forms are tried in
  // turn, and the first that ReadIniLine reads back as exactly Value is used.
  if (Value.find_first_of(std::string_view("\r\n\0", 3)) != None) return false;
  for (const std::string& Candidate : {Value, "\"" + Value + "\"", "'" + Value + "'"}) {
    const std::string Line = "Key=" + Candidate;
    TIniLine Read = ReadIniLine(Line);
    if (Read.Kind == ilKey && Read.Value == Value) {
      Written = Candidate;
      return true;
    }
  }
  return false;
}

// A CRLF, a lone CR or a lone LF each end a line; a last line without an end gets End "", and an
// empty text gives no lines.
void TDescriptionText::Read(const std::string& Text) {
  Lines.clear();
  std::size_t Start = 0;
  while (Start < Text.size()) {
    const std::size_t End = Text.find_first_of("\r\n", Start);
    if (End == None) {
      Lines.push_back({Text.substr(Start), ""});
      break;
    }
    // The bounds check keeps a CR at the very end from reading past the text.
    const bool CrLf = Text[End] == '\r' && End + 1 < Text.size() && Text[End + 1] == '\n';
    Lines.push_back({Text.substr(Start, End - Start), Text.substr(End, CrLf ? 2 : 1)});
    Start = End + (CrLf ? 2 : 1);
  }
}

std::string TDescriptionText::Bytes() const {
  std::string Text;
  for (const TLine& Line : Lines) Text += Line.Text + Line.End;
  return Text;
}

// Parses the current bytes as the loader would; the failed entry's number is dropped, and only the
// code is returned.
int32_t TDescriptionText::GetMenu(TDescriptionMenu& Menu) const {
  Menu = {};
  TIniFile Ini;
  Ini.Parse(Bytes());
  int32_t FailedNumber = 0;
  return ReadMenu(Ini, Menu, FailedNumber);
}

TTextEncoding TDescriptionText::Encoding(const std::string& LanguageTag) const {
  const std::string Text = Bytes();
  TIniFile Ini;
  Ini.Parse(Text);
  // The code page named under [MainForm] is handed to ChooseTextEncoding together with the raw
  // text.
  return ChooseTextEncoding(Text, Ini.ReadString(MainSection, CodePageKey, ""), LanguageTag);
}

int32_t TDescriptionText::GetDecodedMenu(const TTextEncoding& Encoding,
                                         TDescriptionMenu& Menu) const {
  const int32_t Result = GetMenu(Menu);
  ForEachText(Menu, [&Encoding](std::string& Text) { Text = DecodeText(Text, Encoding); });
  return Result;
}

bool TDescriptionText::SetDecodedMenu(const TDescriptionMenu& Menu, const TTextEncoding& Encoding,
                                      std::string& Problem) {
  // Decoding may lose a byte the code page leaves undefined: a text as it was written
  // is taken back as it was written.
  TDescriptionMenu Written;
  // Maps each decoded text to its raw bytes; emplace keeps the first raw form when two decode
  // alike.
  GetMenu(Written);
  std::map<std::string, std::string> AsWritten;
  ForEachText(Written,
              [&](std::string& Text) { AsWritten.emplace(DecodeText(Text, Encoding), Text); });
  TDescriptionMenu Encoded = Menu;
  Problem.clear();
  // Texts still equal to a decoded original take back their raw bytes; the others are encoded, and
  // only the first problem is recorded.
  ForEachText(Encoded, [&](std::string& Text) {
    const auto Found = AsWritten.find(Text);
    if (Found != AsWritten.end())
      Text = Found->second;
    else if (Problem.empty())
      EncodedText(Text, Encoding, Problem);
  });
  if (!Problem.empty()) return false;
  // Kept because SetMenu can succeed and the decoded readback still differ.
  const std::vector<TLine> Before = Lines;
  if (!SetMenu(Encoded, Problem)) return false;
  // Text in a code page that came to be valid UTF-8 would be read as UTF-8.
  TDescriptionMenu Back;
  // Reads back as a loader would once the bytes happen to be valid UTF-8, and compares with the
  // decoded menu the caller gave.
  GetDecodedMenu(IsValidUtf8(Bytes()) ? TTextEncoding{} : Encoding, Back);
  if (SameMenu(Back, Menu)) return true;
  Lines = Before;
  Problem = "the text would not read back as the menu: written in " + EncodingName(Encoding) +
            ", it would be read as UTF-8";
  return false;
}

// One-based line of Key in [MainForm], or 0 when it is not there.
std::size_t TDescriptionText::LineOf(std::string_view Key) const {
  const std::size_t Index = IndexOf(Key);
  return Index == None ? 0 : Index + 1;
}

// Folded key names mapped to one-based lines; emplace keeps the first of repeated names.
std::map<std::string, std::size_t> TDescriptionText::KeyLines() const {
  std::map<std::string, std::size_t> Found;
  const std::size_t Start = SectionStart();
  if (Start == Lines.size()) return Found;
  const std::size_t End = SectionEnd(Start);
  for (std::size_t Index = Start + 1; Index < End; ++Index) {
    TIniLine Read = ReadIniLine(Lines[Index].Text);
    // The first of repeated keys, as IndexOf finds it.
    if (Read.Kind == ilKey) Found.emplace(AsciiLowerCase(Read.Name), Index + 1);
  }
  return Found;
}

// One-based line holding the byte at Offset; with lines "ab\r\n" and "c", offset 3 gives 1 and
// offset 4 gives 2. Past the end it gives the line count.
std::size_t TDescriptionText::LineAt(std::size_t Offset) const {
  std::size_t Passed = 0;
  for (std::size_t Index = 0; Index < Lines.size(); ++Index) {
    Passed += Lines[Index].Text.size() + Lines[Index].End.size();
    if (Offset < Passed) return Index + 1;
  }
  return Lines.size();
}

std::string TDescriptionText::LineEnd() const {
  for (const TLine& Line : Lines)
    if (!Line.End.empty()) return Line.End;
  return DefaultLineEnd;
}

// The first [MainForm] header; Lines.size() when there is none.
std::size_t TDescriptionText::SectionStart() const {
  for (std::size_t Index = 0; Index < Lines.size(); ++Index) {
    TIniLine Read = ReadIniLine(Lines[Index].Text);
    if (Read.Kind == ilSection && SameIniName(Read.Name, MainSection)) return Index;
  }
  return Lines.size();
}

std::size_t TDescriptionText::SectionEnd(std::size_t Start) const {
  for (std::size_t Index = Start + 1; Index < Lines.size(); ++Index)
    if (ReadIniLine(Lines[Index].Text).Kind == ilSection) return Index;
  return Lines.size();
}

// Only the first [MainForm] section is searched, and the first matching key wins.
std::size_t TDescriptionText::IndexOf(std::string_view Key) const {
  const std::size_t Start = SectionStart();
  if (Start == Lines.size()) return None;
  const std::size_t End = SectionEnd(Start);
  for (std::size_t Index = Start + 1; Index < End; ++Index) {
    TIniLine Read = ReadIniLine(Lines[Index].Text);
    if (Read.Kind == ilKey && SameIniName(Read.Name, Key)) return Index;
  }
  return None;
}

bool TDescriptionText::SetMenu(const TDescriptionMenu& Menu, std::string& Problem) {
  // Old is read before any change, so ApplyStyles knows the numbers entries had; any failure,
  // including a readback that differs, restores Before.
  const std::vector<TLine> Before = Lines;
  TDescriptionMenu Old;
  GetMenu(Old);
  if (Apply(Menu, Problem) && ApplyStyles(Menu, Old, Problem)) {
    TDescriptionMenu Back;
    if (GetMenu(Back) == ecOk && SameMenu(Back, Menu)) return true;
    Problem = "the text would not read back as the menu";
  }
  Lines = Before;
  return false;
}

// The work of SetMenu, which undoes it when it fails.
bool TDescriptionText::Apply(const TDescriptionMenu& Menu, std::string& Problem) {
  Problem.clear();  // what the caller passes in is no problem of this menu
  std::string Caption, Picture;
  std::vector<std::string> Values(Menu.Entries.size());
  // Should both fail, the message names the picture; the entry loop stops at the first entry that
  // cannot be written.
  if (!WrittenValue(Menu.Caption, Caption)) Problem = "the caption cannot be written";
  if (!WrittenValue(Menu.BackGroundPic, Picture)) Problem = "the picture's path cannot be written";
  for (std::size_t Index = 0; Index < Values.size() && Problem.empty(); ++Index)
    if (!WrittenEntry(Menu.Entries[Index], Values[Index]))
      Problem = "entry " + std::to_string(Index + 1) +
                " cannot be written: a caption or path holds a comma or a line break, or a "
                "caption or path is empty before another path";
  if (!Problem.empty()) return false;

  const std::string End = LineEnd();
  const bool IsEmpty = Menu.Caption.empty() && Menu.BackGroundPic.empty() && Menu.Entries.empty();
  // With no section and nothing to write, the text stays untouched.
  if (SectionStart() == Lines.size() && IsEmpty) return true;
  if (SectionStart() == Lines.size()) {
    // A last line without an end gets one, so the header starts its own line.
    if (!Lines.empty() && Lines.back().End.empty()) Lines.back().End = End;
    Lines.push_back({"[" + std::string(MainSection) + "]", End});
  }
  const std::size_t Start = SectionStart(), Stop = SectionEnd(Start);

  // The entries as they are, in number order, as the loader finds them.
  const std::size_t CountLine = IndexOf(ButtonCountKey);
  const int32_t Count =
      CountLine == None ? 0 : ButtonCountOf(std::string(ReadIniLine(Lines[CountLine].Text).Value));
  std::vector<TOldEntry> Old;
  std::set<int64_t> Seen;
  for (std::size_t Index = Start + 1; Index < Stop; ++Index) {
    TIniLine Read = ReadIniLine(Lines[Index].Text);
    bool NonCanonical = false;
    const int64_t Number = Read.Kind == ilKey ? EntryKeyNumber(Read.Name, NonCanonical) : 0;
    // As the loader: only entry numbers 1..ButtonCount, the first line of each number, and lines
    // with a value count.
    if (Number < 1 || Number > Count || !Seen.insert(Number).second || Read.Value.empty()) continue;
    TOldEntry Entry;
    Entry.Number = static_cast<int32_t>(Number);
    Entry.Index = Index;
    Entry.IsValid = ParseEntry(std::string(Read.Value), Entry.Entry) == ecOk;
    Old.push_back(Entry);
  }
  // After sorting, Old[i] is the i-th entry the loader finds, matching Menu.Entries[i].
  std::sort(Old.begin(), Old.end(), [](const TOldEntry& First, const TOldEntry& Second) {
    return First.Number < Second.Number;
  });

  // Each new entry keeps the line of an equal one, else takes that of the entry it
  // replaces at its place, else gets a new line.
  const std::vector<TButtonInfo>& New = Menu.Entries;
  std::vector<std::size_t> Taken(New.size(), None);
  auto Take = [&](std::size_t Entry, std::size_t Line) {
    Taken[Entry] = Line;
    Old[Line].IsUsed = true;
  };
  // Three passes: an equal entry at the same place, then any unused equal line, then the unused
  // line at the same place. With old A, B and new B, A, the second pass swaps the lines, and only
  // their keys are renamed.
  for (std::size_t Index = 0; Index < New.size() && Index < Old.size(); ++Index)
    if (Old[Index].IsValid && SameEntry(Old[Index].Entry, New[Index])) Take(Index, Index);
  for (std::size_t Index = 0; Index < New.size(); ++Index)
    for (std::size_t Line = 0; Line < Old.size() && Taken[Index] == None; ++Line)
      if (!Old[Line].IsUsed && Old[Line].IsValid && SameEntry(Old[Line].Entry, New[Index]))
        Take(Index, Line);
  for (std::size_t Index = 0; Index < New.size() && Index < Old.size(); ++Index)
    if (Taken[Index] == None && !Old[Index].IsUsed) Take(Index, Index);

  // As many entries as before keep their numbers, gaps and all; otherwise 1 to N.
  const bool SameCount = New.size() == Old.size();
  // With ButtonCount=5 and entries 1, 3, 5, three new entries keep 1, 3, 5 and the count 5; four
  // entries would become 1..4 with the count 4.
  const int32_t NewCount = SameCount ? Count : static_cast<int32_t>(New.size());

  std::vector<TLinePlan> Plan(Lines.size());
  for (std::size_t Index = 0; Index < Lines.size(); ++Index) Plan[Index].Text = Lines[Index].Text;

  // The named keys: rewritten where they differ, added after the header when missing.
  std::size_t Anchor = Start;
  // Anchor moves to each line placed, so missing keys land in order after the header: caption,
  // picture, count, then the new entries; a missing key that is not needed is left out.
  auto PutNamed = [&](const char* Key, const std::string& Written, bool Differs, bool Needed) {
    const std::size_t Line = IndexOf(Key);
    if (Line == None) {
      if (Needed)
        Plan[Anchor].After.push_back({std::string(Key) + "=" + Written, AsciiLowerCase(Key)});
      return;
    }
    if (Differs) Plan[Line].Text = WithValue(Lines[Line].Text, Written);
    Plan[Line].WrittenKey = AsciiLowerCase(Key);
    Anchor = Line;
  };
  auto ValueOf = [&](const char* Key) {
    const std::size_t Line = IndexOf(Key);
    return Line == None ? std::string() : std::string(ReadIniLine(Lines[Line].Text).Value);
  };
  PutNamed(CaptionKey, Caption, ValueOf(CaptionKey) != Menu.Caption, !Menu.Caption.empty());
  PutNamed(BackGroundPicKey, Picture, ValueOf(BackGroundPicKey) != Menu.BackGroundPic,
           !Menu.BackGroundPic.empty());
  PutNamed(ButtonCountKey, std::to_string(NewCount), Count != NewCount, NewCount != 0);

  for (std::size_t Index = 0; Index < New.size(); ++Index) {
    const int32_t Number = SameCount ? Old[Index].Number : static_cast<int32_t>(Index + 1);
    const std::string Key = EntryKey(Number);
    if (Taken[Index] == None) {
      // An entry with no line of its own goes right after the last placed line.
      Plan[Anchor].After.push_back({Key + "=" + Values[Index], AsciiLowerCase(Key)});
      continue;
    }
    const TOldEntry& Was = Old[Taken[Index]];
    TLinePlan& Line = Plan[Was.Index];
    // The name changes only when the number does; the value only when the entry differs or the old
    // value was invalid.
    if (Was.Number != Number) Line.Text = WithName(Line.Text, Key);
    if (!Was.IsValid || !SameEntry(Was.Entry, New[Index]))
      Line.Text = WithValue(Line.Text, Values[Index]);
    Line.WrittenKey = AsciiLowerCase(Key);
    Anchor = Was.Index;
  }
  for (const TOldEntry& Was : Old)
    if (!Was.IsUsed) Plan[Was.Index].IsRemoved = true;

  // The lines in order; of those in the section that bear a written key, the written
  // line must come first, so an earlier one is made a comment.
  std::vector<TLine> Made;
  // Written holds every folded key this pass writes; Hidden holds those whose written line has
  // already been emitted.
  std::set<std::string> Written, Hidden;
  for (const TLinePlan& Line : Plan) {
    if (!Line.WrittenKey.empty()) Written.insert(Line.WrittenKey);
    for (const auto& [Text, Key] : Line.After) Written.insert(Key);
  }
  auto Emit = [&](std::string Text, const std::string& LineEnd, const std::string& Key,
                  bool InSection) {
    TIniLine Read = ReadIniLine(Text);
    const std::string Name = Read.Kind == ilKey ? AsciiLowerCase(Read.Name) : "";
    // The reader takes the first line of a key, so an earlier line with the same key is commented
    // out with ';' until the written line comes; later repeats stay as they are.
    if (InSection && Written.count(Name) && !Hidden.count(Name)) {
      if (Key == Name)
        Hidden.insert(Name);
      else
        Text = ";" + Text;
    }
    Made.push_back({Text, LineEnd});
  };
  for (std::size_t Index = 0; Index < Plan.size(); ++Index) {
    const TLinePlan& Line = Plan[Index];
    if (!Line.IsRemoved)
      Emit(Line.Text, Lines[Index].End, Line.WrittenKey, Index > Start && Index < Stop);
    if (Line.After.empty()) continue;
    if (!Made.empty() && Made.back().End.empty()) Made.back().End = End;
    // Lines after the header belong to the section, hence >= Start here.
    for (const auto& [Text, Key] : Line.After) Emit(Text, End, Key, Index >= Start && Index < Stop);
    // A text that ended without a line end still does.
    if (Index + 1 == Plan.size() && Lines[Index].End.empty()) Made.back().End.clear();
  }
  Lines = std::move(Made);
  return true;
}
