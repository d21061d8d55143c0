/*
 * Every method of TIniFile here leaves the file unread: Open returns false, Parse ignores its
 * text, ReadString gives back its Default and ReadSectionKeys gives an empty list.
 */
#include "IniFile.h"

// Placeholder until the reader lands.
bool TIniFile::Open(const std::string&) {
  return false;
}
void TIniFile::Parse(const std::string&) {}
std::string TIniFile::ReadString(const std::string&, const std::string&,
                                 const std::string& Default) const {
  return Default;
}
std::vector<std::string> TIniFile::ReadSectionKeys(const std::string&) const {
  return {};
}
