// The edits of a designed menu, each one able to undo itself. Every change of the
// document goes through one of these, so that the undo stack sees it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UDesignDocument.h"
#include "USelection.h"

class TDesignCommand {
 public:
  virtual ~TDesignCommand() = default;
  // Makes the change and keeps the selection on the same entries (or on new ones).
  virtual void Do(TDesignDocument& Document, TSelection& Selection) = 0;
  // Takes the change back; the undo stack puts back the selection that went with it.
  virtual void Undo(TDesignDocument& Document) = 0;
};

// New values for existing entries: moves, resizes, alignment, properties.
class TChangeEntries : public TDesignCommand {
 public:
  // Pairs of an entry's index and its new value.
  using TChanges = std::vector<std::pair<std::size_t, TButtonInfo>>;
  TChangeEntries(const TDesignDocument& Document, TChanges NewValues);
  void Do(TDesignDocument& Document, TSelection& Selection) override;
  void Undo(TDesignDocument& Document) override;

 private:
  TChanges NewValues;
  TChanges OldValues;
};

// Removes the entries at the given indices.
class TRemoveEntries : public TDesignCommand {
 public:
  TRemoveEntries(const TDesignDocument& Document, std::vector<std::size_t> Indices);
  void Do(TDesignDocument& Document, TSelection& Selection) override;
  void Undo(TDesignDocument& Document) override;

 private:
  std::vector<std::size_t> Indices;  // ascending
  std::vector<TButtonInfo> Removed;
};

// Appends entries to the end of the menu and selects them.
class TAppendEntries : public TDesignCommand {
 public:
  explicit TAppendEntries(std::vector<TButtonInfo> Entries) : Entries(std::move(Entries)) {}
  void Do(TDesignDocument& Document, TSelection& Selection) override;
  void Undo(TDesignDocument& Document) override;

 private:
  std::vector<TButtonInfo> Entries;
};

// Moves one entry to another place in the menu's order.
class TReorderEntry : public TDesignCommand {
 public:
  TReorderEntry(std::size_t From, std::size_t To) : From(From), To(To) {}
  void Do(TDesignDocument& Document, TSelection& Selection) override;
  void Undo(TDesignDocument& Document) override;

 private:
  std::size_t From;
  std::size_t To;
};

// A new window caption or background picture.
class TChangeMenuText : public TDesignCommand {
 public:
  using TField = std::string TDesignDocument::*;
  TChangeMenuText(TField Field, std::string NewText) : Field(Field), NewText(std::move(NewText)) {}
  void Do(TDesignDocument& Document, TSelection& Selection) override;
  void Undo(TDesignDocument& Document) override;

 private:
  TField Field;
  std::string NewText;
  std::string OldText;
};
