// The entries selected in the designer, by index into the document's entries. The
// commands that add, remove and reorder entries keep it pointing at the same entries.
#pragma once

#include <cstddef>
#include <set>
#include <vector>

class TSelection {
 public:
  bool Empty() const { return Indices.empty(); }
  std::size_t Count() const { return Indices.size(); }
  bool Contains(std::size_t Index) const { return Indices.count(Index) != 0; }
  // In entry order.
  std::vector<std::size_t> Items() const { return {Indices.begin(), Indices.end()}; }
  std::size_t First() const { return *Indices.begin(); }
  std::size_t Last() const { return *Indices.rbegin(); }

  void Clear() { Indices.clear(); }
  void Add(std::size_t Index) { Indices.insert(Index); }
  void Toggle(std::size_t Index);
  void SelectOnly(std::size_t Index);
  void SelectAll(std::size_t EntryCount);

  // Upkeep after the entries changed: the indices given are removed (ascending), an
  // entry was inserted at Index, or the entry at From now stands at To.
  void AfterRemoval(const std::vector<std::size_t>& Removed);
  void AfterInsertion(std::size_t Index);
  void AfterMove(std::size_t From, std::size_t To);

  bool operator==(const TSelection&) const = default;

 private:
  std::set<std::size_t> Indices;
};
