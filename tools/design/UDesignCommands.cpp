/*
 * Each command keeps what its Undo needs. TChangeEntries copies the old values when it is built,
 * and TRemoveEntries sorts its indices and copies the entries it will remove. TReorderEntry keeps
 * both positions, and TChangeMenuText saves the old text during Do. All of them address entries by
 * position, so an Undo must run on the document exactly as its Do left it.
 */
#include "UDesignCommands.h"

#include <algorithm>

namespace {

// Erases, then inserts into the shortened vector. With 5 entries, From 1 and To 3 leave the entry
// at index 3. Undo calls this with the two swapped.
void MoveWithin(std::vector<TButtonInfo>& Entries, std::size_t From, std::size_t To) {
  TButtonInfo Entry = std::move(Entries[From]);
  Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(From));
  Entries.insert(Entries.begin() + static_cast<std::ptrdiff_t>(To), std::move(Entry));
}

}  // namespace

TChangeEntries::TChangeEntries(const TDesignDocument& Document, TChanges NewValues,
                               std::string Name, std::string MergeKey)
    : TDesignCommand(std::move(Name)),
      NewValues(std::move(NewValues)),
      MergeKey(std::move(MergeKey)) {
  // Old values are read from Document now, so the command must be built before the document
  // changes.
  for (const auto& [Index, Value] : this->NewValues)
    OldValues.emplace_back(Index, Document.Entries[Index]);
}

// Merges only with the same non-empty key and the same indices in the same order. This command
// keeps its own OldValues and takes Next's NewValues, so one Undo goes back to before the first
// change.
bool TChangeEntries::MergeWith(const TDesignCommand& Next) {
  const auto* Change = dynamic_cast<const TChangeEntries*>(&Next);
  if (!Change || MergeKey.empty() || Change->MergeKey != MergeKey) return false;
  const auto SameIndex = [](const auto& A, const auto& B) { return A.first == B.first; };
  if (!std::equal(NewValues.begin(), NewValues.end(), Change->NewValues.begin(),
                  Change->NewValues.end(), SameIndex))
    return false;
  NewValues = Change->NewValues;
  return true;
}

void TChangeEntries::Do(TDesignDocument& Document, TSelection&) {
  for (const auto& [Index, Value] : NewValues) Document.Entries[Index] = Value;
}

void TChangeEntries::Undo(TDesignDocument& Document) {
  for (const auto& [Index, Value] : OldValues) Document.Entries[Index] = Value;
}

TRemoveEntries::TRemoveEntries(const TDesignDocument& Document, std::vector<std::size_t> Indices)
    : TDesignCommand("Delete"), Indices(std::move(Indices)) {
  std::sort(this->Indices.begin(), this->Indices.end());
  for (std::size_t Index : this->Indices) Removed.push_back(Document.Entries[Index]);
}

// Erases from the highest index down, so each erasure leaves the lower indices still pointing at
// their entries.
void TRemoveEntries::Do(TDesignDocument& Document, TSelection& Selection) {
  for (auto Index = Indices.rbegin(); Index != Indices.rend(); ++Index)
    Document.Entries.erase(Document.Entries.begin() + static_cast<std::ptrdiff_t>(*Index));
  Selection.AfterRemoval(Indices);
}

void TRemoveEntries::Undo(TDesignDocument& Document) {
  // Inserting in ascending order puts each entry back at its old index. For example, after
  // removing 1 and 3 from 5 entries, the entry at 1 goes back first and then the one at 3.
  for (std::size_t Position = 0; Position < Indices.size(); ++Position)
    Document.Entries.insert(
        Document.Entries.begin() + static_cast<std::ptrdiff_t>(Indices[Position]),
        Removed[Position]);
}

void TAppendEntries::Do(TDesignDocument& Document, TSelection& Selection) {
  Selection.Clear();
  for (const TButtonInfo& Entry : Entries) {
    // The size before push_back is the index the entry is about to take.
    Selection.Add(Document.Entries.size());
    Document.Entries.push_back(Entry);
  }
}

void TAppendEntries::Undo(TDesignDocument& Document) {
  // Cuts off as many trailing entries as Do appended.
  Document.Entries.resize(Document.Entries.size() - Entries.size());
}

void TReorderEntry::Do(TDesignDocument& Document, TSelection& Selection) {
  MoveWithin(Document.Entries, From, To);
  Selection.AfterMove(From, To);
}

void TReorderEntry::Undo(TDesignDocument& Document) {
  MoveWithin(Document.Entries, To, From);
}

void TChangeMenuText::Do(TDesignDocument& Document, TSelection&) {
  // The old text is moved out before the new one is assigned; Undo copies it back.
  OldText = std::move(Document.*Field);
  Document.*Field = NewText;
}

void TChangeMenuText::Undo(TDesignDocument& Document) {
  Document.*Field = OldText;
}
