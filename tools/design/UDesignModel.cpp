/*
 * Ties the document, the selection, the undo history and one drag in progress together. PressAt
 * starts a resize, a move or a rubber band, and DragTo rewrites Doc.Entries from the Drag.Origin
 * snapshot on every pointer move. EndDrag puts the snapshot back and records the difference as a
 * single TChangeEntries. Every other edit is built as a list of changes or as a command and goes
 * through Execute, which ends any drag first.
 */
#include "UDesignModel.h"

#include <algorithm>

namespace {

// What the Edit menu calls a change of each property, and each arrangement.
std::string PropertyName(TEntryProperty Property) {
  switch (Property) {
    case epButtonType:
      return "Kind";
    case epLeft:
      return "Left";
    case epTop:
      return "Top";
    case epWidth:
      return "Width";
    case epHeight:
      return "Height";
    case epCaption:
      return "Caption";
    case epTarget:
      return "Target";
    case epTargetNT:
      return "NT program";
  }
  // Reached only for a value outside the listed enumerators.
  return "Change";
}

// What the Edit menu calls a change of each style key.
std::string StyleName(TStyleKey Kind) {
  // Every key not listed, font size among them, is named "Font size".
  switch (Kind) {
    case skHint:
      return "Hint";
    case skPicture:
      return "Button picture";
    case skHoverPicture:
      return "Hover picture";
    case skPressedPicture:
      return "Pressed picture";
    case skTextColor:
      return "Text colour";
    default:
      return "Font size";
  }
}

// Compares the entry and its style both, so a change to the look alone still counts as a change.
bool IsSameEntryAndLook(const TButtonInfo& First, const TButtonInfo& Second) {
  return SameEntry(First, Second) && SameStyle(First.Style, Second.Style);
}

// The X and Y forms of each arrangement share one name.
std::string ArrangementName(TArrangement Arrangement) {
  switch (Arrangement) {
    case arSameWidth:
    case arSameHeight:
      return "Same Size";
    case arDistributeX:
    case arDistributeY:
      return "Distribute";
    default:
      return "Align";
  }
}

// The size and kind a new control starts with: a push button as the demo's, a click
// area larger, as it usually lies over part of the picture.
constexpr int NewButtonWidth = 170, NewButtonHeight = 36;
constexpr int NewAreaWidth = 120, NewAreaHeight = 80;
// Copies and new controls that would cover another exactly step aside by this much.
constexpr int PlacementStep = SnapGridStep;

// Limits a shift of the span Start..End so that it does not take the span further out
// of 0..Limit than it already is; a span larger than Limit may move between its two
// ends lying on the window's edges.
int KeptInside(int Shift, int Start, int End, int Limit) {
  // Low and High always include 0, so the span can stay where it is. With Start 10, End 50 and
  // Limit 100, the shift is clamped to -10..50. A span of -10..110 in 100 gets -10..10, which is
  // exactly enough to rest one end on either edge.
  const int Low = std::min({0, -Start, Limit - End});
  const int High = std::max({0, -Start, Limit - End});
  return std::clamp(Shift, Low, High);
}

// The rectangle with the handle's edges moved; a moved edge stays in the window (or
// where it was, when outside already) and leaves the control at least 1 unit large.
TDesignRect Resized(const TDesignRect& Rect, THandle Handle, int DeltaX, int DeltaY) {
  const TMovingEdges Edges = EdgesOf(Handle);
  int Left = Rect.Left, Top = Rect.Top, Right = Rect.Right(), Bottom = Rect.Bottom();
  if (DeltaX != 0 && Edges.Left)
    Left = std::min(std::max(Left + DeltaX, std::min(0, Left)), Right - 1);
  if (DeltaX != 0 && Edges.Right)
    Right = std::max(std::min(Right + DeltaX, std::max(ClientWidth, Right)), Left + 1);
  if (DeltaY != 0 && Edges.Top)
    Top = std::min(std::max(Top + DeltaY, std::min(0, Top)), Bottom - 1);
  if (DeltaY != 0 && Edges.Bottom)
    Bottom = std::max(std::min(Bottom + DeltaY, std::max(ClientHeight, Bottom)), Top + 1);
  return {Left, Top, Right - Left, Bottom - Top};
}

TDesignRect Shifted(TDesignRect Rect, int DeltaX, int DeltaY) {
  Rect.Left += DeltaX;
  Rect.Top += DeltaY;
  return Rect;
}

// The centre of the window, or a step aside from it for each control already there.
TButtonInfo Placed(TButtonInfo Entry, const std::vector<TButtonInfo>& Entries) {
  // Integer division centres the control, with any odd unit to the left or top.
  Entry.Left = (ClientWidth - Entry.Width) / 2;
  Entry.Top = (ClientHeight - Entry.Height) / 2;
  auto Taken = [&](const TButtonInfo& New) {
    return std::any_of(Entries.begin(), Entries.end(), [&](const TButtonInfo& Other) {
      return Other.Left == New.Left && Other.Top == New.Top;
    });
  };
  // Steps diagonally while some control has the same top-left corner. It stops before a step would
  // take the control past the window, which can leave it on a taken spot.
  while (Taken(Entry) && Entry.Left + Entry.Width + PlacementStep <= ClientWidth &&
         Entry.Top + Entry.Height + PlacementStep <= ClientHeight) {
    Entry.Left += PlacementStep;
    Entry.Top += PlacementStep;
  }
  return Entry;
}

}  // namespace

