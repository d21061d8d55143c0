/*
 * Gives the lint checks a shared way to name entries and to look at the medium's files. Entry
 * indices and keys map both ways, with the index just past the loaded list standing for the entry
 * whose load failed, and entry findings are placed through those keys. File facts come from one
 * look at a path's kind plus, for a regular file only, its first four bytes.
 */
#include "LintContext.h"

#include <cstdio>

#include "DrivePath.h"
#include "FileSystem.h"
#include "ProgramFiles.h"
#include "UDescriptionRules.h"
#include "UFileNames.h"
#include "UToolOutput.h"

std::string EntryKeyAt(const TLintContext& Context, std::size_t Index) {
  const auto& Entries = Context.Info.Menu.Entries;
  if (Index < Entries.size()) return EntryKey(Entries[Index].Number);
  // With no failed entry, an index past the list falls back to a 1-based name: index 4 of 4 loaded
  // entries gives "entry 5".
  if (Index == Entries.size() && Context.FailedNumber) return EntryKey(Context.FailedNumber);
  return "entry " + std::to_string(Index + 1);
}

std::optional<std::size_t> EntryOfKey(const TLintContext& Context, const std::string& Key) {
  bool NonCanonical = false;
  const int64_t Number = EntryKeyNumber(Key, NonCanonical);
  // A number below 1, or a key that EntryKeyNumber flags as non-canonical, maps to no entry.
  if (Number < 1 || NonCanonical) return std::nullopt;
  const auto& Entries = Context.Info.Menu.Entries;
  for (std::size_t Index = 0; Index < Entries.size(); ++Index)
    if (Entries[Index].Number == Number) return Index;
  // The failed entry is matched only after the loaded ones, and it gets the same past-the-end
  // index that EntryKeyAt names it by.
  if (Context.FailedNumber && Number == Context.FailedNumber) return Entries.size();
  return std::nullopt;
}

void TLintContext::AddOfEntry(bool IsError, std::size_t Index, const std::string& Text) {
  Add(IsError, EntryKeyAt(*this, Index), Text, "", Index);
}

namespace {

// The first bytes of a regular file; "" for any other, since a FIFO would wait for ever.
std::string FirstBytes(const std::string& Path, const TFileFacts& Facts, std::size_t Count) {
  if (!Facts.IsRegular) return "";
  std::FILE* File = OpenFile(Path, "rb");
  if (!File) return "";
  std::string Bytes(Count, '\0');
  // fread can return fewer than Count bytes, so a short file gives a short header rather than one
  // padded with zeros.
  Bytes.resize(std::fread(Bytes.data(), 1, Count, File));
  std::fclose(File);
  return Bytes;
}

}  // namespace

TFileFacts FactsOf(const std::string& Path) {
  TFileFacts Facts;
  const TPathKind Kind = KindOf(Path);
  Facts.Exists = Kind != TPathKind::Missing;
  Facts.IsFolder = Kind == TPathKind::Folder;
  Facts.IsRegular = Kind == TPathKind::File;
  Facts.IsExecutable = Facts.IsRegular && IsExecutable(Path);
  // FirstBytes reads Facts.IsRegular, so it must be called after that field is set.
  Facts.Header = FirstBytes(Path, Facts, 4);
  return Facts;
}

std::string OnMedium(const TLintContext& Context, const std::string& DescriptionPath) {
  return JoinToFolder(Context.Medium, DescriptionPath);
}

std::string FromMedium(const TLintContext& Context, const std::string& Path) {
  const std::string Root = Context.Medium + "/";
  // Only a path beginning with Medium plus "/" is cut. With Medium "/m", "/m/setup.exe" gives
  // "setup.exe", and any other path comes back unchanged.
  return Path.compare(0, Root.size(), Root) == 0 ? Path.substr(Root.size()) : Path;
}

bool StaysOnMedium(TLintContext& Context, std::optional<std::size_t> Entry, const std::string& What,
                   const std::string& Path) {
  // False means an error has already been added, so callers skip every further check of that path.
  if (!ClimbsAboveRoot(Path)) return true;
  Context.Add(true, Entry ? EntryKeyAt(Context, *Entry) : "",
              What + " " + Quoted(Path) +
                  " climbs above the medium's root with '..': Windows would stay at the root, "
                  "Linux would leave the medium",
              "", Entry);
  return false;
}
