#include "IniFile.h"

#include <cstdint>
#include <new>
#include <vector>

#include "UUtilities.h"

// The rules are those the Windows profile functions are known to follow, so that a
// description reads here as it did there:
// - A line ends at CR or at LF, so also at CRLF. A NUL byte ends the useful part of its
//   line: the functions hand back C strings, so nothing after a NUL could reach the
//   caller, while the lines after it are still read.
// - Blanks (space, tab, vertical tab) around section names, key names and values in the
//   file are ignored.
// - A line whose first non-blank is '[' opens a section. Its name ends at the first ']',
//   or at the end of the line when there is none; text after the ']' is ignored.
// - A line whose first non-blank is ';' is a comment. A ';' anywhere else, and '#'
//   anywhere, is ordinary text.
// - Any other line of a section that holds '=' is a key: its name is the text before the
//   first '=', its value the text after it. Lines before the first section, lines
//   without '=' and lines with an empty name are never read.
// - Of two equal keys in one section the first counts. Of two equal sections the first
//   counts and the later one is ignored as a whole, even a key the first lacks.
// - Names match with the ASCII letters folded; other bytes must match exactly, since
//   their case would depend on a code page that the text does not name.

namespace {

constexpr std::string_view FileBlanks = " \t\v";

std::string_view Trim(std::string_view Text, std::string_view Blanks) {
  std::size_t First = Text.find_first_not_of(Blanks);
  if (First == std::string_view::npos) return {};
  return Text.substr(First, Text.find_last_not_of(Blanks) - First + 1);
}

// A name asked for loses the spaces at either end, but not tabs, as with the profile
// functions.
std::string QueryName(const std::string& Name) {
  return AsciiLowerCase(Trim(Name, " "));
}

// One pair of equal quotation marks around the whole value comes off.
std::string_view Unquote(std::string_view Value) {
  bool Quoted = Value.size() >= 2 && (Value.front() == '"' || Value.front() == '\'') &&
                Value.back() == Value.front();
  return Quoted ? Value.substr(1, Value.size() - 2) : Value;
}

// Takes the next line off the front of Rest and returns it without its line end.
std::string_view TakeLine(std::string_view& Rest) {
  std::size_t End = Rest.find_first_of("\r\n");
  std::string_view Line = Rest.substr(0, End);
  Rest.remove_prefix(End == std::string_view::npos ? Rest.size() : End + 1);
  return Line;
}

}  // namespace

bool TIniFile::Open(const std::string& FileName) {
  std::vector<uint8_t> Contents;
  if (ReadWholeFile(FileName, Contents) != 0) return false;
  try {
    Parse(std::string(Contents.begin(), Contents.end()));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

TIniLine ReadIniLine(std::string_view Line) {
  Line = Trim(Line.substr(0, Line.find('\0')), FileBlanks);
  if (Line.empty() || Line.front() == ';') return {};
  if (Line.front() == '[') {
    std::string_view Name = Line.substr(1);
    return {ilSection, Trim(Name.substr(0, Name.find(']')), FileBlanks), {}};
  }
  std::size_t Equals = Line.find('=');
  if (Equals == std::string_view::npos) return {};
  std::string_view Name = Trim(Line.substr(0, Equals), FileBlanks);
  if (Name.empty()) return {};
  // The quotation marks come off before the cut: the profile functions skip an opening
  // mark rather than copy it into the 2048-character buffer, so a long quoted value
  // gives the first 2047 characters inside the marks, and its closing mark, beyond the
  // cut, is lost with the rest.
  std::string_view Value = Unquote(Trim(Line.substr(Equals + 1), FileBlanks));
  return {ilKey, Name, Value.substr(0, TIniFile::MaxValueLength)};
}

bool SameIniName(std::string_view First, std::string_view Second) {
  return AsciiLowerCase(First) == AsciiLowerCase(Second);
}

void TIniFile::Parse(const std::string& Text) {
  TIniFile Parsed;
  TSection* Current = nullptr;  // nothing is read before the first section
  std::string_view Rest = Text;
  while (!Rest.empty()) {
    std::size_t Offset = Text.size() - Rest.size();
    TIniLine Line = ReadIniLine(TakeLine(Rest));
    if (Line.Kind == ilSection) {
      Current = Parsed.StartSection(Line.Name, Offset);
    } else if (Line.Kind == ilKey && Current) {
      Parsed.AddKey(*Current, Line, Offset);
    }
  }
  Sections = std::move(Parsed.Sections);
  RepeatedNames = std::move(Parsed.RepeatedNames);
}

// Returns the section that the following lines fill, or none when a section of that name
// came earlier.
TIniFile::TSection* TIniFile::StartSection(std::string_view Name, std::size_t Offset) {
  auto [Entry, IsNew] = Sections.try_emplace(AsciiLowerCase(Name));
  if (!IsNew) {
    RepeatedNames.push_back({std::string(Name), "", Offset});
    return nullptr;
  }
  Entry->second.Name = Name;
  return &Entry->second;
}

void TIniFile::AddKey(TSection& Section, const TIniLine& Line, std::size_t Offset) {
  auto [Entry, IsNew] =
      Section.KeyIndex.try_emplace(AsciiLowerCase(Line.Name), Section.Keys.size());
  if (!IsNew) {
    RepeatedNames.push_back({Section.Name, Section.Keys[Entry->second].Name, Offset});
    return;
  }
  Section.Keys.push_back({std::string(Line.Name), std::string(Line.Value)});
}

const TIniFile::TSection* TIniFile::FindSection(const std::string& Section) const {
  auto Found = Sections.find(QueryName(Section));
  return Found == Sections.end() ? nullptr : &Found->second;
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Key,
                                 const std::string& Default) const {
  const TSection* Found = FindSection(Section);
  if (!Found) return Default;
  auto Position = Found->KeyIndex.find(QueryName(Key));
  return Position == Found->KeyIndex.end() ? Default : Found->Keys[Position->second].Value;
}

std::vector<std::string> TIniFile::ReadSectionKeys(const std::string& Section) const {
  std::vector<std::string> Names;
  if (const TSection* Found = FindSection(Section)) {
    for (const TKey& Key : Found->Keys) Names.push_back(Key.Name);
  }
  return Names;
}
