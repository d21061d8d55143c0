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
  // Name is what the Edit menu calls the step: "Undo Move".
  explicit TDesignCommand(std::string Name) : CommandName(std::move(Name)) {}
  virtual ~TDesignCommand() = default;
  const std::string& Name() const { return CommandName; }
  // Makes the change and keeps the selection on the same entries (or on new ones).
  virtual void Do(TDesignDocument& Document, TSelection& Selection) = 0;
  // Takes the change back; the undo stack puts back the selection that went with it.
  virtual void Undo(TDesignDocument& Document) = 0;
  // Takes in Next, done right after this one, so that both are one step; false when
  // the two are separate steps.
  virtual bool MergeWith(const TDesignCommand& /*Next*/) { return false; }

 private:
  std::string CommandName;
};

// New values for existing entries: moves, resizes, alignment, properties.
class TChangeEntries : public TDesignCommand {
 public:
  // Pairs of an entry's index and its new value.
  using TChanges = std::vector<std::pair<std::size_t, TButtonInfo>>;
  // Changes with the same non-empty MergeKey made one after the other on the same
  // entries merge into one step, as a run of arrow-key nudges does.
  TChangeEntries(const TDesignDocument& Document, TChanges NewValues, std::string Name,
                 std::string MergeKey = "");
  void Do(TDesignDocument& Document, TSelection& Selection) override;
  void Undo(TDesignDocument& Document) override;
  bool MergeWith(const TDesignCommand& Next) override;

 private:
  TChanges NewValues;
  TChanges OldValues;
  std::string MergeKey;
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
  TAppendEntries(std::vector<TButtonInfo> Entries, std::string Name)
      : TDesignCommand(std::move(Name)), Entries(std::move(Entries)) {}
  void Do(TDesignDocument& Document, TSelection& Selection) override;
  void Undo(TDesignDocument& Document) override;

 private:
  std::vector<TButtonInfo> Entries;
};

// Moves one entry to another place in the menu's order.
class TReorderEntry : public TDesignCommand {
 public:
  TReorderEntry(std::size_t From, std::size_t To) : TDesignCommand("Order"), From(From), To(To) {}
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
  TChangeMenuText(TField Field, std::string NewText, std::string Name)
      : TDesignCommand(std::move(Name)), Field(Field), NewText(std::move(NewText)) {}
  void Do(TDesignDocument& Document, TSelection& Selection) override;
  void Undo(TDesignDocument& Document) override;

 private:
  TField Field;
  std::string NewText;
  std::string OldText;
};
