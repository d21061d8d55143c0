// The designer's history: every command done, undone and redone, with the selection
// before and after it, and which state of the document was last saved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UDesignCommands.h"

class TUndoStack {
 public:
  // Does the command and makes it the latest step; whatever could be redone is gone.
  // A command that the latest step takes in (MergeWith), on the selection that step
  // left and with the document not saved since, becomes part of that step.
  void Execute(std::unique_ptr<TDesignCommand> Command, TDesignDocument& Document,
               TSelection& Selection);
  bool Undo(TDesignDocument& Document, TSelection& Selection);
  bool Redo(TDesignDocument& Document, TSelection& Selection);
  bool CanUndo() const { return Done != 0; }
  bool CanRedo() const { return Done != Steps.size(); }
  // The names of the steps that Undo and Redo would take: "" when there is none.
  std::string UndoName() const { return CanUndo() ? Steps[Done - 1].Command->Name() : ""; }
  std::string RedoName() const { return CanRedo() ? Steps[Done].Command->Name() : ""; }

  // The document as it is now is the one on disk.
  void MarkSaved() { SavedState = CurrentState(); }
  bool IsModified() const { return CurrentState() != SavedState; }

 private:
  struct TStep {
    std::unique_ptr<TDesignCommand> Command;
    TSelection SelectionBefore;
    TSelection SelectionAfter;
    uint64_t State = 0;  // names the document as this step leaves it
  };
  // 0 names the document as it was opened; each step made gets a new number, so a
  // state that was saved and then discarded by a new edit is never current again.
  uint64_t CurrentState() const { return Done == 0 ? 0 : Steps[Done - 1].State; }

  std::vector<TStep> Steps;
  std::size_t Done = 0;  // the steps before this one are done, the rest undone
  uint64_t LastState = 0;
  uint64_t SavedState = 0;
};
