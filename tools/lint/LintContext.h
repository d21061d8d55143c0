// What every lint check looks at and adds its findings to: one description of a medium,
// loaded as the launcher loads it, with its readable text, and the medium's files.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "IniFile.h"
#include "LintFinding.h"
#include "UDescriptionText.h"
#include "UErrorCode.h"
#include "UMainFormInfo.h"
#include "UMediumDescription.h"
#include "UUtilities.h"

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
  // names the key whose line it is about when that is not Key. Entry is the index of
  // the entry it is about, where it is about one.
  void Add(bool IsError, const std::string& Key, const std::string& Text,
           const std::string& AtLineOf = "", std::optional<std::size_t> Entry = {}) {
    const std::string LineKey = AtLineOf.empty() ? Key : AtLineOf;
    const auto Line = LineKey.empty() ? KeyLines.end() : KeyLines.find(AsciiLowerCase(LineKey));
    AddAt(IsError, Key, Line == KeyLines.end() ? 0 : Line->second, Text, Entry);
  }
  // Lines are told for install.txt only: those of install.ini are not the author's.
  void AddAt(bool IsError, const std::string& Key, std::size_t Line, const std::string& Text,
             std::optional<std::size_t> Entry = {}) {
    Findings.push_back(
        {Source->Name(), Source->IsReadable() ? Line : 0, Key, IsError, Text, Entry});
  }
  void Error(const std::string& Key, const std::string& Text) { Add(true, Key, Text); }
  void Warning(const std::string& Key, const std::string& Text) { Add(false, Key, Text); }
  // A finding about the entry at Index of the loaded list, at its key (EntryKeyAt).
  void AddOfEntry(bool IsError, std::size_t Index, const std::string& Text);
  void EntryError(std::size_t Index, const std::string& Text) { AddOfEntry(true, Index, Text); }
  void EntryWarning(std::size_t Index, const std::string& Text) { AddOfEntry(false, Index, Text); }
};

// The key of the entry at Index of the loaded list, as "Button" + its number; just past
// the list, the entry whose load failed.
std::string EntryKeyAt(const TLintContext& Context, std::size_t Index);
// The index in the loaded list of the entry whose key Key is, as EntryKeyAt counts them;
// none for a key of no entry loaded.
std::optional<std::size_t> EntryOfKey(const TLintContext& Context, const std::string& Key);

struct TFileFacts {
  bool Exists = false;
  bool IsFolder = false;
  bool IsRegular = false;
  bool IsExecutable = false;
  std::string Header;  // the first four bytes of a regular file (FirstBytes)
};

TFileFacts FactsOf(const std::string& Path);

// Where the launcher, started from the medium's root, finds DescriptionPath: paths
// from the description are taken from the root whether or not they begin with a
// backslash, since the root is also the launcher's current folder.
std::string OnMedium(const TLintContext& Context, const std::string& DescriptionPath);
// Path as a shell in the medium's root names it, for a command to give the author.
std::string FromMedium(const TLintContext& Context, const std::string& Path);
// Reports Path, the What of the entry at Entry (or of the menu, with none), when it
// climbs above the root.
bool StaysOnMedium(TLintContext& Context, std::optional<std::size_t> Entry, const std::string& What,
                   const std::string& Path);
