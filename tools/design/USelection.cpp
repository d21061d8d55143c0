/*
 * Keeps the selected entry indices as a sorted set and shifts them when entries are removed,
 * inserted or moved, so that the same entries stay selected.
 */
#include "USelection.h"

#include <algorithm>

void TSelection::Toggle(std::size_t Index) {
  // erase returns how many it removed, so an index that was not selected is added instead.
  if (!Indices.erase(Index)) Indices.insert(Index);
}

void TSelection::SelectOnly(std::size_t Index) {
  Indices = {Index};
}

void TSelection::SelectAll(std::size_t EntryCount) {
  Indices.clear();
  for (std::size_t Index = 0; Index < EntryCount; ++Index) Indices.insert(Index);
}

void TSelection::AfterRemoval(const std::vector<std::size_t>& Removed) {
  std::set<std::size_t> Kept;
  for (std::size_t Index : Indices) {
    if (std::binary_search(Removed.begin(), Removed.end(), Index)) continue;
    // Removed must be ascending. Each kept index drops by the number of removed indices below it:
    // {1, 4, 6} with Removed {2, 4} gives {1, 4}.
    const auto RemovedBefore = std::lower_bound(Removed.begin(), Removed.end(), Index);
    Kept.insert(Index - static_cast<std::size_t>(RemovedBefore - Removed.begin()));
  }
  Indices = std::move(Kept);
}

void TSelection::AfterInsertion(std::size_t Inserted) {
  std::set<std::size_t> Shifted;
  // Insertion at 2 turns {2, 5} into {3, 6}.
  for (std::size_t Index : Indices) Shifted.insert(Index >= Inserted ? Index + 1 : Index);
  Indices = std::move(Shifted);
}

void TSelection::AfterMove(std::size_t From, std::size_t To) {
  std::set<std::size_t> Moved;
  for (std::size_t Index : Indices) {
    // Entries between From and To close the gap: with From 1 and To 3, index 1 becomes 3, 2
    // becomes 1, and 3 becomes 2.
    if (Index == From)
      Moved.insert(To);
    else if (From < To && Index > From && Index <= To)
      Moved.insert(Index - 1);
    else if (To < From && Index >= To && Index < From)
      Moved.insert(Index + 1);
    else
      Moved.insert(Index);
  }
  Indices = std::move(Moved);
}