std::optional<TDesignRect> TDesignModel::RubberBand() const {
  // The band is shown only during a rubber-band drag, between where the drag started and where it
  // is now.
  if (Drag.Mode != dmRubberBand) return std::nullopt;
  return RectBetween(Drag.Start, Drag.Current);
}

bool TDesignModel::Undo() {
  // Ending the drag first records it, so Undo takes back the drag that was just made.
  EndDrag();
  return History.Undo(Doc, Selected);
}

bool TDesignModel::Redo() {
  EndDrag();
  return History.Redo(Doc, Selected);
}

void TDesignModel::PressAt(TDesignPoint Point, bool Toggle) {
  EndDrag();
  // A handle of the selection wins over the control beneath it, but only without Toggle; a
  // toggling press never resizes.
  if (!Toggle && HandleAt(Doc, Selected, Point)) return BeginDrag(Point, dmResize);
  const auto Index = EntryAt(Doc, Point);
  if (!Index) {
    // With Toggle, an empty spot keeps the current selection, and the band then adds to it.
    if (!Toggle) Selected.Clear();
    return BeginDrag(Point, dmRubberBand);
  }
  // A toggling press on a control changes the selection and starts no drag.
  if (Toggle) return Selected.Toggle(*Index);
  // Pressing a control that is already selected keeps the whole selection, so the group moves
  // together.
  if (!Selected.Contains(*Index)) Selected.SelectOnly(*Index);
  BeginDrag(Point, dmMove);
}

void TDesignModel::BeginDrag(TDesignPoint Point, TDragMode Mode) {
  EndDrag();
  // Origin copies every entry and SelectionAtStart copies the selection; each drag step is worked
  // out from these, not from the previous step.
  Drag = {Mode, Point, Point, Doc.Entries, {}, Selected};
  if (Mode == dmResize) {
    const auto Grip = HandleAt(Doc, Selected, Point);
    if (!Grip)
      Drag.Mode = dmNone;
    else
      Drag.Grip = *Grip;
  }
  // A move with nothing selected is dropped at once.
  if (Mode == dmMove && Selected.Empty()) Drag.Mode = dmNone;
}

void TDesignModel::DragTo(TDesignPoint Point, bool SnapOn) {
  Drag.Current = Point;
  switch (Drag.Mode) {
    case dmMove:
      return DragMove(Point, SnapOn);
    case dmResize:
      return DragResize(Point, SnapOn);
    case dmRubberBand:
      return DragRubberBand(Point);
    case dmNone:
      return;
  }
}

void TDesignModel::EndDrag() {
  // Every entry that differs from Origin becomes a change. The document is then reset to Origin,
  // so that TChangeEntries records the old values from the state before the drag.
  if (Drag.Mode == dmNone) return;
  TChangeEntries::TChanges Changes;
  for (std::size_t Index = 0; Index < Doc.Entries.size(); ++Index)
    if (!IsSameEntryAndLook(Doc.Entries[Index], Drag.Origin[Index]))
      Changes.emplace_back(Index, Doc.Entries[Index]);
  const std::string Name = Drag.Mode == dmResize ? "Resize" : "Move";
  // The history starts from the entries as the drag found them.
  Doc.Entries = std::move(Drag.Origin);
  // Drag is cleared before ChangeEntries, whose Execute calls EndDrag again; with dmNone that call
  // returns at once.
  Drag = {};
  DragGuides.clear();
  ChangeEntries(std::move(Changes), Name);
}

