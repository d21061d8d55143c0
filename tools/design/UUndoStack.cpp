/*
 * Keeps the history as a vector of steps, with Done counting how many are applied. Execute either
 * merges into the latest step or appends a new one, and each time stamps a fresh state number that
 * IsModified compares with the saved one.
 */
#include "UUndoStack.h"

void TUndoStack::Execute(std::unique_ptr<TDesignCommand> Command, TDesignDocument& Document,
                         TSelection& Selection) {
  Steps.resize(Done);
  // The saved step is never merged into, so the saved state number keeps naming the document as it
  // is on disk.
  if (!Steps.empty() && Steps.back().State != SavedState &&
      Steps.back().SelectionAfter == Selection && Steps.back().Command->MergeWith(*Command)) {
    Command->Do(Document, Selection);
    Steps.back().SelectionAfter = Selection;
    Steps.back().State = ++LastState;
    return;
  }
  TStep Step{std::move(Command), Selection, {}, ++LastState};
  Step.Command->Do(Document, Selection);
  Step.SelectionAfter = Selection;
  Steps.push_back(std::move(Step));
  Done = Steps.size();
}

bool TUndoStack::Undo(TDesignDocument& Document, TSelection& Selection) {
  if (!CanUndo()) return false;
  TStep& Step = Steps[--Done];
  Step.Command->Undo(Document);
  Selection = Step.SelectionBefore;
  return true;
}

bool TUndoStack::Redo(TDesignDocument& Document, TSelection& Selection) {
  if (!CanRedo()) return false;
  TStep& Step = Steps[Done++];
  // Redo restores the recorded selection rather than the one Do leaves behind, so Do writes into a
  // throwaway.
  TSelection Ignored;
  Step.Command->Do(Document, Ignored);
  Selection = Step.SelectionAfter;
  return true;
}
