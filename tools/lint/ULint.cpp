#include "ULint.h"

#include <memory>

#include "DrivePath.h"
#include "LintChecks.h"
#include "UDescriptionRules.h"
#include "UFileNames.h"
#include "ULayoutDifferences.h"
#include "ULintWindows.h"

namespace {

using TCheck = void (*)(TLintContext&);

void Load(TLintContext& Context, std::unique_ptr<TMediumDescription> Source) {
  Context.Source = std::move(Source);
  Context.LoadResult = Context.Source->Load(Context.Info);
  if (!Context.Source->HasText()) return;
  Context.Document.Read(Context.Source->Text());
  Context.KeyLines = Context.Document.KeyLines();
  Context.KeyLines = Context.Document.KeyLines();
  Context.Ini.Parse(Context.Source->Text());
  Context.ButtonCount = ButtonCountOf(Context.Ini.ReadString(MainSection, ButtonCountKey));
  // The loader tells the result of the entry that failed, the rules its number.
  TDescriptionMenu Read;
  if (Context.LoadResult != ecOk) ReadMenu(Context.Ini, Read, Context.FailedNumber);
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

// A language's menu offers what the default one does, in its own words: the same
// controls, in the same order, of the same kinds, in the same places.
void CompareControls(const TLintContext& Default, TLintContext& Language) {
  if (Default.LoadResult != ecOk || Language.LoadResult != ecOk) return;
  for (const TLayoutDifference& Difference : LayoutDifferences(
           Default.Info.Menu.Entries, Language.Info.Menu.Entries, Default.Source->Name()))
    Language.Add(false, Difference.Key, Difference.Text,
                 Difference.Key.empty() ? ButtonCountKey : "", Difference.Entry);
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
