/*
 * Compares a language's menu entries with the default menu's, position by position, and lists each
 * difference as text. A differing number of controls is said once, for the menu as a whole. Only
 * the pairs present in both lists are then compared. For each pair, a difference of kind (push
 * button or click area, and button type) is reported in place of any difference of position or
 * size. The helpers build the phrases the findings quote.
 */
#include "ULayoutDifferences.h"

#include <algorithm>

#include "UDescriptionRules.h"

namespace {

std::string Plural(std::size_t Count, const std::string& Word) {
  // Plural(1, "control") gives "1 control" and Plural(3, "control") gives "3 controls".
  return std::to_string(Count) + " " + Word + (Count == 1 ? "" : "s");
}

// "a push button that runs a program (kind 2)".
std::string ControlKind(const TButtonInfo& Entry) {
  // When the button type has no names, the action phrase is left out and only the kind number is
  // shown.
  const TButtonTypeNames* Names = NamesOfButtonType(Entry.ButtonType);
  return std::string(IsClickArea(Entry) ? "a click area" : "a push button") +
         (Names ? std::string(" that ") + Names->Action : "") + " (kind " +
         std::to_string(Entry.ButtonType) + ")";
}

// "left 10, top 20, 100 x 30".
std::string Place(const TButtonInfo& Entry) {
  return "left " + std::to_string(Entry.Left) + ", top " + std::to_string(Entry.Top) + ", " +
         std::to_string(Entry.Width) + " x " + std::to_string(Entry.Height);
}

bool SameKind(const TButtonInfo& First, const TButtonInfo& Second) {
  return IsClickArea(First) == IsClickArea(Second) && First.ButtonType == Second.ButtonType;
}

bool SamePlace(const TButtonInfo& First, const TButtonInfo& Second) {
  return First.Left == Second.Left && First.Top == Second.Top && First.Width == Second.Width &&
         First.Height == Second.Height;
}

}  // namespace

std::vector<TLayoutDifference> LayoutDifferences(const std::vector<TButtonInfo>& Default,
                                                 const std::vector<TButtonInfo>& Language,
                                                 const std::string& DefaultName) {
  std::vector<TLayoutDifference> Differences;
  // This finding has no key and no entry index; its caller ties it to the ButtonCount key.
  if (Language.size() != Default.size())
    Differences.push_back({"",
                           "the menu has " + Plural(Language.size(), "control") + " where " +
                               DefaultName + " has " + std::to_string(Default.size()) +
                               ": each language's menu should offer the same controls",
                           std::nullopt});
  // Pairs beyond the shorter list are not compared; the count finding above covers them.
  for (std::size_t Index = 0; Index < std::min(Language.size(), Default.size()); ++Index) {
    const TButtonInfo& Ours = Language[Index];
    const TButtonInfo& Theirs = Default[Index];
    const std::string TheirKey = DefaultName + "'s " + EntryKey(Theirs.Number);
    // The else ensures each pair yields at most one finding, and a kind difference takes the place
    // of a place difference.
    if (!SameKind(Ours, Theirs))
      Differences.push_back(
          {EntryKey(Ours.Number),
           "is " + ControlKind(Ours) + " where " + TheirKey + " is " + ControlKind(Theirs), Index});
    else if (!SamePlace(Ours, Theirs))
      Differences.push_back({EntryKey(Ours.Number),
                             "is at " + Place(Ours) + " where " + TheirKey + " is at " +
                                 Place(Theirs) + ": each language's menu should lay out its " +
                                 "controls alike",
                             Index});
  }
  return Differences;
}
