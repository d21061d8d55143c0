// The designer's editing model, for a view to drive and draw: the document, the
// selection, the undo history, and the drag in progress with its snapping guides.
// It knows nothing of a toolkit; a view turns mouse and keys into these calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "HitTesting.h"
#include "UAlignment.h"
#include "UDesignDocument.h"
#include "UDesignGeometry.h"
#include "USelection.h"
#include "USnapping.h"
#include "UUndoStack.h"

enum TDragMode { dmNone, dmMove, dmResize, dmRubberBand };

// The fields of an entry that the property editor sets.
enum TEntryProperty {
  epButtonType,
  epLeft,
  epTop,
  epWidth,
  epHeight,
  epCaption,
  epTarget,
  epTargetNT,
};

// How far arrow keys move the selection, and with Shift held.
inline constexpr int NudgeStep = 1;
inline constexpr int LargeNudgeStep = 10;

class TDesignModel {
 public:
  explicit TDesignModel(TDesignDocument Document = {}) : Doc(std::move(Document)) {}

  const TDesignDocument& Document() const { return Doc; }
  const TSelection& Selection() const { return Selected; }
  // The lines the current drag lines up with; empty when no drag snaps.
  const std::vector<TGuide>& Guides() const { return DragGuides; }
  // The rubber band being drawn, if any.
  std::optional<TDesignRect> RubberBand() const;
  TDragMode Dragging() const { return Drag.Mode; }

  bool IsModified() const { return History.IsModified(); }
  void MarkSaved() { History.MarkSaved(); }
  bool CanUndo() const { return History.CanUndo(); }
  bool CanRedo() const { return History.CanRedo(); }
  bool Undo();
  bool Redo();
  // What Undo and Redo would take back or do again, for the Edit menu: "" for none.
  std::string UndoName() const { return History.UndoName(); }
  std::string RedoName() const { return History.RedoName(); }

  // A mouse press: on a handle of the selection begins a resize; on a control selects
  // it (Toggle: adds or takes it away, Shift or Ctrl held) and begins a move; elsewhere
  // begins a rubber band.
  void PressAt(TDesignPoint Point, bool Toggle);
  // A drag in the given mode from Point; a resize needs a selection handle at Point.
  void BeginDrag(TDesignPoint Point, TDragMode Mode);
  // SnapOn is false while Alt is held.
  void DragTo(TDesignPoint Point, bool SnapOn);
  // Makes the drag one undo step, or none when it changed nothing.
  void EndDrag();

  // The selection; none of these is an edit.
  void Select(std::size_t Index, bool Toggle);
  void SelectAll();
  void SelectNext();
  void SelectPrevious();
  void ClearSelection();

  // The edits. Each is one undo step, made only when it changes the document; each
  // answers whether it did.
  bool MoveSelection(int DeltaX, int DeltaY);
  bool DeleteSelection();
  bool DuplicateSelection();
  bool AddPushButton();
  bool AddClickArea();
  // A number for epButtonType (0 to 3 only) or a place or size (any number, as typed).
  bool SetNumber(TEntryProperty Property, int32_t Value);
  // A text for epCaption, epTarget or epTargetNT.
  bool SetText(TEntryProperty Property, const std::string& Value);
  // A value of the selected entries' look ([Style]) as the description writes it, ""
  // for none; false for a colour or font size that is not one.
  bool SetStyle(TStyleKey Kind, const std::string& Value);
  bool SetMenuCaption(const std::string& Caption);
  bool SetBackGroundPic(const std::string& Path);
  // Moves an entry to another place in the menu's (and Tab) order.
  bool MoveEntry(std::size_t From, std::size_t To);
  bool Arrange(TArrangement Arrangement);

 private:
  struct TDrag {
    TDragMode Mode = dmNone;
    TDesignPoint Start;
    TDesignPoint Current;
    std::vector<TButtonInfo> Origin;  // the entries as the drag found them
    THandleHit Grip;
    TSelection SelectionAtStart;
  };

  void Execute(std::unique_ptr<TDesignCommand> Command);
  bool ChangeEntries(TChangeEntries::TChanges Changes, const std::string& Name,
                     const std::string& MergeKey = "");
  bool AddEntry(TButtonInfo Entry);
  // Sets Field of every selected entry to Value, as one step.
  template <typename TValue>
  bool SetField(TValue TButtonInfo::*Field, const TValue& Value, const std::string& Name);
  std::vector<TDesignRect> UnselectedAtDragStart() const;
  TDesignRect SelectionBounds(const std::vector<TButtonInfo>& Entries) const;
  void DragMove(TDesignPoint Point, bool SnapOn);
  void DragResize(TDesignPoint Point, bool SnapOn);
  void DragRubberBand(TDesignPoint Point);

  TDesignDocument Doc;
  TSelection Selected;
  TUndoStack History;
  TDrag Drag;
  std::vector<TGuide> DragGuides;
};
