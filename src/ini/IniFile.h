// Reads an INI text with the rules of the Windows profile functions
// (GetPrivateProfileStringA), so that descriptions written for them read the same.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// What one line of INI text is to the reader, and what it reads from it.
enum TIniLineKind { ilIgnored, ilSection, ilKey };
struct TIniLine {
  TIniLineKind Kind = ilIgnored;  // blank lines, comments and lines without a name
  std::string_view Name;          // the section's or key's name, without blanks
  std::string_view Value;         // a key's value as ReadString gives it
};

// Reads one line, given without its line end; the views point into Line. Lines that
// come before the first section are ignored by the reader, whatever this says.
TIniLine ReadIniLine(std::string_view Line);

// Whether two section or key names are one to the reader.
bool SameIniName(std::string_view First, std::string_view Second);

class TIniFile {
 public:
  // The longest value returned: the profile functions read into a buffer of 2048
  // characters, so a value is cut to its first 2047.
  static constexpr std::size_t MaxValueLength = 2047;

  // Reads the whole file. Returns false when it cannot be opened or read; what was
  // read before is kept then.
  bool Open(const std::string& FileName);
  // The same from a text already in memory; replaces what was read before.
  void Parse(const std::string& Text);

  // The value of Key in Section, or Default when either is missing. Names are
  // matched without regard to case.
  std::string ReadString(const std::string& Section, const std::string& Key,
                         const std::string& Default = "") const;

  // The names of the keys of Section in file order, as ReadString would match them
  // (each name once, as first written).
  std::vector<std::string> ReadSectionKeys(const std::string& Section) const;

  // A name written a second time, which the reader ignored: a key again in its
  // section (Key set), or a section again (Key empty), with its contents.
  struct TRepeat {
    std::string Section;  // as written in the repeated line, or for a key, as first written
    std::string Key;
    std::size_t Offset = 0;  // where the ignored line begins in the text
  };
  // Every repeat, in file order. Keys of a repeated section are not listed: the
  // section as a whole is.
  const std::vector<TRepeat>& Repeats() const { return RepeatedNames; }

 private:
  struct TKey {
    std::string Name;
    std::string Value;
  };
  // Names that differ only in their last characters, such as Button1, Button2, ...,
  // hash to neighbouring buckets, so that reading the keys of a large section in order
  // stays within the cache instead of missing it on every key.
  struct TNameHash {
    std::size_t operator()(const std::string& Name) const {
      std::size_t Hash = 0;
      for (unsigned char Character : Name) Hash = Hash * 31 + Character;
      return Hash;
    }
  };
  struct TSection {
    std::string Name;  // as first written
    std::vector<TKey> Keys;
    // folded name -> Keys position
    std::unordered_map<std::string, std::size_t, TNameHash> KeyIndex;
  };
  std::unordered_map<std::string, TSection> Sections;  // by folded name
  std::vector<TRepeat> RepeatedNames;

  TSection* StartSection(std::string_view Name, std::size_t Offset);
  void AddKey(TSection& Section, const TIniLine& Line, std::size_t Offset);
  const TSection* FindSection(const std::string& Section) const;
};
