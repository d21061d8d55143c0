// The texts of a Windows program's version resource (VS_VERSIONINFO), which Explorer,
// the UAC dialog and SmartScreen show: read from the program's own resource section,
// and written over in place. The build leaves room in the texts that an author's
// medium changes (ProductName, CompanyName, FileDescription): each is padded with
// blanks (windres ends a text at a null), and a stamped text takes the same room,
// ended and filled with nulls, so that nothing else in the program moves.
#pragma once

#include <map>
#include <string>

// A text of the string table: its value (UTF-8, without the blanks that pad it) and
// how many characters it has room for, its terminating null not counted.
struct TVersionText {
  std::string Value;
  std::size_t Room = 0;
};
using TVersionTexts = std::map<std::string, TVersionText>;

// The texts of the first string table of Program's version resource, by key; false
// with Problem set when it has none or it is damaged. Every offset is checked.
bool ReadVersionTexts(const std::string& Program, TVersionTexts& Texts, std::string& Problem);

// Writes each of Values (key to UTF-8 text) over the text of that key in Program,
// through a copy that replaces it once complete. False with Problem set, and Program
// as it was, when a key is missing or a text is longer than its room or not one line.
bool StampVersionTexts(const std::string& Program, const std::map<std::string, std::string>& Values,
                       std::string& Problem);