void TDesignModel::DragMove(TDesignPoint Point, bool SnapOn) {
  // The delta is always measured from the drag's start and applied to Origin, so each call
  // replaces the previous step rather than adding to it.
  const TDesignRect Bounds = SelectionBounds(Drag.Origin);
  int DeltaX = Point.X - Drag.Start.X, DeltaY = Point.Y - Drag.Start.Y;
  const auto Others = UnselectedAtDragStart();
  // Snapping moves the group's bounds to the edges of the unselected controls.
  if (SnapOn) {
    const TSnapShift Snap = SnapShift(Shifted(Bounds, DeltaX, DeltaY), AllEdges, Others);
    DeltaX += Snap.X;
    DeltaY += Snap.Y;
  }
  // The window limit is applied after snapping, so it wins when the two disagree.
  DeltaX = KeptInside(DeltaX, Bounds.Left, Bounds.Right(), ClientWidth);
  DeltaY = KeptInside(DeltaY, Bounds.Top, Bounds.Bottom(), ClientHeight);
  for (std::size_t Index : Selected.Items())
    SetEntryRect(Doc.Entries[Index], Shifted(EntryRect(Drag.Origin[Index]), DeltaX, DeltaY));
  DragGuides.clear();
  // Guides are worked out from the bounds where they finally landed.
  if (SnapOn) DragGuides = GuidesFor(Shifted(Bounds, DeltaX, DeltaY), AllEdges, Others);
}

void TDesignModel::DragResize(TDesignPoint Point, bool SnapOn) {
  const THandle Handle = Drag.Grip.Handle;
  // Only the gripped entry decides the snap; the delta it yields is then applied to every selected
  // entry.
  const TDesignRect Gripped = EntryRect(Drag.Origin[Drag.Grip.Index]);
  int DeltaX = Point.X - Drag.Start.X, DeltaY = Point.Y - Drag.Start.Y;
  const auto Others = UnselectedAtDragStart();
  if (SnapOn) {
    const TSnapShift Snap =
        SnapShift(Resized(Gripped, Handle, DeltaX, DeltaY), EdgesOf(Handle), Others);
    DeltaX += Snap.X;
    DeltaY += Snap.Y;
  }
  // Each selected entry gets the same handle and delta, measured from its own rectangle at the
  // start of the drag.
  for (std::size_t Index : Selected.Items())
    SetEntryRect(Doc.Entries[Index],
                 Resized(EntryRect(Drag.Origin[Index]), Handle, DeltaX, DeltaY));
  DragGuides.clear();
  if (SnapOn)
    DragGuides = GuidesFor(EntryRect(Doc.Entries[Drag.Grip.Index]), EdgesOf(Handle), Others);
}

void TDesignModel::DragRubberBand(TDesignPoint Point) {
  // The band covers the points under both corners, so a thin band still touches.
  TDesignRect Band = RectBetween(Drag.Start, Point);
  // A press and release at (5, 5) give a band of 1 by 1 that covers that point.
  ++Band.Width;
  ++Band.Height;
  // Restarting from the selection at the drag's start lets a shrinking band drop what it no longer
  // touches.
  Selected = Drag.SelectionAtStart;
  for (std::size_t Index : EntriesTouching(Doc, Band)) Selected.Add(Index);
}

void TDesignModel::Select(std::size_t Index, bool Toggle) {
  // An index past the end is ignored.
  if (Index >= Doc.Entries.size()) return;
  if (Toggle)
    Selected.Toggle(Index);
  else
    Selected.SelectOnly(Index);
}

void TDesignModel::SelectAll() {
  Selected.SelectAll(Doc.Entries.size());
}

void TDesignModel::SelectNext() {
  const std::size_t Count = Doc.Entries.size();
  if (Count == 0) return;
  // Wraps past the end: with 4 entries and 3 last selected, this selects 0. With nothing selected
  // it selects 0.
  Selected.SelectOnly(Selected.Empty() ? 0 : (Selected.Last() + 1) % Count);
}

void TDesignModel::SelectPrevious() {
  const std::size_t Count = Doc.Entries.size();
  if (Count == 0) return;
  // Steps back from the first selected entry and wraps to the last; with nothing selected it
  // selects the last.
  Selected.SelectOnly(Selected.Empty() ? Count - 1 : (Selected.First() + Count - 1) % Count);
}

void TDesignModel::ClearSelection() {
  Selected.Clear();
}

