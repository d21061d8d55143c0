/*
 * Checks a description's text and keys for what makes the launcher fail to load it or misread it,
 * adding each finding as an error or warning to the shared TLintContext. CheckLoad explains a
 * failed load from LoadResult and ties the finding to an entry when the loader names a field. The
 * key checks walk the main section for entry numbering, unknown names, repeats and over-long
 * values. CheckEncoding reports a code page that was guessed or named badly. The helpers suggest
 * the nearest known key by edit distance and find the first line that is not UTF-8.
 */
#include <algorithm>

#include "LintChecks.h"
#include "UDescriptionEncoding.h"
#include "UDescriptionRules.h"
#include "UToolOutput.h"
#include "UUtf8Text.h"
#include "UUtilities.h"

namespace {

// The closest a misspelt key must be to a known one to be named: edits (a letter added,
// left out, changed, or two swapped) at most, and fewer than half its letters.
constexpr std::size_t MaxSuggestionEdits = 2;

// The number of edits that turn one text into the other: a character added, left out,
// changed, or two neighbours swapped.
std::size_t EditDistance(const std::string& First, const std::string& Second) {
  // Cost[Row][Column] is the number of edits between the first Row characters of First and the
  // first Column characters of Second. The first row and column are the cost of building a prefix
  // from nothing.
  std::vector<std::vector<std::size_t>> Cost(First.size() + 1,
                                             std::vector<std::size_t>(Second.size() + 1));
  for (std::size_t Row = 0; Row <= First.size(); ++Row) Cost[Row][0] = Row;
  for (std::size_t Column = 0; Column <= Second.size(); ++Column) Cost[0][Column] = Column;
  for (std::size_t Row = 1; Row <= First.size(); ++Row) {
    for (std::size_t Column = 1; Column <= Second.size(); ++Column) {
      const std::size_t Change = First[Row - 1] == Second[Column - 1] ? 0 : 1;
      Cost[Row][Column] = std::min({Cost[Row - 1][Column] + 1, Cost[Row][Column - 1] + 1,
                                    Cost[Row - 1][Column - 1] + Change});
      // A swap of two neighbours counts as one edit, taken from the cell two back on both sides.
      // "Captoin" against "Caption" costs 1, not the 2 changes it would otherwise take.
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
  // DigitsAt is where Key's trailing digits begin: for "Abc12" it is 3. A key of digits only gives
  // 0, because npos + 1 wraps to 0. A key with no trailing digits gives its size. In both of these
  // cases the entry prefix is not tried.
  const std::size_t DigitsAt = Key.find_last_not_of("0123456789") + 1;
  std::vector<std::string> Known = NamedKeys();
  if (DigitsAt < Key.size() && DigitsAt > 0) Known.push_back(EntryKeyPrefix);
  const std::string Digits = Key.substr(DigitsAt);
  std::string Best;
  // Starting one above MaxSuggestionEdits means no name more than 2 edits away is ever chosen. The
  // strict < keeps the first of equally close names, in NamedKeys' order, with the entry prefix
  // last.
  std::size_t BestEdits = MaxSuggestionEdits + 1;
  for (const std::string& Name : Known) {
    const bool IsEntry = Name == EntryKeyPrefix;
    const std::string Compared = IsEntry ? Key.substr(0, DigitsAt) : Key;
    const std::size_t Edits = EditDistance(AsciiLowerCase(Compared), AsciiLowerCase(Name));
    // The edit count must also be under half the name's length, case ignored. A 4-letter name
    // therefore allows at most 1 edit, and a 5-letter one 2.
    if (Edits < BestEdits && Edits * 2 < Name.size()) {
      BestEdits = Edits;
      Best = IsEntry ? Name + Digits : Name;
    }
  }
  return Best;
}

// The bad field of the entry that failed to load, quoted as written.
std::string BadFieldText(const TLintContext& Context, int32_t Result) {
  // The failing entry is looked up at the index just past the entries the loader kept.
  const std::string Key = EntryKeyAt(Context, Context.Info.Menu.Entries.size());
  // The field is counted back from ecBadButtonType: that code itself is field 0, a code one below
  // it is field 1, and so on.
  const std::size_t Field = static_cast<std::size_t>(ecBadButtonType - Result);
  const std::string Written = EntryField(Context.Ini.ReadString(MainSection, Key), Field);
  const std::string Name = EntryFieldName(Result);
  if (Written.empty()) return "its " + Name + " is missing";
  return "its " + Name + " " + Quoted(Written) + " is not a number" +
         (Result == ecBadButtonType ? " from 0 to 3" : "");
}

bool IsNamedKey(const std::string& Key) {
  const std::vector<std::string> Named = NamedKeys();
  return std::any_of(Named.begin(), Named.end(),
                     [&](const std::string& Name) { return SameIniName(Name, Key); });
}

// The offset of the first line of Text that is not UTF-8, or npos.
std::size_t FirstLineNotUtf8(const std::string& Text) {
  // Splitting at '\n' never cuts a multi-byte UTF-8 sequence, since no byte of one equals it. A
  // final newline ends the loop without checking an empty line.
  for (std::size_t Start = 0; Start < Text.size();) {
    const std::size_t End = std::min(Text.find('\n', Start), Text.size());
    if (!IsValidUtf8(Text.substr(Start, End - Start))) return Start;
    Start = End + 1;
  }
  return std::string::npos;
}

}  // namespace

void CheckLoad(TLintContext& Context) {
  int32_t Result = Context.LoadResult;
  if (Result == ecOk) return;
  std::optional<std::size_t> Entry;
  std::string Text = "the launcher cannot load it (" + CodeText(Result) + ")";
  const std::string& Problem = Context.Source->PackProblem();
  // The finding is tied to the failing entry only when the code names an entry field and the rules
  // found that entry's number. Otherwise it is said of the whole description.
  if (NamesEntryField(Result) && Context.FailedNumber != 0) {
    Entry = Context.Info.Menu.Entries.size();
    Text += ": " + BadFieldText(Context, Result);
  } else if (Result == ecOpenFail) {
    Text += ": there is no " + Quoted(Context.Source->Path()) + " or it cannot be read";
  } else if (Result == ecLoadFail && Context.Source->IsReadable() && !Problem.empty()) {
    Text += ": it " + Problem;
  } else if (Result == ecLoadFail && !Context.Source->HasText()) {
    Text += ": it is empty or not in stored form (pack it with 'menutool pack')";
  }
  Text += "; it shows \"Load system info. fail!\" and ends";
  if (Entry)
    Context.EntryError(*Entry, Text);
  else
    Context.Error("", Text);
}

// install.ini beside install.txt is what the launcher would read from this folder. One
// that is missing is no fault: medium and preview pack install.txt themselves.
void CheckStoredBeside(TLintContext& Context) {
  if (!Context.Source->HasStored()) return;
  const std::string Note = Context.Source->StoredNote();
  if (!Note.empty()) Context.Warning("", Note);
}

void CheckEntryKeys(TLintContext& Context) {
  int32_t Present = 0;
  for (const std::string& Key : Context.Ini.ReadSectionKeys(MainSection)) {
    bool NonCanonical = false;
    int64_t Number = EntryKeyNumber(Key, NonCanonical);
    const std::string& Where = Key;
    // The branches go in order. A key with leading zeros is warned of and never counted, even when
    // its number is in range, and so is one past ButtonCount. A number from 1 up is counted.
    // Anything else is treated as a named key: only one that matches no known name but has a close
    // one gets a suggestion, so an unknown key with nothing near it passes silently.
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
  // For example, ButtonCount 5 with only entries 1 to 3 present reports 3 present. The warning is
  // tied to the ButtonCount key.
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
    // An empty Key marks a whole section written twice, whichever section it is. A repeated key is
    // reported only in the main section, and is tied to the entry it names.
    if (Repeat.Key.empty())
      Context.AddAt(false, "", LineNumber,
                    "section [" + Repeat.Section + "] is written again on " + Line +
                        "; the launcher ignores that one whole");
    else if (SameIniName(Repeat.Section, MainSection))
      Context.AddAt(false, Repeat.Key, LineNumber,
                    "written again on " + Line + "; the launcher ignores that one",
                    EntryOfKey(Context, Repeat.Key));
  }
}

void CheckLongValues(TLintContext& Context) {
  for (const std::string& Key : Context.Ini.ReadSectionKeys(MainSection)) {
    if (Context.Ini.ReadString(MainSection, Key).size() >= TIniFile::MaxValueLength)
      Context.Add(false, Key,
                  "the value reaches the " + std::to_string(TIniFile::MaxValueLength) +
                      "-character limit: anything after that is cut off",
                  "", EntryOfKey(Context, Key));
  }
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
  // Only an encoding taken from the language or assumed counts as a guess. Any other source
  // returns here with no finding.
  if (Encoding.Source != esLanguage && Encoding.Source != esAssumed) return;
  const std::string Number = std::to_string(Encoding.CodePage);
  // The finding points at the first line that fails UTF-8 and spells out the CodePage line that
  // would confirm the guess.
  Context.AddAt(false, "", Context.Document.LineAt(FirstLineNotUtf8(Text)),
                "the text is not UTF-8 and no " + std::string(CodePageKey) +
                    " names its code page, so it is read as " + EncodingName(Encoding) +
                    ", a guess: if that is right, say so with " + CodePageKey + "=" + Number +
                    " in [" + MainSection +
                    "], else name the code page it was written in, or "
                    "save it as UTF-8");
}