bool TDesignModel::MoveSelection(int DeltaX, int DeltaY) {
  if (Selected.Empty()) return false;
  // The group's bounds are clamped as a whole, so every selected control moves by the same amount.
  const TDesignRect Bounds = SelectionBounds(Doc.Entries);
  DeltaX = KeptInside(DeltaX, Bounds.Left, Bounds.Right(), ClientWidth);
  DeltaY = KeptInside(DeltaY, Bounds.Top, Bounds.Bottom(), ClientHeight);
  TChangeEntries::TChanges Changes;
  for (std::size_t Index : Selected.Items()) {
    TButtonInfo Entry = Doc.Entries[Index];
    SetEntryRect(Entry, Shifted(EntryRect(Entry), DeltaX, DeltaY));
    Changes.emplace_back(Index, std::move(Entry));
  }
  // A run of arrow presses on the same selection is one step.
  return ChangeEntries(std::move(Changes), "Move", "Nudge");
}

bool TDesignModel::DeleteSelection() {
  if (Selected.Empty()) return false;
  // TRemoveEntries sorts the indices itself and updates the selection in its Do.
  Execute(std::make_unique<TRemoveEntries>(Doc, Selected.Items()));
  return true;
}

bool TDesignModel::DuplicateSelection() {
  if (Selected.Empty()) return false;
  std::vector<TButtonInfo> Copies;
  for (std::size_t Index : Selected.Items()) {
    // Each copy is offset by one step from its original; TAppendEntries appends the copies and
    // selects only them.
    TButtonInfo Copy = Doc.Entries[Index];
    Copy.Left += PlacementStep;
    Copy.Top += PlacementStep;
    Copies.push_back(std::move(Copy));
  }
  Execute(std::make_unique<TAppendEntries>(std::move(Copies), "Duplicate"));
  return true;
}

bool TDesignModel::AddPushButton() {
  TButtonInfo Button;
  Button.ButtonType = btExit;
  Button.Width = NewButtonWidth;
  Button.Height = NewButtonHeight;
  Button.Caption = "Button";
  return AddEntry(std::move(Button));
}

bool TDesignModel::AddClickArea() {
  TButtonInfo Area;
  Area.ButtonType = btOpenDocument;
  Area.Width = NewAreaWidth;
  Area.Height = NewAreaHeight;
  Area.Caption = ClickAreaCaption;
  return AddEntry(std::move(Area));
}

// Always records a step and returns true.
bool TDesignModel::AddEntry(TButtonInfo Entry) {
  Execute(std::make_unique<TAppendEntries>(
      std::vector<TButtonInfo>{Placed(std::move(Entry), Doc.Entries)}, "Add"));
  return true;
}

bool TDesignModel::SetNumber(TEntryProperty Property, int32_t Value) {
  int32_t TButtonInfo::*Field = nullptr;
  switch (Property) {
    case epButtonType:
      Field = &TButtonInfo::ButtonType;
      break;
    case epLeft:
      Field = &TButtonInfo::Left;
      break;
    case epTop:
      Field = &TButtonInfo::Top;
      break;
    case epWidth:
      Field = &TButtonInfo::Width;
      break;
    case epHeight:
      Field = &TButtonInfo::Height;
      break;
    default:
      return false;
  }
  // The launcher refuses a description with any other kind.
  if (Property == epButtonType && !IsKnownButtonType(Value)) return false;
  return SetField(Field, Value, PropertyName(Property));
}

bool TDesignModel::SetText(TEntryProperty Property, const std::string& Value) {
  std::string TButtonInfo::*Field = nullptr;
  switch (Property) {
    case epCaption:
      Field = &TButtonInfo::Caption;
      break;
    case epTarget:
      Field = &TButtonInfo::Target;
      break;
    case epTargetNT:
      Field = &TButtonInfo::TargetNT;
      break;
    default:
      return false;
  }
  return SetField(Field, Value, PropertyName(Property));
}

// Sets the field on a copy of each selected entry. With nothing selected the list is empty, so
// ChangeEntries returns false.
template <typename TValue>
bool TDesignModel::SetField(TValue TButtonInfo::*Field, const TValue& Value,
                            const std::string& Name) {
  TChangeEntries::TChanges Changes;
  for (std::size_t Index : Selected.Items()) {
    TButtonInfo Entry = Doc.Entries[Index];
    Entry.*Field = Value;
    Changes.emplace_back(Index, std::move(Entry));
  }
  return ChangeEntries(std::move(Changes), Name);
}

bool TDesignModel::SetStyle(TStyleKey Kind, const std::string& Value) {
  TChangeEntries::TChanges Changes;
  for (std::size_t Index : Selected.Items()) {
    TButtonInfo Entry = Doc.Entries[Index];
    // A value that SetStyleValue rejects for any entry stops the whole change, and nothing is
    // recorded.
    if (!SetStyleValue(Entry.Style, Kind, Value)) return false;
    Changes.emplace_back(Index, std::move(Entry));
  }
  return ChangeEntries(std::move(Changes), StyleName(Kind));
}

bool TDesignModel::SetMenuCaption(const std::string& Caption) {
  // An unchanged caption records no step.
  if (Caption == Doc.Caption) return false;
  Execute(std::make_unique<TChangeMenuText>(&TDesignDocument::Caption, Caption, "Menu caption"));
  return true;
}

bool TDesignModel::SetBackGroundPic(const std::string& Path) {
  if (Path == Doc.BackGroundPic) return false;
  Execute(std::make_unique<TChangeMenuText>(&TDesignDocument::BackGroundPic, Path, "Picture"));
  return true;
}

bool TDesignModel::MoveEntry(std::size_t From, std::size_t To) {
  const std::size_t Count = Doc.Entries.size();
  // Out-of-range or equal positions record nothing.
  if (From >= Count || To >= Count || From == To) return false;
  Execute(std::make_unique<TReorderEntry>(From, To));
  return true;
}

bool TDesignModel::Arrange(TArrangement Arrangement) {
  // Arranged keeps the order it is given, so Rects[Position] belongs to Indices[Position].
  const auto Indices = Selected.Items();
  std::vector<TDesignRect> Rects;
  for (std::size_t Index : Indices) Rects.push_back(EntryRect(Doc.Entries[Index]));
  Rects = Arranged(std::move(Rects), Arrangement);
  TChangeEntries::TChanges Changes;
  for (std::size_t Position = 0; Position < Indices.size(); ++Position) {
    TButtonInfo Entry = Doc.Entries[Indices[Position]];
    SetEntryRect(Entry, Rects[Position]);
    Changes.emplace_back(Indices[Position], std::move(Entry));
  }
  return ChangeEntries(std::move(Changes), ArrangementName(Arrangement));
}

void TDesignModel::Execute(std::unique_ptr<TDesignCommand> Command) {
  // Ends any drag first, so the history never sees a half-dragged document.
  EndDrag();
  History.Execute(std::move(Command), Doc, Selected);
}

// Makes one step of the changes that change something, if any do.
bool TDesignModel::ChangeEntries(TChangeEntries::TChanges Changes, const std::string& Name,
                                 const std::string& MergeKey) {
  // Drops the changes that match the current entry. An Align on controls that are already aligned
  // therefore records nothing and returns false.
  std::erase_if(Changes, [this](const auto& Change) {
    return IsSameEntryAndLook(Change.second, Doc.Entries[Change.first]);
  });
  if (Changes.empty()) return false;
  Execute(std::make_unique<TChangeEntries>(Doc, std::move(Changes), Name, MergeKey));
  return true;
}

// Reads Drag.Origin, so the controls being snapped to do not move during the drag.
std::vector<TDesignRect> TDesignModel::UnselectedAtDragStart() const {
  std::vector<TDesignRect> Rects;
  for (std::size_t Index = 0; Index < Drag.Origin.size(); ++Index)
    if (!Selected.Contains(Index)) Rects.push_back(EntryRect(Drag.Origin[Index]));
  return Rects;
}

// Requires a non-empty selection, since it reads Indices.front(). DragMove is reached only when
// the drag started with a selection, and MoveSelection checks for one. The bounds are seeded with
// the first entry's corner and widened over every selected rectangle.
TDesignRect TDesignModel::SelectionBounds(const std::vector<TButtonInfo>& Entries) const {
  const auto Indices = Selected.Items();
  int Left = Entries[Indices.front()].Left, Top = Entries[Indices.front()].Top;
  int Right = Left, Bottom = Top;
  for (std::size_t Index : Indices) {
    const TDesignRect Rect = EntryRect(Entries[Index]);
    Left = std::min(Left, Rect.Left);
    Top = std::min(Top, Rect.Top);
    Right = std::max(Right, Rect.Right());
    Bottom = std::max(Bottom, Rect.Bottom());
  }
  return {Left, Top, Right - Left, Bottom - Top};
}
